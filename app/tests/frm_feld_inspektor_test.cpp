/*
 * Tests the object overview window and the per-layer rows inside it: layer commands and their undo
 * steps, row sizing and closing, selection kept per layer, deleting layers with or without moving
 * their objects, drops and the object menu, the object tree, and docking. Every test runs on the
 * started main window from the form fixture, with the undo list and the changed flag reset so
 * counts start at zero. Commands that open modal dialogs run while a TDialogSkript is alive, and
 * its timer answers each dialog in order. Lege puts 200×100 filled objects on a layer so the lists
 * and menus have lines to show.
 */
#include "app/tests/frm_main_form_fixture.h"

#include "app/dlg_layer_loeschen.h"
#include "app/fra_layer.h"
#include "app/frm_feld_inspektor.h"
#include "calendar/kal_text.h"
#include "calendar/kalender_seite.h"
#include "calendar/layout_kalender.h"
#include "controls/data_combo_box.h"
#include "controls/format_label.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "controls/lum_scroll_box.h"
#include "controls/tests/mouse_util.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_flaeche.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_seiten.h"
#include "document/undo_redo.h"
#include "platform/vcl/messages.h"

#include <QDockWidget>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QMenu>
#include <QRadioButton>
#include <QStandardItem>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <vector>

namespace {

using namespace zk::testing;

// Answers the modal dialogs of a command in place of the user: each new
// modal window is handed to the next step, which closes it.
class TDialogSkript {
public:
    // The zero interval makes the timer fire on every pass of any event loop, including the nested
    // loop a modal dialog runs. The steps therefore run while the command under test is still
    // blocked inside that dialog.
    explicit TDialogSkript(std::vector<std::function<void(QWidget&)>> Schritte) : FSchritte(std::move(Schritte))
    {
        FTimer.setInterval(0);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Pruefe(); });
        FTimer.start();
    }
    // Counts the steps never handed a dialog. For example, two steps and one dialog give 1, so 0
    // after a command means every expected dialog appeared.
    int Offen() const { return int(FSchritte.size()) - FNaechster; }

private:
    // Runs on each timer tick and hands the active modal window to the next step. It does nothing
    // when no modal window is up, when that window was already handed out, or when every step has
    // been used.
    void Pruefe()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property("zk_beantwortet").toBool() || FNaechster >= int(FSchritte.size()))
            return;
        // The window is marked before its step runs. A tick that fires inside the step, such as in
        // the loop of a dialog the step opens, then cannot give the same window to the next step.
        modal->setProperty("zk_beantwortet", true);
        FSchritte[size_t(FNaechster++)](*modal);
    }

    // Used strictly in order, one per distinct modal window.
    std::vector<std::function<void(QWidget&)>> FSchritte;
    int FNaechster = 0;
    // Declared last, so it is destroyed first and stops ticking before the steps it calls are
    // gone.
    QTimer FTimer;
};

// The main window after its start-up with the object overview docked.
struct FeldInspektorTest : FrmMainFormTest {
    // The overview that the main window's start created. It is checked to be non-null so no test
    // needs to guard against a missing one.
    TFrmFeldInspektor* Inspektor = nullptr;

    void SetUp() override
    {
        FrmMainFormTest::SetUp();
        // An ASSERT failing in the base SetUp only leaves that function, so this check stops the
        // derived set-up from touching a half-built window.
        if (HasFatalFailure())
            return;
        Inspektor = FrmFeldInspektor;
        ASSERT_NE(Inspektor, nullptr);
        ASSERT_NE(AktLayers, nullptr);
        // The undo list can be absent, so it is cleared only when present. Together with the reset
        // flag, each test's undo counts and change checks see only its own steps.
        if (UndoRedo)
            UndoRedo->Clear();
        LayoutGeaendert = false;
    }

    // A filled object, with a property dialog unless told otherwise.
    class TTestFeld : public TFeldFlaeche {
    public:
        // The object sits at X with y fixed at 100. Bearbeitbar goes to SetCanEdit, which the
        // object menu test uses to disable the edit entry.
        TTestFeld(TLayoutBereich* Bereich, float X, bool Bearbeitbar) : TFeldFlaeche(Bereich, nullptr, X, 100)
        {
            SetCanEdit(Bearbeitbar);
        }
    };

    // Creates the object on the form's current area, sizes it to 200×100, and hands ownership to
    // the layer through AddFeld. The pointer AddFeld returns is what the tests compare against the
    // layer's object lists.
    TFeldBasis* Lege(TLayer* Layer, float X = 0, bool Bearbeitbar = true)
    {
        auto feld = std::make_unique<TTestFeld>(Form->AktBereich1(), X, Bearbeitbar);
        feld->SetWidth(200);
        feld->SetHeight(100);
        feld->SetIstNeu(false);
        return Layer->AddFeld(std::move(feld), nullptr);
    }
    // The row is the layer's frame widget; the cast gives null if that frame is not a TFraLayer.
    static TFraLayer* Zeile(TLayer* Layer) { return dynamic_cast<TFraLayer*>(Layer->Frame()); }
    // Selects the lines of a row's list as a user would.
    static void Markiere(TLayer* Layer, std::initializer_list<int> Zeilen)
    {
        // Line numbers are list lines, which show the top object first, not positions in the
        // layer. ClearAndSelect replaces the whole selection through the selection model, so
        // whatever listens to that model reacts as it would to clicks.
        TLayerListView* liste = Zeile(Layer)->LBFelder;
        QItemSelection auswahl;
        for (const int zeile : Zeilen)
            auswahl.select(liste->model()->index(zeile, 0), liste->model()->index(zeile, 0));
        liste->selectionModel()->select(auswahl, QItemSelectionModel::ClearAndSelect);
    }
    // Lists names by layer index, so index 0, the bottom layer, comes first.
    static QStringList Namen(const TLayers& Layers)
    {
        QStringList namen;
        for (int i = 0; i < Layers.Count(); ++i)
            namen << Layers.GetLayer(i)->Name();
        return namen;
    }
    // Gives 0 when no undo list exists, so the counts compare without a null check.
    int UndoAnzahl() const { return UndoRedo ? UndoRedo->UndoCount() : 0; }
};

