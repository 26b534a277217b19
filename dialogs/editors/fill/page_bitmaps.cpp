/*
 * Builds the fill editor page for picture tiles and keeps it in step with the dialog's working
 * texture. The page has three blocks. Tinting pairs a slider with a number input for hue,
 * saturation and brightness, and each pair updates the other and the related sliders. The source
 * block shows the picture with its pixel size and a load button. The tile block holds size,
 * rotation, offsets, mirroring and a reset. Control callbacks write straight into Texture(), and
 * LoadControls copies the texture back. CreateBitmapPage registers Load as the texture tab's
 * loader. The page counts as bound only while the dialog holds a texture.
 */
#include "dialogs/editors/fill/page_bitmaps.h"

#include "dialogs/open_file/dlg_open_file.h"
#include "base/color_names.h"
#include "base/environment.h"
#include "base/options.h"
#include "controls/color_controls.h"
#include "controls/ext_dlg.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/my_tab_ctrls.h"
#include "controls/my_button_controls.h"
#include "controls/num_input.h"
#include "decoration/pattern_texture.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Paints the source picture through the page.
class TOrgBox : public QWidget {
public:
    // Forwards painting to the page, so PBTextBitmapOrgPaint draws the preview.
    TOrgBox(TPageBitmaps* Page, QWidget* Parent) : QWidget(Parent), FPage(Page) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        FPage->PBTextBitmapOrgPaint(painter);
    }

private:
    TPageBitmaps* FPage;
};

// Creates a named colour slider of one type at a fixed place.
TColorSlider* AddSlider(QWidget* Parent, const QString& Name, TColorSliderType Type, const QRect& Geometry)
{
    auto* slider = new TColorSlider(Parent);
    slider->setObjectName(Name);
    slider->SetSliderType(Type);
    slider->setGeometry(Geometry);
    return slider;
}

}  // namespace

void CreateBitmapPage(TDlgFuellung& Dialog)
{
    auto* page = new TPageBitmaps(Dialog, Dialog.PatternPage(ptTexturen));
    // The texture tab's loader calls this page's Load.
    Dialog.SetPatternLoader(ptTexturen, [page](TDlgFuellung&) { page->Load(); });
}

TPageBitmaps::~TPageBitmaps() = default;

