#include "../properties/ActionListScriptedDialogs.h"
#include "../properties/UndoListProbe.h"
#include "AppContext.h"
#include "AppearanceScene.h"
#include "DlgLabel.h"
#include "DocVorn.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "Hardkey.h"
#include "HardkeyLayout.h"
#include "HardkeyScene.h"
#include "LabelKeyboard.h"
#include "ModalDialogDriver.h"
#include "NoFileDocumentIO.h"
#include "PropPgeLabel.h"
#include "PropPgeVornHardkeys.h"
#include "PropShtProperties.h"
#include "RenderFonts.h"
#include "ScriptedPrompt.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Types the characters as key presses carrying their text (QTest knows ASCII keys only).
void Type(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The dark pixels a button draws: its face's ink.
int InkOf(QWidget& button) {
    const QImage image = button.grab().toImage();
    int ink = 0;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            ink += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return ink;
}

// The label page on the appearance scene, showing the button.
class PageLabel : public testing::Test {
protected:
    PageLabel() {
        page.resize(460, 330);
        page.show();
        page.ShowTarget({&doc, s.button, s.page, nullptr});
    }
    ~PageLabel() override { page.ShowTarget({}); }

    template <typename T> T* Child(const char* name) {
        T* child = page.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QLineEdit* Edit() { return Child<QLineEdit>("editLabel"); }
    QComboBox* FontSizes() { return Child<QComboBox>("comboFontSize"); }
    int UndoCount() { return CUndoListProbe::Count(doc); }

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn doc{app};
    CAppearanceScene s{doc};
    CPropPgeLabel page{prompt, nullptr};
};

} // namespace

// Every key of every mode types its own Latin-1 byte at the caret, one undo step each, and
// shows its character in the remote's label font.
TEST_F(PageLabel, KeysTypeTheirLatin1CharactersInEachMode) {
    CLabelKeyboard* keyboard = page.Keyboard();
    const QFont labelFont = CRenderFonts::LabelFont(10, 1.5);
    QSignalSpy refresh(&page, &CPropertyPage::refreshRequested);
    for (int mode = 0; mode < CLabelLogic::NrOfModes; ++mode) {
        SCOPED_TRACE(mode);
        Click(keyboard->ModeButton(mode));
        EXPECT_EQ(keyboard->Mode(), mode);
        EXPECT_EQ(Child<QLabel>("labelModeName")->text().toStdString(),
                  CLabelLogic::ModeName(mode));
        const auto& keys = CLabelLogic::Keys(mode);
        for (int k = 0; k < CLabelLogic::NrOfKeys; ++k) {
            QToolButton* key = keyboard->Key(k);
            EXPECT_GT(InkOf(*key), 0) << k;
            EXPECT_EQ(key->font().family(), labelFont.family()) << k;
        }
        s.button->SetLabel("ab");
        page.UpdatePage();
        Edit()->setCursorPosition(1);
        const int undos = UndoCount();
        for (int k : {0, 13, 47})
            Click(keyboard->Key(k));
        // Inserted at the caret, between "a" and "b".
        EXPECT_EQ(s.button->GetLabel(), std::string("a") + keys[0] + keys[13] + keys[47] + "b");
        EXPECT_EQ(UndoCount(), undos + 3);
        EXPECT_EQ(CUndoListProbe::NewestType(doc), 105);
    }
    EXPECT_EQ(refresh.count(), 12);
    EXPECT_EQ(refresh.last().at(0).toInt(), 3);
    // A panel's label is its own undo type.
    page.ShowTarget({&doc, s.panel, s.page, nullptr});
    Click(keyboard->ModeButton(3));
    Click(keyboard->Key(0));
    EXPECT_EQ(s.panel->GetLabel(), "Title\xC0");
    EXPECT_EQ(CUndoListProbe::NewestType(doc), 153);
}

// A character the remote cannot show is left out as it is typed, without a message box that
// would take the keys typed after it: the page says why beside the field and the typing goes
// on where it was.
TEST_F(PageLabel, TypedCharactersAreOneUndoStepEachAndAForeignOneIsLeftOut) {
    Edit()->setFocus();
    Edit()->setCursorPosition(2);
    const int undos = UndoCount();
    Type(Edit(), QString::fromUtf8("s\u00e9\u263a!"));
    EXPECT_EQ(s.button->GetLabel(), "Pls\xE9!ay");
    EXPECT_EQ(Edit()->text(), QString::fromUtf8("Pls\u00e9!ay"));
    EXPECT_EQ(Edit()->cursorPosition(), 5);
    EXPECT_TRUE(prompt.GetShown().empty());
    auto* notice = Child<QLabel>("labelNotice");
    EXPECT_TRUE(notice->isVisible());
    EXPECT_NE(notice->text().indexOf("U+263A"), -1);
    EXPECT_EQ(UndoCount(), undos + 3);
    // Another object shown, the notice goes.
    page.ShowTarget({&doc, s.panel, s.page, nullptr});
    EXPECT_FALSE(notice->isVisible());
    for (int undo = 0; undo < 3; ++undo)
        doc.OnEditUndo();
    EXPECT_EQ(s.button->GetLabel(), "Play");
    page.ShowTarget({&doc, s.button, s.page, nullptr});
    EXPECT_EQ(Edit()->text(), "Play");
}

// The sizes are the document's; a symbol mode turns a chosen 8 into 10 at once.
TEST_F(PageLabel, FontSizeFollowsTheSymbolModes) {
    QStringList texts;
    for (int i = 0; i < FontSizes()->count(); ++i)
        texts << FontSizes()->itemText(i);
    EXPECT_EQ(texts, QStringList({"None", "8", "10", "12", "14", "16"}));
    FontSizes()->setFocus();
    FontSizes()->setCurrentIndex(0);
    QTest::keyClick(FontSizes(), Qt::Key_Down);
    EXPECT_EQ(s.button->GetFontSize(), 8);
    EXPECT_EQ(CUndoListProbe::NewestType(doc), 106);
    Click(page.Keyboard()->ModeButton(2));
    EXPECT_EQ(s.button->GetFontSize(), 10);
    EXPECT_EQ(FontSizes()->currentText(), "10");
    // A page has a name, not a font.
    page.ShowTarget({&doc, nullptr, nullptr, s.page});
    EXPECT_EQ(Edit()->text(), "Main");
    EXPECT_FALSE(FontSizes()->isEnabled());
    // Nothing selected: nothing to type into.
    page.ShowTarget({});
    EXPECT_FALSE(Edit()->isEnabled());
    EXPECT_FALSE(page.Keyboard()->isEnabled());
}

TEST_F(PageLabel, Screenshot) {
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    s.button->SetLabel("Play \xBB");
    s.button->SetFontSize(12);
    page.UpdatePage();
    for (int mode = 0; mode < CLabelLogic::NrOfModes; ++mode) {
        page.Keyboard()->ModeButton(mode)->click();
        EXPECT_TRUE(
            page.grab().save(QDir(folder).filePath(QString("PropPgeLabel-mode%1.png").arg(mode))));
    }
    CDlgLabel dialog("Guide \xE9", prompt);
    dialog.show();
    dialog.Keyboard()->ModeButton(3)->click();
    EXPECT_TRUE(dialog.grab().save(QDir(folder).filePath("DlgLabel.png")));
}

namespace {

// The label dialog of the firm keys, opened from the hard keys page.
class HardkeyLabelDialog : public testing::Test {
protected:
    HardkeyLabelDialog() {
        page.resize(640, 520);
        page.show();
        page.ShowTarget({&doc, nullptr, nullptr, scene.tv});
        tv()->GetHardkey(CHardkeyLayout::FirstFirmKey)->SetHardkeyLabel("Guide");
        PressKey(CHardkeyLayout::FirstFirmKey);
    }
    ~HardkeyLabelDialog() override { page.ShowTarget({}); }

    CFolderDevice* tv() { return scene.tv; }
    QPushButton* KeyButton(int keyIndex) {
        return page.findChild<QPushButton*>(CHardkeyLayout::SlotOfKey(keyIndex)->objectName);
    }
    void PressKey(int keyIndex) { QTest::mouseClick(KeyButton(keyIndex), Qt::LeftButton); }
    std::string Label(int keyIndex) { return tv()->GetHardkey(keyIndex)->GetHardkeyLabel(); }
    // Types "!" and the first accented letter with the dialog's keyboard, then clicks the
    // button.
    static void TypeAndClose(QWidget& window, const char* button) {
        auto* dialog = qobject_cast<CDlgLabel*>(&window);
        ASSERT_NE(dialog, nullptr);
        dialog->LabelEdit()->end(false);
        QTest::mouseClick(dialog->Keyboard()->ModeButton(1), Qt::LeftButton);
        QTest::mouseClick(dialog->Keyboard()->Key(0), Qt::LeftButton);
        QTest::mouseClick(dialog->Keyboard()->ModeButton(3), Qt::LeftButton);
        QTest::mouseClick(dialog->Keyboard()->Key(0), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    }

    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn doc{app};
    CHardkeyScene scene{doc};
    CActionListScriptedDialogs dialogs;
    CPropPgeVornHardkeys page{dialogs, prompt, nullptr};
};

} // namespace

TEST_F(HardkeyLabelDialog, OkStoresTheLabelAsOneUndoStep) {
    const int undos = CUndoListProbe::Count(doc);
    QString shown;
    WhenModal(
        [&](QWidget& window) {
            shown = qobject_cast<CDlgLabel*>(&window)->LabelEdit()->text();
            TypeAndClose(window, "buttonOk");
        },
        "DlgLabel");
    QTest::mouseClick(page.findChild<QPushButton*>("buttonLabel"), Qt::LeftButton);
    EXPECT_EQ(shown, "Guide");
    EXPECT_EQ(Label(CHardkeyLayout::FirstFirmKey), "Guide!\xC0");
    EXPECT_EQ(page.findChild<QLineEdit*>("editLabel")->text(), QString::fromUtf8("Guide!\u00c0"));
    EXPECT_EQ(CUndoListProbe::Count(doc), undos + 1);
    EXPECT_EQ(CUndoListProbe::NewestType(doc), 606);
    EXPECT_TRUE(doc.GetModified());
    doc.OnEditUndo();
    EXPECT_EQ(Label(CHardkeyLayout::FirstFirmKey), "Guide");
}

// A double click on Firm2 opens the dialog for Firm2; Cancel keeps everything.
TEST_F(HardkeyLabelDialog, DoubleClickOpensItAndCancelChangesNothing) {
    tv()->GetHardkey(CHardkeyLayout::SecondFirmKey)->SetHardkeyLabel("Info");
    doc.SetModified(false);
    const int undos = CUndoListProbe::Count(doc);
    QString shown;
    WhenModal(
        [&](QWidget& window) {
            shown = qobject_cast<CDlgLabel*>(&window)->LabelEdit()->text();
            TypeAndClose(window, "buttonCancel");
        },
        "DlgLabel");
    QTest::mouseDClick(KeyButton(CHardkeyLayout::SecondFirmKey), Qt::LeftButton);
    EXPECT_EQ(shown, "Info");
    EXPECT_EQ(Label(CHardkeyLayout::SecondFirmKey), "Info");
    EXPECT_EQ(Label(CHardkeyLayout::FirstFirmKey), "Guide");
    EXPECT_EQ(CUndoListProbe::Count(doc), undos);
    EXPECT_FALSE(doc.GetModified());
}

// Typing in the dialog leaves out what the remote cannot show as it is typed, with a word
// below the field, and the keys typed after it count.
TEST_F(HardkeyLabelDialog, AForeignCharacterTypedIsLeftOut) {
    QString notice;
    WhenModal(
        [&](QWidget& window) {
            auto* dialog = qobject_cast<CDlgLabel*>(&window);
            dialog->LabelEdit()->end(false);
            Type(dialog->LabelEdit(), QString::fromUtf8(" \u263a!"));
            if (auto* line = dialog->findChild<QLabel*>("labelNotice"))
                notice = line->text();
            QTest::mouseClick(dialog->findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
            if (dialog->isVisible())
                QTest::mouseClick(dialog->findChild<QPushButton*>("buttonCancel"), Qt::LeftButton);
        },
        "DlgLabel");
    page.EditLabel();
    EXPECT_TRUE(prompt.GetShown().empty());
    EXPECT_NE(notice.indexOf("U+263A"), -1);
    EXPECT_EQ(Label(CHardkeyLayout::FirstFirmKey), "Guide !");
}

// OK with a character the remote cannot show keeps the dialog open with a message.
TEST_F(HardkeyLabelDialog, AForeignCharacterIsRefusedOnOk) {
    bool stayedOpen = false;
    WhenModal(
        [&](QWidget& window) {
            auto* dialog = qobject_cast<CDlgLabel*>(&window);
            dialog->LabelEdit()->setText(QString::fromUtf8("Guide \u2192"));
            QTest::mouseClick(dialog->findChild<QPushButton*>("buttonOk"), Qt::LeftButton);
            stayedOpen = dialog->isVisible();
            QTest::mouseClick(dialog->findChild<QPushButton*>("buttonCancel"), Qt::LeftButton);
        },
        "DlgLabel");
    page.EditLabel();
    EXPECT_TRUE(stayedOpen);
    EXPECT_NE(prompt.LastText().find("U+2192"), std::string::npos);
    EXPECT_EQ(Label(CHardkeyLayout::FirstFirmKey), "Guide");
}

// In the sheet: the tab "Label" of a page renames it; after an undo the sheet's refresh code
// shows the old name again.
TEST_F(PageLabel, TheSheetsLabelTabRenamesAPageAndRefreshesAfterUndo) {
    CPropShtProperties sheet(nullptr, [this](CPropertySheetPlan::Page kind, QWidget* parent) {
        return kind == CPropertySheetPlan::Page::Label ? new CPropPgeLabel(prompt, nullptr, parent)
                                                       : nullptr;
    });
    sheet.show();
    sheet.SetSelection({&doc, nullptr, nullptr, s.page});
    auto* tabs = sheet.findChild<QTabWidget*>("tabsProperties");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), "Label");
    auto* label = sheet.findChild<CPropPgeLabel*>("PropPgeLabel");
    ASSERT_NE(label, nullptr);
    label->LabelEdit()->setFocus();
    label->LabelEdit()->end(false);
    QTest::keyClicks(label->LabelEdit(), "2");
    EXPECT_EQ(s.page->GetFolderName(), "Main2");
    EXPECT_EQ(CUndoListProbe::NewestType(doc), 203);
    doc.OnEditUndo();
    sheet.OwnMessageHandler(CLabelLogic::Refresh);
    EXPECT_EQ(label->LabelEdit()->text(), "Main");
}
