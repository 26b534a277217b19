// Painting of the six tile kinds: positions, pitches, joints, colour rows,
// rotation, the fill-kind mode and the diamond texture, probed in pixel
// mode (one unit one pixel).

#include "decoration/fill_kinds.h"
#include "decoration/pattern_tile_board.h"
#include "decoration/pattern_tile_hex.h"
#include "decoration/pattern_tile_rect.h"

#include "render_probe.h"

#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_matrix.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

// Grey is what HasGrey treats as a joint; Firebrick, Peru, Green, Orange and Olive are what the
// kinds paint with their default fills, while the last four are only set through SetColors.
constexpr ARGB Grey = 0xFF808080;
constexpr ARGB Firebrick = 0xFFB22222;
constexpr ARGB Peru = 0xFFCD853F;
constexpr ARGB Green = 0xFF008000;
constexpr ARGB Orange = 0xFFFFA500;
constexpr ARGB Olive = 0xFF808000;
constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Blue = 0xFF0000FF;
constexpr ARGB Lime = 0xFF00FF00;
constexpr ARGB Yellow = 0xFFFFFF00;

// Draws the tile once into a fresh W x H page; the overload below fills the whole page.
std::unique_ptr<TGPBitmap> Painted(TPatternTileBasic& Tile, int W, int H, const TGPRectF& OutRect)
{
    return Render(W, H, [&](TMyGraphics& G) { Tile.Draw(G, OutRect); });
}

std::unique_ptr<TGPBitmap> Painted(TPatternTileBasic& Tile, int W, int H)
{
    return Painted(Tile, W, H, {0, 0, float(W), float(H)});
}

// A multi-colour fill of exactly these colours.
void SetColors(TPatternFill& Fill, const std::vector<ARGB>& Colors)
{
    // The excess is trimmed from the end, the kept entries are overwritten and the rest appended:
    // {Red, Blue} on a fill with three colours deletes the third and overwrites the first two.
    Fill.SetFillType(pftMultiColor);
    // Deleting from the end keeps the indices of the entries overwritten next.
    while (Fill.ColorCount() > int(Colors.size()))
        Fill.DeleteColor(Fill.ColorCount() - 1);
    for (size_t i = 0; i < Colors.size(); ++i) {
        if (int(i) < Fill.ColorCount())
            Fill.SetFillColors(int(i), Colors[i]);
        else
            Fill.AddColor(Colors[i]);
    }
}

// Returns true at the first pixel within 10 of Grey; a page without joints is scanned in full and
// gives false.
bool HasGrey(const TGPBitmap& Bitmap)
{
    for (uint32_t Y = 0; Y < Bitmap.GetHeight(); ++Y)
        for (uint32_t X = 0; X < Bitmap.GetWidth(); ++X)
            if (ColourNear(PixelAt(Bitmap, int(X), int(Y)), Grey, 10))
                return true;
    return false;
}

// Exact comparison that also reports the coordinates when it fails.
#define EXPECT_PIXEL(B, X, Y, C) EXPECT_EQ(PixelAt(*(B), (X), (Y)), (C)) << "at " << (X) << ", " << (Y)

// --- Every kind

struct TKindCase {
    const char* Name;
    // Builds a fresh tile of one kind with its default settings.
    std::function<std::unique_ptr<TPatternTileBasic>()> Make;
    // A pixel inside a tile of the defaults.
    int X, Y;
};

template <class T>
std::unique_ptr<TPatternTileBasic> Make()
{
    return std::make_unique<T>();
}

// Built on first use and shared by every test that loops over all six kinds.
const std::vector<TKindCase>& Kinds()
{
    static const std::vector<TKindCase> Cases{
        {"rectangle", Make<TPatternTileRechteck>, 50, 25},  {"diamond", Make<TPatternTileRaute>, 2, 40},
        {"hexagon", Make<TPatternTileSechseck>, 2, 2},      {"octagon", Make<TPatternTileAchteck>, 2, 2},
        {"elbow", Make<TPatternTileEllenbogen>, 50, 50},    {"parquet", Make<TPatternTileParkett>, 25, 50},
    };
    return Cases;
}

