/*
 * Implements the calendar document on top of the layout base. The calendar pages sit on sheet kind
 * 0 and are built by the current template, while the title page and the special page are owned
 * here. ForAllPages visits the calendar pages first, then those two, and the page-wide operations
 * of this file go through it. Page lookups map -2 and -4 to the title page and -3 to the special
 * page, and fall back to calendar page 0.
 */
#include "calendar/layout_kalender.h"

#include "base/zkw_options.h"
#include "calendar/blatt_formate.h"
#include "calendar/color_scheme.h"
#include "calendar/kalender_seite.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/festtage.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/termin_gruppen.h"
#include "calendar_data/wtermine.h"
#include "calendar_data/ztermine.h"
#include "document/document_state.h"
#include "drawing/gp_rects.h"
#include "platform/vcl/math_utils.h"

#include <cmath>

namespace {

// Area images of the title page (41, 43) and the special page (45, 47).
constexpr int32_t ImgTitel1 = 41;
constexpr int32_t ImgTitel2 = 43;
constexpr int32_t ImgSonder1 = 45;
constexpr int32_t ImgSonder2 = 47;

}  // namespace

// The order of steps matters. Sheet kinds 1 and 2 must exist before the title and special page
// take them. SetDefault picks the template before BaueKalenderSeiten asks it for pages. The pages
// must exist before SetFormat sizes them.
TLayoutKalender::TLayoutKalender(TLayoutWindow* Preview, TKalenderFormat KalenderFormat)
    : FPreview(Preview),
      FFeiertage(std::make_unique<TLayoutFeiertage>()),
      FFarbSchema(std::make_unique<Farbschema::TColorScheme>())
{
    FKalenderArt = kaKlappKalender;
    AddBlattArt(0);
    AddBlattArt(1);
    AddBlattArt(2);
    FTitelseite = std::make_unique<TKalenderSeite>(this, GetBlatt(1), -2, ImgTitel1, ImgTitel2,
                                                   QStringLiteral("Titelseite"));
    FSonderseite = std::make_unique<TKalenderSeite>(this, GetBlatt(2), -3, ImgSonder1, ImgSonder2,
                                                    QStringLiteral("Sonderseite"));
    SetDefault();
    BaueKalenderSeiten();
    // The 297 × 210 mm size is applied first. Because FKalenderFormat starts as kfUnbekannt, any
    // other format then gets past SetFormat's early return: a named format replaces the size with
    // its table size, and kfSonder keeps it.
    SetFormat(KalenderFormat, 2970, 2100, 1.0f);
    InitSprachenInfo(TagSprachen, QStringLiteral(", "));
    InitSprachenInfo(MonSprachen, QStringLiteral("/"));
    // The program's one document; a clone stays unregistered.
    if (!GetLayout())
        SetLayout(this);
}

// Unregisters only when this calendar is the registered one, so destroying an unregistered clone
// leaves the program's document in place.
TLayoutKalender::~TLayoutKalender()
{
    if (GetLayout() == this)
        SetLayout(nullptr);
    FFarbSchema.reset();
    FFeiertage.reset();
    FTitelseite.reset();
    FSonderseite.reset();
}

void TLayoutKalender::SetDefault()
{
    TLayoutBasis::SetDefault();
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(Date(), jahr, monat, tag);
    FKalenderArt = kaKlappKalender;
    FVerwTitelseite = true;
    FSonderLage = slEnde;
    FSeitenZeitraum = sz1Monat;
    FJahresanfang = true;
    // A new calendar begins with January of the year after the current date and covers 12 months
    // or 53 weeks.
    FAnfangJahr = uint16_t(jahr + 1);
    FAnfangMonat = 1;
    FAnfangWoche = 1;
    FZeitraumMonate = 12;
    FZeitraumWochen = 53;
    SetSchnittmarken(true);
    SetSchnittmFarbe(0xFFFF4500);
    // Without the template list, both template pointers keep what they held, and in the
    // constructor BaueKalenderSeiten then creates no pages.
    if (LayoutVorlagen)
        FSelLayout = FAktLayout = LayoutVorlagen->GetVorlage(ltLayout1);
    FTerminGruppeID = 0;
    FSchulferien = true;
    FBundesland = ::Bundesland < 16 ? TDE_Bundesland(::Bundesland) : DE_NW;
    FProzHoehe1 = 1.0f;
    FFeiertage->SetDefault();
    // The period changed: a new calendar covers its months from the start.
    UpdateKalenderEnde();
}

