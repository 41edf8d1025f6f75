#pragma once

#include <QTemporaryDir>
#include <memory>
#include <sstream>
#include <string>

class CCliSession;
class CDocVorn;

// The configuration the emulator runs, loaded from a device binary (".cf", as the editor hands
// it over) or a configuration file (".zcf"). It works in an application folder of its own, so
// that loading never empties the work folders of an editor that may be running.
class CEmulatorConfiguration {
public:
    CEmulatorConfiguration();
    ~CEmulatorConfiguration();
    CEmulatorConfiguration(const CEmulatorConfiguration&) = delete;
    CEmulatorConfiguration& operator=(const CEmulatorConfiguration&) = delete;

    // True when the file gave a configuration; otherwise GetError says why.
    bool Load(const std::string& path);
    const std::string& GetError() const { return m_error; }
    // The loaded configuration; null before a load succeeded.
    CDocVorn* Document() const { return m_document.get(); }
    // The session the configuration was loaded in (its prompt, trace log and folders).
    CCliSession& Session() const { return *m_session; }

    static bool IsDeviceBinary(const std::string& path);

private:
    bool LoadDeviceBinary(const std::string& path);
    bool LoadFile(const std::string& path);
    bool Fail(const std::string& reason);

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    bool m_hadHome = false;
    std::ostringstream m_messages;
    std::unique_ptr<CCliSession> m_session;
    std::unique_ptr<CDocVorn> m_document;
    std::string m_error;
};
