/*
 * Tests text laid along a path one character at a time with TGPTextCharPaths, built from a
 * scratch-bitmap graphics, a path, the text, a font family and an em size. They check which
 * characters are kept when the path is too short, how characters are spaced and turned along the
 * path, how neighbours are kept apart at sharp bends, and that blank text yields no characters.
 * Further tests cover the colour cycle index, multi-colour fills of marker sections, twisted text
 * built from a string outline with lists of turns and moves, line rectangles, placing single
 * glyphs, and the glow hull and band. Who identifies each character by its string-layout reference
 * x, so the characters kept on a short path can be matched against the full layout.
 */
#include "text/char_paths.h"

#include "decoration/tests/render_probe.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_path_iterator.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/gdiplus/gp_string_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Em size used by every layout and string outline here, so size checks such as the half-em line
// gap scale with it.
constexpr float kEm = 50;

const TGPFontFamily& Arial()
{
    // A function-local static, so all tests share one family object, built on first use.
    static const TGPFontFamily Family(QStringLiteral("Arial"));
    return Family;
}

TGPGraphicsPath Line(TGPPointF A, TGPPointF B)
{
    TGPGraphicsPath Path;
    Path.AddLine(A, B);
    return Path;
}

// The text laid along Path by a graphics on a scratch bitmap.
std::unique_ptr<TGPTextCharPaths> AlongPath(const TGPGraphicsPath& Path, const QString& Text, bool RotateChars,
                                            TAlignment Alignment)
{
    // The bitmap only gives the graphics something to draw on; the layouts here run far past its
    // four pixels.
    TGPBitmap Bitmap(4, 4);
    TMyGraphics Graphics(&Bitmap);
    return std::make_unique<TGPTextCharPaths>(Graphics, Path, Text, &Arial(), kEm, 0, RotateChars, Alignment);
}

// The string-layout reference x of each character: who it is.
std::vector<float> Who(const TGPTextCharPaths& Chars)
{
    // These values are later matched with exact float equality (std::find, std::equal), so two
    // layouts of the same text must give identical reference x values.
    std::vector<float> Xs;
    for (int K = 0; K < Chars.Count(); ++K)
        Xs.push_back(Chars.Items(K)->Center().X);
    return Xs;
}

TGPRectF Bounds(const TGPGraphicsPath& Path)
{
    TGPRectF B;
    Path.GetBounds(B);
    return B;
}

bool Overlap(const TGPGraphicsPath& A, const TGPGraphicsPath& B)
{
    // The region starts as A's filled area; after Intersect it holds only what both outlines
    // cover.
    TGPRegion RA(&A);
    RA.Intersect(&B);
    return !RA.IsEmpty();
}

const QString kText = QStringLiteral("ABCDEFGHIJKLMN");

