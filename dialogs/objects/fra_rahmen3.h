#pragma once

// The border frame: whether the border of a filled object is drawn, its
// thickness, dash style, position on the outline and dash caps, a fill of
// the line, a fill of the gaps between the dashes and the overlaid bands.
// It writes every change into the bound line at once; the "Rahmen:" state
// it keeps in DoFill for its owner to read after each change.

#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <memory>
#include <vector>

class TCheckPageControl;
class TCheckTabSheet;
class TColorBlend;
class TCustomImageList;
class TDataComboBox;
class TExtDialog;
class TFillLine;
class TFloatInput;
class TFraMultiLine;
class TGPHatchStyleBox;
class TGPMusterBox;
class TImgButton;
class TImgSpeedBtn;
class TLineInfo;
class TLumCheckPanel;
class TLumColorBox;
class TLumPanel;
class TLumScrollBox;
class TMultiLineInfos;
class TMyRadioButton;

// The controls of one fill tab: a gradient, a texture or a hatch, each
// beside its radio button.
struct TLineFillControls {
    TCheckTabSheet* Sheet = nullptr;
    TMyRadioButton* RBVerlauf = nullptr;
    TMyRadioButton* RBMuster = nullptr;
    TMyRadioButton* RBSchraffur = nullptr;
    TColorBlend* CBVerlauf = nullptr;
    TGPMusterBox* MBMuster = nullptr;
    TLumPanel* PnSchraffur = nullptr;
    TLumColorBox* CBVGFarbe = nullptr;
    TGPHatchStyleBox* CBSchraffur = nullptr;
    TLumColorBox* CBHGFarbe = nullptr;
};

class TFraRahmen3 : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TFraRahmen3(QWidget* Parent = nullptr);
    ~TFraRahmen3() override;

    // Binds and loads; DoInnerFill is the state of "Rahmen:".
    void SetLineInfo(bool DoInnerFill, TLineInfo* LineInfo);
    bool DoFill() const { return FDoFill; }
    // The sub-frames of the overlaid bands, in list order.
    const std::vector<TFraMultiLine*>& LineFrames() const { return FLineFrames; }

    // "Linie hinzufügen".
    void AddLine();

    TNotifyEvent OnChange;

    TLumCheckPanel* CPRahmen;
    TFloatInput* FIDicke;
    TDataComboBox* CBDashStyle;
    TImgSpeedBtn* BtnLinePosCenter;
    TImgSpeedBtn* BtnLinePosInner;
    TImgSpeedBtn* BtnLinePosOuter;
    TLumPanel* PnDashCaps;
    TImgSpeedBtn* BtnDashCapNormal;
    TImgSpeedBtn* BtnDashCapTriangle;
    TImgSpeedBtn* BtnDashCapRound;
    TCheckPageControl* CPCRahmen;
    // "Linienfüllung" and "Inverse Füllung".
    TLineFillControls Fuellung;
    TLineFillControls Inverse;
    TCheckTabSheet* TSFuellung;
    TCheckTabSheet* TSInverse;
    TCheckTabSheet* TSMultiLines;
    TLumScrollBox* SBMultiLines;
    TImgButton* ImgButton1;
    std::unique_ptr<TExtDialog> MsgRangeError;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void BuildFillTab(TLineFillControls& Controls, const QString& Caption);
    void LoadFill(TLineFillControls& Controls, TFillLine& Fill);
    // Enabling first, then (not while loading) the fill's switch and kind.
    void FillTabChanged(TLineFillControls& Controls, TFillLine* Fill);
    static void EnableFillEditors(const TLineFillControls& Controls);
    // The tabs, their editors and the bands after the panel's state changed.
    void EnableInner();
    // "Inverse Füllung" only for a dashed line; a hidden active tab gives
    // way to "Linienfüllung".
    void ShowInverse();
    TFillLine* LineFill() const;
    TFillLine* SpacesFill() const;

    void RebuildLineFrames();
    TFraMultiLine* CreateLineFrame(int32_t Index);
    // Binds the sub-frames to the bands 0 to count − 1.
    void RebindLineFrames();
    void DeleteLine(int32_t Index);
    void ExchangeLines(int32_t Index1, int32_t Index2);
    void PlaceLineFrames();

    void Changed();

    std::unique_ptr<TCustomImageList> FBilder;
    TLineInfo* FLineInfo = nullptr;
    bool FDoFill = false;
    TMultiLineInfos* FMultiLines = nullptr;
    std::vector<TFraMultiLine*> FLineFrames;
    bool FChanging = false;
};
