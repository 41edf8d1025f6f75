#include "AppPaths.h"
#include "IrCode.h"
#include "IrCodeDatabase.h"
#include "IrDatabaseFixture.h"
#include "SqlScript.h"

#include <QSqlQuery>
#include <functional>
#include <gmock/gmock.h>

namespace {

using List = CIrCodeDatabase::List;
using Ids = CIrCodeDatabase::Ids;

class IrCodeDatabase : public CIrSampleDatabaseTest {
protected:
    void SetUp() override {
        CIrSampleDatabaseTest::SetUp();
        if (!HasFatalFailure()) {
            ASSERT_TRUE(OpenDatabase());
        }
    }
};

using IrCodeDatabaseFile = CIrSqliteTest;

INSTANTIATE_TEST_SUITE_P(Servers, IrCodeDatabase, testing::ValuesIn(CIrDatabaseFixture::Servers()),
                         CIrDatabaseFixture::ServerName);

} // namespace

// In CI the suite must run on the shared server too: a missing server fails the run.
TEST(IrCodeDatabaseServers, SharedServerIsConfiguredInCi) {
    if (qEnvironmentVariable("CI") != "true")
        GTEST_SKIP() << "not in CI";
    EXPECT_FALSE(qEnvironmentVariableIsEmpty(CIrDatabaseFixture::PostgresVariable))
        << "CI must run scripts/start-postgres.sh and export "
        << CIrDatabaseFixture::PostgresVariable;
}

// Each list walks its joins from the keys of the lists above and sorts by name; keys that
// match nothing, or 0 for a list without a choice, give an empty list, which is no failure.
TEST_P(IrCodeDatabase, ListsFollowTheChosenKeys) {
    CIrCodeDatabase queries(*m_database, &m_log);
    EXPECT_EQ(queries.GetDevices(),
              (List{{"Amplifier", 2}, {"Children's TV", 3}, {"Lamp", 4}, {"TV", 1}}));
    const struct {
        const char* what;
        List list;
        List expected;
    } cases[] = {
        {"brands of TV", queries.GetBrands(1), {{"Alpha", 12}, {"O'Brien", 11}, {"Zeta", 10}}},
        {"brands of Amplifier", queries.GetBrands(2), {{"O'Brien", 11}}},
        {"brands of a device without any", queries.GetBrands(4), {}},
        {"brands of no choice", queries.GetBrands(0), {}},
        {"code sets of TV Zeta", queries.GetCodeSets(1, 10), {{"Set A", 21}, {"Set B", 20}}},
        {"code sets of TV O'Brien", queries.GetCodeSets(1, 11), {{"Set \"C\"", 22}}},
        {"code sets of a brand the device lacks", queries.GetCodeSets(2, 10), {}},
        {"functions of TV Zeta B",
         queries.GetFunctions(1, 10, 20),
         {{"Mute", 32}, {"Power", 30}, {"Volume up", 31}}},
        {"functions of the same set for Amplifier O'Brien",
         queries.GetFunctions(2, 11, 20),
         {{"Volume up", 31}}},
        {"functions of a set the brand lacks", queries.GetFunctions(1, 10, 22), {}},
        {"functions of no choice", queries.GetFunctions(1, 10, 0), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.list, c.expected);
    }
    EXPECT_FALSE(queries.Failed()) << queries.GetLastError();
}

