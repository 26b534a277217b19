// Every dialog the main window opens through its menus, tool bars and
// object commands, on a small and a large screen: each shows at its own
// size, centred on the main window, and every caption in it whole.

#include "app/layout_kalender_hooks.h"
#include "app/tests/caption_check.h"
#include "app/tests/frm_main_form_fixture.h"
#include "app/tests/kind_prozess.h"
#include "base/cursors.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "output/print/dlg_drucken.h"
#include "output/printer/lum_printers.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

// The windows one command opened, each checked once it showed.
struct TPruefer {
    // Name of the running case, put in front of each report so a failure says which command opened
    // the window.
    QString Fall;
    QWidget* Haupt = nullptr;
    QStringList Fehler;
    QStringList Gesehen;
    // Windows already checked in the current case, so a window the timer sees on many ticks is
    // measured only once; Fall clears this set for each case.
    QSet<QWidget*> Geprueft;
    // Windows with a close already queued; without this set, every zero-interval tick would queue
    // another close for the same window.
    QSet<QWidget*> Schliessend;
    // Plays the user. With interval 0 it fires on each turn of a modal window's event loop; it
    // checks the window, then closes it.
    QTimer Nutzer;

    TPruefer()
    {
        Nutzer.setInterval(0);
        QObject::connect(&Nutzer, &QTimer::timeout, [this] {
            // Only the topmost modal window is handled; a question raised by a closing dialog
            // becomes the active one and is answered on a later tick.
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (!Geprueft.contains(modal)) {
                Geprueft.insert(modal);
                Pruefe(*modal);
            }
            if (Schliessend.contains(modal))
                return;
            // Closed from a call of its own: a question the window asks on
            // closing ("Änderungen verwerfen?") comes up while this timer
            // is free to answer it.
            Schliessend.insert(modal);
            // The single shot has modal as its context, so it is dropped if the window is
            // destroyed first. It runs outside this timeout, leaving the timer free to handle any
            // question the close opens.
            QTimer::singleShot(0, modal, [this, modal] {
                Schliesse(*modal);
                // Removed once the close returns, so a window still open afterwards gets another
                // close on a later tick.
                Schliessend.remove(modal);
            });
        });
    }

    // A question is answered with its first button ("Ja", "OK"), every
    // other window closed.
    static void Schliesse(QWidget& Modal)
    {
        // A TExtDlgWindow with at least one button gets its first button; one without buttons
        // falls through to the next branches.
        if (auto* frage = qobject_cast<TExtDlgWindow*>(&Modal); frage && !frage->Buttons.empty())
            frage->Buttons.front()->click();
        else if (auto* dialog = qobject_cast<QDialog*>(&Modal))
            dialog->reject();
        else
            Modal.close();
    }

    void Melde(const QWidget& Fenster, const QString& Text)
    {
        // Reports are deduplicated by full text, so a caption cut on several checks in the same
        // case is reported once; the case name keeps reports from different cases apart.
        const QString meldung = QStringLiteral("%1: \"%2\": %3").arg(Fall, Fenster.windowTitle(), Text);
        if (!Fehler.contains(meldung))
            Fehler << meldung;
    }

    void Pruefe(QWidget& Fenster)
    {
        Gesehen << Fenster.windowTitle();
        // Lets the window finish its layout and first show before it is measured.
        QCoreApplication::processEvents();
        PruefeLage(Fenster);
        PruefeTexte(Fenster);
        // Every page the user can turn to.
        for (QTabWidget* seiten : Fenster.findChildren<QTabWidget*>()) {
            if (!seiten->isVisible())
                continue;
            // The current page was checked above, so it is skipped. It is set back afterwards so
            // the window closes as it opened.
            const int vorher = seiten->currentIndex();
            for (int i = 0; i < seiten->count(); ++i) {
                if (!seiten->isTabVisible(i) || !seiten->isTabEnabled(i) || i == vorher)
                    continue;
                seiten->setCurrentIndex(i);
                // Processes events so the new page is laid out before its captions are checked.
                QCoreApplication::processEvents();
                PruefeTexte(Fenster);
            }
            seiten->setCurrentIndex(vorher);
        }
    }

