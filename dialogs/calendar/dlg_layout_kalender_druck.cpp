/*
 * Fills the list of print formats, works out the sheet that will be printed on and how many
 * calendar pages fit on it, and shows any problem in red. A printer change sets the printer's
 * name, refills the list and checks again. PruefePapierformat sets FAktBlattFormat and
 * FFormatError and then updates the cut-mark colour and the "Übernehmen" button from them.
 */
#include "dialogs/calendar/dlg_layout_kalender.h"

#include "calendar/blatt_formate.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/image_buttons.h"
#include "controls/info_label.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "output/printer/lum_printers.h"

#include <QPalette>

namespace {

// The label's text in red, or in the window text colour again.
void SetRot(TInfoLabel* Label, bool Rot)
{
    QPalette palette = Label->palette();
    // The normal colour comes from the parent's palette, so clearing the red goes back to the
    // inherited colour and not to the label's own red palette.
    palette.setColor(QPalette::WindowText, Rot ? QColor(Qt::red) : Label->parentWidget()->palette().color(QPalette::WindowText));
    Label->setPalette(palette);
}

}  // namespace

void TDlgLayoutKalender::FillDruckformate()
{
    const bool nurDrucker = CBOnlyAvailSheetSize->Checked();
    CBDruckformat->clear();
    // The first entry, ssUnknown, means automatic: PruefePapierformat then asks DefaultBlattFormat
    // for a sheet.
    CBDruckformat->Items().AddObject(QStringLiteral("automatisch (wie Kalenderformat)"), ssUnknown);
    // Only the range ssDIN_A5 to ssDIN_A3P is offered; with the checkbox ticked, only the sizes
    // the current printer reports as available.
    for (int s = ssDIN_A5; s <= ssDIN_A3P; ++s)
        if (!nurDrucker || Printer().SheetSizeAvailable(TSheetSize(s)))
            CBDruckformat->Items().AddObject(SheetSizeText(TSheetSize(s)), s);
    CBDruckformat->SetValue(FSelBlattFormat);
}

void TDlgLayoutKalender::CBDruckerChange()
{
    // The name must be set before the list is refilled, because FillDruckformate asks Printer()
    // which sizes are available.
    Printer().SetPrinterName(CBDrucker->Text());
    FillDruckformate();
    PruefePapierformat();
}

void TDlgLayoutKalender::PruefePapierformat()
{
    const bool mitAnschnitt = AddAnschnitteAktiv();
    // With no calendar format, nothing is checked and FFormatError is left as it is; "Übernehmen"
    // stays disabled anyway because it needs a format.
    if (FKalenderFormat == kfUnbekannt) {
        FAktBlattFormat = FSelBlattFormat;
        SetRot(TxtAktBlattformat, false);
        TxtAktBlattformat->SetCaption(FSelBlattFormat != ssUnknown ? SheetSizeText(FSelBlattFormat) : QString());
        SetRot(TxtSeitenProBlatt, false);
        TxtSeitenProBlatt->SetCaption(QString());
        TxtSeitenProBlatt->setToolTip(QStringLiteral("Es muss ein Kalenderformat ausgewählt werden!"));
        UpdateBtnUebernehmen();
        return;
    }
    FFormatError = false;
    FAktBlattFormat = FSelBlattFormat != ssUnknown
                          ? FSelBlattFormat
                          : DefaultBlattFormat(FKalenderFormat, FBreite, FHoehe, CBOnlyAvailSheetSize->Checked(),
                                               mitAnschnitt);
    if (FAktBlattFormat == ssUnknown) {
        TxtAktBlattformat->SetCaption(QStringLiteral("Kann nicht ermittelt werden!"));
        SetRot(TxtAktBlattformat, true);
        FFormatError = true;
    } else {
        TxtAktBlattformat->SetCaption(SheetSizeText(FAktBlattFormat));
        SetRot(TxtAktBlattformat, false);
    }
    // A positive code is pages per sheet and 0 means the paper is too small; -1 and -2 are shown
    // as ½ and ¼.
    const int32_t v = SeitenProBlattCode(FKalenderFormat, FBreite, FHoehe, FAktBlattFormat, mitAnschnitt);
    const bool buchOderHeft = FKalenderArt == kaHeftKalender || FKalenderArt == kaBuchKalender;
    // A negative code counts as an error only for booklet and book calendars: v = -1 shows ½ for a
    // wall calendar, but "?" for a booklet calendar.
    if (v == 0 || (v < 0 && buchOderHeft)) {
        TxtSeitenProBlatt->SetCaption(QStringLiteral("?"));
        SetRot(TxtSeitenProBlatt, true);
        TxtSeitenProBlatt->setToolTip(QStringLiteral("Das ausgew. Papierformat ist zu klein\n") +
                                      (v == 0 ? QStringLiteral("für das Kalenderformat!")
                                              : QStringLiteral("für die gewählte Kalenderart!")));
        PnSchnittmarken->setEnabled(false);
        FFormatError = true;
    } else {
        TxtSeitenProBlatt->SetCaption(v == -1 ? QStringLiteral("½") : v == -2 ? QStringLiteral("¼") : QString::number(v));
        SetRot(TxtSeitenProBlatt, false);
        TxtSeitenProBlatt->setToolTip(QString());
        // Cut marks are offered only with two or more pages per sheet, or with bleed; v = 1
        // without bleed disables them.
        PnSchnittmarken->setEnabled(v >= 2 || CPAnschnitte->Checked());
    }
    // This must follow the panel's enabling, because UpdateSchnittmarken reads the panel's state.
    UpdateSchnittmarken();
    UpdateBtnUebernehmen();
}

void TDlgLayoutKalender::UpdateBtnUebernehmen()
{
    BtnUebernehmen->setEnabled(!FFormatError && FKalenderFormat != kfUnbekannt);
}

void TDlgLayoutKalender::UpdateSchnittmarken()
{
    CBSchnittMFarbe->setEnabled(PnSchnittmarken->isEnabled() && CBSchnittmarken->Checked());
}
