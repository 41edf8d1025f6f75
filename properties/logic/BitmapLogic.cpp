/*
 * Backs the bitmap page with no window of its own: SetTarget picks a button or panel of a
 * document, and the other methods read or change that widget's pictures and transparent colour. A
 * picture goes from Import, which reads the file and reports a refusal, to Apply, which checks
 * sizes, converts it to greys, pools it in the document and hands the pool index to Set. Set and
 * SetTransparentIndex wrap each change in a CDocumentEdit record of the widget's previous picture,
 * size and transparency. The registry, when present, keeps the load folder and the last chosen
 * transparent colour.
 */
#include "BitmapLogic.h"

#include "BitmapImport.h"
#include "CeBitmap.h"
#include "ColourLogic.h"
#include "DocBase.h"
#include "DocumentEdit.h"
#include "FileDialogStart.h"
#include "GreyLevels.h"
#include "Prompt.h"
#include "Registry.h"
#include "UndoPropertyApplier.h"
#include "UndoRedoElement.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <algorithm>

void CBitmapLogic::SetTarget(CDocBase* document, CWidget* widget) {
    m_document = document;
    // Without a document neither pointer is set, so HasTarget is false; a widget of neither kind
    // also leaves both null.
    m_button = document ? dynamic_cast<CWidgetButton*>(widget) : nullptr;
    m_panel = document ? dynamic_cast<CWidgetPanel*>(widget) : nullptr;
}

CDimension CBitmapLogic::Size() const {
    if (m_button)
        return m_button->GetDimension();
    return m_panel ? m_panel->GetDimension() : CDimension();
}

const CCeBitmap* CBitmapLogic::Bitmap(State state) const {
    // A button indexes its pictures by state slot (0 released, 1 pressed); a panel's only picture
    // counts as released.
    if (m_button)
        return m_document->GetBitmap(m_button->GetBitmap(static_cast<int>(state)));
    if (m_panel && state == State::Released)
        return m_document->GetBitmap(m_panel->GetBitmap());
    return nullptr;
}

std::string CBitmapLogic::LoadFolder() const {
    const CFileDialogStart start(m_registry, CBitmapImport::LoadFolderSetting);
    if (std::string folder = start.Folder(); !folder.empty())
        return folder;
    if (!m_document || m_document->IsNewDocument())
        return {};
    return CFileDialogStart::FolderOfFile(m_document->GetFileName());
}

void CBitmapLogic::RememberLoadFolder(const std::string& path) const {
    CFileDialogStart(m_registry, CBitmapImport::LoadFolderSetting).Remember(path);
}

std::optional<QImage> CBitmapLogic::Import(const std::string& path) {
    CBitmapImport::Result read = CBitmapImport::ReadFile(path);
    if (!read.IsRead()) {
        // The reader's own message explains the refusal; the caption is left empty.
        m_prompt.Tell(read.message, {}, CPrompt::Icon::Warning);
        return std::nullopt;
    }
    return std::move(read.picture);
}

bool CBitmapLogic::Apply(State state, const QImage& picture) {
    // Refused outright: no target, a pressed picture for a panel, a null picture, or one beyond
    // the import maximum in either direction.
    if (!HasTarget() || (m_panel && state == State::Pressed) || picture.isNull() ||
        picture.width() > CBitmapImport::MaxWidth || picture.height() > CBitmapImport::MaxHeight)
        return false;
    // Checked before anything is pooled or recorded: a refused picture leaves no copy in
    // the pool and no undo step that would change nothing.
    const CCeBitmap* released = Bitmap(State::Released);
    // Only a button that has a released picture limits the pressed one: a released 40x30 refuses a
    // pressed 50x30 with a warning.
    if (m_button && state == State::Pressed && released) {
        const CDimension limit = released->GetDimension();
        if (picture.width() > limit.GetWidth() || picture.height() > limit.GetHeight()) {
            m_prompt.Tell(PressedTooLargeText, {}, CPrompt::Icon::Warning);
            return false;
        }
    }
    // Whoever offers the picture, the pool holds what the device binary will carry.
    CCeBitmap loaded;
    // A failed grey conversion, or a negative pool index from the document, ends here with nothing
    // recorded.
    const int index =
        loaded.SetBitmap(CBitmapImport::ToGreys(picture)) ? m_document->SetBitmap(&loaded) : -1;
    if (index < 0)
        return false;
    const int current =
        m_button ? m_button->GetBitmap(static_cast<int>(state)) : m_panel->GetBitmap();
    // The released picture fixes the button's size, as a file read back gives it; a pressed
    // picture sizes the button only while there is no released one.
    const CDimension size = released && state == State::Pressed
                                ? released->GetDimension()
                                : m_document->GetBitmapDimension(index);
    // The pool answered the index the state already holds and the size would not change, so the
    // copy just pooled is released again instead of recording an empty step.
    if (index == current && size == Size()) {
        m_document->RemoveBitmap(index); // the same picture again: nothing changes
        return false;
    }
    return Set(state, index, size);
}

bool CBitmapLogic::Remove(State state) {
    if (!Bitmap(state))
        return false;
    return Set(state, -1, Size());
}

