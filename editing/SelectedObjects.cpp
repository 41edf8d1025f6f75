/*
 * Turns the selection record into the objects it names, checking the record's kind and widget
 * against the page. A single widget must be free and on the page. A group must be on the page, or
 * be reached through one of its members. Several objects are collected from the widgets' selected
 * flags, with groups taken whole. A failed check, a selection of another document or a selection
 * without a page gives an empty result whose kind stays -1 and whose page stays null. FreeWidgets
 * then separates the loose widgets from the group members.
 */
#include "SelectedObjects.h"

#include "DocBase.h"
#include "FolderPage.h"
#include "Selection.h"
#include "WidgetFrame.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<CWidget*>& widgets, const CWidget* widget) {
    return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
}

// A single widget that stands on the page outside any group.
CWidget* SingleWidget(const CFolderPage& page, CWidget* widget) {
    // Frames, widgets missing from the page and widgets inside a group are all refused, so the
    // single-widget kinds only ever stand for a loose widget on the page.
    if (!widget || dynamic_cast<CWidgetFrame*>(widget) || page.GetWidget(widget) < 0 ||
        page.FindIndex(widget))
        return nullptr;
    return widget;
}

// The selection names a group by its frame or by one of its members.
CWidgetFrame* GroupOf(const CFolderPage& page, CWidget* widget) {
    // A frame counts only if it is one of the page's frames. Any other widget leads to its group,
    // and a widget that is not on the page or is outside any group gives null.
    if (auto* frame = dynamic_cast<CWidgetFrame*>(widget)) {
        for (int f = 0; f < page.GetNrOfWidgetFrames(); ++f) {
            if (page.GetWidgetFrame(f) == frame)
                return frame;
        }
        return nullptr;
    }
    return widget && page.GetWidget(widget) >= 0 ? page.FindIndex(widget) : nullptr;
}

} // namespace

CSelectedObjects CSelectedObjects::Of(const CCeSelection& selection, const CDocBase& document) {
    CSelectedObjects objects;
    CFolderPage* page = selection.GetPage();
    if (!selection.RefersTo(&document) || !page)
        return objects;
    const int kind = selection.GetKind();
    switch (kind) {
    case CCeSelection::Button:
    case CCeSelection::Panel:
    case CCeSelection::StatusField:
        objects.widget = SingleWidget(*page, selection.GetWidget());
        if (objects.widget)
            objects.widgets.push_back(objects.widget);
        break;
    case CCeSelection::Group:
        objects.frame = GroupOf(*page, selection.GetWidget());
        // A null frame stops the loop at once, which leaves widgets empty and so the whole result
        // empty.
        for (int m = 0; objects.frame && m < objects.frame->GetNrOfWidgets(); ++m)
            objects.widgets.push_back(objects.frame->GetWidget(m));
        break;
    case CCeSelection::Several: {
        // A selected member brings its whole group.
        for (int f = 0; f < page->GetNrOfWidgetFrames(); ++f) {
            CWidgetFrame* frame = page->GetWidgetFrame(f);
            for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
                if (frame->GetWidget(m)->IsSelected()) {
                    objects.frames.push_back(frame);
                    break;
                }
            }
        }
        // This second pass runs in page order. A widget enters when it is selected itself or when
        // its group was taken in the first pass. So a group with one selected member brings all
        // its members, interleaved with loose widgets as the page stacks them.
        for (int w = 0; w < page->GetNrOfWidgets(); ++w) {
            CWidget* widget = page->GetWidget(w);
            CWidgetFrame* frame = page->FindIndex(widget);
            const bool inGroup = frame && std::find(objects.frames.begin(), objects.frames.end(),
                                                    frame) != objects.frames.end();
            if (widget->IsSelected() || inGroup)
                objects.widgets.push_back(widget);
        }
        break;
    }
    default:
        break;
    }
    // Kind and page are set only for a non-empty result, so an empty result keeps kind -1 and a
    // null page.
    if (!objects.widgets.empty()) {
        objects.kind = kind;
        objects.page = page;
    }
    return objects;
}

std::vector<CWidget*> CSelectedObjects::FreeWidgets() const {
    std::vector<CWidget*> free;
    std::vector<CWidget*> members;
    // Every member of the collected groups is excluded. In a Several result this leaves the
    // widgets standing outside groups, in page order.
    for (const CWidgetFrame* frame : frames) {
        for (int m = 0; m < frame->GetNrOfWidgets(); ++m)
            members.push_back(frame->GetWidget(m));
    }
    for (CWidget* widget : widgets) {
        if (!Contains(members, widget))
            free.push_back(widget);
    }
    return free;
}
