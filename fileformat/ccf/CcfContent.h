#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a CCF file holds, as read: plain records with the file's indexes. The reader fills it
// and checks it; whoever receives one from the reader may rely on every index naming an
// element of the right kind and on every value being in its range.
struct CCcfContent {
    struct Action {
        std::uint8_t kind = 0;
        // IR code as text: its label and the hex text.
        std::string label;
        std::string irText;
        // IR code of the database.
        std::uint16_t function = 0;
        std::uint8_t channel = 0xFF;
        std::uint8_t extender = 0xFF;
        // Targets: a page (jump), an item (button link), a device (key and device links)
        // with a key id (key link).
        std::uint16_t target = 0;
        std::uint8_t keyId = 0;
        // Beep and delay.
        std::uint16_t tenths = 0;
        std::uint16_t frequency = 0;
        std::uint8_t volume = 0;
        std::uint16_t milliseconds = 0;
    };
    using ActionList = std::vector<Action>;

    struct Icon {
        int width = 0;
        int height = 0;
        std::uint8_t transparent = 0xFF;
        // One grey level per pixel, rows top to bottom.
        std::vector<std::uint8_t> levels;
    };
    struct Device {
        std::uint8_t role = 0;
        bool hidden = false;
        std::uint8_t channel = 0xFF;
        std::uint8_t extender = 0xFF;
        std::uint16_t icon = 0xFFFF;
        std::string name;
        ActionList actions;
    };
    struct Page {
        std::uint16_t device = 0;
        bool hidden = false;
        std::string name;
    };
    struct Item {
        std::uint16_t page = 0;
        std::uint8_t kind = 0;
        std::uint8_t systemRole = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::uint8_t fontSize = 0;
        // Grey levels: normal text and background, pressed text and background.
        std::uint8_t text = 0;
        std::uint8_t background = 0;
        std::uint8_t pressedText = 0;
        std::uint8_t pressedBackground = 0;
        std::uint16_t icon = 0xFFFF;
        std::uint16_t pressedIcon = 0xFFFF;
        std::string label;
        ActionList actions;
    };
    struct Frame {
        std::uint16_t page = 0;
        std::vector<std::uint16_t> members;
    };
    struct Key {
        std::uint16_t device = 0;
        std::uint8_t keyId = 0;
        std::string label;
        ActionList actions;
    };

    std::string comment;
    std::vector<Icon> icons;
    std::vector<Device> devices;
    std::vector<Page> pages;
    std::vector<Item> items;
    std::vector<Frame> frames;
    std::vector<Key> keys;
};
