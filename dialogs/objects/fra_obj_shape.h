#pragma once

// The first page of the shape object's dialog: the outer outline from the
// grid of all forms, and the adjustments of a parametric form.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

class TBitmapGrid;
class TFeldShape;
class TFraShape;
class TLumGroupBox;

class TFraObjShape : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraObjShape(QWidget* Parent = nullptr);

    // Binds and loads.
    void SetInfos(TFeldShape* Feld);

    TNotifyEvent OnShapeChanged;

    TLumGroupBox* GBOuterForm;
    TBitmapGrid* BGOuterForm;
    TLumGroupBox* GBOFAnpassungen;
    TFraShape* FraOFShape;

private:
    // The adjustments of the outer form's outline, loaded afresh.
    void LoadAnpassungen();

    TFeldShape* FFeld = nullptr;
    bool FUpdating = false;
    bool FGridFilled = false;
};
