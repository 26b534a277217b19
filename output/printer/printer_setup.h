#pragma once

// The printer set-up dialog on the program's printer: the system's print
// dialog works on the printer's own device settings; on confirmation the
// printer takes the chosen printer and settings.

class QWidget;
class TPrinter;

class TLumPrinterSetup {
public:
    explicit TLumPrinterSetup(TPrinter& APrinter) : FPrinter(APrinter) {}

    // Whether the user confirmed.
    bool Execute(QWidget* Parent = nullptr);

private:
    TPrinter& FPrinter;
};
