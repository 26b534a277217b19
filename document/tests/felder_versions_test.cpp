/*
 * Tests how TFelder reads list records of older layout versions, using test kinds. TMarkFeld is a
 * minimal object whose record is an optional ID and one marker integer, and TMarkKind registers it
 * in place of the line kind for as long as it lives. TProgram makes a list and a layer set the
 * program's current ones, the state in which old versions put read objects on the active layer,
 * and takes them down again in a fixed order. The tests build streams by hand from BaseRecord and
 * marker records, then check numbering, group membership, layer placement, text conversion and the
 * overview's type nodes.
 */
#include "document/felder.h"

#include "base/layout_version.h"
#include "decoration/feld_schatten.h"
#include "decoration/tests/stream_fixture.h"
#include "document/feld_flaeche.h"
#include "document/feld_gruppe.h"
#include "document/feld_kinds_registry.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/tests/test_document.h"
#include "platform/vcl/exceptions.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

// A kind whose record is its ID (from version 28 on) and one marker.
class TMarkFeld : public TFeldBasis {
public:
    // The kind defaults to the line kind, matching the registration in TMarkKind; the text test
    // passes other kinds.
    explicit TMarkFeld(TFeldType Kind = ftLinie) { SetFeldType(Kind); }
    void _Read(TReader& Reader) override
    {
        // Records before version 28 carry no ID, so the list has to number these objects itself.
        if (LayoutVersion >= 28)
            SetID(Reader.ReadInteger());
        Marker = Reader.ReadInteger();
    }
    int32_t Marker = 0;
};

// Registers the marker kind as the line kind while it lives.
struct TMarkKind {
    TMarkKind()
    {
        // The three factories create, clone, and copy with an offset; each returns a fresh marker
        // object, so a clone or copy carries none of the source's values.
        RegisterFeldKind(ftLinie, {[](TPreviewBase*) -> std::unique_ptr<TFeldBasis> {
                                       return std::make_unique<TMarkFeld>();
                                   },
                                   [](const TFeldBasis&) -> std::unique_ptr<TFeldBasis> {
                                       return std::make_unique<TMarkFeld>();
                                   },
                                   [](const TFeldBasis&, float, float) -> std::unique_ptr<TFeldBasis> {
                                       return std::make_unique<TMarkFeld>();
                                   }});
    }
    // The registration ends with this object, so it does not outlast the test.
    ~TMarkKind() { UnregisterFeldKind(ftLinie); }
};

// The program's list with the shown page's layers.
struct TProgram {
    // Members are built in this order and destroyed in reverse, after the destructor body, so the
    // marker kind is unregistered before the layers and the list go.
    TFelder Felder{nullptr};
    TLayers Layers{nullptr, 1, nullptr};
    TMarkKind Kind;
    TProgram()
    {
        // An empty layer becomes the active one, which is where old versions place the objects
        // they read.
        SetFelder(&Felder);
        Layers.ActivateLayer(Layers.Empty());
        SetAktLayers(&Layers);
    }
    // The layers go while the list is still the program's, as when the
    // main window closes.
    ~TProgram()
    {
        // Each global is reset, so no later test sees this program's list or layers.
        SetAktLayers(nullptr);
        Layers.Clear();
        SetFelder(nullptr);
    }
};

// Tag written before each marker record in the streams below.
constexpr int32_t Linie = 0xFF06;

// The base record of a version without area.
QByteArray BaseRecord(int32_t Version, int32_t ID)
{
    // Only version 28 and later put the ID first and the two integers at the end; the fixed values
    // between only need to be read through, which the tests confirm by ReadFrom consuming the
    // whole stream.
    return Written([&](TWriter& w) {
        if (Version >= 28)
            w.WriteInteger(ID);
        w.WriteInteger(-1);
        for (int i = 0; i < 4; ++i)
            w.WriteFloat(10.0);
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(0);
        w.WriteInteger(0);
        w.WriteFloat(0.0);
        w.WriteBoolean(true);
        TFeldSchatten().Write(w);
        w.WriteBoolean(false);
        if (Version >= 28) {
            w.WriteInteger(0);
            w.WriteInteger(0);
        }
    });
}

