/*
 * Carries out one Undo or Redo step and describes steps to the rest of the program. A table maps
 * each element type to its reversing type, properties tab, trace name, change kind and edit name,
 * and the static lookups all read it. Run takes the newest element off one list of the document's
 * history and builds an opposite that names the same objects. Apply hands both to the part applier
 * for the element's type, which restores the saved state and records the current state in the
 * opposite. Depending on the outcome, Run stores the opposite and notifies the views, or puts the
 * element back, or drops it.
 */
#include "UndoApplier.h"

#include "DocVorn.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "TraceLog.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"
#include "WidgetFrame.h"

#include <memory>
#include <string>

namespace {

using Tab = CDocBase::PropertiesTab;
using Change = CViewHint::Change;

// One row of the table below; FindKind matches on type, and opposite should itself be a row's type
// so that the redo list's steps can be named.
struct ElementKind {
    int type;
    int opposite;
    Tab tab;
    const char* name;
    Change change;
    const char* edit;
};

// Every element type: the type that reverses it, the properties tab shown afterwards, the
// name trace lines give the edit, the kind of change applying it makes and what the user
// calls the edit that records it (the Undo and Redo commands name their step with it).
constexpr ElementKind ElementKinds[] = {
    {101, 103, CDocBase::TabNone, "Button Add", Change::Removed, "Add Button"},
    {102, 104, CDocBase::TabNone, "Status Field Add", Change::Removed, "Add Status Field"},
    {103, 101, CDocBase::TabNone, "Button Remove", Change::Added, "Delete Button"},
    {104, 102, CDocBase::TabNone, "Status Field Remove", Change::Added, "Delete Status Field"},
    {105, 105, CDocBase::TabLabel, "Button Label", Change::Changed, "Change Label"},
    {106, 106, CDocBase::TabLabel, "Button Font Size", Change::Changed, "Change Font Size"},
    {107, 107, CDocBase::TabDimension, "Button Position", Change::Changed, "Move"},
    {108, 108, CDocBase::TabNone, "Status Field Position", Change::Changed, "Move"},
    {109, 109, CDocBase::TabDimension, "Button Dimension", Change::Changed, "Resize"},
    {110, 110, CDocBase::TabColour, "Button Colors", Change::Changed, "Change Colours"},
    {111, 111, CDocBase::TabBitmap, "Button Pressed Bitmap", Change::Changed,
     "Change Pressed Bitmap"},
    {112, 112, CDocBase::TabBitmap, "Button Released Bitmap", Change::Changed,
     "Change Released Bitmap"},
    {113, 113, CDocBase::TabBitmap, "Button Transparency", Change::Changed, "Change Transparency"},
    {151, 152, CDocBase::TabNone, "Panel Add", Change::Removed, "Add Panel"},
    {152, 151, CDocBase::TabNone, "Panel Remove", Change::Added, "Delete Panel"},
    {153, 153, CDocBase::TabLabel, "Panel Label", Change::Changed, "Change Label"},
    {154, 154, CDocBase::TabLabel, "Panel Font Size", Change::Changed, "Change Font Size"},
    {155, 155, CDocBase::TabDimension, "Panel Position", Change::Changed, "Move"},
    {156, 156, CDocBase::TabDimension, "Panel Dimension", Change::Changed, "Resize"},
    {157, 157, CDocBase::TabColour, "Panel Colors", Change::Changed, "Change Colours"},
    {158, 158, CDocBase::TabBitmap, "Panel Bitmap", Change::Changed, "Change Bitmap"},
    {160, 160, CDocBase::TabBitmap, "Panel Transparency", Change::Changed, "Change Transparency"},
    {201, 202, CDocBase::TabNone, "Page Add", Change::Removed, "Add Page"},
    {202, 201, CDocBase::TabNone, "Page Remove", Change::Added, "Delete Page"},
    {203, 203, CDocBase::TabLabel, "Page Name", Change::Changed, "Rename Page"},
    {204, 204, CDocBase::TabNone, "Page Show Hide", Change::Changed, "Hide or Show Page"},
    {301, 302, CDocBase::TabNone, "Device Add", Change::Removed, "Add Device"},
    {302, 301, CDocBase::TabNone, "Device Remove", Change::Added, "Delete Device"},
    {303, 303, CDocBase::TabLabel, "Device Name", Change::Changed, "Rename Device"},
    {304, 304, CDocBase::TabGeneral, "Version String", Change::Settings, "Change Comments"},
    {305, 305, CDocBase::TabDeviceSettings, "Timeouts", Change::Settings, "Change Time-outs"},
    {306, 306, CDocBase::TabDeviceSettings, "Device Show Hide", Change::Changed,
     "Hide or Show Device"},
    {307, 307, CDocBase::TabDeviceSettings, "Device Template", Change::Changed, "Change Template"},
    {308, 308, CDocBase::TabGeneral, "Protection", Change::Settings, "Change Protection"},
    {309, 309, CDocBase::TabRF, "RF", Change::Changed, "Change RF Settings"},
    {310, 310, CDocBase::TabDeviceSettings, "Device Code Set", Change::Changed, "Change Code Set"},
    {401, 402, CDocBase::TabNone, "Ungroup", Change::Restacked, "Ungroup"},
    {402, 401, CDocBase::TabNone, "Group", Change::Restacked, "Group"},
    {403, 404, CDocBase::TabNone, "Group Add", Change::Removed, "Add Group"},
    {404, 403, CDocBase::TabNone, "Group Remove", Change::Added, "Delete Group"},
    {405, 405, CDocBase::TabNone, "Group Move", Change::Changed, "Move"},
    {406, 408, CDocBase::TabNone, "Objects Add", Change::Restacked, "Add Objects"},
    {407, 407, CDocBase::TabNone, "Objects Move", Change::Restacked, "Move"},
    {408, 406, CDocBase::TabNone, "Objects Remove", Change::Restacked, "Delete Objects"},
    {450, 450, CDocBase::TabNone, "Zoom", Change::Zoomed, "Zoom"},
    {500, 500, CDocBase::TabNone, "Z-Order", Change::Restacked, "Change Stacking Order"},
    {551, 551, CDocBase::TabNone, "Move Up", Change::Moved, "Move Up in List"},
    {552, 552, CDocBase::TabNone, "Move Down", Change::Moved, "Move Down in List"},
    {553, 553, CDocBase::TabNone, "Page Drag", Change::Moved, "Move Page"},
    {554, 554, CDocBase::TabNone, "Device Drag", Change::Moved, "Move Device"},
    {601, 602, CDocBase::TabActions, "Action Append", Change::Actions, "Add Action"},
    {602, 601, CDocBase::TabActions, "Action Remove", Change::Actions, "Delete Action"},
    {603, 603, CDocBase::TabActions, "Action Exchange", Change::Actions, "Move Action"},
    {604, 604, CDocBase::TabActions, "Action Replace", Change::Actions, "Change Action"},
    {605, 605, CDocBase::TabActions, "GID", Change::Actions, "Change Feature"},
    {606, 606, CDocBase::TabHardkeys, "Hardkey Label", Change::Actions, "Change Key Label"},
};

// Linear search that returns the first row whose type matches. A type not in the table gives null,
// and each lookup then falls back: -1, TabNone, "", "Unknown" or an empty hint.
const ElementKind* FindKind(int type) {
    for (const ElementKind& kind : ElementKinds) {
        if (kind.type == type)
            return &kind;
    }
    return nullptr;
}

// The opposite starts with the element's document and object pointers and the reversing type, so
// 101 (Button Add) gives 103 (Button Remove); the appliers fill in the values it must restore. An
// unknown type gives an opposite of type -1.
std::unique_ptr<CUndoRedoElement> MakeOpposite(const CUndoRedoElement& element) {
    auto opposite = std::make_unique<CUndoRedoElement>();
    opposite->SetElementType(CUndoApplier::OppositeType(element.GetElementType()));
    opposite->SetDocBase(element.GetDocBase());
    opposite->SetWidgetButton(element.GetWidgetButton());
    opposite->SetWidgetStatusField(element.GetWidgetStatusField());
    opposite->SetWidgetPanel(element.GetWidgetPanel());
    opposite->SetFolderPage(element.GetFolderPage());
    opposite->SetFolderDevice(element.GetFolderDevice());
    opposite->SetWidgetFrame(element.GetWidgetFrame());
    return opposite;
}

} // namespace

