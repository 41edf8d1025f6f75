/*
 * Builds the editor's main window: a tabbed MDI area of configuration windows, a status bar, and
 * the commands, whose actions the constructor wires to handlers group by group. CDocumentWindows
 * holds the open documents and signals their changes. Most handlers act on the active document and
 * then call UpdateCommands, which recomputes enabled and checked states from the active document
 * and the registry. Files open through CFileOpener, and the device commands are created on first
 * use. Dock layout and open states are restored in OnShowWelcome and saved in closeEvent.
 */
#include "MainFrame.h"

#include "ActionDialogsVorn.h"
#include "AdvancedModeSwitch.h"
#include "AppContext.h"
#include "CanvasContextMenu.h"
#include "CanvasEditCommands.h"
#include "CommandIcons.h"
#include "ConnectedRemote.h"
#include "DeviceCommands.h"
#include "DlgAbout.h"
#include "DlgAddIRCode.h"
#include "DlgAddIRCodeVorn.h"
#include "DlgGridBorder.h"
#include "DlgWelcome.h"
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "EmulatorCommand.h"
#include "FactoryGallery.h"
#include "FileOpener.h"
#include "FrameVorn.h"
#include "GalleryWindow.h"
#include "HelpKeyFilter.h"
#include "HelpLauncher.h"
#include "ImportedFileList.h"
#include "InstallableCommands.h"
#include "IrCodeImportCommand.h"
#include "MainFrameActions.h"
#include "MainStatusBar.h"
#include "MessageBoxPrompt.h"
#include "PreferencesCommand.h"
#include "PropertiesWindow.h"
#include "PropertyPageFactory.h"
#include "RecentFileList.h"
#include "RemoteConnection.h"
#include "ScrollViewVorn.h"
#include "SheetCommands.h"
#include "SheetDock.h"
#include "SystemItemActions.h"
#include "TreeCommandActions.h"
#include "TreeViewVorn.h"
#include "UndoCommandNames.h"
#include "ViewHint.h"
#include "WelcomeChoice.h"
#include "ZazadaZudiApp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

namespace {

// The registry key of the saved dock and toolbar layout, written by SaveLayout and read by
// RestoreLayout.
constexpr const char* ToolbarStateSetting = "ToolbarState";
constexpr const char* AdvancedModeSetting = "Advanced Mode";
// Written only once closing is certain and read once in OnShowWelcome.
constexpr const char* GridBorderOpenSetting = "GridBorder open on start";
// How often a file request that waits for a dialog to close looks again.
constexpr int RequestRetryMs = 100;

} // namespace

// m_actions is made first because every Connect call and UpdateCommands looks up its actions.
// m_documents comes before m_opener, which keeps a reference to it.
CMainFrame::CMainFrame(CZazadaZudiApp& app)
    : m_app(app), m_area(new QMdiArea(this)), m_statusBar(new CMainStatusBar(this)) {
    setObjectName("mainFrame");
    setWindowTitle(WindowTitle);
    setWindowIcon(CCommandIcons::Icon("tessaro"));
    setAcceptDrops(true);
    m_area->setObjectName("mdiArea");
    m_area->setViewMode(QMdiArea::TabbedView);
    m_area->setTabsClosable(true);
    m_area->setTabsMovable(true);
    m_area->setDocumentMode(true);
    setCentralWidget(m_area);
    setStatusBar(m_statusBar);
    m_actions = std::make_unique<CMainFrameActions>(*this);
    m_documents = std::make_unique<CDocumentWindows>(app.GetContext(), *m_area);
    m_opener = std::make_unique<CFileOpener>(CFileOpener::Services{.documents = *m_documents,
                                                                   .statusBar = *m_statusBar,
                                                                   .context = app.GetContext(),
                                                                   .prompt = app.GetPrompt(),
                                                                   .registry = app.GetRegistry(),
                                                                   .log = app.GetTraceLog(),
                                                                   .mode = *this,
                                                                   .recent = *this,
                                                                   .window = *this});
    // The recent list must exist before UpdateRecentFiles runs at the end of the constructor.
    m_recent = std::make_unique<CRecentFileList>(Registry());
    // Only a message-box prompt gets this window as its parent and the registry; any other prompt
    // is left as it is.
    if (auto* prompt = dynamic_cast<CMessageBoxPrompt*>(&app.GetPrompt())) {
        prompt->SetParentWindow(this);
        prompt->SetRegistry(&app.GetRegistry());
        connect(prompt, &CMessageBoxPrompt::StatusChanged, this, [this](const QString& text) {
            // An empty status text brings back the ready text rather than blanking the bar.
            m_statusBar->showMessage(text.isEmpty() ? CMainStatusBar::ReadyText : text);
        });
    }
    ConnectCommands();
    // The timer is single-shot because OpenRequestedFiles restarts it itself while a dialog stays
    // open. The 100 ms polling therefore runs only while requests are waiting.
    m_requestRetry.setSingleShot(true);
    m_requestRetry.setInterval(RequestRetryMs);
    connect(&m_requestRetry, &QTimer::timeout, this, &CMainFrame::OpenRequestedFiles);
    connect(m_documents.get(), &CDocumentWindows::DocumentsChanged, this, [this] {
        UpdateCommands();
        UpdateTitle();
    });
    resize(1024, 768);
    m_statusBar->SetMode(IsAdvancedMode());
    UpdateRecentFiles();
    UpdateCommands();
}