// The object must be a TMarkFeld; the cast is unchecked.
int32_t MarkerOf(const TFeldBasis* Feld) { return static_cast<const TMarkFeld*>(Feld)->Marker; }

TEST(FelderVersionsTest, OldListsNumberInFileOrderAndGoOnTheActiveLayer)
{
    TProgram program;
    const QByteArray v25 = Written([](TWriter& w) {
        w.WriteInteger(3);
        for (const int32_t marker : {30, 10, 20}) {
            w.WriteInteger(Linie);
            w.WriteInteger(marker);
        }
    });
    EXPECT_EQ(ReadFrom(v25, [&](TReader& r) { program.Felder._Read(r); }, 25), v25.size());
    ASSERT_EQ(program.Felder.Count(), 3);
    // With no IDs in the file, objects are numbered in file order: markers 30, 10 and 20 get IDs
    // 1, 2 and 3.
    for (int32_t id = 1; id <= 3; ++id)
        EXPECT_EQ(MarkerOf(program.Felder.Find(id)), id == 1 ? 30 : id == 2 ? 10 : 20);
    const TLayer* layer = program.Layers.AktLayer();
    // Each read object is also put on the active layer, in the same order.
    ASSERT_EQ(layer->Count(), 3);
    EXPECT_EQ(layer->GetFeld(0)->ID(), 1);
    EXPECT_EQ(layer->GetFeld(2)->ID(), 3);

    // A count beyond the bytes left is a read error.
    const QByteArray huge = Written([](TWriter& w) { w.WriteInteger(0x7FFFFFFF); });
    // A count of 0x7FFFFFFF with nothing after it is refused with EReadError.
    EXPECT_THROW(ReadFrom(huge, [&](TReader& r) { program.Felder._Read(r); }, 25), EReadError);
}

TEST(FelderVersionsTest, AGroupOfVersion27ReadsItsMembersInline)
{
    TProgram program;
    // One group record: its base record without an ID, then its member count and the members'
    // records inline.
    const QByteArray v27 = Written([](TWriter& w) {
        w.WriteInteger(1);
        w.WriteInteger(0xFF00);
    }) + BaseRecord(27, 0) + Written([](TWriter& w) {
        w.WriteInteger(3);
        for (const int32_t marker : {7, 8, 9}) {
            w.WriteInteger(Linie);
            w.WriteInteger(marker);
        }
    });
    EXPECT_EQ(ReadFrom(v27, [&](TReader& r) { program.Felder._Read(r); }, 27), v27.size());
    // Members are list objects too, so the list holds four: the group is read first and gets ID 1,
    // the members get 2 to 4.
    ASSERT_EQ(program.Felder.Count(), 4);
    auto* group = dynamic_cast<TFeldGruppe*>(program.Felder.Find(1));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(group->GetFeld(i)->ID(), i + 2);
        EXPECT_EQ(MarkerOf(group->GetFeld(i)), 7 + i);
        EXPECT_EQ(group->GetFeld(i)->Gruppe(), group);
    }
    // Only the group goes on the layer, not its members.
    EXPECT_EQ(program.Layers.AktLayer()->Count(), 1);
}

TEST(FelderVersionsTest, Version30KeepsTheFilesIdsInAnyOrder)
{
    TProgram program;
    // The group's base record holds ID 9; member IDs follow, each after a true flag, a false flag
    // ends them, and the members' records come after with their own IDs.
    const QByteArray v30 = Written([](TWriter& w) {
        w.WriteInteger(4);
        w.WriteInteger(0xFF00);
    }) + BaseRecord(30, 9) + Written([](TWriter& w) {
        for (const int32_t id : {6, 4}) {
            w.WriteBoolean(true);
            w.WriteInteger(id);
        }
        w.WriteBoolean(false);
        for (const int32_t id : {6, 5, 4}) {
            w.WriteInteger(Linie);
            w.WriteInteger(id);
            w.WriteInteger(id * 10);
        }
    });
    // The file's IDs 6, 5 and 4 are kept, though they are out of order.
    EXPECT_EQ(ReadFrom(v30, [&](TReader& r) { program.Felder._Read(r); }, 30), v30.size());
    ASSERT_EQ(program.Felder.Count(), 4);
    for (const int32_t id : {4, 5, 6})
        EXPECT_EQ(MarkerOf(program.Felder.Find(id)), id * 10);
    auto* group = dynamic_cast<TFeldGruppe*>(program.Felder.Find(9));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Count(), 2);
    // Members keep the order their IDs were listed in, 6 then 4, although their records come after
    // the group's and 5 is not a member.
    EXPECT_EQ(group->GetFeld(0)->ID(), 6);
    EXPECT_EQ(group->GetFeld(1)->ID(), 4);
    EXPECT_EQ(program.Layers.AktLayer()->Count(), 0);  // the layer records place them
}

