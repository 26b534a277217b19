/*
 * Converts values between how they are shown and how they are stored. It also builds the controls
 * of the fill editor pages, and each control writes into the page's working copy. Every control
 * handler goes through Changed. Changed drops the write while Load runs or while the page is
 * unbound; otherwise it stores and then calls the virtual Refresh. Load keeps FLoading set around
 * the page's LoadControls. Fill boxes open the page's pattern-fill drop-down with the extra flags
 * and extra colour that TFillBoxSpec describes.
 */
#include "dialogs/editors/fill/fill_editor_page.h"

#include "dialogs/common/range_message.h"
#include "controls/expand_box.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/pattern_fill.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "dialogs/editors/fill/fra_pattern_fill.h"
#include "dialogs/editors/fill/frm_pattern_fill.h"

#include <QCheckBox>
#include <QPainter>

// Each unit is converted from stored to shown. MM: 25 tenths show as 2.5. Diameter: a stored
// radius of 10 tenths shows as 10 * 0.2 = 2 mm. Percent: 0.4 shows as 40. Centre: 0.75 shows as
// (0.75 - 0.5) * 100 = 25. Plain passes the value through.
double ShownValue(TValueUnit Unit, double Stored)
{
    switch (Unit) {
        case TValueUnit::MM: return Stored / 10;
        case TValueUnit::Diameter: return Stored * 0.2;
        case TValueUnit::Percent: return Stored * 100;
        case TValueUnit::Centre: return (Stored - 0.5) * 100;
        case TValueUnit::Plain: break;
    }
    return Stored;
}

// The inverse of ShownValue for each unit. A shown Centre of -50 stores 0, a shown Percent of 40
// stores 0.4, and a shown Diameter of 3 stores 3 / 0.2 = 15.
double StoredValue(TValueUnit Unit, double Shown)
{
    switch (Unit) {
        case TValueUnit::MM: return Shown * 10;
        case TValueUnit::Diameter: return Shown / 0.2;
        case TValueUnit::Percent: return Shown / 100;
        case TValueUnit::Centre: return Shown / 100 + 0.5;
        case TValueUnit::Plain: break;
    }
    return Shown;
}

TFillEditorPage::TFillEditorPage(TDlgFuellung& Dialog, QWidget* Parent)
    : QWidget(Parent), MsgRangeError(CreateMsgRangeError(this)), FDialog(Dialog)
{
}

TFillEditorPage::~TFillEditorPage() = default;

void TFillEditorPage::Load()
{
    // The flag is set before LoadControls, so any handler fired by its setters ends in Changed
    // without writing. The guard below clears the flag on leaving, even by an exception.
    FLoading = true;
    struct TReset {
        bool& Flag;
        ~TReset() { Flag = false; }
    } reset{FLoading};
    LoadControls();
}

void TFillEditorPage::Refresh() { FDialog.RepaintPreview(); }

void TFillEditorPage::Changed(const std::function<void()>& Store)
{
    // During Load, a handler must not write back the values just shown. Without a bound working
    // copy, there is nothing to store into.
    if (FLoading || !Bound())
        return;
    Store();
    Refresh();
}

TFloatInput* TFillEditorPage::AddValueInput(QWidget* Parent, const QString& Name, const QRect& Geometry, double Min,
                                            double Max, TValueUnit Unit, std::function<void(float)> Store)
{
    TFloatInput* input = AddFloatInput(Parent, Geometry, Min, Max, 1, 1, MsgRangeError.get());
    input->setObjectName(Name);
    // The handler reads the input at change time, converts the shown value by Unit and narrows it
    // to float for Store. The inner lambda captures by reference, which holds because Changed
    // calls it at once.
    input->OnChangeValue = [this, input, Unit, Store = std::move(Store)](TObject*) {
        Changed([&] { Store(float(StoredValue(Unit, input->Value()))); });
    };
    return input;
}

TIntInput* TFillEditorPage::AddCountInput(QWidget* Parent, const QString& Name, const QRect& Geometry, int32_t Min,
                                          int32_t Max, std::function<void(int32_t)> Store)
{
    auto* input = new TIntInput(Parent);
    input->setObjectName(Name);
    input->setGeometry(Geometry);
    input->SetMin(Min);
    input->SetMax(Max);
    // An out-of-range entry is reported through the page's own range message.
    input->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    input->OnChangeValue = [this, input, Store = std::move(Store)](TObject*) {
        Changed([&] { Store(input->Value()); });
    };
    return input;
}

TMyCheckBox* TFillEditorPage::AddFlagBox(QWidget* Parent, const QString& Name, const QString& Caption,
                                         const QRect& Geometry, std::function<void(bool)> Store)
{
    TMyCheckBox* box = AddCheckBox(Parent, Caption, Geometry);
    box->setObjectName(Name);
    box->OnClick = [this, box, Store = std::move(Store)](TObject*) { Changed([&] { Store(box->Checked()); }); };
    return box;
}

TExpandBox* TFillEditorPage::AddFillBox(QWidget* Parent, const QString& Name, const QRect& Geometry,
                                        std::function<TPatternFill*()> Fill, TFillBoxSpec Spec)
{
    auto* box = new TExpandBox(Parent);
    box->setObjectName(Name);
    box->setGeometry(Geometry);
    // Qt's right() and bottom() are inclusive, while TRect takes exclusive edges. A 10 x 10 rect
    // at 0,0 has right() 9 and becomes TRect{0, 0, 10, 10}. When Fill yields no fill, nothing is
    // drawn.
    box->OnDraw = [Fill](QWidget*, QPainter& Canvas, const QRect& Rect) {
        if (TPatternFill* fill = Fill())
            fill->DrawInfoBox(Canvas, TRect{Rect.left(), Rect.top(), Rect.right() + 1, Rect.bottom() + 1});
    };
    // Fill is asked again at each opening, so the drop-down gets whatever fill the working copy
    // holds then. When there is none, nothing opens.
    box->OnOpen = [this, box, Fill, Spec = std::move(Spec)](QWidget*) {
        if (TPatternFill* fill = Fill())
            OpenFillBox(box, fill, Spec);
    };
    return box;
}

