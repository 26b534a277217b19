#pragma once

// The main window's output commands: the picture export and the
// print-shop export they hand the calendar to (their owner sets these at
// start-up; while one is empty its command stays disabled), and the
// complete page of a booklet printed on one sheet.

#include "platform/gdiplus/gp_types.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;
class TLayoutKalender;
class TPdfDateiDriver;
class TPrinter;

// Which export procedure the calendar's kind takes.
enum class TBilderExportArt : uint8_t { Heft, Buch, Monate, Andere };

struct TAusgabeHooks {
    // Exports every page as a picture: DateiBasis is the export folder and
    // the file name without extension; the book ignores Groesse.
    std::function<void(TBilderExportArt Art, const QString& DateiBasis, const TGPSize& Groesse)> BilderExportieren;
    // The print-shop export dialog on the calendar.
    std::function<void(TLayoutKalender& Kalender)> DruckExport;
    // The print order dialog on the calendar, with the layout's name and
    // the writer of its print file.
    std::function<void(TLayoutKalender& Kalender, const QString& LayoutName, QWidget* Besitzer)> DruckAuftrag;
};

TAusgabeHooks& AusgabeHooks();

// The values of Groesse that the main window's picture-export entries pass
// to TMainHooks::BilderExportieren: the calendar's small (shop), print
// (JPEG) and large (web) picture size.
constexpr int32_t BildGroesseKlein = 0;
constexpr int32_t BildGroesseDruck = 1;
constexpr int32_t BildGroesseGross = 2;

// The name of the layout's output files: the layout's name, or the
// calendar kind's for a layout without a name.
QString AusgabeName(const TLayoutKalender& Kalender);

// The file of the printer "PDF-Datei" for one print run: asked for before
// the run and forgotten after it, so that no later job writes into it
// unasked. Other printers need no file. The printer must not change while
// the run lasts.
class TPdfDateiLauf {
public:
    explicit TPdfDateiLauf(TPrinter& Drucker);
    ~TPdfDateiLauf();
    TPdfDateiLauf(const TPdfDateiLauf&) = delete;
    TPdfDateiLauf& operator=(const TPdfDateiLauf&) = delete;

    // Asks for the file with a save dialog in the export folder, named
    // after the layout; false when the user cancelled.
    bool Erfragen(QWidget* Besitzer, const TLayoutKalender& Kalender);

private:
    TPdfDateiDriver* FDriver;
};

// Prints the page of AktMonat and AktJahr as one job "Heftkalender",
// centred on the sheet when the sheet is larger, with cut marks when the
// calendar asks for them. The output flag is set meanwhile and the page
// rectangles are recomputed before and after; a failure ends the job and
// passes on.
void KompletteSeiteDrucken(TLayoutKalender& Kalender, TPrinter& Drucker);