// Pointers to every fill of the tile in a fixed order; a tile matching none of the first five
// casts must be parquet, otherwise the reference cast throws std::bad_cast.
std::vector<TPatternFill*> FillsOf(TPatternTileBasic& Tile)
{
    if (auto* T = dynamic_cast<TPatternTileRechteck*>(&Tile))
        return {&T->KachelFuellung()};
    if (auto* T = dynamic_cast<TPatternTileRaute*>(&Tile))
        return {&T->RautenFuellung()};
    if (auto* T = dynamic_cast<TPatternTileSechseck*>(&Tile))
        return {&T->Fuellung()};
    if (auto* T = dynamic_cast<TPatternTileAchteck*>(&Tile))
        return {&T->FuellungA(), &T->FuellungQ()};
    if (auto* T = dynamic_cast<TPatternTileEllenbogen*>(&Tile))
        return {&T->FuellungH(), &T->FuellungV()};
    auto& P = dynamic_cast<TPatternTileParkett&>(Tile);
    return {&P.FuellungH1(), &P.FuellungH2(), &P.FuellungV1(), &P.FuellungV2()};
}

TEST(PatternTilePaint, JointsOnlyWithWidthAndColour)
{
    // Per kind: the defaults paint grey joints; a joint width of 0 removes them; a joint colour
    // with alpha 0 removes them too while the tile pixel stays opaque.
    for (const TKindCase& Case : Kinds()) {
        SCOPED_TRACE(Case.Name);
        auto Tile = Case.Make();
        EXPECT_TRUE(HasGrey(*Painted(*Tile, 400, 400)));
        Tile->SetFugenBreite(0);
        // CreateTexture follows each change so that kinds holding a prebuilt brush, such as the
        // diamond, draw with the new setting.
        Tile->CreateTexture();
        EXPECT_FALSE(HasGrey(*Painted(*Tile, 400, 400)));
        Tile = Case.Make();
        // Masking off the top byte leaves grey's RGB with alpha 0.
        Tile->SetFugenFarbe(Grey & 0x00FFFFFF);
        Tile->CreateTexture();
        const auto B = Painted(*Tile, 400, 400);
        EXPECT_FALSE(HasGrey(*B));
        EXPECT_EQ(AlphaAt(*B, Case.X, Case.Y), 255);
    }
}

TEST(PatternTilePaint, TurnedTilesCoverTheRectangle)
{
    const TGPRectF Out{20, 30, 300, 200};
    // The outermost pixels of Out: 20 + 300 - 1 = 319 and 30 + 200 - 1 = 229.
    const std::array<std::array<int, 2>, 4> Corners{{{20, 30}, {319, 30}, {20, 229}, {319, 229}}};
    TFillBlending Solid(Blue);
    for (const TKindCase& Case : Kinds()) {
        SCOPED_TRACE(Case.Name);
        auto Tile = Case.Make();
        Tile->SetDrehung(30);
        Tile->CreateTexture();
        // A turned tiling keeps no brush; drawn plainly or with the solid fill, every corner pixel
        // must still come out opaque.
        EXPECT_EQ(Tile->Brush(), nullptr);
        const auto Direct = Painted(*Tile, 340, 260, Out);
        const auto Filled = Render(340, 260, [&](TMyGraphics& G) { Tile->Draw(G, Out, Solid); });
        for (const auto& [X, Y] : Corners) {
            EXPECT_EQ(AlphaAt(*Direct, X, Y), 255) << X << ", " << Y;
            EXPECT_EQ(AlphaAt(*Filled, X, Y), 255) << X << ", " << Y;
        }
    }
}

TEST(PatternTilePaint, FillKindMode)
{
    TFillBlending Solid(Blue);
    for (const TKindCase& Case : Kinds()) {
        SCOPED_TRACE(Case.Name);
        auto Tile = Case.Make();
        std::vector<std::pair<int, int>> Indices;
        // Each fill gets an extra colour and an advanced line index first, so the check after
        // drawing shows that Draw with a TFillBlending leaves those indices as they were.
        for (TPatternFill* Fill : FillsOf(*Tile)) {
            Fill->AddColor(0xFF123456);
            Fill->NextLineIdx(1);
            Indices.emplace_back(Fill->ColorIdx(), Fill->LineIdx());
        }
        // With the blending, tiles take its blue while the joints stay grey.
        const auto B = Render(400, 400, [&](TMyGraphics& G) { Tile->Draw(G, {0, 0, 400, 400}, Solid); });
        EXPECT_PIXEL(B, Case.X, Case.Y, Blue);
        EXPECT_TRUE(HasGrey(*B));
        const auto Fills = FillsOf(*Tile);
        for (size_t i = 0; i < Fills.size(); ++i)
            EXPECT_EQ(std::make_pair(Fills[i]->ColorIdx(), Fills[i]->LineIdx()), Indices[i]) << i;
    }
}

