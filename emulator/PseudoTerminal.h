#pragma once

#include <string>

// A pseudo-terminal in raw mode: the virtual remote holds the master side, and the editor
// opens the slave side as its serial port. The remote keeps a slave descriptor of its own
// open, so that an editor closing the port does not hang up the line; closing the master
// hangs it up for whoever holds the slave.
class CPseudoTerminal {
public:
    CPseudoTerminal() = default;
    ~CPseudoTerminal() { Close(); }
    CPseudoTerminal(const CPseudoTerminal&) = delete;
    CPseudoTerminal& operator=(const CPseudoTerminal&) = delete;

    // False with the reason in error.
    bool Open(std::string& error);
    // A symbolic link at path to the slave, removed again on Close. Whatever else is at path
    // is refused: a file, a directory, another kind of link, or the link of a virtual remote
    // whose terminal is still open. Only a link to a terminal that no longer exists (left by a
    // remote that was killed) is replaced.
    bool MakeLink(const std::string& path, std::string& error);
    void Close();

    int GetMaster() const { return m_master; }
    const std::string& GetSlavePath() const { return m_slavePath; }

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
    std::string m_link;
};
