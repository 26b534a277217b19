/*
 * Tests TLineInfo, a line decoration that combines a width, dash style, dash cap and alignment
 * with two fills, one for the line and one for the gaps between dashes, and an optional list of
 * bands. It covers the rectangles derived from width and alignment, the default and
 * constructor-given settings, the current record and the older version-dependent readers,
 * rejection of damaged values without partial change, deep copying, and the pixels DrawPath gives
 * on a 200 by 100 bitmap. Records are built with TWriter and consumed with TReader over a memory
 * stream; the older readers follow the layout version set by a TLayoutVersionScope.
 */
#include "decoration/line_info.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/tests/render_probe.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/streams.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Same serializer as in the other tests, generic over any type with a Write taking a TWriter; the
// writer's scope closes before the bytes are taken.
template <class T>
QByteArray Bytes(const T& Object)
{
    TMemoryStream Stream;
    {
        TWriter Writer(Stream);
        Object.Write(Writer);
    }
    return QByteArray(static_cast<const char*>(Stream.Memory()), int(Stream.Size()));
}

// Reads Data with Read into Line and tells whether all of it was used.
template <class ReadFn>
bool ReadAll(const QByteArray& Data, ReadFn Read)
{
    TMemoryStream Stream;
    Stream.WriteBuffer(Data.constData(), Data.size());
    Stream.SetPosition(0);
    TReader Reader(Stream);
    Read(Reader);
    // A Remaining of zero means every byte was consumed, so a record with trailing or unread
    // fields shows up as false.
    return Reader.Remaining() == 0;
}

// Compares each field with EXPECT_FLOAT_EQ, which allows a few units in the last place, so
// rounding in the inset arithmetic does not fail the test.
void ExpectRect(const TGPRectF& R, float X, float Y, float W, float H)
{
    EXPECT_FLOAT_EQ(R.X, X);
    EXPECT_FLOAT_EQ(R.Y, Y);
    EXPECT_FLOAT_EQ(R.Width, W);
    EXPECT_FLOAT_EQ(R.Height, H);
}

