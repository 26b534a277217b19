/*
 * Builds and draws decorative frame strips. Each TRMusterInfo describes one element repeated along
 * the edges of a rectangle: a length split into sections, heights outward and inward of a base
 * line, and curve types for the rises and falls. TRMusterInfos stacks strips from the outside in.
 * Run lays the elements along one edge through TEdgeRun, which tracks position along the edge and
 * level across it and appends lines and Béziers to a path. DrawMusterH and DrawMusterV compute the
 * band and levels for each side, and Paint chains the four sides into one clockwise figure, or
 * paints coloured strips side by side through bitmaps.
 */
#include "objects/rahmen_muster.h"

#include "base/basics_rects.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "document/layout_lengths.h"
#include "drawing/blend_info.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_pictures.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/math_utils.h"

#include <QPainter>

#include <cmath>

namespace {

// From this layout version lengths are Floats and colours ARGB; below,
// Integers, class-library colours and sections in hundredths.
constexpr int32_t FloatMusterVersion = 33;

// Old layouts store whole numbers; both forms must lie between 0 and MaxLayoutLength, or a read
// error is raised.
float ReadLength(TReader& Reader, bool Floats)
{
    if (Floats)
        return ReadSingleIn(Reader, 0, MaxLayoutLength);
    const int32_t value = Reader.ReadInteger();
    if (value < 0 || value > MaxLayoutLength)
        RaiseReadError();
    return float(value);
}

// Same as ReadLength but allows negatives down to -MaxLayoutLength; a strip's gap can be negative.
float ReadSigned(TReader& Reader, bool Floats)
{
    if (Floats)
        return ReadSingleIn(Reader, -MaxLayoutLength, MaxLayoutLength);
    const int32_t value = Reader.ReadInteger();
    if (value < -MaxLayoutLength || value > MaxLayoutLength)
        RaiseReadError();
    return float(value);
}

// A run along one edge in its own coordinates: the position along the edge
// and the level across it.
class TEdgeRun {
public:
    // Continues from the path's last point, so StartMusterPath must have begun a figure for the
    // run to join. The starting level is that point's coordinate across the edge.
    TEdgeRun(TGPGraphicsPath& Path, bool Vertical, float Start, float Direction, float Base)
        : FPath(Path), FVertical(Vertical), FPos(Start), FDir(Direction), FBase(Base)
    {
        if (FPath.GetPointCount() > 0)
            FLast = FPath.Points().back();
        FLevel = FVertical ? FLast.X : FLast.Y;
    }

    // Moves S along the run's direction and draws to level L; if L differs from the current level,
    // this gives a slanted step.
    void Straight(float S, float L)
    {
        FPos += FDir * S;
        LineTo(FPos, L);
    }

    // Rises from the current level to L over S. Type A, or a zero length, is a straight line. The
    // control points mirror when returning to the base level. Example, horizontal, forward:
    // position 0, level 10, S 8, L 4 gives mid 7; type B goes via (0,7) and (4,4) to (8,4). Type C
    // adds the corner (0,4) between them, and type D uses the two points as Bézier controls.
    void Transition(float S, float L, TRSteigType Kind)
    {
        if (Kind == rstTypeA || S == 0) {
            Straight(S, L);
            return;
        }
        const float p0 = FPos, sg = FDir * S, c = FLevel, mid = (c + L) / 2;
        // Exact comparison; callers pass the very same base value they gave the constructor.
        const bool back = L == FBase;
        const TGPPointF end = At(p0 + sg, L);
        switch (Kind) {
        case rstTypeB:
        case rstTypeC:
        case rstTypeD: {
            const TGPPointF c1 = back ? At(p0 + sg / 2, c) : At(p0, mid);
            const TGPPointF c2 = back ? At(p0 + sg, mid) : At(p0 + sg / 2, L);
            if (Kind == rstTypeD) {
                Bezier(c1, c2, end);
            } else {
                Line(c1);
                if (Kind == rstTypeC)
                    Line(back ? At(PosOf(c2), LevelOf(c1)) : At(PosOf(c1), LevelOf(c2)));
                Line(c2);
                Line(end);
            }
            break;
        }
        case rstTypeE:
            Bezier(back ? At(p0, mid) : At(p0 + sg / 2, c), back ? At(p0 + sg / 2, L) : At(p0 + sg, mid), end);
            break;
        case rstTypeF: {
            const TGPPointF cp = back ? At(p0 + sg, c) : At(p0, L);
            Bezier(cp, cp, end);
            break;
        }
        case rstTypeG: {
            const TGPPointF cp = back ? At(p0, L) : At(p0 + sg, c);
            Bezier(cp, cp, end);
            break;
        }
        case rstTypeH:
            Bezier(At(p0, L), At(p0 + sg, c), end);
            break;
        case rstTypeI:
            Bezier(At(p0 + sg, c), At(p0, L), end);
            break;
        case rstTypeJ:
            // Control points overshoot each level by the whole rise, making the curve swing beyond
            // both levels.
            Bezier(At(p0, L + (L - c)), At(p0 + sg, c - (L - c)), end);
            break;
        case rstTypeK:
            // Control points lie past both ends of the section, so the curve bulges along the
            // edge.
            Bezier(At(p0 + 2 * sg, c), At(p0 - sg, L), end);
            break;
        case rstTypeA:
            break;
        }
        // Whatever curve was drawn, the run ends exactly at the section's end and at level L.
        FPos = p0 + sg;
        FLevel = L;
    }

