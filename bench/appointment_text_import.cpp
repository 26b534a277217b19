// The appointment text import on a delimited file of 100,000 lines against
// 10,000 stored appointments: recognising the file's kind, converting the
// lines into appointments with the duplicate check, and filling the filter
// page's list. The conversion is set against a bare loop that splits each
// line and reads its dates into a vector.

#include "bench/bench_common.h"
#include "calendar_data/etermine.h"
#include "calendar_data/termin_gruppen.h"
#include "dialogs/calendar_data/fra_termin_filter.h"
#include "dialogs/calendar_data/termin_text_import.h"
#include "platform/vcl/date_text.h"
#include "platform/vcl/date_time.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace zk::bench;

namespace {

// Number of lines imported, and of stored appointments the import is checked against.
constexpr int Zeilen = 100000;
constexpr int Gespeichert = 10000;

QString Datum(int Tag) { return DateToStr(EncodeDate(2030, 1, 1) + Tag % 3650); }

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    // HOME is moved before QApplication is made.
    UseHome(home.path());
    QApplication app(argc, argv);
    InitTerminGruppen();
    InitETermine();
    TTerminGruppe* gruppe = TerminGruppen->AddGruppe(QStringLiteral("Verein"));
    for (int i = 0; i < Gespeichert; ++i) {
        auto info = std::make_unique<TETerminInfo>(gruppe);
        info->SetText(QStringLiteral("Gespeichert %1").arg(i));
        // Stored appointments fall on the same days as the imported lines, but run from 9:00 to
        // 10:00, while the lines say 10:00 to 11:30.
        info->SetBeginn(EncodeDate(2030, 1, 1) + i % 3650 + EncodeTime(9, 0, 0, 0));
        info->SetEnde(EncodeDate(2030, 1, 1) + i % 3650 + EncodeTime(10, 0, 0, 0));
        ETermine->AddInfo(std::move(info));
    }
    QStringList zeilen;
    zeilen.reserve(Zeilen);
    for (int i = 0; i < Zeilen; ++i)
        zeilen << QStringLiteral("Termin %1;%2;10:00;%2;11:30").arg(i).arg(Datum(i));

    TImportFormat format;
    const double erkennen = Seconds([&] { format = ErkenneFormat(zeilen); });
    std::printf("recognising 100,000 lines: %.2f ms (%s, separator '%c')\n", erkennen * 1000,
                format.Art == fk_Var ? "delimited" : "fixed width", char(format.Trenner.unicode()));

    // The split is given explicitly rather than taken from the recognised format.
    TImportAufteilung aufteilung;
    aufteilung.Art = fk_Var;
    aufteilung.Trenner = QChar(u';');
    aufteilung.Spalten = 5;
    TImportQuellen quellen;
    quellen.Text1 = 0;
    quellen.BeginnAm = 1;
    quellen.BeginnUm = 2;
    quellen.EndeAm = 3;
    quellen.EndeUm = 4;
    std::vector<TDateTime> bare;
    const TSideBySide umwandeln = SecondsSideBySide(
        [&] {
            // Clearing first makes every round convert into an empty list, so the count printed
            // afterwards is that of one round.
            ETermineImport->Clear();
            ImportiereSaetze(zeilen, aufteilung, quellen, gruppe);
        },
        [&] {
            bare.clear();
            bare.reserve(size_t(Zeilen) * 2);
            for (const QString& zeile : zeilen) {
                const QStringList felder = zeile.split(u';');
                TDateTime beginn = 0;
                TDateTime ende = 0;
                TryStrToDateTime(felder.at(1) + u' ' + felder.at(2), beginn);
                TryStrToDateTime(felder.at(3) + u' ' + felder.at(4), ende);
                bare.push_back(beginn);
                bare.push_back(ende);
            }
        },
        3);
    Report("converting 100,000 lines against 10,000 stored", umwandeln.Ours, umwandeln.Bare, 2.0);
    std::printf("appointments offered: %d\n", ETermineImport->Count());

    TFraZKWTerminFilter filter;
    QElapsedTimer uhr;
    uhr.start();
    // Timed once with no warm-up, against a fixed 300 ms threshold.
    filter.FillListBox(ETermineImport.get(), gruppe);
    const double fuellen = double(uhr.nsecsElapsed()) / 1e6;
    std::printf("filling the filter list: %.1f ms, target <= 300 ms  %s\n", fuellen, fuellen <= 300 ? "ok" : "MISSED");

    DoneETermine();
    DoneTerminGruppen();
    return 0;
}
