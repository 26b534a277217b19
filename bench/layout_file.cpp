// Saving and loading a generated layout (12 pages, 1,000 objects, 20 MB of
// pictures) against writing and reading the same bytes with QFile. The
// preview picture is left out of the save time: it is painted and encoded
// once per save whatever the layout holds.

#include "app/application.h"
#include "app/layout_datei.h"
#include "app/startup.h"
#include "base/environment.h"
#include "base/filer.h"
#include "base/zkw_options.h"
#include "bench/bench_common.h"
#include "bench/bench_layout.h"
#include "calendar/layout_kalender.h"
#include "platform/vcl/streams.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    zk::bench::UseHome(home.path());
    TApplication app(argc, argv);
    TStartupSequence startup(ProgramStartupUnits());
    Optionen()->SetBackupFile(false);

    const QTemporaryDir dir;
    zk::bench::TBenchLayout layout(dir.path());
    TLayoutKalender& kalender = layout.Kalender();

    TLayoutDatei datei;
    AktLayoutName = QStringLiteral("Bench");
    AktLayoutFile = dir.path() + QStringLiteral("/Bench");
    LayoutDateiVersion = 24;
    const QString pfad = AktLayoutFile + QStringLiteral(".zkl");

    const double speichern = zk::bench::Seconds([&] {
        if (!datei.LayoutSpeichern(false))
            std::abort();
    });
    const double vorschau = zk::bench::Seconds([&] {
        TMemoryStream scratch;
        TWriter writer(scratch);
        kalender.SchreibeVorschau(
            writer, [](void*, TMyGraphics& Graphics) { PaintVorschauBild(Graphics); }, nullptr);
    });
    const double laden = zk::bench::Seconds([&] {
        if (!datei.LayoutLaden(pfad, true))
            std::abort();
    });

    const zk::bench::TBareFile bare = zk::bench::BareFile(pfad, dir.path() + QStringLiteral("/kopie.bin"));

    std::printf("layout of %d pages, %d objects, %d pictures, %.1f MB; %d objects read back\n", layout.Seiten(),
                zk::bench::TBenchLayout::Objekte, zk::bench::TBenchLayout::Bilder, double(bare.Bytes) / 1e6,
                layout.Felder());
    zk::bench::Report("layout file: save (preview excluded)", speichern - vorschau, bare.Schreiben, 3);
    zk::bench::Report("layout file: load", laden, bare.Lesen, 3);
    return 0;
}
