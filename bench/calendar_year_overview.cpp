// The year overview of the calendar object (twelve months as blocks in
// three columns, German holidays filled, week numbers, weekday and month
// names) in an A4 landscape object, rendered into a 3508 x 2480 bitmap at
// 300 dpi. The bare reference draws with QPainter the same header and day
// rectangles and the same strings at the same places, with one QFont per
// kind of text.

#include "bench/bench_common.h"
#include "calendar/feld_kalender.h"
#include "calendar_data/datum.h"
#include "calendar_data/datum_texte.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/termin_gruppen.h"
#include "base/basics_folders.h"
#include "base/program_identity.h"
#include "decoration/fill_info.h"
#include "document/document_services.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

using namespace zk::bench;

// 3508 × 2480 is A4 landscape at 300 dpi: 297 mm is 11.69 in, and 11.69 × 300 ≈ 3508.
constexpr int BildBreite = 3508;
constexpr int BildHoehe = 2480;
// A4 landscape in tenths of a millimetre, and pixels per tenth at 300 dpi.
constexpr float ObjektBreite = 2970;
constexpr float ObjektHoehe = 2100;
// A tenth of a millimetre is 1/254 in, so 300 dpi gives 1.181 px per tenth. 2970 × 1.181 ≈ 3508
// fills the bitmap width.
constexpr float Massstab = 300.0f / 254.0f;
constexpr int Jahr = 2027;
// Each timing covers 50 renders and is divided back to one render.
constexpr int Runden = 50;

// The overview laid out as the object lays it out: header column, three
// block columns by week columns, four rows of blocks with their gaps.
struct TLayout {
    // Sizes are in tenths of a millimetre: a 100-wide weekday header column, 100 between block
    // rows, 50 for the month name.
    float X0 = 0, Y0 = 0, KopfBreite = 100, BlockHoehe = 0, Abstand = 100;
    float SpKopf = 50, KWHoehe = 0, ZeilenHoehe = 0;
    std::vector<float> Breiten;
    std::vector<int> Wochen;
};

// With a frame of 2, BlockHoehe = (2100 − 4 − 300) / 4 = 449. KWHoehe = (449 − 50) / 8 = 49.875,
// so one week-number row and seven weekday rows fill each block.
TLayout Lege()
{
    TLayout l;
    const float rahmen = 2;
    l.X0 = rahmen + l.KopfBreite;
    l.Y0 = rahmen;
    l.BlockHoehe = (ObjektHoehe - 2 * rahmen - 3 * l.Abstand) / 4;
    l.KWHoehe = (l.BlockHoehe - l.SpKopf) / 8;
    l.ZeilenHoehe = l.KWHoehe;
    l.Wochen.assign(3, 0);
    for (int m = 1; m <= 12; ++m) {
        int erste = 0;
        // Column (m − 1) % 3 holds months m, m + 3, m + 6, m + 9. It takes the most week rows any
        // of them needs, at least 5, so all blocks in a column share one width.
        l.Wochen[size_t((m - 1) % 3)] = std::max(l.Wochen[size_t((m - 1) % 3)],
                                                 std::max(5, TFeldKalender::GetWochenZeilen(m, Jahr, erste)));
    }
    const int summe = l.Wochen[0] + l.Wochen[1] + l.Wochen[2];
    for (int k = 0; k < 3; ++k)
        l.Breiten.push_back(float(l.Wochen[size_t(k)]) / float(summe) * (ObjektBreite - 2 * rahmen - l.KopfBreite));
    return l;
}

