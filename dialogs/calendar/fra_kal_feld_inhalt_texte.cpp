// The "Schrift" and "Text" tabs of the cell content page: font overrides
// by kind of day, direction, alignment, the separators and the formats of
// the date texts.

#include "dialogs/calendar/fra_kal_feld_inhalt.h"

#include "dialogs/common/range_message.h"
#include "base/layout_fonts.h"
#include "calendar/feld_kalender.h"
#include "calendar/wo_kal_inhalte.h"
#include "calendar/zell_infos.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/format_label.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "controls/up_down_edits.h"
#include "dialogs/calendar/planer_gruppen.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/text/dlg_sonderzeichen.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <initializer_list>

namespace {

// Line feed, then carriage return: one entry per line.
const QString Zeilentrenner = QStringLiteral("\n\r");
// Blanks show as this sign in the separator edit, so they stay visible.
constexpr QChar LeerzeichenZeichen(0x02FD);

// Turns each blank into the visible sign for the separator edit. OhneLeerzeichenZeichen turns the
// signs back before storing, so a stored ", " shows as a comma followed by the sign.
QString MitLeerzeichenZeichen(QString Text) { return Text.replace(QLatin1Char(' '), LeerzeichenZeichen); }
QString OhneLeerzeichenZeichen(QString Text) { return Text.replace(LeerzeichenZeichen, QLatin1Char(' ')); }

// A list whose items carry their index, the enumeration's ordinal.
TDataComboBox* AuswahlListe(QWidget* Parent, QRect Rect, std::initializer_list<const char*> Texte)
{
    // The items get data 0, 1, 2 and so on in listing order, so Value() yields the ordinal that
    // the setters cast to their enumeration. The order of the texts must therefore follow that
    // enumeration. In the day-date list, for example, "römische Zahl" carries 2.
    auto* combo = SchriftStilCombo(Parent, Rect);
    int32_t wert = 0;
    for (const char* text : Texte)
        combo->Items().AddObject(QString::fromUtf8(text), wert++);
    return combo;
}

TMultilineCheckBox* MehrzeiligeBox(QWidget* Parent, const QString& Caption, QRect Rect)
{
    auto* box = new TMultilineCheckBox(Parent);
    box->setText(Caption);
    box->setGeometry(Rect);
    return box;
}

// Takes the low byte of the value as the bit set of font styles.
TFontStyles Stil(int32_t Wert) { return TFontStyles::FromBits(uint8_t(Wert)); }

}  // namespace

// The four day groups form a two by two grid: normal at x 4, y 70; Saturday at x 210, y 70; Sunday
// at x 4, y 160; holiday at x 210, y 160. VerbindeSchrift later casts each group's index to
// Farbschema::TFillType.
void TFraKalFeldInhalt::ErzeugeSchrift()
{
    PnTagSchrift = AddPanel(TSTagSchrift, QRect(0, 0, 418, 384));
    PnTagSchriftArt = AddPanel(PnTagSchrift, QRect(4, 6, 410, 26));
    CBTagSchriftArt = AddCheckBox(PnTagSchriftArt, QStringLiteral("Art:"), QRect(4, 2, 70, 20));
    CoBTagSchriftArt = SchriftNamenCombo(PnTagSchriftArt, QRect(80, 0, 250, 22));
    CoBTagSchriftArt->setEnabled(false);
    PnTagSchriftGroesse = AddPanel(PnTagSchrift, QRect(4, 36, 410, 26));
    CBTagSchriftGroesse = AddCheckBox(PnTagSchriftGroesse, QStringLiteral("Größe:"), QRect(4, 2, 70, 20));
    FITagSchriftGroesse = AddFloatInput(PnTagSchriftGroesse, QRect(80, 0, 64, 22), 4.0, 72.0, 1.0, 1, MsgRangeError.get());
    FITagSchriftGroesse->SetAutoRange(false);
    const std::array<QString, 4> tage = {QStringLiteral("Normal:"), QStringLiteral("Samstage:"),
                                         QStringLiteral("Sonntage:"), QStringLiteral("Feiertage:")};
    for (size_t art = 0; art < GBTag.size(); ++art) {
        const int x = 4 + int(art % 2) * 206;
        const int y = 70 + int(art / 2) * 90;
        GBTag[art] = AddGroupBox(PnTagSchrift, tage[art], QRect(x, y, 200, 84));
        CBTagFarbe[art] = AddCheckBox(GBTag[art], QStringLiteral("Farbe:"), QRect(8, 24, 72, 20));
        CoBTagFarbe[art] = AddColorBox(GBTag[art], QRect(84, 22, 106, 24));
        CBTagStyle[art] = AddCheckBox(GBTag[art], QStringLiteral("Schnitt:"), QRect(8, 54, 72, 20));
        CoBTagStyle[art] = SchriftStilCombo(GBTag[art], QRect(84, 52, 106, 22));
    }
}

