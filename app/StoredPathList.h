#pragma once

#include <string>
#include <vector>

class CRegistry;

// A list of files kept newest first in the settings as "<prefix>1" to "<prefix><capacity>",
// each file once however its path was spelled. Entries a shorter list no longer fills are
// taken out of the settings. Without the settings the list is empty and stays so.
class CStoredPathList {
public:
    CStoredPathList(const CRegistry& registry, std::string prefix, int capacity);

    // Puts the file at the top.
    void Add(const std::string& path);
    // Takes the file out; false when it was not listed.
    bool Remove(const std::string& path);
    // The entry at index (0 the newest), or empty out of range.
    std::string At(int index) const;
    std::vector<std::string> Get() const;

    std::string SettingName(int index) const;

private:
    void Store(const std::vector<std::string>& paths) const;

    const CRegistry& m_registry;
    std::string m_prefix;
    int m_capacity;
};
