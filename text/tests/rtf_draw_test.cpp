/*
 * Tests the RTF layout and drawing functions. LayoutRTFText turns RTF into laid-out lines of
 * positioned runs, which the tests check by text and position. DrawRTFText renders into a bitmap,
 * which the tests read back as ink bounds or pixel colours. The helpers set a page unit of tenths
 * of a millimetre, so box sizes written in twips go through Tenths. Run positions come back in
 * twips, and Px turns them into pixels of the 96 dpi render. Each helper builds its own graphics,
 * so no state passes from one test to the next.
 */
#include "text/rtf_draw.h"

#include "decoration/tests/render_probe.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

// Tenths of a millimetre at a page scale of 0.1: one drawing unit of the
// renderer is one twip (k = 1); a twip is 1/15 pixel at 96 dpi.
float Tenths(float Twips)
{
    // One inch is both 1440 twips and 254 tenths of a millimetre, so 14400 twips become 2540
    // tenths, which is 254 mm.
    return Twips * 254 / 1440;
}

void TenthsOfMillimetre(TMyGraphics& G)
{
    // Millimetres at scale 0.1 make one page unit a tenth of a millimetre, the unit that Tenths
    // produces.
    G.SetPageUnit(UnitMillimeter);
    G.SetPageScale(0.1f);
}

std::vector<TRTFLaidLine> Layout(const QByteArray& RTF, float WidthTwips)
{
    // The 4 × 4 bitmap serves only as a measuring context. The width of the lines comes from the
    // rectangle built below.
    TGPBitmap Bitmap(4, 4);
    TMyGraphics G(&Bitmap);
    TenthsOfMillimetre(G);
    // A height of 20000 twips is large enough that none of these layouts runs short of vertical
    // room.
    return LayoutRTFText(G, RTF, TGPRectF{0, 0, Tenths(WidthTwips), Tenths(20000)});
}

// Returns the first run whose text matches exactly, or null. The callers assert non-null before
// they dereference it.
const TRTFRun* RunWith(const TRTFLaidLine& Line, const QString& Text)
{
    for (const TRTFRun& R : Line.Runs)
        if (R.Text == Text)
            return &R;
    return nullptr;
}

// Joins the runs in their order. Empty runs add nothing, so the result is what the line shows.
QString LineText(const TRTFLaidLine& Line)
{
    QString Text;
    for (const TRTFRun& R : Line.Runs)
        Text += R.Text;
    return Text;
}

TEST(RTFLayout, OnlyParagraphsEndedByParAreLaidOut)
{
    // The trailing "c" has no \par, so it gives no line. The second \par closes an empty
    // paragraph, which adds no line but pushes "b" down.
    const auto Lines = Layout("{\\rtf1 a\\par\\par b\\par c}", 14400);
    ASSERT_EQ(Lines.size(), 2u);
    EXPECT_EQ(LineText(Lines[0]), QStringLiteral("a"));
    EXPECT_EQ(LineText(Lines[1]), QStringLiteral("b"));
    // The empty paragraph between takes one line of the font.
    EXPECT_FLOAT_EQ(Lines[1].Top, 2 * float(Round(Lines[0].Height)));
}

TEST(RTFLayout, TabStops)
{
    struct TCase {
        const char* RTF;
        float X;
    };
    // Expected x in twips. With \li720, the tab goes to the next 720-twip default stop, 1440. A
    // hanging indent sends the first tab to the left indent, 360. "a" fits before 500, but "aaaa"
    // passes 100 and goes on to 2000. Past the last explicit stop, the default 720 applies. Bar
    // tabs (\tb) are not stops, so they change nothing.
    const TCase Cases[] = {
        {"{\\rtf1\\li720\\tab x\\par}", 1440},
        {"{\\rtf1\\fi-360\\li360\\tab x\\par}", 360},
        {"{\\rtf1\\tx500\\tx2000 a\\tab x\\par}", 500},
        {"{\\rtf1\\tx100\\tx2000 aaaa\\tab x\\par}", 2000},
        {"{\\rtf1\\tx100 aaaa\\tab x\\par}", 720},
        {"{\\rtf1\\tb300\\tx500 a\\tab x\\par}", 500},
        {"{\\rtf1\\fi-360\\li360\\tb200\\tab x\\par}", 360},
    };
    for (const TCase& Case : Cases) {
        const auto Lines = Layout(Case.RTF, 14400);
        ASSERT_EQ(Lines.size(), 1u) << Case.RTF;
        const TRTFRun* X = RunWith(Lines[0], QStringLiteral("x"));
        ASSERT_NE(X, nullptr) << Case.RTF;
        // Run X is in twips, so it is compared directly with the twip positions in the cases.
        EXPECT_FLOAT_EQ(X->X, Case.X) << Case.RTF;
    }
}

