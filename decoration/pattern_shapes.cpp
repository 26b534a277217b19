/*
 * Holds two repeating patterns. TPatternShapes places one polygon shape, sized, turned and filled,
 * at each repeat centre. TPatternRauten builds rhombi, either as stars of rhombi sharing a tip,
 * painted through the repeat base, or as isometric cubes laid on its own staggered lattice. Both
 * keep a fill and a line style, reset the fill's colour index on every paint, and write their
 * scalars before the sub-objects. Rhombi are built at the origin and painted in a frame turned to
 * each one's direction.
 */
#include "decoration/pattern_shapes.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "decoration/graphics_state_guard.h"
#include "decoration/motif_fill.h"
#include "decoration/motif_stamp.h"
#include "decoration/paint_pens.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_miter_ring.h"
#include "platform/gdiplus/gp_outline_stamp.h"
#include "platform/gdiplus/gp_path.h"
#include "shapes/ext_polygons.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double DegToRad = std::numbers::pi / 180;

// More cubes than any page needs come from a damaged size and are not
// painted.
constexpr double MaxBlocks = 1.0e6;

}  // namespace

// --- TPatternShapes

TPatternShapes::TPatternShapes()
    : TPatternRepeat(ptShapes, true),
      FShape(std::make_unique<TGPExtPolygons>(esfHerz01)),
      FFill(std::make_unique<TPatternFill>(bfToOuter, 0xFFFFA07A, 0xFFFF6347)),
      FLine(std::make_unique<TLineStyle>(0xFFB22222, 2, edsSolid, true))
{
    FOffsetX = 10;
    FOffsetY = 10;
    FDeltaX = 5;
    FDeltaY = 5;
    FStagger = true;
}

// Read takes the base and scalar settings, and the shape, fill and line follow in the order Write
// puts them. The shape is read with LayoutVersion.
TPatternShapes::TPatternShapes(TReader& Reader) : TPatternRepeat(ptShapes, true)
{
    Read(Reader);
    FShape = std::make_unique<TGPExtPolygons>(Reader, LayoutVersion);
    FFill = std::make_unique<TPatternFill>(Reader);
    FLine = std::make_unique<TLineStyle>(Reader);
}

// A source of another kind leaves the defaults untouched. Otherwise the shape, fill and line are
// built new from the source's, so nothing is shared.
TPatternShapes::TPatternShapes(const TPatternBasic& Source) : TPatternShapes()
{
    const auto* source = dynamic_cast<const TPatternShapes*>(&Source);
    if (!source)
        return;
    Assign(Source);
    FShape = std::make_unique<TGPExtPolygons>(*source->FShape);
    FWidth = source->FWidth;
    FHeight = source->FHeight;
    FAngle = source->FAngle;
    FSquare = source->FSquare;
    FFill = std::make_unique<TPatternFill>(*source->FFill);
    FLine = std::make_unique<TLineStyle>(*source->FLine);
    FBlendCenter = source->FBlendCenter;
    FBlendReverse = source->FBlendReverse;
}

TPatternShapes::~TPatternShapes() = default;

TGPExtShapeForm TPatternShapes::ShapeForm() const
{
    return FShape->ClipForm();
}

void TPatternShapes::SetShapeForm(TGPExtShapeForm Value)
{
    FShape->SetClipForm(Value);
}

void TPatternShapes::Read(TReader& Reader)
{
    TPatternRepeat::Read(Reader);
    FWidth = ReadFiniteSingle(Reader);
    FHeight = ReadFiniteSingle(Reader);
    FAngle = ReadFiniteSingle(Reader);
    FSquare = Reader.ReadBoolean();
    FBlendCenter = Reader.ReadBoolean();
    FBlendReverse = Reader.ReadBoolean();
}

void TPatternShapes::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
    Writer.WriteFloat(FWidth);
    Writer.WriteFloat(FHeight);
    Writer.WriteFloat(FAngle);
    Writer.WriteBoolean(FSquare);
    Writer.WriteBoolean(FBlendCenter);
    Writer.WriteBoolean(FBlendReverse);
    FShape->Write(Writer);
    FFill->Write(Writer);
    FLine->Write(Writer);
}

