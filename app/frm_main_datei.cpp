// The main window's "Datei" commands: new calendar, open and save with the
// history, the question before changes are dropped, printing with the
// layout's printer, the printer drop-down and set-up, the picture and font
// exports, the refresh after reading or changing a layout, and closing.

#include "app/frm_main_datei.h"

#include "app/frm_main.h"
#include "app/frm_main_druck.h"
#include "app/main_hooks.h"
#include "base/basics_forms.h"
#include "base/environment.h"
#include "base/layout_fonts.h"
#include "base/program_environment.h"
#include "base/program_identity.h"
#include "controls/zoom_track_bar.h"
#include "app/zkw_painter.h"
#include "base/zkw_options.h"
#include "calendar/layout_kalender.h"
#include "calendar/zkw_felder.h"
#include "calendar/feier_bilder.h"
#include "calendar_data/layout_feiertage.h"
#include "calendar_data/feiertage.h"
#include "calendar_data/feiertage_helper.h"
#include "calendar_data/ferien_urlaub.h"
#include "calendar_data/termin_gruppen.h"
#include "app/dm_zentral.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "document/zoom_thread.h"
#include "output/print/drucke_kalender.h"
#include "output/printer/dlg_select_printer.h"
#include "output/printer/lum_printers.h"
#include "output/printer/printer_setup.h"
#include "platform/vcl/modal_result.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Asks the main window's CheckSave before it closes.
class TSchliessenFrage : public QObject {
public:
    // Installed on the main window in DateiBefehleEinrichten; only that window's Close events are
    // handled.
    explicit TSchliessenFrage(TFrmMain& Form) : FForm(Form) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // Returning false lets every other event pass through unchanged.
        if (Watched != &FForm || Event->type() != QEvent::Close)
            return false;
        // While a text path or rectangle is edited the window cannot close.
        if (FForm.BedienungGesperrt() || !FForm.CheckSave()) {
            // Ignoring the event and returning true keeps the window open.
            Event->ignore();
            return true;
        }
        // The zoom thread is stopped and the layout emptied only once closing is certain;
        // returning false then lets the close go ahead.
        if (ZoomThread)
            ZoomThread->Terminate();
        FForm.LayoutDatei().LayoutLeeren();
        return false;
    }

private:
    TFrmMain& FForm;
};

// Matches the caption exactly, access-key & included, so callers pass "&Datei"; without such a
// menu it returns null and callers skip their steps.
QMenu* MenueVon(QMenuBar* Leiste, const QString& Titel)
{
    for (QAction* eintrag : Leiste->actions())
        if (eintrag->menu() && eintrag->text() == Titel)
            return eintrag->menu();
    return nullptr;
}

}  // namespace

// Each entry becomes one Info line, so empty strings give empty lines; Knoepfe 0 keeps the
// dialog's default buttons.
std::unique_ptr<TExtDialog> NeueMeldung(QWidget* Owner, const QString& Titel, TMsgDlgType Typ,
                                        const QStringList& Zeilen, TBtnSystemSet Knoepfe)
{
    auto dialog = std::make_unique<TExtDialog>(Owner);
    dialog->Title = Titel;
    dialog->DialogType = Typ;
    for (const QString& zeile : Zeilen)
        dialog->Info.Add(zeile);
    if (Knoepfe != 0)
        dialog->SetBtnSystem(Knoepfe);
    return dialog;
}

