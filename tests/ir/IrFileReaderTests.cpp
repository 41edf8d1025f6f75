#include "IrFileReader.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using Form = CIrFileReader::Form;

struct DetectCase {
    const char* label;
    const char* text;
    const char* fileName;
    Form form;
};

class IrFileForms : public testing::TestWithParam<DetectCase> {};

TEST_P(IrFileForms, FollowFromTheContent) {
    EXPECT_EQ(CIrFileReader::Detect(GetParam().text, GetParam().fileName), GetParam().form);
}

// Only the keymap case rests on the file name, since its content is just a comment. The string is
// split after "\x7f" so that the hex escape doesn't also take the hex digit E.
INSTANTIATE_TEST_SUITE_P(
    Files, IrFileForms,
    testing::Values(
        DetectCase{"Lirc", "#\n# comment\n\nbegin remote\n", "x.conf", Form::Lirc},
        DetectCase{"Flipper", "Filetype: IR signals file\nVersion: 1\n", "x.ir", Form::Flipper},
        DetectCase{"KeymapByContent", "[[protocols]]\n", "keymap", Form::Keymap},
        DetectCase{"KeymapByName", "# empty\n", "keymap.toml", Form::Keymap},
        DetectCase{"Irdb", "functionname,protocol,device,subdevice,function\n", "1,-1.csv",
                   Form::IrdbCsv},
        DetectCase{"RawHex", "0000 006D 0000 0001 0010 0020\n", "codes.txt", Form::RawHexList},
        DetectCase{"Other",
                   "\x7f"
                   "ELF\x02\x01\x01",
                   "prog.o", Form::Unknown}),
    [](const testing::TestParamInfo<DetectCase>& info) { return info.param.label; });

class IrFileReaderFiles : public testing::Test {
protected:
    std::string Write(const char* name, const std::string& bytes) {
        const std::string path = dir.filePath(name).toStdString();
        // The temporary stream flushes and closes at the end of the statement, so the file is
        // complete before its path is returned. Binary mode writes the line ends as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Deleted along with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(IrFileReaderFiles, NamesTheRemoteAfterTheFileWhereTheFormHasNone) {
    // The Flipper text names no remote, so the remote takes the file name without its extension.
    const CIrFileCodes codes = CIrFileReader::ReadFile(
        Write("Living Room TV.ir", "Filetype: IR signals file\nVersion: 1\nname: Power\n"
                                   "type: raw\nfrequency: 38000\ndata: 9000 4500 560\n"));
    ASSERT_EQ(codes.GetCodes().size(), 1u) << codes.GetError();
    EXPECT_EQ(codes.GetCodes()[0].remote, "Living Room TV");
}

TEST_F(IrFileReaderFiles, RefusesWhatIsNoFileOfCodesBeforeReadingIt) {
    const std::string big = dir.filePath("big.conf").toStdString();
    std::ofstream(big) << "begin remote\n";
    // The file is grown to one byte past MaxFileBytes, so the size check must refuse it. The
    // message below quotes the limit in bytes.
    std::filesystem::resize_file(big, CIrFileReader::MaxFileBytes + 1);
    const std::pair<std::string, const char*> cases[] = {
        {dir.path().toStdString(), "not a regular file"},
        {dir.filePath("missing").toStdString(), "No such file or directory"},
        {Write("empty.conf", ""), "the file is empty"},
        {big, "the file is larger than 16777216 bytes"},
        {Write("notes.txt", "hello\n"),
         "not a file of IR codes in a known form (LIRC, keymap, Flipper, comma-separated "
         "protocol rows or raw hex codes)"},
    };
    for (const auto& [path, error] : cases) {
        const CIrFileCodes codes = CIrFileReader::ReadFile(path);
        EXPECT_EQ(codes.GetError(), error) << path;
        EXPECT_EQ(codes.GetErrorLine(), 0) << path;
        EXPECT_TRUE(codes.GetCodes().empty());
    }
}

TEST(IrFileCodes, StopsAFileOfTooManyCodes) {
    // A hostile file of a million one-line codes ends with an error at the limit.
    std::string text;
    // Reserving space once avoids repeated regrowth while the string reaches about 30 MB.
    text.reserve(1000000 * 31);
    for (int i = 0; i < 1000000; ++i)
        text += "0000 006d 0000 0001 0010 0020\n";
    const CIrFileCodes codes = CIrFileReader::ReadText(text, "many.txt");
    EXPECT_EQ(codes.GetCodes().size(), CIrFileCodes::MaxEntries);
    // Each line holds one code and lines count from 1, so the first line over the limit is
    // MaxEntries + 1.
    EXPECT_EQ(codes.GetErrorLine(), static_cast<int>(CIrFileCodes::MaxEntries) + 1);
    EXPECT_EQ(codes.GetError(), "more than 100000 codes in one file");
}

} // namespace
