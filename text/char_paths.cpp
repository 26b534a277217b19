/*
 * Holds a text as one outline per character and works on the characters one by one: turning and
 * moving them, measuring and splitting lines, filling in cycling colours and painting a blurred
 * glow. TGPTextCharPaths owns a list of TGPTextCharInfo built from a text path's marker sections.
 * As each character is appended it is marked as a line start from where its predecessor lies, and
 * GetLineRects and DrawGlowChars depend on those marks. ScanHull supplies the glow shape by
 * sampling the flattened outline in unit steps and merging equal spans into rectangles;
 * DrawGlowChars caches that shape in FRegion.
 */
#include "text/char_paths.h"

#include "decoration/graphics_state_guard.h"
#include "decoration/path_effects.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_path_iterator.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/vcl/math_utils.h"

#include <algorithm>
#include <cmath>

namespace {

// A start value beyond any real coordinate, so the first crossing always replaces it.
constexpr float kSentinel = 100000.0f;

struct TSegment {
    TGPPointF P;
    TGPPointF Q;
};

// Every straight segment of the flattened outline, the closing segment of
// each figure included.
std::vector<TSegment> OutlineSegments(const TGPGraphicsPath& Path, float Flatness)
{
    TGPGraphicsPath Flat(Path);
    Flat.Flatten(nullptr, Flatness);
    std::vector<TSegment> Segments;
    TGPGraphicsPathIterator Figures(&Flat);
    int Start = 0, End = 0;
    bool Closed = false;
    const auto& Points = Flat.Points();
    // End is the last point's index, included, so the inner loop joins each point to the next up
    // to End. The closing segment is added whether or not the figure is closed. A one-point figure
    // gives no segment.
    while (Figures.NextSubpath(Start, End, Closed) > 0) {
        for (int I = Start; I < End; ++I)
            Segments.push_back({Points[size_t(I)], Points[size_t(I + 1)]});
        if (End > Start)
            Segments.push_back({Points[size_t(End)], Points[size_t(Start)]});
    }
    return Segments;
}

// The lowest and highest crossing of the outline with the line at Pos
// (vertical: x = Pos, giving y; horizontal: y = Pos, giving x). A segment
// crosses when Pos lies between its ends, the lower end included.
struct TSpan {
    float Low = kSentinel;
    float High = -kSentinel;
    // An untouched span keeps Low at kSentinel and High at -kSentinel, which makes it invalid; any
    // single crossing sets Low equal to High.
    bool Valid() const { return Low <= High; }
    friend bool operator==(const TSpan&, const TSpan&) = default;
};

TSpan SpanAt(const std::vector<TSegment>& Segments, float Pos, bool Vertical)
{
    TSpan Span;
    for (const TSegment& S : Segments) {
        const float A = Vertical ? S.P.X : S.P.Y;
        const float B = Vertical ? S.Q.X : S.Q.Y;
        // The half-open test counts a shared vertex for only one segment. It also skips segments
        // parallel to the scan line, whose A equals B, so the division below never has a zero
        // divisor.
        if (!(std::min(A, B) <= Pos && Pos < std::max(A, B)))
            continue;
        const float VA = Vertical ? S.P.Y : S.P.X;
        const float VB = Vertical ? S.Q.Y : S.Q.X;
        // Linear interpolation in double. For example, the segment (0,0)-(4,8) scanned vertically
        // at Pos 1 gives 0 + 1 * 8 / 4 = 2.
        const float V = float(VA + (double(Pos) - A) * (double(VB) - VA) / (double(B) - A));
        Span.Low = std::min(Span.Low, V);
        Span.High = std::max(Span.High, V);
    }
    return Span;
}

// The hull of a character outline as rectangles: column runs grown by
// Grow on every side, row runs between Thickness below the top and above
// the bottom; and the corner points of its top and bottom.
struct THull {
    std::vector<TGPRectF> Rects;
    TGPPointF Ptl, Pbl, Ptr, Pbr;
};

THull ScanHull(const TGPGraphicsPath& CharPath, float Thickness, float Grow)
{
    THull Hull;
    // The bounds come from a separately flattened copy, so the scan covers exactly the flattened
    // segments.
    const std::vector<TSegment> Segments = OutlineSegments(CharPath, 0.25f);
    TGPGraphicsPath Flat(CharPath);
    Flat.Flatten(nullptr, 0.25f);
    TGPRectF B;
    Flat.GetBounds(B);

    float MinTop = kSentinel, MaxBottom = -kSentinel;
    auto Corners = [&](float X, const TSpan& S, bool LeftToo) {
        if (!S.Valid())
            return;
        // With LeftToo, a strictly higher top (smaller y) moves both top corners there. Otherwise
        // a top that ties or beats the best moves only the right corner, so Ptl keeps the first x
        // of the highest top and Ptr takes the last run start reaching it.
        if (LeftToo && S.Low < MinTop) {
            MinTop = S.Low;
            Hull.Ptl = Hull.Ptr = {X, S.Low};
        } else if (S.Low <= MinTop) {
            MinTop = S.Low;
            Hull.Ptr = {X, S.Low};
        }
        if (LeftToo && S.High > MaxBottom) {
            MaxBottom = S.High;
            Hull.Pbl = Hull.Pbr = {X, S.High};
        } else if (S.High >= MaxBottom) {
            MaxBottom = S.High;
            Hull.Pbr = {X, S.High};
        }
    };

    // Columns.
    TSpan Run;
    float RunX = B.X;
    float LastValidX = B.X;
    TSpan LastValid;
    auto CloseColumnRun = [&](float EndX) {
        if (Run.Valid())
            Hull.Rects.push_back({RunX - Grow, Run.Low - Grow, EndX - RunX + 2 * Grow, Run.High - Run.Low + 2 * Grow});
    };
    const float Right = B.X + B.Width;
    // Columns are sampled at whole units from the left bound. Neighbouring columns with an equal
    // span form one run, which closes at the x where the span changes. For example, spans A, A, B
    // at x 0, 1, 2 give a run from 0 to 2.
    for (int I = 0;; ++I) {
        const float X = B.X + float(I);
        if (X > Right)
            break;
        const TSpan S = SpanAt(Segments, X, true);
        if (I == 0 || !(S == Run)) {
            if (I > 0)
                CloseColumnRun(X);
            Run = S;
            RunX = X;
            // Corners are only examined at run starts, where the span changes.
            Corners(X, S, true);
        }
        if (S.Valid()) {
            LastValidX = X;
            LastValid = S;
        }
    }
    CloseColumnRun(Right);
    // The right end of the last column that met the outline.
    Corners(LastValidX, LastValid, false);

    // Rows.
    Run = TSpan();
    float RunY = B.Y + Thickness;
    auto CloseRowRun = [&](float EndY) {
        if (Run.Valid())
            Hull.Rects.push_back({Run.Low, RunY, Run.High - Run.Low, EndY - RunY});
    };
    // Rows skip Thickness at the top and bottom. For example, with a top of 0, a height of 10 and
    // a Thickness of 2, rows are sampled at y 2 to 8.
    const float Bottom = B.Y + B.Height - Thickness;
    for (int I = 0;; ++I) {
        const float Y = B.Y + Thickness + float(I);
        if (Y > Bottom)
            break;
        const TSpan S = SpanAt(Segments, Y, false);
        if (I == 0 || !(S == Run)) {
            if (I > 0)
                CloseRowRun(Y);
            Run = S;
            RunY = Y;
        }
    }
    // When the bounds are lower than twice Thickness no row was sampled, and no row rectangle is
    // added.
    if (Bottom >= B.Y + Thickness)
        CloseRowRun(Bottom);
    return Hull;
}

TGPGraphicsPath RectsPath(const std::vector<TGPRectF>& Rects)
{
    // The winding rule makes overlapping rectangles fill as their union instead of cancelling each
    // other; empty rectangles are skipped.
    TGPGraphicsPath Path(FillModeWinding);
    for (const TGPRectF& R : Rects)
        if (R.Width > 0 && R.Height > 0)
            Path.AddRectangle(R);
    return Path;
}

}  // namespace