// Builds the direction radios, the stack of per-kind text pages and the separator controls on the
// normal page.
void TFraKalFeldInhalt::ErzeugeText()
{
    GBRichtung = AddGroupBox(TSTagText, QStringLiteral("Textrichtung:"), QRect(4, 4, 410, 72));
    RBRichtNormal = AddRadio(GBRichtung, QStringLiteral("Normal"), QRect(8, 20, 180, 20));
    RBRichtNachUnten = AddRadio(GBRichtung, QStringLiteral("Von oben nach unten"), QRect(8, 44, 180, 20));
    RBRichtNachOben = AddRadio(GBRichtung, QStringLiteral("Von unten nach oben"), QRect(200, 44, 190, 20));
    RBRichtKopf = AddRadio(GBRichtung, QStringLiteral("Kopf"), QRect(200, 20, 100, 20));
    // The head-down direction stays hidden and is left out of the radio group in VerbindeSchrift,
    // so it never writes an angle.
    RBRichtKopf->setVisible(false);
    PCTextInfos = new QStackedWidget(TSTagText);
    PCTextInfos->setGeometry(4, 80, 410, 300);
    // Each call appends a page sized to the stack, so the pages get their indices in the order
    // they are made here.
    const auto seite = [this] {
        auto* tab = new QWidget;
        tab->resize(PCTextInfos->size());
        PCTextInfos->addWidget(tab);
        return tab;
    };
    TSNormal = seite();
    TSTagesdatum = seite();
    TSWochentag = seite();
    TSMonat = seite();
    TSKalWocheWK = seite();
    TSJahrestag = seite();
    TSNamenstage = seite();
    TSSternzeichen = seite();
    TSKalWocheMK = seite();
    // The alignment group sits at the bottom of the normal page. The separator panel and the
    // appointment box share the top area, and ShowTrennerInfos shows at most one of them.
    GBAusrichtung = AddGroupBox(TSNormal, QStringLiteral("Textausrichtung:"), QRect(8, 214, 220, 80));
    CBHorzAusrichtung = AusrichtungsCombo(GBAusrichtung, QRect(90, 20, 110, 22), true);
    AddLabel(GBAusrichtung, QStringLiteral("Horizontal:"), 8, 24);
    CBVertAusrichtung = AusrichtungsCombo(GBAusrichtung, QRect(90, 48, 110, 22), false);
    AddLabel(GBAusrichtung, QStringLiteral("Vertikal:"), 8, 52);
    // Both need the pages made above.
    ErzeugeTrenner();
    ErzeugeTextSeiten();
}