TEST(CharPaths, TextLongerThanItsPathKeepsStartEndOrMiddle)
{
    // A 5000-unit path is long enough for the whole text, so this gives the reference x of all 14
    // characters.
    const auto Full = AlongPath(Line({0, 100}, {5000, 100}), kText, true, taLeftJustify);
    const std::vector<float> All = Who(*Full);
    ASSERT_EQ(All.size(), size_t(kText.size()));
    // The short path is 45% of the text length: if TextLen is 600, Length is 270, too short for
    // the whole text.
    const float Length = Full->TextLen() * 0.45f;
    const TGPGraphicsPath Short = Line({0, 100}, {Length, 100});

    struct Case {
        TAlignment Alignment;
        const char* Name;
    };
    for (const Case& C : {Case{taLeftJustify, "start"}, Case{taRightJustify, "end"}, Case{taCenter, "middle"}}) {
        const auto Chars = AlongPath(Short, kText, true, C.Alignment);
        const std::vector<float> Kept = Who(*Chars);
        ASSERT_GT(Kept.size(), 3u) << C.Name;
        // In integer arithmetic 14 * 2 / 3 is 9, so at most 8 of the 14 characters may be kept.
        ASSERT_LT(Kept.size(), All.size() * 2 / 3) << C.Name;
        // A run of neighbours of the whole text, in order.
        const auto First = std::find(All.begin(), All.end(), Kept.front());
        ASSERT_NE(First, All.end()) << C.Name;
        // std::equal from First only passes if the kept characters form a consecutive run of the
        // full layout.
        EXPECT_TRUE(std::equal(Kept.begin(), Kept.end(), First)) << C.Name;
        const size_t From = size_t(First - All.begin());
        if (C.Alignment == taLeftJustify) {
            EXPECT_EQ(From, 0u);
        } else if (C.Alignment == taRightJustify) {
            EXPECT_EQ(From + Kept.size(), All.size());
        } else {
            // The middle character "H" is kept, about as many on each side.
            EXPECT_LE(From, 7u);
            EXPECT_GT(From + Kept.size(), 7u);
            // The characters dropped before and after the run may differ by at most two.
            EXPECT_LE(std::abs(int(From) - int(All.size() - From - Kept.size())), 2);
        }
        // Every kept character lies on the path.
        for (int K = 0; K < Chars->Count(); ++K) {
            // The centre of CharRect is where the character was placed on the path, unlike the
            // reference x from Who.
            const TGPPointF M = RectFCenter(Chars->Items(K)->CharRect());
            EXPECT_GE(M.X, 0) << C.Name;
            EXPECT_LE(M.X, Length) << C.Name;
            EXPECT_FLOAT_EQ(M.Y, 100) << C.Name;
        }
    }
}

TEST(CharPaths, StartLayoutKeepsTheStringSpacingAlongAStraightPath)
{
    // The path starts at x = 20, so a start-aligned first character begins there and its centre
    // lies half its width further on.
    const auto Chars = AlongPath(Line({20, 300}, {3000, 300}), QStringLiteral("HHH"), true, taLeftJustify);
    ASSERT_EQ(Chars->Count(), 3);
    const TGPTextCharInfo& First = *Chars->Items(0);
    EXPECT_NEAR(RectFCenter(First.CharRect()).X, 20 + First.CharRect().Width / 2, 0.01);
    // The gaps of "HH" are wider than the width of "|": nothing collides.
    for (int K = 1; K < 3; ++K) {
        // Step is the distance between neighbours in the string layout; on a straight path the
        // placed centres must keep exactly that distance.
        const float Step = Chars->Items(K)->Center().X - Chars->Items(K - 1)->Center().X;
        EXPECT_NEAR(RectFCenter(Chars->Items(K)->CharRect()).X - RectFCenter(Chars->Items(K - 1)->CharRect()).X,
                    Step, 0.01);
    }
}

TEST(CharPaths, CharactersTurnWithThePathOnlyWhenAsked)
{
    // Right along the top, then straight down.
    TGPGraphicsPath Bend;
    // The top leg is only 100 long, so most of the thirty "I"s at em 50 land on the 2000-long
    // downward leg.
    const TGPPointF Corner[3] = {{0, 0}, {100, 0}, {100, 2000}};
    Bend.AddLines(Corner, 3);
    const QString Text = QString(30, QChar('I'));

    const auto Upright = AlongPath(Bend, Text, false, taLeftJustify);
    const auto Turned = AlongPath(Bend, Text, true, taLeftJustify);
    ASSERT_EQ(Upright->Count(), Text.size());
    ASSERT_EQ(Turned->Count(), Text.size());
    // The unturned outline of one "I", the reference for both layouts.
    const TGPRectF Glyph = Bounds(Upright->Items(0)->CharPath());
    int Down = 0;
    for (int K = 0; K < Text.size(); ++K) {
        // Upright: every "I" keeps its narrow, tall outline.
        const TGPRectF U = Bounds(Upright->Items(K)->CharPath());
        EXPECT_EQ(Upright->Items(K)->Rotate(), 0);
        EXPECT_NEAR(U.Width, Glyph.Width, 0.01);
        EXPECT_NEAR(U.Height, Glyph.Height, 0.01);
        // Turned: on the way down the "I" lies across the path.
        const TGPTextCharInfo& T = *Turned->Items(K);
        const TGPPointF M = RectFCenter(T.CharRect());
        // Characters on the top leg have centre y 0; the threshold of 1 separates those on the
        // downward leg with room for float error.
        if (M.Y > 1) {
            ++Down;
            EXPECT_FLOAT_EQ(T.Rotate(), -90);
            // A quarter turn swaps the outline's extent, so its width matches the upright glyph's
            // height.
            EXPECT_NEAR(Bounds(T.CharPath()).Width, Glyph.Height, 0.01);
        } else {
            EXPECT_EQ(T.Rotate(), 0);
        }
    }
    // More than three characters must be on the downward leg, so the rotation checks are really
    // exercised.
    EXPECT_GT(Down, 3);
}

