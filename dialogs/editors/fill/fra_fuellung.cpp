/*
 * Edits a fill in one of two modes. SetFillInfos binds the frame to separate image, gradient,
 * texture and hatch objects, and the handlers write each change straight into them. SetFuellung
 * and GetFuellung work on a TFuellung kind and a THatchInfo, and they leave all those objects
 * unbound. The kind, gradient, texture and hatch handlers return early while FChanging is set,
 * store what is bound, then call Notify. Only the checked kind's control is enabled.
 */
#include "dialogs/editors/fill/fra_fuellung.h"

#include "base/environment.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/gp_controls.h"
#include "controls/gp_muster_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/editor_hooks.h"
#include "pictures/image_infos.h"

namespace {

// The help topic of the fill choosers.
constexpr int32_t FuellungHelpContext = 88;

}  // namespace

TFraFuellung::TFraFuellung(QWidget* Parent) : TFillChooserFrame(Parent)
{
    resize(340, 140);
    SetWidgetHelpContext(this, FuellungHelpContext);
    // Each change that the group box reports enables the kind controls again from its current
    // Enabled.
    GBFuellung->OnChange = [this](TObject*) { EnableKinds(GBFuellung->Enabled()); };
    RBKeine->OnClick = [this](TObject*) { KindClick(ftNone); };
    RBBild->OnClick = [this](TObject*) { RBBildClick(); };
    BtnBild->OnClick = [this](TObject*) { BtnBildClick(); };
    RBFarbe->OnClick = [this](TObject*) { KindClick(ftBlending); };
    CBFarbe->OnChange = [this](TObject*) { CBFarbeChange(); };
    RBMuster->OnClick = [this](TObject*) { KindClick(ftTexture); };
    MBMuster->OnChange = [this](TObject*) { MBMusterChange(); };
    RBSchraffur->OnClick = [this](TObject*) { KindClick(ftHatched); };
    CBVGFarbe->OnChanged = [this](TObject*) { HatchColorChanged(CBVGFarbe); };
    CBSchraffur->OnChange = [this](TObject*) { CBSchraffurChange(); };
    CBHGFarbe->OnChanged = [this](TObject*) { HatchColorChanged(CBHGFarbe); };
    ScaleFrameToDPI(this);
}

void TFraFuellung::ShowPictureRow(bool BildErlaubt)
{
    // The picture row needs both the permission and an installed BildQuelle hook, because
    // BtnBildClick uses that hook to choose a picture.
    const bool shown = BildErlaubt && bool(EditorHooks().BildQuelle);
    RBBild->setVisible(shown);
    BtnBild->setVisible(shown);
}

void TFraFuellung::SetFillInfos(TFillType FillType, TFillImage* FillImage, TFillBlending* FillBlending,
                                TFillTexture* FillTexture, TFillHatch* FillHatch, bool BildErlaubt)
{
    // Loading is no change of the user's: the handlers it triggers stay silent.
    TLoading loading(*this);
    FBereich = nullptr;
    FFillType = FillType;
    FFillImage = FillImage;
    FFillBlending = FillBlending;
    FFillTexture = FillTexture;
    FFillHatch = FillHatch;
    // FillImage must not be null. FBild is null when the picture is not a TImageInfos, and the
    // picture handlers then skip the source and the empty check.
    FBild = dynamic_cast<TImageInfos*>(&FillImage->Bild());

    ShowPictureRow(BildErlaubt);
    // A picture fill with the picture row hidden is shown and kept as no fill.
    if (FFillType == ftImage && RBBild->isHidden())
        FFillType = ftNone;
    TMyRadioButton* const kinds[] = {RBKeine, RBBild, RBFarbe, RBMuster, RBSchraffur};
    // The array is indexed by the fill type, so its order must match TFillType: none, image,
    // blending, texture, hatched.
    kinds[FFillType]->setChecked(true);
    SetEnabled(GBFuellung->Enabled());

    CBFarbe->SetBlendInfo(FillBlending->BlendInfo());

    // A texture the library does not hold stays in the fill; the box shows
    // none until the user picks one.
    MBMuster->SetPath(PatternTexturePath);
    MBMuster->Reload();
    const QString name = FillTexture->MusterName();
    if (MBMuster->ComboBox()->Items().IndexOf(name) >= 0)
        MBMuster->SetText(name);
    else
        MBMuster->ClearSelection();

    const TGPHatchInfo& hatch = FillHatch->HatchInfo();
    CBSchraffur->SetHatchInfo(hatch);
    CBVGFarbe->SetGPColor(hatch.ForeColor());
    CBHGFarbe->SetGPColor(hatch.BackColor());
}

void TFraFuellung::SetEnabled(bool Enabled)
{
    GBFuellung->SetEnabled(Enabled);
    EnableKinds(Enabled);
}

void TFraFuellung::EnableKinds(bool Enabled)
{
    BtnBild->setEnabled(Enabled && RBBild->isChecked());
    CBFarbe->SetEnabled(Enabled && RBFarbe->isChecked());
    MBMuster->SetEnabled(Enabled && RBMuster->isChecked());
    PnSchraffur->SetEnabled(Enabled && RBSchraffur->isChecked());
}

