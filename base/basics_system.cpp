/*
 * Wraps platform and Qt calls for small system tasks: a word checksum of a stream, memory figures
 * in MiB, the program's own version numbers, moving a file to the trash, and checking a web or
 * mail address before the desktop shell opens it. OpenURL opens only what WebAddress accepts.
 */
#include "base/basics_system.h"

#include "platform/vcl/streams.h"
#include "platform/win/shell.h"
#include "platform/win/system_info.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

int32_t StreamCheckSum(TStream& stream)
{
    const int64_t position = stream.Position();
    stream.SetPosition(0);
    // Only whole 4-byte words are read, so a 6-byte stream contributes its first 4 bytes; the old
    // position is restored before summing.
    const QByteArray bytes = stream.ReadBytes(stream.Size() / 4 * 4);
    stream.SetPosition(position);
    uint32_t sum = 0;
    // Bytes 01 02 03 04 form the word 0x04030201; the sum wraps modulo 2^32.
    for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4)
        sum += static_cast<uint32_t>(static_cast<uint8_t>(bytes[i]))
            | static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8
            | static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 2])) << 16
            | static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 3])) << 24;
    return static_cast<int32_t>(sum);
}

int64_t GetFreeMemoryMB()
{
    return static_cast<int64_t>(FreePhysicalMemory() >> 20);
}

void GetMemoryStatusMB(TMemoryStatusMB& status)
{
    // A 64-bit process has 128 TiB of user address space.
    constexpr uint64_t VirtualSpace = uint64_t(1) << 47;
    const uint64_t total = TotalPhysicalMemory();
    const uint64_t free = FreePhysicalMemory();
    const uint64_t used = ProcessVirtualSize();
    const auto mb = [](uint64_t bytes) { return static_cast<int32_t>(bytes >> 20); };
    // min keeps the subtraction from wrapping when free exceeds total; 8 GiB total with 2 GiB free
    // gives 75.
    status[0] = total > 0 ? static_cast<int32_t>((total - std::min(free, total)) * 100 / total) : 0;
    status[1] = mb(total);
    status[2] = mb(free);
    status[3] = mb(total + TotalSwap());
    status[4] = mb(free + FreeSwap());
    status[5] = mb(VirtualSpace);
    // The free address space is the fixed space minus the process's virtual size, floored at 0.
    status[6] = mb(VirtualSpace - std::min(used, VirtualSpace));
}

int32_t GetFileVersion(const QString& fileName, int32_t& major, int32_t& minor,
                       int32_t& release, int32_t& build)
{
    major = minor = release = build = 0;
    const QFileInfo file(fileName);
    if (!file.exists())
        return 2;  // ERROR_FILE_NOT_FOUND
    // Canonical paths let a relative or linked name of the running program match; without an
    // application instance no file counts as the program.
    const bool program = QCoreApplication::instance()
        && file.canonicalFilePath() == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    if (!program)
        return 1813;  // ERROR_RESOURCE_TYPE_NOT_FOUND
    // Release and build stay 0 from the reset above.
    major = ZK_VERSION_MAJOR;
    minor = ZK_VERSION_MINOR;
    return 0;
}

bool DeleteToRecycleBin(const QString& fileName)
{
    return MoveToRecycleBin(fileName);
}

QUrl WebAddress(const QString& url)
{
    static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    const QString text = url.trimmed();
    if (text.isEmpty())
        return QUrl();
    QString full = text;
    // Mail addresses are handled before the scheme pattern, which needs "://" and would otherwise
    // turn "mailto:" text into an https address.
    if (text.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) {
        const QUrl mail(text, QUrl::StrictMode);
        return mail.isValid() && !mail.path().isEmpty() ? mail : QUrl();
    }
    const QRegularExpressionMatch match = scheme.match(text);
    if (!match.hasMatch())
        full = QStringLiteral("https://") + text;
    else {
        const QString name = match.captured(1).toLower();
        if (name != QStringLiteral("http") && name != QStringLiteral("https"))
            return QUrl();
    }
    const QUrl address(full, QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty())
        return QUrl();
    return address;
}

bool OpenURL(const QString& url)
{
    const QUrl address = WebAddress(url);
    return address.isValid() && ShellOpen(address.toString(QUrl::FullyEncoded));
}
