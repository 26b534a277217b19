// The main window's start-up: the two steps on the event loop, the user's
// folders, the file history, the calendar data and the notices.

#include "dialogs/common/frm_willkommen.h"
#include "app/dm_zentral.h"
#include "app/frm_main.h"
#include "app/frm_main_einfuegen.h"
#include "app/main_hooks.h"
#include "base/basics_folders.h"
#include "base/environment.h"
#include "base/hidden_texts.h"
#include "base/program_identity.h"
#include "base/zkw_options.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/kalender_dateien.h"
#include "calendar_data/ortslage.h"
#include "calendar_data/sternzeichen.h"
#include "calendar_data/termin_gruppen.h"
#include "controls/ext_dlg.h"
#include "controls/zoom_track_bar.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "output/printer/lum_printers.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

namespace {

// The printers the program can use; none when the printer cannot be asked.
bool PrinterVorhanden()
{
    // Any exception from the printer query counts as no printer.
    try {
        return Printer().Printers().Count() > 0;
    } catch (...) {
        return false;
    }
}

// Copies the files of Folder matching Mask into Target: never over an
// existing file, or (Neuere) over an older one.
void KopiereDateien(const QString& Folder, const QString& Mask, const QString& Target, bool Neuere)
{
    // An empty name would make QDir list the current directory, so nothing is copied.
    if (Folder.isEmpty())
        return;
    const QFileInfoList files = QDir(Folder).entryInfoList({Mask}, QDir::Files);
    for (const QFileInfo& file : files) {
        // Target must end with a path separator, as the paths built in VerzeichnisseEinrichten do.
        const QString ziel = Target + file.fileName();
        const QFileInfo vorhanden(ziel);
        if (vorhanden.exists()) {
            // With Neuere, an existing file older than the source is replaced, while one of the
            // same age or newer is kept.
            if (!Neuere || vorhanden.lastModified() >= file.lastModified())
                continue;
            // QFile::copy does not overwrite, so the old file is removed first.
            QFile::remove(ziel);
        }
        QFile::copy(file.absoluteFilePath(), ziel);
    }
}

bool OrdnerExistiert(const QString& Path)
{
    return QFileInfo(Path).isDir();
}

}  // namespace

// Decides whether an update search is due, given the last search and today. It is always due for
// an unknown or always setting, once per calendar day for daily, and once per ISO week for weekly.
bool UpdateSucheFaellig(TUpdIntervall Intervall, TDateTime LetzteSuche, const QDate& Heute)
{
    uint16_t jahr = 0, monat = 0, tag = 0;
    DecodeDate(LetzteSuche, jahr, monat, tag);
    const QDate letzte(jahr, monat, tag);
    switch (Intervall) {
    case uiUnbekannt:
    case uiImmer:
        return true;
    case uiTaeglich:
        return letzte != Heute;
    case uiWoechtlich: {
        // The ISO week with its own year: the days of one week around New
        // Year lie in one week.
        int letztesJahr = 0, heutigesJahr = 0;
        const int letzteWoche = letzte.weekNumber(&letztesJahr);
        return letzteWoche != Heute.weekNumber(&heutigesJahr) || letztesJahr != heutigesJahr;
    }
    case uiNie:
        break;
    }
    // uiNie, and any value outside the enum, gives false.
    return false;
}

