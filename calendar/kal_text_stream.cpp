/*
 * Writes a text field to the layout stream and reads it back from any file version. _Write puts a
 * flag and the type tag first, then the base data and every setting in one fixed order. _Read
 * starts at the base data and, using DateiVersion, reads each group only from the version that
 * carries it, so older files leave newer settings at their current values. Numbers outside their
 * allowed ranges raise a read error, and the glyph cache is reset at the end.
 */
#include "calendar/kal_text.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "document/felder.h"
#include "document/layout_lengths.h"
#include "text/font_info.h"
#include "text/schrift_info.h"
#include "text/text_info.h"

namespace {

// The spans of the lists and the week offset as the object's dialog
// allows them.
constexpr int32_t MaxAnzahl = 12;
constexpr int32_t MaxKWoOffset = 53;
// Month offsets beyond the dialog's range still name a month; a century
// either way keeps every date of the lists a real date.
constexpr int32_t MaxMonOffset = 1200;
// A fill sample at most a hundred line heights wide, its border at most
// ten centimetres.
constexpr float MaxFuellBreite = 100.0f;
constexpr float MaxFuellRDicke = 1000.0f;

// Accepts counts from 1 to 12. Zero, negatives and 13 or more raise a read error.
int32_t ReadAnzahl(TReader& Reader)
{
    const int32_t anzahl = Reader.ReadInteger();
    if (anzahl < 1 || anzahl > MaxAnzahl)
        RaiseReadError();
    return anzahl;
}

}  // namespace

void TFeldText::_Write(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    Writer.WriteInteger(FeldTypeTag(ftText));
    TFeldTextBasis::_Write(Writer);
    Writer.WriteInteger(int32_t(FTextType));
    WriteMonatsTexte(Writer);
    Writer.WriteInteger(int32_t(FVarText));
    Writer.WriteInteger(FKWoOffset);
    Writer.WriteInteger(int32_t(FKWoFormat));
    Writer.WriteString(FKWoText);
    Writer.WriteBoolean(FKWoTextVorKW);
    Writer.WriteInteger(FMonOffset);
    Writer.WriteInteger(int32_t(FMonatName));
    Writer.WriteInteger(int32_t(FMonatFormat));
    Writer.WriteBoolean(FMonatGrossBst);
    Writer.WriteBoolean(FJahrRoem);
    Writer.WriteBoolean(FJahrNeueZeile);
    Writer.WriteString(FVarTextText);
    Writer.WriteInteger(FFeierAnzahl);
    // The order of each boolean list is the stream order, and _Read must take the same fields in
    // the same order.
    for (bool b : {FFeierWochen, FFeierTage, FZeigeOrgEinh, FSonderTage, FFestTage, FDatumAuchMonat, FDatumVornullen,
                   FFeierZusammen, FFeierZeile})
        Writer.WriteBoolean(b);
    Writer.WriteString(FFeierTrenner);
    Writer.WriteInteger(FFerienAnzahl);
    for (bool b : {FFerienWochen, FFerienMark, FFerienZeit})
        Writer.WriteBoolean(b);
    Writer.WriteString(FMengenText);
    Writer.WriteInteger(FSZAnzahl);
    for (bool b : {FSZWochen, FSZMarkierung, FSZSymbol, FSZBezeichnung, FSZZeitraum, FSZTrenner})
        Writer.WriteBoolean(b);
    Writer.WriteInteger(FTermAnzahl);
    for (bool b : {FTermWochen, FTermWTermine, FTermETermine, FTermWTEinzeln, FTermWTNeueZ})
        Writer.WriteBoolean(b);
    Writer.WriteInteger(FZTermAnzahl);
    for (bool b : {FZTermWochen, FZTermEinzeln, FZTermZusammen})
        Writer.WriteBoolean(b);
    Writer.WriteInteger(FLNAnzahl);
    for (bool b : {FLNWochen, FLNFeierTage, FLNSonderTage, FLNUebrige, FLNFuellung})
        Writer.WriteBoolean(b);
    Writer.WriteFloat(FLNFuellBreite);
    // The ARGB value is widened to 64 bits. _Read accepts it back only within 0 to UINT32_MAX.
    Writer.WriteInteger(int64_t(FLNFuellRahmen));
    Writer.WriteFloat(FLNFuellRDicke);
    Writer.WriteInteger(int32_t(FLNText));
    Writer.WriteInteger(int32_t(FLNAnzeige));
    Writer.WriteBoolean(FFarbschema);
}

