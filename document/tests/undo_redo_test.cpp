/*
 * Tests the undo/redo manager together with the edit helper, layers, guide lines and grids on two
 * editor pages. The fixture sets the program-wide state in SetUp: the page pool, the object list,
 * the shown page and its layers, the manager with its two commands, and the edit helper. TearDown
 * resets that state in reverse. Each test records steps with the AddUndo calls or through the
 * helper, then plays them back with the GetUndo, GetRedo, Undo and Redo calls. It checks objects,
 * layer order, selection, command state, step texts, and which page or layers the callbacks
 * switched to.
 */
#include "document/undo_redo.h"

#include "document/document_state.h"
#include "document/feld_flaeche.h"
#include "document/feld_gruppe.h"
#include "document/felder.h"
#include "document/fuehrungslinien.h"
#include "document/gitter.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_seiten.h"
#include "document/tests/test_document.h"
#include "document/zkw_edit_helper.h"
#include "platform/vcl/string_list.h"

#include <gtest/gtest.h>

#include <QAction>

#include <memory>
#include <vector>

namespace {

// An editor page with one area of 1200 × 800 at the origin.
class TTestLayoutSeite : public TLayoutSeite {
public:
    // Both fixture pages share the layout's first sheet, index 0 and the name S, so tests tell
    // them apart only by SeitenID.
    explicit TTestLayoutSeite(TLayoutBasis* Layout) : TLayoutSeite(nullptr, Layout, Layout->GetBlatt(0), 0, QStringLiteral("S"))
    {
        auto bereich = std::make_unique<TLayoutBereich>(TBereichTyp(0), this, 0, QString(), QStringLiteral("Bereich 1"));
        // The raw pointer is taken before the move because the page owns the area once AddBereich
        // has it.
        Bereich = bereich.get();
        AddBereich(std::move(bereich));
        Bereich->SetValues(1200, 800, 0, 0);
    }
    // Owned by this page, so it is valid only while the page lives.
    TLayoutBereich* Bereich;
};

// Two editor pages in the page pool, the first shown, the object list,
// the manager as the program's and the program's edit helper.
struct UndoRedoTest : ::testing::Test {
    // One page of sheet kind 0 and none of kinds 1 and 2; the editor pages below are built on it
    // but are not its pages.
    TTestLayout Layout{1, 0};
    std::unique_ptr<TTestLayoutSeite> Seite;
    std::unique_ptr<TTestLayoutSeite> Andere;
    TFelder Felder{nullptr};
    // The list limit: the first test records 101 steps and keeps 100.
    TUndoRedo Undo{100};
    TZKWEditHelper Helper;
    QAction UndoAction{nullptr};
    QAction RedoAction{nullptr};
    // Callback calls in the order they came, as "Ebenen <id>" or "Seite <id>", so a test can check
    // which page a step switched to.
    std::vector<QString> Calls;

    void SetUp() override
    {
        // The page pool is set up before any editor page is built, and it is torn down only after
        // both pages are gone.
        InitLayoutSeiten();
        Seite = std::make_unique<TTestLayoutSeite>(&Layout);
        Andere = std::make_unique<TTestLayoutSeite>(&Layout);
        SetFelder(&Felder);
        SetAktLayers(Seite->Layers());
        AktSeite = Seite.get();
        // These globals are how the helper and the layer code reach this manager, so they must be
        // set before any step is recorded.
        UndoRedo = &Undo;
        SetEditUndo(&Undo);
        EditHelper = &Helper;
        Undo.SetUndoAction(&UndoAction);
        Undo.SetRedoAction(&RedoAction);
        OnAktLayers = [this](TLayoutBasisSeite* s) { Calls.push_back(QStringLiteral("Ebenen %1").arg(s->SeitenID())); };
        OnAktSeite = [this](TLayoutBasisSeite* s) { Calls.push_back(QStringLiteral("Seite %1").arg(s->SeitenID())); };
    }
    void TearDown() override
    {
        // The selection buffer is emptied first, while the objects it points to still live.
        Helper.ClearSelBuffer();
        OnAktLayers = nullptr;
        OnAktSeite = nullptr;
        EditHelper = nullptr;
        SetEditUndo(nullptr);
        UndoRedo = nullptr;
        AktFeld = nullptr;
        AktSeite = nullptr;
        AktGitter = nullptr;
        AktFLinien = nullptr;
        // Both flags are program-wide and are left set by the gesture test; resetting them lets
        // the next test start a fresh gesture.
        MoveUndoDone = false;
        SizeUndoDone = false;
        // The undo list is cleared before the objects it may point to are deleted.
        Undo.Clear();
        SetAktLayers(nullptr);
        // Andere can already be null, because one test destroys it.
        for (TLayoutSeite* s : {Seite.get(), Andere.get()})
            if (s)
                s->Layers()->DelFelder();
        Felder.ClearList();
        SetFelder(nullptr);
        Seite.reset();
        Andere.reset();
        DoneLayoutSeiten();
    }

