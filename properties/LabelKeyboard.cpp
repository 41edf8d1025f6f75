/*
 * Builds an on-screen keyboard from CLabelLogic's tables: a row of exclusive mode buttons beside
 * the mode's name, then a grid of fixed-size keys in the label font. SetMode relabels every key
 * from the mode's characters, and a key click inserts its character into the field given to
 * SetEdit. Neither the mode buttons nor the keys take the focus, so the field keeps its caret.
 * Face gives each character a visible caption, while Character gives the text the field stores.
 */
#include "LabelKeyboard.h"

#include "Latin1Text.h"
#include "RemoteCharacters.h"
#include "RenderFonts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int KeySide = 30;
// The label font's size and zoom on the keys: the remote's size 10, one and a half times.
constexpr int KeyFontSize = 10;
constexpr double KeyZoom = 1.5;

// Two upper-case hex digits of the byte: byte 10 gives "0A", byte 200 gives "C8".
QString Hex(char latin1) {
    return QString::number(static_cast<unsigned char>(latin1), 16).toUpper().rightJustified(2, '0');
}

} // namespace

CLabelKeyboard::CLabelKeyboard(QWidget* parent) : QWidget(parent) {
    setObjectName("LabelKeyboard");
    // The fonts are installed before LabelFont is asked for the keys' font.
    CRenderFonts::Install();
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->setExclusive(true);
    auto* modeRow = new QHBoxLayout;
    modeRow->setSpacing(4);
    for (int mode = 0; mode < CLabelLogic::NrOfModes; ++mode) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString("buttonMode%1").arg(mode));
        const std::string caption = CLabelLogic::ModeCaption(mode);
        button->setText(CLatin1Text::ToString(caption));
        button->setToolTip(QString::fromStdString(CLabelLogic::ModeName(mode)));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        // A mode button is at least one and a half keys wide: 3 * 30 / 2 = 45 pixels.
        button->setMinimumWidth(3 * KeySide / 2);
        // The button's id is its mode, which idClicked passes back.
        m_modeGroup->addButton(button, mode);
        modeRow->addWidget(button);
        m_modes[static_cast<std::size_t>(mode)] = button;
    }
    modeRow->addSpacing(8);
    m_modeName = new QLabel(this);
    m_modeName->setObjectName("labelModeName");
    // As wide as the longest name, so that switching modes moves nothing.
    int nameWidth = 0;
    for (int mode = 0; mode < CLabelLogic::NrOfModes; ++mode)
        nameWidth = std::max(nameWidth, m_modeName->fontMetrics().horizontalAdvance(
                                            QString::fromStdString(CLabelLogic::ModeName(mode))));
    m_modeName->setMinimumWidth(nameWidth + 2);
    modeRow->addWidget(m_modeName);
    modeRow->addStretch();
    // A click sets the mode here first, then tells the listeners.
    connect(m_modeGroup, &QButtonGroup::idClicked, this, [this](int mode) {
        SetMode(mode);
        emit modeChosen(mode);
    });

    auto* keys = new QGridLayout;
    keys->setSpacing(2);
    const QFont font = CRenderFonts::LabelFont(KeyFontSize, KeyZoom);
    for (int k = 0; k < CLabelLogic::NrOfKeys; ++k) {
        auto* key = new QToolButton(this);
        key->setObjectName(QString("buttonKey%1").arg(k));
        key->setFocusPolicy(Qt::NoFocus);
        key->setFont(font);
        key->setFixedSize(KeySide, KeySide);
        key->setAutoRaise(false);
        connect(key, &QToolButton::clicked, this, [this, k] { Type(k); });
        // Key k sits at row k / KeysPerRow and column k % KeysPerRow, so the keys fill the grid
        // row by row.
        keys->addWidget(key, k / CLabelLogic::KeysPerRow, k % CLabelLogic::KeysPerRow);
        m_keys[static_cast<std::size_t>(k)] = key;
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(modeRow);
    layout->addLayout(keys);
    // Showing mode 0 gives the keys their first captions and checks the first mode button.
    SetMode(0);
}

QString CLabelKeyboard::Face(char latin1) {
    const auto code = static_cast<unsigned char>(latin1);
    if (code == ' ')
        return QString(QChar(u'\u2423'));
    if (code == 0xA0)
        return QStringLiteral("nb");
    if (code == 0xAD)
        return QStringLiteral("-");
    // Codes in this range show a glyph from the remote's table when it has one (non-zero), else
    // "x" and their hex code.
    if (code >= 0x7F && code <= 0x9F) {
        const char16_t glyph = CRemoteCharacters::UpperControlGlyph(code);
        return glyph ? QString(QChar(glyph)) : "x" + Hex(latin1);
    }
    return Character(latin1);
}

QString CLabelKeyboard::Character(char latin1) {
    return CLatin1Text::ToString(std::string_view(&latin1, 1));
}

void CLabelKeyboard::SetMode(int mode) {
    // A mode out of range changes nothing.
    if (mode < 0 || mode >= CLabelLogic::NrOfModes)
        return;
    m_mode = mode;
    m_modes[static_cast<std::size_t>(mode)]->setChecked(true);
    m_modeName->setText(QString::fromStdString(CLabelLogic::ModeName(mode)));
    const auto& characters = CLabelLogic::Keys(mode);
    const QFont font = CRenderFonts::LabelFont(KeyFontSize, KeyZoom);
    QFont small = font;
    // The small font is 11/20 of the key font's pixel size, rounded down: 24 pixels give 13.
    small.setPixelSize(font.pixelSize() * 11 / 20);
    for (int k = 0; k < CLabelLogic::NrOfKeys; ++k) {
        QToolButton* key = m_keys[static_cast<std::size_t>(k)];
        const char character = characters[static_cast<std::size_t>(k)];
        const QString face = Face(character);
        // A single "&" would mark a shortcut and show nothing.
        key->setText(QString(face).replace('&', "&&"));
        // A code caption is smaller, so that it fits the key.
        key->setFont(face.size() > 1 ? small : font);
        key->setToolTip(tr("Character code 0x%1").arg(Hex(character)));
    }
}

void CLabelKeyboard::Type(int key) {
    // With no field, or a disabled one, a key types nothing and typed is not emitted.
    if (!m_edit || !m_edit->isEnabled())
        return;
    // The inserted text comes from Character, not from the key's caption, so the field gets the
    // byte itself rather than its visible face.
    m_edit->insert(Character(CLabelLogic::Keys(m_mode)[static_cast<std::size_t>(key)]));
    emit typed();
}
