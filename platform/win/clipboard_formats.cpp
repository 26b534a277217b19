/*
 * Numbers clipboard format names for the run. A process-wide list guarded by one mutex holds each
 * name once, and a name's number is 0xC000 plus its index, so the second name registered gets
 * 0xC001. Matching is case-insensitive and keeps the first spelling.
 */
#include "platform/win/clipboard_formats.h"

#include <QMutex>
#include <QStringList>

namespace {

constexpr uint32_t FirstRegisteredFormat = 0xC000;

QMutex& FormatLock()
{
    static QMutex lock;
    return lock;
}

QStringList& FormatNames()
{
    static QStringList names;
    return names;
}

}  // namespace

uint32_t RegisterClipboardFormat(const QString& name)
{
    QMutexLocker locker(&FormatLock());
    QStringList& names = FormatNames();
    qsizetype index = -1;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            index = i;
    if (index < 0) {
        names.append(name);
        index = names.size() - 1;
    }
    return FirstRegisteredFormat + static_cast<uint32_t>(index);
}

QString ClipboardFormatMimeType(uint32_t format)
{
    QMutexLocker locker(&FormatLock());
    const QStringList& names = FormatNames();
    // A number below 0xC000, or one past the last index (0xC002 when two names exist), is unknown
    // and gives an empty string.
    if (format < FirstRegisteredFormat || format - FirstRegisteredFormat >= uint32_t(names.size()))
        return QString();
    return names[format - FirstRegisteredFormat];
}
