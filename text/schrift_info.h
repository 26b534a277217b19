#pragma once

// The look of a text beyond its font and frame: how the characters are
// filled (font colour, a composite fill, cycling colours, cut out, or not
// at all), how they are outlined, which effect surrounds them (shadow,
// relief, engraving, extrusion, glow), what lies behind them (a glow band,
// thickened characters, a shape behind every line), and the dancing
// characters: turns and moves given to the characters in turn, always in
// the same order, so that a text looks the same on every paint.
//
// Colours are ARGB; widths and sizes are in tenths of a millimetre unless
// said otherwise.

#include "base/color_names.h"
#include "decoration/path_effects.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_text_measure.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"
#include "text/text_info.h"

#include <QString>

#include <functional>
#include <utility>
#include <memory>

class TFillInfo;
class TFontInfo;
class TGPGraphicsPath;
class TGPTextCharPaths;
class TMyGraphics;
class TReader;
class TWriter;

enum TTextEffekt : int32_t { teOhne, teSchatten, teRelief, teGravur, teExtruiert, teGluehen };
enum TTextFuellung : int32_t { tfMaske, tfHintergrund, tfOhne, tfSchriftFarbe, tfFuellung, tfMehrfarbig };
enum TTextOutline : int32_t { toNormal, toOutline, toDblOutline, toGlowing, toMultiColor };
enum TTextHintergrund : int32_t { thOhne, thGluehen, thOversized, thPolygon };
// How the composite fill of the characters is turned: not, with the
// object, with the object and the text, or with each character.
enum TTextRotFuellung : int32_t { trfKeine, trfFeld, trfText, trfZeichen };

// The owner's area painted into OutRect turned by Angle; the mask fill
// cuts the text out of it.
using TDoPaintFlaeche = std::function<void(TMyGraphics& Graphics, const TGPRectF& OutRect, float Angle)>;

class TSchriftInfo : public TObject {
public:
    explicit TSchriftInfo(TDoPaintFlaeche DoPaintFlaeche = nullptr);
    ~TSchriftInfo() override;
    TSchriftInfo(const TSchriftInfo&) = delete;
    TSchriftInfo& operator=(const TSchriftInfo&) = delete;

    // Every setting but the owner's area painter.
    void Assign(const TSchriftInfo& SchriftInfo);

    // The record of the layout version being read; from version 22 down
    // the older one, whose missing fields keep their values.
    void Read(TReader& Reader);
    void ReadV22(TReader& Reader);
    void Write(TWriter& Writer) const;

    // The fill colours of tfMehrfarbig (MFF) and the outline colours of
    // toMultiColor (MUL).
    void MFFFarbeAdd(ARGB Color);
    void MFFFarbeInsert(ARGB Color, int Index);
    void MFFFarbeDelete(int Index);
    void MFFFarbeMove(int FromIndex, int ToIndex);
    void MFFFarbenAnzahl(int Anzahl);
    void MULFarbeAdd(ARGB Color);
    void MULFarbeInsert(ARGB Color, int Index);
    void MULFarbeDelete(int Index);
    void MULFarbeMove(int FromIndex, int ToIndex);
    void MULFarbenAnzahl(int Anzahl);

    // The lists of the dancing characters; new entries of a longer list
    // are zero.
    void CharRotatesAdd(float Rotate);
    void CharRotatesInsert(float Rotate, int Index);
    void CharRotatesDelete(int Index);
    void CharRotatesMove(int FromIndex, int ToIndex);
    void CharRotatesAnzahl(int Anzahl);
    void CharOffsetsAdd(const TGPPointF& Offset);
    void CharOffsetsInsert(const TGPPointF& Offset, int Index);
    void CharOffsetsDelete(int Index);
    void CharOffsetsMove(int FromIndex, int ToIndex);
    void CharOffsetsAnzahl(int Anzahl);

    // Marks the structure of the composite fill as used when the text is
    // filled with it, so that the layout file keeps the structure.
    void UpdateUsedResources();