TEST(FelderVersionsTest, OldTextsConvertThroughTheList)
{
    // Tag 0xFF01 gives a text marker, and ConvertOldText replaces it with a marker of ftMengenText
    // whose marker is one higher.
    class TTextList : public TFelder {
    public:
        TTextList() : TFelder(nullptr) {}
        std::unique_ptr<TFeldBasis> CreateFeld(int32_t FldID) const override
        {
            if (FldID == 0xFF01)
                return std::make_unique<TMarkFeld>(ftText);
            return TFelder::CreateFeld(FldID);
        }
        void ConvertOldText(std::unique_ptr<TFeldBasis>& Feld) override
        {
            auto converted = std::make_unique<TMarkFeld>(ftMengenText);
            converted->Marker = MarkerOf(Feld.get()) + 1;
            Feld = std::move(converted);
        }
    };
    TTextList list;
    // The converting list is made the program's list for the read and released afterwards.
    SetFelder(&list);
    const QByteArray v19 = Written([](TWriter& w) {
        w.WriteInteger(2);
        w.WriteInteger(0xFF01);
        w.WriteInteger(40);
        w.WriteInteger(0xFF01);
        w.WriteInteger(50);
    });
    EXPECT_EQ(ReadFrom(v19, [&](TReader& r) { list._Read(r); }, 19), v19.size());
    ASSERT_EQ(list.Count(), 2);
    // Both objects of version 19 are converted: marker 40 comes back as 41 under the new kind.
    EXPECT_EQ(list.Find(1)->FeldType(), ftMengenText);
    EXPECT_EQ(MarkerOf(list.Find(1)), 41);
    EXPECT_EQ(list.Find(2)->FeldType(), ftMengenText);
    SetFelder(nullptr);
}

TEST(FelderVersionsTest, OverviewRootsByKind)
{
    QStandardItemModel tree;
    QItemSelectionModel selection(&tree);
    SetInspektorSelection(&selection);
    // The cached type nodes are cleared before and after, so every node below is created by this
    // test.
    ClearInspektorTypeNodes();
    TFelder felder(nullptr);
    QStandardItem* grafiktext = felder.GetTypeNode(ftGrafikText);
    QStandardItem* passepartout = felder.GetTypeNode(ftPassepartout);
    QStandardItem* flaechen = felder.GetTypeNode(ftFlaeche);
    QStandardItem* shapes = felder.GetTypeNode(ftShape);
    // Some kinds get no root node; asking twice for the same kind gives the same node.
    EXPECT_EQ(felder.GetTypeNode(ftNotizen), nullptr);
    EXPECT_EQ(felder.GetTypeNode(ftPassepartout), passepartout);
    ASSERT_NE(passepartout, nullptr);
    EXPECT_EQ(passepartout->text(), QStringLiteral("Passepartout"));
    EXPECT_EQ(passepartout->data(Qt::UserRole).toInt(), 8);
    EXPECT_EQ(passepartout->data(Qt::UserRole + 2).toInt(), 54);
    // Ordered by key, a tie after the root already there.
    EXPECT_EQ(tree.item(0), grafiktext);
    EXPECT_EQ(tree.item(1), flaechen);
    EXPECT_EQ(tree.item(2), shapes);
    EXPECT_EQ(tree.item(3), passepartout);
    SetInspektorSelection(nullptr);
    ClearInspektorTypeNodes();
}

}  // namespace
