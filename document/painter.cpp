/*
 * Draws the page being edited in the layout window in one of five modes, picked at each paint:
 * text editing, moving, sizing, moving a guide line, or normal. For a drag it first renders the
 * page into off-screen pictures the size of the shown sheet part. These are an opaque background,
 * a half-transparent foreground, the grid, or a greyed page for line moves. Each frame then copies
 * the background, draws the active layer's move bitmaps, lays the foreground and grid over them,
 * adds the feedback marks and puts the result onto the page view. The Begin and End calls switch
 * the modes; ending a drag, scrolling or zooming drops pictures, so the next paint rebuilds them
 * from the shared current layers, field, grid and guide lines, each checked for null before use.
 */
#include "document/painter.h"

#include "base/basics_forms.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_basis.h"
#include "document/fuehrungslinien.h"
#include "document/gitter.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "document/layout_window.h"
#include "document/preview.h"
#include "document/zoom_thread.h"
#include "drawing/my_graphics.h"
#include "pictures/bitmap_pixels.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_pen.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

// Opaque light grey under the background picture and the line-moving frame.
constexpr ARGB DragGround = 0xFFF0F0F0;
constexpr ARGB White = 0xFFFFFFFF;

void ShowStatus(const QString& Text)
{
    // The grid's status display takes precedence; with neither it nor a callback, the text is
    // dropped.
    if (AktGitter)
        AktGitter->ZeigeStatus(Text);
    else if (OnStatusText)
        OnStatusText(Text);
}

// Without an edit helper a fixed text stands in for the object count.
QString SelectionCount() { return EditHelper ? EditHelper->AnzahlObjekte() : QStringLiteral("Keine Objekte"); }

bool HasSelection() { return EditHelper && EditHelper->SelCount() > 0; }

// The hourglass for as long as the object lives.
struct TWaitCursor {
    // Constructing pushes the wait cursor and destruction pops it; copying is deleted, so each
    // push is undone exactly once.
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// A line drawn white first, then with its own pen on top.
void MarkLine(TMyGraphics& Graphics, const TGPPen& Ground, const TGPPen& Pen, float X1, float Y1, float X2, float Y2)
{
    // The ground pen is the wider one in every caller, so the coloured line shows a white outline
    // on any background.
    Graphics.DrawLine(&Ground, X1, Y1, X2, Y2);
    Graphics.DrawLine(&Pen, X1, Y1, X2, Y2);
}

}  // namespace

// Both pens start at width 1; PaintCross and PaintAlignLines set their widths from the zoom before
// each use.
TPainter::TPainter(TLayoutWindow* LWPreview)
    : FLWPreview(LWPreview),
      FDashPen(std::make_unique<TGPPen>(0xFF008000, 1.0f)),
      FSnapPen(std::make_unique<TGPPen>(0xFFFF0000, 1.0f))
{
    const float dashes[] = {4, 4};
    FDashPen->SetDashPattern(dashes, 2);
}

TPainter::~TPainter()
{
    // Clears the shared painter pointer only when it still names this object, so no dangling
    // pointer is left.
    if (LayoutPainter == this)
        LayoutPainter = nullptr;
}

// ------------------------------------------------------------ the slots

void TPainter::PaintGitter(TMyGraphics& Graphics)
{
    if (AktGitter && FLWPreview)
        AktGitter->DrawGitter(Graphics, *FLWPreview);
}

void TPainter::PaintLayers(TMyGraphics& Graphics)
{
    if (AktLayers)
        AktLayers->Paint(Graphics, static_cast<const TLayoutBereich*>(nullptr));
}

