/*
 * Draws a pattern of stars of three kinds, each kind with its own fill, line and ranges for
 * points, size, angle and sharpness. With FDoRepeat set, one star of kind FSternTyp, built from
 * its kind's maximum values, is repeated on the TPatternRepeat grid, and TGridStar keeps a
 * prebuilt copy of that star about the origin while the grid is drawn. Otherwise PlaceStars
 * scatters up to FAnzahlSterne stars over the rectangle. It uses a brightness map painted by a
 * blend fill, keeps stars apart, and, with FVollstaendig set, keeps them inside the rectangle. The
 * placed stars are kept and reused until the rectangle changes or Verteilen clears them.
 */
#include "decoration/pattern_xmas.h"

#include "base/filer.h"
#include "decoration/graphics_state_guard.h"
#include "decoration/motif_fill.h"
#include "decoration/motif_stamp.h"
#include "decoration/paint_pens.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdi/gdi_dc.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/random.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numbers>

namespace {

constexpr double DegToRad = std::numbers::pi / 180;

// Tries to find a free place for one star.
constexpr int PlacementTries = 10;
// Candidate pixels of the density map per try; the last is taken anyway.
constexpr int CentreCandidates = 6;
// Scattered stars keep this multiple of their radii apart, and the
// margin of this multiple of their radius from the rectangle's edges.
constexpr double DistanceFactor = 1.2;
constexpr double MarginFactor = 1.1;
// The fewest bytes an Integer value takes in a record: its tag and one byte.
constexpr int64_t MinIntegerValueSize = 2;

// A random whole number from the lower to the upper of A and B.
int32_t RandomBetween(int32_t A, int32_t B)
{
    // Example: A 3 and B 7 give a range of 5 and a result from 3 to 7. The range is capped at the
    // int32 maximum so that it fits Random's argument.
    if (A == B)
        return A;
    const int64_t range = std::min<int64_t>(std::llabs(int64_t(B) - A) + 1, std::numeric_limits<int32_t>::max());
    return int32_t(std::min<int64_t>(A, B) + Random(int32_t(range)));
}

// A random value in whole steps above the lower of A and B.
float RandomBetween(float A, float B)
{
    // Example: A 75 and B 120 give a span of 45, a range of 46 and a whole-step result from 75 to
    // 120.
    if (A == B)
        return B;
    const double span = std::fabs(double(B) - A);
    // Spans that do not fit int32 use the int32 maximum as the range.
    const int32_t range = span < double(std::numeric_limits<int32_t>::max() - 1) ? int32_t(Round(span) + 1)
                                                                                 : std::numeric_limits<int32_t>::max();
    return float(std::min(A, B) + double(Random(range)));
}

TGPPointF OnCircle(const TGPPointF& C, double Alpha, double Rho)
{
    // Y is subtracted because screen y grows downwards, so angles turn counter-clockwise on
    // screen, and 90 degrees points straight up.
    return {float(C.X + Rho * std::cos(Alpha * DegToRad)), float(C.Y - Rho * std::sin(Alpha * DegToRad))};
}

// n curves from outer point to outer point, both handles on the inner point
// between them.
void AddConcaveStar(TGPGraphicsPath& Path, const TGPPointF& C, int32_t N, double R, double Ri, double Alpha0)
{
    // h is half the angle between two points: five points give h = 36, with points every 72
    // degrees.
    const double h = 180.0 / N;
    Path.StartFigure();
    for (int32_t i = 0; i < N; ++i) {
        const double alpha = Alpha0 + 2 * h * i;
        const TGPPointF inner = OnCircle(C, alpha + h, Ri);
        // With both handles on the valley point, each side curves inwards between two tips.
        Path.AddBezier(OnCircle(C, alpha, R), inner, inner, OnCircle(C, alpha + 2 * h, R));
    }
    Path.CloseFigure();
}

// Tips and valleys rounded by handles along the tangents of the circles.
void AddRoundedStar(TGPGraphicsPath& Path, const TGPPointF& C, int32_t N, double R, double Ri, double Alpha0,
                    double K)
{
    const double h = 180.0 / N;
    // The circle's tangent at Alpha in these y-down coordinates is (-sin, -cos). Sign 1 moves P by
    // K towards larger angles and Sign -1 towards smaller ones.
    const auto along = [K](const TGPPointF& P, double Alpha, double Sign) {
        return TGPPointF{float(P.X - Sign * K * std::sin(Alpha * DegToRad)),
                         float(P.Y - Sign * K * std::cos(Alpha * DegToRad))};
    };
    Path.StartFigure();
    for (int32_t i = 0; i < N; ++i) {
        const double alpha = Alpha0 + 2 * h * i;
        const TGPPointF p = OnCircle(C, alpha, R);
        const TGPPointF q = OnCircle(C, alpha + h, Ri);
        const TGPPointF next = OnCircle(C, alpha + 2 * h, R);
        // Each point gives two curves, tip to valley and valley to next tip. Their handles lie K
        // along the tangents, which rounds both the tips and the valleys.
        Path.AddBezier(p, along(p, alpha, 1), along(q, alpha + h, -1), q);
        Path.AddBezier(q, along(q, alpha + h, 1), along(next, alpha + 2 * h, -1), next);
    }
    Path.CloseFigure();
}

double Distance(const TPatternXmasStarInfo& A, const TPatternXmasStarInfo& B)
{
    // The distance between the centres of the two stars.
    return std::hypot(double(A.PosX()) - B.PosX(), double(A.PosY()) - B.PosY());
}

}  // namespace

