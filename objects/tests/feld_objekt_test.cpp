/*
 * Tests how OLE objects in the object list are read from old layout files, kept through saving and
 * read back. ReadLayout puts bytes into a memory stream and reads them under a fixed layout
 * version. It reads the object list with a TReader first, then reads the extended block that
 * follows directly from the stream. The tests build records with the old-record helpers and check
 * which object gets which container. They also check that clipboard writes leave objects out while
 * layout writes keep them, that damaged data sizes raise EReadError, and how copies, clones and
 * the print-time drawing behave.
 */
#include "objects/feld_objekt.h"

#include "base/layout_version.h"
#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "document/document_state.h"
#include "document/felder.h"
#include "document/tests/test_document.h"
#include "objects/feld_kinds.h"
#include "objects/tests/old_records.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

// Type tags written in front of a record in the object list; the encoded size of TagObjekt is used
// further down to cut the tag off an object record.
constexpr int32_t TagObjekt = 0xFF08;
constexpr int32_t TagFlaeche = 0xFF04;

// A version-21 area record: its tag, the shared base part, then the filled part, so lists can mix
// areas with objects.
QByteArray FlaecheV21() { return Written([](TWriter& w) { w.WriteInteger(TagFlaeche); }) + BaseV21() + FilledPart<TFeldObjekt>(); }

// Reads the object list at Version from Bytes, then the block behind it.
void ReadLayout(TFelder& Felder, const QByteArray& Bytes, int32_t Version)
{
    // The version is held only for the lifetime of this scope, so every read below uses it and
    // later tests do not.
    const TLayoutVersionScope scope(Version, Version);
    TMemoryStream stream;
    stream.WriteBytes(Bytes);
    stream.SetPosition(0);
    {
        // The reader lives in its own block so it is finished before _ReadExtended takes the
        // extended block straight from the stream.
        TReader reader(stream);
        Felder._Read(reader);
    }
    Felder._ReadExtended(stream);
    // Every byte must be consumed; leftover or missing bytes mean the list and the extended block
    // disagree.
    EXPECT_EQ(stream.Position(), Bytes.size());
}

const TFeldObjekt& Objekt(const TFelder& Felder, int32_t ID)
{
    // Dereferences the Find result, and the dynamic_cast to a reference throws std::bad_cast if
    // the item with that ID is not a TFeldObjekt.
    return dynamic_cast<const TFeldObjekt&>(*Felder.Find(ID));
}

class FeldObjektTest : public ::testing::Test {
protected:
    void SetUp() override { InitObjectKinds(); }
    void TearDown() override { DoneObjectKinds(); }
};

}  // namespace

TEST_F(FeldObjektTest, OldLayoutsKeepEachObjectsBytesThroughSaving)
{
    const QByteArray first = OleContainer(true, 40, 'a');
    const QByteArray second = OleContainer(false, 7, 'b');
    // Five items: IDs 1 and 4 are built with true and, as the checks below show, take the two
    // trailing containers in list order; ID 3 is built with false and has none; IDs 2 and 5 are
    // areas.
    const QByteArray list = Written([](TWriter& w) { w.WriteInteger(5); }) + ObjektV21(true) + FlaecheV21() +
                            ObjektV21(false) + ObjektV21(true) + FlaecheV21();
    TFelder felder(nullptr);
    ReadLayout(felder, list + first + second, 21);
    ASSERT_EQ(felder.Count(), 5);
    EXPECT_EQ(Objekt(felder, 1).OLEObject(), first);
    EXPECT_TRUE(Objekt(felder, 3).OLEObject().isEmpty());
    EXPECT_EQ(Objekt(felder, 4).OLEObject(), second);
    EXPECT_TRUE(Objekt(felder, 1).Stretch());
    EXPECT_FLOAT_EQ(Objekt(felder, 1).Abstand(), 7.5f);
    EXPECT_TRUE(Objekt(felder, 3).UseOLEObjects());
    EXPECT_FALSE(felder.Find(2)->UseOLEObjects());
    EXPECT_FALSE(Objekt(felder, 1).CanEdit());

    // Clipboard and print files leave them out; layout files keep them.
    EXPECT_EQ(Written([&](TWriter& w) { felder._Write(w); }),
              Written([&](TWriter& w) {
                  felder.Find(2)->_Write(w);
                  felder.Find(5)->_Write(w);
                  // The expected list holds only the two areas, followed by the closing False.
                  w.WriteBoolean(false);
              }));
    TMemoryStream saved;
    {
        TWriter writer(saved);
        felder._WriteLayout(writer);
    }
    felder._WriteExtended(saved);
    // A layout save appends the containers after the list, in the same order they were read.
    EXPECT_TRUE(saved.Bytes().endsWith(first + second));

    TFelder back(nullptr);
    // The saved bytes are read back at the newest version, and the second save below must match
    // the first byte for byte.
    ReadLayout(back, saved.Bytes(), NewestLayoutVersion);
    ASSERT_EQ(back.Count(), 5);
    EXPECT_EQ(Objekt(back, 1).OLEObject(), first);
    EXPECT_TRUE(Objekt(back, 3).OLEObject().isEmpty());
    EXPECT_EQ(Objekt(back, 4).OLEObject(), second);
    EXPECT_EQ(back.Find(5)->FeldType(), ftFlaeche);
    EXPECT_FLOAT_EQ(back.Find(5)->Width(), 400);
    TMemoryStream again;
    {
        TWriter writer(again);
        back._WriteLayout(writer);
    }
    back._WriteExtended(again);
    EXPECT_EQ(again.Bytes(), saved.Bytes());
}

