/*
 * Shows the manual in one viewer at a time. A function-local guarded pointer holds the viewer:
 * ShowPage creates it on the first request and reuses it after that. The window deletes itself
 * when closed, which turns the pointer null, so the next request builds a new viewer. Back and
 * Forward use the text browser's own history, and the browser's availability signals enable and
 * disable them. Each new source retitles the window from the page's document title.
 */
#include "ManualViewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A QPointer clears itself when its viewer is deleted, so Find and ShowPage see null rather than a
// dangling window.
QPointer<CManualViewer>& OpenViewer() {
    static QPointer<CManualViewer> viewer;
    return viewer;
}

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& text,
                        QStyle::StandardPixmap icon, const QKeySequence& key) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    // The tip adds the shortcut in the platform's own spelling, e.g. "Back (Alt+Left)" on most
    // desktops.
    button->setToolTip(text + " (" + key.toString(QKeySequence::NativeText) + ")");
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setShortcut(key);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// The fragment is dropped, so Contents always goes back to the top of the first page and not to a
// section inside it.
CManualViewer::CManualViewer(const QUrl& home) : m_home(home.adjusted(QUrl::RemoveFragment)) {
    setObjectName(WindowName);
    setAttribute(Qt::WA_DeleteOnClose);
    m_back = MakeButton(this, "manualBack", tr("Back"), QStyle::SP_ArrowBack,
                        QKeySequence(Qt::ALT | Qt::Key_Left));
    m_forward = MakeButton(this, "manualForward", tr("Forward"), QStyle::SP_ArrowForward,
                           QKeySequence(Qt::ALT | Qt::Key_Right));
    m_homeButton = MakeButton(this, "manualHome", tr("Contents"), QStyle::SP_DirHomeIcon,
                              QKeySequence(Qt::ALT | Qt::Key_Home));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName("manualBrowser");
    // Pages of the manual stay here; a link to the web goes to whatever the desktop has.
    m_browser->setOpenExternalLinks(true);
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_homeButton);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(m_browser);
    // Both start disabled because the browser has no history until a second page is shown; from
    // then on the availability signals switch them.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_homeButton, &QToolButton::clicked, this, [this] { Go(m_home); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &CManualViewer::UpdateTitle);
    // A reading width on most screens, never larger than the screen.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    resize(std::min(820, screen.width()), std::min(700, screen.height()));
}

CManualViewer* CManualViewer::Find() {
    return OpenViewer().data();
}

CManualViewer* CManualViewer::ShowPage(const QUrl& page) {
    QPointer<CManualViewer>& viewer = OpenViewer();
    if (!viewer) {
        // The manual's first page is beside every page of it.
        viewer = new CManualViewer(page.resolved(QUrl("index.html")));
    }
    viewer->Go(page);
    // Showing, raising and activating bring back an existing viewer that is hidden or behind other
    // windows, not only a new one.
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void CManualViewer::Go(const QUrl& page) {
    m_browser->setSource(page);
    // The same page again only scrolls: setSource reloads nothing then.
    if (!page.fragment().isEmpty())
        m_browser->scrollToAnchor(page.fragment());
}

QUrl CManualViewer::GetPage() const {
    return m_browser->source();
}

void CManualViewer::UpdateTitle() {
    const QString title = m_browser->documentTitle();
    // A page without a title shows "Manual"; a page titled "Grid" shows "Grid - Manual".
    setWindowTitle(title.isEmpty() ? tr("Manual") : title + tr(" - Manual"));
}
