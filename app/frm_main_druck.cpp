/*
 * Connects the main window's print, PDF, print-file and export commands to the calendar layout and
 * to the output hooks that the window's owner fills in. DruckBefehleEinrichten builds the extra
 * actions and the message dialogs, wires them to the click handlers and registers this window's
 * functions in MainHooks. DruckBefehleAktualisieren sets which commands are enabled, depending on
 * the layout and on which hooks are set, each time a file menu opens. KalenderDrucken runs the
 * print dialog, the PDF file query and the print routine for the calendar's kind, then offers to
 * store a changed printer in the layout. The print-file commands reach the window only through
 * TFrmMainDruckForm.
 */
#include "app/frm_main_druck.h"

#include "app/dm_zentral.h"
#include "app/druck_datei.h"
#include "app/frm_main.h"
#include "app/frm_main_datei.h"
#include "app/main_hooks.h"
#include "base/basics_system.h"
#include "base/environment.h"
#include "base/program_identity.h"
#include "calendar/layout_kalender.h"
#include "calendar/zkw_felder.h"
#include "calendar_data/ortslage.h"
#include "controls/ext_dlg.h"
#include "document/document_state.h"
#include "output/print/ausgabe_zustand.h"
#include "output/print/dlg_drucken.h"
#include "output/print/drucke_kalender.h"
#include "output/printer/lum_printers.h"
#include "output/printer/printer_drivers.h"
#include "platform/vcl/modal_result.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

// A function-local static, so all files share one set of hooks that exists on first use.
// DruckBefehleEinrichten reads it once, so the owner must fill it before that call.
TAusgabeHooks& AusgabeHooks()
{
    static TAusgabeHooks hooks;
    return hooks;
}

namespace {

// The main window's side of the print file.
class TFrmMainDruckForm : public TDruckDateiForm {
public:
    // Holds only a reference to the window, so it must not outlive it. Here it is used only as a
    // local inside the click handlers.
    explicit TFrmMainDruckForm(TFrmMain& Form) : FForm(Form) {}
    void SetFormEnabled(bool Enabled) override { FForm.SetFormEnabled(Enabled); }
    void DatenNachladen() override { FForm.DatenNachladen(); }
    void ClearInspektor() override { FForm.ClearInspektor(); }
    void EigenschaftenEinklappen() override { FForm.EigenschaftenEinklappen(); }
    void NachLesen() override { FForm.NachLesen(); }
    void InitNachLaden(bool AlsVorlage) override { FForm.InitNachLaden(AlsVorlage); }
    void UpdateCaptions() override { FForm.UpdateCaptions(); }
    // Unlike the other members, it does not forward to the window: it writes the current OrtName
    // straight into the window's place label.
    void OrtAnzeigen() override { FForm.TxtAktOrt->setText(OrtName); }

private:
    TFrmMain& FForm;
};

// With no CheckSave hook the document counts as saved. Otherwise the hook decides, and false stops
// the calling command.
bool Gespeichert(TFrmMain& Form) { return !MainHooks().CheckSave || MainHooks().CheckSave(Form); }

// The first word of the export's folder and file names for a layout
// without a name.
QString KalenderArtName(TKalenderArt Art)
{
    switch (Art) {
    case kaKlappKalender: return QStringLiteral("Klappkalender");
    case kaHeftKalender: return QStringLiteral("Heftkalender");
    case kaBuchKalender: return QStringLiteral("Buchkalender");
    default: return QStringLiteral("Übersicht");
    }
}

// Booklet and book each have their own procedure. Any other kind is split by its basis, so a
// month-based overview gives Monate.
TBilderExportArt ExportArt(const TLayoutKalender& Kalender)
{
    if (Kalender.KalenderArt() == kaHeftKalender)
        return TBilderExportArt::Heft;
    if (Kalender.KalenderArt() == kaBuchKalender)
        return TBilderExportArt::Buch;
    return Kalender.BasisIstMonat() ? TBilderExportArt::Monate : TBilderExportArt::Andere;
}

}  // namespace

// Trimming makes a name of only spaces count as empty, so "  " on a booklet layout gives
// "Heftkalender".
QString AusgabeName(const TLayoutKalender& Kalender)
{
    const QString name = AktLayoutName.trimmed();
    return name.isEmpty() ? KalenderArtName(Kalender.KalenderArt()) : name;
}

// ------------------------------------------------------------ PDF file