CMainFrame::~CMainFrame() {
    // The windows go before the documents they show, without questions: those were asked
    // when the window closed. A transfer still running ends before its link goes.
    m_documents->CloseAllWithoutAsking();
    m_device.reset();
}

CRegistry& CMainFrame::Registry() const {
    return m_app.GetRegistry();
}

CDocVorn* CMainFrame::Active() const {
    return m_documents->GetActiveDocument();
}

bool CMainFrame::IsAdvancedMode() const {
    // Only a stored 1 counts as advanced; any other value means the basic mode.
    return Registry().GetRegistryValue(AdvancedModeSetting) == 1;
}

// Keeps four places in step: the registry, the shared context, the menu check and the status bar.
void CMainFrame::SetAdvancedMode(bool advanced) {
    Registry().SaveRegistryValue(AdvancedModeSetting, advanced ? 1 : 0);
    m_app.GetContext().SetAdvancedMode(advanced);
    m_actions->Get("advancedMode")->setChecked(advanced);
    m_statusBar->SetMode(advanced);
    // Every visible configuration is drawn again for the mode.
    for (int i = 0; i < m_documents->GetCount(); ++i)
        m_documents->GetDocument(i)->UpdateAllViews(CViewHint(CViewHint::Change::Everything));
}

// The order matters. ConnectSheetCommands uses m_properties and m_gallery, which
// ConnectPropertiesSheet and ConnectGallery create before it.
void CMainFrame::ConnectCommands() {
    ConnectFileCommands();
    ConnectViewCommands();
    ConnectDeviceCommands();
    ConnectZoomCommands();
    ConnectTreeCommands();
    ConnectEditCommands();
    ConnectPropertiesSheet();
    ConnectGallery();
    ConnectSheetCommands();
    connect(m_actions->Get("cascade"), &QAction::triggered, m_area, &QMdiArea::cascadeSubWindows);
    connect(m_actions->Get("tile"), &QAction::triggered, m_area, &QMdiArea::tileSubWindows);
    connect(m_actions->Get("nextWindow"), &QAction::triggered, m_area,
            &QMdiArea::activateNextSubWindow);
    connect(m_actions->GetWindowMenu(), &QMenu::aboutToShow, this, &CMainFrame::FillWindowMenu);
    // Each Help trigger makes a launcher just for that call; nothing is kept between calls.
    connect(m_actions->Get("help"), &QAction::triggered, this,
            [this] { CHelpLauncher(m_app.GetPrompt()).Open(); });
    // F1 in a dialog or a page opens the manual at its section.
    qApp->installEventFilter(new CHelpKeyFilter(
        [this](const std::string& page) { CHelpLauncher(m_app.GetPrompt()).Open(page); }, this));
    connect(m_actions->Get("about"), &QAction::triggered, this, [this] {
        CDlgAbout about(this);
        about.exec();
    });
}

// The Window menu lists the open configurations below its commands, the active one checked.
void CMainFrame::FillWindowMenu() {
    QMenu* menu = m_actions->GetWindowMenu();
    // Entries from the last opening carry the windowEntry property and are deleted first, so the
    // menu's own commands stay and the list never doubles.
    for (QAction* action : menu->actions()) {
        if (action->property("windowEntry").toBool())
            delete action;
    }
    const QList<QMdiSubWindow*> windows = m_area->subWindowList();
    if (!windows.isEmpty())
        menu->addSeparator()->setProperty("windowEntry", true);
    int number = 1;
    for (QMdiSubWindow* window : windows) {
        // Numbers start at 1, and the '&' makes each number the entry's accelerator.
        QAction* entry =
            menu->addAction(QString("&%1 %2").arg(number++).arg(window->windowTitle()));
        entry->setProperty("windowEntry", true);
        entry->setCheckable(true);
        entry->setChecked(window == m_area->activeSubWindow());
        // The lambda captures the sub-window pointer. The entries are rebuilt each time the menu
        // opens, so they follow windows opened or closed since.
        connect(entry, &QAction::triggered, this,
                [this, window] { m_area->setActiveSubWindow(window); });
    }
}

