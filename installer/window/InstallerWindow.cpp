/*
 * Builds the installer's dialog and drives its one download. The constructor lays out the widgets,
 * connects the job's progress and end signals, and lists the ports. Download asks the prompt
 * before it starts the job, and SetPhase turns each phase into enabled controls and a status line
 * through CInstallerState. Messages from the job's worker reach the user through the relay prompt,
 * whose listener keeps the last warning or stop text in m_reason for a failure's status line.
 * m_phase decides whether Cancel, progress updates, refreshing and closing take effect while a
 * download runs or is being cancelled.
 */
#include "InstallerWindow.h"

#include "ConnectionChoice.h"
#include "InstallerIcon.h"
#include "InstallerJob.h"
#include "ProductRecord.h"
#include "RelayPrompt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using Phase = CInstallerState::Phase;

// m_relay is declared before m_job, so it is built first; the job is constructed with *m_relay and
// needs it to exist. Both take this window as their Qt parent.
CInstallerWindow::CInstallerWindow(const CInstallerLayout& layout, CPrompt& prompt,
                                   const CPortSource& source, const CRegistry* registry,
                                   QWidget* parent)
    : QDialog(parent), m_layout(layout), m_prompt(prompt), m_ports(source, registry),
      m_setting(registry),
      m_relay(new CRelayPrompt(
          prompt,
          [this](const std::string& text, CPrompt::Icon icon) {
              // Only warnings and stops become the reason, so a question or an information message
              // never replaces it; Download clears the reason before each start.
              if (icon == CPrompt::Icon::Warning || icon == CPrompt::Icon::Stop)
                  m_reason = text;
          },
          this)),
      m_job(new CInstallerJob(layout, *m_relay, this)) {
    setObjectName("installerWindow");
    setWindowTitle(QString::fromStdString(CInstallerState::WindowTitle(layout.configurationName)));
    setWindowIcon(CInstallerIcon::Draw(32));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Build must come before the connections and RefreshPorts, because RefreshPorts fills m_port
    // and SetPhase touches every button.
    Build();
    connect(m_job, &CInstallerJob::ProgressChanged, this, &CInstallerWindow::OnProgress);
    connect(m_job, &CInstallerJob::Ended, this, &CInstallerWindow::OnEnded);
    // RefreshPorts ends in SetPhase(Idle), which sets the first enabled controls and status line.
    RefreshPorts();
    // The port is the first thing a user chooses; the read-only texts are only to read.
    m_port->setFocus();
}

// The job goes first: its worker may still need the relay to be answered.
CInstallerWindow::~CInstallerWindow() {
    // Deleting a child removes it from its parent's children, so QObject does not delete it a
    // second time.
    delete m_job;
}

void CInstallerWindow::SetSettle(std::chrono::milliseconds settle) {
    m_job->SetSettle(settle);
}

