#include "HardkeyLayout.h"

#include <algorithm>
#include <cmath>

namespace {

using Rect = CHardkeyLayout::Rect;

// The body at three quarters of its size, with a margin around it.
constexpr double Scale = 0.75;
constexpr int MarginX = 10;
constexpr int MarginY = 8;

int Scaled(int value) {
    return static_cast<int>(std::lround(value * Scale));
}

// Edges are scaled, not sizes, so that keys that touch in the body touch in the picture.
Rect ToPicture(const QRect& place) {
    const int left = Scaled(place.x());
    const int top = Scaled(place.y());
    return {MarginX + left, MarginY + top, Scaled(place.x() + place.width()) - left,
            Scaled(place.y() + place.height()) - top};
}

struct SlotOfBody {
    const char* objectName; // of the page's push button
    int keyIndex;           // -1: the button selects no key
    const char* keyName;    // the model's name of the key ("" for none)
    const char* bodyKey;    // the key of the remote's body under the button
};

// The page's buttons and the body's keys under them.
const SlotOfBody PageSlots[] = {
    {"keyFirm1", 3, "Firm1", "keyFirm1"},
    {"keyFirm2", -1, "", "keyPageUp"},
    {"keyFirm3", -1, "", "keyPageDown"},
    {"keyFirm4", 4, "Firm2", "keyFirm2"},
    {"keyVolumeUp", 5, "Volume +", "keyVolumeUp"},
    {"keyVolumeDown", 6, "Volume -", "keyVolumeDown"},
    {"keyChannelUp", 7, "Channel +", "keyChannelUp"},
    {"keyChannelDown", 8, "Channel -", "keyChannelDown"},
    {"keyMenuUp", 9, "Up", "keyUp"},
    {"keyMenuDown", 10, "Down", "keyDown"},
    {"keyMenuLeft", 11, "Left", "keyLeft"},
    {"keyMenuRight", 12, "Right", "keyRight"},
    {"keyMenuOk", 13, "Enter", "keyEnter"},
    {"keyMute", 14, "Mute", "keyMute"},
    {"keyNavMode", 15, "Menu", "keyMenu"},
    {"keyHome", 16, "Exit", "keyExit"},
    {"keySmartSurf", 17, "Home", "keyHome"},
    {"keyExtra1", -1, "", "keyExtra1"},
    {"keyExtra2", -1, "", "keyExtra2"},
    {"keyExtra3", -1, "", "keyExtra3"},
};

std::vector<CHardkeyLayout::Slot> MakeSlots() {
    std::vector<CHardkeyLayout::Slot> made;
    for (const SlotOfBody& slot : PageSlots) {
        const CRemoteLayout::Key* key = CRemoteLayout::KeyNamed(slot.bodyKey);
        made.push_back({slot.objectName, slot.keyIndex, slot.keyName, key->caption,
                         ToPicture(key->place), key->shape});
    }
    return made;
}

} // namespace

int CHardkeyLayout::Width() {
    return Body().width + 2 * MarginX;
}

int CHardkeyLayout::Height() {
    return Body().height + 2 * MarginY;
}

Rect CHardkeyLayout::Body() {
    return ToPicture(QRect(QPoint(0, 0), CRemoteLayout::BodySize()));
}

Rect CHardkeyLayout::Screen() {
    return ToPicture(CRemoteLayout::Screen());
}

Rect CHardkeyLayout::Place(const CRemoteLayout::Key& key) {
    return ToPicture(key.place);
}

const std::vector<CHardkeyLayout::Slot>& CHardkeyLayout::Slots() {
    static const std::vector<Slot> made = MakeSlots();
    return made;
}

std::optional<CHardkeyLayout::Slot> CHardkeyLayout::SlotOfKey(int keyIndex) {
    for (const Slot& slot : Slots()) {
        if (keyIndex >= 0 && slot.keyIndex == keyIndex)
            return slot;
    }
    return std::nullopt;
}

Rect CHardkeyLayout::LabelPlace(int keyIndex) {
    const std::optional<Slot> slot = IsFirmKey(keyIndex) ? SlotOfKey(keyIndex) : std::nullopt;
    if (!slot)
        return {};
    // Twice the key's width at most, kept inside the screen's edge on its side and clear of
    // the other label.
    const Rect screen = Screen();
    const int width = std::min(slot->place.width * 2, screen.width / 2 - 4);
    const int x = keyIndex == FirstFirmKey ? screen.x + 2 : screen.Right() - 2 - width;
    return {x, screen.Bottom() - 16, width, 14};
}