// --- TPatternXmasStarTypeInfo

TPatternXmasStarTypeInfo::TPatternXmasStarTypeInfo(ARGB Color1, ARGB Color2)
    : FLine(std::make_unique<TLineStyle>(Color1, 2, edsSolid, false)),
      FFill(std::make_unique<TPatternFill>(bfToOuter, Color1, Color2))
{
}

// The fill, the line and then the ranges are read in the order that Write uses. The point counts
// are not checked here; GetPath skips counts outside 1 to MaxXmasStarPoints.
TPatternXmasStarTypeInfo::TPatternXmasStarTypeInfo(TReader& Reader)
{
    FFill = std::make_unique<TPatternFill>(Reader);
    FLine = std::make_unique<TLineStyle>(Reader);
    FSpitzenMin = Reader.ReadInteger();
    FSpitzenMax = Reader.ReadInteger();
    FSizeMin = ReadFiniteSingle(Reader);
    FSizeMax = ReadFiniteSingle(Reader);
    FAngleMin = ReadFiniteSingle(Reader);
    FAngleMax = ReadFiniteSingle(Reader);
    FSharpMin = ReadFiniteSingle(Reader);
    FSharpMax = ReadFiniteSingle(Reader);
    FAbrundung = ReadFiniteSingle(Reader);
    FBlendCenter = Reader.ReadBoolean();
    FBlendReverse = Reader.ReadBoolean();
}

// The line and fill are copied deeply. The pen is not copied.
TPatternXmasStarTypeInfo::TPatternXmasStarTypeInfo(const TPatternXmasStarTypeInfo& Source)
    : TObject(),
      FSpitzenMin(Source.FSpitzenMin),
      FSpitzenMax(Source.FSpitzenMax),
      FSizeMin(Source.FSizeMin),
      FSizeMax(Source.FSizeMax),
      FAngleMin(Source.FAngleMin),
      FAngleMax(Source.FAngleMax),
      FSharpMin(Source.FSharpMin),
      FSharpMax(Source.FSharpMax),
      FAbrundung(Source.FAbrundung),
      FLine(std::make_unique<TLineStyle>(*Source.FLine)),
      FFill(std::make_unique<TPatternFill>(*Source.FFill)),
      FBlendCenter(Source.FBlendCenter),
      FBlendReverse(Source.FBlendReverse),
      FSizeRandom(Source.FSizeRandom)
{
}

