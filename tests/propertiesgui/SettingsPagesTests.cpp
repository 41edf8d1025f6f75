/*
 * Drives the property pages as real, shown widgets over the settings scene's document. Each test
 * builds a page and shows it through Show, which waits for the window to be exposed before giving
 * the page a target of the fixture's document and one folder. The test then finds controls by
 * object name, works them with mouse, keys or focus changes, and compares both the widget state
 * and the model behind it. The undo count is the main measure of how many separate edits a gesture
 * stored. OnEditUndo followed by UpdatePage checks that a page re-reads the model it did not
 * change itself.
 */
#include "AppContext.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "PropPgeDeviceSettings.h"
#include "PropPgeQM140General.h"
#include "PropPgeRF.h"
#include "PropShtProperties.h"
#include "Registry.h"
#include "SettingsPagesScene.h"
#include "SysPropsQM140.h"
#include "TemporaryConfigHome.h"
#include "UndoRedo.h"

#include <QCheckBox>
#include <QDial>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The pages as widgets over the settings scene.
class SettingsPagesGui : public testing::Test, protected CSettingsPagesScene {
protected:
    // Runs for every test, after the scene base is built and before any page is created in the
    // test body.
    SettingsPagesGui() { CTemporaryConfigHome::Use(); }

    // Binds a folder to the fixture's own document; the test with a second document builds its
    // target by hand instead.
    CPropertyTarget Target(CFolder* folder) {
        CPropertyTarget target;
        target.document = &doc;
        target.folder = folder;
        return target;
    }
    // The page is shown and exposed before it gets its target, so isVisible checks reflect a real
    // window. A failed ASSERT_TRUE here ends only this helper, not the calling test.
    template <typename Page> void Show(Page& page, CFolder* folder) {
        page.resize(360, 260);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        page.ShowTarget(Target(folder));
    }
    // A missing control is recorded as a failure that names it, and null is returned.
    template <typename Control> Control* Find(QWidget& page, const char* name) {
        auto* control = page.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Each test compares this with how many separate undo steps its gestures should have stored.
    int UndoCount() { return doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList); }
    // Channel and Extender return plain ints so tests compare them with literals; the RF test
    // expects -1 for the extender once IR is chosen again.
    int Channel(CFolderDevice* device) {
        return device->GetExtendedData().GetChannelId().GetChannelID();
    }
    int Extender(CFolderDevice* device) {
        return device->GetExtendedData().GetExtenderId().GetExtenderID();
    }
};

// In standard mode the template box is disabled. In advanced mode the two boxes exclude each
// other: a hidden device cannot be made a template, and a template cannot be hidden. Hiding also
// brackets the folder name, TV becoming [TV], as one undo step that restores both.
TEST_F(SettingsPagesGui, DeviceSettingsBoxesFollowTheRules) {
    CPropPgeDeviceSettings page;
    Show(page, s.tv);
    auto* hide = Find<QCheckBox>(page, "checkHidden");
    auto* templ = Find<QCheckBox>(page, "checkTemplate");
    EXPECT_TRUE(hide->isEnabled());
    EXPECT_FALSE(templ->isEnabled()) << "standard mode";
    EXPECT_FALSE(Find<QLabel>(page, "labelNoSettings")->isVisible());

    QTest::mouseClick(hide, Qt::LeftButton);
    EXPECT_TRUE(hide->isChecked());
    EXPECT_EQ(s.tv->GetFolderName(), "[TV]");
    EXPECT_EQ(UndoCount(), 1);

    // Advanced mode is set on the app and not through the page, so UpdatePage is called before the
    // boxes are compared.
    app.SetAdvancedMode(true);
    page.UpdatePage();
    EXPECT_FALSE(templ->isEnabled()) << "a hidden device is no template";
    // Undo changes the model behind the page, so the page must re-read it before the boxes can
    // show the unhidden state.
    doc.OnEditUndo();
    page.UpdatePage();
    EXPECT_FALSE(hide->isChecked());
    EXPECT_EQ(s.tv->GetFolderName(), "TV");
    EXPECT_TRUE(templ->isEnabled());

    QTest::mouseClick(templ, Qt::LeftButton);
    EXPECT_TRUE(s.tv->IsDeviceTemplate());
    EXPECT_FALSE(hide->isEnabled()) << "a template is never hidden";
}

