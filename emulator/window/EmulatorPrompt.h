#pragma once

#include "Prompt.h"

// The emulator's messages as message boxes captioned "Emulator"; it asks for no files.
class CEmulatorPrompt : public CPrompt {
public:
    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons,
               Icon icon) override;
    std::optional<std::string> AskOpenFile(const FileDialog&) override { return std::nullopt; }
    std::optional<std::string> AskSaveFile(const FileDialog&) override { return std::nullopt; }
};