// ----------------------------------------------------------------- layers

TEST_F(FeldInspektorTest, OneLayerOffersNoDeleteAndNoOtherLayer)
{
    // With a single layer the move and duplicate submenus have no target layer, so they stay empty
    // and disabled, and deleting the only layer is not offered.
    ASSERT_EQ(AktLayers->Count(), 1);
    TLayer* standard = GetAktLayer();
    Lege(standard);
    Inspektor->CheckLayerBtns();
    EXPECT_FALSE(Inspektor->BtnLayerDel->isEnabled());
    TFraLayer* zeile = Zeile(standard);
    ASSERT_NE(zeile, nullptr);
    Markiere(standard, {0});
    // The popup handler rebuilds the submenus from the current layers, so it is called again after
    // the second layer exists, which then yields exactly one target.
    zeile->PMFelderPopup();
    for (QMenu* untermenue : {zeile->MIVerschieben, zeile->MIDuplizieren}) {
        EXPECT_TRUE(untermenue->actions().isEmpty());
        EXPECT_FALSE(untermenue->isEnabled());
    }

    AktLayers->AddNewLayer();
    zeile->PMFelderPopup();
    ASSERT_EQ(zeile->MIVerschieben->actions().size(), 1);
    EXPECT_TRUE(zeile->MIDuplizieren->isEnabled());
}

TEST_F(FeldInspektorTest, NewLayerGoesOnTopAsCurrentWithOneUndoStep)
{
    ASSERT_EQ(Namen(*AktLayers), QStringList{QStringLiteral("Standard")});
    // Each new layer is appended at the end, which is the top, and is numbered from "Ebene 1" on.
    Inspektor->BtnLayerNewClick();
    EXPECT_EQ(Namen(*AktLayers), (QStringList{QStringLiteral("Standard"), QStringLiteral("Ebene 1")}));
    Inspektor->BtnLayerNewClick();
    EXPECT_EQ(Namen(*AktLayers),
              (QStringList{QStringLiteral("Standard"), QStringLiteral("Ebene 1"), QStringLiteral("Ebene 2")}));
    EXPECT_EQ(GetAktLayer()->Name(), QStringLiteral("Ebene 2"));
    EXPECT_TRUE(Zeile(GetAktLayer())->Active());
    // Two clicks give two steps, one uaLayerNew each.
    EXPECT_EQ(UndoAnzahl(), 2);
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaLayerNew);
    EXPECT_TRUE(LayoutGeaendert);
    // The top layer cannot go higher; the bottom one could go lower.
    EXPECT_FALSE(Inspektor->BtnLayerUp->isEnabled());
    EXPECT_TRUE(Inspektor->BtnLayerDown->isEnabled());
    EXPECT_TRUE(Inspektor->BtnLayerDel->isEnabled());
    // The rows are stacked from the top layer down.
    EXPECT_LT(Zeile(GetAktLayer())->y(), Zeile(AktLayers->GetLayer(0))->y());

    // Undoing removes the top layer and makes the layer below it current again.
    UndoRedo->UndoLayerNew();
    EXPECT_EQ(Namen(*AktLayers), (QStringList{QStringLiteral("Standard"), QStringLiteral("Ebene 1")}));
    EXPECT_EQ(GetAktLayer()->Name(), QStringLiteral("Ebene 1"));
}

TEST_F(FeldInspektorTest, RowsFillTheBoxsWidthBesideAScrollBar)
{
    // Adding eight layers to the one there gives nine rows, taller than the viewport, so the
    // scroll bar must appear.
    for (int i = 0; i < 8; ++i)
        Inspektor->BtnLayerNewClick();
    // Lets the scroll box lay out its rows before their geometry is read.
    QCoreApplication::processEvents();
    QWidget* sicht = Inspektor->SBEbenen->viewport();
    int oben = 0;
    // Walks from the top layer down while summing heights. Each row must start where the one above
    // ends, with no gaps, and be exactly as wide as the viewport beside the scroll bar.
    for (int i = AktLayers->Count() - 1; i >= 0; --i) {
        const TFraLayer* zeile = Zeile(AktLayers->GetLayer(i));
        EXPECT_EQ(zeile->width(), sicht->width()) << i;
        EXPECT_EQ(zeile->y(), oben) << i;
        oben += zeile->height();
    }
    EXPECT_GT(oben, sicht->height());
}

TEST_F(FeldInspektorTest, RenamingRefusesAnotherLayersName)
{
    Inspektor->BtnLayerNewClick();
    TLayer* ebene = GetAktLayer();
    UndoRedo->Clear();
    QStringList startwerte;
    // Name is captured by value because the returned step runs later, after antworte's parameter
    // is gone. The step records the text the dialog started with, then enters Name and confirms.
    const auto antworte = [&](const QString& Name) {
        return [&, Name](QWidget& Dialog) {
            auto& query = dynamic_cast<TDlgForm&>(Dialog);
            startwerte << query.FEdit->text();
            query.FEdit->setText(Name);
            query.FBtnOK->click();
        };
    };
    // Records the dialog's start text, checks that a name of only blanks keeps OK disabled, and
    // cancels.
    const auto abbrechen = [&](QWidget& Dialog) {
        auto& query = dynamic_cast<TDlgForm&>(Dialog);
        startwerte << query.FEdit->text();
        // A blank name cannot be confirmed.
        query.FEdit->setText(QStringLiteral("   "));
        EXPECT_FALSE(query.FBtnOK->isEnabled());
        query.FBtnCancel->click();
    };

    // "Standard" is taken: the message names it, OK asks again with it.
    {
        // Traced: the dialog opens with "Ebene 1", and "standard" clashes with "Standard" despite
        // the different case. The message's answer reopens the dialog holding "standard", and the
        // second step cancels it, so nothing changes and no step is recorded.
        TDialogSkript skript({antworte(QStringLiteral("standard")), abbrechen});
        Inspektor->BtnLayerEditClick();
        EXPECT_EQ(skript.Offen(), 0);
    }
    EXPECT_EQ(startwerte, (QStringList{QStringLiteral("Ebene 1"), QStringLiteral("standard")}));
    // Counts the messages recorded with that title and checks that the last one names the rejected
    // entry.
    ASSERT_EQ(Anzahl(QStringLiteral("Doppelter Name!")), 1);
    EXPECT_TRUE(Dialoge.back().Zeilen.contains(QStringLiteral("mit dem Namen \"standard\".")));
    EXPECT_EQ(ebene->Name(), QStringLiteral("Ebene 1"));
    EXPECT_EQ(UndoAnzahl(), 0);

    // Cancel on the message ends the command.
    OnDialogAusfuehren = [this](TExtDialog& Dialog) {
        Dialoge.push_back({Dialog.Title, Dialog.Info.ToQStringList()});
        return int32_t(mrCancel);
    };
    {
        TDialogSkript skript({antworte(QStringLiteral("Standard"))});
        Inspektor->BtnLayerEditClick();
        EXPECT_EQ(skript.Offen(), 0);
    }
    EXPECT_EQ(Anzahl(QStringLiteral("Doppelter Name!")), 2);

    // The layer's own name, in another case, is accepted as one step.
    {
        // The clash check skips the layer itself, so a change of case alone is a valid rename. It
        // updates the row's name field and records one step.
        TDialogSkript skript({antworte(QStringLiteral("EBENE 1"))});
        Inspektor->BtnLayerEditClick();
    }
    EXPECT_EQ(ebene->Name(), QStringLiteral("EBENE 1"));
    EXPECT_EQ(Zeile(ebene)->TxtName->text(), QStringLiteral("EBENE 1"));
    EXPECT_EQ(UndoAnzahl(), 1);
    EXPECT_EQ(Anzahl(QStringLiteral("Doppelter Name!")), 2);
}

