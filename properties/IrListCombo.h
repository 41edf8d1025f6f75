#pragma once

#include <QComboBox>

class CIrChoiceList;

// A drop-down list of the IR code database dialogs with type-ahead: typing into it narrows
// the list to the entries holding the typed text (any case, anywhere in the name); choosing
// one of them, or an entry of the full list, makes it the list's choice. Typed text that
// chooses nothing is replaced by the chosen entry's name when the list loses the focus.
class CIrListCombo : public QComboBox {
    Q_OBJECT

public:
    CIrListCombo(const QString& objectName, QWidget* parent);

    // Shows the list's entries and choice without reporting a choice.
    void ShowList(const CIrChoiceList& list);

signals:
    // The user chose the entry at index.
    void Chosen(int index);

private:
    void RestoreText();

    bool m_filling = false;
};
