#include "SheetDock.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

CSheetDock::CSheetDock(const QString& objectName, const QString& title, Qt::DockWidgetArea area,
                       QMainWindow& mainWindow)
    : QDockWidget(title, &mainWindow), m_mainWindow(mainWindow) {
    setObjectName(objectName);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    mainWindow.addDockWidget(area, this);
    // Hidden until its command opens it; the saved state puts it back where it was left.
    hide();
}

// The scroll area comes with the first sheet: a start shows no sheet and need not make it.
void CSheetDock::MakeScrollArea() {
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(objectName() + "Scroll");
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    setWidget(m_scroll);
}

void CSheetDock::SetSheet(QWidget* sheet) {
    if (!m_scroll)
        MakeScrollArea();
    if (QWidget* old = m_scroll->takeWidget(); old && old != sheet)
        old->removeEventFilter(this);
    // A sheet made as a window of its own becomes a part of the dock.
    sheet->setWindowFlags(Qt::Widget);
    m_scroll->setWidget(sheet);
    sheet->installEventFilter(this);
    sheet->show();
    setWindowTitle(sheet->windowTitle());
    connect(sheet, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle,
            Qt::UniqueConnection);
    if (!m_placed) {
        m_placed = true;
        // Once the sheet has laid out its pages.
        QTimer::singleShot(0, this, &CSheetDock::FitWidth);
    }
}

// The first sheet shows whole across: as wide as it asks for, with room for the scroll bar
// that a low window brings, but never more than half the main window: the pages come first.
void CSheetDock::FitWidth() {
    QWidget* sheet = GetSheet();
    if (!sheet || isFloating())
        return;
    const int wanted = std::max(sheet->sizeHint().width(), sheet->minimumSizeHint().width()) +
                       m_scroll->verticalScrollBar()->sizeHint().width();
    // A dock that shares its column with a wider one leaves that one whole.
    if (wanted <= width())
        return;
    m_mainWindow.resizeDocks({this}, {std::min(wanted, m_mainWindow.width() / 2)}, Qt::Horizontal);
}

QWidget* CSheetDock::GetSheet() const {
    return m_scroll ? m_scroll->widget() : nullptr;
}

void CSheetDock::Present() {
    show();
    raise();
}

void CSheetDock::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    if (event->isAccepted())
        emit CloseRequested();
}

// A sheet made as a dialog would close on Escape; in a dock Escape only leaves it.
bool CSheetDock::eventFilter(QObject* watched, QEvent* event) {
    if (watched == GetSheet() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        emit EscapePressed();
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}
