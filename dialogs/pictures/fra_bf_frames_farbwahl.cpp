/*
 * Implements the effect frames that choose colours, built on TFraBFFarbwahl. AddFarbe pairs a
 * colour box with an optional button for picking a colour from the picture. The box's button opens
 * the colour dialog and writes the result. While the pick button is down it hands its box and the
 * effect to OnColorPicker, and when it comes up it writes the box's colour. Each frame's SetValues
 * fills its controls under TUpdating, and Filter() gives OnColorPicker the effect being edited.
 */
#include "dialogs/pictures/fra_bf_frames_farbwahl.h"

#include "controls/color_stuff.h"
#include "controls/dlg_colors.h"
#include "controls/image_buttons.h"
#include "controls/num_input.h"
#include "controls/zoom_track_bar.h"
#include "drawing/gp_colors.h"
#include "pictures/bild_effekte.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// The same tooltip is set on every colour box, including the stained-glass edge colour.
const QString BoxHint = QStringLiteral("Legt eine transparente Farbe fest");

}  // namespace

auto TFraBFFarbwahl::AddFarbe(QGridLayout* Grid, int Row, const QString& Caption,
                                               const QString& PickerHint, bool WithPicker,
                                               std::function<ARGB()> Get, std::function<void(ARGB)> Set) -> TFarbe
{
    // Picker is null when WithPicker is false; each handler checks it before use.
    TFarbe farbe{new TLumColorBox(this), WithPicker ? new TImgSpeedBtn(this) : nullptr};
    farbe.Box->SetNewStyle(true);
    farbe.Box->setToolTip(BoxHint);
    farbe.Box->OnBtnClick = [this, farbe, Set](TObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        // Opening the colour dialog first releases this box's pick button.
        if (farbe.Picker)
            farbe.Picker->SetDown(false);
        // When the box's colour is 0, the dialog starts from clBlack instead of the colour handed
        // in.
        if (farbe.Box->GPColor() == 0)
            Color = clBlack;
        // Changed goes back to the box through its reference. A cancelled dialog writes nothing to
        // the effect and reports nothing.
        Changed = TDlgColors::Execute(Color, false);
        if (!Changed)
            return;
        // The chosen colour is made fully opaque before it is stored.
        Alpha = 255;
        Set(ColorToARGB(Color));
        DoChanged();
    };
    // Columns: caption 0, box 1, pick button 2.
    Grid->addWidget(new QLabel(Caption, this), Row, 0);
    Grid->addWidget(farbe.Box, Row, 1);
    if (farbe.Picker) {
        TImgSpeedBtn* picker = farbe.Picker;
        picker->setToolTip(PickerHint);
        picker->SetGroupIndex(1);
        picker->SetAllowAllUp(true);
        // When the button goes down, OnColorPicker gets the button, box and effect; when it goes
        // up, three nulls. DoChanged runs in both cases, although nothing is written here.
        picker->OnClick = [this, farbe](TObject*) {
            if (OnColorPicker) {
                if (farbe.Picker->Down())
                    OnColorPicker(farbe.Picker, farbe.Box, Filter());
                else
                    OnColorPicker(nullptr, nullptr, nullptr);
            }
            DoChanged();
        };
        picker->OnBtnUp = [this, farbe, Get, Set](TCustomSpeedBtn*, bool) {
            // If the box still holds 0 when the button comes up, the box is reset to the effect's
            // stored colour and nothing is written. Otherwise the box's colour is stored and
            // reported.
            if (farbe.Box->GPColor() == 0) {
                farbe.Box->SetGPColor(Get());
                return;
            }
            Set(farbe.Box->GPColor());
            DoChanged();
        };
        Grid->addWidget(picker, Row, 2);
    }
    return farbe;
}

TFraBFTransparenz::TFraBFTransparenz(QWidget* Parent)
    : TFraBFFarbwahl(Parent),
      RBTransAuto(new QRadioButton(QStringLiteral("Automatisch:"), this)),
      RBTransFarbe(new QRadioButton(QStringLiteral("festgelegte Farbe:"), this)),
      PnTransFarbe(new QWidget(this))
{
    // Row 0 is automatic mode; row 1 is the fixed colour, whose box and pick button sit on
    // PnTransFarbe so they can be disabled together.
    Grid()->addWidget(RBTransAuto, 0, 0);
    Grid()->addWidget(new QLabel(QStringLiteral("(Farbe des Pixels rechtsunten)"), this), 0, 1, 1, 2);
    Grid()->addWidget(RBTransFarbe, 1, 0);
    auto* farbe = new QGridLayout(PnTransFarbe);
    farbe->setContentsMargins(0, 0, 0, 0);
    // The empty caption still adds an empty label in column 0 of the panel's own grid.
    const TFarbe f = AddFarbe(
        farbe, 0, QString(), QStringLiteral("Farbe eines Bild-Pixels als\ntransparente Farbe festlegen"), true,
        [this] { return FFilter->TransColor(); }, [this](ARGB Value) { FFilter->SetTransColor(Value); });
    CBTransFarbe = f.Box;
    BtnTransFarbe = f.Picker;
    Grid()->addWidget(PnTransFarbe, 1, 1, 1, 2);
    // The threshold is stored as shown, 0..255.
    TBSchwelle = AddSliderInput(Grid(), 2, QStringLiteral("Schwelle:"), 0, 255,
                                [this](int32_t Shown) { FFilter->SetTransSchwelle(Shown); });
    // toggled fires for the button turning off as well; only the one turning on acts.
    connect(RBTransAuto, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            RBTransAutoClick();
    });
    connect(RBTransFarbe, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            RBTransFarbeClick();
    });
}

