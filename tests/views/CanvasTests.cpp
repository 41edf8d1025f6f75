/*
 * Checks how the canvas shows and reacts to the fixture's pages. It covers opening, laying out and
 * closing pages; zoom commands and their undo; hit tests for clicks; palette-driven caption
 * colours; and the redraw cache, where a view hint repaints only the pages it concerns. It also
 * covers edits made through the document, the document asking the canvas to show a page, settings,
 * selection stepping, page kinds and scrolled clicks. Expected rectangles are canvas coordinates
 * built from a page origin of (20, 50) at zoom 1 plus the model positions.
 */
#include "CanvasFixture.h"
#include "DocumentEdit.h"
#include "FolderDevice.h"
#include "FolderPage.h"
#include "GeometryPrinters.h"
#include "UndoRedo.h"
#include "UndoRedoElement.h"
#include "ViewButton.h"
#include "ViewFrame.h"
#include "ViewHint.h"
#include "ViewPage.h"
#include "ViewPanel.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"

#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

using Canvas = CCanvasFixture;

TEST_F(Canvas, OpenPagesLayInRowsThatFollowTheWindowWidth) {
    // GetScreenSize returns height first, so this is the 900 x 600 viewport.
    EXPECT_EQ(canvas->GetScreenSize(), CDimension(600, 900)); // nothing open: the client area
    for (CFolderPage* page : pages)
        ASSERT_NE(canvas->OpenPage(page), nullptr);
    EXPECT_EQ(ScreenRects(),
              (std::vector<CRect>{{20, 50, 260, 370}, {280, 50, 520, 370}, {540, 50, 780, 370}}));
    // Each page opened becomes current, so the last one opened is current.
    EXPECT_EQ(canvas->GetCurrentPage(), pages[2]);
    EXPECT_EQ(canvas->verticalScrollBar()->maximum(), 0);

    ResizeClient(550, 300);
    EXPECT_EQ(ScreenRects(),
              (std::vector<CRect>{{20, 50, 260, 370}, {280, 50, 520, 370}, {20, 410, 260, 730}}));
    EXPECT_EQ(canvas->GetScreenSize(), CDimension(740, 550));
    // Once the third page wraps, the canvas is 740 high, so the vertical range is 740 - 300 = 440.
    EXPECT_EQ(canvas->verticalScrollBar()->maximum(), 740 - 300);

    // Opening an open page only makes it current.
    EXPECT_EQ(canvas->OpenPage(pages[0]), canvas->GetFolder(0));
    EXPECT_EQ(canvas->GetNrOfFolders(), 3);
    EXPECT_EQ(canvas->GetCurrentPage(), pages[0]);

    // The widgets stand on their page at their display position.
    CViewButton* view = canvas->FindViewButton(play);
    ASSERT_NE(view, nullptr);
    // The page origin (20, 50) plus Play's position (10, 20) gives (30, 70), and the 50 x 30 size
    // gives (80, 100).
    EXPECT_EQ(view->GetScreenRect(), (CRect{30, 70, 80, 100}));
    EXPECT_EQ(canvas->FindViewPage(view), canvas->GetFolder(0));
    // The group's record covers its members.
    EXPECT_EQ(canvas->FindViewFrame(group)->GetScreenRect(), (CRect{370, 110, 430, 200}));
    EXPECT_EQ(canvas->FindViewFrame(group)->GetNrOfWidgets(), 2);
}

TEST_F(Canvas, PagesOfAnotherConfigurationDoNotOpen) {
    // A page built outside the document is refused, just as a null page is, and no folder is
    // created for either.
    CFolderPage* foreign = new CFolderPage;
    EXPECT_EQ(canvas->OpenPage(foreign), nullptr);
    EXPECT_EQ(canvas->OpenPage(nullptr), nullptr);
    EXPECT_EQ(canvas->GetNrOfFolders(), 0);
    delete foreign;
}

