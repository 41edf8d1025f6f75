/*
 * Checks tessaro-cli from the outside through CCliFixture::Run. A table of usage cases pins exit
 * codes and the text on each stream. One test shows that info, check, dump and build leave a file
 * in the editor's data folder in place. Another sets "Log Level" case by case and reads the log
 * each command writes. Environment variables set here change the whole test process, so
 * XDG_DATA_HOME is unset again at the end of its test.
 */
#include "AppPaths.h"
#include "CliFixture.h"
#include "Compression.h"
#include "Registry.h"
#include "TraceLog.h"
#include "Version.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

// One row of the usage table: out and err are parts each stream must contain, or, when empty, that
// stream must be empty.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* out; // a part of what the command writes; "" for nothing
    const char* err;
};

// Each UsageCase gets a fresh fixture, with its own temporary folder, from gtest's parameter
// mechanism.
class CommandLine : public CCliFixture, public testing::WithParamInterface<UsageCase> {};

} // namespace

TEST_P(CommandLine, AnswersWithExitCodeAndText) {
    const UsageCase& c = GetParam();
    const CCliResult result = Run(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode);
    // An empty expectation means silence: the "nothing" case writes no stdout, only the usage line
    // to stderr, and exits with 2.
    if (*c.out)
        EXPECT_NE(result.out.find(c.out), std::string::npos) << result.out;
    else
        EXPECT_EQ(result.out, "");
    if (*c.err)
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    else
        EXPECT_EQ(result.err, "");
}

