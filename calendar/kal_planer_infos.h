#pragma once

// The settings of the month, staff, booking and school-holiday planners:
// one row per person, resource or German state, what all rows show, the
// month band, the date row and the header column with their sizes and
// fills, and the separators between months.

#include "calendar/fam_planer_infos.h"
#include "calendar_data/staaten.h"

#include <memory>
#include <vector>

class TPersonInfo;
class TRessource;

// What the planner's rows show: nothing, a person's schedule, a person's
// resource bookings, the bookings of a resource, the school holidays of a
// German state.
enum TKalPlanerInh : uint8_t { kpiLeer, kpiPersZeitplan, kpiPersResBeleg, kpiResBelgung, kpiSchulfereien };
constexpr int32_t KalPlanerInhCount = kpiSchulfereien + 1;

// One planner row.
class TKalPlaZeile {
public:
    TKalPlaZeile();
    explicit TKalPlaZeile(const TKalPlaZeile& Source);
    explicit TKalPlaZeile(TReader& Reader);
    ~TKalPlaZeile();
    TKalPlaZeile& operator=(const TKalPlaZeile&) = delete;

    void Assign(const TKalPlaZeile& Source);
    void UpdateUsedResources();
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    const QString& ZekText() const { return FZekText; }
    void SetZekText(const QString& Value) { FZekText = Value; }
    TFontInfo& ZekFont() const { return *FZekFont; }
    TFillInfo& ZekFuellung() const { return *FZekFuellung; }
    bool Fuellen() const { return FFuellen; }
    void SetFuellen(bool Value) { FFuellen = Value; }
    ARGB FuellFarbe() const { return FFuellFarbe; }
    void SetFuellFarbe(ARGB Value) { FFuellFarbe = Value; }
    TFontInfo& ZellFont() const { return *FZellFont; }
    bool HatInhalt() const { return FHatInhalt; }
    void SetHatInhalt(bool Value) { FHatInhalt = Value; }
    // Person and resource are kept by their ids and looked up when asked:
    // one the data dialogs deleted gives the shared default person or
    // resource. Null while the program has no such list.
    TPersonInfo* PersonInfo() const;
    void SetPersonInfo(const TPersonInfo* Value);
    int32_t PersonID() const { return FPersonID; }
    TRessource* Ressource() const;
    void SetRessource(const TRessource* Value);
    int32_t RessourceID() const { return FRessourceID; }
    TDE_Bundesland Bundesland() const { return FBundesland; }
    void SetBundesland(TDE_Bundesland Value) { FBundesland = Value; }

    // The text in Rect without an inset, turned by Angle.
    void DrawZellText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text, const TGPRectF& Rect,
                      StringAlignment AlignmentH, StringAlignment AlignmentV, float Angle) const;

private:
    QString FZekText;
    std::unique_ptr<TFontInfo> FZekFont;
    std::unique_ptr<TFillInfo> FZekFuellung;
    bool FFuellen = false;
    ARGB FFuellFarbe = 0;
    std::unique_ptr<TFontInfo> FZellFont;
    bool FHatInhalt = true;
    int32_t FPersonID = 0;
    int32_t FRessourceID = 0;
    TDE_Bundesland FBundesland;
};

// The settings of the five planners.
class TKalPlanerInfos : public TPlanerInfosBasis {
public:
    // Four default rows.
    TKalPlanerInfos();
    ~TKalPlanerInfos();
    TKalPlanerInfos(const TKalPlanerInfos&) = delete;
    TKalPlanerInfos& operator=(const TKalPlanerInfos&) = delete;

    // Copies of Source's rows and all its settings; the working sizes stay.
    void Assign(const TKalPlanerInfos& Source);
    void UpdateUsedResources();
    // The rows present are replaced by the stored ones.
    void Read(TReader& Reader);
    void Write(TWriter& Writer) const;

    // --- layout and painting. KalFont is the calendar object's text
    // font, the month font and the alignments its month name's, the
    // grids its grid lines.
    // The working sizes for OutRect and the months from AktMonat.
    void UpdateSizes(const TGPRectF& OutRect, int32_t AktMonat, int32_t AktJahr);
    // A block's width: 31 day columns when several months stand one below
    // the other, else the month's days.
    float MonBlkWidth(int32_t Monat, int32_t Jahr) const;
    float MonBlkHeight() const;
    // The header column beside a block whose top-left corner OutRect
    // gives: the corner with month name and year, the row headers.
    void PaintZeKopf(TMyGraphics& Graphics, const TGPRectF& OutRect, const TFontInfo& KalFont,
                     const TFontInfo& MonFont, const QString& MonName, int32_t AktJahr,
                     const TLinienInfo& HGitter) const;
    // The month band at the top of the block OutRect.
    void PaintMonZeile(TMyGraphics& Graphics, const TGPRectF& OutRect, const TFontInfo& KalFont,
                       const TFontInfo& MonFont, const QString& Monat, StringAlignment AlignmentH,
                       StringAlignment AlignmentV, const TLinienInfo& HGitter) const;
    // The rows' cells of Tage days: background by kind of day and the
    // subject's entries.
    void PaintZellen(TMyGraphics& Graphics, const TGPRectF& OutRect, bool Vertikal,
                     const TTagInhaltInfos& TagInhaltInfos, int32_t Tage, int32_t Monat, int32_t Jahr) const;
    // Separators and grid of a block; HorzTrennLinie draws the separator
    // above it.
    void PaintGitter(TMyGraphics& Graphics, const TGPRectF& OutRect, const TLinienInfo& HGitter,
                     const TLinienInfo& VGitter, int32_t Tage, bool HorzTrennLinie) const;
    // A row header's text: its own, else by the content the subject's
    // abbreviation or name.
    QString ZeKopfText(const TKalPlaZeile& Zeile) const;
    // The corner's text: the month name and the year, as they are shown.
    QString DaKText(const QString& MonName, int32_t Jahr) const;

