#pragma once

// The page tree of a layout document: the layout (sheet size, bleed, cut
// marks, printer and sheet format, default font) owns its sheet kinds, a
// sheet kind owns its pages, a page owns its areas, and the objects of the
// layout sit in areas. All lengths are tenths of a millimetre.
//
// The classes are bases: a document derives its layout, page and area
// classes, builds its sheet kinds, pages and areas from its own settings
// and rebuilds them before the base record is read, since the record holds
// no counts.

#include "document/layout_printer.h"
#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <QIcon>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TFillInfo;
class TFillPicture;
class TFontInfo;
class TGPGraphicsPath;
class TGPPen;
class TLayer;
class TLayoutBasisSeite;
class TLayoutBereich;
class TLayoutBlatt;
class TMyGraphics;
class TReader;
class TStringList;
class TWriter;

// The kind of a sheet (0..6); the calendar document uses 0 (calendar
// pages), 1 (title page) and 2 (special page).
using TBlattArt = uint8_t;
// The type of an area on its page (0..6): its index in the page's list.
using TBereichTyp = uint8_t;

enum TAnschnSeite : uint8_t { asLinks, asOben, asRechts, asUnten };

// The sides of an area that touch the bleed; side s is bit s.
class TAnschnSeiten {
public:
    constexpr TAnschnSeiten() = default;
    constexpr TAnschnSeiten(std::initializer_list<TAnschnSeite> Seiten)
    {
        for (const TAnschnSeite s : Seiten)
            Include(s);
    }
    constexpr bool Contains(TAnschnSeite s) const { return (FBits & Bit(s)) != 0; }
    constexpr void Include(TAnschnSeite s) { FBits |= Bit(s); }
    constexpr void Exclude(TAnschnSeite s) { FBits &= static_cast<uint8_t>(~Bit(s)); }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr bool operator==(const TAnschnSeiten&) const = default;

private:
    static constexpr uint8_t Bit(TAnschnSeite s) { return static_cast<uint8_t>(1u << s); }
    uint8_t FBits = 0;
};

// The pens of the bleed lines; made by InitLayoutBasis.
extern std::unique_ptr<TGPPen> AnschnittPen;
extern std::unique_ptr<TGPPen> AnschnittBackPen;
void InitLayoutBasis();
void DoneLayoutBasis();

// Reads a Boolean and, when it is true, passes over the next value: the
// preview picture at the head of a layout file.
void SkipPreviewImage(TReader& Reader);

// ------------------------------------------------------------------ layout

class TLayoutBasis : public TObject {
public:
    // An empty sheet-kind list, then SetDefault.
    TLayoutBasis();
    ~TLayoutBasis() override;
    TLayoutBasis(const TLayoutBasis&) = delete;
    TLayoutBasis& operator=(const TLayoutBasis&) = delete;

