/*
 * Checks that an installer layout can be composed behind an arbitrary program's bytes and parsed
 * back from memory or from a file. The layout holds a configuration archive, its document type and
 * name, a device binary, a distributor and comments. The tail is read backwards from a four-byte
 * magic at the very end, with each text sitting just before its little-endian 32-bit length, so
 * the damage cases reach single fields by offset arithmetic from the end. Each refusal must return
 * false and leave a reason in the error string.
 */
#include "InstallerLayout.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

CInstallerLayout Sample() {
    CInstallerLayout layout;
    layout.configuration = std::string("PK\x03\x04 zcf", 8);
    layout.documentType = 12;
    layout.configurationName = "living-room.zcf";
    // The explicit length 9 keeps the leading NUL byte; built from the literal alone the string
    // would be empty.
    layout.deviceBinary = std::string("\0\1\2binary", 9);
    layout.distributor = "Corner Shop";
    layout.comments = "Two lines\nof comments";
    return layout;
}

// The program literal is split in two so the escape \x7f ends before the E, which would otherwise
// be read as a further hex digit. A failed Compose is reported with its error text and returns the
// empty file.
std::string Composed(const CInstallerLayout& layout, const std::string& program = "\x7f"
                                                                                  "ELF..") {
    std::string file;
    std::string error;
    EXPECT_TRUE(layout.Compose(program, file, error)) << error;
    return file;
}

// Overwrites four bytes starting at at, lowest byte first: 0x15 becomes 15 00 00 00, the comments
// length the first test expects.
void PutU32(std::string& file, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        file[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// Compares the six fields the sample sets; ProgramSize is checked on its own because it depends on
// the program passed.
void ExpectSame(const CInstallerLayout& read, const CInstallerLayout& written) {
    EXPECT_EQ(read.configuration, written.configuration);
    EXPECT_EQ(read.documentType, written.documentType);
    EXPECT_EQ(read.configurationName, written.configurationName);
    EXPECT_EQ(read.deviceBinary, written.deviceBinary);
    EXPECT_EQ(read.distributor, written.distributor);
    EXPECT_EQ(read.comments, written.comments);
}

} // namespace

// The layout reads back from memory and from a file, behind the program's bytes, with the
// numbers little-endian and the magic last.
TEST(InstallerLayout, ReadsBackWhatWasComposed) {
    const CInstallerLayout written = Sample();
    const std::string program = "\x7f"
                                "ELF program bytes";
    const std::string file = Composed(written, program);
    // The program's bytes stay unchanged at the front, and the layout is only appended after them.
    EXPECT_EQ(file.substr(0, program.size()), program);
    EXPECT_EQ(file.substr(file.size() - 4), "PAGO");
    // The comments' length just before the magic.
    EXPECT_EQ(file.substr(file.size() - 8, 4), std::string("\x15\0\0\0", 4));

    CInstallerLayout parsed;
    std::string error;
    ASSERT_TRUE(parsed.Parse(file, error)) << error;
    ExpectSame(parsed, written);
    // ProgramSize finds where the appended layout starts: here 1 + 17 = 18 program bytes.
    EXPECT_EQ(parsed.ProgramSize(), program.size());

    QTemporaryDir dir;
    const std::string path = dir.filePath("installer").toStdString();
    // The temporary ofstream is flushed and closed at the end of this statement, before Read opens
    // the file.
    std::ofstream(path, std::ios::binary) << file;
    CInstallerLayout fromFile;
    ASSERT_TRUE(fromFile.Read(path, error)) << error;
    ExpectSame(fromFile, written);
}

TEST(InstallerLayout, EmptyTextsReadBack) {
    CInstallerLayout written = Sample();
    // Zero-length texts must still parse, with every neighbouring field found in its place.
    written.distributor.clear();
    written.comments.clear();
    CInstallerLayout parsed;
    std::string error;
    ASSERT_TRUE(parsed.Parse(Composed(written), error)) << error;
    ExpectSame(parsed, written);
}

// Every damage gives its reason and no layout: a cut tail, lengths larger than the file,
// offsets that do not meet their block, a file that is no installer.
TEST(InstallerLayout, RefusesDamagedTails) {
    const std::string good = Composed(Sample());
    const std::size_t end = good.size();
    // Offsets of the fields from the end: magic 4, comments length at end-8, ...
    const std::size_t commentsLength = end - 8;
    const std::size_t distributorLength = commentsLength - Sample().comments.size() - 4;
    const std::size_t binaryLength = distributorLength - Sample().distributor.size() - 4;
    const std::size_t binaryOffset = binaryLength - 4;
    struct Case {
        const char* name;
        std::function<std::string()> make;
        const char* message;
    };
    // Dropping the last 3 bytes breaks the magic, so the tail reads as no installer, like a script
    // or an empty file. The magic alone passes that check but leaves no room for the 4-byte
    // comments length. Removing 3 bytes from the front keeps the tail intact, but the stored
    // offsets no longer meet their blocks.
    const std::vector<Case> cases = {
        {"foreign file", [] { return std::string("#!/bin/sh\necho hello\n"); },
         "no installer data"},
        {"empty file", [] { return std::string(); }, "no installer data"},
        {"tail cut off", [&] { return good.substr(0, end - 3); }, "no installer data"},
        {"only the magic", [] { return std::string("PAGO"); }, "the comments needs 4 bytes"},
        {"comments longer than the file",
         [&] {
             std::string file = good;
             // 0xfffffff0 is 4294967280, the number the message must quote, far beyond the file's
             // size.
             PutU32(file, commentsLength, 0xfffffff0u);
             return file;
         },
         "the comments needs 4294967280 bytes"},
        {"binary offset outside the file",
         [&] {
             std::string file = good;
             // 0x7fffffff is 2147483647; an offset that large lies outside the file.
             PutU32(file, binaryOffset, 0x7fffffffu);
             return file;
         },
         "the device binary's offset 2147483647"},
        {"binary longer than the file",
         [&] {
             std::string file = good;
             // A binary length equal to the whole file size cannot fit between its offset and the
             // fields after it.
             PutU32(file, binaryLength, static_cast<std::uint32_t>(end));
             return file;
         },
         "point outside its place"},
        {"program cut from the front", [&] { return good.substr(3); }, "point outside its place"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE tags any failure in this pass with the case name. Only a substring of the
        // error is matched, so messages may carry more detail.
        SCOPED_TRACE(c.name);
        CInstallerLayout parsed;
        std::string error;
        EXPECT_FALSE(parsed.Parse(c.make(), error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(InstallerLayout, MissingFileIsNamed) {
    CInstallerLayout parsed;
    std::string error;
    EXPECT_FALSE(parsed.Read("/nonexistent/installer", error));
    EXPECT_NE(error.find("cannot open /nonexistent/installer"), std::string::npos) << error;
}