// Records the state's picture, the widget's size and transparent colour as they are, then
// gives the state the pooled picture (or none) and releases the one it had.
bool CBitmapLogic::Set(State state, int poolIndex, const CDimension& size) {
    CDocBase& document = *m_document;
    CWidgetButton* button = m_button;
    CWidgetPanel* panel = m_panel;
    // Both callers reach here only with a target, so exactly one of the two pointers is set.
    CWidget& widget = button ? static_cast<CWidget&>(*button) : *panel;
    const int slot = static_cast<int>(state);
    const bool pressed = state == State::Pressed;
    const int previous = button ? button->GetBitmap(slot) : panel->GetBitmap();
    // The first lambda stores the picture, size and transparency before the change; the second
    // applies the new picture, resizes the widget and frees the old pool entry when there was one.
    CDocumentEdit(document).Record(
        button ? (pressed ? 111 : 112) : 158,
        [&](CUndoRedoElement& e) {
            if (button) {
                e.SetWidgetButton(button);
                e.SetButtonBitmap(document.GetBitmap(previous), pressed);
                e.SetButtonDimension(button->GetDimension());
            } else {
                e.SetWidgetPanel(panel);
                e.SetPanelBitmap(document.GetBitmap(previous));
                e.SetPanelDimension(panel->GetDimension());
            }
            e.SetTransparency(widget.GetTransparency());
            e.SetTransparentIndex(widget.GetTransparentColorIndex());
        },
        [&] {
            if (button)
                button->SetBitmap(slot, poolIndex, size);
            else
                panel->SetBitmap(poolIndex, size);
            CUndoPropertyApplier::ResizeWidget(widget, size);
            if (previous != -1)
                document.RemoveBitmap(previous);
        });
    return true;
}

std::vector<ColorRef> CBitmapLogic::Palette() const {
    // No target means an empty palette, which also puts every index but -1 out of range in
    // SetTransparentIndex.
    return HasTarget() ? CColourLogic::PaletteOf(m_document) : std::vector<ColorRef>();
}

int CBitmapLogic::TransparentIndex() const {
    if (!HasTarget())
        return -1;
    // The index alone decides, as for the drawing and the device binary.
    return m_button ? m_button->GetTransparentColorIndex() : m_panel->GetTransparentColorIndex();
}

bool CBitmapLogic::SetTransparentIndex(int index) {
    const int colours = static_cast<int>(Palette().size());
    // With a 16-colour palette, -1 through 15 pass; 16, -2 or the index already set return false,
    // so no undo step changes nothing.
    if (!HasTarget() || index < -1 || index >= colours || index == TransparentIndex())
        return false;
    // Only a real colour is remembered; choosing -1 keeps the earlier remembered one for
    // RememberedIndex.
    if (index >= 0 && m_registry)
        m_registry->SaveRegistryValue(TransparencySetting, index);
    CWidgetButton* button = m_button;
    CWidgetPanel* panel = m_panel;
    CWidget& widget = button ? static_cast<CWidget&>(*button) : *panel;
    CDocumentEdit(*m_document)
        .Record(
            button ? 113 : 160,
            [&](CUndoRedoElement& e) {
                e.SetWidgetButton(button);
                e.SetWidgetPanel(panel);
                e.SetTransparency(widget.GetTransparency());
                e.SetTransparentIndex(widget.GetTransparentColorIndex());
            },
            [&] {
                // The transparency flag follows the index: on for any palette entry, off for -1.
                widget.SetTransparency(index >= 0 ? 1 : 0);
                widget.SetTransparentColorIndex(index);
            });
    return true;
}

int CBitmapLogic::RememberedIndex() const {
    const int colours = static_cast<int>(Palette().size());
    if (m_registry && m_registry->HasRegistryValue(TransparencySetting)) {
        const int index = m_registry->GetRegistryValue(TransparencySetting);
        if (index >= 0 && index < colours)
            return index;
    }
    // Fallback example: a 16-colour palette gives 15, a 4-colour one gives 3, an empty one gives
    // -1.
    return std::min(FirstTransparentIndex, colours - 1);
}

int CBitmapLogic::UpperLeftIndex() const {
    // Only a panel's released picture is examined; a button always answers -1.
    const CCeBitmap* bitmap = m_panel ? Bitmap(State::Released) : nullptr;
    const QImage* image = bitmap ? bitmap->GetBitmap() : nullptr;
    if (!image)
        return -1;
    const QRgb pixel = image->pixel(0, 0);
    // The pixel is reduced to the device's grey level, then matched to that level's palette
    // colour; a colour missing from the palette gives -1.
    const std::uint8_t level = CGreyLevels::Level(static_cast<std::uint8_t>(qRed(pixel)),
                                                  static_cast<std::uint8_t>(qGreen(pixel)),
                                                  static_cast<std::uint8_t>(qBlue(pixel)));
    return PaletteIndex(CGreyLevels::Colour(level));
}

int CBitmapLogic::PaletteIndex(ColorRef colour) const {
    const std::vector<ColorRef> palette = Palette();
    const auto found = std::find(palette.begin(), palette.end(), colour);
    return found == palette.end() ? -1 : static_cast<int>(found - palette.begin());
}