TPatternXmasStarTypeInfo::~TPatternXmasStarTypeInfo() = default;

// With an unused line no pen is made, and PaintStar then skips the outline.
void TPatternXmasStarTypeInfo::CreatePen()
{
    if (FLine->Used())
        FLinePen = FLine->CreatePen();
}

void TPatternXmasStarTypeInfo::FreePen()
{
    FLinePen.reset();
}

void TPatternXmasStarTypeInfo::Write(TWriter& Writer) const
{
    FFill->Write(Writer);
    FLine->Write(Writer);
    Writer.WriteInteger(FSpitzenMin);
    Writer.WriteInteger(FSpitzenMax);
    Writer.WriteFloat(FSizeMin);
    Writer.WriteFloat(FSizeMax);
    Writer.WriteFloat(FAngleMin);
    Writer.WriteFloat(FAngleMax);
    Writer.WriteFloat(FSharpMin);
    Writer.WriteFloat(FSharpMax);
    Writer.WriteFloat(FAbrundung);
    Writer.WriteBoolean(FBlendCenter);
    Writer.WriteBoolean(FBlendReverse);
}

// --- TPatternXmasStarInfo

TPatternXmasStarInfo::TPatternXmasStarInfo(TPatternWeihSternTyp Typ)
    : FSternTyp(Typ), FPath(std::make_unique<TGPGraphicsPath>())
{
}

// The path is cloned, so the copy owns its own outline.
TPatternXmasStarInfo::TPatternXmasStarInfo(const TPatternXmasStarInfo& Source)
    : TObject(),
      FSternTyp(Source.FSternTyp),
      FCenter(Source.FCenter),
      FGroesse(Source.FGroesse),
      FSpitzen(Source.FSpitzen),
      FDrehung(Source.FDrehung),
      FSchaerfe(Source.FSchaerfe),
      FAbrundung(Source.FAbrundung),
      FPath(Source.FPath->Clone())
{
}

TPatternXmasStarInfo::~TPatternXmasStarInfo() = default;

void TPatternXmasStarInfo::GetPath(TGPGraphicsPath& Path, float Scale) const
{
    // Groesse is a diameter, so r is its half times Scale.
    const double r = double(FGroesse) * Scale / 2;
    // Rejected stars add nothing to Path.
    if (FSpitzen <= 0 || FSpitzen > MaxXmasStarPoints || !(r > 0) || !std::isfinite(r))
        return;
    // Schaerfe is a percentage of r cut away for the valleys. Example: r 50 and Schaerfe 90 give
    // ri 5; Schaerfe 0 makes ri equal r.
    const double ri = r * (100.0 - FSchaerfe) / 100;
    // The added 90 degrees sets the first point straight up when Drehung is 0.
    const double alpha0 = double(FDrehung) + 90;
    switch (FSternTyp) {
    case pwtKonkav:
        AddConcaveStar(Path, FCenter, FSpitzen, r, ri, alpha0);
        break;
    case pwtWeihnachts: {
        // A smaller concave star between the points of the first one; the
        // union of both has long and short points by turns.
        TGPGraphicsPath both(FillModeWinding);
        AddConcaveStar(both, FCenter, FSpitzen, r, ri, alpha0);
        // Example: r 50 and ri 5 give r2 27.5 and inner radius 2.75. The second star is turned by
        // half a step, so its points fall between those of the first.
        const double r2 = (r + ri) / 2;
        AddConcaveStar(both, FCenter, FSpitzen, r2, r2 * (100.0 - FSchaerfe) / 100, alpha0 + 180.0 / FSpitzen);
        // Outline with a tolerance of 0.25 turns the two overlapping figures under winding fill
        // into one outline.
        both.Outline(nullptr, 0.25f);
        Path.AddPath(both, false);
        break;
    }
    case pwtAbgerundet:
        // The handle length grows with the radius: r 50 and Abrundung 0.2 give handles 10 long.
        AddRoundedStar(Path, FCenter, FSpitzen, r, ri, alpha0, r * FAbrundung);
        break;
    }
}