void TPatternShapes::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // The fill's colour index goes back to 0, so each paint starts from the same point in its
    // colours.
    FFill->ResetColorIdx(0);
    const TPaintPens pens{{&FLinePen, FLine.get()}};
    // Every motif is the one about the origin shifted to its centre, so its
    // outline is stroked once.
    TGPGraphicsPath motif(FillModeAlternate);
    AddElementPath({0, 0}, motif);
    TGPOutlineStamp outline;
    // When MotifFillAlike holds, one painting about the origin with one box is stamped at every
    // centre through StampAtCenters.
    if (MotifFillAlike(*FFill, FBlendCenter)) {
        const TGPRectF box = TargetBox({0, 0});
        StampAtCenters(Graphics, OutRect, MotifBounds(motif, FLinePen.get()), [&](TMyGraphics& G) {
            FillMotif(G, *FFill, FBlendCenter, FBlendReverse, motif, box);
            if (FLinePen)
                G.DrawPathStamped(FLinePen.get(), motif, {0, 0}, outline);
        });
        return;
    }
    // Otherwise each centre gets its own translated copy of the motif and its own TargetBox, so
    // the fill is laid out for each motif separately. The path variable is reassigned from the
    // motif each time.
    TGPGraphicsPath path(FillModeAlternate);
    ForEachCenter(OutRect, [&](const TGPPointF& center) {
        path = motif;
        Translate(path, center.X, center.Y);
        FillMotif(Graphics, *FFill, FBlendCenter, FBlendReverse, path, TargetBox(center));
        if (FLinePen)
            Graphics.DrawPathStamped(FLinePen.get(), motif, center, outline);
    });
}

TGPRectF TPatternShapes::ElementBounds() const
{
    return MakeRectF(0, 0, FWidth, FHeight);
}

TGPRectF TPatternShapes::TargetBox(const TGPPointF& Center) const
{
    return MakeRectF(Center.X - FWidth / 2, Center.Y - FHeight / 2, FWidth, FHeight);
}

void TPatternShapes::AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path)
{
    // The working path and matrix belong to the call, so that a copy drawn
    // by the zoom thread shares nothing with this one.
    TGPGraphicsPath shapePath;
    FShape->GetPath(shapePath, TargetBox(Center));
    // The translate, rotate and translate-back steps together turn the shape by FAngle degrees
    // about Center rather than about the origin. With FAngle zero the transform is skipped.
    if (FAngle != 0) {
        TGPMatrix matrix;
        matrix.Translate(Center.X, Center.Y);
        matrix.Rotate(FAngle);
        matrix.Translate(-Center.X, -Center.Y);
        shapePath.Transform(&matrix);
    }
    Path.AddPath(shapePath, false);
}

// --- TPatternRauten

TPatternRauten::TPatternRauten()
    : TPatternRepeat(ptRauten, true),
      FFill(std::make_unique<TPatternFill>()),
      FLine(std::make_unique<TLineStyle>(0xFF0000FF, 2, edsSolid, true))
{
}

// This first delegates to the default constructor, then Read replaces the fill and line that
// constructor made, because this Read reads those sub-objects itself.
TPatternRauten::TPatternRauten(TReader& Reader) : TPatternRauten()
{
    Read(Reader);
}

TPatternRauten::TPatternRauten(const TPatternBasic& Source) : TPatternRauten()
{
    const auto* source = dynamic_cast<const TPatternRauten*>(&Source);
    if (!source)
        return;
    Assign(Source);
    FStars = source->FStars;
    FAnzahl = source->FAnzahl;
    FGroesse = source->FGroesse;
    FAngle = source->FAngle;
    FFill = std::make_unique<TPatternFill>(*source->FFill);
    FLine = std::make_unique<TLineStyle>(*source->FLine);
    FBlendCenter = source->FBlendCenter;
    FBlendReverse = source->FBlendReverse;
    // FOuterSize is copied as it stands, not recomputed from FGroesse.
    FOuterSize = source->FOuterSize;
}

TPatternRauten::~TPatternRauten() = default;

// FOuterSize stays at twice FGroesse; it is refreshed here, in SetGroesse and at the end of Read.
void TPatternRauten::SetAnzahl(int32_t Value)
{
    if (Value == FAnzahl)
        return;
    FAnzahl = Value;
    FOuterSize = 2 * FGroesse;
}

void TPatternRauten::SetGroesse(float Value)
{
    if (Value == FGroesse)
        return;
    FGroesse = Value;
    FOuterSize = 2 * FGroesse;
}

