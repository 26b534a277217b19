// Builds the shipped name-day list from its table: one name a line as
// "month,day,name,female" (female 1 or 0) below a header line; every name
// is shown, and a day's names keep the table's order.

#include "base/basics_folders.h"
#include "calendar_data/namenstage.h"
#include "platform/vcl/date_time.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <exception>
#include <map>
#include <utility>

namespace {

bool Fehler(const QString& Text)
{
    // Gives false so a caller can return its result directly.
    std::fprintf(stderr, "%s\n", qPrintable(Text));
    return false;
}

bool LeseTabelle(const QString& Pfad, TNamenstage& Liste)
{
    QFile datei(Pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fehler(QStringLiteral("%1 kann nicht gelesen werden").arg(Pfad));
    QTextStream in(&datei);
    in.setEncoding(QStringConverter::Utf8);
    // Counts per month and day from 0, so a day's first name gets Index 1, the next 2, in table
    // order.
    std::map<std::pair<int, int>, int> naechsterIndex;
    int zeile = 0;
    while (!in.atEnd()) {
        const QString text = in.readLine().trimmed();
        if (++zeile == 1 || text.isEmpty())
            continue;
        const QStringList felder = text.split(u',');
        bool okMonat = false, okTag = false;
        const int monat = felder.value(0).toInt(&okMonat);
        const int tag = felder.value(1).toInt(&okTag);
        const QString name = felder.value(2).trimmed();
        const QString weiblich = felder.value(3).trimmed();
        // Exactly four fields, so a name with a comma makes the line fail; 29 February is allowed
        // through the leap year 2000. One bad line stops the whole table.
        if (felder.size() != 4 || !okMonat || !okTag || monat < 1 || monat > 12 || tag < 1
            || tag > DaysInAMonth(2000, monat) || name.isEmpty()
            || (weiblich != QStringLiteral("0") && weiblich != QStringLiteral("1")))
            return Fehler(QStringLiteral("%1:%2: fehlerhafte Zeile").arg(Pfad).arg(zeile));
        auto item = std::make_unique<TNamenstag>();
        item->SetMonat(static_cast<uint16_t>(monat));
        item->SetTag(static_cast<uint16_t>(tag));
        item->SetIndex(++naechsterIndex[{monat, tag}]);
        item->SetName(name);
        item->SetWeiblich(weiblich == QStringLiteral("1"));
        item->SetAnzeigen(true);
        Liste.Add(std::move(item));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        Fehler(QStringLiteral("Aufruf: zk_namenstage_datei <Tabelle.csv> <Zielordner/>"));
        return 2;
    }
    TNamenstage liste;
    if (!LeseTabelle(QString::fromLocal8Bit(argv[1]), liste))
        return 1;
    // The target folder is given through the global data folder rather than to Write, with its
    // trailing separator as the usage text shows.
    DatenVerzeichnis = QString::fromLocal8Bit(argv[2]);
    try {
        liste.Write();
    } catch (const std::exception& e) {
        Fehler(QString::fromUtf8(e.what()));
        return 1;
    }
    // Exit 2 for wrong arguments, 1 for a read or write error, 0 on success.
    return 0;
}
