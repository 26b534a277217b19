/*
 * Tests how TSchriftInfo writes and reads its record: the leading bytes of a new object, a
 * byte-for-byte round trip, and EReadError for kinds or values outside their range. They also
 * cover converting records read as stream versions 20 and 12, editing the per-character and colour
 * lists in place, and Assign copying everything except the area painter. Record and Int64Colour
 * build the bytes to compare against. The tests compare ReadFrom's result with the record's size
 * to show that the whole record was read.
 */
#include "text/schrift_info.h"

#include "decoration/fill_info.h"
#include "decoration/fill_kinds.h"
#include "decoration/tests/fake_fill_picture.h"
#include "decoration/tests/stream_fixture.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Serialises Info through its own Write, so two objects can be compared by their records, and
// damaged values can be written and then fed to Read.
QByteArray Record(const TSchriftInfo& Info)
{
    return Written([&](TWriter& w) { Info.Write(w); });
}

// Colour as the 64-bit integer value: tag 0x13 and eight bytes.
QByteArray Int64Colour(uint32_t Colour)
{
    // The tag is followed by the colour's four bytes, lowest first, then four zero bytes. For
    // example, 0x80FFFFFF becomes 13 FF FF FF 80 00 00 00 00.
    QByteArray bytes = Bytes({0x13});
    for (int k = 0; k < 8; ++k)
        bytes.append(char(k < 4 ? (Colour >> (8 * k)) & 0xFF : 0));
    return bytes;
}

}  // namespace

TEST(SchriftInfoRecord, NewObjectStartsWithItsKindsAndNineByteColours)
{
    const QByteArray record = Record(TSchriftInfo());
    // Effect, fill, outline, background, form (round label), complete
    // (False), fill turning (with the text), direction.
    const QByteArray head = Bytes({2, 0, 2, 3, 2, 0, 2, 0, 2, 4, 8, 2, 2, 2, 0});
    // Five colours of nine bytes each follow the 15 head bytes, so the compared prefix is 60
    // bytes. Nothing after it is pinned by this test.
    const QByteArray colours = Int64Colour(0x80000000) + Int64Colour(0x80FFFFFF) + Int64Colour(0x80000000)
                               + Int64Colour(0xFF000000) + Int64Colour(0xFFC0C0C0);
    EXPECT_EQ(record.left(head.size() + colours.size()).toHex(' '), (head + colours).toHex(' '));
}

TEST(SchriftInfoRecord, EveryFieldRoundTrips)
{
    // Each group of fields gets a value other than its default, including the lists and the nested
    // fill. A field skipped by Write or Read would then make the second record differ.
    TSchriftInfo source;
    source.SetTextEffekt(teExtruiert);
    source.SetTextFuellung(tfMehrfarbig);
    source.SetTextOutline(toDblOutline);
    source.SetTextHG(thPolygon);
    source.SetTextHGForm(sfHexagon);
    source.SetTextHGKomplett(true);
    source.SetTextRotFuellung(trfZeichen);
    source.SetEffektRichtung(sdTopLeft);
    source.SetFarbeExtrude(0x7F123456);
    source.SetBreiteGluehen(7.5f);
    source.SetWeicherEffekt(true);
    source.SetMehrfarben({0xFF010203});
    source.SetMFFuellOsz(true);
    source.SetMFFFarbenBereich(rcrVeryBright);
    source.SetFarbeGL2(0xFF00FF00);
    source.SetMehrfarbenUL({});
    source.SetMULFarbenBereich(rcrVeryDark);
    source.SetULRounded(true);
    source.SetBreiteUL2(3.25f);
    source.SetCharRotate(true);
    source.SetCharRotates({1.5f, -2.5f, 3.5f});
    source.SetCharOffset(true);
    source.SetCharOffsets({{1, 2}});
    source.SetFarbeHGPolygon(0x11223344);
    source.SetHGPolyBulgeSize(0.4f);
    source.Fuellung().SetDrawStructure(true);

    const QByteArray record = Record(source);
    TSchriftInfo back;
    EXPECT_EQ(ReadFrom(record, [&](TReader& r) { back.Read(r); }), record.size());
    // Comparing hex strings makes a failure print the differing bytes readably. The getters below
    // also check a few fields directly after the read.
    EXPECT_EQ(Record(back).toHex(' '), record.toHex(' '));
    EXPECT_EQ(back.TextHGForm(), sfHexagon);
    EXPECT_EQ(back.CharRotates(), (TSingleDynArray{1.5f, -2.5f, 3.5f}));
    EXPECT_EQ(back.CharOffsets().size(), 1u);
    // The list is deliberately emptied. An empty list must read back as empty, although a new
    // object's outline colour list has entries.
    EXPECT_TRUE(back.MehrfarbenUL().empty());
    EXPECT_TRUE(back.Fuellung().DrawStructure());
}