// For the home folder the page swaps both boxes for labelNoSettings; switching to a device target
// brings them back without a new Show.
TEST_F(SettingsPagesGui, SystemFolderHasNoSettings) {
    CPropPgeDeviceSettings page;
    Show(page, home);
    EXPECT_TRUE(Find<QLabel>(page, "labelNoSettings")->isVisible());
    EXPECT_FALSE(Find<QCheckBox>(page, "checkHidden")->isVisible());
    EXPECT_FALSE(Find<QCheckBox>(page, "checkTemplate")->isVisible());
    page.ShowTarget(Target(s.radio));
    EXPECT_FALSE(Find<QLabel>(page, "labelNoSettings")->isVisible());
    EXPECT_TRUE(Find<QCheckBox>(page, "checkHidden")->isVisible());
}

// The radio gets channel 3 and extender 5 before the TV is shown. When the TV switches to RF the
// dial shows channel 3 and the TV gets extender 0. The dials reach 4 channels and 16 extenders.
TEST_F(SettingsPagesGui, RFPageSwitchesModesAndTurnsKnobs) {
    CExtendedData used = s.radio->GetExtendedData();
    used.SetChannelId(CChannelID(3));
    used.SetExtenderId(CExtenderID(5));
    s.radio->SetExtendedData(used);
    CPropPgeRF page;
    // The spy is attached before Show, so a refresh request sent while showing would also be
    // counted; the test expects exactly one after the mode switch.
    QSignalSpy refresh(&page, &CPropPgeRF::refreshRequested);
    Show(page, s.tv);
    auto* channel = Find<QDial>(page, "dialChannel");
    auto* extender = Find<QDial>(page, "dialExtender");
    EXPECT_TRUE(Find<QRadioButton>(page, "radioIR")->isChecked());
    EXPECT_FALSE(channel->isEnabled());
    EXPECT_EQ(channel->maximum(), 4);
    EXPECT_EQ(extender->maximum(), 16);

    QTest::mouseClick(Find<QRadioButton>(page, "radioRF"), Qt::LeftButton);
    EXPECT_TRUE(channel->isEnabled() && extender->isEnabled());
    EXPECT_EQ(channel->value(), 3);
    EXPECT_EQ(Extender(s.tv), 0);
    ASSERT_EQ(refresh.count(), 1);
    EXPECT_EQ(refresh.at(0).at(0).toInt(), CPropPgeRF::RefreshCode);

    // The dial needs focus for Key_Down. One step down takes channel 3 to 2, stores it on the TV
    // and on the radio, and updates the label.
    channel->setFocus();
    QTest::keyClick(channel, Qt::Key_Down);
    EXPECT_EQ(Channel(s.tv), 2);
    EXPECT_EQ(Channel(s.radio), 2) << "the channel goes to every device";
    EXPECT_EQ(Find<QLabel>(page, "labelChannel")->text(), "Channel 2");
    // Key_Up from extender 0 gives 1. The mode switch and the two dial moves make three gestures,
    // each one undo step and one refresh request.
    QTest::keyClick(extender, Qt::Key_Up);
    EXPECT_EQ(Extender(s.tv), 1);
    EXPECT_EQ(UndoCount(), 3);
    EXPECT_EQ(refresh.count(), 3);

    // Going back to IR sets the TV's extender to -1 and disables the dials, as a fourth undo step.
    QTest::mouseClick(Find<QRadioButton>(page, "radioIR"), Qt::LeftButton);
    EXPECT_EQ(Extender(s.tv), -1);
    EXPECT_FALSE(channel->isEnabled());
    EXPECT_EQ(UndoCount(), 4);
}

