#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The manual in a window of the editor's own, for a desktop without a web browser: the page
// with its links followed inside the window, and Back, Forward and Home (the first page) as a
// browser has them. One window serves every request; a later request shows its page there.
class CManualViewer : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* WindowName = "manualViewer";

    // Shows the page (a file of the manual, maybe with a section after "#") in the one
    // viewer, made when there is none yet, and brings it to the front.
    static CManualViewer* ShowPage(const QUrl& page);
    // The open viewer, or null.
    static CManualViewer* Find();

    // The page shown, with its section.
    QUrl GetPage() const;
    QTextBrowser& GetBrowser() const { return *m_browser; }

private:
    explicit CManualViewer(const QUrl& home);
    void Go(const QUrl& page);
    void UpdateTitle();

    QUrl m_home;
    QTextBrowser* m_browser;
    QToolButton* m_back;
    QToolButton* m_forward;
    QToolButton* m_homeButton;
};
