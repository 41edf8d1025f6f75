/*
 * Forwards every call to a CStoredPathList that keeps entries named "File" with a number in the
 * group beside the registry, holding at most MaxEntries.
 */
#include "RecentFileList.h"

// m_group is declared before m_list, so it exists before m_list is given it.
CRecentFileList::CRecentFileList(const CRegistry& registry)
    : m_group(registry.Beside(GroupName)), m_list(m_group, "File", MaxEntries) {}

std::vector<std::string> CRecentFileList::GetRecentFiles() const {
    return m_list.Get();
}

void CRecentFileList::AddToRecentFileList(const std::string& path) {
    m_list.Add(path);
}

bool CRecentFileList::RemoveFromRecentFileList(const std::string& path) {
    return m_list.Remove(path);
}

std::string CRecentFileList::GetRecentFile(int index) const {
    return m_list.At(index);
}

// Counts by fetching the whole list.
int CRecentFileList::GetNrOfRecentFiles() const {
    return static_cast<int>(GetRecentFiles().size());
}
