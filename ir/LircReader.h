#pragma once

#include <string>
#include <string_view>

class CIrFileCodes;

// Reads a LIRC remote definition file: one or more "begin remote" ... "end remote" blocks,
// each with its parameters, then "begin codes" (name and one or more values a line) or
// "begin raw_codes" ("name" lines each followed by pulse and space durations). "#" starts a
// comment; "include" lines outside a remote are passed over (the reader opens no other
// file). A definition that cannot be sent is refused with its reason; a broken structure
// (a block not closed, a bad value for a known parameter) stops the file with an error
// naming the line.
class CLircReader {
public:
    // Whether the text looks like a LIRC file: a "begin remote" line before any other
    // non-comment line.
    static bool Recognises(std::string_view text);
    // A remote without a "name" takes the name unnamed.
    static void Read(std::string_view text, CIrFileCodes& codes, const std::string& unnamed = {});
};
