// The calendar object's stream record: the type tag, the filled object's
// record and the calendar's settings, read by the version of the file.

#include "calendar/feld_kalender.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "calendar/fam_planer_infos.h"
#include "calendar/kal_planer_infos.h"
#include "calendar/tag_gitter.h"
#include "calendar/tag_notizen.h"
#include "calendar/zell_infos.h"
#include "calendar_data/personen.h"
#include "calendar_data/ressourcen.h"
#include "calendar_data/urlaub.h"
#include "decoration/fill_info.h"
#include "decoration/hand_line.h"
#include "drawing/gp_colors.h"
#include "text/font_info.h"
#include "text/text_info.h"

namespace {

// Lengths in page units: finite and not negative.
constexpr float MaxLaenge = 100000;
// Bounds of the values read below: line thicknesses, then month counts, which also bound
// FMB1AnzSpalten.
constexpr float MaxDicke = 200;
// Fractions of the design calendar.
constexpr float MaxAnteil = 100;
constexpr int32_t MaxMonate = 24;
// The month offset the editors allow.
constexpr int32_t MinMonatOffset = -12;
constexpr int32_t MaxMonatOffset = 23;
// Rows of a month block.
constexpr int32_t MaxZeilen = 6;

// Each float reader passes its range to ReadSingleIn: lengths up to 100000, thicknesses up to 200,
// fractions up to 100.
float LiesLaenge(TReader& Reader) { return ReadSingleIn(Reader, 0, MaxLaenge); }
float LiesDicke(TReader& Reader) { return ReadSingleIn(Reader, 0, MaxDicke); }
float LiesAnteil(TReader& Reader) { return ReadSingleIn(Reader, 0, MaxAnteil); }
// A current file stores a colour as an integer whose low 32 bits are the ARGB value. An older file
// stores a TColor, which ColorToARGB converts.
ARGB LiesFarbe(TReader& Reader) { return ARGB(uint32_t(Reader.ReadInt64())); }
ARGB LiesAlteFarbe(TReader& Reader) { return ColorToARGB(TColor(Reader.ReadInteger())); }

// Accepts Min and Max themselves and raises a read error otherwise. For example, a month offset of
// 24 fails against the bound of 23.
int32_t LiesZahl(TReader& Reader, int32_t Min, int32_t Max)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < Min || wert > Max)
        RaiseReadError();
    return wert;
}

// Files before version 13 store a thickness as a whole number from 0 to 200.
float LiesAlteDicke(TReader& Reader) { return float(LiesZahl(Reader, 0, int32_t(MaxDicke))); }

}  // namespace

void TFeldKalender::_Write(TWriter& Writer) const
{
    // The flag and the type tag come before the filled object's record; _Read begins at that
    // record.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(int32_t(FeldTypeTag(ftKalender)));
    TFeldFlaeche::_Write(Writer);
    WriteKalender(Writer);
}

