/*
 * Carries out Copy, Cut, Delete and Paste on the application's current selection in one document.
 * Each command rebuilds a CSelectedObjects from the application's selection, then branches on the
 * selection's kind or, for Paste, on the clipboard type. Every change to a page goes through
 * CDocumentEdit::Record with an undo type and two lambdas: the first fills the undo element and
 * the second changes the page and the selection. Cut is Copy followed by Delete. Paste lets the
 * clipboard make new objects for this document and the target page's device, and destroys any that
 * do not join the page.
 */
#include "WidgetClipboardCommands.h"

#include "AppContext.h"
#include "Clipboard.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "FolderPage.h"
#include "LinkLossQuestion.h"
#include "PageRules.h"
#include "SelectedObjects.h"
#include "UndoLinkGuard.h"
#include "UndoRedoElement.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetSelector.h"
#include "WidgetStatusField.h"

#include <memory>

namespace {

using E = CUndoRedoElement;

// Undo element types.
constexpr int ButtonInserted = 101;
// Status fields have a removal type only, since no clipboard type carries them for a paste.
constexpr int ButtonRemoved = 103;
constexpr int StatusFieldRemoved = 104;
constexpr int PanelInserted = 151;
constexpr int PanelRemoved = 152;
constexpr int GroupInserted = 403;
constexpr int GroupRemoved = 404;
constexpr int SeveralInserted = 406;
constexpr int SeveralRemoved = 408;

// Paste and insert leave the next free place search to start at the page's top-left corner.
constexpr CRect ResetInsertRect{0, 0, -1, -1};

// Button to Caption is a range, so this relies on the order of the CCeSelection kinds; group,
// several and the two overview pages are added one by one.
bool AllowsPaste(int kind) {
    return (kind >= CCeSelection::Button && kind <= CCeSelection::Caption) ||
           kind == CCeSelection::Group || kind == CCeSelection::Several ||
           kind == CCeSelection::DeviceOverviewPage || kind == CCeSelection::PageOverviewPage;
}

// Guards Copy's switch, whose default branch treats anything that is not a button, panel or group
// as several objects.
bool IsCopyable(const CSelectedObjects& selected) {
    return selected.kind == CCeSelection::Button || selected.kind == CCeSelection::Panel ||
           selected.kind == CCeSelection::Group || selected.kind == CCeSelection::Several;
}

// The widgets of a group or a several-objects paste leave their holder for the page.
std::vector<CWidget*> WidgetsOf(const CFolderPage& container) {
    std::vector<CWidget*> widgets;
    for (int w = 0; w < container.GetNrOfWidgets(); ++w)
        widgets.push_back(container.GetWidget(w));
    return widgets;
}

std::vector<CWidget*> MembersOf(const CWidgetFrame& frame) {
    std::vector<CWidget*> members;
    for (int m = 0; m < frame.GetNrOfWidgets(); ++m)
        members.push_back(frame.GetWidget(m));
    return members;
}

// Each widget's place in the page's stacking order, in the order the widgets are given, for the
// undo element.
std::vector<int> IndicesOf(const CFolderPage& page, const std::vector<CWidget*>& widgets) {
    std::vector<int> indices;
    for (const CWidget* widget : widgets)
        indices.push_back(page.GetWidget(widget));
    return indices;
}

// Only buttons and panels have their label cleared; any other widget is left as it is.
void ClearLabel(CWidget* widget) {
    if (auto* button = dynamic_cast<CWidgetButton*>(widget))
        button->SetLabel("");
    else if (auto* panel = dynamic_cast<CWidgetPanel*>(widget))
        panel->SetLabel("");
}

// Destroys a pasted copy that did not join the page; its links lower what they raised.
void Discard(CWidgetFrame* frame) {
    frame->RemoveAllWidgets(RemoveMode::Destroy);
    delete frame;
}

} // namespace

// Rebuilt on each call, so every command sees the selection as it is at that moment.
CSelectedObjects CWidgetClipboardCommands::Selected() const {
    return CSelectedObjects::Of(m_document.GetApp().GetSelection(), m_document);
}

// May be null; every command checks it, or calls CanPaste, which checks it, before using it.
CClipboard* CWidgetClipboardCommands::Clipboard() const {
    return m_document.GetApp().GetClipboard();
}

bool CWidgetClipboardCommands::CanCopy() const {
    return Clipboard() && IsCopyable(Selected());
}

