#include "AddIRCodeLogic.h"
#include "IrDatabaseFixture.h"
#include "SelectBrandLogic.h"

#include <QSqlQuery>
#include <gmock/gmock.h>

namespace {

// The texts of a list and the index of its choice.
struct Shown {
    std::vector<std::string> texts;
    int selection = -1;
    bool operator==(const Shown&) const = default;
};

Shown Show(const CIrChoiceList& list) {
    Shown shown{{}, list.GetSelection()};
    for (const auto& entry : list.GetEntries())
        shown.texts.push_back(entry.text);
    return shown;
}

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    out << "[";
    for (const auto& text : shown.texts)
        out << text << ";";
    return out << "] at " << shown.selection;
}

std::vector<int> Ids(const CExtendedData& data) {
    return {data.GetDeviceId().GetDeviceId(), data.GetBrandId().GetBrandId(),
            data.GetCodeSetId().GetCodeSetId()};
}

const Shown Devices{{"Amplifier", "Children's TV", "Lamp", "TV"}, 3};

using IrDatabaseLogic = CIrSampleDatabaseTest;
using IrLockedDatabaseLogic = CIrSqliteSampleTest;

INSTANTIATE_TEST_SUITE_P(Servers, IrDatabaseLogic, testing::ValuesIn(CIrDatabaseFixture::Servers()),
                         CIrDatabaseFixture::ServerName);

} // namespace

// Showing turns the stored ids into keys and chooses their entries (the first ones when the
// ids name nothing); each choice reloads the lists below with their first entry chosen; OK
// turns the choice back into published ids and closes the data source.
TEST_P(IrDatabaseLogic, SelectBrandWalksTheChain) {
    CSelectBrandLogic logic(*m_database, m_connect, &m_log);
    logic.Show(IrData(2, 4, 16));
    EXPECT_TRUE(logic.IsDatabaseOpen());
    EXPECT_EQ(Show(logic.GetDevices()), Devices);
    EXPECT_EQ(Show(logic.GetBrands()), (Shown{{"Alpha", "O'Brien", "Zeta"}, 1}));
    EXPECT_EQ(Show(logic.GetCodeSets()), (Shown{{"Set \"C\""}, 0}));

    ASSERT_TRUE(logic.ChooseBrand(2));
    EXPECT_EQ(Show(logic.GetCodeSets()), (Shown{{"Set A", "Set B"}, 0}));
    ASSERT_TRUE(logic.ChooseDevice(0));
    EXPECT_EQ(Show(logic.GetBrands()), (Shown{{"O'Brien"}, 0}));
    EXPECT_EQ(Show(logic.GetCodeSets()), (Shown{{"Set B"}, 0}));
    EXPECT_FALSE(logic.ChooseDevice(4));
    EXPECT_EQ(Show(logic.GetBrands()), (Shown{{"O'Brien"}, 0}));

    CExtendedData data = IrData(2, 3, 14);
    data.SetExtenderId(CExtenderID(5));
    logic.Ok(data);
    EXPECT_EQ(Ids(data), (std::vector<int>{7, 4, 14}));
    EXPECT_EQ(data.GetExtenderId().GetExtenderID(), 5);
    EXPECT_FALSE(logic.IsDatabaseOpen());
    EXPECT_TRUE(logic.GetFailure().empty()) << logic.GetFailure();
}

// Ids the database does not know choose the first entries; a device type without brands
// leaves the lists below empty (queried with 0), and OK then answers -1 for every id.
TEST_P(IrDatabaseLogic, SelectBrandFallsBackToFirstEntriesAndMinusOne) {
    CSelectBrandLogic logic(*m_database, m_connect, &m_log);
    logic.Show(IrData(99, 3, 14));
    EXPECT_EQ(Show(logic.GetDevices()), (Shown{Devices.texts, 0}));
    EXPECT_EQ(Show(logic.GetBrands()), (Shown{{"O'Brien"}, 0}));
    ASSERT_TRUE(logic.ChooseDevice(2));
    EXPECT_EQ(Show(logic.GetBrands()), Shown{});
    EXPECT_EQ(Show(logic.GetCodeSets()), Shown{});
    CExtendedData data;
    logic.Ok(data);
    EXPECT_EQ(Ids(data), (std::vector<int>{-1, -1, -1}));
    EXPECT_TRUE(logic.GetFailure().empty()) << logic.GetFailure();

    logic.Show(CExtendedData());
    EXPECT_EQ(Show(logic.GetCodeSets()), (Shown{{"Set A", "Set B"}, 1}));
    logic.Cancel();
    EXPECT_FALSE(logic.IsDatabaseOpen());
}

