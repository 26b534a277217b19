/*
 * The print dialog exists as one instance, owned by the main window or else by a file-local
 * pointer, and is reached through Execute. Run fills the controls from the calendar and printer,
 * shows the dialog modally, and then copies the choices into fields that the Drucke questions
 * answer from. The refreshers chain: UpdateDrucker ends in UpdateBeidseitig, which ends in
 * UpdateBlaetter, so the sheet count and the OK button follow every printer or side change.
 * BtnOKClick checks format and fit, and it closes the dialog only when both pass.
 */
#include "output/print/dlg_drucken.h"

#include "base/basics_forms.h"
#include "calendar/layout_kalender.h"
#include "controls/app_help.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "output/print/dialog_bausteine.h"
#include "output/print/druck_plan.h"
#include "output/printer/lum_printers.h"
#include "output/printer/printer_setup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

// A QPointer turns null when the owned dialog is deleted with the main window, so Execute builds a
// new one on the next call.
QPointer<TDlgDrucken> DlgDrucken;

namespace {

constexpr int32_t HelpDrucken = 2500;

// The dialog while no main window owns it.
std::unique_ptr<TDlgDrucken> Unowned;

// Calendar formats that a printer sheet cannot take, by (calendar sheet,
// printer sheet).
bool Unmoeglich(TSheetSize Kalender, TSheetSize Drucker)
{
    // Only these pairs are refused, for example an A1 calendar on an A4 sheet; any other pair is
    // allowed here.
    switch (Kalender) {
    case ssDIN_A2: return Drucker == ssDIN_A5;
    case ssDIN_A1: return Drucker == ssDIN_A5 || Drucker == ssDIN_A4;
    case ssDIN_A5: return Drucker == ssDIN_A2 || Drucker == ssDIN_A1;
    case ssDIN_A4: return Drucker == ssDIN_A1;
    default: return false;
    }
}

}  // namespace

TDlgDrucken::TDlgDrucken(QWidget* Parent) : TSeitenDialog(Parent)
{
    setWindowTitle(QStringLiteral("Kalender drucken ..."));
    SetWidgetHelpContext(this, HelpDrucken);
    BuildForm();
    BuildMessages();
}

TDlgDrucken::~TDlgDrucken() = default;

void TDlgDrucken::BuildForm()
{
    auto* layout = new QVBoxLayout(this);

    auto* PnDrucker = new QWidget;
    auto* druckerGrid = new QGridLayout(PnDrucker);
    TxtDrucker = Info(druckerGrid, QStringLiteral("Der Druck erfolgt auf: "));
    TxtSeitengroesse = Info(druckerGrid, QStringLiteral("Ausgewählte Seitengröße:"));
    BtnEinstellungen = Knopf(bkPrinter, QStringLiteral("Einstellungen"), PnDrucker);
    BtnEinstellungen->setFixedWidth(140);
    // The button spans both rows in the third column.
    druckerGrid->addWidget(BtnEinstellungen, 0, 2, 2, 1);
    layout->addWidget(PnDrucker);

    auto* optionen = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    GBDruckumfang = BaueUmfang(QStringLiteral("Druckumfang:"), QStringLiteral("Kalender komplett ausdrucken:"),
                               QStringLiteral("Anzahl der Druckseiten:"));
    links->addWidget(GBDruckumfang);
    optionen->addLayout(links);

    auto* rechts = new QVBoxLayout;
    GBReihenfolge = Gruppe(QStringLiteral("Druckreihenfolge:"));
    auto* reihenfolge = new QVBoxLayout(GBReihenfolge);
    RBNormal = Radio(QStringLiteral("normal (z.B. Januar bis Dezember)"), reihenfolge);
    RBNormal->setChecked(true);
    RBUmgekehrt = Radio(QStringLiteral("umgekehrt (z.B. Dezember bis Januar)"), reihenfolge);
    rechts->addWidget(GBReihenfolge);

    GBAuftrag = Gruppe(QStringLiteral("Druckauftrag:"));
    auto* auftrag = new QVBoxLayout(GBAuftrag);
    RBEinAuftrag = Radio(QStringLiteral("Komplette Ausgabe als ein Druckauftrag"), auftrag);
    RBEinAuftrag->setChecked(true);
    RBEinzelAuftrag = Radio(QStringLiteral("Jedes Blatt als einzelner Druckauftrag"), auftrag);
    rechts->addWidget(GBAuftrag);

    GBBeidseitig = Gruppe(QStringLiteral("Beidseitiger Druck:"));
    auto* beidseitig = new QVBoxLayout(GBBeidseitig);
    CBDuplexDruck = Check(QStringLiteral("Duplexfunktion nutzen"), beidseitig);
    PnKeinDuplex = new QWidget;
    auto* vonHand = new QVBoxLayout(PnKeinDuplex);
    CBVorderseiten = Check(QStringLiteral("Vorderseiten drucken"), vonHand);
    CBRueckseiten = Check(QStringLiteral("Rückseiten drucken"), vonHand);
    beidseitig->addWidget(PnKeinDuplex);
    rechts->addWidget(GBBeidseitig);

    LumGroupBox1 = BaueZeitraum(QStringLiteral("Druckzeitraum:"));
    rechts->addWidget(LumGroupBox1);
    optionen->addLayout(rechts);
    layout->addLayout(optionen);

    layout->addLayout(Knopfzeile(this, QStringLiteral("Drucken"), BtnOK, BtnCancel, BtnHilfe));

    BtnEinstellungen->OnClick = [this](TObject*) { BtnEinstellungenClick(); };
    BtnOK->OnClick = [this](TObject*) { BtnOKClick(); };
    // Each side option changes which sides count, and so changes the sheet count.
    for (TMyCheckBox* box : {CBDuplexDruck, CBVorderseiten, CBRueckseiten})
        connect(box, &QAbstractButton::clicked, this, [this] { UpdateBeidseitig(); });
}

