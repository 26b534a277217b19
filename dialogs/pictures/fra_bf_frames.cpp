/*
 * Implements the effect frames and the factory that picks one for each effect kind. Each
 * constructor builds its controls through the base class's Add helpers. Their Write lambdas
 * convert the shown value and store it through FFilter. SetValues, under TUpdating, casts the
 * effect to the frame's kind, keeps the pointer and shows the stored values. FFilter starts null
 * and the lambdas dereference it, so SetValues has to run before any control changes;
 * CreateEffektFrame calls it right after creating the frame.
 */
#include "dialogs/pictures/fra_bf_frames.h"

#include "dialogs/pictures/fra_bf_frames_farbwahl.h"
#include "dialogs/pictures/fra_bf_frames_listen.h"
#include "controls/num_input.h"
#include "controls/zoom_track_bar.h"
#include "pictures/bild_effekte.h"
#include "platform/vcl/string_list.h"

#include <QComboBox>
#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

// A shown -100..100 against a stored 256ths value, truncating toward zero.
int32_t Stored256(int32_t Shown) { return Shown * 256 / 100; }
// Example: 50 is stored as 128, which shows again as 50. With -33 the product is -8448, which is
// stored as -84.
int32_t Shown256(int32_t Stored) { return Stored * 100 / 256; }
// A shown 0..100 percentage against a stored byte.
int32_t Stored255(int32_t Shown) { return Shown * 255 / 100; }

}  // namespace

TFraBFKeine::TFraBFKeine(QWidget* Parent) : TFraBFEffekt(Parent)
{
    // The label is the frame's only control; SetValues below ignores the effect.
    Grid()->addWidget(new QLabel(QStringLiteral("Keine weiteren Einstellungen notwendig."), this), 0, 0);
}

void TFraBFKeine::SetValues(TBildFilterBasis&) {}

// The base class is built first, so Grid() exists when the slider row is added in the member
// initialiser. The strength is stored unchanged, 0..100.
TFraBFStaerke::TFraBFStaerke(QWidget* Parent)
    : TFraBFEffekt(Parent),
      TBStaerke(AddSliderInput(Grid(), 0, QStringLiteral("Effektstärke:"), 0, 100,
                               [this](int32_t Shown) { FFilter->SetStaerke(Shown); }))
{
}

void TFraBFStaerke::SetValues(TBildFilterBasis& Filter)
{
    // While TUpdating lives, Show moves the slider without writing the effect back.
    const TUpdating updating(*this);
    // The cast is unchecked: the effect must be of the frame's kind, which CreateEffektFrame
    // ensures by choosing the frame from FilterTyp.
    FFilter = &static_cast<TStaerkeEffekt&>(Filter);
    TBStaerke.Show(FFilter->Staerke());
}

TFraBFDistortion::TFraBFDistortion(QWidget* Parent)
    : TFraBFEffekt(Parent),
      TBFaktor(AddSliderInput(Grid(), 0, QStringLiteral("Effektstärke:"), 1, 50,
                              [this](int32_t Shown) { FFilter->SetFaktor(Shown); }))
{
}

void TFraBFDistortion::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_Distortion&>(Filter);
    // Slider and input are set separately here, so the input shows Faktor itself rather than the
    // slider's position.
    TBFaktor.Slider->SetPosition(FFilter->Faktor());
    TBFaktor.Input->SetValue(FFilter->Faktor());
}

TFraBFFaltung::TFraBFFaltung(TConvolutionFilterClass FilterClass, bool Standardfilter, QWidget* Parent)
    : TFraBFEffekt(Parent), CBFilter(new QComboBox(this))
{
    TStringList filters;
    ConvolutionFilters().FillStrings(filters, FilterClass,
                                     Standardfilter ? QStringLiteral("Standardfilter") : QString());
    // Each item's data is the filter type taken from the string's object; SetValues looks that
    // type up and FilterChanged writes it back.
    for (int i = 0; i < filters.Count(); ++i)
        CBFilter->addItem(filters[i], ObjectFilterType(filters.Objects(i)));
    Grid()->addWidget(new QLabel(QStringLiteral("Filter:"), this), 0, 0);
    Grid()->addWidget(CBFilter, 0, 1, 1, 2);
    // FilterChanged is virtual, so the Gaussian frame's override also runs on a user's choice.
    connect(CBFilter, &QComboBox::currentIndexChanged, this, [this] {
        if (FUpdate)
            return;
        FilterChanged();
    });
}

void TFraBFFaltung::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TFaltungsEffekt&>(Filter);
    // A type missing from the list leaves the box with no selection.
    CBFilter->setCurrentIndex(CBFilter->findData(int32_t(FFilter->FilterType())));
}

