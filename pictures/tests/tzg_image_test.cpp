/*
 * Tests reading and writing of TTZGImage, mostly with files built byte by byte so that every field
 * can be set, including lengths that lie. Bild fills a 24-bit bitmap with a fixed pattern, and
 * BmpBytes and Deflate turn it into a zlib payload. TTzgBau lays out the plain part and the
 * header, and scrambles header then payload with one TTZGSchluessel. Lade and Speichere move files
 * through memory streams. The tests compare pixels, notice and header fields, and check that
 * damaged input throws and leaves the picture empty with its default notice.
 */
#include "pictures/tzg_image.h"

#include "pictures/picture_formats.h"
#include "platform/vcl/exceptions.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

void Bild(TBitmap& Bitmap, int Breite, int Hoehe)
{
    Bitmap.SetPixelFormat(pf24bit);
    Bitmap.SetSize(Breite, Hoehe);
    // Red x * 37 mod 256, green y * 11 mod 256 and blue 0x55, so neighbouring pixels differ and a
    // misplaced one shows.
    for (int y = 0; y < Hoehe; ++y)
        for (int x = 0; x < Breite; ++x)
            Bitmap.Handle().setPixel(x, y, 0xFF000000u | uint32_t(x * 37 % 256) << 16 | uint32_t(y * 11 % 256) << 8 | 0x55);
}

QByteArray BmpBytes(TBitmap& Bitmap)
{
    TMemoryStream s;
    // The qualified call bypasses any override and writes a plain BMP.
    Bitmap.TBitmap::SaveToStream(s);
    return s.Bytes();
}

QByteArray Deflate(const QByteArray& Daten)
{
    // compressBound is the worst case; compress2 writes the real length back into laenge, and the
    // result is cut to it.
    uLongf laenge = compressBound(static_cast<uLong>(Daten.size()));
    QByteArray aus(static_cast<int>(laenge), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(aus.data()), &laenge, reinterpret_cast<const Bytef*>(Daten.constData()),
              static_cast<uLong>(Daten.size()), Z_DEFAULT_COMPRESSION);
    return aus.left(static_cast<int>(laenge));
}

// Appends the low Bytes bytes of w, low byte first: w = 0x1234 gives 0x34, 0x12.
void Wort(QByteArray& b, uint32_t w, int Bytes = 2)
{
    for (int i = 0; i < Bytes; ++i)
        b += static_cast<char>((w >> (8 * i)) & 0xFF);
}

// A TZG file laid out by hand: the notice bytes as given, skip blocks of S
// and T bytes, the fields of the header as stated (P and H may lie).
struct TTzgBau {
    uint8_t Version = 2;
    uint32_t Seed = 4711;
    QByteArray Hinweis{"Z\0e\0i\0", 6};
    int S = 0, T = 0;
    QByteArray Nutzlast;
    int64_t P = -1;  // -1: the payload's length
    int64_t L = -1;  // -1: the notice's length
    int64_t H = -1;  // -1: the header's length

    // Header and payload are scrambled by the same key, header first, so the payload continues the
    // keystream where the header left off, as the reader expects.
    QByteArray Datei() const
    {
        QByteArray kopf;
        Wort(kopf, uint32_t(L < 0 ? Hinweis.size() : L));
        kopf += Hinweis;
        Wort(kopf, uint32_t(T));
        kopf += QByteArray(T, '#');
        Wort(kopf, uint32_t(P < 0 ? Nutzlast.size() : P), 4);
        QByteArray nutz = Nutzlast;
        TTZGSchluessel schluessel(Version, Seed);
        schluessel.Anwenden(kopf.data(), kopf.size());
        schluessel.Anwenden(nutz.data(), nutz.size());
        QByteArray d;
        Wort(d, Version, 1);
        Wort(d, Seed, 4);
        Wort(d, 0);
        Wort(d, uint32_t(S));
        d += QByteArray(S, '*');
        Wort(d, uint32_t(H < 0 ? kopf.size() : H));
        return d + kopf + nutz;
    }
};

