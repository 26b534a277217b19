#pragma once

// The tile object of the tiles pattern: one of six tilings (rectangles,
// diamonds, hexagons, octagons with squares, elbows, parquet) with joints
// of one colour, a rotation and the element fills of its tiles. A tile
// paints directly, each tile by its element fill stepping through its
// colours from tile to tile and row to row, or with a fill kind that fills
// the rectangle clipped to all tile shapes. TTilePainter is the frame all
// six painters share.

#include "decoration/fill_kinds.h"
#include "decoration/pattern_fill.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_graphics_types.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <cstdint>
#include <memory>
#include <vector>

class TMyGraphics;
class TReader;
class TWriter;

enum TPatternTileType : uint8_t { pttRechteck, pttRaute, pttSechseck, pttAchteck, pttEllenbogen, pttParkett };
constexpr int PatternTileTypeCount = pttParkett + 1;

constexpr ARGB DefaultFugenFarbe = 0xFF808080;

class TPatternTileBasic : public TObject {
public:
    explicit TPatternTileBasic(TPatternTileType TileType);
    TPatternTileBasic(const TPatternTileBasic&) = delete;
    TPatternTileBasic& operator=(const TPatternTileBasic&) = delete;

    TPatternTileType TileType() const { return FTileType; }

    // The kind number (its low byte) and the kind's record: 1 to 5 their
    // kinds, any other number a rectangle tile.
    static std::unique_ptr<TPatternTileBasic> Load(TReader& Reader);
    // A deep copy by the kind's copying constructor.
    std::unique_ptr<TPatternTileBasic> Clone() const;

    // The kind's record after its kind number.
    virtual void Read(TReader& Reader) = 0;
    // Every tile painted by its element fill.
    virtual void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect) = 0;
    // The joints painted, OutRect filled by FillBasic within the tiles.
    virtual void Draw(TMyGraphics& Graphics, const TGPRectF& OutRect, TFillBasic& FillBasic) = 0;
    // The kind number; the kinds append their record.
    virtual void Write(TWriter& Writer) const;
    // Brings a kept texture up to date after a change of settings.
    virtual void CreateTexture() {}

    ARGB FugenFarbe() const { return FFugenFarbe; }
    void SetFugenFarbe(ARGB Value) { FFugenFarbe = Value; }
    float Drehung() const { return FDrehung; }
    void SetDrehung(float Value) { FDrehung = Value; }
    float FugenBreite() const { return FFugenBreite; }
    void SetFugenBreite(float Value) { FFugenBreite = Value; }
    // The texture of one repeat cell, null when the tile keeps none.
    const TGPTextureBrush* Brush() const { return FBrush.get(); }

protected:
    // The joint colour, width and rotation of Source.
    void CopyCommon(const TPatternTileBasic& Source);
    // Values of the kinds' records: a size or an angle (any finite
    // Float), a colour (a 64-bit Integer of which the low 32 bits count).
    static float ReadSize(TReader& Reader);
    static ARGB ReadColor(TReader& Reader);
    static void WriteColor(TWriter& Writer, ARGB Color);

    TPatternTileType FTileType;
    ARGB FFugenFarbe = DefaultFugenFarbe;
    float FDrehung = 0;
    float FFugenBreite = 0;
    std::unique_ptr<TGPTextureBrush> FBrush;
};

// The frame of every tile painter: the tile area, the rotation, the joint
// rings, the two drawing modes. The graphics' state is saved on
// construction and restored on destruction.
class TTilePainter {
public:
    // Direct mode without FillBasic.
    TTilePainter(TMyGraphics& Graphics, const TGPRectF& OutRect, float Drehung, float FugenBreite, ARGB FugenFarbe,
                 TFillBasic* FillBasic);
    ~TTilePainter();
    TTilePainter(const TTilePainter&) = delete;
    TTilePainter& operator=(const TTilePainter&) = delete;

    // The tile area B: OutRect, or its bounds turned by the rotation.
    const TGPRectF& Area() const { return FArea; }
    bool Direct() const { return FFillBasic == nullptr; }
    // Whether joint rings are painted: a width above 0, a visible colour.
    bool HasJoints() const { return FJointBrush != nullptr; }

    // Whether laying tiles with these pitches over the area ends soon
    // enough: each pitch above 0.01, the area not empty, at most a million
    // positions. A painter paints nothing otherwise.
    bool Fits(double PitchX, double PitchY) const;

    // A joint ring: the joint outline followed by the element outline.
    // Only kept when there are joints.
    void AddJoint(std::unique_ptr<TGPGraphicsPath> Ring);
    void AddJoint(const TGPRectF& Outline, const TGPRectF& Element);
    // An element of the repeat cell with the fill that paints it directly;
    // in the direct mode the fill's colour and row indices start at 0.
    void AddElement(std::unique_ptr<TGPGraphicsPath> Element, TPatternFill& Fill);
    // A rectangular element, painted by the rectangle form of the fill.
    void AddElement(const TGPRectF& Element, TPatternFill& Fill);

    // The joint rings, then the elements of one repeat cell at (X, Y).
    void PaintAt(double X, double Y);
    // Fill-kind mode: fills OutRect within all elements laid so far.
    void Finish();

private:
    // A path element keeps its bounds in Rect: a gradient spans them.
    struct TElement {
        std::unique_ptr<TGPGraphicsPath> Path;
        TGPRectF Rect;
        TPatternFill* Fill;
    };

    TMyGraphics& FGraphics;
    TGPRectF FOutRect;
    TGPRectF FArea;
    TGPPointF FCenter;
    float FDrehung;
    TFillBasic* FFillBasic;
    GraphicsState FOuterState;
    GraphicsState FJointState = 0;
    std::unique_ptr<TGPSolidBrush> FJointBrush;
    std::vector<std::unique_ptr<TGPGraphicsPath>> FJoints;
    std::vector<TElement> FElements;
    std::unique_ptr<TGPGraphicsPath> FCollected;
};
