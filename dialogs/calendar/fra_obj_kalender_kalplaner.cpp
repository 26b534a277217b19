// The options page of the month planners: rows and months, the date row,
// the month row, the row heads, the date row's head cell, the column
// backgrounds and the separator lines. The page scrolls vertically.

#include "calendar/feld_kalender.h"
#include "calendar/kal_planer_infos.h"
#include "calendar/zell_infos.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "dialogs/calendar/fra_obj_kalender.h"
#include "text/font_info.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Builds and fills the options page for the month planners, whose settings all live in the planner
// info object that FFeld->KalPlaInfos() returns. ErzeugeKalPlaner places every control on a tall
// widget inside a scroll area that only scrolls vertically. It hands each Verbinde helper
// callbacks that write one setting back into that info object. ZeigeKalPlaner goes the other way:
// it copies each stored setting into its control and ends with KPMonateFreigabe, which enables the
// month arrangement box and the horizontal line group from the stored month count and orientation.
// HoeheTexte supplies the caption sets shared by the date row and month row height groups.
std::array<QString, 4> HoeheTexte(const QString& Gruppe)
{
    // Returns the group caption first, then the captions of the three height choices: same as the
    // other rows, relative in percent, fixed in millimetres. The row head width group below builds
    // the same four-caption pattern by hand.
    return {Gruppe, QStringLiteral("Höhe wie übrige Zeilen"), QStringLiteral("Relative Höhe (in %):"),
            QStringLiteral("Feste Höhe (in mm):")};
}

}  // namespace

