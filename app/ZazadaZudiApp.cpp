#include "ZazadaZudiApp.h"

#include "AppPaths.h"
#include "DataSourceSetup.h"
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "FactoryGallery.h"
#include "GalleryWindow.h"
#include "MainFrame.h"
#include "Prompt.h"
#include "RecoveryCopies.h"
#include "RecoveryKeeper.h"
#include "SystemPageLoader.h"
#include "TraceLogStart.h"
#include "UserInstall.h"
#include "Version.h"
#include "WorkerThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <clocale>

namespace {

// How often a start tries to hand over or listen before it runs on its own.
constexpr int ClaimAttempts = 3;
// How long the exit waits for a job a cancel abandoned.
constexpr std::chrono::seconds WorkerGrace{10};

} // namespace

CZazadaZudiApp::CZazadaZudiApp(CPrompt& prompt, const std::string& settingsVersion)
    : m_prompt(prompt), m_settingsVersion(settingsVersion), m_registry(settingsVersion),
      m_context(prompt, &m_log, m_io), m_database(prompt, &m_registry, &m_log),
      m_databaseGallery(prompt, &m_registry, &m_log),
      m_databaseImport(prompt, &m_registry, &m_log) {
    m_context.SetRegistry(&m_registry);
    m_context.SetClipboard(&m_clipboard);
}

CZazadaZudiApp::~CZazadaZudiApp() {
    m_recovery.reset();
    m_mainFrame.reset();
    CWorkerThread::WaitForAllWorkers(WorkerGrace);
    m_context.SetTemplateDocument(nullptr);
    m_template.reset();
    m_log.Close();
}

void CZazadaZudiApp::Trace(const char* operation, int level) {
    m_log.Write(level, operation);
}

CZazadaZudiApp::Start CZazadaZudiApp::InitInstance(const QStringList& arguments) {
    if (arguments.size() > 1)
        m_commandLineFile = QFileInfo(arguments[1]).absoluteFilePath().toStdString();
    if (const Start claimed = ClaimInstance(); claimed != Start::Running)
        return claimed;
    // From here on a termination signal ends the editor through its event loop.
    connect(&m_signals, &CTerminationSignals::Received, this, &CZazadaZudiApp::OnTerminationSignal,
            Qt::UniqueConnection);
    if (!m_signals.Install())
        m_log.WriteError("CZazadaZudiApp::InitInstance, no handler for SIGTERM and SIGHUP");
    if (!OpenSettings())
        return Start::Failed;
    CTraceLogStart::Open(m_log, ProgramName, m_registry);
    Trace("CZazadaZudiApp::InitInstance", 20);
    if (!FixApplicationPath())
        return Start::Failed;
    // The first start makes the data sources and their databases; a failure is told once and
    // the editor goes on without them.
    CDataSourceSetup(&m_log).Run(m_prompt);
    // The user's locale for texts and dates; numbers in files stay in the C form.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    m_context.SetAdvancedMode(m_registry.GetRegistryValue("Advanced Mode") == 1);
    m_mainFrame = std::make_unique<CMainFrame>(*this);
    m_io.SetWindow(m_mainFrame.get());
    if (!LoadSystemPage())
        return Start::Failed;
    // The gallery opens at its first use, the default button's too.
    m_databaseGallery.SetDSN("ZT4700_EDIT_GALLERY");
    m_context.SetDefaultButtonLoader([this] { OpenGallery(); });
    connect(&m_instance, &CSingleInstance::FileRequested, m_mainFrame.get(),
            &CMainFrame::OnFileRequested);
    StartRecovery();
    m_mainFrame->showMaximized();
    QTimer::singleShot(0, m_mainFrame.get(), &CMainFrame::OnShowWelcome);
    // Files later starts handed over meanwhile open after the welcome step.
    m_instance.StartDelivering();
    return Start::Running;
}

// One editor per user: a later start hands its file over and ends. The first listens before
// its slow steps, so that a start meanwhile waits for it; of two starts at the same moment
// the one that lost the socket hands over to the other.
CZazadaZudiApp::Start CZazadaZudiApp::ClaimInstance() {
    const QString file = QString::fromStdString(m_commandLineFile);
    for (int attempt = 0; attempt < ClaimAttempts; ++attempt) {
        switch (CSingleInstance::HandOver(file)) {
        case CSingleInstance::HandOverResult::Accepted:
            return Start::HandedOver;
        case CSingleInstance::HandOverResult::NoAnswer:
            m_prompt.Ask(NoAnswerText, "", CPrompt::Buttons::Ok, CPrompt::Icon::Stop);
            return Start::Failed;
        case CSingleInstance::HandOverResult::NoEditor:
            break;
        }
        if (m_instance.Listen())
            return Start::Running;
    }
    // No socket to be had: this editor runs on its own.
    return Start::Running;
}

// A first start without settings (a program a package installed, started from the desktop
// menu) runs the install step itself: the settings here, the data sources as at every start.
bool CZazadaZudiApp::OpenSettings() {
    if (m_registry.IsInstalled())
        return true;
    std::string error;
    if (CUserInstall(m_registry).InstallSettings(error))
        return true;
    m_prompt.Ask(std::string(RegistryText) + "\n\nThe settings could not be stored: " + error + ".",
                 "", CPrompt::Buttons::Ok, CPrompt::Icon::Stop);
    return false;
}

