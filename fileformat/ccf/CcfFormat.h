#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A chunk tag of four ASCII characters as the u32 that stores them in that order.
constexpr std::uint32_t CcfTag(const char (&name)[5]) {
    return std::uint32_t(std::uint8_t(name[0])) | std::uint32_t(std::uint8_t(name[1])) << 8 |
           std::uint32_t(std::uint8_t(name[2])) << 16 | std::uint32_t(std::uint8_t(name[3])) << 24;
}

// The fixed numbers of the CCF files of the older remotes: magic, version, chunk tags, codes
// and limits. docs/formats/ccf.md describes the layout they belong to.
class CCcfFormat {
public:
    static constexpr std::array<std::uint8_t, 8> Magic = {'H', 'X',  'C',  'C',
                                                          'F', 0x1A, 0x0D, 0x0A};
    static constexpr std::uint8_t VersionMajor = 2;
    static constexpr std::uint8_t VersionMinor = 0;

    // Magic, major and minor version, flags (u16), file length (u32).
    static constexpr std::size_t HeaderSize = 16;
    // The CRC-32/MPEG-2 closing the file.
    static constexpr std::size_t TrailerSize = 4;
    // Tag and payload length.
    static constexpr std::size_t ChunkHeaderSize = 8;
    static constexpr std::size_t MaxFileSize = 16u << 20;

    // Chunk tags: four ASCII characters, stored in that order (CcfTag).
    static constexpr std::uint32_t TagInfo = CcfTag("INFO");
    static constexpr std::uint32_t TagIcons = CcfTag("ICON");
    static constexpr std::uint32_t TagDevices = CcfTag("DEVC");
    static constexpr std::uint32_t TagPages = CcfTag("PAGE");
    static constexpr std::uint32_t TagItems = CcfTag("ITEM");
    static constexpr std::uint32_t TagFrames = CcfTag("FRAM");
    static constexpr std::uint32_t TagKeys = CcfTag("HKEY");
    // Every file has these chunks, each once, in this order.
    static constexpr std::array<std::uint32_t, 7> Chunks = {
        TagInfo, TagIcons, TagDevices, TagPages, TagItems, TagFrames, TagKeys};

    // Limits of the older remotes.
    static constexpr std::size_t MaxCommentLength = 1024;
    static constexpr std::size_t MaxIcons = 1024;
    static constexpr int MaxIconSide = 64;
    static constexpr std::size_t MaxDevices = 255;
    static constexpr std::size_t MaxPages = 4096;
    static constexpr std::size_t MaxPagesPerDevice = 64;
    static constexpr std::size_t MaxItems = 16384;
    static constexpr std::size_t MaxItemsPerPage = 255;
    static constexpr std::size_t MaxFrames = 4096;
    static constexpr std::size_t MaxFramesPerPage = 64;
    static constexpr std::size_t MaxKeys = 4096;
    static constexpr std::size_t MaxActionsPerList = 250;
    static constexpr std::size_t MaxIrTextLength = 4096;
    static constexpr int ScreenWidth = 240;
    static constexpr int ScreenHeight = 320;
    static constexpr int NrOfGreyLevels = 16;

    // "None" in byte and index fields.
    static constexpr std::uint8_t NoByte = 0xFF;
    static constexpr std::uint16_t NoIcon = 0xFFFF;

    static constexpr std::uint8_t FlagHidden = 0x01;

    enum DeviceRole : std::uint8_t {
        RoleDevice = 0,
        RoleTemplate = 1,
        RoleHome = 2,
        RoleSystem = 3
    };
    enum ItemKind : std::uint8_t { KindButton = 0, KindLabel = 1 };
    // System roles of buttons, 1 to 7 (0 is none); a label knows only its navigation role.
    static constexpr std::uint8_t MaxButtonSystemRole = 7;
    static constexpr std::uint8_t LabelNavigation = 1;

    enum ActionKind : std::uint8_t {
        ActionIrText = 1,
        ActionIrDatabase = 2,
        ActionJump = 3,
        ActionButtonLink = 4,
        ActionKeyLink = 5,
        ActionDeviceLink = 6,
        ActionBeep = 7,
        ActionDelay = 8
    };

    // Beeps and delays, as the editor's dialogs allow them.
    static constexpr std::uint16_t MinBeepTenths = 1;
    static constexpr std::uint16_t MaxBeepTenths = 320;
    static constexpr std::uint16_t MinFrequency = 200;
    static constexpr std::uint16_t MaxFrequency = 8000;
    static constexpr std::uint8_t MaxVolume = 127;
    static constexpr std::uint16_t MinDelayMs = 100;
    static constexpr std::uint16_t MaxDelayMs = 32000;

    static constexpr std::array<std::uint8_t, 6> FontSizes = {0, 8, 10, 12, 14, 16};
    // The keys a user may program; 4 and 5 are the firm keys, which show a label.
    static constexpr std::array<std::uint8_t, 15> KeyIds = {4,  5,  8,  9,  10, 11, 12, 13,
                                                            14, 15, 17, 22, 23, 24, 25};
    static constexpr bool IsFirmKey(std::uint8_t id) { return id == 4 || id == 5; }
    static constexpr bool IsKeyId(std::uint8_t id) {
        for (std::uint8_t known : KeyIds) {
            if (known == id)
                return true;
        }
        return false;
    }
    static constexpr bool IsFontSize(std::uint8_t size) {
        for (std::uint8_t known : FontSizes) {
            if (known == size)
                return true;
        }
        return false;
    }
};
