/*
 * Gives each test a fresh application folder and a settings group of its own. SetUp points the
 * settings store at a shared temporary location, sets TESSARO_HOME, and installs a registry under
 * a numbered version.
 */
#include "TempSettingsFixture.h"

#include "TemporaryConfigHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>

namespace {

std::atomic<int> groupCounter{0};

} // namespace

void CTempSettingsFixture::SetUp() {
    ASSERT_TRUE(home.isValid());
    CTemporaryConfigHome::Use();
    qputenv("TESSARO_HOME", home.path().toLocal8Bit());
    // The counter is shared by every test in the program: the first gets "app-test-1".
    version = "app-test-" + std::to_string(++groupCounter);
    registry = std::make_unique<CRegistry>(version);
    registry->Install();
}

void CTempSettingsFixture::TearDown() {
    qunsetenv("TESSARO_HOME");
}

std::string CTempSettingsFixture::PathOf(const std::string& name) const {
    return QDir(home.path()).filePath(QString::fromStdString(name)).toStdString();
}

std::string CTempSettingsFixture::MakeFile(const std::string& name) const {
    const QString path = QString::fromStdString(PathOf(name));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    return QFileInfo(path).canonicalFilePath().toStdString();
}
