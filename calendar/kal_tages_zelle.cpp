// The day cell of the calendar object: its contents in their fixed order,
// each in its part of the cell's unit grid with its fill, text and frame
// lines, the grid lines inside the cell and the bands of school holidays,
// vacations, persons' schedules and resource bookings.

#include "calendar/feld_kalender.h"

#include "calendar/feier_bilder.h"
#include "calendar/layout_kalender.h"
#include "calendar/tag_gitter.h"
#include "calendar/tag_notizen.h"
#include "calendar/zell_infos.h"
#include "calendar_data/datum.h"
#include "calendar_data/etermine.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/festtage.h"
#include "calendar_data/mondphasen.h"
#include "calendar_data/pers_zeitplan.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "calendar_data/sternzeichen.h"
#include "calendar_data/urlaub.h"
#include "calendar_data/wtermine.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "pictures/bild_infos.h"
#include "text/font_info.h"

namespace {

// The contents of a complete cell painted before the grid lines, over the
// pictures and bands, and last, in that order.
constexpr TTagInhalt BildInhalte[] = {tiBild, tiSonderBild, tiFeierBild, tiFesttagBild, tiSZeichen};
// These text contents are painted in this order after the bands, so a later entry covers an
// earlier one where their areas overlap. Name days and notes follow on their own.
constexpr TTagInhalt TextInhalte[] = {tiDatum,     tiWoTag,        tiFeiertag,  tiSondertag, tiFesttag,
                                      tiKalWoche,  tiJahresTag,    tiMPhasen,   tiMPhasenZeit,
                                      tiMAufUnter, tiSAufUnter,    tiWTermin,   tiETermin};

// Copies a TRect field by field into the TZellBereich form that GetInhaltRect takes for band
// areas, with no scaling.
TZellBereich ZellBereich(const TRect& R) { return {R.Left, R.Top, R.Right, R.Bottom}; }

// Returns the appointment group of the current layout calendar, or nullptr when there is none.
// Persons and resources are compared against it, and pictures and bands receive it.
const TTerminGruppe* LayoutGruppe()
{
    const TLayoutKalender* kalender = GetLayoutKalender();
    return kalender ? kalender->TerminGruppe() : nullptr;
}

}  // namespace

// The paint order matters. The whole-cell fill comes first and also registers the cell in
// FZellInfos. Then come the time-appointment fill, the grid lines, the pictures, the bands, the
// texts, and finally the name days and notes on top.
void TFeldKalender::PaintTagesZelle(TMyGraphics& Graphics, const TGPRectF& CellRect, TDateTime Datum, uint16_t Tag,
                                    uint16_t Monat, uint16_t Jahr, uint16_t ZusTag)
{
    // A Farbe of 0 means no forced colour, so the settings and the colour scheme decide the
    // colour.
    PaintTagInhalt(Graphics, tiKomplett, CellRect, Datum, Tag, Monat, Jahr, 0, ZusTag);
    PaintTagInhalt(Graphics, tiZTermin, CellRect, Datum, Tag, Monat, Jahr, 0, ZusTag);
    if (FTagGitterLinien->Anzeigen()) {
        // The grid line positions are recomputed from this cell's rectangle and unit counts before
        // every paint.
        FTagGitterLinien->CalcLinePos(CellRect, FHorzEinheiten, FVertEinheiten, 0, 0);
        FTagGitterLinien->PaintLines(Graphics);
    }
    for (const TTagInhalt inhalt : BildInhalte)
        PaintTagInhalt(Graphics, inhalt, CellRect, Datum, Tag, Monat, Jahr, 0, ZusTag);
    PaintSchulferien(Graphics, CellRect, Tag, Monat, Jahr);
    // There is one band pass per vacation category, from 0 up to UKategorieAnzahl - 1.
    for (int32_t k = 0; k < UKategorieAnzahl; ++k)
        PaintUrlaub(Graphics, k, CellRect, Tag, Monat, Jahr);
    PaintPersonen(Graphics, CellRect, Tag, Monat, Jahr);
    PaintRessourcen(Graphics, CellRect, Tag, Monat, Jahr);
    for (const TTagInhalt inhalt : TextInhalte)
        PaintTagInhalt(Graphics, inhalt, CellRect, Datum, Tag, Monat, Jahr, 0, ZusTag);
    PaintTagInhalt(Graphics, tiNamenstag, CellRect, Datum, Tag, Monat, Jahr, 0, ZusTag);
    PaintTagInhalt(Graphics, tiNotiz, CellRect, Datum, Tag, Monat, Jahr, 0, ZusTag);
}