bool CWidgetClipboardCommands::CanCut() const {
    return CanCopy();
}

bool CWidgetClipboardCommands::CanDelete() const {
    const CSelectedObjects selected = Selected();
    if (selected.IsEmpty())
        return false;
    // Only the kinds an undo element can bring back.
    CWidget* widget = selected.widget;
    // A selection with no single widget, such as a group or several objects, can always be
    // deleted. A single widget can be deleted only when it is a button, panel or status field, the
    // three kinds that have a removal undo type.
    return !widget || dynamic_cast<CWidgetButton*>(widget) || dynamic_cast<CWidgetPanel*>(widget) ||
           dynamic_cast<CWidgetStatusField*>(widget);
}

bool CWidgetClipboardCommands::CanPaste(const CFolderPage* page) const {
    const CClipboard* clipboard = Clipboard();
    const CCeSelection& selection = m_document.GetApp().GetSelection();
    // The page must belong to this document and the selection must refer to it, so a paste through
    // this object only ever lands in its own document.
    if (!clipboard || !page || page->GetDocument() != &m_document ||
        !selection.RefersTo(&m_document) || !AllowsPaste(selection.GetKind()))
        return false;
    // Buttons and panels can be pasted on any page. A group can never go on an overview page.
    // Several objects can go on an overview page only when none of them formed a group.
    switch (clipboard->GetClipboardType()) {
    case CClipboard::Button:
    case CClipboard::Panel:
        return true;
    case CClipboard::Group:
        return !CPageRules::IsOverviewPage(*page);
    case CClipboard::Several:
        return !CPageRules::IsOverviewPage(*page) || !clipboard->SeveralObjectsHoldGroups();
    default:
        return false;
    }
}

// ---- Copy ----

void CWidgetClipboardCommands::Copy() {
    m_document.Trace("CScrollViewVorn::OnEditCopy");
    CClipboard* clipboard = Clipboard();
    const CSelectedObjects selected = Selected();
    if (!clipboard || !IsCopyable(selected))
        return;
    // Each branch sets the clipboard slot and its type together, because CanPaste and Paste read
    // only the type to decide which slot to take out.
    switch (selected.kind) {
    case CCeSelection::Button:
        clipboard->SetWidgetButton(dynamic_cast<CWidgetButton*>(selected.widget));
        clipboard->SetClipboardType(CClipboard::Button);
        break;
    case CCeSelection::Panel:
        clipboard->SetWidgetPanel(dynamic_cast<CWidgetPanel*>(selected.widget));
        clipboard->SetClipboardType(CClipboard::Panel);
        break;
    case CCeSelection::Group:
        clipboard->SetWidgetFrame(selected.frame);
        clipboard->SetClipboardType(CClipboard::Group);
        break;
    default:
        // The several-objects slot gets a list built from the selection's widgets; the selection's
        // frames are not passed here.
        clipboard->SetSeveralObjects({selected.widgets.begin(), selected.widgets.end()});
        clipboard->SetClipboardType(CClipboard::Several);
        break;
    }
}

bool CWidgetClipboardCommands::Cut() {
    m_document.Trace("CScrollViewVorn::OnEditCut");
    if (!CanCut())
        return false;
    // Copy runs before Delete asks its questions, so if the user declines the delete the selection
    // is still in the clipboard while Cut returns false.
    Copy();
    return Delete();
}

// ---- Delete ----

bool CWidgetClipboardCommands::Delete() {
    m_document.Trace("CScrollViewVorn::OnEditDelete");
    if (!CanDelete())
        return false;
    const CSelectedObjects selected = Selected();
    switch (selected.kind) {
    case CCeSelection::Group:
        return DeleteGroup(selected);
    case CCeSelection::Several:
        return DeleteSeveral(selected);
    default:
        return DeleteWidget(selected);
    }
}

