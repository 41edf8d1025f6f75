#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A section tag: four ASCII characters, the first in the lowest byte, so that the file holds
// them in reading order.
constexpr std::uint32_t DeviceBinaryTag(const char (&name)[5]) {
    return std::uint32_t(std::uint8_t(name[0])) | std::uint32_t(std::uint8_t(name[1])) << 8 |
           std::uint32_t(std::uint8_t(name[2])) << 16 | std::uint32_t(std::uint8_t(name[3])) << 24;
}

// The fixed numbers of the remote's device binary: its magic, version, section tags and
// limits. docs/formats/device-binary.md describes the layout they belong to.
class CDeviceBinaryFormat {
public:
    static constexpr std::array<std::uint8_t, 4> Magic = {'Z', 'T', 'C', 'F'};
    static constexpr std::uint8_t VersionMajor = 1;
    static constexpr std::uint8_t VersionMinor = 0;

    // Magic, version (major, minor), section count (u16), file length (u32).
    static constexpr std::size_t HeaderSize = 12;
    // Tag, offset and length of one section, each a u32.
    static constexpr std::size_t DirectoryEntrySize = 12;
    // The CRC-32 closing the file.
    static constexpr std::size_t TrailerSize = 4;
    // More sections than this are refused before the directory is read.
    static constexpr std::size_t MaxSections = 64;

    // Section tags: four ASCII characters, stored in that order.
    static constexpr std::uint32_t TagStrings = DeviceBinaryTag("STRS");
    static constexpr std::uint32_t TagBitmaps = DeviceBinaryTag("BMPS");
    static constexpr std::uint32_t TagActions = DeviceBinaryTag("ACTS");
    static constexpr std::uint32_t TagLists = DeviceBinaryTag("LIST");
    static constexpr std::uint32_t TagItems = DeviceBinaryTag("ITEM");
    static constexpr std::uint32_t TagFrames = DeviceBinaryTag("FRMS");
    static constexpr std::uint32_t TagKeys = DeviceBinaryTag("KEYS");
    static constexpr std::uint32_t TagPages = DeviceBinaryTag("PAGE");
    static constexpr std::uint32_t TagModules = DeviceBinaryTag("MODS");
    static constexpr std::uint32_t TagSettings = DeviceBinaryTag("SETS");
    static constexpr std::uint32_t TagRoots = DeviceBinaryTag("ROOT");
    // Every version 1 file has these sections, written in this order.
    static constexpr std::array<std::uint32_t, 11> Sections = {
        TagStrings, TagBitmaps, TagActions, TagLists,    TagItems, TagFrames,
        TagKeys,    TagPages,   TagModules, TagSettings, TagRoots};

    // Limits of the remote.
    static constexpr std::size_t MaxStringLength = 255;
    static constexpr std::size_t MaxStrings = 0xFFFF;
    static constexpr std::size_t MaxBitmaps = 0xFFFF; // 0xFFFF itself means "no bitmap"
    static constexpr int MaxBitmapSide = 4096;
    // The pixels of all pictures of one file, unpacked: a bound on what a small file can make
    // the reader allocate.
    static constexpr std::size_t MaxPixelBytes = 64u << 20;
    static constexpr std::size_t MaxModules = 0xFFFE; // 0xFFFF means "no module"
    static constexpr std::size_t MaxPagesPerModule = 0xFFFF;
    static constexpr std::size_t MaxWidgetsPerPage = 255;
    static constexpr std::size_t MaxFramesPerPage = 255;
    static constexpr std::size_t MaxActionsPerList = 250;
    static constexpr std::size_t MaxCodeLength = 0xFFFF;
    // The longest delay, in milliseconds: the editor's limit of 32 seconds, and as long as
    // the editor's delays keep every millisecond exactly.
    static constexpr std::uint16_t MaxDelay = 32000;
    static constexpr int NrOfGreyLevels = 16;

    // Settings flags.
    static constexpr std::uint8_t SettingReadOnly = 0x01;
    static constexpr std::uint8_t SettingModified = 0x02;
    static constexpr std::uint8_t SettingAdvancedMode = 0x04;
    // Module and page flags.
    static constexpr std::uint8_t FlagHidden = 0x01;

    // The product a version 1 file is made for.
    static constexpr const char* ProductName = "ZT4700";
};