// The reduced cell paints only the fills, the school holiday and vacation bands and the date. It
// has no second day, no grid lines, no pictures, no persons or resources and no other texts.
void TFeldKalender::PaintTagesZelleKurz(TMyGraphics& Graphics, const TGPRectF& CellRect, TDateTime Datum,
                                        uint16_t Tag, uint16_t Monat, uint16_t Jahr)
{
    PaintTagInhalt(Graphics, tiKomplett, CellRect, Datum, Tag, Monat, Jahr, 0, 0);
    PaintTagInhalt(Graphics, tiZTermin, CellRect, Datum, Tag, Monat, Jahr, 0, 0);
    PaintSchulferien(Graphics, CellRect, Tag, Monat, Jahr);
    for (int32_t k = 0; k < UKategorieAnzahl; ++k)
        PaintUrlaub(Graphics, k, CellRect, Tag, Monat, Jahr);
    PaintTagInhalt(Graphics, tiDatum, CellRect, Datum, Tag, Monat, Jahr, 0, 0);
}

// Returns whether anything was painted. Hidden content kinds return false at once. Otherwise the
// area r is taken from the kind's cell portion, then filled, drawn and framed according to the
// kind.
bool TFeldKalender::PaintTagInhalt(TMyGraphics& Graphics, TTagInhalt Inhalt, const TGPRectF& CellRect,
                                   TDateTime Datum, uint16_t Tag, uint16_t Monat, uint16_t Jahr, ARGB Farbe,
                                   uint16_t ZusTag)
{
    const TTagInhaltInfo& info = FTagInhaltInfos->Items(Inhalt);
    if (!info.Anzeigen())
        return false;
    TGPRectF r;
    GetInhaltRect(r, CellRect, info.Zelle());
    // The weekday index drives the weekday-dependent fills and text colours; tiZTermin passes -1
    // instead.
    const int32_t wotag = WochentagIndex(Tag, Monat, Jahr);
    switch (Inhalt) {
    case tiKomplett:
        FillInhaltRect(Graphics, r, wotag, Datum, Tag, Monat, Jahr, tiKomplett, false);
        // Each paint of the complete cell records Datum together with its area in FZellInfos.
        FZellInfos->Add(Datum, r);
        PaintInhaltLinien(Graphics, info, r);
        return true;
    case tiMPhasenZeit:
        return PaintMondphasenInhalt(Graphics, info, r, wotag, Datum, Tag, Monat, Jahr, Farbe, ZusTag);
    case tiSZeichen:
        return PaintSternzeichen(Graphics, info, r, Tag, Monat);
    case tiBild:
    case tiFesttagBild: {
        // tiBild asks FBilder and tiFesttagBild asks Festtage for the layout group. When no
        // picture comes back, nothing is drawn, not even the fill.
        TBildInfos* bild = Inhalt == tiBild ? FBilder->GetBildInfo(Tag, Monat, Jahr, ZusTag)
                           : Festtage      ? Festtage->GetBildInfo(LayoutGruppe(), Tag, Monat, Jahr, ZusTag)
                                           : nullptr;
        if (!bild)
            return false;
        FillInhaltRect(Graphics, r, wotag, Datum, Tag, Monat, Jahr, Inhalt, false);
        bild->PaintBild(Graphics, r, info.BildHAlign(), info.BildVAlign(), 0);
        PaintInhaltLinien(Graphics, info, r);
        return true;
    }
    case tiFeierBild:
    case tiSonderBild: {
        // The last argument chooses the special-day picture over the holiday picture.
        const TFeierBild* bild = FeierBilder ? FeierBilder->GetFeierBild(Tag, Monat, ZusTag, Inhalt == tiSonderBild)
                                             : nullptr;
        if (!bild)
            return false;
        FillInhaltRect(Graphics, r, wotag, Datum, Tag, Monat, Jahr, Inhalt, false);
        bild->PaintBild(Graphics, r, info.BildHAlign(), info.BildVAlign());
        PaintInhaltLinien(Graphics, info, r);
        return true;
    }
    case tiZTermin:
        // Only the fill is painted, with no weekday, text or frame lines, and the result is true
        // whenever the kind is shown.
        FillInhaltRect(Graphics, r, -1, Datum, Tag, Monat, Jahr, tiZTermin, false);
        return true;
    default:
        break;
    }
    bool hatTermine = false;
    const QString text = GetInhaltText(Inhalt, Tag, Monat, Jahr, ZusTag, info.KeinTerminText(), hatTermine);
    // The area is skipped only when there is no text and no appointment. A day whose appointments
    // are all hidden as text still gets its fill and frame.
    if (!hatTermine && text.isEmpty())
        return false;
    FillInhaltRect(Graphics, r, wotag, Datum, Tag, Monat, Jahr, Inhalt, false);
    if (!text.isEmpty())
        PaintInhaltText(Graphics, Inhalt, info, r, CellRect, text, wotag, Tag, Monat, Jahr, Farbe);
    PaintInhaltLinien(Graphics, info, r);
    return true;
}

