/*
 * Wraps a model panel as a canvas record of kind TypePanel and returns it typed.
 */
#include "ViewPanel.h"

#include "WidgetPanel.h"

CViewPanel::CViewPanel(CDocBase* document, CWidgetPanel* widget)
    : CViewWidget(document, TypePanel, widget) {}

CWidgetPanel* CViewPanel::GetWidgetPanel() const {
    return static_cast<CWidgetPanel*>(GetWidget());
}