// Always writes the newest layout, every field without a condition. The order must match
// ReadKalender and ReadDesign field for field, or every later value is read in the wrong place.
void TFeldKalender::WriteKalender(TWriter& Writer) const
{
    FFontInfo->Write(Writer);
    Writer.WriteBoolean(FUseParentFont);
    Writer.WriteInteger(int32_t(FKalenderType));
    Writer.WriteInteger(FMonatOffset);
    Writer.WriteInteger(FAnzMonate);
    Writer.WriteBoolean(FKWPraefix);
    FKWFontInfo->Write(Writer);
    FKWTextInfo->Write(Writer);
    FHGitter->Write(Writer);
    FVGitter->Write(Writer);
    Writer.WriteBoolean(FSpKopf);
    FSpKopfInfo->Write(Writer);
    Writer.WriteBoolean(FZeKopf);
    FZeKopfInfo->Write(Writer);
    Writer.WriteBoolean(FRaZeigen);
    Writer.WriteBoolean(FRaKomplett);
    // Colours are written as their unsigned 32-bit ARGB value, which LiesFarbe reads back.
    Writer.WriteInteger(uint32_t(FRaFarbe));
    Writer.WriteFloat(FRaDicke);
    Writer.WriteBoolean(FRaAlsHandLinie);
    FRaHandLinie->Write(Writer);
    Writer.WriteInteger(FHorzEinheiten);
    Writer.WriteInteger(FVertEinheiten);
    FTagInhaltInfos->Write(Writer);
    FTagFerienInfos->Write(Writer);
    FInfoTrenner->Write(Writer);
    Writer.WriteInteger(int32_t(FNTArten));
    Writer.WriteInteger(int32_t(FNTReihenfolge));
    Writer.WriteBoolean(FNTAlphabetisch);
    Writer.WriteInteger(FNTDieErsten);
    Writer.WriteInteger(int32_t(FMonatName));
    Writer.WriteInteger(int32_t(FMonatFormat));
    Writer.WriteBoolean(FMonatGrossBst);
    FMonatFontInfo->Write(Writer);
    FMonatTextInfo->Write(Writer);
    Writer.WriteInteger(int32_t(FTagDaFormat));
    FTagDaFontInfo->Write(Writer);
    FTagDaTextInfo->Write(Writer);
    Writer.WriteInteger(int32_t(FWoTagName));
    Writer.WriteBoolean(FWoTagGrossBst);
    FWoTagFontInfo->Write(Writer);
    FWoTagTextInfo->Write(Writer);
    Writer.WriteInteger(uint32_t(FWoTagSaColor));
    Writer.WriteInteger(uint32_t(FWoTagSoColor));
    Writer.WriteBoolean(FWoTagSaColorUse);
    Writer.WriteBoolean(FWoTagSoColorUse);
    WriteFontStyleFlags(Writer, FWoTagSaStyle);
    WriteFontStyleFlags(Writer, FWoTagSoStyle);
    Writer.WriteBoolean(FWoTagSaStyleUse);
    Writer.WriteBoolean(FWoTagSoStyleUse);
    Writer.WriteInteger(FZeilen);
    Writer.WriteInteger(int32_t(FTageDoppelt));
    Writer.WriteInteger(int32_t(FMB2Spalten));
    Writer.WriteBoolean(FNurMonat);
    Writer.WriteInteger(uint32_t(FFremdFarbe));
    Writer.WriteBoolean(FImmer31);
    Writer.WriteBoolean(FDynGroesse);
    Writer.WriteInteger(int32_t(FM2SUmbruch));
    Writer.WriteBoolean(FM2SKastenFest);
    Writer.WriteBoolean(FM2SZeilenFest);
    Writer.WriteInteger(int32_t(FM2ZAusr));
    Writer.WriteFloat(FSpAbstand);
    Writer.WriteFloat(FZeAbstand);
    Writer.WriteBoolean(FDynZeilenHoehe);
    Writer.WriteBoolean(FLZFuellen);
    FLZFuellung->Write(Writer);
    Writer.WriteBoolean(FLZFuelleKopf);
    Writer.WriteBoolean(FMH2Immer37);
    Writer.WriteBoolean(FMV2Immer37);
    Writer.WriteInteger(FMB1AnzSpalten);
    Writer.WriteInteger(int32_t(FMB1SpaBreiten));
    Writer.WriteString(FMB1KWText);
    Writer.WriteFloat(FMB1KWAbstOben);
    Writer.WriteFloat(FMB1KWAbstUnten);
    FMB1KWKopfZeile->Write(Writer);
    FTagGitterLinien->Write(Writer);
    FTagSchulFerien->Write(Writer);
    FTagPersonenInfos->Write(Writer);
    FTagResInfos->Write(Writer);
    FNotizen->Write(Writer);
    FBilder->Write(Writer);
    // Eight half-month flags in this order. ReadKalender reads the first seven in any current file
    // and FHM2Immer16 only from version 20.
    for (const bool wert :
         {FHMVertikal, FHMDrehen, FHMHaelfte2, FHM1Feb14, FHM1Bis16, FHM2Feb15, FHM2Ab17, FHM2Immer16})
        Writer.WriteBoolean(wert);
    FFamPlaInfos->Write(Writer);
    FKalPlaInfos->Write(Writer);
    Writer.WriteBoolean(FFarbSchema);
    Writer.WriteInteger(int32_t(FDesignart));
    Writer.WriteInteger(int32_t(FDK4x4JahrPos));
    Writer.WriteInteger(int32_t(FDK5x5JahrPos));
    Writer.WriteBoolean(FDKAussenAbstRel);
    Writer.WriteFloat(FDKAussenAbstFest);
    Writer.WriteFloat(FDKAussenAbstProz);
    Writer.WriteBoolean(FDKMonBlkAbstRel);
    Writer.WriteFloat(FDKMonBlkAbstFest);
    Writer.WriteFloat(FDKMonBlkAbstProz);
    Writer.WriteBoolean(FDKFillRund);
    Writer.WriteBoolean(FDKInnenAbstRel);
    Writer.WriteFloat(FDKInnenAbstFest);
    Writer.WriteFloat(FDKInnenAbstProz);
    Writer.WriteString(FDKJahrFontName);
    WriteFontStyleFlags(Writer, FDKJahrFontStyle);
    Writer.WriteBoolean(FDKJahrSizeRel);
    Writer.WriteFloat(FDKJahrSizeFest);
    Writer.WriteFloat(FDKJahrSizeProz);
    // Text fill and background alternate for each index, so both arrays are read back in the same
    // interleaved order.
    for (size_t i = 0; i < FDKJahrTextFill.size(); ++i) {
        FDKJahrTextFill[i]->Write(Writer);
        FDKJahrHintergr[i]->Write(Writer);
    }
    Writer.WriteBoolean(FDKJahrInUhr);
    Writer.WriteBoolean(FDK5x5FillEmpty);
    // Only the fields B to E belong to the record.
    for (size_t i = 1; i <= 4; ++i)
        FDK5x5EmptyFill[i]->Write(Writer);
    Writer.WriteBoolean(FDK5x5EmptyRund);
    FDK5x5JahrFont->Write(Writer);
    Writer.WriteBoolean(FDK6u6Vertikal);
    Writer.WriteBoolean(FDK6u6InZeilen);
    Writer.WriteString(FDK6u6JahrFont);
    WriteFontStyleFlags(Writer, FDK6u6JahrStyle);
    FDK6u6JahrFill->Write(Writer);
}

