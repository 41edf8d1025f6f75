#include "CeDatabase.h"
#include "DataSourceFixture.h"
#include "DataSourceSetup.h"
#include "OdbcIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

using DataSourceSetup = CDataSourceFixture;

const QStringList IrCodeTables{"BRANDS",       "CODESETS",  "CODESET_BRAND",    "DEVICES",
                               "DEVICE_BRAND", "FUNCTIONS", "FUNCTION_CODESET", "FUNCTION_CODES"};
const QStringList GalleryTables{"ACTIONS", "ACT_COD", "BITMAPS", "BUTTONS", "BUT_ACT", "CATEGORIES",
                                "CAT_BMP", "CAT_BUT", "CODES",   "GENERAL", "GRP_CAT"};

QStringList UpperSorted(QStringList names) {
    for (QString& name : names)
        name = name.toUpper();
    names.sort();
    return names;
}

QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

std::optional<QByteArray> Variable(const char* name) {
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

void Restore(const char* name, const std::optional<QByteArray>& value) {
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

bool Exists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

} // namespace

// The three sections are added or mended in place: another data source, comments and the
// mended section's own extra keys stay; a repeated section is dropped; a section whose
// driver or file is gone is pointed at the application folder.
TEST_F(DataSourceSetup, WritesTheThreeSourcesAndKeepsTheRestOfTheFile) {
    const std::string other = "; the user's own\n[Other]\nDriver=Foo\nDatabase=/somewhere.db\n";
    WriteFile("odbc.ini", other +
                              "\n[QM140DAT]\nDescription=mine\nDriver=/gone/libx.so\n"
                              "Database=/gone.db\nTimeout=5000\n\n[qm140dat]\nDatabase=/a.db\n");
    SetUpDataSources();

    const std::string text = ReadFile(IniPath());
    EXPECT_TRUE(text.starts_with(other)) << text;
    COdbcIniFile file;
    file.Parse(text);
    EXPECT_EQ(file.GetValue("QM140DAT", "Description"), "mine");
    EXPECT_EQ(file.GetValue("QM140DAT", "Timeout"), "5000");
    EXPECT_EQ(text.find("/a.db"), std::string::npos) << "the repeated section stays";
    for (const CDataSourceSetup::Source& source : CDataSourceSetup::Sources()) {
        SCOPED_TRACE(source.name);
        EXPECT_EQ(file.GetValue(source.name, "Driver"), CDataSourceSetup::FindSqliteDriver());
        EXPECT_EQ(file.GetDatabaseFile(source.name), Path("home/") + source.file);
        EXPECT_TRUE(Exists(Path("home/") + source.file));
    }
    // A new section waits a few seconds for a locked database, not the driver's 100 s.
    EXPECT_EQ(file.GetValue("ZT4700_EDIT_GALLERY", "Timeout"), CDataSourceSetup::BusyTimeoutMs);
}

// Each data source opens through the driver manager and holds its tables; the gallery has
// its one GENERAL row (no default button, schema version 1).
TEST_F(DataSourceSetup, DatabasesOpenThroughOdbcWithTheirTables) {
    SetUpDataSources();
    for (const CDataSourceSetup::Source& source : CDataSourceSetup::Sources()) {
        SCOPED_TRACE(source.name);
        CCeDatabase database(m_prompt, m_settings.get(), &m_log);
        ASSERT_TRUE(database.OpenDatabase(std::string("ODBC;DSN=") + source.name));
        const bool gallery = std::string(source.name) != "QM140DAT";
        EXPECT_EQ(UpperSorted(database.GetDatabase()->tables()),
                  Sorted(gallery ? GalleryTables : IrCodeTables));
        if (!gallery) {
            // A new IR code database holds the shipped rows: the model's default device
            // type 2 is there.
            QSqlQuery device("SELECT DEV_NAME FROM DEVICES WHERE DEV_UEI_ID = 2",
                             *database.GetDatabase());
            EXPECT_TRUE(device.next());
            continue;
        }
        QSqlQuery general("SELECT GEN_ID, GEN_DEFAULT_BUTTON_ID, GEN_DB_VERSION FROM GENERAL",
                          *database.GetDatabase());
        ASSERT_TRUE(general.next());
        EXPECT_EQ(general.value(0).toInt(), 0);
        EXPECT_EQ(general.value(1).toInt(), -1);
        EXPECT_EQ(general.value(2).toInt(), 1);
        EXPECT_FALSE(general.next());
    }
    EXPECT_TRUE(m_prompt.GetShown().empty());
}

// A second set-up keeps the databases and their rows, and leaves the data-source file as it
// was.
TEST_F(DataSourceSetup, RunningAgainKeepsTheRows) {
    SetUpDataSources();
    {
        CCeDatabase database(m_prompt, m_settings.get(), &m_log);
        ASSERT_TRUE(database.OpenDatabase("ODBC;DSN=ZT4700_EDIT_GALLERY"));
        QSqlQuery insert(*database.GetDatabase());
        ASSERT_TRUE(insert.exec("INSERT INTO CATEGORIES (CAT_ID, CAT_NAME) VALUES (7, 'Kept')"));
    }
    const std::string before = ReadFile(IniPath());
    SetUpDataSources();
    EXPECT_EQ(ReadFile(IniPath()), before);

    CCeDatabase database(m_prompt, m_settings.get(), &m_log);
    ASSERT_TRUE(database.OpenDatabase("ODBC;DSN=ZT4700_EDIT_GALLERY"));
    QSqlQuery rows("SELECT CAT_ID, CAT_NAME FROM CATEGORIES", *database.GetDatabase());
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toInt(), 7);
    EXPECT_EQ(rows.value(1).toString(), "Kept");
}