    TLayer* Layer() const { return Seite->Layers()->AktLayer(); }
    // Places a W × H object in the page's area on the current layer and returns the pointer that
    // AddFeld hands back; the layer keeps it. It is marked as not new.
    TFeldBasis* Place(float X, float Y, float W = 100, float H = 50)
    {
        auto feld = std::make_unique<TFeldFlaeche>(Seite->Bereich, nullptr, X, Y);
        feld->SetWidth(W);
        feld->SetHeight(H);
        feld->SetIstNeu(false);
        return Layer()->AddFeld(std::move(feld), nullptr);
    }
    void Select(const std::vector<TFeldBasis*>& Felder)
    {
        // Only the first object is passed with true; AktFeld then follows whatever the helper
        // reports as current.
        for (size_t i = 0; i < Felder.size(); ++i)
            Helper.AddSelBuffer(Felder[i], i == 0);
        AktFeld = Helper.GetAktFeld();
    }
    // Object IDs in layer order, used to compare order before and after a step.
    std::vector<int32_t> LayerIDs() const
    {
        std::vector<int32_t> ids;
        for (const TFeldBasis* f : Layer()->Felder())
            ids.push_back(f->ID());
        return ids;
    }
};

}  // namespace

TEST_F(UndoRedoTest, ListsKeepTheirLimitAndTheCommandsFollowThem)
{
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Rückgängig"));
    EXPECT_EQ(Undo.GetRedoText(), QStringLiteral("Wiederholen"));
    // With nothing recorded there is no action, and both commands start disabled.
    EXPECT_EQ(Undo.GetUndoAction(), uaNoAction);
    EXPECT_EQ(Undo.GetRedoAction(), uaNoAction);
    EXPECT_FALSE(UndoAction.isEnabled());
    EXPECT_FALSE(RedoAction.isEnabled());

    TFeldBasis* feld = Place(10, 10);
    // 101 steps against a limit of 100 drop the oldest, so item 0 is the one named "2".
    for (int i = 1; i <= 101; ++i)
        Undo.AddUndoChanged(QString::number(i), *feld, true);
    EXPECT_EQ(Undo.UndoCount(), 100);
    EXPECT_EQ(Undo.UndoItem(0)->Text(), QStringLiteral("2"));
    EXPECT_TRUE(UndoAction.isEnabled());
    TStringList steps;
    // The step list runs newest first, and each text carries the object kind: "Fläche 101".
    Undo.FillUndoSteps(steps);
    ASSERT_EQ(steps.Count(), 100);
    EXPECT_EQ(steps[0], QStringLiteral("Fläche 101"));

    // Playing back keeps the redo list; a new command empties it.
    Undo.GetUndoFieldChanged();
    // Two undos move two entries to the redo list; recording a new step then empties it and
    // disables redo.
    Undo.GetUndoFieldChanged();
    EXPECT_EQ(Undo.RedoCount(), 2);
    EXPECT_TRUE(RedoAction.isEnabled());
    Undo.AddUndoChanged(QStringLiteral("neu"), *feld, true);
    EXPECT_EQ(Undo.RedoCount(), 0);
    EXPECT_FALSE(RedoAction.isEnabled());
    Undo.Clear();
    EXPECT_FALSE(UndoAction.isEnabled());
}

