#pragma once

#include <string>
#include <vector>

class CDocVorn;
class CDocumentIO;

// The recovery copies in the "RECOVERY" folder: one ZCF file per configuration, named after
// the configuration's file, beside a small text file that holds the configuration's own path,
// so that the next start can offer each copy by the name the user knows. A copy is only ever
// replaced by a newer copy of the same configuration.
class CRecoveryCopies {
public:
    static constexpr const char* FolderName = "RECOVERY";
    // The extension of the text file naming the configuration a copy was made from.
    static constexpr const char* NameExtension = ".name";

    struct Copy {
        // The copy itself.
        std::string path;
        // The configuration's own file name (a path, or "Untitled1" for one never saved).
        std::string original;
    };

    static std::string Folder();
    // The copy's path for a configuration with this file name.
    static std::string PathFor(const std::string& fileName);

    // Writes the configuration's copy; false when it could not be written.
    static bool Write(CDocVorn& document, CDocumentIO& io);
    // Packs a folder the configuration was written into (a download, the emulator) as its
    // copy.
    static bool Pack(const CDocVorn& document, CDocumentIO& io, const std::string& folder);
    // Removes the copy of the configuration with this file name, if there is one.
    static void Remove(const std::string& fileName);

    // Every copy in the folder, sorted by path.
    static std::vector<Copy> List();
    // Removes a copy with its name file.
    static void Discard(const Copy& copy);

private:
    static bool Prepare();
    static bool WriteName(const std::string& copyPath, const std::string& original);
};