void CMainFrame::ConnectFileCommands() {
    connect(m_actions->Get("new"), &QAction::triggered, this, &CMainFrame::OnFileNew);
    connect(m_actions->Get("open"), &QAction::triggered, this, &CMainFrame::OnFileOpen);
    connect(m_actions->Get("importCcf"), &QAction::triggered, this, &CMainFrame::OnFileImport);
    connect(m_actions->Get("advancedMode"), &QAction::triggered, this,
            &CMainFrame::OnFileAdvancedMode);
    connect(m_actions->Get("close"), &QAction::triggered, this, [this] {
        if (CDocVorn* document = Active())
            m_documents->Close(document);
    });
    connect(m_actions->Get("save"), &QAction::triggered, this, [this] {
        // Only a successful save adds the file to the recent list, so a cancelled Save As leaves
        // the list unchanged.
        if (CDocVorn* document = Active(); document && document->OnFileSave())
            AddToRecentFileList(document->GetFileName());
    });
    connect(m_actions->Get("saveAs"), &QAction::triggered, this, [this] {
        if (CDocVorn* document = Active(); document && document->OnFileSaveas())
            AddToRecentFileList(document->GetFileName());
    });
    // Make EXE asks for its own configuration, so it needs nothing open. The command object lives
    // only for this call.
    connect(m_actions->Get("makeExe"), &QAction::triggered, this,
            [this] { CInstallableCommands(m_app.GetContext()).MakeExe(this); });
    connect(m_actions->Get("packAndGo"), &QAction::triggered, this, &CMainFrame::OnPackAndGo);
    connect(m_actions->Get("merge"), &QAction::triggered, this, [this] {
        if (CDocVorn* document = Active())
            document->OnFileMerge();
    });
    connect(m_actions->Get("exit"), &QAction::triggered, this, &QWidget::close);
    // Recent actions are numbered from 1 to match the menu. Each one reads its path from the
    // action's data, which UpdateRecentFiles sets.
    for (int i = 1; i <= CMainFrameActions::RecentFileCount; ++i) {
        QAction* recent = m_actions->Get(QString("recent%1").arg(i));
        connect(recent, &QAction::triggered, this, [this, recent] {
            // Opening anything this way clears the welcome flag, so the welcome dialog is not
            // shown at start.
            m_showWelcome = false;
            m_opener->OpenPath(recent->data().toString().toStdString(),
                               CFileOpener::Origin::Recent);
        });
    }
}

// Created on first use, whether by a device command, the IR code dialog or UpdateRemote, so
// starting the editor makes no device connection.
CDeviceCommands& CMainFrame::GetDeviceCommands() {
    if (!m_device)
        m_device = std::make_unique<CDeviceCommands>(m_app.GetContext());
    return *m_device;
}

void CMainFrame::ConnectDeviceCommands() {
    connect(m_actions->Get("connection"), &QAction::triggered, this,
            [this] { GetDeviceCommands().ChooseConnection(this); });
    connect(m_actions->Get("identify"), &QAction::triggered, this, [this] {
        GetDeviceCommands().Identify();
        // UpdateRemote runs after each device command, even one that failed.
        UpdateRemote();
    });
    connect(m_actions->Get("download"), &QAction::triggered, this, [this] {
        // Download needs an active configuration. Without one, only UpdateRemote runs.
        if (CDocVorn* document = Active())
            GetDeviceCommands().Download(this, *document);
        UpdateRemote();
    });
    connect(m_actions->Get("upload"), &QAction::triggered, this, &CMainFrame::OnUpload);
    connect(m_actions->Get("emulator"), &QAction::triggered, this, [this] {
        if (CDocVorn* document = Active())
            CEmulatorCommand(m_app.GetContext(), m_app.GetEmulator()).Run(this, *document);
    });
    connect(m_actions->Get("revert"), &QAction::triggered, this, [this] {
        GetDeviceCommands().Revert(this);
        UpdateRemote();
    });
}

// The installer carries the configuration file as saved, so changes (and a configuration
// never saved) are saved first; a cancelled save builds nothing.
void CMainFrame::OnPackAndGo() {
    CDocVorn* document = Active();
    if (!document)
        return;
    // A file that is not on disk counts as unsaved, just like a modified one; this covers a
    // configuration never saved or one whose file has gone.
    if (document->GetModified() ||
        !QFileInfo(QString::fromStdString(document->GetFileName())).isFile()) {
        if (!document->OnFileSave())
            return;
        AddToRecentFileList(document->GetFileName());
    }
    CInstallableCommands(m_app.GetContext()).PackAndGo(this, *document);
}

// The remote's configuration opens as a new one: its file lies in a scratch folder that is
// emptied at exit, so the first save asks where to keep it. It is named for where it came
// from; the scratch file's name means nothing to the user.
void CMainFrame::OnUpload() {
    m_showWelcome = false;
    const std::optional<std::string> packed = GetDeviceCommands().Upload(this);
    UpdateRemote();
    // When no configuration comes back (a cancel or a failure), nothing is opened.
    if (packed)
        m_opener->OpenFile(*packed, CFileOpener::Origin::Upload, UploadedTitle);
}

