#pragma once

#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/date_time.h"

#include <QString>

#include <cstdint>

class TGPGraphicsPath;
class TReader;

// What personal schedule entries and resource bookings share: a begin and
// an end, all day or by the hour, possibly with an open end.
struct TZeitraum {
    TDateTime Beginn = 0;
    TDateTime Ende = 0;
    bool Ganztaegig = false;
    bool EndeOffen = false;
};

// The whole day of a date and time, and its time of day as a fraction.
double TagVon(TDateTime Wert);
double ZeitVon(TDateTime Wert);

// A new entry's begin (tomorrow 08:00) and end (begin + 600 minutes).
TDateTime NeuerBeginn();
TDateTime NeuesEnde(TDateTime Beginn);

// Whether the day Datum lies from the day of Beginn to the day of Ende.
bool ZeitraumDeckt(const TZeitraum& Zeitraum, TDateTime Datum);

// The bar of the entry on the day Datum in the cell InhRect (the day runs
// downwards when Vertikal, else to the right): the whole cell all day, else
// the part of the day that is taken, ending in an arrow with a tip of
// length Spitze on the end day of an open end at least a second long.
void ZeitraumPfad(TGPGraphicsPath& Pfad, const TZeitraum& Zeitraum, const TGPRectF& InhRect, bool Vertikal,
                  TDateTime Datum, float Spitze);

// The list order: the day of the begin, all-day entries first, timed ones
// by their begin time, then the text ignoring case.
int VergleicheZeitraeume(const TZeitraum& A, const QString& TextA, const TZeitraum& B, const QString& TextB);

// Whether the entry is over at Jetzt: its end, for all-day entries the end
// of the day of Ende, lies before it.
bool ZeitraumVorbei(const TZeitraum& Zeitraum, TDateTime Jetzt);

// The first two list columns of an entry: the begin's short date and ": ";
// "[ganztägig] " or the begin's short time in brackets and a blank.
void ZeitraumListSpalten(const TZeitraum& Zeitraum, QString& Datum, QString& Zeit);

// A date value read from a file: finite and within the years 1 to 9999,
// else the filer's read error.
TDateTime DatumGelesen(TReader& Reader);
