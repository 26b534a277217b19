#pragma once

// A text held as one path per character, so that layout and painting can
// treat characters one by one: dancing characters turned and moved each by
// itself, texts laid along a path with the characters kept apart, a soft
// glow band behind every line, characters filled in cycling colours, and
// the bounds of every text line.
//
// A text path made by AddString ends every character that has an outline
// in a path marker; a path iterator's NextMarker hands out one character
// at a time. Blanks have no outline and so no entry; their room stays as
// the distance between their neighbours.

#include "drawing/gp_colors.h"
#include "drawing/gp_text_measure.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"
#include "text/text_info.h"

#include <QString>

#include <memory>
#include <vector>

class TGPFontFamily;
class TGPGraphicsPath;
class TGPRegion;
class TMyGraphics;

// One character: its outline in its present place, its turn in degrees
// (counter-clockwise positive, applied as a rotation by -Rotate), its box
// and its reference point in the string layout.
class TGPTextCharInfo {
public:
    // A copy of Path, filled with the winding rule; box and centre zero.
    explicit TGPTextCharInfo(const TGPGraphicsPath& Path);
    // The box is Path's bounds; Path itself is turned by -Rotate about the
    // box's centre and moved by Offset (the caller sees the change), the box
    // moved with it, and copied with the winding rule.
    TGPTextCharInfo(TGPGraphicsPath& Path, float Rotate, const TGPPointF& Offset);
    // Path drawn about the origin, placed with its origin on Center and
    // turned by Rotate; the box takes the copy's x and width and the line's
    // y and height.
    TGPTextCharInfo(const TGPGraphicsPath& Path, const TGPPointF& Center, float Rotate, const TGPRectF& LineRect);
    // A copy of Path with its fill rule; Bounds as box, its centre as the
    // reference point.
    TGPTextCharInfo(const TGPGraphicsPath& Path, const TGPRectF& Bounds);
    ~TGPTextCharInfo();
    TGPTextCharInfo(const TGPTextCharInfo&) = delete;
    TGPTextCharInfo& operator=(const TGPTextCharInfo&) = delete;

    // Moves the outline so that the reference point lies on CharPos, turns
    // it by Angle about CharPos and centres the box there.
    void MoveAndRotate(const TGPPointF& CharPos, float Angle);
    // From the box's left edge to the reference point.
    float HalfWidth() const;

    // Adds the glow hull (the outline's column and row spans, the columns
    // grown by Thickness) to Region; the corner points of the hull's top
    // and bottom at its left and right end.
    void AddOversized(TGPRegion& Region, float Thickness, TGPPointF& Ptl, TGPPointF& Pbl, TGPPointF& Ptr,
                      TGPPointF& Pbr) const;
    // The same hull, not grown, as an outline appended to BoundsPath.
    void AddBoundsPath(TGPGraphicsPath& BoundsPath, float Thickness, TGPPointF& Ptl, TGPPointF& Pbl, TGPPointF& Ptr,
                       TGPPointF& Pbr) const;
    // The outline stroked with a soft rim of size Thickness.
    void AddOversized(TMyGraphics& Graphics, ARGB Color, float Thickness) const;
    // The outline grown by Thickness about the reference point, filled.
    void DrawOversized(TMyGraphics& Graphics, ARGB Color, float Thickness) const;

    const TGPGraphicsPath& CharPath() const { return *FCharPath; }
    TGPGraphicsPath& CharPath() { return *FCharPath; }
    float Rotate() const { return FRotate; }
    void SetRotate(float Value) { FRotate = Value; }
    const TGPRectF& CharRect() const { return FCharRect; }
    const TGPPointF& Center() const { return FCenter; }
    void SetCenter(const TGPPointF& Value) { FCenter = Value; }
    bool NewLine() const { return FNewLine; }
    void SetNewLine(bool Value) { FNewLine = Value; }

private:
    friend class TGPTextCharPaths;

    std::unique_ptr<TGPGraphicsPath> FCharPath;
    float FRotate = 0;
    TGPRectF FCharRect;
    TGPPointF FCenter;
    bool FNewLine = false;
};