// The IR code dialog finds the function too, falls back to the three ids when the function
// is not in the code set, reloads the functions with every choice above, and hands back
// the function's published id.
TEST_P(IrDatabaseLogic, AddIRCodeFindsAndReturnsTheFunction) {
    CAddIRCodeLogic logic(*m_database, m_connect, true, &m_log);
    logic.Show(IrData(2, 3, 14), CFunctionID(3));
    EXPECT_EQ(Show(logic.GetCodeSets()), (Shown{{"Set A", "Set B"}, 1}));
    EXPECT_EQ(Show(logic.GetFunctions()), (Shown{{"Mute", "Power", "Volume up"}, 2}));
    logic.Cancel();

    logic.Show(IrData(2, 3, 14), CFunctionID(40));
    EXPECT_EQ(Show(logic.GetCodeSets()), (Shown{{"Set A", "Set B"}, 1}));
    EXPECT_EQ(Show(logic.GetFunctions()), (Shown{{"Mute", "Power", "Volume up"}, 0}));
    ASSERT_TRUE(logic.ChooseCodeSet(0));
    EXPECT_EQ(Show(logic.GetFunctions()), (Shown{{"Power"}, 0}));
    ASSERT_TRUE(logic.ChooseBrand(1));
    EXPECT_EQ(Show(logic.GetFunctions()), (Shown{{"O'Clock"}, 0}));
    ASSERT_TRUE(logic.ChooseDevice(0));
    EXPECT_EQ(Show(logic.GetFunctions()), (Shown{{"Volume up"}, 0}));

    CExtendedData data;
    CFunctionID function;
    logic.Ok(data, function);
    EXPECT_EQ(Ids(data), (std::vector<int>{7, 4, 14}));
    EXPECT_EQ(function.GetFunctionId(), 3);
    EXPECT_FALSE(logic.IsDatabaseOpen());
}

// With the upper lists disabled only the function can be chosen.
TEST_P(IrDatabaseLogic, AddIRCodeWithUpperListsDisabledChoosesOnlyTheFunction) {
    CAddIRCodeLogic logic(*m_database, m_connect, false, &m_log);
    logic.Show(IrData(2, 3, 14), CFunctionID(-1));
    EXPECT_FALSE(logic.ChooseDevice(0));
    EXPECT_FALSE(logic.ChooseBrand(0));
    EXPECT_FALSE(logic.ChooseCodeSet(0));
    EXPECT_TRUE(logic.ChooseFunction(1));
    CExtendedData data;
    CFunctionID function;
    logic.Ok(data, function);
    EXPECT_EQ(Ids(data), (std::vector<int>{2, 3, 14}));
    EXPECT_EQ(function.GetFunctionId(), 1);
}

// A data source that cannot be read: empty lists, -1 for every id, the reason told, and the
// data source closed again.
TEST_P(IrDatabaseLogic, UnavailableDataSourceGivesEmptyListsAndMinusOne) {
    const struct {
        const char* what;
        std::function<void()> prepare;
        const char* reason;
    } cases[] = {
        {"missing", [&] { RemoveDatabase(); }, "could not be opened"},
        {"empty", [&] { ResetDatabase(); }, "not an IR code database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        ASSERT_FALSE(HasFatalFailure());
        CAddIRCodeLogic logic(*m_database, m_connect, true, &m_log);
        logic.Show(IrData(2, 3, 14), CFunctionID(1));
        EXPECT_THAT(logic.GetFailure(), testing::HasSubstr(c.reason));
        for (const CIrChoiceList* list :
             {&logic.GetDevices(), &logic.GetBrands(), &logic.GetCodeSets(), &logic.GetFunctions()})
            EXPECT_EQ(Show(*list), Shown{});
        CExtendedData data;
        CFunctionID function(1);
        logic.Ok(data, function);
        EXPECT_EQ(Ids(data), (std::vector<int>{-1, -1, -1}));
        EXPECT_EQ(function.GetFunctionId(), -1);
        EXPECT_FALSE(logic.IsDatabaseOpen());
    }
}

// A locked database file: the dialog shows empty lists and says why, without asking the
// database for the lists below the first query that failed (each would wait for the lock).
TEST_F(IrLockedDatabaseLogic, LockedDatabaseStopsAtTheFirstFailure) {
    CCeDatabase locker(m_prompt, m_settings.get(), &m_log);
    ASSERT_TRUE(locker.OpenDatabase(m_connect));
    QSqlQuery lock(*locker.GetDatabase());
    ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
    CAddIRCodeLogic logic(*m_database, m_connect, true, &m_log);
    logic.Show(IrData(2, 3, 14), CFunctionID(1));
    EXPECT_THAT(logic.GetFailure(), testing::HasSubstr("locked"));
    EXPECT_EQ(Show(logic.GetDevices()), Shown{});
    EXPECT_EQ(Show(logic.GetFunctions()), Shown{});
    const std::string log = ReadLog();
    EXPECT_THAT(log, testing::HasSubstr("ERROR: CIrCodeDatabase::FindInternalKeys"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("CIrCodeDatabase::GetDevices")));
    ASSERT_TRUE(lock.exec("COMMIT"));
    CExtendedData data;
    CFunctionID function;
    logic.Ok(data, function);
    EXPECT_EQ(function.GetFunctionId(), -1);
}
