/*
 * Builds the week calendar object, sets its default settings, copies it and supplies the
 * object-base operations it replaces, then hands painting to PaintWochenKal. Both constructors
 * first create the owned sub-objects, so later steps that write into them through Assign or the
 * defaults always find them present. A new object gets both the horizontal and the vertical
 * default set, so switching arrangement later finds both filled; a copy instead takes every
 * setting from a week calendar source. Font and resource queries walk the same four date areas,
 * top, bottom, left and right, in turn.
 */
#include "calendar/feld_wo_kal.h"

#include "calendar/tag_gitter.h"
#include "calendar/wo_kal_inhalte.h"
#include "calendar/zell_infos.h"
#include "decoration/fill_info.h"
#include "document/feld_resources.h"
#include "drawing/my_graphics.h"
#include "platform/vcl/string_list.h"
#include "text/font_info.h"

#include <QPainter>

namespace {

// Indexed by the TWoKalType ordinal, in the enum's order; GetWoKalTypeListe and GetText both read
// it.
const std::array<const char*, WoKalTypeCount> WoKalTypeNamen = {
    "1 Woche: Tage nebeneinander",
    "1 Woche: Tage untereinander",
    "½ Woche: Tage nebeneinander",
    "½ Woche: Tage untereinander",
};

// Every one of the 19 kinds hidden with the rectangle given, then the
// whole area shown over all its units.
void AlleVerborgen(TZellInhalte& Inhalte, int32_t Breite, int32_t Hoehe)
{
    // The unit counts are set before the rectangle so that {0, 0, Breite-1, Hoehe-1} spans the
    // whole grid; for 7 by 7 that is {0, 0, 6, 6}.
    Inhalte.SetHorzEinheiten(Breite);
    Inhalte.SetVertEinheiten(Hoehe);
    const TZellBereich alles{0, 0, Breite - 1, Hoehe - 1};
    for (int32_t i = 0; i < WKInhaltCount; ++i)
        Inhalte.SetInhaltInfo(TWKInhalt(i), false, alles);
    // Set after the loop, so any hidden state the loop gave the complete kind is replaced.
    Inhalte.SetInhaltInfo(wkiKomplett, true, alles);
}

}  // namespace

void GetWoKalTypeListe(TStringList& Strings)
{
    // Here list index and line number both equal the ordinal.
    Strings.Clear();
    for (int32_t i = 0; i < WoKalTypeCount; ++i)
        Strings.SetNumber(Strings.Add(QString::fromUtf8(WoKalTypeNamen[size_t(i)])), i);
}

// ------------------------------------------------------------ construction

TFeldWochenKal::TFeldWochenKal(TLayoutBereich* Bereich, TPreviewBase* Preview, float PosX, float PosY)
    : TFeldKalBasis(Bereich, Preview, PosX, PosY, ftWochenKal)
{
    // Runs first, since the defaults below write into these sub-objects.
    CreateUnterobjekte();
    SetCanRotate(false);
    FKalenderType = wktWocheHorz;
    FUseParentFont = true;
    SetDoOuterFill(false);
    InnerFill().SetDoFill(false);
    // Both sets are filled whatever the starting arrangement, so either kind of arrangement is
    // ready when chosen later.
    StandardHorz();
    StandardVert();
}

TFeldWochenKal::TFeldWochenKal(const TFeldBasis& Source, bool Copy, float OffsetX, float OffsetY)
    : TFeldKalBasis(Source, Copy, OffsetX, OffsetY)
{
    // Sub-objects are created before copying; for a source that is not a week calendar only the
    // base constructor's copy applies, and these sub-objects keep their start values without the
    // defaults StandardHorz and StandardVert set.
    CreateUnterobjekte();
    if (const auto* woKal = dynamic_cast<const TFeldWochenKal*>(&Source))
        AssignWochenKal(*woKal);
}

TFeldWochenKal::~TFeldWochenKal() = default;

std::unique_ptr<TFeldBasis> TFeldWochenKal::CreateClone(const TFeldBasis& Source)
{
    // A clone is built with Copy false and no offset; CreateCopy passes true with the given
    // offset.
    return std::unique_ptr<TFeldBasis>(new TFeldWochenKal(Source, false, 0, 0));
}

