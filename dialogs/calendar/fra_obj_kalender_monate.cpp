// The options page of the arrangements that show several months: the month
// count above, one sub-page per arrangement below it.

#include "calendar/feld_kalender.h"
#include "calendar/zell_infos.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/calendar/fra_obj_kalender.h"
#include "dialogs/editors/editor_controls.h"
#include "platform/vcl/math_utils.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <array>

namespace {

// Builds and fills the page for arrangements that show several months: a month count at the top
// and, below it, a stack of sub-pages. WaehleMonateSeite picks the visible sub-page from
// FFeld->KalenderType(). ErzeugeMonate builds the count and the stack, then ErzeugeMonBlock1 fills
// the block sub-page with the column count, the block width and an optional calendar-week row with
// its height and separator line. The count callback keeps the block column count within the month
// count. ZeigeMonate copies the field's values into the controls, sets the week-row groups
// enabled, then runs MB1HoeheFreigabe and MB1LinieFreigabe, which read that state.
constexpr int32_t MinMonate = 2;
constexpr int32_t MaxMonate = 24;

// Captions for the block width choices, in TSpaBreiten order. Index i is stored as each item's
// data and read back as a TSpaBreiten, so the order must follow that enum.
const std::array<const char*, SpaBreitenCount> SpaBreitenTexte = {
    "Gleiche Breite: immer 6 Wo.-spalten",
    "Gleiche Breite: Wo.-spalten variabel",
    "Breite wie notwendig",
    "Die Spalten überlappen sich",
};

// Adds one sub-page to the stack. A HelpContext of 0 leaves the page without a help context, as
// for TSNormal.
QWidget* UnterSeite(QStackedWidget* Stapel, int32_t HelpContext)
{
    auto* seite = new QWidget(Stapel);
    if (HelpContext != 0)
        SetWidgetHelpContext(seite, HelpContext);
    Stapel->addWidget(seite);
    return seite;
}

}  // namespace

void TFraObjKalender::ErzeugeMonate()
{
    AddLabel(TSMonate, QStringLiteral("Es werden "), 8, 8);
    // The count runs from 2 to 24.
    IIMonate = AddIntInput(TSMonate, QRect(80, 4, 50, 22), MinMonate, MaxMonate);
    AddLabel(TSMonate, QStringLiteral("Monate angezeigt."), 136, 8);
    VerbindeZahl(IIMonate, [this](int32_t Anzahl) {
        FFeld->SetAnzMonate(Anzahl);
        // The blocks side by side never outnumber the months.
        if (FFeld->MB1AnzSpalten() > Anzahl)
            FFeld->SetMB1AnzSpalten(Anzahl);
        // For example, with 6 blocks side by side and the count lowered to 4, the field's column
        // count becomes 4, and the spin box gets max 4 and value 4. The max is set before the
        // value so the value always lies in the range.
        OhneMeldung([&] {
            IIMB1SpaAnzahl->SetMax(Anzahl);
            IIMB1SpaAnzahl->SetValue(FFeld->MB1AnzSpalten());
        });
    });

    // The stack sits below the count row at y 30.
    PCMonate = new QStackedWidget(TSMonate);
    PCMonate->setGeometry(0, 30, 504, 252);
    TSNormal = UnterSeite(PCMonate, 0);
    TSMonHorz2 = UnterSeite(PCMonate, 224);
    TSMonVert2 = UnterSeite(PCMonate, 226);
    TSMonBlock1 = UnterSeite(PCMonate, 2133);
    // These checkboxes write straight through TFeldKalender member setters by way of FeldCheckBox.
    CBFMH2Immer37 = FeldCheckBox(TSMonHorz2, QStringLiteral("Es werden immer 37 Tagesspalten angezeigt"),
                                 QRect(8, 8, 400, 20), &TFeldKalender::SetMH2Immer37);
    CBFMV2Immer37 = FeldCheckBox(TSMonVert2, QStringLiteral("Es werden immer 37 Tageszeilen angezeigt"),
                                 QRect(8, 8, 400, 20), &TFeldKalender::SetMV2Immer37);
    // ErzeugeMonBlock1 creates IIMB1SpaAnzahl, which the count callback above dereferences. That
    // callback must therefore not fire before this call.
    ErzeugeMonBlock1();
}

