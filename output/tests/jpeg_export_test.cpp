/*
 * Tests exporting calendar pages as JPEG files through the ExportTest fixture. Each test builds a
 * calendar with NeuerKalender, runs one export function, then checks the file names in the output
 * folder, the status texts the page markers recorded while painting, the progress line and sampled
 * pixel colours. Expected names are built from the base "Jahr" plus a suffix and sorted before
 * being compared with Dateien().
 */
#include "export_fixture.h"

#include "output/export/export_bild.h"
#include "output/export/jpeg_export.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_jpeg.h"

#include <QFile>
#include <QImageReader>

namespace {

class JpegExportTest : public ExportTest {
protected:
    // Base path under the fixture's folder; the exports name their files after it, as in
    // Jahr-03.jpg.
    QString Basis() const { return Pfad(QStringLiteral("Jahr")); }

    // Turns suffixes into expected file names, e.g. "03" becomes "Jahr-03.jpg".
    QStringList Namen(const QStringList& Suffixe) const
    {
        QStringList namen;
        for (const QString& suffix : Suffixe)
            namen.append(QStringLiteral("Jahr-%1.jpg").arg(suffix));
        return namen;
    }

    // The status texts the pages were painted under, one per page.
    QStringList StatusTexte() const
    {
        // Only runs of equal texts are collapsed: statuses A, A, B give A, B, while A, B, A stay
        // three entries.
        QStringList texte;
        for (const TExportMarke& marke : Gemalt)
            if (texte.isEmpty() || texte.last() != marke.Status)
                texte.append(marke.Status);
        return texte;
    }
};

QStringList Zahlen(int Von, int Bis)
{
    QStringList zahlen;
    // Zero-padded to at least two digits: Zahlen(1, 3) gives "01", "02", "03", and 100 stays
    // "100". If Von > Bis the list is empty.
    for (int i = Von; i <= Bis; ++i)
        zahlen.append(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    return zahlen;
}

// Takes the list by value, so the caller's list is left unsorted.
QStringList Sortiert(QStringList Liste)
{
    Liste.sort();
    return Liste;
}

TEST_F(JpegExportTest, FlipCalendarPagesInOrderWithProgress)
{
    NeuerKalender(kaKlappKalender, kfDIN_A4_Hochformat);
    ExportMonthPagesJpeg(Basis(), {42, 60});
    // A flip calendar exports a title page (TS), twelve month pages and a special page (SS), 14
    // files in all, matching the progress maximum below.
    const QStringList suffixe = QStringList{QStringLiteral("TS")} + Zahlen(1, 12) + QStringList{QStringLiteral("SS")};
    EXPECT_EQ(Dateien(), Sortiert(Namen(suffixe)));
    QStringList status{QStringLiteral("Exportieren \"Titelseite\"...")};
    for (int i = 1; i <= 12; ++i)
        status.append(QStringLiteral("Exportieren \"Seite %1\"...").arg(i));
    status.append(QStringLiteral("Exportieren \"Sonderseite\"..."));
    EXPECT_EQ(StatusTexte(), status);
    ASSERT_TRUE(ProgressLine);
    EXPECT_EQ(ProgressLine->Max(), 14);
    EXPECT_EQ(ProgressLine->AbsPos(), 14);
    // The print range is the whole period.
    EXPECT_EQ(Kalender->DruStartMonat(), 1);
    EXPECT_EQ(Kalender->DruEndeMonat(), Kalender->EndeMonat());

    // Page 3 is March's, on white.
    const QImage bild(Pfad(QStringLiteral("Jahr-03.jpg")));
    // The bitmap has the size passed to the export, 42 by 60 pixels.
    ASSERT_EQ(bild.size(), QSize(42, 60));
    // (2, 2) lies inside the marker square painted in March's colour; (30, 10) lies outside it.
    EXPECT_TRUE(Gleich(bild.pixel(2, 2), MonatsFarbe(3)));
    EXPECT_TRUE(Gleich(bild.pixel(30, 10), 0xFFFFFFFF));
}

TEST_F(JpegExportTest, PageNumbersTakeAtLeastTwoDigits)
{
    struct TFall {
        TSeitenZeitraum Zeitraum;
        int Anzahl;
        bool Monate;
    };
    // Two cases: 24 monthly pages, and 100 weekly pages that reach three-digit numbers.
    for (const TFall& fall : {TFall{sz1Monat, 24, true}, TFall{sz1Woche, 100, false}}) {
        // Clears the previous case's markers and files, so that Dateien() sees only this case's
        // output.
        Gemalt.clear();
        for (const QString& datei : Dateien())
            QFile::remove(Pfad(datei));
        NeuerKalender(kaKlappKalender, kfDIN_A4_Hochformat, [&](TLayoutKalender& K) {
            K.SetVerwTitelseite(false);
            K.SetVerwSonderseite(false);
            K.SetSeitenZeitraum(fall.Zeitraum);
            if (fall.Monate) {
                K.SetZeitraumMonate(uint16_t(fall.Anzahl));
            } else {
                // A week period that does not start at the year's beginning: 100 weeks from week
                // 1.
                K.SetJahresanfang(false);
                K.SetAnfangWoche(1);
                K.SetZeitraumWochen(uint16_t(fall.Anzahl));
            }
        });
        // Guards that the export chosen below matches the calendar's basis.
        ASSERT_EQ(Kalender->BasisIstMonat(), fall.Monate);
        if (fall.Monate)
            ExportMonthPagesJpeg(Basis(), {8, 12});
        else
            ExportWeekPagesJpeg(Basis(), {8, 12});
        // 24 gives 01 to 24; 100 gives 01 to 99 plus "100". Sorting matters here: '.' sorts before
        // '0', so Jahr-10.jpg comes before Jahr-100.jpg, which comes before Jahr-11.jpg.
        QStringList erwartet = Zahlen(1, std::min(fall.Anzahl, 99));
        if (fall.Anzahl >= 100)
            erwartet.append(QStringLiteral("100"));
        EXPECT_EQ(Dateien(), Sortiert(Namen(erwartet))) << fall.Anzahl;
        // One progress step per page; the title and special pages are switched off.
        EXPECT_EQ(ProgressLine->AbsPos(), fall.Anzahl);
    }
}

TEST_F(JpegExportTest, BookletGivesFourteenFilesAndBookNone)
{
    NeuerKalender(kaHeftKalender, kfDIN_A4_Hochformat, [](TLayoutKalender& K) {
        K.SetSeitenZeitraum(sz1Monat);
        K.SetZeitraumMonate(6);
    });
    // Even with a six-month period the booklet export gives twelve numbered files plus the title
    // and special pages.
    ExportHeftJpeg(Basis(), {21, 30});
    const QStringList suffixe = QStringList{QStringLiteral("TS")} + Zahlen(1, 12) + QStringList{QStringLiteral("SS")};
    EXPECT_EQ(Dateien(), Sortiert(Namen(suffixe)));
    EXPECT_EQ(ProgressLine->AbsPos(), 14);

    for (const QString& datei : Dateien())
        QFile::remove(Pfad(datei));
    NeuerKalender(kaBuchKalender, kfDIN_A4_Hochformat);
    // A book calendar exports no files at all.
    ExportBuchJpeg(Basis());
    EXPECT_TRUE(Dateien().isEmpty());
}

// The upper half is the title turned over, the lower half the title's
// lower half, the odd last row white: the pixels of painting both titles
// apart and copying their halves together.
TEST_F(JpegExportTest, TitleSideIsComposedFromTwoTitles)
{
    NeuerKalender(kaHeftKalender, kfDIN_A4_Querformat);
    // The odd height 141 gives h = 70 below, so rows 0 to 139 are composed and row 140 stays
    // white.
    const TGPSize groesse{200, 141};
    ExportTitleSideJpeg(groesse, Basis());
    const QImage bild(Pfad(QStringLiteral("Jahr-TS.jpg")));
    ASSERT_EQ(bild.size(), QSize(200, 141));
    // Turned: the square of the page's middle lies at the right, above the fold.
    EXPECT_TRUE(Gleich(bild.pixel(190, 60), TitelFarbe));
    EXPECT_TRUE(Gleich(bild.pixel(10, 10), 0xFFFFFFFF));
    // Moved down by half a page: the top square lies at the left, below the fold.
    EXPECT_TRUE(Gleich(bild.pixel(10, 80), TitelFarbe));
    EXPECT_TRUE(Gleich(bild.pixel(190, 80), 0xFFFFFFFF));
    // Samples the last row, 140, every seventh pixel.
    for (int x = 0; x < 200; x += 7)
        EXPECT_TRUE(Gleich(bild.pixel(x, 140), 0xFFFFFFFF)) << x;

    // The same picture made of three.
    const TGPRectF komplett = Kalender->Komplett();
    // a supplies the upper rows, b the lower ones, and ergebnis takes both.
    auto a = NewPageBitmap(groesse);
    auto b = NewPageBitmap(groesse);
    auto ergebnis = NewPageBitmap(groesse);
    RenderPageToBitmap(*a, Kalender->Titelseite(), 0, 0, komplett, true, true);
    // b is rendered offset down by half of the full rect's height. The two boolean arguments
    // differ only in the first.
    RenderPageToBitmap(*b, Kalender->Titelseite(), 0, komplett.Height / 2, komplett, false, true);
    // The white fill is what leaves row 140, which the loop never copies, white.
    ergebnis->NativeImage().fill(0xFFFFFFFF);
    const int h = groesse.Height / 2;
    // With h = 70, rows 0 to 69 come from a and rows 70 to 139 from b.
    for (int y = 0; y < 2 * h; ++y) {
        const QImage& quelle = y < h ? a->NativeImage() : b->NativeImage();
        // Converting to ARGB32 makes pixel() return full 32-bit values. The row is then cut out
        // one pixel high.
        const QImage zeile = quelle.convertToFormat(QImage::Format_ARGB32).copy(0, y, groesse.Width, 1);
        for (int x = 0; x < groesse.Width; ++x)
            ergebnis->SetPixel(x, y, zeile.pixel(x, 0));
    }
    SaveExportBitmap(*ergebnis, Pfad(QStringLiteral("drei.jpg")));
    QFile eins(Pfad(QStringLiteral("Jahr-TS.jpg")));
    QFile drei(Pfad(QStringLiteral("drei.jpg")));
    ASSERT_TRUE(eins.open(QIODevice::ReadOnly) && drei.open(QIODevice::ReadOnly));
    // The encoded files are compared byte for byte, so any pixel difference between the export and
    // the composed picture fails the test.
    EXPECT_EQ(eins.readAll(), drei.readAll());
}

TEST_F(JpegExportTest, PrintSizePageAt600Dpi)
{
    NeuerKalender(kaUebersicht, kfDIN_A4_Querformat, [](TLayoutKalender& K) {
        K.SetSeitenZeitraum(sz1Jahr);
        K.SetVerwTitelseite(false);
        K.SetVerwSonderseite(false);
    });
    const TGPSize groesse = Kalender->GetBmpPrintSize();
    // A4 landscape at 600 dpi: 297 mm / 25.4 × 600 = 7015.7, which rounds to 7016; 210 mm gives
    // 4960.6, which rounds to 4961.
    ASSERT_EQ(groesse.Width, 7016);
    ASSERT_EQ(groesse.Height, 4961);
    ExportMonthPagesJpeg(Basis(), groesse);
    // A one-year overview with no title or special page exports a single page.
    ASSERT_EQ(Dateien(), QStringList{QStringLiteral("Jahr-01.jpg")});
    QFile datei(Pfad(QStringLiteral("Jahr-01.jpg")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QImage bild;
    TJpegInfo info;
    // ReadJpeg also fills info with the stored resolution, which is checked as 600 dpi in both
    // axes.
    ASSERT_EQ(ReadJpeg(datei.readAll(), qint64(1) << 30, bild, info), Ok);
    EXPECT_EQ(bild.size(), QSize(7016, 4961));
    EXPECT_FLOAT_EQ(info.DpiX, 600);
    EXPECT_FLOAT_EQ(info.DpiY, 600);
}

TEST_F(JpegExportTest, FailureEndsTheExportAndKeepsTheFilesWritten)
{
    NeuerKalender(kaKlappKalender, kfDIN_A4_Hochformat);
    // The marker fails when painting month 3, so the export throws after the title, January and
    // February files have been written.
    TExportMarkeFeld::FehlerImMonat = 3;
    EXPECT_THROW(ExportMonthPagesJpeg(Basis(), {8, 12}), Exception);
    EXPECT_EQ(Dateien(), Sortiert(Namen({QStringLiteral("TS"), QStringLiteral("01"), QStringLiteral("02")})));
    // Resets the static so later tests paint normally. The export into the fehlt subfolder, which
    // this test never creates, must throw as well.
    TExportMarkeFeld::FehlerImMonat = -1;
    EXPECT_THROW(ExportMonthPagesJpeg(Pfad(QStringLiteral("fehlt/Jahr")), {8, 12}), Exception);
}

}  // namespace