    void LineTo(float Pos, float L)
    {
        Line(At(Pos, L));
        FLevel = L;
    }

private:
    // Horizontal runs map (position, level) to (x, y); vertical runs swap them.
    TGPPointF At(float Pos, float Level) const { return FVertical ? TGPPointF(Level, Pos) : TGPPointF(Pos, Level); }
    float PosOf(const TGPPointF& P) const { return FVertical ? P.Y : P.X; }
    float LevelOf(const TGPPointF& P) const { return FVertical ? P.X : P.Y; }

    void Line(const TGPPointF& P)
    {
        // Every segment starts at the last point drawn, so the whole run forms one connected
        // outline.
        FPath.AddLine(FLast, P);
        FLast = P;
    }
    void Bezier(const TGPPointF& C1, const TGPPointF& C2, const TGPPointF& End)
    {
        FPath.AddBezier(FLast, C1, C2, End);
        FLast = End;
    }

    TGPGraphicsPath& FPath;
    bool FVertical;
    float FPos;
    float FDir;
    float FBase;
    float FLevel = 0;
    TGPPointF FLast;
};

// 32-bit with alpha, so untouched pixels stay transparent.
std::unique_ptr<TGPBitmap> NewBitmap(int64_t W, int64_t H)
{
    return std::make_unique<TGPBitmap>(int32_t(W), int32_t(H), PixelFormat32bppARGB);
}

}  // namespace

// The zero-length line gives the figure a last point at P, which the next TEdgeRun takes as its
// start.
void StartMusterPath(TGPGraphicsPath& Path, const TGPPointF& P)
{
    Path.StartFigure();
    Path.AddLine(P, P);
}

// ------------------------------------------------------------------ strip

TRMusterInfo::TRMusterInfo() = default;

TRMusterInfo::TRMusterInfo(TReader& Reader) { Read(Reader); }

TRMusterInfo::TRMusterInfo(const TRMusterInfo& Source) : TObject() { Copy(Source); }

void TRMusterInfo::Copy(const TRMusterInfo& Source)
{
    FTyp = Source.FTyp;
    FFarbe = Source.FFarbe;
    FDicke = Source.FDicke;
    FAbstand = Source.FAbstand;
    FDynamisch = Source.FDynamisch;
    FHoeheO = Source.FHoeheO;
    FHoeheU = Source.FHoeheU;
    FLaenge = Source.FLaenge;
    FAbschnitt = Source.FAbschnitt;
    FSteigung = Source.FSteigung;
    FColored = Source.FColored;
    FOszilated = Source.FOszilated;
    FColors = Source.FColors;
    FColorWidth = Source.FColorWidth;
}

// Index must lie within the sections array; there is no check.
void TRMusterInfo::SetAbschnitt(int Index, float Value) { FAbschnitt[size_t(Index)] = Value; }

