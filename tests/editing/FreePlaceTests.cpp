/*
 * Checks CFreePlace::Find, which picks where a new widget goes on a page. Find gets the page size,
 * the widget's size, the last insert's rectangle and the rectangles already present. It returns
 * the first free top-left point that keeps a one-pixel gap, or -1, -1 when none fits. Each case
 * traces one rule of the scan through fixed numbers.
 */
#include "FreePlace.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Each case holds the widget's size, the last insert's rectangle where the scan starts, the
// rectangles already placed, and the expected top-left point.
struct FreePlaceCase {
    const char* name;
    CDimension widget;
    CRect lastInsert;
    std::vector<CRect> widgets;
    CPoint expected;
};

// FullRows(8) covers this page, so the full-page case finds no place.
const CDimension Page(320, 240);

// Rows of 50 x 40 buttons one pixel apart, as repeated inserts leave them: 4 to a row.
std::vector<CRect> FullRows(int rows) {
    std::vector<CRect> widgets;
    for (int row = 0; row < rows; ++row) {
        // x runs 0, 51, 102 and 153. The next step, 204, would end at 254, past 240, so each row
        // holds four buttons. Each row starts 41 below the previous one, leaving a one-pixel gap
        // under its 40-high buttons.
        for (int x = 0; x + 50 <= 240; x += 51)
            widgets.push_back({x, row * 41, x + 50, row * 41 + 40});
    }
    return widgets;
}

} // namespace

TEST(FreePlace, FindsTheFirstPlaceThatKeepsAGap) {
    const std::vector<FreePlaceCase> cases{
        {"empty page", {40, 50}, {0, 0, 0, 0}, {}, {0, 0}},
        {"second insert goes right of the first, one pixel apart",
         {40, 50},
         {0, 0, 50, 0},
         {{0, 0, 50, 40}},
         {51, 0}},
        {"the row is scanned from the last insert's right edge",
         {40, 50},
         {0, 0, 120, 0},
         {},
         {120, 0}},
        {"a widget touching the candidate's edge blocks it",
         {40, 50},
         {0, 0, 0, 0},
         {{50, 0, 80, 10}},
         {81, 0}},
        {"the scan resumes right of the widget that blocks",
         {40, 50},
         {0, 0, 0, 0},
         {{0, 0, 10, 10}, {20, 30, 60, 60}},
         {61, 0}},
        {"a full row sends the widget to the next row that keeps a gap",
         {40, 50},
         {0, 0, 203, 0},
         FullRows(1),
         {0, 41}},
        {"rows below the last insert start at the left edge",
         {40, 50},
         {0, 0, 50, 41},
         {{0, 41, 50, 81}},
         {51, 41}},
        {"a reset rectangle (paste) scans from the top-left corner",
         {40, 50},
         {0, 0, -1, -1},
         {},
         {0, 0}},
        {"a widget fitting exactly to the page's right and bottom edge",
         {320, 240},
         {0, 0, 0, 0},
         {},
         {0, 0}},
        {"a full page has no place", {40, 50}, {0, 0, 0, 0}, FullRows(8), {-1, -1}},
        {"a widget larger than the page has no place", {321, 10}, {0, 0, 0, 0}, {}, {-1, -1}},
        {"rows above the last insert are not searched", {40, 50}, {0, 0, 0, 290}, {}, {-1, -1}},
    };
    for (const FreePlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both coordinates are compared, so -1, -1 must come back exactly when nothing fits.
        const CPoint found = CFreePlace::Find(Page, c.widget, c.lastInsert, c.widgets);
        EXPECT_EQ(found.x, c.expected.x);
        EXPECT_EQ(found.y, c.expected.y);
    }
}
