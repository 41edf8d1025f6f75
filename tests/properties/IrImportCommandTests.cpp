#include "CliCommand.h"
#include "IrCodeDatabase.h"
#include "IrCommand.h"
#include "IrDatabaseFixture.h"

#include <QFile>
#include <gmock/gmock.h>
#include <sstream>

namespace {

struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// The command on the test's data source; the embedded database only, as the command takes the
// server's login from the user's settings, not from the test's.
class IrImportCommand : public CIrSqliteSampleTest {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        QFile file(QString::fromStdString(Path(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), qint64(text.size()));
        return Path(name);
    }
    std::string DataSource() const { return m_connect.substr(m_connect.find("DSN=") + 4); }
    Outcome Run(std::vector<std::string> args) {
        args.insert(args.begin(), "import");
        std::ostringstream out, err;
        const int code = CIrCommand().Run(args, out, err);
        return {code, out.str(), err.str()};
    }
};

constexpr const char* Hex = "0000 006d 0000 0001 0010 0020";

} // namespace

// Each file gets a line with its place among the files; the codes land under the named device
// type and brand; a file that cannot be imported is named with its reason and ends with 1.
TEST_F(IrImportCommand, ImportsEachFileAndSaysHowFarItIs) {
    const std::string amp = Write("amp.txt", std::string("Power,") + Hex + "\nMute," + Hex + "\n");
    const std::string notes = Write("notes.txt", "hello\n");
    const Outcome outcome = Run({amp, "--device-type", "Amplifier", notes, "--brand", "Redfern",
                                 "--data-source", DataSource()});
    EXPECT_EQ(outcome.code, CCliCommand::Failure);
    EXPECT_EQ(outcome.out,
              "[1/2] " + amp + ": 2 added, 0 changed, 0 unchanged, 0 cannot be sent\n");
    EXPECT_THAT(outcome.err,
                testing::StartsWith("tessaro-cli ir import: [2/2] " + notes + ": not imported: "));
    ASSERT_TRUE(OpenDatabase());
    CIrCodeDatabase queries(*m_database, &m_log);
    EXPECT_EQ(queries.GetBrands(2), (CIrCodeDatabase::List{{"O'Brien", 11}, {"Redfern", 13}}));

    const Outcome again = Run(
        {amp, "--device-type", "Amplifier", "--brand", "Redfern", "--data-source", DataSource()});
    EXPECT_EQ(again.code, CCliCommand::Success);
    EXPECT_EQ(again.out, "[1/1] " + amp + ": 0 added, 0 changed, 2 unchanged, 0 cannot be sent\n");
}

TEST_F(IrImportCommand, RefusesWrongUsageAndAMissingDataSource) {
    const struct {
        std::vector<std::string> args;
        int code;
        const char* err;
    } cases[] = {
        {{}, CCliCommand::UsageError, "usage: tessaro-cli ir import FILE..."},
        {{"x.txt", "--brand"}, CCliCommand::UsageError, "usage: "},
        {{"x.txt", "--bland", "y"}, CCliCommand::UsageError, "usage: "},
        {{"x.txt", "--data-source", "NO_SUCH_SOURCE"},
         CCliCommand::Failure,
         "the IR code database \"NO_SUCH_SOURCE\" cannot be opened"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Run(c.args);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_THAT(outcome.err, testing::HasSubstr(c.err));
        EXPECT_EQ(outcome.out, "");
    }
}
