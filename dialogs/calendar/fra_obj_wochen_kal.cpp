/*
 * Builds and drives the settings page of a week calendar field: the constructor creates every
 * control, stacking one page for the horizontal kinds and one for the vertical kinds, each with a
 * whole-week and a half-week sub-page. Each control is wired through the inherited Verbinde
 * helpers to a setter on the bound TFeldWochenKal, followed by Update methods that recompute
 * enabling, visibility and captions from the field. SetInfos binds the field and shows the page
 * for its kind, and ShowInfos copies every field value back into the controls. The handlers
 * dereference FFeld without a check, so they rely on a field having been bound first.
 */
#include "dialogs/calendar/fra_obj_wochen_kal.h"

#include "calendar/feld_wo_kal.h"
#include "calendar/zell_infos.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/string_list.h"

#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Caption of the first date-column box while no week columns are shown; UpdateZweiSpalten swaps it
// for "in Wochenspalte 1" and back.
const QString Anzeigen = QStringLiteral("anzeigen:");

// Creates an integer input with its range set, e.g. the week offset accepts -53 to 106.
TIntInput* IntInput(QWidget* Parent, const QRect& Geometry, int32_t Min, int32_t Max)
{
    auto* input = new TIntInput(Parent);
    input->setGeometry(Geometry);
    input->SetMin(Min);
    input->SetMax(Max);
    return input;
}

QGroupBox* Gruppe(QWidget* Parent, const QString& Caption, const QRect& Geometry)
{
    auto* gruppe = new QGroupBox(Caption, Parent);
    gruppe->setGeometry(Geometry);
    return gruppe;
}

// Check panels start checked; ShowInfos later sets the field's real state.
TLumCheckPanel* CheckPanel(QWidget* Parent, const QString& Caption, const QRect& Geometry)
{
    auto* panel = new TLumCheckPanel(Parent);
    panel->SetCaption(Caption);
    panel->setGeometry(Geometry);
    panel->SetChecked(true);
    return panel;
}

// The order of calls fixes each page's index in the stack, as the first page added becomes index
// 0.
QWidget* Seite(QStackedWidget* Stapel)
{
    auto* seite = new QWidget(Stapel);
    Stapel->addWidget(seite);
    return seite;
}

}  // namespace

TFraObjWochenKal::TFraObjWochenKal(QWidget* Parent) : TKalenderFrame(Parent)
{
    resize(640, 560);
    AddLabel(this, QStringLiteral("Darstellungsart:"), 8, 12);
    CBDarstArt = new TDataComboBox(this);
    CBDarstArt->SetStyle(csDropDownList);
    CBDarstArt->setGeometry(110, 8, 250, 22);
    TStringList arten;
    // Each entry pairs the kind's text with arten.Numbers(i), which the combo handler casts to
    // TWoKalType and ShowInfos selects by KalenderType().
    GetWoKalTypeListe(arten);
    for (int i = 0; i < arten.Count(); ++i)
        CBDarstArt->Items().AddObject(arten[i], arten.Numbers(i));

    AddLabel(this,
             QStringLiteral("Die Ausgabe-/Start-Woche für dieses\nKalenderfeld wird um die folgende \nAnzahl von "
                            "Wochen verschoben:"),
             8, 38);
    // The shift in weeks may go back one year or forward two; the label beside it shows the
    // resulting week.
    IIOffset = IntInput(this, QRect(250, 48, 60, 22), -53, 106);
    AddLabel(this, QStringLiteral("dies entspricht:"), 320, 40);
    TxtEntspricht = new QLabel(this);
    TxtEntspricht->setGeometry(320, 58, 180, 18);
    BtnStandard = AddButton(this, QStringLiteral("Standard-\nEinstellungen"), QRect(520, 8, 112, 44));
    BtnStandard->SetWordWrap(true);

    // TSHorz and TSVert are created before their contents, because ErzeugeHorz and ErzeugeVert
    // place their controls on them.
    PCKalType = new QStackedWidget(this);
    PCKalType->setGeometry(0, 88, 640, 472);
    TSHorz = Seite(PCKalType);
    TSVert = Seite(PCKalType);
    ErzeugeHorz();
    ErzeugeVert();

    // The kind is stored first, so UpdateKalType and ShowKalTypePage already read the new kind
    // when they report it and switch pages.
    VerbindeCombo(CBDarstArt, [this](int32_t Wert) {
        FFeld->SetKalenderType(TWoKalType(Wert));
        UpdateKalType();
        ShowKalTypePage();
        DoUpdateTabs();
    });
    // Each change of the shift rewrites the date range in TxtEntspricht.
    VerbindeZahl(IIOffset, [this](int32_t Wert) {
        FFeld->SetWochenOffset(Wert);
        ShowWochenOffset();
    });
    BtnStandard->OnClick = [this](TObject*) { BtnStandardClick(); };
}

TFraObjWochenKal::~TFraObjWochenKal() = default;

