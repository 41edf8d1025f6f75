#pragma once

#include "LabelLogic.h"

#include <QString>
#include <QWidget>
#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QToolButton;

// The on-screen keyboard of the label page and the label dialog: four mode buttons ("abc",
// "ABC" and the two symbol sets) with the mode's name ("labelModeName") above 48 keys in four rows
// of twelve, each key showing its character in the remote's label font. A key inserts its character
// at the caret of the label field; keys take no focus, so the caret stays where it was. Mode
// buttons are named "buttonMode0".."buttonMode3", keys "buttonKey0".."buttonKey47".
class CLabelKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit CLabelKeyboard(QWidget* parent = nullptr);

    // The field the keys type into; none types nowhere.
    void SetEdit(QLineEdit* edit) { m_edit = edit; }
    int Mode() const { return m_mode; }
    // Shows the keys of a mode (0 to 3) without telling anyone.
    void SetMode(int mode);

    QToolButton* ModeButton(int mode) const { return m_modes[static_cast<std::size_t>(mode)]; }
    QToolButton* Key(int key) const { return m_keys[static_cast<std::size_t>(key)]; }

    // What a key shows for a character (a Latin-1 byte). Characters without a visible glyph
    // of their own get a visible face: the blank a open box, the codes the label font has no
    // glyph for their code ("x81").
    static QString Face(char latin1);
    // The character as the label field holds it.
    static QString Character(char latin1);

signals:
    // The user chose a mode with its button.
    void modeChosen(int mode);
    // A key inserted its character into the field.
    void typed();

private:
    void Type(int key);

    QLineEdit* m_edit = nullptr;
    int m_mode = 0;
    QButtonGroup* m_modeGroup = nullptr;
    QLabel* m_modeName = nullptr;
    std::array<QToolButton*, CLabelLogic::NrOfModes> m_modes{};
    std::array<QToolButton*, CLabelLogic::NrOfKeys> m_keys{};
};
