/*
 * Paints two-colour blends with plain GDI as solid bands. BlendFillRgn is the entry: it ANDs a
 * region into the context's clip, picks the rectangle, and hands over to PaintBands when both
 * colours are real, or to FadeIntoBackground when one is. PaintBands dispatches on the kind to one
 * band painter per shape family. Each painter fills shapes one after another with a TBandPainter,
 * which holds the colour table from BlendColorTable, selects one solid brush per band under a null
 * pen, and gives back the context's pen and brush when it is destroyed. PaintBlendFill turns a
 * logical clip rectangle into a device region first. Also the kind names and the readers of old
 * colour records.
 */
#include "drawing/band_fills.h"

#include "base/filer.h"
#include "drawing/gp_colors.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/math_utils.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Half to even, as the class library rounds, into a coordinate.
int32_t Round32(double value)
{
    return static_cast<int32_t>(Round(value));
}

}  // namespace

// Indexed by the kind's value, so the entries must follow the enum's order exactly; inserting a
// kind in one and not the other shifts every later name.
const char* const BlendFillNames[BlendFillTypeCount] = {
    "einfarbig 1",
    "einfarbig 2",
    "vertikal",
    "vert. zur Mitte",
    "horizontal",
    "horz. zur Mitte",
    "Quadrat mittig",
    "Q obenlinks",
    "Q obenrechts",
    "Q untenlinks",
    "Q untenrechts",
    "Rechteck mittig",
    "R obenlinks",
    "R obenrechts",
    "R untenlinks",
    "R untenrechts",
    "Kreis",
    "Ellipse",
    "Abgr. Rechteck",
    "Oval",
    "konisch",
    "diag. von obenlinks",
    "diag. von obenrechts",
    "diag. von untenlinks",
    "diag. von untenrechts",
    "vertikal (umgekehrt)",
    "horizontal (umgekehrt)",
    "nach außen",
    "nach innen",
    "diag. / nach innen",
    " diag. \\ nach innen",
};

const char* BlendFillName(int Kind)
{
    // A kind outside 0..BlendFillTypeCount-1, such as 200 from a damaged record, gets the empty
    // string instead of reading past the table.
    return Kind >= 0 && Kind < BlendFillTypeCount ? BlendFillNames[Kind] : "";
}

// Lists each of the 31 kinds once, with the reversed and mirrored variants placed next to their
// plain kinds rather than in enum order.
const TBlendFillType BlendFillDisplayOrder[BlendFillTypeCount] = {
    bfColor1,   bfColor2,   bfVert,     bfVertR,    bfVertM,     bfHorz,      bfHorzR,    bfHorzM,
    bfToOuter,  bfToInner,  bfDiagForew, bfDiagBackw, bfSquareM, bfSquareTL,  bfSquareTR, bfSquareBL,
    bfSquareBR, bfRectM,    bfRectTL,   bfRectTR,   bfRectBL,    bfRectBR,    bfCircular, bfElliptic,
    bfRounded,  bfOval,     bfConic,    bfDiagTL,   bfDiagTR,    bfDiagBL,    bfDiagBR,
};

std::vector<TColor> BlendColorTable(TColor C1, TColor C2, int N)
{
    // A negative or zero N still yields one entry, the first colour; the division by N only
    // happens inside the loop, where N is at least 1.
    std::vector<TColor> table(std::max(N, 0) + 1);
    table[0] = C1 & 0xFFFFFF;
    for (int i = 1; i <= N; ++i) {
        // Interpolates one byte of the colour. Example: channel 255 to 0 with N = 4 gives 191 at i
        // = 1 (191.25), 128 at i = 2 (127.5, rounded to even) and 0 at i = 4.
        auto channel = [&](int shift) {
            const double c1 = (C1 >> shift) & 0xFF;
            const double c2 = (C2 >> shift) & 0xFF;
            // The mask keeps a rounded value inside its byte, so one channel cannot spill into the
            // next.
            return (Round32(c1 + (c2 - c1) / N * i) & 0xFF) << shift;
        };
        table[i] = channel(0) | channel(8) | channel(16);
    }
    return table;
}