// The status bar names the remote found last.
void CMainFrame::UpdateRemote() {
    const CConnectedRemote& remote = GetDeviceCommands().Connection().Remote();
    const std::string model = remote.GetConnectedPID();
    // An empty model clears the remote field of the status bar.
    m_statusBar->SetRemote(model.empty() ? QString() : "Remote: " + QString::fromStdString(model));
}

void CMainFrame::ConnectViewCommands() {
    connect(m_actions->Get("gridBorder"), &QAction::triggered, this, &CMainFrame::OnViewGridBorder);
    connect(m_actions->Get("showBorder"), &QAction::triggered, this,
            [this] { ToggleSetting("Show Border", CViewHint::BorderCode); });
    connect(m_actions->Get("showGrid"), &QAction::triggered, this, [this] {
        ToggleSetting("Show Grid", CViewHint::GridCode);
        Registry().SaveRegistryValue("Grid on top", Registry().GetRegistryValue("Grid on top"));
    });
    connect(m_actions->Get("gridSnap"), &QAction::triggered, this,
            [this] { ToggleSetting("Grid Snap", CViewHint::GridCode); });
    // The Preferences command is made once here, not on each trigger.
    auto* preferences = new CPreferencesCommand(*this);
    connect(m_actions->Get("preferences"), &QAction::triggered, preferences,
            &CPreferencesCommand::Open);
    // After Preferences are applied, the command states are read again from the registry.
    connect(preferences, &CPreferencesCommand::Applied, this, &CMainFrame::UpdateCommands);
    // Its constructor parents it to this window, so it lives as long as the frame and keeps its
    // connection to the action.
    auto* irImport = new CIrCodeImportCommand(*this, m_app.GetPrompt(), &Registry());
    connect(m_actions->Get("importIrCodes"), &QAction::triggered, irImport,
            &CIrCodeImportCommand::Open);
}

// Flips a setting of the canvas and tells every open configuration, so that each canvas draws
// and snaps with it at once.
void CMainFrame::ToggleSetting(const char* setting, int hint) {
    // Any value other than 1 counts as off. A stored 0 becomes 1, a stored 1 becomes 0, and any
    // other value becomes 1.
    const bool on = Registry().GetRegistryValue(setting) == 1;
    Registry().SaveRegistryValue(setting, on ? 0 : 1);
    // A zero hint saves the setting without redrawing any canvas.
    if (hint != 0)
        BroadcastHint(hint);
    // An open grid and border dialog reloads, so its controls match the flipped setting.
    if (m_gridBorder)
        m_gridBorder->Reload();
    UpdateCommands();
}

// Every open configuration gets the hint, not just the active one, because the settings are
// shared.
void CMainFrame::BroadcastHint(int hint) {
    for (int i = 0; i < m_documents->GetCount(); ++i)
        m_documents->GetDocument(i)->UpdateAllViews(CViewHint::FromCode(hint));
}

void CMainFrame::OnViewGridBorder() {
    // A second trigger closes the dialog; its Closed handler then clears the pointer.
    if (m_gridBorder) {
        m_gridBorder->close();
        return;
    }
    m_gridBorder = new CDlgGridBorder(Registry(), this);
    // The dialog is deleted when it closes, and the Closed signal resets m_gridBorder, so the
    // pointer never outlives it.
    m_gridBorder->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_gridBorder, &CDlgGridBorder::SettingChanged, this, &CMainFrame::BroadcastHint);
    connect(m_gridBorder, &CDlgGridBorder::Closed, this, [this] {
        m_gridBorder = nullptr;
        UpdateCommands();
    });
    m_gridBorder->show();
    // The menu check follows m_gridBorder, so the update comes after the pointer is set.
    UpdateCommands();
}

