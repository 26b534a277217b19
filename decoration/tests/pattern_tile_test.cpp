// Tile records, the tile factory, copying and the tiles pattern.

#include "decoration/pattern_kinds.h"
#include "decoration/pattern_tile_board.h"
#include "decoration/pattern_tile_hex.h"
#include "decoration/pattern_tile_rect.h"
#include "decoration/pattern_tiles.h"

#include "stream_fixture.h"

#include "platform/vcl/exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Checks that each of six tile kinds writes, and reads back, a record laid out field by field
// exactly as a hand-written fixture. RecordCases pairs each fixture with a builder of the tile it
// should equal. CaseTile marks that tile's fills by slot through FillsOf and Mark, so the colours
// read back show which slot each fill landed in. RecordOf and Loaded turn a tile into bytes and
// back through the stream fixture, and Loaded also reports how many bytes the reader took. Further
// tests cover kind numbers, damaged records, clones and cross-kind copies, the parquet direction,
// and TPatternTiles, which needs InitPatternKinds before TPatternBasic::Load can build it.
constexpr ARGB Joint = 0xFF112233;
// The first list colour of the element fill in each slot of a record.
constexpr ARGB SlotColors[] = {0xFFFF0000, 0xFF0000FF, 0xFF00FF00, 0xFFFFFF00};

// A fill told apart by its slot: multi-colour, the first colour marked.
void Mark(TPatternFill& Fill, int Slot)
{
    // Slot indexes SlotColors, so it must stay below four; the parquet tile, with its four fills,
    // uses every entry.
    Fill.SetFillType(pftMultiColor);
    Fill.SetFillColors(0, SlotColors[Slot]);
}

// The fills of a tile in the order of its record.
std::vector<TPatternFill*> FillsOf(TPatternTileBasic& Tile)
{
    if (auto* T = dynamic_cast<TPatternTileRechteck*>(&Tile))
        return {&T->KachelFuellung()};
    if (auto* T = dynamic_cast<TPatternTileRaute*>(&Tile))
        return {&T->RautenFuellung()};
    if (auto* T = dynamic_cast<TPatternTileSechseck*>(&Tile))
        return {&T->Fuellung()};
    if (auto* T = dynamic_cast<TPatternTileAchteck*>(&Tile))
        return {&T->FuellungA(), &T->FuellungQ()};
    if (auto* T = dynamic_cast<TPatternTileEllenbogen*>(&Tile))
        return {&T->FuellungH(), &T->FuellungV()};
    // Anything not matched above must be a TPatternTileParkett: a reference cast throws
    // std::bad_cast for any other kind rather than giving an empty list.
    auto& P = dynamic_cast<TPatternTileParkett&>(Tile);
    return {&P.FuellungH1(), &P.FuellungH2(), &P.FuellungV1(), &P.FuellungV2()};
}

// The default fills of kind T, each marked by its slot.
template <class T>
void WriteFills(TWriter& W)
{
    // A default tile supplies every other fill setting, so a written fill differs from a default
    // one only in its marked first colour. CaseTile marks the builders' default fills the same
    // way, which keeps the fixture and the built tile byte-equal.
    T Defaults;
    const auto Fills = FillsOf(Defaults);
    for (size_t i = 0; i < Fills.size(); ++i) {
        // Slot i is marked with SlotColors[i], the same index that CaseTile and the read-back
        // check in RecordsInTableOrder use.
        TPatternFill Fill(*Fills[i]);
        Mark(Fill, int(i));
        Fill.Write(W);
    }
}

// Each kind's record written value by value in the order of its table,
// with the tile those values make.
struct TRecordCase {
    // Label shown by SCOPED_TRACE when an expectation inside a loop over the cases fails.
    const char* Name;
    // Writes the whole record, starting with the kind number, straight through the writer.
    std::function<void(TWriter&)> Record;
    // Builds the tile the record should describe, with its fills still at their defaults; CaseTile
    // marks them.
    std::function<std::unique_ptr<TPatternTileBasic>()> Tile;
};

