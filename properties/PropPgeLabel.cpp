/*
 * Edits a target's label text, font size and character mode. The line edit shows the text in the
 * remote's label font, with a typing notice under it and a keyboard of the remote's characters
 * below. Text enters through Edited on textEdited, which fires for user edits only. Edited takes
 * the text from CTypingNotice, cuts it to MaxLength and passes it to CLabelLogic::SetText. If the
 * logic accepts, refreshRequested is emitted and the page is refreshed from the sheet; if it
 * refuses, the page redraws and puts the caret back. Font size and mode choices also go to the
 * logic and emit a refresh only on a change.
 */
#include "PropPgeLabel.h"

#include "LabelKeyboard.h"
#include "Latin1Text.h"
#include "RenderFonts.h"
#include "TypingNotice.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

CPropPgeLabel::CPropPgeLabel(CPrompt& prompt, CRegistry* registry, QWidget* parent)
    : CPropertyPage(parent), m_logic(prompt, registry) {
    setObjectName("PropPgeLabel");
    m_edit = new QLineEdit(this);
    m_edit->setObjectName("editLabel");
    m_edit->setToolTip(tr("The text the remote shows; each change can be undone on its own"));
    // The field shows the label as the remote's screen does.
    m_edit->setFont(CRenderFonts::LabelFont(8, 1.5));
    m_fontSize = new QComboBox(this);
    m_fontSize->setObjectName("comboFontSize");
    m_fontSize->setToolTip(tr("The size of the label; new buttons and panels get it too"));
    m_fontSize->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_fontSize->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* form = new QFormLayout;
    form->addRow(tr("&Label:"), m_edit);
    m_notice = new CTypingNotice(this);
    form->addRow(QString(), m_notice);
    form->addRow(tr("&Font size:"), m_fontSize);
    // The form created this label from the row's text; keeping it lets it be dimmed together with
    // the combo.
    m_fontSizeLabel = qobject_cast<QLabel*>(form->labelForField(m_fontSize));

    auto* keys = new QGroupBox(tr("Characters of the remote"), this);
    keys->setObjectName("groupKeyboard");
    m_keyboard = new CLabelKeyboard(keys);
    m_keyboard->SetEdit(m_edit);
    auto* keysLayout = new QVBoxLayout(keys);
    keysLayout->addWidget(m_keyboard);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(keys);
    layout->addStretch();

    // textEdited rather than textChanged, so the setText in UpdatePage never reaches Edited.
    connect(m_edit, &QLineEdit::textEdited, this, &CPropPgeLabel::Edited);
    // activated fires only for a user's choice, not for the index set in ShowFontSizes.
    connect(m_fontSize, &QComboBox::activated, this, &CPropPgeLabel::ChooseFontSize);
    connect(m_keyboard, &CLabelKeyboard::modeChosen, this, &CPropPgeLabel::ChooseMode);
    UpdatePage();
}

void CPropPgeLabel::ShowTarget(const CPropertyTarget& target) {
    // Clears any message left over from the previous target.
    m_notice->Clear();
    m_logic.ShowTarget(target);
    UpdatePage();
}

void CPropPgeLabel::UpdatePage() {
    const std::string text = m_logic.Text();
    const QString shown = CLatin1Text::ToString(text);
    // Typing refreshes the page: the caret stays where the user is typing.
    if (m_edit->text() != shown)
        m_edit->setText(shown);
    m_edit->setEnabled(m_logic.HasTarget());
    m_keyboard->setEnabled(m_logic.HasTarget());
    m_keyboard->SetMode(m_logic.GetMode());
    ShowFontSizes();
}

void CPropPgeLabel::ShowFontSizes() {
    // Keeps the combo's signals quiet while it is emptied and refilled.
    const QSignalBlocker blocker(m_fontSize);
    m_fontSize->clear();
    for (const CLabelLogic::FontChoice& choice : m_logic.FontSizes())
        m_fontSize->addItem(QString::fromStdString(choice.text), choice.size);
    // Each item carries its size as data. A size missing from the list gives -1, which leaves no
    // item selected.
    m_fontSize->setCurrentIndex(m_fontSize->findData(m_logic.FontSize()));
    m_fontSize->setEnabled(m_logic.HasFontSize());
    m_fontSizeLabel->setEnabled(m_logic.HasFontSize());
}

void CPropPgeLabel::Edited() {
    std::string typed = m_notice->Take(*m_edit);
    // Longer input, such as a paste, is cut to the first MaxLength characters, and the notice says
    // so.
    if (typed.size() > CLabelLogic::MaxLength) {
        typed.resize(CLabelLogic::MaxLength);
        m_notice->Tell(*m_edit,
                       tr("A label can hold at most %1 characters.").arg(CLabelLogic::MaxLength));
    }
    // On acceptance the page is not redrawn here; the refresh request brings the new text back.
    if (m_logic.SetText(typed)) {
        emit refreshRequested(CLabelLogic::Refresh);
        return;
    }
    // Refused: the field shows the label kept, the caret near where it was.
    const int caret = m_edit->cursorPosition();
    UpdatePage();
    m_edit->setCursorPosition(std::min(caret, static_cast<int>(m_edit->text().size())));
}

void CPropPgeLabel::ChooseFontSize(int index) {
    // The chosen item's data is the font size put there by ShowFontSizes.
    const bool changed = m_logic.ChooseFontSize(m_fontSize->itemData(index).toInt());
    ShowFontSizes();
    if (changed)
        emit refreshRequested(CLabelLogic::Refresh);
}

void CPropPgeLabel::ChooseMode(int mode) {
    // The font size list is rebuilt after every mode choice, whether or not the mode changed.
    if (m_logic.SetMode(mode))
        emit refreshRequested(CLabelLogic::Refresh);
    ShowFontSizes();
}