void TPainter::PaintMovingMarks(TMyGraphics& Graphics)
{
    // A zoom percentage of 100 is used when there is no window.
    const int32_t zoom = FLWPreview ? FLWPreview->Zoom() : 100;
    if (AktFLinien)
        AktFLinien->DrawLines(Graphics, zoom);
    if (AktFLinien && AktFLinien->TouchPos() != tpNone) {
        AktFLinien->DrawTouched(Graphics);
        if (AktFeld) {
            const TGPRectF& b = AktFeld->RotBounds();
            // The offset from tpTopLeft is read as a row-by-row index on a 3×3 grid of handle
            // points. Example: 5 gives column 2 and row 1, so x is the right edge and y the middle
            // height.
            const int32_t pos = int32_t(AktFLinien->TouchPos()) - int32_t(tpTopLeft);
            const float x = b.X + b.Width * float(pos % 3) / 2;
            const float y = b.Y + b.Height * float(pos / 3) / 2;
            PaintCross(Graphics, x, y, zoom, false);
        }
    } else if (AktGitter && AktFeld && FLWPreview) {
        AktGitter->DrawTouched(Graphics, *FLWPreview, *AktFeld);
        if (AktGitter->ZeigeSnapPos())
            PaintCross(Graphics, AktFeld->GetSnapPosX(), AktFeld->GetSnapPosY(), zoom, true);
    }
    // Alignment lines come last, above every other mark.
    PaintAlignLines(Graphics, zoom);
}

// Empty hooks, left for a descendant to fill.
void TPainter::PaintOverlays(TMyGraphics&) {}
void TPainter::EndAreaOffset(TMyGraphics&) {}
void TPainter::BeginAreaOffset(TMyGraphics&) {}
void TPainter::PaintBackground(TMyGraphics&) {}

void TPainter::PaintGuideLines(TMyGraphics& Graphics)
{
    if (AktFLinien)
        AktFLinien->DrawLines(Graphics, FLWPreview ? FLWPreview->Zoom() : 100);
}

void TPainter::PaintMarks(TMyGraphics&) {}

void TPainter::PaintMoveBitmaps(TMyGraphics& Graphics)
{
    if (TLayer* layer = GetAktLayer())
        layer->PaintMoveBitmaps(Graphics, FLWPreview ? FLWPreview->Zoom() : 100);
}

// Sizing frames are painted exactly like moving frames.
void TPainter::PaintSizeBitmaps(TMyGraphics& Graphics) { PaintMoveBitmaps(Graphics); }

void TPainter::AfterPaint(TMyGraphics&) {}
void TPainter::BeforePaint(TMyGraphics&) {}
void TPainter::PaintNormal(TMyGraphics&) {}

void TPainter::PaintWorkSpace(TMyGraphics& Graphics)
{
    // Runs only once after the zoom flag is set; the flag is cleared afterwards, so later paints
    // skip the zoom thread.
    if (!FZoomed)
        return;
    if (ZoomThread)
        ZoomThread->ZoomChanged(Graphics);
    FZoomed = false;
}

// ------------------------------------------------------------- painting

void TPainter::Paint(bool MouseDown)
{
    // Pending input is not let through first: a nested event loop here
    // could free or change what is being painted. Qt merges queued mouse
    // moves into one anyway.
    QPainter* canvas = FLWPreview ? FLWPreview->LayoutCanvas() : nullptr;
    if (!canvas)
        return;
    TMyGraphics view(canvas, false, false);
    // Text editing wins over any drag; a drag mode is checked before normal painting.
    if (TextPathEditing || TextRectEditing)
        PaintTextEdit(view, MouseDown);
    else if (FMoving)
        PaintMoving(view);
    else if (FSizing)
        PaintSizing(view);
    else if (FLineMoving)
        PaintLineMoving(view);
    else
        PaintNormal(view);
}

TRect TPainter::BildRect() const
{
    // The page view's sheet rectangle through its own mouse conversion:
    // the scroll offsets and a view of a part of the page are in it, so
    // the pictures lie where the sheet shows, wherever the sheet begins.
    return FLWPreview->Preview()->PageRect();
}

std::unique_ptr<TGPBitmap> TPainter::NewBitmap() const
{
    const TRect r = BildRect();
    // At least 1×1, so an empty sheet part still gives a usable bitmap; premultiplied alpha lets
    // transparent pictures stack.
    auto bitmap = std::make_unique<TGPBitmap>(std::max(r.Width(), 1), std::max(r.Height(), 1), PixelFormat32bppPARGB);
    bitmap->SetResolution(float(ScreenDPI), float(ScreenDPI));
    return bitmap;
}

