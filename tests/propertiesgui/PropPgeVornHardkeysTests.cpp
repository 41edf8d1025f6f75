#include "../properties/ActionListScriptedDialogs.h"
#include "ActionIRCode.h"
#include "AppContext.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "HardkeyLayout.h"
#include "HardkeyScene.h"
#include "NoFileDocumentIO.h"
#include "PropPgeButtonActions.h"
#include "PropPgeVornHardkeys.h"
#include "PropShtProperties.h"
#include "RemotePicture.h"
#include "ScriptedPrompt.h"
#include "TestActions.h"
#include "UndoRedo.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Layout = CHardkeyLayout;

// The page on the hard keys scene.
class PageHardkeys : public testing::Test {
protected:
    PageHardkeys() {
        page.resize(640, 520);
        page.show();
    }
    ~PageHardkeys() override { page.ShowTarget({}); }

    void Show(CFolder* folder) { page.ShowTarget({&doc, nullptr, nullptr, folder}); }
    template <typename T> T* Child(const char* name) {
        T* child = page.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Click(const char* name) {
        QTest::mouseClick(Child<QAbstractButton>(name), Qt::LeftButton);
    }
    // Presses the key button of the key.
    void PressKey(int keyIndex) { Click(Layout::SlotOfKey(keyIndex)->objectName); }
    std::vector<int> Checked() {
        std::vector<int> checked;
        for (std::size_t s = 0; s < Layout::Slots().size(); ++s) {
            if (page.KeyButton(static_cast<int>(s))->isChecked())
                checked.push_back(Layout::Slots()[s].keyIndex);
        }
        return checked;
    }
    int UndoCount() { return doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList); }
    QLineEdit* LabelEdit() { return Child<QLineEdit>("editLabel"); }

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn doc{app};
    CHardkeyScene scene{doc};
    CFolderDevice* system = scene.system;
    CFolderPage* systemPage = scene.systemPage;
    CFolderDevice* tv = scene.tv;
    CActionListScriptedDialogs dialogs;
    CPropPgeVornHardkeys page{dialogs, prompt, nullptr};
};

} // namespace

// Before a key is chosen the action buttons act on nothing; then every key button makes its
// key current, alone pressed, and the action buttons add to that key's list, undoably.
TEST_F(PageHardkeys, EveryKeyOfADeviceGetsAnActionThroughThePage) {
    Show(tv);
    EXPECT_TRUE(Checked().empty());
    EXPECT_FALSE(Child<QPushButton>("buttonAddBeep")->isEnabled());
    QSignalSpy changed(&page, &CPropPgeVornHardkeys::changed);
    int added = 0;
    for (const Layout::Slot& slot : Layout::Slots()) {
        if (slot.keyIndex < 0)
            continue;
        Click(slot.objectName);
        EXPECT_EQ(Checked(), std::vector<int>{slot.keyIndex});
        EXPECT_EQ(Child<QLabel>("labelCurrentKey")->text(),
                  QString("Hard key: %1").arg(slot.keyName));
        dialogs.beeps.push_back(CActionDialogs::Beep{500 + 100 * slot.keyIndex, 84, 0.5});
        Click("buttonAddBeep");
        ++added;
        const CHardkey* key = tv->GetHardkey(slot.keyIndex);
        ASSERT_EQ(key->GetNrOfActions(), 1) << slot.keyName;
        EXPECT_EQ(Child<QListWidget>("listActions")->count(), 1);
    }
    EXPECT_EQ(added, 15);
    EXPECT_EQ(changed.count(), added);
    // A button of the picture without a key keeps the current one.
    Click("keyExtra2");
    EXPECT_EQ(Checked(), std::vector<int>{17});
    // Each key's action is one step back; the list on the page follows.
    for (int step = 0; step < added; ++step)
        doc.OnEditUndo();
    for (int k = 0; k < Layout::NrOfKeys; ++k)
        EXPECT_EQ(tv->GetHardkey(k)->GetNrOfActions(), 0) << k;
    page.UpdatePage();
    EXPECT_EQ(Child<QListWidget>("listActions")->count(), 0);
    doc.OnEditRedo();
    EXPECT_EQ(tv->GetHardkey(3)->GetNrOfActions(), 1);
}