bool CWidgetClipboardCommands::DeleteWidget(const CSelectedObjects& selected) {
    CDocumentEdit edit(m_document);
    CWidget* widget = selected.widget;
    // Asks about the links other buttons keep to the widget. Declining returns before Record, so
    // no undo element is made.
    if (!edit.ConfirmRemoval(widget))
        return false;
    CFolderPage& page = *selected.page;
    auto* button = dynamic_cast<CWidgetButton*>(widget);
    auto* panel = dynamic_cast<CWidgetPanel*>(widget);
    auto* field = dynamic_cast<CWidgetStatusField*>(widget);
    // CanDelete lets only three kinds through, so a widget that is neither a button nor a panel is
    // a status field here.
    const int type = button ? ButtonRemoved : panel ? PanelRemoved : StatusFieldRemoved;
    edit.Record(
        type,
        [&](E& e) {
            // Only the setter that matches the widget's kind gets a non-null pointer; the other
            // two get null.
            e.SetWidgetButton(button);
            e.SetWidgetPanel(panel);
            e.SetWidgetStatusField(field);
            e.SetFolderPage(&page);
            // The widget's place in the stacking order, so the widget can come back at the same
            // depth.
            e.SetWidgetIndex(page.GetWidget(widget));
        },
        [&] {
            // The page becomes the selection once the selected widget is no longer on it.
            edit.TakeOut(page, widget);
            CWidgetSelector(m_document).SelectPage(page);
        });
    return true;
}

bool CWidgetClipboardCommands::DeleteGroup(const CSelectedObjects& selected) {
    CDocumentEdit edit(m_document);
    // Asks once for all the members, since any of them may be the target of a link.
    if (!edit.ConfirmRemoval(selected.widgets))
        return false;
    CFolderPage& page = *selected.page;
    edit.Record(
        GroupRemoved,
        [&](E& e) {
            e.SetFolderPage(&page);
            e.SetWidgetFrame(selected.frame);
            e.SetObjectIndices(IndicesOf(page, selected.widgets));
        },
        [&] {
            edit.TakeOutGroup(page, selected.frame);
            CWidgetSelector(m_document).SelectPage(page);
        });
    return true;
}

bool CWidgetClipboardCommands::DeleteSeveral(const CSelectedObjects& selected) {
    CDocumentEdit edit(m_document);
    if (!edit.ConfirmRemoval(selected.widgets))
        return false;
    CFolderPage& page = *selected.page;
    edit.Record(
        SeveralRemoved,
        [&](E& e) {
            e.SetFolderPage(&page);
            // The undo element lists every selected widget and every selected frame, and the
            // indices follow the order of selected.widgets.
            for (CWidget* widget : selected.widgets)
                e.AddContainerWidget(widget);
            for (CWidgetFrame* frame : selected.frames)
                e.AddContainerFrame(frame);
            e.SetObjectIndices(IndicesOf(page, selected.widgets));
        },
        [&] {
            for (CWidgetFrame* frame : selected.frames)
                edit.TakeOutGroup(page, frame);
            for (CWidget* widget : selected.FreeWidgets())
                edit.TakeOut(page, widget);
            CWidgetSelector(m_document).SelectPage(page);
        });
    return true;
}

// ---- Paste ----

bool CWidgetClipboardCommands::Paste(CFolderPage& page) {
    m_document.Trace("CScrollViewVorn::OnEditPaste");
    if (!CanPaste(&page))
        return false;
    CClipboard& clipboard = *Clipboard();
    // The user may refuse to lose links and jumps the copies cannot keep in this document; nothing
    // is pasted then.
    if (!CLinkLossQuestion::Agrees(clipboard, m_document))
        return false;
    bool pasted = false;
    switch (clipboard.GetClipboardType()) {
    case CClipboard::Button:
        pasted = PasteButton(page, clipboard);
        break;
    case CClipboard::Panel:
        pasted = PastePanel(page, clipboard);
        break;
    case CClipboard::Group:
        pasted = PasteGroup(page, clipboard);
        break;
    // CanPaste admits only four types, so the default branch always means several objects.
    default:
        pasted = PasteSeveral(page, clipboard);
        break;
    }
    // Only a paste that succeeds sends the next free-place search back to the corner; a refused
    // paste leaves the last insert rectangle as it was.
    if (pasted)
        page.SetLastInsertRect(ResetInsertRect);
    return pasted;
}

void CWidgetClipboardCommands::AppendPasted(CFolderPage& page, CWidget* widget, int undoType) {
    // On an overview page a pasted widget loses its label, as a newly inserted one does.
    if (CPageRules::IsOverviewPage(page))
        ClearLabel(widget);
    CDocumentEdit(m_document)
        .Record(
            undoType,
            [&](E& e) {
                // Callers pass only a button or a panel, so exactly one of the two casts gives a
                // non-null pointer.
                e.SetWidgetButton(dynamic_cast<CWidgetButton*>(widget));
                e.SetWidgetPanel(dynamic_cast<CWidgetPanel*>(widget));
                e.SetFolderPage(&page);
            },
            [&] {
                page.AddWidget(widget);
                widget->ReapplyGeometry();
                CWidgetSelector(m_document).SelectWidget(page, widget);
            });
}

