#include "ZazadaZudiApp.h"

#include "AppPaths.h"
#include "FactoryGallery.h"
#include "GalleryWindow.h"
#include "DataSourceSetup.h"
#include "DocVorn.h"
#include "MainFrame.h"
#include "Prompt.h"
#include "SystemPageLoader.h"
#include "TraceLogStart.h"
#include "Version.h"
#include "WorkerThread.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTimer>
#include <clocale>

namespace {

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
    // One editor per user: a later start hands its file over and ends.
    if (CSingleInstance::HandOver(QString::fromStdString(m_commandLineFile)))
        return Start::HandedOver;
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
    OpenGallery();
    m_instance.Listen();
    connect(&m_instance, &CSingleInstance::FileRequested, m_mainFrame.get(),
            &CMainFrame::OnFileRequested);
    m_mainFrame->showMaximized();
    QTimer::singleShot(0, m_mainFrame.get(), &CMainFrame::OnShowWelcome);
    return Start::Running;
}

bool CZazadaZudiApp::OpenSettings() {
    if (m_registry.IsInstalled())
        return true;
    m_prompt.Ask(RegistryText, "", CPrompt::Buttons::Ok, CPrompt::Icon::Stop);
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

bool CZazadaZudiApp::OpenRecoveryFile() {
    Trace("CZazadaZudiApp::OpenRecoveryFile");
    const QString folder = QString::fromStdString(CAppPaths::Folder("RECOVERY"));
    QDirIterator files(folder, {"*.zcf"}, QDir::Files);
    if (!files.hasNext())
        return false;
    const std::string path = files.next().toStdString();
    const CPrompt::Answer answer =
        m_prompt.Ask(RecoveryText, "", CPrompt::Buttons::YesNoCancel, CPrompt::Icon::Warning);
    if (answer == CPrompt::Answer::Cancel) {
        m_keepRecovery = true;
        return false;
    }
    if (answer == CPrompt::Answer::No) {
        CAppPaths::CleanUpDir(folder.toStdString());
        return false;
    }
    if (!m_mainFrame || !m_mainFrame->OpenRecovered(path))
        return false;
    CAppPaths::CleanUpDir(folder.toStdString());
    return true;
}

CFactoryGallery& CZazadaZudiApp::GetGallery() {
    if (!m_gallery)
        m_gallery = std::make_unique<CFactoryGallery>(
            m_databaseGallery, m_prompt, &m_log, CAppPaths::Folder("Gallery/Bitmaps"),
            CAppPaths::Folder("Import"));
    return *m_gallery;
}

// A gallery whose data source is missing stays closed without a word: the editor works
// without it, and the gallery window tells when it is opened.
void CZazadaZudiApp::OpenGallery() {
    m_databaseGallery.SetDSN("ZT4700_EDIT_GALLERY");
    if (m_databaseGallery.ReadDSNDatabaseFile().empty() || !m_databaseGallery.IsDBOnDisk())
        return;
    if (m_databaseGallery.OpenDatabase(CFactoryGallery::ConnectString) && m_mainFrame)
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
