/*
 * Checks the device settings, RF and general page logic on a scene of system, TV, radio and home
 * devices. Each logic object is given the document and a target folder, or only the document,
 * before it edits anything. In these tests a true return goes with one new undo step, while a
 * refused or unchanged edit returns false and records nothing. State() prints every value these
 * pages edit, so ExpectUndoRedo can compare the whole before and after state.
 */
#include "AppContext.h"
#include "DeviceSettingsLogic.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "GeneralLogic.h"
#include "RFLogic.h"
#include "SettingsPagesScene.h"
#include "SysPropsQM140.h"
#include "UndoRedo.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

class SettingsPages : public testing::Test, protected CSettingsPagesScene {
protected:
    // Everything these pages edit, so that undo and redo can be compared whole.
    std::string State() {
        std::ostringstream text;
        // One line for each of the four devices with name, hidden and template flags, channel and
        // extender, then the comments text and the protection flag.
        for (CFolderDevice* device : {s.system, s.tv, s.radio, home}) {
            const CExtendedData data = device->GetExtendedData();
            text << device->GetFolderName() << " hidden=" << device->IsHidden()
                 << " template=" << device->IsDeviceTemplate()
                 << " channel=" << data.GetChannelId().GetChannelID()
                 << " extender=" << data.GetExtenderId().GetExtenderID() << "\n";
        }
        text << "comments=" << doc.GetSystemProperties().GetCCFSegHeader().GetVersionString()
             << " protected=" << doc.IsProtected();
        return text.str();
    }
    int UndoCount() { return doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList); }
    // Writes straight to the device's data and records no undo step, so tests use it to arrange a
    // starting state without changing UndoCount.
    void SetRF(CFolderDevice* device, int channel, int extender) {
        CExtendedData data = device->GetExtendedData();
        data.SetChannelId(CChannelID(channel));
        data.SetExtenderId(CExtenderID(extender));
        device->SetExtendedData(data);
    }
    // Undoes the newest n edits, expecting the state before, then redoes them.
    void ExpectUndoRedo(int n, const std::string& before, const std::string& after) {
        // The after state is read by the caller before these undos run, so redoing the same number
        // of steps must reproduce it.
        for (int i = 0; i < n; ++i)
            doc.OnEditUndo();
        EXPECT_EQ(State(), before);
        for (int i = 0; i < n; ++i)
            doc.OnEditRedo();
        EXPECT_EQ(State(), after);
    }
};

TEST_F(SettingsPages, DeviceSettingsAreOnlyForUserDevices) {
    app.SetAdvancedMode(true);
    CDeviceSettingsLogic logic;
    // Even in advanced mode the system device, the home device, a page and null offer nothing, and
    // both setters refuse without touching the undo list.
    for (CFolder* folder : {static_cast<CFolder*>(s.system), static_cast<CFolder*>(home),
                            static_cast<CFolder*>(s.main), static_cast<CFolder*>(nullptr)}) {
        logic.SetTarget(&doc, folder);
        const auto state = logic.GetState();
        EXPECT_FALSE(state.available || state.hideEnabled || state.templateEnabled);
        EXPECT_FALSE(logic.SetHidden(true));
        EXPECT_FALSE(logic.SetTemplate(true));
    }
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(home->IsHidden());
}

TEST_F(SettingsPages, TemplateNeedsAdvancedMode) {
    CDeviceSettingsLogic logic;
    logic.SetTarget(&doc, s.tv);
    EXPECT_TRUE(logic.GetState().hideEnabled);
    EXPECT_FALSE(logic.GetState().templateEnabled);
    EXPECT_FALSE(logic.SetTemplate(true));
    EXPECT_FALSE(s.tv->IsDeviceTemplate());
    EXPECT_EQ(UndoCount(), 0);

    // The same logic object sees advanced mode at once without a new SetTarget, so its state is
    // read afresh on each call.
    app.SetAdvancedMode(true);
    EXPECT_TRUE(logic.GetState().templateEnabled);
    const std::string before = State();
    EXPECT_TRUE(logic.SetTemplate(true));
    EXPECT_TRUE(s.tv->IsDeviceTemplate());
    EXPECT_TRUE(doc.GetModified());
    EXPECT_EQ(UndoCount(), 1);
    // State() is evaluated before the call, so the state after the edit is passed in as the
    // expected redo result.
    ExpectUndoRedo(1, before, State());
}

