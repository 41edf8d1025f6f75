#pragma once

#include "Color.h"
#include "Dimension.h"

#include <QImage>
#include <optional>
#include <string>
#include <vector>

class CCeBitmap;
class CDocBase;
class CPrompt;
class CRegistry;
class CWidget;
class CWidgetButton;
class CWidgetPanel;

// The bitmap page without its window: the released and pressed picture of the selected
// button, or the one picture of the selected panel, and the widget's transparent colour.
//
// A picture is set in two steps, so that the page can show it before it is applied: Import
// reads and checks the file (CBitmapImport), Apply takes the picture to the remote's greys,
// pools it and gives it to the widget, which takes the picture's size.
// Each change is one undo step (pressed 111, released 112, panel 158; transparent colour
// 113 and 160) and asks the sheet to refresh the bitmap pages (2).
class CBitmapLogic {
public:
    static constexpr int RefreshBitmaps = 2;
    // A picture gives the widget its size, which the dimension pages show.
    static constexpr int RefreshSize = 5;
    static constexpr const char* TransparencySetting = "Transparency Index";
    static constexpr const char* PressedTooLargeText =
        "The dimensions of the new bitmap can not be larger than these of the released state "
        "bitmap!";
    // The transparent colour offered first while none was remembered: white, the usual
    // background of a drawn picture.
    static constexpr int FirstTransparentIndex = 15;

    enum class State { Released = 0, Pressed = 1 };

    CBitmapLogic(CPrompt& prompt, CRegistry* registry) : m_prompt(prompt), m_registry(registry) {}

    // A button or a panel; anything else leaves the page empty.
    void SetTarget(CDocBase* document, CWidget* widget);
    void Clear() { SetTarget(nullptr, nullptr); }
    bool HasTarget() const { return m_button || m_panel; }
    bool IsButton() const { return m_button != nullptr; }
    // The widget's size; -1, -1 without a target.
    CDimension Size() const;

    // The state's picture in the document's pool; null when it has none (a panel has the
    // released state only).
    const CCeBitmap* Bitmap(State state) const;

    // Where the Load Bitmap dialog starts: the folder the last picture was loaded from (a set
    // of pictures is usually loaded one after another from one folder), else the folder of
    // the configuration, else the user's home (empty).
    std::string LoadFolder() const;
    // Keeps the folder of a picture that was loaded and applied.
    void RememberLoadFolder(const std::string& path) const;

    // Reads the file the user chose. A refused file is explained through the prompt and
    // answers nothing; the widget keeps its picture either way.
    std::optional<QImage> Import(const std::string& path);
    // Gives the state the picture: true when the widget changed (then send RefreshBitmaps).
    // A pressed picture larger than the released one is refused with PressedTooLargeText;
    // the widget takes the picture's size, except that a released picture keeps the size it
    // gives.
    bool Apply(State state, const QImage& picture);
    // Takes the state's picture away; the widget keeps its size. True when it had one.
    bool Remove(State state);

    // The palette the transparent colour is chosen from: the document's greys.
    std::vector<ColorRef> Palette() const;
    // The palette index drawn transparent, -1 for none (the default: drawn opaque).
    int TransparentIndex() const;
    // Chooses the transparent colour, -1 for the default; a colour is remembered as the
    // next one offered. True when the widget changed.
    bool SetTransparentIndex(int index);
    // The colour offered when the user turns to a custom colour.
    int RememberedIndex() const;
    // The palette index of the upper-left pixel of the panel's picture; -1 without one.
    int UpperLeftIndex() const;

private:
    int PaletteIndex(ColorRef colour) const;
    bool Set(State state, int poolIndex, const CDimension& size);

    CPrompt& m_prompt;
    CRegistry* m_registry; // not owned; may be null
    CDocBase* m_document = nullptr;
    CWidgetButton* m_button = nullptr;
    CWidgetPanel* m_panel = nullptr;
};