void TFraKalFeldInhalt::ErzeugeTrenner()
{
    PnTrenner = AddPanel(TSNormal, QRect(0, 0, 410, 110));
    FLbTrenner = new TFormatLabel(PnTrenner);
    // ShowTrennerInfos fills %s with the plural name of the picked kind.
    FLbTrenner->SetFormat(QStringLiteral("Mehrere %s am\ngleichen Tag trennen durch:"));
    FLbTrenner->setGeometry(8, 4, 300, 34);
    RBTrennerCR = AddRadio(PnTrenner, QStringLiteral("Zeilentrenner"), QRect(8, 44, 200, 20));
    // Has no caption; the edit next to it stands for this choice.
    RBTrennerCH = AddRadio(PnTrenner, QString(), QRect(8, 72, 20, 20));
    PnTrennerCH = AddPanel(PnTrenner, QRect(30, 68, 300, 30));
    EdtTrennerCH = new QLineEdit(PnTrennerCH);
    EdtTrennerCH->setGeometry(0, 2, 70, 22);
    // A separator holds at most five characters.
    EdtTrennerCH->setMaxLength(5);
    LbTrennerCH = AddLabel(PnTrennerCH, QStringLiteral("(") + LeerzeichenZeichen + QStringLiteral(" = Leerz.)"), 76, 6);
    BtnSonderzeichen = AddPictureButton(PnTrennerCH, bkCustom, QStringLiteral("Sonderzeichen auswählen ..."),
                                        QRect(170, 0, 26, 26));
    CBKeinTerminText = MehrzeiligeBox(
        TSNormal, QStringLiteral("Bei farblich markierten Terminen keinen Text ausgeben"), QRect(8, 4, 380, 40));
    CBKeinTerminText->setVisible(false);
}

