#pragma once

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

    explicit CImportedFileList(const CRegistry& registry) : m_registry(registry) {}

    void AddImportedFile(const std::string& path);
    // False when the file was not listed.
    bool RemoveImportedFile(const std::string& path);
    // The entry at index (0 the newest), or empty out of range.
    std::string GetImportedFile(int index) const;
    std::vector<std::string> GetImportedFiles() const;

    static std::string SettingName(int index);

private:
    void Store(const std::vector<std::string>& paths) const;

    const CRegistry& m_registry;
};
