/*
 * Connects the main window's edit, insert and layout actions to the editing layer and enables them
 * for the active frame's selection. The constructor registers one handler per action through
 * Connect. Each handler looks up the active frame on every trigger, runs the command, lets the
 * canvas follow the new selection and emits Done. Cut, copy and delete act on a whole folder page
 * when the selection is a page or its caption, and on the selected widgets otherwise. Enabled
 * states change only when Update runs.
 */
#include "CanvasEditCommands.h"

#include "AppContext.h"
#include "DocVorn.h"
#include "FolderEditor.h"
#include "FolderPage.h"
#include "FrameVorn.h"
#include "MainFrameActions.h"
#include "ScrollViewVorn.h"
#include "Selection.h"
#include "WidgetArranger.h"
#include "WidgetClipboardCommands.h"
#include "WidgetInserter.h"

#include <QAction>

namespace {

// The selection is reached through the document's application object, not through the frame
// itself.
const CCeSelection& SelectionOf(const CFrameVorn& frame) {
    return frame.GetDocument().GetApp().GetSelection();
}

// The page itself when the selection is an ordinary page or its caption on the canvas: the
// clipboard commands then act on the page as the tree's do.
CFolderPage* SelectedPage(const CFrameVorn& frame) {
    const CCeSelection& selection = SelectionOf(frame);
    const int kind = selection.GetKind();
    if (kind != CCeSelection::Page && kind != CCeSelection::Caption)
        return nullptr;
    return selection.GetPage();
}

} // namespace

CCanvasEditCommands::CCanvasEditCommands(CMainFrameActions& actions, ActiveFrame active,
                                         QObject* parent)
    : QObject(parent), m_actions(actions), m_active(std::move(active)) {
    Connect("cut", [](CFrameVorn& f) {
        if (CFolderPage* page = SelectedPage(f))
            CFolderEditor(f.GetDocument()).Cut(page);
        else
            CWidgetClipboardCommands(f.GetDocument()).Cut();
    });
    Connect("copy", [](CFrameVorn& f) {
        if (CFolderPage* page = SelectedPage(f))
            CFolderEditor(f.GetDocument()).Copy(page);
        else
            CWidgetClipboardCommands(f.GetDocument()).Copy();
    });
    Connect("paste", [](CFrameVorn& f) {
        // Paste and the insert commands use the selection's page for any selection kind and do
        // nothing when there is none.
        if (CFolderPage* page = SelectionOf(f).GetPage())
            CWidgetClipboardCommands(f.GetDocument()).Paste(*page);
    });
    Connect("delete", [](CFrameVorn& f) {
        if (CFolderPage* page = SelectedPage(f))
            CFolderEditor(f.GetDocument()).Delete(page);
        else
            CWidgetClipboardCommands(f.GetDocument()).Delete();
    });
    Connect("selectNext", [](CFrameVorn& f) { f.GetCanvas().OnEditSelectNext(); });
    Connect("selectPrev", [](CFrameVorn& f) { f.GetCanvas().OnEditSelectPrev(); });
    Connect("insertButton", [](CFrameVorn& f) {
        if (CFolderPage* page = SelectionOf(f).GetPage())
            CWidgetInserter(f.GetDocument()).InsertButton(*page);
    });
    Connect("insertPanel", [](CFrameVorn& f) {
        if (CFolderPage* page = SelectionOf(f).GetPage())
            CWidgetInserter(f.GetDocument()).InsertPanel(*page);
    });
    ConnectLayout();
}

void CCanvasEditCommands::ConnectLayout() {
    using Command = bool (CWidgetArranger::*)();
    // Every layout command here is a no-argument member of CWidgetArranger, so one table drives
    // their connections; Group is connected apart because it needs the canvas's selector.
    static const std::pair<const char*, Command> commands[] = {
        {"bringToFront", &CWidgetArranger::BringToFront},
        {"bringForward", &CWidgetArranger::BringForward},
        {"sendBackward", &CWidgetArranger::SendBackward},
        {"sendToBack", &CWidgetArranger::SendToBack},
        {"ungroup", &CWidgetArranger::Ungroup},
        {"centerVertically", &CWidgetArranger::CenterVertically},
        {"centerHorizontally", &CWidgetArranger::CenterHorizontally}};
    for (const auto& [name, command] : commands) {
        // The init-capture copies the member pointer, because a structured binding cannot be
        // captured directly before C++20.
        Connect(name, [command = command](CFrameVorn& f) {
            (CWidgetArranger(f.GetDocument()).*command)();
        });
    }
    Connect("group", [](CFrameVorn& f) {
        CWidgetArranger(f.GetDocument()).Group(f.GetCanvas().GetSelector());
    });
}

