/*
 * Exercises the edit helper against the fixture's document. Each test places objects with Place,
 * sets the selection with Select and calls Helper. It then checks what the helper left in the
 * fixture's shared state: Status, Props, AktFeld, Felder, the current layer, Undo.Steps and the
 * clipboard. The tests cover the selection buffer and its texts, when rotation is allowed, copy,
 * cut, paste, duplicate, delete and clone for single objects and groups, clipboard writing, and
 * the undo wrappers.
 */
#include "document/tests/edit_helper_fixture.h"

#include "decoration/tests/stream_fixture.h"
#include "document/feld_gruppe.h"
#include "document/fuehrungslinien.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"
#include "platform/win/clipboard_formats.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QClipboard>
#include <QVariant>

// a, c and e are pictures and b is a line. d uses Place's defaults and is counted as an area
// below.
TEST_F(EditHelperTest, SelectionTextsFollowTheSelection)
{
    TFeldBasis* a = Place(10, 10, 100, 50, ftBild);
    TFeldBasis* b = Place(200, 10, 100, 50, ftLinie);
    TFeldBasis* c = Place(400, 10, 100, 50, ftBild);
    TFeldBasis* d = Place(600, 10);
    TFeldBasis* e = Place(800, 10, 100, 50, ftBild);

    Select({a});
    // With a single object selected, the status is that object's own text and the last property
    // entry is its ID.
    EXPECT_EQ(Status, a->StatusText());
    EXPECT_EQ(Props.back(), QString::number(a->ID()));
    Select({a, b, c});
    // With several objects selected, the status puts the count and the layer name between tildes.
    EXPECT_EQ(Status, QStringLiteral("~3~ Objekte auf Ebene ~Standard~ ausgewählt."));
    EXPECT_EQ(Props.back(), QStringLiteral("leer 01"));
    EXPECT_TRUE(b->Selected());

    // Passing false adds to the current selection, so five objects are now selected.
    Helper.AddSelBuffer(d, false);
    Helper.AddSelBuffer(e, false);
    TStringList strings;
    // GetSelected writes one line per kind with its count, in the order shown. With a, c and e as
    // pictures, the lines are 3 pictures, 1 area and 1 line.
    Helper.GetSelected(strings);
    ASSERT_EQ(strings.Count(), 3);
    EXPECT_EQ(strings[0], QStringLiteral("Bild: 3"));
    EXPECT_EQ(strings[1], QStringLiteral("Fläche: 1"));
    EXPECT_EQ(strings[2], QStringLiteral("Linie: 1"));
    EXPECT_EQ(Helper.SelectedObjekte(), QStringLiteral("~5~ Objekte"));

    // Taking the pictures out leaves the line and the area, in order.
    Helper.DeSelBufferItems(ftBild);
    // The order of the remaining objects is kept, and AktFeld moves to b, the first one left.
    EXPECT_EQ(Selected(), (std::vector<TFeldBasis*>{b, d}));
    EXPECT_FALSE(a->Selected());
    EXPECT_EQ(AktFeld, b);
    // Once only b is left, the status goes back to b's own text, the count text becomes singular,
    // and SelectedObjekte names the kind instead of a count.
    Helper.DelSelBuffer(d);
    EXPECT_EQ(Status, b->StatusText());
    EXPECT_EQ(Helper.AnzahlObjekte(), QStringLiteral("~Ein~ Objekt"));
    EXPECT_EQ(Helper.SelectedObjekte(), QStringLiteral("Objekt ~Linie~"));

    const QString leer = QStringLiteral("Keine Objekte ausgewählt. Klicken oder Ziehen um Objekte auszuwählen.");
    // Clearing the selection also clears AktFeld and writes the empty-selection prompt into
    // Status.
    Helper.ClearSelBuffer();
    EXPECT_EQ(Status, leer);
    EXPECT_EQ(AktFeld, nullptr);
    EXPECT_EQ(Helper.AnzahlObjekte(), QStringLiteral("Keine Objekte"));
    EXPECT_EQ(Props.back(), QStringLiteral("leer 10"));

    // An active guide line keeps its own status text.
    TFuehrungslinien linien(nullptr);
    // Creating a line makes it the active line, and UpdateStatus then keeps the preset Status.
    // Once AktFLinien is cleared, UpdateStatus writes the empty prompt again.
    linien.CreateNewLine(1, 100, 100, 0);
    ASSERT_NE(linien.AktLinie(), nullptr);
    AktFLinien = &linien;
    Status = QStringLiteral("Linie");
    Helper.UpdateStatus();
    EXPECT_EQ(Status, QStringLiteral("Linie"));
    AktFLinien = nullptr;
    Helper.UpdateStatus();
    EXPECT_EQ(Status, leer);

    // A new object asks to be dragged to its size.
    e->SetIstNeu(true);
    // An object flagged as new and added with true gets the sizing prompt, which names its kind.
    Helper.AddSelBuffer(e, true);
    EXPECT_EQ(Status, QStringLiteral("Neues Objekt ~Bild~: Ziehen legt die Größe fest."));
}

