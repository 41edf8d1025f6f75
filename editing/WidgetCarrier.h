#pragma once

#include <vector>

class CClipboard;
class CDocBase;
class CFolderDevice;
class CFolderPage;
class CWidget;
class CWidgetFrame;

// Carries selected widgets of a page through the internal clipboard, as a drag does: one
// button, panel or status field (clipboard types 2, 7, 3), one whole group (9) or several
// objects (10). The clipboard makes the copies, so a copy that lands in another document
// leaves its links and jumps behind.
//
// Several objects travel in the clipboard's group slot, as the members of a frame that
// stands on no page; the carrier remembers which of them formed groups of their own and
// forms those groups again over the copies.
class CWidgetCarrier {
public:
    // New objects for a target: the widgets in their order and the groups over them. The
    // caller owns them until they join a page.
    struct Copies {
        std::vector<CWidget*> widgets;
        std::vector<CWidgetFrame*> frames;
    };

    explicit CWidgetCarrier(CClipboard& clipboard) : m_clipboard(clipboard) {}

    // Copies the widgets of the page (in stacking order, groups whole) into the clipboard and
    // sets its type. False for nothing or for a widget the clipboard cannot carry.
    bool CopyIn(const CFolderPage& page, const std::vector<CWidget*>& widgets);
    // New copies of what CopyIn carried, made for the target document and device.
    Copies CopyOut(CDocBase& target, const CFolderDevice* device);
    // The copies were not used: destroys them.
    static void Discard(Copies& copies);

private:
    Copies SplitSeveral(CWidgetFrame* carried, CDocBase& target) const;

    CClipboard& m_clipboard;
    // For several objects: per widget, the number of the group it belonged to, or -1.
    std::vector<int> m_groupOf;
    int m_nrOfGroups = 0;
};
