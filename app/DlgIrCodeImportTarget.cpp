/*
 * Builds the dialog that names the device type and brand that imported IR codes go under, and
 * checks both names when OK is pressed. The constructor stacks an intro label, two editable combo
 * boxes made by AddCombo, and an OK/Cancel box. Target reads both combos' current text, trimmed.
 * accept checks the device type first and then the brand through CIrCodeImport::NameProblem. It
 * closes the dialog only when both pass; otherwise it reports the problem through the prompt and
 * puts the cursor in the field that failed.
 */
#include "DlgIrCodeImportTarget.h"

#include "IrCodeImport.h"
#include "Prompt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// initial seeds each combo's edit text, so the dialog opens showing those names even when the
// lists do not hold them.
CDlgIrCodeImportTarget::CDlgIrCodeImportTarget(CPrompt& prompt, const QStringList& deviceTypes,
                                               const QStringList& brands,
                                               const CIrImportTarget& initial, QWidget* parent)
    : QDialog(parent), m_prompt(prompt) {
    setObjectName("irImportTargetDialog");
    setWindowTitle(tr(Title));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* intro = new QLabel(tr("The codes go under this device type and brand; each remote of "
                                "the files becomes a code set of its name."));
    intro->setObjectName("irImportTargetIntro");
    intro->setWordWrap(true);
    auto* form = new QFormLayout;
    m_deviceType =
        AddCombo(*form, tr("&Device type:"), "irImportDeviceType", deviceTypes, initial.deviceType,
                 tr("A device type of the IR code database, or a new name to add one"));
    m_brand = AddCombo(*form, tr("&Brand:"), "irImportBrand", brands, initial.brand,
                       tr("A brand of the IR code database, or a new name to add one"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("irImportTargetOk");
    buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Import the files under these names"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("irImportTargetCancel");
    buttons->button(QDialogButtonBox::Cancel)->setToolTip(tr("Import nothing"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgIrCodeImportTarget::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgIrCodeImportTarget::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

// The edit text is set after the items are added, so the given name shows instead of the first
// list entry that addItems makes current.
QComboBox* CDlgIrCodeImportTarget::AddCombo(QFormLayout& form, const QString& label,
                                            const char* name, const QStringList& names,
                                            const QString& text, const QString& tip) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->setEditable(true);
    // A typed name is used as it is, not added to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(names);
    combo->setEditText(text);
    combo->setMinimumContentsLength(24);
    combo->setToolTip(tip);
    form.addRow(label, combo);
    return combo;
}

// Trimming turns a name of only spaces into an empty string before NameProblem sees it.
CIrImportTarget CDlgIrCodeImportTarget::Target() const {
    return {m_deviceType->currentText().trimmed(), m_brand->currentText().trimmed()};
}

// wrong starts at the device type combo and moves to the brand only once the device type has
// passed, so the focus goes to the field whose check failed. The brand is not checked while the
// device type is wrong.
void CDlgIrCodeImportTarget::accept() {
    const CIrImportTarget target = Target();
    QComboBox* wrong = m_deviceType;
    std::string problem = CIrCodeImport::NameProblem(target.deviceType, "device type");
    if (problem.empty()) {
        wrong = m_brand;
        problem = CIrCodeImport::NameProblem(target.brand, "brand");
    }
    if (problem.empty()) {
        QDialog::accept();
        return;
    }
    m_prompt.Tell(problem, Title, CPrompt::Icon::Warning);
    // The dialog stays open; selecting the whole text lets the corrected name be typed straight
    // over it.
    wrong->setFocus();
    wrong->lineEdit()->selectAll();
}
