// The shipped calendar templates in the installed data folder of the
// build: chosen through "Kalender-Vorlage auswählen ...", read, saved and
// printed as a user does.

#include "app/kalender_vorlagen.h"
#include "app/layout_datei.h"
#include "app/layout_kalender_hooks.h"
#include "dialogs/open_file/dlg_open_file.h"
#include "dialogs/open_file/fra_open_file.h"
#include "app/tests/frm_main_pdf_fixture.h"
#include "base/layout_version.h"
#include "base/options.h"
#include "base/program_identity.h"
#include "calendar/zkw_felder.h"
#include "calendar_data/datum_texte.h"
#include "calendar_data/kalender_dateien.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "dialogs/calendar/dlg_layout_kalender.h"
#include "output/printer/dlg_select_printer.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

struct FrmMainVorlagenTest : FrmMainPdfTest {
    // The printer choice of a template, answered with "PDF-Datei".
    int DruckerFragen = 0;

    bool DruckerWaehlen(QWidget* Modal)
    {
        auto* drucker = qobject_cast<TDlgSelectPrinter*>(Modal);
        if (!drucker)
            return false;
        ++DruckerFragen;
        drucker->CBDrucker->SetText(PdfDateiDruckerName());
        drucker->ImgButton2->click();
        return true;
    }

    static QString Datei(const QString& Name) { return VorlagenPath + Name + QStringLiteral(".zkl"); }

    // The text pdftotext reads from one page.
    static QString SeitenText(const QString& Pdf, int Seite)
    {
        return zk::testing::ToolOutput(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-f"), QString::number(Seite), QStringLiteral("-l"),
                                        QString::number(Seite), Pdf, QStringLiteral("-")});
    }

    // Every month page of a flip calendar of one month a page (pages 2 to
    // 13 behind the title page) shows its month of Jahr: the month's last
    // day and no later one, and the 1st under its weekday. A day that a
    // five-row month block has no row for shares a cell ("1/8").
    void MonatsSeitenVon(const QString& Pdf, int Jahr)
    {
        static const QStringList wochentage{QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                                            QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                                            QStringLiteral("So")};
        for (int monat = 1; monat <= 12; ++monat) {
            SCOPED_TRACE(monat);
            const QDate erster(Jahr, monat, 1);
            const QStringList zahlen =
                SeitenText(Pdf, monat + 1).split(QRegularExpression(QStringLiteral("\\D+")), Qt::SkipEmptyParts);
            EXPECT_TRUE(zahlen.contains(QString::number(erster.daysInMonth())));
            EXPECT_FALSE(zahlen.contains(QString::number(erster.daysInMonth() + 1)));
            const std::map<QString, double> links = WortAnfaenge(Pdf, monat + 1);
            const auto eins = std::find_if(links.begin(), links.end(), [](const auto& Wort) {
                return Wort.first == QStringLiteral("1") || Wort.first.startsWith(QStringLiteral("1/"));
            });
            ASSERT_NE(eins, links.end());
            QString naechster;
            for (const QString& tag : wochentage)
                if (links.count(tag) && (naechster.isEmpty() || std::abs(links.at(tag) - eins->second) <
                                                                     std::abs(links.at(naechster) - eins->second)))
                    naechster = tag;
            EXPECT_EQ(naechster, wochentage[erster.dayOfWeek() - 1]);
        }
    }
};