TEST_F(FeldInspektorTest, DuplicatingIsUndoneInTwoSteps)
{
    TLayer* standard = GetAktLayer();
    Lege(standard, 0);
    Lege(standard, 300);
    // Counts every object from GetFelder, so the two copies must raise it by exactly 2.
    const int32_t objekte = GetFelder()->Count();
    Inspektor->BtnLayerDupClick();
    ASSERT_EQ(AktLayers->Count(), 2);
    TLayer* kopie = GetAktLayer();
    EXPECT_NE(kopie, standard);
    EXPECT_EQ(kopie->Count(), 2);
    EXPECT_EQ(GetFelder()->Count(), objekte + 2);
    EXPECT_TRUE(LayoutGeaendert);
    // Duplicating records two steps: the new layer first, then the copied objects on top of it.
    ASSERT_EQ(UndoAnzahl(), 2);

    EXPECT_EQ(UndoRedo->GetUndoAction(), uaLayerFldCopied);
    // Undo runs in reverse order: first the copies go, then the new layer, leaving the original's
    // two objects untouched.
    UndoRedo->UndoLayerFldCopied();
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaLayerNew);
    UndoRedo->UndoLayerNew();
    EXPECT_EQ(Namen(*AktLayers), QStringList{QStringLiteral("Standard")});
    EXPECT_EQ(GetFelder()->Count(), objekte);
    EXPECT_EQ(standard->Count(), 2);
}

TEST_F(FeldInspektorTest, MovingALayerRecordsAndFollowsTheButtons)
{
    TLayer* standard = GetAktLayer();
    Inspektor->BtnLayerNewClick();
    // With the bottom layer current, "to bottom" is disabled and "to top" enabled.
    AktLayers->ActivateLayer(standard);
    EXPECT_FALSE(Inspektor->BtnLayerBottom->isEnabled());
    EXPECT_TRUE(Inspektor->BtnLayerTop->isEnabled());
    UndoRedo->Clear();
    // Moving to the top records uaLayerMoved and swaps which of the two buttons is enabled. The
    // layer's row now sits above the row of the new bottom layer.
    Inspektor->BtnLayerTopClick();
    EXPECT_TRUE(AktLayers->IsTopLayer(standard));
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaLayerMoved);
    EXPECT_FALSE(Inspektor->BtnLayerTop->isEnabled());
    EXPECT_TRUE(Inspektor->BtnLayerBottom->isEnabled());
    EXPECT_LT(Zeile(standard)->y(), Zeile(AktLayers->GetLayer(0))->y());
}

// ------------------------------------------------------------------- rows

TEST_F(FeldInspektorTest, RowHeightFollowsTheHandleDownTo80AndClosingKeepsIt)
{
    TLayer* standard = GetAktLayer();
    TFraLayer* zeile = Zeile(standard);
    // Rows start at 160 pixels.
    ASSERT_EQ(zeile->height(), 160);
    QWidget* griff = zeile->PnSizing;
    // Pressing the handle turns it red until release.
    Press(griff, {10, 3});
    EXPECT_EQ(zeile->PnSizing->Color(), clRed);
    // Move points are given relative to the handle, and the handle moves with the row's bottom
    // edge. Traced: 160−100=60 is below the minimum of 80 and is refused; 160−70=90 is taken;
    // 90−11=79 is refused; 90−10=80 is taken; 80+120=200.
    Move(griff, {10, 3 - 100}, Qt::LeftButton);
    EXPECT_EQ(zeile->height(), 160);
    Move(griff, {10, 3 - 70}, Qt::LeftButton);
    EXPECT_EQ(zeile->height(), 90);
    Move(griff, {10, 3 - 11}, Qt::LeftButton);
    EXPECT_EQ(zeile->height(), 90);
    Move(griff, {10, 3 - 10}, Qt::LeftButton);
    EXPECT_EQ(zeile->height(), 80);
    Move(griff, {10, 3 + 120}, Qt::LeftButton);
    Release(griff, {10, 3 + 120});
    EXPECT_EQ(zeile->height(), 200);
    // The dragged height is also stored on the layer, and release gives the handle back its normal
    // colour.
    EXPECT_EQ(standard->FrameHeight(), 200);
    EXPECT_EQ(zeile->PnSizing->Color(), clBtnFace);

    // Closing shrinks the row to 32, hides the list and flips the arrow. The stored 200 remains
    // and comes back on reopening.
    zeile->BtnOpenClose->click();
    EXPECT_TRUE(zeile->Closed());
    EXPECT_TRUE(standard->FrameClosed());
    EXPECT_EQ(zeile->height(), 32);
    EXPECT_TRUE(zeile->LBFelder->isHidden());
    EXPECT_EQ(zeile->BtnOpenClose->arrowType(), Qt::DownArrow);
    zeile->BtnOpenClose->click();
    EXPECT_EQ(zeile->height(), 200);
    EXPECT_FALSE(zeile->LBFelder->isHidden());
    EXPECT_EQ(zeile->BtnOpenClose->arrowType(), Qt::UpArrow);
}

