// The main window's "&Extras" and "&?" commands: moving the standard
// folder, the program update, the help entries and the information box.

#include "dialogs/common/dlg_select_directory.h"
#include "dialogs/common/frm_infobox.h"
#include "dialogs/common/qdv_viewer.h"
#include "app/dm_zentral.h"
#include "app/frm_main.h"
#include "app/frm_main_datei.h"
#include "app/main_hooks.h"
#include "base/basics_folders.h"
#include "base/environment.h"
#include "base/program_environment.h"
#include "base/program_identity.h"
#include "base/zkw_options.h"
#include "calendar_data/kalender_dateien.h"
#include "controls/app_help.h"
#include "document/status_fenster.h"
#include "output/printer/dlg_printer_info.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// The folder's canonical form with a trailing delimiter; a folder that
// does not exist yet is made absolute and cleaned.
QString Kanonisch(const QString& Ordner)
{
    // For an existing folder, the canonical path resolves symbolic links and dot segments. The
    // trailing delimiter keeps prefix tests to whole names: with root "/d/zk/", the target
    // "/d/zk2/" does not match, while "/d/zk/neu/" does.
    const QFileInfo info(Ordner);
    QString pfad = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    if (!pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    return pfad;
}

}  // namespace

// Creates the Extras and help actions and puts the Extras menu just before the help menu, which is
// found by its "&Hilfe" caption and renamed "&?". If no such menu exists, Extras is appended to
// the menu bar. It also routes all help requests to this window and builds the messages used by
// these commands.
void TFrmMain::ExtrasBefehleEinrichten()
{
    const auto eintrag = [this](const char* Name, const QString& Caption) {
        auto* action = new QAction(Caption, this);
        action->setObjectName(QString::fromLatin1(Name));
        return action;
    };
    MIStdVerzVerschieben = eintrag("MIStdVerzVerschieben", QStringLiteral("&Standard-Verzeichnis verschieben ..."));
    MIUpdSearch = eintrag("MIUpdSearch", QStringLiteral("Nach Updates suchen ..."));
    MIUpdEinstellungen = eintrag("MIUpdEinstellungen", QStringLiteral("Update-Einstellungen ..."));
    MIDirekteHilfe = eintrag("MIDirekteHilfe", QStringLiteral("Direkte &Hilfe"));
    MIHilfeInhalt = eintrag("MIHilfeInhalt", QStringLiteral("&Inhalt der Hilfe"));
    MIHilfeInfo = eintrag("MIHilfeInfo", QStringLiteral("Inf&o"));
    MIHilfeDruckerInfo->setText(QStringLiteral("&Drucker-Info"));

    QMenu* extras = new QMenu(QStringLiteral("&Extras"), this);
    extras->addActions({MIStdVerzVerschieben, MIUpdSearch, MIUpdEinstellungen});
    QMenu* hilfe = nullptr;
    // If several menus match the caption, the last one wins.
    for (QAction* menue : menuBar()->actions())
        if (menue->menu() && menue->text() == QStringLiteral("&Hilfe"))
            hilfe = menue->menu();
    if (hilfe) {
        menuBar()->insertMenu(hilfe->menuAction(), extras);
        hilfe->setTitle(QStringLiteral("&?"));
        hilfe->insertActions(MIHilfeDruckerInfo, {MIDirekteHilfe, MIHilfeInhalt});
        hilfe->addSeparator();
        hilfe->addAction(MIHilfeInfo);
    } else {
        menuBar()->addMenu(extras);
    }
    // The update entries are rechecked each time the menu opens and once now, since the hooks may
    // be set later.
    connect(extras, &QMenu::aboutToShow, this, [this] {
        const TMainHooks& hooks = MainHooks();
        MIUpdSearch->setEnabled(hooks.NeueVersionSuchen && hooks.UpdateStarten);
        MIUpdEinstellungen->setEnabled(bool(hooks.UpdateEinstellungen));
    });
    MIUpdSearch->setEnabled(MainHooks().NeueVersionSuchen && MainHooks().UpdateStarten);
    MIUpdEinstellungen->setEnabled(bool(MainHooks().UpdateEinstellungen));

    connect(MIStdVerzVerschieben, &QAction::triggered, this, &TFrmMain::MIStdVerzVerschiebenClick);
    connect(MIUpdSearch, &QAction::triggered, this, [this] {
        const TMainHooks& hooks = MainHooks();
        // A refused save check stops the update search before anything runs.
        if (!hooks.NeueVersionSuchen || !hooks.UpdateStarten || !CheckSave())
            return;
        if (!hooks.NeueVersionSuchen(VersionMajor, VersionMinor))
            DialogAusfuehren(*MsgNoUpdate);
        else if (hooks.UpdateStarten())
            QCoreApplication::quit();
    });
    connect(MIUpdEinstellungen, &QAction::triggered, this, [] {
        if (MainHooks().UpdateEinstellungen)
            MainHooks().UpdateEinstellungen();
    });
    connect(MIDirekteHilfe, &QAction::triggered, this, [] { HelpContext(130); });
    connect(MIHilfeInhalt, &QAction::triggered, this, [] { HelpContext(92); });
    connect(MIHilfeInfo, &QAction::triggered, this, [] { TFrmInfobox::Execute(); });
    connect(MIHilfeDruckerInfo, &QAction::triggered, this, [] { TDlgPrinterInfo::Execute(); });
    // Every help request of the program goes to the help viewer link.
    SetHelpViewer([form = QPointer<TFrmMain>(this)](int32_t Context) {
        if (!form)
            return false;
        form->ApplicationEvents1Help(Context);
        return true;
    });
    SetHelpKeywordViewer([form = QPointer<TFrmMain>(this)](const QString& Keyword) {
        if (!form)
            return false;
        form->ApplicationEvents1HelpKeyword(Keyword);
        return true;
    });

    // Each "%s" line is filled in by MeldungMitWerten when the message is shown.
    MsgNoHelpViewer = NeueMeldung(this, QStringLiteral("Hilfe anzeigen ..."), mtWarning,
                                  {QStringLiteral("Die Programm-Hilfe kann nicht angezeigt werden,"),
                                   QStringLiteral("da der notwendige \"Lumak's Hilfe Viewer\" nicht unter "),
                                   QStringLiteral("\"%s\""), QStringLiteral("gefunden werden kann."), QString(),
                                   QStringLiteral("Eventuell installieren Sie die aktuelle Anwendung neu.")},
                                  BtnSet({mbOK}));
    MsgNoUpdate = NeueMeldung(this, QStringLiteral("Nach Update suchen ..."), mtInformation,
                              {QStringLiteral("Es wurde kein neues Update gefunden."), QString(),
                               QStringLiteral("Sie verwenden die aktuelle Version"),
                               QStringLiteral("von Lumak's Zeitkorb.")},
                              BtnSet({mbOK}));
    MsgSamePath = NeueMeldung(this, QStringLiteral("Hinweis!"), mtWarning,
                              {QStringLiteral("Das Ziel-Verzeichnis \"%s\""),
                               QStringLiteral("entspricht dem aktuellen Standard-Verzeichnis!"), QString(),
                               QStringLiteral("Es werden keine Dateien verschoben!")},
                              BtnSet({mbOK}));
    MsgStdVerzMove = NeueMeldung(this, QStringLiteral("Standard-Verzeichnis verschieben ..."), mtInformation,
                                 {QStringLiteral("Das Verschieben der Dateien in das neue"),
                                  QStringLiteral("Standard-Verzeichnis \"%s\" ist beendet.")},
                                 BtnSet({mbOK}));
}

