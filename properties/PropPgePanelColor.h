#pragma once

#include "PropPgeColour.h"

// The colour page of a panel (tab "Colour").
class CPropPgePanelColor : public CPropPgeColour {
    Q_OBJECT
public:
    explicit CPropPgePanelColor(QWidget* parent = nullptr);
};
