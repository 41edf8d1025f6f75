/*
 * Asks for two texts under a title the caller gives: a one-line distributor name and multi-line
 * comments. The caller reads them back through Distributor and Comments once the dialog has
 * closed.
 */
#include "DlgInstallerTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDlgInstallerTexts::CDlgInstallerTexts(const QString& title, QWidget* parent)
    : QDialog(parent), m_distributor(new QLineEdit), m_comments(new QPlainTextEdit) {
    setObjectName("installerTextsDialog");
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_distributor->setObjectName("distributorEdit");
    m_comments->setObjectName("commentsEdit");
    // Tab moves on to the buttons instead of typing a tab into the comments.
    m_comments->setTabChangesFocus(true);
    // Fixes the comments box at five text lines plus 12 pixels; with a line spacing of 16 pixels
    // that comes to 92 pixels.
    m_comments->setFixedHeight(m_comments->fontMetrics().lineSpacing() * 5 + 12);
    form->addRow("&Distributor:", m_distributor);
    form->addRow("&Comments:", m_comments);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

std::string CDlgInstallerTexts::Distributor() const {
    return m_distributor->text().toStdString();
}

std::string CDlgInstallerTexts::Comments() const {
    // The comments keep the line breaks they were typed with.
    return m_comments->toPlainText().toStdString();
}
