/*
 * Lays out, draws and hit-tests the inner lines of a day cell's unit grid and of a week calendar's
 * day column. CalcLinePos clamps the unit counts, derives the distance per unit and stores each
 * line's absolute position and shown flag. PaintLines and the marker painters read those values.
 * The marker painters also store each line's two marker rectangles, which FindLine tests, so for
 * one layout the order is CalcLinePos, then painting, then FindLine. Assign, Read and Write handle
 * only the stored style and indexes, never the computed layout.
 */
#include "calendar/tag_gitter.h"

#include "base/filer.h"
#include "controls/line_style.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/math_utils.h"

#include <algorithm>

namespace {

// The style every new line gets and Reset restores; each call yields a separate object, owned by
// one line.
std::unique_ptr<TLineStyle> StartStil() { return std::make_unique<TLineStyle>(0xFF808080, 1.0f, edsSolid, false); }

// Accepts 0..MaxTagEinheiten (35), the range the constructors and Reset use; any other value
// raises a read error.
int32_t LiesIndex(TReader& Reader)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < 0 || wert > MaxTagEinheiten)
        RaiseReadError();
    return wert;
}

// Rounds position and size separately, e.g. X 4.6 and width 9.3 give Left 5 and width 9, so Right
// is 14.
TRect RundeRect(float X, float Y, float W, float H)
{
    return Bounds(int32_t(Round(X)), int32_t(Round(Y)), int32_t(Round(W)), int32_t(Round(H)));
}

// Half-open test: the right and bottom edges lie outside, so a point on the border shared by two
// adjacent marker rects matches only one of them.
bool Enthaelt(const TRect& R, const TPoint& P)
{
    return P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom;
}

// The markers of one direction's lines: vertical lines above (pointing
// down) and below (pointing up) the cell, horizontal ones left (pointing
// right) and right (pointing left) of it, numbered for the user; with 20
// or more lines only every second number is drawn.
void PaintLinienMarken(TMyGraphics& Graphics, const TTagGitterArray& Linien, int32_t Anzahl, float Delta,
                       const TGPRectF& Cell, bool Vertikal, const TTagGitterLinie* AktLinie, bool Enabled)
{
    // Marker width follows the line distance but stays at most 10 px, so markers of close lines do
    // not overlap; with Delta 6 each marker is 6 px wide, centred on its line.
    const float s = std::min(Delta, 10.0f);
    const auto font = Graphics.CreateFontPx(QStringLiteral("Arial"), 8, false, false);
    for (int32_t i = 0; i < Anzahl; ++i) {
        TTagGitterLinie& linie = *Linien[size_t(i)];
        const float p = linie.AbsPos();
        // r1 fills the 10 px band before the cell (above or left of it), r2 the band after it
        // (below or right).
        const TGPRectF r1 = Vertikal ? TGPRectF(p - s / 2, Cell.Y - 10, s, 10) : TGPRectF(Cell.X - 10, p - s / 2, 10, s);
        const TGPRectF r2 = Vertikal ? TGPRectF(p - s / 2, Cell.Y + Cell.Height, s, 10)
                                     : TGPRectF(Cell.X + Cell.Width, p - s / 2, 10, s);
        // Stored rounded so FindLine can test them later; they are refreshed only here, so
        // hit-testing follows the last paint.
        linie.SetDreiecke(RundeRect(r1.X, r1.Y, r1.Width, r1.Height), RundeRect(r2.X, r2.Y, r2.Width, r2.Height));
        // E.g. 25 lines number only i = 0, 2, …, 24, shown as 1, 3, …, 25; every marker is still
        // drawn.
        if (Anzahl < 20 || i % 2 == 0) {
            const QString nummer = QString::number(linie.LineIdx() + 1);
            // The number sits centred 15 px before the cell edge, beyond the marker band.
            if (Vertikal)
                Graphics.DrawStringCentered(nummer, font.get(), 0xFF000000, p, Cell.Y - 15, 0);
            else
                Graphics.DrawStringCentered(nummer, font.get(), 0xFF000000, Cell.X - 15, p, 0);
        }
        // The active line is matched by address, so AktLinie must point into this same array.
        const bool aktiv = &linie == AktLinie;
        // Vertical lines get a down-pointing marker above and an up-pointing one below; horizontal
        // ones point right on the left side and left on the right side.
        PaintDreieck(Graphics, r1, Vertikal ? 2 : 0, aktiv, Enabled);
        PaintDreieck(Graphics, r2, Vertikal ? 3 : 1, aktiv, Enabled);
    }
}

