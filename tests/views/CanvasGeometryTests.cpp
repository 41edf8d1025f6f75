/*
 * Tests the pure geometry behind the canvas without a window: zoom steps and their derived sizes,
 * how page rectangles are placed in rows, conversions between window, canvas, page and model
 * coordinates, snapping to grid points, and the caption and close box of a page. Each test runs a
 * table of cases under SCOPED_TRACE, so a failure names its case.
 */
#include "CanvasCoordinates.h"
#include "CanvasLayout.h"
#include "CanvasZoom.h"
#include "FolderPage.h"
#include "GeometryPrinters.h"
#include "PageDecoration.h"
#include "PageGrid.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(CanvasZoom, StepsEnablingAndChecks) {
    struct Case {
        float zoom, in, out;
        bool canIn, canOut;
        int caption, rowOffset;
    };
    // The zoom steps run from 0.5 to 4. The caption height is 16 times the zoom, and the row
    // offset is the caption height minus 6 (8-6 = 2 up to 64-6 = 58). At the two ends, ZoomIn and
    // ZoomOut return the zoom they were given, and the matching Can… is false.
    const Case cases[] = {
        {0.5f, 1.0f, 0.5f, true, false, 8, 2},   {1.0f, 2.0f, 0.5f, true, true, 16, 10},
        {2.0f, 3.0f, 1.0f, true, true, 32, 26},  {3.0f, 4.0f, 2.0f, true, true, 48, 42},
        {4.0f, 4.0f, 3.0f, false, true, 64, 58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(CCanvasZoom::ZoomIn(c.zoom), c.in);
        EXPECT_EQ(CCanvasZoom::ZoomOut(c.zoom), c.out);
        EXPECT_EQ(CCanvasZoom::CanZoomIn(c.zoom), c.canIn);
        EXPECT_EQ(CCanvasZoom::CanZoomOut(c.zoom), c.canOut);
        EXPECT_EQ(CCanvasZoom::CaptionHeight(c.zoom), c.caption);
        EXPECT_EQ(CCanvasZoom::RowOffset(c.zoom), c.rowOffset);
        // Exactly one direct command carries the check mark.
        int checked = 0;
        for (float step : CCanvasZoom::Steps)
            checked += CCanvasZoom::IsChecked(c.zoom, step) ? 1 : 0;
        EXPECT_EQ(checked, 1);
        EXPECT_TRUE(CCanvasZoom::IsChecked(c.zoom, c.zoom));
    }
    // Values outside the range, below 0.5 or above 4, are refused.
    EXPECT_FALSE(CCanvasZoom::IsInRange(0.25f));
    EXPECT_FALSE(CCanvasZoom::IsInRange(4.5f));
}

// width and height are the canvas size the layout returns. scrollTo is only set when scrolls is
// true. A current value of -1 means no current page.
struct LayoutCase {
    const char* name;
    float zoom;
    int pages;
    int clientWidth;
    int current;
    std::vector<CRect> rects;
    int width, height;
    bool scrolls;
    CPoint scrollTo;
};