// Fills the %s and %d placeholders of all Info lines with Werte, in order across the lines;
// placeholders left without a value stay as they are, spare values are unused, and any other % is
// skipped. Example: "Möchten Sie die Änderungen in \"%s\" speichern?" with {"Plan"} shows the name
// in the quotes. The template is put back afterwards, so the dialog can be used again.
int32_t MeldungMitWerten(TExtDialog& Dialog, const QStringList& Werte)
{
    const QStringList vorlage = Dialog.Info.ToQStringList();
    Dialog.Info.Clear();
    qsizetype wert = 0;
    for (QString zeile : vorlage) {
        // A % as the last character of a line ends the scan for that line.
        for (qsizetype i = 0; (i = zeile.indexOf(QLatin1Char('%'), i)) >= 0 && i + 1 < zeile.size();) {
            const QChar art = zeile[i + 1];
            if ((art == QLatin1Char('s') || art == QLatin1Char('d')) && wert < Werte.size()) {
                zeile.replace(i, 2, Werte[wert]);
                // Jumps past the inserted value, so a % inside it is never replaced in turn.
                i += Werte[wert++].size();
            } else {
                ++i;
            }
        }
        Dialog.Info.Add(zeile);
    }
    const int32_t ergebnis = DialogAusfuehren(Dialog);
    Dialog.Info.Clear();
    for (const QString& zeile : vorlage)
        Dialog.Info.Add(zeile);
    return ergebnis;
}

