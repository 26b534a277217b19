/*
 * Reads and writes TZG files. TTZGSchluessel turns version and seed into a byte keystream that is
 * XOR-ed over the header and then the payload in one continuous run, so writer and reader must
 * apply one key object in that order. LoadFromStream checks the version, skips the S block,
 * unscrambles the header and checks L, T and P against the header and the stream before reading
 * further. It then rebuilds the notice, inflates the payload up to a size limit and loads it as a
 * BMP. SaveToStream does the reverse, with the seed taken from the header and payload lengths.
 */
#include "pictures/tzg_image.h"

#include "pictures/memory_zip_stream.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/picture_limit.h"

#include <algorithm>

namespace {

// A BMP file's own bytes besides its pixels: file header, the largest info
// header and a full palette.
constexpr int64_t BmpKopfGrenze = 14 + 124 + 256 * 4;
// The most a payload may inflate to: a BMP of the largest picture a file
// may give, at 32 bits a pixel.
constexpr int64_t TzgGrenze = MaxPicturePixels * 4 + BmpKopfGrenze;
// The longest notice whose header still has a 16-bit length.
constexpr int HinweisGrenze = 65535 - 2 - 2 - 4;

[[noreturn]] void Lesefehler()
{
    throw EReadError(QString::fromUtf8(vcl_messages::SReadError));
}

// Little-endian; callers keep i + 1 inside b.
uint16_t Wort(const QByteArray& b, int i)
{
    return static_cast<uint16_t>(uint8_t(b[i]) | uint8_t(b[i + 1]) << 8);
}

uint32_t Langwort(const QByteArray& b, int i)
{
    return uint32_t(Wort(b, i)) | uint32_t(Wort(b, i + 2)) << 16;
}

void AnfuegenWort(QByteArray& b, uint16_t w)
{
    b += static_cast<char>(w & 0xFF);
    b += static_cast<char>(w >> 8);
}

}  // namespace

// Version 1: a linear congruential generator, its top byte. Version 2: a
// xorshift generator whose state is spread by a multiplication.
TTZGSchluessel::TTZGSchluessel(uint8_t Version, uint32_t Seed) : FVersion(Version == 1 ? 1 : 2), FZustand(Seed)
{
    if (FVersion == 2) {
        FZustand ^= 0x6D2B79F5u;
        // A xorshift state of 0 stays 0 for ever, so it is replaced.
        if (FZustand == 0)
            FZustand = 0x6D2B79F5u;
    }
}

uint8_t TTZGSchluessel::Next()
{
    // Version 1 keeps the state's top byte after each step.
    if (FVersion == 1) {
        FZustand = FZustand * 134775813u + 1u;
        return static_cast<uint8_t>(FZustand >> 24);
    }
    FZustand ^= FZustand << 13;
    FZustand ^= FZustand >> 17;
    FZustand ^= FZustand << 5;
    return static_cast<uint8_t>((FZustand * 0x9E3779B1u) >> 24);
}

// Each call consumes Anzahl bytes of the stream, so a following call continues where this one
// stopped.
void TTZGSchluessel::Anwenden(char* Daten, int64_t Anzahl)
{
    for (int64_t i = 0; i < Anzahl; ++i)
        Daten[i] = static_cast<char>(Daten[i] ^ Next());
}

TTZGImage::TTZGImage() : FCopyright(QString::fromLatin1(Hinweis)) {}