TEST(CanvasLayout, PagesInRows) {
    const CDimension client(600, 550);
    // Pages start 20 in from the left with 20 between them, and rows are 40 apart at zoom 1. When
    // the next page would pass the client width, it wraps: 540 + 240 > 550 sends the third page to
    // (20, 410). scrollTo lies 10 left of and above the current page's caption; at zoom 0.5 that
    // is (160-10, 42-8-10) = (150, 24).
    const LayoutCase cases[] = {
        {"zoom 1, third page wraps",
         1.0f,
         3,
         550,
         0,
         {{20, 50, 260, 370}, {280, 50, 520, 370}, {20, 410, 260, 730}},
         550,
         740,
         false,
         {}},
        {"zoom 1, wide window keeps one row",
         1.0f,
         3,
         800,
         0,
         {{20, 50, 260, 370}, {280, 50, 520, 370}, {540, 50, 780, 370}},
         800,
         380,
         false,
         {}},
        {"zoom 0.5 halves truncated sizes, rows closer",
         0.5f,
         3,
         300,
         1,
         {{20, 42, 140, 202}, {160, 42, 280, 202}, {20, 234, 140, 394}},
         300,
         404,
         true,
         {150, 24}},
        {"zoom 2 scrolls to the current page's caption",
         2.0f,
         2,
         900,
         1,
         {{20, 66, 500, 706}, {20, 762, 500, 1402}},
         900,
         1412,
         true,
         {10, 720}},
        {"canvas narrower than one page grows to hold it",
         1.0f,
         2,
         100,
         -1,
         {{20, 50, 260, 370}, {20, 410, 260, 730}},
         280,
         740,
         false,
         {}},
        {"no open page: exactly the client area", 2.0f, 0, 550, -1, {}, 550, 600, false, {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCanvasLayout layout;
        // The remote's 240 x 320 page at the zoom, truncated.
        const CDimension page(int(320 * c.zoom), int(240 * c.zoom));
        const auto result =
            layout.Layout(std::vector<CDimension>(std::size_t(c.pages), page),
                          CDimension(client.GetHeight(), c.clientWidth), c.zoom, c.current);
        EXPECT_EQ(result.pages, c.rects);
        EXPECT_EQ(result.width, c.width);
        EXPECT_EQ(result.height, c.height);
        ASSERT_EQ(result.scrollTo.has_value(), c.scrolls);
        if (c.scrolls) {
            EXPECT_EQ(*result.scrollTo, c.scrollTo);
        }
    }
}

TEST(CanvasLayout, MarginsMoveThePagesAndSpacingsAreOnlyStored) {
    CCanvasLayout layout;
    layout.SetLeftMargin(5);
    layout.SetTopMargin(7);
    layout.SetHorzInterSpacing(99);
    layout.SetVertInterSpacing(99);
    const auto result =
        layout.Layout({CDimension(320, 240), CDimension(320, 240)}, CDimension(400, 1000), 1.0f);
    // The left margin of 5 also sets the gap between pages (245 to 250). The top margin of 7 puts
    // the pages at 17, and neither stored spacing of 99 shows up.
    EXPECT_EQ(result.pages, (std::vector<CRect>{{5, 17, 245, 337}, {250, 17, 490, 337}}));
}

TEST(CanvasCoordinates, WindowCanvasAndPage) {
    CCanvasCoordinates coordinates;
    // ToCanvas adds the scroll position and ToWindow subtracts it, so (5, 6) and (35, 106) map
    // onto each other, and a page can reach negative window coordinates.
    coordinates.SetScrollPosition({30, 100});
    EXPECT_EQ(coordinates.ToCanvas({5, 6}), (CPoint{35, 106}));
    EXPECT_EQ(coordinates.ToWindow(CPoint{35, 106}), (CPoint{5, 6}));
    EXPECT_EQ(coordinates.ToWindow(CRect{20, 50, 260, 370}), (CRect{-10, -50, 230, 270}));

    const CRect screen{280, 50, 520, 370};
    struct Case {
        CPoint canvas;
        float zoom;
        CPoint page, model;
    };
    // ToPage subtracts the page's screen corner (280, 50), and FromPage adds it back. ToModel then
    // divides by the zoom and truncates: (10, 21) / 2 gives (5, 10), and (10, 21) / 0.5 gives (20,
    // 42).
    const Case cases[] = {
        {{280, 50}, 1.0f, {0, 0}, {0, 0}},
        {{290, 71}, 2.0f, {10, 21}, {5, 10}}, // model pixels truncate
        {{290, 71}, 0.5f, {10, 21}, {20, 42}},
        {{279, 49}, 1.0f, {-1, -1}, {-1, -1}}, // left of and above the page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canvas);
        EXPECT_EQ(CCanvasCoordinates::ToPage(c.canvas, screen), c.page);
        EXPECT_EQ(CCanvasCoordinates::FromPage(c.page, screen), c.canvas);
        EXPECT_EQ(CCanvasCoordinates::ToModel(c.canvas, screen, c.zoom), c.model);
    }
}

TEST(PageGrid, SnapPrefersPointsNoFartherInEitherAxis) {
    const std::vector<CPoint> grid{{10, 10}, {30, 10}, {10, 30}, {30, 30}};
    struct Case {
        const char* name;
        std::vector<CPoint> points;
        CPoint point, snapped;
    };
    // A candidate replaces the current best only when it is no farther away in x and no farther
    // away in y. A tie therefore lets the later point win, and an empty grid leaves the point
    // unchanged.
    const Case cases[] = {
        {"nearest in both axes", grid, {28, 12}, {30, 10}},
        {"equally far from two: the later one", grid, {20, 12}, {30, 10}},
        {"equally far from all four: the last", grid, {20, 20}, {30, 30}},
        // (11, 30) is nearer in x than (30, 12) but farther in y: it does not replace it.
        {"nearer in one axis only does not win", {{30, 12}, {11, 30}}, {12, 13}, {30, 12}},
        {"no grid: the point stays", {}, {17, 19}, {17, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CPageGrid::Snap(c.points, c.point), c.snapped);
    }
}

// The caption, the close box (as the renderer draws it: 14 x 14 times the zoom) and the
// image of a 240 x 320 page placed on the canvas.
TEST(PageDecoration, CaptionAndCloseBoxFollowTheZoom) {
    CFolderPage page;
    page.SetDimension(240, 320);
    struct Case {
        float zoom;
        CRect screen, caption, close;
    };
    // The caption is one pixel wider than the page on each side and runs from y = 34 down to the
    // page's top. The close box is 14, 28 or 7 pixels square, ends at the page's right edge, and
    // sits one zoom-scaled pixel below the caption top (35, 36); at zoom 0.5 that offset is 0.5,
    // so it lands at 35 as well.
    const Case cases[] = {
        {1.0f, {20, 50, 260, 370}, {19, 34, 261, 50}, {246, 35, 260, 49}},
        {2.0f, {20, 66, 500, 706}, {19, 34, 501, 66}, {472, 36, 500, 64}},
        {0.5f, {20, 42, 140, 202}, {19, 34, 141, 42}, {133, 35, 140, 42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        const CPageDecoration decoration(CPageGeometry(page, c.zoom),
                                         {c.screen.left, c.screen.top});
        EXPECT_EQ(decoration.ScreenRect(), c.screen);
        EXPECT_EQ(decoration.CaptionRect(), c.caption);
        EXPECT_EQ(decoration.CloseRect(), c.close);
        // The close box lies inside the caption.
        EXPECT_GE(c.close.left, c.caption.left);
        EXPECT_GE(c.close.top, c.caption.top);
        EXPECT_LE(c.close.bottom, c.caption.bottom);
        // The image covers the caption and the page, down to one row past the screen rectangle's
        // bottom.
        EXPECT_EQ(decoration.ImageRect(),
                  (CRect{c.caption.left, c.caption.top, c.caption.right, c.screen.bottom + 1}));
    }
}

} // namespace
