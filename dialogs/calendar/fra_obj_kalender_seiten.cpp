// The options pages of the single-month arrangements and the empty pages
// the other arrangements fill.

#include "calendar/feld_kalender.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/calendar/fra_obj_kalender.h"

#include <QLabel>
#include <QStackedWidget>

#include <array>

namespace {

// Creates every arrangement page in the PCKalInfos stack, then builds and fills the option pages
// for the single-month arrangements. ErzeugeSeiten first adds each page with its help context,
// then calls the page builders, so builders such as ErzeugeMonate and ErzeugeKalPlaner find their
// pages already there. Radio groups map the checked index to an enum or flag on FFeld. Where a
// second callback is given, it enables the panel that belongs to the chosen option.
// ZeigeEinzelmonat fills every single-month page in one pass and repeats those enabling rules from
// the field's stored values.
QWidget* Seite(QStackedWidget* Stapel, int32_t HelpContext)
{
    auto* seite = new QWidget(Stapel);
    SetWidgetHelpContext(seite, HelpContext);
    Stapel->addWidget(seite);
    return seite;
}

// Creates a word-wrapping label for explanatory text, wrapped to the width of the given rectangle.
QLabel* Text(QWidget* Parent, const QString& Caption, QRect Rect)
{
    auto* label = new QLabel(Caption, Parent);
    label->setWordWrap(true);
    label->setGeometry(Rect);
    return label;
}

}  // namespace

// Setzen is a pointer to a TFeldKalender member setter. The callback applies it to FFeld when it
// runs, so the box writes into whichever field FFeld points to at that time.
TMyCheckBox* TFraObjKalender::FeldCheckBox(QWidget* Parent, const QString& Caption, QRect Rect,
                                           void (TFeldKalender::*Setzen)(bool))
{
    auto* box = new TMyCheckBox(Parent);
    box->SetCaption(Caption);
    box->setGeometry(Rect);
    VerbindeCheckBox(box, [this, Setzen](bool Wert) { (FFeld->*Setzen)(Wert); });
    return box;
}

// All pages are added before any builder runs, because the builders place controls on them. The
// order of adding fixes each page's index in PCKalInfos.
void TFraObjKalender::ErzeugeSeiten()
{
    TSMBlock1 = Seite(PCKalInfos, 2143);
    TSMBlock2 = Seite(PCKalInfos, 2144);
    TSMSpZe1 = Seite(PCKalInfos, 2139);
    TSMSpalte2 = Seite(PCKalInfos, 2141);
    TSMZeile2 = Seite(PCKalInfos, 2142);
    TSLeer = Seite(PCKalInfos, 2138);
    TSMonate = Seite(PCKalInfos, 2133);
    TSHMonat = Seite(PCKalInfos, 2132);
    TSFamPlaner = Seite(PCKalInfos, 2131);
    TSKalPlaner = Seite(PCKalInfos, 2148);
    TSDesign = Seite(PCKalInfos, 2151);
    ErzeugeMBlock1();
    ErzeugeMBlock2();
    ErzeugeSpZe1();
    ErzeugeSpalte2();
    ErzeugeZeile2();
    ErzeugeHMonat();
    ErzeugeMonate();
    ErzeugeFamPlaner();
    ErzeugeKalPlaner();
    ErzeugeDesign();
}

