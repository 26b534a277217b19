#include "bench/fill_editor_util.h"

#include "decoration/fill_info.h"
#include "dialogs/editors/fill/dlg_fuellung.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "controls/image_buttons.h"

#include <QPainter>
#include <QTimer>

#include <cmath>

namespace zk::bench {

namespace {

constexpr float PreviewScale = 0.4f;

}  // namespace

// The preview box's picture as the dialog paints it.
QImage PaintedPreview(TDlgFuellung& Dialog)
{
    QImage image(Dialog.Preview->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    Dialog.PaintPreview(painter, image.rect());
    return image;
}

// Draws into an image of the preview's size what the preview shows: the
// checkerboard and Draw's pattern over the client area at 40 per cent.
QImage BarePreview(QSize Size, const std::function<void(TMyGraphics&, const TGPRectF&)>& Draw)
{
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    TMyGraphics graphics(&painter, false, true);
    graphics.SetFaktor(PreviewScale);
    graphics.SetPageScale(PreviewScale);
    const TGPRectF rect = MakeRectF(0, 0, std::round(float(Size.width()) / PreviewScale),
                                    std::round(float(Size.height()) / PreviewScale));
    graphics.SetClip(rect, CombineModeReplace);
    graphics.FillRectangle(GPCheckerBrush.get(), rect);
    Draw(graphics, rect);
    return image;
}

// Opens the editor on Pattern and runs Measure while it is shown.
void WithEditor(const TPatternBasic& Pattern, const std::function<void(TDlgFuellung&)>& Measure)
{
    TFillInfo fill(true, frtReadFirst);
    fill.SetPattern(&Pattern);
    // The pattern alone, as the bare side draws it.
    fill.SetDrawStructure(false);
    QTimer::singleShot(0, [&Measure] {
        TDlgFuellung& dialog = TDlgFuellung::Instance();
        Measure(dialog);
        dialog.BtnCancel->Click();
    });
    TDlgFuellung::Execute(fill, nullptr);
}

}  // namespace zk::bench
