/*
 * Tests the export of a calendar into picture files for a print shop, through DruckExportieren,
 * DruckExportBildGroesse, DruckExportAnzahl and the TFrmDruckExport dialog. Each test builds a
 * marked calendar with NeuerKalender and exports it into the fixture's temporary folder. It then
 * checks the sorted file names, the sizes and colours of the pictures, and the Gemalt log, which
 * records each painted marker with the status text shown at that moment. The dialog tests drive
 * the modal dialog from a zero-delay timer and check which choices remain set when it is opened
 * again.
 */
#include "export_fixture.h"

#include "base/environment.h"
#include "calendar/druck_seiten.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/my_button_controls.h"
#include "document/document_state.h"
#include "output/export/druck_export.h"
#include "output/export/frm_druck_export.h"
#include "output/print/druck_plan.h"
#include "platform/gdiplus/gp_jpeg.h"
#include "platform/vcl/modal_result.h"
#include "testing/test_env.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QListWidget>
#include <QTimer>

namespace {

class DruckExportTest : public ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        // The layout name "Jahr" gives the "Jahr-" prefix the tests expect; a blank name falls
        // back to the calendar kind's name, as UnnamedLayoutsTakeTheKindsName shows.
        AktLayoutName = QStringLiteral("Jahr");
        // The trailing slash matters because the dialog's Zielverzeichnis is compared with this
        // string.
        ExportPath = Ordner.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        // The export dialog keeps its choices across Execute calls, so it is freed between tests.
        FreeFrmDruckExport();
        AktLayoutName.clear();
        ExportPath.clear();
        ExportTest::TearDown();
    }

    // Exports with the whole print range and the choices given.
    void Exportieren(const std::function<void(TDruckExportWahl&)>& Setup = {})
    {
        // The print range is set to the calendar's whole span, and title and special page are
        // switched on before Setup may change any choice.
        Kalender->SetDruStartJahr(Kalender->StartJahr());
        Kalender->SetDruStartMonat(Kalender->StartMonat());
        Kalender->SetDruEndeJahr(Kalender->EndeJahr());
        Kalender->SetDruEndeMonat(Kalender->EndeMonat());
        TDruckExportWahl wahl;
        wahl.Zielverzeichnis = ExportPath;
        wahl.MitTitelseite = true;
        wahl.MitSonderseite = true;
        if (Setup)
            Setup(wahl);
        DruckExportieren(*Kalender, wahl);
    }

    // Removes only the files, so a loop over kinds or extensions sees just the output of its own
    // round.
    void Leeren()
    {
        for (const QString& datei : Dateien())
            QFile::remove(Pfad(datei));
    }

    // Runs the dialog; Act sets it up while it shows and closes it.
    bool Dialog(const std::function<void(TFrmDruckExport&)>& Act)
    {
        // A zero-delay timer fires once Execute's modal loop runs, so the active modal widget is
        // the dialog; ASSERT_NE inside the lambda only returns from the lambda.
        QTimer::singleShot(0, zk::testing::TestContext(), [Act] {
            auto* dialog = qobject_cast<TFrmDruckExport*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            Act(*dialog);
            // If Act neither closed the dialog nor set a result, it is cancelled so Execute
            // returns; a cancelled run returns false.
            if (dialog->isVisible() && dialog->ModalResult() == mrNone)
                dialog->SetModalResult(mrCancel);
        });
        return TFrmDruckExport::Execute(*Kalender);
    }
};

// Reads the message once it shows and closes it. The timer ends with the
// test, so a message that never showed cannot be waited for in a later one.
void Beantworte(TExtDialog& Meldung, QString& Text)
{
    // Checks again every 10 ms until the message window exists, then stores its text and presses
    // its first button.
    QTimer::singleShot(10, zk::testing::TestContext(), [&Meldung, &Text] {
        if (!Meldung.Window()) {
            Beantworte(Meldung, Text);
            return;
        }
        Text = Meldung.Text();
        Meldung.Window()->Buttons.at(0)->click();
    });
}

// The names are sorted because Dateien lists files by name.
QStringList Namen(const QString& Basis, const QStringList& Titel, const QString& Endung)
{
    QStringList namen;
    for (const QString& titel : Titel)
        namen.append(Basis + titel + Endung);
    namen.sort();
    return namen;
}

