/*
 * Tests the logic behind the beep and delay dialogs without a window. It covers texts and sliders
 * preloaded from a beep, checks on OK with warnings recorded by a scripted prompt, the restoring
 * of a refused field, slider snapping, rounding to tenths of a second, and a delay remembered as
 * text in the settings registry. Each test builds a dialog logic from initial values, edits its
 * texts or sliders, and calls Accept, while the prompt records what would have been shown.
 */
#include "BeepDialogLogic.h"
#include "DelayDialogLogic.h"
#include "Registry.h"
#include "ScriptedPrompt.h"
#include "TemporaryConfigHome.h"

#include <gtest/gtest.h>

namespace {

// The exact warning texts, compared against the last text the scripted prompt recorded.
const std::string FrequencyMessage =
    "The given frequency is not correct.\nPlease Enter between 200 and 8000";
const std::string DurationMessage =
    "The given duration is Invalid!\nPlease Enter a value Between 0.1 and 32.0";

} // namespace

TEST(BeepDialogLogicTest, OpensOnDefaultsAndAcceptsThem) {
    CBeepDialogLogic logic;
    EXPECT_EQ(logic.GetFrequencyText(), "500");
    EXPECT_EQ(logic.GetDurationText(), "0.2");
    // A default dialog starts at 500, 0.2 seconds and volume 84.
    EXPECT_EQ(logic.GetVolume(), 84);
    CScriptedPrompt prompt;
    ASSERT_TRUE(logic.Accept(prompt));
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_EQ(logic.GetBeep().frequency, 500);
    EXPECT_DOUBLE_EQ(logic.GetBeep().seconds, 0.2);
}

