/*
 * Keeps the text of each question and answers it with Cancel; both file dialogs return no path.
 */
#include "QuietPrompt.h"

CPrompt::Answer CQuietPrompt::Ask(const std::string& text, const std::string&, Buttons, Icon) {
    m_lastText = text;
    return Answer::Cancel;
}

std::optional<std::string> CQuietPrompt::AskOpenFile(const FileDialog&) {
    return std::nullopt;
}

std::optional<std::string> CQuietPrompt::AskSaveFile(const FileDialog&) {
    return std::nullopt;
}