TEST(RTFLayout, AlignedTabsAndLeaders)
{
    // A right tab at 3000 with a dot leader. The word must end at the stop within 1.5 twips. The
    // first run is the leader, filled with 255 dots.
    const auto Right = Layout("{\\rtf1\\tqr\\tldot\\tx3000\\tab word\\par}", 14400);
    const TRTFRun* Word = RunWith(Right[0], QStringLiteral("word"));
    ASSERT_NE(Word, nullptr);
    EXPECT_NEAR(Word->X + Word->Width, 3000, 1.5);
    EXPECT_TRUE(Right[0].Runs[0].HasLeader);
    EXPECT_EQ(Right[0].Runs[0].Text, QString(255, u'.'));

    // A centre tab puts the middle of the word on the stop.
    const auto Centre = Layout("{\\rtf1\\tqc\\tx3000\\tab word\\par}", 14400);
    Word = RunWith(Centre[0], QStringLiteral("word"));
    ASSERT_NE(Word, nullptr);
    EXPECT_NEAR(Word->X + Word->Width / 2, 3000, 1.5);
}

TEST(RTFLayout, WordsBreakAtLinesEnds)
{
    // At 1800 twips, "aaaa " fits together with its trailing blank, and the second word moves
    // whole to the next line.
    const auto Moved = Layout("{\\rtf1 aaaa bbbbbbbbbb\\par}", 1800);
    ASSERT_EQ(Moved.size(), 2u);
    EXPECT_EQ(LineText(Moved[0]), QStringLiteral("aaaa "));
    EXPECT_EQ(LineText(Moved[1]), QStringLiteral("bbbbbbbbbb"));

    // A word wider than the line is split inside itself. The first part holds at least 11 letters,
    // is no wider than the line, and both parts together give back all 20 letters.
    const auto Split = Layout("{\\rtf1 bbbbbbbbbbbbbbbbbbbb\\par}", 1800);
    ASSERT_EQ(Split.size(), 2u);
    EXPECT_GE(LineText(Split[0]).size(), 11);
    EXPECT_EQ(LineText(Split[0]) + LineText(Split[1]), QString(20, u'b'));
    EXPECT_LE(Split[0].Runs[0].Width, 1800);

    // The line breaks after the hyphen, and the hyphen stays on the first line.
    const auto Hyphen = Layout("{\\rtf1 Kalender-Blatt\\par}", 1300);
    ASSERT_EQ(Hyphen.size(), 2u);
    EXPECT_EQ(LineText(Hyphen[0]), QStringLiteral("Kalender-"));
    EXPECT_EQ(LineText(Hyphen[1]), QStringLiteral("Blatt"));
}

TEST(RTFLayout, JustifiedLinesFillTheWidth)
{
    // In a justified paragraph, every line but the last must end at 1800 within 1 twip. The last
    // line stays left-aligned and ends before 1700.
    const auto Lines = Layout("{\\rtf1\\qj aaa bbb ccc ddd eee fff ggg hhh iii jjj\\par}", 1800);
    ASSERT_GE(Lines.size(), 3u);
    for (size_t I = 0; I < Lines.size(); ++I) {
        const TRTFRun* Last = nullptr;
        // Empty runs are skipped, so the right edge is taken from the last run that has text.
        for (const TRTFRun& R : Lines[I].Runs)
            if (!R.Text.isEmpty())
                Last = &R;
        ASSERT_NE(Last, nullptr);
        if (I + 1 < Lines.size())
            EXPECT_NEAR(Last->X + Last->Width, 1800, 1) << I;
        else
            EXPECT_LT(Last->X + Last->Width, 1700);
    }
    // The second line of this tabbed paragraph must stay short of the right edge, unlike the
    // stretched lines above.
    const auto Tabbed = Layout("{\\rtf1\\qj a\\tab bbb ccc ddd eee fff ggg hhh iii jjj kkk\\par}", 1800);
    ASSERT_GE(Tabbed.size(), 3u);
    // The line may end with an empty run. In that case the run before it is taken instead.
    const TRTFRun& Last = Tabbed[1].Runs.back().Text.isEmpty() ? Tabbed[1].Runs[Tabbed[1].Runs.size() - 2]
                                                                : Tabbed[1].Runs.back();
    EXPECT_LT(Last.X + Last.Width, 1790);
}

