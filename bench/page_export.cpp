// Twelve A4 pages at 300 dpi (2481 x 3508 pixels), each a background fill
// and a line of text, exported as JPEG files (quality 100, full colour
// resolution) through the calendar's page export, against bare
// libjpeg-turbo encoding the same twelve pictures from their BGRA rows
// with the same settings. Also the share of the encoding in the export
// and the peak resident memory above the start for one and for twelve
// pages: one page picture at a time keeps both equal and below three
// page pictures.

#include "bench/bench_common.h"
#include "base/program_identity.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "calendar_data/termin_gruppen.h"
#include "document/document_services.h"
#include "document/feld_basis.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_seiten.h"
#include "drawing/my_graphics.h"
#include "output/export/jpeg_export.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <jpeglib.h>

namespace {

using namespace zk::bench;

constexpr int Breite = 2481;
constexpr int Hoehe = 3508;
constexpr int Seiten = 12;

QColor Farbe(int Monat) { return QColor::fromHsv((Monat * 29) % 360, 80, 240); }
QString Text(int Monat) { return QStringLiteral("Kalenderseite %1 / 2027").arg(Monat); }

// The page's content: its background and a line of text.
class TSeitenFeld : public TFeldBasis {
public:
    explicit TSeitenFeld(TLayoutBereich* Bereich) : TFeldBasis(Bereich, nullptr, 0, 0)
    {
        SetWidth(2100);
        SetHeight(2970);
    }
    void Paint(TMyGraphics& Graphics) override
    {
        TGPSolidBrush hintergrund(Farbe(AktMonat).rgb() | 0xFF000000u);
        Graphics.FillRectangle(&hintergrund, 0.0f, 0.0f, 2100.0f, 2970.0f);
        const auto font = Graphics.CreateFont(QStringLiteral("DejaVu Sans"), 36, true, false);
        TGPSolidBrush schrift(0xFF000000u);
        Graphics.DrawString(Text(AktMonat), -1, font.get(), TGPPointF{200, 300}, &schrift);
    }
};

// The resident memory, current or at its peak since the last reset, in bytes.
int64_t Speicher(const char* Feld)
{
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind(Feld, 0) == 0)
            return std::stoll(zeile.substr(std::strlen(Feld))) * 1024;
    return 0;
}

// The peak resident memory that Work adds to the present.
double SpitzeMB(const std::function<void()>& Work)
{
    std::ofstream("/proc/self/clear_refs") << "5";
    const int64_t vorher = Speicher("VmRSS:");
    Work();
    return double(Speicher("VmHWM:") - vorher) / 1048576.0;
}

// Bare libjpeg-turbo: the picture's rows as BGRA straight into the file.
void Kodiere(const QImage& Bild, const QString& Datei)
{
    std::FILE* file = std::fopen(QFile::encodeName(Datei).constData(), "wb");
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = JDIMENSION(Bild.width());
    cinfo.image_height = JDIMENSION(Bild.height());
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRA;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    for (int c = 0; c < cinfo.num_components; ++c)
        cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    cinfo.density_unit = 1;
    cinfo.X_density = cinfo.Y_density = 300;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {const_cast<unsigned char*>(Bild.constScanLine(int(cinfo.next_scanline)))};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

}  // namespace

int main(int argc, char** argv)
{
    auto app = MakeApplication(argc, argv);
    InitDocumentServices();
    InitLayoutSeiten();
    InitTerminGruppen();
    InitLayoutKalender();
    int result = 0;
    {
        QTemporaryDir ordner;
        TFelder felder(nullptr);
        SetFelder(&felder);
        {
            TLayoutKalender kalender(nullptr, kfDIN_A4_Hochformat);
            kalender.SetKalenderArt(kaKlappKalender);
            kalender.SetAnfangJahr(2027);
            kalender.SetVerwTitelseite(false);
            kalender.SetVerwSonderseite(false);
            kalender.UpdateKalenderEnde();
            for (int32_t i = 0; i < kalender.GetBlatt(0)->AnzSeiten(); ++i) {
                TKalenderSeite* seite = kalender.GetKalenderSeite(i);
                seite->Layers()->GetLayer(0)->AddFeld(std::make_unique<TSeitenFeld>(seite->Bereich1()), nullptr);
            }
            const QString basis = QDir(ordner.path()).filePath(QStringLiteral("Jahr"));
            const TGPSize groesse{Breite, Hoehe};

            std::vector<QImage> bilder;
            for (int monat = 1; monat <= Seiten; ++monat) {
                QImage bild(Breite, Hoehe, QImage::Format_ARGB32_Premultiplied);
                bild.fill(Farbe(monat));
                QPainter painter(&bild);
                QFont font(QStringLiteral("DejaVu Sans"));
                font.setPixelSize(int(36 * 300 / 72));
                font.setBold(true);
                painter.setFont(font);
                painter.drawText(QPointF(236, 354 + font.pixelSize()), Text(monat));
                bilder.push_back(std::move(bild));
            }

            const double ours = Seconds([&] { ExportMonthPagesJpeg(basis, groesse); }, 2);
            const double bare = Seconds(
                [&] {
                    for (size_t i = 0; i < bilder.size(); ++i)
                        Kodiere(bilder[i], QDir(ordner.path()).filePath(QStringLiteral("bare-%1.jpg").arg(i)));
                },
                2);
            Report("12 A4 pages at 300 dpi as JPEG", ours, bare, 1.5);
            std::printf("encoding: %.0f %% of the export\n", bare / ours * 100);
            bilder.clear();

            AktMonat = 1;
            AktJahr = 2027;
            const double eine = SpitzeMB([&] {
                ExportPageJpeg(kalender.GetStandardSeite(), groesse, QStringLiteral("Seite 1"), basis,
                               QStringLiteral("01"));
            });
            const double zwoelf = SpitzeMB([&] { ExportMonthPagesJpeg(basis, groesse); });
            const double seitenBild = double(Breite) * Hoehe * 4 / 1048576.0;
            std::printf("peak memory: 1 page %.1f MB, 12 pages %.1f MB (target: equal within 10 %%, below %.0f MB)\n",
                        eine, zwoelf, 3 * seitenBild);
            if (zwoelf > 3 * seitenBild)
                result = 1;
        }
        felder.ClearList();
        SetFelder(nullptr);
    }
    DoneLayoutKalender();
    DoneTerminGruppen();
    DoneLayoutSeiten();
    DoneDocumentServices();
    return result;
}
