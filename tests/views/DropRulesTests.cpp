/*
 * Checks the canvas's drop rules and the rectangle tracker's handle geometry against a fixed
 * layout of five pages from two documents. Each parameterised case builds the page list afresh,
 * sets the widget count of document A's second page for that case, and compares the verdict's
 * allowed flag and target index. The remaining tests trace one helper each: finding the page that
 * holds an outline, the grip offset, the overlap test, model pixels at a zoom, and where the
 * tracker's handles sit and how they resize.
 */
#include "DropRules.h"
#include "GeometryPrinters.h"
#include "RectTracker.h"

#include <gtest/gtest.h>

namespace {

// Stand-ins for documents and pages: the rules only compare their addresses.
const auto* const DocA = reinterpret_cast<const CDocBase*>(0x10);
const auto* const DocB = reinterpret_cast<const CDocBase*>(0x20);
const auto* const PageA1 = reinterpret_cast<const CFolderPage*>(0x100);
const auto* const PageA2 = reinterpret_cast<const CFolderPage*>(0x200);
const auto* const SystemA = reinterpret_cast<const CFolderPage*>(0x300);
const auto* const PageB1 = reinterpret_cast<const CFolderPage*>(0x400);
const auto* const SystemB = reinterpret_cast<const CFolderPage*>(0x500);

// Two pages of document A side by side, its system page below them, and a page and the
// system page of document B further right (as if another window's pages were listed).
std::vector<CDropRules::Page> Pages(int widgetsOnA2 = 3) {
    return {
        {PageA1, DocA, {20, 40, 260, 360}, 1.0f, false, 10, 255},
        {PageA2, DocA, {280, 40, 520, 360}, 1.0f, false, widgetsOnA2, 255},
        {SystemA, DocA, {20, 400, 260, 720}, 1.0f, true, 12, 255},
        {PageB1, DocB, {600, 40, 840, 360}, 1.0f, false, 0, 255},
        {SystemB, DocB, {600, 400, 840, 720}, 1.0f, true, 12, 255},
    };
}

// Gives a 50 by 30 outline with its top left at the point. At(240, 100) is {240, 100, 290, 130},
// which runs 30 pixels past the first page's right edge.
CRect At(int x, int y) {
    return {x, y, x + 50, y + 30};
}

struct DropCase {
    const char* what;
    CDropRules::Source source;
    CRect dragged;
    int widgetsOnA2;
    bool allowed;
    int target;
};

class DropAllowed : public testing::TestWithParam<DropCase> {};

TEST_P(DropAllowed, FollowsTheRules) {
    const DropCase& c = GetParam();
    const CDropRules::Verdict verdict =
        CDropRules::IsDropAllowed(c.source, Pages(c.widgetsOnA2), c.dragged);
    EXPECT_EQ(verdict.allowed, c.allowed) << c.what;
    EXPECT_EQ(verdict.target, c.target) << c.what;
}

// ButtonCopy is Button with its last flag set. SystemItem and SystemPageButton differ only in
// their fifth field. ZoomedButton has zoom 2.0, while the pages have 1.0.
const CDropRules::Source Button{PageA1, DocA, 1.0f, false, false, false};
const CDropRules::Source ButtonCopy{PageA1, DocA, 1.0f, false, false, true};
const CDropRules::Source SystemItem{SystemA, DocA, 1.0f, true, true, false};
const CDropRules::Source SystemPageButton{SystemA, DocA, 1.0f, true, false, false};
const CDropRules::Source ZoomedButton{PageA1, DocA, 2.0f, false, false, false};
const CDropRules::Source OtherDocButton{PageB1, DocB, 1.0f, false, false, false};

// A refused drop still names the page it lands on, so the target is checked even when allowed is
// false. At(250, 100) spans x 250 to 300, so it overlaps the first page, which ends at 260, and
// the second page, which starts at 280. The target is 0, the first in list order.
INSTANTIATE_TEST_SUITE_P(
    Cases, DropAllowed,
    testing::Values(
        DropCase{"within its page", Button, At(100, 100), 3, true, 0},
        DropCase{"sticking out of its page", Button, At(240, 100), 3, true, 0},
        DropCase{"onto the canvas between pages", Button, At(262, 370), 3, false, -1},
        DropCase{"onto another page", Button, At(300, 100), 3, true, 1},
        DropCase{"onto a full other page", Button, At(300, 100), 255, false, 1},
        DropCase{"a copy onto its own full page", ButtonCopy, At(300, 100), 255, false, 1},
        DropCase{"across the gap: the first page in list order", Button, At(250, 100), 3, true, 0},
        DropCase{"into another document", Button, At(620, 100), 3, true, 3},
        DropCase{"from another document", OtherDocButton, At(100, 100), 3, true, 0},
        DropCase{"at another zoom", ZoomedButton, At(100, 100), 3, false, 0},
        DropCase{"a system item within the system page", SystemItem, At(100, 500), 3, true, 2},
        DropCase{"a system item off the system page", SystemItem, At(100, 100), 3, false, 0},
        DropCase{"a system item to another document's system page", SystemItem, At(620, 500), 3,
                 false, 4},
        DropCase{"an ordinary button of the system page onto a page", SystemPageButton,
                 At(100, 100), 3, true, 0}),
    [](const testing::TestParamInfo<DropCase>& info) {
        // Parameter names must be plain identifiers, so the index names each case and the
        // description appears in failure messages.
        return "Case" + std::to_string(info.index);
    });

// The full first page still takes a move within itself, but the same drop made as a copy is
// refused.
TEST(DropRules, AFullPageStillTakesAMoveWithinItself) {
    std::vector<CDropRules::Page> pages = Pages();
    pages[0].widgets = 255;
    EXPECT_TRUE(CDropRules::IsDropAllowed(Button, pages, At(100, 100)).allowed);
    EXPECT_FALSE(CDropRules::IsDropAllowed(ButtonCopy, pages, At(100, 100)).allowed);
}

// At(230, 100) ends at x 280, past the first page's right edge at 260. No page holds the whole
// outline, so the result is -1 although the outline overlaps the first page.
TEST(DropRules, SnappingLooksOnlyAtAPageThatHoldsTheWholeOutline) {
    const std::vector<CDropRules::Page> pages = Pages();
    EXPECT_EQ(CDropRules::FindContainingPage(pages, {20, 40, 260, 360}), 0); // edges included
    EXPECT_EQ(CDropRules::FindContainingPage(pages, At(230, 100)), -1);
    EXPECT_EQ(CDropRules::FindContainingPage(pages, At(300, 100)), 1);
}

// Without centring, the hot spot is the corner less the grip: 100 - 110 and 50 - 60 give -10, -10.
// With centring it is minus half the 50 by 30 size. DraggedRect is expected to give 50 wide and 30
// high from CDimension(30, 50).
TEST(DropRules, TheHotSpotKeepsTheGripOrTheCentreWhileSnapping) {
    const CRect dragged{100, 50, 150, 80};
    EXPECT_EQ(CDropRules::HotSpot(dragged, {110, 60}, false), (CPoint{-10, -10}));
    EXPECT_EQ(CDropRules::HotSpot(dragged, {110, 60}, true), (CPoint{-25, -15}));
    EXPECT_EQ(CDropRules::DraggedRect({200, 100}, {-10, -10}, CDimension(30, 50)),
              (CRect{190, 90, 240, 120}));
}

// Only a shared area counts. An outline ending at 21, 41 shares one pixel with a page starting at
// 20, 40, while one ending at 20, 40 only meets the corner.
TEST(DropRules, APositionIsAllowedWhileTheWidgetTouchesThePage) {
    const CRect page{20, 40, 260, 360};
    EXPECT_TRUE(CDropRules::IsPositionAllowed({0, 0, 21, 41}, page));  // one pixel inside
    EXPECT_FALSE(CDropRules::IsPositionAllowed({0, 0, 20, 40}, page)); // touching only
    EXPECT_FALSE(CDropRules::IsPositionAllowed({300, 40, 350, 70}, page));
    EXPECT_FALSE(CDropRules::IsPositionAllowed({30, 50, 30, 50}, page)); // no area
}

// The offset from the page's top left is divided by the zoom: 50, 60 at 1.0 and 25, 30 at 2.0.
// Offsets 51 and 61 at 2.0 drop the half, and 25, 25 at 0.5 give 50, 50.
TEST(DropRules, TheTargetPositionIsInModelPixels) {
    const CRect page{20, 40, 260, 360};
    EXPECT_EQ(CDropRules::TargetPosition({70, 100, 120, 130}, page, 1.0f), (CPoint{50, 60}));
    EXPECT_EQ(CDropRules::TargetPosition({70, 100, 120, 130}, page, 2.0f), (CPoint{25, 30}));
    EXPECT_EQ(CDropRules::TargetPosition({71, 101, 120, 130}, page, 2.0f), (CPoint{25, 30}));
    EXPECT_EQ(CDropRules::TargetPosition({45, 65, 120, 130}, page, 0.5f), (CPoint{50, 50}));
    EXPECT_EQ(CDropRules::TargetPosition({10, 30, 60, 60}, page, 1.0f), (CPoint{-10, -10}));
}

// Each handle is 8 by 8 and centred on a corner or an edge middle. Right centres on x 160 and y
// (100 + 140) / 2 = 120. A tracker that is not resizable reports no handle.
TEST(RectTracker, HandlesSitOnTheCornersAndEdgeMiddles) {
    CCeRectTracker tracker;
    tracker.SetRect({100, 100, 160, 140});
    tracker.SetResizable(true);
    EXPECT_EQ(tracker.HandleRect(CCeRectTracker::TopLeft), (CRect{96, 96, 104, 104}));
    EXPECT_EQ(tracker.HandleRect(CCeRectTracker::Right), (CRect{156, 116, 164, 124}));
    EXPECT_EQ(tracker.HitTest({97, 97}), CCeRectTracker::TopLeft);
    EXPECT_EQ(tracker.HitTest({130, 143}), CCeRectTracker::Bottom);
    EXPECT_EQ(tracker.HitTest({130, 120}), CCeRectTracker::None);
    tracker.SetResizable(false);
    EXPECT_EQ(tracker.HitTest({97, 97}), CCeRectTracker::None);
}

// A handle moves only its own edges, so Top ignores dx 30. An edge pushed past its opposite stops
// one pixel short: Left by 100 stops at 159, and Bottom by -100 stops at 101.
TEST(RectTracker, AHandleMovesOnlyItsEdgesAndNeverTurnsTheRectangleInsideOut) {
    const CRect start{100, 100, 160, 140};
    struct Case {
        CCeRectTracker::Handle handle;
        int dx, dy;
        CRect expected;
    };
    const Case cases[] = {
        {CCeRectTracker::BottomRight, 10, 5, {100, 100, 170, 145}},
        {CCeRectTracker::TopLeft, -10, -5, {90, 95, 160, 140}},
        {CCeRectTracker::Top, 30, 7, {100, 107, 160, 140}},
        {CCeRectTracker::Left, 100, 0, {159, 100, 160, 140}},
        {CCeRectTracker::Bottom, 0, -100, {100, 100, 160, 101}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCeRectTracker::Resized(start, c.handle, c.dx, c.dy), c.expected)
            << "handle " << c.handle;
}

} // namespace
