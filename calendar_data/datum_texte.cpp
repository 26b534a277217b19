/*
 * Builds the texts of months, weekdays, days and weeks. Names come from MonatsnameSprache and
 * WochentagnameSprache, one per chosen language, and MehrsprachigerText lays them out over the
 * lines of a TSprachenInfo. Numbers are padded by Zweistellig or written as Roman numerals by
 * RoemischeZahl. The German and standard helpers fix the language info and format, then hand on to
 * the general routines. Gross upper-cases the finished text with the default locale.
 */
#include "calendar_data/datum_texte.h"

#include "calendar_data/datum.h"
#include "calendar_data/name_tabellen.h"

#include <QLocale>

#include <algorithm>
#include <functional>

namespace {

QString Zweistellig(int Zahl)
{
    // Pads to two digits with '0'; larger numbers keep all their digits, so 123 stays "123".
    return QStringLiteral("%1").arg(Zahl, 2, 10, QLatin1Char('0'));
}

QString GrossSchreiben(const QString& Text)
{
    // QLocale() is the default locale, so its case rules decide the result.
    return QLocale().toUpper(Text);
}

enum class TVerteilung {
    Monate,     // the first line takes the remainder
    Wochentage  // the first lines take one more each
};

// The names of the chosen languages, spread over the lines; entries below 2
// are passed over without counting, and no more than eight are scanned.
QString MehrsprachigerText(const TSprachenInfo& Info, TVerteilung Verteilung,
                           const std::function<QString(int)>& Name)
{
    // Clamps to at least one line and to no negative language count, so the division below cannot
    // divide by zero.
    const int zeilen = std::max(1, Info.siZeilen);
    const int sprachen = std::max(0, Info.siSprachen);
    const int q = sprachen / zeilen;
    const int r = sprachen % zeilen;
    const int eintraege = static_cast<int>(Info.siSprache.size());
    int pos = 0;
    QString text;
    for (int zeile = 1; zeile <= zeilen; ++zeile) {
        // Every line after the first gets a break even when the names have run out, so a text
        // always has siZeilen - 1 breaks.
        if (zeile > 1)
            text += ZeilenUmbruch;
        // With 5 languages on 3 lines, q is 1 and r is 2. Months then give 3, 1, 1 names per line;
        // weekdays give 2, 2, 1.
        const int anzahl = Verteilung == TVerteilung::Monate ? (zeile == 1 ? q + r : q)
                                                             : (zeile <= r ? q + 1 : q);
        for (int i = 0; i < anzahl; ++i) {
            // Entries below 2 are skipped without using up one of the line's places.
            while (pos < eintraege && Info.siSprache[pos] < 2)
                ++pos;
            if (pos >= eintraege)
                break;
            // siTrenner goes only between names on the same line, never at a line's start.
            if (i > 0)
                text += Info.siTrenner;
            text += Name(Info.siSprache[pos]);
            ++pos;
        }
    }
    return text;
}

}  // namespace

QString MonatsText(int Monat, const TSprachenInfo& Info, TMonatFormat Format, TMonatName Art,
                   bool Gross)
{
    // Only values above 12 wrap, so 13 and 25 both become January; 0 and negative months are left
    // as they are.
    while (Monat > 12)
        Monat -= 12;
    QString text;
    switch (Format) {
    case mfName:
        text = MehrsprachigerText(Info, TVerteilung::Monate, [&](int sprache) {
            return MonatsnameSprache(sprache, Art, Monat);
        });
        break;
    case mfZahl:
    case mfZahlP:
        text = QString::number(Monat);
        break;
    case mfZahl0:
    case mfZahl0P:
        text = Zweistellig(Monat);
        break;
    case mfRoem:
    case mfRoemP:
        // For a month below 1 the Roman text stays empty, so mfRoemP then yields just ".".
        if (Monat >= 1)
            text = QString::fromLatin1(RoemischeMonate[Monat - 1]);
        break;
    }
    // The point is appended after the number or numeral of the three P forms.
    if (Format == mfZahlP || Format == mfZahl0P || Format == mfRoemP)
        text += QLatin1Char('.');
    // Upper-casing comes last and covers the appended point and every line.
    return Gross ? GrossSchreiben(text) : text;
}

