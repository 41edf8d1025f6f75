/*
 * Reads the numbers of the type header kept in a configuration archive's comment, and builds that
 * header. The path functions fetch the comment through CCompression::GetGlobalComment, which is
 * empty when there is none, and pass it to the header readers. Each reader takes up to three
 * digits at a fixed offset past the first occurrence of a key, so it depends on the zero-padded
 * layout MakeTypeHeader writes.
 */
#include "Factory.h"

#include "Compression.h"
#include "TextFormat.h"

#include <cctype>

namespace {

// The number in the three characters at offset after the start of key; -1 when the key is
// missing or the characters hold no number.
int NumberAfter(const std::string& header, const char* key, std::size_t offset) {
    const std::size_t at = header.find(key);
    if (header.empty() || at == std::string::npos || at + offset >= header.size())
        return -1;
    // With "Type:012\nVersion:003.001\n", "Version:" sits at 9, so the major digits start at 17
    // ("003", 3) and the minor digits at 21 ("001", 1); reading stops at the first non-digit.
    const std::string digits = header.substr(at + offset, 3);
    int value = 0;
    bool any = false;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + (c - '0');
        any = true;
    }
    return any ? value : -1;
}

} // namespace

int CFactory::TypeFromHeader(const std::string& header) {
    return NumberAfter(header, "Type:", 5);
}

int CFactory::MajorFromHeader(const std::string& header) {
    return NumberAfter(header, "Version:", 8);
}

int CFactory::MinorFromHeader(const std::string& header) {
    return NumberAfter(header, "Version:", 12);
}

int CFactory::GetDocumentType(const std::string& path) {
    return TypeFromHeader(CCompression::GetGlobalComment(path));
}

int CFactory::GetDocumentVersionMajor(const std::string& path) {
    return MajorFromHeader(CCompression::GetGlobalComment(path));
}

int CFactory::GetDocumentVersionMinor(const std::string& path) {
    return MinorFromHeader(CCompression::GetGlobalComment(path));
}

std::string CFactory::MakeTypeHeader(int type, int major, int minor) {
    return CTextFormat::Printf("Type:%03d\nVersion:%03d.%03d\n", type, major, minor);
}