void TDlgDrucken::BuildMessages()
{
    MsgFormatError = std::make_unique<TExtDialog>(this);
    MsgFormatError->DialogType = mtInformation;
    MsgFormatError->Title = QStringLiteral("Hinweis ...");
    // The %s places take the calendar's and the printer's sheet names passed to ExecuteParams in
    // BtnOKClick.
    for (const char* zeile : {"Der Druck eines %s Kalender-Formates auf", "ein %s Blattformat ist nicht möglich!", "",
                              "Ändern Sie ggf. das Kalender- oder das Blattformat."})
        MsgFormatError->Info.Add(QString::fromUtf8(zeile));

    DlgMehrereBlaetter = std::make_unique<TExtDialog>(this);
    DlgMehrereBlaetter->DialogType = mtWarning;
    DlgMehrereBlaetter->Title = QStringLiteral("Warnung!");
    DlgMehrereBlaetter->SetBtnSystem(BtnSet({mbYes, mbNo}));
    // %d takes the rounded-up number of sheets per page.
    for (const char* zeile :
         {"Eine Kalenderseite wird auf", "%d Blättern ausgegeben!", "", "Soll trotzdem gedruckt werden?"})
        DlgMehrereBlaetter->Info.Add(QString::fromUtf8(zeile));
}

// ------------------------------------------------------------------ calls

bool TDlgDrucken::Execute(TLayoutKalender* LayoutKalender) { return Execute(LayoutKalender, Printer()); }

bool TDlgDrucken::Execute(TLayoutKalender* LayoutKalender, TPrinter& APrinter)
{
    // Created once; later calls reuse it, so its controls keep their previous states.
    if (!DlgDrucken) {
        if (QWidget* owner = MainForm()) {
            DlgDrucken = new TDlgDrucken(owner);
        } else {
            Unowned = std::make_unique<TDlgDrucken>();
            DlgDrucken = Unowned.get();
        }
    }
    return DlgDrucken->Run(LayoutKalender, APrinter);
}

void FreeDlgDrucken() { Unowned.reset(); }

bool TDlgDrucken::Run(TLayoutKalender* LayoutKalender, TPrinter& APrinter)
{
    FPrinter = &APrinter;
    // FDruChanged is cleared after filling, so only a settings change made while this showing is
    // open sets it.
    FUpdating = true;
    ZeigeKalender(*LayoutKalender);
    UpdateReihenfolge();
    UpdateDrucker();
    FUpdating = false;
    FDruChanged = false;

    CenterFormOnMainForm(*this);
    const bool ok = ShowModal() == mrOk;

    // The choices are read whether the dialog closed by OK or by cancel; duplex counts only when
    // the printer allowed it.
    MerkeAuswahl();
    FUmgekehrt = RBUmgekehrt->isChecked();
    FDruckeEinzeln = RBEinzelAuftrag->isChecked();
    FDuplexDruck = CBDuplexDruck->isEnabled() && CBDuplexDruck->isChecked();
    FVorderseiten = CBVorderseiten->isChecked();
    FRueckseiten = CBRueckseiten->isChecked();
    return ok;
}

