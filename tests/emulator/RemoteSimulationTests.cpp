/*
 * Tests CRemoteSimulation directly on the shared scene, without a window. Touches, presses and
 * releases go in as screen points and hard keys as ids. Each test checks the current device and
 * page and the lines appended to Log(). The tests match the log's wording exactly ("Touch: ",
 * "Key: ", "Link: ", "IR: ", "Page: "), so any change in that wording fails them. Some tests
 * change the model after the simulation is built and before they touch it.
 */
#include "EmulatorScene.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "ModelBuilder.h"
#include "RemoteSimulation.h"
#include "WidgetButton.h"
#include "WidgetStatusField.h"

#include <QSignalSpy>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace {

using ::testing::ElementsAre;

// The simulation is a member built from the scene's document, so each test starts from the home
// page with an empty log.
class RemoteSimulationTest : public testing::Test, public CEmulatorScene {
protected:
    CRemoteSimulation simulation{document};
};

TEST_F(RemoteSimulationTest, StartsOnTheHomePageUnderTheSystemBars) {
    EXPECT_EQ(simulation.CurrentDevice(), home);
    EXPECT_EQ(simulation.CurrentPage(), homePage);
    ASSERT_NE(simulation.SystemPage(), nullptr);
    // The system page's top bar is 20 pixels high, its bottom bar starts at 280.
    EXPECT_EQ(simulation.DeviceArea(), QRect(0, 20, 240, 260));
}

TEST_F(RemoteSimulationTest, AJumpChangesDeviceAndPage) {
    // The jump moves both the device and the page, and logs the page it lands on.
    simulation.Touch(Centre(jump));
    EXPECT_EQ(simulation.CurrentDevice(), tv);
    EXPECT_EQ(simulation.CurrentPage(), tvSecond);
    EXPECT_THAT(simulation.Log(), ElementsAre("Touch: Jump", "Jump", "Page: TV / Second"));
    // Page numbers count the device's visible pages: Second is the 2nd of 2.
    EXPECT_EQ(simulation.PageNumberText(), "2/2");
}

TEST_F(RemoteSimulationTest, ALinkRunsTheLinkedButtonsActionsWithoutLeavingThePage) {
    simulation.Touch(Centre(link));
    EXPECT_EQ(simulation.CurrentPage(), homePage);
    EXPECT_THAT(simulation.Log(),
                ElementsAre("Touch: Link", "Link: button Power", "IR: Power (12 bytes)"));
}

TEST_F(RemoteSimulationTest, TheButtonIsHeldUntilReleasedAndRunsOnlyWhenReleasedOnIt) {
    // Press only records the held button; nothing is logged or run yet.
    simulation.Press(Centre(jump));
    EXPECT_EQ(simulation.HeldButton(), jump);
    EXPECT_TRUE(simulation.Log().empty());
    // Released on another button: nothing runs.
    simulation.Release(Centre(link));
    // Releasing anywhere clears the held button.
    EXPECT_EQ(simulation.HeldButton(), nullptr);
    EXPECT_TRUE(simulation.Log().empty());
    EXPECT_EQ(simulation.CurrentPage(), homePage);
}

TEST_F(RemoteSimulationTest, ATouchOutsideTheDeviceAreaReachesTheSystemPageNotTheDevicePage) {
    // A device button reaching under the top bar is hidden there.
    jump->SetPosition(10, 0);
    // The button now covers rows 0 to 39. Row 5 lies in the 20-row top bar, so the touch goes to
    // the system page and does nothing; row 25 lies in the device area and runs the jump.
    simulation.Touch({20, 5});
    EXPECT_EQ(simulation.CurrentPage(), homePage);
    simulation.Touch({20, 25});
    EXPECT_EQ(simulation.CurrentPage(), tvSecond);
}

