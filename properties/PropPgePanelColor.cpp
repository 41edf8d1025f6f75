/*
 * Makes the shared colour page serve panels, under its own object name.
 */
#include "PropPgePanelColor.h"

CPropPgePanelColor::CPropPgePanelColor(QWidget* parent) : CPropPgeColour(Kind::Panel, parent) {
    setObjectName("PropPgePanelColor");
}
