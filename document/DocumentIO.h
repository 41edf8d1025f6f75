#pragma once

#include <string>

class CDocVorn;

// The file layer as the document sees it: writing and reading ZCF files and reading their
// type headers. The configuration file code provides it; the document only decides when
// and where.
class CDocumentIO {
public:
    virtual ~CDocumentIO() = default;

    // Writes the configuration into the ZCF file; a failed save leaves an earlier file as it
    // was.
    virtual bool Save(CDocVorn& document, const std::string& path) = 0;
    // Reads the ZCF file into the document.
    virtual bool Load(CDocVorn& document, const std::string& path) = 0;
    // Packs a folder (a configuration written for a transfer or the emulator) into a ZCF
    // file with the document's type header.
    virtual bool Pack(const CDocVorn& document, const std::string& folder,
                      const std::string& path) = 0;
    // The product type and format version a file's header names; -1 when it has none.
    virtual int GetDocumentType(const std::string& path) = 0;
    virtual int GetDocumentVersionMajor(const std::string& path) = 0;
    virtual int GetDocumentVersionMinor(const std::string& path) = 0;
};