TEST_F(RemoteSimulationTest, ADelayWaitsOnATimerAndTheRestRunsAfterIt) {
    simulation.Touch(Centre(sequence));
    // The delay leaves the run pending on a timer: the beep and the delay are logged, but the last
    // code is not yet.
    EXPECT_TRUE(simulation.IsRunning());
    EXPECT_THAT(simulation.Log(),
                ElementsAre("Touch: Sequence", "Beep: 1000 Hz, 1 s", "Delay: 0.2 s"));
    // qWaitFor runs the event loop for up to 2 s, well beyond the 0.2 s delay.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !simulation.IsRunning(); }, 2000));
    EXPECT_EQ(simulation.Log().back(), "IR: After (2 bytes)");
}

// A key runs the current device's key, else the system device's; the page keys and Home
// belong to the remote.
TEST_F(RemoteSimulationTest, HardKeys) {
    struct Case {
        int key;
        std::vector<std::string> log;
    };
    // Starting on TV's first page lets the first Page Down move on. The second Page Down, already
    // on the last page, logs only the key.
    simulation.ShowPage(tv, tvMain);
    simulation.ClearLog();
    const std::vector<Case> cases = {
        {CRemoteSimulation::KeyVolumeUp, {"Key: Volume +", "IR: Volume Up (4 bytes)"}},
        {CRemoteSimulation::KeyMute, {"Key: Mute", "IR: Mute (6 bytes)"}},
        {CRemoteSimulation::KeyMenu, {"Key: Menu", "  (no actions)"}},
        {CRemoteSimulation::KeyPageDown, {"Key: Page Down", "Page: TV / Second"}},
        {CRemoteSimulation::KeyPageDown, {"Key: Page Down"}},
        {CRemoteSimulation::KeyPageUp, {"Key: Page Up", "Page: TV / Main"}},
        {CRemoteSimulation::KeyHome, {"Key: Home", "Page: Home / Home Page"}},
    };
    for (const Case& c : cases) {
        simulation.ClearLog();
        EXPECT_TRUE(simulation.PressKey(c.key));
        EXPECT_EQ(simulation.Log(), c.log) << CRemoteSimulation::KeyName(c.key);
    }
    // An id the simulation does not know is refused with false.
    EXPECT_FALSE(simulation.PressKey(99));
}

TEST_F(RemoteSimulationTest, TheDeviceButtonsStepThroughTheVisibleDevicesAndRunTheirActions) {
    tv->AddAction(CModelBuilder::Jump(tv, tvSecond));
    CModelBuilder(document).AddDevice("Hidden")->SetHidden(true);
    // The hidden device is skipped, so stepping right from TV wraps back to Home, and left from
    // Home reaches TV.
    simulation.Touch({83, 10}); // device right, in the top bar
    EXPECT_EQ(simulation.CurrentDevice(), tv);
    // The device's own list jumped on to its second page.
    EXPECT_EQ(simulation.CurrentPage(), tvSecond);
    simulation.Touch({83, 10});
    EXPECT_EQ(simulation.CurrentDevice(), home);
    simulation.Touch({9, 10}); // device left
    EXPECT_EQ(simulation.CurrentDevice(), tv);
}

TEST_F(RemoteSimulationTest, LinksThatCallEachOtherStop) {
    // Power now links back to link, which links to power: a cycle the simulation must cut off.
    power->RemoveAllActions();
    power->AddAction(CModelBuilder::ButtonLink(home, homePage, link));
    simulation.Touch(Centre(link));
    // The run stops with this line instead of recursing without end, and nothing is left running.
    EXPECT_EQ(simulation.Log().back(), "Stopped: the links run each other forever");
    EXPECT_FALSE(simulation.IsRunning());
}

