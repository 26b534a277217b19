#pragma once

// The print dialog: shows the printer and its sheet format, opens the
// printer set-up and collects what to print and how (the whole calendar
// or the marked pages, title and special page, order, jobs, both sides
// with the duplex function or by hand, another start month for month
// based calendars). It counts the printed sheets, refuses formats that
// cannot be printed and keeps the choices for the print routines, which
// ask it while they print. Made on first use and kept for the run.

#include "output/print/seiten_dialog.h"

#include <QPointer>

#include <cstdint>
#include <memory>

class TExtDialog;
class TImgButton;
class TInfoLabel;
class TLayoutKalender;
class TLumGroupBox;
class TMyCheckBox;
class TMyRadioButton;
class TPrinter;

class TDlgDrucken : public TSeitenDialog {
    Q_OBJECT
public:
    explicit TDlgDrucken(QWidget* Parent = nullptr);
    ~TDlgDrucken() override;

    // Shows the dialog for the calendar on the program's printer (or on
    // APrinter); true when confirmed with "Drucken". The choices are kept
    // either way.
    static bool Execute(TLayoutKalender* LayoutKalender);
    static bool Execute(TLayoutKalender* LayoutKalender, TPrinter& APrinter);

    // Whether the page of that key is printed.
    bool DruckeSeite(int32_t SeitenID) const;
    bool DruckeTitelseite() const;
    bool DruckeSonderseite(int32_t SeitenID) const;

    int32_t AnzBlaetter() const { return FAnzBlaetter; }
    bool DuplexDruck() const { return FDuplexDruck; }
    bool DruChanged() const { return FDruChanged; }
    bool DruckeEinzeln() const { return FDruckeEinzeln; }
    bool Umgekehrt() const { return FUmgekehrt; }
    bool Vorderseiten() const { return FVorderseiten; }
    bool Rueckseiten() const { return FRueckseiten; }

    TInfoLabel* TxtDrucker;
    TInfoLabel* TxtSeitengroesse;
    TImgButton* BtnEinstellungen;
    TLumGroupBox* GBDruckumfang;
    TLumGroupBox* GBReihenfolge;
    TMyRadioButton* RBNormal;
    TMyRadioButton* RBUmgekehrt;
    TLumGroupBox* GBAuftrag;
    TMyRadioButton* RBEinAuftrag;
    TMyRadioButton* RBEinzelAuftrag;
    TLumGroupBox* GBBeidseitig;
    TMyCheckBox* CBDuplexDruck;
    QWidget* PnKeinDuplex;
    TMyCheckBox* CBVorderseiten;
    TMyCheckBox* CBRueckseiten;
    TLumGroupBox* LumGroupBox1;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgFormatError;
    std::unique_ptr<TExtDialog> DlgMehrereBlaetter;

private:
    void BuildForm();
    void BuildMessages();
    bool Run(TLayoutKalender* LayoutKalender, TPrinter& APrinter);
    void UpdateBlaetter() override;
    void UpdateBeidseitig();
    void UpdateReihenfolge();
    void UpdateDrucker();
    bool FormatMoeglich() const;

    void BtnEinstellungenClick();
    void BtnOKClick();

    bool FDruChanged = false;
    bool FDuplexDruck = false;
    TPrinter* FPrinter = nullptr;
    int32_t FAnzBlaetter = 0;
    bool FDruckeEinzeln = false;
    bool FUmgekehrt = false;
    bool FVorderseiten = true;
    bool FRueckseiten = true;
};

// The print dialog, made on first use (owned by the main window when
// there is one); null before.
extern QPointer<TDlgDrucken> DlgDrucken;
// Frees a print dialog that no main window owns.
void FreeDlgDrucken();
