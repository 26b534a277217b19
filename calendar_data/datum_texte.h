#pragma once

#include "calendar_data/sprachen.h"

#include <QString>

#include <cstdint>

// Month, weekday, day and week texts as calendar objects write them:
// names in several languages over several lines, short forms, numbers with
// or without leading zeros and points, Roman numerals.
//
// Lines of a multi-line text are joined by line feed then carriage return.

// mfZahl "1", mfZahlP "1.", mfZahl0 "01", mfZahl0P "01.", mfRoem "I", mfRoemP "I."
enum TMonatFormat : uint8_t { mfName, mfZahl, mfZahlP, mfZahl0, mfZahl0P, mfRoem, mfRoemP };
// tfZahl "1", tfZahl0 "01", tfZahlR Roman
enum TTagFormat : uint8_t { tfZahl, tfZahl0, tfZahlR };
// For week 5: "5", "05", "KW 5", "KW 05", "5. Woche", "05. Woche", "5. KW", "05. KW"
enum TKWFormat : uint8_t {
    kwfNurZahl,
    kwfNurZahl0,
    kwfKW,
    kwfKW0,
    kwfWoche,
    kwfWoche0,
    kwfZahlKW,
    kwfZahl0KW
};

inline const QString ZeilenUmbruch = QStringLiteral("\n\r");

// Month 13 is January again, and so on. Gross puts the whole text in
// upper case.
QString MonatsText(int Monat, const TSprachenInfo& Info, TMonatFormat Format, TMonatName Art,
                   bool Gross);
// WoTag 0 = Monday .. 6 = Sunday.
QString WochentagsText(int WoTag, const TSprachenInfo& Info, TWoTagName Art, bool Gross);

QString MonatsnameDeutsch(int Monat, bool Gross);
// "01." for Art 1, "I." for Art 2, "1." otherwise.
QString MonatsNummerText(int Monat, int Art);
QString WochentagnameDeutsch(int WoTag, bool Gross);
QString WochentagnameStandard(int WoTag, bool Gross);

QString TagText(int Tag, TTagFormat Format);
// As TagText, but "??" for a day outside 1..31.
QString TagTextGeprueft(int Tag, TTagFormat Format);
// "5." or "5.3.", with Nullen "05." or "05.03.".
QString TagMonatText(int Tag, int Monat, bool MitMonat, bool Nullen);
// "05.03."
QString TTMMText(int Tag, int Monat);
// The ISO week of the date in the given form; "??" for a form that is none.
QString KWText(uint16_t Tag, uint16_t Monat, uint16_t Jahr, TKWFormat Format);

// The Roman numeral in subtractive form; empty for 0 and for numbers
// outside 1..3999.
QString RoemischeZahl(int Zahl);
// "MM", "MMI" .. "MMC" for 2000..2100 (any year 1..3999 in Roman numerals).
QString JahrRoemisch(int Jahr);
