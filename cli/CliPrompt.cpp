#include "CliPrompt.h"

CPrompt::Answer CCliPrompt::Ask(const std::string& text, const std::string& caption,
                                Buttons buttons, Icon icon) {
    (void)caption;
    (void)icon;
    switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        m_err << "tessaro-cli: warning: " << text << "\n";
        return Answer::Yes;
    case Buttons::RetryCancel:
        // Retrying without a user would only fail again.
        m_err << "tessaro-cli: " << text << "\n";
        return Answer::Cancel;
    default:
        m_err << "tessaro-cli: " << text << "\n";
        return Answer::Ok;
    }
}

std::optional<std::string> CCliPrompt::AskOpenFile(const FileDialog& dialog) {
    (void)dialog;
    return std::nullopt;
}

std::optional<std::string> CCliPrompt::AskSaveFile(const FileDialog& dialog) {
    (void)dialog;
    return std::nullopt;
}
