#pragma once

// The calendar document: the layout of the one calendar the program edits.
// Besides the page tree of the layout base it holds the calendar's kind,
// paper format, period, page template, title and special page, holiday
// selection, appointment group, school-holiday state, languages, colour
// scheme and print range, and answers how many pages and sheets there are,
// which page shows a month and how the current month or week moves.
//
// Page indexes: 0 and above for calendar pages (sheet kind 0), -2 for the
// title page (sheet kind 1), -3 for the special page (sheet kind 2) and -4
// for the back of a booklet's title page (the title page).

#include "calendar/kalender_typen.h"
#include "calendar/layout_vorlagen.h"
#include "calendar_data/sprachen.h"
#include "calendar_data/staaten.h"
#include "document/layout_basis.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/date_time.h"

#include <QList>

#include <functional>
#include <memory>

class QListWidget;
class TGPBitmap;
class TGPHatchBrush;
class TGPExtPen;
class TKalenderSeite;
class TLayoutFeiertage;
class TLayoutSeite;
class TLayoutWindow;
class TTerminGruppe;

namespace Farbschema {
class TColorScheme;
}

class TLayoutKalender : public TLayoutBasis {
public:
    // A flip calendar of the format with the current template's pages,
    // registered as the program's document while it lives.
    TLayoutKalender(TLayoutWindow* Preview, TKalenderFormat KalenderFormat);
    ~TLayoutKalender() override;

    // --- replaced operations of the layout base
    void ReadValues(TReader& Reader) override;
    void WriteValues(TWriter& Writer) const override;
    void SetSelBlattFormat(TSheetSize Value) override;
    // A calendar of the same window and format with the base's values.
    std::unique_ptr<TLayoutBasis> Clone() const override;
    using TLayoutBasis::GetBereich;
    TLayoutBereich* GetBereich(TBlattArt BlattArt, int32_t SeitenIdx, TBereichTyp Bereich) override;
    TLayoutBereich* GetBereichAlt(int32_t Bereich) override;
    void SetDefault() override;
    void ReadLayer(TReader& Reader) override;
    void Reset() override;
    void UpdateUsedResources() override;
    void WriteLayer(TWriter& Writer) const override;

    // Empties layers, grid and guide lines of every page (the sheet kinds
    // stay, unlike the base's Clear).
    void Clear();
    // The objects of every page in the object overview, when it exists:
    // the calendar pages, then the title and the special page.
    void FillInspektorTree() const;

    // --- format and size
    // NeuHoehe1 >= 0 sets the area share first; the current format with
    // any NeuHoehe1 < 0 changes nothing.
    void SetFormat(TKalenderFormat KalenderFormat, float NeuHoehe1);
    void SetFormat(TKalenderFormat KalenderFormat, float Breite, float Hoehe, float NeuHoehe1);
    void SetSize(float Breite, float Hoehe);
    // Landscape formats; kfSonder when wider than high.
    bool GetKalSeitenOrientation() const;

    // --- period
    bool BasisIstMonat() const;
    int32_t MonateProSeite() const;
    float WochenProSeite() const;
    TDateTime StartDate() const;
    uint16_t StartJahr() const;
    uint16_t StartMonat() const;
    uint16_t StartWoche() const;
    void UpdateKalenderEnde();
    QString GetZeitraum() const;
    void GetStartOfLastPage(uint16_t& Monat, uint16_t& Jahr) const;

    // --- counts
    int32_t AnzahlSeiten() const;
    int32_t KalenderSeiten() const;
    float SeitenProBlatt() const;
    float AnzahlBlaetter() const;
    float BlaetterProSeite() const;
    bool BeidseitigerDruck() const;
    bool HatTitelseite() const;
    bool HatSonderseite() const;

    // --- pages
    TKalenderSeite* GetKalenderSeite(int32_t Index) const;
    TKalenderSeite* GetStandardSeite() const { return GetKalenderSeite(0); }
    TKalenderSeite* GetSeite(bool GeradeSeite) const;
    TKalenderSeite* GetSeiteVonMonat(int32_t Monat, int32_t Jahr) const;
    int32_t GetSeitenIndex(int32_t AktMonat, int32_t AktJahr) const;
    TKalenderSeite* GetSeiteVonIndex(int32_t Index) const;
    TKalenderSeite* GetDruckSeite(int32_t Seite, int32_t Monat, int32_t Jahr) const;
    // The current layer of the page that owns the area; calendar page 0's
    // when none does.
    TLayer* GetLayer(const TLayoutBereich* Bereich) const;
    void SetAktLayout(TLayoutVorlage* Value);
    void ChangeAktLayout(TLayoutVorlage* Layout, bool DelUnused);
    TSeitenTabs CreateTabs() const;
    // The page settings, or the area settings, onto every other page.
    void CopyToAllPages(const TLayoutSeite& Source);
    void CopyToAllPages(const TLayoutBereich& Source);
    void UpdateBereichGroessen();
    void OffsetAllRects(float OffsetX, float OffsetY);
    void RestoreAllRects();
    // The full rectangle of the first calendar page.
    TGPRectF Komplett() const;