void TPatternRauten::Read(TReader& Reader)
{
    TPatternRepeat::Read(Reader);
    FStars = Reader.ReadBoolean();
    FAnzahl = Reader.ReadInteger();
    FGroesse = ReadFiniteSingle(Reader);
    FAngle = ReadFiniteSingle(Reader);
    FBlendCenter = Reader.ReadBoolean();
    FBlendReverse = Reader.ReadBoolean();
    FFill = std::make_unique<TPatternFill>(Reader);
    FLine = std::make_unique<TLineStyle>(Reader);
    FOuterSize = 2 * FGroesse;
}

void TPatternRauten::Write(TWriter& Writer) const
{
    TPatternRepeat::Write(Writer);
    Writer.WriteBoolean(FStars);
    Writer.WriteInteger(FAnzahl);
    Writer.WriteFloat(FGroesse);
    Writer.WriteFloat(FAngle);
    Writer.WriteBoolean(FBlendCenter);
    Writer.WriteBoolean(FBlendReverse);
    FFill->Write(Writer);
    FLine->Write(Writer);
}

TGPRectF TPatternRauten::ElementBounds() const
{
    return MakeRectF(0, 0, FOuterSize, FOuterSize);
}

std::vector<TPatternRauten::TRaute> TPatternRauten::Motif(const TGPPointF& Center) const
{
    std::vector<TRaute> motif;
    // A size that is not positive, including NaN, yields no rhombi, so nothing is drawn.
    if (!(FGroesse > 0))
        return motif;
    if (FStars) {
        // A star count outside MinRautenAnzahl to MaxRautenAnzahl also yields no rhombi.
        if (FAnzahl < MinRautenAnzahl || FAnzahl > MaxRautenAnzahl)
            return motif;
        // Each rhombus opens half a step to either side of its direction, so neighbours touch.
        // With 6 rhombi the step is 60 and each opens 60 degrees. The directions are -90, -30, 30
        // and so on, starting straight up on screen, and FAngle turns them all counter-clockwise.
        const double step = 360.0 / FAnzahl;
        motif.reserve(size_t(FAnzahl));
        for (int32_t k = 0; k < FAnzahl; ++k)
            motif.push_back({Center, -90.0 - FAngle + k * step, step / 2});
        return motif;
    }
    // A cube: its left face, its bottom face and its right face.
    const float half = FGroesse / 2;
    // Each face is a 60-degree rhombus whose long diagonal is FGroesse. Two of the faces share the
    // tip half a size to the right of the centre.
    motif.push_back({{Center.X - half, Center.Y}, 300, 30});
    motif.push_back({{Center.X + half, Center.Y}, 180, 30});
    motif.push_back({{Center.X + half, Center.Y}, 240, 30});
    return motif;
}

void TPatternRauten::AddRaute(TGPGraphicsPath& Path, const TRaute& Raute, float G)
{
    const TGPPointF& tip = Raute.Tip;
    // The side length comes from the long diagonal G and the half opening: half the diagonal over
    // the cosine. For a half opening of 30 the side is G / 1.732 ≈ 0.577 G. The corners are the
    // tip, the far end of the diagonal at Direction, and two side points half an opening to either
    // side.
    const double side = G / (2 * std::cos(Raute.HalfOpening * DegToRad));
    const TGPPointF sidePoint{float(tip.X + side), tip.Y};
    const TGPPointF farPoint{tip.X + G, tip.Y};
    const TGPPointF corners[4] = {
        tip,
        RotatePointF(tip, sidePoint, (Raute.Direction - Raute.HalfOpening) * DegToRad),
        RotatePointF(tip, farPoint, Raute.Direction * DegToRad),
        RotatePointF(tip, sidePoint, (Raute.Direction + Raute.HalfOpening) * DegToRad),
    };
    Path.AddPolygon(corners, 4);
}

void TPatternRauten::AddElementPath(const TGPPointF& Center, TGPGraphicsPath& Path)
{
    for (const TRaute& raute : Motif(Center))
        AddRaute(Path, raute, FGroesse);
}

void TPatternRauten::DrawElement(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center)
{
    // A fresh ring is made for each element, so offsets kept in it do not carry over between
    // calls.
    TGPMitredOutline ring;
    DrawRauten(Graphics, Path, Center, ring);
}