void TPainter::SetUpBitmapGraphics(TMyGraphics& Graphics) const
{
    const TRect r = BildRect();
    // The shift by the negative corner makes the sheet part's corner land on pixel 0,0 of the
    // picture.
    Graphics.TranslateTransform(float(-r.Left), float(-r.Top));
    // With millimetre page units and a scale of 25.4 / DPI, one world unit is one pixel. Example:
    // at 96 DPI the scale is about 0.265 mm. A DPI of 0 or less counts as 96 here.
    Graphics.SetFaktor(25.4f / float(ScreenDPI > 0 ? ScreenDPI : 96));
    Graphics.SetPageUnit(UnitMillimeter);
    Graphics.SetPageScale(Graphics.Faktor());
    // The origin is applied last, in the same tenths that the window's origin times 10 gives.
    Graphics.TranslateTransform(float(FLWPreview->OriginX() * 10), float(FLWPreview->OriginY() * 10));
}

void TPainter::DrawOnView(TGPBitmap& Bitmap, bool HalfTone) const
{
    QPainter* canvas = FLWPreview->LayoutCanvas();
    if (!canvas)
        return;
    const TRect r = BildRect();
    canvas->save();
    // Smooth scaling is switched on only for the moving and sizing frames.
    canvas->setRenderHint(QPainter::SmoothPixmapTransform, HalfTone);
    canvas->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QImage& image = Bitmap.NativeImage();
    // Drawn at the image's own size, so a picture made by NewBitmap covers the shown sheet part
    // one to one.
    canvas->drawImage(QRectF(r.Left, r.Top, image.width(), image.height()), image);
    canvas->restore();
}

void TPainter::CreateBackground()
{
    FBmpBackground = NewBitmap();
    TMyGraphics g(FBmpBackground.get());
    // The opaque ground keeps the copies made for each frame free of transparent holes.
    g.Clear(DragGround);
    SetUpBitmapGraphics(g);
    BeforePaint(g);
    PaintBackground(g);
    if (AktLayers)
        AktLayers->PaintBackground(g, nullptr);
    EndAreaOffset(g);
}

void TPainter::CreateForeground()
{
    FBmpForeground = NewBitmap();
    {
        TMyGraphics g(FBmpForeground.get());
        // Zero is fully transparent, so only the foreground objects cover the moved ones.
        g.Clear(0);
        SetUpBitmapGraphics(g);
        BeginAreaOffset(g);
        if (AktLayers)
            AktLayers->PaintForeground(g, nullptr);
        EndAreaOffset(g);
        PaintOverlays(g);
    }
    // What lies above the moved objects stays visible, half transparent.
    BitmapOpacity(*FBmpForeground, 128);
}

void TPainter::CreateGitter()
{
    FBmpGitter = NewBitmap();
    TMyGraphics g(FBmpGitter.get());
    // The grid is antialiased on a transparent ground, so it can lie over everything.
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    g.Clear(0);
    SetUpBitmapGraphics(g);
    PaintGitter(g);
}

void TPainter::CreateLineMoving()
{
    FBmpLineMoving = NewBitmap();
    {
        TMyGraphics g(FBmpLineMoving.get());
        g.Clear(0);
        SetUpBitmapGraphics(g);
        BeforePaint(g);
        PaintBackground(g);
        PaintLayers(g);
        EndAreaOffset(g);
        PaintGitter(g);
        PaintMarks(g);
    }
    // The whole page goes grey once per line drag; the guide lines are drawn in colour over it in
    // each frame.
    BitmapGrayScale(*FBmpLineMoving, 255);
}

void TPainter::CreateMoveBitmaps(TMyGraphics& View)
{
    // The view is cleared to white before the active layer renders its move bitmaps through it.
    View.Clear(White);
    if (TLayer* layer = GetAktLayer())
        layer->CreateMoveBitmaps(View);
}

