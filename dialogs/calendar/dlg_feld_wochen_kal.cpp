/*
 * Builds and runs the week calendar's property dialog as one shared instance. ErzeugeSeiten
 * creates ten frames of its own and registers them through SeitenAnlegen. FillFrames loads them
 * under FUpdating, then adapts the dialog to the arrangement with ArtFreigaben, DatumsfelderLaden
 * and TabsSichtbar. The four date-field frames work on two TZellInhalte of the object: the upper
 * and lower date rows when horizontal, the left and right columns otherwise. KalTypeChanged
 * repeats those three steps on a change of arrangement and reports one change. PageChanged shows,
 * of the five frames in SeitenFrames, only the one on the current page.
 */
#include "dialogs/calendar/dlg_feld_wochen_kal.h"

#include "calendar/feld_wo_kal.h"
#include "controls/app_help.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/calendar/fra_kal_feld_ferien.h"
#include "dialogs/calendar/fra_kal_feld_inhalt.h"
#include "dialogs/calendar/fra_obj_wochen_kal.h"
#include "dialogs/calendar/fra_wo_kal_gitter.h"
#include "dialogs/calendar/fra_wo_kal_linien_datum.h"
#include "dialogs/calendar/fra_wo_kal_linien_tag.h"
#include "dialogs/calendar/fra_wo_kal_termine.h"
#include "dialogs/calendar/fra_wo_kal_uhrzeiten.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

constexpr int32_t WochenKalHelpContext = 141;

TDlgFeldArt<TDlgFeldWochenKal>& Art()
{
    static TDlgFeldArt<TDlgFeldWochenKal> art;
    return art;
}

// The empty reference object: no area, no layer.
std::unique_ptr<TFeldBasis> LeererWochenKal()
{
    auto feld = std::make_unique<TFeldWochenKal>(nullptr, nullptr, 0, 0);
    feld->SetLayer(nullptr);
    return feld;
}

// Only wktWocheHorz and wktHWocheHorz count as horizontal; every other kind is handled as a column
// arrangement.
bool Horizontal(TWoKalType Typ) { return Typ == wktWocheHorz || Typ == wktHWocheHorz; }

}  // namespace

TDlgFeldWochenKal::TDlgFeldWochenKal()
    : TDlgFeldKalBasis(LeererWochenKal(), QStringLiteral("Eigenschaften des Wochenkalenderfeldes:"),
                       WochenKalHelpContext)
{
    ErzeugeSeiten();
    // The pages are placed by coordinates: the layout knows no size of its own.
    setMinimumSize(760, 660);
    resize(minimumSize());
    FormCreate();
    SeitenFertig();
    ConnectFrames();
}

TDlgFeldWochenKal::~TDlgFeldWochenKal() = default;

void TDlgFeldWochenKal::ErzeugeSeiten()
{
    FraObjWochenKal = new TFraObjWochenKal;
    FraDatumsZeileO = new TFraDatumsZeileO;
    FraDatumsZeileU = new TFraDatumsZeileU;
    FraFerienOben = new TFraFerienOben;
    FraFerienUnten = new TFraFerienUnten;
    FraWoKalUhrzeiten = new TFraWoKalUhrzeiten;
    FraWoKalLinienTag = new TFraWoKalLinienTag;
    FraWoKalLinienDatum = new TFraWoKalLinienDatum;
    FraWoKalTermine = new TFraWoKalTermine;
    FraWoKalGitter = new TFraWoKalGitter;
    // The entries follow TSeite order from sKalenderInfos to sGitter. The pages from sSchrift on
    // are not in this list.
    const TSeitenDaten eigene[] = {
        {"Angezeigte Informationen", -1, 2300, FraObjWochenKal},
        {"Datumszeile (oben)", -1, 78, FraDatumsZeileO},
        {"Datumszeile (unten)", -1, 78, FraDatumsZeileU},
        {"Ferien / Urlaub (oben)", -1, 2301, FraFerienOben},
        {"Ferien / Urlaub (unten)", -1, 2301, FraFerienUnten},
        {"Uhrzeiten", -1, 2308, FraWoKalUhrzeiten},
        {"Linien in Tagesfeld", -1, 2304, FraWoKalLinienTag},
        {"Linien in Datumsfeld", -1, 2303, FraWoKalLinienDatum},
        {"Termine", -1, 2307, FraWoKalTermine},
        {"Gitterlinien / Abstände", -1, 2301, FraWoKalGitter},
    };
    SeitenAnlegen(eigene, Pages);
}

TFeldWochenKal* TDlgFeldWochenKal::OrgWochenKal() const { return static_cast<TFeldWochenKal*>(OrgFeld()); }

