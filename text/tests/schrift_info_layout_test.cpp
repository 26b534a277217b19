/*
 * Tests TSchriftInfo::CreateTextChars, which lays a string out as per-character paths, one
 * combined graphics path and the text bounds. The layout follows the TTextInfo frame (direction,
 * circle kind, angle, justification, word break) and the TSchriftInfo settings (fill, outline,
 * fill turning, per-character turns and offsets). The Layout fixture holds all inputs and outputs
 * on a scratch bitmap in pixel units. Each test sets options and calls Run, then checks character
 * rectangles, turns, new-line marks, path sections or bounds. Several tests lay the same text out
 * twice and compare the results.
 */
#include "text/schrift_info.h"

#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_path_iterator.h"
#include "text/char_paths.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A text laid out on a scratch bitmap in pixel units, the object centred
// on the origin.
struct Layout {
    // Declared before Graphics so that the bitmap exists when the graphics is built on it.
    TGPBitmap Bitmap{4, 4};
    TMyGraphics Graphics{&Bitmap};
    TSchriftInfo Schrift;
    TFontInfo Font{QStringLiteral("Arial"), 10, 0xFF000000};
    TTextInfo Frame;
    TGPGraphicsPath TextPath;
    TGPRectF TextBounds;
    // Holds the characters of the latest run. Each call to Run replaces them.
    std::unique_ptr<TGPTextCharPaths> Chars;

    void Run(const QString& Text, const TGPRectF& TxtRect, float FldAngle = 0)
    {
        // The origin and the centre of TxtRect are passed as the two point arguments. TextPath and
        // TextBounds receive the combined path and the bounds.
        Chars = Schrift.CreateTextChars(Graphics, Text, TxtRect, Font, Frame, FldAngle, TextPath, TGPPointF{0, 0},
                                        RectFCenter(TxtRect), TextBounds);
    }
    TGPPointF CharCentre(int K) const { return RectFCenter(Chars->Items(K)->CharRect()); }
    TGPRectF PathBounds() const
    {
        TGPRectF B;
        TextPath.GetBounds(B);
        return B;
    }
    // Counts the sections of TextPath split by markers. NextMarker returns a count above zero
    // while sections remain.
    int Sections() const
    {
        TGPGraphicsPathIterator It(&TextPath);
        int N = 0, Start = 0, End = 0;
        while (It.NextMarker(Start, End) > 0)
            ++N;
        return N;
    }
};

// The angle of P about C on the page, clockwise from the x axis, 0..360.
double PageAngle(const TGPPointF& C, const TGPPointF& P)
{
    // With y pointing down, atan2 runs clockwise. Negative results are moved into 0..360, so
    // straight up, -90, becomes 270.
    const double A = std::atan2(P.Y - C.Y, P.X - C.X) * 180 / std::numbers::pi;
    return A < 0 ? A + 360 : A;
}

// A 300 × 100 rectangle centred on the origin.
const TGPRectF Wide{-150, -50, 300, 100};

}  // namespace

TEST(TextLayout, VerticalTextStacksTheCharactersOfOneLineOnly)
{
    Layout L;
    // Vertical text puts each character on a new line. Each one lies more than 5 px below the one
    // before and within 3 px of the first in x.
    L.Frame.SetTextRichtung(trSenkrecht);
    L.Run(QStringLiteral("ABC"), Wide);
    ASSERT_EQ(L.Chars->Count(), 3);
    for (int K = 1; K < 3; ++K) {
        EXPECT_TRUE(L.Chars->Items(K)->NewLine()) << K;
        EXPECT_GT(L.CharCentre(K).Y, L.CharCentre(K - 1).Y + 5) << K;
        EXPECT_NEAR(L.CharCentre(K).X, L.CharCentre(0).X, 3) << K;
    }

    // The line break gives no character of its own, so four remain, and only "C" starts a new
    // line.
    L.Run(QStringLiteral("AB\r\nCD"), Wide);
    ASSERT_EQ(L.Chars->Count(), 4);
    EXPECT_FALSE(L.Chars->Items(1)->NewLine());
    EXPECT_TRUE(L.Chars->Items(2)->NewLine());
    EXPECT_FALSE(L.Chars->Items(3)->NewLine());
}