    // Text layout into character paths (the caller owns the result):
    // TextPath is filled with the whole text's outline and TextBounds with
    // the reference rectangle of the composite fill. Coordinates are the
    // object's, its centre at the origin.
    std::unique_ptr<TGPTextCharPaths> CreateTextChars(TMyGraphics& Graphics, const QString& Text,
                                                      const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                      TTextInfo& TextInfo, float FldAngle, TGPGraphicsPath& TextPath,
                                                      const TGPPointF& FldCenter, const TGPPointF& RotCenter,
                                                      TGPRectF& TextBounds) const;
    // Straight, turned by TxtRotate instead of the frame's angle.
    std::unique_ptr<TGPTextCharPaths> CreateTextChars(TMyGraphics& Graphics, const QString& Text,
                                                      const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                      TTextInfo& TextInfo, float FldAngle, float TxtRotate,
                                                      TGPGraphicsPath& TextPath, const TGPPointF& FldCenter,
                                                      const TGPPointF& RotCenter, TGPRectF& TextBounds) const;
    // Laid into the object's form.
    std::unique_ptr<TGPTextCharPaths> CreateTextChars(TMyGraphics& Graphics, const QString& Text,
                                                      const TGPRectF& OutRect, const TGPGraphicsPath& FormPath,
                                                      const TFontInfo& FontInfo, const TTextInfo& TextInfo,
                                                      float FldAngle, TGPGraphicsPath& TextPath,
                                                      TGPRectF& TextBounds) const;

    // Paints a laid-out text in its passes: object clip, mask, background,
    // effect, fill, outline. TextColor 0 takes the font's colour.
    void PaintTextChars(TMyGraphics& Graphics, TGPTextCharPaths& CharPaths, const TGPGraphicsPath& TextPath,
                        const TGPRectF& TextBounds, const TGPRectF& FldRect, const TGPRectF& TxtRect,
                        const TFontInfo& FontInfo, const TTextInfo& TextInfo, float FldAngle, float TxtRotate,
                        const TGPPointF& TxtRotCenter, ARGB TextColor) const;
    // Lays the text out in the frame's older scheme and paints it.
    void PaintText(TMyGraphics& Graphics, const QString& Text, const TGPRectF& FldRect, const TGPRectF& TxtRect,
                   const TFontInfo& FontInfo, TTextInfo& TextInfo, float FldAngle, float TxtRotate,
                   const TGPPointF& TxtRotCenter, ARGB TextColor) const;

