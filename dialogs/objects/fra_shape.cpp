/*
 * Edits the alter values of a TGPExtPolygonInfos: either one shared value, or up to four separate
 * ones whose layout depends on the TGPExtAlterValues mode. Two stacked widgets hold the pages. One
 * shows the symmetric label or the "Gleiche Werte" radio, and the other holds a page of labels for
 * each mode. The five inputs are created once, and UpdateProperties reparents them onto the
 * current pages at mode-specific spots. Every edit runs through Write, which skips while loading
 * or unbound and otherwise fires OnChange afterwards.
 */
#include "dialogs/objects/fra_shape.h"

#include "dialogs/common/range_message.h"
#include "base/basics_forms.h"
#include "controls/ext_dlg.h"
#include "controls/lum_panel.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "dialogs/editors/editor_controls.h"
#include "dialogs/objects/frame_loading.h"
#include "shapes/alter_values.h"

#include <QLabel>
#include <QStackedWidget>

namespace {

constexpr int InputWidth = 64;

// Once added, the page belongs to the stack.
QWidget* AddPage(QStackedWidget* Stack)
{
    auto* page = new QWidget;
    Stack->addWidget(page);
    return page;
}

}  // namespace

TFraShape::TFraShape(QWidget* Parent) : QWidget(Parent)
{
    resize(400, 124);
    MsgRangeError = CreateMsgRangeError(this);
    PCGleich = new QStackedWidget(this);
    PCGleich->setGeometry(8, 4, 384, 26);
    TSSymetrisch = AddPage(PCGleich);
    AddLabel(TSSymetrisch, QStringLiteral("Symmetrisch: "), 0, 4);
    TSGleich = AddPage(PCGleich);
    RBGleicheWerte = AddRadio(TSGleich, QStringLiteral("Gleiche Werte:"), QRect(0, 2, 100, 20));
    // Not auto-exclusive, because the two radios have different parents. SetSymetrisch unchecks
    // the other one by hand, and a click that leaves a radio unchecked writes nothing.
    RBGleicheWerte->setAutoExclusive(false);
    FIGleich = AddFloatInput(TSGleich, QRect(104, 0, InputWidth, 22), MinAlterValue, MaxAlterValue, 5, 1,
                             MsgRangeError.get());

    GBVerschieden = new TLumGroupBox(this);
    GBVerschieden->setGeometry(8, 36, 384, 84);
    // Parented to the frame just over the group's top edge and raised above it, so it stays usable
    // while the group is disabled.
    RBVerschieden = AddRadio(this, QStringLiteral("Unterschiedliche Werte:"), QRect(16, 28, 170, 18));
    RBVerschieden->setAutoExclusive(false);
    RBVerschieden->raise();
    PCVerschieden = new QStackedWidget(GBVerschieden);
    PCVerschieden->setGeometry(8, 24, 370, 52);
    TSOhne = AddPage(PCVerschieden);
    // These pages carry only labels; UpdateProperties places the inputs on them later.
    TSLeftRight = AddValuePage({{"Links:", {0, 17}}, {"Rechts:", {248, 17}}});
    TSTopBottom = AddValuePage({{"Oben:", {120, 4}}, {"Unten:", {120, 28}}});
    TS_TL_BR = AddValuePage({{"Oben/links:", {0, 4}}, {"Unten/rechts:", {210, 28}}});
    TS_TR_BL = AddValuePage({{"Oben/rechts:", {210, 4}}, {"Unten/links:", {0, 28}}});
    TSCorners = AddValuePage(
        {{"Oben/links:", {0, 4}}, {"Oben/rechts:", {210, 4}}, {"Unten/links:", {0, 28}}, {"Unten/rechts:", {210, 28}}});
    TSSides = AddValuePage({{"Oben:", {120, 4}}, {"Links:", {0, 17}}, {"Rechts:", {248, 17}}, {"Unten:", {120, 28}}});
    const auto wert = [this](void (TGPExtPolygonInfos::*Setter)(float)) {
        // Created on the empty page; Place moves it to wherever the mode needs it.
        TFloatInput* input = AddFloatInput(TSOhne, QRect(0, 0, InputWidth, 22), MinAlterValue, MaxAlterValue, 5, 1,
                                           MsgRangeError.get());
        input->OnChangeValue = [this, input, Setter](TObject*) {
            Write([&] { (FInfos->*Setter)(float(input->Value())); });
        };
        return input;
    };
    // Judged by the labels beside them, value 1 is the top or top-left one and the numbers run
    // clockwise: 2 right, 3 bottom, 4 left.
    FIValue1 = wert(&TGPExtPolygonInfos::SetAltValue1);
    FIValue2 = wert(&TGPExtPolygonInfos::SetAltValue2);
    FIValue3 = wert(&TGPExtPolygonInfos::SetAltValue3);
    FIValue4 = wert(&TGPExtPolygonInfos::SetAltValue4);
    // Place scales its own offsets, because the inputs are moved after this pass.
    ScaleFrameToDPI(this);

    FIGleich->OnChangeValue = [this](TObject*) {
        Write([this] { FInfos->SetAltValue(float(FIGleich->Value())); });
    };
    RBGleicheWerte->OnClick = [this](TObject*) {
        if (RBGleicheWerte->isChecked())
            Write([this] { SetSymetrisch(true); });
    };
    RBVerschieden->OnClick = [this](TObject*) {
        if (RBVerschieden->isChecked())
            Write([this] { SetSymetrisch(false); });
    };
}

