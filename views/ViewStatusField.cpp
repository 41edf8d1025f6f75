/*
 * Records a status-field model widget on the canvas as a TypeStatusField entry and returns it with
 * its own type.
 */
#include "ViewStatusField.h"

#include "WidgetStatusField.h"

CViewStatusField::CViewStatusField(CDocBase* document, CWidgetStatusField* widget)
    : CViewWidget(document, TypeStatusField, widget) {}

CWidgetStatusField* CViewStatusField::GetWidgetStatusField() const {
    return static_cast<CWidgetStatusField*>(GetWidget());
}
