/*
 * Shows the system print dialog on the current driver's device settings and, if the user accepts,
 * has the printer take them over; without a driver it returns false.
 */
#include "output/printer/printer_setup.h"

#include "output/printer/lum_printers.h"
#include "output/printer/printer_drivers.h"

#include <QPrintDialog>

bool TLumPrinterSetup::Execute(QWidget* Parent)
{
    FPrinter.PrinterIndex();
    TPrinterDriver* driver = FPrinter.Driver();
    if (!driver)
        return false;
    QPrintDialog dialog(&driver->Settings(), Parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    FPrinter.TakeOverSettings(driver->Settings());
    return true;
}