TEST(CharPaths, NeighboursOnASharpBendDoNotTouch)
{
    // A hairpin: out to the right and straight back below.
    TGPGraphicsPath Hairpin;
    // Out 200 to the right, then back to x = 0 ending 40 lower, so the return leg runs close
    // beside the outgoing one.
    const TGPPointF Points[3] = {{0, 100}, {200, 100}, {0, 140}};
    Hairpin.AddLines(Points, 3);
    const auto Chars = AlongPath(Hairpin, QStringLiteral("WWWWWWWW"), true, taLeftJustify);
    ASSERT_GT(Chars->Count(), 3);
    for (int K = 1; K < Chars->Count(); ++K)
        EXPECT_FALSE(Overlap(Chars->Items(K - 1)->CharPath(), Chars->Items(K)->CharPath())) << K;
    // The same text with no bend to pass keeps its string spacing; around
    // the bend it had to move on.
    const auto Straight = AlongPath(Line({0, 100}, {2000, 100}), QStringLiteral("WWWWWWWW"), true, taLeftJustify);
    EXPECT_LT(Chars->Count(), Straight->Count());
}

TEST(CharPaths, BlankTextBuildsNoCharacters)
{
    // Text of spaces only, with centre alignment, and an empty string both give no character
    // entries.
    EXPECT_EQ(AlongPath(Line({0, 0}, {500, 0}), QStringLiteral("   "), true, taCenter)->Count(), 0);
    EXPECT_EQ(AlongPath(Line({0, 0}, {500, 0}), QString(), true, taLeftJustify)->Count(), 0);
}

TEST(CharPaths, ColourCycleRunsRoundOrSwings)
{
    struct Case {
        int Count;
        bool Swing;
        std::vector<int> Expected;
    };
    // Without swing the index is Step modulo Count (0, 1, 2, 0, ...); with swing it runs up and
    // back, so Count 3 repeats every 4 steps as 0, 1, 2, 1, and Count 1 stays 0 either way.
    for (const Case& C : {Case{3, false, {0, 1, 2, 0, 1, 2, 0}}, Case{3, true, {0, 1, 2, 1, 0, 1, 2}},
                          Case{2, true, {0, 1, 0, 1, 0}}, Case{1, true, {0, 0, 0}}, Case{1, false, {0, 0}}}) {
        std::vector<int> Got;
        for (size_t Step = 0; Step < C.Expected.size(); ++Step)
            Got.push_back(ColorCycleIndex(int(Step), C.Count, C.Swing));
        EXPECT_EQ(Got, C.Expected) << C.Count << " " << C.Swing;
    }
}

// Five squares side by side, each its own marker section.
TGPGraphicsPath FiveSquares()
{
    TGPGraphicsPath Path;
    for (int K = 0; K < 5; ++K) {
        // Squares at x = 10, 30, ..., 90, each 10 wide, so square K has its centre at 15 + 20K,
        // where the pixels are read below.
        Path.AddRectangle(TGPRectF{float(10 + 20 * K), 10, 10, 10});
        // Each marker ends one square's section, and FillMultiColors gives each section its own
        // colour.
        Path.SetMarker();
    }
    return Path;
}