// With oscillation, the inner colours are appended in reverse so the sequence runs back without
// repeating its ends: A, B, C, D becomes A, B, C, D, C, B. Two colours or fewer are returned
// unchanged.
TGPColors BandColorList(const TGPColors& Colors, bool Oszilated)
{
    TGPColors list = Colors;
    if (Oszilated && Colors.size() > 2)
        for (size_t i = Colors.size() - 2; i >= 1; --i)
            list.push_back(Colors[i]);
    return list;
}

TGPColors TRMusterInfo::BandColors() const { return BandColorList(FColors, FOszilated); }

void TRMusterInfo::Read(TReader& Reader)
{
    // Layout version chooses the encoding of lengths, colours and sections for the whole record.
    const bool floats = LayoutVersion >= FloatMusterVersion;
    FTyp = TRMusterType(ReadOrdinal(Reader, RMusterTypeCount));
    if (floats)
        FFarbe = ARGB(uint64_t(Reader.ReadInt64()));
    else
        FFarbe = ColorToARGB(TColor(Reader.ReadInteger()));
    FDicke = ReadLength(Reader, floats);
    FAbstand = ReadSigned(Reader, floats);
    FDynamisch = Reader.ReadBoolean();
    FHoeheO = ReadLength(Reader, floats);
    FHoeheU = ReadLength(Reader, floats);
    FLaenge = ReadLength(Reader, floats);
    for (float& section : FAbschnitt) {
        if (floats) {
            section = ReadFiniteSingle(Reader);
        } else {
            const int32_t hundredths = Reader.ReadInteger();
            // Old sections are hundredths of the element length: 25 reads as 0.25.
            section = float(hundredths) / 100;
        }
    }
    for (TRSteigType& steigung : FSteigung)
        steigung = TRSteigType(ReadOrdinal(Reader, RSteigTypeCount));
    FColored = Reader.ReadBoolean();
    FOszilated = Reader.ReadBoolean();
    ReadGPColors(Reader, FColors);
    // The field order matches Write.
    FColorWidth = ReadLength(Reader, floats);
}

void TRMusterInfo::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FTyp));
    Writer.WriteInteger(uint32_t(FFarbe));
    Writer.WriteFloat(FDicke);
    Writer.WriteFloat(FAbstand);
    Writer.WriteBoolean(FDynamisch);
    Writer.WriteFloat(FHoeheO);
    Writer.WriteFloat(FHoeheU);
    Writer.WriteFloat(FLaenge);
    for (const float section : FAbschnitt)
        Writer.WriteFloat(section);
    for (const TRSteigType steigung : FSteigung)
        Writer.WriteInteger(int32_t(steigung));
    Writer.WriteBoolean(FColored);
    Writer.WriteBoolean(FOszilated);
    WriteGPColors(Writer, FColors);
    Writer.WriteFloat(FColorWidth);
}

