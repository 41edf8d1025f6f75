/*
 * Builds the progress window and ties it to a worker through CProgressController. The constructor
 * lays out the transfer animation when there is one, a fixed-width text, a 0-100 bar and Cancel.
 * It connects the controller's ProgressChanged and Finished to OnProgress and OnFinished. Run
 * builds the dialog, sets the save file for a save, starts the worker and then runs the modal
 * loop; SetSaveFile comes before Start because it resets the title and first text. reject asks the
 * controller to cancel while the job runs and records the outcome that GetResult reports.
 */
#include "DlgProgress.h"

#include "ProgressAnimation.h"
#include "WorkerThread.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

// An upload runs the animation from the remote; a download or revert runs it towards the remote.
CDlgProgress::CDlgProgress(CProgressType::Type type, CDeviceLink* link, QWidget* parent)
    : QDialog(parent), m_controller(type, link), m_text(new QLabel(this)),
      m_bar(new QProgressBar(this)), m_cancel(new QPushButton(tr("Cancel"), this)) {
    setObjectName("progressDialog");
    setModal(true);
    // No help button; the close box stays, acting as Cancel.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    if (IsTransfer(type)) {
        m_animation = new CProgressAnimation(type == CProgressType::PROG_UPLOAD
                                                 ? CProgressAnimation::Direction::FromRemote
                                                 : CProgressAnimation::Direction::ToRemote,
                                             this);
        layout->addWidget(m_animation);
    }
    m_text->setObjectName("progressText");
    // A fixed width: a long file name in the text is shortened instead of widening the window.
    m_text->setFixedWidth(TextWidth);
    layout->addWidget(m_text);
    m_bar->setObjectName("progressBar");
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    layout->addWidget(m_bar);
    m_cancel->setObjectName("progressCancel");
    m_cancel->setAutoDefault(false);
    // A save cannot be cancelled: its button would only promise what it cannot do.
    m_cancel->setEnabled(type != CProgressType::PROG_SAVE);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &CDlgProgress::reject);
    connect(&m_controller, &CProgressController::ProgressChanged, this, &CDlgProgress::OnProgress);
    connect(&m_controller, &CProgressController::Finished, this, &CDlgProgress::OnFinished);
    setWindowTitle(QString::fromStdString(m_controller.GetTitle()));
    ShowText(QString::fromStdString(CProgressType::FirstText(type)));
    // SetFixedSize holds the window at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CDlgProgress::~CDlgProgress() = default;

bool CDlgProgress::IsTransfer(CProgressType::Type type) {
    return type == CProgressType::PROG_DOWNLOAD || type == CProgressType::PROG_UPLOAD ||
           type == CProgressType::PROG_REVERT;
}

void CDlgProgress::SetSaveFile(const SaveFile& save) {
    // The controller is told whether a ZCF file is packed, the inverse of documentOnly.
    m_controller.SetSaveFile(save.fileName, !save.documentOnly);
    setWindowTitle(QString::fromStdString(m_controller.GetTitle()));
    ShowText(
        QString::fromStdString(CProgressType::FirstText(m_controller.GetType(), save.fileName)));
}

bool CDlgProgress::Start(std::unique_ptr<CWorkerThread> worker) {
    if (!m_controller.Start(std::move(worker)))
        return false;
    // The current value and text are shown at once, so the window does not open with the
    // constructor's defaults.
    OnProgress(m_controller.GetProgressValue(),
               QString::fromStdString(m_controller.GetProgressText()));
    return true;
}

CDlgProgress::Result CDlgProgress::GetResult() const {
    return {result() == Accepted, m_cancelled, m_closeDocument};
}

CDlgProgress::Result CDlgProgress::Run(QWidget* parent, CProgressType::Type type,
                                       std::unique_ptr<CWorkerThread> worker, CDeviceLink* link,
                                       const SaveFile& save) {
    CDlgProgress dialog(type, link, parent);
    if (type == CProgressType::PROG_SAVE)
        dialog.SetSaveFile(save);
    // When the worker cannot start, the modal loop never runs and a default Result, with all three
    // flags false, is returned.
    if (!dialog.Start(std::move(worker)))
        return {};
    dialog.exec();
    return dialog.GetResult();
}

void CDlgProgress::OnProgress(int value, const QString& text) {
    // A value outside 0..100 is clamped: 120 shows as 100 and -5 as 0.
    m_bar->setValue(std::clamp(value, 0, 100));
    ShowText(text);
}

// The whole text stays in the tooltip when it had to be shortened.
void CDlgProgress::ShowText(const QString& text) {
    // ElideMiddle keeps both ends of the text, so a long path still shows its file name at the
    // end.
    const QString shown = m_text->fontMetrics().elidedText(text, Qt::ElideMiddle, TextWidth);
    m_text->setText(shown);
    m_text->setToolTip(shown == text ? QString() : text);
}

void CDlgProgress::OnFinished(bool ok) {
    // The finished outcome ends exec; GetResult reads it back as ok.
    done(ok ? Accepted : Rejected);
}

void CDlgProgress::reject() {
    // Once the job has ended, Cancel only closes the window.
    if (!m_controller.IsRunning()) {
        QDialog::reject();
        return;
    }
    switch (m_controller.Cancel()) {
    // A refused cancel, as for a save, leaves the window open and the job running.
    case CProgressController::CancelOutcome::Refused:
        return;
    case CProgressController::CancelOutcome::CloseDocument:
        m_closeDocument = true;
        break;
    case CProgressController::CancelOutcome::Cancelled:
        break;
    }
    m_cancelled = true;
    done(Rejected);
}