void TPainter::PaintMoving(TMyGraphics& View)
{
    // The background stands for the whole set: the four pictures are made together once per drag.
    if (!FBmpBackground) {
        CreateBackground();
        CreateForeground();
        CreateGitter();
        CreateMoveBitmaps(View);
    }
    PaintDragFrame(View, false);
}

void TPainter::PaintSizing(TMyGraphics& View)
{
    if (!FBmpBackground) {
        CreateBackground();
        CreateForeground();
        CreateGitter();
    }
    // Set by BeginSizing and UpdateSizing, so a size change remakes the move bitmaps while the
    // page pictures are kept.
    if (FCreateFieldBmp) {
        FCreateFieldBmp = false;
        CreateMoveBitmaps(View);
    }
    PaintDragFrame(View, true);
}

void TPainter::PaintDragFrame(TMyGraphics& View, bool Sizing)
{
    // Each frame paints on a copy, leaving the cached background untouched for the next one.
    auto frame = std::make_unique<TGPBitmap>(*FBmpBackground);
    {
        TMyGraphics g(frame.get());
        // Moving favours speed with nearest-neighbour and unsmoothed drawing; sizing keeps the
        // default settings.
        if (!Sizing) {
            g.SetCompositingMode(CompositingModeSourceOver);
            g.SetCompositingQuality(CompositingQualityHighSpeed);
            g.SetSmoothingMode(SmoothingModeNone);
            g.SetPixelOffsetMode(PixelOffsetModeHalf);
            g.SetInterpolationMode(InterpolationModeNearestNeighbor);
        }
        const GraphicsState state = g.Save();
        SetUpBitmapGraphics(g);
        if (Sizing)
            PaintSizeBitmaps(g);
        else
            PaintMoveBitmaps(g);
        // Restoring the state removes the layout transform, so the foreground and grid pictures go
        // in at pixel 0,0; the setup is then repeated for the marks.
        g.Restore(state);
        g.DrawImage(FBmpForeground.get(), 0, 0);
        g.DrawImage(FBmpGitter.get(), 0, 0);
        SetUpBitmapGraphics(g);
        PaintMovingMarks(g);
    }
    DrawOnView(*frame, true);
    AfterPaint(View);
}

void TPainter::PaintLineMoving(TMyGraphics&)
{
    if (!FBmpLineMoving)
        CreateLineMoving();
    // A fresh grey frame per paint, with the greyed page and then the current guide lines drawn on
    // it.
    auto frame = NewBitmap();
    {
        TMyGraphics g(frame.get());
        g.Clear(DragGround);
        g.DrawImage(FBmpLineMoving.get(), 0, 0);
        SetUpBitmapGraphics(g);
        PaintGuideLines(g);
    }
    DrawOnView(*frame, false);
}

void TPainter::PaintTextEdit(TMyGraphics& View, bool MouseDown)
{
    // The grey page is rendered once per text edit, under a wait cursor, and kept until
    // ClearEditBGBitmap or a scroll or zoom drops it.
    if (!FEditBGBitmap) {
        const TWaitCursor wait;
        FEditBGBitmap = NewBitmap();
        {
            TMyGraphics g(FEditBGBitmap.get());
            g.SetTextRenderingHint(TextRenderingHintAntiAlias);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            g.Clear(White);
            SetUpBitmapGraphics(g);
            PaintWorkSpace(g);
        }
        BitmapGrayScale(*FEditBGBitmap, 128);
    }
    DrawOnView(*FEditBGBitmap, false);
    // The editing marks are drawn straight onto the view, shifted by the origin like the pictures.
    View.TranslateTransform(float(FLWPreview->OriginX() * 10), float(FLWPreview->OriginY() * 10));
    if (!AktFeld)
        return;
    const GraphicsState state = View.Save();
    // A flipped area is turned half around inside itself. Example: in a 100×50 area the point 10,5
    // lands at 90,45.
    if (const TLayoutBereich* bereich = AktFeld->Bereich(); bereich && bereich->FlipShow()) {
        View.TranslateTransform(bereich->Breite(), bereich->Hoehe());
        View.ScaleTransform(-1, -1);
    }
    const float scale = float(FLWPreview->Preview()->Scale());
    if (TextPathEditing)
        AktFeld->DrawEditTextPath(View, scale, !MouseDown);
    else
        AktFeld->DrawEditTextRect(View, scale, !MouseDown);
    View.Restore(state);
}

