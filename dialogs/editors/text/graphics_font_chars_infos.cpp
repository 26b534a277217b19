/*
 * Makes the previews and fitted pictures of graphic-font picture files and bytes, and keeps the
 * list of one folder's picture files. Raster data goes through FittedRead, which has the reader
 * decode at a reduced size. When that yields a null image, the bytes are loaded with
 * GPImageFromStream and resized instead, so metafiles still get a preview. LoadImages decodes
 * raster previews on parallel threads, but stores them, and plays any that failed, on the calling
 * thread. CreateInfos rebuilds the list that FindInfo and GetItem then read.
 */
#include "dialogs/editors/text/graphics_font_chars_infos.h"

#include "drawing/gp_pictures.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/streams.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <future>

std::unique_ptr<TGraphicsFontCharsInfos> GraphicsFontCharsInfos;

namespace {

bool IsPictureFile(const QFileInfo& File)
{
    // Checked against the lower-cased suffix, so "PNG" matches too; a file without an extension
    // never matches.
    static const QStringList Kinds = {QStringLiteral("wmf"), QStringLiteral("emf"), QStringLiteral("png"),
                                      QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
                                      QStringLiteral("bmp")};
    return Kinds.contains(File.suffix().toLower());
}

// A raster picture decoded straight at a size that fits Bounds (never
// larger than it is); a null image when the reader cannot decode it
// (metafiles among them).
QImage FittedRead(QIODevice& Device, QSize Bounds)
{
    QImageReader Reader(&Device);
    const QSize Size = Reader.size();
    if (!Reader.canRead() || Size.isEmpty())
        return QImage();
    // Only shrinks: a 400 x 200 picture with 100 x 100 bounds is read at 100 x 50, and expandedTo
    // keeps a very thin strip from getting a side of 0.
    if (Size.width() > Bounds.width() || Size.height() > Bounds.height())
        Reader.setScaledSize(Size.scaled(Bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return Reader.read();
}

// The preview of a raster picture; null when the reader cannot decode it.
// Safe on any thread.
QImage ScaledThumb(QIODevice& Device)
{
    const QSize Bounds(GraphicFontThumbSize, GraphicFontThumbSize);
    QImage Picture = FittedRead(Device, Bounds);
    if (Picture.isNull())
        return Picture;
    // Any picture not already at its fitted size is scaled, which also enlarges small ones: a 50 x
    // 25 picture becomes 100 x 50.
    if (Picture.size() != Picture.size().scaled(Bounds, Qt::KeepAspectRatio))
        Picture = Picture.scaled(Bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage Thumb(GraphicFontThumbSize, GraphicFontThumbSize, QImage::Format_ARGB32_Premultiplied);
    Thumb.fill(Qt::transparent);
    {
        QPainter Painter(&Thumb);
        // Centres the picture: a 100 x 50 picture lands at (0, 25), leaving transparent bands
        // above and below.
        Painter.drawImage(QPoint((GraphicFontThumbSize - Picture.width()) / 2,
                                 (GraphicFontThumbSize - Picture.height()) / 2),
                          Picture);
    }
    return Thumb;
}

QImage ScaledThumb(const QString& Filename)
{
    QFile File(Filename);
    return File.open(QIODevice::ReadOnly) ? ScaledThumb(File) : QImage();
}

std::unique_ptr<TGPImage> ScaledRead(QIODevice& Device)
{
    QImage Thumb = ScaledThumb(Device);
    return Thumb.isNull() ? nullptr : std::make_unique<TGPBitmap>(std::move(Thumb));
}

// Fallback for data the reader cannot decode; an undecodable or zero-sized image yields an empty
// bitmap rather than null, so callers still get an object.
std::unique_ptr<TGPImage> PlayedThumbnail(const QByteArray& Bytes)
{
    TMemoryStream Stream;
    Stream.WriteBytes(Bytes);
    Stream.SetPosition(0);
    const std::unique_ptr<TGPImage> Image = GPImageFromStream(Stream);
    if (!Image || Image->GetWidth() == 0 || Image->GetHeight() == 0)
        return std::make_unique<TGPBitmap>(QImage());
    return ResizedImage(*Image, GraphicFontThumbSize, GraphicFontThumbSize);
}

}  // namespace

std::unique_ptr<TGPImage> GraphicFontThumbnail(const QByteArray& Bytes)
{
    QBuffer Buffer;
    Buffer.setData(Bytes);
    Buffer.open(QIODevice::ReadOnly);
    // A null result here means the reader could not decode the bytes, so they are played as a
    // stream instead.
    if (std::unique_ptr<TGPImage> Thumb = ScaledRead(Buffer))
        return Thumb;
    return PlayedThumbnail(Bytes);
}

std::unique_ptr<TGPImage> GraphicFontPicture(const QByteArray& Bytes, QSize Bounds)
{
    QBuffer Buffer;
    Buffer.setData(Bytes);
    Buffer.open(QIODevice::ReadOnly);
    const QImage Picture = FittedRead(Buffer, Bounds);
    if (!Picture.isNull())
        return std::make_unique<TGPBitmap>(Picture);
    TMemoryStream Stream;
    Stream.WriteBytes(Bytes);
    Stream.SetPosition(0);
    std::unique_ptr<TGPImage> Image = GPImageFromStream(Stream);
    // Unlike the thumbnail, a picture that cannot be loaded gives null here, not an empty bitmap.
    if (!Image || Image->GetWidth() == 0 || Image->GetHeight() == 0)
        return nullptr;
    return Image;
}

std::unique_ptr<TGPImage> GraphicFontThumbnail(const QString& Filename)
{
    QFile File(Filename);
    if (!File.open(QIODevice::ReadOnly))
        return std::make_unique<TGPBitmap>(QImage());
    if (std::unique_ptr<TGPImage> Thumb = ScaledRead(File))
        return Thumb;
    // ScaledRead has already read from the file, so it is rewound before readAll hands every byte
    // to the fallback.
    File.seek(0);
    return PlayedThumbnail(File.readAll());
}

// --- TGraphicsFontCharsInfo

TGraphicsFontCharsInfo::TGraphicsFontCharsInfo(const QString& Filename) : FFilename(Filename) {}

TGraphicsFontCharsInfo::~TGraphicsFontCharsInfo() = default;

bool TGraphicsFontCharsInfo::LoadImage()
{
    // An existing preview is kept and not rebuilt.
    if (FImage)
        return false;
    FImage = GraphicFontThumbnail(FFilename);
    return true;
}

void TGraphicsFontCharsInfo::LoadImages(const std::vector<TGraphicsFontCharsInfo*>& Infos)
{
    std::vector<std::future<QImage>> thumbs;
    thumbs.reserve(Infos.size());
    for (const TGraphicsFontCharsInfo* info : Infos)
        thumbs.push_back(std::async(std::launch::async, [Filename = info->Filename()] { return ScaledThumb(Filename); }));
    for (size_t i = 0; i < Infos.size(); ++i) {
        // get waits on each thread in turn; an info that got a preview meanwhile keeps it, and a
        // null thumb (metafile or unreadable file) is made by LoadImage on this thread, which
        // reopens the file.
        QImage thumb = thumbs[i].get();
        if (Infos[i]->FImage)
            continue;
        if (thumb.isNull())
            Infos[i]->LoadImage();
        else
            Infos[i]->FImage = std::make_unique<TGPBitmap>(std::move(thumb));
    }
}

// --- TGraphicsFontCharsInfos

bool TGraphicsFontCharsInfos::CreateInfos(const QString& Path)
{
    // Infos from an earlier call, with their previews, are freed here, so pointers taken from
    // GetItem or FindInfo before this call must not be used afterwards.
    FInfos.clear();
    const QFileInfoList Files = QDir(Path).entryInfoList(QDir::Files);
    for (const QFileInfo& File : Files)
        if (IsPictureFile(File))
            FInfos.push_back(std::make_unique<TGraphicsFontCharsInfo>(File.filePath()));
    // stable_sort keeps the directory order of names that differ only in case.
    std::stable_sort(FInfos.begin(), FInfos.end(), [](const auto& A, const auto& B) {
        return QString::compare(A->Filename(), B->Filename(), Qt::CaseInsensitive) < 0;
    });
    return !FInfos.empty();
}

TGraphicsFontCharsInfo* TGraphicsFontCharsInfos::FindInfo(const QString& Filename) const
{
    // Linear search that returns the first match.
    for (const auto& Info : FInfos)
        if (QString::compare(Info->Filename(), Filename, Qt::CaseInsensitive) == 0)
            return Info.get();
    return nullptr;
}
