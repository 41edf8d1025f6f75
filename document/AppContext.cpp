#include "AppContext.h"

CAppContext::CAppContext(CPrompt& prompt, CTraceLog* log, CDocumentIO& io)
    : m_prompt(prompt), m_log(log), m_io(io) {}
