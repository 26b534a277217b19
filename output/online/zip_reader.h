#pragma once

// A reader of texture packages: zip archives of stored or deflated
// entries, read whole from memory. Every entry name must be a plain file
// name: one holding "/", "\", "..", a drive colon or a control character,
// or an entry that is a link, refuses the whole archive. Sizes are checked
// against the caps before anything is inflated, inflating stops at the
// stated size and the CRC-32 of every entry is checked.

#include "platform/vcl/exceptions.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class EZipError : public Exception {
public:
    using Exception::Exception;
};

constexpr int64_t ZipEntryLimit = 64LL * 1024 * 1024;
constexpr int64_t ZipTotalLimit = 512LL * 1024 * 1024;

struct TZipEntry {
    QString Name;
    QByteArray Data;
};

// Whether Name may become a file of the texture folder.
bool IsPlainEntryName(const QString& Name);

// The entries that Wanted accepts by name, unpacked, in archive order; the
// others are checked by name and size only. Raises EZipError.
std::vector<TZipEntry> ReadZipArchive(const QByteArray& Data, const std::function<bool(const QString&)>& Wanted);
