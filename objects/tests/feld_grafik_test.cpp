/*
 * Tests TFeldGrafik, which keeps a metafile's bytes with a file name and folder: its defaults and
 * registered kind entry, records that end in the raw metafile bytes, read errors on lengths beyond
 * the data, older layouts where the metafile follows the records or sits in a binary block,
 * loading from files and the clipboard, and how stretch, aspect and rotation place the picture.
 * RedEmf and Wmf build small metafiles, Grafik makes a 400 x 300 object in a test area, and Record
 * returns an object's record without its list-entry prefix.
 */
#include "objects/feld_grafik.h"

#include "base/layout_version.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "document/feld_basis.h"
#include "document/feld_kinds_registry.h"
#include "document/tests/test_document.h"
#include "objects/feld_kinds.h"
#include "platform/gdiplus/tests/metafile_bytes.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/picture_limit.h"
#include "testing/test_env.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

using namespace metafile_bytes;

namespace {

// Opaque red as an ARGB value, compared with PixelAt results.
constexpr uint32_t Red = 0xFFFF0000;

// A 2:1 EMF filled red all over.
QByteArray RedEmf()
{
    TEmf e;
    e.Record(39, {1, 0, 0x0000FF, 0});
    e.Record(37, {1});
    e.Record(37, {int32_t(0x80000008)});
    e.Record(43, {0, 0, 200, 100});
    return e.Finish();
}

QByteArray Wmf(bool placeable)
{
    // Both variants hold the same two records; only the placeable switch differs, so _ReadGrafik
    // must find the length of either form.
    TWmf w;
    w.Record(0x020C, {100, 200});
    w.Record(0x041B, {90, 190, 10, 10});
    return w.Finish(placeable, 200, 100, 96, 1);
}

std::unique_ptr<TFeldGrafik> Grafik(const TTestArea& Area)
{
    // The object belongs to the test area's Bereich; its size is set without updating other
    // rectangles.
    auto feld = std::make_unique<TFeldGrafik>(Area.Bereich, nullptr, 0.0f, 0.0f);
    feld->SetWidth(400);
    feld->SetHeight(300);
    return feld;
}

// The record's bytes behind the list entry (Boolean true, Integer 65287).
QByteArray Record(const TFeldGrafik& Feld)
{
    return Written([&](TWriter& w) { Feld._Write(w); }).mid(6);
}

}  // namespace

TEST(FeldGrafikTest, NewObjectsAndTheirRegisteredKind)
{
    TTestArea area;
    auto feld = Grafik(area);
    EXPECT_EQ(feld->FeldType(), ftGrafik);
    EXPECT_EQ(feld->GetFeldTypeName(), QStringLiteral("Grafik"));
    EXPECT_TRUE(feld->StatusText().contains(QStringLiteral("zwischen Skalieren und Rotieren")));
    // A new object stores its graphic internally, does not stretch, and has no graphic yet.
    EXPECT_TRUE(feld->Intern());
    EXPECT_FALSE(feld->Stretch());
    EXPECT_FALSE(feld->HasGraphic());

    // InitObjectKinds registers the kind entries; after DoneObjectKinds, FindFeldKind returns
    // nullptr for ftGrafik.
    InitObjectKinds();
    const TFeldKindEntry* entry = FindFeldKind(ftGrafik);
    ASSERT_NE(entry, nullptr);
    feld->SetGrafik(RedEmf());
    feld->SetDatei("a.emf");
    // CopyBild returns a new object carrying both the metafile bytes and the file name.
    const auto kept = entry->CopyBild(*feld);
    ASSERT_TRUE(kept);
    EXPECT_EQ(static_cast<TFeldGrafik&>(*kept).Grafik(), RedEmf());
    EXPECT_EQ(static_cast<TFeldGrafik&>(*kept).Datei(), "a.emf");
    DoneObjectKinds();
    EXPECT_EQ(FindFeldKind(ftGrafik), nullptr);
}