// Creates the Datei actions, menus and dialogs and registers the hooks; CheckSave, printing and
// the back-side question use the dialogs made here.
void TFrmMain::DateiBefehleEinrichten()
{
    // The new actions are owned by the window through their QObject parent.
    const auto eintrag = [this](const char* Name, const QString& Caption) {
        auto* action = new QAction(Caption, this);
        action->setObjectName(QString::fromLatin1(Name));
        return action;
    };
    AcDateiNeu->setText(QStringLiteral("&Neu ..."));
    AcDateiNeu->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    AcDateiOeffnen->setText(QStringLiteral("&Öffnen ..."));
    AcDateiOeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    AcDateiSpeichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    AcDateiDrucken->setText(QStringLiteral("&Drucken"));
    AcDateiDrucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    AcDateiMengenDruck->setText(QStringLiteral("&Mengendruck"));
    AcDateiMengenDruck->setVisible(false);
    AcDateiMengenDruck->setEnabled(false);
    AcDruckerEinrichten->setText(QStringLiteral("Drucker &einrichten..."));
    MIDateiShopBilder->setText(QStringLiteral("Shopbilder erstellen"));
    MIDateiWebBilder->setText(QStringLiteral("Web-Bilder erstellen"));
    MIDateiExportJPEG->setText(QStringLiteral("JPEGs exportieren"));
    MIDateiSchriften->setText(QStringLiteral("Schriften exportieren"));
    MIDateiExport = eintrag("MIDateiExport", QStringLiteral("Export für Druckerei ..."));
    AcDateiBeenden = eintrag("AcDateiBeenden", QStringLiteral("&Beenden"));

    if (QMenu* datei = MenueVon(menuBar(), QStringLiteral("&Datei"))) {
        datei->addAction(MIDateiExport);
        datei->addSeparator();
        datei->addAction(AcDateiBeenden);
    }
    // The printer drop-down of the tool bar: the other printers, a line and
    // the set-up; the line and the set-up entry are never removed (tag -1).
    PMDrucken = PMDrucker;
    // Hides the menu's own entry, so the menu is reached only through the print button's
    // drop-down.
    PMDrucken->menuAction()->setVisible(false);
    MIDruLine = PMDrucken->addSeparator();
    MIDruLine->setData(-1);
    MIDruEinrichten = PMDrucken->addAction(QStringLiteral("Drucker &auswählen/einrichten..."));
    MIDruEinrichten->setStatusTip(QStringLiteral("Drucker auswählen bzw. einrichten"));
    MIDruEinrichten->setData(-1);
    TBDateiDrucken = new QToolButton(TBDatei);
    TBDateiDrucken->setObjectName(QStringLiteral("TBDateiDrucken"));
    TBDateiDrucken->setDefaultAction(AcDateiDrucken);
    TBDateiDrucken->setMenu(PMDrucken);
    // A click on the button prints on the current printer; its arrow opens the printer list.
    TBDateiDrucken->setPopupMode(QToolButton::MenuButtonPopup);
    TBDatei->addWidget(TBDateiDrucken);

    connect(AcDateiNeu, &QAction::triggered, this, &TFrmMain::AcDateiNeuExecute);
    connect(AcDateiOeffnen, &QAction::triggered, this, [this] {
        if (CheckSave())
            FLayoutDatei->LayoutOeffnen(QString());
        CheckItems();
    });
    connect(AcDateiSpeichern, &QAction::triggered, this, [this] { FLayoutDatei->LayoutSpeichern(false); });
    connect(AcDateiSpeichernUnter, &QAction::triggered, this, [this] { FLayoutDatei->LayoutSpeichern(true); });
    const auto drucken = [this](bool Menge) {
        // Both commands use the same hook; FMengenDruck is set before it runs, and the preview is
        // refreshed after it.
        FMengenDruck = Menge;
        if (MainHooks().KalenderDrucken)
            MainHooks().KalenderDrucken(*this);
        LWPreview->LayoutUpdate();
    };
    connect(AcDateiDrucken, &QAction::triggered, this, [drucken] { drucken(false); });
    connect(AcDateiMengenDruck, &QAction::triggered, this, [drucken] { drucken(true); });
    connect(AcDruckerEinrichten, &QAction::triggered, this, &TFrmMain::AcDruckerEinrichtenExecute);
    connect(MIDruEinrichten, &QAction::triggered, AcDruckerEinrichten, &QAction::trigger);
    const auto bilder = [this](int32_t Groesse) {
        if (MainHooks().BilderExportieren)
            MainHooks().BilderExportieren(*this, Groesse);
    };
    connect(MIDateiShopBilder, &QAction::triggered, this, [bilder] { bilder(BildGroesseKlein); });
    connect(MIDateiWebBilder, &QAction::triggered, this, [bilder] { bilder(BildGroesseGross); });
    connect(MIDateiExportJPEG, &QAction::triggered, this, [bilder] { bilder(BildGroesseDruck); });
    connect(MIDateiExport, &QAction::triggered, this, [this] {
        if (MainHooks().DruckExport)
            MainHooks().DruckExport(*this);
    });
    connect(MIDateiSchriften, &QAction::triggered, this, &TFrmMain::MIDateiSchriftenClick);
    connect(AcDateiBeenden, &QAction::triggered, this, &QWidget::close);
    // The filter is kept in a member and installed on the window itself.
    FSchliessenFrage = std::make_unique<TSchliessenFrage>(*this);
    installEventFilter(FSchliessenFrage.get());
    // The entries follow their hooks each time the menu opens.
    if (QMenu* datei = MenueVon(menuBar(), QStringLiteral("&Datei")))
        connect(datei, &QMenu::aboutToShow, this, [this] {
            const TMainHooks& hooks = MainHooks();
            AcDateiNeu->setEnabled(bool(hooks.LayoutKalenderDialog));
            for (QAction* export_ : {MIDateiShopBilder, MIDateiWebBilder, MIDateiExportJPEG})
                export_->setEnabled(bool(hooks.BilderExportieren));
            MIDateiExport->setEnabled(bool(hooks.DruckExport));
            // The tool tip shows the current printer's name, and is empty when there is no
            // printer.
            AcDateiDrucken->setToolTip(FPrinterFound ? Printer().PrinterName() : QString());
        });
    // The initial state is set here too, because aboutToShow only runs when the menu opens, while
    // the action is also on the tool bar.
    AcDateiNeu->setEnabled(bool(MainHooks().LayoutKalenderDialog));

    // CheckSave fills the %s with the layout's name.
    DlgAenderungen = NeueMeldung(this, QStringLiteral("Änderungen speichern?"), mtConfirmation,
                                 {QStringLiteral("Möchten Sie die Änderungen in \"%s\" speichern?")},
                                 BtnSet({mbYes, mbNo, mbCancel}));
    // The "%s" line is filled by DruckeRueckseiten with the text for the chosen way of turning the
    // sheets.
    DlgDruRueckseite = NeueMeldung(
        this, QStringLiteral("Bestätigung!"), mtConfirmation,
        {QStringLiteral("Warten Sie bis der aktuelle Druckvorgang vollständig"),
         QStringLiteral("beendet ist und legen Sie dann den kompletten,"),
         QStringLiteral("bedruckten Blätter-Stapel umgekehrt in den Drucker."),
         QStringLiteral("Dabei muss das 1. gedruckte Blatt wieder"), QStringLiteral("als erstes bedruckt werden."),
         QString(), QStringLiteral("Beachten Sie auch die Einzugsrichtung!"), QStringLiteral("%s"), QString(),
         QStringLiteral("Soll der Druck nun fortgesetzt werden?")},
        BtnSet({mbYes, mbCancel}));
    MsgPrinterError = NeueMeldung(this, QStringLiteral("Hinweis!"), mtInformation,
                                  {QStringLiteral("Der ausgewählte Drucker \"%s\""),
                                   QStringLiteral("ist derzeit nicht verfügbar."), QString(), QStringLiteral("%s")},
                                  BtnSet({mbOK}));

    // These hooks let other modules reach the window's methods through a form reference.
    TMainHooks& hooks = MainHooks();
    hooks.CheckSave = [](TFrmMain& Form) { return Form.CheckSave(); };
    hooks.UpdateDrucker = [](TFrmMain& Form, bool Fragen) { Form.UpdateDrucker(Fragen); };
    hooks.UpdateLayout = [](TFrmMain& Form) { Form.UpdateLayout(); };
    hooks.FillDruckerMenu = [](TFrmMain& Form) { Form.FillDruckerMenu(); };
    hooks.HistoryItemClick = [](TFrmMain& Form, int32_t Index) { Form.HistoryItemClick(Index); };
    // Through the QPointer, the callback returns false once the window is gone instead of using
    // it.
    OnDruckeRueckseiten = [form = QPointer<TFrmMain>(this)](bool Drehen) {
        return form && form->DruckeRueckseiten(Drehen);
    };
    FillHistoryMenu();
    FillDruckerMenu();
}

