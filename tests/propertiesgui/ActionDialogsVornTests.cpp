/*
 * Checks CActionDialogsVorn, which opens each action dialog modally over its parent window and
 * copies an accepted result into the caller's value. WhenModal queues a callback that runs on the
 * dialog once it is open and acts as the user. It must be set before the blocking Run call. The
 * delay dialog reads its remembered value from a registry that the test installs, and the IR code
 * dialog is a function handed in with SetIRCodeDialog.
 */
#include "ActionDialogScene.h"
#include "ActionDialogsVorn.h"
#include "ActionIRCode.h"
#include "DlgAddBeep.h"
#include "DlgAddDelay.h"
#include "DlgCreateJump.h"
#include "DlgCreateLink.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "ModalDialogDriver.h"
#include "Registry.h"
#include "TargetTreeIcons.h"
#include "TemporaryConfigHome.h"
#include "WidgetButton.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

void Press(QWidget& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
}

} // namespace

class ActionDialogsVornTest : public CActionDialogScene {
protected:
    QWidget m_window;
    // No registry here; the delay test builds its own instance with one.
    CActionDialogsVorn m_dialogs{&m_window, m_prompt, nullptr};
};

TEST_F(ActionDialogsVornTest, RunsTheBeepDialogOverItsParent) {
    CActionDialogs::Beep beep{3000, 42, 1.5};
    std::string title;
    WhenModal([&](QWidget& dialog) {
        title = dialog.objectName().toStdString();
        EXPECT_EQ(dialog.parentWidget(), &m_window);
        EXPECT_EQ(dialog.findChild<QLineEdit*>("editDuration")->text(), "1.5");
        auto* edit = dialog.findChild<QLineEdit*>("editFrequency");
        // Selecting all first makes the typed "4400" replace the old frequency.
        edit->selectAll();
        QTest::keyClicks(edit, "4400");
        Press(dialog, "buttonOk");
    });
    ASSERT_TRUE(m_dialogs.RunBeep(beep));
    EXPECT_EQ(title, "DlgAddBeep");
    EXPECT_EQ(beep.frequency, 4400);
    EXPECT_EQ(beep.volume, 42);
    EXPECT_DOUBLE_EQ(beep.seconds, 1.5);

    // Cancel returns false and leaves the beep at its default frequency, 500.
    WhenModal([](QWidget& dialog) { Press(dialog, "buttonCancel"); });
    CActionDialogs::Beep untouched;
    EXPECT_FALSE(m_dialogs.RunBeep(untouched));
    EXPECT_EQ(untouched.frequency, 500);
}

// A new delay opens on the remembered one from the settings; an edited delay on its own.
TEST_F(ActionDialogsVornTest, RunsTheDelayDialogOnTheRememberedDelay) {
    // Set up before the registry is created and installed, so the "Action Delay" text is saved and
    // read there.
    CTemporaryConfigHome::Use();
    CRegistry registry("action-dialogs-vorn");
    registry.Install();
    ASSERT_TRUE(registry.SaveRegistryText("Action Delay", "2.5 sec"));
    CActionDialogsVorn dialogs(&m_window, m_prompt, &registry);
    const struct {
        double given;
        const char* shown;
    } cases[] = {{0, "2.5"}, {7.0, "7.0"}};
    for (const auto& c : cases) {
        std::string shown;
        WhenModal([&](QWidget& dialog) {
            shown = dialog.findChild<QLineEdit*>("editDelay")->text().toStdString();
            Press(dialog, "buttonOk");
        });
        double seconds = c.given;
        ASSERT_TRUE(dialogs.RunDelay(seconds));
        EXPECT_EQ(shown, c.shown);
        EXPECT_DOUBLE_EQ(seconds, std::stod(c.shown));
    }
}

TEST_F(ActionDialogsVornTest, RunsTheJumpAndLinkDialogs) {
    WhenModal([](QWidget& dialog) {
        auto* tree = dialog.findChild<QTreeWidget*>("treeTargets");
        // The first page of the fourth device: Blank, then Form.
        tree->setCurrentItem(tree->topLevelItem(3)->child(0));
        Press(dialog, "buttonOk");
    });
    CActionDialogs::JumpChoice jump;
    ASSERT_TRUE(m_dialogs.RunJump({m_document.get(), false, nullptr, nullptr}, jump));
    EXPECT_EQ(jump.device, m_blank);
    EXPECT_EQ(jump.page, m_form);

    WhenModal([](QWidget& dialog) {
        auto* tree = dialog.findChild<QTreeWidget*>("treeTargets");
        // The top line Home is a device, so the link comes back with type 2.
        tree->setCurrentItem(tree->topLevelItem(0));
        Press(dialog, "buttonOk");
    });
    CActionDialogs::LinkRequest request;
    request.document = m_document.get();
    request.edited = m_play;
    CActionDialogs::LinkChoice link;
    ASSERT_TRUE(m_dialogs.RunLink(request, link));
    EXPECT_EQ(link.linkType, 2);
    EXPECT_EQ(link.device, m_home);
}

TEST_F(ActionDialogsVornTest, RunsTheIRCodeDialogHandedIn) {
    CActionIRCode action;
    std::string name;
    // Without a dialog handed in, RunIRCode returns false.
    EXPECT_FALSE(m_dialogs.RunIRCode(action, name));
    m_dialogs.SetIRCodeDialog([](CActionIRCode& code, std::string& entered) {
        code.SetIRCodeType(2);
        entered = "Power";
        return true;
    });
    EXPECT_TRUE(m_dialogs.RunIRCode(action, name));
    EXPECT_EQ(action.GetIRCodeType(), 2);
    EXPECT_EQ(name, "Power");
}

// Pictures of the four dialogs for a person to look at, written when TESSARO_SCREENSHOT_DIR
// names a folder.
TEST_F(ActionDialogsVornTest, ScreenshotOfEachDialog) {
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    // Skipped unless the folder is named, so ordinary runs write no files.
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    CDlgAddBeep beep({}, m_prompt);
    CDlgAddDelay delay("1.5 sec", 0, m_prompt);
    m_document->SetLastJumpFolder(m_hidden);
    CDlgCreateJump jump({m_document.get(), false, m_main, nullptr}, m_prompt);
    CActionDialogs::LinkRequest request;
    request.document = m_document.get();
    request.edited = m_play;
    request.editedDevice = m_tv;
    request.editMode = true;
    request.preselectedType = 0;
    request.preselected = {m_tv, m_main, m_stop, -1};
    CDlgCreateLink link(request, m_prompt);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&beep, &delay, &jump, &link}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        const QString path = folder + "/" + dialog->objectName() + ".png";
        EXPECT_TRUE(dialog->grab().save(path)) << path.toStdString();
    }
    // The tree icons magnified.
    QImage sheet(14 * 72, 72, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int icon = 1; icon <= 14; ++icon)
        painter.drawPixmap((icon - 1) * 72 + 4, 4,
                           CTargetTreeIcons::DrawLink(icon, 16).scaled(64, 64));
    painter.end();
    EXPECT_TRUE(sheet.save(folder + "/TargetTreeIcons.png"));
}