TBildFilterBasis* TFraBFTransparenz::Filter() const { return FFilter; }

void TFraBFTransparenz::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_Transparenz&>(Filter);
    CBTransFarbe->SetGPColor(FFilter->TransColor());
    TBSchwelle.Slider->SetPosition(FFilter->TransSchwelle());
    TBSchwelle.Input->SetValue(FFilter->TransSchwelle());
    (FFilter->TransAuto() ? RBTransAuto : RBTransFarbe)->setChecked(true);
    // The panel's state is set here directly, because the click handlers return while the frame is
    // filled.
    PnTransFarbe->setEnabled(!FFilter->TransAuto());
}

void TFraBFTransparenz::RBTransAutoClick()
{
    if (FUpdate)
        return;
    // Switching to automatic ends an active pick, so OnColorPicker no longer targets the disabled
    // box.
    if (BtnTransFarbe->Down()) {
        BtnTransFarbe->SetDown(false);
        if (OnColorPicker)
            OnColorPicker(nullptr, nullptr, nullptr);
    }
    PnTransFarbe->setEnabled(false);
    FFilter->SetTransAuto(true);
    DoChanged();
}

void TFraBFTransparenz::RBTransFarbeClick()
{
    // Opening a chain with a fixed colour checks this button too; that is
    // no change of the effect.
    if (FUpdate)
        return;
    PnTransFarbe->setEnabled(true);
    FFilter->SetTransAuto(false);
    DoChanged();
}

TFraBFColorSubstitution::TFraBFColorSubstitution(QWidget* Parent) : TFraBFFarbwahl(Parent)
{
    const QString hint = QStringLiteral("Farbe eines Bild-Pixels verwenden");
    // Both colours get pick buttons with the same hint.
    const TFarbe quelle = AddFarbe(
        Grid(), 0, QStringLiteral("Zu ersetzende Farbe:"), hint, true, [this] { return FFilter->SourceColor(); },
        [this](ARGB Value) { FFilter->SetSourceColor(Value); });
    CBSourceColor = quelle.Box;
    BtnSourceColor = quelle.Picker;
    const TFarbe neu = AddFarbe(
        Grid(), 1, QStringLiteral("Wird ersetzt durch:"), hint, true, [this] { return FFilter->NewColor(); },
        [this](ARGB Value) { FFilter->SetNewColor(Value); });
    CBNewColor = neu.Box;
    BtnNewColor = neu.Picker;
    // The shown 0..255 fits the uint8_t it is cast to.
    TBSchwelle = AddSliderInput(Grid(), 2, QStringLiteral("Schwelle:"), 0, 255,
                                [this](int32_t Shown) { FFilter->SetSchwellwert(uint8_t(Shown)); });
}

TBildFilterBasis* TFraBFColorSubstitution::Filter() const { return FFilter; }

void TFraBFColorSubstitution::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_ColorSubstitution&>(Filter);
    CBSourceColor->SetGPColor(FFilter->SourceColor());
    CBNewColor->SetGPColor(FFilter->NewColor());
    TBSchwelle.Slider->SetPosition(FFilter->Schwellwert());
    TBSchwelle.Input->SetValue(FFilter->Schwellwert());
}

TFraBFBitonal::TFraBFBitonal(QWidget* Parent) : TFraBFFarbwahl(Parent)
{
    const TFarbe dunkel = AddFarbe(
        Grid(), 0, QStringLiteral("Dunkle Farbe:"), QStringLiteral("Farbe eines Bild-Pixels \nals dunkle Farbe verwenden"),
        true, [this] { return FFilter->DarkColor(); }, [this](ARGB Value) { FFilter->SetDarkColor(Value); });
    CBDarkColor = dunkel.Box;
    BtnDarkColor = dunkel.Picker;
    const TFarbe hell = AddFarbe(
        Grid(), 1, QStringLiteral("Helle Farbe:"), QStringLiteral("Farbe eines Bild-Pixels \nals helle Farbe verwenden"),
        true, [this] { return FFilter->LightColor(); }, [this](ARGB Value) { FFilter->SetLightColor(Value); });
    CBLightColor = hell.Box;
    BtnLightColor = hell.Picker;
    TBSchwelle = AddSliderInput(Grid(), 2, QStringLiteral("Schwelle:"), 0, 255,
                                [this](int32_t Shown) { FFilter->SetSchwellwert(uint8_t(Shown)); });
    // The check box sits in column 1, under the colour boxes.
    CBGrayscale = AddCheck(Grid(), 3, 1, QStringLiteral("Grauwert des Pixels verwenden"),
                           [this](bool On) { FFilter->SetGrayscale(On); });
}

