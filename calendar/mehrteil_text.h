#pragma once

// Texts made of parts that flow like the words of a paragraph, each part
// with small coloured boxes in place of its marked places: a mark is a
// place enclosed in "{{" and "}}", whose inner text only gives the box its
// width. The calendar text lists cyclic appointments with it, a box in the
// colour and hatch of each appointment before its name.

#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_hatch.h"
#include "platform/gdiplus/gp_types.h"

#include <QString>

#include <memory>
#include <vector>

class TGPFont;
class TGPGraphicsPath;
class TMyGraphics;

using TGPHatchStyles = std::vector<HatchStyle>;

class TMultiTextInfo {
public:
    explicit TMultiTextInfo(const QString& Text) : FText(Text) {}

    // Appends Text, which holds one mark, with that mark's colour and hatch.
    void AddText(const QString& Text, ARGB Color, HatchStyle Hatch);

    const QString& Text() const { return FText; }
    const TGPColors& Colors() const { return FColors; }
    const TGPHatchStyles& Hatches() const { return FHatches; }
    const TGPPointF& Pos() const { return FPos; }
    void SetPos(const TGPPointF& Value) { FPos = Value; }

private:
    QString FText;
    TGPColors FColors;
    TGPHatchStyles FHatches;
    TGPPointF FPos{0, 0};
};

class TMultiTextInfos {
public:
    // Takes Info over and appends it; the list order is the drawing order.
    void AddInfo(std::unique_ptr<TMultiTextInfo> Info);
    int Count() const { return int(FInfos.size()); }
    TMultiTextInfo& GetItem(int Index) const { return *FInfos.at(size_t(Index)); }

    // Lays the parts out in OutRect, justified 0 near, 1 centred, 2 far,
    // Gap apart (0: the width of "---"), and draws them in Color; with a
    // Path the outlines of texts and boxes are added to it too.
    void DrawText(TMyGraphics& Graphics, const TGPFont& Font, ARGB Color, const TGPRectF& OutRect, int HorzJustify,
                  int VertJustify, float Gap, TGPGraphicsPath* Path);

private:
    void Layout(TMyGraphics& Graphics, const TGPFont& Font, const TGPRectF& OutRect, int HorzJustify,
                int VertJustify, float Gap, float H);
    void DrawPart(TMyGraphics& Graphics, const TGPFont& Font, const TMultiTextInfo& Info, ARGB Color, float H,
                  TGPGraphicsPath* Path);

    std::vector<std::unique_ptr<TMultiTextInfo>> FInfos;
};
