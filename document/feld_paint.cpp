/*
 * Paints an object in the preview: it sets up a paint frame about the object's centre, renders and
 * keeps bitmaps for showing and moving, and draws focus frames. BeginPaint moves the origin to the
 * centre of FWinRect and expresses FRelRect about that origin. The bitmap path rebuilds FRelRect
 * and paints through PaintOnBitmap onto a bitmap centred on the same origin. FShowBitmap is made
 * on demand and may seed FMoveBitmap, and both are drawn into FBmpRect. Focus frames go through
 * the preview, shifted by the area's bleed and mirrored for flipped areas.
 */
#include "document/feld_basis.h"

#include "document/document_state.h"
#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "document/layout_progress.h"
#include "document/preview_base.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_pen.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/picture_limit.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace {

int32_t RoundI(double Value) { return int32_t(Round(Value)); }

}  // namespace

// ------------------------------------------------------------ paint frame

GraphicsState TFeldBasis::BeginPaint(TMyGraphics& Graphics)
{
    // UpdateRects runs first so FWinRect is current. The returned state is what Restore needs to
    // undo the translation.
    UpdateRects();
    const GraphicsState state = Graphics.Save();
    const TGPPointF c = RectFCenter(FWinRect);
    Graphics.TranslateTransform(c.X, c.Y);
    FRelRect = FWinRect;
    // For example, FWinRect (100, 50, 40, 20) has centre (120, 60), so FRelRect becomes (-20, -10,
    // 40, 20).
    OffsetRectF(FRelRect, -c.X, -c.Y);
    return state;
}

void TFeldBasis::PaintBackdrop(TMyGraphics& Graphics)
{
    ClearMarks();
    if (FelderEntwurf && EntwurfBrush)
        Graphics.FillRectangle(EntwurfBrush.get(), FRelRect);
    else
        PaintSchatten(Graphics);
    // LayoutSchritt runs only when no print is active.
    if (!DruckAktiv)
        LayoutSchritt();
}

void TFeldBasis::UpdateRelRect()
{
    // With FGruppe set, FWinRect is used as it stands rather than recomputed.
    if (!FGruppe)
        UpdateRects();
    const TGPPointF c = RectFCenter(FWinRect);
    FRelRect = FWinRect;
    OffsetRectF(FRelRect, -c.X, -c.Y);
}

// ---------------------------------------------------------- cached bitmaps

std::unique_ptr<TGPBitmap> TFeldBasis::RenderBitmap(float ScaleX, float ScaleY, TGPRectF& BmpRect)
{
    TGPRectF rect = FRotBounds;
    // The bitmap covers the rotated bounds plus 2 units on each side.
    InflateRectF(rect, 2, 2);
    // Only objects with an image render at the device scale; all others render at one pixel per
    // unit.
    if (!HasImage()) {
        ScaleX = 1;
        ScaleY = 1;
    }
    // The bitmap stands in for the object on screen: an object larger than
    // a metafile's picture may be (a drawing the size of a poster) is held
    // at a lower resolution rather than in hundreds of megabytes.
    const double pixels = double(rect.Width) * ScaleX * double(rect.Height) * ScaleY;
    // Both axes shrink by the same factor so the pixel count fits the cap. At four times the cap,
    // fit is 0.5 and each side is halved.
    if (pixels > double(MaxMetafilePixels)) {
        const float fit = float(std::sqrt(double(MaxMetafilePixels) / pixels));
        ScaleX *= fit;
        ScaleY *= fit;
    }
    // At least one pixel each way, so even a zero-sized object gets a bitmap.
    const int32_t w = std::max(RoundI(rect.Width * ScaleX), 1);
    const int32_t h = std::max(RoundI(rect.Height * ScaleY), 1);
    auto bitmap = std::make_unique<TGPBitmap>(w, h, PixelFormat32bppPARGB);
    {
        TMyGraphics graphics(bitmap.get());
        graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        // The alpha byte is zero, so the bitmap starts fully transparent.
        graphics.Clear(0x00FFFFFF);
        // The origin at the bitmap centre matches the centre-based FRelRect that PaintOnBitmap
        // draws into.
        graphics.TranslateTransform(float(w) / 2, float(h) / 2);
        graphics.ScaleTransform(ScaleX, ScaleY);
        UpdateRelRect();
        PaintOnBitmap(graphics);
    }
    const TGPPointF c = RectFCenter(FRelRect);
    // BmpRect is in unscaled units and centred like FRelRect, so drawing the bitmap into it undoes
    // the render scale.
    BmpRect = TGPRectF{c.X - rect.Width / 2, c.Y - rect.Height / 2, rect.Width, rect.Height};
    return bitmap;
}

std::unique_ptr<TGPBitmap> TFeldBasis::CreateBitmap(float ScaleX, float ScaleY)
{
    return RenderBitmap(ScaleX, ScaleY, FBmpRect);
}

std::unique_ptr<TGPBitmap> TFeldBasis::CreateBitmap(TMyGraphics& Graphics)
{
    float scaleX = 1;
    float scaleY = 1;
    if (HasImage()) {
        // Device pixels per logical unit, so that pictures keep their sharpness.
        TGPPointF pts[3] = {{0, 0}, {1, 0}, {0, 1}};
        // Mapping the unit vectors to device space gives pixels per unit along each axis,
        // including any rotation. A 2x zoom maps (1, 0) to a length of 2.
        Graphics.TransformPoints(CoordinateSpaceDevice, CoordinateSpaceWorld, pts, 3);
        scaleX = float(std::hypot(pts[1].X - pts[0].X, pts[1].Y - pts[0].Y));
        scaleY = float(std::hypot(pts[2].X - pts[0].X, pts[2].Y - pts[0].Y));
    }
    return CreateBitmap(scaleX, scaleY);
}

