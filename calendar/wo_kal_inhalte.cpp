/*
 * Holds and paints the contents of one date area of a week calendar. The area is split into a grid
 * of FHorzEinheiten by FVertEinheiten units, and each content kind, the school-holiday marker and
 * each vacation category takes a unit rectangle of that grid. UpdateSize must run with the area's
 * size before GetInhRect or any painting, since every rectangle comes from the cached unit width
 * and height. PaintInhalt finds a kind's rectangle, fills it with the background chosen for the
 * date, draws the kind's text from GetInhaltText or GetNamenstagText, then draws its frame lines.
 * Read and Write keep the same field order, and the name-day settings are read only from file
 * version 23.
 */
#include "calendar/wo_kal_inhalte.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "calendar/layout_kalender.h"
#include "calendar/tag_gitter.h"
#include "calendar/zell_infos.h"
#include "calendar/zell_text.h"
#include "calendar_data/datum.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/festtage.h"
#include "calendar_data/mondphasen.h"
#include "calendar_data/ortslage.h"
#include "calendar_data/sternzeichen.h"
#include "calendar_data/urlaub.h"
#include "calendar_data/ztermine.h"
#include "decoration/fill_info.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_pen.h"
#include "text/font_info.h"

#include <algorithm>
#include <cmath>

namespace {

// Unit counts of a date area as the property pages allow them.
constexpr int32_t MaxEinheiten = 35;

// Reads one integer and raises a read error when it lies outside Min..Max inclusive, so a damaged
// record stops the load instead of leaving, say, a unit count of 0 for UpdateSize to divide by.
int32_t LiesZahl(TReader& Reader, int32_t Min, int32_t Max)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < Min || wert > Max)
        RaiseReadError();
    return wert;
}

// Takes the month or weekday language settings of the layout calendar; without a layout calendar
// the standard language info is used, so texts can still be made.
TSprachenInfo Sprachen(bool Monate)
{
    const TLayoutKalender* kalender = GetLayoutKalender();
    if (!kalender)
        return StandardSprachenInfo;
    return Monate ? kalender->MonSprachen : kalender->TagSprachen;
}

}  // namespace

TZellInhalte::TZellInhalte()
    : FGitterLinien(std::make_unique<TTagGitterLinien>()),
      FInhaltInfos(std::make_unique<TWKInhaltInfos>()),
      FFerienInfos(std::make_unique<TTagFerienInfos>()),
      FSchulFerien(std::make_unique<TTagFerienInfo>())
{
}

TZellInhalte::~TZellInhalte() = default;

// Copies every setting, and the owned sub-objects through their own Assign, so the two objects
// never share them. The cached unit sizes FEinhBreite and FEinhHoehe are not copied; UpdateSize
// sets them for the target's own area size.
void TZellInhalte::Assign(const TZellInhalte& Source)
{
    // Copying onto itself is skipped.
    if (&Source == this)
        return;
    FHorzEinheiten = Source.FHorzEinheiten;
    FVertEinheiten = Source.FVertEinheiten;
    FGitterLinien->Assign(*Source.FGitterLinien);
    FInhaltInfos->Assign(*Source.FInhaltInfos);
    FFerienInfos->Assign(*Source.FFerienInfos);
    FSchulFerien->Assign(*Source.FSchulFerien);
    FTageBisJahresEnde = Source.FTageBisJahresEnde;
    FKWFormat = Source.FKWFormat;
    FKWAnzWoTag = Source.FKWAnzWoTag;
    FMonatName = Source.FMonatName;
    FMonatFormat = Source.FMonatFormat;
    FMonatGrossBst = Source.FMonatGrossBst;
    FTagDaFormat = Source.FTagDaFormat;
    FTagDaMonat = Source.FTagDaMonat;
    FWoTagName = Source.FWoTagName;
    FWoTagGrossBst = Source.FWoTagGrossBst;
    // The name-day settings go through CopyNTInfos, so a full copy and a name-day-only copy always
    // take the same four fields.
    CopyNTInfos(Source);
}

