#include "../device/VirtualRemoteFixture.h"
#include "AppDeviceFixture.h"
#include "CommunicatorVorn.h"
#include "DeviceCommands.h"
#include "DocVorn.h"
#include "DownloadSequence.h"
#include "EditorFixture.h"
#include "LowBatterySetting.h"
#include "MainFrame.h"
#include "MainFrameActions.h"
#include "MainStatusBar.h"
#include "RemoteStore.h"
#include "RevertSequence.h"
#include "VirtualRemoteProcess.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

using namespace std::chrono_literals;

namespace {

// The editor's device commands failing against the virtual remote: each failure says once
// what went wrong, and the remote's name goes from the status bar.
class DeviceFailures : public CAppDeviceFixture {
protected:
    void SetUp() override {
        CAppDeviceFixture::SetUp();
        // Short waits: a remote that does not answer is given up within a second.
        CSerialDeviceLink::Options options;
        options.line.replyTimeoutMs = 150;
        options.line.retries = 2;
        options.line.lineBaud = 0;
        commands =
            std::make_unique<CDeviceCommands>(app, std::make_unique<CListedPortSource>(), options);
        commands->SetTiming({50ms, {}});
        QDir().mkpath(dir.filePath("remote-state"));
    }
    void TearDown() override {
        commands.reset();
        m_remote.Stop();
        CAppDeviceFixture::TearDown();
    }

    void StartRemote(const QStringList& switches = {}) {
        ASSERT_TRUE(m_remote.Start(RemotePath(), dir.filePath("remote-state"), switches))
            << m_remote.Output().toStdString();
        ChoosePort(RemotePath().toStdString());
    }
    QString RemotePath() const { return dir.filePath("remote-tty"); }
    void ChoosePort(const std::string& path) { CAppDeviceFixture::ChoosePort(*registry, path); }
    // A remote that answered: its name is what the status bar shows.
    void IdentifyHealthyRemote() {
        StartRemote();
        ASSERT_TRUE(commands->Identify()) << testing::PrintToString(Texts());
        ASSERT_EQ(commands->Connection().Remote().GetConnectedPID(), "ZT4700");
        prompt.Clear();
    }
    // The messages shown, without the questions asked on the way.
    std::vector<std::string> Failures() const {
        std::vector<std::string> failures;
        for (const CScriptedPrompt::Shown& shown : prompt.GetShown())
            if (shown.buttons == CPrompt::Buttons::Ok)
                failures.push_back(shown.text);
        return failures;
    }
    bool RemoteHolds() const {
        return QFileInfo::exists(dir.filePath(QString("remote-state/") + CRemoteStore::FileName));
    }

    std::unique_ptr<CDeviceCommands> commands;
    CVirtualRemoteProcess m_remote{TESSARO_EMULATOR_PROGRAM};
};

} // namespace

