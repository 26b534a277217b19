#pragma once

// A hatch fill: a GDI+ hatch pattern in two ARGB colours, as fills of
// objects and areas keep it in layout streams and paint it into paths and
// rectangles. Style HatchStyleTotal, one past the last pattern, means a
// solid fill in the fore colour.

#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_hatch.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <memory>

class QPainter;
class TGPGraphics;
class TGPGraphicsPath;
class TReader;
class TWriter;

// The hatch record of old fill records: class-library colours with their
// alpha apart.
struct THatchInfo {
    HatchStyle hiHatchStyle = HatchStyleHorizontal;
    TColor hiForeColor = 0;
    uint8_t hiForeAlpha = 0;
    TColor hiBackColor = 0;
    uint8_t hiBackAlpha = 0;
};

class TGPHatchInfo : public TObject {
public:
    // Backward diagonal, olive on khaki.
    TGPHatchInfo();
    TGPHatchInfo(HatchStyle Style, ARGB ForeColor, ARGB BackColor);
    explicit TGPHatchInfo(const TGPHatchInfo& Source);
    TGPHatchInfo& operator=(const TGPHatchInfo&) = delete;

    void Copy(const TGPHatchInfo& Source);

    HatchStyle GetHatchStyle() const { return FHatchStyle; }
    void SetHatchStyle(HatchStyle Value) { FHatchStyle = Value; }
    ARGB ForeColor() const { return FForeColor; }
    void SetForeColor(ARGB Value) { FForeColor = Value; }
    ARGB BackColor() const { return FBackColor; }
    void SetBackColor(ARGB Value) { FBackColor = Value; }

    // Both colours opaque: the fill covers whatever the style.
    bool IsSolidFill() const;

    // Style, then each colour as a class-library colour and its alpha.
    void ReadV10(TReader& Reader);
    // Style, then both ARGB colours.
    void ReadV13(TReader& Reader);
    void Write(TWriter& Writer) const;

private:
    HatchStyle FHatchStyle;
    ARGB FForeColor;
    ARGB FBackColor;
};

// The five Integers of the old record, as they are.
void ReadHatchInfo(TReader& Reader, THatchInfo& Info);

// A tiled texture brush of the 8 x 8 hatch tile, so that the hatch scales
// and turns with the drawing; Rotate90 turns it by a quarter.
std::unique_ptr<TGPTextureBrush> CreateHatchTextureBrush(HatchStyle Style, ARGB ForeColor, ARGB BackColor,
                                                         bool Rotate90);

// Fill with HatchStyleTotal as solid fore colour, as a texture, or with a
// device-pixel hatch brush.
Status HatchFillPath(TGPGraphics& Graphics, const TGPGraphicsPath& Path, HatchStyle Style, ARGB ForeColor,
                     ARGB BackColor, bool AsTexture, bool Rotate90);
Status HatchFillPath(TGPGraphics& Graphics, const TGPGraphicsPath& Path, const TGPHatchInfo& HatchInfo,
                     bool AsTexture, bool Rotate90);
// As a path, except that a solid fill in transparent white fills with the
// back colour.
Status HatchFillRect(TGPGraphics& Graphics, const TGPRectF& Rect, HatchStyle Style, ARGB ForeColor, ARGB BackColor,
                     bool AsTexture, bool Rotate90);
Status HatchFillRect(TGPGraphics& Graphics, const TGPRectF& Rect, const TGPHatchInfo& HatchInfo, bool AsTexture,
                     bool Rotate90);
// A pixel rectangle of a canvas.
Status HatchFillCanvasRect(QPainter& Canvas, const TRect& Rect, HatchStyle Style, ARGB ForeColor, ARGB BackColor);
