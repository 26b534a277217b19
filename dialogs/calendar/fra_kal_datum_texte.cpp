/*
 * Builds one of four text pages of a calendar object: day date, weekday names, week numbers or
 * month names, as chosen by the TKalDatumText given to the constructor. Every page has an output
 * group with alignment, direction and font; some pages add a format group, and the weekday page
 * adds weekend colours and styles. All controls are created first and wired afterwards. Each
 * handler writes into the bound TFeldKalender through Font() and Text(), which pick this page's
 * records at the moment of the call. SetInfos binds the calendar, and ShowInfos copies its values
 * back into the controls.
 */
#include "dialogs/calendar/fra_kal_datum_texte.h"

#include "base/layout_fonts.h"
#include "calendar/feld_kalender.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/common/range_message.h"
#include "dialogs/calendar/planer_gruppen.h"
#include "drawing/gp_font_info.h"
#include "platform/vcl/font_styles.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"
#include "text/text_info.h"

#include <QLabel>

#include <initializer_list>

namespace {

struct TSeitenTexte {
    const char* Format;
    const char* Ausgabe;
};

// The group captions of the four pages; the week-number page has no
// format group.
const TSeitenTexte SeitenTexte[] = {
    {"Anzeige des Tagesdatum:", "Anzeige des Tagesdatum außerhalb der Tagesfelder:"},
    {"Anzeige der Wochentage:", "Anzeige der Wochentage außerhalb der Tagesfelder:"},
    {nullptr, "Anzeige der Kalenderwochen außerhalb der Tagesfelder:"},
    {"Anzeige der Monate:", "Anzeige von Monatsnamen:"},
};

// A list whose items carry their index, the enumeration's ordinal.
TDataComboBox* AuswahlListe(QWidget* Parent, QRect Rect, std::initializer_list<const char*> Texte)
{
    // The values start at 0 and follow the order of Texte, so the texts must be listed in the
    // order of the enumeration their values are cast to; for example, the third text carries 2.
    auto* combo = SchriftStilCombo(Parent, Rect);
    int32_t wert = 0;
    for (const char* text : Texte)
        combo->Items().AddObject(QString::fromUtf8(text), wert++);
    return combo;
}

QLabel* Beschriftung(QWidget* Parent, const QString& Text, int X, int Y, QWidget* Buddy)
{
    QLabel* label = AddLabel(Parent, Text, X, Y);
    // The buddy link lets a label's shortcut, such as "&Format:", move the focus to its list.
    label->setBuddy(Buddy);
    return label;
}

// Only the low eight bits of Wert are kept as style bits.
TFontStyles Stil(int32_t Wert) { return TFontStyles::FromBits(uint8_t(Wert)); }

}  // namespace

TFraKalDatumText::TFraKalDatumText(TKalDatumText Art, QWidget* Parent) : TKalenderFrame(Parent), FArt(Art)
{
    resize(420, 560);
    int y = 8;
    // SeitenTexte is indexed by FArt, so its rows follow the enumeration's order; the week-number
    // row has no format text and so gets no format group.
    if (SeitenTexte[FArt].Format) {
        ErzeugeFormat();
        // ErzeugeFormat may have resized the group, so its bottom is read afterwards: a 60-pixel
        // group at y 8 ends at 67, and the output group starts at 75.
        y = GBFormat->geometry().bottom() + 8;
    }
    // The weekday page needs 100 extra pixels for the weekend controls, which start at 248.
    const int hoehe = FArt == kdtWochentage ? 390 : 290;
    GBAusgabe = AddGroupBox(this, QString::fromUtf8(SeitenTexte[FArt].Ausgabe), QRect(8, y, 404, hoehe));
    GBAusrichtung = AddGroupBox(GBAusgabe, QStringLiteral(" Textausrichtung:"), QRect(8, 22, 190, 80));
    CoBHorzAusr = AusrichtungsCombo(GBAusrichtung, QRect(82, 20, 96, 22), true);
    Beschriftung(GBAusrichtung, QStringLiteral("Horizontal:"), 8, 24, CoBHorzAusr);
    CoBVertAusr = AusrichtungsCombo(GBAusrichtung, QRect(82, 48, 96, 22), false);
    Beschriftung(GBAusrichtung, QStringLiteral("Vertikal:"), 8, 52, CoBVertAusr);
    GBRichtung = AddGroupBox(GBAusgabe, QStringLiteral(" Textrichtung: "), QRect(206, 22, 190, 80));
    RBNormal = AddRadio(GBRichtung, QStringLiteral("Normal"), QRect(8, 18, 170, 18));
    RBNachUnten = AddRadio(GBRichtung, QStringLiteral("Von oben nach unten"), QRect(8, 38, 170, 18));
    RBNachOben = AddRadio(GBRichtung, QStringLiteral("Von unten nach oben"), QRect(8, 58, 170, 18));
    // Owned by the frame and created before the wiring, because VerbindeSchrift uses its controls.
    Schrift = std::make_unique<TSchriftGruppe>(GBAusgabe, QRect(8, 110, 310, 130));
    if (FArt == kdtWochentage)
        ErzeugeWochenende(GBAusgabe, 248);

    // The wiring runs only after all controls exist. The handlers call Text() on each change, so
    // they act on whichever calendar is bound at that time.
    VerbindeCombo(CoBHorzAusr, [this](int32_t Wert) { Text().SetHorzAlignment(StringAlignment(Wert)); });
    VerbindeCombo(CoBVertAusr, [this](int32_t Wert) { Text().SetAlignmentV(StringAlignment(Wert)); });
    VerbindeRadioGruppe(Richtungen(), [this](int32_t Wert) { Text().SetTextRichtung(TTextRichtung(Wert)); });
    VerbindeSchrift();
    if (FArt == kdtWochentage)
        VerbindeWochenende();
}

