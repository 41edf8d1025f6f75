#include "HardkeyLayout.h"

namespace {

using Rect = CHardkeyLayout::Rect;
using Shape = CHardkeyLayout::Shape;

// Four firm keys under the screen (the outer two programmable), volume at the left and
// channel at the right of the cursor cross, a row of four function keys and three keys the
// remote keeps for itself at the foot.
const std::vector<CHardkeyLayout::Slot> LayoutSlots = {
    {"keyFirm1", 3, "Firm1", "", {38, 244, 30, 16}, Shape::Pill},
    {"keyFirm2", -1, "", "", {76, 244, 30, 16}, Shape::Pill},
    {"keyFirm3", -1, "", "", {114, 244, 30, 16}, Shape::Pill},
    {"keyFirm4", 4, "Firm2", "", {152, 244, 30, 16}, Shape::Pill},
    {"keyVolumeUp", 5, "Volume +", "VOL +", {18, 282, 40, 30}, Shape::Rounded},
    {"keyVolumeDown", 6, "Volume -", "VOL -", {18, 330, 40, 30}, Shape::Rounded},
    {"keyChannelUp", 7, "Channel +", "CH +", {162, 282, 40, 30}, Shape::Rounded},
    {"keyChannelDown", 8, "Channel -", "CH -", {162, 330, 40, 30}, Shape::Rounded},
    {"keyMenuUp", 9, "Up", "\u25b2", {92, 274, 36, 26}, Shape::Rounded},
    {"keyMenuDown", 10, "Down", "\u25bc", {92, 342, 36, 26}, Shape::Rounded},
    {"keyMenuLeft", 11, "Left", "\u25c0", {62, 303, 27, 36}, Shape::Rounded},
    {"keyMenuRight", 12, "Right", "\u25b6", {131, 303, 27, 36}, Shape::Rounded},
    {"keyMenuOk", 13, "Enter", "OK", {92, 303, 36, 36}, Shape::Round},
    {"keyMute", 14, "Mute", "MUTE", {20, 386, 40, 22}, Shape::Rounded},
    {"keyNavMode", 15, "Menu", "MENU", {66, 386, 40, 22}, Shape::Rounded},
    {"keyHome", 16, "Exit", "EXIT", {114, 386, 40, 22}, Shape::Rounded},
    {"keySmartSurf", 17, "Home", "HOME", {160, 386, 40, 22}, Shape::Rounded},
    {"keyExtra1", -1, "", "", {36, 426, 40, 18}, Shape::Pill},
    {"keyExtra2", -1, "", "", {90, 426, 40, 18}, Shape::Pill},
    {"keyExtra3", -1, "", "", {144, 426, 40, 18}, Shape::Pill},
};

} // namespace

const std::vector<CHardkeyLayout::Slot>& CHardkeyLayout::Slots() {
    return LayoutSlots;
}

std::optional<CHardkeyLayout::Slot> CHardkeyLayout::SlotOfKey(int keyIndex) {
    for (const Slot& slot : LayoutSlots) {
        if (keyIndex >= 0 && slot.keyIndex == keyIndex)
            return slot;
    }
    return std::nullopt;
}

CHardkeyLayout::Rect CHardkeyLayout::LabelPlace(int keyIndex) {
    const std::optional<Slot> slot = IsFirmKey(keyIndex) ? SlotOfKey(keyIndex) : std::nullopt;
    if (!slot)
        return {};
    // Twice the key's width, kept inside the screen's edge on its side.
    const Rect screen = Screen();
    const int width = slot->place.width * 2;
    const int x = keyIndex == FirstFirmKey ? screen.x + 2 : screen.Right() - 2 - width;
    return {x, screen.Bottom() - 16, width, 14};
}
