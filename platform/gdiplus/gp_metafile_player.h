#pragma once

// The metafile player's insides: plays the records of an EMF (with its EMF+ records),
// or a WMF onto a TGPGraphics. Coordinates pass from the records' logical
// units through the file's own device state to pixels of its reference
// device ("device" below), and from there, by the header's frame, onto the
// destination parallelogram in world units of the graphics.
//
// Metafiles are outside input: every record size, count and offset is
// checked against its record and the file before it is used. A damaged
// record ends playback (what came before stays drawn) or is skipped, and
// the result is GenericError then.

#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_image.h"
#include "platform/gdiplus/gp_metafile_play.h"
#include "platform/gdiplus/gp_metafile_records.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"
#include "platform/gdiplus/gp_string_format.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <QTransform>

#include <array>
#include <memory>
#include <vector>

class TGPGraphics;

namespace metafile {

// A GDI object of the file: pen, brush, font, or one that only takes a slot.
struct TGdiObject {
    enum TKind { Pen, Brush, Font, Other };
    TKind Kind = Other;
    uint32_t Color = 0;  // COLORREF
    // Pens.
    uint32_t PenStyle = 0;
    double PenWidth = 0;
    bool Cosmetic = false;
    std::vector<float> Dashes;
    // Brushes.
    uint32_t BrushStyle = 0;
    uint32_t Hatch = 0;
    QImage Pattern;
    // Fonts (logical units).
    double Height = 0;
    int32_t Escapement = 0;
    int32_t Weight = 400;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    uint8_t Charset = 0;
    QString Face;

    mutable std::unique_ptr<TGPPen> MadePen;
    mutable std::unique_ptr<TGPBrush> MadeBrush;
};
using TGdiObjectPtr = std::shared_ptr<const TGdiObject>;

// The device state SAVEDC keeps.
struct TDeviceState {
    int32_t MapMode = 1;
    QPointF WindowOrg, WindowExt{1, 1}, ViewportOrg, ViewportExt{1, 1};
    bool WindowExtSet = false;
    QTransform World;
    TGdiObjectPtr Pen, Brush, Font;
    uint32_t TextColor = 0;
    uint32_t BkColor = 0xFFFFFF;
    int32_t BkMode = 2;
    uint32_t TextAlign = 0;
    int32_t PolyFillMode = 1;
    int32_t Rop2 = 13;
    float MiterLimit = 10;
    int32_t ArcDirection = 1;
    int32_t StretchMode = 1;
    QPointF Current;
    // In device pixels; null for none.
    std::shared_ptr<const TGPRegion> Clip;
};

// One EMF+ object slot.
struct TPlusObject {
    uint16_t Type = 0;
    std::unique_ptr<TGPBrush> Brush;
    std::unique_ptr<TGPPen> Pen;
    std::unique_ptr<TGPGraphicsPath> Path;
    std::unique_ptr<TGPRegion> Region;
    std::unique_ptr<TGPImage> Image;
    std::unique_ptr<TGPFont> Font;
    std::unique_ptr<TGPStringFormat> Format;
};

// EMF+ graphics state: world, page and the container's mapping to device
// pixels, and the clip in device pixels.
struct TPlusState {
    uint32_t Id = 0;
    QTransform World;
    int32_t PageUnit = 1;
    float PageScale = 1;
    QTransform Container;
    std::shared_ptr<const TGPRegion> Clip;
};

class TPlayer {
public:
    TPlayer(TGPGraphics& graphics, const QByteArray& bytes, const MetafileHeader& header, const QTransform& deviceToWorld,
            int depth);
    ~TPlayer();
    Status Play();

private:
    // Shared drawing.
    void UseTransform(const QTransform& toDevice);
    void UseClip(const std::shared_ptr<const TGPRegion>& clip);
    void UseGdi();
    void UseDevice();
    QTransform LogicalToDevice() const;
    void Damaged() { FDamaged = true; }
    // Whether points to be drawn, mapped by toDevice (their units to the
    // file's device pixels) and on to the target, are finite and lie within
    // 2^23 pixels of the target's origin, where a Single still tells pixels
    // apart. A drawing record that reaches further is skipped as damaged.
    bool Reachable(const QTransform& toDevice, const std::vector<TGPPointF>& points);
    bool Reachable(const QTransform& toDevice, const TGPRectF& rect);

