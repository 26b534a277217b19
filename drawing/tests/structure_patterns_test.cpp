/*
 * Tests TStrukturen, a library of structure pictures looked up by picture hash and byte size.
 * Unknown lookups resolve to the shared GPNoStruktur placeholder. Records are read and written
 * through the filer, with only used items written. FillGrid lists the items in a QTableWidget, and
 * Load collects files of given suffixes. PaintedAt paints through a pixel-mode TMyGraphics onto a
 * bitmap prefilled with 0xFF123456, so any pixel still of that colour was left untouched.
 */
#include "drawing/structure_patterns.h"

#include "base/filer.h"
#include "drawing/gp_pictures.h"
#include "drawing/gp_rects.h"
#include "drawing/my_graphics.h"
#include "drawing/texture_library.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "drawing/tests/picture_fixtures.h"
#include "testing/test_env.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using picture_fixtures::Bytes;
using picture_fixtures::WriteFile;

QByteArray GreenPng()
{
    TGPBitmap tile(4, 4, PixelFormat32bppARGB);
    tile.NativeImage().fill(0xFF00FF00u);
    TMemoryStream stream;
    SaveGPBitmapAsPng(tile, stream);
    return stream.Bytes();
}

template <typename FillFn>
ARGB PaintedAt(FillFn Fill, int x, int y)
{
    TGPBitmap bitmap(20, 20, PixelFormat32bppARGB);
    bitmap.NativeImage().fill(0xFF123456u);
    QPainter painter(&bitmap.NativeImage());
    {
        TMyGraphics graphics(&painter, false, true);
        Fill(graphics);
    }
    painter.end();
    ARGB c = 0;
    bitmap.GetPixel(x, y, c);
    return c;
}

// One structure record: hash 0x80000001 over eight bytes.
const QByteArray Record = Bytes({vaTrue, vaInt64, 1, 0, 0, 0x80, 0, 0, 0, 0, vaInt8, 8, 0, 0, 0, 0x80, 1, 0, 0, 0});

}  // namespace

// A zero hash or a zero size yields the placeholder. The placeholder paints nothing and writes its
// identity as two zero int8 values.
TEST(StructureLibrary, ZeroIdentityAndUnknownResolveToThePlaceholderThatPaintsNothing)
{
    TStrukturen library;
    EXPECT_EQ(library.GetItem(0, 10), GPNoStruktur.get());
    EXPECT_EQ(library.GetItem(10, 0), GPNoStruktur.get());
    // An absurd size from a file is looked up, not allocated.
    EXPECT_EQ(library.GetItem(10, 0x7FFFFFFF), GPNoStruktur.get());
    EXPECT_EQ(PaintedAt([](TMyGraphics& g) { GPNoStruktur->Fill(g, MakeRectF(0, 0, 20, 20), false); }, 5, 5),
              0xFF123456u);
    TMemoryStream ident;
    {
        TWriter writer(ident);
        GPNoStruktur->WriteIdent(writer);
    }
    EXPECT_EQ(ident.Bytes(), Bytes({vaInt8, 0, vaInt8, 0}));
}

// The stream holds the record twice, then a vaFalse that ends the list, then one identity (a
// 64-bit hash and size 8) that GetItem(reader) resolves. A count of 2 means aaa.png plus one read
// record.
TEST(StructureLibrary, RecordsReadBackByteForByteAndListFirstByName)
{
    const QString dir = zk::testing::MakeTestDir("structure-records");
    ASSERT_TRUE(WriteFile(dir + "/aaa.png", GreenPng()));
    TStrukturen library;
    library.AddItem(dir + "/aaa.png");

    TMemoryStream stream;
    stream.WriteBytes(Record + Record + Bytes({vaFalse, vaInt64, 1, 0, 0, 0x80, 0, 0, 0, 0, vaInt8, 8}));
    stream.SetPosition(0);
    TReader reader(stream);
    library.Read(reader);
    EXPECT_EQ(library.Count(), 2);  // the second copy is dropped
    TStruktur* read = library.GetItem(reader);
    ASSERT_NE(read, GPNoStruktur.get());
    EXPECT_EQ(read->Hash(), 0x80000001u);
    // The read item has an empty name, and it is listed before aaa.png in the two-column grid.
    EXPECT_TRUE(read->Name().isEmpty());

    QTableWidget grid;
    library.FillGrid(grid);
    EXPECT_FALSE(grid.isHidden());
    ASSERT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(GridStruktur(grid, 0), read);
    EXPECT_EQ(GridStruktur(grid, 1)->Name(), "aaa.png");

    // Write emits only used items, so aaa.png is left out. The bytes are the record, the end
    // marker, and the identity from WriteIdent.
    read->SetUsed(true);
    TMemoryStream out;
    {
        TWriter writer(out);
        library.Write(writer);
        read->WriteIdent(writer);
    }
    EXPECT_EQ(out.Bytes(), Record + Bytes({vaFalse, vaInt64, 1, 0, 0, 0x80, 0, 0, 0, 0, vaInt8, 8}));
    library.ResetUsed();
    EXPECT_FALSE(read->Used());
}

TEST(StructureLibrary, EmptyLibraryHidesTheGrid)
{
    TStrukturen library;
    QTableWidget grid;
    grid.show();
    library.FillGrid(grid);
    EXPECT_TRUE(grid.isHidden());
}

// Load takes only the folder itself, so sub/tiefer.png is not loaded; its extra "x" byte also
// keeps it from sharing green's hash and size. Adding "gif" brings in andere.gif even though its
// bytes are no picture.
TEST(StructureLibrary, LoadTakesTheFolderItselfOnlyAndDrawsOrTilesThePicture)
{
    const QString dir = zk::testing::MakeTestDir("structure-load");
    ASSERT_TRUE(WriteFile(dir + "/gruen.png", GreenPng()));
    ASSERT_TRUE(WriteFile(dir + "/sub/tiefer.png", GreenPng() + "x"));
    ASSERT_TRUE(WriteFile(dir + "/andere.gif", Bytes({1, 2, 3, 4})));
    TStrukturen library;
    library.Load(dir + "/", {"png"});
    EXPECT_EQ(library.Count(), 1);
    library.Load(dir + "/", {"png", "gif"});
    EXPECT_EQ(library.Count(), 2);

    const QByteArray green = GreenPng();
    TStruktur* struktur = library.GetItem(PictureHash(green), int32_t(green.size()));
    ASSERT_NE(struktur, GPNoStruktur.get());
    // Fill covers the whole 20 × 20 rectangle, reaching (13, 17). Draw covers only the rectangle
    // from 5 to 15, so (10, 10) is green and (2, 2) keeps the background.
    EXPECT_EQ(PaintedAt([&](TMyGraphics& g) { struktur->Fill(g, MakeRectF(0, 0, 20, 20), true); }, 13, 17),
              0xFF00FF00u);
    EXPECT_EQ(PaintedAt([&](TMyGraphics& g) { struktur->Draw(g, MakeRectF(5, 5, 10, 10)); }, 10, 10), 0xFF00FF00u);
    EXPECT_EQ(PaintedAt([&](TMyGraphics& g) { struktur->Draw(g, MakeRectF(5, 5, 10, 10)); }, 2, 2), 0xFF123456u);
}
