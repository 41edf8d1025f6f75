/*
 * Sets up and drives an editor that runs inside the test process. SetUp points the application
 * folder and the data-source file into the test's temporary folder and picks a settings group no
 * earlier test in the process has used. StartEditor then installs that group unless a test turned
 * this off, builds the application around the scripted prompt (or appPrompt when set) and runs its
 * start-up. Frame and Status need a started editor. TearDown ends any editor before it clears the
 * environment variables.
 */
#include "EditorFixture.h"

#include "ConfigurationGenerator.h"
#include "DocVorn.h"
#include "MainFrame.h"
#include "MainStatusBar.h"
#include "SingleInstance.h"
#include "TemporaryConfigHome.h"
#include "ZcfDocumentIO.h"

#include <QCoreApplication>
#include <QTest>
#include <atomic>

namespace {

// Shared by every test in the process, so the groups are "editor-test-1", "editor-test-2" and so
// on, and no test reads settings an earlier one left.
std::atomic<int> groupCounter{0};

} // namespace

void CEditorFixture::SetUp() {
    ASSERT_TRUE(home.isValid());
    CTemporaryConfigHome::Use();
    qputenv("TESSARO_HOME", home.filePath("app").toLocal8Bit());
    qputenv("ODBCINI", home.filePath("odbc.ini").toLocal8Bit());
    settingsVersion = "editor-test-" + std::to_string(++groupCounter);
    registry = std::make_unique<CRegistry>(settingsVersion);
}

void CEditorFixture::TearDown() {
    // Only a test that started an editor has one to stop; the window is closed before ExitInstance
    // so its end runs while the application still exists.
    if (app) {
        if (app->GetMainFrame())
            app->GetMainFrame()->close();
        app->ExitInstance();
        app.reset();
    }
    qunsetenv("TESSARO_HOME");
    qunsetenv("ODBCINI");
}

CZazadaZudiApp::Start CEditorFixture::StartEditor(const QStringList& arguments) {
    if (installSettings)
        registry->Install();
    app = std::make_unique<CZazadaZudiApp>(appPrompt ? *appPrompt : prompt, settingsVersion);
    // The program's name goes first, so {"a.zcf"} reaches InitInstance as {"tessaro", "a.zcf"}.
    const CZazadaZudiApp::Start start = app->InitInstance(QStringList{"tessaro"} + arguments);
    // The welcome step is posted to run once the window shows.
    QCoreApplication::processEvents();
    QTest::qWait(10);
    return start;
}

CMainFrame& CEditorFixture::Frame() const {
    // Dereferenced unchecked: this needs a StartEditor whose start made a window.
    return *app->GetMainFrame();
}

std::string CEditorFixture::Path(const std::string& name) const {
    return home.filePath(QString::fromStdString(name)).toStdString();
}

std::string CEditorFixture::WriteConfiguration(const std::string& name, bool advanced) const {
    CScriptedPrompt quiet;
    CZcfDocumentIO io;
    CAppContext context(quiet, nullptr, io);
    context.SetAdvancedMode(advanced);
    CDocVorn document(context);
    CConfigurationGenerator::Options options;
    options.devices = 2;
    options.bitmapFolder = Path("bitmaps-" + name);
    CConfigurationGenerator::Fill(document, options);
    const std::string path = Path(name);
    // EXPECT rather than ASSERT, since the helper returns a value; the path comes back whether or
    // not the save succeeded.
    EXPECT_TRUE(io.Save(document, path)) << path;
    return path;
}

std::vector<std::string> CEditorFixture::Messages() const {
    std::vector<std::string> texts;
    for (const CScriptedPrompt::Shown& shown : prompt.GetShown())
        texts.push_back(shown.text);
    return texts;
}

QString CEditorFixture::EditorProgram() {
    return qEnvironmentVariable("TESSARO_TEST_EDITOR", TESSARO_EDITOR_PROGRAM);
}

bool CEditorFixture::WaitUntilAnswering(QProcess& editor) {
    // At most 200 rounds of 50 ms plus the hand-over's own waits; the loop stops early once the
    // process has ended.
    for (int i = 0; i < 200 && editor.state() == QProcess::Running; ++i) {
        QTest::qWait(50);
        if (CSingleInstance::HandOver(QString(), 200, 200) ==
            CSingleInstance::HandOverResult::Accepted)
            return true;
    }
    return false;
}

QString CEditorFixture::Status() const {
    return Frame().GetStatusBar().currentMessage();
}
