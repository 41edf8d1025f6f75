#pragma once

#include "RemoteLayout.h"

#include <optional>
#include <string>
#include <vector>

// The remote as the hard keys page draws it: the remote's body (CRemoteLayout) at three
// quarters of its size, and one key button over each key the page offers, in the picture's
// own units (one unit one pixel at scale 1). Each button either selects a hard key of the
// edited folder (by its index among the device's 18 standard keys) or selects nothing.
// Contrast (index 0) has no button; the buttons over the page keys (indices 1 and 2) and
// over the keys at the foot select nothing: the remote keeps those keys for itself.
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

    using Shape = CRemoteLayout::Shape;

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

    static int Width();
    static int Height();
    static Rect Body();
    // The 240 x 320 screen at the picture's scale.
    static Rect Screen();
    // Where the picture draws a key of the remote's body.
    static Rect Place(const CRemoteLayout::Key& key);
    // Where the screen shows a firm key's label: above its key, inside the screen.
    static Rect LabelPlace(int keyIndex);

    static const std::vector<Slot>& Slots();
    // The slot of the button that selects the key; none for a key without a button.
    static std::optional<Slot> SlotOfKey(int keyIndex);
    static bool IsFirmKey(int keyIndex) {
        return keyIndex == FirstFirmKey || keyIndex == SecondFirmKey;
    }
};
