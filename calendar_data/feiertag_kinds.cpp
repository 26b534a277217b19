/*
 * Maps each holiday kind to a default name and a date rule through one compile-time table indexed
 * by the kind itself, and turns a rule into a day and month for a given year. FeiertagDatum reads
 * the kind's row and either returns a fixed day directly or asks RegelDatum, which calls the
 * Easter, Advent and weekday helpers. FeiertagName and FeiertagText hand out the UTF-8 names with
 * or without their hyphenation and line-break marks. A static_assert keeps row i on kind i, which
 * every lookup relies on.
 */
#include "calendar_data/feiertag_kinds.h"

#include "calendar_data/datum.h"
#include "calendar_data/ostern.h"

namespace {

// Picks the branch of RegelDatum; only Fest, Ostern and Advent read the numbers in TDatumsRegel,
// the other rules compute their day from the year alone.
enum class TRegel : uint8_t {
    Keine,             // the holiday's own settings give the date
    Fest,              // Monat, Wert = day
    Ostern,            // Easter Sunday + Wert days
    Advent,            // first Sunday of Advent + Wert days
    Muttertag,         // second Sunday of May
    Erntedank,         // first Sunday of October
    SommerzeitBeginn,  // last Sunday of March
    SommerzeitEnde,    // last Sunday of October (September before 1996)
    DankBussBet,       // third Sunday counted from 31 August
    Koningsdag,        // 27 April, or the 26th when the 27th is a Sunday
};

// Monat is read only by Fest and is 0 otherwise; Wert is signed so that offsets before Easter or
// Advent, such as -52, fit, and for Fest it holds the day of the month.
struct TDatumsRegel {
    TRegel Regel;
    uint8_t Monat;
    int16_t Wert;
};

// The constexpr builders keep the rows of Feiertage short and let the whole table be a
// compile-time constant; Regel() serves the rules that need neither month nor offset.
constexpr TDatumsRegel Keine() { return {TRegel::Keine, 0, 0}; }
constexpr TDatumsRegel Fest(uint8_t Monat, int16_t Tag) { return {TRegel::Fest, Monat, Tag}; }
constexpr TDatumsRegel Ostern(int16_t Tage) { return {TRegel::Ostern, 0, Tage}; }
constexpr TDatumsRegel Advent(int16_t Tage) { return {TRegel::Advent, 0, Tage}; }
constexpr TDatumsRegel Regel(TRegel Regel) { return {Regel, 0, 0}; }

struct TFeiertagDef {
    TFeiertag Art;
    const char* Name;  // UTF-8, with its marks
    TDatumsRegel Datum;
};

// Row i describes kind i, so lookups index it with the kind directly; the ftAnwender row has no
// name and no rule, and IstArt keeps every caller away from it.
constexpr TFeiertagDef Feiertage[FeiertagAnzahl] = {
    {ftAnwender, "", Keine()},
    {ftNeujahr, "Neu¬jahr", Fest(1, 1)},
    {ftDreiKoenige, "Hl. 3 Kö¬nige", Fest(1, 6)},
    {ftValentinstag, "Va¬len¦¬tins¬tag", Fest(2, 14)},
    {ftWeiberfastnacht, "Wei¬ber¦¬fast¬nacht", Ostern(-52)},
    {ftRosenmontag, "Ro¬sen¦¬mon¬tag", Ostern(-48)},
    {ftFasching, "Fa¬sching", Ostern(-47)},
    {ftAschermittwoch, "Ascher¦¬mitt¬woch", Ostern(-46)},
    {ftWelfrauentag, "Welt¬¦frau¬en¬tag", Fest(3, 8)},
    {ftJosephstag, "Jo¬sephs¬tag", Fest(3, 19)},
    {ftPalmsonntag, "Palm¬¦sonn¬tag", Ostern(-7)},
    {ftKarfreitag, "Kar¬frei¬tag", Ostern(-2)},
    {ftOstersonntag, "Os¬ter¦¬sonn¬tag", Ostern(0)},
    {ftOstermontag, "Os¬ter¦¬mon¬tag", Ostern(1)},
    {ftMaifeiertag, "Mai¬fei¬er¬tag", Fest(5, 1)},
    {ftEuropatag, "Eu¬ro¬pa¬tag", Fest(5, 5)},
    {ftMuttertag, "Mut¬ter¬tag", Regel(TRegel::Muttertag)},
    {ftChristiHimmelfahrt, "Christi Him¬mel¬fahrt", Ostern(39)},
    {ftPfinstsonntag, "Pfingst¦¬sonn¬tag", Ostern(49)},
    {ftPfinstmontag, "Pfingst¦¬mon¬tag", Ostern(50)},
    {ftFronleichnam, "Fron¬¦leich¬nam", Ostern(60)},
    {ftPeterUndPaul, "Peter und Paul", Fest(6, 29)},
    {ftMariaeHimmelfahrt, "Mariä Him¬mel¬fahrt", Fest(8, 15)},
    {ftDeutscheEinheit, "Tag d. dt. Ein¬heit", Fest(10, 3)},
    {ftErntedankfest, "Ern¬te¦¬dank¬fest", Regel(TRegel::Erntedank)},
    {ftReformationstag, "Re¬for¬ma¦¬ti¬ons¬tag", Fest(10, 31)},
    {ftAllerheiligen, "Al¬ler¦¬hei¬li¬gen", Fest(11, 1)},
    {ftMartinstag, "Mar¬tins¬tag", Fest(11, 11)},
    {ftVolkstrauertag, "Volks¬¦trau¬er¬tag", Advent(-14)},
    {ftBussUndBettag, "Buß- und Bet¬tag", Advent(-11)},
    {ftTotensonntag, "To¬ten¬¦sonn¬tag", Advent(-7)},
    {ftAdvent1, "1. Ad¬vent", Advent(0)},
    {ftNikolaus, "Ni¬ko¬laus", Fest(12, 6)},
    {ftMariaeEmpfaengnis, "Mariä Emp¬fäng¬nis", Fest(12, 8)},
    {ftAdvent2, "2. Ad¬vent", Advent(7)},
    {ftAdvent3, "3. Ad¬vent", Advent(14)},
    {ftAdvent4, "4. Ad¬vent", Advent(21)},
    {ftHeiligabend, "Hei¬lig¦¬abend", Fest(12, 24)},
    {ftWeihnachtstag1, "1. Weih¬¦nachts¬tag", Fest(12, 25)},
    {ftWeihnachtstag2, "2. Weih¬¦nachts¬tag", Fest(12, 26)},
    {ftSilvester, "Sil¬ves¬ter", Fest(12, 31)},
    {ftSommerzeitBeginn, "Be¬ginn d. Som¬mer¬zeit", Regel(TRegel::SommerzeitBeginn)},
    {ftSommerzeitEnde, "En¬de d. Som¬mer¬zeit", Regel(TRegel::SommerzeitEnde)},
    {ftFruehling, "Früh¬lings¦¬an¬fang", Fest(3, 20)},
    {ftSommer, "Som¬mer¦¬an¬fang", Fest(6, 21)},
    {ftHerbst, "Herbst¦¬an¬fang", Fest(9, 23)},
    {ftWinter, "Win¬ter¦¬an¬fang", Fest(12, 21)},
    {ftGruendonnerstag, "Grün¦¬don¬ners¬tag", Ostern(-3)},
    {ftAT_Staatsfeiertag, "Staats¦¬feier¬tag", Fest(5, 1)},
    {ftAT_Florian, "Flo¬rian", Fest(5, 4)},
    {ftAT_Rupert, "Ru¬pert", Fest(9, 24)},
    {ftAT_Volksabstimmung, "Tag d. Volks¬¦ab¬stim¬mung", Fest(10, 10)},
    {ftAT_Nationalfeiertag, "Na¬ti¬onal¬¦fei¬er¬tag", Fest(10, 26)},
    {ftAT_Leopold, "Leo¬pold", Fest(11, 15)},
    {ftCH_Berchtoldstag, "Berch¬tolds¦¬tag", Fest(1, 2)},
    {ftCH_Bundesfeier, "Bun¬des¦¬fei¬er", Fest(8, 1)},
    {ftCH_AlterSilvester, "Al¬ter Si¬lves¬ter", Fest(1, 13)},
    {ftCH_StAgatha, "St. Aga¬tha", Fest(2, 5)},
    {ftCH_AlteFasnacht, "Al¬te Fas¬nacht", Ostern(-42)},
    {ftCH_Verenentag, "Ve¬re¦¬nen¬tag", Fest(9, 1)},
    {ftCH_DankBussBet, "Dank-,Buss- und Bet¬tag", Regel(TRegel::DankBussBet)},
    {ftLI_MariaeGeburt, "Mariä Ge¬burt", Fest(9, 8)},
    {ftLI_Lichtmess, "Licht¬mess", Fest(2, 2)},
    {ftLU_NatFeiertag, "Lux. Na¬tion¬al¦¬fei¬er¬tag", Fest(6, 23)},
    {ftNL_Koenigentag, "Tag der Kö¬ni¬gin", Regel(TRegel::Koningsdag)},
    {ftNL_TotenGedenken, "To¬ten¦¬ge¬den¬ken", Fest(5, 4)},
    {ftNL_Befreiungstag, "Be¬frei¦¬ungs¬tag", Fest(5, 5)},
    {ftNL_Nikolausabend, "Ni¬ko¬laus¦¬a¬bend", Fest(12, 5)},
    {ftBE_Nationalfeiertag, "Bel. Na¬tio¬nal¦¬fei¬er¬tag", Fest(7, 21)},
    {ftBE_Waffenstillstand, "Waf¬fen¦¬still¬stand", Fest(11, 11)},
    {ftBE_TagDerFlamen, "Fest¬tag der flä¬mi¬schen Ge¬mein¬schaft", Fest(6, 11)},
    {ftBE_TagDerFranzosen, "Fest¬tag der fran¬zösi¬schen Ge¬mein¬schaft", Fest(9, 27)},
    {ftBE_TagDerDeutschen, "Fest¬tag der deut¬schen Ge¬mein¬schaft", Fest(11, 15)},
    {ftDK_BussUndBettag, "Buß- und Bet¬tag", Ostern(26)},
    {ftDK_Verfassungstag, "Tag der Ver¬fas¬sung", Fest(6, 5)},
    {ftFR_TagDesSieges, "Tag des Sie¬ges", Fest(5, 8)},
    {ftFR_Nationalfeiertag, "Franz. Na¬tio¬nal¦¬fei¬er¬tag", Fest(7, 14)},
    {ftFR_Ende1Weltkrieg, "En¬de des 1. Welt¦¬krie¬ges", Fest(11, 11)},
    {ftPL_Verfassungstag, "Ver¬fas¦¬sungs¬tag", Fest(5, 3)},
    {ftPL_Unabhaengig, "Pol. Un¬ab¬häng¬ig¦¬keits¬tag", Fest(11, 11)},
    {ftPL_VerstSoldaten, "Ge¬denk¬tag der Ver¬stoßen¬en So¬lda¬ten", Fest(3, 1)},
    {ftPL_MassakerJatyn, "Ge¬denk¬tag der Op¬fer des Mas¬sa¬kers von Katyn", Fest(4, 13)},
    {ftPL_PosenerAufstand, "Jahre¬stag des Po¬se¬ner Auf¬tandes", Fest(6, 28)},
    {ftPL_SoliUndFreiheit, "Tag der So¬li¬dar¬it¬ät und Frei¬heit", Fest(8, 31)},
    {ftPL_NationaleBildung, "Tag der na¬ti¬on¬al¬en Bil¬dung", Fest(10, 14)},
    {ftPL_TagDesPapstes, "Tag des Pa¬pstes Jo¬han¬nes Paul II.", Fest(10, 16)},
    {ftCZ_Kriegsende, "Kriegs¬ende / Tag des Sie¬ges", Fest(5, 8)},
    {ftCZ_KyrillUndMethod, "Tag der Sla¬wen¬a¬pos¬tel Kyrill und Method", Fest(7, 5)},
    {ftCZ_JanHusTag, "Jan Hus Tag", Fest(7, 6)},
    {ftCZ_Staatlichkeit, "Tag der tsche¬chischen Staat¬lich¬keit", Fest(9, 28)},
    {ftCZ_Entstehungstag, "Tag der Ent¬ste¬hung ei¬nes selb¬stän¬di¬gen tsche¬chos¬lo¬wa¬kischen Staates", Fest(10, 28)},
    {ftCZ_Freiheit, "Tag des Kamp¬fes für Frei¬heit und De¬mo¬kra¬tie", Fest(11, 17)},
    {ftCZ_Holocaust, "Tag des Ge¬den¬kens an die Op¬fer des Holo¬causts und Ver¬brechen ge¬gen die Men¬schlich¬keit", Fest(1, 27)},
    {ftCZ_NatoBeitritt, "Tag des Bei¬tritts zur NATO", Fest(3, 12)},
    {ftCZ_Bildungstag, "Tag der Bil¬dung", Fest(4, 7)},
    {ftCZ_MaiAuftstand, "Mai¬auf¬stand des tsche¬chi¬schen Vol¬kes", Fest(5, 5)},
    {ftCZ_Familientag, "Tag der Fa¬mi¬lien", Fest(5, 15)},
    {ftCZ_LidiceTag, "Tag der Ver¬nich¬tung von Lidice", Fest(6, 10)},
    {ftCZ_TagDerOpfen, "Tag der Op¬fer des kom¬munis¬tischen Re¬gimes", Fest(6, 27)},
    {ftCZ_Kriegsveteranen, "Tag der Kriegs¬ve¬te¬ranen", Fest(11, 11)},
};

// Compares each row's kind with its position; a row inserted or left out would shift every later
// kind onto the wrong name and date, and the static_assert below then stops the build.
constexpr bool TabelleGeordnet()
{
    for (int i = 0; i < FeiertagAnzahl; ++i)
        if (Feiertage[i].Art != i)
            return false;
    return true;
}
static_assert(TabelleGeordnet(), "holiday table rows must stand in the order of their kinds");

// The marks as single UTF-16 units, which is what fromUtf8 makes of their two-byte UTF-8 sequences
// in the names, so QString::remove can find them.
constexpr char16_t Trennstelle = u'\u00AC';
constexpr char16_t Umbruchstelle = u'\u00A6';

// False for ftAnwender and for any byte at or above FeiertagAnzahl, for example a stored 200, so
// callers index Feiertage only with a real kind.
bool IstArt(TFeiertag Feiertag)
{
    return Feiertag != ftAnwender && Feiertag < FeiertagAnzahl;
}

// Works in whole TDateTime days, so adding Wert moves the date by days; exceptions from the date
// helpers are not caught here and reach the caller.
TDateTime RegelDatum(const TDatumsRegel& Regel, uint16_t Jahr)
{
    switch (Regel.Regel) {
    case TRegel::Ostern:
        // For example Ostern(-46), Aschermittwoch, is Easter Sunday minus 46 days (six weeks and
        // four days), always a Wednesday; Ostern(39), Christi Himmelfahrt, is always a Thursday.
        return OsterDatum(Jahr) + Regel.Wert;
    case TRegel::Advent:
        // Advent(-11), Buß- und Bettag, is the Wednesday eleven days before the first Sunday of
        // Advent; Advent(21) is the fourth Advent Sunday.
        return Advent1Datum(Jahr) + Regel.Wert;
    case TRegel::Muttertag:
        return MuttertagDatum(Jahr);
    case TRegel::Erntedank:
        return ErntedankDatum(Jahr);
    case TRegel::SommerzeitBeginn:
        return SommerzeitBeginnDatum(Jahr);
    case TRegel::SommerzeitEnde:
        return SommerzeitEndeDatum(Jahr);
    // NterWochentag returns day and month through its reference parameters, since counting from 31
    // August the result can lie in September; they start at 0 and go to EncodeDate as returned.
    case TRegel::DankBussBet: {
        uint16_t tag = 0, monat = 0;
        NterWochentag(3, 7, 31, 8, Jahr, tag, monat);
        return EncodeDate(Jahr, monat, tag);
    }
    // With DayOfWeek counting Sunday as 1, the date moves back one day to Saturday the 26th only
    // when the 27th is a Sunday; every other year keeps the 27th.
    case TRegel::Koningsdag: {
        const TDateTime tag27 = EncodeDate(Jahr, 4, 27);
        return DayOfWeek(tag27) == 1 ? tag27 - 1 : tag27;
    }
    // Fest reaches the final EncodeDate with its month and day; Keine belongs only to ftAnwender,
    // which IstArt filters out before this is called. Listing both keeps the switch exhaustive
    // over TRegel.
    case TRegel::Keine:
    case TRegel::Fest:
        break;
    }
    return EncodeDate(Jahr, Regel.Monat, static_cast<uint16_t>(Regel.Wert));
}

}  // namespace