TEST(TextLayout, SwungTextOfTwoLinesIsLaidOutStraight)
{
    Layout L;
    L.Frame.SetTextRichtung(trGeschwungen);
    // With two lines, swung text is laid out straight: all characters of the first line share its
    // top and have no turn.
    L.Run(QStringLiteral("ABCD\r\nEFGH"), Wide);
    ASSERT_EQ(L.Chars->Count(), 8);
    for (int K = 1; K < 4; ++K) {
        EXPECT_NEAR(L.Chars->Items(K)->CharRect().Y, L.Chars->Items(0)->CharRect().Y, 0.5) << K;
        EXPECT_FLOAT_EQ(L.Chars->Items(K)->Rotate(), 0) << K;
    }
    EXPECT_TRUE(L.Chars->Items(4)->NewLine());

    // One line follows the text path: the characters turn with it.
    L.Run(QStringLiteral("ABCDEFGH"), Wide);
    ASSERT_EQ(L.Chars->Count(), 8);
    bool Turned = false;
    // Passes when any character is turned by more than one degree.
    for (int K = 0; K < 8; ++K)
        Turned = Turned || std::abs(L.Chars->Items(K)->Rotate()) > 1;
    EXPECT_TRUE(Turned);
}

TEST(TextLayout, OverlapsAreMergedUnlessColoursCycleByCharacter)
{
    struct Case {
        TTextFuellung Fill;
        TTextOutline Outline;
        bool OnePerChar;
    };
    // A font-colour fill with an outline merges into one section. A multicolour fill, or no fill
    // with a multicolour outline, keeps one section per character.
    for (const Case& c : {Case{tfSchriftFarbe, toOutline, false}, Case{tfMehrfarbig, toNormal, true},
                          Case{tfOhne, toMultiColor, true}}) {
        Layout L;
        L.Schrift.SetTextFuellung(c.Fill);
        L.Schrift.SetTextOutline(c.Outline);
        L.Run(QStringLiteral("abc"), Wide);
        ASSERT_EQ(L.Chars->Count(), 3);
        if (c.OnePerChar)
            EXPECT_EQ(L.Sections(), 3) << c.Fill;
        else
            EXPECT_EQ(L.Sections(), 1) << c.Fill;
    }
}

TEST(TextLayout, CircleTextPlacesItsMiddleByKindAndAlignment)
{
    struct Case {
        TKreisTextArt Art;
        float Von, Bis;
        bool Umgekehrt;
        double Middle;
    };
    // Expected page angles of the middle character: 270 (top) for the upper half, about 89 for the
    // lower half, and 135 for the full circle from 225 to 45.
    const Case cases[] = {
        {ktaHalbOben, 0, 0, false, 270},
        {ktaHalbUnten, 0, 0, false, 89},
        {ktaVollkreis, 225, 45, false, 135},
    };
    const TGPRectF Rect{-50, -30, 100, 60};
    for (const Case& c : cases) {
        Layout L;
        L.Frame.SetTextRichtung(trKreisfoermig);
        L.Frame.SetKreisTextArt(c.Art);
        L.Frame.SetVonWinkel(c.Von);
        L.Frame.SetBisWinkel(c.Bis);
        L.Frame.SetUmgekehrt(c.Umgekehrt);
        L.Frame.SetJustification(btjustCenter);
        L.Run(QStringLiteral("WOW"), Rect);
        ASSERT_EQ(L.Chars->Count(), 3) << c.Middle;
        const TGPPointF Middle = L.CharCentre(1);
        EXPECT_NEAR(PageAngle({0, 0}, Middle), c.Middle, 0.5) << c.Middle;

        // On the circle of radius 30 (the smaller side), the baseline half
        // a line height inside it.
        const auto GPFont = L.Font.CreateFont(L.Graphics);
        // The height of "Xy" in the 10 px font is taken as the line height.
        const float LineHeight = L.Graphics.TextSize(QStringLiteral("Xy"), GPFont.get()).Height;
        EXPECT_NEAR(std::hypot(Middle.X, Middle.Y), 30 - LineHeight / 2, 0.5) << c.Middle;
        EXPECT_EQ(L.Sections(), 1);
    }
}

