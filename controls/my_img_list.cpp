/*
 * Keeps pictures of one fixed size as ARGB32 images, converting and stretching each one as it
 * enters, and tells OnChange and every registered TChangeLink of each edit. An entry may hold a
 * maker instead of a picture; Made runs it the first time the picture is read or drawn and stores
 * the fitted result. A link adds itself to its list's FLinks, and each side clears its pointer to
 * the other when destroyed. TMyImageList feeds pictures in from TGPBitmap, streams and resources,
 * draws disabled pictures grey, and draws them scaled or rotated into rectangles through
 * TMyGraphics.
 */
#include "controls/my_img_list.h"

#include "base/basics_rects.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/streams.h"

#include <QPainter>

#include <algorithm>

TChangeLink::~TChangeLink()
{
    // Unhooking removes this from the list's FLinks, so Change never calls a destroyed link.
    SetSender(nullptr);
}

// Setting the same list again returns early, so a link is never registered twice; otherwise it
// leaves the old list's FLinks before joining the new one.
void TChangeLink::SetSender(TCustomImageList* Value)
{
    if (FSender == Value)
        return;
    if (FSender)
        std::erase(FSender->FLinks, this);
    FSender = Value;
    if (FSender)
        FSender->FLinks.push_back(this);
}

TCustomImageList::TCustomImageList(int32_t Width, int32_t Height) : FWidth(Width), FHeight(Height) {}

// Links are not owned here; each only loses its sender and stops hearing of changes.
TCustomImageList::~TCustomImageList()
{
    for (TChangeLink* link : FLinks)
        link->FSender = nullptr;
}

// Entries are discarded, not rescaled: going from 16x16 to 24x24 leaves Count at 0, and Change
// fires once.
void TCustomImageList::SetSize(int32_t Width, int32_t Height)
{
    if (Width == FWidth && Height == FHeight)
        return;
    FWidth = Width;
    FHeight = Height;
    FImages.clear();
    Change();
}

// Only shrinks: a Value at or above Count returns with no Change, and a negative Value clears.
// Clear on an empty list therefore announces nothing.
void TCustomImageList::SetCount(int32_t Value)
{
    if (Value >= Count())
        return;
    FImages.resize(size_t(std::max(Value, 0)));
    Change();
}

// Returned by value, and may run a pending maker first.
QImage TCustomImageList::Image(int32_t Index) const
{
    return Index >= 0 && Index < Count() ? Made(Index) : QImage();
}

// Const, but fills entries through the mutable FImages. Index is not checked here; callers check
// the range. The maker is moved out and cleared before it runs, so it runs at most once.
const QImage& TCustomImageList::Made(int32_t Index) const
{
    TEntry& entry = FImages[size_t(Index)];
    if (entry.Make) {
        const std::function<QImage()> make = std::move(entry.Make);
        entry.Make = nullptr;
        entry.Image = Fitted(make());
    }
    return entry.Image;
}

