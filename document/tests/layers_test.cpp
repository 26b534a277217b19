/*
 * Tests a page's collection of layers, held bottom first: making the standard layer, numbering and
 * naming new layers, deleting with a neighbour taking over, reordering, layer lists and menus,
 * activation through the collection shown as current, and writing and reading. Name lookups and
 * name checks ignore case, and a name index is kept in step through renaming.
 */
#include "document/layers.h"

#include "decoration/tests/stream_fixture.h"
#include "document/feld_flaeche.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/tests/test_document.h"
#include "platform/vcl/string_list.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Layer names from bottom to top.
QStringList Names(const TLayers& Layers)
{
    QStringList names;
    for (int32_t i = 0; i < Layers.Count(); ++i)
        names << Layers.GetLayer(i)->Name();
    return names;
}

TEST(LayersTest, EmptyGivesTheStandardLayer)
{
    TLayers layers(nullptr, 3, nullptr);
    // With no layers the next ID is 1.
    EXPECT_EQ(layers.GetNextID(), 1);
    TLayer* standard = layers.Empty();
    EXPECT_EQ(standard->Name(), QStringLiteral("Standard"));
    EXPECT_EQ(standard->LayerID(), 1);
    EXPECT_EQ(layers.Count(), 1);
    // Empty makes the standard layer but activates none.
    EXPECT_EQ(layers.AktLayer(), nullptr);
    EXPECT_EQ(layers.Find(1), standard);
    EXPECT_EQ(layers.Find(QStringLiteral("STANDARD")), standard);
    EXPECT_EQ(layers.Find(2), nullptr);
    // The second constructor argument is the page ID.
    EXPECT_EQ(layers.SeitenID(), 3);
}

TEST(LayersTest, NewLayersTakeTheFirstFreeNumber)
{
    struct TCase {
        QString A;
        QString B;
        QString Expected;
    };
    const TCase cases[] = {
        {QStringLiteral("Standard"), QStringLiteral("Ebene 1"), QStringLiteral("Ebene 2")},
        {QStringLiteral("Standard"), QStringLiteral("ebene 2"), QStringLiteral("Ebene 1")},
        {QStringLiteral("Ebene 1"), QStringLiteral("EBENE 2"), QStringLiteral("Ebene 3")},
    };
    for (const TCase& c : cases) {
        TLayers layers(nullptr, 1, nullptr);
        // The layers have IDs 1 and 4, so the made layer takes 5, one above the highest; its name
        // takes the lowest n whose "Ebene n" is unused, ignoring case, which gives 2, 1 and 3 for
        // the three cases.
        layers.AddNewLayer(1, c.A);
        layers.AddNewLayer(4, c.B);
        TLayer* made = layers.AddNewLayer();
        EXPECT_EQ(made->Name(), c.Expected);
        EXPECT_EQ(made->LayerID(), 5);
        EXPECT_TRUE(layers.IsTopLayer(made));
    }
}