void TFeldText::WriteMonatsTexte(TWriter& Writer) const
{
    // Every slot writes one presence flag. Present entries then add three flags, font, schrift
    // info, text and text info in that order.
    for (const auto& text : FMonatsTexte) {
        Writer.WriteBoolean(bool(text));
        if (!text)
            continue;
        Writer.WriteBoolean(text->mtUseParentFont);
        Writer.WriteBoolean(text->mtUseParentSInfo);
        Writer.WriteBoolean(text->mtUseParentTInfo);
        text->mtFontInfo->Write(Writer);
        text->mtSchriftInfo->Write(Writer);
        Writer.WriteString(text->mtText);
        text->mtTextInfo->Write(Writer);
    }
}

void TFeldText::ReadMonatsTexte(TReader& Reader, int32_t V)
{
    // Reads as many slots as FMonatsTexte holds, and an absent entry clears its slot. Before
    // version 13, fonts are read with ReadAsFont; before version 22, schrift info is read with
    // ReadV22.
    for (auto& slot : FMonatsTexte) {
        if (!Reader.ReadBoolean()) {
            slot.reset();
            continue;
        }
        auto text = std::make_unique<TMonatsText>();
        text->mtUseParentFont = Reader.ReadBoolean();
        text->mtUseParentSInfo = Reader.ReadBoolean();
        text->mtUseParentTInfo = Reader.ReadBoolean();
        if (V <= 12)
            text->mtFontInfo->ReadAsFont(Reader);
        else
            text->mtFontInfo->Read(Reader);
        if (V < 22)
            text->mtSchriftInfo->ReadV22(Reader);
        else
            text->mtSchriftInfo->Read(Reader);
        text->mtText = Reader.ReadString();
        text->mtTextInfo->Read(Reader);
        // The entry is stored only once it has been fully read. An exception thrown earlier leaves
        // the old slot in place.
        slot = std::move(text);
    }
}

// The text object's head in the form of file versions up to 21.
void TFeldText::ReadAlterKopf(TReader& Reader, int32_t V)
{
    // From version 13, the field takes a fresh ID from GetFelder, when one exists, before reading.
    if (V >= 13 && GetFelder())
        SetID(GetFelder()->GetNextID());
    TFeldFlaeche::_Read(Reader);
    if (V >= 13)
        DefinedFontInfo().Read(Reader);
    else
        DefinedFontInfo().ReadAsFont(Reader);
    SchriftInfo().ReadV22(Reader);
    TextInfo().Read(Reader);
    SetUseParentFont(Reader.ReadBoolean());
    SetText(Reader.ReadString());
    // Up to version 12 the distance is an integer, checked against ±MaxLayoutLength by hand. Later
    // versions store a float in the same range.
    if (V <= 12) {
        const int32_t abstand = Reader.ReadInteger();
        if (abstand < -MaxLayoutLength || abstand > MaxLayoutLength)
            RaiseReadError();
        SetAbstand(float(abstand));
    } else {
        SetAbstand(float(ReadFloatInRange(Reader, -MaxLayoutLength, MaxLayoutLength)));
    }
    // A line height of zero is filled from the font's old line height.
    if (TextInfo().Zeilenhoehe() == 0)
        TextInfo().SetZeilenhoehe(DefinedFontInfo().GetOldLineHeight());
}

