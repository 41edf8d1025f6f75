/*
 * Edits the label text and font size of whichever button, panel, page or device ShowTarget was
 * last given. It also supplies the four keyboards of the label dialog. ShowTarget sets the kind
 * and exactly one target pointer, and the text and font methods branch on these. Typed text passes
 * through Accept, which converts it to Latin-1 and checks its length, before SetText records it as
 * an undo step on the document. A font size chosen in a symbol mode is mapped through SizeInMode,
 * and each size change is saved to the registry when one is given.
 */
#include "LabelLogic.h"

#include "DocVorn.h"
#include "DocumentEdit.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Latin1Text.h"
#include "Prompt.h"
#include "PropertyTarget.h"
#include "Registry.h"
#include "UndoRedoElement.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <string_view>

namespace {

using Keyboard = std::array<char, CLabelLogic::NrOfKeys>;

// Copies at most NrOfKeys characters. A shorter string leaves the remaining keys as zero bytes,
// and any extra characters are dropped.
constexpr Keyboard MakeKeyboard(std::string_view keys) {
    Keyboard keyboard{};
    for (std::size_t k = 0; k < keyboard.size() && k < keys.size(); ++k)
        keyboard[k] = keys[k];
    return keyboard;
}

// Four rows of twelve keys each, as the remote's keyboard screen has them.
constexpr std::array<Keyboard, CLabelLogic::NrOfModes> Keyboards = {
    MakeKeyboard("1234567890-="
                 "qwertyuiop[]"
                 "`asdfghjkl;'"
                 " zxcvbnm,./\\"),
    MakeKeyboard("!@#$%^&*()_+"
                 "QWERTYUIOP{}"
                 "~ASDFGHJKL:\""
                 " ZXCVBNM<>?|"),
    // Symbols the remote's font draws in the upper half of the code table.
    MakeKeyboard("\x85\x86\x87\x89\xB3\xA0\x99\x9B\xAB\xA9\x8F\xAC"
                 "\x8B\xF7\xAE\xB6\xBA\xAA\xA2\xBE\xB1\xB7\x95\x97"
                 "\x7F\x80\x81\x83\x8D\x8E\x9E\xAD\xD7\xAF\xB0\xA7"
                 "\xA4\x96\xA5\xA6\xA3\xB2\xB9\xBB\xBC\xBD\x90\x9D"),
    // Accented letters.
    MakeKeyboard("\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB"
                 "\xCC\xCD\xCE\xCF\xE3\xF0\xF1\xFE\xE5\xE6\xEC\xED"
                 "\xF5\xF8\xFD\xFF\xE0\xE1\xE2\xE4\xE7\xE8\xE9\xEA"
                 "\xEB\xEE\xEF\xF2\xF3\xF4\xF6\xF9\xFA\xFB\xFC\xDF"),
};

constexpr std::array<const char*, CLabelLogic::NrOfModes> ModeNames = {
    "Characters in lower case", "Characters in upper case", "Set of symbols (1)",
    "Set of symbols (2)"};

// The symbol buttons show two of their characters ("section sign, plus-minus" and
// "A grave, e acute").
constexpr std::array<const char*, CLabelLogic::NrOfModes> ModeCaptions = {"abc", "ABC", "\xA7\xB1",
                                                                          "\xC0\xE9"};

// Bounds every mode lookup below, so an out-of-range mode can never index the tables.
bool IsMode(int mode) {
    return mode >= 0 && mode < CLabelLogic::NrOfModes;
}

// Modes 2 and 3 are the two symbol keyboards, which SizeInMode treats differently.
bool IsSymbolMode(int mode) {
    return mode == 2 || mode == 3;
}

} // namespace

const std::array<char, CLabelLogic::NrOfKeys>& CLabelLogic::Keys(int mode) {
    // An unknown mode falls back to the lower-case keyboard rather than returning nothing.
    return Keyboards[static_cast<std::size_t>(IsMode(mode) ? mode : 0)];
}

