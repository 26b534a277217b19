/*
 * Compresses a block into one zlib stream, using several threads for blocks of at least 4 MiB on
 * machines reporting more than one core. The block is cut into 1 MiB pieces, and threads claim
 * them from a shared atomic counter. Packe deflates each piece raw, primed with up to 32 KB of the
 * input before it, and takes the Adler-32 of that piece alone. ParallelDeflate then writes a zlib
 * header, the pieces in order, and their checksums combined into one. A failed piece yields a null
 * result.
 */
#include "pictures/parallel_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Pieces of 1 MiB. ParallelDeflate only splits blocks that are at least four pieces long.
constexpr int64_t Stueck = 1 << 20;
constexpr int64_t Woerterbuch = 32 * 1024;

// One piece's raw deflate bytes and the Adler-32 of its input. Ok stays false if deflateInit2
// fails.
struct TStueck {
    std::vector<unsigned char> Aus;
    uLong Adler = 0;
    bool Ok = false;
};

// Raw deflate of one piece, primed with the input before it; all but the
// last piece end with a sync flush so that the pieces join byte by byte.
void Packe(const char* Daten, int64_t Von, int64_t Bis, bool Letztes, TStueck& Ergebnis)
{
    z_stream z{};
    // Negative window bits give raw deflate with no header or trailer, so the pieces can sit back
    // to back under the single header.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    const auto* ein = reinterpret_cast<const Bytef*>(Daten);
    if (Von > 0) {
        // For the second piece, Von = 1048576, so d = 32768: the dictionary is the 32 KB just
        // before the piece. The first piece gets no dictionary.
        const int64_t d = std::min(Von, Woerterbuch);
        deflateSetDictionary(&z, ein + Von - d, static_cast<uInt>(d));
    }
    const auto laenge = static_cast<uLong>(Bis - Von);
    Ergebnis.Aus.resize(deflateBound(&z, laenge) + 16);
    z.next_in = const_cast<Bytef*>(ein + Von);
    z.avail_in = static_cast<uInt>(laenge);
    int r = Z_OK;
    for (;;) {
        // Output resumes at total_out, so after a resize the bytes already written stay in place.
        z.next_out = Ergebnis.Aus.data() + z.total_out;
        z.avail_out = static_cast<uInt>(Ergebnis.Aus.size() - z.total_out);
        r = deflate(&z, Letztes ? Z_FINISH : Z_SYNC_FLUSH);
        // Until output space is left over, a flushed piece may still owe bytes. The last piece is
        // done only at Z_STREAM_END.
        const bool fertig = Letztes ? r == Z_STREAM_END : (r == Z_OK && z.avail_in == 0 && z.avail_out > 0);
        if (fertig || (r != Z_OK && r != Z_BUF_ERROR))
            break;
        // The output was full, so the buffer is doubled and deflate is called again.
        Ergebnis.Aus.resize(Ergebnis.Aus.size() * 2);
    }
    Ergebnis.Ok = Letztes ? r == Z_STREAM_END : r == Z_OK;
    Ergebnis.Aus.resize(z.total_out);
    deflateEnd(&z);
    Ergebnis.Adler = adler32(adler32(0, nullptr, 0), ein + Von, static_cast<uInt>(laenge));
}

TDeflated InEinemStueck(const char* Data, int64_t Size)
{
    TDeflated result;
    uLongf laenge = compressBound(static_cast<uLong>(Size));
    result.Data.reset(static_cast<char*>(std::malloc(std::max<size_t>(laenge, 1))));
    if (!result.Data)
        return result;
    if (compress2(reinterpret_cast<Bytef*>(result.Data.get()), &laenge, reinterpret_cast<const Bytef*>(Data),
                  static_cast<uLong>(Size), Z_DEFAULT_COMPRESSION) != Z_OK) {
        result.Data.reset();
        return result;
    }
    result.Size = static_cast<int64_t>(laenge);
    return result;
}

}  // namespace

TDeflated ParallelDeflate(const char* Data, int64_t Size)
{
    const unsigned kerne = std::max(1u, std::thread::hardware_concurrency());
    // For example, a 3 MiB block goes to compress2 in a single call.
    if (Size < 4 * Stueck || kerne == 1)
        return InEinemStueck(Data, Size);

    // Rounded up: 5.5 MiB gives 6 pieces, the last of them 0.5 MiB.
    const auto anzahl = static_cast<size_t>((Size + Stueck - 1) / Stueck);
    std::vector<TStueck> stuecke(anzahl);
    std::atomic<size_t> naechstes{0};
    auto arbeite = [&] {
        // Each thread takes the next unclaimed index until none are left, and writes only its own
        // slot.
        for (size_t i = naechstes++; i < anzahl; i = naechstes++) {
            const int64_t von = int64_t(i) * Stueck;
            Packe(Data, von, std::min(Size, von + Stueck), i + 1 == anzahl, stuecke[i]);
        }
    };
    std::vector<std::thread> helfer;
    // The calling thread works as well, so one helper fewer than min(cores, pieces) is started.
    for (unsigned t = 1; t < std::min<size_t>(kerne, anzahl); ++t)
        helfer.emplace_back(arbeite);
    arbeite();
    for (std::thread& t : helfer)
        t.join();

    TDeflated result;
    // Two header bytes plus the four-byte checksum trailer.
    int64_t gesamt = 2 + 4;
    for (const TStueck& s : stuecke) {
        if (!s.Ok)
            return result;
        gesamt += int64_t(s.Aus.size());
    }
    result.Data.reset(static_cast<char*>(std::malloc(static_cast<size_t>(gesamt))));
    if (!result.Data)
        return result;
    char* p = result.Data.get();
    // The header compress2 writes at the default level: deflate, 32 KB
    // window, no preset dictionary.
    *p++ = '\x78';
    *p++ = '\x9C';
    uLong adler = adler32(0, nullptr, 0);
    for (size_t i = 0; i < anzahl; ++i) {
        std::memcpy(p, stuecke[i].Aus.data(), stuecke[i].Aus.size());
        p += stuecke[i].Aus.size();
        const int64_t von = int64_t(i) * Stueck;
        // adler32_combine needs the length of the appended piece: 1 MiB, or the remainder for the
        // last piece.
        adler = adler32_combine(adler, stuecke[i].Adler, static_cast<z_off_t>(std::min(Size, von + Stueck) - von));
    }
    // The trailer holds the checksum most significant byte first.
    for (int shift = 24; shift >= 0; shift -= 8)
        *p++ = static_cast<char>((adler >> shift) & 0xFF);
    result.Size = gesamt;
    return result;
}