// The bounds of the pixels darker than mid grey within columns [X0, X1).
struct TInk {
    // Right stays at -1 until a pixel is found, so Empty is true for a range with no ink.
    int Left = INT_MAX, Top = INT_MAX, Right = -1, Bottom = -1;
    bool Empty() const { return Right < 0; }
};

// X1 is clamped to the bitmap width and X0 to 0, so the defaults scan whole rows. Each pixel is
// visited once, and the four bounds grow with every hit.
TInk Ink(const TGPBitmap& Bitmap, int X0 = 0, int X1 = INT_MAX)
{
    TInk Result;
    X1 = std::min(X1, int(Bitmap.GetWidth()));
    for (int Y = 0; Y < int(Bitmap.GetHeight()); ++Y)
        for (int X = std::max(X0, 0); X < X1; ++X)
            if (AlphaAt(Bitmap, X, Y) > 128) {
                Result.Left = std::min(Result.Left, X);
                Result.Right = std::max(Result.Right, X);
                Result.Top = std::min(Result.Top, Y);
                Result.Bottom = std::max(Result.Bottom, Y);
            }
    return Result;
}

// 1500 × 1000 tenths of a millimetre is 150 × 100 mm, about 567 × 378 pixels at 96 dpi, which fits
// the 600 × 400 render.
const TGPRectF kBox{0, 0, 1500, 1000};

// The context transform is set before DrawRTFText runs, so the drawing happens under it.
std::unique_ptr<TGPBitmap> Draw(const QByteArray& RTF, float Angle = 0, int VAlign = 0,
                                const TGPMatrix* Transform = nullptr)
{
    return Render(600, 400, [&](TMyGraphics& G) {
        TenthsOfMillimetre(G);
        if (Transform)
            G.SetTransform(Transform);
        DrawRTFText(G, RTF, kBox, Angle, VAlign);
    });
}

int Px(float Twips)
{
    // 15 twips make one pixel, and the fraction is cut off. For example, 1500 twips give 100 px.
    return int(Twips / 15);
}

TEST(RTFDrawing, SuperscriptAndSubscript)
{
    // \fs counts half points, so \fs144 is 72 pt. The four runs are normal, superscript, subscript
    // and normal again.
    const QByteArray RTF = "{\\rtf1\\fs144 X\\super X\\sub X\\nosupersub X\\par}";
    TGPBitmap Probe(4, 4);
    TMyGraphics G(&Probe);
    TenthsOfMillimetre(G);
    const auto Lines = LayoutRTFText(G, RTF, kBox);
    ASSERT_EQ(Lines.size(), 1u);
    ASSERT_EQ(Lines[0].Runs.size(), 4u);
    const auto Bitmap = Draw(RTF);
    std::vector<TInk> Inks;
    for (const TRTFRun& R : Lines[0].Runs)
        Inks.push_back(Ink(*Bitmap, Px(R.X) + 1, Px(R.X + R.Width)));
    const TInk& Normal = Inks[0];
    const TInk& Super = Inks[1];
    const TInk& Sub = Inks[2];
    const float NormalHeight = float(Normal.Bottom - Normal.Top);
    // Raised and lowered text is expected at about 60 % of the normal ink height, within 5 %.
    EXPECT_NEAR(float(Super.Bottom - Super.Top) / NormalHeight, 0.6, 0.05);
    EXPECT_NEAR(float(Sub.Bottom - Sub.Top) / NormalHeight, 0.6, 0.05);
    EXPECT_LT(Super.Top, Normal.Top);
    // Lowered by the small font's descent (0.6 × 72 pt × about 0.21 em).
    EXPECT_GE(Sub.Bottom - Normal.Bottom, 8);
    EXPECT_LE(Sub.Bottom - Normal.Bottom, 16);
    EXPECT_EQ(Inks[3].Bottom, Normal.Bottom);
}