    void PruefeTexte(QWidget& Fenster)
    {
        for (const QString& text : caption_check::CutCaptions(Fenster))
            Melde(Fenster, text);
    }

    void PruefeLage(QWidget& Fenster)
    {
        // availableGeometry leaves out the screen areas reserved by the desktop, so a window under
        // them counts as lying outside.
        const QRect bildschirm = Fenster.screen()->availableGeometry();
        const QRect rahmen = Fenster.frameGeometry();
        if (!bildschirm.contains(rahmen))
            Melde(Fenster, QStringLiteral("lies outside the screen (%1, %2, %3 x %4)")
                               .arg(rahmen.x())
                               .arg(rahmen.y())
                               .arg(rahmen.width())
                               .arg(rahmen.height()));
        const QSize groesse = Fenster.size();
        // Equal minimum and maximum mean a fixed size, and such a window must show at exactly that
        // size. Otherwise only windows with a layout are held to their size hint.
        if (Fenster.minimumSize() == Fenster.maximumSize()) {
            if (groesse != Fenster.minimumSize())
                Melde(Fenster, QStringLiteral("is not its fixed size"));
        } else if (Fenster.layout()) {
            // The window's own size is the larger of sizeHint and minimumSize in each direction; a
            // hint of 400 x 300 with a minimum of 450 x 250 gives 450 x 300. Smaller is allowed;
            // only larger is reported.
            const QSize eigen = Fenster.sizeHint().expandedTo(Fenster.minimumSize());
            if (groesse.width() > eigen.width() || groesse.height() > eigen.height())
                Melde(Fenster, QStringLiteral("is %1 x %2, larger than its own %3 x %4")
                                   .arg(groesse.width())
                                   .arg(groesse.height())
                                   .arg(eigen.width())
                                   .arg(eigen.height()));
        }
        // Reaching the screen size counts as well: a window 1280 wide on a 1280-wide screen fills
        // it.
        if (groesse.width() >= bildschirm.width() || groesse.height() >= bildschirm.height())
            Melde(Fenster, QStringLiteral("fills the screen"));
        // Centred on the main window, as far as the screen lets it.
        const QPoint mitte = Haupt->frameGeometry().center() - rahmen.center();
        // A window touching any screen edge has been held in by the screen, so its centring is not
        // checked.
        const bool amRand = rahmen.left() <= bildschirm.left() || rahmen.right() >= bildschirm.right() ||
                            rahmen.top() <= bildschirm.top() || rahmen.bottom() >= bildschirm.bottom();
        if (!amRand && (std::abs(mitte.x()) > 2 || std::abs(mitte.y()) > 2))
            Melde(Fenster, QStringLiteral("is not centred on the main window (off by %1, %2)")
                               .arg(mitte.x())
                               .arg(mitte.y()));
    }
};

struct DialogGroessenKind : FrmMainFormTest {
    TPruefer Pruefer;

    void Vorher() override
    {
        // A machine with the PDF printer only: the print commands work.
        SetSystemDrucker([] {
            // An empty printer list with no default, plus the PDF file printer turned on below.
            return std::make_unique<TListedPrinterSystem>(std::vector<TListedPrinterSystem::TEntry>{}, QString());
        });
        SetPdfDateiDrucker(true);
    }

    void SetUp() override
    {
        // Skipped in a normal run; the DialogSizes tests below start this fixture in a child
        // process with an offscreen screen of a given size.
        if (!kind_prozess::IstKind())
            GTEST_SKIP() << "runs in the child process of DialogSizes";
        FrmMainFormTest::SetUp();
        if (HasFatalFailure())
            return;
        InitLayoutKalenderHooks();
        Form->CheckItems();
        Pruefer.Haupt = Form.get();
    }

    // Runs Befehl as case Name with the checker answering every window.
    void Fall(const QString& Name, const std::function<void()>& Befehl)
    {
        // Geprueft is cleared per case so a window reopened by another command is checked again
        // under its new case name; Gesehen and Fehler collect over all cases.
        Pruefer.Fall = Name;
        Pruefer.Geprueft.clear();
        // The timer runs only while the command runs; the command blocks in each modal loop, and
        // that is where the timer fires.
        Pruefer.Nutzer.start();
        Befehl();
        // Handles what the command left queued, such as a pending close, before the timer stops.
        QCoreApplication::processEvents();
        Pruefer.Nutzer.stop();
    }

