#include "CliFixture.h"
#include "Compression.h"

#include <QJsonObject>

// The counts of a generated configuration, worked out from what the generator makes:
// System (3 pages; a system button, the navigation panel and the battery field), Home (2
// pages with a button each), and 3 devices of 2 pages with 3 buttons, a panel, a status
// field and a group each. A device programs 3 keys (IR codes, a key link, a GID) and holds a
// device link, a beep and a delay; each button 3 IR codes, 4 aliases, a beep and a delay.
TEST_F(CCliFixture, InfoCountsEveryKindOfElement) {
    CConfigurationGenerator::Options options;
    options.devices = 3;
    options.pagesPerDevice = 2;
    options.buttonsPerPage = 3;
    options.distinctBitmaps = 4;
    const std::string file = SaveGenerated("generated.zcf", options);
    const CCliResult info = Run({"info", file});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_EQ(info.out, "file: " + file +
                            "\n"
                            "type: 9\n"
                            "format version: 1.0\n"
                            "mode: STANDARD\n"
                            "devices: 5\n"
                            "pages: 11\n"
                            "widgets: 35 (buttons 21, panels 7, status fields 7)\n"
                            "frames: 6\n"
                            "programmed keys: 9\n"
                            "actions: 176 (IR codes 63, aliases 71, beeps 21, delays 21)\n"
                            "bitmaps: 4\n");
    EXPECT_EQ(info.err, "");
}

TEST_F(CCliFixture, InfoShowsTheAdvancedMode) {
    CConfigurationGenerator::Options options;
    options.devices = 1;
    const CCliResult info = Run({"info", SaveGenerated("advanced.zcf", options, true)});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("\nmode: ADVANCED\n"), std::string::npos) << info.out;
}

// Names inside a configuration file are compared without regard to case: a file whose tool
// spelled every name in lower case ("zazadazudi.xml", "bitmaps/bitmap_id1.bmp") opens with
// every picture, in the mode it was saved in.
TEST_F(CCliFixture, NamesInsideTheFileAreFoundWithoutRegardToCase) {
    CConfigurationGenerator::Options options;
    options.devices = 1;
    options.distinctBitmaps = 3;
    const std::string original = SaveGenerated("original.zcf", options, true);
    std::vector<CCompression::File> files;
    ASSERT_TRUE(CCompression::Read(original, files));
    std::vector<CCompression::Entry> lowered;
    for (const CCompression::File& file : files)
        lowered.push_back(
            {QString::fromStdString(file.name).toLower().toStdString(), {file.bytes}});
    const std::string lower = Path("lower.zcf");
    ASSERT_TRUE(CCompression::Compress(lowered, lower, CCompression::GetGlobalComment(original)));

    const QJsonObject expected = DumpObject(original);
    EXPECT_EQ(expected["bitmaps"].toObject().size(), 3);
    EXPECT_EQ(expected["mode"], "ADVANCED");
    EXPECT_EQ(DumpObject(lower), expected);
    const CCliResult info = Run({"info", lower});
    EXPECT_NE(info.out.find("\nmode: ADVANCED\n"), std::string::npos) << info.out << info.err;
}