// ------------------------------------------------------------ documents

bool TFrmMain::CheckSave()
{
    // True means the caller may go on. Yes saves, and a failed save returns false; No drops the
    // changes; Cancel, or closing the dialog, returns false.
    if (!LayoutGeaendert)
        return true;
    const QString name = AktLayoutName.isEmpty() ? QStringLiteral("<ohne Namen>") : AktLayoutName;
    const int32_t antwort = MeldungMitWerten(*DlgAenderungen, {name});
    if (antwort == mrYes) {
        if (!FLayoutDatei->LayoutSpeichern(false))
            return false;
    } else if (antwort != mrNo) {
        return false;
    }
    // The flag is also cleared after No, so the question is not asked again for the same changes.
    LayoutGeaendert = false;
    return true;
}

void TFrmMain::AcDateiNeuExecute()
{
    TMainHooks& hooks = MainHooks();
    if (!hooks.LayoutKalenderDialog || !FLayoutKalender || !CheckSave())
        return;
    // Options and data are read again, when flagged, before the dialog shows them.
    if (DatenNeuLaden) {
        if (Optionen())
            Optionen()->ReadOptions(OptFileName);
        DatenLaden();
        DatenNeuLaden = false;
    }
    bool zeitraum = false;
    bool bestaetigt = hooks.LayoutKalenderDialog(*FLayoutKalender, true, zeitraum);
    // With FAutoNew set, a declined dialog still yields an A4 landscape calendar; the flag is
    // cleared after every call that reaches this point.
    if (!bestaetigt && FAutoNew) {
        FLayoutKalender->SetFormat(kfDIN_A4_Querformat, -1);
        FLayoutKalender->UpdateKalenderEnde();
        bestaetigt = true;
    }
    FAutoNew = false;
    if (!bestaetigt)
        return;
    // Everything tied to the old calendar is cleared: selection, undo, layout contents, names,
    // current object, inspector and holiday pictures.
    FLayoutKalender->Reset();
    UpdateSeitenTabs();
    if (Optionen() && FLayoutKalender->TerminGruppe())
        Optionen()->WriteTerminGruppe(FLayoutKalender->TerminGruppe()->IntID());
    if (EditHelper)
        EditHelper->ClearSelBuffer();
    if (UndoRedo)
        UndoRedo->Clear();
    FLayoutDatei->LayoutLeeren();
    AktLayoutName.clear();
    AktLayoutFile.clear();
    AktFeld = nullptr;
    ClearInspektor();
    if (Feiertage)
        Feiertage->AlleVerwenden();
    if (FeierBilder)
        FeierBilder->Clear();
    UpdateCaptions();
    ZTBZoom->SetPosition(100);
    if (hooks.UpdateScrollBars)
        hooks.UpdateScrollBars(*this);
    CheckItems();
    FAktSeitenIdx = -1;
    TCPreviewChange();
    UpdateDrucker(false);
    UpdateLayout();
    // Cleared after the updates, so the fresh calendar counts as unchanged.
    LayoutGeaendert = false;
    // A new calendar of the same kind of period may lie elsewhere in time:
    // its objects would paint months outside it.
    if ((zeitraum || !AktDatumImKalender()) && hooks.InitAktDatum)
        hooks.InitAktDatum(*this);
}