    // The commands of the menu bar and the tool bars, each once.
    QList<QAction*> Befehle() const
    {
        QList<QAction*> befehle;
        // Walks submenus recursively; an action is kept only once, even if it sits in the menu
        // bar, a tool bar and a tool button's menu.
        std::function<void(const QList<QAction*>&)> sammle = [&](const QList<QAction*>& Actions) {
            for (QAction* action : Actions) {
                if (action->menu())
                    sammle(action->menu()->actions());
                else if (!action->isSeparator() && !befehle.contains(action))
                    befehle << action;
            }
        };
        sammle(Form->menuBar()->actions());
        for (QToolBar* leiste : Form->findChildren<QToolBar*>()) {
            sammle(leiste->actions());
            for (QToolButton* knopf : leiste->findChildren<QToolButton*>())
                if (knopf->menu())
                    sammle(knopf->menu()->actions());
        }
        return befehle;
    }

    // Commands that end the program or write pictures without a dialog.
    bool Arbeit(const QAction* Befehl) const
    {
        return Befehl == Form->AcDateiBeenden || Befehl == Form->MIDateiShopBilder ||
               Befehl == Form->MIDateiWebBilder || Befehl == Form->MIDateiExportJPEG;
    }

    // The user opens the menus: their commands are up to date.
    void MenuesOeffnen() const
    {
        // Emitting aboutToShow runs the handlers that update the items, as opening the menus
        // would. It is repeated before each command because a command can change those states.
        for (QMenu* menu : Form->findChildren<QMenu*>())
            emit menu->aboutToShow();
    }

    void AlleBefehle(const QString& Zustand)
    {
        for (QAction* befehl : Befehle()) {
            MenuesOeffnen();
            // Disabled, hidden and checkable actions are left out, along with those Arbeit names.
            if (!befehl->isEnabled() || !befehl->isVisible() || befehl->isCheckable() || Arbeit(befehl))
                continue;
            // The case name is the state prefix plus the command text without its & marks, so
            // "&Einzelne Termine ..." becomes "Einzelne Termine ...".
            Fall(Zustand + QString(befehl->text()).remove(u'&'), [befehl] { befehl->trigger(); });
        }
    }
};

TEST_F(DialogGroessenKind, EveryDialogAtItsOwnSizeWithItsCaptionsWhole)
{
    // Chooses the PDF printer installed in Vorher, so the print commands have a printer to work
    // with.
    Form->LayoutKalender()->SetSelDrucker(QStringLiteral("PDF-Datei"));
    Form->UpdateDrucker(false);
    Form->CheckItems();
    AlleBefehle(QString());

    // Each kind of object drawn on the page, its dialog shown as it comes
    // up for a new object, then every command with the object chosen.
    const struct {
        QAction* TFrmMain::*Befehl;
    } arten[] = {{&TFrmMain::AcFelderText},     {&TFrmMain::AcFelderRahmen},   {&TFrmMain::AcFelderPassepartout},
                 {&TFrmMain::AcFelderBild},     {&TFrmMain::AcFelderGrafik},   {&TFrmMain::AcFelderFlaeche},
                 {&TFrmMain::AcFelderForm},     {&TFrmMain::AcFelderLinie},    {&TFrmMain::AcFelderObjekt},
                 {&TFrmMain::AcFelderKalender}, {&TFrmMain::AcFelderKalBilder}, {&TFrmMain::AcFelderWochenKal},
                 {&TFrmMain::AcFelderMengentext}, {&TFrmMain::AcFelderGrafikText}, {&TFrmMain::AcFelderShape},
                 {&TFrmMain::AcFelderPfeil},    {&TFrmMain::AcFelderStrichcode}};
    for (const auto& art : arten) {
        // Reads the action through the pointer to member from the live form.
        QAction* befehl = Form.get()->*art.Befehl;
        MenuesOeffnen();
        if (!befehl->isEnabled())
            continue;
        const QString name = QString(befehl->text()).remove(u'&');
        Fall(name, [&] {
            befehl->trigger();
            // A left-button drag on the preview from (300, 300) to (900, 700) draws the object of
            // the chosen kind.
            Form->LWPreviewLayoutMouseDown(mbLeft, ssLeft, 300, 300);
            Form->LWPreviewLayoutMouseMove(ssLeft, 900, 700);
            Form->LWPreviewLayoutMouseUp(mbLeft, 0, 900, 700);
        });
        MenuesOeffnen();
        // MenuesOeffnen has just refreshed the action, so Eigenschaft is tried only when the drawn
        // object left it enabled.
        if (Form->AcFelderEigenschaft->isEnabled())
            Fall(name + QStringLiteral(": ") + QString(Form->AcFelderEigenschaft->text()).remove(u'&'),
                 [&] { Form->AcFelderEigenschaft->trigger(); });
    }

    // All reports go into one failure, one per line; Gesehen is printed so the parent's output
    // shows which windows were reached.
    EXPECT_TRUE(Pruefer.Fehler.isEmpty()) << Pruefer.Fehler.join(u'\n').toStdString();
    std::cout << "Gesehen: " << Pruefer.Gesehen.join(QStringLiteral(" | ")).toStdString() << std::endl;
}

