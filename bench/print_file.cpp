// Saving and loading the print file of a generated layout (12 pages, 1,000
// objects, 20 MB of pictures) against writing and reading the same bytes
// with QFile. The file is larger than a part, so saving splits it and
// loading joins the parts first, as for the user.

#include "app/application.h"
#include "app/dm_zentral.h"
#include "app/druck_datei.h"
#include "app/startup.h"
#include "base/environment.h"
#include "bench/bench_common.h"
#include "bench/bench_layout.h"
#include "controls/ext_dlg.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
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
    const double speichern = zk::bench::Seconds([&] { datei.Speichern(pfad); });
    const double laden = zk::bench::Seconds([&] {
        if (!datei.Laden(pfad + QStringLiteral("01")))
            std::abort();
    });

    const zk::bench::TBareFile bare = zk::bench::BareFile(pfad, dir.path() + QStringLiteral("/kopie.bin"));

    std::printf("print file of %d pages, %d objects, %d pictures, %.1f MB in %d parts; %d objects read back\n",
                layout.Seiten(), zk::bench::TBenchLayout::Objekte, zk::bench::TBenchLayout::Bilder,
                double(bare.Bytes) / 1e6, int((bare.Bytes + DruckDateiTeilGroesse - 1) / DruckDateiTeilGroesse),
                layout.Felder());
    zk::bench::Report("print file: save and split", speichern, bare.Schreiben, 3);
    zk::bench::Report("print file: join and load", laden, bare.Lesen, 3);
    OnDialogAusfuehren = nullptr;
    return 0;
}
