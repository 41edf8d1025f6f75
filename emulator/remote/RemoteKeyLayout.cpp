#include "RemoteKeyLayout.h"

#include "RemoteSimulation.h"

#include <Qt>

namespace {

using Sim = CRemoteSimulation;

// Contrast above the screen; the firm keys under its corners with the page keys between
// them; volume left and channel right of the cursor cross; four function keys at the foot.
const std::vector<CRemoteKeyLayout::Key> LayoutKeys = {
    {Sim::KeyContrast, "\u25d0", "keyContrast", {135, 12, 30, 18}},
    {Sim::KeyFirm1, "", "keyFirm1", {30, 370, 64, 18}},
    {Sim::KeyPageUp, "PG \u25b2", "keyPageUp", {104, 370, 44, 18}},
    {Sim::KeyPageDown, "PG \u25bc", "keyPageDown", {152, 370, 44, 18}},
    {Sim::KeyFirm2, "", "keyFirm2", {206, 370, 64, 18}},
    {Sim::KeyVolumeUp, "VOL +", "keyVolumeUp", {22, 402, 56, 34}},
    {Sim::KeyVolumeDown, "VOL -", "keyVolumeDown", {22, 454, 56, 34}},
    {Sim::KeyChannelUp, "CH +", "keyChannelUp", {222, 402, 56, 34}},
    {Sim::KeyChannelDown, "CH -", "keyChannelDown", {222, 454, 56, 34}},
    {Sim::KeyUp, "\u25b2", "keyUp", {124, 396, 52, 30}},
    {Sim::KeyDown, "\u25bc", "keyDown", {124, 470, 52, 30}},
    {Sim::KeyLeft, "\u25c0", "keyLeft", {86, 428, 36, 40}},
    {Sim::KeyRight, "\u25b6", "keyRight", {178, 428, 36, 40}},
    {Sim::KeyEnter, "OK", "keyEnter", {126, 430, 48, 36}},
    {Sim::KeyMute, "MUTE", "keyMute", {22, 512, 56, 26}},
    {Sim::KeyMenu, "MENU", "keyMenu", {88, 512, 56, 26}},
    {Sim::KeyExit, "EXIT", "keyExit", {156, 512, 56, 26}},
    {Sim::KeyHome, "HOME", "keyHome", {222, 512, 56, 26}},
};

} // namespace

QSize CRemoteKeyLayout::BodySize() {
    return {300, 556};
}

QRect CRemoteKeyLayout::Screen() {
    return {30, 40, 240, 320};
}

const std::vector<CRemoteKeyLayout::Key>& CRemoteKeyLayout::Keys() {
    return LayoutKeys;
}

int CRemoteKeyLayout::KeyAt(QPoint point) {
    for (const Key& key : LayoutKeys) {
        if (key.place.contains(point))
            return key.id;
    }
    return 0;
}

const CRemoteKeyLayout::Key* CRemoteKeyLayout::KeyOf(int id) {
    for (const Key& key : LayoutKeys) {
        if (key.id == id)
            return &key;
    }
    return nullptr;
}

int CRemoteKeyLayout::KeyForKeyboard(int qtKey, const QString& text) {
    switch (qtKey) {
    case Qt::Key_Up:
        return Sim::KeyUp;
    case Qt::Key_Down:
        return Sim::KeyDown;
    case Qt::Key_Left:
        return Sim::KeyLeft;
    case Qt::Key_Right:
        return Sim::KeyRight;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Sim::KeyEnter;
    case Qt::Key_PageUp:
        return Sim::KeyPageUp;
    case Qt::Key_PageDown:
        return Sim::KeyPageDown;
    case Qt::Key_Home:
        return Sim::KeyHome;
    case Qt::Key_Escape:
        return Sim::KeyExit;
    case Qt::Key_F1:
        return Sim::KeyFirm1;
    case Qt::Key_F2:
        return Sim::KeyFirm2;
    case Qt::Key_F3:
    case Qt::Key_Menu:
        return Sim::KeyMenu;
    default:
        break;
    }
    const QString lower = text.toLower();
    if (lower == "+" || lower == "=")
        return Sim::KeyVolumeUp;
    if (lower == "-")
        return Sim::KeyVolumeDown;
    if (lower == "]")
        return Sim::KeyChannelUp;
    if (lower == "[")
        return Sim::KeyChannelDown;
    if (lower == "m")
        return Sim::KeyMute;
    if (lower == "c")
        return Sim::KeyContrast;
    return 0;
}