std::unique_ptr<TFeldBasis> TFeldWochenKal::CreateCopy(const TFeldBasis& Source, float OffsetX, float OffsetY)
{
    return std::unique_ptr<TFeldBasis>(new TFeldWochenKal(Source, true, OffsetX, OffsetY));
}

void TFeldWochenKal::CreateUnterobjekte()
{
    FDatOZeile = std::make_unique<TZeilenInfo>(150);
    FDatUZeile = std::make_unique<TZeilenInfo>(100);
    FDatOInhalte = std::make_unique<TZellInhalte>();
    FDatUInhalte = std::make_unique<TZellInhalte>();
    FWoSpaTrLinie = std::make_unique<TTrennlinie>();
    FDatLSpalte = std::make_unique<TSpaltenInfo>(100);
    FDatRSpalte = std::make_unique<TSpaltenInfo>(100);
    FDatLInhalte = std::make_unique<TZellInhalte>();
    FDatRInhalte = std::make_unique<TZellInhalte>();
    FGitterLinien = std::make_unique<TTagGitterLinien>();
    FTagUZFontInfo = std::make_unique<TFontInfo>();
    FTagLinien = std::make_unique<TLinienInfo>(true);
    FTagSpaLinien = std::make_unique<TWKVertLinien>();
    FETerminFont = std::make_unique<TFontInfo>();
    FWTerminFont = std::make_unique<TFontInfo>();
    // The weekly appointment font gets its own colour and italic style, each with its use flag set
    // so they take effect over the inherited font.
    FWTerminFont->SetColor(0xFF0000FF);
    FWTerminFont->SetUseColor(true);
    FWTerminFont->SetItalic(true);
    FWTerminFont->SetUseStyle(true);
}

// ---------------------------------------------------------------- defaults

void TFeldWochenKal::StandardWerte()
{
    // Only the set of the current arrangement is reset; the two horizontal types share
    // StandardHorz and both vertical ones StandardVert.
    if (FKalenderType == wktWocheHorz || FKalenderType == wktHWocheHorz)
        StandardHorz();
    else
        StandardVert();
}

void TFeldWochenKal::StandardHorz()
{
    FZeigeDatOZeile = true;
    TZellInhalte& oben = *FDatOInhalte;
    // In the 7 by 7 grid the date fills columns 0 to 2 in every row, the weekday columns 3 to 6 in
    // rows 1 to 3 and the holiday columns 3 to 6 in rows 3 to 6, so row 3 is shared.
    AlleVerborgen(oben, 7, 7);
    oben.SetInhaltInfo(wkiDatum, true, {0, 0, 2, 6}, StringAlignmentFar, StringAlignmentCenter, 0);
    oben.SetInhaltInfo(wkiWoTag, true, {3, 1, 6, 3}, StringAlignmentNear, StringAlignmentNear, 0);
    oben.SetInhaltInfo(wkiFeiertag, true, {3, 3, 6, 6}, StringAlignmentNear, StringAlignmentFar, 0);
    // The item is fetched after SetInhaltInfo so these extra settings refine what was just set
    // rather than being overwritten by it.
    TTagInhaltInfo& datum = oben.InhaltInfos().Items(wkiDatum);
    datum.SetEigeneFarbe(Farbschema::ftNormal, 0xFF000000);
    datum.SetSGroesseEigen(true);
    datum.SetSGroesse(24);
    datum.SetSStyleEigen(Farbschema::ftNormal, true);
    datum.SetSStyle(Farbschema::ftNormal, TFontStyles{fsBold});
    datum.SetEigeneFarbe(Farbschema::ftSonntag, 0xFFFF0000);
    datum.FuellungNo().SetVerwenden(true);
    datum.FuellungNo().Fuellung().SetBGColor(0xFFF5F5F5);
    oben.InhaltInfos().Items(wkiWoTag).SetEigeneFarbe(Farbschema::ftNormal, 0xFF000000);
    oben.SetWoTagName(tnKomplett);

    FZeigeDatUZeile = false;
    TZellInhalte& unten = *FDatUInhalte;
    // The bottom row is switched off but still given a layout, the weekday over the whole grid, so
    // switching it on shows something at once.
    AlleVerborgen(unten, 7, 7);
    unten.SetInhaltInfo(wkiDatum, false, {2, 2, 4, 4}, StringAlignmentCenter, StringAlignmentCenter, 0);
    unten.SetInhaltInfo(wkiWoTag, true, {0, 0, 6, 6}, StringAlignmentCenter, StringAlignmentCenter, 0);
    unten.SetInhaltInfo(wkiFeiertag, true, {0, 6, 6, 6}, StringAlignmentCenter, StringAlignmentCenter, 0);
}

