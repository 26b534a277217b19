#pragma once

// The property dialog of the shape object ("Eigenschaften des Shapes:"):
// the outer outline and its adjustments, text and font, text formatting,
// font effects, border and fill, shadow, position and size, and snap
// point.

#include "dialogs/objects/dlg_feld_basis.h"

#include <vector>

class TFeldShape;
class TFraEinrastpunkt;
class TFraLageGroesse;
class TFraObjShape;
class TFraRahmenFuellung;
class TFraSchatten;
class TFraSchrift;
class TFraSchriftEffekte;
class TFraText;
class TFraTextInfos;
class TMyTabSheet;

class TDlgFeldShape : public TDlgFeldBasis {
    Q_OBJECT
public:
    TDlgFeldShape();
    ~TDlgFeldShape() override;

    // The one dialog of the kind on FeldShape (see TDlgFeldBasis::Run).
    static bool Execute(TFeldShape& FeldShape, TLayoutWindow* Preview, int32_t PageIndex);
    static const std::vector<TDlgSeite>& PageList();
    static TDlgFeldShape& Instance();
    static void FreeInstance();

    TMyTabSheet* TSOuterForm;
    TMyTabSheet* TSTextSchrift;
    TMyTabSheet* TSTextFormat;
    TMyTabSheet* TSSchriftEffekte;
    TMyTabSheet* TSRahmenFuellung;
    TMyTabSheet* TSSchatten;
    TMyTabSheet* TSLageGroesse;
    TMyTabSheet* TSEinrastpunkt;
    TFraObjShape* FraObjShape;
    TFraText* FraText;
    TFraSchrift* FraSchrift;
    TFraTextInfos* FraTextInfos;
    TFraSchriftEffekte* FraSchriftEffekte;
    TFraRahmenFuellung* FraRahmenFuellung;
    TFraSchatten* FraSchatten;
    TFraLageGroesse* FraLageGroesse;
    TFraEinrastpunkt* FraEinrastpunkt;

protected:
    void FillFrames() override;
    void AfterDiscard() override;

private:
    void ConnectFrames();
    // A frame changed the object; loading the frames is no change.
    void Changed();
    TFeldShape* OrgShape() const;

    bool FUpdating = false;
};
