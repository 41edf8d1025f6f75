#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

// The remote's body as one drawing for every picture of it: where its screen and each of its
// keys lie, in body pixels with the screen at its real size of 240 x 320. The emulator shows
// the body at this size (or doubled), the hard keys page scaled down.
//
// Contrast above the screen; two firm keys under its corners with the page keys between
// them; volume left and channel right of the cursor cross; four function keys, and at the
// foot three keys that have no hard-key id: the remote keeps them to itself.
class CRemoteLayout {
public:
    enum class Shape { Rounded, Pill, Round };

    struct Key {
        const char* name;    // unique, for object names and tests ("keyVolumeUp")
        int hardkeyId;       // the id the remote's configuration gives the key; 0 for none
        const char* caption; // printed on the key (UTF-8)
        QRect place;
        Shape shape;
    };

    static QSize BodySize();
    static QRect Screen();
    static const std::vector<Key>& Keys();
    // The key of a hard-key id; none for 0 or an id no key has.
    static const Key* KeyOf(int hardkeyId);
    static const Key* KeyNamed(const char* name);
    // The hard-key id of the key at a body point; 0 for none.
    static int KeyAt(QPoint point);
};
