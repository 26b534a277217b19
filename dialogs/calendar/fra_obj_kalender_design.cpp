// The options page of the year overview in one of ten designs: the design,
// the field shape and, in a scrolling column, the option panels the chosen
// design uses, stacked without gaps.

#include "base/layout_fonts.h"
#include "base/program_identity.h"
#include "calendar/feld_kalender.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/fill_info.h"
#include "dialogs/calendar/fra_obj_kalender.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/text/dlg_schriften.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Width of every option panel and group in the scrolling column. Panels are created at (0,0) with
// this width and get their vertical place only from Restack.
constexpr int PanelBreite = 371;
// Extra gap Restack adds below group boxes and check panels, but not below plain panels. For
// example, a 300-high group placed at y 56 pushes the next panel down to 360.
constexpr int Abstand = 4;

// Builds a drop-down-only combo and fills it through a list callback. Each entry's text is added
// together with the number the list holds at the same index, so entries carry that number beside
// their position.
TDataComboBox* ListenCombo(QWidget* Parent, QRect Rect, void (*Liste)(TStringList&))
{
    auto* combo = new TDataComboBox(Parent);
    combo->SetStyle(csDropDownList);
    combo->setGeometry(Rect);
    TStringList eintraege;
    Liste(eintraege);
    for (int i = 0; i < eintraege.Count(); ++i)
        combo->Items().AddObject(eintraege[i], eintraege.Numbers(i));
    return combo;
}

// The height is fixed here. The top stays 0 until Restack moves the group into the column.
TLumGroupBox* DesignGruppe(QWidget* Parent, const QString& Caption, int Hoehe)
{
    return AddGroupBox(Parent, Caption, QRect(0, 0, PanelBreite, Hoehe));
}

// Unchecks a radio button its group would keep checked.
void Abwaehlen(TMyRadioButton* Knopf)
{
    // Exclusivity is switched off only for the setChecked call and restored at once, so afterwards
    // both radios of a pair can be unchecked while the pair still acts as a group.
    Knopf->setAutoExclusive(false);
    Knopf->setChecked(false);
    Knopf->setAutoExclusive(true);
}

}  // namespace

