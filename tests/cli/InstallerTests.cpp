/*
 * Tests installers that make-exe builds from a generated configuration, run as a user would run
 * them. Each installer is copied alone into a fresh folder and started as its own process, with
 * stdin input and a chosen environment; its exit code and both output streams are collected. A
 * virtual remote, reached through a tty path inside the test folder, takes the downloads and is
 * stopped in TearDown. Damaged installers are made by patching bytes near the end of a good one,
 * and the make-exe cases check that no output is left behind.
 */
#include "CliFixture.h"
#include "Compression.h"
#include "DownloadSequence.h"
#include "MakeExeCommand.h"
#include "VirtualRemoteProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <sys/resource.h>

namespace {

// What an installer program answered.
struct CInstallerResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Installers made with make-exe and run as a user runs them: a copy alone in a fresh folder.
class Installer : public CCliFixture {
protected:
    void TearDown() override {
        // The remote is stopped before the fixture's own teardown; this runs for every test,
        // including those that never called StartRemote.
        m_remote.Stop();
        CCliFixture::TearDown();
    }

    // make-exe of a generated configuration, with the two texts.
    std::string MakeInstaller(const QString& name) {
        CConfigurationGenerator::Options options;
        options.devices = 3;
        // Kept so that the acceptance test can compare what the remote ends up holding with this
        // source.
        m_source = SaveGenerated("living-room.zcf", options);
        const std::string target = Path(name);
        const CCliResult made = Run({"make-exe", m_source, target, "--distributor", "Corner Shop",
                                     "--comments", "For the living room"});
        EXPECT_EQ(made.exitCode, 0) << made.err;
        return target;
    }

    // A copy of the file alone in a new folder, as a user would receive it.
    std::string Alone(const std::string& installer, const QByteArray& bytes = {}) {
        const QString folder = dir.filePath("elsewhere");
        QDir().mkpath(folder);
        const QString copy = folder + "/install-me";
        // Every call reuses the same path, elsewhere/install-me, and QFile::copy does not
        // overwrite an existing file, so the previous copy must go first.
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(QString::fromStdString(installer), copy));
        // A default argument is a null QByteArray; when bytes are given, the copy only supplies
        // the name, and its contents are truncated and replaced, so each damaged case runs under
        // the same name.
        if (!bytes.isNull()) {
            QFile file(copy);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        // Owner read and execute only: the copy runs like a received program and cannot be written
        // by it.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return copy.toStdString();
    }