TEST(TextLayout, CircleTextRunsClockwiseOnTopAndCounterClockwiseBelow)
{
    const TGPRectF Rect{-50, -50, 100, 100};
    for (const TKreisTextArt Art : {ktaHalbOben, ktaHalbUnten}) {
        Layout L;
        L.Frame.SetTextRichtung(trKreisfoermig);
        L.Frame.SetKreisTextArt(Art);
        L.Frame.SetJustification(btjustLeft);
        L.Run(QStringLiteral("AB"), Rect);
        ASSERT_EQ(L.Chars->Count(), 2);
        const double A = PageAngle({0, 0}, L.CharCentre(0));
        const double B = PageAngle({0, 0}, L.CharCentre(1));
        // On top, angles grow from left to right and the character turns by 270 - A. Below, angles
        // fall and the turn is 90 - A. For example, A = 260 gives a turn of 10.
        if (Art == ktaHalbOben) {
            EXPECT_GT(A, 180);
            EXPECT_GT(B, A);  // clockwise: growing angles
            EXPECT_NEAR(L.Chars->Items(0)->Rotate(), 270 - A, 1);
        } else {
            EXPECT_LT(A, 179);
            EXPECT_LT(B, A);
            EXPECT_NEAR(L.Chars->Items(0)->Rotate(), 90 - A, 1);
        }
    }
}

TEST(TextLayout, CircleTextWithLinesHigherThanTheRadiusMakesNothing)
{
    Layout L;
    L.Frame.SetTextRichtung(trKreisfoermig);
    // A radius of 4 px is less than one line of the 10 px font, so no characters and no path
    // points result.
    L.Run(QStringLiteral("ABC"), TGPRectF{-4, -4, 8, 8});
    EXPECT_EQ(L.Chars->Count(), 0);
    EXPECT_EQ(L.TextPath.GetPointCount(), 0);
}

TEST(TextLayout, TurnedTextIsLaidOutInTheRectangleItsTurnCovers)
{
    Layout L;
    // An angle of 900 is a quarter turn, and word break lets the text wrap to the turned
    // rectangle.
    L.Frame.SetAngle(900);
    L.Frame.SetWordBreak(true);
    L.Schrift.SetTextRotFuellung(trfText);
    L.Run(QStringLiteral("eins zwei drei vier fünf sechs sieben acht"), Wide);
    ASSERT_GT(L.Chars->Count(), 0);
    // Before the turn: a column 100 wide and up to 300 high about the centre.
    EXPECT_GE(L.TextBounds.X, -50);
    EXPECT_LE(L.TextBounds.X + L.TextBounds.Width, 50);
    EXPECT_GT(L.TextBounds.Height, 100);
    EXPECT_NEAR(L.TextBounds.Y + L.TextBounds.Height / 2, 0, 10);
    // After it: lying across the 300 × 100 rectangle.
    const TGPRectF B = L.PathBounds();
    EXPECT_GT(B.Width, 100);
    EXPECT_GE(B.Y, -50.5);
    EXPECT_LE(B.Y + B.Height, 50.5);
}

TEST(TextLayout, FillReferenceFollowsTheFillTurning)
{
    // Text turned by 90, object by 30: unturned, after the text's turn,
    // after both.
    for (const TTextRotFuellung Turn : {trfText, trfFeld, trfKeine, trfZeichen}) {
        Layout L;
        L.Schrift.SetTextRotFuellung(Turn);
        L.Frame.SetAngle(900);
        const QString Text = QStringLiteral("Abc");
        L.Run(Text, Wide, 30);
        const TGPRectF Final = L.PathBounds();

        Layout Unturned;
        Unturned.Frame.SetAngle(900);
        Unturned.Schrift.SetTextRotFuellung(trfKeine);
        TGPGraphicsPath Path;
        TGPRectF Bounds;
        // The reference layout is turned by 90 with fill turning off and no object angle. Flat
        // takes its path bounds.
        Unturned.Chars = Unturned.Schrift.CreateTextChars(Unturned.Graphics, Text, Wide, Unturned.Font,
                                                          Unturned.Frame, 0, 0, Path, {0, 0}, {0, 0}, Bounds);
        TGPRectF Flat;
        Path.GetBounds(Flat);

        switch (Turn) {
        case trfText:
            EXPECT_NEAR(L.TextBounds.Width, Flat.Width, 1);
            EXPECT_NEAR(L.TextBounds.Height, Flat.Height, 1);
            break;
        case trfFeld:
            // Turned by 90: the sides exchanged.
            EXPECT_NEAR(L.TextBounds.Width, Flat.Height, 1);
            EXPECT_NEAR(L.TextBounds.Height, Flat.Width, 1);
            break;
        default:
            // Taken before the overlaps are merged.
            EXPECT_NEAR(L.TextBounds.Width, Final.Width, 1);
            EXPECT_NEAR(L.TextBounds.Height, Final.Height, 1);
            break;
        }
    }
}

