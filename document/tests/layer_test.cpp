/*
 * Tests the layer, an ordered stack of objects from the registered object list, kept in step with
 * a list box that shows the top object first. The tests cover hit testing that cycles down the
 * stack, reordering through list-box selections, moving objects between layers, copying and
 * freeing, the written record, painting by visibility and print state, and updates to the overview
 * tree and to a layer's row. Most tests build a TStore so that the objects carry IDs 1 to N and
 * the list is registered while they run. Globals that a test sets, such as LastHitFeld, AktFeld,
 * DruckAktiv, the current layers, the inspector selection and the row maker, are set back before
 * the test ends.
 */
#include "document/layer.h"

#include "decoration/tests/render_probe.h"
#include "decoration/tests/stream_fixture.h"
#include "document/feld_flaeche.h"
#include "document/felder.h"
#include "document/layers.h"
#include "document/tests/test_document.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/vcl/exceptions.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// A filled object that paints a red square and counts its paints and the
// paints of its move bitmap.
class TZaehlFeld : public TFeldFlaeche {
public:
    // Width and height both take Size, so the object is a square at X, Y; at the origin with Size
    // 100, the point (50, 50) lies inside it and (500, 500) outside, which the hit tests rely on.
    TZaehlFeld(TLayoutBereich* Bereich, float X, float Y, float Size) : TFeldFlaeche(Bereich, nullptr, X, Y)
    {
        SetWidth(Size);
        SetHeight(Size);
    }
    // Counts instead of drawing, so the painting tests compare counts and the graphics argument
    // goes unused.
    void Paint(TMyGraphics&) override { ++Paints; }
    void PaintMoveBitmap(TMyGraphics&, int32_t) override { ++MovePaints; }
    int Paints = 0;
    int MovePaints = 0;
};

// An object list registered as the program's one while it lives, with
// objects that hold IDs 1 to N.
struct TStore {
    // Supplies the area that every object of the store is made in.
    TTestArea Area;
    TFelder Felder{nullptr};
    explicit TStore(int N = 0)
    {
        // The list is registered before any object is added, and the destructor unregisters it, so
        // no later test reaches a freed list through the global.
        SetFelder(&Felder);
        for (int i = 0; i < N; ++i)
            Felder.Add(std::make_unique<TZaehlFeld>(Area.Bereich, 0.0f, 0.0f, 100.0f));
    }
    ~TStore() { SetFelder(nullptr); }
    // The cast holds because every object the tests put into a store is a TZaehlFeld.
    TZaehlFeld* Feld(int32_t ID) const { return static_cast<TZaehlFeld*>(Felder.Find(ID)); }
};

// Collects the IDs in the layer's stored order, bottom object first.
std::vector<int32_t> IDs(const TLayer& Layer)
{
    std::vector<int32_t> ids;
    for (const TFeldBasis* feld : Layer.Felder())
        ids.push_back(feld->ID());
    return ids;
}

void SelectLines(QStandardItemModel& ListBox, std::initializer_list<int> Lines)
{
    for (int line = 0; line < ListBox.rowCount(); ++line)
        SetLayerLineSelected(ListBox, line, false);
    for (const int line : Lines)
        SetLayerLineSelected(ListBox, line, true);
}

// Objects 1, 2 and 3 are stacked bottom to top and all cover (50, 50): after b the test gives a,
// the next one down; after the bottom object a it wraps round to the top object c; with no
// previous hit it gives c.
TEST(LayerTest, ClicksCycleDownTheStack)
{
    TStore store(3);
    TLayer layer(nullptr, QStringLiteral("Ebene"));
    for (int32_t id = 1; id <= 3; ++id)
        layer.AddFeld(store.Feld(id), nullptr);
    TFeldBasis* a = store.Feld(1);
    TFeldBasis* b = store.Feld(2);
    TFeldBasis* c = store.Feld(3);
    EXPECT_EQ(layer.IsHit(50, 50, b), a);
    // After passing b, LastHitFeld holds b.
    EXPECT_EQ(LastHitFeld, b);
    EXPECT_EQ(layer.IsHit(50, 50, a), c);
    EXPECT_EQ(layer.IsHit(50, 50, nullptr), c);
    // A test with no previous hit leaves LastHitFeld empty.
    EXPECT_EQ(LastHitFeld, nullptr);
    EXPECT_EQ(layer.IsHit(500, 500, nullptr), nullptr);
    // The kind-restricted test leaves the remembered object alone.
    LastHitFeld = b;
    // Restricted to filled objects, the hit below c is b; no object here is a picture, so the
    // ftBild test finds nothing.
    EXPECT_EQ(layer.IsHit(50, 50, TFeldTypes{ftFlaeche}, c), b);
    EXPECT_EQ(layer.IsHit(50, 50, TFeldTypes{ftBild}, nullptr), nullptr);
    EXPECT_EQ(LastHitFeld, b);
    LastHitFeld = nullptr;
}

