/*
 * Builds exact-count reads and writes, sizing and copying on the virtual Read, Write and Seek,
 * which the memory stream serves from a QByteArray with its own position and the file stream from
 * a QFile. Read and Write report how many bytes moved rather than failing; the buffer helpers turn
 * a short count into EReadError or EWriteError.
 */
#include "platform/vcl/streams.h"

#include "platform/vcl/exceptions.h"

#include <algorithm>
#include <utility>

int64_t TStream::Size()
{
    const int64_t pos = Seek(0, TSeekOrigin::soCurrent);
    const int64_t size = Seek(0, TSeekOrigin::soEnd);
    // The position is restored, so asking for the size does not move the stream.
    Seek(pos, TSeekOrigin::soBeginning);
    return size;
}

void TStream::ReadBuffer(void* buffer, int64_t count)
{
    if (count != 0 && Read(buffer, count) != count)
        throw EReadError(QString::fromUtf8(vcl_messages::SReadError));
}

void TStream::WriteBuffer(const void* buffer, int64_t count)
{
    if (count != 0 && Write(buffer, count) != count)
        throw EWriteError(QString::fromUtf8(vcl_messages::SWriteError));
}

QByteArray TStream::ReadBytes(int64_t count)
{
    // Checked before allocating, so a count taken from a damaged header cannot claim more memory
    // than the stream holds.
    if (count < 0 || count > Remaining())
        throw EReadError(QString::fromUtf8(vcl_messages::SReadError));
    QByteArray bytes(count, Qt::Uninitialized);
    ReadBuffer(bytes.data(), count);
    return bytes;
}

int64_t TStream::CopyFrom(TStream& source, int64_t count)
{
    // A count of 0 copies the whole source from its start, not nothing.
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    const int64_t total = count;
    constexpr int64_t BufferSize = 61440;
    // At most 61440 bytes are buffered; 150000 bytes go as 61440, 61440 and 27120.
    QByteArray buffer(std::min(count, BufferSize), Qt::Uninitialized);
    while (count > 0) {
        const int64_t n = std::min(count, BufferSize);
        source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.constData(), n);
        count -= n;
    }
    return total;
}

int64_t TMemoryStream::Read(void* buffer, int64_t count)
{
    // A position past the end, which Seek allows, reads nothing.
    if (count <= 0 || FPosition >= FData.size())
        return 0;
    const int64_t n = std::min<int64_t>(count, FData.size() - FPosition);
    std::memcpy(buffer, FData.constData() + FPosition, n);
    FPosition += n;
    return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    const int64_t end = FPosition + count;
    // Writing past the end grows the data, zero-filling any gap left by seeking beyond it.
    if (end > FData.size())
        FData.resize(end, '\0');
    std::memcpy(FData.data() + FPosition, buffer, count);
    FPosition = end;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin)
{
    switch (origin) {
    case TSeekOrigin::soBeginning: FPosition = offset; break;
    case TSeekOrigin::soCurrent: FPosition += offset; break;
    case TSeekOrigin::soEnd: FPosition = FData.size() + offset; break;
    }
    // Only the lower bound is clamped; a position past the end is kept for Read and Write to
    // handle.
    FPosition = std::max<int64_t>(FPosition, 0);
    return FPosition;
}

void TMemoryStream::SetSize(int64_t newSize)
{
    FData.resize(std::max<int64_t>(newSize, 0), '\0');
    // Shrinking pulls the position back to the new end.
    FPosition = std::min<int64_t>(FPosition, FData.size());
}

void TMemoryStream::Clear()
{
    FData.clear();
    FPosition = 0;
}

void TMemoryStream::SetBytes(QByteArray bytes)
{
    FData = std::move(bytes);
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& stream)
{
    stream.SetPosition(0);
    const int64_t count = stream.Size();
    FData.resize(count);
    FPosition = 0;
    stream.ReadBuffer(FData.data(), count);
}

void TMemoryStream::SaveToStream(TStream& stream)
{
    stream.WriteBuffer(FData.constData(), FData.size());
}

void TMemoryStream::LoadFromFile(const QString& fileName)
{
    TFileStream file(fileName, fmOpenRead);
    LoadFromStream(file);
}

void TMemoryStream::SaveToFile(const QString& fileName)
{
    TFileStream file(fileName, fmCreate);
    SaveToStream(file);
}

TFileStream::TFileStream(const QString& fileName, uint16_t mode)
    : FFileName(fileName), FFile(fileName)
{
    if (mode == fmCreate) {
        // fmCreate is compared whole, not as bits; it creates or truncates the file and opens it
        // for reading and writing.
        if (!FFile.open(QIODevice::ReadWrite | QIODevice::Truncate))
            throw EFCreateError(QString::fromUtf8(vcl_messages::SFCreateError).arg(fileName));
        return;
    }
    QIODevice::OpenMode openMode = QIODevice::ReadOnly;
    // The low two bits choose the access; any other value opens read-only, and the write modes
    // require the file to exist.
    if ((mode & 3) == fmOpenWrite)
        openMode = QIODevice::WriteOnly | QIODevice::ExistingOnly;
    else if ((mode & 3) == fmOpenReadWrite)
        openMode = QIODevice::ReadWrite | QIODevice::ExistingOnly;
    if (!FFile.open(openMode))
        throw EFOpenError(QString::fromUtf8(vcl_messages::SFOpenError).arg(fileName));
}

int64_t TFileStream::Read(void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    const qint64 n = FFile.read(static_cast<char*>(buffer), count);
    // QFile's error result of -1 is reported as nothing read.
    return n < 0 ? 0 : n;
}

int64_t TFileStream::Write(const void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    const qint64 n = FFile.write(static_cast<const char*>(buffer), count);
    return n < 0 ? 0 : n;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin)
{
    int64_t target = offset;
    if (origin == TSeekOrigin::soCurrent)
        target += FFile.pos();
    else if (origin == TSeekOrigin::soEnd)
        target += FFile.size();
    // A negative target is clamped to 0, and the result is the position QFile actually reached.
    FFile.seek(std::max<int64_t>(target, 0));
    return FFile.pos();
}

void TFileStream::SetSize(int64_t newSize)
{
    FFile.resize(std::max<int64_t>(newSize, 0));
    if (FFile.pos() > FFile.size())
        FFile.seek(FFile.size());
}