// CanRotate holds only for an object that is the sole selection, whose own rotation flag is not
// off, and only while the global EditHelper is set.
TEST_F(EditHelperTest, OnlyTheOneSelectedObjectOfATurningKindCanRotate)
{
    TFeldBasis* a = Place(10, 10);
    TFeldBasis* b = Place(200, 10);
    // No selection yet, so a cannot rotate even though it could.
    EXPECT_FALSE(a->CanRotate());
    Select({a});
    EXPECT_TRUE(a->CanRotate());
    Select({a, b});
    EXPECT_FALSE(a->CanRotate());
    EXPECT_FALSE(b->CanRotate());
    // With its own flag off, b stays unable to rotate even when selected alone.
    b->SetCanRotate(false);
    Select({b});
    EXPECT_FALSE(b->CanRotate());
    Helper.ClearSelBuffer();
    Select({a});
    // Clearing the global helper alone is enough to block rotation. It is restored right after so
    // that later code sees the helper again.
    EditHelper = nullptr;
    EXPECT_FALSE(a->CanRotate());
    EditHelper = &Helper;
}

TEST_F(EditHelperTest, AnObjectOfAnotherPageStartsANewSelection)
{
    TFeldBasis* a = Place(10, 10);
    TFeldBasis* b = Place(200, 10);
    // The last argument puts this object on AndereSeite, a different page from a and b.
    TFeldBasis* fremd = Place(10, 10, 100, 50, ftFlaeche, AndereSeite);
    Select({a, b});
    // Even with false, which normally adds to the selection, the foreign page replaces the whole
    // selection.
    Helper.AddSelBuffer(fremd, false);
    EXPECT_EQ(Selected(), std::vector<TFeldBasis*>{fremd});
    EXPECT_FALSE(a->Selected());
    EXPECT_FALSE(b->Selected());
}