void TFraObjKalender::ErzeugeKalPlaner()
{
    // The scroll area and the layout both hang off the TSKalPlaner page, and the zero margins let
    // the scroll area fill the page edge to edge.
    auto* scroll = new QScrollArea(TSKalPlaner);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(TSKalPlaner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    auto* p = new QWidget;
    // The content widget gets a fixed size instead of a layout. Its height of 1290 must stay above
    // the bottom of the lowest groups: the line groups start at y 1176 and are 80 high, so they
    // end at 1256. Anything below the height would be cut off rather than reachable by scrolling.
    p->resize(480, 1290);
    scroll->setWidget(p);
    // kp looks up FFeld->KalPlaInfos() each time a callback runs. Every callback therefore writes
    // into the planner info of whatever field FFeld points to at that moment, not the one current
    // when the page was built.
    auto kp = [this] { return &FFeld->KalPlaInfos(); };

    AddLabel(p, QStringLiteral("Zusätzliche Zeilen:"), 8, 8);
    // Additional rows range from 1 to 30.
    IIKPZeilen = AddIntInput(p, QRect(150, 4, 60, 22), 1, 30);
    // After the count is stored, OnZeilen, when set, gets this frame and the new count. With no
    // handler, only the info object changes.
    VerbindeZahl(IIKPZeilen, [this, kp](int32_t Anzahl) {
        kp()->SetCount(Anzahl);
        if (OnZeilen)
            OnZeilen(this, Anzahl);
    });
    AddLabel(p, QStringLiteral("Anzahl Monate:"), 260, 8);
    // Months range from 1 to 12. After the count is stored, KPMonateFreigabe re-evaluates the
    // month-dependent controls, since a count of 1 disables them.
    IIKPMonate = AddIntInput(p, QRect(380, 4, 60, 22), 1, 12);
    VerbindeZahl(IIKPMonate, [this, kp](int32_t Anzahl) {
        kp()->SetMonate(Anzahl);
        KPMonateFreigabe();
    });
    GBKPMonate = AddGroupBox(p, QStringLiteral("Anordnung der Monate:"), QRect(4, 32, 470, 50));
    RBKPMonateHorz = AddRadio(GBKPMonate, QStringLiteral("Monate nebeneinander"), QRect(10, 22, 200, 20));
    RBKPMonateVert = AddRadio(GBKPMonate, QStringLiteral("Monate untereinander"), QRect(230, 22, 200, 20));
    // Radio order gives the index: 0 is side by side and 1 is stacked. That is why the setter
    // tests Wahl == 1 and ZeigeKalPlaner maps MonateVert to 1 or 0. The second callback re-runs
    // the enabling, because the horizontal line group depends on the orientation.
    FKPMonateVert = {RBKPMonateHorz, RBKPMonateVert};
    VerbindeRadioGruppe(
        FKPMonateVert, [kp](int32_t Wahl) { kp()->SetMonateVert(Wahl == 1); }, [this] { KPMonateFreigabe(); });

    KPDatZe = std::make_unique<TGroesseGruppe>(p, QRect(4, 88, 260, 100),
                                               HoeheTexte(QStringLiteral("Höhe der Datumszeile:")));
    // The three callbacks take, in turn, the chosen height mode cast to TSpZeGroesse, the relative
    // percentage and the fixed height.
    VerbindeGroesse(
        *KPDatZe, [kp](int32_t Wahl) { kp()->SetDatGroesse(TSpZeGroesse(Wahl)); },
        [kp](float Wert) { kp()->SetDatRelativ(Wert); }, [kp](float Wert) { kp()->SetDatFest(Wert); });

    // The month row's height group and fill panel are children of this check panel, positioned in
    // its own coordinates.
    CPKPZeigeMonat = AddCheckPanel(p, QStringLiteral("Monat in extra Zeile anzeigen:"), QRect(4, 194, 470, 176));
    VerbindeCheckPanel(CPKPZeigeMonat, [kp](bool Wert) { kp()->SetZeigeMonat(Wert); });
    KPMonHoehe = std::make_unique<TGroesseGruppe>(CPKPZeigeMonat, QRect(8, 22, 260, 100),
                                                  HoeheTexte(QStringLiteral("Höhe der Monatszeile:")));
    VerbindeGroesse(
        *KPMonHoehe, [kp](int32_t Wahl) { kp()->SetMonGroesse(TSpZeGroesse(Wahl)); },
        [kp](float Wert) { kp()->SetMonRelativ(Wert); }, [kp](float Wert) { kp()->SetMonFest(Wert); });
    CPKPMonFuellen = AddCheckPanel(CPKPZeigeMonat, QStringLiteral("Füllen:"), QRect(8, 112, 180, 56));
    VerbindeCheckPanel(CPKPMonFuellen, [kp](bool Wert) { kp()->MonFuellung().SetDoFill(Wert); });
    // ErzeugeFuellKnopf returns a button and box pair. VerbindeFuellung receives a getter rather
    // than the fill object, so it reaches the month fill through kp each time.
    KPMonFuellung = ErzeugeFuellKnopf(CPKPMonFuellen, 10, 24);
    VerbindeFuellung(KPMonFuellung.Btn, KPMonFuellung.Box, [kp] { return &kp()->MonFuellung(); });

    auto* zeilenKoepfe = AddGroupBox(p, QStringLiteral("Zeilenköpfe:"), QRect(4, 376, 470, 400));
    KPZeKFont = std::make_unique<TSchriftGruppe>(zeilenKoepfe, QRect(8, 20, 310, 130));
    VerbindeSchrift(*KPZeKFont, [kp] { return &kp()->ZeKopfFont(); });
    // The same size group as the row heights, with width captions instead, since the row heads
    // form a column.
    KPZeK = std::make_unique<TGroesseGruppe>(
        zeilenKoepfe, QRect(8, 156, 260, 100),
        std::array<QString, 4>{QStringLiteral("Breite der Spalte:"), QStringLiteral("Breite wie übrige Spalten"),
                               QStringLiteral("Relative Breite (in %):"), QStringLiteral("Feste Breite (in mm):")});
    VerbindeGroesse(
        *KPZeK, [kp](int32_t Wahl) { kp()->SetZeKGroesse(TSpZeGroesse(Wahl)); },
        [kp](float Wert) { kp()->SetZeKRelativ(Wert); }, [kp](float Wert) { kp()->SetZeKFest(Wert); });
    CPKPZeKFuellen = AddCheckPanel(zeilenKoepfe, QStringLiteral("Füllen:"), QRect(276, 156, 180, 56));
    VerbindeCheckPanel(CPKPZeKFuellen, [kp](bool Wert) { kp()->ZeKFuellung().SetDoFill(Wert); });
    KPZeKFuellung = ErzeugeFuellKnopf(CPKPZeKFuellen, 10, 24);
    VerbindeFuellung(KPZeKFuellung.Btn, KPZeKFuellung.Box, [kp] { return &kp()->ZeKFuellung(); });
    auto* zekAusr = AddGroupBox(zeilenKoepfe, QStringLiteral(" Textausrichtung:"), QRect(8, 262, 300, 80));
    AddLabel(zekAusr, QStringLiteral("Horizontal:"), 10, 24);
    // The last argument picks the horizontal (true) or vertical (false) alignment combo. The combo
    // value is cast straight to StringAlignment, so item values must match that enum.
    CBKPZeKHorzAusr = AusrichtungsCombo(zekAusr, QRect(100, 20, 120, 22), true);
    VerbindeCombo(CBKPZeKHorzAusr, [kp](int32_t Wert) { kp()->SetZeKHorzAusr(StringAlignment(Wert)); });
    AddLabel(zekAusr, QStringLiteral("Vertikal:"), 10, 52);
    CBKPZeKVertAusr = AusrichtungsCombo(zekAusr, QRect(100, 48, 120, 22), false);
    VerbindeCombo(CBKPZeKVertAusr, [kp](int32_t Wert) { kp()->SetZeKVertAusr(StringAlignment(Wert)); });
    CBKPZeigeKuerzel = AddCheckBox(zeilenKoepfe, QStringLiteral("Nur Kürzel anzeigen"), QRect(10, 350, 200, 20));
    VerbindeCheckBox(CBKPZeigeKuerzel, [kp](bool Wert) { kp()->SetZeigeKuerzel(Wert); });

    auto* datKopf = AddGroupBox(p, QStringLiteral("Zeilenkopf der Datumszeile:"), QRect(4, 782, 470, 150));
    CBKPDaKMonat = AddCheckBox(datKopf, QStringLiteral("Monat anzeigen"), QRect(10, 22, 150, 20));
    VerbindeCheckBox(CBKPDaKMonat, [kp](bool Wert) { kp()->SetDaKMonat(Wert); });
    CBKPDaKJahr = AddCheckBox(datKopf, QStringLiteral("Jahr anzeigen"), QRect(10, 46, 150, 20));
    VerbindeCheckBox(CBKPDaKJahr, [kp](bool Wert) { kp()->SetDaKJahr(Wert); });
    auto* dakAusr = AddGroupBox(datKopf, QStringLiteral(" Textausrichtung:"), QRect(200, 16, 260, 80));
    AddLabel(dakAusr, QStringLiteral("Horizontal:"), 10, 24);
    CBKPDaKHorzAusr = AusrichtungsCombo(dakAusr, QRect(100, 20, 120, 22), true);
    VerbindeCombo(CBKPDaKHorzAusr, [kp](int32_t Wert) { kp()->SetDaKHorzAusr(StringAlignment(Wert)); });
    AddLabel(dakAusr, QStringLiteral("Vertikal:"), 10, 52);
    CBKPDaKVertAusr = AusrichtungsCombo(dakAusr, QRect(100, 48, 120, 22), false);
    VerbindeCombo(CBKPDaKVertAusr, [kp](int32_t Wert) { kp()->SetDaKVertAusr(StringAlignment(Wert)); });
    CBKPDaKFuellen = AddCheckBox(datKopf, QStringLiteral("Zelle füllen:"), QRect(10, 110, 120, 20));
    // The fill button sits in a plain panel rather than a check panel. The panel is handed to the
    // checkbox wiring below, and ZeigeKalPlaner enables it from the same DoFill flag the checkbox
    // shows.
    PnKPDaKFuellung = AddPanel(datKopf, QRect(134, 106, 100, 24));
    KPDaKFuellung = ErzeugeFuellKnopf(PnKPDaKFuellung, 0, 0);
    VerbindeFuellung(KPDaKFuellung.Btn, KPDaKFuellung.Box, [kp] { return &kp()->DaKFuellung(); });
    VerbindeCheckBox(
        CBKPDaKFuellen, [kp](bool Wert) { kp()->DaKFuellung().SetDoFill(Wert); }, {PnKPDaKFuellung});

    // Column backgrounds use a day fill group. It gets a getter for the fill itself and a separate
    // setter for the on/off flag SpaFuellen; ZeigeKalPlaner shows the two together.
    KPSpaFuellung = std::make_unique<TTagFuellGruppe>(p, QRect(4, 938, 470, 232),
                                                      QStringLiteral("Hintergrundfüllung der Spalten ..."));
    VerbindeTagFuellung(
        *KPSpaFuellung, [kp] { return &kp()->SpaFuellung(); }, [kp](bool Wert) { kp()->SetSpaFuellen(Wert); });

    // KPHTL is the group KPMonateFreigabe switches, so it must exist before that method first
    // runs.
    KPHTL = std::make_unique<TLinienGruppe>(p, QRect(4, 1176, 250, 80), QStringLiteral("horizontale Trennlinie(n):"));
    VerbindeLinien(
        *KPHTL, [kp](bool Wert) { kp()->SetHTLVwDicke(Wert); }, [kp](float Wert) { kp()->SetHTLDicke(Wert); },
        [kp](bool Wert) { kp()->SetHTLVwFarbe(Wert); }, [kp](ARGB Wert) { kp()->SetHTLFarbe(Wert); });
    // The vertical line group mirrors the horizontal one with the VTL setters, in this order:
    // thickness-used flag, thickness, colour-used flag, colour.
    KPVTL = std::make_unique<TLinienGruppe>(p, QRect(260, 1176, 250, 80), QStringLiteral("vertikale Trennlinie(n):"));
    VerbindeLinien(
        *KPVTL, [kp](bool Wert) { kp()->SetVTLVwDicke(Wert); }, [kp](float Wert) { kp()->SetVTLDicke(Wert); },
        [kp](bool Wert) { kp()->SetVTLVwFarbe(Wert); }, [kp](ARGB Wert) { kp()->SetVTLFarbe(Wert); });
}

void TFraObjKalender::KPMonateFreigabe()
{
    // Some examples: Monate 3 with MonateVert true enables both the arrangement box and the
    // horizontal line box. Monate 3 side by side enables only the arrangement box. Monate 1
    // disables both, whatever the orientation.
    const bool mehrere = FFeld->KalPlaInfos().Monate() > 1;
    GBKPMonate->SetEnabled(mehrere);
    KPHTL->Box->SetEnabled(mehrere && FFeld->KalPlaInfos().MonateVert());
    // Freigabe on the line group runs after its box's enabled state has been set.
    KPHTL->Freigabe();
}

void TFraObjKalender::ZeigeKalPlaner()
{
    // Reads from a const reference taken once, instead of going through kp as the build callbacks
    // do.
    const TKalPlanerInfos& kp = FFeld->KalPlaInfos();
    IIKPZeilen->SetValue(kp.Count());
    IIKPMonate->SetValue(kp.Monate());
    ZeigeRadio(FKPMonateVert, kp.MonateVert() ? 1 : 0);
    CBKPZeigeKuerzel->setChecked(kp.ZeigeKuerzel());
    KPZeKFont->Zeige(kp.ZeKopfFont());
    CBKPZeKHorzAusr->SetValue(kp.ZeKHorzAusr());
    CBKPZeKVertAusr->SetValue(kp.ZeKVertAusr());
    ZeigeGroesse(*KPZeK, kp.ZeKGroesse(), kp.ZeKRelativ(), kp.ZeKFest());
    CPKPZeKFuellen->SetChecked(kp.ZeKFuellung().DoFill());
    ZeigeGroesse(*KPDatZe, kp.DatGroesse(), kp.DatRelativ(), kp.DatFest());
    CBKPDaKMonat->setChecked(kp.DaKMonat());
    CBKPDaKJahr->setChecked(kp.DaKJahr());
    CBKPDaKHorzAusr->SetValue(kp.DaKHorzAusr());
    CBKPDaKVertAusr->SetValue(kp.DaKVertAusr());
    CBKPDaKFuellen->setChecked(kp.DaKFuellung().DoFill());
    // The fill panel's enabled state follows DoFill, matching its checkbox shown just above.
    PnKPDaKFuellung->SetEnabled(kp.DaKFuellung().DoFill());
    CPKPZeigeMonat->SetChecked(kp.ZeigeMonat());
    ZeigeGroesse(*KPMonHoehe, kp.MonGroesse(), kp.MonRelativ(), kp.MonFest());
    CPKPMonFuellen->SetChecked(kp.MonFuellung().DoFill());
    ZeigeTagFuellung(*KPSpaFuellung, kp.SpaFuellen(), kp.SpaFuellung());
    ZeigeLinien(*KPHTL, kp.HTLVwDicke(), kp.HTLDicke(), kp.HTLVwFarbe(), kp.HTLFarbe());
    ZeigeLinien(*KPVTL, kp.VTLVwDicke(), kp.VTLDicke(), kp.VTLVwFarbe(), kp.VTLFarbe());
    // Runs last, after the month count and orientation are shown, so the enabled states match the
    // stored values.
    KPMonateFreigabe();
}