    // The operations a document may replace, in their order.
    virtual void AdjustOuterRect(TGPRectF& Rect, TAnschnSeiten Sides);
    virtual std::unique_ptr<TLayoutBlatt> CreateBlatt(TBlattArt BlattArt);
    // A plain area of type 0 on the first page of sheet kind 0, for the
    // old layout record.
    virtual std::unique_ptr<TLayoutBereich> CreateBereich();
    virtual void _ReadV2(TReader& Reader);
    virtual void _ReadV12(TReader& Reader);
    virtual void _ReadV27(TReader& Reader);
    virtual void ReadBlattArten(TReader& Reader);
    virtual void ReadValues(TReader& Reader);
    virtual void WriteBlattArten(TWriter& Writer) const;
    virtual void WriteValues(TWriter& Writer) const;
    virtual void SetSelBlattFormat(TSheetSize Value);
    // The layout record of a layout file; false (never an exception) when
    // reading failed, the values read before staying.
    virtual bool _Read(TReader& Reader);
    virtual void FillBereiche(TStringList& Strings);
    virtual void FillBereiche(TBlattArt BlattArt, TStringList& Strings);
    // The layout's own values and font and the margin path; sheet kinds,
    // pages and areas are not copied.
    virtual void Assign(const TLayoutBasis& Source);
    virtual std::unique_ptr<TLayoutBasis> Clone() const = 0;
    // The area of that type on the first page of sheet kind 0, on page
    // SeitenIdx of sheet kind 0 or on page SeitenIdx of BlattArt; null when
    // page or area does not exist.
    virtual TLayoutBereich* GetBereich(TBereichTyp Bereich);
    virtual TLayoutBereich* GetBereich(int32_t SeitenIdx, TBereichTyp Bereich);
    virtual TLayoutBereich* GetBereich(TBlattArt BlattArt, int32_t SeitenIdx, TBereichTyp Bereich);
    // The area by the numbering of layout records up to version 12.
    virtual TLayoutBereich* GetBereichAlt(int32_t Bereich) = 0;
    // The layout has no size yet.
    virtual bool IsDefault() const;
    virtual void SetDefault();
    virtual void ReadLayer(TReader& Reader);
    // Every page back to its default look.
    virtual void Reset();
    virtual void UpdateUsedResources();
    virtual void WriteLayer(TWriter& Writer) const;

    void Clear();
    TLayoutBlatt* AddBlattArt(TBlattArt BlattArt);
    // The first sheet kind of that kind in list order; null when none.
    TLayoutBlatt* GetBlatt(TBlattArt BlattArt) const;
    int32_t AnzBlattArten() const { return int32_t(FBlattArten.size()); }
    // In list order: the reverse order of addition.
    TLayoutBlatt* BlattArten(int32_t Index) const;
    // Page SeitenIdx of sheet kind 0 or of BlattArt; null outside.
    TLayoutBasisSeite* GetSeite(int32_t SeitenIdx) const;
    TLayoutBasisSeite* GetSeite(TBlattArt BlattArt, int32_t SeitenIdx) const;

    float Breite() const { return FBreite; }
    void SetBreite(float Value) { FBreite = Value; }
    float Hoehe() const { return FHoehe; }
    void SetHoehe(float Value) { FHoehe = Value; }
    bool Anschnitte() const { return FAnschnitte; }
    void SetAnschnitte(bool Value) { FAnschnitte = Value; }
    float AnschnLinks() const { return FAnschnLinks; }
    void SetAnschnLinks(float Value) { FAnschnLinks = Value; }
    float AnschnRechts() const { return FAnschnRechts; }
    void SetAnschnRechts(float Value) { FAnschnRechts = Value; }
    float AnschnOben() const { return FAnschnOben; }
    void SetAnschnOben(float Value) { FAnschnOben = Value; }
    float AnschnUnten() const { return FAnschnUnten; }
    void SetAnschnUnten(float Value) { FAnschnUnten = Value; }
    bool AddAnschnitte() const { return FAddAnschnitte; }
    void SetAddAnschnitte(bool Value) { FAddAnschnitte = Value; }
    bool Schnittmarken() const { return FSchnittmarken; }
    void SetSchnittmarken(bool Value) { FSchnittmarken = Value; }
    ARGB SchnittmFarbe() const { return FSchnittmFarbe; }
    void SetSchnittmFarbe(ARGB Value) { FSchnittmFarbe = Value; }
    bool AvailSheetSizes() const { return FAvailSheetSizes; }
    void SetAvailSheetSizes(bool Value) { FAvailSheetSizes = Value; }
    const QString& SelDrucker() const { return FSelDrucker; }
    void SetSelDrucker(const QString& Value) { FSelDrucker = Value; }
    TSheetSize SelBlattFormat() const { return FSelBlattFormat; }
    TSheetSize AktBlattFormat() const { return FAktBlattFormat; }
    void SetAktBlattFormat(TSheetSize Value) { FAktBlattFormat = Value; }
    TFontInfo& FontInfo() const { return *FFontInfo; }
    void SetFontInfo(const TFontInfo& Value);
    TGPGraphicsPath& Raender() const { return *FRaender; }

