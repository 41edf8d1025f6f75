/*
 * Sets up the shared colour page for the button kind and names it.
 */
#include "PropPgeButtonColor.h"

CPropPgeButtonColor::CPropPgeButtonColor(QWidget* parent) : CPropPgeColour(Kind::Button, parent) {
    setObjectName("PropPgeButtonColor");
}