TEST(FeldGrafikTest, RecordsRoundTripWithTheMetafileBytes)
{
    TTestArea area;
    auto feld = Grafik(area);
    feld->SetGrafik(RedEmf());
    feld->SetStretch(true);
    feld->SetDatei("bild.emf");
    feld->SetPfad("/tmp/x/");
    feld->SetAbstand(12.5f);
    const QByteArray bytes = Record(*feld);
    // The metafile bytes are stored unchanged at the very end of the record.
    EXPECT_TRUE(bytes.endsWith(RedEmf()));

    TFeldGrafik back(area.Bereich, nullptr, 0, 0);
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { back._Read(r); }), bytes.size());
    EXPECT_EQ(back.Grafik(), RedEmf());
    EXPECT_TRUE(back.Stretch());
    // FullName joins Pfad and Datei: "/tmp/x/" + "bild.emf".
    EXPECT_EQ(back.FullName(), "/tmp/x/bild.emf");
    EXPECT_FLOAT_EQ(back.Abstand(), 12.5f);
    EXPECT_EQ(Record(back), bytes);

    const auto clone = TFeldGrafik::CreateClone(*feld);
    EXPECT_EQ(Record(static_cast<TFeldGrafik&>(*clone)), bytes);
    TFeldGrafik copy(area.Bereich, nullptr, 0, 0);
    copy.CopyValues(*feld);
    EXPECT_EQ(copy.Grafik(), RedEmf());
    // QByteArray shares its buffer on assignment; a different constData shows the copy holds bytes
    // of its own.
    EXPECT_NE(copy.Grafik().constData(), feld->Grafik().constData()) << "a copy of the bytes";

    // After forgetting folders the bytes and the name stay.
    feld->RemoveImagePathInfos();
    EXPECT_EQ(feld->FullName(), "bild.emf");
    EXPECT_EQ(feld->Grafik(), RedEmf());

    // No graphic: Integer 0 and no bytes.
    TFeldGrafik empty(area.Bereich, nullptr, 0, 0);
    const QByteArray none = Record(empty);
    EXPECT_TRUE(none.endsWith(Written([](TWriter& w) { w.WriteInteger(int64_t(0)); })));
    TFeldGrafik emptyBack(area.Bereich, nullptr, 0, 0);
    // A graphic set beforehand must be cleared by reading a record whose length is 0.
    emptyBack.SetGrafik(RedEmf());
    ReadFrom(none, [&](TReader& r) { emptyBack._Read(r); });
    EXPECT_FALSE(emptyBack.HasGraphic());
}

TEST(FeldGrafikTest, ALengthBeyondTheBytesLeftIsAReadError)
{
    TTestArea area;
    TFeldGrafik empty(area.Bereich, nullptr, 0, 0);
    const QByteArray none = Record(empty);
    const QByteArray zero = Written([](TWriter& w) { w.WriteInteger(int64_t(0)); });
    // The trailing length 0 is replaced by 0x7FFFFFFF, with only 10 bytes after it.
    const QByteArray damaged = none.left(none.size() - zero.size())
                               + Written([](TWriter& w) { w.WriteInteger(int64_t(0x7FFFFFFF)); })
                               + QByteArray(10, 'x');
    TFeldGrafik back(area.Bereich, nullptr, 0, 0);
    try {
        ReadFrom(damaged, [&](TReader& r) { back._Read(r); });
        FAIL() << "no read error";
    } catch (const EReadError& e) {
        // The error carries the reader's message, and the object ends without a graphic.
        EXPECT_EQ(e.Message(), QStringLiteral("Stream-Lesefehler"));
    }
    EXPECT_FALSE(back.HasGraphic());
}

TEST(FeldGrafikTest, OlderLayoutsKeepTheirMetafilesBehindTheRecords)
{
    TTestArea area;
    // Raw behind the filer part: each object takes its own file's length.
    const QByteArray files[] = {RedEmf(), Wmf(true), Wmf(false)};
    // Three metafiles back to back, then four bytes; each read must stop exactly at the end of its
    // own file, leaving the 4 bytes of "rest".
    TMemoryStream stream;
    for (const QByteArray& f : files)
        stream.WriteBytes(f);
    stream.WriteBytes("rest");
    stream.SetPosition(0);
    for (const QByteArray& f : files) {
        TFeldGrafik feld(area.Bereich, nullptr, 0, 0);
        feld._ReadGrafik(stream);
        EXPECT_EQ(feld.Grafik(), f);
    }
    EXPECT_EQ(stream.Remaining(), 4);

    // A metafile claiming more than remains is a read error.
    TMemoryStream cut;
    // Only the first 60 bytes of the EMF remain, fewer than its header claims.
    cut.WriteBytes(RedEmf().left(60));
    cut.SetPosition(0);
    TFeldGrafik damaged(area.Bereich, nullptr, 0, 0);
    EXPECT_THROW(damaged._ReadGrafik(cut), EReadError);

    // A linked file that is gone: nothing taken from the stream.
    TFeldGrafik linked(area.Bereich, nullptr, 0, 0);
    // With Intern false and the file missing, the stream position must stay at 0 and no graphic is
    // set.
    linked.SetIntern(false);
    linked.SetPfad(zk::testing::MakeTestDir("grafik") + "/");
    linked.SetDatei("fehlt.wmf");
    stream.SetPosition(0);
    linked._ReadGrafik(stream);
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_FALSE(linked.HasGraphic());

    // Inline in the filer: a binary block.
    const QByteArray block = Written([&](TWriter& w) {
        // The Boolean written after the block is read back after _ReadGrafik, proving that the
        // block was consumed exactly.
        WriteBinaryStream(w, [&](TMemoryStream& s) { s.WriteBytes(Wmf(true)); });
        w.WriteBoolean(true);
    });
    TFeldGrafik inline_(area.Bereich, nullptr, 0, 0);
    ReadFrom(block, [&](TReader& r) {
        inline_._ReadGrafik(r);
        EXPECT_TRUE(r.ReadBoolean());
    });
    EXPECT_EQ(inline_.Grafik(), Wmf(true));
}

