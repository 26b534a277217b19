#pragma once

// The frames that edit one effect of a picture's filter chain in its panel
// of the picture source and effects dialog. A frame writes into its effect
// directly and reports each change at once (OnChanged), so the preview
// follows every setting. Filling the frame (SetValues) reports nothing.

#include "pictures/bild_filter.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class TIntInput;
class TZoomTrackBar;

class TFraBFEffekt : public QWidget {
public:
    explicit TFraBFEffekt(QWidget* Parent = nullptr);

    // Fills the controls from the effect, which the frame then edits; it
    // must be of the frame's kind.
    virtual void SetValues(TBildFilterBasis& Filter) = 0;

    std::function<void()> OnChanged;

    // A slider with its input over one parameter. Typing moves the slider;
    // the parameter is written, and the change reported, when the slider
    // ends a scroll, so a dragged thumb changes the effect on release.
    struct TSliderInput {
        TZoomTrackBar* Slider;
        TIntInput* Input;
        // Sets the slider (reporting nothing while the frame is filled);
        // the input then shows the slider's clipped position.
        void Show(int32_t Value) const;
    };

protected:
    void DoChanged();

    TSliderInput AddSliderInput(QGridLayout* Grid, int Row, const QString& Caption, int32_t Min, int32_t Max,
                                std::function<void(int32_t Shown)> Write, int32_t PageSize = 5,
                                int32_t Frequency = 0, const QString& RightCaption = QString());
    // A combo box of (text, value) items writing the chosen value.
    QComboBox* AddCombo(QGridLayout* Grid, int Row, const QString& Caption,
                        const std::vector<std::pair<QString, int32_t>>& Items, std::function<void(int32_t)> Write);
    // The sizes of a "Filtergröße:" list, each its own value.
    QComboBox* AddSizes(QGridLayout* Grid, int Row, std::initializer_list<int32_t> Sizes,
                        std::function<void(int32_t)> Write);
    QCheckBox* AddCheck(QGridLayout* Grid, int Row, int Column, const QString& Caption,
                        std::function<void(bool)> Write);
    // An input without a slider, written on each change.
    TIntInput* AddInput(QGridLayout* Grid, int Row, const QString& Caption, int32_t Min, int32_t Max,
                        std::function<void(int32_t)> Write);
    // Shows the item of the value.
    static void ShowValue(QComboBox* Box, int32_t Value);
    // The grid of the frame's controls, below which the frame stays packed.
    QGridLayout* Grid() const { return FGrid; }

    // Set while SetValues fills the controls; the handlers then do nothing.
    bool FUpdate = false;

    // Sets FUpdate for a scope, clearing it also when an exception passes.
    class TUpdating {
    public:
        explicit TUpdating(TFraBFEffekt& Frame) : FFrame(Frame) { FFrame.FUpdate = true; }
        ~TUpdating() { FFrame.FUpdate = false; }
        TUpdating(const TUpdating&) = delete;
        TUpdating& operator=(const TUpdating&) = delete;

    private:
        TFraBFEffekt& FFrame;
    };

private:
    QGridLayout* FGrid;
};

// The frame for the effect, filled from it; null for a kind whose frame
// this program does not have.
std::unique_ptr<TFraBFEffekt> CreateEffektFrame(TBildFilterBasis& Effekt, QWidget* Parent = nullptr);