// Fills the per-kind pages of the text stack. VerbindeTextSeiten wires the name-day controls
// through NTSetzen and the others through the content set.
void TFraKalFeldInhalt::ErzeugeTextSeiten()
{
    PnTagesdatum = AddPanel(TSTagesdatum, QRect(0, 0, 410, 84));
    AddLabel(PnTagesdatum, QStringLiteral("Format des Tagesdatums:"), 8, 4);
    CobTagDaFormat = AuswahlListe(PnTagesdatum, QRect(8, 24, 260, 22),
                                  {"Zahl ohne Vornull (z.B. \"9\")", "Zahl mit Vornull (z.B. \"09\")   ",
                                   "römische Zahl (z.B. \"IX\")"});
    CBTagDaMonat = AddCheckBox(PnTagesdatum, QStringLiteral("Monat anfügen"), QRect(8, 54, 200, 20));

    PnWochentage = AddPanel(TSWochentag, QRect(0, 0, 410, 84));
    AddLabel(PnWochentage, QStringLiteral("Format der Wochentage:"), 8, 4);
    CoBWoTagFormat = AuswahlListe(PnWochentage, QRect(8, 24, 200, 22),
                                  {"Kompletter Name", "nur 3 Zeichen", "nur 2 Zeichen", "nur 1 Zeichen"});
    CBWoTagGrossBst = AddCheckBox(PnWochentage, QStringLiteral("In Großbuchstaben"), QRect(8, 54, 200, 20));

    GBMonatAnzeige = AddGroupBox(TSMonat, QStringLiteral("Anzeige der Monate:"), QRect(0, 0, 410, 118));
    AddLabel(GBMonatAnzeige, QStringLiteral("Format:"), 8, 26);
    CoBMonatFormat = AuswahlListe(GBMonatAnzeige, QRect(70, 22, 260, 22),
                                  {"Monatsname (z.B. \"März\")", "Zahl (z.B. \"3\")", "Zahl mit Punkt (z.B. \"3.\")",
                                   "Zahl (z.B. \"03\")", "Zahl mit Punkt (z.B. \"03.\")",
                                   "römische Zahl (z.B. \"III\")", "römische Zahl mit Punkt (z.B. \"III.\")"});
    PnMonatName = AddPanel(GBMonatAnzeige, QRect(8, 50, 390, 26));
    AddLabel(PnMonatName, QStringLiteral("Name:"), 0, 4);
    CoBMonatName = AuswahlListe(PnMonatName, QRect(62, 0, 200, 22),
                                {"Komplett", "nur ersten 3 Zeichen", "nur ersten 2 Zeichen", "nur erstes Zeichen"});
    CBMonatGrossBst = AddCheckBox(GBMonatAnzeige, QStringLiteral("In Großbuchstaben"), QRect(70, 84, 200, 20));

    PnKalWoche = AddPanel(TSKalWocheWK, QRect(0, 0, 410, 84));
    AddLabel(PnKalWoche, QStringLiteral("Format der Kalenderwoche:"), 8, 4);
    CBKWFormat = AuswahlListe(PnKalWoche, QRect(8, 24, 300, 22),
                              {"nur als Zahl", "nur als Zahl mit Vornull", "mit vorangest. \"KW\": \"KW 8\"",
                               "mit vorangest. \"KW\" und Vornull: \"KW 08\"", "als x. Woche: \"8. Woche\"",
                               "als 0x.Woche: \"08. Woche\"", "als x. KW: \"8. KW\"", "als 0x. KW: \"08. KW\""});
    AddLabel(PnKalWoche, QStringLiteral("Anzeige am:"), 8, 58);
    LUDKWAnzWoTag = new TListUpDown(PnKalWoche);
    LUDKWAnzWoTag->setGeometry(96, 54, 130, 22);
    // The items run in week order from Monday, so ItemIndex 0 is what gets stored for Monday.
    for (const char* tag : {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"})
        LUDKWAnzWoTag->AddItem(QString::fromUtf8(tag));

    CCBJTBisJahresEnde =
        MehrzeiligeBox(TSJahrestag, QStringLiteral("Zusätzlich Tage bis\nJahresende anzeigen"), QRect(8, 4, 300, 40));

    PnNamenstage = AddPanel(TSNamenstage, QRect(0, 0, 410, 120));
    AddLabel(PnNamenstage, QStringLiteral("Auswahl:"), 8, 4);
    CBNTArten = AuswahlListe(PnNamenstage, QRect(100, 0, 200, 22), {"Alle Vornamen", "Nur männliche", "Nur weibliche"});
    LbNTReihenfolge = AddLabel(PnNamenstage, QStringLiteral("Reihenfolge:"), 8, 32);
    CBNTReihenfolge = AuswahlListe(PnNamenstage, QRect(100, 28, 200, 22),
                                   {"Wie vorgefunden", "weibl. dann männli.", "männl. dann weibl."});
    AddLabel(PnNamenstage, QStringLiteral("Sortierung:"), 8, 60);
    CBNTSortierung = AuswahlListe(PnNamenstage, QRect(100, 56, 200, 22), {"Wie festgelegt", "Alphabetisch"});
    AddLabel(PnNamenstage, QStringLiteral("Nur die ersten "), 8, 90);
    IIDieErsten = AddIntInput(PnNamenstage, QRect(100, 86, 50, 22), 0, 99);
    IIDieErsten->SetValue(99);
    AddLabel(PnNamenstage, QStringLiteral(" Namen"), 154, 90);

    GBSternzeichen = AddGroupBox(TSSternzeichen, QStringLiteral("Sternzeichen: Anzeige von ..."), QRect(0, 0, 300, 100));
    CBSZSymbol = AddCheckBox(GBSternzeichen, QStringLiteral("Symbol"), QRect(8, 22, 200, 20));
    CBSZBezeichnung = AddCheckBox(GBSternzeichen, QStringLiteral("Bezeichnung"), QRect(8, 46, 200, 20));
    CBSZBisDatum = AddCheckBox(GBSternzeichen, QStringLiteral("bis Datum"), QRect(8, 70, 200, 20));

    CBKWPraefix = MehrzeiligeBox(TSKalWocheMK,
                                 QStringLiteral("Angabe der Kalenderwoche\nmit vorangestelltem \"KW\""),
                                 QRect(8, 4, 300, 40));
}

// Wires the font and text controls to the picked kind's settings. The mit helper wraps a setter so
// that it is applied to FInhaltInfo only when a kind is picked; changes made while no kind is
// picked are dropped.
void TFraKalFeldInhalt::VerbindeSchrift()
{
    // The setters write into the picked kind's settings, when there is one.
    const auto mit = [this](auto Setzen) {
        return [this, Setzen](auto Wert) {
            if (FInhaltInfo)
                Setzen(*FInhaltInfo, Wert);
        };
    };
    VerbindeCheckBox(CBTagSchriftArt, mit([](TTagInhaltInfo& I, bool W) { I.SetSArtEigen(W); }), {CoBTagSchriftArt});
    VerbindeCheckBox(CBTagSchriftGroesse, mit([](TTagInhaltInfo& I, bool W) { I.SetSGroesseEigen(W); }),
                     {FITagSchriftGroesse});
    // Out-of-range input is reported through the shared range message.
    FITagSchriftGroesse->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    FITagSchriftGroesse->OnChangeValue = [this, mit](TObject*) {
        Aendere([&] {
            mit([](TTagInhaltInfo& I, double W) { I.SetSGroesse(float(W)); })(FITagSchriftGroesse->Value());
        });
    };
    CoBTagSchriftArt->OnChange = [this](TObject*) { CoBTagSchriftArtChange(); };
    for (size_t art = 0; art < GBTag.size(); ++art) {
        // The group's index is cast to the fill type, so GBTag's order (normal, Saturday, Sunday,
        // holiday) decides which type each group writes.
        const auto typ = Farbschema::TFillType(art);
        TDataComboBox* stil = CoBTagStyle[art];
        VerbindeCheckBox(CBTagStyle[art], mit([typ](TTagInhaltInfo& I, bool W) { I.SetSStyleEigen(typ, W); }), {stil});
        stil->OnChange = [this, stil, typ, mit](TObject*) {
            Aendere([&] {
                // The combo's data is the style bit set; Stil narrows it to a byte before it is
                // stored.
                mit([typ](TTagInhaltInfo& I, int32_t W) { I.SetSStyle(typ, Stil(W)); })(DataComboFontStyle(*stil));
            });
        };
        VerbindeCheckBox(CBTagFarbe[art], mit([typ](TTagInhaltInfo& I, bool W) { I.SetSFarbeEigen(typ, W); }),
                         {CoBTagFarbe[art]});
        VerbindeFarbe(CoBTagFarbe[art], mit([typ](TTagInhaltInfo& I, ARGB W) { I.SetSFarbe(typ, W); }));
    }
    VerbindeRadioGruppe({RBRichtNormal, RBRichtNachUnten, RBRichtNachOben}, mit([](TTagInhaltInfo& I, int32_t Wahl) {
                            // Indexed by the button's position in the list above: normal is 0
                            // degrees, top to bottom 270, bottom to top 90.
                            constexpr std::array<float, 3> winkel = {0, 270, 90};
                            I.SetAngle(winkel[size_t(Wahl)]);
                        }));
    VerbindeCombo(CBHorzAusrichtung,
                  mit([](TTagInhaltInfo& I, int32_t W) { I.SetAlignmentH(StringAlignment(W)); }));
    VerbindeCombo(CBVertAusrichtung,
                  mit([](TTagInhaltInfo& I, int32_t W) { I.SetAlignmentV(StringAlignment(W)); }));
    CBKeinTerminText->OnClick = [this, mit](TObject*) {
        Aendere([&] { mit([](TTagInhaltInfo& I, bool W) { I.SetKeinTerminText(W); })(CBKeinTerminText->isChecked()); });
    };
    // A checked box adds its object to the set of star-sign parts shown; an unchecked box removes
    // it.
    const auto sternzeichen = [this, mit](TMyCheckBox* Box, TSZAnzObjekt Objekt) {
        VerbindeCheckBox(Box, mit([Objekt](TTagInhaltInfo& I, bool W) {
                             if (W)
                                 I.SternZchnInclude(Objekt);
                             else
                                 I.SternZchnExclude(Objekt);
                         }));
    };
    sternzeichen(CBSZSymbol, szaoSymbol);
    sternzeichen(CBSZBezeichnung, szaoBezeichng);
    sternzeichen(CBSZBisDatum, szaoBisDatum);

    PnTrenner->OnChange = [this](TObject*) { TrennerFreigabe(); };
    // Skipped while FUpdating is set, so loading the radio buttons does not write them back.
    // Otherwise the choice is stored at once, the edit's enabling is refreshed and the change is
    // announced.
    const auto trennerWahl = [this](TObject*) {
        if (FUpdating)
            return;
        TrennerSpeichern();
        TrennerFreigabe();
        DoChanged();
    };
    RBTrennerCR->OnClick = trennerWahl;
    RBTrennerCH->OnClick = trennerWahl;
    // textChanged also fires on setText, hence the FUpdating check.
    connect(EdtTrennerCH, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FUpdating)
            return;
        // A blank typed shows as its sign at once; the text with the sign
        // comes back here and is stored.
        if (Text.contains(QLatin1Char(' '))) {
            // Replacing the blank by the sign keeps the text length, so the saved cursor position
            // still fits. The setText raises textChanged again with no blank left, and that call
            // stores the text and notifies.
            const int pos = EdtTrennerCH->cursorPosition();
            EdtTrennerCH->setText(MitLeerzeichenZeichen(Text));
            EdtTrennerCH->setCursorPosition(pos);
            return;
        }
        TrennerSpeichern();
        DoChanged();
    });
    BtnSonderzeichen->OnClick = [this](TObject*) { BtnSonderzeichenClick(); };
}

