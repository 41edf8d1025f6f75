#pragma once

#include "LabelLogic.h"
#include "PropertyPage.h"

class CLabelKeyboard;
class CPrompt;
class CTypingNotice;
class CRegistry;
class QComboBox;
class QLabel;
class QLineEdit;

// The label page of the properties sheet (tab "Label"): the label of a button or a panel, or
// the name of a page, home page or device, the font size of a button or panel, and the
// keyboard of the remote's characters. Every keystroke is stored at once as its own undo
// step; the rules are CLabelLogic's. A character the remote cannot show is left out as it is
// typed, and a line below the field says why: a message box would take the keys typed next. After
// each change refreshRequested asks the sheet to refresh the label page.
class CPropPgeLabel : public CPropertyPage {
    Q_OBJECT
public:
    // registry remembers the font size chosen last; none remembers nothing.
    CPropPgeLabel(CPrompt& prompt, CRegistry* registry, QWidget* parent = nullptr);

    void ShowTarget(const CPropertyTarget& target) override;
    void UpdatePage() override;

    CLabelLogic& Logic() { return m_logic; }
    QLineEdit* LabelEdit() const { return m_edit; }
    CLabelKeyboard* Keyboard() const { return m_keyboard; }

private:
    void Edited();
    void ChooseFontSize(int index);
    void ChooseMode(int mode);
    void ShowFontSizes();

    CLabelLogic m_logic;
    QLineEdit* m_edit = nullptr;
    QComboBox* m_fontSize = nullptr;
    QLabel* m_fontSizeLabel = nullptr;
    CLabelKeyboard* m_keyboard = nullptr;
    CTypingNotice* m_notice = nullptr;
};