// Fills the horizontal page: a sub-stack with the whole-week and half-week options, plus the date
// rows above and below.
void TFraObjWochenKal::ErzeugeHorz()
{
    PCHorz = new QStackedWidget(TSHorz);
    PCHorz->setGeometry(0, 0, 640, 40);
    TSHWoche = Seite(PCHorz);
    TSHHalbeWoche = Seite(PCHorz);
    CBWHSaSoSpalte = AddCheckBox(TSHWoche, QStringLiteral("Samstag und Sonntag in einer Spalte"), QRect(8, 8, 400, 20));
    RBWoHaelfte1 = AddRadio(TSHHalbeWoche, QStringLiteral("1. Wochenhälfte (Mo. - Mi.)"), QRect(8, 8, 220, 20));
    RBWoHaelfte2 = AddRadio(TSHHalbeWoche, QStringLiteral("2. Wochenhälfte (Do.-So)"), QRect(240, 8, 220, 20));
    // The bool decides whether the row's handlers write the upper or the lower date row of the
    // field.
    DFO = DatZeile(TSHorz, QStringLiteral("Datumszeile \"Oben\" anzeigen:"), QRect(8, 44, 308, 420), true);
    DFU = DatZeile(TSHorz, QStringLiteral("Datumszeile \"Unten\" anzeigen:"), QRect(324, 44, 308, 420), false);

    // Combining Saturday and Sunday changes which height panel UpdateDatZeilenHoehe enables.
    VerbindeCheckBox(CBWHSaSoSpalte, [this](bool Wert) {
        FFeld->SetSaSoZusammen(Wert);
        UpdateDatZeilenHoehe();
    });
    // The radios are listed second half first, so ordinal 1 means first half; ShowInfos uses the
    // same order and must stay in step.
    VerbindeRadioGruppe(
        {RBWoHaelfte2, RBWoHaelfte1}, [this](int32_t Ordinal) { FFeld->SetWoHaelfte1(Ordinal == 1); },
        [this] { UpdateDatZeilenHoehe(); });
}

// Builds the controls of one date row and wires them to the field; the returned struct holds only
// pointers, so copying it is cheap.
TDatZeileControls TFraObjWochenKal::DatZeile(QWidget* Parent, const QString& Caption, const QRect& Rect, bool Oben)
{
    TDatZeileControls c{};
    c.CPAnzeigen = CheckPanel(Parent, Caption, Rect);
    c.GBHoehe = Gruppe(c.CPAnzeigen, QStringLiteral("Höhe der Zeile:"), QRect(8, 24, 292, 150));
    c.PnNormHoehe = AddPanel(c.GBHoehe, QRect(4, 18, 284, 56));
    c.RBRelativ = AddRadio(c.PnNormHoehe, QStringLiteral("Relative Höhe (in %):"), QRect(4, 2, 180, 20));
    c.IIRelativ = IntInput(c.PnNormHoehe, QRect(200, 0, 60, 22), 1, 20);
    c.RBFest = AddRadio(c.PnNormHoehe, QStringLiteral("Feste Höhe (in mm):"), QRect(4, 30, 180, 20));
    // The fixed height runs from 1 to 99 mm and starts at its maximum until ShowInfos loads the
    // field's value.
    c.FIFest = AddFloatInput(c.PnNormHoehe, QRect(200, 28, 60, 22), 1.0, 99.0, 1.0, 1, MsgRangeError.get());
    c.FIFest->SetValue(99.0);
    c.PnSaSoHoehe = AddPanel(c.GBHoehe, QRect(4, 78, 284, 36));
    AddLabel(c.PnSaSoHoehe, QStringLiteral("In Zeilenhöhen\ndes Tagesfeldes:"), 4, 0);
    c.IISaSoHoehe = IntInput(c.PnSaSoHoehe, QRect(200, 4, 60, 22), 1, 9);
    c.LbAbstand = AddLabel(c.GBHoehe, QStringLiteral("Abstand zum Tagesfeld (mm):"), 8, 122);
    c.FIAbstand = AddFloatInput(c.GBHoehe, QRect(204, 118, 60, 22), 0, 10.0, 0.1, 1, MsgRangeError.get());
    // A member pointer picks the upper or lower row accessor, so each handler re-reads the row
    // from the current FFeld instead of holding a reference to one field.
    TZeilenInfo& (TFeldWochenKal::*zeile)() const = Oben ? &TFeldWochenKal::DatOZeile : &TFeldWochenKal::DatUZeile;
    // The row info itself is passed as the separator line, so the line settings live in the row.
    c.Linie = Trennlinie(c.CPAnzeigen, QStringLiteral("Trennlinie zum Tagesfeld:"), QRect(8, 182, 292, 90),
                         [this, zeile]() -> TTrennlinie& { return (FFeld->*zeile)(); });

    // Showing or hiding a row can change which of the host's pages apply, so the tabs are updated.
    VerbindeCheckPanel(c.CPAnzeigen, [this, Oben](bool Wert) {
        if (Oben)
            FFeld->SetZeigeDatOZeile(Wert);
        else
            FFeld->SetZeigeDatUZeile(Wert);
        DoUpdateTabs();
    });
    // Captures c by value; the pointers it copies stay valid as long as the widgets exist.
    const auto hoehe = [c] { GroesseFreigabe(c.PnNormHoehe->Enabled(), c.RBRelativ, c.IIRelativ, c.FIFest); };
    c.PnNormHoehe->OnChange = [hoehe](TObject*) { hoehe(); };
    // UpdateDatZeilenHoehe reads CPAnzeigen->Enabled(), so a change of the panel re-evaluates both
    // rows.
    c.CPAnzeigen->OnChange = [this](TObject*) { UpdateDatZeilenHoehe(); };
    // Ordinal 1 is the fixed-height radio; after each choice the percent and millimetre inputs are
    // re-enabled to match.
    VerbindeRadioGruppe(
        {c.RBRelativ, c.RBFest}, [this, zeile](int32_t Ordinal) { (FFeld->*zeile)().SetFesteHoehe(Ordinal == 1); },
        hoehe);
    // The percent input is an integer, while the row stores it as a float.
    VerbindeZahl(c.IIRelativ, [this, zeile](int32_t Wert) { (FFeld->*zeile)().SetRelativ(float(Wert)); });
    VerbindeLaenge(c.FIFest, [this, zeile](float Wert) { (FFeld->*zeile)().SetFest(Wert); });
    // Weekend row height counts the day field's row heights, range 1 to 9.
    VerbindeZahl(c.IISaSoHoehe, [this, Oben](int32_t Wert) {
        if (Oben)
            FFeld->SetSaSoDatOZeilen(Wert);
        else
            FFeld->SetSaSoDatUZeilen(Wert);
    });
    VerbindeLaenge(c.FIAbstand, [this, Oben](float Wert) {
        if (Oben)
            FFeld->SetDatOAbstand(Wert);
        else
            FFeld->SetDatUAbstand(Wert);
    });
    return c;
}