TBildFilterBasis* TFraBFBitonal::Filter() const { return FFilter; }

void TFraBFBitonal::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_Bitonal&>(Filter);
    CBDarkColor->SetGPColor(FFilter->DarkColor());
    CBLightColor->SetGPColor(FFilter->LightColor());
    TBSchwelle.Slider->SetPosition(FFilter->Schwellwert());
    TBSchwelle.Input->SetValue(FFilter->Schwellwert());
    CBGrayscale->setChecked(FFilter->Grayscale());
}

TFraBFStainedGlass::TFraBFStainedGlass(QWidget* Parent) : TFraBFFarbwahl(Parent)
{
    auto* blocks = new QGroupBox(QStringLiteral("Mosaikstücke:"), this);
    auto* grid = new QGridLayout(blocks);
    // Block size 10..100 goes through AddInput and is written on each change.
    IIBlockSize = AddInput(grid, 0, QStringLiteral("Größe:"), 10, 100,
                           [this](int32_t Value) { FFilter->SetBlockSize(Value); });
    FIFaktor = new TFloatInput(blocks);
    FIFaktor->SetMin(1.0);
    FIFaktor->SetMax(4.0);
    FIFaktor->SetIncrement(0.1);
    FIFaktor->SetPrecision(1);
    // AddInput only handles integers, so the float factor (1.0..4.0 in steps of 0.1) gets its
    // handler here, with the same FUpdate test.
    FIFaktor->OnChangeValue = [this](TObject*) {
        if (FUpdate)
            return;
        FFilter->SetBlockFactor(FIFaktor->Value());
        DoChanged();
    };
    grid->addWidget(new QLabel(QStringLiteral("Faktor:"), blocks), 1, 0);
    grid->addWidget(FIFaktor, 1, 2);
    // Each item stores its enum value, which ShowValue looks up when the frame is filled.
    CBDistanceType = AddCombo(grid, 2, QStringLiteral("Distanzberechnung:"),
                              {{QStringLiteral("Euklidischer Abstand"), dftEuclidean},
                               {QStringLiteral("Manhattan-Metrik"), dftManhattan},
                               {QStringLiteral("Tschebyschow-Distanz"), dftChebyshev}},
                              [this](int32_t Value) { FFilter->SetDistanceType(TDistanceFormulaType(Value)); });
    Grid()->addWidget(blocks, 0, 0, 1, 3);

    CPEdges = new QGroupBox(QStringLiteral("Mosaikstücke hervorheben:"), this);
    // A checkable QGroupBox disables its children while unchecked, so threshold and colour can
    // only be edited with highlighting on.
    CPEdges->setCheckable(true);
    auto* edges = new QGridLayout(CPEdges);
    // Threshold 0..200, page steps of 16, a tick every 32.
    TBSchwellwert = AddSliderInput(
        edges, 0, QStringLiteral("Schwellwert:"), 0, 200,
        [this](int32_t Shown) { FFilter->SetEdgeThreshold(uint8_t(Shown)); }, 16, 32);
    // The edge colour has no pick button, so only the box is kept.
    CBEdgeColor = AddFarbe(
                      edges, 1, QStringLiteral("Farbe:"), QString(), false, [this] { return FFilter->EdgeColor(); },
                      [this](ARGB Value) { FFilter->SetEdgeColor(Value); })
                      .Box;
    connect(CPEdges, &QGroupBox::toggled, this, [this](bool On) {
        if (FUpdate)
            return;
        FFilter->SetHighlightEdges(On);
        DoChanged();
    });
    Grid()->addWidget(CPEdges, 1, 0, 1, 3);
}

TBildFilterBasis* TFraBFStainedGlass::Filter() const { return FFilter; }

void TFraBFStainedGlass::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_StainedGlass&>(Filter);
    IIBlockSize->SetValue(FFilter->BlockSize());
    FIFaktor->SetValue(FFilter->BlockFactor());
    ShowValue(CBDistanceType, FFilter->DistanceType());
    // setChecked fires toggled, whose handler writes nothing while FUpdate is set.
    CPEdges->setChecked(FFilter->HighlightEdges());
    TBSchwellwert.Slider->SetPosition(FFilter->EdgeThreshold());
    TBSchwellwert.Input->SetValue(FFilter->EdgeThreshold());
    CBEdgeColor->SetGPColor(FFilter->EdgeColor());
}