std::vector<std::pair<int32_t, TKalenderFrame*>> TDlgFeldWochenKal::SeitenFrames() const
{
    // Pairs each page index with its frame. PageChanged hides these frames while their page is not
    // current, and ConnectFrames wires them too.
    return {{sUhrzeiten, FraWoKalUhrzeiten},
            {sTagGitter, FraWoKalLinienTag},
            {sDatGitter, FraWoKalLinienDatum},
            {sTermine, FraWoKalTermine},
            {sGitter, FraWoKalGitter}};
}

void TDlgFeldWochenKal::ConnectFrames()
{
    // Every one of the ten frames reports OnChanged to Changed: the five from SeitenFrames and the
    // five listed below.
    for (const auto& [seite, frame] : SeitenFrames())
        frame->OnChanged = [this](TObject*) { Changed(); };
    for (TKalenderFrame* frame :
         std::initializer_list<TKalenderFrame*>{FraObjWochenKal, FraDatumsZeileO, FraDatumsZeileU, FraFerienOben,
                                                FraFerienUnten})
        frame->OnChanged = [this](TObject*) { Changed(); };
    FraObjWochenKal->OnKalTypeChanged = [this](TObject*) { KalTypeChanged(); };
    FraObjWochenKal->OnUpdateTabs = [this](TObject*) { TabsSichtbar(); };

    FraDatumsZeileO->InitFrame(kfttDatumOben, FraSchrift);
    FraDatumsZeileU->InitFrame(kfttDatumUnten, FraSchrift);
    FraFerienOben->InitFrame(kfttFerienOben, QStringLiteral("Datumsfeld"));
    FraFerienUnten->InitFrame(kfttFerienUnten, QStringLiteral("Datumsfeld"));
    // Each pair shares the unit grid of its date row.
    FraDatumsZeileO->OnEinhChanged = [this](TObject*) {
        FraFerienOben->UpdateEinheiten();
        Changed();
    };
    FraFerienOben->OnEinhChanged = [this](TObject*) {
        FraDatumsZeileO->UpdateEinheiten();
        Changed();
    };
    FraDatumsZeileU->OnEinhChanged = [this](TObject*) {
        FraFerienUnten->UpdateEinheiten();
        Changed();
    };
    FraFerienUnten->OnEinhChanged = [this](TObject*) {
        FraDatumsZeileU->UpdateEinheiten();
        Changed();
    };
    // hilfe(Seite) returns a handler that stores the reported help context on the page. When that
    // page is current, it also stores it on the dialog, so help follows at once. Only the two
    // date-row frames report help contexts.
    const auto hilfe = [this](int32_t Seite) {
        return [this, Seite](TObject*, int32_t HelpContext) {
            SetWidgetHelpContext(Pages[Seite], HelpContext);
            if (PageControl1->currentWidget() == Pages[Seite])
                SetWidgetHelpContext(this, HelpContext);
        };
    };
    FraDatumsZeileO->OnHelpContext = hilfe(sDatumsZeileO);
    FraDatumsZeileU->OnHelpContext = hilfe(sDatumsZeileU);
}

void TDlgFeldWochenKal::FillFrames()
{
    // FUpdating stays set through ArtFreigaben, DatumsfelderLaden and TabsSichtbar as well.
    QScopedValueRollback sperre(FUpdating, true);
    TFeldWochenKal* feld = OrgWochenKal();
    FraObjWochenKal->SetInfos(feld);
    FraWoKalUhrzeiten->SetInfos(feld);
    FraWoKalLinienTag->SetInfos(feld);
    FraWoKalLinienDatum->SetInfos(feld);
    FraWoKalTermine->SetInfos(feld);
    FraWoKalGitter->SetInfos(feld);
    FillObjektSeiten(QStringLiteral("Objektschrift auswählen:"));
    // The frames keep their controls between objects.
    ArtFreigaben();
    DatumsfelderLaden();
    TabsSichtbar();
}

void TDlgFeldWochenKal::DatumsfelderLaden()
{
    TFeldWochenKal* feld = OrgWochenKal();
    const bool horizontal = Horizontal(feld->KalenderType());
    // Horizontal: oben is DatO and unten is DatU. Otherwise oben is DatL and unten is DatR. Both
    // frames of a side get the same TZellInhalte.
    TZellInhalte& oben = horizontal ? feld->DatOInhalte() : feld->DatLInhalte();
    TZellInhalte& unten = horizontal ? feld->DatUInhalte() : feld->DatRInhalte();
    FraDatumsZeileO->SetInfos(feld, &oben);
    FraFerienOben->SetInfos(feld, &oben);
    FraDatumsZeileU->SetInfos(feld, &unten);
    FraFerienUnten->SetInfos(feld, &unten);
}

void TDlgFeldWochenKal::ArtFreigaben()
{
    // When horizontal, the two date-row checkboxes show, column spacing is enabled and row spacing
    // is disabled. Any other arrangement gives the reverse.
    const bool horizontal = Horizontal(OrgWochenKal()->KalenderType());
    FraWoKalLinienTag->CBInDatZeileOben->setVisible(horizontal);
    FraWoKalLinienTag->CBInDatZeileUnten->setVisible(horizontal);
    FraWoKalGitter->PnZeAbstand->SetEnabled(!horizontal);
    FraWoKalGitter->PnSpAbstand->SetEnabled(horizontal);
}

