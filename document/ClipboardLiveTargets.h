#pragma once

#include <unordered_set>

class CFolder;
class CFolderDevice;
class CFolderPage;
class CHardkey;
class CWidgetButton;

// The objects of a target document that a pasted alias may point at. A held alias keeps a
// target only while it is one of these: the object may have been deleted (or cut) since the
// copy was taken, and its address must then not be used. Only addresses are compared.
struct CClipboardLiveTargets {
    // Adds the folder and every device, page, hard key and button below it.
    void CollectFrom(const CFolder* folder);

    std::unordered_set<const CFolderDevice*> devices;
    std::unordered_set<const CFolderPage*> pages;
    std::unordered_set<const CHardkey*> keys;
    std::unordered_set<const CWidgetButton*> buttons;
};
