/*
 * Paints a calendar text field according to the kind of text it shows: a fixed text, a per-month
 * entry from a table, or one of several computed texts. PaintText insets the field rectangle by
 * Abstand and then dispatches by FTextType and FVarText. Single-block texts go through
 * PaintPlainText, which lays the glyphs out once into FKalChars and FKalTextPath and reuses them
 * until the text changes. The list painters for Ferien, Termine, ZTermine and Sternzeichen first
 * clear that cache, then draw directly and hand FKalTextPath to the drawing call. DrawFocusRect
 * later clones FKalTextPath to outline the text, and TSaveState brackets each multi-colour draw so
 * the graphics state comes back afterwards.
 */
#include "calendar/kal_text.h"

#include "calendar/color_scheme.h"
#include "calendar/layout_kalender.h"
#include "calendar/mehrteil_text.h"
#include "calendar_data/datum.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/sternzeichen_zeichnen.h"
#include "calendar_data/tages_termine.h"
#include "calendar_data/urlaub.h"
#include "calendar_data/ztermine.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/string_list.h"
#include "text/char_paths.h"
#include "text/font_info.h"
#include "text/schrift_info.h"
#include "text/text_info.h"

#include <algorithm>

namespace {

// Restores the drawing state when a list ends, also by an exception.
class TSaveState {
public:
    explicit TSaveState(TMyGraphics& Graphics) : FGraphics(Graphics), FState(Graphics.Save()) {}
    ~TSaveState() { FGraphics.Restore(FState); }
    // Copying is deleted so that one saved state can never be restored twice.
    TSaveState(const TSaveState&) = delete;
    TSaveState& operator=(const TSaveState&) = delete;

private:
    TMyGraphics& FGraphics;
    GraphicsState FState;
};

// Passes Muster through as a HatchStyle only when it equals HatchStyleTotal or IsHatchStyle
// accepts it. Any other stored number becomes HatchStyleTotal, so a pattern value taken from data
// never reaches drawing as an enum outside the known styles.
HatchStyle MusterStil(int32_t Muster)
{
    return Muster == HatchStyleTotal || IsHatchStyle(Muster) ? HatchStyle(Muster) : HatchStyleTotal;
}

// Yields null when no layout calendar is current, and the list fills below receive that null
// unchanged.
TTerminGruppe* AktGruppe()
{
    const TLayoutKalender* kalender = GetLayoutKalender();
    return kalender ? kalender->TerminGruppe() : nullptr;
}

}  // namespace

// ------------------------------------------------------------ the texts

QString TFeldText::MonatText() const
{
    // ObjektMonat supplies the month this object stands for. StandardSprachenInfo replaces the
    // calendar's MonSprachen when no layout calendar exists.
    int monat = 0;
    int jahr = 0;
    ObjektMonat(monat, jahr);
    const TLayoutKalender* kalender = GetLayoutKalender();
    return MonatsText(monat, kalender ? kalender->MonSprachen : StandardSprachenInfo, FMonatFormat, FMonatName,
                      FMonatGrossBst);
}

QString TFeldText::JahrText(int Jahr) const
{
    // The Roman form is used only with FJahrRoem set and a year from 2000 to 2100 inclusive. For
    // example, 1999 and 2101 always come out as plain digits.
    return FJahrRoem && Jahr >= 2000 && Jahr <= 2100 ? JahrRoemisch(Jahr) : QString::number(Jahr);
}

QString TFeldText::KWocheText() const
{
    int woche = 0;
    int jahr = 0;
    ObjektWoche(woche, jahr);
    // The week number is formatted by FKWoFormat. FKWoText then goes in front of it or after it,
    // depending on FKWoTextVorKW.
    const QString zahl = TagText(woche, FKWoFormat);
    return FKWoTextVorKW ? FKWoText + zahl : zahl + FKWoText;
}