// Every fault, with every command that moves a configuration: one message, saying what went
// wrong in this command and nothing else, and the remote's name is no longer shown.
TEST_F(DeviceFailures, EachFailureSaysOnceWhyAndClearsTheRemotesName) {
    const std::string missing = Path("no-such-tty");
    struct Case {
        const char* name;
        std::function<void()> fault;
        std::string reason;    // the message holds this
        std::string notReason; // and not this (a reason of another failure)
    };
    const Case cases[] = {
        {"missing port", [&] { ChoosePort(missing); }, "The serial port " + missing + " is missing",
         CCommunicatorVorn::SetUpText},
        {"port gone after a success", [&] { m_remote.Stop(); },
         "The serial port " + RemotePath().toStdString() + " is missing",
         CCommunicatorVorn::SetUpText},
        {"old firmware", [&] { StartRemote({"--old-firmware"}); }, CCommunicator::OldFirmwareText,
         CCommunicatorVorn::WrongModelText},
        {"flat battery",
         [&] {
             StartRemote({"--battery", "0"});
         },
         CCommunicatorVorn::BatteryText, "Error 00"},
        // Past the identification, within the transfer.
        {"hang-up",
         [&] {
             StartRemote({"--disconnect-after", "1500"});
         },
         "Error 0031", CCommunicatorVorn::BatteryText},
        {"timeout",
         [&] {
             StartRemote({"--drop-every", "1"});
         },
         "Error 0030 No answer from the device", CCommunicatorVorn::SetUpText},
    };
    ASSERT_TRUE(linktest::WriteFile(Path(QString("remote-state/") + CRemoteStore::FileName),
                                    linktest::MakeDeviceBinary(60000)));
    CDocVorn document(app);
    Fill(document, 6);
    const std::pair<const char*, std::function<bool()>> runs[] = {
        {"download", [&] { return commands->Download(nullptr, document); }},
        {"upload", [&] { return commands->Upload(nullptr).has_value(); }},
        {"revert", [&] { return commands->Revert(nullptr); }},
    };
    for (const Case& c : cases) {
        for (const auto& [command, run] : runs) {
            SCOPED_TRACE(std::string(c.name) + ", " + command);
            IdentifyHealthyRemote();
            c.fault();
            EXPECT_FALSE(run());
            const std::vector<std::string> failures = Failures();
            ASSERT_EQ(failures.size(), 1u) << testing::PrintToString(failures);
            EXPECT_NE(failures[0].find(c.reason), std::string::npos) << failures[0];
            EXPECT_EQ(failures[0].find(c.notReason), std::string::npos) << failures[0];
            EXPECT_EQ(commands->Connection().Remote().GetConnectedPID(), "");
            m_remote.Stop();
        }
    }
}

// A failure's reason is not told again by a later command that fails otherwise: a port that
// went away after a remote stopped answering is a missing port, not a silent remote.
TEST_F(DeviceFailures, NoReasonIsLeftOverFromAnEarlierFailure) {
    StartRemote({"--drop-every", "1"});
    CDocVorn document(app);
    Fill(document, 1);
    EXPECT_FALSE(commands->Download(nullptr, document));
    ASSERT_EQ(Failures().size(), 1u);
    EXPECT_NE(Failures()[0].find("Error 0030"), std::string::npos) << Failures()[0];

    m_remote.Stop();
    const std::string port = RemotePath().toStdString();
    const std::function<bool()> runs[] = {
        [&] { return commands->Download(nullptr, document); },
        [&] { return commands->Upload(nullptr).has_value(); },
        [&] { return commands->Revert(nullptr); },
        [&] { return commands->Identify(); },
    };
    for (const auto& run : runs) {
        prompt.Clear();
        EXPECT_FALSE(run());
        ASSERT_EQ(Failures().size(), 1u) << testing::PrintToString(Failures());
        EXPECT_EQ(Failures()[0].find("Error 0030"), std::string::npos) << Failures()[0];
        EXPECT_NE(Failures()[0].find("The serial port " + port + " is missing"), std::string::npos)
            << Failures()[0];
    }
}

// Identification tells one thing of each remote: an old firmware in its summary, a remote
// that stopped answering with the line's reason.
TEST_F(DeviceFailures, IdentificationSaysOnceWhatItFound) {
    StartRemote({"--old-firmware", "--battery", "50"});
    EXPECT_TRUE(commands->Identify());
    ASSERT_EQ(Texts().size(), 1u) << testing::PrintToString(Texts());
    EXPECT_EQ(Texts()[0], "Remote control on COM1:\nOEM: 45323\nModel: unknown\nBattery level: "
                          "50\n\n" +
                              std::string(CCommunicator::OldFirmwareText));
    EXPECT_EQ(commands->Connection().Remote().GetConnectedPID(), "");

    prompt.Clear();
    StartRemote({"--drop-every", "1"});
    EXPECT_FALSE(commands->Identify());
    ASSERT_EQ(Texts().size(), 1u) << testing::PrintToString(Texts());
    EXPECT_NE(Texts()[0].find("Error 0030 No answer from the device"), std::string::npos);
}

