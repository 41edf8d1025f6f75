#pragma once

#include "AppContext.h"
#include "CeDatabase.h"
#include "Clipboard.h"
#include "EmulatorProcess.h"
#include "ProgressDocumentIO.h"
#include "Registry.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "TraceLog.h"
#include "Version.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <string>

class CDocVorn;
class CFactoryGallery;
class CMainFrame;
class CPrompt;
class CRecoveryKeeper;

// The editor as a whole: it decides whether this process may run (one editor per user),
// opens the settings and the trace log, fixes the application folder, loads the hidden system
// page template, makes the main window and hands over to its welcome step. On exit it ends the
// emulator and empties the scratch folders.
class CZazadaZudiApp : public QObject {
    Q_OBJECT

public:
    // Shown, with the reason below it, when a first start cannot store the settings.
    static constexpr const char* RegistryText =
        "Could not load information from the registry.\nThe application is not installed "
        "properly!\nPlease re-install the application.";
    static constexpr const char* PathText = "Could not initialize the application's path";
    static constexpr const char* TemplateText =
        "Could not load the system page template \"SystemPage.cfg\".\nThe application is not "
        "installed properly!\nPlease re-install the application.";
    // The recovery question for the copy of the configuration with this file name.
    static std::string RecoveryQuestion(const std::string& original);
    static constexpr const char* NoAnswerText =
        "Halvex Tessaro is running already but does not answer.\nEnd it or wait until it "
        "answers, then try again.";
    static constexpr const char* FilterText =
        "Halvex Tessaro (ZT4700) Configuration Files (*.zcf)|*.zcf|";
    static constexpr const char* Extension = "ZCF";
    static constexpr const char* ProgramName = "tessaro";

    enum class Start {
        Running,
        // Another editor took the command line's file; this process ends with success.
        HandedOver,
        // A step failed and showed why; the process ends.
        Failed
    };

    // prompt: message boxes in the program, a script in tests. settingsVersion names the
    // settings group (the product version; tests give each run a group of its own).
    explicit CZazadaZudiApp(CPrompt& prompt,
                            const std::string& settingsVersion = TESSARO_PRODUCT_VERSION);
    ~CZazadaZudiApp() override;

    // The start-up steps in order; arguments are the program's (its name first).
    Start InitInstance(const QStringList& arguments);
    // Ends the emulator and empties the scratch folders (the recovery folder unless kept).
    void ExitInstance();

    // Offers each recovery copy an interrupted run left, by its configuration's name; true
    // when one was opened.
    bool OpenRecoveryFile();
    // Writes the recovery copies of the modified configurations; the number written.
    int WriteRecoveryCopies();

    CAppContext& GetContext() { return m_context; }
    CPrompt& GetPrompt() { return m_prompt; }
    CRegistry& GetRegistry() { return m_registry; }
    const std::string& GetSettingsVersion() const { return m_settingsVersion; }
    CTraceLog& GetTraceLog() { return m_log; }
    CProgressDocumentIO& GetDocumentIO() { return m_io; }
    CEmulatorProcess& GetEmulator() { return m_emulator; }
    // The IR code database, the gallery and the gallery's import staging database; closed
    // until a caller opens one.
    CCeDatabase& GetDatabase() { return m_database; }
    CCeDatabase& GetDatabaseGallery() { return m_databaseGallery; }
    CCeDatabase& GetDatabaseImport() { return m_databaseImport; }
    // The gallery's operations over the gallery database and the gallery folders.
    CFactoryGallery& GetGallery();
    CMainFrame* GetMainFrame() const { return m_mainFrame.get(); }
    CDocVorn* GetSystemPageDocument() const { return m_template.get(); }
    const std::string& GetCommandLineFile() const { return m_commandLineFile; }
    void SetKeepRecovery(bool keep) { m_keepRecovery = keep; }
    bool GetKeepRecovery() const { return m_keepRecovery; }

private:
    Start ClaimInstance();
    bool OpenSettings();
    bool FixApplicationPath();
    bool LoadSystemPage();
    // Opens the gallery when its data source is set up and offers its default button.
    void OpenGallery();
    void Trace(const char* operation, int level = 40);
    // SIGTERM or SIGHUP: the unsaved work is kept as recovery copies and the editor ends.
    void OnTerminationSignal(int signal);
    void StartRecovery();

    CPrompt& m_prompt;
    std::string m_settingsVersion;
    CRegistry m_registry;
    CTraceLog m_log;
    CProgressDocumentIO m_io;
    CAppContext m_context;
    CClipboard m_clipboard;
    CSingleInstance m_instance;
    CEmulatorProcess m_emulator;
    CCeDatabase m_database;
    CCeDatabase m_databaseGallery;
    CCeDatabase m_databaseImport;
    std::unique_ptr<CFactoryGallery> m_gallery;
    std::unique_ptr<CDocVorn> m_template;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::unique_ptr<CRecoveryKeeper> m_recovery;
    CTerminationSignals m_signals;
    std::string m_commandLineFile;
    bool m_keepRecovery = false;
};