void TFraFuellung::SetFuellung(TFuellung Fuellung, const THatchInfo* HatchInfo, bool BildErlaubt)
{
    // With nothing bound, the handlers still update the controls and notify, but each write into a
    // fill object is skipped by its null check.
    FFillType = ftNone;
    FFillImage = nullptr;
    FFillBlending = nullptr;
    FFillTexture = nullptr;
    FFillHatch = nullptr;
    FBild = nullptr;
    ShowPictureRow(BildErlaubt);
    // This array is indexed by TFuellung, whose order differs from TFillType: here the picture
    // comes fourth. This matches the values GetFuellung returns.
    TMyRadioButton* const kinds[] = {RBKeine, RBFarbe, RBMuster, RBBild, RBSchraffur};
    TMyRadioButton* kind = kinds[Fuellung];
    if (kind == RBBild && RBBild->isHidden())
        kind = RBKeine;
    kind->setChecked(true);
    EnableKinds(GBFuellung->Enabled());

    // HatchInfo must not be null. The hatch box and both colour boxes take their style, colours
    // and alphas from it.
    CBSchraffur->SetValue(HatchInfo->hiHatchStyle);
    CBSchraffur->SetBackground(HatchInfo->hiBackAlpha, HatchInfo->hiBackColor);
    CBSchraffur->SetForeground(HatchInfo->hiForeAlpha, HatchInfo->hiForeColor);
    CBVGFarbe->SetInnerColor(HatchInfo->hiForeColor);
    CBVGFarbe->SetInnerAlpha(HatchInfo->hiForeAlpha);
    CBHGFarbe->SetInnerColor(HatchInfo->hiBackColor);
    CBHGFarbe->SetInnerAlpha(HatchInfo->hiBackAlpha);
}

TFuellung TFraFuellung::GetFuellung(THatchInfo* HatchInfo) const
{
    // The hatch settings are written out whatever kind is checked. The kind is then found by
    // testing the radios in turn, with no fill as the fallback.
    HatchInfo->hiHatchStyle = CBSchraffur->Value();
    HatchInfo->hiForeColor = CBVGFarbe->InnerColor();
    HatchInfo->hiForeAlpha = CBVGFarbe->InnerAlpha();
    HatchInfo->hiBackColor = CBHGFarbe->InnerColor();
    HatchInfo->hiBackAlpha = CBHGFarbe->InnerAlpha();
    if (RBFarbe->isChecked())
        return fueVerlauf;
    if (RBMuster->isChecked())
        return fueMuster;
    if (RBSchraffur->isChecked())
        return fueSchraffur;
    if (RBBild->isChecked())
        return fueBild;
    return fueKeine;
}

// ---- Handlers

void TFraFuellung::KindClick(TFillType Kind)
{
    if (FChanging)
        return;
    // Only the local type changes; the bound objects keep their data, and the owner learns of the
    // kind through Notify.
    FFillType = Kind;
    EnableKinds(GBFuellung->Enabled());
    Notify();
}

void TFraFuellung::RBBildClick()
{
    if (FChanging)
        return;
    FFillType = ftImage;
    EnableKinds(GBFuellung->Enabled());
    // Choosing the picture kind while the picture is empty opens the source at once. BtnBildClick
    // notifies by itself, so Notify runs once on either path.
    if (RBBild->isChecked() && FBild && FBild->Empty())
        BtnBildClick();
    else
        Notify();
}

void TFraFuellung::BtnBildClick()
{
    const auto& bildQuelle = EditorHooks().BildQuelle;
    // The source edits the bound picture in place.
    if (FBild && bildQuelle)
        bildQuelle(*FBild, false, false);
    // A picture still empty after the source means no picture fill, so the kind falls back to
    // none.
    if (FBild && FBild->Empty()) {
        FFillType = ftNone;
        {
            // TLoading keeps any handler reached by setChecked silent, so the single Notify below
            // is the only report.
            TLoading loading(*this);
            RBKeine->setChecked(true);
        }
        EnableKinds(GBFuellung->Enabled());
    }
    Notify();
}

void TFraFuellung::CBFarbeChange()
{
    if (FChanging)
        return;
    // Without a bound gradient nothing is stored, but the change is still reported.
    if (FFillBlending)
        CBFarbe->GetBlendInfo(FFillBlending->BlendInfo());
    Notify();
}

void TFraFuellung::MBMusterChange()
{
    if (FChanging)
        return;
    if (FFillTexture)
        FFillTexture->SetTexture(MBMuster->Texture());
    Notify();
}

void TFraFuellung::HatchColorChanged(TLumColorBox* Box)
{
    if (FChanging)
        return;
    const ARGB color = Box->GPColor();
    // The foreground box drives the style box's foreground and the hatch's fore colour. The
    // background box drives the matching background values.
    if (Box == CBVGFarbe) {
        CBSchraffur->SetForeground(color);
        if (FFillHatch)
            FFillHatch->HatchInfo().SetForeColor(color);
    } else {
        CBSchraffur->SetBackground(color);
        if (FFillHatch)
            FFillHatch->HatchInfo().SetBackColor(color);
    }
    Notify();
}

void TFraFuellung::CBSchraffurChange()
{
    if (FChanging)
        return;
    // The style goes into the bound hatch, if there is one, and the change is reported either way.
    if (FFillHatch)
        FFillHatch->HatchInfo().SetHatchStyle(CBSchraffur->Value());
    Notify();
}
