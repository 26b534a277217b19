/*
 * Reads, writes and copies tile objects by their kind number, and provides the painter frame that
 * the tilings share. A tiling's Paint builds one TTilePainter and checks its pitches with Fits. It
 * then hands the painter the joint rings and elements of one repeat cell, calls PaintAt for each
 * cell position over Area, and ends with Finish. The constructor saves the graphics state and
 * turns the graphics by the rotation, so cells are laid in unturned coordinates; the destructor
 * restores that state. In the direct mode each element is filled at once by its own fill;
 * otherwise the moved outlines collect in one path, which Finish fills with the fill kind.
 */
#include "decoration/pattern_tile.h"

#include "base/filer.h"
#include "decoration/pattern_tile_board.h"
#include "decoration/pattern_tile_hex.h"
#include "decoration/pattern_tile_rect.h"
#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"

namespace {

constexpr double DegToRad = 0.017453292519943295;

// More positions than any page needs: pitches that small come from a
// damaged record and are not painted.
constexpr double MaxPositions = 1.0e6;
constexpr double MinPitch = 0.01;
// Rows and columns that run past the area's edges.
constexpr double EdgePositions = 3;

TGPRectF Moved(const TGPRectF& R, float DX, float DY)
{
    return MakeRectF(R.X + DX, R.Y + DY, R.Width, R.Height);
}

}  // namespace

// --- TPatternTileBasic

TPatternTileBasic::TPatternTileBasic(TPatternTileType TileType) : FTileType(TileType) {}

std::unique_ptr<TPatternTileBasic> TPatternTileBasic::Load(TReader& Reader)
{
    // Only the low byte selects the kind: 0x105 reads as 5, a parquet tile, while 0 and 6 to 255
    // give a rectangle tile. The kind's reader constructor then reads the rest of the record.
    switch (Reader.ReadInteger() & 0xFF) {
    case pttRaute: return std::make_unique<TPatternTileRaute>(Reader);
    case pttSechseck: return std::make_unique<TPatternTileSechseck>(Reader);
    case pttAchteck: return std::make_unique<TPatternTileAchteck>(Reader);
    case pttEllenbogen: return std::make_unique<TPatternTileEllenbogen>(Reader);
    case pttParkett: return std::make_unique<TPatternTileParkett>(Reader);
    default: return std::make_unique<TPatternTileRechteck>(Reader);
    }
}

std::unique_ptr<TPatternTileBasic> TPatternTileBasic::Clone() const
{
    switch (FTileType) {
    case pttRechteck: return std::make_unique<TPatternTileRechteck>(*this);
    case pttRaute: return std::make_unique<TPatternTileRaute>(*this);
    case pttSechseck: return std::make_unique<TPatternTileSechseck>(*this);
    case pttAchteck: return std::make_unique<TPatternTileAchteck>(*this);
    case pttEllenbogen: return std::make_unique<TPatternTileEllenbogen>(*this);
    case pttParkett: return std::make_unique<TPatternTileParkett>(*this);
    }
    // Reached only when FTileType holds a number outside the six kinds; the result is then a
    // default rectangle tile, not a copy.
    return std::make_unique<TPatternTileRechteck>();
}

void TPatternTileBasic::Write(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FTileType));
}

void TPatternTileBasic::CopyCommon(const TPatternTileBasic& Source)
{
    FFugenFarbe = Source.FFugenFarbe;
    FDrehung = Source.FDrehung;
    FFugenBreite = Source.FFugenBreite;
}

float TPatternTileBasic::ReadSize(TReader& Reader)
{
    return ReadFiniteSingle(Reader);
}

ARGB TPatternTileBasic::ReadColor(TReader& Reader)
{
    return ARGB(uint64_t(Reader.ReadInt64()));
}

void TPatternTileBasic::WriteColor(TWriter& Writer, ARGB Color)
{
    Writer.WriteInteger(uint32_t(Color));
}

// --- TTilePainter