int ColorCycleIndex(int Step, int Count, bool Swing)
{
    if (Count <= 1 || Step < 0)
        return 0;
    if (!Swing)
        return Step % Count;
    // With Count 3 the period is 4, so steps 0 to 5 give P 0, 1, 2, 3, 0, 1 and indices 0, 1, 2,
    // 1, 0, 1.
    const int Period = 2 * (Count - 1);
    const int P = Step % Period;
    return P < Count ? P : Period - P;
}

// ---------------------------------------------------------------------------
// TGPTextCharInfo

TGPTextCharInfo::TGPTextCharInfo(const TGPGraphicsPath& Path)
    : FCharPath(std::make_unique<TGPGraphicsPath>(Path))
{
    FCharPath->SetFillMode(FillModeWinding);
}

TGPTextCharInfo::TGPTextCharInfo(TGPGraphicsPath& Path, float Rotate, const TGPPointF& Offset)
{
    // The box is taken before turning, so it keeps the unturned size; the reference point is left
    // at zero.
    Path.GetBounds(FCharRect);
    if (Rotate != 0)
        RotateAt(Path, -Rotate, RectFCenter(FCharRect));
    Translate(Path, Offset.X, Offset.Y);
    OffsetRectF(FCharRect, Offset.X, Offset.Y);
    FRotate = Rotate;
    FCharPath = std::make_unique<TGPGraphicsPath>(Path);
    FCharPath->SetFillMode(FillModeWinding);
}