TEST_F(FeldInspektorTest, ActivatingARowRestoresItsLayersSelection)
{
    TLayer* standard = GetAktLayer();
    TFeldBasis* a = Lege(standard, 0);
    TFeldBasis* b = Lege(standard, 300);
    // The list shows b (on top) first.
    Markiere(standard, {0, 1});
    ASSERT_EQ(EditHelper->SelCount(), 2);
    // Remembered so the test can check that returning to the layer restores the same current
    // object.
    TFeldBasis* erstes = EditHelper->GetAktFeld();

    TLayer* ebene = AktLayers->AddNewLayer();
    // Switching layers clears the selection, both on the page and in the old layer's list.
    AktLayers->ActivateLayer(ebene);
    EXPECT_EQ(EditHelper->SelCount(), 0);
    EXPECT_FALSE(a->Selected());
    EXPECT_FALSE(LayerLineSelected(standard->ListBox(), 0));

    // Switching back restores that layer's stored selection, its current object and both list
    // lines. Only the current layer's name field is enabled.
    AktLayers->ActivateLayer(standard);
    EXPECT_EQ(EditHelper->SelCount(), 2);
    EXPECT_EQ(AktFeld, erstes);
    EXPECT_TRUE(a->Selected());
    EXPECT_TRUE(b->Selected());
    EXPECT_TRUE(LayerLineSelected(standard->ListBox(), 0));
    EXPECT_TRUE(Zeile(standard)->LBFelder->selectionModel()->isRowSelected(1, QModelIndex()));
    EXPECT_TRUE(Zeile(standard)->TxtName->isEnabled());
    EXPECT_FALSE(Zeile(ebene)->TxtName->isEnabled());
}

TEST_F(FeldInspektorTest, ALayerOfAnotherPageLeavesTheSelectionAlone)
{
    TLayers* andere = nullptr;
    // Searches the preview tabs for a page whose layers differ from the current page's.
    for (int tab = 0; tab < Form->TCPreview->count() && !andere; ++tab) {
        TLayoutSeite* seite = Form->LayoutKalender()->GetSeiteVonIndex(Form->TCPreview->tabData(tab).toInt());
        if (seite && seite->Layers() != AktLayers)
            andere = seite->Layers();
    }
    ASSERT_NE(andere, nullptr);
    TFeldBasis* feld = Lege(GetAktLayer());
    Form->SelectFeld(feld, true, false);
    TLayer* alt = andere->AktLayer();
    // Activating a layer on that other page leaves the current page's single selection alone, and
    // stores no selection in the other page's previous layer.
    andere->ActivateLayer(andere->AddNewLayer());
    EXPECT_EQ(EditHelper->SelCount(), 1);
    EXPECT_EQ(AktFeld, feld);
    EXPECT_TRUE(alt->SelFelder().empty());
}

TEST_F(FeldInspektorTest, HeadClickActivatesAndADoubleClickedLineOpensItsObject)
{
    TLayer* standard = GetAktLayer();
    TFeldBasis* feld = Lege(standard);
    TLayer* ebene = AktLayers->AddNewLayer();
    AktLayers->ActivateLayer(ebene);
    // A press on the row's head makes its layer current.
    Press(Zeile(standard)->PnLayer, {60, 10});
    EXPECT_EQ(GetAktLayer(), standard);

    int geoeffnet = 0;
    // Replaces the filled-object dialog hook. A double click on a list line must call it once,
    // with that line's object current.
    MainHooks().FeldDialoge[ftFlaeche].Oeffnen = [&](TFrmMain&, int32_t) {
        ++geoeffnet;
        return false;
    };
    Zeile(standard)->LBFelderDblClick(0);
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(AktFeld, feld);
}

TEST_F(FeldInspektorTest, VisibleToggleRecordsAndHidesTheLayer)
{
    TLayer* standard = GetAktLayer();
    TFraLayer* zeile = Zeile(standard);
    const QPoint mitte = zeile->BtnSichtbar->rect().center();
    // A press and release on the toggle hide the layer and show the toggle as down with its second
    // image. This records one uaLayerChanged step whose text names the layer.
    Press(zeile->BtnSichtbar, mitte);
    Release(zeile->BtnSichtbar, mitte);
    EXPECT_FALSE(standard->Sichtbar());
    EXPECT_TRUE(zeile->BtnSichtbar->Down());
    EXPECT_EQ(zeile->BtnSichtbar->EnabledIndex(), 1);
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaLayerChanged);
    EXPECT_EQ(UndoRedo->GetUndoText(), QStringLiteral("Ebene \"Standard\": Sichtbarkeit geändert"));
    // A change from elsewhere shows on the toggle without a step.
    UndoRedo->Clear();
    // Setting visibility from code updates the toggle but records no step.
    standard->SetSichtbar(true);
    EXPECT_FALSE(zeile->BtnSichtbar->Down());
    EXPECT_EQ(UndoAnzahl(), 0);
}

