/*
 * Implements the file helpers on QFile and QDir, using Linux calls where Qt has none:
 * copy_file_range to copy byte ranges, open with O_EXCL for a fresh temporary name, renameat2 to
 * swap a file in, and sysfs for a drive's bus. The folder routines share CaseInsensitiveMatches
 * and call Step, and through it OnFileStep, once per file. SplitFile cuts a file into parts
 * through AppendBytes. A TReplacingFile is written through File() and finished with Replace;
 * otherwise its destructor discards it. Failing to open or create raises the file-stream
 * exceptions through RaiseOpen and RaiseCreate.
 */
#include "base/file_stuff.h"

#include "base/joined_parts.h"

#include "platform/vcl/ansi_codec.h"
#include "platform/vcl/exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>

#include <memory>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::function<void()> OnFileStep;

namespace {

QString WithSlash(const QString& Folder)
{
    return Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
}

// The files of Folder matching Mask as the Windows search does (case
// ignored), hidden ones included.
QStringList CaseInsensitiveMatches(const QString& Folder, const QString& Mask)
{
    QDir dir(Folder);
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    // The mask "*.*" becomes "*" because as a wildcard it needs a dot, while the Windows search
    // also matches names without one, such as "README"; the pattern must match the whole name.
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(
                                         Mask == QStringLiteral("*.*") ? QStringLiteral("*") : Mask),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList result;
    for (const QString& name : dir.entryList())
        if (pattern.match(name).hasMatch())
            result.append(name);
    return result;
}

void Step()
{
    if (OnFileStep)
        OnFileStep();
}

// Appends Count bytes of In (from its current position) to Out, in the
// kernel where it can, else through a buffer; false on a failure.
bool AppendBytes(QFileDevice& In, QFileDevice& Out, int64_t Count)
{
    // Flushing first moves Qt's buffered bytes to the descriptors, so the kernel copy sees them
    // and appends after them.
    In.flush();
    Out.flush();
    const int inFd = In.handle();
    const int outFd = Out.handle();
    if (inFd >= 0 && outFd >= 0) {
        loff_t inOffset = In.pos();
        loff_t outOffset = Out.pos();
        int64_t left = Count;
        while (left > 0) {
            // With explicit offsets, copy_file_range leaves the descriptors' own positions alone,
            // so the seeks below hand the advanced offsets back to the QFiles. A stop or failure,
            // as across file systems, leaves the rest to the buffered loop.
            const ssize_t done = copy_file_range(inFd, &inOffset, outFd, &outOffset, static_cast<size_t>(left), 0);
            if (done <= 0)
                break;
            left -= done;
        }
        In.seek(inOffset);
        Out.seek(outOffset);
        Count = left;
    }
    while (Count > 0) {
        // Chunks of at most 1 MiB; a short read at the end of the file or a short write gives
        // false.
        const QByteArray bytes = In.read(std::min<int64_t>(Count, 1 << 20));
        if (bytes.isEmpty())
            return false;
        if (Out.write(bytes) != bytes.size())
            return false;
        Count -= bytes.size();
    }
    return true;
}

[[noreturn]] void RaiseOpen(const QString& FileName)
{
    throw EFOpenError(QString::fromUtf8(vcl_messages::SFOpenError).arg(FileName));
}

[[noreturn]] void RaiseCreate(const QString& FileName)
{
    throw EFCreateError(QString::fromUtf8(vcl_messages::SFCreateError).arg(FileName));
}

}  // namespace

QString ReplaceFileExt(const QString& FileName, const QString& NewExt)
{
    const qsizetype slash = FileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = FileName.lastIndexOf(QLatin1Char('.'));
    // Only a dot after the last slash counts: "dir.v1/file" with ".txt" gives "dir.v1/file.txt".
    const QString base = dot > slash ? FileName.left(dot) : FileName;
    return base + NewExt;
}

