/*
 * Builds the effect frames whose settings are lists, switches, sliders and number inputs, and
 * shows an effect's values in them. Each constructor lays its controls into the base frame's grid
 * through the base helpers, handing each a lambda that writes the control's value into FFilter;
 * the hand-made float inputs and the cartoon group do the same themselves and then call DoChanged.
 * SetValues casts the given effect to the frame's own effect type, keeps it in FFilter and shows
 * its values while a TUpdating is held. The writers dereference FFilter, which starts null, so
 * SetValues must run before the user changes any control.
 */
#include "dialogs/pictures/fra_bf_frames_listen.h"

#include "controls/num_input.h"
#include "controls/zoom_track_bar.h"
#include "pictures/bild_effekte.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The odd window sizes shared by the colour average, dilate and erode, and abstract colours
// frames; the oil painting and fuzzy blur frames pass their own lists.
const std::initializer_list<int32_t> Sizes3To17 = {3, 5, 7, 9, 11, 13, 15, 17};

// Turns a UTF-8 literal into a QString; Text is used for each caption with an umlaut, ß or ×,
// while the plain ASCII captions use QStringLiteral.
QString Text(const char* Utf8) { return QString::fromUtf8(Utf8); }

std::vector<std::pair<QString, int32_t>> ShiftItems()
{
    // Shared by the colour average and abstract colours frames. Each caption is paired with the
    // value that the combo's writer casts to TColorShiftType, so the list order need not follow
    // the enum.
    return {{Text("Keine Farbverschiebung"), cstNone},
            {Text("Verschiebe Rot, Grün, Blau zu Grün, Blau, Rot"), cstShiftRight},
            {Text("Verschiebe Rot, Grün, Blau zu Blau, Rot, Grün"), cstShiftLeft}};
}

// The three channel switches in a row, each writing its channel.
template <class Effekt>
TKanalChecks AddKanaele(QGridLayout* Grid, int Row, QWidget* Frame, Effekt** Filter,
                        const std::function<QCheckBox*(int, const QString&, std::function<void(bool)>)>& Add)
{
    // The caption sits on Row in column 0; the Add callback decides where the three switches go,
    // and the callers put them on the following row in columns 0 to 2.
    Grid->addWidget(new QLabel(QStringLiteral("Anwenden auf: "), Frame), Row, 0);
    // Filter is the address of the frame's FFilter, not its value: at construction FFilter is
    // still null, and the lambdas read whatever effect SetValues has stored by the time a switch
    // is clicked.
    return TKanalChecks{Add(0, QStringLiteral("Rot"), [Filter](bool On) { (*Filter)->SetApplyRed(On); }),
                        Add(1, Text("Grün"), [Filter](bool On) { (*Filter)->SetApplyGreen(On); }),
                        Add(2, QStringLiteral("Blau"), [Filter](bool On) { (*Filter)->SetApplyBlue(On); })};
}

// Works for any effect type with ApplyRed, ApplyGreen and ApplyBlue getters, so one template
// serves the three frames with channel switches.
template <class Effekt>
void ShowKanaele(const TKanalChecks& Checks, const Effekt& Filter)
{
    Checks.Rot->setChecked(Filter.ApplyRed());
    Checks.Gruen->setChecked(Filter.ApplyGreen());
    Checks.Blau->setChecked(Filter.ApplyBlue());
}

}  // namespace

