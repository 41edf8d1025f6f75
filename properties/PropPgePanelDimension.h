#pragma once

#include "PropPgeDimension.h"

// The dimension page of a panel (tab "Dimension").
class CPropPgePanelDimension : public CPropPgeDimension {
    Q_OBJECT
public:
    explicit CPropPgePanelDimension(CPrompt& prompt, QWidget* parent = nullptr);
};
