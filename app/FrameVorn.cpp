#include "FrameVorn.h"

#include "DocVorn.h"
#include "ScrollViewVorn.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>

namespace {

// Stands where the tree and the canvas will be.
QWidget* MakeArea(const char* name, QWidget* parent) {
    auto* area = new QLabel(parent);
    area->setObjectName(name);
    area->setAutoFillBackground(true);
    area->setBackgroundRole(QPalette::Base);
    return area;
}

} // namespace

CFrameVorn::CFrameVorn(CDocVorn& document, QWidget* parent)
    : QWidget(parent), m_document(document), m_splitter(new QSplitter(this)),
      m_canvas(new CScrollViewVorn(document, m_splitter)) {
    setObjectName("frameVorn");
    setAttribute(Qt::WA_DeleteOnClose);
    m_splitter->setObjectName("frameSplitter");
    m_splitter->addWidget(MakeArea("configurationTree", m_splitter));
    m_splitter->addWidget(m_canvas);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({220, 580});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    resize(800, 600);
    UpdateTitle();
}

void CFrameVorn::UpdateTitle() {
    const QString title = QString::fromLatin1(m_document.GetTitle());
    setWindowTitle(title);
    if (parentWidget())
        parentWidget()->setWindowTitle(title);
}

void CFrameVorn::CloseWithoutAsking() {
    m_closeWithoutAsking = true;
    if (parentWidget())
        parentWidget()->close();
    else
        close();
}

void CFrameVorn::closeEvent(QCloseEvent* event) {
    if (!m_closeWithoutAsking && !m_document.OnFileCloseFromFrame()) {
        event->ignore();
        return;
    }
    emit Closing(this);
    event->accept();
}