std::string CLabelLogic::ModeName(int mode) {
    return IsMode(mode) ? ModeNames[static_cast<std::size_t>(mode)] : "";
}

std::string CLabelLogic::ModeCaption(int mode) {
    return IsMode(mode) ? ModeCaptions[static_cast<std::size_t>(mode)] : "";
}

int CLabelLogic::SizeInMode(int size, int mode) {
    // Only size 8 in a symbol mode changes. For example, (8, 2) gives 10, while (8, 0) and (12, 3)
    // are returned unchanged.
    return IsSymbolMode(mode) && size == 8 ? 10 : size;
}

std::optional<std::string> CLabelLogic::Accept(const QString& typed) const {
    qsizetype refused = -1;
    // refused receives the position that FromString reports, and Describe uses it to name the
    // character in the message.
    const std::optional<std::string> latin1 = CLatin1Text::FromString(typed, &refused);
    if (!latin1) {
        m_prompt.Tell("The remote cannot show the character " +
                          CLatin1Text::Describe(typed, refused).toStdString() +
                          " in a label; it shows the characters of the keyboard only.",
                      {}, CPrompt::Icon::Warning);
        return std::nullopt;
    }
    // The length is checked on the converted bytes, not on the typed characters.
    if (!Fits(*latin1))
        return std::nullopt;
    return latin1;
}

bool CLabelLogic::Fits(const std::string& latin1) const {
    if (latin1.size() <= MaxLength)
        return true;
    m_prompt.Tell("A label can hold at most " + std::to_string(MaxLength) + " characters.", {},
                  CPrompt::Icon::Warning);
    return false;
}

void CLabelLogic::ShowTarget(const CPropertyTarget& target) {
    m_document = target.document;
    // Everything is reset first, so that a target of no known kind leaves the page empty, with
    // kind None.
    m_kind = Kind::None;
    m_button = nullptr;
    m_panel = nullptr;
    m_folder = nullptr;
    if (!m_document)
        return;
    // The assignment sits inside the condition, so m_button or m_panel holds the cast result. The
    // other pointer stays null.
    if ((m_button = dynamic_cast<CWidgetButton*>(target.widget))) {
        m_kind = Kind::Button;
    } else if ((m_panel = dynamic_cast<CWidgetPanel*>(target.widget))) {
        m_kind = Kind::Panel;
    } else if (target.widget) {
        // A widget that is neither a button nor a panel leaves the kind as None, even when a
        // folder is also given.
        return;
    } else if (auto* page = dynamic_cast<CFolderPage*>(target.folder)) {
        const int type = page->GetFolderType();
        // Any other page type is ignored, and the kind stays None.
        if (type == CFolder::TypePage || type == CFolder::TypeHomePage ||
            type == CFolder::TypeHomePage2) {
            m_kind = Kind::Page;
            m_folder = page;
        }
    } else if (auto* device = dynamic_cast<CFolderDevice*>(target.folder)) {
        m_kind = Kind::Device;
        m_folder = device;
    }
}

bool CLabelLogic::IsHidden() const {
    return m_folder && m_folder->IsHidden();
}

std::string CLabelLogic::Text() const {
    switch (m_kind) {
    case Kind::Button:
        return m_button->GetLabel();
    case Kind::Panel:
        return m_panel->GetLabel();
    case Kind::Page:
    case Kind::Device:
        // GetShownFolderName is used so the field never shows a hidden folder's marker.
        return m_folder->GetShownFolderName();
    case Kind::None:
        break;
    }
    return {};
}

bool CLabelLogic::SetTyped(const QString& typed) {
    const std::optional<std::string> latin1 = Accept(typed);
    return latin1 && SetText(*latin1);
}