    // --- navigation (months 1..12); true when the result left the range
    bool NextMonth(uint16_t& Monat, uint16_t& Jahr) const;
    bool PrevMonth(uint16_t& Monat, uint16_t& Jahr) const;
    bool NextPrintMonth(uint16_t& Monat, uint16_t& Jahr) const;
    bool PrevPrintMonth(uint16_t& Monat, uint16_t& Jahr) const;
    bool NextWeek(uint16_t& Woche, uint16_t& Jahr, uint16_t& Monat);
    bool PrevWeek(uint16_t& Woche, uint16_t& Jahr);
    void BeginWeekPrint(uint16_t Week, uint16_t Year);
    void OffsetAktDatum(int32_t Delta, uint16_t& AktMonat, uint16_t& AktJahr) const;
    void OffsetAktDatum(uint16_t& AktMonat, uint16_t& AktJahr, bool Decrement) const;
    bool OffsetAktDatum(int32_t AktSeitenIdx, int32_t NeuSeitenIdx, uint16_t& AktMonat, uint16_t& AktJahr) const;

    // --- print page list
    // Empties Seiten and fills it with the checkable entries of
    // DruckSeitenListe (the key as the item's Qt::UserRole data), checked
    // where OldSelected holds the key.
    void FuelleDruckSeiten(QListWidget& Seiten, const QList<int32_t>& OldSelected, uint16_t SMonat,
                           uint16_t SJahr) const;

    // --- calendar data
    // The dated holidays of the start year and the two following.
    void BerechneTermine() const;
    static void InitSprachenInfo(TSprachenInfo& Info, const QString& Trenner);

    // --- sheets, print geometry and marks
    TPrinterOrientation GetPageOrientation() const;
    void GetDruckbereich();
    void PaintDruckbereich(TMyGraphics& Graphics) const;
    void PaintAnschnitte(TMyGraphics& Graphics) const;
    void PaintHeftung(TMyGraphics& Graphics) const;
    void PaintTrenner(TMyGraphics& Graphics) const;
    TGPSize GetBmpLargeSize() const;
    TGPSize GetBmpSmallSize() const;
    TGPSize GetBmpPrintSize() const;
    // Boolean True and the first page's picture, drawn by Paint, as a
    // binary PNG value.
    void SchreibeVorschau(TWriter& Writer, const std::function<void(void* Data, TMyGraphics& Graphics)>& Paint,
                          void* Data) const;

    // --- properties
    TLayoutWindow* Preview() const { return FPreview; }
    TKalenderArt KalenderArt() const { return FKalenderArt; }
    void SetKalenderArt(TKalenderArt Value) { FKalenderArt = Value; }
    TKalenderFormat KalenderFormat() const { return FKalenderFormat; }
    bool VerwTitelseite() const { return FVerwTitelseite; }
    void SetVerwTitelseite(bool Value) { FVerwTitelseite = Value; }
    bool VerwSonderseite() const { return FVerwSonderseite; }
    void SetVerwSonderseite(bool Value) { FVerwSonderseite = Value; }
    TSonderLage SonderLage() const { return FSonderLage; }
    void SetSonderLage(TSonderLage Value) { FSonderLage = Value; }
    THeftKalType HeftKalType() const { return FHeftKalType; }
    void SetHeftKalType(THeftKalType Value) { FHeftKalType = Value; }
    TLayoutVorlage* SelLayout() const { return FSelLayout; }
    void SetSelLayout(TLayoutVorlage* Value) { FSelLayout = Value; }
    TLayoutVorlage* AktLayout() const { return FAktLayout; }
    TKalenderSeite* Titelseite() const { return FTitelseite.get(); }
    TKalenderSeite* Sonderseite() const { return FSonderseite.get(); }
    TSeitenZeitraum SeitenZeitraum() const { return FSeitenZeitraum; }
    void SetSeitenZeitraum(TSeitenZeitraum Value) { FSeitenZeitraum = Value; }
    bool Jahresanfang() const { return FJahresanfang; }
    void SetJahresanfang(bool Value) { FJahresanfang = Value; }
    uint16_t AnfangJahr() const { return FAnfangJahr; }
    void SetAnfangJahr(uint16_t Value) { FAnfangJahr = Value; }
    uint16_t AnfangMonat() const { return FAnfangMonat; }
    void SetAnfangMonat(uint16_t Value) { FAnfangMonat = Value; }
    uint16_t AnfangWoche() const { return FAnfangWoche; }
    void SetAnfangWoche(uint16_t Value) { FAnfangWoche = Value; }
    TDateTime EndeDate() const { return FEndeDate; }
    uint16_t EndeJahr() const { return FEndeJahr; }
    uint16_t EndeMonat() const { return FEndeMonat; }
    uint16_t EndeWoche() const { return FEndeWoche; }
    uint16_t ZeitraumMonate() const { return FZeitraumMonate; }
    void SetZeitraumMonate(uint16_t Value) { FZeitraumMonate = Value; }
    uint16_t ZeitraumWochen() const { return FZeitraumWochen; }
    void SetZeitraumWochen(uint16_t Value) { FZeitraumWochen = Value; }
    // The group of that id, resolved when asked (the standard group for an
    // id that names none); null while the group list does not exist.
    TTerminGruppe* TerminGruppe() const;
    int32_t TerminGruppeID() const { return FTerminGruppeID; }
    void SetTerminGruppe(const TTerminGruppe* Value);
    bool Schulferien() const { return FSchulferien; }
    void SetSchulferien(bool Value) { FSchulferien = Value; }
    TDE_Bundesland Bundesland() const { return FBundesland; }
    void SetBundesland(TDE_Bundesland Value) { FBundesland = Value; }
    TLayoutFeiertage& Feiertage() const { return *FFeiertage; }
    Farbschema::TColorScheme& FarbSchema() const { return *FFarbSchema; }
    uint16_t DruStartJahr() const { return FDruStartJahr; }
    void SetDruStartJahr(uint16_t Value) { FDruStartJahr = Value; }
    uint16_t DruStartMonat() const { return FDruStartMonat; }
    void SetDruStartMonat(uint16_t Value) { FDruStartMonat = Value; }
    uint16_t DruEndeJahr() const { return FDruEndeJahr; }
    void SetDruEndeJahr(uint16_t Value) { FDruEndeJahr = Value; }
    uint16_t DruEndeMonat() const { return FDruEndeMonat; }
    void SetDruEndeMonat(uint16_t Value) { FDruEndeMonat = Value; }
    float WeekStep() const { return FWeekStep; }
    float ProzHoehe1() const { return FProzHoehe1; }
    void SetProzHoehe1(float Value);
    TSprachenInfo TagSprachen;
    TSprachenInfo MonSprachen;

private:
    void BaueKalenderSeiten();
    void ForAllPages(const std::function<void(TKalenderSeite&)>& Action) const;
    void ReadAlt(TReader& Reader);
    void ReadNeu(TReader& Reader);
    static void ReadSprachen(TReader& Reader, TSprachenInfo& Info);
    static void WriteSprachen(TWriter& Writer, const TSprachenInfo& Info);
    // The number of pages, week- or month-based, rounded up (not the
    // booklet's 14).
    int32_t SeitenAufgerundet() const;