// The first of the lines whose marker (the first or the second) holds P.
TTagGitterLinie* FindeMarke(const TTagGitterArray& Linien, int32_t Anzahl, const TPoint& P, bool Erste)
{
    // Tests in index order, so if rounded markers overlap, the lower index wins.
    for (int32_t i = 0; i < Anzahl; ++i) {
        TTagGitterLinie& linie = *Linien[size_t(i)];
        if (Enthaelt(Erste ? linie.Dreieck1() : linie.Dreieck2(), P))
            return &linie;
    }
    return nullptr;
}

// Unlike RundeRect, rounds the far edges themselves: X 4.6 and width 9.3 give Left 5 and Right
// Round(13.9) = 14.
TRect ZellRect(const TGPRectF& R)
{
    return Rect(int32_t(Round(R.X)), int32_t(Round(R.Y)), int32_t(Round(R.X + R.Width)),
                int32_t(Round(R.Y + R.Height)));
}

// Accumulated in single precision, as the stored layouts were laid out.
void Positionen(TTagGitterArray& Linien, int32_t Anzahl, float Start, float Delta, float Ende)
{
    // Line i ends at Start + (i + 1) × Delta; e.g. Start 0, Delta 15, Ende 25 and two lines give
    // 15 (shown) and 30 (hidden), as a norm size larger than the cell can push lines past the far
    // edge.
    float pos = Start;
    for (int32_t i = 0; i < Anzahl; ++i) {
        pos += Delta;
        // The shown flag is true only strictly before the far edge, so a line falling exactly on
        // it is not drawn.
        Linien[size_t(i)]->SetPosition(pos, Ende > pos);
    }
}

void DrawStil(TMyGraphics& Graphics, const TLineStyle& Stil, float X1, float Y1, float X2, float Y2)
{
    // A pen is created for each line and released when this returns.
    const std::unique_ptr<TGPExtPen> pen = Stil.CreatePen();
    Graphics.DrawLine(pen.get(), X1, Y1, X2, Y2);
}

}  // namespace

// ------------------------------------------------------------------- line

TTagGitterLinie::TTagGitterLinie(int32_t Idx, bool Vertical)
    : FLineStyle(StartStil()), FVertical(Vertical), FLineIdx(Idx)
{
}

// FEndeIdx 0 together with the default FStartIdx 0 turns both date-row flags off; FVertical keeps
// its default true.
TTagGitterLinie::TTagGitterLinie(int32_t Idx) : FLineStyle(StartStil()), FEndeIdx(0), FLineIdx(Idx) {}

TTagGitterLinie::~TTagGitterLinie() = default;

void TTagGitterLinie::Assign(const TTagGitterLinie& Source)
{
    // Copies into the existing style object, so a reference taken earlier from LineStyle() keeps
    // referring to this line's style.
    FLineStyle->Assign(*Source.FLineStyle);
    FStartIdx = Source.FStartIdx;
    FEndeIdx = Source.FEndeIdx;
}

QString TTagGitterLinie::GetName() const
{
    return QStringLiteral("%1 Linie %2:")
        .arg(FVertical ? QStringLiteral("Vertikale") : QStringLiteral("Horizontale"))
        .arg(FLineIdx + 1);
}

void TTagGitterLinie::Reset()
{
    // Replaces the style object instead of copying into it: the old one is destroyed, so
    // references taken earlier from LineStyle() must not be kept across Reset.
    FLineStyle = StartStil();
    // MaxTagEinheiten exceeds any line count, which PaintLines treats as the far edge.
    FEndeIdx = MaxTagEinheiten;
}