void TTZGImage::LoadFromStream(TStream& Stream)
{
    const uint8_t version = Stream.ReadNumber<uint8_t>();
    if (version > 2)
        throw EStreamError(QString::fromUtf8(STzgVersion).arg(version));
    const uint32_t seed = Stream.ReadNumber<uint32_t>();
    // The reserved word is read and ignored.
    Stream.ReadNumber<uint16_t>();
    const uint16_t s = Stream.ReadNumber<uint16_t>();
    // Keeps the skip inside the stream.
    if (s > Stream.Remaining())
        Lesefehler();
    Stream.Seek(s, TSeekOrigin::soCurrent);
    const uint16_t h = Stream.ReadNumber<uint16_t>();
    QByteArray kopf = Stream.ReadBytes(h);

    TTZGSchluessel schluessel(version, seed);
    schluessel.Anwenden(kopf.data(), kopf.size());
    // Each bound below uses H, so every Wort and Langwort read stays inside kopf: L = 6 and T = 0
    // need H of at least 2 + 6 + 2 + 0 + 4 = 14.
    if (h < 2)
        Lesefehler();
    const int l = Wort(kopf, 0);
    if (2 + l + 2 > h)
        Lesefehler();
    const int t = Wort(kopf, 2 + l);
    if (2 + l + 2 + t + 4 > h)
        Lesefehler();
    const uint32_t p = Langwort(kopf, 4 + l + t);
    // Checked before any payload memory is taken.
    if (p > Stream.Remaining())
        Lesefehler();

    // The notice: L characters, of which the first L bytes were stored.
    QString hinweis(l, QChar(0));
    for (int i = 0; i < l; ++i) {
        const char16_t c = hinweis[i / 2].unicode();
        const char16_t b = static_cast<uint8_t>(kopf[2 + i]);
        // Even byte i fills the low byte of character i / 2, odd ones the high byte, so bytes Z,
        // 0, e, 0 with L = 4 give "Ze" followed by two NUL characters.
        hinweis[i / 2] = QChar(i % 2 == 0 ? char16_t((c & 0xFF00) | b) : char16_t((c & 0x00FF) | b << 8));
    }

    TMemoryZipStream zip;
    zip.SetSize(p);
    Stream.ReadBuffer(zip.Memory(), p);
    schluessel.Anwenden(zip.Memory(), p);
    zip.SetCompSize(static_cast<int32_t>(p));
    zip.SetCompressed(true);
    // TzgGrenze bounds what the payload may inflate to.
    zip.Decompress(TzgGrenze);
    zip.SetPosition(0);
    TBitmap::LoadFromStream(zip);
    // Set only after the bitmap loaded, so a failure leaves version and notice as they were.
    FVersion = version;
    FCopyright = hinweis;
}

void TTZGImage::SaveToStream(TStream& Stream)
{
    TMemoryZipStream zip;
    TBitmap::SaveToStream(zip);
    zip.Compress();

    // Truncated so that the header length fits the 16-bit H.
    const QString hinweis = FCopyright.left(HinweisGrenze);
    const int l = static_cast<int>(hinweis.size());
    QByteArray kopf;
    AnfuegenWort(kopf, static_cast<uint16_t>(l));
    // Only the first L bytes of the UTF-16LE text are written: eight characters store the first
    // four.
    for (int i = 0; i < l; ++i) {
        const char16_t c = hinweis[i / 2].unicode();
        kopf += static_cast<char>(i % 2 == 0 ? c & 0xFF : c >> 8);
    }
    // T = 0: the header has no skip block.
    AnfuegenWort(kopf, 0);
    const auto p = static_cast<uint32_t>(zip.CompSize());
    AnfuegenWort(kopf, static_cast<uint16_t>(p & 0xFFFF));
    AnfuegenWort(kopf, static_cast<uint16_t>(p >> 16));

    const auto seed = static_cast<uint32_t>(kopf.size()) + p;
    TTZGSchluessel schluessel(FVersion, seed);
    schluessel.Anwenden(kopf.data(), kopf.size());
    // Header before payload, the order the reader undoes them in.
    schluessel.Anwenden(zip.Memory(), zip.Size());

    Stream.WriteNumber<uint8_t>(FVersion);
    Stream.WriteNumber<uint32_t>(seed);
    Stream.WriteNumber<uint16_t>(0);
    // S = 0: no skip block before the header.
    Stream.WriteNumber<uint16_t>(0);
    Stream.WriteNumber<uint16_t>(static_cast<uint16_t>(kopf.size()));
    Stream.WriteBytes(kopf);
    Stream.WriteBuffer(zip.Memory(), zip.Size());
}