// Wires the date-text formats to the bound content set. The zell helper ignores the value the
// control passes and lets the setter read the control itself; nothing is written while no set is
// bound.
void TFraKalFeldInhalt::VerbindeTextSeiten()
{
    const auto zell = [this](const std::function<void(TZellInhalte&)>& Setzen) {
        return [this, Setzen](auto) {
            if (FZellInhalte)
                Setzen(*FZellInhalte);
        };
    };
    VerbindeCombo(CobTagDaFormat, zell([this](TZellInhalte& Z) { Z.SetTagDaFormat(TTagFormat(CobTagDaFormat->Value())); }));
    VerbindeCheckBox(CBTagDaMonat, zell([this](TZellInhalte& Z) { Z.SetTagDaMonat(CBTagDaMonat->isChecked()); }));
    VerbindeCombo(CoBMonatFormat, zell([this](TZellInhalte& Z) {
                      Z.SetMonatFormat(TMonatFormat(CoBMonatFormat->Value()));
                      // The name-length list only applies to the month-name format, and it stays
                      // off whenever the whole group is disabled.
                      PnMonatName->SetEnabled(GBMonatAnzeige->Enabled() && Z.MonatFormat() == mfName);
                  }));
    VerbindeCombo(CoBMonatName, zell([this](TZellInhalte& Z) { Z.SetMonatName(TMonatName(CoBMonatName->Value())); }));
    VerbindeCheckBox(CBMonatGrossBst, zell([this](TZellInhalte& Z) { Z.SetMonatGrossBst(CBMonatGrossBst->isChecked()); }));
    VerbindeCombo(CoBWoTagFormat, zell([this](TZellInhalte& Z) { Z.SetWoTagName(TWoTagName(CoBWoTagFormat->Value())); }));
    VerbindeCheckBox(CBWoTagGrossBst, zell([this](TZellInhalte& Z) { Z.SetWoTagGrossBst(CBWoTagGrossBst->isChecked()); }));
    VerbindeCombo(CBKWFormat, zell([this](TZellInhalte& Z) { Z.SetKWFormat(TKWFormat(CBKWFormat->Value())); }));
    LUDKWAnzWoTag->OnChange = [this](TObject*) {
        Aendere([this] {
            if (FZellInhalte)
                FZellInhalte->SetKWAnzWoTag(LUDKWAnzWoTag->ItemIndex());
        });
    };
    CCBJTBisJahresEnde->OnClick = [this](TObject*) {
        Aendere([this] {
            if (FZellInhalte)
                FZellInhalte->SetTageBisJahresEnde(CCBJTBisJahresEnde->isChecked());
        });
    };
    // Written only to a bound calendar object, never to a content set.
    CBKWPraefix->OnClick = [this](TObject*) {
        Aendere([this] {
            if (FFeldKalender)
                FFeldKalender->SetKWPraefix(CBKWPraefix->isChecked());
        });
    };

    PnNamenstage->OnChange = [this](TObject*) { NamenstagFreigabe(); };
    // Name-day settings go through NTSetzen. The kind filter also re-runs NamenstagFreigabe, so
    // the tab's enabling follows the new filter.
    VerbindeCombo(CBNTArten, [this](int32_t Wert) {
        NTSetzen([Wert](TFeldKalender& K) { K.SetNTArten(TNTArten(Wert)); },
                 [Wert](TZellInhalte& Z) { Z.SetNTArten(TNTArten(Wert)); });
        NamenstagFreigabe();
    });
    VerbindeCombo(CBNTReihenfolge, [this](int32_t Wert) {
        NTSetzen([Wert](TFeldKalender& K) { K.SetNTReihenfolge(TNTReihenfolge(Wert)); },
                 [Wert](TZellInhalte& Z) { Z.SetNTReihenfolge(TNTReihenfolge(Wert)); });
    });
    VerbindeCombo(CBNTSortierung, [this](int32_t Wert) {
        // Index 1 is "Alphabetisch"; 0 keeps the defined order.
        NTSetzen([Wert](TFeldKalender& K) { K.SetNTAlphabetisch(Wert == 1); },
                 [Wert](TZellInhalte& Z) { Z.SetNTAlphabetisch(Wert == 1); });
    });
    VerbindeZahl(IIDieErsten, [this](int32_t Wert) {
        NTSetzen([Wert](TFeldKalender& K) { K.SetNTDieErsten(Wert); },
                 [Wert](TZellInhalte& Z) { Z.SetNTDieErsten(Wert); });
    });
}

