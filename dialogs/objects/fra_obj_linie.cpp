#include "dialogs/objects/fra_obj_linie.h"

#include "dialogs/common/range_message.h"
#include "controls/app_help.h"
#include "controls/color_stuff.h"
#include "controls/data_combo_box.h"
#include "controls/ext_dlg.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/objects/frame_loading.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "objects/feld_linie.h"

#include <QPainter>

namespace {

constexpr int32_t LinieHelpContext = 25;
constexpr int MusterItemHeight = 18;

}  // namespace

TFraObjLinie::TFraObjLinie(QWidget* Parent) : QWidget(Parent)
{
    SetWidgetHelpContext(this, LinieHelpContext);
    resize(430, 400);
    MsgRangeError = CreateMsgRangeError(this);

    GBLinie = new TLumGroupBox(this);
    GBLinie->SetCaption(QStringLiteral(" Linie / Hintergrund: "));
    GBLinie->setGeometry(8, 4, 414, 118);
    RBRahmen = AddRadio(GBLinie, QStringLiteral("Rahmen"), QRect(12, 22, 110, 20));
    RBHorizontal = AddRadio(GBLinie, QStringLiteral("Horizontal"), QRect(130, 22, 110, 20));
    RBVertikal = AddRadio(GBLinie, QStringLiteral("Vertikal"), QRect(250, 22, 110, 20));
    AddLabel(GBLinie, QStringLiteral("Dicke: "), 12, 54);
    FIDicke = AddFloatInput(GBLinie, QRect(70, 50, 72, 22), 0, 50, 1, 2, MsgRangeError.get());
    AddLabel(GBLinie, QStringLiteral("mm"), 148, 54);
    CBLinie = new TColorBlend(GBLinie);
    CBLinie->setGeometry(12, 82, 390, 28);
    CBLinie->OnColorBox1Click = ColorDialogClick();
    CBLinie->OnColorBox2Click = ColorDialogClick();

    CBMuster = AddCheckBox(this, QStringLiteral("Muster:"), QRect(16, 130, 200, 20));
    PnMuster = AddPanel(this, QRect(8, 152, 414, 190));
    LBMuster = new TMyListBox(PnMuster);
    LBMuster->setGeometry(8, 4, 170, 7 * MusterItemHeight + 4);
    LBMuster->SetItemHeight(MusterItemHeight);
    for (int i = 0; i < MusterTypeCount; ++i)
        LBMuster->AddItem(QString(), i);
    LBMuster->OnDrawItem = [this](TMyListBox*, int Index, const QRect& Rect, TOwnerDrawState State) {
        DrawMusterItem(Index, Rect, State & odSelected);
    };
    CBOhneHintergrund = AddCheckBox(PnMuster, QStringLiteral("Ohne Hintergrund"), QRect(190, 4, 210, 20));
    IIMusterDicke = AddPercentInput(PnMuster, QStringLiteral("Dicke in % der Liniendicke:"), 190, 30, 100,
                                    &TFeldLinie::SetMusterDicke);
    PnLaengeAbstand = AddPanel(PnMuster, QRect(190, 76, 220, 76));
    IIMusterLaenge = AddPercentInput(PnLaengeAbstand, QStringLiteral("Länge in % der Musterdicke:"), 0, 0, 400,
                                     &TFeldLinie::SetMusterLaenge);
    IIMusterAbstand = AddPercentInput(PnLaengeAbstand, QStringLiteral("Abstand in % der Musterdicke:"), 0, 38, 400,
                                      &TFeldLinie::SetMusterAbstand);
    CBMusterFarbe = new TColorBlend(this);
    CBMusterFarbe->setGeometry(16, 352, 390, 28);
    CBMusterFarbe->OnColorBox1Click = ColorDialogClick();
    CBMusterFarbe->OnColorBox2Click = ColorDialogClick();

    for (TMyRadioButton* knopf : {RBRahmen, RBHorizontal, RBVertikal})
        knopf->OnClick = [this, knopf](TObject*) { LinienTypeClick(knopf); };
    FIDicke->OnChangeValue = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetDicke(float(FIDicke->Value() * 10));
        LinieChanged();
    };
    FIDicke->OnChangeText = [this](TObject*) {
        if (!FUpdating && OnChangeInput)
            OnChangeInput(this);
    };
    // The choosers are set from code while loading; only the user's choice
    // is taken, and the user can reach them only while the frame shows.
    CBLinie->OnChange = [this](TObject*) {
        if (FUpdating || !isVisible() || !FFeld)
            return;
        TColorInfo info = FFeld->HFuellung();
        CBLinie->GetColorInfo(info);
        FFeld->SetHFuellung(info);
        if (CBMuster->Checked())
            LBMuster->viewport()->update();
        LinieChanged();
    };
    CBMusterFarbe->OnChange = [this](TObject*) {
        if (FUpdating || !isVisible() || !FFeld)
            return;
        TColorInfo info = FFeld->MFuellung();
        CBMusterFarbe->GetColorInfo(info);
        FFeld->SetMFuellung(info);
        MusterChanged();
    };
    CBMuster->OnClick = [this](TObject*) { MusterClick(); };
    LBMuster->OnChanged = [this](TObject*) {
        if (FUpdating || !FFeld || LBMuster->ItemIndex() < 0)
            return;
        FFeld->SetMusterType(TMusterType(LBMuster->ItemIndex()));
        EnableMuster();
        MusterChanged();
    };
    CBOhneHintergrund->OnClick = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetHintergrund(!CBOhneHintergrund->Checked());
        MusterChanged();
    };
    ScaleFrameToDPI(this);
}