// The greyscale switch is made in the initializer list before PnFarben exists, but its lambda
// reads PnFarben only when it runs, by which time the panel is built.
TFraBFFarben::TFraBFFarben(QWidget* Parent)
    : TFraBFEffekt(Parent),
      CBGraustufen(AddCheck(Grid(), 0, 0, QStringLiteral("Bild in Graustufen"),
                            [this](bool On) {
                                // Greyscale leaves the colour controls with nothing to do, so the
                                // panel is disabled while it is on; SetValues applies the same
                                // rule when showing an effect.
                                FFilter->SetGraustufen(On);
                                PnFarben->setEnabled(!On);
                            })),
      PnFarben(new QWidget(this))
{
    auto* farben = new QGridLayout(PnFarben);
    farben->setContentsMargins(0, 0, 0, 0);
    // Shown -100..100 maps to stored 0..512 with 256 at 0: shown 50 gives (50 + 100) * 256 / 100 =
    // 384, and SetValues turns 384 back into 384 * 100 / 256 - 100 = 50.
    TBSaettigung = AddSliderInput(
        farben, 0, Text("Sättigung:"), -100, 100,
        [this](int32_t Shown) { FFilter->SetSaettigung((Shown + 100) * 256 / 100); }, 10, 50);
    auto* anteile = new QGroupBox(QStringLiteral("Farbanteile:"), PnFarben);
    auto* grid = new QGridLayout(anteile);
    // The complementary colour at the negative end, the channel at the
    // positive end before its input.
    TBRot = AddSliderInput(
        grid, 0, QStringLiteral("Cyan"), -100, 100,
        [this](int32_t Shown) { FFilter->SetAnteilRot(Shown * 256 / 100); }, 5, 0, QStringLiteral("Rot:"));
    // Each share maps shown -100..100 to stored -256..256 with no offset: shown 50 gives 50 * 256
    // / 100 = 128, and SetValues shows 128 * 100 / 256 = 50.
    TBGruen = AddSliderInput(
        grid, 1, QStringLiteral("Magenta"), -100, 100,
        [this](int32_t Shown) { FFilter->SetAnteilGruen(Shown * 256 / 100); }, 5, 0, Text("Grün:"));
    TBBlau = AddSliderInput(
        grid, 2, QStringLiteral("Gelb"), -100, 100,
        [this](int32_t Shown) { FFilter->SetAnteilBlau(Shown * 256 / 100); }, 5, 0, QStringLiteral("Blau:"));
    // The group spans the panel's three columns below the saturation row; the panel in turn spans
    // the frame's three columns below the greyscale switch.
    farben->addWidget(anteile, 1, 0, 1, 3);
    Grid()->addWidget(PnFarben, 1, 0, 1, 3);
    // The reset button sits in column 2 of row 2, under the panel.
    auto* button = new QPushButton(QStringLiteral("Originalwerte"), this);
    Grid()->addWidget(button, 2, 2);
    connect(button, &QPushButton::clicked, this, [this] { BtnOrgValuesClick(); });
}

void TFraBFFarben::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    // static_cast does no check: the caller must pass a TBF_Farben, as each frame's SetValues
    // expects its own effect type.
    FFilter = &static_cast<TBF_Farben&>(Filter);
    CBGraustufen->setChecked(FFilter->Graustufen());
    // The panel's state is set directly next to the switch, so it matches the stored greyscale
    // flag whatever the switch's writer does during the fill.
    PnFarben->setEnabled(!FFilter->Graustufen());
    // Inverse of the writer's mapping: stored 256 shows as 0, 0 as -100 and 512 as 100.
    TBSaettigung.Show(FFilter->Saettigung() * 100 / 256 - 100);
    TBRot.Show(FFilter->AnteilRot() * 100 / 256);
    TBGruen.Show(FFilter->AnteilGruen() * 100 / 256);
    TBBlau.Show(FFilter->AnteilBlau() * 100 / 256);
}

void TFraBFFarben::BtnOrgValuesClick()
{
    // Slider position 0 corresponds to the neutral values under the writers' mappings: saturation
    // 256 and colour shares of 0.
    CBGraustufen->setChecked(false);
    for (const TSliderInput* pair : {&TBSaettigung, &TBRot, &TBGruen, &TBBlau})
        pair->Slider->SetPosition(0);
}

