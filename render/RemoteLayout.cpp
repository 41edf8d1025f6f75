/*
 * Holds the remote's drawing as one fixed table of keys and answers lookups over it. Each key has
 * a name, a hard-key id, a caption, a rectangle in body pixels and a shape. Keys returns the table
 * itself. KeyOf and KeyNamed return pointers into the table, and KeyAt maps a body point to a
 * hard-key id. Because the table is a namespace-scope constant, every pointer stays valid for the
 * whole run.
 */
#include "RemoteLayout.h"

#include "PageLimits.h"

#include <cstring>

namespace {

using Shape = CRemoteLayout::Shape;

// The hard-key ids are those of the standard keys every device has.
const std::vector<CRemoteLayout::Key> LayoutKeys = {
    {"keyContrast", 1, "\u25d0", {135, 12, 30, 18}, Shape::Pill},
    {"keyFirm1", 4, "", {30, 370, 60, 18}, Shape::Pill},
    {"keyPageUp", 2, "PG \u25b2", {98, 370, 50, 18}, Shape::Pill},
    {"keyPageDown", 3, "PG \u25bc", {152, 370, 50, 18}, Shape::Pill},
    {"keyFirm2", 5, "", {210, 370, 60, 18}, Shape::Pill},
    {"keyVolumeUp", 8, "VOL +", {22, 402, 56, 34}, Shape::Rounded},
    {"keyVolumeDown", 9, "VOL -", {22, 454, 56, 34}, Shape::Rounded},
    {"keyChannelUp", 10, "CH +", {222, 402, 56, 34}, Shape::Rounded},
    {"keyChannelDown", 11, "CH -", {222, 454, 56, 34}, Shape::Rounded},
    {"keyUp", 12, "\u25b2", {124, 396, 52, 30}, Shape::Rounded},
    {"keyDown", 13, "\u25bc", {124, 470, 52, 30}, Shape::Rounded},
    {"keyLeft", 14, "\u25c0", {86, 428, 36, 40}, Shape::Rounded},
    {"keyRight", 15, "\u25b6", {178, 428, 36, 40}, Shape::Rounded},
    {"keyEnter", 24, "OK", {126, 430, 48, 36}, Shape::Round},
    {"keyMute", 17, "MUTE", {22, 512, 56, 26}, Shape::Rounded},
    {"keyMenu", 22, "MENU", {88, 512, 56, 26}, Shape::Rounded},
    {"keyExit", 23, "EXIT", {156, 512, 56, 26}, Shape::Rounded},
    {"keyHome", 25, "HOME", {222, 512, 56, 26}, Shape::Rounded},
    {"keyExtra1", 0, "", {46, 554, 64, 20}, Shape::Pill},
    {"keyExtra2", 0, "", {118, 554, 64, 20}, Shape::Pill},
    {"keyExtra3", 0, "", {190, 554, 64, 20}, Shape::Pill},
};

} // namespace

QSize CRemoteLayout::BodySize() {
    return {300, 612};
}

QRect CRemoteLayout::Screen() {
    return {30, 40, CPageLimits::ScreenWidth, CPageLimits::ScreenHeight};
}

const std::vector<CRemoteLayout::Key>& CRemoteLayout::Keys() {
    return LayoutKeys;
}

// The zero test stops id 0 from matching the three foot keys, which all carry it, so KeyOf(0)
// gives null rather than the first of them.
const CRemoteLayout::Key* CRemoteLayout::KeyOf(int hardkeyId) {
    for (const Key& key : LayoutKeys) {
        if (hardkeyId != 0 && key.hardkeyId == hardkeyId)
            return &key;
    }
    return nullptr;
}

const CRemoteLayout::Key* CRemoteLayout::KeyNamed(const char* name) {
    for (const Key& key : LayoutKeys) {
        if (std::strcmp(key.name, name) == 0)
            return &key;
    }
    return nullptr;
}

// The first key whose rectangle holds the point wins. A point on a foot key also yields 0, the
// same as a point on no key. For example, (100, 440) lies in keyLeft's 86..121 by 428..467 and
// gives 14.
int CRemoteLayout::KeyAt(QPoint point) {
    for (const Key& key : LayoutKeys) {
        if (key.place.contains(point))
            return key.hardkeyId;
    }
    return 0;
}
