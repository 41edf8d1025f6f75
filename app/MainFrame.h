#pragma once

#include "EditorMode.h"
#include "RecentFiles.h"

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <string>

class CAppContext;
class CCanvasEditCommands;
class CSystemItemActions;
class CTreeCommandActions;
class CDeviceCommands;
class CDlgGridBorder;
class CRecentFileList;
class CDocVorn;
class CDocumentWindows;
class CFileOpener;
class CMainFrameActions;
class CMainStatusBar;
class CRegistry;
class CScrollViewVorn;
class CActionDialogsVorn;
class CPropertiesWindow;
class CSheetCommands;
class CGalleryWindow;
class CZazadaZudiApp;
class QMdiArea;

// The editor's main window: the document area with one window per open configuration, the
// menus, the three toolbars and the status bar; it carries the application-wide commands and
// hands everything that concerns one configuration to its document.
class CMainFrame : public QMainWindow, public CEditorMode, public CRecentFiles {
    Q_OBJECT

public:
    static constexpr const char* WindowTitle = "Halvex Tessaro - ZT4700";
    // The name of a configuration uploaded from the remote until it is saved.
    static constexpr const char* UploadedTitle = "Uploaded from remote";

    explicit CMainFrame(CZazadaZudiApp& app);
    ~CMainFrame() override;

    CZazadaZudiApp& GetApp() const { return m_app; }
    CDocumentWindows& GetDocuments() const { return *m_documents; }
    CFileOpener& GetFileOpener() const { return *m_opener; }
    CMainFrameActions& GetActions() const { return *m_actions; }
    CMainStatusBar& GetStatusBar() const { return *m_statusBar; }
    CPropertiesWindow& GetProperties() const { return *m_properties; }
    CGalleryWindow& GetGallery() const { return *m_gallery; }
    // The link to the remote, made when a command first needs it.
    CDeviceCommands& GetDeviceCommands();
    QMdiArea& GetMdiArea() const { return *m_area; }

    // The "Advanced Mode" setting as the editor works with it.
    bool IsAdvancedMode() const override;
    void SetAdvancedMode(bool advanced) override;
    // Switches the mode, asking about the open configurations first; true when it changed.
    bool SwitchAdvancedMode();

    // Opens a recovery copy as the configuration it was made from; true when it opened.
    bool OpenRecovered(const std::string& copyPath, const std::string& original);
    // The recent-file list ("Recent File List", four entries).
    void AddToRecentFileList(const std::string& path) override;
    void RemoveFromRecentFileList(const std::string& path) override;

public slots:
    // The welcome step, run once after start-up.
    void OnShowWelcome();
    // A later start of the editor asked for this file (empty: come to the front).
    void OnFileRequested(const QString& file);

    void OnFileNew();
    void OnFileOpen();
    void OnFileImport();
    void OnFileAdvancedMode();
    // Shows or hides the grid and border window.
    void OnViewGridBorder();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ConnectCommands();
    void ConnectFileCommands();
    void ConnectViewCommands();
    void ConnectDeviceCommands();
    void OnUpload();
    void OnPackAndGo();
    void UpdateRemote();
    void ConnectZoomCommands();
    void ConnectTreeCommands();
    void ConnectEditCommands();
    void ConnectPropertiesSheet();
    void ConnectGallery();
    void ConnectSheetCommands();
    void UpdateTreeCommands();
    void UpdateZoomCommands();
    CScrollViewVorn* ActiveCanvas() const;
    void UpdateCommands();
    void UpdateTitle();
    void UpdateRecentFiles();
    void FillWindowMenu();
    void RunWelcomeDialog();
    void OpenRequestedFiles();
    void ComeToFront();
    void FocusCanvas();
    void BroadcastHint(int hint);
    void ToggleSetting(const char* setting, int hint);
    void RestoreLayout();
    void SaveLayout();
    CRegistry& Registry() const;
    CDocVorn* Active() const;

    CZazadaZudiApp& m_app;
    QMdiArea* m_area;
    CMainStatusBar* m_statusBar;
    std::unique_ptr<CMainFrameActions> m_actions;
    std::unique_ptr<CDocumentWindows> m_documents;
    std::unique_ptr<CFileOpener> m_opener;
    std::unique_ptr<CRecentFileList> m_recent;
    std::unique_ptr<CDeviceCommands> m_device;
    CDlgGridBorder* m_gridBorder = nullptr;
    CCanvasEditCommands* m_canvasCommands = nullptr;
    CTreeCommandActions* m_treeCommands = nullptr;
    CSystemItemActions* m_systemItems = nullptr;
    CPropertiesWindow* m_properties = nullptr;
    CGalleryWindow* m_gallery = nullptr;
    CSheetCommands* m_sheetCommands = nullptr;
    std::unique_ptr<CActionDialogsVorn> m_actionDialogs;
    bool m_showWelcome = true;
    // Files later starts asked for, opened once no dialog is open.
    QStringList m_fileRequests;
    QTimer m_requestRetry;
    bool m_openingRequests = false;
};