// Draws the left, top, right and bottom frame lines of a content area in that order, each only
// when it is shown, with its own colour and thickness.
void TFeldKalender::PaintInhaltLinien(TMyGraphics& Graphics, const TTagInhaltInfo& Info, const TGPRectF& R) const
{
    const auto linie = [&](const TRahmenLinie& L) {
        if (!L.Zeigen())
            return false;
        // SetSharedPen reconfigures GPSharedPen, which the next DrawLine uses, so the lambda has
        // to run right before each line.
        SetSharedPen(L.Farbe(), L.Dicke(), DashStyleSolid);
        return true;
    };
    if (linie(Info.LinieLinks()))
        Graphics.DrawLine(GPSharedPen.get(), R.X, R.Y, R.X, R.Y + R.Height);
    if (linie(Info.LinieOben()))
        Graphics.DrawLine(GPSharedPen.get(), R.X, R.Y, R.X + R.Width, R.Y);
    if (linie(Info.LinieRechts()))
        Graphics.DrawLine(GPSharedPen.get(), R.X + R.Width, R.Y, R.X + R.Width, R.Y + R.Height);
    if (linie(Info.LinieUnten()))
        Graphics.DrawLine(GPSharedPen.get(), R.X, R.Y + R.Height, R.X + R.Width, R.Y + R.Height);
}

// The font comes from the per-day rules of the settings. WTermine, ETermine and notes then paint
// their own content from their stores with that font; every other kind draws Text into R, with
// CellRect passed as well.
void TFeldKalender::PaintInhaltText(TMyGraphics& Graphics, TTagInhalt Inhalt, const TTagInhaltInfo& Info,
                                    const TGPRectF& R, const TGPRectF& CellRect, const QString& Text,
                                    int32_t NormWoTag, uint16_t Tag, uint16_t Monat, uint16_t Jahr, ARGB Farbe) const
{
    TFontInfo font(TextFontInfo());
    const bool hervorgehoben = Info.SchriftFuerTag(font, NormWoTag, Tag, Monat, Jahr, Farbe);
    // A colour none of the rules gave comes from the colour scheme, else
    // stays the font's own.
    Farbschema::TFillType art = Farbschema::ftNormal;
    // Highlighted days count as Feiertag, weekday index 5 as Samstag and 6 as Sonntag, and all
    // others as normal.
    if (hervorgehoben)
        art = Farbschema::ftFeiertag;
    else if (NormWoTag == 5)
        art = Farbschema::ftSamstag;
    else if (NormWoTag == 6)
        art = Farbschema::ftSonntag;
    // The colour counts as given when the caller passed Farbe or the settings have their own
    // colour for normal or for this fill type. For example, a Sunday with its own Sonntag colour
    // skips the scheme.
    const bool gefaerbt = Farbe != 0 || Info.SFarbeEigen(Farbschema::ftNormal) || Info.SFarbeEigen(art);
    if (!gefaerbt)
        font.SetColor(SchemaTextTagesZelle(font.Color(), Monat, NormWoTag, hervorgehoben));
    switch (Inhalt) {
    case tiWTermin:
        if (WTermine)
            WTermine->PaintText(Graphics, font, Info.AlignmentH(), Info.AlignmentV(), Info.Angle(), Tag, Monat, Jahr,
                                Info.KeinTerminText());
        return;
    case tiETermin:
        if (ETermine)
            ETermine->PaintText(Graphics, font, Info.AlignmentH(), Info.AlignmentV(), Info.Angle(), Tag, Monat, Jahr,
                                LayoutGruppe(), Info.KeinTerminText());
        return;
    case tiNotiz:
        FNotizen->PaintText(Graphics, font, R, Info.AlignmentH(), Info.AlignmentV(), Info.Angle(), Tag, Monat, Jahr);
        return;
    case tiMPhasen: {
        // The phase characters belong to the program's symbol font, which
        // is drawn through its stand-in.
        QString text;
        // Each character is mapped to its symbol text. The font name switches for every character
        // except the slash, so after the loop the font is the one of the last phase character.
        for (const QChar c : Text) {
            const TSternzeichenSymbol symbol = SymbolSchriftZeichen(font.Name(), c);
            text += symbol.Text;
            if (c != QLatin1Char('/'))
                font.SetName(symbol.Font);
        }
        PaintZellTextAusr(Graphics, font, text, R, Info.AlignmentH(), Info.AlignmentV(), Info.Angle(), &CellRect);
        return;
    }
    default:
        PaintZellTextAusr(Graphics, font, Text, R, Info.AlignmentH(), Info.AlignmentV(), Info.Angle(), &CellRect);
    }
}

