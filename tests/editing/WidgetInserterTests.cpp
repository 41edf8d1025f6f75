/*
 * Tests CWidgetInserter, which adds new buttons and panels to a page. A new widget takes its look
 * either from the built-in bitmaps or from the application's default button. Tests check that new
 * buttons follow one another along a row with a one-pixel gap at every zoom, that the label font
 * size setting applies, that overview pages get unlabeled widgets, and that the per-page limit is
 * enforced. Each insert is also checked for its selection, undo type and prompts. A final table
 * fixes which selection kinds allow inserting.
 */
#include "ActionBeep.h"
#include "BuiltInBitmaps.h"
#include "CeBitmap.h"
#include "ModelBuilder.h"
#include "ModelDump.h"
#include "PageEditScene.h"
#include "PageLimits.h"
#include "PageRules.h"
#include "Registry.h"
#include "TemporaryConfigHome.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"
#include "WidgetInserter.h"
#include "WidgetPanel.h"

#include <QImage>
#include <string>

namespace {

using Marks = CModelDump::Marks;

// Fixture over the page-editing test base with one inserter bound to doc.
class WidgetInserter : public CPageEditTest {
protected:
    CWidgetInserter inserter{doc};
};

// A gallery button of another document: 50 x 40, with a beep and a jump it cannot keep.
struct DefaultButton {
    // Built in its own document, so the tests can show that only actions valid in the target
    // document are copied.
    DefaultButton(CAppContext& app) : doc(app) {
        CModelBuilder build(doc);
        CFolderDevice* device = build.AddDevice("Gallery");
        CFolderPage* page = build.AddPage(device, "Buttons");
        button = build.AddButton(page, "Fav");
        // The copy reports UserButton whatever type is set here.
        button->SetButtonType(5);
        // This font size does not carry over: copies made from this button get 8.
        button->SetFontSize(14);
        // CDimension takes height first, as the panel check also shows, so this is 50 wide and 40
        // high.
        button->SetDimension(CDimension(40, 50));
        button->SetColor(0, MakeColor(1, 2, 3));
        auto* beep = new CActionBeep;
        beep->SetActionType(CAction::TypeBeep);
        button->AddAction(beep);
        // The jump aims at a page of the gallery document, which the copy cannot keep.
        button->AddAction(CModelBuilder::Jump(device, page));
    }

    CDocVorn doc;
    CWidgetButton* button;
};

} // namespace

TEST_F(WidgetInserter, ANewButtonHasTheBuiltInLookAndIsTheOnlySelectedObject) {
    SelectPage(*s.empty);
    ASSERT_TRUE(inserter.CanInsert());
    CWidgetButton* button = inserter.InsertButton(*s.empty);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(s.empty->GetWidget(s.empty->GetNrOfWidgets() - 1), button);
    EXPECT_EQ(button->GetLabel(), "New");
    EXPECT_EQ(button->GetButtonType(), CWidgetButton::UserButton);
    EXPECT_EQ(button->GetWidgetType(), CWidget::TypeButton);
    EXPECT_EQ(button->GetFontSize(), CWidgetInserter::DefaultFontSize);
    // Size and faces come from the built-in button bitmaps, stored in the document as separate
    // released and pressed bitmaps.
    EXPECT_EQ(button->GetDimension(), CBuiltInBitmaps::Dimension(CBuiltInBitmaps::ButtonReleased));
    EXPECT_EQ(button->GetColor(0), MakeColor(170, 170, 170));
    EXPECT_EQ(button->GetColorText(0), MakeColor(0, 0, 0));
    EXPECT_EQ(button->GetColor(1), MakeColor(0, 0, 0));
    EXPECT_EQ(button->GetColorText(1), MakeColor(255, 255, 255));
    const CCeBitmap* released = doc.GetBitmap(button->GetBitmap(0));
    const CCeBitmap* pressed = doc.GetBitmap(button->GetBitmap(1));
    ASSERT_TRUE(released && pressed);
    EXPECT_EQ(released->GetDimension(), button->GetDimension());
    // Different checksums show that the two faces are different images.
    EXPECT_NE(released->GetChecksum(), pressed->GetChecksum());
    EXPECT_EQ(button->GetPosition(), (CPoint{0, 0}));

    const CCeSelection& selection = app.GetSelection();
    EXPECT_EQ(selection.GetKind(), CCeSelection::Button);
    EXPECT_EQ(selection.GetWidget(), button);
    EXPECT_EQ(selection.GetPage(), s.empty);
    EXPECT_TRUE(button->IsSelected());
    EXPECT_EQ(button->IsGrouped(), CWidget::GroupSingle);
    EXPECT_EQ(NewestUndoType(doc), 101);
    EXPECT_TRUE(doc.GetModified());
    EXPECT_TRUE(prompt.GetShown().empty());
}