namespace {

bool IsColor(TColor Color)
{
    // clTransparent marks "no colour": such a side is faded into the background rather than
    // painted.
    return Color != clTransparent;
}

// One band painter: the colour table, the brushes one at a time, the null
// pen, and the context's pen and brush given back at the end.
class TBandPainter {
public:
    // Selects the null pen so the filled shapes get no outline. The current brush is only
    // remembered, not replaced, because With selects it back after every band.
    TBandPainter(TGdiDC& DC, TColor C1, TColor C2, int N) : FDC(DC), FTable(BlendColorTable(C1, C2, N))
    {
        FOldPen = FDC.SelectObject(GetStockObject(NULL_PEN));
        FOldBrush = FDC.GetCurrentObject(OBJ_BRUSH);
    }
    // Runs on every exit, including exceptions thrown by a painting call, so the context keeps the
    // caller's pen and brush. The pen is put back only if the selection returned one.
    ~TBandPainter()
    {
        FDC.SelectObject(FOldBrush);
        if (FOldPen)
            FDC.SelectObject(FOldPen);
    }
    TBandPainter(const TBandPainter&) = delete;
    TBandPainter& operator=(const TBandPainter&) = delete;

    int N() const { return int(FTable.size()) - 1; }

    // Runs paint with a solid brush of entry i selected.
    template <typename F>
    void With(int i, F paint)
    {
        // A new brush per band: the old brush is selected back before DeleteObject, so a brush is
        // never deleted while it is still selected.
        const HBRUSH brush = CreateSolidBrush(COLORREF(FTable[i]));
        FDC.SelectObject(brush);
        paint();
        FDC.SelectObject(FOldBrush);
        DeleteObject(brush);
    }

