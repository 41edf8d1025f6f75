/*
 * Tests the installer window against a virtual remote on a pseudo-terminal. The remote is reached
 * only through the extra-ports setting, because the port source reports no serial ports of its
 * own. Each fixture gets a temporary config home, its own registry, and a layout with a generated
 * device binary and texts. Tests click the window's buttons, wait for the download to end by
 * polling its phase, and compare the remote's stored file with the binary, while two plain tests
 * check the phase-to-controls rules and the installer's message-box prompt.
 */
#include "../device/VirtualRemoteFixture.h"
#include "ComPort.h"
#include "ConnectionChoice.h"
#include "DownloadSequence.h"
#include "InstallerPrompt.h"
#include "InstallerState.h"
#include "InstallerWindow.h"
#include "ModalDialogDriver.h"
#include "PortSource.h"
#include "PseudoTerminal.h"
#include "Registry.h"
#include "RemoteStore.h"
#include "ScriptedPrompt.h"
#include "TemporaryConfigHome.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <atomic>

using namespace std::chrono_literals;
using Phase = CInstallerState::Phase;

namespace {

// Numbers each fixture's registry so that fixtures in one process never share settings; being
// atomic, the increment stays well defined across threads.
std::atomic<int> groupCounter{0};

// No serial ports of the machine: only the "Extra Ports" of the settings, where they exist.
class CNoSerialPorts : public CPortSource {
public:
    // A named port counts only when its path exists, so a setting that names a missing file yields
    // no port.
    std::vector<std::string> GetSerialPorts() const override { return {}; }
    bool Exists(const std::string& devicePath) const override {
        return QFileInfo::exists(QString::fromStdString(devicePath));
    }
};

// The installer's window over a carried configuration, with the virtual remote on a
// pseudo-terminal named in the settings as an extra port; the prompt answers from a script.
class InstallerWindow : public linktest::RemoteOnPty {
protected:
    void SetUp() override {
        RemoteOnPty::SetUp();
        // The config home is switched before the registry is created and installed, so the
        // registry's settings land in the temporary folder.
        CTemporaryConfigHome::Use();
        registry =
            std::make_unique<CRegistry>("installer-window-test-" + std::to_string(++groupCounter));
        registry->Install();
        // A 6000-byte binary; the cancel and screenshot tests replace it with 60000 bytes so there
        // is time during the transfer.
        const std::vector<std::uint8_t> binary = linktest::MakeDeviceBinary(6000);
        layout.configurationName = "living-room.zcf";
        layout.deviceBinary.assign(binary.begin(), binary.end());
        layout.distributor = "Corner Shop";
        layout.comments = "For the living room.\nCall us on 0123 456 789 with any questions.";
    }
    void TearDown() override {
        // The window is destroyed before the remote fixture's teardown.
        window.reset();
        RemoteOnPty::TearDown();
    }