void TFeldText::_Read(TReader& Reader)
{
    // The version comes from the global DateiVersion, not from the stream.
    const int32_t V = DateiVersion;
    if (V >= 22)
        TFeldTextBasis::_Read(Reader);
    else
        ReadAlterKopf(Reader, V);
    if (V > 6) {
        FTextType = TTextType(ReadOrdinal(Reader, TextTypeCount));
        ReadMonatsTexte(Reader, V);
    } else {
        // Files up to version 6 hold a single flag: true means ttVar and false means ttFix.
        FTextType = Reader.ReadBoolean() ? ttVar : ttFix;
    }
    FVarText = TVarText(ReadOrdinal(Reader, VarTextCount));
    if (V > 12) {
        FKWoOffset = Reader.ReadInteger();
        if (FKWoOffset < -MaxKWoOffset || FKWoOffset > MaxKWoOffset)
            RaiseReadError();
        // tfZahlR + 1 is passed as the count, so the bound reaches up to tfZahlR.
        FKWoFormat = TTagFormat(ReadOrdinal(Reader, tfZahlR + 1));
        FKWoText = Reader.ReadString();
        FKWoTextVorKW = Reader.ReadBoolean();
    }
    // The month is normalised when it is used, so offsets outside the
    // dialog's range name a month too.
    FMonOffset = Reader.ReadInteger();
    if (FMonOffset < -MaxMonOffset || FMonOffset > MaxMonOffset)
        RaiseReadError();
    FMonatName = TMonatName(ReadOrdinal(Reader, mnKurz1 + 1));
    FMonatFormat = TMonatFormat(ReadOrdinal(Reader, mfRoemP + 1));
    if (V > 12)
        FMonatGrossBst = Reader.ReadBoolean();
    FJahrRoem = Reader.ReadBoolean();
    if (V > 20)
        FJahrNeueZeile = Reader.ReadBoolean();
    if (V > 12)
        FVarTextText = Reader.ReadString();

    FFeierAnzahl = ReadAnzahl(Reader);
    if (V > 13)
        FFeierWochen = Reader.ReadBoolean();
    FFeierTage = Reader.ReadBoolean();
    FZeigeOrgEinh = V >= 22 ? Reader.ReadBoolean() : false;
    FSonderTage = Reader.ReadBoolean();
    FFestTage = Reader.ReadBoolean();
    if (V < 14) {
        // Before version 14 the flag was stored inverted. FFeierZusammen is forced to false, while
        // FDatumVornullen, FFeierZeile and FFeierTrenner keep their values.
        FDatumAuchMonat = !Reader.ReadBoolean();
        FFeierZusammen = false;
    } else {
        FDatumAuchMonat = Reader.ReadBoolean();
        FDatumVornullen = Reader.ReadBoolean();
        FFeierZusammen = Reader.ReadBoolean();
        FFeierZeile = Reader.ReadBoolean();
        if (V > 21)
            FFeierTrenner = Reader.ReadString();
    }

    FFerienAnzahl = ReadAnzahl(Reader);
    if (V > 13)
        FFerienWochen = Reader.ReadBoolean();
    FFerienMark = Reader.ReadBoolean();
    FFerienZeit = Reader.ReadBoolean();

    // Groups newer than the file are skipped and keep the object's current settings.
    if (V > 7) {
        FMengenText = Reader.ReadString();
        FSZAnzahl = ReadAnzahl(Reader);
        if (V > 13)
            FSZWochen = Reader.ReadBoolean();
        FSZMarkierung = Reader.ReadBoolean();
        FSZSymbol = Reader.ReadBoolean();
        FSZBezeichnung = Reader.ReadBoolean();
        FSZZeitraum = Reader.ReadBoolean();
        FSZTrenner = Reader.ReadBoolean();
    }
    if (V > 9) {
        FTermAnzahl = ReadAnzahl(Reader);
        if (V > 13)
            FTermWochen = Reader.ReadBoolean();
        FTermWTermine = Reader.ReadBoolean();
        FTermETermine = Reader.ReadBoolean();
        FTermWTEinzeln = Reader.ReadBoolean();
        FTermWTNeueZ = Reader.ReadBoolean();
    }
    if (V > 13) {
        FZTermAnzahl = ReadAnzahl(Reader);
        FZTermWochen = Reader.ReadBoolean();
        FZTermEinzeln = Reader.ReadBoolean();
        FZTermZusammen = Reader.ReadBoolean();
    }
    if (V > 21) {
        FLNAnzahl = ReadAnzahl(Reader);
        FLNWochen = Reader.ReadBoolean();
        FLNFeierTage = Reader.ReadBoolean();
        FLNSonderTage = Reader.ReadBoolean();
        FLNUebrige = Reader.ReadBoolean();
        FLNFuellung = Reader.ReadBoolean();
        FLNFuellBreite = ReadSingleIn(Reader, 0, MaxFuellBreite);
        const int64_t rahmen = Reader.ReadInt64();
        // Negative values or values wider than 32 bits raise a read error before the narrowing to
        // ARGB.
        if (rahmen < 0 || rahmen > int64_t(UINT32_MAX))
            RaiseReadError();
        FLNFuellRahmen = ARGB(rahmen);
        FLNFuellRDicke = ReadSingleIn(Reader, 0, MaxFuellRDicke);
        FLNText = TTextLandName(ReadOrdinal(Reader, TextLandNameCount));
        FLNAnzeige = TAnzLandName(ReadOrdinal(Reader, AnzLandNameCount));
    }
    if (V > 22)
        FFarbschema = Reader.ReadBoolean();
    // Glyphs cached for the text before reading are dropped.
    ResetTextChars();
}