bool CWidgetClipboardCommands::PasteButton(CFolderPage& page, CClipboard& clipboard) {
    // Room is checked before the clipboard makes a copy, so a full page leaves no copy to destroy.
    if (!CPageRules::HasRoom(page, 1, m_document.GetApp().GetPrompt()))
        return false;
    // The button copy is made for the page's device, while the panel copy below is made without
    // one.
    CWidgetButton* button = clipboard.GetWidgetButton(&m_document, CUndoLinkGuard::DeviceOf(&page));
    if (!button)
        return false;
    AppendPasted(page, button, ButtonInserted);
    return true;
}

bool CWidgetClipboardCommands::PastePanel(CFolderPage& page, CClipboard& clipboard) {
    if (!CPageRules::HasRoom(page, 1, m_document.GetApp().GetPrompt()))
        return false;
    CWidgetPanel* panel = clipboard.GetWidgetPanel(&m_document);
    if (!panel)
        return false;
    AppendPasted(page, panel, PanelInserted);
    return true;
}

bool CWidgetClipboardCommands::PasteGroup(CFolderPage& page, CClipboard& clipboard) {
    // Here the copy comes first, because the room needed is the member count, which is only known
    // from the copy. For example, a group of 3 members asks for room for 3, and if it is refused
    // the whole copy is destroyed.
    CWidgetFrame* frame = clipboard.GetWidgetFrame(&m_document, CUndoLinkGuard::DeviceOf(&page));
    if (!frame)
        return false;
    const std::vector<CWidget*> members = MembersOf(*frame);
    if (members.empty() || !CPageRules::HasRoom(page, static_cast<int>(members.size()),
                                                m_document.GetApp().GetPrompt())) {
        Discard(frame);
        return false;
    }
    CDocumentEdit(m_document)
        .Record(
            GroupInserted,
            [&](E& e) {
                e.SetFolderPage(&page);
                e.SetWidgetFrame(frame);
            },
            [&] {
                // Members join before the frame, so RecalculateFrameCoord works from members that
                // are already on the page.
                for (CWidget* member : members) {
                    page.AddWidget(member);
                    member->ReapplyGeometry();
                }
                page.AddWidgetFrame(frame);
                frame->RecalculateFrameCoord();
                CWidgetSelector(m_document).SelectGroup(page, frame);
            });
    return true;
}

bool CWidgetClipboardCommands::PasteSeveral(CFolderPage& page, CClipboard& clipboard) {
    // The unique_ptr deletes the container on every return path, including the early ones after a
    // refusal.
    std::unique_ptr<CFolderPage> container(
        clipboard.GetSeveralObjects(&m_document, CUndoLinkGuard::DeviceOf(&page)));
    if (!container)
        return false;
    const std::vector<CWidget*> widgets = WidgetsOf(*container);
    // The container destroys what does not join the page.
    if (widgets.empty() || !CPageRules::HasRoom(page, static_cast<int>(widgets.size()),
                                                m_document.GetApp().GetPrompt()))
        return false;
    if (CPageRules::IsOverviewPage(page)) {
        for (CWidget* widget : widgets)
            ClearLabel(widget);
    }
    // Frames are taken from index 0 until none are left, and the widgets are detached, not
    // destroyed. When the container is deleted at the return, it then holds none of the objects
    // that join the page.
    std::vector<CWidgetFrame*> frames;
    while (container->GetNrOfWidgetFrames() > 0) {
        frames.push_back(container->GetWidgetFrame(0));
        container->DeleteWidgetFrame(0);
    }
    container->RemoveAllWidgets(RemoveMode::Detach);
    CDocumentEdit(m_document)
        .Record(
            SeveralInserted,
            [&](E& e) {
                e.SetFolderPage(&page);
                for (CWidget* widget : widgets)
                    e.AddContainerWidget(widget);
            },
            [&] {
                for (CWidget* widget : widgets) {
                    page.AddWidget(widget);
                    widget->ReapplyGeometry();
                }
                for (CWidgetFrame* frame : frames) {
                    page.AddWidgetFrame(frame);
                    frame->RecalculateFrameCoord();
                }
                // All the pasted widgets together become the selection.
                CWidgetSelector(m_document).SelectSeveral(page, widgets);
            });
    return true;
}