void TPatternXmasStarInfo::UpdatePath()
{
    FPath->Reset();
    GetPath(*FPath, 1);
}

// For each star it touches, b is how far the required distance DistanceFactor × (r1 + r2) exceeds
// the actual one, and the radius shrinks by b. Example: r 50, other 40 and distance 100 give b =
// 108 - 100 = 8 and a radius of 42. The star stays shrunk even when false is returned; PlaceStar
// picks a new size on the next try.
bool TPatternXmasStarInfo::ShrinkIsOK(const std::vector<const TPatternXmasStarInfo*>& ErrorStars, float MinSize)
{
    for (const TPatternXmasStarInfo* other : ErrorStars) {
        const double b = DistanceFactor * (double(Radius()) + other->Radius()) - Distance(*this, *other);
        if (b <= 0 || FGroesse - 2 * b < MinSize)
            return false;
        SetRadius(float(Radius() - b));
    }
    return true;
}

// --- TPatternXmasStar

TPatternXmasStar::TPatternXmasStar() : TPatternRepeat(ptXmasStar, true)
{
    // The three default kinds are created in the order Weihnachts, abgerundet, konkav.
    FStagger = true;
    auto weih = std::make_unique<TPatternXmasStarTypeInfo>(0xFFC0C0C0, 0xFFF5F5F5);
    weih->FSpitzenMin = weih->FSpitzenMax = 4;
    weih->FSizeMin = 100;
    weih->FSizeMax = 150;
    weih->FSharpMin = weih->FSharpMax = 90;
    auto abgr = std::make_unique<TPatternXmasStarTypeInfo>(0xFFFFD700, 0xFFFFFF00);
    abgr->FSpitzenMin = abgr->FSpitzenMax = 5;
    abgr->FSizeMin = 75;
    abgr->FSizeMax = 120;
    abgr->FAngleMin = abgr->FAngleMax = 15;
    abgr->FSharpMin = abgr->FSharpMax = 30;
    abgr->FAbrundung = 0.2f;
    auto konk = std::make_unique<TPatternXmasStarTypeInfo>(0xFF1E90FF, 0xFFB0E0E6);
    konk->FSpitzenMin = konk->FSpitzenMax = 4;
    konk->FSizeMin = 75;
    konk->FSizeMax = 120;
    konk->FSharpMin = konk->FSharpMax = 70;
    FStarTypeInfo = {std::move(weih), std::move(abgr), std::move(konk)};
    // The grid cell follows the largest size of the current kind.
    FOuterSize = TypeInfo(FSternTyp).SizeMax();
}

// The default constructor runs first, so each value that Read leaves out keeps its default.
TPatternXmasStar::TPatternXmasStar(TReader& Reader) : TPatternXmasStar()
{
    Read(Reader);
}

TPatternXmasStar::TPatternXmasStar(const TPatternBasic& Source) : TPatternXmasStar()
{
    // A source of another pattern type keeps this pattern's defaults.
    const auto* source = dynamic_cast<const TPatternXmasStar*>(&Source);
    if (!source)
        return;
    Assign(Source);
    for (int typ = 0; typ < PatternWeihSternTypCount; ++typ)
        FStarTypeInfo[size_t(typ)] = std::make_unique<TPatternXmasStarTypeInfo>(*source->FStarTypeInfo[size_t(typ)]);
    FDoRepeat = source->FDoRepeat;
    FSternTyp = source->FSternTyp;
    FAnzahlSterne = source->FAnzahlSterne;
    FSternArten = source->FSternArten;
    FVerteilMuster = source->FVerteilMuster;
    FVerteilInverse = source->FVerteilInverse;
    FVollstaendig = source->FVollstaendig;
    FOuterSize = source->FOuterSize;
    // Placed stars and the rectangle they were placed in are copied, so the copy draws the same
    // stars in the same rectangle without placing them again.
    for (const auto& star : source->FRandomStars)
        FRandomStars.push_back(std::make_unique<TPatternXmasStarInfo>(*star));
    FOldOutRect = source->FOldOutRect;
}

