/*
 * Holds one decorative symbol: an outline from the shape catalogue, a pattern fill, a line style,
 * a size and an angle, which it reads and writes as one record and draws. The three-argument Draw
 * builds the path to fill OutRect and turns it about that rectangle's centre. A run instead calls
 * BeginDrawing once, which builds the path about the origin and makes the pen, then the
 * four-argument Draw for each symbol, which copies, scales and places that path, and EndDrawing
 * last to free the pen. FShapePath, FMatrix and FLinePen are scratch state that every drawing call
 * reuses.
 */
#include "objects/shape_info.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "controls/line_style.h"
#include "decoration/motif_fill.h"
#include "decoration/pattern_fill.h"
#include "document/layout_lengths.h"
#include "drawing/gp_ext_pen.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"
#include "shapes/ext_polygons.h"

namespace {

float ReadSize(TReader& Reader)
{
    // A size must lie in 0 .. MaxLayoutLength; anything else stops the read with a read error.
    const float value = ReadFiniteSingle(Reader);
    if (value < 0 || value > MaxLayoutLength)
        RaiseReadError();
    return value;
}

}  // namespace

// Every owned object is made here, so the Reader and copy constructors delegate to this one: Read
// and Assign replace shape, fill and line but never create FShapePath or FMatrix.
TShapeInfo::TShapeInfo()
    : FShape(std::make_unique<TGPExtPolygons>(esfKarteKaro1)),
      FFill(std::make_unique<TPatternFill>(bfToOuter, 0xFF90EE90, 0xFF228B22)),
      FLine(std::make_unique<TLineStyle>(0xFF006400, 2.0f, edsSolid, false)),
      FShapePath(std::make_unique<TGPGraphicsPath>()),
      FMatrix(std::make_unique<TGPMatrix>())
{
}

TShapeInfo::TShapeInfo(TReader& Reader) : TShapeInfo()
{
    Read(Reader);
}

TShapeInfo::TShapeInfo(const TShapeInfo& Source) : TShapeInfo()
{
    Assign(Source);
}

TShapeInfo::~TShapeInfo() = default;

void TShapeInfo::Assign(const TShapeInfo& Source)
{
    // Each part is a new copy, so the symbol shares no object with Source; pen, path and matrix
    // are not copied because each drawing call rebuilds them.
    FShape = std::make_unique<TGPExtPolygons>(*Source.FShape);
    FFill = std::make_unique<TPatternFill>(*Source.FFill);
    FLine = std::make_unique<TLineStyle>(*Source.FLine);
    FWidth = Source.FWidth;
    FHeight = Source.FHeight;
    FAngle = Source.FAngle;
    FSquare = Source.FSquare;
    FBlendCenter = Source.FBlendCenter;
    FBlendReverse = Source.FBlendReverse;
}

TGPExtShapeForm TShapeInfo::ShapeForm() const { return FShape->ClipForm(); }
void TShapeInfo::SetShapeForm(TGPExtShapeForm Value) { FShape->SetClipForm(Value); }

// ------------------------------------------------------------------- record

void TShapeInfo::Read(TReader& Reader)
{
    // Everything goes into locals and is stored only at the end, so a read that stops partway by
    // an exception leaves the symbol as it was; the angle must lie in -360..360 degrees.
    const float width = ReadSize(Reader);
    const float height = ReadSize(Reader);
    const float angle = float(ReadFloatInRange(Reader, -360, 360));
    const bool square = Reader.ReadBoolean();
    const bool blendCenter = Reader.ReadBoolean();
    const bool blendReverse = Reader.ReadBoolean();
    auto shape = std::make_unique<TGPExtPolygons>(Reader, LayoutVersion);
    auto fill = std::make_unique<TPatternFill>(Reader);
    auto line = std::make_unique<TLineStyle>(Reader);
    FWidth = width;
    FHeight = height;
    FAngle = angle;
    FSquare = square;
    FBlendCenter = blendCenter;
    FBlendReverse = blendReverse;
    FShape = std::move(shape);
    FFill = std::move(fill);
    FLine = std::move(line);
}

void TShapeInfo::Write(TWriter& Writer) const
{
    // The order matches Read field for field, so a written record reads back unchanged.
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

// ----------------------------------------------------------------- drawing

void TShapeInfo::MakePen()
{
    // The pen exists only while the line style is used; with no pen FillShape draws no outline.
    FLinePen.reset();
    if (FLine->Used())
        FLinePen = FLine->CreatePen();
}

void TShapeInfo::FillShape(TMyGraphics& Graphics, const TGPGraphicsPath& P, const TGPRectF& R)
{
    FillMotif(Graphics, *FFill, FBlendCenter, FBlendReverse, P, R);
    if (FLinePen)
        Graphics.DrawPath(FLinePen.get(), &P);
}

void TShapeInfo::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, bool Grayscale)
{
    FFill->ResetColorIdx(0);
    MakePen();
    // The pen is freed whether drawing ends normally or by an exception, so no pen outlives the
    // call.
    try {
        FShape->GetPath(*FShapePath, OutRect);
        if (FAngle != 0) {
            FMatrix->Reset();
            // Turns by FAngle degrees about OutRect's centre, so the turned symbol stays centred
            // in OutRect.
            FMatrix->RotateAt(FAngle, RectFCenter(OutRect));
            FShapePath->Transform(FMatrix.get());
        }
        if (Grayscale) {
            // Grayscale fills a plain silver silhouette: no pattern and no outline.
            const TGPSolidBrush silver(0xFFC0C0C0);
            Graphics.FillPath(&silver, FShapePath.get());
        } else {
            FillShape(Graphics, *FShapePath, OutRect);
        }
    } catch (...) {
        FLinePen.reset();
        throw;
    }
    FLinePen.reset();
}

void TShapeInfo::BeginDrawing()
{
    // Built centred on the origin, e.g. 100 × 100 gives (-50, -50, 100, 100), so the later scaling
    // and turning act about the symbol's middle; hence Rotate here and not RotateAt.
    FShape->GetPath(*FShapePath, TGPRectF(-FWidth / 2, -FHeight / 2, FWidth, FHeight));
    if (FAngle != 0) {
        FMatrix->Reset();
        FMatrix->Rotate(FAngle);
        FShapePath->Transform(FMatrix.get());
    }
    FFill->ResetColorIdx(0);
    MakePen();
}

void TShapeInfo::Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, float Size, float Direction)
{
    // A copy is scaled, so FShapePath keeps full size for the next symbol; Size 0.5 draws half
    // size. BeginDrawing must have run first, since it fills FShapePath and makes the pen.
    const std::unique_ptr<TGPGraphicsPath> path = FShapePath->Clone();
    if (Size != 1) {
        TGPMatrix scale;
        scale.Scale(Size, Size);
        path->Transform(&scale);
    }
    // Only OutRect's centre is used: the origin moves there and turns by Direction, and the state
    // is restored on every exit so each symbol starts from the caller's transform.
    const GraphicsState state = Graphics.Save();
    try {
        const TGPPointF c = RectFCenter(OutRect);
        Graphics.TranslateTransform(c.X, c.Y);
        if (Direction != 0)
            Graphics.RotateTransform(Direction);
        // The fill's rectangle stays the full-size bounds even when the path was scaled down.
        FillShape(Graphics, *path, TGPRectF(-FWidth / 2, -FHeight / 2, FWidth, FHeight));
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
    Graphics.Restore(state);
}

void TShapeInfo::EndDrawing() { FLinePen.reset(); }