    TLayoutWindow* FPreview;
    TKalenderArt FKalenderArt = kaKlappKalender;
    TKalenderFormat FKalenderFormat = kfUnbekannt;
    bool FVerwTitelseite = true;
    bool FVerwSonderseite = true;
    TSonderLage FSonderLage = slEnde;
    THeftKalType FHeftKalType = hktAnfang;
    TLayoutVorlage* FSelLayout = nullptr;
    TLayoutVorlage* FAktLayout = nullptr;
    std::unique_ptr<TKalenderSeite> FTitelseite;
    std::unique_ptr<TKalenderSeite> FSonderseite;
    TSeitenZeitraum FSeitenZeitraum = sz1Monat;
    bool FJahresanfang = true;
    uint16_t FAnfangJahr = 0;
    uint16_t FAnfangMonat = 1;
    uint16_t FAnfangWoche = 1;
    TDateTime FEndeDate = 0;
    uint16_t FEndeJahr = 0;
    uint16_t FEndeMonat = 0;
    uint16_t FEndeWoche = 0;
    uint16_t FZeitraumMonate = 12;
    uint16_t FZeitraumWochen = 53;
    int32_t FTerminGruppeID = 0;
    bool FSchulferien = true;
    TDE_Bundesland FBundesland = DE_NW;
    std::unique_ptr<TLayoutFeiertage> FFeiertage;
    std::unique_ptr<Farbschema::TColorScheme> FFarbSchema;
    uint16_t FDruStartJahr = 0;
    uint16_t FDruStartMonat = 0;
    uint16_t FDruEndeJahr = 0;
    uint16_t FDruEndeMonat = 0;
    float FWeekStep = 0;
    float FProzHoehe1 = 1.0f;
    QString FReserviert1;
    QString FReserviert2;
    double FReserviertZahl = 0;
};

// The program's calendar document; null while there is none.
TLayoutKalender* GetLayoutKalender();
// The calendar page the editor shows; null while none is shown.
TKalenderSeite* GetAktSeite();

// The drawing objects of the page marks: the hatch brush of the
// unprintable parts and the blue and the yellow dashed pen of the fold
// line. Made by InitLayoutKalender, which also makes the page templates
// and tells the calendar data where the current calendar's holiday
// selection, group and school-holiday state are; DoneLayoutKalender
// undoes it.
extern std::unique_ptr<TGPHatchBrush> DruckbereichBrush;
extern std::unique_ptr<TGPExtPen> TrennerPenBlau;
extern std::unique_ptr<TGPExtPen> TrennerPenGelb;
void InitLayoutKalender();
void DoneLayoutKalender();