// Example: extent 100 and length 30 give n = 3 and rest 10. If dynamic, 10 / 3 = 3 (integer
// division) is added to each element, giving 33, and the rest becomes 1. Half the rest, 0.5, runs
// straight before the first element. Each element goes: base, rise to p, hold, back to base, base,
// to q, hold, back to base, remainder.
void TRMusterInfo::Run(TGPGraphicsPath& Path, bool Vertical, const TGPRectF& Band, bool Reverse, float OuterLevel,
                       float BaseLevel, float InnerLevel, float Laenge, float LDicke) const
{
    const float start = Vertical ? Band.Y : Band.X;
    const float extent = Vertical ? Band.Height : Band.Width;
    const float dir = Reverse ? -1.0f : 1.0f;
    TEdgeRun run(Path, Vertical, Reverse ? start + extent : start, dir, BaseLevel);
    // Lengths below 0.5 round to 0 and give no elements, only the base line.
    const int64_t elementLength = Round(Laenge);
    // An element that rounds to nothing gives no elements, only the base line.
    const int64_t n = elementLength > 0 ? Round(extent) / elementLength : 0;
    if (n > 0) {
        float rest = extent - Laenge * float(n);
        if (FDynamisch && rest > 2) {
            Laenge += float(Round(rest) / n);
            rest = extent - Laenge * float(n);
        }
        run.Straight(rest / 2, BaseLevel);
        std::array<float, 8> s{};
        float sum = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            s[i] = FAbschnitt[i] * Laenge;
            sum += s[i];
        }
        // Whatever the eight sections leave of the element runs flat at base level; it is negative
        // if the fractions add up to more than 1.
        const float rest9 = Laenge - sum;
        float p = OuterLevel, q = InnerLevel;
        // Type 1 goes out then in, type 2 in then out, type 3 out twice, type 4 in twice.
        switch (FTyp) {
        case rmType1:
            break;
        case rmType2:
            std::swap(p, q);
            break;
        case rmType3:
            q = OuterLevel;
            break;
        case rmType4:
            p = InnerLevel;
            break;
        }
        for (int64_t k = 0; k < n; ++k) {
            run.Straight(s[0], BaseLevel);
            run.Transition(s[1], p, FSteigung[0]);
            run.Straight(s[2], p);
            run.Transition(s[3], BaseLevel, FSteigung[1]);
            run.Straight(s[4], BaseLevel);
            run.Transition(s[5], q, FSteigung[2]);
            run.Straight(s[6], q);
            run.Transition(s[7], BaseLevel, FSteigung[3]);
            run.Straight(rest9, BaseLevel);
        }
    }
    // The run ends at base level LDicke short of the band's far end, or past the start for a
    // reversed run.
    run.LineTo(Reverse ? start + LDicke : start + extent - LDicke, BaseLevel);
}

// Example: OutRect (0,0,200,100), LDicke 2, HoeheO 5, HoeheU 3. The top band is (5,2,190,8), with
// outer level 2, base 7 and inner 10. The bottom band starts at y 90, with outer 98, base 93 and
// inner 90. It runs reversed, right to left.
void TRMusterInfo::DrawMusterH(TGPGraphicsPath& Path, const TGPRectF& OutRect, bool Unten, float HoeheO,
                               float HoeheU, float Laenge, float LDicke) const
{
    TGPRectF r = OutRect;
    r.Y += LDicke;
    r.Height -= 2 * LDicke;
    const float top = Unten ? r.Y + r.Height - HoeheO - HoeheU : r.Y;
    const TGPRectF band(r.X + HoeheO, top, r.Width - 2 * HoeheO, HoeheO + HoeheU);
    const float outer = Unten ? top + HoeheO + HoeheU : top;
    const float side = Unten ? -1.0f : 1.0f;
    const float base = outer + side * HoeheO;
    Run(Path, false, band, Unten, outer, base, base + side * HoeheU, Laenge, LDicke);
}

// Same scheme across x. The left side runs reversed, bottom to top, and the right side top to
// bottom.
void TRMusterInfo::DrawMusterV(TGPGraphicsPath& Path, const TGPRectF& OutRect, bool Links, float HoeheO,
                               float HoeheU, float Laenge, float LDicke) const
{
    TGPRectF r = OutRect;
    r.X += LDicke;
    r.Width -= 2 * LDicke;
    const float left = Links ? r.X : r.X + r.Width - HoeheO - HoeheU;
    const TGPRectF band(left, r.Y + HoeheO, HoeheO + HoeheU, r.Height - 2 * HoeheO);
    const float outer = Links ? left : left + HoeheO + HoeheU;
    const float side = Links ? 1.0f : -1.0f;
    const float base = outer + side * HoeheO;
    Run(Path, true, band, Links, outer, base, base + side * HoeheU, Laenge, LDicke);
}

