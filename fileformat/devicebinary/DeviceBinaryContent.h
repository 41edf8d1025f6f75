#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a device binary holds, section by section, as plain values: the encoder writes it, the
// decoder fills it, the collector makes it from a configuration and the builder makes a
// configuration from it. Every reference between records is an index (see
// docs/formats/device-binary.md); the structure itself (which pages a module has, which items
// a page has) follows from the counts, records being taken in order.
struct CDeviceBinaryContent {
    static constexpr std::uint16_t NoString = 0; // string 0 is always the empty text
    static constexpr std::uint16_t NoBitmap = 0xFFFF;
    static constexpr std::uint32_t NoList = 0xFFFFFFFF;
    static constexpr std::uint16_t NoModule = 0xFFFF;
    static constexpr std::uint8_t NoTransparency = 0xFF;
    static constexpr std::uint8_t NoKind = 0xFF;

    // A picture in the remote's 16 grey levels, 4 bits per pixel: rows top to bottom, each
    // row (width + 1) / 2 bytes, the left pixel of a byte in its high nibble.
    struct Bitmap {
        std::uint16_t width = 0;
        std::uint16_t height = 0;
        std::vector<std::uint8_t> pixels;
        bool operator==(const Bitmap&) const = default;
    };

    enum class ActionKind : std::uint8_t {
        IRDatabase = 0,
        IRBasic = 1,
        IRSpecific = 2,
        Jump = 3,
        ButtonLink = 4,
        KeyLink = 5,
        DeviceLink = 6,
        Beep = 7,
        Delay = 8
    };
    // The fields an action kind does not use stay at their defaults.
    struct Action {
        ActionKind kind = ActionKind::IRDatabase;
        std::uint16_t label = NoString; // IRBasic
        std::vector<std::uint8_t> code; // IRBasic
        std::int32_t function = -1;     // IRSpecific
        std::int32_t channel = -1;      // IRSpecific
        std::int32_t extender = -1;     // IRSpecific
        std::uint16_t module = 0;       // links and jumps
        std::uint16_t page = 0;         // Jump, ButtonLink
        std::uint8_t widget = 0;        // ButtonLink
        std::uint8_t keyId = 0;         // KeyLink
        std::uint16_t tenths = 0;       // Beep duration
        std::uint16_t frequency = 0;    // Beep, hertz
        std::uint8_t volume = 0;        // Beep
        std::uint16_t milliseconds = 0; // Delay
        bool operator==(const Action&) const = default;
    };

    enum class ItemKind : std::uint8_t { Button = 0, Panel = 1, StatusField = 2 };
    static constexpr int NrOfStatusStates = 8;
    struct Item {
        ItemKind kind = ItemKind::Button;
        std::int16_t x = 0;
        std::int16_t y = 0;
        std::int16_t width = -1;
        std::int16_t height = -1;
        std::int16_t font = -1;
        std::uint8_t transparent = NoTransparency; // grey level 0 to 15
        std::int32_t gid = -1;
        // Grey levels: [0] text and [1] background of the normal look, [2] and [3] of the
        // pressed look (buttons only).
        std::uint8_t colours[4] = {0, 0, 0, 0};
        // Buttons: [0] normal, [1] pressed; panels: [0]; status fields: one per state.
        std::uint16_t bitmaps[NrOfStatusStates] = {NoBitmap, NoBitmap, NoBitmap, NoBitmap,
                                                   NoBitmap, NoBitmap, NoBitmap, NoBitmap};
        std::uint16_t label = NoString; // buttons and panels
        std::uint8_t type = NoKind;     // button type, panel type or status field kind
        std::int32_t function = -1;     // buttons
        std::uint32_t list = NoList;    // buttons
        bool operator==(const Item&) const = default;
    };

    // A group: indices of widgets of its page.
    struct Frame {
        std::vector<std::uint8_t> members;
        bool operator==(const Frame&) const = default;
    };

    struct Key {
        std::uint8_t keyId = 0;
        std::uint16_t label = NoString;
        std::int32_t gid = -1;
        std::int32_t function = -1;
        std::uint32_t list = NoList;
        bool operator==(const Key&) const = default;
    };

    struct Page {
        std::uint16_t name = NoString;
        bool hidden = false;
        std::uint8_t widgets = 0; // items taken from the item table
        std::uint8_t frames = 0;  // frames taken from the frame table
        bool operator==(const Page&) const = default;
    };

    enum class Role : std::uint8_t { System = 0, Home = 1, Device = 2, Template = 3 };
    struct Module {
        Role role = Role::Device;
        bool hidden = false;
        std::uint16_t name = NoString;
        std::int16_t x = 0;
        std::int16_t y = 0;
        std::int16_t width = -1;
        std::int16_t height = -1;
        std::int32_t channel = -1;
        std::int32_t extender = -1;
        std::int32_t function = -1;
        std::uint32_t list = NoList;
        std::uint16_t pages = 0; // pages taken from the page table
        std::uint8_t keys = 0;   // keys taken from the key table
        bool operator==(const Module&) const = default;
    };

    struct Settings {
        bool readOnly = false;
        bool modified = false;
        bool advancedMode = false;
        std::uint16_t comments = NoString;
        bool operator==(const Settings&) const = default;
    };

    struct Roots {
        std::uint16_t oem = NoString;
        std::uint16_t product = NoString;
        std::uint16_t system = NoModule;
        std::uint16_t home = NoModule;
        std::uint16_t device = NoModule;
        std::uint16_t templates = NoModule;
        bool operator==(const Roots&) const = default;
    };

    std::vector<std::string> strings{std::string()};
    std::vector<Bitmap> bitmaps;
    std::vector<Action> actions;
    std::vector<std::uint8_t> lists; // the number of actions of each list, in order
    std::vector<Item> items;
    std::vector<Frame> frames;
    std::vector<Key> keys;
    std::vector<Page> pages;
    std::vector<Module> modules;
    Settings settings;
    Roots roots;

    bool operator==(const CDeviceBinaryContent&) const = default;
};