// The clipboard commands go to the tree while it holds the selection; the others always act
// on the canvas.
void CCanvasEditCommands::Connect(const char* name,
                                  const std::function<void(CFrameVorn&)>& command) {
    // Whether the command is a clipboard command is decided once here, from its name.
    const bool clipboard = QByteArray(name) == "cut" || QByteArray(name) == "copy" ||
                           QByteArray(name) == "paste" || QByteArray(name) == "delete";
    // Each name must have an action in CMainFrameActions; the active frame is looked up at trigger
    // time, so the handler follows frame switches.
    connect(m_actions.Get(name), &QAction::triggered, this, [this, command, clipboard] {
        CFrameVorn* frame = m_active();
        if (!frame || (clipboard && !OwnsClipboardCommands()))
            return;
        command(*frame);
        frame->GetCanvas().FollowSelection();
        emit Done();
    });
}

bool CCanvasEditCommands::OwnsClipboardCommands() const {
    const CFrameVorn* frame = m_active();
    if (!frame)
        return false;
    const CCeSelection& selection = SelectionOf(*frame);
    // The canvas owns the clipboard commands when the selection belongs to another document or is
    // not of a tree kind; with no active frame it owns nothing.
    return !selection.RefersTo(&frame->GetDocument()) ||
           !CCeSelection::IsTreeKind(selection.GetKind());
}

void CCanvasEditCommands::Update() {
    CFrameVorn* frame = m_active();
    const auto set = [this](const char* name, bool enabled) {
        m_actions.Get(name)->setEnabled(enabled);
    };
    // With no active frame, every canvas action is disabled, the clipboard ones included.
    if (!frame) {
        for (const char* name :
             {"selectNext", "selectPrev", "insertButton", "insertPanel", "bringToFront",
              "bringForward", "sendBackward", "sendToBack", "group", "ungroup", "centerVertically",
              "centerHorizontally", "cut", "copy", "paste", "delete"})
            set(name, false);
        return;
    }
    CDocVorn& document = frame->GetDocument();
    const bool insert = CWidgetInserter(document).CanInsert();
    set("insertButton", insert);
    set("insertPanel", insert);
    set("selectNext", frame->GetCanvas().CanSelectNext());
    set("selectPrev", frame->GetCanvas().CanSelectNext());
    const CWidgetArranger arranger(document);
    set("bringToFront", arranger.CanBringForward());
    set("bringForward", arranger.CanBringForward());
    set("sendBackward", arranger.CanSendBackward());
    set("sendToBack", arranger.CanSendBackward());
    set("group", arranger.CanGroup());
    set("ungroup", arranger.CanUngroup());
    set("centerVertically", arranger.CanCenter());
    set("centerHorizontally", arranger.CanCenter());
    // While the tree holds the selection, the clipboard actions are left untouched for the tree's
    // commands to enable.
    if (!OwnsClipboardCommands())
        return;
    const CWidgetClipboardCommands clipboard(document);
    // A selected page is cut, copied or deleted as a whole, so all three follow
    // CFolderEditor::CanCopy; paste still asks the widget clipboard with the selection's page,
    // which may be null.
    if (const CFolderPage* page = SelectedPage(*frame)) {
        const bool folder = CFolderEditor::CanCopy(page);
        set("cut", folder);
        set("copy", folder);
        set("delete", folder);
    } else {
        set("cut", clipboard.CanCut());
        set("copy", clipboard.CanCopy());
        set("delete", clipboard.CanDelete());
    }
    set("paste", clipboard.CanPaste(SelectionOf(*frame).GetPage()));
}
