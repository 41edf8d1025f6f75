#include "CliCommand.h"
#include "IrCodeDatabase.h"
#include "IrCommand.h"
#include "IrDatabaseFixture.h"

#include <QFile>
#include <QSqlQuery>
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
    // The rows of the tables an import adds to, to see that a refused one added none.
    std::vector<int> RowCounts() {
        std::vector<int> counts;
        for (const char* table : {"DEVICES", "BRANDS", "CODESETS", "FUNCTION_CODES"}) {
            QSqlQuery query(*m_database->GetDatabase());
            EXPECT_TRUE(query.exec(QString("SELECT COUNT(*) FROM ") + table));
            counts.push_back(query.next() ? query.value(0).toInt() : -1);
        }
        return counts;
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

// A device type or brand the database cannot store as it is ends the command before the
// database is touched, naming the option, the value and the reason; blanks around a name are
// dropped, as the editor drops them.
TEST_F(IrImportCommand, RefusesANameTheDatabaseCannotStore) {
    const std::string amp = Write("amp.txt", std::string("Power,") + Hex + "\n");
    ASSERT_TRUE(OpenDatabase());
    const std::vector<int> before = RowCounts();
    const std::string tooLong(256, 'x');
    const struct {
        const char* option;
        std::string value;
        const char* reason;
    } cases[] = {
        {"--device-type", " \t", "Please name the device type"},
        {"--brand", tooLong, "has 256 characters; the IR code database holds at most 255"},
        {"--brand",
         "\xc5\x81\xc3\xb3"
         "d\xc5\xba",
         "'\xc5\x81' (U+0141)"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Run({amp, c.option, c.value, "--data-source", DataSource()});
        EXPECT_EQ(outcome.code, CCliCommand::UsageError) << c.option;
        EXPECT_THAT(outcome.err,
                    testing::StartsWith("tessaro-cli ir import: " + std::string(c.option) + " \"" +
                                        c.value + "\": "));
        EXPECT_THAT(outcome.err, testing::HasSubstr(c.reason));
        EXPECT_EQ(outcome.out, "");
    }
    EXPECT_EQ(RowCounts(), before) << "nothing imported";

    const Outcome trimmed = Run({amp, "--device-type", " Amplifier ", "--brand", "\tRedfern ",
                                 "--data-source", DataSource()});
    EXPECT_EQ(trimmed.code, CCliCommand::Success) << trimmed.err;
    CIrCodeDatabase queries(*m_database, &m_log);
    EXPECT_EQ(queries.GetBrands(2), (CIrCodeDatabase::List{{"O'Brien", 11}, {"Redfern", 13}}));
}
