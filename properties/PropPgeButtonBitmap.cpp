/*
 * Sets up the shared bitmap page for the button kind and names it.
 */
#include "PropPgeButtonBitmap.h"

CPropPgeButtonBitmap::CPropPgeButtonBitmap(CPrompt& prompt, CRegistry* registry, QWidget* parent)
    : CPropPgeBitmap(Kind::Button, prompt, registry, parent) {
    setObjectName("PropPgeButtonBitmap");
}
