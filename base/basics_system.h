#pragma once

#include <QString>
#include <QUrl>

#include <array>
#include <cstdint>
#include <vector>

class TStream;

// The wrapping 32-bit sum of the stream's little-endian 32-bit words, from
// its start (trailing 1 to 3 bytes ignored; 0 for an empty stream). The
// position is left where it was.
int32_t StreamCheckSum(TStream& stream);

// Dest gets Source's references in the same order.
template <typename T>
void AssignList(const std::vector<T*>& source, std::vector<T*>& dest)
{
    dest = source;
}

// Available physical memory in MiB.
int64_t GetFreeMemoryMB();
// Memory load in percent, then total and available physical memory, page
// file (physical memory and swap) and virtual address space, in MiB.
using TMemoryStatusMB = std::array<int32_t, 7>;
void GetMemoryStatusMB(TMemoryStatusMB& status);

// The four numbers of a module's file version: 0 for the program file
// itself, which carries the program's version; otherwise an error code
// (2: no such file, 1813: the file has no version resource) with all four 0.
int32_t GetFileVersion(const QString& fileName, int32_t& major, int32_t& minor,
                       int32_t& release, int32_t& build);

// Moves the file to the desktop's trash.
bool DeleteToRecycleBin(const QString& fileName);

// The address OpenURL opens: one with a scheme keeps it, but only http,
// https and mailto are allowed; a bare host gets "https://". An invalid
// URL for anything else.
QUrl WebAddress(const QString& url);
// Opens the address in the desktop's browser or mail program; false when
// it is refused or cannot be opened.
bool OpenURL(const QString& url);
