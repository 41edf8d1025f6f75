#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The data an installer program carries behind its own bytes: the configuration file, its
// device binary and the texts the installer shows. From the start of the file, all numbers
// 32-bit little-endian:
//
//   the installer program
//   the configuration file's bytes, their offset in the file, their length
//   the configuration file's document type
//   the configuration file's name (no folder, no terminator), its length
//   the device binary's bytes, their offset, their length
//   the distributor text, its length
//   the comments text, its length
//   "PAGO"
//
// The slot for a device-link library copy, which would follow the device binary, is left out:
// the installer has the link built in.
//
// The reader works from the end of the file and checks every length and offset against the
// bytes that remain before it reads or allocates anything, so that a cut tail, offsets
// pointing outside the file or a file that is no installer give a clear error.
class CInstallerLayout {
public:
    static constexpr std::string_view Magic = "PAGO";

    std::string configuration; // the configuration file's bytes
    std::int32_t documentType = 0;
    std::string configurationName;
    std::string deviceBinary;
    std::string distributor;
    std::string comments;

    // The installer file: program followed by the layout; false with the reason when a part
    // is too long for the 32-bit offsets.
    bool Compose(std::string_view program, std::string& file, std::string& error) const;
    // Reads the layout from the end of file (held in memory).
    bool Parse(std::string_view file, std::string& error);
    // Reads the layout from the end of the file at path, reading only the layout's bytes.
    bool Read(const std::string& path, std::string& error);

    // Where the program's bytes end (the configuration's offset) after a successful read.
    std::uint32_t ProgramSize() const { return m_programSize; }

private:
    // Reads count bytes at offset of a file of the given size.
    using Source = std::function<bool(std::uint64_t offset, std::uint32_t count, std::string&)>;
    bool ParseFrom(std::uint64_t size, const Source& source, std::string& error);

    std::uint32_t m_programSize = 0;
};
