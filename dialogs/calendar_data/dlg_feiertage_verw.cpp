/*
 * Chooses which holidays and special days the current calendar layout shows, and how. Each
 * TAuswahl entry names a country, optionally restricts it to one region, and holds two fills. On
 * the Anzeige tab, two check lists tick single days. SetInfos copies the layout into the entries
 * and controls, and StaatChange, NurOrgEinhClick, GBOrgEinhChange and UpdateAndere keep the
 * controls consistent. UpdateListen turns the selections into a country bit set and a region set,
 * which ListeFuellen passes to Feiertage. On Yes, GetInfos stores the ticks in each TFeiertagInfo
 * and the selections in the layout.
 */
#include "dialogs/calendar_data/dlg_feiertage_verw.h"

#include "base/basics_forms.h"
#include "base/color_names.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/layout_feiertage.h"
#include "controls/app_help.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "decoration/fill_info.h"
#include "dialogs/editors/fill/fra_fuellung3.h"

#include <QGroupBox>
#include <QListView>
#include <QStandardItemModel>
#include <QTabWidget>

namespace {

constexpr int32_t AnzeigeHelpContext = 2531;
constexpr int32_t AuswahlHelpContext = 2532;
constexpr int GruppeBreite = 410;
constexpr int GruppeHoehe = 282;

// One title per selection, indexed like Auswahl; index 0 is the standard one.
const char* const AuswahlTitel[] = {"Standard-Auswahl:", "1. Zusätzliche Auswahl:", "2. Zusätzliche Auswahl:",
                                    "3. Zusätzliche Auswahl:"};

// The countries that have regions to choose.
bool HatRegionen(TStaat Staat) { return Staat == st_DE || Staat == st_AT || Staat == st_CH; }

// Refills the combo, with each item's value taken from its list object.
void ComboFuellen(TDataComboBox* Box, const TStringList& Eintraege)
{
    Box->Items().Clear();
    for (int i = 0; i < Eintraege.Count(); ++i)
        Box->Items().AddObject(Eintraege[i], intptr_t(ObjectColor(Eintraege.Objects(i))));
}

// The texts cannot be edited, so the model's check boxes are the only input.
QListView* CheckListe(QWidget* Parent, QStandardItemModel* Modell, const QRect& Geometry)
{
    auto* liste = new QListView(Parent);
    liste->setModel(Modell);
    liste->setGeometry(Geometry);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return liste;
}

}  // namespace

