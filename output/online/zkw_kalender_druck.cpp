/*
 * Keeps one program-wide price list, created by InitKalenderDruck and freed by DoneKalenderDruck.
 * Laden fetches its text once, and AusText reads it into a fresh object that replaces the current
 * one only when every value was read. The voucher getters and voucher values fall back to fixed
 * prices while a value is zero. The zone and weight-class functions give the indexes into the
 * shipping arrays.
 */
#include "output/online/zkw_kalender_druck.h"

#include "base/basics_text.h"
#include "base/hidden_texts.h"
#include "output/online/http_transport.h"
#include "platform/vcl/ansi_codec.h"
#include "platform/vcl/convert.h"
#include "platform/vcl/string_list.h"

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<TDruckKosten> Kosten;

// The prices of one format, in the order of the list.
struct TFormatPreise {
    float* Kalender;
    float* Seite;
    float* GutscheinI;
    float* GutscheinA;
    TVersandI* VersandI;
    TVersandA* VersandA;
};

// Reads 23 keys of the form "<Format>-<key>": 13, ZS, GI, GA, VI-A to VI-E, and VA-A1, VA-A2 up to
// VA-G2. The chain stops at the first key that is missing, not a number, infinite or negative.
bool LeseFormat(const TStringList& Liste, const QString& Format, const TFormatPreise& Preise)
{
    const auto wert = [&Liste, &Format](const QString& Schluessel, float& Ziel) {
        const QString name = Format + u'-' + Schluessel;
        double value = 0;
        if (Liste.IndexOfName(name) < 0 || !TryStrToFloat(Liste.Values(name).trimmed(), value, FmtComma) ||
            !std::isfinite(value) || value < 0)
            return false;
        Ziel = static_cast<float>(value);
        return true;
    };
    bool ok = wert(QStringLiteral("13"), *Preise.Kalender) && wert(QStringLiteral("ZS"), *Preise.Seite) &&
              wert(QStringLiteral("GI"), *Preise.GutscheinI) && wert(QStringLiteral("GA"), *Preise.GutscheinA);
    for (int k = 0; ok && k < 5; ++k)
        ok = wert(QStringLiteral("VI-") + QChar(u'A' + k), (*Preise.VersandI)[k]);
    for (int k = 0; ok && k < 14; ++k)
        ok = wert(QStringLiteral("VA-") + QChar(u'A' + k / 2) + QChar(u'1' + k % 2), (*Preise.VersandA)[k]);
    return ok;
}

float GutscheinWert(float Kalender, const TVersandI& VersandI, const TVersandA& VersandA, TVersandZone Zone,
                    float FestInland, float FestAusland)
{
    // A calendar price of zero means no list was read, so the zone's fixed voucher value is used;
    // every foreign zone, vzSonstiges included, adds a class-A price.
    if (Kalender == 0)
        return Zone == vzInland ? FestInland : FestAusland;
    if (Zone == vzInland)
        return Kalender + VersandI[0];
    // Class A of the zone: A1 for zone 1, A2 for zone 2.
    return Kalender + VersandA[Zone == vzZone2 ? 1 : 0];
}

}  // namespace

TVersandZone GetVersandZone(const QString& Land)
{
    if (Land == QLatin1String("D") || Land == QLatin1String("DE") || Land == QLatin1String("BRD"))
        return vzInland;
    // Padding with spaces matches whole codes only: "L" matches " L " but not the inside of " LV
    // ".
    const QString gesucht = u' ' + Land + u' ';
    if (QStringLiteral(" B GB DK EST FIN F GR GB IRL I LV LT L M MC NL A PL P RO S SK SLO E SZ H CY ").contains(gesucht))
        return vzZone1;
    if (QStringLiteral(" AND AL BY BIH GEO IS RKS HR FL MK MD MNE N RUS RSM CH SRB TR UA ").contains(gesucht))
        return vzZone2;
    return vzSonstiges;
}

// A4 adds 10 g per page beyond 13, A3 adds 20 g; for example A3 with 25 pages and 10 copies gives
// ((25-13)*20+410)*10+190 = 6690 g.
int32_t Gewicht(const QString& Format, int32_t Seiten, int32_t Auflage)
{
    if (Format == QLatin1String("A4"))
        return ((Seiten - 13) * 10 + 200) * Auflage + 90;
    return ((Seiten - 13) * 20 + 410) * Auflage + 190;
}