// A bound calendar object takes precedence. A content set is written only when no object is bound,
// and with neither bound the change is dropped.
void TFraKalFeldInhalt::NTSetzen(const std::function<void(TFeldKalender&)>& Kal,
                                 const std::function<void(TZellInhalte&)>& Set)
{
    if (FFeldKalender)
        Kal(*FFeldKalender);
    else if (FZellInhalte)
        Set(*FZellInhalte);
}

// Stores the new font name, refills the four style lists for that family and then reselects each
// list's previous style value. The values have to be remembered first because refilling clears the
// lists. The refill runs inside OhneMeldung, and DoChanged is raised once at the end.
void TFraKalFeldInhalt::CoBTagSchriftArtChange()
{
    if (FUpdating || !FInhaltInfo)
        return;
    std::array<int32_t, 4> gemerkt{};
    for (size_t art = 0; art < CoBTagStyle.size(); ++art)
        gemerkt[art] = DataComboFontStyle(*CoBTagStyle[art]);
    const QString name = CoBTagSchriftArt->currentText();
    FInhaltInfo->SetSArt(name);
    OhneMeldung([&] {
        StileFuellen(name);
        for (size_t art = 0; art < CoBTagStyle.size(); ++art)
            SelectDataComboFontStyle(*CoBTagStyle[art], gemerkt[art]);
    });
    DoChanged();
}