    // The printed size: without the bleed when there is one.
    float DruckBreite() const;
    float DruckHoehe() const;
    // The bleed of a side in effect: 0 without bleed.
    float GetAnschnittLinks() const;
    float GetAnschnittRechts() const;
    float GetAnschnittOben() const;
    float GetAnschnittUnten() const;
    bool AktAddAnschnitte() const { return FAnschnitte && FAddAnschnitte; }
    TGPRectF GetPageRect() const;
    TGPRectF GetPrintRect() const;
    // The trimmed sheet inside the bleed.
    TGPRectF GetBlattRect() const;
    TGPRectF SeitenHaelfteOben() const;
    TGPRectF SeitenHaelfteUnten() const;
    // Removes the bleed from Rect on the given sides; Gedreht (the area
    // turned by 180 degrees) takes the opposite side's bleed.
    void SubAnschnitte(TGPRectF& Rect, TAnschnSeiten Sides, bool Gedreht) const;
    int32_t AnzAlleLayer() const;
    void RemoveImagePathInfos();

    // The print-file form of the record: read whatever the version.
    bool _ReadPrint(TReader& Reader);
    void _Write(TWriter& Writer) const;
    void _WritePrint(TWriter& Writer) const;

    // The cut marks around the page PageRect (bleed included) on the sheet.
    void PrintSchnittmarken(TMyGraphics& Graphics, const TGPRectF& PageRect, bool Center) const;

private:
    float FBreite = 0;
    float FHoehe = 0;
    bool FAnschnitte = false;
    float FAnschnLinks = 0;
    float FAnschnRechts = 0;
    float FAnschnOben = 0;
    float FAnschnUnten = 0;
    bool FAddAnschnitte = true;
    bool FSchnittmarken = true;
    ARGB FSchnittmFarbe = 0;
    bool FAvailSheetSizes = true;
    QString FSelDrucker;
    TSheetSize FSelBlattFormat = ssUnknown;
    TSheetSize FAktBlattFormat = ssUnknown;
    std::unique_ptr<TFontInfo> FFontInfo;
    std::unique_ptr<TGPGraphicsPath> FRaender;
    std::vector<std::unique_ptr<TLayoutBlatt>> FBlattArten;
};

// --------------------------------------------------------------- sheet kind

class TLayoutBlatt : public TObject {
public:
    // The layout argument is not kept.
    TLayoutBlatt(TLayoutBasis* Layout, TBlattArt BlattArt);
    ~TLayoutBlatt() override;
    TLayoutBlatt(const TLayoutBlatt&) = delete;
    TLayoutBlatt& operator=(const TLayoutBlatt&) = delete;

    virtual void ReadSeiten(TReader& Reader);
    virtual void WriteSeiten(TWriter& Writer) const;
    virtual bool _Read(TReader& Reader);
    virtual void _Write(TWriter& Writer) const;
    virtual void Reset();

    bool _ReadPrint(TReader& Reader) { return _Read(Reader); }
    void _WritePrint(TWriter& Writer) const { _Write(Writer); }

    TBlattArt BlattArt() const { return FBlattArt; }
    int32_t AnzSeiten() const { return int32_t(FSeiten.size()); }
    // The page at Index; null outside the array.
    TLayoutBasisSeite* Seiten(int32_t Index) const;

