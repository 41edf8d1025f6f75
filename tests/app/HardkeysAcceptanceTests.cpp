/*
 * Opens a device folder's Hard Buttons tab in the properties sheet and clicks its key buttons,
 * each found by the object name the hard key layout gives that key's slot. The test gives a beep
 * action to every slot that has a key index, labels keys 3 and 4, and compares a grab of the
 * system page's firm key button on the canvas with one taken before. It then saves the document,
 * reads the command-line dump's JSON, reopens the file in a second window, and undoes the labels
 * in the first.
 */
#include "DocVorn.h"
#include "DocumentWindows.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "FrameVorn.h"
#include "Hardkey.h"
#include "HardkeyLayout.h"
#include "MainFrame.h"
#include "ModalDialogDriver.h"
#include "PropPgeVornHardkeys.h"
#include "PropShtProperties.h"
#include "PropertiesWindow.h"
#include "SampleEditorFixture.h"
#include "ScrollViewVorn.h"
#include "ViewPage.h"
#include "ViewWidget.h"
#include "WidgetButton.h"
#include "ZcfDocumentIO.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <map>

namespace {

using Layout = CHardkeyLayout;

// A device's keys programmed through the hard keys page of the sheet, as a user does it.
class HardkeysInTheEditor : public CSampleEditorFixture {
protected:
    // Null until the properties action has built the sheet; OpenHardButtons asserts it after
    // triggering that action.
    CPropShtProperties* Sheet() const { return Frame().GetProperties().GetSheet(); }
    // Found by type among the sheet's children, so it is null until the sheet holds a hard keys
    // page.
    CPropPgeVornHardkeys* Page() const { return Sheet()->findChild<CPropPgeVornHardkeys*>(); }
    void OpenHardButtons() {
        ClickTreeItem(QString::fromLatin1(Device()->GetFolderName().c_str()));
        Action("properties")->trigger();
        ASSERT_NE(Sheet(), nullptr);
        auto* tabs = Sheet()->findChild<QTabWidget*>("tabsProperties");
        int tab = 0;
        // Tabs are matched by their text; if none reads "Hard Buttons", tab ends equal to the
        // count and the next assertion fails.
        while (tab < tabs->count() && tabs->tabText(tab) != "Hard Buttons")
            ++tab;
        ASSERT_LT(tab, tabs->count());
        // The tab is chosen by a click at the centre of its rectangle on the tab bar, as a user
        // does, not by setting the current index.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tab).center());
        ASSERT_NE(Page(), nullptr);
        ASSERT_TRUE(Page()->isVisible());
    }
    void PressKey(int keyIndex) {
        auto* button = Page()->findChild<QAbstractButton*>(Layout::SlotOfKey(keyIndex)->objectName);
        ASSERT_NE(button, nullptr) << keyIndex;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Folder 2 of the sample document is the device under test; dynamic_cast gives null if that
    // folder is no CFolderDevice.
    CFolderDevice* Device() const { return dynamic_cast<CFolderDevice*>(document->GetFolder(2)); }
    // The system page's firm key label button as the canvas shows it.
    QImage FirmKeyOnCanvas(std::int32_t buttonType) const {
        CFolderPage* system = document->GetSystemPage();
        const CViewPage* view = Canvas().FindViewPage(system);
        // A null view skips the loop and ends in the failure below.
        for (int w = 0; view && w < view->GetNrOfWidgets(); ++w) {
            const auto* button =
                dynamic_cast<const CWidgetButton*>(view->GetWidget(w)->GetWidget());
            if (button && button->GetButtonType() == buttonType) {
                // The docked properties sheet narrows the canvas, whose pages then stand in
                // other rows: the button is scrolled into sight first.
                const CRect& onCanvas = view->GetWidget(w)->GetScreenRect();
                // Scrolling to 10 pixels before the button's left and top brings it into the
                // viewport; RecalculateRect then maps its canvas rectangle to viewport coordinates
                // for the crop.
                Canvas().horizontalScrollBar()->setValue(onCanvas.left - 10);
                Canvas().verticalScrollBar()->setValue(onCanvas.top - 10);
                const CRect r = Canvas().RecalculateRect(onCanvas);
                // Repainting first makes the grab show the canvas as it stands now.
                Canvas().viewport()->repaint();
                return Canvas().viewport()->grab().toImage().copy(
                    QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
            }
        }
        ADD_FAILURE() << "no firm key label button on the canvas";
        // An empty image is returned after the failure, so later comparisons still run.
        return {};
    }
};

// The beep frequency the test gives a key, so that each key's action is told apart.
int FrequencyOf(int keyIndex) {
    // For example key 3 gets 400 + 100 * 3 = 700, so no two keys share a value.
    return 400 + 100 * keyIndex;
}

} // namespace

TEST_F(HardkeysInTheEditor, EveryKeyGetsAnActionAndTheFirmKeysLabelsShowOnTheCanvas) {
    Canvas().OpenPage(document->GetSystemPage());
    Canvas().OpenPage(tv);
    QTest::qWait(50);
    // The grab before any label is typed is the baseline that the undo at the end must bring back.
    const QImage firm1Before = FirmKeyOnCanvas(CWidgetButton::FirmKey1);
    OpenHardButtons();

    int programmed = 0;
    for (const Layout::Slot& slot : Layout::Slots()) {
        if (slot.keyIndex < 0)
            continue;
        PressKey(slot.keyIndex);
        // Registered before the Add Beep click, because that click opens a modal dialog; the
        // handler types this key's frequency and presses OK.
        WhenModal([&](QWidget& dialog) {
            dialog.findChild<QLineEdit*>("editFrequency")
                ->setText(QString::number(FrequencyOf(slot.keyIndex)));
            QTest::mouseClick(dialog.findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
        });
        QTest::mouseClick(Page()->findChild<QPushButton*>("buttonAddBeep"), Qt::LeftButton);
        ++programmed;
    }
    // The layout has 15 slots with a key index; slots with a negative index are skipped.
    EXPECT_EQ(programmed, 15);
    for (const auto& [keyIndex, label] : std::map<int, const char*>{{3, "Guide"}, {4, "Info"}}) {
        PressKey(keyIndex);
        // The label edit applies to the key last pressed; selectAll makes the typed text replace
        // any label already there.
        auto* edit = Page()->findChild<QLineEdit*>("editLabel");
        edit->selectAll();
        QTest::keyClicks(edit, label);
    }
    PressKey(5);
    // The system page names the firm keys as the device on the canvas labels them.
    EXPECT_NE(FirmKeyOnCanvas(CWidgetButton::FirmKey1), firm1Before);
    // The screenshot is only written when the variable names a folder.
    if (const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR"); !folder.isEmpty())
        Canvas().viewport()->grab().save(folder + "/editor-firm-key-labels.png");

    // Saved, the file holds every key's action and the labels: the command-line dump of it
    // shows them, and the editor opens it with them.
    const std::string path = Path("keys.zcf");
    CZcfDocumentIO io;
    ASSERT_TRUE(io.Save(*document, path));
    QProcess dump;
    dump.start(TESSARO_CLI_PROGRAM, {"dump", QString::fromStdString(path)});
    // Waits at most 60000 ms for the dump program to finish.
    ASSERT_TRUE(dump.waitForFinished(60000));
    ASSERT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
    const QJsonObject json = QJsonDocument::fromJson(dump.readAllStandardOutput()).object();
    // Index 2 of the dump's devices array is checked against folder 2 by its name.
    const QJsonObject device = json["devices"].toArray()[2].toObject();
    ASSERT_EQ(device["name"].toString().toStdString(), Device()->GetFolderName());
    const QJsonArray keys = device["keys"].toArray();
    for (const Layout::Slot& slot : Layout::Slots()) {
        if (slot.keyIndex < 0)
            continue;
        // The keys array is indexed by key index, so each slot's key must hold exactly one action
        // with its own frequency.
        const QJsonArray actions = keys[slot.keyIndex].toObject()["actions"].toArray();
        ASSERT_EQ(actions.size(), 1) << slot.keyName;
        EXPECT_EQ(actions[0].toObject()["frequency"].toInt(), FrequencyOf(slot.keyIndex))
            << slot.keyName << " " << QJsonDocument(actions[0].toObject()).toJson().toStdString();
    }
    EXPECT_EQ(keys[3].toObject()["label"].toString(), "Guide");
    EXPECT_EQ(keys[4].toObject()["label"].toString(), "Info");

    Frame().OnFileRequested(QString::fromStdString(path));
    // Opening the saved file adds a second document window; the wait allows up to 5000 ms for the
    // count to reach 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Frame().GetDocuments().GetCount() == 2; }, 5000));
    CDocVorn* reopened = Frame().GetDocuments().GetActiveDocument();
    ASSERT_NE(reopened, document);
    CFolder* device2 = reopened->GetFolder(2);
    // Action counts of every key in the reopened file must match those of the open document.
    for (int k = 0; k < Device()->GetNrOfHardkeys(); ++k)
        EXPECT_EQ(device2->GetHardkey(k)->GetNrOfActions(),
                  Device()->GetHardkey(k)->GetNrOfActions())
            << k;
    EXPECT_EQ(device2->GetHardkey(3)->GetHardkeyLabel(), "Guide");

    // Undo in the first window takes the labels back, and the canvas shows the old look.
    Frame().GetDocuments().Activate(document);
    // Two undos, one for each typed label in reverse order, leave key 3 without a label.
    Action("undo")->trigger();
    Action("undo")->trigger();
    EXPECT_EQ(Device()->GetHardkey(3)->GetHardkeyLabel(), "");
    EXPECT_EQ(FirmKeyOnCanvas(CWidgetButton::FirmKey1), firm1Before);
}
