/*
 * Reads a zip archive held in memory through its central directory. The end record gives the entry
 * count and the directory offset. Each directory record is checked for name, link mode and size
 * caps before any entry is inflated. Every read goes through a bounds-checked little-endian
 * getter, so an offset outside the data raises the damage error.
 */
#include "output/online/zip_reader.h"

#include "platform/vcl/ansi_codec.h"

#include <zlib.h>

namespace {

constexpr uint32_t SigEnd = 0x06054b50;
constexpr uint32_t SigCentral = 0x02014b50;
constexpr uint32_t SigLocal = 0x04034b50;
constexpr uint32_t LinkMode = 0xA000;

[[noreturn]] void Fehler() { throw EZipError(QStringLiteral("Das Füllmuster-Paket ist beschädigt.")); }

// Builds the value little-endian from Bytes bytes at At: the bytes 01 02 give 0x0201.
uint32_t Get(const QByteArray& Data, int64_t At, int Bytes)
{
    if (At < 0 || At + Bytes > Data.size())
        Fehler();
    uint32_t value = 0;
    for (int i = Bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(Data[static_cast<qsizetype>(At + i)]);
    return value;
}

struct TCentral {
    QString Name;
    uint32_t Method, Crc, Packed, Size, Local;
};

int64_t FindEnd(const QByteArray& Data)
{
    // Searches backward from the last place a 22-byte end record fits, over at most a 65535-byte
    // archive comment; data shorter than 22 bytes skips the loop and fails.
    for (int64_t at = Data.size() - 22; at >= 0 && at >= Data.size() - 22 - 65535; --at)
        if (Get(Data, at, 4) == SigEnd)
            return at;
    Fehler();
}

QByteArray Unpack(const QByteArray& Data, const TCentral& Entry)
{
    const int64_t local = Entry.Local;
    if (Get(Data, local, 4) != SigLocal)
        Fehler();
    const int64_t start = local + 30 + Get(Data, local + 26, 2) + Get(Data, local + 28, 2);
    if (start + Entry.Packed > Data.size())
        Fehler();
    const char* packed = Data.constData() + start;
    QByteArray out;
    if (Entry.Method == 0) {
        if (Entry.Packed != Entry.Size)
            Fehler();
        out = QByteArray(packed, Entry.Packed);
    } else if (Entry.Method == 8) {
        // One spare byte lets an entry that inflates to more than its stated size show up as a
        // wrong count instead of exactly filling the buffer.
        out.resize(Entry.Size + 1);
        z_stream z{};
        // Negative window bits select raw deflate, the form in which zip stores entries without a
        // zlib header.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            Fehler();
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed));
        z.avail_in = Entry.Packed;
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = Entry.Size + 1;
        const int result = inflate(&z, Z_FINISH);
        const uLong produced = z.total_out;
        inflateEnd(&z);
        if (result != Z_STREAM_END || produced != Entry.Size)
            Fehler();
        out.resize(Entry.Size);
    } else {
        Fehler();
    }
    if (crc32(0, reinterpret_cast<const Bytef*>(out.constData()), static_cast<uInt>(out.size())) != Entry.Crc)
        Fehler();
    return out;
}

}  // namespace

bool IsPlainEntryName(const QString& Name)
{
    if (Name.isEmpty() || Name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : Name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

std::vector<TZipEntry> ReadZipArchive(const QByteArray& Data, const std::function<bool(const QString&)>& Wanted)
{
    const int64_t end = FindEnd(Data);
    const uint32_t count = Get(Data, end + 10, 2);
    int64_t at = Get(Data, end + 16, 4);
    std::vector<TCentral> entries;
    int64_t total = 0;
    // First pass: every record is checked, wanted or not, so one bad name or oversized entry
    // refuses the archive before anything is inflated.
    for (uint32_t i = 0; i < count; ++i) {
        if (Get(Data, at, 4) != SigCentral)
            Fehler();
        const uint32_t flags = Get(Data, at + 8, 2);
        const uint32_t nameLen = Get(Data, at + 28, 2);
        if (at + 46 + nameLen > Data.size())
            Fehler();
        const QByteArray raw = Data.mid(static_cast<qsizetype>(at + 46), nameLen);
        // Bit 0x800 of the flags marks a UTF-8 name; other names are read as ANSI.
        TCentral entry{(flags & 0x800) ? QString::fromUtf8(raw) : AnsiToString(raw), Get(Data, at + 10, 2),
                       Get(Data, at + 16, 4), Get(Data, at + 20, 4), Get(Data, at + 24, 4), Get(Data, at + 42, 4)};
        // The upper half of the external attributes holds a Unix file mode.
        const uint32_t mode = Get(Data, at + 38, 4) >> 16;
        if (!IsPlainEntryName(entry.Name) || (mode & 0xF000) == LinkMode)
            throw EZipError(QStringLiteral("Das Füllmuster-Paket enthält einen unzulässigen Dateinamen."));
        // The caps use the stated sizes; the total sums all entries, including those that Wanted
        // will drop.
        if (entry.Size > ZipEntryLimit || (total += entry.Size) > ZipTotalLimit)
            throw EZipError(QStringLiteral("Das Füllmuster-Paket ist zu groß."));
        entries.push_back(entry);
        // The next record follows 46 fixed bytes plus the name, the extra field and the comment.
        at += 46 + nameLen + Get(Data, at + 30, 2) + Get(Data, at + 32, 2);
    }
    std::vector<TZipEntry> result;
    for (const TCentral& entry : entries)
        if (Wanted(entry.Name))
            result.push_back({entry.Name, Unpack(Data, entry)});
    return result;
}