void CInstallerWindow::Build() {
    auto* distributor = new QLineEdit(QString::fromStdString(m_layout.distributor), this);
    distributor->setObjectName("installerDistributor");
    distributor->setReadOnly(true);
    auto* comments = new QPlainTextEdit(QString::fromStdString(m_layout.comments), this);
    comments->setObjectName("installerComments");
    comments->setReadOnly(true);
    // The box is fixed at four text lines plus a small margin, so a long comment scrolls instead
    // of making the dialog taller.
    comments->setFixedHeight(comments->fontMetrics().lineSpacing() * 4 + 12);
    m_port = new QComboBox(this);
    m_port->setObjectName("installerPort");
    m_port->setMinimumWidth(160);
    m_refresh = new QPushButton(tr("&Refresh"), this);
    m_refresh->setObjectName("installerRefresh");
    auto* portRow = new QHBoxLayout;
    // With stretch factor 1 the combo box takes the spare width, and Refresh keeps its own size.
    portRow->addWidget(m_port, 1);
    portRow->addWidget(m_refresh);
    m_device = new QLabel(this);
    m_device->setObjectName("installerDevice");
    // The user can select the device path with the mouse and copy it.
    m_device->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* form = new QFormLayout;
    form->addRow(tr("Distributor:"), distributor);
    form->addRow(tr("Comments:"), comments);
    form->addRow(tr("Serial port:"), portRow);
    form->addRow(tr("Device:"), m_device);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName("installerProgress");
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_status = new QLabel(this);
    m_status->setObjectName("installerStatus");
    m_status->setWordWrap(true);
    // A failure's reason takes up to three lines.
    m_status->setMinimumHeight(m_status->fontMetrics().lineSpacing() * 3);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_download = new QPushButton(tr("&Download"), this);
    m_download->setObjectName("installerDownload");
    // As the default button, Download is the one Enter presses.
    m_download->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName("installerCancel");
    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName("installerClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_download);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildHeader());
    layout->addLayout(form);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    setMinimumWidth(460);

    connect(m_refresh, &QPushButton::clicked, this, &CInstallerWindow::RefreshPorts);
    // Keeps the device label matched to the chosen port. RefreshPorts blocks this signal while it
    // refills the list.
    connect(m_port, &QComboBox::currentIndexChanged, this, &CInstallerWindow::ShowDevice);
    connect(m_download, &QPushButton::clicked, this, &CInstallerWindow::Download);
    connect(m_cancel, &QPushButton::clicked, this, &CInstallerWindow::CancelDownload);
    // Close goes through the overridden reject, so it obeys the same guard as Escape.
    connect(m_close, &QPushButton::clicked, this, &CInstallerWindow::reject);
}

QWidget* CInstallerWindow::BuildHeader() {
    auto* header = new QWidget(this);
    header->setObjectName("installerHeader");
    auto* icon = new QLabel(header);
    icon->setObjectName("installerIcon");
    icon->setPixmap(CInstallerIcon::Draw(48));
    auto* name = new QLabel(QString::fromStdString(m_layout.configurationName), header);
    name->setObjectName("installerConfiguration");
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    name->setFont(bold);
    // %1 is filled with the model name from the product record.
    auto* explanation =
        new QLabel(tr("Downloads this configuration into your %1 remote control.")
                       .arg(QString::fromStdString(CProductRecord::ZT4700().modelName)),
                   header);
    explanation->setObjectName("installerExplanation");
    explanation->setWordWrap(true);
    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(explanation);
    texts->addStretch(1);
    auto* row = new QHBoxLayout(header);
    // With zero margins the header lines up with the form below it.
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    return header;
}

// The ports are read again; the port chosen in the editor's settings is selected, else the
// first.
void CInstallerWindow::RefreshPorts() {
    m_ports.Enumerate();
    const CConnectionChoice choice(m_ports, m_setting);
    // Blocks currentIndexChanged during clear and refill, so ShowDevice runs only once, below.
    const QSignalBlocker block(m_port);
    m_port->clear();
    for (const CConnectionChoice::Entry& entry : choice.GetEntries())
        m_port->addItem(QString::fromStdString(entry.text), entry.number);
    m_port->setCurrentIndex(choice.GetSelection());
    ShowDevice();
    // Outside a run this also recomputes whether Download is enabled for the new port list. It
    // replaces a Succeeded, Failed or Cancelled status with the idle text.
    if (m_phase != Phase::Running && m_phase != Phase::Cancelling)
        SetPhase(Phase::Idle);
}

void CInstallerWindow::ShowDevice() {
    const std::string path = SelectedDevice();
    // An empty path means there is no usable port and is shown as "none".
    m_device->setText(path.empty() ? tr("none") : QString::fromStdString(path));
}

bool CInstallerWindow::HasPort() const {
    return !SelectedDevice().empty();
}

std::string CInstallerWindow::SelectedDevice() const {
    // The port number stored as the item's data is turned into a device path; HasPort treats an
    // empty result as no port.
    return m_ports.GetDevicePath(m_port->currentData().toInt());
}

void CInstallerWindow::Download() {
    // This is checked again here because Download can be reached while the job is still busy or no
    // port is chosen.
    if (!HasPort() || m_job->IsBusy())
        return;
    const std::string device = SelectedDevice();
    const std::string question = CInstallerState::Question(
        m_layout.configurationName, m_port->currentText().toStdString(), device);
    // Any answer other than Yes leaves the window unchanged.
    if (m_prompt.Ask(question, "", CPrompt::Buttons::YesNo, CPrompt::Icon::Question) !=
        CPrompt::Answer::Yes)
        return;
    // Clearing the reason keeps a warning from an earlier run off this run's status line.
    m_reason.clear();
    m_progress->setValue(0);
    // Running is set before Start, so the controls are locked before the worker can report. If
    // Start fails, the Failed text can show a reason the relay caught during Start.
    SetPhase(Phase::Running);
    if (!m_job->Start(device))
        SetPhase(Phase::Failed);
}

void CInstallerWindow::CancelDownload() {
    if (m_phase != Phase::Running)
        return;
    // Cancelling is shown only while the worker is still busy after the request.
    m_job->Cancel();
    if (m_job->IsBusy())
        SetPhase(Phase::Cancelling);
}

void CInstallerWindow::OnProgress(int value, const QString& text) {
    // Once Cancel is pressed, late progress is ignored, so the bar and the Cancelling text stay
    // put.
    if (m_phase != Phase::Running)
        return;
    m_progress->setValue(value);
    // An empty text keeps the current status line.
    if (!text.isEmpty())
        m_status->setText(text);
}

// A bar left half full would suggest half a configuration in the remote.
void CInstallerWindow::OnEnded(bool ok, bool cancelled) {
    m_progress->setValue(ok ? 100 : 0);
    // ok takes precedence: ok=true gives Succeeded whatever cancelled says, and ok=false with
    // cancelled=true gives Cancelled.
    SetPhase(ok ? Phase::Succeeded : cancelled ? Phase::Cancelled : Phase::Failed);
}

// The status line is rebuilt on every phase change, replacing any text that progress left there.
void CInstallerWindow::SetPhase(Phase phase) {
    m_phase = phase;
    const bool hasPort = HasPort();
    const CInstallerState::Controls enabled = CInstallerState::Enabled(phase, hasPort);
    m_port->setEnabled(enabled.port);
    m_refresh->setEnabled(enabled.refresh);
    m_download->setEnabled(enabled.download);
    m_cancel->setEnabled(enabled.cancel);
    m_close->setEnabled(enabled.close);
    m_status->setText(QString::fromStdString(
        CInstallerState::StatusText(phase, hasPort, m_layout.configurationName, m_reason)));
}

// Escape and the close box end the window only when no download runs.
void CInstallerWindow::reject() {
    // The same guard also blocks the Close button, which calls this slot.
    if (m_phase == Phase::Running || m_phase == Phase::Cancelling)
        return;
    QDialog::reject();
}