TEST(SchriftInfoRecord, KindsOutsideTheirRangeAreReadErrors)
{
    // The effect number, then the fill kind, each one past its last value.
    for (int field = 0; field < 2; ++field) {
        QByteArray record = Record(TSchriftInfo());
        // Each kind is one byte after a one-byte tag. Index 1 is therefore the effect and index 3
        // the fill kind.
        record[1 + 2 * field] = 6;
        TSchriftInfo info;
        EXPECT_THROW(ReadFrom(record, [&](TReader& r) { info.Read(r); }), EReadError) << field;
    }
}

TEST(SchriftInfoRecord, WidthsSizesAndTurnsBeyondTheEditorsAreReadErrors)
{
    constexpr float Inf = std::numeric_limits<float>::infinity();
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    // The setters accept these values, so Write stores them, and Read must reject each one. Each
    // lambda damages a single field so the thrown error is tied to that field.
    const std::function<void(TSchriftInfo&)> damages[] = {
        [](TSchriftInfo& i) { i.SetBreiteGluehen(Inf); },
        [](TSchriftInfo& i) { i.SetBreiteExtrude(16777216); },
        [](TSchriftInfo& i) { i.SetBreiteExtrude(1e9f); },
        [](TSchriftInfo& i) { i.SetBreiteSchatten(NaN); },
        [](TSchriftInfo& i) { i.SetBreiteRelief(-Inf); },
        [](TSchriftInfo& i) { i.SetBreiteUL1(-1); },
        [](TSchriftInfo& i) { i.SetBreiteGL2(61); },
        [](TSchriftInfo& i) { i.SetCharMaxRotate(26); },
        [](TSchriftInfo& i) { i.SetCharRotates({0, NaN}); },
        [](TSchriftInfo& i) { i.SetCharMaxOffsetY(Inf); },
        [](TSchriftInfo& i) { i.SetCharOffsets({{0, 0}, {11, 0}}); },
        [](TSchriftInfo& i) { i.SetRelSizeHGGluehen(Inf); },
        [](TSchriftInfo& i) { i.SetSmoothHGPolygon(NaN); },
        [](TSchriftInfo& i) { i.SetHGPolyBulgeSize(1e30f); },
    };
    for (size_t k = 0; k < std::size(damages); ++k) {
        // A fresh object per case keeps one damaged value from masking another.
        TSchriftInfo damaged;
        damages[k](damaged);
        TSchriftInfo info;
        EXPECT_THROW(ReadFrom(Record(damaged), [&](TReader& r) { info.Read(r); }), EReadError) << k;
    }

    // The editors' extremes read back.
    TSchriftInfo extremes;
    // The limits are inclusive: CharMaxRotate 25 and turns of ±25 read back, while 26 above fails.
    // Offsets of 9.9 pass where 11 fails.
    extremes.SetBreiteExtrude(60);
    extremes.SetBreiteGluehen(0);
    extremes.SetCharMaxRotate(25);
    extremes.SetCharRotates({-25, 25});
    extremes.SetCharOffsets({{-9.9f, 9.9f}});
    extremes.SetRelSizeHGPolygonX(1);
    const QByteArray record = Record(extremes);
    TSchriftInfo back;
    EXPECT_EQ(ReadFrom(record, [&](TReader& r) { back.Read(r); }), record.size());
    EXPECT_EQ(Record(back), record);
}

