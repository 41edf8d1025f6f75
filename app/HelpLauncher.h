#pragma once

#include <QUrl>
#include <functional>
#include <string>

class CPrompt;

// Opens the user manual shipped with the program ("manual/index.html" beside the executable
// or in the installed documentation folder) in the desktop's browser. When it cannot, the user is
// told why and the answer is false.
class CHelpLauncher {
public:
    static constexpr const char* ManualPage = "manual/index.html";
    static constexpr const char* MissingText =
        "The user manual could not be found. Please re-install the application.";
    static constexpr const char* NotOpenedText =
        "The user manual could not be opened: no web browser is set up on this desktop.";

    // The opener is the desktop's by default; tests give their own.
    explicit CHelpLauncher(CPrompt& prompt,
                           std::function<bool(const QUrl&)> opener = DesktopOpener());

    // Opens a page of the manual (its first page by default).
    bool Open(const std::string& page = ManualPage) const;

    static std::function<bool(const QUrl&)> DesktopOpener();

private:
    CPrompt& m_prompt;
    std::function<bool(const QUrl&)> m_opener;
};
