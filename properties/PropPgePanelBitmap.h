#pragma once

#include "PropPgeBitmap.h"

// The bitmap page of a panel (tab "Panel bitmap"): its one picture.
class CPropPgePanelBitmap : public CPropPgeBitmap {
    Q_OBJECT
public:
    CPropPgePanelBitmap(CPrompt& prompt, CRegistry* registry, QWidget* parent = nullptr);
};