    TTextEffekt TextEffekt() const { return FTextEffekt; }
    void SetTextEffekt(TTextEffekt Value) { FTextEffekt = Value; }
    TTextFuellung TextFuellung() const { return FTextFuellung; }
    void SetTextFuellung(TTextFuellung Value) { FTextFuellung = Value; }
    TTextOutline TextOutline() const { return FTextOutline; }
    void SetTextOutline(TTextOutline Value) { FTextOutline = Value; }
    TTextHintergrund TextHG() const { return FTextHG; }
    void SetTextHG(TTextHintergrund Value) { FTextHG = Value; }
    TGPBkgrShapeForm TextHGForm() const { return FTextHGForm; }
    void SetTextHGForm(TGPBkgrShapeForm Value) { FTextHGForm = Value; }
    bool TextHGKomplett() const { return FTextHGKomplett; }
    void SetTextHGKomplett(bool Value) { FTextHGKomplett = Value; }
    TTextRotFuellung TextRotFuellung() const { return FTextRotFuellung; }
    void SetTextRotFuellung(TTextRotFuellung Value) { FTextRotFuellung = Value; }
    TGPShadowDirection EffektRichtung() const { return FEffektRichtung; }
    void SetEffektRichtung(TGPShadowDirection Value) { FEffektRichtung = Value; }
    ARGB FarbeSchatten() const { return FFarbeSchatten; }
    void SetFarbeSchatten(ARGB Value) { FFarbeSchatten = Value; }
    ARGB FarbeHell() const { return FFarbeHell; }
    void SetFarbeHell(ARGB Value) { FFarbeHell = Value; }
    ARGB FarbeDunkel() const { return FFarbeDunkel; }
    void SetFarbeDunkel(ARGB Value) { FFarbeDunkel = Value; }
    ARGB FarbeExtrude() const { return FFarbeExtrude; }
    void SetFarbeExtrude(ARGB Value) { FFarbeExtrude = Value; }
    ARGB FarbeGluehen() const { return FFarbeGluehen; }
    void SetFarbeGluehen(ARGB Value) { FFarbeGluehen = Value; }
    float BreiteSchatten() const { return FBreiteSchatten; }
    void SetBreiteSchatten(float Value) { FBreiteSchatten = Value; }
    float BreiteRelief() const { return FBreiteRelief; }
    void SetBreiteRelief(float Value) { FBreiteRelief = Value; }
    float BreiteExtrude() const { return FBreiteExtrude; }
    void SetBreiteExtrude(float Value) { FBreiteExtrude = Value; }
    float BreiteGluehen() const { return FBreiteGluehen; }
    void SetBreiteGluehen(float Value) { FBreiteGluehen = Value; }
    bool WeicherEffekt() const { return FWeicherEffekt; }
    void SetWeicherEffekt(bool Value) { FWeicherEffekt = Value; }
    TFillInfo& Fuellung() const { return *FFuellung; }
    const TGPColors& Mehrfarben() const { return FMehrfarben; }
    void SetMehrfarben(const TGPColors& Value) { FMehrfarben = Value; }
    bool MFFuellOsz() const { return FMFFuellOsz; }
    void SetMFFuellOsz(bool Value) { FMFFuellOsz = Value; }
    TRandomColorRange MFFFarbenBereich() const { return FMFFFarbenBereich; }
    void SetMFFFarbenBereich(TRandomColorRange Value) { FMFFFarbenBereich = Value; }
    bool MFFGrauErlaubt() const { return FMFFGrauErlaubt; }
    void SetMFFGrauErlaubt(bool Value) { FMFFGrauErlaubt = Value; }
    ARGB FarbeUL1() const { return FFarbeUL1; }
    void SetFarbeUL1(ARGB Value) { FFarbeUL1 = Value; }
    ARGB FarbeUL2() const { return FFarbeUL2; }
    void SetFarbeUL2(ARGB Value) { FFarbeUL2 = Value; }
    ARGB FarbeGL1() const { return FFarbeGL1; }
    void SetFarbeGL1(ARGB Value) { FFarbeGL1 = Value; }
    ARGB FarbeGL2() const { return FFarbeGL2; }
    void SetFarbeGL2(ARGB Value) { FFarbeGL2 = Value; }
    const TGPColors& MehrfarbenUL() const { return FMehrfarbenUL; }
    void SetMehrfarbenUL(const TGPColors& Value) { FMehrfarbenUL = Value; }
    bool MFUmrissOsz() const { return FMFUmrissOsz; }
    void SetMFUmrissOsz(bool Value) { FMFUmrissOsz = Value; }
    TRandomColorRange MULFarbenBereich() const { return FMULFarbenBereich; }
    void SetMULFarbenBereich(TRandomColorRange Value) { FMULFarbenBereich = Value; }
    bool MULGrauErlaubt() const { return FMULGrauErlaubt; }
    void SetMULGrauErlaubt(bool Value) { FMULGrauErlaubt = Value; }
    bool ULRounded() const { return FULRounded; }
    void SetULRounded(bool Value) { FULRounded = Value; }
    float BreiteUL1() const { return FBreiteUL1; }
    void SetBreiteUL1(float Value) { FBreiteUL1 = Value; }
    float BreiteUL2() const { return FBreiteUL2; }
    void SetBreiteUL2(float Value) { FBreiteUL2 = Value; }
    float BreiteGL1() const { return FBreiteGL1; }
    void SetBreiteGL1(float Value) { FBreiteGL1 = Value; }
    float BreiteGL2() const { return FBreiteGL2; }
    void SetBreiteGL2(float Value) { FBreiteGL2 = Value; }
    bool CharRotate() const { return FCharRotate; }
    void SetCharRotate(bool Value) { FCharRotate = Value; }
    float CharMaxRotate() const { return FCharMaxRotate; }
    void SetCharMaxRotate(float Value) { FCharMaxRotate = Value; }
    const TSingleDynArray& CharRotates() const { return FCharRotates; }
    void SetCharRotates(const TSingleDynArray& Value) { FCharRotates = Value; }
    bool CharOffset() const { return FCharOffset; }
    void SetCharOffset(bool Value) { FCharOffset = Value; }
    float CharMaxOffsetX() const { return FCharMaxOffsetX; }
    void SetCharMaxOffsetX(float Value) { FCharMaxOffsetX = Value; }
    float CharMaxOffsetY() const { return FCharMaxOffsetY; }
    void SetCharMaxOffsetY(float Value) { FCharMaxOffsetY = Value; }
    const TPointFDynArray& CharOffsets() const { return FCharOffsets; }
    void SetCharOffsets(const TPointFDynArray& Value) { FCharOffsets = Value; }
    ARGB FarbeHGGluehen() const { return FFarbeHGGluehen; }
    void SetFarbeHGGluehen(ARGB Value) { FFarbeHGGluehen = Value; }
    ARGB FarbeHGOversized() const { return FFarbeHGOversized; }
    void SetFarbeHGOversized(ARGB Value) { FFarbeHGOversized = Value; }
    ARGB FarbeHGPolygon() const { return FFarbeHGPolygon; }
    void SetFarbeHGPolygon(ARGB Value) { FFarbeHGPolygon = Value; }
    float RelSizeHGGluehen() const { return FRelSizeHGGluehen; }
    void SetRelSizeHGGluehen(float Value) { FRelSizeHGGluehen = Value; }
    float RelSizeHGOversized() const { return FRelSizeHGOversized; }
    void SetRelSizeHGOversized(float Value) { FRelSizeHGOversized = Value; }
    float RelSizeHGPolygonX() const { return FRelSizeHGPolygonX; }
    void SetRelSizeHGPolygonX(float Value) { FRelSizeHGPolygonX = Value; }
    float RelSizeHGPolygonY() const { return FRelSizeHGPolygonY; }
    void SetRelSizeHGPolygonY(float Value) { FRelSizeHGPolygonY = Value; }
    float SmoothHGPolygon() const { return FSmoothHGPolygon; }
    void SetSmoothHGPolygon(float Value) { FSmoothHGPolygon = Value; }
    float HGPolyRoundSize() const { return FHGPolyRoundSize; }
    void SetHGPolyRoundSize(float Value) { FHGPolyRoundSize = Value; }
    float HGPolyLevelSize() const { return FHGPolyLevelSize; }
    void SetHGPolyLevelSize(float Value) { FHGPolyLevelSize = Value; }
    float HGPolyHexaSize() const { return FHGPolyHexaSize; }
    void SetHGPolyHexaSize(float Value) { FHGPolyHexaSize = Value; }
    float HGPolyBulgeSize() const { return FHGPolyBulgeSize; }
    void SetHGPolyBulgeSize(float Value) { FHGPolyBulgeSize = Value; }
    const TDoPaintFlaeche& DoPaintFlaeche() const { return FDoPaintFlaeche; }
    // The owner that paints its own area installs its painter after creation.
    void SetDoPaintFlaeche(TDoPaintFlaeche Value) { FDoPaintFlaeche = std::move(Value); }

private:
    // The layouts of the text directions. The straight one takes the
    // frame's scheme unless OlderScheme asks for the older one.
    std::unique_ptr<TGPTextCharPaths> StraightLayout(TMyGraphics& Graphics, const QString& Text,
                                                     const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                     TTextInfo& TextInfo, float FldAngle, float TxtRotate,
                                                     TGPGraphicsPath& TextPath, const TGPPointF& FldCenter,
                                                     const TGPPointF& RotCenter, TGPRectF& TextBounds,
                                                     bool OlderScheme) const;
    std::unique_ptr<TGPTextCharPaths> CircleLayout(TMyGraphics& Graphics, const QString& Text,
                                                   const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                                   const TTextInfo& TextInfo, float FldAngle,
                                                   TGPGraphicsPath& TextPath, TGPRectF& TextBounds) const;
    std::unique_ptr<TGPTextCharPaths> PathLayout(TMyGraphics& Graphics, const QString& Text, const TGPRectF& TxtRect,
                                                 const TFontInfo& FontInfo, const TTextInfo& TextInfo,
                                                 float FldAngle, TGPGraphicsPath& TextPath,
                                                 TGPRectF& TextBounds) const;
    // The characters of TextPath twisted by the dancing lists; RotPath
    // receives the twisted text.
    std::unique_ptr<TGPTextCharPaths> TwistedChars(const TGPGraphicsPath& TextPath, TGPGraphicsPath& RotPath,
                                                   const TGPRectF& TxtRect, float LineHeight) const;

