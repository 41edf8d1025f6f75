#pragma once

#include "PropPgeDimension.h"

// The dimension page of a button (tab "Dimension").
class CPropPgeButtonDimension : public CPropPgeDimension {
    Q_OBJECT
public:
    explicit CPropPgeButtonDimension(CPrompt& prompt, QWidget* parent = nullptr);
};
