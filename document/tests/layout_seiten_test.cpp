/*
 * Tests the page pool and the editor pages it numbers. They cover how the pool hands out, finds
 * and forgets page IDs, and what a new page starts with. They also check that a derived page's
 * grid choice survives Clear, that records of two versions read and write back, that a layer
 * record restores its active layer, and what Clear and Clone leave behind. The fixture opens a
 * fresh pool before each test and closes it after, so every test's pages are numbered from 1
 * again.
 */
#include "document/layout_seiten.h"

#include "decoration/tests/stream_fixture.h"
#include "document/document_state.h"
#include "document/fuehrungslinien.h"
#include "document/gitter.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/tests/test_document.h"
#include "text/font_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A layout whose editor pages are made by the test, in a fresh page pool.
struct PoolFixture : ::testing::Test {
    // A fresh pool per test is why the first page below gets ID 1 in every test.
    void SetUp() override { InitLayoutSeiten(); }
    void TearDown() override { DoneLayoutSeiten(); }

    std::unique_ptr<TLayoutSeite> NewSeite()
    {
        return std::make_unique<TLayoutSeite>(nullptr, &Layout, Layout.GetBlatt(0), 0, QStringLiteral("S"));
    }

    // Every page made by NewSeite and the record helpers belongs to this one layout.
    TTestLayout Layout{1, 0};
};

using LayoutSeitenTest = PoolFixture;

// Floats of the filer are 10-byte extended values (tag 05).
const QByteArray Ext20 = Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0x03, 0x40});
const QByteArray Ext30 = Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x03, 0x40});
const QByteArray Ext50 = Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x04, 0x40});
const QByteArray Ext100 = Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0xC8, 0x05, 0x40});
const QByteArray Ext0 = Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
const QByteArray True = Bytes({0x09});
const QByteArray False = Bytes({0x08});

// Grid: spacing 100 × 50, hidden, catching, the rest default.
QByteArray GitterRecord()
{
    return Ext100 + Ext50 + Ext0 + Ext0 + False + True + Ext20 + Ext20 + Ext50 + Ext50 + Ext0 + Ext0 + False;
}

// Guide lines: shown, colours 0xFF00FF00, 0xFF112233, 0xFF445566 (64-bit
// integers, tag 13), catch distance 30, no catching, snap points, no lines.
QByteArray FLinienRecord()
{
    return True + Bytes({0x13, 0x00, 0xFF, 0x00, 0xFF, 0, 0, 0, 0}) +
           Bytes({0x13, 0x33, 0x22, 0x11, 0xFF, 0, 0, 0, 0}) + Bytes({0x13, 0x66, 0x55, 0x44, 0xFF, 0, 0, 0, 0}) +
           Ext30 + False + True + False;
}

// The base page record of a page with its own font, as the base writes it.
QByteArray BasisRecord(TTestLayout& Layout)
{
    // The base page turns off the parent font, so the read check on UseParentFont can tell whether
    // the base record was really read.
    TTestSeite basis(&Layout, Layout.GetBlatt(0), 0, QStringLiteral("B"), 0);
    basis.SetUseParentFont(false);
    return Written([&](TWriter& w) { basis._Write(w); });
}

}  // namespace

TEST_F(LayoutSeitenTest, PoolNumbersFindsAndForgetsPages)
{
    std::vector<std::unique_ptr<TLayoutSeite>> seiten;
    for (int i = 0; i < 5; ++i)
        seiten.push_back(NewSeite());
    // Five pages get IDs 1 to 5 in order of creation; destroying the pages with IDs 3 and 4 takes
    // them out of the pool.
    EXPECT_EQ(seiten[0]->SeitenID(), 1);
    EXPECT_EQ(seiten[4]->SeitenID(), 5);
    seiten[2].reset();
    seiten[3].reset();
    ASSERT_EQ(SeitenPool->Count(), 3);
    // GetSeite takes a list index, not an ID: the remaining pages are IDs 1, 2 and 5, so index 2
    // is ID 5.
    EXPECT_EQ(SeitenPool->GetSeite(2), seiten[4].get());

    // The next ID is one above the highest listed (5), not a freed gap such as 3 or 4.
    auto sechs = NewSeite();
    EXPECT_EQ(sechs->SeitenID(), 6);
    EXPECT_EQ(SeitenPool->FindSeite(5), seiten[4].get());
    EXPECT_EQ(SeitenPool->FindSeite(9), nullptr);
    EXPECT_EQ(SeitenPool->FindSeite(3), nullptr);

    // The highest ID is handed out again once its page is gone.
    sechs.reset();
    // The temporary page is destroyed at the end of this statement, so the pool is back to IDs 1,
    // 2 and 5.
    EXPECT_EQ(NewSeite()->SeitenID(), 6);

    // A page that is not listed is left alone; the listed ones stay.
    TTestSeite fremd(&Layout, Layout.GetBlatt(0), 0, QStringLiteral("F"), 0);
    SeitenPool->DelSeite(&fremd);
    EXPECT_EQ(SeitenPool->Count(), 3);
}

