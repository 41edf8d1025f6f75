#include "../device/VirtualRemoteFixture.h"
#include "AppDeviceFixture.h"
#include "CommunicatorVorn.h"
#include "DeviceCommands.h"
#include "DlgProgress.h"
#include "DocVorn.h"
#include "DownloadSequence.h"
#include "MessageBoxPrompt.h"
#include "RemoteStore.h"
#include "RevertSequence.h"
#include "UploadSequence.h"
#include "VirtualRemoteProcess.h"
#include "WorkerThread.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// The editor's device commands against the virtual remote, a program of its own on a
// pseudo-terminal that the settings name as an extra port.
class DeviceCommands : public CAppDeviceFixture {
protected:
    void SetUp() override {
        CAppDeviceFixture::SetUp();
        commands = std::make_unique<CDeviceCommands>(app, std::make_unique<CListedPortSource>());
        commands->SetTiming({50ms, {}});
    }
    void TearDown() override {
        commands.reset();
        StopRemote();
        CAppDeviceFixture::TearDown();
    }

    // Starts the virtual remote with extra switches and chooses its port.
    void StartRemote(const QStringList& switches = {}) {
        ASSERT_TRUE(
            m_remote.Start(dir.filePath("remote-tty"), dir.filePath("remote-state"), switches))
            << m_remote.Output().toStdString();
        ChoosePort(Path("remote-tty"));
    }
    void StopRemote() { m_remote.Stop(); }
    void ChoosePort(const std::string& path) { CAppDeviceFixture::ChoosePort(*registry, path); }
    QStringList HomeEntries(const QString& folder) const {
        return QDir(dir.filePath("home/" + folder))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<CDeviceCommands> commands;
    CVirtualRemoteProcess m_remote{TESSARO_EMULATOR_PROGRAM};
};

} // namespace

// Identify, download and upload through the progress dialog: the remote answers who it is,
// takes the configuration, and gives back a file that opens as the same configuration.
TEST_F(DeviceCommands, IdentifyDownloadAndUploadGoAllTheWay) {
    StartRemote({"--battery", "3"});
    ASSERT_TRUE(commands->Identify());
    EXPECT_EQ(prompt.LastText(),
              "Remote control on COM1:\nOEM: 45323\nModel: ZT4700\nBattery level: 3");
    EXPECT_EQ(prompt.GetShown().back().icon, CPrompt::Icon::Information);
    EXPECT_EQ(commands->Connection().Remote().GetConnectedPID(), "ZT4700");

    CDocVorn document(app);
    Fill(document, 2);
    ASSERT_TRUE(commands->Download(nullptr, document)) << testing::PrintToString(Texts());
    EXPECT_EQ(prompt.LastText(), CDownloadSequence::SucceededText);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QString("remote-state/") + CRemoteStore::FileName)));
    EXPECT_EQ(HomeEntries("DATA"), QStringList());

    const std::optional<std::string> packed = commands->Upload(nullptr);
    ASSERT_TRUE(packed.has_value()) << testing::PrintToString(Texts());
    EXPECT_EQ(*packed, CUploadSequence::GetPackedFile());
    CDocVorn uploaded(app);
    ASSERT_TRUE(io.Load(uploaded, *packed));
    EXPECT_EQ(uploaded.GetNrOfFolders(), document.GetNrOfFolders());
}

// What identification tells of a remote that cannot take this editor's configurations, and
// of none at all.
TEST_F(DeviceCommands, IdentifyTellsWhatDoesNotFit) {
    struct Case {
        const char* name;
        QStringList remote; // empty: no remote, a plain file where the port should be
        std::string text;
    };
    const std::string found = "Remote control on COM1:\nOEM: 45323\n";
    const Case cases[] = {
        {"another model",
         {"--model", "QM250", "--battery", "4"},
         found + "Model: QM250\nBattery level: 4\n\n" + CCommunicatorVorn::WrongModelText},
        {"another maker",
         {"--oem", "35243", "--battery", "4"},
         "Remote control on COM1:\nOEM: 35243\nModel: ZT4700\nBattery level: 4\n\n" +
             std::string(CCommunicatorVorn::WrongModelText)},
        {"flat battery",
         {"--battery", "0"},
         found + "Model: ZT4700\nBattery level: 0\n\n" + CCommunicatorVorn::BatteryText},
        {"old firmware",
         {"--old-firmware", "--battery", "4"},
         found + "Model: unknown\nBattery level: 4\n\n" + CCommunicator::OldFirmwareText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        StartRemote(c.remote);
        EXPECT_TRUE(commands->Identify());
        // The summary is the one message.
        EXPECT_EQ(Texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(prompt.GetShown().back().icon, CPrompt::Icon::Warning);
        StopRemote();
    }

    prompt.Clear();
    ChoosePort(Path("trace.log"));
    EXPECT_FALSE(commands->Identify());
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].rfind(CRevertSequence::NotConnectedText, 0), 0u) << Texts()[0];
}

// Without a chosen port every command stops at once with the set-up message, alone.
TEST_F(DeviceCommands, WithoutAPortEveryCommandAsksForTheSetUp) {
    CDocVorn document(app);
    Fill(document, 1);
    const std::function<bool()> runs[] = {
        [&] { return commands->Identify(); },
        [&] { return commands->Download(nullptr, document); },
        [&] { return commands->Upload(nullptr).has_value(); },
        [&] { return commands->Revert(nullptr); },
    };
    for (const auto& run : runs) {
        prompt.Clear();
        EXPECT_FALSE(run());
        EXPECT_EQ(Texts(), std::vector<std::string>{CCommunicatorVorn::SetUpText});
    }
}