// Builds "Seite Von" up to "Seite Bis" inclusive; Von greater than Bis gives an empty list.
QStringList Seiten(int Von, int Bis)
{
    QStringList seiten;
    for (int i = Von; i <= Bis; ++i)
        seiten.append(QStringLiteral("Seite %1").arg(i));
    return seiten;
}

TEST_F(DruckExportTest, FlipCalendarPagesNamedByLayout)
{
    NeuerKalender(kaKlappKalender, kfDIN_A6_Hochformat);
    Exportieren();
    const QStringList titel = QStringList{QStringLiteral("Titelseite")} + Seiten(1, 12) +
                              QStringList{QStringLiteral("Sonderseite")};
    // Fourteen files are expected: the title page, twelve month pages and the special page; the
    // second marker is painted while the status names page 1.
    EXPECT_EQ(Dateien(), Namen(QStringLiteral("Jahr-"), titel, QStringLiteral(".png")));
    ASSERT_FALSE(Gemalt.empty());
    EXPECT_EQ(Gemalt.front().Text, QStringLiteral("Titelseite"));
    EXPECT_EQ(Gemalt.back().Text, QStringLiteral("Sonderseite"));
    EXPECT_EQ(Gemalt[1].Status, QStringLiteral("Exportiere \"Seite 1\"..."));
    EXPECT_FALSE(DruckAktiv);
}

TEST_F(DruckExportTest, UnnamedLayoutsTakeTheKindsName)
{
    struct TFall {
        TKalenderArt Art;
        QString Basis;
    };
    AktLayoutName = QStringLiteral("  ");
    // Every kind is exported with a blank layout name and must prefix its files with its own name.
    for (const TFall& fall : {TFall{kaKlappKalender, QStringLiteral("Klappkalender-")},
                              TFall{kaUebersicht, QStringLiteral("Übersicht-")},
                              TFall{kaHeftKalender, QStringLiteral("Heftkalender-")},
                              TFall{kaBuchKalender, QStringLiteral("Buchkalender-")}}) {
        Leeren();
        NeuerKalender(fall.Art, kfDIN_A6_Hochformat);
        Exportieren();
        ASSERT_FALSE(Dateien().isEmpty()) << fall.Basis.toStdString();
        for (const QString& datei : Dateien())
            EXPECT_TRUE(datei.startsWith(fall.Basis)) << datei.toStdString();
    }
}

TEST_F(DruckExportTest, BookletSheetsFrontsThenBacks)
{
    NeuerKalender(kaHeftKalender, kfDIN_A6_Hochformat);
    // A booklet without cut marks: 14 pages become 7 sheets, each with a front (V) and a back (R),
    // numbered with two digits.
    Kalender->SetHeftKalType(hktAnfang);
    Kalender->SetSchnittmarken(false);
    Exportieren([](TDruckExportWahl& W) { W.DateiEndung = QStringLiteral(".jpg"); });
    QStringList blaetter;
    for (const char* seite : {"V", "R"})
        for (int i = 1; i <= 7; ++i)
            blaetter.append(QStringLiteral("Blatt-%1-%2").arg(i, 2, 10, QLatin1Char('0')).arg(QLatin1String(seite)));
    EXPECT_EQ(Dateien(), Namen(QStringLiteral("Jahr-"), blaetter, QStringLiteral(".jpg")));
    // Fronts first, sheet by sheet, then the backs.
    EXPECT_EQ(Gemalt.front().Status, QStringLiteral("Exportiere \"Seite 1\" ..."));
    EXPECT_EQ(Gemalt.back().Status, QStringLiteral("Exportiere \"Seite 14\" ..."));

    // Sheet 1's front: the title above, upside down, and below, upright.
    const QImage vorne(Pfad(QStringLiteral("Jahr-Blatt-01-V.jpg")));
    ASSERT_FALSE(vorne.isNull());
    const int w = vorne.width();
    const int h = vorne.height();
    // The page split is at h / 2. The upper page is upside down, so its corner marker appears at
    // the right just above the middle, while the sheet's top left stays white.
    EXPECT_TRUE(Gleich(vorne.pixel(w - 5, h / 2 - 5), TitelFarbe));
    EXPECT_TRUE(Gleich(vorne.pixel(5, 5), 0xFFFFFFFF));
    EXPECT_TRUE(Gleich(vorne.pixel(5, h / 2 + 5), TitelFarbe));
    // Sheet 7's back: June in both halves, the whole sheet turned over.
    const QImage hinten(Pfad(QStringLiteral("Jahr-Blatt-07-R.jpg")));
    ASSERT_FALSE(hinten.isNull());
    // On the turned sheet both markers sit at the right edge, one above the bottom and one above
    // the middle.
    EXPECT_TRUE(Gleich(hinten.pixel(w - 5, h - 5), MonatsFarbe(6)));
    EXPECT_TRUE(Gleich(hinten.pixel(w - 5, h / 2 - 5), MonatsFarbe(6)));
    EXPECT_TRUE(Gleich(hinten.pixel(5, 5), 0xFFFFFFFF));
}