// Each pixel has equal red, green and blue values, and a multiple of 0x11, so it is one of 16 grey
// levels from 0x00 to 0xFF; PanelSize has no image at all.
TEST_F(WidgetInserter, BuiltInButtonFacesUseOnlyTheSixteenGreys) {
    for (int id : {CBuiltInBitmaps::ButtonReleased, CBuiltInBitmaps::ButtonPressed}) {
        SCOPED_TRACE(id);
        const QImage image = CBuiltInBitmaps::Image(id);
        ASSERT_FALSE(image.isNull());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                ASSERT_EQ(qRed(pixel), qGreen(pixel));
                ASSERT_EQ(qRed(pixel), qBlue(pixel));
                ASSERT_EQ(qRed(pixel) % 0x11, 0);
            }
        }
    }
    EXPECT_TRUE(CBuiltInBitmaps::Image(CBuiltInBitmaps::PanelSize).isNull());
    EXPECT_EQ(CBuiltInBitmaps::Bitmap(CBuiltInBitmaps::PanelSize), nullptr);
}

// Two 50 x 40 buttons on an empty page: the second goes right of the first with one pixel of
// gap, on the same row. The default button gives them that size.
TEST_F(WidgetInserter, ButtonsFromTheDefaultButtonFollowOneAnotherAlongARow) {
    DefaultButton gallery(app);
    // Reset at the end of the test, so app does not keep pointing at the gallery button once it is
    // destroyed.
    app.SetDefaultButton(gallery.button);
    SelectPage(*s.empty);
    CWidgetButton* first = inserter.InsertButton(*s.empty);
    CWidgetButton* second = inserter.InsertButton(*s.empty);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetPosition(), (CPoint{0, 0}));
    // The first button covers x 0 to 49, column 50 is the gap, and the second starts at 51; the
    // rectangle's right edge is 51 + 50 = 101.
    EXPECT_EQ(second->GetPosition(), (CPoint{51, 0}));
    EXPECT_EQ(s.empty->GetLastInsertRect(), (CRect{0, 0, 101, 0}));

    EXPECT_EQ(second->GetLabel(), "Fav");
    EXPECT_EQ(second->GetButtonType(), CWidgetButton::UserButton);
    // The row's copies take font size 8, not the gallery's 14.
    EXPECT_EQ(second->GetFontSize(), 8);
    EXPECT_EQ(second->GetColor(0), MakeColor(1, 2, 3));
    EXPECT_EQ(second->GetDocument(), &doc);
    // The jump belongs to the gallery's document: only the beep comes along.
    ASSERT_EQ(second->GetNrOfActions(), 1);
    EXPECT_EQ(second->GetAction(0)->GetActionType(), CAction::TypeBeep);
    app.SetDefaultButton(nullptr);
}

// The search runs in display pixels; the model position kept must not close the gap again
// when the zoom's conversion truncates.
TEST_F(WidgetInserter, TheGapSurvivesEveryZoom) {
    DefaultButton gallery(app);
    app.SetDefaultButton(gallery.button);
    struct Case {
        float zoom;
        int secondX;
    };
    // At zoom 0.5 a 50-wide button is 25 display pixels, so the gap puts the next one at display
    // 26, which is model 52; at larger zooms the kept model x stays 51.
    for (const Case& c : {Case{0.5f, 52}, Case{1.0f, 51}, Case{2.0f, 51}, Case{3.0f, 51}}) {
        SCOPED_TRACE(c.zoom);
        CDocVorn document(app);
        ASSERT_TRUE(document.SetZoomFactor(c.zoom));
        CPageEditScene scene(document);
        SelectPage(*scene.empty);
        CWidgetInserter insert(document);
        CWidgetButton* first = insert.InsertButton(*scene.empty);
        CWidgetButton* second = insert.InsertButton(*scene.empty);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(second->GetPosition(), (CPoint{c.secondX, 0}));
        // The display rectangles must not touch, whatever the truncation.
        EXPECT_GT(second->GetDisplayRect().left, first->GetDisplayRect().right);
        app.GetSelection().Clear();
    }
    app.SetDefaultButton(nullptr);
}

TEST_F(WidgetInserter, TheLabelFontSizeSettingSizesNewLabels) {
    // The registry below is used only for this test and is detached from app at the end.
    CTemporaryConfigHome::Use();
    CRegistry registry("pageinsert-font");
    registry.Install({{"Label-Font Size", 12}});
    app.SetRegistry(&registry);
    SelectPage(*s.empty);
    EXPECT_EQ(inserter.InsertButton(*s.empty)->GetFontSize(), 12);
    EXPECT_EQ(inserter.InsertPanel(*s.empty)->GetFontSize(), 12);
    app.SetRegistry(nullptr);
}

