/*
 * Builds the settings page for one head strip of a calendar field, the column heads or the row
 * heads as chosen by the TKopfArt given to the constructor. Both kinds share one layout and differ
 * only in the captions from Texte and in which head of the field they edit. Every control is wired
 * through a Verbinde helper to a lambda that writes into Kopf(), which looks up the column or row
 * head info of FFeld on each call. A field must therefore be set through SetInfos before any
 * control fires. ShowInfos loads all controls from that head info and then enables the dependent
 * groups to match the heads' switch.
 */
#include "dialogs/calendar/fra_kal_koepfe.h"

#include "calendar/feld_kalender.h"
#include "calendar/zell_infos.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/calendar/planer_gruppen.h"

#include <array>

namespace {

// Holds the captions that differ between the column page and the row page. Groesse holds the size
// group's caption and then its three choices: like the other dimension, relative in percent, and
// fixed in millimetres.
struct TKopfTexte {
    QString Anzeigen;
    std::array<QString, 4> Groesse;
    QString TrennKurz;
};

// Only kaSpalten gets the column texts; any other value falls through to the row texts.
TKopfTexte Texte(TKopfArt Art)
{
    if (Art == kaSpalten)
        return {QStringLiteral("Spaltenköpfe anzeigen:"),
                {QStringLiteral("Höhe:"), QStringLiteral("Höhe wie Zeilenhöhe"), QStringLiteral("Relative Höhe (in %):"),
                 QStringLiteral("Feste Höhe (in mm):")},
                QStringLiteral("nicht im Zeilenkopf anzeigen")};
    return {QStringLiteral("Zeilenköpfe anzeigen:"),
            {QStringLiteral("Breite:"), QStringLiteral("Breite wie Spaltenbreite"),
             QStringLiteral("Relative Breite (in %):"), QStringLiteral("Feste Breite (in mm):")},
            QStringLiteral("nicht im Spaltenkopf anzeigen")};
}

// Index of the holiday row among the fill group's per-day controls, which the head pages hide.
constexpr size_t Feiertag = 3;

}  // namespace

TFraKalKoepfe::TFraKalKoepfe(TKopfArt Art, QWidget* Parent) : TKalenderFrame(Parent), FArt(Art)
{
    resize(360, 560);
    const TKopfTexte texte = Texte(Art);
    CBKopf = AddCheckBox(this, texte.Anzeigen, QRect(8, 8, 250, 20));
    Groesse = std::make_unique<TGroesseGruppe>(this, QRect(8, 34, 340, 100), texte.Groesse);

    CPTrennLinie = AddCheckPanel(this, QStringLiteral("Trennlinie:"), QRect(8, 142, 340, 136));
    // The line group is a child of the check panel and is placed relative to it. It gets an empty
    // caption because the panel already carries "Trennlinie:".
    TrennLinie = std::make_unique<TLinienGruppe>(CPTrennLinie, QRect(8, 20, 324, 82), QString());
    CBKopfTrennKurz = AddCheckBox(CPTrennLinie, texte.TrennKurz, QRect(18, 108, 250, 20));

    Fuellung = std::make_unique<TTagFuellGruppe>(this, QRect(8, 286, 340, 232), QStringLiteral("Füllung ..."));
    Fuellung->Immer->setText(QStringLiteral("..."));
    // The choice and its panel are both hidden, so the holiday row leaves no control visible.
    Fuellung->Tage[Feiertag]->hide();
    Fuellung->PnTage[Feiertag]->hide();

    // Unlike the other settings, the heads' switch is stored on the field itself rather than in
    // the head info. The dependent groups are enabled or disabled at once to match the new value.
    VerbindeCheckBox(CBKopf, [this](bool Wert) {
        if (FArt == kaSpalten)
            FFeld->SetSpKopf(Wert);
        else
            FFeld->SetZeKopf(Wert);
        KopfFreigabe(Wert);
    });
    // The size choice arrives as an int and is cast to TKopfGroesse. The relative value and the
    // fixed value each have their own setter.
    VerbindeGroesse(
        *Groesse, [this](int32_t Wahl) { Kopf().SetGroesse(TKopfGroesse(Wahl)); },
        [this](float Wert) { Kopf().SetRelativ(Wert); }, [this](float Wert) { Kopf().SetFest(Wert); });
    VerbindeCheckPanel(CPTrennLinie, [this](bool Wert) { Kopf().Trennlinie().SetAnzeigen(Wert); });
    VerbindeLinien(
        *TrennLinie, [this](bool Wert) { Kopf().Trennlinie().SetVerwDicke(Wert); },
        [this](float Wert) { Kopf().Trennlinie().SetDicke(Wert); },
        [this](bool Wert) { Kopf().Trennlinie().SetVerwFarbe(Wert); },
        [this](ARGB Wert) { Kopf().Trennlinie().SetFarbe(Wert); });
    VerbindeCheckBox(CBKopfTrennKurz, [this](bool Wert) { Kopf().SetTLKurz(Wert); });
    // The fill group gets a getter rather than a pointer, so it always reaches the head info of
    // the field that is current when it fires.
    VerbindeTagFuellung(
        *Fuellung, [this] { return &Kopf().Fuellung(); }, [this](bool Wert) { Kopf().SetFuellen(Wert); });
    ScaleFrameToDPI(this);
}

TFraKalKoepfe::~TFraKalKoepfe() = default;

void TFraKalKoepfe::SetInfos(TFeldKalender* FeldKalender)
{
    FFeld = FeldKalender;
    InfosGesetzt();
}

// Reads the switch from the field rather than from the head info, mirroring the write made by the
// CBKopf handler.
bool TFraKalKoepfe::KopfAnzeigen() const { return FArt == kaSpalten ? FFeld->SpKopf() : FFeld->ZeKopf(); }

// Returns a reference into the field, so FFeld must already be set.
TKopfInfo& TFraKalKoepfe::Kopf() const { return FArt == kaSpalten ? FFeld->SpKopfInfo() : FFeld->ZeKopfInfo(); }

// The three containers are enabled first, and then each group re-runs its own enabling. This lets
// the inner controls follow both their container and their own choices.
void TFraKalKoepfe::KopfFreigabe(bool Anzeigen)
{
    Groesse->Box->SetEnabled(Anzeigen);
    CPTrennLinie->SetEnabled(Anzeigen);
    Fuellung->Panel->SetEnabled(Anzeigen);
    Groesse->Freigabe();
    TrennLinie->Freigabe();
    Fuellung->Freigabe();
}

// Without a field there is nothing to load. The enabling runs last because the groups' own
// Freigabe depends on the values loaded just before it.
void TFraKalKoepfe::ShowInfos()
{
    if (!FFeld)
        return;
    const TKopfInfo& kopf = Kopf();
    CBKopf->SetChecked(KopfAnzeigen());
    ZeigeGroesse(*Groesse, kopf.Groesse(), kopf.Relativ(), kopf.Fest());
    const TTrennlinie& linie = kopf.Trennlinie();
    ZeigeLinien(*TrennLinie, linie.VerwDicke(), linie.Dicke(), linie.VerwFarbe(), linie.Farbe());
    CPTrennLinie->SetChecked(linie.Anzeigen());
    CBKopfTrennKurz->SetChecked(kopf.TLKurz());
    ZeigeTagFuellung(*Fuellung, kopf.Fuellen(), kopf.Fuellung());
    KopfFreigabe(KopfAnzeigen());
}