TPatternXmasStar::~TPatternXmasStar() = default;

// The kinds are always pushed in the order Weih, Abgr, Konk, whatever the argument order.
// PlaceStars cycles through this list, so seven stars of all three kinds come out W, A, K, W, A,
// K, W.
void TPatternXmasStar::SetSternArten(bool Abgr, bool Konk, bool Weih)
{
    FSternArten.clear();
    if (Weih)
        FSternArten.push_back(pwtWeihnachts);
    if (Abgr)
        FSternArten.push_back(pwtAbgerundet);
    if (Konk)
        FSternArten.push_back(pwtKonkav);
}

void TPatternXmasStar::Verteilen()
{
    // With the list empty, the next Draw places the stars again.
    FRandomStars.clear();
}

void TPatternXmasStar::Read(TReader& Reader)
{
    TPatternRepeat::Read(Reader);
    for (auto& info : FStarTypeInfo)
        info = std::make_unique<TPatternXmasStarTypeInfo>(Reader);
    FDoRepeat = Reader.ReadBoolean();
    FSternTyp = TPatternWeihSternTyp(ReadOrdinal(Reader, PatternWeihSternTypCount));
    FAnzahlSterne = Reader.ReadInteger();
    // The count is checked against two bytes per entry, the fewest an Integer value takes.
    const int32_t count = Reader.ReadCount(MinIntegerValueSize);
    FSternArten.clear();
    FSternArten.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        FSternArten.push_back(TPatternWeihSternTyp(ReadOrdinal(Reader, PatternWeihSternTypCount)));
    FVerteilMuster = TBlendFillType(ReadOrdinal(Reader, BlendFillTypeCount));
    FVerteilInverse = Reader.ReadBoolean();
    FVollstaendig = Reader.ReadBoolean();
    // The grid size follows the kind just read, and stars from before the read are dropped to be
    // placed again.
    FOuterSize = TypeInfo(FSternTyp).SizeMax();
    FRandomStars.clear();
}

void TPatternXmasStar::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
    for (const auto& info : FStarTypeInfo)
        info->Write(Writer);
    Writer.WriteBoolean(FDoRepeat);
    Writer.WriteInteger(int32_t(FSternTyp));
    Writer.WriteInteger(FAnzahlSterne);
    Writer.WriteInteger(int64_t(FSternArten.size()));
    for (const TPatternWeihSternTyp typ : FSternArten)
        Writer.WriteInteger(int32_t(typ));
    Writer.WriteInteger(int32_t(FVerteilMuster));
    Writer.WriteBoolean(FVerteilInverse);
    Writer.WriteBoolean(FVollstaendig);
}

TGPRectF TPatternXmasStar::ElementBounds() const
{
    // A square cell of the largest star size, starting at the origin.
    return MakeRectF(0, 0, FOuterSize, FOuterSize);
}

void TPatternXmasStar::AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path)
{
    // While a TGridStar exists, the prebuilt star about the origin is cloned and shifted to Center
    // instead of being built again for each cell.
    if (FGridStar) {
        const std::unique_ptr<TGPGraphicsPath> moved = FGridStar->Clone();
        Translate(*moved, Center.X, Center.Y);
        Path.AddPath(*moved, false);
        return;
    }
    AddStarPath(Center, Path);
}

