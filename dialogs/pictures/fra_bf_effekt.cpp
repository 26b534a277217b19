#include "dialogs/pictures/fra_bf_effekt.h"

#include "controls/num_input.h"
#include "controls/zoom_track_bar.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TFraBFEffekt::TFraBFEffekt(QWidget* Parent) : QWidget(Parent)
{
    auto* outer = new QVBoxLayout(this);
    FGrid = new QGridLayout;
    outer->addLayout(FGrid);
    outer->addStretch();
}

void TFraBFEffekt::DoChanged()
{
    if (OnChanged)
        OnChanged();
}

void TFraBFEffekt::TSliderInput::Show(int32_t Value) const
{
    Slider->SetPosition(Value);
    Input->SetValue(Slider->Position());
}

TFraBFEffekt::TSliderInput TFraBFEffekt::AddSliderInput(QGridLayout* Grid, int Row, const QString& Caption,
                                                        int32_t Min, int32_t Max,
                                                        std::function<void(int32_t Shown)> Write, int32_t PageSize,
                                                        int32_t Frequency)
{
    TSliderInput pair{new TZoomTrackBar(this), new TIntInput(this)};
    pair.Slider->SetMin(Min);
    pair.Slider->SetMax(Max);
    pair.Slider->SetLineSize(1);
    pair.Slider->SetPageSize(PageSize);
    pair.Slider->SetThumbLength(16);
    if (Frequency > 0) {
        pair.Slider->SetFrequency(Frequency);
        pair.Slider->SetTickStyle(tsAuto);
    } else
        pair.Slider->SetTickStyle(tsNone);
    pair.Input->SetMin(Min);
    pair.Input->SetMax(Max);
    pair.Input->SetValue(pair.Slider->Position());
    pair.Input->OnChangeValue = [pair](TObject*) {
        if (pair.Input->Value() != pair.Slider->Position())
            pair.Slider->SetPosition(pair.Input->Value());
    };
    pair.Slider->OnScroll = [this, pair, Write = std::move(Write)](TObject*, TScrollCode ScrollCode,
                                                                  int32_t& ScrollPos) {
        if (ScrollCode != scEndScroll || FUpdate)
            return;
        if (pair.Input->Value() != ScrollPos)
            pair.Input->SetValue(ScrollPos);
        Write(ScrollPos);
        DoChanged();
    };
    Grid->addWidget(new QLabel(Caption, this), Row, 0);
    Grid->addWidget(pair.Slider, Row, 1);
    Grid->addWidget(pair.Input, Row, 2);
    return pair;
}
