#include "PreferencesCommand.h"

#include "CeDatabase.h"
#include "DlgGridBorder.h"
#include "DlgPreferences.h"
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "GalleryWindow.h"
#include "MainFrame.h"
#include "Registry.h"
#include "TraceLog.h"
#include "TraceLogStart.h"
#include "ViewHint.h"
#include "ZazadaZudiApp.h"

CPreferencesCommand::CPreferencesCommand(CMainFrame& frame) : QObject(&frame), m_frame(frame) {}

void CPreferencesCommand::Open() {
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    CZazadaZudiApp& app = m_frame.GetApp();
    m_window = new CDlgPreferences(app.GetRegistry(), m_ports, app.GetPrompt(), &m_frame);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_window->SetModeSwitch([this] { return m_frame.SwitchAdvancedMode(); });
    connect(m_window, &CDlgPreferences::Applied, this, &CPreferencesCommand::Apply);
    m_window->show();
}

void CPreferencesCommand::Broadcast(int code) const {
    CDocumentWindows& documents = m_frame.GetDocuments();
    for (int i = 0; i < documents.GetCount(); ++i)
        documents.GetDocument(i)->UpdateAllViews(CViewHint::FromCode(code));
}

void CPreferencesCommand::Apply(const CPreferences::Changes& changes) {
    if (changes.border)
        Broadcast(CViewHint::BorderCode);
    if (changes.grid)
        Broadcast(CViewHint::GridCode);
    if (auto* gridBorder = m_frame.findChild<CDlgGridBorder*>("gridBorderDialog"))
        gridBorder->Reload();
    if (changes.dataSources)
        ReopenDataSources();
    if (changes.logLevel)
        m_frame.GetApp().GetTraceLog().SetThreshold(
            m_frame.GetApp().GetRegistry().GetRegistryValue(CTraceLogStart::LogLevelSetting));
    emit Applied();
}

// The IR code database is opened for each use. The gallery's connections stay open, so they
// are closed here and open again on the new data source at their next use; an open gallery
// window is opened again to show it.
void CPreferencesCommand::ReopenDataSources() {
    CZazadaZudiApp& app = m_frame.GetApp();
    CGalleryWindow& gallery = m_frame.GetGallery();
    const bool shown = gallery.IsOpen();
    if (shown)
        gallery.Close();
    app.GetDatabaseImport().CloseDatabase();
    app.GetDatabaseGallery().CloseDatabase();
    if (shown)
        gallery.Open();
}