TFraKalDatumText::~TFraKalDatumText() = default;

void TFraKalDatumText::ErzeugeFormat()
{
    // The group is 60 pixels high for the day date; the weekday and month pages enlarge it for
    // their extra rows.
    GBFormat = AddGroupBox(this, QString::fromUtf8(SeitenTexte[FArt].Format), QRect(8, 8, 404, 60));
    switch (FArt) {
    case kdtTagesdatum:
        CoBFormat = AuswahlListe(GBFormat, QRect(90, 22, 260, 22),
                                 {"Zahl ohne Vornull (z.B. \"9\")", "Zahl mit Vornull (z.B. \"09\")   ",
                                  "römische Zahl (z.B. \"IX\")"});
        Beschriftung(GBFormat, QStringLiteral("Format:"), 8, 26, CoBFormat);
        VerbindeCombo(CoBFormat, [this](int32_t Wert) { FFeld->SetTagDaFormat(TTagFormat(Wert)); });
        break;
    case kdtWochentage:
        GBFormat->resize(404, 84);
        CoBFormat = AuswahlListe(GBFormat, QRect(90, 22, 200, 22),
                                 {"Kompletter Name", "nur 3 Zeichen", "nur 2 Zeichen", "nur 1 Zeichen"});
        Beschriftung(GBFormat, QStringLiteral("&Format:"), 8, 26, CoBFormat);
        CBGrossBst = AddCheckBox(GBFormat, QStringLiteral("In Großbuchstaben"), QRect(90, 52, 200, 20));
        VerbindeCombo(CoBFormat, [this](int32_t Wert) { FFeld->SetWoTagName(TWoTagName(Wert)); });
        VerbindeCheckBox(CBGrossBst, [this](bool Wert) { FFeld->SetWoTagGrossBst(Wert); });
        break;
    case kdtMonatsnamen:
        GBFormat->resize(404, 110);
        CoBFormat = AuswahlListe(GBFormat, QRect(90, 22, 260, 22),
                                 {"Monatsname (z.B. \"März\")", "Zahl (z.B. \"3\")", "Zahl mit Punkt (z.B. \"3.\")",
                                  "Zahl (z.B. \"03\")", "Zahl mit Punkt (z.B. \"03.\")",
                                  "römische Zahl (z.B. \"III\")", "römische Zahl mit Punkt (z.B. \"III.\")"});
        Beschriftung(GBFormat, QStringLiteral("Format:"), 8, 26, CoBFormat);
        PnMonatName = AddPanel(GBFormat, QRect(8, 50, 388, 54));
        CoBMonatName = AuswahlListe(PnMonatName, QRect(82, 0, 200, 22),
                                    {"Komplett", "nur ersten 3 Zeichen", "nur ersten 2 Zeichen", "nur erstes Zeichen"});
        Beschriftung(PnMonatName, QStringLiteral("Name:"), 0, 4, CoBMonatName);
        CBGrossBst = AddCheckBox(PnMonatName, QStringLiteral("In Großbuchstaben"), QRect(82, 30, 200, 20));
        // Changing the format also enables or disables the name panel, whose settings only apply
        // to spelled-out month names.
        VerbindeCombo(CoBFormat, [this](int32_t Wert) {
            FFeld->SetMonatFormat(TMonatFormat(Wert));
            MonatNameFreigabe();
        });
        VerbindeCombo(CoBMonatName, [this](int32_t Wert) { FFeld->SetMonatName(TMonatName(Wert)); });
        VerbindeCheckBox(CBGrossBst, [this](bool Wert) { FFeld->SetMonatGrossBst(Wert); });
        break;
    case kdtKalenderWochen:
        // No format controls are created for the week-number page, and ShowInfos does not touch
        // them for this page.
        break;
    }
}