TPageBitmaps::TPageBitmaps(TDlgFuellung& Dialog, QWidget* Parent) : TFillEditorPage(Dialog, Parent)
{
    resize(836, 290);
    CPTextFaerben = new TLumCheckPanel(this);
    CPTextFaerben->setObjectName(QStringLiteral("CPTextFaerben"));
    CPTextFaerben->setGeometry(4, 4, 320, 150);
    CPTextFaerben->SetCaption(QStringLiteral("Kachel einfärben:"));
    // Tinting starts checked, and its check state is written through Changed like the slider
    // values.
    CPTextFaerben->SetChecked(true);
    CPTextFaerben->OnChecked = [this](TObject*) {
        Changed([this] { Texture()->SetTextFaerben(CPTextFaerben->Checked()); });
    };
    AddLabel(CPTextFaerben, QStringLiteral("Farbton:"), 8, 34);
    CSTextHue = AddSlider(CPTextFaerben, QStringLiteral("CSTextHue"), cstHue, QRect(84, 28, 160, 24));
    // Hue ranges from 0 to 360. Every slider takes the hue as stored on the texture, not the raw
    // input.
    IITextHue = AddCountInput(CPTextFaerben, QStringLiteral("IITextHue"), QRect(250, 30, 60, 22), 0, 360,
                              [this](int32_t Value) {
                                  Texture()->SetTextHue(Value);
                                  for (TColorSlider* slider : {CSTextHue, CSTextSat, CSTextBri})
                                      slider->SetHue(Texture()->TextHue());
                              });
    AddLabel(CPTextFaerben, QStringLiteral("Sättigung:"), 8, 66);
    CSTextSat = AddSlider(CPTextFaerben, QStringLiteral("CSTextSat"), cstSaturation, QRect(84, 60, 160, 24));
    // Saturation ranges from 0 to 100 and is narrowed to uint8_t. Only the saturation and
    // brightness sliders receive the new value.
    IITextSat = AddCountInput(CPTextFaerben, QStringLiteral("IITextSat"), QRect(250, 62, 60, 22), 0, 100,
                              [this](int32_t Value) {
                                  Texture()->SetTextSat(uint8_t(Value));
                                  for (TColorSlider* slider : {CSTextSat, CSTextBri})
                                      slider->SetSaturation(Texture()->TextSat());
                              });
    AddLabel(CPTextFaerben, QStringLiteral("Helligkeit:"), 8, 98);
    CSTextBri = AddSlider(CPTextFaerben, QStringLiteral("CSTextBri"), cstBrightness, QRect(84, 92, 160, 24));
    // Brightness ranges from 0 to 200, twice the range of saturation. ShowSliderColor caps it at
    // 100 when it builds the slider colour.
    IITextBri = AddCountInput(CPTextFaerben, QStringLiteral("IITextBri"), QRect(250, 94, 60, 22), 0, 200,
                              [this](int32_t Value) {
                                  Texture()->SetTextBri(uint8_t(Value));
                                  for (TColorSlider* slider : {CSTextBri, CSTextSat})
                                      slider->SetValue(Texture()->TextBri());
                              });
    // Each slider handler stores its value, mirrors it into its number input and passes it on to
    // the sliders that show it.
    CSTextHue->OnColorChanged = [this](TColorControl*) {
        Changed([this] {
            Texture()->SetTextHue(CSTextHue->Hue());
            IITextHue->SetValue(CSTextHue->Hue());
            CSTextSat->SetHue(CSTextHue->Hue());
            CSTextBri->SetHue(CSTextHue->Hue());
        });
    };
    CSTextSat->OnColorChanged = [this](TColorControl*) {
        Changed([this] {
            Texture()->SetTextSat(CSTextSat->Saturation());
            IITextSat->SetValue(CSTextSat->Saturation());
            CSTextBri->SetSaturation(CSTextSat->Saturation());
        });
    };
    CSTextBri->OnColorChanged = [this](TColorControl*) {
        Changed([this] {
            Texture()->SetTextBri(CSTextBri->Value());
            IITextBri->SetValue(CSTextBri->Value());
            CSTextSat->SetValue(CSTextBri->Value());
        });
    };
    BtnTextColorReset = AddButton(CPTextFaerben, QStringLiteral("Zurücksetzen"), QRect(84, 122, 110, 24));
    BtnTextColorReset->OnClick = [this](TObject*) { BtnTextColorResetClick(); };

    auto* org = new TLumGroupBox(this);
    org->setGeometry(330, 4, 240, 250);
    org->SetCaption(QStringLiteral("Original Bitmap / Kachel:"));
    PBTextBitmapOrg = new TOrgBox(this, org);
    PBTextBitmapOrg->setObjectName(QStringLiteral("PBTextBitmapOrg"));
    PBTextBitmapOrg->setGeometry(8, 24, 224, 150);
    AddLabel(org, QStringLiteral("Breite:"), 8, 182);
    TxtTextOrgBreite = AddLabel(org, QString(), 60, 182);
    TxtTextOrgBreite->setObjectName(QStringLiteral("TxtTextOrgBreite"));
    AddLabel(org, QStringLiteral("Px"), 110, 182);
    AddLabel(org, QStringLiteral("Höhe:"), 8, 200);
    TxtTextOrgHoehe = AddLabel(org, QString(), 60, 200);
    TxtTextOrgHoehe->setObjectName(QStringLiteral("TxtTextOrgHoehe"));
    AddLabel(org, QStringLiteral("Px"), 110, 200);
    BtnTextLoadBitmap = AddButton(org, QStringLiteral("Bitmap laden ..."), QRect(8, 220, 224, 24));
    BtnTextLoadBitmap->OnClick = [this](TObject*) { BtnTextLoadBitmapClick(); };

    auto* tile = new TLumGroupBox(this);
    tile->setGeometry(576, 4, 254, 250);
    tile->SetCaption(QStringLiteral("Füllmuster:"));
    AddLabel(tile, QStringLiteral("Kachelgröße:"), 8, 30);
    // Tile size is entered in percent from 25 to 300 and stored as a factor, so 150 becomes 1.5.
    IITextTileSize = AddCountInput(tile, QStringLiteral("IITextTileSize"), QRect(110, 26, 70, 22), 25, 300,
                                   [this](int32_t Value) { Texture()->SetTileSize(float(Value) / 100); });
    // 300 is only the start value; LoadControls sets the texture's size.
    IITextTileSize->SetValue(300);
    AddLabel(tile, QStringLiteral("%"), 186, 30);
    AddLabel(tile, QStringLiteral("Drehung:"), 8, 60);
    IITextAngle = AddCountInput(tile, QStringLiteral("IITextAngle"), QRect(110, 56, 70, 22), -180, 180,
                                [this](int32_t Value) { Texture()->SetAngle(float(Value)); });
    AddLabel(tile, QStringLiteral("Horz. Offset:"), 8, 90);
    FITextOffsetX = AddValueInput(tile, QStringLiteral("FITextOffsetX"), QRect(110, 86, 70, 22), -200, 200,
                                  TValueUnit::MM, [this](float Value) { Texture()->SetOffsetX(Value); });
    AddLabel(tile, QStringLiteral("Vert. Offset:"), 8, 120);
    FITextOffsetY = AddValueInput(tile, QStringLiteral("FITextOffsetY"), QRect(110, 116, 70, 22), -200, 200,
                                  TValueUnit::MM, [this](float Value) { Texture()->SetOffsetY(Value); });
    AddLabel(tile, QStringLiteral("Spiegeln: "), 8, 150);
    CBTextFlipX = AddFlagBox(tile, QStringLiteral("CBTextFlipX"), QStringLiteral("horizontal"), QRect(110, 148, 120, 20),
                             [this](bool Value) { Texture()->SetTileFlipX(Value); });
    CBTextFlipY = AddFlagBox(tile, QStringLiteral("CBTextFlipY"), QStringLiteral("vertikal"), QRect(110, 172, 120, 20),
                             [this](bool Value) { Texture()->SetTileFlipY(Value); });
    BtnTextTileReset = AddButton(tile, QStringLiteral("Zurücksetzen"), QRect(110, 204, 110, 24));
    BtnTextTileReset->OnClick = [this](TObject*) { BtnTextTileResetClick(); };

    // One error dialog is kept and reused for each unreadable file.
    MsgBitmapFehler = std::make_unique<TExtDialog>(this);
    MsgBitmapFehler->DialogType = mtError;
    MsgBitmapFehler->SetBtnSystem(BtnSet({mbOK}));
}