TEST_F(DruckExportTest, BookSheetsAreKeptOrLeftOutWhole)
{
    NeuerKalender(kaBuchKalender, kfDIN_A6_Hochformat);
    // All pages are marked except February; March is marked, yet pages 2 and 3 are both missing
    // from the expected files, while the unmarked special page is still written.
    QList<int32_t> markiert{HeftTitelseite};
    for (uint16_t monat = 1; monat <= 12; ++monat)
        if (monat != 2)
            markiert.append(MonatsSchluessel(monat, 2021));
    Exportieren([&](TDruckExportWahl& W) {
        W.Komplett = false;
        W.Selected = markiert;
    });
    const QStringList titel = QStringList{QStringLiteral("Titelseite"), QStringLiteral("Seite 1")} + Seiten(4, 12) +
                              QStringList{QStringLiteral("Sonderseite")};
    EXPECT_EQ(Dateien(), Namen(QStringLiteral("Jahr-"), titel, QStringLiteral(".png")));

    // The special page alone has no sheet.
    Leeren();
    Exportieren([](TDruckExportWahl& W) {
        W.Komplett = false;
        W.Selected = {HeftSonderseite};
    });
    // With only the special page selected, no file is written.
    EXPECT_TRUE(Dateien().isEmpty());
}

TEST_F(DruckExportTest, PictureSizeAndResolutionReadBack)
{
    NeuerKalender(kaUebersicht, kfDIN_A4_Querformat, [](TLayoutKalender& K) { K.SetSeitenZeitraum(sz1Jahr); });
    Kalender->SetSchnittmarken(false);
    int32_t breite = 0, hoehe = 0;
    DruckExportBildGroesse(*Kalender, 600, breite, hoehe);
    EXPECT_EQ(breite, 7016);
    EXPECT_EQ(hoehe, 4961);
    // Switching the cut marks on adds 236 pixels to each side at 600 DPI (7016 to 7252, 4961 to
    // 5197), and 300 DPI halves the width to 3626.
    Kalender->SetSchnittmarken(true);
    DruckExportBildGroesse(*Kalender, 600, breite, hoehe);
    EXPECT_EQ(breite, 7252);
    EXPECT_EQ(hoehe, 5197);
    DruckExportBildGroesse(*Kalender, 300, breite, hoehe);
    EXPECT_EQ(breite, 3626);

    for (const char* endung : {".png", ".tif", ".jpg"}) {
        Leeren();
        Exportieren([&](TDruckExportWahl& W) {
            W.DPI = 600;
            W.DateiEndung = QString::fromLatin1(endung);
        });
        const QStringList dateien = Dateien();
        ASSERT_EQ(dateien.size(), 1) << endung;
        const QString datei = Pfad(dateien.first());
        if (QLatin1String(endung) == QLatin1String(".jpg")) {
            QFile file(datei);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QImage bild;
            TJpegInfo info;
            // JPEG is read with the program's own reader so the DPI stored in the file can be
            // checked through TJpegInfo.
            ASSERT_EQ(ReadJpeg(file.readAll(), qint64(1) << 30, bild, info), Ok);
            EXPECT_EQ(bild.size(), QSize(7252, 5197));
            EXPECT_FLOAT_EQ(info.DpiX, 600);
        } else {
            QImageReader reader(datei);
            // Qt's allocation limit is raised to 1024 MB so the 7252 x 5197 picture can be read.
            reader.setAllocationLimit(1024);
            const QImage bild = reader.read();
            EXPECT_EQ(bild.size(), QSize(7252, 5197)) << endung;
            // Dots per metre times 0.0254 gives DPI: 600 DPI is about 23622 per metre, which
            // returns within 0.5 of 600.
            EXPECT_NEAR(bild.dotsPerMeterX() * 0.0254, 600, 0.5) << endung;
            EXPECT_NEAR(bild.dotsPerMeterY() * 0.0254, 600, 0.5) << endung;
        }
    }
}

