/*
 * Turns a manual page such as "manual/files.html#open" into a local file URL, then tries the
 * desktop opener and falls back to the viewer opener; a missing file is told to the user instead.
 */
#include "HelpLauncher.h"

#include "AppPaths.h"
#include "ManualViewer.h"
#include "Prompt.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QStandardPaths>

CHelpLauncher::CHelpLauncher(CPrompt& prompt, Opener desktop, Opener viewer)
    : m_prompt(prompt), m_desktop(std::move(desktop)), m_viewer(std::move(viewer)) {}

bool CHelpLauncher::HasDesktopBrowser() {
    // Without a display nothing a browser shows can be seen (the tests' platform).
    const QString platform = QGuiApplication::platformName();
    // The offscreen and minimal platforms show nothing, so they never count as having a browser.
    if (platform == "offscreen" || platform == "minimal")
        return false;
    return !qEnvironmentVariableIsEmpty("BROWSER") ||
           !QStandardPaths::findExecutable("xdg-open").isEmpty();
}

CHelpLauncher::Opener CHelpLauncher::DesktopOpener() {
    return [](const QUrl& url) { return HasDesktopBrowser() && QDesktopServices::openUrl(url); };
}

CHelpLauncher::Opener CHelpLauncher::ViewerOpener() {
    return [](const QUrl& url) { return CManualViewer::ShowPage(url) != nullptr; };
}

bool CHelpLauncher::Open(const std::string& page) const {
    const QString target = QString::fromStdString(page);
    // Only the part before '#' is looked up: "manual/files.html#open" searches for
    // "manual/files.html", and "open" becomes the URL fragment.
    const std::string path = CAppPaths::FindDocumentation(target.section('#', 0, 0).toStdString());
    if (path.empty()) {
        m_prompt.Tell(MissingText, "", CPrompt::Icon::Warning);
        return false;
    }
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    if (const QString section = target.section('#', 1); !section.isEmpty())
        url.setFragment(section);
    // The viewer is tried only when the desktop opener answers false.
    return m_desktop(url) || m_viewer(url);
}
