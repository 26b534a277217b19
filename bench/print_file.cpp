// Saving and loading the print file of a generated layout (12 pages, 1,000
// objects, 20 MB of pictures) against writing and reading the same bytes
// with QFile. The file is larger than a part, so saving splits it and
// loading joins the parts first, as for the user. An argument sets the
// number of measured rounds (9).

#include "app/application.h"
#include "app/dm_zentral.h"
#include "app/druck_datei.h"
#include "app/startup.h"
#include "base/environment.h"
#include "bench/bench_common.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "calendar/layout_vorlagen.h"
#include "calendar/zkw_felder.h"
#include "controls/ext_dlg.h"
#include "document/document_state.h"
#include "document/feld_flaeche.h"
#include "document/layer.h"
#include "document/layers.h"
#include "objects/feld_bild.h"
#include "objects/feld_mengen_text.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

constexpr int Objekte = 1000;
constexpr int Bilder = 20;

// A picture of noise that PNG cannot shrink: about 1 MB.
QString NoisePicture(const QString& Folder, int Index)
{
    QImage bild(512, 512, QImage::Format_ARGB32);
    QRandomGenerator zufall(uint32_t(Index + 1));
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<uint32_t*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            zeile[x] = zufall.generate();
    }
    const QString datei = Folder + QStringLiteral("/bild%1.png").arg(Index);
    bild.save(datei);
    return datei;
}

void Fuelle(TLayoutKalender& Kalender, const QString& Folder)
{
    // A page of its own for every month.
    Kalender.SetAktLayout(LayoutVorlagen->GetVorlage(ltLayout12));
    for (int i = 0; i < Objekte; ++i) {
        TKalenderSeite* seite = Kalender.GetSeiteVonIndex(i % 12);
        TLayoutBereich* bereich = seite->Bereich1();
        std::unique_ptr<TFeldBasis> feld;
        const float x = float(50 + (i * 37) % 2500);
        const float y = float(50 + (i * 53) % 1800);
        if (i < Bilder) {
            auto bild = std::make_unique<TFeldBild>(bereich, nullptr, x, y);
            bild->LoadFromFile(NoisePicture(Folder, i));
            feld = std::move(bild);
        } else if (i % 3 == 0) {
            feld = std::make_unique<TFeldMengenText>(bereich, nullptr, x, y);
        } else {
            feld = std::make_unique<TFeldFlaeche>(bereich, nullptr, x, y);
        }
        feld->SetWidth(200);
        feld->SetHeight(120);
        seite->Layers()->AktLayer()->AddFeld(std::move(feld), nullptr);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Large blocks always come fresh from the system, as at the program's
    // start: otherwise glibc raises its threshold after the first large
    // block is freed, and whether a step finds a warm heap decides its time
    // more than its own work does.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const QTemporaryDir home;
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        setenv(name, (home.path() + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TApplication app(argc, argv);
    TStartupSequence startup(ProgramStartupUnits());
    // The note about the parts is answered at once.
    OnDialogAusfuehren = [](TExtDialog&) { return 1; };

    const QTemporaryDir dir;
    TZKWFelder felder(nullptr);
    SetFelder(&felder);
    TLayoutKalender kalender(nullptr, kfDIN_A4_Querformat);
    AktSeite = kalender.GetKalenderSeite(0);
    SetAktLayers(kalender.GetKalenderSeite(0)->Layers());
    Fuelle(kalender, dir.path());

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

    int32_t seiten = 0;
    while (kalender.GetKalenderSeite(seiten))
        ++seiten;
    std::printf("print file of %d pages, %d objects, %d pictures, %.1f MB in %d parts; %d objects read back\n",
                seiten, Objekte, Bilder, double(bytes.size()) / 1e6,
                int((bytes.size() + DruckDateiTeilGroesse - 1) / DruckDateiTeilGroesse), felder.Count());
    zk::bench::Report("print file: save and split", speichern, schreibenBare, 3);
    zk::bench::Report("print file: join and load", laden, lesenBare, 3);
    OnDialogAusfuehren = nullptr;
    felder.ClearList();
    SetAktLayers(nullptr);
    AktSeite = nullptr;
    SetFelder(nullptr);
    return 0;
}
