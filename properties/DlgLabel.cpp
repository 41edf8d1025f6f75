/*
 * Builds the label dialog around CLabelLogic: a line edit in the label font, the on-screen
 * keyboard that types into it, and a typing notice below it. The edit starts with the given
 * Latin-1 label turned into display text. On OK the logic checks the edit's text, and the dialog
 * stores the label and closes only when the logic answers one.
 */
#include "DlgLabel.h"

#include "DialogOkCancel.h"
#include "LabelKeyboard.h"
#include "Latin1Text.h"
#include "RenderFonts.h"
#include "TypingNotice.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

CDlgLabel::CDlgLabel(const std::string& label, CPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_logic(prompt, nullptr), m_label(label) {
    setObjectName("DlgLabel");
    setWindowTitle(tr("Label"));
    m_edit = new QLineEdit(CLatin1Text::ToString(label), this);
    m_edit->setObjectName("editLabel");
    m_edit->setFont(CRenderFonts::LabelFont(8, 1.5));
    m_edit->setToolTip(tr("The text the remote shows above the key"));
    m_keyboard = new CLabelKeyboard(this);
    m_keyboard->SetEdit(m_edit);

    m_notice = new CTypingNotice(this);
    connect(m_edit, &QLineEdit::textEdited, this, [this] { m_notice->Take(*m_edit); });

    auto* form = new QFormLayout;
    form->addRow(tr("&Label:"), m_edit);
    form->addRow(QString(), m_notice);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_keyboard);
    layout->addWidget(CDialogOkCancel::Make(*this, [this] { OnOk(); }));
    m_edit->selectAll();
    m_edit->setFocus();
}

void CDlgLabel::OnOk() {
    const std::optional<std::string> label = m_logic.Accept(m_edit->text());
    // A refused text leaves the dialog open with the focus back in the field, and m_label keeps
    // its earlier value.
    if (!label) {
        m_edit->setFocus();
        return;
    }
    m_label = *label;
    accept();
}
