#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

class CDocBase;
class CFolder;
class CPrompt;
class CRegistry;
class CWidgetButton;
class CWidgetPanel;
struct CPropertyTarget;

// The label page and the label dialog without their windows: the label text of a button, a
// panel, a page (or home page) or a device, the font size of a button or panel, and the
// on-screen keyboard of the characters the remote's label font draws.
//
// Labels are Latin-1 bytes, as the remote stores them. Every change of the text is one undo
// step (a button's label 105, a panel's 153, a page's name 203, a device's name 303), so that
// each keystroke can be undone on its own; a font size is one step too (106, 154) and is
// remembered as the size of new labels. A hidden page or device keeps the hidden marker
// around its name: the field shows the name without it. A text the remote cannot show
// (a character outside Latin-1, or longer than the remote keeps) is refused with a message,
// and the old label stays.
class CLabelLogic {
public:
    static constexpr int NrOfModes = 4;
    static constexpr int NrOfKeys = 48;
    static constexpr int KeysPerRow = 12;
    // The longest text the remote keeps.
    static constexpr std::size_t MaxLength = 255;
    static constexpr int Refresh = 3;
    static constexpr const char* FontSizeSetting = "Label-Font Size";

    enum class Kind { None, Button, Panel, Page, Device };

    struct FontChoice {
        std::string text;
        int size = 0;
    };

    CLabelLogic(CPrompt& prompt, CRegistry* registry) : m_prompt(prompt), m_registry(registry) {}

    // The keys of a keyboard mode (0 to 3), in key order, as Latin-1 bytes.
    static const std::array<char, NrOfKeys>& Keys(int mode);
    // "Characters in lower case", ...; empty outside 0 to 3.
    static std::string ModeName(int mode);
    // The caption of a mode button, as Latin-1 bytes.
    static std::string ModeCaption(int mode);
    // The font size a mode draws: the symbol modes have no size 8 and use 10 for it.
    static int SizeInMode(int size, int mode);

    // The typed text as Latin-1 bytes; nothing (after a message naming the problem) for a
    // text the remote cannot show.
    std::optional<std::string> Accept(const QString& typed) const;

    // A button, a panel, a page, a home page or a device; anything else empties the page.
    void ShowTarget(const CPropertyTarget& target);
    Kind GetKind() const { return m_kind; }
    bool HasTarget() const { return m_kind != Kind::None; }
    bool HasFontSize() const { return m_kind == Kind::Button || m_kind == Kind::Panel; }

    // The label as the field shows it (a hidden folder's name without its marker).
    std::string Text() const;
    // Stores a typed text: one undo step. False when it is refused or the same.
    bool SetTyped(const QString& typed);
    bool SetText(const std::string& latin1);

    // The document's font sizes, each as "%d" and size 0 as "None"; empty without a widget.
    std::vector<FontChoice> FontSizes() const;
    // The widget's font size; -1 without a widget.
    int FontSize() const;
    // Applies a size (the symbol modes turn 8 into 10). False when nothing changed.
    bool ChooseFontSize(int size);

    int GetMode() const { return m_mode; }
    // A symbol mode while size 8 is chosen applies 10. Answers whether the size changed.
    bool SetMode(int mode);

private:
    // False (after the message) for a text longer than the remote keeps.
    bool Fits(const std::string& latin1) const;
    static void StoreFolderName(CFolder& folder, bool hidden, const std::string& name);
    bool IsHidden() const;

    CPrompt& m_prompt;
    CRegistry* m_registry;
    CDocBase* m_document = nullptr;
    Kind m_kind = Kind::None;
    CWidgetButton* m_button = nullptr;
    CWidgetPanel* m_panel = nullptr;
    CFolder* m_folder = nullptr;
    int m_mode = 0;
};
