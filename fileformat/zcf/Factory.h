#pragma once

#include <string>

// Reads the type header a configuration file carries in its archive comment:
// "Type:%03d\nVersion:%03d.%03d\n".
class CFactory {
public:
    // The product type, or -1 when the file has no comment (or is no archive).
    static int GetDocumentType(const std::string& path);
    // The major format version, or -1.
    static int GetDocumentVersionMajor(const std::string& path);
    // The minor format version, or -1.
    static int GetDocumentVersionMinor(const std::string& path);
    // The header for a product type and format version.
    static std::string MakeTypeHeader(int type, int major, int minor);

    // The same readings from a header text.
    static int TypeFromHeader(const std::string& header);
    static int MajorFromHeader(const std::string& header);
    static int MinorFromHeader(const std::string& header);
};
