#pragma once

// The polygon and star frame: number of corners or points, rotation, and
// for stars the sharpness and the rounding of the points. Which of them a
// form kind offers, and the range of the count, follow the kind.

#include "dialogs/objects/outline_frame.h"

#include "decoration/rahmen_form.h"
#include "objects/passepartout_formen.h"

class QLabel;
class TLumPanel;
class TPolygonInfos;

class TFraPolygonInfos : public TOutlineFrame {
    Q_OBJECT
public:
    explicit TFraPolygonInfos(QWidget* Parent = nullptr);

    // Bind and load, then adapt to the form kind.
    void SetInfos(TPolygonInfos* Infos, TFormTyp Form);
    void SetInfos(TPolygonInfos* Infos, TPassepartoutTyp Form);
    // Adapt the controls only; kinds without a polygon change nothing.
    void ChangeTyp(TFormTyp Form);
    void ChangeTyp(TPassepartoutTyp Form);

    QLabel* LbEckenAnz;
    TIntInput* IIEcken;
    TFloatInput* FIDrehung;
    TLumPanel* PnSchaerfe;
    TFloatInput* FISchaerfe;
    TLumPanel* PnAbrundung;
    TFloatInput* FIAbrundung;

private:
    void Load(TPolygonInfos* Infos);
    void Adapt(const QString& Label, int32_t Min, int32_t Max, bool Schaerfe, bool Abrundung);

    TPolygonInfos* FInfos = nullptr;
};