TGPTextCharInfo::TGPTextCharInfo(const TGPGraphicsPath& Path, const TGPPointF& Center, float Rotate,
                                 const TGPRectF& LineRect)
    : FCharPath(std::make_unique<TGPGraphicsPath>(Path)), FRotate(Rotate)
{
    FCharPath->GetBounds(FCharRect);
    // The line's top and height are used, so every character of a line gets the same vertical
    // extent.
    FCharRect.Y = LineRect.Y;
    FCharRect.Height = LineRect.Height;
    // FCenter is still zero here, so the outline drawn about the origin is moved straight onto
    // Center.
    MoveAndRotate(Center, Rotate);
}

TGPTextCharInfo::TGPTextCharInfo(const TGPGraphicsPath& Path, const TGPRectF& Bounds)
    : FCharPath(std::make_unique<TGPGraphicsPath>(Path)), FCharRect(Bounds), FCenter(RectFCenter(Bounds))
{
}

TGPTextCharInfo::~TGPTextCharInfo() = default;

void TGPTextCharInfo::MoveAndRotate(const TGPPointF& CharPos, float Angle)
{
    // Moving first and then turning about CharPos is needed: turning about CharPos before the move
    // would swing the outline from its old place.
    Translate(*FCharPath, CharPos.X - FCenter.X, CharPos.Y - FCenter.Y);
    if (Angle != 0)
        RotateAt(*FCharPath, -Angle, CharPos);
    CenterRectFAt(FCharRect, CharPos);
    FRotate = Angle;
}

float TGPTextCharInfo::HalfWidth() const
{
    // This is half the width only when the reference point is the box's centre.
    return FCenter.X - FCharRect.X;
}

void TGPTextCharInfo::AddOversized(TGPRegion& Region, float Thickness, TGPPointF& Ptl, TGPPointF& Pbl,
                                   TGPPointF& Ptr, TGPPointF& Pbr) const
{
    const THull Hull = ScanHull(*FCharPath, Thickness, Thickness);
    const TGPGraphicsPath Rects = RectsPath(Hull.Rects);
    // A hull without rectangles leaves the region unchanged; the corner points are still handed
    // back.
    if (Rects.GetPointCount() > 0)
        Region.Union(&Rects);
    Ptl = Hull.Ptl;
    Pbl = Hull.Pbl;
    Ptr = Hull.Ptr;
    Pbr = Hull.Pbr;
}

void TGPTextCharInfo::AddBoundsPath(TGPGraphicsPath& BoundsPath, float Thickness, TGPPointF& Ptl, TGPPointF& Pbl,
                                    TGPPointF& Ptr, TGPPointF& Pbr) const
{
    const THull Hull = ScanHull(*FCharPath, Thickness, 0);
    TGPGraphicsPath Rects = RectsPath(Hull.Rects);
    if (Rects.GetPointCount() > 0) {
        // Reduces the overlapping rectangles to their outer outline before appending it.
        Rects.Outline(nullptr, 0.25f);
        BoundsPath.AddPath(Rects, false);
    }
    Ptl = Hull.Ptl;
    Pbl = Hull.Pbl;
    Ptr = Hull.Ptr;
    Pbr = Hull.Pbr;
}