// Exit code 2 marks a usage error (no command, an unknown command, a wrong argument count), while
// 1 marks a command that ran and failed, such as dump on a missing file. The lambda names each
// instance after its case, as in Usage/CommandLine.version.
INSTANTIATE_TEST_SUITE_P(
    Usage, CommandLine,
    testing::Values(
        UsageCase{"version", {"--version"}, 0, "tessaro-cli " TESSARO_PRODUCT_VERSION "\n", ""},
        UsageCase{"help", {"--help"}, 0, "tessaro-cli build JSON OUT.zcf", ""},
        UsageCase{"nothing", {}, 2, "", "usage: tessaro-cli"},
        UsageCase{"unknown", {"convert", "a"}, 2, "", "unknown command 'convert'"},
        UsageCase{"infoWithoutFile", {"info"}, 2, "", "usage: tessaro-cli info FILE"},
        UsageCase{"buildWithOneArgument",
                  {"build", "a.json"},
                  2,
                  "",
                  "usage: tessaro-cli build JSON OUT.zcf"},
        UsageCase{"checkWithTwoFiles", {"check", "a", "b"}, 2, "", "usage: tessaro-cli check FILE"},
        UsageCase{"missingFile",
                  {"dump", "/nonexistent/x.zcf"},
                  1,
                  "",
                  "Could not load the configuration file."}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

// Without TESSARO_HOME a command works in a private folder: the work folder of the
// application folder an editor would use keeps its files.
TEST_F(CCliFixture, CommandsLeaveTheEditorsWorkFolderAlone) {
    CConfigurationGenerator::Options options;
    options.devices = 1;
    const std::string file = SaveGenerated("generated.zcf", options);
    // With XDG_DATA_HOME inside the test folder, CAppPaths resolves the editor's data folder
    // there. The assert below makes sure the sentinel is never written into a real user folder.
    qputenv("XDG_DATA_HOME", dir.filePath("xdg").toLocal8Bit());
    const QString editorData = QString::fromStdString(CAppPaths::Folder("DATA"));
    ASSERT_TRUE(editorData.startsWith(dir.path())) << editorData.toStdString();
    ASSERT_TRUE(QDir().mkpath(editorData));
    // An empty file under the entry name the configurations use. A command that worked in this
    // folder and cleaned it up would remove it.
    QFile sentinel(editorData + "/ZazadaZudi.xml");
    ASSERT_TRUE(sentinel.open(QIODevice::WriteOnly));
    sentinel.close();

    for (const char* command : {"info", "check"})
        EXPECT_EQ(Run({command, file}).exitCode, 0) << command;
    const CCliResult dump = Run({"dump", file});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const std::string json = WriteFile("in.json", QByteArray::fromStdString(dump.out));
    EXPECT_EQ(Run({"build", json, Path("out.zcf")}).exitCode, 0);
    EXPECT_TRUE(sentinel.exists());
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("TESSARO_HOME"));
    qunsetenv("XDG_DATA_HOME");
}

// The program's trace log is "tessaro-cli.log" in the user's application folder (not the
// private folder a command works in), at the threshold of the setting "Log Level"; the reasons
// of a failure reach the user whatever the threshold.
TEST_F(CCliFixture, TraceLogFollowsTheLogLevelSetting) {
    CConfigurationGenerator::Options options;
    options.devices = 1;
    const std::string good = SaveGenerated("generated.zcf", options);
    const std::string damaged = Path("damaged.zcf");
    const std::string broken = "<ConfigurationFile>\n<Items>\n</ConfigurationFile>\n";
    // The damaged file is an archive whose XML leaves Items unclosed. It carries the good file's
    // global comment, so it differs from the good file in its XML only.
    ASSERT_TRUE(CCompression::Compress({{"ZazadaZudi.xml", {broken}}}, damaged,
                                       CCompression::GetGlobalComment(good)));
    // The other tests run without settings.
    struct RemoveSettings {
        // Runs at scope exit even when an ASSERT returns early, so the installed settings never
        // reach the other tests.
        ~RemoveSettings() {
            QSettings(QSettings::NativeFormat, QSettings::UserScope, "Halvex", "Halvex Tessaro")
                .remove(TESSARO_PRODUCT_VERSION);
        }
    } removeSettings;
    const CRegistry settings(TESSARO_PRODUCT_VERSION);
    settings.Install();
    const QString log = dir.filePath("user-data/Halvex/Halvex Tessaro/tessaro-cli.log");
    // At Routine a good file logs its routine line. At Error a good file logs no line with " - ",
    // and a damaged one logs its ERROR line. At -1 the damaged file logs no line with " - ", yet
    // stderr still carries the reason.
    const struct {
        int level;
        std::string file;
        const char* logged;    // a line the log holds
        const char* notLogged; // a line it does not
    } cases[] = {
        {CTraceLog::Routine, good, "XML document loaded successfully", "ERROR: "},
        {CTraceLog::Error, good, nullptr, " - "},
        {CTraceLog::Error, damaged, "ERROR: ", "XML document loaded successfully"},
        {-1, damaged, nullptr, " - "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Log Level " << c.level << ", " << c.file);
        ASSERT_TRUE(settings.SaveRegistryValue("Log Level", c.level));
        const CCliResult check = Run({"check", c.file});
        EXPECT_EQ(check.exitCode, c.file == good ? 0 : 1) << check.err;
        const std::string text = ReadFile(log.toStdString()).toStdString();
        if (c.logged) {
            EXPECT_NE(text.find(c.logged), std::string::npos) << text;
        }
        EXPECT_EQ(text.find(c.notLogged), std::string::npos) << text;
        if (c.file == damaged) {
            // The parser's reason follows the message on a line of its own, with no blank line
            // between them.
            EXPECT_NE(check.err.find("\ntessaro-cli: on line 3, position"), std::string::npos)
                << check.err;
            EXPECT_EQ(check.err.find("\n\n"), std::string::npos) << check.err;
        }
    }
    // An application folder named by TESSARO_HOME holds the log as well.
    qputenv("TESSARO_HOME", dir.filePath("home").toLocal8Bit());
    EXPECT_EQ(Run({"check", good}).exitCode, 0);
    EXPECT_TRUE(QFile::exists(dir.filePath("home/tessaro-cli.log")));
}