TEST(TextLayout, DancingListsTurnAndMoveTheCharactersInTurn)
{
    Layout L;
    L.Schrift.SetCharRotate(true);
    // The list is used in turn and starts again: the turns go -10, 10, -10, 10.
    L.Schrift.SetCharRotates({-10, 10});
    L.Run(QStringLiteral("ABCD"), Wide);
    ASSERT_EQ(L.Chars->Count(), 4);
    for (int K = 0; K < 4; ++K)
        EXPECT_FLOAT_EQ(L.Chars->Items(K)->Rotate(), K % 2 ? 10 : -10) << K;

    Layout Still;
    Still.Run(QStringLiteral("ABCD"), Wide);
    Layout Moved;
    Moved.Schrift.SetCharOffset(true);
    // The offsets cycle like the turns: each character moves down 6 px, then up 6 px, against the
    // still layout.
    Moved.Schrift.SetCharOffsets({{0, 6}, {0, -6}});
    Moved.Run(QStringLiteral("ABCD"), Wide);
    for (int K = 0; K < 4; ++K)
        EXPECT_NEAR(Moved.CharCentre(K).Y - Still.CharCentre(K).Y, K % 2 ? -6 : 6, 0.01) << K;
}

TEST(TextLayout, OlderSchemeDropsBrokenBars)
{
    Layout L;
    // With the older alignment scheme the broken bar is left out, so only A and B remain.
    L.Frame.SetNeueAusricht(false);
    L.Run(QStringLiteral("A¦B"), Wide);
    EXPECT_EQ(L.Chars->Count(), 2);
}

TEST(TextLayout, FormTextStaysInsideTheForm)
{
    Layout L;
    TGPGraphicsPath Form;
    Form.AddEllipse(-100.0f, -100.0f, 200.0f, 200.0f);
    L.Frame.SetJustification(btjustFull);
    const QString Text = QStringLiteral("Dieser Text füllt die Form eines Kreises mit vielen Wörtern aus.");
    // The overload with a form path fills the circle of radius 100. The path must stay inside it
    // within 1 px.
    L.Chars = L.Schrift.CreateTextChars(L.Graphics, Text, TGPRectF{-100, -100, 200, 200}, Form, L.Font, L.Frame, 0,
                                        L.TextPath, L.TextBounds);
    ASSERT_GT(L.Chars->Count(), 10);
    const TGPRectF B = L.PathBounds();
    EXPECT_GE(B.X, -101);
    EXPECT_LE(B.X + B.Width, 101);
    EXPECT_GE(B.Y, -101);
    EXPECT_LE(B.Y + B.Height, 101);

    // A fill turning with the text keeps the unturned bounds as reference.
    L.Schrift.SetTextFuellung(tfFuellung);
    L.Schrift.SetTextRotFuellung(trfText);
    TGPGraphicsPath Flat;
    TGPRectF FlatBounds;
    L.Schrift.CreateTextChars(L.Graphics, Text, TGPRectF{-100, -100, 200, 200}, Form, L.Font, L.Frame, 0, Flat,
                              FlatBounds);
    L.Chars = L.Schrift.CreateTextChars(L.Graphics, Text, TGPRectF{-100, -100, 200, 200}, Form, L.Font, L.Frame, 45,
                                        L.TextPath, L.TextBounds);
    EXPECT_TRUE(SameRectF(L.TextBounds, FlatBounds));
    EXPECT_FALSE(SameRectF(L.PathBounds(), FlatBounds));
}
