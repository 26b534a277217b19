#pragma once

// Asks for a calendar's preferred printer: for a new layout made from a
// template, or when a layout's preferred printer is not installed. The
// chosen printer becomes the program's selected printer.

#include "controls/forms.h"

#include <QString>

class QLabel;
class QStackedWidget;
class TDataComboBox;
class TImgButton;
class TPrinter;

class TDlgSelectPrinter : public TForm {
    Q_OBJECT
public:
    TDlgSelectPrinter(TPrinter& APrinter, QWidget* Parent = nullptr);

    // For a new layout; the chosen printer's name.
    static QString Execute(TPrinter& APrinter);
    static QString Execute();
    // For a layout whose preferred printer Drucker is missing.
    static QString Execute(TPrinter& APrinter, const QString& Drucker);
    static QString Execute(const QString& Drucker);

    // The pages "Layout" (0) and "Vorlage" (1).
    QStackedWidget* Notebook1;
    QLabel* LbDrucker;
    TDataComboBox* CBDrucker;
    TImgButton* ImgButton2;

private:
    // Fills the list, shows the form and selects the chosen printer.
    QString Run();

    TPrinter& FPrinter;
};