TEST_F(SettingsPages, HidingMarksTheNameAndUndoTakesTheMarkAway) {
    app.SetAdvancedMode(true);
    CDeviceSettingsLogic logic;
    logic.SetTarget(&doc, s.tv);
    const std::string before = State();
    ASSERT_TRUE(logic.SetHidden(true));
    // Hiding puts brackets around the name; hiding again is refused and adds no undo step, and
    // undo removes the brackets.
    EXPECT_EQ(s.tv->GetFolderName(), "[TV]");
    EXPECT_TRUE(s.tv->IsHidden());
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_FALSE(logic.SetHidden(true)) << "already hidden";
    EXPECT_EQ(UndoCount(), 1);
    const std::string hidden = State();

    doc.OnEditUndo();
    EXPECT_EQ(s.tv->GetFolderName(), "TV");
    EXPECT_FALSE(s.tv->IsHidden());
    doc.OnEditRedo();
    EXPECT_EQ(State(), hidden);
    ExpectUndoRedo(1, before, hidden);
}

TEST_F(SettingsPages, HiddenAndTemplateExcludeEachOther) {
    app.SetAdvancedMode(true);
    CDeviceSettingsLogic logic;
    logic.SetTarget(&doc, s.tv);

    // Each flag disables the other while it is set. The refused hide leaves the name unbracketed,
    // and the four accepted edits make four undo steps.
    ASSERT_TRUE(logic.SetHidden(true));
    EXPECT_FALSE(logic.GetState().templateEnabled);
    EXPECT_FALSE(logic.SetTemplate(true));
    ASSERT_TRUE(logic.SetHidden(false));
    EXPECT_TRUE(logic.GetState().templateEnabled);

    ASSERT_TRUE(logic.SetTemplate(true));
    EXPECT_FALSE(logic.GetState().hideEnabled);
    EXPECT_FALSE(logic.SetHidden(true));
    EXPECT_EQ(s.tv->GetFolderName(), "TV");
    ASSERT_TRUE(logic.SetTemplate(false));
    EXPECT_TRUE(logic.GetState().hideEnabled);
    EXPECT_EQ(UndoCount(), 4);
}

TEST_F(SettingsPages, BothFlagsFromAFileCanStillBeCleared) {
    app.SetAdvancedMode(true);
    s.radio->SetFolderName("[Radio]");
    s.radio->SetHidden(true);
    s.radio->SetDeviceTemplate(true);
    CDeviceSettingsLogic logic;
    logic.SetTarget(&doc, s.radio);
    const auto state = logic.GetState();
    // Both flags may come from a file, so both controls stay enabled for clearing. Clearing the
    // hidden flag strips the brackets, and the template flag still left set then disables hiding.
    EXPECT_TRUE(state.hideEnabled && state.templateEnabled);
    EXPECT_TRUE(logic.SetHidden(false));
    EXPECT_EQ(s.radio->GetFolderName(), "Radio");
    EXPECT_FALSE(logic.GetState().hideEnabled) << "a template cannot be hidden again";
}

