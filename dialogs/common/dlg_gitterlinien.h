#pragma once

// The grid of the current page: the drawn grid lines that catch objects
// and the invisible raster objects snap to. Shown in millimetres, stored
// in tenths of a millimetre.

#include "controls/forms.h"

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class TExtDialog;
class TFloatInput;
class TGitter;
class TImgButton;

class TDlgGitterlinien : public TForm {
    Q_OBJECT
public:
    explicit TDlgGitterlinien(QWidget* Parent = nullptr);
    ~TDlgGitterlinien() override;

    // Yes records an undo step of the grid of the page SeitenID and
    // stores the values; whether Yes was chosen.
    static bool Execute(TGitter& Gitter, int32_t SeitenID);

    void Fill(const TGitter& Gitter);
    void Store(TGitter& Gitter) const;
    // Every input within its range; else its range message.
    bool InputsValid();

    TFloatInput* FIGitterX;
    TFloatInput* FIGitterY;
    TFloatInput* FIGVersatzX;
    TFloatInput* FIGVersatzY;
    QCheckBox* CBSichtbar;
    QGroupBox* CPEinfangen;
    TFloatInput* FIFangDeltaX;
    TFloatInput* FIFangDeltaY;
    TFloatInput* FIRasterX;
    TFloatInput* FIRasterY;
    TFloatInput* FIRVersatzX;
    TFloatInput* FIRVersatzY;
    QCheckBox* CBeinrasten;
    TImgButton* BtnUebernehmen;
    TImgButton* BtnVerwerfen;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgRangeError;

private:
    // The ranges that follow a spacing: the catch distance up to half the
    // grid spacing, the offsets within one step less than the spacing.
    void GitterChanged(TFloatInput* Gitter, TFloatInput* Versatz, TFloatInput* FangDelta);
    void RasterChanged(TFloatInput* Raster, TFloatInput* Versatz);
};

// The offset range of a spacing: 1 − spacing .. spacing − 1, none below 1 mm.
double VersatzMax(double Abstand);