TEST_F(DruckExportTest, PngCornersTransparentOthersWhite)
{
    NeuerKalender(kaUebersicht, kfDIN_A6_Querformat, [](TLayoutKalender& K) { K.SetSeitenZeitraum(sz1Jahr); });
    Kalender->SetSchnittmarken(true);
    for (const char* endung : {".png", ".jpg", ".tif", ".gif"}) {
        Leeren();
        Exportieren([&](TDruckExportWahl& W) { W.DateiEndung = QString::fromLatin1(endung); });
        ASSERT_EQ(Dateien().size(), 1) << endung;
        const QImage bild = QImage(Pfad(Dateien().first())).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(bild.isNull()) << endung;
        // The top-right corner lies in the cut-mark margin outside the page: transparent in PNG,
        // opaque white in every other format.
        const QRgb ecke = bild.pixel(bild.width() - 1, 0);
        if (QLatin1String(endung) == QLatin1String(".png"))
            EXPECT_EQ(qAlpha(ecke), 0);
        else
            EXPECT_TRUE(qAlpha(ecke) == 255 && Gleich(ecke, 0xFFFFFFFF)) << endung;
        // The page itself is centred: its marker lies 5 mm in.
        const int innen = int(std::ceil(60 / 254.0 * 300));
        EXPECT_TRUE(Gleich(bild.pixel(innen, innen), MonatsFarbe(1))) << endung;
    }
}

TEST_F(DruckExportTest, FileCounts)
{
    struct TFall {
        TKalenderArt Art;
        bool Komplett;
        int Markiert;
        int Erwartet;
    };
    struct TFormatFall {
        TFall Fall;
        TKalenderFormat Format;
    };
    // An A6 page shares the printer's sheet with another, yet is a file of its own.
    for (const auto& [fall, format] : {TFormatFall{{kaKlappKalender, true, 0, 14}, kfDIN_A4_Hochformat},
                                       TFormatFall{{kaKlappKalender, true, 0, 14}, kfDIN_A6_Hochformat},
                                       TFormatFall{{kaBuchKalender, true, 0, 14}, kfDIN_A4_Hochformat},
                                       TFormatFall{{kaHeftKalender, true, 0, 14}, kfDIN_A6_Hochformat},
                                       TFormatFall{{kaHeftKalender, false, 3, 6}, kfDIN_A4_Hochformat},
                                       TFormatFall{{kaKlappKalender, false, 0, 0}, kfDIN_A4_Hochformat}}) {
        NeuerKalender(fall.Art, format);
        EXPECT_EQ(DruckExportAnzahl(*Kalender, fall.Komplett, fall.Markiert, true, true, true, true), fall.Erwartet)
            << int(fall.Art);
    }
}

TEST_F(DruckExportTest, DialogCountsAndKeepsItsChoices)
{
    NeuerKalender(kaHeftKalender, kfDIN_A4_Hochformat);
    // The first Act only changes choices and never presses export, so the dialog is cancelled,
    // Execute returns false and no file is written.
    EXPECT_FALSE(Dialog([](TFrmDruckExport& D) {
        EXPECT_EQ(D.windowTitle(), QStringLiteral("Export für Druckerei:"));
        EXPECT_TRUE(D.RBFormatPNG->isChecked());
        EXPECT_TRUE(D.RBAufl300DPI->isChecked());
        EXPECT_TRUE(D.PnAndererStart->isHidden());
        EXPECT_FALSE(D.PnZusatzseiten->isEnabled());
        EXPECT_EQ(D.AnzBlaetter(), 14);
        // Switching to the selection with nothing checked counts 0 sheets and disables export;
        // checking 3 pages gives 6, the same as in FileCounts.
        D.RBAuswahl->click();
        EXPECT_EQ(D.AnzBlaetter(), 0);
        EXPECT_FALSE(D.BtnExportieren->isEnabled());
        for (int i = 0; i < 3; ++i)
            D.LVSeiten->item(i)->setCheckState(Qt::Checked);
        EXPECT_EQ(D.AnzBlaetter(), 6);
        EXPECT_TRUE(D.BtnExportieren->isEnabled());
        D.RBFormatJPG->click();
        D.RBAufl600DPI->click();
    }));
    EXPECT_TRUE(Dateien().isEmpty());
    // Format and resolution stay chosen, and so do the marks of the calendar.
    EXPECT_FALSE(Dialog([](TFrmDruckExport& D) {
        EXPECT_EQ(D.DateiEndung(), QStringLiteral(".jpg"));
        EXPECT_TRUE(D.RBAufl600DPI->isChecked());
        EXPECT_EQ(D.AnzBlaetter(), 6);
    }));
}

