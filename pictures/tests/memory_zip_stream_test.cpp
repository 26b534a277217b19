/*
 * Tests TMemoryZipStream, a memory stream whose content can be deflated and inflated in place and
 * saved or loaded with a nine-byte header (original size, compressed size, flag) ahead of the
 * content. The tests cover capacity growth in 8192-byte blocks, the rules for seeking, reading,
 * writing and resizing, round trips through the stream form, zlib compatibility for large content,
 * the plain form, and the rejection of damaged headers or content with EReadError. Muster, Deflate
 * and Kopf build inputs and expected bytes, and ErwarteLesefehler checks the error.
 */
#include "pictures/memory_zip_stream.h"

#include "platform/vcl/exceptions.h"
#include "testing/test_env.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <functional>

namespace {

QByteArray Muster(int Anzahl)
{
    QByteArray b(Anzahl, Qt::Uninitialized);
    for (int i = 0; i < Anzahl; ++i)
        b[i] = static_cast<char>((i * 7) % 13);
    return b;
}

QByteArray Deflate(const QByteArray& Daten)
{
    // compressBound gives the worst-case size; compress2 then sets laenge to the real length,
    // which the trim below uses.
    uLongf laenge = compressBound(static_cast<uLong>(Daten.size()));
    QByteArray aus(static_cast<int>(laenge), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(aus.data()), &laenge, reinterpret_cast<const Bytef*>(Daten.constData()),
              static_cast<uLong>(Daten.size()), Z_DEFAULT_COMPRESSION);
    return aus.left(static_cast<int>(laenge));
}

QByteArray Kopf(uint32_t Org, uint32_t Komp, uint8_t Flag)
{
    TMemoryStream s;
    // The fields are 4 + 4 + 1 bytes, which gives the nine-byte header the tests compare.
    s.WriteNumber(Org);
    s.WriteNumber(Komp);
    s.WriteNumber(Flag);
    return s.Bytes();
}

// Fails when no exception comes; only EReadError is caught, and its message must be
// "Stream-Lesefehler".
void ErwarteLesefehler(const std::function<void()>& Aktion, const char* Fall)
{
    try {
        Aktion();
        ADD_FAILURE() << Fall << ": no exception";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Stream-Lesefehler")) << Fall;
    }
}

}  // namespace

TEST(TMemoryZipStream, CapacityGrowsInWholeBlocks)
{
    const struct {
        int Bytes, Kapazitaet;
    } faelle[] = {{1, 8192}, {8192, 8192}, {8193, 16384}, {0, 0}};
    for (const auto& f : faelle) {
        TMemoryZipStream s;
        s.SetSize(f.Bytes);
        EXPECT_EQ(s.Capacity(), f.Kapazitaet) << f.Bytes;
        EXPECT_EQ(s.Size(), f.Bytes);
    }
    TMemoryZipStream s;
    const QByteArray daten = Muster(8193);
    EXPECT_EQ(s.Write(daten.constData(), 1), 1);
    EXPECT_EQ(s.Capacity(), 8192);
    // Writing at position 1 raises the size to 8193, which needs a second block.
    EXPECT_EQ(s.Write(daten.constData() + 1, 8192), 8192);
    EXPECT_EQ(s.Capacity(), 16384);
    EXPECT_EQ(QByteArray(s.Memory(), 8193), daten);
    // Clear frees the memory and resets size and position.
    s.Clear();
    EXPECT_EQ(s.Capacity(), 0);
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}

