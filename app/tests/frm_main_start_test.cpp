/*
 * Tests the main window's start: which dialogs it shows, what it opens from the command line,
 * which folders and files it sets up, and when it searches for updates. Most tests call Starte,
 * then check the dialogs recorded in Dialoge and the program-wide state such as AktLayoutName,
 * Startzustand and the options. Tests that must control things before the start steps run build
 * TFrmMain directly, change the options or hooks, and then process events until the window has
 * been shown. Replacement hooks in MainHooks stand in for the choose-folder, open, layout-calendar
 * and update steps. Globals changed by a test are set back at its end.
 */
#include "app/tests/frm_main_fixture.h"

#include "dialogs/common/tests/dialog_test_util.h"
#include "app/tests/feiertag_bilder_angebot.h"
#include "base/environment.h"
#include "base/zkw_options.h"
#include "calendar/layout_kalender.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/staaten.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/namenstage.h"
#include "calendar_data/termin_gruppen.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "output/printer/lum_printers.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <vector>

using dialog_test::WhenModal;

namespace {

// These are the titles of the two start dialogs; Anzahl counts how often each was shown.
const QString KeinDrucker = QStringLiteral("Kein Drucker gefunden!");
const QString Hinweis = QStringLiteral("Wichtiger Hinweis!");

// The tests that expect the "no printer" warning skip themselves on a machine that has a printer.
bool OhneDrucker()
{
    return Printer().Printers().Count() == 0;
}

}  // namespace

TEST_F(FrmMainTest, AFreshStartShowsTheEmptyLandscapeCalendarAndTheUsersFolders)
{
    if (!OhneDrucker())
        GTEST_SKIP() << "this machine has a printer";
    {
        std::unique_ptr<TFrmMain> form = Starte();
        ASSERT_TRUE(form->WasVisible());
        EXPECT_TRUE(form->isVisible());
        // A new, unnamed layout shows the page format and "<Ohne Namen>" after the program title.
        EXPECT_EQ(form->windowTitle(), ProgTitleVersion + QStringLiteral(" - DIN A4 Querformat: <Ohne Namen>"));
        for (const char* ordner : {"Daten", "Bilder", "Grafik", "Layouts", "Exports"})
            EXPECT_TRUE(QDir(Wurzel() + QLatin1String(ordner)).exists()) << ordner;
        EXPECT_EQ(DatenVerzeichnis, Wurzel() + QStringLiteral("Daten/"));
        // With no printer, both the print command and the printer-setup command are off.
        EXPECT_FALSE(form->AcDateiDrucken->isEnabled());
        EXPECT_FALSE(form->AcDruckerEinrichten->isEnabled());
        // Each start step ran once: one printer warning, each notice once,
        // nothing opened, and the history is empty.
        EXPECT_EQ(Anzahl(KeinDrucker), 1);
        // With no stored notice number, two notices are shown, as the first row of the notices
        // table also expects.
        EXPECT_EQ(Anzahl(Hinweis), 2);
        EXPECT_TRUE(AktLayoutName.isEmpty());
        // Startzustand 0 goes with nothing opened, as in the command-line cases that open no file.
        EXPECT_EQ(Startzustand, 0);
        EXPECT_EQ(form->TBDateiOeffnen->menu(), nullptr);
        // The page of the current month is shown with its areas.
        EXPECT_NE(form->AktBereich1(), nullptr);
        EXPECT_GT(form->TCPreview->count(), 0);
    }
    // The printer warning was left ticked: the next start keeps quiet.
    Dialoge.clear();
    std::unique_ptr<TFrmMain> zweiter = Starte();
    EXPECT_EQ(Anzahl(KeinDrucker), 0);
}

// Qt lets a window be destroyed while shown; its teardown then hides and
// deactivates it and the panels get events after the main window's own
// part is gone. None of them may call into that part (the sanitizer build
// catches such a call).
TEST_F(FrmMainTest, AWindowDestroyedWhileShownAndActiveLeavesNothingCallingIntoIt)
{
    std::unique_ptr<TFrmMain> form = Starte();
    // The window is made active so that destroying it also has to deactivate it.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(form->isVisible());
    // The QPointer turns null once the panel is deleted together with the window.
    const QPointer<QWidget> panel = form->PnEigenschaften;
    form.reset();
    EXPECT_TRUE(panel.isNull());
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
}