QString TFeldText::VerbindeZeilen(TMyGraphics& Graphics, const QStringList& Eintraege, const QString& Trenner,
                                  const QString& TrennerMass, float Breite, bool Zeilenweise, bool Knapp) const
{
    // Greedy line filling. Each entry and the separator sample TrennerMass are measured with the
    // field font. An entry joins the current line after Trenner when it fits Breite; otherwise it
    // starts a new line after ZeilenUmbruch. An empty list gives an empty string.
    const std::unique_ptr<TGPFont> font = TextFont().CreateFont(Graphics);
    // The width is taken from TrennerMass rather than Trenner, so a caller can insert one string
    // while measuring another.
    const float trennerBreite = Graphics.TextSize(TrennerMass, font.get()).Width;
    QString text;
    float zeile = 0;
    for (int i = 0; i < Eintraege.size(); ++i) {
        const float breite = Graphics.TextSize(Eintraege[i], font.get()).Width;
        if (i == 0) {
            text = Eintraege[i];
            zeile = breite;
            continue;
        }
        const float noetig = zeile + trennerBreite + breite;
        // Worked example: with Breite 100, a current line of 60, a separator of 8 and an entry of
        // 32, noetig is 100. Without Knapp the entry fits exactly; with Knapp it moves to a new
        // line.
        const bool passt = Knapp ? Breite > noetig : Breite >= noetig;
        // Zeilenweise puts every entry after the first on its own line, whatever fits.
        if (!Zeilenweise && passt) {
            text += Trenner + Eintraege[i];
            zeile = noetig;
        } else {
            text += ZeilenUmbruch + Eintraege[i];
            zeile = breite;
        }
    }
    return text;
}

QString TFeldText::FeiertagsText(TMyGraphics& Graphics) const
{
    TDateTime von = 0;
    TDateTime bis = 0;
    // ListenZeitraum fills von and bis from the week flag and the count. The fill then receives
    // bis - 1 as its last day.
    ListenZeitraum(FFeierWochen, FFeierAnzahl, von, bis);
    TStringList liste;
    AktFeiertageFuelleListe(von, bis - 1, FFeierTage, FSonderTage, FFestTage, FZeigeOrgEinh, FDatumAuchMonat,
                            FDatumVornullen, FFeierZusammen, liste);
    if (liste.Count() == 0)
        return QString();
    QStringList eintraege;
    for (int i = 0; i < liste.Count(); ++i)
        eintraege << liste[i];
    // With FFeierZeile every entry gets its own line, so no separator is inserted.
    const QString trenner = FFeierZeile ? QString() : FFeierTrenner;
    QString mass = trenner;
    // In the measuring copy every space becomes '-', so each space in the separator counts with
    // the width of a '-'.
    mass.replace(QLatin1Char(' '), QLatin1Char('-'));
    // The available width is the field width minus 10, and Knapp demands a strict fit.
    QString text = VerbindeZeilen(Graphics, eintraege, trenner, mass, Width() - 10, FFeierZeile, true);
    // U+00AC characters are removed only after joining. They take part in measuring but are not
    // drawn.
    text.remove(QChar(0x00AC));
    return text;
}

// -------------------------------------------------------------- painting

// The glyph paths go with the outline they were laid out into.
void TFeldText::ClearKalTextPath()
{
    // The list painters call this first, so the next PaintPlainText call has to create FKalChars
    // again from its own text.
    FKalTextPath->Reset();
    FKalChars.reset();
}

TGPRectF TFeldText::ListenRect()
{
    // Insets the current TextRect by Abstand on every side and stores the result as the new
    // TextRect, which later TextRect() reads return.
    SetTextRect(InsetRectF(TextRect(), Abstand(), Abstand()));
    return TextRect();
}

void TFeldText::PaintText(TMyGraphics& Graphics, const TGPRectF&, const TGPRectF& TxtRect)
{
    // Every painter starts from this inset rectangle, because it is set before the dispatch.
    SetTextRect(InsetRectF(TxtRect, Abstand(), Abstand()));
    switch (FTextType) {
    case ttFix:
        PaintPlainText(Graphics, GetText(0, false), 0);
        break;
    case ttVar:
        PaintVarText(Graphics);
        break;
    case ttMon:
        PaintMonatsText(Graphics);
        break;
    case ttMenge:
        break;
    }
}

