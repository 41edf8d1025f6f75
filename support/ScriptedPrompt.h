#pragma once

#include "Prompt.h"

#include <deque>
#include <string>
#include <vector>

// A prompt that answers from a script and records everything shown, for tests and for
// running headless. Without a scripted answer a question gets its default: the first
// button (Ok or Yes), or Cancel for a file dialog.
class CScriptedPrompt : public CPrompt {
public:
    struct Shown {
        std::string text;
        std::string caption;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
    };

    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons,
               Icon icon) override;
    std::optional<std::string> AskOpenFile(const FileDialog& dialog) override;
    std::optional<std::string> AskSaveFile(const FileDialog& dialog) override;
    void ShowStatus(const std::string& text) override { m_statuses.push_back(text); }

    // Answers for the coming questions, in order.
    void Reply(CPrompt::Answer answer) { m_answers.push_back(answer); }
    // Files for the coming file dialogs, in order; an empty name cancels.
    void ChooseFile(const std::string& path) { m_files.push_back(path); }

    const std::vector<Shown>& GetShown() const { return m_shown; }
    const std::vector<FileDialog>& GetFileDialogs() const { return m_fileDialogs; }
    const std::vector<std::string>& GetStatuses() const { return m_statuses; }
    // The text of the last message shown, or empty.
    std::string LastText() const { return m_shown.empty() ? std::string() : m_shown.back().text; }
    void Clear();

private:
    std::optional<std::string> NextFile(const FileDialog& dialog);

    std::deque<CPrompt::Answer> m_answers;
    std::deque<std::string> m_files;
    std::vector<Shown> m_shown;
    std::vector<FileDialog> m_fileDialogs;
    std::vector<std::string> m_statuses;
};