void TFraObjKalender::ErzeugeMonBlock1()
{
    AddLabel(TSMonBlock1, QStringLiteral("Anzahl der Monate nebeneinander:"), 8, 6);
    // Starts with MaxMonate as its upper bound. SetMax narrows it to the current month count, both
    // in the count callback and in ZeigeMonate.
    IIMB1SpaAnzahl = AddIntInput(TSMonBlock1, QRect(230, 2, 50, 22), 1, MaxMonate);
    // Ranged by the month count, which the user may not see here: an entry
    // beyond it is pulled back rather than reported.
    IIMB1SpaAnzahl->SetAutoRange(true);
    // Assigned as a plain change handler; Aendere wraps the write of the spin value into the
    // field.
    IIMB1SpaAnzahl->OnChangeValue = [this](TObject*) {
        Aendere([this] { FFeld->SetMB1AnzSpalten(IIMB1SpaAnzahl->Value()); });
    };

    AddLabel(TSMonBlock1, QStringLiteral("Breite der Monatsblöcke:"), 8, 32);
    CBMB1SpaBreite = new TDataComboBox(TSMonBlock1);
    CBMB1SpaBreite->SetStyle(csDropDownList);
    CBMB1SpaBreite->setGeometry(230, 28, 260, 22);
    // Each item carries its index as data, so the value the combo reports is the position, cast to
    // TSpaBreiten. ZeigeMonate selects by that same value through SetItemIndex.
    for (size_t i = 0; i < SpaBreitenTexte.size(); ++i)
        CBMB1SpaBreite->Items().AddObject(QString::fromUtf8(SpaBreitenTexte[i]), intptr_t(i));
    VerbindeCombo(CBMB1SpaBreite, [this](int32_t Wert) { FFeld->SetMB1SpaBreiten(TSpaBreiten(Wert)); });

    CPMB1KalWochen =
        AddCheckPanel(TSMonBlock1, QStringLiteral("Zusätzliche Zeile mit Kalenderwochen anzeigen:"), QRect(4, 56, 494, 190));
    VerbindeCheckPanel(CPMB1KalWochen, [this](bool Wert) { FFeld->SetMB1KWZeigen(Wert); });

    AddLabel(CPMB1KalWochen, QStringLiteral("Text im Zeilenkopf: "), 10, 26);
    EdtMB1KWText = new QLineEdit(CPMB1KalWochen);
    EdtMB1KWText->setGeometry(140, 22, 200, 22);
    VerbindeText(EdtMB1KWText, [this](const QString& Text) { FFeld->SetMB1KWText(Text); });

    AddLabel(CPMB1KalWochen, QStringLiteral("Abstand oben:"), 10, 54);
    // Top and bottom spacing take values from 0 to 10, with MsgRangeError passed for input outside
    // that range.
    FIMB1KWAbstOben = AddFloatInput(CPMB1KalWochen, QRect(110, 50, 60, 22), 0, 10, 1, 1, MsgRangeError.get());
    VerbindeLaenge(FIMB1KWAbstOben, [this](float Wert) { FFeld->SetMB1KWAbstOben(Wert); });
    AddLabel(CPMB1KalWochen, QStringLiteral("Abstand unten:"), 200, 54);
    FIMB1KWAbstUnten = AddFloatInput(CPMB1KalWochen, QRect(300, 50, 60, 22), 0, 10, 1, 1, MsgRangeError.get());
    VerbindeLaenge(FIMB1KWAbstUnten, [this](float Wert) { FFeld->SetMB1KWAbstUnten(Wert); });

    GBMB1KWBreite = AddGroupBox(CPMB1KalWochen, QStringLiteral("Höhe:"), QRect(8, 80, 220, 100));
    RBMB1KWGleich = AddRadio(GBMB1KWBreite, QStringLiteral("Wie Zeilenhöhe"), QRect(10, 20, 200, 20));
    RBMB1KWRelativ = AddRadio(GBMB1KWBreite, QStringLiteral("Relativ (in %):"), QRect(10, 44, 130, 20));
    RBMB1KWFest = AddRadio(GBMB1KWBreite, QStringLiteral("Fest (in mm):"), QRect(10, 70, 130, 20));
    // The relative height is entered as a whole number from 1 to 20 and stored as a float.
    // ZeigeMonate rounds it back.
    IIMB1KWRelativ = AddIntInput(GBMB1KWBreite, QRect(144, 42, 60, 22), 1, 20);
    VerbindeZahl(IIMB1KWRelativ, [this](int32_t Wert) { FFeld->MB1KWKopfZeile().SetRelativ(float(Wert)); });
    FIMB1KWFest = AddFloatInput(GBMB1KWBreite, QRect(144, 68, 60, 22), 1, 99, 1, 1, MsgRangeError.get());
    VerbindeLaenge(FIMB1KWFest, [this](float Wert) { FFeld->MB1KWKopfZeile().SetFest(Wert); });
    // Radio order gives the TKopfGroesse value: 0 is the row height, 1 is relative, 2 is fixed.
    FMB1KWGroesse = {RBMB1KWGleich, RBMB1KWRelativ, RBMB1KWFest};
    VerbindeRadioGruppe(
        FMB1KWGroesse, [this](int32_t Wahl) { FFeld->MB1KWKopfZeile().SetGroesse(TKopfGroesse(Wahl)); },
        [this] { MB1HoeheFreigabe(); });
    // The group's change event also re-runs the height enabling, since MB1HoeheFreigabe reads the
    // group's Enabled state.
    GBMB1KWBreite->OnChange = [this](TObject*) { MB1HoeheFreigabe(); };

    CPMB1KWTrennlinie = AddCheckPanel(CPMB1KalWochen, QStringLiteral("Trennlinie:"), QRect(236, 80, 250, 104));
    VerbindeCheckPanel(CPMB1KWTrennlinie,
                       [this](bool Wert) { FFeld->MB1KWKopfZeile().Trennlinie().SetAnzeigen(Wert); });
    // Likewise, the line panel's change event re-runs MB1LinieFreigabe, which needs the panel to
    // be both enabled and checked.
    CPMB1KWTrennlinie->OnChange = [this](TObject*) { MB1LinieFreigabe(); };
    CBMB1KWTLVwDicke = AddCheckBox(CPMB1KWTrennlinie, QStringLiteral("Dicke:"), QRect(10, 22, 80, 20));
    FIMB1KWTLDicke = AddFloatInput(CPMB1KWTrennlinie, QRect(100, 20, 60, 22), 0.1, 5, 0.1, 1, MsgRangeError.get());
    VerbindeLaenge(FIMB1KWTLDicke, [this](float Wert) { FFeld->MB1KWKopfZeile().Trennlinie().SetDicke(Wert); });
    LbMB1KWTLmm = AddLabel(CPMB1KWTrennlinie, QStringLiteral("mm"), 166, 24);
    // The thickness input and its mm label are passed as the checkbox's dependent controls.
    // MB1LinieFreigabe also sets both from the checkbox state.
    VerbindeCheckBox(
        CBMB1KWTLVwDicke, [this](bool Wert) { FFeld->MB1KWKopfZeile().Trennlinie().SetVerwDicke(Wert); },
        {FIMB1KWTLDicke, LbMB1KWTLmm});
    CBMB1KWTLVwFarbe = AddCheckBox(CPMB1KWTrennlinie, QStringLiteral("Farbe:"), QRect(10, 48, 80, 20));
    CBMB1KWTLFarbe = AddColorBox(CPMB1KWTrennlinie, QRect(100, 46, 110, 24));
    VerbindeFarbe(CBMB1KWTLFarbe, [this](ARGB Farbe) { FFeld->MB1KWKopfZeile().Trennlinie().SetFarbe(Farbe); });
    VerbindeCheckBox(
        CBMB1KWTLVwFarbe, [this](bool Wert) { FFeld->MB1KWKopfZeile().Trennlinie().SetVerwFarbe(Wert); },
        {CBMB1KWTLFarbe});
    CBMB1KWTLKurz = AddCheckBox(CPMB1KWTrennlinie, QStringLiteral("nicht im Zeilenkopf\nanzeigen"),
                                QRect(10, 72, 200, 30));
    VerbindeCheckBox(CBMB1KWTLKurz, [this](bool Wert) { FFeld->MB1KWKopfZeile().SetTLKurz(Wert); });
}

