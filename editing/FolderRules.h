#pragma once

class CFolder;
class CFolderDevice;

// What the tree's folder commands may do with a device or page, from the folder alone.
// Only the user's devices (folder type 2) and the pages of those and of the Home device are
// edited; the System device and its pages, and the Home device itself, keep their places.
class CFolderRules {
public:
    // The first user device: the System device and the Home device stand before it.
    static constexpr int FirstDeviceIndex = 2;

    // The device a folder belongs to: itself, or a page's device; null for null.
    static CFolderDevice* DeviceOf(const CFolder* folder);
    // A user device (folder type 2) in a document.
    static bool IsUserDevice(const CFolder* folder);
    // A device that takes new and pasted pages: a user device or the Home device.
    static bool TakesPages(const CFolder* device);
    // A page of a device that takes pages.
    static bool IsEditablePage(const CFolder* folder);
    // A user device or an editable page: what is deleted, cut, copied, hidden and dragged.
    static bool IsEditable(const CFolder* folder) {
        return IsUserDevice(folder) || IsEditablePage(folder);
    }

    // The folder's index among its siblings (the document's top-level folders for a
    // device); -1 when it stands nowhere.
    static int IndexOf(const CFolder* folder);
    // The number of the folder's siblings, itself included.
    static int NrOfSiblings(const CFolder* folder);
    // Whether the folder can swap places with its neighbour one step up (-1) or down (+1).
    static bool CanSwap(const CFolder* folder, int step);

    // Whether a dragged folder may be dropped onto the target (null: the empty part of the
    // tree), within its own document or into another.
    static bool CanDrop(const CFolder* dragged, const CFolder* target, bool sameDocument);

    // The tree's selection kind of a device or page (CCeSelection::TreePage and on);
    // CCeSelection::None for null.
    static int TreeKindOf(const CFolder* folder);

private:
    static int PageTreeKindOf(const CFolder& page);
};