// Builds the design page: the design combo above a fixed-size scroll area whose content widget
// holds every option panel. A change of design is stored in FFeld and then DesignPanels runs,
// which hides the unused panels and restacks the rest. FDesignPanels is filled last because it
// collects pointers made by the helper methods called before it.
void TFraObjKalender::ErzeugeDesign()
{
    AddLabel(TSDesign, QStringLiteral("Design:"), 8, 8);
    CBDesignart = ListenCombo(TSDesign, QRect(60, 4, 380, 22), GetDesignartListe);
    VerbindeCombo(CBDesignart, [this](int32_t Wert) {
        FFeld->SetDesignart(TDesignarten(Wert));
        DesignPanels();
    });

    // The scroll area has a fixed place under the combo and no horizontal scrolling. The content
    // widget is 4 pixels wider than a panel and is 1400 high only until Restack sets its real
    // height.
    SCDesign = new QScrollArea(TSDesign);
    SCDesign->setGeometry(0, 30, 400, 250);
    SCDesign->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* p = new QWidget;
    p->resize(PanelBreite + 4, 1400);
    SCDesign->setWidget(p);

    // The field-shape panel sits at the top and is never moved or hidden. Restack starts stacking
    // right below it, at y 28.
    PnFillRund = AddPanel(p, QRect(0, 0, PanelBreite, 28));
    AddLabel(PnFillRund, QStringLiteral("(Monats-)Felder sind:"), 8, 6);
    RBFeldQuadratisch = AddRadio(PnFillRund, QStringLiteral("quadratisch"), QRect(150, 4, 100, 20));
    RBFeldRund = AddRadio(PnFillRund, QStringLiteral("rund"), QRect(260, 4, 80, 20));
    FFeldRund = {RBFeldQuadratisch, RBFeldRund};
    // The second radio (index 1) means round, so Wahl == 1 is passed on as true.
    VerbindeRadioGruppe(FFeldRund, [this](int32_t Wahl) { FFeld->SetDKFillRund(Wahl == 1); });

    PnJahrPos4x4 = AddPanel(p, QRect(0, 0, PanelBreite, 28));
    AddLabel(PnJahrPos4x4, QStringLiteral("Lage der Jahreszahl:"), 8, 6);
    CBJahrPos4x4 = ListenCombo(PnJahrPos4x4, QRect(150, 2, 210, 22), GetDK4x4JahrPosListe);
    VerbindeCombo(CBJahrPos4x4, [this](int32_t Wert) { FFeld->SetDK4x4JahrPos(TDesign4x4JahrPos(Wert)); });
    PnJahrPos5x5 = AddPanel(p, QRect(0, 0, PanelBreite, 28));
    AddLabel(PnJahrPos5x5, QStringLiteral("Lage der Jahreszahl:"), 8, 6);
    CBJahrPos5x5 = ListenCombo(PnJahrPos5x5, QRect(150, 2, 210, 22), GetDK5x5JahrPosListe);
    // A change of the 5x5 year position reruns DesignPanels, because that position decides between
    // the 5x5 font group and the general year group. The 4x4 position changes no visibility and so
    // does not rerun it.
    VerbindeCombo(CBJahrPos5x5, [this](int32_t Wert) {
        FFeld->SetDK5x5JahrPos(TDesign5x5JahrPos(Wert));
        DesignPanels();
    });
    PnJahrInUhr = AddPanel(p, QRect(0, 0, PanelBreite, 28));
    CBJahrInUhr = AddCheckBox(PnJahrInUhr, QStringLiteral("Jahreszahl in der Mitte anzeigen"), QRect(8, 4, 300, 20));
    VerbindeCheckBox(CBJahrInUhr, [this](bool Wert) { FFeld->SetDKJahrInUhr(Wert); });

    ErzeugeDesignJahr(p);
    ErzeugeDesign5x5(p);
    ErzeugeDesign6u6(p);

    AussenAbst = std::make_unique<TAbstandGruppe>(p, QRect(0, 0, PanelBreite, 78),
                                                  QStringLiteral("Mind. Abstand der (Monats-)felder vom Objektrand:"),
                                                  QStringLiteral("% der Objektgröße"));
    MonBlkAbst = std::make_unique<TAbstandGruppe>(p, QRect(0, 0, PanelBreite, 78),
                                                  QStringLiteral("Mind. Abstand der Monatsfelder von einander:"),
                                                  QStringLiteral("% der Objektgröße"));
    InnenAbst = std::make_unique<TAbstandGruppe>(
        p, QRect(0, 0, PanelBreite, 78), QStringLiteral("Mind. Abstand des Inhaltes vom Rand des Monatsfeldes:"),
        QStringLiteral("% der Feldergröße"));
    // Binds one spacing group to three FFeld setters passed as member pointers. The radio pair
    // sets the relative flag (index 1 gives true) and then calls the group's Freigabe; the fixed
    // input goes through VerbindeLaenge and the percent input through VerbindeAnteil. The group is
    // captured by reference, so it must live as long as its controls.
    const auto verbinde = [this](TAbstandGruppe& Gruppe, void (TFeldKalender::*Rel)(bool),
                                 void (TFeldKalender::*Fest)(float), void (TFeldKalender::*Proz)(float)) {
        VerbindeRadioGruppe(
            Gruppe.Radios(), [this, Rel](int32_t Wahl) { (FFeld->*Rel)(Wahl == 1); }, [&Gruppe] { Gruppe.Freigabe(); });
        VerbindeLaenge(Gruppe.FIFest, [this, Fest](float Wert) { (FFeld->*Fest)(Wert); });
        VerbindeAnteil(Gruppe.IIProz, [this, Proz](float Wert) { (FFeld->*Proz)(Wert); });
    };
    verbinde(*AussenAbst, &TFeldKalender::SetDKAussenAbstRel, &TFeldKalender::SetDKAussenAbstFest,
             &TFeldKalender::SetDKAussenAbstProz);
    verbinde(*MonBlkAbst, &TFeldKalender::SetDKMonBlkAbstRel, &TFeldKalender::SetDKMonBlkAbstFest,
             &TFeldKalender::SetDKMonBlkAbstProz);
    verbinde(*InnenAbst, &TFeldKalender::SetDKInnenAbstRel, &TFeldKalender::SetDKInnenAbstFest,
             &TFeldKalender::SetDKInnenAbstProz);

    // The order of this list is the top-to-bottom order Restack uses. PnFillRund is not in it
    // because it stays fixed at the top.
    FDesignPanels = {PnJahrPos4x4,  PnJahrPos5x5,     PnJahrInUhr,     GBJahreszahl,   GB5x5JahrFont,
                     GBFillEmpty,   PnStreifen6u6,    AussenAbst->Box, MonBlkAbst->Box, InnenAbst->Box};
}