QString FileNameWithoutExt(const QString& FileName)
{
    const QString name = QFileInfo(FileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The folder is dropped too, and a name that starts with a dot, such as ".cfg", gives an empty
    // string.
    return dot >= 0 ? name.left(dot) : name;
}

bool IsDirectory(const QString& Path)
{
    return QFileInfo(Path).isDir();
}

bool IsDirectoryEmpty(const QString& Path)
{
    QDir dir(WithSlash(Path));
    return dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

void CountFiles(const QString& Folder, const QString& Mask, int32_t& Count)
{
    Count += static_cast<int32_t>(CaseInsensitiveMatches(WithSlash(Folder), Mask).size());
}

void CopyFiles(const QString& SourceFolder, const QString& DestFolder, const QString& Mask)
{
    const QString source = WithSlash(SourceFolder);
    const QString dest = WithSlash(DestFolder);
    for (const QString& name : CaseInsensitiveMatches(source, Mask)) {
        Step();
        // QFile::copy does not overwrite, so an existing target is removed first; failed copies
        // are ignored.
        if (QFileInfo::exists(dest + name))
            QFile::remove(dest + name);
        QFile::copy(source + name, dest + name);
    }
}

void MoveFiles(const QString& SourceFolder, const QString& DestFolder, const QString& Mask)
{
    const QString source = WithSlash(SourceFolder);
    const QString dest = WithSlash(DestFolder);
    for (const QString& name : CaseInsensitiveMatches(source, Mask)) {
        Step();
        if (!QFileInfo::exists(dest + name))
            QFile::rename(source + name, dest + name);
    }
}

bool CopyFileUnique(const QString& SourceFile, const QString& DestFolder, QString& NewName)
{
    NewName = QFileInfo(SourceFile).fileName();
    const qsizetype dot = NewName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= 0 ? NewName.left(dot) : NewName;
    const QString ext = dot >= 0 ? NewName.mid(dot) : QString();
    QString target = DestFolder + NewName;
    int n = 0;
    // Example: with "a.txt" and "a1.txt" taken, n reaches 2 and the copy is named "a2.txt".
    while (QFileInfo::exists(target)) {
        ++n;
        target = DestFolder + base + QString::number(n) + ext;
    }
    if (n > 0)
        NewName = base + QString::number(n) + ext;
    // QFile::copy writes a temporary file that takes the name only when
    // the copy is whole, and never replaces a file.
    return QFile::copy(SourceFile, target);
}

QString FilePartName(const QString& FileName, int32_t Number)
{
    return FileName + QStringLiteral("%1").arg(Number, 2, 10, QLatin1Char('0'));
}

int32_t SplitFile(const QString& FileName, int64_t PartSize)
{
    QFile source(FileName);
    // The file is opened before the size test, so a missing file raises even when it needs no
    // split.
    if (!source.open(QIODevice::ReadOnly))
        RaiseOpen(FileName);
    if (PartSize <= 0 || source.size() <= PartSize)
        return 0;
    int32_t parts = 0;
    const int64_t size = source.size();
    // Each AppendBytes advances the source, which ends the loop: 250 bytes in parts of 100 give
    // parts 01 and 02 of 100 bytes and part 03 of 50, and 3 is returned.
    while (source.pos() < size) {
        ++parts;
        const QString name = FilePartName(FileName, parts);
        QFile part(name);
        if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate))
            RaiseCreate(name);
        if (!AppendBytes(source, part, std::min<int64_t>(PartSize, size - source.pos())))
            throw EWriteError(QString::fromUtf8(vcl_messages::SWriteError));
    }
    return parts;
}

