/*
 * Checks grouping of filled objects on a page whose object list and layers are installed through
 * the program-wide setters. TPage installs them, places objects on a layer, and the tests group
 * those objects with TFeldGruppe::Create or AddFeld. The tests cover which objects Create takes,
 * the group's box, dissolving, who frees members, scaling with rounding, the record layouts,
 * member counts and copies. Each test builds its own TPage, and its destructor undoes the setup in
 * the reverse order.
 */
#include "document/feld_gruppe.h"

#include "base/layout_version.h"
#include "decoration/tests/stream_fixture.h"
#include "document/feld_flaeche.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/tests/test_document.h"

#include <gtest/gtest.h>

namespace {

// A page's layers shown in the editor and the program's object list.
struct TPage {
    TTestArea Area;
    TFelder Felder{nullptr};
    TLayers Layers{nullptr, 1, nullptr};
    // The empty layer made and activated in the constructor; Place uses it when no layer is given.
    TLayer* Standard;

    TPage()
    {
        // The list is installed before any object is placed, because the tests look up placed
        // objects in Felder by ID.
        SetFelder(&Felder);
        Standard = Layers.Empty();
        Layers.ActivateLayer(Standard);
        SetAktLayers(&Layers);
    }
    // The layers go while the list is still the program's, as when the
    // main window closes.
    ~TPage()
    {
        SetAktLayers(nullptr);
        Layers.Clear();
        SetFelder(nullptr);
    }
    // The layer owns the new object; the returned pointer stays valid only while the layer or list
    // keeps it.
    TFeldBasis* Place(float X, float Y, float W, float H, TLayer* Layer = nullptr)
    {
        auto feld = std::make_unique<TFeldFlaeche>(Area.Bereich, nullptr, X, Y);
        feld->SetWidth(W);
        feld->SetHeight(H);
        return (Layer ? Layer : Standard)->AddFeld(std::move(feld), nullptr);
    }
};

// Turns objects into their IDs so that order and membership compare as plain numbers.
std::vector<int32_t> IDs(const std::vector<TFeldBasis*>& Felder)
{
    std::vector<int32_t> ids;
    for (const TFeldBasis* feld : Felder)
        ids.push_back(feld->ID());
    return ids;
}

// Four objects are placed, so the group takes ID 5. The box runs from a's corner (100, 100) to b's
// far corner (340, 260), giving 240 × 160. c lies on another layer and is left out. In the layer
// the group takes a's slot.
TEST(FeldGruppeTest, GroupingTakesTheObjectsOfTheFirstOnesLayer)
{
    TPage page;
    TFeldBasis* a = page.Place(100, 100, 50, 50);
    TFeldBasis* x = page.Place(0, 0, 10, 10);
    TFeldBasis* b = page.Place(300, 200, 40, 60);
    TLayer* other = page.Layers.AddNewLayer();
    TFeldBasis* c = page.Place(500, 500, 10, 10, other);
    TFeldGruppe* group = TFeldGruppe::Create({a, b, c});
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->FeldName(), QStringLiteral("Gruppe (2 Objekte)"));
    EXPECT_EQ(IDs(group->Felder()), (std::vector<int32_t>{a->ID(), b->ID()}));
    EXPECT_EQ(IDs(page.Standard->Felder()), (std::vector<int32_t>{group->ID(), x->ID()}));
    EXPECT_EQ(c->Layer(), other);
    EXPECT_EQ(a->Layer(), nullptr);
    EXPECT_EQ(a->Gruppe(), group);
    EXPECT_EQ(group->ID(), 5);
    EXPECT_FLOAT_EQ(group->PosX(), 100);
    EXPECT_FLOAT_EQ(group->PosY(), 100);
    EXPECT_FLOAT_EQ(group->Width(), 240);
    EXPECT_FLOAT_EQ(group->Height(), 160);

    // Dissolving puts the members in their order at the group's place.
    TFeldBasis* first = group->MoveObjects();
    EXPECT_EQ(first, a);
    EXPECT_EQ(IDs(page.Standard->Felder()), (std::vector<int32_t>{a->ID(), b->ID(), group->ID(), x->ID()}));
    EXPECT_EQ(a->Gruppe(), nullptr);
    EXPECT_EQ(group->Count(), 0);
    page.Standard->DelFeld(group);
    page.Felder.Delete(group);
    EXPECT_NE(page.Felder.Find(a->ID()), nullptr);
}

TEST(FeldGruppeTest, DeletingDeletesTheMembersButClearingLeavesThemToTheList)
{
    TPage page;
    TFeldBasis* a = page.Place(0, 0, 50, 50);
    TFeldBasis* b = page.Place(60, 0, 50, 50);
    const int32_t ida = a->ID();
    TFeldGruppe* group = TFeldGruppe::Create({a, b});
    // Deleting a group also frees its members, so the list ends empty.
    page.Felder.Delete(group);
    EXPECT_EQ(page.Felder.Find(ida), nullptr);
    EXPECT_EQ(page.Felder.Count(), 0);

    a = page.Place(0, 0, 50, 50);
    b = page.Place(60, 0, 50, 50);
    TFeldGruppe::Create({a, b});
    // A group's members are also entries of the list.
    page.Felder.ClearList();  // frees each object once
    EXPECT_EQ(page.Felder.Count(), 0);
}

