#include "AppContext.h"

CAppContext::CAppContext(CPrompt& prompt, CTraceLog* log) : m_prompt(prompt), m_log(log) {}