TEST(CharPaths, MultiColourFillGivesEachCharacterItsColour)
{
    const TGPGraphicsPath Squares = FiveSquares();
    const TGPColors RGB = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    for (bool Swing : {false, true}) {
        // An empty object is enough: the path and colours are passed to FillMultiColors.
        const TGPTextCharPaths Chars;
        auto Bitmap = Render(120, 30, [&](TMyGraphics& G) { Chars.FillMultiColors(G, Squares, RGB, Swing); });
        // With swing the fourth and fifth squares go back down the list (green, red); without it
        // they start again at red.
        const std::vector<ARGB> Expected = Swing ? std::vector<ARGB>{RGB[0], RGB[1], RGB[2], RGB[1], RGB[0]}
                                                 : std::vector<ARGB>{RGB[0], RGB[1], RGB[2], RGB[0], RGB[1]};
        for (int K = 0; K < 5; ++K)
            EXPECT_EQ(PixelAt(*Bitmap, 15 + 20 * K, 15), Expected[size_t(K)]) << K << " " << Swing;
    }
    // No colours, nothing filled.
    const TGPTextCharPaths Chars;
    // An empty colour list leaves every pixel transparent.
    EXPECT_TRUE(AllTransparent(*Render(120, 30, [&](TMyGraphics& G) { Chars.FillMultiColors(G, Squares, {}, false); })));
}

TGPGraphicsPath TwoLines()
{
    TGPGraphicsPath Text;
    // "\r\n" breaks the text into two lines; the test iterates this outline by marker and expects
    // one section per character.
    Text.AddString(QStringLiteral("AB\r\nCD"), -1, &Arial(), 0, kEm, TGPPointF{0, 0},
                   TGPStringFormat::GenericTypographic());
    return Text;
}

TEST(CharPaths, TwistedCharactersTakeTheListsInTurnAndFindTheirLines)
{
    const TGPGraphicsPath Text = TwoLines();
    TGPGraphicsPath RotPath;
    // The turns {-5, 5, 7} and moves {(0, 2), (0, -2)} are used in turn and start again when used
    // up, as Turns and Moves below spell out for four characters.
    const TGPTextCharPaths Chars(Text, true, true, {-5, 5, 7}, {{0, 2}, {0, -2}}, RotPath, TGPRectF{}, 0);
    ASSERT_EQ(Chars.Count(), 4);
    TGPGraphicsPathIterator Sections(&Text);
    TGPGraphicsPath Section;
    // The fourth character takes the first turn again, and the moves alternate between +2 and -2
    // in y.
    const float Turns[4] = {-5, 5, 7, -5};
    const float Moves[4] = {2, -2, 2, -2};
    for (int K = 0; K < 4; ++K) {
        ASSERT_GT(Sections.NextMarker(&Section), 0);
        const TGPTextCharInfo& C = *Chars.Items(K);
        EXPECT_EQ(C.Rotate(), Turns[K]);
        // The box is the unturned outline's, moved.
        const TGPRectF Original = Bounds(Section);
        EXPECT_FLOAT_EQ(C.CharRect().X, Original.X);
        EXPECT_FLOAT_EQ(C.CharRect().Y, Original.Y + Moves[K]);
        // The outline is the section turned about its box's centre, moved.
        TGPGraphicsPath Expected(Section);
        // The expected outline turns by the negated angle, so Rotate() reports the angle with the
        // opposite sign to RotateAt.
        RotateAt(Expected, -Turns[K], RectFCenter(Original));
        Translate(Expected, 0, Moves[K]);
        const TGPRectF E = Bounds(Expected), A = Bounds(C.CharPath());
        EXPECT_NEAR(A.X, E.X, 1e-3);
        EXPECT_NEAR(A.Y, E.Y, 1e-3);
        EXPECT_NEAR(A.Width, E.Width, 1e-3);
        EXPECT_NEAR(A.Height, E.Height, 1e-3);
        // Only "C", the first character after the line break, starts a new line.
        EXPECT_EQ(C.NewLine(), K == 2) << K;
    }
    // RotPath holds the whole twisted text, a section per character.
    TGPGraphicsPathIterator Twisted(&RotPath);
    int Count = 0;
    while (Twisted.NextMarker(&Section) > 0) {
        const TGPRectF B = Bounds(Section);
        // Each section of RotPath has the width of the matching character's outline.
        EXPECT_NEAR(B.Width, Bounds(Chars.Items(Count)->CharPath()).Width, 0.01);
        ++Count;
    }
    EXPECT_EQ(Count, 4);

    TRectFDynArray Rects;
    // false gives one rectangle per line of text, true one rectangle around all lines.
    ASSERT_TRUE(Chars.GetLineRects(Rects, false));
    ASSERT_EQ(Rects.size(), 2u);
    EXPECT_LT(Rects[0].GetBottom(), Rects[1].GetBottom());
    // The second line lies more than half an em below the first.
    EXPECT_GT(Rects[1].Y, Rects[0].Y + kEm / 2);
    ASSERT_TRUE(Chars.GetLineRects(Rects, true));
    ASSERT_EQ(Rects.size(), 1u);
    TRectFDynArray Each;
    Chars.GetLineRects(Each, false);
    EXPECT_FLOAT_EQ(Rects[0].Y, Each[0].Y);
    EXPECT_FLOAT_EQ(Rects[0].GetBottom(), Each[1].GetBottom());
    // The merged rectangle runs from the first line's top to the second line's bottom and starts
    // at the leftmost line.
    EXPECT_FLOAT_EQ(Rects[0].X, std::min(Each[0].X, Each[1].X));

    const TGPTextCharPaths None;
    // An empty object returns false and empties the output, which held one rectangle before.
    EXPECT_FALSE(None.GetLineRects(Rects, true));
    EXPECT_TRUE(Rects.empty());
}

