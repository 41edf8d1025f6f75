#pragma once

#include "PropPgeBitmap.h"

// The bitmap page of a button (tab "Bitmap"): its released and pressed picture.
class CPropPgeButtonBitmap : public CPropPgeBitmap {
    Q_OBJECT
public:
    CPropPgeButtonBitmap(CPrompt& prompt, CRegistry* registry, QWidget* parent = nullptr);
};
