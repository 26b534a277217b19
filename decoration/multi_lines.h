#pragma once

// Compound bands of a border line: parallel stripes inside the line's
// width, each in its own colour, stroked over the line along the same path
// with the line's width and dash pattern. A band lies between RelPos and
// RelPos + RelWidth (capped at 1) across the pen, as fractions of the
// width; the list order is the drawing order, later bands over earlier.

#include "base/obj_pool.h"
#include "drawing/gp_ext_pen.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/vcl/vcl_object.h"

#include <memory>

class TGPGraphicsPath;
class TMyGraphics;
class TReader;
class TWriter;

class TMultiLineInfo : public TObject {
public:
    TMultiLineInfo(ARGB Color, float RelPos, float RelWidth);
    // Band record: colour (a 64-bit integer; below layout version 13 an
    // Integer class-library colour made opaque), RelPos, RelWidth (Float).
    explicit TMultiLineInfo(TReader& Reader);
    TMultiLineInfo(const TMultiLineInfo& Source);
    TMultiLineInfo& operator=(const TMultiLineInfo&) = delete;
    ~TMultiLineInfo() override;

    ARGB Color() const { return FColor; }
    void SetColor(ARGB Value);
    float RelPos() const { return FRelPos; }
    void SetRelPos(float Value);
    float RelWidth() const { return FRelWidth; }
    void SetRelWidth(float Value);
    // The band's own pen: its colour and compound array.
    const TGPExtPen& Pen() const { return *FPen; }

    // Strokes Path with the band's pen at Pen's width and dash style.
    void DrawPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const TGPExtPen& Pen);
    void Write(TWriter& Writer) const;

private:
    void CreatePen();
    // A pen refuses an array that is not ascending within 0..1 and then
    // keeps the one it had.
    void UpdateCompoundArray();

    ARGB FColor = 0;
    float FRelPos = 0;
    float FRelWidth = 0;
    std::unique_ptr<TGPExtPen> FPen;
};

class TMultiLineInfos : public TObject {
public:
    // One band: opaque blue, 0.4, 0.2.
    TMultiLineInfos();
    // Band-list record: Integer count, then that many band records.
    explicit TMultiLineInfos(TReader& Reader);
    TMultiLineInfos(const TMultiLineInfos& Source);
    TMultiLineInfos& operator=(const TMultiLineInfos&) = delete;
    ~TMultiLineInfos() override;

    // The list takes the band.
    void Add(std::unique_ptr<TMultiLineInfo> Info);
    // Frees the own bands and takes copies of Source's, in order.
    void Copy(const TMultiLineInfos& Source);
    int Count() const { return FLines.Count(); }
    void Delete(int Index);
    void Exchange(int Index1, int Index2);
    TMultiLineInfo* GetLine(int Index) const { return FLines.Items(Index); }
    // Puts Value at Index; the band that was there is handed back.
    std::unique_ptr<TMultiLineInfo> SetLine(int Index, std::unique_ptr<TMultiLineInfo> Value);

    // Every band in list order.
    void DrawPath(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const TGPExtPen& Pen);
    void Write(TWriter& Writer) const;

private:
    TObjPool<TMultiLineInfo> FLines{true, false};
};
