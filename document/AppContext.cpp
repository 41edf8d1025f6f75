#include "AppContext.h"

#include <utility>

CAppContext::CAppContext(CPrompt& prompt, CTraceLog* log, CDocumentIO& io)
    : m_prompt(prompt), m_log(log), m_io(io) {}

const CWidgetButton* CAppContext::GetDefaultButton() const {
    // Taken out first: the loader may ask for the button itself.
    if (std::function<void()> loader = std::exchange(m_defaultButtonLoader, nullptr))
        loader();
    return m_defaultButton;
}

void CAppContext::SetDefaultButtonLoader(std::function<void()> loader) {
    m_defaultButtonLoader = std::move(loader);
}