TEST(RTFDrawing, UnderlineFollowsTheColours)
{
    const QByteArray RTF = "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                           "\\fs100\\ul\\cf1 AAA\\cf2 BBB\\par}";
    TGPBitmap Probe(4, 4);
    TMyGraphics G(&Probe);
    TenthsOfMillimetre(G);
    const auto Lines = LayoutRTFText(G, RTF, kBox);
    ASSERT_EQ(Lines[0].Runs.size(), 2u);
    const auto Bitmap = Draw(RTF);
    // 0xFFFF0000 is opaque red and 0xFF0000FF opaque blue, matching \cf1 and \cf2 in the colour
    // table.
    for (const auto& [Index, Colour] : {std::pair{0, 0xFFFF0000u}, std::pair{1, 0xFF0000FFu}}) {
        const TRTFRun& R = Lines[0].Runs[size_t(Index)];
        // Samples the row 1.5 underline widths below the baseline, both at the middle of each run
        // and 20 twips in from its start. Each sample must take that run's own colour within a
        // tolerance of 8.
        const int Y = Px(Lines[0].Baseline + R.UnderlineWidth * 1.5f);
        EXPECT_TRUE(ColourNear(PixelAt(*Bitmap, Px(R.X + R.Width / 2), Y), Colour, 8)) << Index;
        EXPECT_TRUE(ColourNear(PixelAt(*Bitmap, Px(R.X + 20), Y), Colour, 8)) << Index;
    }
}

TEST(RTFDrawing, VerticalAlignment)
{
    const QByteArray Short = "{\\rtf1\\fs48 X\\par}";
    TGPBitmap Probe(4, 4);
    TMyGraphics G(&Probe);
    TenthsOfMillimetre(G);
    // The rounded height of the single line is what centring and bottom alignment subtract from
    // the box.
    const float Used = float(Round(LayoutRTFText(G, Short, kBox)[0].Height));
    // The box height in twips: 1000 × 1440 / 254 ≈ 5669.
    const float H = 1000 * 1440.0f / 254;
    const int Top = Ink(*Draw(Short)).Top;
    // VAlign 1 moves the ink down by half the spare height and VAlign 2 by all of it. The division
    // by 15 converts twips to pixels, and the tolerance is 2 px.
    EXPECT_NEAR(Ink(*Draw(Short, 0, 1)).Top - Top, (H - Used) / 2 / 15, 2);
    EXPECT_NEAR(Ink(*Draw(Short, 0, 2)).Top - Top, (H - Used) / 15, 2);

    // Twelve lines of 24 pt need at least 12 × 480 = 5760 twips, which is more than the 5669 of
    // the box. Overflowing text must therefore start at the same top under every alignment.
    QByteArray Tall = "{\\rtf1\\fs48";
    for (int I = 0; I < 12; ++I)
        Tall += " X\\par";
    Tall += "}";
    const int TallTop = Ink(*Draw(Tall)).Top;
    EXPECT_EQ(Ink(*Draw(Tall, 0, 1)).Top, TallTop);
    EXPECT_EQ(Ink(*Draw(Tall, 0, 2)).Top, TallTop);
}

TEST(RTFDrawing, HalfTurnedContextAddsAHalfTurn)
{
    const QByteArray RTF = "{\\rtf1\\fs48 Xy\\par}";
    const TInk Upright = Ink(*Draw(RTF));
    const TInk Turned = Ink(*Draw(RTF, 180));
    // (-1, 0, 0, -1) is a half turn about the page origin.
    const TGPMatrix HalfTurn(-1, 0, 0, -1, 0, 0);
    const TInk ByContext = Ink(*Draw(RTF, 0, 0, &HalfTurn));
    // The text turned by 180 lies wholly below the upright ink.
    EXPECT_GT(Turned.Top, Upright.Bottom);
    EXPECT_EQ(ByContext.Left, Turned.Left);
    EXPECT_EQ(ByContext.Top, Turned.Top);
    EXPECT_EQ(ByContext.Right, Turned.Right);
    EXPECT_EQ(ByContext.Bottom, Turned.Bottom);
}

