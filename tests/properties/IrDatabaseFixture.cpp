/*
 * Gives each test its own ODBC setting in a temporary folder: $ODBCINI points at a data-source
 * file there, $TESSARO_HOME at a folder there, and the test gets a settings store with a unique
 * name, a trace log and the CCeDatabase the tests query through. SetUp writes the data source for
 * the chosen server and empties its database, so every other helper must run after it. RunSql,
 * LoadSchema and InsertRows each open a short-lived connection of their own on m_connect. For
 * Postgres the same file also holds an "[ADMIN]" section on the server's own database, through
 * which RunAdmin drops and creates the test's schema.
 */
#include "IrDatabaseFixture.h"

#include "AppPaths.h"
#include "DataSourceSetup.h"
#include "DatabaseLogin.h"
#include "OdbcIniFile.h"
#include "SqlScript.h"
#include "TemporaryConfigHome.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <atomic>

namespace {

// Shared by every fixture in the process: each SetUp increments it, so settings names differ
// between tests, and SetUpPostgres puts its current value into the schema name.
std::atomic<int> counter{0};

// Empty when the variable is unset, which Servers takes to mean the shared server is not
// configured.
std::string PostgresFile() {
    return qEnvironmentVariable(CIrDatabaseFixture::PostgresVariable).toStdString();
}

} // namespace

std::vector<IrServer> CIrDatabaseFixture::Servers() {
    // Without a configured file, parameterised suites get only the Sqlite case.
    if (PostgresFile().empty())
        return {IrServer::Sqlite};
    return {IrServer::Sqlite, IrServer::Postgres};
}

std::string CIrDatabaseFixture::ServerName(const testing::TestParamInfo<IrServer>& info) {
    // Any value other than Sqlite is named "Postgres"; gtest appends this name to each
    // instantiated test.
    return info.param == IrServer::Sqlite ? "Sqlite" : "Postgres";
}

void CIrDatabaseFixture::SetUp() {
    // ASSERT_TRUE returns from SetUp on failure, so every later step can rely on the temporary
    // folder existing.
    ASSERT_TRUE(m_dir.isValid());
    CTemporaryConfigHome::Use();
    qputenv("ODBCINI", QString::fromStdString(Path("odbc.ini")).toLocal8Bit());
    qputenv("TESSARO_HOME", QString::fromStdString(Path("home")).toLocal8Bit());
    // For example, the third fixture set up in the process gets the settings "irdb-test-3".
    m_settings = std::make_unique<CRegistry>("irdb-test-" + std::to_string(++counter));
    ASSERT_TRUE(m_log.Open(Path("trace.log")));
    m_log.SetThreshold(CTraceLog::Chatty);
    // m_database borrows m_settings and m_log, so TearDown releases it before it closes the log.
    m_database = std::make_unique<CCeDatabase>(m_prompt, m_settings.get(), &m_log);
    if (Server() == IrServer::Sqlite)
        SetUpSqlite();
    else
        SetUpPostgres();
}

void CIrDatabaseFixture::TearDown() {
    // Released first, so the test's own connection is closed before the schema is dropped.
    m_database.reset();
    // Only SetUpPostgres sets m_schema, so Sqlite tests skip the drop.
    if (!m_schema.empty())
        RunAdmin("DROP SCHEMA IF EXISTS " + m_schema + " CASCADE");
    m_log.Close();
    qunsetenv("ODBCINI");
    qunsetenv("TESSARO_HOME");
}

std::string CIrDatabaseFixture::Path(const std::string& relative) const {
    return m_dir.filePath(QString::fromStdString(relative)).toStdString();
}

std::string CIrDatabaseFixture::ReadLog() const {
    QFile file(QString::fromStdString(m_log.GetPath()));
    // Returns an empty text when the log cannot be opened, so failure messages that append it then
    // show nothing extra.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void CIrDatabaseFixture::WriteDataSource(const std::string& body) {
    static std::atomic<int> names{0};
    // The counter is static and keeps growing from test to test; the second call in the process
    // writes "[QM140DAT_2]" and sets m_connect to "ODBC;DSN=QM140DAT_2".
    const std::string name = "QM140DAT_" + std::to_string(++names);
    m_connect = "ODBC;DSN=" + name;
    const std::string section = "[" + name + "]\n" + body;
    QFile file(QString::fromStdString(Path("odbc.ini")));
    // Truncate replaces the whole file, so it holds only the newest section plus any extra
    // sections that body carries.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(section.data(), qint64(section.size()));
}

