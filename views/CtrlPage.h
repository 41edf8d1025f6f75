#pragma once

#include "CtrlTreeItem.h"

// A page item under its device: a page of a device, a home page, or one of the System
// device's pages (whose images show whether advanced mode lets the user edit them).
class CCtrlPage : public CCtrlTreeItem {
public:
    explicit CCtrlPage(CFolderPage* page);

    CFolder* GetDevice() const override;
    CFolderPage* GetPage() const override;

    // The page name as it stands (a hidden page keeps its marker; its image tells it).
    std::string GetLabel() const override;
    int GetImage(const Display& display) const override;

private:
    int DeviceType() const;
};