    void AddSeite(std::unique_ptr<TLayoutBasisSeite> Seite);
    // Takes the page out of the array and hands it to the caller; the
    // pages behind it move forward and take their new positions. Null for
    // a page that is not in the array.
    std::unique_ptr<TLayoutBasisSeite> DelSeite(TLayoutBasisSeite* Seite);
    // Frees the pages (from FromIdx on) after deleting their objects.
    void ClearSeiten();
    void ClearSeiten(int32_t FromIdx);
    // Frees the pages from FromIdx on after moving their objects onto
    // CopyToLayer.
    void ClearSeiten(int32_t FromIdx, TLayer* CopyToLayer);
    // The area at that index of the first page; null when there is none.
    TLayoutBereich* GetBereich(TBereichTyp Bereich) const;
    int32_t AnzAlleLayer() const;
    void ReadLayer(TReader& Reader);
    void WriteLayer(TWriter& Writer) const;
    void SetDefaultValues();
    void UpdateUsedResources();
    void RemoveImagePathInfos();

private:
    TBlattArt FBlattArt;
    std::vector<std::unique_ptr<TLayoutBasisSeite>> FSeiten;
};

// --------------------------------------------------------------------- page

class TLayoutBasisSeite : public TObject {
public:
    TLayoutBasisSeite(TLayoutBasis* Layout, TLayoutBlatt* Blatt, int32_t Index, const QString& Name);
    ~TLayoutBasisSeite() override;
    TLayoutBasisSeite(const TLayoutBasisSeite&) = delete;
    TLayoutBasisSeite& operator=(const TLayoutBasisSeite&) = delete;

    // The operations a page class replaces, in their order; the abstract
    // ones belong to the layout page with its layers.
    virtual float GetBreite() const;
    virtual TFontInfo& GetCurrentFontInfo() const;
    virtual float GetHoehe() const;
    virtual TFontInfo& GetParentFontInfo() const;
    virtual void _Read(TReader& Reader);
    virtual void _Write(TWriter& Writer) const;
    virtual int32_t AnzLayer() const;
    // Fill, font, UseParentFont, FullRect and FillRect.
    virtual void Assign(const TLayoutBasisSeite& Source);
    virtual void ChangeSize(float Breite, float Hoehe);
    virtual std::unique_ptr<TLayoutBasisSeite> Clone() const = 0;
    virtual void DelFelder() = 0;
    virtual void EmptyLayer() = 0;
    virtual void FillBereiche(TStringList& Strings);
    virtual void MoveFelderTo(TLayer* Layer) = 0;
    // The page fill behind everything, then every area's background;
    // nothing in the sketch view.
    virtual void PaintHintergrund(TMyGraphics& Graphics);
    // The page fill in FillRect, sketch view or not.
    virtual void PaintHintergrund(TMyGraphics& Graphics, const TGPRectF& FillRect);
    // The part of the page fill behind Bereich, in the area's coordinates.
    virtual void PaintHintergrund(TMyGraphics& Graphics, TLayoutBereich* Bereich);
    virtual void PaintObjekt(TMyGraphics& Graphics, bool DoClip, TGPRectF& OutRect);
    virtual void ReadLayer(TReader& Reader) = 0;
    virtual void WriteLayer(TWriter& Writer) const = 0;
    // Whether a grid made for the page starts out shown; pages of the
    // editor answer true.
    virtual bool GitterSichtbar() const;

    // The default look; derived pages call it.
    void SetDefaultValues();
    // Inserted before the first area whose type is not smaller.
    void AddBereich(std::unique_ptr<TLayoutBereich> Bereich);
    void DelBereich(int32_t Index);
    int32_t AnzahlBereiche() const { return int32_t(FBereiche.size()); }
    // The area at list index T; null when T is outside the list.
    TLayoutBereich* Bereiche(int32_t T) const;
    // Puts Bereich at index T when T lies in the list and hands back the
    // area it replaces; outside the list Bereich itself comes back.
    std::unique_ptr<TLayoutBereich> SetBereiche(int32_t T, std::unique_ptr<TLayoutBereich> Bereich);
    // The first area whose PaintRect holds the point, else the first area;
    // null on a page without areas.
    TLayoutBereich* GetBereich(float X, float Y) const;
    float DruckBreite() const;
    float DruckHoehe() const;
    void SubAnschnitte(TGPRectF& Rect, TAnschnSeiten Sides, bool Gedreht) const;
    void AdjustOuterRect(TGPRectF& Rect, TAnschnSeiten Sides) const;
    void RemoveImagePathInfos();
    void UpdateUsedResources();
    void PaintInnereMarkierungen(TMyGraphics& Graphics);

