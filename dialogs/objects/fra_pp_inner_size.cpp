/*
 * Edits a TPPFormSize on three pages: a relative size, margins in per cent, and margins in
 * millimetres. The page shown is the size kind stored in SizeType. AddInput builds every number
 * input and gives it a store closure that converts the shown value and writes one field of FInfos.
 * The closure's handler returns while loading or when nothing is bound. SetInfos loads under
 * TLadeSperre and converts stored values into shown units. Init sets the captions and can be
 * called again by an owner, as the picture frame does.
 */
#include "dialogs/objects/fra_pp_inner_size.h"

#include "controls/form_builders.h"
#include "controls/lum_panel.h"
#include "controls/my_tab_ctrls.h"
#include "dialogs/objects/frame_loading.h"
#include "objects/feld_passepartout.h"

#include <QLabel>

namespace {

// Member pointers in the order left, top, right, bottom, the same order as orte in AddMargins and
// as the FIRelMargin and FIAbsMargin arrays, so index i always means the same side.
constexpr float TPPFormSize::*RelMargins[4] = {&TPPFormSize::RelMarginLeft, &TPPFormSize::RelMarginTop,
                                               &TPPFormSize::RelMarginRight, &TPPFormSize::RelMarginBottom};
constexpr float TPPFormSize::*AbsMargins[4] = {&TPPFormSize::AbsMarginLeft, &TPPFormSize::AbsMarginTop,
                                               &TPPFormSize::AbsMarginRight, &TPPFormSize::AbsMarginBottom};
// Per cent shown for fractions stored; millimetres for tenths of them.
constexpr double Prozent = 100;
// Fractions are shown as per cent (0.8 shows 80) and tenths of a millimetre as millimetres (125
// shows 12.5); the store closures invert this (12.5 mm stores 125).
constexpr double Zehntel = 10;

}  // namespace

TFraPPInnerSize::TFraPPInnerSize(QWidget* Parent) : QWidget(Parent)
{
    resize(400, 170);
    PCSize = new TMyPageControl(this);
    PCSize->setGeometry(0, 0, 400, 170);
    // Pages are added in this order, and SetInfos and PageChange map page index straight to
    // SizeType, so the order must follow TPPFormSizeType.
    const auto seite = [this](const QString& Caption) {
        auto* sheet = new TMyTabSheet;
        sheet->SetCaption(Caption);
        sheet->SetPageControl(PCSize);
        return sheet;
    };
    TSRelativ = seite(QStringLiteral("Relative Größe"));
    TSRelAbstand = seite(QStringLiteral("Relative Abstände"));
    TSAbsAbstand = seite(QStringLiteral("Absolute Abstände"));

    LbRelativ = AddLabel(TSRelativ, QString(), 12, 12);
    // Relative size from 30 to 100 per cent; entering 75 stores 0.75.
    FIRelative = AddInput(TSRelativ, QRect(12, 52, 72, 22), 30, 100,
                          [this](double Value) { FInfos->Relative = float(Value / Prozent); });
    AddLabel(TSRelativ, QStringLiteral("%"), 90, 56);
    // Relative margins go up to 40 per cent; the absolute margins below go up to 30 mm.
    PnRelInnen = AddMargins(TSRelAbstand, GBRelAbstand, QStringLiteral("Abstände (%):"), 40, FIRelMargin, RelMargins,
                            true);
    PnAbsInnen = AddMargins(TSAbsAbstand, GBAbsAbstand, QStringLiteral("Abstände (in mm):"), 30, FIAbsMargin,
                            AbsMargins, false);
    // Default captions for the mat's inner form; the picture frame replaces them with its own.
    Init(QStringLiteral("Innere Form"), QStringLiteral("der innern zur äußeren Form:"));
    PCSize->OnChange = [this](TObject*) { PageChange(); };
    ScaleFrameToDPI(this);
}

TFraPPInnerSize::~TFraPPInnerSize() = default;

