#pragma once

#include <QUrl>
#include <functional>
#include <string>

class CPrompt;

// Opens the user manual shipped with the program ("manual/index.html" beside the executable
// or in the installed documentation folder): in the desktop's browser when the desktop has
// one, otherwise (or when the browser does not start) in the editor's own viewer. A missing
// manual is told to the user and the answer is false.
class CHelpLauncher {
public:
    static constexpr const char* ManualPage = "manual/index.html";
    static constexpr const char* MissingText =
        "The user manual could not be found. Please re-install the application.";

    using Opener = std::function<bool(const QUrl&)>;

    // The openers are the desktop's and the built-in viewer by default; tests give their own.
    explicit CHelpLauncher(CPrompt& prompt, Opener desktop = DesktopOpener(),
                           Opener viewer = ViewerOpener());

    // Opens a page of the manual, maybe at a section ("manual/files.html#open"); its first
    // page by default.
    bool Open(const std::string& page = ManualPage) const;

    // Hands the page to the desktop; false at once when it has no browser to hand it to.
    static Opener DesktopOpener();
    static Opener ViewerOpener();
    // Whether a page can go to a browser: a desktop on a display, with $BROWSER or xdg-open.
    static bool HasDesktopBrowser();

private:
    CPrompt& m_prompt;
    Opener m_desktop;
    Opener m_viewer;
};