// The system page edits the keys of the system folder; the tool tips name its keys.
TEST_F(PageHardkeys, TheSystemPageEditsTheSystemFoldersKeys) {
    Show(systemPage);
    EXPECT_EQ(page.Logic().GetKeyFolder(), system);
    PressKey(17);
    dialogs.delays.push_back(1.5);
    Click("buttonAddDelay");
    EXPECT_EQ(system->GetHardkey(17)->GetNrOfActions(), 1);
    EXPECT_EQ(tv->GetHardkey(17)->GetNrOfActions(), 0);
    // The system folder itself: the same folder, the same key stays current.
    Show(system);
    EXPECT_EQ(Checked(), std::vector<int>{17});
    EXPECT_EQ(Child<QListWidget>("listActions")->count(), 1);
    EXPECT_EQ(Child<QPushButton>("keyVolumeUp")->toolTip(), "Volume +");
    EXPECT_EQ(Child<QPushButton>("keyFirm1")->toolTip(), "Firm1\nDouble-click to change label.");
    // A device is another folder: no key is current there.
    Show(tv);
    EXPECT_TRUE(Checked().empty());
    EXPECT_EQ(Child<QListWidget>("listActions")->count(), 0);
    doc.OnEditUndo();
    EXPECT_EQ(system->GetHardkey(17)->GetNrOfActions(), 0);
}

// A key with GID 1 opens with its action list; the GID list sets another GID.
TEST_F(PageHardkeys, TheGIDOfAKeyIsChosenAsAButtons) {
    tv->GetHardkey(5)->SetGID(1);
    Show(tv);
    PressKey(5);
    EXPECT_TRUE(Child<QPushButton>("buttonAddBeep")->isEnabled());
    EXPECT_FALSE(Child<QWidget>("comboGids")->isEnabled());
}

TEST_F(PageHardkeys, OnlyAFirmKeysLabelIsEditedAndTypingIsOneStepBack) {
    tv->GetHardkey(3)->SetHardkeyLabel("Guide");
    Show(tv);
    PressKey(5);
    EXPECT_EQ(LabelEdit()->text(), " ");
    EXPECT_FALSE(LabelEdit()->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("buttonLabel")->isEnabled());
    PressKey(3);
    EXPECT_EQ(LabelEdit()->text(), "Guide");
    ASSERT_TRUE(LabelEdit()->isEnabled());

    // Typing on Firm2 changes its label at once and marks the document.
    PressKey(4);
    doc.SetModified(false);
    LabelEdit()->setFocus();
    QTest::keyClicks(LabelEdit(), "TV");
    EXPECT_EQ(tv->GetHardkey(4)->GetHardkeyLabel(), "TV");
    EXPECT_TRUE(doc.GetModified());
    // The remote's own glyphs are its single bytes; a character it cannot show is left out,
    // with a word beside the field instead of a message box that would take the next keys.
    const auto type = [&](char16_t character) {
        QTest::sendKeyEvent(QTest::Click, LabelEdit(), Qt::Key_unknown, QString(QChar(character)),
                            Qt::NoModifier);
    };
    type(u'\u2122');
    EXPECT_EQ(tv->GetHardkey(4)->GetHardkeyLabel(), "TV\x99");
    QTest::keyClick(LabelEdit(), Qt::Key_Backspace);
    type(u'\u03a9');
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_NE(page.findChild<QLabel*>("labelNotice")->text().indexOf("U+03A9"), -1);
    EXPECT_EQ(tv->GetHardkey(4)->GetHardkeyLabel(), "TV");
    EXPECT_EQ(LabelEdit()->text(), "TV");
    QTest::keyClick(LabelEdit(), Qt::Key_Return);
    EXPECT_EQ(UndoCount(), 1);
    doc.OnEditUndo();
    EXPECT_EQ(tv->GetHardkey(4)->GetHardkeyLabel(), "");
    page.UpdatePage();
    EXPECT_EQ(LabelEdit()->text(), "");
}