int32_t GetGewichtsklasseInland(const QString& Format, int32_t Seiten, int32_t Auflage)
{
    static constexpr std::array<int32_t, 5> Grenzen{1000, 2000, 10000, 20000, 31500};
    const int32_t gramm = Gewicht(Format, Seiten, Auflage);
    int32_t klasse = 0;
    // Counts the limits exceeded: 6690 g passes 1000 and 2000 but not 10000, giving class 2.
    while (klasse < 5 && gramm > Grenzen[klasse])
        ++klasse;
    return klasse;
}

int32_t GetGewichtsklasseAusland(const QString& Format, int32_t Seiten, int32_t Auflage)
{
    static constexpr std::array<int32_t, 7> Grenzen{500, 1000, 2000, 5000, 10000, 20000, 31500};
    const int32_t gramm = Gewicht(Format, Seiten, Auflage);
    int32_t klasse = 0;
    // 6690 g exceeds 500, 1000, 2000 and 5000, giving class 4.
    while (klasse < 7 && gramm > Grenzen[klasse])
        ++klasse;
    return klasse;
}

bool TDruckKosten::Laden()
{
    // Loaded means an A4 calendar price above zero, so a list whose A4 calendar price is 0 is
    // fetched again on the next call.
    if (Geladen())
        return true;
    const QString adresse = BuildHiddenText(QStringLiteral("DruckPreisliste"));
    if (adresse.isEmpty())
        return false;
    QString text;
    try {
        // Any transport exception counts as not fetched.
        text = AnsiToString(THttpTransport().Get(adresse, TextAnswerLimit));
    } catch (const Exception&) {
        return false;
    }
    return AusText(text);
}

bool TDruckKosten::AusText(const QString& Text)
{
    TStringList liste;
    liste.SetText(Text);
    // Filled apart from this object, so a failed text leaves the prices held before unchanged.
    TDruckKosten neu;
    if (!LeseFormat(liste, QStringLiteral("A4"),
                    {&neu.FA4_Kalender, &neu.FA4_Seite, &neu.FA4_GutscheinI, &neu.FA4_GutscheinA, &neu.FA4_VersandI,
                     &neu.FA4_VersandA}) ||
        !LeseFormat(liste, QStringLiteral("A3"),
                    {&neu.FA3_Kalender, &neu.FA3_Seite, &neu.FA3_GutscheinI, &neu.FA3_GutscheinA, &neu.FA3_VersandI,
                     &neu.FA3_VersandA}))
        return false;
    *this = neu;
    return true;
}

// Zero stands for a value not given, and the fixed price takes its place.
float TDruckKosten::GetA3_GutscheinI() const { return FA3_GutscheinI == 0 ? 18.90f : FA3_GutscheinI; }
float TDruckKosten::GetA3_GutscheinA() const { return FA3_GutscheinA == 0 ? 21.90f : FA3_GutscheinA; }
float TDruckKosten::GetA4_GutscheinI() const { return FA4_GutscheinI == 0 ? 11.90f : FA4_GutscheinI; }
float TDruckKosten::GetA4_GutscheinA() const { return FA4_GutscheinA == 0 ? 13.90f : FA4_GutscheinA; }

float TDruckKosten::GutscheinWertA3(TVersandZone VersandZone) const
{
    return GutscheinWert(FA3_Kalender, FA3_VersandI, FA3_VersandA, VersandZone, 22.80f, 25.80f);
}

float TDruckKosten::GutscheinWertA4(TVersandZone VersandZone) const
{
    return GutscheinWert(FA4_Kalender, FA4_VersandI, FA4_VersandA, VersandZone, 15.80f, 17.80f);
}

// Null before InitKalenderDruck and after DoneKalenderDruck.
TDruckKosten* DruckKosten() { return Kosten.get(); }

void InitKalenderDruck() { Kosten = std::make_unique<TDruckKosten>(); }

void DoneKalenderDruck() { Kosten.reset(); }