// The result is always ARGB32. A picture of another size is stretched with its aspect ignored: a
// 40x20 picture in a 22x22 list becomes 22x22.
QImage TCustomImageList::Fitted(const QImage& Image) const
{
    const QImage argb = Image.convertToFormat(QImage::Format_ARGB32);
    if (argb.width() == FWidth && argb.height() == FHeight)
        return argb;
    return argb.scaled(FWidth, FHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int32_t TCustomImageList::AddImage(const QImage& Image)
{
    // The new entry is last, so its index is Count() - 1 after the push.
    FImages.push_back({Fitted(Image), nullptr});
    Change();
    return Count() - 1;
}

int32_t TCustomImageList::AddImageMaker(std::function<QImage()> Make)
{
    // The image stays null until Made first asks for it.
    FImages.push_back({QImage(), std::move(Make)});
    Change();
    return Count() - 1;
}

void TCustomImageList::InsertImage(int32_t Index, const QImage& Image)
{
    // Index == Count() appends; any other out-of-range index is ignored with no Change.
    if (Index < 0 || Index > Count())
        return;
    FImages.insert(FImages.begin() + Index, TEntry{Fitted(Image), nullptr});
    Change();
}

void TCustomImageList::ReplaceImage(int32_t Index, const QImage& Image)
{
    if (Index < 0 || Index >= Count())
        return;
    // Replacing also drops any maker still pending for that entry.
    FImages[size_t(Index)] = {Fitted(Image), nullptr};
    Change();
}

void TCustomImageList::Delete(int32_t Index)
{
    if (Index < 0 || Index >= Count())
        return;
    FImages.erase(FImages.begin() + Index);
    Change();
}

void TCustomImageList::Clear()
{
    SetCount(0);
}

void TCustomImageList::Draw(QPainter& Canvas, int32_t X, int32_t Y, int32_t Index, bool Enabled)
{
    // The range is checked here, so DoDraw and its overrides may assume a valid Index.
    if (Index >= 0 && Index < Count())
        DoDraw(Canvas, X, Y, Index, Enabled);
}

// A disabled picture is drawn as two masks: the highlight one pixel down and right, then the
// shadow on top at (X, Y), which gives the embossed look.
void TCustomImageList::DoDraw(QPainter& Canvas, int32_t X, int32_t Y, int32_t Index, bool Enabled)
{
    if (Enabled) {
        Canvas.drawImage(X, Y, Made(Index));
        return;
    }
    DrawImageMask(Canvas, Made(Index), X + 1, Y + 1, ColorToQColor(clBtnHighlight));
    DrawImageMask(Canvas, Made(Index), X, Y, ColorToQColor(clBtnShadow));
}

// OnChange goes first, then the links, in the order they registered.
void TCustomImageList::Change()
{
    if (OnChange)
        OnChange(this);
    // A link may unhook itself while it is told.
    const std::vector<TChangeLink*> links = FLinks;
    // The copy is iterated, and each link is looked up again before it is called, so one that
    // unhooked during an earlier callback is skipped.
    for (TChangeLink* link : links)
        if (std::find(FLinks.begin(), FLinks.end(), link) != FLinks.end() && link->FOnChange)
            link->FOnChange();
}

// The picture is first laid on white so that alpha counts: a fully transparent pixel turns white
// and is dropped, while an opaque black pixel or a half-transparent one (about grey 7F) is not
// white and gets ink.
void DrawImageMask(QPainter& Canvas, const QImage& Image, int32_t X, int32_t Y, const QColor& Color)
{
    QImage onWhite(Image.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    {
        QPainter p(&onWhite);
        p.drawImage(0, 0, Image);
    }
    QImage mask(Image.size(), QImage::Format_ARGB32);
    // The alpha is forced to full, so ink pixels are opaque whatever alpha Color has.
    const QRgb ink = Color.rgb() | 0xFF000000u;
    for (int y = 0; y < mask.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(onWhite.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            dst[x] = (src[x] & 0xFFFFFFu) == 0xFFFFFFu ? 0u : ink;
    }
    Canvas.drawImage(X, Y, mask);
}

QImage DesaturatedPicture(const QImage& Image)
{
    QImage grey = Image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb p = line[x];
            // The weights 30, 59 and 11 sum to 100, and the +50 rounds: pure red gives (255*30 +
            // 50) / 100 = 77.
            const int g = (qRed(p) * 30 + qGreen(p) * 59 + qBlue(p) * 11 + 50) / 100;
            line[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
    return grey;
}

bool TMyImageList::HasListSize(const TGPBitmap& Bitmap) const
{
    // The bitmap's sizes are cast before being compared with the list's int32_t sizes.
    return static_cast<int32_t>(Bitmap.GetWidth()) == Width() && static_cast<int32_t>(Bitmap.GetHeight()) == Height();
}

QImage TMyImageList::Scaled(const TGPBitmap& Bitmap) const
{
    // A bitmap of the list's size is returned unchanged; any other is drawn bicubic onto a
    // list-sized bitmap cleared to 0x00FFFFFF.
    if (HasListSize(Bitmap))
        return Bitmap.NativeImage();
    TGPBitmap scaled(Width(), Height(), PixelFormat32bppARGB);
    {
        // The graphics object is scoped so that drawing ends before NativeImage reads the result.
        TGPGraphics graphics(&scaled);
        graphics.SetSmoothingMode(SmoothingModeAntiAlias);
        graphics.SetInterpolationMode(InterpolationModeHighQualityBicubic);
        graphics.Clear(0x00FFFFFF);
        graphics.DrawImage(&Bitmap, MakeRectF(0, 0, Width(), Height()));
    }
    return scaled.NativeImage();
}

int32_t TMyImageList::AddPngImage(const TGPBitmap& Image)
{
    // A wrong size adds nothing, yet Change still fires before -1 is returned.
    if (!HasListSize(Image)) {
        Change();
        return -1;
    }
    return AddImage(Image.NativeImage());
}

int32_t TMyImageList::AddPngImage(std::unique_ptr<TStream> Stream)
{
    // The bitmap is built from the stream, then the stream is freed before the picture is added.
    const TGPBitmap bitmap(*Stream);
    Stream.reset();
    return AddPngImage(bitmap);
}

int32_t TMyImageList::AddPngImage(const QString& ResName)
{
    return AddPngImage(TGPBitmap(ResName));
}

int32_t TMyImageList::AddScaled(const TGPBitmap& Bitmap)
{
    // A bitmap with a zero side cannot be scaled, so AddPngImage decides, adding it only when its
    // size equals the list's.
    if (Bitmap.GetWidth() == 0 || Bitmap.GetHeight() == 0)
        return AddPngImage(Bitmap);
    return AddImage(Scaled(Bitmap));
}

int32_t TMyImageList::AddScaled(std::unique_ptr<TStream> Stream)
{
    const TGPBitmap bitmap(*Stream);
    Stream.reset();
    return AddScaled(bitmap);
}

void TMyImageList::InsertPngImage(int32_t Index, const TGPBitmap& Image)
{
    // Any non-empty size is accepted and stretched by InsertImage; an empty bitmap is dropped with
    // no Change.
    if (Image.GetWidth() > 0 && Image.GetHeight() > 0)
        InsertImage(Index, Image.NativeImage());
}

void TMyImageList::InsertPngImage(int32_t Index, std::unique_ptr<TStream> Stream)
{
    const TGPBitmap bitmap(*Stream);
    Stream.reset();
    InsertPngImage(Index, bitmap);
}

void TMyImageList::InsertPngImage(int32_t Index, const QString& ResName)
{
    InsertPngImage(Index, TGPBitmap(ResName));
}

void TMyImageList::ReplacePngImage(int32_t Index, const TGPBitmap& Image)
{
    // Change fires even when nothing was replaced, whether from a wrong size or a bad Index.
    if (HasListSize(Image) && Index >= 0 && Index < Count())
        ReplaceImage(Index, Image.NativeImage());
    else
        Change();
}

void TMyImageList::ReplacePngImage(int32_t Index, std::unique_ptr<TStream> Stream)
{
    const TGPBitmap bitmap(*Stream);
    Stream.reset();
    ReplacePngImage(Index, bitmap);
}

void TMyImageList::ReplacePngImage(int32_t Index, const QString& ResName)
{
    ReplacePngImage(Index, TGPBitmap(ResName));
}

void TMyImageList::ReplaceScaled(int32_t Index, const TGPBitmap& Bitmap)
{
    // A zero-sided bitmap takes the exact-size path; an out-of-range Index still announces a
    // change.
    if (Bitmap.GetWidth() == 0 || Bitmap.GetHeight() == 0)
        ReplacePngImage(Index, Bitmap);
    else if (Index >= 0 && Index < Count())
        ReplaceImage(Index, Scaled(Bitmap));
    else
        Change();
}

void TMyImageList::ReplaceScaled(int32_t Index, std::unique_ptr<TStream> Stream)
{
    const TGPBitmap bitmap(*Stream);
    Stream.reset();
    ReplaceScaled(Index, bitmap);
}

std::unique_ptr<TGPBitmap> TMyImageList::CreateImage(int32_t Index) const
{
    // An out-of-range Index gives a bitmap made from a null QImage.
    return std::make_unique<TGPBitmap>(Image(Index));
}

// Unlike the base class, this reads through Image, which runs any pending maker, and draws a
// disabled picture grey rather than embossed.
void TMyImageList::DoDraw(QPainter& Canvas, int32_t X, int32_t Y, int32_t Index, bool Enabled)
{
    if (Enabled) {
        Canvas.drawImage(X, Y, Image(Index));
        return;
    }
    Canvas.drawImage(X, Y, DesaturatedPicture(Image(Index)));
}

TRect TMyImageList::Target(const TRect& OutRect) const
{
    // FitRectAspect fits a list-sized rectangle into OutRect; Draw compares its result with the
    // list size to decide whether to scale.
    return FitRectAspect(Rect(0, 0, Width(), Height()), OutRect);
}

void TMyImageList::DrawScaled(TMyGraphics& Graphics, const TRect& Target, int32_t Index, bool Enabled)
{
    if (Index < 0 || Index >= Count())
        return;
    // When disabled, the whole bitmap is mapped onto Target through GPGrayAttributes.
    const std::unique_ptr<TGPBitmap> bitmap = CreateImage(Index);
    if (Enabled)
        Graphics.DrawImage(bitmap.get(), MakeRect(Target));
    else
        Graphics.DrawImage(bitmap.get(), MakeRectF(Target), 0.0f, 0.0f, float(bitmap->GetWidth()),
                           float(bitmap->GetHeight()), UnitPixel, GPGrayAttributes.get());
}

void TMyImageList::Draw(QPainter& Canvas, const TRect& OutRect, int32_t Index, bool Enabled)
{
    const TRect target = Target(OutRect);
    // An exact fit is copied pixel for pixel by the base Draw at the target's corner; any other
    // size is drawn scaled through a TMyGraphics wrapped around Canvas.
    if (target.Width() == Width() && target.Height() == Height()) {
        TCustomImageList::Draw(Canvas, target.Left, target.Top, Index, Enabled);
        return;
    }
    TMyGraphics graphics(&Canvas, false, true);
    DrawScaled(graphics, target, Index, Enabled);
}

void TMyImageList::Draw(TMyGraphics& Graphics, const TRect& OutRect, int32_t Index, bool Enabled)
{
    DrawScaled(Graphics, Target(OutRect), Index, Enabled);
}

void TMyImageList::DrawRotate(TMyGraphics& Graphics, const TRect& OutRect, int32_t Index, int32_t Direction)
{
    if (Index < 0 || Index >= Count())
        return;
    TRect target = Target(OutRect);
    // The graphics state is saved so that the translation and rotation do not outlast this call.
    const GraphicsState state = Graphics.Save();
    Graphics.TranslateTransform((target.Left + target.Right) / 2.0f, (target.Top + target.Bottom) / 2.0f);
    const int32_t dx = (target.Left + target.Right) / 2;
    const int32_t dy = (target.Top + target.Bottom) / 2;
    // The target is moved so that its centre sits on the new origin and the rotation turns it in
    // place: (10,20)-(32,42) has centre (21,31) and becomes (-11,-11)-(11,11).
    target = Rect(target.Left - dx, target.Top - dy, target.Right - dx, target.Bottom - dy);
    switch (Direction) {
    case 1: Graphics.RotateTransform(90); break;
    case 2: Graphics.RotateTransform(180); break;
    case 3: Graphics.RotateTransform(-90); break;
    default: break;
    }
    const std::unique_ptr<TGPBitmap> bitmap = CreateImage(Index);
    Graphics.DrawImage(bitmap.get(), MakeRect(target));
    Graphics.Restore(state);
}