TEST(PatternTilePaint, NothingForDegenerateSizes)
{
    TPatternTileRechteck Rect;
    Rect.SetSizeX(0);
    EXPECT_TRUE(AllTransparent(*Painted(Rect, 200, 200)));
    // A pitch of 0.01 or less, or more than a million positions, is not
    // laid: such sizes come from damaged records.
    Rect.SetSizeX(0.005f);
    // Zeroing SetSizeF as well leaves a size of 0.005, under the 0.01 limit.
    Rect.SetSizeF(0);
    EXPECT_TRUE(AllTransparent(*Painted(Rect, 200, 200)));
    // Size 1 with no joints gives a pitch of 1; over 2000 x 2000 that is 4,000,000 positions,
    // above the million limit.
    Rect.SetSizeX(1);
    Rect.SetSizeY(1);
    EXPECT_TRUE(AllTransparent(*Painted(Rect, 200, 200, {0, 0, 2000, 2000})));
    TPatternTileParkett Parquet;
    // A parquet length of 0.004 with a joint width of -1 must paint nothing either.
    Parquet.SetLaenge(0.004f);
    Parquet.SetFugenBreite(-1);
    EXPECT_TRUE(AllTransparent(*Painted(Parquet, 200, 200)));
    TPatternTileSechseck Hexagon;
    Hexagon.SetGroesse(0);
    EXPECT_TRUE(AllTransparent(*Painted(Hexagon, 200, 200)));
    // An empty rectangle.
    TPatternTileRechteck Defaults;
    // Width 0 makes the rectangle empty even though its height is 100.
    EXPECT_TRUE(AllTransparent(*Painted(Defaults, 200, 200, {10, 10, 0, 100})));
}

// --- Rectangles

TEST(PatternTilePaint, RectangleDefaults)
{
    TPatternTileRechteck Tile;
    const auto B = Painted(Tile, 600, 500);
    // Along row 0 tiles alternate Firebrick and Peru, one at 50 and the next at 150, with the
    // joint at 104.
    EXPECT_PIXEL(B, 50, 25, Firebrick);
    EXPECT_PIXEL(B, 150, 25, Peru);
    EXPECT_PIXEL(B, 104, 25, Grey);
    // Row 1 starts at -75, so x 10 lies in its first tile, Peru, and x 80 in the Firebrick tile
    // after it.
    EXPECT_PIXEL(B, 10, 80, Peru);
    EXPECT_PIXEL(B, 80, 80, Firebrick);
    // Rows start at 0, -75, -50, -25, 0: the joint after the first tile.
    const std::array<int, 5> Starts{0, -75, -50, -25, 0};
    for (int Row = 0; Row < 5; ++Row) {
        // Rows repeat every 54 units, and Y = 27 + 54 * Row probes each row halfway down.
        const int S = Starts[size_t(Row)], Y = Row * 54 + 27;
        // Grey at S + 104 but not at S + 100 or S + 107 fixes where the first joint of each row
        // lies and how wide it is.
        EXPECT_PIXEL(B, S + 104, Y, Grey);
        EXPECT_NE(PixelAt(*B, S + 100, Y), Grey) << Row;
        EXPECT_NE(PixelAt(*B, S + 107, Y), Grey) << Row;
    }
    // Each row's first tile covers x = 10.
    const std::array<ARGB, 9> RowColors{Firebrick, Peru, Peru, Peru, Peru, Firebrick, Firebrick, Firebrick, Firebrick};
    for (int Row = 0; Row < 9; ++Row)
        EXPECT_PIXEL(B, 10, Row * 54 + 27, RowColors[size_t(Row)]);
}