// A changed Text drops the cached glyphs. Text that is empty or only whitespace draws nothing, but
// FOutText is still updated.
void TFeldText::PaintPlainText(TMyGraphics& Graphics, const QString& Text, int Monat)
{
    if (Text != FOutText) {
        FKalChars.reset();
        FOutText = Text;
    }
    if (Text.trimmed().isEmpty())
        return;
    const TGPRectF rect = ListenRect();
    // Glyphs are built lazily, and the rotation centre is fixed at that moment to the centre of
    // rect. Later paints that reuse FKalChars keep that centre.
    if (!FKalChars) {
        SetTxtRotCenter(RectFCenter(rect));
        FKalChars = SchriftInfo().CreateTextChars(Graphics, Text, rect, TextFont(), TextInfo(), FldAngle(),
                                                  *FKalTextPath, RectFCenter(RelRect()), TxtRotCenter(),
                                                  FKalTextBounds);
    }
    // A null result from CreateTextChars leaves the field unpainted.
    if (!FKalChars)
        return;
    // A colour of 0 is passed unless FFarbschema is on, Monat > 0 and a calendar exists. Callers
    // pass 0 for the Feiertag, KWoche, Ferien and fixed texts, so those never take a colour from
    // the scheme.
    ARGB farbe = 0;
    const TLayoutKalender* kalender = GetLayoutKalender();
    if (FFarbschema && Monat > 0 && kalender)
        farbe = kalender->FarbSchema().TextMonatsName(Monat);
    TGPRectF inner = RelRect();
    AdjustInnerRect(inner);
    SchriftInfo().PaintTextChars(Graphics, *FKalChars, *FKalTextPath, FKalTextBounds, inner, rect, TextFont(),
                                 TextInfo(), FldAngle(), 0, TxtRotCenter(), farbe);
}

void TFeldText::PaintMonatsText(TMyGraphics& Graphics)
{
    int monat = 0;
    int jahr = 0;
    ObjektMonat(monat, jahr);
    // Months are 1-based while the table is 0-based, so month 1 reads slot 0. A missing or blank
    // entry draws nothing.
    const PMonatsText eintrag = GetMonatsText(monat - 1);
    if (!eintrag || eintrag->mtText.trimmed().isEmpty())
        return;
    // Text info, schrift info and font are each taken either from the parent or from the entry,
    // following the entry's own flag.
    TTextInfo& textInfo = eintrag->mtUseParentTInfo ? TextInfo() : *eintrag->mtTextInfo;
    const TSchriftInfo& schriftInfo = eintrag->mtUseParentSInfo ? SchriftInfo() : *eintrag->mtSchriftInfo;
    const TFontInfo& font = eintrag->mtUseParentFont ? TextFont() : *eintrag->mtFontInfo;
    ARGB farbe = font.Color();
    const TLayoutKalender* kalender = GetLayoutKalender();
    // The scheme colour replaces the font colour only under four conditions: the entry uses the
    // parent font, that colour still equals ParentFontInfo's colour, FFarbschema is on, and a
    // calendar exists. It also has to be non-zero.
    if (eintrag->mtUseParentFont && farbe == ParentFontInfo().Color() && FFarbschema && kalender) {
        const ARGB schema = kalender->FarbSchema().TextMonatsName(monat);
        if (schema != 0)
            farbe = schema;
    }
    if (eintrag->mtText != FOutText) {
        FKalChars.reset();
        FOutText = eintrag->mtText;
    }
    if (!FKalChars) {
        SetTxtRotCenter(RectFCenter(TextRect()));
        // Layout uses angle 0 and the TextRect set by PaintText, without a further ListenRect
        // inset. Painting then receives FldAngle().
        FKalChars = schriftInfo.CreateTextChars(Graphics, eintrag->mtText, TextRect(), font, textInfo, 0,
                                                *FKalTextPath, RectFCenter(RelRect()), TxtRotCenter(),
                                                FKalTextBounds);
    }
    if (!FKalChars)
        return;
    TGPRectF inner = RelRect();
    AdjustInnerRect(inner);
    schriftInfo.PaintTextChars(Graphics, *FKalChars, *FKalTextPath, FKalTextBounds, inner, TextRect(), font,
                               textInfo, FldAngle(), 0, TxtRotCenter(), farbe);
}

