/*
 * Tests `ir read`, which takes several files of IR codes and prints one tab-separated line to
 * standard output for each code it can send. Each code or file that cannot be used gets a line on
 * standard error with the file, the line number where known, and a bracketed kind. The fixture
 * writes input files into a temporary folder that is deleted when the fixture ends.
 */
#include "IrCommand.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

class IrReadCommand : public testing::Test {
protected:
    struct Outcome {
        int code;
        std::string out;
        std::string err;
    };

    // Binary mode writes the text byte for byte, so line endings stay exactly as given.
    std::string Write(const char* name, const std::string& text) {
        const std::string path = dir.filePath(name).toStdString();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Taken by value so that "read" can be put in front of the file names.
    static Outcome Read(std::vector<std::string> files) {
        files.insert(files.begin(), "read");
        std::ostringstream out;
        std::ostringstream err;
        const int code = CIrCommand().Run(files, out, err);
        return {code, out.str(), err.str()};
    }

    QTemporaryDir dir;
};

// The run succeeds because one code was read, even though every file has a problem. The tab inside
// "Pow\ter" is printed as a space, and the output names the list by its file name without the
// extension.
TEST_F(IrReadCommand, PrintsEachCodeAndOneLineForEachThatCannotBeSent) {
    const std::string lirc = Write("tv.conf", "begin remote\n"
                                              "  name  TV\n"
                                              "  one 0 0\n  zero 0 0\n  bits 8\n"
                                              "  begin codes\n    KEY_1 0x01\n  end codes\n"
                                              "end remote\n");
    const std::string list = Write("amp.txt", "Pow\ter,0000 006d 0000 0001 0010 0020\n"
                                              "Mute,0000 006d\n");
    const std::string notes = Write("notes.txt", "hello\n");
    const Outcome outcome = Read({lirc, list, notes});
    EXPECT_EQ(outcome.code, CCliCommand::Success);
    EXPECT_EQ(outcome.out, "amp\tPow er\t0000 006d 0000 0001 0010 0020\n");
    EXPECT_EQ(outcome.err, "tessaro-cli ir read: " + lirc +
                               ":7: \"TV\" \"KEY_1\": no bit timings (one and zero are 0, as in a "
                               "receiver-only definition) [no timings]\n"
                               "tessaro-cli ir read: " +
                               list +
                               ":2: \"amp\" \"Mute\": 2 words, fewer than the 4 of the preamble "
                               "[malformed]\n"
                               "tessaro-cli ir read: " +
                               notes +
                               ": not a file of IR codes in a known form (LIRC, keymap, Flipper, "
                               "comma-separated protocol rows or raw hex codes) [file error]\n");
}

// With no code read at all, the run fails even though the missing file is only reported. With no
// files given, only the usage line is printed.
TEST_F(IrReadCommand, FailsWhenNoCodeWasRead) {
    const Outcome none =
        Read({Write("notes.txt", "hello\n"), dir.filePath("missing").toStdString()});
    EXPECT_EQ(none.code, CCliCommand::Failure);
    EXPECT_TRUE(none.out.empty());
    EXPECT_NE(none.err.find("missing: No such file or directory [file error]"), std::string::npos)
        << none.err;
    const Outcome usage = Read({});
    EXPECT_EQ(usage.code, CCliCommand::UsageError);
    EXPECT_EQ(usage.err, "usage: tessaro-cli ir read FILE...\n");
}

} // namespace
