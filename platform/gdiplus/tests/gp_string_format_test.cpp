/*
 * Checks the shared generic string formats and the setters of TGPStringFormat. Out-of-range values
 * are refused with InvalidParameter and leave the old setting in place, and the failure is
 * reported once through GetLastStatus. Tab stops and measurable character ranges are checked
 * against their limits.
 */
#include "platform/gdiplus/gp_string_format.h"

#include <gtest/gtest.h>

TEST(GpStringFormatTest, GenericFormats)
{
    const TGPStringFormat* def = TGPStringFormat::GenericDefault();
    EXPECT_EQ(def->GetFormatFlags(), 0);
    EXPECT_EQ(def->GetTrimming(), StringTrimmingCharacter);
    EXPECT_FALSE(def->IsTypographic());

    const TGPStringFormat* typo = TGPStringFormat::GenericTypographic();
    EXPECT_EQ(typo->GetFormatFlags(),
              StringFormatFlagsNoFitBlackBox | StringFormatFlagsLineLimit | StringFormatFlagsNoClip);
    EXPECT_EQ(typo->GetTrimming(), StringTrimmingNone);
    EXPECT_TRUE(typo->IsTypographic());
    // GenericTypographic hands out the same object on each call, so changes go to a Clone; the
    // shared format's alignment stays at Near.
    EXPECT_EQ(TGPStringFormat::GenericTypographic(), typo);

    // A clone keeps the typographic layout and can be changed freely.
    auto clone = typo->Clone();
    EXPECT_TRUE(clone->IsTypographic());
    EXPECT_EQ(clone->SetAlignment(StringAlignmentFar), Ok);
    EXPECT_EQ(typo->GetAlignment(), StringAlignmentNear);
    EXPECT_FALSE(TGPStringFormat(StringFormatFlagsNoFitBlackBox).IsTypographic());
}

TEST(GpStringFormatTest, SettersCheckTheirValues)
{
    TGPStringFormat f;
    // The refused alignment leaves Near in place, as checked further down.
    EXPECT_EQ(f.SetAlignment(StringAlignment(3)), InvalidParameter);
    EXPECT_EQ(f.SetLineAlignment(StringAlignmentCenter), Ok);
    EXPECT_EQ(f.SetTrimming(StringTrimming(6)), InvalidParameter);
    EXPECT_EQ(f.SetTrimming(StringTrimmingEllipsisPath), Ok);
    EXPECT_EQ(f.SetHotkeyPrefix(HotkeyPrefix(3)), InvalidParameter);
    // GetLastStatus returns the last failure and then resets, so the second call reads Ok.
    EXPECT_EQ(f.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(f.GetLastStatus(), Ok);
    EXPECT_EQ(f.GetLineAlignment(), StringAlignmentCenter);
    EXPECT_EQ(f.GetTrimming(), StringTrimmingEllipsisPath);
    EXPECT_EQ(f.GetAlignment(), StringAlignmentNear);

    const float stops[] = {20, 30};
    // The first argument is the offset before the first stop; GetTabStops hands it back separately
    // from the two stops.
    EXPECT_EQ(f.SetTabStops(5, 2, stops), Ok);
    float first = 0, got[2] = {};
    EXPECT_EQ(f.GetTabStopCount(), 2);
    EXPECT_EQ(f.GetTabStops(2, &first, got), Ok);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(got[1], 30);
    const float negative[] = {-1};
    // A negative stop is refused and the two stops set before are kept.
    EXPECT_EQ(f.SetTabStops(0, 1, negative), InvalidParameter);
    EXPECT_EQ(f.GetTabStopCount(), 2);

    std::vector<TCharacterRange> ranges(33, TCharacterRange{0, 1});
    // At most 32 ranges are accepted; a 33rd gives ValueOverflow.
    EXPECT_EQ(f.SetMeasurableCharacterRanges(33, ranges.data()), ValueOverflow);
    EXPECT_EQ(f.SetMeasurableCharacterRanges(32, ranges.data()), Ok);
    EXPECT_EQ(f.GetMeasurableCharacterRangeCount(), 32);
}