// The threshold's range 0..255 fits the uint8_t its writer casts to; the smoothing list pairs each
// caption with the TSmoothingFilterType it writes.
TFraBFCartoon::TFraBFCartoon(QWidget* Parent)
    : TFraBFEffekt(Parent),
      TBSchwellwert(AddSliderInput(
          Grid(), 0, QStringLiteral("Schwellwert:"), 0, 255,
          [this](int32_t Shown) { FFilter->SetSchwellwert(uint8_t(Shown)); }, 16, 32)),
      CBSmoothFilter(AddCombo(Grid(), 1, QStringLiteral("Weichzeichner:"),
                              {{QStringLiteral("Keine"), sftNone},
                               {Text("Durchschnitt (3 × 3)"), sftMean3x3},
                               {Text("Durchschnitt (5 × 5)"), sftMean5x5},
                               {Text("Gaußscher (3 × 3)"), sftGaussian3x3},
                               {Text("Gaußscher (5 × 5)"), sftGaussian5x5},
                               {Text("Gaußscher (7 × 7)"), sftGaussian7x7},
                               {Text("Mittelwert (3 × 3)"), sftMedian3x3},
                               {Text("Mittelwert (5 × 5)"), sftMedian5x5},
                               {Text("Mittelwert (7 × 7)"), sftMedian7x7},
                               {Text("Mittelwert (9 × 9)"), sftMedian9x9},
                               {Text("Schärfe (3 × 3)"), sftSharpen3x3},
                               {Text("Tiefpass (3 × 3)"), sftLowPass3x3},
                               {Text("Tiefpass (5 × 5)"), sftLowPass5x5}},
                              [this](int32_t Value) { FFilter->SetSmoothFilter(TSmoothingFilterType(Value)); }))
{
}

void TFraBFCartoon::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_Cartoon&>(Filter);
    // The stored threshold is shown unscaled, so slider and number input both take it as it is.
    TBSchwellwert.Slider->SetPosition(FFilter->Schwellwert());
    TBSchwellwert.Input->SetValue(FFilter->Schwellwert());
    ShowValue(CBSmoothFilter, FFilter->SmoothFilter());
}

// Sizes stop at 15 and intensity at 150, both within the uint8_t their writers cast to.
TFraBFOilPainting::TFraBFOilPainting(QWidget* Parent)
    : TFraBFEffekt(Parent),
      CBFilterSize(AddSizes(Grid(), 0, {3, 5, 7, 9, 11, 13, 15},
                            [this](int32_t Size) { FFilter->SetFilterSize(uint8_t(Size)); })),
      IIIntensitaet(AddInput(Grid(), 1, Text("Intensität:"), 5, 150,
                             [this](int32_t Value) { FFilter->SetIntensitaet(uint8_t(Value)); })),
      CPCartoon(new QGroupBox(QStringLiteral("Cartoon-artig:"), this))
{
    // A checkable QGroupBox disables its children while unchecked, so the threshold slider is only
    // usable when cartoon mode is on.
    CPCartoon->setCheckable(true);
    auto* grid = new QGridLayout(CPCartoon);
    TBSchwellwert = AddSliderInput(
        grid, 0, QStringLiteral("Schwellwert:"), 0, 200,
        [this](int32_t Shown) { FFilter->SetSchwellwert(uint8_t(Shown)); }, 16, 32);
    // toggled also fires when SetValues calls setChecked, hence the FUpdate test; the group box is
    // not built by a base helper, so this handler writes the flag and calls DoChanged itself.
    connect(CPCartoon, &QGroupBox::toggled, this, [this](bool On) {
        if (FUpdate)
            return;
        FFilter->SetCartoon(On);
        DoChanged();
    });
    Grid()->addWidget(CPCartoon, 2, 0, 1, 3);
}

void TFraBFOilPainting::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_OilPainting&>(Filter);
    ShowValue(CBFilterSize, FFilter->FilterSize());
    IIIntensitaet->SetValue(FFilter->Intensitaet());
    CPCartoon->setChecked(FFilter->Cartoon());
    TBSchwellwert.Slider->SetPosition(FFilter->Schwellwert());
    TBSchwellwert.Input->SetValue(FFilter->Schwellwert());
}