TEST(PatternTilePaint, RectangleOffsets)
{
    struct TCase {
        TPatternTileRechteckVersatz Versatz;
        bool Fortlaufend;
        std::array<int, 4> Starts;
    };
    // Each case lists the start of the first tile for rows 0 to 3: ptrvHalbe alternates 0 and -50
    // whatever the flag, and ptrvDreiViertel steps back 25 a row.
    const std::vector<TCase> Cases{
        {ptrvHalbe, true, {0, -50, 0, -50}},   {ptrvHalbe, false, {0, -50, 0, -50}},
        {ptrvViertel, false, {0, -75, 0, -75}}, {ptrvKein, true, {0, 0, 0, 0}},
        {ptrvDreiViertel, true, {0, -25, -50, -75}},
    };
    for (const TCase& Case : Cases) {
        // The trace label joins the offset value and the flag, so enum value 2 with true shows as
        // 21.
        SCOPED_TRACE(int(Case.Versatz) * 10 + Case.Fortlaufend);
        TPatternTileRechteck Tile;
        Tile.SetVersatz(Case.Versatz);
        Tile.SetFortlaufend(Case.Fortlaufend);
        const auto B = Painted(Tile, 400, 240);
        for (int Row = 0; Row < 4; ++Row) {
            const int S = Case.Starts[size_t(Row)], Y = Row * 54 + 27;
            EXPECT_PIXEL(B, S + 104, Y, Grey);
            EXPECT_NE(PixelAt(*B, S + 100, Y), Grey) << Row;
        }
        // Without an offset every row starts one colour earlier.
        if (Case.Versatz == ptrvKein) {
            for (int Row = 0; Row < 4; ++Row)
                EXPECT_PIXEL(B, 10, Row * 54 + 27, Row % 2 == 0 ? Firebrick : Peru);
        }
    }
}

TEST(PatternTilePaint, RectangleWithoutJointsAbuts)
{
    TPatternTileRechteck Tile;
    Tile.SetSizeF(0);
    const auto B = Painted(Tile, 400, 200);
    EXPECT_FALSE(HasGrey(*B));
    // With no joints each tile is exactly 100 wide: Firebrick ends at 99 and Peru runs from 100 to
    // 199.
    EXPECT_PIXEL(B, 99, 25, Firebrick);
    EXPECT_PIXEL(B, 100, 25, Peru);
    EXPECT_PIXEL(B, 199, 25, Peru);
}

TEST(PatternTilePaint, UnturnedTilesKeepTheTransform)
{
    TPatternTileRechteck Tile;
    TGPMatrix Before, After;
    const auto B = Render(300, 100, [&](TMyGraphics& G) {
        // The tiles are drawn through this translation, so the joint moves from 104 to 111 and x
        // 104 turns Firebrick; the transform read after Draw must match the one read before.
        G.TranslateTransform(7, 0);
        G.GetTransform(&Before);
        Tile.Draw(G, {0, 0, 300, 100});
        G.GetTransform(&After);
    });
    EXPECT_EQ(Before.GetElements(), After.GetElements());
    EXPECT_PIXEL(B, 111, 25, Grey);
    EXPECT_PIXEL(B, 104, 25, Firebrick);
}

TEST(PatternTilePaint, TurnedAboutTheCentre)
{
    // Turned by 30 degrees: the unturned tiling of the turned rectangle's
    // bounds, turned back (counter-clockwise on the page) about its centre.
    const TGPRectF Out{20, 30, 300, 200};
    TPatternTileSechseck Turned;
    Turned.SetDrehung(30);
    TPatternTileSechseck Plain;
    const auto A = Painted(Turned, 340, 260, Out);
    const auto B = Render(340, 260, [&](TMyGraphics& G) {
        // The expected page is made by hand: the page is turned by -30 degrees about the centre,
        // and an unturned hexagon tiling is drawn over the bounds of Out turned by 30 degrees,
        // given in radians; the two pages must match in every pixel.
        const TGPPointF C = RectFCenter(Out);
        G.RotateDeg(C, -30);
        Plain.Draw(G, RotatedRectFBounds(C, Out, 30 * std::numbers::pi / 180));
    });
    int Differing = 0;
    for (int Y = 0; Y < 260; ++Y)
        for (int X = 0; X < 340; ++X)
            Differing += PixelAt(*A, X, Y) != PixelAt(*B, X, Y);
    EXPECT_EQ(Differing, 0);
}

