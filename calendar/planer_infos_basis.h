#pragma once

// What the family planner and the month, staff, booking and school-holiday
// planners share: the months shown, the month band's and the date row's
// sizes and the month band's fill, the separators between months and
// after the dates, the working sizes of their layout, and the pieces of
// their records and texts.

#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"

#include <QString>

#include <cstdint>
#include <memory>

class TFillInfo;
class TFontInfo;
class TMyGraphics;
class TReader;
class TWriter;

// A header row, header column, month band or date row sized like the
// others, as a percentage, or fixed in page units.
enum TSpZeGroesse : uint8_t { szgGleich, szgRelativ, szgFest };
constexpr int32_t SpZeGroesseCount = szgFest + 1;

// What the planners share in their records: an alignment, stored from
// layout version 22 as a StringAlignment and before that as an older code
// (horizontal 0, 1, 2: near, far, centre; vertical: near, centre, far);
// a size mode; a length in page units or a percentage; a separator
// thickness.
StringAlignment ReadPlanerAusrichtung(TReader& Reader, bool Horizontal);
TSpZeGroesse ReadSpZeGroesse(TReader& Reader);
float ReadPlanerLaenge(TReader& Reader);
float ReadPlanerDicke(TReader& Reader);
// The months a planner shows: 1 to 12.
int32_t ReadPlanerMonate(TReader& Reader);

// A planner's text in Rect less Dx left and right and Dy at top and
// bottom, in the font's colour, turned by Angle degrees.
void DrawPlanerText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text, const TGPRectF& Rect,
                    StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle, float Dx, float Dy);

class TPlanerInfosBasis {
public:
    ~TPlanerInfosBasis();
    TPlanerInfosBasis(const TPlanerInfosBasis&) = delete;
    TPlanerInfosBasis& operator=(const TPlanerInfosBasis&) = delete;

    // The text in Rect less a hundredth (at least 2) on every side.
    void DrawInfoText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text, const TGPRectF& Rect,
                      StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle) const;

    int32_t Monate() const { return FMonate; }
    void SetMonate(int32_t Value) { FMonate = Value; }
    TSpZeGroesse MonGroesse() const { return FMonGroesse; }
    void SetMonGroesse(TSpZeGroesse Value) { FMonGroesse = Value; }
    float MonRelativ() const { return FMonRelativ; }
    void SetMonRelativ(float Value) { FMonRelativ = Value; }
    float MonFest() const { return FMonFest; }
    void SetMonFest(float Value) { FMonFest = Value; }
    TFillInfo& MonFuellung() const { return *FMonFuellung; }
    TSpZeGroesse DatGroesse() const { return FDatGroesse; }
    void SetDatGroesse(TSpZeGroesse Value) { FDatGroesse = Value; }
    float DatRelativ() const { return FDatRelativ; }
    void SetDatRelativ(float Value) { FDatRelativ = Value; }
    float DatFest() const { return FDatFest; }
    void SetDatFest(float Value) { FDatFest = Value; }
    bool HTLVwDicke() const { return FHTLVwDicke; }
    void SetHTLVwDicke(bool Value) { FHTLVwDicke = Value; }
    float HTLDicke() const { return FHTLDicke; }
    void SetHTLDicke(float Value) { FHTLDicke = Value; }
    bool HTLVwFarbe() const { return FHTLVwFarbe; }
    void SetHTLVwFarbe(bool Value) { FHTLVwFarbe = Value; }
    ARGB HTLFarbe() const { return FHTLFarbe; }
    void SetHTLFarbe(ARGB Value) { FHTLFarbe = Value; }
    bool VTLVwDicke() const { return FVTLVwDicke; }
    void SetVTLVwDicke(bool Value) { FVTLVwDicke = Value; }
    float VTLDicke() const { return FVTLDicke; }
    void SetVTLDicke(float Value) { FVTLDicke = Value; }
    bool VTLVwFarbe() const { return FVTLVwFarbe; }
    void SetVTLVwFarbe(bool Value) { FVTLVwFarbe = Value; }
    ARGB VTLFarbe() const { return FVTLFarbe; }
    void SetVTLFarbe(ARGB Value) { FVTLFarbe = Value; }

    // The working sizes of the layout.
    float AktHTLSize() const { return FAktHTLSize; }
    float AktVTLSize() const { return FAktVTLSize; }
    float AktSpaWidth() const { return FAktSpaWidth; }
    float AktMonHeight() const { return FAktMonHeight; }
    float AktZeiHeight() const { return FAktZeiHeight; }

protected:
    // The start values of the month band's and the date row's lengths.
    TPlanerInfosBasis(float MonRelativ, float MonFest, float DatRelativ, float DatFest);

    // All of Source's shared settings; the working sizes stay.
    void AssignBasis(const TPlanerInfosBasis& Source);
    // The month band's size and fill and the date row's size, one after
    // the other in the records.
    void ReadGroessen(TReader& Reader);
    void WriteGroessen(TWriter& Writer) const;
    // The two separators, one after the other in the records.
    void ReadTrennlinien(TReader& Reader);
    void WriteTrennlinien(TWriter& Writer) const;
    // The separators' working thicknesses: their own where used, else 0.
    void UpdateTrennlinien();

    float FAktHTLSize = 0;
    float FAktVTLSize = 0;
    float FAktSpaWidth = 0;
    float FAktMonHeight = 0;
    float FAktZeiHeight = 0;
    int32_t FMonate = 1;
    TSpZeGroesse FMonGroesse = szgGleich;
    float FMonRelativ;
    float FMonFest;
    std::unique_ptr<TFillInfo> FMonFuellung;
    TSpZeGroesse FDatGroesse = szgGleich;
    float FDatRelativ;
    float FDatFest;
    bool FHTLVwDicke = false;
    float FHTLDicke = 6;
    bool FHTLVwFarbe = false;
    ARGB FHTLFarbe = 0xFF000000;
    bool FVTLVwDicke = false;
    float FVTLDicke = 6;
    bool FVTLVwFarbe = false;
    ARGB FVTLFarbe = 0xFF000000;
};
