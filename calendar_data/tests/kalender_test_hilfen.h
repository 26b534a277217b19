/*
 * Builds the tagged byte values the Filer reads, one byte at a time, and reads and writes whole
 * files for the calendar data tests. TDatenOrdner points DatenVerzeichnis at a new test folder and
 * installs the warning and print-progress callbacks, which record into its own vectors until its
 * destructor clears them.
 */
#pragma once

#include "base/basics_folders.h"
#include "calendar_data/kalender_dateien.h"
#include "testing/test_env.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace kalender_test {

// Filer values built by hand, byte for byte.
inline QByteArray Str(const QByteArray& ascii)
{
    // A single length byte follows the tag, so a string longer than 255 bytes gets a wrong length
    // byte.
    return QByteArray(1, '\x06') + QByteArray(1, static_cast<char>(ascii.size())) + ascii;
}

inline QByteArray Int8(int8_t v)
{
    return QByteArray("\x02", 1) + QByteArray(1, static_cast<char>(v));
}

inline QByteArray Int32(int32_t v)
{
    // After the tag come the four value bytes, lowest first: Int32(-1) gives 04 FF FF FF FF.
    QByteArray b("\x04", 1);
    for (int i = 0; i < 4; ++i)
        b += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

inline QByteArray Int64(int64_t v)
{
    QByteArray b("\x13", 1);
    for (int i = 0; i < 8; ++i)
        b += static_cast<char>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

inline QByteArray Bool(bool v)
{
    return QByteArray(1, v ? '\x09' : '\x08');
}

inline QByteArray Datum(double v)
{
    QByteArray b("\x11", 1);
    // The double's bytes are copied in host byte order, unlike the shifted integers above.
    b.append(reinterpret_cast<const char*>(&v), sizeof v);
    return b;
}

inline QByteArray LeseDatei(const QString& pfad)
{
    QFile f(pfad);
    // An empty array stands for a file that could not be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void SchreibeDatei(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    // A file that cannot be opened is skipped without any report.
    if (f.open(QIODevice::WriteOnly))
        f.write(daten);
}

// Points the data folder at a fresh folder and catches the warnings and
// progress reports for one test.
class TDatenOrdner {
public:
    explicit TDatenOrdner(const QString& name)
    {
        DatenVerzeichnis = zk::testing::MakeTestDir(name) + PathDelim;
        // The lambdas capture this, which is why copying is deleted and the destructor resets both
        // callbacks before the vectors go away.
        OnKalenderDatenWarnung = [this](const QString& titel, const QStringList& zeilen) {
            Warnungen.emplace_back(titel, zeilen);
        };
        OnKalenderDruckFortschritt = [this](int64_t pos) { Fortschritt.push_back(pos); };
    }
    ~TDatenOrdner()
    {
        OnKalenderDatenWarnung = nullptr;
        OnKalenderDruckFortschritt = nullptr;
    }
    TDatenOrdner(const TDatenOrdner&) = delete;
    TDatenOrdner& operator=(const TDatenOrdner&) = delete;

    std::vector<std::pair<QString, QStringList>> Warnungen;
    std::vector<int64_t> Fortschritt;
};

}  // namespace kalender_test
