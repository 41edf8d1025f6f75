#pragma once

#include "GalleryRows.h"

#include <vector>

class CAction;
class CActionSet;
class CWidgetButton;

// Between a button widget and its gallery rows: label, size, font size, GID, function id,
// the colours of the four states (bitmaps are pooled by the factory), and the actions. Links
// and jumps are never stored in the gallery; an IR code keeps its type, duration and
// duration type, and a learned one (IR code type 2) its bytes; a beep its duration,
// frequency and volume; a delay its delay.
class CGalleryButtonMapper {
public:
    // The row of the button; its id and bitmaps are left to the caller.
    static GalleryButtonRow ToRow(const CWidgetButton& button);
    // The rows of the actions that can be stored, numbered in their order.
    static std::vector<GalleryActionRow> ToActionRows(const CActionSet& actions);
    // Label, font size, GID, function id and colours onto the button (size and bitmaps are
    // the caller's: a state-0 bitmap sets the size).
    static void ApplyRow(const GalleryButtonRow& row, CWidgetButton& button);
    // A new action of the row, or null for a kind the gallery does not store.
    static CAction* ToAction(const GalleryActionRow& row);
};
