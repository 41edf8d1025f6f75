#pragma once

#include "StoredPathList.h"

#include <string>
#include <vector>

class CRegistry;

// The four CCF files imported last, newest first, kept in the settings "Import File1" to
// "Import File4". Importing a listed file moves it to the top and shifts the entries above
// its old place down by one; a new file enters at the top and the oldest falls off. Without
// the Settings group the list is empty and stays so.
class CImportedFileList {
public:
    static constexpr int MaxEntries = 4;

    explicit CImportedFileList(const CRegistry& registry)
        : m_list(registry, "Import File", MaxEntries) {}

    void AddImportedFile(const std::string& path) { m_list.Add(path); }
    // False when the file was not listed.
    bool RemoveImportedFile(const std::string& path) { return m_list.Remove(path); }
    // The entry at index (0 the newest), or empty out of range.
    std::string GetImportedFile(int index) const { return m_list.At(index); }
    std::vector<std::string> GetImportedFiles() const { return m_list.Get(); }

private:
    CStoredPathList m_list;
};
