/*
 * Builds the rows page as a TPlanerEintragFrame that shows one row of the field's planner infos at
 * a time and writes each edit straight back into that row. The base class drives counting,
 * inserting, removing and showing through the overrides here. ZeigeEintrag points FAktKPZeile at
 * the row and loads the controls, and the handlers wired in the constructor write into whatever
 * row FAktKPZeile holds when they fire. ChangeKalPlanerInh fills the content list for what the
 * rows show; ZeigeInhalt can only select a subject the list already holds.
 */
#include "dialogs/calendar/fra_kal_pla_zeile.h"

#include "calendar/feld_kalender.h"
#include "calendar/kal_planer_infos.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "calendar_data/staaten.h"
#include "calendar_data/termin_gruppen.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "decoration/fill_info.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <QLineEdit>

namespace {

// Maps the calendar type to the caption of the content check box; any type not listed gets the
// generic caption the constructor also uses.
QString InhaltCaption(TKalenderType Art)
{
    switch (Art) {
    case ktEinsatzplan:
        return QStringLiteral("Termine von Person:");
    case ktPersBelegung:
        return QStringLiteral("Belegung durch Person:");
    case ktResBelegung:
        return QStringLiteral("Belegung der Ressource:");
    case ktSchulferien:
        return QStringLiteral("Ferien des Bundeslandes:");
    default:
        return QStringLiteral("Zeile hat folgenden Inhalt:");
    }
}

// Clears the list and refills it. With Objekte each item carries the object pointer from
// Eintraege, as persons and resources need; otherwise it carries the entry's number, as the states
// need. ZeigeInhalt later selects by SetData or SetValue to match.
void FuelleCombo(TDataComboBox* Combo, const TStringList& Eintraege, bool Objekte)
{
    Combo->Items().Clear();
    for (int i = 0; i < Eintraege.Count(); ++i)
        Combo->Items().AddObject(Eintraege[i], Objekte ? ItemValue(Eintraege.Objects(i)) : Eintraege.Numbers(i));
}

}  // namespace