// --- Diamonds

TEST(PatternTilePaint, DiamondTexture)
{
    TPatternTileRaute Tile;
    ASSERT_NE(Tile.Brush(), nullptr);
    EXPECT_EQ(Tile.Brush()->Texture().width(), 188);
    EXPECT_EQ(Tile.Brush()->Texture().height(), 314);
    // A copy builds a texture of its own.
    const TPatternTileRaute Copy(Tile);
    ASSERT_NE(Copy.Brush(), nullptr);
    // Two distinct brush objects whose pictures are equal.
    EXPECT_NE(Copy.Brush(), Tile.Brush());
    EXPECT_EQ(Copy.Brush()->Texture(), Tile.Brush()->Texture());
    const auto B = Painted(Tile, 300, 200);
    // Diamond centres at x 0 and about 94 are Green, and the one between them, a row lower near
    // (47, 78), is Orange.
    EXPECT_PIXEL(B, 0, 40, Green);
    EXPECT_PIXEL(B, 47, 78, Orange);
    EXPECT_PIXEL(B, 94, 40, Green);

    // Anchored at the world origin: two rectangles side by side continue
    // one tiling.
    const auto Split = Render(300, 200, [&](TMyGraphics& G) {
        Tile.Draw(G, {0, 0, 130, 200});
        Tile.Draw(G, {130, 0, 170, 200});
    });
    // Only the band x 120 to 139 around the split at 130 is compared, on every third row.
    for (int Y = 0; Y < 200; Y += 3)
        for (int X = 120; X < 140; ++X)
            ASSERT_EQ(PixelAt(*Split, X, Y), PixelAt(*B, X, Y)) << X << ", " << Y;
}

TEST(PatternTilePaint, DiamondPainter)
{
    // Fifty colours would make a texture wider than its limit: the painter
    // draws the same diamonds.
    TPatternTileRaute Tile;
    std::vector<ARGB> Colors;
    // Alternating colours make the first three diamonds checked below Green, Orange, Green, the
    // same as the default texture.
    for (int i = 0; i < 50; ++i)
        Colors.push_back(i % 2 == 0 ? Green : Orange);
    SetColors(Tile.RautenFuellung(), Colors);
    Tile.CreateTexture();
    EXPECT_EQ(Tile.Brush(), nullptr);
    auto B = Painted(Tile, 300, 200);
    EXPECT_PIXEL(B, 0, 40, Green);
    EXPECT_PIXEL(B, 47, 78, Orange);
    EXPECT_PIXEL(B, 94, 40, Green);
    // The joint between the diamonds of one row.
    EXPECT_PIXEL(B, 47, 2, Grey);

    // Random list colours cannot be kept in a picture.
    TPatternTileRaute Random;
    Random.RautenFuellung().SetRandomColors(true);
    Random.CreateTexture();
    EXPECT_EQ(Random.Brush(), nullptr);
    B = Painted(Random, 300, 200);
    // A random pick can only be one of the fill's two list colours.
    EXPECT_TRUE(PixelAt(*B, 0, 40) == Green || PixelAt(*B, 0, 40) == Orange);

    // Nor can a turned tiling: the painter turns the diamonds.
    TPatternTileRaute Turned;
    Turned.SetDrehung(45);
    Turned.CreateTexture();
    EXPECT_EQ(Turned.Brush(), nullptr);
    B = Painted(Turned, 300, 200);
    // Opaque corners show that the turned diamonds still cover the whole page.
    EXPECT_EQ(AlphaAt(*B, 0, 0), 255);
    EXPECT_EQ(AlphaAt(*B, 299, 199), 255);
}

TEST(PatternTilePaint, DiamondRowsStepBackwards)
{
    TPatternTileRaute Tile;
    SetColors(Tile.RautenFuellung(), {Red, Blue, Lime});
    Tile.RautenFuellung().SetLineByLine(false);
    Tile.CreateTexture();
    ASSERT_NE(Tile.Brush(), nullptr);
    const auto B = Painted(Tile, 400, 400);
    // Row 0 (centres on y = 0): first, second, third colour; row 1 starts
    // again with the first, row 2 with the third.
    const double PitchX = 94.1161, PitchY = 78.4300;
    EXPECT_PIXEL(B, 0, 10, Red);
    EXPECT_PIXEL(B, int(PitchX), 10, Blue);
    EXPECT_PIXEL(B, int(2 * PitchX), 10, Lime);
    // Row 1 is offset by half a pitch, so its first centre sits at PitchX / 2.
    EXPECT_PIXEL(B, int(PitchX / 2), int(PitchY), Red);
    EXPECT_PIXEL(B, 0, int(2 * PitchY), Lime);
    EXPECT_PIXEL(B, int(PitchX), int(2 * PitchY), Red);
}

