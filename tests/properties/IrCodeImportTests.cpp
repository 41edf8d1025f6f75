#include "GeneratedIrRows.h"
#include "IrCodeDatabase.h"
#include "IrCodeImport.h"
#include "IrDatabaseFixture.h"
#include "IrFileReader.h"

#include <QFile>
#include <QSqlQuery>
#include <gmock/gmock.h>

namespace {

using List = CIrCodeDatabase::List;
using Result = CIrCodeImport::FileResult;

// A NEC remote of LIRC's decoded form: its address as pre_data, each code a command.
std::string NecRemote(const std::string& name, const std::string& address,
                      const std::string& codes) {
    return "begin remote\nname " + name +
           "\nbits 16\nflags SPACE_ENC\nheader 9000 4500\none 560 1690\nzero 560 560\n"
           "ptrail 560\npre_data_bits 16\npre_data " +
           address + "\ngap 40000\nbegin codes\n" + codes + "end codes\nend remote\n";
}

// Two remotes in one file: each becomes a code set; both know KEY_POWER.
const std::string TwoRemotes =
    NecRemote("tv", "0x20DF", "KEY_POWER 0x10EF\nKEY_MUTE 0x906F\n") +
    NecRemote("amp", "0x5EA1", "KEY_POWER 0xF807\nKEY_VOLUMEUP 0x58A7\n");

// The number of rows of each table, to see that an import left the database as it was.
constexpr const char* Tables[] = {"DEVICES",          "BRANDS",        "DEVICE_BRAND",
                                  "CODESETS",         "CODESET_BRAND", "FUNCTIONS",
                                  "FUNCTION_CODESET", "FUNCTION_CODES"};

class IrCodeImport : public CIrSampleDatabaseTest {
protected:
    void SetUp() override {
        CIrSampleDatabaseTest::SetUp();
        if (!HasFatalFailure()) {
            ASSERT_TRUE(OpenDatabase());
        }
    }

    std::string WriteFile(const std::string& name, const std::string& text) {
        QFile file(QString::fromStdString(Path(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), qint64(text.size()));
        return Path(name);
    }

    Result Import(const std::string& path, const std::string& device = "TV",
                  const std::string& brand = "Livingroom") {
        CIrCodeImport import(*m_database->GetDatabase(), device, brand);
        return import.ImportFile(path);
    }

    std::vector<int> RowCounts() {
        std::vector<int> counts;
        for (const char* table : Tables) {
            QSqlQuery query(*m_database->GetDatabase());
            EXPECT_TRUE(query.exec(QString("SELECT COUNT(*) FROM ") + table));
            counts.push_back(query.next() ? query.value(0).toInt() : -1);
        }
        return counts;
    }

    // The names and codes of a code set reached through the dialogs' queries.
    std::vector<std::pair<std::string, std::string>>
    Codes(const std::string& device, const std::string& brand, const std::string& codeSet) {
        CIrCodeDatabase queries(*m_database, &m_log);
        const auto key = [](const List& list, const std::string& name) {
            for (const auto& entry : list)
                if (entry.text == name)
                    return entry.value;
            return -1;
        };
        const int d = key(queries.GetDevices(), device);
        const int b = key(queries.GetBrands(d), brand);
        const int c = key(queries.GetCodeSets(d, b), codeSet);
        std::vector<std::pair<std::string, std::string>> codes;
        for (const auto& function : queries.GetFunctions(d, b, c))
            codes.push_back({function.text, queries.GetCode(c, function.value)});
        return codes;
    }
};

INSTANTIATE_TEST_SUITE_P(Servers, IrCodeImport, testing::ValuesIn(CIrDatabaseFixture::Servers()),
                         CIrDatabaseFixture::ServerName);

} // namespace

// Each remote of a file becomes a code set of its name under the device type and brand, each
// code a function of it with the code the reader gives; the dialogs' queries find them beside
// the rows that were there, and a device type of an existing name is that one.
TEST_P(IrCodeImport, RemotesBecomeCodeSetsBesideExistingRows) {
    const std::string path = WriteFile("living-room.conf", TwoRemotes);
    const CIrFileCodes read = CIrFileReader::ReadFile(path);
    ASSERT_EQ(read.GetCodes().size(), 4u);
    const Result result = Import(path);
    ASSERT_TRUE(result.Imported()) << result.error;
    EXPECT_EQ(result.added, 4);
    CIrCodeDatabase queries(*m_database, &m_log);
    EXPECT_EQ(queries.GetDevices().size(), 4u) << "TV is the existing device type";
    EXPECT_EQ(Codes("TV", "Livingroom", "tv"),
              (std::vector<std::pair<std::string, std::string>>{
                  {"KEY_MUTE", read.GetCodes()[1].text}, {"KEY_POWER", read.GetCodes()[0].text}}));
    EXPECT_EQ(Codes("TV", "Livingroom", "amp"), (std::vector<std::pair<std::string, std::string>>{
                                                    {"KEY_POWER", read.GetCodes()[2].text},
                                                    {"KEY_VOLUMEUP", read.GetCodes()[3].text}}));
    EXPECT_EQ(queries.GetBrands(1).size(), 4u) << "the sample brands stay beside the new one";
    // Published identifiers of new rows are free ones: each names one entry.
    QSqlQuery published(*m_database->GetDatabase());
    ASSERT_TRUE(published.exec("SELECT CDS_UEI_ID FROM CODESETS GROUP BY CDS_UEI_ID"
                               " HAVING COUNT(*) > 1"));
    EXPECT_FALSE(published.next());
}

// Importing again changes nothing, whatever the names; a file whose code changed takes the new
// code; no names given puts the codes under the default device type and brand.
TEST_P(IrCodeImport, ImportingTwiceChangesNothing) {
    const std::string path = WriteFile("living-room.conf", TwoRemotes);
    ASSERT_TRUE(Import(path).Imported());
    const std::vector<int> before = RowCounts();
    const Result again = Import(path);
    ASSERT_TRUE(again.Imported()) << again.error;
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.changed, 0);
    EXPECT_EQ(again.unchanged, 4);
    EXPECT_EQ(RowCounts(), before);

