/*
 * Edits the label and background colour of one button state or of a panel, offering only the
 * entries of the document's colour table. SetTarget picks the widget and resets the state. Palette
 * and Choice map the widget's current colour to a table index, and Choose writes a new colour pair
 * through one recorded document edit. Nothing is cached: every read goes back to the widget and
 * the document, so an undo shows at once.
 */
#include "ColourLogic.h"

#include "DocBase.h"
#include "DocumentEdit.h"
#include "UndoRedoElement.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <algorithm>

void CColourLogic::SetTarget(CDocBase* document, CWidget* widget) {
    m_document = document;
    // Both casts give null without a document, so HasTarget is false and the palette empty even
    // when the widget is a button or a panel.
    m_button = document ? dynamic_cast<CWidgetButton*>(widget) : nullptr;
    m_panel = document ? dynamic_cast<CWidgetPanel*>(widget) : nullptr;
    m_state = State::Released;
}

void CColourLogic::SetState(State state) {
    // A panel has a single colour pair, so its state is held at Released whatever is asked.
    m_state = m_button ? state : State::Released;
}

std::vector<ColorRef> CColourLogic::Palette() const {
    return HasTarget() ? PaletteOf(m_document) : std::vector<ColorRef>();
}

std::vector<ColorRef> CColourLogic::PaletteOf(const CDocBase* document) {
    std::vector<ColorRef> colours;
    for (int index = 0; document && index < document->GetNrOfColors(); ++index)
        colours.push_back(document->GetColor(index));
    return colours;
}

std::string CColourLogic::SwatchName(int index, ColorRef colour) {
    const std::string levels = " (" + std::to_string(RedOf(colour)) + ", " +
                               std::to_string(GreenOf(colour)) + ", " +
                               std::to_string(BlueOf(colour)) + ")";
    // Example: index 3 with levels 128, 128, 128 gives "Grey 3 (128, 128, 128)"; black and white
    // keep their levels but drop the index.
    if (colour == MakeColor(0, 0, 0))
        return "Black" + levels;
    if (colour == MakeColor(255, 255, 255))
        return "White" + levels;
    return "Grey " + std::to_string(index) + levels;
}

ColorRef CColourLogic::Colour(Part part) const {
    const int state = static_cast<int>(m_state);
    if (m_button)
        return part == Part::Label ? m_button->GetColorText(state) : m_button->GetColor(state);
    if (m_panel)
        return part == Part::Label ? m_panel->GetColorText() : m_panel->GetColor();
    return 0;
}

int CColourLogic::Choice(Part part) const {
    const std::vector<ColorRef> palette = Palette();
    // When a colour appears twice in the table, the first index is answered.
    const auto found = std::find(palette.begin(), palette.end(), Colour(part));
    return found == palette.end() ? -1 : static_cast<int>(found - palette.begin());
}

bool CColourLogic::Choose(Part part, int index) {
    const std::vector<ColorRef> palette = Palette();
    if (index < 0 || index >= static_cast<int>(palette.size()) || Colour(part) == palette[index])
        return false;
    // Both colours are read so that the edit writes the whole pair: the chosen part replaced, the
    // other as it was.
    ColorRef label = Colour(Part::Label);
    ColorRef background = Colour(Part::Background);
    (part == Part::Label ? label : background) = palette[index];

    CWidgetButton* button = m_button;
    CWidgetPanel* panel = m_panel;
    const int state = static_cast<int>(m_state);
    const bool pressed = m_state == State::Pressed;
    // The old pair is copied before the edit for the undo element; for a button the element also
    // learns whether the pressed state is the one edited.
    const ColorRef oldLabel = Colour(Part::Label);
    const ColorRef oldBackground = Colour(Part::Background);
    CDocumentEdit(*m_document)
        .Record(
            button ? 110 : 157,
            [&](CUndoRedoElement& e) {
                if (button) {
                    e.SetWidgetButton(button);
                    e.SetButtonColors(oldLabel, oldBackground, pressed);
                } else {
                    e.SetWidgetPanel(panel);
                    e.SetPanelColors(oldLabel, oldBackground);
                }
            },
            [&] {
                if (button) {
                    button->SetColorText(state, label);
                    button->SetColor(state, background);
                } else {
                    panel->SetColorText(label);
                    panel->SetColor(background);
                }
            });
    return true;
}
