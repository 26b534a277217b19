#pragma once

// The page "Bitmaps" of the fill editor: a picture file repeated as a
// tile, optionally recoloured by hue, saturation and brightness, with its
// own tile size, rotation, offsets and mirroring.

#include "dialogs/editors/fill/fill_editor_page.h"

class QLabel;
class TColorSlider;
class TImgButton;
class TLumCheckPanel;
class TPatternTexture;

// Builds the page into its tab sheet and registers its loader.
void CreateBitmapPage(TDlgFuellung& Dialog);

class TPageBitmaps : public TFillEditorPage {
    Q_OBJECT
public:
    TPageBitmaps(TDlgFuellung& Dialog, QWidget* Parent);
    ~TPageBitmaps() override;

    TLumCheckPanel* CPTextFaerben;
    TColorSlider* CSTextHue;
    TColorSlider* CSTextSat;
    TColorSlider* CSTextBri;
    TIntInput* IITextHue;
    TIntInput* IITextSat;
    TIntInput* IITextBri;
    TImgButton* BtnTextColorReset;
    QWidget* PBTextBitmapOrg;
    QLabel* TxtTextOrgBreite;
    QLabel* TxtTextOrgHoehe;
    TImgButton* BtnTextLoadBitmap;
    TIntInput* IITextTileSize;
    TIntInput* IITextAngle;
    TFloatInput* FITextOffsetX;
    TFloatInput* FITextOffsetY;
    TMyCheckBox* CBTextFlipX;
    TMyCheckBox* CBTextFlipY;
    TImgButton* BtnTextTileReset;
    std::unique_ptr<TExtDialog> MsgBitmapFehler;

    void BtnTextColorResetClick();
    void BtnTextTileResetClick();
    void BtnTextLoadBitmapClick();
    // Takes Filename as the new picture; a file that is no picture gives
    // a message and keeps the present one. Whether it was taken.
    bool LoadBitmap(const QString& Filename);
    void PBTextBitmapOrgPaint(QPainter& Canvas);

protected:
    void LoadControls() override;
    bool Bound() const override;

private:
    TPatternTexture* Texture() const;
    // The sliders in the pattern's colour, brightness capped at 100.
    void ShowSliderColor();
    void ShowOrgSize();
};
