/*
 * Keeps an ordered vector of folder pointers that the set owns. Adding or inserting a device
 * folder first gives it a fresh copy of the standard keys from the table below, so the keys exist
 * before the folder joins the list. Removal either deletes a folder or only drops the pointer,
 * depending on the mode, and the destructor deletes every folder still listed. SetFolder applies
 * no key rule and deletes nothing.
 */
#include "FolderSet.h"

#include "Folder.h"
#include "Hardkey.h"

#include <algorithm>
#include <array>

namespace {

// One row of the key table: the name, the hard or firm type, the key id and the programmable flag,
// each copied onto a newly made key.
struct StandardKey {
    const char* name;
    std::int32_t type;
    std::int32_t id;
    bool programmable;
};

// The remote's physical keys in the order every device lists them. Ids 6, 7, 16 and 18 to
// 21 are not used by this model.
constexpr std::array<StandardKey, 18> StandardKeys = {{
    {"Contrast", CHardkey::TypeHardkey, 1, false},
    {"Page Up", CHardkey::TypeHardkey, 2, false},
    {"Page Down", CHardkey::TypeHardkey, 3, false},
    {"Firm1", CHardkey::TypeFirmkey, 4, true},
    {"Firm2", CHardkey::TypeFirmkey, 5, true},
    {"Volume +", CHardkey::TypeHardkey, 8, true},
    {"Volume -", CHardkey::TypeHardkey, 9, true},
    {"Channel +", CHardkey::TypeHardkey, 10, true},
    {"Channel -", CHardkey::TypeHardkey, 11, true},
    {"Up", CHardkey::TypeHardkey, 12, true},
    {"Down", CHardkey::TypeHardkey, 13, true},
    {"Left", CHardkey::TypeHardkey, 14, true},
    {"Right", CHardkey::TypeHardkey, 15, true},
    {"Enter", CHardkey::TypeHardkey, 24, true},
    {"Mute", CHardkey::TypeHardkey, 17, true},
    {"Menu", CHardkey::TypeHardkey, 22, true},
    {"Exit", CHardkey::TypeHardkey, 23, true},
    {"Home", CHardkey::TypeHardkey, 25, true},
}};

} // namespace

CFolderSet::~CFolderSet() {
    RemoveAllFolders();
}

// The caller must pass a non-null folder, because it is dereferenced here. When bWithoutKeys is
// set, the function returns before the folder's document is read.
bool CFolderSet::TakesStandardKeys(const CFolder* folder, bool bWithoutKeys) {
    if (bWithoutKeys || !folder->GetDocument())
        return false;
    const std::int32_t type = folder->GetFolderType();
    return type == CFolder::TypeSystemDevice || type == CFolder::TypeDevice ||
           type == CFolder::TypeHomeDevice;
}

int CFolderSet::AddFolder(CFolder* folder, bool bWithoutKeys) {
    if (!folder)
        return -1;
    // Nothing here checks whether the folder already has keys, so adding the same device twice
    // gives it a second set of 18.
    if (TakesStandardKeys(folder, bWithoutKeys))
        AddHardkeysVorn(folder);
    m_folders.push_back(folder);
    // The new entry is last, so its index is the count minus one; the third folder added gets 2.
    return GetNrOfFolders() - 1;
}

bool CFolderSet::InserFolderAt(int index, CFolder* folder, bool bWithoutKeys) {
    if (!folder)
        return false;
    if (TakesStandardKeys(folder, bWithoutKeys))
        AddHardkeysVorn(folder);
    // Out-of-range indices are pulled into range: -3 becomes 0 (front), and 7 with 4 folders
    // becomes 4 (append).
    const int at = std::clamp(index, 0, GetNrOfFolders());
    m_folders.insert(m_folders.begin() + at, folder);
    return true;
}

CFolder* CFolderSet::GetFolder(int index) const {
    if (index < 0 || index >= GetNrOfFolders())
        return nullptr;
    return m_folders[static_cast<std::size_t>(index)];
}

bool CFolderSet::SetFolder(int index, CFolder* folder) {
    if (index < 0 || index >= GetNrOfFolders())
        return false;
    m_folders[static_cast<std::size_t>(index)] = folder;
    return true;
}

bool CFolderSet::RemoveFolder(int index, RemoveMode mode) {
    if (index < 0 || index >= GetNrOfFolders())
        return false;
    CFolder* folder = m_folders[static_cast<std::size_t>(index)];
    // The entry is erased before the delete, so the list never holds the pointer being destroyed.
    m_folders.erase(m_folders.begin() + index);
    if (mode == RemoveMode::Destroy)
        delete folder;
    return true;
}

void CFolderSet::RemoveAllFolders(RemoveMode mode) {
    std::vector<CFolder*> folders;
    // The swap empties the member first: while the folders are being deleted the set already
    // reports zero folders, and the detaching mode just lets the local vector drop the pointers.
    folders.swap(m_folders);
    if (mode == RemoveMode::Destroy) {
        for (CFolder* folder : folders)
            delete folder;
    }
}

int CFolderSet::GetFolderIndex(const CFolder* folder) const {
    if (!folder)
        return -1;
    // With duplicate entries, the lowest index is returned.
    auto found = std::find(m_folders.begin(), m_folders.end(), folder);
    return found == m_folders.end() ? -1 : static_cast<int>(found - m_folders.begin());
}

void CFolderSet::AddHardkeysVorn(CFolder* folder) {
    if (!folder)
        return;
    // Keys are added in table order, not id order: Enter (24) comes before Mute (17). Each call
    // allocates new keys and keeps no pointer to them.
    for (const StandardKey& standard : StandardKeys) {
        auto* key = new CHardkey;
        key->SetHardkeyName(standard.name);
        key->SetHardkeyType(standard.type);
        key->SetHardkeyID(standard.id);
        key->SetProgramable(standard.programmable);
        folder->AddHardkey(key);
    }
}