// A width-20 line on a 200 by 100 rectangle: the line rectangle is inset by half the width, giving
// 10,10,180,80, and the inner rectangle by the full width, giving 20,20,160,60. UpdateInnerRect
// must give the same result in place.
TEST(LineInfo, RectanglesOfAWidthTwentyLine)
{
    TLineInfo Line;
    Line.SetLineWidth(20);
    const TGPRectF Outer(0, 0, 200, 100);
    ExpectRect(Line.GetLineRect(Outer), 10, 10, 180, 80);
    ExpectRect(Line.GetInnerRect(Outer), 20, 20, 160, 60);
    TGPRectF Inner = Outer;
    Line.UpdateInnerRect(Inner);
    ExpectRect(Inner, 20, 20, 160, 60);

    // The fill rectangle depends on alignment: centre uses the line rectangle, inner alignment the
    // outer rectangle unchanged, outer alignment the inner rectangle; UpdateFillRect must agree
    // with GetFillRect.
    const struct {
        TLineAlignment Alignment;
        TGPRectF Expected;
    } Cases[] = {
        {laCenter, {10, 10, 180, 80}},
        {laInner, {0, 0, 200, 100}},
        {laOuter, {20, 20, 160, 60}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(int(Case.Alignment));
        Line.SetLineAlignment(Case.Alignment);
        ExpectRect(Line.GetFillRect(Outer), Case.Expected.X, Case.Expected.Y, Case.Expected.Width,
                   Case.Expected.Height);
        TGPRectF R = Outer;
        Line.UpdateFillRect(R);
        ExpectRect(R, Case.Expected.X, Case.Expected.Y, Case.Expected.Width, Case.Expected.Height);
    }
}

// Pins the default constructor: width 3, solid, centre alignment, bands off, an enabled
// single-colour red-to-yellow line fill, a disabled vertical gap gradient of the same colours and
// one blue band. The four-argument constructor sets the line gradient's kind, colours and width
// while the gap fill stays off.
TEST(LineInfo, Defaults)
{
    const TLineInfo Line;
    EXPECT_EQ(Line.LineWidth(), 3.0f);
    EXPECT_EQ(Line.DashStyle(), edsSolid);
    EXPECT_EQ(Line.DashCap(), 0);
    EXPECT_EQ(Line.LineAlignment(), laCenter);
    EXPECT_FALSE(Line.DoMultiLines());
    EXPECT_EQ(Line.FillLine().FillType(), ftBlending);
    EXPECT_TRUE(Line.FillLine().DoFill());
    EXPECT_TRUE(Line.FillLine().SolidFill());
    const TBlendInfo& Blend = Line.FillLine().FillBlending().BlendInfo();
    EXPECT_EQ(Blend.Fill(), bfColor1);
    EXPECT_EQ(Blend.Color1(), 0xFFFF0000u);
    EXPECT_EQ(Blend.Color2(), 0xFFFFFF00u);
    EXPECT_FALSE(Line.FillSpaces().DoFill());
    EXPECT_EQ(Line.FillSpaces().FillType(), ftBlending);
    const TBlendInfo& Gaps = Line.FillSpaces().FillBlending().BlendInfo();
    EXPECT_EQ(Gaps.Fill(), bfVert);
    EXPECT_EQ(Gaps.Color1(), 0xFFFF0000u);
    EXPECT_EQ(Gaps.Color2(), 0xFFFFFF00u);
    ASSERT_EQ(Line.MultiLines().Count(), 1);
    EXPECT_EQ(Line.MultiLines().GetLine(0)->Color(), 0xFF0000FFu);

    const TLineInfo Given(bfHorz, 0xFF010203, 0xFF040506, 12.5f);
    EXPECT_EQ(Given.LineWidth(), 12.5f);
    EXPECT_TRUE(Given.FillLine().DoFill());
    EXPECT_EQ(Given.FillLine().FillBlending().BlendInfo().Fill(), bfHorz);
    EXPECT_EQ(Given.FillLine().FillBlending().BlendInfo().Color2(), 0xFF040506u);
    EXPECT_FALSE(Given.FillSpaces().DoFill());
}

// Pins the current record order: width, dash style, dash cap, alignment and the bands flag, then
// the line fill's and gap fill's own records, then the band list. The head is fixed bytes while
// the two fill records come from their own Write, so only their place in the order is checked
// here.
TEST(LineInfo, RecordLaysOutTheValuesThenFillsThenBands)
{
    TLineInfo Line(bfColor2, 0xFF112233, 0xFF445566, 20.0f);
    Line.SetDashStyle(edsDash31);
    Line.SetDashCap(2);
    Line.SetLineAlignment(laOuter);
    Line.SetDoMultiLines(true);
    Line.FillSpaces().SetDoFill(true);

    const QByteArray Head = QByteArray::fromHex(
        "0500000000000000a00340"  // width 20
        "0205"                    // edsDash31
        "0202"                    // round dash cap
        "0202"                    // laOuter
        "09");                    // bands on
    const QByteArray Bands = QByteArray::fromHex("0201" "13FF0000FF00000000"
                                                 "050000000000cdccccfd3f" "050000000000cdccccfc3f");
    const QByteArray Expected = Head + Bytes(Line.FillLine()) + Bytes(Line.FillSpaces()) + Bands;
    EXPECT_EQ(Bytes(Line).toHex(' '), Expected.toHex(' '));
    // The line fill's record: kind, DoFill, then its gradient's record.
    EXPECT_TRUE(Bytes(Line.FillLine()).startsWith(QByteArray::fromHex("0202" "09" "0202" "13332211FF00000000")));

    // Read replaces the line fill object instead of filling the existing one, so a pointer taken
    // before the read no longer names the current fill; the reread object must write the same
    // bytes back.
    TLineInfo Back;
    TFillLine* OldFill = &Back.FillLine();
    EXPECT_TRUE(ReadAll(Expected, [&](TReader& R) { Back.Read(R); }));
    EXPECT_NE(&Back.FillLine(), OldFill);
    EXPECT_EQ(Back.LineWidth(), 20.0f);
    EXPECT_EQ(Back.DashStyle(), edsDash31);
    EXPECT_EQ(Back.DashCap(), 2);
    EXPECT_EQ(Back.LineAlignment(), laOuter);
    EXPECT_TRUE(Back.DoMultiLines());
    EXPECT_EQ(Back.FillLine().FillBlending().BlendInfo().Fill(), bfColor2);
    EXPECT_EQ(Back.FillLine().FillBlending().BlendInfo().Color1(), 0xFF112233u);
    EXPECT_TRUE(Back.FillSpaces().DoFill());
    EXPECT_EQ(Bytes(Back), Expected);

    // The constructor taking a TReader must produce the same object as Read on a default one.
    TMemoryStream Stream;
    Stream.WriteBuffer(Expected.constData(), Expected.size());
    Stream.SetPosition(0);
    TReader Reader(Stream);
    const TLineInfo Created(Reader);
    EXPECT_EQ(Bytes(Created), Expected);
}

// Out-of-range dash style and alignment read as solid and centre instead of raising an error,
// overwriting the edsDot and laInner set beforehand. The six replaced bytes start at offset 11,
// right after the width field.
TEST(LineInfo, UnknownDashStyleAndAlignmentReadAsThePlainOnes)
{
    TLineInfo Line;
    Line.SetDoMultiLines(true);
    QByteArray Data = Bytes(Line);
    // Dash style 99 and alignment 7 in place of 0 and 0.
    Data.replace(11, 6, QByteArray::fromHex("0263" "0200" "0207"));
    TLineInfo Back;
    Back.SetDashStyle(edsDot);
    Back.SetLineAlignment(laInner);
    EXPECT_TRUE(ReadAll(Data, [&](TReader& R) { Back.Read(R); }));
    EXPECT_EQ(Back.DashStyle(), edsSolid);
    EXPECT_EQ(Back.LineAlignment(), laCenter);
}

// Each case writes a bad width or cap followed by the rest of a default record; Read must throw
// and leave width, dash style and cap at their prior values, so no field is kept from a rejected
// record. Rejected widths are the infinities, NaN, -1, 200.5 and 1e9; rejected caps are 1, 4, -1
// and 0x7F, while cap 2 reads elsewhere.
TEST(LineInfo, DamagedWidthOrDashCapIsAReadError)
{
    const double Inf = std::numeric_limits<double>::infinity();
    const QByteArray Good = Bytes(TLineInfo());
    const auto Width = [](double W) {
        TMemoryStream Stream;
        {
            TWriter Writer(Stream);
            Writer.WriteFloat(W);
        }
        return QByteArray(static_cast<const char*>(Stream.Memory()), int(Stream.Size()));
    };
    // Width (11 bytes), dash style, dash cap.
    const struct {
        double LineWidth;
        int Cap;
    } Cases[] = {
        {Inf, 0}, {-Inf, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}, {1e9, 0}, {200.5, 0}, {-1, 0},
        {3, 1}, {3, 4}, {3, -1}, {3, 0x7F},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.LineWidth << " " << C.Cap);
        // Width takes 11 bytes and dash style and cap two each, so the default record resumes at
        // offset 15.
        const QByteArray Data = Width(C.LineWidth) + QByteArray::fromHex("0205") + char(2) + char(C.Cap) + Good.mid(15);
        TLineInfo Back;
        Back.SetDashStyle(edsDot);
        EXPECT_THROW(ReadAll(Data, [&](TReader& R) { Back.Read(R); }), EReadError);
        EXPECT_EQ(Back.LineWidth(), 3.0f);
        EXPECT_EQ(Back.DashStyle(), edsDot);
        EXPECT_EQ(Back.DashCap(), 0);
    }
    // The editor's extremes read.
    for (const double W : {0.0, 200.0}) {
        // Widths 0 and 200 are accepted bounds; Good.mid(11) supplies everything after the width.
        TLineInfo Back;
        EXPECT_TRUE(ReadAll(Width(W) + Good.mid(11), [&](TReader& R) { Back.Read(R); }));
        EXPECT_EQ(Back.LineWidth(), float(W));
    }
}

