/*
 * Shows and edits a device's choice of IR or RF, and the RF extender's channel and ID, through a
 * CRFLogic that holds the document and folder. Two radio buttons pick the mode. Two non-wrapping
 * dials, each ranged from 0 to the logic's maximum, set the knobs. Either input goes to the logic
 * and then to Done, which re-reads the state and, only when the model changed, asks the sheet to
 * refresh with RefreshCode. UpdatePage blocks the dials' signals while it sets them, so showing a
 * value never stores it.
 */
#include "PropPgeRF.h"

#include <QDial>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// A caption centred above its dial, wrapped to the width of its grid column.
QLabel* WrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

CPropPgeRF::CPropPgeRF(QWidget* parent) : CPropertyPage(parent) {
    setObjectName("PropPgeRF");
    m_ir = new QRadioButton(tr("IR enabled"), this);
    m_ir->setObjectName("radioIR");
    m_ir->setToolTip(tr("The remote sends this device's codes as infrared light"));
    m_rf = new QRadioButton(tr("RF enabled"), this);
    m_rf->setObjectName("radioRF");
    m_rf->setToolTip(tr("The remote sends this device's codes by radio to an RF extender"));
    // The dial's range starts at 0, so a maximum of 15 gives 16 notches, 0 to 15.
    m_channel = AddDial("dialChannel", CRFLogic::MaxChannel, tr("RF channel"));
    m_extender = AddDial("dialExtender", CRFLogic::MaxExtender, tr("Extender ID"));
    m_channelValue = new QLabel(this);
    m_channelValue->setObjectName("labelChannel");
    m_extenderValue = new QLabel(this);
    m_extenderValue->setObjectName("labelExtender");

    auto* modes = new QHBoxLayout;
    modes->addWidget(m_ir);
    modes->addWidget(m_rf);
    modes->addStretch();
    // Two columns, channel left and extender right, each with caption, dial and value line.
    auto* knobs = new QGridLayout;
    knobs->addWidget(
        WrappedLabel(tr("Select the RF Channel you have set on the RF Extender."), this), 0, 0);
    knobs->addWidget(
        WrappedLabel(tr("Select the Extender ID you have set on the RF Extender."), this), 0, 1);
    knobs->addWidget(m_channel, 1, 0, Qt::AlignHCenter);
    knobs->addWidget(m_extender, 1, 1, Qt::AlignHCenter);
    knobs->addWidget(m_channelValue, 2, 0, Qt::AlignHCenter);
    knobs->addWidget(m_extenderValue, 2, 1, Qt::AlignHCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modes);
    layout->addSpacing(8);
    layout->addLayout(knobs);
    layout->addStretch();

    // clicked, not toggled, so only a user's click stores the mode; setChecked in UpdatePage does
    // not emit it.
    connect(m_ir, &QRadioButton::clicked, this, &CPropPgeRF::OnModeClicked);
    connect(m_rf, &QRadioButton::clicked, this, &CPropPgeRF::OnModeClicked);
    UpdatePage();
}

QDial* CPropPgeRF::AddDial(const char* name, int maximum, const QString& tip) {
    auto* dial = new QDial(this);
    dial->setObjectName(name);
    dial->setRange(0, maximum);
    dial->setNotchesVisible(true);
    dial->setWrapping(false);
    // One page step moves the knob by a single value.
    dial->setPageStep(1);
    // A drag records one change when the knob is let go, not one per step.
    dial->setTracking(false);
    dial->setFixedSize(96, 96);
    dial->setToolTip(tip);
    // Both dials share one slot, which always sends the channel and extender together.
    connect(dial, &QDial::valueChanged, this, &CPropPgeRF::OnKnobTurned);
    return dial;
}

void CPropPgeRF::ShowTarget(const CPropertyTarget& target) {
    m_logic.SetTarget(target.document, target.folder);
    UpdatePage();
}

void CPropPgeRF::UpdatePage() {
    const CRFLogic::State state = m_logic.GetState();
    const QSignalBlocker blockChannel(m_channel);
    const QSignalBlocker blockExtender(m_extender);
    m_ir->setEnabled(state.available);
    m_rf->setEnabled(state.available);
    // Exactly one radio button is checked; the RF state alone decides which.
    m_ir->setChecked(!state.rfEnabled);
    m_rf->setChecked(state.rfEnabled);
    m_channel->setValue(state.channel);
    m_extender->setValue(state.extender);
    // Without RF the dials and their value lines are greyed but still show the stored numbers.
    m_channel->setEnabled(state.rfEnabled);
    m_extender->setEnabled(state.rfEnabled);
    m_channelValue->setText(tr("Channel %1").arg(state.channel));
    m_extenderValue->setText(tr("Extender ID %1").arg(state.extender));
    m_channelValue->setEnabled(state.rfEnabled);
    m_extenderValue->setEnabled(state.rfEnabled);
}

void CPropPgeRF::OnModeClicked() {
    // The RF button decides: clicking IR leaves RF unchecked, so false goes to the logic.
    Done(m_logic.SetRFEnabled(m_rf->isChecked()));
}

void CPropPgeRF::OnKnobTurned() {
    // Both current dial values go to the logic, whichever knob was turned.
    Done(m_logic.SetKnobs(m_channel->value(), m_extender->value()));
}

// The page re-reads even when nothing changed, so a refused value snaps the controls back to the
// model.
void CPropPgeRF::Done(bool changed) {
    UpdatePage();
    if (changed)
        emit refreshRequested(RefreshCode);
}