void TFraObjKalender::MB1HoeheFreigabe()
{
    // For example, with the group enabled and Relativ chosen, only the percent input is enabled.
    // Choosing Wie Zeilenhöhe disables both inputs, and a disabled group disables both whatever is
    // chosen.
    const bool gruppe = GBMB1KWBreite->Enabled();
    IIMB1KWRelativ->setEnabled(gruppe && RBMB1KWRelativ->isChecked());
    FIMB1KWFest->setEnabled(gruppe && RBMB1KWFest->isChecked());
}

void TFraObjKalender::MB1LinieFreigabe()
{
    // The line settings apply only when the panel is both enabled and checked. Each input then
    // also needs its own use checkbox, and the mm label follows the thickness input.
    const bool linie = CPMB1KWTrennlinie->Enabled() && CPMB1KWTrennlinie->Checked();
    FIMB1KWTLDicke->setEnabled(linie && CBMB1KWTLVwDicke->isChecked());
    LbMB1KWTLmm->setEnabled(linie && CBMB1KWTLVwDicke->isChecked());
    CBMB1KWTLFarbe->setEnabled(linie && CBMB1KWTLVwFarbe->isChecked());
}

void TFraObjKalender::WaehleMonateSeite()
{
    // Arrangements without their own sub-page fall through to TSNormal, which holds no controls.
    switch (FFeld->KalenderType()) {
    case ktMonateHorz2: PCMonate->setCurrentWidget(TSMonHorz2); break;
    case ktMonateVert2: PCMonate->setCurrentWidget(TSMonVert2); break;
    case ktMonateBlock1: PCMonate->setCurrentWidget(TSMonBlock1); break;
    default: PCMonate->setCurrentWidget(TSNormal); break;
    }
}

