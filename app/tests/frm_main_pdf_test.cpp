// Printing to the printer "PDF-Datei" through the main window's print
// command, and the printer remembered by a layout.

#include "app/layout_datei.h"
#include "app/tests/frm_main_fixture.h"
#include "base/environment.h"
#include "calendar/feld_kalender.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "controls/image_buttons.h"
#include "document/document_state.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "output/print/dlg_drucken.h"
#include "output/printer/lum_printers.h"
#include "output/printer/printer_drivers.h"

#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <map>

namespace {

// A machine with one CUPS printer, "Laser", and the PDF printer after it.
struct FrmMainPdfTest : FrmMainTest {
    QTemporaryDir Ordner;
    // The save dialog: where it started and what it offered.
    QString DialogOrdner;
    QString DialogDatei;
    QStringList DialogFilter;
    QStringList Andere;
    QString Antwort;
    QTimer Nutzer;

    void SetUp() override
    {
        FrmMainTest::SetUp();
        SetSystemDrucker([] {
            std::vector<TListedPrinterSystem::TEntry> entries;
            entries.push_back({QStringLiteral("Laser"), [] {
                                   return std::unique_ptr<TPrinterDriver>(std::make_unique<TImagePrinterDriver>(100));
                               }});
            return std::make_unique<TListedPrinterSystem>(std::move(entries), QStringLiteral("Laser"));
        });
        SetPdfDateiDrucker(true);
        // The user: confirms the print dialog, answers the save dialog with
        // Antwort (empty: cancels it) and closes any other dialog.
        Nutzer.setInterval(0);
        QObject::connect(&Nutzer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* drucken = qobject_cast<TDlgDrucken*>(modal)) {
                drucken->BtnOK->click();
            } else if (auto* speichern = qobject_cast<QFileDialog*>(modal)) {
                DialogOrdner = speichern->directory().absolutePath();
                DialogDatei = speichern->selectedFiles().value(0);
                DialogFilter = speichern->nameFilters();
                if (Antwort.isEmpty()) {
                    speichern->reject();
                } else {
                    speichern->selectFile(Antwort);
                    static_cast<QDialog*>(speichern)->accept();
                }
            } else if (modal) {
                Andere.append(modal->windowTitle());
                modal->close();
            }
        });
        Nutzer.start();
    }
    void TearDown() override
    {
        Nutzer.stop();
        FrmMainTest::TearDown();
    }

    // A flip calendar of 2027 with title and special page; the month page
    // holds a month calendar over its whole area. The layout prints to
    // "PDF-Datei".
    void Klappkalender2027(TFrmMain& Form)
    {
        TLayoutKalender& kalender = *Form.LayoutKalender();
        ASSERT_EQ(kalender.KalenderArt(), kaKlappKalender);
        kalender.SetAnfangJahr(2027);
        kalender.SetAnfangMonat(1);
        kalender.UpdateKalenderEnde();
        ASSERT_TRUE(kalender.HatTitelseite());
        ASSERT_TRUE(kalender.HatSonderseite());
        TLayoutBereich* bereich = Form.AktBereich1();
        ASSERT_TRUE(bereich);
        auto monat = std::make_unique<TFeldKalender>(bereich, Form.Preview()->Preview(), 100.0f, 100.0f);
        monat->SetWidth(bereich->Breite() - 200);
        monat->SetHeight(bereich->Hoehe() - 200);
        GetAktLayer()->AddFeld(std::move(monat), nullptr);
        kalender.SetSelDrucker(QStringLiteral("PDF-Datei"));
        Form.UpdateDrucker(false);
        ASSERT_EQ(Printer().PrinterName(), QStringLiteral("PDF-Datei"));
        LayoutGeaendert = false;
    }

    // Prints through the print command with the save dialog answered
    // with Datei (empty: cancelled).
    void Drucke(TFrmMain& Form, const QString& Datei)
    {
        Antwort = Datei;
        Form.AcDateiDrucken->trigger();
    }

    static QString Poppler(const QString& Programm, const QStringList& Argumente)
    {
        QProcess process;
        process.start(Programm, Argumente);
        if (!process.waitForStarted()) {
            ADD_FAILURE() << Programm.toStdString() << " fehlt (poppler-utils)";
            return QString();
        }
        process.waitForFinished(120000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The left edge of each word's first place on the page, in points.
    static std::map<QString, double> WortAnfaenge(const QString& Datei, int Seite)
    {
        const QString html = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                                   QString::number(Seite), QStringLiteral("-l"),
                                                                   QString::number(Seite), Datei, QStringLiteral("-")});
        static const QRegularExpression wort(QStringLiteral("<word xMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
        std::map<QString, double> links;
        for (auto it = wort.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            links.emplace(m.captured(2), m.captured(1).toDouble());
        }
        return links;
    }

    static QString Info(const QString& Datei, const QString& Schluessel)
    {
        for (const QString& zeile : Poppler(QStringLiteral("pdfinfo"), {Datei}).split(u'\n'))
            if (zeile.startsWith(Schluessel + u':'))
                return zeile.mid(Schluessel.size() + 1).trimmed();
        return QString();
    }
};

TEST_F(FrmMainPdfTest, AFlipCalendarPrintsIntoTheNamedFileOneA4LandscapePagePerPage)
{
    std::unique_ptr<TFrmMain> form = Starte();
    ASSERT_TRUE(form->AcDateiDrucken->isEnabled());
    Klappkalender2027(*form);
    const QString datei = Ordner.filePath(QStringLiteral("Jahr 2027.pdf"));
    Drucke(*form, datei);
    EXPECT_TRUE(Andere.isEmpty()) << Andere.join(u',').toStdString();

    // The save dialog started in the export folder with the layout's name.
    EXPECT_EQ(DialogOrdner + u'/', ExportPath);
    EXPECT_EQ(DialogDatei, ExportPath + QStringLiteral("Klappkalender.pdf"));
    EXPECT_EQ(DialogFilter, QStringList{QStringLiteral("PDF-Dateien (*.pdf)")});

    // Title, twelve months, special page, each on A4 landscape.
    EXPECT_EQ(Info(datei, QStringLiteral("Pages")), QStringLiteral("14"));
    const QString groessen = Poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                                 QStringLiteral("-l"), QStringLiteral("14"), datei});
    EXPECT_EQ(groessen.count(QRegularExpression(QStringLiteral("Page +\\d+ size: +842 x 595 pts \\(A4\\)"))), 14)
        << groessen.toStdString();

    // Page 4 is March 2027: all its days and Good Friday on the 26th.
    const QString maerz = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("4"),
                                                                QStringLiteral("-l"), QStringLiteral("4"), datei,
                                                                QStringLiteral("-")});
    EXPECT_TRUE(maerz.contains(QStringLiteral("Karfreitag"))) << maerz.toStdString();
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
    for (int i = 0; i < drucker.Printers().Count(); ++i)
        liste.append(drucker.Printers()[i]);
    EXPECT_EQ(liste, (QStringList{QStringLiteral("Laser"), QStringLiteral("PDF-Datei")}));
    EXPECT_EQ(drucker.PrinterName(), QStringLiteral("Laser"));

    Klappkalender2027(*form);
    AktLayoutName = QStringLiteral("Jahr");
    AktLayoutFile = Wurzel() + QStringLiteral("Layouts/Jahr");
    LayoutDateiVersion = 24;
    ASSERT_TRUE(form->LayoutDatei().LayoutSpeichern(false));

    drucker.SetPrinterName(QStringLiteral("Laser"));
    form->LayoutKalender()->SetSelDrucker(QStringLiteral("Laser"));
    ASSERT_TRUE(form->LayoutDatei().LayoutOeffnen(AktLayoutFile + QStringLiteral(".zkl")));
    EXPECT_EQ(form->LayoutKalender()->SelDrucker(), QStringLiteral("PDF-Datei"));
    EXPECT_EQ(Printer().PrinterName(), QStringLiteral("PDF-Datei"));
    EXPECT_FALSE(LayoutGeaendert);
}

}  // namespace