// Builds the general year group, shown for the 4x4 design, the calendar clock and the inner or
// outer 5x5 year position. It holds the font name and style, a fixed or relative size, and for
// each of the four year digits a digit fill and a field fill.
void TFraObjKalender::ErzeugeDesignJahr(QWidget* Parent)
{
    GBJahreszahl = DesignGruppe(Parent, QStringLiteral("Jahreszahl:"), 300);
    AddLabel(GBJahreszahl, QStringLiteral("Schrift:"), 10, 24);
    CBJahrFontName = SchriftNamenCombo(GBJahreszahl, QRect(110, 20, 220, 22));
    AddLabel(GBJahreszahl, QStringLiteral("Schnitt:"), 10, 50);
    CBJahrFontStyle = SchriftStilCombo(GBJahreszahl, QRect(110, 46, 220, 22));
    // A new font name is stored first. SchriftWechseln then refills the style combo for that name
    // inside OhneMeldung and returns a style bit set, which is stored too, so the saved style
    // matches what the style combo now shows. The bits are cut to 8 for TFontStyles::FromBits.
    CBJahrFontName->OnChange = [this](TObject*) {
        Aendere([this] {
            FFeld->SetDKJahrFontName(CBJahrFontName->currentText());
            int32_t stil = 0;
            OhneMeldung([&] { stil = SchriftWechseln(CBJahrFontStyle, CBJahrFontName->currentText()); });
            FFeld->SetDKJahrFontStyle(TFontStyles::FromBits(uint8_t(stil)));
        });
    };
    VerbindeCombo(CBJahrFontStyle,
                  [this](int32_t) { FFeld->SetDKJahrFontStyle(TFontStyles::FromBits(uint8_t(DataComboFontStyle(*CBJahrFontStyle)))); });

    AddLabel(GBJahreszahl, QStringLiteral("Schriftgröße:"), 10, 76);
    RBJahrSizeAbs = AddRadio(GBJahreszahl, QStringLiteral("fest:"), QRect(20, 96, 80, 20));
    PnJahrSizeFest = AddPanel(GBJahreszahl, QRect(110, 94, 200, 24));
    FIJahrSizeFest = AddFloatInput(PnJahrSizeFest, QRect(0, 0, 60, 22), 0, 999, 1, 1, MsgRangeError.get());
    AddLabel(PnJahrSizeFest, QStringLiteral("mm"), 66, 4);
    VerbindeLaenge(FIJahrSizeFest, [this](float Wert) { FFeld->SetDKJahrSizeFest(Wert); });
    RBJahrSizeRel = AddRadio(GBJahreszahl, QStringLiteral("relativ:"), QRect(20, 122, 80, 20));
    PnJahrSizeProz = AddPanel(GBJahreszahl, QRect(110, 120, 240, 24));
    // The relative size accepts whole numbers from 10 to 100 and is passed on through
    // VerbindeAnteil.
    IIJahrSizeProz = AddIntInput(PnJahrSizeProz, QRect(0, 0, 60, 22), 10, 100);
    AddLabel(PnJahrSizeProz, QStringLiteral("% der Feldergröße"), 66, 4);
    VerbindeAnteil(IIJahrSizeProz, [this](float Wert) { FFeld->SetDKJahrSizeProz(Wert); });
    // Index 0 is fixed and index 1 relative. After each choice, JahrSizeFreigabe enables only the
    // input panel of the checked radio.
    FJahrSizeRel = {RBJahrSizeAbs, RBJahrSizeRel};
    VerbindeRadioGruppe(
        FJahrSizeRel, [this](int32_t Wahl) { FFeld->SetDKJahrSizeRel(Wahl == 1); }, [this] { JahrSizeFreigabe(); });

    // Each digit takes a 36-pixel row starting at y 150; for example, digit 4 (i = 3) has its
    // label at 258 and its fill buttons at 272, inside the group's 300 height. FFeld counts digits
    // from 1 while the control arrays count from 0, hence ziffer = i + 1 next to n = i.
    for (int32_t i = 0; i < 4; ++i) {
        const int y = 150 + i * 36;
        const auto n = size_t(i);
        const int32_t ziffer = i + 1;
        AddLabel(GBJahreszahl, QStringLiteral("%1. Stelle Jahreszahl - Füllungen:").arg(ziffer), 10, y);
        CBJahrTextFill[n] = AddCheckBox(GBJahreszahl, QStringLiteral("Ziffer:"), QRect(20, y + 16, 70, 20));
        JahrTextFill[n] = ErzeugeFuellKnopf(GBJahreszahl, 94, y + 14);
        CBJahrHintergr[n] = AddCheckBox(GBJahreszahl, QStringLiteral("Feld:"), QRect(200, y + 16, 60, 20));
        JahrHintergr[n] = ErzeugeFuellKnopf(GBJahreszahl, 264, y + 14);
        // The checkbox switches DoFill of that digit's fill and is passed, in braces, the button
        // and box that go with it.
        VerbindeCheckBox(
            CBJahrTextFill[n], [this, ziffer](bool Wert) { FFeld->DKJahrTextFill(ziffer).SetDoFill(Wert); },
            {JahrTextFill[n].Btn, JahrTextFill[n].Box});
        VerbindeFuellung(JahrTextFill[n].Btn, JahrTextFill[n].Box, [this, ziffer] { return &FFeld->DKJahrTextFill(ziffer); });
        VerbindeCheckBox(
            CBJahrHintergr[n], [this, ziffer](bool Wert) { FFeld->DKJahrHintergr(ziffer).SetDoFill(Wert); },
            {JahrHintergr[n].Btn, JahrHintergr[n].Box});
        VerbindeFuellung(JahrHintergr[n].Btn, JahrHintergr[n].Box, [this, ziffer] { return &FFeld->DKJahrHintergr(ziffer); });
    }
}

