#pragma once

#include "../device/VirtualRemoteFixture.h"
#include "IrCode.h"
#include "RisLibrary.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// The virtual remote on a pseudo-terminal for the IR code dialog's tests: started from the
// program's switches or from remote options a switch cannot give (a learn code that is no
// code, so that learning fails on the remote's side).
class IrRemoteFixture : public linktest::RemoteOnPty {
protected:
    static constexpr const char* LearnCode = "0000 0073 0000 0002 0010 0020 0030 0040";

    void StartRemoteWith(const CVirtualRemote::Options& options) {
        m_remote = std::make_unique<CVirtualRemote>(options, [this](const std::string& text) {
            std::lock_guard lock(m_logMutex);
            m_log.push_back(text);
        });
        m_server =
            std::make_unique<CVirtualRemoteServer>(*m_remote, CVirtualRemoteServer::Options{});
        std::string error;
        ASSERT_TRUE(m_server->Open(error)) << error;
        m_device = m_server->GetSlavePath();
        m_thread = std::thread([this] { m_server->Run(); });
    }

    // Whether the remote's log holds the line.
    bool Logged(const std::string& line) {
        const std::vector<std::string> log = Log();
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    // Runs the events until the condition holds or the time is over.
    static bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
        const QDeadlineTimer deadline(timeoutMs);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        return true;
    }

    static std::vector<std::uint8_t> Sif(const std::string& text) {
        std::vector<std::uint8_t> sif;
        EXPECT_TRUE(RIS_IR2SIF(text, sif)) << text;
        return sif;
    }
};
