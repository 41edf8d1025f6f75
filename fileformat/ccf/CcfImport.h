#pragma once

#include <cstdint>
#include <string>

// The import of a CCF file as the editor runs it, without windows: the file is converted
// into the work folder (the application folder's "DATA", emptied first) and the folder is
// packed into a ZCF file with the type header of the model's product record. The caller then
// opens that file like any other.
class CCcfImport {
public:
    // The product type of the configuration made; the ZT4700's by default.
    explicit CCcfImport(std::int32_t docType = 9) : m_docType(docType) {}

    // True when the ZCF file was written. An empty CCF path does nothing. A failed import
    // writes nothing at zcfPath (a file already there stays as it was) and says why in
    // GetError. The work folder is emptied again either way.
    bool ConvertCCFToZCF(const std::string& ccfPath, const std::string& zcfPath);
    const std::string& GetError() const { return m_error; }

private:
    std::int32_t m_docType;
    std::string m_error;
};