void TGPTextCharInfo::AddOversized(TMyGraphics& Graphics, ARGB Color, float Thickness) const
{
    DrawSoftEdgeOutline(Graphics, *FCharPath, Color, Thickness, 0.2f, true);
}

void TGPTextCharInfo::DrawOversized(TMyGraphics& Graphics, ARGB Color, float Thickness) const
{
    // A zero-sized box would divide by zero in the scale factors.
    if (FCharRect.Width <= 0 || FCharRect.Height <= 0)
        return;
    TGPGraphicsPath Grown(*FCharPath);
    TGPMatrix Scale;
    // The matrix moves the reference point to the origin, scales, and moves it back. For example,
    // a width of 10 and a Thickness of 2 give a factor of 1.2.
    Scale.Translate(FCenter.X, FCenter.Y);
    Scale.Scale((FCharRect.Width + Thickness) / FCharRect.Width, (FCharRect.Height + Thickness) / FCharRect.Height);
    Scale.Translate(-FCenter.X, -FCenter.Y);
    Grown.Transform(&Scale);
    TGPSolidBrush Brush(Color);
    Graphics.FillPath(&Brush, &Grown);
}

// ---------------------------------------------------------------------------
// TGPTextCharPaths

TGPTextCharPaths::TGPTextCharPaths() = default;

TGPTextCharPaths::TGPTextCharPaths(const TGPGraphicsPath& TextPath, bool Rotate, bool Offset,
                                   const TSingleDynArray& Rotates, const TPointFDynArray& Offsets,
                                   TGPGraphicsPath& RotPath, const TGPRectF&, float)
{
    BuildTwisted(TextPath, Rotate, Offset, Rotates, Offsets, RotPath);
}

TGPTextCharPaths::TGPTextCharPaths(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const QString& Text,
                                   const TGPFontFamily* Family, float Size, int Style, bool RotateChars,
                                   TAlignment Alignment)
{
    BuildPathText(Graphics, Path, Text, Family, Size, Style, RotateChars, Alignment);
}

TGPTextCharPaths::TGPTextCharPaths(const TGPGraphicsPath& TextPath, const TGPRectF&, float)
{
    BuildFromTextPath(TextPath);
}

TGPTextCharPaths::~TGPTextCharPaths() = default;

void TGPTextCharPaths::SetCount(int Value)
{
    Value = std::max(Value, 0);
    // Larger values are ignored; only the end of the list is dropped.
    if (Value < Count())
        FChars.resize(size_t(Value));
}

void TGPTextCharPaths::AppendWithLineStart(std::unique_ptr<TGPTextCharInfo> Char, float& PrevX, float& PrevBottom)
{
    const TGPRectF& Box = Char->CharRect();
    const float Mid = Box.X + Box.Width / 2;
    // A character starts a new line when its middle is not to the right of the previous one's, for
    // example 10 after 50, or when its top lies below the previous bottom. The first character
    // never starts a line.
    Char->SetNewLine(!FChars.empty() && (PrevX >= Mid || Box.Y > PrevBottom));
    PrevX = Mid;
    PrevBottom = Box.Y + Box.Height;
    FChars.push_back(std::move(Char));
}

void TGPTextCharPaths::BuildFromTextPath(const TGPGraphicsPath& TextPath)
{
    TGPGraphicsPathIterator Sections(&TextPath);
    TGPGraphicsPath Section;
    float PrevX = 0, PrevBottom = 0;
    while (Sections.NextMarker(&Section) > 0) {
        TGPRectF Bounds;
        Section.GetBounds(Bounds);
        AppendWithLineStart(std::make_unique<TGPTextCharInfo>(Section, Bounds), PrevX, PrevBottom);
    }
}

