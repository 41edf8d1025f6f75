#include "DataSourceSetup.h"
#include "OdbcIniFile.h"
#include "TemporaryConfigHome.h"
#include "UserInstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// A settings group per test; the data-source file and application folder of the test's own.
class UserInstall : public testing::Test {
protected:
    void SetUp() override {
        CTemporaryConfigHome::Use();
        static int group = 0;
        ASSERT_TRUE(m_dir.isValid());
        m_settings = std::make_unique<CRegistry>("user-install-test-" + std::to_string(++group));
        qputenv("ODBCINI", m_dir.filePath("odbc.ini").toLocal8Bit());
        qputenv("TESSARO_HOME", m_dir.filePath("home").toLocal8Bit());
    }
    void TearDown() override {
        qunsetenv("ODBCINI");
        qunsetenv("TESSARO_HOME");
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CRegistry> m_settings;
};

} // namespace

// The install step makes the settings group with the editor's defaults and the three data
// sources; run again, it keeps what the user changed and changes nothing else.
TEST_F(UserInstall, InstallsSettingsAndDataSourcesAndKeepsChoices) {
    std::ostringstream first;
    ASSERT_TRUE(CUserInstall(*m_settings).Run(first)) << first.str();
    EXPECT_TRUE(m_settings->IsInstalled());
    const struct {
        const char* name;
        int value;
    } numbers[] = {{"Welcome", 1},     {"VornWelcome", 1},   {"Log Level", 0},
                   {"Show Border", 1}, {"Border Margin", 5}, {"Grid Columns", 11},
                   {"Grid Rows", 15},  {"Grid Snap", 0},     {"Low Battery Level", 20}};
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.name);
        EXPECT_TRUE(m_settings->HasRegistryValue(n.name));
        EXPECT_EQ(m_settings->GetRegistryValue(n.name), n.value);
    }
    EXPECT_EQ(m_settings->GetRegistryText("Database User"), "Admin");
    EXPECT_TRUE(m_settings->HasRegistryValue("Database Password"));
    EXPECT_EQ(m_settings->GetRegistryText("Database Password"), "");
    COdbcIniFile sources;
    std::string error;
    ASSERT_TRUE(sources.Load(m_dir.filePath("odbc.ini").toStdString(), error));
    for (const CDataSourceSetup::Source& source : CDataSourceSetup::Sources())
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(sources.GetDatabaseFile(source.name))))
            << source.name;

    ASSERT_TRUE(m_settings->SaveRegistryValue("Border Margin", 9));
    ASSERT_TRUE(m_settings->SaveRegistryValue("Welcome", 0));
    std::ostringstream second;
    ASSERT_TRUE(CUserInstall(*m_settings).Run(second)) << second.str();
    EXPECT_EQ(m_settings->GetRegistryValue("Border Margin"), 9);
    EXPECT_EQ(m_settings->GetRegistryValue("Welcome"), 0);
    EXPECT_NE(second.str().find("0 of"), std::string::npos) << second.str();
}

// Data sources that cannot be set up fail the step, with the reason, but the settings are
// installed all the same, so the editor starts.
TEST_F(UserInstall, SettingsAreInstalledWhenTheDataSourcesFail) {
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("odbc.ini")));
    std::ostringstream out;
    EXPECT_FALSE(CUserInstall(*m_settings).Run(out));
    EXPECT_TRUE(m_settings->IsInstalled());
    EXPECT_NE(out.str().find("error: cannot read " + m_dir.filePath("odbc.ini").toStdString()),
              std::string::npos)
        << out.str();
}
