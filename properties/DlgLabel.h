#pragma once

#include "LabelLogic.h"

#include <QDialog>
#include <string>

class CLabelKeyboard;
class CPrompt;
class CTypingNotice;
class QLineEdit;

// The label dialog of the firm keys: the label field with the keyboard of the remote's
// characters. A character the remote cannot show is left out as it is typed, with a word
// below the field. OK hands the text back (a text set otherwise that the remote cannot show
// is refused with a message and the dialog stays open); Cancel changes nothing.
class CDlgLabel : public QDialog {
    Q_OBJECT
public:
    // label: the current label, Latin-1 bytes.
    CDlgLabel(const std::string& label, CPrompt& prompt, QWidget* parent = nullptr);

    // The label after OK, Latin-1 bytes.
    const std::string& GetLabel() const { return m_label; }
    QLineEdit* LabelEdit() const { return m_edit; }
    CLabelKeyboard* Keyboard() const { return m_keyboard; }

private:
    void OnOk();

    CLabelLogic m_logic;
    std::string m_label;
    QLineEdit* m_edit = nullptr;
    CLabelKeyboard* m_keyboard = nullptr;
    CTypingNotice* m_notice = nullptr;
};