TEST_F(LayoutSeitenTest, NewPageHasOneActiveLayerAShownGridAndNoGuideLines)
{
    auto seite = NewSeite();
    ASSERT_EQ(seite->AnzLayer(), 1);
    EXPECT_EQ(seite->Layers()->AktLayer(), seite->Layers()->GetLayer(0));
    EXPECT_EQ(seite->Layers()->SeitenID(), seite->SeitenID());
    EXPECT_EQ(seite->Layers()->Parent(), seite.get());
    EXPECT_TRUE(seite->Gitter()->Sichtbar());
    EXPECT_FALSE(seite->FLinien()->HatLinien());
}

// A page class whose grid starts hidden: the base constructor cannot ask
// it, so it renews its grid after construction.
class TVerdecktGitterSeite : public TLayoutSeite {
public:
    TVerdecktGitterSeite(TLayoutBasis* Layout, TLayoutBlatt* Blatt)
        : TLayoutSeite(nullptr, Layout, Blatt, 0, QStringLiteral("V"))
    {
        // Clear below calls the same override again, so the hidden grid stays hidden after a
        // reset.
        ErneuereGitter();
    }
    bool GitterSichtbar() const override { return false; }
};

TEST_F(LayoutSeitenTest, DerivedPageAnsweringNoGridGetsAHiddenGridAlsoAfterClear)
{
    TVerdecktGitterSeite seite(&Layout, Layout.GetBlatt(0));
    EXPECT_FALSE(seite.Gitter()->Sichtbar());
    seite.Gitter()->SetSichtbar(true);
    seite.Clear();
    EXPECT_FALSE(seite.Gitter()->Sichtbar());
}

TEST_F(LayoutSeitenTest, RecordOfTheNewestVersionMatchesTheHandBuiltBytes)
{
    const QByteArray fixture = GitterRecord() + FLinienRecord() + BasisRecord(Layout);
    auto seite = NewSeite();
    // ReadFrom's last argument is the record version, and it returns the number of bytes consumed,
    // so equality with the size means nothing was left over.
    EXPECT_EQ(ReadFrom(fixture, [&](TReader& r) { seite->_Read(r); }, 37), fixture.size());
    EXPECT_EQ(seite->Gitter()->GitterX(), 100);
    EXPECT_FALSE(seite->Gitter()->Sichtbar());
    EXPECT_TRUE(seite->Gitter()->Einfangen());
    EXPECT_TRUE(seite->FLinien()->Sichtbar());
    EXPECT_EQ(seite->FLinien()->Farbe(), 0xFF00FF00u);
    EXPECT_EQ(seite->FLinien()->BerFarbe(), 0xFF445566u);
    EXPECT_EQ(seite->FLinien()->FangDelta(), 30);
    EXPECT_TRUE(seite->FLinien()->ObjRastPunkt());
    EXPECT_FALSE(seite->UseParentFont());

    // The page writes back the very bytes it read, so its write order matches its read order.
    EXPECT_EQ(Written([&](TWriter& w) { seite->_Write(w); }), fixture);
}

