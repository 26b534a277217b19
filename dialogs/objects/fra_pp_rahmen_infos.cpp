/*
 * Edits the border of a TFeldPassepartout: how wide the mat is between the outer and inner form (a
 * TFraPPInnerSize bound to InnerSize), the mat's fill, and its outer and inner line. SetInfos
 * binds the record and loads every part while TLadeSperre holds FUpdating. The child frames and
 * the line boxes report through Changed, which stays silent while loading and otherwise raises
 * OnChanged. The raised look is loaded into a panel that stays hidden.
 */
#include "dialogs/objects/fra_pp_rahmen_infos.h"

#include "dialogs/common/range_message.h"
#include "controls/ext_dlg.h"
#include "controls/line_style.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/fill/fra_fuellung3.h"
#include "dialogs/objects/fra_pp_inner_size.h"
#include "dialogs/objects/frame_loading.h"
#include "objects/feld_passepartout.h"

#include <QLabel>

TFraPPRahmenInfos::TFraPPRahmenInfos(QWidget* Parent) : QWidget(Parent)
{
    resize(430, 420);
    MsgRangeError = CreateMsgRangeError(this);
    AddLabel(this, QStringLiteral("Breite des Randes (Bereich zwischen äußerer und innerer Form):"), 8, 6);
    FraInnerSize = new TFraPPInnerSize(this);
    FraInnerSize->move(8, 26);
    // Range errors from the width inputs are shown by this frame's own message dialog.
    FraInnerSize->SetOnRangeError(RangeErrorHandler(MsgRangeError.get()));
    FraFuellung = new TFraFuellung3(this);
    FraFuellung->setGeometry(8, 204, 414, 120);
    AddLabel(this, QStringLiteral("Äußere Linie:"), 8, 338);
    LSBOuterLine = new TLineStyleBox(this);
    LSBOuterLine->setGeometry(110, 334, 300, 26);
    AddLabel(this, QStringLiteral("Innere Linie:"), 8, 370);
    LSBInnerLine = new TLineStyleBox(this);
    LSBInnerLine->setGeometry(110, 366, 300, 26);

    PnErhaben = AddPanel(this, QRect(8, 396, 414, 24));
    CBErhaben = AddCheckBox(PnErhaben, QStringLiteral("Erhaben anzeigen:"), QRect(0, 2, 150, 20));
    AddLabel(PnErhaben, QStringLiteral("Effektbreite:"), 160, 4);
    // Effect width from 0 to 30 with one decimal; it shows the stored raised width divided by ten.
    FIEffektBreite = AddFloatInput(PnErhaben, QRect(250, 0, 64, 22), 0, 30, 1, 1, MsgRangeError.get());
    PnErhaben->hide();

    FraInnerSize->OnChanged = [this](TObject*) { Changed(); };
    FraFuellung->OnChange = [this](TObject*) { Changed(); };
    // One handler per line box; the captured box decides whether the outer or the inner line
    // record receives the values.
    for (TLineStyleBox* box : {LSBOuterLine, LSBInnerLine}) {
        box->OnBtnClick = ColorDialogClick();
        box->OnChanged = [this, box](TObject*) {
            if (FUpdating || !FInfos)
                return;
            // GetInfos writes the box's current style into the chosen line record.
            box->GetInfos(box == LSBOuterLine ? FInfos->OuterLine() : FInfos->InnerLine());
            Changed();
        };
    }
    ScaleFrameToDPI(this);
}

TFraPPRahmenInfos::~TFraPPRahmenInfos() = default;

void TFraPPRahmenInfos::SetInfos(TFeldPassepartout* Infos)
{
    TLadeSperre sperre(FUpdating);
    FInfos = Infos;
    if (!Infos)
        return;
    FraInnerSize->SetInfos(&Infos->InnerSize());
    FraFuellung->SetFillInfo(&Infos->FrameFill(), true, nullptr);
    LSBOuterLine->SetInfos(Infos->OuterLine());
    LSBInnerLine->SetInfos(Infos->InnerLine());
    CBErhaben->SetChecked(Infos->FrameRaised());
    // The stored width is shown divided by ten, e.g. 25 shows 2.5.
    FIEffektBreite->SetValue(Infos->RaisedWidth() / 10.0);
}

void TFraPPRahmenInfos::Changed()
{
    // Loading never reports a change, because FUpdating is set for the whole of SetInfos.
    if (!FUpdating && OnChanged)
        OnChanged(this);
}
