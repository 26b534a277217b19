// The object list: finding objects by ID in a large list next to a bare
// binary search over the same IDs, and reading a layout's objects with
// their layer record next to the bare filer decoding the same bytes value
// by value.

#include "base/filer.h"
#include "base/layout_version.h"
#include "bench/bench_common.h"
#include "document/document_services.h"
#include "document/feld_flaeche.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layers.h"
#include "platform/vcl/streams.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zk::bench;

namespace {

void FindBench()
{
    constexpr int32_t Objects = 50000;
    constexpr int32_t Finds = 1000000;
    TFelder felder(nullptr);
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < Objects; ++i) {
        auto feld = std::make_unique<TFeldBasis>();
        // IDs 1, 4, 7, … are added in rising order, so the ids vector stays sorted for lower_bound
        // and only every third number is present.
        feld->SetID(3 * i + 1);
        ids.push_back(feld->ID());
        felder.Add(std::move(feld));
    }
    std::vector<int32_t> probes;
    uint32_t state = 12345;
    for (int32_t i = 0; i < Finds; ++i) {
        // A fixed-seed linear congruential step keeps the probes the same on every run. They fall
        // in 0 to 149,999, and only values with remainder 1 mod 3 exist, so about 333,000 of the
        // 1,000,000 probes hit.
        state = state * 134775813u + 1;
        probes.push_back(int32_t(state % uint32_t(3 * Objects)));
    }
    int64_t found = 0;
    const double ours = Seconds([&] {
        // Both loops add to found, and the total is printed, so neither search result goes unused.
        for (const int32_t id : probes)
            found += felder.Find(id) ? 1 : 0;
    });
    const double bare = Seconds([&] {
        for (const int32_t id : probes) {
            const auto it = std::lower_bound(ids.begin(), ids.end(), id);
            found += it != ids.end() && *it == id ? 1 : 0;
        }
    });
    Report("1,000,000 Find in 50,000 objects", ours, bare, 2);
    std::printf("(%lld found)\n", static_cast<long long>(found));
}

// Decodes every value of the stream, as a reader that knows the record
// would.
void ReadValues(TReader& Reader)
{
    // Each value is decoded by its type tag; tags without a case are skipped whole with SkipValue.
    while (Reader.Remaining() > 0) {
        switch (Reader.NextValue()) {
        case vaFalse:
        case vaTrue:
            Reader.ReadBoolean();
            break;
        case vaInt8:
        case vaInt16:
        case vaInt32:
            Reader.ReadInteger();
            break;
        case vaExtended:
            Reader.ReadFloat();
            break;
        case vaString:
            Reader.ReadString();
            break;
        default:
            Reader.SkipValue();
            break;
        }
    }
}

void ReadBench()
{
    constexpr int32_t Objects = 20000;
    TMemoryStream stream;
    {
        TFelder felder(nullptr);
        SetFelder(&felder);
        TLayer layer(nullptr, QStringLiteral("Standard"));
        for (int32_t i = 0; i < Objects; ++i) {
            // The objects form rows of 100, 20 units apart in x and 14 in y. Example: i = 250 sits
            // at (1000, 28).
            auto feld = std::make_unique<TFeldFlaeche>(nullptr, nullptr, float(i % 100) * 20, float(i / 100) * 14);
            feld->SetWidth(18);
            feld->SetHeight(12);
            // Alternating the fill flag makes half the records carry true and half false.
            feld->SetDoOuterFill(i % 2 == 0);
            layer.AddFeld(std::move(feld), nullptr);
        }
        TWriter writer(stream);
        // The list record is written before the layer record; the reading side must follow the
        // same order.
        felder._Write(writer);
        layer.Write(writer);
        // The global is reset before felder leaves this scope and is destroyed.
        SetFelder(nullptr);
    }
    // Reading happens under the newest layout version for the rest of main's bench.
    const TLayoutVersionScope version(NewestLayoutVersion);
    TFelder felder(nullptr);
    SetFelder(&felder);
    const double ours = Seconds([&] {
        // Each timed run rewinds to the start of the same bytes.
        stream.SetPosition(0);
        TReader reader(stream);
        felder._Read(reader);
        // One boolean value is read between the list and the layer, so the TLayer constructor
        // starts at the layer record.
        reader.ReadBoolean();
        TLayer layer(nullptr, reader);
    });
    const double bare = Seconds([&] {
        stream.SetPosition(0);
        TReader reader(stream);
        ReadValues(reader);
    });
    Report("reading 20,000 filled objects and their layer", ours, bare, 3);
    SetFelder(nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    // Document services are set up before any document object exists and shut down only after both
    // benches.
    InitDocumentServices();
    FindBench();
    ReadBench();
    DoneDocumentServices();
    return 0;
}
