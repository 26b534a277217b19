// What the screen shows survives every way a calendar leaves the program:
// printing to "PDF-Datei", the JPEG export, the print-shop export and the
// print file step the current week, month and year through the calendar,
// and afterwards the navigation and the page painted are as before. So
// are they after a dialog that browses the calendar's months.

#include "app/tests/frm_main_pdf_fixture.h"
#include "base/cursors.h"
#include "base/program_identity.h"
#include "calendar/kal_text.h"
#include "dialogs/calendar/dlg_feld_text.h"
#include "dialogs/editors/text/fra_obj_text.h"
#include "document/feld_types.h"
#include "document/preview.h"
#include "output/export/frm_druck_export.h"
#include "output/printer/dlg_select_printer.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "controls/my_tab_ctrls.h"

#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>

namespace {

// Everything the screen shows of the current period: the program's
// values, the navigation and the page painted.
struct TAnzeige {
    uint16_t Woche;
    uint16_t Monat;
    uint16_t Jahr;
    int NavWoche;
    int NavMonat;
    int NavJahr;
    QString Zeitraum;
    TLayoutSeite* Seite;
    int Reiter;
    QImage Bild;

    static TAnzeige Von(TFrmMain& Form)
    {
        return {AktWoche,
                AktMonat,
                AktJahr,
                Form.IIAktWoche->value(),
                // Week pages hide the month input.
                Form.NBAktDatum->currentWidget() == Form.GBAktMonat ? Form.UDAktMonat->value() : 0,
                Form.IIAktJahr->value(),
                Form.TxtAktZeitraum->text(),
                AktSeite,
                Form.TCPreview->currentIndex(),
                Form.Preview()->Preview()->Buffer().copy()};
    }
};

void Vergleiche(const TAnzeige& Vorher, const TAnzeige& Nachher)
{
    EXPECT_EQ(Nachher.Woche, Vorher.Woche);
    EXPECT_EQ(Nachher.Monat, Vorher.Monat);
    EXPECT_EQ(Nachher.Jahr, Vorher.Jahr);
    EXPECT_EQ(Nachher.NavWoche, Vorher.NavWoche);
    EXPECT_EQ(Nachher.NavMonat, Vorher.NavMonat);
    EXPECT_EQ(Nachher.NavJahr, Vorher.NavJahr);
    EXPECT_EQ(Nachher.Zeitraum, Vorher.Zeitraum);
    EXPECT_EQ(Nachher.Seite, Vorher.Seite);
    EXPECT_EQ(Nachher.Reiter, Vorher.Reiter);
    EXPECT_TRUE(Nachher.Bild == Vorher.Bild);
}

struct FrmMainAusgabeLaufTest : FrmMainPdfTest {
    void SetUp() override
    {
        FrmMainPdfTest::SetUp();
        // The printer of a template and the print-shop export, answered
        // as a user does.
        Weitere = [](QWidget* Modal) {
            if (auto* drucker = qobject_cast<TDlgSelectPrinter*>(Modal)) {
                drucker->CBDrucker->SetText(PdfDateiDruckerName());
                drucker->ImgButton2->click();
                return true;
            }
            if (auto* export_ = qobject_cast<TFrmDruckExport*>(Modal)) {
                export_->RBFormatJPG->click();
                export_->BtnExportieren->click();
                return true;
            }
            return false;
        };
    }