// A database file made empty; a short busy timeout so that a locked file fails at once.
void CIrDatabaseFixture::SetUpSqlite() {
    const std::string driver = CDataSourceSetup::FindSqliteDriver();
    ASSERT_FALSE(driver.empty()) << "the SQLite3 ODBC driver is not installed";
    WriteDataSource("Driver=" + driver + "\nDatabase=" + Path("QM140DAT.db") + "\nTimeout=200\n");
    ResetDatabase();
}

// The server's data source with a schema of the test's own first in the search path, so that
// tests running side by side never see each other's tables.
void CIrDatabaseFixture::SetUpPostgres() {
    COdbcIniFile server;
    std::string error;
    ASSERT_TRUE(server.Load(PostgresFile(), error)) << error;
    ASSERT_TRUE(server.HasSection("QM140DAT")) << PostgresFile() << " has no [QM140DAT]";
    // value_or("") turns a missing key into an empty value instead of a failure.
    m_serverDatabase = server.GetValue("QM140DAT", "Database").value_or("");
    for (const char* key : {"Driver", "Servername", "Port"})
        m_serverSection +=
            std::string(key) + "=" + server.GetValue("QM140DAT", key).value_or("") + "\n";
    // The data-source lines carry no user or password, so the login goes into the test's settings,
    // which every CCeDatabase here receives.
    m_settings->Install(CDatabaseLogin::Defaults());
    m_settings->SaveRegistryText(CDatabaseLogin::UserSetting,
                                 server.GetValue("QM140DAT", "Username").value_or(""));
    m_settings->SaveRegistryText(CDatabaseLogin::PasswordSetting,
                                 server.GetValue("QM140DAT", "Password").value_or(""));
    // Process id, milliseconds and counter keep apart the schemas of parallel test programs and of
    // successive tests in one program.
    m_schema = "irdb_" + std::to_string(QCoreApplication::applicationPid()) + "_" +
               std::to_string(QDateTime::currentMSecsSinceEpoch()) + "_" + std::to_string(counter);
    ResetDatabase();
}

void CIrDatabaseFixture::WriteServerSource(const std::string& database) {
    // The test's section sets search_path to the schema on each connection, while "[ADMIN]" always
    // names m_serverDatabase, even after RemoveDatabase names another database.
    WriteDataSource(m_serverSection + "Database=" + database +
                    "\nConnSettings=SET search_path TO " + m_schema + "\n[ADMIN]\n" +
                    m_serverSection + "Database=" + m_serverDatabase + "\n");
}

void CIrDatabaseFixture::RunAdmin(const std::string& statement) {
    CCeDatabase admin(m_prompt, m_settings.get(), &m_log);
    // Each call opens a fresh connection that closes when admin leaves scope; on failure the trace
    // log explains why.
    ASSERT_TRUE(admin.OpenDatabase("ODBC;DSN=ADMIN")) << ReadLog();
    CSqlScript script;
    std::string error;
    // Parse expects each statement to end with ";" at a line end, hence the appended ";\n".
    ASSERT_TRUE(script.Parse(statement + ";\n", error)) << error;
    ASSERT_TRUE(script.Run(*admin.GetDatabase(), error)) << error;
}

