/*
 * Tests TPatternXmasStar and its single star, TPatternXmasStarInfo: the default kinds, the
 * repeating grid, random scattering with its margins, spacing and shrinking, star outlines,
 * masking a fill, and the stream record. The fixture registers the pattern kinds and fixes the
 * random seed before each test, then restores the previous seed afterwards, so scattered positions
 * repeat from run to run. Scatter draws into a tiny bitmap only so that Draw places the random
 * stars for a rectangle. Centres reads those stars back and SamePoints compares them exactly.
 */
#include "decoration/pattern_kinds.h"
#include "decoration/pattern_xmas.h"

#include "render_probe.h"
#include "stream_fixture.h"

#include "decoration/fill_kinds.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

constexpr ARGB Red = 0xFFFF0000;
constexpr ARGB Green = 0xFF00FF00;
constexpr ARGB Blue = 0xFF0000FF;

// Setting pftMultiColor, then deleting index 0 until the list is empty, leaves the fill holding
// exactly the given colours in their order.
void SetColours(TPatternFill& Fill, std::initializer_list<ARGB> Colors)
{
    Fill.SetFillType(pftMultiColor);
    while (Fill.ColorCount() > 0)
        Fill.DeleteColor(0);
    for (const ARGB C : Colors)
        Fill.AddColor(C);
}

class PatternXmas : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitPatternKinds();
        // The previous seed is kept so TearDown can restore it for later tests.
        Seed = RandSeed();
        SetRandSeed(20261214);
    }
    void TearDown() override
    {
        SetRandSeed(Seed);
        DonePatternKinds();
    }
    uint32_t Seed = 0;
};

// Every kind filled in one colour: Christmas red, rounded green, concave
// blue.
void OneColourKinds(TPatternXmasStar& Stars)
{
    SetColours(Stars.Weih().Fill(), {Red});
    SetColours(Stars.Abgr().Fill(), {Green});
    SetColours(Stars.Konk().Fill(), {Blue});
}

std::vector<TGPPointF> Centres(const TPatternXmasStar& Stars)
{
    std::vector<TGPPointF> Result;
    for (int i = 0; i < Stars.RandomStarCount(); ++i)
        Result.push_back(Stars.RandomStar(i).Center());
    return Result;
}

// Coordinates are compared with != and no tolerance, because the same seed and rectangle must give
// identical placements.
bool SamePoints(const std::vector<TGPPointF>& A, const std::vector<TGPPointF>& B)
{
    if (A.size() != B.size())
        return false;
    for (size_t i = 0; i < A.size(); ++i)
        if (A[i].X != B[i].X || A[i].Y != B[i].Y)
            return false;
    return true;
}

void Scatter(TPatternXmasStar& Stars, const TGPRectF& R)
{
    // The 4 × 4 output is not used; the call matters only for the stars Draw places within R.
    Render(4, 4, [&](TMyGraphics& G) { Stars.Draw(G, R); });
}

}  // namespace

