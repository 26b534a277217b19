/*
 * Tests TMultiLineInfos, an ordered list of bands drawn across a line's width, and TMultiLineInfo,
 * a band with a colour, a relative position and a relative width whose pen carries a compound
 * array from the position to position plus width. It pins the record of a count followed by each
 * band's colour and two floats, the older colour format read under layout version 12, read errors
 * for bad counts, copying and list edits with their ownership, and the pixels DrawPath gives over
 * a thick and a dashed pen.
 */
#include "decoration/multi_lines.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/tests/render_probe.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QByteArray Bytes(const TMultiLineInfos& Lines)
{
    TMemoryStream Stream;
    {
        TWriter Writer(Stream);
        Lines.Write(Writer);
    }
    return QByteArray(static_cast<const char*>(Stream.Memory()), int(Stream.Size()));
}

// Builds a list straight from the bytes through the TReader constructor; any read error propagates
// out of this call.
std::unique_ptr<TMultiLineInfos> ReadLines(const QByteArray& Data)
{
    TMemoryStream Stream;
    Stream.WriteBuffer(Data.constData(), Data.size());
    Stream.SetPosition(0);
    TReader Reader(Stream);
    return std::make_unique<TMultiLineInfos>(Reader);
}

// Returns the band pen's compound array, the pair of fractions of the stroke width the band
// covers.
std::vector<float> Compound(const TMultiLineInfo& Band)
{
    return Band.Pen().GetCompoundArray();
}

// Count 1; opaque blue as an 8-byte integer; 0.4 and 0.2 as Floats.
const QByteArray DefaultRecord = QByteArray::fromHex(
    "0201"
    "13FF0000FF00000000"
    "050000000000cdccccfd3f"
    "050000000000cdccccfc3f");

// A new list holds one opaque blue band at 0.4 with width 0.2, so its pen's compound array is
// {0.4, 0.6}, and it writes the fixed record above.
TEST(MultiLines, NewListHasTheBlueBandAndWritesItsRecord)
{
    const TMultiLineInfos Lines;
    ASSERT_EQ(Lines.Count(), 1);
    const TMultiLineInfo& Band = *Lines.GetLine(0);
    EXPECT_EQ(Band.Color(), 0xFF0000FFu);
    EXPECT_EQ(Band.RelPos(), 0.4f);
    EXPECT_EQ(Band.RelWidth(), 0.2f);
    EXPECT_EQ(Band.Pen().GetColor(), 0xFF0000FFu);
    EXPECT_EQ(Compound(Band), (std::vector<float>{0.4f, 0.6f}));
    EXPECT_EQ(Bytes(Lines).toHex(' '), DefaultRecord.toHex(' '));
}

// A current-format record gives back the default band and rebuilds the pen's compound array from
// the read position and width.
TEST(MultiLines, ReadsTheCurrentAndTheOldColour)
{
    {
        const auto Lines = ReadLines(DefaultRecord);
        ASSERT_EQ(Lines->Count(), 1);
        EXPECT_EQ(Lines->GetLine(0)->Color(), 0xFF0000FFu);
        EXPECT_EQ(Lines->GetLine(0)->RelPos(), 0.4f);
        EXPECT_EQ(Compound(*Lines->GetLine(0)), (std::vector<float>{0.4f, 0.6f}));
    }
    {
        // Before version 13 a class-library colour: red 0x0000FF, as a 16-bit integer.
        const TLayoutVersionScope Version(12);
        const auto Lines = ReadLines(QByteArray::fromHex("0201"
                                                         "03FF00"
                                                         "0500000000000000a0fd3f"
                                                         "050000000000cdccccfc3f"));
        ASSERT_EQ(Lines->Count(), 1);
        EXPECT_EQ(Lines->GetLine(0)->Color(), 0xFFFF0000u);
        EXPECT_EQ(Lines->GetLine(0)->Pen().GetColor(), 0xFFFF0000u);
        EXPECT_EQ(Lines->GetLine(0)->RelPos(), 0.3125f);
    }
}

// Each input must raise EReadError from the constructor rather than yield a partial list.
TEST(MultiLines, BadCountsRaiseTheReadError)
{
    // Negative; more bands than bytes; a record cut short.
    for (const char* Hex : {"02FF", "0203" "13FF0000FF00000000", "0201" "13FF0000FF00000000" "0500"})
        EXPECT_THROW(ReadLines(QByteArray::fromHex(Hex)), EReadError) << Hex;
}

