/*
 * Runs the property dialog of the calendar field: eighteen own pages, from the calendar properties
 * through the row and column heads, followed by the five shared pages. Which pages show depends on
 * the calendar type. SeiteSichtbar decides for each page, TabsSichtbar applies the decision after
 * loading and after every type change, and Seiten and SeitenCaptions report the same choice for a
 * given object. FillFrames loads all frames under FUpdating. The day-related frames report edits
 * to Changed, while the properties frame also drives type changes and defaults, and keeps the
 * column and row counts in step with the planner pages.
 */
#include "dialogs/calendar/dlg_feld_kalender.h"

#include "calendar/feld_kalender.h"
#include "calendar/kal_planer_infos.h"
#include "calendar/tag_inhalte.h"
#include "controls/app_help.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_kal_bilder.h"
#include "dialogs/calendar/fra_kal_datum_texte.h"
#include "dialogs/calendar/fra_kal_feld_ferien.h"
#include "dialogs/calendar/fra_kal_feld_inhalt.h"
#include "dialogs/calendar/fra_kal_gitter.h"
#include "dialogs/calendar/fra_kal_koepfe.h"
#include "dialogs/calendar/fra_kal_leere_zellen.h"
#include "dialogs/calendar/fra_kal_linien_tag.h"
#include "dialogs/calendar/fra_kal_personen.h"
#include "dialogs/calendar/fra_kal_pla_spalten.h"
#include "dialogs/calendar/fra_kal_pla_zeile.h"
#include "dialogs/calendar/fra_kal_tag_notizen.h"
#include "dialogs/calendar/fra_obj_kalender.h"

#include <QScopedValueRollback>
#include <QStandardItemModel>

#include <algorithm>

