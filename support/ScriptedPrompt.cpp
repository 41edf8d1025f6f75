/*
 * Answers prompts from queues the test fills and records each question, file dialog and status
 * shown. Queued answers and files are used front first, one per request, and Clear empties the
 * queues and the records between steps of a test.
 */
#include "ScriptedPrompt.h"

CPrompt::Answer CScriptedPrompt::Ask(const std::string& text, const std::string& caption,
                                     Buttons buttons, Icon icon) {
    // Recorded before answering, so a question is logged whether its answer comes from the queue
    // or from the default.
    m_shown.push_back({text, caption, buttons, icon});
    if (!m_answers.empty()) {
        const CPrompt::Answer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // The default when nothing is queued is the first button of the set: Yes for the three
    // question sets, Retry for RetryCancel and Ok for every other set.
    switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
    case Buttons::MergeReplaceCancel:
        return CPrompt::Answer::Yes;
    case Buttons::RetryCancel:
        return CPrompt::Answer::Retry;
    default:
        return CPrompt::Answer::Ok;
    }
}

std::optional<std::string> CScriptedPrompt::NextFile(const FileDialog& dialog) {
    m_fileDialogs.push_back(dialog);
    if (m_files.empty())
        return std::nullopt;
    std::string path = m_files.front();
    m_files.pop_front();
    // An empty queued path is used up like any other, and the dialog reports it as cancelled.
    if (path.empty())
        return std::nullopt;
    return path;
}

std::optional<std::string> CScriptedPrompt::AskOpenFile(const FileDialog& dialog) {
    return NextFile(dialog);
}

std::optional<std::string> CScriptedPrompt::AskSaveFile(const FileDialog& dialog) {
    return NextFile(dialog);
}

void CScriptedPrompt::Clear() {
    m_answers.clear();
    m_files.clear();
    m_shown.clear();
    m_fileDialogs.clear();
    m_statuses.clear();
}