// Builds the controls of one separator line; the function returns the line from the field at each
// call, so no reference is kept past a rebind.
TTrennlinieControls TFraObjWochenKal::Trennlinie(QWidget* Parent, const QString& Caption, const QRect& Rect,
                                                 std::function<TTrennlinie&()> Linie)
{
    TTrennlinieControls c{};
    c.CPTrennlinie = CheckPanel(Parent, Caption, Rect);
    c.CBDicke = AddCheckBox(c.CPTrennlinie, QStringLiteral("Liniendicke:"), QRect(8, 24, 100, 20));
    c.FIDicke = AddFloatInput(c.CPTrennlinie, QRect(112, 22, 60, 22), 0.1, 5.0, 0.1, 1, MsgRangeError.get());
    c.LbMM = AddLabel(c.CPTrennlinie, QStringLiteral("mm"), 176, 26);
    c.CBFarbe = AddCheckBox(c.CPTrennlinie, QStringLiteral("Linienfarbe:"), QRect(8, 54, 100, 20));
    c.CoBFarbe = AddColorBox(c.CPTrennlinie, QRect(112, 52, 110, 24));
    // The panel enables all its controls again; the use boxes decide.
    c.CPTrennlinie->OnChange = [c](TObject*) { TrennFreigabe(c); };
    // Each setter below writes only the flag or value it belongs to; enabling is redone after the
    // use boxes.
    VerbindeCheckPanel(c.CPTrennlinie, [Linie](bool Wert) { Linie().SetAnzeigen(Wert); });
    VerbindeCheckBox(c.CBDicke, [Linie, c](bool Wert) {
        Linie().SetVerwDicke(Wert);
        TrennFreigabe(c);
    });
    VerbindeCheckBox(c.CBFarbe, [Linie, c](bool Wert) {
        Linie().SetVerwFarbe(Wert);
        TrennFreigabe(c);
    });
    VerbindeLaenge(c.FIDicke, [Linie](float Wert) { Linie().SetDicke(Wert); });
    VerbindeFarbe(c.CoBFarbe, [Linie](ARGB Wert) { Linie().SetFarbe(Wert); });
    return c;
}

