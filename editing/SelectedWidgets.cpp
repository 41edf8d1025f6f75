/*
 * Rebuilds the canvas selection of one document from the widgets' selected flags rather than from
 * the record's own widget. The constructor checks that the application's selection is a widget
 * kind on this document with a page. It then gathers the page's selected widgets with Of and
 * derives the kind with KindOf. WholeGroup and UnitOf are the shared group tests; the stacking
 * order and the clipboard carrier call them too.
 */
#include "SelectedWidgets.h"

#include "AppContext.h"
#include "DocBase.h"
#include "FolderPage.h"
#include "WidgetFrame.h"

CSelectedWidgets::CSelectedWidgets(const CDocBase& document) {
    const CCeSelection& selection = document.GetApp().GetSelection();
    // Only the five widget kinds, on this document and with a page, go any further. Any other
    // selection leaves the page null, no widgets and kind -1.
    if (!selection.RefersTo(&document) || !IsWidgetKind(selection.GetKind()) ||
        !selection.GetPage())
        return;
    m_page = selection.GetPage();
    // The widgets and the kind come from the flags, not from the record. An empty result also
    // clears the page, though m_kind then holds the page's own kind.
    m_widgets = Of(*m_page);
    m_kind = KindOf(*m_page, m_widgets);
    if (m_widgets.empty())
        m_page = nullptr;
}

CWidgetFrame* CSelectedWidgets::GetGroup() const {
    return m_page ? WholeGroup(*m_page, m_widgets) : nullptr;
}

bool CSelectedWidgets::IsWidgetKind(int kind) {
    switch (kind) {
    case CCeSelection::Button:
    case CCeSelection::Panel:
    case CCeSelection::StatusField:
    case CCeSelection::Group:
    case CCeSelection::Several:
        return true;
    default:
        return false;
    }
}

// A selected member brings its whole group: a group never moves, stacks or leaves in part,
// whatever marks an undo left on its members.
std::vector<CWidget*> CSelectedWidgets::Of(const CFolderPage& page) {
    std::vector<CWidget*> selected;
    for (int w = 0; w < page.GetNrOfWidgets(); ++w) {
        CWidget* widget = page.GetWidget(w);
        if (!widget)
            continue;
        const CWidgetFrame* frame = page.FindIndex(widget);
        bool chosen = widget->IsSelected();
        // A grouped widget that is not marked itself is still chosen when any fellow member is;
        // null members are skipped. For example, page A, B(G), C(G), D with only C marked gives B
        // and C.
        for (int m = 0; frame && !chosen && m < frame->GetNrOfWidgets(); ++m)
            chosen = frame->GetWidget(m) && frame->GetWidget(m)->IsSelected();
        if (chosen)
            selected.push_back(widget);
    }
    return selected;
}

int CSelectedWidgets::KindOf(const CFolderPage& page, const std::vector<CWidget*>& widgets) {
    if (widgets.empty())
        return CCeSelection::PageKindOf(&page);
    if (WholeGroup(page, widgets))
        return CCeSelection::Group;
    // Two or more widgets count as several objects, and so does a lone widget whose group has
    // other members. For example, two members of a three-member group give Several, while all
    // three give Group above.
    if (widgets.size() > 1 || page.FindIndex(widgets.front()))
        return CCeSelection::Several;
    switch (widgets.front()->GetWidgetType()) {
    case CWidget::TypeButton:
        return CCeSelection::Button;
    case CWidget::TypePanel:
        return CCeSelection::Panel;
    case CWidget::TypeStatusField:
        return CCeSelection::StatusField;
    default:
        // No single-object kind describes it; the commands treat it as a set of objects.
        return CCeSelection::Several;
    }
}

CWidgetFrame* CSelectedWidgets::WholeGroup(const CFolderPage& page,
                                           const std::vector<CWidget*>& widgets) {
    if (widgets.empty())
        return nullptr;
    CWidgetFrame* frame = page.FindIndex(widgets.front());
    // The size test together with the membership test for each listed widget makes the match
    // exact. A group of 3 matches its 3 members; 2 of them fail on size, and so do 3 plus a
    // stranger.
    if (!frame || frame->GetNrOfWidgets() != static_cast<int>(widgets.size()))
        return nullptr;
    for (const CWidget* widget : widgets) {
        if (frame->GetWidgetIndex(widget) < 0)
            return nullptr;
    }
    return frame;
}

std::vector<CWidget*> CSelectedWidgets::UnitOf(const CFolderPage& page, CWidget* widget) {
    const CWidgetFrame* frame = page.FindIndex(widget);
    // A free widget is its own unit. A grouped widget brings all the non-null members of its
    // group, in group order and including itself.
    if (!frame)
        return {widget};
    std::vector<CWidget*> members;
    for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
        if (CWidget* member = frame->GetWidget(m))
            members.push_back(member);
    }
    return members;
}