TEST_F(FeldInspektorTest, LinesShowTheNameBesideThePictureCutAtTheEnd)
{
    TLayer* standard = GetAktLayer();
    Lege(standard, 12345);
    TLayerListView* liste = Zeile(standard)->LBFelder;
    // Each line is 18 pixels high, so one line is painted into a 90×18 image and its columns are
    // checked against the base colour.
    EXPECT_EQ(liste->sizeHintForRow(0), 18);
    QImage bild(90, 18, QImage::Format_ARGB32);
    QStyleOptionViewItem zeile;
    zeile.initFrom(liste);
    zeile.rect = bild.rect();
    {
        QPainter painter(&bild);
        liste->itemDelegate()->paint(&painter, zeile, liste->model()->index(0, 0));
    }
    // Any pixel differing from the list's base colour counts as drawn.
    const QRgb grund = zeile.palette.base().color().rgb();
    const auto schrift = [&](int Von, int Bis) {
        for (int y = 0; y < 18; ++y)
            for (int x = Von; x < Bis; ++x)
                if (bild.pixel(x, y) != grund)
                    return true;
        return false;
    };
    // The kind's 16-pixel picture from x = 2, the name from x = 22.
    EXPECT_FALSE(schrift(0, 2));
    EXPECT_TRUE(schrift(2, 18));
    EXPECT_FALSE(schrift(18, 22));
    EXPECT_TRUE(schrift(22, 40));
    // The last two columns stay empty, so a name too long for the width is cut before the right
    // edge.
    EXPECT_FALSE(schrift(bild.width() - 2, bild.width()));
}

TEST_F(FeldInspektorTest, ClearingTheTreeLeavesNoObjectWithANode)
{
    TFeldBasis* feld = Lege(GetAktLayer());
    ASSERT_NE(feld->InspektorNode(), nullptr);
    // Clearing the tree empties its model and also resets each object's node pointer, so no object
    // refers into the emptied model.
    Inspektor->ClearAll();
    EXPECT_EQ(Inspektor->TVFelder->model()->rowCount(), 0);
    EXPECT_EQ(feld->InspektorNode(), nullptr);
}

// ------------------------------------------------------------------ moves

TEST_F(FeldInspektorTest, DeletingALayerMovesItsObjectsToKeepThePaintingOrder)
{
    TLayer* standard = GetAktLayer();
    TFeldBasis* s1 = Lege(standard);
    TFeldBasis* s2 = Lege(standard);
    Inspektor->BtnLayerNewClick();
    TLayer* ebene = GetAktLayer();
    TFeldBasis* e1 = Lege(ebene);
    TFeldBasis* e2 = Lege(ebene);
    UndoRedo->Clear();
    // Each step checks that the question states how many objects remain, picks the target layer by
    // name and confirms.
    const auto verschiebeNach = [](const QString& Ziel, int Objekte) {
        return [Ziel, Objekte](QWidget& Dialog) {
            auto& frage = dynamic_cast<TDlgLayerLoeschen&>(Dialog);
            EXPECT_TRUE(frage.FLText->text().startsWith(
                QStringLiteral("Auf der Ebene, die Sie löschen wollen, befinden sich noch %1 Objekte.").arg(Objekte)));
            frage.CBLayer->SetText(Ziel);
            frage.BtnOK->click();
        };
    };

    // To the layer below: above its objects.
    {
        // The current top layer "Ebene 1" is deleted into "Standard" below. Its objects go after
        // s1 and s2, above them, keeping their painting order, in one uaLayerDelMoved step.
        TDialogSkript skript({verschiebeNach(QStringLiteral("Standard"), 2)});
        Inspektor->BtnLayerDelClick();
    }
    ASSERT_EQ(AktLayers->Count(), 1);
    EXPECT_EQ(standard->Felder(), (std::vector<TFeldBasis*>{s1, s2, e1, e2}));
    EXPECT_EQ(GetAktLayer(), standard);
    EXPECT_EQ(UndoAnzahl(), 1);
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaLayerDelMoved);

    // To a layer above: below its objects.
    Inspektor->BtnLayerNewClick();
    TLayer* oben = GetAktLayer();
    TFeldBasis* o1 = Lege(oben);
    AktLayers->ActivateLayer(standard);
    UndoRedo->Clear();
    {
        // Now "Standard", holding four objects and lying below the new "Ebene 1", is deleted into
        // it. Its objects go before o1, below it, so the overall order stays the same.
        TDialogSkript skript({verschiebeNach(QStringLiteral("Ebene 1"), 4)});
        Inspektor->BtnLayerDelClick();
    }
    ASSERT_EQ(AktLayers->Count(), 1);
    EXPECT_EQ(oben->Felder(), (std::vector<TFeldBasis*>{s1, s2, e1, e2, o1}));
    EXPECT_EQ(UndoAnzahl(), 1);

    // Without a target the objects go with the layer.
    Inspektor->BtnLayerNewClick();
    TLayer* weg = GetAktLayer();
    Lege(weg);
    const int32_t objekte = GetFelder()->Count();
    {
        // Choosing to delete the objects removes them with the layer. The page loses exactly the
        // one object on that layer, recorded as uaLayerDeleted.
        TDialogSkript skript({[](QWidget& Dialog) {
            auto& frage = dynamic_cast<TDlgLayerLoeschen&>(Dialog);
            frage.RBObjekteLoeschen->setChecked(true);
            frage.BtnOK->click();
        }});
        Inspektor->BtnLayerDelClick();
    }
    EXPECT_EQ(AktLayers->Count(), 1);
    EXPECT_EQ(GetFelder()->Count(), objekte - 1);
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaLayerDeleted);
}

TEST_F(FeldInspektorTest, UndoAndRedoOfADeletedLayerRebuildTheRows)
{
    TLayer* standard = GetAktLayer();
    Inspektor->BtnLayerNewClick();
    TLayer* ebene = GetAktLayer();
    const int32_t id = ebene->LayerID();
    Lege(ebene);
    UndoRedo->Clear();
    {
        // Confirming with the dialog's defaults moves the single object into the only other layer,
        // "Standard".
        TDialogSkript skript({[](QWidget& Dialog) { dynamic_cast<TDlgLayerLoeschen&>(Dialog).BtnOK->click(); }});
        Inspektor->BtnLayerDelClick();
    }
    ASSERT_EQ(AktLayers->Count(), 1);
    EXPECT_EQ(standard->Count(), 1);

    // Undoing brings the layer back under its old ID with its object and makes it current. Its row
    // is put back into the scroll box content, visible, and deleting is allowed again.
    UndoRedo->UndoLayerDelMoved();
    ASSERT_EQ(AktLayers->Count(), 2);
    TLayer* zurueck = AktLayers->Find(id);
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->Count(), 1);
    EXPECT_EQ(GetAktLayer(), zurueck);
    EXPECT_EQ(Zeile(zurueck)->parentWidget(), Inspektor->SBEbenen->Content());
    EXPECT_TRUE(Zeile(zurueck)->isVisibleTo(Inspektor->SBEbenen));
    EXPECT_TRUE(Inspektor->BtnLayerDel->isEnabled());

    // Redoing deletes it again, leaving one layer, so the delete button turns off.
    UndoRedo->RedoLayerDelMoved();
    EXPECT_EQ(AktLayers->Count(), 1);
    EXPECT_EQ(GetAktLayer(), standard);
    EXPECT_FALSE(Inspektor->BtnLayerDel->isEnabled());
}