TEST_F(UndoRedoTest, RecordingChoosesTheStepAndDescribesIt)
{
    std::vector<TFeldBasis*> felder;
    for (int i = 0; i < 8; ++i)
        felder.push_back(Place(float(10 * i), 10));
    // A single object gives a field step, and a three-member group object gives a group-object
    // step; a selection of several objects gives a selection-group step.
    Undo.AddUndoChanged(QStringLiteral("geändert"), std::vector<TFeldBasis*>{felder[3]}, true);
    EXPECT_EQ(Undo.GetUndoAction(), uaFieldChanged);
    Undo.AddUndoNew(QStringLiteral("neu"), *felder[0], true);
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Fläche neu"));

    // Entries stand by their layer positions.
    Undo.AddUndoChanged(QStringLiteral("x"), std::vector<TFeldBasis*>{felder[5], felder[2], felder[7]}, true);
    ASSERT_EQ(Undo.GetUndoAction(), uaSelGroupChanged);
    const auto* group = static_cast<const TUndoGroup*>(Undo.UndoItem(Undo.UndoCount() - 1));
    std::vector<int32_t> positions;
    for (const auto& entry : group->Gruppe())
        positions.push_back(entry->LayerIdx());
    EXPECT_EQ(positions, (std::vector<int32_t>{2, 5, 7}));
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Gruppe x"));

    TFeldGruppe* gruppe = TFeldGruppe::Create({felder[0], felder[1], felder[4]});
    Undo.AddUndoChanged(QStringLiteral("geändert"), std::vector<TFeldBasis*>{gruppe}, true);
    EXPECT_EQ(Undo.GetUndoAction(), uaFldGroupChanged);
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Gruppe (3 Objekte) geändert"));

    Undo.AddUndoLayerFields(Seite->SeitenID(), *Layer(), true);
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Ebene \"Standard\": Objektreihenfolge geändert"));
    TLayer* ebene = Seite->Layers()->AddNewLayer();
    Undo.AddUndoLayerDeleted(*Seite->Layers(), *ebene, true);
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Layer \"Ebene 1\" inkl. Objekte gelöscht"));
    TFuehrungslinie linie(Seite->FLinien(), 0, 100, 0);
    Undo.AddUndoGuidelineChanged(QStringLiteral("Rotieren"), Seite->SeitenID(), linie, true);
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Führungslinie geändert (Rotieren)"));
    Undo.AddUndoGrid(Seite->SeitenID(), *Seite->Gitter(), true);
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Gitterlinien/Raster verändert"));
}

TEST_F(UndoRedoTest, CreatedChangedAndDeletedObjectsComeBack)
{
    Place(0, 0);
    TFeldBasis* neu = Place(100, 100);
    Place(200, 200);
    const int32_t id = neu->ID();
    // This moves the second object from position 1 to 0. Clear leaves only the creation step.
    Layer()->MoveToPrev(neu);  // position 0 now
    Undo.Clear();
    Undo.AddUndoNew(QStringLiteral("neu"), *neu, true);
    // Undoing a creation removes the object from the list and the layer (3 to 2) and returns null;
    // redo brings back the same ID at position 0.
    EXPECT_EQ(Undo.GetUndoFieldNew(), nullptr);
    EXPECT_EQ(Felder.Find(id), nullptr);
    EXPECT_EQ(Layer()->Count(), 2);
    EXPECT_TRUE(RedoAction.isEnabled());
    TFeldBasis* back = Undo.GetRedoFieldNew();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ID(), id);
    EXPECT_EQ(Layer()->IndexOfFeld(back), 0);

    // A change undone and redone keeps the changed values, with a change
    // step on top again.
    Undo.AddUndoChanged(QStringLiteral("geändert"), *back, true);
    back->SetWidth(300);
    TFeldBasis* undone = Undo.GetUndoFieldChanged();
    EXPECT_FLOAT_EQ(undone->Width(), 100);
    TFeldBasis* redone = Undo.GetRedoFieldChanged();
    EXPECT_EQ(redone, undone);
    EXPECT_FLOAT_EQ(redone->Width(), 300);
    EXPECT_EQ(Undo.GetUndoAction(), uaFieldChanged);

    // Three selected objects deleted come back at their places, selected.
    const std::vector<int32_t> before = LayerIDs();
    // The selection order 2, 0, 1 differs from the layer order, and undo still restores the layer
    // order.
    Select({Layer()->GetFeld(2), Layer()->GetFeld(0), Layer()->GetFeld(1)});
    Helper.EditDelete();
    EXPECT_EQ(Layer()->Count(), 0);
    Helper.UndoGroupDeleted();
    EXPECT_EQ(LayerIDs(), before);
    EXPECT_EQ(Helper.SelCount(), 3);
    for (const TFeldBasis* f : Layer()->Felder())
        EXPECT_TRUE(f->Selected());
    Helper.RedoGroupDeleted();
    EXPECT_EQ(Layer()->Count(), 0);
    Helper.UndoGroupDeleted();
    EXPECT_EQ(LayerIDs(), before);
}

