#pragma once

// Which single appointments the filter of the text import and export
// lists, and the line each is listed with.

#include "platform/vcl/date_time.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <limits>

class TETerminInfo;

struct TTerminFilter {
    // Without any condition ticked every appointment passes.
    bool Aktiv = false;
    TDateTime Von = std::numeric_limits<double>::lowest();
    TDateTime Bis = std::numeric_limits<double>::max();
    int64_t MinMinuten = 0;
    int64_t MaxMinuten = std::numeric_limits<int64_t>::max();
    bool NurGanztaegig = false;
    bool NichtGanztaegig = false;
};

// Begins not before Von, ends not after Bis, lasts (in whole minutes)
// from MinMinuten to MaxMinuten, and meets the all-day condition.
bool FilterPasst(const TTerminFilter& Filter, const TETerminInfo& Info);
// "ddddd[ - ddddd]: [ganztägig] Text" for all-day appointments, else
// "ddddd t - t: Text" on one day and "ddddd t - ddddd t: Text" over days.
QString FilterText(const TETerminInfo& Info);

// FilterText for many appointments in a row: their days and times repeat,
// and formatting a date or time costs more than looking its text up.
class TFilterTexte {
public:
    QString Text(const TETerminInfo& Info);

private:
    const QString& Datum(TDateTime Wert);
    const QString& Zeit(TDateTime Wert);

    QHash<int, QString> FDaten;
    QHash<int, QString> FZeiten;
};