TFraShape::~TFraShape() = default;

QWidget* TFraShape::AddValuePage(std::initializer_list<std::pair<const char*, QPoint>> Labels)
{
    QWidget* page = AddPage(PCVerschieden);
    for (const auto& [text, ort] : Labels)
        AddLabel(page, QString::fromUtf8(text), ort.x(), ort.y());
    return page;
}

void TFraShape::Write(const std::function<void()>& Action)
{
    if (FUpdating || !FInfos)
        return;
    Action();
    if (OnChange)
        OnChange(this);
}

// Example: true unchecks RBVerschieden, disables the group and enables the shared input.
void TFraShape::SetSymetrisch(bool Value)
{
    (Value ? RBVerschieden : RBGleicheWerte)->setChecked(false);
    GBVerschieden->SetEnabled(!Value);
    FIGleich->setEnabled(Value);
    FInfos->SetSymetrisch(Value);
}

void TFraShape::SetInfos(TGPExtPolygonInfos* Infos, TGPExtAlterValues AlterValues)
{
    // Infos must not be null. The values load under the lock, and then the layout follows the
    // mode.
    TLadeSperre sperre(FUpdating);
    FInfos = Infos;
    FIGleich->SetValue(Infos->AltValue());
    FIValue1->SetValue(Infos->AltValue1());
    FIValue2->SetValue(Infos->AltValue2());
    FIValue3->SetValue(Infos->AltValue3());
    FIValue4->SetValue(Infos->AltValue4());
    UpdateProperties(AlterValues);
}

void TFraShape::Place(TFloatInput* Input, QWidget* Page, int X, int Y)
{
    // Offsets are design coordinates and are scaled here; show is needed because reparenting in Qt
    // hides the widget.
    Input->setParent(Page);
    Input->move(ScaleToDPI(X), ScaleToDPI(Y));
    Input->show();
}

void TFraShape::UpdateProperties(TGPExtAlterValues AlterValues)
{
    // eavNone leaves the pages and inputs as they were.
    if (AlterValues == eavNone)
        return;
    // Symmetric shapes have only the shared value, so its input moves beside the label and the
    // separate values are hidden.
    if (AlterValues == eavSymetric) {
        PCGleich->setCurrentWidget(TSSymetrisch);
        RBVerschieden->hide();
        GBVerschieden->hide();
        Place(FIGleich, TSSymetrisch, 72, 0);
        FIGleich->setEnabled(true);
        return;
    }
    // An unbound frame counts as having separate values.
    const bool gleich = FInfos && FInfos->Symetrisch();
    {
        // Showing the mode is no click.
        const bool updating = FUpdating;
        // The old value is restored rather than cleared, so a call made inside SetInfos stays
        // under its lock.
        FUpdating = true;
        RBGleicheWerte->setChecked(gleich);
        RBVerschieden->setChecked(!gleich);
        FUpdating = updating;
    }
    GBVerschieden->SetEnabled(!gleich);
    PCGleich->setCurrentWidget(TSGleich);
    RBVerschieden->show();
    GBVerschieden->show();
    Place(FIGleich, TSGleich, 104, 0);
    FIGleich->setEnabled(RBGleicheWerte->isChecked());
    // Only the inputs a mode uses are placed; the others stay on pages that are not current.
    switch (AlterValues) {
    case eavLeftRight:
        PCVerschieden->setCurrentWidget(TSLeftRight);
        Place(FIValue2, TSLeftRight, 296, 13);
        Place(FIValue4, TSLeftRight, 44, 13);
        break;
    case eavTopBottom:
        PCVerschieden->setCurrentWidget(TSTopBottom);
        Place(FIValue1, TSTopBottom, 168, 0);
        Place(FIValue3, TSTopBottom, 168, 24);
        break;
    case eavTL_BR:
        PCVerschieden->setCurrentWidget(TS_TL_BR);
        Place(FIValue1, TS_TL_BR, 80, 0);
        Place(FIValue3, TS_TL_BR, 300, 24);
        break;
    case eavTR_BL:
        PCVerschieden->setCurrentWidget(TS_TR_BL);
        Place(FIValue2, TS_TR_BL, 300, 0);
        Place(FIValue4, TS_TR_BL, 80, 24);
        break;
    case eavCorners:
        PCVerschieden->setCurrentWidget(TSCorners);
        Place(FIValue1, TSCorners, 76, 0);
        Place(FIValue2, TSCorners, 296, 0);
        Place(FIValue3, TSCorners, 296, 24);
        Place(FIValue4, TSCorners, 76, 24);
        break;
    case eavSides:
        PCVerschieden->setCurrentWidget(TSSides);
        Place(FIValue1, TSSides, 168, 0);
        Place(FIValue2, TSSides, 296, 13);
        Place(FIValue3, TSSides, 168, 24);
        Place(FIValue4, TSSides, 48, 13);
        break;
    default:
        break;
    }
}