void TFraObjKalender::ErzeugeMBlock1()
{
    // The group holds the 5-row radio at the top, the panel of 5-row options in the middle and the
    // 6-row radio at y 172, below that panel.
    GBMBlock1Zeilen = new TLumGroupBox(TSMBlock1);
    GBMBlock1Zeilen->SetCaption(QStringLiteral("Es werden immer ..."));
    GBMBlock1Zeilen->setGeometry(4, 4, 490, 200);
    RBMBlock1Zeilen5 = AddRadio(GBMBlock1Zeilen, QStringLiteral("5 Zeilen ausgegeben:"), QRect(10, 22, 200, 20));
    RBMBlock1Zeilen6 = AddRadio(GBMBlock1Zeilen, QStringLiteral("6 Zeilen ausgegeben"), QRect(10, 172, 200, 20));
    PnMBlock1Zeilen5 = AddPanel(GBMBlock1Zeilen, QRect(28, 44, 456, 124));
    Text(PnMBlock1Zeilen5,
         QStringLiteral("Je nach dem, an welchem Wochentag der Monat beginnt und wieviele Tage der Monat hat, reichen "
                        "nicht immer 5 Zeilen aus. Daher müssen in einigen Zellen 2 Tage angezeigt werden:"),
         QRect(0, 0, 450, 48));
    RBMBlock1AutoAnfang = AddRadio(PnMBlock1Zeilen5, QStringLiteral("Wenige / Anfang"), QRect(0, 52, 200, 20));
    RBMBlock1AutoEnde = AddRadio(PnMBlock1Zeilen5, QStringLiteral("Wenige / Ende"), QRect(0, 74, 200, 20));
    RBMBlock1ImmerAnfang = AddRadio(PnMBlock1Zeilen5, QStringLiteral("Wenn: Immer am Anfang"), QRect(220, 52, 220, 20));
    RBMBlock1ImmerEnde = AddRadio(PnMBlock1Zeilen5, QStringLiteral("Wenn: Immer am Ende"), QRect(220, 74, 220, 20));
    // Index 0 stores 5 rows and index 1 stores 6. The second callback enables the 5-row option
    // panel only while 5 rows is chosen, as ZeigeEinzelmonat also does.
    FZeilen = {RBMBlock1Zeilen5, RBMBlock1Zeilen6};
    VerbindeRadioGruppe(
        FZeilen, [this](int32_t Wahl) { FFeld->SetZeilen(Wahl == 0 ? 5 : 6); },
        [this] { PnMBlock1Zeilen5->SetEnabled(RBMBlock1Zeilen5->isChecked()); });
    // Radio order gives the TTageDoppelt value: 0 Wenige / Anfang, 1 Wenige / Ende, 2 Immer am
    // Anfang, 3 Immer am Ende.
    FTageDoppelt = {RBMBlock1AutoAnfang, RBMBlock1AutoEnde, RBMBlock1ImmerAnfang, RBMBlock1ImmerEnde};
    VerbindeRadioGruppe(FTageDoppelt, [this](int32_t Wahl) { FFeld->SetTageDoppelt(TTageDoppelt(Wahl)); });
    CBMBlock1DynZeilenHoehe =
        FeldCheckBox(TSMBlock1,
                     QStringLiteral("Zeilenhöhen werden dynamisch angepasst\num leere Zeilen zu vermeiden."),
                     QRect(8, 212, 400, 36), &TFeldKalender::SetDynZeilenHoehe);
}

void TFraObjKalender::ErzeugeMBlock2()
{
    RBMBlock2NurMonat = AddRadio(TSMBlock2, QStringLiteral("Es werden nur die Zellen des Ausgabemonats gefüllt"),
                              QRect(8, 8, 400, 20));
    RBMBlock2Alles = AddRadio(TSMBlock2, QStringLiteral("Es werden alle Zellen gefüllt:"), QRect(8, 32, 400, 20));
    PnMBlock2Alles = AddPanel(TSMBlock2, QRect(28, 56, 460, 60));
    Text(PnMBlock2Alles,
         QStringLiteral("Bei den Zellen des Vor- bzw.\nFolgemonats wird generell die\n"
                        "folgende Schriftfarbe verwendet:"),
         QRect(0, 0, 220, 56));
    // The colour picker for the neighbouring months sits in the panel that is enabled only while
    // all cells are filled.
    CoBFremdFarbe = new TLumColorBox(PnMBlock2Alles);
    CoBFremdFarbe->setGeometry(230, 16, 110, 24);
    VerbindeFarbe(CoBFremdFarbe, [this](ARGB Farbe) { FFeld->SetFremdFarbe(Farbe); });
    // Index 0 means only the output month's cells are filled, so NurMonat becomes Wahl == 0.
    FNurMonat = {RBMBlock2NurMonat, RBMBlock2Alles};
    VerbindeRadioGruppe(
        FNurMonat, [this](int32_t Wahl) { FFeld->SetNurMonat(Wahl == 0); },
        [this] { PnMBlock2Alles->SetEnabled(RBMBlock2Alles->isChecked()); });

    GBMB2Spalten = new TLumGroupBox(TSMBlock2);
    GBMB2Spalten->SetCaption(QStringLiteral("Anzahl der angezeigten Spalten:"));
    GBMB2Spalten->setGeometry(8, 124, 480, 96);
    RBMB2SpaNotwendig = AddRadio(GBMB2Spalten, QStringLiteral("Nur die notwendige Spaltenzahl"), QRect(10, 22, 300, 20));
    RBMB2SpaFuenf = AddRadio(GBMB2Spalten, QStringLiteral("Mindestens fünf Spalten"), QRect(10, 44, 300, 20));
    RBMB2SpaSechs = AddRadio(GBMB2Spalten, QStringLiteral("Immer sechs Spalten"), QRect(10, 66, 300, 20));
    // Radio order gives the TMonSpalten value: 0 only the needed columns, 1 at least five, 2
    // always six.
    FMB2Spalten = {RBMB2SpaNotwendig, RBMB2SpaFuenf, RBMB2SpaSechs};
    VerbindeRadioGruppe(FMB2Spalten, [this](int32_t Wahl) { FFeld->SetMB2Spalten(TMonSpalten(Wahl)); });
}