TEST_F(DruckExportTest, TooLargeSheetIsRefusedBeforeAnyFile)
{
    // A special size of 8410 by 11890 at 600 DPI is too large to export; the message must give the
    // size in pixels and mention 300 DPI.
    NeuerKalender(kaUebersicht, kfSonder, [](TLayoutKalender& K) {
        K.SetSeitenZeitraum(sz1Jahr);
        K.SetSize(8410, 11890);
    });
    Kalender->SetSchnittmarken(false);
    AktMonat = 7;
    AktJahr = 2030;
    QString meldung;
    const bool ok = Dialog([&meldung](TFrmDruckExport& D) {
        D.RBAufl600DPI->click();
        D.RBFormatTIF->click();
        // The reply is armed before the click, so its polling runs while the message is shown.
        Beantworte(*D.MsgNichtMoeglich, meldung);
        D.BtnExportieren->click();
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(meldung.contains(QStringLiteral("19867 x 28087"))) << "[" << meldung.toStdString() << "]";
    EXPECT_TRUE(meldung.contains(QStringLiteral("300 DPI")));
    EXPECT_TRUE(Dateien().isEmpty());
    // The refusal leaves AktMonat and AktJahr as they were and no print is left active; reopening
    // shows that 600 DPI, TIF and the folder remain chosen.
    EXPECT_EQ(AktMonat, 7);
    EXPECT_EQ(AktJahr, 2030);
    EXPECT_FALSE(DruckAktiv);
    EXPECT_FALSE(Dialog([this](TFrmDruckExport& D) {
        EXPECT_EQ(D.DPI(), 600);
        EXPECT_EQ(D.DateiEndung(), QStringLiteral(".tif"));
        EXPECT_EQ(D.Zielverzeichnis(), ExportPath);
    }));
}

}  // namespace

namespace {

TEST_F(DruckExportTest, DialogExportsFromAnotherStartMonthIntoTheChosenFolder)
{
    NeuerKalender(kaKlappKalender, kfDIN_A6_Hochformat);
    const QString neu = Pfad(QStringLiteral("neu")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(neu));
    QString info;
    // Replaces the folder prompt: it checks the old folder, allows creation and returns the new
    // subfolder.
    OnDruckExportVerzeichnis = [&](const QString& Info, const QString& Alt, bool CanCreate, QString& Neu) {
        info = Info;
        EXPECT_EQ(Alt, ExportPath);
        EXPECT_TRUE(CanCreate);
        Neu = neu;
        return true;
    };
    EXPECT_TRUE(Dialog([](TFrmDruckExport& D) {
        EXPECT_FALSE(D.BtnZielverzeichnis->isHidden());
        D.BtnZielverzeichnis->click();
        EXPECT_FALSE(D.PnAndererStart->isHidden());
        D.RBAndererStart->click();
        // Item 2 of the start month box is March, and clicking CBSonderseite drops the special
        // page, so 13 sheets remain.
        D.CBAnfangMonat->SetItemIndex(2);
        D.CBSonderseite->click();
        D.RBFormatGIF->click();
        EXPECT_EQ(D.AnzBlaetter(), 13);
        D.BtnExportieren->click();
    }));
    OnDruckExportVerzeichnis = nullptr;
    EXPECT_EQ(info, QStringLiteral("Neues Zielverzeichnis für Export:"));
    const QStringList titel = QStringList{QStringLiteral("Titelseite")} + Seiten(1, 12);
    EXPECT_EQ(QDir(neu).entryList(QDir::Files, QDir::Name), Namen(QStringLiteral("Jahr-"), titel, QStringLiteral(".gif")));
    // From March to February of the next year.
    ASSERT_EQ(Gemalt.size(), 13u);
    EXPECT_EQ(Gemalt[1].Text, QStringLiteral("3/2021"));
    EXPECT_EQ(Gemalt[12].Text, QStringLiteral("2/2022"));
    EXPECT_FALSE(DruckAktiv);
    EXPECT_FALSE(Dialog([](TFrmDruckExport& D) { EXPECT_TRUE(D.BtnZielverzeichnis->isHidden()); }));
}

}  // namespace