void CMainFrame::ConnectEditCommands() {
    for (const char* name : {"undo", "redo"}) {
        // The lambda captures a bool rather than the name, and it chooses undo or redo when
        // triggered.
        const bool undo = QByteArray(name) == "undo";
        connect(m_actions->Get(name), &QAction::triggered, this, [this, undo] {
            if (CDocVorn* document = Active()) {
                undo ? document->OnEditUndo() : document->OnEditRedo();
                // After undo or redo the canvas follows the selection that the change left.
                if (CScrollViewVorn* canvas = ActiveCanvas())
                    canvas->FollowSelection();
            }
            UpdateCommands();
        });
    }
    // The edit and tree helpers find the active frame through a callback, so they follow window
    // changes without being told.
    m_canvasCommands = new CCanvasEditCommands(
        *m_actions, [this] { return m_documents->FindFrame(Active()); }, this);
    connect(m_canvasCommands, &CCanvasEditCommands::Done, this, &CMainFrame::UpdateCommands);
    m_treeCommands = new CTreeCommandActions(
        *m_actions, [this] { return m_documents->FindFrame(Active()); }, this);
    connect(m_treeCommands, &CTreeCommandActions::Done, this, &CMainFrame::UpdateCommands);
    m_systemItems = new CSystemItemActions(
        *findChild<QMenu*>("menuInsert"), [this] { return Active(); }, this);
    connect(m_systemItems, &CSystemItemActions::Done, this, [this] {
        if (CScrollViewVorn* canvas = ActiveCanvas())
            canvas->ShowSelection();
        UpdateCommands();
    });
    connect(m_documents.get(), &CDocumentWindows::ContextMenuRequested, this,
            [this](const QString& name, const QPoint& global) {
                // The command states are updated before the menu is built, so its actions show
                // current states.
                UpdateCommands();
                QMenu* menu = CCanvasContextMenu::Build(name, *m_actions, this);
                // The menu is deleted once closed, so each request builds a new one.
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(global);
            });
}

void CMainFrame::ConnectPropertiesSheet() {
    m_actionDialogs = std::make_unique<CActionDialogsVorn>(this, m_app.GetPrompt(), &Registry());
    // The serial link is made when an IR code dialog first needs it: looking for ports is the
    // slowest step a start would otherwise take.
    m_actionDialogs->SetIRCodeDialog([this](CActionIRCode& action, std::string& name) {
        CRemoteConnection& connection = GetDeviceCommands().Connection();
        const auto run = CDlgAddIRCodeVorn::MakeRunner(
            this, connection.Link(),
            [&connection] {
                connection.Refresh();
                return connection.Port();
            },
            m_app.GetPrompt(),
            CDlgAddIRCode::MakeCodeChooser(m_app.GetPrompt(), &Registry(),
                                           CIrCodeImportCommand::Connect, &m_app.GetTraceLog()));
        return run(action, name);
    });
    auto pages = CPropertyPageFactory::Make(*m_actionDialogs, m_app.GetPrompt(), &Registry());
    m_properties = new CPropertiesWindow(
        m_app.GetContext(), [this] { return Active(); }, pages, *this);
    connect(m_properties, &CPropertiesWindow::OpenChanged, this, &CMainFrame::UpdateCommands);
    connect(m_properties, &CPropertiesWindow::LeaveRequested, this, &CMainFrame::FocusCanvas);
    // Every selection, edit, undo and change of window shows in the sheet.
    connect(m_documents.get(), &CDocumentWindows::DocumentsChanged, m_properties,
            &CPropertiesWindow::Follow);
    connect(m_documents.get(), &CDocumentWindows::PropertiesRequested, m_properties,
            &CPropertiesWindow::Open);
    connect(m_documents.get(), &CDocumentWindows::PropertiesTabRequested, m_properties,
            &CPropertiesWindow::ShowDocumentTab);
}

void CMainFrame::ConnectGallery() {
    // The gallery is reached through a callback at each use rather than a reference taken now.
    m_gallery = new CGalleryWindow([this]() -> CFactoryGallery& { return m_app.GetGallery(); },
                                   m_app.GetContext(), m_app.GetPrompt(), *this);
    connect(m_actions->Get("gallery"), &QAction::triggered, m_gallery, &CGalleryWindow::Toggle);
    connect(m_gallery, &CGalleryWindow::LeaveRequested, this, &CMainFrame::FocusCanvas);
    connect(m_gallery, &CGalleryWindow::OpenChanged, this, &CMainFrame::UpdateCommands);
    connect(m_actions->Get("galleryExport"), &QAction::triggered, this,
            [this] { m_app.GetGallery().OnFileGalleryExport(); });
    connect(m_actions->Get("galleryImport"), &QAction::triggered, m_gallery,
            &CGalleryWindow::OnImport);
}

void CMainFrame::ConnectSheetCommands() {
    // Label, device-settings and properties-close requests from the document windows go to this
    // helper.
    m_sheetCommands = new CSheetCommands(
        *m_actions, *m_properties, *m_gallery, [this] { return Active(); }, this);
    connect(m_sheetCommands, &CSheetCommands::Done, this, &CMainFrame::UpdateCommands);
    connect(m_documents.get(), &CDocumentWindows::LabelRequested, m_sheetCommands,
            &CSheetCommands::OnLabel);
    connect(m_documents.get(), &CDocumentWindows::DeviceSettingsRequested, m_sheetCommands,
            &CSheetCommands::OnDeviceSettings);
    connect(m_documents.get(), &CDocumentWindows::PropertiesCloseRequested, m_sheetCommands,
            &CSheetCommands::OnRemoving);
}

