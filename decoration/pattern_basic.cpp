/*
 * Reads, writes and copies fill patterns through a table of reader and copier callbacks indexed by
 * pattern type, and lays repeated pattern elements on a grid. Load consumes the type number and
 * hands the rest of the record to that kind's reader. For ptNone or a type with no registered
 * reader, it returns the shared empty pattern, which TPatternDeleter never deletes.
 * InitEmptyPattern must run before patterns are loaded or cloned. Pointers to the empty pattern
 * must be gone before DoneEmptyPattern, since afterwards the deleter no longer recognises it.
 * TPatternRepeat walks grid centres and either draws each element or clips a fill to all their
 * outlines.
 */
#include "decoration/pattern_basic.h"

#include "base/filer.h"
#include "decoration/graphics_state_guard.h"
#include "decoration/motif_stamp.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_path.h"

#include <array>
#include <cmath>
#include <vector>

TPatternBasic* EmptyPattern = nullptr;

namespace {

std::unique_ptr<TPatternBasic> EmptyPatternHolder;

struct TPatternKind {
    TPatternReader Reader;
    TPatternCopier Copier;
};

std::array<TPatternKind, PatternTypeCount>& PatternKinds()
{
    // The function-local static is built on first use, so registrations made from other start-up
    // code find the table already there.
    static std::array<TPatternKind, PatternTypeCount> kinds;
    return kinds;
}

// More grid points than any page needs: a step that small comes from a
// damaged record and is not painted.
constexpr double MaxGridPoints = 1.0e6;

// The pattern editor keeps the gaps between the elements in this range.
constexpr float MaxRepeatGap = 100;

}  // namespace

void TPatternDeleter::operator()(TPatternBasic* Pattern) const
{
    if (Pattern != EmptyPattern)
        delete Pattern;
}

void RegisterPatternKind(TPatternType Kind, TPatternReader Reader, TPatternCopier Copier)
{
    // ptNone is never registered, so Load and Clone fall back to the empty pattern for it.
    if (Kind == ptNone)
        return;
    PatternKinds()[Kind] = {std::move(Reader), std::move(Copier)};
}

void UnregisterPatternKind(TPatternType Kind)
{
    PatternKinds()[Kind] = {};
}

// --- TPatternBasic

TPatternBasic::TPatternBasic(TPatternType PatternType, bool CanFill)
    : FPatternType(PatternType), FCanPatternFill(CanFill)
{
}

TPatternPtr TPatternBasic::Load(TReader& Reader)
{
    // Only the low byte of the stored integer selects the kind.
    const int kind = Reader.ReadInteger() & 0xFF;
    if (kind > ptNone && kind < PatternTypeCount && PatternKinds()[kind].Reader)
        return PatternKinds()[kind].Reader(Reader);
    return TPatternPtr(EmptyPattern);
}

TPatternPtr TPatternBasic::Clone() const
{
    if (FPatternType != ptNone && PatternKinds()[FPatternType].Copier)
        return PatternKinds()[FPatternType].Copier(*this);
    return TPatternPtr(EmptyPattern);
}

void TPatternBasic::Assign(const TPatternBasic& Source)
{
    // The pattern type is fixed at construction and is not copied.
    FCanPatternFill = Source.FCanPatternFill;
}

void TPatternBasic::Read(TReader& Reader)
{
    // No type number is read here, because Load has already consumed it before calling the kind's
    // reader.
    FCanPatternFill = Reader.ReadBoolean();
}

void TPatternBasic::Draw(TMyGraphics&, const TGPRectF&) {}

void TPatternBasic::Draw(TMyGraphics&, const TGPRectF&, TFillBasic&) {}

void TPatternBasic::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FPatternType));
    // The empty pattern writes only its type, and Load reads that back without reading anything
    // further.
    if (FPatternType != ptNone)
        Writer.WriteBoolean(FCanPatternFill);
}

// --- TPatternRepeat

void TPatternRepeat::Assign(const TPatternBasic& Source)
{
    TPatternBasic::Assign(Source);
    // A source of another class passes on only the fill flag; the grid fields keep their values.
    if (const auto* source = dynamic_cast<const TPatternRepeat*>(&Source)) {
        FOffsetX = source->FOffsetX;
        FOffsetY = source->FOffsetY;
        FDeltaX = source->FDeltaX;
        FDeltaY = source->FDeltaY;
        FStagger = source->FStagger;
    }
}

void TPatternRepeat::Read(TReader& Reader)
{
    TPatternBasic::Read(Reader);
    FOffsetX = ReadFiniteSingle(Reader);
    FOffsetY = ReadFiniteSingle(Reader);
    FDeltaX = ReadSingleIn(Reader, -MaxRepeatGap, MaxRepeatGap);
    FDeltaY = ReadSingleIn(Reader, -MaxRepeatGap, MaxRepeatGap);
    FStagger = Reader.ReadBoolean();
}