TEST(SchriftInfoRecord, Version20ConvertsTheOldEffectNumber)
{
    // A fill record with no fill is appended to every old record as its last part.
    const QByteArray fill = Written([](TWriter& w) { TFillInfo(false, frtNone).Write(w); });
    struct Case {
        int Effect;
        bool OutlineFlag;
        TTextEffekt Effekt;
        TTextFuellung Fuellung;
        TTextOutline Outline;
    };
    const Case cases[] = {
        {1, true, teSchatten, tfSchriftFarbe, toNormal},
        {0x0102, true, teRelief, tfOhne, toNormal},  // only the low byte counts
        {3, false, teGravur, tfOhne, toNormal},
        {4, true, teOhne, tfOhne, toOutline},
        {4, false, teOhne, tfOhne, toNormal},
        {9, true, teOhne, tfSchriftFarbe, toNormal},
    };
    // Only the low byte of the effect counts, so 0x0102 acts as 2 and gives relief. The width 3
    // goes to the shadow width for effect 1 and to the relief width for effects 2 and 3; the other
    // widths keep 2. The outline width becomes 0.1 only for effect 4.
    for (const Case& c : cases) {
        // Effect, width 3, outline flag, clRed, fill flag False, fill.
        const QByteArray record = Written([&](TWriter& w) { w.WriteInteger(int32_t(c.Effect)); })
                                  + Bytes({2, 3, c.OutlineFlag ? 9 : 8, 3, 0xFF, 0, 8}) + fill;
        TSchriftInfo info;
        // The third argument selects the stream version, which picks the old layout.
        EXPECT_EQ(ReadFrom(record, [&](TReader& r) { info.Read(r); }, 20), record.size()) << c.Effect;
        EXPECT_EQ(info.TextEffekt(), c.Effekt) << c.Effect;
        EXPECT_EQ(info.TextFuellung(), c.Fuellung) << c.Effect;
        EXPECT_EQ(info.TextOutline(), c.Outline) << c.Effect;
        EXPECT_EQ(info.FarbeUL1(), 0xFFFF0000u);
        EXPECT_FLOAT_EQ(info.BreiteSchatten(), c.Effekt == teSchatten ? 3.0f : 2.0f);
        EXPECT_FLOAT_EQ(info.BreiteRelief(), c.Effekt == teRelief || c.Effekt == teGravur ? 3.0f : 2.0f);
        EXPECT_FLOAT_EQ(info.BreiteUL1(), c.Effect == 4 ? 0.1f : 1.0f);
        // Fields the old record lacks keep the new object's values.
        EXPECT_EQ(info.FarbeSchatten(), 0x80000000u);
    }

    // The fill flag makes an outlined text filled with the composite fill.
    const QByteArray filled = Bytes({2, 4, 2, 0, 9, 2, 0, 9}) + fill;
    // Here the outline flag byte and the fill flag byte, after the width, are both 9, unlike the 8
    // used above.
    TSchriftInfo info;
    ReadFrom(filled, [&](TReader& r) { info.Read(r); }, 20);
    EXPECT_EQ(info.TextFuellung(), tfFuellung);
}

TEST(SchriftInfoRecord, Version12FillsAnOutlinedTextWhenTheOldFillHasABackground)
{
    // The chain lets the old fill's picture record be read without a real picture.
    TFakePictureChain chain;
    // Old fill: kind 1 (colour blend), its colour record, no texture, the
    // hatch record, the picture.
    const QByteArray oldFill = Bytes({2, 1, 2, 0x10, 2, 0x20, 2, 0x40, 3, 0xFF, 0, 2, 4, 6, 0})
                               + Bytes({2, 9, 2, 0x10, 2, 0x40, 2, 0x20, 3, 0xFF, 0}) + Bytes({6, 1, 'p'});
    for (const bool outline : {true, false}) {
        const QByteArray record = Bytes({2, 4, 2, 0, outline ? 9 : 8, 2, 0}) + oldFill;
        TSchriftInfo info;
        EXPECT_EQ(ReadFrom(record, [&](TReader& r) { info.Read(r); }, 12), record.size());
        // Old fill kind 1 becomes a blending background fill.
        EXPECT_EQ(info.Fuellung().FillBG()->FillType(), ftBlending);
        EXPECT_EQ(info.TextOutline(), outline ? toOutline : toNormal);
        // The fill kind is decided while the old effect's outline stands;
        // a cleared outline flag only removes the outline afterwards.
        EXPECT_EQ(info.TextFuellung(), tfFuellung);
    }
}