// Fills the vertical page: date/day-column choice, a sub-stack for whole and half week, and on the
// right the week-column and date-column groups.
void TFraObjWochenKal::ErzeugeVert()
{
    auto* datArt = AddPanel(TSVert, QRect(8, 0, 300, 26));
    RBWVDatTagSpa = AddRadio(datArt, QStringLiteral("Datums- und Tagesspalten"), QRect(0, 4, 180, 20));
    RBWVNurDatFeld = AddRadio(datArt, QStringLiteral("Nur Datumsfeld"), QRect(184, 4, 116, 20));
    PnWVDatTagSpa = AddPanel(TSVert, QRect(8, 28, 300, 48));
    RBWVLinksRechts = AddRadio(PnWVDatTagSpa, QStringLiteral("Datumsspalten: links / rechts"), QRect(0, 2, 280, 20));
    RBWVAussenInnen = AddRadio(PnWVDatTagSpa, QStringLiteral("Datumsspalten: außen / innen"), QRect(0, 24, 280, 20));

    // Index 0 of PCVert is the whole-week page and index 1 the half-week page, from the order of
    // the Seite calls.
    PCVert = new QStackedWidget(TSVert);
    PCVert->setGeometry(0, 80, 316, 390);
    TSVWoche = Seite(PCVert);
    TSVHalbeWoche = Seite(PCVert);

    GBWVTage = Gruppe(TSVWoche, QStringLiteral("Anordnung der Tage:"), QRect(8, 0, 300, 384));
    RBWVTageVertikal = AddRadio(GBWVTage, QStringLiteral("Alle Tage untereinander: "), QRect(8, 20, 280, 20));
    PnWVTageVertikal = AddPanel(GBWVTage, QRect(24, 42, 270, 46));
    RBWVSaSoZeilen2 = AddRadio(PnWVTageVertikal, QStringLiteral("Sa. + So. in zwei Zeilen"), QRect(0, 2, 260, 20));
    RBWVSaSoZeile1 = AddRadio(PnWVTageVertikal, QStringLiteral("Sa. + So. in einer Zeile"), QRect(0, 24, 260, 20));
    RBWVTage2Spalten = AddRadio(GBWVTage, QStringLiteral("Tage in zwei Spalten: "), QRect(8, 92, 280, 20));
    PnWVTage2Spalten = AddPanel(GBWVTage, QRect(24, 114, 270, 68));
    RBWVMoDo_FrSo = AddRadio(PnWVTage2Spalten, QStringLiteral("Mo. - Do.|Fr. - So."), QRect(0, 2, 260, 20));
    RBWVMoMi_DoSo = AddRadio(PnWVTage2Spalten, QStringLiteral("Mo. - Mi. |Do. - So."), QRect(0, 24, 260, 20));
    RBWV3Zeilen = AddRadio(PnWVTage2Spalten, QStringLiteral("Mo. - Mi. |Do./Fr./Sa.+So."), QRect(0, 46, 260, 20));

    // The weekend and empty-field groups start inside the whole-week group; ShowKalTypePage moves
    // them into the half-week group when needed.
    GBWVSaSo = Gruppe(GBWVTage, QStringLiteral("Samstag + Sonntag:"), QRect(8, 188, 284, 112));
    RBWVSaSoVert = AddRadio(GBWVSaSo, QStringLiteral("untereinander"), QRect(8, 20, 130, 20));
    RBWVSaSoHorz = AddRadio(GBWVSaSo, QStringLiteral("nebeneinander"), QRect(8, 42, 130, 20));
    CBSaSoGleichHoch = AddCheckBox(
        GBWVSaSo, QStringLiteral("Samstag und Sonntag\nwerden gleich\nhoch angezeigt"), QRect(140, 20, 140, 60));
    GBWVLeeresFeld = Gruppe(GBWVTage, QStringLiteral("Leeres Feld:"), QRect(8, 304, 284, 70));
    RBWVLeerOben = AddRadio(GBWVLeeresFeld, QStringLiteral("oben"), QRect(8, 20, 130, 20));
    RBWVLeerUnten = AddRadio(GBWVLeeresFeld, QStringLiteral("unten"), QRect(8, 42, 130, 20));

    GBWVHWTage = Gruppe(TSVHalbeWoche, QStringLiteral("Anzeige und Anordnung der Tage:"), QRect(8, 0, 300, 384));
    RBWVHWMoDo = AddRadio(GBWVHWTage, QStringLiteral("Montag - Donnerstag"), QRect(8, 20, 280, 20));
    RBWVHWMoMi = AddRadio(GBWVHWTage, QStringLiteral("Montag - Mittwoch"), QRect(8, 42, 280, 20));
    RBWVHWFrSo = AddRadio(GBWVHWTage, QStringLiteral("Freitag - Sonntag"), QRect(8, 64, 280, 20));
    RBWVHWDoSo = AddRadio(GBWVHWTage, QStringLiteral("Donnerstag - Sonntag"), QRect(8, 86, 280, 20));
    RBWVHW3Zeilen = AddRadio(GBWVHWTage, QStringLiteral("Donnerstag, Freitag,\nSamstag + Sonntag"), QRect(8, 108, 280, 36));
    CBOhneLeereZelle = AddCheckBox(GBWVHWTage, QStringLiteral("Ohne \"leeres Feld\""), QRect(8, 150, 280, 20));

    // A vertical layout stacks the week-column group and both date-column groups, so the date
    // columns move up while the week-column group is hidden.
    auto* spalten = new QWidget(TSVert);
    spalten->setGeometry(316, 0, 324, 470);
    auto* layout = new QVBoxLayout(spalten);
    layout->setContentsMargins(0, 0, 8, 0);
    GBWoSpalten = new QGroupBox(QStringLiteral("Wochenspalten:"), spalten);
    GBWoSpalten->setFixedHeight(112);
    AddLabel(GBWoSpalten, QStringLiteral("Abstand zwischen den Wochenspalten (mm):"), 8, 22);
    // Gap between week columns ranges from 0 to 40 mm, starting at 10 until loaded.
    FIWoSpaAbstand = AddFloatInput(GBWoSpalten, QRect(250, 18, 60, 22), 0, 40.0, 0.1, 1, MsgRangeError.get());
    FIWoSpaAbstand->SetValue(10.0);
    WoSpaLinie = Trennlinie(GBWoSpalten, QStringLiteral("Trennlinie(n):"), QRect(8, 44, 300, 64),
                            [this]() -> TTrennlinie& { return FFeld->WoSpaTrLinie(); });
    DatL = DatSpalte(spalten, true);
    DatR = DatSpalte(spalten, false);
    layout->addWidget(GBWoSpalten);
    layout->addWidget(DatL.GBSpalte);
    layout->addWidget(DatR.GBSpalte);
    layout->addStretch(1);
    // Shown only for a whole-week vertical calendar in two columns, by UpdateZweiSpalten.
    GBWoSpalten->hide();

    // Only the radio that becomes checked acts, and nothing happens while FUpdating is set, so
    // loading values does not write them back.
    RBWVDatTagSpa->OnClick = [this](TObject*) {
        if (!FUpdating && RBWVDatTagSpa->isChecked())
            NurDatumsfeld(false);
    };
    RBWVNurDatFeld->OnClick = [this](TObject*) {
        if (!FUpdating && RBWVNurDatFeld->isChecked())
            NurDatumsfeld(true);
    };
    // Ordinal 1 is left/right; the column captions change between left/right and outer/inner.
    VerbindeRadioGruppe(
        {RBWVAussenInnen, RBWVLinksRechts}, [this](int32_t Ordinal) { FFeld->SetDatLinksRechts(Ordinal == 1); },
        [this] {
            UpdateDatSpaltenCaption();
            DoUpdateTabs();
        });
    // Ordinal 1 means two columns; then only the two-column options are enabled and the
    // week-column group appears.
    VerbindeRadioGruppe(
        {RBWVTageVertikal, RBWVTage2Spalten}, [this](int32_t Ordinal) { FFeld->SetZweiSpalten(Ordinal == 1); },
        [this] {
            PnWVTageVertikal->SetEnabled(!FFeld->ZweiSpalten());
            PnWVTage2Spalten->SetEnabled(FFeld->ZweiSpalten());
            UpdateLeeresFeld();
            UpdateZweiSpalten();
            UpdateDatSpaltenCaption();
            UpdateSaSo();
            DoUpdateTabs();
        });
    // Ordinal 1 means Saturday and Sunday on two rows, which disables the weekend group in
    // UpdateSaSo.
    VerbindeRadioGruppe(
        {RBWVSaSoZeile1, RBWVSaSoZeilen2}, [this](int32_t Ordinal) { FFeld->SetSaSoIn2Zeilen(Ordinal == 1); },
        [this] { UpdateSaSo(); });
    // The radios' order must match the enum TWKVert2Spalten, since the ordinal is cast to it and
    // ShowInfos passes the enum back as index.
    VerbindeRadioGruppe(
        {RBWVMoDo_FrSo, RBWVMoMi_DoSo, RBWV3Zeilen},
        [this](int32_t Ordinal) { FFeld->SetVert2Spalten(TWKVert2Spalten(Ordinal)); },
        [this] {
            UpdateLeeresFeld();
            UpdateSaSo();
        });
    VerbindeRadioGruppe({RBWVSaSoVert, RBWVSaSoHorz},
                        [this](int32_t Ordinal) { FFeld->SetSaSoHorizontal(Ordinal == 1); });
    VerbindeCheckBox(CBSaSoGleichHoch, [this](bool Wert) { FFeld->SetSaSoGleichHoch(Wert); });
    VerbindeRadioGruppe({RBWVLeerUnten, RBWVLeerOben},
                        [this](int32_t Ordinal) { FFeld->SetLeeresFeldOben(Ordinal == 1); });
    // Ordinal cast to TWKVertHalbeWo, so the five radios keep the enum's order; the
    // date/day-column panel stays off for Monday-Thursday and Monday-Wednesday.
    VerbindeRadioGruppe(
        {RBWVHWMoDo, RBWVHWMoMi, RBWVHWFrSo, RBWVHWDoSo, RBWVHW3Zeilen},
        [this](int32_t Ordinal) { FFeld->SetVertHalbeWo(TWKVertHalbeWo(Ordinal)); },
        [this] {
            const TWKVertHalbeWo halbe = FFeld->VertHalbeWo();
            PnWVDatTagSpa->SetEnabled(halbe != whwMoDo && halbe != whwMoMi && !FFeld->NurDatumsfeld());
            UpdateLeeresFeld();
            UpdateSaSo();
        });
    // The empty field's group follows the box at once.
    VerbindeCheckBox(CBOhneLeereZelle, [this](bool Wert) {
        FFeld->SetOhneLeereZelle(Wert);
        UpdateLeeresFeld();
    });
    // Gap between the week columns, stored as entered.
    VerbindeLaenge(FIWoSpaAbstand, [this](float Wert) { FFeld->SetWoSpaAbstand(Wert); });
}

