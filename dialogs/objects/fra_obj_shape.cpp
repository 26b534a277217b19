/*
 * Lets the shape object's outer outline be chosen from a grid of all forms, with the adjustments
 * of the chosen form below it. A grid selection writes the form into the bound TFeldShape, reloads
 * the adjustments, because the new outline brings its own values, and reports through
 * OnShapeChanged. An edit in the adjustments is reported the same way. SetInfos binds the object
 * under a load lock, so loading the grid's selection does not write it back.
 */
#include "dialogs/objects/fra_obj_shape.h"

#include "controls/app_help.h"
#include "controls/lum_grids.h"
#include "controls/lum_panel.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/objects/fra_shape.h"
#include "dialogs/objects/frame_loading.h"
#include "dialogs/objects/shape_grid.h"
#include "objects/feld_shape.h"
#include "shapes/ext_polygons.h"

namespace {

constexpr int32_t ShapeHelpContext = 42;

}  // namespace

TFraObjShape::TFraObjShape(QWidget* Parent) : QWidget(Parent)
{
    SetWidgetHelpContext(this, ShapeHelpContext);
    resize(430, 470);
    GBOuterForm = new TLumGroupBox(this);
    GBOuterForm->SetCaption(QStringLiteral("Umriss der äußeren Form:"));
    GBOuterForm->setGeometry(4, 4, 420, 314);
    BGOuterForm = new TBitmapGrid(GBOuterForm);
    BGOuterForm->setGeometry(8, 22, 404, 284);
    GBOFAnpassungen = new TLumGroupBox(this);
    GBOFAnpassungen->SetCaption(QStringLiteral("Anpassungen:"));
    GBOFAnpassungen->setGeometry(4, 324, 420, 142);
    FraOFShape = new TFraShape(GBOFAnpassungen);
    FraOFShape->move(8, 18);
    ScaleFrameToDPI(this);

    BGOuterForm->OnSelectCell = [this](TBitmapGrid*, int32_t, int32_t, intptr_t Data) {
        // Selections while loading, without an object, or with negative cell data are ignored.
        if (FUpdating || !FFeld || Data < 0)
            return;
        FFeld->SetOuterForm(TGPExtShapeForm(Data));
        // The rebuilt outline has values of its own.
        LoadAnpassungen();
        if (OnShapeChanged)
            OnShapeChanged(this);
    };
    FraOFShape->OnChange = [this](TObject*) {
        if (OnShapeChanged)
            OnShapeChanged(this);
    };
}

void TFraObjShape::SetInfos(TFeldShape* Feld)
{
    TLadeSperre sperre(FUpdating);
    FFeld = Feld;
    // The grid of forms is filled on the first bind only.
    if (!FGridFilled) {
        SetUpShapeGrid(BGOuterForm);
        FGridFilled = true;
    }
    LoadAnpassungen();
    // The selection is set under the load lock, so the selection handler returns before writing.
    BGOuterForm->SetValue(intptr_t(Feld->OuterForm()));
}

void TFraObjShape::LoadAnpassungen()
{
    TGPExtPolygons& umriss = FFeld->OFPolygons();
    const TGPExtAlterValues art = umriss.GetAlterValues();
    FraOFShape->SetInfos(&umriss.PolygonInfos(), art);
    // A form without adjustable values disables the group and hides the adjustment frame.
    GBOFAnpassungen->SetEnabled(art != eavNone);
    FraOFShape->setVisible(art != eavNone);
}
