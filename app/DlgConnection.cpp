#include "DlgConnection.h"

#include "ComPort.h"
#include "SystemPortSource.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDlgConnection::CDlgConnection(const CComPort& ports, const CRegistry* registry, QWidget* parent)
    : QDialog(parent), m_ports(ports), m_setting(registry), m_choice(ports, m_setting),
      m_combo(new QComboBox(this)), m_device(new QLabel(this)) {
    setObjectName("connectionDialog");
    setWindowTitle(tr(Title));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_combo->setObjectName("connectionPort");
    for (const CConnectionChoice::Entry& entry : m_choice.GetEntries())
        m_combo->addItem(QString::fromStdString(entry.text), entry.number);
    m_combo->setCurrentIndex(m_choice.GetSelection());
    m_combo->setEnabled(!m_ports.GetPorts().empty());
    m_combo->setMinimumWidth(180);
    // The numbers shift when ports come and go: the device path tells which port it is.
    m_device->setObjectName("connectionDevice");
    m_device->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* form = new QFormLayout;
    form->addRow(tr("Serial port:"), m_combo);
    form->addRow(tr("Device:"), m_device);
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
    ShowDevice(m_combo->currentIndex());
}

bool CDlgConnection::Run(QWidget* parent, const CRegistry* registry) {
    const CSystemPortSource source;
    const CComPort ports(source, registry);
    CDlgConnection dialog(ports, registry, parent);
    return dialog.exec() == Accepted;
}

void CDlgConnection::ShowDevice(int index) {
    const std::string path = m_ports.GetDevicePath(m_combo->itemData(index).toInt());
    m_device->setText(path.empty() ? tr("none") : QString::fromStdString(path));
}

void CDlgConnection::accept() {
    m_choice.Select(m_combo->currentIndex());
    m_choice.OnOK();
    QDialog::accept();
}