// Builds the 5x5 font group, shown for the middle year position, and the check panel with one fill
// button for each empty 5x5 field.
void TFraObjKalender::ErzeugeDesign5x5(QWidget* Parent)
{
    GB5x5JahrFont = DesignGruppe(Parent, QStringLiteral("Schrift der Jahreszahl:"), 134);
    AddLabel(GB5x5JahrFont, QStringLiteral("Art:"), 10, 24);
    CB5x5JahrFont = SchriftNamenCombo(GB5x5JahrFont, QRect(80, 20, 220, 22));
    AddLabel(GB5x5JahrFont, QStringLiteral("Schnitt:"), 10, 50);
    CB5x5JahrStyle = SchriftStilCombo(GB5x5JahrFont, QRect(80, 46, 220, 22));
    AddLabel(GB5x5JahrFont, QStringLiteral("Größe:"), 10, 76);
    // Made by hand rather than with AddFloatInput, to get one decimal place and the range 4 to
    // 150.
    FI5x5JahrSize = new TFloatInput(GB5x5JahrFont);
    FI5x5JahrSize->setGeometry(80, 72, 60, 22);
    FI5x5JahrSize->SetPrecision(1);
    FI5x5JahrSize->SetMin(4);
    FI5x5JahrSize->SetMax(150);
    // Clamps an entry outside its range itself, without a message.
    FI5x5JahrSize->SetAutoRange(true);
    AddLabel(GB5x5JahrFont, QStringLiteral("Farbe:"), 10, 104);
    CB5x5JahrColor = AddColorBox(GB5x5JahrFont, QRect(80, 100, 110, 24));
    Btn5x5JahrFont = AddButton(GB5x5JahrFont, QStringLiteral("..."), QRect(306, 20, 40, 24));

    // Fetches the 5x5 year font from FFeld on every call, so each handler works on the field that
    // is current when it fires.
    auto font = [this] { return &FFeld->DK5x5JahrFont(); };
    CB5x5JahrFont->OnChange = [this, font](TObject*) {
        Aendere([&] {
            font()->SetName(CB5x5JahrFont->currentText());
            int32_t stil = 0;
            OhneMeldung([&] { stil = SchriftWechseln(CB5x5JahrStyle, CB5x5JahrFont->currentText()); });
            font()->SetStyle(TFontStyles::FromBits(uint8_t(stil)));
        });
    };
    VerbindeCombo(CB5x5JahrStyle, [this, font](int32_t) {
        font()->SetStyle(TFontStyles::FromBits(uint8_t(DataComboFontStyle(*CB5x5JahrStyle))));
    });
    FI5x5JahrSize->OnChangeValue = [this, font](TObject*) {
        Aendere([&] { font()->SetSize(float(FI5x5JahrSize->Value())); });
    };
    VerbindeFarbe(CB5x5JahrColor, [font](ARGB Farbe) { font()->SetColor(Farbe); });
    // Ignored while FUpdating is set or no field is loaded. The dialog gets the field's font and
    // the current year as its sample text, and nothing happens if Execute returns false. Otherwise
    // the controls are refreshed from the font inside OhneMeldung, and DoChanged is called once by
    // hand, since the change did not pass through any control handler.
    Btn5x5JahrFont->OnClick = [this, font](TObject*) {
        if (FUpdating || !FFeld)
            return;
        if (!TDlgSchriften::Execute(QStringLiteral("Schrift für Jahreszahl"), *font(), QString::number(AktJahr)))
            return;
        OhneMeldung([this] { Zeige5x5Font(); });
        DoChanged();
    };

    GBFillEmpty = AddCheckPanel(Parent, QStringLiteral("\"Leere\" Felder füllen:"), QRect(0, 0, PanelBreite, 230));
    VerbindeCheckPanel(GBFillEmpty, [this](bool Wert) { FFeld->SetDK5x5FillEmpty(Wert); });
    // Fields are laid out in columns of seven: i / 7 picks a column 180 pixels wide and i % 7 a
    // row 28 pixels high. For example, i = 9 gives column 1, row 2, x 190, y 78 and the caption
    // "Feld J".
    for (int32_t i = 0; i < DK5x5Felder; ++i) {
        const int spalte = i / 7;
        const int zeile = i % 7;
        const int x = 10 + spalte * 180;
        const int y = 22 + zeile * 28;
        AddLabel(GBFillEmpty, QStringLiteral("Feld %1:").arg(QChar(u'A' + i)), x, y + 4);
        FillEmpty[size_t(i)] = ErzeugeFuellKnopf(GBFillEmpty, x + 56, y);
        VerbindeFuellung(FillEmpty[size_t(i)].Btn, FillEmpty[size_t(i)].Box,
                         [this, i] { return &FFeld->DK5x5EmptyFill(i); });
    }
    // The round option sits in the second column, in the row-6 slot at y 190.
    CBEmptyRund = AddCheckBox(GBFillEmpty, QStringLiteral("als Kreis "), QRect(190, 22 + 6 * 28, 120, 20));
    VerbindeCheckBox(CBEmptyRund, [this](bool Wert) { FFeld->SetDK5x5EmptyRund(Wert); });
}

