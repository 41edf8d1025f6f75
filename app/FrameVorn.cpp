/*
 * Builds the window of one document: a splitter with the tree on the left and the canvas on the
 * right, both made on the same document. The tree's open and selection signals go to the canvas,
 * and the canvas's selection goes back to the tree. Populate is called separately after
 * construction, so the tree's progress reaches whoever listens to PopulateProgress. Closing asks
 * the document first unless CloseWithoutAsking set the flag, and Closing is sent just before the
 * close is accepted.
 */
#include "FrameVorn.h"

#include "DocVorn.h"
#include "FolderPage.h"
#include "ScrollViewVorn.h"
#include "TreeViewVorn.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QSplitter>

CFrameVorn::CFrameVorn(CDocVorn& document, QWidget* parent)
    : QWidget(parent), m_document(document), m_splitter(new QSplitter(this)),
      m_tree(new CTreeViewVorn(document, m_splitter)),
      m_canvas(new CScrollViewVorn(document, m_splitter)) {
    setObjectName("frameVorn");
    // With delete-on-close the frame is destroyed after an accepted close, which is why closeEvent
    // sends Closing before accepting.
    setAttribute(Qt::WA_DeleteOnClose);
    m_splitter->setObjectName("frameSplitter");
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_canvas);
    ConnectTreeAndCanvas();
    // Only the canvas (index 1) takes extra width when the frame grows; 220 plus 580 matches the
    // 800-pixel starting width.
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({220, 580});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    resize(800, 600);
    UpdateTitle();
}

// The tree opens pages on the canvas; a selection made in one is shown by the other.
void CFrameVorn::ConnectTreeAndCanvas() {
    connect(m_tree, &CTreeViewVorn::PopulateProgress, this, &CFrameVorn::PopulateProgress);
    connect(m_tree, &CTreeViewVorn::PageOpenRequested, m_canvas,
            [this](CFolderPage* page) { m_canvas->OpenPage(page); });
    connect(m_tree, &CTreeViewVorn::PagesOpenRequested, m_canvas,
            [this](const QList<CFolderPage*>& pages) {
                for (CFolderPage* page : pages) {
                    // Pages already open are skipped, and the canvas is resized once after the
                    // whole list rather than once per page.
                    if (!m_canvas->IsPageOpen(page))
                        m_canvas->OpenPage(page, false);
                }
                m_canvas->ResizeToClient();
            });
    // Choosing a page in the tree only selects it; the tree asks for it to be opened.
    connect(m_tree, &CTreeViewVorn::SelectionChanged, m_canvas,
            [this] { m_canvas->ShowSelection(false); });
    connect(m_canvas, &CScrollViewVorn::SelectionChanged, m_tree, &CTreeViewVorn::SyncToSelection);
}

void CFrameVorn::Populate() {
    m_tree->PopulateTree();
}

void CFrameVorn::UpdateTitle() {
    // The title names the file as the file system does.
    const QString title = QString::fromStdString(m_document.GetTitle());
    setWindowTitle(title);
    if (parentWidget())
        parentWidget()->setWindowTitle(title);
}

void CFrameVorn::CloseWithoutAsking() {
    // Set before closing so closeEvent skips the document's question; closing the parent, when
    // there is one, takes the frame with it.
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