void TRMusterInfo::DrawMuster(QPainter& Canvas, const TRect& CellRect) const
{
    // Light strip colours (brightness above 223) get a grey background so they stay visible,
    // others white. The class-library colour holds red in the low byte.
    const TColor background = ARGBBrightness(FFarbe) > 223 ? TColor(0x808080) : TColor(0xFFFFFF);
    const QColor bg(int(background & 0xFF), int((background >> 8) & 0xFF), int((background >> 16) & 0xFF));
    Canvas.fillRect(QRect(CellRect.Left, CellRect.Top, CellRect.Right - CellRect.Left, CellRect.Bottom - CellRect.Top),
                    bg);
    // Two elements long. The bitmap adds the stroke width on both axes and is skipped if empty or
    // larger than MaxLayoutLength.
    const TGPRectF runRect(0, 0, 2 * FLaenge + 2 * FHoeheO, FHoeheO + FHoeheU);
    const int64_t w = int64_t(std::ceil(runRect.Width + 2 * FDicke));
    const int64_t h = int64_t(std::ceil(runRect.Height + 2 * FDicke));
    if (w <= 0 || h <= 0 || w > int64_t(MaxLayoutLength) || h > int64_t(MaxLayoutLength))
        return;
    auto bitmap = NewBitmap(w, h);
    {
        TMyGraphics graphics(bitmap.get());
        graphics.Clear(MakeARGB(255, background));
        TGPGraphicsPath path;
        // The start sits at the band's left end on the base line: DrawMusterH places the band at x
        // HoeheO and the base at Dicke + HoeheO.
        StartMusterPath(path, TGPPointF(FHoeheO, FHoeheO + FDicke));
        DrawMusterH(path, runRect, false, FHoeheO, FHoeheU, FLaenge, FDicke);
        SetSharedPen(FFarbe, FDicke, DashStyleSolid);
        // The enclosing block ends the bitmap's graphics before its image is fitted into the cell.
        graphics.DrawPath(GPSharedPen.get(), &path);
    }
    const TRect fit = FitRectAspect(TRect{0, 0, int32_t(w), int32_t(h)}, CellRect);
    Canvas.drawImage(QRect(fit.Left, fit.Top, fit.Right - fit.Left, fit.Bottom - fit.Top), bitmap->NativeImage());
}

void TRMusterInfo::DrawMuster(TMyGraphics& Graphics, const TGPRectF& OutRect) const
{
    TGPGraphicsPath path;
    // The same preview as the cell version, with a 10-unit margin inside OutRect.
    StartMusterPath(path, TGPPointF(FHoeheO + 10, FHoeheO + FDicke + 10));
    const TGPRectF r(OutRect.X + 10, OutRect.Y + 10, OutRect.Width - 20, OutRect.Height - 20);
    DrawMusterH(path, r, false, FHoeheO, FHoeheU, FLaenge, FDicke);
    SetSharedPen(FFarbe, FDicke, DashStyleSolid);
    Graphics.DrawPath(GPSharedPen.get(), &path);
}

// ------------------------------------------------------------- strip list

TRMusterInfos::TRMusterInfos() { FInfos.Add(std::make_unique<TRMusterInfo>()); }

TRMusterInfo* TRMusterInfos::GetInfo(int Index) const { return FInfos.Items(Index); }

void TRMusterInfos::Add(std::unique_ptr<TRMusterInfo> Info) { FInfos.Add(std::move(Info)); }

void TRMusterInfos::Insert(int Index, std::unique_ptr<TRMusterInfo> Info) { FInfos.Insert(Index, std::move(Info)); }

void TRMusterInfos::Delete(int Index) { FInfos.Delete(Index); }

void TRMusterInfos::Move(int FromIndex, int ToIndex) { FInfos.Move(FromIndex, ToIndex); }

void TRMusterInfos::Clear() { FInfos.Clear(); }

void TRMusterInfos::Copy(const TRMusterInfos& Source)
{
    // A deep copy: every strip is copy-constructed, leaving the source unchanged.
    FInfos.Clear();
    for (int i = 0; i < Source.Count(); ++i)
        FInfos.Add(std::make_unique<TRMusterInfo>(*Source.GetInfo(i)));
}

void TRMusterInfos::Read(TReader& Reader)
{
    // Reading replaces the whole list, including the default strip the constructor adds.
    FInfos.Clear();
    // A strip record holds at least 26 values of one byte and more.
    const int32_t count = Reader.ReadCount(26);
    for (int32_t i = 0; i < count; ++i)
        FInfos.Add(std::make_unique<TRMusterInfo>(Reader));
}

void TRMusterInfos::Write(TWriter& Writer) const
{
    // Count first, then each strip in order, matching Read.
    Writer.WriteInteger(int32_t(Count()));
    for (int i = 0; i < Count(); ++i)
        GetInfo(i)->Write(Writer);
}