// ReadV12 reads older records whose shape depends on the layout version: the old fill kind selects
// the line fill's type, and the version decides the colour record's size and whether a hatch
// record follows. In each case the gap fill stays off.
TEST(LineInfo, OldRecordsFillTheLineFill)
{
    {
        // Version 5, old kind 2 (texture), width 7, three-Integer colour
        // record, texture name, no hatch record.
        const TLayoutVersionScope Version(5);
        TLineInfo Line;
        EXPECT_TRUE(ReadAll(QByteArray::fromHex("0202" "0207" "0200" "0200" "0202" "0600"),
                            [&](TReader& R) { Line.ReadV12(R); }));
        EXPECT_EQ(Line.FillLine().FillType(), ftTexture);
        EXPECT_TRUE(Line.FillLine().DoFill());
        EXPECT_EQ(Line.LineWidth(), 7.0f);
        EXPECT_EQ(Line.DashStyle(), edsSolid);
        EXPECT_FALSE(Line.FillSpaces().DoFill());
    }
    {
        const TLayoutVersionScope Version(9);
        TLineInfo Line;
        // Old kind 0 reads as no fill, with the line fill switched off.
        EXPECT_TRUE(ReadAll(QByteArray::fromHex("0200" "0203" "0200" "0200" "0202" "0600"),
                            [&](TReader& R) { Line.ReadV12(R); }));
        EXPECT_EQ(Line.FillLine().FillType(), ftNone);
        EXPECT_FALSE(Line.FillLine().DoFill());
    }
    {
        // Version 10: five-Integer colour record and a hatch record: style
        // 5, red at alpha 128, blue at alpha 255.
        const TLayoutVersionScope Version(10);
        TLineInfo Line;
        EXPECT_TRUE(ReadAll(QByteArray::fromHex("0204" "0209"
                                                "03FF00" "040000FF00" "03FF00" "03FF00" "0202"
                                                "0600"
                                                "0205" "03FF00" "038000" "040000FF00" "03FF00"),
                            [&](TReader& R) { Line.ReadV12(R); }));
        EXPECT_EQ(Line.FillLine().FillType(), ftHatched);
        EXPECT_TRUE(Line.FillLine().DoFill());
        EXPECT_EQ(Line.LineWidth(), 9.0f);
        EXPECT_EQ(Line.FillLine().FillBlending().BlendInfo().Color1(), 0xFFFF0000u);
        EXPECT_EQ(Line.FillLine().FillBlending().BlendInfo().Fill(), bfVert);
        const TGPHatchInfo& Hatch = Line.FillLine().FillHatch().HatchInfo();
        EXPECT_EQ(int(Hatch.GetHatchStyle()), 5);
        EXPECT_EQ(Hatch.ForeColor(), 0x80FF0000u);
        EXPECT_EQ(Hatch.BackColor(), 0xFF0000FFu);
    }
    {
        // ReadV2 turns the line fill back into a gradient even when it was set to none, taking red
        // and blue as its two colours.
        TLineInfo Line;
        Line.FillLine().SetFillType(ftNone);
        EXPECT_TRUE(ReadAll(QByteArray::fromHex("03FF00" "040000FF00" "0200"),
                            [&](TReader& R) { Line.ReadV2(R); }));
        EXPECT_EQ(Line.FillLine().FillType(), ftBlending);
        EXPECT_EQ(Line.FillLine().FillBlending().BlendInfo().Color1(), 0xFFFF0000u);
        EXPECT_EQ(Line.FillLine().FillBlending().BlendInfo().Color2(), 0xFF0000FFu);
    }
}