// Each record begins with its kind number, 0 for rectangle up to 5 for parquet, then the kind's
// values in table order, with its fills last; the builder sets the same values through setters.
std::vector<TRecordCase> RecordCases()
{
    return {
        {"rectangle",
         [](TWriter& W) {
             W.WriteInteger(0);
             W.WriteFloat(80);
             W.WriteFloat(40);
             W.WriteFloat(3);
             // The offset goes out as its integer: 2 must be ptrvHalbe for the record to equal the
             // builder's tile.
             W.WriteInteger(2);
             W.WriteBoolean(false);
             W.WriteInteger(uint32_t(Joint));
             W.WriteFloat(15);
             WriteFills<TPatternTileRechteck>(W);
         },
         [] {
             auto T = std::make_unique<TPatternTileRechteck>();
             T->SetSizeX(80);
             T->SetSizeY(40);
             T->SetSizeF(3);
             T->SetVersatz(ptrvHalbe);
             T->SetFortlaufend(false);
             T->SetFugenFarbe(Joint);
             T->SetDrehung(15);
             return std::unique_ptr<TPatternTileBasic>(std::move(T));
         }},
        {"diamond",
         [](TWriter& W) {
             W.WriteInteger(1);
             W.WriteFloat(60);
             W.WriteFloat(100);
             W.WriteFloat(2);
             W.WriteInteger(uint32_t(Joint));
             // The builder sets nothing for this 0, so the record only matches if the diamond
             // tile's own default is 0.
             W.WriteFloat(0);
             WriteFills<TPatternTileRaute>(W);
         },
         [] {
             auto T = std::make_unique<TPatternTileRaute>();
             T->SetRautenBreite(60);
             T->SetRautenHoehe(100);
             T->SetFugenBreite(2);
             T->SetFugenFarbe(Joint);
             return std::unique_ptr<TPatternTileBasic>(std::move(T));
         }},
        {"hexagon",
         [](TWriter& W) {
             W.WriteInteger(2);
             W.WriteFloat(120);
             W.WriteBoolean(true);
             W.WriteFloat(6);
             W.WriteInteger(uint32_t(Joint));
             W.WriteFloat(-20);
             WriteFills<TPatternTileSechseck>(W);
         },
         [] {
             auto T = std::make_unique<TPatternTileSechseck>();
             T->SetGroesse(120);
             T->SetAufSpitze(true);
             T->SetFugenBreite(6);
             T->SetFugenFarbe(Joint);
             T->SetDrehung(-20);
             return std::unique_ptr<TPatternTileBasic>(std::move(T));
         }},
        {"octagon",
         [](TWriter& W) {
             W.WriteInteger(3);
             W.WriteFloat(200);
             W.WriteBoolean(true);
             W.WriteFloat(7);
             W.WriteInteger(uint32_t(Joint));
             W.WriteFloat(45);
             WriteFills<TPatternTileAchteck>(W);
         },
         [] {
             auto T = std::make_unique<TPatternTileAchteck>();
             T->SetGroesse(200);
             T->SetGedreht(true);
             T->SetFugenBreite(7);
             T->SetFugenFarbe(Joint);
             T->SetDrehung(45);
             return std::unique_ptr<TPatternTileBasic>(std::move(T));
         }},
        {"elbow",
         [](TWriter& W) {
             W.WriteInteger(4);
             W.WriteFloat(150);
             W.WriteBoolean(true);
             W.WriteFloat(3);
             W.WriteInteger(uint32_t(Joint));
             W.WriteFloat(10);
             WriteFills<TPatternTileEllenbogen>(W);
         },
         [] {
             auto T = std::make_unique<TPatternTileEllenbogen>();
             T->SetLaenge(150);
             T->SetGespiegelt(true);
             T->SetFugenBreite(3);
             T->SetFugenFarbe(Joint);
             T->SetDrehung(10);
             return std::unique_ptr<TPatternTileBasic>(std::move(T));
         }},
        {"parquet",
         [](TWriter& W) {
             W.WriteInteger(5);
             W.WriteFloat(90);
             W.WriteFloat(4);
             // Unlike the rectangle, the parquet record puts the joint colour before its two
             // enumerations.
             W.WriteInteger(uint32_t(Joint));
             // 0 and 4 must be the integer values of tpaHHVV and tpvOben, which the builder sets.
             W.WriteInteger(0);
             W.WriteInteger(4);
             W.WriteFloat(5);
             WriteFills<TPatternTileParkett>(W);
         },
         [] {
             auto T = std::make_unique<TPatternTileParkett>();
             T->SetLaenge(90);
             T->SetFugenBreite(4);
             T->SetFugenFarbe(Joint);
             T->SetAnordnung(tpaHHVV);
             T->SetVersatz(tpvOben);
             T->SetDrehung(5);
             return std::unique_ptr<TPatternTileBasic>(std::move(T));
         }},
    };
}


