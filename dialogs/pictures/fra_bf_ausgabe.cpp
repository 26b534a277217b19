/*
 * Holds the widgets for the output stage of a picture's effect chain: a radio group for the output
 * size, a checkable border group with thickness and colour, and a checkable fill group with its
 * colour. The constructor only builds the layout. SetValues loads a TBF_AusgabeBild into the
 * widgets and GetValues writes the widgets back into one, so a caller loads with SetValues and
 * reads the user's choices with GetValues. The border thickness is shown in millimetres and stored
 * at ten times that value.
 */
#include "dialogs/pictures/fra_bf_ausgabe.h"

#include "dialogs/common/range_message.h"
#include "base/basics_forms.h"
#include "controls/color_stuff.h"
#include "controls/dlg_colors.h"
#include "controls/ext_dlg.h"
#include "controls/num_input.h"
#include "drawing/gp_colors.h"
#include "pictures/bild_stages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A colour box whose button runs the colour dialog with an opacity bar;
// the box takes a confirmed colour and reports nothing further.
TLumColorBox* MakeColorBox(QWidget* Parent)
{
    auto* box = new TLumColorBox(Parent);
    box->SetNewStyle(true);
    box->OnBtnClick = [](TObject*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        // Changed takes the colour dialog's result, and Color and Alpha are passed by reference,
        // so the box takes the colour only when the user confirmed it.
        Changed = TDlgColors::Execute(Color, Alpha);
    };
    return box;
}

}  // namespace

TFraBFAusgabe::TFraBFAusgabe(QWidget* Parent)
    : QWidget(Parent),
      RGBildFormat(new QGroupBox(QStringLiteral("Bildformat: "), this)),
      RGBildFormatItems(new QButtonGroup(this)),
      CPRahmen(new QGroupBox(QStringLiteral("Rahmen um Bild:"), this)),
      FIRahmenDicke(new TFloatInput(CPRahmen)),
      CBRahmenFarbe(MakeColorBox(CPRahmen)),
      CPFuellung(new QGroupBox(QStringLiteral("Wenn kein Bild gefunden wird ... "), this)),
      CBFuellung(MakeColorBox(CPFuellung)),
      MsgRangeError(CreateMsgRangeError(this))
{
    auto* layout = new QVBoxLayout(this);
    auto* formate = new QVBoxLayout(RGBildFormat);
    const QString captions[] = {QStringLiteral("Originalgröße"), QStringLiteral("Höhe wie Ausgabebereich"),
                                QStringLiteral("Breite wie Ausgabebereich"), QStringLiteral("Optimale Größe"),
                                QStringLiteral("Komplett ausfüllend")};
    // Each button's id is its index, which is the TImgOutSize value, so GetValues can cast
    // checkedId straight back. The loop reads captions, which has five entries.
    for (int i = 0; i < ImgOutSizeCount; ++i) {
        auto* item = new QRadioButton(captions[i], RGBildFormat);
        RGBildFormatItems->addButton(item, i);
        formate->addWidget(item);
    }
    layout->addWidget(RGBildFormat);

    // The group's check state is the filter's Rahmen flag, and a checkable QGroupBox disables its
    // child widgets while it is unchecked.
    CPRahmen->setCheckable(true);
    auto* rahmen = new QGridLayout(CPRahmen);
    rahmen->addWidget(new QLabel(QStringLiteral("Dicke: "), CPRahmen), 0, 0);
    // Thickness ranges from 0 to 30 mm in steps of 1, with one decimal; an entry outside that
    // range is reported through MsgRangeError.
    FIRahmenDicke->SetMin(0.0);
    FIRahmenDicke->SetMax(30.0);
    FIRahmenDicke->SetIncrement(1.0);
    FIRahmenDicke->SetPrecision(1);
    FIRahmenDicke->OnRangeError = RangeErrorHandler(MsgRangeError.get());
    rahmen->addWidget(FIRahmenDicke, 0, 1);
    rahmen->addWidget(new QLabel(QStringLiteral("mm"), CPRahmen), 0, 2);
    rahmen->addWidget(new QLabel(QStringLiteral("Farbe:"), CPRahmen), 1, 0);
    rahmen->addWidget(CBRahmenFarbe, 1, 1);
    layout->addWidget(CPRahmen);

    CPFuellung->setCheckable(true);
    auto* fuellung = new QGridLayout(CPFuellung);
    fuellung->addWidget(new QLabel(QStringLiteral("... Ausgabefläche füllen:"), CPFuellung), 0, 0);
    fuellung->addWidget(CBFuellung, 0, 1);
    layout->addWidget(CPFuellung);
    layout->addStretch();
}

TFraBFAusgabe::~TFraBFAusgabe() = default;

void TFraBFAusgabe::SetValues(const TBF_AusgabeBild& Filter, bool Seriendruck)
{
    RGBildFormatItems->button(Filter.ImgOutSize())->setChecked(true);
    CPRahmen->setChecked(Filter.Rahmen());
    // The stored value is ten times the shown millimetres: 25 is shown as 2.5 mm.
    FIRahmenDicke->SetValue(Filter.RahmenDicke() / 10.0);
    CBRahmenFarbe->SetGPColor(Filter.RahmenFarbe());
    CBFuellung->SetGPColor(Filter.FuellFarbe());
    CPFuellung->setChecked(Filter.Fuellung());
    // The fill group is shown only for Seriendruck; otherwise the frame's height is fixed at 185
    // pixels scaled for the screen's DPI.
    CPFuellung->setVisible(Seriendruck);
    if (!Seriendruck)
        setFixedHeight(ScaleToDPI(185));
}

void TFraBFAusgabe::GetValues(TBF_AusgabeBild& Filter) const
{
    // checkedId returns the id given to the checked button in the constructor, which is its
    // TImgOutSize value.
    Filter.SetImgOutSize(TImgOutSize(RGBildFormatItems->checkedId()));
    Filter.SetRahmen(CPRahmen->isChecked());
    // Scales back to the stored unit: 2.5 mm is stored as 25.0f.
    Filter.SetRahmenDicke(float(FIRahmenDicke->Value() * 10.0));
    Filter.SetRahmenFarbe(CBRahmenFarbe->GPColor());
    Filter.SetFuellung(CPFuellung->isChecked());
    Filter.SetFuellFarbe(CBFuellung->GPColor());
}
