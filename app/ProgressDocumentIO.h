#pragma once

#include "ZcfDocumentIO.h"

#include <QPointer>
#include <QWidget>

// Configuration files as the editor reads and writes them: as ZCF files, with every save
// and every load (a merge reads its file this way) run on a worker behind the progress
// dialog, so the window stays responsive.
class CProgressDocumentIO : public CZcfDocumentIO {
public:
    // The window the progress dialog belongs to; may be null.
    void SetWindow(QWidget* window) { m_window = window; }

    bool Save(CDocVorn& document, const std::string& path) override;
    bool Load(CDocVorn& document, const std::string& path) override;

private:
    QPointer<QWidget> m_window;
};