// Builds the 6-and-6 stripe panel, 170 high, holding the orientation, the month order and a year
// group with font and text fill at fixed offsets inside it.
void TFraObjKalender::ErzeugeDesign6u6(QWidget* Parent)
{
    PnStreifen6u6 = AddPanel(Parent, QRect(0, 0, PanelBreite, 170));
    AddLabel(PnStreifen6u6, QStringLiteral("Ausrichtung der Monate:"), 8, 6);
    RB6u6Horizontal = AddRadio(PnStreifen6u6, QStringLiteral("horizontal"), QRect(170, 4, 90, 20));
    RB6u6Vertikal = AddRadio(PnStreifen6u6, QStringLiteral("vertikal"), QRect(270, 4, 90, 20));
    F6u6Vertikal = {RB6u6Horizontal, RB6u6Vertikal};
    // After an orientation change, Reihenfolge6u6 enables or clears the month-order radios, since
    // the order only applies to vertical stripes.
    VerbindeRadioGruppe(
        F6u6Vertikal, [this](int32_t Wahl) { FFeld->SetDK6u6Vertikal(Wahl == 1); }, [this] { Reihenfolge6u6(); });
    // Nested in the stripe panel at y 28, so it moves with that panel when Restack moves it.
    Pn6u6Reihenfolge = AddPanel(PnStreifen6u6, QRect(0, 28, PanelBreite, 26));
    AddLabel(Pn6u6Reihenfolge, QStringLiteral("Reihenfolge der Monate: "), 8, 6);
    RB6u6Spalten = AddRadio(Pn6u6Reihenfolge, QStringLiteral("Spalten/Zeilen"), QRect(170, 4, 100, 20));
    RB6u6Zeilen = AddRadio(Pn6u6Reihenfolge, QStringLiteral("Zeilen/Spalten"), QRect(270, 4, 100, 20));
    F6u6InZeilen = {RB6u6Spalten, RB6u6Zeilen};
    VerbindeRadioGruppe(F6u6InZeilen, [this](int32_t Wahl) { FFeld->SetDK6u6InZeilen(Wahl == 1); });

    auto* jahr = AddGroupBox(PnStreifen6u6, QStringLiteral("Jahreszahl:"), QRect(0, 58, PanelBreite, 108));
    AddLabel(jahr, QStringLiteral("Schrift:"), 10, 24);
    CB6u6JahrFont = SchriftNamenCombo(jahr, QRect(110, 20, 220, 22));
    AddLabel(jahr, QStringLiteral("Schnitt:"), 10, 50);
    CB6u6JahrStyle = SchriftStilCombo(jahr, QRect(110, 46, 220, 22));
    CB6u6JahrFont->OnChange = [this](TObject*) {
        Aendere([this] {
            FFeld->SetDK6u6JahrFont(CB6u6JahrFont->currentText());
            int32_t stil = 0;
            OhneMeldung([&] { stil = SchriftWechseln(CB6u6JahrStyle, CB6u6JahrFont->currentText()); });
            FFeld->SetDK6u6JahrStyle(TFontStyles::FromBits(uint8_t(stil)));
        });
    };
    VerbindeCombo(CB6u6JahrStyle, [this](int32_t) {
        FFeld->SetDK6u6JahrStyle(TFontStyles::FromBits(uint8_t(DataComboFontStyle(*CB6u6JahrStyle))));
    });
    CB6u6JahrFill = AddCheckBox(jahr, QStringLiteral("Textfüllung:"), QRect(10, 76, 100, 20));
    Jahr6u6Fill = ErzeugeFuellKnopf(jahr, 110, 74);
    VerbindeCheckBox(
        CB6u6JahrFill, [this](bool Wert) { FFeld->DK6u6JahrFill().SetDoFill(Wert); },
        {Jahr6u6Fill.Btn, Jahr6u6Fill.Box});
    VerbindeFuellung(Jahr6u6Fill.Btn, Jahr6u6Fill.Box, [this] { return &FFeld->DK6u6JahrFill(); });
}

