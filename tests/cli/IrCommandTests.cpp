/*
 * Tests the `ir` command by calling it directly with string streams and reading back its exit code
 * and both outputs. It covers the `check`, `to-sif`, `from-sif`, `timing` and `generate`
 * subcommands, and one run goes through the dispatcher. Each result is compared with exact text,
 * so any change to a message's wording or spacing breaks these tests.
 */
#include "CliDispatcher.h"
#include "IrCommand.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// One run's exit code with everything written to standard output and to standard error.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// A new command object for each call, so no state can carry over from one test to the next.
Outcome RunIr(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    CIrCommand command;
    const int code = command.Run(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(IrCommand, ChecksTextGivenWholeOrAsWords) {
    // A code can be given as one quoted argument or as one argument per word, and both are
    // accepted the same way.
    EXPECT_EQ(RunIr({"check", "5000 0000 0000 0001 0005 000c"}).code, CCliCommand::Success);
    EXPECT_EQ(RunIr({"check", "5000", "0000", "0000", "0001", "0005", "000c"}).code,
              CCliCommand::Success);
    // Changing the fifth word to 0020 makes the system 32, one past the highest allowed value of
    // 31.
    const Outcome bad = RunIr({"check", "5000 0000 0000 0001 0020 000c"});
    EXPECT_EQ(bad.code, CCliCommand::Failure);
    // The prefix names the subcommand group, unlike the range message checked later.
    EXPECT_EQ(bad.err, "tessaro-cli ir: invalid IR code: RC5 system 32 is above 31\n");
}

// The dump is fed back to `from-sif` unchanged, trailing newline included. Uppercase input comes
// back as lowercase text.
TEST(IrCommand, SifHexDumpComesBackAsTheText) {
    const Outcome sif = RunIr({"to-sif", "5000 0000 0000 0001 0005 000C"});
    ASSERT_EQ(sif.code, CCliCommand::Success);
    EXPECT_EQ(sif.out, "53 01 00 50 00 00 00 00 01 00 05 00 0c 00 0f 87 40 b0\n");
    const Outcome text = RunIr({"from-sif", sif.out});
    EXPECT_EQ(text.code, CCliCommand::Success);
    EXPECT_EQ(text.out, "5000 0000 0000 0001 0005 000c\n");
}

TEST(IrCommand, RefusesDamagedSifAndBadHex) {
    // Only the last byte differs from the good dump. That gives Failure, while text that is not
    // hex ("5g") or has an odd number of digits ("530") gives UsageError.
    EXPECT_EQ(RunIr({"from-sif", "53 01 00 50 00 00 00 00 01 00 05 00 0c 00 0f 87 40 b1"}).code,
              CCliCommand::Failure);
    EXPECT_EQ(RunIr({"from-sif", "5g"}).code, CCliCommand::UsageError);
    EXPECT_EQ(RunIr({"from-sif", "530"}).code, CCliCommand::UsageError);
    EXPECT_EQ(RunIr({"to-sif", "6001 0000 0000 0001 0000 0000"}).code, CCliCommand::Failure);
}

TEST(IrCommand, ShowsTimingWithSignedDurations) {
    // Durations are counts of carrier periods: 0x10 = 16 × 26.296 ≈ 421 us as a mark (+), and 0x20
    // = 32 × 26.296 ≈ 841 us as a space (−). A once-count of 0 prints "(none)".
    const Outcome timing = RunIr({"timing", "0000 006d 0000 0001 0010 0020"});
    ASSERT_EQ(timing.code, CCliCommand::Success);
    EXPECT_EQ(timing.out, "carrier: 38029 Hz\nperiod: 26.296 us\nonce (us): (none)\n"
                          "repeat (us): +421 -841\n");
    const Outcome rc5 = RunIr({"timing", "5000 0000 0000 0001 0000 0000", "--toggle"});
    // Only a run of durations is searched for, so the exact place of the toggle in the line
    // doesn't matter.
    EXPECT_NE(rc5.out.find("repeat (us): +889 -889 +889 -889 +1777 -889 +889"), std::string::npos)
        << rc5.out;
}

// Each kind prints a header that repeats the protocol name and its numbers, then the code on a
// second line.
TEST(IrCommand, GeneratesEachKind) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {{"generate", "rc5", "5", "12"}, "RC5 5 12\n5000 0000 0000 0001 0005 000c\n"},
        {{"generate", "rc5x", "1", "2", "3"},
         "RC5x 1 2 3\n5001 0000 0000 0002 0001 0002 0003 0000\n"},
        {{"generate", "rc6", "255", "0"}, "RC6 255 0\n6000 0000 0000 0001 00ff 0000\n"},
        {{"generate", "rc-mm", "1", "2", "255"},
         "RC-MM 1 2 255\n0000 0073 0008 0000 000f 000a 0006 0010 0006 0016 0006 001c 0006 001c "
         "0006 001c 0006 001c 0006 007a\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunIr(c.args);
        EXPECT_EQ(outcome.code, CCliCommand::Success) << outcome.err;
        EXPECT_EQ(outcome.out, c.out);
    }
    const Outcome rc6a = RunIr({"generate", "rc6a", "40000", "1", "2"});
    // The first 29 characters cover the header plus the first three words, so only the form of the
    // code is fixed here.
    EXPECT_EQ(rc6a.out.substr(0, 29), "RC6A 40000 1 2\n0000 0073 0000");
}

TEST(IrCommand, RangeMessagesAndUsageErrors) {
    const Outcome range = RunIr({"generate", "rc6a", "200", "0", "0"});
    EXPECT_EQ(range.code, CCliCommand::Failure);
    // This message carries the bare program prefix and names RC6, not RC6A.
    EXPECT_EQ(range.err, "tessaro-cli: Customer Code value of RC6 code must be from [0-127] or "
                         "from [32768-65535]\n");
    // A missing number, an unknown kind, a number with a non-digit, an unknown subcommand and
    // `check` with no code are all usage errors, not failures.
    EXPECT_EQ(RunIr({"generate", "rc5", "5"}).code, CCliCommand::UsageError);
    EXPECT_EQ(RunIr({"generate", "rc7", "5", "12"}).code, CCliCommand::UsageError);
    EXPECT_EQ(RunIr({"generate", "rc5", "5", "1x"}).code, CCliCommand::UsageError);
    EXPECT_EQ(RunIr({"convert", "x"}).code, CCliCommand::UsageError);
    EXPECT_EQ(RunIr({"check"}).code, CCliCommand::UsageError);
}

TEST(IrCommand, RunsFromTheCommandLine) {
    std::ostringstream out;
    std::ostringstream err;
    // The dispatcher passes everything after "ir" to the command, so the output matches a direct
    // run.
    EXPECT_EQ(CCliDispatcher().Run({"ir", "generate", "rc5", "5", "12"}, out, err),
              CCliCommand::Success);
    EXPECT_EQ(out.str(), "RC5 5 12\n5000 0000 0000 0001 0005 000c\n");
}

} // namespace