    static CInstallerResult RunInstaller(
        const std::string& program, const QStringList& args, const QByteArray& input = {},
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        QProcess process;
        process.setProcessEnvironment(environment);
        // Working in the program's own folder means the installer sees nothing there but itself.
        process.setWorkingDirectory(QFileInfo(QString::fromStdString(program)).path());
        process.start(QString::fromStdString(program), args);
        process.write(input);
        // Closing stdin after the input means a prompt gets end of input instead of waiting for
        // more.
        process.closeWriteChannel();
        // On a timeout this expectation fails, and whatever output exists is still returned.
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    // The same path is used by StartRemote and by every --port argument, so the installer and a
    // later upload reach one remote.
    std::string Port() const { return dir.filePath("remote-tty").toStdString(); }
    void StartRemote() {
        ASSERT_TRUE(m_remote.Start(dir.filePath("remote-tty"), dir.filePath("remote-state")))
            << m_remote.Output().toStdString();
    }

    std::string m_source;
    CVirtualRemoteProcess m_remote{TESSARO_EMULATOR_PROGRAM};
};

} // namespace

// The acceptance path: an installer copied alone into a fresh folder shows its texts and
// downloads its configuration into the virtual remote, which then holds the configuration.
TEST_F(Installer, DownloadsItsConfigurationWithNothingBesideIt) {
    const std::string installer = MakeInstaller("living-room-installer");
    ASSERT_TRUE(QFileInfo(QString::fromStdString(installer)).isExecutable());
    ASSERT_FALSE(QFileInfo::exists(QString::fromStdString(installer + ".exe")));
    const std::string copy = Alone(installer);
    // The folder holds exactly one file, so everything the installer downloads has to come from
    // inside it.
    ASSERT_EQ(QDir(QFileInfo(QString::fromStdString(copy)).path()).entryList(QDir::Files).size(),
              1);

    const CInstallerResult list = RunInstaller(copy, {"--list"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_NE(list.out.find("Configuration: living-room.zcf\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("Distributor: Corner Shop\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("Comments: For the living room\n"), std::string::npos) << list.out;

    StartRemote();
    // Answering "n" to the prompt must exit 1 without downloading anything, before the real
    // install runs.
    const CInstallerResult declined =
        RunInstaller(copy, {"--port", QString::fromStdString(Port())}, "n\n");
    EXPECT_EQ(declined.exitCode, 1);
    EXPECT_NE(declined.err.find("Nothing was downloaded."), std::string::npos) << declined.err;

    const CInstallerResult install =
        RunInstaller(copy, {"--port", QString::fromStdString(Port()), "--yes", "--settle", "50"});
    ASSERT_EQ(install.exitCode, 0) << install.err;
    EXPECT_NE(install.err.find("The Download process succeeded."), std::string::npos)
        << install.err;
    // Reading the configuration back through the same port is the only check that the download
    // actually landed.
    const CCliResult upload = Run({"upload", Path("uploaded.zcf"), "--port", Port()});
    ASSERT_EQ(upload.exitCode, 0) << upload.err;
    // The source's dump, passed through InRemoteGreys, must equal the uploaded file's dump byte
    // for byte as JSON text.
    EXPECT_TRUE(InRemoteGreys(DumpObject(m_source)) ==
                QJsonDocument(DumpObject(Path("uploaded.zcf"))).toJson())
        << "the remote holds another configuration";
}

// Without arguments and without a display the installer answers on the command line; its
// messages carry its own name.
TEST_F(Installer, WithoutADisplayItAnswersOnTheCommandLineAsItself) {
    const std::string copy = Alone(MakeInstaller("installer"));
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    // With every display variable removed, Qt cannot choose a graphical platform, so a run without
    // arguments answers on the command line.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        noDisplay.remove(name);
    const CInstallerResult list = RunInstaller(copy, {}, {}, noDisplay);
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_NE(list.out.find("Distributor: Corner Shop\n"), std::string::npos) << list.out;

    const CInstallerResult badSettle =
        RunInstaller(copy, {"--port", "/dev/null", "--yes", "--settle", "soon"});
    // A malformed argument exits 2, not 1, and the message is prefixed "tessaro-installer:" rather
    // than with the copy's file name "install-me".
    EXPECT_EQ(badSettle.exitCode, 2);
    EXPECT_EQ(badSettle.err,
              "tessaro-installer: --settle takes milliseconds from 0 to 600000, not \"soon\"\n");
}

// A damaged or foreign installer says what is wrong and touches no remote.
TEST_F(Installer, DamagedInstallersSayWhy) {
    const std::string installer = MakeInstaller("installer");
    const QByteArray good = ReadFile(installer);
    // Writes value little-endian into the four bytes starting fromEnd bytes before the end; for
    // example, fromEnd 8 overwrites bytes size-8 through size-5.
    const auto withU32 = [&good](qsizetype fromEnd, quint32 value) {
        QByteArray bytes = good;
        for (int i = 0; i < 4; ++i)
            bytes[good.size() - fromEnd + i] = static_cast<char>((value >> (8 * i)) & 0xff);
        return bytes;
    };
    // XOR with 0x5a always changes the byte, since 0x5a is not zero.
    const auto flipped = [](QByteArray bytes, qsizetype at) {
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
        return bytes;
    };
    // The two texts given to make-exe take 19 + 11 = 30 bytes, and the offsets below step over
    // them to reach earlier fields of the trailer.
    const qsizetype texts =
        qsizetype(std::string("For the living room").size() + std::string("Corner Shop").size());
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"cut tail", good.left(good.size() - 10), "no installer data at the end of the file"},
        {"comments past the start", withU32(8, 0x7ffffff0u), "the comments needs 2147483632"},
        {"binary offset outside", withU32(16 + texts + 4, 0xfffffff0u),
         "the device binary's offset 4294967280"},
        {"device binary damaged", flipped(good, good.size() - 16 - texts - 20),
         "the device binary it carries is refused"},
        {"program alone", ReadFile(TESSARO_INSTALLER_PROGRAM),
         "no installer data at the end of the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CInstallerResult result = RunInstaller(Alone(installer, c.bytes), {"--list"});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // Nothing may be listed on stdout once the data is refused.
        EXPECT_EQ(result.out, "");
    }
}

// make-exe refuses another model's file and an unreadable one with the editor's messages, and
// leaves nothing behind when the output folder cannot be written.
TEST_F(Installer, MakeExeRefusesBadInputs) {
    CConfigurationGenerator::Options options;
    const std::string good = SaveGenerated("good.zcf", options);
    const std::string otherModel = Path("other.zcf");
    {
        const QString unpacked = dir.filePath("unpacked");
        QDir().mkpath(unpacked);
        ASSERT_TRUE(CCompression::Extract(good, unpacked.toStdString(), nullptr));
        // Repacked with a different type header and otherwise unchanged contents, so the model is
        // the only thing that differs.
        ASSERT_TRUE(CCompression::Compress(unpacked.toStdString(), otherModel,
                                           "Type:005\nVersion:001.000\n"));
    }
    struct Case {
        const char* name;
        std::string source;
        std::string target;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"other model", otherModel, Path("out1"), CMakeExeCommand::WrongModelText},
        {"missing file", Path("missing.zcf"), Path("out2"), CMakeExeCommand::UnreadableText},
        {"a folder", dir.path().toStdString(), Path("out3"), CMakeExeCommand::UnreadableText},
        {"missing folder", good, Path("no-such-folder/out4"), "cannot write"},
        {"file as folder", good, good + "/out5", "cannot write"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CCliResult result = Run({"make-exe", c.source, c.target});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // No case may leave its target behind, including the two whose folder is missing or is a
        // file.
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(c.target)));
    }
}

// A disk that fills up while the installer is written leaves no output and no temporary file.
TEST_F(Installer, MakeExeOnAFullDiskLeavesNothing) {
    const std::string good = SaveGenerated("good.zcf", {});
    const QString folder = dir.filePath("out");
    QDir().mkpath(folder);
    QProcess process;
    // Runs in the child before the program starts: it caps any file the child writes at 200000
    // bytes, so writing the installer fails part way through.
    process.setChildProcessModifier([] {
        const rlimit size{200000, 200000};
        setrlimit(RLIMIT_FSIZE, &size);
    });
    process.start(TESSARO_CLI_PROGRAM,
                  {"make-exe", QString::fromStdString(good), folder + "/installer"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("cannot write"));
    // Hidden entries are listed too, so a leftover temporary file would make the folder non-empty.
    EXPECT_TRUE(
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}
