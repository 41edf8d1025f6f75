/*
 * Shows one delay field over a CDelayDialogLogic that starts from the remembered text and seconds.
 * OK copies the field into the logic and closes only when Accept, given the prompt, agrees.
 */
#include "DlgAddDelay.h"

#include "DialogOkCancel.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CDlgAddDelay::CDlgAddDelay(const std::string& rememberedText, double seconds, CPrompt& prompt,
                           QWidget* parent)
    : QDialog(parent), m_logic(rememberedText, seconds), m_prompt(prompt) {
    setObjectName("DlgAddDelay");
    setWindowTitle("Add Delay");
    setModal(true);
    m_edit = new QLineEdit(QString::fromStdString(m_logic.GetText()));
    m_edit->setObjectName("editDelay");
    m_edit->setMaximumWidth(70);
    // The text is selected from the start, so typing replaces the shown delay.
    m_edit->selectAll();
    auto* label = new QLabel("&Delay:");
    label->setBuddy(m_edit);
    auto* field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(m_edit);
    field->addWidget(new QLabel("sec (0.1 to 32.0)"));
    field->addStretch();

    QDialogButtonBox* buttons = CDialogOkCancel::Make(*this, [this] { OnOk(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgAddDelay::OnOk() {
    m_logic.SetText(m_edit->text().toStdString());
    if (m_logic.Accept(m_prompt)) {
        accept();
        return;
    }
    // On refusal the field is refilled from the logic, which may have changed the text. It is
    // selected and focused so that the next value typed replaces it.
    m_edit->setText(QString::fromStdString(m_logic.GetText()));
    m_edit->selectAll();
    m_edit->setFocus();
}