TReplacingFile::TReplacingFile(const QString& Target) : FTarget(Target)
{
    for (int versuch = 0; versuch < 100 && FName.isEmpty(); ++versuch) {
        const QString name =
            Target + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // Created as any new file is: 0666 less the umask.
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            FName = name;
            // AutoCloseHandle makes FFile close fd later; when opening fails, fd is closed here
            // and, since FName is set, the tries stop and the file is removed.
            if (!FFile.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
                ::close(fd);
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (!FFile.isOpen()) {
        if (!FName.isEmpty())
            QFile::remove(FName);
        RaiseCreate(Target);
    }
}

TReplacingFile::~TReplacingFile()
{
    if (!FReplaced) {
        FFile.close();
        QFile::remove(FName);
    }
}

void TReplacingFile::Replace()
{
    // Flushes and closes before the rename so every byte is in the file; a write error seen at
    // either step raises for the target.
    const bool written = FFile.flush();
    FFile.close();
    if (!written || FFile.error() != QFileDevice::NoError)
        RaiseCreate(FTarget);
    const QByteArray name = QFile::encodeName(FName);
    const QByteArray target = QFile::encodeName(FTarget);
    // An existing file is swapped with the new one and its old content
    // removed: renaming over it would make ext4 allocate and start writing
    // the new file's blocks inside the call, the waiting on the disk this
    // class leaves out. Anything else (no target, a folder, a file system
    // without the swap) takes the plain rename.
    struct stat info {};
    // lstat does not follow links, so a symbolic link as target is itself swapped out. After the
    // exchange the temporary name holds the old content, which unlink removes.
    if (::lstat(target.constData(), &info) == 0 && !S_ISDIR(info.st_mode) &&
        ::renameat2(AT_FDCWD, name.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0) {
        FReplaced = true;
        ::unlink(name.constData());
        return;
    }
    // A folder target reaches this rename, which fails for a file over a folder and raises.
    if (::rename(name.constData(), target.constData()) != 0)
        RaiseCreate(FTarget);
    FReplaced = true;
}

int32_t JoinFileParts(const QString& PartName)
{
    // Not waiting for the disk: the parts stay and hold the same bytes, and
    // choosing the first part joins them again, so waiting would only slow
    // every load.
    return TJoinedParts(PartName).Finish();
}

int64_t GetFileSize(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.size();
}

QString LoadUnicodeTextFile(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        RaiseOpen(FileName);
    // The first two bytes are dropped as the byte-order mark without being checked; an odd last
    // byte is ignored.
    const QByteArray bytes = file.readAll().mid(2);
    const qsizetype chars = bytes.size() / 2;
    QString text(chars, Qt::Uninitialized);
    for (qsizetype i = 0; i < chars; ++i)
        text[i] = QChar(static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                              (static_cast<uint8_t>(bytes[2 * i + 1]) << 8)));
    return text;
}

void SaveTextToFile(const QString& Text, const QString& FileName)
{
    QString lines;
    // An empty text has no lines and makes an empty file. Example: "a\nb\n" splits into "a", "b"
    // and "", the last is skipped, and "a\r\nb\r\n" is written.
    const QStringList parts = Text.isEmpty() ? QStringList() : Text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // A text ending in a line break has no further line after it.
        if (i == parts.size() - 1 && parts[i].isEmpty() && i > 0)
            break;
        lines += parts[i] + QStringLiteral("\r\n");
    }
    QByteArray bytes;
    if (IsAnsiText(lines)) {
        bytes = StringToAnsi(lines);
    } else {
        bytes = QByteArray("\xFF\xFE", 2);
        for (const QChar c : lines) {
            bytes.append(static_cast<char>(c.unicode() & 0xFF));
            bytes.append(static_cast<char>(c.unicode() >> 8));
        }
    }
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed save
    // leaves the old file.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        RaiseCreate(FileName);
}

int32_t DriveBusType(const QString& MountRoot)
{
    const QStorageInfo storage(MountRoot);
    if (!storage.isValid())
        return 0;
    QString device = QString::fromLocal8Bit(storage.device());
    if (!device.startsWith(QStringLiteral("/dev/")))
        return 0;
    const QString name = QFileInfo(device).canonicalFilePath().section(QLatin1Char('/'), -1);
    // Resolving links first turns a link such as one under /dev/disk/by-id into the kernel's
    // device name; the sysfs entry then resolves to the device's path, which contains "/usb" for a
    // drive on a USB controller.
    const QString block = QFileInfo(QStringLiteral("/sys/class/block/") + name).canonicalFilePath();
    if (block.isEmpty())
        return 0;
    return block.contains(QStringLiteral("/usb")) ? 7 : 0;
}

bool IsUSBDrive(const QString& MountRoot)
{
    return DriveBusType(MountRoot) == 7;
}
