#pragma once

#include <cstddef>
#include <string>
#include <vector>

// An ordered list of file paths, newest first, holding each file once and at most a given
// number of entries: the rule the recent-file list and the imported-file list share.
class CMostRecentPaths {
public:
    CMostRecentPaths(std::vector<std::string> paths, std::size_t capacity);

    // Puts the path at the top. A path already listed moves up and the entries above its old
    // place shift down by one; a new path pushes the oldest out when the list is full.
    void Touch(const std::string& path);
    // Takes the path out; false when it was not listed.
    bool Remove(const std::string& path);

    const std::vector<std::string>& GetPaths() const { return m_paths; }

    // The form a path is kept and compared in: absolute and cleaned, and with links resolved
    // when the file exists, so that two spellings of one file are one entry.
    static std::string Normalised(const std::string& path);

private:
    std::vector<std::string>::iterator Find(const std::string& normalised);

    std::vector<std::string> m_paths;
    std::size_t m_capacity;
};
