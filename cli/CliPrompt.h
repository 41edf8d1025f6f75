#pragma once

#include "Prompt.h"

#include <functional>
#include <ostream>

// The prompt of the command-line tool: every message becomes a line on the error stream, and
// nobody is there to answer. A question (a warning that asks whether to go on) is answered
// yes, a retry is not tried, file dialogs are cancelled.
class CCliPrompt : public CPrompt {
public:
    explicit CCliPrompt(std::ostream& err) : m_err(err) {}

    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons,
               Icon icon) override;
    std::optional<std::string> AskOpenFile(const FileDialog& dialog) override;
    std::optional<std::string> AskSaveFile(const FileDialog& dialog) override;

    // Runs the writing of a message: something else on the stream (a progress line) gets it
    // out of the way first. Set while nothing else asks; empty writes directly.
    using Writer = std::function<void(const std::function<void()>& write)>;
    void SetWriter(Writer writer) { m_writer = std::move(writer); }

private:
    std::ostream& m_err;
    Writer m_writer;
};
