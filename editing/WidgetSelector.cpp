#include "WidgetSelector.h"

#include "AppContext.h"
#include "DocBase.h"
#include "FolderPage.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"

void CWidgetSelector::SelectWidget(CFolderPage& page, CWidget* widget) {
    page.ResetAllWidgetsToUnSelectedState();
    widget->SetSelection(true);
    widget->SetGrouped(CWidget::GroupSingle);
    m_document.GetApp().GetSelection().Set(KindOf(*widget), &m_document, &page, widget);
}

void CWidgetSelector::SelectGroup(CFolderPage& page, CWidgetFrame* frame) {
    page.ResetAllWidgetsToUnSelectedState();
    for (int m = 0; m < frame->GetNrOfWidgets(); ++m) {
        frame->GetWidget(m)->SetSelection(true);
        frame->GetWidget(m)->SetGrouped(CWidget::GroupMember);
    }
    m_document.GetApp().GetSelection().Set(CCeSelection::Group, &m_document, &page, frame);
}

void CWidgetSelector::SelectSeveral(CFolderPage& page, const std::vector<CWidget*>& widgets) {
    page.ResetAllWidgetsToUnSelectedState();
    for (CWidget* widget : widgets) {
        widget->SetSelection(true);
        widget->SetGrouped(page.FindIndex(widget) ? CWidget::GroupMember : CWidget::GroupSingle);
    }
    m_document.GetApp().GetSelection().Set(CCeSelection::Several, &m_document, &page,
                                           widgets.empty() ? nullptr : widgets.front());
}

void CWidgetSelector::SelectPage(CFolderPage& page) {
    page.ResetAllWidgetsToUnSelectedState();
    m_document.GetApp().GetSelection().Set(CCeSelection::PageKindOf(&page), &m_document, &page);
}

int CWidgetSelector::KindOf(const CWidget& widget) {
    if (dynamic_cast<const CWidgetPanel*>(&widget))
        return CCeSelection::Panel;
    if (dynamic_cast<const CWidgetButton*>(&widget))
        return CCeSelection::Button;
    return CCeSelection::StatusField;
}