TEST_F(FrmMainVorlagenTest, TheWallCalendarTemplateIsChosenWithItsPreviewAndPrintsTheMonthsOfItsYear)
{
    auto form = Starte();
    Dialoge.clear();
    std::map<QString, TBFIImageState> kacheln;
    QString titel;
    int runden = 0;
    Weitere = [&](QWidget* Modal) {
        if (auto* dlg = dynamic_cast<TDlgOpenFile*>(Modal)) {
            // The thumbnails come from the dialog's worker thread.
            for (TFraOpenFile* kachel : dlg->Frames())
                if (kachel->FileInfo()->ImageState() == bfisUnknown && ++runden < 100000)
                    return true;
            titel = dlg->windowTitle();
            TFraOpenFile* wand = nullptr;
            for (TFraOpenFile* kachel : dlg->Frames()) {
                kacheln[kachel->FileInfo()->Filename()] = kachel->FileInfo()->ImageState();
                if (kachel->FileInfo()->Filename() == QStringLiteral("Wandkalender A4 quer"))
                    wand = kachel;
            }
            if (wand)
                wand->OnClickFrame(wand->FileInfo());
            else
                dlg->BtnButton1->click();
            return true;
        }
        return DruckerWaehlen(Modal);
    };
    ASSERT_TRUE(form->ACDateiVorlagen->isEnabled());
    form->ACDateiVorlagen->trigger();

    EXPECT_EQ(titel, QStringLiteral("Vorlage auswählen:"));
    ASSERT_EQ(kacheln.size(), KalenderVorlagen().size());
    for (const TKalenderVorlage& vorlage : KalenderVorlagen())
        EXPECT_EQ(kacheln[vorlage.Name], bfisCreated) << vorlage.Name.toStdString();

    // A new layout without a name, on the chosen printer, read without a
    // message.
    const int jahr = QDate::currentDate().year() + 1;
    TLayoutKalender* kalender = form->LayoutKalender();
    EXPECT_EQ(DruckerFragen, 1);
    EXPECT_TRUE(Dialoge.empty()) << Dialoge.front().Titel.toStdString();
    EXPECT_TRUE(AktLayoutName.isEmpty());
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("DIN A4 Querformat: [Vorlage = Wandkalender A4 quer]")))
        << form->windowTitle().toStdString();
    EXPECT_EQ(kalender->KalenderFormat(), kfDIN_A4_Querformat);
    EXPECT_EQ(kalender->StartJahr(), jahr);
    EXPECT_EQ(Printer().PrinterName(), PdfDateiDruckerName());

    // Title page, twelve months, special page, each on A4 landscape.
    const QString pdf = Ordner.filePath(QStringLiteral("Wandkalender.pdf"));
    Drucke(*form, pdf);
    EXPECT_TRUE(Andere.isEmpty()) << Andere.join(u',').toStdString();
    EXPECT_EQ(Info(pdf, QStringLiteral("Pages")), QStringLiteral("14"));
    const QString groessen = zk::testing::ToolOutput(
        QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("14"), pdf});
    EXPECT_EQ(groessen.count(QRegularExpression(QStringLiteral("Page +\\d+ size: +842 x 595 pts \\(A4\\)"))), 14)
        << groessen.toStdString();
    MonatsSeitenVon(pdf, jahr);

    // Another start year in the whole-calendar dialog: the pages follow.
    InitLayoutKalenderHooks();
    form->CheckItems();
    Weitere = [&](QWidget* Modal) {
        auto* dlg = qobject_cast<TDlgLayoutKalender*>(Modal);
        if (!dlg)
            return false;
        dlg->IIAnfangJahr->SetValue(jahr + 2);
        if (dlg->IIAnfangJahr->OnChangeValue)
            dlg->IIAnfangJahr->OnChangeValue(dlg->IIAnfangJahr);
        dlg->BtnUebernehmen->click();
        return true;
    };
    form->AcLayoutKalender->trigger();
    EXPECT_EQ(kalender->StartJahr(), jahr + 2);
    const QString spaeter = Ordner.filePath(QStringLiteral("Wandkalender spaeter.pdf"));
    Drucke(*form, spaeter);
    EXPECT_TRUE(Andere.isEmpty()) << Andere.join(u',').toStdString();
    EXPECT_EQ(Info(spaeter, QStringLiteral("Pages")), QStringLiteral("14"));
    MonatsSeitenVon(spaeter, jahr + 2);
}

TEST_F(FrmMainVorlagenTest, EveryTemplateReadsWithoutAMessageAndPrints)
{
    // The sheets each template prints: title, months or weeks, special
    // page; two desk pages (53 weeks and two more) to a sheet, three
    // kitchen strips.
    const std::map<QString, int> seiten = {
        {QStringLiteral("Wandkalender A4 quer"), 14}, {QStringLiteral("Jahresplaner A3"), 1},
        {QStringLiteral("Familienplaner A4 hoch"), 14}, {QStringLiteral("Tischkalender"), 28},
        {QStringLiteral("Küchenkalender"), 5},        {QStringLiteral("Schulferien-Übersicht"), 1},
    };
    auto form = Starte();
    LayoutGeaendert = false;
    Weitere = [this](QWidget* Modal) { return DruckerWaehlen(Modal); };
    QString gewaehlt;
    MainHooks().VorlageWaehlen = [&](const QString&, bool, QString& FileName) {
        FileName = gewaehlt;
        return 6;
    };
    ASSERT_EQ(seiten.size(), KalenderVorlagen().size());
    for (const TKalenderVorlage& vorlage : KalenderVorlagen()) {
        SCOPED_TRACE(vorlage.Name.toStdString());
        gewaehlt = Datei(vorlage.Name);
        ASSERT_TRUE(QFileInfo(gewaehlt).isFile());
        Dialoge.clear();
        form->ACDateiVorlagenExecute();
        EXPECT_TRUE(Dialoge.empty()) << Dialoge.front().Titel.toStdString();
        EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral("[Vorlage = ") + vorlage.Name + u']'));
        const QString pdf = Ordner.filePath(vorlage.Name + QStringLiteral(".pdf"));
        Drucke(*form, pdf);
        EXPECT_TRUE(Andere.isEmpty()) << Andere.join(u',').toStdString();
        EXPECT_TRUE(Dialoge.empty()) << Dialoge.front().Titel.toStdString();
        EXPECT_EQ(Info(pdf, QStringLiteral("Pages")), QString::number(seiten.at(vorlage.Name)));
        LayoutGeaendert = false;
    }
}

