#pragma once

// The painter of the page being edited in the layout window. It knows five
// modes: normal painting (left to a descendant, the page painter of the
// main window), moving objects, sizing objects, moving a guide line, and
// editing the text path or text rectangle of the current object. For the
// drags it keeps pictures of the page made once per drag, one pixel per
// layout unit, and composes them with the moved objects' move bitmaps and
// the feedback marks: guide lines, touched grid and guide lines, the snap
// cross and the alignment lines to other objects.
//
// Every drawing context on one of these pictures maps one world unit to
// one pixel and shifts the world by the corner of the part of the sheet
// that the page view shows and by the layout window's origin; the
// finished picture goes onto the page view at that corner, so that it
// covers the shown sheet whole.

#include "platform/vcl/geometry_types.h"
#include "platform/vcl/shift_state.h"

#include <cstdint>
#include <memory>

class TGPBitmap;
class TGPPen;
class TLayoutWindow;
class TMyGraphics;

class TPainter {
public:
    explicit TPainter(TLayoutWindow* LWPreview);
    virtual ~TPainter();
    TPainter(const TPainter&) = delete;
    TPainter& operator=(const TPainter&) = delete;

    // The operations a page painter replaces, in their order.
    // The grid of the page shown.
    virtual void PaintGitter(TMyGraphics& Graphics);
    // Every object of the shown layers.
    virtual void PaintLayers(TMyGraphics& Graphics);
    // The feedback of a drag: guide lines, touched lines, crosses and
    // alignment lines.
    virtual void PaintMovingMarks(TMyGraphics& Graphics);
    virtual void PaintOverlays(TMyGraphics& Graphics);
    // Called after layers were painted into a picture.
    virtual void EndAreaOffset(TMyGraphics& Graphics);
    // Called before the foreground is painted.
    virtual void BeginAreaOffset(TMyGraphics& Graphics);
    virtual void PaintBackground(TMyGraphics& Graphics);
    virtual void PaintGuideLines(TMyGraphics& Graphics);
    virtual void PaintMarks(TMyGraphics& Graphics);
    // The move bitmaps of the active layer's moved objects at their places.
    virtual void PaintMoveBitmaps(TMyGraphics& Graphics);
    virtual void PaintSizeBitmaps(TMyGraphics& Graphics);
    // Called at the end of every moving and sizing paint.
    virtual void AfterPaint(TMyGraphics& Graphics);
    // Prepares what painting needs.
    virtual void BeforePaint(TMyGraphics& Graphics);
    virtual void PaintNormal(TMyGraphics& Graphics);
    // After a zoom change the zoom thread renders the objects' cached
    // pictures anew.
    virtual void PaintWorkSpace(TMyGraphics& Graphics);

    // From the layout window's paint event, while the page view's canvas
    // is open in layout units; nothing outside it. The first mode that is
    // on decides: text editing, moving, sizing, line moving, else normal.
    void Paint(bool MouseDown);

    // Mouse: the status line explains the drag.
    void StartMoving(bool Mouse);
    void StartSizing(bool Mouse);
    void StartLineMoving(bool Mouse);
    void BeginMoving();
    void BeginSizing();
    void BeginLineMoving();
    // Only in that mode: the mode ends, its pictures go, the page repaints.
    void EndMoving();
    void EndSizing();
    void EndLineMoving();
    // While sizing: the move bitmaps are made anew for the next paint.
    void UpdateSizing();

    // A missing painter is accepted. The pictures of the page are dropped,
    // since they belong to the visible part of the sheet; a drag under way
    // goes on with new ones.
    static void AfterScrolling(TPainter* Painter);
    static void AfterZooming(TPainter* Painter);
    // The next text-edit paint makes its grey page anew.
    static void ClearEditBGBitmap(TPainter* Painter);

    // Control starts (and ends) moving, Shift sizing; nothing while no
    // object is selected or a mouse button is down. Key is a Qt key code.
    void KeyDown(int Key, TShiftState Shift);
    void KeyUp(int Key, TShiftState Shift);

    // Green dashed lines along the current object's edges to the nearest
    // objects sharing that edge.
    void PaintAlignLines(TMyGraphics& Graphics, int32_t Zoom);

    bool Zoomed() const { return FZoomed; }
    void SetZoomed(bool Value) { FZoomed = Value; }
    bool Moving() const { return FMoving; }
    bool Sizing() const { return FSizing; }
    bool LineMoving() const { return FLineMoving; }
    TLayoutWindow* LWPreview() const { return FLWPreview; }

protected:
    // A drawing context on one of the painter's pictures set up for layout
    // units: one world unit is one pixel.
    void SetUpBitmapGraphics(TMyGraphics& Graphics) const;

private:
    void PaintMoving(TMyGraphics& View);
    void PaintSizing(TMyGraphics& View);
    // The moving and sizing frame: the pictures composed with the moved
    // objects and the marks, put onto the page view.
    void PaintDragFrame(TMyGraphics& View, bool Sizing);
    void PaintLineMoving(TMyGraphics& View);
    void PaintTextEdit(TMyGraphics& View, bool MouseDown);
    void CreateBackground();
    void CreateForeground();
    void CreateGitter();
    void CreateLineMoving();
    void CreateMoveBitmaps(TMyGraphics& View);
    void FreeDragBitmaps();
    // The part of the sheet that the page view shows, in the layout units
    // of its canvas: where the pictures go and how large they are.
    TRect BildRect() const;
    // A transparent picture as large as that part.
    std::unique_ptr<TGPBitmap> NewBitmap() const;
    // Puts Bitmap onto the page view at the shown part's corner.
    void DrawOnView(TGPBitmap& Bitmap, bool HalfTone) const;
    void PaintCross(TMyGraphics& Graphics, float X, float Y, int32_t Zoom, bool Diagonal);
    void Repaint() const;

    std::unique_ptr<TGPBitmap> FEditBGBitmap;
    std::unique_ptr<TGPBitmap> FBmpBackground;
    std::unique_ptr<TGPBitmap> FBmpForeground;
    std::unique_ptr<TGPBitmap> FBmpGitter;
    std::unique_ptr<TGPBitmap> FBmpLineMoving;
    TLayoutWindow* FLWPreview;
    bool FZoomed = false;
    bool FMoving = false;
    bool FSizing = false;
    bool FLineMoving = false;
    bool FCreateFieldBmp = false;
    std::unique_ptr<TGPPen> FDashPen;
    std::unique_ptr<TGPPen> FSnapPen;
};