void TZellInhalte::CopyNTInfos(const TZellInhalte& Source)
{
    FNTArten = Source.FNTArten;
    FNTReihenfolge = Source.FNTReihenfolge;
    FNTAlphabetisch = Source.FNTAlphabetisch;
    FNTDieErsten = Source.FNTDieErsten;
}

// Unit size is the area size divided by the unit count: a 140 by 70 area with 7 by 5 units gives
// units of 20 by 14. Read limits the counts to 1 to 35, but the setters do not.
void TZellInhalte::UpdateSize(float CellWidth, float CellHeight)
{
    FEinhBreite = CellWidth / float(FHorzEinheiten);
    FEinhHoehe = CellHeight / float(FVertEinheiten);
}

// Turns inclusive unit indices into a rectangle inside OutRect: the left and top index times the
// unit size give the offset, and the index span gives the size. With 20-wide units in a 7-unit
// grid, Left 1 and Right 9 is cut to Right 6, giving X + 20 and width 120.
TGPRectF TZellInhalte::GetInhRect(const TGPRectF& OutRect, const TZellBereich& Zelle) const
{
    // A unit rectangle reaching past the grid ends at the grid's last unit.
    const int32_t rechts = std::min(Zelle.Right, FHorzEinheiten - 1);
    const int32_t unten = std::min(Zelle.Bottom, FVertEinheiten - 1);
    return {OutRect.X + float(Zelle.Left) * FEinhBreite, OutRect.Y + float(Zelle.Top) * FEinhHoehe,
            float(rechts - Zelle.Left + 1) * FEinhBreite, float(unten - Zelle.Top + 1) * FEinhHoehe};
}

// Reads the TRect's edges as inclusive unit indices, the same as TZellBereich.
TGPRectF TZellInhalte::GetInhRect(const TGPRectF& OutRect, const TRect& Zelle) const
{
    return GetInhRect(OutRect, TZellBereich{Zelle.Left, Zelle.Top, Zelle.Right, Zelle.Bottom});
}

// Uses the rectangle set for the kind in its settings.
TGPRectF TZellInhalte::GetInhRect(const TGPRectF& OutRect, TWKInhalt Inhalt) const
{
    return GetInhRect(OutRect, FInhaltInfos->Items(Inhalt).Zelle());
}

// Sets only whether the kind shows and where it sits; its other settings stay.
void TZellInhalte::SetInhaltInfo(TWKInhalt Inhalt, bool Anzeigen, const TZellBereich& Zelle)
{
    FInhaltInfos->Items(Inhalt).SetLage(Anzeigen, Zelle);
}

void TZellInhalte::SetInhaltInfo(TWKInhalt Inhalt, bool Anzeigen, const TZellBereich& Zelle,
                                 StringAlignment HorzAlignment, StringAlignment VertAlignment, int32_t Rahmen)
{
    FInhaltInfos->Items(Inhalt).SetLage(Anzeigen, Zelle, HorzAlignment, VertAlignment, Rahmen);
}

// ----------------------------------------------------------------- texts

