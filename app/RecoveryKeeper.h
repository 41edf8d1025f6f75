#pragma once

#include "ZcfDocumentIO.h"

#include <QObject>
#include <QTimer>
#include <map>
#include <string>

class CDocVorn;
class CDocumentWindows;
class CRegistry;

// Keeps a recovery copy of every modified configuration: every few minutes, and when the
// editor is told to end (CTerminationSignals). A configuration that is saved or closed by the
// user loses the copy written for it; one that is not modified has none.
class CRecoveryKeeper : public QObject {
    Q_OBJECT

public:
    // The setting naming the seconds between two rounds of copies; missing or 0: the default.
    static constexpr const char* IntervalSetting = "Recovery Interval";
    static constexpr int DefaultIntervalSeconds = 180;

    CRecoveryKeeper(CDocumentWindows& documents, CRegistry& registry, QObject* parent = nullptr);

    // Writes the copies of the modified configurations and removes those of the others;
    // the number of copies written.
    int WriteAll();
    // The configuration's copy goes (it was saved, or closed by the user).
    void Forget(const CDocVorn& document);
    // The editor is ending without the user: every copy stays, whatever closes now.
    void KeepAll();

private:
    void OnTimer();
    void Remove(const CDocVorn* document);

    CDocumentWindows& m_documents;
    QTimer m_timer;
    // The copies are written without the progress dialog: the user goes on working.
    CZcfDocumentIO m_io;
    // The file name each configuration's copy was written under (it changes with Save As).
    std::map<const CDocVorn*, std::string> m_written;
    bool m_keepAll = false;
};