TEST_F(UndoRedoTest, GroupingAndDissolvingPlayBack)
{
    Place(0, 0);
    TFeldBasis* a = Place(100, 100);
    TFeldBasis* b = Place(300, 100);
    const int32_t ida = a->ID();
    const int32_t idb = b->ID();
    Select({a, b});
    // a and b sit at positions 1 and 2. Grouping puts one group object in their place and records
    // a grouping step.
    TFeldGruppe* gruppe = Helper.CreateGruppe();
    ASSERT_NE(gruppe, nullptr);
    const int32_t idg = gruppe->ID();
    EXPECT_EQ(Undo.GetUndoAction(), uaFldGroupGrouped);
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Neues Gruppenobjekt"));

    Helper.UndoFldGroupGrouped();
    EXPECT_EQ(Felder.Find(idg), nullptr);
    ASSERT_EQ(Layer()->Count(), 3);
    EXPECT_EQ(Layer()->GetFeld(1)->ID(), ida);
    EXPECT_EQ(Layer()->GetFeld(2)->ID(), idb);
    EXPECT_EQ(Helper.SelCount(), 2);

    // Redo rebuilds the group with the same ID and two members, so the layer goes from 3 objects
    // to 2.
    TFeldBasis* wieder = Undo.GetRedoFldGroupGrouped();
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(wieder->ID(), idg);
    EXPECT_EQ(static_cast<TFeldGruppe*>(wieder)->Count(), 2);
    EXPECT_EQ(Layer()->Count(), 2);

    // Dissolving, undone and redone: the members stay, selected.
    Undo.AddUndoRemoved(*wieder, true);
    static_cast<TFeldGruppe*>(wieder)->MoveObjects();
    Layer()->DelFeld(wieder);
    Felder.Delete(wieder);
    EXPECT_EQ(Layer()->Count(), 3);
    TFeldBasis* zurueck = Undo.GetUndoFldGroupRemoved();
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(Layer()->Count(), 2);
    Helper.RedoFldGroupRemoved();
    EXPECT_EQ(Felder.Find(idg), nullptr);
    EXPECT_NE(Felder.Find(ida), nullptr);
    EXPECT_NE(Felder.Find(idb), nullptr);
    EXPECT_EQ(Layer()->Count(), 3);
    EXPECT_EQ(Helper.SelCount(), 2);
}

