/*
 * Implements the port dialog on top of a CComPort and a CConnectionChoice. The combo box lists the
 * choice's entries, stores each entry's port number as item data, and starts on the choice's
 * selection. The label beneath shows the selected entry's device path, or the typed text when that
 * text matches no entry. On OK, typed text is checked and stored through CPreferencesPort;
 * otherwise the chosen entry's index goes to the choice, whose OnOK stores it.
 */
#include "DlgConnection.h"

#include "ComPort.h"
#include "PreferencesPort.h"
#include "Prompt.h"
#include "SystemPortSource.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// m_choice is built from m_setting, which works only because m_setting is declared before m_choice
// in the class.
CDlgConnection::CDlgConnection(const CComPort& ports, const CRegistry* registry, QWidget* parent,
                               CPrompt* prompt)
    : QDialog(parent), m_ports(ports), m_registry(registry), m_prompt(prompt), m_setting(registry),
      m_choice(ports, m_setting), m_combo(new QComboBox(this)), m_device(new QLabel(this)),
      m_problem(new QLabel(this)) {
    setObjectName("connectionDialog");
    setWindowTitle(tr(Title));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_combo->setObjectName("connectionPort");
    for (const CConnectionChoice::Entry& entry : m_choice.GetEntries())
        m_combo->addItem(QString::fromStdString(entry.text), entry.number);
    m_combo->setCurrentIndex(m_choice.GetSelection());
    // Any device path may be typed over the list.
    m_combo->setEditable(true);
    // NoInsert keeps typed text out of the list, so TypedPath can tell typed text from a chosen
    // entry with findText.
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setMinimumContentsLength(28);
    m_combo->setToolTip(tr("A port found, or the device path of another one, such as "
                           "/dev/serial/by-id/... or the virtual remote's pseudo-terminal"));
    // When no ports were found, the edit field is cleared so the placeholder shows instead of the
    // lone entry's text.
    if (m_ports.GetPorts().empty())
        m_combo->setEditText(QString());
    m_combo->lineEdit()->setPlaceholderText(tr("type a device path"));
    // The numbers shift when ports come and go: the device path tells which port it is.
    m_device->setObjectName("connectionDevice");
    m_device->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* form = new QFormLayout;
    form->addRow(tr("Serial port:"), m_combo);
    form->addRow(tr("Device:"), m_device);
    m_problem->setObjectName("connectionProblem");
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet("color: #b00000");
    m_problem->hide();
    form->addRow(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("connectionOk");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("connectionCancel");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgConnection::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgConnection::reject);
    connect(m_combo, &QComboBox::currentIndexChanged, this, &CDlgConnection::ShowDevice);
    // Any edit hides the previous problem. Text that matches no entry is shown as the device; text
    // that matches an entry leaves the label as it was.
    connect(m_combo, &QComboBox::editTextChanged, this, [this] {
        m_problem->hide();
        const std::string typed = TypedPath();
        if (!typed.empty())
            m_device->setText(QString::fromStdString(typed));
    });
    ShowDevice(m_combo->currentIndex());
}

bool CDlgConnection::Run(QWidget* parent, const CRegistry* registry) {
    const CSystemPortSource source;
    const CComPort ports(source, registry);
    CDlgConnection dialog(ports, registry, parent);
    return dialog.exec() == Accepted;
}

void CDlgConnection::ShowDevice(int index) {
    // Item data holds the entry's port number; an empty device path is shown as "none".
    const std::string path = m_ports.GetDevicePath(m_combo->itemData(index).toInt());
    m_device->setText(path.empty() ? tr("none") : QString::fromStdString(path));
}

std::string CDlgConnection::TypedPath() const {
    const QString text = m_combo->currentText().trimmed();
    // Text equal to an entry, for example "COM3", counts as choosing that entry rather than typing
    // a path.
    if (m_combo->findText(text) >= 0)
        return {};
    return text.toStdString();
}

bool CDlgConnection::AcceptTyped(const std::string& path) {
    const std::string problem = CPreferencesPort::Problem(path);
    // With no problem, OK succeeds when Store succeeds. Without a registry it succeeds whatever
    // Store returns, since nothing can be stored then.
    if (problem.empty())
        return CPreferencesPort::Store(m_ports, m_registry, path) || !m_registry;
    m_problem->setText(QString::fromStdString(problem));
    m_problem->show();
    // The problem is always shown below the field; a warning box is added only when a prompt was
    // given.
    if (m_prompt)
        m_prompt->Tell(problem, Title, CPrompt::Icon::Warning);
    return false;
}

void CDlgConnection::accept() {
    // "No ports found" with nothing typed keeps the stored port.
    if (const std::string typed = TypedPath(); !typed.empty()) {
        if (AcceptTyped(typed))
            QDialog::accept();
        return;
    }
    // Here the text either names an entry or is empty. The index found, -1 for empty text unless
    // an entry is itself empty, goes to the choice before OnOK stores it.
    m_choice.Select(m_combo->findText(m_combo->currentText().trimmed()));
    m_choice.OnOK();
    QDialog::accept();
}
