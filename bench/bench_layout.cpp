/*
 * Builds the layout the file benchmarks use and times a plain file copy for comparison. The
 * constructor registers the object's own field list and its first page's layers as the current
 * document state, then spreads 1,000 fields over twelve monthly pages; the first 20 are pictures
 * loaded from noise PNGs written into the folder. The destructor empties the list and resets that
 * shared state before the calendar is destroyed. BareFile reads a file once, then times writing
 * its bytes to a copy and reading them back with QFile.
 */
#include "bench/bench_layout.h"

#include "bench/bench_common.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_vorlagen.h"
#include "document/document_state.h"
#include "document/feld_flaeche.h"
#include "document/layer.h"
#include "document/layers.h"
#include "objects/feld_bild.h"
#include "objects/feld_mengen_text.h"

#include <QFile>
#include <QImage>
#include <QRandomGenerator>

#include <cstdlib>

namespace zk::bench {

namespace {

// A picture of noise that PNG cannot shrink: about 1 MB.
QString NoisePicture(const QString& Folder, int Index)
{
    QImage bild(512, 512, QImage::Format_ARGB32);
    // Seeding with Index + 1 gives each picture its own repeatable noise. Random 32-bit values in
    // every channel, alpha included, leave PNG nothing to shrink: 512 × 512 × 4 bytes = 1 MiB.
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
    for (int i = 0; i < TBenchLayout::Objekte; ++i) {
        // Object i goes to page i mod 12, so pages 0 to 3 get 84 objects and the other eight get
        // 83.
        TKalenderSeite* seite = Kalender.GetSeiteVonIndex(i % 12);
        TLayoutBereich* bereich = seite->Bereich1();
        std::unique_ptr<TFeldBasis> feld;
        // The multipliers and moduli scatter positions over 50 to 2549 by 50 to 1849. Example: i =
        // 100 gives x = 50 + 3700 % 2500 = 1250 and y = 50 + 5300 % 1800 = 1750.
        const float x = float(50 + (i * 37) % 2500);
        const float y = float(50 + (i * 53) % 1800);
        if (i < TBenchLayout::Bilder) {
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
        // The page's current layer takes ownership of the field.
        seite->Layers()->AktLayer()->AddFeld(std::move(feld), nullptr);
    }
}

}  // namespace

TBenchLayout::TBenchLayout(const QString& Folder) : FFelder(nullptr)
{
    SetFelder(&FFelder);
    FKalender = std::make_unique<TLayoutKalender>(nullptr, kfDIN_A4_Querformat);
    AktSeite = FKalender->GetKalenderSeite(0);
    // Page 0 is made the current page and its layers the current layers before any field is added.
    SetAktLayers(FKalender->GetKalenderSeite(0)->Layers());
    Fuelle(*FKalender, Folder);
}

TBenchLayout::~TBenchLayout()
{
    // The list is emptied while it is still the registered one, and every shared pointer is reset
    // before the calendar member is destroyed after this body.
    FFelder.ClearList();
    SetAktLayers(nullptr);
    AktSeite = nullptr;
    SetFelder(nullptr);
}

int32_t TBenchLayout::Seiten() const
{
    int32_t seiten = 0;
    // Counts pages by asking for index 0, 1, 2 and so on until GetKalenderSeite returns null.
    while (FKalender->GetKalenderSeite(seiten))
        ++seiten;
    return seiten;
}

TBareFile BareFile(const QString& Datei, const QString& Kopie)
{
    QFile gelesen(Datei);
    gelesen.open(QIODevice::ReadOnly);
    // The source is read once, outside the timing, so only the copy and the read-back are
    // measured.
    const QByteArray bytes = gelesen.readAll();
    gelesen.close();
    TBareFile bare;
    bare.Bytes = bytes.size();
    bare.Schreiben = Seconds([&] {
        QFile f(Kopie);
        // Truncate drops any longer earlier copy; flush hands Qt's buffer to the system before the
        // clock stops.
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.flush();
    });
    bare.Lesen = Seconds([&] {
        QFile f(Kopie);
        f.open(QIODevice::ReadOnly);
        const QByteArray b = f.readAll();
        // A short read aborts the run instead of reporting a time for less work.
        if (b.size() != bytes.size())
            std::abort();
    });
    return bare;
}

}  // namespace zk::bench
