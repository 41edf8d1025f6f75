#pragma once

#include <string>
#include <string_view>

class CIrFileCodes;

// Reads a list of IR codes in the raw hex form IR sites publish ("0000 006D 0000 0022 ..."),
// one a line, or as comma-separated lines of a name and a code (a first line that holds no
// code, such as "name,code", is taken for a header). Words may be upper or lower case and
// separated by any blanks. Codes without a name are called "Code 1", "Code 2", ... in their
// order. "#" lines are comments. A line whose code breaks the form is refused with the fault.
class CRawHexListReader {
public:
    static bool Recognises(std::string_view text);
    static void Read(std::string_view text, const std::string& remote, CIrFileCodes& codes);
};
