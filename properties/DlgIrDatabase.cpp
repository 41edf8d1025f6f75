/*
 * Lays out the shared IR database dialog: three CIrListCombo lists, a body layout that subclasses
 * fill, a hidden failure label, and OK and Cancel. A choice in any list goes to the subclass's
 * logic, and when the logic reports a change all three lists are redrawn from it. Cancel tells the
 * logic to cancel before the dialog closes. OK is connected through the virtual accept, so a
 * subclass's override runs.
 */
#include "DlgIrDatabase.h"

#include "IrDatabaseChoice.h"
#include "IrListCombo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDlgIrDatabase::CDlgIrDatabase(const QString& title, const QString& objectName, QWidget* parent)
    : QDialog(parent), m_devices(new CIrListCombo("comboDevice", this)),
      m_brands(new CIrListCombo("comboBrand", this)),
      m_codeSets(new CIrListCombo("comboCodeSet", this)), m_failure(new QLabel(this)),
      m_body(new QVBoxLayout) {
    setObjectName(objectName);
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* form = new QFormLayout;
    form->addRow(tr("Type of device:"), m_devices);
    form->addRow(tr("Brand:"), m_brands);
    form->addRow(tr("Code set: "), m_codeSets);
    m_failure->setObjectName("labelFailure");
    m_failure->setWordWrap(true);
    m_failure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_failure->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("buttonOk");
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("buttonCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(m_body);
    layout->addWidget(m_failure);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgIrDatabase::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgIrDatabase::reject);
    // Each Choose call answers whether the choice was taken; the lists are redrawn only when it
    // answers true.
    connect(m_devices, &CIrListCombo::Chosen, this, [this](int index) {
        if (Logic().ChooseDevice(index))
            ShowLists();
    });
    connect(m_brands, &CIrListCombo::Chosen, this, [this](int index) {
        if (Logic().ChooseBrand(index))
            ShowLists();
    });
    connect(m_codeSets, &CIrListCombo::Chosen, this, [this](int index) {
        if (Logic().ChooseCodeSet(index))
            ShowLists();
    });
}

// Logic and OpenLogic are pure virtual, so they cannot be used from this constructor. Opening
// waits for the first show, when the subclass is fully built. m_opened keeps a later show from
// opening the logic again.
void CDlgIrDatabase::showEvent(QShowEvent* event) {
    if (!m_opened) {
        m_opened = true;
        OpenLogic();
        ShowLists();
        const std::string& failure = Logic().GetFailure();
        // The text is set even when there is no failure, but the label only shows when the logic
        // reported one.
        m_failure->setText(tr(FailurePrefix) + QString::fromStdString(failure));
        m_failure->setVisible(!failure.empty());
        // The dialog was sized for its empty lists before they were filled.
        adjustSize();
    }
    QDialog::showEvent(event);
}

void CDlgIrDatabase::ShowLists() {
    m_devices->ShowList(Logic().GetDevices());
    m_brands->ShowList(Logic().GetBrands());
    m_codeSets->ShowList(Logic().GetCodeSets());
}

void CDlgIrDatabase::SetUpperListsEnabled(bool enabled) {
    for (CIrListCombo* combo : {m_devices, m_brands, m_codeSets})
        combo->setEnabled(enabled);
}

void CDlgIrDatabase::reject() {
    Logic().Cancel();
    QDialog::reject();
}
