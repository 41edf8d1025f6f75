/*
 * Checks the settings value types: the two timeouts default to zero and are stored as the first
 * and last of six values, a copy carries flags, values and beeps, and the system properties hand
 * out copies that take effect only when set back. A copied segment header keeps the creation time
 * of its source.
 */
#include "CFSettings.h"
#include "ModelDocument.h"
#include "SysPropsQM140.h"

#include <QThread>
#include <gtest/gtest.h>

TEST(Settings, DefaultTimeOutsAreZero) {
    CCFSettings settings;
    EXPECT_EQ(settings.GetLCDTimeOut(), 0);
    EXPECT_EQ(settings.GetBackLightTimeOut(), 0);
}

TEST(Settings, TimeOutsAreTheFirstAndLastValues) {
    CCFSettings settings;
    settings.SetLCDTimeOut(10);
    settings.SetBackLightTimeOut(4);
    // With LCD timeout 10 and backlight timeout 4 the array reads {10, 0, 0, 0, 0, 4}: the
    // timeouts occupy slots 0 and 5, and the four middle slots keep their zero default.
    EXPECT_EQ(settings.GetValues(), (std::array<std::int32_t, 6>{10, 0, 0, 0, 0, 4}));
}

TEST(Settings, CopiesTakeFlagsValuesAndBeeps) {
    CCFSettings settings;
    settings.GetFlags()[4] = 7;
    settings.GetValues()[2] = -3;
    settings.GetSystemBeep(2).SetFrequency(880);
    settings.GetSystemBeep(2).SetVolume(0.75f);
    CCFSettings copy(settings);
    EXPECT_EQ(copy.GetFlags()[4], 7);
    EXPECT_EQ(copy.GetValues()[2], -3);
    EXPECT_EQ(copy.GetSystemBeep(2).GetFrequency(), 880);
    EXPECT_FLOAT_EQ(copy.GetSystemBeep(2).GetVolume(), 0.75f);
}

TEST(Settings, AccessorsWorkOnCopies) {
    CModelDocument document;
    CSysPropsQM140& properties = document.GetSystemProperties();
    // GetCCFSettings yields a copy, so editing it leaves the properties unchanged until
    // SetCCFSettings writes it back.
    CCFSettings settings = properties.GetCCFSettings();
    settings.SetLCDTimeOut(10);
    EXPECT_EQ(properties.GetCCFSettings().GetLCDTimeOut(), 0); // not set back yet
    properties.SetCCFSettings(settings);
    EXPECT_EQ(properties.GetCCFSettings().GetLCDTimeOut(), 10);

    CCFSegHeader header = properties.GetCCFSegHeader();
    header.GetVersionString("1.2");
    EXPECT_EQ(properties.GetCCFSegHeader().GetVersionString(), "");
    properties.SetCCFSegHeader(header);
    EXPECT_EQ(properties.GetCCFSegHeader().GetVersionString(), "1.2");

    CSysPropsQM140 copy = properties;
    EXPECT_EQ(copy.GetCCFSettings().GetLCDTimeOut(), 10);
    EXPECT_EQ(copy.GetCCFSegHeader().GetVersionString(), "1.2");
}

TEST(Settings, SegmentHeaderKeepsItsCreationTimeWhenCopied) {
    CCFSegHeader first;
    // The 5 ms pause makes the two creation times differ, so the equality checks below show that
    // the copy took its time from the source and did not read the clock.
    QThread::msleep(5);
    CCFSegHeader second;
    EXPECT_NE(first.GetCreationTime(), second.GetCreationTime());
    CCFSegHeader copy(first);
    EXPECT_EQ(copy.GetCreationTime(), first.GetCreationTime());
    // first was never given an identifier or counter, so its copy reads -1 and 0.
    EXPECT_EQ(copy.GetIdentifier(), -1);
    EXPECT_EQ(copy.GetCounter(), 0);
    second = first;
    EXPECT_EQ(second.GetCreationTime(), first.GetCreationTime());
}