    TLayoutBasis* Layout() const { return FLayout; }
    TLayoutBlatt* Blatt() const { return FBlatt; }
    TBlattArt BlattArt() const;
    int32_t Index() const { return FIndex; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    TFillInfo& Fuellung() const { return *FFuellung; }
    // Takes Value as the page's fill; null keeps the present one.
    void SetFuellung(std::unique_ptr<TFillInfo> Value);
    TFontInfo& FontInfo() const { return *FFontInfo; }
    // Takes the values; UseParentFont stays.
    void SetFontInfo(const TFontInfo& Value);
    bool UseParentFont() const { return FUseParentFont; }
    void SetUseParentFont(bool Value) { FUseParentFont = Value; }
    float Breite() const { return GetBreite(); }
    float Hoehe() const { return GetHoehe(); }
    TFontInfo& CurrentFontInfo() const { return GetCurrentFontInfo(); }
    TFontInfo& ParentFontInfo() const { return GetParentFontInfo(); }
    TAnschnSeiten AnschnSeiten() const { return FAnschnSeiten; }
    const TGPRectF& FullRect() const { return FFullRect; }
    const TGPRectF& FillRect() const { return FFillRect; }
    int32_t SeitenID() const { return FSeitenID; }
    int32_t BeschnittL() const { return FBeschnittL; }
    int32_t BeschnittO() const { return FBeschnittO; }
    int32_t BeschnittR() const { return FBeschnittR; }
    int32_t BeschnittU() const { return FBeschnittU; }

protected:
    void SetAnschnSeiten(TAnschnSeiten Value) { FAnschnSeiten = Value; }
    void SetFullRect(const TGPRectF& Value) { FFullRect = Value; }
    void SetFillRect(const TGPRectF& Value) { FFillRect = Value; }
    void SetSeitenID(int32_t Value) { FSeitenID = Value; }
    void SetBeschnitt(int32_t L, int32_t O, int32_t R, int32_t U);

private:
    friend class TLayoutBlatt;
    // The page pool hands out the page IDs.
    friend class TSeitenPool;

    TLayoutBasis* FLayout;
    TLayoutBlatt* FBlatt;
    int32_t FIndex;
    QString FName;
    std::unique_ptr<TFillInfo> FFuellung;
    std::unique_ptr<TFontInfo> FFontInfo;
    bool FUseParentFont = true;
    std::vector<std::unique_ptr<TLayoutBereich>> FBereiche;
    TAnschnSeiten FAnschnSeiten;
    TGPRectF FFullRect;
    TGPRectF FFillRect;
    int32_t FSeitenID = 0;
    int32_t FBeschnittL = 0;
    int32_t FBeschnittO = 0;
    int32_t FBeschnittR = 0;
    int32_t FBeschnittU = 0;
};

// --------------------------------------------------------------------- area

class TLayoutBereich : public TObject {
public:
    // IconName: the resource of the dialog icon, none when empty or missing.
    TLayoutBereich(TBereichTyp BereichTyp, TLayoutBasisSeite* Seite, int32_t ImageIdx, const QString& IconName,
                   const QString& Name);
    ~TLayoutBereich() override;
    TLayoutBereich(const TLayoutBereich&) = delete;
    TLayoutBereich& operator=(const TLayoutBereich&) = delete;