void TPatternRepeat::Write(TWriter& Writer) const
{
    TPatternBasic::Write(Writer);
    Writer.WriteFloat(FOffsetX);
    Writer.WriteFloat(FOffsetY);
    Writer.WriteFloat(FDeltaX);
    Writer.WriteFloat(FDeltaY);
    Writer.WriteBoolean(FStagger);
}

void TPatternRepeat::AddElementPath(const TGPPointF&, TGPGraphicsPath&) {}

void TPatternRepeat::DrawElement(TMyGraphics&, TGPGraphicsPath&, const TGPPointF&) {}

TGPRectF TPatternRepeat::ElementBounds() const
{
    return MakeRectF(0, 0, 0, 0);
}

void TPatternRepeat::ForEachCenter(const TGPRectF& OutRect,
                                   const std::function<void(const TGPPointF&)>& Visit) const
{
    const TGPRectF element = ElementBounds();
    // Each step is the gap plus the element's size. A step of zero or below would never end the
    // loops below, so it paints nothing.
    const double sx = double(FDeltaX) + element.Width;
    const double sy = double(FDeltaY) + element.Height;
    if (!(sx > 0) || !(sy > 0))
        return;
    // Staggered rows alternate between two starting points, so each row steps two cells at a time.
    const double step = FStagger ? 2 * sx : sx;
    const double x0 = OutRect.X + element.Width / 2.0;
    const double x1 = x0 - sx;
    const double xEnd = double(OutRect.X) + OutRect.Width + sx;
    const double yEnd = double(OutRect.Y) + OutRect.Height + sy;
    const double y0 = OutRect.Y + element.Height / 2.0 + FOffsetY;
    const double rows = (yEnd - y0) / sy;
    // Example: a 10 by 10 element, DeltaX 5, and OutRect at X 0, 40 wide give sx 15, x0 5, x1 -10
    // and xEnd 55. Plain rows get centres at 5, 20, 35 and 50. Staggered rows get 5 and 35 on even
    // rows, and -10, 20 and 50 on odd ones.
    const double columns = (xEnd - (x1 + FOffsetX)) / step;
    // Counting rows and columns first means a tiny step is refused before any visit happens.
    if (!std::isfinite(rows) || !std::isfinite(columns) || std::max(rows, 0.0) * std::max(columns, 0.0) > MaxGridPoints)
        return;
    // Positions are counted, not summed up, so that no step is lost to
    // rounding.
    for (int row = 0;; ++row) {
        const double y = y0 + row * sy;
        if (!(y < yEnd))
            break;
        const double start = (FStagger && row % 2 == 1 ? x1 : x0) + FOffsetX;
        for (int column = 0;; ++column) {
            const double x = start + column * step;
            if (!(x < xEnd))
                break;
            Visit(TGPPointF{float(x), float(y)});
        }
    }
}

void TPatternRepeat::StampAtCenters(TMyGraphics& Graphics, const TGPRectF& OutRect, const TGPRectF& Bounds,
                                    const std::function<void(TMyGraphics&)>& Paint) const
{
    std::vector<TGPPointF> centers;
    ForEachCenter(OutRect, [&](const TGPPointF& center) { centers.push_back(center); });
    // All centres are collected first because the stamp draws them in a single call.
    TMotifStamp(Bounds).Draw(Graphics, centers, Paint);
}

void TPatternRepeat::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    TGPGraphicsPath path(FillModeAlternate);
    // The same path object is handed to every DrawElement call.
    ForEachCenter(OutRect, [&](const TGPPointF& center) { DrawElement(Graphics, path, center); });
}

void TPatternRepeat::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic)
{
    // With the alternate fill mode the clip is the even-odd area of all element figures, so an
    // area covered by two overlapping elements falls outside it.
    TGPGraphicsPath path(FillModeAlternate);
    ForEachCenter(OutRect, [&](const TGPPointF& center) { AddElementPath(center, path); });
    // The guard restores the clip after the fill.
    TGraphicsStateGuard guard(Graphics);
    Graphics.SetClip(&path, CombineModeIntersect);
    FillBasic.Fill(Graphics, OutRect, false);
}

// --- Start-up

void InitEmptyPattern()
{
    EmptyPatternHolder = std::make_unique<TPatternBasic>(ptNone, false);
    EmptyPattern = EmptyPatternHolder.get();
}

void DoneEmptyPattern()
{
    EmptyPattern = nullptr;
    EmptyPatternHolder.reset();
}
