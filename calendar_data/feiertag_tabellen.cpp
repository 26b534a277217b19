/*
 * Builds the default holiday list of TFeiertage from constant per-country tables. Each row names a
 * holiday kind, or a fixed date with its own name, together with the flags and regions that
 * NeuerEintrag passes into a new TFeiertagInfo. FuegeHinzu walks a set of tables and appends one
 * country's rows in row order through AddInfo. StandardFeiertage adds every country in the order
 * of Tabellen and only then every Nachtraege table, while the overload for one country adds that
 * country's table followed by its later rows. The order in which rows are appended is part of the
 * data and has to be kept.
 */
#include "calendar_data/feiertage.h"

#include <iterator>
#include <span>

// The built-in holidays and special days: the general special days of every
// country, then the holidays of the eleven countries with tables. A new
// list numbers them 1 to 227 in this order, then the entries that later
// laws added (from 228 on), so that ids once given keep their meaning. An
// entry has no validity years: the tables hold the law of the years that
// calendars are made for now, and a day that ceased to be a holiday stays
// as a special day.

namespace {

// The tables fill this struct by position, so reordering Sondertag, Anzeigen, Hervorheben and
// IstWerktag would swap these flags in every row without any compile error; rows that end after
// OrgEinheiten leave Name empty and Tag and Monat at 0.
struct TTabellenEintrag {
    TFeiertag Feiertag;    // ftAnwender: the fixed date Tag.Monat below
    const char* LandName;  // empty: the kind's default name serves
    bool Sondertag;
    bool Anzeigen;
    bool Hervorheben;
    bool IstWerktag;
    TOrgEinheiten OrgEinheiten;
    // A day without a kind of its own: its name (with marks) and date.
    const char* Name = "";
    // Day before month: a row ending in 20, 9 means the 20th of September; both are read only for
    // rows of kind ftAnwender.
    uint8_t Tag = 0;
    uint8_t Monat = 0;
};

// Every row here has Sondertag and Anzeigen true and Hervorheben false; IstWerktag is false only
// in the rows of Palmsonntag, Muttertag, Volkstrauertag, Totensonntag and the four Advent Sundays,
// all of which fall on a Sunday by their rules.
constexpr TTabellenEintrag Tabelle_XY[] = {
    {ftValentinstag, "", true, true, false, true, {}},
    {ftWeiberfastnacht, "", true, true, false, true, {}},
    {ftRosenmontag, "", true, true, false, true, {}},
    {ftFasching, "", true, true, false, true, {}},
    {ftAschermittwoch, "", true, true, false, true, {}},
    {ftKarfreitag, "", true, true, false, true, {}},
    {ftWelfrauentag, "", true, true, false, true, {}},
    {ftJosephstag, "", true, true, false, true, {}},
    {ftPalmsonntag, "", true, true, false, false, {}},
    {ftEuropatag, "", true, true, false, true, {}},
    {ftMaifeiertag, "", true, true, false, true, {}},
    {ftMuttertag, "", true, true, false, false, {}},
    {ftPeterUndPaul, "", true, true, false, true, {}},
    {ftMariaeHimmelfahrt, "", true, true, false, true, {}},
    {ftErntedankfest, "", true, true, false, true, {}},
    {ftMartinstag, "", true, true, false, true, {}},
    {ftVolkstrauertag, "", true, true, false, false, {}},
    {ftTotensonntag, "", true, true, false, false, {}},
    {ftAdvent1, "", true, true, false, false, {}},
    {ftNikolaus, "", true, true, false, true, {}},
    {ftMariaeEmpfaengnis, "", true, true, false, true, {}},
    {ftAdvent2, "", true, true, false, false, {}},
    {ftAdvent3, "", true, true, false, false, {}},
    {ftAdvent4, "", true, true, false, false, {}},
    {ftSilvester, "", true, true, false, true, {}},
    {ftSommerzeitBeginn, "", true, true, false, true, {}},
    {ftSommerzeitEnde, "", true, true, false, true, {}},
    {ftFruehling, "", true, true, false, true, {}},
    {ftSommer, "", true, true, false, true, {}},
    {ftHerbst, "", true, true, false, true, {}},
    {ftWinter, "", true, true, false, true, {}},
};

// Rows with an empty region set are highlighted and are no working day, rows with regions are not
// highlighted and count as working days; Heiligabend is the one row without regions that follows
// the second pattern.
constexpr TTabellenEintrag Tabelle_DE[] = {
    {ftNeujahr, "", false, true, true, false, {}},
    {ftDreiKoenige, "", false, true, false, true, {DE_BW, DE_BY, DE_ST}},
    {ftKarfreitag, "", false, true, true, false, {}},
    {ftOstersonntag, "", false, true, true, false, {}},
    {ftOstermontag, "", false, true, true, false, {}},
    {ftMaifeiertag, "", false, true, true, false, {}},
    {ftChristiHimmelfahrt, "", false, true, true, false, {}},
    {ftPfinstsonntag, "", false, true, true, false, {}},
    {ftPfinstmontag, "", false, true, true, false, {}},
    {ftFronleichnam, "", false, true, false, true, {DE_BW, DE_BY, DE_HE, DE_NW, DE_RP, DE_SL}},
    {ftMariaeHimmelfahrt, "", false, true, false, true, {DE_SL}},
    {ftDeutscheEinheit, "", false, true, true, false, {}},
    {ftReformationstag, "", false, true, false, true,
      {DE_BB, DE_HB, DE_HH, DE_MV, DE_NI, DE_SN, DE_ST, DE_SH, DE_TH}},
    {ftAllerheiligen, "", false, true, false, true, {DE_BW, DE_BY, DE_NW, DE_RP, DE_SL}},
    {ftBussUndBettag, "", false, true, false, true, {DE_SN}},
    {ftHeiligabend, "", false, true, false, true, {}},
    {ftWeihnachtstag1, "", false, true, true, false, {}},
    {ftWeihnachtstag2, "", false, true, true, false, {}},
};

// A LandName such as "Christ¬tag" for ftWeihnachtstag1 replaces the kind's name for this country
// and carries its own marks. The Josephstag row is the only one in this table with Anzeigen false;
// Karfreitag and Gründonnerstag are special days that are not highlighted.
constexpr TTabellenEintrag Tabelle_AT[] = {
    {ftNeujahr, "", false, true, true, false, {}},
    {ftDreiKoenige, "", false, true, true, false, {}},
    {ftJosephstag, "Jo¬sef", false, false, true, true, {AT_KN, AT_SM, AT_TI, AT_VA}},
    {ftKarfreitag, "", true, true, false, true, {}},  // a public holiday until 2018
    {ftOstersonntag, "", false, true, true, false, {}},
    {ftOstermontag, "", false, true, true, false, {}},
    {ftAT_Staatsfeiertag, "", false, true, true, false, {}},
    {ftAT_Florian, "", false, true, false, true, {AT_OB}},
    {ftChristiHimmelfahrt, "", false, true, true, false, {}},
    {ftPfinstsonntag, "", false, true, true, false, {}},
    {ftPfinstmontag, "", false, true, true, false, {}},
    {ftFronleichnam, "", false, true, true, false, {}},
    {ftMariaeHimmelfahrt, "", false, true, true, false, {}},
    {ftAT_Rupert, "", false, true, false, true, {AT_SB}},
    {ftAT_Volksabstimmung, "", false, true, false, true, {AT_KN}},
    {ftAT_Nationalfeiertag, "", false, true, true, false, {}},
    {ftAllerheiligen, "", false, true, true, false, {}},
    {ftMartinstag, "Mar¬tin", false, true, false, true, {AT_BL}},
    {ftAT_Leopold, "", false, true, false, true, {AT_NI, AT_WI}},
    {ftMariaeEmpfaengnis, "", false, true, true, false, {}},
    {ftHeiligabend, "", false, true, true, false, {}},
    {ftWeihnachtstag1, "Christ¬tag", false, true, true, false, {}},
    {ftWeihnachtstag2, "Ste¬pha¬ni¬tag", false, true, true, false, {}},
    {ftSilvester, "", false, true, true, false, {}},
    {ftGruendonnerstag, "", true, true, false, false, {}},
};

// The rows up to the second Christmas day are holidays and those from ftCH_AlterSilvester on are
// special days; rows that hold in the whole table, such as Auffahrt and the Bundesfeier, have no
// regions and are highlighted.
constexpr TTabellenEintrag Tabelle_CH[] = {
    {ftNeujahr, "Neu¬jahrs¦¬tag", false, true, true, false, {}},
    {ftCH_Berchtoldstag, "", false, true, false, true,
      {CH_BE, CH_FR, CH_GL, CH_JU, CH_LU, CH_NE, CH_OW, CH_SH, CH_SO, CH_TG, CH_VD, CH_ZG, CH_ZH}},
    {ftDreiKoenige, "", false, true, false, true, {CH_SZ, CH_TI, CH_UR}},
    {ftJosephstag, "Jo¬sefs¦¬tag", false, true, false, true, {CH_NW, CH_TI, CH_UR, CH_VS}},
    {ftKarfreitag, "", false, true, false, true,
      {CH_AG, CH_AI, CH_AR, CH_BE, CH_BL, CH_BS, CH_FR, CH_GE, CH_GL, CH_GR, CH_JU, CH_LU, CH_NE, CH_NW, CH_OW,
       CH_SG, CH_SH, CH_SO, CH_SZ, CH_TG, CH_UR, CH_VD, CH_ZG, CH_ZH}},
    {ftOstersonntag, "", false, true, true, false, {}},
    {ftOstermontag, "", false, true, false, true,
      {CH_AI, CH_AR, CH_BE, CH_BL, CH_BS, CH_FR, CH_GE, CH_GL, CH_GR, CH_JU, CH_LU, CH_NE, CH_NW, CH_OW, CH_SG,
       CH_SH, CH_SZ, CH_TG, CH_TI, CH_UR, CH_VD, CH_ZG, CH_ZH}},
    {ftMaifeiertag, "", false, true, false, true, {CH_BL, CH_BS, CH_JU, CH_NE, CH_SH, CH_TG, CH_TI, CH_ZH}},
    {ftChristiHimmelfahrt, "Auf¬fahrt", false, true, true, false, {}},
    {ftPfinstsonntag, "", false, true, true, false, {}},
    {ftPfinstmontag, "", false, true, true, false, {}},
    {ftFronleichnam, "", false, true, false, true,
      {CH_AI, CH_JU, CH_LU, CH_NW, CH_OW, CH_SZ, CH_TI, CH_UR, CH_VS, CH_ZG}},
    {ftCH_Bundesfeier, "", false, true, true, false, {}},
    {ftAllerheiligen, "", false, true, false, true,
      {CH_AI, CH_GL, CH_JU, CH_LU, CH_NW, CH_OW, CH_SG, CH_SZ, CH_TI, CH_UR, CH_VS, CH_ZG}},
    {ftBussUndBettag, "", false, true, false, true, {CH_AI, CH_LU, CH_NW, CH_OW, CH_SZ, CH_TI, CH_UR, CH_VS, CH_ZG}},
    {ftWeihnachtstag1, "Weih¬nachts¦¬tag", false, true, true, false, {}},
    {ftWeihnachtstag2, "Ste¬phans¦¬tag", false, true, false, true,
      {CH_AI, CH_AR, CH_BE, CH_BL, CH_BS, CH_FR, CH_GL, CH_GR, CH_LU, CH_NW, CH_OW, CH_SG, CH_SH, CH_SZ, CH_TG,
       CH_TI, CH_UR, CH_ZG, CH_ZH}},
    {ftCH_AlterSilvester, "", true, true, false, true, {}},
    {ftCH_StAgatha, "", true, true, false, true, {}},
    {ftWeiberfastnacht, "Schmut¬zi¬ger Don¬ners¬tag", true, true, false, true, {}},
    {ftRosenmontag, "Fas¬nachts¦¬mon¬tag", true, true, false, true, {}},
    {ftFasching, "Fas¬nachts¦¬diens¬tag", true, true, false, true, {}},
    {ftCH_AlteFasnacht, "", true, true, false, true, {}},
    {ftCH_Verenentag, "", true, true, false, true, {}},
    {ftCH_DankBussBet, "", true, true, false, true, {}},
};

// A LandName changes only the name: ftMariaeHimmelfahrt appears here as "Staats¦¬fei¬er¬tag" but
// keeps the kind's fixed date, and the rule-based kinds keep their rules.
constexpr TTabellenEintrag Tabelle_LI[] = {
    {ftNeujahr, "", false, true, true, false, {}},
    {ftDreiKoenige, "", false, true, true, false, {}},
    {ftOstersonntag, "", false, true, true, false, {}},
    {ftOstermontag, "", false, true, true, false, {}},
    {ftMaifeiertag, "", false, true, true, false, {}},
    {ftChristiHimmelfahrt, "", false, true, true, false, {}},
    {ftPfinstsonntag, "", false, true, true, false, {}},
    {ftPfinstmontag, "", false, true, true, false, {}},
    {ftFronleichnam, "", false, true, true, false, {}},
    {ftMariaeHimmelfahrt, "Staats¦¬fei¬er¬tag", false, true, true, false, {}},
    {ftLI_MariaeGeburt, "", false, true, true, false, {}},
    {ftAllerheiligen, "", false, true, true, false, {}},
    {ftMariaeEmpfaengnis, "", false, true, true, false, {}},
    {ftWeihnachtstag1, "Weih¬nach¬ten", false, true, true, false, {}},
    {ftWeihnachtstag2, "Ste¬phans¦¬tag", false, true, true, false, {}},
    {ftLI_Lichtmess, "", true, true, false, true, {}},
    {ftJosephstag, "Jo¬sefi", true, true, false, true, {}},
};

// Every row is a highlighted holiday that is no working day; the names carry no ¬ or ¦ marks, and
// the Christi Himmelfahrt row keeps the kind's default name.
constexpr TTabellenEintrag Tabelle_LU[] = {
    {ftNeujahr, "Neijoerschdag", false, true, true, false, {}},
    {ftOstersonntag, "Ouschtersonndeg", false, true, true, false, {}},
    {ftOstermontag, "Ouschterméindeg", false, true, true, false, {}},
    {ftMaifeiertag, "Dag vun der Aarbech", false, true, true, false, {}},
    {ftChristiHimmelfahrt, "", false, true, true, false, {}},
    {ftPfinstsonntag, "Péngschtsonndeg", false, true, true, false, {}},
    {ftPfinstmontag, "Péngschtméindeg", false, true, true, false, {}},
    {ftLU_NatFeiertag, "Lëtzebuerger Nationalfeierdag", false, true, true, false, {}},
    {ftMariaeHimmelfahrt, "Léiffrawëschdag", false, true, true, false, {}},
    {ftAllerheiligen, "Allerhellgen", false, true, true, false, {}},
    {ftWeihnachtstag1, "Chrëschtdag", false, true, true, false, {}},
    {ftWeihnachtstag2, "Stiefesdag", false, true, true, false, {}},
};

// The first nine rows are highlighted holidays, the rows from Goede Vrijdag on are special days;
// Koningsdag takes its day from the Koningsdag rule in the kinds table, so it can fall on the
// 26th.
constexpr TTabellenEintrag Tabelle_NL[] = {
    {ftNeujahr, "Nieuwjaarsdag", false, true, true, false, {}},
    {ftOstersonntag, "Paaszondag", false, true, true, false, {}},
    {ftOstermontag, "Paasmaandag", false, true, true, false, {}},
    {ftNL_Koenigentag, "Koningsdag", false, true, true, false, {}},
    {ftChristiHimmelfahrt, "Hemelvaartsdag", false, true, true, false, {}},
    {ftPfinstsonntag, "Eerste Pinksterdag", false, true, true, false, {}},
    {ftPfinstmontag, "Tweede Pinksterdag", false, true, true, false, {}},
    {ftWeihnachtstag1, "Eerste Kerstdag", false, true, true, false, {}},
    {ftWeihnachtstag2, "Tweede Kerstdag", false, true, true, false, {}},
    {ftKarfreitag, "Goede Vrijdag", true, true, false, true, {}},
    {ftNL_TotenGedenken, "Dodenherdenking", true, true, false, true, {}},
    {ftNL_Befreiungstag, "Bevrijdingsdag", true, true, false, true, {}},
    {ftNL_Nikolausabend, "Sinterklaasavond", true, true, false, true, {}},
    {ftSilvester, "Oudejaarsdag", true, true, false, true, {}},
    {ftAllerheiligen, "Allerheiligenbaai", true, true, false, true, {}},
    {ftAschermittwoch, "Aswoensdag", true, true, false, true, {}},
};

// The three community days at the end are the only special days here; ftBE_Waffenstillstand is a
// kind of its own, separate from ftMartinstag and the other 11 November kinds, so this row has its
// own default name.
constexpr TTabellenEintrag Tabelle_BE[] = {
    {ftNeujahr, "Jour de l'an", false, true, true, false, {}},
    {ftOstersonntag, "Pâques", false, true, true, false, {}},
    {ftOstermontag, "Lundi de pâques", false, true, true, false, {}},
    {ftMaifeiertag, "Fête du travail", false, true, true, false, {}},
    {ftChristiHimmelfahrt, "Ascension", false, true, true, false, {}},
    {ftPfinstsonntag, "Pentecôte", false, true, true, false, {}},
    {ftPfinstmontag, "Lundi de pentecôte", false, true, true, false, {}},
    {ftBE_Nationalfeiertag, "Fête nationale", false, true, true, false, {}},
    {ftMariaeHimmelfahrt, "Assomption", false, true, true, false, {}},
    {ftAllerheiligen, "Toussaint", false, true, true, false, {}},
    {ftBE_Waffenstillstand, "Armistice", false, true, true, false, {}},
    {ftWeihnachtstag1, "Noël", false, true, true, false, {}},
    {ftBE_TagDerFlamen, "Jour de la Communauté Flamande", true, true, false, true, {}},
    {ftBE_TagDerFranzosen, "La fête de la communauté française", true, true, false, true, {}},
    {ftBE_TagDerDeutschen, "Jour de la Communauté Germanophone", true, true, false, true, {}},
};

// ftDK_BussUndBettag is Ostern(26) in the kinds table: Easter Sunday plus three weeks and five
// days, always a Friday. The Skærtorsdag row is neither a special day nor highlighted, yet not a
// working day.
constexpr TTabellenEintrag Tabelle_DK[] = {
    {ftNeujahr, "Nytår", false, true, true, false, {}},
    {ftRosenmontag, "Fastelavn", false, true, false, true, {}},
    {ftGruendonnerstag, "Skærtorsdag", false, true, false, false, {}},
    {ftKarfreitag, "Langfredag", false, true, false, true, {}},
    {ftOstersonntag, "Påskesøndag", false, true, true, false, {}},
    {ftOstermontag, "2. Påskedag", false, true, true, false, {}},
    {ftDK_BussUndBettag, "Store Bededag", true, true, false, true, {}},  // abolished in 2024
    {ftChristiHimmelfahrt, "Kristi Himmelfartsdag", false, true, true, false, {}},
    {ftPfinstsonntag, "Pinsedag", false, true, true, false, {}},
    {ftPfinstmontag, "2. Pinsedag", false, true, true, false, {}},
    {ftWeihnachtstag1, "1. Juledag", false, true, true, false, {}},
    {ftWeihnachtstag2, "2. Juledag", false, true, true, false, {}},
    {ftDK_Verfassungstag, "Grundlovsdag", true, true, false, true, {}},
};

// Vendredi Saint and Lendemain de Noël are special days that count as working days; the other rows
// are highlighted holidays.
constexpr TTabellenEintrag Tabelle_FR[] = {
    {ftNeujahr, "Jour de l'An", false, true, true, false, {}},
    {ftOstersonntag, "Pâques", false, true, true, false, {}},
    {ftOstermontag, "Lundi de Pâques", false, true, true, false, {}},
    {ftMaifeiertag, "Fête du travail", false, true, true, false, {}},
    {ftFR_TagDesSieges, "Fête de la Victoire", false, true, true, false, {}},
    {ftChristiHimmelfahrt, "Ascension", false, true, true, false, {}},
    {ftPfinstsonntag, "Pentecôte", false, true, true, false, {}},
    {ftPfinstmontag, "Lundi de Pentecôte", false, true, true, false, {}},
    {ftFR_Nationalfeiertag, "Fête Nationale de la France", false, true, true, false, {}},
    {ftMariaeHimmelfahrt, "Assomption", false, true, true, false, {}},
    {ftAllerheiligen, "Toussaint", false, true, true, false, {}},
    {ftFR_Ende1Weltkrieg, "Armistice 1918", false, true, true, false, {}},
    {ftWeihnachtstag1, "Noël", false, true, true, false, {}},
    {ftKarfreitag, "Vendredi Saint", true, true, false, true, {}},
    {ftWeihnachtstag2, "Lendemain de Noël", true, true, false, true, {}},
};

// Every row uses the kind's default name, since LandName is empty throughout; the six memorial
// days at the end are special days.
constexpr TTabellenEintrag Tabelle_PL[] = {
    {ftNeujahr, "", false, true, true, false, {}},
    {ftDreiKoenige, "", false, true, true, false, {}},
    {ftOstersonntag, "", false, true, true, false, {}},
    {ftOstermontag, "", false, true, true, false, {}},
    {ftMaifeiertag, "", false, true, true, false, {}},
    {ftPL_Verfassungstag, "", false, true, true, false, {}},
    {ftPfinstsonntag, "", false, true, true, false, {}},
    {ftFronleichnam, "", false, true, true, false, {}},
    {ftMariaeHimmelfahrt, "", false, true, true, false, {}},
    {ftAllerheiligen, "", false, true, true, false, {}},
    {ftPL_Unabhaengig, "", false, true, true, false, {}},
    {ftWeihnachtstag1, "", false, true, true, false, {}},
    {ftWeihnachtstag2, "", false, true, true, false, {}},
    {ftPL_VerstSoldaten, "", true, true, false, true, {}},
    {ftPL_MassakerJatyn, "", true, true, false, true, {}},
    {ftPL_PosenerAufstand, "", true, true, false, true, {}},
    {ftPL_SoliUndFreiheit, "", true, true, false, true, {}},
    {ftPL_NationaleBildung, "", true, true, false, true, {}},
    {ftPL_TagDesPapstes, "", true, true, false, true, {}},
};

// Karfreitag is missing from this table and comes through Nachtrag_CZ, so in a new list it follows
// the rows of every table.
constexpr TTabellenEintrag Tabelle_CZ[] = {
    {ftNeujahr, "", false, true, true, false, {}},
    {ftOstersonntag, "", false, true, true, false, {}},
    {ftOstermontag, "", false, true, true, false, {}},
    {ftMaifeiertag, "", false, true, true, false, {}},
    {ftCZ_Kriegsende, "", false, true, true, false, {}},
    {ftCZ_KyrillUndMethod, "", false, true, true, false, {}},
    {ftCZ_JanHusTag, "", false, true, true, false, {}},
    {ftCZ_Staatlichkeit, "", false, true, true, false, {}},
    {ftCZ_Entstehungstag, "", false, true, true, false, {}},
    {ftCZ_Freiheit, "", false, true, true, false, {}},
    {ftHeiligabend, "", false, true, true, false, {}},
    {ftWeihnachtstag1, "", false, true, true, false, {}},
    {ftWeihnachtstag2, "", false, true, true, false, {}},
    {ftCZ_Holocaust, "", true, true, false, true, {}},
    {ftCZ_NatoBeitritt, "", true, true, false, true, {}},
    {ftCZ_Bildungstag, "", true, true, false, true, {}},
    {ftCZ_MaiAuftstand, "", true, true, false, true, {}},
    {ftCZ_Familientag, "", true, true, false, true, {}},
    {ftCZ_LidiceTag, "", true, true, false, true, {}},
    {ftCZ_TagDerOpfen, "", true, true, false, true, {}},
    {ftCZ_Kriegsveteranen, "", true, true, false, true, {}},
};

// Holidays that laws made after the tables above; in country order.
constexpr TTabellenEintrag Nachtrag_DE[] = {
    {ftWelfrauentag, "", false, true, false, true, {DE_BE, DE_MV}},
    {ftAnwender, "", false, true, false, true, {DE_TH}, "Welt¬kin¬der¦¬tag", 20, 9},
};

// NeuerEintrag sets the text from Name after construction, so this entry's text becomes
// "Eu¬ro¬pa¬tag" while "Europadag" only reaches the constructor; the date is the 9th of May.
constexpr TTabellenEintrag Nachtrag_LU[] = {
    {ftAnwender, "Europadag", false, true, true, false, {}, "Eu¬ro¬pa¬tag", 9, 5},
};

// A highlighted holiday with no regions, appended after every row of Tabellen so that the entries
// made before it keep their positions.
constexpr TTabellenEintrag Nachtrag_PL[] = {
    {ftHeiligabend, "", false, true, true, false, {}},
};

// Same as for Nachtrag_PL: appended at the end rather than placed in Tabelle_CZ, so earlier
// entries keep their positions.
constexpr TTabellenEintrag Nachtrag_CZ[] = {
    {ftKarfreitag, "", false, true, true, false, {}},
};

// Pairs a country with a span over a constexpr array of static storage, so the table set itself
// holds no rows and needs no copying.
struct TTabelle {
    TStaat Staat;
    std::span<const TTabellenEintrag> Eintraege;
};

// In the order in which a new list adds them.
const TTabelle Tabellen[] = {
    {st_XY, Tabelle_XY}, {st_DE, Tabelle_DE}, {st_AT, Tabelle_AT}, {st_CH, Tabelle_CH},
    {st_LI, Tabelle_LI}, {st_LU, Tabelle_LU}, {st_NL, Tabelle_NL}, {st_BE, Tabelle_BE},
    {st_DK, Tabelle_DK}, {st_FR, Tabelle_FR}, {st_PL, Tabelle_PL}, {st_CZ, Tabelle_CZ},
};

// Each country appears at most once here and in Tabellen; StandardFeiertage calls FuegeHinzu once
// per listed table, and a country listed twice would have its rows added four times.
const TTabelle Nachtraege[] = {
    {st_DE, Nachtrag_DE}, {st_LU, Nachtrag_LU}, {st_PL, Nachtrag_PL}, {st_CZ, Nachtrag_CZ},
};

// For a kind, Tag, Monat and Name of the row are ignored and the kind supplies date and name;
// fromUtf8 is needed for LandName strings such as "Påskesøndag".
std::unique_ptr<TFeiertagInfo> NeuerEintrag(TStaat Staat, const TTabellenEintrag& e)
{
    auto info = std::make_unique<TFeiertagInfo>(Staat, e.Sondertag, e.Feiertag, QString::fromUtf8(e.LandName),
                                                e.Anzeigen, e.Hervorheben, e.IstWerktag, e.OrgEinheiten);
    // A row without a kind becomes a fixed date: for Weltkindertag in Nachtrag_DE, Tag 20 and
    // Monat 9, with the marked Name as its text.
    if (e.Feiertag == ftAnwender) {
        info->SetArt(ftaFestesDatum);
        info->SetTag(e.Tag);
        info->SetMonat(e.Monat);
        info->SetText(QString::fromUtf8(e.Name));
    }
    return info;
}

// Scans every table in the span and appends the rows of those whose country is Staat; a country
// without a table there, such as st_AT in Nachtraege, adds nothing. AddInfo takes over each new
// entry.
void FuegeHinzu(TFeiertage& Liste, std::span<const TTabelle> Tabellen, TStaat Staat)
{
    for (const TTabelle& tabelle : Tabellen)
        if (tabelle.Staat == Staat)
            for (const TTabellenEintrag& e : tabelle.Eintraege)
                Liste.AddInfo(NeuerEintrag(Staat, e));
}

}  // namespace

// Each call rescans the whole array for the current table's country; since every country is listed
// once, each table is added once, in array order, so the rows of Nachtrag_DE follow those of
// Tabelle_CZ.
void TFeiertage::StandardFeiertage()
{
    for (const TTabelle& tabelle : Tabellen)
        FuegeHinzu(*this, Tabellen, tabelle.Staat);
    for (const TTabelle& tabelle : Nachtraege)
        FuegeHinzu(*this, Nachtraege, tabelle.Staat);
}

// A single country's table comes with its later holidays.
void TFeiertage::StandardFeiertage(TStaat Staat)
{
    // st_XY gets only Tabelle_XY, since it has no table in Nachtraege.
    FuegeHinzu(*this, Tabellen, Staat);
    FuegeHinzu(*this, Nachtraege, Staat);
}