// The first thickness plus the gap and thickness of every strip. Thicknesses 2 and 3 with gaps 4
// and 5 give 2 + 6 + 8 = 16; an empty list gives 0.
float TRMusterInfos::Breite() const
{
    if (Count() == 0)
        return 0;
    float b = GetInfo(0)->Dicke();
    for (int i = 0; i < Count(); ++i)
        b += GetInfo(i)->Abstand() + GetInfo(i)->Dicke();
    return b;
}

namespace {

struct TBandCounts {
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Left = 0;
};

TBandCounts SideBands(const TGPRectF& R, int64_t Bands, double BandWidth)
{
    TBandCounts c;
    // Top and bottom round, sides truncate; the difference to Bands is then corrected.
    c.Top = int(Round(R.Width / BandWidth));
    c.Right = int(Trunc(R.Height / BandWidth));
    c.Bottom = c.Top;
    c.Left = c.Right;
    // Only differences of ±1 or ±2 are corrected; others leave the counts as computed. Example:
    // width 100, height 50, 57 bands of about 5.175 give 19 and 9, 19·2 + 9·2 = 56, so the right
    // side gets 10.
    switch (Bands - 2 * int64_t(c.Top) - 2 * int64_t(c.Right)) {
    case -2:
        --c.Top;
        --c.Bottom;
        break;
    case -1:
        --c.Bottom;
        break;
    case 1:
        ++c.Right;
        break;
    case 2:
        ++c.Right;
        ++c.Left;
        break;
    default:
        break;
    }
    return c;
}

enum TSide { sdTop, sdRight, sdBottom, sdLeft };

// One side of a coloured strip: the run stroked onto a bitmap, coloured
// with the bands of a second one and drawn at its place.
void PaintColouredSide(TMyGraphics& Graphics, const TRMusterInfo& Info, const TGPRectF& R, TSide Side,
                       const TGPColors& Colors, int Count, int& ColorIndex)
{
    const float t = Info.Dicke(), o = Info.HoeheO(), u = Info.HoeheU();
    // Bitmap thickness across the strip: heights 5 and 3 with thickness 2 give 14.
    const int64_t across = Round(o + u + 2 * t);
    const bool horizontal = Side == sdTop || Side == sdBottom;
    const int64_t along = Round(horizontal ? R.Width : R.Height);
    const int64_t w = horizontal ? along : across, h = horizontal ? across : along;
    // A side that rounds to nothing draws nothing and leaves the colour index as it is.
    if (w <= 0 || h <= 0)
        return;
    const float fw = float(w), fh = float(h);
    auto strip = NewBitmap(w, h);
    auto bands = NewBitmap(w, h);
    TGPGraphicsPath path;
    const TGPRectF whole(0, 0, fw, fh);
    // Bands cover the side less the HoeheO stretch at each end, where the run itself starts and
    // stops.
    TGPRectF bandArea = horizontal ? TGPRectF(o, 0, fw - 2 * o, fh) : TGPRectF(0, o, fw, fh - 2 * o);
    TGPRectF place;
    switch (Side) {
    case sdTop:
        StartMusterPath(path, TGPPointF(o + t, o + t));
        Info.DrawMusterH(path, whole, false, o, u, Info.Laenge(), t);
        // ColorIndex is passed on from top to right, bottom and left in turn, so the colour
        // sequence can carry over from one side to the next.
        FillColorBandsH(*bands, bandArea, Colors, 0, Count, ColorIndex);
        place = TGPRectF(R.X, R.Y, fw, fh);
        break;
    case sdRight:
        StartMusterPath(path, TGPPointF(fw - o - t, o + t));
        Info.DrawMusterV(path, whole, false, o, u, Info.Laenge(), t);
        FillColorBandsV(*bands, bandArea, Colors, 0, Count, ColorIndex);
        place = TGPRectF(R.X + R.Width - fw, R.Y, fw, fh);
        break;
    case sdBottom:
        StartMusterPath(path, TGPPointF(fw - o - t, fh - o - t));
        Info.DrawMusterH(path, whole, true, o, u, Info.Laenge(), t);
        FillColorBandsHReverse(*bands, bandArea, Colors, 0, Count, ColorIndex);
        place = TGPRectF(R.X, R.Y + R.Height - fh, fw, fh);
        break;
    case sdLeft:
        StartMusterPath(path, TGPPointF(o + t, fh - o - t));
        Info.DrawMusterV(path, whole, true, o, u, Info.Laenge(), t);
        FillColorBandsVReverse(*bands, bandArea, Colors, 0, Count, ColorIndex);
        place = TGPRectF(R.X, R.Y, fw, fh);
        break;
    }
    // The run is stroked in opaque black and then takes its colours from the band bitmap before
    // being drawn at its place on the frame.
    const TGPPen pen(0xFF000000, t);
    DrawPathOnBitmap(*strip, &pen, path);
    CopyColorsToOpaque(*bands, *strip);
    Graphics.DrawImage(strip.get(), place, false, false, false);
}

// False when the strip's bands do not fit once round the frame.
bool PaintColouredStrip(TMyGraphics& Graphics, const TRMusterInfo& Info, const TGPRectF& R)
{
    const TGPColors colors = Info.BandColors();
    const int64_t m = int64_t(colors.size());
    // Example: 100 × 50 with colour width 5 and three colours: perimeter 295, cycle 15, 19 cycles,
    // 57 bands of about 5.175.
    const int64_t perimeter = Round((double(R.Width) + R.Height) * 2 - Info.ColorWidth());
    const int64_t cycleWidth = Round(double(Info.ColorWidth()) * double(m));
    // A cycle that rounds to nothing cannot be counted: drawn as no cycle.
    if (cycleWidth <= 0)
        return false;
    const int64_t cycles = perimeter / cycleWidth;
    // A frame too short for one full cycle is not drawn, and Paint then skips this strip.
    if (cycles <= 0)
        return false;
    const int64_t bands = cycles * m;
    const double bw = double(perimeter) / double(bands);
    const TBandCounts c = SideBands(R, bands, bw);
    int k = 0;
    PaintColouredSide(Graphics, Info, R, sdTop, colors, c.Top, k);
    PaintColouredSide(Graphics, Info, R, sdRight, colors, c.Right, k);
    PaintColouredSide(Graphics, Info, R, sdBottom, colors, c.Bottom, k);
    PaintColouredSide(Graphics, Info, R, sdLeft, colors, c.Left, k);
    return true;
}

}  // namespace