    // The remote's pseudo-terminal as the only port, then the window.
    void Open(const std::string& port) {
        // The port setting is written before the window is built; later changes take effect only
        // after Refresh is clicked.
        registry->SaveRegistryText(CComPort::ExtraPortsSetting, port);
        window = std::make_unique<CInstallerWindow>(layout, prompt, ports, registry.get());
        window->SetSettle(50ms);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename Widget> Widget* Find(const char* name) const {
        Widget* widget = window->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void Click(const char* button) const {
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
    }
    bool Enabled(const char* button) const { return Find<QPushButton>(button)->isEnabled(); }
    std::string Status() const { return Find<QLabel>("installerStatus")->text().toStdString(); }

    // Runs the events until the download has ended, worker and all.
    bool WaitForEnd(int timeoutMs = 60000) const {
        QElapsedTimer clock;
        clock.start();
        // Both Running and Cancelling mean the worker has not ended, and qWait keeps the event
        // loop turning so the window can see it finish.
        while (window->GetPhase() == Phase::Running || window->GetPhase() == Phase::Cancelling) {
            // Answers false after the timeout, so the caller's assertion fails instead of hanging.
            if (clock.elapsed() > timeoutMs)
                return false;
            QTest::qWait(10);
        }
        return true;
    }
    // Reads the file that the virtual remote keeps in its state folder, and treats an empty read
    // as nothing stored.
    std::optional<std::string> RemoteHolds() const {
        const std::vector<std::uint8_t> bytes =
            linktest::ReadFile(Path(std::string("state/") + CRemoteStore::FileName));
        if (bytes.empty())
            return std::nullopt;
        return std::string(bytes.begin(), bytes.end());
    }

    std::unique_ptr<CRegistry> registry;
    CInstallerLayout layout;
    CScriptedPrompt prompt;
    CNoSerialPorts ports;
    std::unique_ptr<CInstallerWindow> window;
};

} // namespace

// What a user sees and does: the configuration and its texts, the remote's port chosen; a
// declined question sends nothing; Download puts the configuration into the remote and says
// so in the window and through the prompt.
TEST_F(InstallerWindow, DownloadsTheConfigurationIntoTheRemote) {
    StartRemote();
    Open(m_device);
    EXPECT_EQ(window->windowTitle(), "living-room.zcf - Tessaro Installer");
    EXPECT_EQ(Find<QLineEdit>("installerDistributor")->text(), "Corner Shop");
    EXPECT_TRUE(Find<QLineEdit>("installerDistributor")->isReadOnly());
    EXPECT_EQ(Find<QPlainTextEdit>("installerComments")->toPlainText().toStdString(),
              layout.comments);
    EXPECT_TRUE(Find<QPlainTextEdit>("installerComments")->isReadOnly());
    // The one port found is listed as COM1, with its device path shown beside it.
    EXPECT_EQ(Find<QComboBox>("installerPort")->currentText(), "COM1");
    EXPECT_EQ(Find<QLabel>("installerDevice")->text().toStdString(), m_device);
    EXPECT_EQ(Status(), CInstallerState::ReadyText);
    EXPECT_TRUE(Enabled("installerDownload"));
    EXPECT_FALSE(Enabled("installerCancel"));

    // Declining the confirmation keeps the phase Idle, and the prompt shows exactly one Yes/No
    // question naming the file, the port and the device.
    prompt.Reply(CPrompt::Answer::No);
    Click("installerDownload");
    EXPECT_EQ(window->GetPhase(), Phase::Idle);
    ASSERT_EQ(prompt.GetShown().size(), 1u);
    EXPECT_EQ(prompt.GetShown()[0].text,
              "Download living-room.zcf into the remote on COM1 (" + m_device + ")?");
    EXPECT_EQ(prompt.GetShown()[0].buttons, CPrompt::Buttons::YesNo);

    Click("installerDownload");
    // While the download runs, both Download and Close are disabled.
    EXPECT_FALSE(Enabled("installerDownload"));
    EXPECT_FALSE(Enabled("installerClose"));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(window->GetPhase(), Phase::Succeeded);
    EXPECT_EQ(Status(), "living-room.zcf was downloaded into the remote.");
    EXPECT_EQ(Find<QProgressBar>("installerProgress")->value(), 100);
    EXPECT_EQ(prompt.LastText(), CDownloadSequence::SucceededText);
    EXPECT_EQ(RemoteHolds(), layout.deviceBinary) << "the remote holds another configuration";
    EXPECT_TRUE(Enabled("installerDownload"));
    EXPECT_TRUE(Enabled("installerClose"));
    Click("installerClose");
    EXPECT_FALSE(window->isVisible());
}

// Without a port there is nothing to download into; Refresh finds the remote once it is
// there, and the port chosen in the editor's settings comes first.
TEST_F(InstallerWindow, NoPortsFoundUntilRefreshFindsTheRemote) {
    // A path that does not exist leaves only the no-ports entry, disabled, and pressing Return
    // asks nothing.
    Open(Path("no-such-tty"));
    auto* port = Find<QComboBox>("installerPort");
    ASSERT_EQ(port->count(), 1);
    EXPECT_EQ(port->itemText(0), CConnectionChoice::NoPortsText);
    EXPECT_FALSE(port->isEnabled());
    EXPECT_FALSE(Enabled("installerDownload"));
    EXPECT_EQ(Status(), CInstallerState::NoPortText);
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(prompt.GetShown().empty());

    StartRemote();
    // other-tty is created as an empty file so that it exists and is listed first; the device
    // setting names the remote, which is then chosen as COM2.
    linktest::WriteFile(Path("other-tty"), {});
    registry->SaveRegistryText(CComPort::ExtraPortsSetting, Path("other-tty") + ";" + m_device);
    registry->SaveRegistryText(CConnectionSetting::DeviceSetting, m_device);
    Click("installerRefresh");
    ASSERT_EQ(port->count(), 2);
    EXPECT_EQ(port->currentText(), "COM2");
    EXPECT_EQ(Find<QLabel>("installerDevice")->text().toStdString(), m_device);
    EXPECT_TRUE(port->isEnabled());
    EXPECT_TRUE(Enabled("installerDownload"));
    EXPECT_EQ(Status(), CInstallerState::ReadyText);
}

// A port where nobody answers: the download fails with the reason in the window, and the
// window goes on working, with the remote as soon as it is there.
TEST_F(InstallerWindow, SilentRemoteFailsAndTheWindowStaysUsable) {
    // A fresh pseudo-terminal with nothing on its other side, so no answer ever comes.
    CPseudoTerminal silent;
    std::string error;
    ASSERT_TRUE(silent.Open(error)) << error;
    Open(silent.GetSlavePath());
    Click("installerDownload");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(window->GetPhase(), Phase::Failed);
    // The status must start with the failed text and carry a reason after it.
    EXPECT_EQ(Status().rfind(CInstallerState::FailedText, 0), 0u) << Status();
    EXPECT_GT(Status().size(), std::string(CInstallerState::FailedText).size()) << "no reason";
    ASSERT_FALSE(prompt.GetShown().empty());
    // The failure is reported with an icon other than the information icon.
    EXPECT_NE(prompt.GetShown().back().icon, CPrompt::Icon::Information);
    EXPECT_FALSE(RemoteHolds().has_value());
    EXPECT_TRUE(Enabled("installerDownload"));
    EXPECT_TRUE(Enabled("installerRefresh"));

    StartRemote();
    // After Refresh picks up the remote's port, the same window downloads successfully.
    registry->SaveRegistryText(CComPort::ExtraPortsSetting, m_device);
    Click("installerRefresh");
    Click("installerDownload");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(window->GetPhase(), Phase::Succeeded) << testing::PrintToString(prompt.LastText());
    EXPECT_EQ(RemoteHolds(), layout.deviceBinary);
}

// Cancel while the binary goes over the line: the transfer stops, the remote keeps what it
// had, the window cannot be closed meanwhile and can download again afterwards.
TEST_F(InstallerWindow, CancelStopsARunningDownload) {
    // A 60000-byte binary at 115200 baud leaves time to cancel in the middle of the transfer.
    const std::vector<std::uint8_t> binary = linktest::MakeDeviceBinary(60000);
    layout.deviceBinary.assign(binary.begin(), binary.end());
    StartRemote({"--baud", "115200"});
    Open(m_device);
    Click("installerDownload");
    auto* progress = Find<QProgressBar>("installerProgress");
    QElapsedTimer clock;
    clock.start();
    // Waits up to 30 seconds for the first progress.
    while (progress->value() == 0 && clock.elapsed() < 30000)
        QTest::qWait(10);
    ASSERT_GT(progress->value(), 0) << "the transfer never began";
    EXPECT_EQ(window->GetPhase(), Phase::Running);
    EXPECT_TRUE(Enabled("installerCancel"));
    // Escape must not close the window while a download runs.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible()) << "closed during a download";

    Click("installerCancel");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(window->GetPhase(), Phase::Cancelled);
    EXPECT_EQ(Status(), CInstallerState::CancelledText);
    // The progress bar returns to 0 and the remote stores no file.
    EXPECT_EQ(progress->value(), 0);
    EXPECT_FALSE(RemoteHolds().has_value());
    EXPECT_TRUE(Enabled("installerDownload"));
    EXPECT_TRUE(Enabled("installerClose"));
}

// The rules of the controls and the status line, phase by phase.
TEST(InstallerState, ControlsAndTextsFollowThePhase) {
    // The controls are compared field by field in the order port, refresh, download, cancel,
    // close.
    struct Case {
        Phase phase;
        bool hasPort;
        CInstallerState::Controls controls;
        std::string status;
    };
    const std::string failed = CInstallerState::FailedText;
    const std::vector<Case> cases = {
        {Phase::Idle, true, {true, true, true, false, true}, CInstallerState::ReadyText},
        {Phase::Idle, false, {false, true, false, false, true}, CInstallerState::NoPortText},
        {Phase::Running, true, {false, false, false, true, false}, CInstallerState::StartingText},
        {Phase::Cancelling,
         true,
         {false, false, false, false, false},
         CInstallerState::CancellingText},
        {Phase::Succeeded,
         true,
         {true, true, true, false, true},
         "x.zcf was downloaded into the remote."},
        {Phase::Failed,
         true,
         {true, true, true, false, true},
         failed + " The remote control is not connected to your computer. The configuration "
                  "file cannot be downloaded."},
        {Phase::Cancelled,
         false,
         {false, true, false, false, true},
         CInstallerState::CancelledText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        const CInstallerState::Controls got = CInstallerState::Enabled(c.phase, c.hasPort);
        EXPECT_EQ(got.port, c.controls.port);
        EXPECT_EQ(got.refresh, c.controls.refresh);
        EXPECT_EQ(got.download, c.controls.download);
        EXPECT_EQ(got.cancel, c.controls.cancel);
        EXPECT_EQ(got.close, c.controls.close);
        // The reason is passed with extra spaces, a line break and a space before the final full
        // stop, and the expected status shows them collapsed into single spaces.
        EXPECT_EQ(CInstallerState::StatusText(
                      c.phase, c.hasPort, "x.zcf",
                      "The remote control is not connected to your computer. The   \n "
                      "configuration file cannot be downloaded ."),
                  c.status);
    }
}

// The installer's own prompt: questions as message boxes answered with their buttons.
TEST(InstallerPrompt, AsksWithMessageBoxes) {
    CInstallerPrompt prompt;
    // The handler is registered before Ask, because Ask does not return until the box is answered.
    WhenModal(
        [](QWidget& box) {
            EXPECT_EQ(box.windowTitle(), "Tessaro Installer");
            auto* yes = static_cast<QMessageBox&>(box).button(QMessageBox::Yes);
            ASSERT_NE(yes, nullptr);
            QTest::mouseClick(yes, Qt::LeftButton);
        },
        "installerMessage");
    EXPECT_EQ(prompt.Ask("Download?", "", CPrompt::Buttons::YesNo, CPrompt::Icon::Question),
              CPrompt::Answer::Yes);
    // Escape on the Yes/No box answers No.
    WhenModal([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); }, "installerMessage");
    EXPECT_EQ(prompt.Ask("Download?", "", CPrompt::Buttons::YesNo, CPrompt::Icon::Question),
              CPrompt::Answer::No);
}

// Pictures of the window for a person to look at, written when TESSARO_SCREENSHOT_DIR names a
// folder: before, during and after a download.
TEST_F(InstallerWindow, ScreenshotsBeforeDuringAndAfterADownload) {
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    const std::vector<std::uint8_t> binary = linktest::MakeDeviceBinary(60000);
    layout.deviceBinary.assign(binary.begin(), binary.end());
    StartRemote({"--baud", "115200"});
    Open(m_device);
    QTest::qWait(100);
    EXPECT_TRUE(window->grab().save(folder + "/installer-before.png"));
    Click("installerDownload");
    auto* progress = Find<QProgressBar>("installerProgress");
    QElapsedTimer clock;
    clock.start();
    // Waits until the bar passes 30 so that the middle picture shows a partial transfer.
    while (progress->value() < 30 && clock.elapsed() < 30000)
        QTest::qWait(10);
    EXPECT_TRUE(window->grab().save(folder + "/installer-during.png"));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_TRUE(window->grab().save(folder + "/installer-after.png"));

    // Then a silent terminal, for a picture of the failed state.
    CPseudoTerminal silent;
    std::string error;
    ASSERT_TRUE(silent.Open(error)) << error;
    registry->SaveRegistryText(CComPort::ExtraPortsSetting, silent.GetSlavePath());
    Click("installerRefresh");
    Click("installerDownload");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_TRUE(window->grab().save(folder + "/installer-failed.png"));
}
