#pragma once

#include "CtrlTreeItem.h"

// The " Properties" item that heads a device's (or the Home device's) children: it selects
// its device and a double click on it opens the properties sheet.
class CCtrlProperties : public CCtrlTreeItem {
public:
    explicit CCtrlProperties(CFolder* device) : CCtrlTreeItem(device) {}

    // The device's name (without the hidden marker) followed by " Properties".
    std::string GetLabel() const override;
    int GetImage(const Display&) const override { return ImageProperties; }
    bool IsPropertiesItem() const override { return true; }
};