void TLayoutKalender::Reset()
{
    TLayoutBasis::Reset();
    FTitelseite->SetDefaultValues();
    FSonderseite->SetDefaultValues();
    InitSprachenInfo(TagSprachen, QStringLiteral(", "));
    InitSprachenInfo(MonSprachen, QStringLiteral("/"));
    FFarbSchema->Reset();
    FFarbSchema->SetUseScheme(false);
    FReserviert1.clear();
    FReserviert2.clear();
    FReserviertZahl = 0;
}

void TLayoutKalender::Clear()
{
    ForAllPages([](TKalenderSeite& Seite) { Seite.Clear(); });
}

// While this calendar is registered, the clone finds it and stays unregistered.
std::unique_ptr<TLayoutBasis> TLayoutKalender::Clone() const
{
    auto clone = std::make_unique<TLayoutKalender>(FPreview, FKalenderFormat);
    clone->TLayoutBasis::Assign(*this);
    return clone;
}

void TLayoutKalender::UpdateUsedResources()
{
    TLayoutBasis::UpdateUsedResources();
    FFarbSchema->UpdateUsedResources();
}

// A page on sheet kind 0 is visited only when it is a TKalenderSeite. The title and special page
// are always visited, even when HatTitelseite or HatSonderseite is false.
void TLayoutKalender::ForAllPages(const std::function<void(TKalenderSeite&)>& Action) const
{
    if (const TLayoutBlatt* blatt = GetBlatt(0))
        for (int32_t i = 0; i < blatt->AnzSeiten(); ++i)
            if (auto* seite = dynamic_cast<TKalenderSeite*>(blatt->Seiten(i)))
                Action(*seite);
    Action(*FTitelseite);
    Action(*FSonderseite);
}

// Without a template, the existing calendar pages stay. Areas and rectangles are then reset on all
// pages, including the title and special page.
void TLayoutKalender::BaueKalenderSeiten()
{
    if (FAktLayout)
        FAktLayout->CreateSeiten(*this, FZeitraumMonate, *GetBlatt(0));
    UpdateBereichGroessen();
    RestoreAllRects();
}

// ------------------------------------------------------------ format and size

void TLayoutKalender::SetFormat(TKalenderFormat KalenderFormat, float NeuHoehe1)
{
    // A negative NeuHoehe1 leaves the share alone. SetProzHoehe1 recomputes the areas only when
    // the value actually changes.
    if (NeuHoehe1 >= 0)
        SetProzHoehe1(NeuHoehe1);
    if (KalenderFormat == FKalenderFormat)
        return;
    FKalenderFormat = KalenderFormat;
    // kfSonder re-applies the current size, which still refreshes the areas and rectangles.
    // kfUnbekannt changes no size.
    if (KalenderFormat == kfSonder) {
        SetSize(Breite(), Hoehe());
    } else if (KalenderFormat != kfUnbekannt) {
        const TKalenderGroesse groesse = KalenderFormatGroesse(KalenderFormat);
        SetSize(float(groesse.Breite), float(groesse.Hoehe));
    }
    // A sheet format is chosen automatically only while none is selected (ssUnknown); a user's
    // choice stays.
    if (SelBlattFormat() == ssUnknown)
        SetAktBlattFormat(DefaultBlattFormat(FKalenderFormat, int32_t(Round(Breite())), int32_t(Round(Hoehe())),
                                             AvailSheetSizes(), AktAddAnschnitte()));
    LayoutPrinter().SetOrientation(GetPageOrientation());
    GetDruckbereich();
}

void TLayoutKalender::SetFormat(TKalenderFormat KalenderFormat, float Breite, float Hoehe, float NeuHoehe1)
{
    SetSize(Breite, Hoehe);
    SetFormat(KalenderFormat, NeuHoehe1);
}

void TLayoutKalender::SetSize(float Breite, float Hoehe)
{
    SetBreite(Breite);
    SetHoehe(Hoehe);
    UpdateBereichGroessen();
    RestoreAllRects();
}

void TLayoutKalender::SetProzHoehe1(float Value)
{
    if (Value == FProzHoehe1)
        return;
    FProzHoehe1 = Value;
    UpdateBereichGroessen();
}

