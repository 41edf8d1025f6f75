#include "CliFixture.h"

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