// --- Hexagons and octagons

TEST(PatternTilePaint, HexagonsOnASide)
{
    TPatternTileSechseck Tile;
    SetColors(Tile.Fuellung(), {Red, Blue, Lime});
    const auto B = Painted(Tile, 600, 400);
    // Odd rows start Shift, half of PitchX, to the right.
    const double PitchX = 232.5, PitchY = 67.1169, Shift = 116.25;
    // Centres of each row's first two hexagons and their colours.
    const std::array<std::array<ARGB, 2>, 6> Rows{
        {{Red, Blue}, {Red, Blue}, {Lime, Red}, {Lime, Red}, {Blue, Lime}, {Blue, Lime}}};
    for (int Row = 0; Row < 6; ++Row) {
        const double X = Row % 2 == 0 ? 0 : Shift, Y = Row * PitchY;
        for (int i = 0; i < 2; ++i)
            EXPECT_PIXEL(B, int(X + i * PitchX) + 1, int(Y) + 1, Rows[size_t(Row)][size_t(i)]);
    }
    // Neighbours in adjacent rows meet in a joint halfway.
    EXPECT_PIXEL(B, 58, 33, Grey);
}

TEST(PatternTilePaint, HexagonsOnACorner)
{
    TPatternTileSechseck Tile;
    Tile.SetAufSpitze(true);
    SetColors(Tile.Fuellung(), {Red, Blue, Lime});
    const auto B = Painted(Tile, 600, 400);
    // Centres in row 0 are 134 apart (1, 135, 269); the next row is shifted by about half of that,
    // 68, and lies about 117 lower.
    EXPECT_PIXEL(B, 1, 1, Red);
    EXPECT_PIXEL(B, 135, 1, Blue);
    EXPECT_PIXEL(B, 269, 1, Lime);
    EXPECT_PIXEL(B, 68, 117, Red);
    EXPECT_PIXEL(B, 68 + 134, 117, Blue);
    // The upright sides of neighbours: inner edges at 64.95 and 69.28.
    EXPECT_PIXEL(B, 62, 10, Red);
    // x 66 lies between the inner edges at 64.95 and 69.28, so it is joint.
    EXPECT_PIXEL(B, 66, 10, Grey);
    EXPECT_PIXEL(B, 71, 10, Blue);
}

TEST(PatternTilePaint, OctagonsAndSquares)
{
    TPatternTileAchteck Tile;
    SetColors(Tile.FuellungA(), {Red});
    SetColors(Tile.FuellungQ(), {Blue});
    auto B = Painted(Tile, 600, 400);
    // Octagons repeat every 282 in x and in y, and a square fills the gap at (141, 141).
    EXPECT_PIXEL(B, 141, 141, Blue);
    EXPECT_PIXEL(B, 1, 1, Red);
    EXPECT_PIXEL(B, 282, 1, Red);
    // Inner octagon side at 138.67 (R1 150.1), outer at 140.98 (R2 152.6).
    EXPECT_PIXEL(B, 137, 1, Red);
    EXPECT_PIXEL(B, 139, 1, Grey);
    // The square's corner: half its diagonal, 80.64, from the centre.
    EXPECT_PIXEL(B, 218, 141, Blue);
    // 141 + 80.64 = 221.64, so x 218 is still inside the square and x 222 is in the joint past its
    // corner.
    EXPECT_PIXEL(B, 222, 141, Grey);

    // After SetGedreht(true) the octagon centres lie about 399 apart in x, with another at (200,
    // 200) between the top two, and the square between horizontal neighbours is upright.
    Tile.SetGedreht(true);
    B = Painted(Tile, 600, 400);
    EXPECT_PIXEL(B, 1, 1, Red);
    EXPECT_PIXEL(B, 399, 1, Red);
    EXPECT_PIXEL(B, 200, 200, Red);
    // The upright square between horizontal neighbours, centred at 199.5.
    EXPECT_PIXEL(B, 199, 20, Blue);
    EXPECT_PIXEL(B, 145, 20, Blue);
}