// Reads the radios' current checked state, so it must run after they are set, as in ZeigeDesign
// and in the radio group's after-hook.
void TFraObjKalender::JahrSizeFreigabe()
{
    PnJahrSizeFest->SetEnabled(RBJahrSizeAbs->isChecked());
    PnJahrSizeProz->SetEnabled(RBJahrSizeRel->isChecked());
}

// With vertical stripes, the order panel is enabled and shows the order stored in FFeld. With
// horizontal stripes it is disabled and both radios are unchecked, so no order appears chosen.
// Both cases run inside OhneMeldung.
void TFraObjKalender::Reihenfolge6u6()
{
    OhneMeldung([this] {
        const bool vertikal = RB6u6Vertikal->isChecked();
        Pn6u6Reihenfolge->SetEnabled(vertikal);
        if (vertikal) {
            ZeigeRadio(F6u6InZeilen, FFeld->DK6u6InZeilen() ? 1 : 0);
        } else {
            Abwaehlen(RB6u6Spalten);
            Abwaehlen(RB6u6Zeilen);
        }
    });
}

// Shows only the panels that the current design and 5x5 year position use, then restacks them. For
// example, daBlock_5x5 with d5jpMitte shows the 5x5 position, the 5x5 font group and the
// empty-field fills, while d5jpInnen or d5jpAussen shows the general year group in place of the
// font group. The three spacing groups are not hidden here.
void TFraObjKalender::DesignPanels()
{
    const TDesignarten art = FFeld->Designart();
    const TDesign5x5JahrPos pos5x5 = FFeld->DK5x5JahrPos();
    // The shape choice stays visible for every design but is disabled for the calendar clock.
    PnFillRund->SetEnabled(art != daKalenderUhr);
    PnJahrPos4x4->setVisible(art == daBlock_4x4);
    PnJahrPos5x5->setVisible(art == daBlock_5x5);
    PnJahrInUhr->setVisible(art == daKalenderUhr);
    GB5x5JahrFont->setVisible(art == daBlock_5x5 && pos5x5 == d5jpMitte);
    GBJahreszahl->setVisible((art == daBlock_5x5 && (pos5x5 == d5jpInnen || pos5x5 == d5jpAussen)) ||
                             art == daBlock_4x4 || art == daKalenderUhr);
    GBFillEmpty->setVisible(art == daBlock_5x5);
    PnStreifen6u6->setVisible(art == daStreifen6u6);
    Restack();
}