void TFillEditorPage::OpenFillBox(TExpandBox* Box, TPatternFill* Fill, const TFillBoxSpec& Spec)
{
    // Each page has a single drop-down form. A request is ignored when there is no form, or when
    // the form is already visible.
    if (!FrmPatternFill || FrmPatternFill->isVisible())
        return;
    TFrmPatternFill& drop = *FrmPatternFill;
    // Enables each extra check box from its flag's Enabled; an unset Enabled counts as enabled.
    // The extra colour panel is enabled from ExtColorEnabled. This runs after loading and after
    // each change in the drop-down, so the states follow the values just set.
    const auto enable = [&drop, &Spec] {
        if (Spec.Flag1)
            drop.CheckBox1()->setEnabled(!Spec.Flag1->Enabled || Spec.Flag1->Enabled());
        if (Spec.Flag2)
            drop.CheckBox2()->setEnabled(!Spec.Flag2->Enabled || Spec.Flag2->Enabled());
        if (Spec.ExtColorEnabled)
            drop.FraPatternFill1->PnExtColor->setEnabled(Spec.ExtColorEnabled());
    };
    // The change handler writes the check boxes and the extra colour back through the Spec
    // callbacks. It then re-enables the controls, repaints the expand box and refreshes the page.
    // It does not go through Changed.
    drop.ShowAt(
        Box, Fill,
        [this, Box, &drop, Spec, enable](TObject*) {
            if (Spec.Flag1)
                Spec.Flag1->Set(drop.CheckBox1()->isChecked());
            if (Spec.Flag2)
                Spec.Flag2->Set(drop.CheckBox2()->isChecked());
            if (Spec.SetExtColor)
                Spec.SetExtColor(drop.FraPatternFill1->CBExtColor->GPColor());
            enable();
            Box->update();
            Refresh();
        },
        Spec.MultiColor, Spec.RandomColors, Spec.ExtColorCaption);
    // With neither flag nor extra colour to show, the drop-down stays as ShowAt left it.
    if (!Spec.Flag1 && !Spec.Flag2 && !Spec.GetExtColor)
        return;
    // The form's Changing is set while its check boxes and colour are filled in. The guard clears
    // it on every exit.
    drop.SetChanging(true);
    struct TReset {
        TFrmPatternFill& Drop;
        ~TReset() { Drop.SetChanging(false); }
    } reset{drop};
    const auto show = [](QCheckBox* Check, const TFillBoxFlag& Flag) {
        // A set CaptionNow overrides the fixed Caption, so the text can follow the element's state
        // at each opening.
        Check->setText(Flag.CaptionNow ? Flag.CaptionNow() : Flag.Caption);
        Check->setChecked(Flag.Get());
        Check->show();
    };
    if (Spec.Flag1)
        show(drop.CheckBox1(), *Spec.Flag1);
    if (Spec.Flag2)
        show(drop.CheckBox2(), *Spec.Flag2);
    if (Spec.GetExtColor)
        drop.FraPatternFill1->CBExtColor->SetGPColor(Spec.GetExtColor());
    enable();
}

TLineStyleBox* TFillEditorPage::AddLineBox(QWidget* Parent, const QString& Name, const QRect& Geometry,
                                           std::function<TLineStyle*()> Line)
{
    auto* box = new TLineStyleBox(Parent);
    box->setObjectName(Name);
    box->setGeometry(Geometry);
    box->OnChanged = [this, box, Line = std::move(Line)](TObject*) {
        // The box writes into the element's line only if Line yields one. The refresh from Changed
        // follows in either case.
        Changed([&] {
            if (TLineStyle* line = Line())
                box->GetInfos(*line);
        });
    };
    box->OnBtnClick = ColorDialogClick();
    return box;
}

TLumColorBox* TFillEditorPage::AddPatternColorBox(QWidget* Parent, const QString& Name, const QRect& Geometry,
                                                  std::function<void(ARGB)> Store)
{
    TLumColorBox* box = AddColorBox(Parent, Geometry);
    box->setObjectName(Name);
    // The colour is read from the box at change time and stored as ARGB.
    box->OnChanged = [this, box, Store = std::move(Store)](TObject*) { Changed([&] { Store(box->GPColor()); }); };
    return box;
}

std::vector<TImgButton*> TFillEditorPage::AddRotationButtons(QWidget* Parent, const QRect& Geometry,
                                                             TFloatInput* Input, std::initializer_list<double> Angles)
{
    std::vector<TImgButton*> buttons;
    QRect place = Geometry;
    for (double angle : Angles) {
        // Captions use up to four significant digits and a decimal comma. For example, 22.5
        // becomes "22,5°" and -90 becomes "-90°".
        TImgButton* button = AddButton(Parent, QString::number(angle, 'g', 4).replace('.', ',') + QStringLiteral("°"),
                                       place);
        // The input's change handler is run by hand after SetValue. The angle then goes through
        // the same store and refresh as a typed entry.
        button->OnClick = [Input, angle](TObject*) {
            Input->SetValue(angle);
            if (Input->OnChangeValue)
                Input->OnChangeValue(Input);
        };
        // Each next button moves right by the width plus 2 pixels. With a Geometry 40 wide at x =
        // 10, the buttons start at 10, 52 and 94.
        place.translate(Geometry.width() + 2, 0);
        buttons.push_back(button);
    }
    return buttons;
}