TEST_F(EditHelperTest, CopyAndPasteMoveByTheirOffsets)
{
    TFeldBasis* a = Place(100, 200);
    TFeldBasis* b = Place(300, 200);
    Select({a, b});
    // Copying fills the copy buffer only: Felder is unchanged and the buffered copies are not
    // selected.
    Helper.EditCopy();
    EXPECT_EQ(Helper.CopyCount(), 2);
    EXPECT_EQ(Felder.Count(), 2);
    EXPECT_FALSE(Helper.GetCopyItem(0)->Selected());

    // Pasting into the same area moves every copy by 19 in x and in y, so 100 becomes 119, 300
    // becomes 319 and 200 becomes 219. The copies get fresh IDs and are appended to the end of the
    // current layer.
    Helper.EditPaste(Area.Bereich);
    const std::vector<TFeldBasis*> gleich = Selected();
    ASSERT_EQ(gleich.size(), 2u);
    EXPECT_EQ(PosXs(gleich), (std::vector<float>{119, 319}));
    EXPECT_FLOAT_EQ(gleich[0]->PosY(), 219);
    EXPECT_EQ(AktFeld, gleich[0]);
    EXPECT_EQ(gleich[0]->ID(), 3);
    EXPECT_EQ(gleich[1]->ID(), 4);
    EXPECT_EQ(Layers.AktLayer()->Last(), gleich[1]);

    // Pasting into another area, Zweiter, moves the copies by -1 instead, so 100 becomes 99 and
    // 200 becomes 199. Each paste records one undo step with the count and marks the layout as
    // changed.
    Helper.EditPaste(Zweiter);
    const std::vector<TFeldBasis*> anders = Selected();
    ASSERT_EQ(anders.size(), 2u);
    EXPECT_EQ(PosXs(anders), (std::vector<float>{99, 299}));
    EXPECT_FLOAT_EQ(anders[1]->PosY(), 199);
    EXPECT_EQ(anders[0]->Bereich(), Zweiter);
    EXPECT_EQ(Undo.Steps, (std::vector<QString>{"einfügen: 2", "einfügen: 2"}));
    EXPECT_TRUE(LayoutGeaendert);
}

TEST_F(EditHelperTest, CutObjectsPasteAsNewSetsEachTime)
{
    TFeldBasis* a = Place(100, 200);
    const int32_t alt = a->ID();
    Select({a});
    // Cutting removes the object from Felder and from the layer, empties the selection and clears
    // AktFeld. It keeps one unselected copy in the buffer.
    Helper.EditCut();
    EXPECT_EQ(Felder.Count(), 0);
    EXPECT_EQ(Layers.AktLayer()->Count(), 0);
    EXPECT_EQ(Helper.SelCount(), 0);
    EXPECT_EQ(AktFeld, nullptr);
    ASSERT_EQ(Helper.CopyCount(), 1);
    EXPECT_FALSE(Helper.GetCopyItem(0)->Selected());

    // The newly placed object takes index 0. Both pastes below land at x 120 (100 + 20), so
    // repeated pastes do not keep stepping further.
    Place(500, 500);
    Helper.EditPaste(Area.Bereich);
    Helper.EditPaste(Area.Bereich);
    ASSERT_EQ(Felder.Count(), 3);
    EXPECT_FLOAT_EQ(Felder.Items(1)->PosX(), 120);
    EXPECT_FLOAT_EQ(Felder.Items(2)->PosX(), 120);
    // Every paste makes a new object with its own ID, none equal to the cut one.
    EXPECT_EQ(Felder.Items(1)->ID(), 2);
    EXPECT_EQ(Felder.Items(2)->ID(), 3);
    EXPECT_NE(Felder.Items(1)->ID(), alt);
    EXPECT_EQ(Layers.AktLayer()->Count(), 3);
    EXPECT_EQ(Undo.Steps, (std::vector<QString>{"ausschneiden: 1", "einfügen: 1", "einfügen: 1"}));
}