bool CZazadaZudiApp::FixApplicationPath() {
    const std::string folder = CAppPaths::GetApplicationFolder();
    if (!folder.empty() && QDir().mkpath(QString::fromStdString(folder)))
        return true;
    m_prompt.Ask(PathText, "", CPrompt::Buttons::Ok, CPrompt::Icon::Stop);
    return false;
}

bool CZazadaZudiApp::LoadSystemPage() {
    Trace("CZazadaZudiApp::LoadTemplates", 20);
    m_template = std::make_unique<CDocVorn>(m_context);
    if (CSystemPageLoader::Load(*m_template)) {
        m_context.SetTemplateDocument(m_template.get());
        return true;
    }
    m_template.reset();
    m_log.WriteError("CZazadaZudiApp::LoadTemplates, cannot read the system page template");
    m_prompt.Ask(TemplateText, "", CPrompt::Buttons::Ok, CPrompt::Icon::Stop);
    return false;
}

std::string CZazadaZudiApp::RecoveryQuestion(const std::string& original) {
    return "A temporary version of the configuration file \"" + original +
           "\" was stored.\n\nDo you want to recover this configuration file?";
}

// Each copy in turn: Yes opens it, No throws it away, Cancel keeps it and the ones not asked
// yet for the next start. A copy that fails to open stays until the exit.
bool CZazadaZudiApp::OpenRecoveryFile() {
    Trace("CZazadaZudiApp::OpenRecoveryFile");
    bool opened = false;
    for (const CRecoveryCopies::Copy& copy : CRecoveryCopies::List()) {
        const CPrompt::Answer answer =
            m_prompt.Ask(RecoveryQuestion(copy.original), "", CPrompt::Buttons::YesNoCancel,
                         CPrompt::Icon::Warning);
        if (answer == CPrompt::Answer::Cancel) {
            m_keepRecovery = true;
            break;
        }
        if (answer == CPrompt::Answer::Yes) {
            if (!m_mainFrame || !m_mainFrame->OpenRecovered(copy.path, copy.original))
                continue;
            opened = true;
        }
        CRecoveryCopies::Discard(copy);
    }
    return opened;
}

// The copies are written every few minutes, and when the session ends or the editor is told
// to end.
void CZazadaZudiApp::StartRecovery() {
    CDocumentWindows& documents = m_mainFrame->GetDocuments();
    m_recovery = std::make_unique<CRecoveryKeeper>(documents, m_registry);
    connect(&documents, &CDocumentWindows::DocumentSaved, m_recovery.get(),
            [this](const CDocVorn* document) { m_recovery->Forget(*document); });
    connect(&documents, &CDocumentWindows::DocumentClosed, m_recovery.get(),
            [this](const CDocVorn* document) { m_recovery->Forget(*document); });
}

int CZazadaZudiApp::WriteRecoveryCopies() {
    return m_recovery ? m_recovery->WriteAll() : 0;
}

// The copies survive the exit; every event loop, a question's too, ends.
void CZazadaZudiApp::OnTerminationSignal(int signal) {
    m_log.Write(0, "CZazadaZudiApp::OnTerminationSignal, signal " + std::to_string(signal));
    WriteRecoveryCopies();
    // A question the ending interrupts may close a window as if answered No.
    if (m_recovery)
        m_recovery->KeepAll();
    m_keepRecovery = true;
    QCoreApplication::exit(0);
}

CFactoryGallery& CZazadaZudiApp::GetGallery() {
    if (!m_gallery) {
        m_gallery = std::make_unique<CFactoryGallery>(m_databaseGallery, m_prompt, &m_log,
                                                      CAppPaths::Folder("Gallery/Bitmaps"),
                                                      CAppPaths::Folder("Import"));
        m_gallery->SetRegistry(&m_registry);
    }
    return *m_gallery;
}

// A gallery whose data source is missing stays closed without a word: the editor works
// without it, and the gallery window tells when it is opened.
void CZazadaZudiApp::OpenGallery() {
    // The gallery may have been opened by its first use already: its queries keep that
    // connection.
    if (!m_databaseGallery.GetDatabase()) {
        if (m_databaseGallery.ReadDSNDatabaseFile().empty() || !m_databaseGallery.IsDBOnDisk())
            return;
        if (!m_databaseGallery.OpenDatabase(CFactoryGallery::ConnectString))
            return;
    }
    if (m_mainFrame)
        m_mainFrame->GetGallery().LoadDefaultButton();
}

void CZazadaZudiApp::ExitInstance() {
    Trace("CZazadaZudiApp::ExitInstance");
    m_database.CloseDatabase();
    // The default button lives in the gallery window's model, which goes with the main window.
    m_databaseGallery.CloseDatabase();
    m_databaseImport.CloseDatabase();
    m_emulator.Terminate();
    CWorkerThread::WaitForAllWorkers(WorkerGrace);
    for (const char* folder : {"DATA", "SIMULATOR", "DATA_UPLOAD"})
        CAppPaths::CleanUpDir(CAppPaths::Folder(folder));
    if (!m_keepRecovery)
        CAppPaths::CleanUpDir(CAppPaths::Folder("RECOVERY"));
}
