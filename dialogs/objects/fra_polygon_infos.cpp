/*
 * Edits a TPolygonInfos: the count of corners or points, the rotation, and for stars the sharpness
 * and the rounding. Every input's callback writes straight into FInfos, so Load or SetInfos must
 * have bound one before the user edits. SetInfos loads under a load lock and then calls ChangeTyp.
 * ChangeTyp, through Adapt, sets the count's label and range and shows only the values the form
 * kind uses. Both overloads serve the frame forms (TFormTyp) and the passepartout forms
 * (TPassepartoutTyp).
 */
#include "dialogs/objects/fra_polygon_infos.h"

#include "controls/lum_panel.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/objects/frame_loading.h"
#include "drawing/shape_params.h"

#include <QLabel>

namespace {

// Adapt puts one of these labels on the count input.
const QString Ecken = QStringLiteral("Anzahl der Ecken:");
const QString Spitzen = QStringLiteral("Anzahl der Spitzen:");

}  // namespace

TFraPolygonInfos::TFraPolygonInfos(QWidget* Parent) : TOutlineFrame(Parent)
{
    resize(384, 92);
    LbEckenAnz = AddLabel(this, QStringLiteral("Anzahl der Ecken: "), 8, 14);
    // This first range of 3 to 50 is replaced by Adapt for each form kind.
    IIEcken = AddIntInput(this, QRect(128, 10, 60, 22), 3, 50, [this](int32_t Value) { FInfos->SetEcken(Value); });
    AddLabel(this, QStringLiteral("Drehung (in °):"), 8, 46);
    // The rotation is in degrees, from -180 to 360.
    FIDrehung = AddInput(this, QRect(128, 42, 70, 22), -180, 360,
                         [this](double Value) { FInfos->SetDrehung(float(Value)); });
    PnSchaerfe = AddPanel(this, QRect(210, 6, 170, 30));
    AddLabel(PnSchaerfe, QStringLiteral("Schärfe:"), 4, 8);
    FISchaerfe = AddInput(PnSchaerfe, QRect(90, 4, 70, 22), 0, 99,
                          [this](double Value) { FInfos->SetSchaerfe(float(Value)); });
    PnAbrundung = AddPanel(this, QRect(210, 38, 170, 30));
    AddLabel(PnAbrundung, QStringLiteral("Abrundung:"), 4, 8);
    // Rounding is shown in percent and stored as a fraction: 25 becomes 0.25, and Load multiplies
    // it back by 100.
    FIAbrundung = AddInput(PnAbrundung, QRect(90, 4, 70, 22), 0, 99,
                           [this](double Value) { FInfos->SetAbrundung(float(Value / 100)); });
    ScaleFrameToDPI(this);
}

void TFraPolygonInfos::Load(TPolygonInfos* Infos)
{
    FInfos = Infos;
    IIEcken->SetValue(Infos->Ecken());
    FIDrehung->SetValue(Infos->Drehung());
    FISchaerfe->SetValue(Infos->Schaerfe());
    FIAbrundung->SetValue(Infos->Abrundung() * 100.0);
}

void TFraPolygonInfos::SetInfos(TPolygonInfos* Infos, TFormTyp Form)
{
    TLadeSperre sperre(FUpdating);
    Load(Infos);
    ChangeTyp(Form);
}

void TFraPolygonInfos::SetInfos(TPolygonInfos* Infos, TPassepartoutTyp Form)
{
    TLadeSperre sperre(FUpdating);
    Load(Infos);
    ChangeTyp(Form);
}

// Simple stars need at least 5 points and 3D stars at most 8. Only rounded stars show the
// rounding, and every star but the simple one shows sharpness. Other kinds leave the controls as
// they are.
void TFraPolygonInfos::ChangeTyp(TFormTyp Form)
{
    switch (Form) {
    case ftPolygon:
        Adapt(Ecken, 3, 99, false, false);
        break;
    case ftStern:
        Adapt(Spitzen, 5, 99, false, false);
        break;
    case ftSternPoly:
    case ftSternKonkav:
    case ftSternWeihn:
        Adapt(Spitzen, 3, 99, true, false);
        break;
    case ftSternAbger:
        Adapt(Spitzen, 3, 99, true, true);
        break;
    case ftStern3D:
        Adapt(Spitzen, 3, 8, true, false);
        break;
    default:
        break;
    }
}

// Only the polygon and three star kinds of the passepartout are handled. Their ranges match the
// frame forms of the same names.
void TFraPolygonInfos::ChangeTyp(TPassepartoutTyp Form)
{
    switch (Form) {
    case pptPolygon:
        Adapt(Ecken, 3, 99, false, false);
        break;
    case pptSternPoly:
    case pptSternKonkav:
    case pptSternWeihn:
        Adapt(Spitzen, 3, 99, true, false);
        break;
    default:
        break;
    }
}

void TFraPolygonInfos::Adapt(const QString& Label, int32_t Min, int32_t Max, bool Schaerfe, bool Abrundung)
{
    LbEckenAnz->setText(Label);
    // The label is resized so that the longer points text fits.
    LbEckenAnz->adjustSize();
    IIEcken->SetMin(Min);
    IIEcken->SetMax(Max);
    PnSchaerfe->setVisible(Schaerfe);
    PnAbrundung->setVisible(Abrundung);
}