void TFraObjKalender::ZeigeMonate()
{
    // SetMax comes before SetValue. The stored column count, which the count callback keeps at or
    // below the month count, then lies inside the range when it is set.
    IIMB1SpaAnzahl->SetMax(FFeld->AnzMonate());
    IIMB1SpaAnzahl->SetValue(FFeld->MB1AnzSpalten());
    CBMB1SpaBreite->SetItemIndex(FFeld->MB1SpaBreiten());
    CPMB1KalWochen->SetChecked(FFeld->MB1KWZeigen());
    EdtMB1KWText->setText(FFeld->MB1KWText());
    FIMB1KWAbstOben->SetValue(LaengeAnzeige(FFeld->MB1KWAbstOben()));
    FIMB1KWAbstUnten->SetValue(LaengeAnzeige(FFeld->MB1KWAbstUnten()));
    const TKopfZeile& kopf = FFeld->MB1KWKopfZeile();
    ZeigeRadio(FMB1KWGroesse, kopf.Groesse());
    // The relative height is stored as a float and shown rounded, so 12.6 appears as 13.
    IIMB1KWRelativ->SetValue(int32_t(Round(double(kopf.Relativ()))));
    FIMB1KWFest->SetValue(LaengeAnzeige(kopf.Fest()));
    const TTrennlinie& linie = kopf.Trennlinie();
    CPMB1KWTrennlinie->SetChecked(linie.Anzeigen());
    CBMB1KWTLVwDicke->SetChecked(linie.VerwDicke());
    FIMB1KWTLDicke->SetValue(LaengeAnzeige(linie.Dicke()));
    CBMB1KWTLVwFarbe->SetChecked(linie.VerwFarbe());
    CBMB1KWTLFarbe->SetGPColor(linie.Farbe());
    CBMB1KWTLKurz->SetChecked(kopf.TLKurz());
    // Reads the checkbox state just set. The groups' enabled states are set here, before the two
    // enabling helpers run, since both helpers read them.
    const bool wochen = CPMB1KalWochen->Checked();
    GBMB1KWBreite->SetEnabled(wochen);
    CPMB1KWTrennlinie->SetEnabled(wochen);
    MB1HoeheFreigabe();
    MB1LinieFreigabe();
    IIMonate->SetValue(FFeld->AnzMonate());
    CBFMH2Immer37->SetChecked(FFeld->MH2Immer37());
    CBFMV2Immer37->SetChecked(FFeld->MV2Immer37());
}