void TPatternXmasStar::AddStarPath(const TGPPointF& Center, TGPGraphicsPath& Path) const
{
    const TPatternXmasStarTypeInfo& settings = TypeInfo(FSternTyp);
    // Only the maximum values are used, so every grid star has the same shape.
    TPatternXmasStarInfo star(FSternTyp);
    star.SetCenter(Center);
    star.SetSpitzen(settings.SpitzenMax());
    star.SetGroesse(settings.SizeMax());
    star.SetDrehung(settings.AngleMax());
    star.SetSchaerfe(settings.SharpMax());
    star.SetAbrundung(settings.Abrundung());
    star.GetPath(Path, 1);
}

// The star about the origin exists only while this object lives; AddElementPath falls back to
// AddStarPath once it is gone.
TPatternXmasStar::TGridStar::TGridStar(TPatternXmasStar& Pattern) : FPattern(Pattern)
{
    FPattern.FGridStar = std::make_unique<TGPGraphicsPath>();
    FPattern.AddStarPath({0, 0}, *FPattern.FGridStar);
}

TPatternXmasStar::TGridStar::~TGridStar()
{
    FPattern.FGridStar.reset();
}

void TPatternXmasStar::PaintStar(TMyGraphics& Graphics, const TPatternXmasStarTypeInfo& Settings,
                                 const TGPGraphicsPath& Path, const TGPPointF& Center, float Groesse) const
{
    // The blend fill is laid over a square of the star's size about its centre.
    const TGPRectF box = MakeRectF(Center.X - Groesse / 2, Center.Y - Groesse / 2, Groesse, Groesse);
    FillMotif(Graphics, Settings.Fill(), Settings.BlendCenter(), Settings.BlendReverse(), Path, box);
    if (Settings.LinePen())
        Graphics.DrawPath(Settings.LinePen(), &Path);
}

void TPatternXmasStar::DrawElement(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center)
{
    // Path is reused from cell to cell, so it is emptied first.
    Path.Reset();
    AddElementPath(Center, Path);
    const TPatternXmasStarTypeInfo& settings = TypeInfo(FSternTyp);
    PaintStar(Graphics, settings, Path, Center, settings.SizeMax());
}

void TPatternXmasStar::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    if (FDoRepeat) {
        TPatternXmasStarTypeInfo& settings = TypeInfo(FSternTyp);
        // In the grid every drawing restarts the fill's colour sequence at index 0.
        settings.Fill().ResetColorIdx(0);
        const TPaintPens pens{{&settings.FLinePen, settings.FLine.get()}};
        // FOuterSize must match the current kind before the grid asks ElementBounds for its cell.
        FOuterSize = settings.SizeMax();
        const TGridStar gridStar(*this);
        // When MotifFillAlike is false, TPatternRepeat::Draw draws the grid cell by cell.
        if (!MotifFillAlike(settings.Fill(), settings.BlendCenter())) {
            TPatternRepeat::Draw(Graphics, OutRect);
            return;
        }
        // Every star of the grid is the one about the origin shifted.
        StampAtCenters(Graphics, OutRect, MotifBounds(*FGridStar, settings.LinePen()), [&](TMyGraphics& G) {
            PaintStar(G, settings, *FGridStar, {0, 0}, settings.SizeMax());
        });
        return;
    }
    PlaceStarsWhenNeeded(OutRect);
    // The running colour indexes go on from drawing to drawing here.
    const TPaintPens pens{{&Weih().FLinePen, Weih().FLine.get()},
                          {&Abgr().FLinePen, Abgr().FLine.get()},
                          {&Konk().FLinePen, Konk().FLine.get()}};
    // Each star uses its own kind's settings and the path cached when it was placed.
    for (const auto& star : FRandomStars)
        PaintStar(Graphics, TypeInfo(star->SternTyp()), star->Path(), star->Center(), star->Groesse());
}