TEST(LayerTest, OrderOperations)
{
    TStore store(5);
    TLayer layer(nullptr, QStringLiteral("Ebene"));
    for (int32_t id = 1; id <= 5; ++id)
        layer.AddFeld(store.Feld(id), nullptr);
    // The list box shows the top object first.
    ASSERT_EQ(layer.ListBox().rowCount(), 5);
    EXPECT_EQ(LayerLineFeld(layer.ListBox(), 0), store.Feld(5));
    EXPECT_EQ(layer.ListBox().item(0)->text(), QStringLiteral("X"));

    // {bottom, third}: the bottom stays, the third goes below the second.
    SelectLines(layer.ListBox(), {4, 2});
    layer.MoveDown(layer.ListBox());
    EXPECT_EQ(IDs(layer), (std::vector<int32_t>{1, 3, 2, 4, 5}));
    // The mirror image at the top.
    SelectLines(layer.ListBox(), {0, 3});  // 5 and 2: the lines are not refilled
    // With the old lines, 0 is object 5 and 3 is object 2; 5 is already on top and stays, while 2
    // swaps with 4, giving 1, 3, 4, 2, 5.
    layer.MoveUp(layer.ListBox());
    EXPECT_EQ(IDs(layer), (std::vector<int32_t>{1, 3, 4, 2, 5}));

    // The lines of positions 0 and 1 go to 3 - 2 = 1, in their order.
    layer.FillListBox();
    SelectLines(layer.ListBox(), {4, 3});
    layer.MoveFelder(layer.ListBox(), 3);
    EXPECT_EQ(IDs(layer), (std::vector<int32_t>{4, 1, 3, 2, 5}));
    SelectLines(layer.ListBox(), {4});
    layer.MoveFelder(layer.ListBox(), -1);
    EXPECT_EQ(IDs(layer), (std::vector<int32_t>{1, 3, 2, 5, 4}));

    // Object 2 goes to the bottom and object 1 to the top: 1, 3, 2, 5, 4 becomes 2, 1, 3, 5, 4 and
    // then 2, 3, 5, 4, 1.
    layer.MoveToFirst(store.Feld(2));
    layer.MoveToLast(store.Feld(1));
    EXPECT_EQ(IDs(layer), (std::vector<int32_t>{2, 3, 5, 4, 1}));
    // 2 is at the bottom and 1 at the top, so the first two moves change nothing; 5 swaps with 4
    // above it.
    layer.MoveToPrev(store.Feld(2));
    layer.MoveToNext(store.Feld(1));
    layer.MoveToNext(store.Feld(5));
    EXPECT_EQ(IDs(layer), (std::vector<int32_t>{2, 3, 4, 5, 1}));
    // These moves keep the lines in step: the top line shows object 1.
    EXPECT_EQ(LayerLineFeld(layer.ListBox(), 0), store.Feld(1));

    // An object on no layer.
    TZaehlFeld fremd(store.Area.Bereich, 0, 0, 10);
    // Next from the top object wraps round to the bottom object.
    EXPECT_EQ(layer.Next(store.Feld(1)), store.Feld(2));
    EXPECT_EQ(layer.Next(store.Feld(3)), store.Feld(4));
    // For an object the layer does not hold, Prev gives the top object and Next the bottom one.
    EXPECT_EQ(layer.Prev(&fremd), store.Feld(1));
    EXPECT_EQ(layer.Prev(store.Feld(2)), store.Feld(1));
    EXPECT_EQ(layer.Next(&fremd), store.Feld(2));
    // An empty layer has no neighbour to give.
    TLayer leer(nullptr, QString());
    EXPECT_EQ(leer.Next(nullptr), nullptr);
    EXPECT_EQ(leer.Prev(nullptr), nullptr);
}

