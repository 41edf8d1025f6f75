/*
 * Places a canvas widget by shifting its model display rectangle, and picks a model widget's
 * selection kind from its concrete class.
 */
#include "ViewWidget.h"

#include "Selection.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

void CViewWidget::Reposition(const CPoint& origin) {
    const CRect display = m_widget->GetDisplayRect();
    // Each edge is shifted by the origin, so origin (100,50) and display (10,20,60,40) give
    // (110,70,160,90).
    m_screen = {origin.x + display.left, origin.y + display.top, origin.x + display.right,
                origin.y + display.bottom};
}

int CViewWidget::SelectionKindOf(const CWidget& widget) {
    if (dynamic_cast<const CWidgetPanel*>(&widget))
        return CCeSelection::Panel;
    if (dynamic_cast<const CWidgetButton*>(&widget))
        return CCeSelection::Button;
    // Any widget that is neither a panel nor a button gets this kind.
    return CCeSelection::StatusField;
}