TEST_F(EditHelperTest, BufferedGroupsKeepTheirMembersOutOfTheList)
{
    TFeldBasis* a = Place(100, 100);
    TFeldBasis* b = Place(300, 100);
    Select({a, b});
    // Grouping adds the group itself as a third entry in Felder beside its two members.
    TFeldGruppe* gruppe = Helper.CreateGruppe();
    ASSERT_NE(gruppe, nullptr);
    ASSERT_EQ(Felder.Count(), 3);
    Select({gruppe});

    // A copy that is never pasted leaves nothing behind.
    Helper.EditCopy();
    EXPECT_EQ(Felder.Count(), 3);
    // The buffered copy is a group of two whose members are not entered in Felder, so clearing the
    // buffer leaves the count at 3.
    auto* kopie = dynamic_cast<TFeldGruppe*>(Helper.GetCopyItem(0));
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->Count(), 2);
    Helper.ClearCopyBuffer();
    EXPECT_EQ(Felder.Count(), 3);

    // Pasting enters a group with fresh members each time.
    Helper.EditCopy();
    Helper.EditPaste(Area.Bereich);
    Helper.EditPaste(Area.Bereich);
    // Each paste enters one group and two new members: 3 + 3 + 3 = 9.
    ASSERT_EQ(Felder.Count(), 9);
    auto* eingefuegt = dynamic_cast<TFeldGruppe*>(Helper.GetAktFeld());
    ASSERT_NE(eingefuegt, nullptr);
    ASSERT_EQ(eingefuegt->Count(), 2);
    // The pasted members can be found in Felder by their IDs and point back to their group. They
    // have no layer of their own, only the group does.
    for (TFeldBasis* member : eingefuegt->Felder()) {
        EXPECT_EQ(Felder.Find(member->ID()), member);
        EXPECT_EQ(member->Gruppe(), eingefuegt);
        EXPECT_EQ(member->Layer(), nullptr);
    }
    // The first member moves from x 100 to 119, the same offset as a plain paste into the same
    // area.
    EXPECT_FLOAT_EQ(eingefuegt->GetFeld(0)->PosX(), 119);

    // Cutting takes the members out with their group.
    Select({gruppe});
    Helper.EditCut();
    // Cutting the original group removes the group and both its members, so 9 becomes 6 and a's ID
    // is no longer found. Pasting it back gives 9 again.
    EXPECT_EQ(Felder.Count(), 6);
    EXPECT_EQ(Felder.Find(a->ID()), nullptr);
    Helper.EditPaste(Area.Bereich);
    EXPECT_EQ(Felder.Count(), 9);
}

TEST_F(EditHelperTest, DuplicateDeleteAndDissolvingSelect)
{
    TFeldBasis* a = Place(100, 100);
    TFeldBasis* b = Place(300, 100);
    Select({a, b});
    // Duplicating moves the copies by 20 (100 becomes 120, 300 becomes 320). It selects the copies
    // instead of the originals and makes the first copy the AktFeld.
    Helper.EditDuplicate();
    const std::vector<TFeldBasis*> kopien = Selected();
    ASSERT_EQ(kopien.size(), 2u);
    EXPECT_EQ(PosXs(kopien), (std::vector<float>{120, 320}));
    EXPECT_EQ(AktFeld, kopien[0]);
    EXPECT_FALSE(a->Selected());

    // Deleting removes only the two selected copies, leaving a and b.
    Helper.EditDelete();
    EXPECT_EQ(Felder.Count(), 2);
    EXPECT_EQ(Helper.SelCount(), 0);
    EXPECT_EQ(Undo.Steps, (std::vector<QString>{"duplizieren: 2", "löschen: 2"}));

    // The members of a dissolved group join the selection.
    Select({a, b});
    TFeldGruppe* gruppe = Helper.CreateGruppe();
    Helper.ClearSelBuffer();
    // With the selection empty, dissolving the group selects its members in member order.
    gruppe->MoveObjects();
    EXPECT_EQ(Selected(), (std::vector<TFeldBasis*>{a, b}));

    // A new object whose dialog was cancelled goes away.
    Helper.ClearSelBuffer();
    TFeldBasis* neu = Place(500, 500);
    neu->SetIstNeu(true);
    Select({neu});
    const int32_t count = Felder.Count();
    // DeleteNewField removes the selected new object, so the count drops by one, and it clears
    // both AktFeld and the selection.
    Helper.DeleteNewField();
    EXPECT_EQ(Felder.Count(), count - 1);
    EXPECT_EQ(AktFeld, nullptr);
    EXPECT_EQ(Helper.SelCount(), 0);
}