TEST(FeldGrafikTest, FilesAndTheClipboardFillTheObject)
{
    TTestArea area;
    const QString dir = zk::testing::MakeTestDir("grafikdateien");
    TMemoryStream file;
    file.WriteBytes(Wmf(true));
    file.SaveToFile(dir + "/a.wmf");
    // This constructor loads the file and splits its path into Datei and Pfad, keeping the
    // trailing slash; the object is then no longer new.
    TFeldGrafik feld(dir + "/a.wmf", area.Bereich, nullptr, 0, 0);
    EXPECT_EQ(feld.Grafik(), Wmf(true));
    EXPECT_EQ(feld.Datei(), "a.wmf");
    EXPECT_EQ(feld.Pfad(), dir + "/");
    EXPECT_FALSE(feld.IstNeu());
    // Loading a missing file keeps the graphic and names already set.
    feld.LoadFromFile(dir + "/fehlt.emf");
    EXPECT_EQ(feld.Grafik(), Wmf(true)) << "a missing file changes nothing";

    auto* data = new QMimeData;
    data->setData("image/x-emf", RedEmf());
    // setMimeData hands ownership of the QMimeData to the clipboard.
    QGuiApplication::clipboard()->setMimeData(data);
    // The clipboard's EMF replaces the graphic; Datei becomes the placeholder text and Pfad is
    // emptied.
    feld.LoadFromClipboard();
    EXPECT_EQ(feld.Grafik(), RedEmf());
    EXPECT_EQ(feld.Datei(), "(Aus Zwischenablage)");
    EXPECT_TRUE(feld.Pfad().isEmpty());
    EXPECT_EQ(feld.FullName(), "(Aus Zwischenablage)");
    // Cleared so later tests do not find this data on the clipboard.
    QGuiApplication::clipboard()->clear();
}

TEST(FeldGrafikTest, StretchOrAspectDecideTheMetafilesRectangle)
{
    TTestArea area;
    TFeldGrafik feld(area.Bereich, nullptr, 0, 0);
    feld.SetGrafik(RedEmf());
    for (const bool stretch : {false, true}) {
        feld.SetStretch(stretch);
        const auto bitmap = Render(100, 100, [&](TMyGraphics& g) { feld.PaintGrafik(g, TGPRectF{0, 0, 100, 100}, 0); });
        // With the kept aspect, the 2:1 picture becomes 100 x 50, centred on rows 25 to 74; rows
        // 27 and 72 lie inside, rows 22 and 78 only in the stretched square.
        EXPECT_EQ(PixelAt(*bitmap, 50, 50), Red);
        EXPECT_EQ(PixelAt(*bitmap, 50, 27), Red);
        EXPECT_EQ(PixelAt(*bitmap, 50, 72), Red);
        // Kept aspect: 2:1 at half height, centred; stretched: the square.
        EXPECT_EQ(PixelAt(*bitmap, 50, 22), stretch ? Red : 0u) << stretch;
        EXPECT_EQ(PixelAt(*bitmap, 50, 78), stretch ? Red : 0u) << stretch;
        EXPECT_EQ(PixelAt(*bitmap, 2, 50), Red);
    }
    // Turned by 90 degrees the kept-aspect picture stands upright.
    feld.SetStretch(false);
    const auto turned = Render(100, 100, [&](TMyGraphics& g) {
        g.TranslateTransform(50, 50);
        // Turned by 90 degrees around the centre, the kept-aspect picture covers columns 25 to 74
        // over the full height, so (50, 10) is red and (10, 50) stays empty.
        feld.PaintGrafik(g, TGPRectF{-50, -50, 100, 100}, 90);
    });
    EXPECT_EQ(PixelAt(*turned, 50, 10), Red);
    EXPECT_EQ(PixelAt(*turned, 10, 50), 0u);
}

TEST(FeldGrafikTest, AShowBitmapOfAPosterSizedObjectStaysWithinTheMetafileBound)
{
    // A1 across at one pixel a tenth of a millimetre would be 50 megapixels.
    TTestArea area;
    TFeldGrafik feld(area.Bereich, nullptr, 0, 0);
    feld.SetGrafik(RedEmf());
    feld.SetStretch(true);
    // The expected aspect below uses each side plus 4: 8414 / 5944.
    feld.SetWidth(8410);
    feld.SetHeight(5940);
    const auto page = Render(10, 10, [&](TMyGraphics& g) { feld.CreateShowBitmap(g); });
    const TGPBitmap* shown = feld.ShowBitmap();
    ASSERT_TRUE(shown);
    const int64_t w = shown->GetWidth(), h = shown->GetHeight();
    // The pixel count may exceed MaxMetafilePixels by one row and one column of rounding, and must
    // stay above 99 % of it, so the bitmap is scaled down to the bound and not far below it.
    EXPECT_LE(w * h, MaxMetafilePixels + w + h);
    EXPECT_GT(w * h, MaxMetafilePixels * 99 / 100);
    EXPECT_NEAR(double(w) / double(h), 8414.0 / 5944.0, 0.001);
    EXPECT_EQ(PixelAt(*shown, int(w / 2), int(h / 2)), Red);
}