// ------------------------------------------------------------------ marks

void TPainter::PaintCross(TMyGraphics& Graphics, float X, float Y, int32_t Zoom, bool Diagonal)
{
    // Zoom is held at 1 or more to avoid dividing by zero. Sizes shrink as zoom grows: at 100 the
    // pen is 4 wide, the ground 8 and each arm 10; at 200, half of each.
    const float zoom = float(std::max(Zoom, 1));
    FSnapPen->SetWidth(400 / zoom);
    const TGPPen ground(White, 800 / zoom);
    const float d = 1000 / zoom;
    if (Diagonal) {
        MarkLine(Graphics, ground, *FSnapPen, X - d, Y - d, X + d, Y + d);
        MarkLine(Graphics, ground, *FSnapPen, X - d, Y + d, X + d, Y - d);
    } else {
        MarkLine(Graphics, ground, *FSnapPen, X - d, Y, X + d, Y);
        MarkLine(Graphics, ground, *FSnapPen, X, Y - d, X, Y + d);
    }
}

void TPainter::PaintAlignLines(TMyGraphics& Graphics, int32_t Zoom)
{
    if (!AktFeld || !AktLayers)
        return;
    const float zoom = float(std::max(Zoom, 1));
    FDashPen->SetWidth(300 / zoom);
    const TGPPen ground(White, 300 / zoom);
    const TGPRectF& b = AktFeld->RotBounds();
    const float x = b.X;
    const float y = b.Y;
    const float r = b.X + b.Width;
    const float u = b.Y + b.Height;
    // Sentinels: a start still at -1 or an end still at the float maximum means GetAlignLines
    // found nothing there.
    constexpr float none = std::numeric_limits<float>::max();
    float leftS = -1, topS = -1, rightS = -1, bottomS = -1;
    float leftE = none, topE = none, rightE = none, bottomE = none;
    AktLayers->GetAlignLines(x, y, r, u, leftS, leftE, topS, topE, rightS, rightE, bottomS, bottomE);
    // A found neighbour on one side only: the line ends at the object's own
    // edge on the other.
    const auto span = [](float& S, float& E, float From, float To) {
        // No line when neither end was found. Example: on the left edge with y 20 and u 60, if
        // only an end of 150 came back, the line runs from 20 to 150.
        if (S <= -1 && E >= none)
            return false;
        if (S == -1)
            S = From;
        else if (E == none)
            E = To;
        return true;
    };
    if (span(leftS, leftE, y, u))
        MarkLine(Graphics, ground, *FDashPen, x, leftS, x, leftE);
    if (span(topS, topE, x, r))
        MarkLine(Graphics, ground, *FDashPen, topS, y, topE, y);
    if (span(rightS, rightE, y, u))
        MarkLine(Graphics, ground, *FDashPen, r, rightS, r, rightE);
    if (span(bottomS, bottomE, x, r))
        MarkLine(Graphics, ground, *FDashPen, bottomS, u, bottomE, u);
}

// ------------------------------------------------------------- the modes

void TPainter::Repaint() const
{
    if (FLWPreview)
        FLWPreview->LayoutUpdate();
}

void TPainter::StartMoving(bool Mouse)
{
    // Already moving: no restart and no status text.
    if (FMoving)
        return;
    BeginMoving();
    if (Mouse)
        ShowStatus(SelectionCount() +
                   QStringLiteral(" mit der Maus verschieben. Mit ~Strg~ nur horizontal oder vertikal. "
                                  "~Umschalt~ + Ziehen löst Objekt von diagonalen Linien."));
}