TEST_F(FrmMainVorlagenTest, EveryShippedTemplateReadsBackByteForByte)
{
    // Read and saved as the template builder wrote it: a calendar document
    // and its object list, no main window (whose properties panel adds its
    // own state to every file it saves).
    TZKWFelder felder(nullptr);
    SetFelder(&felder);
    // The calendar data lists of a new user, as the builder reads them.
    const QString datenOrdner = DatenVerzeichnis;
    DatenVerzeichnis = Wurzel() + QStringLiteral("Daten/");
    QDir().mkpath(DatenVerzeichnis);
    ReadKalenderDaten();
    TLayoutDatei datei;
    for (const TKalenderVorlage& vorlage : KalenderVorlagen()) {
        SCOPED_TRACE(vorlage.Name.toStdString());
        QFile geliefert(Datei(vorlage.Name));
        ASSERT_TRUE(geliefert.open(QIODevice::ReadOnly));
        felder.ClearList();
        SetAktLayers(nullptr);
        auto kalender = std::make_unique<TLayoutKalender>(nullptr, kfDIN_A4_Querformat);
        ASSERT_TRUE(datei.LayoutLaden(geliefert.fileName(), false));
        EXPECT_TRUE(Dialoge.empty()) << Dialoge.front().Titel.toStdString();
        // The holidays the preview shows, computed as before any painting.
        kalender->BerechneTermine();
        AktLayoutName = vorlage.Name;
        AktLayoutFile = Ordner.filePath(vorlage.Name);
        LayoutDateiVersion = NewestDateiVersion;
        ASSERT_TRUE(datei.LayoutSpeichern(false));
        QFile gespeichert(AktLayoutFile + QStringLiteral(".zkl"));
        ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
        EXPECT_TRUE(gespeichert.readAll() == geliefert.readAll());
        felder.ClearList();
    }
    SetFelder(Felder.get());
    DatenVerzeichnis = datenOrdner;
}

TEST_F(FrmMainVorlagenTest, EveryTemplateSavedFromTheMainWindowReadsBackByteForByte)
{
    auto form = Starte();
    Dialoge.clear();
    for (const TKalenderVorlage& vorlage : KalenderVorlagen()) {
        SCOPED_TRACE(vorlage.Name.toStdString());
        ASSERT_TRUE(form->LayoutDatei().LayoutLaden(Datei(vorlage.Name), false));
        EXPECT_TRUE(Dialoge.empty()) << Dialoge.front().Titel.toStdString();
        // Saved under a name of the user's, read and saved again; the
        // properties panel's state is the window's, not the template's.
        QByteArray gespeichert[2];
        for (QByteArray& bytes : gespeichert) {
            AktLayoutName = vorlage.Name;
            AktLayoutFile = Ordner.filePath(vorlage.Name);
            LayoutDateiVersion = NewestDateiVersion;
            ASSERT_TRUE(form->LayoutDatei().LayoutSpeichern(false));
            QFile datei(AktLayoutFile + QStringLiteral(".zkl"));
            ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
            bytes = datei.readAll();
            ASSERT_TRUE(form->LayoutDatei().LayoutLaden(datei.fileName(), false));
        }
        EXPECT_FALSE(gespeichert[0].isEmpty());
        EXPECT_TRUE(gespeichert[0] == gespeichert[1]) << gespeichert[0].size() << " / " << gespeichert[1].size();
    }
}

TEST_F(FrmMainVorlagenTest, TheStartDialogOffersTheTemplates)
{
    auto form = Starte();
    bool knopf = false;
    size_t kacheln = 0;
    Weitere = [&](QWidget* Modal) {
        auto* dlg = dynamic_cast<TDlgOpenFile*>(Modal);
        if (!dlg)
            return false;
        knopf = dlg->PnVorlagen->isVisible() && dlg->BtnVorlagen->isVisible();
        dlg->BtnVorlagen->click();
        kacheln = dlg->Frames().size();
        dlg->BtnButton1->click();
        return true;
    };
    // The start's dialog as the program shows it when layouts were used before.
    EXPECT_EQ(TDlgOpenFile::Execute(true, true, VorlagenPath, nullptr), 7);
    EXPECT_TRUE(knopf);
    EXPECT_EQ(kacheln, KalenderVorlagen().size());
}

}  // namespace