namespace {

constexpr int32_t KalenderHelpContext = 141;

TDlgFeldArt<TDlgFeldKalender>& Art()
{
    static TDlgFeldArt<TDlgFeldKalender> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeererKalender()
{
    auto feld = std::make_unique<TFeldKalender>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

// What the planner rows of an arrangement hold and how their page is named.
struct TPlanerZeilen {
    // Inhalt is the content kind set on the object's planner infos; Caption and HelpContext
    // replace those of the planner rows page.
    TKalPlanerInh Inhalt;
    const char* Caption;
    int32_t HelpContext;
};

const TPlanerZeilen* PlanerZeilen(TKalenderType Typ)
{
    // The table needs one entry for each calendar type from ktMonPlaner to ktSchulferien, in enum
    // order, because the type minus ktMonPlaner is the index. For example, ktMonPlaner takes the
    // first entry: kpiLeer with "Monatsplaner: Zeilen" and topic 2104.
    static const TPlanerZeilen zeilen[] = {
        {kpiLeer, "Monatsplaner: Zeilen", 2104},
        {kpiPersZeitplan, "Zeit-/Einsatzplan: Zeilen", 2105},
        {kpiPersResBeleg, "Ressourcenplan: Zeilen", 2106},
        {kpiResBelgung, "Ressourcenplan: Zeilen", 2106},
        {kpiSchulfereien, "Ferienübersicht: Zeilen", 2107},
    };
    // Types outside that range get nullptr, which hides the planner rows page in SeiteSichtbar.
    if (Typ < ktMonPlaner || Typ > ktSchulferien)
        return nullptr;
    return &zeilen[Typ - ktMonPlaner];
}

bool IstPlaner(TKalenderType Typ) { return Typ >= ktFamPlaner && Typ <= ktSchulferien; }

}  // namespace

TDlgFeldKalender::TDlgFeldKalender()
    : TDlgFeldKalBasis(LeererKalender(), QStringLiteral("Eigenschaften des Kalenderfeldes:"), KalenderHelpContext)
{
    // SeitenFertig and ConnectFrames come after FormCreate and after every frame exists.
    // ConnectFrames hands the shared FraSchrift, made inside SeitenAnlegen, to the day-field
    // frame.
    ErzeugeSeiten();
    // The pages are placed by coordinates: the layout knows no size of its own.
    setMinimumSize(760, 660);
    resize(minimumSize());
    FormCreate();
    SeitenFertig();
    ConnectFrames();
}

TDlgFeldKalender::~TDlgFeldKalender() = default;

void TDlgFeldKalender::ErzeugeSeiten()
{
    FraObjKalender = new TFraObjKalender;
    FraKalPlaSpalten = new TFraKalPlaSpalten;
    FraKalPlaZeile = new TFraKalPlaZeile;
    FraKalFeldInhalt = new TFraKalFeldInhalt;
    FraKalFeldFerien = new TFraKalFeldFerien;
    FraKalPersonen = new TFraKalPersonen;
    FraKalRessourcen = new TFraKalRessourcen;
    FraKalTagNotizen = new TFraKalTagNotizen;
    FraKalBilder = new TFraKalBilder;
    FraKalLinienTag = new TFraKalLinienTag;
    FraKalMonatsnamen = new TFraKalMonatsnamen;
    FraKalKalenderWochen = new TFraKalKalenderWochen;
    FraKalWochentage = new TFraKalWochentage;
    FraKalTagesdatum = new TFraKalTagesdatum;
    FraKalLeereZellen = new TFraKalLeereZellen;
    FraKalGitter = new TFraKalGitter;
    FraKalZeilenKoepfe = new TFraKalZeilenKoepfe;
    FraKalSpaltenKoepfe = new TFraKalSpaltenKoepfe;
    // This order fixes the page indices. PageChanged pairs Pages[sFamPlaSpalte + i] with
    // TagesFrames()[i], so this list from "Familienplaner: Spalten" onward must stay in the same
    // order as TagesFrames.
    const TSeitenDaten eigene[] = {
        {"Eigenschaften des Kalenderfeldes", -1, 2100, FraObjKalender},
        {"Familienplaner: Spalten", -1, 2102, FraKalPlaSpalten},
        {"Monatsplaner: Zeilen", -1, 2104, FraKalPlaZeile},
        {"Tagesfeld", -1, 2117, FraKalFeldInhalt},
        {"Ferien / Urlaube", -1, 2103, FraKalFeldFerien},
        {"Zeit-/Einsatztermine", -1, 2120, FraKalPersonen},
        {"Ressourcen", -1, 2114, FraKalRessourcen},
        {"Notizen", -1, 2113, FraKalTagNotizen},
        {"Bilder", -1, 2101, FraKalBilder},
        {"Linien in Tagesfeld", -1, 2111, FraKalLinienTag},
        {"Monatsnamen", -1, 2112, FraKalMonatsnamen},
        {"Kalenderwochen", -1, 2109, FraKalKalenderWochen},
        {"Wochentage", -1, 2118, FraKalWochentage},
        {"Tagesdatum", -1, 2116, FraKalTagesdatum},
        {"Leere Zellen", -1, 2110, FraKalLeereZellen},
        {"Gitterlinien / Abstände", -1, 2108, FraKalGitter},
        {"Zeilenköpfe", -1, 2119, FraKalZeilenKoepfe},
        {"Spaltenköpfe", -1, 2115, FraKalSpaltenKoepfe},
    };
    // Pages receives these eighteen pages, then the five shared ones.
    SeitenAnlegen(eigene, Pages);
}

TFeldKalender* TDlgFeldKalender::OrgKalender() const { return static_cast<TFeldKalender*>(OrgFeld()); }

std::vector<TKalenderFrame*> TDlgFeldKalender::TagesFrames() const
{
    // Same order as the own pages after the properties page; PageChanged depends on it.
    return {FraKalPlaSpalten,     FraKalPlaZeile,   FraKalFeldInhalt,  FraKalFeldFerien,   FraKalPersonen,
            FraKalRessourcen,     FraKalTagNotizen, FraKalBilder,      FraKalLinienTag,    FraKalMonatsnamen,
            FraKalKalenderWochen, FraKalWochentage, FraKalTagesdatum,  FraKalLeereZellen,  FraKalGitter,
            FraKalZeilenKoepfe,   FraKalSpaltenKoepfe};
}

void TDlgFeldKalender::ConnectFrames()
{
    for (TKalenderFrame* frame : TagesFrames())
        frame->OnChanged = [this](TObject*) { Changed(); };
    FraObjKalender->OnChanged = [this](TObject*) { Changed(); };
    FraObjKalender->OnKalTypeChanged = [this](TObject*) { KalTypeChanged(); };
    FraObjKalender->OnStandard = [this](TObject*) { Standard(); };
    // The properties frame and the planner pages mirror each other's column and row counts, each
    // writing only into the other's control.
    FraObjKalender->OnSpalten = [this](TObject*, int32_t Spalten) { FraKalPlaSpalten->UpdateSpalten(Spalten); };
    FraObjKalender->OnZeilen = [this](TObject*, int32_t Zeilen) { FraKalPlaZeile->UpdateZeilen(Zeilen); };
    FraKalPlaSpalten->OnSpalten = [this](TObject*, int32_t Spalten) {
        FraObjKalender->IIFPSpalten->SetValue(Spalten);
    };
    FraKalPlaZeile->OnZeilen = [this](TObject*, int32_t Zeilen) { FraObjKalender->IIKPZeilen->SetValue(Zeilen); };

    // The day-field frame takes the shared font frame.
    FraKalFeldInhalt->InitFrame(kfttTagesfeld, FraSchrift);
    FraKalFeldFerien->InitFrame(kfttFerien, QStringLiteral("Tagesfeld"));
    FraKalPersonen->InitFrame(kfttPersonen);
    FraKalRessourcen->InitFrame(kfttRessourcen);
    // A unit change on any of the four frames updates the other three through EinheitenGeaendert.
    FraKalFeldInhalt->OnEinhChanged = [this](TObject* Sender) { EinheitenGeaendert(Sender); };
    FraKalFeldFerien->OnEinhChanged = [this](TObject* Sender) { EinheitenGeaendert(Sender); };
    FraKalPersonen->OnEinhChanged = [this](TObject* Sender) { EinheitenGeaendert(Sender); };
    FraKalRessourcen->OnEinhChanged = [this](TObject* Sender) { EinheitenGeaendert(Sender); };
}

void TDlgFeldKalender::FillFrames()
{
    // FUpdating stays set until return, so loading the frames, including FillObjektSeiten,
    // triggers no change.
    QScopedValueRollback sperre(FUpdating, true);
    TFeldKalender* feld = OrgKalender();
    // The free design labels its empty fields as the layout page names them.
    feld->SetDK5x5EmptyNames(true);
    FraObjKalender->SetInfos(feld);
    FraKalPlaSpalten->SetInfos(feld);
    FraKalPlaZeile->SetInfos(feld);
    FraKalFeldInhalt->SetInfos(feld);
    FraKalFeldFerien->SetInfos(feld);
    FraKalPersonen->SetInfos(feld);
    FraKalRessourcen->SetInfos(feld);
    FraKalTagNotizen->SetInfos(feld);
    FraKalBilder->SetInfos(feld);
    FraKalLinienTag->SetInfos(feld);
    FraKalMonatsnamen->SetInfos(feld);
    FraKalKalenderWochen->SetInfos(feld);
    FraKalWochentage->SetInfos(feld);
    FraKalTagesdatum->SetInfos(feld);
    FraKalLeereZellen->SetInfos(feld);
    FraKalGitter->SetInfos(feld);
    FraKalZeilenKoepfe->SetInfos(feld);
    FraKalSpaltenKoepfe->SetInfos(feld);
    FillObjektSeiten(QStringLiteral("Feldschrift auswählen:"));
    const TKalPlanerInfos& planer = feld->KalPlaInfos();
    // The rows page starts on the first planner row, or on none when the object has no rows.
    PlanerZeilenSeite(planer.Count() > 0 ? &planer.Zeile(0) : nullptr);
    // Page visibility is set last, once every frame holds the object's values.
    TabsSichtbar();
}

void TDlgFeldKalender::AfterShow() { OrgKalender()->SetDK5x5EmptyNames(false); }

void TDlgFeldKalender::KalTypeChanged()
{
    TabsSichtbar();
    Changed();
}

void TDlgFeldKalender::Standard()
{
    if (!OrgFeld())
        return;
    // FillFrames restores FUpdating before Changed runs, so the reset to defaults is reported as
    // one change.
    OrgKalender()->StandardWerte();
    FillFrames();
    Changed();
}

void TDlgFeldKalender::EinheitenGeaendert(TObject* Sender)
{
    // The four frames share units. The sender already shows the new ones, each of the other frames
    // reloads them, and then one change is reported.
    if (Sender != FraKalFeldInhalt)
        FraKalFeldInhalt->UpdateEinheiten();
    if (Sender != FraKalFeldFerien)
        FraKalFeldFerien->UpdateEinheiten();
    if (Sender != FraKalPersonen)
        FraKalPersonen->UpdateEinheiten();
    if (Sender != FraKalRessourcen)
        FraKalRessourcen->UpdateEinheiten();
    Changed();
}

void TDlgFeldKalender::PlanerZeilenSeite(const TKalPlaZeile* Zeile)
{
    TFeldKalender* feld = OrgKalender();
    // For planner types, the object's planner content kind follows the type, and the rows page
    // takes that type's caption and help topic. For example, the ktSchulferien entry names the
    // page "Ferienübersicht: Zeilen" with topic 2107.
    if (const TPlanerZeilen* zeilen = PlanerZeilen(feld->KalenderType())) {
        feld->KalPlaInfos().SetKalPlanerInh(zeilen->Inhalt);
        Pages[sKalPlaZeile]->SetCaption(QString::fromUtf8(zeilen->Caption));
        SetWidgetHelpContext(Pages[sKalPlaZeile], zeilen->HelpContext);
    }
    // Without a row, the rows frame keeps what it shows.
    if (Zeile)
        FraKalPlaZeile->ChangeKalPlanerInh(*Zeile);
}

bool TDlgFeldKalender::SeiteSichtbar(int32_t Seite, const TFeldKalender& Feld)
{
    const TKalenderType typ = Feld.KalenderType();
    switch (Seite) {
    case sFerien:
    case sPersonen:
    case sRessourcen:
    case sNotizen:
    case sTagDa:
    case sTagBilder:
    case sTagGitter:
    case sGitter:
        // The free design hides these eight pages; every other type shows them.
        return typ != ktDesign;
    case sLeereZellen:
        return Feld.HatLeereZellen();
    case sZeilenkoepfe:
        return Feld.HatZeKopf();
    case sSpaltenKoepfe:
        return Feld.HatSpKopf();
    case sFamPlaSpalte:
        return typ == ktFamPlaner;
    case sKalPlaZeile:
        return PlanerZeilen(typ) != nullptr;
    case sKalWoche:
        // Only these three block types show the calendar-weeks page.
        return typ == ktMonatBlock1 || typ == ktMonatBlock2 || typ == ktMonateBlock1;
    case sMonat:
        return typ != ktMonatBlock1 && typ != ktMonatBlock2 && typ != ktMonatZeile1 && typ != ktMonatZeile2 &&
               typ != ktMonatZeile3 && typ != ktHalberMonat && typ != ktSchulferien;
    case sWoTag:
        return typ != ktSchulferien;
    default:
        return true;
    }
}

std::vector<int32_t> TDlgFeldKalender::Seiten(const TFeldKalender& Feld)
{
    std::vector<int32_t> seiten;
    // Page indices for which SeiteSichtbar holds, in ascending order.
    for (int32_t i = 0; i < SeitenAnzahl; ++i)
        if (SeiteSichtbar(i, Feld))
            seiten.push_back(i);
    return seiten;
}

QStringList TDlgFeldKalender::SeitenCaptions(const TFeldKalender& Feld)
{
    // Art().Seiten() is indexed by page index. Only the planner rows page takes a caption that
    // depends on the type.
    const std::vector<TDlgSeite>& alle = Art().Seiten();
    const TPlanerZeilen* zeilen = PlanerZeilen(Feld.KalenderType());
    QStringList captions;
    for (int32_t seite : Seiten(Feld))
        captions << (seite == sKalPlaZeile && zeilen ? QString::fromUtf8(zeilen->Caption)
                                                     : alle[size_t(seite)].Caption);
    return captions;
}

void TDlgFeldKalender::TabsSichtbar()
{
    TFeldKalender* feld = OrgKalender();
    // Hiding the active tab moves the page control on by itself.
    const int32_t aktiv = std::max(0, PageControl1->currentIndex());
    for (int32_t i = 0; i < SeitenAnzahl; ++i)
        SetPageVisible(i, SeiteSichtbar(i, *feld));
    const TKalenderType typ = feld->KalenderType();
    // The option to fill the head cells shows only when the field has both row and column heads.
    FraKalLeereZellen->CBLZFuelleKopf->setVisible(feld->HatZeKopf() && feld->HatSpKopf());
    // Planner types lock the spacing panel and the direction of the month names.
    FraKalGitter->PnAbstaende->SetEnabled(!IstPlaner(typ));
    FraKalMonatsnamen->GBRichtung->SetEnabled(!IstPlaner(typ));
    // The rows page is refreshed with the current row, because a new type can change its content
    // kind and caption.
    if (PlanerZeilen(typ))
        PlanerZeilenSeite(FraKalPlaZeile->AktKPZeile());
    // Runs after the captions changed so the tab popup shows them, and leaves the old page if it
    // became hidden.
    TabsNachgefuehrt(aktiv);
    // A calendar of several months in a block and the free design show a
    // day's content only as a whole, with its date and cyclic appointments.
    const bool eingeschraenkt = typ == ktMonateBlock1 || typ == ktDesign;
    // Row i of the content list is TagInhaltReihenfolge[i]. In the two restricted types only the
    // whole-content, date and cyclic-appointment rows stay enabled; in every other type all rows
    // are enabled.
    for (int32_t i = 0; i < TagInhaltCount; ++i) {
        const TTagInhalt inhalt = TagInhaltReihenfolge[size_t(i)];
        const bool frei = !eingeschraenkt || inhalt == tiKomplett || inhalt == tiDatum || inhalt == tiZTermin;
        if (QStandardItem* zeile = FraKalFeldInhalt->Inhaltsliste->item(i))
            zeile->setEnabled(frei);
    }
}

int32_t TDlgFeldKalender::ActivePageHelpContext() const
{
    // The help topic of the properties page depends on the section that frame currently shows.
    if (PageControl1->currentWidget() == Pages[sKalenderInfos])
        return FraObjKalender->AktHelpContext();
    return TDlgFeldBasis::ActivePageHelpContext();
}

void TDlgFeldKalender::PageChanged()
{
    QWidget* aktiv = PageControl1->currentWidget();
    const std::vector<TKalenderFrame*> frames = TagesFrames();
    // Only the day frame of the active page stays visible; every other day frame is hidden.
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i]->setVisible(Pages[sFamPlaSpalte + int32_t(i)] == aktiv);
}

bool TDlgFeldKalender::Execute(TFeldKalender& Feld, TLayoutWindow* Preview, int32_t PageIndex)
{
    // Unlike the pictures dialog, no month is restored after the run.
    return Art().Instance().Run(Feld, Preview, PageIndex, Art().Zustand);
}

TDlgFeldKalender& TDlgFeldKalender::Instance() { return Art().Instance(); }

void TDlgFeldKalender::FreeInstance() { Art().Free(); }