void TPainter::StartSizing(bool Mouse)
{
    if (FSizing)
        return;
    BeginSizing();
    if (Mouse)
        ShowStatus(SelectionCount() + QStringLiteral(" Größe verändern. Mit ~Strg~ nur horizontal oder vertikal."));
}

void TPainter::StartLineMoving(bool)
{
    if (!FLineMoving)
        BeginLineMoving();
}

void TPainter::BeginMoving()
{
    FMoving = true;
    Repaint();
}

void TPainter::BeginSizing()
{
    FSizing = true;
    // Makes the first sizing paint render the move bitmaps.
    FCreateFieldBmp = true;
    Repaint();
}

void TPainter::BeginLineMoving()
{
    FLineMoving = true;
    Repaint();
}

void TPainter::FreeDragBitmaps()
{
    // The grid and line-moving pictures stay; CreateGitter replaces the grid at the next drag.
    FBmpBackground.reset();
    FBmpForeground.reset();
    if (TLayer* layer = GetAktLayer())
        layer->FreeMoveBitmaps();
}

void TPainter::EndMoving()
{
    if (!FMoving)
        return;
    FMoving = false;
    FreeDragBitmaps();
    Repaint();
}

void TPainter::EndSizing()
{
    if (!FSizing)
        return;
    FSizing = false;
    FreeDragBitmaps();
    Repaint();
}

void TPainter::EndLineMoving()
{
    if (!FLineMoving)
        return;
    FLineMoving = false;
    FBmpLineMoving.reset();
    // Tells the guide lines that their drag is over.
    if (AktFLinien)
        AktFLinien->EndLineMoving();
    Repaint();
}

void TPainter::UpdateSizing()
{
    if (!FSizing)
        return;
    // The page pictures stay; only the move bitmaps are made again on the next paint.
    FCreateFieldBmp = true;
    if (TLayer* layer = GetAktLayer())
        layer->FreeMoveBitmaps();
    Repaint();
}

void TPainter::AfterScrolling(TPainter* Painter)
{
    if (!Painter)
        return;
    // Every picture goes, the text-edit page included. An active move or size is entered again to
    // request a repaint; line moving and text editing rebuild theirs on their next paint, since
    // those pointers are now null.
    Painter->FEditBGBitmap.reset();
    // The pictures hold the sheet at the old scroll offsets (and, after a
    // zoom, at the old size): the next frame of a drag makes them anew.
    Painter->FBmpBackground.reset();
    Painter->FBmpForeground.reset();
    Painter->FBmpGitter.reset();
    Painter->FBmpLineMoving.reset();
    if (Painter->FMoving)
        Painter->BeginMoving();
    if (Painter->FSizing)
        Painter->BeginSizing();
}

// A zoom invalidates the pictures in the same way as a scroll.
void TPainter::AfterZooming(TPainter* Painter) { AfterScrolling(Painter); }

void TPainter::ClearEditBGBitmap(TPainter* Painter)
{
    if (Painter)
        Painter->FEditBGBitmap.reset();
}

void TPainter::KeyDown(int Key, TShiftState Shift)
{
    // Both the button bits in Shift and the live mouse state are checked, so a key during a mouse
    // drag never switches modes.
    if (!HasSelection() || (Shift & (ssLeft | ssRight)) ||
        (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton)))
        return;
    // A key press starts the mode without a status text, unlike StartMoving and StartSizing from
    // the mouse.
    if (Key == Qt::Key_Control && !FMoving)
        BeginMoving();
    else if (Key == Qt::Key_Shift && !FSizing)
        BeginSizing();
}

void TPainter::KeyUp(int Key, TShiftState Shift)
{
    if (!HasSelection() || (Shift & (ssLeft | ssRight)) ||
        (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton)))
        return;
    // Releasing the key ends the mode; End does nothing when that mode is off.
    if (Key == Qt::Key_Control)
        EndMoving();
    else if (Key == Qt::Key_Shift)
        EndSizing();
}