// Rows: window size on 0, channel caption on 1, channel switches on 2 and the uncaptioned shift
// list on 3.
TFraBFColorAverage::TFraBFColorAverage(QWidget* Parent)
    : TFraBFEffekt(Parent),
      CBFilterSize(AddSizes(Grid(), 0, Sizes3To17, [this](int32_t Size) { FFilter->SetMatrixSize(Size); })),
      Kanaele(AddKanaele(Grid(), 1, this, &FFilter,
                         [this](int Column, const QString& Caption, std::function<void(bool)> Write) {
                             // Every channel switch goes on row 2, one per column from 0 to 2.
                             return AddCheck(Grid(), 2, Column, Caption, std::move(Write));
                         })),
      CBShiftType(AddCombo(Grid(), 3, QString(), ShiftItems(),
                           [this](int32_t Value) { FFilter->SetShiftType(TColorShiftType(Value)); }))
{
}

void TFraBFColorAverage::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_ColorAverage&>(Filter);
    ShowValue(CBFilterSize, FFilter->MatrixSize());
    ShowKanaele(Kanaele, *FFilter);
    ShowValue(CBShiftType, FFilter->ShiftType());
}

// The two switches sit in column 1 of rows 1 and 2, below the swap list.
TFraBFSwapColors::TFraBFSwapColors(QWidget* Parent)
    : TFraBFEffekt(Parent),
      CBColorSwap(AddCombo(Grid(), 0, QString(),
                           {{Text("Verschiebe Rot, Grün, Blau zu Grün, Blau, Rot"), cwtShiftRight},
                            {Text("Verschiebe Rot, Grün, Blau zu Blau, Rot, Grün"), cwtShiftLeft},
                            {QStringLiteral("Tausche Blau und Rot"), cwtSwapBlueAndRed},
                            {Text("Tausche Grün und Blau"), cwtSwapBlueAndGreen},
                            {Text("Tausche Rot und Grün"), cwtSwapRedAndGreen}},
                           [this](int32_t Value) { FFilter->SetColorSwap(TColorSwapType(Value)); })),
      CBInvertColors(AddCheck(Grid(), 1, 1, QStringLiteral("Invertieren"),
                              [this](bool On) { FFilter->SetInvertColors(On); })),
      CBHalfColor(AddCheck(Grid(), 2, 1, Text("Intensität um 50% reduzieren"),
                           [this](bool On) { FFilter->SetHalfColor(On); }))
{
}

void TFraBFSwapColors::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_SwapColors&>(Filter);
    ShowValue(CBColorSwap, FFilter->ColorSwap());
    CBInvertColors->setChecked(FFilter->InvertColors());
    CBHalfColor->setChecked(FFilter->HalfColor());
}

// Same layout as the colour average frame, with the morphology list before the channels: channel
// caption on row 2, switches on row 3.
TFraBFDilateAndErode::TFraBFDilateAndErode(QWidget* Parent)
    : TFraBFEffekt(Parent),
      CBFilterSize(AddSizes(Grid(), 0, Sizes3To17, [this](int32_t Size) { FFilter->SetMatrixSize(Size); })),
      CBMorphology(AddCombo(Grid(), 1, QString(),
                            {{QStringLiteral("Dilatation (Ausdehnung)"), TBF_DilateAndErode::Dilatation},
                             {QStringLiteral("Erosion (Abtragung)"), TBF_DilateAndErode::Erosion},
                             {QStringLiteral("Offen (Erosion + Dilatation)"), TBF_DilateAndErode::Open},
                             {QStringLiteral("Geschlossen (Dilatation + Erosion)"), TBF_DilateAndErode::Closed}},
                            [this](int32_t Value) {
                                // Value is the TMorphology stored beside the chosen caption, so
                                // the cast gives back the chosen operation.
                                FFilter->SetMorphology(TBF_DilateAndErode::TMorphology(Value));
                            })),
      Kanaele(AddKanaele(Grid(), 2, this, &FFilter,
                         [this](int Column, const QString& Caption, std::function<void(bool)> Write) {
                             return AddCheck(Grid(), 3, Column, Caption, std::move(Write));
                         }))
{
}

void TFraBFDilateAndErode::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_DilateAndErode&>(Filter);
    ShowValue(CBFilterSize, FFilter->MatrixSize());
    ShowValue(CBMorphology, FFilter->Morphology());
    ShowKanaele(Kanaele, *FFilter);
}