void TPatternXmasStar::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic)
{
    // With a given fill, the grid goes through the base class with the prebuilt star in place.
    if (FDoRepeat) {
        FOuterSize = TypeInfo(FSternTyp).SizeMax();
        const TGridStar gridStar(*this);
        TPatternRepeat::Draw(Graphics, OutRect, FillBasic);
        return;
    }
    PlaceStarsWhenNeeded(OutRect);
    // Winding fill makes overlapping star outlines one clip region, so the fill is clipped to
    // their union.
    TGPGraphicsPath outlines(FillModeWinding);
    for (const auto& star : FRandomStars)
        outlines.AddPath(star->Path(), false);
    const TGraphicsStateGuard guard(Graphics);
    Graphics.SetClip(&outlines, CombineModeIntersect);
    FillBasic.Fill(Graphics, OutRect, false);
}

void TPatternXmasStar::PlaceStarsWhenNeeded(const TGPRectF& R)
{
    // Any change of position or size, by exact comparison, places the stars again. With no stars
    // kept, placing runs on every draw.
    if (FRandomStars.empty() || R.X != FOldOutRect.X || R.Y != FOldOutRect.Y || R.Width != FOldOutRect.Width
        || R.Height != FOldOutRect.Height)
        PlaceStars(R);
}

void TPatternXmasStar::PlaceStars(const TGPRectF& R)
{
    FRandomStars.clear();
    // Only kinds whose size range is not a single value may be shrunk later.
    for (auto& info : FStarTypeInfo)
        info->FSizeRandom = info->FSizeMin != info->FSizeMax;
    FOldOutRect = R;
    if (FSternArten.empty() || FAnzahlSterne <= 0 || FAnzahlSterne > MaxXmasStars)
        return;
    // The sizes must fit int32 for Random. NaN fails these comparisons, so it is rejected too.
    const double width = std::ceil(double(R.Width));
    const double height = std::ceil(double(R.Height));
    const double limit = std::numeric_limits<int32_t>::max();
    if (!(width >= 1 && width <= limit && height >= 1 && height <= limit) || !std::isfinite(R.X)
        || !std::isfinite(R.Y))
        return;
    // Brighter parts of the map draw more stars; a larger rectangle is
    // mapped onto a map of limited size.
    QImage map(int(std::min(width, double(XmasDensityMapSide))), int(std::min(height, double(XmasDensityMapSide))),
               QImage::Format_RGB32);
    map.fill(Qt::white);
    {
        TGdiDC dc(&map);
        // Either setting starts the blend at white instead of black.
        const bool fromWhite = FVerteilMuster == bfColor1 || FVerteilInverse;
        const TColor c1 = fromWhite ? TColor(0xFFFFFF) : TColor(0);
        const TColor c2 = fromWhite ? TColor(0) : TColor(0xFFFFFF);
        const TRect area = Rect(0, 0, map.width(), map.height());
        PaintBlendFill(dc, area, area, c1, c2, FVerteilMuster, 250, 2);
    }
    FRandomStars.reserve(size_t(FAnzahlSterne));
    // Kinds are taken from FSternArten in turn by index.
    for (int32_t i = 0; i < FAnzahlSterne; ++i)
        PlaceStar(FSternArten[size_t(i) % FSternArten.size()], R, map, int32_t(width), int32_t(height));
}

