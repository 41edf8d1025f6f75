/*
 * Sets up the shared dimension page for the button kind and names it.
 */
#include "PropPgeButtonDimension.h"

CPropPgeButtonDimension::CPropPgeButtonDimension(CPrompt& prompt, QWidget* parent)
    : CPropPgeDimension(Kind::Button, prompt, parent) {
    setObjectName("PropPgeButtonDimension");
}