// Switching back to ssUnknown derives the active sheet format again, in the same way SetFormat
// does.
void TLayoutKalender::SetSelBlattFormat(TSheetSize Value)
{
    if (Value == SelBlattFormat())
        return;
    TLayoutBasis::SetSelBlattFormat(Value);
    if (Value == ssUnknown)
        SetAktBlattFormat(DefaultBlattFormat(FKalenderFormat, int32_t(Round(Breite())), int32_t(Round(Hoehe())),
                                             AvailSheetSizes(), AktAddAnschnitte()));
}

bool TLayoutKalender::GetKalSeitenOrientation() const
{
    switch (FKalenderFormat) {
    case kfDIN_A1_Querformat:
    case kfDIN_A2_Querformat:
    case kfDIN_A3_Querformat:
    case kfDIN_A4_Querformat:
    case kfDIN_A5_Querformat:
    case kfDIN_A6_Querformat:
    case kfTischkalender1:
    case kfTischkalender2: return true;
    case kfSonder: return Breite() > Hoehe();
    default: return false;
    }
}

// ------------------------------------------------------------------- counts

int32_t TLayoutKalender::SeitenAufgerundet() const
{
    // Rounds up. For months, 12 at 4 per page gives (12 + 3) / 4 = 3. For weeks it uses ceil, so
    // 53 weeks at 2 per page give 27, and at 0.5 per page they give 106. A period with 0 per page
    // yields 0.
    if (BasisIstMonat()) {
        const int32_t mps = MonateProSeite();
        return mps > 0 ? (FZeitraumMonate + mps - 1) / mps : 0;
    }
    const float wps = WochenProSeite();
    return wps > 0 ? int32_t(std::ceil(FZeitraumWochen / wps)) : 0;
}

int32_t TLayoutKalender::AnzahlSeiten() const
{
    return FKalenderArt == kaHeftKalender ? 14 : SeitenAufgerundet();
}

int32_t TLayoutKalender::KalenderSeiten() const
{
    // Counts only full pages by truncating: 13 months at 4 per page give 3, where
    // SeitenAufgerundet gives 4.
    if (BasisIstMonat()) {
        const int32_t mps = MonateProSeite();
        return mps > 0 ? FZeitraumMonate / mps : 0;
    }
    // The half week's 0.5 would truncate to 0 below, so the weeks are doubled instead: 53 weeks
    // give 106 pages.
    if (FSeitenZeitraum == szHWoche)
        return 2 * FZeitraumWochen;
    const int32_t wps = int32_t(WochenProSeite());
    return wps > 0 ? FZeitraumWochen / wps : 0;
}

// Looked up from the format, the size rounded to whole tenths of a millimetre, the active sheet
// format and the bleed.
float TLayoutKalender::SeitenProBlatt() const
{
    return SeitenProBlattWert(SeitenProBlattCode(FKalenderFormat, int32_t(Round(Breite())), int32_t(Round(Hoehe())),
                                                 AktBlattFormat(), AktAddAnschnitte()));
}

float TLayoutKalender::AnzahlBlaetter() const
{
    // The result can be fractional: 13 pages at 2 per sheet give 6.5 sheets.
    const int32_t seiten = FKalenderArt == kaHeftKalender ? 14 : SeitenAufgerundet();
    return float(seiten) / SeitenProBlatt();
}

float TLayoutKalender::BlaetterProSeite() const { return 1.0f / SeitenProBlatt(); }

bool TLayoutKalender::BeidseitigerDruck() const
{
    return FKalenderArt == kaHeftKalender || FKalenderArt == kaBuchKalender;
}

// An overview calendar never has a title page and a booklet always has one; the other kinds follow
// FVerwTitelseite. HatSonderseite and CreateTabs apply the same rule.
bool TLayoutKalender::HatTitelseite() const
{
    switch (FKalenderArt) {
    case kaUebersicht: return false;
    case kaHeftKalender: return true;
    default: return FVerwTitelseite;
    }
}

bool TLayoutKalender::HatSonderseite() const
{
    switch (FKalenderArt) {
    case kaUebersicht: return false;
    case kaHeftKalender: return true;
    default: return FVerwSonderseite;
    }
}

