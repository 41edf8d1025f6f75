#pragma once

#include "LineShaper.h"
#include "LinkFrameDecoder.h"
#include "LinkProtocol.h"
#include "PseudoTerminal.h"
#include "VirtualRemote.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// Serves the virtual remote on a pseudo-terminal: reads the editor's bytes from the master
// side, decodes frames, answers each through CVirtualRemote, and writes the replies, with
// the line's faults and speed applied by CLineShaper. Runs on the calling thread until
// Stop() (from any thread or a signal handler) or until the line is cut.
class CVirtualRemoteServer {
public:
    struct Options {
        CLineShaper::Options line;
        // A frame begun and then silent for this long lost a byte: it is forgotten, and a
        // request whose header came is answered with a Nak at once.
        int gapMs = CLinkProtocol::GapMs;
    };

    CVirtualRemoteServer(CVirtualRemote& remote, const Options& options)
        : m_remote(remote), m_options(options), m_shaper(options.line) {}

    bool Open(std::string& error) { return m_terminal.Open(error); }
    bool MakeLink(const std::string& path, std::string& error) {
        return m_terminal.MakeLink(path, error);
    }
    const std::string& GetSlavePath() const { return m_terminal.GetSlavePath(); }

    // Serves until stopped or cut; false when the line failed otherwise.
    bool Run();
    void Stop() { m_stop.store(true); }
    bool WasCut() const { return m_shaper.IsCut(); }

private:
    // Reads what the master holds; false when the line is gone.
    bool ReadLine(std::vector<std::uint8_t>& bytes);
    bool Write(std::vector<std::uint8_t> bytes);
    // After a pause in the middle of a frame: forgets it, and asks for a request again.
    void BrokenOff(CLinkFrameDecoder& decoder);

    CVirtualRemote& m_remote;
    Options m_options;
    CLineShaper m_shaper;
    CPseudoTerminal m_terminal;
    std::atomic<bool> m_stop{false};
    bool m_failed = false;
};
