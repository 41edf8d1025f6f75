/*
 * Implements the device fixture's set-up and its file helpers. SetUp points the settings store at
 * one temporary folder per program, and it does so before any settings are read. It then points
 * TESSARO_HOME at this test's temporary folder, installs a settings group with a unique name and
 * opens a trace log at the Chatty threshold. TearDown waits for worker threads before the fake
 * link is destroyed. Every helper resolves its relative paths under the test's temporary folder.
 */
#include "DeviceFixture.h"

#include "ConfigurationGenerator.h"
#include "WorkerThread.h"

#include <QDir>
#include <QFile>
#include <atomic>

namespace {

// The settings store lives in one temporary folder per test program, set before the first
// settings are read; each test then uses a group of its own.
QString ConfigHome() {
    // Both statics live for the whole program. The lambda runs once, so XDG_CONFIG_HOME is set a
    // single time, before the first settings read.
    static QTemporaryDir config;
    static const bool set = [] {
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        return true;
    }();
    (void)set;
    return config.path();
}

// Counts the tests run so far, so the groups are named "device-test-1", "device-test-2" and so on,
// and no test sees another's settings.
std::atomic<int> groupCounter{0};

} // namespace

void CDeviceFixture::SetUp() {
    ASSERT_TRUE(home.isValid());
    // Must run before the registry is created, so the settings store already points at the
    // temporary folder.
    ConfigHome();
    qputenv("TESSARO_HOME", home.path().toLocal8Bit());
    registry = std::make_unique<CRegistry>("device-test-" + std::to_string(++groupCounter));
    registry->Install();
    ASSERT_TRUE(log.Open(Home("trace.log")));
    log.SetThreshold(CTraceLog::Chatty);
}

void CDeviceFixture::TearDown() {
    // A cancelled worker may still be ending; it must not outlive the fake remote.
    EXPECT_TRUE(CWorkerThread::WaitForAllWorkers(std::chrono::seconds(10)));
    // Clears TESSARO_HOME so nothing after the test resolves paths into its deleted folder.
    qunsetenv("TESSARO_HOME");
}

void CDeviceFixture::FillSmallConfiguration(CDocVorn& document) const {
    // The generator reads from and writes into the pictures folder, so the folder is created
    // before Fill runs.
    QDir().mkpath(home.filePath("pictures"));
    CConfigurationGenerator::Options options;
    options.bitmapFolder = Home("pictures");
    options.devices = 1;
    options.pagesPerDevice = 1;
    options.buttonsPerPage = 2;
    options.distinctBitmaps = 2;
    CConfigurationGenerator::Fill(document, options);
}

std::string CDeviceFixture::Home(const QString& relative) const {
    return home.filePath(relative).toStdString();
}

void CDeviceFixture::WriteFile(const QString& relative, const QByteArray& content) const {
    const QString path = home.filePath(relative);
    // Creates the missing parent folders. If opening fails, the ASSERT fails the test and leaves
    // this helper without writing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

bool CDeviceFixture::Exists(const QString& relative) const {
    return QFileInfo::exists(home.filePath(relative));
}

QStringList CDeviceFixture::Entries(const QString& relative) const {
    return QDir(home.filePath(relative)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

std::string CDeviceFixture::LogText() const {
    QFile file(QString::fromStdString(log.GetPath()));
    // Empty when the log file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

std::vector<std::string> CDeviceFixture::Texts() const {
    std::vector<std::string> texts;
    for (const CScriptedPrompt::Shown& shown : prompt.GetShown())
        texts.push_back(shown.text);
    return texts;
}
