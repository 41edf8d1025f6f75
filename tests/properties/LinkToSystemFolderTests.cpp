/*
 * Builds a link from the Play button to the system folder through the link target tree and adds it
 * as a device alias. It then saves the document into a temporary folder and loads it back,
 * checking that the alias still points at the Home device and that the Home device's link count is
 * kept.
 */
#include "ActionAlias.h"
#include "ActionDialogScene.h"
#include "FactoryVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "LinkTargetTree.h"
#include "WidgetButton.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using LinkToSystemFolderTest = CActionDialogScene;

// A link to the system folder names the Home device as its target device: it counts as a
// link of the Home device, is written to the file and comes back from it.
TEST_F(LinkToSystemFolderTest, IsAnAliasOfTheHomeDeviceThatSurvivesAFile) {
    // The request names the document and the button being edited; accepting tree entry {0} must
    // give link type 2 and a device.
    CActionDialogs::LinkRequest request;
    request.document = m_document.get();
    request.edited = m_play;
    CActionDialogs::LinkChoice choice;
    ASSERT_TRUE(CLinkTargetTree(request).Accept({0}, m_prompt, choice));
    ASSERT_EQ(choice.linkType, 2);

    auto* alias = new CActionAlias;
    alias->SetActionType(CAction::TypeAlias);
    alias->SetAliasType(CActionAlias::AliasDevice);
    alias->SetFolderDevice(dynamic_cast<CFolderDevice*>(choice.device));
    // The alias is counted as a link before it is added to the button, so the Home device reports
    // one link.
    ASSERT_TRUE(alias->IncreaseLinks());
    m_play->AddAction(alias);
    EXPECT_EQ(m_home->IsLinked(), 1);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Saving and loading use the temporary folder through TESSARO_HOME, which is unset after
    // loading so later tests do not see it.
    qputenv("TESSARO_HOME", dir.path().toLocal8Bit());
    const std::string file = dir.filePath("linked.zcf").toStdString();
    CFactoryVorn writer;
    writer.SetWorkFolder(dir.filePath("work").toStdString());
    ASSERT_TRUE(writer.SaveArchitecture(m_document.get(), 1, file, false));

    CDocVorn loaded(m_app);
    loaded.SetFileName(file);
    CFactoryVorn reader;
    ASSERT_TRUE(reader.LoadArchitecture(&loaded));
    qunsetenv("TESSARO_HOME");
    // Walks folder 2, its page 0 and widget 0; each step is null-checked, so a wrongly shaped file
    // fails the assertion instead of crashing.
    auto* tv = loaded.GetFolder(2);
    auto* main = tv ? dynamic_cast<CFolderPage*>(tv->GetFolder(0)) : nullptr;
    auto* play = main ? dynamic_cast<CWidgetButton*>(main->GetWidget(0)) : nullptr;
    ASSERT_TRUE(play);
    auto* read = dynamic_cast<CActionAlias*>(play->GetAction(0));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetAliasType(), CActionAlias::AliasDevice);
    EXPECT_EQ(read->GetFolderDevice(), loaded.GetFolder(1));
    EXPECT_EQ(loaded.GetFolder(1)->GetFolderType(), CFolder::TypeHomeDevice);
    EXPECT_EQ(loaded.GetFolder(1)->IsLinked(), 1);
    loaded.SetWindowClosing(true);
}