    // The operations an area class replaces, in their order.
    // A new empty picture for the old records.
    virtual std::unique_ptr<TFillPicture> CreateImageInfos() const;
    // The full sheet width, but the printed height.
    virtual float GetBlattBreite() const;
    virtual float GetBlattHoehe() const;
    virtual const QIcon& GetDlgIcon() const;
    virtual int32_t GetImageIdx() const;
    virtual void ReadBasics(TReader& Reader);
    virtual void WriteBasics(TWriter& Writer) const;
    virtual void _ReadV2(TReader& Reader);
    virtual void _ReadV12(TReader& Reader);
    virtual float AktRandOben() const;
    virtual float AktRandUnten() const;
    // The look: KeineFuellung, margins, bleed sides, fill, font and
    // UseParentFont; not the size, place, flags or icon.
    virtual void Assign(const TLayoutBereich& Source);
    // A plain area of the same type, page, image index and name with this
    // area's look; no icon, no size.
    virtual std::unique_ptr<TLayoutBereich> Clone() const;
    virtual void CorrectFieldPos(TGPRectF& WinRect) const;
    virtual TFontInfo& GetCurrentFontInfo() const;
    virtual TFontInfo& GetParentFontInfo() const;
    virtual bool InBereich(const TLayoutBereich* Bereich) const;
    virtual void PaintAnschnitte(TMyGraphics& Graphics);
    virtual void PaintHintergrund(TMyGraphics& Graphics);
    virtual void PaintMarkierungen(TMyGraphics& Graphics, bool ToOrgPos, bool Gedreht);
    virtual void UpdateUsedResources();

    void SetDefaultValues();
    void SetValues(float Breite, float Hoehe, float OffsetX, float OffsetY);
    void ChangeSize(float Breite, float Hoehe, float OffsetX, float OffsetY);
    void ChangeSize(float Breite, float Hoehe);
    void ChangeSize(float Breite, float Hoehe, bool Gekippt);
    TGPSizeF SetDefault(float Breite, float Hoehe, float HorzRaender, float VertRaender);
    TGPSizeF SetDefault(float Breite, float Hoehe, float OffsetX, float OffsetY, float HorzRaender,
                        float VertRaender);
    TGPSizeF SetDefault(float Breite, float Hoehe, float HorzRaender, float VertRaender, bool Gekippt);
    TGPSizeF SetDefault(const QString& Name, float Breite, float Hoehe, float Links, float Oben, bool FlipShow,
                        bool FlipPrint, bool Rueckseite, TAnschnSeiten AnschnSeiten);
    void MoveToOffset();
    void MoveBack();
    void UpdateMousePos(float& X, float& Y) const;
    bool PtIsInBereichRect(const TGPPointF& Point) const;
    TGPRectF GetOuterRect() const;
    // The rectangle the grid covers: PaintRect without the bleed.
    TGPRectF GetGitterRect() const;
    // PaintRect without the bleed and inside the margins.
    TGPRectF GetInnerRect() const;
    TGPRectF GetOrgInnerRect() const;
    int32_t BeschnittL() const;
    int32_t BeschnittO() const;
    int32_t BeschnittR() const;
    int32_t BeschnittU() const;
    void LoadIcon(const QString& IconName);
    TLayoutBereich* This() { return this; }
    void RemoveImagePathInfos();

    // The area record: the current form, the old forms up to version 12.
    void _Read(TReader& Reader);
    void _Write(TWriter& Writer) const;

    // The area fill in FillRect unless KeineFuellung.
    void PaintHintergrund(TMyGraphics& Graphics, const TGPRectF& FillRect);
    // The area fill in PaintRect widened on each side.
    void PaintHintergrund(TMyGraphics& Graphics, float OffL, float OffT, float OffR, float OffB);
    // PaintProc, turned by 180 degrees within the area when the area is
    // shown turned and editing is not limited to an area.
    void PaintFliped(TMyGraphics& Graphics, const std::function<void(TMyGraphics&)>& PaintProc);
    // Hatches the strips of the area that the printer cannot print.
    void PaintDruckbereich(TMyGraphics& Graphics);