    TGdiDC& DC() { return FDC; }

private:
    TGdiDC& FDC;
    std::vector<TColor> FTable;
    HGDIOBJ FOldPen = 0;
    HGDIOBJ FOldBrush = 0;
};

void BlendSolid(TGdiDC& DC, const TRect& R, TColor Color)
{
    if (!IsColor(Color))
        return;
    // A one-entry table (N = 0) holding just this colour.
    TBandPainter painter(DC, Color, Color, 0);
    painter.With(0, [&] { DC.PatBlt(R.Left, R.Top, R.Width(), R.Height(), PATCOPY); });
}

// Direction comes from Kind - bfVert: 0 stacks bands top to bottom, 1 does so from both edges
// towards the middle, 2 and 3 do the same left to right.
void BlendBands(TGdiDC& DC, const TRect& R, TColor C1, TColor C2, int N, int Direction)
{
    TBandPainter painter(DC, C1, C2, N);
    const bool vertical = Direction < 2;
    const bool mirrored = Direction == 1 || Direction == 3;
    const double extent = vertical ? R.Height() : R.Width();
    // Mirrored blends use half the step, because bands come in from both ends. Example: height
    // 100, N = 4 gives step 25 and bands at 0, 25, 50, 75 and 100; mirrored gives step 12.5.
    const double step = extent / (mirrored ? 2 * N : N);
    // Each band is one unit thicker than the step, so rounding cannot leave a gap; the next band
    // paints over the overlap.
    const int32_t size = Round32(step) + 1;
    const double start = vertical ? R.Top : R.Left;
    const double end = vertical ? R.Bottom : R.Right;
    for (int i = 0; i <= N; ++i) {
        painter.With(i, [&] {
            auto band = [&](int32_t at) {
                if (vertical)
                    DC.PatBlt(R.Left, at, R.Width(), size, PATCOPY);
                else
                    DC.PatBlt(at, R.Top, size, R.Height(), PATCOPY);
            };
            band(Round32(start + i * step));
            if (mirrored)
                band(Round32(end - i * step));
        });
    }
}

// Moves every edge inward by D; the rectangle loses 2·D in width and in height.
void Shrink(TRect& R, int32_t D)
{
    R.Left += D;
    R.Top += D;
    R.Right -= D;
    R.Bottom -= D;
}

// A square of the larger side about the same centre, shrunk on every side
// by a quarter of the difference between the sides.
TRect CentredSquare(const TRect& R)
{
    // Example: 200 × 100 grows to a 200 × 200 square about the same centre, then shrinks by 25 on
    // every side to 150 × 150.
    TRect S = R;
    const int32_t w = R.Width();
    const int32_t h = R.Height();
    if (w > h) {
        S.Top -= (w - h) / 2;
        S.Bottom = S.Top + w;
    } else {
        S.Left -= (h - w) / 2;
        S.Right = S.Left + h;
    }
    Shrink(S, std::abs(w - h) / 4);
    return S;
}

// Every k-th colour when the shape is smaller than the number of steps.
int TakeEvery(int N, int32_t MinSide)
{
    // Example: N = 64 on a shape whose smaller side is 20 gives 64 / 21 = 3, so only every third
    // colour is painted. With N = 10 and side 20, every colour is painted.
    return MinSide < N ? std::max(1, N / (MinSide + 1)) : 1;
}

int32_t Inset(double Value)
{
    // An inset that rounds to zero or below becomes 2, so the shrinking loops always end. Example:
    // 100 / 64 = 1.56 gives 2, and 0.4 also gives 2.
    const int32_t inset = Round32(Value);
    return inset > 0 ? inset : 2;
}

void BlendEllipses(TGdiDC& DC, TRect R, TColor C1, TColor C2, int N, int Shape, int Factor)
{
    // Paints all of R in the first colour first, so the corners outside the outermost ellipse show
    // it.
    BlendSolid(DC, R, C1);
    int32_t inset;
    // Shape 0 is bfCircular, which is drawn in the centred square and may reach beyond R, where
    // the clip cuts it off. Shape 1 is bfElliptic, which uses R as it is.
    if (Shape == 0) {
        R = CentredSquare(R);
        inset = Inset(double(R.Width()) / N / Factor);
    } else {
        inset = Inset(double(std::min(R.Width(), R.Height())) / N / Factor);
    }
    TBandPainter painter(DC, C1, C2, N);
    const int k = TakeEvery(N, std::min(R.Width(), R.Height()));
    // Ellipse i takes entry i. The loop stops after entry N or once the rectangle is empty.
    // Example: side 100, N = 10, Factor 2 gives inset 5, so sides 100, 90, …, 10 carry entries 0
    // to 9, and the next shrink empties the rectangle.
    for (int i = 0; i <= N && !R.IsEmpty(); i += k) {
        painter.With(i, [&] { DC.Ellipse(R.Left, R.Top, R.Right, R.Bottom); });
        Shrink(R, inset);
    }
}

void BlendRects(TGdiDC& DC, TRect R, TColor C1, TColor C2, int N, int Shape, int Factor)
{
    // Shape is Kind - bfSquareM: 0 is the centred square, 1-4 are squares kept in a corner, 5 is
    // the centred rectangle, 6-9 are rectangles kept in a corner. bfToOuter and bfToInner also
    // arrive here as shape 0.
    BlendSolid(DC, R, C1);
    int32_t w = R.Width();
    int32_t h = R.Height();
    if (Shape >= 1 && Shape <= 4)
        w = h = std::min(w, h);
    // The corner the nested rectangles keep: 1 and 6 top-left, 2 and 7
    // top-right, 3 and 8 bottom-left, 4 and 9 bottom-right.
    const int corner = Shape >= 6 ? Shape - 5 : Shape;
    const bool right = corner == 2 || corner == 4;
    const bool bottom = corner == 3 || corner == 4;
    // For shapes 0 and 5 the anchor is computed but never used; there the box is the shrinking R
    // itself.
    const TPoint anchor{right ? R.Right : R.Left, bottom ? R.Bottom : R.Top};
    int32_t inset;
    switch (Shape) {
    case 0:
        R = CentredSquare(R);
        w = R.Width();
        h = R.Height();
        inset = Inset(double(w) / N / Factor);
        break;
    case 5:
        inset = Inset(double(std::min(w, h)) / N / Factor);
        break;
    default:
        // Corner squares move R to a square of the smaller side in their corner and step by side /
        // N, without Factor.
        if (Shape <= 4) {
            R.Left = right ? R.Right - w : R.Left;
            R.Top = bottom ? R.Bottom - h : R.Top;
            R.Right = R.Left + w;
            R.Bottom = R.Top + h;
            inset = Inset(double(w) / N);
        } else {
            inset = Inset(double(std::min(w, h)) / N);
        }
        break;
    }
    TBandPainter painter(DC, C1, C2, N);
    const int k = TakeEvery(N, std::min(w, h));
    // Each box keeps the anchor corner and takes the current size of R. That size loses twice the
    // inset per step, so the boxes nest inward from that corner.
    for (int i = 0; i <= N && !R.IsEmpty(); i += k) {
        TRect box;
        if (Shape == 0 || Shape == 5) {
            box = Bounds(R.Left, R.Top, w, h);
        } else {
            box.Left = right ? anchor.X - w : anchor.X;
            box.Top = bottom ? anchor.Y - h : anchor.Y;
            box.Right = box.Left + w;
            box.Bottom = box.Top + h;
        }
        painter.With(i, [&] { DC.Rectangle(box.Left, box.Top, box.Right, box.Bottom); });
        Shrink(R, inset);
        w = R.Width();
        h = R.Height();
    }
}

void BlendRoundRects(TGdiDC& DC, TRect R, TColor C1, TColor C2, int N, int Shape, int Factor)
{
    BlendSolid(DC, R, C1);
    const int32_t minSide = std::min(R.Width(), R.Height());
    const int32_t inset = Inset(double(minSide) / N / Factor);
    // Kind bfRounded rounds the corners by a tenth of the smaller side. bfOval uses half of it,
    // which makes the short sides fully round. The rounding stays the same while the rectangle
    // shrinks.
    const int32_t round = Shape == 0 ? minSide / 10 : minSide / 2;
    TBandPainter painter(DC, C1, C2, N);
    const int k = TakeEvery(N, minSide);
    for (int i = 0; i <= N && R.Width() > 0 && R.Height() > 0; i += k) {
        painter.With(i, [&] { DC.RoundRect(R.Left, R.Top, R.Right, R.Bottom, round, round); });
        Shrink(R, inset);
    }
}

void BlendConic(TGdiDC& DC, const TRect& R, TColor C1, TColor C2, int N)
{
    // The table runs from C2 to C1, so the wedge nearest the left horizontal takes C1.
    TBandPainter painter(DC, C2, C1, N);
    const TPoint c{Round32((R.Left + R.Right) / 2.0), Round32((R.Top + R.Bottom) / 2.0)};
    // A radius of √2 times the larger side makes every wedge reach past all corners of R.
    const int32_t r = Round32(std::sqrt(2.0) * std::max(R.Width(), R.Height()));
    // N wedges cover half a turn. Each wedge is mirrored below the horizontal through the centre,
    // so the upper and lower halves match.
    const double a = std::numbers::pi / N;
    TPoint previous{c.X + Round32(r / 2.0), c.Y};
    // At i = 0 the previous and next points lie on the same ray to the right, so entry 0 covers no
    // area. The wedge ending at angle i·π/N (upward, since y grows downward) takes entry i.
    for (int i = 0; i <= N; ++i) {
        const double t = -i * a;
        const TPoint next{c.X + Round32(std::cos(t) * r), c.Y + Round32(std::sin(t) * r)};
        const TPoint upper[3] = {c, previous, next};
        const TPoint lower[3] = {c, {previous.X, 2 * c.Y - previous.Y}, {next.X, 2 * c.Y - next.Y}};
        painter.With(i, [&] {
            DC.Polygon(upper, 3);
            DC.Polygon(lower, 3);
        });
        previous = next;
    }
}

void BlendDiagonal(TGdiDC& DC, const TRect& R, TColor C1, TColor C2, int N, int Angle)
{
    TBandPainter painter(DC, C1, C2, N);
    const double w = R.Width();
    const double h = R.Height();
    TPoint corner;
    // The blend starts at the corner named by the kind: -45 is top-left and runs down-right, 45 is
    // bottom-left, 135 is bottom-right, and the remaining -135 is top-right.
    switch (Angle) {
    case 45:
        corner = {R.Left, R.Bottom};
        break;
    case 135:
        corner = {R.Right, R.Bottom};
        break;
    case -45:
        corner = {R.Left, R.Top};
        break;
    default:
        corner = {R.Right, R.Top};
        break;
    }
    const double sin45 = std::sin(std::numbers::pi / 4);
    // The distance from the start corner to the opposite corner, measured along the blend
    // direction. Example: 100 × 100 gives 141.4, so N = 10 strips are 14.14 wide.
    const double g = sin45 * w + sin45 * h;
    const int32_t d = Round32(std::sqrt(w * w + h * h)) + 1;
    const double A = float(Angle * std::numbers::pi / 180);
    // s1 and s2 lie the length of the diagonal away on either side of the corner, perpendicular to
    // the blend direction. Their line is long enough to cover R at any offset.
    const TPoint s1{corner.X + Round32(std::cos(std::numbers::pi / 2 - A) * d),
                    corner.Y + Round32(std::sin(std::numbers::pi / 2 - A) * d)};
    const TPoint s2{corner.X + Round32(std::cos(-std::numbers::pi / 2 - A) * d),
                    corner.Y + Round32(std::sin(-std::numbers::pi / 2 - A) * d)};
    auto offset = [&](int i) {
        return TPoint{Round32(std::cos(-A) * g / N * i), Round32(std::sin(-A) * g / N * i)};
    };
    // Strip i lies between offsets i - 1 and i and takes entry i, so entry 0 is never painted.
    for (int i = 1; i <= N; ++i) {
        const TPoint o0 = offset(i - 1);
        const TPoint o1 = offset(i);
        const TPoint quad[4] = {{s1.X + o0.X, s1.Y + o0.Y},
                                {s2.X + o0.X, s2.Y + o0.Y},
                                {s2.X + o1.X, s2.Y + o1.Y},
                                {s1.X + o1.X, s1.Y + o1.Y}};
        painter.With(i, [&] { DC.Polygon(quad, 4); });
    }
}

// Both colours real.
void PaintBands(TGdiDC& DC, const TRect& R, TColor C1, TColor C2, TBlendFillType Kind, int N, int Factor)
{
    // The kind order bfVert, bfVertM, bfHorz, bfHorzM makes Kind - bfVert the direction BlendBands
    // expects. Reversed kinds swap the colours, and bfToOuter swaps them for the centred
    // rectangles.
    switch (Kind) {
    case bfColor1:
        BlendSolid(DC, R, C1);
        break;
    case bfColor2:
        BlendSolid(DC, R, C2);
        break;
    case bfVert:
    case bfVertM:
    case bfHorz:
    case bfHorzM:
        BlendBands(DC, R, C1, C2, N, Kind - bfVert);
        break;
    case bfVertR:
        BlendBands(DC, R, C2, C1, N, 0);
        break;
    case bfHorzR:
        BlendBands(DC, R, C2, C1, N, 2);
        break;
    case bfCircular:
    case bfElliptic:
        BlendEllipses(DC, R, C1, C2, N, Kind - bfCircular, Factor);
        break;
    case bfRounded:
    case bfOval:
        BlendRoundRects(DC, R, C1, C2, N, Kind - bfRounded, Factor);
        break;
    case bfConic:
        BlendConic(DC, R, C1, C2, N);
        break;
    case bfDiagTL:
        BlendDiagonal(DC, R, C1, C2, N, -45);
        break;
    case bfDiagTR:
        BlendDiagonal(DC, R, C1, C2, N, -135);
        break;
    case bfDiagBL:
        BlendDiagonal(DC, R, C1, C2, N, 45);
        break;
    case bfDiagBR:
        BlendDiagonal(DC, R, C1, C2, N, 135);
        break;
    case bfToOuter:
        BlendRects(DC, R, C2, C1, N, 0, Factor);
        break;
    case bfToInner:
        BlendRects(DC, R, C1, C2, N, 0, Factor);
        break;
    // Kinds beyond bfToInner never get here, because BlendFillRgn returns first; any other kind
    // outside the square and rectangle range paints nothing.
    default:
        if (Kind >= bfSquareM && Kind <= bfRectBR)
            BlendRects(DC, R, C1, C2, N, Kind - bfSquareM, Factor);
        break;
    }
}

// One real colour: the blend's grey levels in black and white mix that
// colour into the pixels already there.
void FadeIntoBackground(TGdiDC& DC, const TRect& R, TColor Color1, TColor Color2, TBlendFillType Kind, int Steps)
{
    const bool first = IsColor(Color1);
    const TColor color = first ? Color1 : Color2;
    TPoint corners[2] = {{R.Left, R.Top}, {R.Right, R.Bottom}};
    // The mask and the pixel copy work in device pixels. QRect's two-point form includes both
    // corners, hence the minus one, and normalized() handles mappings that flip an axis. Example:
    // (10,20)-(110,70) becomes 100 × 50 at (10,20).
    DC.LPtoDP(corners, 2);
    const QRect device = QRect(QPoint(corners[0].X, corners[0].Y), QPoint(corners[1].X - 1, corners[1].Y - 1))
                             .normalized();
    if (device.isEmpty())
        return;

    QImage mask(device.size(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    {
        TGdiDC maskDC(&mask);
        const HRGN all = CreateRectRgn(0, 0, device.width(), device.height());
        // Paints the same blend in black and white through the two-colour path. Black in the mask
        // marks where the real colour shows fully; the real colour side is black.
        BlendFillRgn(maskDC, all, Rect(0, 0, device.width(), device.height()), first ? clBlack : clWhite,
                     first ? clWhite : clBlack, Kind, uint8_t(Steps), 5);
        DeleteObject(all);
    }
    QImage background;
    if (!DC.GetPixels(device, background))
        RaiseLastOSError(GetLastError());

    const int c[3] = {GetBValue(color), GetGValue(color), GetRValue(color)};
    QImage out(device.size(), QImage::Format_RGB32);
    for (int y = 0; y < device.height(); ++y) {
        const auto* m = reinterpret_cast<const uint8_t*>(mask.constScanLine(y));
        const auto* b = reinterpret_cast<const uint8_t*>(background.constScanLine(y));
        auto* o = reinterpret_cast<uint8_t*>(out.scanLine(y));
        for (int x = 0; x < device.width(); ++x) {
            // Bytes in memory: blue, green, red, unused.
            for (int ch = 0; ch < 3; ++ch) {
                const int i = 4 * x + ch;
                // Output = colour + (background - colour)·mask / 256. Example: colour 200,
                // background 100, mask 128 gives 150; mask 0 gives the colour, and mask 255 gives
                // almost the background.
                o[i] = uint8_t(c[ch] + (((b[i] - c[ch]) * m[i]) >> 8));
            }
            // Sets the fourth byte of every output pixel to 0xFF.
            o[4 * x + 3] = 0xFF;
        }
    }
    DC.PutPixels(device.topLeft(), out);
}

}  // namespace

void BlendFillRgn(TGdiDC& DC, HRGN Region, const TRect& FillRect, TColor Color1, TColor Color2, TBlendFillType Kind,
                  uint8_t Steps, uint8_t Factor)
{
    // The last two kinds exist for GDI+ alone.
    if (Kind > bfToInner)
        return;
    const bool has1 = IsColor(Color1);
    const bool has2 = IsColor(Color2);
    if (!has1 && !has2)
        return;

    const HRGN saved = CreateRectRgn(0, 0, 0, 0);
    // GetClipRgn returns 1 only when the context has a clip, and copies it into saved. The same
    // restore runs on the normal path and the exception path.
    const bool hadClip = DC.GetClipRgn(saved) == 1;
    DC.ExtSelectClipRgn(Region, RGN_AND);

    TRect R = FillRect;
    // GetRgnBox fills R with the region's bounds.
    if (R.IsEmpty())
        GetRgnBox(Region, R);
    // Steps below 3 become 3. Factor 0 becomes 1, so the painters' divisions by Factor stay
    // defined.
    const int n = std::max<int>(Steps, 3);
    const int factor = std::max<int>(Factor, 1);
    try {
        // ColorToRGB is applied only to real colours; a clTransparent side is passed unchanged, so
        // FadeIntoBackground can still recognise it as no colour.
        if (has1 && has2)
            PaintBands(DC, R, ColorToRGB(Color1), ColorToRGB(Color2), Kind, n, factor);
        else
            FadeIntoBackground(DC, R, has1 ? ColorToRGB(Color1) : Color1, has2 ? ColorToRGB(Color2) : Color2,
                               Kind, n);
    } catch (...) {
        DC.SelectClipRgn(hadClip ? saved : 0);
        DeleteObject(saved);
        throw;
    }
    DC.SelectClipRgn(hadClip ? saved : 0);
    DeleteObject(saved);
}

void PaintBlendFill(TGdiDC& DC, const TRect& ClipRect, const TRect& FillRect, TColor Color1, TColor Color2,
                    TBlendFillType Kind, uint8_t Steps, uint8_t Factor)
{
    // Returns before any region is made when nothing would be painted: a solid kind whose colour
    // is none, or two non-colours.
    if ((Kind == bfColor1 && !IsColor(Color1)) || (Kind == bfColor2 && !IsColor(Color2)) ||
        (!IsColor(Color1) && !IsColor(Color2)))
        return;
    TPoint corners[2] = {{ClipRect.Left, ClipRect.Top}, {ClipRect.Right, ClipRect.Bottom}};
    // The clip rectangle is given in logical units, but the region must be in device units.
    DC.LPtoDP(corners, 2);
    const HRGN region = CreateRectRgn(corners[0].X, corners[0].Y, corners[1].X, corners[1].Y);
    if (region == 0)
        RaiseLastOSError(GetLastError());
    try {
        // The region is deleted on both paths, after BlendFillRgn has selected it into the clip.
        BlendFillRgn(DC, region, FillRect, Color1, Color2, Kind, Steps, Factor);
    } catch (...) {
        DeleteObject(region);
        throw;
    }
    DeleteObject(region);
}

namespace {

TBlendFillType ReadKind(TReader& Reader)
{
    const int32_t kind = Reader.ReadInteger();
    // Any byte is accepted, including values beyond the last kind; those later paint nothing.
    if (kind < 0 || kind > 0xFF)
        RaiseReadError();
    return TBlendFillType(kind);
}

}  // namespace

void ReadColorInfoV2(TReader& Reader, TColorInfo& Info)
{
    // Records below version 3 store an index into these eight kinds. Example: 3 reads as bfHorz
    // and 4 as bfSquareM. An index outside 0-7 raises the read error.
    static constexpr TBlendFillType OldFills[] = {bfColor1, bfColor2, bfVert,     bfHorz,
                                                  bfSquareM, bfRectM,  bfCircular, bfElliptic};
    Info.ciColor1 = Reader.ReadInteger();
    Info.ciColor2 = Reader.ReadInteger();
    const int32_t old = Reader.ReadInteger();
    if (old < 0 || old >= int32_t(std::size(OldFills)))
        RaiseReadError();
    Info.ciFill = OldFills[old];
    Info.ciAlpha1 = 255;
    Info.ciAlpha2 = 255;
    Info.ciUsed = true;
}

void ReadColorInfoV3(TReader& Reader, TColorInfo& Info)
{
    auto colour = [&](TColor& color, uint8_t& alpha) {
        color = Reader.ReadInteger();
        alpha = 255;
        // A stored clTransparent becomes white with alpha 0, so the ARGB made from it later is
        // fully transparent.
        if (color == clTransparent) {
            color = clWhite;
            alpha = 0;
        }
    };
    colour(Info.ciColor1, Info.ciAlpha1);
    colour(Info.ciColor2, Info.ciAlpha2);
    Info.ciFill = ReadKind(Reader);
    Info.ciUsed = true;
}

void ReadColorInfoV10(TReader& Reader, TColorInfo& Info)
{
    Info.ciColor1 = Reader.ReadInteger();
    Info.ciColor2 = Reader.ReadInteger();
    // Only the low byte of each stored alpha is kept.
    Info.ciAlpha1 = uint8_t(Reader.ReadInteger());
    Info.ciAlpha2 = uint8_t(Reader.ReadInteger());
    Info.ciFill = ReadKind(Reader);
    Info.ciUsed = true;
}