TTilePainter::TTilePainter(TMyGraphics& Graphics, const TGPRectF& OutRect, float Drehung, float FugenBreite,
                           ARGB FugenFarbe, TFillBasic* FillBasic)
    : FGraphics(Graphics),
      FOutRect(OutRect),
      FArea(OutRect),
      FCenter(RectFCenter(OutRect)),
      FDrehung(Drehung),
      FFillBasic(FillBasic),
      FOuterState(Graphics.Save())
{
    // FJointState is saved before the rotation below, so Finish can restore it and fill unturned,
    // while the destructor's FOuterState still undoes the rest.
    if (FillBasic) {
        // The joints are painted turned; the fill at the end is not.
        FJointState = Graphics.Save();
        FCollected = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    }
    if (Drehung != 0) {
        // FArea becomes the bounds of OutRect turned about its centre, and the graphics turn the
        // other way about the same centre, so cells laid over FArea cover OutRect.
        FArea = RotatedRectFBounds(FCenter, OutRect, Drehung * DegToRad);
        Graphics.RotateDeg(FCenter, -Drehung);
    }
    // The top byte of an ARGB value is its alpha. A fully transparent colour or a zero width
    // leaves FJointBrush null, and AddJoint then discards every ring.
    if (FugenBreite > 0 && (FugenFarbe >> 24) != 0)
        FJointBrush = std::make_unique<TGPSolidBrush>(FugenFarbe);
}

TTilePainter::~TTilePainter()
{
    FGraphics.Restore(FOuterState);
}

bool TTilePainter::Fits(double PitchX, double PitchY) const
{
    // The comparisons are negated so that NaN pitches or sizes fail as well.
    if (!(PitchX > MinPitch) || !(PitchY > MinPitch) || !(FArea.Width > 0) || !(FArea.Height > 0))
        return false;
    // Example: a 1000 by 500 area with pitches of 10 gives (100 + 3) * (50 + 3) = 5459 positions
    // and fits. Pitches of 0.5 over 1000 by 1000 give 2003 * 2003, about four million, and do not.
    return (FArea.Width / PitchX + EdgePositions) * (FArea.Height / PitchY + EdgePositions) <= MaxPositions;
}

void TTilePainter::AddJoint(std::unique_ptr<TGPGraphicsPath> Ring)
{
    if (FJointBrush)
        FJoints.push_back(std::move(Ring));
}

void TTilePainter::AddJoint(const TGPRectF& Outline, const TGPRectF& Element)
{
    if (!FJointBrush)
        return;
    // Alternate filling leaves the inner rectangle as a hole, so only the joint between Outline
    // and Element is painted.
    auto Ring = std::make_unique<TGPGraphicsPath>(FillModeAlternate);
    Ring->AddRectangle(Outline);
    Ring->AddRectangle(Element);
    FJoints.push_back(std::move(Ring));
}

void TTilePainter::AddElement(std::unique_ptr<TGPGraphicsPath> Element, TPatternFill& Fill)
{
    if (Direct())
        Fill.ResetLineIdx();
    // The elements are polygons: their outline has the bounds of their
    // corners, so no outline need be measured at every position.
    TGPRectF Bounds;
    Element->GetBounds(Bounds);
    FElements.push_back({std::move(Element), Bounds, &Fill});
}

void TTilePainter::AddElement(const TGPRectF& Element, TPatternFill& Fill)
{
    if (Direct())
        Fill.ResetLineIdx();
    FElements.push_back({nullptr, Element, &Fill});
}

void TTilePainter::PaintAt(double X, double Y)
{
    const TGPPointF Pos{float(X), float(Y)};
    for (const auto& Joint : FJoints)
        FGraphics.FillPath(FJointBrush.get(), *Joint, Pos);
    for (const TElement& Element : FElements) {
        const TGPRectF Rect = Moved(Element.Rect, Pos.X, Pos.Y);
        if (!Element.Path) {
            if (Direct())
                Element.Fill->Fill(FGraphics, Rect, true, nullptr);
            else
                FCollected->AddRectangle(Rect);
            continue;
        }
        // The kept path stays at the cell origin. Each position paints a translated clone, and the
        // fill spans Rect, its moved bounds.
        const std::unique_ptr<TGPGraphicsPath> Copy = Element.Path->Clone();
        Translate(*Copy, Pos.X, Pos.Y);
        if (Direct())
            Element.Fill->Fill(FGraphics, Rect, *Copy, true, nullptr);
        else
            FCollected->AddPath(*Copy, false);
    }
}

void TTilePainter::Finish()
{
    if (Direct())
        return;
    // Restoring FJointState drops the rotation, so FOutRect is filled unturned. The collected
    // outlines, laid in turned coordinates, are then turned by the graphics' angle about the same
    // centre, which brings them back to where the joints were painted.
    FGraphics.Restore(FJointState);
    if (FDrehung != 0)
        RotateAt(*FCollected, -FDrehung, FCenter);
    FFillBasic->Fill(FGraphics, FOutRect, *FCollected);
}
