#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// Hand-built zip archives for the package tests.
struct TZipBuildEntry {
    QByteArray Name;
    QByteArray Data;
    bool Deflate = true;
    // Differences from a sound entry.
    uint32_t CrcXor = 0;
    int64_t StatedSize = -1;
    uint32_t UnixMode = 0100644;
};

QByteArray BuildZip(const std::vector<TZipBuildEntry>& Entries);
// A small PNG picture.
QByteArray PngBytes();