void TFeldText::PaintVarText(TMyGraphics& Graphics)
{
    int monat = 0;
    int jahr = 0;
    // Month and year are fetched once. The month goes to PaintPlainText for the month-bound kinds,
    // so the scheme colour can apply to them.
    ObjektMonat(monat, jahr);
    switch (FVarText) {
    case vtMonat:
        PaintPlainText(Graphics, MonatText(), monat);
        break;
    case vtJahr:
        PaintPlainText(Graphics, JahrText(jahr), monat);
        break;
    case vtMonatJahr:
        // FJahrNeueZeile decides between a CR LF line break and a single space between the month
        // text and the year.
        PaintPlainText(Graphics,
                       MonatText() + (FJahrNeueZeile ? QStringLiteral("\r\n") : QStringLiteral(" ")) + JahrText(jahr),
                       monat);
        break;
    case vtFeiertag:
        PaintPlainText(Graphics, FeiertagsText(Graphics), 0);
        break;
    case vtFerien:
        PaintFerien(Graphics);
        break;
    case vtSZeichen:
        PaintSternzeichen(Graphics);
        break;
    case vtTermine:
        PaintTermine(Graphics);
        break;
    case vtKWoche:
        PaintPlainText(Graphics, KWocheText(), 0);
        break;
    case vtVariable:
        PaintPlainText(Graphics, VariablerText(), monat);
        break;
    case vtZTermine:
        PaintZTermine(Graphics);
        break;
    case vtLandName:
        PaintLegende(Graphics);
        break;
    }
}

void TFeldText::PaintFerien(TMyGraphics& Graphics)
{
    TDateTime von = 0;
    TDateTime bis = 0;
    // Both sources share the same period. Schulferien entries for AktBundesland come first, then
    // Urlaube entries for AktGruppe, and either source may be absent.
    ListenZeitraum(FFerienWochen, FFerienAnzahl, von, bis);
    std::vector<TFerienUrlaub*> liste;
    if (Schulferien) {
        std::vector<TFerienInfo*> ferien;
        Schulferien->FuelleListe(AktBundesland, von, bis, ferien);
        liste.insert(liste.end(), ferien.begin(), ferien.end());
    }
    if (Urlaube) {
        std::vector<TUrlaubInfo*> urlaube;
        Urlaube->FuelleListe(AktGruppe(), von, bis, urlaube);
        liste.insert(liste.end(), urlaube.begin(), urlaube.end());
    }
    // The cache is cleared before the empty check, so an empty period leaves no outline from an
    // earlier text.
    ClearKalTextPath();
    if (liste.empty())
        return;
    QStringList texte;
    TGPColors farben;
    for (TFerienUrlaub* eintrag : liste) {
        QString text = eintrag->Name();
        // FFerienZeit puts "start - end " in front of each name.
        if (FFerienZeit)
            text = ListenDatum(eintrag->StartDate()) + QStringLiteral(" - ") + ListenDatum(eintrag->EndeDate()) +
                   QLatin1Char(' ') + text;
        texte << text;
        farben.push_back(eintrag->Farbe());
    }
    // With FFerienMark every entry is drawn in its own colour inside a saved state, and the method
    // returns. Otherwise all names are joined into one block for PaintPlainText.
    if (FFerienMark) {
        const TGPRectF rect = ListenRect();
        TSaveState state(Graphics);
        TextFont().DrawMultiColorText(Graphics, rect, texte, farben, TextInfo().AktAlignmentH(),
                                      TextInfo().AlignmentV(), false, FKalTextPath.get());
        return;
    }
    const QString trenner = QStringLiteral(" \u2022 ");
    // The bullet separator is measured as itself against the full Width(), and an exact fit is
    // allowed.
    PaintPlainText(Graphics, VerbindeZeilen(Graphics, texte, trenner, trenner, Width(), false, false), 0);
}

void TFeldText::PaintSternzeichen(TMyGraphics& Graphics)
{
    ClearKalTextPath();
    int monat = 0;
    int jahr = 0;
    ObjektMonat(monat, jahr);
    TList<TSternzeichen> liste;
    // The list comes from the object's month and FSZAnzahl. Unlike the other list painters, it is
    // drawn without a TSaveState around the call.
    SternzeichenDerMonate(uint16_t(monat), FSZAnzahl, liste);
    ZeichneSternzeichen(Graphics, TextFont(), ListenRect(), liste, FSZMarkierung, FSZSymbol, FSZBezeichnung,
                        FSZZeitraum, FSZTrenner, FDatumAuchMonat, FDatumVornullen, int(TextInfo().AktAlignmentH()),
                        int(TextInfo().AlignmentV()), FKalTextPath.get());
}

