/*
 * Drives the welcome dialog through real mouse and key events and checks both its widgets and the
 * choice object behind them. The fixture fills a recent-file list and an imported-file list in the
 * temporary settings registry and sets VornWelcome to 1. It then builds a CWelcomeChoice from the
 * registry, both lists and a scripted prompt, and shows a CDlgWelcome over that choice. Widgets
 * are found by object name, and results are read from the dialog, from the choice and from the
 * registry values written on OK.
 */
#include "DlgWelcome.h"
#include "ImportedFileList.h"
#include "RecentFileList.h"
#include "ScriptedPrompt.h"
#include "TempSettingsFixture.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using Action = CWelcomeChoice::Result::Action;

// Each test gets a fresh registry and an exposed dialog. The members are destroyed in reverse
// order, so the dialog goes before the choice, and the choice goes before the lists and the prompt
// it was built from.
class WelcomeDialogTest : public CTempSettingsFixture {
protected:
    void SetUp() override {
        // The base SetUp must run first, because it provides the registry that both lists and the
        // choice are built on.
        CTempSettingsFixture::SetUp();
        recent = std::make_unique<CRecentFileList>(*registry);
        imported = std::make_unique<CImportedFileList>(*registry);
        // The files are added in this order, so den.zcf, added last, is expected at the top of the
        // open list.
        recent->AddToRecentFileList("/configs/living room.zcf");
        recent->AddToRecentFileList("/configs/den/den.zcf");
        imported->AddImportedFile("/old/remote.ccf");
        // The start-up setting begins at 1, so the click on the check box can be seen to bring it
        // to 0.
        registry->SaveRegistryValue("VornWelcome", 1);
        choice = std::make_unique<CWelcomeChoice>(*registry, *recent, *imported, prompt);
        dialog = std::make_unique<CDlgWelcome>(*choice);
        dialog->show();
        // ASSERT in SetUp stops the test if the window never appears, so no click is sent to an
        // unmapped widget.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // Uses EXPECT rather than ASSERT, so a missing widget is reported by name and the caller gets
    // null.
    template <typename T> T* Find(const char* name) {
        T* widget = dialog->findChild<T*>(name);
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    // A first click selects the row, then the double click lands on the row's centre. The
    // coordinates are relative to the viewport, which is where a list widget receives mouse
    // events.
    void DoubleClickRow(QListWidget* list, int row) {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // The scripted prompt answers the dialog's file questions. Tests queue answers with ChooseFile
    // and read what was asked with GetFileDialogs.
    CScriptedPrompt prompt;
    std::unique_ptr<CRecentFileList> recent;
    std::unique_ptr<CImportedFileList> imported;
    std::unique_ptr<CWelcomeChoice> choice;
    std::unique_ptr<CDlgWelcome> dialog;
};

} // namespace

// The lists show file names with their folders as tooltips, each followed by "More Files...";
// only the chosen radio button's list is enabled.
TEST_F(WelcomeDialogTest, ListsShowNamesAndFollowTheirRadioButtons) {
    auto* openList = Find<QListWidget>("openList");
    auto* importList = Find<QListWidget>("importList");
    auto* kindList = Find<QListWidget>("kindList");
    // Two recent files plus the trailing "More Files..." entry give three rows. The import list
    // has one file plus that entry, so two rows.
    ASSERT_EQ(openList->count(), 3);
    EXPECT_EQ(openList->item(0)->text(), "den.zcf");
    // The tooltip holds the folder without the file name.
    EXPECT_EQ(openList->item(0)->toolTip(), "/configs/den");
    EXPECT_EQ(openList->item(1)->text(), "living room.zcf");
    EXPECT_EQ(openList->item(2)->text(), "More Files...");
    ASSERT_EQ(importList->count(), 2);
    EXPECT_EQ(importList->item(0)->text(), "remote.ccf");
    EXPECT_EQ(Find<QRadioButton>("openRadio")->text(), "Open an existing configuration file:");
    EXPECT_EQ(Find<QRadioButton>("newRadio")->text(), "Create a new configuration file:");
    EXPECT_EQ(Find<QCheckBox>("showAtStartCheck")->text(),
              "Show this dialog at start-up of the application.");

    // Recent files exist: the dialog starts on Open.
    EXPECT_TRUE(Find<QRadioButton>("openRadio")->isChecked());
    EXPECT_TRUE(openList->isEnabled());
    EXPECT_FALSE(importList->isEnabled());
    EXPECT_FALSE(kindList->isEnabled());

    // Clicking Import enables only the import list and also updates the shared choice object, not
    // just the widgets.
    QTest::mouseClick(Find<QRadioButton>("importRadio"), Qt::LeftButton);
    EXPECT_TRUE(importList->isEnabled());
    EXPECT_FALSE(openList->isEnabled());
    EXPECT_EQ(choice->GetChoice(), CWelcomeChoice::Choice::Import);
}

// One path through the real dialog: untick the box, pick the advanced kind, press OK.
TEST_F(WelcomeDialogTest, NewAdvancedConfigurationThroughClicks) {
    QTest::mouseClick(Find<QRadioButton>("newRadio"), Qt::LeftButton);
    auto* kindList = Find<QListWidget>("kindList");
    ASSERT_TRUE(kindList->isEnabled());
    // Row 1 of the kind list is the kind that the checks below expect to be Advanced.
    QTest::mouseClick(kindList->viewport(), Qt::LeftButton, {},
                      kindList->visualItemRect(kindList->item(1)).center());
    // Clicking the box once turns the stored start-up setting from 1 to 0 when OK is pressed.
    QTest::mouseClick(Find<QCheckBox>("showAtStartCheck"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>("okButton"), Qt::LeftButton);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetResult().action, Action::New);
    EXPECT_EQ(dialog->GetResult().kind, CWelcomeChoice::Kind::Advanced);
    // OK writes back both the start-up flag and the last document type, which is 1 for the
    // advanced kind.
    EXPECT_EQ(registry->GetRegistryValue("VornWelcome"), 0);
    EXPECT_EQ(registry->GetRegistryValue("VARO_LastDocumentType"), 1);
}

// A double click on an entry is OK; on "More Files..." whose file dialog is cancelled the
// welcome stays open, and a chosen file is the result.
TEST_F(WelcomeDialogTest, DoubleClickOpensAndMoreFilesAsks) {
    auto* openList = Find<QListWidget>("openList");
    // An empty file name is the cancelled answer to the single file dialog that the "More
    // Files..." row opens.
    prompt.ChooseFile("");
    // Row 2 is "More Files...", so the dialog asks for a file instead of closing.
    DoubleClickRow(openList, 2);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(prompt.GetFileDialogs().size(), 1u);

    // Row 1 is living room.zcf, because the den file, added later, sits above it.
    DoubleClickRow(openList, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->GetResult().action, Action::Open);
    EXPECT_EQ(dialog->GetResult().path, "/configs/living room.zcf");
}

// Escape closes the dialog, and the result reports Cancelled.
TEST_F(WelcomeDialogTest, EscapeCancels) {
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetResult().action, Action::Cancelled);
}
