/*
 * Wires the main window's output hooks to the JPEG exports, the print-shop export dialog and the
 * print order. The print order gets a writer that produces the print file into a stream it
 * supplies. DoneExportHooks clears the same hooks and frees the export form.
 */
#include "app/export_hooks.h"

#include "dialogs/common/dlg_select_directory.h"
#include "app/druck_datei.h"
#include "app/frm_main_druck.h"
#include "output/export/frm_druck_export.h"
#include "output/export/jpeg_export.h"
#include "output/online/druck_auftrag_dlg.h"

void InitExportHooks()
{
    AusgabeHooks().BilderExportieren = [](TBilderExportArt Art, const QString& DateiBasis, const TGPSize& Groesse) {
        switch (Art) {
        case TBilderExportArt::Heft: ExportHeftJpeg(DateiBasis, Groesse); break;
        // The book export takes only the file base; the other kinds also pass the page size.
        case TBilderExportArt::Buch: ExportBuchJpeg(DateiBasis); break;
        case TBilderExportArt::Monate: ExportMonthPagesJpeg(DateiBasis, Groesse); break;
        case TBilderExportArt::Andere: ExportWeekPagesJpeg(DateiBasis, Groesse); break;
        }
    };
    AusgabeHooks().DruckExport = [](TLayoutKalender& Kalender) { TFrmDruckExport::Execute(Kalender); };
    AusgabeHooks().DruckAuftrag = [](TLayoutKalender& Kalender, const QString& LayoutName, QWidget* Besitzer) {
        TDlgDruckAuftrag::Execute(
            Kalender, LayoutName, [](TStream& Stream) { TDruckDatei::Erzeugen(Stream); }, Besitzer);
    };
    OnDruckExportVerzeichnis = [](const QString& Info, const QString& OldPath, bool CanCreate, QString& NewPath) {
        return TDlgSelectDirectory::Execute(Info, OldPath, CanCreate, NewPath);
    };
}

void DoneExportHooks()
{
    OnDruckExportVerzeichnis = nullptr;
    AusgabeHooks().DruckExport = nullptr;
    AusgabeHooks().DruckAuftrag = nullptr;
    AusgabeHooks().BilderExportieren = nullptr;
    FreeFrmDruckExport();
}