void CMainFrame::UpdateCommands() {
    // Recomputes every command's state from scratch, so any handler can call it after acting.
    CDocVorn* document = Active();
    const bool open = document != nullptr;
    for (const char* name : {"close", "save", "saveAs", "merge"})
        m_actions->Get(name)->setEnabled(open);
    CUndoCommandNames::Update(*m_actions->Get("undo"), *m_actions->Get("redo"), document);
    // Make EXE asks for its own configuration file, so it stays enabled with nothing open.
    m_actions->Get("makeExe")->setEnabled(true);
    m_actions->Get("packAndGo")->setEnabled(open);
    m_actions->Get("emulator")->setEnabled(open);
    if (m_sheetCommands)
        m_sheetCommands->Update();
    m_actions->Get("gallery")->setChecked(m_gallery && m_gallery->IsOpen());
    if (m_canvasCommands)
        m_canvasCommands->Update();
    if (m_treeCommands)
        m_treeCommands->Update();
    if (m_systemItems)
        m_systemItems->Update();
    UpdateZoomCommands();
    UpdateTreeCommands();
    m_actions->Get("download")->setEnabled(open);
    m_actions->Get("advancedMode")->setChecked(IsAdvancedMode());
    m_actions->Get("showBorder")->setChecked(Registry().GetRegistryValue("Show Border") == 1);
    m_actions->Get("showGrid")->setChecked(Registry().GetRegistryValue("Show Grid") == 1);
    m_actions->Get("gridSnap")->setChecked(Registry().GetRegistryValue("Grid Snap") == 1);
    // Made checkable here so that its check can mirror whether the grid and border dialog is open.
    m_actions->Get("gridBorder")->setCheckable(true);
    m_actions->Get("gridBorder")->setChecked(m_gridBorder != nullptr);
    for (const char* name : {"cascade", "tile", "nextWindow"})
        m_actions->Get(name)->setEnabled(open);
    // The main toolbar depends on whether a configuration is open, and it is loaded after every
    // action has its state.
    m_actions->LoadMainToolBar(open);
}

CScrollViewVorn* CMainFrame::ActiveCanvas() const {
    // Null when nothing is open or the active document has no frame.
    CFrameVorn* frame = m_documents->FindFrame(Active());
    return frame ? &frame->GetCanvas() : nullptr;
}

// The direct zoom commands are checked at the active configuration's zoom; zoom in and out
// are enabled while there is a step left.
void CMainFrame::UpdateZoomCommands() {
    const CScrollViewVorn* canvas = ActiveCanvas();
    // The canvas decides through IsZoomChecked which direct zoom matches its current zoom.
    static const std::pair<const char*, float> steps[] = {{"zoom50", 0.5f},
                                                          {"zoom100", 1.0f},
                                                          {"zoom200", 2.0f},
                                                          {"zoom300", 3.0f},
                                                          {"zoom400", 4.0f}};
    for (const auto& [name, zoom] : steps) {
        m_actions->Get(name)->setEnabled(canvas != nullptr);
        m_actions->Get(name)->setChecked(canvas && canvas->IsZoomChecked(zoom));
    }
    m_actions->Get("zoomIn")->setEnabled(canvas && canvas->CanZoomIn());
    m_actions->Get("zoomOut")->setEnabled(canvas && canvas->CanZoomOut());
    // Zoom to fit needs at least one folder on the canvas.
    m_actions->Get("zoomFit")->setEnabled(canvas && canvas->GetNrOfFolders() > 0);
}

// The tree's commands of the View menu act on the active configuration's window.
void CMainFrame::ConnectTreeCommands() {
    // Member-function pointers let one loop connect all four tree commands. The init-capture
    // copies the pointer because a structured binding cannot be captured directly in C++17.
    static const std::pair<const char*, void (CTreeViewVorn::*)()> commands[] = {
        {"expandAll", &CTreeViewVorn::OnViewExpandAll},
        {"collapseAll", &CTreeViewVorn::OnViewCollapseAll},
        {"openPage", &CTreeViewVorn::OnViewOpenpage},
        {"openAllPages", &CTreeViewVorn::OnViewOpenAllpages}};
    for (const auto& [name, command] : commands) {
        connect(m_actions->Get(name), &QAction::triggered, this, [this, command = command] {
            if (CFrameVorn* frame = m_documents->FindFrame(Active()))
                (frame->GetTree().*command)();
            UpdateCommands();
        });
    }
    connect(m_actions->Get("closeAllPages"), &QAction::triggered, this, [this] {
        if (CScrollViewVorn* canvas = ActiveCanvas())
            canvas->CloseAllPages();
    });
    // When done reaches total, the progress text is cleared; for example, 40 of 40 shows nothing.
    connect(m_documents.get(), &CDocumentWindows::PopulateProgress, this,
            [this](int done, int total) {
                m_statusBar->SetProgress(
                    done < total ? QString("Filling the tree: %1 of %2").arg(done).arg(total)
                                 : QString());
            });
}