TEST_F(FeldObjektTest, DataSizesBeyondTheFileAreReadErrors)
{
    const QByteArray list = Written([](TWriter& w) { w.WriteInteger(1); }) + ObjektV21(true);
    // The container keeps its header and 5 bytes of its 1000, so its declared data runs past the
    // end of the input.
    QByteArray cut = OleContainer(true, 1000, 'x').left(OleHeaderSize + 5);
    TFelder felder(nullptr);
    EXPECT_THROW(ReadLayout(felder, list + cut, 21), EReadError);
    QByteArray negative = OleContainer(true, 0, 'x');
    // Writes -4 as a little-endian 32-bit value at byte 8 of an empty container; the read must
    // then fail with EReadError.
    qToLittleEndian<int32_t>(-4, negative.data() + 8);
    TFelder other(nullptr);
    EXPECT_THROW(ReadLayout(other, list + negative, 21), EReadError);

    // The inline form of old groups: a binary block of the filer.
    TTestArea area;
    TFeldObjekt objekt(area.Bereich, nullptr, 0, 0);
    // The object record without its leading tag, as _Read expects it.
    const QByteArray record =
        ObjektV21(true).mid(Written([](TWriter& w) { w.WriteInteger(TagObjekt); }).size());
    const QByteArray block = Written([](TWriter& w) {
        WriteBinaryStream(w, [](TMemoryStream& s) { s.WriteBytes(OleContainer(true, 3, 'z')); });
    });
    // ReadFrom returns the number of bytes consumed, so reading the record and the binary block
    // must use up the input exactly.
    EXPECT_EQ(ReadFrom(
                  record + block,
                  [&](TReader& r) {
                      objekt._Read(r);
                      objekt._ReadObject(r);
                  },
                  21),
              (record + block).size());
    EXPECT_EQ(objekt.OLEObject(), OleContainer(true, 3, 'z'));
}

TEST_F(FeldObjektTest, CopiesAndTheNotice)
{
    TTestArea area;
    TFeldObjekt source(area.Bereich, nullptr, 0, 0);
    source.SetWidth(400);
    source.SetHeight(200);
    source.UpdateRects();
    EXPECT_EQ(source.GetFeldTypeName(), QStringLiteral("Objekt (OLE)"));
    TFeldObjekt target(area.Bereich, nullptr, 0, 0);
    target.SetOLEObject(OleContainer(true, 4, 'q'));
    target.CopyValues(source);
    // CopyValues also takes the source's empty container, so the data the target held before is
    // dropped.
    EXPECT_FALSE(target.HasObject()) << "an empty container empties the target";
    source.SetOLEObject(OleContainer(false, 2, 'r'));
    const auto clone = TFeldObjekt::CreateClone(source);
    EXPECT_EQ(static_cast<TFeldObjekt&>(*clone).OLEObject(), source.OLEObject());

    // The global print flag is switched on only around the render and reset straight after, so
    // other tests do not see it.
    DruckAktiv = true;
    const auto bmp = Render(400, 200, [&](TMyGraphics& g) { source.Paint(g); });
    DruckAktiv = false;
    // The diagonal from the top-left corner of the grown box.
    const int x = 50;
    // The box grown by 10 on each side spans -10 to 410 by -10 to 210, so 420 by 220. For x = 50
    // this gives -10 + 60 * 220 / 420 = 21.43, which truncates to y = 21.
    const int y = int(-10 + (x + 10) * 220.0 / 420.0);
    EXPECT_COLOUR(PixelAt(*bmp, x, y), 0xFFFF0000, 40);
}
