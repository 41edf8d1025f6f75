#pragma once

#include "Compression.h"
#include "ZcfSource.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// A configuration file's files read from its archive into memory, so that opening it writes
// nothing to disk. The container's checks hold as for unpacking: an archive with an entry that
// would lead out of its folder, or over the limits, is refused whole.
class CZcfArchiveSource : public CZcfSource {
public:
    // Reads the archive: every file, or only what may be the document. False when it cannot be
    // read or is refused.
    bool Open(const std::string& archivePath, bool documentOnly = false);

    std::string DocumentName() const override;
    bool ReadDocument(std::string& text) override;
    std::optional<std::string_view> ReadBitmap(const std::string& fileName) override;

private:
    // A name of the archive: a file, a folder on the way to files, or both.
    struct Node {
        std::string name;
        std::string* bytes = nullptr;                // when a file has this name
        std::map<std::string, std::size_t> children; // by name
        std::map<std::string, std::size_t> folded;   // by folded name, the first spelling
    };

    void Add(CCompression::File& file);
    std::size_t Child(std::size_t parent, const std::string& name);
    // The child by the case rule; npos when there is none.
    std::size_t Find(std::size_t parent, const std::string& name) const;
    // The bytes of the file a relative name finds, or null.
    std::string* FindFile(const std::string& name) const;

    std::string m_archivePath;
    std::vector<CCompression::File> m_files;
    std::vector<Node> m_nodes; // the first one is the archive's top
    bool m_documentRead = false;
};