// The copy constructor gives the copy its own fill and band list with equal serialized bytes. Copy
// keeps the target's existing fill object and copies values into it, unlike Read. SetMultiLines
// copies each band, so the second band is a new object.
TEST(LineInfo, CopiesAreDeepAndEqual)
{
    TLineInfo Source(bfColor1, 0xFF00FF00, 0xFF00FF00, 8.0f);
    Source.SetDashStyle(edsDot);
    Source.SetLineAlignment(laInner);
    Source.SetDoMultiLines(true);
    Source.FillSpaces().SetDoFill(true);
    Source.MultiLines().Add(std::make_unique<TMultiLineInfo>(0xFF123456, 0.0f, 0.1f));

    const TLineInfo Copied(Source);
    EXPECT_NE(&Copied.FillLine(), &Source.FillLine());
    EXPECT_NE(&Copied.MultiLines(), &Source.MultiLines());
    EXPECT_EQ(Bytes(Copied), Bytes(Source));

    TLineInfo Target;
    TFillLine* OwnFill = &Target.FillLine();
    Target.Copy(Source);
    EXPECT_EQ(&Target.FillLine(), OwnFill);
    EXPECT_EQ(Bytes(Target), Bytes(Source));

    TLineInfo Banded;
    Banded.SetMultiLines(Source.MultiLines());
    EXPECT_EQ(Banded.MultiLines().Count(), 2);
    EXPECT_NE(Banded.MultiLines().GetLine(1), Source.MultiLines().GetLine(1));
}