TFraKalPlaZeile::TFraKalPlaZeile(QWidget* Parent)
    : TPlanerEintragFrame(Parent, QStringLiteral("Zeile"),
                          QStringLiteral("Fügt eine neue Zeile an\nder aktuellen Position ein."),
                          QStringLiteral("Entfernt die aktuell\nangezeigte Zeile."), MaxZeilen)
{
    resize(440, 560);
    // Reads FAktKPZeile when called, not when built, so every connector below writes into the row
    // current at the moment of the edit.
    auto zeile = [this] { return FAktKPZeile; };

    CBKPHatInhalt = AddCheckBox(this, QStringLiteral("Zeile hat folgenden Inhalt:"), QRect(8, 40, 200, 20));
    CBKPZeInhalt = new TDataComboBox(this);
    CBKPZeInhalt->SetStyle(csDropDownList);
    CBKPZeInhalt->setGeometry(210, 38, 220, 22);
    CBKPHatInhalt->OnClick = [this](TObject*) {
        // FUpdating is set while a row is loaded, so showing a row does not write back into it;
        // with no current row nothing is written.
        if (FUpdating || !FAktKPZeile)
            return;
        FAktKPZeile->SetHatInhalt(CBKPHatInhalt->isChecked());
        CBKPZeInhalt->setEnabled(CBKPHatInhalt->isChecked());
        DoChanged();
    };
    CBKPZeInhalt->OnChange = [this](TObject*) {
        Aendere([&] {
            if (!FAktKPZeile)
                return;
            // What the rows show decides how the item's data are read: both person kinds hold a
            // person pointer, resources a resource pointer, and school holidays the state's
            // number.
            switch (FFeld->KalPlaInfos().KalPlanerInh()) {
            case kpiPersZeitplan:
            case kpiPersResBeleg:
                FAktKPZeile->SetPersonInfo(
                    dynamic_cast<TPersonInfo*>(reinterpret_cast<TObject*>(CBKPZeInhalt->Data())));
                break;
            case kpiResBelgung:
                FAktKPZeile->SetRessource(dynamic_cast<TRessource*>(reinterpret_cast<TObject*>(CBKPZeInhalt->Data())));
                break;
            case kpiSchulfereien:
                FAktKPZeile->SetBundesland(TDE_Bundesland(CBKPZeInhalt->Value()));
                break;
            case kpiLeer:
                break;
            }
        });
    };

    GBKPAltZeKopf = AddGroupBox(this, QStringLiteral("Alternative Angaben zum Zeilenkopf:"), QRect(4, 68, 430, 250));
    AddLabel(GBKPAltZeKopf, QStringLiteral("Text:"), 10, 26);
    EdtKPAltZeKText = new QLineEdit(GBKPAltZeKopf);
    EdtKPAltZeKText->setGeometry(60, 22, 350, 22);
    VerbindeText(EdtKPAltZeKText, [zeile](const QString& Text) {
        if (zeile())
            zeile()->SetZekText(Text);
    });
    KPAltZeKFont = std::make_unique<TSchriftGruppe>(GBKPAltZeKopf, QRect(8, 50, 310, 130), true);
    VerbindeSchrift(*KPAltZeKFont, [zeile] { return &zeile()->ZekFont(); }, true);
    CBKPAltZeKFuellen = AddCheckBox(GBKPAltZeKopf, QStringLiteral("Zeilenkopfzelle füllen:"), QRect(10, 192, 180, 20));
    PnKPAltZeKFuellung = AddPanel(GBKPAltZeKopf, QRect(194, 188, 100, 24));
    KPAltZeKFuellung = ErzeugeFuellKnopf(PnKPAltZeKFuellung, 0, 0);
    VerbindeFuellung(KPAltZeKFuellung.Btn, KPAltZeKFuellung.Box, [zeile] { return &zeile()->ZekFuellung(); });
    // The fill panel in the braced list follows the check box, as ZeigeEintrag also enables it
    // only when the fill is on.
    VerbindeCheckBox(
        CBKPAltZeKFuellen, [zeile](bool Wert) { zeile()->ZekFuellung().SetDoFill(Wert); }, {PnKPAltZeKFuellung});

    GBKPZeile = AddGroupBox(this, QStringLiteral("Eigenschaften der Zeile:"), QRect(4, 324, 430, 56));
    CBKPZeFuellen =
        AddCheckBox(GBKPZeile, QStringLiteral("Andere Füllfarbe für Markierung:"), QRect(10, 24, 240, 20));
    CBKPZeFuellFarbe = AddColorBox(GBKPZeile, QRect(254, 22, 110, 24));
    VerbindeCheckBox(CBKPZeFuellen, [zeile](bool Wert) { zeile()->SetFuellen(Wert); }, {CBKPZeFuellFarbe});
    VerbindeFarbe(CBKPZeFuellFarbe, [zeile](ARGB Farbe) { zeile()->SetFuellFarbe(Farbe); });

    auto* zellFont = AddGroupBox(this, QStringLiteral("Schrift:"), QRect(4, 386, 430, 150));
    KPZellFont = std::make_unique<TSchriftGruppe>(zellFont, QRect(8, 16, 310, 130), true);
    VerbindeSchrift(*KPZellFont, [zeile] { return &zeile()->ZellFont(); }, true);
    // The group stays hidden, but ZeigeEintrag still loads the row's cell font into it, so its
    // controls always match the current row.
    zellFont->hide();
}

TFraKalPlaZeile::~TFraKalPlaZeile() = default;

int32_t TFraKalPlaZeile::Anzahl() const { return FFeld->KalPlaInfos().Count(); }

void TFraKalPlaZeile::Einfuegen(int32_t Index) { FFeld->KalPlaInfos().InsertZeile(Index); }

void TFraKalPlaZeile::Entfernen(int32_t Index)
{
    // Cleared before the row goes, so the handlers that test it for null write nothing into the
    // removed row.
    FAktKPZeile = nullptr;
    FFeld->KalPlaInfos().RemoveZeile(Index);
}

void TFraKalPlaZeile::AnzahlGeaendert(int32_t Anzahl)
{
    // Passes the new count to the host only when it has set OnZeilen.
    if (OnZeilen)
        OnZeilen(this, Anzahl);
}