void TFeldText::PaintTermine(TMyGraphics& Graphics)
{
    ClearKalTextPath();
    TDateTime von = 0;
    TDateTime bis = 0;
    ListenZeitraum(FTermWochen, FTermAnzahl, von, bis);
    // SammleTermineZeitraum fills the shared TagesTermine, and !FTermWTEinzeln is passed inverted.
    // Nothing is drawn when TagesTermine is null, collecting fails, or no items result.
    if (!TagesTermine ||
        !SammleTermineZeitraum(von, bis, FTermWTermine, FTermETermine, !FTermWTEinzeln, AktGruppe()) ||
        TagesTermine->Count() == 0)
        return;
    QStringList texte;
    TGPColors farben;
    std::vector<HatchStyle> muster;
    int neueZeile = -1;
    const QString zeit = QStringLiteral("t");
    for (int i = 0; i < TagesTermine->Count(); ++i) {
        // Colour and pattern are pushed for every item, so the three lists stay index-aligned with
        // texte.
        const TTagesTermin& t = TagesTermine->Items(i);
        farben.push_back(t.Farbe);
        muster.push_back(MusterStil(t.Muster));
        QString text;
        if (t.Termin) {
            // With FTermWTNeueZ, neueZeile records the index of the first item whose Termin flag
            // is set.
            if (FTermWTNeueZ && neueZeile < 0)
                neueZeile = i;
            // Items with Termin set show only times. For example, an item that is not all-day and
            // has an open end gives "time: text".
            if (t.Ganztaegig)
                text = t.Text;
            else if (t.EndeOffen)
                text = FormatDateTime(zeit, t.Beginn) + QStringLiteral(": ") + t.Text;
            else
                text = FormatDateTime(zeit, t.Beginn) + QStringLiteral(" - ") + FormatDateTime(zeit, t.Ende) +
                       QStringLiteral(": ") + t.Text;
        } else if (TagesNummer(t.Beginn) != TagesNummer(t.Ende)) {
            if (t.Ganztaegig)
                text = ListenDatum(t.Beginn) + QStringLiteral(" - ") + ListenDatum(t.Ende) +
                       QStringLiteral(" (ganzt\u00e4gig) : ") + t.Text;
            else if (t.EndeOffen)
                text = ListenDatum(t.Beginn) + QLatin1Char(' ') + FormatDateTime(zeit, t.Beginn) + QStringLiteral(" - ") +
                       ListenDatum(t.Ende) + QStringLiteral(" : ") + t.Text;
            else
                text = ListenDatum(t.Beginn) + QLatin1Char(' ') + FormatDateTime(zeit, t.Beginn) + QStringLiteral(" - ") +
                       ListenDatum(t.Ende) + QLatin1Char(' ') + FormatDateTime(zeit, t.Ende) + QStringLiteral(" : ") + t.Text;
        } else if (t.Ganztaegig) {
            text = ListenDatum(t.Beginn) + QStringLiteral(" (ganzt\u00e4gig) : ") + t.Text;
        } else if (t.EndeOffen) {
            text = ListenDatum(t.Beginn) + QLatin1Char(' ') + FormatDateTime(zeit, t.Beginn) + QStringLiteral(": ") + t.Text;
        } else {
            text = ListenDatum(t.Beginn) + QLatin1Char(' ') + FormatDateTime(zeit, t.Beginn) + QStringLiteral(" - ") +
                   FormatDateTime(zeit, t.Ende) + QStringLiteral(" : ") + t.Text;
        }
        texte << text;
    }
    // Index 0 becomes -1, the same value left when no Termin item was found, so a forced break
    // before the very first line is never requested.
    if (neueZeile == 0)
        neueZeile = -1;
    const TGPRectF rect = ListenRect();
    TSaveState state(Graphics);
    TextFont().DrawMultiColorText(Graphics, rect, texte, farben, muster, TextInfo().AktAlignmentH(),
                                  TextInfo().AlignmentV(), neueZeile, true, FKalTextPath.get());
}