// Typing stores nothing until focus leaves the field; then the whole text becomes the version
// string of the system properties' CCF segment header, as one undo step. The test waits for an
// active window so that setFocus delivers focus events.
TEST_F(SettingsPagesGui, CommentsAreStoredWhenTheFieldIsLeft) {
    CPropPgeQM140General page;
    Show(page, s.system);
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    auto* comments = Find<QPlainTextEdit>(page, "editComments");
    auto* protect = Find<QCheckBox>(page, "checkProtected");
    comments->setFocus();
    QTest::keyClicks(comments, "Den");
    EXPECT_EQ(UndoCount(), 0) << "typing is not stored key by key";
    protect->setFocus();
    EXPECT_EQ(doc.GetSystemProperties().GetCCFSegHeader().GetVersionString(), "Den");
    EXPECT_EQ(UndoCount(), 1);

    // Ctrl+Return stores at once, Den becoming Den TV as undo step 2, so the later focus change
    // finds nothing new to store.
    comments->setFocus();
    QTest::keyClicks(comments, " TV");
    QTest::keyClick(comments, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(doc.GetSystemProperties().GetCCFSegHeader().GetVersionString(), "Den TV");
    EXPECT_EQ(UndoCount(), 2);
    protect->setFocus();
    EXPECT_EQ(UndoCount(), 2) << "leaving an unchanged field stores nothing";

    // Undo takes the header back to Den, which the field shows only after UpdatePage.
    doc.OnEditUndo();
    page.UpdatePage();
    EXPECT_EQ(comments->toPlainText(), "Den");

    // Protecting is itself an undo step: after the undo above the list held 1 entry, the click
    // brings it back to 2 and empties the redo list.
    QTest::mouseClick(protect, Qt::LeftButton);
    EXPECT_TRUE(doc.IsProtected());
    EXPECT_EQ(UndoCount(), 2);
    EXPECT_EQ(doc.GetUndoRedo().GetNrOfElements(CUndoRedo::RedoList), 0);
}

// The comments are the remote's Latin-1 bytes like every other text: an umlaut is one byte,
// and a character the remote cannot hold is left out with a word beside the field.
TEST_F(SettingsPagesGui, CommentsAreTheRemotesCharacters) {
    // The header is copied out, changed and set back before the page exists, so the page reads its
    // first text from the document.
    CCFSegHeader header = doc.GetSystemProperties().GetCCFSegHeader();
    header.GetVersionString("Caf\xE9 \x80"); // the setter of the version string
    doc.GetSystemProperties().SetCCFSegHeader(header);
    CPropPgeQM140General page;
    Show(page, s.system);
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    auto* comments = Find<QPlainTextEdit>(page, "editComments");
    EXPECT_EQ(comments->toPlainText(), QString::fromUtf8("Caf\u00E9 \u20AC"));

    // setPlainText skips typing. On focus-out the character the remote cannot hold is left out of
    // the stored bytes and of the field, and the notice names its code point.
    comments->setFocus();
    comments->setPlainText(QString::fromUtf8("\u00FCmlaut \u263A!"));
    Find<QCheckBox>(page, "checkProtected")->setFocus();
    EXPECT_EQ(doc.GetSystemProperties().GetCCFSegHeader().GetVersionString(), "\xFCmlaut !");
    EXPECT_EQ(comments->toPlainText(), QString::fromUtf8("\u00FCmlaut !"));
    EXPECT_NE(Find<QLabel>(page, "labelNotice")->text().indexOf("U+263A"), -1);
}

// A page can outlive the document of its target. Text left unstored when that document is
// destroyed must not reach the next target's document on ShowTarget, and the field is emptied.
TEST_F(SettingsPagesGui, TextTypedForAClosedDocumentIsDropped) {
    CPropPgeQM140General page;
    // The second document shares the app but not the undo list, so a leaked store would show in
    // UndoCount.
    auto other = std::make_unique<CDocVorn>(app);
    page.show();
    CPropertyTarget target;
    target.document = other.get();
    page.ShowTarget(target);
    Find<QPlainTextEdit>(page, "editComments")->setPlainText("typed, not yet stored");
    other.reset();
    page.ShowTarget(Target(s.tv));
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(Find<QPlainTextEdit>(page, "editComments")->toPlainText(), "");
}

// The sheet builds its pages through the factory, which returns null for any plan entry other than
// these three. A device selection offers the device settings and RF pages; the home selection
// offers the general page with its comments field enabled.
TEST_F(SettingsPagesGui, SheetShowsThePagesOfADevice) {
    CRegistry registry("settings-pages-sheet");
    registry.Install();
    auto factory = [](CPropertySheetPlan::Page page, QWidget* parent) -> CPropertyPage* {
        switch (page) {
        case CPropertySheetPlan::Page::DeviceSettings:
            return new CPropPgeDeviceSettings(parent);
        case CPropertySheetPlan::Page::RF:
            return new CPropPgeRF(parent);
        case CPropertySheetPlan::Page::QM140General:
            return new CPropPgeQM140General(parent);
        default:
            return nullptr;
        }
    };
    CPropShtProperties sheet(&registry, factory);
    sheet.show();
    sheet.SetSelection(Target(s.radio));
    auto* settings = sheet.FindPage(CPropertySheetPlan::Page::DeviceSettings);
    ASSERT_NE(dynamic_cast<CPropPgeDeviceSettings*>(settings), nullptr);
    EXPECT_TRUE(settings->findChild<QCheckBox*>("checkHidden")->isEnabled());
    ASSERT_NE(dynamic_cast<CPropPgeRF*>(sheet.FindPage(CPropertySheetPlan::Page::RF)), nullptr);
    sheet.SetSelection(Target(home));
    auto* general = sheet.FindPage(CPropertySheetPlan::Page::QM140General);
    ASSERT_NE(dynamic_cast<CPropPgeQM140General*>(general), nullptr);
    EXPECT_TRUE(general->findChild<QPlainTextEdit*>("editComments")->isEnabled());
}

// Saves four PNGs for inspection and is skipped unless the environment variable names a folder,
// which is created if needed. The TV gets channel 2 and extender 7 and is hidden through the
// page's Logic. The general page gets two lines of comments, and the settings page is grabbed
// again on the home folder to show its no-settings state.
TEST_F(SettingsPagesGui, ScreenshotOfEachPage) {
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    app.SetAdvancedMode(true);
    CExtendedData data = s.tv->GetExtendedData();
    data.SetChannelId(CChannelID(2));
    data.SetExtenderId(CExtenderID(7));
    s.tv->SetExtendedData(data);
    CPropPgeDeviceSettings settings;
    CPropPgeRF rf;
    CPropPgeQM140General general;
    Show(settings, s.tv);
    settings.Logic().SetHidden(true);
    settings.UpdatePage();
    Show(rf, s.tv);
    Show(general, home);
    general.Logic().SetComments("Living room\nSet up for the new amplifier");
    general.UpdatePage();
    // A short wait lets the event loop run pending layout and paint events before the widgets are
    // grabbed.
    QTest::qWait(20);
    EXPECT_TRUE(settings.grab().save(folder + "/page-device-settings.png"));
    EXPECT_TRUE(rf.grab().save(folder + "/page-rf.png"));
    EXPECT_TRUE(general.grab().save(folder + "/page-general.png"));
    settings.ShowTarget(Target(home));
    QTest::qWait(20);
    EXPECT_TRUE(settings.grab().save(folder + "/page-device-settings-system.png"));
}

} // namespace

