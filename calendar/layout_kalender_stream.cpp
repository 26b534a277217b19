/*
 * Saves and restores the calendar's settings as a flat sequence of values. WriteValues writes
 * every field in the order ReadNeu reads it when each version check passes and the blocks for
 * LayoutVersion below 24 are skipped. ReadValues uses ReadNeu for file version 13 onwards and
 * ReadAlt before that, then recomputes area sizes, rectangles and the calendar end. Integers are
 * range-checked on reading, and layers go separately through ReadLayer and WriteLayer.
 */
#include "calendar/layout_kalender.h"

#include "base/filer.h"
#include "base/layout_version.h"
#include "calendar/color_scheme.h"
#include "calendar/kalender_seite.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/termin_gruppen.h"

namespace {

// The years a calendar can start in: dates up to two years beyond stay
// within the date range.
constexpr int32_t MinJahr = 1;
constexpr int32_t MaxJahr = 9997;
// What the layout dialog lets a calendar cover.
constexpr int32_t MaxZeitraumMonate = 24;
constexpr int32_t MaxZeitraumWochen = 54;
// Read as an ordinal with this count as its bound.
constexpr int32_t BundeslaenderAnzahl = 16;

// Both bounds are inclusive: with 1 and 12, a month of 13 goes to RaiseReadError.
int32_t ReadInRange(TReader& Reader, int32_t Min, int32_t Max)
{
    const int32_t value = Reader.ReadInteger();
    if (value < Min || value > Max)
        RaiseReadError();
    return value;
}

// The format codes of files before version 13.
TKalenderFormat AltesFormat(int32_t Code, TKalenderFormat Bisher)
{
    switch (Code) {
    case 0: return kfUnbekannt;
    case 1: return kfDIN_A3_Hochformat;
    case 2: return kfDIN_A3_Querformat;
    case 3: return kfDIN_A4_Hochformat;
    case 4: return kfDIN_A4_Querformat;
    case 5: return kfDIN_A5_Hochformat;
    case 6: return kfDIN_A5_Querformat;
    case 7: return kfDIN_A2_Hochformat;
    case 8: return kfDIN_A2_Querformat;
    case 9: return kfDIN_A1_Hochformat;
    case 10: return kfDIN_A1_Querformat;
    // An unknown code keeps the format passed in rather than failing.
    default: return Bisher;
    }
}

}  // namespace

void TLayoutKalender::ReadSprachen(TReader& Reader, TSprachenInfo& Info)
{
    // Every slot of siSprache is read whatever siSprachen says, so the stream always holds one
    // value per slot, matching WriteSprachen. Both counts may range from 0 up to the slot count.
    Info.siSprachen = ReadInRange(Reader, 0, int32_t(Info.siSprache.size()));
    for (uint8_t& sprache : Info.siSprache)
        sprache = uint8_t(ReadInRange(Reader, 0, SprachenAnzahl - 1));
    Info.siZeilen = ReadInRange(Reader, 0, int32_t(Info.siSprache.size()));
    Info.siTrenner = Reader.ReadString();
}

void TLayoutKalender::WriteSprachen(TWriter& Writer, const TSprachenInfo& Info)
{
    Writer.WriteInteger(Info.siSprachen);
    for (const uint8_t sprache : Info.siSprache)
        Writer.WriteInteger(int32_t(sprache));
    Writer.WriteInteger(Info.siZeilen);
    Writer.WriteString(Info.siTrenner);
}

void TLayoutKalender::WriteValues(TWriter& Writer) const
{
    Writer.WriteInteger(int32_t(FKalenderArt));
    Writer.WriteInteger(int32_t(FKalenderFormat));
    // A missing template is stored as ltLayout1's type.
    Writer.WriteInteger(int32_t(FSelLayout ? FSelLayout->LayoutType() : ltLayout1));
    Writer.WriteInteger(int32_t(FAktLayout ? FAktLayout->LayoutType() : ltLayout1));
    Writer.WriteFloat(FProzHoehe1);
    Writer.WriteInteger(int32_t(FSeitenZeitraum));
    Writer.WriteBoolean(FVerwTitelseite);
    Writer.WriteBoolean(FVerwSonderseite);
    Writer.WriteBoolean(FJahresanfang);
    Writer.WriteInteger(int32_t(FAnfangJahr));
    Writer.WriteInteger(int32_t(FAnfangMonat));
    Writer.WriteInteger(int32_t(FAnfangWoche));
    Writer.WriteInteger(int32_t(FZeitraumMonate));
    Writer.WriteInteger(int32_t(FZeitraumWochen));
    Writer.WriteInteger(int32_t(FSonderLage));
    Writer.WriteInteger(int32_t(FHeftKalType));
    const TTerminGruppe* gruppe = TerminGruppe();
    // Stores the current group's ID, or the stored ID when no group resolves.
    Writer.WriteInteger(gruppe ? gruppe->IntID() : FTerminGruppeID);
    Writer.WriteBoolean(FSchulferien);
    Writer.WriteInteger(int32_t(FBundesland));
    FFeiertage->Write(Writer);
    WriteSprachen(Writer, TagSprachen);
    WriteSprachen(Writer, MonSprachen);
    // Two empty strings and a zero fill the reserved values, which the readers skip.
    Writer.WriteString(QString());
    Writer.WriteString(QString());
    Writer.WriteFloat(0.0);
    FTitelseite->_Write(Writer);
    FSonderseite->_Write(Writer);
    FFarbSchema->Write(Writer);
    TLayoutBasis::WriteValues(Writer);
}