// Lines outside the picture are left out; what the picture shows is the
// same as in a taller one, at any turn and offset.
TEST(RTFDrawing, LinesOutsideThePictureLeaveTheRestAlone)
{
    QByteArray RTF = "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red255\\green255\\blue0;}"
                     "{\\pntext\\'B7\\tab}\\fs48 Zeile";
    for (int I = 0; I < 30; ++I)
        RTF += " \\ul\\cf1 Xy\\ulnone\\cf0\\highlight2\\super Q\\highlight0\\sub g\\nosupersub\\tab W\\par";
    RTF += "}";
    struct TCase {
        float Angle;
        float OffsetY;
    };
    // Each case combines a turn of the text with a vertical shift of the box, so lines fall partly
    // or wholly outside the short picture.
    for (const TCase& Case : {TCase{0, 0}, TCase{0, -300}, TCase{30, 0}, TCase{90, -200}}) {
        const auto Paint = [&](TMyGraphics& G) {
            TenthsOfMillimetre(G);
            DrawRTFText(G, RTF, TGPRectF{100, 100 + Case.OffsetY, 1200, 1000}, Case.Angle, 0);
        };
        // The short render is 120 px high and the tall one 400 px. The top 120 rows of both must
        // match pixel for pixel.
        const auto Short = Render(500, 120, Paint);
        const auto Tall = Render(500, 400, Paint);
        int Differ = 0, Inked = 0;
        for (int Y = 0; Y < 120; ++Y)
            for (int X = 0; X < 500; ++X) {
                Differ += PixelAt(*Short, X, Y) != PixelAt(*Tall, X, Y);
                Inked += AlphaAt(*Short, X, Y) > 0;
            }
        EXPECT_EQ(Differ, 0) << Case.Angle << " " << Case.OffsetY;
        // More than 500 inked pixels ensures that the match is not between two empty pictures.
        EXPECT_GT(Inked, 500) << Case.Angle << " " << Case.OffsetY;
    }
}

TEST(RTFDrawing, DamagedTextsEndAndDrawWhatWasRead)
{
    // Ten thousand tab stops test the bound on stored stops.
    QByteArray Tabs = "{\\rtf1";
    for (int I = 0; I < 10000; ++I)
        Tabs += "\\tx" + QByteArray::number(I * 7);
    Tabs += " a\\tab b\\par}";
    // The damaged inputs are: 100000 unclosed groups, an unclosed trailing group, font sizes of
    // zero and overflowing, the most negative indent, a right indent wider than the box, a
    // justified line squeezed by its indent, a bad hex escape, a 1 MiB picture, and too many tab
    // stops.
    const QByteArray Cases[] = {
        "{\\rtf1 " + QByteArray(100000, '{') + " X\\par",
        "{\\rtf1 X\\par {\\b unclosed",
        "{\\rtf1\\fs0 X\\par}",
        "{\\rtf1\\fs99999999999 X\\par}",
        "{\\rtf1\\li-2147483648 X\\par}",
        "{\\rtf1\\ri99999 Wort Wort\\par}",
        "{\\rtf1\\qj\\ri1400 Wort Wort Wort\\par}",
        "{\\rtf1\\'zz X\\par}",
        "{\\rtf1 {\\pict " + QByteArray(1 << 20, 'a') + "} X\\par}",
        Tabs,
    };
    for (const QByteArray& RTF : Cases) {
        const auto Bitmap = Render(100, 100, [&](TMyGraphics& G) {
            TenthsOfMillimetre(G);
            DrawRTFText(G, RTF, TGPRectF{0, 0, 250, 250}, 0, 1);
        });
        // Only checks that drawing completes and yields a bitmap.
        EXPECT_NE(Bitmap, nullptr);
    }
    // A box narrower than one character still uses up the word.
    TGPBitmap Probe(4, 4);
    TMyGraphics G(&Probe);
    TenthsOfMillimetre(G);
    // In a box one unit wide, each of the four letters of "Wort" still takes a line of its own.
    const auto Narrow = LayoutRTFText(G, "{\\rtf1 Wort\\par}", TGPRectF{0, 0, 1, 2000});
    EXPECT_EQ(Narrow.size(), 4u);
}

TEST(RTFDrawing, UsedFontsAreTheRequestedFamilies)
{
    TStringList Fonts;
    // \f1 names a family that is not installed. The first two runs must both report Arial, and no
    // substitute name such as Liberation Sans may appear.
    GetRTFUsedFonts(Fonts,
                    "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Gibt Es Nicht;}}\\f0 a \\f1 b \\f0\\b c\\par}",
                    TGPRectF{0, 0, 1000, 1000});
    ASSERT_GE(Fonts.Count(), 3);
    EXPECT_EQ(Fonts[0], QStringLiteral("Arial"));
    EXPECT_EQ(Fonts[1], QStringLiteral("Arial"));
    EXPECT_EQ(Fonts.IndexOf(QStringLiteral("Liberation Sans")), -1);
    TStringList None;
    // Input that is not RTF adds no fonts.
    GetRTFUsedFonts(None, "kein RTF", TGPRectF{0, 0, 1000, 1000});
    EXPECT_EQ(None.Count(), 0);
}

}  // namespace
