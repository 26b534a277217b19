/*
 * Builds the controls that the effect frames share. Each Add helper creates a widget, places it in
 * one row of a grid and connects a handler. Unless FUpdate is set, that handler passes the new
 * value to a Write callback and then calls DoChanged. The constructor packs the frame's grid above
 * a stretch. ShowValue and TSliderInput::Show fill controls from the effect; subclasses call them
 * under TUpdating so the handlers write nothing back.
 */
#include "dialogs/pictures/fra_bf_effekt.h"

#include "controls/num_input.h"
#include "controls/zoom_track_bar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

TFraBFEffekt::TFraBFEffekt(QWidget* Parent) : QWidget(Parent)
{
    auto* outer = new QVBoxLayout(this);
    FGrid = new QGridLayout;
    outer->addLayout(FGrid);
    // The stretch takes the spare height, so the grid stays at the top of the frame.
    outer->addStretch();
}

void TFraBFEffekt::DoChanged()
{
    // With no OnChanged set, edits still go into the effect; they are just not reported.
    if (OnChanged)
        OnChanged();
}

void TFraBFEffekt::TSliderInput::Show(int32_t Value) const
{
    Slider->SetPosition(Value);
    // The input reads the slider's position rather than Value, so both show the same number even
    // where the slider limits the position to Min..Max.
    Input->SetValue(Slider->Position());
}

TFraBFEffekt::TSliderInput TFraBFEffekt::AddSliderInput(QGridLayout* Grid, int Row, const QString& Caption,
                                                        int32_t Min, int32_t Max,
                                                        std::function<void(int32_t Shown)> Write, int32_t PageSize,
                                                        int32_t Frequency, const QString& RightCaption)
{
    // Both pointers are copied by value into the handlers below, so each handler keeps working
    // after the returned pair is copied into a member.
    TSliderInput pair{new TZoomTrackBar(this), new TIntInput(this)};
    pair.Slider->SetMin(Min);
    pair.Slider->SetMax(Max);
    pair.Slider->SetLineSize(1);
    pair.Slider->SetPageSize(PageSize);
    pair.Slider->SetThumbLength(16);
    // A Frequency of 0 (the default) means a slider without tick marks.
    if (Frequency > 0) {
        pair.Slider->SetFrequency(Frequency);
        pair.Slider->SetTickStyle(tsAuto);
    } else
        pair.Slider->SetTickStyle(tsNone);
    pair.Input->SetMin(Min);
    pair.Input->SetMax(Max);
    // The input starts from the slider's initial position, so the two agree before SetValues runs.
    pair.Input->SetValue(pair.Slider->Position());
    // Typing only moves the slider; this handler writes nothing and does not check FUpdate. The
    // effect is written by the slider's scroll handler.
    pair.Input->OnChangeValue = [pair](TObject*) {
        if (pair.Input->Value() != pair.Slider->Position())
            pair.Slider->SetPosition(pair.Input->Value());
    };
    pair.Slider->OnScroll = [this, pair, Write = std::move(Write)](TObject*, TScrollCode ScrollCode,
                                                                  int32_t& ScrollPos) {
        // Only the end of a scroll counts, so a dragged thumb writes once, on release. While the
        // frame is being filled nothing is written or reported.
        if (ScrollCode != scEndScroll || FUpdate)
            return;
        // After a drag the input follows the final position; comparing first avoids setting the
        // value it already has.
        if (pair.Input->Value() != ScrollPos)
            pair.Input->SetValue(ScrollPos);
        // Write gets the shown value; any conversion to the effect's stored units is done by the
        // caller's lambda.
        Write(ScrollPos);
        DoChanged();
    };
    Grid->addWidget(new QLabel(Caption, this), Row, 0);
    Grid->addWidget(pair.Slider, Row, 1);
    // Columns: caption 0, slider 1, and the input at 2, or a right caption at 2 with the input
    // moved to 3.
    if (RightCaption.isEmpty())
        Grid->addWidget(pair.Input, Row, 2);
    else {
        Grid->addWidget(new QLabel(RightCaption, this), Row, 2);
        Grid->addWidget(pair.Input, Row, 3);
    }
    return pair;
}

QComboBox* TFraBFEffekt::AddCombo(QGridLayout* Grid, int Row, const QString& Caption,
                                  const std::vector<std::pair<QString, int32_t>>& Items,
                                  std::function<void(int32_t)> Write)
{
    auto* box = new QComboBox(this);
    for (const auto& [text, value] : Items)
        box->addItem(text, value);
    // Write gets the item's data value, not its index, so the order of Items does not matter to
    // the effect.
    connect(box, &QComboBox::currentIndexChanged, this, [this, box, Write = std::move(Write)] {
        if (FUpdate)
            return;
        Write(box->currentData().toInt());
        DoChanged();
    });
    // With an empty caption column 0 stays empty; the box always spans columns 1 and 2.
    if (!Caption.isEmpty())
        Grid->addWidget(new QLabel(Caption, this), Row, 0);
    Grid->addWidget(box, Row, 1, 1, 2);
    return box;
}

QComboBox* TFraBFEffekt::AddSizes(QGridLayout* Grid, int Row, std::initializer_list<int32_t> Sizes,
                                  std::function<void(int32_t)> Write)
{
    std::vector<std::pair<QString, int32_t>> items;
    // Each size is both text and value, e.g. 5 shows as "5" and writes 5.
    for (const int32_t size : Sizes)
        items.emplace_back(QString::number(size), size);
    return AddCombo(Grid, Row, QStringLiteral("Filtergröße:"), items, std::move(Write));
}

QCheckBox* TFraBFEffekt::AddCheck(QGridLayout* Grid, int Row, int Column, const QString& Caption,
                                  std::function<void(bool)> Write)
{
    auto* check = new QCheckBox(Caption, this);
    // toggled also fires for setChecked during filling, which the FUpdate test skips.
    connect(check, &QCheckBox::toggled, this, [this, Write = std::move(Write)](bool Checked) {
        if (FUpdate)
            return;
        Write(Checked);
        DoChanged();
    });
    Grid->addWidget(check, Row, Column);
    return check;
}

TIntInput* TFraBFEffekt::AddInput(QGridLayout* Grid, int Row, const QString& Caption, int32_t Min, int32_t Max,
                                  std::function<void(int32_t)> Write)
{
    auto* input = new TIntInput(this);
    input->SetMin(Min);
    input->SetMax(Max);
    input->OnChangeValue = [this, input, Write = std::move(Write)](TObject*) {
        if (FUpdate)
            return;
        Write(input->Value());
        DoChanged();
    };
    Grid->addWidget(new QLabel(Caption, this), Row, 0);
    // The input goes in column 2, leaving column 1 empty, so it lines up with the inputs of the
    // slider rows.
    Grid->addWidget(input, Row, 2);
    return input;
}

void TFraBFEffekt::ShowValue(QComboBox* Box, int32_t Value)
{
    // A value with no item gives findData -1, and the box then shows no selection.
    Box->setCurrentIndex(Box->findData(Value));
}