// -------------------------------------------------------------------- pages

TKalenderSeite* TLayoutKalender::GetKalenderSeite(int32_t Index) const
{
    return dynamic_cast<TKalenderSeite*>(TLayoutBasis::GetSeite(0, Index));
}

TKalenderSeite* TLayoutKalender::GetSeite(bool GeradeSeite) const
{
    return GetSeiteVonIndex(FAktLayout ? FAktLayout->GetSeitenIdx(GeradeSeite) : 0);
}

TKalenderSeite* TLayoutKalender::GetSeiteVonMonat(int32_t Monat, int32_t Jahr) const
{
    return GetSeiteVonIndex(FAktLayout ? FAktLayout->GetSeitenIdx(Monat, Jahr - StartJahr()) : 0);
}

// For ltLayoutFR, months are counted from the start. With a start in March, February of the next
// year gives 12 + 2 − 3 = 11. January of the start year gives −2 + 12 = 10, which wraps onto the
// first year's pages.
int32_t TLayoutKalender::GetSeitenIndex(int32_t AktMonat, int32_t AktJahr) const
{
    if (!FAktLayout)
        return 0;
    if (FAktLayout->LayoutType() == ltLayoutFR) {
        int32_t index = (AktJahr - StartJahr()) * 12 + AktMonat - StartMonat();
        if (index < 0)
            index += 12;
        return index;
    }
    return FAktLayout->GetSeitenIdx(AktMonat, AktJahr - StartJahr());
}

// Indexes −2 and −4 both yield the title page. Any index for which GetKalenderSeite finds no page
// falls back to page 0, which may itself be null.
TKalenderSeite* TLayoutKalender::GetSeiteVonIndex(int32_t Index) const
{
    if (Index == -2 || Index == -4)
        return FTitelseite.get();
    if (Index == -3)
        return FSonderseite.get();
    if (TKalenderSeite* seite = GetKalenderSeite(Index))
        return seite;
    return GetKalenderSeite(0);
}

// ltLayoutFR selects the page by its 1-based number, so Seite 1 becomes index 0. Other templates
// look the page up by month.
TKalenderSeite* TLayoutKalender::GetDruckSeite(int32_t Seite, int32_t Monat, int32_t Jahr) const
{
    if (FAktLayout && FAktLayout->LayoutType() == ltLayoutFR)
        return GetSeiteVonIndex(Seite - 1);
    return GetSeiteVonMonat(Monat, Jahr);
}

TLayoutBereich* TLayoutKalender::GetBereich(TBlattArt BlattArt, int32_t SeitenIdx, TBereichTyp Bereich)
{
    if (SeitenIdx == -2 || SeitenIdx == -4)
        return FTitelseite->Bereiche(Bereich);
    if (SeitenIdx == -3)
        return FSonderseite->Bereiche(Bereich);
    return TLayoutBasis::GetBereich(BlattArt, SeitenIdx, Bereich);
}

// Area numbers map as follows: 2 is calendar page 0's second area, 3 to 6 are the areas of the
// title and special page in order, and any other number is calendar page 0's first area.
TLayoutBereich* TLayoutKalender::GetBereichAlt(int32_t Bereich)
{
    switch (Bereich) {
    case 2: return TLayoutBasis::GetBereich(0, 0, 1);
    case 3: return FTitelseite->Bereiche(0);
    case 4: return FTitelseite->Bereiche(1);
    case 5: return FSonderseite->Bereiche(0);
    case 6: return FSonderseite->Bereiche(1);
    default: return TLayoutBasis::GetBereich(0, 0, 0);
    }
}

// The first page owning the area wins. A null Bereich skips the search, and the result is null
// when there is no calendar page 0.
TLayer* TLayoutKalender::GetLayer(const TLayoutBereich* Bereich) const
{
    TLayer* layer = nullptr;
    ForAllPages([&](TKalenderSeite& Seite) {
        if (!layer && Bereich && (Seite.Bereich1() == Bereich || Seite.Bereich2() == Bereich))
            layer = Seite.AktLayer();
    });
    if (layer)
        return layer;
    const TKalenderSeite* seite = GetKalenderSeite(0);
    return seite ? seite->AktLayer() : nullptr;
}

void TLayoutKalender::SetAktLayout(TLayoutVorlage* Value)
{
    if (Value == FAktLayout)
        return;
    FAktLayout = Value;
    BaueKalenderSeiten();
}

