#pragma once

// GDI+'s graphics over a QPainter. A point in world units reaches the
// device through the world transform, then the page unit and page scale,
// then the mapping the painter's owner set before the graphics was made
// (all with GDI+'s row-vector order; new transforms prepend by default).
// The clip is kept in device pixels, as GDI+ keeps it, so later transform
// changes do not move it. Every operation returns a Status; none raises.

#include "platform/gdiplus/gp_graphics_types.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_types.h"

#include <QPainterPath>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

class QImage;
class QPainter;
class QPen;
class QPoint;
class QPointF;
class TGPBrush;
struct TGPBrushTarget;
class TGPGraphicsPath;
class TGPImage;
class TGPImageAttributes;
class TGPMitredOutline;
class TGPOutlineStamp;
class TGPFont;
class TGPPen;
class TGPRegion;
class TGPStringFormat;

class TGPGraphics {
public:
    // On a painter that its owner keeps; the painter's transform at this
    // moment is the owner's mapping, its clip the outer limit of every clip.
    explicit TGPGraphics(QPainter* painter);
    // On the pixels of a bitmap (GDI+'s FromImage); a metafile or an image
    // without pixels leaves a graphics whose every call fails.
    explicit TGPGraphics(TGPImage* image);
    explicit TGPGraphics(QImage* image);
    virtual ~TGPGraphics();

    TGPGraphics(const TGPGraphics&) = delete;
    TGPGraphics& operator=(const TGPGraphics&) = delete;

    static std::unique_ptr<TGPGraphics> FromImage(TGPImage* image);

    Status GetLastStatus();
    Status Flush(FlushIntention intention = FlushIntentionFlush);

    // Settings.
    Status SetSmoothingMode(SmoothingMode mode);
    SmoothingMode GetSmoothingMode() const { return FSmoothing; }
    Status SetTextRenderingHint(TextRenderingHint hint);
    TextRenderingHint GetTextRenderingHint() const { return FTextHint; }
    Status SetTextContrast(uint32_t contrast);
    uint32_t GetTextContrast() const { return FTextContrast; }
    Status SetCompositingMode(CompositingMode mode);
    CompositingMode GetCompositingMode() const { return FCompositingMode; }
    Status SetCompositingQuality(CompositingQuality quality);
    CompositingQuality GetCompositingQuality() const { return FCompositingQuality; }
    Status SetInterpolationMode(InterpolationMode mode);
    InterpolationMode GetInterpolationMode() const { return FInterpolation; }
    Status SetPixelOffsetMode(PixelOffsetMode mode);
    PixelOffsetMode GetPixelOffsetMode() const { return FPixelOffset; }
    // Where hatch patterns start, in device pixels.
    Status SetRenderingOrigin(int32_t x, int32_t y);
    Status GetRenderingOrigin(int32_t& x, int32_t& y) const;