void TFrmMain::HistoryItemClick(int32_t Index)
{
    // An empty name makes the history menu be rebuilt instead of opening a file; CheckItems runs
    // even when CheckSave refused.
    const QString datei = Optionen() ? Optionen()->HistoryFileName(Index) : QString();
    if (datei.isEmpty()) {
        FillHistoryMenu();
        return;
    }
    if (CheckSave())
        FLayoutDatei->LayoutOeffnen(datei);
    CheckItems();
}

// Refreshes the window after a layout or template has been read. A template takes the current
// appointment group and offers the printer choice whenever printers exist; a layout keeps its own
// group and asks only when its printer is missing.
void TFrmMain::InitNachLaden(bool AlsVorlage)
{
    const TMainHooks& hooks = MainHooks();
    UpdateCaptions();
    if (EditHelper)
        EditHelper->ClearSelBuffer();
    if (UndoRedo)
        UndoRedo->Clear();
    if (hooks.UpdateScrollBars)
        hooks.UpdateScrollBars(*this);
    if (hooks.InitAktDatum)
        hooks.InitAktDatum(*this);
    LayoutGeaendert = false;
    UpdateSeitenTabs();
    if (FLayoutKalender) {
        // The status window is hidden before the printer dialog opens. The layout is marked as
        // changed even when no printer is chosen, and this happens after the reset above, so the
        // choice counts as a change.
        const auto druckerWaehlen = [this](const QString& Fehlend) {
            if (OnHideStatusWindow)
                OnHideStatusWindow();
            const QString gewaehlt = Fehlend.isEmpty() ? TDlgSelectPrinter::Execute()
                                                       : TDlgSelectPrinter::Execute(Fehlend);
            if (!gewaehlt.isEmpty())
                FLayoutKalender->SetSelDrucker(gewaehlt);
            LayoutGeaendert = true;
        };
        if (AlsVorlage) {
            FLayoutKalender->SetTerminGruppe(AktTerminGruppe);
            if (FPrinterFound)
                druckerWaehlen(QString());
        } else {
            AktTerminGruppe = FLayoutKalender->TerminGruppe();
            if (FPrinterFound && !Printer().PrinterFound(FLayoutKalender->SelDrucker()))
                druckerWaehlen(FLayoutKalender->SelDrucker());
        }
        AcAnzeigeMarkT->setVisible(FLayoutKalender->KalenderArt() == kaHeftKalender ||
                                   FLayoutKalender->KalenderArt() == kaBuchKalender);
        AcAnzeigeAnschnitte->setVisible(FLayoutKalender->Anschnitte());
    }
    UpdateDrucker(false);
    UpdateLayout();
    ZTBZoom->SetPosition(100);
    if (FPainter)
        FPainter->SetZoomed(false);
    CheckItems();
}

// Copies the calendar's appointment group, state and holidays into the window's current selection.
void TFrmMain::KalenderAuswahlUebernehmen()
{
    if (!FLayoutKalender)
        return;
    AktTerminGruppe = FLayoutKalender->TerminGruppe();
    AktBundesland = FLayoutKalender->Bundesland();
    SetAktStaat(FLayoutKalender->Feiertage());
}