QString WochentagsText(int WoTag, const TSprachenInfo& Info, TWoTagName Art, bool Gross)
{
    const QString text = MehrsprachigerText(Info, TVerteilung::Wochentage, [&](int sprache) {
        return WochentagnameSprache(sprache, Art, WoTag);
    });
    return Gross ? GrossSchreiben(text) : text;
}

QString MonatsnameDeutsch(int Monat, bool Gross)
{
    return MonatsText(Monat, StandardSprachenInfo, mfName, mnKomplett, Gross);
}

QString MonatsNummerText(int Monat, int Art)
{
    const TMonatFormat format = Art == 1 ? mfZahl0P : Art == 2 ? mfRoemP : mfZahlP;
    // Number formats never consult the language info; StandardSprachenInfo only fills the
    // parameter.
    return MonatsText(Monat, StandardSprachenInfo, format, mnKomplett, false);
}

QString WochentagnameDeutsch(int WoTag, bool Gross)
{
    // Always German, whatever languages are chosen, unlike WochentagnameStandard.
    const QString name = WochentagnameSprache(SpracheDeutsch, tnKomplett, WoTag);
    return Gross ? GrossSchreiben(name) : name;
}

QString WochentagnameStandard(int WoTag, bool Gross)
{
    return WochentagsText(WoTag, StandardSprachenInfo, tnKomplett, Gross);
}

QString TagText(int Tag, TTagFormat Format)
{
    switch (Format) {
    case tfZahl0:
        return Zweistellig(Tag);
    case tfZahlR:
        // Gives an empty text for a day outside 1..3999, as RoemischeZahl does.
        return RoemischeZahl(Tag);
    case tfZahl:
        break;
    }
    // Reached for tfZahl and for any Format value outside the enumerators.
    return QString::number(Tag);
}

QString TagTextGeprueft(int Tag, TTagFormat Format)
{
    if (Tag < 1 || Tag > 31)
        return QStringLiteral("??");
    return TagText(Tag, Format);
}

QString TagMonatText(int Tag, int Monat, bool MitMonat, bool Nullen)
{
    const auto zahl = [Nullen](int wert) {
        return Nullen ? Zweistellig(wert) : QString::number(wert);
    };
    QString text = zahl(Tag) + QLatin1Char('.');
    if (MitMonat)
        text += zahl(Monat) + QLatin1Char('.');
    return text;
}

QString TTMMText(int Tag, int Monat)
{
    return TagMonatText(Tag, Monat, true, true);
}

QString KWText(uint16_t Tag, uint16_t Monat, uint16_t Jahr, TKWFormat Format)
{
    // KalenderWoche raises EConvertError for a date that does not exist, before the format is
    // looked at.
    const int kw = KalenderWoche(Tag, Monat, Jahr);
    const QString n = QString::number(kw);
    const QString nn = Zweistellig(kw);
    switch (Format) {
    case kwfNurZahl:
        return n;
    case kwfNurZahl0:
        return nn;
    case kwfKW:
        return QStringLiteral("KW ") + n;
    case kwfKW0:
        return QStringLiteral("KW ") + nn;
    case kwfWoche:
        return n + QStringLiteral(". Woche");
    case kwfWoche0:
        return nn + QStringLiteral(". Woche");
    case kwfZahlKW:
        return n + QStringLiteral(". KW");
    case kwfZahl0KW:
        return nn + QStringLiteral(". KW");
    }
    // Reached only for a Format value outside the enumerators.
    return QStringLiteral("??");
}

QString RoemischeZahl(int Zahl)
{
    struct TZiffer {
        int Wert;
        const char* Text;
    };
    static constexpr TZiffer Ziffern[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    if (Zahl < 1 || Zahl > 3999)
        return {};
    QString text;
    // Greedy from the largest value: 1994 takes M (994 left), CM (94), XC (4), IV, giving
    // "MCMXCIV".
    for (const TZiffer& z : Ziffern)
        for (; Zahl >= z.Wert; Zahl -= z.Wert)
            text += QLatin1String(z.Text);
    return text;
}

QString JahrRoemisch(int Jahr)
{
    // Has no range of its own; years outside 1..3999 give an empty text.
    return RoemischeZahl(Jahr);
}