void CMainFrame::UpdateTreeCommands() {
    CFrameVorn* frame = m_documents->FindFrame(Active());
    for (const char* name : {"expandAll", "collapseAll", "closeAllPages"})
        m_actions->Get(name)->setEnabled(frame != nullptr);
    m_actions->Get("openPage")->setEnabled(frame && frame->GetTree().CanOpenPage());
    m_actions->Get("openAllPages")->setEnabled(frame && frame->GetTree().CanOpenAllPages());
}

void CMainFrame::ConnectZoomCommands() {
    // The same pattern as the tree commands: each action calls its canvas member on the active
    // canvas, if there is one.
    static const std::pair<const char*, void (CScrollViewVorn::*)()> commands[] = {
        {"zoom50", &CScrollViewVorn::OnViewZoom50},   {"zoom100", &CScrollViewVorn::OnViewZoom100},
        {"zoom200", &CScrollViewVorn::OnViewZoom200}, {"zoom300", &CScrollViewVorn::OnViewZoom300},
        {"zoom400", &CScrollViewVorn::OnViewZoom400}, {"zoomIn", &CScrollViewVorn::OnViewZoomIn},
        {"zoomOut", &CScrollViewVorn::OnViewZoomOut}, {"zoomFit", &CScrollViewVorn::OnViewZoomFit}};
    for (const auto& [name, command] : commands) {
        connect(m_actions->Get(name), &QAction::triggered, this, [this, command = command] {
            if (CScrollViewVorn* canvas = ActiveCanvas())
                (canvas->*command)();
            UpdateCommands();
        });
    }
}

void CMainFrame::UpdateTitle() {
    const CDocVorn* document = Active();
    // Only the file name is shown; for example, "D:/c/remote.zcf" gives "WindowTitle -
    // [remote.zcf]". With nothing open, only the title appears.
    setWindowTitle(
        document ? QString(WindowTitle) + " - [" +
                       QFileInfo(QString::fromStdString(document->GetFileName())).fileName() + "]"
                 : QString(WindowTitle));
}

void CMainFrame::OnFileNew() {
    // New, Open and Import each clear the welcome flag, so a file opened before start-up ends
    // keeps the welcome dialog away.
    m_showWelcome = false;
    m_opener->OpenNewDocument();
}

void CMainFrame::OnFileOpen() {
    m_showWelcome = false;
    m_opener->OnFileOpen();
}

void CMainFrame::OnFileImport() {
    m_showWelcome = false;
    m_opener->OnFileImport();
}

void CMainFrame::OnFileAdvancedMode() {
    SwitchAdvancedMode();
    UpdateCommands();
}

bool CMainFrame::SwitchAdvancedMode() {
    return CAdvancedModeSwitch(*m_documents, m_app.GetPrompt(), *this, *this).Run();
}

bool CMainFrame::OpenRecovered(const std::string& copyPath, const std::string& original) {
    m_showWelcome = false;
    return m_opener->OpenRecovered(copyPath, original);
}

void CMainFrame::OnFileRequested(const QString& file) {
    // Requests are queued first, so several that arrive together open in order.
    m_fileRequests.append(file);
    OpenRequestedFiles();
}

// A request waits while a question, a dialog or the progress of a long job is open: opening a
// file then would ask and load inside that dialog's event loop, under the code that waits for
// it. Requests that come while one is being opened follow it in order.
void CMainFrame::OpenRequestedFiles() {
    // A re-entry guard: a request that arrives while this loop is opening a file is only appended,
    // and the running loop takes it.
    if (m_openingRequests)
        return;
    // While a modal dialog or a popup is open, the single-shot timer tries again in 100 ms until
    // it has gone.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        m_requestRetry.start();
        return;
    }
    m_openingRequests = true;
    while (!m_fileRequests.isEmpty()) {
        const QString file = m_fileRequests.takeFirst();
        // Each file brings the window forward first, so an outside request shows the editor; an
        // empty request only brings it forward.
        ComeToFront();
        if (!file.isEmpty())
            m_opener->OpenPath(file.toStdString(), CFileOpener::Origin::Command);
    }
    m_openingRequests = false;
}

// Escape in a sheet: the keyboard goes back to the active configuration's pages.
void CMainFrame::FocusCanvas() {
    activateWindow();
    if (CScrollViewVorn* canvas = ActiveCanvas())
        canvas->setFocus(Qt::ShortcutFocusReason);
}

