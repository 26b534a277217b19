/*
 * Stacks the border frame over the fill panel, with the rotation check box along the bottom, and
 * relays their edits through three separate events. SetFeld binds a filled object and loads all
 * three parts. After that, the border and rotation handlers write the border's fill switch and the
 * rotation flag into that object before firing, while fill edits are only passed on.
 */
#include "dialogs/objects/fra_rahmen_fuellung.h"

#include "base/basics_forms.h"
#include "controls/app_help.h"
#include "controls/my_button_controls.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/fill/fra_fuellung3.h"
#include "dialogs/objects/fra_rahmen3.h"
#include "dialogs/objects/frame_loading.h"
#include "document/feld_flaeche.h"

#include <algorithm>

namespace {

constexpr int32_t RahmenFuellungHelpContext = 88;
constexpr int RahmenHoehe = 270;
constexpr int DrehenHoehe = 24;

}  // namespace

TFraRahmenFuellung::TFraRahmenFuellung(QWidget* Parent) : QWidget(Parent)
{
    SetWidgetHelpContext(this, RahmenFuellungHelpContext);
    resize(440, 400);
    FraRahmen = new TFraRahmen3(this);
    FraFuellung = new TFraFuellung3(this);
    CBMitDrehen = AddCheckBox(this, QStringLiteral("Rahmen und Füllung mit dem Objekt drehen"), QRect());
    // The fill between border and rotation box keeps at least its own least height.
    setMinimumHeight(ScaleToDPI(RahmenHoehe) + FraFuellung->minimumSizeHint().height() + ScaleToDPI(DrehenHoehe));

    // Ignored while loading or before any object is bound; otherwise "Rahmen:" sets the object's
    // outer-fill switch.
    FraRahmen->OnChange = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetDoOuterFill(FraRahmen->DoFill());
        Fire(OnChangeRahmen);
    };
    // Forwarded without the loading and binding check that the other two handlers make.
    FraFuellung->OnChange = [this](TObject*) { Fire(OnChangeFuellung); };
    CBMitDrehen->OnClick = [this](TObject*) {
        if (FUpdating || !FFeld)
            return;
        FFeld->SetRotateFilling(CBMitDrehen->isChecked());
        Fire(OnChangeDrehen);
    };
}

TFraRahmenFuellung::~TFraRahmenFuellung() = default;

void TFraRahmenFuellung::resizeEvent(QResizeEvent*)
{
    const int rahmen = ScaleToDPI(RahmenHoehe);
    const int drehen = ScaleToDPI(DrehenHoehe);
    FraRahmen->setGeometry(0, 0, width(), rahmen);
    // The border keeps its fixed height and the check box its strip at the bottom, and the fill
    // takes the rest, never below zero. At scale 1 and height 400 the fill spans 106 pixels from y
    // 270.
    FraFuellung->setGeometry(0, rahmen, width(), std::max(0, height() - rahmen - drehen));
    CBMitDrehen->setGeometry(8, height() - drehen, width() - 16, drehen);
}

void TFraRahmenFuellung::SetFeld(TFeldFlaeche* Feld)
{
    // Feld must not be null. The lock on FUpdating keeps the handlers above from writing the
    // loaded values back.
    TLadeSperre sperre(FUpdating);
    FFeld = Feld;
    FraRahmen->SetLineInfo(Feld->DoOuterFill(), &Feld->OuterFill());
    FraFuellung->SetFillInfo(&Feld->InnerFill(), true, nullptr);
    CBMitDrehen->setVisible(Feld->CanRotate());
    CBMitDrehen->SetChecked(Feld->RotateFilling());
}

bool TFraRahmenFuellung::GetDoFill() const { return FraRahmen->DoFill(); }

void TFraRahmenFuellung::Fire(const TNotifyEvent& Event)
{
    if (Event)
        Event(this);
}
