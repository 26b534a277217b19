/*
 * Builds the times page. It holds counts of extra rows above, inside and below the time range,
 * plus a check panel for showing times with range, step, format, weekdays, output width, alignment
 * and font. Helpers in the anonymous namespace make the self-limiting number inputs, the plain
 * lists and the alignment lists. Each control writes to the object through its handler. ShowInfos
 * copies the object back and then applies the enable rules in GBUhrzeitBreiteChange and
 * GBUhrzeitFontChange, which also run whenever the panel enables its controls again.
 */
#include "dialogs/calendar/fra_wo_kal_uhrzeiten.h"

#include "calendar/feld_wo_kal.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/wo_kal_schrift.h"
#include "dialogs/editors/editor_controls.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/math_utils.h"

#include <QLabel>

namespace {

// In the order of TUZSchritte and TUZFormat.
const char* const Schritte[] = {"½ Stunde", "1 Stunde", "2 Stunden", "3 Stunden"};
// The chosen item index is cast straight to TUZFormat, and the stored value is shown by index, so
// inserting or reordering entries here changes which format is saved.
const char* const Formate[] = {
    "Nur Stunden, ggf. Minuten: 9 / 9:30",
    "Nur Stunden, ggf. Minuten: 9 / 9³º",
    "Nur Stunden (mit Vornull), ggf. Minuten: 09 / 09:30",
    "Nur Stunden (mit Vornull) ggf. Minuten: 09 / 09³º",
    "Stunden und Minuten: 9:00",
    "Stunden und Minuten: 9³º",
    "Stunden (mit Vornull) und Minuten: 09:00",
    "Stunden (mit Vornull) und Minuten: 09³º",
};
// Monday first; the index i of each box is the day passed to SetTagUZZeigen and TagUZZeigen.
const char* const Tage[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};

// Counts and hours keep their limits by themselves, without a message.
TIntInput* Anzahl(QWidget* Parent, const QRect& Geometry, int32_t Min, int32_t Max)
{
    auto* input = new TIntInput(Parent);
    input->setGeometry(Geometry);
    input->SetMin(Min);
    input->SetMax(Max);
    input->SetAutoRange(true);
    return input;
}

TMyComboBox* Liste(QWidget* Parent, const QRect& Geometry, std::initializer_list<const char*> Texte)
{
    auto* liste = new TMyComboBox(Parent);
    // Drop-down list style, so no free text can be typed.
    liste->SetStyle(csDropDownList);
    liste->setGeometry(Geometry);
    for (const char* text : Texte)
        liste->Items().Add(QString::fromUtf8(text));
    return liste;
}

TDataComboBox* Ausrichtung(QWidget* Parent, const QRect& Geometry, const QString& Nah, const QString& Fern)
{
    auto* liste = new TDataComboBox(Parent);
    liste->SetStyle(csDropDownList);
    liste->setGeometry(Geometry);
    // Each entry carries its StringAlignment value as data, so the list is read and set by
    // alignment rather than by position.
    liste->Items().AddObject(Nah, StringAlignmentNear);
    liste->Items().AddObject(QStringLiteral("Mitte"), StringAlignmentCenter);
    liste->Items().AddObject(Fern, StringAlignmentFar);
    return liste;
}

}  // namespace

