/*
 * Tests TFelder, the object list of a document, which keeps its objects sorted by ID. The tests
 * cover how Add numbers objects and keeps that order, how Find, Remove and FindAndRemove hand
 * objects in and out, which tags the factory turns into objects, and how the list record is
 * written and read. Flaeche builds each test object as a 50 × 40 area object with a chosen ID and
 * position, given no preview and no area. The read tests also check that a failed read leaves the
 * objects read so far in the list.
 */
#include "document/felder.h"

#include "base/layout_version.h"
#include "decoration/tests/stream_fixture.h"
#include "document/feld_flaeche.h"
#include "document/feld_kinds_registry.h"
#include "document/tests/test_document.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TFeldBasis> Flaeche(int32_t ID, float X = 0, float Y = 0)
{
    auto feld = std::make_unique<TFeldFlaeche>(nullptr, nullptr, X, Y);
    feld->SetID(ID);
    feld->SetWidth(50);
    feld->SetHeight(40);
    return feld;
}

TEST(FelderTest, NumberingAndLookup)
{
    TFelder felder(nullptr);
    EXPECT_EQ(felder.GetNextID(), 1);
    EXPECT_EQ(felder.Find(1), nullptr);
    felder.Add(Flaeche(3));
    EXPECT_EQ(felder.Add(Flaeche(7))->ID(), 7);
    // An ID of 0 is replaced by the highest ID plus one: with 3 and 7 present, the object gets 8.
    EXPECT_EQ(felder.Add(Flaeche(0))->ID(), 8);
    felder.Delete(felder.Find(8));
    // After 8 is deleted the highest ID is 7 again, so a negative ID is also replaced and gives 8
    // once more.
    EXPECT_EQ(felder.Add(Flaeche(-2))->ID(), 8);
    // A second object with a present ID stands before the first.
    TFeldBasis* second = felder.Add(Flaeche(7));
    EXPECT_EQ(felder.Find(7), second);
    // Duplicates are kept: 3, 7, 7 and 8 make four objects, and the loop checks that the order
    // stays ascending by ID.
    EXPECT_EQ(felder.Count(), 4);
    for (int32_t i = 1; i < felder.Count(); ++i)
        EXPECT_LE(felder.Items(i - 1)->ID(), felder.Items(i)->ID());
    EXPECT_EQ(felder.Find(5), nullptr);

    // FindAndRemove hands ownership to the caller; a second call for the same ID, and Remove of an
    // object no longer listed, both give null.
    std::unique_ptr<TFeldBasis> taken = felder.FindAndRemove(3);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(felder.Find(3), nullptr);
    EXPECT_EQ(felder.FindAndRemove(3), nullptr);
    EXPECT_EQ(felder.Remove(taken.get()), nullptr);
    // Cloning into the list keeps the source's ID rather than numbering it anew.
    TFeldBasis* clone = felder.CloneAndAddFeld(taken.get());
    EXPECT_EQ(clone->ID(), 3);
    EXPECT_EQ(felder.Find(3), clone);
}

TEST(FelderTest, FactoryMakesOnlyTheKindsOfThePlainList)
{
    TTestPreview preview;
    TFelder felder(&preview);
    // The created object gets the list's preview but no area.
    const auto made = felder.CreateFeld(0xFF04);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->FeldType(), ftFlaeche);
    EXPECT_EQ(made->Preview(), &preview);
    EXPECT_EQ(made->Bereich(), nullptr);
    // Every tag in this list throws EReadError with the list's message.
    for (const int32_t tag : {0xFEFF, 0xFF01, 0xFF02, 0xFF0A, 0xFF0B, 0xFF0C, 0xFF0D, 0xFF0E, 0xFF0F, 0xFF14, 0xFF15,
                              0xFF16, 0xFF17, 0xFF18, 0xFF1A, 0, -1, INT32_MIN}) {
        try {
            felder.CreateFeld(tag);
            ADD_FAILURE() << tag;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Unbekannter Feldtyp!")) << tag;
        }
    }
    // The calendar kinds cannot be registered with the plain list.
    EXPECT_FALSE(RegisterFeldKind(ftStrichCode, *FindFeldKind(ftFlaeche)));
    EXPECT_FALSE(RegisterFeldKind(ftKalender, *FindFeldKind(ftFlaeche)));
    EXPECT_EQ(FindFeldKind(ftStrichCode), nullptr);
    // An empty entry is refused as well.
    EXPECT_FALSE(RegisterFeldKind(ftBild, TFeldKindEntry{}));

    const auto source = Flaeche(12, 100, 200);
    const auto clone = felder.CloneFeld(source.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->ID(), 12);
    EXPECT_EQ(clone->FeldType(), ftFlaeche);
    // Unlike CloneFeld, CopyFeld gives ID 0, which Add would renumber, and shifts the position by
    // the offsets: (100, 200) becomes (120, 230).
    const auto copy = felder.CopyFeld(source.get(), 20, 30);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ID(), 0);
    EXPECT_FLOAT_EQ(copy->PosX(), source->PosX() + 20);
    EXPECT_FLOAT_EQ(copy->PosY(), source->PosY() + 30);
    EXPECT_EQ(felder.CloneFeld(nullptr), nullptr);
    EXPECT_EQ(felder.CopyFeld(nullptr, 1, 1), nullptr);
    // A kind without a registered class gives nothing.
    TFeldFlaeche fremd(nullptr, nullptr, 0, 0);
    fremd.SetFeldType(ftBild);
    EXPECT_EQ(felder.CloneFeld(&fremd), nullptr);
    EXPECT_EQ(felder.CopyFeld(&fremd, 1, 1), nullptr);
}