// The first start step covers the options and update check, the printer check, folders, history,
// data, the start calendar and the view options. It then enables the window and hands
// StartAbschliessen to InstallIdle.
void TFrmMain::StartVorbereiten()
{
    TMainHooks& hooks = MainHooks();
    if (hooks.FeldInspektorAndocken)
        hooks.FeldInspektorAndocken(*this, PnFeldInspektor);

    if (Optionen()) {
        Optionen()->ReadOptUpdate();
        if (Optionen()->UpdIntervall() == uiUnbekannt && hooks.UpdateIntervallFragen)
            hooks.UpdateIntervallFragen();
        // The program quits only when a search is due, a newer version is found and the updater
        // starts. The return then skips the rest of start-up.
        if (hooks.NeueVersionSuchen && hooks.UpdateStarten &&
            UpdateSucheFaellig(Optionen()->UpdIntervall(), Optionen()->UpdLastSearch(), QDate::currentDate()) &&
            hooks.NeueVersionSuchen(VersionMajor, VersionMinor) && hooks.UpdateStarten()) {
            QCoreApplication::quit();
            return;
        }
    }

    FPrinterFound = PrinterVorhanden();
    MIGrundAutoUpdate->setChecked(DlgAutoUpdate);
    if (Optionen()) {
        if (FPrinterFound) {
            // A found printer turns the warning back on for a later start without one.
            Optionen()->SetWarnKeinDru(true);
        } else if (Optionen()->WarnKeinDru()) {
            // The box is pre-ticked. Unless the user unticks it, the warning is switched off for
            // later starts.
            MsgKeinDrucker->CheckBoxChecked = true;
            DialogAusfuehren(*MsgKeinDrucker);
            if (MsgKeinDrucker->CheckBoxChecked)
                Optionen()->SetWarnKeinDru(false);
        }
    }

    VerzeichnisseEinrichten();
    FillHistoryMenu();

    AktLayoutName.clear();
    AktLayoutFile.clear();
    // The object list is emptied before the data load, so no object of an earlier layout remains.
    AktFeld = nullptr;
    if (TFelder* felder = GetFelder())
        felder->ClearList();
    DatenLaden();
    if (Feiertage)
        Feiertage->AlleVerwenden();
    // A start that opens nothing runs no layout refresh; the week calendars,
    // school holidays and holiday pictures follow the start calendar (its
    // holiday country is the options' one) from here.
    KalenderAuswahlUebernehmen();

    UpdateSeitenTabs();
    // FLayoutKalender is used without a null check here, so it must exist at this point.
    SetAktSeite(FLayoutKalender->GetSeiteVonMonat(AktMonat, AktJahr));
    if (TKalenderSeite* seite = GetAktSeite()) {
        FAktBereich1 = seite->Bereich1();
        FAktBereich2 = seite->Bereich2();
    }

    AcDateiDrucken->setEnabled(FPrinterFound);
    AcDruckerEinrichten->setEnabled(FPrinterFound);
    MIHilfeDruckerInfo->setEnabled(FPrinterFound);
    AcAnzeigeVorschau->setChecked(!EntwurfAnzeige);
    AcAnzeigeEntwurf->setChecked(EntwurfAnzeige);
    AcAnzeigeMarkB->setChecked(MarkDruBereich && FPrinterFound);
    AcAnzeigeMarkT->setChecked(MarkTrenner);
    AcAnzeigeMarkI->setChecked(ZeigeInnere);
    AcAnzeigeAnschnitte->setChecked(MarkAnschnitte);
    AcAnzeigeHeftung->setChecked(MarkHeftung);

    UpdateCaptions();
    if (hooks.UpdateScrollBars)
        hooks.UpdateScrollBars(*this);
    setEnabled(true);
    // Pending events, such as the repaint of the now enabled window, are handled before the second
    // step is queued.
    QCoreApplication::processEvents();

    InstallIdle(&TFrmMain::StartAbschliessen);
}

// The second start step builds the property groups under a wait cursor and handles the command
// line. It then opens the last file, a new layout or nothing, corrects the shown date, shows the
// notices and finally the window.
void TFrmMain::StartAbschliessen()
{
    TMainHooks& hooks = MainHooks();
    FAutoNew = true;
    if (hooks.EigenschaftenGruppenErzeugen) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The cursor is restored on failure too, and the exception is passed on.
        try {
            hooks.EigenschaftenGruppenErzeugen(*this);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    }

    // Startzustand stays 0 unless the command line entered diagnosis mode or opened a layout; both
    // set it to 2.
    Startzustand = 0;
    if (!ProgramArguments().isEmpty())
        Kommandozeile();

    if (Startzustand != 0) {
        HideFrmWillkommen();
    } else {
        const QString letzte = Optionen() ? Optionen()->HistoryLastFile() : QString();
        // The hook's result decides what follows: 2 quits the program, 6 opens the file it
        // returned, and any other value triggers a new layout.
        if (!letzte.isEmpty() && hooks.DateiOeffnenStart) {
            QString datei;
            const int32_t ergebnis = hooks.DateiOeffnenStart(VorlagenPath, datei);
            if (ergebnis == 2) {
                SetAktLayers(nullptr);
                HideFrmWillkommen();
                QCoreApplication::quit();
                return;
            }
            if (ergebnis == 6) {
                FLayoutDatei->LayoutOeffnen(datei);
            } else {
                AcDateiNeu->trigger();
            }
        } else {
            HideFrmWillkommen();
        }
    }

    // The calendar made at start may begin after today (late in the year
    // it is next year's): its objects would paint months outside it.
    if (!AktDatumImKalender() && hooks.InitAktDatum)
        hooks.InitAktDatum(*this);
    CheckItems();
    ZeigeHinweise();
    show();
    FWasVisible = true;
    // From here on, closing the last window ends the program.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    // The texture packages that the check at start found and that were
    // never offered; nothing shows when there are none.
    if (DialogHooks().TexturDownload)
        DialogHooks().TexturDownload(1);
}

