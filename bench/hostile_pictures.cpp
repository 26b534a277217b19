// Hostile pictures within their budget: the two metafiles whose frames lie
// beyond the picture bound read, copied, locked, turned, thumbnailed, drawn
// and saved; the dotted ellipse played into its 48 x 48 picture; the wide
// GIF saved. Each next to the same work done bare on Qt's pixels (for the
// GIF: giflib encoding the same indices), with its time and the memory its
// run took on top of what the program held before, against its budget.

#include "bench/bench_common.h"
#include "drawing/gp_pictures.h"
#include "drawing/gp_shared.h"
#include "pictures/gif_image.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_graphics.h"
#include "platform/gdiplus/gp_metafile_header.h"
#include "platform/gdiplus/gp_metafile_play.h"
#include "platform/vcl/streams.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>

#include <gif_lib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace zk::bench;

namespace {

// ZK_REPRODUCERS is a directory path baked in at build time. Any file that cannot be opened ends
// the program with status 1.
QByteArray Reproducer(const char* name)
{
    QFile file(QStringLiteral(ZK_REPRODUCERS "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", name);
        std::exit(1);
    }
    return file.readAll();
}

// A value of /proc/self/status in megabytes.
double StatusMB(const char* key)
{
    // Scans word by word for key, colon included, and reads the following number in kB. For
    // example, "VmHWM: 204800 kB" gives 200. Returns 0 if the key is absent.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key) {
            double kB = 0;
            status >> kB;
            return kB / 1024;
        }
    return 0;
}

// The megabytes one run of work takes beyond what the process holds before
// it: the peak resident size is reset first.
double PeakMB(const std::function<void()>& work)
{
    // On Linux, writing 5 to clear_refs resets VmHWM to the current resident size. The peak after
    // the work, minus the size before it, is therefore what this one run added.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = StatusMB("VmRSS:");
    work();
    return StatusMB("VmHWM:") - before;
}

void ReportBudget(const char* name, double ours, double bare, double seconds, double mb, double budgetMB)
{
    // Report gets no ratio target. The second line checks the absolute time against seconds and,
    // only when budgetMB is positive, the memory against its budget. The flush keeps each result
    // visible as soon as it is done.
    Report(name, ours, bare, 0);
    std::printf("%-44s %9.0f ms  target <= %.0f ms  %s", "", ours * 1e3, seconds * 1e3,
                ours <= seconds ? "ok" : "MISSED");
    if (budgetMB > 0)
        std::printf("   %6.0f MB  target <= %.0f MB  %s", mb, budgetMB, mb <= budgetMB ? "ok" : "MISSED");
    std::printf("\n");
    std::fflush(stdout);
}

// What the picture store does with a picture a file brings.
void WorkOn(TGPBitmap& bitmap)
{
    // Every result is thrown away; only the cost counts. The clone is 32-bit ARGB, locked for
    // reading and unlocked, turned, thumbnailed at 120 and drawn into 600 x 400. The original
    // bitmap is then saved into a memory stream.
    auto copy = bitmap.Clone(0, 0, int32_t(bitmap.GetWidth()), int32_t(bitmap.GetHeight()), PixelFormat32bppARGB);
    BitmapData locked;
    const TGPRect all{0, 0, int32_t(copy->GetWidth()), int32_t(copy->GetHeight())};
    if (copy->LockBits(all, ImageLockModeRead, PixelFormat32bppARGB, locked) == Ok)
        copy->UnlockBits(locked);
    copy->RotateFlip(Rotate90FlipNone);
    auto thumbnail = copy->GetThumbnailImage(120, 120);
    TGPBitmap page(600, 400, PixelFormat32bppARGB);
    {
        TGPGraphics graphics(&page);
        graphics.DrawImage(copy.get(), TGPRectF{0, 0, 600, 400});
    }
    TMemoryStream saved;
    SaveGPImageToStream(bitmap, saved);
}

// The same on Qt's own pixels of that size.
void WorkOnBare(const QSize& size)
{
    // A red top-left quarter keeps the picture from being uniform. The thumbnail keeps the aspect,
    // so for example 4000 x 3000 turned becomes 90 x 120. The untransformed image is written as
    // BMP, like the save of the original above.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.fillRect(QRect(QPoint(0, 0), size / 2), Qt::red);
    }
    QImage copy = image.copy();
    copy = copy.transformed(QTransform().rotate(90));
    const QImage thumbnail = copy.scaled(120, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage page(600, 400, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&page);
        painter.drawImage(QRectF(0, 0, 600, 400), copy);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "bmp").write(image);
}

