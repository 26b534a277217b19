/*
 * Reads the user's login name and memory figures. Each memory getter picks one key from
 * /proc/meminfo or /proc/self/status through ProcValue, which returns bytes, or 0 when the file or
 * the key is missing.
 */
#include "platform/win/system_info.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace {

// A "Key: value [kB]" line of a file under /proc, in bytes.
uint64_t ProcValue(const QString& fileName, const QByteArray& key)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Files under /proc report no size: read them whole, not by atEnd().
    for (const QByteArray& line : file.readAll().split('\n')) {
        // Matching with the colon keeps a key from matching a longer key that starts with it.
        if (!line.startsWith(key + ':'))
            continue;
        // Example: "MemTotal:   16318480 kB" leaves "16318480 kB" after the colon and
        // simplification, so the value 16318480 with unit kB gives 16710123520 bytes.
        const QList<QByteArray> parts = line.mid(key.size() + 1).simplified().split(' ');
        const uint64_t value = parts.value(0).toULongLong();
        const bool kilobytes = parts.size() > 1 && parts[1].toLower() == "kb";
        return kilobytes ? value * 1024 : value;
    }
    return 0;
}

uint64_t MemInfoValue(const QByteArray& key)
{
    return ProcValue(QStringLiteral("/proc/meminfo"), key);
}

}  // namespace

QString GetUserName()
{
    // The passwd entry of the effective user wins; USER is used only when that lookup gives no
    // name.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

uint64_t FreePhysicalMemory()
{
    return MemInfoValue("MemAvailable");
}

uint64_t TotalPhysicalMemory()
{
    return MemInfoValue("MemTotal");
}

uint64_t FreeSwap()
{
    return MemInfoValue("SwapFree");
}

uint64_t TotalSwap()
{
    return MemInfoValue("SwapTotal");
}

uint64_t ProcessVirtualSize()
{
    return ProcValue(QStringLiteral("/proc/self/status"), "VmSize");
}