TFloatInput* TFraPPInnerSize::AddInput(QWidget* Parent, const QRect& Geometry, double Min, double Max,
                                       std::function<void(double)> Store)
{
    auto* input = new TFloatInput(Parent);
    input->setGeometry(Geometry);
    // One decimal place and a step of 1 in the shown unit.
    input->SetPrecision(1);
    input->SetIncrement(1);
    input->SetMin(Min);
    input->SetMax(Max);
    // The handler captures the input itself to read its value and owns the moved store closure;
    // every input shares the same guard and change report.
    input->OnChangeValue = [this, input, Store = std::move(Store)](TObject*) {
        if (FUpdating || !FInfos)
            return;
        Store(input->Value());
        if (OnChanged)
            OnChanged(this);
    };
    return input;
}

// Group is an out parameter, so each margin page fills its own GBRelAbstand or GBAbsAbstand
// member.
TLumPanel* TFraPPInnerSize::AddMargins(TMyTabSheet* Sheet, TLumGroupBox*& Group, const QString& Caption, double Max,
                                       std::array<TFloatInput*, 4>& Inputs,
                                       float TPPFormSize::*const (&Fields)[4], bool Relativ)
{
    Group = new TLumGroupBox(Sheet);
    Group->SetCaption(Caption);
    Group->setGeometry(8, 4, 376, 130);
    TLumPanel* innen = AddPanel(Group, QRect(120, 44, 136, 40));
    innen->SetBevelOuter(bvLowered);
    // Left, top, right, bottom round the inner panel.
    const QRect orte[4] = {QRect(40, 52, 64, 22), QRect(156, 18, 64, 22), QRect(272, 52, 64, 22),
                           QRect(156, 92, 64, 22)};
    for (int i = 0; i < 4; ++i) {
        // The field pointer is copied per pass, so each closure writes its own side.
        float TPPFormSize::*feld = Fields[i];
        Inputs[size_t(i)] = AddInput(Group, orte[i], 0, Max,
                                     [this, feld, Relativ](double Value) {
                                         // A relative 10 stores 0.1; an absolute 2.5 mm stores 25
                                         // tenths.
                                         FInfos->*feld = float(Relativ ? Value / Prozent : Value * Zehntel);
                                     });
    }
    return innen;
}

void TFraPPInnerSize::Init(const QString& InnereForm, const QString& RelativText)
{
    PnRelInnen->SetCaption(InnereForm);
    PnAbsInnen->SetCaption(InnereForm);
    LbRelativ->setText(QStringLiteral("... ergibt sich aus der relativen Größe\n") + RelativText);
    // adjustSize lets the label grow to the two lines of text.
    LbRelativ->adjustSize();
}

// Only reaches inputs that already exist, so it is called after construction; the relative input
// and all eight margin inputs get the same handler.
void TFraPPInnerSize::SetOnRangeError(TInputRangeError Value)
{
    FIRelative->OnRangeError = Value;
    for (TFloatInput* input : FIRelMargin)
        input->OnRangeError = Value;
    for (TFloatInput* input : FIAbsMargin)
        input->OnRangeError = Value;
}

void TFraPPInnerSize::SetInfos(TPPFormSize* Infos)
{
    TLadeSperre sperre(FUpdating);
    FInfos = Infos;
    // A null Infos only clears the binding; the inputs keep their last values.
    if (!Infos)
        return;
    // Any page change raised here finds FUpdating set, so PageChange writes nothing back.
    PCSize->setCurrentIndex(int(Infos->SizeType));
    FIRelative->SetValue(Infos->Relative * Prozent);
    for (size_t i = 0; i < 4; ++i) {
        FIRelMargin[i]->SetValue(Infos->*RelMargins[i] * Prozent);
        // Stored tenths are divided by ten for display, e.g. 50 shows 5.0 mm.
        FIAbsMargin[i]->SetValue(Infos->*AbsMargins[i] / Zehntel);
    }
}

void TFraPPInnerSize::PageChange()
{
    if (FUpdating || !FInfos)
        return;
    // The current page index becomes the size kind, so switching pages alone changes how the size
    // is computed.
    FInfos->SizeType = TPPFormSizeType(PCSize->currentIndex());
    if (OnChanged)
        OnChanged(this);
}