TFraWoKalUhrzeiten::TFraWoKalUhrzeiten(QWidget* Parent) : TKalenderFrame(Parent)
{
    resize(470, 560);
    // The row counts lie outside the check panel, so they stay editable when times are hidden.
    // Only the middle count sits in a panel of its own, PnTFZeilenMitte, which can be disabled.
    auto* zeilen = new QGroupBox(QStringLiteral("Zusätzliche Zeilen:"), this);
    zeilen->setGeometry(8, 8, 454, 100);
    AddLabel(zeilen, QStringLiteral("Anzahl der Zeilen oberhalb des Uhrzeiten-Bereiches:"), 8, 22);
    IITFZeilenOben = Anzahl(zeilen, QRect(380, 18, 60, 22), 0, 12);
    PnTFZeilenMitte = AddPanel(zeilen, QRect(0, 44, 454, 26));
    AddLabel(PnTFZeilenMitte, QStringLiteral("Anzahl der Zeilen innerhalb des Uhrzeiten-Bereiches:"), 8, 4);
    IITFZeilenMitte = Anzahl(PnTFZeilenMitte, QRect(380, 0, 60, 22), 0, 12);
    AddLabel(zeilen, QStringLiteral("Anzahl der Zeilen unterhalb des Uhrzeiten-Bereiches:"), 8, 76);
    IITFZeilenUnten = Anzahl(zeilen, QRect(380, 72, 60, 22), 0, 12);

    CPUhrzeiten = new TLumCheckPanel(this);
    CPUhrzeiten->SetCaption(QStringLiteral("Anzeige von Uhrzeiten:"));
    CPUhrzeiten->setGeometry(8, 114, 454, 440);
    QLabel* uhrzeiten =
        AddLabel(CPUhrzeiten, QStringLiteral("Beginnt bei:              Uhr und endet bei:               Uhr ..."), 8, 26);
    // The start hour runs 0 to 12 and the end hour 12 to 23, so the start never comes after the
    // end.
    IIUhrzeitVon = Anzahl(CPUhrzeiten, QRect(84, 22, 44, 22), 0, 12);
    IIUhrzeitBis = Anzahl(CPUhrzeiten, QRect(246, 22, 44, 22), 12, 23);
    SplitLabelAroundInputs(uhrzeiten, {IIUhrzeitVon, IIUhrzeitBis});
    AddLabel(CPUhrzeiten, QStringLiteral("... in Schritten von: "), 8, 56);
    CBUhrzeitSchritte = Liste(CPUhrzeiten, QRect(140, 52, 110, 22), {Schritte[0], Schritte[1], Schritte[2], Schritte[3]});
    CBUhrzeit2InZeilen = AddCheckBox(CPUhrzeiten, QStringLiteral("Zwei Uhrzeiten\nin einer Zeile"), QRect(270, 48, 170, 34));
    AddLabel(CPUhrzeiten, QStringLiteral("Anzeige:"), 8, 90);
    CBUhrzeitFormat = Liste(CPUhrzeiten, QRect(70, 86, 370, 22),
                            {Formate[0], Formate[1], Formate[2], Formate[3], Formate[4], Formate[5], Formate[6],
                             Formate[7]});

    auto* tage = new QGroupBox(QStringLiteral("Wochentage an denen Uhrzeiten angezeigt werden:"), CPUhrzeiten);
    tage->setGeometry(8, 116, 438, 72);
    // Four days per row, 106 pixels apart: Samstag, i = 5, lands at x 8 + 1 * 106 = 114 in the
    // second row, at y 20 + 24 = 44.
    for (int i = 0; i < 7; ++i) {
        CBUhrzeitTage[size_t(i)] =
            AddCheckBox(tage, QString::fromUtf8(Tage[i]), QRect(8 + (i % 4) * 106, 20 + (i / 4) * 24, 104, 20));
        VerbindeCheckBox(CBUhrzeitTage[size_t(i)], [this, i](bool Wert) { FFeld->SetTagUZZeigen(i, Wert); });
    }

    auto* breite = new QGroupBox(QStringLiteral("Breite des Ausgabebereiches:"), CPUhrzeiten);
    breite->setGeometry(8, 194, 214, 76);
    RBUhrzeitRelativ = AddRadio(breite, QStringLiteral("Relativ (in %):"), QRect(8, 20, 120, 20));
    // Whole percent from 1 to 20; it is stored as a float and rounded back when shown.
    IIUhrzeitRelativ = new TIntInput(breite);
    IIUhrzeitRelativ->setGeometry(134, 18, 60, 22);
    IIUhrzeitRelativ->SetMin(1);
    IIUhrzeitRelativ->SetMax(20);
    RBUhrzeitFest = AddRadio(breite, QStringLiteral("Fest (in mm):"), QRect(8, 46, 120, 20));
    FIUhrzeitFest = AddFloatInput(breite, QRect(134, 44, 60, 22), 1.0, 99.0, 1.0, 1, MsgRangeError.get());

    auto* ausrichtung = new QGroupBox(QStringLiteral("Textausrichtung:"), CPUhrzeiten);
    ausrichtung->setGeometry(230, 194, 216, 76);
    AddLabel(ausrichtung, QStringLiteral("Horizontal:"), 8, 22);
    CBUhrzeitHAusr = Ausrichtung(ausrichtung, QRect(90, 18, 116, 22), QStringLiteral("Links"), QStringLiteral("Rechts"));
    AddLabel(ausrichtung, QStringLiteral("Vertikal:"), 8, 50);
    CBUhrzeitVAusr = Ausrichtung(ausrichtung, QRect(90, 46, 116, 22), QStringLiteral("Oben"), QStringLiteral("Unten"));

    GBUhrzeitFont = new TWoKalSchrift(CPUhrzeiten, MsgRangeError.get());
    GBUhrzeitFont->move(8, 278);
    GBUhrzeitFont->SetAendere([this](const std::function<void()>& Schreiben) { Aendere(Schreiben); });

    VerbindeZahl(IITFZeilenOben, [this](int32_t Wert) { FFeld->SetTagZeilenOben(Wert); });
    VerbindeZahl(IITFZeilenMitte, [this](int32_t Wert) { FFeld->SetTagZeilenMitte(Wert); });
    VerbindeZahl(IITFZeilenUnten, [this](int32_t Wert) { FFeld->SetTagZeilenUnten(Wert); });
    VerbindeZahl(IIUhrzeitVon, [this](int32_t Wert) { FFeld->SetTagUZVon(Wert); });
    VerbindeZahl(IIUhrzeitBis, [this](int32_t Wert) { FFeld->SetTagUZBis(Wert); });
    // Anzahl already set AutoRange. After the connections, these five inputs get it again and lose
    // OnRangeError, so out-of-range entries are clamped without a message.
    for (TIntInput* input : {IITFZeilenOben, IITFZeilenMitte, IITFZeilenUnten, IIUhrzeitVon, IIUhrzeitBis}) {
        input->SetAutoRange(true);
        input->OnRangeError = nullptr;
    }
    VerbindeZahl(IIUhrzeitRelativ, [this](int32_t Wert) { FFeld->SetTagUZRelativ(float(Wert)); });
    VerbindeLaenge(FIUhrzeitFest, [this](float Wert) { FFeld->SetTagUZFest(Wert); });
    // The panel enables all its controls again; the finer rules follow.
    CPUhrzeiten->OnChange = [this](TObject*) {
        GBUhrzeitBreiteChange();
        GBUhrzeitFontChange();
    };
    // Showing times disables the row count inside the time range, and hiding them enables it
    // again.
    CPUhrzeiten->OnChecked = [this](TObject*) {
        Aendere([this] {
            FFeld->SetTagUhrzeiten(CPUhrzeiten->Checked());
            PnTFZeilenMitte->SetEnabled(!CPUhrzeiten->Checked());
        });
    };
    CBUhrzeitSchritte->OnChange = [this](TObject*) {
        // The list index is cast directly, relying on Schritte being in the order of TUZSchritte.
        Aendere([this] { FFeld->SetTagUZSchritt(TUZSchritte(CBUhrzeitSchritte->ItemIndex())); });
    };
    CBUhrzeitFormat->OnChange = [this](TObject*) {
        Aendere([this] { FFeld->SetTagUZFormat(TUZFormat(CBUhrzeitFormat->ItemIndex())); });
    };
    VerbindeCheckBox(CBUhrzeit2InZeilen, [this](bool Wert) { FFeld->SetTagZS2Zeiten(Wert); });
    // Ordinal 1, Fest, stores a fixed width; GBUhrzeitBreiteChange goes along so the width inputs
    // follow the radio choice.
    VerbindeRadioGruppe(
        {RBUhrzeitRelativ, RBUhrzeitFest}, [this](int32_t Ordinal) { FFeld->SetTagUZBreite(Ordinal == 1); },
        [this] { GBUhrzeitBreiteChange(); });
    VerbindeCombo(CBUhrzeitHAusr, [this](int32_t Wert) { FFeld->SetTagUZHorzAusr(StringAlignment(Wert)); });
    VerbindeCombo(CBUhrzeitVAusr, [this](int32_t Wert) { FFeld->SetTagUZVertAusr(StringAlignment(Wert)); });
}