TFraObjLinie::~TFraObjLinie() = default;

TIntInput* TFraObjLinie::AddPercentInput(QWidget* Parent, const QString& Caption, int X, int Y, int32_t Max,
                                         void (TFeldLinie::*Setter)(int32_t))
{
    AddLabel(Parent, Caption, X, Y);
    auto* input = new TIntInput(Parent);
    input->setGeometry(X, Y + 16, 64, 22);
    input->SetIncrement(1);
    input->SetMin(10);
    input->SetMax(Max);
    input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    input->OnChangeValue = [this, input, Setter](TObject*) {
        if (FUpdating || !FFeld)
            return;
        (FFeld->*Setter)(input->Value());
        MusterChanged();
    };
    input->OnChangeText = [this](TObject*) {
        if (!FUpdating && OnChangeInput)
            OnChangeInput(this);
    };
    return input;
}

void TFraObjLinie::SetInfos(TFeldLinie* Feld)
{
    TLadeSperre sperre(FUpdating);
    FFeld = Feld;
    if (!Feld)
        return;
    switch (Feld->LinienType()) {
    case ltRahmen:
        RBRahmen->SetChecked(true);
        break;
    case ltHLinie:
        RBHorizontal->SetChecked(true);
        break;
    case ltVLinie:
        RBVertikal->SetChecked(true);
        break;
    }
    FIDicke->SetValue(Feld->Dicke() / 10.0);
    CBLinie->SetColorInfo(Feld->HFuellung());
    CBMuster->SetChecked(Feld->Muster());
    LBMuster->SetItemIndex(Feld->MusterType());
    CBOhneHintergrund->SetChecked(!Feld->Hintergrund());
    IIMusterDicke->SetValue(Feld->MusterDicke());
    IIMusterLaenge->SetValue(Feld->MusterLaenge());
    IIMusterAbstand->SetValue(Feld->MusterAbstand());
    CBMusterFarbe->SetColorInfo(Feld->MFuellung());
    EnableMuster();
}

void TFraObjLinie::LinienTypeClick(TMyRadioButton* Button)
{
    if (FUpdating || !FFeld || !Button->Checked())
        return;
    FFeld->SetLinienType(Button == RBRahmen ? ltRahmen : Button == RBHorizontal ? ltHLinie : ltVLinie);
    LinieChanged();
}

void TFraObjLinie::MusterClick()
{
    if (FUpdating || !FFeld)
        return;
    FFeld->SetMuster(CBMuster->Checked());
    EnableMuster();
    MusterChanged();
}

void TFraObjLinie::EnableMuster()
{
    const bool muster = CBMuster->Checked();
    PnMuster->SetEnabled(muster);
    CBMusterFarbe->SetEnabled(muster);
    // After the outer panel, which passes its state on to this one.
    PnLaengeAbstand->SetEnabled(muster && LBMuster->ItemIndex() != mtKeins);
}

void TFraObjLinie::DrawMusterItem(int Index, const QRect& Rect, bool Selected)
{
    QPainter* canvas = LBMuster->Canvas();
    if (!canvas)
        return;
    canvas->save();
    canvas->setPen(Selected ? Qt::black : Qt::white);
    canvas->setBrush(Qt::NoBrush);
    canvas->drawRect(Rect.adjusted(0, 0, -1, -1));
    canvas->restore();
    if (!FFeld)
        return;
    const QRect innen = Rect.adjusted(1, 1, -1, -1);
    const TGPRectF linie = MakeRectF(float(innen.x()), float(innen.y()), float(innen.width()), float(innen.height()));
    TMyGraphics graphics(canvas, false, true);
    FFeld->PaintHorzLine(graphics, linie, linie, TMusterType(Index), false, false);
}

void TFraObjLinie::LinieChanged()
{
    if (OnLinieChanged)
        OnLinieChanged(this);
}

void TFraObjLinie::MusterChanged()
{
    LBMuster->viewport()->update();
    if (OnMusterChanged)
        OnMusterChanged(this);
}