QString TZellInhalte::GetInhaltText(TWKInhalt Inhalt, const TInfoTrenner& InfoTrenner, uint16_t Tag, uint16_t Monat,
                                    uint16_t Jahr) const
{
    // Each kind builds its text from the date and this object's formats; kinds without a text,
    // such as the fills, get an empty string from the default branch.
    switch (Inhalt) {
    case wkiDatum: {
        // Gives the day number in the day format; with FTagDaMonat the month, in the same format,
        // follows, each closed by a dot.
        QString text = TagTextGeprueft(Tag, FTagDaFormat);
        if (FTagDaMonat)
            text += QLatin1Char('.') + TagText(Monat, FTagDaFormat) + QLatin1Char('.');
        return text;
    }
    case wkiWoTag:
        // Gives the weekday text in the layout calendar's weekday language.
        return WochentagsText(WochentagIndex(Tag, Monat, Jahr), Sprachen(false), FWoTagName, FWoTagGrossBst);
    case wkiMonat:
        return MonatsText(Monat, Sprachen(true), FMonatFormat, FMonatName, FMonatGrossBst);
    case wkiFeiertag:
        return AktFeiertagText(Tag, Monat, InfoTrenner.FeiertageTrenner());
    case wkiSondertag:
        return AktSondertagText(Tag, Monat, InfoTrenner.SondertageTrenner());
    case wkiFesttag: {
        const TLayoutKalender* kalender = GetLayoutKalender();
        // Without festival data there is no text; otherwise the layout calendar's appointment
        // group, when there is one, is passed along with the date.
        if (!Festtage)
            return {};
        return Festtage->GetFesttagName(kalender ? kalender->TerminGruppe() : nullptr, Tag, Monat, Jahr,
                                        InfoTrenner.FesttageTrenner());
    }
    case wkiKalWoche:
        // The calendar week number shows only in day column FKWAnzWoTag (0 to 6 from Read), so it
        // appears once per week.
        if (WochentagSpalte(Tag, Monat, Jahr) != FKWAnzWoTag)
            return {};
        return KWText(Tag, Monat, Jahr, FKWFormat);
    case wkiJahresTag: {
        // Gives the day of the year; with FTageBisJahresEnde the days left follow, with the year
        // length taken from February's length. 1 February in a common year gives "32/333".
        const int32_t tag = TagDesJahres(Jahr, Monat, Tag);
        QString text = QString::number(tag);
        if (FTageBisJahresEnde) {
            const bool schaltjahr = TageImMonat(2, Jahr) == 29;
            text += QLatin1Char('/') + QString::number((schaltjahr ? 366 : 365) - tag);
        }
        return text;
    }
    case wkiMPhasen: {
        const char16_t zeichen = MondphaseZeichen(Tag, Monat, Jahr);
        // A zero character means there is no moon phase on this date, so there is no text.
        return zeichen != 0 ? QString(QChar(zeichen)) : QString();
    }
    case wkiMAufUnter:
        return MondAufUntergangText(Tag, Monat, Jahr);
    case wkiSAufUnter:
        return SonnenAufUntergangText(Tag, Monat, Jahr);
    default:
        return {};
    }
}

QString TZellInhalte::GetNamenstagText(uint16_t Tag, uint16_t Monat) const
{
    // Without name-day data there is no text; otherwise the four name-day settings shape the list.
    if (!Namenstage)
        return {};
    return Namenstage->GetText(Tag, Monat, FNTArten, FNTReihenfolge, FNTAlphabetisch, FNTDieErsten);
}

// -------------------------------------------------------------- painting

void TZellInhalte::FillInhaltRect(TMyGraphics& Graphics, const TGPRectF& R, int32_t NormWoTag, uint16_t Tag,
                                  uint16_t Monat, uint16_t Jahr, TWKInhalt Inhalt, bool NurNormal) const
{
    // Starts from the kind's normal fill. Unless NurNormal is set, a weekend or holiday fill type
    // found for the date replaces it when that fill is switched on. The holiday fill's on flag
    // goes into the choice of type.
    const TTagInhaltInfo& info = FInhaltInfos->Items(Inhalt);
    TFillInfo* fill = info.GetFuellung();
    if (!NurNormal) {
        const Farbschema::TFillType art =
            TTagInhaltInfos::GetFillType(NormWoTag, Tag, Monat, Jahr, info.FuellungFe().Verwenden());
        if (art != Farbschema::ftNormal && info.Fuellung(art).Verwenden())
            fill = &info.Fuellung(art).Fuellung();
    }
    // A kind with neither a normal fill nor a special one paints nothing here.
    if (fill)
        fill->Fill(Graphics, R, false);
}

// Draws each of the four frame lines that is switched on along its edge of the rectangle, in that
// line's colour and width; one pen is reused and reset for each line.
void TZellInhalte::PaintRahmenLinien(TMyGraphics& Graphics, const TTagInhaltInfo& Info, const TGPRectF& R) const
{
    TGPPen pen;
    const auto linie = [&](const TRahmenLinie& l, float X1, float Y1, float X2, float Y2) {
        if (!l.Zeigen())
            return;
        pen.SetColor(l.Farbe());
        pen.SetWidth(l.Dicke());
        Graphics.DrawLine(&pen, X1, Y1, X2, Y2);
    };
    const float rechts = R.X + R.Width;
    const float unten = R.Y + R.Height;
    linie(Info.LinieLinks(), R.X, R.Y, R.X, unten);
    linie(Info.LinieOben(), R.X, R.Y, rechts, R.Y);
    linie(Info.LinieRechts(), rechts, R.Y, rechts, unten);
    linie(Info.LinieUnten(), R.X, unten, rechts, unten);
}