void TFraObjKalender::ErzeugeSpZe1()
{
    CBImmer31 = new TMyCheckBox(TSMSpZe1);
    CBImmer31->setGeometry(8, 8, 480, 36);
    // Uses its own click handler. While FUpdating is set the click is ignored, so showing values
    // does not write them back. Otherwise it stores Immer31, disables the dynamic size box while
    // 31 is forced, and reports the change through DoChanged.
    CBImmer31->OnClick = [this](TObject*) {
        if (FUpdating)
            return;
        FFeld->SetImmer31(CBImmer31->isChecked());
        CBDynGroesse->setEnabled(!CBImmer31->isChecked());
        DoChanged();
    };
    // Enabled only while Immer31 is off; both the handler above and ZeigeEinzelmonat set this.
    CBDynGroesse = FeldCheckBox(TSMSpZe1, QString(), QRect(8, 52, 480, 20), &TFeldKalender::SetDynGroesse);
}

void TFraObjKalender::ErzeugeSpalte2()
{
    RBMSp2Immer16 = AddRadio(TSMSpalte2, QStringLiteral("In der 1. Spalte werden immer 16 Tage ausgegeben"),
                          QRect(8, 8, 480, 20));
    RBMSp2Mind15 = AddRadio(TSMSpalte2, QStringLiteral("In der 1. Spalte werden immer mindestens\n15 Tage ausgegeben"),
                         QRect(8, 32, 480, 36));
    RBMSp2Ausgl = AddRadio(TSMSpalte2,
                        QStringLiteral("In beiden Spalten werden möglichst gleich viele Tage ausgegeben"),
                        QRect(8, 72, 480, 20));
    // Radio order gives the TM2SUmbruch value: 0 always 16, 1 at least 15, 2 balanced. Each change
    // re-runs ZweiSpaltenFreigabe, since the panel below applies only when the first column is not
    // fixed at 16.
    FM2SUmbruch = {RBMSp2Immer16, RBMSp2Mind15, RBMSp2Ausgl};
    VerbindeRadioGruppe(
        FM2SUmbruch, [this](int32_t Wahl) { FFeld->SetM2SUmbruch(TM2SUmbruch(Wahl)); },
        [this] { ZweiSpaltenFreigabe(); });

    PnMSp2Variabel = AddPanel(TSMSpalte2, QRect(8, 100, 480, 80));
    CBMSp2KastenFest = new TMyCheckBox(PnMSp2Variabel);
    CBMSp2KastenFest->SetCaption(QStringLiteral("Der Bereich der Tagesfelder ist immer 16 Zeilen hoch,\n"
                                                "auch wenn ggf. weniger Zeilen notwendig wären."));
    CBMSp2KastenFest->setGeometry(0, 0, 480, 36);
    // Uses the same FUpdating guard as the Immer31 box. After storing the flag, it re-runs
    // ZweiSpaltenFreigabe, because the row-height box depends on this flag, and then calls
    // DoChanged.
    CBMSp2KastenFest->OnClick = [this](TObject*) {
        if (FUpdating)
            return;
        FFeld->SetM2SKastenFest(CBMSp2KastenFest->isChecked());
        ZweiSpaltenFreigabe();
        DoChanged();
    };
    // The box asks whether the height is variable; the object keeps
    // whether it is fixed.
    CBMSp2ZeilenFest = new TMyCheckBox(PnMSp2Variabel);
    CBMSp2ZeilenFest->SetCaption(QStringLiteral("Die Zeilenhöhe ist variabel."));
    CBMSp2ZeilenFest->setGeometry(20, 44, 400, 20);
    VerbindeCheckBox(CBMSp2ZeilenFest, [this](bool Variabel) { FFeld->SetM2SZeilenFest(!Variabel); });
}