// Walks FDesignPanels in order and moves each visible panel directly below the previous one,
// starting under PnFillRund at y 28. For daBlock_4x4, the 4x4 position panel goes to 28, the year
// group to 56 and the first spacing group to 360 (56 + 300 + Abstand).
void TFraObjKalender::Restack()
{
    int y = PnFillRund->y() + PnFillRund->height();
    for (QWidget* panel : FDesignPanels) {
        if (panel->isHidden())
            continue;
        panel->move(0, y);
        y += panel->height();
        if (qobject_cast<TLumGroupBox*>(panel) || qobject_cast<TLumCheckPanel*>(panel))
            y += Abstand;
    }
    // The content widget takes the stacked height so the scroll range ends at the last panel, and
    // the view jumps back to the top.
    SCDesign->widget()->resize(SCDesign->widget()->width(), y);
    SCDesign->verticalScrollBar()->setValue(0);
}

// Copies the name, style, size and colour of the 5x5 year font into its controls. Used by
// ZeigeDesign and after the font dialog.
void TFraObjKalender::Zeige5x5Font()
{
    const TFontInfo& font = FFeld->DK5x5JahrFont();
    ZeigeSchrift(CB5x5JahrFont, CB5x5JahrStyle, font.Name(), font.Style());
    FI5x5JahrSize->SetValue(font.Size());
    CB5x5JahrColor->SetGPColor(font.Color());
}

