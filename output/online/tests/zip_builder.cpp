/*
 * Builds zip archives byte by byte for the package tests. Each entry gets a local header followed
 * by its data, and a matching central directory record is collected alongside. After the
 * directory, an end record points at it. CrcXor, StatedSize and UnixMode let a test make an entry
 * wrong on purpose, and PngBytes supplies a small valid picture as entry data.
 */
#include "output/online/tests/zip_builder.h"

#include <QBuffer>
#include <QImage>

#include <zlib.h>

namespace {

// Writes the low Bytes bytes of Value, least significant first, since zip fields are
// little-endian.
void Put(QByteArray& Out, uint32_t Value, int Bytes)
{
    for (int i = 0; i < Bytes; ++i)
        Out += static_cast<char>((Value >> (8 * i)) & 0xFF);
}

QByteArray RawDeflate(const QByteArray& Data)
{
    z_stream z{};
    // Negative window bits give a raw deflate stream without zlib header or trailer, which is what
    // zip method 8 holds; the return codes are not checked.
    deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound sizes the buffer so that one Z_FINISH call takes all the input; the result is
    // then cut to what was written.
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(Data.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
    z.avail_in = static_cast<uInt>(Data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return out;
}

}  // namespace

QByteArray BuildZip(const std::vector<TZipBuildEntry>& Entries)
{
    QByteArray out;
    QByteArray central;
    for (const TZipBuildEntry& e : Entries) {
        const QByteArray packed = e.Deflate ? RawDeflate(e.Data) : e.Data;
        // The checksum always covers the uncompressed data; CrcXor flips bits of it afterwards.
        const uint32_t crc =
            static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(e.Data.constData()),
                                        static_cast<uInt>(e.Data.size()))) ^ e.CrcXor;
        // StatedSize replaces only the uncompressed size; the compressed size written below stays
        // the real one.
        const uint32_t size = static_cast<uint32_t>(e.StatedSize >= 0 ? e.StatedSize : e.Data.size());
        // The start of this local header, which the central record needs.
        const uint32_t offset = static_cast<uint32_t>(out.size());
        Put(out, 0x04034b50, 4);
        // Version needed 2.0, no flags, method 8 or stored, then a zero time and date.
        Put(out, 20, 2);
        Put(out, 0, 2);
        Put(out, e.Deflate ? 8 : 0, 2);
        Put(out, 0, 4);
        Put(out, crc, 4);
        Put(out, static_cast<uint32_t>(packed.size()), 4);
        Put(out, size, 4);
        Put(out, static_cast<uint32_t>(e.Name.size()), 2);
        Put(out, 0, 2);
        out += e.Name + packed;
        Put(central, 0x02014b50, 4);
        // Made by Unix with version 2.0, so a reader takes the upper half of the external
        // attributes as a Unix mode.
        Put(central, 0x0314, 2);
        Put(central, 20, 2);
        Put(central, 0, 2);
        Put(central, e.Deflate ? 8 : 0, 2);
        Put(central, 0, 4);
        Put(central, crc, 4);
        Put(central, static_cast<uint32_t>(packed.size()), 4);
        Put(central, size, 4);
        Put(central, static_cast<uint32_t>(e.Name.size()), 2);
        // Extra length, comment length, disk number and internal attributes are all zero.
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        Put(central, 0, 2);
        // The Unix mode sits in the upper 16 bits of the external attributes.
        Put(central, e.UnixMode << 16, 4);
        Put(central, offset, 4);
        central += e.Name;
    }
    const uint32_t start = static_cast<uint32_t>(out.size());
    out += central;
    Put(out, 0x06054b50, 4);
    // Both disk numbers are zero, written in one four-byte field. The entry counts use 16 bits and
    // the sizes and offsets 32, with no Zip64 records.
    Put(out, 0, 4);
    Put(out, static_cast<uint32_t>(Entries.size()), 2);
    Put(out, static_cast<uint32_t>(Entries.size()), 2);
    Put(out, static_cast<uint32_t>(central.size()), 4);
    Put(out, start, 4);
    Put(out, 0, 2);
    return out;
}

QByteArray PngBytes()
{
    // A 4×4 red picture, saved as PNG into memory.
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
