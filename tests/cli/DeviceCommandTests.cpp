#include "CliFixture.h"
#include "CommunicatorVorn.h"
#include "DownloadSequence.h"
#include "RecoveryCopies.h"
#include "RevertSequence.h"
#include "VirtualRemoteProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSerialPort>
#include <QThread>
#include <csignal>

namespace {

// The device commands against the virtual remote, a program of its own on a pseudo-terminal,
// as a user would run them.
class DeviceCommands : public CCliFixture {
protected:
    void TearDown() override {
        StopRemote();
        CCliFixture::TearDown();
    }

    // Starts the virtual remote with extra switches; its port is Port().
    void StartRemote(const QStringList& switches = {}) {
        ASSERT_TRUE(
            m_remote.Start(dir.filePath("remote-tty"), dir.filePath("remote-state"), switches))
            << m_remote.Output().toStdString();
    }
    void StopRemote() { m_remote.Stop(); }
    std::string Port() const { return dir.filePath("remote-tty").toStdString(); }

    CCliResult RunOnRemote(std::vector<std::string> args) {
        args.insert(args.end(), {"--port", Port()});
        return Run(args);
    }
    CCliResult Download(const std::string& file) {
        return RunOnRemote({"download", file, "--settle", "50"});
    }

    CVirtualRemoteProcess m_remote{TESSARO_EMULATOR_PROGRAM};
};

} // namespace

// Download, upload and revert end to end: what comes back from the remote dumps as what went
// in, and a revert brings back the factory configuration.
TEST_F(DeviceCommands, DownloadUploadAndRevertGoAllTheWay) {
    StartRemote();
    CConfigurationGenerator::Options options;
    options.devices = 4;
    const std::string file = SaveGenerated("living-room.zcf", options);
    const CCliResult identify = RunOnRemote({"identify"});
    ASSERT_EQ(identify.exitCode, 0) << identify.err;
    EXPECT_EQ(identify.out, "oem: 45323\nmodel: ZT4700\n");

    const CCliResult download = Download(file);
    ASSERT_EQ(download.exitCode, 0) << download.err;
    EXPECT_NE(download.err.find("The Download process succeeded."), std::string::npos);
    const CCliResult upload = RunOnRemote({"upload", Path("uploaded.zcf")});
    ASSERT_EQ(upload.exitCode, 0) << upload.err;
    EXPECT_TRUE(InRemoteGreys(DumpObject(file)) ==
                QJsonDocument(DumpObject(Path("uploaded.zcf"))).toJson())
        << "the uploaded configuration dumps otherwise";

    const CCliResult revert = RunOnRemote({"revert", "--settle", "50"});
    ASSERT_EQ(revert.exitCode, 0) << revert.err;
    EXPECT_NE(revert.err.find(CRevertSequence::QuestionText), std::string::npos);
    ASSERT_EQ(RunOnRemote({"upload", Path("factory.zcf")}).exitCode, 0);
    EXPECT_EQ(DumpObject(Path("factory.zcf"))["devices"].toArray().size(), 3);
}

// A download leaves the recovery copy in the application folder: the configuration as it went
// into the remote, which the editor offers at its next start.
TEST_F(DeviceCommands, DownloadWritesTheRecoveryCopy) {
    StartRemote();
    const std::string file = SaveGenerated("small.zcf", {});
    QDir(dir.path()).mkpath("home");
    qputenv("TESSARO_HOME", dir.filePath("home").toLocal8Bit());
    const CCliResult download = Download(file);
    ASSERT_EQ(download.exitCode, 0) << download.err;
    const std::string recovery = CRecoveryCopies::PathFor(file);
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(recovery)));
    EXPECT_TRUE(DumpObject(recovery) == DumpObject(file));
}

