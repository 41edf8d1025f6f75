/*
 * Returns the property target's widget only when it matches the page kind: a button for the button
 * kind, a panel for the panel kind, otherwise null.
 */
#include "AppearanceTarget.h"

#include "PropertyTarget.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

CWidget* CAppearanceTarget::WidgetOf(const CPropertyTarget& target, Kind kind) {
    CWidget* widget = target.widget;
    const bool fits = kind == Kind::Button ? dynamic_cast<CWidgetButton*>(widget) != nullptr
                                           : dynamic_cast<CWidgetPanel*>(widget) != nullptr;
    return fits ? widget : nullptr;
}