class TGPTextCharPaths {
public:
    TGPTextCharPaths();
    // One character per section of TextPath, each turned and moved by the
    // next element of the cyclic lists when its flag is set; RotPath
    // receives the whole changed text. TxtRect and LineHeight are not used.
    TGPTextCharPaths(const TGPGraphicsPath& TextPath, bool Rotate, bool Offset, const TSingleDynArray& Rotates,
                     const TPointFDynArray& Offsets, TGPGraphicsPath& RotPath, const TGPRectF& TxtRect,
                     float LineHeight);
    // Text laid along Path from its start (taLeftJustify), its end
    // (taRightJustify) or its middle (taCenter); characters turned along
    // the path with RotateChars, kept apart, and dropped where the path
    // ends. Size is the em size in world units.
    TGPTextCharPaths(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const QString& Text,
                     const TGPFontFamily* Family, float Size, int Style, bool RotateChars, TAlignment Alignment);
    // One character per section of TextPath, each boxed by its bounds.
    TGPTextCharPaths(const TGPGraphicsPath& TextPath, const TGPRectF& TxtRect, float LineHeight);
    ~TGPTextCharPaths();
    TGPTextCharPaths(const TGPTextCharPaths&) = delete;
    TGPTextCharPaths& operator=(const TGPTextCharPaths&) = delete;

    int Count() const { return int(FChars.size()); }
    // A negative value counts as 0; only shortening has an effect.
    void SetCount(int Value);
    TGPTextCharInfo* Items(int Index) const { return FChars.at(size_t(Index)).get(); }

    // A character made about the origin, placed on CharPos and turned.
    void AddCharPath(const TGPGraphicsPath& CharPath, const TGPPointF& CharPos, float Angle,
                     const TGPRectF& LineRect);
    // TextPath becomes every character's outline in order, each its own
    // marker section.
    void GetTextPath(TGPGraphicsPath& TextPath) const;
    // The cyclic lists applied to the characters as they stand: each turned
    // about its box's centre, then moved.
    void TwistChars(bool DoRotate, bool DoOffset, const TSingleDynArray& Rotates, const TPointFDynArray& Offsets);
    // A soft band of Color behind every line (the region is built on the
    // first call and kept), drawn moved right by Offset.
    void DrawGlowChars(TMyGraphics& Graphics, const TGPRectF& TxtRect, ARGB Color, float Thickness, float Offset);
    // Each character section of TextPath filled in the next colour, the
    // colours running round or, with Oszilierend, swinging back and forth.
    void FillMultiColors(TMyGraphics& Graphics, const TGPGraphicsPath& TextPath, const TGPColors& Colors,
                         bool Oszilierend) const;
    // The bounds of every text line, or with TextBounds one rectangle
    // around all; false when there are no characters.
    bool GetLineRects(TRectFDynArray& LineRects, bool TextBounds) const;
    // From the first character's left edge to the last one's right edge in
    // the string layout.
    float TextLen() const;
    // Every character's box becomes the bounds of its section of TextPath,
    // centred on the centre of its own outline.
    void UpdateCharRects(const TGPGraphicsPath& TextPath);
    // Debug drawing: every box in grey with a cross at its centre.
    void DumpRects(TMyGraphics& Graphics) const;

    const TGPRegion* GlowRegion() const { return FRegion.get(); }

private:
    void BuildFromTextPath(const TGPGraphicsPath& TextPath);
    void BuildTwisted(const TGPGraphicsPath& TextPath, bool Rotate, bool Offset, const TSingleDynArray& Rotates,
                      const TPointFDynArray& Offsets, TGPGraphicsPath& RotPath);
    void BuildPathText(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const QString& Text,
                       const TGPFontFamily* Family, float Size, int Style, bool RotateChars, TAlignment Alignment);
    // Sets NewLine of the character just built by the running line state.
    void AppendWithLineStart(std::unique_ptr<TGPTextCharInfo> Char, float& PrevX, float& PrevBottom);

    std::vector<std::unique_ptr<TGPTextCharInfo>> FChars;
    std::unique_ptr<TGPRegion> FRegion;
};

// The colour of the Step-th character of Count colours: running round
// (0, 1, 2, 0, 1, ...) or swinging (0, 1, 2, 1, 0, 1, ...); 0 for a single
// colour.
int ColorCycleIndex(int Step, int Count, bool Swing);

// The smallest rectangle around all of LineRects.
TGPRectF MergeLineRects(const TRectFDynArray& LineRects);