// Every refusal of a transfer shows the editor's message and fails; the remote keeps what it
// had.
TEST_F(DeviceCommands, RefusalsShowTheEditorsMessages) {
    struct Case {
        const char* name;
        QStringList remote;
        std::vector<std::string> command; // "FILE" stands for a configuration file
        bool withPort;
        std::string message;
    };
    const Case cases[] = {
        {"no port chosen", {}, {"download", "FILE"}, false, CCommunicatorVorn::SetUpText},
        {"another maker's remote",
         {"--oem", "35243"},
         {"download", "FILE"},
         true,
         CCommunicatorVorn::WrongOemDownloadText},
        {"another model",
         {"--model", "QM250"},
         {"download", "FILE"},
         true,
         CCommunicatorVorn::WrongModelText},
        {"old firmware",
         {"--old-firmware"},
         {"download", "FILE"},
         true,
         CCommunicator::OldFirmwareText},
        {"flat battery",
         {"--battery", "0"},
         {"download", "FILE"},
         true,
         CCommunicatorVorn::BatteryText},
        {"flat battery on upload",
         {"--battery", "0"},
         {"upload", "OUT"},
         true,
         CCommunicatorVorn::BatteryText},
        {"revert of another maker's remote",
         {"--oem", "35243"},
         {"revert"},
         true,
         CRevertSequence::NotConnectedText},
    };
    const std::string file = SaveGenerated("small.zcf", {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRemote(c.remote);
        std::vector<std::string> args;
        for (const std::string& arg : c.command)
            args.push_back(arg == "FILE" ? file : arg == "OUT" ? Path("out.zcf") : arg);
        if (c.withPort)
            args.insert(args.end(), {"--port", Port()});
        args.insert(args.end(), {"--settle", "50"});
        const CCliResult result = Run(args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("remote-state/zazadazudi.bin")) &&
                     c.command[0] == "download")
            << "the remote kept a refused configuration";
    }
    // No remote on the line at all.
    StopRemote();
    const CCliResult silent = Run({"download", file, "--port", Path("no-such-tty")});
    EXPECT_EQ(silent.exitCode, 1);
    EXPECT_NE(silent.err.find("The remote control is not connected to your computer."),
              std::string::npos)
        << silent.err;
}

// A remote whose firmware cannot name its model is still identified by its maker, and the
// user learns why the model is unknown.
TEST_F(DeviceCommands, IdentifyTellsOfAnOldFirmware) {
    StartRemote({"--old-firmware"});
    const CCliResult identify = RunOnRemote({"identify"});
    EXPECT_EQ(identify.exitCode, 0) << identify.err;
    EXPECT_EQ(identify.out, "oem: 45323\nmodel: unknown\n");
    EXPECT_NE(identify.err.find(CCommunicator::OldFirmwareText), std::string::npos)
        << identify.err;
}

// A line that damages bytes costs retransmissions, not the transfer.
TEST_F(DeviceCommands, DamagedBytesOnTheLineAreSentAgain) {
    // Every frame of a few kilobytes can get through between two faults.
    StartRemote({"--corrupt-every", "9000", "--drop-every", "13000"});
    CConfigurationGenerator::Options options;
    options.devices = 12;
    options.buttonsPerPage = 8;
    const std::string file = SaveGenerated("larger.zcf", options);
    const CCliResult download = Download(file);
    ASSERT_EQ(download.exitCode, 0) << download.err;
    const CCliResult upload = RunOnRemote({"upload", Path("back.zcf")});
    ASSERT_EQ(upload.exitCode, 0) << upload.err;
    EXPECT_TRUE(InRemoteGreys(DumpObject(file)) ==
                QJsonDocument(DumpObject(Path("back.zcf"))).toJson());
}

// A failure the link can explain says why after the editor's message: a port that names
// nothing, a port another program holds, a remote too small for the configuration.
TEST_F(DeviceCommands, FailuresGiveTheLinksReason) {
    struct Case {
        const char* name;
        QStringList remote;
        std::vector<std::string> command; // "FILE" stands for a configuration file
        bool mistypedPort;
        bool heldPort;
        std::string message;
        std::string reason;
    };
    const std::string notConnected = CDownloadSequence::NotConnectedText;
    const Case cases[] = {
        {"mistyped port, identify",
         {},
         {"identify"},
         true,
         false,
         "no remote of the family answers on the port",
         "Error 0010 Cannot open"},
        {"mistyped port, download",
         {},
         {"download", "FILE"},
         true,
         false,
         notConnected,
         "Error 0010 Cannot open"},
        // Held by its device name while the command names a link to it.
        {"held port, download", {}, {"download", "FILE"}, false, true, notConnected, "Error 0010"},
        {"remote too small",
         {"--memory", "1000"},
         {"download", "FILE"},
         false,
         false,
         CCommunicatorVorn::DownloadFailedText,
         "Error 0050 Configuration too big"},
    };
    const std::string file = SaveGenerated("small.zcf", {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRemote(c.remote);
        QSerialPort holder(QFileInfo(QString::fromStdString(Port())).canonicalFilePath());
        if (c.heldPort) {
            ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();
        }
        std::vector<std::string> args;
        for (const std::string& arg : c.command)
            args.push_back(arg == "FILE" ? file : arg);
        args.insert(args.end(),
                    {"--port", c.mistypedPort ? Path("no-such-tty") : Port(), "--settle", "50"});
        const CCliResult result = Run(args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.message + " (" + c.reason), std::string::npos) << result.err;
    }
}