TEST_F(FeldInspektorTest, DeleteDialogListsTheOtherLayersByName)
{
    TLayer* standard = GetAktLayer();
    Lege(standard);
    AktLayers->AddNewLayer(AktLayers->GetNextID(), QStringLiteral("Zeta"));
    AktLayers->AddNewLayer(AktLayers->GetNextID(), QStringLiteral("Alpha"));
    // Built directly, without the command, to check its contents.
    TDlgLayerLoeschen dialog(*AktLayers, *standard);
    EXPECT_EQ(dialog.FLText->text(),
              QStringLiteral("Auf der Ebene, die Sie löschen wollen, befinden sich noch 1 Objekte.\r\n"
                             "Was soll mit diesen Objekten beim Löschen passieren?"));
    // Only the other layers are listed, and "Alpha" comes first although it was added after
    // "Zeta". Moving is preselected with the first entry as target, and choosing deletion gives no
    // target.
    ASSERT_EQ(dialog.CBLayer->count(), 2);
    EXPECT_EQ(dialog.CBLayer->itemText(0), QStringLiteral("Alpha"));
    EXPECT_EQ(dialog.CBLayer->itemText(1), QStringLiteral("Zeta"));
    EXPECT_TRUE(dialog.RBObjekteVerschieben->isChecked());
    EXPECT_EQ(dialog.ToLayer(), AktLayers->Find(QStringLiteral("Alpha")));
    dialog.RBObjekteLoeschen->setChecked(true);
    EXPECT_EQ(dialog.ToLayer(), nullptr);
}

TEST_F(FeldInspektorTest, DropsPlaceObjectsByTheLineUnderThePoint)
{
    TLayer* standard = GetAktLayer();
    TFeldBasis* s1 = Lege(standard);
    TFeldBasis* s2 = Lege(standard);
    Inspektor->BtnLayerNewClick();
    TLayer* ebene = GetAktLayer();
    TFeldBasis* e1 = Lege(ebene);
    TFeldBasis* e2 = Lege(ebene);
    QCoreApplication::processEvents();
    UndoRedo->Clear();

    // Below the last line of another row: the bottom of that layer.
    Markiere(ebene, {1});
    TLayerListView* liste = Zeile(standard)->LBFelder;
    // The list must be taller than three lines, so that a point 4 pixels above its bottom lies
    // below every line.
    ASSERT_GT(liste->height(), 3 * 18);
    // Dropping below the last line puts e1 at the bottom of "Standard", moving it across layers as
    // one uaLayerFldMoved step. The source list then shows one line.
    Zeile(standard)->LBFelderDragDrop(Zeile(ebene)->LBFelder, {10, liste->height() - 4});
    EXPECT_EQ(standard->Felder(), (std::vector<TFeldBasis*>{e1, s1, s2}));
    EXPECT_EQ(ebene->Felder(), std::vector<TFeldBasis*>{e2});
    EXPECT_EQ(e1->Layer(), standard);
    EXPECT_EQ(UndoAnzahl(), 1);
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaLayerFldMoved);
    EXPECT_EQ(Zeile(ebene)->LBFelder->model()->rowCount(), 1);

    // Onto the first line of the same row: lines − 0, on top.
    AktLayers->ActivateLayer(standard);
    Markiere(standard, {2});
    Zeile(standard)->LBFelderDragDrop(liste, liste->visualRect(liste->model()->index(0, 0)).center());
    EXPECT_EQ(standard->Felder(), (std::vector<TFeldBasis*>{s1, s2, e1}));
    EXPECT_EQ(UndoAnzahl(), 2);
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaLayerFields);
}

// ------------------------------------------------------------ object menu

struct TMenueFall {
    // The selected list lines for one case and the expected state of the menu entries.
    std::vector<int> Zeilen;
    bool Oben;
    bool Unten;
    bool Bearbeiten;
    const char* Loeschen;
};

TEST_F(FeldInspektorTest, ObjectMenuFollowsTheSelectedLines)
{
    TLayer* standard = GetAktLayer();
    // The middle line's object has no property dialog.
    Lege(standard, 0);
    Lege(standard, 300, false);
    Lege(standard, 600);
    TFraLayer* zeile = Zeile(standard);
    const std::vector<TMenueFall> faelle = {
        {{0}, false, true, true, "Objekt löschen"},
        {{2}, true, false, true, "Objekt löschen"},
        {{1}, true, true, false, "Objekt löschen"},
        {{0, 2}, true, true, false, "Objekte löschen"},
    };
    for (const TMenueFall& fall : faelle) {
        QItemSelection auswahl;
        for (const int line : fall.Zeilen)
            auswahl.select(zeile->LBFelder->model()->index(line, 0), zeile->LBFelder->model()->index(line, 0));
        zeile->LBFelder->selectionModel()->select(auswahl, QItemSelectionModel::ClearAndSelect);
        zeile->PMFelderPopup();
        // Labels a failing case by first line and line count, for example "0/2".
        const QString fallText = QString::number(fall.Zeilen.front()) + QStringLiteral("/") +
                                 QString::number(fall.Zeilen.size());
        EXPECT_EQ(zeile->MIMoveTop->isEnabled(), fall.Oben) << fallText.toStdString();
        EXPECT_EQ(zeile->MIMoveUp->isEnabled(), fall.Oben) << fallText.toStdString();
        EXPECT_EQ(zeile->MIMoveDown->isEnabled(), fall.Unten) << fallText.toStdString();
        EXPECT_EQ(zeile->MIMoveBottom->isEnabled(), fall.Unten) << fallText.toStdString();
        EXPECT_EQ(zeile->MIObjBearbeiten->isEnabled(), fall.Bearbeiten) << fallText.toStdString();
        EXPECT_EQ(zeile->MIObjLoeschen->text(), QString::fromUtf8(fall.Loeschen)) << fallText.toStdString();
    }
}

