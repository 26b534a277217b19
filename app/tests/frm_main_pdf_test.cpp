// Printing to the printer "PDF-Datei" through the main window's print
// command, and the printer remembered by a layout.

#include "app/layout_datei.h"
#include "app/tests/frm_main_pdf_fixture.h"
#include "controls/image_buttons.h"

namespace {

// Printing the flip calendar into a named file yields one A4 landscape page per calendar page; 842
// x 595 points is 297 x 210 mm at 72 points per inch.
TEST_F(FrmMainPdfTest, AFlipCalendarPrintsIntoTheNamedFileOneA4LandscapePagePerPage)
{
    std::unique_ptr<TFrmMain> form = Starte();
    ASSERT_TRUE(form->AcDateiDrucken->isEnabled());
    Klappkalender2027(*form);
    const QString datei = Ordner.filePath(QStringLiteral("Jahr 2027.pdf"));
    // The name given to Drucke is the file dialog's answer; the second test passes an empty name
    // for a cancelled dialog.
    Drucke(*form, datei);
    EXPECT_TRUE(Andere.isEmpty()) << Andere.join(u',').toStdString();

    // The save dialog started in the export folder with the layout's name.
    EXPECT_EQ(DialogOrdner + u'/', ExportPath);
    // Because DialogOrdner plus a slash equals ExportPath, the proposed file name is the export
    // folder followed by the layout's name.
    EXPECT_EQ(DialogDatei, ExportPath + QStringLiteral("Klappkalender.pdf"));
    EXPECT_EQ(DialogFilter, QStringList{QStringLiteral("PDF-Dateien (*.pdf)")});

    // Title, twelve months, special page, each on A4 landscape.
    EXPECT_EQ(Info(datei, QStringLiteral("Pages")), QStringLiteral("14"));
    // pdfinfo prints one "Page N size:" line per page from 1 to 14, so counting the A4 landscape
    // lines checks every page's size separately.
    const QString groessen = zk::testing::ToolOutput(
        QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("14"), datei});
    EXPECT_EQ(groessen.count(QRegularExpression(QStringLiteral("Page +\\d+ size: +842 x 595 pts \\(A4\\)"))), 14)
        << groessen.toStdString();

    // Page 4 is March 2027: all its days and Good Friday on the 26th.
    const QString maerz = zk::testing::ToolOutput(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-f"), QStringLiteral("4"), QStringLiteral("-l"),
                                                   QStringLiteral("4"), datei, QStringLiteral("-")});
    EXPECT_TRUE(maerz.contains(QStringLiteral("Karfreitag"))) << maerz.toStdString();
    // Splitting on whitespace matches day numbers as whole words, so "1" is not found inside "31".
    const QStringList woerter = maerz.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (int tag = 1; tag <= 31; ++tag)
        EXPECT_TRUE(woerter.contains(QString::number(tag))) << tag;
    EXPECT_FALSE(woerter.contains(QStringLiteral("32")));
    // The 1st of March 2027, a Monday, stands in the Monday column.
    const std::map<QString, double> links = WortAnfaenge(datei, 4);
    ASSERT_TRUE(links.count(QStringLiteral("Mo")) && links.count(QStringLiteral("Di")) && links.count(QStringLiteral("1")));
    EXPECT_GT(links.at(QStringLiteral("1")), links.at(QStringLiteral("Mo")) - 20);
    EXPECT_LT(links.at(QStringLiteral("1")), links.at(QStringLiteral("Di")) - 20);

    // Nothing was changed by printing into the layout's own printer.
    EXPECT_FALSE(LayoutGeaendert);
    EXPECT_EQ(form->LayoutKalender()->SelDrucker(), QStringLiteral("PDF-Datei"));
    // The file is forgotten after the run.
    auto* pdf = dynamic_cast<TPdfDateiDriver*>(Printer().Driver());
    ASSERT_NE(pdf, nullptr);
    EXPECT_TRUE(pdf->DateiName().isEmpty());
}

TEST_F(FrmMainPdfTest, CancellingTheFileDialogPrintsNothingAndChangesNothing)
{
    std::unique_ptr<TFrmMain> form = Starte();
    Klappkalender2027(*form);
    // A dialog answered with an empty name prints nothing, but the dialog was still offered a
    // proposed file name.
    Drucke(*form, QString());
    EXPECT_TRUE(Andere.isEmpty()) << Andere.join(u',').toStdString();
    EXPECT_FALSE(DialogDatei.isEmpty());
    EXPECT_TRUE(QDir(ExportPath).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(Ordner.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(LayoutGeaendert);
    EXPECT_EQ(form->LayoutKalender()->SelDrucker(), QStringLiteral("PDF-Datei"));
    EXPECT_EQ(Printer().PrinterName(), QStringLiteral("PDF-Datei"));
    EXPECT_FALSE(DruckAktiv);
}

TEST_F(FrmMainPdfTest, ALayoutRemembersThePdfPrinterLikeAnyOther)
{
    std::unique_ptr<TFrmMain> form = Starte();
    TPrinter& drucker = Printer();
    QStringList liste;
    // The printer list is copied into a QStringList so it can be compared in one step, order
    // included.
    for (int i = 0; i < drucker.Printers().Count(); ++i)
        liste.append(drucker.Printers()[i]);
    EXPECT_EQ(liste, (QStringList{QStringLiteral("Laser"), QStringLiteral("PDF-Datei")}));
    EXPECT_EQ(drucker.PrinterName(), QStringLiteral("Laser"));

    Klappkalender2027(*form);
    AktLayoutName = QStringLiteral("Jahr");
    AktLayoutFile = Wurzel() + QStringLiteral("Layouts/Jahr");
    // The version is set before saving, as the command-line test also does when it writes its
    // layouts.
    LayoutDateiVersion = 24;
    ASSERT_TRUE(form->LayoutDatei().LayoutSpeichern(false));

    // Both the printer and the layout are switched to Laser before reopening. Only the saved
    // layout can then bring PDF-Datei back.
    drucker.SetPrinterName(QStringLiteral("Laser"));
    form->LayoutKalender()->SetSelDrucker(QStringLiteral("Laser"));
    ASSERT_TRUE(form->LayoutDatei().LayoutOeffnen(AktLayoutFile + QStringLiteral(".zkl")));
    EXPECT_EQ(form->LayoutKalender()->SelDrucker(), QStringLiteral("PDF-Datei"));
    EXPECT_EQ(Printer().PrinterName(), QStringLiteral("PDF-Datei"));
    EXPECT_FALSE(LayoutGeaendert);
}

}  // namespace
