/*
 * Wires each tree command's action to the active frame's tree edit commands, and refreshes the
 * actions' enabled, checked and text states. The Commands table drives both paths. The constructor
 * connects each action to a lambda that runs the row's slot and then emits Done, and Update sets
 * the states for the current selection. Cut, copy, paste and delete are shared Edit menu actions.
 * Both paths leave them alone unless OwnsClipboardCommands finds a tree item of the active
 * document selected.
 */
#include "TreeCommandActions.h"

#include "AppContext.h"
#include "DocVorn.h"
#include "FrameVorn.h"
#include "MainFrameActions.h"
#include "Selection.h"
#include "TreeEditCommands.h"
#include "TreeViewVorn.h"

#include <QAction>

namespace {

using Slot = void (CTreeEditCommands::*)();

// One row per action: its name in CMainFrameActions, the CTreeEditCommands member it calls, and
// whether it is a clipboard command that only acts while the tree owns the selection.
struct Command {
    const char* action;
    Slot slot;
    bool clipboard;
};

// hideShowDevice and hideShowPage call the same slot, and Update enables at most one of them.
const Command Commands[] = {
    {"insertDevice", &CTreeEditCommands::OnInsertDevice, false},
    {"insertPage", &CTreeEditCommands::OnInsertPage, false},
    {"moveUp", &CTreeEditCommands::OnEditMoveup, false},
    {"moveDown", &CTreeEditCommands::OnEditMovedown, false},
    {"hideShowDevice", &CTreeEditCommands::OnEditDeviceHideshow, false},
    {"hideShowPage", &CTreeEditCommands::OnEditDeviceHideshow, false},
    {"deviceTemplate", &CTreeEditCommands::OnEditDevicetemplate, false},
    {"protected", &CTreeEditCommands::OnEditProtected, false},
    {"cut", &CTreeEditCommands::OnEditCut, true},
    {"copy", &CTreeEditCommands::OnEditCopy, true},
    {"paste", &CTreeEditCommands::OnEditPaste, true},
    {"delete", &CTreeEditCommands::OnEditDelete, true},
};

} // namespace

CTreeCommandActions::CTreeCommandActions(CMainFrameActions& actions, ActiveFrame active,
                                         QObject* parent)
    : QObject(parent), m_actions(actions), m_active(std::move(active)) {
    for (const Command& command : Commands) {
        // The row is captured by value and m_active is asked at each trigger, so the command acts
        // on whichever frame is active then.
        connect(m_actions.Get(command.action), &QAction::triggered, this, [this, command] {
            CFrameVorn* frame = m_active();
            // With no frame, or a clipboard command while the selection is elsewhere, nothing runs
            // and Done is not emitted.
            if (!frame || (command.clipboard && !OwnsClipboardCommands()))
                return;
            (frame->GetTree().GetEditCommands().*command.slot)();
            emit Done();
        });
    }
}

bool CTreeCommandActions::OwnsClipboardCommands() const {
    const CFrameVorn* frame = m_active();
    if (!frame)
        return false;
    // The selection belongs to the application. RefersTo narrows it to this frame's document, and
    // IsTreeKind narrows it to tree items.
    const CCeSelection& selection = frame->GetDocument().GetApp().GetSelection();
    return selection.RefersTo(&frame->GetDocument()) &&
           CCeSelection::IsTreeKind(selection.GetKind());
}

void CTreeCommandActions::Update() {
    CFrameVorn* frame = m_active();
    const auto set = [this](const char* name, bool enabled) {
        m_actions.Get(name)->setEnabled(enabled);
    };
    if (!frame) {
        // With no frame every tree command is disabled, but the clipboard actions keep whatever
        // state their current owner gave them.
        for (const Command& command : Commands) {
            if (!command.clipboard)
                set(command.action, false);
        }
        return;
    }
    const CTreeEditCommands& tree = frame->GetTree().GetEditCommands();
    set("insertDevice", tree.CanInsertDevice());
    set("insertPage", tree.CanInsertPage());
    set("moveUp", tree.CanMoveUp());
    set("moveDown", tree.CanMoveDown());
    // One of the two show/hide commands names the selected item's state; the other rests.
    const QString text = tree.GetHideShowText();
    // For example, text "Show Page" makes page true, so hideShowPage reads "Show Page" and
    // hideShowDevice is disabled with "Hide Device".
    const bool page = text.endsWith("Page");
    set("hideShowDevice", tree.CanHideShow() && !page);
    set("hideShowPage", tree.CanHideShow() && page);
    m_actions.Get("hideShowDevice")
        ->setText(!page && text.startsWith("Show") ? "Show De&vice" : "Hide Device");
    m_actions.Get("hideShowPage")
        ->setText(page && text.startsWith("Show") ? "Show Page" : "Hide Pa&ge");
    set("deviceTemplate", tree.CanTemplate());
    m_actions.Get("deviceTemplate")->setChecked(tree.IsTemplate());
    set("protected", tree.CanProtected());
    m_actions.Get("protected")->setChecked(tree.IsProtected());
    // If the selection is not a tree item of this document, the clipboard actions are left to
    // their other owner.
    if (!OwnsClipboardCommands())
        return;
    set("cut", tree.CanCut());
    set("copy", tree.CanCopy());
    set("paste", tree.CanPaste());
    set("delete", tree.CanDelete());
}