// Data sources the user set up are theirs: a database file elsewhere and a server are kept,
// and no database is made for them.
TEST_F(DataSourceSetup, KeepsDataSourcesTheUserSetUp) {
    WriteFile("shared/ir.db", "");
    const std::string server = "[ZT4700_EDIT_GALLERY]\nDriver=PostgreSQL Unicode\n"
                               "Servername=db.example\nDatabase=gallery\n";
    const std::string own = Section("QM140DAT", Path("shared/ir.db")) + "\n" + server;
    WriteFile("odbc.ini", own);
    SetUpDataSources();

    EXPECT_TRUE(ReadFile(IniPath()).starts_with(own));
    EXPECT_FALSE(Exists(Path("home/QM140DAT.db")));
    EXPECT_FALSE(Exists(Path("home/Gallery/Gallery.db")));
    EXPECT_TRUE(Exists(Path("home/Import/Gallery.db")));
}

// Lines the driver manager cannot read are dropped, the file as it was is kept beside it,
// and the data sources then open.
TEST_F(DataSourceSetup, MendsABrokenDataSourceFile) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"text before any section", "garbage\n[Other]\nA=1\n"},
        {"control bytes and an unclosed section",
         std::string("\x01\x02\x00\xff\n[Other]\nA=1\n[broken\n=novalue\n", 27)},
        {"binary", std::string("\x7f"
                               "ELF\x02\x01\x01\x00\x00\x00\n\xfe\xff",
                               14)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("odbc.ini", c.text);
        SetUpDataSources();
        EXPECT_EQ(ReadFile(IniPath() + ".broken"), c.text);
        COdbcIniFile file;
        file.Parse(ReadFile(IniPath()));
        EXPECT_TRUE(file.GetGarbageLines().empty());
        if (c.text.find("[Other]") != std::string::npos) {
            EXPECT_EQ(file.GetValue("Other", "A"), "1");
        }
        CCeDatabase database(m_prompt, m_settings.get(), &m_log);
        EXPECT_TRUE(database.OpenDatabase("ODBC;DSN=QM140DAT"));
    }
    EXPECT_TRUE(m_prompt.GetShown().empty());
}

// A data-source file or application folder that cannot be written or named in one does not
// stop the editor: the set-up answers false and shows its message once, whatever else failed.
TEST_F(DataSourceSetup, FailureShowsTheMessageOnce) {
    const struct {
        const char* what;
        const char* iniFolder;
        const char* homeFile;
        const char* home;
    } cases[] = {
        {"data-source file is a folder", "odbc.ini/", nullptr, "home"},
        {"application folder is a file", nullptr, "home", "home"},
        {"application folder with a semicolon", nullptr, nullptr, "a;b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_prompt.Clear();
        if (c.iniFolder)
            WriteFile(std::string(c.iniFolder) + "inside", "");
        if (c.homeFile)
            WriteFile(c.homeFile, "");
        qputenv("TESSARO_HOME", QString::fromStdString(Path(c.home)).toLocal8Bit());
        EXPECT_FALSE(CDataSourceSetup(&m_log).Run(m_prompt));
        ASSERT_EQ(m_prompt.GetShown().size(), 1u);
        EXPECT_EQ(m_prompt.LastText(), "Could not open the database.");
        EXPECT_NE(ReadFile(Path("trace.log")).find("ERROR: CDataSourceSetup::Run"),
                  std::string::npos);
        // Nothing written names a folder the driver could not take.
        EXPECT_EQ(ReadFile(IniPath()).find(';'), std::string::npos);
        QDir(QString::fromStdString(IniPath())).removeRecursively();
        QFile::remove(QString::fromStdString(IniPath()));
    }
}

// The driver is the one the driver manager registers under its full path; a registration by
// bare name, or none, is answered with the driver's file in its usual place.
TEST_F(DataSourceSetup, TheSqliteDriverIsFoundWhereverItIsRegistered) {
    const std::string installed = CDataSourceSetup::FindSqliteDriver();
    ASSERT_FALSE(installed.empty()) << "the SQLite3 ODBC driver is installed for the tests";
    WriteFile("registered.so", "");
    const std::optional<QByteArray> savedFolder = Variable("ODBCSYSINI");
    const std::optional<QByteArray> savedName = Variable("ODBCINSTINI");
    qputenv("ODBCSYSINI", QByteArray::fromStdString(Path("")));
    qputenv("ODBCINSTINI", "odbcinst.ini");
    const struct {
        const char* registration;
        std::string found;
    } cases[] = {
        {"[SQLite3]\nDriver=" /* full path */, Path("registered.so")},
        {"[SQLite3]\nDriver=libsqlite3odbc.so\n", installed},
        {"[PostgreSQL]\nDriver=psqlodbcw.so\n", installed},
        {"[SQLite3]\nDriver=/gone/libsqlite3odbc.so\n", installed},
    };
    for (const auto& [registration, found] : cases) {
        std::string text = registration;
        if (text.ends_with('='))
            text += Path("registered.so") + "\n";
        SCOPED_TRACE(text);
        WriteFile("odbcinst.ini", text);
        EXPECT_EQ(CDataSourceSetup::FindSqliteDriver(), found);
    }
    Restore("ODBCSYSINI", savedFolder);
    Restore("ODBCINSTINI", savedName);
    EXPECT_TRUE(installed.starts_with('/') && Exists(installed)) << installed;
}