// Does nothing for a hidden kind. Fill kinds only fill, ZTermine and Termine return early without
// frame lines, and every other kind paints its text over its fill and then its frame lines.
void TZellInhalte::PaintInhalt(TMyGraphics& Graphics, TWKInhalt Inhalt, const TGPRectF& OutRect,
                               const TFontInfo& KalFont, uint16_t Tag, uint16_t Monat, uint16_t Jahr, ARGB Farbe,
                               const TInfoTrenner& InfoTrenner) const
{
    const TTagInhaltInfo& info = FInhaltInfos->Items(Inhalt);
    if (!info.Anzeigen())
        return;
    // The rectangle comes from the cached unit size, so UpdateSize must already have run for this
    // area.
    const TGPRectF r = GetInhRect(OutRect, info.Zelle());
    const int32_t wotag = WochentagIndex(Tag, Monat, Jahr);
    switch (Inhalt) {
    // The whole-area kind has no text; it only fills with the date's fill type.
    case wkiKomplett:
        FillInhaltRect(Graphics, r, wotag, Tag, Monat, Jahr, wkiKomplett, false);
        break;
    // Draws the moon phase with its time: the phase symbol in the program's symbol font and the
    // time in the text font, both sized and coloured by the kind's settings and by Farbe when it
    // is not 0.
    case wkiMPhasenZeit: {
        const TMondphase* phase = MondphaseEintrag(Tag, Monat, Jahr);
        // With no phase on this date nothing is painted, not even the fill or the frame.
        if (!phase)
            return;
        TFontInfo text(KalFont);
        TFontInfo symbol(KalFont);
        if (info.SArtEigen())
            text.SetName(info.SArt());
        if (info.SStyleEigen(Farbschema::ftNormal))
            text.SetStyle(info.SStyle(Farbschema::ftNormal));
        // The symbol font takes the program symbol font with no style, but shares its size and
        // colour with the text.
        symbol.SetName(QString::fromLatin1(ProgrammSymbolFont));
        symbol.SetStyle(TFontStyles());
        for (TFontInfo* font : {&text, &symbol}) {
            if (info.SGroesseEigen())
                font->SetSize(info.SGroesse());
            if (info.SFarbeEigen(Farbschema::ftNormal))
                font->SetColor(info.SFarbe(Farbschema::ftNormal));
            if (Farbe != 0)
                font->SetColor(Farbe);
        }
        FillInhaltRect(Graphics, r, wotag, Tag, Monat, Jahr, Inhalt, false);
        PaintMondphasenZeit(Graphics, text, symbol, *phase, r, info.AlignmentH(), info.AlignmentV());
        break;
    }
    case wkiFuellungSa:
    case wkiFuellungSo: {
        // Weekend fills paint only when switched on, and they do not depend on the date's fill
        // type.
        const TTagFuellung& fuellung = Inhalt == wkiFuellungSa ? info.FuellungSa() : info.FuellungSo();
        if (fuellung.Verwenden())
            fuellung.Fuellung().Fill(Graphics, r, false);
        break;
    }
    case wkiFuellungFe:
        FillInhaltRect(Graphics, r, 0, Tag, Monat, Jahr, wkiFuellungFe, false);
        break;
    case wkiZTermine:
        // The ZTermine data paints its part of the cell for this date; no frame lines follow.
        if (ZTermine)
            ZTermine->FillCellPart(Graphics, r, EncodeDate(Jahr, Monat, Tag));
        return;
    // This kind paints nothing here, not even frame lines.
    case wkiTermine:
        return;
    default: {
        const QString text = Inhalt == wkiNamenstag ? GetNamenstagText(Tag, Monat)
                                                     : GetInhaltText(Inhalt, InfoTrenner, Tag, Monat, Jahr);
        // An empty text leaves the rectangle unfilled and unframed, so a date without, say, a
        // holiday shows no holiday box.
        if (text.isEmpty())
            return;
        FillInhaltRect(Graphics, r, wotag, Tag, Monat, Jahr, Inhalt, false);
        TFontInfo font(KalFont);
        // Applies the kind's font settings for this date and weekday onto a copy of the calendar
        // font.
        info.SchriftFuerTag(font, wotag, Tag, Monat, Jahr, Farbe);
        if (Inhalt == wkiMPhasen) {
            // The symbol font's moon characters are drawn in the font that
            // has them.
            const TSternzeichenSymbol symbol = SymbolSchriftZeichen(font.Name(), text[0]);
            font.SetName(symbol.Font);
            ZeichneZellTextAusr(Graphics, font, symbol.Text, r, info.AlignmentH(), info.AlignmentV(), info.Angle());
        } else
            ZeichneZellTextAusr(Graphics, font, text, r, info.AlignmentH(), info.AlignmentV(), info.Angle());
        break;
    }
    }
    PaintRahmenLinien(Graphics, info, r);
}