// The tile of a case with the fills its record holds.
std::unique_ptr<TPatternTileBasic> CaseTile(const TRecordCase& Case)
{
    // Marks the builder's fills with the slot colours WriteFills used, and calls CreateTexture
    // before handing the tile to the tests.
    auto Tile = Case.Tile();
    const auto Fills = FillsOf(*Tile);
    for (size_t i = 0; i < Fills.size(); ++i)
        Mark(*Fills[i], int(i));
    Tile->CreateTexture();
    return Tile;
}

QByteArray RecordOf(const TPatternTileBasic& Tile)
{
    return Written([&](TWriter& W) { Tile.Write(W); });
}

// When Consumed is given, it receives the byte count ReadFrom returns, so tests can check that
// Load stops exactly at the end of a record.
std::unique_ptr<TPatternTileBasic> Loaded(const QByteArray& Data, int64_t* Consumed = nullptr)
{
    std::unique_ptr<TPatternTileBasic> Tile;
    const int64_t Read = ReadFrom(Data, [&](TReader& R) { Tile = TPatternTileBasic::Load(R); });
    if (Consumed)
        *Consumed = Read;
    return Tile;
}

}  // namespace

namespace {

TEST(PatternTile, RecordsInTableOrder)
{
    for (const TRecordCase& Case : RecordCases()) {
        SCOPED_TRACE(Case.Name);
        const QByteArray Fixture = Written(Case.Record);
        const auto Tile = CaseTile(Case);
        // The tile built through setters must write the fixture's bytes exactly, so any change in
        // field order or encoding fails here.
        EXPECT_EQ(RecordOf(*Tile), Fixture);

        int64_t Consumed = 0;
        const auto Read = Loaded(Fixture, &Consumed);
        // Load must take the whole record and nothing more.
        EXPECT_EQ(Consumed, Fixture.size());
        EXPECT_EQ(Read->TileType(), Tile->TileType());
        // Writing the loaded tile again gives the fixture back unchanged.
        EXPECT_EQ(RecordOf(*Read), Fixture);
        const auto Fills = FillsOf(*Read);
        // Each fill read back must hold its own slot's colour; this catches fills read into the
        // wrong slot even when their count is right.
        for (size_t i = 0; i < Fills.size(); ++i)
            EXPECT_EQ(Fills[i]->GetFillColors(0), SlotColors[i]) << i;
    }
}

TEST(PatternTile, KindNumbers)
{
    // Any number but 1 to 5 (in its low byte) is a rectangle tile that
    // reads the rectangle record and no more.
    const auto Rectangle = RecordCases()[0];
    // Body is the rectangle record minus its leading kind Integer, whose length is measured by
    // writing a lone 0 rather than assumed.
    const QByteArray Body = Written(Rectangle.Record).mid(Written([](TWriter& W) { W.WriteInteger(0); }).size());
    for (const int Kind : {0, 6, 99}) {
        SCOPED_TRACE(Kind);
        // Eight extra bytes follow the record; Consumed must stop eight short of the end, which
        // shows the rectangle reader takes no more than its own fields.
        const QByteArray Data = Written([&](TWriter& W) { W.WriteInteger(Kind); }) + Body + QByteArray(8, '\x01');
        int64_t Consumed = 0;
        const auto Tile = Loaded(Data, &Consumed);
        EXPECT_EQ(Consumed, Data.size() - 8);
        const auto* R = dynamic_cast<const TPatternTileRechteck*>(Tile.get());
        ASSERT_NE(R, nullptr);
        EXPECT_EQ(R->SizeX(), 80);
        EXPECT_EQ(R->Versatz(), ptrvHalbe);
    }
    const auto Diamond = RecordCases()[1];
    const QByteArray Body1 = Written(Diamond.Record).mid(Written([](TWriter& W) { W.WriteInteger(1); }).size());
    // 257 is 0x101, whose low byte 1 selects the diamond, so the diamond body must follow.
    const auto Tile = Loaded(Written([](TWriter& W) { W.WriteInteger(257); }) + Body1);
    ASSERT_EQ(Tile->TileType(), pttRaute);
    EXPECT_EQ(dynamic_cast<const TPatternTileRaute&>(*Tile).RautenBreite(), 60);
}

TEST(PatternTile, DamagedRecords)
{
    // Offsets and orders beyond their enumerations, and sizes that are no
    // numbers, end in the read error.
    const auto Patched = [](const TRecordCase& Case, const std::function<void(QByteArray&)>& Patch) {
        QByteArray Data = Written(Case.Record);
        Patch(Data);
        return Data;
    };
    const auto Cases = RecordCases();
    const QByteArray Head0 = Written([](TWriter& W) {
        W.WriteInteger(0);
        W.WriteFloat(80);
        W.WriteFloat(40);
        W.WriteFloat(3);
    });
    // The rectangle's offset is the Integer right after the three sizes.
    const QByteArray BadOffset = Patched(Cases[0], [&](QByteArray& D) { D[Head0.size() + 1] = 4; });
    EXPECT_THROW(Loaded(BadOffset), Exception);
    const QByteArray Head5 = Written([](TWriter& W) {
        W.WriteInteger(5);
        W.WriteFloat(90);
        W.WriteFloat(4);
        W.WriteInteger(uint32_t(Joint));
    });
    // Head5 ends after the joint colour, so the same + 1 reaches the order Integer, which is set
    // to 2 and must be rejected.
    const QByteArray BadOrder = Patched(Cases[5], [&](QByteArray& D) { D[Head5.size() + 1] = 2; });
    EXPECT_THROW(Loaded(BadOrder), Exception);
    const QByteArray NotANumber = Written([](TWriter& W) {
        W.WriteInteger(2);
        // The hexagon record stops after a size that is a quiet NaN.
        W.WriteFloat(std::numeric_limits<double>::quiet_NaN());
    });
    EXPECT_THROW(Loaded(NotANumber), Exception);

    // A parquet offset beyond the named ones is kept: unshifted columns.
    const QByteArray Columns = Patched(Cases[5], [&](QByteArray& D) { D[Head5.size() + 3] = 7; });
    const auto Tile = Loaded(Columns);
    const auto& P = dynamic_cast<const TPatternTileParkett&>(*Tile);
    EXPECT_EQ(int(P.Versatz()), 7);
    EXPECT_FALSE(P.Horizontal());
    // The unnamed offset 7 survives a write, so it is stored as read rather than clamped.
    EXPECT_EQ(RecordOf(P), Columns);
}

TEST(PatternTile, CloneAndCopies)
{
    for (const TRecordCase& Case : RecordCases()) {
        SCOPED_TRACE(Case.Name);
        const auto Tile = CaseTile(Case);
        const auto Copy = Tile->Clone();
        EXPECT_EQ(RecordOf(*Copy), RecordOf(*Tile));
        const auto Source = FillsOf(*Tile), Copied = FillsOf(*Copy);
        for (size_t i = 0; i < Source.size(); ++i) {
            // Copied fills are separate objects: adding a colour to one must leave the source's
            // colour count unchanged.
            EXPECT_NE(Source[i], Copied[i]);
            const int Count = Source[i]->ColorCount();
            Copied[i]->AddColor(0xFF123456);
            EXPECT_EQ(Source[i]->ColorCount(), Count);
        }
    }
    // A copy of a tile of another kind has the defaults.
    TPatternTileSechseck Hexagon;
    Hexagon.SetGroesse(10);
    // Copying from a tile of another kind ignores its values, such as the hexagon's size 10, and
    // gives the default record.
    const TPatternTileRechteck FromOther(Hexagon);
    EXPECT_EQ(RecordOf(FromOther), RecordOf(TPatternTileRechteck()));
    const TPatternTileParkett Parquet(Hexagon);
    EXPECT_EQ(RecordOf(Parquet), RecordOf(TPatternTileParkett()));
    EXPECT_TRUE(Parquet.Horizontal());
}

TEST(PatternTile, ParquetOffsetSetsTheDirection)
{
    TPatternTileParkett P;
    for (const auto& [Versatz, Horizontal] : std::vector<std::pair<int, bool>>{
             {tpvOhne, true}, {tpvRechts, true}, {tpvLinks, true}, {tpvUnten, false}, {tpvOben, false}, {9, false}}) {
        P.SetVersatz(TTileParkettVersatz(Versatz));
        EXPECT_EQ(P.Horizontal(), Horizontal) << Versatz;
    }
    // A copy keeps the direction as it is.
    P.SetVersatz(tpvUnten);
    EXPECT_FALSE(TPatternTileParkett(P).Horizontal());
}

TEST(PatternTiles, OwnsAndStoresItsTile)
{
    // Registers the pattern kinds so that TPatternBasic::Load below can build a TPatternTiles;
    // DonePatternKinds undoes this at the end.
    InitPatternKinds();
    const TPatternTiles Fresh;
    EXPECT_EQ(Fresh.PatternType(), ptTiles);
    EXPECT_FALSE(Fresh.CanPatternFill());
    EXPECT_EQ(Fresh.Tile().TileType(), pttRechteck);

    const auto Cases = RecordCases();
    const auto Tile = CaseTile(Cases[4]);
    TPatternTiles Tiles(*Tile);
    // The pattern copies the tile it is given rather than keeping the caller's object.
    EXPECT_NE(&Tiles.Tile(), Tile.get());
    const QByteArray Data = Written([&](TWriter& W) { Tiles.Write(W); });
    // The pattern record is the tiles pattern type as an Integer, then a false Boolean, then the
    // tile's own record unchanged.
    EXPECT_EQ(Data, Written([&](TWriter& W) {
                  W.WriteInteger(int32_t(ptTiles));
                  W.WriteBoolean(false);
              }) + RecordOf(*Tile));

    TPatternPtr Back;
    ReadFrom(Data, [&](TReader& R) { Back = TPatternBasic::Load(R); });
    const auto* Read = dynamic_cast<const TPatternTiles*>(Back.get());
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(RecordOf(Read->Tile()), RecordOf(*Tile));

    // A copy owns a tile of its own.
    const TPatternPtr Copy = Read->Clone();
    auto& CopiedTile = dynamic_cast<TPatternTileEllenbogen&>(dynamic_cast<const TPatternTiles&>(*Copy).Tile());
    // Changing the length and the fills of the clone's tile must leave the original pattern's tile
    // record as it was.
    CopiedTile.SetLaenge(77);
    CopiedTile.FuellungH().AddColor(0xFF123456);
    EXPECT_EQ(RecordOf(Read->Tile()), RecordOf(*Tile));
    // Another kind of pattern gives a new rectangle tile.
    TPatternBasic Other(ptStar, true);
    EXPECT_EQ(TPatternTiles(Other).Tile().TileType(), pttRechteck);
    DonePatternKinds();
}

}  // namespace