void TGPTextCharPaths::BuildTwisted(const TGPGraphicsPath& TextPath, bool Rotate, bool Offset,
                                    const TSingleDynArray& Rotates, const TPointFDynArray& Offsets,
                                    TGPGraphicsPath& RotPath)
{
    // RotPath is cleared first, and the constructor changes Section in place, so RotPath receives
    // each character after its turn and move.
    RotPath.Reset();
    size_t I = 0, J = 0;
    TGPGraphicsPathIterator Sections(&TextPath);
    TGPGraphicsPath Section;
    float PrevX = 0, PrevBottom = 0;
    while (Sections.NextMarker(&Section) > 0) {
        float Angle = 0;
        TGPPointF Move;
        // Each list is cycled separately: Rotates {10, -10} gives 10, -10, 10 and so on, whatever
        // the length of Offsets.
        if (Rotate && !Rotates.empty()) {
            Angle = Rotates[I];
            I = (I + 1) % Rotates.size();
        }
        if (Offset && !Offsets.empty()) {
            Move = Offsets[J];
            J = (J + 1) % Offsets.size();
        }
        AppendWithLineStart(std::make_unique<TGPTextCharInfo>(Section, Angle, Move), PrevX, PrevBottom);
        RotPath.AddPath(Section, false);
    }
}

void TGPTextCharPaths::AddCharPath(const TGPGraphicsPath& CharPath, const TGPPointF& CharPos, float Angle,
                                   const TGPRectF& LineRect)
{
    FChars.push_back(std::make_unique<TGPTextCharInfo>(CharPath, CharPos, Angle, LineRect));
}

void TGPTextCharPaths::GetTextPath(TGPGraphicsPath& TextPath) const
{
    TextPath.Reset();
    for (const auto& Char : FChars) {
        TextPath.AddPath(Char->CharPath(), false);
        // The marker after each character lets NextMarker split the result back into the same
        // characters.
        TextPath.SetMarker();
    }
}

void TGPTextCharPaths::TwistChars(bool DoRotate, bool DoOffset, const TSingleDynArray& Rotates,
                                  const TPointFDynArray& Offsets)
{
    size_t I = 0, J = 0;
    for (const auto& Char : FChars) {
        if (DoRotate && !Rotates.empty()) {
            const float Angle = Rotates[I];
            I = (I + 1) % Rotates.size();
            // The box is only moved, never turned, while FRotate accumulates the turns of
            // successive calls; FCenter stays unchanged.
            RotateAt(*Char->FCharPath, -Angle, RectFCenter(Char->FCharRect));
            Char->FRotate += Angle;
        }
        if (DoOffset && !Offsets.empty()) {
            const TGPPointF Move = Offsets[J];
            J = (J + 1) % Offsets.size();
            Translate(*Char->FCharPath, Move.X, Move.Y);
            OffsetRectF(Char->FCharRect, Move.X, Move.Y);
        }
    }
}

void TGPTextCharPaths::DrawGlowChars(TMyGraphics& Graphics, const TGPRectF& TxtRect, ARGB Color, float Thickness,
                                     float Offset)
{
    // The region is built once, so the Thickness and characters of the first call shape every
    // later glow.
    if (!FRegion) {
        FRegion = std::make_unique<TGPRegion>();
        FRegion->MakeEmpty();
        TGPPointF PrevTr, PrevBr;
        for (size_t K = 0; K < FChars.size(); ++K) {
            TGPPointF Ptl, Pbl, Ptr, Pbr;
            FChars[K]->AddOversized(*FRegion, Thickness, Ptl, Pbl, Ptr, Pbr);
            // The gap quad joins this character's left corners to the previous one's right
            // corners, but not across a line start.
            if (K > 0 && !FChars[K]->NewLine()) {
                // The gap to the previous character, so that a line glows as
                // one band.
                const TGPPointF Quad[4] = {Ptl, PrevTr, PrevBr, Pbl};
                TGPGraphicsPath Gap(FillModeWinding);
                Gap.AddPolygon(Quad, 4);
                FRegion->Union(&Gap);
            }
            PrevTr = Ptr;
            PrevBr = Pbr;
        }
    }

    TGPRectF R = TxtRect;
    // The margin of five times Thickness gives the blurred band room inside the bitmap.
    InflateRectF(R, 5 * Thickness, 5 * Thickness);
    const TGPSolidBrush Brush(Color);
    const auto Bitmap = BlurredBitmap(R, Color, SmoothingModeHighQuality, Round(Thickness) + 2,
                                      [&](TMyGraphics& Glow) { Glow.FillRegion(&Brush, FRegion.get()); });
    // Without a bitmap nothing is drawn.
    if (!Bitmap)
        return;

    TGraphicsStateGuard Guard(Graphics);
    Graphics.SetSmoothingMode(SmoothingModeHighQuality);
    Graphics.SetCompositingQuality(CompositingQualityGammaCorrected);
    OffsetRectF(R, Offset, 0);
    Graphics.DrawImage(Bitmap.get(), R, false, false, false);
}