void Metafile(const char* name, const char* file, bool asPictureValue)
{
    const QByteArray bytes = Reproducer(file);
    QSize size;
    // The WMF case opens the bytes as a bitmap, while the EMF case reads them as a picture value
    // through TMyPicture. Both store the pixel size for the bare run.
    const auto ours = [&] {
        TMemoryStream stream;
        stream.WriteBytes(bytes);
        stream.SetPosition(0);
        std::unique_ptr<TGPBitmap> bitmap;
        TMyPicture picture;
        if (asPictureValue) {
            picture.ReadData(stream);
            WorkOn(*picture.Image());
            size = QSize(picture.Width(), picture.Height());
        } else {
            bitmap = GPBitmapFromStream(stream);
            WorkOn(*bitmap);
            size = QSize(int(bitmap->GetWidth()), int(bitmap->GetHeight()));
        }
    };
    // PeakMB runs ours once before any timing. That run also sets size, which WorkOnBare needs.
    // The budget is 1 second and 300 MB.
    const double mb = PeakMB(ours);
    const TSideBySide t = SecondsSideBySide(ours, [&] { WorkOnBare(size); }, 3);
    std::printf("%s: %d x %d pixels (%.1f megapixels)\n", file, size.width(), size.height(),
                size.width() * double(size.height()) / 1e6);
    ReportBudget(name, t.Ours, t.Bare, 1.0, mb, 300);
}

void DottedEllipse()
{
    // The header is parsed once, outside the timing. Anything that is not a metafile ends the
    // program.
    const QByteArray bytes = Reproducer("emf-dotted-ellipse.emf");
    MetafileHeader header;
    if (!ParseMetafileHeader(bytes, header)) {
        std::fprintf(stderr, "emf-dotted-ellipse.emf: no metafile\n");
        std::exit(1);
    }
    const auto ours = [&] {
        TGPBitmap picture(48, 48, PixelFormat32bppARGB);
        TGPGraphics graphics(&picture);
        const TGPPointF dest[3] = {{1, 1}, {9, 3}, {2, 1}};
        const TGPRectF frame{float(header.X), float(header.Y), float(header.Width), float(header.Height)};
        PlayMetafile(graphics, bytes, header, dest, frame);
    };
    const auto bare = [] {
        QImage picture(48, 48, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // A dotted, antialiased 3-wide ellipse in a 44 x 30 box inside the 48 x 48 picture. The
        // budget is 0.1 second, with no memory budget.
        painter.setPen(QPen(Qt::black, 3, Qt::DotLine));
        painter.drawEllipse(QRectF(2, 2, 44, 30));
    };
    const TSideBySide t = SecondsSideBySide(ours, bare, 5);
    ReportBudget("dotted ellipse into 48 x 48", t.Ours, t.Bare, 0.1, 0, 0);
}

// giflib's write callback. UserData is the QByteArray given to EGifOpen, and returning length
// reports every byte as written.
int AppendTo(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// giflib alone, writing the indices of a picture it already has.
void GifBare(const QImage& image)
{
    // QImage lines are padded to 4 bytes, so the indices are copied line by line into a packed
    // buffer. A width of 24582 has lines of 24584 bytes.
    std::vector<GifByteType> indices(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        std::copy(line, line + image.width(), indices.begin() + ptrdiff_t(y) * image.width());
    }
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendTo, &error);
    // Always 256 entries. Colours beyond the image's table stay value-initialised zero, that is
    // black.
    std::vector<GifColorType> palette(256);
    for (int i = 0; i < image.colorCount() && i < 256; ++i)
        palette[size_t(i)] = {GifByteType(qRed(image.color(i))), GifByteType(qGreen(image.color(i))),
                              GifByteType(qBlue(image.color(i)))};
    ColorMapObject* map = GifMakeMapObject(256, palette.data());
    // Colour resolution 8 and background index 0. The image descriptor is not interlaced and has
    // no local colour map, so the global map applies.
    EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map);
    EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr);
    for (int y = 0; y < image.height(); ++y)
        EGifPutLine(gif, indices.data() + size_t(y) * size_t(image.width()), image.width());
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
}

void WideGif()
{
    const QByteArray bytes = Reproducer("gif-24582x614.gif");
    TMemoryStream stream;
    stream.WriteBytes(bytes);
    stream.SetPosition(0);
    TGifImage gif;
    gif.LoadFromStream(stream);
    // The conversion to indices happens once, outside the timing, so the bare side times only the
    // encoding. The budget below is 0.5 second.
    const QImage indexed = gif.Handle().convertToFormat(QImage::Format_Indexed8);
    const TSideBySide t = SecondsSideBySide(
        [&] {
            TMemoryStream saved;
            gif.SaveToStream(saved);
        },
        [&] { GifBare(indexed); }, 3);
    ReportBudget("GIF of 24582 x 614 saved", t.Ours, t.Bare, 0.5, 0, 0);
}

}  // namespace

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    InitGPShared();
    // The WMF is read as a bitmap, the EMF as a picture value.
    Metafile("WMF box beyond the bound", "wmf-box-beyond-the-bound.wmf", false);
    Metafile("EMF frame beyond the bound", "emf-frame-beyond-the-bound.emf", true);
    DottedEllipse();
    WideGif();
    DoneGPShared();
    return 0;
}
