// The week calendar's stream record: the type tag, the filled object's
// record and the week calendar's settings, read by the version of the file.

#include "calendar/feld_wo_kal.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "calendar/tag_gitter.h"
#include "calendar/wo_kal_inhalte.h"
#include "calendar/zell_infos.h"
#include "text/font_info.h"

namespace {

// Upper bounds passed to ReadSingleIn for lengths (through LiesLaenge), the frame thickness
// FRaDicke and the percentage FTagUZRelativ.
constexpr float MaxLaenge = 100000;
constexpr float MaxDicke = 200;
constexpr float MaxProzent = 100;
// The bounds the property pages set.
constexpr int32_t MinWochenOffset = -53;
constexpr int32_t MaxWochenOffset = 106;
constexpr int32_t MaxDatZeilen = 9;
constexpr int32_t MaxTagZeilen = 12;
constexpr int32_t MaxTagSpalten = 30;
constexpr int32_t MaxStunde = 23;

// Every distance in the record is read through here, so each one is limited to the range 0 to
// MaxLaenge.
float LiesLaenge(TReader& Reader) { return ReadSingleIn(Reader, 0, MaxLaenge); }

// Reads one integer and raises a read error when it lies outside Min..Max, both ends included. For
// example, with the range 1..MaxDatZeilen a stored 0 or 10 stops the read instead of being stored.
int32_t LiesZahl(TReader& Reader, int32_t Min, int32_t Max)
{
    const int32_t wert = Reader.ReadInteger();
    if (wert < Min || wert > Max)
        RaiseReadError();
    return wert;
}

// Layouts up to version 21 number the alignments of the time labels in
// their own way: horizontally near, far, centre; vertically near, centre,
// far.
StringAlignment LiesAlteAusrichtung(TReader& Reader, bool Horizontal)
{
    // Old files hold 0..2, and LiesZahl rejects anything else. A horizontal 1 (far) becomes
    // StringAlignmentFar and a horizontal 2 (centre) becomes StringAlignmentCenter. A horizontal 0
    // and every vertical value are cast unchanged, because their order already matches
    // StringAlignment's near, centre, far.
    const int32_t wert = LiesZahl(Reader, 0, 2);
    if (Horizontal && wert == 1)
        return StringAlignmentFar;
    if (Horizontal && wert == 2)
        return StringAlignmentCenter;
    return StringAlignment(wert);
}

}  // namespace

// A leading true and the type tag come before the base area's record, and _Read starts with the
// base record and reads neither of them. Every field after these two must follow the exact order
// in which ReadWochenKal reads it back.
void TFeldWochenKal::_Write(TWriter& Writer) const
{
    Writer.WriteBoolean(true);
    Writer.WriteInteger(int32_t(FeldTypeTag(ftWochenKal)));
    TFeldFlaeche::_Write(Writer);

    FFontInfo->Write(Writer);
    Writer.WriteBoolean(FUseParentFont);
    Writer.WriteInteger(int32_t(FKalenderType));
    Writer.WriteInteger(FWochenOffset);
    Writer.WriteBoolean(FKWPraefix);

    Writer.WriteBoolean(FSaSoZusammen);
    Writer.WriteInteger(FSaSoDatOZeilen);
    Writer.WriteInteger(FSaSoDatUZeilen);

    Writer.WriteBoolean(FZeigeDatOZeile);
    Writer.WriteFloat(FDatOAbstand);
    FDatOZeile->Write(Writer);
    FDatOInhalte->Write(Writer);

    Writer.WriteBoolean(FZeigeDatUZeile);
    Writer.WriteFloat(FDatUAbstand);
    FDatUZeile->Write(Writer);
    FDatUInhalte->Write(Writer);

    Writer.WriteBoolean(FWoHaelfte1);
    Writer.WriteBoolean(FZweiSpalten);
    Writer.WriteBoolean(FSaSoIn2Zeilen);
    Writer.WriteBoolean(FSaSoHorizontal);
    Writer.WriteBoolean(FSaSoGleichHoch);

    Writer.WriteInteger(int32_t(FVert2Spalten));
    Writer.WriteBoolean(FLeeresFeldOben);
    Writer.WriteFloat(FWoSpaAbstand);
    FWoSpaTrLinie->Write(Writer);

    Writer.WriteBoolean(FNurDatumsfeld);
    Writer.WriteBoolean(FDatLinksRechts);
    Writer.WriteBoolean(FDatLSpalte1);
    Writer.WriteBoolean(FDatLSpalte2);
    Writer.WriteFloat(FDatLAbstand);
    FDatLSpalte->Write(Writer);
    FDatLInhalte->Write(Writer);

    Writer.WriteBoolean(FDatRSpalte1);
    Writer.WriteBoolean(FDatRSpalte2);
    Writer.WriteFloat(FDatRAbstand);
    FDatRSpalte->Write(Writer);
    FDatRInhalte->Write(Writer);

    FGitterLinien->Write(Writer);

    Writer.WriteInteger(int32_t(FVertHalbeWo));
    Writer.WriteBoolean(FOhneLeereZelle);
    Writer.WriteBoolean(FTagUhrzeiten);
    // No count is stored; one flag is written per element, so the reader depends on FTagUZZeigen
    // having the same size.
    for (const bool zeigen : FTagUZZeigen)
        Writer.WriteBoolean(zeigen);
    Writer.WriteBoolean(FTagUZBreite);
    Writer.WriteFloat(FTagUZFest);
    Writer.WriteFloat(FTagUZRelativ);
    Writer.WriteInteger(int32_t(FTagUZFormat));
    FTagUZFontInfo->Write(Writer);

    Writer.WriteInteger(int32_t(FTagUZHorzAusr));
    Writer.WriteInteger(int32_t(FTagUZVertAusr));

    Writer.WriteInteger(FTagUZVon);
    Writer.WriteInteger(FTagUZBis);
    Writer.WriteInteger(int32_t(FTagUZSchritt));
    Writer.WriteBoolean(FTagZS2Zeiten);
    Writer.WriteInteger(FTagZeilenOben);
    Writer.WriteInteger(FTagZeilenMitte);
    Writer.WriteInteger(FTagZeilenUnten);

    FTagLinien->Write(Writer);
    Writer.WriteInteger(FTagSpalten);
    FTagSpaLinien->Write(Writer);

    // These seven flags are written in the order ReadWochenKal reads them one at a time.
    // Reordering this list changes the meaning of every stored file.
    for (const bool wert :
         {FTagHLNichtSa, FTagHLNichtSo, FTagHLLeerFeld, FTagVLNichtSa, FTagVLNichtSo, FTagVLLeerFeld, FETermineZeigen})
        Writer.WriteBoolean(wert);

    FETerminFont->Write(Writer);
    Writer.WriteBoolean(FWTermineZeigen);
    FWTerminFont->Write(Writer);

    Writer.WriteBoolean(FTermMarkDauer);
    Writer.WriteBoolean(FTermGTDrehen);
    Writer.WriteBoolean(FTermGTPfeile);

    FHGitter->Write(Writer);
    FVGitter->Write(Writer);

    Writer.WriteBoolean(FRaZeigen);
    // The colour is written as an unsigned 32-bit value. The reader takes it back with ReadInt64
    // and cuts it to 32 bits.
    Writer.WriteInteger(uint32_t(FRaFarbe));
    Writer.WriteFloat(FRaDicke);

    FInfoTrenner->Write(Writer);

    Writer.WriteFloat(FSpAbstand);
    Writer.WriteFloat(FZeAbstand);
}