TFraWoKalUhrzeiten::~TFraWoKalUhrzeiten() = default;

void TFraWoKalUhrzeiten::SetInfos(TFeldWochenKal* Feld)
{
    FFeld = Feld;
    Laden();
}

void TFraWoKalUhrzeiten::ShowInfos()
{
    if (!FFeld)
        return;
    IITFZeilenOben->SetValue(FFeld->TagZeilenOben());
    IITFZeilenMitte->SetValue(FFeld->TagZeilenMitte());
    IITFZeilenUnten->SetValue(FFeld->TagZeilenUnten());
    // Same rule as the panel's OnChecked handler: the middle rows are only editable while times
    // are off.
    PnTFZeilenMitte->SetEnabled(!FFeld->TagUhrzeiten());
    CPUhrzeiten->SetChecked(FFeld->TagUhrzeiten());
    IIUhrzeitVon->SetValue(FFeld->TagUZVon());
    IIUhrzeitBis->SetValue(FFeld->TagUZBis());
    CBUhrzeitSchritte->SetItemIndex(FFeld->TagUZSchritt());
    CBUhrzeitFormat->SetItemIndex(FFeld->TagUZFormat());
    CBUhrzeit2InZeilen->SetChecked(FFeld->TagZS2Zeiten());
    for (int i = 0; i < 7; ++i)
        CBUhrzeitTage[size_t(i)]->SetChecked(FFeld->TagUZZeigen(i));
    // Radio 1 stands for a fixed width, matching the ordinal written in the constructor.
    ZeigeRadio({RBUhrzeitRelativ, RBUhrzeitFest}, FFeld->TagUZBreite() ? 1 : 0);
    IIUhrzeitRelativ->SetValue(int32_t(Round(FFeld->TagUZRelativ())));
    FIUhrzeitFest->SetValue(LaengeAnzeige(FFeld->TagUZFest()));
    CBUhrzeitHAusr->SetValue(FFeld->TagUZHorzAusr());
    CBUhrzeitVAusr->SetValue(FFeld->TagUZVertAusr());
    GBUhrzeitFont->Zeigen(&FFeld->TagUZFontInfo());
    // Run last, after the panel state and radio choice are in place, since both rules read them.
    GBUhrzeitBreiteChange();
    GBUhrzeitFontChange();
}

void TFraWoKalUhrzeiten::GBUhrzeitBreiteChange()
{
    // Only the input of the checked radio button is enabled, and neither while the panel is off.
    const bool an = CPUhrzeiten->Enabled();
    IIUhrzeitRelativ->setEnabled(an && RBUhrzeitRelativ->isChecked());
    FIUhrzeitFest->setEnabled(an && RBUhrzeitFest->isChecked());
}

void TFraWoKalUhrzeiten::GBUhrzeitFontChange() { GBUhrzeitFont->Freigabe(CPUhrzeiten->Enabled()); }
