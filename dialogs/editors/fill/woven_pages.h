#pragma once

// The pages of the woven patterns in the fill editor: gingham with its
// horizontal and vertical stripes, and tartan woven band by band. Both
// patterns keep a texture, which every change builds anew.

#include "dialogs/editors/fill/fill_editor_page.h"

#include <array>
#include <vector>

class QEvent;
class TDataComboBox;
class TFraFuellungStoffStreifen;
class TFraFuellungTartanBand;
class TImgButton;
class TImgSpeedBtn;
class TLumCheckPanel;
class TLumScrollBox;
class TMyPageControl;
class TMyTabSheet;
class TPatternTartan;
class TPatternVichy;

// Builds the two pages into their tab sheets and registers their loaders.
void CreateWovenPages(TDlgFuellung& Dialog);

// The private message by which the tartan page deletes a band once the
// event of the band's own delete button has returned.
constexpr int MsgDeleteTartanBand = 0x87D0;

class TPageVichy : public TFillEditorPage {
    Q_OBJECT
public:
    TPageVichy(TDlgFuellung& Dialog, QWidget* Parent);

    // Rebuilds the texture, then repaints.
    void Refresh() override;

    // The controls of one stripe direction.
    struct TDirection {
        bool Vertical = false;
        TMyTabSheet* Sheet = nullptr;
        TLumCheckPanel* CPSameSizes = nullptr;
        TFloatInput* FISameSize = nullptr;
        TLumCheckPanel* CPSameGaps = nullptr;
        TFloatInput* FISameGap = nullptr;
        TMyCheckBox* CBStartGap = nullptr;
        TLumScrollBox* SBStripes = nullptr;
        TImgButton* BtnAdd = nullptr;
    };

    TDataComboBox* CBVichyMuster;
    // In the order of the hatch styles the pages offer.
    std::array<TImgSpeedBtn*, 6> HatchButtons;
    TFloatInput* FIVichyDrehung;
    TMyCheckBox* CBVichyOpaque;
    TMyPageControl* PCVichyStripes;
    TDirection H;
    TDirection V;

    void AddStripe(TDirection& Direction);
    void DeleteStripe(TDirection& Direction, int32_t Index);
    void MoveStripe(TDirection& Direction, int32_t Index, int32_t Other);

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    TPatternVichy* Vichy() const;
    void BuildDirection(TDirection& Direction, const QString& Side, const QString& AddName);
    std::vector<TFraFuellungStoffStreifen*>& Frames(const TDirection& Direction) const;
    int32_t Count(const TDirection& Direction) const;
    TFraFuellungStoffStreifen* AddFrame(TDirection& Direction, int32_t Index);
    void BuildFrames(TDirection& Direction);
    // Frame i of a direction shows stripe i of it.
    void BindFrames(TDirection& Direction);
    // Shows the stripe pages the check kind needs.
    void ShowStripePages();
};

class TPageTartan : public TFillEditorPage {
    Q_OBJECT
public:
    TPageTartan(TDlgFuellung& Dialog, QWidget* Parent);

    // Rebuilds the texture, then repaints.
    void Refresh() override;

    TFloatInput* FITartanAngle;
    // In the order of the hatch styles the pages offer.
    std::array<TImgSpeedBtn*, 6> HatchButtons;
    TMyCheckBox* CBTartanOpaque;
    TMyPageControl* PCTartanBands;
    TMyTabSheet* TSTartanBandNew;

    void DeleteBand(int32_t Index);
    void MoveBand(int32_t Index, int32_t Other);

protected:
    void LoadControls() override;
    bool Bound() const override;
    void customEvent(QEvent* Event) override;

private:
    TPatternTartan* Tartan() const;
    void AddBandPage(int32_t Index);
    void BuildBandPages();
    // Frame i shows band i and sheet i reads "Band i + 1".
    void BindBands();
    void PCTartanBandsChange();
    void AddBand();
    // The band's delete button asked: after "Ja" the band goes once the
    // button's event has returned.
    void AskDeleteBand(int32_t Index);
};