// With the diagnose switch, the program enters designer mode on A4 landscape at zoom 100.
// Otherwise, the first argument not starting with '-' is opened as a layout; the first argument is
// skipped when the offset switch is present.
void TFrmMain::Kommandozeile()
{
    TMainHooks& hooks = MainHooks();
    const QStringList args = ProgramArguments();
    const QString diagnose = BuildHiddenText(QStringLiteral("StartSchalterDiagnose"));
    const QString versatz = BuildHiddenText(QStringLiteral("StartSchalterVersatz"));
    // An empty switch text would match every argument.
    if (!diagnose.isEmpty() && ParamSwitchExists(diagnose)) {
        DesignerMode = true;
        GBSpeicher->show();
        FLayoutKalender->SetFormat(kfDIN_A4_Querformat, -1);
        ZTBZoom->SetPosition(100);
        if (hooks.UpdateDrucker)
            hooks.UpdateDrucker(*this, false);
        FLayoutKalender->UpdateKalenderEnde();
        if (hooks.UpdateLayout)
            hooks.UpdateLayout(*this);
        if (hooks.InitAktDatum)
            hooks.InitAktDatum(*this);
        Startzustand = 2;
    } else {
        GBSpeicher->hide();
        // Arguments count from 1, as on the command line.
        qsizetype index = !versatz.isEmpty() && ParamSwitchExists(versatz) ? 2 : 1;
        // For arguments "-x file.zkl", index moves from 1 to 2 and the second argument is opened.
        while (index <= args.size() && args[index - 1].startsWith(QLatin1Char('-')))
            ++index;
        if (index <= args.size() && FLayoutDatei->LayoutOeffnen(args[index - 1]))
            Startzustand = 2;
    }
    // FAutoNew is cleared here. It stays set when there are no arguments, because this method is
    // then not called.
    FAutoNew = false;
}

void TFrmMain::ZeigeHinweise()
{
    if (!Optionen())
        return;
    // Each notice above the stored level is shown, and ticking its box stores that level. A stored
    // level below 3 shows notice 3 and then notice 4 in the same start, even if 3 was left
    // unticked.
    int32_t gelesen = Optionen()->ReadNewFunc();
    if (gelesen < 3) {
        DlgNewFunc3->CheckBoxChecked = false;
        DialogAusfuehren(*DlgNewFunc3);
        if (DlgNewFunc3->CheckBoxChecked)
            Optionen()->WriteNewFunc(3);
        gelesen = 3;
    }
    if (gelesen < 4) {
        DlgNewFunc4->CheckBoxChecked = false;
        DialogAusfuehren(*DlgNewFunc4);
        if (DlgNewFunc4->CheckBoxChecked)
            Optionen()->WriteNewFunc(4);
    }
}

