#pragma once

// Symbol frames: four runs of equal symbols along the edges of a
// rectangle, the top and bottom runs with the horizontal symbol, the left
// and right runs with the vertical one. A symbol is a character of a font,
// a metafile picture or a shape symbol. The runs hold as many whole
// symbols as an edge allows and spread the rest as spacing (or shrink the
// frame); symbols may face outwards and change size along a run.

#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TGPBrush;
class TGPGraphicsPath;
class TGPImage;
class TGPMetafile;
class TMyGraphics;
class TReader;
class TShapeInfo;
class TWriter;

enum TRSymbolArt : uint8_t { rsaTTFont, rsaEMFImage, rsaShape };
constexpr int32_t RSymbolArtCount = rsaShape + 1;

// How the symbols change size along the runs: all equal; in pairs from
// both ends towards the middle, smaller or larger; clockwise round the
// frame, smaller or larger; clockwise, top and bottom getting smaller
// (larger) while the sides get larger (smaller).
enum TRSVarGroesse : uint8_t {
    rsvGleich,
    rsvIKleiner,
    rsvIGroesser,
    rsvWKleiner,
    rsvWGroesser,
    rsvKleiner,
    rsvGroesser
};
constexpr int32_t RSVarGroesseCount = rsvGroesser + 1;

// A character of a font as a symbol.
class TRSFontChar : public TObject {
public:
    TRSFontChar() = default;
    explicit TRSFontChar(TReader& Reader);
    TRSFontChar(const TRSFontChar& Source);
    TRSFontChar& operator=(const TRSFontChar&) = delete;

    void Assign(const TRSFontChar& Source);
    // Boolean True, the name, then size, colour and character.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // The character's outline at the origin (alternate fill mode), in the
    // font at FontSize; a font this system lacks is drawn through its
    // substitute.
    std::unique_ptr<TGPGraphicsPath> CreatePath(TMyGraphics& Graphics) const;

    const QString& FontName() const { return FName; }
    void SetFontName(const QString& Value) { FName = Value; }
    float FontSize() const { return FSize; }
    void SetFontSize(float Value) { FSize = Value; }
    ARGB FontColor() const { return FColor; }
    void SetFontColor(ARGB Value) { FColor = Value; }
    QChar Char() const { return FChar; }
    void SetChar(QChar Value) { FChar = Value; }

private:
    QString FName = QStringLiteral("Wingdings");
    float FSize = 20;
    ARGB FColor = 0xFF000000;
    QChar FChar = QChar(33);
};

// A metafile picture as a symbol, drawn Width × Height.
class TRSMetaInfo : public TObject {
public:
    TRSMetaInfo(const TGPMetafile& Graphic, int32_t Width, int32_t Height);
    explicit TRSMetaInfo(TReader& Reader);
    TRSMetaInfo(const TRSMetaInfo& Source);
    TRSMetaInfo& operator=(const TRSMetaInfo&) = delete;
    ~TRSMetaInfo() override;

    // The binary block with the metafile's bytes, Height and Width; the
    // leading True is read by the frame before it makes the symbol.
    void Read(TReader& Reader);
    // Boolean True, the block, Height, Width.
    void Write(TWriter& Writer) const;

    const TGPMetafile& EMF() const { return *FEMF; }
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t Value) { FWidth = Value; }
    int32_t Height() const { return FHeight; }
    void SetHeight(int32_t Value) { FHeight = Value; }

private:
    std::unique_ptr<TGPMetafile> FEMF;
    int32_t FHeight = 0;
    int32_t FWidth = 0;
};

// The settings of a symbol frame the runs follow.
struct TRSymbolSettings {
    int32_t MinAbstand = 5;
    bool FixAbstand = false;
    bool Spiegeln = true;
    TRSVarGroesse VarGroesse = rsvGleich;
    int32_t MinGroesse = 50;
};

// One symbol of a run: its cell, its size (1 the full size) and its turn
// in quarter turns clockwise (metafiles: bit 0 mirrors left to right,
// bit 1 upside down).
struct TRSymbolPlace {
    TGPRectF Cell;
    float Size = 1;
    int Turn = 0;
};

// The symbols of the four runs in drawing order and the rectangle left
// inside them.
struct TRSymbolLayout {
    std::vector<TRSymbolPlace> Top;
    std::vector<TRSymbolPlace> Bottom;
    std::vector<TRSymbolPlace> Left;
    std::vector<TRSymbolPlace> Right;
    TGPRectF Inner;
};

// The runs of font characters whose outlines are WH × HH (horizontal) and
// WV × HV (vertical), of metafiles drawn WH × HH and WV × HV, and of shape
// symbols of those sizes, in R.
TRSymbolLayout LayoutFontSymbols(const TGPRectF& R, float WH, float HH, float WV, float HV,
                                 const TRSymbolSettings& S);
TRSymbolLayout LayoutMetaSymbols(const TGPRectF& R, float WH, float HH, float WV, float HV,
                                 const TRSymbolSettings& S);
TRSymbolLayout LayoutShapeSymbols(const TGPRectF& R, float WH, float HH, float WV, float HV,
                                  const TRSymbolSettings& S);

// The painters: each draws its runs into R and gives the inner rectangle.
TGPRectF PaintFontSymbols(TMyGraphics& Graphics, const TGPRectF& R, const TRSFontChar& CharH,
                          const TRSFontChar& CharV, bool FontVert, const TRSymbolSettings& S);
TGPRectF PaintMetaSymbols(TMyGraphics& Graphics, const TGPRectF& R, const TRSMetaInfo& MetaH,
                          const TRSMetaInfo* MetaV, const TRSymbolSettings& S);
TGPRectF PaintShapeSymbols(TMyGraphics& Graphics, const TGPRectF& R, TShapeInfo& ShapeH, TShapeInfo* ShapeV,
                           const TRSymbolSettings& S);

// Fills a copy of Path scaled by Scale, turned by Turn quarter turns about
// the centre of its scaled bounds and centred in Cell.
void FillPathInCell(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const TGPBrush& Brush, float Scale,
                    const TGPRectF& Cell, int Turn);
// Draws Image into Rect, mirrored left to right with FlipH and upside
// down with FlipV.
void DrawImageMirrored(TMyGraphics& Graphics, const TGPImage& Image, const TGPRectF& Rect, bool FlipH, bool FlipV);