// Every style list gets the same entries; each entry's data is the style list's object slot read
// back as an integer.
void TFraKalFeldInhalt::StileFuellen(const QString& Familie)
{
    TStringList stile;
    FillFontStyles(Familie, stile);
    for (TDataComboBox* box : CoBTagStyle) {
        box->Items().Clear();
        for (int i = 0; i < stile.Count(); ++i)
            box->Items().AddObject(stile[i], reinterpret_cast<intptr_t>(stile.Objects(i)));
    }
}

// Maps the picked kind to a separator slot, or to -1 without a bound calendar base. Day fields map
// five kinds. Week date fields map only holidays, special days and festivals, so 3 and 4 come only
// from day fields.
int32_t TFraKalFeldInhalt::TrennerArt() const
{
    if (!FFeldKalBasis)
        return -1;
    if (IstTagesfeld()) {
        switch (FTagInhaltIndex) {
        case tiFeiertag: return 0;
        case tiSondertag: return 1;
        case tiFesttag: return 2;
        case tiETermin: return 3;
        case tiWTermin: return 4;
        default: return -1;
        }
    }
    switch (FWKInhaltIndex) {
    case wkiFeiertag: return 0;
    case wkiSondertag: return 1;
    case wkiFesttag: return 2;
    default: return -1;
    }
}