void TFeldKalender::_Read(TReader& Reader)
{
    TFeldFlaeche::_Read(Reader);
    ReadKalender(Reader);
}

void TFeldKalender::ReadGitterV12(TReader& Reader)
{
    // Before version 13 the grid lines were stored as pairs, horizontal first: show flags,
    // whole-number thicknesses, then TColor colours. Files of that age have no hand lines, so both
    // are turned off.
    FHGitter->SetAnzeigen(Reader.ReadBoolean());
    FVGitter->SetAnzeigen(Reader.ReadBoolean());
    FHGitter->SetDicke(LiesAlteDicke(Reader));
    FVGitter->SetDicke(LiesAlteDicke(Reader));
    FHGitter->SetFarbe(LiesAlteFarbe(Reader));
    FVGitter->SetFarbe(LiesAlteFarbe(Reader));
    FHGitter->SetAlsHandLinie(false);
    FVGitter->SetAlsHandLinie(false);
}

void TFeldKalender::ReadKalender(TReader& Reader)
{
    // Version 13 divides the old layout from the current one. Files before 13 stop after FM2ZAusr,
    // and every field after that keeps its present value. Later fields depend on versions 5, 18,
    // 20, 22 and 23.
    const int32_t v = DateiVersion;
    const bool neu = v >= 13;
    if (neu)
        FFontInfo->Read(Reader);
    else
        FFontInfo->ReadAsFont(Reader);
    FUseParentFont = Reader.ReadBoolean();
    // Enums are read with their count as the upper bound. Where the count is not named, the last
    // member plus one stands for it, as with ntaWeibliche + 1.
    FKalenderType = TKalenderType(ReadOrdinal(Reader, KalenderTypeCount));
    // The offset must lie in -12 to 23 and the month count in 1 to 24; other values raise a read
    // error.
    FMonatOffset = LiesZahl(Reader, MinMonatOffset, MaxMonatOffset);
    FAnzMonate = LiesZahl(Reader, 1, MaxMonate);
    FKWPraefix = Reader.ReadBoolean();
    if (neu) {
        FKWFontInfo->Read(Reader);
        FKWTextInfo->Read(Reader);
        FHGitter->Read(Reader);
        FVGitter->Read(Reader);
    } else {
        ReadGitterV12(Reader);
    }
    FSpKopf = Reader.ReadBoolean();
    FSpKopfInfo->Read(Reader);
    FZeKopf = Reader.ReadBoolean();
    FZeKopfInfo->Read(Reader);
    FRaZeigen = Reader.ReadBoolean();
    FRaKomplett = Reader.ReadBoolean();
    FRaFarbe = neu ? LiesFarbe(Reader) : LiesAlteFarbe(Reader);
    FRaDicke = neu ? LiesDicke(Reader) : LiesAlteDicke(Reader);
    // Files before version 18 get no hand-line frame.
    FRaAlsHandLinie = false;
    if (v >= 18) {
        FRaAlsHandLinie = Reader.ReadBoolean();
        FRaHandLinie->Read(Reader);
    }
    FHorzEinheiten = LiesZahl(Reader, 1, MaxTagEinheiten);
    FVertEinheiten = LiesZahl(Reader, 1, MaxTagEinheiten);
    FTagInhaltInfos->Read(Reader);
    // The holiday infos get the version, so they can choose their own layout.
    FTagFerienInfos->Read(Reader, v);
    if (v >= 5)
        FInfoTrenner->Read(Reader);
    if (v >= 22) {
        // The four NT settings exist from version 22; older files keep the current values.
        FNTArten = TNTArten(ReadOrdinal(Reader, ntaWeibliche + 1));
        FNTReihenfolge = TNTReihenfolge(ReadOrdinal(Reader, ntrMdannW + 1));
        FNTAlphabetisch = Reader.ReadBoolean();
        FNTDieErsten = LiesZahl(Reader, 0, INT32_MAX);
    }
    FMonatName = TMonatName(ReadOrdinal(Reader, mnKurz1 + 1));
    FMonatFormat = TMonatFormat(ReadOrdinal(Reader, mfRoemP + 1));
    if (neu)
        FMonatGrossBst = Reader.ReadBoolean();
    FMonatFontInfo->Read(Reader);
    FMonatTextInfo->Read(Reader);
    // Before version 13 the week number had no font and text of its own, so it takes the month's.
    if (!neu) {
        FKWFontInfo->Assign(*FMonatFontInfo);
        FKWTextInfo->Assign(*FMonatTextInfo);
    }
    FTagDaFormat = TTagFormat(ReadOrdinal(Reader, tfZahlR + 1));
    FTagDaFontInfo->Read(Reader);
    FTagDaTextInfo->Read(Reader);
    FWoTagName = TWoTagName(ReadOrdinal(Reader, tnKurz1 + 1));
    if (neu)
        FWoTagGrossBst = Reader.ReadBoolean();
    FWoTagFontInfo->Read(Reader);
    FWoTagTextInfo->Read(Reader);
    FWoTagSaColor = neu ? LiesFarbe(Reader) : LiesAlteFarbe(Reader);
    FWoTagSoColor = neu ? LiesFarbe(Reader) : LiesAlteFarbe(Reader);
    FWoTagSaColorUse = Reader.ReadBoolean();
    FWoTagSoColorUse = Reader.ReadBoolean();
    if (neu) {
        FWoTagSaStyle = ReadFontStyleFlags(Reader);
        FWoTagSoStyle = ReadFontStyleFlags(Reader);
        FWoTagSaStyleUse = Reader.ReadBoolean();
        FWoTagSoStyleUse = Reader.ReadBoolean();
    }
    FZeilen = LiesZahl(Reader, 1, MaxZeilen);
    FTageDoppelt = TTageDoppelt(ReadOrdinal(Reader, TageDoppeltCount));
    if (neu)
        FMB2Spalten = TMonSpalten(ReadOrdinal(Reader, MonSpaltenCount));
    else
        FMB2Spalten = Reader.ReadBoolean() ? msImmerSechs : msMindFuenf;
    FNurMonat = Reader.ReadBoolean();
    FFremdFarbe = neu ? LiesFarbe(Reader) : LiesAlteFarbe(Reader);
    FImmer31 = Reader.ReadBoolean();
    if (neu)
        FDynGroesse = Reader.ReadBoolean();
    FM2SUmbruch = TM2SUmbruch(ReadOrdinal(Reader, M2SUmbruchCount));
    FM2SKastenFest = Reader.ReadBoolean();
    FM2SZeilenFest = Reader.ReadBoolean();
    FM2ZAusr = TM2ZAusr(ReadOrdinal(Reader, M2ZAusrCount));
    // Older files end here, so FSpAbstand onward keep their present values.
    if (!neu)
        return;

    FSpAbstand = LiesLaenge(Reader);
    FZeAbstand = LiesLaenge(Reader);
    FDynZeilenHoehe = Reader.ReadBoolean();
    FLZFuellen = Reader.ReadBoolean();
    FLZFuellung->Read(Reader);
    FLZFuelleKopf = Reader.ReadBoolean();
    FMH2Immer37 = Reader.ReadBoolean();
    FMV2Immer37 = Reader.ReadBoolean();
    // The column count of the month block may range from 1 to 24.
    FMB1AnzSpalten = LiesZahl(Reader, 1, MaxMonate);
    FMB1SpaBreiten = TSpaBreiten(ReadOrdinal(Reader, SpaBreitenCount));
    FMB1KWText = Reader.ReadString();
    FMB1KWAbstOben = LiesLaenge(Reader);
    FMB1KWAbstUnten = LiesLaenge(Reader);
    FMB1KWKopfZeile->Read(Reader);
    FTagGitterLinien->Read(Reader);
    FTagSchulFerien->Read(Reader, v);
    FTagPersonenInfos->Read(Reader);
    FTagResInfos->Read(Reader);
    FNotizen->Read(Reader);
    FBilder->Read(Reader);
    // The first seven half-month flags; the eighth exists only from version 20.
    for (bool* wert : {&FHMVertikal, &FHMDrehen, &FHMHaelfte2, &FHM1Feb14, &FHM1Bis16, &FHM2Feb15, &FHM2Ab17})
        *wert = Reader.ReadBoolean();
    if (v >= 20)
        FHM2Immer16 = Reader.ReadBoolean();
    FFamPlaInfos->Read(Reader);
    FKalPlaInfos->Read(Reader);
    // The design settings exist from version 23.
    if (v >= 23)
        ReadDesign(Reader);
}

