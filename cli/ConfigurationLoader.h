#pragma once

#include <QString>
#include <string>

class CCliSession;
class CDocVorn;

// Opens a configuration file as the editor does: the open check of its type header (with the
// editor's messages: an unreadable header, another product, a newer major version refuse the
// file; a newer minor version warns and goes on), then a full read into a document. Every
// message goes through the session's prompt to the error stream.
class CConfigurationLoader {
public:
    explicit CConfigurationLoader(CCliSession& session) : m_session(session) {}

    bool Load(const std::string& path, CDocVorn& document);
    // The mode the file was saved in ("STANDARD" or "ADVANCED").
    QString Mode(const std::string& path) const;

private:
    CCliSession& m_session;
};
