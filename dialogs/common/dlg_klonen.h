#pragma once

// How many copies of the selection to make, in which direction and at
// which spacing. The form is made once and kept, so that it shows the
// last choice again.

#include "controls/forms.h"

#include <cstdint>
#include <memory>

class QRadioButton;
class TExtDialog;
class TFloatInput;
class TImgButton;
class TIntInput;

class TDlgKlonen : public TForm {
    Q_OBJECT
public:
    explicit TDlgKlonen(QWidget* Parent = nullptr);
    ~TDlgKlonen() override;

    // True when confirmed; Kopien, Horizontal and Abstand then hold the choice.
    static bool Execute();
    // The kept form, made on first use; without a parent, so that only
    // FreeInstance frees it.
    static TDlgKlonen& Instance();
    static void FreeInstance();

    // Spacing in tenths of a millimetre.
    static int32_t Abstand;
    static bool Horizontal;
    static int32_t Kopien;

    TIntInput* IIKopien;
    QRadioButton* RBHorizontal;
    QRadioButton* RBVertikal;
    TFloatInput* FIAbstand;
    TImgButton* BtnOK;
    TImgButton* BtnAbbrechen;
    std::unique_ptr<TExtDialog> MsgRangeError;
};
