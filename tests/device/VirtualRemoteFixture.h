/*
 * Gives the device tests a virtual remote served on a pseudo-terminal, and links that reach it.
 * MakeDeviceBinary builds encoded binaries from pseudo-random letters, and WriteFile and ReadFile
 * move bytes between disk and vectors. RemoteOnPty points the program's home and config folders
 * into a temporary folder in SetUp. StartRemote builds the remote and its server from command-line
 * switches and runs the server on a thread of its own, which StopRemote ends again. Log lines come
 * from that thread, so they are gathered under a mutex and Log hands back a copy.
 */
#pragma once

#include "DeviceBinaryEncoder.h"
#include "EmulatorCommandLine.h"
#include "SerialDeviceLink.h"
#include "VirtualRemote.h"
#include "VirtualRemoteServer.h"

#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace linktest {

// A device binary that the remote's checks accept, of about the given size: strings of
// varied letters fill it.
inline std::vector<std::uint8_t> MakeDeviceBinary(std::size_t size, unsigned seed = 1) {
    CDeviceBinaryContent content;
    std::uint32_t state = seed;
    // Adds 200-letter strings until their count times 200 reaches the size, so 6000 gives 30
    // strings and 9000 gives 45; the size counts letters only.
    while (content.strings.size() * 200 < size) {
        std::string text(200, ' ');
        for (char& c : text) {
            // The unsigned step wraps modulo 2^32, and the bits above 16 pick one of 26 letters,
            // so one seed always gives the same binary.
            state = state * 1103515245u + 12345u;
            c = static_cast<char>('A' + (state >> 16) % 26);
        }
        content.strings.push_back(text);
    }
    return CDeviceBinaryEncoder::Encode(content);
}

inline bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    QFile file(QString::fromStdString(path));
    // True only when the file opens and every byte is written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) ==
               qint64(bytes.size());
}

inline std::vector<std::uint8_t> ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    // A file that cannot be opened gives an empty vector, which looks the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// The virtual remote served on a pseudo-terminal by a thread of the test, and a link to it
// on port 1 with short timeouts.
class RemoteOnPty : public testing::Test {
protected:
    static constexpr int Port = 1;

    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Both variables point into the temporary folder, so the remote's state and the link's
        // settings stay out of the user's folders and go away with the test.
        qputenv("TESSARO_HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toLocal8Bit());
    }
    void TearDown() override {
        // The server thread is stopped and joined before the variables are unset, so it never runs
        // without them.
        StopRemote();
        qunsetenv("TESSARO_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Starts the remote with the switches of the program (after "--serve").
    void StartRemote(const std::vector<std::string>& switches = {}) {
        CEmulatorCommandLine line;
        ASSERT_TRUE(line.Parse(switches)) << line.GetError();
        // With no --state switch, the remote keeps its state inside the temporary folder.
        if (line.remote.stateFolder.empty())
            line.remote.stateFolder = Path("state");
        // The logger runs on the server thread while the test reads Log on its own, hence the
        // mutex.
        m_remote = std::make_unique<CVirtualRemote>(line.remote, [this](const std::string& text) {
            std::lock_guard lock(m_logMutex);
            m_log.push_back(text);
        });
        m_server = std::make_unique<CVirtualRemoteServer>(*m_remote, line.server);
        std::string error;
        ASSERT_TRUE(m_server->Open(error)) << error;
        // MakeLink copies this path, so links must be made after StartRemote; before it they get
        // an empty device.
        m_device = m_server->GetSlavePath();
        // A failed Open returns from StartRemote through ASSERT_TRUE before this line, so no
        // thread is started and StopRemote sees a server without a running thread.
        m_thread = std::thread([this] { m_server->Run(); });
    }
    void StopRemote() {
        // Does nothing when no server exists, so TearDown may follow a test that stopped the
        // remote itself or never started it.
        if (!m_server)
            return;
        m_server->Stop();
        // Joined before reset, so Run never touches a destroyed server.
        m_thread.join();
        m_server.reset();
    }

    std::unique_ptr<CSerialDeviceLink>
    MakeLink(int replyTimeoutMs = 150, int retries = 4,
             std::function<std::unique_ptr<QSerialPort>()> makePort = {}) {
        CSerialDeviceLink::Options options;
        // An empty factory is passed on as it is, leaving the link's own choice of port.
        options.line.makePort = std::move(makePort);
        options.line.replyTimeoutMs = replyTimeoutMs;
        options.line.retries = retries;
        options.line.lineBaud = 0;
        options.learnTimeoutMs = 1000;
        // Copied so that the resolver keeps the path by value and does not hold the fixture.
        const std::string device = m_device;
        return std::make_unique<CSerialDeviceLink>(
            [device](int port) { return port == Port ? device : std::string(); }, options);
    }

    std::string Path(const std::string& name) const {
        return m_dir.filePath(QString::fromStdString(name)).toStdString();
    }
    std::vector<std::string> Log() {
        std::lock_guard lock(m_logMutex);
        return m_log;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CVirtualRemote> m_remote;
    std::unique_ptr<CVirtualRemoteServer> m_server;
    std::thread m_thread;
    std::string m_device;
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
};

} // namespace linktest
