/*
 * Tests TGPTexture and the TGPTextures library. A texture's identity is PictureHash of its file
 * bytes plus their size, and unknown names or identities resolve to the grey GPNoTexture
 * placeholder. Used textures are written as records and read back, fills tile from the origin and
 * can be turned, and Load scans folders through a loader that WaitForLoader waits for. The last
 * tests use the program-wide GPTextures, set up by InitGPTextures and torn down by DoneGPTextures.
 * Painted draws onto a white 20 × 20 bitmap.
 */
#include "drawing/texture_library.h"

#include "base/filer.h"
#include "drawing/gp_pictures.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/string_list.h"
#include "drawing/tests/picture_fixtures.h"
#include "testing/test_env.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using picture_fixtures::Bytes;
using picture_fixtures::WriteFile;

// An 8 × 4 PNG: the left half red, the right half blue.
QByteArray HalvesPng()
{
    TGPBitmap tile(8, 4, PixelFormat32bppARGB);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            tile.SetPixel(x, y, x < 4 ? 0xFFFF0000 : 0xFF0000FF);
    TMemoryStream stream;
    SaveGPBitmapAsPng(tile, stream);
    return stream.Bytes();
}

// A 20 × 20 white surface filled by Fill through a pixel-mode context.
template <typename FillFn>
TGPBitmap Painted(FillFn Fill)
{
    TGPBitmap bitmap(20, 20, PixelFormat32bppARGB);
    bitmap.NativeImage().fill(0xFFFFFFFFu);
    QPainter painter(&bitmap.NativeImage());
    {
        TMyGraphics graphics(&painter, false, true);
        Fill(graphics);
    }
    painter.end();
    return bitmap;
}

ARGB Pixel(const TGPBitmap& bitmap, int x, int y)
{
    ARGB c = 0;
    bitmap.GetPixel(x, y, c);
    return c;
}

QByteArray Written(TGPTextures& library)
{
    TMemoryStream stream;
    {
        TWriter writer(stream);
        library.Write(writer);
    }
    return stream.Bytes();
}

}  // namespace

// PictureHash adds the bytes as little-endian 32-bit words modulo 2^32 and drops a tail shorter
// than four bytes. So 1 + 2 = 3 with FF FF ignored, 0xFFFFFFFF + 2 wraps to 1, and an empty array
// gives 0.
TEST(TextureIdentity, SumOfLittleEndianWordsWrapsAndIgnoresTrailingBytes)
{
    EXPECT_EQ(PictureHash(Bytes({1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF})), 3u);
    EXPECT_EQ(PictureHash(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0})), 1u);
    EXPECT_EQ(PictureHash(Bytes({0x78, 0x56, 0x34, 0x12})), 0x12345678u);
    EXPECT_EQ(PictureHash(QByteArray()), 0u);

    const QString name = zk::testing::MakeTestDir("texture-identity") + "/Zehn.Bytes.bmp";
    ASSERT_TRUE(WriteFile(name, Bytes({1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF})));
    // A texture takes its hash and size from the file bytes, whatever format the name claims. Name
    // drops only the last suffix, so 'Zehn.Bytes.bmp' gives 'Zehn.Bytes'.
    TGPTexture texture(name);
    EXPECT_EQ(texture.Hash(), 3u);
    EXPECT_EQ(texture.Size(), 10);
    EXPECT_EQ(texture.Name(), "Zehn.Bytes");
    EXPECT_EQ(texture.Filename(), "Zehn.Bytes.bmp");
}