TEST_F(Canvas, ZoomCommandsStepCheckAndUndo) {
    canvas->OpenPage(pages[0]);
    canvas->OpenPage(pages[1]);
    EXPECT_TRUE(canvas->IsZoomChecked(1.0f));
    EXPECT_FALSE(canvas->IsZoomChecked(2.0f));

    canvas->OnViewZoom100(); // the zoom in force: nothing recorded
    EXPECT_EQ(doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList), 0);

    canvas->OnViewZoomIn();
    EXPECT_EQ(doc.GetZoomFactor(), 2.0f);
    EXPECT_TRUE(canvas->IsZoomChecked(2.0f));
    EXPECT_FALSE(doc.GetModified()); // zooming changes the view only
    ASSERT_EQ(doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList), 1);
    // At zoom 2 the page is 480 x 640 with a 32-pixel caption, so it starts at (20, 66). Play's
    // view lands at (20 + 20, 66 + 40) with a size of 100 x 60.
    EXPECT_EQ(canvas->GetFolder(0)->GetScreenRect(), (CRect{20, 66, 500, 706}));
    EXPECT_EQ(canvas->GetFolder(0)->GetCaptionHeight(), 32);
    EXPECT_EQ(canvas->FindViewButton(play)->GetScreenRect(), (CRect{40, 106, 140, 166}));

    canvas->OnViewZoom400();
    EXPECT_FALSE(canvas->CanZoomIn());
    EXPECT_TRUE(canvas->CanZoomOut());
    canvas->OnViewZoomIn(); // disabled: nothing happens
    // Only the step to 2 and the jump to 4 were recorded. The first undo returns to 2, and the
    // second returns to 1.
    EXPECT_EQ(doc.GetUndoRedo().GetNrOfElements(CUndoRedo::UndoList), 2);

    doc.OnEditUndo();
    EXPECT_EQ(doc.GetZoomFactor(), 2.0f);
    EXPECT_EQ(canvas->GetFolder(0)->GetScreenRect(), (CRect{20, 66, 500, 706}));
    EXPECT_EQ(canvas->FindViewButton(play)->GetScreenRect(), (CRect{40, 106, 140, 166}));
    doc.OnEditUndo();
    EXPECT_EQ(doc.GetZoomFactor(), 1.0f);
    EXPECT_EQ(canvas->GetFolder(0)->GetCaptionHeight(), 16);
    EXPECT_EQ(canvas->FindViewButton(play)->GetScreenRect(), (CRect{30, 70, 80, 100}));
    EXPECT_FALSE(doc.GetModified());

    canvas->OnViewZoomOut();
    EXPECT_EQ(doc.GetZoomFactor(), 0.5f);
    EXPECT_FALSE(canvas->CanZoomOut());
    EXPECT_TRUE(canvas->CanZoomIn());
    // Half of 240 x 320 and of the button's (10, 20) 50 x 30.
    EXPECT_EQ(canvas->GetFolder(0)->GetScreenRect(), (CRect{20, 42, 140, 202}));
    // The page's origin moves to (20, 42), and Play moves to (20 + 5, 42 + 10).
    EXPECT_EQ(canvas->FindViewButton(play)->GetScreenRect(), (CRect{25, 52, 50, 67}));
}

TEST_F(Canvas, APageOpenedAfterAZoomShowsTheNewZoom) {
    canvas->OpenPage(pages[0]);
    canvas->OnViewZoom300();
    canvas->OpenPage(pages[1]); // its geometry was left at zoom 1 while it was closed
    const CRect rect = canvas->GetFolder(1)->GetScreenRect();
    // 240 x 3 and 320 x 3.
    EXPECT_EQ(rect.Width(), 720);
    EXPECT_EQ(rect.Height(), 960);
}

TEST_F(Canvas, ClickingTheCloseBoxClosesThePage) {
    canvas->OpenPage(pages[0]);
    canvas->OpenPage(pages[1]);
    QSignalSpy selection(canvas.get(), &CScrollViewVorn::SelectionChanged);

    Click(WindowCentre(canvas->FindViewButton(play)->GetScreenRect()));
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Button);
    EXPECT_EQ(app.GetSelection().GetWidget(), play);

    // GetCloseRect is in canvas coordinates, so WindowCentre converts it before the click.
    Click(WindowCentre(canvas->GetFolder(0)->GetCloseRect()));
    ASSERT_EQ(canvas->GetNrOfFolders(), 1);
    EXPECT_EQ(canvas->GetFolder(0)->GetFolderPage(), pages[1]);
    EXPECT_EQ(ScreenRects(), (std::vector<CRect>{{20, 50, 260, 370}}));
    // The selection lay on the closed page.
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::None);
    EXPECT_EQ(selection.count(), 3);

    canvas->CloseAllPages();
    EXPECT_EQ(canvas->GetNrOfFolders(), 0);
    // With no page open, the canvas is the viewport again (height first).
    EXPECT_EQ(canvas->GetScreenSize(), CDimension(600, 900));
}

