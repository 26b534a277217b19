/*
 * Builds the layout that both fill choosers share. The group box holds one radio button per fill
 * kind, each with its control beside it. The hatch row is a panel holding the foreground colour
 * box, the style box and the background colour box. Only the gradient's two colour boxes get
 * handlers here, from ColorDialogClick. Notify does nothing but forward to OnChange.
 */
#include "dialogs/editors/fill/fill_chooser_frame.h"

#include "controls/color_stuff.h"
#include "controls/gp_controls.h"
#include "controls/gp_muster_box.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "dialogs/editors/editor_controls.h"

namespace {

constexpr int RowWidth = 300;
constexpr int ColorBoxWidth = 74;

}  // namespace

TFillChooserFrame::TFillChooserFrame(QWidget* Parent) : QWidget(Parent)
{
    GBFuellung = new TLumGroupBox(this);
    GBFuellung->SetCaption(QStringLiteral(" Füllung: "));

    RBKeine = AddRadio(GBFuellung, QStringLiteral("Keine"), QRect(8, 18, 80, 20));
    // No fill stays the checked kind until a derived frame loads another.
    RBKeine->setChecked(true);
    RBBild = AddRadio(GBFuellung, QStringLiteral("Bild:"), QRect(110, 18, 60, 20));
    BtnBild = new TImgButton(GBFuellung);
    BtnBild->SetCaption(QStringLiteral("Bild-Infos"));
    BtnBild->setGeometry(172, 16, 90, 24);

    RBFarbe = AddRadio(GBFuellung, QString(), QRect(8, 45, 18, 20));
    CBFarbe = new TColorBlend(GBFuellung);
    CBFarbe->setGeometry(28, 40, RowWidth, 28);
    CBFarbe->OnColorBox1Click = ColorDialogClick();
    CBFarbe->OnColorBox2Click = ColorDialogClick();

    RBMuster = AddRadio(GBFuellung, QString(), QRect(8, 78, 18, 20));
    MBMuster = new TGPMusterBox(GBFuellung);
    MBMuster->setGeometry(28, 70, RowWidth, 34);

    RBSchraffur = AddRadio(GBFuellung, QString(), QRect(8, 110, 18, 20));
    PnSchraffur = AddPanel(GBFuellung, QRect(28, 105, RowWidth, 28));
    CBVGFarbe = AddColorBox(PnSchraffur, QRect(0, 2, ColorBoxWidth, 24));
    CBSchraffur = new TGPHatchStyleBox(PnSchraffur);
    // The style box fills the gap between the two colour boxes, leaving 4 pixels on each side. It
    // starts at 74 + 4 = 78 and is 300 - 2 * 74 - 8 = 144 wide, so it ends at 222, 4 pixels before
    // the background box at 226.
    CBSchraffur->setGeometry(ColorBoxWidth + 4, 2, RowWidth - 2 * ColorBoxWidth - 8, 24);
    CBHGFarbe = AddColorBox(PnSchraffur, QRect(RowWidth - ColorBoxWidth, 2, ColorBoxWidth, 24));
}

void TFillChooserFrame::Notify()
{
    if (OnChange)
        OnChange(this);
}

void TFillChooserFrame::resizeEvent(QResizeEvent*)
{
    // The group box follows every resize, so it always covers the whole frame.
    GBFuellung->setGeometry(rect());
}
