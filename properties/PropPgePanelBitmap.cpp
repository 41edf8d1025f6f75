/*
 * Makes the shared bitmap page serve panels, under its own object name.
 */
#include "PropPgePanelBitmap.h"

CPropPgePanelBitmap::CPropPgePanelBitmap(CPrompt& prompt, CRegistry* registry, QWidget* parent)
    : CPropPgeBitmap(Kind::Panel, prompt, registry, parent) {
    setObjectName("PropPgePanelBitmap");
}