// The texture belongs to the dialog; when it is null, Bound is false.
TPatternTexture* TPageBitmaps::Texture() const { return Dialog().FPatternTexture.get(); }

bool TPageBitmaps::Bound() const { return Texture() != nullptr; }

void TPageBitmaps::ShowSliderColor()
{
    const TPatternTexture& texture = *Texture();
    // Brightness over 100 is capped for the colour, so TextBri 150 is drawn as 100.
    const ARGB color = HSVToGPColor(texture.TextHue(), texture.TextSat(), std::min<int32_t>(texture.TextBri(), 100));
    for (TColorSlider* slider : {CSTextHue, CSTextSat, CSTextBri})
        slider->SetGPColor(color);
}

void TPageBitmaps::ShowOrgSize()
{
    // Without an original picture, both size labels are emptied.
    const TGPBitmap* bitmap = Texture()->BmpTextureOrg();
    TxtTextOrgBreite->setText(bitmap ? QString::number(bitmap->GetWidth()) : QString());
    TxtTextOrgHoehe->setText(bitmap ? QString::number(bitmap->GetHeight()) : QString());
    TxtTextOrgBreite->adjustSize();
    TxtTextOrgHoehe->adjustSize();
}

void TPageBitmaps::LoadControls()
{
    const TPatternTexture& texture = *Texture();
    ShowOrgSize();
    // Converts the factor back to percent with rounding, so 1.25 shows as 125.
    IITextTileSize->SetValue(int32_t(std::lround(texture.TileSize() * 100)));
    IITextAngle->SetValue(int32_t(std::lround(texture.Angle())));
    FITextOffsetX->SetValue(ShownValue(TValueUnit::MM, texture.OffsetX()));
    FITextOffsetY->SetValue(ShownValue(TValueUnit::MM, texture.OffsetY()));
    CBTextFlipX->SetChecked(texture.TileFlipX());
    CBTextFlipY->SetChecked(texture.TileFlipY());
    CPTextFaerben->SetChecked(texture.TextFaerben());
    ShowSliderColor();
    CSTextBri->SetValue(texture.TextBri());
    IITextHue->SetValue(texture.TextHue());
    IITextSat->SetValue(texture.TextSat());
    IITextBri->SetValue(texture.TextBri());
    PBTextBitmapOrg->update();
}

