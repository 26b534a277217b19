#include "dialogs/calendar_data/termin_filter.h"

#include "calendar_data/etermine.h"
#include "platform/vcl/date_text.h"

#include <cmath>

bool FilterPasst(const TTerminFilter& Filter, const TETerminInfo& Info)
{
    if (!Filter.Aktiv)
        return true;
    if ((Filter.NurGanztaegig && !Info.Ganztaegig()) || (Filter.NichtGanztaegig && Info.Ganztaegig()))
        return false;
    if (Info.Beginn() < Filter.Von || Info.Ende() > Filter.Bis)
        return false;
    const auto minuten = static_cast<int64_t>(std::floor(std::abs(Info.Ende() - Info.Beginn()) * MinsPerDay + 1e-6));
    return minuten >= Filter.MinMinuten && minuten <= Filter.MaxMinuten;
}

QString FilterText(const TETerminInfo& Info)
{
    const bool andererTag = std::floor(Info.Ende()) != std::floor(Info.Beginn());
    if (Info.Ganztaegig()) {
        QString text = FormatDateTime(QStringLiteral("ddddd"), Info.Beginn());
        if (std::floor(Info.Ende()) > std::floor(Info.Beginn()))
            text += QStringLiteral(" - ") + FormatDateTime(QStringLiteral("ddddd"), Info.Ende());
        return text + QStringLiteral(": [ganztägig] ") + Info.Text();
    }
    return FormatDateTime(QStringLiteral("ddddd t"), Info.Beginn()) + QStringLiteral(" - ")
           + FormatDateTime(andererTag ? QStringLiteral("ddddd t") : QStringLiteral("t"), Info.Ende())
           + QStringLiteral(": ") + Info.Text();
}
