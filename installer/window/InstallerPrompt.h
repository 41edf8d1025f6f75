#pragma once

#include "Prompt.h"

#include <QPointer>
#include <QWidget>

// The installer's messages and questions as message boxes, captioned with the program's name
// when the caller gives none; it asks for no files. Used on the window's thread only (the
// window's relay brings the download's messages there).
class CInstallerPrompt : public CPrompt {
public:
    // The window the boxes are centred on; may be null.
    void SetParentWindow(QWidget* window) { m_window = window; }

    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons,
               Icon icon) override;
    std::optional<std::string> AskOpenFile(const FileDialog&) override { return std::nullopt; }
    std::optional<std::string> AskSaveFile(const FileDialog&) override { return std::nullopt; }

private:
    QPointer<QWidget> m_window;
};
