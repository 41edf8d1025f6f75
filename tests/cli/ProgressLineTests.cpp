#include "CliPrompt.h"
#include "ProgressLine.h"

#include <atomic>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

// A message that comes while the progress line shows (the closing message of a transfer)
// starts on a cleared line, and a line drawn again below it is cleared when it ends.
TEST(ProgressLine, IsClearedBeforeAMessage) {
    std::ostringstream err;
    CCliPrompt prompt(err);
    std::atomic<int> asked{0};
    {
        CProgressLine line(err, true, [&asked] {
            ++asked;
            return std::string("Downloading configuration 57%");
        });
        prompt.SetWriter([&line](const std::function<void()>& write) { line.Interrupt(write); });
        // The line's second look at its source comes after it drew the first.
        while (asked.load() < 2)
            std::this_thread::yield();
        prompt.Tell("Download process has failed");
        prompt.SetWriter({});
    }
    const std::string progress = "Downloading configuration 57%";
    const std::string shown = "\r" + progress;
    const std::string cleared = "\r" + std::string(progress.size(), ' ') + "\r";
    const std::string text = err.str();
    EXPECT_EQ(text.rfind(shown + cleared + "tessaro-cli: Download process has failed\n", 0), 0u)
        << text;
    // Whether or not the line was drawn again below the message, it ended cleared.
    EXPECT_TRUE(text.ends_with("failed\n") || text.ends_with(shown + cleared)) << text;
}