TEST(FelderTest, ListRecordFramesEveryObjectAndEndsOnce)
{
    TFelder felder(nullptr);
    // An empty list writes only the end marker.
    EXPECT_EQ(Written([&](TWriter& w) { felder._Write(w); }), Bytes({0x08}));
    TFeldBasis* a = felder.Add(Flaeche(2, 10, 20));
    TFeldBasis* b = felder.Add(Flaeche(1, 30, 40));
    const QByteArray bytes = Written([&](TWriter& w) { felder._Write(w); });
    const QByteArray recA = Written([&](TWriter& w) { a->_Write(w); });
    const QByteArray recB = Written([&](TWriter& w) { b->_Write(w); });
    // Records go out in ID order, so b with ID 1 comes before a with ID 2, followed by a single
    // end marker.
    EXPECT_EQ(bytes, recB + recA + Bytes({0x08}));

    TFelder back(nullptr);
    back.Add(Flaeche(9));
    // Reading replaces the list's contents, so object 9 is gone; the whole stream is consumed, and
    // writing again gives the same bytes.
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { back._Read(r); }, NewestLayoutVersion), bytes.size());
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.Find(9), nullptr);
    EXPECT_FLOAT_EQ(back.Find(2)->PosX(), 10);
    EXPECT_EQ(Written([&](TWriter& w) { back._Write(w); }), bytes);

    // Read objects keep their IDs, extreme ones of a damaged file too.
    TFelder extreme(nullptr);
    extreme.Add(Flaeche(INT32_MAX));
    auto lowest = Flaeche(5);
    const QByteArray low = Written([&](TWriter& w) {
        extreme._Write(w);
    });
    lowest->SetID(INT32_MIN);
    // The first list's end marker is cut off so that the INT32_MIN record follows inside the same
    // list record.
    const QByteArray both = low.left(low.size() - 1) + Written([&](TWriter& w) { lowest->_Write(w); }) + Bytes({0x08});
    ReadFrom(both, [&](TReader& r) { extreme._Read(r); }, NewestLayoutVersion);
    ASSERT_EQ(extreme.Count(), 2);
    // Unlike Add, reading keeps the negative INT32_MIN, which sorts first.
    EXPECT_EQ(extreme.Items(0)->ID(), INT32_MIN);
    EXPECT_NE(extreme.Find(INT32_MAX), nullptr);
    EXPECT_NE(extreme.Find(INT32_MIN), nullptr);

    // A tag the plain list does not know stops reading; what was read stays.
    const QByteArray broken = recB + Bytes({0x09, 0x04, 0x0E, 0xFF, 0x00, 0x00}) + recA + Bytes({0x08});
    TFelder partial(nullptr);
    // The unknown tag after b's record throws; b stays in the list, and the ClearingFelder flag is
    // not left set.
    EXPECT_THROW(ReadFrom(broken, [&](TReader& r) { partial._Read(r); }, NewestLayoutVersion), EReadError);
    EXPECT_EQ(partial.Count(), 1);
    EXPECT_NE(partial.Find(1), nullptr);
    EXPECT_FALSE(ClearingFelder);
}

}  // namespace