// The zodiac band is drawn first in every case. The result is false when no sign parts are chosen
// or the day does not begin a sign, even though the band has already been painted.
bool TFeldKalender::PaintSternzeichen(TMyGraphics& Graphics, const TTagInhaltInfo& Info, const TGPRectF& Rect,
                                      uint16_t Tag, uint16_t Monat) const
{
    ZeichneSternzeichenBand(Graphics, Rect, Tag, Monat);
    PSternzeichen zeichen = nullptr;
    const TSZAnzeige teile = Info.Sternzeichen();
    // IstSternzeichenBeginn fills in zeichen, and its null case is also treated as no sign.
    if (teile.Empty() || !IstSternzeichenBeginn(Tag, Monat, zeichen) || !zeichen)
        return false;
    // The font starts from the field's text font, and each setting marked as the field's own
    // overrides one property of it.
    TFontInfo font(TextFontInfo());
    if (Info.SArtEigen())
        font.SetName(Info.SArt());
    if (Info.SGroesseEigen())
        font.SetSize(Info.SGroesse());
    if (Info.SStyleEigen(Farbschema::ftNormal))
        font.SetStyle(Info.SStyle(Farbschema::ftNormal));
    if (Info.SFarbeEigen(Farbschema::ftNormal))
        font.SetColor(Info.SFarbe(Farbschema::ftNormal));
    QString text;
    TGPRectF R = Rect;
    // The symbol is drawn left-aligned in its own font, and its measured width moves the rest of
    // the text along.
    if (teile.Contains(szaoSymbol)) {
        const TSternzeichenSymbol symbol = SternzeichenSymbol(*zeichen);
        TFontInfo symbolFont(font);
        symbolFont.SetName(symbol.Font);
        const TGPSizeF groesse = PaintZellTextAusr(Graphics, symbolFont, symbol.Text, R, StringAlignmentNear,
                                                   Info.AlignmentV(), Info.Angle());
        // The text follows the symbol: to its right, or below it when the
        // text is turned.
        if (Info.Angle() == 0)
            R.X += groesse.Width;
        else
            R.Y += groesse.Width;
        // A space separates the symbol from the name and the end date that follow.
        text = QStringLiteral(" ");
    }
    if (teile.Contains(szaoBezeichng))
        text += zeichen->szBezeichnung + QLatin1Char(' ');
    // The end of the sign's period is appended as "(-> " followed by TTMMText of its end day and
    // month.
    if (teile.Contains(szaoBisDatum))
        text += QStringLiteral("(-> %1)").arg(TTMMText(zeichen->szBisTag, zeichen->szBisMonat));
    if (!text.isEmpty())
        PaintZellTextAusr(Graphics, font, text, R, Info.AlignmentH(), Info.AlignmentV(), Info.Angle());
    // The frame lines use the original Rect, not R after it was moved past the symbol.
    PaintInhaltLinien(Graphics, Info, Rect);
    return true;
}

