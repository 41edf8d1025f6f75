#pragma once

#include "Color.h"

#include <string>
#include <vector>

class CDocBase;
class CWidget;
class CWidgetButton;
class CWidgetPanel;

// The colour page without its window: the label and background colour of the selected
// panel, or of the released or pressed state of the selected button, chosen among the
// greys of the document's colour table (the remote shows nothing else).
//
// Each choice that changes a colour is one undo step (a button state 110, a panel 157) and
// asks the sheet to refresh the colour pages (6). A colour read from a file that is not one
// of the greys is shown as no choice until the user picks one.
class CColourLogic {
public:
    static constexpr int RefreshColours = 6;

    enum class State { Released = 0, Pressed = 1 };
    enum class Part { Label, Background };

    // A button or a panel; anything else leaves the page empty. A new target shows the
    // released state.
    void SetTarget(CDocBase* document, CWidget* widget);
    void Clear() { SetTarget(nullptr, nullptr); }
    bool HasTarget() const { return m_button || m_panel; }
    bool IsButton() const { return m_button != nullptr; }

    // The button state the page edits; a panel has the released one only.
    void SetState(State state);
    State GetState() const { return m_state; }

    // The colours offered, in the document's table order; empty without a target.
    std::vector<ColorRef> Palette() const;
    // The document's colour table; empty without a document.
    static std::vector<ColorRef> PaletteOf(const CDocBase* document);
    // A swatch's tool tip: "Black", "White" or "Grey n", with its levels.
    static std::string SwatchName(int index, ColorRef colour);

    ColorRef Colour(Part part) const;
    // The palette index of the colour; -1 when it is none of them.
    int Choice(Part part) const;
    // Chooses a palette entry: true when the colour changed (then send RefreshColours).
    bool Choose(Part part, int index);

private:
    CDocBase* m_document = nullptr;
    CWidgetButton* m_button = nullptr;
    CWidgetPanel* m_panel = nullptr;
    State m_state = State::Released;
};