TEST_F(LayoutSeitenTest, RecordOfVersion27HasNoGridOrGuideLines)
{
    const QByteArray fixture = BasisRecord(Layout);
    auto seite = NewSeite();
    // The spacing is changed before reading, so the check on 50 shows that reading this version
    // resets the grid rather than keeping what was there.
    seite->Gitter()->SetGitterX(80);
    seite->Gitter()->Clear();
    // A version-27 record holds only the base record, and the grid and guide lines fall back to
    // their defaults.
    EXPECT_EQ(ReadFrom(fixture, [&](TReader& r) { seite->_Read(r); }, 27), fixture.size());
    EXPECT_FALSE(seite->UseParentFont());
    EXPECT_EQ(seite->Gitter()->GitterX(), 50);
    EXPECT_TRUE(seite->Gitter()->Sichtbar());
    EXPECT_FALSE(seite->FLinien()->Sichtbar());
    EXPECT_EQ(seite->FLinien()->Farbe(), 0xFF0000FFu);
    EXPECT_FALSE(seite->FLinien()->HatLinien());
}

TEST_F(LayoutSeitenTest, LayerRecordKeepsTheActiveLayer)
{
    auto seite = NewSeite();
    TLayers& layers = *seite->Layers();
    TLayer* zwei = layers.AddNewLayer();
    layers.AddNewLayer();
    layers.ActivateLayer(zwei);
    // The record is reused below, once as written and once with its last byte changed.
    QByteArray bytes = Written([&](TWriter& w) { seite->WriteLayer(w); });

    const auto readActive = [&](const QByteArray& Data) {
        auto gelesen = NewSeite();
        ReadFrom(Data, [&](TReader& r) { gelesen->ReadLayer(r); });
        EXPECT_EQ(gelesen->AnzLayer(), 3);
        const TLayers& l = *gelesen->Layers();
        // Yields the active layer's ID and its index among the layers of the page that was read.
        return std::make_pair(l.AktLayer()->LayerID(), l.IndexOfLayer(l.AktLayer()));
    };
    // zwei was the first layer added, so it sits at index 1 of the three layers.
    EXPECT_EQ(readActive(bytes), std::make_pair(zwei->LayerID(), 1));

    // The ID closes the record as a one-byte integer; one that names no
    // layer activates the top one.
    ASSERT_EQ(bytes.at(bytes.size() - 2), char(0x02));
    // 99 names none of the three layers, so the top one, at index 2, becomes active.
    bytes[bytes.size() - 1] = char(99);
    EXPECT_EQ(readActive(bytes).second, 2);

    // A record without layers leaves the page one empty active layer.
    auto leer = NewSeite();
    // The page is still given a layer, so a page never ends up with no active layer.
    ReadFrom(Bytes({0x08, 0x02, 0x01}), [&](TReader& r) { leer->ReadLayer(r); });
    ASSERT_EQ(leer->AnzLayer(), 1);
    EXPECT_EQ(leer->Layers()->AktLayer(), leer->Layers()->GetLayer(0));
}

TEST_F(LayoutSeitenTest, ClearAndCloneLeaveOnlyWhatTheyShould)
{
    auto seite = NewSeite();
    seite->Layers()->AddNewLayer();
    seite->Gitter()->SetGitterX(80);
    seite->FLinien()->SetSichtbar(true);
    seite->SetUseParentFont(false);

    // The clone gets no layers and no grid, and it is not added to the pool: the count stays 1,
    // and looking up its ID finds the original page.
    const std::unique_ptr<TLayoutBasisSeite> clone = seite->Clone();
    auto* copy = dynamic_cast<TLayoutSeite*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->UseParentFont());
    EXPECT_EQ(copy->Layers(), nullptr);
    EXPECT_EQ(copy->Gitter(), nullptr);
    EXPECT_EQ(copy->AnzLayer(), 0);
    EXPECT_EQ(SeitenPool->Count(), 1);
    EXPECT_EQ(SeitenPool->FindSeite(copy->SeitenID()), seite.get());

    // Clear drops the added layer, going from two layers to one, and resets the grid spacing to 50
    // and hides the guide lines.
    seite->Clear();
    EXPECT_EQ(seite->AnzLayer(), 1);
    EXPECT_NE(seite->Layers()->AktLayer(), nullptr);
    EXPECT_EQ(seite->Gitter()->GitterX(), 50);
    EXPECT_FALSE(seite->FLinien()->Sichtbar());
}
