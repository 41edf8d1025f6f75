#pragma once

#include "Prompt.h"

#include <string>

// The prompt of work on a worker thread, which must show nothing: every question answers
// Cancel, every file dialog is cancelled, and the last text is kept for its owner to show.
class CQuietPrompt : public CPrompt {
public:
    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons,
               Icon icon) override;
    std::optional<std::string> AskOpenFile(const FileDialog& dialog) override;
    std::optional<std::string> AskSaveFile(const FileDialog& dialog) override;
    const std::string& GetLastText() const { return m_lastText; }

private:
    std::string m_lastText;
};