// OK checks the frequency, then the duration. A value out of range is reported, one that is
// no number is not; either way the field gets back the value it had before and the dialog
// stays, so a second OK never takes a value the user did not enter.
TEST(BeepDialogLogicTest, OkChecksFieldsAndStays) {
    // Frequency is checked before duration, so with a bad frequency the duration is left as typed
    // (the 199 row keeps 1.0). Passing text keeps its padding, an accepted 32 is shown as 32.0,
    // and 1e3 is refused without a message.
    const struct {
        const char* frequency;
        const char* duration;
        bool accepted;
        std::string message;
        const char* frequencyAfter;
        const char* durationAfter;
    } cases[] = {
        {"250", "1.5", true, "", "250", "1.5"},
        {" 8000 ", "32", true, "", " 8000 ", "32.0"},
        {"200", "0.1", true, "", "200", "0.1"},
        {"199", "1.0", false, FrequencyMessage, "700", "1.0"},
        {"8001", "1.0", false, FrequencyMessage, "700", "1.0"},
        {"-5", "1.0", false, FrequencyMessage, "700", "1.0"},
        {"1000", "0.05", false, DurationMessage, "1000", "0.7"},
        {"1000", "32.1", false, DurationMessage, "1000", "0.7"},
        {"1000", "0", false, DurationMessage, "1000", "0.7"},
        {"abc", "1.0", false, "", "700", "1.0"},
        {"1000", "1,5", false, "", "1000", "0.7"},
        {"1000", "abc", false, "", "1000", "0.7"},
        {"", "1.0", false, "", "700", "1.0"},
        {"1e3", "1.0", false, "", "700", "1.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.frequency) + " / " + c.duration);
        // Each case starts from frequency 700, volume 84 and 0.7 seconds, which is why a refused
        // field reverts to 700 or 0.7.
        CBeepDialogLogic logic({700, 84, 0.7});
        CScriptedPrompt prompt;
        logic.SetFrequencyText(c.frequency);
        logic.SetDurationText(c.duration);
        EXPECT_EQ(logic.Accept(prompt), c.accepted);
        // An empty expected message means nothing was shown, as for empty, abc, 1,5 and 1e3.
        EXPECT_EQ(prompt.LastText(), c.message);
        if (!c.message.empty()) {
            EXPECT_EQ(prompt.GetShown().back().caption, "Tessaro");
            EXPECT_EQ(prompt.GetShown().back().icon, CPrompt::Icon::Warning);
        }
        EXPECT_EQ(logic.GetFrequencyText(), c.frequencyAfter);
        EXPECT_EQ(logic.GetDurationText(), c.durationAfter);
    }
}

// A refused value never becomes the beep: OK again takes the value the dialog had before.
TEST(BeepDialogLogicTest, ARefusedValueIsNotTakenOnTheNextOk) {
    CBeepDialogLogic logic({700, 84, 0.7});
    CScriptedPrompt prompt;
    logic.SetFrequencyText("9000");
    logic.SetDurationText("40");
    // Both fields are out of range. The first OK refuses the frequency and restores it, the second
    // refuses the duration, and the third accepts the restored 700 and 0.7, giving two warnings in
    // all.
    EXPECT_FALSE(logic.Accept(prompt));
    EXPECT_FALSE(logic.Accept(prompt));
    EXPECT_TRUE(logic.Accept(prompt));
    EXPECT_EQ(prompt.GetShown().size(), 2u);
    EXPECT_EQ(logic.GetBeep().frequency, 700);
    EXPECT_DOUBLE_EQ(logic.GetBeep().seconds, 0.7);
}

// OK on a duration as it was shown keeps the duration exactly, also one between two tenths.
TEST(BeepDialogLogicTest, AnUnchangedDurationIsKeptExactly) {
    CScriptedPrompt prompt;
    CBeepDialogLogic beep({1000, 84, 1.25});
    // 1.25 seconds is shown as 1.3, but OK on that unchanged text keeps 1.25.
    EXPECT_EQ(beep.GetDurationText(), "1.3");
    ASSERT_TRUE(beep.Accept(prompt));
    EXPECT_DOUBLE_EQ(beep.GetBeep().seconds, 1.25);

    CDelayDialogLogic delay("", 1.25);
    EXPECT_EQ(delay.GetText(), "1.3");
    ASSERT_TRUE(delay.Accept(prompt));
    EXPECT_DOUBLE_EQ(delay.GetSeconds(), 1.25);
    delay.SetText("1.3");
    ASSERT_TRUE(delay.Accept(prompt));
    EXPECT_DOUBLE_EQ(delay.GetSeconds(), 1.25) << "the text as shown is the value as it was";
    delay.SetText("1.30");
    ASSERT_TRUE(delay.Accept(prompt));
    // The comparison is made on the text, so 1.30 differs from the shown 1.3 and is parsed as 1.3
    // seconds.
    EXPECT_DOUBLE_EQ(delay.GetSeconds(), 1.3);
}

TEST(BeepDialogLogicTest, SlidersSnapDownToTheirSteps) {
    const struct {
        int position;
        int frequency;
        int volume;
    } cases[] = {{0, 200, 0},       {41, 200, 0},     {42, 200, 42},     {127, 200, 126},
                 {250, 200, 126},   {299, 200, 126},  {1550, 1500, 126}, {7999, 7900, 126},
                 {8000, 8000, 126}, {9000, 8000, 126}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        CBeepDialogLogic logic;
        // Frequency snaps down to hundreds within 200 to 8000, so 1550 gives 1500 and 9000 gives
        // 8000. Volume snaps down to multiples of 42 with 126 at the top, so 41 gives 0 and 127
        // gives 126.
        logic.MoveFrequencySlider(c.position);
        logic.MoveVolumeSlider(c.position);
        EXPECT_EQ(logic.GetFrequencyText(), std::to_string(c.frequency));
        EXPECT_EQ(logic.GetVolume(), c.volume);
    }
}

// The slider follows the typed frequency within its range, and keeps its place while the
// field holds no number.
TEST(BeepDialogLogicTest, FrequencySliderFollowsTheField) {
    CBeepDialogLogic logic({1200, 42, 1.0});
    const struct {
        const char* text;
        int position;
    } cases[] = {{"250", 250}, {"100", 200}, {"12000", 8000}, {"x", 1200}, {"", 1200}};
    for (const auto& c : cases) {
        logic.SetFrequencyText(c.text);
        // 100 and 12000 clamp to 200 and 8000, while x and an empty text give 1200, the beep's own
        // frequency, and not the 8000 of the text before.
        EXPECT_EQ(logic.GetFrequencySliderPosition(), c.position) << c.text;
    }
}

// A preloaded beep is shown as it is, its volume within the slider's range; its duration
// is shown and stored in whole tenths.
TEST(BeepDialogLogicTest, PreloadedBeepAndTenths) {
    CBeepDialogLogic logic({3000, 200, 1.5});
    EXPECT_EQ(logic.GetFrequencyText(), "3000");
    // A preloaded volume of 200 is shown as 127, the slider's top, and is not snapped to a step.
    EXPECT_EQ(logic.GetVolume(), 127);
    EXPECT_EQ(logic.GetDurationText(), "1.5");
    // ToTenths(1.5) is 15 and FromTenths(15) is 1.5; the latter is checked within a tolerance.
    EXPECT_FLOAT_EQ(CBeepDialogLogic::ToTenths(1.5), 15.0f);
    EXPECT_FLOAT_EQ(CBeepDialogLogic::ToTenths(0.2), 2.0f);
    EXPECT_NEAR(CBeepDialogLogic::FromTenths(15.0f), 1.5, 1e-9);

    CScriptedPrompt prompt;
    logic.SetDurationText("1.26");
    ASSERT_TRUE(logic.Accept(prompt));
    // The changed text 1.26 is stored in whole tenths: 12.6 tenths round to 13, which is 1.3
    // seconds.
    EXPECT_DOUBLE_EQ(logic.GetBeep().seconds, 1.3);
    EXPECT_EQ(logic.GetDurationText(), "1.3");
}

TEST(DelayDialogLogicTest, RememberedDelayIsTheLeadingNumber) {
    const struct {
        const char* text;
        double seconds;
    } cases[] = {{"1.5 sec", 1.5}, {"  2 sec", 2.0}, {"32.0 sec", 32.0}, {"", 0.5},
                 {"0 sec", 0.5},   {"sec", 0.5},     {"0.05", 0.5},      {"99 sec", 0.5},
                 {" 2.5xyz", 2.5}, {"+3 sec", 3.0},  {"abc", 0.5}};
    // The leading number is taken, with leading spaces and a plus sign allowed, and 0.5 is the
    // fallback when no number leads or when the number is outside 0.1 to 32, as for 0, 0.05 and
    // 99.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CDelayDialogLogic::RememberedDelay(c.text), c.seconds) << c.text;
    // The stored form is the seconds with one decimal, followed by " sec".
    EXPECT_EQ(CDelayDialogLogic::RememberedText(1.5), "1.5 sec");
}

// A new delay shows the remembered one; an edited delay shows its own value.
TEST(DelayDialogLogicTest, ShowsTheGivenOrTheRememberedDelay) {
    // A given delay of 0 shows the remembered 1.5, a given 3.0 shows itself, and with nothing
    // remembered the dialog shows 0.5.
    EXPECT_EQ(CDelayDialogLogic("1.5 sec", 0).GetText(), "1.5");
    EXPECT_EQ(CDelayDialogLogic("1.5 sec", 3.0).GetText(), "3.0");
    EXPECT_EQ(CDelayDialogLogic("", 0).GetText(), "0.5");
}

TEST(DelayDialogLogicTest, OkFallsBackOnTheRememberedDelay) {
    const struct {
        const char* typed;
        bool accepted;
        std::string message;
        const char* textAfter;
        double seconds;
    } cases[] = {
        {"2.5", true, "", "2.5", 2.5},
        {"0.1", true, "", "0.1", 0.1},
        {"32", true, "", "32", 32.0},
        {"0.09", false, DurationMessage, "1.5", 3.0},
        {"33", false, DurationMessage, "1.5", 3.0},
        {"-1", false, DurationMessage, "1.5", 3.0},
        {"soon", false, "", "1.5", 3.0},
        {"", false, "", "1.5", 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case edits a 3.0 delay with 1.5 remembered: a refused or unreadable entry resets
        // the text to 1.5 while the seconds stay 3.0.
        CDelayDialogLogic logic("1.5 sec", 3.0);
        CScriptedPrompt prompt;
        logic.SetText(c.typed);
        EXPECT_EQ(logic.Accept(prompt), c.accepted);
        EXPECT_EQ(prompt.LastText(), c.message);
        EXPECT_EQ(logic.GetText(), c.textAfter);
        EXPECT_DOUBLE_EQ(logic.GetSeconds(), c.seconds);
    }
}

TEST(DelayDialogLogicTest, RemembersThroughTheSettings) {
    CTemporaryConfigHome::Use();
    const CRegistry missing("delay-dialog-missing");
    // A registry without the entry and a null registry both read as empty text.
    EXPECT_EQ(CDelayDialogLogic::ReadRemembered(&missing), "");
    EXPECT_EQ(CDelayDialogLogic::ReadRemembered(nullptr), "");

    CRegistry registry("delay-dialog");
    registry.Install();
    ASSERT_TRUE(CDelayDialogLogic::Remember(&registry, 2.25));
    // 2.25 is stored rounded to one decimal as "2.3 sec", and reading it back shows 2.3.
    EXPECT_EQ(registry.GetRegistryText("Action Delay"), "2.3 sec");
    EXPECT_EQ(CDelayDialogLogic(CDelayDialogLogic::ReadRemembered(&registry), 0).GetText(), "2.3");
    EXPECT_FALSE(CDelayDialogLogic::Remember(nullptr, 1.0));
}
