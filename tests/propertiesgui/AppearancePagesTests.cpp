/*
 * Drives the button and panel appearance pages (dimension and colour) through real keyboard and
 * mouse input and checks what reaches the model, the refreshRequested signal, the undo list and
 * the scripted prompt. The fixture builds a prompt, a document without file I/O and a scene
 * holding a button and a panel on a page. Each test shows a page, hands it a target made from that
 * scene, acts on child widgets found by object name, then reads the model back. The sheet test
 * gives the sheet a factory that makes only the panel dimension page. The screenshot test runs
 * only when an environment variable names a folder.
 */
#include "AppContext.h"
#include "AppearanceScene.h"
#include "DocVorn.h"
#include "NoFileDocumentIO.h"
#include "PropPgeButtonColor.h"
#include "PropPgeButtonDimension.h"
#include "PropPgePanelColor.h"
#include "PropPgePanelDimension.h"
#include "PropShtProperties.h"
#include "ScriptedPrompt.h"
#include "UndoRedo.h"
#include "WidgetButton.h"
#include "WidgetPanel.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class AppearancePages : public testing::Test {
protected:
    // A missing child records a non-fatal failure that carries the object name, and the helper
    // still returns null.
    template <typename T> static T* Child(QWidget& parent, const QString& name) {
        T* child = parent.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    // Types the text into a field as the user would, then leaves it with Return.
    static void Retype(QWidget& page, const char* name, const QString& text) {
        QLineEdit* edit = Child<QLineEdit>(page, name);
        edit->selectAll();
        // Backspace removes the selected text, so the typed text replaces the old value instead of
        // being inserted into it.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        // Return ends the edit; the tests below expect the page to apply or refuse the value at
        // that point.
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static QString Text(QWidget& page, const char* name) {
        return Child<QLineEdit>(page, name)->text();
    }
    static void Click(QWidget& page, const QString& name) {
        QTest::mouseClick(Child<QAbstractButton>(page, name), Qt::LeftButton);
    }
    // Both targets carry the same document and page and a null last member; they differ only in
    // the widget the page edits.
    CPropertyTarget ButtonTarget() { return {&doc, s.button, s.page, nullptr}; }
    CPropertyTarget PanelTarget() { return {&doc, s.panel, s.page, nullptr}; }
    // Each change the pages apply adds one undo entry, so this count shows how many edits were
    // accepted.
    int UndoCount() { return doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList); }

    // C++ builds members in declaration order: app needs prompt and io, doc needs app, and the
    // scene needs doc, so reordering these would pass along objects that are not yet built.
    CScriptedPrompt prompt;
    CNoFileDocumentIO io;
    CAppContext app{prompt, nullptr, io};
    CDocVorn doc{app};
    CAppearanceScene s{doc};
};

} // namespace

TEST_F(AppearancePages, DimensionFieldsApplyWhenLeftAndRefuseOffThePage) {
    CPropPgeButtonDimension page(prompt);
    page.show();
    page.ShowTarget(ButtonTarget());
    // The starting values come from the scene's button: position 20, 30 and size 40 high, 60 wide.
    EXPECT_EQ(Text(page, "editX"), "20");
    EXPECT_EQ(Text(page, "editY"), "30");
    EXPECT_EQ(Text(page, "editHeight"), "40");
    EXPECT_EQ(Text(page, "editWidth"), "60");
    // The spy is attached after ShowTarget, so it counts only signals caused by the edits below.
    QSignalSpy refresh(&page, &CPropPgeDimension::refreshRequested);

    Retype(page, "editX", "100");
    Retype(page, "editHeight", "50");
    EXPECT_EQ(s.button->GetPosition(), CPoint(100, 30));
    // CDimension takes height first: the new height 50 with the untouched width 60.
    EXPECT_EQ(s.button->GetDimension(), CDimension(50, 60));
    // Each accepted edit emits one refresh; its int argument is 4 for the X edit and 5 for the
    // height edit.
    ASSERT_EQ(refresh.count(), 2);
    EXPECT_EQ(refresh[0][0].toInt(), 4);
    EXPECT_EQ(refresh[1][0].toInt(), 5);
    EXPECT_EQ(UndoCount(), 2);

    Retype(page, "editWidth", "141"); // 100 + 141 passes the right edge
    EXPECT_EQ(prompt.LastText(), "The given dimensions are not correct");
    // A refused width brings back the model's value, 60.
    EXPECT_EQ(Text(page, "editWidth"), "60");
    // Unlike the refused width, an off-page Y keeps the typed text in the field while the model
    // stays at 30.
    Retype(page, "editY", "400");
    EXPECT_EQ(Text(page, "editY"), "400"); // stays for the user to correct, not applied
    EXPECT_EQ(s.button->GetPosition(), CPoint(100, 30));
    Retype(page, "editX", "ten");
    // Text that is not a number is put back to the model's value.
    EXPECT_EQ(Text(page, "editX"), "100");
    // None of the three refused edits emitted a refresh or added an undo step.
    EXPECT_EQ(refresh.count(), 2);
    EXPECT_EQ(UndoCount(), 2);
    // A refresh reads the model again.
    page.UpdatePage();
    EXPECT_EQ(Text(page, "editY"), "30");
    page.ShowTarget(PanelTarget()); // not this page's kind
    // A target of another kind disables and empties the fields instead of showing the panel's
    // values.
    EXPECT_FALSE(Child<QLineEdit>(page, "editX")->isEnabled());
    EXPECT_EQ(Text(page, "editX"), "");
}