void TZellInhalte::PaintMondphasenZeit(TMyGraphics& Graphics, const TFontInfo& TextFont, const TFontInfo& SymbolFont,
                                       const TMondphase& Phase, const TGPRectF& R, StringAlignment HorzAlignment,
                                       StringAlignment VertAlignment) const
{
    // Insets the area by a tenth of a unit on each side, but by at least 2: a 30-wide unit gives
    // 3.
    const float dx = std::max(FEinhBreite / 10, 2.0f);
    const float dy = std::max(FEinhHoehe / 10, 2.0f);
    const TGPRectF r{R.X + dx, R.Y + dy, R.Width - 2 * dx, R.Height - 2 * dy};
    // The symbol may come from a different font than the one SymbolFont names, so the font name is
    // taken from the symbol lookup.
    const TSternzeichenSymbol symbol = SymbolSchriftZeichen(SymbolFont.Name(), QChar(Phase.Zeichen));
    TFontInfo symbolFont(SymbolFont);
    symbolFont.SetName(symbol.Font);
    const auto gpSymbol = symbolFont.CreateFont(Graphics);
    const auto gpText = TextFont.CreateFont(Graphics);
    // Phase.Zeit is a fraction of a day, turned into whole minutes; the modulo turns a value
    // rounded up to 24:00 into 0:00. Zeit 0.75 gives 1080 minutes and " 18:00".
    const int32_t minuten = int32_t(std::lround(Phase.Zeit * 24 * 60)) % (24 * 60);
    // The leading space keeps the time apart from the symbol; minutes are padded to two digits and
    // hours are not, e.g. " 6:05".
    const QString zeit = QStringLiteral(" %1:%2").arg(minuten / 60).arg(minuten % 60, 2, 10, QLatin1Char('0'));
    // Symbol and time are drawn as one line, each part in its own font and colour.
    Graphics.DrawMultiFontText(r, {symbol.Text, zeit}, {gpSymbol.get(), gpText.get()},
                               {symbolFont.Color(), TextFont.Color()}, HorzAlignment, VertAlignment);
}

void TZellInhalte::PaintFerien(TMyGraphics& Graphics, const TGPRectF& OutRect, uint16_t Tag, uint16_t Monat,
                               uint16_t Jahr) const
{
    // Paints only when the marker is switched on and school-holiday data is present.
    if (!FSchulFerien->Anzeigen() || !Schulferien)
        return;
    const TGPRectF r = GetInhRect(OutRect, FSchulFerien->Zelle());
    // Paints the holiday span of AktBundesland for this date; colour 0 is passed unless the marker
    // has its own colour.
    Schulferien->PaintZeitraum(Graphics, r, AktBundesland, Tag, Monat, Jahr,
                               FSchulFerien->FarbeEigen() ? FSchulFerien->Farbe() : 0);
}