TEST_F(DialogGroessenKind, ThePrintDialogAtItsDesignedSizeCentredOnTheMainWindow)
{
    Form->LayoutKalender()->SetSelDrucker(QStringLiteral("PDF-Datei"));
    Form->UpdateDrucker(false);
    Form->CheckItems();
    QRect rahmen;
    QSize groesse;
    QSize eigen;
    QTimer nutzer;
    nutzer.setInterval(0);
    // Measures the print dialog from inside its modal loop, where its geometry is final, then
    // rejects it so trigger returns.
    QObject::connect(&nutzer, &QTimer::timeout, [&] {
        auto* drucken = qobject_cast<TDlgDrucken*>(QApplication::activeModalWidget());
        if (!drucken)
            return;
        rahmen = drucken->frameGeometry();
        groesse = drucken->size();
        eigen = drucken->sizeHint().expandedTo(drucken->minimumSize());
        drucken->reject();
    });
    nutzer.start();
    Form->AcDateiDrucken->trigger();
    nutzer.stop();
    // An invalid frame means the print dialog never showed.
    ASSERT_TRUE(rahmen.isValid());
    EXPECT_LE(groesse.width(), eigen.width());
    EXPECT_LE(groesse.height(), eigen.height());
    // Same 2-pixel tolerance as PruefeLage, without its screen-edge exception.
    const QPoint abstand = rahmen.center() - Form->frameGeometry().center();
    EXPECT_LE(std::abs(abstand.x()), 2) << abstand.x();
    EXPECT_LE(std::abs(abstand.y()), 2) << abstand.y();
}

TEST(DialogSizes, ThePrintDialogOnALargeScreen)
{
    // In the child only the DialogGroessenKind tests run, so these parent tests skip there and
    // start no children of their own.
    if (kind_prozess::IstKind())
        GTEST_SKIP() << "the parent's test";
    QProcessEnvironment env;
    // The offscreen platform with a screen of the given size, passed through the environment of a
    // fresh process.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), kind_prozess::OffscreenMitBildschirm(1600, 1000));
    const kind_prozess::TErgebnis ergebnis =
        kind_prozess::Starte(QStringLiteral("DialogGroessenKind.ThePrintDialog*"), env);
    EXPECT_TRUE(ergebnis.Bestanden) << ergebnis.Ausgabe.toStdString();
}

TEST(DialogSizes, EveryDialogAtItsOwnSizeOnASmallAndALargeScreen)
{
    if (kind_prozess::IstKind())
        GTEST_SKIP() << "the parent's test";
    // Both screen sizes run the same cases; a failure names the size and includes the child's
    // output.
    for (const QSize bildschirm : {QSize(1280, 800), QSize(1600, 1000)}) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   kind_prozess::OffscreenMitBildschirm(bildschirm.width(), bildschirm.height()));
        const kind_prozess::TErgebnis ergebnis =
            kind_prozess::Starte(QStringLiteral("DialogGroessenKind.EveryDialog*"), env);
        EXPECT_TRUE(ergebnis.Bestanden) << bildschirm.width() << " x " << bildschirm.height() << "\n"
                                        << ergebnis.Ausgabe.toStdString();
    }
}

}  // namespace
