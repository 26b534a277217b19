#pragma once

// The print dialog: shows the printer and its sheet format, opens the
// printer set-up and collects what to print and how (the whole calendar
// or the marked pages, title and special page, order, jobs, both sides
// with the duplex function or by hand, another start month for month
// based calendars). It counts the printed sheets, refuses formats that
// cannot be printed and keeps the choices for the print routines, which
// ask it while they print. Made on first use and kept for the run.

#include "controls/forms.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class QListWidget;
class TExtDialog;
class TImgButton;
class TInfoLabel;
class TIntInput;
class TLayoutKalender;
class TLumGroupBox;
class TMyCheckBox;
class TMyComboBox;
class TMyRadioButton;
class TPrinter;

class TDlgDrucken : public TForm {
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
    TMyRadioButton* RBKomplett;
    TMyRadioButton* RBAuswahl;
    QWidget* PnZusatzseiten;
    TMyCheckBox* CBTitelseite;
    TMyCheckBox* CBSonderseite;
    QListWidget* LVSeiten;
    TInfoLabel* TxtBlaetter;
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
    TInfoLabel* TxtKalZeitraum;
    TInfoLabel* TxtKalSeiten;
    TMyRadioButton* RBWieLayout;
    TMyRadioButton* RBAndererStart;
    QWidget* PnAndererStart;
    TMyComboBox* CBAnfangMonat;
    TIntInput* IIAnfangJahr;
    TInfoLabel* TxtDruZeitraum;
    TImgButton* BtnOK;
    TImgButton* BtnCancel;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgFormatError;
    std::unique_ptr<TExtDialog> DlgMehrereBlaetter;

private:
    void BuildForm();
    void BuildMessages();
    bool Run(TLayoutKalender* LayoutKalender, TPrinter& APrinter);
    void UpdateZeitraum();
    void UpdateZusatzseiten();
    void UpdateBlaetter();
    void UpdateBeidseitig();
    void UpdateReihenfolge();
    void UpdateDrucker();
    QList<int32_t> MarkierteSeiten() const;
    bool FormatMoeglich() const;
    void SchreibeDruckbereich();

    void BtnEinstellungenClick();
    void RBKomplettClick();
    void RBAuswahlClick();
    void RBWieLayoutClick();
    void RBAndererStartClick();
    void BtnOKClick();

    bool FUpdating = false;
    bool FDruChanged = false;
    bool FDuplexDruck = false;
    QList<int32_t> FSelected;
    TLayoutKalender* FKalenderLayout = nullptr;
    TPrinter* FPrinter = nullptr;
    bool FKomplett = true;
    int32_t FAnzBlaetter = 0;
    bool FDruckeEinzeln = false;
    bool FUmgekehrt = false;
    bool FVorderseiten = true;
    bool FRueckseiten = true;
    int32_t FSMonat = 1;
    int32_t FSJahr = 2000;
    int32_t FEMonat = 12;
    int32_t FEJahr = 2000;
};

// The print dialog, made on first use (owned by the main window when
// there is one); null before.
extern QPointer<TDlgDrucken> DlgDrucken;
// Frees a print dialog that no main window owns.
void FreeDlgDrucken();