TEST_F(FrmMainTest, APrinterWarningUntickedComesBackAtTheNextStart)
{
    if (!OhneDrucker())
        GTEST_SKIP() << "this machine has a printer";
    // In the first test a ticked warning stays away at the next start, so unticking it here makes
    // both starts show it.
    Haken[KeinDrucker] = false;
    Starte().reset();
    Starte().reset();
    EXPECT_EQ(Anzahl(KeinDrucker), 2);
}

// Each row gives the stored notice number, the tick on each notice, how many notices are shown and
// the number stored afterwards. For example, 0 with the first notice ticked and the second
// unticked stores 3, while ticking the second stores 4.
TEST_F(FrmMainTest, TheNoticesFollowTheStoredNumberAndTheTickedBoxes)
{
    struct TFall {
        int32_t Gespeichert;
        bool Haken3;
        bool Haken4;
        int Gezeigt;
        int32_t Danach;
    };
    const std::vector<TFall> faelle = {
        {0, false, false, 2, 0}, {0, true, false, 2, 3}, {0, true, true, 2, 4},
        {0, false, true, 2, 4},  {3, false, false, 1, 3}, {3, false, true, 1, 4},
        {4, true, true, 0, 4},
    };
    for (const TFall& fall : faelle) {
        Dialoge.clear();
        // The window is built before the options and the dialog handler are set. Its start steps
        // only run in the event loop below, so they see the values set here.
        std::unique_ptr<TFrmMain> form = std::make_unique<TFrmMain>();
        Optionen()->WriteNewFunc(fall.Gespeichert);
        int haken = 0;
        OnDialogAusfuehren = [&](TExtDialog& Dialog) {
            if (Dialog.Title == Hinweis) {
                Dialoge.push_back({Dialog.Title, Dialog.Info.ToQStringList()});
                // The conditional operator binds last, so only the first notice of a start from a
                // number below 3 takes Haken3. Any other notice takes Haken4. For example, with a
                // stored 3 the first notice already takes Haken4.
                Dialog.CheckBoxChecked = haken++ == 0 && fall.Gespeichert < 3 ? fall.Haken3 : fall.Haken4;
            }
            // Every dialog gets the result 1, but only notices are recorded.
            return 1;
        };
        // The loop processes events at most 1000 times, stopping once the window has been shown.
        for (int i = 0; i < 1000 && !form->WasVisible(); ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(Anzahl(Hinweis), fall.Gezeigt) << fall.Gespeichert << fall.Haken3 << fall.Haken4;
        EXPECT_EQ(Optionen()->ReadNewFunc(), fall.Danach) << fall.Gespeichert << fall.Haken3 << fall.Haken4;
        if (fall.Gespeichert == 0) {
            ASSERT_FALSE(Dialoge.empty());
            EXPECT_EQ(Dialoge.front().Zeilen.value(1), QStringLiteral("Änderungen bei den ausgedruckten Kalendern ergeben."));
        }
    }
}

// In these cases a switch such as -a or -b is skipped. After -zv, the Erst.zkl that came before it
// is not opened: Jahr.zkl is opened if it follows, otherwise nothing is.
TEST_F(FrmMainTest, TheCommandLineOpensTheFirstArgumentThatIsNoSwitch)
{
    struct TFall {
        QStringList Argumente;
        QString Geoeffnet;
        int32_t Zustand;
    };
    // Names with a folder, so the files of the current folder are opened.
    const std::vector<TFall> faelle = {
        {{QStringLiteral("./Jahr.zkl")}, QStringLiteral("./Jahr.zkl"), 2},
        {{QStringLiteral("-Debug"), QStringLiteral("./Jahr.zkl")}, QStringLiteral("./Jahr.zkl"), 2},
        {{QStringLiteral("-a"), QStringLiteral("-b")}, QString(), 0},
        {{QStringLiteral("./Erst.zkl"), QStringLiteral("-zv"), QStringLiteral("./Jahr.zkl")}, QStringLiteral("./Jahr.zkl"), 2},
        {{QStringLiteral("./Erst.zkl"), QStringLiteral("-zv")}, QString(), 0},
        {{QStringLiteral("./Erst.zkl"), QStringLiteral("-b"), QStringLiteral("./Jahr.zkl")}, QStringLiteral("./Erst.zkl"), 2},
    };
    // Both layouts exist in the current folder, as written by the program.
    QTemporaryDir ordner;
    {
        // Both layouts are saved by the program itself, so they can be opened by the starts below.
        std::unique_ptr<TFrmMain> form = Starte();
        for (const QString& name : {QStringLiteral("Erst"), QStringLiteral("Jahr")}) {
            AktLayoutName = name;
            AktLayoutFile = ordner.path() + QLatin1Char('/') + name;
            LayoutDateiVersion = 24;
            ASSERT_TRUE(form->LayoutDatei().LayoutSpeichern(false));
        }
    }
    // The current folder is changed for the relative names and set back after the loop.
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    for (const TFall& fall : faelle) {
        SetProgramArguments(fall.Argumente);
        std::unique_ptr<TFrmMain> form = Starte();
        EXPECT_TRUE(form->WasVisible()) << fall.Argumente.join(u' ').toStdString();
        EXPECT_EQ(AktLayoutName, QFileInfo(fall.Geoeffnet).completeBaseName())
            << fall.Argumente.join(u' ').toStdString();
        EXPECT_EQ(Startzustand, fall.Zustand) << fall.Argumente.join(u' ').toStdString();
        // No command-line run creates a new layout by itself, shows the memory box or turns on
        // designer mode.
        EXPECT_FALSE(form->AutoNew());
        EXPECT_TRUE(form->GBSpeicher->isHidden());
        EXPECT_FALSE(DesignerMode);
    }
    QDir::setCurrent(vorher);
}

TEST_F(FrmMainTest, TheDiagnosticStartShowsTheMemoryAndOpensNothing)
{
    // With -zkd, the file named after it is not opened, yet Startzustand becomes 2.
    SetProgramArguments({QStringLiteral("-zkd"), QStringLiteral("Jahr.zkl")});
    std::unique_ptr<TFrmMain> form = Starte();
    EXPECT_TRUE(AktLayoutName.isEmpty());
    EXPECT_EQ(Startzustand, 2);
    EXPECT_FALSE(form->GBSpeicher->isHidden());
    // The same switch shows the designers' aids.
    EXPECT_TRUE(DesignerMode);
    // DesignerMode is a global, so it is cleared before later tests.
    DesignerMode = false;
    form->ShowSpeicher();
    EXPECT_TRUE(form->TxtMemPhys->text().endsWith(u'%'));
}

TEST_F(FrmMainTest, AFailedOpenLeavesTheStartToTheHistory)
{
    QString ordner;
    // The open step reports the folder it was given and returns 7. The new-layout count below
    // shows what follows that result.
    MainHooks().DateiOeffnenStart = [&](const QString& Folder, QString&) {
        ordner = Folder;
        return 7;
    };
    // The new-layout command needs the whole-calendar dialog.
    MainHooks().LayoutKalenderDialog = [](TLayoutKalender&, bool, bool&) { return false; };
    int neu = 0;
    SetProgramArguments({QStringLiteral("Jahr.zkl")});
    auto form = std::make_unique<TFrmMain>();
    QObject::connect(form->AcDateiNeu, &QAction::triggered, [&] { ++neu; });
    // The history entry is added before the event loop runs the start steps.
    Optionen()->HistoryAdd(QDir::tempPath() + QStringLiteral("/Alt.zkl"));
    for (int i = 0; i < 1000 && !form->WasVisible(); ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(Startzustand, 0);
    // With a history the open-file dialog followed; its "Neues Layout ..."
    // ran the new-layout command.
    EXPECT_EQ(ordner, VorlagenPath);
    EXPECT_EQ(neu, 1);
}

TEST_F(FrmMainTest, AnUnreadableGroupsFileGivesOneWarningAndTheOtherListsLoad)
{
    const QString daten = Wurzel() + QStringLiteral("Daten/");
    QDir().mkpath(daten);
    QDir().mkpath(Wurzel() + QStringLiteral("Layouts"));
    QFile datei(daten + QString::fromUtf8(KalenderDatei(TKalenderListeArt::TerminGruppen).Datei));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // The full 24-byte literal is written, including its leading bytes.
    datei.write(QByteArray("\x06\x05kaputt und nicht lesbar", 24));
    datei.close();
    // The name days come from an installed list that this build has not:
    // the user has a list of them already.
    DatenVerzeichnis = daten;
    // The name-day list is written into the data folder before the start.
    Namenstage->Write();

    std::unique_ptr<TFrmMain> form = Starte();
    std::vector<TGezeigt> warnungen;
    QString gezeigt;
    for (const TGezeigt& d : Dialoge) {
        if (d.Titel == QStringLiteral("Warnung!"))
            warnungen.push_back(d);
        gezeigt += d.Zeilen.join(u'|') + u'\n';
    }
    // Every line of every dialog is gathered into gezeigt, so a wrong warning count shows
    // everything that was displayed.
    ASSERT_EQ(warnungen.size(), 1u) << gezeigt.toStdString();
    EXPECT_EQ(warnungen.front().Zeilen,
              QStringList({QStringLiteral("Beim Lesen der Termingruppen"), QStringLiteral("trat ein Fehler auf."),
                           QString(), QStringLiteral("Es wurden keine Termingruppen geladen!")}));
    // The holidays still load despite the broken groups file.
    EXPECT_GT(Feiertage->Count(), 0);
    // The stored group is unknown: the standard group is current and the
    // calendar takes it.
    EXPECT_EQ(AktTerminGruppe, TerminGruppen->Standard());
}

TEST_F(FrmMainTest, TheHistoryTurnsTheOpenButtonIntoAMenuButton)
{
    std::unique_ptr<TFrmMain> form = Starte();
    EXPECT_EQ(form->TBDateiOeffnen->menu(), nullptr);
    // An empty file is created on disk so that its name can be added to the history.
    QFile datei(QDir::tempPath() + QStringLiteral("/Historie.zkl"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    Optionen()->HistoryAdd(datei.fileName());
    // The menu only changes once FillHistoryMenu runs on the already started window.
    form->FillHistoryMenu();
    EXPECT_EQ(form->TBDateiOeffnen->menu(), form->PMHistory);
    EXPECT_EQ(form->TBDateiOeffnen->popupMode(), QToolButton::MenuButtonPopup);
    ASSERT_EQ(form->PMHistory->actions().size(), 1);
    // The window opens its history entries itself.
    EXPECT_TRUE(form->PMHistory->actions().front()->isEnabled());
    // The empty file is removed again.
    datei.remove();
}

TEST_F(FrmMainTest, TheLayoutDialogFallsBackToLandscapeOnlyDuringTheCommandLine)
{
    std::unique_ptr<TFrmMain> form = Starte();
    // Without the dialog the command is off and does nothing.
    EXPECT_FALSE(form->AcLayoutKalender->isEnabled());
    // Without the dialog hook, editing returns false.
    EXPECT_FALSE(form->KalenderLayoutBearbeiten());
    int aktualisiert = 0;
    MainHooks().UpdateLayout = [&](TFrmMain&) { ++aktualisiert; };
    MainHooks().LayoutKalenderDialog = [](TLayoutKalender&, bool, bool& Zeitraum) {
        Zeitraum = false;
        // When the dialog returns false with no period, the layout is not updated.
        return false;
    };
    EXPECT_FALSE(form->KalenderLayoutBearbeiten());
    EXPECT_EQ(aktualisiert, 0);
    MainHooks().LayoutKalenderDialog = [](TLayoutKalender&, bool, bool& Zeitraum) {
        Zeitraum = true;
        // When the dialog returns true with a period, the layout is updated once and the current
        // date is set up once.
        return true;
    };
    int datum = 0;
    MainHooks().InitAktDatum = [&](TFrmMain&) { ++datum; };
    EXPECT_TRUE(form->KalenderLayoutBearbeiten());
    EXPECT_EQ(aktualisiert, 1);
    EXPECT_EQ(datum, 1);
}

TEST_F(FrmMainTest, NewFoldersGetTheProgramsFilesAndLaterOnlyNewerTexts)
{
    const QString installiert = QDir::tempPath() + QStringLiteral("/zk-installiert/");
    QDir(installiert).removeRecursively();
    QDir().mkpath(installiert);
    const auto schreibe = [](const QString& Name, const QByteArray& Inhalt, const QDateTime& Zeit) {
        QFile datei(Name);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(Inhalt);
        datei.flush();
        datei.setFileTime(Zeit, QFileDevice::FileModificationTime);
    };
    const auto inhalt = [](const QString& Name) {
        QFile datei(Name);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    };
    // The installed files are dated two days back, so files written later count as newer.
    const QDateTime frueher = QDateTime::currentDateTime().addDays(-2);
    schreibe(installiert + QStringLiteral("Liste.txt"), "alt", frueher);
    schreibe(installiert + QStringLiteral("Jahr.zkl"), "layout", frueher);
    InstallDataPath = installiert;

    // The chosen root folder replaces the default one.
    const QString wahl = QDir::tempPath() + QStringLiteral("/zk-wurzel/");
    QDir(wahl).removeRecursively();
    int gefragt = 0;
    // The hook receives the default root and replaces it with wahl. The second start does not ask
    // again, because the folders already exist.
    MainHooks().DatenVerzeichnisWaehlen = [&](QString& Root) {
        ++gefragt;
        EXPECT_EQ(Root, Wurzel());
        Root = wahl;
    };
    Starte().reset();
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(RootPath, wahl);
    // Text files go into Daten and layouts into Layouts.
    EXPECT_EQ(inhalt(wahl + QStringLiteral("Daten/Liste.txt")), QByteArray("alt"));
    EXPECT_EQ(inhalt(wahl + QStringLiteral("Layouts/Jahr.zkl")), QByteArray("layout"));
    EXPECT_TRUE(QDir(wahl + QStringLiteral("Exports")).exists());

    // The next start finds the folders: only newer texts are copied.
    schreibe(installiert + QStringLiteral("Liste.txt"), "neu", QDateTime::currentDateTime().addDays(1));
    schreibe(installiert + QStringLiteral("Jahr.zkl"), "anders", QDateTime::currentDateTime().addDays(1));
    // Removing the layout and giving it a newer date shows that the second start copies it back no
    // more than it copies any non-text file.
    QFile::remove(wahl + QStringLiteral("Layouts/Jahr.zkl"));
    Starte().reset();
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(inhalt(wahl + QStringLiteral("Daten/Liste.txt")), QByteArray("neu"));
    EXPECT_FALSE(QFile::exists(wahl + QStringLiteral("Layouts/Jahr.zkl")));
    QDir(wahl).removeRecursively();
    QDir(installiert).removeRecursively();
}

TEST_F(FrmMainTest, TheUpdateSearchFollowsTheIntervalAndAStartedUpdateEndsTheStart)
{
    int gefragt = 0;
    int gesucht = 0;
    bool gestartet = false;
    MainHooks().UpdateIntervallFragen = [&] {
        ++gefragt;
        // Answering "never" makes the first start search nothing.
        Optionen()->SetUpdIntervall(uiNie);
    };
    MainHooks().NeueVersionSuchen = [&](int32_t Major, int32_t Minor) {
        EXPECT_EQ(Major, VersionMajor);
        EXPECT_EQ(Minor, VersionMinor);
        ++gesucht;
        return true;
    };
    MainHooks().UpdateStarten = [&] { return gestartet; };
    // Unknown interval: asked; the answer "never" searches nothing.
    EXPECT_TRUE(Starte()->WasVisible());
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(gesucht, 0);

    struct TFall {
        TUpdIntervall Intervall;
        TDateTime Letzte;
        bool Suche;
    };
    const TDateTime heute = Date();
    // Rows: always searches today; daily skips a search already made today; one day, eight days or
    // 400 days back search; never does not.
    for (const TFall& fall : {TFall{uiImmer, heute, true}, TFall{uiTaeglich, heute, false},
                              TFall{uiTaeglich, heute - 1, true}, TFall{uiWoechtlich, heute - 8, true},
                              TFall{uiWoechtlich, heute - 400, true}, TFall{uiNie, 0, false}}) {
        gesucht = 0;
        auto form = std::make_unique<TFrmMain>();
        Optionen()->SetUpdIntervall(fall.Intervall);
        Optionen()->SetUpdLastSearch(fall.Letzte);
        // These options are written before the event loop runs the start.
        Optionen()->WriteOptUpdate();
        for (int i = 0; i < 1000 && !form->WasVisible(); ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(gesucht, fall.Suche ? 1 : 0) << fall.Intervall << ' ' << fall.Letzte;
    }

    // A started update ends the start before the window is shown.
    gestartet = true;
    auto form = std::make_unique<TFrmMain>();
    Optionen()->SetUpdIntervall(uiImmer);
    Optionen()->WriteOptUpdate();
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(form->WasVisible());
    EXPECT_FALSE(form->isVisible());
}

// 29 Dec 2025 is the Monday that starts ISO week 1 of 2026. So a weekly search on Friday 2 Jan is
// not due, while one on 5 Jan is. 15 Jan 2025 and 14 Jan 2026 both fall in ISO week 3, but in
// different years, so the search is due.
TEST(UpdateSucheFaellig, FollowsTheIntervalWithTheIsoWeek)
{
    struct TFall {
        TUpdIntervall Intervall;
        TDateTime Letzte;
        QDate Heute;
        bool Faellig;
    };
    const TDateTime montag = EncodeDate(2025, 12, 29);
    const TFall faelle[] = {
        {uiUnbekannt, montag, QDate(2025, 12, 29), true},
        {uiImmer, montag, QDate(2025, 12, 29), true},
        {uiTaeglich, montag + 0.5, QDate(2025, 12, 29), false},
        {uiTaeglich, montag, QDate(2025, 12, 30), true},
        {uiWoechtlich, montag, QDate(2026, 1, 2), false},
        {uiWoechtlich, montag, QDate(2026, 1, 5), true},
        {uiWoechtlich, EncodeDate(2025, 1, 15), QDate(2026, 1, 14), true},
        {uiNie, 0, QDate(2026, 1, 2), false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.Heute.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(UpdateSucheFaellig(f.Intervall, f.Letzte, f.Heute), f.Faellig);
    }
}

// Without a layout opened no layout command runs; the program's holiday
// country and region and school-holiday state still follow the start
// calendar, whose first holiday place is the options' country.
TEST_F(FrmMainTest, WithTheOptionsOnAustriaAStartWithoutALayoutUsesAustriasHolidays)
{
    // Austria is saved in the options file before the start.
    Optionen()->ReadOptions(OptFileName);
    FeierStaat = st_AT;
    Optionen()->WriteOptions();
    Optionen()->UpdateFile();
    // As in a fresh program run.
    FeierStaat = st_DE;
    AktStaat = st_DE;
    AktOrgEinheit = AT_TI;
    AktBundesland = DE_BW;
    {
        std::unique_ptr<TFrmMain> form = Starte();
        ASSERT_TRUE(form->WasVisible());
        EXPECT_TRUE(AktLayoutName.isEmpty());
        const TLayoutKalender& kalender = *form->LayoutKalender();
        // The start calendar's first holiday place comes from the options' country, and the
        // program's current country follows it.
        ASSERT_EQ(kalender.Feiertage().AnzStaat(0), st_AT);
        EXPECT_EQ(AktStaat, st_AT);
        EXPECT_EQ(AktOrgEinheit, OE_XY);
        EXPECT_NE(kalender.Bundesland(), DE_BW);
        EXPECT_EQ(AktBundesland, kalender.Bundesland());

        const QStringList angebot = FeiertagBilderAngebot(*form);
        // This looks up a holiday's name by its kind and returns an empty name if the kind is
        // missing. The asserts make sure the offer checks are not run against empty names.
        const auto name = [](TFeiertag Art) {
            for (int i = 0; i < Feiertage->Count(); ++i)
                if (Feiertage->Namen(i)->Feiertag() == Art)
                    return Feiertage->Namen(i)->Name();
            return QString();
        };
        ASSERT_FALSE(name(ftAT_Nationalfeiertag).isEmpty());
        ASSERT_FALSE(name(ftDeutscheEinheit).isEmpty());
        EXPECT_TRUE(angebot.contains(name(ftAT_Nationalfeiertag)));
        EXPECT_FALSE(angebot.contains(name(ftDeutscheEinheit)));
    }
    // The globals changed by this test are set back.
    FeierStaat = st_DE;
    AktStaat = st_DE;
    AktOrgEinheit = OE_XY;
}
