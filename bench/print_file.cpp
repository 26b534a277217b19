// Saving and loading the print file of a generated layout (12 pages, 1,000
// objects, 20 MB of pictures) against writing and reading the same bytes
// with QFile. The file is larger than a part, so saving splits it and
// loading joins the parts into the file as it reads them, as for the user.

#include "app/application.h"
#include "app/dm_zentral.h"
#include "app/druck_datei.h"
#include "app/startup.h"
#include "base/environment.h"
#include "bench/bench_common.h"
#include "bench/bench_layout.h"
#include "controls/ext_dlg.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

int main(int argc, char** argv)
{
    // Large blocks always come fresh from the system, as at the program's
    // start: otherwise glibc raises its threshold after the first large
    // block is freed, and whether a step finds a warm heap decides its time
    // more than its own work does.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const QTemporaryDir home;
    zk::bench::UseHome(home.path());
    TApplication app(argc, argv);
    TStartupSequence startup(ProgramStartupUnits());
    // The note about the parts is answered at once.
    OnDialogAusfuehren = [](TExtDialog&) { return 1; };

    const QTemporaryDir dir;
    const zk::bench::TBenchLayout layout(dir.path());

    TDruckDatei datei;
    const QString pfad = dir.path() + QStringLiteral("/Bench.zkp");
    const QString kopie = dir.path() + QStringLiteral("/kopie.bin");
    QByteArray bytes;
    // Each round saves, writes the same bytes bare, loads and reads them
    // bare, one right after the other, so a busy machine slows both sides
    // of a ratio alike; the best of each step counts. The first round
    // warms the caches and is not counted.
    const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    double speichern = std::numeric_limits<double>::infinity();
    double laden = speichern;
    double schreibenBare = speichern;
    double lesenBare = speichern;
    const auto messe = [](double& Bestes, bool Zaehlt, const std::function<void()>& Arbeit) {
        QElapsedTimer uhr;
        uhr.start();
        Arbeit();
        if (Zaehlt)
            Bestes = std::min(Bestes, double(uhr.nsecsElapsed()) / 1e9);
    };
    for (int runde = 0; runde <= runden; ++runde) {
        const bool zaehlt = runde > 0;
        messe(speichern, zaehlt, [&] { datei.Speichern(pfad); });
        if (bytes.isEmpty()) {
            // The bytes of the parts, as the bare side writes and reads them.
            for (int32_t n = 1; QFile::exists(DruckDateiTeil(pfad, n)); ++n) {
                QFile teil(DruckDateiTeil(pfad, n));
                if (!teil.open(QIODevice::ReadOnly))
                    std::abort();
                bytes += teil.readAll();
            }
        }
        messe(schreibenBare, zaehlt, [&] {
            QFile f(kopie);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
                std::abort();
        });
        messe(laden, zaehlt, [&] {
            if (!datei.Laden(pfad + QStringLiteral("01")))
                std::abort();
        });
        messe(lesenBare, zaehlt, [&] {
            QFile f(kopie);
            f.open(QIODevice::ReadOnly);
            if (f.readAll().size() != bytes.size())
                std::abort();
        });
    }

    std::printf("print file of %d pages, %d objects, %d pictures, %.1f MB in %d parts; %d objects read back\n",
                layout.Seiten(), zk::bench::TBenchLayout::Objekte, zk::bench::TBenchLayout::Bilder,
                double(bytes.size()) / 1e6, int((bytes.size() + DruckDateiTeilGroesse - 1) / DruckDateiTeilGroesse),
                layout.Felder());
    zk::bench::Report("print file: save and split", speichern, schreibenBare, 3);
    zk::bench::Report("print file: join and load", laden, lesenBare, 3);
    OnDialogAusfuehren = nullptr;
    return 0;
}