// Two bands added after the default make three, and each keeps its colour, position and width
// through a write and read, including a fully transparent colour and a band spanning 0..1.
TEST(MultiLines, WrittenListsReadBackEqual)
{
    TMultiLineInfos Lines;
    Lines.Add(std::make_unique<TMultiLineInfo>(0x80123456, 0.1f, 0.25f));
    Lines.Add(std::make_unique<TMultiLineInfo>(0x00000000, 0.0f, 1.0f));
    const auto Back = ReadLines(Bytes(Lines));
    ASSERT_EQ(Back->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Back->GetLine(i)->Color(), Lines.GetLine(i)->Color());
        EXPECT_EQ(Back->GetLine(i)->RelPos(), Lines.GetLine(i)->RelPos());
        EXPECT_EQ(Back->GetLine(i)->RelWidth(), Lines.GetLine(i)->RelWidth());
    }
}

// The compound array runs from RelPos to RelPos plus RelWidth, capped at 1: 0.9 and 0.3 give {0.9,
// 1.0}. Each setter updates it, and SetColor updates the pen's colour.
TEST(MultiLines, CompoundArrayFollowsTheBandAndIsCappedAtOne)
{
    TMultiLineInfo Band(0xFF00FF00, 0.9f, 0.3f);
    EXPECT_EQ(Compound(Band), (std::vector<float>{0.9f, 1.0f}));
    Band.SetRelWidth(0.05f);
    EXPECT_EQ(Compound(Band), (std::vector<float>{0.9f, 0.95f}));
    Band.SetRelPos(0.5f);
    EXPECT_EQ(Compound(Band), (std::vector<float>{0.5f, 0.55f}));
    // Not ascending: the pen keeps the array it had.
    Band.SetRelWidth(-0.2f);
    EXPECT_EQ(Band.RelWidth(), -0.2f);
    EXPECT_EQ(Compound(Band), (std::vector<float>{0.5f, 0.55f}));
    Band.SetColor(0xFF112233);
    EXPECT_EQ(Band.Pen().GetColor(), 0xFF112233u);
}

// Copy replaces the target's band with new objects carrying equal colours and compound arrays, and
// copying a list onto itself keeps its three bands. Exchange swaps two positions, Delete removes
// one, and SetLine installs a new band and hands back the one it replaced. Out-of-range indices
// raise EListError, and Delete(-1) raises an Exception.
TEST(MultiLines, CopyExchangeDeleteAndSetLineKeepOwnershipStraight)
{
    TMultiLineInfos Source;
    Source.Add(std::make_unique<TMultiLineInfo>(0xFFFF0000, 0.0f, 0.3f));
    Source.Add(std::make_unique<TMultiLineInfo>(0xFF00FF00, 0.7f, 0.3f));
    TMultiLineInfos Target;
    Target.Copy(Source);
    ASSERT_EQ(Target.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(Target.GetLine(i), Source.GetLine(i));
        EXPECT_EQ(Target.GetLine(i)->Color(), Source.GetLine(i)->Color());
        EXPECT_EQ(Compound(*Target.GetLine(i)), Compound(*Source.GetLine(i)));
    }
    Target.Copy(Target);
    EXPECT_EQ(Target.Count(), 3);
    const TMultiLineInfos Copied(Source);
    EXPECT_EQ(Copied.GetLine(2)->Color(), 0xFF00FF00u);

    Target.Exchange(0, 1);
    EXPECT_EQ(Target.GetLine(0)->Color(), 0xFFFF0000u);
    EXPECT_EQ(Target.GetLine(1)->Color(), 0xFF0000FFu);
    Target.Delete(0);
    ASSERT_EQ(Target.Count(), 2);
    EXPECT_EQ(Target.GetLine(0)->Color(), 0xFF0000FFu);

    auto Old = Target.SetLine(1, std::make_unique<TMultiLineInfo>(0xFF123456, 0.2f, 0.2f));
    ASSERT_TRUE(Old);
    EXPECT_EQ(Old->Color(), 0xFF00FF00u);
    EXPECT_EQ(Target.GetLine(1)->Color(), 0xFF123456u);

    EXPECT_THROW(Target.GetLine(2), EListError);
    EXPECT_THROW(Target.Delete(-1), Exception);
    EXPECT_THROW(Target.SetLine(5, std::make_unique<TMultiLineInfo>(0, 0.0f, 1.0f)), EListError);
}

