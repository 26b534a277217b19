/*
 * A memory stream whose buffer grows in 8192-byte blocks and can swap its content for a compressed
 * copy and back. Write grows the buffer, Compress deflates the whole content through
 * ParallelDeflate, and Inflate restores it, checking the output against a size limit. Sizes are
 * held as 32-bit values and capped at GroessterPuffer. SaveToStream and LoadFromStream store a
 * header with the original size, the stored size and a compression flag, followed by the stored
 * bytes.
 */
#include "pictures/memory_zip_stream.h"

#include "pictures/parallel_deflate.h"

#include "platform/vcl/exceptions.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr int64_t Block = 8192;
// The largest multiple of Block that fits in int32_t: 262143 × 8192 = 2147475456.
constexpr int64_t GroessterPuffer = std::numeric_limits<int32_t>::max() / Block * Block;

[[noreturn]] void Lesefehler()
{
    throw EReadError(QString::fromUtf8(vcl_messages::SReadError));
}

[[noreturn]] void Speicherfehler()
{
    throw EStreamError(QString::fromUtf8(SMemoryStreamError));
}

// A block of Anzahl bytes (at least one), its content kept.
char* Umfang(char* Alt, int64_t Anzahl)
{
    // At least one byte, so realloc never gets a zero size, whose outcome the C library leaves to
    // the implementation.
    char* neu = static_cast<char*>(std::realloc(Alt, static_cast<size_t>(std::max<int64_t>(Anzahl, 1))));
    if (!neu)
        Speicherfehler();
    return neu;
}

int64_t Aufgerundet(int64_t Anzahl)
{
    // Rounds up to a multiple of Block, which must be a power of two: 10000 becomes 16384, and
    // 8192 stays 8192.
    return (Anzahl + Block - 1) & ~(Block - 1);
}

}  // namespace

int64_t TMemoryZipStream::Read(void* Buffer, int64_t Count)
{
    if (FPosition < 0 || Count < 0)
        return 0;
    // Copies at most what lies between the position and the end; a position at or past the end
    // reads nothing.
    const int64_t n = std::min<int64_t>(Count, FSize - FPosition);
    if (n <= 0)
        return 0;
    std::memcpy(Buffer, FMemory.get() + FPosition, static_cast<size_t>(n));
    FPosition += n;
    return n;
}

int64_t TMemoryZipStream::Write(const void* Buffer, int64_t Count)
{
    if (FPosition < 0 || Count < 0)
        return 0;
    // Writing past the end extends the size to the written end.
    const int64_t ende = FPosition + Count;
    if (ende <= 0)
        return 0;
    if (ende > FSize) {
        // Grown by half again, so that writing a picture row by row does not
        // move the whole buffer for every row.
        if (ende > FCapacity)
            SetCapacity(ende > GroessterPuffer ? ende : std::min(GroessterPuffer, std::max<int64_t>(ende, FCapacity + FCapacity / 2)));
        FSize = static_cast<int32_t>(ende);
    }
    std::memcpy(FMemory.get() + FPosition, Buffer, static_cast<size_t>(Count));
    FPosition = ende;
    return Count;
}

int64_t TMemoryZipStream::Seek(int64_t Offset, TSeekOrigin Origin)
{
    switch (Origin) {
    case TSeekOrigin::soBeginning:
        // Not clamped: a negative position makes Read and Write return 0, and one past the end
        // makes Write extend the stream.
        FPosition = Offset;
        break;
    case TSeekOrigin::soCurrent:
        FPosition += Offset;
        break;
    case TSeekOrigin::soEnd:
        FPosition = FSize + Offset;
        break;
    }
    return FPosition;
}

void TMemoryZipStream::SetSize(int64_t NewSize)
{
    NewSize = std::max<int64_t>(NewSize, 0);
    // Capacity follows the size in both directions, rounded up to whole blocks; the position is
    // pulled back to the new end.
    SetCapacity(NewSize);
    FSize = static_cast<int32_t>(NewSize);
    if (FPosition > NewSize)
        FPosition = NewSize;
}

void TMemoryZipStream::SetCapacity(int64_t NewCapacity)
{
    if (NewCapacity <= 0) {
        FMemory.reset();
        FCapacity = 0;
        return;
    }
    if (NewCapacity > GroessterPuffer)
        Speicherfehler();
    const int64_t kapazitaet = Aufgerundet(NewCapacity);
    // Equal rounded sizes keep the buffer, so small size changes within a block do not reallocate.
    if (kapazitaet == FCapacity)
        return;
    FMemory.reset(Umfang(FMemory.release(), kapazitaet));
    FCapacity = static_cast<int32_t>(kapazitaet);
}

void TMemoryZipStream::Clear()
{
    SetCapacity(0);
    FSize = 0;
    FPosition = 0;
    FCompressed = false;
}

