/*
 * Builds a one-row editor for a single overlaid band: a colour box, inputs for position and width
 * in per cent, and three buttons. SetLineInfo binds a TMultiLineInfo together with its index and
 * the band count. From then on the colour and percent editors write straight into that band. The
 * buttons only report FIndex through OnUpClick, OnDownClick or OnDeleteClick, so whoever owns the
 * band list does the actual move or delete. Button states are recomputed whenever the binding, the
 * frame's enabling or the panel changes.
 */
#include "dialogs/objects/fra_multi_line.h"

#include "dialogs/common/range_message.h"
#include "controls/color_stuff.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/num_input.h"
#include "decoration/multi_lines.h"
#include "dialogs/editors/editor_controls.h"

#include <cmath>

namespace {

// Percent input that steps by 5; out-of-range entries go to the frame's range message.
TIntInput* Prozent(QWidget* Parent, const QRect& Geometry, int32_t Min, int32_t Max, TExtDialog* Message)
{
    auto* input = new TIntInput(Parent);
    input->setGeometry(Geometry);
    input->SetMin(Min);
    input->SetMax(Max);
    input->SetIncrement(5);
    input->OnRangeError = RangeErrorHandler(Message);
    return input;
}

TImgSpeedBtn* Knopf(QWidget* Parent, int32_t Bild, const QString& Hint, int X)
{
    auto* knopf = new TImgSpeedBtn(Parent);
    knopf->SetDefaultImages(true);
    knopf->SetDefaultSize(dsImages18);
    knopf->SetEnabledIndex(Bild);
    knopf->setToolTip(Hint);
    knopf->setGeometry(X, 5, 22, 22);
    return knopf;
}

}  // namespace

TFraMultiLine::TFraMultiLine(QWidget* Parent) : TElementFrame(Parent)
{
    resize(365, 32);
    PnMultiLine = AddPanel(this, QRect(0, 0, 365, 32));
    AddLabel(PnMultiLine, QStringLiteral("Farbe:"), 4, 9);
    CBLineColor = AddElementColorBox(PnMultiLine, QRect(44, 4, 70, 24), [this](ARGB Color) {
        if (FLine)
            FLine->SetColor(Color);
    });
    AddLabel(PnMultiLine, QStringLiteral("Pos.:"), 120, 9);
    // Position may run from 0 to 100 per cent and width from 10 to 90; the values are edited as
    // whole percent.
    IILinePos = Prozent(PnMultiLine, QRect(152, 5, 52, 22), 0, 100, MsgRangeError.get());
    AddLabel(PnMultiLine, QStringLiteral("Dicke:"), 210, 9);
    IILineWidth = Prozent(PnMultiLine, QRect(248, 5, 44, 22), 10, 90, MsgRangeError.get());
    IILinePos->OnChangeValue = [this](TObject*) {
        // Turns whole percent back into a fraction, e.g. 40 becomes 0.4. Notify runs even when no
        // band is bound.
        if (FLine)
            FLine->SetRelPos(float(IILinePos->Value()) / 100.0f);
        Notify();
    };
    IILineWidth->OnChangeValue = [this](TObject*) {
        if (FLine)
            FLine->SetRelWidth(float(IILineWidth->Value()) / 100.0f);
        Notify();
    };
    BtnMoveUp = Knopf(PnMultiLine, 22, QStringLiteral("Linie nach oben verschieben"), 296);
    BtnMoveUp->OnClick = [this](TObject*) { Fire(OnUpClick); };
    BtnMoveDown = Knopf(PnMultiLine, 23, QStringLiteral("Linie nach unten verschieben"), 318);
    BtnMoveDown->OnClick = [this](TObject*) { Fire(OnDownClick); };
    BtnDelete = Knopf(PnMultiLine, 13, QStringLiteral("Linie entfernen"), 340);
    BtnDelete->OnClick = [this](TObject*) { Fire(OnDeleteClick); };
    PnMultiLine->OnChange = [this](TObject*) { EnableButtons(); };
    ScaleFrameToDPI(this);
}

void TFraMultiLine::SetLineInfo(TMultiLineInfo* LineInfo, int32_t Index, int32_t Lines)
{
    FLine = LineInfo;
    FIndex = Index;
    FLines = Lines;
    CBLineColor->SetGPColor(LineInfo->Color());
    // Stored fractions are shown rounded to whole percent, e.g. a RelPos of 0.374 gives 37.4,
    // which shows as 37.
    IILinePos->SetValue(int32_t(std::nearbyint(LineInfo->RelPos() * 100)));
    IILineWidth->SetValue(int32_t(std::nearbyint(LineInfo->RelWidth() * 100)));
    EnableButtons();
}

void TFraMultiLine::SetEnabled(bool Enabled)
{
    setEnabled(Enabled);
    PnMultiLine->SetEnabled(Enabled);
    EnableButtons();
}

void TFraMultiLine::EnableButtons()
{
    const bool an = PnMultiLine->Enabled();
    BtnMoveUp->setEnabled(an && FIndex > 0);
    // With 3 bands, index 2 is the last one, so down is off. With a single band, delete is off, so
    // this frame never asks to empty the list.
    BtnMoveDown->setEnabled(an && FIndex < FLines - 1);
    BtnDelete->setEnabled(an && FLines > 1);
}

void TFraMultiLine::Fire(const TMultiLineClick& Event)
{
    // Handlers receive the index as last bound, not the band pointer.
    if (Event)
        Event(this, FIndex);
}