TEST(TMemoryZipStream, ReadWriteSeekAndSetSizeRules)
{
    TMemoryZipStream s;
    const QByteArray daten = Muster(100);
    s.WriteBuffer(daten.constData(), daten.size());
    char puffer[200];
    // Seek does not clamp; reading outside the content gives nothing.
    EXPECT_EQ(s.Seek(-5, TSeekOrigin::soBeginning), -5);
    EXPECT_EQ(s.Read(puffer, 10), 0);
    EXPECT_EQ(s.Write(puffer, 3), 0);
    // The offset is measured from the size 100: 100 + 50 = 150, and then 150 − 160 = −10.
    EXPECT_EQ(s.Seek(50, TSeekOrigin::soEnd), 150);
    EXPECT_EQ(s.Read(puffer, 10), 0);
    EXPECT_EQ(s.Seek(-160, TSeekOrigin::soCurrent), -10);
    EXPECT_EQ(s.Seek(90, TSeekOrigin::soBeginning), 90);
    // From 90 of 100, only 10 of the 200 requested bytes are left; a negative count reads nothing.
    EXPECT_EQ(s.Read(puffer, 200), 10);
    EXPECT_EQ(s.Read(puffer, -1), 0);
    // Writing beyond the end fills the gap's place and grows the size.
    s.SetPosition(120);
    EXPECT_EQ(s.Write(daten.constData(), 5), 5);
    EXPECT_EQ(s.Size(), 125);
    // A size below the position moves the position to the end.
    s.SetSize(40);
    EXPECT_EQ(s.Position(), 40);
    EXPECT_EQ(QByteArray(s.Memory(), 40), daten.left(40));
    s.SetPosition(10);
    // Growing the size leaves a position that is already inside the content where it was.
    s.SetSize(60);
    EXPECT_EQ(s.Position(), 10);
}

TEST(TMemoryZipStream, CompressedRoundTripAndStreamForm)
{
    const QByteArray daten = Muster(50000);
    TMemoryZipStream s;
    s.WriteBuffer(daten.constData(), daten.size());
    s.SetPosition(7);
    // Compress keeps the position at 7 and records the original size; afterwards the size is the
    // compressed size.
    s.Compress();
    EXPECT_TRUE(s.Compressed());
    EXPECT_EQ(s.Position(), 7);
    EXPECT_EQ(s.OrgSize(), 50000);
    EXPECT_EQ(s.CompSize(), s.Size());
    EXPECT_LT(s.Size(), 50000);

    // Through the stream form and back, from a source standing elsewhere.
    TMemoryStream form;
    form.WriteBytes("vorne");
    form.SetPosition(0);
    // The form is emptied first, so the header starts at byte 0 for the check below.
    form.SetSize(0);
    s.SaveToStream(form);
    EXPECT_EQ(form.Bytes().left(9), Kopf(50000, uint32_t(s.CompSize()), 1));
    TMemoryZipStream t;
    form.SetPosition(form.Size());
    // The source stands at its end, yet t gets the whole content, so loading does not start from
    // the source's position.
    t.LoadFromStream(form);
    EXPECT_TRUE(t.Compressed());
    t.Decompress();
    EXPECT_FALSE(t.Compressed());
    EXPECT_EQ(QByteArray(t.Memory(), int(t.Size())), daten);
}

TEST(TMemoryZipStream, LargeContentIsOneZlibStreamForAnyInflater)
{
    // Several pieces of a megabyte, the last one short, with repeats that
    // reach across the piece borders.
    QByteArray daten(int(5.5 * 1024 * 1024), Qt::Uninitialized);
    uint32_t zufall = 1;
    for (int i = 0; i < daten.size(); ++i) {
        zufall = zufall * 1103515245u + 12345u;
        // Every third 4096-byte block is pseudo-random; the others copy block 0. The repeats
        // therefore span the megabyte piece borders.
        daten[i] = (i / 4096) % 3 == 0 ? char(zufall >> 24) : daten[i % 4096];
    }
    TMemoryZipStream s;
    s.WriteBuffer(daten.constData(), daten.size());
    s.Compress();
    ASSERT_GT(s.Size(), 2);
    // The content starts with a zlib header, not with raw deflate data.
    EXPECT_EQ(uint8_t(s.Memory()[0]), 0x78);
    EXPECT_EQ(uint8_t(s.Memory()[1]), 0x9C);

    uLongf laenge = static_cast<uLongf>(daten.size());
    QByteArray aus(daten.size(), Qt::Uninitialized);
    // zlib's one-shot uncompress reads the whole content in one call.
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(aus.data()), &laenge, reinterpret_cast<const Bytef*>(s.Memory()),
                         static_cast<uLong>(s.Size())),
              Z_OK);
    EXPECT_EQ(int(laenge), daten.size());
    EXPECT_TRUE(aus == daten);
    // The pieces see the bytes before them: no worse than one piece.
    EXPECT_LT(s.Size(), Deflate(daten).size() * 101 / 100);

    s.Decompress();
    EXPECT_TRUE(QByteArray(s.Memory(), int(s.Size())) == daten);
}

