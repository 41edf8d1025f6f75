/*
 * Tests small model value types. It covers the extended data record, whose database keys start at
 * fixed defaults and whose validity rests on the extender id alone, and the code element list,
 * which reads 0 out of range and whose copies are independent. It also covers GID assignment,
 * including self-assignment, and the zoom conversions between model and display coordinates, which
 * truncate toward zero, treat a factor of 0 as 1 and saturate at the int range.
 */
#include "Code.h"
#include "ExtendedData.h"
#include "FunctionID.h"
#include "GID.h"
#include "ZoomGeometry.h"

#include <gtest/gtest.h>

TEST(ExtendedData, DefaultsAreTheDatabaseStartKeysAndNotValid) {
    CExtendedData data;
    EXPECT_EQ(data.GetDeviceId().GetDeviceId(), 2);
    EXPECT_EQ(data.GetBrandId().GetBrandId(), 3);
    EXPECT_EQ(data.GetCodeSetId().GetCodeSetId(), 14);
    EXPECT_EQ(data.GetChannelId().GetChannelID(), -1);
    EXPECT_EQ(data.GetExtenderId().GetExtenderID(), -1);
    EXPECT_FALSE(data.IsValid());
    EXPECT_EQ(CFunctionID().GetFunctionId(), -1);
}

TEST(ExtendedData, OnlyTheExtenderDecidesValidity) {
    CExtendedData data;
    data.SetDeviceId(CDeviceID(-7));
    data.SetChannelId(CChannelID(4));
    // Device and channel ids are set, yet the data stays invalid until an extender id is given,
    // and extender id 0 already counts as valid.
    EXPECT_FALSE(data.IsValid());
    data.SetExtenderId(CExtenderID(0));
    EXPECT_TRUE(data.IsValid());

    CExtendedData copy = data;
    EXPECT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.GetDeviceId().GetDeviceId(), -7);
    EXPECT_EQ(copy.GetChannelId().GetChannelID(), 4);
}

TEST(ExtendedData, BrandIdsCompareByValue) {
    EXPECT_TRUE(CBrandID(5) == CBrandID(5));
    EXPECT_FALSE(CBrandID(5) == CBrandID());
}

TEST(Code, ReadsOutsideTheListYieldZero) {
    CCode code;
    EXPECT_EQ(code.GetNrOfCodeElements(), 0);
    EXPECT_EQ(code.GetCodeElement(0), 0);
    code.AddCodeElement(0xAB);
    code.AddCodeElement(0xCD);
    // Index -1 and index 2, one past the two elements, both read 0 rather than failing, so 0 is
    // also what a caller sees for a missing element.
    EXPECT_EQ(code.GetCodeElement(-1), 0);
    EXPECT_EQ(code.GetCodeElement(2), 0);
    EXPECT_EQ(code.GetCodeElement(1), 0xCD);
}

TEST(Code, CopiesAreIndependent) {
    CCode code;
    code.AddCodeElement(1);
    // The copy owns its own list: adding to it and clearing the source leave it at [1, 2].
    CCode copy = code;
    copy.AddCodeElement(2);
    code.RemoveAllCodeElements();
    EXPECT_EQ(code.GetNrOfCodeElements(), 0);
    ASSERT_EQ(copy.GetNrOfCodeElements(), 2);
    EXPECT_EQ(copy.GetCodeElement(0), 1);
}

TEST(GID, AssignmentCopiesValueAndName) {
    CGID gid(0x107, "Battery");
    CGID other;
    other = gid;
    EXPECT_EQ(other.GetGID(), 0x107);
    EXPECT_EQ(other.GetName(), "Battery");
    // Self-assignment must leave the name intact.
    other = other;
    EXPECT_EQ(other.GetName(), "Battery");
}

struct ZoomCase {
    float zoom;
    CPoint model;
    CPoint display;
};

class ZoomToDisplay : public testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomToDisplay, TruncatesTowardZero) {
    const ZoomCase& c = GetParam();
    EXPECT_EQ(CZoomGeometry::ToDisplay(c.model, c.zoom), c.display);
}

// Worked cases: 7 * 1.5 = 10.5 gives 10 and 9 * 1.5 = 13.5 gives 13, while -7 * 0.5 = -3.5 gives
// -3, which is truncation toward zero and not flooring.
INSTANTIATE_TEST_SUITE_P(Factors, ZoomToDisplay,
                         testing::Values(ZoomCase{1.5f, {7, 9}, {10, 13}},
                                         ZoomCase{0.5f, {7, -7}, {3, -3}},
                                         ZoomCase{0.0f, {7, 9}, {7, 9}}, // 0 counts as 1
                                         ZoomCase{4.0f, {-1, 60}, {-4, 240}}),
                         [](const testing::TestParamInfo<ZoomCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

TEST(ZoomGeometry, DisplayToModelDoesNotRoundTrip) {
    // 10 / 1.5 = 6.67 and 13 / 1.5 = 8.67 truncate to 6 and 8, so (7, 9) taken to display and back
    // comes out as (6, 8); dimensions follow the same rule.
    EXPECT_EQ(CZoomGeometry::ToModel(CPoint{10, 13}, 1.5f), (CPoint{6, 8}));
    EXPECT_EQ(CZoomGeometry::ToModel(CDimension(13, 10), 1.5f), CDimension(8, 6));
    EXPECT_EQ(CZoomGeometry::ToModel(CPoint{10, 13}, 0.0f), (CPoint{10, 13}));
}

TEST(ZoomGeometry, HugeValuesSaturateInsteadOfOverflowing) {
    // 2000000000 * 4 is beyond INT_MAX, so the result clamps to 2147483647, and the negative case
    // clamps to INT_MIN.
    EXPECT_EQ(CZoomGeometry::ToDisplay(2000000000, 4.0f), 2147483647);
    EXPECT_EQ(CZoomGeometry::ToDisplay(-2000000000, 4.0f), -2147483647 - 1);
}