    // The page painted afresh, as any later change repaints it.
    static TAnzeige Neugemalt(TFrmMain& Form)
    {
        Form.Preview()->Preview()->Paint();
        return TAnzeige::Von(Form);
    }
};

TEST_F(FrmMainAusgabeLaufTest, EveryRunLeavesTheShownPeriodAndItsPageAsTheyWere)
{
    struct TVorlage {
        QString Name;
        // Moves the navigation away from the calendar's first page.
        std::function<void(TFrmMain&)> Blaettern;
    };
    const std::vector<TVorlage> vorlagen = {
        // A week calendar on its first week, as it opens.
        {QStringLiteral("Tischkalender"), [](TFrmMain&) {}},
        // A month calendar on May.
        {QStringLiteral("Wandkalender A4 quer"), [](TFrmMain& Form) { Form.UDAktMonat->setValue(5); }},
    };
    struct TLauf {
        const char* Name;
        std::function<void(FrmMainAusgabeLaufTest&, TFrmMain&)> Start;
        // The file or folder the run writes.
        QString Ziel;
    };
    const std::vector<TLauf> laeufe = {
        {"Drucken",
         [](FrmMainAusgabeLaufTest& T, TFrmMain& Form) { T.Drucke(Form, T.Ordner.filePath(QStringLiteral("k.pdf"))); },
         QStringLiteral("k.pdf")},
        {"JPEG",
         [](FrmMainAusgabeLaufTest&, TFrmMain& Form) {
             Form.BilderExportieren(Form.LayoutKalender()->GetBmpSmallSize());
         },
         QString()},
        {"Druckerei", [](FrmMainAusgabeLaufTest&, TFrmMain& Form) { Form.DruckExport(); }, QString()},
        {"Druckdatei",
         [](FrmMainAusgabeLaufTest& T, TFrmMain& Form) {
             T.Antwort = T.Ordner.filePath(QStringLiteral("k.zkp"));
             Form.MIDateiDruckAufbereitenClick();
         },
         QStringLiteral("k.zkp")},
    };

    auto form = Starte();
    QString gewaehlt;
    MainHooks().VorlageWaehlen = [&gewaehlt](const QString&, bool, QString& FileName) {
        FileName = gewaehlt;
        return 6;
    };
    for (const TVorlage& vorlage : vorlagen) {
        SCOPED_TRACE(vorlage.Name.toStdString());
        gewaehlt = VorlagenPath + vorlage.Name + QStringLiteral(".zkl");
        form->ACDateiVorlagenExecute();
        ASSERT_TRUE(form->windowTitle().endsWith(QStringLiteral("[Vorlage = ") + vorlage.Name + u']'));
        ASSERT_EQ(Printer().PrinterName(), PdfDateiDruckerName());
        vorlage.Blaettern(*form);
        LayoutGeaendert = false;
        const TAnzeige vorher = Neugemalt(*form);
        for (const TLauf& lauf : laeufe) {
            SCOPED_TRACE(lauf.Name);
            QDir(ExportPath).removeRecursively();
            QDir().mkpath(ExportPath);
            if (!lauf.Ziel.isEmpty())
                QFile::remove(Ordner.filePath(lauf.Ziel));
            lauf.Start(*this, *form);
            QCoreApplication::processEvents();
            EXPECT_TRUE(Andere.isEmpty()) << Andere.join(u',').toStdString();
            // The run wrote its file or files.
            if (lauf.Ziel.isEmpty())
                EXPECT_FALSE(QDir(ExportPath).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
            else
                EXPECT_TRUE(QFileInfo(Ordner.filePath(lauf.Ziel)).isFile());
            // As the screen shows it now and as the next repaint shows it.
            Vergleiche(vorher, TAnzeige::Von(*form));
            Vergleiche(vorher, Neugemalt(*form));
        }
        // The picture compared tells one period from another.
        const uint16_t woche = AktWoche, monat = AktMonat;
        AktWoche = uint16_t(woche % 52 + 1);
        AktMonat = uint16_t(monat % 12 + 1);
        EXPECT_FALSE(Neugemalt(*form).Bild == vorher.Bild);
        AktWoche = woche;
        AktMonat = monat;
    }
}

TEST_F(FrmMainAusgabeLaufTest, ANewCalendarTextsMonthPagesLeaveTheShownWeekAsItWas)
{
    auto form = Starte();
    MainHooks().VorlageWaehlen = [](const QString&, bool, QString& FileName) {
        FileName = VorlagenPath + QStringLiteral("Tischkalender.zkl");
        return 6;
    };
    form->ACDateiVorlagenExecute();
    int32_t offen = 0;
    // The new text object's dialog: its month texts show May's page, then
    // the user cancels.
    Weitere = [&offen](QWidget* Modal) {
        auto* dialog = qobject_cast<TDlgFeldText*>(Modal);
        if (!dialog)
            return false;
        dialog->FraObjText->PCText->setCurrentIndex(ttMon);
        dialog->FraObjText->SetMonatDerZeile(4);
        offen = AktMonat;
        dialog->FraDlgButtons->BtnVerwerfen->Click();
        return true;
    };
    // Week 1 of 2027, whose month begins in week 53 of 2026, and week 7,
    // which is not the first of its month.
    for (const int woche : {1, 7}) {
        SCOPED_TRACE(woche);
        form->IIAktWoche->setValue(woche);
        const TAnzeige vorher = Neugemalt(*form);
        ASSERT_EQ(vorher.Jahr, 2027);
        offen = 0;
        form->SetNeuesFeld(ftText, crObjText);
        form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, 300, 300);
        form->LWPreviewLayoutMouseMove(ssLeft, 900, 700);
        form->LWPreviewLayoutMouseUp(mbLeft, 0, 900, 700);
        EXPECT_EQ(offen, 5);
        EXPECT_TRUE(Andere.isEmpty()) << Andere.join(u',').toStdString();
        QCoreApplication::processEvents();
        Vergleiche(vorher, TAnzeige::Von(*form));
        Vergleiche(vorher, Neugemalt(*form));
    }
}

}  // namespace
