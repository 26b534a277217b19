// The shipped calendar templates in the installed data folder of the
// build: chosen through "Kalender-Vorlage auswählen ...", read, saved and
// printed as a user does.

#include "app/kalender_vorlagen.h"
#include "app/layout_datei.h"
#include "app/layout_kalender_hooks.h"
#include "dialogs/open_file/dlg_open_file.h"
#include "dialogs/open_file/fra_open_file.h"
#include "app/tests/frm_main_pdf_fixture.h"
#include "base/filer.h"
#include "base/layout_version.h"
#include "base/options.h"
#include "base/program_identity.h"
#include "calendar/kal_text.h"
#include "calendar/tests/zell_text_tinte.h"
#include "calendar/zkw_felder.h"
#include "calendar_data/datum_texte.h"
#include "calendar_data/kalender_dateien.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "document/layer.h"
#include "drawing/gp_rects.h"
#include "dialogs/calendar/dlg_layout_kalender.h"
#include "output/printer/dlg_select_printer.h"
#include "platform/vcl/streams.h"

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

    // The template opened through "Kalender-Vorlage auswählen ...", as a
    // user does, on the printer "PDF-Datei".
    void OeffneVorlage(TFrmMain& Form, const QString& Name)
    {
        Weitere = [this](QWidget* Modal) { return DruckerWaehlen(Modal); };
        MainHooks().VorlageWaehlen = [Name](const QString&, bool, QString& FileName) {
            FileName = Datei(Name);
            return 6;
        };
        Dialoge.clear();
        LayoutGeaendert = false;
        Form.ACDateiVorlagenExecute();
        EXPECT_TRUE(Dialoge.empty()) << Dialoge.front().Titel.toStdString();
    }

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
        // No caption shortened to fit.
        const QStringList gekuerzt =
            zk::testing::ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .split(u'\n')
                .filter(QChar(0x2026));
        EXPECT_TRUE(gekuerzt.isEmpty()) << gekuerzt.join(u'\n').toStdString();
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

// Every page of every template as the print walks them, painted at
// 300 dpi: the texts of the day cells show whole in their cells, and the
// title names the year the calendar is made for.
TEST_F(FrmMainVorlagenTest, EveryPageOfEveryTemplateShowsTheTextsOfItsDaysWhole)
{
    using namespace zell_text_tinte;
    auto form = Starte();
    const uint16_t gezeigt[] = {AktWoche, AktMonat, AktJahr};
    const int jahr = QDate::currentDate().year() + 1;
    QStringList fehler;
    int kalender = 0;
    for (const TKalenderVorlage& vorlage : KalenderVorlagen()) {
        SCOPED_TRACE(vorlage.Name.toStdString());
        OeffneVorlage(*form, vorlage.Name);
        TLayoutKalender& k = *form->LayoutKalender();
        const auto malen = [&](TKalenderSeite* Seite, const QString& Titel) {
            ASSERT_NE(Seite, nullptr);
            TGPBitmap bild(int(k.Breite() * Pixel) + 1, int(k.Hoehe() * Pixel) + 1);
            bild.SetResolution(Dpi, Dpi);
            DruckAktiv = true;
            {
                TMyGraphics g(&bild);
                Einrichten(g);
                k.RestoreAllRects();
                Seite->PaintHintergrund(g);
                Seite->Layers()->Paint(g, Seite->Bereich1());
                Seite->Layers()->Paint(g, Seite->Bereich2());
            }
            DruckAktiv = false;
            const QString fall = vorlage.Name + QStringLiteral(", ") + Titel;
            std::vector<TText> texte;
            for (int32_t l = 0; l < Seite->Layers()->Count(); ++l) {
                const TLayer& ebene = *Seite->Layers()->GetLayer(l);
                for (int32_t f = 0; f < ebene.Count(); ++f) {
                    // The title names the year the calendar is made for.
                    if (const auto* text = dynamic_cast<const TFeldText*>(ebene.GetFeld(f));
                        text && Titel == QStringLiteral("Titelseite") && text->TextType() == ttVar &&
                        text->VarText() == vtJahr && text->OutText() != QString::number(jahr))
                        fehler << fall + QStringLiteral(": Titel ") + text->OutText();
                    const auto* objekt = dynamic_cast<const TFeldKalender*>(ebene.GetFeld(f));
                    if (!objekt)
                        continue;
                    ++kalender;
                    if (objekt->ZellInfos().Count() == 0)
                        fehler << fall + QStringLiteral(": keine Tageszelle");
                    // The year overview's reduced cells show the day alone.
                    const TGPPointF mitte = RectFCenter(objekt->OrgRect());
                    if (objekt->KalenderType() == ktMonateBlock1)
                        PruefeZellTexte(*objekt, bild, {tiDatum}, fall, fehler, texte, mitte);
                    else
                        PruefeZellTexte(*objekt, bild, TextInhalte, fall, fehler, texte, mitte);
                }
            }
        };
        if (k.HatTitelseite()) {
            AktMonat = k.StartMonat();
            AktJahr = k.StartJahr();
            malen(k.Titelseite(), QStringLiteral("Titelseite"));
        }
        int32_t n = 1;
        if (k.BasisIstMonat()) {
            AktMonat = k.StartMonat();
            AktJahr = k.StartJahr();
            do {
                malen(k.GetDruckSeite(n, AktMonat, AktJahr), QStringLiteral("Seite %1").arg(n));
                ++n;
            } while (!k.NextMonth(AktMonat, AktJahr));
        } else {
            k.BeginWeekPrint(k.StartWoche(), k.StartJahr());
            do {
                malen(k.GetStandardSeite(), QStringLiteral("Seite %1").arg(n));
                ++n;
            } while (!k.NextWeek(AktWoche, AktJahr, AktMonat));
        }
        if (k.HatSonderseite())
            malen(k.Sonderseite(), QStringLiteral("Sonderseite"));
    }
    AktWoche = gezeigt[0];
    AktMonat = gezeigt[1];
    AktJahr = gezeigt[2];
    EXPECT_GT(kalender, 0);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " Fehler\n" << fehler.mid(0, 40).join(u'\n').toStdString();
}