// A click finds the close box where it is drawn: the caption of a page without a title shows
// nothing but the close box, whose pixels fill the close rectangle, and a click on its
// top-left pixel closes the page.
TEST_F(Canvas, AClickFindsTheCloseBoxWhereItIsDrawn) {
    // An empty name leaves the close box as the only thing drawn in the caption, so every pixel
    // that differs from the background belongs to it.
    pages[0]->SetFolderName("");
    for (float zoom : {1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(zoom);
        canvas->OpenPage(pages[0]);
        canvas->SetZoom(zoom);
        const CRect close = canvas->RecalculateRect(canvas->GetFolder(0)->GetCloseRect());
        const CRect caption = canvas->RecalculateRect(canvas->GetFolder(0)->GetCaptionRect());
        const QImage shown = canvas->viewport()->grab().toImage();
        // The background is sampled 2 pixels right of and 1 below the caption's corner, which is
        // left of the close box at every zoom tested.
        const QRgb background = shown.pixel(caption.left + 2, caption.top + 1);
        QRect drawn;
        for (int y = caption.top; y < caption.bottom; ++y) {
            for (int x = caption.left; x < caption.right; ++x) {
                if (shown.pixel(x, y) != background)
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_EQ(drawn, QRect(close.left, close.top, close.Width(), close.Height()));
        // The close rectangle's top-left pixel must also hit, at each of the three zooms.
        Click(QPoint(close.left, close.top));
        EXPECT_EQ(canvas->GetNrOfFolders(), 0);
    }
}

// The captions follow the desktop's palette, also when it changes under open pages: the
// current page's in its selection colour, the others' in its shadow grey (the canvas around
// the pages is its dark grey).
TEST_F(Canvas, CaptionsTakeTheDesktopsColours) {
    canvas->OpenPage(pages[0]);
    canvas->OpenPage(pages[1]);
    canvas->viewport()->grab(); // the pages' images are made with the old palette
    QPalette palette = canvas->palette();
    palette.setColor(QPalette::Highlight, QColor(10, 120, 30));
    palette.setColor(QPalette::Shadow, QColor(90, 60, 40));
    canvas->setPalette(palette);
    const QImage shown = canvas->viewport()->grab().toImage();
    // Left of the caption text, which starts 4 pixels in.
    const auto captionPixel = [&](int page) {
        const CRect& caption = canvas->GetFolder(page)->GetCaptionRect();
        const QPoint centre = WindowCentre(caption);
        // Sampled 2 pixels into the caption from its left edge, which is left of where the caption
        // text starts.
        return QColor(shown.pixel(centre.x() - (caption.right - caption.left) / 2 + 2, centre.y()));
    };
    // The second page, opened last, is current and takes Highlight; the first takes Shadow.
    EXPECT_EQ(captionPixel(1), QColor(10, 120, 30));
    EXPECT_EQ(captionPixel(0), QColor(90, 60, 40));
}

TEST_F(Canvas, ClicksSelectWhatTheyFallOn) {
    canvas->OpenPage(pages[0]);
    canvas->OpenPage(pages[1]);
    CViewPage* main = canvas->GetFolder(0);
    CViewPage* tuner = canvas->GetFolder(1);
    struct Case {
        const char* name;
        QPoint window;
        int kind;
        CWidget* widget;
        CFolderPage* page;
    };
    // A click on a group member selects the whole frame. The spot at (35, 305) lies on Main below
    // Logo, and (35, 41) lies in Main's caption.
    const Case cases[] = {
        {"a button", WindowCentre(canvas->FindViewButton(play)->GetScreenRect()),
         CCeSelection::Button, play, pages[0]},
        {"a panel", WindowCentre(canvas->FindViewPanel(logo)->GetScreenRect()), CCeSelection::Panel,
         logo, pages[0]},
        {"a group member selects its group", WindowCentre(tuner->GetWidget(1)->GetScreenRect()),
         CCeSelection::Group, group, pages[1]},
        {"the page outside its widgets", WindowCentre({30, 300, 40, 310}), CCeSelection::Page,
         nullptr, pages[0]},
        {"the caption", WindowCentre({30, 36, 40, 46}), CCeSelection::Caption, nullptr, pages[0]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(c.window);
        EXPECT_EQ(app.GetSelection().GetKind(), c.kind);
        EXPECT_EQ(app.GetSelection().GetWidget(), c.widget);
        EXPECT_EQ(app.GetSelection().GetPage(), c.page);
        EXPECT_EQ(canvas->GetCurrentPage(), c.page);
    }
    // Selecting on the main page cleared the group's marks on the tuner page.
    EXPECT_FALSE(group->GetWidget(0)->IsSelected());
    EXPECT_FALSE(play->IsSelected());
    Click(WindowCentre(canvas->FindViewButton(play)->GetScreenRect()));
    EXPECT_TRUE(play->IsSelected());
    // HitTest takes canvas coordinates, and (5, 5) lies in the margin before the first page.
    EXPECT_EQ(main->HitTest({5, 5}).kind, 0); // between pages: nothing
}

// Each page is painted into its cache once; a hint paints again only what it concerns.
TEST_F(Canvas, HintsRedrawOnlyThePagesConcerned) {
    // Each page is painted into its cache on the first grab only; a second grab paints nothing
    // again.
    for (CFolderPage* page : pages)
        canvas->OpenPage(page);
    canvas->grab();
    EXPECT_EQ(Redraws(), (std::vector<int>{1, 1, 1}));
    canvas->grab();
    EXPECT_EQ(Redraws(), (std::vector<int>{1, 1, 1})); // from the cache

    using Change = CViewHint::Change;
    struct Case {
        const char* name;
        CViewHint hint;
        std::vector<int> redraws;
    };
    // Counts add up from one case to the next. Changed and Restacked repaint only the page they
    // name, Moved and Settings repaint none, and the grid, border and device hints repaint all
    // three.
    const Case cases[] = {
        {"a widget changed on the first page", CViewHint(Change::Changed, play), {2, 1, 1}},
        {"the second page restacked", CViewHint(Change::Restacked, pages[1]), {2, 2, 1}},
        {"a tree move changes no page", CViewHint(Change::Moved, pages[2]), {2, 2, 1}},
        {"remote-wide settings change no page", CViewHint(Change::Settings), {2, 2, 1}},
        {"the grid changed", CViewHint::FromCode(CViewHint::GridCode), {3, 3, 2}},
        {"the border changed", CViewHint::FromCode(CViewHint::BorderCode), {4, 4, 3}},
        {"the device changed", CViewHint(Change::Changed, device), {5, 5, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.UpdateAllViews(c.hint);
        canvas->grab();
        EXPECT_EQ(Redraws(), c.redraws);
    }
}

TEST_F(Canvas, EditsThroughTheDocumentRebuildTheOpenPage) {
    canvas->OpenPage(pages[0]);
    canvas->OpenPage(pages[1]);
    ASSERT_EQ(canvas->GetFolder(0)->GetNrOfWidgets(), 3);
    CDocumentEdit edit(doc);
    // The first callback fills the undo element with Play, its page and its index on that page,
    // which lets the undo put it back in the same place. The second callback takes Play out of
    // Main, and the open page rebuilds without its view.
    edit.Record(
        103,
        [&](CUndoRedoElement& e) {
            e.SetWidgetButton(play);
            e.SetFolderPage(pages[0]);
            e.SetWidgetIndex(pages[0]->GetWidget(play));
        },
        [&] { edit.TakeOut(*pages[0], play); });
    EXPECT_EQ(canvas->GetFolder(0)->GetNrOfWidgets(), 2);
    EXPECT_EQ(canvas->FindViewButton(play), nullptr);
    doc.OnEditUndo();
    EXPECT_EQ(canvas->GetFolder(0)->GetNrOfWidgets(), 3);
    EXPECT_NE(canvas->FindViewButton(play), nullptr);

    // A removed page closes; the other moves up to its place.
    doc.UpdateAllViews(CViewHint(CViewHint::Change::Removed, pages[0]));
    ASSERT_EQ(canvas->GetNrOfFolders(), 1);
    EXPECT_EQ(canvas->GetFolder(0)->GetFolderPage(), pages[1]);
    // Tuner moves into the first slot of the layout.
    EXPECT_EQ(canvas->GetFolder(0)->GetScreenRect(), (CRect{20, 50, 260, 370}));
    // A removed device closes its pages.
    doc.UpdateAllViews(CViewHint(CViewHint::Change::Removed, device));
    EXPECT_EQ(canvas->GetNrOfFolders(), 0);
}

TEST_F(Canvas, TheDocumentAsksToShowAPage) {
    // The document's signal alone opens the page and makes it current.
    emit doc.ShowPageRequested(pages[2]);
    ASSERT_EQ(canvas->GetNrOfFolders(), 1);
    EXPECT_EQ(canvas->GetCurrentPage(), pages[2]);
}

} // namespace

namespace {

TEST_F(Canvas, BorderAndGridSettingsPlaceTheGrid) {
    // Grid Columns 3 and Rows 1 set a grid inside the border, while Show Grid stays off, so only
    // the grid's placement is checked.
    UseSettings({{"Show Border", 1}, {"Border Margin", 5}, {"Grid Columns", 3}, {"Grid Rows", 1}});
    const CCanvasSettings settings = canvas->GetSettings();
    EXPECT_TRUE(settings.showBorder);
    EXPECT_EQ(settings.borderMargin, 5);
    EXPECT_FALSE(settings.showGrid);
    canvas->OpenPage(pages[0]);
    // The border rectangle (25, 55, 255, 365) holds the grid: steps of 57.5 and 155.
    EXPECT_EQ(canvas->GetGridPoints(*canvas->GetFolder(0)),
              (std::vector<CPoint>{{82, 210}, {140, 210}, {197, 210}}));
}

} // namespace

namespace {

TEST_F(Canvas, SelectNextAndPreviousStepThroughThePage) {
    EXPECT_FALSE(canvas->CanSelectNext()); // no page to step through
    canvas->OpenPage(pages[0]);
    // Nothing selected: the page's first widget.
    ASSERT_TRUE(canvas->CanSelectNext());
    canvas->OnEditSelectNext();
    EXPECT_EQ(app.GetSelection().GetPage(), pages[0]);
    EXPECT_EQ(app.GetSelection().GetWidget(), pages[0]->GetWidget(0));
    Click(WindowCentre(canvas->FindViewButton(play)->GetScreenRect()));
    ASSERT_TRUE(canvas->CanSelectNext());
    // Main holds Play, Stop and Logo in that order, so Select Next runs Stop, Logo and then back
    // to Play, and Select Previous from Play gives Logo.
    canvas->OnEditSelectNext();
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Button);
    EXPECT_NE(app.GetSelection().GetWidget(), play);
    EXPECT_FALSE(play->IsSelected());
    canvas->OnEditSelectNext();
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Panel);
    EXPECT_TRUE(logo->IsSelected());
    canvas->OnEditSelectNext();
    EXPECT_EQ(app.GetSelection().GetWidget(), play);
    canvas->OnEditSelectPrev();
    EXPECT_EQ(app.GetSelection().GetWidget(), logo);
}

} // namespace

namespace {

// The tree selects; the canvas follows.
TEST_F(Canvas, ShowSelectionOpensThePageAndMarksTheWidget) {
    canvas->OpenPage(pages[0]);
    Click(WindowCentre(canvas->FindViewButton(play)->GetScreenRect()));
    ASSERT_TRUE(play->IsSelected());

    // Setting the selection does not move the canvas. ShowSelection opens Tuner, makes it current
    // and marks both group members.
    app.GetSelection().Set(CCeSelection::Group, &doc, pages[1], group);
    canvas->ShowSelection();
    ASSERT_NE(canvas->IsPageOpen(pages[1]), nullptr);
    EXPECT_EQ(canvas->GetCurrentPage(), pages[1]);
    EXPECT_TRUE(group->GetWidget(0)->IsSelected());
    EXPECT_TRUE(group->GetWidget(1)->IsSelected());
    EXPECT_FALSE(play->IsSelected()); // the marks left the other page

    CDocVorn other(app);
    // The selection belongs to another document, so this canvas leaves Status closed.
    app.GetSelection().Set(CCeSelection::Page, &other, pages[2]);
    canvas->ShowSelection(); // another document's selection
    EXPECT_EQ(canvas->IsPageOpen(pages[2]), nullptr);
}

} // namespace

namespace {

TEST_F(Canvas, SystemAndOverviewPagesHaveKindsOfTheirOwn) {
    struct Case {
        int folderType;
        int canvasKind;
        int clickKind;
    };
    const Case cases[] = {
        {CFolder::TypePage, CViewPage::KindPage, CCeSelection::Page},
        {CFolder::TypeSystemPage, CViewPage::KindSystem, CCeSelection::SystemPage},
        {CFolder::TypeSystemPage2, CViewPage::KindDeviceOverview, CCeSelection::DeviceOverviewPage},
        {CFolder::TypeSystemPage3, CViewPage::KindPageOverview, CCeSelection::PageOverviewPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folderType);
        // The folder type is changed and then the page is reopened from closed, so the view is
        // built again with the new type.
        pages[0]->SetFolderType(c.folderType);
        canvas->CloseAllPages();
        CViewPage* page = canvas->OpenPage(pages[0]);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetKind(), c.canvasKind);
        Click(WindowCentre({30, 300, 40, 310}));
        EXPECT_EQ(app.GetSelection().GetKind(), c.clickKind);
        // The panel search passes over the system page; the system page search finds it.
        const bool system = c.canvasKind == CViewPage::KindSystem;
        EXPECT_EQ(canvas->FindViewPanel(logo) == nullptr, system);
        EXPECT_EQ(canvas->FindSystemViewPage() == page, system);
    }
}

} // namespace

namespace {

// Records the region of every paint event of a widget.
class PaintRecorder : public QObject {
public:
    // Returning false lets each paint event reach the viewport, so the recorder only collects the
    // union of the repainted regions.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};

TEST_F(Canvas, AChangedPageRepaintsOnlyItsOwnPartOfTheWindow) {
    for (CFolderPage* page : pages)
        canvas->OpenPage(page);
    QTest::qWait(20);
    PaintRecorder recorder;
    canvas->viewport()->installEventFilter(&recorder);
    doc.UpdateAllViews(CViewHint(CViewHint::Change::Changed, play));
    QTest::qWait(20);
    // The repainted area must match Main's image rectangle, caption included, in window
    // coordinates, and only Main's cache is redrawn.
    const CRect image = canvas->RecalculateRect(canvas->GetFolder(0)->GetImageRect());
    EXPECT_EQ(recorder.painted.boundingRect(),
              QRect(image.left, image.top, image.Width(), image.Height()));
    EXPECT_EQ(Redraws(), (std::vector<int>{2, 1, 1}));
}

TEST_F(Canvas, ClicksFindPagesScrolledIntoView) {
    for (CFolderPage* page : pages)
        canvas->OpenPage(page);
    ResizeClient(550, 300); // the third page wraps to (20, 410)
    // Scrolled down 400, window (30, 20) is canvas (30, 420). That point lies inside the third
    // page, which starts at (20, 410), below its caption, so the click selects the page itself.
    canvas->verticalScrollBar()->setValue(400);
    EXPECT_EQ(canvas->RecalculatePoint(30, 20), (CPoint{30, 420}));
    EXPECT_EQ(canvas->RecalculatePointForClick(30, 420), (CPoint{30, 20}));
    Click(QPoint(30, 20));
    EXPECT_EQ(app.GetSelection().GetPage(), pages[2]);
    EXPECT_EQ(app.GetSelection().GetKind(), CCeSelection::Page);
}

} // namespace