TEST(PatternTilePaint, OctagonColoursFormColumns)
{
    TPatternTileAchteck Tile;
    SetColors(Tile.FuellungA(), {Red, Blue});
    SetColors(Tile.FuellungQ(), {Lime, Yellow});
    const auto B = Painted(Tile, 600, 400);
    // With two colours each, octagons alternate Red and Blue along x (1, 283, 565) but match at y
    // 1 and 283, so colours form columns; the squares alternate Lime and Yellow the same way.
    for (const int Y : {1, 283}) {
        EXPECT_PIXEL(B, 1, Y, Red);
        EXPECT_PIXEL(B, 283, Y, Blue);
        EXPECT_PIXEL(B, 565, Y, Red);
    }
    EXPECT_PIXEL(B, 141, 141, Lime);
    EXPECT_PIXEL(B, 423, 141, Yellow);
}

// --- Elbows and parquet

TEST(PatternTilePaint, ElbowRows)
{
    // Only the horizontal bars, without joints, from x = 300: each row's
    // first bar seen whole.
    for (const bool Mirrored : {false, true}) {
        SCOPED_TRACE(Mirrored);
        TPatternTileEllenbogen Tile;
        Tile.SetGespiegelt(Mirrored);
        // With the vertical fill off and joint colour 0, which is fully transparent, only
        // horizontal bars show, separated by transparent gaps.
        Tile.FuellungV().SetFillType(pftNone);
        Tile.SetFugenFarbe(0);
        const auto B = Painted(Tile, 1100, 520, {300, 0, 800, 520});
        // Start of each row's first bar relative to 300, repeating every four rows: mirrored rows
        // step 101 further left each time, plain rows go 0, 101, -202, -101.
        const std::array<int, 4> Starts = Mirrored ? std::array<int, 4>{0, -101, -202, -303}
                                                   : std::array<int, 4>{0, 101, -202, -101};
        for (int Row = 0; Row < 5; ++Row) {
            // Left is the first pixel of the bar, one past the start for plain rows and 102 past
            // it for mirrored ones; rows are 101 apart.
            const int Left = 300 + Starts[size_t(Row % 4)] + (Mirrored ? 102 : 1), Y = Row * 101;
            EXPECT_PIXEL(B, Left, Y + 50, Olive);
            // Opaque from Left to Left + 199 and transparent two pixels outside on each side, so
            // each bar is about 200 wide.
            EXPECT_EQ(AlphaAt(*B, Left - 2, Y + 50), 0) << Row;
            EXPECT_PIXEL(B, Left + 199, Y + 50, Olive);
            EXPECT_EQ(AlphaAt(*B, Left + 201, Y + 50), 0) << Row;
            // The bar is 99 wide; the next row's bar begins a joint below.
            EXPECT_PIXEL(B, Left + 50, Y + 99, Olive);
            EXPECT_EQ(AlphaAt(*B, Left + 50, Y + 100), 0) << Row;
            // The next bar of the row, 404 on.
            EXPECT_PIXEL(B, Left + 404, Y + 50, Olive);
            // x Left + 402 lies in the gap just before the next bar.
            EXPECT_EQ(AlphaAt(*B, Left + 402, Y + 50), 0) << Row;
        }
    }
}

TEST(PatternTilePaint, ElbowRowColours)
{
    TPatternTileEllenbogen Tile;
    SetColors(Tile.FuellungH(), {Red, Blue});
    const auto B = Painted(Tile, 1100, 1020, {300, 0, 800, 1020});
    const std::array<int, 4> Starts{0, 101, -202, -101};
    for (int Row = 0; Row < 10; ++Row) {
        // With two colours, rows 0 and 1 are Red, rows 2 to 5 Blue and rows 6 to 9 Red again.
        const ARGB Expected = Row >= 2 && Row <= 5 ? Blue : Red;
        // 300 + start + 100 falls inside each row's first bar, using the same start table as the
        // plain case of ElbowRows.
        EXPECT_PIXEL(B, 300 + Starts[size_t(Row % 4)] + 100, Row * 101 + 50, Expected);
    }
}