// Counts the private messages the main window receives.
class TNachrichtenZaehler : public QObject {
public:
    explicit TNachrichtenZaehler(int Msg) : FMsg(Msg) {}
    int Anzahl = 0;

protected:
    // Counts events of the given type and returns false, so the main window still handles each of
    // them.
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (int(Event->type()) == FMsg)
            ++Anzahl;
        return false;
    }

private:
    int FMsg;
};

TEST_F(FeldInspektorTest, EditAndDeleteEntriesPostTheirMessages)
{
    // The posted edit message opens the object's dialog; a stand-in answers.
    MainHooks().FeldDialoge[ftFlaeche].Oeffnen = [](TFrmMain&, int32_t) { return true; };
    TLayer* standard = GetAktLayer();
    Lege(standard);
    TFraLayer* zeile = Zeile(standard);
    Markiere(standard, {0});
    TNachrichtenZaehler bearbeiten(WM_FELDEIGENSCHAFTEN);
    TNachrichtenZaehler loeschen(WM_FELDLOESCHEN);
    Form->installEventFilter(&bearbeiten);
    Form->installEventFilter(&loeschen);
    // Both entries post their messages rather than sending them, so neither is counted until the
    // event loop runs.
    zeile->MIObjBearbeiten->trigger();
    zeile->MIObjLoeschen->trigger();
    EXPECT_EQ(bearbeiten.Anzahl, 0);
    EXPECT_EQ(loeschen.Anzahl, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(bearbeiten.Anzahl, 1);
    EXPECT_EQ(loeschen.Anzahl, 1);
    Form->removeEventFilter(&bearbeiten);
    Form->removeEventFilter(&loeschen);
}

TEST_F(FeldInspektorTest, MenuMovesAndDuplicatesToAnotherLayer)
{
    TLayer* standard = GetAktLayer();
    TFeldBasis* a = Lege(standard);
    TFeldBasis* b = Lege(standard);
    TLayer* ebene = AktLayers->AddNewLayer();
    TFeldBasis* c = Lege(ebene);
    UndoRedo->Clear();
    TFraLayer* zeile = Zeile(standard);
    Markiere(standard, {1});
    zeile->MIVerschiebenClick(ebene);
    EXPECT_EQ(ebene->Felder(), (std::vector<TFeldBasis*>{c, a}));
    EXPECT_EQ(standard->Felder(), std::vector<TFeldBasis*>{b});
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaLayerFldMoved);

    Markiere(standard, {0});
    zeile->MIDuplizierenClick(ebene);
    EXPECT_EQ(ebene->Count(), 3);
    EXPECT_EQ(standard->Count(), 1);
    EXPECT_EQ(UndoRedo->GetUndoAction(), uaLayerFldCopied);
    EXPECT_EQ(UndoAnzahl(), 2);
    UndoRedo->UndoLayerFldCopied();
    EXPECT_EQ(ebene->Felder(), (std::vector<TFeldBasis*>{c, a}));
}

// ------------------------------------------------------------------- tree

QPoint Mitte(TFrmFeldInspektor& Inspektor, TFeldBasis* Feld)
{
    // Expands every node first, because a node under a collapsed layer has no visible rect. The
    // centre is in viewport coordinates, as the mouse helpers need.
    Inspektor.TVFelder->expandAll();
    return Inspektor.TVFelder->visualRect(Feld->InspektorNode()->index()).center();
}

