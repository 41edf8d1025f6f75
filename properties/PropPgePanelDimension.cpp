/*
 * Makes the shared dimension page serve panels, under its own object name.
 */
#include "PropPgePanelDimension.h"

CPropPgePanelDimension::CPropPgePanelDimension(CPrompt& prompt, QWidget* parent)
    : CPropPgeDimension(Kind::Panel, prompt, parent) {
    setObjectName("PropPgePanelDimension");
}
