#pragma once

#include "CtrlTreeItem.h"

// A top-level device item: a device of the user, or the System device (top-level folder 0,
// which holds the system pages and shows no " Properties" item).
class CCtrlDevice : public CCtrlTreeItem {
public:
    explicit CCtrlDevice(CFolder* device);

    bool IsSystemDevice() const;

    // The name, without the hidden marker of a hidden device.
    std::string GetLabel() const override;
    // The System device: 7 in a protected configuration, else 0; a device: 5 when hidden,
    // else 6 when a template, else 1.
    int GetImage(const Display& display) const override;
    bool HasPropertiesItem() const override { return !IsSystemDevice(); }
};
