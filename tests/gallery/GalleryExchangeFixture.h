#pragma once

#include "Compression.h"
#include "GalleryExport.h"
#include "GalleryFixture.h"

#include <functional>
#include <string>
#include <vector>

// The gallery fixture with what export and import tests share: a gallery filled as the editor
// makes one, its export, and export files changed entry by entry.
class GalleryExchange : public CGalleryTest {
protected:
    // A gallery as the editor makes it: bitmap categories first, then button categories,
    // each name sorted, so that an import into an empty gallery gives the same identifiers.
    void Fill(const std::string& prefix, int shade);
    std::string Export(const std::string& name);
    // The export file's entries, changed by edit and packed again with the comment.
    std::string Repack(const std::string& good, const std::string& name,
                       const std::function<void(std::vector<CCompression::File>&)>& edit,
                       const std::string& comment = CGalleryExport::Comment);
    // The good export with its database replaced by one of the embedded engine that the
    // statements make (each run alone, in order).
    std::string WithDatabase(const std::string& good, const std::string& name,
                             const std::vector<std::string>& statements);
};
