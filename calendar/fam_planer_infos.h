#pragma once

// The settings of the family planner: one column per family member, each
// showing the vacations of a group in places of its own inside the day
// cell, with the sizes of the date column, the month name and the header
// row, and the separators between months and after the date column.

#include "calendar/planer_eintraege.h"
#include "calendar/planer_infos_basis.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/geometry_types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TFillInfo;
class TFontInfo;
class TLinienInfo;
class TMyGraphics;
class TReader;
class TStringList;
class TTagInhaltInfos;
class TTerminGruppe;
class TWriter;
class TZellFuellung;

// The kinds of information of a family member's column; the ordinal is
// also the category of a vacation.
enum TFamPlaInfoTyp : uint8_t {
    fpitFerien1,
    fpitFerien2,
    fpitUrlaub1,
    fpitUrlaub2,
    fpitUrlaub3,
    fpitUrlaub4,
    fpitSonst1,
    fpitSonst2,
    fpitSonst3,
    fpitSonst4,
};
constexpr int32_t FamPlaInfoTypCount = fpitSonst4 + 1;

enum TFamPlaZeigeMonat : uint8_t { fpzmNein, fpzmZeile, fpzmSpalte };
constexpr int32_t FamPlaZeigeMonatCount = fpzmSpalte + 1;

// Adds the display names of the kinds in order, each with its ordinal as
// the line's number.
void FillFamPlaInfoTypen(TStringList& Strings);

// The place of one kind inside a column's day cell, in the column's units.
class TFamPlaZellInfo {
public:
    void Assign(const TFamPlaZellInfo& Source);
    // Boolean shown, Integers Left, Top, Right, Bottom.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    bool Anzeigen() const { return FAnzeigen; }
    void SetAnzeigen(bool Value) { FAnzeigen = Value; }
    const TRect& Zelle() const { return FZelle; }
    void SetZelle(const TRect& Value) { FZelle = Value; }

private:
    bool FAnzeigen = false;
    TRect FZelle{6, 0, 6, 6};
};

// One family member's column.
class TFamPlaSpalte {
public:
    TFamPlaSpalte();
    explicit TFamPlaSpalte(const TFamPlaSpalte& Source);
    explicit TFamPlaSpalte(TReader& Reader);
    ~TFamPlaSpalte();
    TFamPlaSpalte& operator=(const TFamPlaSpalte&) = delete;

    void Assign(const TFamPlaSpalte& Source);
    void UpdateUsedResources();
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    TFamPlaZellInfo& GetZellInfo(TFamPlaInfoTyp Index) const { return *FZellInfos[Index]; }
    // The part of a day cell a kind's unit rectangle gives, kept inside
    // the column's grid.
    void GetInfoRect(TGPRectF& R, const TGPRectF& OutRect, const TRect& Zelle) const;
    // The text in Rect less a tenth of a unit (at least 2) on every side,
    // turned by Angle.
    void DrawZellText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text, const TGPRectF& Rect,
                      StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle) const;

    const QString& UebText() const { return FUebText; }
    void SetUebText(const QString& Value) { FUebText = Value; }
    TFontInfo& UebFont() const { return *FUebFont; }
    TFillInfo& UebFuellung() const { return *FUebFuellung; }
    TFontInfo& ZellFont() const { return *FZellFont; }
    bool VerwGruppe() const { return FVerwGruppe; }
    void SetVerwGruppe(bool Value) { FVerwGruppe = Value; }
    // The group is kept by its id and looked up when asked: a group the
    // data dialogs deleted gives the standard group. Null while the
    // program has no group list.
    TTerminGruppe* Gruppe() const;
    void SetGruppe(const TTerminGruppe* Value);
    int32_t GruppeID() const { return FGruppeID; }
    int32_t HorzEinheiten() const { return FHorzEinheiten; }
    void SetHorzEinheiten(int32_t Value) { FHorzEinheiten = Value; }
    int32_t VertEinheiten() const { return FVertEinheiten; }
    void SetVertEinheiten(int32_t Value) { FVertEinheiten = Value; }
    // The size of one unit, set when the planner is laid out.
    float EinhBreite() const { return FEinhBreite; }
    void SetEinhBreite(float Value) { FEinhBreite = Value; }
    float EinhHoehe() const { return FEinhHoehe; }
    void SetEinhHoehe(float Value) { FEinhHoehe = Value; }

private:
    QString FUebText;
    std::unique_ptr<TFontInfo> FUebFont;
    std::unique_ptr<TFillInfo> FUebFuellung;
    std::unique_ptr<TFontInfo> FZellFont;
    bool FVerwGruppe = false;
    int32_t FGruppeID = 0;
    std::array<std::unique_ptr<TFamPlaZellInfo>, FamPlaInfoTypCount> FZellInfos;
    int32_t FHorzEinheiten = 7;
    int32_t FVertEinheiten = 3;
    float FEinhBreite = 0;
    float FEinhHoehe = 0;
};

// The settings of the family planner.
class TFamPlanerInfos : public TPlanerInfosBasis {
public:
    // Four default columns.
    TFamPlanerInfos();
    ~TFamPlanerInfos();
    TFamPlanerInfos(const TFamPlanerInfos&) = delete;
    TFamPlanerInfos& operator=(const TFamPlanerInfos&) = delete;

