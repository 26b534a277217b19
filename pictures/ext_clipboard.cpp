/*
 * Wraps the Qt system clipboard behind Windows-style format numbers, mapping each number to a MIME
 * type and treating images, URL lists and metafiles specially. Reads take the current clipboard
 * data each time. Writes either replace the clipboard with one format or copy every existing
 * format and add one. Dropped file lists come from local URLs and are filtered by extension into
 * graphic or metafile names. HTML text travels as little-endian UTF-16 bytes ending in two zero
 * bytes under a custom format, whose number stays 0 until InitExtClipboard registers it.
 * ExtClipboard hands out one lazily created instance that DoneExtClipboard destroys.
 */
#include "pictures/ext_clipboard.h"

#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"
#include "platform/win/clipboard_formats.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <array>
#include <memory>

uint16_t CF_HTMLTEXT = 0;

namespace {

const QString EmfMime = QStringLiteral("image/x-emf");
const QString WmfMime = QStringLiteral("image/x-wmf");
const QString UriListMime = QStringLiteral("text/uri-list");

std::unique_ptr<TExtClipboard> TheClipboard;

QClipboard* SystemClipboard()
{
    // Without a GUI application there is no clipboard, and every caller treats the null result as
    // nothing to read or write.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

// The extension from the last dot of the file's name on, lower-cased;
// empty when the name has no dot.
QString Extension(const QString& FileName)
{
    // Only the file part is searched, so a dot in a folder name is ignored; "a.tar.gz" gives
    // ".gz", and "photo.JPG" gives ".jpg".
    const QString name = QFileInfo(FileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

template <size_t N>
bool IsOneOf(const QString& Ext, const std::array<const char*, N>& List)
{
    return std::any_of(List.begin(), List.end(), [&](const char* e) { return Ext == QLatin1String(e); });
}

QByteArray HtmlBytes(const QString& Value)
{
    // Each UTF-16 unit is stored low byte first, then high byte, and two zero bytes end the text.
    // For example "A" becomes 41 00 00 00.
    QByteArray bytes;
    bytes.reserve(2 * Value.size() + 2);
    for (const QChar c : Value) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    bytes.append(2, '\0');
    return bytes;
}

// A copy of every format the data hold, the image included.
std::unique_ptr<QMimeData> CopyOf(const QMimeData* Source)
{
    auto copy = std::make_unique<QMimeData>();
    if (!Source)
        return copy;
    // The raw bytes of each format are copied, and the image is set again so it stays readable as
    // an image.
    for (const QString& format : Source->formats())
        copy->setData(format, Source->data(format));
    if (Source->hasImage())
        copy->setImageData(Source->imageData());
    return copy;
}

}  // namespace

TExtClipboard::TExtClipboard() = default;
TExtClipboard::~TExtClipboard() = default;

const QMimeData* TExtClipboard::Data() const
{
    QClipboard* clipboard = SystemClipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}

QString TExtClipboard::MimeType(uint16_t Format) const
{
    switch (Format) {
    case CF_HDROP:
        return UriListMime;
    case CF_METAFILEPICT: {
        const QMimeData* data = Data();
        // WMF is reported only when the clipboard has WMF without EMF; in every other case, no
        // data included, EMF is used.
        return data && !data->hasFormat(EmfMime) && data->hasFormat(WmfMime) ? WmfMime : EmfMime;
    }
    default:
        // An empty result means the format has no MIME type, which HasFormat and the setters treat
        // as unsupported.
        return ClipboardFormatMimeType(Format);
    }
}

bool TExtClipboard::HasFormat(uint16_t Format) const
{
    const QMimeData* data = Data();
    if (!data)
        return false;
    switch (Format) {
    // A bitmap is tested by hasImage rather than by a MIME type, so any image format Qt reads
    // counts.
    case CF_BITMAP:
        return data->hasImage();
    case CF_HDROP:
        return data->hasUrls();
    case CF_METAFILEPICT:
        return data->hasFormat(EmfMime) || data->hasFormat(WmfMime);
    default: {
        const QString mime = MimeType(Format);
        return !mime.isEmpty() && data->hasFormat(mime);
    }
    }
}

void TExtClipboard::Clear()
{
    if (QClipboard* clipboard = SystemClipboard())
        clipboard->clear();
}

// ------------------------------------------------------------ file names

void TExtClipboard::ReadDroppedFiles(TStringList& List) const
{
    List.Clear();
    const QMimeData* data = Data();
    if (!data || !data->hasUrls())
        return;
    // URLs that are not local files are skipped.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            List.Add(url.toLocalFile());
    // The first name is moved to the end: a, b, c becomes b, c, a.
    if (List.Count() >= 2)
        List.Move(0, List.Count() - 1);
}

bool TExtClipboard::IsGraphicFile(const QString& FileName)
{
    static constexpr std::array<const char*, 6> Exts = {".bmp", ".png", ".jpg", ".jpeg", ".tif", ".tiff"};
    return IsOneOf(Extension(FileName), Exts);
}

bool TExtClipboard::IsMetaFile(const QString& FileName)
{
    static constexpr std::array<const char*, 2> Exts = {".wmf", ".emf"};
    return IsOneOf(Extension(FileName), Exts);
}

bool TExtClipboard::GetFiles(TStringList& Files, bool Meta) const
{
    ReadDroppedFiles(Files);
    // The loop runs backwards so that deleting an entry never shifts the names not yet visited.
    for (int i = Files.Count() - 1; i >= 0; --i)
        if (!(Meta ? IsMetaFile(Files[i]) : IsGraphicFile(Files[i])))
            Files.Delete(i);
    return Files.Count() > 0;
}

int32_t TExtClipboard::CountFiles(bool Meta) const
{
    TStringList files;
    GetFiles(files, Meta);
    return files.Count();
}

bool TExtClipboard::GetGraphicFiles(TStringList& Files) const { return GetFiles(Files, false); }

bool TExtClipboard::GetMetaFiles(TStringList& Files) const { return GetFiles(Files, true); }

bool TExtClipboard::HasGraphic() const
{
    int32_t count = 0;
    return HasGraphic(count);
}

bool TExtClipboard::HasGraphic(int32_t& FileCount) const
{
    FileCount = 0;
    // An image on the clipboard answers at once and leaves FileCount at 0; only otherwise are the
    // graphic files counted.
    if (HasFormat(CF_BITMAP))
        return true;
    FileCount = CountFiles(false);
    return FileCount > 0;
}

bool TExtClipboard::HasMetafile() const
{
    int32_t count = 0;
    return HasMetafile(count);
}

bool TExtClipboard::HasMetafile(int32_t& FileCount) const
{
    FileCount = 0;
    if (HasFormat(CF_METAFILEPICT))
        return true;
    FileCount = CountFiles(true);
    return FileCount > 0;
}

// --------------------------------------------------------------- streams

bool TExtClipboard::GetMemoryStream(uint16_t Format, TMemoryStream& MemStream) const
{
    // The stream is cleared first, so a false result leaves it empty.
    MemStream.Clear();
    if (!HasFormat(Format))
        return false;
    QByteArray bytes;
    if (Format == CF_BITMAP) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The image is encoded as BMP bytes rather than taken from any raw format.
        qvariant_cast<QImage>(Data()->imageData()).save(&buffer, "BMP");
    } else {
        bytes = Data()->data(MimeType(Format));
    }
    MemStream.WriteBytes(bytes);
    // The position is rewound so readers start at the first byte.
    MemStream.SetPosition(0);
    return true;
}

void TExtClipboard::SetMemoryStream(uint16_t Format, const TMemoryStream& MemStream)
{
    QClipboard* clipboard = SystemClipboard();
    const QString mime = MimeType(Format);
    if (!clipboard || mime.isEmpty())
        return;
    auto data = std::make_unique<QMimeData>();
    data->setData(mime, MemStream.Bytes());
    // This replaces all clipboard contents with the single format; the clipboard takes ownership
    // of the released data.
    clipboard->setMimeData(data.release());
}

void TExtClipboard::AddBuffer(uint16_t Format, const void* Buffer, int32_t Size)
{
    QClipboard* clipboard = SystemClipboard();
    const QString mime = MimeType(Format);
    // A null buffer is accepted only when Size is 0, which adds an empty entry.
    if (!clipboard || mime.isEmpty() || Size < 0 || (Size > 0 && !Buffer))
        return;
    // Building on a copy keeps the formats already on the clipboard, adding or overwriting just
    // this one.
    std::unique_ptr<QMimeData> data = CopyOf(clipboard->mimeData());
    data->setData(mime, QByteArray(static_cast<const char*>(Buffer), Size));
    clipboard->setMimeData(data.release());
}

// ---------------------------------------------------------------- text

bool TExtClipboard::HasText() const
{
    const QMimeData* data = Data();
    return data && data->hasText();
}

QString TExtClipboard::AsText() const
{
    const QMimeData* data = Data();
    return data && data->hasText() ? data->text() : QString();
}

void TExtClipboard::AddText(const QString& Value)
{
    QClipboard* clipboard = SystemClipboard();
    if (!clipboard)
        return;
    std::unique_ptr<QMimeData> data = CopyOf(clipboard->mimeData());
    data->setText(Value);
    clipboard->setMimeData(data.release());
}

// ----------------------------------------------------------- HTML text

void TExtClipboard::AddHtmlText(const QString& Value)
{
    const QByteArray bytes = HtmlBytes(Value);
    AddBuffer(CF_HTMLTEXT, bytes.constData(), int32_t(bytes.size()));
}

QString TExtClipboard::AsHtmlText() const
{
    TMemoryStream stream;
    if (!GetMemoryStream(CF_HTMLTEXT, stream))
        return QString();
    const QByteArray& bytes = stream.Bytes();
    QString text;
    // Pairs of bytes are read as little-endian units until a zero unit; an odd last byte is
    // ignored.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t c = char16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8));
        if (c == 0)
            break;
        text.append(QChar(c));
    }
    return text;
}

void TExtClipboard::SetAsHtmlText(const QString& Value)
{
    TMemoryStream stream;
    stream.WriteBytes(HtmlBytes(Value));
    SetMemoryStream(CF_HTMLTEXT, stream);
}

// ---------------------------------------------------------------- unit

TExtClipboard& ExtClipboard()
{
    // Created on first use; after DoneExtClipboard the next call creates a fresh instance.
    if (!TheClipboard)
        TheClipboard = std::make_unique<TExtClipboard>();
    return *TheClipboard;
}

void InitExtClipboard() { CF_HTMLTEXT = uint16_t(RegisterClipboardFormat(QStringLiteral("QMR: HTML-Text"))); }

void DoneExtClipboard() { TheClipboard.reset(); }
