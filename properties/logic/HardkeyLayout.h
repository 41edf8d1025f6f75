#pragma once

#include <optional>
#include <string>
#include <vector>

// The remote as the hard keys page draws it: its body, its screen and one place per key
// button, in the picture's own units (one unit one pixel at scale 1). Each button either
// selects a hard key of the edited folder (by its index among the device's 18 standard
// keys) or selects nothing. Contrast, Page Up and Page Down (indices 0 to 2) have no button:
// the remote keeps them for itself.
class CHardkeyLayout {
public:
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int Right() const { return x + width; }
        int Bottom() const { return y + height; }
        bool Contains(const Rect& inner) const {
            return inner.x >= x && inner.y >= y && inner.Right() <= Right() &&
                   inner.Bottom() <= Bottom();
        }
        bool Intersects(const Rect& other) const {
            return x < other.Right() && other.x < Right() && y < other.Bottom() &&
                   other.y < Bottom();
        }
    };

    enum class Shape { Rounded, Pill, Round };

    struct Slot {
        const char* objectName; // of the page's push button
        int keyIndex;           // -1: the button selects no key
        const char* keyName;    // the model's name of the key ("" for none)
        const char* caption;    // printed on the key in the picture
        Rect place;
        Shape shape;
    };

    // The two firm keys, whose labels the remote shows at the foot of its screen.
    static constexpr int FirstFirmKey = 3;
    static constexpr int SecondFirmKey = 4;
    static constexpr int NrOfKeys = 18;

    static int Width() { return 220; }
    static int Height() { return 500; }
    static Rect Body() { return {10, 8, 200, 484}; }
    // The 240 x 320 screen at a scale of 0.6.
    static Rect Screen() { return {38, 40, 144, 192}; }
    // Where the screen shows a firm key's label: above its key, inside the screen.
    static Rect LabelPlace(int keyIndex);

    static const std::vector<Slot>& Slots();
    // The slot of the button that selects the key; none for a key without a button.
    static std::optional<Slot> SlotOfKey(int keyIndex);
    static bool IsFirmKey(int keyIndex) {
        return keyIndex == FirstFirmKey || keyIndex == SecondFirmKey;
    }
};