void TFeldKalender::ReadDesign(TReader& Reader)
{
    // Reads in exactly the order WriteKalender writes from FFarbSchema onward.
    FFarbSchema = Reader.ReadBoolean();
    FDesignart = TDesignarten(ReadOrdinal(Reader, DesignartenCount));
    FDK4x4JahrPos = TDesign4x4JahrPos(ReadOrdinal(Reader, Design4x4JahrPosCount));
    FDK5x5JahrPos = TDesign5x5JahrPos(ReadOrdinal(Reader, Design5x5JahrPosCount));
    FDKAussenAbstRel = Reader.ReadBoolean();
    FDKAussenAbstFest = LiesLaenge(Reader);
    FDKAussenAbstProz = LiesAnteil(Reader);
    FDKMonBlkAbstRel = Reader.ReadBoolean();
    FDKMonBlkAbstFest = LiesLaenge(Reader);
    FDKMonBlkAbstProz = LiesAnteil(Reader);
    FDKFillRund = Reader.ReadBoolean();
    FDKInnenAbstRel = Reader.ReadBoolean();
    FDKInnenAbstFest = LiesLaenge(Reader);
    FDKInnenAbstProz = LiesAnteil(Reader);
    FDKJahrFontName = Reader.ReadString();
    FDKJahrFontStyle = ReadFontStyleFlags(Reader);
    FDKJahrSizeRel = Reader.ReadBoolean();
    FDKJahrSizeFest = LiesLaenge(Reader);
    FDKJahrSizeProz = LiesAnteil(Reader);
    // FDKJahrTextFill's size sets the count for both arrays, so FDKJahrHintergr needs at least as
    // many entries.
    for (size_t i = 0; i < FDKJahrTextFill.size(); ++i) {
        FDKJahrTextFill[i]->Read(Reader);
        FDKJahrHintergr[i]->Read(Reader);
    }
    FDKJahrInUhr = Reader.ReadBoolean();
    FDK5x5FillEmpty = Reader.ReadBoolean();
    // Fields B to E; the others keep the values they had.
    for (size_t i = 1; i <= 4; ++i)
        FDK5x5EmptyFill[i]->Read(Reader);
    FDK5x5EmptyRund = Reader.ReadBoolean();
    FDK5x5JahrFont->Read(Reader);
    FDK6u6Vertikal = Reader.ReadBoolean();
    FDK6u6InZeilen = Reader.ReadBoolean();
    FDK6u6JahrFont = Reader.ReadString();
    FDK6u6JahrStyle = ReadFontStyleFlags(Reader);
    FDK6u6JahrFill->Read(Reader);
}