void TFrmMain::UpdateLayout()
{
    TLayoutKalender* kalender = FLayoutKalender.get();
    if (!kalender)
        return;
    const TMainHooks& hooks = MainHooks();
    if (hooks.UpdateViewport)
        hooks.UpdateViewport(*this);
    CheckFormatItems();
    if (FPrinterFound)
        Printer().SetOrientation(kalender->GetPageOrientation());
    const TKalenderArt art = kalender->KalenderArt();
    AcAnzeigeMarkT->setVisible(art == kaHeftKalender || art == kaBuchKalender);
    AcAnzeigeAnschnitte->setVisible(kalender->Anschnitte());
    AcAnzeigeAnschnitte->setChecked(MarkAnschnitte);
    AcAnzeigeHeftung->setVisible(art == kaKlappKalender);
    DruckBefehleAktualisieren();
    // Area sizes are updated before LWPreview->LayoutUpdate runs, and book calendars get the book
    // pictures for the area commands.
    kalender->UpdateBereichGroessen();
    KalenderAuswahlUebernehmen();
    BereichsBilderSetzen(art == kaBuchKalender);
    AktFeiertageBerechnen(AktJahr, true);
    LWPreview->LayoutUpdate();
    UpdateCaptions();
    if (hooks.UpdateScrollBars)
        hooks.UpdateScrollBars(*this);
    CheckBereichItems();
    UpdateSeitenTabs();
    FAktSeitenIdx = -1;
    TCPreviewChange();
}

// -------------------------------------------------------------- printer

void TFrmMain::UpdateDrucker(bool Fragen)
{
    TLayoutKalender* kalender = FLayoutKalender.get();
    if (!kalender || !FPrinterFound) {
        FillDruckerMenu();
        AcAnzeigeMarkB->setVisible(false);
        return;
    }
    TPrinter& drucker = Printer();
    const QString aktuell = drucker.PrinterName();
    if (Fragen && aktuell != kalender->SelDrucker()) {
        if (MeldungMitWerten(*DlgAndererDrucker, {kalender->SelDrucker(), aktuell}) == mrYes) {
            kalender->SetSelDrucker(aktuell);
            LayoutGeaendert = true;
        } else {
            drucker.SetPrinterName(kalender->SelDrucker());
        }
    } else if (aktuell != kalender->SelDrucker() && drucker.PrinterFound(kalender->SelDrucker())) {
        drucker.SetPrinterName(kalender->SelDrucker());
    }
    drucker.SetSheetSize(kalender->AktBlattFormat());
    drucker.SetOrientation(kalender->GetPageOrientation());
    kalender->GetDruckbereich();
    FillDruckerMenu();
    // The mark command is shown only when the printer offers the layout's sheet size.
    AcAnzeigeMarkB->setVisible(FPrinterFound && drucker.SheetSizeAvailable(kalender->AktBlattFormat()));
}

void TFrmMain::FillDruckerMenu()
{
    if (!PMDrucken)
        return;
    // Only printer entries carry an index of 0 or more; the line and the set-up entry carry -1 and
    // stay.
    for (QAction* eintrag : PMDrucken->actions())
        if (eintrag->data().toInt() >= 0)
            delete eintrag;
    if (!FPrinterFound)
        return;
    TPrinter& drucker = Printer();
    const TStringList& liste = drucker.Printers();
    const int32_t aktuell = drucker.PrinterIndex();
    QAction* vor = MIDruLine;
    // Walks the list backwards and inserts each entry before the previous one, so the menu keeps
    // the list's order above the line. Example: printers A, B and C with B current give A, C, then
    // the line. The current printer is left out, and each entry keeps its index.
    for (int32_t i = liste.Count() - 1; i >= 0; --i) {
        if (i == aktuell)
            continue;
        auto* eintrag = new QAction(QStringLiteral("Drucken auf ") + liste[i], PMDrucken);
        eintrag->setData(i);
        connect(eintrag, &QAction::triggered, this, [this, i] { DruckenAuf(i); });
        PMDrucken->insertAction(vor, eintrag);
        vor = eintrag;
    }
}