void TFrmMain::ApplicationEvents1Help(int32_t Context)
{
    if (!QDV_Viewer)
        return;
    // The missing-viewer message appears only when showing failed and the viewer itself is absent;
    // other failures stay silent.
    if (!QDV_Viewer->ShowHelp(HELP_CONTEXT, Context) && QDV_Viewer->NoViewer())
        MeldungMitWerten(*MsgNoHelpViewer, {QDV_Viewer->ViewerPath()});
}

void TFrmMain::ApplicationEvents1HelpKeyword(const QString& Keyword)
{
    if (!QDV_Viewer)
        return;
    if (!QDV_Viewer->ShowKeyword(Keyword) && QDV_Viewer->NoViewer())
        MeldungMitWerten(*MsgNoHelpViewer, {QDV_Viewer->ViewerPath()});
}

// Moves the layouts, data, pictures and graphics folders under a chosen new standard folder. The
// paths pointing into them are updated, the old root is removed, and the new root is saved to the
// options. A target equal to or inside the current root is refused before anything moves.
void TFrmMain::MIStdVerzVerschiebenClick()
{
    QString ziel;
    if (!TDlgSelectDirectory::Execute(QStringLiteral("Standard-Verzeichnis verschieben...\n"
                                                     "Wählen Sie das neue Standard-Verzeichnis aus:"),
                                      RootPath, 24, true, ziel))
        return;
    // The delimiter lets the subfolder paths below be built by simple joining.
    if (!ziel.endsWith(PathDelim))
        ziel += PathDelim;
    // Folder names differ by case here; a target inside the standard
    // folder would move the folders into themselves.
    const QString alt = Kanonisch(RootPath);
    if (Kanonisch(ziel).startsWith(alt)) {
        MeldungMitWerten(*MsgSamePath, {ziel});
        return;
    }
    {
        // The status window lives only for this block, so it is closed before the final message
        // shows.
        const TStatusFenster status;
        const auto verschieben = [&](const QString& Text, const QString& Name, QString& Ordner) {
            status.Zeige(Text);
            const QString neu = ziel + Name + PathDelim;
            const QString vorher = Ordner;
            MoveFolder(vorher, neu);
            // The open layout file follows the move when it lay directly in the moved folder. The
            // canonical forms make the comparison ignore link and dot differences.
            if (!AktLayoutFile.isEmpty() && Kanonisch(QFileInfo(AktLayoutFile).path()) == Kanonisch(vorher))
                AktLayoutFile = neu + QFileInfo(AktLayoutFile).fileName();
            if (OldLayoutPath == vorher)
                OldLayoutPath = neu;
            Ordner = neu;
        };
        verschieben(QStringLiteral("Layouts werden verschoben ..."), QStringLiteral("Layouts"), LayoutPath);
        verschieben(QStringLiteral("Daten werden verschoben ..."), QStringLiteral("Daten"), DatenVerzeichnis);
        // DataPath must follow the data folder's new place right after its move.
        DataPath = DatenVerzeichnis;
        verschieben(QStringLiteral("Bilder werden verschoben ..."), QStringLiteral("Bilder"), PicturePath);
        verschieben(QStringLiteral("Grafiken werden verschoben ..."), QStringLiteral("Grafik"), GraphicsPath);
        // QDir::rmdir removes only an empty folder, so leftovers keep the old root folder on disk.
        QDir().rmdir(RootPath);
        RootPath = ziel;
        if (Optionen())
            Optionen()->WriteRootPath();
    }
    MeldungMitWerten(*MsgStdVerzMove, {ziel});
}