void TGPTextCharPaths::FillMultiColors(TMyGraphics& Graphics, const TGPGraphicsPath& TextPath,
                                       const TGPColors& Colors, bool Oszilierend) const
{
    if (Colors.empty())
        return;
    TGPSolidBrush Brush(Colors[0]);
    TGPGraphicsPathIterator Sections(&TextPath);
    TGPGraphicsPath Section;
    for (int Step = 0; Sections.NextMarker(&Section) > 0; ++Step) {
        // Step counts marker sections, so the colours follow the characters with outlines and
        // blanks take no colour.
        Brush.SetColor(Colors[size_t(ColorCycleIndex(Step, int(Colors.size()), Oszilierend))]);
        Graphics.FillPath(&Brush, &Section);
    }
}

TGPRectF MergeLineRects(const TRectFDynArray& LineRects)
{
    // An empty list yields a rectangle with width and height of -2000000.
    float Left = 1000000, Top = 1000000, Right = -1000000, Bottom = -1000000;
    for (const TGPRectF& R : LineRects) {
        Left = std::min(Left, R.X);
        Top = std::min(Top, R.Y);
        Right = std::max(Right, R.X + R.Width);
        Bottom = std::max(Bottom, R.Y + R.Height);
    }
    return {Left, Top, Right - Left, Bottom - Top};
}

bool TGPTextCharPaths::GetLineRects(TRectFDynArray& LineRects, bool TextBounds) const
{
    LineRects.clear();
    if (FChars.empty())
        return false;
    TGPGraphicsPath Line;
    auto Flush = [&]() {
        TGPRectF Bounds;
        Line.GetBounds(Bounds);
        LineRects.push_back(Bounds);
        Line.Reset();
    };
    for (const auto& Char : FChars) {
        // A line rectangle is closed before each character that starts a new line, and the final
        // Flush closes the last line; flags no, no, yes, no give two rectangles.
        if (Char->NewLine())
            Flush();
        Line.AddPath(Char->CharPath(), false);
    }
    Flush();
    if (TextBounds)
        LineRects = {MergeLineRects(LineRects)};
    return true;
}

float TGPTextCharPaths::TextLen() const
{
    if (FChars.empty())
        return 0;
    // This is the first character's left half, then the distances between neighbouring reference
    // points, then the last character's half width. For example, centres at 5, 15 and 25 with half
    // widths of 5 give 30.
    float Len = FChars.front()->HalfWidth();
    for (size_t K = 1; K < FChars.size(); ++K)
        Len += FChars[K]->Center().X - FChars[K - 1]->Center().X;
    return Len + FChars.back()->HalfWidth();
}

void TGPTextCharPaths::UpdateCharRects(const TGPGraphicsPath& TextPath)
{
    TGPGraphicsPathIterator Sections(&TextPath);
    TGPGraphicsPath Section;
    for (const auto& Char : FChars) {
        // When TextPath has fewer sections than there are characters, the remaining boxes stay
        // unchanged.
        if (Sections.NextMarker(&Section) <= 0)
            break;
        Section.GetBounds(Char->FCharRect);
        TGPRectF Own;
        Char->FCharPath->GetBounds(Own);
        Char->FCenter = RectFCenter(Own);
        // The box keeps the section's size but is centred on the centre of the character's own
        // outline, which also becomes the reference point.
        CenterRectFAt(Char->FCharRect, Char->FCenter);
    }
}

void TGPTextCharPaths::DumpRects(TMyGraphics& Graphics) const
{
    TGPPen Pen(0xFFC0C0C0, 1);
    for (const auto& Char : FChars) {
        const TGPRectF& Box = Char->CharRect();
        Graphics.DrawRectangle(&Pen, Box);
        const TGPPointF C = RectFCenter(Box);
        // Each cross arm reaches 3 units from the centre.
        Graphics.DrawLine(&Pen, C.X - 3, C.Y, C.X + 3, C.Y);
        Graphics.DrawLine(&Pen, C.X, C.Y - 3, C.X, C.Y + 3);
    }
}
