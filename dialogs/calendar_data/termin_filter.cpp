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
    return TFilterTexte().Text(Info);
}

QString TFilterTexte::Text(const TETerminInfo& Info)
{
    if (Info.Ganztaegig()) {
        QString text = Datum(Info.Beginn());
        if (std::floor(Info.Ende()) > std::floor(Info.Beginn()))
            text += QStringLiteral(" - ") + Datum(Info.Ende());
        return text + QStringLiteral(": [ganztägig] ") + Info.Text();
    }
    QString text = Datum(Info.Beginn()) + u' ' + Zeit(Info.Beginn()) + QStringLiteral(" - ");
    if (std::floor(Info.Ende()) != std::floor(Info.Beginn()))
        text += Datum(Info.Ende()) + u' ';
    return text + Zeit(Info.Ende()) + QStringLiteral(": ") + Info.Text();
}

const QString& TFilterTexte::Datum(TDateTime Wert)
{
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
    const int schluessel = stunde * 3600 + minute * 60 + sekunde;
    auto stelle = FZeiten.find(schluessel);
    if (stelle == FZeiten.end())
        stelle = FZeiten.insert(schluessel, FormatDateTime(QStringLiteral("t"), Wert));
    return *stelle;
}
