#pragma once

// The layout the file benchmarks save and load: 12 pages with 1,000
// objects, 20 of them pictures of noise (about 20 MB), made the current
// calendar while it lives; and the bare reference, the same bytes
// written and read with QFile.

#include "calendar/layout_kalender.h"
#include "calendar/zkw_felder.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace zk::bench {

class TBenchLayout {
public:
    static constexpr int Objekte = 1000;
    static constexpr int Bilder = 20;

    // Its pictures are written into Folder.
    explicit TBenchLayout(const QString& Folder);
    ~TBenchLayout();

    TBenchLayout(const TBenchLayout&) = delete;
    TBenchLayout& operator=(const TBenchLayout&) = delete;

    TLayoutKalender& Kalender() { return *FKalender; }
    int32_t Seiten() const;
    // The objects in the field list, after loading what was read back.
    int32_t Felder() const { return FFelder.Count(); }

private:
    TZKWFelder FFelder;
    // Made once the field list is set.
    std::unique_ptr<TLayoutKalender> FKalender;
};

struct TBareFile {
    int64_t Bytes = 0;
    double Schreiben = 0;
    double Lesen = 0;
};

// Seconds to write the bytes of Datei into Kopie and to read them back.
TBareFile BareFile(const QString& Datei, const QString& Kopie);

}  // namespace zk::bench
