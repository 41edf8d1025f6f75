/*
 * Builds the emulator's window around a simulation and a screen renderer that it creates from the
 * document and owns. The remote body sits in a scroll area, with a zoom choice, an action log and
 * a status line beside it. The simulation's Changed signal refreshes the status fields, the body's
 * image and the status line, and its Logged signal adds a line to the log. A one-second timer
 * refreshes the status fields and the body but not the status line. A zoom change resizes the
 * body, then refits the scroll area and the window.
 */
#include "EmulatorWindow.h"

#include "DocBase.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "RemoteBody.h"
#include "RemoteScreen.h"
#include "RemoteSimulation.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

CEmulatorWindow::CEmulatorWindow(CDocBase& document, const QString& fileName, QWidget* parent)
    : QWidget(parent), m_simulation(std::make_unique<CRemoteSimulation>(document)),
      m_screen(std::make_unique<CRemoteScreen>(document)) {
    setObjectName("EmulatorWindow");
    setWindowTitle("Emulator - " + QFileInfo(fileName).fileName());
    // A beep action sounds the platform's beep; the action's own settings are not used here.
    m_simulation->SetBeeper([](const CActionBeep&) { QApplication::beep(); });
    // Filled before the body is created, because CRemoteBody's constructor renders the screen once
    // and that first image should already show the current time.
    m_simulation->UpdateStatusFields(QDateTime::currentDateTime());

    m_body = new CRemoteBody(*m_simulation, *m_screen);
    auto* scroll = new QScrollArea;
    m_scroll = scroll;
    scroll->setObjectName("RemoteArea");
    scroll->setWidget(m_body);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setFrameShape(QFrame::NoFrame);
    // Needs m_scroll and m_body to be set; the body already has its fixed size from its
    // constructor.
    FitRemote();

    m_log = new QPlainTextEdit;
    m_log->setObjectName("ActionLog");
    m_log->setReadOnly(true);
    m_log->setMinimumWidth(260);
    m_zoom = new QComboBox;
    m_zoom->setObjectName("Zoom");
    m_zoom->addItems({"1x", "2x"});
    // Kept out of focus so that typed keys stay with the body, which turns them into key presses.
    m_zoom->setFocusPolicy(Qt::NoFocus);
    auto* zoomLabel = new QLabel("&Zoom:");
    zoomLabel->setBuddy(m_zoom);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(zoomLabel);
    zoomRow->addWidget(m_zoom);
    zoomRow->addStretch();
    auto* logTitle = new QLabel("Actions:");
    auto* side = new QVBoxLayout;
    side->addLayout(zoomRow);
    side->addWidget(logTitle);
    side->addWidget(m_log, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(scroll, 1);
    top->addLayout(side);
    m_status = new QLabel;
    m_status->setObjectName("StatusLine");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_status);

    connect(m_simulation.get(), &CRemoteSimulation::Changed, this, &CEmulatorWindow::OnChanged);
    connect(m_simulation.get(), &CRemoteSimulation::Logged, this, &CEmulatorWindow::OnLogged);
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &CEmulatorWindow::OnZoom);
    connect(&m_clock, &QTimer::timeout, this, &CEmulatorWindow::OnClock);
    m_clock.start(1000);
    // Fills the status line once, because no Changed signal has arrived yet.
    OnChanged();
    m_body->setFocus();
}

CEmulatorWindow::~CEmulatorWindow() = default;

QString CEmulatorWindow::StatusText() const {
    const CFolderDevice* device = m_simulation->CurrentDevice();
    const CFolderPage* page = m_simulation->CurrentPage();
    if (!device || !page)
        return "The configuration has no page to show";
    // For a device named "TV" and a page named "Main" this gives "TV - Main  (page " followed by
    // the simulation's page number text and ")".
    return QString::fromStdString(device->GetFolderName() + " - " + page->GetFolderName() +
                                  "  (page " + m_simulation->PageNumberText() + ")");
}

void CEmulatorWindow::OnChanged() {
    m_simulation->UpdateStatusFields(QDateTime::currentDateTime());
    m_body->Refresh();
    m_status->setText(StatusText());
}

void CEmulatorWindow::OnLogged(const QString& line) {
    m_log->appendPlainText(line);
}

void CEmulatorWindow::OnClock() {
    // Only the time-based fields change here; the status line keeps the text OnChanged last set.
    m_simulation->UpdateStatusFields(QDateTime::currentDateTime());
    m_body->Refresh();
}

void CEmulatorWindow::OnZoom(int index) {
    // Index 0 (1x) gives zoom 1 and index 1 (2x) gives zoom 2.
    m_body->SetZoom(index + 1);
    FitRemote();
    // Lets the window grow or shrink to the scroll area's new minimum size.
    adjustSize();
}

// The whole remote where the desktop has room for it; it scrolls where it has not.
void CEmulatorWindow::FitRemote() {
    // Used as the limit when there is no primary screen.
    QSize room(4096, 4096);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        room = screen->availableGeometry().size() - QSize(360, 80);
    // Adds an 8-pixel margin and bounds the result by room. For example, a body of 968 by 1608
    // with room of 1560 by 1000 gives a minimum of 968 by 1000, so the rest scrolls vertically.
    m_scroll->setMinimumSize((m_body->size() + QSize(8, 8)).boundedTo(room));
}