void TFeldBasis::CreateShowBitmap(TMyGraphics& Graphics) { FShowBitmap = CreateBitmap(Graphics); }

void TFeldBasis::InstallShowBitmap(std::unique_ptr<TGPBitmap> Bitmap, const TGPRectF& BmpRect)
{
    FShowBitmap = std::move(Bitmap);
    FBmpRect = BmpRect;
}

void TFeldBasis::PaintShowBitmap(TMyGraphics& Graphics)
{
    if (!FShowBitmap)
        CreateShowBitmap(Graphics);
    if (FShowBitmap)
        Graphics.DrawImage(FShowBitmap.get(), FBmpRect);
}

void TFeldBasis::CreateMoveBitmap(TMyGraphics& Graphics, bool LineMoving)
{
    // Only a selected object, or any object during a line move, gets a move bitmap.
    if (!IsSelected() && !LineMoving)
        return;
    // A copy of the show bitmap is used when one exists; both are drawn into the same FBmpRect.
    if (FShowBitmap)
        FMoveBitmap = std::make_unique<TGPBitmap>(*FShowBitmap);
    else
        FMoveBitmap = CreateBitmap(Graphics);
}

void TFeldBasis::PaintMoveBitmap(TMyGraphics& Graphics, int32_t Zoom)
{
    if (!FMoveBitmap)
        return;
    // A rotated object gets a white band and then the move pen around its rotated bounds, with
    // widths that shrink as Zoom grows. A zoom of zero or less skips the frame, which avoids
    // dividing by it.
    if (FRotated && Zoom > 0) {
        const TGPPen ground(ColorToARGB(clWhite), 700.0f / float(Zoom));
        Graphics.DrawRectangle(&ground, FRotBounds);
        if (MoveFramePen) {
            MoveFramePen->SetWidth(300.0f / float(Zoom));
            Graphics.DrawRectangle(MoveFramePen.get(), FRotBounds);
        }
    }
    const GraphicsState state = Graphics.Save();
    // FBmpRect is centred on zero, so the origin moves to the centre of the rotated bounds before
    // drawing.
    const TGPPointF c = RectFCenter(FRotBounds);
    Graphics.TranslateTransform(c.X, c.Y);
    Graphics.DrawImage(FMoveBitmap.get(), FBmpRect);
    Graphics.Restore(state);
}

// ------------------------------------------------------------ focus frames

bool TFeldBasis::MirrorRect(TRect& Rect, bool ForPath) const
{
    // There is no mirroring when the area does not flip or the preview shows a single area.
    if (!FBereich || !FBereich->FlipShow() || (FPreview && FPreview->EinzelBereich()))
        return false;
    // For paths the mirror rectangle starts at (0, 0); otherwise it starts at the area's bleed.
    const int32_t l = ForPath ? 0 : FBereich->BeschnittL();
    const int32_t t = ForPath ? 0 : FBereich->BeschnittO();
    Rect = TRect{l, t, RoundI(FBereich->Breite()), RoundI(FBereich->Hoehe())};
    return true;
}

void TFeldBasis::DrawFocusRect(bool)
{
    if (IsSelected())
        DrawMovingRect();
}

void TFeldBasis::DrawMovingRect()
{
    if (!FPreview)
        return;
    // A rotated object is outlined by its turned corners rather than by an axis-aligned rectangle.
    if (FRotated) {
        DrawRotFocusRect();
        return;
    }
    const float bl = FBereich ? float(FBereich->BeschnittL()) : 0;
    const float bo = FBereich ? float(FBereich->BeschnittO()) : 0;
    const int32_t l = RoundI(FWinRect.X + bl);
    const int32_t t = RoundI(FWinRect.Y + bo);
    const TRect rect{l, t, l + RoundI(FWinRect.Width), t + RoundI(FWinRect.Height)};
    TRect mirror;
    FPreview->DrawFocusRect(rect, MirrorRect(mirror, false) ? &mirror : nullptr);
}

void TFeldBasis::DrawRotFocusRect()
{
    if (!FPreview)
        return;
    const float bl = FBereich ? float(FBereich->BeschnittL()) : 0;
    const float bo = FBereich ? float(FBereich->BeschnittO()) : 0;
    std::vector<TGPPointF> points;
    for (const TPoint& p : FRotRect)
        points.push_back(TGPPointF{float(p.X) + bl, float(p.Y) + bo});
    // Repeating the first point closes the outline.
    points.push_back(points.front());
    TRect mirror;
    FPreview->DrawFocusPolyline(points, 0xFF0000FF, MirrorRect(mirror, false) ? &mirror : nullptr);
}

void TFeldBasis::DrawFocusPath(const TGPGraphicsPath& Path)
{
    if (!FPreview)
        return;
    // Flattening a clone turns curves into line points and leaves the caller's path unchanged.
    const std::unique_ptr<TGPGraphicsPath> flat = Path.Clone();
    flat->Flatten();
    std::vector<TGPPointF> points(size_t(flat->GetPointCount()));
    // An empty path draws nothing.
    if (points.empty())
        return;
    flat->GetPathPoints(points.data(), int(points.size()));
    TRect mirror;
    FPreview->DrawFocusPolyline(points, 0xFF008000, MirrorRect(mirror, true) ? &mirror : nullptr);
}