void CMainFrame::ComeToFront() {
    // Clears only the minimized flag, so a maximized or full-screen state stays.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void CMainFrame::OnShowWelcome() {
    // A recovery file comes before a command-line file, which comes before the welcome dialog. The
    // dialog shows only if nothing was opened before and the setting allows it.
    if (m_app.OpenRecoveryFile()) {
        m_showWelcome = false;
    } else if (!m_app.GetCommandLineFile().empty()) {
        m_showWelcome = false;
        m_opener->OpenPath(m_app.GetCommandLineFile(), CFileOpener::Origin::Command);
    } else if (m_showWelcome && CWelcomeChoice::ShowAtStart(Registry())) {
        RunWelcomeDialog();
    }
    m_showWelcome = false;
    // The saved state places the docks; the settings say which of them open.
    RestoreLayout();
    // Both docks are hidden after the restore, so only the open-on-start settings decide which of
    // them show.
    m_gallery->GetDock().hide();
    m_properties->GetDock().hide();
    if (Registry().GetRegistryValue(CGalleryWindow::OpenOnStartSetting) == 1)
        m_gallery->Open();
    if (Registry().GetRegistryValue(CPropertiesWindow::OpenOnStartSetting) == 1)
        m_properties->Open();
    // The null check keeps OnViewGridBorder, which toggles, from closing a dialog that is already
    // open.
    if (Registry().GetRegistryValue(GridBorderOpenSetting) == 1 && !m_gridBorder)
        OnViewGridBorder();
    UpdateCommands();
}

// The welcome dialog's choice: a new configuration of the chosen kind (its mode), a file, or
// an imported CCF file.
void CMainFrame::RunWelcomeDialog() {
    const CImportedFileList imported(Registry());
    const CWelcomeChoice::Result result =
        CDlgWelcome::Run(Registry(), *m_recent, imported, m_app.GetPrompt(), this);
    using Action = CWelcomeChoice::Result::Action;
    switch (result.action) {
    case Action::New:
        // A new configuration takes the mode of the chosen kind before it opens.
        SetAdvancedMode(result.kind == CWelcomeChoice::Kind::Advanced);
        m_opener->OpenNewDocument();
        break;
    case Action::Open:
        m_opener->OpenPath(result.path, CFileOpener::Origin::Command);
        break;
    case Action::Import:
        m_opener->ImportFile(result.path);
        break;
    case Action::Cancelled:
        break;
    }
}

void CMainFrame::RestoreLayout() {
    const QByteArray state = Registry().GetRegistryData(ToolbarStateSetting);
    // The docks are marked as placed only when a saved state was actually restored.
    if (!state.isEmpty() && restoreState(state)) {
        m_properties->GetDock().SetPlaced();
        m_gallery->GetDock().SetPlaced();
    }
}

void CMainFrame::SaveLayout() {
    Registry().SaveRegistryData(ToolbarStateSetting, saveState());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The layout is kept with the docks where the user left them, open or closed.
    const bool properties = m_properties->IsOpen();
    const bool gallery = m_gallery->IsOpen();
    Registry().SaveRegistryValue(CPropertiesWindow::OpenOnStartSetting, properties ? 1 : 0);
    Registry().SaveRegistryValue(CGalleryWindow::OpenOnStartSetting, gallery ? 1 : 0);
    SaveLayout();
    // The sheet shows objects of the documents about to close.
    m_properties->Close();
    m_gallery->Close();
    if (!m_documents->CloseAll()) {
        // The user kept a configuration: the editor stays as it was.
        if (properties)
            m_properties->Open();
        if (gallery)
            m_gallery->Open();
        event->ignore();
        return;
    }
    // Saved only once every configuration has closed, so a kept configuration leaves the setting
    // as it was.
    Registry().SaveRegistryValue(GridBorderOpenSetting, m_gridBorder ? 1 : 0);
    if (m_gridBorder)
        m_gridBorder->close();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry URLs are accepted.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        // Each local file opens in turn as if named on the command line; other URLs are skipped.
        if (url.isLocalFile())
            m_opener->OpenPath(url.toLocalFile().toStdString(), CFileOpener::Origin::Command);
    }
}

void CMainFrame::AddToRecentFileList(const std::string& path) {
    // Each change rewrites the menu entries at once.
    m_recent->AddToRecentFileList(path);
    UpdateRecentFiles();
}

void CMainFrame::RemoveFromRecentFileList(const std::string& path) {
    m_recent->RemoveFromRecentFileList(path);
    UpdateRecentFiles();
}

// The File menu's entries "&1 name" to "&4 name", the full path in their tips.
void CMainFrame::UpdateRecentFiles() {
    const std::vector<std::string> files = m_recent->GetRecentFiles();
    // Slots past the list's length are hidden; for example, two recent files show entries 1 and 2
    // and hide 3 and 4.
    for (int i = 0; i < CMainFrameActions::RecentFileCount; ++i) {
        QAction* entry = m_actions->Get(QString("recent%1").arg(i + 1));
        const bool listed = i < static_cast<int>(files.size());
        entry->setVisible(listed);
        if (!listed)
            continue;
        const QString path = QString::fromStdString(files[i]);
        entry->setText(QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        entry->setData(path);
        entry->setStatusTip(path);
        entry->setToolTip(path);
    }
}
