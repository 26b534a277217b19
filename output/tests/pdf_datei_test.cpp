/*
 * Tests the "PDF-Datei" printer that TMitPdfDateiSystem adds after a listed printer system. It
 * covers where that printer appears in the list and when it is the default, which papers and
 * orientations it offers at 600 dpi, how it treats duplex requests, and how it names the files of
 * successive jobs. The helpers build a TPrinter over listed image printers, read back the printer
 * names, and pull page sizes out of a written PDF with a regular expression.
 */
#include "output/printer/lum_printers.h"
#include "output/printer/printer_drivers.h"
#include "platform/vcl/exceptions.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The program's printer over the listed printers (pictures at 300 dpi)
// and "PDF-Datei" after them.
std::unique_ptr<TPrinter> MitPdf(const QStringList& Namen, const QString& Standard)
{
    // Each listed printer gets a TImagePrinterDriver at 300 dpi, created by its lambda when the
    // entry asks for a driver.
    std::vector<TListedPrinterSystem::TEntry> entries;
    for (const QString& name : Namen)
        entries.push_back(
            {name, [] { return std::unique_ptr<TPrinterDriver>(std::make_unique<TImagePrinterDriver>(300)); }});
    // The listed system is wrapped by TMitPdfDateiSystem, which appends the PDF printer after the
    // listed names.
    return std::make_unique<TPrinter>(true, std::make_unique<TMitPdfDateiSystem>(
                                                std::make_unique<TListedPrinterSystem>(std::move(entries), Standard)));
}

QStringList Liste(TPrinter& P)
{
    QStringList namen;
    // Collects the names in list order, so tests can check that the PDF printer comes last.
    for (int i = 0; i < P.Printers().Count(); ++i)
        namen.append(P.Printers()[i]);
    return namen;
}

