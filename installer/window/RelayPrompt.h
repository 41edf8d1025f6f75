#pragma once

#include "Prompt.h"

#include <QObject>
#include <functional>

// Brings the messages a download shows from its worker thread to the window's thread, where
// the installer's prompt shows them, and lets the window hear each one (the reason of a
// failure goes on its status line). The worker waits for the answer.
class CRelayPrompt : public QObject, public CPrompt {
    Q_OBJECT

public:
    using Listener = std::function<void(const std::string& text, Icon icon)>;

    // target is only used on this object's thread.
    CRelayPrompt(CPrompt& target, Listener listener, QObject* parent = nullptr)
        : QObject(parent), m_target(target), m_listener(std::move(listener)) {}

    Answer Ask(const std::string& text, const std::string& caption, Buttons buttons,
               Icon icon) override;
    std::optional<std::string> AskOpenFile(const FileDialog&) override { return std::nullopt; }
    std::optional<std::string> AskSaveFile(const FileDialog&) override { return std::nullopt; }

private:
    CPrompt& m_target;
    Listener m_listener;
};