// A horizontal line through y = 50 from x = 10 to x = 190.
TGPGraphicsPath HorizontalPath()
{
    TGPGraphicsPath Path;
    Path.AddLine(10.0f, 50.0f, 190.0f, 50.0f);
    return Path;
}

// Renders Line's DrawPath of the horizontal path onto a 200 by 100 bitmap.
std::unique_ptr<TGPBitmap> Draw(TLineInfo& Line)
{
    return Render(200, 100, [&](TMyGraphics& G) { Line.DrawPath(G, HorizontalPath()); });
}

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Yellow = 0xFFFFFF00;

// Width 10, dashes and gaps of two widths: 10..30 dash, 30..50 gap, ...
TLineInfo DashedRedOnYellow()
{
    TLineInfo Line(bfColor1, Red, Red, 10.0f);
    Line.SetDashStyle(edsDash22);
    // The gap fill's solid colour becomes yellow while the line fill stays red; the gap fill must
    // also be switched on before it paints.
    Line.FillSpaces().FillBlending().SetSolidColor(Yellow);
    Line.FillSpaces().SetDoFill(true);
    return TLineInfo(Line);
}

// With width 10 the dashes are red and the gaps yellow at the sampled x positions, and nothing is
// painted at y 40, outside the stroke. Switching the gap fill off leaves the gaps transparent.
TEST(LineInfo, DashedLineAlternatesLineFillAndGapFill)
{
    TLineInfo Line = DashedRedOnYellow();
    const auto Bitmap = Draw(Line);
    for (int X : {15, 25, 55, 65, 95, 105})
        EXPECT_COLOUR(PixelAt(*Bitmap, X, 50), Red, 0) << X;
    for (int X : {35, 45, 75, 85, 115})
        EXPECT_COLOUR(PixelAt(*Bitmap, X, 50), Yellow, 0) << X;
    EXPECT_EQ(AlphaAt(*Bitmap, 100, 40), 0);

    // Without the gap fill the gaps stay empty.
    Line.FillSpaces().SetDoFill(false);
    const auto Plain = Draw(Line);
    EXPECT_COLOUR(PixelAt(*Plain, 25, 50), Red, 0);
    EXPECT_EQ(AlphaAt(*Plain, 40, 50), 0);
}

