#pragma once

// The chooser of a pattern element's fill: none, a colour gradient, a
// pattern bitmap, a hatch, a list of changing colours or random colours.
// It edits the element fill it is bound to in place and reports every
// change through OnChange; the host decides what a change means.

#include "decoration/pattern_fill.h"
#include "dialogs/editors/fill/fill_chooser_frame.h"

#include <functional>

class QLabel;
class TDataComboBox;
class TImgSpeedBtn;
class TListGrid;
class TMyCheckBox;

class TFraPatternFill : public TFillChooserFrame {
    Q_OBJECT
public:
    explicit TFraPatternFill(QWidget* Parent = nullptr);

    // Binds the frame to the element fill and loads its values.
    void SetInfos(TPatternFill* PatternFill);
    // Forgets the bound fill and the change handler; the controls keep
    // what they show and change nothing until the next SetInfos.
    void ClearInfos();
    TPatternFill* PatternFill() const { return FPatternFill; }
    // The group box and, within it, the controls of the checked kind.
    void SetEnabled(bool Enabled);

    TMyRadioButton* RBMehrfarbig;
    TLumPanel* PnMehrfarbig;
    TImgSpeedBtn* BtnColorAppend;
    TImgSpeedBtn* BtnColorInsert;
    TImgSpeedBtn* BtnColorDelete;
    QLabel* LbCurrentColor;
    TLumColorBox* CBCurrentColor;
    TListGrid* DGColors;
    TMyCheckBox* CBRandom;
    TMyCheckBox* CBExtInfo1;
    TMyCheckBox* CBExtInfo2;
    TLumPanel* PnExtColor;
    QLabel* LbExtColor;
    TLumColorBox* CBExtColor;
    TMyRadioButton* RBZufaellig;
    TLumPanel* PnZufaellig;
    TDataComboBox* CBColorRange;
    TMyCheckBox* CBGrayAllowed;

private:
    void ConnectKindRows();
    void CreateColorList();
    void CreateRandomRow();

    // Runs Change on the bound fill and reports the change, unless the
    // frame is loading its controls or has no fill.
    void Edit(const std::function<void(TPatternFill&)>& Change);
    void KindClick(TPatternFillType Kind);
    void EnableKinds(bool Enabled);
    void CBFarbeChange();
    void MBMusterChange();
    void HatchColorChanged(TLumColorBox* Box);
    void CBSchraffurChange();
    void CBRandomClick();
    void CBColorRangeChange();
    void CBGrayAllowedClick();
    // The notification of the spare controls the host reads itself.
    void ExtChange();

    // The colour list: every change ends with the delete rule, the row
    // heights and OnChange.
    void BtnColorAppendClick();
    void BtnColorInsertClick();
    void BtnColorDeleteClick();
    void CurrentColorBtnClick(TColor& Color, uint8_t& Alpha, bool& Changed);
    void DGColorsSelectCell(int32_t ACol);
    void DGColorsColumnMoved(int32_t FromIndex, int32_t ToIndex);
    void DGColorsDrawCell(int32_t ACol, int32_t ARow, QPainter& Canvas, const QRect& Rect, bool Selected);
    void ShowCurrentColor();
    void ColorListChanged();
    void UpdateDeleteButton();
    void SetRowHeights();

    TPatternFill* FPatternFill = nullptr;
};
