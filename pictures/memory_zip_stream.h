#pragma once

// A memory stream that compresses and decompresses its own content in
// place with zlib. Its stream form: the uncompressed size and the
// compressed size (each 4 bytes, little-endian), a flag byte (1: the data
// is compressed), then the data.

#include "platform/vcl/streams.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <memory>

// The stream error of a buffer that cannot grow.
inline const char* const SMemoryStreamError = "Expandieren des Speicher-Stream wegen Speichermangel nicht möglich";

class TMemoryZipStream : public TStream {
public:
    TMemoryZipStream() = default;
    ~TMemoryZipStream() override = default;

    // Up to Count bytes from the position; 0 at a negative position or
    // count, or when nothing is left.
    int64_t Read(void* Buffer, int64_t Count) override;
    // Grows the stream to position + Count; nothing is written at a
    // negative position or count or an end at or below 0.
    int64_t Write(const void* Buffer, int64_t Count) override;
    // The new position, not clamped to the content.
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
    // A position beyond the new size moves to the end.
    void SetSize(int64_t NewSize) override;
    int64_t Size() override { return FSize; }

    // Frees the buffer; size, position and the compressed flag become 0.
    void Clear();
    // The content compressed at zlib's default level, when it is not yet.
    // The position stays.
    void Compress();
    // The CompSize compressed bytes inflated, when the content is
    // compressed: to exactly OrgSize bytes (another size is a read error).
    void Decompress();
    // The same for content of unknown size: inflating stops with a read
    // error once it passes MaxSize bytes.
    void Decompress(int64_t MaxSize);

    // The stream form at the target's position.
    void SaveToStream(TStream& Stream);
    // The stream form from the start of the source, whatever its position.
    // Sizes beyond the source's bytes raise "Stream-Lesefehler" before
    // anything is allocated.
    void LoadFromStream(TStream& Stream);
    void LoadFromFile(const QString& FileName);
    void SaveToFile(const QString& FileName);

    char* Memory() { return FMemory.get(); }
    const char* Memory() const { return FMemory.get(); }
    int32_t Capacity() const { return FCapacity; }
    int32_t OrgSize() const { return FOrgSize; }
    int32_t CompSize() const { return FCompSize; }
    void SetCompSize(int32_t Value) { FCompSize = Value; }
    bool Compressed() const { return FCompressed; }
    void SetCompressed(bool Value) { FCompressed = Value; }

private:
    struct TFreigabe {
        void operator()(char* p) const { std::free(p); }
    };
    // Grown and shrunk with realloc, which moves large blocks without
    // copying them.
    using TPuffer = std::unique_ptr<char, TFreigabe>;

    // Capacities above 0 are rounded up to whole 8192-byte blocks; 0 frees.
    void SetCapacity(int64_t NewCapacity);
    // Takes Puffer, whose first Anzahl bytes become the content; the
    // position stays.
    void Einsetzen(TPuffer Puffer, int64_t Anzahl);
    void Inflate(int64_t Grenze, bool GenauGrenze);

    TPuffer FMemory;
    int32_t FSize = 0;
    int32_t FOrgSize = 0;
    int32_t FCompSize = 0;
    int64_t FPosition = 0;
    int32_t FCapacity = 0;
    bool FCompressed = false;
};