// The root defaults to a Zeitkorb folder in the personal folder, and the subfolder paths are
// derived from it. A missing root, data or layout folder makes the hook ask for a new root, after
// which the paths are derived again and the root is stored.
void TFrmMain::VerzeichnisseEinrichten()
{
    if (RootPath.isEmpty())
        RootPath = GetPersonalFolder() + QStringLiteral("Zeitkorb") + PathDelim;
    if (!RootPath.endsWith(PathDelim))
        RootPath += PathDelim;
    const auto bilden = [] {
        DatenVerzeichnis = RootPath + QStringLiteral("Daten") + PathDelim;
        DataPath = DatenVerzeichnis;
        PicturePath = RootPath + QStringLiteral("Bilder") + PathDelim;
        GraphicsPath = RootPath + QStringLiteral("Grafik") + PathDelim;
        LayoutPath = RootPath + QStringLiteral("Layouts") + PathDelim;
    };
    bilden();
    bool neu = false;
    if (!OrdnerExistiert(RootPath) || !OrdnerExistiert(DatenVerzeichnis) || !OrdnerExistiert(LayoutPath)) {
        if (MainHooks().DatenVerzeichnisWaehlen) {
            MainHooks().DatenVerzeichnisWaehlen(RootPath);
            if (!RootPath.endsWith(PathDelim))
                RootPath += PathDelim;
        }
        bilden();
        if (Optionen())
            Optionen()->WriteRootPath();
        neu = true;
    }
    ExportPath = RootPath + QStringLiteral("Exports") + PathDelim;
    for (const QString& ordner : {DatenVerzeichnis, PicturePath, GraphicsPath, LayoutPath, ExportPath})
        QDir().mkpath(ordner.chopped(1));
    // OldLayoutPath is set only while it is still empty.
    if (OldLayoutPath.isEmpty())
        OldLayoutPath = LayoutPath;

    // The program's own text and layout files come from the installed
    // data folder.
    if (neu) {
        // Fresh folders receive the installed text and layout files. Existing ones only get text
        // files that are newer than their copies.
        KopiereDateien(InstallDataPath, QStringLiteral("*.txt"), DatenVerzeichnis, false);
        KopiereDateien(InstallDataPath, QStringLiteral("*.zkl"), LayoutPath, false);
    } else {
        KopiereDateien(InstallDataPath, QStringLiteral("*.txt"), DatenVerzeichnis, true);
    }
}

// Fills the history menu from the options; its entries stay disabled when no click hook is
// registered. With entries, the open button gets a split menu, and without them its menu is
// removed.
void TFrmMain::FillHistoryMenu()
{
    const bool eintraege = Optionen() && Optionen()->HistoryFillMenu(*PMHistory, [this](QAction* Entry) {
        if (MainHooks().HistoryItemClick)
            MainHooks().HistoryItemClick(*this, Entry->data().toInt());
    });
    for (QAction* entry : PMHistory->actions())
        entry->setEnabled(bool(MainHooks().HistoryItemClick));
    if (eintraege) {
        TBDateiOeffnen->setMenu(PMHistory);
        TBDateiOeffnen->setPopupMode(QToolButton::MenuButtonPopup);
    } else {
        TBDateiOeffnen->setMenu(nullptr);
        TBDateiOeffnen->setPopupMode(QToolButton::DelayedPopup);
    }
}

void TFrmMain::DatenLaden()
{
    ReadKalenderDaten();
    LeseSternzeichen();
    if (TerminGruppen) {
        // The stored appointment group is picked (id 0 without options). It goes to the calendar
        // only while the calendar's group id is 0.
        const int32_t id = Optionen() ? Optionen()->ReadTerminGruppe() : 0;
        AktTerminGruppe = TerminGruppen->GetGruppe(id);
        if (FLayoutKalender && FLayoutKalender->TerminGruppeID() == 0)
            FLayoutKalender->SetTerminGruppe(AktTerminGruppe);
    }
    TxtAktOrt->setText(OrtName);
}

// Opens the calendar layout dialog. If it is cancelled while FAutoNew is set and the format is
// still unknown, A4 landscape is used and the layout counts as confirmed. The printer is updated
// in every case after the dialog, and the result tells whether the layout counts as confirmed.
bool TFrmMain::KalenderLayoutBearbeiten()
{
    TMainHooks& hooks = MainHooks();
    if (!hooks.LayoutKalenderDialog || !FLayoutKalender)
        return false;
    bool zeitraum = false;
    bool bestaetigt = hooks.LayoutKalenderDialog(*FLayoutKalender, false, zeitraum);
    if (!bestaetigt && FAutoNew && FLayoutKalender->KalenderFormat() == kfUnbekannt) {
        FLayoutKalender->SetFormat(kfDIN_A4_Querformat, -1);
        bestaetigt = true;
    }
    if (hooks.UpdateDrucker)
        hooks.UpdateDrucker(*this, false);
    if (bestaetigt) {
        if (hooks.UpdateLayout)
            hooks.UpdateLayout(*this);
        // A calendar moved to other years keeps its kind of period, but the
        // shown month may now lie outside it.
        if ((zeitraum || !AktDatumImKalender()) && hooks.InitAktDatum)
            hooks.InitAktDatum(*this);
    }
    return bestaetigt;
}