// Looks up the phase entries of both days and returns false when neither has one. The times use
// the text font and the phase characters use the symbol font; the symbol font starts from
// ProgrammSymbolFont with no style.
bool TFeldKalender::PaintMondphasenInhalt(TMyGraphics& Graphics, const TTagInhaltInfo& Info, const TGPRectF& R,
                                          int32_t NormWoTag, TDateTime Datum, uint16_t Tag, uint16_t Monat,
                                          uint16_t Jahr, ARGB Farbe, uint16_t ZusTag) const
{
    const TMondphase* phase = MondphaseEintrag(Tag, Monat, Jahr);
    const TMondphase* zusPhase = ZusTag != 0 ? MondphaseEintrag(ZusTag, Monat, Jahr) : nullptr;
    if (!phase && !zusPhase)
        return false;
    TFontInfo textFont(TextFontInfo());
    if (Info.SArtEigen())
        textFont.SetName(Info.SArt());
    if (Info.SStyleEigen(Farbschema::ftNormal))
        textFont.SetStyle(Info.SStyle(Farbschema::ftNormal));
    TFontInfo symbolFont(TextFontInfo());
    symbolFont.SetName(QString::fromLatin1(ProgrammSymbolFont));
    symbolFont.SetStyle(TFontStyles());
    for (TFontInfo* f : {&textFont, &symbolFont}) {
        if (Info.SGroesseEigen())
            f->SetSize(Info.SGroesse());
        if (Info.SFarbeEigen(Farbschema::ftNormal))
            f->SetColor(Info.SFarbe(Farbschema::ftNormal));
        // Farbe is applied after the settings' own colour, so a colour from the caller wins.
        if (Farbe != 0)
            f->SetColor(Farbe);
    }
    FillInhaltRect(Graphics, R, NormWoTag, Datum, Tag, Monat, Jahr, tiMPhasenZeit, false);
    // With ZusTag 0, zusPhase is nullptr and is passed first, so PaintMondphasenZeit moves phase
    // into first place.
    if (ZusTag > 14)
        PaintMondphasenZeit(Graphics, textFont, symbolFont, phase, zusPhase, R, Info.AlignmentH(), Info.AlignmentV());
    else
        PaintMondphasenZeit(Graphics, textFont, symbolFont, zusPhase, phase, R, Info.AlignmentH(), Info.AlignmentV());
    PaintInhaltLinien(Graphics, Info, R);
    return true;
}

// Collects runs of text, each with its own font and colour, and draws them in one
// DrawMultiFontText call.
void TFeldKalender::PaintMondphasenZeit(TMyGraphics& Graphics, const TFontInfo& TextFont,
                                        const TFontInfo& SymbolFont, const TMondphase* Phase1,
                                        const TMondphase* Phase2, const TGPRectF& Rect,
                                        StringAlignment HorzAlignment, StringAlignment VertAlignment) const
{
    // The inset is a tenth of a unit but at least 2: a unit width of 30 gives dx 3, and a width of
    // 15 gives 2.
    const float dx = std::max(FEinhBreite / 10, 2.0f);
    const float dy = std::max(FEinhHoehe / 10, 2.0f);
    const TGPRectF r{Rect.X + dx, Rect.Y + dy, Rect.Width - 2 * dx, Rect.Height - 2 * dy};
    const auto zeit = [](const TMondphase& P) {
        uint16_t h = 0, m = 0, s = 0, ms = 0;
        DecodeTime(P.Zeit, h, m, s, ms);
        // The hour is not padded, the minutes are padded to two digits and the seconds are
        // dropped: 9 h 5 min gives " 9:05".
        return QStringLiteral(" %1:%2").arg(h).arg(m, 2, 10, QLatin1Char('0'));
    };
    // fonts owns the created fonts and has to outlive DrawMultiFontText, because fontListe only
    // holds raw pointers into it.
    std::vector<std::unique_ptr<TGPFont>> fonts;
    QStringList texte;
    std::vector<const TGPFont*> fontListe;
    std::vector<ARGB> farben;
    const auto lauf = [&](const QString& Text, const TFontInfo& Font) {
        fonts.push_back(Font.CreateFont(Graphics));
        texte.append(Text);
        fontListe.push_back(fonts.back().get());
        farben.push_back(Font.Color());
    };
    const auto symbolLauf = [&](const TMondphase& P) {
        const TSternzeichenSymbol symbol = SymbolSchriftZeichen(SymbolFont.Name(), QChar(P.Zeichen));
        TFontInfo font(SymbolFont);
        font.SetName(symbol.Font);
        lauf(symbol.Text, font);
    };
    // When Phase1 is null, Phase2 moves into first place and no second phase is drawn. With both
    // phases the runs are symbol 1, "time 1 / ", symbol 2 and then time 2.
    const TMondphase* erste = Phase1 ? Phase1 : Phase2;
    const TMondphase* zweite = Phase1 ? Phase2 : nullptr;
    if (!erste)
        return;
    symbolLauf(*erste);
    lauf(zeit(*erste) + (zweite ? QStringLiteral(" / ") : QString()), TextFont);
    if (zweite) {
        symbolLauf(*zweite);
        lauf(zeit(*zweite), TextFont);
    }
    Graphics.DrawMultiFontText(r, texte, fontListe, farben, HorzAlignment, VertAlignment);
}