// Builds the controls of the left or right date column; the same group serves as outer or inner
// column once UpdateDatSpaltenCaption renames it.
TDatSpalteControls TFraObjWochenKal::DatSpalte(QWidget* Parent, bool Links)
{
    TDatSpalteControls c{};
    c.GBSpalte = new QGroupBox(Links ? QStringLiteral("Datumsspalte \"links\":") : QStringLiteral("Datumsspalte \"rechts\":"),
                               Parent);
    c.GBSpalte->setFixedHeight(170);
    c.CBWoSpa1 = AddCheckBox(c.GBSpalte, Anzeigen, QRect(8, 18, 140, 20));
    c.CBWoSpa2 = AddCheckBox(c.GBSpalte, QStringLiteral("in Wochenspalte 2"), QRect(150, 18, 140, 20));
    c.LbAnzeigen = AddLabel(c.GBSpalte, QStringLiteral("anzeigen"), 250, 20);
    // The second week-column box and its trailing label appear only in the two-column layout.
    c.CBWoSpa2->hide();
    c.LbAnzeigen->hide();
    c.PnSpalte = AddPanel(c.GBSpalte, QRect(4, 40, 308, 126));
    c.GBBreite = Gruppe(c.PnSpalte, QStringLiteral("Breite der Spalte:"), QRect(0, 0, 160, 70));
    c.RBRelativ = AddRadio(c.GBBreite, QStringLiteral("Relative Breite (in %):"), QRect(4, 18, 100, 20));
    c.IIRelativ = IntInput(c.GBBreite, QRect(104, 16, 50, 22), 1, 20);
    c.RBFest = AddRadio(c.GBBreite, QStringLiteral("Feste Breite (in mm):"), QRect(4, 44, 100, 20));
    c.FIFest = AddFloatInput(c.GBBreite, QRect(104, 42, 50, 22), 1.0, 99.0, 1.0, 1, MsgRangeError.get());
    AddLabel(c.PnSpalte, QStringLiteral("Abstand zum\nTagesfeld\n(in mm):"), 168, 4);
    c.FIAbstand = AddFloatInput(c.PnSpalte, QRect(248, 14, 56, 22), 0, 10.0, 0.1, 1, MsgRangeError.get());
    c.FIAbstand->SetValue(10.0);
    // Like the date rows, a member pointer selects the column accessor so every call reads from
    // the current field.
    TSpaltenInfo& (TFeldWochenKal::*spalte)() const = Links ? &TFeldWochenKal::DatLSpalte : &TFeldWochenKal::DatRSpalte;
    c.Linie = Trennlinie(c.PnSpalte, QStringLiteral("Trennlinie zum Tagesfeld:"), QRect(0, 74, 308, 52),
                         [this, spalte]() -> TTrennlinie& { return (FFeld->*spalte)(); });

    // Wires one show box: Erste picks week column 1 or 2, Links the side; each change re-enables
    // the column settings and the host's tabs.
    const auto woSpa = [this, c, Links](TMyCheckBox* Box, bool Erste) {
        VerbindeCheckBox(Box, [this, c, Links, Erste](bool Wert) {
            if (Links)
                Erste ? FFeld->SetDatLSpalte1(Wert) : FFeld->SetDatLSpalte2(Wert);
            else
                Erste ? FFeld->SetDatRSpalte1(Wert) : FFeld->SetDatRSpalte2(Wert);
            // The column's settings stay usable while it is shown in at least one week column.
            SpalteFreigabe(c);
            DoUpdateTabs();
        });
    };
    woSpa(c.CBWoSpa1, true);
    woSpa(c.CBWoSpa2, false);
    const auto breite = [c] { GroesseFreigabe(c.PnSpalte->Enabled(), c.RBRelativ, c.IIRelativ, c.FIFest); };
    c.PnSpalte->OnChange = [breite](TObject*) { breite(); };
    // Ordinal 1 is the fixed-width radio.
    VerbindeRadioGruppe(
        {c.RBRelativ, c.RBFest}, [this, spalte](int32_t Ordinal) { (FFeld->*spalte)().SetFesteBreite(Ordinal == 1); },
        breite);
    VerbindeZahl(c.IIRelativ, [this, spalte](int32_t Wert) { (FFeld->*spalte)().SetRelativ(float(Wert)); });
    VerbindeLaenge(c.FIFest, [this, spalte](float Wert) { (FFeld->*spalte)().SetFest(Wert); });
    // Gap between the date column and the day field, 0 to 10 mm.
    VerbindeLaenge(c.FIAbstand, [this, Links](float Wert) {
        if (Links)
            FFeld->SetDatLAbstand(Wert);
        else
            FFeld->SetDatRAbstand(Wert);
    });
    return c;
}