// An upload from a remote it cannot take says why instead of closing without a word.
TEST_F(DeviceCommands, AnUploadThatFindsNoFittingRemoteSaysWhy) {
    struct Case {
        const char* name;
        QStringList remote;
        std::string text;
    };
    const Case cases[] = {
        {"another maker", {"--oem", "35243"}, CCommunicatorVorn::WrongOemUploadText},
        {"another model", {"--model", "QM250"}, CCommunicatorVorn::WrongModelText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt.Clear();
        StartRemote(c.remote);
        EXPECT_FALSE(commands->Upload(nullptr).has_value());
        EXPECT_EQ(Texts(), std::vector<std::string>{c.text});
        StopRemote();
    }
    prompt.Clear();
    ChoosePort(Path("trace.log"));
    EXPECT_FALSE(commands->Upload(nullptr).has_value());
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].rfind(CRevertSequence::NotConnectedText, 0), 0u) << Texts()[0];
}

// Cancel in the middle of an upload: the window closes at once, the work folder is emptied,
// nothing more is said and no file is offered to open.
TEST_F(DeviceCommands, CancellingAnUploadClosesAtOnceAndEmptiesTheWorkFolder) {
    QDir().mkpath(dir.filePath("remote-state"));
    ASSERT_TRUE(linktest::WriteFile(Path(QString("remote-state/") + CRemoteStore::FileName),
                                    linktest::MakeDeviceBinary(200000)));
    // A slow line, so that the transfer is still under way when Cancel is pressed.
    StartRemote({"--baud", "115200"});
    QElapsedTimer sinceCancel;
    bool pressed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CDlgProgress*>(QApplication::activeModalWidget());
        if (!dialog || dialog->findChild<QProgressBar*>("progressBar")->value() < 1)
            return;
        poll.stop();
        dialog->grab().save("/tmp/progress-upload.png");
        sinceCancel.start();
        pressed = true;
        QTest::mouseClick(dialog->findChild<QPushButton*>("progressCancel"), Qt::LeftButton);
    });
    poll.start(20);
    const std::optional<std::string> packed = commands->Upload(nullptr);
    ASSERT_TRUE(pressed) << testing::PrintToString(Texts());
    EXPECT_LT(sinceCancel.elapsed(), 500);
    EXPECT_FALSE(packed.has_value());
    EXPECT_EQ(HomeEntries("DATA"), QStringList());
    ASSERT_TRUE(CWorkerThread::WaitForAllWorkers(10s));
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(CUploadSequence::GetPackedFile())));
}

// Revert asks first; No leaves the remote alone, Yes brings back its factory configuration.
TEST_F(DeviceCommands, RevertAsksFirstAndThenRestoresTheFactoryConfiguration) {
    StartRemote({"--log", dir.filePath("remote.log")});
    prompt.Reply(CPrompt::Answer::No);
    EXPECT_FALSE(commands->Revert(nullptr));
    EXPECT_EQ(Texts(), std::vector<std::string>{CRevertSequence::QuestionText});
    EXPECT_EQ(prompt.GetShown()[0].buttons, CPrompt::Buttons::YesNo);
    EXPECT_EQ(prompt.GetShown()[0].icon, CPrompt::Icon::Warning);
    EXPECT_FALSE(
        QFileInfo::exists(dir.filePath(QString("remote-state/") + CRemoteStore::FileName)));

    prompt.Clear();
    prompt.Reply(CPrompt::Answer::Yes);
    EXPECT_TRUE(commands->Revert(nullptr));
    EXPECT_EQ(Texts(), (std::vector<std::string>{CRevertSequence::QuestionText,
                                                 CDownloadSequence::SucceededText}));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QString("remote-state/") + CRemoteStore::FileName)));
}

// A remote of another maker is not reverted, and nobody is asked.
TEST_F(DeviceCommands, RevertRefusesARemoteOfAnotherMaker) {
    StartRemote({"--oem", "35243"});
    EXPECT_FALSE(commands->Revert(nullptr));
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], CRevertSequence::NotConnectedText);
}

// With the editor's message boxes: what a job says while it runs appears over the progress
// window, and the question before a revert is asked once the remote has answered, without
// the wait cursor.
TEST_F(DeviceCommands, TheJobsMessagesAppearAsMessageBoxes) {
    StartRemote();
    CMessageBoxPrompt boxes;
    CAppContext editor(boxes, &log, io);
    editor.SetRegistry(registry.get());
    CDeviceCommands onScreen(editor, std::make_unique<CListedPortSource>());
    onScreen.SetTiming({50ms, {}});
    struct Box {
        QString text;
        bool overProgress;
        bool busyCursor;
    };
    std::vector<Box> seen;
    QMessageBox::StandardButton press = QMessageBox::Ok;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        const auto dialogs = QApplication::topLevelWidgets();
        const bool overProgress = std::any_of(dialogs.begin(), dialogs.end(), [](QWidget* w) {
            return qobject_cast<CDlgProgress*>(w) && w->isVisible();
        });
        seen.push_back({box->text(), overProgress, QGuiApplication::overrideCursor() != nullptr});
        QTest::mouseClick(box->button(press), Qt::LeftButton);
    });
    answer.start(20);

    CDocVorn document(editor);
    Fill(document, 1);
    EXPECT_TRUE(onScreen.Download(nullptr, document));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text.toStdString(), CDownloadSequence::SucceededText);
    EXPECT_TRUE(seen[0].overProgress);

    seen.clear();
    press = QMessageBox::No;
    EXPECT_FALSE(onScreen.Revert(nullptr));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text.toStdString(), CRevertSequence::QuestionText);
    EXPECT_FALSE(seen[0].overProgress);
    EXPECT_FALSE(seen[0].busyCursor) << "the question is asked under the wait cursor";
}
