/*
 * Gives each device test a temporary home folder, a freshly installed settings group with its own
 * name, and a trace log inside the temporary folder. TearDown waits for workers before it closes
 * the log. Helpers read back what the scripted prompt showed, poll with events running, and preset
 * the port settings.
 */
#include "AppDeviceFixture.h"

#include "ComPort.h"
#include "ConfigurationGenerator.h"
#include "ConnectionSetting.h"
#include "TemporaryConfigHome.h"
#include "WorkerThread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>
#include <algorithm>
#include <atomic>

namespace {

// Counts the groups made in this process, so no two tests of one run share a settings group.
std::atomic<int> groupCounter{0};

} // namespace

bool CListedPortSource::Exists(const std::string& devicePath) const {
    return existing.count(devicePath) != 0 || QFileInfo::exists(QString::fromStdString(devicePath));
}

void CAppDeviceFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    CTemporaryConfigHome::Use();
    QDir(dir.path()).mkpath("home");
    qputenv("TESSARO_HOME", dir.filePath("home").toLocal8Bit());
    registry = std::make_unique<CRegistry>("app-device-test-" + std::to_string(++groupCounter));
    // Installed before use, because a group that is not installed answers reads with 0 and refuses
    // writes.
    registry->Install();
    app.SetRegistry(registry.get());
    ASSERT_TRUE(log.Open(Path("trace.log")));
}

void CAppDeviceFixture::TearDown() {
    // A cancelled worker may still be ending; it must not outlive what it uses.
    EXPECT_TRUE(CWorkerThread::WaitForAllWorkers(std::chrono::seconds(10)));
    log.Close();
    qunsetenv("TESSARO_HOME");
}

std::string CAppDeviceFixture::Path(const QString& relative) const {
    return dir.filePath(relative).toStdString();
}

std::vector<std::string> CAppDeviceFixture::Texts() const {
    std::vector<std::string> texts;
    for (const CScriptedPrompt::Shown& shown : prompt.GetShown())
        texts.push_back(shown.text);
    return texts;
}

bool CAppDeviceFixture::Shown(const std::string& text) const {
    const std::vector<std::string> texts = Texts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool CAppDeviceFixture::WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // The condition is checked before the first wait, so one that already holds returns at once.
    // qWait runs events meanwhile, so signals queued from worker threads can arrive.
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

void CAppDeviceFixture::ChoosePort(CRegistry& settings, const std::string& path) {
    // These writes go through settings, which must be installed; otherwise they store nothing.
    settings.SaveRegistryText(CComPort::ExtraPortsSetting, path);
    settings.SaveRegistryValue(CConnectionSetting::NumberSetting, 1);
    settings.SaveRegistryText(CConnectionSetting::DeviceSetting, path);
}

void CAppDeviceFixture::Fill(CDocVorn& document, int devices) const {
    CConfigurationGenerator::Options options;
    options.bitmapFolder = Path("pictures");
    QDir().mkpath(QString::fromStdString(options.bitmapFolder));
    options.devices = devices;
    CConfigurationGenerator::Fill(document, options);
}
