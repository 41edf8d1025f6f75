/*
 * Undoes and redoes property edits of buttons, panels and status fields, picked by element type
 * code. Each case first copies the widget's current value into the opposite element, then writes
 * the element's value onto the widget, so the opposite can reverse it. Moves and resizes of group
 * members recalculate their frame. Bitmap cases pool the saved image in the document, give the
 * replaced image back, and restore the size and transparency that came with it.
 */
#include "UndoPropertyApplier.h"

#include "CeBitmap.h"
#include "DocBase.h"
#include "FolderPage.h"
#include "UndoRedoElement.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetPanel.h"
#include "WidgetStatusField.h"

namespace {

// State index used for a button's colours and bitmaps: pressed or released.
constexpr int StatePressed = 1;
constexpr int StateReleased = 0;

// A moved or resized group member stretches or shrinks its frame.
void RecalculateFrameOf(CWidget& widget) {
    CFolderPage* page = widget.GetParentFolder();
    if (CWidgetFrame* frame = page ? page->FindIndex(&widget) : nullptr)
        frame->RecalculateFrameCoord();
}

// A negative width or height marks a dimension as unset.
bool IsSet(const CDimension& dimension) {
    return dimension.GetHeight() >= 0 && dimension.GetWidth() >= 0;
}

// The size a widget takes with a restored bitmap: its saved size, or else the image's.
CDimension RestoredDimension(const CDimension& saved, const CCeBitmap* bitmap,
                             const CDimension& current) {
    // Example: saved size unset and a 32x16 bitmap gives 32x16; with no bitmap either, the widget
    // keeps its current size.
    if (IsSet(saved))
        return saved;
    return bitmap ? bitmap->GetDimension() : current;
}

void SaveTransparency(CUndoRedoElement& opposite, const CWidget& widget) {
    opposite.SetTransparency(widget.GetTransparency());
    opposite.SetTransparentIndex(widget.GetTransparentColorIndex());
}

void RestoreTransparency(const CUndoRedoElement& element, CWidget& widget) {
    widget.SetTransparency(element.GetTransparency());
    widget.SetTransparentColorIndex(element.GetTransparentIndex());
}

// A resize from a handle on the top or left edge moves the widget too: its size element
// (109, 156) then keeps the old position as its one object position.
void RestoreResizedPosition(const CUndoRedoElement& element, CUndoRedoElement& opposite,
                            CWidget& widget) {
    // Only exactly one saved position means the resize moved the widget; any other count leaves
    // the position alone.
    const std::vector<CPoint>& positions = element.GetObjectPositions();
    if (positions.size() != 1)
        return;
    // The current position goes to the opposite first, so reversing the resize moves the widget
    // back as well.
    opposite.SetObjectPositions({widget.GetPosition()});
    widget.SetPosition(positions.front().x, positions.front().y);
}

} // namespace

void CUndoPropertyApplier::MoveWidget(CWidget& widget, const CPoint& position) {
    widget.SetPosition(position.x, position.y);
    RecalculateFrameOf(widget);
}

void CUndoPropertyApplier::ResizeWidget(CWidget& widget, const CDimension& dimension) {
    widget.SetDimension(dimension);
    RecalculateFrameOf(widget);
}

// No saved image is not an error: it answers -1 with bOk true, meaning the widget gets no image. A
// negative index from the pool means failure.
int CUndoPropertyApplier::PoolBitmap(const CCeBitmap* saved, bool& bOk) {
    bOk = true;
    if (!saved)
        return -1;
    const int index = m_doc.SetBitmap(saved);
    bOk = index >= 0;
    return index;
}

bool CUndoPropertyApplier::ApplyButtonValue(int type, Element& element, Element& opposite) {
    CWidgetButton* button = element.GetWidgetButton();
    if (!button)
        return false;
    switch (type) {
    case 105:
        opposite.SetButtonLabel(button->GetLabel());
        button->SetLabel(element.GetButtonLabel());
        return true;
    case 106:
        opposite.SetButtonFontSize(button->GetFontSize());
        // The result tells whether the font size was accepted.
        return button->SetFontSize(element.GetButtonFontSize());
    case 107:
        opposite.SetButtonPosition(button->GetPosition());
        MoveWidget(*button, element.GetButtonPosition());
        return true;
    case 109:
        // An unset dimension fails before anything is saved or changed.
        if (!IsSet(element.GetButtonDimension()))
            return false;
        opposite.SetButtonDimension(button->GetDimension());
        // Position is restored before the size, then the frame is recalculated once for both.
        RestoreResizedPosition(element, opposite, *button);
        button->SetDimension(element.GetButtonDimension());
        RecalculateFrameOf(*button);
        return true;
    case 110: {
        // The element's pressed flag picks which state's colours are swapped; the opposite records
        // the same flag.
        const bool pressed = element.IsPressedState();
        const int state = pressed ? StatePressed : StateReleased;
        opposite.SetButtonColors(button->GetColorText(state), button->GetColor(state), pressed);
        button->SetColorText(state, element.GetButtonTextColor(pressed));
        button->SetColor(state, element.GetButtonColor(pressed));
        return true;
    }
    case 111:
    case 112:
        return ApplyButtonBitmap(element, opposite, *button, type == 111);
    case 113:
        SaveTransparency(opposite, *button);
        RestoreTransparency(element, *button);
        return true;
    default:
        return false;
    }
}