void Lade(TTZGImage& Bild, const QByteArray& Datei)
{
    TMemoryStream s;
    s.WriteBytes(Datei);
    // Writing leaves the position at the end; the reader starts at 0.
    s.SetPosition(0);
    Bild.LoadFromStream(s);
}

QByteArray Speichere(TTZGImage& Bild)
{
    TMemoryStream s;
    Bild.SaveToStream(s);
    return s.Bytes();
}

// Little-endian read of Bytes bytes at offset i.
uint32_t Zahl(const QByteArray& b, int i, int Bytes)
{
    uint32_t w = 0;
    for (int k = 0; k < Bytes; ++k)
        w |= uint32_t(uint8_t(b[i + k])) << (8 * k);
    return w;
}

}  // namespace

TEST(TTZGImage, NewPictureCarriesTheNoticeAndVersion2)
{
    TTZGImage bild;
    EXPECT_EQ(bild.Copyright(), QString::fromLatin1(TTZGImage::Hinweis));
    EXPECT_EQ(bild.Version(), 2);
}

TEST(TTZGImage, LaterVersionIsRefused)
{
    TTZGImage bild;
    try {
        // Only the version byte matters: it is checked before any other field is read.
        Lade(bild, QByteArray("\x03", 1) + QByteArray(20, '\0'));
        FAIL() << "no exception";
    } catch (const EStreamError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Eine TZG-Datei der Version 3 kann nicht gelesen werden!"));
    }
    EXPECT_TRUE(bild.Empty());
}

TEST(TTZGImage, HandBuiltFileWithSkipBlocksReads)
{
    TBitmap quelle;
    Bild(quelle, 9, 4);
    TTzgBau bau;
    bau.S = 5;
    bau.T = 3;
    bau.Nutzlast = Deflate(BmpBytes(quelle));
    TTZGImage bild;
    // The reader must step over 5 bytes before H and 3 bytes inside the header.
    Lade(bild, bau.Datei());
    ASSERT_EQ(bild.Width(), 9);
    ASSERT_EQ(bild.Height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(bild.Handle().pixel(x, y), quelle.Handle().pixel(x, y)) << x << "," << y;
    // Six bytes of notice: three characters, each half stored.
    EXPECT_EQ(bild.Copyright(), QString::fromUtf16(u"Zei\0\0\0", 6));
}

TEST(TTZGImage, NoticeTakesOneByteACharacterAndSurvivesReadAndWrite)
{
    TTZGImage bild;
    Bild(bild, 3, 3);
    bild.SetCopyright(QStringLiteral("Zeitkorb"));
    const QByteArray datei = Speichere(bild);
    // Offsets of the plain part: version 0, seed 1 to 4, reserved word 5 and 6, S 7 and 8 (0
    // here), H 9 and 10, header from 11.
    const uint32_t seed = Zahl(datei, 1, 4);
    const int h = int(Zahl(datei, 9, 2));
    QByteArray kopf = datei.mid(11, h);
    TTZGSchluessel(2, seed).Anwenden(kopf.data(), kopf.size());
    EXPECT_EQ(Zahl(kopf, 0, 2), 8u);
    // Eight characters give L = 8 but only eight bytes, the UTF-16LE text of the first four.
    EXPECT_EQ(kopf.mid(2, 8), QByteArray("Z\0e\0i\0t\0", 8));
    // L word, 8 notice bytes, T word with no skip bytes, 4-byte P: 16.
    EXPECT_EQ(h, 2 + 8 + 2 + 4);
    const uint32_t p = Zahl(kopf, 12, 4);
    EXPECT_EQ(datei.size(), 11 + h + int(p));
    // The writer derives the seed from the header and payload lengths.
    EXPECT_EQ(seed, uint32_t(h) + p);

    TTZGImage wieder;
    Lade(wieder, datei);
    // The reader sizes the notice by L, so it again has eight characters, the last four being NUL.
    EXPECT_EQ(wieder.Copyright().size(), 8);
    const QByteArray nochmal = Speichere(wieder);
    QByteArray kopf2 = nochmal.mid(11, int(Zahl(nochmal, 9, 2)));
    TTZGSchluessel(2, Zahl(nochmal, 1, 4)).Anwenden(kopf2.data(), kopf2.size());
    // The second write stores the same L and notice bytes.
    EXPECT_EQ(kopf2.left(10), kopf.left(10));
}

TEST(TTZGImage, WriteThenReadKeepsEveryPixelInBothVersions)
{
    for (uint8_t version : {1, 2}) {
        TTZGImage bild;
        Bild(bild, 31, 17);
        bild.SetVersion(version);
        const QByteArray datei = Speichere(bild);
        EXPECT_EQ(uint8_t(datei[0]), version);
        TTZGImage wieder;
        Lade(wieder, datei);
        EXPECT_EQ(wieder.Version(), version);
        ASSERT_EQ(wieder.Width(), 31);
        ASSERT_EQ(wieder.Height(), 17);
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 31; ++x)
                ASSERT_EQ(wieder.Handle().pixel(x, y), bild.Handle().pixel(x, y)) << int(version);
    }
    // The two keystreams differ.
    TTZGSchluessel a(1, 99), b(2, 99);
    int gleich = 0;
    for (int i = 0; i < 64; ++i)
        gleich += a.Next() == b.Next();
    EXPECT_LT(gleich, 8);
}

