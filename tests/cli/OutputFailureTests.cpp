// tessaro-cli run as a program whose output cannot be written: it says so and fails, instead
// of ending silently or reporting success.
#include "CliFixture.h"

#include <QFile>
#include <QProcess>
#include <sys/resource.h>

namespace {

class OutputFailure : public CCliFixture {
protected:
    struct Ended {
        QProcess::ExitStatus status;
        int exitCode;
        QString err;
    };
    // Runs the program with its standard output into stdoutFile and, when limit is given, a
    // file-size limit of that many bytes.
    static Ended RunProgram(const QStringList& args, const QString& stdoutFile,
                            rlim_t limit = RLIM_INFINITY) {
        QProcess process;
        process.setStandardOutputFile(stdoutFile);
        process.setChildProcessModifier([limit] {
            const rlimit size{limit, limit};
            setrlimit(RLIMIT_FSIZE, &size);
        });
        process.start(TESSARO_CLI_PROGRAM, args);
        process.waitForFinished(60000);
        return {process.exitStatus(), process.exitCode(),
                QString::fromUtf8(process.readAllStandardError())};
    }
};

TEST_F(OutputFailure, DumpIntoAFullOutputSaysSo) {
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    const std::string zcf = SaveGenerated("x.zcf", {});
    const Ended ended = RunProgram({"dump", QString::fromStdString(zcf)}, "/dev/full");
    EXPECT_EQ(ended.status, QProcess::NormalExit);
    EXPECT_EQ(ended.exitCode, 1);
    EXPECT_TRUE(ended.err.contains("the dump could not be written to the output (No space left"))
        << ended.err.toStdString();
}

// Past the file-size limit the commands that write a file fail with the system's reason and
// leave the target as it was.
TEST_F(OutputFailure, AFileSizeLimitGivesAMessage) {
    CConfigurationGenerator::Options options;
    options.devices = 4;
    options.distinctBitmaps = 10;
    const std::string zcf = SaveGenerated("x.zcf", options);
    const std::string json = Path("x.json");
    ASSERT_EQ(
        RunProgram({"dump", QString::fromStdString(zcf)}, QString::fromStdString(json)).exitCode,
        0);
    ASSERT_EQ(Run({"translate", zcf, Path("fits.cf")}).exitCode, 0);
    const std::pair<const char*, std::string> cases[] = {
        {"translate", zcf}, {"build", json}, {"untranslate", Path("fits.cf")}};
    for (const auto& [command, input] : cases) {
        const std::string target = Path(QString(command) + ".out");
        WriteFile(QString(command) + ".out", "old contents");
        const Ended ended =
            RunProgram({command, QString::fromStdString(input), QString::fromStdString(target)},
                       QString::fromStdString(Path("stdout.txt")), 4096);
        EXPECT_EQ(ended.status, QProcess::NormalExit) << command;
        EXPECT_EQ(ended.exitCode, 1) << command;
        EXPECT_TRUE(ended.err.contains("File too large"))
            << command << ": " << ended.err.toStdString();
        EXPECT_EQ(ReadFile(target), "old contents") << command;
    }
}

} // namespace