// ------------------------------------------------------------- questions

bool TDlgDrucken::DruckeSeite(int32_t SeitenID) const { return FKomplett || FSelected.contains(SeitenID); }

bool TDlgDrucken::DruckeTitelseite() const
{
    // With a page selection, the title page prints only when its key HeftTitelseite was checked.
    if (!FKomplett)
        return FSelected.contains(HeftTitelseite);
    // When printing completely, kaHeftKalender always has a title page and kaUebersicht never
    // does, while other kinds follow the enabled check box; without a layout the kaUebersicht rule
    // applies.
    switch (FKalenderLayout ? FKalenderLayout->KalenderArt() : kaUebersicht) {
    case kaHeftKalender: return true;
    case kaUebersicht: return false;
    default: return CBTitelseite->isEnabled() && CBTitelseite->isChecked();
    }
}

bool TDlgDrucken::DruckeSonderseite(int32_t SeitenID) const
{
    if (!FKomplett)
        return FSelected.contains(SeitenID);
    // Same rule as the title page, with the special-page check box.
    switch (FKalenderLayout ? FKalenderLayout->KalenderArt() : kaUebersicht) {
    case kaHeftKalender: return true;
    case kaUebersicht: return false;
    default: return CBSonderseite->isEnabled() && CBSonderseite->isChecked();
    }
}

// ------------------------------------------------------------ refreshing

void TDlgDrucken::UpdateBeidseitig()
{
    const bool beidseitig = FKalenderLayout->BeidseitigerDruck();
    GBBeidseitig->setEnabled(beidseitig);
    if (beidseitig) {
        CBDuplexDruck->setEnabled(FPrinter->CanDuplex());
        // The manual front and back choices apply only while duplex is not in use.
        PnKeinDuplex->setEnabled(!(CBDuplexDruck->isEnabled() && CBDuplexDruck->isChecked()));
    }
    UpdateBlaetter();
}

void TDlgDrucken::UpdateBlaetter()
{
    TLayoutKalender& kalender = *FKalenderLayout;
    // b is the number of sheets per calendar page, and d is the running sheet count.
    float b = kalender.BlaetterProSeite();
    double d = 0;
    if (RBKomplett->isChecked()) {
        d = kalender.AnzahlBlaetter();
        const bool titel = CBTitelseite->isEnabled() && CBTitelseite->isChecked();
        const bool sonder = CBSonderseite->isEnabled() && CBSonderseite->isChecked();
        if (kalender.KalenderArt() == kaBuchKalender) {
            const bool extra = (kalender.VerwTitelseite() && CBTitelseite->isChecked()) ||
                               (kalender.VerwSonderseite() && CBSonderseite->isChecked());
            // A book counts in halves, rounded up to an even total: 12 sheets with an extra page
            // and b = 1 give ceil(6 + 1) * 2 = 14; 13 sheets without one give ceil(6.5) * 2 = 14.
            d = std::ceil(d / 2 + (extra ? b : 0)) * 2;
        } else if (kalender.KalenderArt() != kaHeftKalender) {
            // Kinds other than kaHeftKalender add b sheets for each checked and enabled title or
            // special page: 12 + 1 = 13 with a title page.
            d += (titel ? b : 0) + (sonder ? b : 0);
        }
    } else {
        // A one-sheet page printed on both sides takes two sheets, so three checked pages give 6.
        if (kalender.BeidseitigerDruck() && b == 1)
            b = 2;
        d = double(b) * double(MarkierteSeiten().size());
    }
    // Without duplex, each unchecked side removes half: 13 sheets with fronts only give 6.5,
    // rounded up to 7.
    if (GBBeidseitig->isEnabled() && PnKeinDuplex->isEnabled()) {
        const double haelfte = d / 2;
        if (!CBVorderseiten->isChecked())
            d -= haelfte;
        if (!CBRueckseiten->isChecked())
            d -= haelfte;
    }
    FAnzBlaetter = int32_t(std::ceil(d));
    TxtBlaetter->SetValue(FAnzBlaetter);

    // OK needs at least one sheet and a side to print: no double-sided printing, duplex in use, or
    // a checked front or back.
    const bool seiten = !GBBeidseitig->isEnabled() || (CBDuplexDruck->isEnabled() && CBDuplexDruck->isChecked()) ||
                        (PnKeinDuplex->isEnabled() && (CBVorderseiten->isChecked() || CBRueckseiten->isChecked()));
    BtnOK->setEnabled(FAnzBlaetter >= 1 && seiten);
}

