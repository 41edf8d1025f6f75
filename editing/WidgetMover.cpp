/*
 * Moves, resizes and drags the widgets selected in the source document. A move within a page
 * checks that no widget would end wholly outside the page, then hands the shift to CWidgetShift. A
 * resize changes one button or panel whose size no picture fixes. A drop on another page, or a
 * copying drop, sends the selection through CWidgetCarrier and the application clipboard. The
 * copies are then offset so the selection's top-left lands on the drop point and recorded as one
 * insertion. For a move, the originals are recorded as one removal, and the copies become the
 * selection.
 */
#include "WidgetMover.h"

#include "AppContext.h"
#include "Clipboard.h"
#include "DocVorn.h"
#include "DocumentEdit.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "LinkLossQuestion.h"
#include "PageLimits.h"
#include "PageRules.h"
#include "PositionRule.h"
#include "SelectedWidgets.h"
#include "UndoRedoElement.h"
#include "WidgetArranger.h"
#include "WidgetButton.h"
#include "WidgetCarrier.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetSelector.h"
#include "WidgetShift.h"
#include "WidgetStatusField.h"

#include <algorithm>

namespace {

std::vector<int> IndicesOf(const CFolderPage& page, const std::vector<CWidget*>& widgets) {
    std::vector<int> indices;
    for (const CWidget* widget : widgets)
        indices.push_back(page.GetWidget(widget));
    return indices;
}

// The groups the widgets belong to, each once, in the order they are met.
std::vector<CWidgetFrame*> GroupsOf(const CFolderPage& page, const std::vector<CWidget*>& widgets) {
    std::vector<CWidgetFrame*> frames;
    for (const CWidget* widget : widgets) {
        CWidgetFrame* frame = page.FindIndex(widget);
        // The linear search keeps each group once, in the order it is first met.
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    return frames;
}

bool IsSystemPage(const CFolderPage& page) {
    return page.GetFolderType() == CFolder::TypeSystemPage;
}

bool AnyStatusField(const std::vector<CWidget*>& widgets) {
    return std::any_of(widgets.begin(), widgets.end(), [](const CWidget* widget) {
        return dynamic_cast<const CWidgetStatusField*>(widget) != nullptr;
    });
}

// A widget without a size still stands somewhere: at least one pixel each way.
CDimension Extent(const CDimension& size) {
    // CDimension takes height first, so a 0 by 0 widget counts as 1 by 1.
    return CDimension(std::max(size.GetHeight(), 1), std::max(size.GetWidth(), 1));
}

} // namespace

// ---- Within the page ----

bool CWidgetMover::IsPositionAllowed(const CFolderPage& page, const std::vector<CWidget*>& widgets,
                                     CPoint offset) const {
    const CRect area =
        CPositionRule::RectAt({0, 0}, CPageLimits::SizeOrScreen(page.GetDimension()));
    // Each may stick out of the page, but none may lie wholly outside it.
    return std::all_of(widgets.begin(), widgets.end(), [&](const CWidget* widget) {
        const CPoint at = widget->GetPosition();
        const CRect moved = CPositionRule::RectAt({at.x + offset.x, at.y + offset.y},
                                                  Extent(widget->GetDimension()));
        return CPositionRule::IsPositionAllowed(moved, area);
    });
}

bool CWidgetMover::MoveBy(int dx, int dy) {
    m_source.Trace("CWidgetMover::MoveBy");
    const CSelectedWidgets selection(m_source);
    // Nothing moves when even one widget would end wholly outside the page.
    if (selection.IsEmpty() ||
        !IsPositionAllowed(*selection.GetPage(), selection.GetWidgets(), {dx, dy}))
        return false;
    return CWidgetShift::By(m_source, *selection.GetPage(), selection.GetWidgets(), {dx, dy});
}

bool CWidgetMover::MoveTo(CPoint modelTopLeft) {
    const CSelectedWidgets selection(m_source);
    if (selection.IsEmpty())
        return false;
    const CPoint topLeft = CWidgetShift::TopLeftOf(selection.GetWidgets());
    // An absolute target becomes an offset from the selection's top-left. For example, a top-left
    // at (30, 40) moved to (50, 45) gives MoveBy(20, 5), which does the checks.
    return MoveBy(modelTopLeft.x - topLeft.x, modelTopLeft.y - topLeft.y);
}

// A picture gives its button or panel its size: the file keeps the picture's size, so a
// size of the widget's own would not survive a save.
bool CWidgetMover::HasFixedSize(const CWidget& widget) {
    if (auto* button = dynamic_cast<const CWidgetButton*>(&widget))
        return button->GetBitmap(0) != -1 || button->GetBitmap(1) != -1;
    if (auto* panel = dynamic_cast<const CWidgetPanel*>(&widget))
        return panel->GetBitmap() != -1;
    return false;
}

bool CWidgetMover::Resize(CWidget* widget, const CRect& modelRect) {
    m_source.Trace("CWidgetMover::Resize");
    auto* button = dynamic_cast<CWidgetButton*>(widget);
    auto* panel = dynamic_cast<CWidgetPanel*>(widget);
    CFolderPage* page = widget ? widget->GetParentFolder() : nullptr;
    // Accepts only a button or panel that is still on its parent page, belongs to this document,
    // gets a non-empty rectangle and has no size fixed by a picture.
    if ((!button && !panel) || !page || page->GetWidget(widget) < 0 ||
        widget->GetDocument() != &m_source || modelRect.IsEmpty() || HasFixedSize(*widget))
        return false;
    // Height first, as CDimension takes it; the rectangle's left and top give the new position.
    const CDimension size(modelRect.Height(), modelRect.Width());
    const CPoint position{modelRect.left, modelRect.top};
    const bool moves = position != widget->GetPosition();
    // A rectangle equal to the current place and size records nothing and answers false.
    if (!moves && size == widget->GetDimension())
        return false;
    CDocumentEdit(m_source).Record(
        button ? 109 : 156,
        [&](CUndoRedoElement& e) {
            e.SetFolderPage(page);
            if (button) {
                e.SetWidgetButton(button);
                e.SetButtonDimension(button->GetDimension());
            } else {
                e.SetWidgetPanel(panel);
                e.SetPanelDimension(panel->GetDimension());
            }
            // A handle on the top or left edge moves the widget as well.
            if (moves)
                e.SetObjectPositions({widget->GetPosition()});
        },
        [&] {
            widget->SetDimension(size);
            widget->SetPosition(position.x, position.y);
            // For a grouped widget the frame is recomputed so the group's bounds follow the new
            // size.
            if (CWidgetFrame* frame = page->FindIndex(widget))
                frame->RecalculateFrameCoord();
        });
    return true;
}

// ---- Onto another page ----

bool CWidgetMover::IsSystemObjectDragged(const std::vector<CWidget*>& widgets) {
    return std::any_of(widgets.begin(), widgets.end(), [](const CWidget* widget) {
        // Any status field counts as a system object, and so does a button whose type is neither
        // user button nor -1, or a panel that is not Ordinary.
        if (dynamic_cast<const CWidgetStatusField*>(widget))
            return true;
        if (auto* button = dynamic_cast<const CWidgetButton*>(widget))
            return button->GetButtonType() != CWidgetButton::UserButton &&
                   button->GetButtonType() != -1;
        if (auto* panel = dynamic_cast<const CWidgetPanel*>(widget))
            return panel->GetPanelType() != CWidgetPanel::Ordinary;
        return false;
    });
}

bool CWidgetMover::IsSystemObjectDropRefused(const CFolderPage& source, const CFolderPage& target,
                                             const std::vector<CWidget*>& widgets) {
    if (!IsSystemPage(source))
        return false;
    // Leaving means a target that is not a system page, or one in another document; a drop from a
    // system page onto a system page of the same document is not refused here.
    const bool leaves = !IsSystemPage(target) || source.GetDocument() != target.GetDocument();
    return leaves && IsSystemObjectDragged(widgets);
}

bool CWidgetMover::IsDropAllowed(const CFolderPage& source, const std::vector<CWidget*>& widgets,
                                 const CDocVorn& targetDocument, const CFolderPage& target,
                                 bool copy) const {
    // The target page must belong to the given document, and both documents must have the same
    // zoom factor.
    if (target.GetDocument() != &targetDocument ||
        m_source.GetZoomFactor() != targetDocument.GetZoomFactor())
        return false;
    if (IsSystemObjectDropRefused(source, target, widgets))
        return false;
    // The remote's status fields belong to the page they stand on; there is one of each.
    if (AnyStatusField(widgets) && (copy || &source != &target))
        return false;
    // Groups can only go to a page that takes groups; a selection with no grouped widget can go
    // anywhere.
    return CWidgetArranger::TakesGroups(target) || GroupsOf(source, widgets).empty();
}

bool CWidgetMover::DropOnPage(CDocVorn& targetDocument, CFolderPage& target, CPoint modelTopLeft,
                              bool copy, bool altHeld) {
    m_source.Trace("CWidgetMover::DropOnPage");
    const CSelectedWidgets selection(m_source);
    CClipboard* clipboard = m_source.GetApp().GetClipboard();
    if (selection.IsEmpty() || !clipboard)
        return false;
    CFolderPage& source = *selection.GetPage();
    const std::vector<CWidget*>& widgets = selection.GetWidgets();
    // A plain move within its own page only shifts the originals; a copy onto its own page still
    // goes through the carrier.
    if (&target == &source && !copy)
        return MoveTo(modelTopLeft);
    if (!IsDropAllowed(source, widgets, targetDocument, target, copy) ||
        !CPageRules::HasRoom(target, static_cast<int>(widgets.size()),
                             m_source.GetApp().GetPrompt()))
        return false;

    CWidgetCarrier carrier(*clipboard);
    // Alt drops into another configuration without asking about its links and jumps.
    bool agreed = carrier.CopyIn(source, widgets) &&
                  (altHeld || CLinkLossQuestion::Agrees(*clipboard, targetDocument));
    // A move takes the originals away: the links other buttons keep to them go too.
    agreed = agreed && (copy || CDocumentEdit(m_source).ConfirmRemoval(widgets));
    CWidgetCarrier::Copies copies;
    // The device is the target page's parent folder when that folder is a device, otherwise null.
    if (agreed)
        copies = carrier.CopyOut(targetDocument,
                                 dynamic_cast<const CFolderDevice*>(target.GetParentFolder()));
    // A drag leaves nothing behind for a later paste.
    clipboard->SetClipboardType(CClipboard::Empty);
    // Fewer copies than originals means the carrier left some out. All the copies are then
    // destroyed and both pages stay unchanged.
    if (!agreed || copies.widgets.size() != widgets.size()) {
        CWidgetCarrier::Discard(copies);
        return false;
    }

    const CPoint topLeft = CWidgetShift::TopLeftOf(widgets);
    for (CWidget* widget : copies.widgets) {
        const CPoint at = widget->GetPosition();
        // Each copy keeps its distance from the selection's top-left. For example, originals at
        // (10, 10) and (30, 15) dropped at (100, 50) land at (100, 50) and (120, 55).
        widget->SetPosition(at.x + modelTopLeft.x - topLeft.x, at.y + modelTopLeft.y - topLeft.y);
    }
    // The copies join first, so that the links they carry to the originals (one moved
    // button linking to another) go with the originals, as every link to them does.
    RecordInsertion(targetDocument, target, copies.widgets, copies.frames);
    if (!copy)
        RecordRemoval(source, widgets);
    CWidgetSelector(targetDocument).SelectOnly(target, copies.widgets);
    return true;
}

// The originals leave their page into the undo element: one button or panel (103, 152), one
// group (404) or several objects (408).
void CWidgetMover::RecordRemoval(CFolderPage& page, const std::vector<CWidget*>& widgets) {
    CDocumentEdit edit(m_source);
    if (CWidgetFrame* group = CSelectedWidgets::WholeGroup(page, widgets)) {
        // The undo element records the indices of the whole group as CSelectedWidgets gives it for
        // the first widget.
        const std::vector<CWidget*> members = CSelectedWidgets::UnitOf(page, widgets.front());
        edit.Record(
            404,
            [&](CUndoRedoElement& e) {
                e.SetFolderPage(&page);
                e.SetWidgetFrame(group);
                e.SetObjectIndices(IndicesOf(page, members));
            },
            [&] { edit.TakeOutGroup(page, group); });
        return;
    }
    CWidget* single = widgets.size() == 1 ? widgets.front() : nullptr;
    auto* button = dynamic_cast<CWidgetButton*>(single);
    auto* panel = dynamic_cast<CWidgetPanel*>(single);
    // A single widget that is neither a button nor a panel falls through to the several-objects
    // record.
    if (button || panel) {
        edit.Record(
            button ? 103 : 152,
            [&](CUndoRedoElement& e) {
                e.SetFolderPage(&page);
                e.SetWidgetButton(button);
                e.SetWidgetPanel(panel);
                e.SetWidgetIndex(page.GetWidget(single));
            },
            [&] { edit.TakeOut(page, single); });
        return;
    }
    const std::vector<CWidgetFrame*> frames = GroupsOf(page, widgets);
    edit.Record(
        408,
        [&](CUndoRedoElement& e) {
            e.SetFolderPage(&page);
            for (CWidget* widget : widgets)
                e.AddContainerWidget(widget);
            for (CWidgetFrame* frame : frames)
                e.AddContainerFrame(frame);
            e.SetObjectIndices(IndicesOf(page, widgets));
        },
        [&] {
            for (CWidgetFrame* frame : frames)
                edit.TakeOutGroup(page, frame);
            for (CWidget* widget : widgets) {
                // Widgets already taken out with their group are skipped.
                if (page.GetWidget(widget) >= 0)
                    edit.TakeOut(page, widget);
            }
        });
}

// The copies join the target page at its front: one button or panel (101, 151), one group
// (403) or several objects (406).
void CWidgetMover::RecordInsertion(CDocVorn& document, CFolderPage& page,
                                   const std::vector<CWidget*>& widgets,
                                   const std::vector<CWidgetFrame*>& frames) {
    CDocumentEdit edit(document);
    auto join = [&] {
        // Widgets join before the frames, so RecalculateFrameCoord sees the members already on the
        // page.
        for (CWidget* widget : widgets)
            page.AddWidget(widget);
        for (CWidgetFrame* frame : frames) {
            page.AddWidgetFrame(frame);
            frame->RecalculateFrameCoord();
        }
    };
    auto* button = widgets.size() == 1 ? dynamic_cast<CWidgetButton*>(widgets.front()) : nullptr;
    auto* panel = widgets.size() == 1 ? dynamic_cast<CWidgetPanel*>(widgets.front()) : nullptr;
    int type = 406;
    // For example, one button with no frame gives 101, one frame spanning all the copies gives
    // 403, and anything else, such as two free buttons, gives 406.
    if (frames.empty() && (button || panel))
        type = button ? 101 : 151;
    else if (frames.size() == 1 &&
             frames.front()->GetNrOfWidgets() == static_cast<int>(widgets.size()))
        type = 403;
    edit.Record(
        type,
        [&](CUndoRedoElement& e) {
            e.SetFolderPage(&page);
            e.SetWidgetButton(type == 101 ? button : nullptr);
            e.SetWidgetPanel(type == 151 ? panel : nullptr);
            if (type == 403)
                e.SetWidgetFrame(frames.front());
            // Only the several-objects record lists widgets; for the other types the loop runs
            // over an empty vector.
            for (CWidget* widget : type == 406 ? widgets : std::vector<CWidget*>{})
                e.AddContainerWidget(widget);
        },
        join);
}