TEST(SchriftInfoLists, EditingKeepsTheOtherEntriesInOrder)
{
    TSchriftInfo info;
    info.SetCharRotates({-5, 5, 7});
    // Move takes the entry out and reinserts it at the target: Move(0, 2) on {-5, 5, 7} gives {5,
    // 7, -5}. Insert takes the value first and then the index.
    info.CharRotatesMove(0, 2);
    EXPECT_EQ(info.CharRotates(), (TSingleDynArray{5, 7, -5}));
    info.CharRotatesMove(2, 0);
    EXPECT_EQ(info.CharRotates(), (TSingleDynArray{-5, 5, 7}));
    info.CharRotatesInsert(1, 1);
    // {-5, 1, 5, 7} loses its first entry to become {1, 5, 7}, and Add then appends 9.
    info.CharRotatesDelete(0);
    info.CharRotatesAdd(9);
    EXPECT_EQ(info.CharRotates(), (TSingleDynArray{1, 5, 7, 9}));
    // Anzahl sets the length, cutting {1, 5, 7, 9} down to {1, 5}.
    info.CharRotatesAnzahl(2);
    EXPECT_EQ(info.CharRotates(), (TSingleDynArray{1, 5}));
    // An index outside the list changes nothing.
    EXPECT_THROW(info.CharRotatesMove(0, 2), EListError);
    EXPECT_THROW(info.CharOffsetsDelete(-1), EListError);
    EXPECT_EQ(info.CharRotates(), (TSingleDynArray{1, 5}));

    // Growing keeps the existing entries, which have Y values of 2 and -2, and adds zero points.
    info.CharOffsetsAnzahl(4);
    ASSERT_EQ(info.CharOffsets().size(), 4u);
    EXPECT_FLOAT_EQ(info.CharOffsets()[0].Y, 2);
    EXPECT_FLOAT_EQ(info.CharOffsets()[1].Y, -2);
    for (int k : {2, 3}) {
        EXPECT_FLOAT_EQ(info.CharOffsets()[size_t(k)].X, 0);
        EXPECT_FLOAT_EQ(info.CharOffsets()[size_t(k)].Y, 0);
    }
    info.CharOffsetsMove(1, 3);
    EXPECT_FLOAT_EQ(info.CharOffsets()[3].Y, -2);
    // Inserting at the front and deleting index 1 keeps four entries, with the inserted point
    // first.
    info.CharOffsetsInsert({4, 4}, 0);
    info.CharOffsetsDelete(1);
    EXPECT_FLOAT_EQ(info.CharOffsets()[0].X, 4);
    EXPECT_EQ(info.CharOffsets().size(), 4u);

    // The two colour lists are edited apart.
    info.MFFFarbenAnzahl(2);
    info.MFFFarbeAdd(0xFF000001);
    info.MFFFarbeMove(2, 0);
    info.MULFarbeDelete(0);
    info.MULFarbeInsert(0xFF000002, 3);
    EXPECT_EQ(info.Mehrfarben(), (TGPColors{0xFF000001, 0xFF0000FF, 0xFFFFA500}));
    EXPECT_EQ(info.MehrfarbenUL(), (TGPColors{0xFF8B4513, 0xFF48D1CC, 0xFFC71585, 0xFF000002}));
    // New colour entries added by growing the list are zero.
    info.MULFarbenAnzahl(5);
    EXPECT_EQ(info.MehrfarbenUL().back(), 0u);
}

TEST(SchriftInfo, AssignCopiesEverythingButTheAreaPainter)
{
    // Separate counters show which of the two painters actually runs.
    int painted = 0;
    TSchriftInfo source([&](TMyGraphics&, const TGPRectF&, float) { painted += 1; });
    source.SetTextFuellung(tfMaske);
    source.SetCharRotates({3});
    source.SetMehrfarben({0xFF000000});
    source.Fuellung().SetDrawStructure(true);

    int ownPainted = 0;
    TSchriftInfo target([&](TMyGraphics&, const TGPRectF&, float) { ownPainted += 1; });
    target.Assign(source);
    // The painter is not part of the record, so equal records only show that the written fields
    // match.
    EXPECT_EQ(Record(target), Record(source));

    // The lists and the fill are the target's own.
    source.CharRotatesAdd(4);
    source.Fuellung().SetDrawStructure(false);
    EXPECT_EQ(target.CharRotates().size(), 1u);
    EXPECT_TRUE(target.Fuellung().DrawStructure());

    TGPBitmap bitmap(1, 1);
    TMyGraphics graphics(&bitmap);
    // DoPaintFlaeche returns the painter itself. Calling it must reach the target's own painter
    // and not the source's.
    target.DoPaintFlaeche()(graphics, TGPRectF{}, 0);
    EXPECT_EQ(ownPainted, 1);
    EXPECT_EQ(painted, 0);
}