    // Units and transforms.
    Status SetPageUnit(Unit unit);
    Unit GetPageUnit() const { return FPageUnit; }
    Status SetPageScale(float scale);
    float GetPageScale() const { return FPageScale; }
    float GetDpiX() const { return FDpiX; }
    float GetDpiY() const { return FDpiY; }
    Status SetTransform(const TGPMatrix* matrix);
    Status GetTransform(TGPMatrix* matrix) const;
    Status ResetTransform();
    Status MultiplyTransform(const TGPMatrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status TranslateTransform(float dx, float dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(float sx, float sy, MatrixOrder order = MatrixOrderPrepend);
    // Degrees, clockwise on the y-down page.
    Status RotateTransform(float angle, MatrixOrder order = MatrixOrderPrepend);
    Status TransformPoints(CoordinateSpace destSpace, CoordinateSpace srcSpace, TGPPointF* pts, int count);
    // World units to device pixels, the owner's mapping included.
    QTransform WorldToDevice() const;

    // State.
    GraphicsState Save();
    Status Restore(GraphicsState state);
    // A nested graphics with a fresh transform, page unit and clip inside
    // the current ones; srcRect (in unit) maps onto dstRect.
    GraphicsContainer BeginContainer();
    GraphicsContainer BeginContainer(const TGPRectF& dstRect, const TGPRectF& srcRect, Unit unit);
    Status EndContainer(GraphicsContainer state);

    // Clip.
    Status SetClip(const TGPGraphics* g, CombineMode mode = CombineModeReplace);
    Status SetClip(const TGPRectF& rect, CombineMode mode = CombineModeReplace);
    Status SetClip(const TGPRect& rect, CombineMode mode = CombineModeReplace);
    Status SetClip(const TGPGraphicsPath* path, CombineMode mode = CombineModeReplace);
    Status SetClip(const TGPRegion* region, CombineMode mode = CombineModeReplace);
    Status IntersectClip(const TGPRectF& rect);
    Status IntersectClip(const TGPRect& rect);
    Status IntersectClip(const TGPRegion* region);
    Status ExcludeClip(const TGPRectF& rect);
    Status ExcludeClip(const TGPRect& rect);
    Status ExcludeClip(const TGPRegion* region);
    Status ResetClip();
    Status TranslateClip(float dx, float dy);
    // The clip in world units.
    Status GetClip(TGPRegion* region) const;
    Status GetClipBounds(TGPRectF& rect) const;
    Status GetClipBounds(TGPRect& rect) const;
    // The clip within the device's bounds, in world units.
    Status GetVisibleClipBounds(TGPRectF& rect) const;
    bool IsClipEmpty() const;
    bool IsVisibleClipEmpty() const;
    bool IsVisible(float x, float y) const;
    bool IsVisible(const TGPPointF& point) const { return IsVisible(point.X, point.Y); }
    bool IsVisible(const TGPRectF& rect) const;

    // Fills everything inside the clip with color, replacing what was there.
    Status Clear(ARGB color);

    // Lines and outlines.
    Status DrawLine(const TGPPen* pen, float x1, float y1, float x2, float y2);
    Status DrawLine(const TGPPen* pen, const TGPPointF& pt1, const TGPPointF& pt2);
    Status DrawLine(const TGPPen* pen, const TGPPoint& pt1, const TGPPoint& pt2);
    Status DrawLines(const TGPPen* pen, const TGPPointF* points, int count);
    Status DrawLines(const TGPPen* pen, const TGPPoint* points, int count);
    Status DrawArc(const TGPPen* pen, float x, float y, float width, float height, float startAngle, float sweepAngle);
    Status DrawArc(const TGPPen* pen, const TGPRectF& rect, float startAngle, float sweepAngle);
    Status DrawBezier(const TGPPen* pen, float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    Status DrawBezier(const TGPPen* pen, const TGPPointF& pt1, const TGPPointF& pt2, const TGPPointF& pt3,
                      const TGPPointF& pt4);
    Status DrawBeziers(const TGPPen* pen, const TGPPointF* points, int count);
    Status DrawRectangle(const TGPPen* pen, float x, float y, float width, float height);
    Status DrawRectangle(const TGPPen* pen, const TGPRectF& rect);
    Status DrawRectangle(const TGPPen* pen, const TGPRect& rect);
    Status DrawRectangles(const TGPPen* pen, const TGPRectF* rects, int count);
    Status DrawEllipse(const TGPPen* pen, float x, float y, float width, float height);
    Status DrawEllipse(const TGPPen* pen, const TGPRectF& rect);
    Status DrawEllipse(const TGPPen* pen, const TGPRect& rect);
    Status DrawPie(const TGPPen* pen, float x, float y, float width, float height, float startAngle, float sweepAngle);
    Status DrawPie(const TGPPen* pen, const TGPRectF& rect, float startAngle, float sweepAngle);
    Status DrawPolygon(const TGPPen* pen, const TGPPointF* points, int count);
    Status DrawPolygon(const TGPPen* pen, const TGPPoint* points, int count);
    Status DrawCurve(const TGPPen* pen, const TGPPointF* points, int count, float tension = 0.5f);
    Status DrawCurve(const TGPPen* pen, const TGPPointF* points, int count, int offset, int numberOfSegments,
                     float tension = 0.5f);
    Status DrawClosedCurve(const TGPPen* pen, const TGPPointF* points, int count, float tension = 0.5f);
    Status DrawPath(const TGPPen* pen, const TGPGraphicsPath* path);
    // DrawPath of path shifted by offset (world units). The stamp keeps the
    // stroked outline, so that a path drawn at many places with one pen is
    // stroked once while the scale and turn stay the same.
    Status DrawPathStamped(const TGPPen* pen, const TGPGraphicsPath& path, const TGPPointF& offset,
                           TGPOutlineStamp& stamp);
    // The first half of filling a polygon that does not cross itself (convex
    // or cut in, as a star) and then outlining it with an opaque solid pen
    // with mitred joins: paints the polygon pushed out by half the pen's
    // width in the pen's colour and gives the polygon pulled in as much in
    // inner. An opaque fill of inner then shows what the fill and the
    // outline show, for about half the cost of outlining.
    // False, with nothing painted, for any other pen, path or compositing,
    // and for a pen narrower than two device pixels, under which the fill's
    // smoothed rim would show through the outline painted over it.
    bool FillMitredOutline(const TGPPen& pen, const TGPGraphicsPath& path, TGPGraphicsPath& inner);
    // The same for a polygon outlined at many places under frames shifted
    // or turned from one another (the offsets lie in the polygon's own
    // units): kept holds the offsets worked out the first time.
    // Gives the pulled-in polygon (held in kept), or null.
    const TGPGraphicsPath* FillMitredOutline(const TGPPen& pen, const TGPGraphicsPath& path, TGPMitredOutline& kept);

    // Whether DrawDevicePicture can paint here: the device is a picture in
    // memory, blended over.
    bool LaysDevicePictures() const;
    // Lays a premultiplied picture over the device pixels from at on, one
    // pixel for one. Nothing is painted where LaysDevicePictures says no
    // (InvalidParameter) or where the clip cuts into the picture
    // (WrongState).
    Status DrawDevicePicture(const QImage& picture, const QPoint& at);

    // Areas.
    Status FillRectangle(const TGPBrush* brush, float x, float y, float width, float height);
    Status FillRectangle(const TGPBrush* brush, const TGPRectF& rect);
    Status FillRectangle(const TGPBrush* brush, const TGPRect& rect);
    Status FillRectangles(const TGPBrush* brush, const TGPRectF* rects, int count);
    Status FillEllipse(const TGPBrush* brush, float x, float y, float width, float height);
    Status FillEllipse(const TGPBrush* brush, const TGPRectF& rect);
    Status FillEllipse(const TGPBrush* brush, const TGPRect& rect);
    Status FillPie(const TGPBrush* brush, float x, float y, float width, float height, float startAngle,
                   float sweepAngle);
    Status FillPie(const TGPBrush* brush, const TGPRectF& rect, float startAngle, float sweepAngle);
    Status FillPolygon(const TGPBrush* brush, const TGPPointF* points, int count, FillMode fillMode = FillModeAlternate);
    Status FillPolygon(const TGPBrush* brush, const TGPPoint* points, int count, FillMode fillMode = FillModeAlternate);
    Status FillClosedCurve(const TGPBrush* brush, const TGPPointF* points, int count,
                           FillMode fillMode = FillModeAlternate, float tension = 0.5f);
    Status FillPath(const TGPBrush* brush, const TGPGraphicsPath* path);
    Status FillRegion(const TGPBrush* brush, const TGPRegion* region);

    // Pictures. Without a size the picture keeps its physical size (its
    // resolution against the graphics' one); source rectangles are in
    // srcUnit of the picture; destPoints are the upper-left, upper-right and
    // lower-left corners of a parallelogram.
    Status DrawImage(const TGPImage* image, float x, float y);
    Status DrawImage(const TGPImage* image, int32_t x, int32_t y);
    Status DrawImage(const TGPImage* image, const TGPPointF& point);
    Status DrawImage(const TGPImage* image, float x, float y, float width, float height);
    Status DrawImage(const TGPImage* image, const TGPRectF& rect);
    Status DrawImage(const TGPImage* image, const TGPRect& rect);
    Status DrawImage(const TGPImage* image, const TGPPointF* destPoints, int count);
    Status DrawImage(const TGPImage* image, float x, float y, float srcx, float srcy, float srcwidth, float srcheight,
                     Unit srcUnit);
    Status DrawImage(const TGPImage* image, const TGPRectF& destRect, float srcx, float srcy, float srcwidth,
                     float srcheight, Unit srcUnit, const TGPImageAttributes* imageAttributes = nullptr);
    Status DrawImage(const TGPImage* image, const TGPRect& destRect, int32_t srcx, int32_t srcy, int32_t srcwidth,
                     int32_t srcheight, Unit srcUnit, const TGPImageAttributes* imageAttributes = nullptr);
    Status DrawImage(const TGPImage* image, const TGPRectF& destRect, const TGPRectF& sourceRect, Unit srcUnit,
                     const TGPImageAttributes* imageAttributes = nullptr);
    Status DrawImage(const TGPImage* image, const TGPPointF* destPoints, int count, float srcx, float srcy,
                     float srcwidth, float srcheight, Unit srcUnit,
                     const TGPImageAttributes* imageAttributes = nullptr);

    // Text, laid out as GDI+ lays it out (a length of -1 takes the whole
    // string; format nullptr is the generic default format). A layout
    // rectangle clips unless the format says NoClip.
    Status DrawString(const QString& string, int length, const TGPFont* font, const TGPRectF& layoutRect,
                      const TGPStringFormat* stringFormat, const TGPBrush* brush);
    Status DrawString(const QString& string, int length, const TGPFont* font, const TGPPointF& origin,
                      const TGPBrush* brush);
    Status DrawString(const QString& string, int length, const TGPFont* font, const TGPPointF& origin,
                      const TGPStringFormat* stringFormat, const TGPBrush* brush);
    Status MeasureString(const QString& string, int length, const TGPFont* font, const TGPRectF& layoutRect,
                         const TGPStringFormat* stringFormat, TGPRectF* boundingBox, int* codepointsFitted = nullptr,
                         int* linesFilled = nullptr) const;
    Status MeasureString(const QString& string, int length, const TGPFont* font, const TGPSizeF& layoutRectSize,
                         const TGPStringFormat* stringFormat, TGPSizeF* size, int* codepointsFitted = nullptr,
                         int* linesFilled = nullptr) const;
    Status MeasureString(const QString& string, int length, const TGPFont* font, const TGPPointF& origin,
                         const TGPStringFormat* stringFormat, TGPRectF* boundingBox) const;
    Status MeasureString(const QString& string, int length, const TGPFont* font, const TGPRectF& layoutRect,
                         TGPRectF* boundingBox) const;
    Status MeasureString(const QString& string, int length, const TGPFont* font, const TGPPointF& origin,
                         TGPRectF* boundingBox) const;
    // One region per measurable character range of the format.
    Status MeasureCharacterRanges(const QString& string, int length, const TGPFont* font, const TGPRectF& layoutRect,
                                  const TGPStringFormat* stringFormat, int regionCount, TGPRegion* regions) const;
    // The em size of font in world units of this graphics, and in device
    // pixels (world transform left out).
    float FontEmSize(const TGPFont& font) const;
    float FontEmPixels(const TGPFont& font) const;

protected:
    Status SetStatus(Status s) const;

private:
    struct TState;

    void Init(QPainter* painter, float dpiX, float dpiY);
    bool Usable() const { return FPainter != nullptr; }
    // Device pixels per page unit.
    double UnitScale(Unit unit, bool vertical) const;
    QTransform PageTransform() const;
    // The clip as the painter needs it; null when nothing limits drawing.
    bool EffectiveClip(QPainterPath& clip) const;
    Status CombineClip(QPainterPath device, bool infinite, CombineMode mode);
    // Paints a device-space area with a brush under the current settings.
    Status PaintDeviceArea(const QPainterPath& area, const TGPBrush& brush);
    // A device that keeps vectors takes a brush the painter lacks as one
    // picture of the area's bounds clipped by the area, which it keeps as
    // one path: pictures in strips would leave seams between them.
    void FillWithOnePicture(const QPainterPath& area, const TGPBrush& brush, const TGPBrushTarget& target);
    // Paints the stamp's area with its origin at at (device pixels).
    void PaintStamp(TGPOutlineStamp& stamp, const QPointF& at);
    // The stamp's picture for the origin at (x, y) (device pixels, the
    // geometry's shift included) and where its corner goes; null where the
    // area is to be filled instead.
    const QImage* StampPicture(TGPOutlineStamp& stamp, double x, double y, QPoint& corner);
    // Sets the painter up for device pixels with the clip, the smoothing and
    // the compositing mode; a painter lent by the caller is saved first.
    void PreparePainter(const QPainterPath* clip);
    // Ends what PreparePainter began: gives a lent painter its state back.
    void FinishPainter();
    // Sets a QPainter render hint where it differs.
    void SetRenderHint(int hint, bool on);
    // Where smoothed geometry lies against Qt's pixel grid.
    double GeometryShift() const;
    // Strokes with the painter's own pen where its outline is the widened
    // one; false when the pen needs our widening.
    bool StrokeDirect(const TGPPen& pen, const TGPGraphicsPath& path);
    // The painter's pen that outlines as pen does; false where there is none.
    static bool DirectPen(const TGPPen& pen, QPen& qpen);
    Status FillWorldPath(const TGPBrush* brush, const TGPGraphicsPath& path);
    Status StrokeWorldPath(const TGPPen* pen, const TGPGraphicsPath& path);
    // The area a pen with a compound array paints, in world units.
    QPainterPath CompoundArea(const TGPPen& pen, const TGPGraphicsPath& path, float flatness) const;
    // The anchor caps a pen puts on the ends of open figures, in world units.
    QPainterPath AnchorArea(const TGPPen& pen, const TGPGraphicsPath& path, float flatness) const;
    Status WidenTriangleDashes(const TGPPen& pen, TGPGraphicsPath& path, float flatness) const;
    bool Antialiased() const;
    Status DrawImageCore(const TGPImage* image, const TGPPointF (&dest)[3], const TGPRectF& source, Unit srcUnit,
                         const TGPImageAttributes* attributes);

    QPainter* FPainter = nullptr;
    std::unique_ptr<QPainter> FOwnPainter;
    QTransform FOwner;
    bool FOwnerSmoothPixmaps = false;
    QPainterPath FOwnerClip;
    bool FOwnerClipped = false;
    QRectF FDeviceBounds;
    bool FPrinter = false;
    float FDpiX = 96;
    float FDpiY = 96;

    Unit FPageUnit = UnitDisplay;
    float FPageScale = 1;
    TGPMatrix FWorld;
    // The transform and clip of the enclosing containers.
    QTransform FContainerTransform;
    QPainterPath FContainerClip;
    bool FContainerClipped = false;
    QPainterPath FClip;
    bool FClipInfinite = true;

    SmoothingMode FSmoothing = SmoothingModeNone;
    TextRenderingHint FTextHint = TextRenderingHintSystemDefault;
    uint32_t FTextContrast = 4;
    CompositingMode FCompositingMode = CompositingModeSourceOver;
    CompositingQuality FCompositingQuality = CompositingQualityDefault;
    InterpolationMode FInterpolation = InterpolationModeBilinear;
    PixelOffsetMode FPixelOffset = PixelOffsetModeDefault;
    TGPPoint FRenderingOrigin;

    std::vector<TState> FStates;
    uint32_t FNextState = 1;
    mutable Status FLastStatus = Ok;
};