// The media boxes of a PDF file's pages, in points.
QStringList Seitengroessen(const QString& Datei)
{
    QFile file(Datei);
    // A missing or unreadable file gives an empty list, so the comparison fails instead of the
    // test crashing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps every byte to one character, so binary streams in the file cannot break
    // decoding the plain MediaBox entries.
    const QString text = QString::fromLatin1(file.readAll());
    QStringList groessen;
    // Matches only boxes with origin 0 0 and captures the width and height.
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    for (auto it = box.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Rounds to whole points: A4 landscape, 841.89 by 595.28, becomes "842 x 595".
        groessen.append(QStringLiteral("%1 x %2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble())));
    }
    return groessen;
}

// One job of a single page, enough to produce one file.
void EineSeite(TPrinter& P, const QString& Titel)
{
    P.BeginDoc(Titel, false);
    P.PrintLine(100, 1000, 500, 5);
    P.NewPage(false);
    P.EndDoc();
}

}  // namespace

TEST(PdfDateiDrucker, FollowsTheSystemsPrintersAndIsTheDefaultOnlyWithoutThem)
{
    struct TFall {
        QStringList System;
        QString Standard;
        QString Gewaehlt;
    };
    const std::vector<TFall> faelle = {
        {{}, QString(), QStringLiteral("PDF-Datei")},
        {{QStringLiteral("Laser"), QStringLiteral("Tinte")}, QStringLiteral("Laser"), QStringLiteral("Laser")},
        // No default named: the last of the system's printers, as without
        // the PDF printer.
        {{QStringLiteral("Laser"), QStringLiteral("Tinte")}, QString(), QStringLiteral("Tinte")},
    };
    for (const TFall& fall : faelle) {
        auto p = MitPdf(fall.System, fall.Standard);
        // With or without system printers, "PDF-Datei" is always listed after them.
        EXPECT_EQ(Liste(*p), QStringList(fall.System) << QStringLiteral("PDF-Datei")) << fall.Standard.toStdString();
        EXPECT_EQ(p->PrinterName(), fall.Gewaehlt) << fall.System.join(u',').toStdString();
        // The chosen printer must be usable in every case.
        EXPECT_TRUE(PrinterValid(*p));
    }
    // A machine without printers can still use one.
    auto leer = MitPdf({}, QString());
    // With no system printers, the PDF printer alone is enough to select one.
    EXPECT_TRUE(SelectFirstUsablePrinter(*leer));
    EXPECT_TRUE(leer->PrinterFound(QStringLiteral("PDF-Datei")));
}

TEST(PdfDateiDrucker, OffersTheDinPapersInBothOrientationsAt600DpiWithDuplexByHand)
{
    auto p = MitPdf({}, QString());
    p->SetScaling(cscMM10);
    // The PDF printer reports 600 dpi, unlike the 300 dpi listed printers.
    EXPECT_EQ(p->XResolution(), 600);
    struct TBlatt {
        TSheetSize Format;
        bool Angeboten;
    };
    // A5 to A2 and SRA3 are offered; A1, RA3 and A3P are not.
    for (const TBlatt& b : {TBlatt{ssDIN_A5, true}, TBlatt{ssDIN_A4, true}, TBlatt{ssDIN_A3, true},
                            TBlatt{ssDIN_A2, true}, TBlatt{ssDIN_SRA3, true}, TBlatt{ssDIN_A1, false},
                            TBlatt{ssDIN_RA3, false}, TBlatt{ssDIN_A3P, false}})
        EXPECT_EQ(p->SheetSizeAvailable(b.Format), b.Angeboten) << SheetSizeName(b.Format).toStdString();

    // Every offered paper in portrait and landscape, the whole sheet
    // printable.
    for (TSheetSize format : {ssDIN_A5, ssDIN_A4, ssDIN_A3, ssDIN_A2, ssDIN_SRA3}) {
        const TSheetSizeInfo& info = SheetSizes[format];
        for (TPrinterOrientation lage : {poPortrait, poLandscape}) {
            // The orientation is set before the paper, and both must stick.
            p->SetOrientation(lage);
            p->SetSheetSize(format);
            EXPECT_EQ(p->SheetSize(), format) << info.Name;
            EXPECT_EQ(p->Orientation(), lage) << info.Name;
            const bool quer = lage == poLandscape;
            // Landscape swaps the sheet's width and height; a difference of 1 unit is allowed.
            EXPECT_NEAR(p->SheetWidth(), quer ? info.Height : info.Width, 1) << info.Name;
            EXPECT_NEAR(p->SheetHeight(), quer ? info.Width : info.Height, 1) << info.Name;
            // No margins: the printable rect is the whole sheet.
            EXPECT_EQ(p->PrintableRect(), (TRect{0, 0, p->SheetWidth(), p->SheetHeight()})) << info.Name;
        }
    }
    // A paper it does not offer leaves the one it has.
    p->SetSheetSize(ssDIN_A4);
    // Asking for A1, which is not offered, keeps A4.
    p->SetSheetSize(ssDIN_A1);
    EXPECT_EQ(p->SheetSize(), ssDIN_A4);

    // Two sides only by hand: a duplex request prints one-sided.
    EXPECT_FALSE(p->CanDuplex());
    // The driver is reached through a cast, because only TPdfDateiDriver takes a file name.
    auto* pdf = dynamic_cast<TPdfDateiDriver*>(p->Driver());
    ASSERT_NE(pdf, nullptr);
    QTemporaryDir ordner;
    // The file name is set before BeginDoc; without one BeginDoc throws, as the next test shows.
    pdf->SetDateiName(ordner.filePath(QStringLiteral("Kalender.pdf")));
    p->BeginDoc(QStringLiteral("Buchkalender"), true);
    // Even with duplex requested, Duplex() reports pdCanDuplex.
    EXPECT_EQ(p->Duplex(), pdCanDuplex);
    p->EndDoc();
}

TEST(PdfDateiDrucker, WritesTheNamedFileNumbersFurtherJobsAndRefusesAJobWithoutAName)
{
    auto p = MitPdf({}, QString());
    p->SetScaling(cscMM10);
    p->SetOrientation(poLandscape);
    p->SetSheetSize(ssDIN_A4);
    auto* pdf = dynamic_cast<TPdfDateiDriver*>(p->Driver());
    ASSERT_NE(pdf, nullptr);

    // BeginDoc without a file name must throw EPrinter; if it does not, ADD_FAILURE records that.
    try {
        p->BeginDoc(QStringLiteral("Klappkalender"), false);
        ADD_FAILURE() << "a job without a file";
    } catch (const EPrinter& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ausgewählter Drucker ist ungültig"));
    }
    // The failed start leaves the printer not printing.
    EXPECT_FALSE(p->Printing());

    // Fronts and backs printed by hand are two jobs: two files.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Kalender.pdf"));
    pdf->SetDateiName(datei);
    EineSeite(*p, QStringLiteral("Buchkalender: Vorderseiten"));
    // The second job under the same name goes to Kalender-2.pdf. Each file holds one A4 landscape
    // page, whose box rounds to 842 x 595.
    EineSeite(*p, QStringLiteral("Buchkalender: Rückseiten"));
    EXPECT_EQ(Seitengroessen(datei), QStringList{QStringLiteral("842 x 595")});
    EXPECT_EQ(Seitengroessen(ordner.filePath(QStringLiteral("Kalender-2.pdf"))), QStringList{QStringLiteral("842 x 595")});

    // A new name starts counting again.
    const QString neu = ordner.filePath(QStringLiteral("Neu.pdf"));
    // A new name resets the numbering: the next job writes Neu.pdf, and no Neu-2.pdf appears.
    pdf->SetDateiName(neu);
    EineSeite(*p, QStringLiteral("Klappkalender"));
    EXPECT_EQ(Seitengroessen(neu).size(), 1);
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("Neu-2.pdf"))));
}
