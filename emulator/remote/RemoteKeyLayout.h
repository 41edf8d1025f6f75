#pragma once

#include <QRect>
#include <QString>
#include <vector>

// The emulated remote's body: where its screen and its 18 hard keys lie, in body pixels at
// zoom 1 (the screen at its real size), and which keyboard keys stand for the hard keys.
//
// Keyboard: the arrows Up, Down, Left, Right; Enter or Return; Page Up and Page Down; + and -
// for the volume; ] and [ for the channel; M mute; Home; Escape exit; F1 and F2 the firm keys;
// F3 or the Menu key menu; C contrast.
class CRemoteKeyLayout {
public:
    struct Key {
        int id;             // the hard key id
        QString caption;    // printed on the key
        QString objectName; // for tests and accessibility
        QRect place;
    };

    static QSize BodySize();
    static QRect Screen();
    static const std::vector<Key>& Keys();
    // The hard key id at a body point; 0 for none.
    static int KeyAt(QPoint point);
    static const Key* KeyOf(int id);
    // The hard key id a keyboard key stands for; 0 for none.
    static int KeyForKeyboard(int qtKey, const QString& text);
};