TEST_F(SettingsPages, RFJoinsTheChannelInUseAndIRClearsTheExtender) {
    // The radio uses channel 3, so enabling RF on the TV joins channel 3 with extender 0 and makes
    // the data valid. Turning RF off sets the extender to -1 and leaves the radio alone.
    SetRF(s.radio, 3, 1);
    CRFLogic logic;
    logic.SetTarget(&doc, s.tv);
    EXPECT_FALSE(logic.GetState().rfEnabled);
    const std::string before = State();

    ASSERT_TRUE(logic.SetRFEnabled(true));
    CExtendedData data = s.tv->GetExtendedData();
    EXPECT_EQ(data.GetChannelId().GetChannelID(), 3);
    EXPECT_EQ(data.GetExtenderId().GetExtenderID(), 0);
    EXPECT_TRUE(data.IsValid());
    EXPECT_TRUE(logic.GetState().rfEnabled);
    EXPECT_FALSE(logic.SetRFEnabled(true)) << "already RF";

    ASSERT_TRUE(logic.SetRFEnabled(false));
    data = s.tv->GetExtendedData();
    EXPECT_EQ(data.GetExtenderId().GetExtenderID(), -1);
    EXPECT_FALSE(data.IsValid());
    EXPECT_EQ(s.radio->GetExtendedData().GetChannelId().GetChannelID(), 3);
    EXPECT_EQ(UndoCount(), 2);
    EXPECT_TRUE(doc.GetModified());
    ExpectUndoRedo(2, before, State());
}

TEST_F(SettingsPages, RFWithoutAChannelInUseTakesChannelZero) {
    CRFLogic logic;
    logic.SetTarget(&doc, s.radio);
    // With no device on a channel, RF starts at channel 0 with extender 0.
    ASSERT_TRUE(logic.SetRFEnabled(true));
    EXPECT_EQ(s.radio->GetExtendedData().GetChannelId().GetChannelID(), 0);
    EXPECT_EQ(s.radio->GetExtendedData().GetExtenderId().GetExtenderID(), 0);
}

TEST_F(SettingsPages, TurningAKnobSendsTheChannelToEveryDevice) {
    SetRF(s.tv, 1, 2);
    SetRF(s.radio, 2, -1);
    CRFLogic logic;
    logic.SetTarget(&doc, s.tv);
    const std::string before = State();

    // The new channel goes to the TV, the radio (although its extender of -1 marks it as IR) and
    // home, but not the system device. The extender is set on the TV only, and all of it is one
    // undo step.
    ASSERT_TRUE(logic.SetKnobs(4, 9));
    EXPECT_EQ(s.tv->GetExtendedData().GetExtenderId().GetExtenderID(), 9);
    for (CFolderDevice* device : {s.tv, s.radio, home})
        EXPECT_EQ(device->GetExtendedData().GetChannelId().GetChannelID(), 4)
            << device->GetFolderName();
    EXPECT_EQ(s.system->GetExtendedData().GetChannelId().GetChannelID(), -1)
        << "the System device keeps no channel";
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_FALSE(logic.SetKnobs(4, 9)) << "nothing changed";
    EXPECT_EQ(UndoCount(), 1);

    // Undo gives every device its own channel back.
    ExpectUndoRedo(1, before, State());
}

TEST_F(SettingsPages, KnobsKeepToTheirRangesAndRestWhileIR) {
    CRFLogic logic;
    logic.SetTarget(&doc, s.tv);
    // While the device is IR the knobs refuse any change. With RF on, values above the range clamp
    // to MaxChannel and MaxExtender and negative values clamp to 0.
    EXPECT_FALSE(logic.SetKnobs(2, 2)) << "IR: the knobs are off";
    EXPECT_EQ(UndoCount(), 0);

    ASSERT_TRUE(logic.SetRFEnabled(true));
    ASSERT_TRUE(logic.SetKnobs(99, 99));
    EXPECT_EQ(logic.GetState().channel, CRFLogic::MaxChannel);
    EXPECT_EQ(logic.GetState().extender, CRFLogic::MaxExtender);
    ASSERT_TRUE(logic.SetKnobs(-5, -5));
    EXPECT_EQ(s.tv->GetExtendedData().GetChannelId().GetChannelID(), 0);
    EXPECT_EQ(s.tv->GetExtendedData().GetExtenderId().GetExtenderID(), 0);

    // A file may hold values the knobs cannot show; they show the nearest.
    SetRF(s.radio, 7, 40);
    logic.SetTarget(&doc, s.radio);
    EXPECT_EQ(logic.GetState().channel, CRFLogic::MaxChannel);
    EXPECT_EQ(logic.GetState().extender, CRFLogic::MaxExtender);

    // A page is not a device, so the RF page is unavailable there and the setter refuses.
    logic.SetTarget(&doc, s.main);
    EXPECT_FALSE(logic.GetState().available);
    EXPECT_FALSE(logic.SetRFEnabled(true));
}

