/*
 * Turns clicks and commands into marks on a page's widgets, then publishes the result. Each entry
 * point first clears old marks with StartAfresh, unless a click extends the selection. It then
 * marks each chosen widget together with its whole unit and ends in Publish, which derives the
 * kind from what is marked and writes it into the application's selection record. Only a click on
 * a widget sets the anchor; SelectOnly and a plain click on free area clear it.
 */
#include "WidgetSelector.h"

#include "AppContext.h"
#include "DocBase.h"
#include "FolderPage.h"
#include "SelectedWidgets.h"
#include "WidgetFrame.h"

void CWidgetSelector::Click(CFolderPage& page, CWidget* widget, Extend extend) {
    // A widget that does not stand on this page is ignored, so the marks and the record stay as
    // they were.
    if (widget && page.GetWidget(widget) < 0)
        return;
    // Extending needs the record to name this document, this page and a widget kind; otherwise
    // Ctrl or Shift behave as a plain click.
    const bool extending = extend != Extend::None && ExtendsSelectionOn(page);
    if (!widget) {
        if (extending)
            return;
        StartAfresh(page);
        ClearAnchor();
        Publish(page);
        return;
    }
    if (!extending)
        StartAfresh(page);
    // Only a Ctrl click that really extends flips the state, so Ctrl on a selected widget
    // deselects its unit; Add, or a Ctrl click that fell back to a plain click, always marks.
    const bool selected = extend == Extend::Toggle && extending ? !widget->IsSelected() : true;
    Mark(page, widget, selected);
    m_anchor = widget;
    m_anchorPage = &page;
    Publish(page);
}

void CWidgetSelector::SelectOnly(CFolderPage& page, const std::vector<CWidget*>& widgets) {
    StartAfresh(page);
    for (CWidget* widget : widgets) {
        // Null widgets and widgets of other pages are skipped, so SelectWidget with null selects
        // just the page.
        if (widget && page.GetWidget(widget) >= 0)
            Mark(page, widget, true);
    }
    ClearAnchor();
    Publish(page);
}

void CWidgetSelector::SelectAll(CFolderPage& page) {
    std::vector<CWidget*> widgets;
    for (int w = 0; w < page.GetNrOfWidgets(); ++w)
        widgets.push_back(page.GetWidget(w));
    SelectOnly(page, widgets);
}

std::vector<CWidget*> CWidgetSelector::SelectedWidgets(const CFolderPage& page) const {
    return CSelectedWidgets::Of(page);
}

CWidget* CWidgetSelector::GetAnchor() const {
    const CCeSelection& selection = m_document.GetApp().GetSelection();
    // The anchor's page is compared before it is used: the selection record always names a
    // live page, the anchor's page may be gone.
    if (!m_anchor || !selection.RefersTo(&m_document) || selection.GetPage() != m_anchorPage)
        return nullptr;
    return m_anchorPage->GetWidget(m_anchor) >= 0 ? m_anchor : nullptr;
}

void CWidgetSelector::ClearAnchor() {
    m_anchor = nullptr;
    m_anchorPage = nullptr;
}

bool CWidgetSelector::ExtendsSelectionOn(const CFolderPage& page) const {
    const CCeSelection& selection = m_document.GetApp().GetSelection();
    return selection.RefersTo(&m_document) && selection.GetPage() == &page &&
           CSelectedWidgets::IsWidgetKind(selection.GetKind());
}

void CWidgetSelector::StartAfresh(CFolderPage& page) {
    CFolderPage* previous = m_document.GetApp().GetSelection().GetPage();
    // The page named in the record is unmarked even when it is not this page, so no marks linger
    // on the page the selection leaves.
    if (previous && previous != &page)
        previous->ResetAllWidgetsToUnSelectedState();
    page.ResetAllWidgetsToUnSelectedState();
}

void CWidgetSelector::Mark(CFolderPage& page, CWidget* widget, bool selected) {
    for (CWidget* member : CSelectedWidgets::UnitOf(page, widget)) {
        member->SetSelection(selected);
        // Group members keep their member state; a lone widget is flagged as a single group while
        // selected and set free again when unselected.
        if (member->IsGrouped() != CWidget::GroupMember)
            member->SetGrouped(selected ? CWidget::GroupSingle : CWidget::GroupFree);
    }
}

void CWidgetSelector::Publish(CFolderPage& page) {
    const std::vector<CWidget*> widgets = CSelectedWidgets::Of(page);
    const int kind = CSelectedWidgets::KindOf(page, widgets);
    CWidget* named = nullptr;
    // A group is named by its frame, several objects by nothing and one widget by itself; an empty
    // selection names nothing.
    if (kind == CCeSelection::Group)
        named = page.FindIndex(widgets.front());
    else if (kind != CCeSelection::Several && !widgets.empty())
        named = widgets.front();
    m_document.GetApp().GetSelection().Set(kind, &m_document, &page, named);
}

void CWidgetSelector::SelectGroup(CFolderPage& page, CWidgetFrame* frame) {
    std::vector<CWidget*> members;
    // A null frame yields no members, so the page itself becomes the selection.
    for (int m = 0; frame && m < frame->GetNrOfWidgets(); ++m)
        members.push_back(frame->GetWidget(m));
    SelectOnly(page, members);
}
