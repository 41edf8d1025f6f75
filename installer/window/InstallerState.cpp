/*
 * Pure helpers that turn the window's phase, port availability and configuration name into its
 * title, its question, its status line and which controls are enabled.
 */
#include "InstallerState.h"

#include <cctype>

std::string CInstallerState::WindowTitle(const std::string& configuration) {
    return configuration + " - " + ProgramTitle;
}

std::string CInstallerState::Question(const std::string& configuration,
                                      const std::string& portLabel, const std::string& devicePath) {
    return "Download " + configuration + " into the remote on " + portLabel + " (" + devicePath +
           ")?";
}

// Running enables only the fourth control and Cancelling none; any other phase enables the first
// and third only when there is a port, and the second and fifth always.
CInstallerState::Controls CInstallerState::Enabled(Phase phase, bool hasPort) {
    if (phase == Phase::Running)
        return {false, false, false, true, false};
    if (phase == Phase::Cancelling)
        return {false, false, false, false, false};
    return {hasPort, true, hasPort, false, true};
}

std::string CInstallerState::StatusText(Phase phase, bool hasPort, const std::string& configuration,
                                        const std::string& reason) {
    switch (phase) {
    case Phase::Running:
        return StartingText;
    case Phase::Cancelling:
        return CancellingText;
    case Phase::Succeeded:
        return configuration + " was downloaded into the remote.";
    case Phase::Failed:
        // A reason is appended after flattening it onto one line.
        return reason.empty() ? std::string(FailedText)
                              : std::string(FailedText) + " " + Flatten(reason);
    case Phase::Cancelled:
        return CancelledText;
    case Phase::Idle:
        break;
    }
    // Idle reports whether a port is available.
    return hasPort ? ReadyText : NoPortText;
}

// Collapses each run of whitespace to one blank, drops leading and trailing blanks and removes a
// blank before a full stop, so "Port\n  busy .\n" becomes "Port busy.".
std::string CInstallerState::Flatten(const std::string& text) {
    std::string flat;
    for (const char c : text) {
        const bool space = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (space && (flat.empty() || flat.back() == ' '))
            continue;
        // A blank before a full stop is the message's own accident, not a word break.
        if (c == '.' && !flat.empty() && flat.back() == ' ')
            flat.pop_back();
        flat += space ? ' ' : c;
    }
    while (!flat.empty() && flat.back() == ' ')
        flat.pop_back();
    return flat;
}