TEST_F(AppearancePages, ARefusalBringsTheDimensionTabToTheFront) {
    // The factory receives a page kind and a parent widget and answers null for every kind except
    // the panel dimension page.
    CPropShtProperties sheet(nullptr, [this](CPropShtProperties::Page kind, QWidget* parent) {
        return kind == CPropShtProperties::Page::PanelDimension
                   ? static_cast<CPropertyPage*>(new CPropPgePanelDimension(prompt, parent))
                   : nullptr;
    });
    sheet.show();
    sheet.SetSelection(PanelTarget());
    // Selecting the panel does not by itself bring the dimension tab forward, so the change
    // checked below is caused by the refusal.
    EXPECT_NE(sheet.ActivePage(), CPropShtProperties::Page::PanelDimension);
    auto* page = sheet.FindPage(CPropShtProperties::Page::PanelDimension);
    ASSERT_NE(page, nullptr);
    Retype(*page, "editHeight", "31"); // 290 + 31 passes the bottom
    EXPECT_EQ(sheet.ActivePage(), CPropShtProperties::Page::PanelDimension);
    // The refusal shows exactly one message.
    EXPECT_EQ(prompt.GetShown().size(), 1u);
    // The field falls back to the panel's stored height, 30.
    EXPECT_EQ(Text(*page, "editHeight"), "30");
    sheet.ClearSelection();
}

TEST_F(AppearancePages, ABitmapMakesTheSizeReadOnly) {
    // GiveBitmap reports success; the button then carries a bitmap, and its size follows that
    // bitmap.
    ASSERT_TRUE(s.GiveBitmap(0));
    CPropPgeButtonDimension page(prompt);
    page.show();
    page.ShowTarget(ButtonTarget());
    // With a bitmap the two size fields become read-only, while the position stays editable.
    EXPECT_TRUE(Child<QLineEdit>(page, "editHeight")->isReadOnly());
    EXPECT_TRUE(Child<QLineEdit>(page, "editWidth")->isReadOnly());
    EXPECT_FALSE(Child<QLineEdit>(page, "editX")->isReadOnly());
    EXPECT_TRUE(Child<QLabel>(page, "labelSizeFixed")->isVisible());
    // The width shown, 8, comes from the bitmap, not from the scene's 60.
    EXPECT_EQ(Text(page, "editWidth"), "8");
}

