// The program's start as a new user meets it: the program entry with its
// event loop on a fresh home folder, every message box of the start shown
// for real and answered with its OK button, the data-folder dialog
// answered with the folder the test gives.

#include "dialogs/common/dlg_daten_verzeichnis.h"
#include "app/frm_main.h"
#include "app/main_hooks.h"
#include "app/program_entry.h"
#include "app/startup.h"
#include "base/basics_folders.h"
#include "base/environment.h"
#include "base/program_identity.h"
#include "controls/dir_tree_view.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "output/printer/lum_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

struct ProgrammStartTest : ::testing::Test {
    std::unique_ptr<TStartupSequence> Start;

    void SetUp() override
    {
        qputenv("ZEITKORB_DATA_DIR", QByteArrayLiteral(ZK_TEST_SHARE_DIR));
        SetProgramArguments({});
        Start = std::make_unique<TStartupSequence>(ProgramStartupUnits());
        NeuerNutzer();
    }
    // No options file and no folders of the program's own.
    static void NeuerNutzer()
    {
        QFile::remove(OptFileName);
        QDir(StandardWurzel()).removeRecursively();
    }
    static QString StandardWurzel() { return GetPersonalFolder() + QStringLiteral("Zeitkorb/"); }
    void TearDown() override
    {
        MainHooks() = TMainHooks();
        Start.reset();
        qunsetenv("ZEITKORB_DATA_DIR");
    }

    // What the user met: the titles of the boxes in their order, whether
    // the main window showed, whether the event loop still ran after the
    // main window showed and the last box had closed, and the print
    // command's state then.
    struct TErlebt {
        QStringList Meldungen;
        bool Hauptfenster = false;
        bool LaeuftDanach = false;
        bool Drucken = false;
        bool DatumImKalender = false;
        QStringList Andere;
    };

    static TFrmMain* Hauptfenster()
    {
        for (QWidget* fenster : QApplication::topLevelWidgets())
            if (auto* form = dynamic_cast<TFrmMain*>(fenster); form && form->isVisible())
                return form;
        return nullptr;
    }

    // Runs the program; every box is answered with its default button as
    // soon as it shows, the data-folder dialog with OK on Ordner (on its
    // own choice when empty). Once the main window shows, the program is
    // ended from the next turn of its event loop.
    static TErlebt Starte(const QString& Ordner = QString())
    {
        TErlebt erlebt;
        QTimer nutzer;
        nutzer.setInterval(0);
        QObject::connect(&nutzer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<TExtDlgWindow*>(modal)) {
                erlebt.Meldungen.append(box->Dialog()->Title);
                box->Buttons.at(size_t(box->Dialog()->BtnDefault() - 1))->click();
                return;
            }
            if (auto* verzeichnis = qobject_cast<TDlgDatenVerzeichnis*>(modal)) {
                erlebt.Meldungen.append(verzeichnis->windowTitle());
                if (!Ordner.isEmpty())
                    verzeichnis->DirTreeView1->SetDirectory(Ordner);
                verzeichnis->BtnOK->click();
                return;
            }
            if (modal) {
                // No other window belongs to this start.
                erlebt.Andere.append(modal->windowTitle());
                modal->close();
                return;
            }
            if (TFrmMain* form = Hauptfenster(); form && form->WasVisible()) {
                nutzer.stop();
                erlebt.Hauptfenster = true;
                erlebt.Drucken = form->AcDateiDrucken->isEnabled();
                erlebt.DatumImKalender = form->AktDatumImKalender();
                QTimer::singleShot(0, form, [&erlebt] {
                    erlebt.LaeuftDanach = true;
                    QCoreApplication::quit();
                });
            }
        });
        nutzer.start();
        RunProgram();
        // Quitting closes every window, and the last one closing asks to
        // quit once more; that request, still queued, would end the event
        // loop of every dialog a later test of this process shows.
        QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
        return erlebt;
    }
};