// ------------------------------------------------------------------ bands

void TFeldKalender::PaintSchulferien(TMyGraphics& Graphics, const TGPRectF& CellRect, uint16_t Tag, uint16_t Monat,
                                     uint16_t Jahr) const
{
    // Nothing is drawn while the band is hidden or there is no Schulferien store. The band follows
    // AktBundesland, and a colour of 0 passes no colour of its own.
    if (!FTagSchulFerien->Anzeigen() || !Schulferien)
        return;
    TGPRectF r;
    GetInhaltRect(r, CellRect, ZellBereich(FTagSchulFerien->Zelle()));
    Schulferien->PaintZeitraum(Graphics, r, AktBundesland, Tag, Monat, Jahr,
                               FTagSchulFerien->FarbeEigen() ? FTagSchulFerien->Farbe() : 0);
}

void TFeldKalender::PaintUrlaub(TMyGraphics& Graphics, int32_t Kategorie, const TGPRectF& CellRect, uint16_t Tag,
                                uint16_t Monat, uint16_t Jahr) const
{
    // The category number is cast to TUKategorie to pick the band settings for that category.
    const TTagFerienInfo& info = FTagFerienInfos->GetItems(TUKategorie(Kategorie));
    if (!info.Anzeigen() || !Urlaube)
        return;
    TGPRectF r;
    GetInhaltRect(r, CellRect, ZellBereich(info.Zelle()));
    Urlaube->PaintZeitraum(Graphics, r, LayoutGruppe(), TUKategorie(Kategorie), Tag, Monat, Jahr,
                           info.FarbeEigen() ? info.Farbe() : 0);
}

void TFeldKalender::PaintPersonen(TMyGraphics& Graphics, const TGPRectF& CellRect, uint16_t Tag, uint16_t Monat,
                                  uint16_t Jahr) const
{
    if (!PersZeitplaene)
        return;
    const TTerminGruppe* gruppe = LayoutGruppe();
    // Each shown person entry paints its band in its own part of the cell, skipping persons
    // outside the layout's appointment group.
    for (int i = 0; i < FTagPersonenInfos->Count(); ++i) {
        const TTagPersonInfo* info = FTagPersonenInfos->GetItems(i);
        if (!info->Anzeigen())
            continue;
        // A person deleted since, or missing from lists read since, paints nothing.
        const TPersonInfo* person = info->Person();
        if (!person || person->Gruppe() != gruppe)
            continue;
        TGPRectF r;
        GetInhaltRect(r, CellRect, ZellBereich(info->Zelle()));
        PersZeitplaene->PaintZeitraum(Graphics, r, IstVertikal(), Tag, Monat, Jahr, person, 0);
    }
}

void TFeldKalender::PaintRessourcen(TMyGraphics& Graphics, const TGPRectF& CellRect, uint16_t Tag, uint16_t Monat,
                                    uint16_t Jahr) const
{
    if (!ResBelegungen)
        return;
    const TTerminGruppe* gruppe = LayoutGruppe();
    for (int i = 0; i < FTagResInfos->Count(); ++i) {
        const TTagResInfo* info = FTagResInfos->GetItems(i);
        if (!info->Anzeigen())
            continue;
        // Resources are filtered the same way as persons: each needs an existing resource in the
        // layout's appointment group.
        const TRessource* ressource = info->Ressource();
        if (!ressource || ressource->Gruppe() != gruppe)
            continue;
        TGPRectF r;
        GetInhaltRect(r, CellRect, ZellBereich(info->Zelle()));
        ResBelegungen->PaintZeitraum(Graphics, r, IstVertikal(), Tag, Monat, Jahr, ressource, 0);
    }
}