// Returns day and month rather than a date because fixed days need no year; for ftAnwender or a
// byte that is no kind the outputs keep whatever the caller put in them.
void FeiertagDatum(TFeiertag Feiertag, uint16_t Jahr, uint16_t& Tag, uint16_t& Monat)
{
    if (!IstArt(Feiertag))
        return;
    const TDatumsRegel& regel = Feiertage[Feiertag].Datum;
    // Fixed days skip EncodeDate, so Fest(12, 24) gives Tag 24 and Monat 12 for any Jahr.
    if (regel.Regel == TRegel::Fest) {
        Tag = static_cast<uint16_t>(regel.Wert);
        Monat = regel.Monat;
        return;
    }
    uint16_t jahr = 0, monat = 0, tag = 0;
    // The decoded year is dropped; only day and month go back.
    DecodeDate(RegelDatum(regel, Jahr), jahr, monat, tag);
    Tag = tag;
    Monat = monat;
}

QString FeiertagName(TFeiertag Feiertag, bool OhneTrennung)
{
    if (!IstArt(Feiertag))
        return {};
    // The table holds UTF-8, so names such as "Hl. 3 Kö¬nige" must pass through fromUtf8 to keep
    // their umlauts and marks.
    const QString name = QString::fromUtf8(Feiertage[Feiertag].Name);
    return OhneTrennung ? OhneTrennzeichen(name) : name;
}

// For example Text "Neujahr" for ftNeujahr equals the name stripped of its marks and comes back as
// "Neu¬jahr"; a name the user changed, or any text for ftAnwender, comes back unchanged.
QString FeiertagText(TFeiertag Feiertag, const QString& Text)
{
    if (IstArt(Feiertag) && Text == FeiertagName(Feiertag, true))
        return FeiertagName(Feiertag, false);
    return Text;
}

// Removes every occurrence of both marks wherever they stand; text without marks comes back equal
// to the input.
QString OhneTrennzeichen(const QString& Text)
{
    QString ergebnis = Text;
    ergebnis.remove(QChar(Trennstelle));
    ergebnis.remove(QChar(Umbruchstelle));
    return ergebnis;
}
