#pragma once

#include <QString>

// Which keyboard keys stand for the remote's hard keys in the emulator (the keys' places on
// the body are CRemoteLayout's).
//
// Keyboard: the arrows Up, Down, Left, Right; Enter or Return; Page Up and Page Down; + and -
// for the volume; ] and [ for the channel; M mute; Home; Escape exit; F1 and F2 the firm keys;
// F3 or the Menu key menu; C contrast.
class CRemoteKeyLayout {
public:
    // The hard key id a keyboard key stands for; 0 for none.
    static int KeyForKeyboard(int qtKey, const QString& text);
};
