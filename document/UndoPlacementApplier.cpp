/*
 * Undoes and redoes where widgets, groups and batches of objects stand on a page, moving them
 * between the page and an undo or redo element. Each removal checks its inputs, asks through the
 * link guard whether links to the leaving buttons may go (Declined if not), records indices or
 * positions in the opposite element and then takes the objects out through CDocumentEdit. Each
 * insertion checks that nothing is on the page yet, puts widgets back at their recorded indices,
 * returns the frames and lets carried links count again. The opposite element is thus always
 * filled so that the reverse step can read it back.
 */
#include "UndoPlacementApplier.h"

#include "CarriedLinks.h"
#include "DocBase.h"
#include "DocumentEdit.h"
#include "FolderPage.h"
#include "UndoPropertyApplier.h"
#include "UndoRedoElement.h"
#include "WidgetFrame.h"

#include <algorithm>
#include <utility>

namespace {

// Position of the frame in the page's frame list, or -1 when the page does not list it; callers
// use it to tell whether a group is currently on the page.
int FrameIndex(const CFolderPage& page, const CWidgetFrame* frame) {
    for (int f = 0; f < page.GetNrOfWidgetFrames(); ++f) {
        if (page.GetWidgetFrame(f) == frame)
            return f;
    }
    return -1;
}

// Members in the frame's own order; RemoveGroup records indices in this order and InsertGroup
// pairs them back in the same order.
std::vector<CWidget*> MembersOf(const CWidgetFrame& frame) {
    std::vector<CWidget*> members;
    for (int m = 0; m < frame.GetNrOfWidgets(); ++m)
        members.push_back(frame.GetWidget(m));
    return members;
}

// A null container gives an empty list, which every caller treats as failure.
std::vector<CWidget*> WidgetsOf(const CFolderPage* container) {
    std::vector<CWidget*> widgets;
    for (int w = 0; container && w < container->GetNrOfWidgets(); ++w)
        widgets.push_back(container->GetWidget(w));
    return widgets;
}

// True when every widget stands on the page.
bool AllOnPage(const CFolderPage& page, const std::vector<CWidget*>& widgets) {
    return std::all_of(widgets.begin(), widgets.end(),
                       [&page](const CWidget* widget) { return page.GetWidget(widget) >= 0; });
}

// True when no widget is null or stands on the page already.
bool NoneOnPage(const CFolderPage& page, const std::vector<CWidget*>& widgets) {
    // Null counts as present, so a null member also makes the check fail.
    return std::none_of(widgets.begin(), widgets.end(), [&page](const CWidget* widget) {
        return !widget || page.GetWidget(widget) >= 0;
    });
}

// The widgets paired with the indices they are to take, in ascending index order; empty
// when the counts differ or an index could not be reached by inserting in that order.
std::vector<std::pair<int, CWidget*>> InsertionOrder(const CFolderPage& page,
                                                     const std::vector<CWidget*>& widgets,
                                                     const std::vector<int>& indices) {
    std::vector<std::pair<int, CWidget*>> order;
    if (widgets.size() != indices.size())
        return order;
    for (std::size_t i = 0; i < widgets.size(); ++i)
        order.emplace_back(indices[i], widgets[i]);
    // Inserting lowest index first means later insertions land at higher indices and never shift a
    // widget already placed.
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    int count = page.GetNrOfWidgets();
    for (const auto& [index, widget] : order) {
        // Each index may be at most the page's count at that moment, which grows by one per
        // insertion. Example: 3 widgets and indices {4,1}: 1 <= 3 (count becomes 4), 4 <= 4,
        // accepted; {5,1} fails since 5 > 4.
        if (index < 0 || index > count++)
            return {};
    }
    return order;
}

void InsertWidgets(CFolderPage& page, const std::vector<std::pair<int, CWidget*>>& order) {
    for (const auto& [index, widget] : order)
        page.InsertElement(index, widget);
}

} // namespace

// ---- Single widgets ----

// The widget leaves its page into the opposite element, which holds it from now on; the
// aliases it carries stop counting until it comes back.
UndoOutcome CUndoPlacementApplier::RemoveWidget(Element& element, Element& opposite,
                                                CWidget* widget) {
    CFolderPage* page = element.GetFolderPage();
    if (!widget || !page)
        return UndoOutcome::Failed;
    const int index = page->GetWidget(widget);
    // A group member leaves only with its whole group (403, 406).
    if (index < 0 || page->FindIndex(widget))
        return UndoOutcome::Failed;
    // The link question comes before anything changes, so a Declined answer leaves the page
    // untouched; kept aliases go to the opposite so they can be put back.
    if (!m_links.ClearLinksOfButtons(*page, {widget}, &opposite.GetKeptAliases()))
        return UndoOutcome::Declined;
    // InsertWidget reads this index to put the widget back where it stood.
    opposite.SetWidgetIndex(index);
    CDocumentEdit(m_doc, &opposite).TakeOut(*page, widget);
    return UndoOutcome::Applied;
}

