#pragma once

#include "DlgPreferences.h"
#include "SystemPortSource.h"

#include <QObject>
#include <QPointer>

class CMainFrame;

// Tools > Preferences: opens the preferences window (or brings it to the front) and applies
// what it stored to the open windows at once: every open canvas draws and snaps with the new
// grid and border, the grid and border window shows them, the mode switches, the trace log
// takes its new level, the gallery opens its new data source. The port is read by the next
// device command.
class CPreferencesCommand : public QObject {
    Q_OBJECT

public:
    explicit CPreferencesCommand(CMainFrame& frame);

    void Open();
    // The open window, or null.
    CDlgPreferences* GetWindow() const { return m_window; }

signals:
    // Settings were stored and applied; the main window updates its commands.
    void Applied();

private:
    void Apply(const CPreferences::Changes& changes);
    void Broadcast(int code) const;
    void ReopenDataSources();

    CMainFrame& m_frame;
    CSystemPortSource m_ports;
    QPointer<CDlgPreferences> m_window;
};
