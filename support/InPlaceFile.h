#pragma once

#include <cstddef>
#include <string>

// Writes small files that are written again and again with the same bytes (the bitmap files
// of a work folder, once per save). A file that already holds exactly these bytes is left
// untouched; otherwise it is overwritten in place and cut to length. Rewriting thousands of
// files by truncating and filling them again costs far more: the file system frees and
// allocates their blocks and flushes each one when it is closed.
class CInPlaceFile {
public:
    // False, with errno saying why, when the file cannot be opened, written or closed; a link
    // at the path is not followed.
    static bool Write(const std::string& path, const char* data, std::size_t size);
};