// Loads every design control from FFeld. The fill buttons' enabled states are set here directly
// from each DoFill value. The Freigabe calls come after their radios are shown, since they read
// the checked state. DesignPanels runs last, so visibility and stacking follow the loaded design.
void TFraObjKalender::ZeigeDesign()
{
    CBDesignart->SetValue(FFeld->Designart());
    ZeigeRadio(FFeldRund, FFeld->DKFillRund() ? 1 : 0);
    CBJahrPos4x4->SetValue(FFeld->DK4x4JahrPos());
    CBJahrPos5x5->SetValue(FFeld->DK5x5JahrPos());
    CBJahrInUhr->setChecked(FFeld->DKJahrInUhr());
    ZeigeSchrift(CBJahrFontName, CBJahrFontStyle, FFeld->DKJahrFontName(), FFeld->DKJahrFontStyle());
    ZeigeRadio(FJahrSizeRel, FFeld->DKJahrSizeRel() ? 1 : 0);
    JahrSizeFreigabe();
    IIJahrSizeProz->SetValue(AnteilAnzeige(FFeld->DKJahrSizeProz()));
    FIJahrSizeFest->SetValue(LaengeAnzeige(FFeld->DKJahrSizeFest()));
    for (int32_t i = 0; i < 4; ++i) {
        const auto n = size_t(i);
        const bool ziffer = FFeld->DKJahrTextFill(i + 1).DoFill();
        CBJahrTextFill[n]->setChecked(ziffer);
        JahrTextFill[n].Btn->setEnabled(ziffer);
        JahrTextFill[n].Box->setEnabled(ziffer);
        const bool feld = FFeld->DKJahrHintergr(i + 1).DoFill();
        CBJahrHintergr[n]->setChecked(feld);
        JahrHintergr[n].Btn->setEnabled(feld);
        JahrHintergr[n].Box->setEnabled(feld);
    }
    Zeige5x5Font();
    GBFillEmpty->SetChecked(FFeld->DK5x5FillEmpty());
    CBEmptyRund->setChecked(FFeld->DK5x5EmptyRund());
    ZeigeRadio(F6u6Vertikal, FFeld->DK6u6Vertikal() ? 1 : 0);
    // Must follow the ZeigeRadio call for the orientation, since it reads RB6u6Vertikal.
    Reihenfolge6u6();
    ZeigeSchrift(CB6u6JahrFont, CB6u6JahrStyle, FFeld->DK6u6JahrFont(), FFeld->DK6u6JahrStyle());
    const bool fuellung = FFeld->DK6u6JahrFill().DoFill();
    CB6u6JahrFill->setChecked(fuellung);
    Jahr6u6Fill.Btn->setEnabled(fuellung);
    Jahr6u6Fill.Box->setEnabled(fuellung);
    const auto zeigeAbstand = [](TAbstandGruppe& Gruppe, bool Rel, float Fest, float Proz) {
        ZeigeRadio(Gruppe.Radios(), Rel ? 1 : 0);
        Gruppe.Freigabe();
        Gruppe.IIProz->SetValue(AnteilAnzeige(Proz));
        Gruppe.FIFest->SetValue(LaengeAnzeige(Fest));
    };
    zeigeAbstand(*AussenAbst, FFeld->DKAussenAbstRel(), FFeld->DKAussenAbstFest(), FFeld->DKAussenAbstProz());
    zeigeAbstand(*MonBlkAbst, FFeld->DKMonBlkAbstRel(), FFeld->DKMonBlkAbstFest(), FFeld->DKMonBlkAbstProz());
    zeigeAbstand(*InnenAbst, FFeld->DKInnenAbstRel(), FFeld->DKInnenAbstFest(), FFeld->DKInnenAbstProz());
    DesignPanels();
}
