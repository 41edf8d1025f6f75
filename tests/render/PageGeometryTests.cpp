/*
 * Pins the pixel arithmetic of CPageGeometry: page and framed image sizes at the five zoom steps,
 * the caption and its close box, fallback page sizes, grid points, the border inset, and widget
 * and group rectangles. Sizes scale the 240 x 320 page by the zoom and truncate. The framed image
 * adds one column on each side, the caption above and one row below, with the page starting at (1,
 * caption height). Tests use the fixture's page and the buttons it adds, so each value follows
 * from the shown numbers.
 */
#include "PageGeometry.h"
#include "RenderFixture.h"
#include "WidgetButton.h"
#include "WidgetFrame.h"

#include <limits>

namespace {

using PageGeometry = RenderFixture;

// At zoom 1 the page spans framed columns 1 to 240. The 14-pixel close box ends on column 240, so
// it starts at 227, and it sits (16 - 14) / 2 = 1 row down. At zoom 2, 481 - 28 = 453 and (32 -
// 28) / 2 = 2.
TEST_F(PageGeometry, SizesAtEveryZoomStep) {
    struct Case {
        double zoom;
        QSize page;
        int caption;
        QRect close; // in framed-image coordinates
        QRect glyph;
    };
    // The close box is 14 x 14 pixels times the zoom, flush with the page's right edge and
    // centred in the caption; at zoom 0.5 its glyph is drawn 2 (top) and 4 (bottom) pixels
    // higher.
    const Case cases[] = {
        {0.5, {120, 160}, 8, {114, 1, 7, 7}, {114, -1, 7, 5}},
        {1, {240, 320}, 16, {227, 1, 14, 14}, {227, 1, 14, 14}},
        {2, {480, 640}, 32, {453, 2, 28, 28}, {453, 2, 28, 28}},
        {3, {720, 960}, 48, {679, 3, 42, 42}, {679, 3, 42, 42}},
        {4, {960, 1280}, 64, {905, 4, 56, 56}, {905, 4, 56, 56}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        const CPageGeometry geometry(*page, c.zoom);
        EXPECT_EQ(geometry.Size(), c.page);
        EXPECT_EQ(geometry.CaptionHeight(), c.caption);
        EXPECT_EQ(geometry.ImageSize(false), c.page);
        EXPECT_EQ(geometry.ImageSize(true),
                  QSize(c.page.width() + 2, c.caption + c.page.height() + 1));
        EXPECT_EQ(geometry.PageOrigin(true), QPoint(1, c.caption));
        EXPECT_EQ(geometry.CaptionRect(), QRect(0, 0, c.page.width() + 2, c.caption));
        EXPECT_EQ(geometry.CloseRect(), c.close);
        EXPECT_EQ(geometry.CloseGlyphRect(), c.glyph);
    }
}

// Values between steps, below 0.5 and above 4 are all rejected.
TEST_F(PageGeometry, OnlyTheFiveZoomStepsAreSteps) {
    for (double zoom : {0.5, 1.0, 2.0, 3.0, 4.0})
        EXPECT_TRUE(CPageGeometry::IsZoomStep(zoom)) << zoom;
    for (double zoom : {0.0, -1.0, 0.25, 1.5, 5.0, 8.0})
        EXPECT_FALSE(CPageGeometry::IsZoomStep(zoom)) << zoom;
}

// A page's own dimension counts when it is sane; a broken one gives the remote's screen.
TEST_F(PageGeometry, PageSizeFromTheDimensionOrTheScreen) {
    // 200 x 100 is kept and doubled at zoom 2. A zero width, a negative height and a width of
    // 100000 each fall back to 240 x 320.
    page->SetDimension(200, 100);
    EXPECT_EQ(CPageGeometry::PageSize(*page, 2), QSize(400, 200));
    for (const auto& [width, height] : {std::pair{0, 320}, {240, -5}, {100000, 320}}) {
        page->SetDimension(width, height);
        EXPECT_EQ(CPageGeometry::PageSize(*page, 1), QSize(240, 320)) << width << "x" << height;
    }
}

// Each point lies at left + width * k / (columns + 1) for k from 1 to columns, and likewise for
// rows, truncated only after the product. A width of 10 with 2 columns gives 3.33 and 6.67, so 3
// and 6. Columns form the outer loop, and any count below 1 or an empty rectangle gives no points.
TEST_F(PageGeometry, GridPointsDivideTheRectangleIntoEqualCells) {
    struct Case {
        const char* name;
        QRect rect;
        int columns, rows;
        std::vector<QPoint> points;
    };
    const Case cases[] = {
        {"three columns of 240 at 0", {0, 0, 240, 320}, 3, 1, {{60, 160}, {120, 160}, {180, 160}}},
        {"columns outer, rows inner",
         {0, 0, 240, 320},
         3,
         3,
         {{60, 80},
          {60, 160},
          {60, 240},
          {120, 80},
          {120, 160},
          {120, 240},
          {180, 80},
          {180, 160},
          {180, 240}}},
        {"off the origin", {10, 20, 30, 30}, 2, 2, {{20, 30}, {20, 40}, {30, 30}, {30, 40}}},
        {"fractional steps truncate", {0, 0, 10, 10}, 2, 1, {{3, 5}, {6, 5}}},
        {"no rows: no points", {0, 0, 240, 320}, 3, 0, {}},
        {"no columns: no points", {0, 0, 240, 320}, 0, 15, {}},
        {"negative rows: no points", {0, 0, 240, 320}, 11, -1, {}},
        {"empty rectangle: no points", {5, 5, 0, 0}, 3, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CPageGeometry::GridPoints(c.rect, c.columns, c.rows), c.points);
    }
}

// The grid lies on the border rectangle, inset by trunc(margin x zoom), when the border shows.
TEST_F(PageGeometry, GridRectangleIsTheBorderRectangleWhenTheBorderShows) {
    // Every case is a 240 x 320 zoomed page, which is the grid rectangle without the border. With
    // it, 5 x zoom is cut from each side: 5 at zoom 1, 10 at zoom 2, and 2 at zoom 0.5, leaving
    // 236 x 316.
    struct Case {
        int width, height;
        double zoom;
        QRect border;
    };
    const Case cases[] = {
        {240, 320, 1, {5, 5, 230, 310}},
        {120, 160, 2, {10, 10, 220, 300}},
        {480, 640, 0.5, {2, 2, 236, 316}}, // 2.5 truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        page->SetDimension(c.width, c.height);
        const CPageGeometry geometry(*page, c.zoom);
        EXPECT_EQ(geometry.GridRect(false, 5), QRect(0, 0, 240, 320));
        EXPECT_EQ(geometry.GridRect(true, 5), c.border);
    }
    // On the border rectangle of margin 5 at zoom 1: 230 wide from 5, steps of 57.5 truncated.
    page->SetDimension(240, 320);
    // 5 + 57.5 = 62.5 gives 62, 5 + 115 = 120, and 5 + 172.5 = 177.5 gives 177.
    EXPECT_EQ(CPageGeometry::GridPoints(CPageGeometry(*page, 1).GridRect(true, 5), 3, 1),
              (std::vector<QPoint>{{62, 160}, {120, 160}, {177, 160}}));
    // Nothing is left inside a margin of more than half the page.
    EXPECT_TRUE(CPageGeometry(*page, 1).BorderRect(200).isNull());
}

// Position and size are each scaled and truncated: at zoom 0.5, 11 gives 5, 21 gives 10, 51 gives
// 25 and 31 gives 15. A zero or negative width gives an empty rectangle.
TEST_F(PageGeometry, WidgetRectanglesAtTheZoomTruncated) {
    CWidgetButton* button = AddButton(11, 21, 51, 31, Black);
    EXPECT_EQ(CPageGeometry::WidgetRect(*button, 1), QRect(11, 21, 51, 31));
    EXPECT_EQ(CPageGeometry::WidgetRect(*button, 2), QRect(22, 42, 102, 62));
    EXPECT_EQ(CPageGeometry::WidgetRect(*button, 0.5), QRect(5, 10, 25, 15));
    button->SetDimension(0, 31);
    EXPECT_TRUE(CPageGeometry::WidgetRect(*button, 1).isEmpty());
    button->SetDimension(-20, 31);
    EXPECT_TRUE(CPageGeometry::WidgetRect(*button, 1).isEmpty());
    // Far-away coordinates stay representable.
    const int huge = std::numeric_limits<int>::max();
    // At zoom 4 these values exceed int, so only the sign and a magnitude beyond 2^19 are
    // required, not exact coordinates.
    button->SetPosition(huge, -huge);
    button->SetDimension(huge, huge);
    const QRect far = CPageGeometry::WidgetRect(*button, 4);
    EXPECT_GT(far.left(), 1 << 19);
    EXPECT_LT(far.top(), -(1 << 19));
}

TEST_F(PageGeometry, GroupRectangleIsTheUnionOfItsMembers) {
    CWidgetButton* a = AddButton(10, 10, 20, 10, Black);
    CWidgetButton* b = AddButton(25, 5, 15, 10, Black);
    CWidgetFrame frame;
    frame.AddWidget(a);
    frame.AddWidget(b);
    // a covers x 10 to 29 and y 10 to 19, b covers x 25 to 39 and y 5 to 14, so the union runs
    // from (10, 5) to (39, 19) inclusive.
    EXPECT_EQ(CPageGeometry(*page, 1).GroupRect(frame), QRect(QPoint(10, 5), QPoint(39, 19)));
    // The entries are cleared so that the stack frame no longer lists the page's buttons when it
    // is destroyed.
    frame.ClearMemberEntries();
}

} // namespace