    int32_t Count() const { return FZeilen.Count(); }
    // Deletes rows from the end or appends default ones.
    void SetCount(int32_t Value) { FZeilen.SetCount(Value); }
    TKalPlaZeile& Zeile(int32_t Index) const { return FZeilen[Index]; }
    TKalPlaZeile& InsertZeile(int32_t Index) { return FZeilen.Insert(Index); }
    void RemoveZeile(int32_t Index) { FZeilen.Remove(Index); }

    TKalPlanerInh KalPlanerInh() const { return FKalPlanerInh; }
    void SetKalPlanerInh(TKalPlanerInh Value) { FKalPlanerInh = Value; }
    bool MonateVert() const { return FMonateVert; }
    void SetMonateVert(bool Value) { FMonateVert = Value; }
    bool ZeigeMonat() const { return FZeigeMonat; }
    void SetZeigeMonat(bool Value) { FZeigeMonat = Value; }
    bool ZeigeKuerzel() const { return FZeigeKuerzel; }
    void SetZeigeKuerzel(bool Value) { FZeigeKuerzel = Value; }
    TFontInfo& ZeKopfFont() const { return *FZeKopfFont; }
    StringAlignment ZeKHorzAusr() const { return FZeKHorzAusr; }
    void SetZeKHorzAusr(StringAlignment Value) { FZeKHorzAusr = Value; }
    StringAlignment ZeKVertAusr() const { return FZeKVertAusr; }
    void SetZeKVertAusr(StringAlignment Value) { FZeKVertAusr = Value; }
    TSpZeGroesse ZeKGroesse() const { return FZeKGroesse; }
    void SetZeKGroesse(TSpZeGroesse Value) { FZeKGroesse = Value; }
    float ZeKRelativ() const { return FZeKRelativ; }
    void SetZeKRelativ(float Value) { FZeKRelativ = Value; }
    float ZeKFest() const { return FZeKFest; }
    void SetZeKFest(float Value) { FZeKFest = Value; }
    TFillInfo& ZeKFuellung() const { return *FZeKFuellung; }
    bool DaKMonat() const { return FDaKMonat; }
    void SetDaKMonat(bool Value) { FDaKMonat = Value; }
    bool DaKJahr() const { return FDaKJahr; }
    void SetDaKJahr(bool Value) { FDaKJahr = Value; }
    StringAlignment DaKHorzAusr() const { return FDaKHorzAusr; }
    void SetDaKHorzAusr(StringAlignment Value) { FDaKHorzAusr = Value; }
    StringAlignment DaKVertAusr() const { return FDaKVertAusr; }
    void SetDaKVertAusr(StringAlignment Value) { FDaKVertAusr = Value; }
    TFillInfo& DaKFuellung() const { return *FDaKFuellung; }
    bool SpaFuellen() const { return FSpaFuellen; }
    void SetSpaFuellen(bool Value) { FSpaFuellen = Value; }
    TZellFuellung& SpaFuellung() const { return *FSpaFuellung; }

    // The working sizes of the layout.
    float AktZeKWidth() const { return FAktZeKWidth; }
    float AktDatHeight() const { return FAktDatHeight; }

private:
    TKalPlanerInh FKalPlanerInh = kpiLeer;
    bool FMonateVert = false;
    TPlanerEintraege<TKalPlaZeile> FZeilen;
    bool FZeigeMonat = false;
    bool FZeigeKuerzel = false;
    std::unique_ptr<TFontInfo> FZeKopfFont;
    StringAlignment FZeKHorzAusr = StringAlignmentCenter;
    StringAlignment FZeKVertAusr = StringAlignmentCenter;
    TSpZeGroesse FZeKGroesse = szgFest;
    float FZeKRelativ = 5;
    float FZeKFest = 300;
    std::unique_ptr<TFillInfo> FZeKFuellung;
    bool FDaKMonat = false;
    bool FDaKJahr = false;
    StringAlignment FDaKHorzAusr = StringAlignmentCenter;
    StringAlignment FDaKVertAusr = StringAlignmentCenter;
    std::unique_ptr<TFillInfo> FDaKFuellung;
    bool FSpaFuellen = false;
    std::unique_ptr<TZellFuellung> FSpaFuellung;
    float FAktZeKWidth = 0;
    float FAktDatHeight = 0;
};