TEST(LayersTest, DeletingActivatesANeighbour)
{
    TLayers layers(nullptr, 1, nullptr);
    TLayer* unten = layers.AddNewLayer(1, QStringLiteral("Unten"));
    TLayer* mitte = layers.AddNewLayer(2, QStringLiteral("Mitte"));
    TLayer* oben = layers.AddNewLayer(3, QStringLiteral("Oben"));
    layers.ActivateLayer(mitte);
    // When the active middle layer is deleted, the one above becomes active; when the top one
    // goes, the one below.
    layers.DeleteLayer(mitte, nullptr);
    EXPECT_EQ(layers.AktLayer(), oben);
    EXPECT_EQ(layers.Find(2), nullptr);
    EXPECT_EQ(layers.Find(QStringLiteral("Mitte")), nullptr);
    layers.DeleteLayer(oben, nullptr);
    EXPECT_EQ(layers.AktLayer(), unten);
    EXPECT_EQ(layers.Count(), 1);
    // The only layer stays.
    layers.DeleteLayer(unten, nullptr);
    EXPECT_EQ(layers.Count(), 1);
    EXPECT_EQ(layers.AktLayer(), unten);

    // An index of Count, of -1 or beyond Count puts the new layer on top; index 0 puts it at the
    // bottom.
    EXPECT_TRUE(layers.IsTopLayer(layers.InsertNewLayer(8, layers.Count(), QStringLiteral("Acht"))));
    EXPECT_TRUE(layers.IsTopLayer(layers.InsertNewLayer(9, -1, QStringLiteral("Neun"))));
    EXPECT_TRUE(layers.IsTopLayer(layers.InsertNewLayer(10, layers.Count() + 5, QStringLiteral("Zehn"))));
    TLayer* bottom = layers.InsertNewLayer(20, 0, QStringLiteral("Boden"));
    EXPECT_TRUE(layers.IsBottomLayer(bottom));
    EXPECT_EQ(layers.Find(20), bottom);
}

TEST(LayersTest, OrderNamesAndLists)
{
    TLayers layers(nullptr, 1, nullptr);
    TLayer* a = layers.AddNewLayer(1, QStringLiteral("beta"));
    TLayer* b = layers.AddNewLayer(2, QStringLiteral("Alpha"));
    TLayer* c = layers.AddNewLayer(3, QStringLiteral("Gamma"));
    // c is already on top and a already at the bottom, so neither move changes anything.
    layers.MoveUp(c);
    layers.MoveDown(a);
    EXPECT_EQ(Names(layers), (QStringList{"beta", "Alpha", "Gamma"}));
    layers.MoveBottom(c);
    EXPECT_EQ(Names(layers), (QStringList{"Gamma", "beta", "Alpha"}));
    // After MoveTop the order is beta, Alpha, Gamma; raising a then gives Alpha, beta, Gamma.
    layers.MoveTop(c);
    layers.MoveUp(a);
    EXPECT_EQ(Names(layers), (QStringList{"Alpha", "beta", "Gamma"}));
    // The IDs give the new bottom-up order: Gamma (3), beta (1), Alpha (2).
    layers.UpdateLayerPos({3, 1, 2});
    EXPECT_EQ(Names(layers), (QStringList{"Gamma", "beta", "Alpha"}));

    TStringList strings;
    // Every layer but c, sorted by name ignoring case; each string's object is its layer.
    layers.FillStrings(strings, c);
    ASSERT_EQ(strings.Count(), 2);
    EXPECT_EQ(strings[0], QStringLiteral("Alpha"));
    EXPECT_EQ(strings[1], QStringLiteral("beta"));
    EXPECT_EQ(strings.Objects(0), b);

    layers.ActivateLayer(a);
    QMenu menu;
    // The active layer a gets no item; the rest are sorted and each action's data holds its layer.
    layers.CreateMenuItems(menu);
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(menu.actions()[1]->data().value<void*>(), c);

    // Renaming keeps the name index in order.
    EXPECT_TRUE(layers.NameExists(QStringLiteral("GAMMA"), a));
    EXPECT_FALSE(layers.NameExists(QStringLiteral("GAMMA"), c));
    // After renaming, Alpha is free and the new name is found ignoring case.
    layers.RenameLayer(b, QStringLiteral("Zeta"));
    EXPECT_EQ(layers.Find(QStringLiteral("zeta")), b);
    EXPECT_EQ(layers.Find(QStringLiteral("Alpha")), nullptr);
    // No layer bears an "Ebene" name, so the first number is free.
    EXPECT_EQ(layers.AddNewLayer()->Name(), QStringLiteral("Ebene 1"));
    EXPECT_EQ(layers.Find(QStringLiteral("Gamma")), c);
}

