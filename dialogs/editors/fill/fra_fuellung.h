#pragma once

// The chooser of one simple fill: none, a picture, a colour gradient, a
// pattern bitmap or a hatch, over four fill objects of its host, one per
// kind. The frame writes into the fill whose controls change and reports
// every change through OnChange; FillType tells the kind the user chose.
// The older interface (SetFuellung, GetFuellung) works without fill
// objects on a hatch record.

#include "decoration/fill_kinds.h"
#include "dialogs/editors/fill/fill_chooser_frame.h"
#include "drawing/gp_hatch_info.h"
#include "drawing/shape_params.h"

class TImageInfos;
class TLayoutBereich;
class TLumColorBox;

class TFraFuellung : public TFillChooserFrame {
    Q_OBJECT
public:
    explicit TFraFuellung(QWidget* Parent = nullptr);

    // Binds the frame to the four fills and checks the kind (no fill in
    // place of a picture that is not allowed). Loading does not notify.
    void SetFillInfos(TFillType FillType, TFillImage* FillImage, TFillBlending* FillBlending,
                      TFillTexture* FillTexture, TFillHatch* FillHatch, bool BildErlaubt);
    void SetEnabled(bool Enabled);
    // Without fill objects: the kind and the hatch controls from the record.
    void SetFuellung(TFuellung Fuellung, const THatchInfo* HatchInfo, bool BildErlaubt);
    // The hatch controls into the record; the checked kind.
    TFuellung GetFuellung(THatchInfo* HatchInfo) const;

    TFillType FillType() const { return FFillType; }
    // The picture of the picture fill; null without one.
    TImageInfos* Bild() const { return FBild; }

    // The picture source dialog on the picture; a picture still empty
    // afterwards returns the frame to no fill. Always notifies.
    void BtnBildClick();

    // The area the host edits a fill of; SetFillInfos clears it.
    TLayoutBereich* FBereich = nullptr;

private:
    void KindClick(TFillType Kind);
    void RBBildClick();
    void EnableKinds(bool Enabled);
    // Pictures are offered when the host allows them and the picture
    // dialog can be opened.
    void ShowPictureRow(bool BildErlaubt);
    void CBFarbeChange();
    void MBMusterChange();
    void HatchColorChanged(TLumColorBox* Box);
    void CBSchraffurChange();

    TFillType FFillType = ftNone;
    TFillImage* FFillImage = nullptr;
    TFillBlending* FFillBlending = nullptr;
    TFillTexture* FFillTexture = nullptr;
    TFillHatch* FFillHatch = nullptr;
    TImageInfos* FBild = nullptr;
};
