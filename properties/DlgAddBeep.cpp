/*
 * Builds the beep dialog and keeps its widgets in step with a CBeepDialogLogic that holds the
 * values. Each slider move or typed frequency goes into the logic, and the widgets are then set
 * from it with slider signals blocked, so setting them does not re-enter the handlers. OK hands
 * both typed texts to the logic. The logic's Accept, given the prompt, either lets the dialog
 * close or leaves values that are shown again.
 */
#include "DlgAddBeep.h"

#include "DialogOkCancel.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

using Logic = CBeepDialogLogic;

CDlgAddBeep::CDlgAddBeep(const CActionDialogs::Beep& beep, CPrompt& prompt, QWidget* parent)
    : QDialog(parent), m_logic(beep), m_prompt(prompt) {
    setObjectName("DlgAddBeep");
    setWindowTitle("Add Beep");
    setModal(true);

    // The step serves as tick interval, single step and page step, so arrow and Page keys move by
    // one tick.
    m_frequencySlider = MakeSlider("sliderFrequency", Logic::MinFrequency, Logic::MaxFrequency,
                                   Logic::FrequencyTick);
    m_frequencySlider->setToolTip("Frequency in hertz");
    m_frequencyEdit = new QLineEdit;
    m_frequencyEdit->setObjectName("editFrequency");
    m_frequencyEdit->setMaximumWidth(70);
    m_volumeSlider =
        MakeSlider("sliderVolume", Logic::MinVolume, Logic::MaxVolume, Logic::VolumeSnap);
    m_volumeSlider->setPageStep(Logic::VolumeSnap);
    m_volumeSlider->setToolTip("Volume");
    m_volumeLabel = new QLabel;
    m_volumeLabel->setObjectName("labelVolume");
    m_volumeLabel->setAlignment(Qt::AlignCenter);
    m_durationEdit = new QLineEdit;
    m_durationEdit->setObjectName("editDuration");
    m_durationEdit->setMaximumWidth(70);

    auto* sliders = new QGridLayout;
    auto* frequencyLabel = new QLabel("&Frequency (Hz)");
    frequencyLabel->setBuddy(m_frequencyEdit);
    auto* volumeLabel = new QLabel("&Volume");
    volumeLabel->setBuddy(m_volumeSlider);
    sliders->addWidget(frequencyLabel, 0, 0, Qt::AlignHCenter);
    sliders->addWidget(volumeLabel, 0, 1, Qt::AlignHCenter);
    sliders->addWidget(m_frequencySlider, 1, 0, Qt::AlignHCenter);
    sliders->addWidget(m_volumeSlider, 1, 1, Qt::AlignHCenter);
    sliders->addWidget(m_frequencyEdit, 2, 0, Qt::AlignHCenter);
    sliders->addWidget(m_volumeLabel, 2, 1, Qt::AlignHCenter);
    sliders->setHorizontalSpacing(24);

    auto* duration = new QHBoxLayout;
    auto* durationLabel = new QLabel("&Duration:");
    durationLabel->setBuddy(m_durationEdit);
    duration->addWidget(durationLabel);
    duration->addWidget(m_durationEdit);
    duration->addWidget(new QLabel("sec"));
    duration->addStretch();

    QDialogButtonBox* buttons = CDialogOkCancel::Make(*this, [this] { OnOk(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sliders);
    layout->addLayout(duration);
    layout->addWidget(buttons);
    // With SetFixedSize the dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_frequencySlider, &QSlider::valueChanged, this, &CDlgAddBeep::OnFrequencySlider);
    connect(m_frequencyEdit, &QLineEdit::textEdited, this, &CDlgAddBeep::OnFrequencyEdited);
    connect(m_volumeSlider, &QSlider::valueChanged, this, &CDlgAddBeep::OnVolumeSlider);
    // Tab follows the columns: the frequency slider and its field, then volume, then duration.
    setTabOrder(m_frequencySlider, m_frequencyEdit);
    setTabOrder(m_frequencyEdit, m_volumeSlider);
    setTabOrder(m_volumeSlider, m_durationEdit);
    ShowFields();
}

// Vertical, highest value at the top, ticks on both sides.
QSlider* CDlgAddBeep::MakeSlider(const char* name, int minimum, int maximum, int step) {
    auto* slider = new QSlider(Qt::Vertical);
    slider->setObjectName(name);
    slider->setRange(minimum, maximum);
    slider->setTickInterval(step);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setSingleStep(step);
    slider->setPageStep(step);
    slider->setMinimumHeight(160);
    return slider;
}

void CDlgAddBeep::ShowFields() {
    // The sliders are blocked so that setting them does not run OnFrequencySlider or
    // OnVolumeSlider. The line edits need no blocker, since textEdited only fires for the user's
    // typing.
    const QSignalBlocker frequency(m_frequencySlider);
    const QSignalBlocker volume(m_volumeSlider);
    m_frequencyEdit->setText(QString::fromStdString(m_logic.GetFrequencyText()));
    m_frequencySlider->setValue(m_logic.GetFrequencySliderPosition());
    m_volumeSlider->setValue(m_logic.GetVolume());
    m_volumeLabel->setText(QString::number(m_logic.GetVolume()));
    m_durationEdit->setText(QString::fromStdString(m_logic.GetDurationText()));
}

void CDlgAddBeep::OnFrequencySlider(int position) {
    m_logic.MoveFrequencySlider(position);
    // The duration field is read into the logic first, because ShowFields rewrites every field
    // from the logic and would otherwise drop a duration typed but not yet confirmed.
    m_logic.SetDurationText(m_durationEdit->text().toStdString());
    ShowFields();
}

void CDlgAddBeep::OnFrequencyEdited(const QString& text) {
    m_logic.SetFrequencyText(text.toStdString());
    // Only the slider follows the typing; the field keeps the user's text and cursor as they are.
    const QSignalBlocker blocker(m_frequencySlider);
    m_frequencySlider->setValue(m_logic.GetFrequencySliderPosition());
}

void CDlgAddBeep::OnVolumeSlider(int position) {
    m_logic.MoveVolumeSlider(position);
    // The logic may not keep the position it was given, so the slider is set to the logic's
    // volume, blocked so this does not re-enter the handler.
    const QSignalBlocker blocker(m_volumeSlider);
    m_volumeSlider->setValue(m_logic.GetVolume());
    m_volumeLabel->setText(QString::number(m_logic.GetVolume()));
}

void CDlgAddBeep::OnOk() {
    // The typed frequency is kept to compare after Accept. If the logic changed it, the frequency
    // was the value set right; otherwise the duration was.
    const std::string typedFrequency = m_frequencyEdit->text().toStdString();
    m_logic.SetFrequencyText(typedFrequency);
    m_logic.SetDurationText(m_durationEdit->text().toStdString());
    if (m_logic.Accept(m_prompt)) {
        accept();
        return;
    }
    // After a refusal the fields show the logic's values, which may differ from what was typed.
    ShowFields();
    // Back to the field that was set right, ready for another value.
    QLineEdit* field =
        m_logic.GetFrequencyText() != typedFrequency ? m_frequencyEdit : m_durationEdit;
    field->setFocus();
    field->selectAll();
}
