#pragma once

#include "HardkeyLayout.h"

#include <string>

class CDocVorn;
class CFolder;
class CHardkey;
struct CPropertyTarget;

// The hard keys page without its window: which folder's keys it edits (a device, the system
// folder, or the system folder holding the selected system page), which key is current, and
// the label field of the two firm keys. The current key's action list and GID are the action
// list page's business (CButtonActionsLogic with the key as owner).
//
// A label typed in place is stored at once, keystroke by keystroke, and becomes one undoable
// step when the typing ends (FinishLabel: the field lost the focus, another key or object
// was chosen), so that undo puts back the label of before the typing, not one letter.
class CHardkeysLogic {
public:
    static constexpr const char* LabelTip = "%s\nDouble-click to change label.";

    struct LabelField {
        std::string text = " ";
        bool enabled = false;
    };

    // The object the page shows. Another folder forgets the current key; the same folder
    // keeps it.
    void ShowTarget(const CPropertyTarget& target);

    CDocVorn* GetDocument() const { return m_document; }
    CFolder* GetKeyFolder() const { return m_keyFolder; }
    int GetCurrentIndex() const { return m_current; }
    // The key at the current index; none before a key was chosen or when the folder lacks it.
    CHardkey* GetCurrentKey() const { return KeyAt(m_current); }

    // A key button of the picture (index into CHardkeyLayout::Slots()). A button without a key
    // keeps the current key. Answers whether the current key changed.
    bool Press(int slot);

    // A firm key's label, else a single blank, disabled.
    LabelField GetLabelField() const;
    // The tool tip of a key button: the key's name; for the firm keys with the hint that a
    // double click changes the label. Empty for a button without a key.
    std::string ToolTip(int slot) const;

    // Typing in the label field: the current firm key shows the text at once.
    bool TypeLabel(const std::string& text);
    // Ends the typing: one undo step from the label of before. Answers whether one was kept.
    bool FinishLabel();
    // A label chosen in one go (the label dialog).
    bool SetLabel(const std::string& text);

private:
    CHardkey* KeyAt(int index) const;
    bool MayLabel() const;

    CDocVorn* m_document = nullptr;
    CFolder* m_keyFolder = nullptr;
    int m_current = -1;
    bool m_typing = false;
    std::string m_labelBefore;
};