// Reads the radio's current state, so callers set the radios first; e.g. An true with the relative
// radio checked enables only the percent input, An false disables both.
void TFraObjWochenKal::GroesseFreigabe(bool An, TMyRadioButton* Relativ, TIntInput* IIRelativ, TFloatInput* FIFest)
{
    IIRelativ->setEnabled(An && Relativ->isChecked());
    FIFest->setEnabled(An && !Relativ->isChecked());
}

// Uses the panel's enabled state, not its check, so a disabled parent disables every input;
// thickness and its mm label follow CBDicke, the colour box follows CBFarbe.
void TFraObjWochenKal::TrennFreigabe(const TTrennlinieControls& C)
{
    const bool an = C.CPTrennlinie->Enabled();
    C.FIDicke->setEnabled(an && C.CBDicke->isChecked());
    C.LbMM->setEnabled(an && C.CBDicke->isChecked());
    SetControlEnabled(C.CoBFarbe, an && C.CBFarbe->isChecked());
}

// Enables the column panel when either week-column box is checked.
void TFraObjWochenKal::SpalteFreigabe(const TDatSpalteControls& C)
{
    C.PnSpalte->SetEnabled(C.CBWoSpa1->isChecked() || C.CBWoSpa2->isChecked());
}

// A null field only clears the binding and leaves the controls as they are; otherwise the values
// are loaded before the kind is reported and its page shown.
void TFraObjWochenKal::SetInfos(TFeldWochenKal* Feld)
{
    FFeld = Feld;
    if (!FFeld)
        return;
    Laden();
    UpdateKalType();
    ShowKalTypePage();
}

// Takes the Monday of the week shown with this shift and adds six days, e.g. Monday plus 6 gives
// the Sunday; returns an empty text while no field is bound.
QString TFraObjWochenKal::WochenText(int32_t Offset) const
{
    if (!FFeld)
        return QString();
    const TDateTime montag = FFeld->AusgabeMontag(Offset);
    return DateToStr(montag) + QStringLiteral(" - ") + DateToStr(montag + 6);
}

// Sets the boxes before TrennFreigabe, because it reads them.
void TFraObjWochenKal::ZeigeTrennlinie(const TTrennlinieControls& C, const TTrennlinie& Linie)
{
    C.CPTrennlinie->SetChecked(Linie.Anzeigen());
    C.CBDicke->SetChecked(Linie.VerwDicke());
    C.FIDicke->SetValue(LaengeAnzeige(Linie.Dicke()));
    C.CBFarbe->SetChecked(Linie.VerwFarbe());
    C.CoBFarbe->SetGPColor(Linie.Farbe());
    TrennFreigabe(C);
}

// Fills one date row; the stored percent is rounded to the integer input, and enabling is redone
// after the radio is set.
void TFraObjWochenKal::ZeigeDatZeile(const TDatZeileControls& C, bool Anzeigen, float Abstand,
                                     const TZeilenInfo& Zeile, int32_t SaSoZeilen)
{
    C.CPAnzeigen->SetChecked(Anzeigen);
    C.FIAbstand->SetValue(LaengeAnzeige(Abstand));
    ZeigeRadio({C.RBRelativ, C.RBFest}, Zeile.FesteHoehe() ? 1 : 0);
    C.IIRelativ->SetValue(int32_t(Round(Zeile.Relativ())));
    C.FIFest->SetValue(LaengeAnzeige(Zeile.Fest()));
    GroesseFreigabe(C.PnNormHoehe->Enabled(), C.RBRelativ, C.IIRelativ, C.FIFest);
    C.IISaSoHoehe->SetValue(SaSoZeilen);
    ZeigeTrennlinie(C.Linie, Zeile);
}

// The show boxes go first, since SpalteFreigabe enables the panel whose state GroesseFreigabe then
// reads.
void TFraObjWochenKal::ZeigeDatSpalte(const TDatSpalteControls& C, bool Spalte1, bool Spalte2, float Abstand,
                                      const TSpaltenInfo& Spalte)
{
    C.CBWoSpa1->SetChecked(Spalte1);
    C.CBWoSpa2->SetChecked(Spalte2);
    SpalteFreigabe(C);
    C.FIAbstand->SetValue(LaengeAnzeige(Abstand));
    ZeigeRadio({C.RBRelativ, C.RBFest}, Spalte.FesteBreite() ? 1 : 0);
    C.IIRelativ->SetValue(int32_t(Round(Spalte.Relativ())));
    C.FIFest->SetValue(LaengeAnzeige(Spalte.Fest()));
    GroesseFreigabe(C.PnSpalte->Enabled(), C.RBRelativ, C.IIRelativ, C.FIFest);
    ZeigeTrennlinie(C.Linie, Spalte);
}