void Bare(QPainter& P, const TLayout& L, const std::vector<bool>& Feiertag)
{
    // Static, so the fonts are built once for all 50 renders.
    static const QFont tagFont(QStringLiteral("DejaVu Sans"), 9);
    static const QFont kwFont(QStringLiteral("DejaVu Sans"), 7);
    static const QFont woTagFont(QStringLiteral("DejaVu Sans"), 9);
    static const QFont monatFont(QStringLiteral("DejaVu Sans"), 10);
    // After this scale all coordinates are in tenths of a millimetre, matching the layout. The
    // transform is reset before returning.
    P.scale(Massstab, Massstab);
    const QColor normal(0xC0, 0xFF, 0xC0);
    const QColor rot(0xFF, 0x80, 0x80);
    const QString woTage[] = {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"), QStringLiteral("Do"),
                              QStringLiteral("Fr"), QStringLiteral("Sa"), QStringLiteral("So")};
    // Months come in order January to December (zeile * 3 + k + 1), so this running index matches
    // the holiday list built month by month in main.
    int tagDesJahres = 0;
    for (int zeile = 0; zeile < 4; ++zeile) {
        const float y = L.Y0 + float(zeile) * (L.BlockHoehe + L.Abstand);
        // b is the offset of the first weekday row, below the month name and the week numbers.
        const float b = L.SpKopf + L.KWHoehe;
        P.setFont(woTagFont);
        P.drawText(QRectF(L.X0 - L.KopfBreite, y + L.SpKopf, L.KopfBreite, L.KWHoehe), Qt::AlignCenter,
                   QStringLiteral("Woche"));
        for (int p = 0; p < 7; ++p)
            P.drawText(QRectF(L.X0 - L.KopfBreite, y + b + float(p) * L.ZeilenHoehe, L.KopfBreite, L.ZeilenHoehe),
                       Qt::AlignLeft | Qt::AlignVCenter, woTage[p]);
        float x = L.X0;
        for (int k = 0; k < 3; ++k) {
            const int monat = zeile * 3 + k + 1;
            const float breite = L.Breiten[size_t(k)];
            const int spalten = L.Wochen[size_t(k)];
            const float c = breite / float(spalten);
            P.setFont(monatFont);
            P.drawText(QRectF(x, y, breite, L.SpKopf), Qt::AlignCenter, MonatsnameDeutsch(monat, false));
            int erste = 0;
            const int wochen = TFeldKalender::GetWochenZeilen(monat, Jahr, erste);
            // A month needing only four week columns is drawn one column to the right.
            const int versatz = wochen == 4 ? 1 : 0;
            P.setFont(kwFont);
            for (int w = 0; w < wochen; ++w) {
                uint16_t jj = 0, mm = 0, tt = 0;
                // The first of the month plus 7w days falls in column w; its date gives that
                // column's week number.
                DecodeDate(EncodeDate(Jahr, monat, 1) + 7.0 * w, jj, mm, tt);
                P.drawText(QRectF(x + float(w + versatz) * c, y + L.SpKopf, c, L.KWHoehe),
                           Qt::AlignRight | Qt::AlignVCenter, QString::number(KalenderWoche(tt, mm, jj)));
            }
            P.setFont(tagFont);
            const int tage = TageImMonat(uint16_t(monat), Jahr);
            for (int t = 1; t <= tage; ++t, ++tagDesJahres) {
                // Days fill column-wise from the offset erste. With erste = 3, day 1 is pos 3:
                // column 0, row 3; day 5 is pos 7: column 1, row 0.
                const int pos = erste + t - 1;
                const QRectF r(x + float(pos / 7 + versatz) * c, y + b + float(pos % 7) * L.ZeilenHoehe, c,
                               L.ZeilenHoehe);
                // The same two fill colours our calendar is given in main.
                P.fillRect(r, Feiertag[size_t(tagDesJahres)] ? rot : normal);
                P.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QString::number(t));
            }
            x += breite;
        }
    }
    P.resetTransform();
}

}  // namespace

int main(int argc, char** argv)
{
    auto app = MakeApplication(argc, argv);
    QTemporaryDir ordner;
    // Data is read from and written to a temporary folder, so the run leaves nothing behind.
    DatenVerzeichnis = ordner.path() + QDir::separator();
    InitDocumentServices();
    InitTerminGruppen();
    InitFeiertage();
    Feiertage->Read();
    InitFeiertageHelper();
    auto auswahl = std::make_unique<TLayoutFeiertage>();
    // Only German holidays are selected; the calendar object obtains this selection through
    // OnLayoutKalenderWahl.
    auswahl->SetAnzStaat(0, st_DE);
    OnLayoutKalenderWahl = [&auswahl] {
        TLayoutKalenderWahl wahl;
        wahl.Feiertage = auswahl.get();
        return wahl;
    };
    ErsterWochentag = 0;
    AktMonat = 1;
    AktJahr = Jahr;
    {
        TFeldKalender k(nullptr, nullptr, 0, 0);
        k.SetKalenderType(ktMonateBlock1);
        k.StandardWerte();
        k.SetFarbSchema(false);
        TTagInhaltInfo& komplett = k.TagInhaltInfos().Items(tiKomplett);
        // Ordinary days and holidays get the colours the bare drawing uses, so both fill the same
        // areas alike.
        komplett.FuellungNo().Fuellung().Reset(ARGB(0xFFC0FFC0), true);
        komplett.FuellungFe().Fuellung().Reset(ARGB(0xFFFF8080), true);

        std::vector<bool> feiertag;
        // Holidays are computed once for 2027, then one flag per day is collected: 365 entries,
        // since 2027 is not a leap year.
        AktFeiertageBerechnen(Jahr, true);
        for (int m = 1; m <= 12; ++m)
            for (int t = 1; t <= TageImMonat(uint16_t(m), Jahr); ++t)
                feiertag.push_back(AktTagHervorheben(uint16_t(t), uint16_t(m), Jahr));

        TGPBitmap bitmap(BildBreite, BildHoehe);
        const auto ours = [&] {
            for (int i = 0; i < Runden; ++i) {
                // Each render makes a new graphics, clears it and scales it, as the bare side
                // fills the image and opens a new painter.
                TMyGraphics g(&bitmap);
                g.Clear(0xFFFFFFFF);
                g.ScaleTransform(Massstab, Massstab);
                k.PaintKalenderType(g, {0, 0, ObjektBreite, ObjektHoehe});
            }
        };
        const TLayout layout = Lege();
        QImage bild(BildBreite, BildHoehe, QImage::Format_ARGB32_Premultiplied);
        const auto bare = [&] {
            for (int i = 0; i < Runden; ++i) {
                bild.fill(Qt::white);
                QPainter p(&bild);
                Bare(p, layout, feiertag);
            }
        };
        // The second argument of Seconds is the same for both sides. Dividing by Runden gives the
        // time of one render.
        const double unser = Seconds(ours, 2) / Runden;
        const double nackt = Seconds(bare, 2) / Runden;
        std::printf("per render (of %d):\n", Runden);
        Report("year overview 2027, A4 landscape at 300 dpi", unser, nackt, 3);
    }
    // Shutdown runs in the reverse order of start-up, after the calendar object is gone.
    OnLayoutKalenderWahl = nullptr;
    auswahl.reset();
    DoneFeiertageHelper();
    DoneFeiertage();
    DoneTerminGruppen();
    DoneDocumentServices();
    return 0;
}