// The image of the state goes back into the document's pool (shared with an equal image or
// pooled anew); the one the button used until now is given back.
bool CUndoPropertyApplier::ApplyButtonBitmap(Element& element, Element& opposite,
                                             CWidgetButton& button, bool bPressed) {
    const int state = bPressed ? StatePressed : StateReleased;
    // Image, size and transparency all go to the opposite, since restoring the bitmap changes all
    // three.
    opposite.SetButtonBitmap(m_doc.GetBitmap(button.GetBitmap(state)), bPressed);
    opposite.SetButtonDimension(button.GetDimension());
    SaveTransparency(opposite, button);

    const CCeBitmap* saved = element.GetButtonBitmap(bPressed);
    bool ok = true;
    const int index = PoolBitmap(saved, ok);
    if (!ok)
        return false;
    const CDimension dimension =
        RestoredDimension(element.GetButtonDimension(), saved, button.GetDimension());
    // The old index is read before the button takes the new one, so it can be given back
    // afterwards.
    const int previous = button.GetBitmap(state);
    button.SetBitmap(state, index, dimension);
    button.SetDimension(dimension);
    // -1 means the button had no image in this state, so nothing is given back.
    if (previous != -1)
        m_doc.RemoveBitmap(previous);
    RestoreTransparency(element, button);
    RecalculateFrameOf(button);
    return true;
}

// Saves the field's current position in the opposite, then moves it; a grouped field stretches its
// frame.
bool CUndoPropertyApplier::ApplyStatusFieldPosition(Element& element, Element& opposite) {
    CWidgetStatusField* field = element.GetWidgetStatusField();
    if (!field)
        return false;
    opposite.SetStatusFieldPosition(field->GetPosition());
    MoveWidget(*field, element.GetStatusFieldPosition());
    return true;
}

bool CUndoPropertyApplier::ApplyPanelValue(int type, Element& element, Element& opposite) {
    CWidgetPanel* panel = element.GetWidgetPanel();
    if (!panel)
        return false;
    switch (type) {
    case 153:
        opposite.SetPanelLabel(panel->GetLabel());
        panel->SetLabel(element.GetPanelLabel());
        return true;
    case 154:
        opposite.SetPanelFontSize(panel->GetFontSize());
        return panel->SetFontSize(element.GetPanelFontSize());
    case 155:
        opposite.SetPanelPosition(panel->GetPosition());
        MoveWidget(*panel, element.GetPanelPosition());
        return true;
    case 156:
        if (!IsSet(element.GetPanelDimension()))
            return false;
        opposite.SetPanelDimension(panel->GetDimension());
        RestoreResizedPosition(element, opposite, *panel);
        panel->SetDimension(element.GetPanelDimension());
        RecalculateFrameOf(*panel);
        return true;
    case 157:
        // A panel has one set of colours, so no state is chosen here.
        opposite.SetPanelColors(panel->GetColorText(), panel->GetColor());
        panel->SetColorText(element.GetPanelTextColor());
        panel->SetColor(element.GetPanelColor());
        return true;
    case 158:
        return ApplyPanelBitmap(element, opposite, *panel);
    case 160:
        SaveTransparency(opposite, *panel);
        RestoreTransparency(element, *panel);
        return true;
    default:
        return false;
    }
}

bool CUndoPropertyApplier::ApplyPanelBitmap(Element& element, Element& opposite,
                                            CWidgetPanel& panel) {
    // Same sequence as the button bitmap, for the panel's single image.
    opposite.SetPanelBitmap(m_doc.GetBitmap(panel.GetBitmap()));
    opposite.SetPanelDimension(panel.GetDimension());
    SaveTransparency(opposite, panel);

    const CCeBitmap* saved = element.GetPanelBitmap();
    bool ok = true;
    const int index = PoolBitmap(saved, ok);
    if (!ok)
        return false;
    const int previous = panel.GetBitmap();
    panel.SetBitmap(index,
                    RestoredDimension(element.GetPanelDimension(), saved, panel.GetDimension()));
    // -1 means the panel had no image, so nothing is given back to the pool.
    if (previous != -1)
        m_doc.RemoveBitmap(previous);
    RestoreTransparency(element, panel);
    RecalculateFrameOf(panel);
    return true;
}