TEST(FeldGruppeTest, MembersScaleWithTheGroup)
{
    TPage page;
    // a spans 100–120 and b spans 150–200, so the group is 100 wide. Doubling it to 200 makes a 40
    // wide, makes b 100 wide and doubles b's offset from 50 to 100.
    TFeldBasis* a = page.Place(100, 0, 20, 30);
    TFeldBasis* b = page.Place(150, 0, 50, 30);
    TFeldGruppe* group = TFeldGruppe::Create({a, b});
    ASSERT_FLOAT_EQ(group->Width(), 100);
    group->SetWidth(200);
    EXPECT_FLOAT_EQ(a->Width(), 40);
    EXPECT_FLOAT_EQ(b->Width(), 100);
    EXPECT_FLOAT_EQ(b->PosX() - group->PosX(), 100);
    group->SetPosX(group->PosX() + 5);
    EXPECT_FLOAT_EQ(a->PosX(), 105);

    // An interactive resize rounds to whole units, halves to even.
    TFeldBasis* c = page.Place(0, 300, 10, 40);
    TFeldBasis* d = page.Place(20, 300, 10, 40);
    TFeldGruppe* small = TFeldGruppe::Create({c, d});
    ASSERT_FLOAT_EQ(small->Width(), 30);
    small->ChangeSize(10, 0, TSizeTypeSet{stRight}, false);
    EXPECT_NEAR(c->WinRect().Width, 13.333f, 0.01f);
    small->EndChanging();
    EXPECT_FLOAT_EQ(small->Width(), 40);
    EXPECT_FLOAT_EQ(c->Width(), 13);
    EXPECT_FLOAT_EQ(d->Width(), 13);
    EXPECT_FLOAT_EQ(d->PosX() - small->PosX(), 27);
}

TEST(FeldGruppeTest, RecordsAndCounts)
{
    TPage page;
    page.Felder.Add(std::make_unique<TFeldFlaeche>(nullptr, nullptr, 0.0f, 0.0f));
    TFeldBasis* m2 = page.Felder.Add(std::make_unique<TFeldFlaeche>(nullptr, nullptr, 0.0f, 0.0f));
    TFeldBasis* m3 = page.Felder.Add(std::make_unique<TFeldFlaeche>(nullptr, nullptr, 0.0f, 0.0f));
    auto made = std::make_unique<TFeldGruppe>(nullptr);
    made->SetID(5);
    made->AddFeld(m2);
    made->AddFeld(m3);
    // The group record holds members by ID and not inline. The print record carries the member
    // count and then each member's full record.
    TFeldGruppe* group = static_cast<TFeldGruppe*>(page.Felder.Add(std::move(made)));
    const QByteArray base = Written([&](TWriter& w) { group->TFeldBasis::_Write(w); });
    const QByteArray bytes = Written([&](TWriter& w) { group->_Write(w); });
    EXPECT_EQ(bytes, Bytes({0x09, 0x04, 0x00, 0xFF, 0x00, 0x00}) + base +
                         Bytes({0x09, 0x02, 0x02, 0x09, 0x02, 0x03, 0x08}));
    const QByteArray print = Written([&](TWriter& w) { group->_WritePrint(w); });
    EXPECT_EQ(print, Bytes({0x04, 0x00, 0xFF, 0x00, 0x00}) + bytes + Bytes({0x02, 0x02}) +
                         Written([&](TWriter& w) { m2->_Write(w); }) + Written([&](TWriter& w) { m3->_Write(w); }));
    EXPECT_EQ(group->AnzFelder(false), 2);

    // A member ID no object bears is dropped.
    TFeldGruppe back(nullptr);
    // Drops the header bytes and the closing byte, then appends a member ID that no object in the
    // list has. Reading keeps IDs only, and UpdateGruppenFelder resolves them against the list.
    const QByteArray withUnknown = bytes.mid(6, bytes.size() - 7) + Bytes({0x09, 0x02, 0x63, 0x08});
    EXPECT_EQ(ReadFrom(withUnknown, [&](TReader& r) { back._Read(r); }, NewestLayoutVersion), withUnknown.size());
    back.UpdateGruppenFelder();
    EXPECT_EQ(IDs(back.Felder()), (std::vector<int32_t>{2, 3}));

    // A group of a group of two and one object counts three.
    auto outer = std::make_unique<TFeldGruppe>(nullptr);
    outer->AddFeld(group);
    outer->AddFeld(page.Felder.Find(1));
    // With true, the inner group's two members are counted instead of the group itself.
    EXPECT_EQ(outer->AnzFelder(true), 3);
    EXPECT_EQ(outer->AnzFelder(false), 2);
    // Both groups are detached from their members before they go out of scope. Those members
    // belong to the list.
    back.ClearFelder();
    outer->ClearFelder();
}

TEST(FeldGruppeTest, CopiesEnterTheirMembersIntoTheList)
{
    TPage page;
    TFeldBasis* a = page.Place(0, 0, 50, 50);
    TFeldBasis* b = page.Place(60, 0, 50, 50);
    TFeldGruppe* group = TFeldGruppe::Create({a, b});
    // A copy gets ID 0 and new members shifted by (10, 20), each entered in the list and pointing
    // back to the copy. A clone keeps the ID but takes no members.
    const auto copy = page.Felder.CopyFeld(group, 10, 20);
    auto* g = static_cast<TFeldGruppe*>(copy.get());
    ASSERT_EQ(g->Count(), 2);
    EXPECT_EQ(g->ID(), 0);
    EXPECT_EQ(g->GetFeld(0)->Gruppe(), g);
    EXPECT_EQ(page.Felder.Find(g->GetFeld(0)->ID()), g->GetFeld(0));
    EXPECT_FLOAT_EQ(g->GetFeld(1)->PosX(), b->PosX() + 10);
    const auto clone = page.Felder.CloneFeld(group);
    EXPECT_EQ(clone->ID(), group->ID());
    EXPECT_EQ(static_cast<TFeldGruppe*>(clone.get())->Count(), 0);
}

}  // namespace
