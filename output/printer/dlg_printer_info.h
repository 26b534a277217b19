#pragma once

// The technical data of a printer in portrait and in landscape: type, the
// driver's rotation for landscape, sheet and printable sizes, resolutions
// and the unprintable borders. Choosing another printer in it selects that
// printer for the whole program; the printer's orientation is left as it
// was found.

#include "controls/forms.h"

#include <QString>

class QLabel;
class TDataComboBox;
class TImgButton;
class TPrinter;

// The name of a device technology value: 0 "Plotter" … 6 "Display File";
// empty for others.
QString PrinterTechnologyName(int32_t Technology);

class TDlgPrinterInfo : public TForm {
    Q_OBJECT
public:
    TDlgPrinterInfo(TPrinter& APrinter, QWidget* Parent = nullptr);

    // Shows the data of APrinter modally; true when closed with OK.
    static bool Execute(TPrinter& APrinter);
    static bool Execute();

    // Lists the printers with the selected one chosen, and fills the values.
    void FillPrinters();
    // Fills both groups from the selected printer.
    void FillValues();

    // One orientation's values.
    struct TWerte {
        QLabel* Breite;
        QLabel* Hoehe;
        QLabel* DruckBreite;
        QLabel* DruckHoehe;
        QLabel* HAufloesung;
        QLabel* VAufloesung;
        QLabel* RandOben;
        QLabel* RandLinks;
        QLabel* RandUnten;
        QLabel* RandRechts;
    };

    TDataComboBox* CBDrucker;
    QLabel* TxtType;
    QLabel* TxtDrehung;
    TWerte Hochformat;
    TWerte Querformat;
    TImgButton* BntOK;

private:
    QWidget* MakeGroup(const QString& Caption, TWerte& Werte);
    void FillGroup(TWerte& Werte);
    void CBDruckerChange();

    TPrinter& FPrinter;
};