TEST(LayersTest, ActivationReportsTheLayerOfTheShownPage)
{
    QStringList texte;
    // Gathers every status text sent while the test runs.
    OnStatusText = [&](const QString& Text) { texte << Text; };
    TLayers shown(nullptr, 1, nullptr);
    TLayers other(nullptr, 2, nullptr);
    TLayer* standard = shown.Empty();
    // other is not the current collection, so its activation sends no text.
    other.ActivateLayer(other.Empty());
    SetAktLayers(&shown);
    // The shown collection has no active layer until one is activated.
    EXPECT_EQ(GetAktLayer(), nullptr);
    shown.ActivateLayer(standard);
    EXPECT_EQ(GetAktLayer(), standard);
    EXPECT_EQ(texte, QStringList{QStringLiteral("Layer ~Standard~ mit 0 Objekten ausgewählt.")});
    // Objects name the active layer in their status text.
    const TFeldFlaeche feld(nullptr, nullptr, 0, 0);
    EXPECT_TRUE(feld.StatusText().contains(QStringLiteral("~ auf Ebene ~Standard~ ausgewählt. ")));
    EXPECT_EQ(feld.Layer(), standard);
    // A layer ID no layer bears leaves the top one active.
    TLayer* top = shown.AddNewLayer();
    // No layer bears ID 99, so the newly added top layer stays active.
    shown.ActivateLayer(99);
    EXPECT_EQ(shown.AktLayer(), top);
    SetAktLayers(nullptr);
    EXPECT_EQ(GetAktLayer(), nullptr);
    OnStatusText = nullptr;
}

TEST(LayersTest, APagesLayersSurviveWritingAndReading)
{
    TFelder felder(nullptr);
    SetFelder(&felder);
    // The four objects get IDs 1 to 4.
    for (int i = 0; i < 4; ++i)
        felder.Add(std::make_unique<TFeldFlaeche>(nullptr, nullptr, 0.0f, 0.0f));
    QByteArray bytes;
    {
        // The written layers are freed before reading, which detaches their objects.
        TLayers layers(nullptr, 1, nullptr);
        TLayer* unten = layers.Empty();
        TLayer* oben = layers.AddNewLayer(6, QStringLiteral("Oben"));
        oben->SetDruckbar(false);
        oben->SetFrameHeight(90);
        unten->AddFeld(felder.Find(3), nullptr);
        unten->AddFeld(felder.Find(1), nullptr);
        oben->AddFeld(felder.Find(4), nullptr);
        oben->AddFeld(felder.Find(2), nullptr);
        bytes = Written([&](TWriter& w) { layers.Write(w); });
    }
    TLayers back(nullptr, 1, nullptr);
    // Reading replaces the standard layer made here rather than adding to it, and leaves no layer
    // active.
    back.Empty();
    EXPECT_EQ(ReadFrom(bytes, [&](TReader& r) { back.Read(r); }), bytes.size());
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.AktLayer(), nullptr);
    const TLayer* unten = back.GetLayer(0);
    const TLayer* oben = back.GetLayer(1);
    EXPECT_EQ(unten->LayerID(), 1);
    EXPECT_EQ(unten->Name(), QStringLiteral("Standard"));
    EXPECT_EQ(oben->LayerID(), 6);
    EXPECT_FALSE(oben->Druckbar());
    EXPECT_TRUE(oben->Sichtbar());
    EXPECT_EQ(oben->FrameHeight(), 90);
    EXPECT_EQ(unten->GetFeld(0)->ID(), 3);
    EXPECT_EQ(unten->GetFeld(1)->ID(), 1);
    EXPECT_EQ(oben->GetFeld(0)->ID(), 4);
    EXPECT_EQ(oben->GetFeld(1)->ID(), 2);
    EXPECT_EQ(back.Find(6), oben);
    // Writing the read layers gives the same bytes.
    EXPECT_EQ(Written([&](TWriter& w) { back.Write(w); }), bytes);
    SetFelder(nullptr);
}

}  // namespace