// The buttons lie exactly over the keys the picture draws: inside each button the picture
// shows a key, just outside it does not.
TEST_F(PageHardkeys, TheKeyButtonsLieOverTheDrawnKeys) {
    Show(tv);
    auto* picture = Child<CRemotePicture>("remotePicture");
    const QImage image = picture->grab().toImage();
    ASSERT_EQ(image.size(), QSize(Layout::Width(), Layout::Height()));
    auto isKey = [&](int x, int y) {
        const QColor colour = image.pixelColor(x, y);
        const QColor fill = CRemotePicture::KeyFill();
        return std::abs(colour.red() - fill.red()) < 8 &&
               std::abs(colour.green() - fill.green()) < 8 &&
               std::abs(colour.blue() - fill.blue()) < 8;
    };
    for (std::size_t s = 0; s < Layout::Slots().size(); ++s) {
        const Layout::Slot& slot = Layout::Slots()[s];
        const QRect button = page.KeyButton(static_cast<int>(s))->geometry();
        EXPECT_EQ(page.KeyButton(static_cast<int>(s))->parentWidget(), picture);
        EXPECT_EQ(button, QRect(slot.place.x, slot.place.y, slot.place.width, slot.place.height))
            << slot.objectName;
        // Inside: a good part of the button shows the key (the rest is its caption and its
        // rounded corners); outside: beside the button.
        int keyPixels = 0;
        for (int y = button.top(); y <= button.bottom(); ++y) {
            for (int x = button.left(); x <= button.right(); ++x)
                keyPixels += isKey(x, y) ? 1 : 0;
        }
        EXPECT_GT(keyPixels * 3, button.width() * button.height()) << slot.objectName;
        const int middle = button.center().y();
        EXPECT_FALSE(isKey(button.left() - 3, middle)) << slot.objectName;
        EXPECT_FALSE(isKey(button.right() + 3, middle)) << slot.objectName;
    }
}

TEST_F(PageHardkeys, Screenshot) {
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    tv->GetHardkey(3)->SetHardkeyLabel("Guide");
    tv->GetHardkey(4)->SetHardkeyLabel("Info");
    tv->GetHardkey(3)->AddAction(CTestActions::Beep(5.0f));
    tv->GetHardkey(3)->AddAction(CTestActions::Delay(1.5f));
    Show(tv);
    PressKey(3);
    EXPECT_TRUE(page.grab().save(QDir(folder).filePath("PropPgeVornHardkeys-device.png")));
    system->GetHardkey(13)->AddAction(CTestActions::IRCode(CActionIRCode::IRBasic, "Select"));
    Show(system);
    PressKey(13);
    EXPECT_TRUE(page.grab().save(QDir(folder).filePath("PropPgeVornHardkeys-system.png")));
}

// In the sheet: the tab "Hard Buttons" of a device and of the system page, each on its key
// folder.
TEST_F(PageHardkeys, TheSheetShowsThePageForADeviceAndTheSystemPage) {
    CPropShtProperties sheet(nullptr, [this](CPropertySheetPlan::Page kind, QWidget* parent) {
        return kind == CPropertySheetPlan::Page::Hardkeys
                   ? new CPropPgeVornHardkeys(dialogs, prompt, nullptr, parent)
                   : nullptr;
    });
    sheet.show();
    auto* tabs = sheet.findChild<QTabWidget*>("tabsProperties");
    ASSERT_NE(tabs, nullptr);
    for (CFolder* folder : std::initializer_list<CFolder*>{scene.tv, scene.systemPage}) {
        sheet.SetSelection({&doc, nullptr, nullptr, folder});
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        EXPECT_TRUE(titles.contains("Hard Buttons")) << titles.join(",").toStdString();
        auto* hardkeys = sheet.findChild<CPropPgeVornHardkeys*>("PropPgeVornHardkeys");
        ASSERT_NE(hardkeys, nullptr);
        EXPECT_EQ(hardkeys->Logic().GetKeyFolder(),
                  folder == scene.tv ? static_cast<CFolder*>(scene.tv) : scene.system);
    }
}