int CUndoApplier::OppositeType(int type) {
    const ElementKind* kind = FindKind(type);
    return kind ? kind->opposite : -1;
}

CDocBase::PropertiesTab CUndoApplier::TabOf(int type) {
    const ElementKind* kind = FindKind(type);
    return kind ? kind->tab : CDocBase::TabNone;
}

CDocBase::PropertiesTab CUndoApplier::TabOf(const Element& element) {
    const Tab tab = TabOf(element.GetElementType());
    // Only action-list edits are checked: a 604 on a hard key's list shows TabHardkeys, while on a
    // button's list it stays on TabActions.
    if (tab == CDocBase::TabActions && dynamic_cast<CHardkey*>(element.GetActionList().owner))
        return CDocBase::TabHardkeys;
    return tab;
}

const char* CUndoApplier::EditName(int type) {
    const ElementKind* kind = FindKind(type);
    return kind ? kind->edit : "";
}

// The undo list holds what the edits recorded; the redo list holds their opposites, so its
// step is named by the edit whose opposite it is.
std::string CUndoApplier::NextStepName(const CUndoRedo& history, Direction direction) {
    const bool undo = direction == Direction::Undo;
    // A type of -1 is taken to mean the list holds no step.
    const int type = history.GetNewestType(undo ? CUndoRedo::UndoList : CUndoRedo::RedoList);
    if (type == -1)
        return {};
    // After undoing Add Button (101), the redo list holds its opposite 103, whose own edit is
    // "Delete Button"; OppositeType(103) is 101, so Redo is named "Add Button".
    return EditName(undo ? type : OppositeType(type));
}