TEST_F(EditHelperTest, CloneRowStopsAtTheEdgeOfTheArea)
{
    Area.Bereich->SetValues(1000, 800, 0, 0);
    TFeldBasis* a = Place(100, 100, 200, 50);
    Select({a});
    int32_t kopiert = 0;
    // The row starts at x 100 with width 200 and gap 50, so copies land at 350 and 600. The next
    // one would start at 850 and end at 1050, past the width of 1000, so only 2 of the 5 are made
    // and the call returns true.
    EXPECT_TRUE(Helper.EditClone(5, 50, true, kopiert));
    EXPECT_EQ(kopiert, 2);
    ASSERT_EQ(Layers.AktLayer()->Count(), 3);
    EXPECT_FLOAT_EQ(Layers.AktLayer()->GetFeld(1)->PosX(), 350);
    EXPECT_FLOAT_EQ(Layers.AktLayer()->GetFeld(2)->PosX(), 600);
    // The original stays the only selected object after cloning.
    EXPECT_EQ(Selected(), std::vector<TFeldBasis*>{a});
    EXPECT_EQ(Undo.Steps.back(), QStringLiteral("klonen: 2"));

    // A column that fits makes every copy.
    EXPECT_FALSE(Helper.EditClone(3, 10, false, kopiert));
    EXPECT_EQ(kopiert, 3);
    EXPECT_FLOAT_EQ(Layers.AktLayer()->Last()->PosY(), 280);
}

TEST_F(EditHelperTest, ClipboardCopyWritesTheSelectionWithGroupMembersFirst)
{
    // Both formats are registered with the MIME names checked next.
    const uint16_t rkt = RktFieldFormat();
    const uint16_t zkw = ZkwFieldFormat();
    EXPECT_EQ(ClipboardFormatMimeType(rkt), QStringLiteral("QMR: RKT-Field"));
    EXPECT_EQ(ClipboardFormatMimeType(zkw), QStringLiteral("QMR: ZKW-Field"));
    const auto clipboardBytes = [&](uint16_t Format) {
        TMemoryStream stream;
        // The lambda returns an empty array when the format is not on the clipboard.
        return ExtClipboard().GetMemoryStream(Format, stream) ? stream.Bytes() : QByteArray();
    };

    // Nothing selected: the clipboard is left alone.
    ExtClipboard().SetAsHtmlText(QStringLiteral("x"));
    // With nothing selected, the earlier HTML text stays untouched.
    Helper.ClipboardCopy(zkw);
    EXPECT_EQ(ExtClipboard().AsHtmlText(), QStringLiteral("x"));

    // One embedded object gives the closing False alone.
    TFeldBasis* ole = Place(10, 10, 100, 50, ftObjekt);
    Select({ole});
    Helper.ClipboardCopy(zkw);
    // The data is written under the rkt format even though zkw was asked for.
    EXPECT_EQ(clipboardBytes(rkt), Bytes({0x08}));

    // Selection order, under the special format when one object is special.
    TFeldBasis* a = Place(100, 100);
    TFeldBasis* b = Place(300, 100);
    // The stream follows the selection order, so b is written before a, and the closing False
    // comes last.
    Select({b, a});
    Helper.ClipboardCopy(zkw);
    EXPECT_EQ(clipboardBytes(rkt), Written([&](TWriter& w) {
                  b->_Write(w);
                  a->_Write(w);
                  w.WriteBoolean(false);
              }));
    // The special object is added straight to the current layer, bypassing Place.
    auto special = std::make_unique<TSpecialFeld>(Area.Bereich, nullptr, 0, 0);
    TFeldBasis* s = Layers.AktLayer()->AddFeld(std::move(special), nullptr);
    Select({a, s});
    Helper.ClipboardCopy(zkw);
    // Once a special object is in the selection, nothing is written under rkt and the data goes
    // under zkw instead.
    EXPECT_FALSE(ExtClipboard().HasFormat(rkt));
    EXPECT_FALSE(clipboardBytes(zkw).isEmpty());

    // A group of two: member, member, group, False, read back as equals.
    Select({a, b});
    TFeldGruppe* gruppe = Helper.CreateGruppe();
    Select({gruppe});
    int32_t shown = -1;
    bool hidden = false;
    // The progress window is shown with a maximum and hidden again afterwards. The handlers are
    // cleared right after the call so later code is not affected.
    OnShowStatusWindow = [&](const QString& Msg, int32_t Max) {
        EXPECT_EQ(Msg, QStringLiteral("Kopieren in Zwischenablage ..."));
        shown = Max;
    };
    OnHideStatusWindow = [&] { hidden = true; };
    Helper.ClipboardCopy(zkw);
    OnShowStatusWindow = nullptr;
    OnHideStatusWindow = nullptr;
    // The progress counts the group's members.
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(hidden);
    const QByteArray bytes = clipboardBytes(rkt);
    EXPECT_EQ(bytes, Written([&](TWriter& w) {
                  a->_Write(w);
                  b->_Write(w);
                  gruppe->_Write(w);
                  w.WriteBoolean(false);
              }));

    // SetFelder points the read at the separate list and is reset to the fixture's list at once.
    // The read then rebuilds the group with its members, matched by ID and position, and writing
    // it again gives the same bytes.
    TFelder gelesen(nullptr);
    SetFelder(&gelesen);
    ReadFrom(bytes, [&](TReader& r) { gelesen._Read(r); });
    SetFelder(&Felder);
    ASSERT_EQ(gelesen.Count(), 3);
    auto* g = dynamic_cast<TFeldGruppe*>(gelesen.Find(gruppe->ID()));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->Count(), 2);
    EXPECT_EQ(g->GetFeld(0)->ID(), a->ID());
    EXPECT_FLOAT_EQ(g->GetFeld(1)->PosX(), b->PosX());
    EXPECT_EQ(Written([&](TWriter& w) { gelesen._Write(w); }), Written([&](TWriter& w) {
                  a->_Write(w);
                  b->_Write(w);
                  gruppe->_Write(w);
                  w.WriteBoolean(false);
              }));
}