void TMemoryZipStream::Einsetzen(TPuffer Puffer, int64_t Anzahl)
{
    if (Anzahl > GroessterPuffer)
        Speicherfehler();
    // Takes over Puffer as the content, resized to whole blocks; the position is not changed.
    FMemory.reset();
    FCapacity = 0;
    if (Anzahl > 0) {
        FMemory.reset(Umfang(Puffer.release(), Aufgerundet(Anzahl)));
        FCapacity = static_cast<int32_t>(Aufgerundet(Anzahl));
    }
    FSize = static_cast<int32_t>(Anzahl);
}

void TMemoryZipStream::Compress()
{
    if (FCompressed)
        return;
    // FOrgSize keeps the uncompressed length, so Decompress() can demand exactly that length back.
    FOrgSize = FSize;
    TDeflated gepackt = ParallelDeflate(FMemory.get(), FSize);
    if (!gepackt.Data)
        Speicherfehler();
    Einsetzen(TPuffer(gepackt.Data.release()), gepackt.Size);
    FCompSize = FSize;
    FCompressed = true;
}

void TMemoryZipStream::Decompress()
{
    Inflate(FOrgSize, true);
}

void TMemoryZipStream::Decompress(int64_t MaxSize)
{
    // Accepts any length up to MaxSize, which is capped at the largest buffer.
    Inflate(std::min(MaxSize, GroessterPuffer), false);
}

void TMemoryZipStream::Inflate(int64_t Grenze, bool GenauGrenze)
{
    if (!FCompressed)
        return;
    // The compressed length must lie within the stored bytes.
    if (FCompSize < 0 || FCompSize > FSize || Grenze < 0)
        Lesefehler();
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        Speicherfehler();
    // Grown by doubling, so that a stream that inflates far beyond its
    // claim is stopped before much is allocated.
    TPuffer aus;
    int64_t kapazitaet = 0;
    z.next_in = reinterpret_cast<Bytef*>(FMemory.get());
    z.avail_in = static_cast<uInt>(FCompSize);
    int r = Z_OK;
    try {
        while (r != Z_STREAM_END) {
            if (int64_t(z.total_out) >= kapazitaet) {
                if (int64_t(z.total_out) > Grenze)
                    Lesefehler();
                // Capacity never exceeds Grenze + 1. With Grenze 10000, it grows 8192 then 10001;
                // filling those 10001 bytes trips the check above, so oversize output is caught
                // after at most one byte too many.
                kapazitaet = std::min(std::max(Block, kapazitaet * 2), Grenze + 1);
                aus.reset(Umfang(aus.release(), kapazitaet));
            }
            z.next_out = reinterpret_cast<Bytef*>(aus.get() + z.total_out);
            z.avail_out = static_cast<uInt>(kapazitaet - int64_t(z.total_out));
            r = inflate(&z, Z_NO_FLUSH);
            // A data error, or input that ends before the zlib stream does.
            if (r != Z_OK && r != Z_STREAM_END)
                Lesefehler();
        }
    } catch (...) {
        inflateEnd(&z);
        throw;
    }
    const int64_t laenge = static_cast<int64_t>(z.total_out);
    inflateEnd(&z);
    // Decompress() needs exactly the original length; Decompress(MaxSize) accepts anything up to
    // the limit.
    if (laenge > Grenze || (GenauGrenze && laenge != Grenze))
        Lesefehler();
    Einsetzen(std::move(aus), laenge);
    FOrgSize = FSize;
    FCompressed = false;
}

void TMemoryZipStream::SaveToStream(TStream& Stream)
{
    // Header: original length, stored length, then 1 for compressed or 0; uncompressed content
    // writes its size twice.
    Stream.WriteNumber<uint32_t>(static_cast<uint32_t>(FCompressed ? FOrgSize : FSize));
    Stream.WriteNumber<uint32_t>(static_cast<uint32_t>(FSize));
    Stream.WriteNumber<uint8_t>(FCompressed ? 1 : 0);
    Stream.WriteBuffer(FMemory.get(), FSize);
}

void TMemoryZipStream::LoadFromStream(TStream& Stream)
{
    // Always reads from the start of Stream, whatever its position.
    Stream.SetPosition(0);
    const uint32_t org = Stream.ReadNumber<uint32_t>();
    const uint32_t komp = Stream.ReadNumber<uint32_t>();
    const uint8_t flag = Stream.ReadNumber<uint8_t>();
    if (flag > 1)
        Lesefehler();
    // Only the stored bytes follow the header; the count is checked against what Stream still
    // holds before any allocation.
    const int64_t anzahl = flag ? komp : org;
    if (anzahl > Stream.Remaining() || org > uint32_t(std::numeric_limits<int32_t>::max()))
        Lesefehler();
    Clear();
    SetSize(anzahl);
    Stream.ReadBuffer(FMemory.get(), anzahl);
    FOrgSize = static_cast<int32_t>(org);
    FCompSize = static_cast<int32_t>(komp);
    FCompressed = flag == 1;
}

void TMemoryZipStream::LoadFromFile(const QString& FileName)
{
    TFileStream stream(FileName, fmOpenRead);
    LoadFromStream(stream);
}

void TMemoryZipStream::SaveToFile(const QString& FileName)
{
    TFileStream stream(FileName, fmCreate);
    SaveToStream(stream);
}