void TFraObjKalender::ErzeugeZeile2()
{
    Text(TSMZeile2,
         QStringLiteral("Die Ausgabe der Tage erfolgt immer so, dass gleiche Wochentage\nuntereinander stehen. Dabei "
                        "gibt es folgende Möglichkeiten:"),
         QRect(8, 8, 480, 36));
    RBMZe2Links = AddRadio(TSMZeile2, QStringLiteral("In der 1. Zeile immer 14 Tage, Länge der 2. Zeile nach Bedarf"),
                        QRect(8, 50, 480, 20));
    RBMZe2Mitte = AddRadio(TSMZeile2, QStringLiteral("In der 1. Zeile immer 15 Tage, Länge der 2. Zeile nach Bedarf"),
                        QRect(8, 74, 480, 20));
    RBMZe2Rechts = AddRadio(TSMZeile2, QStringLiteral("In der 2. Zeile immer 14 Tage, Länge der 1. Zeile nach Bedarf"),
                         QRect(8, 98, 480, 20));
    FM2ZAusr = {RBMZe2Links, RBMZe2Mitte, RBMZe2Rechts};
    // Radio order gives the TM2ZAusr value: 0 first row 14 days, 1 first row 15 days, 2 second row
    // 14 days.
    VerbindeRadioGruppe(FM2ZAusr, [this](int32_t Wahl) { FFeld->SetM2ZAusr(TM2ZAusr(Wahl)); });
}

void TFraObjKalender::ErzeugeHMonat()
{
    auto* ausrichtung = AddPanel(TSHMonat, QRect(8, 8, 480, 24));
    auto* lbAusrichtung = new QLabel(QStringLiteral("Ausrichtung: "), ausrichtung);
    // Moved 3 pixels down so the label lines up with the radios placed at y 2.
    lbAusrichtung->move(0, 3);
    RBHMHorizontal = AddRadio(ausrichtung, QStringLiteral("horizontal"), QRect(100, 2, 120, 20));
    RBHMVertikal = AddRadio(ausrichtung, QStringLiteral("vertikal"), QRect(230, 2, 120, 20));
    FHMAusrichtung = {RBHMHorizontal, RBHMVertikal};
    VerbindeRadioGruppe(FHMAusrichtung, [this](int32_t Wahl) { FFeld->SetHMVertikal(Wahl == 1); });

    auto* haelften = AddPanel(TSHMonat, QRect(8, 40, 480, 180));
    RBHMHaelfte1 = AddRadio(haelften, QStringLiteral("1. Monatshälfte:"), QRect(0, 0, 200, 20));
    PnHMHaelfte1 = AddPanel(haelften, QRect(20, 22, 220, 100));
    // These captions have no geometry and sit at the panel's origin; the checkboxes start at y 22,
    // below them.
    new QLabel(QStringLiteral("standardmäßig: 1. bis 15."), PnHMHaelfte1);
    CBHMFeb14 = FeldCheckBox(PnHMHaelfte1, QStringLiteral("im Februar nur bis zum 14."), QRect(0, 22, 220, 20),
                             &TFeldKalender::SetHM1Feb14);
    CBHMBis16 = FeldCheckBox(PnHMHaelfte1, QStringLiteral("bei 31er Monaten\nbis zum 16."), QRect(0, 46, 220, 36),
                             &TFeldKalender::SetHM1Bis16);
    RBHMHaelfte2 = AddRadio(haelften, QStringLiteral("2. Monatshälfte:"), QRect(250, 0, 200, 20));
    PNHMHaelfte2 = AddPanel(haelften, QRect(270, 22, 210, 130));
    new QLabel(QStringLiteral("beginnt mit dem 16."), PNHMHaelfte2);
    CBHMFeb15 = FeldCheckBox(PNHMHaelfte2, QStringLiteral("im Februar mit dem 15."), QRect(0, 22, 210, 20),
                             &TFeldKalender::SetHM2Feb15);
    CBHMAb17 = FeldCheckBox(PNHMHaelfte2, QStringLiteral("bei 31er Monaten\nmit dem 17."), QRect(0, 46, 210, 36),
                            &TFeldKalender::SetHM2Ab17);
    CBHMImmer16 = FeldCheckBox(PNHMHaelfte2, QStringLiteral("Immer 16 Tageszellen"), QRect(0, 86, 210, 20),
                               &TFeldKalender::SetHM2Immer16);
    FHMHaelfte = {RBHMHaelfte1, RBHMHaelfte2};
    // Index 1 selects the second half. The two option panels are enabled opposite each other, so
    // only the chosen half's options can be changed.
    VerbindeRadioGruppe(
        FHMHaelfte, [this](int32_t Wahl) { FFeld->SetHMHaelfte2(Wahl == 1); },
        [this] {
            PnHMHaelfte1->SetEnabled(RBHMHaelfte1->isChecked());
            PNHMHaelfte2->SetEnabled(RBHMHaelfte2->isChecked());
        });

    CBHMDrehen = FeldCheckBox(TSHMonat, QStringLiteral("Reihenfolge drehen"), QRect(8, 228, 300, 20),
                              &TFeldKalender::SetHMDrehen);
}