void TZellInhalte::PaintUrlaub(TMyGraphics& Graphics, int32_t Kategorie, const TGPRectF& OutRect, uint16_t Tag,
                               uint16_t Monat, uint16_t Jahr) const
{
    // Categories outside 0 to UKategorieAnzahl - 1, or missing vacation data, paint nothing.
    if (Kategorie < 0 || Kategorie >= UKategorieAnzahl || !Urlaube)
        return;
    const TTagFerienInfo& marke = FFerienInfos->GetItems(TUKategorie(Kategorie));
    if (!marke.Anzeigen())
        return;
    const TLayoutKalender* kalender = GetLayoutKalender();
    // Paints the span in the category's own unit rectangle, with the layout calendar's appointment
    // group when there is one.
    Urlaube->PaintZeitraum(Graphics, GetInhRect(OutRect, marke.Zelle()), kalender ? kalender->TerminGruppe() : nullptr,
                           TUKategorie(Kategorie), Tag, Monat, Jahr, marke.FarbeEigen() ? marke.Farbe() : 0);
}

// ---------------------------------------------------------------- record

void TZellInhalte::Read(TReader& Reader)
{
    // Unit counts outside 1 to 35 stop the read.
    FHorzEinheiten = LiesZahl(Reader, 1, MaxEinheiten);
    FVertEinheiten = LiesZahl(Reader, 1, MaxEinheiten);
    FGitterLinien->Read(Reader);
    FInhaltInfos->Read(Reader);
    // The holiday markers get the file version so they can read older layouts; Write passes no
    // version and writes the current form.
    FFerienInfos->Read(Reader, DateiVersion);
    FSchulFerien->Read(Reader, DateiVersion);
    FTageBisJahresEnde = Reader.ReadBoolean();
    // Each enum is read as an ordinal bounded by one past its last enumerator.
    FKWFormat = TKWFormat(ReadOrdinal(Reader, kwfZahl0KW + 1));
    // Reads the day column for the week number, 0 to 6.
    FKWAnzWoTag = LiesZahl(Reader, 0, 6);
    FMonatName = TMonatName(ReadOrdinal(Reader, mnKurz1 + 1));
    FMonatFormat = TMonatFormat(ReadOrdinal(Reader, mfRoemP + 1));
    FMonatGrossBst = Reader.ReadBoolean();
    FTagDaFormat = TTagFormat(ReadOrdinal(Reader, tfZahlR + 1));
    FTagDaMonat = Reader.ReadBoolean();
    FWoTagName = TWoTagName(ReadOrdinal(Reader, tnKurz1 + 1));
    FWoTagGrossBst = Reader.ReadBoolean();
    // Files before version 23 hold no name-day settings, and the fields then keep their present
    // values.
    if (DateiVersion >= 23) {
        FNTArten = TNTArten(ReadOrdinal(Reader, ntaWeibliche + 1));
        FNTReihenfolge = TNTReihenfolge(ReadOrdinal(Reader, ntrMdannW + 1));
        FNTAlphabetisch = Reader.ReadBoolean();
        FNTDieErsten = LiesZahl(Reader, -MaxNTDieErsten, MaxNTDieErsten);
    }
}

// Writes the fields in the order Read reads them; the name-day settings are always written, as in
// version 23 and later.
void TZellInhalte::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FHorzEinheiten);
    Writer.WriteInteger(FVertEinheiten);
    FGitterLinien->Write(Writer);
    FInhaltInfos->Write(Writer);
    FFerienInfos->Write(Writer);
    FSchulFerien->Write(Writer);
    Writer.WriteBoolean(FTageBisJahresEnde);
    Writer.WriteInteger(int32_t(FKWFormat));
    Writer.WriteInteger(FKWAnzWoTag);
    Writer.WriteInteger(int32_t(FMonatName));
    Writer.WriteInteger(int32_t(FMonatFormat));
    Writer.WriteBoolean(FMonatGrossBst);
    Writer.WriteInteger(int32_t(FTagDaFormat));
    Writer.WriteBoolean(FTagDaMonat);
    Writer.WriteInteger(int32_t(FWoTagName));
    Writer.WriteBoolean(FWoTagGrossBst);
    Writer.WriteInteger(int32_t(FNTArten));
    Writer.WriteInteger(int32_t(FNTReihenfolge));
    Writer.WriteBoolean(FNTAlphabetisch);
    Writer.WriteInteger(FNTDieErsten);
}
