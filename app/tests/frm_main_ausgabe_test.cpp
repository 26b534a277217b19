// The calendar on paper as a new user gets it: the start layout printed
// and exported covers every month, and a printed page written as a PDF
// file shows what the program paints into a picture, with its frame and
// grid as a few whole paths.

#include "app/frm_main.h"
#include "app/frm_main_druck.h"
#include "app/tests/frm_main_fixture.h"
#include "base/environment.h"
#include "calendar/feld_kalender.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "calendar/zell_infos.h"
#include "platform/vcl/date_time.h"
#include "controls/image_buttons.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "document/layer.h"
#include "document/layers.h"
#include "output/print/ausgabe_zustand.h"
#include "output/print/dlg_drucken.h"
#include "output/print/drucke_kalender.h"
#include "output/printer/lum_printers.h"
#include "output/printer/printer_drivers.h"
#include "testing/test_env.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>

#include <zlib.h>

namespace {

std::unique_ptr<TPrinter> Drucker(std::function<std::unique_ptr<TPrinterDriver>()> Treiber)
{
    std::vector<TListedPrinterSystem::TEntry> eintraege;
    eintraege.push_back({QStringLiteral("Test"), std::move(Treiber)});
    auto drucker =
        std::make_unique<TPrinter>(true, std::make_unique<TListedPrinterSystem>(std::move(eintraege), QString()));
    drucker->SetScaling(cscMM10);
    return drucker;
}

// As the print command: the dialog, confirmed as it opens, then the
// routine of a month-based flip calendar; the sheets the dialog counted.
int32_t Drucken(TLayoutKalender& Kalender, TPrinter& Drucker)
{
    Drucker.SetOrientation(Kalender.GetPageOrientation());
    int32_t blaetter = -1;
    QTimer::singleShot(0, zk::testing::TestContext(), [&blaetter] {
        auto* dialog = qobject_cast<TDlgDrucken*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        blaetter = dialog->AnzBlaetter();
        dialog->BtnOK->click();
    });
    if (!TDlgDrucken::Execute(&Kalender, Drucker))
        return -1;
    const TAusgabeZustand ausgabe(Kalender);
    Kalender.BerechneTermine();
    DruckeMonatsKalender(Drucker);
    return blaetter;
}

QString Programm(const QString& Name, const QStringList& Argumente)
{
    QProcess prozess;
    prozess.start(Name, Argumente);
    if (!prozess.waitForStarted() || !prozess.waitForFinished(120000)) {
        ADD_FAILURE() << Name.toStdString() << " fehlt oder endet nicht (poppler-utils)";
        return QString();
    }
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

int PdfSeiten(const QString& Datei)
{
    for (const QString& zeile : Programm(QStringLiteral("pdfinfo"), {Datei}).split(u'\n'))
        if (zeile.startsWith(QStringLiteral("Pages:")))
            return zeile.mid(6).trimmed().toInt();
    return -1;
}

QByteArray Entpackt(const QByteArray& Daten)
{
    QByteArray ergebnis;
    z_stream strom{};
    if (inflateInit(&strom) != Z_OK)
        return ergebnis;
    strom.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Daten.constData()));
    strom.avail_in = uInt(Daten.size());
    char puffer[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        strom.next_out = reinterpret_cast<Bytef*>(puffer);
        strom.avail_out = sizeof(puffer);
        status = inflate(&strom, Z_NO_FLUSH);
        ergebnis.append(puffer, qsizetype(sizeof(puffer) - strom.avail_out));
    }
    inflateEnd(&strom);
    return ergebnis;
}