TEST(TextureLibrary, UsedTexturesWrittenInIdentityOrderAndReadBack)
{
    const QString dir = zk::testing::MakeTestDir("texture-records");
    // Sums 0x80000001, 5 and 7: the first takes the 64-bit integer form.
    ASSERT_TRUE(WriteFile(dir + "/hoch.png", Bytes({1, 0, 0, 0x80})));
    ASSERT_TRUE(WriteFile(dir + "/fuenf.png", Bytes({5, 0, 0, 0})));
    ASSERT_TRUE(WriteFile(dir + "/sieben.png", Bytes({7, 0, 0, 0})));
    TGPTextures library;
    TGPTexture* hoch = library.AddItem(dir + "/hoch.png");
    library.AddItem(dir + "/fuenf.png");
    TGPTexture* sieben = library.AddItem(dir + "/sieben.png");
    // Only hoch and sieben are marked used, so fuenf does not appear in the written bytes.
    hoch->SetUsed(true);
    sieben->SetUsed(true);

    const QByteArray bytes = Written(library);
    // Each record is vaTrue, the hash, the name, the file name and a size-prefixed copy of the
    // file bytes. sieben (7) comes before hoch (0x80000001), and a vaFalse ends the list.
    const QByteArray expected = Bytes({vaTrue, vaInt8, 7, vaString, 6, 's', 'i', 'e', 'b', 'e', 'n', vaString, 10, 's',
                                       'i', 'e', 'b', 'e', 'n', '.', 'p', 'n', 'g', vaInt8, 4, 7, 0, 0, 0,
                                       vaTrue, vaInt64, 1, 0, 0, 0x80, 0, 0, 0, 0, vaString, 4, 'h', 'o', 'c', 'h',
                                       vaString, 8, 'h', 'o', 'c', 'h', '.', 'p', 'n', 'g', vaInt8, 4, 1, 0, 0, 0x80,
                                       vaFalse});
    EXPECT_EQ(bytes, expected);

    TMemoryStream stream;
    // An identity is appended after the list, so GetItem(reader) can resolve it against what Read
    // has just added.
    stream.WriteBytes(bytes + Bytes({vaInt64, 1, 0, 0, 0x80, 0, 0, 0, 0, vaInt8, 4}));
    stream.SetPosition(0);
    TReader reader(stream);
    TGPTextures other;
    other.Read(reader);
    EXPECT_EQ(other.Count(), 2);
    TGPTexture* back = other.GetItem(reader);
    EXPECT_EQ(back->Hash(), 0x80000001u);
    EXPECT_EQ(back->Name(), "hoch");
    EXPECT_EQ(back->Filename(), "hoch.png");
    EXPECT_EQ(back->Size(), 4);

    // A texture the library has already leaves it as it is.
    stream.SetPosition(0);
    TReader again(stream);
    // Reading into the library that already holds hoch keeps the count at 3 and the original hoch
    // object.
    library.Read(again);
    EXPECT_EQ(library.Count(), 3);
    EXPECT_EQ(library.GetItem(0x80000001u, 4), hoch);

    // With nothing used, only the end marker is written.
    library.ResetUsed();
    EXPECT_EQ(Written(library), Bytes({vaFalse}));
}

// The byte count before the data is either -1 or the little-endian 0x10000000. Both must throw
// EReadError and leave the library empty.
TEST(TextureLibrary, RecordWithNegativeOrOversizedCountIsAReadError)
{
    for (const QByteArray& count : {Bytes({vaInt8, char(-1)}), Bytes({vaInt32, 0, 0, 0, 0x10})}) {
        TMemoryStream stream;
        stream.WriteBytes(Bytes({vaTrue, vaInt8, 1, vaString, 1, 'a', vaString, 1, 'a'}) + count + Bytes({1, 2}));
        stream.SetPosition(0);
        TReader reader(stream);
        TGPTextures library;
        EXPECT_THROW(library.Read(reader), EReadError);
        EXPECT_EQ(library.Count(), 0);
    }
}

TEST(TextureLibrary, UnknownTexturesResolveToTheGreyPlaceholder)
{
    TGPTextures library;
    // An unknown name or identity gives the placeholder, which has no image and fills its
    // rectangle grey. (6, 6) lies inside 2..12, while (15, 15) lies outside and stays white.
    TGPTexture* none = library.FindTexture("Gibt es nicht");
    ASSERT_EQ(none, GPNoTexture.get());
    EXPECT_EQ(none->Name(), "(Keine Textur)");
    EXPECT_EQ(library.GetItem(1, 2), GPNoTexture.get());
    EXPECT_FALSE(none->Image());
    const TGPBitmap painted = Painted([&](TMyGraphics& g) { none->Fill(g, MakeRectF(2, 2, 10, 10), false); });
    EXPECT_EQ(Pixel(painted, 6, 6), 0xFF808080u);
    EXPECT_EQ(Pixel(painted, 15, 15), 0xFFFFFFFFu);
}

TEST(TextureLibrary, TilesAnchoredAtTheOriginAndTurnedWithKippen)
{
    const QString name = zk::testing::MakeTestDir("texture-fill") + "/halves.png";
    ASSERT_TRUE(WriteFile(name, HalvesPng()));
    TGPTexture texture(name);
    const auto image = texture.Image();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 8u);

    // Unturned, the 8 × 4 tile repeats from (0, 0). At x 10, 10 mod 8 = 2 falls in the red half;
    // at y 6, 6 mod 4 = 2 stays in the top tile row; so both probes are red.
    const TGPBitmap plain = Painted([&](TMyGraphics& g) { texture.Fill(g, MakeRectF(0, 0, 20, 20), false); });
    EXPECT_EQ(Pixel(plain, 2, 2), 0xFFFF0000u);
    EXPECT_EQ(Pixel(plain, 6, 2), 0xFF0000FFu);
    EXPECT_EQ(Pixel(plain, 10, 14), 0xFFFF0000u);  // the tile repeats from the origin
    EXPECT_EQ(Pixel(plain, 2, 6), 0xFFFF0000u);

    TGPGraphicsPath path;
    path.AddRectangle(MakeRectF(0, 0, 20, 20));
    // With the turn flag true, (6, 2) reads red and (2, 6) reads blue, so the halves now lie one
    // above the other.
    const TGPBitmap turned = Painted([&](TMyGraphics& g) { texture.Fill(g, path, true); });
    EXPECT_EQ(Pixel(turned, 6, 2), 0xFFFF0000u);
    EXPECT_EQ(Pixel(turned, 2, 6), 0xFF0000FFu);
    // The brush is turned back afterwards.
    const TGPBitmap again = Painted([&](TMyGraphics& g) { texture.Fill(g, MakeRectF(0, 0, 20, 20), false); });
    EXPECT_EQ(Pixel(again, 6, 2), 0xFF0000FFu);
}