TEST_F(PatternXmas, NewPatternHasTheThreeDefaultKinds)
{
    TPatternXmasStar Stars;
    EXPECT_EQ(Stars.PatternType(), ptXmasStar);
    EXPECT_TRUE(Stars.CanPatternFill());
    EXPECT_TRUE(Stars.DoRepeat());
    EXPECT_TRUE(Stars.Stagger());
    EXPECT_EQ(Stars.AnzahlSterne(), 20);
    EXPECT_EQ(Stars.VerteilMuster(), bfColor1);
    EXPECT_TRUE(Stars.Vollstaendig());
    EXPECT_EQ(Stars.SternArten(), (TPatternWeihSternTypen{pwtWeihnachts, pwtAbgerundet, pwtKonkav}));
    // There is one row per default kind, and each row gives a single value for points, angle and
    // sharpness, so the minimum and maximum must be equal.
    struct TKind {
        TPatternWeihSternTyp Typ;
        ARGB Color1, Color2;
        int32_t Spitzen;
        float SizeMin, SizeMax, Angle, Sharp, Abrundung;
    } Kinds[] = {{pwtWeihnachts, 0xFFC0C0C0, 0xFFF5F5F5, 4, 100, 150, 0, 90, 0},
                 {pwtAbgerundet, 0xFFFFD700, 0xFFFFFF00, 5, 75, 120, 15, 30, 0.2f},
                 {pwtKonkav, 0xFF1E90FF, 0xFFB0E0E6, 4, 75, 120, 0, 70, 0}};
    for (const TKind& K : Kinds) {
        const TPatternXmasStarTypeInfo& T = Stars.TypeInfo(K.Typ);
        // Each fill uses bfToOuter with the row's two colours; the outline has Color1 but is not
        // used.
        EXPECT_EQ(T.Fill().BlendInfo().Fill(), bfToOuter) << K.Typ;
        EXPECT_EQ(T.Fill().BlendInfo().Color1(), K.Color1) << K.Typ;
        EXPECT_EQ(T.Fill().BlendInfo().Color2(), K.Color2) << K.Typ;
        EXPECT_EQ(T.Line().Color(), K.Color1) << K.Typ;
        EXPECT_FALSE(T.Line().Used()) << K.Typ;
        EXPECT_EQ(T.SpitzenMin(), K.Spitzen);
        EXPECT_EQ(T.SpitzenMax(), K.Spitzen);
        EXPECT_EQ(T.SizeMin(), K.SizeMin);
        EXPECT_EQ(T.SizeMax(), K.SizeMax);
        EXPECT_EQ(T.AngleMin(), K.Angle);
        EXPECT_EQ(T.AngleMax(), K.Angle);
        EXPECT_EQ(T.SharpMin(), K.Sharp);
        EXPECT_EQ(T.SharpMax(), K.Sharp);
        EXPECT_EQ(T.Abrundung(), K.Abrundung);
    }
}

TEST_F(PatternXmas, GridDrawsTheChristmasStarAtItsLargestSize)
{
    TPatternXmasStar Stars;
    OneColourKinds(Stars);
    // 150 is the Christmas kind's SizeMax from the defaults above.
    EXPECT_EQ(Stars.ElementBounds().Width, 150);
    const auto Page = Render(300, 300, [&](TMyGraphics& G) { Stars.Draw(G, MakeRectF(0, 0, 300, 300)); });
    // With 150-wide cells, stars are expected at (75, 75) and (225, 225), while (225, 75) stays
    // empty.
    EXPECT_EQ(PixelAt(*Page, 75, 75), Red);
    EXPECT_EQ(PixelAt(*Page, 225, 225), Red);
    EXPECT_EQ(AlphaAt(*Page, 225, 75), 0);
    // Long points up to 75 from the centre, short ones between them of
    // (75 + 7.5) / 2 = 41.25.
    EXPECT_EQ(PixelAt(*Page, 75, 75 - 55), Red);
    const float D = 1 / std::sqrt(2.0f);
    // Along the diagonal, between the long points, D turns a distance into x and y offsets: 30
    // lies inside the short point's 41.25, and 50 lies beyond it.
    EXPECT_EQ(PixelAt(*Page, int(75 - 30 * D), int(75 - 30 * D)), Red);
    EXPECT_EQ(AlphaAt(*Page, int(75 - 50 * D), int(75 - 50 * D)), 0);
}