void TFraKalDatumText::ErzeugeWochenende(QWidget* Parent, int Y)
{
    CBSFarbeSa = AddCheckBox(Parent, QStringLiteral("Samstag:"), QRect(18, Y, 90, 20));
    // The colour boxes and style lists sit 2 pixels higher than their check boxes.
    CoBSFarbeSa = AddColorBox(Parent, QRect(110, Y - 2, 100, 24));
    CBSFarbeSo = AddCheckBox(Parent, QStringLiteral("Sonntag:"), QRect(18, Y + 28, 90, 20));
    CoBSFarbeSo = AddColorBox(Parent, QRect(110, Y + 26, 100, 24));
    TStringList stile;
    FillFontStyleNames(stile);
    const auto stilListe = [&](int Zeile) {
        auto* combo = SchriftStilCombo(Parent, QRect(110, Y + Zeile, 150, 22));
        for (int i = 0; i < stile.Count(); ++i)
            combo->Items().AddObject(stile[i], reinterpret_cast<intptr_t>(stile.Objects(i)));
        return combo;
    };
    CBSStyleSa = AddCheckBox(Parent, QStringLiteral("Samstag:"), QRect(18, Y + 60, 90, 20));
    CoBSStyleSa = stilListe(58);
    CBSStyleSo = AddCheckBox(Parent, QStringLiteral("Sonntag:"), QRect(18, Y + 88, 90, 20));
    CoBSStyleSo = stilListe(86);
}

void TFraKalDatumText::VerbindeSchrift()
{
    TSchriftGruppe& gruppe = *Schrift;
    // Each Use box is handed the control it goes with; here that is the font name list.
    VerbindeCheckBox(gruppe.UseName, [this](bool Wert) { Font().SetUseName(Wert); }, {gruppe.Name});
    VerbindeCheckBox(gruppe.UseStyle, [this](bool Wert) { Font().SetUseStyle(Wert); }, {gruppe.Style});
    VerbindeCheckBox(gruppe.UseSize, [this](bool Wert) { Font().SetUseSize(Wert); }, {gruppe.Size});
    VerbindeCheckBox(gruppe.UseColor, [this](bool Wert) { Font().SetUseColor(Wert); }, {gruppe.Color});
    // The style shown before stays the font's, whether the new family
    // offers it or not.
    gruppe.Name->OnChange = [this, &gruppe](TObject*) {
        Aendere([&] {
            // The current style is read before the name changes, because SchriftWechseln refills
            // the style list for the new family.
            const int32_t gemerkt = DataComboFontStyle(*gruppe.Style);
            const QString name = gruppe.Name->currentText();
            Font().SetName(name);
            // The list is refilled inside OhneMeldung, and only after that is the remembered style
            // put back into the font.
            OhneMeldung([&] { SchriftWechseln(gruppe.Style, name); });
            Font().SetStyle(Stil(gemerkt));
        });
    };
    gruppe.Style->OnChange = [this, &gruppe](TObject*) {
        Aendere([&] { Font().SetStyle(Stil(DataComboFontStyle(*gruppe.Style))); });
    };
    gruppe.Size->SetAutoRange(false);
    // With auto range off, out-of-range sizes go to the handler built from MsgRangeError.
    gruppe.Size->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    gruppe.Size->OnChangeValue = [this, &gruppe](TObject*) {
        Aendere([&] { Font().SetSize(float(gruppe.Size->Value())); });
    };
    VerbindeFarbe(gruppe.Color, [this](ARGB Farbe) { Font().SetColor(Farbe); });
    // A change of the group's Box only refreshes which of the group's controls are enabled.
    gruppe.Box->OnChange = [&gruppe](TObject*) { gruppe.Freigabe(); };
}