// Load walks subfolders and matches suffixes case-sensitively. GROSS.PNG, notiz.txt and the
// suffixless file are therefore left out. The four matches are Ahorn.png, birke.png and both jpg
// files, and the jpg files share bytes and so their hash and size.
TEST(TextureLibrary, LoadScansSubfoldersWithCaseSensitiveSuffixes)
{
    const QString dir = zk::testing::MakeTestDir("texture-load");
    ASSERT_TRUE(WriteFile(dir + "/Ahorn.png", HalvesPng()));
    ASSERT_TRUE(WriteFile(dir + "/sub/birke.png", Bytes({9, 0, 0, 0})));
    ASSERT_TRUE(WriteFile(dir + "/sub/deeper/Gleich.jpg", Bytes({4, 3, 2, 1, 0})));
    ASSERT_TRUE(WriteFile(dir + "/other/gleich2.jpg", Bytes({4, 3, 2, 1, 0})));
    ASSERT_TRUE(WriteFile(dir + "/GROSS.PNG", Bytes({1, 0, 0, 0})));
    ASSERT_TRUE(WriteFile(dir + "/notiz.txt", Bytes({1, 0, 0, 0})));
    ASSERT_TRUE(WriteFile(dir + "/ohne", Bytes({1, 0, 0, 0})));

    TGPTextures library;
    // A scan started first is stopped and its textures dropped.
    library.Load(dir + "/", {"txt"});
    library.Load(dir + "/", {"png", "jpg"});
    // WaitForLoader must return before Count and the lookups see the scan's textures.
    library.WaitForLoader();
    EXPECT_EQ(library.Count(), 4);
    // FindTexture matches names case-insensitively, so 'BIRKE' finds birke, and it answers a miss
    // with the placeholder.
    EXPECT_EQ(library.FindTexture("BIRKE")->Name(), "birke");
    EXPECT_EQ(library.FindTexture("gross"), GPNoTexture.get());
    EXPECT_EQ(library.FindTexture("notiz"), GPNoTexture.get());
    const TGPTexture* same = library.GetItem(PictureHash(Bytes({4, 3, 2, 1, 0})), 5);
    EXPECT_NE(same, GPNoTexture.get());

    TStringList names;
    // FillItems lists the names in order and keeps each texture as that item's object.
    library.FillItems(names);
    ASSERT_EQ(names.Count(), 4);
    EXPECT_EQ(names[0], "Ahorn");
    EXPECT_EQ(names[1], "birke");
    EXPECT_EQ(names.Objects(1), library.FindTexture("birke"));

    library.Delete(library.FindTexture("Ahorn"));
    EXPECT_EQ(library.Count(), 3);
    EXPECT_EQ(library.FindTexture("Ahorn"), GPNoTexture.get());
}

TEST(TextureLibrary, WithoutTheProgramLibraryNoNameGivesAPicture)
{
    // InitGPTextures runs before the expectation, so even a failed check leaves the program
    // library set up for later tests.
    DoneGPTextures();
    const bool ohne = !GetTextureImage("kacheln");
    InitGPTextures();
    EXPECT_TRUE(ohne);
}

TEST(TextureLibrary, ProgramLibraryLoadsAFolderAndGivesPicturesByName)
{
    const QString dir = zk::testing::MakeTestDir("texture-program");
    ASSERT_TRUE(WriteFile(dir + "/Kacheln.png", HalvesPng()));
    // 'kacheln' finds Kacheln.png, so names match case-insensitively. The placeholder's own name
    // and a missing name yield no picture.
    LoadTextures(dir + "/", {"png"});
    GPTextures->WaitForLoader();
    const auto image = GetTextureImage("kacheln");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 8u);
    EXPECT_EQ(image->GetHeight(), 4u);
    EXPECT_FALSE(GetTextureImage("(Keine Textur)"));
    EXPECT_FALSE(GetTextureImage("Fehlt"));
    // The closing load, with a suffix nothing here has, is awaited, so no loader is still running
    // when the test ends.
    LoadTextures(dir + "/", {"bmp"});
    GPTextures->WaitForLoader();
}