TEST(CharPaths, CharacterPlacedAboutItsOriginAndTurned)
{
    TGPGraphicsPath Glyph;
    Glyph.AddRectangle(TGPRectF{-5, -10, 10, 20});
    TGPTextCharPaths Chars;
    // The 10 x 20 glyph is centred on its origin; placed at (100, 50) and turned 90 its bounds
    // become 20 x 10 around that point, so X = 90 and Y = 45.
    Chars.AddCharPath(Glyph, {100, 50}, 90, TGPRectF{0, -30, 0, 60});
    // The rectangle gives the line's top offset and height: the box is x = 200 - 5 = 195, y = 50 -
    // 30 = 20, 10 wide and 60 high.
    Chars.AddCharPath(Glyph, {200, 50}, 0, TGPRectF{0, -30, 0, 60});
    ASSERT_EQ(Chars.Count(), 2);
    const TGPRectF Turned = Bounds(Chars.Items(0)->CharPath());
    EXPECT_NEAR(Turned.X, 90, 1e-4);
    EXPECT_NEAR(Turned.Y, 45, 1e-4);
    EXPECT_NEAR(Turned.Width, 20, 1e-4);
    EXPECT_NEAR(Turned.Height, 10, 1e-4);
    EXPECT_EQ(Chars.Items(0)->Rotate(), 90);
    // The box: the glyph's width, the line's height, centred on the place.
    const TGPRectF Box = Chars.Items(1)->CharRect();
    EXPECT_EQ(Box, (TGPRectF{195, 20, 10, 60}));

    TGPGraphicsPath All;
    // GetTextPath joins the outlines with one marker section per character, so two sections come
    // back.
    Chars.GetTextPath(All);
    TGPGraphicsPathIterator Sections(&All);
    TGPGraphicsPath Section;
    int Count = 0;
    while (Sections.NextMarker(&Section) > 0)
        ++Count;
    EXPECT_EQ(Count, 2);

    // SetCount only shrinks: asking for 5 leaves 2, and a negative count empties the list.
    Chars.SetCount(5);
    EXPECT_EQ(Chars.Count(), 2);
    Chars.SetCount(-1);
    EXPECT_EQ(Chars.Count(), 0);
}

