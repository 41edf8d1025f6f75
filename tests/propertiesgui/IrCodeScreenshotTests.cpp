/*
 * Screenshot tests for the IR code windows. The fixture skips each test unless
 * TESSARO_SCREENSHOT_DIR is set. Each test drives a dialog into one state and saves a PNG of it,
 * named after that state, into that folder.
 */
#include "DlgDefineRc56.h"
#include "DlgLearnIRCode.h"
#include "IrCodeDialogFixture.h"

#include <QDir>

namespace {

// Pictures of the IR code windows for a person to look at: written when
// TESSARO_SCREENSHOT_DIR names a folder, skipped otherwise.
class IrCodeScreenshot : public IrCodeDialogFixture {
protected:
    // The skip happens before the base SetUp, so a skipped test never runs the dialog fixture's
    // setup.
    void SetUp() override {
        folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
        QDir().mkpath(folder);
        IrCodeDialogFixture::SetUp();
    }
    void Grab(QWidget* window, const QString& name) {
        // The short wait processes pending events so the picture shows the latest edits.
        QTest::qWait(20);
        EXPECT_TRUE(window->grab().save(folder + "/" + name + ".png"));
    }

    QString folder;
};

TEST_F(IrCodeScreenshot, IrCodeDialogAfterAGeneration) {
    OpenDialog();
    // The handler is registered before "buttonAdvanced" opens the modal DlgDefineRc56, because
    // that dialog blocks until closed.
    WhenModal(
        [this](QWidget& window) {
            irgui::ClickRadio(window.findChild<QRadioButton*>("radioRc6Mode6A"));
            irgui::Retype(window.findChild<QLineEdit*>("editCustomerCode"), "40000");
            irgui::Retype(window.findChild<QLineEdit*>("editSystem"), "12");
            irgui::Retype(window.findChild<QLineEdit*>("editCommand"), "34");
            Grab(&window, "define-rc56-page-rc56");
            auto* tabs = window.findChild<QTabWidget*>("tabsRcMode");
            irgui::ClickTab(tabs, 1);
            Grab(&window, "define-rc56-page-rcmm");
            irgui::ClickTab(tabs, 0);
            QTest::mouseClick(window.findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
        },
        "DlgDefineRc56");
    Click("buttonAdvanced");
    // The generated name joins mode and fields, here RC6A, 40000, 12 and 34.
    EXPECT_EQ(Name(), "RC6A 40000 12 34");
    Grab(dialog.get(), "ir-code-generated");
}

TEST_F(IrCodeScreenshot, IrCodeDialogAfterALearn) {
    StartRemote({"--learn-code", "0000 0073 0000 0002 0010 0020 0030 0040"});
    OpenDialog();
    Click("buttonLearnIR");
    EXPECT_EQ(Result(), "Learning successful");
    Grab(dialog.get(), "ir-code-learned");
}

TEST_F(IrCodeScreenshot, LearnDialogWaiting) {
    StartRemote({"--drop-every", "1"});
    link = MakeLink(60000, 4);
    CDlgLearnIRCode learn(*link, Port);
    learn.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&learn));
    // The learn session must still be running when grabbed, so the picture shows the waiting
    // state.
    EXPECT_TRUE(learn.Session().IsRunning());
    Grab(&learn, "learn-ir-code");
    learn.reject();
}

} // namespace