void TTagGitterLinie::Read(TReader& Reader)
{
    // The order style, start, end must match Write.
    FLineStyle->Read(Reader);
    FStartIdx = LiesIndex(Reader);
    FEndeIdx = LiesIndex(Reader);
}

void TTagGitterLinie::Write(TWriter& Writer) const
{
    FLineStyle->Write(Writer);
    Writer.WriteInteger(FStartIdx);
    Writer.WriteInteger(FEndeIdx);
}

// --------------------------------------------------------------- triangle

void PaintDreieck(TMyGraphics& Graphics, const TGPRectF& R, int32_t Richtung, bool Aktiv, bool Enabled)
{
    const float x = R.X, y = R.Y, right = R.X + R.Width, bottom = R.Y + R.Height;
    std::array<TGPPointF, 3> p;
    // Each case lists the base corners and then the apex at the middle of the opposite side; e.g.
    // case 0 has its apex at the right edge's midpoint. Direction 3 and any other value take the
    // default case.
    switch (Richtung) {
    case 0:
        p = {TGPPointF(x, y), TGPPointF(right, y + R.Height / 2), TGPPointF(x, bottom)};
        break;
    case 1:
        p = {TGPPointF(right, y), TGPPointF(x, y + R.Height / 2), TGPPointF(right, bottom)};
        break;
    case 2:
        p = {TGPPointF(x, y), TGPPointF(right, y), TGPPointF(x + R.Width / 2, bottom)};
        break;
    default:
        p = {TGPPointF(x, bottom), TGPPointF(right, bottom), TGPPointF(x + R.Width / 2, y)};
        break;
    }
    // Enabled picks the stronger colour and disabled the paler one, for both the filled and the
    // outlined form.
    if (Aktiv) {
        const TGPSolidBrush brush(Enabled ? 0xFFFF0000 : 0xFFFFA07A);
        Graphics.FillPolygon(&brush, p.data(), 3);
    } else {
        const TGPPen pen(Enabled ? 0xFF808080 : 0xFFC0C0C0, 1.0f);
        Graphics.DrawPolygon(&pen, p.data(), 3);
    }
}

// ------------------------------------------------------- day cell's lines

TTagGitterLinien::TTagGitterLinien()
{
    // All 34 lines per direction exist from the start; CalcLinePos places only the first
    // HLinien/VLinien of them, and the rest keep their settings unplaced.
    for (int32_t i = 0; i < TagGitterLinien; ++i) {
        FHLinie[size_t(i)] = std::make_unique<TTagGitterLinie>(i, false);
        FVLinie[size_t(i)] = std::make_unique<TTagGitterLinie>(i, true);
    }
}

TTagGitterLinien::~TTagGitterLinien() = default;

void TTagGitterLinien::Assign(const TTagGitterLinien& Source)
{
    // Only stored settings are copied; FCellRect, the counts and the distances stay, so
    // CalcLinePos must run on the target before it is painted.
    FAnzeigen = Source.FAnzeigen;
    for (size_t i = 0; i < FHLinie.size(); ++i) {
        FHLinie[i]->Assign(*Source.FHLinie[i]);
        FVLinie[i]->Assign(*Source.FVLinie[i]);
    }
}

void TTagGitterLinien::CalcLinePos(const TGPRectF& CellRect, int32_t HCells, int32_t VCells, float NormWidth,
                                   float NormHeight)
{
    // Counts below 1 give one unit and no lines, e.g. HCells 0 gives 1 unit and FVLinien 0.
    HCells = std::clamp(HCells, 1, MaxTagEinheiten);
    VCells = std::clamp(VCells, 1, MaxTagEinheiten);
    FCellRect = CellRect;
    // Lines divide the units of the other axis: 4 units stacked vertically are split by 3
    // horizontal lines.
    FHLinien = VCells - 1;
    FVLinien = HCells - 1;
    // Width 140 with HCells 7 and no norm width gives DeltaX 20 and vertical lines at X + 20 … X +
    // 120.
    FDeltaX = (NormWidth != 0 ? NormWidth : CellRect.Width) / float(HCells);
    FDeltaY = (NormHeight != 0 ? NormHeight : CellRect.Height) / float(VCells);
    Positionen(FVLinie, FVLinien, CellRect.X, FDeltaX, CellRect.X + CellRect.Width);
    Positionen(FHLinie, FHLinien, CellRect.Y, FDeltaY, CellRect.Y + CellRect.Height);
}

