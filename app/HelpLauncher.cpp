#include "HelpLauncher.h"

#include "AppPaths.h"
#include "Prompt.h"

#include <QDesktopServices>

CHelpLauncher::CHelpLauncher(CPrompt& prompt, std::function<bool(const QUrl&)> opener)
    : m_prompt(prompt), m_opener(std::move(opener)) {}

std::function<bool(const QUrl&)> CHelpLauncher::DesktopOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

bool CHelpLauncher::Open(const std::string& page) const {
    const std::string path = CAppPaths::FindDocumentation(page);
    if (path.empty()) {
        m_prompt.Tell(MissingText, "", CPrompt::Icon::Warning);
        return false;
    }
    if (!m_opener(QUrl::fromLocalFile(QString::fromStdString(path)))) {
        m_prompt.Tell(NotOpenedText, "", CPrompt::Icon::Warning);
        return false;
    }
    return true;
}