bool CUndoPlacementApplier::InsertWidget(Element& element, CWidget* widget) {
    CFolderPage* page = element.GetFolderPage();
    const int index = element.GetWidgetIndex();
    // Index equal to the widget count appends; anything beyond, or a widget already on the page,
    // fails without change.
    if (!widget || !page || page->GetWidget(widget) >= 0 || index < 0 ||
        index > page->GetNrOfWidgets())
        return false;
    page->InsertElement(index, widget);
    // The aliases the widget carries count again now that it is back in the tree.
    CCarriedLinks::Resume(widget, &m_doc);
    return true;
}

// ---- Groups and several objects ----

// The frame an ungroup took out goes back to the page with the same members.
bool CUndoPlacementApplier::Regroup(Element& element) {
    CFolderPage* page = element.GetFolderPage();
    CWidgetFrame* frame = element.GetWidgetFrame();
    // The frame must not already be in the page's frame list.
    if (!page || !frame || FrameIndex(*page, frame) >= 0)
        return false;
    const std::vector<CWidget*> members = MembersOf(*frame);
    // Every member must stand on the page and belong to no frame yet, otherwise a widget would end
    // up in two groups.
    const bool free = std::all_of(members.begin(), members.end(), [page](const CWidget* member) {
        return member && page->GetWidget(member) >= 0 && !page->FindIndex(member);
    });
    if (!free)
        return false;
    element.ReturnFrames(*page, {frame});
    for (CWidget* member : members)
        member->SetGrouped(CWidget::GroupMember);
    // The frame's bounds follow its members, so it is recalculated after they are marked as
    // members.
    frame->RecalculateFrameCoord();
    return true;
}

// The frame leaves the page's frame list into the opposite element; its members stay.
bool CUndoPlacementApplier::Ungroup(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    if (!page)
        return false;
    CWidgetFrame* frame = element.GetWidgetFrame();
    if (!frame) {
        // A recorder may name the group by its first member.
        CWidget* first = element.GetWidgetButton();
        if (!first)
            first = element.GetWidgetPanel();
        if (!first)
            first = element.GetWidgetStatusField();
        frame = page->FindIndex(first);
    }
    // If taking out the frame fails, the opposite is left untouched and the element is not
    // applied.
    if (!frame || !CDocumentEdit(m_doc, &opposite).TakeOutFrame(*page, frame))
        return false;
    // Regroup reads this frame from the opposite to put it back.
    opposite.SetWidgetFrame(frame);
    return true;
}

UndoOutcome CUndoPlacementApplier::RemoveGroup(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    CWidgetFrame* frame = element.GetWidgetFrame();
    if (!page || !frame || FrameIndex(*page, frame) < 0)
        return UndoOutcome::Failed;
    const std::vector<CWidget*> members = MembersOf(*frame);
    // A member that is missing from the page makes the whole group removal fail before any
    // question is asked.
    if (!AllOnPage(*page, members))
        return UndoOutcome::Failed;
    if (!m_links.ClearLinksOfButtons(*page, members, &opposite.GetKeptAliases()))
        return UndoOutcome::Declined;
    // Indices are read before anything is taken out, so they are the places InsertGroup must
    // restore.
    std::vector<int> indices;
    for (const CWidget* member : members)
        indices.push_back(page->GetWidget(member));
    opposite.SetObjectIndices(indices);
    CDocumentEdit(m_doc, &opposite).TakeOutGroup(*page, frame);
    return UndoOutcome::Applied;
}

bool CUndoPlacementApplier::InsertGroup(Element& element) {
    CFolderPage* page = element.GetFolderPage();
    CWidgetFrame* frame = element.GetWidgetFrame();
    if (!page || !frame || FrameIndex(*page, frame) >= 0)
        return false;
    const std::vector<CWidget*> members = MembersOf(*frame);
    if (!NoneOnPage(*page, members))
        return false;
    // Indices pair with members by position, so the frame's member order must not change while it
    // is held.
    const auto order = InsertionOrder(*page, members, element.GetObjectIndices());
    if (order.empty())
        return false;
    InsertWidgets(*page, order);
    element.ReturnFrames(*page, {frame});
    // Called once for the frame rather than per member, after both members and frame are back.
    CCarriedLinks::Resume(frame, &m_doc);
    frame->RecalculateFrameCoord();
    return true;
}