// A horizontal line through y = 50 from x = 10 to x = 190.
TGPGraphicsPath HorizontalPath()
{
    TGPGraphicsPath Path;
    Path.AddLine(10.0f, 50.0f, 190.0f, 50.0f);
    return Path;
}

TEST(MultiLines, BandIsAStripeAcrossTheLineWidth)
{
    // Width 30: the line spans y 35..65, the band 0.4..0.6 y 47..53.
    const TMultiLineInfos Lines;
    TGPExtPen Pen(0xFF000000, 30.0f);
    const auto Bitmap = Render(200, 100, [&](TMyGraphics& G) {
        TMultiLineInfos Own(Lines);
        Own.DrawPath(G, HorizontalPath(), Pen);
    });
    // Rows 48, 50 and 52 lie inside the 47..53 band; rows 45, 55 and 37 lie outside it but within
    // the stroke and stay transparent, so the pen's own black is never drawn.
    EXPECT_COLOUR(PixelAt(*Bitmap, 100, 50), 0xFF0000FFu, 0);
    EXPECT_COLOUR(PixelAt(*Bitmap, 100, 48), 0xFF0000FFu, 0);
    EXPECT_COLOUR(PixelAt(*Bitmap, 100, 52), 0xFF0000FFu, 0);
    EXPECT_EQ(AlphaAt(*Bitmap, 100, 45), 0);
    EXPECT_EQ(AlphaAt(*Bitmap, 100, 55), 0);
    EXPECT_EQ(AlphaAt(*Bitmap, 100, 37), 0);
}

// Red spans 0.2..0.8 of the 10-wide stroke, y 47..53, and green 0.4..0.6, y 49..51, so green,
// drawn later, covers the centre while red shows at y 47. The bands follow the pen's dash pattern,
// so x 40 in a gap stays empty.
TEST(MultiLines, LaterBandsPaintOverEarlierOnesAndFollowTheDashes)
{
    TMultiLineInfos Lines;
    Lines.Delete(0);
    Lines.Add(std::make_unique<TMultiLineInfo>(0xFFFF0000, 0.2f, 0.6f));
    Lines.Add(std::make_unique<TMultiLineInfo>(0xFF00FF00, 0.4f, 0.2f));
    // Dashes of two widths and gaps of two: 0..20 drawn, 20..40 free.
    TGPExtPen Pen(0xFF000000, 10.0f);
    Pen.SetExtDashStyle(edsDash22);
    auto Paint = [&] { return Render(200, 100, [&](TMyGraphics& G) { Lines.DrawPath(G, HorizontalPath(), Pen); }); };

    auto Bitmap = Paint();
    EXPECT_COLOUR(PixelAt(*Bitmap, 20, 50), 0xFF00FF00u, 0);
    EXPECT_COLOUR(PixelAt(*Bitmap, 20, 47), 0xFFFF0000u, 0);
    EXPECT_EQ(AlphaAt(*Bitmap, 40, 50), 0);
    EXPECT_COLOUR(PixelAt(*Bitmap, 60, 50), 0xFF00FF00u, 0);

    // After the swap red is drawn last and covers green at the centre.
    Lines.Exchange(0, 1);
    Bitmap = Paint();
    EXPECT_COLOUR(PixelAt(*Bitmap, 20, 50), 0xFFFF0000u, 0);
    EXPECT_EQ(AlphaAt(*Bitmap, 40, 50), 0);
}

// A count of 0 reads as an empty list, which draws nothing even with a black 30-wide pen.
TEST(MultiLines, EmptyListDrawsNothing)
{
    auto Lines = ReadLines(QByteArray::fromHex("0200"));
    EXPECT_EQ(Lines->Count(), 0);
    TGPExtPen Pen(0xFF000000, 30.0f);
    const auto Bitmap = Render(200, 100, [&](TMyGraphics& G) { Lines->DrawPath(G, HorizontalPath(), Pen); });
    EXPECT_TRUE(AllTransparent(*Bitmap));
}

}  // namespace