// "Code Set..." shows with a chooser for a user device; what is chosen becomes the device's
// type of device, brand and code set as one undo step; Cancel changes nothing.
TEST_F(SettingsPagesGui, CodeSetButtonStoresTheChosenIds) {
    // Without a chooser the button stays hidden even for a user device.
    CPropPgeDeviceSettings page;
    Show(page, s.tv);
    EXPECT_FALSE(Find<QPushButton>(page, "buttonCodeSet")->isVisible()) << "no chooser";
    // The answer starts as the TV's current data with code set 99; resetting the optional later
    // stands for Cancel.
    std::optional<CExtendedData> answer = s.tv->GetExtendedData();
    answer->SetCodeSetId(CCodeSetID(99));
    int offeredCodeSet = 0;
    // The chooser records the code set it is offered, expected to be the default CCodeSetID, and
    // returns the answer.
    page.SetCodeSetChooser([&](QWidget*, const CExtendedData& stored) {
        offeredCodeSet = stored.GetCodeSetId().GetCodeSetId();
        return answer;
    });
    auto* button = Find<QPushButton>(page, "buttonCodeSet");
    ASSERT_TRUE(button->isVisible());
    QSignalSpy changed(&page, &CPropPgeDeviceSettings::changed);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(offeredCodeSet, CCodeSetID().GetCodeSetId());
    EXPECT_EQ(s.tv->GetExtendedData().GetCodeSetId().GetCodeSetId(), 99);
    EXPECT_EQ(UndoCount(), 1);
    EXPECT_EQ(changed.count(), 1);

    // An empty answer stores nothing: the code set stays 99 and the undo count stays 1.
    answer.reset();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(s.tv->GetExtendedData().GetCodeSetId().GetCodeSetId(), 99);
    EXPECT_EQ(UndoCount(), 1);
    // A single undo restores the default code set, so the chosen IDs were stored as one step.
    doc.OnEditUndo();
    EXPECT_EQ(s.tv->GetExtendedData().GetCodeSetId().GetCodeSetId(), CCodeSetID().GetCodeSetId());

    // For the system folder the button hides again even with the chooser installed.
    page.ShowTarget(Target(s.system));
    EXPECT_FALSE(button->isVisible()) << "the system folder";
}