void TPatternXmasStar::PlaceStar(TPatternWeihSternTyp Typ, const TGPRectF& R, const QImage& Map, int32_t Width,
                                 int32_t Height)
{
    const TPatternXmasStarTypeInfo& settings = TypeInfo(Typ);
    auto star = std::make_unique<TPatternXmasStarInfo>(Typ);
    // Points, rotation and sharpness are chosen once per star; the size is chosen again on each
    // try.
    star->SetSpitzen(RandomBetween(settings.SpitzenMin(), settings.SpitzenMax()));
    star->SetDrehung(RandomBetween(settings.AngleMin(), settings.AngleMax()));
    star->SetSchaerfe(RandomBetween(settings.SharpMin(), settings.SharpMax()));
    star->SetAbrundung(settings.Abrundung());
    std::vector<const TPatternXmasStarInfo*> errorStars;
    bool accepted = false;
    for (int attempt = 0; attempt < PlacementTries && !accepted; ++attempt) {
        star->SetGroesse(RandomBetween(settings.SizeMin(), settings.SizeMax()));
        int32_t x = 0;
        int32_t y = 0;
        // Each of the first five candidates is kept when Random(256), from 0 to 255, is at most
        // the map's blue value: always on white and once in 256 on black. The sixth candidate is
        // kept without a test.
        for (int candidate = 1; candidate <= CentreCandidates; ++candidate) {
            x = Random(Width);
            y = Random(Height);
            if (candidate == CentreCandidates)
                break;
            // The pixel position is scaled down to map coordinates in 64-bit to avoid overflow.
            const int mapX = int(int64_t(x) * Map.width() / Width);
            const int mapY = int(int64_t(y) * Map.height() / Height);
            if (Random(256) <= qBlue(Map.pixel(mapX, mapY)))
                break;
        }
        // The centre is offset from R's top-left corner.
        star->SetCenter({float(R.X + x), float(R.Y + y)});
        if (FVollstaendig)
            KeepInside(*star, settings, R);
        errorStars.clear();
        // Every star already placed is checked, and those closer than DistanceFactor times the
        // summed radii are collected.
        for (const auto& placed : FRandomStars)
            if (Distance(*star, *placed) < DistanceFactor * (double(star->Radius()) + placed->Radius()))
                errorStars.push_back(placed.get());
        if (errorStars.empty())
            accepted = true;
        else if (settings.SizeRandom())
            accepted = star->ShrinkIsOK(errorStars, settings.SizeMin());
    }
    // A star that fails every try is dropped, so fewer than FAnzahlSterne stars can appear.
    if (!accepted)
        return;
    star->UpdatePath();
    FRandomStars.push_back(std::move(star));
}

void TPatternXmasStar::KeepInside(TPatternXmasStarInfo& Star, const TPatternXmasStarTypeInfo& Settings,
                                  const TGPRectF& R) const
{
    // Shrinks the star by B when its kind allows, else moves it by Move.
    const auto fit = [&](double B, const std::function<void()>& Move) {
        // Shrinking the radius by B also reduces the margin by MarginFactor × B, which is enough;
        // moving by B brings the edge exactly to the margin.
        if (Settings.SizeRandom() && Star.Groesse() - 2 * B >= Settings.SizeMin())
            Star.SetRadius(float(Star.Radius() - B));
        else
            Move();
    };
    // Example: R.X 0, PosX 30 and radius 50 give m 55 and b 25. The star either shrinks to a
    // radius of 25 or moves to 55.
    double m = MarginFactor * Star.Radius();
    if (R.X > Star.PosX() - m) {
        const double b = R.X - (Star.PosX() - m);
        fit(b, [&] { Star.SetPosX(float(Star.PosX() + b)); });
    } else if (Star.PosX() + m > double(R.X) + R.Width) {
        const double b = Star.PosX() + m - (double(R.X) + R.Width);
        fit(b, [&] { Star.SetPosX(float(Star.PosX() - b)); });
    }
    // The margin is computed again because the X step may have shrunk the star.
    m = MarginFactor * Star.Radius();
    if (R.Y > Star.PosY() - m) {
        const double b = R.Y - (Star.PosY() - m);
        fit(b, [&] { Star.SetPosY(float(Star.PosY() + b)); });
    } else if (Star.PosY() + m > double(R.Y) + R.Height) {
        const double b = Star.PosY() + m - (double(R.Y) + R.Height);
        fit(b, [&] { Star.SetPosY(float(Star.PosY() - b)); });
    }
}