const char* CUndoApplier::StepName(int type) {
    const ElementKind* kind = FindKind(type);
    return kind ? kind->name : "Unknown";
}

CViewHint CUndoApplier::HintOf(int type, const Element& element) {
    const ElementKind* kind = FindKind(type);
    if (!kind)
        return CViewHint();
    // Settings and zooming name no object, restacking names the page, and action edits name the
    // list's owner; every other change falls through to the object search below.
    switch (kind->change) {
    case Change::Settings:
    case Change::Zoomed:
        return CViewHint(kind->change);
    case Change::Restacked:
        return CViewHint(kind->change, element.GetFolderPage());
    case Change::Actions:
        return CViewHint(kind->change, element.GetActionList().owner);
    default:
        break;
    }
    // The most particular object the element names.
    CModelObject* object = nullptr;
    for (CModelObject* candidate : {static_cast<CModelObject*>(element.GetWidgetFrame()),
                                    static_cast<CModelObject*>(element.GetWidgetButton()),
                                    static_cast<CModelObject*>(element.GetWidgetPanel()),
                                    static_cast<CModelObject*>(element.GetWidgetStatusField()),
                                    static_cast<CModelObject*>(element.GetFolderPage()),
                                    static_cast<CModelObject*>(element.GetFolderDevice())}) {
        // Only the first non-null candidate is kept, so the order above decides: an element naming
        // both a button and its page hints with the button.
        if (!object)
            object = candidate;
    }
    return CViewHint(kind->change, object);
}