// This size list skips 17 and ends at 19.
TFraBFFuzzyBlur::TFraBFFuzzyBlur(QWidget* Parent)
    : TFraBFEffekt(Parent),
      CBFilterSize(AddSizes(Grid(), 0, {3, 5, 7, 9, 11, 13, 15, 19},
                            [this](int32_t Size) { FFilter->SetFilterSize(Size); }))
{
    // Builds one edge-factor input by hand, with its own guard and change report, placing its
    // caption in column 0 and the input in column 2 of the given row.
    const auto addKante = [this](int Row, const QString& Caption, std::function<void(double)> Write) {
        auto* input = new TFloatInput(this);
        // Range 0.125 to 3.0 in steps of 0.125; three decimals are needed to show 0.125 exactly.
        input->SetMin(0.125);
        input->SetMax(3.0);
        input->SetIncrement(0.125);
        input->SetPrecision(3);
        // Write is moved into the handler, so each input keeps its own writer after addKante
        // returns.
        input->OnChangeValue = [this, input, Write = std::move(Write)](TObject*) {
            // Nothing is written while FUpdate is set; otherwise the value goes to the effect and
            // DoChanged reports the change.
            if (FUpdate)
                return;
            Write(input->Value());
            DoChanged();
        };
        Grid()->addWidget(new QLabel(Caption, this), Row, 0);
        Grid()->addWidget(input, Row, 2);
        return input;
    };
    FIKante1 = addKante(1, QStringLiteral("Kante 1:"), [this](double Value) { FFilter->SetEdgeFactor1(Value); });
    FIKante2 = addKante(2, QStringLiteral("Kante 2:"), [this](double Value) { FFilter->SetEdgeFactor2(Value); });
}

void TFraBFFuzzyBlur::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_FuzzyBlur&>(Filter);
    ShowValue(CBFilterSize, FFilter->FilterSize());
    FIKante1->SetValue(FFilter->EdgeFactor1());
    FIKante2->SetValue(FFilter->EdgeFactor2());
}

// Rows 0 to 5: size, channel caption, channel switches, shift list, edge list and threshold.
TFraBFAbstractColors::TFraBFAbstractColors(QWidget* Parent)
    : TFraBFEffekt(Parent),
      CBFilterSize(AddSizes(Grid(), 0, Sizes3To17, [this](int32_t Size) { FFilter->SetFilterSize(Size); })),
      Kanaele(AddKanaele(Grid(), 1, this, &FFilter,
                         [this](int Column, const QString& Caption, std::function<void(bool)> Write) {
                             return AddCheck(Grid(), 2, Column, Caption, std::move(Write));
                         })),
      CBShiftType(AddCombo(Grid(), 3, QString(), ShiftItems(),
                           [this](int32_t Value) { FFilter->SetShiftType(TColorShiftType(Value)); })),
      CBEdgeType(AddCombo(Grid(), 4, QStringLiteral("Kantenfindung:"),
                          {{QStringLiteral("Schwarz"), ettBlack},
                           {Text("Weiß"), ettWhite},
                           {Text("Halbe Intensität"), ettHalfIntensity},
                           {Text("Doppelte Intensität"), ettDoubleIntensity},
                           {QStringLiteral("Farbumkehrung"), ettColorInversion}},
                          [this](int32_t Value) { FFilter->SetEdgeType(TEdgeTracingType(Value)); })),
      IISchwellwert(AddInput(Grid(), 5, QStringLiteral("Schwellwert:"), 0, 255,
                             [this](int32_t Value) { FFilter->SetSchwellwert(uint8_t(Value)); }))
{
}

void TFraBFAbstractColors::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_AbstractColors&>(Filter);
    ShowValue(CBFilterSize, FFilter->FilterSize());
    ShowKanaele(Kanaele, *FFilter);
    ShowValue(CBShiftType, FFilter->ShiftType());
    ShowValue(CBEdgeType, FFilter->EdgeType());
    IISchwellwert->SetValue(FFilter->Schwellwert());
}
