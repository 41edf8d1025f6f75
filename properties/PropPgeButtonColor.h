#pragma once

#include "PropPgeColour.h"

// The colour page of a button (tab "Colour").
class CPropPgeButtonColor : public CPropPgeColour {
    Q_OBJECT
public:
    explicit CPropPgeButtonColor(QWidget* parent = nullptr);
};