void TFeldWochenKal::StandardVert()
{
    FNurDatumsfeld = true;
    FSaSoGleichHoch = true;
    FDatLSpalte1 = true;
    FDatLSpalte2 = true;
    TZellInhalte& links = *FDatLInhalte;
    // A 12 by 5 grid: the weekday in column 0, the date in columns 1 and 2, columns 3 to 11 stay
    // hidden.
    AlleVerborgen(links, 12, 5);
    links.SetInhaltInfo(wkiWoTag, true, {0, 0, 0, 4}, StringAlignmentNear, StringAlignmentCenter, 0);
    links.SetInhaltInfo(wkiDatum, true, {1, 0, 2, 4}, StringAlignmentFar, StringAlignmentCenter, 0);
    links.SetWoTagName(tnKurz2);
    links.SetTagDaMonat(true);

    FDatRSpalte1 = false;
    FDatRSpalte2 = false;
    TZellInhalte& rechts = *FDatRInhalte;
    AlleVerborgen(rechts, 7, 7);
    rechts.SetInhaltInfo(wkiDatum, false, {2, 2, 4, 4}, StringAlignmentCenter, StringAlignmentCenter, 0);
    rechts.SetInhaltInfo(wkiWoTag, true, {0, 0, 6, 6}, StringAlignmentCenter, StringAlignmentCenter, 0);
}

// ----------------------------------------------------------------- copying

