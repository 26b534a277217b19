#pragma once

// One overlaid band of a border line: its colour, where it begins across
// the line and how wide it is (per cent of the line width), and the
// buttons that ask the border frame to move or delete it.

#include "dialogs/editors/fill/element_frame.h"

class TFraMultiLine;
class TImgSpeedBtn;
class TIntInput;
class TLumColorBox;
class TLumPanel;
class TMultiLineInfo;

using TMultiLineClick = std::function<void(TFraMultiLine* Sender, int32_t Index)>;

class TFraMultiLine : public TElementFrame {
    Q_OBJECT
public:
    explicit TFraMultiLine(QWidget* Parent = nullptr);

    // Binds one band, the Index-th of Lines; the buttons follow both.
    void SetLineInfo(TMultiLineInfo* LineInfo, int32_t Index, int32_t Lines);
    TMultiLineInfo* LineInfo() const { return FLine; }
    void SetEnabled(bool Enabled);

    TMultiLineClick OnUpClick;
    TMultiLineClick OnDownClick;
    TMultiLineClick OnDeleteClick;

    TLumPanel* PnMultiLine;
    TLumColorBox* CBLineColor;
    TIntInput* IILinePos;
    TIntInput* IILineWidth;
    TImgSpeedBtn* BtnMoveUp;
    TImgSpeedBtn* BtnMoveDown;
    TImgSpeedBtn* BtnDelete;

private:
    // A disabled panel switches all three off; an enabled one lets up,
    // down and delete follow the band's place in the list.
    void EnableButtons();
    void Fire(const TMultiLineClick& Event);

    TMultiLineInfo* FLine = nullptr;
    int32_t FLines = 0;
};
