#include "RenderFonts.h"

#include <QFontInfo>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// The labels' face is the built-in DejaVu Sans, whatever the machine has installed.
TEST(RenderFonts, TheFaceNameMapsToTheBuiltInFont) {
    ASSERT_TRUE(CRenderFonts::Install());
    EXPECT_EQ(QFontInfo(CRenderFonts::LabelFont(10, 1)).family(), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(CRenderFonts::CaptionFont(1)).family(), "DejaVu Sans");
}

// Tenths of a point from the size table, times the zoom, truncated; pixels at 96 dpi.
TEST(RenderFonts, SizesFollowTheTableAndTheZoom) {
    const int sizes[] = {8, 10, 12, 14, 16, 18, 20};
    const int tenths[] = {80, 100, 120, 130, 150, 175, 190};
    for (std::size_t i = 0; i < std::size(sizes); ++i)
        EXPECT_EQ(CRenderFonts::EditorTenths(sizes[i]), tenths[i]) << sizes[i];
    for (int odd : {0, 9, -1, 100})
        EXPECT_EQ(CRenderFonts::EditorTenths(odd), 0) << odd;
    EXPECT_EQ(CRenderFonts::PixelsForTenths(80), 11);  // 10.67
    EXPECT_EQ(CRenderFonts::PixelsForTenths(240), 32); // size 12 at zoom 2
    EXPECT_EQ(CRenderFonts::LabelFont(12, 2).pixelSize(), 32);
    EXPECT_EQ(CRenderFonts::LabelFont(14, 1).pixelSize(), 17);       // 130 tenths: 17.33
    EXPECT_EQ(CRenderFonts::LabelFont(18, 0.5).pixelSize(), 12);     // trunc(87.5) = 87: 11.6
    EXPECT_EQ(CRenderFonts::LabelFont(9, 1).pixelSize(), 11);        // not in the table: size 8
    EXPECT_EQ(CRenderFonts::StatusFieldFont(10, 2).pixelSize(), 27); // 200 tenths: 26.67
    EXPECT_EQ(CRenderFonts::StatusFieldFont(10, 0.5).pixelSize(), 7);
    EXPECT_EQ(CRenderFonts::CaptionFont(3).pixelSize(), 32);
    EXPECT_EQ(CRenderFonts::CaptionFont(0.5).pixelSize(), 5);
}

} // namespace