void CUndoApplier::Run() {
    const int from = m_direction == Direction::Undo ? CUndoRedo::UndoList : CUndoRedo::RedoList;
    CUndoRedo& history = m_doc.GetUndoRedo();
    // Read before the element is taken, so the clean state from before the step decides below.
    const bool wasClean = history.IsClean();
    // The unique_ptr now owns the element taken off the list; an empty list ends the command with
    // nothing changed.
    std::unique_ptr<Element> element(history.GetElement(from));
    if (!element)
        return;
    const int type = element->GetElementType();
    if (CFolderPage* page = element->GetFolderPage())
        page->ResetBoundingRect();

    // Built before applying, so the appliers can write the model's current values into it before
    // they overwrite them.
    std::unique_ptr<Element> opposite = MakeOpposite(*element);
    Outcome outcome = Outcome::Failed;
    try {
        // Any exception counts as a failure, so the step still goes through the failure path below
        // and the history is not left with the element missing and nothing stored.
        outcome = Apply(*element, *opposite);
    } catch (...) {
        outcome = Outcome::Failed;
    }

    if (outcome == Outcome::Applied) {
        // The object a removal took is back: so are the links others had to it.
        CUndoLinkGuard(m_doc).PutBackLinks(element->GetKeptAliases());
        // Ownership passes to the other list.
        Store(opposite.release());
        // A step that leaves what the file keeps takes a clean state along with it.
        if (wasClean && !Marks(type))
            history.SetClean();
        m_doc.UpdateModified();
        Notify(*element);
    } else {
        // The opposite was never stored and holds nothing the model lacks.
        opposite->SetKeepObjects(true);
        opposite.reset();
    }
    if (outcome == Outcome::Declined) {
        // Nothing changed: the element goes back, and the history stands where it stood.
        history.PutBack(element.release(), from);
    } else {
        if (outcome == Outcome::Failed) {
            // A failed step is traced by its trace name, for example "Button Add".
            TraceFailure(type);
            // The model keeps whatever part of the step was made.
            history.ForgetClean();
        }
        // An applied element has handed its objects back to the model; a failed one may
        // have done so in part, so neither destroys them.
        element->SetKeepObjects(true);
        element.reset();
    }
    // Runs for every outcome, so the menu's Undo and Redo entries get the new newest steps and
    // their names.
    m_doc.UpdateModified();
    emit m_doc.CommandStatesChanged();
}

void CUndoApplier::Store(Element* opposite) {
    // Undoing stores the reversal on the redo list; redoing stores it on the undo list, with the
    // extra argument set only there.
    if (m_direction == Direction::Undo)
        m_doc.GetUndoRedo().AddElement(opposite, CUndoRedo::RedoList);
    else
        m_doc.GetUndoRedo().AddElement(opposite, CUndoRedo::UndoList, true);
}

void CUndoApplier::Notify(const Element& element) {
    // Views get the hint before the properties tab is requested, and the tab is requested only
    // when the type names one.
    m_doc.UpdateAllViews(HintOf(element.GetElementType(), element));
    const Tab tab = TabOf(element);
    if (tab != CDocBase::TabNone)
        emit m_doc.PropertiesTabRequested(tab);
}

void CUndoApplier::TraceFailure(int type) const {
    CTraceLog* log = m_doc.GetTraceLog();
    if (!log)
        return;
    // A failed undo of 101 writes "CDocBase::OnEditUndo (Undo Button Add failed)".
    const bool undo = m_direction == Direction::Undo;
    log->WriteError(
        std::string(undo ? "CDocBase::OnEditUndo (Undo " : "CDocBase::OnEditRedo (Redo ") +
        StepName(type) + " failed)");
}