TEST_F(ProgrammStartTest, TheStartsMessageBoxesDoNotEndTheProgram)
{
    const QString keinDrucker = QStringLiteral("Kein Drucker gefunden!");
    const QString hinweis = QStringLiteral("Wichtiger Hinweis!");
    // A first start asks where the user's files go.
    const QString ordner = QStringLiteral("Verzeichnis auswählen");
    struct TFall {
        bool PdfDrucker;
        QStringList Meldungen;
        bool Drucken;
    };
    const std::vector<TFall> faelle = {
        // Every machine has the PDF printer: no warning, printing works;
        // the notices stay until ticked off.
        {true, {ordner, hinweis, hinweis}, true},
        // A machine without any printer: the printer warning and both
        // notices, each closed with OK.
        {false, {keinDrucker, ordner, hinweis, hinweis}, false},
    };
    for (const TFall& fall : faelle) {
        // The printer list the machine has; the CUPS printers of the
        // machine running the test play no part.
        SetSystemDrucker([] {
            return std::make_unique<TListedPrinterSystem>(std::vector<TListedPrinterSystem::TEntry>{}, QString());
        });
        SetPdfDateiDrucker(fall.PdfDrucker);
        NeuerNutzer();
        const TErlebt erlebt = Starte();
        EXPECT_EQ(erlebt.Meldungen.join(u'|'), fall.Meldungen.join(u'|')) << fall.PdfDrucker;
        EXPECT_TRUE(erlebt.Andere.isEmpty()) << erlebt.Andere.join(u',').toStdString();
        EXPECT_TRUE(erlebt.Hauptfenster) << fall.PdfDrucker;
        EXPECT_TRUE(erlebt.LaeuftDanach) << fall.PdfDrucker;
        EXPECT_EQ(erlebt.Drucken, fall.Drucken) << fall.PdfDrucker;
        // The month shown belongs to the calendar, whatever today is.
        EXPECT_TRUE(erlebt.DatumImKalender) << fall.PdfDrucker;
        // The program ends with its last window again.
        EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
        // The folder the dialog was answered with holds the user's files.
        EXPECT_TRUE(QDir(StandardWurzel() + QStringLiteral("Layouts")).exists()) << fall.PdfDrucker;
    }
}

TEST_F(ProgrammStartTest, ARootFolderThatIsGoneIsAskedForAndTheChosenOneIsSetUp)
{
    SetSystemDrucker([] {
        return std::make_unique<TListedPrinterSystem>(std::vector<TListedPrinterSystem::TEntry>{}, QString());
    });
    SetPdfDateiDrucker(true);
    QTemporaryDir ablage;
    ASSERT_TRUE(ablage.isValid());
    const QString weg = ablage.path() + QStringLiteral("/Verschoben/Kalender/");
    const QString gewaehlt = ablage.path() + QStringLiteral("/Neu");
    ASSERT_TRUE(QDir().mkpath(gewaehlt));
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(OptFileName).path()));
        QFile optionen(OptFileName);
        ASSERT_TRUE(optionen.open(QIODevice::WriteOnly));
        optionen.write("[Main]\r\nRootPath=" + weg.toUtf8() + "\r\n");
    }

    const TErlebt erlebt = Starte(gewaehlt);
    EXPECT_EQ(erlebt.Meldungen.value(0), QStringLiteral("Verzeichnis auswählen"));
    EXPECT_TRUE(erlebt.Andere.isEmpty()) << erlebt.Andere.join(u',').toStdString();
    ASSERT_TRUE(erlebt.Hauptfenster);
    EXPECT_EQ(RootPath, gewaehlt + u'/');
    EXPECT_EQ(DatenVerzeichnis, gewaehlt + QStringLiteral("/Daten/"));
    for (const char* name : {"Daten", "Bilder", "Grafik", "Layouts", "Exports"})
        EXPECT_TRUE(QDir(gewaehlt + u'/' + QLatin1String(name)).exists()) << name;
    // The folder the options named was made only to be shown in the tree.
    EXPECT_FALSE(QDir(ablage.path() + QStringLiteral("/Verschoben")).exists());
    EXPECT_FALSE(QDir(StandardWurzel()).exists());

    // The next start finds the chosen folder in the options and asks nothing.
    const TErlebt wieder = Starte();
    EXPECT_FALSE(wieder.Meldungen.contains(QStringLiteral("Verzeichnis auswählen")));
    EXPECT_EQ(RootPath, gewaehlt + u'/');
}

}  // namespace
