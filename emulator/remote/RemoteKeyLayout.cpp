/*
 * Turns a keyboard key into a remote hard key id. Named keys such as the arrows, Enter, the page
 * keys, Escape and the function keys are matched by their Qt key code first. Every other key falls
 * through to its typed text in lower case, so "M" and "m" both mean mute.
 */
#include "RemoteKeyLayout.h"

#include "RemoteSimulation.h"

#include <Qt>

namespace {

using Sim = CRemoteSimulation;

} // namespace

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
    // Both "+" and "=" give volume up, so the key works with or without Shift.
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
    // The hard key ids start at 1, so 0 is free to mean no key.
    return 0;
}
