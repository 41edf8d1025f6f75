/*
 * Gives each database test a temporary folder of its own: SetUp points ODBCINI and TESSARO_HOME
 * into it, opens a settings group with a unique name and writes every trace line to trace.log
 * there. TearDown closes the log and unsets both variables so no later test reads this folder.
 * Path resolves names inside the folder, and the other helpers write, read and set up data sources
 * through it.
 */
#include "DataSourceFixture.h"

#include "DataSourceSetup.h"
#include "TemporaryConfigHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>

namespace {

// Gives each fixture a distinct settings group, the first being "database-test-1", so no test
// reads settings another saved.
std::atomic<int> groupCounter{0};

} // namespace

void CDataSourceFixture::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    CTemporaryConfigHome::Use();
    qputenv("ODBCINI", QString::fromStdString(IniPath()).toLocal8Bit());
    qputenv("TESSARO_HOME", QString::fromStdString(Path("home")).toLocal8Bit());
    m_settings = std::make_unique<CRegistry>("database-test-" + std::to_string(++groupCounter));
    ASSERT_TRUE(m_log.Open(Path("trace.log")));
    m_log.SetThreshold(CTraceLog::Chatty);
}

void CDataSourceFixture::TearDown() {
    m_log.Close();
    qunsetenv("ODBCINI");
    qunsetenv("TESSARO_HOME");
}

std::string CDataSourceFixture::Path(const std::string& relative) const {
    return m_dir.filePath(QString::fromStdString(relative)).toStdString();
}

void CDataSourceFixture::WriteFile(const std::string& relative, const std::string& text) const {
    const QString path = QString::fromStdString(Path(relative));
    // Parent folders are made first, so names such as "shared/ir.db" can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), qint64(text.size()));
}

std::string CDataSourceFixture::ReadFile(const std::string& path) const {
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened reads as an empty string rather than failing the test.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

void CDataSourceFixture::SetUpDataSources() {
    const CDataSourceSetup::Outcome outcome = CDataSourceSetup(&m_log).Apply();
    ASSERT_TRUE(outcome.Succeeded()) << outcome.problems.front();
}

std::string CDataSourceFixture::Section(const std::string& name, const std::string& database) {
    return "[" + name + "]\nDriver=" + CDataSourceSetup::FindSqliteDriver() +
           "\nDatabase=" + database + "\n";
}