TEST_F(UndoRedoTest, LayerAndPageStepsFindTheirPageFirst)
{
    TLayers& layers = *Seite->Layers();
    TLayer* standard = Layer();
    TFeldBasis* a = Place(0, 0);
    TLayer* ebene = layers.AddNewLayer();
    ebene->SetSichtbar(false);
    TFeldBasis* b = Place(100, 0);
    // b is moved by hand from the standard layer onto the hidden layer and selected there.
    standard->DelFeld(b);
    ebene->AddFeld(b, nullptr);
    ebene->SetSelFelder({b});
    b->SetSelected(true);
    const int32_t id = ebene->LayerID();
    const int32_t index = layers.IndexOfLayer(ebene);

    // Deleting the layer with its objects moved onto the standard layer.
    Undo.AddUndoLayerDelMoved(layers, *ebene, *standard, true);
    standard->MoveFelder(*ebene, true);
    layers.DeleteLayer(ebene, standard);
    Calls.clear();
    Undo.UndoLayerDelMoved();
    ASSERT_EQ(Calls, std::vector<QString>{QStringLiteral("Ebenen %1").arg(Seite->SeitenID())});
    TLayer* back = layers.Find(id);
    ASSERT_EQ(back->LayerID(), id);
    EXPECT_EQ(layers.IndexOfLayer(back), index);
    EXPECT_EQ(back->Name(), QStringLiteral("Ebene 1"));
    EXPECT_FALSE(back->Sichtbar());
    EXPECT_EQ(back->Felder(), std::vector<TFeldBasis*>{b});
    EXPECT_EQ(back->SelFelder(), std::vector<TFeldBasis*>{b});
    EXPECT_EQ(standard->Felder(), std::vector<TFeldBasis*>{a});

    // A grid step of another page switches to that page first.
    Undo.AddUndoGrid(Andere->SeitenID(), *Andere->Gitter(), true);
    Andere->Gitter()->SetGitterX(80);
    Calls.clear();
    Undo.UndoGrid();
    EXPECT_EQ(Calls, std::vector<QString>{QStringLiteral("Seite %1").arg(Andere->SeitenID())});
    EXPECT_FLOAT_EQ(Andere->Gitter()->GitterX(), 50);

    // A guide line's values come back.
    TFuehrungslinien& linien = *Seite->FLinien();
    // Creating a guide line records its own step.
    TFuehrungslinie* linie = linien.CreateNewLine(Seite->SeitenID(), 0, 300, 0);
    EXPECT_EQ(Undo.GetUndoAction(), uaGuidelineNew);
    Undo.AddUndoGuidelineChanged(QStringLiteral("Vertikal verschieben"), Seite->SeitenID(), *linie, true);
    linie->SetDrehPosY(500);
    Undo.UndoGuidelineChanged();
    EXPECT_FLOAT_EQ(linien.FindLine(linie->ID())->DrehPosY(), 300);
    Undo.UndoGuidelineNew();
    EXPECT_EQ(linien.Count(), 0);
    Undo.RedoGuidelineNew();
    EXPECT_EQ(linien.Count(), 1);
}

TEST_F(UndoRedoTest, StepsWhosePageOrObjectIsGoneAreDropped)
{
    auto feld = std::make_unique<TFeldFlaeche>(Andere->Bereich, nullptr, 0, 0);
    TFeldBasis* fremd = Andere->Layers()->AktLayer()->AddFeld(std::move(feld), nullptr);
    Undo.AddUndoChanged(QStringLiteral("geändert"), *fremd, true);
    Undo.AddUndoGrid(Andere->SeitenID(), *Andere->Gitter(), true);
    Andere->Layers()->DelFelder();
    Andere.reset();
    // The grid step's page is gone, so it is dropped: 2 steps become 1. The change step's object
    // was deleted with that page's layers, so undoing it returns null, drops it and leaves no redo
    // entry.
    Undo.UndoGrid();
    EXPECT_EQ(Undo.UndoCount(), 1);
    EXPECT_EQ(Undo.GetUndoFieldChanged(), nullptr);
    EXPECT_EQ(Undo.UndoCount(), 0);
    EXPECT_EQ(Undo.RedoCount(), 0);
    EXPECT_FALSE(UndoAction.isEnabled());

    // The same happens on the shown page: a step whose object was deleted from layer and list
    // gives null and is dropped.
    TFeldBasis* weg = Place(0, 0);
    Undo.AddUndoChanged(QStringLiteral("geändert"), *weg, true);
    Layer()->DelFeld(weg);
    Felder.Delete(weg);
    EXPECT_EQ(Undo.GetUndoFieldChanged(), nullptr);
    EXPECT_EQ(Undo.UndoCount(), 0);
}