void TTagGitterLinien::PaintLines(TMyGraphics& Graphics) const
{
    const float links = FCellRect.X, oben = FCellRect.Y;
    const float rechts = links + FCellRect.Width, unten = oben + FCellRect.Height;
    // An end index of 0 names no line: such a line runs to the far edge.
    const auto ende = [](const TTagGitterArray& Andere, int32_t Anzahl, int32_t Idx, float Rand) {
        // An index above the current count, such as the default 35, also runs to the edge.
        // Otherwise index k stops at the other direction's line k, capped at the edge: with lines
        // at 20, 40 and 60 and the bottom at 50, end index 3 stops at 50.
        return Idx == 0 || Idx > Anzahl ? Rand : std::min(Andere[size_t(Idx - 1)]->AbsPos(), Rand);
    };
    for (int32_t i = 0; i < FVLinien; ++i) {
        const TTagGitterLinie& l = *FVLinie[size_t(i)];
        // Skipped: unused styles, lines past the far edge, and start indexes naming a line not
        // present in the current layout.
        if (!l.LineStyle().Used() || !l.Zeige() || l.StartIdx() > FHLinien)
            continue;
        // Start 0 is the near edge; start k is line k of the other direction, counted from 1.
        const float y1 = l.StartIdx() == 0 ? oben : FHLinie[size_t(l.StartIdx() - 1)]->AbsPos();
        DrawStil(Graphics, l.LineStyle(), l.AbsPos(), y1, l.AbsPos(), ende(FHLinie, FHLinien, l.EndeIdx(), unten));
    }
    for (int32_t i = 0; i < FHLinien; ++i) {
        const TTagGitterLinie& l = *FHLinie[size_t(i)];
        if (!l.LineStyle().Used() || !l.Zeige() || l.StartIdx() > FVLinien)
            continue;
        const float x1 = l.StartIdx() == 0 ? links : FVLinie[size_t(l.StartIdx() - 1)]->AbsPos();
        DrawStil(Graphics, l.LineStyle(), x1, l.AbsPos(), ende(FVLinie, FVLinien, l.EndeIdx(), rechts), l.AbsPos());
    }
}

void TTagGitterLinien::PaintHDreiecke(TMyGraphics& Graphics, const TTagGitterLinie* AktLinie, bool Enabled)
{
    // The vertical lines are spaced by DeltaX, which sets their marker width.
    PaintLinienMarken(Graphics, FVLinie, FVLinien, FDeltaX, FCellRect, true, AktLinie, Enabled);
}

void TTagGitterLinien::PaintVDreiecke(TMyGraphics& Graphics, const TTagGitterLinie* AktLinie, bool Enabled)
{
    // Horizontal lines use DeltaY for their marker width.
    PaintLinienMarken(Graphics, FHLinie, FHLinien, FDeltaY, FCellRect, false, AktLinie, Enabled);
}

TTagGitterLinie* TTagGitterLinien::FindLine(const TPoint& P) const
{
    // Bounds are inclusive here, unlike in Enthaelt. Points directly above or below the rounded
    // cell search the vertical lines' first or second markers, points left or right of it the
    // horizontal ones'. Corner regions and the cell's inside give null.
    const TRect r = ZellRect(FCellRect);
    if (P.X >= r.Left && P.X <= r.Right) {
        if (P.Y < r.Top)
            return FindeMarke(FVLinie, FVLinien, P, true);
        if (P.Y > r.Bottom)
            return FindeMarke(FVLinie, FVLinien, P, false);
    }
    // Reached when P lies outside the cell's horizontal span or inside the cell.
    if (P.Y >= r.Top && P.Y <= r.Bottom) {
        if (P.X < r.Left)
            return FindeMarke(FHLinie, FHLinien, P, true);
        if (P.X > r.Right)
            return FindeMarke(FHLinie, FHLinien, P, false);
    }
    return nullptr;
}