void TDlgFeldWochenKal::KalTypeChanged()
{
    // Nothing is bound, so there is nothing to adapt.
    if (!OrgFeld())
        return;
    ArtFreigaben();
    FraDatumsZeileO->WoKalTypeChanged();
    FraDatumsZeileU->WoKalTypeChanged();
    {
        // Rebinding happens under FUpdating so the reload counts as no change; the single Changed
        // at the end reports the switch. FUpdating is restored when the block ends.
        QScopedValueRollback sperre(FUpdating, true);
        DatumsfelderLaden();
    }
    TabsSichtbar();
    Changed();
}

void TDlgFeldWochenKal::TabsSichtbar()
{
    const TFeldWochenKal* feld = OrgWochenKal();
    if (!feld)
        return;
    // Hiding the active tab moves the page control on by itself.
    const int32_t aktiv = std::max(0, PageControl1->currentIndex());
    const bool horizontal = Horizontal(feld->KalenderType());
    // Only a column arrangement can be date-field-only.
    const bool nurDatum = !horizontal && feld->NurDatumsfeld();
    QString oben;
    QString unten;
    bool obenSichtbar = false;
    bool untenSichtbar = false;
    if (horizontal) {
        oben = QStringLiteral("oben");
        unten = QStringLiteral("unten");
        obenSichtbar = feld->ZeigeDatOZeile();
        untenSichtbar = feld->ZeigeDatUZeile();
    } else if (!nurDatum) {
        // Columns are named "links/rechts" when DatLinksRechts is set or there is a single column,
        // and "außen/innen" otherwise. For example, two columns without DatLinksRechts give
        // "Datumsspalte (außen)" and "Datumsspalte (innen)".
        const bool linksRechts = feld->DatLinksRechts() || !feld->ZweiSpalten();
        oben = linksRechts ? QStringLiteral("links") : QStringLiteral("außen");
        unten = linksRechts ? QStringLiteral("rechts") : QStringLiteral("innen");
        obenSichtbar = feld->ZeigeDatLSpalte(-1);
        untenSichtbar = feld->ZeigeDatRSpalte(-1);
    } else {
        // Date-field-only shows the upper pair always and the lower pair never, since
        // untenSichtbar stays false.
        obenSichtbar = true;
    }
    const QString datum = horizontal ? QStringLiteral("Datumszeile") : QStringLiteral("Datumsspalte");
    if (nurDatum) {
        // The lower pages keep their previous captions here; they are hidden in this case.
        Pages[sDatumsZeileO]->SetCaption(QStringLiteral("Datumsfeld"));
        Pages[sFerienO]->SetCaption(QStringLiteral("Ferien / Urlaub"));
    } else {
        Pages[sDatumsZeileO]->SetCaption(QStringLiteral("%1 (%2)").arg(datum, oben));
        Pages[sDatumsZeileU]->SetCaption(QStringLiteral("%1 (%2)").arg(datum, unten));
        Pages[sFerienO]->SetCaption(QStringLiteral("Ferien / Urlaub (%1)").arg(oben));
        Pages[sFerienU]->SetCaption(QStringLiteral("Ferien / Urlaub (%1)").arg(unten));
    }
    SetPageVisible(sDatumsZeileO, obenSichtbar);
    SetPageVisible(sFerienO, obenSichtbar);
    SetPageVisible(sDatumsZeileU, untenSichtbar);
    SetPageVisible(sFerienU, untenSichtbar);
    // Hours and day lines show unless date-only, and date lines only when date-only. The
    // appointment and grid pages are not touched here.
    SetPageVisible(sUhrzeiten, !nurDatum);
    SetPageVisible(sTagGitter, !nurDatum);
    SetPageVisible(sDatGitter, nurDatum);
    TabsNachgefuehrt(aktiv);
}

void TDlgFeldWochenKal::PageChanged()
{
    QWidget* aktiv = PageControl1->currentWidget();
    for (const auto& [seite, frame] : SeitenFrames())
        frame->setVisible(Pages[seite] == aktiv);
}

bool TDlgFeldWochenKal::Execute(TFeldWochenKal& Feld, TLayoutWindow* Preview, int32_t PageIndex)
{
    return Art().Instance().Run(Feld, Preview, PageIndex, Art().Zustand);
}

const std::vector<TDlgSeite>& TDlgFeldWochenKal::PageList() { return Art().Seiten(); }

TDlgFeldWochenKal& TDlgFeldWochenKal::Instance() { return Art().Instance(); }

void TDlgFeldWochenKal::FreeInstance() { Art().Free(); }
