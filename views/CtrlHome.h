#pragma once

#include "CtrlTreeItem.h"

// The Home device's item (top-level folder of type 10), with its " Properties" item and
// its home pages.
class CCtrlHome : public CCtrlTreeItem {
public:
    explicit CCtrlHome(CFolder* home) : CCtrlTreeItem(home) {}

    std::string GetLabel() const override;
    int GetImage(const Display&) const override { return ImageHome; }
    bool HasPropertiesItem() const override { return true; }
};