void CIrDatabaseFixture::ResetDatabase() {
    // Closed first, so the test's connection does not keep using the database while it is
    // replaced.
    m_database->CloseDatabase();
    if (Server() == IrServer::Postgres) {
        // Rewriting the data source gives it a new name and restores the real database after a
        // RemoveDatabase.
        WriteServerSource(m_serverDatabase);
        // Dropping and then creating the schema leaves it empty, whatever earlier steps stored in
        // it.
        RunAdmin("DROP SCHEMA IF EXISTS " + m_schema + " CASCADE");
        RunAdmin("CREATE SCHEMA " + m_schema);
        return;
    }
    // An empty file is an empty database.
    QFile file(QString::fromStdString(Path("QM140DAT.db")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
}

void CIrDatabaseFixture::RemoveDatabase() {
    m_database->CloseDatabase();
    if (Server() == IrServer::Sqlite) {
        // Fails if the file was already gone; the data source still names the removed path.
        ASSERT_TRUE(QFile::remove(QString::fromStdString(Path("QM140DAT.db"))));
        return;
    }
    WriteServerSource("no_such_database");
}

bool CIrDatabaseFixture::OpenDatabase() {
    // m_connect is whatever the latest WriteDataSource chose, so after RemoveDatabase this targets
    // the missing database.
    return m_database->OpenDatabase(m_connect);
}

void CIrDatabaseFixture::RunSql(const std::string& text) {
    CCeDatabase database(m_prompt, m_settings.get(), &m_log);
    ASSERT_TRUE(database.OpenDatabase(m_connect)) << ReadLog();
    CSqlScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(text, error)) << error;
    ASSERT_TRUE(script.Run(*database.GetDatabase(), error)) << error;
}

void CIrDatabaseFixture::LoadSchema() {
    CSqlScript script;
    std::string error;
    const std::string path = CAppPaths::FindShippedFile("schema/ir-codes.sql");
    ASSERT_FALSE(path.empty()) << "schema/ir-codes.sql is not beside the test program";
    ASSERT_TRUE(script.Load(path, error)) << error;
    CCeDatabase database(m_prompt, m_settings.get(), &m_log);
    ASSERT_TRUE(database.OpenDatabase(m_connect)) << ReadLog();
    ASSERT_TRUE(script.Run(*database.GetDatabase(), error)) << error;
}

void CIrDatabaseFixture::InsertRows(const CIrCodeRows& rows) {
    CCeDatabase database(m_prompt, m_settings.get(), &m_log);
    ASSERT_TRUE(database.OpenDatabase(m_connect)) << ReadLog();
    std::string error;
    ASSERT_TRUE(rows.Insert(*database.GetDatabase(), error)) << error;
}

void CIrDatabaseFixture::LoadSample() {
    LoadSchema();
    // A failed ASSERT inside LoadSchema returns only from LoadSchema, so this check stops rows
    // going into a database without tables.
    if (!HasFatalFailure())
        InsertRows(SampleIrRows());
}

void CIrSampleDatabaseTest::SetUp() {
    CIrDatabaseTest::SetUp();
    // The sample is loaded only when the base SetUp finished without a fatal failure.
    if (!HasFatalFailure())
        LoadSample();
}

void CIrSqliteSampleTest::SetUp() {
    CIrSqliteTest::SetUp();
    if (!HasFatalFailure())
        LoadSample();
}

// Device types, brands and code sets whose internal keys differ from their published ids; a
// device type without brands; a code set shared by two brands with other functions each;
// names with quotes.
CIrCodeRows SampleIrRows() {
    CIrCodeRows rows;
    // In device, brand and code set rows, the first number is the key and the second the published
    // id: IrData(2, 4, 16) names TV, O'Brien and Set "C".
    rows.devices = {{1, 2, "TV"}, {2, 7, "Amplifier"}, {3, 9, "Children's TV"}, {4, 11, "Lamp"}};
    rows.brands = {{10, 3, "Zeta"}, {11, 4, "O'Brien"}, {12, 5, "Alpha"}};
    rows.deviceBrands = {{100, 1, 10}, {101, 1, 11}, {102, 1, 12}, {103, 2, 11}, {104, 3, 12}};
    rows.codeSets = {{20, 14, "Set B"}, {21, 15, "Set A"}, {22, 16, "Set \"C\""}};
    rows.codeSetBrands = {
        {200, 100, 20}, {201, 100, 21}, {202, 101, 22}, {203, 103, 20}, {204, 102, 22}};
    rows.functions = {{30, 1, "Power"}, {31, 3, "Volume up"}, {32, 2, "Mute"}, {33, 40, "O'Clock"}};
    // Functions belong to code-set links rather than code sets: link 200 (set 20 under TV and
    // Zeta) has three functions, while link 203 (set 20 under Amplifier and O'Brien) has only
    // Volume up.
    rows.functionCodeSets = {{200, 30}, {200, 31}, {200, 32}, {201, 30}, {202, 33}, {203, 31}};
    rows.codes = {{20, 30, "5000 0000 0000 0001 0000 000c"}};
    return rows;
}

CExtendedData IrData(int device, int brand, int codeSet) {
    // Only the three ids are set; every other field keeps the default of CExtendedData.
    CExtendedData data;
    data.SetDeviceId(CDeviceID(device));
    data.SetBrandId(CBrandID(brand));
    data.SetCodeSetId(CCodeSetID(codeSet));
    return data;
}