// The content of page Seite (from 1) of a PDF file as written here: the
// page objects in the order of the page tree, each with one content
// stream, compressed or not.
QByteArray SeitenInhalt(const QByteArray& Pdf, int Seite)
{
    const auto objekt = [&Pdf](int Nummer) {
        const qsizetype anfang = Pdf.indexOf(QByteArray::number(Nummer) + " 0 obj");
        return anfang < 0 ? QByteArray() : Pdf.mid(anfang, Pdf.indexOf("endobj", anfang) - anfang);
    };
    const QRegularExpression kinder(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
    const QRegularExpressionMatch liste = kinder.match(QString::fromLatin1(Pdf));
    if (!liste.hasMatch())
        return QByteArray();
    const QStringList teile = liste.captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (teile.size() < 3 * Seite)
        return QByteArray();
    const QByteArray seite = objekt(teile[3 * (Seite - 1)].toInt());
    const QRegularExpressionMatch inhalt =
        QRegularExpression(QStringLiteral("/Contents\\s+(\\d+)\\s+0\\s+R")).match(QString::fromLatin1(seite));
    if (!inhalt.hasMatch())
        return QByteArray();
    const QByteArray strom = objekt(inhalt.captured(1).toInt());
    qsizetype anfang = strom.indexOf("stream");
    if (anfang < 0)
        return QByteArray();
    anfang += 6;
    while (anfang < strom.size() && (strom[anfang] == '\r' || strom[anfang] == '\n'))
        ++anfang;
    const QByteArray daten = strom.mid(anfang, strom.lastIndexOf("endstream") - anfang);
    return strom.contains("/FlateDecode") ? Entpackt(daten) : daten;
}

// The path-painting operators of a content stream.
int Pfadoperatoren(const QByteArray& Inhalt)
{
    static const QList<QByteArray> operatoren = {"f", "F", "f*", "S", "s", "B", "B*", "b", "b*"};
    int anzahl = 0;
    for (const QByteArray& wort : Inhalt.simplified().split(' '))
        anzahl += operatoren.contains(wort);
    return anzahl;
}

// The darkness of the pixels of Bereich summed, 0 for white paper.
int64_t Tinte(const QImage& Bild, const QRect& Bereich)
{
    int64_t summe = 0;
    for (int y = Bereich.top(); y <= Bereich.bottom(); ++y)
        for (int x = Bereich.left(); x <= Bereich.right(); ++x)
            summe += 255 - qGray(Bild.pixel(x, y));
    return summe;
}

struct FrmMainAusgabeTest : FrmMainTest {
    QTemporaryDir Ordner;
};

TEST_F(FrmMainAusgabeTest, TheStartLayoutPrintsAndExportsEveryMonth)
{
    auto form = Starte();
    TLayoutKalender& kalender = *form->LayoutKalender();
    const int jahr = QDate::currentDate().year() + 1;
    EXPECT_EQ(kalender.GetZeitraum(), QStringLiteral("Januar %1 - Dezember %1").arg(jahr));

    // The sheets the dialog announces are the pages printed.
    const QString pdf = Ordner.filePath(QStringLiteral("Start.pdf"));
    const auto drucker = Drucker([pdf] { return std::make_unique<TPdfPrinterDriver>(pdf); });
    EXPECT_EQ(Drucken(kalender, *drucker), 14);
    EXPECT_EQ(PdfSeiten(pdf), 14);

    // The export writes the title page, the twelve months and the special page.
    AktLayoutName.clear();
    form->BilderExportieren(kalender.GetBmpSmallSize());
    QStringList erwartet{QStringLiteral("Klappkalender-TS.jpg")};
    for (int monat = 1; monat <= 12; ++monat)
        erwartet << QStringLiteral("Klappkalender-%1.jpg").arg(monat, 2, 10, QChar(u'0'));
    erwartet << QStringLiteral("Klappkalender-SS.jpg");
    erwartet.sort();
    EXPECT_EQ(QDir(ExportPath + QStringLiteral("Klappkalender")).entryList(QDir::Files, QDir::Name), erwartet);
}

// A 12-month flip calendar of 2027 with a month block filling the page,
// printed into a PDF file and into pictures at 100 dpi. December's empty
// cells before the 1st hold only the grid the design draws, in the PDF as
// in the picture, and every month page draws its frame and grid as whole
// paths.
TEST_F(FrmMainAusgabeTest, APrintedPdfShowsWhatThePrintedPictureShows)
{
    auto form = Starte();
    TLayoutKalender& kalender = *form->LayoutKalender();
    kalender.SetAnfangJahr(2027);
    kalender.UpdateKalenderEnde();
    TKalenderSeite* seite = kalender.GetKalenderSeite(0);
    auto objekt = std::make_unique<TFeldKalender>(seite->Bereich1(), nullptr, 150.0f, 150.0f);
    objekt->SetWidth(2670);
    objekt->SetHeight(1800);
    objekt->SetKalenderType(ktMonatBlock1);
    objekt->StandardWerte();
    TFeldKalender* monatsblock = objekt.get();
    seite->Layers()->GetLayer(0)->AddFeld(std::move(objekt), nullptr);

    const QString pdf = Ordner.filePath(QStringLiteral("Kalender.pdf"));
    const auto pdfDrucker = Drucker([pdf] { return std::make_unique<TPdfPrinterDriver>(pdf); });
    ASSERT_EQ(Drucken(kalender, *pdfDrucker), 14);
    ASSERT_EQ(PdfSeiten(pdf), 14);
    TImagePrinterDriver* bilder = nullptr;
    const auto bildDrucker = Drucker([&bilder] {
        auto treiber = std::make_unique<TImagePrinterDriver>(100);
        bilder = treiber.get();
        return treiber;
    });
    ASSERT_EQ(Drucken(kalender, *bildDrucker), 14);
    ASSERT_TRUE(bilder);
    ASSERT_EQ(bilder->Pages().size(), 14u);

    // December's cells, painted once more in the object's own units: the
    // 1st is a Wednesday, so Monday and Tuesday stand empty before it.
    const uint16_t monat = AktMonat, jahr = AktJahr;
    AktMonat = 12;
    AktJahr = 2027;
    {
        TGPBitmap flaeche(2670, 1800);
        TMyGraphics g(&flaeche);
        monatsblock->PaintKalenderType(g, {0, 0, 2670, 1800});
    }
    AktMonat = monat;
    AktJahr = jahr;
    const TDateTime erster = EncodeDate(2027, 12, 1);
    const TZellInfos& zellen = monatsblock->ZellInfos();
    TPoint ecke{-1, -1};
    for (int y = 0; y < 1800 && ecke.X < 0; y += 5)
        for (int x = 0; x < 2670; x += 5)
            if (zellen.FindZelle({x, y}) == erster) {
                ecke = {x, y};
                break;
            }
    ASSERT_GE(ecke.X, 0);
    while (zellen.FindZelle({ecke.X - 1, ecke.Y}) == erster)
        --ecke.X;
    while (zellen.FindZelle({ecke.X, ecke.Y - 1}) == erster)
        --ecke.Y;
    int breite = 0, hoehe = 0;
    while (zellen.FindZelle({ecke.X + breite, ecke.Y}) == erster)
        ++breite;
    while (zellen.FindZelle({ecke.X, ecke.Y + hoehe}) == erster)
        ++hoehe;
    const auto punkte = [](int Einheiten) { return int(std::lround(Einheiten * 100.0 / 254.0)); };
    // On the page the object stands at (150, 150).
    const QRect leer(punkte(150 + ecke.X - 2 * breite), punkte(150 + ecke.Y), punkte(2 * breite), punkte(hoehe));

    Programm(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
                                          QStringLiteral("13"), QStringLiteral("-l"), QStringLiteral("13"),
                                          QStringLiteral("-png"), pdf, Ordner.filePath(QStringLiteral("dezember"))});
    const QStringList gerendert =
        QDir(Ordner.path()).entryList({QStringLiteral("dezember*.png")}, QDir::Files, QDir::Name);
    ASSERT_EQ(gerendert.size(), 1);
    const QImage ausPdf(Ordner.filePath(gerendert.front()));
    const QImage ausBild = bilder->Pages()[12];
    // The two round the page's 1169.3 x 826.8 pixels each their own way.
    ASSERT_LE(std::abs(ausPdf.width() - ausBild.width()), 1);
    ASSERT_LE(std::abs(ausPdf.height() - ausBild.height()), 1);
    // The two renderers smooth a line differently (the picture spreads a
    // grid line over two pixel columns where poppler darkens one), so the
    // cells are compared by their ink, the darkness summed over the pixels.
    const int64_t flaeche = int64_t(leer.width()) * leer.height();
    const int64_t imPdf = Tinte(ausPdf, leer);
    const int64_t imBild = Tinte(ausBild, leer);
    EXPECT_GT(imBild, 0) << "the grid lines of the empty cells";
    EXPECT_LT(imPdf, flaeche * 255 / 20) << "white but for the grid";
    EXPECT_LE(std::abs(imPdf - imBild), flaeche * 255 / 100)
        << imPdf << " in the PDF, " << imBild << " in the picture, of " << flaeche * 255;

    // Each month page holds its frame and grid as a few paths, not as
    // strips a device line high.
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray bytes = datei.readAll();
    for (int seite = 2; seite <= 13; ++seite) {
        const QByteArray inhalt = SeitenInhalt(bytes, seite);
        ASSERT_FALSE(inhalt.isEmpty()) << seite;
        const int pfade = Pfadoperatoren(inhalt);
        EXPECT_LE(pfade, 120) << "Seite " << seite;
        RecordProperty(QStringLiteral("Pfade%1").arg(seite).toStdString(), pfade);
    }
    RecordProperty("TintePdf", int(imPdf));
    RecordProperty("TinteBild", int(imBild));
}

}  // namespace