// Expects a bound base; callers reach it only after TrennerArt returned 0 or more, which requires
// one. Any value other than 0 to 3 reads the separator for recurring appointments.
QString TFraKalFeldInhalt::TrennerWert(int32_t Art) const
{
    const TInfoTrenner& trenner = FFeldKalBasis->InfoTrenner();
    switch (Art) {
    case 0: return trenner.FeiertageTrenner();
    case 1: return trenner.SondertageTrenner();
    case 2: return trenner.FesttageTrenner();
    case 3: return trenner.ETermineTrenner();
    default: return trenner.WTermineTrenner();
    }
}

void TFraKalFeldInhalt::SetTrennerWert(int32_t Art, const QString& Wert)
{
    TInfoTrenner& trenner = FFeldKalBasis->InfoTrenner();
    switch (Art) {
    case 0: trenner.SetFeiertageTrenner(Wert); break;
    case 1: trenner.SetSondertageTrenner(Wert); break;
    case 2: trenner.SetFesttageTrenner(Wert); break;
    case 3: trenner.SetETermineTrenner(Wert); break;
    default: trenner.SetWTermineTrenner(Wert); break;
    }
}

// The panel is shown for 0 to 2. For appointments (3 and 4) the no-text box is shown instead, and
// only on a day field. The values are still loaded for 3 and 4 although the panel stays hidden.
void TFraKalFeldInhalt::ShowTrennerInfos()
{
    const int32_t art = TrennerArt();
    const bool termine = art >= 3;
    PnTrenner->setVisible(art >= 0 && !termine);
    CBKeinTerminText->setVisible(termine && IstTagesfeld());
    if (art < 0)
        return;
    const std::array<QString, 5> namen = {QStringLiteral("Feiertage"), QStringLiteral("Sondertage"),
                                          QStringLiteral("Festtage"), QStringLiteral("Termine"),
                                          QStringLiteral("Termine")};
    // For a holiday kind the label reads "Mehrere Feiertage am gleichen Tag trennen durch:".
    FLbTrenner->Values({namen[size_t(art)]});
    const QString wert = TrennerWert(art);
    // A stored line separator selects the first button and clears the edit. Any other value, the
    // empty one included, selects the edit's button and shows blanks as the sign.
    if (wert == Zeilentrenner) {
        RBTrennerCR->setChecked(true);
        EdtTrennerCH->clear();
    } else {
        RBTrennerCH->setChecked(true);
        EdtTrennerCH->setText(MitLeerzeichenZeichen(wert));
    }
    TrennerFreigabe();
}

void TFraKalFeldInhalt::TrennerSpeichern()
{
    // Does nothing when the picked kind has no separator. With the line button checked it stores
    // the line separator; otherwise it stores the edit's text with the signs turned back into
    // blanks, which may be empty.
    const int32_t art = TrennerArt();
    if (art < 0)
        return;
    SetTrennerWert(art, RBTrennerCR->isChecked() ? Zeilentrenner : OhneLeerzeichenZeichen(EdtTrennerCH->text()));
}

void TFraKalFeldInhalt::BtnSonderzeichenClick()
{
    if (FUpdating || !FInhaltInfo || !FFeldKalBasis)
        return;
    // The character dialog shows the kind's own font when the kind overrides the font, and the
    // calendar base's text font otherwise.
    QString schrift = FInhaltInfo->SArtEigen() ? FInhaltInfo->SArt() : FFeldKalBasis->TextFontInfo().Name();
    QChar zeichen;
    // A result of 2 leaves the edit untouched.
    if (TDlgSonderzeichen::Execute(schrift, zeichen, false, false) == 2)
        return;
    // The edit's change stores the separator and notifies.
    EdtTrennerCH->insert(zeichen == QLatin1Char(' ') ? QString(LeerzeichenZeichen) : QString(zeichen));
}