    // Copies of Source's columns and all its settings; the working sizes
    // stay.
    void Assign(const TFamPlanerInfos& Source);
    void UpdateUsedResources();
    // The columns present are replaced by the stored ones.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // --- layout and painting. KalFont is the calendar object's text
    // font, the month font and the alignments its month name's, the
    // grids its grid lines; YPos runs down the planner.
    // The working sizes for OutRect and the months from AktMonat.
    void UpdateSizes(const TGPRectF& OutRect, int32_t AktMonat, int32_t AktJahr);
    // The header row: corner with the year, the members' headers and
    // the separators through it; YPos moves below it.
    void PaintSpKopf(TMyGraphics& Graphics, const TGPRectF& OutRect, const TFontInfo& KalFont, int32_t AktJahr,
                     const TLinienInfo& VGitter, float& YPos) const;
    void PaintMonZeile(TMyGraphics& Graphics, const TGPRectF& OutRect, const TFontInfo& KalFont,
                       const TFontInfo& MonFont, const QString& Monat, StringAlignment AlignmentH,
                       StringAlignment AlignmentV, const TLinienInfo& HGitter, float& YPos) const;
    // The month's name turned to run upwards.
    void PaintMonSpalte(TMyGraphics& Graphics, const TGPRectF& MonRect, const TFontInfo& KalFont,
                        const TFontInfo& MonFont, const QString& Monat, StringAlignment AlignmentH,
                        StringAlignment AlignmentV, const TLinienInfo& VGitter) const;
    // The members' cells of Tage days: background by kind of day and the
    // vacations of each column's group.
    void PaintZellen(TMyGraphics& Graphics, const TGPRectF& OutRect, const TTagInhaltInfos& TagInhaltInfos,
                     int32_t Tage, int32_t Monat, int32_t Jahr, float& YPos) const;
    // Separators and grid of one month.
    void PaintGitter(TMyGraphics& Graphics, const TGPRectF& OutRect, const TLinienInfo& HGitter,
                     const TLinienInfo& VGitter, int32_t Tage) const;

    int32_t Count() const { return FSpalten.Count(); }
    // Deletes columns from the end or appends default ones.
    void SetCount(int32_t Value) { FSpalten.SetCount(Value); }
    TFamPlaSpalte& Spalte(int32_t Index) const { return FSpalten[Index]; }
    TFamPlaSpalte& InsertSpalte(int32_t Index) { return FSpalten.Insert(Index); }
    void RemoveSpalte(int32_t Index) { FSpalten.Remove(Index); }

    TFamPlaZeigeMonat ZeigeMonat() const { return FZeigeMonat; }
    void SetZeigeMonat(TFamPlaZeigeMonat Value) { FZeigeMonat = Value; }
    bool ZeiFuellen() const { return FZeiFuellen; }
    void SetZeiFuellen(bool Value) { FZeiFuellen = Value; }
    TZellFuellung& ZeiFuellung() const { return *FZeiFuellung; }
    TFontInfo& SpKopfFont() const { return *FSpKopfFont; }
    StringAlignment SpKHorzAusr() const { return FSpKHorzAusr; }
    void SetSpKHorzAusr(StringAlignment Value) { FSpKHorzAusr = Value; }
    StringAlignment SpKVertAusr() const { return FSpKVertAusr; }
    void SetSpKVertAusr(StringAlignment Value) { FSpKVertAusr = Value; }
    TSpZeGroesse SpKGroesse() const { return FSpKGroesse; }
    void SetSpKGroesse(TSpZeGroesse Value) { FSpKGroesse = Value; }
    float SpKRelativ() const { return FSpKRelativ; }
    void SetSpKRelativ(float Value) { FSpKRelativ = Value; }
    float SpKFest() const { return FSpKFest; }
    void SetSpKFest(float Value) { FSpKFest = Value; }
    TFillInfo& SpKFuellung() const { return *FSpKFuellung; }
    bool ZeigeJahr() const { return FZeigeJahr; }
    void SetZeigeJahr(bool Value) { FZeigeJahr = Value; }
    StringAlignment JahrHorzAusr() const { return FJahrHorzAusr; }
    void SetJahrHorzAusr(StringAlignment Value) { FJahrHorzAusr = Value; }
    StringAlignment JahrVertAusr() const { return FJahrVertAusr; }
    void SetJahrVertAusr(StringAlignment Value) { FJahrVertAusr = Value; }

    // The working sizes of the layout.
    float AktDatWidth() const { return FAktDatWidth; }
    float AktMonWidth() const { return FAktMonWidth; }
    float AktSpKHeight() const { return FAktSpKHeight; }

private:
    float FAktDatWidth = 0;
    float FAktMonWidth = 0;
    float FAktSpKHeight = 0;
    TPlanerEintraege<TFamPlaSpalte> FSpalten;
    TFamPlaZeigeMonat FZeigeMonat = fpzmNein;
    bool FZeiFuellen = false;
    std::unique_ptr<TZellFuellung> FZeiFuellung;
    std::unique_ptr<TFontInfo> FSpKopfFont;
    StringAlignment FSpKHorzAusr = StringAlignmentCenter;
    StringAlignment FSpKVertAusr = StringAlignmentCenter;
    TSpZeGroesse FSpKGroesse = szgGleich;
    float FSpKRelativ = 5;
    float FSpKFest = 100;
    std::unique_ptr<TFillInfo> FSpKFuellung;
    bool FZeigeJahr = false;
    StringAlignment FJahrHorzAusr = StringAlignmentCenter;
    StringAlignment FJahrVertAusr = StringAlignmentCenter;
};
