#pragma once

// Image lists: pictures of one size, kept as 32-bit ARGB images.
// TCustomImageList is the class library's list (a disabled picture is
// embossed in the button colours); TMyImageList draws a disabled picture
// desaturated and adds pictures from bitmaps, streams and resources.

#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QColor;
class QPainter;
class TGPBitmap;
class TMyGraphics;
class TStream;
class TCustomImageList;

// Tells its owner when the watched list changes; unhooks itself when
// either side goes.
class TChangeLink {
public:
    explicit TChangeLink(std::function<void()> OnChange) : FOnChange(std::move(OnChange)) {}
    ~TChangeLink();
    TChangeLink(const TChangeLink&) = delete;
    TChangeLink& operator=(const TChangeLink&) = delete;

    TCustomImageList* Sender() const { return FSender; }
    // Watches Value (nil: nothing).
    void SetSender(TCustomImageList* Value);

private:
    friend class TCustomImageList;
    std::function<void()> FOnChange;
    TCustomImageList* FSender = nullptr;
};

class TCustomImageList : public TObject {
public:
    TCustomImageList(int32_t Width, int32_t Height);
    ~TCustomImageList() override;
    TCustomImageList(const TCustomImageList&) = delete;
    TCustomImageList& operator=(const TCustomImageList&) = delete;

    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    // A new size empties the list.
    void SetSize(int32_t Width, int32_t Height);

    int32_t Count() const { return static_cast<int32_t>(FImages.size()); }
    // Deletes images from the end while there are more than Value; a
    // larger value adds nothing.
    void SetCount(int32_t Value);

    // Image Index (ARGB32); a null image for an index out of range.
    QImage Image(int32_t Index) const;
    // Appends or inserts a picture, stretched to the list's size when it
    // has another; the index.
    int32_t AddImage(const QImage& Image);
    // Appends a picture that Make draws when it is first asked for (shown,
    // drawn or read), stretched as AddImage stretches it; the index. A list
    // of many pictures of which few are ever shown costs no drawing at start.
    int32_t AddImageMaker(std::function<QImage()> Make);
    void InsertImage(int32_t Index, const QImage& Image);
    void ReplaceImage(int32_t Index, const QImage& Image);
    void Delete(int32_t Index);
    void Clear();

    // Draws image Index with its top-left corner at (X, Y).
    void Draw(QPainter& Canvas, int32_t X, int32_t Y, int32_t Index, bool Enabled = true);

    TNotifyEvent OnChange;

protected:
    virtual void DoDraw(QPainter& Canvas, int32_t X, int32_t Y, int32_t Index, bool Enabled);
    void Change();

private:
    friend class TChangeLink;
    QImage Fitted(const QImage& Image) const;
    // Image Index, made first when it has a maker still (Index in range).
    const QImage& Made(int32_t Index) const;

    // A picture, or the maker of one not drawn yet.
    struct TEntry {
        QImage Image;
        std::function<QImage()> Make;
    };

    int32_t FWidth;
    int32_t FHeight;
    mutable std::vector<TEntry> FImages;
    std::vector<TChangeLink*> FLinks;
};

// The embossed look of a disabled picture: every pixel that is not white
// when the picture lies on white is painted in Color.
void DrawImageMask(QPainter& Canvas, const QImage& Image, int32_t X, int32_t Y, const QColor& Color);

// A picture turned grey by the luminance weights, its alpha kept.
QImage DesaturatedPicture(const QImage& Image);

class TMyImageList : public TCustomImageList {
public:
    TMyImageList() : TCustomImageList(22, 22) {}
    TMyImageList(int32_t Width, int32_t Height) : TCustomImageList(Width, Height) {}

    // Appends a bitmap of exactly the list's size; -1 for any other size.
    // The change is announced in both cases.
    int32_t AddPngImage(const TGPBitmap& Image);
    // The stream (a picture file) is read and freed.
    int32_t AddPngImage(std::unique_ptr<TStream> Stream);
    // A picture resource of the program, by its resource path.
    int32_t AddPngImage(const QString& ResName);
    // As AddPngImage, but a bitmap of another size is first stretched over a
    // transparent white picture of the list's size.
    int32_t AddScaled(const TGPBitmap& Bitmap);
    int32_t AddScaled(std::unique_ptr<TStream> Stream);
    // Inserts at Index, stretched to the list's size when it has another.
    void InsertPngImage(int32_t Index, const TGPBitmap& Image);
    void InsertPngImage(int32_t Index, std::unique_ptr<TStream> Stream);
    void InsertPngImage(int32_t Index, const QString& ResName);
    // Replaces image Index by a bitmap of the list's size; the change is
    // announced in every case.
    void ReplacePngImage(int32_t Index, const TGPBitmap& Image);
    void ReplacePngImage(int32_t Index, std::unique_ptr<TStream> Stream);
    void ReplacePngImage(int32_t Index, const QString& ResName);
    void ReplaceScaled(int32_t Index, const TGPBitmap& Bitmap);
    void ReplaceScaled(int32_t Index, std::unique_ptr<TStream> Stream);

    // A new bitmap of image Index, owned by the caller.
    std::unique_ptr<TGPBitmap> CreateImage(int32_t Index) const;

    // Image Index fitted into OutRect with its aspect kept and centred;
    // drawn as it is when it fits exactly, else stretched (grey when
    // disabled).
    void Draw(QPainter& Canvas, const TRect& OutRect, int32_t Index, bool Enabled);
    void Draw(TMyGraphics& Graphics, const TRect& OutRect, int32_t Index, bool Enabled);
    using TCustomImageList::Draw;
    // Fitted as Draw, turned about its centre: 1 a quarter turn clockwise,
    // 2 a half turn, 3 a quarter turn anticlockwise, others upright.
    void DrawRotate(TMyGraphics& Graphics, const TRect& OutRect, int32_t Index, int32_t Direction);

protected:
    // A disabled picture is desaturated, its alpha kept.
    void DoDraw(QPainter& Canvas, int32_t X, int32_t Y, int32_t Index, bool Enabled) override;

private:
    TRect Target(const TRect& OutRect) const;
    void DrawScaled(TMyGraphics& Graphics, const TRect& Target, int32_t Index, bool Enabled);
    QImage Scaled(const TGPBitmap& Bitmap) const;
    bool HasListSize(const TGPBitmap& Bitmap) const;
};