// Ctrl-C or SIGTERM in the middle of a download: the remote is told to drop what it
// received, the private work folder goes, and the exit code is the shell's for the signal.
TEST_F(DeviceCommands, SignalsCancelTheTransferAndCleanUp) {
    CConfigurationGenerator::Options options;
    options.devices = 6;
    const std::string file = SaveGenerated("interrupted.zcf", options);
    const int caught[] = {SIGINT, SIGTERM};
    for (const int signal : caught) {
        SCOPED_TRACE(signal);
        const QString log = dir.filePath(QString("remote-%1.log").arg(signal));
        const QString tmp = dir.filePath(QString("tmp-%1").arg(signal));
        QDir().mkpath(tmp);
        // A slow line, so that the transfer is still under way when the signal comes.
        StartRemote({"--baud", "9600", "--log", log});
        QProcess cli;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("TESSARO_HOME");
        environment.insert("TMPDIR", tmp);
        cli.setProcessEnvironment(environment);
        cli.start(TESSARO_CLI_PROGRAM, {"download", QString::fromStdString(file), "--port",
                                        QString::fromStdString(Port()), "--settle", "50"});
        ASSERT_TRUE(cli.waitForStarted(5000));
        QElapsedTimer clock;
        clock.start();
        while (!ReadFile(log.toStdString()).contains("DOWNLOAD START") &&
               cli.state() == QProcess::Running && clock.elapsed() < 60000)
            cli.waitForFinished(20);
        ASSERT_EQ(cli.state(), QProcess::Running) << cli.readAllStandardError().toStdString();
        ::kill(pid_t(cli.processId()), signal);
        ASSERT_TRUE(cli.waitForFinished(20000));
        EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(cli.exitCode(), 128 + signal) << cli.readAllStandardError().toStdString();
        EXPECT_EQ(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList())
            << "a work folder was left behind";
        // The remote reads the abort at the line's pace.
        clock.restart();
        while (!ReadFile(log.toStdString()).contains("ABORT") && clock.elapsed() < 5000)
            m_remote.Process().waitForFinished(20);
        StopRemote();
        EXPECT_TRUE(ReadFile(log.toStdString()).contains("ABORT"))
            << ReadFile(log.toStdString()).toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("remote-state/zazadazudi.bin")));
    }
}

// A port name without a folder is a file in the current folder, not a number of the port
// list; a number still is one.
TEST_F(DeviceCommands, APortNameInTheCurrentFolderIsAPath) {
    StartRemote();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const CCliResult byName = Run({"identify", "--port", "remote-tty"});
    const CCliResult byNumber = Run({"identify", "--port", "7"});
    QDir::setCurrent(before);
    EXPECT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_EQ(byName.out, "oem: 45323\nmodel: ZT4700\n");
    EXPECT_EQ(byNumber.exitCode, 1);
    EXPECT_EQ(byNumber.out, "");
}

TEST_F(DeviceCommands, IrCodesAreSentAndLearned) {
    const std::string learned = "5000 0073 0000 0001 0005 000c";
    StartRemote({"--learn-code", QString::fromStdString(learned)});
    const CCliResult send =
        RunOnRemote({"ir", "send", "5000", "0000", "0000", "0001", "0005", "000c"});
    ASSERT_EQ(send.exitCode, 0) << send.err;
    EXPECT_EQ(send.out, "IR Code sent.\n");
    const CCliResult learn = RunOnRemote({"ir", "learn"});
    ASSERT_EQ(learn.exitCode, 0) << learn.err;
    EXPECT_EQ(learn.out, "Learning successful\n" + learned + "\n");
    const CCliResult invalid = RunOnRemote({"ir", "send", "12g4"});
    EXPECT_EQ(invalid.exitCode, 1);
    EXPECT_NE(invalid.err.find("Invalid IR Code."), std::string::npos);
}

// A failure of the link shows the IR code dialog's text for its error code; the link's own
// words go to the trace log.
TEST_F(DeviceCommands, IrFailuresShowTheDialogsText) {
    const std::vector<std::string> commands[] = {
        {"ir", "send", "5000 0000 0000 0001 0005 000c"},
        {"ir", "learn"},
    };
    for (std::vector<std::string> args : commands) {
        SCOPED_TRACE(args[1]);
        args.insert(args.end(), {"--port", Path("no-such-tty")});
        const CCliResult result = Run(args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "tessaro-cli ir: Operation Failed. (Device not properly connected. "
                              "Please check your connection.)\n");
        const QByteArray log = ReadFile(Path("user-data/Halvex/Halvex Tessaro/tessaro-cli.log"));
        EXPECT_TRUE(log.contains("ERROR: ") && log.contains("Error 0010 Cannot open"))
            << log.toStdString();
    }
}
