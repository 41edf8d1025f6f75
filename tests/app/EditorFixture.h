#pragma once

#include "ScriptedPrompt.h"
#include "ZazadaZudiApp.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class CMainFrame;

// The editor started in the test's process on the offscreen platform: a fresh application
// folder, a settings group of its own (installed unless a test says otherwise) and a scripted
// prompt that answers and records every question.
class CEditorFixture : public testing::Test {
public:
    // The editor program the tests start as a process of its own: the build's, or the one
    // TESSARO_TEST_EDITOR names (a copy that a build running meanwhile cannot replace).
    static QString EditorProgram();

protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the start-up with the arguments after the program's name; the welcome step has
    // run when it returns.
    CZazadaZudiApp::Start StartEditor(const QStringList& arguments = {});
    CMainFrame& Frame() const;
    // A file below the test's folder.
    std::string Path(const std::string& name) const;
    // Writes a configuration file (saved in advanced mode when asked).
    std::string WriteConfiguration(const std::string& name, bool advanced = false) const;
    // The texts of every message shown so far.
    std::vector<std::string> Messages() const;
    // The status bar's message.
    QString Status() const;
    // Waits until an editor started as its own process answers a later start (its window is
    // up and its event loop runs); false when it ended or never answered.
    static bool WaitUntilAnswering(QProcess& editor);

    QTemporaryDir home;
    std::string settingsVersion;
    CScriptedPrompt prompt;
    // The prompt the editor asks through, when not the scripted one above.
    CPrompt* appPrompt = nullptr;
    std::unique_ptr<CRegistry> registry;
    std::unique_ptr<CZazadaZudiApp> app;
    bool installSettings = true;
};

// Qt's strings in test messages as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
