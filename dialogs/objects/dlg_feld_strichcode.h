#pragma once

// The property dialog of the barcode object ("Eigenschaften des
// Strichcode-Feldes:"): the symbology, the text and the characters left
// out of it, the distances, the colours, the plain-text line or the EAN
// options, the font and the position. The text is written into the object
// with every keystroke; the repaint waits for a pause in typing. An object
// without an area has no position page.

#include "dialogs/objects/dlg_feld_basis.h"

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTimer;
class TExtDialog;
class TFeldStrichcode;
class TFloatInput;
class TFraLageGroesse;
class TFraSchrift;
class TLumColorBox;
class TLumGroupBox;
class TLumPanel;
class TMyCheckBox;
class TMyComboBox;
class TMyRadioButton;
class TMyTabSheet;

class TDlgFeldStrichcode : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldStrichcode();
    ~TDlgFeldStrichcode() override;

    // The one dialog of the kind on Feld (see TDlgFeldBasis::Run).
    static bool Execute(TFeldStrichcode& Feld, TLayoutWindow* Preview, int32_t PageIndex);
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldStrichcode& Instance();
    static void FreeInstance();

    TMyTabSheet* TSStrichcodeInfos;
    TMyTabSheet* TSSchrift;
    TMyTabSheet* TSLageGroesse;
    TMyComboBox* CBBarcodeType;
    TLumColorBox* CBBarColor;
    TLumColorBox* CBBackColor;
    TLumGroupBox* GBText;
    QLineEdit* EdtText;
    TLumGroupBox* GBStrichcode;
    TFloatInput* FIHorzAbstand;
    TFloatInput* FIVertAbstand;
    TMyCheckBox* CBOhneBlanks;
    QLineEdit* EdtOhneTrenner;
    QStackedWidget* Notebook1;
    TLumGroupBox* GBKlartext;
    TMyCheckBox* CBTextAusgeben;
    TLumPanel* PnKlartext;
    TMyRadioButton* RBTextOben;
    TMyRadioButton* RBTextUnten;
    TMyComboBox* CBTextHorzAusr;
    TFloatInput* FIVertTextAbst;
    TLumGroupBox* GBEAN;
    TMyCheckBox* CBEANNormHoehe;
    QLabel* LbEANVertLage;
    TMyComboBox* CBEANVertLage;
    TFraSchrift* FraSchrift;
    TFraLageGroesse* FraLageGroesse;
    // Fires 500 ms after the last keystroke in the text.
    QTimer* Timer1;

protected:
    void FillFrames() override;
    int32_t MapPageIndex(int32_t Index) const override;
    void BeforeDiscard() override;

private:
    QWidget* CreateStrichcodeSeite();
    void CreateNormalSeite();
    void CreateEANSeite();
    void ConnectControls();
    void ConnectFrames();
    // Writes a control's value into the object, then reports the change.
    // Loading the controls is no change.
    void Aendere(const std::function<void(TFeldStrichcode&)>& Setze);
    void ZeigeArtSeite();
    TFeldStrichcode* OrgStrichcode() const;

    std::unique_ptr<TExtDialog> MsgRangeError;
    bool FUpdating = false;
};
