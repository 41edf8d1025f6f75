/*
 * Keeps a path list in numbered settings by reading every slot into CMostRecentPaths, which gives
 * the order and the limit, and writing every slot back after each change, so Add and Remove each
 * read the settings once and then rewrite them all.
 */
#include "StoredPathList.h"

#include "MostRecentPaths.h"
#include "Registry.h"

CStoredPathList::CStoredPathList(const CRegistry& registry, std::string prefix, int capacity)
    : m_registry(registry), m_prefix(std::move(prefix)), m_capacity(capacity) {}

// Settings count from 1: with prefix "Recent", index 0 is "Recent1" and index 2 is "Recent3".
std::string CStoredPathList::SettingName(int index) const {
    return m_prefix + std::to_string(index + 1);
}

std::vector<std::string> CStoredPathList::Get() const {
    std::vector<std::string> stored;
    for (int i = 0; i < m_capacity; ++i)
        stored.push_back(m_registry.GetRegistryText(SettingName(i)));
    return CMostRecentPaths(stored, static_cast<std::size_t>(m_capacity)).GetPaths();
}

void CStoredPathList::Store(const std::vector<std::string>& paths) const {
    // With capacity 4 and two paths, slots 1 and 2 are written and slots 3 and 4 are removed.
    for (int i = 0; i < m_capacity; ++i) {
        if (i < static_cast<int>(paths.size()))
            m_registry.SaveRegistryText(SettingName(i), paths[i]);
        else
            m_registry.RemoveRegistryValue(SettingName(i));
    }
}

void CStoredPathList::Add(const std::string& path) {
    CMostRecentPaths list(Get(), static_cast<std::size_t>(m_capacity));
    list.Touch(path);
    Store(list.GetPaths());
}

bool CStoredPathList::Remove(const std::string& path) {
    CMostRecentPaths list(Get(), static_cast<std::size_t>(m_capacity));
    if (!list.Remove(path))
        return false;
    Store(list.GetPaths());
    return true;
}

std::string CStoredPathList::At(int index) const {
    const std::vector<std::string> paths = Get();
    if (index < 0 || index >= static_cast<int>(paths.size()))
        return {};
    return paths[static_cast<std::size_t>(index)];
}