TGPRectF TRMusterInfos::Paint(TMyGraphics& Graphics, const TGPRectF& Rect) const
{
    // An empty list draws nothing and returns Rect unchanged.
    if (Count() == 0)
        return Rect;
    const float first = GetInfo(0)->Dicke();
    TGPRectF r(Rect.X + first, Rect.Y + first, Rect.Width - 2 * first, Rect.Height - 2 * first);
    TGPGraphicsPath path;
    for (int i = 0; i < Count(); ++i) {
        const TRMusterInfo& info = *GetInfo(i);
        const float t = info.Dicke(), o = info.HoeheO(), u = info.HoeheU();
        if (!info.Colored()) {
            // Each strip is one figure: top left to right, right top to bottom, bottom right to
            // left, left bottom to top, i.e. clockwise on screen.
            path.Reset();
            StartMusterPath(path, TGPPointF(r.X + o + t, r.Y + o + t));
            info.DrawMusterH(path, r, false, o, u, info.Laenge(), t);
            info.DrawMusterV(path, r, false, o, u, info.Laenge(), t);
            info.DrawMusterH(path, r, true, o, u, info.Laenge(), t);
            info.DrawMusterV(path, r, true, o, u, info.Laenge(), t);
            // Joins the end of the left side back to the start point.
            path.CloseFigure();
            const TGPPen pen(info.Farbe(), t);
            Graphics.DrawPath(&pen, &path);
        } else if (!PaintColouredStrip(Graphics, info, r)) {
            // A coloured strip that does not fit skips the inset below as well, so the next strip
            // takes its place.
            continue;
        }
        const float d = info.Abstand() + t;
        // The inner rectangle moves inward for the next strip; after the last one it is returned.
        r = TGPRectF(r.X + d + t, r.Y + d + t, r.Width - 2 * d, r.Height - 2 * d);
    }
    return r;
}