    TBereichTyp BereichTyp() const { return FBereichTyp; }
    TLayoutBasisSeite* Seite() const { return FSeite; }
    TLayoutBasis* Layout() const { return FSeite ? FSeite->Layout() : nullptr; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    float Breite() const { return FBreite; }
    float Hoehe() const { return FHoehe; }
    float OffsetX() const { return FOffsetX; }
    void SetOffsetX(float Value);
    float OffsetY() const { return FOffsetY; }
    void SetOffsetY(float Value);
    const TGPRectF& BereichRect() const { return FBereichRect; }
    const TGPRectF& PaintRect() const { return FPaintRect; }
    bool Rueckseite() const { return FRueckseite; }
    void SetRueckseite(bool Value) { FRueckseite = Value; }
    bool KeineFuellung() const { return FKeineFuellung; }
    void SetKeineFuellung(bool Value) { FKeineFuellung = Value; }
    bool FlipShow() const { return FFlipShow; }
    void SetFlipShow(bool Value) { FFlipShow = Value; }
    bool FlipPrint() const { return FFlipPrint; }
    void SetFlipPrint(bool Value) { FFlipPrint = Value; }
    bool Gedreht() const { return FGedreht; }
    float RandLinks() const { return FRndLinks; }
    void SetRandLinks(float Value) { FRndLinks = Value; }
    float RandRechts() const { return FRndRechts; }
    void SetRandRechts(float Value) { FRndRechts = Value; }
    float RandOben() const { return FRndOben; }
    void SetRandOben(float Value) { FRndOben = Value; }
    float RandUnten() const { return FRndUnten; }
    void SetRandUnten(float Value) { FRndUnten = Value; }
    TAnschnSeiten AnschnSeiten() const { return FAnschnSeiten; }
    void SetAnschnSeiten(TAnschnSeiten Value) { FAnschnSeiten = Value; }
    TFillInfo& Fuellung() const { return *FFuellung; }
    // A fill replaces the owned one; null is ignored.
    void SetFuellung(std::unique_ptr<TFillInfo> Value);
    TFontInfo& DefinedFontInfo() const { return *FFontInfo; }
    // Takes the values and switches UseParentFont off.
    void SetFontInfo(const TFontInfo& Value);
    bool UseParentFont() const { return FUseParentFont; }
    void SetUseParentFont(bool Value) { FUseParentFont = Value; }
    int32_t ImageIdx() const { return GetImageIdx(); }
    const QIcon& DlgIcon() const { return GetDlgIcon(); }
    TFontInfo& CurrentFontInfo() const { return GetCurrentFontInfo(); }
    TFontInfo& ParentFontInfo() const { return GetParentFontInfo(); }
    float BlattBreite() const { return GetBlattBreite(); }
    float BlattHoehe() const { return GetBlattHoehe(); }
    TGPRectF InnerRect() const { return GetInnerRect(); }
    TGPRectF OuterRect() const { return GetOuterRect(); }
    TGPRectF GitterRect() const { return GetGitterRect(); }

private:
    void SetRects(const TGPRectF& Rect);

    TBereichTyp FBereichTyp;
    TLayoutBasisSeite* FSeite;
    QString FName;
    float FBreite = 0;
    float FHoehe = 0;
    float FOffsetX = 0;
    float FOffsetY = 0;
    TGPRectF FBereichRect;
    TGPRectF FPaintRect;
    bool FRueckseite = false;
    bool FKeineFuellung = false;
    bool FFlipShow = false;
    bool FFlipPrint = false;
    bool FGedreht = false;
    float FRndLinks = 0;
    float FRndRechts = 0;
    float FRndOben = 0;
    float FRndUnten = 0;
    TAnschnSeiten FAnschnSeiten;
    std::unique_ptr<TFillInfo> FFuellung;
    std::unique_ptr<TFontInfo> FFontInfo;
    bool FUseParentFont = true;
    int32_t FImageIdx;
    QIcon FDlgIcon;
};