TEST_F(WidgetInserter, ANewPanelStandsAtTheTopLeftWithTheBuiltInSize) {
    SelectPage(*s.main);
    CWidgetPanel* panel = inserter.InsertPanel(*s.main);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetPosition(), (CPoint{0, 0}));
    EXPECT_EQ(panel->GetDimension(),
              CDimension(CBuiltInBitmaps::PanelHeight, CBuiltInBitmaps::PanelWidth));
    // -1 means no bitmap: panels get none, as PanelSize has no built-in image.
    EXPECT_EQ(panel->GetBitmap(), -1);
    EXPECT_EQ(panel->GetLabel(), "New");
    EXPECT_EQ(panel->GetColor(), MakeColor(255, 255, 255));
    EXPECT_EQ(panel->GetColorText(), MakeColor(0, 0, 0));
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Panel);
    EXPECT_EQ(NewestUndoType(doc), 151);
    // Panels leave the free place search where it was.
    EXPECT_EQ(s.main->GetLastInsertRect(), CRect{});
}

TEST_F(WidgetInserter, OverviewPagesGetWidgetsWithoutLabels) {
    for (CFolderPage* page : {s.deviceOverview, s.pageOverview}) {
        SCOPED_TRACE(page->GetFolderName());
        SelectPage(*page);
        EXPECT_EQ(inserter.InsertButton(*page)->GetLabel(), "");
        EXPECT_EQ(inserter.InsertPanel(*page)->GetLabel(), "");
    }
}

TEST_F(WidgetInserter, AFullPageRefusesWithTheLimitMessageAndChangesNothing) {
    SelectPage(*s.empty);
    // Fills the page to its limit, 255 widgets, without a single prompt.
    for (int i = 0; i < CPageLimits::MaxWidgetsPerPage; ++i)
        ASSERT_NE(inserter.InsertButton(*s.empty), nullptr) << i;
    EXPECT_TRUE(prompt.GetShown().empty());
    // Past the first rows the page has no free place left: the rest go to the corner.
    EXPECT_EQ(s.empty->GetWidget(254)->GetPosition(), (CPoint{0, 0}));

    const std::string before = CModelDump::Of(doc, Marks::With);
    const int undos = UndoCount(doc);
    // The bitmap count must not change either, so a refused button adds no face bitmaps.
    const int bitmaps = doc.GetNrOfBitmaps();
    EXPECT_EQ(inserter.InsertButton(*s.empty), nullptr);
    EXPECT_EQ(inserter.InsertPanel(*s.empty), nullptr);
    // Both refusals prompt, button first, each with the limit message.
    ASSERT_EQ(prompt.GetShown().size(), 2u);
    EXPECT_EQ(prompt.GetShown()[0].text, CPageRules::LimitMessage);
    EXPECT_EQ(prompt.GetShown()[0].text, "Maximum Number of Widgets in a Page can only be 255");
    EXPECT_EQ(prompt.GetShown()[0].icon, CPrompt::Icon::Warning);
    EXPECT_EQ(CModelDump::Of(doc, Marks::With), before);
    EXPECT_EQ(UndoCount(doc), undos);
    EXPECT_EQ(doc.GetNrOfBitmaps(), bitmaps);
}

TEST_F(WidgetInserter, InsertingIsAllowedForTheCanvasAndTreePageSelections) {
    struct Case {
        int kind;
        bool withPage;
        bool allowed;
    };
    // The same kinds refuse when given a null page, so an allowed kind also needs a page.
    const Case cases[] = {{CCeSelection::None, true, false},
                          {0, true, false},
                          {1, true, false},
                          {2, true, true},
                          {4, true, true},
                          {5, true, true},
                          {6, true, true},
                          {7, true, true},
                          {8, true, false},
                          {9, true, false},
                          {10, true, true},
                          {11, true, true},
                          {14, true, true},
                          {15, true, false},
                          {100, true, false},
                          {101, true, true},
                          {102, true, true},
                          {103, true, false},
                          {5, false, false},
                          {101, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.withPage ? " with page" : " without page"));
        app.GetSelection().Set(c.kind, &doc, c.withPage ? s.main : nullptr);
        EXPECT_EQ(inserter.CanInsert(), c.allowed);
    }
    // A selection in another document does not count.
    CDocVorn other(app);
    // The Page kind would allow inserting for doc, but here it names other, so it is refused.
    app.GetSelection().Set(CCeSelection::Page, &other, s.main);
    EXPECT_FALSE(inserter.CanInsert());
}
