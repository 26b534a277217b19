#pragma once

#include <QString>

#include <cstdint>

// Every public holiday and special day known by rule. Files store the
// ordinal as one byte; a value above ftCZ_Kriegsveteranen is no kind.
enum TFeiertag : uint8_t {
    ftAnwender,
    ftNeujahr,
    ftDreiKoenige,
    ftValentinstag,
    ftWeiberfastnacht,
    ftRosenmontag,
    ftFasching,
    ftAschermittwoch,
    ftWelfrauentag,
    ftJosephstag,
    ftPalmsonntag,
    ftKarfreitag,
    ftOstersonntag,
    ftOstermontag,
    ftMaifeiertag,
    ftEuropatag,
    ftMuttertag,
    ftChristiHimmelfahrt,
    ftPfinstsonntag,
    ftPfinstmontag,
    ftFronleichnam,
    ftPeterUndPaul,
    ftMariaeHimmelfahrt,
    ftDeutscheEinheit,
    ftErntedankfest,
    ftReformationstag,
    ftAllerheiligen,
    ftMartinstag,
    ftVolkstrauertag,
    ftBussUndBettag,
    ftTotensonntag,
    ftAdvent1,
    ftNikolaus,
    ftMariaeEmpfaengnis,
    ftAdvent2,
    ftAdvent3,
    ftAdvent4,
    ftHeiligabend,
    ftWeihnachtstag1,
    ftWeihnachtstag2,
    ftSilvester,
    ftSommerzeitBeginn,
    ftSommerzeitEnde,
    ftFruehling,
    ftSommer,
    ftHerbst,
    ftWinter,
    ftGruendonnerstag,
    ftAT_Staatsfeiertag,
    ftAT_Florian,
    ftAT_Rupert,
    ftAT_Volksabstimmung,
    ftAT_Nationalfeiertag,
    ftAT_Leopold,
    ftCH_Berchtoldstag,
    ftCH_Bundesfeier,
    ftCH_AlterSilvester,
    ftCH_StAgatha,
    ftCH_AlteFasnacht,
    ftCH_Verenentag,
    ftCH_DankBussBet,
    ftLI_MariaeGeburt,
    ftLI_Lichtmess,
    ftLU_NatFeiertag,
    ftNL_Koenigentag,
    ftNL_TotenGedenken,
    ftNL_Befreiungstag,
    ftNL_Nikolausabend,
    ftBE_Nationalfeiertag,
    ftBE_Waffenstillstand,
    ftBE_TagDerFlamen,
    ftBE_TagDerFranzosen,
    ftBE_TagDerDeutschen,
    ftDK_BussUndBettag,
    ftDK_Verfassungstag,
    ftFR_TagDesSieges,
    ftFR_Nationalfeiertag,
    ftFR_Ende1Weltkrieg,
    ftPL_Verfassungstag,
    ftPL_Unabhaengig,
    ftPL_VerstSoldaten,
    ftPL_MassakerJatyn,
    ftPL_PosenerAufstand,
    ftPL_SoliUndFreiheit,
    ftPL_NationaleBildung,
    ftPL_TagDesPapstes,
    ftCZ_Kriegsende,
    ftCZ_KyrillUndMethod,
    ftCZ_JanHusTag,
    ftCZ_Staatlichkeit,
    ftCZ_Entstehungstag,
    ftCZ_Freiheit,
    ftCZ_Holocaust,
    ftCZ_NatoBeitritt,
    ftCZ_Bildungstag,
    ftCZ_MaiAuftstand,
    ftCZ_Familientag,
    ftCZ_LidiceTag,
    ftCZ_TagDerOpfen,
    ftCZ_Kriegsveteranen,
};

constexpr int FeiertagAnzahl = ftCZ_Kriegsveteranen + 1;

// The day of the kind in Jahr. Kind ftAnwender and values that are no kind
// leave Tag and Monat untouched. Kinds that hang on Easter, Advent or a
// weekday rule raise EConvertError for a year without Easter or date.
void FeiertagDatum(TFeiertag Feiertag, uint16_t Jahr, uint16_t& Tag, uint16_t& Monat);

// The kind's default name; its marks "¬" (may hyphenate) and "¦" (may break
// the line) removed when OhneTrennung. Empty for ftAnwender and no kind.
QString FeiertagName(TFeiertag Feiertag, bool OhneTrennung);

// The text to show for a holiday whose stored name is Text: the default name
// with its marks when Text is that name without marks, else Text itself.
QString FeiertagText(TFeiertag Feiertag, const QString& Text);

// Text without the marks "¬" and "¦".
QString OhneTrennzeichen(const QString& Text);