void TDlgDrucken::UpdateReihenfolge()
{
    // The print order is offered only for non-book calendars with at most one page per sheet.
    GBReihenfolge->setEnabled(FKalenderLayout->KalenderArt() != kaBuchKalender &&
                              FKalenderLayout->SeitenProBlatt() <= 1);
}

void TDlgDrucken::UpdateDrucker()
{
    TxtDrucker->SetCaption(FPrinter->PrinterName());
    const TSheetSize blatt = FPrinter->SheetSize();
    if (blatt != ssUnknown)
        TxtSeitengroesse->SetCaption(QStringLiteral("%1 (%2)").arg(SheetSizeName(blatt),
                                                                   PrinterOrientationName(FPrinter->Orientation())));
    else
        TxtSeitengroesse->SetCaption(QStringLiteral("Unbekanntes Format oder kein DIN-Format"));
    // Whether duplex is possible depends on the printer, so the sides and sheets are refreshed
    // after it.
    UpdateBeidseitig();
}

// -------------------------------------------------------------- handlers

void TDlgDrucken::BtnEinstellungenClick()
{
    // A cancelled setup changes nothing.
    if (!TLumPrinterSetup(*FPrinter).Execute(this))
        return;
    FDruChanged = true;
    // The printer's sheet goes to the calendar, and then the calendar's orientation goes back to
    // the printer.
    FKalenderLayout->SetSelBlattFormat(FPrinter->SheetSize());
    FPrinter->SetOrientation(FKalenderLayout->GetPageOrientation());
    UpdateZeitraum();
    UpdateReihenfolge();
    UpdateDrucker();
}

bool TDlgDrucken::FormatMoeglich() const
{
    const TSheetSize drucker = FPrinter->SheetSize();
    // An unknown printer sheet counts as impossible.
    return drucker != ssUnknown && !Unmoeglich(FKalenderLayout->AktBlattFormat(), drucker);
}

void TDlgDrucken::BtnOKClick()
{
    TLayoutKalender& kalender = *FKalenderLayout;
    const auto formatFehler = [&] {
        MsgFormatError->ExecuteParams(
            {SheetSizeName(kalender.AktBlattFormat()), SheetSizeName(FPrinter->SheetSize())});
    };
    if (!FormatMoeglich()) {
        formatFehler();
        return;
    }
    SchreibeDruckbereich();
    const float seitenProBlatt = kalender.SeitenProBlatt();
    // Sheets per calendar page, rounded up: 1.5 gives 2.
    const int32_t a = int32_t(std::ceil(kalender.BlaetterProSeite()));
    const int32_t sw = FPrinter->SheetWidth();
    const int32_t sh = FPrinter->SheetHeight();
    // Pages that must share a sheet but do not fit on it cannot be placed.
    bool passt = true;
    // kaHeftKalender fits only with at most one page per sheet and at most two sheets per page;
    // books, and other kinds with several pages per sheet, must fit their grid on the printer
    // sheet.
    if (kalender.KalenderArt() == kaHeftKalender)
        passt = seitenProBlatt <= 1 && a <= 2;
    else if (kalender.KalenderArt() == kaBuchKalender)
        passt = BuchRaster(sw, sh, kalender.Breite(), kalender.Hoehe()).Passt();
    else if (seitenProBlatt > 1)
        passt = SeitenRaster(sw, sh, kalender.Breite(), kalender.Hoehe()).Passt();
    if (!passt) {
        formatFehler();
        return;
    }
    // More than one sheet per page asks first; any answer but Yes keeps the dialog open.
    if (kalender.KalenderArt() != kaBuchKalender && a > 1 && DlgMehrereBlaetter->ExecuteParams({a}) != mrYes)
        return;
    // Closes the dialog with OK, which Run returns as true.
    SetModalResult(mrOk);
}