TEST_F(UndoRedoTest, EditHelperRecordsOneStepPerGesture)
{
    TFeldBasis* a = Place(100, 100);
    TFeldBasis* b = Place(300, 100);
    TFeldBasis* c = Place(500, 100);
    Select({a, b, c});
    for (int i = 0; i < 10; ++i)
        Helper.ChangePos(3, 0, false, true, false);
    EXPECT_EQ(Undo.UndoCount(), 1);
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Gruppe verschoben"));
    EXPECT_EQ(static_cast<const TUndoGroup*>(Undo.UndoItem(0))->Gruppe().size(), 3u);
    EXPECT_FLOAT_EQ(a->AbsPosX(), 130);
    MoveUndoDone = false;
    Helper.ChangePos(3, 0, false, true, false);
    EXPECT_EQ(Undo.UndoCount(), 2);

    // The call with false as its third argument adds no step. The following calls together add
    // exactly one.
    Helper.ChangeSize(10, 0, false);
    EXPECT_EQ(Undo.UndoCount(), 2);
    Helper.ChangeSize(10, 0, true);
    Helper.ChangeSize(10, 5, true);
    Helper.ChangeSize(5, 5, TSizeTypeSet{}, true, false, false);
    EXPECT_EQ(Undo.UndoCount(), 3);
    EXPECT_EQ(Undo.GetUndoText(), QStringLiteral("Gruppe Größe verändert"));
    EXPECT_FLOAT_EQ(b->Width(), 130);

    // A grid catching within 20 withholds a move of 3 from a grid line,
    // unless Shift is held; a guide line catching comes first.
    TGitter gitter(true);
    gitter.SetEinfangen(true);
    AktGitter = &gitter;
    Select({a});
    a->SetPosX(150);
    a->StartMoving();
    Helper.ChangePos(3, 0, false, true, false);
    EXPECT_FLOAT_EQ(a->AbsPosX(), 150);
    Helper.ChangePos(3, 0, true, true, false);
    EXPECT_FLOAT_EQ(a->AbsPosX(), 153);
    TFuehrungslinien linien(nullptr);
    linien.SetSichtbar(true);
    linien.UpdatePosition(TGPRectF{0, 0, 1200, 800});
    // A guide line at 160 with angle 90 in the 1200 × 800 area. Guide-line catching comes before
    // the grid, so the move of 3 from 153 ends at 160.
    linien.CreateNewLine(0, 160, 0, 90);
    AktFLinien = &linien;
    linien.StartObjMoving();
    a->StartMoving();
    Helper.ChangePos(3, 0, true, true, false);
    EXPECT_FLOAT_EQ(a->AbsPosX(), 160);

    // Turning touches the current object only.
    Select({b, c});
    // b is current because it was selected first, so only b turns.
    Helper.ChangeAngle(0.5f);
    EXPECT_NE(b->Rotate(), 0);
    EXPECT_EQ(c->Rotate(), 0);
}

TEST_F(UndoRedoTest, ClearingDeselectsObjectsOfAnotherPage)
{
    auto feld = std::make_unique<TFeldFlaeche>(Andere->Bereich, nullptr, 0, 0);
    TFeldBasis* fremd = Andere->Layers()->AktLayer()->AddFeld(std::move(feld), nullptr);
    // The object belongs to Andere, not to the shown page, yet clearing still deselects it.
    Select({fremd});
    Helper.ClearSelBuffer();
    EXPECT_FALSE(fremd->Selected());
    EXPECT_EQ(Helper.SelCount(), 0);
    // Its objects are deleted here as well as in TearDown.
    Andere->Layers()->DelFelder();
}

TEST_F(UndoRedoTest, ReorderingTheListLinesIsOneStepThatComesBack)
{
    TLayer* layer = Layer();
    TFeldBasis* a = Place(0, 0);
    TFeldBasis* b = Place(100, 0);
    TFeldBasis* c = Place(200, 0);
    const int32_t before = Undo.UndoCount();
    // The bottom object's line (the last) goes on top.
    SetLayerLineSelected(layer->ListBox(), 2, true);
    layer->MoveFelder(layer->ListBox(), -1);
    EXPECT_EQ(layer->Felder(), (std::vector<TFeldBasis*>{b, c, a}));
    ASSERT_EQ(Undo.UndoCount(), before + 1);
    EXPECT_EQ(Undo.GetUndoAction(), uaLayerFields);
    Undo.UndoLayerFields();
    EXPECT_EQ(layer->Felder(), (std::vector<TFeldBasis*>{a, b, c}));
}