// The grid moves one star to every centre; each must be the star worked
// out at its own centre, the turned and offset grid's too.
TEST_F(PatternXmas, GridStarsAreTheStarsOfTheirCentres)
{
    TPatternXmasStar Stars;
    OneColourKinds(Stars);
    // The angle range of 0 to 17 and the fractional offsets let stars differ from centre to centre
    // and keep the grid off whole pixels.
    Stars.Weih().SetAngleMax(17);
    Stars.SetOffsetX(13.3f);
    Stars.SetOffsetY(-21.6f);
    const TGPRectF R = MakeRectF(0, 0, 410, 330);
    const auto Page = Render(410, 330, [&](TMyGraphics& G) { Stars.Draw(G, R); });
    const auto Fresh = Render(410, 330, [&](TMyGraphics& G) {
        const TGPSolidBrush Brush(Red);
        // The reference page is rebuilt star by star: for each centre the grid gives,
        // AddElementPath builds that centre's outline, which is filled in plain red.
        Stars.ForEachCenter(R, [&](const TGPPointF& Center) {
            TGPGraphicsPath Path(FillModeWinding);
            Stars.AddElementPath(Center, Path);
            G.FillPath(&Brush, &Path);
        });
    });
    int Painted = 0;
    for (int Y = 0; Y < 330; ++Y)
        for (int X = 0; X < 410; ++X) {
            EXPECT_COLOUR(PixelAt(*Page, X, Y), PixelAt(*Fresh, X, Y), 2);
            Painted += AlphaAt(*Page, X, Y) == 255;
        }
    // More than one pixel in twenty must be fully painted, so the comparison is not between two
    // nearly empty pages.
    EXPECT_GT(Painted, 410 * 330 / 20);
}

TEST_F(PatternXmas, ScatteredStarsStayUntilTheRectangleChanges)
{
    TPatternXmasStar Stars;
    Stars.SetDoRepeat(false);
    OneColourKinds(Stars);
    const TGPRectF R = MakeRectF(0, 0, 2000, 1000);
    Scatter(Stars, R);
    const auto First = Centres(Stars);
    // 20 is the default star count, and a 2000 × 1000 area has room for all of them.
    ASSERT_EQ(First.size(), 20u);
    std::array<int, PatternWeihSternTypCount> PerKind{};
    for (int i = 0; i < Stars.RandomStarCount(); ++i) {
        const TPatternXmasStarInfo& Star = Stars.RandomStar(i);
        ++PerKind[Star.SternTyp()];
        // Kinds are handed out in turn (0, 1, 2, 0, …), so twenty stars split 7, 7, 6, as checked
        // below.
        EXPECT_EQ(Star.SternTyp(), TPatternWeihSternTyp(i % 3));
        // Kept inside with a margin of 1.1 radii.
        const float M = 1.1f * Star.Radius() - 0.01f;
        EXPECT_GE(Star.PosX(), M);
        EXPECT_LE(Star.PosX(), 2000 - M);
        EXPECT_GE(Star.PosY(), M);
        EXPECT_LE(Star.PosY(), 1000 - M);
        // Apart by 1.2 times the radii.
        for (int j = 0; j < i; ++j) {
            const TPatternXmasStarInfo& Other = Stars.RandomStar(j);
            EXPECT_GE(std::hypot(Star.PosX() - Other.PosX(), Star.PosY() - Other.PosY()),
                      1.2 * (Star.Radius() + Other.Radius()) - 0.01);
        }
    }
    EXPECT_EQ(PerKind, (std::array<int, 3>{7, 7, 6}));

    Scatter(Stars, R);
    // Drawing again over the same rectangle keeps the stars instead of scattering new ones.
    EXPECT_TRUE(SamePoints(Centres(Stars), First));
    // A copy keeps and draws the same stars.
    const TPatternPtr Copy = Stars.Clone();
    auto& Copied = dynamic_cast<TPatternXmasStar&>(*Copy);
    Scatter(Copied, R);
    EXPECT_TRUE(SamePoints(Centres(Copied), First));
    const auto Mine = Render(500, 300, [&](TMyGraphics& G) { Stars.Draw(G, R); });
    const auto Theirs = Render(500, 300, [&](TMyGraphics& G) { Copied.Draw(G, R); });
    // Every seventh pixel of the clone's drawing must match the source's drawing.
    for (int Y = 0; Y < 300; Y += 7)
        for (int X = 0; X < 500; X += 7)
            ASSERT_EQ(PixelAt(*Mine, X, Y), PixelAt(*Theirs, X, Y)) << X << "," << Y;

    // Widening the rectangle by one unit scatters a new set.
    Scatter(Stars, MakeRectF(0, 0, 2001, 1000));
    EXPECT_FALSE(SamePoints(Centres(Stars), First));
    Stars.Verteilen();
    // Verteilen drops every placed star.
    EXPECT_EQ(Stars.RandomStarCount(), 0);
}