TDlgFeiertageVerw::TDlgFeiertageVerw(QWidget* Parent)
    : TForm(Parent), FFeiertage(std::make_unique<QStandardItemModel>()),
      FSondertage(std::make_unique<QStandardItemModel>())
{
    setWindowTitle(QStringLiteral("Auswahl und Anzeige der Feier- und Sondertage im aktuellen Kalender:"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Two groups side by side plus margins: 2 * 410 + 36 = 856 pixels.
    const int breite = 2 * GruppeBreite + 36;

    PCFeiertage = new QTabWidget(this);
    // Two rows of groups plus the tab bar: 2 * 282 + 54 = 618 pixels.
    PCFeiertage->setGeometry(8, 8, breite - 16, 2 * GruppeHoehe + 54);
    TSAnzeige = new QWidget;
    TSAuswahl = new QWidget;
    PCFeiertage->addTab(TSAnzeige, QStringLiteral("Anzeige"));
    PCFeiertage->addTab(TSAuswahl, QStringLiteral("Auswahl"));
    SetWidgetHelpContext(TSAnzeige, AnzeigeHelpContext);
    SetWidgetHelpContext(TSAuswahl, AuswahlHelpContext);

    const int listeHoehe = 2 * GruppeHoehe - 30;
    AddLabel(TSAnzeige, QStringLiteral("Feiertage:"), 8, 10);
    CBFeiertage = AddCheckBox(TSAnzeige, QStringLiteral("Nach Datum sortiert"), QRect(200, 8, 200, 20));
    CLBFeiertage = CheckListe(TSAnzeige, FFeiertage.get(), QRect(8, 32, GruppeBreite - 4, listeHoehe));
    AddLabel(TSAnzeige, QStringLiteral("Sondertage:"), GruppeBreite + 16, 10);
    CBSondertage =
        AddCheckBox(TSAnzeige, QStringLiteral("Nach Datum sortiert"), QRect(GruppeBreite + 208, 8, 200, 20));
    CLBSondertage =
        CheckListe(TSAnzeige, FSondertage.get(), QRect(GruppeBreite + 16, 32, GruppeBreite - 4, listeHoehe));
    // Each sort box refills only its own list.
    CBFeiertage->OnClick = [this](TObject*) { ListeFuellen(false); };
    CBSondertage->OnClick = [this](TObject*) { ListeFuellen(true); };

    // A two-by-two grid: i % 2 picks the column and i / 2 the row. For i = 3 that is x = 8 + 418 =
    // 426 and y = 8 + 288 = 296.
    for (int i = 0; i < AuswahlAnzahl; ++i)
        AuswahlBauen(i, TSAuswahl,
                     QRect(8 + (i % 2) * (GruppeBreite + 8), 8 + (i / 2) * (GruppeHoehe + 6), GruppeBreite,
                           GruppeHoehe));

    // The three buttons sit right-aligned 10 pixels below the tabs, 112 pixels apart.
    const int knopfOben = PCFeiertage->geometry().bottom() + 10;
    BtnYes = new TImgButton(this);
    BtnYes->SetKind(bkYes);
    BtnYes->SetCaption(QStringLiteral("Übernehmen"));
    BtnYes->SetDefault(true);
    BtnYes->SetModalResult(mrYes);
    BtnYes->setGeometry(breite - 3 * 112, knopfOben, 104, 27);
    BtnCancel = new TImgButton(this);
    BtnCancel->SetKind(bkCancel);
    BtnCancel->SetCaption(QStringLiteral("Verwerfen"));
    BtnCancel->SetCancel(true);
    BtnCancel->SetModalResult(mrCancel);
    BtnCancel->setGeometry(breite - 2 * 112, knopfOben, 104, 27);
    BtnHelp = new TImgButton(this);
    BtnHelp->SetCaption(QStringLiteral("Hilfe"));
    // Help opens the topic of whichever page is shown.
    BtnHelp->OnClick = [this](TObject*) { HelpContext(WidgetHelpContext(PCFeiertage->currentWidget())); };
    BtnHelp->setGeometry(breite - 112, knopfOben, 104, 27);
    setFixedSize(breite, knopfOben + 37);
    PCFeiertage->setCurrentWidget(TSAnzeige);
}

TDlgFeiertageVerw::~TDlgFeiertageVerw() = default;

void TDlgFeiertageVerw::AuswahlBauen(int Index, QWidget* Parent, const QRect& Geometry)
{
    TAuswahl& a = Auswahl[size_t(Index)];
    a.Gruppe = new QGroupBox(QString::fromUtf8(AuswahlTitel[Index]), Parent);
    a.Gruppe->setGeometry(Geometry);
    AddLabel(a.Gruppe, QStringLiteral("Land: "), 10, 26);
    a.CBAnzStaat = new TDataComboBox(a.Gruppe);
    a.CBAnzStaat->SetStyle(csDropDownList);
    a.CBAnzStaat->setGeometry(56, 22, 170, 22);
    TStringList staaten;
    // The first selection gets the country list filled with argument 0, the additional selections
    // with 1.
    FuelleStaaten(staaten, Index == 0 ? 0 : 1);
    ComboFuellen(a.CBAnzStaat, staaten);
    a.FraFuelStaat = new TFraFuellung3(a.Gruppe);
    a.FraFuelStaat->setGeometry(236, 18, 166, 56);
    a.CBNatName = AddCheckBox(a.Gruppe, QStringLiteral("Nationale Bezeichnung verwenden"),
                              QRect(10, 78, GruppeBreite - 24, 20));

    a.GBOrgEinh = new TLumPanel(a.Gruppe);
    a.GBOrgEinh->setGeometry(4, 102, GruppeBreite - 8, GruppeHoehe - 106);
    a.CBNurOrgEinh = AddCheckBox(a.GBOrgEinh, QStringLiteral("(Ohne Bedeutung)"), QRect(6, 6, 180, 20));
    a.CBAnzOrgEinh = new TDataComboBox(a.GBOrgEinh);
    a.CBAnzOrgEinh->SetStyle(csDropDownList);
    a.CBAnzOrgEinh->setGeometry(190, 4, 200, 22);
    a.CBAndereOE = AddCheckBox(a.GBOrgEinh, QStringLiteral("Bei nicht landesweiten Feiertagen Bundesländer anzeigen"),
                               QRect(6, 34, GruppeBreite - 24, 20));
    a.CBAnzAndere =
        AddCheckBox(a.GBOrgEinh, QStringLiteral("Übrige Feiertage\nebenfalls anzeigen:"), QRect(6, 66, 180, 36));
    a.FraFuelAndere = new TFraFuellung3(a.GBOrgEinh);
    a.FraFuelAndere->setGeometry(190, 62, 200, 56);

    // Index is captured by value, and each handler looks up its entry when it runs. The FUpdating
    // check keeps the code's own setting of the combos from starting a handler.
    a.CBAnzStaat->OnChange = [this, Index](TObject*) {
        if (!FUpdating)
            StaatChange(Index);
    };
    a.CBNurOrgEinh->OnClick = [this, Index](TObject*) {
        if (!FUpdating)
            NurOrgEinhClick(Index);
    };
    a.CBAnzOrgEinh->OnChange = [this, Index](TObject*) {
        if (FUpdating)
            return;
        Auswahl[size_t(Index)].AnzOrgEinh = TOrgEinheit(Auswahl[size_t(Index)].CBAnzOrgEinh->Value());
        UpdateListen();
    };
    // This handler is not muted by FUpdating; it only enables the "other holidays" fill with its
    // box.
    a.CBAnzAndere->OnClick = [this, Index](TObject*) {
        const TAuswahl& w = Auswahl[size_t(Index)];
        w.FraFuelAndere->SetEnabled(w.CBAnzAndere->isChecked());
    };
    a.GBOrgEinh->OnChange = [this, Index](TObject*) { GBOrgEinhChange(Index); };
}

bool TDlgFeiertageVerw::Execute(TLayoutFeiertage& Layout)
{
    TDlgFeiertageVerw form;
    form.SetInfos(Layout);
    CenterFormOnMainForm(form);
    // Only Yes writes back; a cancel leaves the layout untouched.
    if (form.ShowModal() != mrYes)
        return false;
    form.GetInfos(Layout);
    // FTTermine may be null, so it is reset only when present.
    if (FTTermine)
        FTTermine->Reset();
    return true;
}

void TDlgFeiertageVerw::SetInfos(const TLayoutFeiertage& Layout)
{
    // Feiertage may be null; when present, it is prepared before any list is filled.
    if (Feiertage)
        Feiertage->PrepareFilling();
    FFeiertage->clear();
    FSondertage->clear();
    // All combos are set with the handlers muted. StaatChange then runs once per selection in
    // order, because UpdateAndere compares each selection with the ones before it.
    FUpdating = true;
    for (int i = 0; i < AuswahlAnzahl; ++i) {
        TAuswahl& a = Auswahl[size_t(i)];
        // The fills are clones, so edits in the fill frames reach the layout only when GetInfos
        // copies them back.
        a.FuelStaat = Layout.FuelStaat(i).Clone();
        a.FuelAndere = Layout.FuelAndere(i).Clone();
        a.AnzStaat = Layout.AnzStaat(i);
        a.NurOrgEinh = Layout.NurOrgEinh(i);
        a.AnzOrgEinh = Layout.AnzOrgEinh(i);
        a.CBAnzStaat->SetValue(a.AnzStaat);
        a.CBNatName->SetChecked(Layout.NatName(i));
        a.CBNurOrgEinh->SetChecked(a.NurOrgEinh);
        a.CBAndereOE->SetChecked(Layout.AndereOE(i));
        a.CBAndereOE->setEnabled(!a.NurOrgEinh);
        a.CBAnzAndere->SetChecked(Layout.AnzAndere(i));
    }
    FUpdating = false;
    for (int i = 0; i < AuswahlAnzahl; ++i)
        StaatChange(i);
    for (int i = 0; i < AuswahlAnzahl; ++i) {
        TAuswahl& a = Auswahl[size_t(i)];
        a.FraFuelStaat->SetFillInfo(a.FuelStaat.get(), false, nullptr);
        // The standard selection's fill is always enabled; the additional ones need a country.
        a.FraFuelStaat->SetEnabled(i == 0 || a.AnzStaat != st_XY);
        a.FraFuelAndere->SetFillInfo(a.FuelAndere.get(), false, nullptr);
        a.FraFuelAndere->SetEnabled(a.GBOrgEinh->Enabled() && a.CBAnzAndere->isChecked());
    }
    UpdateAndere();
}

void TDlgFeiertageVerw::GetInfos(TLayoutFeiertage& Layout)
{
    // Each row's UserRole holds its TFeiertagInfo pointer; rows without one are skipped.
    for (QStandardItemModel* liste : {FFeiertage.get(), FSondertage.get()})
        for (int i = 0; i < liste->rowCount(); ++i) {
            const QStandardItem* zeile = liste->item(i);
            if (auto* info = static_cast<TFeiertagInfo*>(zeile->data(Qt::UserRole).value<void*>()))
                info->SetVerwenden(zeile->checkState() == Qt::Checked);
        }
    for (int i = 0; i < AuswahlAnzahl; ++i) {
        const TAuswahl& a = Auswahl[size_t(i)];
        Layout.SetAnzStaat(i, a.AnzStaat);
        Layout.SetNurOrgEinh(i, a.NurOrgEinh);
        Layout.SetAnzOrgEinh(i, a.AnzOrgEinh);
        Layout.SetAndereOE(i, a.CBAndereOE->isChecked());
        Layout.FuelStaat(i).Copy(a.FuelStaat.get());
        Layout.FuelAndere(i).Copy(a.FuelAndere.get());
        // A box that UpdateAndere has hidden is stored as false, whatever its check.
        Layout.SetAnzAndere(i, a.CBAnzAndere->isVisibleTo(a.Gruppe) && a.CBAnzAndere->isChecked());
        // The national name is stored only where the box is enabled, so never for st_XY or
        // Germany.
        Layout.SetNatName(i, a.CBNatName->isChecked() && a.CBNatName->isEnabled());
    }
}

void TDlgFeiertageVerw::StaatChange(int Index)
{
    TAuswahl& a = Auswahl[size_t(Index)];
    a.AnzStaat = TStaat(a.CBAnzStaat->Value());
    const bool schweiz = a.AnzStaat == st_CH;
    FUpdating = true;
    // The chosen region is kept when the new country's list holds it; otherwise the first entry is
    // taken. The handlers stay muted while the combo changes.
    if (HatRegionen(a.AnzStaat)) {
        a.GBOrgEinh->SetEnabled(true);
        a.CBNurOrgEinh->setText(schweiz ? QStringLiteral("Nur für Kanton:") : QStringLiteral("Nur für Bundesland:"));
        a.CBAndereOE->setText(schweiz ? QStringLiteral("Bei nicht landesweiten Feiertagen Kantone anzeigen")
                                      : QStringLiteral("Bei nicht landesweiten Feiertagen Bundesländer anzeigen"));
        TStringList regionen;
        FuelleOrgEinheiten(a.AnzStaat, regionen, QString());
        ComboFuellen(a.CBAnzOrgEinh, regionen);
        if (a.CBAnzOrgEinh->Items().IndexOfObject(a.AnzOrgEinh) < 0) {
            a.CBAnzOrgEinh->SetItemIndex(0);
            a.AnzOrgEinh = TOrgEinheit(a.CBAnzOrgEinh->Value());
        } else {
            a.CBAnzOrgEinh->SetValue(a.AnzOrgEinh);
        }
    } else {
        a.GBOrgEinh->SetEnabled(false);
        a.CBNurOrgEinh->setText(QStringLiteral("(Ohne Bedeutung)"));
        a.CBAnzOrgEinh->SetItemIndex(-1);
    }
    FUpdating = false;
    GBOrgEinhChange(Index);
    // Selection 0's fill stays enabled even without a country.
    if (Index > 0)
        a.FraFuelStaat->SetEnabled(a.AnzStaat != st_XY);
    a.CBNatName->setEnabled(a.AnzStaat != st_XY && a.AnzStaat != st_DE);
    UpdateAndere();
    UpdateListen();
}

void TDlgFeiertageVerw::NurOrgEinhClick(int Index)
{
    TAuswahl& a = Auswahl[size_t(Index)];
    a.NurOrgEinh = a.CBNurOrgEinh->isChecked();
    a.CBAnzOrgEinh->setEnabled(a.NurOrgEinh);
    a.CBAndereOE->setEnabled(!a.NurOrgEinh);
    UpdateAndere();
    UpdateListen();
}

void TDlgFeiertageVerw::GBOrgEinhChange(int Index)
{
    const TAuswahl& a = Auswahl[size_t(Index)];
    const bool an = a.GBOrgEinh->Enabled();
    // Restricting to one region and showing other regions exclude each other, and all of it needs
    // the enabled group.
    a.CBAnzOrgEinh->setEnabled(an && a.CBNurOrgEinh->isChecked());
    a.CBAndereOE->setEnabled(an && !a.CBNurOrgEinh->isChecked());
    a.FraFuelAndere->SetEnabled(an && a.CBAnzAndere->isChecked());
}

// Only the first selection that names a country with regions offers the region options; later
// selections with the same country hide them. With selections 0 and 2 both set to Germany, only
// selection 0 shows CBAndereOE. "Other holidays" also needs the restriction to one region.
void TDlgFeiertageVerw::UpdateAndere()
{
    for (int i = 0; i < AuswahlAnzahl; ++i) {
        const TAuswahl& a = Auswahl[size_t(i)];
        bool andereOE = false;
        bool anzAndere = false;
        if (HatRegionen(a.AnzStaat)) {
            andereOE = true;
            for (int j = 0; j < i; ++j)
                if (Auswahl[size_t(j)].AnzStaat == a.AnzStaat)
                    andereOE = false;
            anzAndere = andereOE && a.NurOrgEinh;
        }
        a.CBAndereOE->setVisible(andereOE);
        a.CBAnzAndere->setVisible(anzAndere);
        a.FraFuelAndere->setVisible(anzAndere);
    }
}

void TDlgFeiertageVerw::UpdateListen()
{
    // FAnzStaaten is set when any additional selection names a country. FStaaten gets one bit per
    // selected country, st_XY included. Regions are collected only from enabled groups that are
    // restricted to a real region.
    FAnzStaaten = false;
    FStaaten = 0;
    FOrgEinheiten = TOrgEinheiten();
    for (int i = 0; i < AuswahlAnzahl; ++i) {
        const TAuswahl& a = Auswahl[size_t(i)];
        if (i > 0 && a.AnzStaat != st_XY)
            FAnzStaaten = true;
        FStaaten |= uint64_t{1} << a.AnzStaat;
        if (a.GBOrgEinh->Enabled() && a.NurOrgEinh && a.AnzOrgEinh != OE_XY)
            FOrgEinheiten.Include(a.AnzOrgEinh);
    }
    ListeFuellen(false);
    ListeFuellen(true);
}

void TDlgFeiertageVerw::ListeFuellen(bool Sondertage)
{
    // Without the holiday list there is nothing to fill.
    if (!Feiertage)
        return;
    Feiertage->FuelleListe(Sondertage ? *FSondertage : *FFeiertage, FStaaten, FOrgEinheiten.Bits(),
                           (Sondertage ? CBSondertage : CBFeiertage)->isChecked(), Sondertage, FAnzStaaten);
}
