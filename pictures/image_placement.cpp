// Where a chain's picture goes in an object's rectangle, and its painting.

#include "decoration/graphics_state_guard.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "pictures/image_infos.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_string_format.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace {

// Each pixel of a picture in its own size covers 5 × 5 page units.
constexpr double OrgPixelUnits = 5.0;

// The result of a placement: the destination on the page and the source part in picture pixels.
struct TPlacement {
    TGPRectF Frame;
    TGPRectF PicRect;
    // The picture is relatively wider than the rectangle; only the fitting
    // modes decide it.
    bool Landscape = false;
    // False in the original-size mode, where the stored landscape flag must stay as it was.
    bool SetsLandscape = false;
};

TGPRectF RectF(double X, double Y, double W, double H)
{
    return TGPRectF{float(X), float(Y), float(W), float(H)};
}

// The placement of a picture of w × h pixels in OutRect.
TPlacement Place(TImgOutSize Mode, double w, double h, const TGPRectF& OutRect, TRectAlign HAlign,
                 TRectAlign VAlign, bool Streifen, int32_t StreifenNr)
{
    TPlacement p;
    const double W = OutRect.Width;
    const double H = OutRect.Height;
    // Five page units per pixel. A picture 30 pixels wide in a width of 100 needs 150 and does not
    // fit.
    if (Mode == iosOrgSize) {
        const double pw = OrgPixelUnits * w;
        const double ph = OrgPixelUnits * h;
        if (W >= pw && H >= ph) {
            p.Frame = AlignRectF(OutRect, RectF(0, 0, pw, ph), HAlign, VAlign);
            p.PicRect = RectF(0, 0, w, h);
            return p;
        }
        // Per axis: what is visible of the picture, and where it goes.
        struct TAxis {
            double Start, Length, Offset, Dest;
        };
        // A negative d means the picture is larger on that axis. With Outer 100 and Size 150, d is
        // -25: 100 units are shown from 25, which is 20 pixels from pixel 5. With Outer 200 and
        // Size 100, the whole picture goes 50 units in.
        const auto axis = [](double Outer, double Size) {
            const double d = (Outer - Size) / 2;
            return d < 0 ? TAxis{-d, Outer, 0, Outer} : TAxis{0, Size, d, Size};
        };
        const TAxis x = axis(W, pw);
        const TAxis y = axis(H, ph);
        p.Frame = AlignRectF(OutRect, RectF(OutRect.X + x.Offset, OutRect.Y + y.Offset, x.Dest, y.Dest), HAlign,
                             VAlign);
        p.PicRect = RectF(x.Start / OrgPixelUnits, y.Start / OrgPixelUnits, x.Length / OrgPixelUnits,
                          y.Length / OrgPixelUnits);
        return p;
    }
    // Compares the rectangle's and the picture's width-to-height ratios; the fitted size fw × fh
    // keeps the picture's ratio inside OutRect.
    const double m = W / H;
    const double a = w / h;
    double fw = 0;
    double fh = 0;
    p.SetsLandscape = true;
    if (a > m) {
        fw = W;
        fh = W / a;
        // Full size fills the rectangle on both axes: a relatively wider picture fills the height
        // and loses its sides, a taller one fills the width and loses top and bottom.
        if (Mode == iosFullSize)
            Mode = iosFullHeight;
        p.Landscape = true;
    } else {
        fw = H * a;
        fh = H;
        if (Mode == iosFullSize)
            Mode = iosFullWidth;
    }
    if (Mode == iosFullHeight) {
        if (Streifen) {
            p.Frame = OutRect;
            // Strips are consecutive columns of the rectangle's ratio, counted from 1. For a 300 ×
            // 100 picture in a 50 × 100 rectangle, m is 0.5, so strip 2 shows pixels 50 to 100.
            p.PicRect = RectF(h * m * (StreifenNr - 1), 0, h * m, h);
            return p;
        }
        if (p.Landscape) {
            // Crops the width to the rectangle's ratio, centred. For 400 × 100 in 200 × 100, c is
            // 200, starting at pixel 100.
            const double c = h * m;
            p.Frame = OutRect;
            p.PicRect = RectF((w - c) / 2, 0, c, h);
            return p;
        }
    } else if (Mode == iosFullWidth && !p.Landscape) {
        const double c = w / m;
        p.Frame = OutRect;
        p.PicRect = RectF(0, (h - c) / 2, w, c);
        return p;
    }
    // Maximal size and the unmatched full-axis cases show the whole picture fitted. For 100 × 100
    // in 200 × 100, that is 100 × 100 aligned in the rectangle.
    p.Frame = AlignRectF(OutRect, RectF(0, 0, fw, fh), HAlign, VAlign);
    p.PicRect = RectF(0, 0, w, h);
    return p;
}

}  // namespace