TEST_F(PatternXmas, StarsOfOneSizeAreNeverShrunk)
{
    TPatternXmasStar Stars;
    Stars.SetDoRepeat(false);
    // With every kind fixed at size 100 (minimum equal to maximum), 200 stars cannot all fit into
    // 1000 × 1000, and none may be shrunk.
    Stars.SetAnzahlSterne(200);
    for (int Typ = 0; Typ < PatternWeihSternTypCount; ++Typ) {
        Stars.TypeInfo(TPatternWeihSternTyp(Typ)).SetSizeMin(100);
        Stars.TypeInfo(TPatternWeihSternTyp(Typ)).SetSizeMax(100);
    }
    Scatter(Stars, MakeRectF(0, 0, 1000, 1000));
    // Far fewer fit; the ones that do keep their size.
    EXPECT_GT(Stars.RandomStarCount(), 10);
    EXPECT_LT(Stars.RandomStarCount(), 200);
    for (int i = 0; i < Stars.RandomStarCount(); ++i)
        EXPECT_EQ(Stars.RandomStar(i).Groesse(), 100);
}

TEST_F(PatternXmas, KindsAndCountsThatPlaceNoStars)
{
    TPatternXmasStar Stars;
    Stars.SetDoRepeat(false);
    // As these expectations show, the three flags select pwtAbgerundet, pwtKonkav and
    // pwtWeihnachts, in that order.
    Stars.SetSternArten(true, false, true);
    EXPECT_EQ(Stars.SternArten(), (TPatternWeihSternTypen{pwtWeihnachts, pwtAbgerundet}));
    Stars.SetSternArten(false, true, false);
    Scatter(Stars, MakeRectF(0, 0, 2000, 1000));
    ASSERT_GT(Stars.RandomStarCount(), 0);
    for (int i = 0; i < Stars.RandomStarCount(); ++i)
        EXPECT_EQ(Stars.RandomStar(i).SternTyp(), pwtKonkav);

    struct TCase {
        bool Weih;
        int32_t Anzahl;
    } Cases[] = {{false, 20}, {true, MaxXmasStars + 1}, {true, -3}};
    for (const TCase& Case : Cases) {
        Stars.SetSternArten(false, false, Case.Weih);
        Stars.SetAnzahlSterne(Case.Anzahl);
        Scatter(Stars, MakeRectF(0, 0, 500, 500));
        EXPECT_EQ(Stars.RandomStarCount(), 0) << Case.Anzahl;
    }
}

TEST_F(PatternXmas, ALargeRectangleIsScatteredOverItsWholeArea)
{
    TPatternXmasStar Stars;
    Stars.SetDoRepeat(false);
    Stars.SetAnzahlSterne(60);
    Stars.SetVerteilMuster(bfHorz);
    // Sixty stars over a 9000 square with bfHorz must reach past the middle on both axes, not stay
    // bunched in one corner.
    Scatter(Stars, MakeRectF(0, 0, 9000, 9000));
    ASSERT_GT(Stars.RandomStarCount(), 40);
    float MaxX = 0, MaxY = 0;
    for (int i = 0; i < Stars.RandomStarCount(); ++i) {
        MaxX = std::max(MaxX, Stars.RandomStar(i).PosX());
        MaxY = std::max(MaxY, Stars.RandomStar(i).PosY());
    }
    EXPECT_GT(MaxX, 4500);
    EXPECT_GT(MaxY, 4500);
}

