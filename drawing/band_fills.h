#pragma once

// Two-colour blends painted with plain GDI: the blend is laid out as solid
// bands (stripes, nested rectangles, rings, wedges, diagonal strips), each
// one colour of a table running from the first colour to the second. For
// previews of the blend kinds and the density maps of pattern fills; the
// blends of layout objects are painted with GDI+ (blend_info.h). Also the
// blend kinds themselves and the colour records of old layout versions.

#include "platform/gdi/gdi_dc.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"

#include <QString>

#include <cstdint>
#include <vector>

class TReader;

enum TBlendFillType : uint8_t {
    bfColor1,
    bfColor2,
    bfVert,
    bfVertM,
    bfHorz,
    bfHorzM,
    bfSquareM,
    bfSquareTL,
    bfSquareTR,
    bfSquareBL,
    bfSquareBR,
    bfRectM,
    bfRectTL,
    bfRectTR,
    bfRectBL,
    bfRectBR,
    bfCircular,
    bfElliptic,
    bfRounded,
    bfOval,
    bfConic,
    bfDiagTL,
    bfDiagTR,
    bfDiagBL,
    bfDiagBR,
    bfVertR,
    bfHorzR,
    bfToOuter,
    bfToInner,
    bfDiagForew,
    bfDiagBackw
};
constexpr int BlendFillTypeCount = bfDiagBackw + 1;

// The display names of the blend kinds, in their order.
extern const char* const BlendFillNames[BlendFillTypeCount];
// The display name of a kind, as stored kinds are looked up: a kind beyond
// the table (a damaged record keeps any byte) has the empty name.
const char* BlendFillName(int Kind);
// The order in which blend choosers list the kinds.
extern const TBlendFillType BlendFillDisplayOrder[BlendFillTypeCount];

// A blend of older fill data: class-library colours with their alphas.
struct TColorInfo {
    TColor ciColor1 = 0;
    uint8_t ciAlpha1 = 0;
    TColor ciColor2 = 0;
    uint8_t ciAlpha2 = 0;
    TBlendFillType ciFill = bfColor1;
    bool ciUsed = false;
};

// N + 1 colours from C1 to C2 (low three bytes), each channel of entry i
// rounded half to even from c1 + (c2 - c1) / N * i.
std::vector<TColor> BlendColorTable(TColor C1, TColor C2, int N);

// Paints the blend of Kind over FillRect (logical units), clipped to
// ClipRect (logical units) and the context's clip, which is restored
// afterwards. Steps below 3 count as 3; Factor divides the inset per step of
// the ring-like kinds. A colour clTransparent (0x10FFFFFF) is no colour:
// with one real colour the blend fades from it into what is painted
// already. A region that cannot be made raises EOSError.
void PaintBlendFill(TGdiDC& DC, const TRect& ClipRect, const TRect& FillRect, TColor Color1, TColor Color2,
                    TBlendFillType Kind, uint8_t Steps, uint8_t Factor);
// The same within Region (device units); an empty FillRect takes the
// region's bounds. Copying the background that a one-colour blend needs
// raises EOSError when the context cannot give its pixels.
void BlendFillRgn(TGdiDC& DC, HRGN Region, const TRect& FillRect, TColor Color1, TColor Color2, TBlendFillType Kind,
                  uint8_t Steps, uint8_t Factor);

// The colour records of layout versions below 3, 3 to 9 and from 10 on.
// A kind that is no byte raises the read error; kinds above the last paint
// nothing.
void ReadColorInfoV2(TReader& Reader, TColorInfo& Info);
void ReadColorInfoV3(TReader& Reader, TColorInfo& Info);
void ReadColorInfoV10(TReader& Reader, TColorInfo& Info);