// Published ids to internal keys and back, in the three- and four-key forms; the first row
// found counts and no row gives -1 for every identifier.
TEST_P(IrCodeDatabase, IdentifiersTranslateBothWays) {
    CIrCodeDatabase queries(*m_database, &m_log);
    const struct {
        const char* what;
        Ids published;
        Ids keys;
    } cases[] = {
        {"the model's defaults", {2, 3, 14, -1}, {1, 10, 20, -1}},
        {"another brand", {2, 4, 16, -1}, {1, 11, 22, -1}},
        {"a shared code set", {7, 4, 14, -1}, {2, 11, 20, -1}},
        {"a code set of another brand", {2, 3, 16, -1}, {}},
        {"an unknown device", {99, 3, 14, -1}, {}},
        {"with a function", {2, 3, 14, 2}, {1, 10, 20, 32}},
        {"a function of another set", {2, 3, 15, 2}, {}},
        {"a function in the other set", {2, 3, 15, 1}, {1, 10, 21, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.published.function == -1) {
            EXPECT_EQ(queries.FindInternalKeys(c.published.device, c.published.brand,
                                               c.published.codeSet),
                      c.keys);
        } else {
            EXPECT_EQ(queries.FindInternalKeys(c.published), c.keys);
        }
        if (c.keys.device == -1)
            continue;
        const Ids back = c.keys.function == -1
                             ? queries.FindPublishedIds(c.keys.device, c.keys.brand, c.keys.codeSet)
                             : queries.FindPublishedIds(c.keys);
        EXPECT_EQ(back, c.published);
    }
    EXPECT_EQ(queries.FindPublishedIds(1, 10, 22), Ids{});
    EXPECT_EQ(queries.FindPublishedIds(Ids{1, 10, 21, 31}), Ids{});
    EXPECT_FALSE(queries.Failed()) << queries.GetLastError();
}

// A data source that is missing, empty or of another schema: every query answers an empty
// list or -1, nothing crashes, and the reason is kept and logged. A schema without rows is no
// failure.
TEST_P(IrCodeDatabase, UnreadableDatabaseFailsCleanly) {
    const struct {
        const char* what;
        std::function<void()> prepare;
        bool opens;
        const char* reason; // empty: no failure
    } cases[] = {
        {"missing", [&] { RemoveDatabase(); }, false, "not open"},
        {"empty", [&] { ResetDatabase(); }, true, "the table DEVICES"},
        {"another schema",
         [&] {
             ResetDatabase();
             RunSql("CREATE TABLE DEVICES (ID INTEGER, NAME VARCHAR(20));\n");
         },
         true, "the table DEVICES"},
        {"one table of another shape",
         [&] {
             ResetDatabase();
             LoadSchema();
             RunSql("DROP TABLE FUNCTION_CODESET;\nCREATE TABLE FUNCTION_CODESET (A INTEGER);\n");
         },
         true, "the table FUNCTION_CODESET"},
        {"no rows",
         [&] {
             ResetDatabase();
             LoadSchema();
         },
         true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        ASSERT_FALSE(HasFatalFailure());
        m_prompt.Clear();
        EXPECT_EQ(OpenDatabase(), c.opens);
        EXPECT_EQ(m_prompt.GetShown().size(), c.opens ? 0u : 1u);
        CIrCodeDatabase queries(*m_database, &m_log);
        EXPECT_EQ(queries.CheckSchema(), !*c.reason);
        EXPECT_THAT(queries.GetLastError(), testing::HasSubstr(c.reason));
        EXPECT_EQ(queries.GetDevices(), List{});
        EXPECT_EQ(queries.GetBrands(1), List{});
        EXPECT_EQ(queries.GetCodeSets(1, 10), List{});
        EXPECT_EQ(queries.GetFunctions(1, 10, 20), List{});
        EXPECT_EQ(queries.FindInternalKeys(2, 3, 14), Ids{});
        EXPECT_EQ(queries.FindInternalKeys(Ids{2, 3, 14, 1}), Ids{});
        EXPECT_EQ(queries.FindPublishedIds(1, 10, 20), Ids{});
        EXPECT_EQ(queries.FindPublishedIds(Ids{1, 10, 20, 30}), Ids{});
        EXPECT_EQ(queries.Failed(), *c.reason != 0) << queries.GetLastError();
        if (*c.reason) {
            EXPECT_THAT(ReadLog(), testing::HasSubstr("ERROR: CIrCodeDatabase::FindPublishedIds"));
        }
    }
}

// A database file another program holds locked: the queries fail after the driver's busy
// timeout with the driver's reason, and work again once the lock is gone.
TEST_F(IrCodeDatabaseFile, LockedDatabaseFileFailsCleanly) {
    LoadSchema();
    InsertRows(SampleIrRows());
    CCeDatabase locker(m_prompt, m_settings.get(), &m_log);
    ASSERT_TRUE(locker.OpenDatabase(m_connect));
    QSqlQuery lock(*locker.GetDatabase());
    ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(OpenDatabase());
    CIrCodeDatabase queries(*m_database, &m_log);
    EXPECT_EQ(queries.GetDevices(), List{});
    EXPECT_THAT(queries.GetLastError(), testing::HasSubstr("locked"));
    EXPECT_EQ(queries.FindInternalKeys(2, 3, 14), Ids{});
    ASSERT_TRUE(lock.exec("COMMIT"));
    EXPECT_EQ(queries.GetDevices().size(), 4u);
    EXPECT_FALSE(queries.Failed());
}

// The shipped rows load after the schema on each server, the model's default identifiers
// (device type 2, brand 3, code set 14) name an entry, every function of it carries a code the
// IR code rules accept, and no brand of them can be taken for a maker's real codes: each is
// named as a sample.
TEST_P(IrCodeDatabase, ShippedSeedHoldsOnlyTheNamedSampleOfTheDefaults) {
    ResetDatabase();
    LoadSchema();
    CSqlScript seed;
    std::string error;
    const std::string path = CAppPaths::FindShippedFile("schema/ir-codes-seed.sql");
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(seed.Load(path, error)) << error;
    ASSERT_TRUE(OpenDatabase());
    ASSERT_TRUE(seed.Run(*m_database->GetDatabase(), error)) << error;
    CIrCodeDatabase queries(*m_database, &m_log);
    ASSERT_TRUE(queries.CheckSchema()) << queries.GetLastError();
    const Ids keys = queries.FindInternalKeys(2, 3, 14);
    ASSERT_NE(keys.device, -1);
    const List functions = queries.GetFunctions(keys.device, keys.brand, keys.codeSet);
    ASSERT_GE(functions.size(), 10u);
    for (const auto& device : queries.GetDevices())
        for (const auto& brand : queries.GetBrands(device.value))
            EXPECT_THAT(brand.text, testing::StartsWith("Sample (generated "));
    QSqlQuery codes(*m_database->GetDatabase());
    ASSERT_TRUE(codes.exec("SELECT FUNCOD_IR_CODE FROM FUNCTION_CODES"));
    int count = 0;
    while (codes.next()) {
        std::string fault;
        const std::string text = codes.value(0).toString().toStdString();
        EXPECT_TRUE(CIrCode::FromText(text, &fault)) << text << ": " << fault;
        ++count;
    }
    EXPECT_EQ(count, int(functions.size()));
}

// Texts written into a script are quoted: a name with a quote comes back as it was.
TEST_P(IrCodeDatabase, ScriptOfRowsKeepsQuotes) {
    ResetDatabase();
    LoadSchema();
    RunSql(SampleIrRows().ToSqlScript());
    ASSERT_TRUE(OpenDatabase());
    CIrCodeDatabase queries(*m_database, &m_log);
    EXPECT_EQ(queries.GetBrands(1), (List{{"Alpha", 12}, {"O'Brien", 11}, {"Zeta", 10}}));
    EXPECT_EQ(queries.GetCodeSets(1, 11), (List{{"Set \"C\"", 22}}));
}