bool CLabelLogic::SetText(const std::string& latin1) {
    // A text that equals the shown one records no undo step.
    if (!HasTarget() || latin1 == Text() || !Fits(latin1))
        return false;
    // The targets are copied into locals for the lambdas, and hidden is read before the name
    // changes, because the new name must be marked the same way.
    CWidgetButton* button = m_button;
    CWidgetPanel* panel = m_panel;
    CFolder* folder = m_folder;
    const bool hidden = IsHidden();
    // Indexed by Kind: None 0, Button 1, Panel 2, Page 3, Device 4. A page therefore records 203.
    static constexpr std::array<int, 5> Types = {0, 105, 153, 203, 303};
    CDocumentEdit(*m_document)
        .Record(
            Types[static_cast<std::size_t>(m_kind)],
            [&](CUndoRedoElement& e) {
                // The first lambda fills the undo element with the current label, and the second
                // applies the new one.
                if (button) {
                    e.SetWidgetButton(button);
                    e.SetButtonLabel(button->GetLabel());
                } else if (panel) {
                    e.SetWidgetPanel(panel);
                    e.SetPanelLabel(panel->GetLabel());
                } else if (auto* page = dynamic_cast<CFolderPage*>(folder)) {
                    e.SetFolderPage(page);
                    e.SetFolderPageName(page->GetFolderName());
                } else {
                    e.SetFolderDevice(dynamic_cast<CFolderDevice*>(folder));
                    e.SetFolderDeviceName(folder->GetFolderName());
                }
            },
            [&] {
                if (button)
                    button->SetLabel(latin1);
                else if (panel)
                    panel->SetLabel(latin1);
                else
                    StoreFolderName(*folder, hidden, latin1);
            });
    return true;
}

// A hidden folder's name carries the hidden marker, which showing the folder again takes
// off: the new name gets it too.
void CLabelLogic::StoreFolderName(CFolder& folder, bool hidden, const std::string& name) {
    folder.SetFolderName(name);
    if (hidden)
        folder.SetFolderName(folder.SetHiddenFolderName());
}

std::vector<CLabelLogic::FontChoice> CLabelLogic::FontSizes() const {
    std::vector<FontChoice> choices;
    if (!HasFontSize())
        return choices;
    for (int index = 0; index < m_document->GetNrOfFonts(); ++index) {
        const int size = m_document->GetFontSize(index);
        // Produces one choice for each document font, in document order. For example, sizes 0, 8
        // and 12 appear as "None", "8" and "12".
        choices.push_back({size == 0 ? "None" : std::to_string(size), size});
    }
    return choices;
}

int CLabelLogic::FontSize() const {
    if (m_button)
        return m_button->GetFontSize();
    if (m_panel)
        return m_panel->GetFontSize();
    // Pages and devices have no font size, so -1 here keeps them from matching any real size.
    return -1;
}

bool CLabelLogic::ChooseFontSize(int size) {
    // For example, in mode 2 a chosen 8 becomes 10. If the widget already has 10, nothing is
    // recorded.
    size = SizeInMode(size, m_mode);
    if (!HasFontSize() || size < 0 || size == FontSize())
        return false;
    CWidgetButton* button = m_button;
    CWidgetPanel* panel = m_panel;
    CDocumentEdit(*m_document)
        .Record(
            button ? 106 : 154,
            [&](CUndoRedoElement& e) {
                if (button) {
                    e.SetWidgetButton(button);
                    e.SetButtonFontSize(button->GetFontSize());
                } else {
                    e.SetWidgetPanel(panel);
                    e.SetPanelFontSize(panel->GetFontSize());
                }
            },
            [&] {
                if (button)
                    button->SetFontSize(size);
                else
                    panel->SetFontSize(size);
            });
    // New buttons and panels get the size last chosen.
    if (m_registry)
        m_registry->SaveRegistryValue(FontSizeSetting, size);
    return true;
}

bool CLabelLogic::SetMode(int mode) {
    if (!IsMode(mode))
        return false;
    m_mode = mode;
    // The change applies only while size 8 is chosen. In mode 2 this records 10 and returns true.
    // In mode 0 it maps 8 to 8, which is unchanged, so it returns false while the mode is still
    // stored.
    return FontSize() == 8 && ChooseFontSize(SizeInMode(8, mode));
}