void TFeldWochenKal::AssignWochenKal(const TFeldWochenKal& Source)
{
    // Self-assignment returns early, so no sub-object is assigned from itself.
    if (&Source == this)
        return;
    // The calendar base part first; the working values FAktWoche and FAktJahr are not taken over,
    // as painting sets them.
    AssignKalBasis(Source);
    FKalenderType = Source.FKalenderType;
    FWochenOffset = Source.FWochenOffset;
    FKWPraefix = Source.FKWPraefix;
    FRaZeigen = Source.FRaZeigen;
    FRaFarbe = Source.FRaFarbe;
    FRaDicke = Source.FRaDicke;

    FZeigeDatOZeile = Source.FZeigeDatOZeile;
    FZeigeDatUZeile = Source.FZeigeDatUZeile;
    FDatOAbstand = Source.FDatOAbstand;
    FDatUAbstand = Source.FDatUAbstand;
    // Sub-objects are copied into this object's own instances through Assign; the owning pointers
    // stay the same.
    FDatOZeile->Assign(*Source.FDatOZeile);
    FDatUZeile->Assign(*Source.FDatUZeile);
    FDatOInhalte->Assign(*Source.FDatOInhalte);
    FDatUInhalte->Assign(*Source.FDatUInhalte);
    FSaSoZusammen = Source.FSaSoZusammen;
    FSaSoDatOZeilen = Source.FSaSoDatOZeilen;
    FSaSoDatUZeilen = Source.FSaSoDatUZeilen;
    FWoHaelfte1 = Source.FWoHaelfte1;

    FNurDatumsfeld = Source.FNurDatumsfeld;
    FDatLSpalte1 = Source.FDatLSpalte1;
    FDatLSpalte2 = Source.FDatLSpalte2;
    FDatLAbstand = Source.FDatLAbstand;
    FDatLSpalte->Assign(*Source.FDatLSpalte);
    FDatLInhalte->Assign(*Source.FDatLInhalte);
    FDatRSpalte1 = Source.FDatRSpalte1;
    FDatRSpalte2 = Source.FDatRSpalte2;
    FDatRAbstand = Source.FDatRAbstand;
    FDatRSpalte->Assign(*Source.FDatRSpalte);
    FDatRInhalte->Assign(*Source.FDatRInhalte);
    FDatLinksRechts = Source.FDatLinksRechts;
    FZweiSpalten = Source.FZweiSpalten;
    FVert2Spalten = Source.FVert2Spalten;
    FLeeresFeldOben = Source.FLeeresFeldOben;
    FWoSpaAbstand = Source.FWoSpaAbstand;
    FWoSpaTrLinie->Assign(*Source.FWoSpaTrLinie);
    FSaSoIn2Zeilen = Source.FSaSoIn2Zeilen;
    FSaSoHorizontal = Source.FSaSoHorizontal;
    FSaSoGleichHoch = Source.FSaSoGleichHoch;
    FVertHalbeWo = Source.FVertHalbeWo;
    FOhneLeereZelle = Source.FOhneLeereZelle;

    FTagZeilenOben = Source.FTagZeilenOben;
    FTagZeilenMitte = Source.FTagZeilenMitte;
    FTagZeilenUnten = Source.FTagZeilenUnten;
    FTagUhrzeiten = Source.FTagUhrzeiten;
    FTagUZVon = Source.FTagUZVon;
    FTagUZBis = Source.FTagUZBis;
    FTagUZSchritt = Source.FTagUZSchritt;
    FTagZS2Zeiten = Source.FTagZS2Zeiten;
    FTagUZZeigen = Source.FTagUZZeigen;
    FTagUZBreite = Source.FTagUZBreite;
    FTagUZFest = Source.FTagUZFest;
    FTagUZRelativ = Source.FTagUZRelativ;
    FTagUZFormat = Source.FTagUZFormat;
    FTagUZFontInfo->Assign(*Source.FTagUZFontInfo);
    FTagUZHorzAusr = Source.FTagUZHorzAusr;
    FTagUZVertAusr = Source.FTagUZVertAusr;
    FTagLinien->Assign(*Source.FTagLinien);
    FTagHLNichtSa = Source.FTagHLNichtSa;
    FTagHLNichtSo = Source.FTagHLNichtSo;
    FTagHLLeerFeld = Source.FTagHLLeerFeld;
    FTagSpalten = Source.FTagSpalten;
    FTagSpaLinien->Assign(*Source.FTagSpaLinien);
    FTagVLNichtSa = Source.FTagVLNichtSa;
    FTagVLNichtSo = Source.FTagVLNichtSo;
    FTagVLLeerFeld = Source.FTagVLLeerFeld;
    FGitterLinien->Assign(*Source.FGitterLinien);
    FETermineZeigen = Source.FETermineZeigen;
    FETerminFont->Assign(*Source.FETerminFont);
    FWTermineZeigen = Source.FWTermineZeigen;
    FWTerminFont->Assign(*Source.FWTerminFont);
    FTermMarkDauer = Source.FTermMarkDauer;
    FTermGTDrehen = Source.FTermGTDrehen;
    FTermGTPfeile = Source.FTermGTPfeile;
}

void TFeldWochenKal::CopyValues(const TFeldBasis& Source)
{
    // The filled-object part is copied here; the calendar base part follows through AssignKalBasis
    // inside AssignWochenKal, and only for a week calendar source.
    TFeldFlaeche::CopyValues(Source);
    if (const auto* woKal = dynamic_cast<const TFeldWochenKal*>(&Source))
        AssignWochenKal(*woKal);
}

// -------------------------------------------------------------- properties

QString TFeldWochenKal::GetFeldTypeName() const { return QStringLiteral("Wochenkalenderfeld"); }

QString TFeldWochenKal::GetText(int32_t, bool) const
{
    // Both arguments are ignored; the text depends only on the arrangement.
    return QString::fromUtf8(WoKalTypeNamen[size_t(FKalenderType)]);
}

void TFeldWochenKal::AdjustInnerRect(TGPRectF& Rect) const
{
    TFeldFlaeche::AdjustInnerRect(Rect);
    // A negative inflate shrinks every side by the frame thickness; with the default 2 the
    // rectangle loses 4 in width and 4 in height.
    if (FRaZeigen)
        Rect.Inflate(-FRaDicke, -FRaDicke);
}

