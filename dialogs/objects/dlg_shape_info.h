#pragma once

// The shape symbol dialog ("Informationen zum Shape"): the form of a
// symbol from the grid of all forms, its width and height (locked together
// or not), angle, fill and outline, with a preview. It edits a copy, which
// the caller's symbol takes only when the user accepts; the caller records
// any undo step.

#include "controls/forms.h"

#include <memory>

class QWidget;
class TBitmapGrid;
class TExpandBox;
class TFloatInput;
class TImgButton;
class TImgSpeedBtn;
class TLineStyleBox;
class TLumGroupBox;
class TShapeInfo;
class TExtDialog;

class TDlgShapeInfo : public TForm {
    Q_OBJECT
public:
    TDlgShapeInfo();
    ~TDlgShapeInfo() override;

    // True when the user accepted; ShapeInfo then holds the edited values.
    // CanMultiColor offers the changing colours in the fill.
    static bool Execute(TShapeInfo& ShapeInfo, bool CanMultiColor);
    // The dialog as it is kept between calls, made when needed.
    static TDlgShapeInfo& Instance();
    static void FreeInstance();

    const TShapeInfo& ShapeInfo() const { return *FShapeInfo; }

    TBitmapGrid* BGShapeForm;
    TFloatInput* FIShapeWidth;
    TFloatInput* FIShapeHeight;
    TImgSpeedBtn* BtnShapeSquare;
    TFloatInput* FIShapeAngle;
    TLumGroupBox* GBFarben;
    TExpandBox* EBShapeFill;
    TLineStyleBox* LSBShapeLine;
    QWidget* PBVorschau;
    TImgButton* BtnUebernehmen;
    TImgButton* BtnVerwerfen;
    TImgButton* BtnHilfe;
    std::unique_ptr<TExtDialog> MsgRangeError;

    // The preview as its paint box draws it.
    void PBVorschauPaint(QPainter& Canvas, const QRect& Client);

private:
    void Load(const TShapeInfo& Source, bool CanMultiColor);
    void BtnShapeSquareClick();
    void EBShapeFillOpen();
    void FillChanged();
    // "Reihenfolge drehen" only for changing colours from the centre out,
    // without random colours.
    bool ReverseAllowed() const;
    void Changed();

    std::unique_ptr<TShapeInfo> FShapeInfo;
    bool FCanMultiColor = false;
};