// Prints once on another printer. The destructor of TZurueck restores the previous printer, sheet
// size, orientation, print area and preview on any return or exception.
void TFrmMain::DruckenAuf(int32_t PrinterIndex)
{
    TLayoutKalender* kalender = FLayoutKalender.get();
    if (!kalender || !MainHooks().KalenderDrucken)
        return;
    TPrinter& drucker = Printer();
    const int32_t vorher = drucker.PrinterIndex();
    // The previous printer comes back also when printing fails.
    struct TZurueck {
        TFrmMain& Form;
        TPrinter& Drucker;
        TLayoutKalender& Kalender;
        int32_t Index;
        ~TZurueck()
        {
            Drucker.SetPrinterIndex(Index);
            Drucker.SetSheetSize(Kalender.AktBlattFormat());
            Drucker.SetOrientation(Kalender.GetPageOrientation());
            Kalender.GetDruckbereich();
            Form.LWPreview->LayoutUpdate();
        }
    } zurueck{*this, drucker, *kalender, vorher};
    drucker.SetPrinterIndex(PrinterIndex);
    drucker.SetSheetSize(kalender->AktBlattFormat());
    drucker.SetOrientation(kalender->GetPageOrientation());
    kalender->GetDruckbereich();
    MainHooks().KalenderDrucken(*this);
}

void TFrmMain::AcDruckerEinrichtenExecute()
{
    ShowPrinterFallback(*MsgPrinterError, true);
    TLumPrinterSetup(Printer()).Execute(this);
    ShowPrinterFallback(*MsgPrinterError, false);
    // The sheet size from the set-up is stored in the layout; UpdateDrucker(true) then asks if the
    // printer differs from the layout's.
    if (FLayoutKalender)
        FLayoutKalender->SetSelBlattFormat(Printer().SheetSize());
    UpdateDrucker(true);
    LWPreview->LayoutUpdate();
}

// Returns true when the answer was not Yes, so a return value of true means printing stops.
bool TFrmMain::DruckeRueckseiten(bool Drehen)
{
    const QStringList zeilen =
        Drehen ? QStringList{QStringLiteral("Die Blätter müssen um 180° gedreht werden,"),
                             QStringLiteral("also der Druck der Rückseite steht in Bezug"),
                             QStringLiteral("zur Vorderseite \"auf dem Kopf\".")}
               : QStringList{QStringLiteral("Die Blätter müssen so eingelegt werden,"),
                             QStringLiteral("dass der Druck auf der Rückseite die gleiche"),
                             QStringLiteral("Ausrichtung wie auf der Vorderseite hat.")};
    // The lines are joined into one value, which goes into the dialog's single "%s" line.
    const QString text = zeilen.join(QLatin1Char('\n'));
    return MeldungMitWerten(*DlgDruRueckseite, {text}) != mrYes;
}

// ---------------------------------------------------------------- fonts

void TFrmMain::MIDateiSchriftenClick()
{
    // Cursor and status window come back also on failure.
    struct TZurueck {
        TZurueck()
        {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (OnShowStatusWindow)
                OnShowStatusWindow(QStringLiteral("Verwendete Schriften werden exportiert ..."), 0);
        }
        ~TZurueck()
        {
            QApplication::restoreOverrideCursor();
            if (OnHideStatusWindow)
                OnHideStatusWindow();
        }
    } zurueck;
    // The fonts go into a folder named after the layout below ExportPath; mkpath also creates any
    // missing parent folders.
    const QString ordner = ExportPath + AktLayoutName + QLatin1Char('/');
    QDir().mkpath(ordner);
    // The used fonts are gathered before the export, and only when the field object exists.
    if (TZKWFelder* felder = GetZKWFelder())
        felder->GetUsedFonts();
    ExportUsedFonts(ordner);
}
