/*
 * Tests the editor's data-source settings: the fixture's set-up writes the three sources, Loaded
 * reads them back, and a test edits one source, stores it and checks the user's ODBC file through
 * COdbcIniFile. TestConnection is static and takes the login apart from the source; it returns an
 * empty string on success, otherwise text naming the source and the failing value. Server fills a
 * source and login from a server file named by an environment variable, and the server test skips
 * without one unless CI is "true".
 */
#include "DataSourceFixture.h"
#include "DataSourceSettings.h"
#include "DataSourceSetup.h"
#include "OdbcIniFile.h"

#include <QString>

namespace {

using Kind = CDataSourceSettings::Kind;

class DataSourceSettings : public CDataSourceFixture {
protected:
    // A failed load is reported with its error text, yet the settings are still returned, so the
    // test can go on.
    CDataSourceSettings Loaded() {
        CDataSourceSettings settings;
        std::string error;
        EXPECT_TRUE(settings.Load(error)) << error;
        return settings;
    }

    // The shared test server's section (scripts/start-postgres.sh), when one is configured.
    static bool Server(CDataSourceSettings::Source& source, CDatabaseLogin& login) {
        const QString file = qEnvironmentVariable("TESSARO_TEST_POSTGRES_ODBCINI");
        COdbcIniFile server;
        std::string error;
        if (file.isEmpty() || !server.Load(file.toStdString(), error))
            return false;
        source.kind = Kind::Server;
        source.host = server.GetValue("QM140DAT", "Servername").value_or("");
        source.port =
            QString::fromStdString(server.GetValue("QM140DAT", "Port").value_or("")).toInt();
        source.database = server.GetValue("QM140DAT", "Database").value_or("");
        login = {server.GetValue("QM140DAT", "Username").value_or(""),
                 server.GetValue("QM140DAT", "Password").value_or("")};
        return true;
    }
};

} // namespace

// A source moved to a server and back: only its own entries change, the other sources and
// every other line stay; the server's section names no password.
TEST_F(DataSourceSettings, StoringChangesOnlyTheSourcesEntries) {
    SetUpDataSources();
    const std::string gallery = CDataSourceSetup::DatabaseFile(CDataSourceSetup::Sources()[1]);
    // A comment and a foreign section are appended so that storing can be shown to keep them.
    WriteFile("odbc.ini", ReadFile(IniPath()) + "; the user's own\n[Other]\nDriver=x\n");
    CDataSourceSettings settings = Loaded();
    // The set-up's three sources load with QM140DAT first and the gallery second, as a database
    // file.
    ASSERT_EQ(settings.GetSources().size(), 3u);
    EXPECT_EQ(settings.GetSources()[1].kind, Kind::File);
    EXPECT_EQ(settings.GetSources()[1].file, gallery);
    CDataSourceSettings::Source* codes = settings.Find("QM140DAT");
    ASSERT_NE(codes, nullptr);
    *codes = {"QM140DAT", Kind::Server, "", "db.example", 5433, "codes"};
    std::string error;
    ASSERT_TRUE(settings.Store(error)) << error;
    COdbcIniFile file;
    ASSERT_TRUE(file.Load(IniPath(), error));
    EXPECT_EQ(file.GetValue("QM140DAT", "Driver"), CDataSourceSettings::ServerDriver);
    EXPECT_EQ(file.GetValue("QM140DAT", "Servername"), "db.example");
    EXPECT_EQ(file.GetValue("QM140DAT", "Port"), "5433");
    EXPECT_EQ(file.GetValue("QM140DAT", "Database"), "codes");
    // The server section carries no Password key at all.
    EXPECT_FALSE(file.GetValue("QM140DAT", "Password"));
    EXPECT_EQ(file.GetDatabaseFile("ZT4700_EDIT_GALLERY"), gallery);
    EXPECT_EQ(file.GetValue("Other", "Driver"), "x");
    EXPECT_NE(file.ToText().find("; the user's own"), std::string::npos);
    // A fresh load gives back exactly the stored server source.
    EXPECT_EQ(Loaded().GetSources()[0], *codes);

    // Moving it back to a file must also drop the server entries, which NamesServer checks.
    codes->kind = Kind::File;
    codes->file = Path("codes.db");
    ASSERT_TRUE(settings.Store(error)) << error;
    ASSERT_TRUE(file.Load(IniPath(), error));
    EXPECT_FALSE(file.NamesServer("QM140DAT"));
    EXPECT_EQ(file.GetDatabaseFile("QM140DAT"), Path("codes.db"));
}

// "Test connection" says what is wrong, naming the source and the value: a missing file, a
// file that is no database, a server that refuses; the password never shows.
TEST_F(DataSourceSettings, TestConnectionSaysWhatIsWrong) {
    SetUpDataSources();
    WriteFile("not-a-database.db", "plain text, not a database file at all\n");
    const CDatabaseLogin login{"tessaro", "secret-word"};
    struct Case {
        CDataSourceSettings::Source source;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {{"QM140DAT", Kind::File, Path("missing.db"), "", 5432, ""},
         {"\"" + Path("missing.db") + "\"", "QM140DAT", "does not exist"}},
        {{"QM140DAT", Kind::File, Path("not-a-database.db"), "", 5432, ""},
         {"not-a-database.db", "cannot be read"}},
        {{"QM140DAT", Kind::Server, "", "", 5432, "codes"}, {"names no server"}},
        // Port 1 on loopback refuses at once.
        {{"ZT4700_EDIT_GALLERY", Kind::Server, "", "127.0.0.1", 1, "codes"},
         {"\"127.0.0.1:1\"", "ZT4700_EDIT_GALLERY", "refused"}},
    };
    for (const Case& c : cases) {
        // Each expected part must appear in the problem text, and the login's password never may.
        const std::string problem = CDataSourceSettings::TestConnection(c.source, login);
        SCOPED_TRACE(problem);
        for (const std::string& part : c.says)
            EXPECT_NE(problem.find(part), std::string::npos) << part;
        EXPECT_EQ(problem.find("secret-word"), std::string::npos);
    }
    // The source the set-up made opens with this login, so the answer is empty.
    const CDataSourceSettings::Source made = Loaded().GetSources()[0];
    EXPECT_EQ(CDataSourceSettings::TestConnection(made, login), "");
}

// Against the shared test server: the right login answers, a wrong password is refused with
// the server's reason and without the password.
TEST_F(DataSourceSettings, TestConnectionOnAServer) {
    CDataSourceSettings::Source source;
    source.name = "QM140DAT";
    CDatabaseLogin login;
    if (!Server(source, login)) {
        // On CI a missing server fails the test instead of skipping it.
        if (qEnvironmentVariable("CI") == "true")
            FAIL() << "TESSARO_TEST_POSTGRES_ODBCINI names no server";
        GTEST_SKIP() << "no test server (scripts/start-postgres.sh)";
    }
    EXPECT_EQ(CDataSourceSettings::TestConnection(source, login), "");
    // The password now differs from the server's, so the login is refused with the server's
    // reason.
    login.password += "-wrong";
    const std::string problem = CDataSourceSettings::TestConnection(source, login);
    EXPECT_NE(problem.find("refused"), std::string::npos) << problem;
    EXPECT_NE(problem.find("password"), std::string::npos) << problem;
    EXPECT_EQ(problem.find(login.password), std::string::npos) << problem;
}