TEST(TTZGImage, DamagedFilesAreReadErrors)
{
    TBitmap quelle;
    Bild(quelle, 4, 4);
    const QByteArray nutz = Deflate(BmpBytes(quelle));
    const auto bau = [&](auto Aendern) {
        TTzgBau b;
        b.Nutzlast = nutz;
        Aendern(b);
        return b.Datei();
    };
    const struct {
        const char* Fall;
        QByteArray Datei;
    } faelle[] = {
        {"S beyond the end", bau([](TTzgBau& b) { b.S = 5; }).left(12)},
        {"H beyond the end", bau([](TTzgBau& b) { b.H = 60000; })},
        {"P beyond the end", bau([](TTzgBau& b) { b.P = 0x7FFFFFFF; })},
        {"L beyond H - 2", bau([](TTzgBau& b) { b.L = 40; })},
        {"T beyond the header", bau([](TTzgBau& b) { b.T = 2; b.H = 2 + 6 + 2 + 2; })},
        {"header shorter than L", bau([](TTzgBau& b) { b.H = 1; })},
        {"cut payload", bau([](TTzgBau&) {}).chopped(4)},
    };
    for (const auto& f : faelle) {
        TTZGImage bild;
        try {
            Lade(bild, f.Datei);
            ADD_FAILURE() << f.Fall << ": no exception";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Stream-Lesefehler")) << f.Fall;
        }
        // The reader assigns its fields only after the whole file loaded, so a failure leaves the
        // defaults.
        EXPECT_TRUE(bild.Empty()) << f.Fall;
        EXPECT_EQ(bild.Copyright(), QString::fromLatin1(TTZGImage::Hinweis)) << f.Fall;
    }
}

TEST(TTZGImage, PictureLoadingReadsTzgFiles)
{
    // Registers the picture formats; DonePictureFormats below removes them again, after which the
    // description is empty.
    InitPictureFormats();
    EXPECT_EQ(TPicture::FileFormatDescription(QStringLiteral("tzg")), QStringLiteral("Lumak's Grafik Format"));
    TTZGImage bild;
    Bild(bild, 5, 6);
    const QString pfad = zk::testing::MakeTestDir(QStringLiteral("tzg")) + QStringLiteral("/bild.tzg");
    bild.SaveToFile(pfad);
    const auto grafik = TPicture::LoadFromFile(pfad);
    // Loading by file must give the TZG class, not just any picture.
    const auto* tzg = dynamic_cast<TTZGImage*>(grafik.get());
    ASSERT_NE(tzg, nullptr);
    EXPECT_EQ(tzg->Width(), 5);
    EXPECT_EQ(tzg->Handle().pixel(4, 5), bild.Handle().pixel(4, 5));
    DonePictureFormats();
    EXPECT_TRUE(TPicture::FileFormatDescription(QStringLiteral("tzg")).isEmpty());
}