void TImageInfos::UpdatePicFrame(TGPGraphics& Graphics, TGPBitmap* OutBitmap, const TGPRectF& OutRect,
                                 TRectAlign HAlign, TRectAlign VAlign, bool Preview, bool ZeigeStreifen)
{
    // A preview always fits the whole picture, but a strip layout forces full height even then.
    TImgOutSize mode = Preview ? iosMaxSize : FAusgabeBild->ImgOutSize();
    if (FAusgabeBild->Streifen())
        mode = iosFullHeight;
    if (!OutBitmap)
        OutBitmap = GetOutBitmap(Graphics, OutRect, false, Preview);
    const double w = OutBitmap ? OutBitmap->GetWidth() : 0;
    const double h = OutBitmap ? OutBitmap->GetHeight() : 0;
    // Without a result the picture fills OutRect. When the bitmap has no size either, FPicRect
    // keeps its earlier value.
    if (!FOutBitmap || w == 0 || h == 0) {
        FPicFrame = OutRect;
        // A placeholder is shown whole in the frame.
        if (w > 0 && h > 0)
            FPicRect = TGPRectF{0, 0, float(w), float(h)};
        return;
    }
    // Strips are cut only when ZeigeStreifen asks for them; otherwise full height crops a
    // landscape picture around its centre.
    const TPlacement p = Place(mode, w, h, OutRect, HAlign, VAlign, ZeigeStreifen && FAusgabeBild->Streifen(),
                               FAusgabeBild->StreifenNr());
    FPicFrame = p.Frame;
    FPicRect = p.PicRect;
    if (p.SetsLandscape)
        FPicLandscape = p.Landscape;
}

TGPRectF TImageInfos::CalcPicRect(const TGPRectF& OutRect)
{
    // Builds the result when it is missing; strips, preview and alignment are not taken into
    // account here.
    TGPBitmap* bitmap = GetOutBitmap();
    if (!bitmap || bitmap->GetWidth() == 0 || bitmap->GetHeight() == 0)
        return TGPRectF{0, 0, 0, 0};
    const TPlacement p = Place(FAusgabeBild->ImgOutSize(), bitmap->GetWidth(), bitmap->GetHeight(), OutRect,
                               raCenter, raCenter, false, 0);
    if (p.SetsLandscape)
        FPicLandscape = p.Landscape;
    return p.Frame;
}

void TImageInfos::AlignOutRect(TGPRectF& OutRect, THAlignment PicHAlign, TVAlignment PicVAlign)
{
    AlignOutRect(OutRect, 0.0f, PicHAlign, PicVAlign);
}

void TImageInfos::AlignOutRect(TGPRectF& OutRect, float Delta, THAlignment PicHAlign, TVAlignment PicVAlign)
{
    // For OutRect 0,0,200,100 with Delta 10, the inner rectangle is 10,10,180,80. A centred square
    // picture takes 80 × 80 at X 60, so the width becomes 100: X becomes 50 when centred, 100 when
    // right-aligned, and stays 0 otherwise.
    const TGPRectF inner = InsetRectF(OutRect, Delta, Delta);
    const TGPRectF p = CalcPicRect(inner);
    // A zero width means there is no picture; OutRect is then left as it is.
    if (p.Width == 0)
        return;
    const float width = p.Width + 2 * Delta;
    const float height = p.Height + 2 * Delta;
    // An axis the picture fills is not changed.
    if (p.Width < inner.Width) {
        if (PicHAlign == halCenter)
            OutRect.X = p.X - Delta;
        else if (PicHAlign == halRight)
            OutRect.X = OutRect.X + OutRect.Width - width;
        OutRect.Width = width;
    }
    if (p.Height < inner.Height) {
        if (PicVAlign == valCenter)
            OutRect.Y = p.Y - Delta;
        else if (PicVAlign == valBottom)
            OutRect.Y = OutRect.Y + OutRect.Height - height;
        OutRect.Height = height;
    }
}

