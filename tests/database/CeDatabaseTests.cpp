#include "CeDatabase.h"
#include "DataSourceFixture.h"
#include "DatabaseLogin.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace {

using Database = CDataSourceFixture;

} // namespace

// A data source that cannot be opened gives false and the message once, and nothing is
// opened: a missing database file is not made by the driver, and no password reaches the log.
TEST_F(Database, OpenFailureShowsTheMessageWithoutOpening) {
    WriteFile("odbc.ini", Section("MISSING", Path("missing.db")) + "[NODRIVER]\nTimeout=1\n");
    const struct {
        const char* what;
        const char* connect;
    } cases[] = {
        {"file missing", "ODBC;UID=someone;PWD=s3cret-word;DSN=MISSING"},
        {"not defined", "ODBC;UID=someone;PWD=s3cret-word;DSN=NOT_DEFINED"},
        {"no driver", "ODBC;PWD=s3cret-word;DSN=NODRIVER"},
        {"no data source name", "ODBC;PWD=s3cret-word;UID=someone"},
        {"not a connect string", "ODBC;PWD=s3cret-word;DSN={MISSING"},
        {"password with a semicolon", "ODBC;PWD=s3cret;s3cret-word;DSN=MISSING"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_prompt.Clear();
        CCeDatabase database(m_prompt, m_settings.get(), &m_log);
        EXPECT_FALSE(database.OpenDatabase(c.connect));
        EXPECT_EQ(database.GetDatabase(), nullptr);
        EXPECT_FALSE(database.IsOpen());
        ASSERT_EQ(m_prompt.GetShown().size(), 1u);
        EXPECT_EQ(m_prompt.LastText(), "Could not open the database.");
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("missing.db"))));
    const std::string log = ReadFile(Path("trace.log"));
    EXPECT_NE(log.find("ERROR: CCeDatabase::OpenDatabase: MISSING"), std::string::npos) << log;
    EXPECT_EQ(log.find("s3cret-word"), std::string::npos) << log;
}

// The on-disk check reads the data source's file entry; a server's database is a name, and
// a data source without a file entry passes.
TEST_F(Database, OnDiskCheckReadsTheFileEntry) {
    WriteFile("there.db", "");
    WriteFile("odbc.ini", "[THERE]\nDBQ=" + Path("there.db") + "\n[GONE]\nDatabase=" +
                              Path("gone.db") + "\n[SERVER]\nServername=db\nDatabase=gallery\n");
    const struct {
        const char* dsn;
        bool onDisk;
    } cases[] = {{"there", true}, {"GONE", false}, {"SERVER", true}, {"UNDEFINED", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dsn);
        CCeDatabase database(m_prompt);
        database.SetDSN(c.dsn);
        EXPECT_EQ(database.IsDBOnDisk(), c.onDisk);
    }
}

// Texts go in and come back through bound parameters: a quote, double quotes and a Latin-1
// letter are stored as they are and found again.
TEST_F(Database, BoundParameterKeepsQuotes) {
    SetUpDataSources();
    CCeDatabase database(m_prompt, m_settings.get(), &m_log);
    ASSERT_TRUE(database.OpenDatabase("ODBC;DSN=ZT4700_EDIT_GALLERY"));
    const QString name = QString::fromLatin1("O'Brien's \"best\" caf\xe9");
    QSqlQuery insert(*database.GetDatabase());
    ASSERT_TRUE(insert.prepare("INSERT INTO CATEGORIES (CAT_ID, CAT_NAME) VALUES (?, ?)"));
    insert.addBindValue(3);
    insert.addBindValue(name);
    ASSERT_TRUE(insert.exec());
    QSqlQuery select(*database.GetDatabase());
    ASSERT_TRUE(select.prepare("SELECT CAT_ID, CAT_NAME FROM CATEGORIES WHERE CAT_NAME = ?"));
    select.addBindValue(name);
    ASSERT_TRUE(select.exec());
    ASSERT_TRUE(select.next());
    EXPECT_EQ(select.value(0).toInt(), 3);
    EXPECT_EQ(select.value(1).toString(), name);
}

// Several data sources are open at once, each on a connection of its own; opening again
// first closes what an instance held; closing one leaves the others working.
TEST_F(Database, InstancesHaveConnectionsOfTheirOwn) {
    SetUpDataSources();
    CCeDatabase gallery(m_prompt, m_settings.get(), &m_log);
    CCeDatabase import(m_prompt, m_settings.get(), &m_log);
    ASSERT_TRUE(gallery.OpenDatabase("ODBC;DSN=ZT4700_EDIT_GALLERY"));
    ASSERT_TRUE(import.OpenDatabase("ODBC;DSN=QM140DAT"));
    ASSERT_TRUE(import.OpenDatabase("ODBC;DSN=ZT4700_EDIT_IMPORT"));
    EXPECT_EQ(import.GetDSN(), "ZT4700_EDIT_IMPORT");
    EXPECT_NE(gallery.GetConnectionName(), import.GetConnectionName());
    {
        QSqlQuery write(*import.GetDatabase());
        ASSERT_TRUE(write.exec("UPDATE GENERAL SET GEN_DB_VERSION = 0"));
    }
    gallery.CloseDatabase();
    EXPECT_EQ(gallery.GetDatabase(), nullptr);
    QSqlQuery read("SELECT GEN_DB_VERSION FROM GENERAL", *import.GetDatabase());
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.value(0).toInt(), 0);
}

// User and password: the connect string's own, else the settings', else the default user
// and no password.
TEST_F(Database, LoginComesFromTheConnectStringOrTheSettings) {
    SetUpDataSources();
    const struct {
        const char* what;
        bool installed;
        const char* connect;
        const char* user;
    } cases[] = {
        {"no settings", false, "ODBC;DSN=QM140DAT", "Admin"},
        {"settings", true, "ODBC;DSN=QM140DAT", "editor"},
        {"connect string", true, "ODBC;UID=other;DSN=QM140DAT", "other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.installed) {
            m_settings->Install(CDatabaseLogin::Defaults());
            ASSERT_TRUE(m_settings->SaveRegistryText(CDatabaseLogin::UserSetting, "editor"));
        }
        CCeDatabase database(m_prompt, m_settings.get(), &m_log);
        ASSERT_TRUE(database.OpenDatabase(c.connect));
        EXPECT_EQ(database.GetDatabase()->userName().toStdString(), c.user);
        EXPECT_TRUE(database.GetDatabase()->password().isEmpty());
    }
}