    // GDI objects and drawing (EMF and WMF).
    void CreateObject(size_t slot, std::shared_ptr<TGdiObject> object);
    void SelectObject(uint32_t index);
    void DeleteObject(uint32_t index);
    TGdiObjectPtr StockObject(uint32_t index) const;
    const TGPPen* GdiPen();
    const TGPBrush* GdiBrush();
    bool PenDraws() const;
    bool BrushFills() const;
    void Shape(TGPGraphicsPath& path, bool fill, bool stroke);
    void Polyline(const std::vector<TGPPointF>& points, bool closed, bool fill);
    void Rectangle(double l, double t, double r, double b);
    void RoundRect(double l, double t, double r, double b, double w, double h);
    void Ellipse(double l, double t, double r, double b);
    // kind: 0 arc, 1 chord, 2 pie, 3 arc continuing the current figure.
    void Arc(double l, double t, double r, double b, QPointF start, QPointF end, int kind);
    void PolyBezier(const std::vector<TGPPointF>& points, bool fromCurrent);
    void PolyDraw(const std::vector<TGPPointF>& points, const uint8_t* types);
    void LineTo(QPointF to);
    void FillPathOrStroke(bool fill, bool stroke);
    void ClipRect(double l, double t, double r, double b, bool exclude);
    void ClipRegionDevice(std::unique_ptr<TGPRegion> region, int32_t mode);
    void TextOut(QPointF at, const QString& text, const std::vector<double>& dx, uint32_t options,
                 const QRectF* rect, bool pdy);
    void Blit(const QRectF& dest, const QImage& source, const QRectF& sourceRect, uint32_t rop, bool alpha,
              uint8_t constantAlpha);
    void PatBlt(const QRectF& dest, uint32_t rop);
    void SaveDC();
    void RestoreDC(int32_t relative);
    uint32_t Ink(uint32_t colorRef) const;

    // EMF.
    bool PlayEmf();
    bool EmfRecord(uint32_t type, const TMetaView& r);
    bool EmfDrawing(uint32_t type, const TMetaView& r);
    bool EmfState(uint32_t type, const TMetaView& r);
    bool EmfObjects(uint32_t type, const TMetaView& r);
    bool EmfBitmaps(uint32_t type, const TMetaView& r);
    bool EmfText(uint32_t type, const TMetaView& r);
    void EmfGradientFill(const TMetaView& r);
    std::unique_ptr<TGPRegion> EmfRegion(const TMetaView& r, uint32_t at, uint32_t size);

    // WMF.
    bool PlayWmf();
    void WmfRecord(uint16_t function, const TMetaView& r);
    size_t WmfFreeSlot() const;
    void WmfCreate(std::shared_ptr<TGdiObject> object);

    // EMF+.
    void PlayPlusRecords(const TMetaView& data);
    void PlusRecord(uint16_t type, uint16_t flags, const TMetaView& d);
    void PlusObject(uint16_t flags, const TMetaView& d);
    void PlusMakeObject(uint8_t id, uint16_t objectType, const TMetaView& d);
    void PlusDraw(uint16_t type, uint16_t flags, const TMetaView& d);
    void PlusState(uint16_t type, uint16_t flags, const TMetaView& d);
    void PlusText(uint16_t type, uint16_t flags, const TMetaView& d);
    void PlusImage(uint16_t type, uint16_t flags, const TMetaView& d);
    void UsePlus();
    QTransform PlusPage() const;
    // The current EMF+ world to the file's device pixels.
    QTransform PlusToDevice() const;
    const TGPBrush* PlusBrush(uint16_t flags, uint32_t value);
    const TGPPen* PlusPen(uint32_t id) const;
    TPlusObject* PlusSlot(uint32_t id, uint16_t type) const;
    void PlusClip(std::unique_ptr<TGPRegion> region, int32_t mode);

    TGPGraphics& G;
    const QByteArray& FBytes;
    MetafileHeader FHeader;
    QTransform FDeviceToWorld;
    // The file's device pixels to the target's device pixels.
    QTransform FDeviceToTarget;
    int FDepth;
    bool FDamaged = false;
    bool FEnded = false;

    // What the graphics holds now.
    QTransform FApplied;
    bool FAppliedValid = false;
    std::shared_ptr<const TGPRegion> FAppliedClip;
    bool FAppliedClipValid = false;
    std::unique_ptr<TGPRegion> FOuterClip;

    // GDI state.
    TDeviceState FDC;
    std::vector<TDeviceState> FSaved;
    std::vector<TGdiObjectPtr> FObjects;
    std::unique_ptr<TGPGraphicsPath> FPath;
    bool FInPath = false;
    bool FGdiEnabled = true;
    std::unique_ptr<TGPPen> FPenScratch;
    std::unique_ptr<TGPBrush> FBrushScratch;

    // EMF+ state.
    bool FPlus = false;
    TPlusState FPlusState;
    std::vector<TPlusState> FPlusStack;
    std::array<TPlusObject, 64> FPlusObjects;
    // An object arriving in continued records.
    QByteArray FPending;
    int32_t FPendingId = -1;
    uint16_t FPendingType = 0;
    uint32_t FPendingTotal = 0;
    std::unique_ptr<TGPBrush> FPlusSolid;
};

// The most pixels a bitmap inside a metafile may have.
constexpr int64_t MaxDibPixels = int64_t(1) << 26;

// Decodes a device-independent bitmap (BITMAPINFO at info, bits at bits)
// through the BMP reader; null when it is damaged or claims more pixels
// than its bytes hold. withAlpha keeps the alpha of 32-bit pixels.
QImage DecodeDib(const TMetaView& info, const TMetaView& bits, bool withAlpha);
// A packed bitmap: header, colour table and bits one after the other.
QImage DecodeDibPacked(const TMetaView& dib);

}  // namespace metafile