TPdfDateiLauf::TPdfDateiLauf(TPrinter& Drucker) : FDriver(dynamic_cast<TPdfDateiDriver*>(Drucker.Driver())) {}

// Clears the file name so that a later job on the same PDF printer cannot write into this run's
// file. FDriver is null when the printer's driver was not a TPdfDateiDriver at construction.
TPdfDateiLauf::~TPdfDateiLauf()
{
    if (FDriver)
        FDriver->SetDateiName(QString());
}

bool TPdfDateiLauf::Erfragen(QWidget* Besitzer, const TLayoutKalender& Kalender)
{
    // Printers other than the PDF printer need no file, so the run goes on.
    if (!FDriver)
        return true;
    QFileDialog dialog(Besitzer, QStringLiteral("PDF-Datei speichern unter ..."), ExportPath,
                       QStringLiteral("PDF-Dateien (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Proposes, for example, "Heftkalender.pdf" in ExportPath. setDefaultSuffix adds ".pdf" when
    // the user types a name without it.
    dialog.selectFile(AusgabeName(Kalender) + QStringLiteral(".pdf"));
    // A cancel, or no selected file, ends the run before any file name is set on the driver.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FDriver->SetDateiName(dialog.selectedFiles().constFirst());
    return true;
}

// ----------------------------------------------------------- print file

void TFrmMain::DruckDateiErzeugen(TStream& Stream) { TDruckDatei::Erzeugen(Stream); }

// TDruckDatei reaches the window only through the local adapter. CheckItems afterwards refreshes
// the menu state.
void TFrmMain::MIDateiDruckAufbereitenClick()
{
    TFrmMainDruckForm form(*this);
    TDruckDatei(&form).Aufbereiten();
    CheckItems();
}

void TFrmMain::MIDateiDruckdateiClick()
{
    // The print file is opened only after the save check passes. The open dialog starts in the
    // temp folder, and an empty result means it was cancelled.
    if (!Gespeichert(*this))
        return;
    TFrmMainDruckForm form(*this);
    const QString datei = form.ODPrintFile(QDir::tempPath());
    if (datei.isEmpty())
        return;
    TDruckDatei(&form).Laden(datei);
    CheckItems();
}

// ------------------------------------------------------------- printing

void TFrmMain::KalenderDrucken()
{
    // Without a layout there is nothing to print.
    TLayoutKalender* kalender = FLayoutKalender.get();
    if (!kalender)
        return;
    TPrinter& drucker = Printer();
    // The layout's orientation is set before the print dialog, which may still change the printer
    // and its settings.
    drucker.SetOrientation(kalender->GetPageOrientation());
    if (!TDlgDrucken::Execute(kalender))
        return;
    {
        // The inner block ends the PDF run, and with it the driver's file name, as soon as
        // printing finishes or an early return leaves the block. Only then is the printer
        // compared.
        TPdfDateiLauf pdf(drucker);
        if (!pdf.Erfragen(this, *kalender))
            return;
        // When less than 128 MB is free, the field images are released before the print.
        if (GetFreeMemoryMB() < 128)
            FFelder->FreeImages(nullptr);
        // The output state lives for the whole print. Appointments are recomputed under it, and
        // the routine is chosen by kind in the same order as ExportArt.
        const TAusgabeZustand ausgabe(*kalender);
        kalender->BerechneTermine();
        if (kalender->KalenderArt() == kaHeftKalender)
            DruckeHeftkalender();
        else if (kalender->KalenderArt() == kaBuchKalender)
            DruckeBuchkalender();
        else if (kalender->BasisIstMonat())
            DruckeMonatsKalender();
        else
            DruckeWochenKalender();
    }
    // Compares the printer actually used with the one stored in the layout. When they differ, Yes
    // stores the used one and marks the layout changed. UpdateDrucker runs on any difference,
    // whatever the answer.
    const QString benutzt = drucker.PrinterName();
    if (benutzt != kalender->SelDrucker()) {
        // The values fill the dialog's two "%s" in order: first the stored printer, then the used
        // one.
        if (MeldungMitWerten(*DlgAndererDrucker, {kalender->SelDrucker(), benutzt}) == mrYes) {
            kalender->SetSelDrucker(benutzt);
            LayoutGeaendert = true;
        }
        if (MainHooks().UpdateDrucker)
            MainHooks().UpdateDrucker(*this, true);
    }
    CheckItems();
}

// --------------------------------------------------------------- export

void TFrmMain::BilderExportieren(const TGPSize& Groesse)
{
    // Does nothing without a layout, without an export hook, or when the save check fails.
    TLayoutKalender* kalender = FLayoutKalender.get();
    if (!kalender || !AusgabeHooks().BilderExportieren || !Gespeichert(*this))
        return;
    const TAusgabeZustand ausgabe(*kalender);
    kalender->BerechneTermine();
    const QString name = AusgabeName(*kalender);
    // ExportPath is joined without a separator, so it must end in one. For the name "Heftkalender"
    // the folder is ExportPath + "Heftkalender/" and the file base is that folder +
    // "Heftkalender".
    const QString ordner = ExportPath + name + QLatin1Char('/');
    // mkpath also creates missing parent folders. Its result is not checked.
    QDir().mkpath(ordner);
    AusgabeHooks().BilderExportieren(ExportArt(*kalender), ordner + name, Groesse);
}

void TFrmMain::DruckExport()
{
    // Checks the layout and the hook again, because the command can be reached through MainHooks
    // and not only through a menu entry.
    if (FLayoutKalender && AusgabeHooks().DruckExport)
        AusgabeHooks().DruckExport(*FLayoutKalender);
}

void TFrmMain::DruckAuftrag()
{
    // The layout name is passed trimmed but without AusgabeName's fallback to the kind, so it can
    // be empty.
    if (FLayoutKalender && AusgabeHooks().DruckAuftrag)
        AusgabeHooks().DruckAuftrag(*FLayoutKalender, AktLayoutName.trimmed(), this);
}

// ---------------------------------------------------------------- set-up

void TFrmMain::DruckBefehleEinrichten()
{
    MIDateiDruckAufbereiten = new QAction(QStringLiteral("Druck &aufbereiten ..."), this);
    MIDateiDruckAufbereiten->setObjectName(QStringLiteral("MIDateiDruckAufbereiten"));
    MIDateiDruckAufbereiten->setStatusTip(QStringLiteral("Erzeugt eine Druckdatei zum Versand\nan ") + ProgTitle +
                                          QStringLiteral("-Druckservice"));
    // The print-preparation and print-order actions start hidden, and nothing here shows them.
    MIDateiDruckAufbereiten->setVisible(false);
    AcDateiKalDruck = new QAction(QStringLiteral("Kalender-Druckauftrag ..."), this);
    AcDateiKalDruck->setObjectName(QStringLiteral("AcDateiKalDruck"));
    AcDateiKalDruck->setVisible(false);
    MIDateiDruckdatei->setText(QStringLiteral("Druckdatei laden ..."));
    MIDateiKomplSeite->setText(QStringLiteral("Komplette Kalenderseite"));
    ACDateiVorlagen = new QAction(QStringLiteral("Kalender-Vorlage auswählen ..."), this);
    ACDateiVorlagen->setObjectName(QStringLiteral("ACDateiVorlagen"));
    ACDateiVorlagen->setStatusTip(QStringLiteral("Auswahl einer Kalender-Vorlage\nfür einen neuen Kalender"));
    AcEditPasteBild->setText(QStringLiteral("Bild aus Zwischenablage einfügen"));
    AcEditPasteBild->setStatusTip(QStringLiteral("Erzeugt ein neues Bild-Objekt\nmit dem Bild in der Zwischenablage"));
    AcEditPasteBilder->setText(QStringLiteral("Bilder aus Zwischenablage einfügen"));
    AcEditPasteBilder->setStatusTip(
        QStringLiteral("Erzeugt ein neues Kalenderbilder-Objekt\nmit den Bilder in der Zwischenablage"));
    // The sheet popup gets its own pair of actions that copy only the text. Their enabled state is
    // copied from the edit actions each time the popup opens, and they call the paste handlers
    // with true instead of false.
    PMEditPasteBild = PMBlatt->addAction(AcEditPasteBild->text());
    PMEditPasteBilder = PMBlatt->addAction(AcEditPasteBilder->text());

    // Inserts into every QMenu that holds the load action: preparation and order before the
    // complete-page entry, templates before load. Each such menu refreshes its enabled states when
    // it opens.
    for (QObject* objekt : MIDateiDruckdatei->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(objekt)) {
            menu->insertAction(MIDateiKomplSeite, MIDateiDruckAufbereiten);
            menu->insertAction(MIDateiKomplSeite, AcDateiKalDruck);
            menu->insertAction(MIDateiDruckdatei, ACDateiVorlagen);
            connect(menu, &QMenu::aboutToShow, this, &TFrmMain::DruckBefehleAktualisieren);
        }
    TBDatei->addAction(ACDateiVorlagen);
    connect(PMBlatt, &QMenu::aboutToShow, this, [this] {
        PMEditPasteBild->setEnabled(AcEditPasteBild->isEnabled());
        PMEditPasteBilder->setEnabled(AcEditPasteBilder->isEnabled());
    });

    connect(MIDateiDruckAufbereiten, &QAction::triggered, this, &TFrmMain::MIDateiDruckAufbereitenClick);
    connect(AcDateiKalDruck, &QAction::triggered, this, &TFrmMain::DruckAuftrag);
    connect(MIDateiDruckdatei, &QAction::triggered, this, &TFrmMain::MIDateiDruckdateiClick);
    connect(MIDateiKomplSeite, &QAction::triggered, this, &TFrmMain::MIDateiKomplSeiteClick);
    connect(ACDateiVorlagen, &QAction::triggered, this, &TFrmMain::ACDateiVorlagenExecute);
    connect(AcEditPasteBild, &QAction::triggered, this, [this] { AcEditPasteBildExecute(false); });
    connect(AcEditPasteBilder, &QAction::triggered, this, [this] { AcEditPasteBilderExecute(false); });
    connect(PMEditPasteBild, &QAction::triggered, this, [this] { AcEditPasteBildExecute(true); });
    connect(PMEditPasteBilder, &QAction::triggered, this, [this] { AcEditPasteBilderExecute(true); });

    // Built once and reused. MeldungMitWerten fills the "%s" placeholders in order each time the
    // dialog is shown.
    DlgPasteBilder = NeueMeldung(this, QStringLiteral("Mehrere Bilder in Zwischenablage:"), mtWarning,
                                 {QStringLiteral("In der Zwischenablage befinden sich %s Bilder."),
                                  QStringLiteral("Jedes dieser Bilder erzeugt ein eigenes Bild-Objekt."),
                                  QStringLiteral("Es werden also %s neue Bild-Objekte erzeugt."), QString(),
                                  QStringLiteral("Mit dem Einfügen fortfahren?")},
                                 BtnSet({mbYes, mbAbort}));
    DlgAndererDrucker = NeueMeldung(this, QStringLiteral("Anderer Drucker:"), mtConfirmation,
                                    {QStringLiteral("Es wurde ein anderer Drucker zur Ausgabe ausgewählt,"),
                                     QStringLiteral("als beim Kalenderlayout angegeben wurde (\"%s\") ."), QString(),
                                     QStringLiteral("Soll der aktuell ausgewählte Drucker (\"%s\")"),
                                     QStringLiteral("in das Kalenderlayout eingetragen werden?")},
                                    BtnSet({mbYes, mbNo}));

    TMainHooks& hooks = MainHooks();
    // BilderExportieren and DruckExport are registered only when their output hook is already set
    // at this point. A hook set later gets no main-window entry.
    hooks.KalenderDrucken = [](TFrmMain& Form) { Form.KalenderDrucken(); };
    if (AusgabeHooks().BilderExportieren)
        hooks.BilderExportieren = [](TFrmMain& Form, int32_t Groesse) {
            const TLayoutKalender* kalender = Form.LayoutKalender();
            if (!kalender)
                return;
            // Maps the entry's code to one of the layout's picture sizes: BildGroesseKlein gives
            // small, BildGroesseGross gives large, and any other value, BildGroesseDruck included,
            // gives the print size.
            Form.BilderExportieren(Groesse == BildGroesseKlein   ? kalender->GetBmpSmallSize()
                                   : Groesse == BildGroesseGross ? kalender->GetBmpLargeSize()
                                                                 : kalender->GetBmpPrintSize());
        };
    if (AusgabeHooks().DruckExport)
        hooks.DruckExport = [](TFrmMain& Form) { Form.DruckExport(); };
    // Sets the initial enabled states before any menu has opened.
    DruckBefehleAktualisieren();
}

void TFrmMain::DruckBefehleAktualisieren()
{
    // The complete page exists only for booklet calendars, which matches the check in
    // MIDateiKomplSeiteClick.
    MIDateiKomplSeite->setEnabled(FLayoutKalender && FLayoutKalender->KalenderArt() == kaHeftKalender);
    ACDateiVorlagen->setEnabled(bool(MainHooks().VorlageWaehlen));
    AcDateiKalDruck->setEnabled(bool(AusgabeHooks().DruckAuftrag));
}
