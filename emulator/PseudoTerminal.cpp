#include "PseudoTerminal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

std::string Reason(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// The target of the symbolic link at path, or nothing when path is not a symbolic link.
std::optional<std::string> LinkTarget(const std::string& path) {
    char target[4096];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
    if (length < 0)
        return std::nullopt;
    return std::string(target, std::size_t(length));
}

// A link a virtual remote made points at a pseudo-terminal; once that terminal is gone the
// link is stale and may be replaced.
bool IsStaleTerminalLink(const std::string& target) {
    struct stat info {};
    return target.rfind("/dev/pts/", 0) == 0 && ::stat(target.c_str(), &info) != 0 &&
           errno == ENOENT;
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
    if (::symlink(m_slavePath.c_str(), path.c_str()) == 0) {
        m_link = path;
        return true;
    }
    if (errno != EEXIST) {
        error = Reason(path.c_str());
        return false;
    }
    // Only the stale link of a virtual remote that is gone may be replaced: anything else at
    // path is a user's file, or the live link of another virtual remote.
    const std::optional<std::string> target = LinkTarget(path);
    if (!target || target->rfind("/dev/pts/", 0) != 0) {
        error = path + ": exists and is not a link to a pseudo-terminal; not replaced";
        return false;
    }
    if (*target == m_slavePath) {
        // A killed remote's link to the terminal number this remote was just given.
        m_link = path;
        return true;
    }
    if (!IsStaleTerminalLink(*target)) {
        error = path + ": links to " + *target + ", which is in use; not replaced";
        return false;
    }
    if (LinkTarget(path) == target)
        ::unlink(path.c_str());
    if (::symlink(m_slavePath.c_str(), path.c_str()) != 0) {
        error = Reason(path.c_str());
        return false;
    }
    m_link = path;
    return true;
}

void CPseudoTerminal::Close() {
    // The link is removed only while it is still ours: another remote may have replaced it.
    if (!m_link.empty() && LinkTarget(m_link) == m_slavePath)
        ::unlink(m_link.c_str());
    m_link.clear();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = -1;
    m_slave = -1;
}