TDateTime TFeldWochenKal::GetCellDate(const TPoint& MousePos) const
{
    // The cell map stays empty, so no point of the view finds a day.
    const TGPPointF c = RectFCenter(OrgRect());
    // The mouse position is made relative to the centre of OrgRect, each coordinate truncated to
    // int.
    return FZellInfos->FindZelle({MousePos.X - int32_t(c.X), MousePos.Y - int32_t(c.Y)});
}

void TFeldWochenKal::GetAktFeldGroesse(bool Oben, float& Breite, float& Hoehe) const
{
    // Days side by side: the cell width, with the height of the top or bottom date row as Oben
    // chooses.
    if (FKalenderType == wktWocheHorz || FKalenderType == wktHWocheHorz) {
        Breite = FZellenBreite;
        Hoehe = Oben ? FDatOZeile->AktHoehe() : FDatUZeile->AktHoehe();
        return;
    }
    // Days one below the other: the date area is square, its side the current width of the left or
    // right date column.
    Breite = Oben ? FDatLSpalte->AktBreite() : FDatRSpalte->AktBreite();
    Hoehe = Breite;
}

bool TFeldWochenKal::ZeigeDatLSpalte(int32_t WoSpalte) const
{
    // With one week column only the first flag counts, whatever WoSpalte is.
    if (!FZweiSpalten)
        return FDatLSpalte1;
    if (WoSpalte == -1)
        return FDatLSpalte1 || FDatLSpalte2;
    // Example: with two columns, the first flag false and the second true, -1 and 1 give true and
    // 0 gives false; any value but 0 and -1 reads the second flag.
    return WoSpalte == 0 ? FDatLSpalte1 : FDatLSpalte2;
}

bool TFeldWochenKal::ZeigeDatRSpalte(int32_t WoSpalte) const
{
    if (!FZweiSpalten)
        return FDatRSpalte1;
    if (WoSpalte == -1)
        return FDatRSpalte1 || FDatRSpalte2;
    return WoSpalte == 0 ? FDatRSpalte1 : FDatRSpalte2;
}

// -------------------------------------------------------- fonts, resources

void TFeldWochenKal::GetUsedFonts(QPainter&)
{
    AddUsedTextFonts({FTagUZFontInfo.get(), FETerminFont.get(), FWTerminFont.get()});
    for (const TZellInhalte* inhalte : {FDatOInhalte.get(), FDatUInhalte.get(), FDatLInhalte.get(), FDatRInhalte.get()}) {
        for (int32_t i = wkiDatum; i < WKInhaltCount; ++i) {
            const TWKInhalt inhalt = TWKInhalt(i);
            // Only the text kinds, those up to wkiSAufUnter plus the name day, and only the shown
            // ones add fonts.
            const bool textArt = inhalt <= wkiSAufUnter || inhalt == wkiNamenstag;
            const TTagInhaltInfo& info = inhalte->InhaltInfos().Items(inhalt);
            if (textArt && info.Anzeigen())
                AddUsedInhaltFonts(info);
        }
    }
}

void TFeldWochenKal::UpdateUsedResources()
{
    // Unlike the font query, every content kind is updated here, shown or not, starting from kind
    // 0.
    TFeldFlaeche::UpdateUsedResources();
    FDatOZeile->UpdateUsedResources();
    FDatUZeile->UpdateUsedResources();
    FDatLSpalte->UpdateUsedResources();
    FDatRSpalte->UpdateUsedResources();
    for (const TZellInhalte* inhalte : {FDatOInhalte.get(), FDatUInhalte.get(), FDatLInhalte.get(), FDatRInhalte.get()})
        for (int32_t i = 0; i < WKInhaltCount; ++i)
            inhalte->InhaltInfos().Items(TWKInhalt(i)).UpdateUsedStruktur();
}

// ----------------------------------------------------------------- painting

void TFeldWochenKal::PaintKalender(TMyGraphics& Graphics, const TGPRectF& OutRect)
{
    // The outer rectangle is copied before the whole week is painted.
    const TGPRectF r = OutRect;
    PaintWochenKal(Graphics, r);
}