TEST(TMemoryZipStream, PlainContentKeepsItsBytes)
{
    const QByteArray daten = Muster(300);
    TMemoryZipStream s;
    s.WriteBuffer(daten.constData(), daten.size());
    TMemoryStream form;
    s.SaveToStream(form);
    EXPECT_EQ(form.Bytes(), Kopf(300, 300, 0) + daten);
    TMemoryZipStream t;
    t.LoadFromStream(form);
    EXPECT_FALSE(t.Compressed());
    EXPECT_EQ(QByteArray(t.Memory(), int(t.Size())), daten);
    // Saved again, the same bytes behind the header.
    TMemoryStream wieder;
    t.SaveToStream(wieder);
    EXPECT_EQ(wieder.Bytes().mid(9), daten);
}

TEST(TMemoryZipStream, DamagedStreamFormsAreReadErrors)
{
    // One MiB of zeros deflates to under 2048 bytes, which keeps the damaged-content cases small.
    const QByteArray gepackt = Deflate(QByteArray(1 << 20, '\0'));
    ASSERT_LT(gepackt.size(), 2048);
    const struct {
        const char* Fall;
        QByteArray Bytes;
    } faelle[] = {
        {"claims 2 GB plain", Kopf(0x80000000u, 0, 0) + QByteArray(16, 'x')},
        {"claims 2 GB compressed", Kopf(100, 0x80000000u, 1) + QByteArray(16, 'x')},
        {"compressed size past the end", Kopf(100, 200, 1) + QByteArray(100, 'x')},
        {"unknown flag", Kopf(1, 1, 7) + QByteArray(1, 'x')},
        {"short header", QByteArray(5, '\0')},
    };
    for (const auto& f : faelle) {
        TMemoryStream quelle;
        quelle.WriteBytes(f.Bytes);
        TMemoryZipStream s;
        ErwarteLesefehler([&] { s.LoadFromStream(quelle); }, f.Fall);
        // A capacity of 0 shows that nothing was allocated for the rejected input.
        EXPECT_EQ(s.Capacity(), 0) << f.Fall;
    }

    // Content that inflates beyond its stated size, or to less, or is no
    // zlib data: nothing but the stated size is allocated.
    const struct {
        const char* Fall;
        uint32_t Org;
        QByteArray Daten;
    } inhalte[] = {
        {"inflates past the stated size", 512, gepackt},
        {"inflates to less", 2u << 20, gepackt},
        {"no zlib data", 100, QByteArray(64, 'x')},
        {"cut short", 1u << 20, gepackt.left(gepackt.size() / 2)},
    };
    for (const auto& f : inhalte) {
        TMemoryStream quelle;
        quelle.WriteBytes(Kopf(f.Org, uint32_t(f.Daten.size()), 1) + f.Daten);
        TMemoryZipStream s;
        s.LoadFromStream(quelle);
        ErwarteLesefehler([&] { s.Decompress(); }, f.Fall);
        // A failed inflate leaves the content marked as compressed.
        EXPECT_TRUE(s.Compressed()) << f.Fall;
    }
    // Content of unknown size stops at its limit.
    TMemoryZipStream s;
    s.WriteBuffer(gepackt.constData(), gepackt.size());
    // The compressed size and the flag are set by hand, and the original size is left unset, so
    // the size limit comes from the argument to Decompress.
    s.SetCompSize(int32_t(gepackt.size()));
    s.SetCompressed(true);
    // The 4096-byte limit is below the 1 MiB the data inflates to, so decompression throws; a
    // limit of exactly 1 MiB succeeds.
    ErwarteLesefehler([&] { s.Decompress(4096); }, "limit");
    s.Decompress(1 << 20);
    EXPECT_EQ(s.Size(), 1 << 20);
}

TEST(TMemoryZipStream, Files)
{
    const QString pfad = zk::testing::MakeTestDir(QStringLiteral("zipstream")) + QStringLiteral("/a.bin");
    TMemoryZipStream s;
    const QByteArray daten = Muster(1000);
    s.WriteBuffer(daten.constData(), daten.size());
    s.Compress();
    // The compressed content goes through a file and back, then is inflated to the original bytes.
    s.SaveToFile(pfad);
    TMemoryZipStream t;
    t.LoadFromFile(pfad);
    t.Decompress();
    EXPECT_EQ(QByteArray(t.Memory(), int(t.Size())), daten);
}