void TPageBitmaps::BtnTextColorResetClick()
{
    // Resets the tint to hue 180, saturation 50 and brightness 100. The sliders get their colour
    // from ShowSliderColor, not from their own handlers.
    Changed([this] {
        TPatternTexture& texture = *Texture();
        texture.SetTextHue(180);
        texture.SetTextSat(50);
        texture.SetTextBri(100);
        IITextHue->SetValue(texture.TextHue());
        IITextSat->SetValue(texture.TextSat());
        IITextBri->SetValue(texture.TextBri());
        ShowSliderColor();
    });
}

void TPageBitmaps::BtnTextTileResetClick()
{
    Changed([this] {
        TPatternTexture& texture = *Texture();
        // Tile size 1 is shown as 100 percent, matching the factor-to-percent rule of
        // LoadControls.
        texture.SetTileSize(1);
        texture.SetOffsetX(0);
        texture.SetOffsetY(0);
        texture.SetAngle(0);
        texture.SetTileFlipX(false);
        texture.SetTileFlipY(false);
        IITextTileSize->SetValue(100);
        IITextAngle->SetValue(0);
        FITextOffsetX->SetValue(0);
        FITextOffsetY->SetValue(0);
    });
    // The mirror boxes store as they are cleared.
    CBTextFlipX->SetChecked(false);
    CBTextFlipY->SetChecked(false);
}

void TPageBitmaps::BtnTextLoadBitmapClick()
{
    // No file dialog opens without a bound texture.
    if (!Bound())
        return;
    if (!TDlgOpenFile::Execute(bfftTexture, OldTexturePath, PatternTexturePath,
                               QStringLiteral("Neues Bitmap auswählen:")))
        return;
    LoadBitmap(TDlgOpenFile::Instance().Filename());
}

bool TPageBitmaps::LoadBitmap(const QString& Filename)
{
    // The pattern would keep the name without a picture.
    TGPBitmap probe(Filename);
    // A file that fails to open, or has zero width or height, is reported and leaves the texture
    // unchanged; the return value tells the caller which case occurred.
    if (probe.GetLastStatus() != Ok || probe.GetWidth() == 0 || probe.GetHeight() == 0) {
        MsgBitmapFehler->Info.Clear();
        MsgBitmapFehler->Info.Add(QStringLiteral("Die Datei \"%1\" ist kein lesbares Bild.").arg(Filename));
        MsgBitmapFehler->Execute();
        return false;
    }
    // Only a readable picture reaches the texture, and the size labels and preview are refreshed
    // afterwards.
    Changed([&] { Texture()->SetTextureFile(Filename); });
    ShowOrgSize();
    PBTextBitmapOrg->update();
    return true;
}

void TPageBitmaps::PBTextBitmapOrgPaint(QPainter& Canvas)
{
    // Nothing is painted without a texture and its original picture.
    TGPBitmap* bitmap = Bound() ? Texture()->BmpTextureOrg() : nullptr;
    if (!bitmap)
        return;
    TMyGraphics graphics(&Canvas, false, true);
    const QRect client = PBTextBitmapOrg->rect();
    const TGPRectF source(0, 0, float(bitmap->GetWidth()), float(bitmap->GetHeight()));
    // FitRectFAspect places the picture's full rectangle within the preview's client rectangle,
    // and the picture is drawn there.
    const TGPRectF target = FitRectFAspect(
        source, TGPRectF(float(client.left()), float(client.top()), float(client.width()), float(client.height())));
    graphics.DrawImage(bitmap, target, false, false, false);
}
