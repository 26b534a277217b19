/*
 * Reads the preview at the head of a layout file. LiesVorschau checks the marker string, the
 * version and the preview flag, then reads the picture with ReadGPImage.
 * TPreviewImage::LoadFromStream turns that picture into this bitmap. Any failure surfaces as
 * EInvalidGraphic with one of four fixed messages.
 */
#include "pictures/preview_image.h"

#include "base/filer.h"
#include "drawing/gp_pictures.h"
#include "platform/vcl/exceptions.h"

#include <exception>

namespace {

[[noreturn]] void Ungueltig(const char* Meldung)
{
    throw EInvalidGraphic(QString::fromUtf8(Meldung));
}

constexpr int32_t ErsteVersion = 13;
// From this file version on the layout version follows the file version.
constexpr int32_t MitLayoutVersion = 17;

// The preview of the file's head; the reader is freed before the caller
// moves the stream.
std::unique_ptr<TGPImage> LiesVorschau(TStream& Stream)
{
    TReader reader(Stream, 4096);
    bool kopfGelesen = false;
    try {
        if (reader.ReadString() == QStringLiteral("@@ZKW-ZKL@@")) {
            const int32_t version = reader.ReadInteger();
            if (version < ErsteVersion)
                Ungueltig(SPreviewFruehereVersion);
            if (version >= MitLayoutVersion)
                reader.ReadInteger();
            if (!reader.ReadBoolean())
                Ungueltig(SPreviewKeinImage);
            kopfGelesen = true;
        }
    } catch (const EInvalidGraphic&) {
        // EInvalidGraphic from the version or flag checks keeps its message. Any other exception,
        // such as a stream that ends early, counts as unknown content.
        throw;
    } catch (const std::exception&) {
        kopfGelesen = false;
    }
    if (!kopfGelesen)
        Ungueltig(SPreviewUnbekannt);
    std::unique_ptr<TGPImage> image;
    try {
        image = ReadGPImage(reader);
    } catch (const std::exception&) {
        image.reset();
    }
    // A picture that fails to read, or that reports a status other than Ok, is a read error.
    if (!image || image->GetLastStatus() != Ok)
        Ungueltig(SPreviewLesefehler);
    return image;
}

}  // namespace

void TPreviewImage::LoadFromStream(TStream& Stream)
{
    // The old picture is dropped first, so a failed load leaves the bitmap empty.
    FImage = QImage();
    const std::unique_ptr<TGPImage> image = LiesVorschau(Stream);
    GPImageToBitmap(*this, *image, pfCustom);
    // The stream is left at its end, whatever the reader consumed.
    Stream.Seek(0, TSeekOrigin::soEnd);
}
