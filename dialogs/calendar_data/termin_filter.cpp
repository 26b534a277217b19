/*
 * Decides whether an appointment passes a TTerminFilter and builds its list line. TFilterTexte
 * caches formatted dates by day number and times by second of the day, so lines that share a date
 * or time reuse one string.
 */
#include "dialogs/calendar_data/termin_filter.h"

#include "calendar_data/etermine.h"
#include "platform/vcl/date_text.h"

#include <cmath>

// The checks run in order: all day, date range, then duration.
bool FilterPasst(const TTerminFilter& Filter, const TETerminInfo& Info)
{
    if (!Filter.Aktiv)
        return true;
    if ((Filter.NurGanztaegig && !Info.Ganztaegig()) || (Filter.NichtGanztaegig && Info.Ganztaegig()))
        return false;
    // Begin and end are compared with their times, not only their days.
    if (Info.Beginn() < Filter.Von || Info.Ende() > Filter.Bis)
        return false;
    // The 1e-6 absorbs floating error: a 90-minute difference that comes out as 89.9999999 minutes
    // would otherwise floor to 89.
    const auto minuten = static_cast<int64_t>(std::floor(std::abs(Info.Ende() - Info.Beginn()) * MinsPerDay + 1e-6));
    return minuten >= Filter.MinMinuten && minuten <= Filter.MaxMinuten;
}

QString FilterText(const TETerminInfo& Info)
{
    // A fresh cache for each call, so nothing is shared between calls.
    return TFilterTexte().Text(Info);
}

QString TFilterTexte::Text(const TETerminInfo& Info)
{
    // One allocation a line: the list holds many.
    QString text;
    text.reserve(48 + Info.Text().size());
    text += Datum(Info.Beginn());
    // Example: a timed appointment from 09:00 to 17:00 the next day gets the end date before its
    // time; all-day lines show an end date only when the end day is later.
    const bool andererTag = std::floor(Info.Ende()) != std::floor(Info.Beginn());
    if (Info.Ganztaegig()) {
        if (std::floor(Info.Ende()) > std::floor(Info.Beginn()))
            text += QStringLiteral(" - ") + Datum(Info.Ende());
        text += QStringLiteral(": [ganztägig] ");
    } else {
        text += u' ';
        text += Zeit(Info.Beginn());
        text += QStringLiteral(" - ");
        if (andererTag) {
            text += Datum(Info.Ende());
            text += u' ';
        }
        text += Zeit(Info.Ende());
        text += QStringLiteral(": ");
    }
    text += Info.Text();
    return text;
}

const QString& TFilterTexte::Datum(TDateTime Wert)
{
    // The key is the whole day number; the text is formatted once per day.
    const int tag = int(std::trunc(Wert));
    auto stelle = FDaten.find(tag);
    if (stelle == FDaten.end())
        stelle = FDaten.insert(tag, FormatDateTime(QStringLiteral("ddddd"), Wert));
    return *stelle;
}

const QString& TFilterTexte::Zeit(TDateTime Wert)
{
    uint16_t stunde = 0, minute = 0, sekunde = 0, msek = 0;
    DecodeTime(Wert, stunde, minute, sekunde, msek);
    // Milliseconds are dropped, e.g. 10:15:30 gives 36000 + 900 + 30 = 36930.
    const int schluessel = stunde * 3600 + minute * 60 + sekunde;
    auto stelle = FZeiten.find(schluessel);
    if (stelle == FZeiten.end())
        stelle = FZeiten.insert(schluessel, FormatDateTime(QStringLiteral("t"), Wert));
    return *stelle;
}