    std::string changed = TwoRemotes;
    changed.replace(changed.find("0x906F"), 6, "0x807F");
    const Result edited = Import(WriteFile("living-room.conf", changed));
    EXPECT_EQ(edited.changed, 1);
    EXPECT_EQ(RowCounts(), before);
    EXPECT_EQ(Codes("TV", "Livingroom", "tv")[0].second,
              CIrFileReader::ReadFile(Path("living-room.conf")).GetCodes()[1].text);

    const Result defaults = Import(path, "", "");
    ASSERT_TRUE(defaults.Imported()) << defaults.error;
    EXPECT_EQ(Codes(CIrCodeImport::DefaultDeviceType, CIrCodeImport::DefaultBrand, "amp").size(),
              2u);
}

// A file that cannot be read, holds no code, or that the database refuses halfway leaves the
// database as it was and says why.
TEST_P(IrCodeImport, RefusedFileKeepsNothing) {
    const struct {
        const char* name;
        std::string text;
        bool dropCodes; // the database lacks the table the last rows go into
        const char* reason;
    } cases[] = {
        {"empty.conf", "", false, "empty"},
        {"receiver-only.conf",
         "begin remote\nname rx\nbits 16\nbegin codes\nKEY_POWER 0x10EF\n"
         "end codes\nend remote\n",
         false, "no code that can be sent"},
        {"living-room.conf", TwoRemotes, true, "FUNCTION_CODES"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dropCodes)
            RunSql("DROP TABLE FUNCTION_CODES;\n");
        const std::vector<int> before = c.dropCodes ? std::vector<int>{} : RowCounts();
        const Result result = Import(WriteFile(c.name, c.text));
        EXPECT_FALSE(result.Imported());
        EXPECT_THAT(QString::fromStdString(result.error).toLower().toStdString(),
                    testing::HasSubstr(QString(c.reason).toLower().toStdString()));
        EXPECT_EQ(result.added, 0);
        if (!c.dropCodes)
            EXPECT_EQ(RowCounts(), before);
        else {
            CIrCodeDatabase queries(*m_database, &m_log);
            EXPECT_EQ(queries.GetBrands(1).size(), 3u) << "the new brand was rolled back";
        }
    }
}

// Imported codes stand beside a database of many device types, brands and shared code sets:
// the stored choices of configurations keep naming what they named, and the new code sets
// take published identifiers of their own.
TEST_P(IrCodeImport, ImportStandsBesideGeneratedRows) {
    ResetDatabase();
    LoadSchema();
    InsertRows(GeneratedIrRows());
    ASSERT_TRUE(OpenDatabase());
    CIrCodeDatabase queries(*m_database, &m_log);
    const auto defaults = queries.FindInternalKeys(2, 3, 14);
    const std::size_t devices = queries.GetDevices().size();
    const std::vector<int> before = RowCounts();
    const Result result = Import(WriteFile("living-room.conf", TwoRemotes));
    ASSERT_TRUE(result.Imported()) << result.error;
    EXPECT_EQ(queries.FindInternalKeys(2, 3, 14), defaults);
    EXPECT_EQ(queries.GetDevices().size(), devices);
    const std::vector<int> after = RowCounts();
    EXPECT_EQ(after[1], before[1] + 1) << "one brand added";
    EXPECT_EQ(after[3], before[3] + 2) << "two code sets added";
    EXPECT_EQ(after[7], before[7] + 4) << "four codes added";
    QSqlQuery published(*m_database->GetDatabase());
    ASSERT_TRUE(published.exec("SELECT CDS_UEI_ID FROM CODESETS GROUP BY CDS_UEI_ID"
                               " HAVING COUNT(*) > 1"));
    EXPECT_FALSE(published.next());
}

// The device types and brands the database's columns can hold: not blank, at most 255
// characters, each one of the remote's character set; the blanks around a name are not stored
// and so do not count.
TEST(IrCodeImportNames, NameProblems) {
    const struct {
        QString name;
        const char* problem; // a part of the message; empty when the name passes
    } cases[] = {
        {"TV", ""},
        {QString::fromUtf8("Caf\u00e9 \u20ac"), ""},
        {QString(255, 'x'), ""},
        {" " + QString(255, 'x') + "\t", ""},
        {"", "Please name the brand"},
        {" \t", "Please name the brand"},
        {QString(256, 'x'), "has 256 characters; the IR code database holds at most 255"},
        {QString::fromUtf8("\u0141\u00f3d\u017a"), "'\u0141' (U+0141)"},
    };
    for (const auto& test : cases) {
        const std::string problem = CIrCodeImport::NameProblem(test.name, "brand");
        if (*test.problem == 0)
            EXPECT_EQ(problem, "") << test.name.toStdString();
        else
            EXPECT_THAT(problem, testing::HasSubstr(test.problem)) << test.name.toStdString();
    }
}
