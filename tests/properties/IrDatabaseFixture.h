#pragma once

#include "CeDatabase.h"
#include "ExtendedData.h"
#include "IrCodeRows.h"
#include "Registry.h"
#include "ScriptedPrompt.h"
#include "TraceLog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Where the IR code database of a test lives: a database file of the embedded driver, or a
// schema of its own on the shared test server named by $TESSARO_TEST_POSTGRES_ODBCINI (a
// data-source file whose section "QM140DAT" names the server, database, user and password;
// scripts/start-postgres.sh makes one).
enum class IrServer { Sqlite, Postgres };

// The data source "QM140DAT" of a test: a data-source file, application folder and settings of
// the test's own, an empty database on the chosen server, a scripted prompt and a trace log.
class CIrDatabaseFixture : public testing::Test {
public:
    static constexpr const char* PostgresVariable = "TESSARO_TEST_POSTGRES_ODBCINI";

    // The servers to run on: the embedded one always, the shared one when configured.
    static std::vector<IrServer> Servers();
    static std::string ServerName(const testing::TestParamInfo<IrServer>& info);

protected:
    virtual IrServer Server() const = 0;
    void SetUp() override;
    void TearDown() override;

    // Runs SQL statements (a script: each ends with ";" at a line end) on the test database.
    void RunSql(const std::string& script);
    void LoadSchema();
    void InsertRows(const CIrCodeRows& rows);
    // The schema and SampleIrRows.
    void LoadSample();
    // The database emptied of every table.
    void ResetDatabase();
    // The data source then names a database that does not exist.
    void RemoveDatabase();
    // Opens the connection the tests query through on the test's data source.
    bool OpenDatabase();

    std::string Path(const std::string& relative) const;
    std::string ReadLog() const;

    QTemporaryDir m_dir;
    CScriptedPrompt m_prompt;
    CTraceLog m_log;
    std::unique_ptr<CRegistry> m_settings;
    std::unique_ptr<CCeDatabase> m_database;
    // The connect string of the test's data source. The driver manager keeps what it read of
    // a data source name for a while, whatever file $ODBCINI names, so every test and every
    // change of the data source gets a name of its own ("QM140DAT_<n>").
    std::string m_connect;

private:
    void SetUpSqlite();
    void SetUpPostgres();
    // Writes the test's data source under a new name: body holds its lines.
    void WriteDataSource(const std::string& body);
    // Points the data source at a database of the server.
    void WriteServerSource(const std::string& database);
    // Runs statements on the shared server outside the test's schema.
    void RunAdmin(const std::string& statement);

    std::string m_schema;         // Postgres: the test's own schema
    std::string m_serverSection;  // Postgres: the data source lines naming the server
    std::string m_serverDatabase; // Postgres: the test database on it
};

// The fixture on each server in turn.
class CIrDatabaseTest : public CIrDatabaseFixture, public testing::WithParamInterface<IrServer> {
protected:
    IrServer Server() const override { return GetParam(); }
};

// The fixture on each server with the schema and the sample rows loaded.
class CIrSampleDatabaseTest : public CIrDatabaseTest {
protected:
    void SetUp() override;
};

// The fixture on the embedded database only (what only a database file can show).
class CIrSqliteTest : public CIrDatabaseFixture {
protected:
    IrServer Server() const override { return IrServer::Sqlite; }
};

// The embedded database with the sample rows loaded.
class CIrSqliteSampleTest : public CIrSqliteTest {
protected:
    void SetUp() override;
};

// A small IR code database whose lists and translations the tests know.
CIrCodeRows SampleIrRows();
// Extended data with the given published device, brand and code set ids.
CExtendedData IrData(int device, int brand, int codeSet);
