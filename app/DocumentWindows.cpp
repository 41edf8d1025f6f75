/*
 * Keeps the open documents of the MDI area, each as an Open record that ties the owned document to
 * its frame and sub-window, and relays their signals as its own. Show builds the frame, wires
 * document, tree and canvas signals to this object's signals, records the entry and fills the
 * window. When a frame reports Closing, Forget parks its document in m_closed and empties that
 * list through a queued call, so the document outlives the events still running on its closed
 * window. Lookups scan m_open in order, by document, frame or canonical file name.
 */
#include "DocumentWindows.h"

#include "AppContext.h"
#include "DocVorn.h"
#include "FrameVorn.h"
#include "OpenPagesMemory.h"
#include "ScrollViewVorn.h"
#include "TreeContextMenu.h"
#include "TreeEditCommands.h"
#include "TreeViewVorn.h"

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

// Resolves links and dot segments so that two spellings of one file compare equal; a file that
// does not exist has an empty canonical path, so the absolute path is used instead, e.g.
// "a/../b.zcf" compares as the absolute path of "b.zcf".
QString Canonical(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

CDocumentWindows::CDocumentWindows(CAppContext& app, QMdiArea& area, QObject* parent)
    : QObject(parent), m_app(app), m_area(area) {
    // Switching windows changes which document the commands act on, so listeners hear it as a
    // document change.
    connect(&m_area, &QMdiArea::subWindowActivated, this, &CDocumentWindows::DocumentsChanged);
}

CDocumentWindows::~CDocumentWindows() {
    // Each window is deleted before the document it shows, in the order CloseAllWithoutAsking
    // keeps.
    CloseAllWithoutAsking();
}

std::unique_ptr<CDocVorn> CDocumentWindows::MakeDocument() const {
    return std::make_unique<CDocVorn>(m_app);
}

CFrameVorn* CDocumentWindows::Show(std::unique_ptr<CDocVorn> document) {
    auto* frame = new CFrameVorn(*document);
    QMdiSubWindow* window = m_area.addSubWindow(frame);
    window->setObjectName("documentWindow");
    // Closing deletes the sub-window and the frame inside it, so the raw pointers in an Open entry
    // are valid only while the entry is in m_open.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window's own menu would claim Ctrl+W, which the main window's Close command answers.
    if (QMenu* menu = window->systemMenu()) {
        for (QAction* action : menu->actions())
            action->setShortcuts({});
    }
    frame->UpdateTitle();
    CDocVorn* shown = document.get();
    // The frame is the context object, so this connection ends with the frame and no title update
    // reaches a deleted frame.
    connect(shown, &CDocBase::TitleChanged, frame, [this, frame] {
        frame->UpdateTitle();
        emit DocumentsChanged();
    });
    connect(shown, &CDocBase::CloseRequested, frame, &CFrameVorn::CloseWithoutAsking);
    connect(shown, &CDocVorn::FileSaved, this, [this, shown] { emit DocumentSaved(shown); });
    connect(shown, &CDocBase::PropertiesTabRequested, this,
            &CDocumentWindows::PropertiesTabRequested);
    // Undo, redo and zoom change what the commands offer.
    connect(shown, &CDocBase::CommandStatesChanged, this, &CDocumentWindows::DocumentsChanged);
    // This is how an entry leaves m_open when a window closes normally.
    connect(frame, &CFrameVorn::Closing, this, &CDocumentWindows::Forget);
    connect(frame, &CFrameVorn::PopulateProgress, this, &CDocumentWindows::PopulateProgress);
    // A selection in the tree or on the canvas changes what the commands offer.
    connect(&frame->GetTree(), &CTreeViewVorn::SelectionChanged, this,
            &CDocumentWindows::DocumentsChanged);
    connect(&frame->GetCanvas(), &CScrollViewVorn::SelectionChanged, this,
            &CDocumentWindows::DocumentsChanged);
    // Every edit may change what the commands offer.
    connect(shown, &CDocBase::ViewsUpdate, this, &CDocumentWindows::DocumentsChanged);
    connect(&frame->GetCanvas(), &CScrollViewVorn::ContextMenuRequested, this,
            &CDocumentWindows::ContextMenuRequested);
    connect(&frame->GetCanvas(), &CScrollViewVorn::PropertiesRequested, this,
            &CDocumentWindows::PropertiesRequested);
    connect(&frame->GetTree(), &CTreeViewVorn::PropertiesRequested, this,
            &CDocumentWindows::PropertiesRequested);
    connect(&frame->GetTree().GetContextMenu(), &CTreeContextMenu::LabelRequested, this,
            &CDocumentWindows::LabelRequested);
    connect(&frame->GetTree().GetContextMenu(), &CTreeContextMenu::DeviceSettingsRequested, this,
            &CDocumentWindows::DeviceSettingsRequested);
    connect(&frame->GetTree().GetEditCommands(), &CTreeEditCommands::PropertiesCloseRequested, this,
            &CDocumentWindows::PropertiesCloseRequested);
    // Recorded before activation and filling, so GetActiveDocument and any DocumentsChanged
    // emitted meanwhile already find this document.
    m_open.push_back(Open{std::move(document), frame, window});
    window->showMaximized();
    m_area.setActiveSubWindow(window);
    // No grey canvas: the pages of the last time, or the Home device's first page.
    COpenPagesMemory(m_app.GetRegistry()).Restore(frame->GetCanvas(), *shown);
    frame->Populate();
    emit DocumentsChanged();
    return frame;
}

CDocVorn* CDocumentWindows::GetDocument(int index) const {
    // An index outside the list gives null instead of failing.
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_open[index].document.get();
}

CDocVorn* CDocumentWindows::GetActiveDocument() const {
    QMdiSubWindow* active = m_area.activeSubWindow();
    // When the area has no active sub-window, as while another top-level window has focus, the
    // current sub-window still names the document being worked on.
    if (!active && !m_area.subWindowList().isEmpty())
        active = m_area.currentSubWindow();
    for (const Open& open : m_open) {
        if (open.window == active)
            return open.document.get();
    }
    return nullptr;
}

CFrameVorn* CDocumentWindows::FindFrame(const CDocVorn* document) const {
    for (const Open& open : m_open) {
        if (open.document.get() == document)
            return open.frame;
    }
    return nullptr;
}

CDocVorn* CDocumentWindows::FindByFileName(const std::string& path) const {
    const QString wanted = Canonical(path);
    for (const Open& open : m_open) {
        if (Canonical(open.document->GetFileName()) == wanted)
            return open.document.get();
    }
    return nullptr;
}

void CDocumentWindows::Activate(CDocVorn* document) {
    for (const Open& open : m_open) {
        if (open.document.get() == document) {
            m_area.setActiveSubWindow(open.window);
            return;
        }
    }
}

// A document not in the list counts as closed; close() is false when the window refused its close
// event, which is how the user keeps it.
bool CDocumentWindows::Close(CDocVorn* document) {
    for (const Open& open : m_open) {
        if (open.document.get() == document)
            return open.window->close();
    }
    return true;
}

void CDocumentWindows::CloseWithoutAsking(CDocVorn* document) {
    if (CFrameVorn* frame = FindFrame(document))
        frame->CloseWithoutAsking();
}

bool CDocumentWindows::CloseAll() {
    // Works from the back and relies on each accepted close removing its entry through Forget; an
    // entry left in place would be tried again.
    while (!m_open.empty()) {
        if (!Close(m_open.back().document.get()))
            return false;
    }
    return true;
}

void CDocumentWindows::CloseAllWithoutAsking() {
    while (!m_open.empty()) {
        Open& last = m_open.back();
        // Disconnecting first keeps Forget from running for this frame, so no pages are remembered
        // and no DocumentClosed is emitted here.
        disconnect(last.frame, nullptr, this, nullptr);
        // Deletes the frame with the window while the document, parked in m_closed, is still
        // alive.
        delete last.window;
        m_closed.push_back(std::move(last.document));
        m_open.pop_back();
    }
    // Every window is gone by now, so the documents are destroyed at once rather than on a queued
    // call.
    m_closed.clear();
}

// The window has closed: its document goes once the window's own events are done with it.
void CDocumentWindows::Forget(CFrameVorn* frame) {
    for (auto it = m_open.begin(); it != m_open.end(); ++it) {
        if (it->frame != frame)
            continue;
        // Remembered before the document leaves, so a later open of this file can restore these
        // pages.
        COpenPagesMemory(m_app.GetRegistry()).Remember(frame->GetCanvas(), *it->document);
        // The selection would point at a destroyed document otherwise.
        if (m_app.GetSelection().GetDocument() == it->document.get())
            m_app.GetSelection().Clear();
        emit DocumentClosed(it->document.get());
        m_closed.push_back(std::move(it->document));
        m_open.erase(it);
        // Queued because Forget runs inside the window's close handling, which may still use the
        // document; one clear may destroy several parked documents.
        QMetaObject::invokeMethod(
            this, [this] { m_closed.clear(); }, Qt::QueuedConnection);
        emit DocumentsChanged();
        return;
    }
}