TEST_F(PatternXmas, SharpnessSetsTheInnerRadius)
{
    struct TCase {
        float Schaerfe;
        double Inner;
    } Cases[] = {{0, 50}, {50, 25}, {100, 0}};
    for (const TCase& Case : Cases) {
        TPatternXmasStarInfo Star(pwtKonkav);
        Star.SetCenter({10, 20});
        Star.SetSpitzen(4);
        Star.SetGroesse(100);
        Star.SetSchaerfe(Case.Schaerfe);
        Star.UpdatePath();
        const auto& P = Star.Path().Points();
        // Four points give 1 + 3 × 4 = 13 path points, starting with the top tip.
        ASSERT_EQ(P.size(), 13u);
        // A tip straight up, then the handles on the inner point.
        EXPECT_NEAR(P[0].X, 10, 1e-4);
        EXPECT_NEAR(P[0].Y, 20 - 50, 1e-4);
        EXPECT_NEAR(std::hypot(P[1].X - 10, P[1].Y - 20), Case.Inner, 1e-4);
        EXPECT_NEAR(std::hypot(P[2].X - 10, P[2].Y - 20), Case.Inner, 1e-4);
    }

    // No points, too many points or no diameter: no outline.
    struct TBad {
        int32_t Spitzen;
        float Groesse;
    } Bad[] = {{0, 100}, {-4, 100}, {MaxXmasStarPoints + 1, 100}, {5, 0}, {5, -10}};
    for (const TBad& B : Bad)
        for (const TPatternWeihSternTyp Typ : {pwtWeihnachts, pwtAbgerundet, pwtKonkav}) {
            TPatternXmasStarInfo Star(Typ);
            Star.SetSpitzen(B.Spitzen);
            Star.SetGroesse(B.Groesse);
            Star.SetSchaerfe(50);
            Star.UpdatePath();
            EXPECT_EQ(Star.Path().GetPointCount(), 0) << B.Spitzen << " " << B.Groesse;
        }
}

TEST_F(PatternXmas, RoundedStarsHaveHandlesAlongTheCircles)
{
    TPatternXmasStarInfo Star(pwtAbgerundet);
    Star.SetCenter({0, 0});
    Star.SetSpitzen(5);
    Star.SetGroesse(100);
    Star.SetSchaerfe(30);
    Star.SetAbrundung(0.2f);
    Star.UpdatePath();
    const auto& P = Star.Path().Points();
    // Five points give 1 + 6 × 5 = 31 path points.
    ASSERT_EQ(P.size(), 1u + 6 * 5);
    // The tip on top; its handle runs 0.2 × 50 along the circle to the left,
    // the valley's handle along the inner circle of radius 35.
    EXPECT_NEAR(P[0].X, 0, 1e-4);
    EXPECT_NEAR(P[0].Y, -50, 1e-4);
    EXPECT_NEAR(P[1].X, -10, 1e-4);
    EXPECT_NEAR(P[1].Y, -50, 1e-4);
    // 35 is 50 × (1 − 30 / 100), the sharpness 30 applied to radius 50, and the valley handle is
    // again 0.2 × 50 = 10 long.
    EXPECT_NEAR(std::hypot(P[3].X, P[3].Y), 35, 1e-4);
    EXPECT_NEAR(std::hypot(P[2].X - P[3].X, P[2].Y - P[3].Y), 10, 1e-4);
    // Turned by 90 degrees counter-clockwise the first tip points left.
    Star.SetDrehung(90);
    Star.UpdatePath();
    EXPECT_NEAR(Star.Path().Points()[0].X, -50, 1e-4);
    EXPECT_NEAR(Star.Path().Points()[0].Y, 0, 1e-4);
}

TEST_F(PatternXmas, ShrinkingStopsAtTheSmallestSize)
{
    TPatternXmasStarInfo Placed(pwtKonkav);
    Placed.SetCenter({0, 0});
    Placed.SetGroesse(100);
    TPatternXmasStarInfo Star(pwtKonkav);
    Star.SetCenter({150, 0});
    Star.SetGroesse(100);
    // 1.2 × (50 + 50) - 150 = -30: no overlap, nothing to shrink.
    EXPECT_FALSE(Star.ShrinkIsOK({&Placed}, 10));
    Star.SetCenter({100, 0});
    // b = 20: the radius goes from 50 to 30.
    EXPECT_TRUE(Star.ShrinkIsOK({&Placed}, 10));
    // The diameter becomes 2 × 30 = 60, which is above the minimum of 10 passed in.
    EXPECT_FLOAT_EQ(Star.Groesse(), 60);
    Star.SetGroesse(100);
    // A minimum of 70 is above the 60 that the overlap would need, so ShrinkIsOK refuses and
    // leaves the size at 100.
    EXPECT_FALSE(Star.ShrinkIsOK({&Placed}, 70));
    EXPECT_FLOAT_EQ(Star.Groesse(), 100);
}