void TTagGitterLinien::Read(TReader& Reader)
{
    // All 34 pairs are read, whatever the current counts, in the order Write uses.
    FAnzeigen = Reader.ReadBoolean();
    for (size_t i = 0; i < FHLinie.size(); ++i) {
        FHLinie[i]->Read(Reader);
        FVLinie[i]->Read(Reader);
    }
}

void TTagGitterLinien::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(FAnzeigen);
    for (size_t i = 0; i < FHLinie.size(); ++i) {
        FHLinie[i]->Write(Writer);
        FVLinie[i]->Write(Writer);
    }
}

// ------------------------------------------------- week column's lines

TWKVertLinien::TWKVertLinien()
{
    // Lines here use the week-column constructor, so both date-row flags start off.
    for (int32_t i = 0; i < TagGitterLinien; ++i)
        FVLinie[size_t(i)] = std::make_unique<TTagGitterLinie>(i);
}

TWKVertLinien::~TWKVertLinien() = default;

void TWKVertLinien::Assign(const TWKVertLinien& Source)
{
    FAnzeigen = Source.FAnzeigen;
    for (size_t i = 0; i < FVLinie.size(); ++i)
        FVLinie[i]->Assign(*Source.FVLinie[i]);
}

void TWKVertLinien::CalcLinePos(const TGPRectF& CellRect, int32_t Spalten)
{
    // There is no norm size, so the columns always share the width, e.g. width 300 and 3 columns
    // give DeltaX 100 and lines at X + 100 and X + 200.
    Spalten = std::clamp(Spalten, 1, MaxTagEinheiten);
    FCellRect = CellRect;
    FVLinien = Spalten - 1;
    FDeltaX = CellRect.Width / float(Spalten);
    Positionen(FVLinie, FVLinien, CellRect.X, FDeltaX, CellRect.X + CellRect.Width);
}

void TWKVertLinien::PaintLines(TMyGraphics& Graphics, float Y1, float Y2) const
{
    // Yo and Yu become the column's own top and bottom from the last CalcLinePos.
    PaintLines(Graphics, Y1, Y2, FCellRect.Y, FCellRect.Y + FCellRect.Height);
}

void TWKVertLinien::PaintLines(TMyGraphics& Graphics, float Y1, float Y2, float Yo, float Yu) const
{
    for (int32_t i = 0; i < FVLinien; ++i) {
        const TTagGitterLinie& l = *FVLinie[size_t(i)];
        // Only the style's used flag is checked, not the shown flag. Each date-row flag extends
        // its end from Y1 up to Yo or from Y2 down to Yu.
        if (l.LineStyle().Used())
            DrawStil(Graphics, l.LineStyle(), l.AbsPos(), l.InDatZeileOben() ? Yo : Y1, l.AbsPos(),
                     l.InDatZeileUnten() ? Yu : Y2);
    }
}

void TWKVertLinien::PaintHDreiecke(TMyGraphics& Graphics, const TTagGitterLinie* AktLinie, bool Enabled)
{
    PaintLinienMarken(Graphics, FVLinie, FVLinien, FDeltaX, FCellRect, true, AktLinie, Enabled);
}

TTagGitterLinie* TWKVertLinien::FindLine(const TPoint& P) const
{
    const TRect r = ZellRect(FCellRect);
    // Only the bands above and below the column hold markers; anything left or right of it gives
    // null at once.
    if (P.X < r.Left || P.X > r.Right)
        return nullptr;
    if (P.Y < r.Top)
        return FindeMarke(FVLinie, FVLinien, P, true);
    if (P.Y > r.Bottom)
        return FindeMarke(FVLinie, FVLinien, P, false);
    return nullptr;
}

void TWKVertLinien::Read(TReader& Reader)
{
    // The flag, then all 34 lines, matching Write.
    FAnzeigen = Reader.ReadBoolean();
    for (const auto& linie : FVLinie)
        linie->Read(Reader);
}

void TWKVertLinien::Write(TWriter& Writer) const
{
    Writer.WriteBoolean(FAnzeigen);
    for (const auto& linie : FVLinie)
        linie->Write(Writer);
}
