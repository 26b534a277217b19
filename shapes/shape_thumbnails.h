#pragma once

// The small pictures of all shape forms that the shape pickers show, and the
// order in which the pickers list the forms.

#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/vcl_object.h"
#include "shapes/ext_polygon.h"
#include "shapes/shape_forms.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

// Every form from esfUserForm to the last one exactly once, in picker order.
extern const std::array<uint16_t, esfMaxForm> ClipFormDisplayOrder;

// Fill colour of the pictures: opaque, red 0x20, green 0xB2, blue 0xAA.
constexpr ARGB ThumbnailFillColor = 0xFF20B2AA;

using TDrawBmpFillProc = std::function<void(const TIntegerDynArray& Values)>;

class TGPPolygonBitmaps : public TObject {
public:
    // The pictures are drawn when the first of them is asked for, not at
    // start-up.
    TGPPolygonBitmaps();
    TGPPolygonBitmaps(const TGPPolygonBitmaps&) = delete;
    TGPPolygonBitmaps& operator=(const TGPPolygonBitmaps&) = delete;
    ~TGPPolygonBitmaps() override;

    int BmpWidth() const { return FBmpWidth; }
    int BmpHeight() const { return FBmpHeight; }
    int Count() const { return esfMaxForm - 1; }
    // The picture of a form 1 to 438; null for any other value.
    const TGPBitmap* Bitmap(int ClipForm) const;
    const TGPExtPolygon* UserClipForm() const { return FUserClipForm; }
    void SetUserClipForm(const TGPExtPolygon* Value) { FUserClipForm = Value; }

    // Stretches the picture of a form 1 to 438 into OutRect; any other
    // value draws nothing (the caller draws the user form itself).
    void DrawClipForm(QPainter& Canvas, const QRect& OutRect, int ClipForm) const;
    // The display order, with the user form only when one is assigned.
    void FillClipForms(const TDrawBmpFillProc& FillProc) const;

private:
    void FillBitmaps() const;

    mutable std::vector<std::unique_ptr<TGPBitmap>> FBitmaps;
    int FBmpWidth = 64;
    int FBmpHeight = 64;
    const TGPExtPolygon* FUserClipForm = nullptr;
};

// The program-wide pictures, kept from the shape module's start-up on.
TGPPolygonBitmaps* PolygonBitmaps();
void InitPolygonBitmaps();
void DonePolygonBitmaps();