void TFraKalDatumText::VerbindeWochenende()
{
    // Each Use box is paired with its weekend colour box or style list.
    VerbindeCheckBox(CBSFarbeSa, [this](bool Wert) { FFeld->SetWoTagSaColorUse(Wert); }, {CoBSFarbeSa});
    VerbindeCheckBox(CBSFarbeSo, [this](bool Wert) { FFeld->SetWoTagSoColorUse(Wert); }, {CoBSFarbeSo});
    VerbindeCheckBox(CBSStyleSa, [this](bool Wert) { FFeld->SetWoTagSaStyleUse(Wert); }, {CoBSStyleSa});
    VerbindeCheckBox(CBSStyleSo, [this](bool Wert) { FFeld->SetWoTagSoStyleUse(Wert); }, {CoBSStyleSo});
    VerbindeFarbe(CoBSFarbeSa, [this](ARGB Farbe) { FFeld->SetWoTagSaColor(Farbe); });
    VerbindeFarbe(CoBSFarbeSo, [this](ARGB Farbe) { FFeld->SetWoTagSoColor(Farbe); });
    VerbindeCombo(CoBSStyleSa, [this](int32_t Wert) { FFeld->SetWoTagSaStyle(Stil(Wert)); });
    VerbindeCombo(CoBSStyleSo, [this](int32_t Wert) { FFeld->SetWoTagSoStyle(Stil(Wert)); });
}

void TFraKalDatumText::SetInfos(TFeldKalender* FeldKalender)
{
    // Binding does not fill the controls itself; that is left to InfosGesetzt.
    FFeld = FeldKalender;
    InfosGesetzt();
}

TFontInfo& TFraKalDatumText::Font() const
{
    // The month page, and any value outside the four cases, falls through to the month records.
    switch (FArt) {
    case kdtTagesdatum: return FFeld->TagDaFontInfo();
    case kdtWochentage: return FFeld->WoTagFontInfo();
    case kdtKalenderWochen: return FFeld->KWFontInfo();
    case kdtMonatsnamen: break;
    }
    return FFeld->MonatFontInfo();
}

TTextInfo& TFraKalDatumText::Text() const
{
    switch (FArt) {
    case kdtTagesdatum: return FFeld->TagDaTextInfo();
    case kdtWochentage: return FFeld->WoTagTextInfo();
    case kdtKalenderWochen: return FFeld->KWTextInfo();
    case kdtMonatsnamen: break;
    }
    return FFeld->MonatTextInfo();
}

void TFraKalDatumText::ShowInfos()
{
    // Without a bound calendar, the controls keep whatever they show.
    if (!FFeld)
        return;
    switch (FArt) {
    case kdtTagesdatum: CoBFormat->SetValue(FFeld->TagDaFormat()); break;
    case kdtWochentage:
        CoBFormat->SetValue(FFeld->WoTagName());
        CBGrossBst->SetChecked(FFeld->WoTagGrossBst());
        break;
    case kdtMonatsnamen:
        CoBFormat->SetValue(FFeld->MonatFormat());
        CoBMonatName->SetValue(FFeld->MonatName());
        CBGrossBst->SetChecked(FFeld->MonatGrossBst());
        MonatNameFreigabe();
        break;
    // The week-number page only shows the direction, alignment and font below.
    case kdtKalenderWochen: break;
    }
    const TTextInfo& text = Text();
    // A direction set elsewhere (a turned text) leaves the radios alone.
    ZeigeRadio(Richtungen(), text.TextRichtung());
    CoBHorzAusr->SetValue(text.AktAlignmentH());
    CoBVertAusr->SetValue(text.AlignmentV());
    Schrift->Zeige(Font());
    // Each weekend colour box and style list is enabled only while its check box is set.
    if (FArt == kdtWochentage) {
        CBSFarbeSa->SetChecked(FFeld->WoTagSaColorUse());
        CoBSFarbeSa->SetGPColor(FFeld->WoTagSaColor());
        CoBSFarbeSa->SetEnabled(FFeld->WoTagSaColorUse());
        CBSFarbeSo->SetChecked(FFeld->WoTagSoColorUse());
        CoBSFarbeSo->SetGPColor(FFeld->WoTagSoColor());
        CoBSFarbeSo->SetEnabled(FFeld->WoTagSoColorUse());
        CBSStyleSa->SetChecked(FFeld->WoTagSaStyleUse());
        SelectDataComboFontStyle(*CoBSStyleSa, FFeld->WoTagSaStyle().Bits());
        CoBSStyleSa->setEnabled(FFeld->WoTagSaStyleUse());
        CBSStyleSo->SetChecked(FFeld->WoTagSoStyleUse());
        SelectDataComboFontStyle(*CoBSStyleSo, FFeld->WoTagSoStyle().Bits());
        CoBSStyleSo->setEnabled(FFeld->WoTagSoStyleUse());
    }
}

void TFraKalDatumText::MonatNameFreigabe()
{
    // Only the format mfName enables the panel holding the name length and the capitals option.
    PnMonatName->SetEnabled(CoBFormat->Value() == mfName);
}