TEST_F(PatternXmas, ScatteredStarsMaskAFillKind)
{
    TPatternXmasStar Stars;
    Stars.SetDoRepeat(false);
    Stars.SetSternArten(false, true, false);
    Stars.SetAnzahlSterne(1);
    TFillBlending Solid(Red);
    const TGPRectF R = MakeRectF(0, 0, 300, 300);
    // Draw with a TFillBlending paints the scattered star in that fill's colour and nothing
    // outside it.
    const auto Page = Render(300, 300, [&](TMyGraphics& G) { Stars.Draw(G, R, Solid); });
    ASSERT_EQ(Stars.RandomStarCount(), 1);
    const TPatternXmasStarInfo& Star = Stars.RandomStar(0);
    EXPECT_EQ(PixelAt(*Page, int(Star.PosX()), int(Star.PosY())), Red);
    // The corner on the far side of the page from the single star must stay transparent.
    const int Corner = Star.PosX() < 150 ? 299 : 0;
    EXPECT_EQ(AlphaAt(*Page, Corner, Corner), 0);
}

TEST_F(PatternXmas, RecordsKeepTheSettingsButNotTheStars)
{
    TPatternXmasStar Stars;
    Stars.SetDoRepeat(false);
    Stars.SetSternTyp(pwtKonkav);
    Stars.SetAnzahlSterne(7);
    Stars.SetSternArten(true, true, false);
    Stars.SetVerteilMuster(bfToOuter);
    Stars.SetVerteilInverse(true);
    Stars.SetVollstaendig(false);
    Stars.Abgr().SetSpitzenMax(9);
    Stars.Konk().SetBlendCenter(true);
    Scatter(Stars, MakeRectF(0, 0, 800, 800));
    ASSERT_GT(Stars.RandomStarCount(), 0);

    const QByteArray Data = Written([&](TWriter& W) { Stars.Write(W); });
    TPatternPtr Back;
    // ReadFrom must consume the whole record.
    EXPECT_EQ(ReadFrom(Data, [&](TReader& R) { Back = TPatternBasic::Load(R); }), Data.size());
    auto& Read = dynamic_cast<TPatternXmasStar&>(*Back);
    EXPECT_EQ(Read.RandomStarCount(), 0);
    EXPECT_EQ(Read.SternArten(), (TPatternWeihSternTypen{pwtAbgerundet, pwtKonkav}));
    // With pwtWeihnachts off, the element bounds shrink to 120, the largest SizeMax of the two
    // remaining kinds.
    EXPECT_EQ(Read.ElementBounds().Width, 120);
    EXPECT_EQ(Written([&](TWriter& W) { Read.Write(W); }), Data);

    // The tail: kind count, two kinds, blend kind, two flags.
    const QByteArray Tail = Bytes({2, 2, 2, 1, 2, 2, 2, 27, 9, 8});
    ASSERT_TRUE(Data.endsWith(Tail));
    const QByteArray Head = Data.left(Data.size() - Tail.size());
    // A list longer than the bytes left, a kind out of range, a blend
    // kind out of range.
    for (const QByteArray& Bad : {Head + Bytes({2, 100, 2, 1, 2, 2, 2, 27, 9, 8}),
                                  Head + Bytes({2, 2, 2, 1, 2, 3, 2, 27, 9, 8}),
                                  Head + Bytes({2, 2, 2, 1, 2, 2, 2, 99, 9, 8})})
        EXPECT_THROW(ReadFrom(Bad, [&](TReader& R) { TPatternBasic::Load(R); }), EReadError);
}