// For example, with Immer 16 chosen, the panel is disabled and so is the row-height box. With
// another break rule, the row-height box is enabled only while the fixed 16-row box is checked.
void TFraObjKalender::ZweiSpaltenFreigabe()
{
    PnMSp2Variabel->SetEnabled(!RBMSp2Immer16->isChecked());
    CBMSp2ZeilenFest->setEnabled(PnMSp2Variabel->Enabled() && CBMSp2KastenFest->isChecked());
}

// Fills all single-month pages at once, whichever is visible. It repeats the enabling rules of the
// build callbacks, mostly from the stored values rather than from the controls.
void TFraObjKalender::ZeigeEinzelmonat()
{
    // Zeilen 5 maps to index 0; any other stored value shows as 6 rows.
    ZeigeRadio(FZeilen, FFeld->Zeilen() == 5 ? 0 : 1);
    PnMBlock1Zeilen5->SetEnabled(FFeld->Zeilen() == 5);
    ZeigeRadio(FTageDoppelt, FFeld->TageDoppelt());
    CBMBlock1DynZeilenHoehe->SetChecked(FFeld->DynZeilenHoehe());

    ZeigeRadio(FNurMonat, FFeld->NurMonat() ? 0 : 1);
    PnMBlock2Alles->SetEnabled(!FFeld->NurMonat());
    CoBFremdFarbe->SetGPColor(FFeld->FremdFarbe());
    ZeigeRadio(FMB2Spalten, FFeld->MB2Spalten());

    CBImmer31->SetChecked(FFeld->Immer31());
    CBDynGroesse->SetChecked(FFeld->DynGroesse());
    CBDynGroesse->setEnabled(!FFeld->Immer31());

    ZeigeRadio(FM2SUmbruch, FFeld->M2SUmbruch());
    CBMSp2KastenFest->SetChecked(FFeld->M2SKastenFest());
    // Negated to match the box's inverted wiring.
    CBMSp2ZeilenFest->SetChecked(!FFeld->M2SZeilenFest());
    // Runs after both the break rule and the fixed-box state are shown, since it reads them from
    // the controls.
    ZweiSpaltenFreigabe();

    ZeigeRadio(FM2ZAusr, FFeld->M2ZAusr());

    ZeigeRadio(FHMAusrichtung, FFeld->HMVertikal() ? 1 : 0);
    ZeigeRadio(FHMHaelfte, FFeld->HMHaelfte2() ? 1 : 0);
    PnHMHaelfte1->SetEnabled(!FFeld->HMHaelfte2());
    PNHMHaelfte2->SetEnabled(FFeld->HMHaelfte2());
    CBHMFeb14->SetChecked(FFeld->HM1Feb14());
    CBHMBis16->SetChecked(FFeld->HM1Bis16());
    CBHMFeb15->SetChecked(FFeld->HM2Feb15());
    CBHMAb17->SetChecked(FFeld->HM2Ab17());
    CBHMImmer16->SetChecked(FFeld->HM2Immer16());
    CBHMDrehen->SetChecked(FFeld->HMDrehen());
}