bool CUndoPlacementApplier::ApplyGroupPositions(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    CWidgetFrame* frame = element.GetWidgetFrame();
    if (!page || !frame || FrameIndex(*page, frame) < 0)
        return false;
    const std::vector<CWidget*> members = MembersOf(*frame);
    const std::vector<CPoint>& positions = element.GetObjectPositions();
    // Positions pair with members by index; a count mismatch or a member off the page fails before
    // any member moves.
    if (positions.size() != members.size() || !AllOnPage(*page, members))
        return false;
    std::vector<CPoint> current;
    // Each current position is saved before being overwritten, so the opposite can move the
    // members back.
    for (std::size_t m = 0; m < members.size(); ++m) {
        current.push_back(members[m]->GetPosition());
        members[m]->SetPosition(positions[m].x, positions[m].y);
    }
    opposite.SetObjectPositions(current);
    // Members move by SetPosition directly, so the frame is recalculated once here instead of per
    // member.
    frame->RecalculateFrameCoord();
    return true;
}

// The objects go into the opposite's container. Frames whose members all leave go with
// them; a frame that would lose only some of its members makes the element invalid.
UndoOutcome CUndoPlacementApplier::RemoveObjects(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    const std::vector<CWidget*> widgets = WidgetsOf(element.GetContainer());
    if (!page || widgets.empty() || !AllOnPage(*page, widgets))
        return UndoOutcome::Failed;
    std::vector<CWidgetFrame*> frames;
    // A frame is taken along only when all its members leave. Example: 2 of a frame's 3 members in
    // the batch gives leaving 2 < 3, so the whole removal fails unchanged.
    for (int f = 0; f < page->GetNrOfWidgetFrames(); ++f) {
        CWidgetFrame* frame = page->GetWidgetFrame(f);
        const std::vector<CWidget*> members = MembersOf(*frame);
        const auto leaving = std::count_if(members.begin(), members.end(), [&](CWidget* member) {
            return std::find(widgets.begin(), widgets.end(), member) != widgets.end();
        });
        if (leaving > 0 && leaving < static_cast<long>(members.size()))
            return UndoOutcome::Failed;
        if (leaving > 0)
            frames.push_back(frame);
    }
    if (!m_links.ClearLinksOfButtons(*page, widgets, &opposite.GetKeptAliases()))
        return UndoOutcome::Declined;

    // Indices are read before removal, in the same order the widgets are added to the opposite's
    // container, so InsertObjects pairs them correctly.
    std::vector<int> indices;
    for (CWidget* widget : widgets) {
        indices.push_back(page->GetWidget(widget));
        opposite.AddContainerWidget(widget);
    }
    opposite.SetObjectIndices(indices);
    CDocumentEdit edit(m_doc, &opposite);
    // Frames are recorded in the opposite's container so InsertObjects can return them to the
    // page.
    for (CWidgetFrame* frame : frames) {
        opposite.AddContainerFrame(frame);
        edit.TakeOutGroup(*page, frame);
    }
    for (CWidget* widget : widgets)
        edit.TakeOut(*page, widget);
    return UndoOutcome::Applied;
}

bool CUndoPlacementApplier::ApplyObjectPositions(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    // Widgets are read from the element's container; positions pair with them by index.
    const std::vector<CWidget*> widgets = WidgetsOf(element.GetContainer());
    const std::vector<CPoint>& positions = element.GetObjectPositions();
    if (!page || widgets.empty() || positions.size() != widgets.size() ||
        !AllOnPage(*page, widgets))
        return false;
    std::vector<CPoint> current;
    for (std::size_t w = 0; w < widgets.size(); ++w) {
        current.push_back(widgets[w]->GetPosition());
        // The opposite's container gets the widgets in the same order as the saved positions, so
        // the reverse step pairs them again.
        opposite.AddContainerWidget(widgets[w]);
        // MoveWidget also recalculates the frame of a grouped widget.
        CUndoPropertyApplier::MoveWidget(*widgets[w], positions[w]);
    }
    opposite.SetObjectPositions(current);
    return true;
}

bool CUndoPlacementApplier::InsertObjects(Element& element, Element& opposite) {
    CFolderPage* page = element.GetFolderPage();
    CFolderPage* container = element.GetContainer();
    const std::vector<CWidget*> widgets = WidgetsOf(container);
    if (!page || widgets.empty() || !NoneOnPage(*page, widgets))
        return false;
    const auto order = InsertionOrder(*page, widgets, element.GetObjectIndices());
    if (order.empty())
        return false;
    InsertWidgets(*page, order);
    std::vector<CWidgetFrame*> frames;
    // Always takes index 0 until the container holds no frames, so each frame leaves the container
    // and goes back to the page.
    while (container->GetNrOfWidgetFrames() > 0) {
        frames.push_back(container->GetWidgetFrame(0));
        container->DeleteWidgetFrame(0);
    }
    element.ReturnFrames(*page, frames);
    for (CWidgetFrame* frame : frames)
        frame->RecalculateFrameCoord();
    // The widgets go into the opposite's container so RemoveObjects can take the same batch out
    // again.
    for (CWidget* widget : widgets) {
        CCarriedLinks::Resume(widget, &m_doc);
        opposite.AddContainerWidget(widget);
    }
    return true;
}