void TFraBFFaltung::FilterChanged()
{
    // The item's int data is turned back into the enum before it is stored.
    FFilter->SetFilterType(TConvolutionFilterType(CBFilter->currentData().toInt()));
    DoChanged();
}

TFraBFGaussianBlur::TFraBFGaussianBlur(QWidget* Parent)
    : TFraBFFaltung(cfcGaussian, true, Parent), PnStaerke(new QWidget(this))
{
    // The strength row sits on its own panel so that one setEnabled covers label, slider and
    // input. Zero margins keep it aligned with the frame's grid.
    auto* grid = new QGridLayout(PnStaerke);
    grid->setContentsMargins(0, 0, 0, 0);
    TBStaerke = AddSliderInput(grid, 0, QStringLiteral("Effektstärke:"), 0, 100,
                               [this](int32_t Shown) { FGauss->SetStaerke(Shown); });
    Grid()->addWidget(PnStaerke, 1, 0, 1, 3);
}

void TFraBFGaussianBlur::SetValues(TBildFilterBasis& Filter)
{
    // The base call sets FFilter and the combo box under its own TUpdating, which clears FUpdate
    // when it returns, so a second guard is needed for the rest.
    TFraBFFaltung::SetValues(Filter);
    const TUpdating updating(*this);
    FGauss = &static_cast<TBF_GaussianBlur&>(Filter);
    TBStaerke.Show(FGauss->Staerke());
    // EnableStaerke reads FGauss, so it has to follow the assignment above.
    EnableStaerke();
}

void TFraBFGaussianBlur::FilterChanged()
{
    TFraBFFaltung::FilterChanged();
    EnableStaerke();
}

void TFraBFGaussianBlur::EnableStaerke()
{
    // The strength is enabled only while the chosen filter type is cftNone.
    PnStaerke->setEnabled(FGauss->FilterType() == cftNone);
}

TFraBFHelligkeit::TFraBFHelligkeit(QWidget* Parent)
    : TFraBFEffekt(Parent),
      TBHelligkeit(AddSliderInput(
          Grid(), 0, QStringLiteral("Helligkeit:"), -100, 100,
          [this](int32_t Shown) { FFilter->SetHelligkeit(Stored256(Shown)); }, 10, 50)),
      TBKontrast(AddSliderInput(
          Grid(), 1, QStringLiteral("Kontrast:"), -100, 100,
          [this](int32_t Shown) { FFilter->SetKontrast(Stored256(Shown)); }, 10, 50))
{
    auto* button = new QPushButton(QStringLiteral("Originalwerte"), this);
    Grid()->addWidget(button, 2, 2);
    connect(button, &QPushButton::clicked, this, [this] { BtnOrgValuesClick(); });
}

void TFraBFHelligkeit::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_Helligkeit&>(Filter);
    // Example: a stored 128 shows as 50.
    TBHelligkeit.Show(Shown256(FFilter->Helligkeit()));
    TBKontrast.Show(Shown256(FFilter->Kontrast()));
}

void TFraBFHelligkeit::BtnOrgValuesClick()
{
    // Only the slider positions are set to 0. This method writes neither the effect nor the
    // inputs; they follow only if the slider's scroll handler runs.
    TBHelligkeit.Slider->SetPosition(0);
    TBKontrast.Slider->SetPosition(0);
}

TFraBFDeckungsgrad::TFraBFDeckungsgrad(QWidget* Parent)
    : TFraBFEffekt(Parent),
      TBDeckungsgrad(AddSliderInput(Grid(), 0, QStringLiteral("Deckungsgrad des gesamten Bildes:"), 0, 100,
                                    [this](int32_t Shown) { FFilter->SetDeckungsgrad(Stored255(Shown)); }))
{
}

void TFraBFDeckungsgrad::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_Deckungsgrad&>(Filter);
    // Rounding brings 127 back to 50 (49.8 rounded), where integer division would show 49.
    TBDeckungsgrad.Show(int32_t(std::lround(FFilter->Deckungsgrad() / 255.0 * 100.0)));
}

TFraBFSolarise3::TFraBFSolarise3(QWidget* Parent)
    : TFraBFEffekt(Parent),
      TBRed(AddSliderInput(Grid(), 0, QStringLiteral("Rot:"), 0, 100,
                           [this](int32_t Shown) { FFilter->SetRed(uint8_t(Stored255(Shown))); })),
      TBGreen(AddSliderInput(Grid(), 1, QStringLiteral("Grün:"), 0, 100,
                             [this](int32_t Shown) { FFilter->SetGreen(uint8_t(Stored255(Shown))); })),
      TBBlue(AddSliderInput(Grid(), 2, QStringLiteral("Blau:"), 0, 100,
                            [this](int32_t Shown) { FFilter->SetBlue(uint8_t(Stored255(Shown))); }))
{
}