TEST_F(SettingsPages, CommentsAreTheVersionStringOneUndoPerChange) {
    CGeneralLogic logic;
    // Without a document the comments cannot be set. The comments are stored as the header's
    // version string, the same text is refused, and an empty string is accepted as a change.
    EXPECT_FALSE(logic.SetComments("no document"));
    logic.SetDocument(&doc);
    const std::string before = State();

    ASSERT_TRUE(logic.SetComments("Living room\nsecond line"));
    EXPECT_EQ(doc.GetSystemProperties().GetCCFSegHeader().GetVersionString(),
              "Living room\nsecond line");
    EXPECT_EQ(logic.GetComments(), "Living room\nsecond line");
    EXPECT_FALSE(logic.SetComments("Living room\nsecond line")) << "unchanged";
    ASSERT_TRUE(logic.SetComments(""));
    EXPECT_EQ(UndoCount(), 2);
    EXPECT_TRUE(doc.GetModified());

    // The first undo brings back the earlier text, and redo restores the empty text before both
    // steps are undone and redone together.
    doc.OnEditUndo();
    EXPECT_EQ(logic.GetComments(), "Living room\nsecond line");
    doc.OnEditRedo();
    ExpectUndoRedo(2, before, State());
}

TEST_F(SettingsPages, ProtectionIsRecordedForUndo) {
    CGeneralLogic logic;
    logic.SetDocument(&doc);
    const std::string before = State();
    // Protecting twice records only the first change.
    ASSERT_TRUE(logic.SetProtected(true));
    EXPECT_TRUE(logic.IsProtected());
    EXPECT_FALSE(logic.SetProtected(true));
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_TRUE(doc.GetModified());
    ExpectUndoRedo(1, before, State());
}

} // namespace

// The device's type of device, brand and code set change as one step that undo takes back
// whole; the RF settings of the same data stay; the same ids again record nothing.
TEST_F(SettingsPages, CodeSetIsOneStepAndKeepsTheRFSettings) {
    SetRF(s.tv, 5, 2);
    CDeviceSettingsLogic logic;
    logic.SetTarget(&doc, s.tv);
    const auto ids = [this] {
        const CExtendedData data = s.tv->GetExtendedData();
        return std::vector<int>{data.GetDeviceId().GetDeviceId(), data.GetBrandId().GetBrandId(),
                                data.GetCodeSetId().GetCodeSetId(),
                                data.GetChannelId().GetChannelID(),
                                data.GetExtenderId().GetExtenderID()};
    };
    const std::vector<int> before = ids();
    CExtendedData chosen;
    chosen.SetDeviceId(CDeviceID(7));
    chosen.SetBrandId(CBrandID(4));
    // The channel in the chosen data is ignored: only device, brand and code set are taken, so the
    // TV keeps channel 5 and extender 2.
    chosen.SetCodeSetId(CCodeSetID(16));
    chosen.SetChannelId(CChannelID(9));
    ASSERT_TRUE(logic.SetCodeSet(chosen));
    EXPECT_EQ(ids(), (std::vector<int>{7, 4, 16, 5, 2}));
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_FALSE(logic.SetCodeSet(chosen)) << "the same ids";
    EXPECT_EQ(UndoCount(), 1);
    doc.OnEditUndo();
    EXPECT_EQ(ids(), before);
    doc.OnEditRedo();
    EXPECT_EQ(ids(), (std::vector<int>{7, 4, 16, 5, 2}));
    // The system device takes no code set, so the edit is refused.
    CDeviceSettingsLogic none;
    none.SetTarget(&doc, s.system);
    EXPECT_FALSE(none.SetCodeSet(chosen));
}