void TPatternRauten::DrawRauten(TMyGraphics& Graphics, TGPGraphicsPath& Path, const TGPPointF& Center,
                                TGPMitredOutline& Ring)
{
    // Where the fill covers the rhombus opaque in colours that do not
    // depend on its outline, the outline's outer polygon is painted first
    // and the fill put inside it: the same pixels for less than half the
    // cost of outlining thousands of rhombi. Every rhombus of one opening
    // is the same polygon in its own frame, so Ring keeps its offsets.
    const bool inside = FLinePen && MotifFillOpaqueByBox(*FFill, FBlendCenter);
    // Each rhombus is filled in its own turned frame, so that gradients
    // follow its long diagonal.
    for (const TRaute& raute : Motif(Center)) {
        // Path is rebuilt at the origin along +X, and the translate and rotate below place it. The
        // guard undoes them before the next rhombus.
        Path.Reset();
        AddRaute(Path, {{0, 0}, 0, raute.HalfOpening}, FGroesse);
        const TGraphicsStateGuard guard(Graphics);
        Graphics.TranslateTransform(raute.Tip.X, raute.Tip.Y);
        Graphics.RotateTransform(float(raute.Direction));
        // The box is taken in the local frame, so the fill is laid out the same way for every
        // rhombus of one opening.
        TGPRectF box;
        Path.GetBounds(box);
        // When FillMitredOutline returns an inner path, the fill goes only there and no stroke
        // follows. A null result falls back to filling and then stroking the path.
        if (const TGPGraphicsPath* inner = inside ? Graphics.FillMitredOutline(*FLinePen, Path, Ring) : nullptr) {
            FillMotif(Graphics, *FFill, FBlendCenter, FBlendReverse, *inner, box);
            continue;
        }
        FillMotif(Graphics, *FFill, FBlendCenter, FBlendReverse, Path, box);
        if (FLinePen)
            Graphics.DrawPath(FLinePen.get(), &Path);
    }
}

void TPatternRauten::DrawBlocks(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    const double g = FGroesse;
    if (!(g > 0))
        return;
    // Cube rows lie g · sin 120° ≈ 0.866 g apart, and every odd row starts half a cube to the
    // left, which gives the lattice of touching cubes.
    const double rowStep = g * std::sin(120 * DegToRad);
    // The ends reach one row and one cube past OutRect, and odd rows start half a cube before it,
    // so partial cubes cover the edges.
    const double yEnd = double(OutRect.Y) + OutRect.Height + rowStep;
    const double xEnd = double(OutRect.X) + OutRect.Width + g;
    const double y0 = OutRect.Y + g / 2 + FOffsetY;
    const double x0 = double(OutRect.X) + FOffsetX;
    // Example: OutRect 100 × 100 at the origin, g = 20 and zero offsets give rowStep ≈ 17.32, y0 =
    // 10, rows ≈ 6.2 and columns = 6.5, far under the limit. The loops then paint 7 rows.
    const double rows = (yEnd - y0) / rowStep;
    const double columns = (xEnd - (x0 - g / 2)) / g;
    // A count that is not finite, or one above MaxBlocks cubes, paints nothing.
    if (!std::isfinite(rows) || !std::isfinite(columns)
        || std::max(rows, 0.0) * std::max(columns, 0.0) > MaxBlocks)
        return;
    TGPGraphicsPath path(FillModeAlternate);
    TGPMitredOutline ring;
    // Positions are counted, not summed up, so that no step is lost to
    // rounding.
    for (int row = 0;; ++row) {
        const double y = y0 + row * rowStep;
        if (!(y < yEnd))
            break;
        const double start = row % 2 == 0 ? x0 : x0 - g / 2;
        for (int column = 0;; ++column) {
            const double x = start + column * g;
            if (!(x < xEnd))
                break;
            DrawRauten(Graphics, path, TGPPointF{float(x), float(y)}, ring);
        }
    }
}

void TPatternRauten::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    FFill->ResetColorIdx(0);
    const TPaintPens pens{{&FLinePen, FLine.get()}};
    // Stars go through the base repeat drawing, while cubes use their own lattice in DrawBlocks.
    if (FStars)
        TPatternRepeat::Draw(Graphics, OutRect);
    else
        DrawBlocks(Graphics, OutRect);
}