void TFraBFSolarise3::SetValues(TBildFilterBasis& Filter)
{
    const TUpdating updating(*this);
    FFilter = &static_cast<TBF_Solarise3&>(Filter);
    // These use integer division: 127 shows as 49.
    TBRed.Show(FFilter->Red() * 100 / 255);
    TBGreen.Show(FFilter->Green() * 100 / 255);
    TBBlue.Show(FFilter->Blue() * 100 / 255);
}

std::unique_ptr<TFraBFEffekt> CreateEffektFrame(TBildFilterBasis& Effekt, QWidget* Parent)
{
    std::unique_ptr<TFraBFEffekt> frame;
    // The case picks the frame class; SetValues afterwards binds it to this effect.
    switch (Effekt.FilterTyp()) {
    case bft_Helligkeit:
        frame = std::make_unique<TFraBFHelligkeit>(Parent);
        break;
    case bft_Deckungsgrad:
        frame = std::make_unique<TFraBFDeckungsgrad>(Parent);
        break;
    // All these kinds share the one-strength frame, so each must be a TStaerkeEffekt for that
    // frame's cast.
    case bft_SepiaMono:
    case bft_SepiaColor:
    case bft_SplitBlur:
    case bft_NoiseMono:
    case bft_NoiseColor:
    case bft_Mosaik:
    case bft_Triangle:
    case bft_RippleTri:
    case bft_RippleTooth:
    case bft_RippleRandom:
    case bft_Posterize:
    case bft_Solarise:
        frame = std::make_unique<TFraBFStaerke>(Parent);
        break;
    // Only Emboss and the Gaussian frame pass true for the "Standardfilter" entry; edge, blur,
    // motion and sharpen frames pass false.
    case bft_Emboss:
        frame = std::make_unique<TFraBFFaltung>(cfcEmboss, true, Parent);
        break;
    case bft_GaussianBlur:
        frame = std::make_unique<TFraBFGaussianBlur>(Parent);
        break;
    case bft_EdgeDetection:
        frame = std::make_unique<TFraBFFaltung>(cfcEdge, false, Parent);
        break;
    case bft_Blur:
        frame = std::make_unique<TFraBFFaltung>(cfcBlur, false, Parent);
        break;
    case bft_Motion:
        frame = std::make_unique<TFraBFFaltung>(cfcMotion, false, Parent);
        break;
    case bft_Sharpen:
        frame = std::make_unique<TFraBFFaltung>(cfcSharpen, false, Parent);
        break;
    case bft_Solarise3:
        frame = std::make_unique<TFraBFSolarise3>(Parent);
        break;
    case bft_Distortion:
        frame = std::make_unique<TFraBFDistortion>(Parent);
        break;
    case bft_Farben:
        frame = std::make_unique<TFraBFFarben>(Parent);
        break;
    case bft_Cartoon:
        frame = std::make_unique<TFraBFCartoon>(Parent);
        break;
    case bft_OilPainting:
        frame = std::make_unique<TFraBFOilPainting>(Parent);
        break;
    case bft_ColorAverage:
        frame = std::make_unique<TFraBFColorAverage>(Parent);
        break;
    case bft_SwapColors:
        frame = std::make_unique<TFraBFSwapColors>(Parent);
        break;
    case bft_DilateAndErode:
        frame = std::make_unique<TFraBFDilateAndErode>(Parent);
        break;
    case bft_FuzzyBlur:
        frame = std::make_unique<TFraBFFuzzyBlur>(Parent);
        break;
    case bft_AbstractColors:
        frame = std::make_unique<TFraBFAbstractColors>(Parent);
        break;
    case bft_Transparenz:
        frame = std::make_unique<TFraBFTransparenz>(Parent);
        break;
    case bft_ColorSubstitution:
        frame = std::make_unique<TFraBFColorSubstitution>(Parent);
        break;
    case bft_Bitonal:
        frame = std::make_unique<TFraBFBitonal>(Parent);
        break;
    case bft_StainedGlass:
        frame = std::make_unique<TFraBFStainedGlass>(Parent);
        break;
    // These kinds have no settings and get only the label frame.
    case bft_Inverse:
    case bft_HighPass:
    case bft_Soften:
        frame = std::make_unique<TFraBFKeine>(Parent);
        break;
    case bft_OriginalBild:
    case bft_Ausgabe:
        // These two kinds return null before any frame is created or filled.
        return nullptr;
    }
    // The frame is filled before the caller gets it, so its Write lambdas have an effect to write
    // to.
    frame->SetValues(Effekt);
    return frame;
}
