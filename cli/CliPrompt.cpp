/*
 * Answers the editor's prompts without a user. Each message is written as one line on the error
 * stream, through the writer when one is set. The answer depends only on the buttons offered; the
 * caption and icon are ignored.
 */
#include "CliPrompt.h"

#include "ProgramName.h"

CPrompt::Answer CCliPrompt::Ask(const std::string& text, const std::string& caption,
                                Buttons buttons, Icon icon) {
    (void)caption;
    (void)icon;
    // The write is wrapped so that a writer can clear its own line first and then call it; the
    // flush makes the line appear at once.
    const auto write = [this, &text] {
        m_err << CProgramName::Get() << ": " << text << "\n" << std::flush;
    };
    if (m_writer)
        m_writer(write);
    else
        write();
    switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
    case Buttons::MergeReplaceCancel:
        // The question whether to go on: a command goes on.
        return Answer::Yes;
    case Buttons::RetryCancel:
        // Retrying without a user would only fail again.
        return Answer::Cancel;
    // Any other set of buttons is acknowledged with Ok.
    default:
        return Answer::Ok;
    }
}

// Without a user no file can be chosen, so both dialogs answer nothing, as a cancelled dialog
// would.
std::optional<std::string> CCliPrompt::AskOpenFile(const FileDialog& dialog) {
    (void)dialog;
    return std::nullopt;
}

std::optional<std::string> CCliPrompt::AskSaveFile(const FileDialog& dialog) {
    (void)dialog;
    return std::nullopt;
}