void TImageInfos::Paint(TGPGraphics& Graphics, const TGPRectF& OutRect)
{
    if (!FOutBitmap)
        return;
    // Placed centred, with the stored mode and no strips, before every draw, so a changed OutRect
    // takes effect.
    UpdatePicFrame(Graphics, nullptr, OutRect, raCenter, raCenter, false, false);
    // The part the placement chose; in the fitting mode that is the whole.
    Graphics.DrawImage(FOutBitmap.get(), FPicFrame, FPicRect.X, FPicRect.Y, FPicRect.Width, FPicRect.Height,
                       UnitPixel, nullptr);
}

void TImageInfos::Paint(TGPGraphics& Graphics, const TGPRectF& OutRect, bool Preview)
{
    // Without a picture only the placeholder is made; the call below then draws nothing, since it
    // checks only the chain's result.
    if (!FOutBitmap)
        GetOutBitmap(Graphics, OutRect, false, Preview);
    Paint(Graphics, OutRect);
}

void TImageInfos::Paint(TMyGraphics& Graphics, const TGPRectF& OutRect, bool Preview)
{
    Paint(static_cast<TGPGraphics&>(Graphics), OutRect, Preview);
}

void TImageInfos::Paint(TGPGraphics& Graphics, const TGPRectF& OutRect, const TGPGraphicsPath& ClipPath,
                        bool Preview)
{
    const TGraphicsStateGuard guard(Graphics);
    // CombineModeReplace replaces any current clip instead of intersecting it; the guard is made
    // before the clip is set.
    Graphics.SetClip(&ClipPath, CombineModeReplace);
    Paint(Graphics, OutRect, Preview);
}

// --- previews in paint boxes

bool DrawPreviewBitmapRect(QPainter& Canvas, const QRect& ClientRect, TGPBitmap* Bitmap, QRect& DestRect,
                           TGPImageAttributes* Attributes)
{
    // No bitmap: a centred red message over the whole client rectangle, which also becomes
    // DestRect.
    if (!Bitmap) {
        TGPGraphics graphics(&Canvas);
        const TGPFont font(QStringLiteral("Arial"), 8.0f, FontStyleBold, UnitPoint);
        TGPStringFormat format;
        format.SetAlignment(StringAlignmentCenter);
        format.SetLineAlignment(StringAlignmentCenter);
        const TGPSolidBrush brush(0xFFFF0000);
        const TGPRectF client{float(ClientRect.x()), float(ClientRect.y()), float(ClientRect.width()),
                              float(ClientRect.height())};
        graphics.DrawString(QStringLiteral("Kein Bild verfügbar!"), -1, &font, client, &format, &brush);
        DestRect = ClientRect;
        return false;
    }
    // Drawn offscreen at the client's size from 0,0, then copied to the client's top-left corner;
    // the transparent fill leaves the area outside the picture unpainted.
    QImage offscreen(ClientRect.size(), QImage::Format_ARGB32_Premultiplied);
    offscreen.fill(Qt::transparent);
    const TGPRect dest = FitGPRectAspect(
        TGPRect{0, 0, int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight())},
        TGPRect{0, 0, ClientRect.width(), ClientRect.height()});
    {
        QPainter painter(&offscreen);
        TMyGraphics graphics(&painter, false, true);
        // The checkerboard lies only under the picture, and only when the shared brush exists.
        if (GPCheckerBrush)
            graphics.FillRectangle(GPCheckerBrush.get(), dest);
        graphics.DrawImage(Bitmap, dest, 0, 0, int32_t(Bitmap->GetWidth()), int32_t(Bitmap->GetHeight()), UnitPixel,
                           Attributes);
    }
    Canvas.drawImage(ClientRect.topLeft(), offscreen);
    // dest is offscreen-relative, so the client origin is added to give canvas coordinates.
    DestRect = QRect(ClientRect.x() + dest.X, ClientRect.y() + dest.Y, dest.Width, dest.Height);
    return true;
}

bool DrawPreviewBitmap(QPainter& Canvas, const QRect& ClientRect, TGPBitmap* Bitmap, TGPImageAttributes* Attributes)
{
    QRect dest;
    return DrawPreviewBitmapRect(Canvas, ClientRect, Bitmap, dest, Attributes);
}
