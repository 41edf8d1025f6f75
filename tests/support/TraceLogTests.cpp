/*
 * Checks CTraceLog: lines stamped with local time are written only when their level is within the
 * threshold, errors reach an optional listener, and lines stay whole across threads. Each test has
 * a temporary folder and a log, and helpers read the file back and strip the stamp. The last test
 * opens a program's log through CTraceLogStart from CRegistry settings.
 */
#include "Registry.h"
#include "TraceLog.h"
#include "TraceLogStart.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Day, month, four-digit year, time, a spaced dash, then the message, captured as group 1.
const std::regex StampedLine(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d - (.*)$)");

class TraceLogTest : public ::testing::Test {
protected:
    std::string PathOf(const char* name) const { return m_dir.filePath(name).toStdString(); }

    // A file that does not exist yields no lines, since the stream fails on the first read.
    static std::vector<std::string> LinesOf(const std::string& path) {
        std::ifstream file(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // The messages of the file's lines; a line without the time stamp fails the test.
    static std::vector<std::string> MessagesOf(const std::string& path) {
        std::vector<std::string> messages;
        for (const std::string& line : LinesOf(path)) {
            std::smatch match;
            EXPECT_TRUE(std::regex_match(line, match, StampedLine)) << line;
            // Without a match the whole line is kept, so the count of messages still equals the
            // count of lines.
            messages.push_back(match.size() > 1 ? match[1].str() : line);
        }
        return messages;
    }

    QTemporaryDir m_dir;
    CTraceLog m_log;
};

TEST_F(TraceLogTest, ThresholdDecidesWhichLevelsAreWritten) {
    const struct {
        int threshold;
        int level;
        bool written;
    } cases[] = {
        {0, CTraceLog::Error, true},    {0, CTraceLog::Bitmap, false},
        {5, CTraceLog::Bitmap, true},   {5, CTraceLog::User, false},
        {40, CTraceLog::Routine, true}, {40, CTraceLog::Startup, true},
        {40, CTraceLog::Chatty, false}, {50, CTraceLog::Chatty, true},
    };
    // Every row reuses one path and Open empties the file, so each row counts only its own line.
    // The rows require Error within threshold 0, Bitmap within 5 but User beyond it, Routine and
    // Startup within 40, and Chatty beyond 40 but within 50.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << ", level " << c.level);
        const std::string path = PathOf("levels.log");
        ASSERT_TRUE(m_log.Open(path));
        m_log.SetThreshold(c.threshold);
        EXPECT_EQ(m_log.IsEnabled(c.level), c.written);
        m_log.Write(c.level, "line");
        m_log.Close();
        EXPECT_EQ(MessagesOf(path).size(), c.written ? 1u : 0u);
    }
}

TEST_F(TraceLogTest, ThresholdZeroKeepsOnlyErrors) {
    ASSERT_TRUE(m_log.Open(PathOf("errors.log")));
    m_log.SetThreshold(0);
    m_log.Write(CTraceLog::Routine, "routine entry");
    m_log.Write(CTraceLog::Bitmap, "Bitmap ADDED: res_id 1");
    m_log.WriteError("cannot open port");
    // Errors are written even at threshold 0 and carry the prefix "ERROR: ".
    EXPECT_EQ(MessagesOf(PathOf("errors.log")),
              std::vector<std::string>{"ERROR: cannot open port"});
}

TEST_F(TraceLogTest, LineIsTimeStampDashMessage) {
    ASSERT_TRUE(m_log.Open(PathOf("format.log")));
    m_log.SetThreshold(CTraceLog::Routine);
    // The % in the message must come out verbatim, not be read as a format directive.
    m_log.Write(CTraceLog::Routine, "OnFileOpen 100%s");
    const auto lines = LinesOf(PathOf("format.log"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(
        lines[0], std::regex(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d - OnFileOpen 100%s$)")))
        << lines[0];
}

// Day before month, four-digit year, 24-hour clock, in local time.
TEST_F(TraceLogTest, FormatTimeUsesLocalTimeDayFirst) {
    // TZ is process-wide, so its old value, or its absence, is put back afterwards. tzset makes
    // each change take effect for local-time conversion.
    const char* saved = std::getenv("TZ");
    const std::string savedZone = saved ? saved : "";
    setenv("TZ", "UTC0", 1);
    tzset();
    EXPECT_EQ(CTraceLog::FormatTime(0), "01/01/1970 00:00:00");
    EXPECT_EQ(CTraceLog::FormatTime(1700000000), "14/11/2023 22:13:20");
    // CET-1 is one hour ahead of UTC, so the same second shows 23:13:20 instead of 22:13:20.
    setenv("TZ", "CET-1", 1);
    tzset();
    EXPECT_EQ(CTraceLog::FormatTime(1700000000), "14/11/2023 23:13:20");
    if (saved)
        setenv("TZ", savedZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(TraceLogTest, ReopeningTruncatesTheFile) {
    const std::string path = PathOf("reopen.log");
    ASSERT_TRUE(m_log.Open(path));
    m_log.WriteError("first run");
    // The second Open on the same path must empty the file before anything is written.
    ASSERT_TRUE(m_log.Open(path));
    EXPECT_TRUE(LinesOf(path).empty());
    m_log.WriteError("second run");
    EXPECT_EQ(MessagesOf(path), std::vector<std::string>{"ERROR: second run"});
}

TEST_F(TraceLogTest, WritesNothingWhenNotOpen) {
    const std::string path = PathOf("closed.log");
    ASSERT_TRUE(m_log.Open(path));
    m_log.WriteError("kept");
    m_log.Close();
    EXPECT_FALSE(m_log.IsOpen());
    m_log.WriteError("dropped");
    EXPECT_EQ(MessagesOf(path), std::vector<std::string>{"ERROR: kept"});
}

TEST_F(TraceLogTest, OpenFailsWhereNoFileCanBeMade) {
    // Open does not make missing folders, and a failed Open leaves the log closed.
    EXPECT_FALSE(m_log.Open(PathOf("no/such/folder/trace.log")));
    EXPECT_FALSE(m_log.IsOpen());
    m_log.WriteError("nowhere to go"); // must not crash
}

TEST_F(TraceLogTest, ErrorListenerHearsEveryErrorWhateverTheThreshold) {
    std::vector<std::string> heard;
    m_log.SetErrorListener([&heard](const std::string& message) { heard.push_back(message); });
    m_log.WriteError("before the file");
    const std::string path = PathOf("listened.log");
    ASSERT_TRUE(m_log.Open(path));
    // A threshold of -1 keeps even errors out of the file, yet the listener still hears them, as
    // it does before any file is open. A Write at another level never reaches it.
    m_log.SetThreshold(-1);
    m_log.WriteError("below the threshold");
    m_log.Write(CTraceLog::Routine, "routine");
    EXPECT_EQ(heard, (std::vector<std::string>{"before the file", "below the threshold"}));
    EXPECT_TRUE(LinesOf(path).empty());
}

// A program's log is "<program>.log" in the application folder (made when missing), at the
// threshold of the setting "Log Level"; without settings only errors are written.
TEST_F(TraceLogTest, ProgramLogFollowsTheApplicationFolderAndLogLevel) {
    // Both variables point into the temporary folder, so the log and the settings stay out of the
    // user's own; they are unset at the end.
    qputenv("TESSARO_HOME", m_dir.filePath("home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toLocal8Bit());
    const CRegistry installed("0.0.1-test");
    installed.Install();
    ASSERT_TRUE(installed.SaveRegistryValue(CTraceLogStart::LogLevelSetting, CTraceLog::Routine));
    const struct {
        const char* version;
        int threshold;
    } cases[] = {{"0.0.1-test", CTraceLog::Routine}, {"0.0.2-not-installed", CTraceLog::Error}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // Both rows open the same path, and the expected messages assume each opening starts the
        // file empty.
        ASSERT_TRUE(CTraceLogStart::Open(m_log, "some-program", CRegistry(c.version)));
        const std::string path = PathOf("home/some-program.log");
        EXPECT_EQ(m_log.GetPath(), path);
        EXPECT_EQ(m_log.GetThreshold(), c.threshold);
        m_log.Write(CTraceLog::Routine, "routine");
        m_log.WriteError("failed");
        const std::vector<std::string> all{"routine", "ERROR: failed"};
        const std::vector<std::string> errors{"ERROR: failed"};
        EXPECT_EQ(MessagesOf(path), c.threshold >= CTraceLog::Routine ? all : errors);
    }
    qunsetenv("TESSARO_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

// Long enough that interleaved writes would show as broken lines.
std::string Message(int thread, int line) {
    // Each thread repeats its own letter, so a line mixing two writers would match no expected
    // message.
    return std::to_string(thread) + ":" + std::to_string(line) + " " +
           std::string(120, static_cast<char>('a' + thread));
}

TEST_F(TraceLogTest, LinesFromSeveralThreadsStayWhole) {
    constexpr int Threads = 4;
    constexpr int LinesEach = 250;
    const std::string path = PathOf("threads.log");
    ASSERT_TRUE(m_log.Open(path));
    m_log.SetThreshold(CTraceLog::Chatty);
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([this, t] {
            for (int i = 0; i < LinesEach; ++i)
                m_log.Write(CTraceLog::Chatty, Message(t, i));
        });
    }
    for (auto& worker : workers)
        worker.join();

    std::set<std::string> expected;
    for (int t = 0; t < Threads; ++t) {
        for (int i = 0; i < LinesEach; ++i)
            expected.insert(Message(t, i));
    }
    const auto messages = MessagesOf(path);
    // Order across threads varies, so messages are compared as a set. The size check catches lines
    // lost or doubled, which a set would hide.
    EXPECT_EQ(messages.size(), expected.size());
    EXPECT_EQ(std::set<std::string>(messages.begin(), messages.end()), expected);
}

} // namespace
