#include "AppPaths.h"
#include "CliFixture.h"
#include "Version.h"

#include <QDir>
#include <QFile>

namespace {

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    int exitCode;
    const char* out; // a part of what the command writes; "" for nothing
    const char* err;
};

class CommandLine : public CCliFixture, public testing::WithParamInterface<UsageCase> {};

} // namespace

TEST_P(CommandLine, AnswersWithExitCodeAndText) {
    const UsageCase& c = GetParam();
    const CCliResult result = Run(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode);
    if (*c.out)
        EXPECT_NE(result.out.find(c.out), std::string::npos) << result.out;
    else
        EXPECT_EQ(result.out, "");
    if (*c.err)
        EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err;
    else
        EXPECT_EQ(result.err, "");
}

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
    qputenv("XDG_DATA_HOME", dir.filePath("xdg").toLocal8Bit());
    const QString editorData = QString::fromStdString(CAppPaths::Folder("DATA"));
    ASSERT_TRUE(editorData.startsWith(dir.path())) << editorData.toStdString();
    ASSERT_TRUE(QDir().mkpath(editorData));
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