TEST_F(AppearancePages, SwatchesChooseTheColoursOfTheChosenState) {
    CPropPgeButtonColor page;
    page.show();
    page.ShowTarget(ButtonTarget());
    QSignalSpy refresh(&page, &CPropPgeColour::refreshRequested);
    // Each swatch's tooltip gives a name and its RGB. The swatches here follow index × 0x11: 7
    // gives 119, 4 gives 0x44, 9 gives 0x99.
    EXPECT_EQ(Child<QToolButton>(page, "swatchLabel0")->toolTip(), "Black (0, 0, 0)");
    EXPECT_EQ(Child<QToolButton>(page, "swatchBackground7")->toolTip(), "Grey 7 (119, 119, 119)");
    // At first the button's background is swatch 10, and the released state is selected.
    EXPECT_TRUE(Child<QToolButton>(page, "swatchBackground10")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(page, "radioReleased")->isChecked());

    Click(page, "swatchBackground4");
    // Colour index 0 is the released state's background: swatch 4 stores grey 0x44.
    EXPECT_EQ(s.button->GetColor(0), MakeColor(0x44, 0x44, 0x44));
    EXPECT_TRUE(Child<QToolButton>(page, "swatchBackground4")->isChecked());
    // The background swatches act as one exclusive group.
    EXPECT_FALSE(Child<QToolButton>(page, "swatchBackground10")->isChecked());

    Click(page, "radioPressed");
    // Switching to the pressed state shows that state's label colour, swatch 15.
    EXPECT_TRUE(Child<QToolButton>(page, "swatchLabel15")->isChecked());
    Click(page, "swatchLabel9");
    EXPECT_EQ(s.button->GetColorText(1), MakeColor(0x99, 0x99, 0x99));
    // Only the pressed label colour (index 1) changed; the released one (index 0) stays black.
    EXPECT_EQ(s.button->GetColorText(0), MakeColor(0, 0, 0));
    Click(page, "swatchLabel9"); // the same grey changes nothing
    EXPECT_TRUE(Child<QToolButton>(page, "swatchLabel9")->isChecked());
    // Only two refreshes: the repeated click on the grey already chosen emits nothing and adds no
    // undo step.
    ASSERT_EQ(refresh.count(), 2);
    EXPECT_EQ(refresh[0][0].toInt(), 6);
    EXPECT_EQ(UndoCount(), 2);
    doc.OnEditUndo();
    // After the undo the page is told to re-read the model, and it shows the pressed label's
    // earlier swatch, 15, again.
    page.UpdatePage();
    EXPECT_TRUE(Child<QToolButton>(page, "swatchLabel15")->isChecked());
}

TEST_F(AppearancePages, ThePanelColourPageHasOneState) {
    CPropPgePanelColor page;
    page.show();
    page.ShowTarget(PanelTarget());
    // The panel page has no state choice, so it has no pressed radio button at all.
    EXPECT_EQ(page.findChild<QRadioButton*>("radioPressed"), nullptr);
    EXPECT_TRUE(Child<QToolButton>(page, "swatchBackground15")->isChecked());
    Click(page, "swatchLabel2");
    // The panel's single label colour takes swatch 2's grey, 0x22.
    EXPECT_EQ(s.panel->GetColorText(), MakeColor(0x22, 0x22, 0x22));
    // A colour from a file that is no grey is no choice and is said so.
    s.panel->SetColor(MakeColor(200, 10, 10));
    page.UpdatePage();
    // A non-grey colour leaves every one of the 16 background swatches unchecked.
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(
            Child<QToolButton>(page, "swatchBackground" + QString::number(i))->isChecked());
    EXPECT_TRUE(Child<QLabel>(page, "labelOtherColour")->isVisible());
    page.ShowTarget(ButtonTarget()); // not this page's kind
    // For a target of another kind the label swatch container, named as it stands, is disabled.
    EXPECT_FALSE(Child<QWidget>(page, "swatchLabeles")->isEnabled());
}

TEST_F(AppearancePages, Screenshot) {
    const QString folder = qEnvironmentVariable("TESSARO_SCREENSHOT_DIR");
    // Without the variable the test is skipped, so normal runs write no files.
    if (folder.isEmpty())
        GTEST_SKIP() << "TESSARO_SCREENSHOT_DIR is not set";
    QDir().mkpath(folder);
    // The button gets a bitmap first, so the button dimension page is grabbed with its size fixed.
    ASSERT_TRUE(s.GiveBitmap(1));
    const auto grab = [&](CPropertyPage& page, const CPropertyTarget& target, const char* name) {
        // Every page is grabbed at the same fixed size.
        page.resize(420, 360);
        page.show();
        page.ShowTarget(target);
        // The short wait lets pending paint events run, so the grab shows the page as drawn.
        QTest::qWait(20);
        EXPECT_TRUE(page.grab().save(folder + "/" + name + ".png"));
    };
    CPropPgeButtonDimension buttonDimension(prompt);
    grab(buttonDimension, ButtonTarget(), "page-button-dimension");
    CPropPgePanelDimension panelDimension(prompt);
    grab(panelDimension, PanelTarget(), "page-panel-dimension");
    CPropPgeButtonColor buttonColour;
    grab(buttonColour, ButtonTarget(), "page-button-colour");
    CPropPgePanelColor panelColour;
    grab(panelColour, PanelTarget(), "page-panel-colour");
}