void TFraKalPlaZeile::ZeigeEintrag(int32_t Index)
{
    TKalPlanerInfos& kp = FFeld->KalPlaInfos();
    // An index out of range leaves FAktKPZeile and the controls unchanged; with no rows, index 0
    // returns here.
    if (Index < 0 || Index >= kp.Count())
        return;
    TKalPlaZeile& zeile = kp.Zeile(Index);
    FAktKPZeile = &zeile;
    // With kpiLeer the content controls stay as ChangeKalPlanerInh left them: unchecked,
    // unselected and disabled.
    if (kp.KalPlanerInh() != kpiLeer) {
        CBKPHatInhalt->setChecked(zeile.HatInhalt());
        CBKPZeInhalt->setEnabled(zeile.HatInhalt());
        ZeigeInhalt(zeile);
    }
    EdtKPAltZeKText->setText(zeile.ZekText());
    KPAltZeKFont->Zeige(zeile.ZekFont());
    CBKPAltZeKFuellen->setChecked(zeile.ZekFuellung().DoFill());
    PnKPAltZeKFuellung->SetEnabled(zeile.ZekFuellung().DoFill());
    // The fill preview reads the fill through the current row, so it only needs a repaint.
    KPAltZeKFuellung.Box->update();
    CBKPZeFuellen->setChecked(zeile.Fuellen());
    CBKPZeFuellFarbe->SetGPColor(zeile.FuellFarbe());
    CBKPZeFuellFarbe->setEnabled(zeile.Fuellen());
    KPZellFont->Zeige(zeile.ZellFont());
}

void TFraKalPlaZeile::ZeigeInhalt(const TKalPlaZeile& Zeile)
{
    // A subject the list does not hold shows no selection.
    CBKPZeInhalt->setCurrentIndex(-1);
    switch (FFeld->KalPlaInfos().KalPlanerInh()) {
    case kpiPersZeitplan:
    case kpiPersResBeleg:
        // The pointer is wrapped as FuelleCombo stored it with Objekte set, so SetData can find
        // the matching item.
        CBKPZeInhalt->SetData(ItemValue(static_cast<TObject*>(Zeile.PersonInfo())));
        break;
    case kpiResBelgung:
        CBKPZeInhalt->SetData(ItemValue(static_cast<TObject*>(Zeile.Ressource())));
        break;
    case kpiSchulfereien:
        // The state's number matches the numbers FuelleCombo stored for the state list.
        CBKPZeInhalt->SetValue(int32_t(Zeile.Bundesland()));
        break;
    case kpiLeer:
        break;
    }
}

void TFraKalPlaZeile::ChangeKalPlanerInh(const TKalPlaZeile& Zeile)
{
    // Without a field there is neither a calendar type nor a list to load.
    if (!FFeld)
        return;
    // Everything inside runs without change reports, so setting the check box and refilling the
    // list do not fire the handlers that would write into Zeile.
    OhneMeldung([&] {
        CBKPHatInhalt->SetCaption(InhaltCaption(FFeld->KalenderType()));
        const TKalPlanerInh inhalt = FFeld->KalPlaInfos().KalPlanerInh();
        if (inhalt == kpiLeer) {
            CBKPHatInhalt->setChecked(false);
            CBKPHatInhalt->setEnabled(false);
            CBKPZeInhalt->setCurrentIndex(-1);
            CBKPZeInhalt->setEnabled(false);
            return;
        }
        CBKPHatInhalt->setChecked(Zeile.HatInhalt());
        CBKPHatInhalt->setEnabled(true);
        TStringList eintraege;
        // The standard appointment group, or null when no groups exist, limits which persons or
        // resources the lists take.
        const TTerminGruppe* standard = TerminGruppen ? TerminGruppen->Standard() : nullptr;
        switch (inhalt) {
        case kpiPersZeitplan:
        case kpiPersResBeleg:
            if (Personen)
                Personen->FuelleListe(eintraege, standard);
            FuelleCombo(CBKPZeInhalt, eintraege, true);
            break;
        case kpiResBelgung:
            if (Ressourcen)
                Ressourcen->FuelleListe(eintraege, standard);
            FuelleCombo(CBKPZeInhalt, eintraege, true);
            break;
        // Only kpiSchulfereien reaches this branch, as kpiLeer returned above.
        default:
            FuelleBundeslaender(eintraege);
            FuelleCombo(CBKPZeInhalt, eintraege, false);
            break;
        }
        // Selection must follow the refill; selecting before it would search the old list.
        ZeigeInhalt(Zeile);
        CBKPZeInhalt->setEnabled(Zeile.HatInhalt());
    });
}