// A battery below the low battery level is asked about before a download; No sends nothing
// and says nothing more. A flat battery is refused without a question, and a level at or
// above the setting is not asked about.
TEST_F(DeviceFailures, ALowBatteryIsAskedAboutBeforeADownload) {
    CDocVorn document(app);
    Fill(document, 1);
    StartRemote({"--battery", "12"});
    prompt.Reply(CPrompt::Answer::No);
    EXPECT_FALSE(commands->Download(nullptr, document));
    ASSERT_EQ(prompt.GetShown().size(), 1u) << testing::PrintToString(Texts());
    const CScriptedPrompt::Shown question = prompt.GetShown()[0];
    EXPECT_EQ(question.buttons, CPrompt::Buttons::YesNo);
    EXPECT_NE(question.text.find("12%"), std::string::npos) << question.text;
    EXPECT_NE(question.text.find("20%"), std::string::npos) << question.text;
    EXPECT_FALSE(RemoteHolds());
    // Declining is no failure of the remote: it is still named.
    EXPECT_EQ(commands->Connection().Remote().GetConnectedPID(), "ZT4700");

    prompt.Clear();
    prompt.Reply(CPrompt::Answer::Yes);
    EXPECT_TRUE(commands->Download(nullptr, document));
    EXPECT_EQ(Texts().size(), 2u);
    EXPECT_EQ(prompt.LastText(), CDownloadSequence::SucceededText);
    EXPECT_TRUE(RemoteHolds());

    struct Case {
        int level;
        int setting; // below 0: not stored
        bool asked;
    };
    const Case cases[] = {{19, -1, true}, {20, -1, false}, {12, 10, false},
                          {12, 0, false}, {40, 50, true},  {0, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("battery " + std::to_string(c.level) + ", setting " +
                     std::to_string(c.setting));
        if (c.setting >= 0)
            registry->SaveRegistryValue(CLowBatterySetting::Name, c.setting);
        StartRemote({"--battery", QString::number(c.level)});
        prompt.Clear();
        prompt.Reply(CPrompt::Answer::No);
        commands->Download(nullptr, document);
        ASSERT_FALSE(prompt.GetShown().empty());
        EXPECT_EQ(prompt.GetShown()[0].buttons == CPrompt::Buttons::YesNo, c.asked)
            << prompt.GetShown()[0].text;
        if (c.level == 0) {
            EXPECT_EQ(Texts(), std::vector<std::string>{CCommunicatorVorn::BatteryText});
        }
        m_remote.Stop();
    }
}

// In the main window: the status bar names the remote once it answered, and no longer once a
// command finds it gone.
using DeviceFailuresInTheWindow = CEditorFixture;

TEST_F(DeviceFailuresInTheWindow, TheStatusBarNamesTheRemoteOnlyWhileItAnswers) {
    ASSERT_EQ(StartEditor(), CZazadaZudiApp::Start::Running);
    auto* pane = Frame().GetStatusBar().findChild<QLabel*>("statusRemote");
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isHidden());
    CVirtualRemoteProcess remote(TESSARO_EMULATOR_PROGRAM);
    const std::string link = Path("remote-tty");
    ASSERT_TRUE(remote.Start(QString::fromStdString(link), QString::fromStdString(Path("state"))))
        << remote.Output().toStdString();
    CAppDeviceFixture::ChoosePort(*registry, link);
    Frame().GetActions().Get("new")->trigger();

    Frame().GetActions().Get("identify")->trigger();
    EXPECT_EQ(pane->text(), "Remote: ZT4700");
    EXPECT_FALSE(pane->isHidden());

    remote.Stop();
    prompt.Clear();
    Frame().GetActions().Get("download")->trigger();
    EXPECT_EQ(Messages().size(), 1u) << testing::PrintToString(Messages());
    EXPECT_TRUE(pane->isHidden());
    EXPECT_EQ(pane->text(), "");
}
