#pragma once

// Printing to the printer "PDF-Datei" through the main window: a machine
// with one CUPS printer and the PDF printer after it, a user who confirms
// the print dialog and answers the save dialog, and poppler's tools to
// read the printed file back.

#include "app/tests/frm_main_fixture.h"
#include "base/environment.h"
#include "calendar/feld_kalender.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "document/document_state.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "output/print/dlg_drucken.h"
#include "output/printer/lum_printers.h"
#include "output/printer/printer_drivers.h"
#include "testing/test_env.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <map>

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
    // Answers further dialogs before the user closes them; true when it
    // took care of the window.
    std::function<bool(QWidget* Modal)> Weitere;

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
        // Antwort (empty: cancels it), leaves the other dialogs to Weitere
        // and closes those it does not take.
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
            } else if (modal && !(Weitere && Weitere(modal))) {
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

    // The left edge of each word's first place on the page, in points.
    static std::map<QString, double> WortAnfaenge(const QString& Datei, int Seite)
    {
        const QString html = zk::testing::ToolOutput(
            QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(Seite),
                                          QStringLiteral("-l"), QString::number(Seite), Datei, QStringLiteral("-")});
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
        for (const QString& zeile : zk::testing::ToolOutput(QStringLiteral("pdfinfo"), {Datei}).split(u'\n'))
            if (zeile.startsWith(Schluessel + u':'))
                return zeile.mid(Schluessel.size() + 1).trimmed();
        return QString();
    }
};
