#include "RecoveryKeeper.h"

#include "DlgProgress.h"
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "RecoveryCopies.h"
#include "Registry.h"

#include <QApplication>

CRecoveryKeeper::CRecoveryKeeper(CDocumentWindows& documents, CRegistry& registry, QObject* parent)
    : QObject(parent), m_documents(documents) {
    const int seconds = static_cast<int>(registry.GetRegistryValue(IntervalSetting));
    m_timer.setInterval(1000 * (seconds > 0 ? seconds : DefaultIntervalSeconds));
    connect(&m_timer, &QTimer::timeout, this, &CRecoveryKeeper::OnTimer);
    m_timer.start();
}

// A round waits while a long job runs: the job may be writing the configuration.
void CRecoveryKeeper::OnTimer() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<CDlgProgress*>(window) && window->isVisible())
            return;
    }
    WriteAll();
}

int CRecoveryKeeper::WriteAll() {
    int written = 0;
    for (int i = 0; i < m_documents.GetCount(); ++i) {
        CDocVorn* document = m_documents.GetDocument(i);
        if (!document->GetModified()) {
            Remove(document);
            continue;
        }
        const auto known = m_written.find(document);
        if (known != m_written.end() && known->second != document->GetFileName())
            CRecoveryCopies::Remove(known->second);
        if (CRecoveryCopies::Write(*document, m_io)) {
            m_written[document] = document->GetFileName();
            ++written;
        }
    }
    return written;
}

void CRecoveryKeeper::Forget(const CDocVorn& document) {
    if (!m_keepAll)
        Remove(&document);
}

void CRecoveryKeeper::KeepAll() {
    m_keepAll = true;
    m_timer.stop();
}

// Only copies this editor wrote go: a copy an earlier run left, which the user chose to keep,
// stays until it is offered again.
void CRecoveryKeeper::Remove(const CDocVorn* document) {
    const auto known = m_written.find(document);
    if (known == m_written.end())
        return;
    CRecoveryCopies::Remove(known->second);
    m_written.erase(known);
}