void TFeldWochenKal::_Read(TReader& Reader)
{
    // The base area's record comes first, then the week-calendar settings, in the order _Write
    // wrote them after the tag.
    TFeldFlaeche::_Read(Reader);
    ReadWochenKal(Reader);
}

void TFeldWochenKal::ReadWochenKal(TReader& Reader)
{
    FFontInfo->Read(Reader);
    FUseParentFont = Reader.ReadBoolean();
    // Enumerations are read through ReadOrdinal, with the number of values of their type as the
    // limit.
    FKalenderType = TWoKalType(ReadOrdinal(Reader, WoKalTypeCount));
    FWochenOffset = LiesZahl(Reader, MinWochenOffset, MaxWochenOffset);
    FKWPraefix = Reader.ReadBoolean();

    FSaSoZusammen = Reader.ReadBoolean();
    // Each combined weekend date area keeps at least one row, so a stored 0 raises a read error.
    FSaSoDatOZeilen = LiesZahl(Reader, 1, MaxDatZeilen);
    FSaSoDatUZeilen = LiesZahl(Reader, 1, MaxDatZeilen);

    FZeigeDatOZeile = Reader.ReadBoolean();
    FDatOAbstand = LiesLaenge(Reader);
    FDatOZeile->Read(Reader);
    FDatOInhalte->Read(Reader);

    FZeigeDatUZeile = Reader.ReadBoolean();
    FDatUAbstand = LiesLaenge(Reader);
    FDatUZeile->Read(Reader);
    FDatUInhalte->Read(Reader);

    FWoHaelfte1 = Reader.ReadBoolean();
    FZweiSpalten = Reader.ReadBoolean();
    FSaSoIn2Zeilen = Reader.ReadBoolean();
    FSaSoHorizontal = Reader.ReadBoolean();
    FSaSoGleichHoch = Reader.ReadBoolean();

    FVert2Spalten = TWKVert2Spalten(ReadOrdinal(Reader, WKVert2SpaltenCount));
    FLeeresFeldOben = Reader.ReadBoolean();
    FWoSpaAbstand = LiesLaenge(Reader);
    FWoSpaTrLinie->Read(Reader);

    FNurDatumsfeld = Reader.ReadBoolean();
    FDatLinksRechts = Reader.ReadBoolean();
    FDatLSpalte1 = Reader.ReadBoolean();
    FDatLSpalte2 = Reader.ReadBoolean();
    FDatLAbstand = LiesLaenge(Reader);
    FDatLSpalte->Read(Reader);
    FDatLInhalte->Read(Reader);

    FDatRSpalte1 = Reader.ReadBoolean();
    FDatRSpalte2 = Reader.ReadBoolean();
    FDatRAbstand = LiesLaenge(Reader);
    FDatRSpalte->Read(Reader);
    FDatRInhalte->Read(Reader);

    FGitterLinien->Read(Reader);

    FVertHalbeWo = TWKVertHalbeWo(ReadOrdinal(Reader, WKVertHalbeWoCount));
    FOhneLeereZelle = Reader.ReadBoolean();
    FTagUhrzeiten = Reader.ReadBoolean();
    for (bool& zeigen : FTagUZZeigen)
        zeigen = Reader.ReadBoolean();
    FTagUZBreite = Reader.ReadBoolean();
    FTagUZFest = LiesLaenge(Reader);
    FTagUZRelativ = ReadSingleIn(Reader, 0, MaxProzent);
    FTagUZFormat = TUZFormat(ReadOrdinal(Reader, UZFormatCount));
    FTagUZFontInfo->Read(Reader);

    // From layout version 22 the alignments are stored directly in StringAlignment order.
    if (LayoutVersion > 21) {
        FTagUZHorzAusr = StringAlignment(ReadOrdinal(Reader, 3));
        FTagUZVertAusr = StringAlignment(ReadOrdinal(Reader, 3));
    } else {
        FTagUZHorzAusr = LiesAlteAusrichtung(Reader, true);
        FTagUZVertAusr = LiesAlteAusrichtung(Reader, false);
    }

    FTagUZVon = LiesZahl(Reader, 0, MaxStunde);
    FTagUZBis = LiesZahl(Reader, 0, MaxStunde);
    FTagUZSchritt = TUZSchritte(ReadOrdinal(Reader, UZSchritteCount));
    FTagZS2Zeiten = Reader.ReadBoolean();
    FTagZeilenOben = LiesZahl(Reader, 0, MaxTagZeilen);
    // Files before version 15 have no middle row count. FTagZeilenMitte then keeps the value it
    // had before the read.
    if (DateiVersion >= 15)
        FTagZeilenMitte = LiesZahl(Reader, 0, MaxTagZeilen);
    FTagZeilenUnten = LiesZahl(Reader, 0, MaxTagZeilen);

    FTagLinien->Read(Reader);
    // A day always has at least one column, so a stored 0 is rejected.
    FTagSpalten = LiesZahl(Reader, 1, MaxTagSpalten);
    FTagSpaLinien->Read(Reader);

    FTagHLNichtSa = Reader.ReadBoolean();
    FTagHLNichtSo = Reader.ReadBoolean();
    FTagHLLeerFeld = Reader.ReadBoolean();
    FTagVLNichtSa = Reader.ReadBoolean();
    FTagVLNichtSo = Reader.ReadBoolean();
    FTagVLLeerFeld = Reader.ReadBoolean();
    FETermineZeigen = Reader.ReadBoolean();

    FETerminFont->Read(Reader);
    FWTermineZeigen = Reader.ReadBoolean();
    FWTerminFont->Read(Reader);

    FTermMarkDauer = Reader.ReadBoolean();
    FTermGTDrehen = Reader.ReadBoolean();
    FTermGTPfeile = Reader.ReadBoolean();

    FHGitter->Read(Reader);
    FVGitter->Read(Reader);

    FRaZeigen = Reader.ReadBoolean();
    // Reads the colour as a 64-bit value and keeps the low 32 bits, which matches the unsigned
    // 32-bit value _Write stores.
    FRaFarbe = ARGB(uint32_t(Reader.ReadInt64()));
    FRaDicke = ReadSingleIn(Reader, 0, MaxDicke);

    FInfoTrenner->Read(Reader);

    // Older files keep the name-day settings of all four date areas once,
    // here; they are told from the gaps by their 8-bit integer.
    if (DateiVersion < 24 && Reader.NextValue() == vaInt8) {
        // The settings are read into the upper date area and then copied to the lower, left and
        // right areas, so all four start out equal.
        FDatOInhalte->SetNTArten(TNTArten(ReadOrdinal(Reader, ntaWeibliche + 1)));
        FDatOInhalte->SetNTReihenfolge(TNTReihenfolge(ReadOrdinal(Reader, ntrMdannW + 1)));
        FDatOInhalte->SetNTAlphabetisch(Reader.ReadBoolean());
        // The range is symmetric, from -MaxNTDieErsten to MaxNTDieErsten.
        FDatOInhalte->SetNTDieErsten(LiesZahl(Reader, -MaxNTDieErsten, MaxNTDieErsten));
        for (TZellInhalte* inhalte : {FDatUInhalte.get(), FDatLInhalte.get(), FDatRInhalte.get()})
            inhalte->CopyNTInfos(*FDatOInhalte);
    }

    // The column and row spacing close the record in every file version, after the optional
    // name-day block.
    FSpAbstand = LiesLaenge(Reader);
    FZeAbstand = LiesLaenge(Reader);
}