void TLayoutKalender::ReadValues(TReader& Reader)
{
    // Files without a scheme keep the default one, switched off.
    FFarbSchema->Reset();
    FFarbSchema->SetUseScheme(false);
    if (DateiVersion >= 13)
        ReadNeu(Reader);
    else
        ReadAlt(Reader);
    UpdateBereichGroessen();
    RestoreAllRects();
    UpdateKalenderEnde();
}

void TLayoutKalender::ReadNeu(TReader& Reader)
{
    FKalenderArt = TKalenderArt(ReadOrdinal(Reader, KalenderArtCount));
    FKalenderFormat = TKalenderFormat(ReadOrdinal(Reader, KalenderFormatCount));
    if (LayoutVersion < 24) {
        SetSelDrucker(Reader.ReadString());
        const TSheetSize gewaehlt = TSheetSize(ReadOrdinal(Reader, SheetSizeCount));
        const TSheetSize aktuell = TSheetSize(ReadOrdinal(Reader, SheetSizeCount));
        // The selected sheet goes through the base class's setter by qualified call, not through
        // any override here.
        TLayoutBasis::SetSelBlattFormat(gewaehlt);
        SetAktBlattFormat(aktuell);
    }
    FSelLayout = LayoutVorlagen->GetVorlage(Reader.ReadInteger());
    FAktLayout = LayoutVorlagen->GetVorlage(Reader.ReadInteger());
    FProzHoehe1 = ReadSingleIn(Reader, 0.0f, 1.0f);
    if (LayoutVersion < 24) {
        SetSchnittmarken(Reader.ReadBoolean());
        // The colour is stored as a 64-bit integer and cut to its low 32 bits.
        SetSchnittmFarbe(ARGB(uint32_t(Reader.ReadInt64())));
    }
    FSeitenZeitraum = TSeitenZeitraum(ReadOrdinal(Reader, SeitenZeitraumCount));
    FVerwTitelseite = Reader.ReadBoolean();
    FVerwSonderseite = Reader.ReadBoolean();
    FJahresanfang = Reader.ReadBoolean();
    FAnfangJahr = uint16_t(ReadInRange(Reader, MinJahr, MaxJahr));
    FAnfangMonat = uint16_t(ReadInRange(Reader, 1, 12));
    FAnfangWoche = uint16_t(ReadInRange(Reader, 1, 53));
    FZeitraumMonate = uint16_t(ReadInRange(Reader, 1, MaxZeitraumMonate));
    FZeitraumWochen = uint16_t(ReadInRange(Reader, 1, MaxZeitraumWochen));
    // Files before version 19 keep the current FSonderLage.
    if (DateiVersion >= 19)
        FSonderLage = TSonderLage(ReadOrdinal(Reader, SonderLageCount));
    FHeftKalType = THeftKalType(ReadOrdinal(Reader, HeftKalTypeCount));
    const int32_t gruppe = Reader.ReadInteger();
    // With a group list, the stored number is mapped through GetGruppe and that group's ID is
    // kept; without one, the raw number stays.
    FTerminGruppeID = TerminGruppen ? TerminGruppen->GetGruppe(gruppe)->IntID() : gruppe;
    FSchulferien = Reader.ReadBoolean();
    FBundesland = TDE_Bundesland(ReadOrdinal(Reader, BundeslaenderAnzahl));
    if (DateiVersion >= 22)
        FFeiertage->Read(Reader);
    ReadSprachen(Reader, TagSprachen);
    ReadSprachen(Reader, MonSprachen);
    // The reserved values carry nothing.
    Reader.ReadString();
    Reader.ReadString();
    Reader.ReadFloat();
    FTitelseite->_Read(Reader);
    FSonderseite->_Read(Reader);
    if (DateiVersion >= 23)
        FFarbSchema->Read(Reader);
    // The pages are built from the settings just read before the base class reads its own part.
    BaueKalenderSeiten();
    TLayoutBasis::ReadValues(Reader);
}

void TLayoutKalender::ReadAlt(TReader& Reader)
{
    // Stored as a percentage: 35 becomes 0.35.
    FProzHoehe1 = float(ReadInRange(Reader, 0, 100)) / 100.0f;
    FKalenderFormat = AltesFormat(Reader.ReadInteger(), FKalenderFormat);
    // Versions 8 to 12 carry the language settings and the reserved values; older files have
    // neither.
    if (DateiVersion >= 8) {
        ReadSprachen(Reader, TagSprachen);
        ReadSprachen(Reader, MonSprachen);
        Reader.ReadString();
        Reader.ReadString();
        Reader.ReadFloat();
    } else {
        Reset();
    }
    // Settings that old files lack are fixed to these defaults.
    FSelLayout = FAktLayout = LayoutVorlagen->GetVorlage(ltLayout1);
    FSeitenZeitraum = sz1Monat;
    FVerwTitelseite = true;
    FVerwSonderseite = true;
    FSonderLage = slEnde;
    BaueKalenderSeiten();
    TLayoutBasis::ReadValues(Reader);
    // After the base values come the areas of the title page, then those of the special page, in
    // their version-12 form.
    for (TKalenderSeite* seite : {FTitelseite.get(), FSonderseite.get()})
        for (int32_t i = 0; i < seite->AnzahlBereiche(); ++i)
            seite->Bereiche(i)->_ReadV12(Reader);
}

void TLayoutKalender::ReadLayer(TReader& Reader)
{
    // The order base, title page, special page must match WriteLayer.
    TLayoutBasis::ReadLayer(Reader);
    FTitelseite->ReadLayer(Reader);
    FSonderseite->ReadLayer(Reader);
}

void TLayoutKalender::WriteLayer(TWriter& Writer) const
{
    TLayoutBasis::WriteLayer(Writer);
    FTitelseite->WriteLayer(Writer);
    FSonderseite->WriteLayer(Writer);
}
