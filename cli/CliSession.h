#pragma once

#include "AppContext.h"
#include "CliPrompt.h"
#include "TraceLog.h"
#include "ZcfDocumentIO.h"

#include <QTemporaryDir>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

// What one command runs with: the application context (a prompt that writes to the error
// stream, the program's trace log "<program name>.log" in the user's application folder at the
// threshold of the setting "Log Level", configuration files as ZCF files), and folders of its
// own.
//
// Reading and writing configuration files works in the application folder's "DATA" folder.
// When TESSARO_HOME names no application folder the session makes a private temporary one
// and sets TESSARO_HOME to it for its lifetime, so a command never empties the work folders
// of an editor that may be running. Everything the session makes is removed when it ends.
class CCliSession {
public:
    // prompt, when given, takes the messages and questions instead (a window's).
    explicit CCliSession(std::ostream& err, CPrompt* prompt = nullptr);
    ~CCliSession();
    CCliSession(const CCliSession&) = delete;
    CCliSession& operator=(const CCliSession&) = delete;

    // False when the private folder could not be made; the reason went to the error stream.
    bool IsValid() const { return m_valid; }
    CAppContext& App() { return m_app; }

    // An empty folder of the session's own ("verify", "mode").
    std::string ScratchFolder(const std::string& name) const;
    // The errors the trace log received, whatever its threshold (the reasons a file could not
    // be read).
    std::vector<std::string> LoggedErrors() const;

private:
    QTemporaryDir m_private;
    bool m_valid = false;
    bool m_setHome = false;
    CCliPrompt m_prompt;
    CTraceLog m_log;
    CZcfDocumentIO m_io;
    CAppContext m_app;
    mutable std::mutex m_errorsMutex;
    std::vector<std::string> m_errors;
};