// A solid dash style leaves no gaps, so the enabled yellow gap fill never shows; with the line
// fill off as well nothing is painted, although the gap fill is still on.
TEST(LineInfo, SolidLineNeverPaintsTheGapFill)
{
    TLineInfo Line = DashedRedOnYellow();
    Line.SetDashStyle(edsSolid);
    const auto Bitmap = Draw(Line);
    for (int X : {15, 40, 100, 185})
        EXPECT_COLOUR(PixelAt(*Bitmap, X, 50), Red, 0) << X;

    Line.FillLine().SetDoFill(false);
    EXPECT_TRUE(AllTransparent(*Draw(Line)));
}

// A bfColor2 gradient paints solidly in its second colour, yellow here.
TEST(LineInfo, SolidColourTwoGradientDrawsInColourTwo)
{
    TLineInfo Line(bfColor2, Red, Yellow, 10.0f);
    const auto Bitmap = Draw(Line);
    EXPECT_COLOUR(PixelAt(*Bitmap, 100, 50), Yellow, 0);
}

// A gradient line fill is not one colour, so it is painted only within the dashes; the dash pixels
// carry no red, as blue-to-green has none. With the gap fill on the gaps become opaque and show
// red from the red-to-yellow gap fill.
TEST(LineInfo, FillThatIsNotOneColourCoversOnlyTheDashes)
{
    // A vertical gradient line fill over the dashes of a rectangle's
    // outline; its top side runs right from (20, 20): 20..40 dash, 40..60 gap.
    TLineInfo Line(bfVert, 0xFF0000FF, 0xFF00FF00, 10.0f);
    Line.SetDashStyle(edsDash22);
    TGPGraphicsPath Path;
    Path.AddRectangle(TGPRectF(20, 20, 160, 60));
    auto Paint = [&] { return Render(200, 100, [&](TMyGraphics& G) { Line.DrawPath(G, Path); }); };
    auto Bitmap = Paint();
    for (int X : {25, 35, 65})
        EXPECT_EQ(AlphaAt(*Bitmap, X, 20), 255) << X;
    for (int X : {45, 55, 85})
        EXPECT_EQ(AlphaAt(*Bitmap, X, 20), 0) << X;
    EXPECT_EQ(AlphaAt(*Bitmap, 30, 10), 0);
    EXPECT_EQ(PixelAt(*Bitmap, 30, 20) & 0xFF0000u, 0u);

    // The gap fill (red to yellow) fills the gaps.
    Line.FillSpaces().SetDoFill(true);
    Bitmap = Paint();
    for (int X : {25, 45, 55, 65})
        EXPECT_EQ(AlphaAt(*Bitmap, X, 20), 255) << X;
    EXPECT_GT(PixelAt(*Bitmap, 50, 20) & 0xFF0000u, 0u);
}

// Bands are drawn only with DoMultiLines on: the default blue band covers the centre of the
// 30-wide line while y 40 keeps the red line fill. With the line fill off the band still paints
// and the rest of the width stays empty.
TEST(LineInfo, BandsAreDrawnOverTheLineWhenSwitchedOn)
{
    TLineInfo Line(bfColor1, Red, Red, 30.0f);
    auto Bitmap = Draw(Line);
    EXPECT_COLOUR(PixelAt(*Bitmap, 100, 50), Red, 0);
    Line.SetDoMultiLines(true);
    Bitmap = Draw(Line);
    EXPECT_COLOUR(PixelAt(*Bitmap, 100, 50), 0xFF0000FFu, 0);
    EXPECT_COLOUR(PixelAt(*Bitmap, 100, 40), Red, 0);

    // With both fills off only the bands remain.
    Line.FillLine().SetDoFill(false);
    Bitmap = Draw(Line);
    EXPECT_COLOUR(PixelAt(*Bitmap, 100, 50), 0xFF0000FFu, 0);
    EXPECT_EQ(AlphaAt(*Bitmap, 100, 40), 0);
}

// A zero width paints nothing at all: no dashes, no gap fill and no bands.
TEST(LineInfo, WidthZeroDrawsNothing)
{
    TLineInfo Line = DashedRedOnYellow();
    Line.SetDoMultiLines(true);
    Line.SetLineWidth(0);
    EXPECT_TRUE(AllTransparent(*Draw(Line)));
}

}  // namespace