TEST(CharPaths, GlowHullOfASquareIsItsColumnsGrownByTheThickness)
{
    TGPGraphicsPath Glyph;
    Glyph.AddRectangle(TGPRectF{10, 10, 20, 30});
    const TGPTextCharInfo Char(Glyph);
    TGPRegion Hull;
    Hull.MakeEmpty();
    TGPPointF Ptl, Pbl, Ptr, Pbr;
    // A thickness of 2 grows the hull around the square: 1.5 outside a corner is inside the hull,
    // 2.5 outside an edge is not.
    Char.AddOversized(Hull, 2, Ptl, Pbl, Ptr, Pbr);
    EXPECT_TRUE(Hull.IsVisible(8.5f, 8.5f));
    EXPECT_TRUE(Hull.IsVisible(31.5f, 41.5f));
    EXPECT_FALSE(Hull.IsVisible(7.5f, 20));
    EXPECT_FALSE(Hull.IsVisible(20, 42.5f));
    EXPECT_EQ(Ptl, (TGPPointF{10, 10}));
    EXPECT_EQ(Pbl, (TGPPointF{10, 40}));
    // The right-hand corners come back at x = 29, one less than the square's right edge at 30.
    EXPECT_EQ(Ptr, (TGPPointF{29, 10}));
    EXPECT_EQ(Pbr, (TGPPointF{29, 40}));

    TGPGraphicsPath Outline;
    // Given the corners from AddOversized, AddBoundsPath outlines the square itself, not the grown
    // hull.
    Char.AddBoundsPath(Outline, 2, Ptl, Pbl, Ptr, Pbr);
    EXPECT_EQ(Bounds(Outline), (TGPRectF{10, 10, 20, 30}));
}

TEST(CharPaths, GlowBandJoinsTheCharactersOfALineAndIsBuiltOnce)
{
    // Two squares on a line, 20 apart.
    TGPGraphicsPath Text;
    Text.AddRectangle(TGPRectF{20, 40, 20, 20});
    Text.SetMarker();
    Text.AddRectangle(TGPRectF{60, 40, 20, 20});
    Text.SetMarker();
    TGPGraphicsPath RotPath;
    // Without turns or moves each marker section simply becomes one character.
    TGPTextCharPaths Chars(Text, false, false, {}, {}, RotPath, TGPRectF{}, 0);
    ASSERT_EQ(Chars.Count(), 2);
    const TGPRectF TxtRect{20, 40, 60, 20};
    auto Bitmap = Render(100, 100, [&](TMyGraphics& G) { Chars.DrawGlowChars(G, TxtRect, 0xFFFF0000, 2, 0); });
    // The gap between them glows as strongly as the characters.
    EXPECT_GT(AlphaAt(*Bitmap, 30, 50), 150);
    EXPECT_NEAR(AlphaAt(*Bitmap, 50, 50), AlphaAt(*Bitmap, 30, 50), 30);
    EXPECT_EQ(PixelAt(*Bitmap, 50, 50) & 0xFFFFFF, 0xFF0000u);
    // It fades outside and is gone well away.
    EXPECT_LT(AlphaAt(*Bitmap, 50, 68), AlphaAt(*Bitmap, 50, 58));
    // y = 90 is 30 below the squares' bottom edge at 60.
    EXPECT_EQ(AlphaAt(*Bitmap, 50, 90), 0);

    // After a second draw with thickness 8 the pointer is unchanged and a point 5 above the
    // squares is still outside, so the region built with thickness 2 is kept, not rebuilt.
    const TGPRegion* First = Chars.GlowRegion();
    Render(100, 100, [&](TMyGraphics& G) { Chars.DrawGlowChars(G, TxtRect, 0xFFFF0000, 8, 0); });
    EXPECT_EQ(Chars.GlowRegion(), First);
    EXPECT_FALSE(First->IsVisible(20, 35));
}

}  // namespace