// The preview a template's file carries shows its first page with the
// month and year the screen shows after opening it; for a desk calendar
// from 1 January, whose first week may be the last of the year before,
// too.
TEST_F(FrmMainVorlagenTest, ThePreviewNamesTheMonthAndYearTheScreenShows)
{
    auto form = Starte();
    struct Fall {
        QString Vorlage;
        bool Jahresanfang;
    };
    const Fall faelle[] = {
        {QStringLiteral("Wandkalender A4 quer"), true}, {QStringLiteral("Familienplaner A4 hoch"), true},
        {QStringLiteral("Tischkalender"), false},       {QStringLiteral("Tischkalender"), true},
    };
    const int jahr = QDate::currentDate().year() + 1;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.Vorlage.toStdString() + (fall.Jahresanfang ? " ab 1. Januar" : ""));
        OeffneVorlage(*form, fall.Vorlage);
        TLayoutKalender& k = *form->LayoutKalender();
        if (fall.Jahresanfang != k.Jahresanfang()) {
            k.SetJahresanfang(fall.Jahresanfang);
            k.UpdateKalenderEnde();
            form->InitAktDatum();
        }
        // The screen's month: for week pages the month of the first
        // week's Thursday, in the year that week belongs to.
        QDate erster(jahr, 1, 1);
        if (!k.BasisIstMonat()) {
            if (!fall.Jahresanfang)
                while (erster.weekNumber() != 1)
                    erster = erster.addDays(1);
            erster = erster.addDays(4 - erster.dayOfWeek());
        }
        ASSERT_EQ(AktMonat, erster.month());
        ASSERT_EQ(AktJahr, erster.year());
        TFeldText* monat = nullptr;
        const TLayers& ebenen = *k.GetKalenderSeite(0)->Layers();
        for (int32_t l = 0; l < ebenen.Count(); ++l)
            for (int32_t f = 0; f < ebenen.GetLayer(l)->Count(); ++f)
                if (auto* text = dynamic_cast<TFeldText*>(ebenen.GetLayer(l)->GetFeld(f));
                    text && text->TextType() == ttVar && text->VarText() == vtMonatJahr)
                    monat = text;
        ASSERT_NE(monat, nullptr);
        const QString bildschirm = monat->GetText(0, false);
        EXPECT_EQ(bildschirm, MonatsnameDeutsch(erster.month(), false) + u' ' + QString::number(erster.year()));

        const uint16_t vorher[] = {AktWoche, AktMonat, AktJahr};
        TMemoryStream vorschau;
        {
            TWriter writer(vorschau);
            k.SchreibeVorschau(writer, [](void*, TMyGraphics& Graphics) { PaintVorschauBild(Graphics); }, nullptr);
        }
        EXPECT_EQ(monat->OutText(), bildschirm);
        EXPECT_EQ(AktWoche, vorher[0]);
        EXPECT_EQ(AktMonat, vorher[1]);
        EXPECT_EQ(AktJahr, vorher[2]);
    }
}

}  // namespace