TSeitenTabs TLayoutKalender::CreateTabs() const
{
    if (!FAktLayout)
        return {};
    switch (FKalenderArt) {
    case kaUebersicht: return FAktLayout->CreateTabs(FKalenderArt, false, false);
    case kaHeftKalender: return FAktLayout->CreateTabs(FKalenderArt, true, true);
    default: return FAktLayout->CreateTabs(FKalenderArt, FVerwTitelseite, FVerwSonderseite);
    }
}

// The source page is skipped when it is one of the calendar's pages, so it is never assigned onto
// itself.
void TLayoutKalender::CopyToAllPages(const TLayoutSeite& Source)
{
    ForAllPages([&](TKalenderSeite& Seite) {
        if (&Seite != &Source)
            Seite.Assign(Source);
    });
}

// On each page, the area of the source's type takes the source's settings. The source itself and
// pages without such an area are skipped.
void TLayoutKalender::CopyToAllPages(const TLayoutBereich& Source)
{
    ForAllPages([&](TKalenderSeite& Seite) {
        TLayoutBereich* bereich = Seite.Bereiche(Source.BereichTyp());
        if (bereich && bereich != &Source)
            bereich->Assign(Source);
    });
}

void TLayoutKalender::UpdateBereichGroessen()
{
    ForAllPages([](TKalenderSeite& Seite) { Seite.UpdateBereichGroessen(); });
}

void TLayoutKalender::OffsetAllRects(float OffsetX, float OffsetY)
{
    ForAllPages([&](TKalenderSeite& Seite) { Seite.OffsetAllRects(OffsetX, OffsetY); });
}

void TLayoutKalender::RestoreAllRects()
{
    ForAllPages([](TKalenderSeite& Seite) { Seite.RestoreAllRects(); });
}

TGPRectF TLayoutKalender::Komplett() const
{
    const TKalenderSeite* seite = GetKalenderSeite(0);
    return seite ? seite->FullRect() : GetPageRect();
}

// ------------------------------------------------------------- calendar data

TTerminGruppe* TLayoutKalender::TerminGruppe() const
{
    return TerminGruppen ? TerminGruppen->GetGruppe(FTerminGruppeID) : nullptr;
}

void TLayoutKalender::SetTerminGruppe(const TTerminGruppe* Value) { FTerminGruppeID = Value ? Value->IntID() : 0; }

// Each calculator is skipped while its global instance is missing. FTTermine gets no group; the
// other calculators get the current appointment group.
void TLayoutKalender::BerechneTermine() const
{
    const uint16_t von = StartJahr();
    const uint16_t bis = uint16_t(von + 2);
    if (FTTermine)
        FTTermine->BerechneTermine(von, bis);
    if (PTTermine)
        PTTermine->BerechneTermine(TerminGruppe(), von, bis);
    // The appointments' holiday tests use the first place of the holiday
    // selection, its region only when the place is limited to one.
    const TStaat staat = FFeiertage->AnzStaat(0);
    const TOrgEinheit orgEinh = FFeiertage->NurOrgEinh(0) ? FFeiertage->AnzOrgEinh(0) : OE_XY;
    if (WTermine)
        WTermine->BerechneTermine(staat, orgEinh, TerminGruppe(), von, bis, true);
    if (ZTermine)
        ZTermine->BerechneTermine(staat, orgEinh, TerminGruppe(), von, bis);
}

// Resets the info to a single German language on one line. Trenner is ", " for days and "/" for
// months, as the constructor and Reset pass them.
void TLayoutKalender::InitSprachenInfo(TSprachenInfo& Info, const QString& Trenner)
{
    Info = TSprachenInfo();
    Info.siSprachen = 1;
    Info.siSprache = {SpracheDeutsch, 0, 0, 0, 0, 0, 0, 0};
    Info.siZeilen = 1;
    Info.siTrenner = Trenner;
}

// ---------------------------------------------------------------- accessors

TLayoutKalender* GetLayoutKalender() { return dynamic_cast<TLayoutKalender*>(GetLayout()); }

// Also null when the global AktSeite is a page of another type.
TKalenderSeite* GetAktSeite() { return dynamic_cast<TKalenderSeite*>(AktSeite); }
