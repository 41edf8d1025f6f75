/*
 * Wraps a model button as a canvas record of kind TypeButton and returns it typed.
 */
#include "ViewButton.h"

#include "WidgetButton.h"

CViewButton::CViewButton(CDocBase* document, CWidgetButton* widget)
    : CViewWidget(document, TypeButton, widget) {}

CWidgetButton* CViewButton::GetWidgetButton() const {
    return static_cast<CWidgetButton*>(GetWidget());
}
