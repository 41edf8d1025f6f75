#pragma once

#include "CcfContent.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class CCcfCursor;

// Reads a CCF file of the older remotes (docs/formats/ccf.md) into its content and checks it
// completely: header, length, checksum, every chunk and record, every reference, the items'
// place on the page, the IR code texts and link loops. A file that passes is safe to convert;
// anything else is refused with a message saying what is wrong and where. The reader never
// reads outside the bytes it is given and allocates no more than the file's size warrants.
class CCcfReader {
public:
    std::optional<CCcfContent> Read(const std::uint8_t* data, std::size_t size);
    std::optional<CCcfContent> ReadFile(const std::string& path);

    // Why the last read failed; empty after a success.
    const std::string& GetError() const { return m_error; }

private:
    static void CheckFrame(const std::uint8_t* data, std::size_t size);
    static void CheckSize(std::size_t size);
    static void ReadChunks(CCcfCursor& cursor, CCcfContent& content);

    std::string m_error;
};
