/*
 * Shows and edits a device folder's settings: hidden in the overview, template on the remote, and
 * its IR code set. ShowTarget decides from the folder type whether the target is a home or system
 * device folder and hands the folder to CDeviceSettingsLogic. UpdatePage reads the logic's State
 * (checked and enabled flags plus availability) into the widgets. Each input handler calls the
 * logic, always redraws, and emits changed only when the logic reports a change. The code set
 * button appears only once SetCodeSetChooser has supplied a chooser.
 */
#include "PropPgeDeviceSettings.h"

#include "Folder.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

CPropPgeDeviceSettings::CPropPgeDeviceSettings(QWidget* parent) : CPropertyPage(parent) {
    setObjectName("PropPgeDeviceSettings");
    m_hide = new QCheckBox(tr("Hide the device in the device overview"), this);
    m_hide->setObjectName("checkHidden");
    m_hide->setToolTip(tr("A hidden device does not appear in the remote's device overview"));
    m_template = new QCheckBox(tr("Use the device as a template on the Remote Control"), this);
    m_template->setObjectName("checkTemplate");
    m_template->setToolTip(tr("Offers the device on the remote as a model for new devices "
                              "(advanced mode)"));
    m_noSettings = new QLabel(tr("No Settings available"), this);
    m_noSettings->setObjectName("labelNoSettings");
    m_codeSet = new QPushButton(tr("Code Set..."), this);
    m_codeSet->setObjectName("buttonCodeSet");
    m_codeSet->setToolTip(tr("Choose the device's type of device, brand and code set in the IR "
                             "code database"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_hide);
    layout->addWidget(m_template);
    layout->addWidget(m_noSettings);
    layout->addWidget(m_codeSet, 0, Qt::AlignLeft);
    layout->addStretch();

    connect(m_hide, &QCheckBox::toggled, this, &CPropPgeDeviceSettings::OnHideToggled);
    connect(m_template, &QCheckBox::toggled, this, &CPropPgeDeviceSettings::OnTemplateToggled);
    connect(m_codeSet, &QPushButton::clicked, this, &CPropPgeDeviceSettings::OnCodeSet);
    UpdatePage();
}

void CPropPgeDeviceSettings::ShowTarget(const CPropertyTarget& target) {
    const CFolder* folder = target.folder;
    // A null folder counts as no system folder, so the checkboxes stay visible, with whatever the
    // logic's state says.
    m_systemFolder = folder && (folder->GetFolderType() == CFolder::TypeHomeDevice ||
                                folder->GetFolderType() == CFolder::TypeSystemDevice);
    m_logic.SetTarget(target.document, target.folder);
    UpdatePage();
}

void CPropPgeDeviceSettings::UpdatePage() {
    const CDeviceSettingsLogic::State state = m_logic.GetState();
    // Stops setChecked below from re-entering the toggle handlers and writing the shown state back
    // into the model.
    const QSignalBlocker blockHide(m_hide);
    const QSignalBlocker blockTemplate(m_template);
    m_hide->setVisible(!m_systemFolder);
    m_template->setVisible(!m_systemFolder);
    m_noSettings->setVisible(m_systemFolder);
    m_hide->setChecked(state.hidden);
    m_template->setChecked(state.isTemplate);
    m_hide->setEnabled(state.hideEnabled);
    m_template->setEnabled(state.templateEnabled);
    // Visibility needs both a non-system folder and a chooser, while enabling follows only the
    // logic's availability.
    m_codeSet->setVisible(!m_systemFolder && bool(m_chooser));
    m_codeSet->setEnabled(state.available);
}

// Can be called at any time; the redraw shows or hides the button at once.
void CPropPgeDeviceSettings::SetCodeSetChooser(CodeSetChooser chooser) {
    m_chooser = std::move(chooser);
    UpdatePage();
}

void CPropPgeDeviceSettings::OnCodeSet() {
    // Repeats the button's own conditions, so a call while it is hidden or unavailable does
    // nothing.
    if (!m_chooser || !m_logic.GetState().available)
        return;
    // The chooser gets this page as its parent and the current code set. An empty answer (Cancel)
    // skips SetCodeSet through the short-circuit.
    const std::optional<CExtendedData> chosen = m_chooser(this, m_logic.GetCodeSet());
    const bool done = chosen && m_logic.SetCodeSet(*chosen);
    // Redrawing in every case puts the widgets back on the logic's state when a change was
    // refused.
    UpdatePage();
    if (done)
        emit changed();
}

void CPropPgeDeviceSettings::OnHideToggled(bool checked) {
    // If the logic refuses, UpdatePage resets the checkbox to the stored value and no change is
    // reported.
    const bool done = m_logic.SetHidden(checked);
    UpdatePage();
    if (done)
        emit changed();
}

void CPropPgeDeviceSettings::OnTemplateToggled(bool checked) {
    // Same pattern as hiding: a refused toggle is undone on screen by the redraw.
    const bool done = m_logic.SetTemplate(checked);
    UpdatePage();
    if (done)
        emit changed();
}