TEST_F(EditHelperTest, UndoWrappersRefillTheSelection)
{
    TFeldBasis* a = Place(100, 100);
    TFeldBasis* b = Place(300, 100);
    // Restored stands for the objects that undo hands back, listed in this order.
    Undo.Restored = {b, a};
    Select({a});
    AktFeld = nullptr;
    // The selection is replaced by the restored objects in their order, and AktFeld becomes the
    // first of them.
    Helper.UndoGroupChanged();
    EXPECT_EQ(Selected(), (std::vector<TFeldBasis*>{b, a}));
    EXPECT_EQ(AktFeld, b);

    Helper.ClearSelBuffer();
    AktFeld = nullptr;
    // Redo fills the selection the same way but leaves AktFeld unset.
    Helper.RedoGroupDeleted();
    EXPECT_EQ(Selected(), (std::vector<TFeldBasis*>{b, a}));
    EXPECT_EQ(AktFeld, nullptr);

    Helper.AddUndoPaste();
    // The paste undo step takes its count from the current selection of two.
    EXPECT_EQ(Undo.Steps.back(), QStringLiteral("aus Zwischenablage einfügen: 2"));

    struct Case {
        QVariant Field;
        const char* Text;
    };
    // GetWert returns text only for a positive integer. Zero, negative numbers, an empty variant
    // and a non-numeric string all give an empty string.
    for (const Case& c : {Case{QVariant(5), "5"}, Case{QVariant(0), ""}, Case{QVariant(-3), ""},
                          Case{QVariant(), ""}, Case{QVariant(QStringLiteral("abc")), ""}})
        EXPECT_EQ(TEditHelper::GetWert(c.Field), QString::fromLatin1(c.Text));
}