TEST_F(RemoteSimulationTest, KeyAndDeviceLinksRunTheirTargetsActions) {
    jump->RemoveAllActions();
    // A key link runs the target key's actions. A device link runs the device's own list, which
    // here is a button link to power.
    jump->AddAction(CModelBuilder::KeyLink(tv, Key(tv, CRemoteSimulation::KeyVolumeUp)));
    link->RemoveAllActions();
    link->AddAction(CModelBuilder::DeviceLink(tv));
    tv->AddAction(CModelBuilder::ButtonLink(tv, tvMain, power));
    simulation.Touch(Centre(jump));
    simulation.Touch(Centre(link));
    EXPECT_THAT(simulation.Log(),
                ElementsAre("Touch: Jump", "Link: key Volume +", "IR: Volume Up (4 bytes)",
                            "Touch: Link", "Link: device TV", "Link: button Power",
                            "IR: Power (12 bytes)"));
    // Linking to a device runs its list; the page stays.
    EXPECT_EQ(simulation.CurrentPage(), homePage);
}

TEST_F(RemoteSimulationTest, IrCodesGoToTheSenderWhenALinkIsGiven) {
    std::vector<std::string> sent;
    // The sender returns an empty string for the first code and a reason after that. Each IR line
    // then ends in "sent" or "not sent: " and the reason.
    simulation.SetIrSender([&](const CActionIRCode&) {
        sent.push_back("x");
        return sent.size() == 1 ? std::string() : std::string("no answer");
    });
    simulation.Touch(Centre(link));
    simulation.Touch(Centre(link));
    EXPECT_EQ(sent.size(), 2u);
    // Each touch logs three lines (touch, link, IR), so index 2 holds the first code and index 5
    // the second.
    EXPECT_EQ(simulation.Log()[2], "IR: Power (12 bytes) sent");
    EXPECT_EQ(simulation.Log()[5], "IR: Power (12 bytes) not sent: no answer");
}

TEST_F(RemoteSimulationTest, StatusFieldsShowTheLiveValues) {
    simulation.ShowPage(tv, tvSecond);
    const QDateTime now(QDate(2026, 12, 13), QTime(21, 5));
    // A fixed moment is passed in so the labels can be compared exactly; 21:05 shows as 9:05pm.
    simulation.UpdateStatusFields(now);
    std::map<int, std::string> shown;
    const CFolderPage* bars = simulation.SystemPage();
    for (int i = 0; i < bars->GetNrOfWidgets(); ++i) {
        // Status fields are found by type among the system page's widgets; a later field of the
        // same type would overwrite an earlier one in the map.
        if (auto* field = dynamic_cast<const CWidgetStatusField*>(bars->GetWidget(i)))
            shown[field->GetStatusFieldType()] = field->GetLabel();
    }
    EXPECT_EQ(shown[CWidgetStatusField::Time], "9:05pm");
    EXPECT_EQ(shown[CWidgetStatusField::Date], "Sun Dec 13");
    EXPECT_EQ(shown[CWidgetStatusField::PageNumber], "2/2");
    EXPECT_EQ(shown[CWidgetStatusField::ModuleName], "TV");
}

TEST_F(RemoteSimulationTest, HiddenPagesAreLeftOutOfThePageNumbersAndThePageKeys) {
    CFolderPage* hidden = CModelBuilder(document).AddPage(tv, "Hidden");
    hidden->SetHidden(true);
    CModelBuilder(document).AddPage(tv, "Third");
    simulation.ShowPage(tv, tvSecond);
    // The hidden page is not counted: Main, Second and Third make 3, and Second is the 2nd.
    EXPECT_EQ(simulation.PageNumberText(), "2/3");
    // Page Down skips the hidden page and lands on Third.
    simulation.PressKey(CRemoteSimulation::KeyPageDown);
    EXPECT_EQ(simulation.CurrentPage()->GetFolderName(), "Third");
    // A jump may show a hidden page all the same.
    simulation.ShowPage(tv, hidden);
    // A hidden page reached directly has no number, so "-" is shown in its place.
    EXPECT_EQ(simulation.PageNumberText(), "-/3");
}

} // namespace