// Each type goes to the part that applies its kind of edit.
CUndoApplier::Outcome CUndoApplier::Apply(Element& element, Element& opposite) {
    // Removals return their own outcome because a link question can decline them; every other
    // applier reports a bool, which this maps to Applied or Failed.
    auto done = [](bool ok) { return ok ? Outcome::Applied : Outcome::Failed; };
    const int type = element.GetElementType();
    switch (type) {
    case 101:
        return m_placement.RemoveWidget(element, opposite, element.GetWidgetButton());
    case 102:
        return m_placement.RemoveWidget(element, opposite, element.GetWidgetStatusField());
    case 151:
        return m_placement.RemoveWidget(element, opposite, element.GetWidgetPanel());
    case 103:
        return done(m_placement.InsertWidget(element, element.GetWidgetButton()));
    case 104:
        return done(m_placement.InsertWidget(element, element.GetWidgetStatusField()));
    case 152:
        return done(m_placement.InsertWidget(element, element.GetWidgetPanel()));
    case 105:
    case 106:
    case 107:
    case 109:
    case 110:
    case 111:
    case 112:
    case 113:
        return done(m_properties.ApplyButtonValue(type, element, opposite));
    case 108:
        return done(m_properties.ApplyStatusFieldPosition(element, opposite));
    case 153:
    case 154:
    case 155:
    case 156:
    case 157:
    case 158:
    case 160:
        return done(m_properties.ApplyPanelValue(type, element, opposite));
    case 201:
        return m_folders.RemovePage(element, opposite);
    case 202:
        return done(m_folders.InsertPage(element));
    case 203:
    case 204:
        return done(m_folders.ApplyPageValue(type, element, opposite));
    case 301:
        return m_folders.RemoveDevice(element, opposite);
    case 302:
        return done(m_folders.InsertDevice(element));
    case 303:
    case 306:
    case 307:
    case 309:
    case 310:
        return done(m_folders.ApplyDeviceValue(type, element, opposite));
    case 304:
    case 305:
        return done(m_folders.ApplySystemValue(type, element, opposite));
    case 308:
        return done(ApplyProtection(element, opposite));
    case 401:
        // The && stops after a failed regroup, so the widget order is touched only when the group
        // itself was restored.
        return done(m_placement.Regroup(element) && RestoreWidgetOrder(element, opposite));
    case 402:
        return done(m_placement.Ungroup(element, opposite) &&
                    RestoreWidgetOrder(element, opposite));
    case 403:
        return m_placement.RemoveGroup(element, opposite);
    case 404:
        return done(m_placement.InsertGroup(element));
    case 405:
        return done(m_placement.ApplyGroupPositions(element, opposite));
    case 406:
        return m_placement.RemoveObjects(element, opposite);
    case 407:
        return done(m_placement.ApplyObjectPositions(element, opposite));
    case 408:
        return done(m_placement.InsertObjects(element, opposite));
    // 450 and the history's z-order type go to the zoom and order part.
    case ZoomElement:
        return done(m_zoomOrder.ApplyZoom(element, opposite));
    case CUndoRedo::ZOrderElement:
        return done(m_zoomOrder.ApplyWidgetOrder(element, opposite));
    case 551:
    case 552:
        // Move Up and Move Down serve pages and devices alike: an element that names a page moves
        // the page, otherwise the device.
        return done(element.GetFolderPage() ? m_folders.MovePage(element, opposite)
                                            : m_folders.MoveDevice(element, opposite));
    case 553:
        return done(m_folders.MovePage(element, opposite));
    case 554:
        return done(m_folders.MoveDevice(element, opposite));
    case 601:
        return done(m_actions.RemoveAppended(element, opposite));
    case 602:
        return done(m_actions.InsertRemoved(element, opposite));
    case 603:
        return done(m_actions.Exchange(element, opposite));
    case 604:
        return done(m_actions.Replace(element, opposite));
    case 605:
        return done(m_actions.ApplyGID(element, opposite));
    case 606:
        return done(m_actions.ApplyHardkeyLabel(element, opposite));
    default:
        // A type with no case fails, so Run traces it and drops it from the history.
        return Outcome::Failed;
    }
}

// Grouping brings its members together in the stacking order; its element keeps the order
// of before, so that undoing it puts back both the members and their places.
bool CUndoApplier::RestoreWidgetOrder(Element& element, Element& opposite) {
    // A record with no widgets in its order has nothing to restore, and the group step still
    // succeeds.
    if (element.GetWidgetOrder().GetNrOfWidgets() == 0)
        return true;
    return m_zoomOrder.ApplyWidgetOrder(element, opposite);
}

// The protection is the document's flag, not a model value. A record that carries the
// earlier flag puts it back; one without it only refreshes the views.
bool CUndoApplier::ApplyProtection(Element& element, Element& opposite) {
    auto* document = dynamic_cast<CDocVorn*>(&m_doc);
    const std::optional<bool> earlier = element.GetConfigurationProtected();
    // With no CDocVorn or no saved flag nothing changes and the step counts as applied; the
    // opposite then gets no flag either, so reversing it again is the same no-op.
    if (!document || !earlier)
        return true;
    // The current flag is saved into the opposite before the earlier one is set.
    opposite.SetConfigurationProtected(document->IsProtected());
    document->SetProtected(*earlier);
    return true;
}

// ---- The Edit menu's commands ----

void CDocBase::OnEditUndo() {
    Trace("CDocBase::OnEditUndo");
    // Each command builds a fresh applier; the direction chooses the list to take from and whether
    // removals ask about links.
    CUndoApplier(*this, CUndoApplier::Direction::Undo).Run();
}

void CDocBase::OnEditRedo() {
    Trace("CDocBase::OnEditRedo");
    CUndoApplier(*this, CUndoApplier::Direction::Redo).Run();
}