TEST(PatternTilePaint, ParquetBoards)
{
    TPatternTileParkett Tile;
    SetColors(Tile.FuellungH1(), {Red});
    SetColors(Tile.FuellungH2(), {Blue});
    SetColors(Tile.FuellungV1(), {Lime});
    SetColors(Tile.FuellungV2(), {Yellow});
    auto B = Painted(Tile, 420, 220);
    // In each cell two vertical boards (Lime, then Yellow) lie on the left, and two horizontal
    // boards (Red above Blue) to their right.
    EXPECT_PIXEL(B, 25, 50, Lime);
    EXPECT_PIXEL(B, 76, 50, Yellow);
    EXPECT_PIXEL(B, 150, 25, Red);
    EXPECT_PIXEL(B, 150, 76, Blue);
    EXPECT_PIXEL(B, 51, 50, Grey);
    // The first board spans 1 to 50; the cell is 204 wide, 102 high.
    EXPECT_PIXEL(B, 0, 50, Grey);
    EXPECT_PIXEL(B, 1, 50, Lime);
    EXPECT_PIXEL(B, 49, 50, Lime);
    EXPECT_PIXEL(B, 50, 50, Grey);
    // 205 = 1 + 204 is the first board of the next cell along, and 152 = 50 + 102 the same board
    // one row down.
    EXPECT_PIXEL(B, 205, 50, Lime);
    EXPECT_PIXEL(B, 25, 152, Lime);

    // Rows shifted right start at 0, -153, -102, -51, 0 (here from 300),
    // with nothing before them.
    Tile.SetVersatz(tpvRechts);
    // tpvRechts leaves Horizontal() true, so rows stay 102 high as in the unshifted case.
    EXPECT_TRUE(Tile.Horizontal());
    B = Painted(Tile, 900, 520, {300, 0, 600, 520});
    const std::array<int, 5> RowStarts{0, -153, -102, -51, 0};
    for (int Row = 0; Row < 5; ++Row) {
        const int S = 300 + RowStarts[size_t(Row)], Y = Row * 102 + 25;
        // Two pixels before each row's start are transparent, the start itself is joint grey, and
        // two pixels past it lies the first Lime board.
        EXPECT_EQ(AlphaAt(*B, S - 2, Y), 0) << Row;
        EXPECT_PIXEL(B, S, Y, Grey);
        EXPECT_PIXEL(B, S + 2, Y, Lime);
    }

    // Columns shifted up: cells 102 wide, 204 high, starting at 0, -51,
    // -102, -153, 0 (here from 300).
    Tile.SetVersatz(tpvOben);
    EXPECT_FALSE(Tile.Horizontal());
    B = Painted(Tile, 520, 900, {0, 300, 520, 600});
    const std::array<int, 5> ColumnStarts{0, -51, -102, -153, 0};
    for (int Column = 0; Column < 5; ++Column) {
        const int T = 300 + ColumnStarts[size_t(Column)], X = Column * 102 + 25;
        EXPECT_EQ(AlphaAt(*B, X, T - 2), 0) << Column;
        EXPECT_PIXEL(B, X, T, Grey);
        EXPECT_PIXEL(B, X, T + 2, Lime);
        // Vertical boards first, then the horizontal pair below them.
        EXPECT_PIXEL(B, X, T + 125, Red);
    }
}

TEST(PatternTilePaint, ParquetRowsStepColours)
{
    TPatternTileParkett Tile;
    SetColors(Tile.FuellungV1(), {Red, Blue, Lime});
    const auto B = Painted(Tile, 420, 420);
    // Without an offset each row starts one colour later.
    for (int Row = 0; Row < 4; ++Row) {
        const std::array<ARGB, 3> Colors{Red, Blue, Lime};
        // x 25 is the first vertical board of each row and x 229 = 25 + 204 the same board one
        // cell on, which takes the next colour.
        EXPECT_PIXEL(B, 25, Row * 102 + 50, Colors[size_t(Row % 3)]);
        EXPECT_PIXEL(B, 229, Row * 102 + 50, Colors[size_t((Row + 1) % 3)]);
    }
}

}  // namespace