void TFeldText::PaintZTermine(TMyGraphics& Graphics)
{
    ClearKalTextPath();
    // The list rectangle is set before the early return, so TextRect is narrowed even when nothing
    // is drawn.
    const TGPRectF rect = ListenRect();
    TDateTime von = 0;
    TDateTime bis = 0;
    ListenZeitraum(FZTermWochen, FZTermAnzahl, von, bis);
    std::vector<TObject*> termine;
    // The objects' type depends on FZTermEinzeln. With it set, each object is cast to
    // TZTBerechTag, a day holding its entries; without it, each is cast to TZTerminInfo.
    if (!ZTermine || !ZTermine->GetAlleTermine(von, bis, FZTermEinzeln, termine))
        return;
    QStringList texte;
    TGPColors farben;
    std::vector<HatchStyle> muster;
    // With both flags set, each day becomes one TMultiTextInfo holding its date prefix and every
    // entry joined by " / ". Each part keeps its own colour and pattern.
    if (FZTermEinzeln && FZTermZusammen) {
        TMultiTextInfos teile;
        for (TObject* objekt : termine) {
            const auto* tag = static_cast<const TZTBerechTag*>(objekt);
            auto teil = std::make_unique<TMultiTextInfo>(ListenDatum(tag->Datum()) + QStringLiteral(": "));
            for (size_t k = 0; k < tag->Termine().size(); ++k) {
                const TZTerminInfo* info = tag->Termine()[k];
                teil->AddText((k > 0 ? QStringLiteral(" / ") : QString()) + QStringLiteral("{{m}} = ") + info->Text(),
                              info->Farbe(), MusterStil(info->Muster()));
            }
            teile.AddInfo(std::move(teil));
        }
        // The font lives until the end of this block, and the saved state is restored after teile
        // has drawn.
        const std::unique_ptr<TGPFont> font = TextFont().CreateFont(Graphics);
        TSaveState state(Graphics);
        teile.DrawText(Graphics, *font, TextFont().Color(), rect, int(TextInfo().AktAlignmentH()),
                       int(TextInfo().AlignmentV()), 0, FKalTextPath.get());
        return;
    }
    // FZTermEinzeln alone gives one line per entry, each prefixed with its day's date.
    if (FZTermEinzeln) {
        for (TObject* objekt : termine) {
            const auto* tag = static_cast<const TZTBerechTag*>(objekt);
            for (const TZTerminInfo* info : tag->Termine()) {
                texte << ListenDatum(tag->Datum()) + QStringLiteral(": ") + info->Text();
                farben.push_back(info->Farbe());
                muster.push_back(MusterStil(info->Muster()));
            }
        }
    } else {
        std::vector<const TZTerminInfo*> infos;
        for (TObject* objekt : termine)
            infos.push_back(static_cast<const TZTerminInfo*>(objekt));
        // Entries are ordered by text without regard to case. stable_sort keeps the order from
        // GetAlleTermine among entries with equal texts.
        std::stable_sort(infos.begin(), infos.end(), [](const TZTerminInfo* A, const TZTerminInfo* B) {
            return A->Text().compare(B->Text(), Qt::CaseInsensitive) < 0;
        });
        for (const TZTerminInfo* info : infos) {
            texte << info->Text();
            farben.push_back(info->Farbe());
            muster.push_back(MusterStil(info->Muster()));
        }
    }
    TSaveState state(Graphics);
    // -1 requests no forced line break.
    TextFont().DrawMultiColorText(Graphics, rect, texte, farben, muster, TextInfo().AktAlignmentH(),
                                  TextInfo().AlignmentV(), -1, true, FKalTextPath.get());
}

void TFeldText::DrawFocusRect(bool Scaling)
{
    // Unselected fields get no focus outline. The base outline is drawn first, and the text
    // outline follows only when DrawText() is true.
    if (!IsSelected())
        return;
    TFeldFlaeche::DrawFocusRect(Scaling);
    if (!DrawText())
        return;
    // The clone keeps the transform off the stored FKalTextPath, which PaintPlainText reuses. The
    // copy is moved by the WinRect centre, then turned by OldAngle() - Angle() about that centre.
    auto path = FKalTextPath->Clone();
    const TGPPointF c = RectFCenter(WinRect());
    TGPMatrix m;
    m.Translate(c.X, c.Y);
    m.RotateAt(OldAngle() - Angle(), c, MatrixOrderAppend);
    path->Transform(&m);
    DrawFocusPath(*path);
}
