#pragma once

#include "RemoveMode.h"

#include <vector>

class CFolder;

// An ordered list of folders: a document's top-level folders or a folder's sub-folders. It
// owns its folders: the destroying operations and the destructor destroy them.
class CFolderSet {
public:
    CFolderSet() = default;
    ~CFolderSet();
    CFolderSet(const CFolderSet&) = delete;
    CFolderSet& operator=(const CFolderSet&) = delete;

    int GetNrOfFolders() const { return static_cast<int>(m_folders.size()); }
    // Appends; -1 for null. A device (type 0, 2 or 10) that has a document first gets the
    // standard hard keys, unless bWithoutKeys.
    int AddFolder(CFolder* folder, bool bWithoutKeys = false);
    // The same rule, inserting before index (an index past the end appends); false for null.
    bool InserFolderAt(int index, CFolder* folder, bool bWithoutKeys = false);
    // The entry, or null out of range.
    CFolder* GetFolder(int index) const;
    // Replaces the entry without destroying the old folder; null clears it; false out of
    // range.
    bool SetFolder(int index, CFolder* folder);
    // Destroys (or only takes out) the folder and closes the gap; false out of range.
    bool RemoveFolder(int index, RemoveMode mode = RemoveMode::Destroy);
    void RemoveAllFolders(RemoveMode mode = RemoveMode::Destroy);
    // Index of the entry holding the folder, -1 if absent.
    int GetFolderIndex(const CFolder* folder) const;

    // Adds the 18 standard hard and firm keys of the remote to a device, in order.
    static void AddHardkeysVorn(CFolder* folder);

private:
    static bool TakesStandardKeys(const CFolder* folder, bool bWithoutKeys);

    std::vector<CFolder*> m_folders;
};