// Copies every setting of the field into the controls, horizontal part first, then the vertical
// whole-week, week-column and half-week parts; the Update calls follow the values they read.
void TFraObjWochenKal::ShowInfos()
{
    CBDarstArt->SetValue(FFeld->KalenderType());
    IIOffset->SetValue(FFeld->WochenOffset());
    ShowWochenOffset();
    ZeigeDatZeile(DFO, FFeld->ZeigeDatOZeile(), FFeld->DatOAbstand(), FFeld->DatOZeile(), FFeld->SaSoDatOZeilen());
    ZeigeDatZeile(DFU, FFeld->ZeigeDatUZeile(), FFeld->DatUAbstand(), FFeld->DatUZeile(), FFeld->SaSoDatUZeilen());
    CBWHSaSoSpalte->SetChecked(FFeld->SaSoZusammen());
    ZeigeRadio({RBWoHaelfte2, RBWoHaelfte1}, FFeld->WoHaelfte1() ? 1 : 0);
    // The date rows are shown before their height panels are re-enabled for the current kind.
    UpdateDatZeilenHoehe();

    ZeigeRadio({RBWVTageVertikal, RBWVTage2Spalten}, FFeld->ZweiSpalten() ? 1 : 0);
    PnWVTageVertikal->SetEnabled(!FFeld->ZweiSpalten());
    PnWVTage2Spalten->SetEnabled(FFeld->ZweiSpalten());
    ZeigeRadio({RBWVSaSoZeile1, RBWVSaSoZeilen2}, FFeld->SaSoIn2Zeilen() ? 1 : 0);
    UpdateZweiSpalten();
    // The enum value serves directly as the radio index.
    ZeigeRadio({RBWVMoDo_FrSo, RBWVMoMi_DoSo, RBWV3Zeilen}, FFeld->Vert2Spalten());
    ZeigeRadio({RBWVSaSoVert, RBWVSaSoHorz}, FFeld->SaSoHorizontal() ? 1 : 0);
    ZeigeRadio({RBWVLeerUnten, RBWVLeerOben}, FFeld->LeeresFeldOben() ? 1 : 0);
    ZeigeRadio({RBWVDatTagSpa, RBWVNurDatFeld}, FFeld->NurDatumsfeld() ? 1 : 0);
    ZeigeRadio({RBWVAussenInnen, RBWVLinksRechts}, FFeld->DatLinksRechts() ? 1 : 0);
    CBSaSoGleichHoch->SetChecked(FFeld->SaSoGleichHoch());

    FIWoSpaAbstand->SetValue(LaengeAnzeige(FFeld->WoSpaAbstand()));
    ZeigeTrennlinie(WoSpaLinie, FFeld->WoSpaTrLinie());
    ZeigeDatSpalte(DatL, FFeld->DatLSpalte1(), FFeld->DatLSpalte2(), FFeld->DatLAbstand(), FFeld->DatLSpalte());
    ZeigeDatSpalte(DatR, FFeld->DatRSpalte1(), FFeld->DatRSpalte2(), FFeld->DatRAbstand(), FFeld->DatRSpalte());

    UpdateSaSo();
    UpdateDatSpaltenCaption();
    UpdateLeeresFeld();
    // With only the date field, both date-column groups are disabled.
    DatL.GBSpalte->setEnabled(!FFeld->NurDatumsfeld());
    DatR.GBSpalte->setEnabled(!FFeld->NurDatumsfeld());
    ZeigeRadio({RBWVHWMoDo, RBWVHWMoMi, RBWVHWFrSo, RBWVHWDoSo, RBWVHW3Zeilen}, FFeld->VertHalbeWo());
    CBOhneLeereZelle->SetChecked(FFeld->OhneLeereZelle());
    UpdateLeeresFeld();
}

// Shows the page of the field's kind; the horizontal kinds return after choosing their sub-page,
// the vertical ones fall through.
void TFraObjWochenKal::ShowKalTypePage()
{
    switch (FFeld->KalenderType()) {
    case wktWocheHorz:
    case wktHWocheHorz:
        PCKalType->setCurrentWidget(TSHorz);
        PCHorz->setCurrentWidget(FFeld->KalenderType() == wktWocheHorz ? TSHWoche : TSHHalbeWoche);
        UpdateDatZeilenHoehe();
        return;
    case wktWocheVert:
    case wktHWocheVert:
        break;
    }
    PCKalType->setCurrentWidget(TSVert);
    // Only wktWocheVert counts as the whole week; wktHWocheVert gets the half-week page.
    const bool ganz = FFeld->KalenderType() == wktWocheVert;
    PCVert->setCurrentWidget(ganz ? TSVWoche : TSVHalbeWoche);
    // The weekend and empty-field groups belong to the arrangement group
    // of the page shown.
    QGroupBox* ziel = ganz ? GBWVTage : GBWVHWTage;
    // Reparenting happens only on a change of page; setParent hides a widget in Qt, so the groups
    // are placed again and shown.
    if (GBWVSaSo->parentWidget() != ziel) {
        GBWVSaSo->setParent(ziel);
        GBWVLeeresFeld->setParent(ziel);
        GBWVSaSo->move(8, 188);
        GBWVLeeresFeld->move(8, 304);
        GBWVSaSo->show();
        GBWVLeeresFeld->show();
    }
    UpdateLeeresFeld();
    UpdateSaSo();
}

// Reports the kind first, then the date/day-column panel: whole week only in two columns, half
// week except Monday-Thursday and Monday-Wednesday, and never with only the date field.
void TFraObjWochenKal::UpdateKalType()
{
    if (OnKalTypeChanged)
        OnKalTypeChanged(this);
    // With only the date field there is nothing to arrange left or right.
    if (FFeld->KalenderType() == wktWocheVert)
        PnWVDatTagSpa->SetEnabled(FFeld->ZweiSpalten() && !FFeld->NurDatumsfeld());
    else if (FFeld->KalenderType() == wktHWocheVert) {
        const TWKVertHalbeWo halbe = FFeld->VertHalbeWo();
        PnWVDatTagSpa->SetEnabled(halbe != whwMoDo && halbe != whwMoMi && !FFeld->NurDatumsfeld());
    }
    UpdateZweiSpalten();
}