TEST_F(FeldInspektorTest, TreeClicksSelectAndShiftIgnoresOtherLayers)
{
    Inspektor->PageControl1->setCurrentWidget(Inspektor->TSFeldInspektor);
    EXPECT_EQ(Inspektor->windowTitle(), QStringLiteral("Objektübersicht"));
    TLayer* standard = GetAktLayer();
    TFeldBasis* a = Lege(standard, 0);
    TLayer* ebene = AktLayers->AddNewLayer();
    TFeldBasis* b = Lege(ebene, 300);
    AktLayers->ActivateLayer(ebene);
    Form->SelectFeld(b, true, false);
    ASSERT_EQ(EditHelper->SelCount(), 1);
    QCoreApplication::processEvents();
    QWidget* baum = Inspektor->TVFelder->viewport();

    const QPoint beiA = Mitte(*Inspektor, a);
    ASSERT_TRUE(baum->rect().contains(beiA));
    // Hovering with Shift over an object of another layer shows the forbidden cursor, and the
    // Shift click that follows leaves the selection and the current layer unchanged.
    Move(baum, beiA, Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(baum->cursor().shape(), Qt::ForbiddenCursor);
    Press(baum, beiA, Qt::LeftButton, Qt::ShiftModifier);
    Release(baum, beiA, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(EditHelper->SelCount(), 1);
    EXPECT_EQ(AktFeld, b);
    EXPECT_EQ(GetAktLayer(), ebene);

    // A plain click makes the object's layer current and selects it alone.
    Press(baum, beiA);
    Release(baum, beiA);
    EXPECT_EQ(GetAktLayer(), standard);
    EXPECT_EQ(AktFeld, a);
    EXPECT_EQ(EditHelper->SelCount(), 1);

    // A double click opens the object's dialog.
    int geoeffnet = 0;
    MainHooks().FeldDialoge[ftFlaeche].Oeffnen = [&](TFrmMain&, int32_t) {
        ++geoeffnet;
        return false;
    };
    const QPoint beiB = Mitte(*Inspektor, b);
    // Sends press, release, double click and release, the order a real double click produces. The
    // dialog hook is called once, and the object's layer becomes current.
    Press(baum, beiB);
    Release(baum, beiB);
    SendMouse(baum, QEvent::MouseButtonDblClick, beiB, Qt::LeftButton, Qt::LeftButton);
    Release(baum, beiB);
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(AktFeld, b);
    EXPECT_EQ(GetAktLayer(), ebene);
}

TEST_F(FeldInspektorTest, MonthChangeRenewsTheCalendarTextNodes)
{
    auto text = std::make_unique<TFeldText>(Form->AktBereich1(), nullptr, 0, 0);
    // A variable text showing month and year, whose name follows the shown year.
    text->SetTextType(ttVar);
    text->SetVarText(vtMonatJahr);
    text->SetIstNeu(false);
    TFeldBasis* feld = GetAktLayer()->AddFeld(std::move(text), nullptr);
    ASSERT_NE(feld->InspektorNode(), nullptr);
    const QString vorher = feld->InspektorNode()->text();
    // Moving the year by 3 changes the object's name but not its tree node. The hook must renew
    // the node's text, and the year is moved back at the end.
    AktJahr += 3;
    ASSERT_NE(feld->GetFeldName(), vorher);
    ASSERT_TRUE(MainHooks().InspektorInfosAktualisieren);
    MainHooks().InspektorInfosAktualisieren(*Form);
    EXPECT_EQ(feld->InspektorNode()->text(), feld->GetFeldName());
    AktJahr -= 3;
}

// --------------------------------------------------------- window docking

TEST_F(FeldInspektorTest, ClosingTheFloatingOverviewDocksItBack)
{
    EXPECT_EQ(Inspektor->parentWidget(), Form->PnFeldInspektor);
    EXPECT_FALSE(Inspektor->Floating());
    EXPECT_EQ(Inspektor->PageControl1->currentWidget(), Inspektor->TSEbenen);
    // Docked, the page takes the mouse everywhere; floating, not under the overview.
    EXPECT_TRUE(MainHooks().FeldInspektorFenster().isEmpty());
    Inspektor->Abdocken();
    Inspektor->show();
    EXPECT_TRUE(Inspektor->Floating());
    EXPECT_EQ(MainHooks().FeldInspektorFenster(), Inspektor->frameGeometry());
    // Closing the floating window is refused but docks it back, visible, into the panel. A second
    // close while docked is refused too.
    EXPECT_FALSE(Inspektor->close());
    EXPECT_FALSE(Inspektor->Floating());
    EXPECT_EQ(Inspektor->parentWidget(), Form->PnFeldInspektor);
    EXPECT_FALSE(Inspektor->isHidden());
    // Docked, closing is refused.
    EXPECT_FALSE(Inspektor->close());
    EXPECT_FALSE(Inspektor->isHidden());
}

TEST_F(FeldInspektorTest, DraggingTheGrabBarFloatsAndDropsBackIntoThePanel)
{
    TMyDockTree* titel = Inspektor->Titel;
    Press(titel, {40, 5});
    // A 1-pixel move is below the drag distance and keeps the overview docked. Three times the
    // drag distance floats it.
    Move(titel, {41, 5}, Qt::LeftButton);
    EXPECT_FALSE(Inspektor->Floating());
    Move(titel, {40 + 3 * QApplication::startDragDistance(), 5}, Qt::LeftButton);
    ASSERT_TRUE(Inspektor->Floating());
    QCoreApplication::processEvents();
    // Let go away from the panel it stays afloat ...
    QWidget* panel = Form->PnFeldInspektor;
    // A point 200 pixels right of the panel; releasing there leaves the overview floating.
    const QPoint draussen = panel->mapToGlobal(QPoint(panel->width() + 200, 10));
    Release(titel, titel->mapFromGlobal(draussen));
    EXPECT_TRUE(Inspektor->Floating());
    // ... over it, it docks.
    const QPoint drinnen = panel->mapToGlobal(panel->rect().center());
    Press(titel, {40, 5});
    // Releasing over the panel's centre docks it back into the panel.
    Release(titel, titel->mapFromGlobal(drinnen));
    EXPECT_FALSE(Inspektor->Floating());
    EXPECT_EQ(Inspektor->parentWidget(), panel);
}

// The grab bar: the pixels the style draws lie inside the grip (and, side
// by side, the close button), nothing outside them.
TEST(MyDockTreeTest, GripAndCloseButtonStayInTheirPlaces)
{
    QDockWidget dock;
    auto* titel = new TMyDockTree(&dock);
    dock.setTitleBarWidget(titel);
    const auto zeichne = [&](bool Nebeneinander, QSize Groesse) {
        titel->SetSideBySide(Nebeneinander);
        titel->resize(Groesse);
        QImage bild(Groesse, QImage::Format_ARGB32);
        bild.fill(Qt::white);
        QPainter painter(&bild);
        titel->PaintDockFrame(painter, QRect(QPoint(0, 0), Groesse));
        return bild;
    };
    const auto gezeichnet = [](const QImage& Bild, const QRect& R) {
        for (int y = R.top(); y <= R.bottom(); ++y)
            for (int x = R.left(); x <= R.right(); ++x)
                if (Bild.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };

    // Across, in 200×12: drawing fills x 2…198 and y 1…10. Columns 0–1 and 199 stay white, and the
    // hint's height is the grabber size.
    const QImage quer = zeichne(false, {200, 12});
    EXPECT_TRUE(gezeichnet(quer, QRect(QPoint(2, 1), QPoint(198, 10))));
    EXPECT_FALSE(gezeichnet(quer, QRect(QPoint(0, 0), QPoint(1, 11))));
    EXPECT_FALSE(gezeichnet(quer, QRect(QPoint(199, 0), QPoint(199, 11))));
    EXPECT_EQ(titel->sizeHint().height(), TMyDockTree::FGrabberSize);

    // Side by side, in 12×200: the close button fills the top 10×10 from (1,1), and the grip runs
    // from y 13 to 198. The last row stays white, the hint's width is the grabber size, and the
    // dock gets a vertical title bar.
    const QImage hoch = zeichne(true, {12, 200});
    EXPECT_TRUE(gezeichnet(hoch, QRect(1, 1, 10, 10)));
    EXPECT_TRUE(gezeichnet(hoch, QRect(QPoint(1, 13), QPoint(10, 198))));
    EXPECT_FALSE(gezeichnet(hoch, QRect(QPoint(0, 199), QPoint(11, 199))));
    EXPECT_EQ(titel->sizeHint().width(), TMyDockTree::FGrabberSize);
    EXPECT_TRUE(dock.features() & QDockWidget::DockWidgetVerticalTitleBar);
}

}  // namespace
