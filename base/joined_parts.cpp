/*
 * Presents the numbered parts of a split file as one read-only stream while a second thread copies
 * each part, at its start offset in the whole, into a replacing file. The constructor opens every
 * part, records its start and size, reserves the whole size and starts the thread last. Read and
 * Seek use only FParts, FPosition and the read-ahead cache, on the caller's thread. Finish and the
 * destructor both join the thread first, so FCopied is read and the descriptors are closed only
 * after the copy has stopped.
 */
#include "base/joined_parts.h"

#include "platform/vcl/exceptions.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Copies Count bytes from In at InOffset to Out at OutOffset, in the kernel
// where it can, else through a buffer; false on a failure.
bool CopyRange(int In, int64_t InOffset, int Out, int64_t OutOffset, int64_t Count)
{
    // copy_file_range moves in and out forward itself; whatever it leaves undone, because it fails
    // or copies nothing, the buffered loop below continues from those same offsets.
    loff_t in = InOffset;
    loff_t out = OutOffset;
    while (Count > 0) {
        const ssize_t done = ::copy_file_range(In, &in, Out, &out, static_cast<size_t>(Count), 0);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            break;
        Count -= done;
    }
    QByteArray buffer;
    while (Count > 0) {
        if (buffer.isEmpty())
            buffer.resize(1 << 20);
        const ssize_t got = ::pread(In, buffer.data(), static_cast<size_t>(std::min<int64_t>(Count, buffer.size())), in);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        for (ssize_t written = 0; written < got;) {
            const ssize_t n = ::pwrite(Out, buffer.constData() + written, static_cast<size_t>(got - written), out);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            written += n;
            out += n;
        }
        in += got;
        Count -= got;
    }
    return true;
}

[[noreturn]] void RaiseWrite()
{
    throw EWriteError(QString::fromUtf8(vcl_messages::SWriteError));
}

}  // namespace

// The joined file's name is the first part's name without its last two characters: "Name01" gives
// "Name".
TJoinedParts::TJoinedParts(const QString& PartName) : FJoined(PartName.left(PartName.size() - 2))
{
    const QString target = PartName.left(PartName.size() - 2);
    // Nothing but a file can be replaced by the joined one.
    struct stat existing {};
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0 && S_ISDIR(existing.st_mode))
        throw EFCreateError(QString::fromUtf8(vcl_messages::SFCreateError).arg(target));
    try {
        for (int32_t number = 1;; ++number) {
            const QString name = FilePartName(target, number);
            if (!QFile::exists(name))
                break;
            TPart part;
            part.Fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
            struct stat info {};
            if (part.Fd >= 0 && (::fstat(part.Fd, &info) != 0 || !S_ISREG(info.st_mode))) {
                ::close(part.Fd);
                part.Fd = -1;
            }
            if (part.Fd < 0)
                throw EFOpenError(QString::fromUtf8(vcl_messages::SFOpenError).arg(name));
            // Starts are running sums: parts of 100 and 50 bytes start at 0 and 100, and FSize
            // becomes 150.
            part.Start = FSize;
            part.Size = info.st_size;
            FSize += part.Size;
            FParts.push_back(part);
        }
        // The room for the joined file is taken now, so that a full disk
        // shows before the caller acts on what it reads.
        const int fd = FJoined.File().handle();
        int result;
        do
            result = FSize > 0 ? ::fallocate(fd, 0, 0, FSize) : 0;
        while (result != 0 && errno == EINTR);
        // File systems that cannot reserve space are let through; any other failure, such as a
        // full disk, raises.
        if (result != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
            RaiseWrite();
    } catch (...) {
        // A throwing constructor runs no destructor of its own, so the descriptors opened so far
        // are closed here.
        for (const TPart& part : FParts)
            ::close(part.Fd);
        throw;
    }
    FThread = std::thread([this, fd = FJoined.File().handle()] { Join(fd); });
}

TJoinedParts::~TJoinedParts()
{
    Wait();
    for (const TPart& part : FParts)
        ::close(part.Fd);
}

void TJoinedParts::Join(int Out)
{
    // Nothing may escape the thread: a failure leaves the join undone.
    try {
        for (const TPart& part : FParts)
            if (!CopyRange(part.Fd, 0, Out, part.Start, part.Size))
                return;
        // Set only when every part was copied in full; Finish reads it after joining the thread,
        // which orders this write before that read.
        FCopied = true;
    } catch (...) {
        FCopied = false;
    }
}

void TJoinedParts::Wait()
{
    if (FThread.joinable())
        FThread.join();
}

int32_t TJoinedParts::Finish()
{
    Wait();
    if (!FCopied)
        RaiseWrite();
    FJoined.Replace();
    // Three parts, numbered 1 to 3, give 4.
    return int32_t(FParts.size()) + 1;
}

int64_t TJoinedParts::Read(void* Buffer, int64_t Count)
{
    if (Count <= 0)
        return 0;
    // Small reads, the filer's refills between the pictures, are served
    // from a block read ahead, so they cost few calls into the kernel.
    const int64_t cached = FCacheStart + FCache.size() - FPosition;
    // cached counts the cache bytes from FPosition on and is negative past the cache's end; a
    // position before the cache or too few cached bytes is a miss.
    if (FPosition < FCacheStart || cached < Count) {
        // Reads of at least 16384 bytes go straight into the caller's buffer and leave the cache
        // as it is.
        if (Count >= ReadAhead / 4) {
            const int64_t done = ReadAt(FPosition, static_cast<char*>(Buffer), Count);
            FPosition += done;
            return done;
        }
        FCache.resize(ReadAhead);
        // The cache shrinks to what could be read, so near the end it holds fewer than ReadAhead
        // bytes, and past the end none, which makes n zero.
        FCache.resize(ReadAt(FPosition, FCache.data(), ReadAhead));
        FCacheStart = FPosition;
    }
    const int64_t n = std::min<int64_t>(Count, FCacheStart + FCache.size() - FPosition);
    std::memcpy(Buffer, FCache.constData() + (FPosition - FCacheStart), n);
    FPosition += n;
    return n;
}

int64_t TJoinedParts::ReadAt(int64_t Position, char* Buffer, int64_t Count) const
{
    int64_t done = 0;
    // The first part that holds the position.
    auto part = std::upper_bound(FParts.begin(), FParts.end(), Position,
                                 [](int64_t At, const TPart& Part) { return At < Part.Start + Part.Size; });
    // With parts 0..100 and 100..150, Position 100 finds the second part, because 100 < 100 fails
    // for the first; empty parts give wanted 0 and are stepped over.
    while (done < Count && part != FParts.end()) {
        const int64_t offset = Position + done - part->Start;
        const int64_t wanted = std::min(Count - done, part->Size - offset);
        if (wanted <= 0) {
            ++part;
            continue;
        }
        const ssize_t got = ::pread(part->Fd, Buffer + done, static_cast<size_t>(wanted), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
        if (got == wanted)
            ++part;
    }
    return done;
}

int64_t TJoinedParts::Seek(int64_t Offset, TSeekOrigin Origin)
{
    int64_t target = Offset;
    if (Origin == TSeekOrigin::soCurrent)
        target += FPosition;
    else if (Origin == TSeekOrigin::soEnd)
        target += FSize;
    // Positions below zero are clamped to 0, but none above FSize, where reads return 0; soEnd
    // with Offset -10 and FSize 150 gives 140.
    FPosition = std::max<int64_t>(target, 0);
    return FPosition;
}