    TTextEffekt FTextEffekt = teOhne;
    TTextFuellung FTextFuellung = tfSchriftFarbe;
    TTextOutline FTextOutline = toNormal;
    TTextHintergrund FTextHG = thOhne;
    TGPBkgrShapeForm FTextHGForm = sfRoundLabel;
    bool FTextHGKomplett = false;
    TTextRotFuellung FTextRotFuellung = trfText;
    TGPShadowDirection FEffektRichtung = sdBottomRight;
    ARGB FFarbeSchatten = 0x80000000;
    ARGB FFarbeHell = 0x80FFFFFF;
    ARGB FFarbeDunkel = 0x80000000;
    ARGB FFarbeExtrude = 0xFF000000;
    ARGB FFarbeGluehen = 0xFFC0C0C0;
    float FBreiteSchatten = 2.0f;
    float FBreiteRelief = 2.0f;
    float FBreiteExtrude = 4.0f;
    float FBreiteGluehen = 10.0f;
    bool FWeicherEffekt = false;
    std::unique_ptr<TFillInfo> FFuellung;
    TGPColors FMehrfarben;
    bool FMFFuellOsz = false;
    TRandomColorRange FMFFFarbenBereich = rcrDark;
    bool FMFFGrauErlaubt = false;
    ARGB FFarbeUL1 = 0xFFFFFF00;
    ARGB FFarbeUL2 = 0xFFFF0000;
    ARGB FFarbeGL1 = 0xFF00FA9A;
    ARGB FFarbeGL2 = 0xFFFFFF00;
    TGPColors FMehrfarbenUL;
    bool FMFUmrissOsz = false;
    TRandomColorRange FMULFarbenBereich = rcrBright;
    bool FMULGrauErlaubt = false;
    bool FULRounded = false;
    float FBreiteUL1 = 1.0f;
    float FBreiteUL2 = 2.0f;
    float FBreiteGL1 = 1.0f;
    float FBreiteGL2 = 3.0f;
    bool FCharRotate = false;
    float FCharMaxRotate = 10.0f;
    TSingleDynArray FCharRotates;
    bool FCharOffset = false;
    float FCharMaxOffsetX = 9.9f;
    float FCharMaxOffsetY = 9.9f;
    TPointFDynArray FCharOffsets;
    ARGB FFarbeHGGluehen = 0xFFC0C0C0;
    ARGB FFarbeHGOversized = 0xFFFF0000;
    ARGB FFarbeHGPolygon = 0xFFC0C0C0;
    float FRelSizeHGGluehen = 0.5f;
    float FRelSizeHGOversized = 0.25f;
    float FRelSizeHGPolygonX = 0.5f;
    float FRelSizeHGPolygonY = 0.5f;
    float FSmoothHGPolygon = 0.7f;
    float FHGPolyRoundSize = 0.25f;
    float FHGPolyLevelSize = 0.25f;
    float FHGPolyHexaSize = 0.5f;
    float FHGPolyBulgeSize = 0.2f;
    TDoPaintFlaeche FDoPaintFlaeche;
};
