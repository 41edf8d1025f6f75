/*
 * Drives CIrLearnSession against the virtual remote of IrRemoteFixture and hands each result to
 * CIrCodeEntry, as the IR code dialog would. StartRemote sets how the remote behaves and MakeLink
 * builds the link. Start launches a worker, and Poll or GetState reads how it ended. Three failure
 * causes run as parameterised cases that compare the shown message. The cancel and destruction
 * tests use CWorkerThread::WaitForAllWorkers to check that no worker outlives its session.
 */
#include "IrCodeEntry.h"
#include "IrLearnSession.h"
#include "IrRemoteFixture.h"
#include "WorkerThread.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;
using State = CIrLearnSession::State;
using Clock = std::chrono::steady_clock;

// Polls as the learning dialog does, every 50 ms, until the worker has ended.
State PollToEnd(CIrLearnSession& session) {
    // At most 200 polls, so a worker that never ends stops the loop while still Running and fails
    // the caller's state check.
    for (int tick = 0; tick < 200 && session.Poll(50ms) == State::Running; ++tick) {
    }
    // GetState is read because the loop can end by count rather than by a finished Poll.
    return session.GetState();
}

class IrLearnSession : public IrRemoteFixture {};

TEST_F(IrLearnSession, HandsBackTheLearnedCode) {
    const std::string learned = "0000 0073 0000 0001 001a 002b";
    StartRemote({"--learn-code", learned});
    auto link = MakeLink();
    CIrLearnSession session(*link);
    ASSERT_TRUE(session.Start(Port));
    EXPECT_TRUE(session.IsRunning());
    ASSERT_EQ(PollToEnd(session), State::Learned) << session.GetLibraryError();
    EXPECT_EQ(session.GetCode(), Sif(learned));
    EXPECT_TRUE(Logged("IR LEARNED " + learned));

    // What the IR code dialog makes of it.
    CIrCodeEntry entry;
    entry.ApplyLearned(true, session.GetCode(), session.GetLibraryError());
    // Hex digits come back uppercased: "001a 002b" becomes "001A 002B".
    EXPECT_EQ(entry.GetText(), "0000 0073 0000 0001 001A 002B");
    EXPECT_EQ(entry.GetName(), "Learned IR Code");
    EXPECT_EQ(entry.GetResult(), "Learning successful");

    // A second learn on the same session and link.
    ASSERT_TRUE(session.Start(Port));
    EXPECT_EQ(PollToEnd(session), State::Learned);
}

enum class Trouble { RemoteLearnsNothing, SilentLine, NoDevice };

struct FailureCase {
    const char* label;
    Trouble trouble;
    const char* shown;
};

class IrLearnFailure : public IrRemoteFixture, public testing::WithParamInterface<FailureCase> {};

TEST_P(IrLearnFailure, HandsBackTheLibraryError) {
    const FailureCase& c = GetParam();
    switch (c.trouble) {
    case Trouble::RemoteLearnsNothing: {
        CVirtualRemote::Options options;
        options.learnCode = "0000"; // no code the remote can give
        StartRemoteWith(options);
        break;
    }
    case Trouble::SilentLine:
        StartRemote({"--drop-every", "1"});
        break;
    case Trouble::NoDevice:
        // No remote is started; the device path names a file in the temporary folder that does not
        // exist.
        m_device = Path("no-such-tty");
        break;
    }
    auto link = MakeLink(100, 1);
    CIrLearnSession session(*link);
    ASSERT_TRUE(session.Start(Port));
    ASSERT_EQ(PollToEnd(session), State::Failed);
    EXPECT_TRUE(session.GetCode().empty());
    // The session's error must match the link's last error exactly.
    EXPECT_EQ(session.GetLibraryError(), link->Vorn_GetLastError());

    CIrCodeEntry entry;
    // Text typed first, so the test can check that a failed learn keeps it.
    entry.OnTextChanged("1234", 4, 4);
    entry.ApplyLearned(false, session.GetCode(), session.GetLibraryError());
    EXPECT_EQ(entry.GetResult(), c.shown) << session.GetLibraryError();
    EXPECT_EQ(entry.GetText(), "1234") << "a failed learn leaves the code the user had";
}

const FailureCase FailureCases[] = {
    {"RemoteLearnsNothing", Trouble::RemoteLearnsNothing,
     "Operation Failed. (IR code could not be learned. Please try again.)"},
    {"SilentLine", Trouble::SilentLine,
     "Operation Failed. (Communication with the device failed. Please retry.)"},
    {"NoDevice", Trouble::NoDevice,
     "Operation Failed. (Device not properly connected. Please check your connection.)"},
};

// Each case's label becomes the test name.
INSTANTIATE_TEST_SUITE_P(Cases, IrLearnFailure, testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(IrLearnSession, CancelEndsAtOnceWhileTheRemoteIsSilent) {
    StartRemote({"--drop-every", "1"});
    // Without the cancel the link would wait for minutes.
    auto link = MakeLink(60000, 4);
    CIrLearnSession session(*link);
    ASSERT_TRUE(session.Start(Port));
    // The remote drops every message, so after 200 ms the worker is still Running.
    EXPECT_EQ(session.Poll(200ms), State::Running);
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(session.Cancel());
    // Cancel must return within a second, well short of the link's own waiting.
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_EQ(session.GetState(), State::Cancelled);
    EXPECT_EQ(session.Poll(), State::Cancelled);
    // The worker has left: no thread of it is still running.
    EXPECT_TRUE(CWorkerThread::WaitForAllWorkers(200ms));
    EXPECT_FALSE(Logged("IR LEARNED"));
}

TEST_F(IrLearnSession, CancelRightAfterTheStartIsNotLost) {
    StartRemote({"--drop-every", "1"});
    auto link = MakeLink(60000, 4);
    // Five rounds on one link, each cancelling right after Start, to catch a cancel that arrives
    // before the worker is under way.
    for (int round = 0; round < 5; ++round) {
        CIrLearnSession session(*link);
        ASSERT_TRUE(session.Start(Port));
        const Clock::time_point start = Clock::now();
        EXPECT_TRUE(session.Cancel());
        EXPECT_LT(Clock::now() - start, 1s);
    }
    EXPECT_TRUE(CWorkerThread::WaitForAllWorkers(200ms));
}

// The session goes first, the link right after it: the worker must be gone by then.
TEST_F(IrLearnSession, DestroyedWhileRunningLeavesNothingBehind) {
    StartRemote({"--drop-every", "1"});
    auto link = MakeLink(60000, 4);
    {
        CIrLearnSession session(*link);
        ASSERT_TRUE(session.Start(Port));
        EXPECT_EQ(session.Poll(100ms), State::Running);
    }
    link.reset();
    // Once the link is gone, no worker thread may still be running.
    EXPECT_TRUE(CWorkerThread::WaitForAllWorkers(200ms));
}

} // namespace