TEST(LayerTest, PlacingAndMovingBetweenLayers)
{
    TStore store(3);
    TLayer unten(nullptr, QStringLiteral("Unten"));
    TLayer oben(nullptr, QStringLiteral("Oben"));
    unten.AddFeld(store.Feld(1), nullptr);
    unten.AddFeld(store.Feld(2), nullptr);
    // A second argument places the new object directly below that object, so 3 goes beneath 1.
    unten.AddFeld(store.Feld(3), store.Feld(1));
    EXPECT_EQ(IDs(unten), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(LayerLineFeld(unten.ListBox(), 2), store.Feld(3));
    EXPECT_EQ(store.Feld(3)->Layer(), &unten);
    // A new object is numbered by the list.
    TFeldBasis* neu = oben.AddFeld(std::make_unique<TZaehlFeld>(store.Area.Bereich, 0.0f, 0.0f, 10.0f), nullptr);
    EXPECT_EQ(neu->ID(), 4);
    EXPECT_EQ(store.Felder.Find(4), neu);

    // The lines of unten run 2, 1, 3 from the top; objects 3 and 2 keep their bottom-up order at
    // position 0 of oben, below 4.
    SelectLines(unten.ListBox(), {0, 2});  // objects 2 and 3
    oben.MoveFelder(unten, unten.ListBox(), 0);
    EXPECT_EQ(IDs(unten), (std::vector<int32_t>{1}));
    EXPECT_EQ(IDs(oben), (std::vector<int32_t>{3, 2, 4}));
    EXPECT_EQ(store.Feld(2)->Layer(), &oben);
    // The moved objects' lines leave the source list box.
    EXPECT_EQ(unten.ListBox().rowCount(), 1);

    // Every object of unten moves to oben, placed below 3, 2 and 4.
    oben.MoveFelder(unten, false);
    EXPECT_EQ(IDs(oben), (std::vector<int32_t>{1, 3, 2, 4}));
    EXPECT_EQ(unten.Count(), 0);
    // The target is empty, so the whole order 1, 3, 2, 4 carries over.
    unten.MoveFelder(oben, true);
    EXPECT_EQ(IDs(unten), (std::vector<int32_t>{1, 3, 2, 4}));

    // The layer takes the listed IDs as its bottom-up order; 99, which no object bears, is
    // skipped.
    unten.UpdateFelderSort({4, 99, 3, 2, 1});
    EXPECT_EQ(IDs(unten), (std::vector<int32_t>{4, 3, 2, 1}));
    // The lines are refilled, so the top line shows object 1.
    EXPECT_EQ(LayerLineFeld(unten.ListBox(), 0), store.Feld(1));
    // Only the listed objects stay, in the given order; 77 is skipped and objects 3 and 4 leave
    // the layer.
    unten.UpdateFelder({2, 77, 1});
    EXPECT_EQ(IDs(unten), (std::vector<int32_t>{2, 1}));
    // Objects that left the list name no layer: the layer may go first.
    EXPECT_EQ(store.Feld(3)->Layer(), nullptr);
    EXPECT_EQ(store.Feld(4)->Layer(), nullptr);
    EXPECT_EQ(store.Feld(2)->Layer(), &unten);

    // Copies are new objects a unit up and left.
    TLayer kopie(nullptr, QStringLiteral("Kopie"));
    // Each copy is a new object of the list with a fresh ID above the highest in use.
    kopie.CopyFields(unten);
    ASSERT_EQ(kopie.Count(), 2);
    EXPECT_GT(kopie.GetFeld(0)->ID(), 4);
    EXPECT_FLOAT_EQ(kopie.GetFeld(0)->PosX(), store.Feld(2)->PosX() - 1);

    // Freeing the copies removes them from the list as well, which leaves the four originals.
    kopie.DelFelder();
    EXPECT_EQ(kopie.Count(), 0);
    EXPECT_EQ(store.Felder.Count(), 4);
    // DelFeld takes the object off the layer, but it stays in the list with no layer.
    unten.DelFeld(store.Feld(2));
    EXPECT_EQ(store.Feld(2)->Layer(), nullptr);
    EXPECT_EQ(IDs(unten), (std::vector<int32_t>{1}));
    // An object freed by the list leaves its layer.
    store.Felder.Delete(store.Feld(1));
    EXPECT_EQ(unten.Count(), 0);
}

TEST(LayerTest, AFreedLayerIsNamedByNoObjectOfTheList)
{
    TStore store;
    auto layer = std::make_unique<TLayer>(nullptr, QStringLiteral("Neu"));
    TLayers layers(nullptr, 1, nullptr);
    // Empty makes the standard layer, which is activated; once the layers are current, new objects
    // name the active layer.
    layers.ActivateLayer(layers.Empty());
    SetAktLayers(&layers);
    // Made while a layer is current, it names that layer before any list holds it.
    TFeldBasis* ungelistet = store.Felder.Add(std::make_unique<TZaehlFeld>(store.Area.Bereich, 0.0f, 0.0f, 10.0f));
    TFeldBasis* gelistet = layer->AddFeld(std::make_unique<TZaehlFeld>(store.Area.Bereich, 0.0f, 0.0f, 10.0f), nullptr);
    ASSERT_EQ(ungelistet->Layer(), layers.AktLayer());
    // The layers stop being current before they are cleared.
    SetAktLayers(nullptr);
    layers.Clear();
    layer.reset();
    // Both objects drop their layer pointer when the layers are freed.
    EXPECT_EQ(ungelistet->Layer(), nullptr);
    EXPECT_EQ(gelistet->Layer(), nullptr);
    // Freeing them afterwards touches no layer.
    store.Felder.ClearList();
}

TEST(LayerTest, RecordListsTheObjectsBottomUp)
{
    TStore store;
    for (const int32_t id : {3, 7, 9}) {
        auto feld = std::make_unique<TZaehlFeld>(store.Area.Bereich, 0.0f, 0.0f, 10.0f);
        // IDs set before Add are kept by the list, so Find reaches 3, 7 and 9.
        feld->SetID(id);
        store.Felder.Add(std::move(feld));
    }
    TLayer layer(nullptr, QStringLiteral("Standard"));
    layer.SetLayerID(1);
    layer.AddFeld(store.Felder.Find(3), nullptr);
    layer.AddFeld(store.Felder.Find(7), nullptr);
    // The comparison covers the whole record, so any change to the order or kinds of written
    // values fails here.
    const QByteArray bytes = Written([&](TWriter& w) { layer.Write(w); });
    EXPECT_EQ(bytes, Bytes({0x09, 0x02, 0x01, 0x06, 0x08, 0x53, 0x74, 0x61, 0x6E, 0x64, 0x61, 0x72, 0x64, 0x09, 0x09,
                            0x03, 0xA0, 0x00, 0x08, 0x09, 0x02, 0x03, 0x09, 0x02, 0x07, 0x08}));
    // The status text counts the layer's objects.
    EXPECT_EQ(layer.StatusText(), QStringLiteral("Layer ~Standard~ mit 2 Objekten ausgewählt."));

    // Read back: 3 lies on a layer already, 5 is unknown, 9 is free.
    const QByteArray other = Bytes({0x02, 0x02, 0x06, 0x01, 'B', 0x08, 0x09, 0x02, 0x50, 0x09, 0x09, 0x02, 0x03,
                                    0x09, 0x02, 0x05, 0x09, 0x02, 0x09, 0x08});
    std::unique_ptr<TLayer> back;
    // ReadFrom gives the bytes taken, and all of them must be used.
    EXPECT_EQ(ReadFrom(other, [&](TReader& r) { back = std::make_unique<TLayer>(nullptr, r); }), other.size());
    EXPECT_EQ(back->LayerID(), 2);
    EXPECT_EQ(back->Name(), QStringLiteral("B"));
    EXPECT_FALSE(back->Sichtbar());
    EXPECT_TRUE(back->Druckbar());
    EXPECT_EQ(back->FrameHeight(), 80);
    EXPECT_TRUE(back->FrameClosed());
    // Only 9 joins the new layer: 3 stays on layer and 5 is unknown, so both are passed over.
    EXPECT_EQ(IDs(*back), (std::vector<int32_t>{9}));
    EXPECT_EQ(store.Felder.Find(9)->Layer(), back.get());
    EXPECT_EQ(store.Felder.Find(3)->Layer(), &layer);
    EXPECT_EQ(back->ListBox().rowCount(), 1);
    back.reset();
    // Freeing the read layer detaches the object it held.
    EXPECT_EQ(store.Felder.Find(9)->Layer(), nullptr);

    // A row height no panel makes is a read error.
    const QByteArray tall = other.left(7) + Bytes({0x04, 0xFF, 0xFF, 0xFF, 0x7F}) + other.mid(9);
    // The reading constructor raises EReadError, and the half-built layer is never used.
    EXPECT_THROW(ReadFrom(tall, [&](TReader& r) { TLayer(nullptr, r); }), EReadError);
}

TEST(LayerTest, VisibilityAndPrintingDecideWhatPaints)
{
    TStore store(2);
    TLayer layer(nullptr, QStringLiteral("Ebene"));
    layer.AddFeld(store.Feld(1), nullptr);
    layer.AddFeld(store.Feld(2), nullptr);
    const auto paints = [&] { return store.Feld(1)->Paints + store.Feld(2)->Paints; };
    // A small bitmap serves as target; the objects only count paints.
    TGPBitmap bitmap(4, 4);
    TMyGraphics graphics(&bitmap);
    // A visible layer paints each of its two objects once.
    layer.Paint(graphics);
    EXPECT_EQ(paints(), 2);
    layer.SetSichtbar(false);
    // A hidden layer paints nothing, through either overload.
    layer.Paint(graphics);
    layer.Paint(graphics, static_cast<const TLayoutBereich*>(nullptr));
    EXPECT_EQ(paints(), 2);
    // Move bitmaps are painted even for a hidden layer.
    layer.PaintMoveBitmaps(graphics, 100);
    EXPECT_EQ(store.Feld(1)->MovePaints + store.Feld(2)->MovePaints, 2);
    layer.SetSichtbar(true);
    layer.SetDruckbar(false);
    // While printing, a layer marked not printable paints nothing; once printing ends it paints
    // both objects again.
    DruckAktiv = true;
    layer.Paint(graphics);
    EXPECT_EQ(paints(), 2);
    DruckAktiv = false;
    layer.Paint(graphics);
    EXPECT_EQ(paints(), 4);

    // Background and foreground split at the current object.
    AktFeld = store.Feld(2);
    // With object 2 current, the background is what lies below it: only object 1 paints.
    layer.PaintBackground(graphics, nullptr);
    EXPECT_EQ(store.Feld(1)->Paints, 3);
    EXPECT_EQ(store.Feld(2)->Paints, 2);
    AktFeld = store.Feld(1);
    // With object 1 current, the foreground is what lies above it, so object 2 paints.
    layer.PaintForeground(graphics, nullptr);
    EXPECT_EQ(store.Feld(2)->Paints, 3);
    AktFeld = nullptr;
    // With no current object the foreground paints nothing.
    layer.PaintForeground(graphics, nullptr);
    EXPECT_EQ(store.Feld(2)->Paints, 3);
}

TEST(LayerTest, SelectionReachesTheListBoxAndTheOverview)
{
    QStandardItemModel tree;
    QItemSelectionModel selection(&tree);
    // The type nodes are cleared before and after, so the test starts and ends without any.
    SetInspektorSelection(&selection);
    ClearInspektorTypeNodes();
    {
        TStore store(2);
        TLayer layer(nullptr, QStringLiteral("Ebene"));
        layer.AddFeld(store.Feld(1), nullptr);
        layer.AddFeld(store.Feld(2), nullptr);
        // Both filled objects hang under one type root.
        ASSERT_EQ(tree.rowCount(), 1);
        EXPECT_EQ(tree.item(0)->text(), QStringLiteral("Flächen"));
        EXPECT_EQ(tree.item(0)->rowCount(), 2);
        EXPECT_EQ(store.Feld(1)->InspektorNode()->parent(), tree.item(0));

        store.Feld(1)->SetSelected(true);
        store.Feld(1)->Select(true);
        EXPECT_TRUE(LayerLineSelected(layer.ListBox(), 1));
        EXPECT_FALSE(LayerLineSelected(layer.ListBox(), 0));
        store.Feld(1)->SetSelected(false);
        store.Feld(1)->Deselect();
        EXPECT_FALSE(LayerLineSelected(layer.ListBox(), 1));

        // Deleting an object from the list takes its node out of the tree.
        store.Felder.Delete(store.Feld(1));
        EXPECT_EQ(tree.item(0)->rowCount(), 1);
        store.Felder.Delete(store.Feld(2));
        EXPECT_EQ(tree.rowCount(), 0);  // the emptied root goes
        layer.AddFeld(std::make_unique<TZaehlFeld>(store.Area.Bereich, 0.0f, 0.0f, 10.0f), nullptr);
        EXPECT_EQ(tree.rowCount(), 1);  // and comes back
    }
    SetInspektorSelection(nullptr);
    ClearInspektorTypeNodes();
}

TEST(LayerTest, AClearedOverviewLeavesNoObjectWithAFreedNode)
{
    QStandardItemModel tree;
    QItemSelectionModel selection(&tree);
    SetInspektorSelection(&selection);
    ClearInspektorTypeNodes();
    {
        // The inner scope frees the store and layer before the selection is unregistered.
        TStore store(2);
        TLayer layer(nullptr, QStringLiteral("Ebene"));
        layer.AddFeld(store.Feld(1), nullptr);
        layer.AddFeld(store.Feld(2), nullptr);
        // Clearing the tree also empties each object's node pointer, so no object keeps a freed
        // node.
        ClearInspektorTree(tree);
        EXPECT_EQ(tree.rowCount(), 0);
        EXPECT_EQ(store.Feld(1)->InspektorNode(), nullptr);
        // Filled anew, the overview loses only the deleted object's node.
        layer.FillInspektorTree();
        store.Felder.Delete(store.Feld(1));
        ASSERT_EQ(tree.rowCount(), 1);
        EXPECT_EQ(tree.item(0)->rowCount(), 1);
    }
    SetInspektorSelection(nullptr);
    ClearInspektorTypeNodes();
}

TEST(LayerTest, RowsComeFromTheRegisteredMaker)
{
    // With no row maker registered the layer has no row, and SetActive has nothing to act on.
    TLayer ohne(nullptr, QStringLiteral("Ohne"));
    EXPECT_EQ(ohne.Frame(), nullptr);
    ohne.SetActive(true);
    EXPECT_FALSE(ohne.Active());

    class TRow : public TLayerFrame {
    public:
        bool Active() const override { return FActive; }
        void SetActive(bool Value) override { FActive = Value; }
        int32_t Height() const override { return 160; }
        void LayerChanged() override { ++Changes; }
        void UpdateList() override { ++Updates; }
        bool FActive = false;
        int Changes = 0;
        int Updates = 0;
    };
    // The maker is called for each layer made while it is registered.
    SetLayerFrameFactory([](TLayer&) { return std::make_unique<TRow>(); });
    TStore store(1);
    TLayer mit(nullptr, QStringLiteral("Mit"));
    ASSERT_NE(mit.Frame(), nullptr);
    mit.SetActive(true);
    EXPECT_TRUE(mit.Active());
    // A change of visibility is reported to the row once.
    mit.SetSichtbar(false);
    EXPECT_EQ(static_cast<TRow*>(mit.Frame())->Changes, 1);
    mit.AddFeld(store.Feld(1), nullptr);
    QStandardItem node;
    // The node is set by hand; updating it reaches the row's list once.
    store.Feld(1)->SetInspektorNode(&node);
    store.Feld(1)->UpdateInspektorNode();
    EXPECT_EQ(static_cast<TRow*>(mit.Frame())->Updates, 1);
    // The node is detached before the local item goes, and the maker is unset so later layers get
    // no row.
    store.Feld(1)->SetInspektorNode(nullptr);
    SetLayerFrameFactory(nullptr);
}

}  // namespace