// Outer/inner captions apply only in two columns with the outer/inner choice; e.g. one column
// always shows "links" and "rechts".
void TFraObjWochenKal::UpdateDatSpaltenCaption()
{
    const bool linksRechts = FFeld->DatLinksRechts() || !FFeld->ZweiSpalten();
    DatL.GBSpalte->setTitle(linksRechts ? QStringLiteral("Datumsspalte \"links\":")
                                        : QStringLiteral("Datumsspalte \"außen\":"));
    DatR.GBSpalte->setTitle(linksRechts ? QStringLiteral("Datumsspalte \"rechts\":")
                                        : QStringLiteral("Datumsspalte \"innen\":"));
}

// Two week columns exist only for the whole-week vertical kind with ZweiSpalten set; then each
// date column offers week column 1 and 2.
void TFraObjWochenKal::UpdateZweiSpalten()
{
    const bool zwei = FFeld->KalenderType() == wktWocheVert && FFeld->ZweiSpalten();
    for (const TDatSpalteControls* c : {&DatL, &DatR}) {
        c->CBWoSpa1->setText(zwei ? QStringLiteral("in Wochenspalte 1") : Anzeigen);
        c->CBWoSpa2->setVisible(zwei);
        c->LbAnzeigen->setVisible(zwei);
    }
    // For the half-week vertical kind the panel keeps the state set by its own rules.
    if (zwei)
        PnWVDatTagSpa->SetEnabled(!FFeld->NurDatumsfeld());
    else if (FFeld->KalenderType() != wktHWocheVert)
        PnWVDatTagSpa->SetEnabled(false);
    GBWoSpalten->setVisible(zwei);
}

// Whole week in two columns enables the weekend group only for the three-row layout, in one column
// only with Saturday and Sunday in one row; any other kind needs the half-week three-row choice.
void TFraObjWochenKal::UpdateSaSo()
{
    bool an = false;
    if (FFeld->KalenderType() == wktWocheVert)
        an = FFeld->ZweiSpalten() ? FFeld->Vert2Spalten() == wvs3Zeilen : !FFeld->SaSoIn2Zeilen();
    else
        an = FFeld->VertHalbeWo() == whw3Zeilen;
    GBWVSaSo->setEnabled(an);
    CBSaSoGleichHoch->setEnabled(an);
}

// Whole week: only two columns without the three-row layout leave an empty field. Half week:
// Monday-Wednesday lets the box drop it, Friday-Sunday always has one, the other choices none.
void TFraObjWochenKal::UpdateLeeresFeld()
{
    if (FFeld->KalenderType() == wktWocheVert) {
        GBWVLeeresFeld->setEnabled(FFeld->ZweiSpalten() && FFeld->Vert2Spalten() != wvs3Zeilen);
        return;
    }
    if (FFeld->VertHalbeWo() == whwMoMi) {
        CBOhneLeereZelle->setEnabled(true);
        GBWVLeeresFeld->setEnabled(!FFeld->OhneLeereZelle());
    } else {
        CBOhneLeereZelle->setEnabled(false);
        GBWVLeeresFeld->setEnabled(FFeld->VertHalbeWo() == whwFrSo);
    }
}

// Whole-week horizontal without combined weekend uses the normal height and gap; every other case,
// e.g. the half week, uses the weekend height in day rows; a hidden row enables neither.
void TFraObjWochenKal::UpdateDatZeilenHoehe()
{
    if (!FFeld)
        return;
    const bool ganz = FFeld->KalenderType() == wktWocheHorz;
    for (const TDatZeileControls* c : {&DFO, &DFU}) {
        const bool gezeigt = c->CPAnzeigen->Enabled();
        c->PnNormHoehe->SetEnabled(gezeigt && ganz && !FFeld->SaSoZusammen());
        c->PnSaSoHoehe->SetEnabled(gezeigt && (!ganz || FFeld->SaSoZusammen()));
        c->LbAbstand->setEnabled(c->PnNormHoehe->Enabled());
        c->FIAbstand->setEnabled(c->PnNormHoehe->Enabled());
    }
}

// Called after every offset change and on load, so the label matches the stored shift.
void TFraObjWochenKal::ShowWochenOffset() { TxtEntspricht->setText(WochenText(FFeld->WochenOffset())); }

// The host decides from this notice which of its pages to show.
void TFraObjWochenKal::DoUpdateTabs()
{
    if (OnUpdateTabs)
        OnUpdateTabs(this);
}

// Stores the choice, disables the date-column groups for date only, reports tabs and change, and
// ends with UpdateKalType, which reports the kind and settles the date/day-column panel.
void TFraObjWochenKal::NurDatumsfeld(bool Nur)
{
    FFeld->SetNurDatumsfeld(Nur);
    PnWVDatTagSpa->SetEnabled(!Nur && FFeld->ZweiSpalten());
    DatL.GBSpalte->setEnabled(!Nur);
    DatR.GBSpalte->setEnabled(!Nur);
    UpdateSaSo();
    DoUpdateTabs();
    DoChanged();
    UpdateKalType();
}

// Without a bound field the button does nothing.
void TFraObjWochenKal::BtnStandardClick()
{
    if (!FFeld)
        return;
    FFeld->StandardWerte();
    // The page shows the defaults and the host adapts its pages to them.
    SetInfos(FFeld);
    // Resetting counts as a change and may alter which pages the host shows.
    DoUpdateTabs();
    DoChanged();
}
