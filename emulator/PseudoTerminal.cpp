#include "PseudoTerminal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

std::string Reason(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

bool CPseudoTerminal::Open(std::string& error) {
    Close();
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0) {
        error = Reason("posix_openpt");
        return false;
    }
    char name[256];
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 ||
        ptsname_r(m_master, name, sizeof name) != 0) {
        error = Reason("pseudo-terminal set-up");
        Close();
        return false;
    }
    m_slavePath = name;
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    termios settings{};
    if (m_slave < 0 || tcgetattr(m_slave, &settings) != 0) {
        error = Reason(name);
        Close();
        return false;
    }
    // Raw: no echo, no line editing, no translation of line ends, eight clean bits.
    cfmakeraw(&settings);
    tcsetattr(m_slave, TCSANOW, &settings);
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    return true;
}

bool CPseudoTerminal::MakeLink(const std::string& path, std::string& error) {
    ::unlink(path.c_str());
    if (::symlink(m_slavePath.c_str(), path.c_str()) != 0) {
        error = Reason(path.c_str());
        return false;
    }
    m_link = path;
    return true;
}

void CPseudoTerminal::Close() {
    if (!m_link.empty())
        ::unlink(m_link.c_str());
    m_link.clear();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = -1;
    m_slave = -1;
}
