// The moves of a layer row's objects: drops from the rows' lists and the
// object menu.

#include "app/fra_layer.h"
#include "app/frm_feld_inspektor.h"
#include "app/frm_main.h"
#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"
#include "platform/vcl/messages.h"

#include <QCoreApplication>
#include <QMenu>
#include <QStandardItemModel>

// -------------------------------------------------------- drag and drop

void TFraLayer::LBFelderDragDrop(TLayerListView* Source, QPoint Pos)
{
    // A drop from a list without a row, or one where either row lacks a layer, is ignored.
    TFraLayer* from = Source ? Source->Row() : nullptr;
    if (!from || !from->FLayer || !FLayer)
        return;
    // The list shows the top object first, the layer counts from the bottom.
    const int32_t lines = FLayer->ListBox().rowCount();
    const QModelIndex index = LBFelder->indexAt(Pos);
    const int32_t insertIdx = lines - (index.isValid() ? index.row() : lines);
    // Within one row the selected objects are only reordered and no undo step is recorded. Between
    // rows an undo step is recorded first, and the source row is refilled because it lost objects.
    if (from == this) {
        FLayer->MoveFelder(FLayer->ListBox(), insertIdx);
    } else {
        if (UndoRedo)
            UndoRedo->AddUndoLayerFldMoved(AktSeitenID(), *from->FLayer, *FLayer, true);
        FLayer->MoveFelder(*from->FLayer, from->FLayer->ListBox(), insertIdx);
        from->Refill();
    }
    LayoutGeaendert = true;
    // Refill rebuilds this row's lines and restores the view's selection from their flags; the
    // preview is repainted afterwards.
    Refill();
    RepaintPage();
}

// ------------------------------------------------------------ the menu

int32_t TFraLayer::SelectedLines(int32_t& First) const
{
    // First stays -1 when there is no layer or no selected line, and the count is then 0.
    First = -1;
    if (!FLayer)
        return 0;
    int32_t count = 0;
    const QStandardItemModel& lines = FLayer->ListBox();
    for (int line = 0; line < lines.rowCount(); ++line)
        if (LayerLineSelected(lines, line)) {
            if (First < 0)
                First = line;
            ++count;
        }
    return count;
}

void TFraLayer::PMFelderPopup()
{
    int32_t first = -1;
    const int32_t count = SelectedLines(first);
    const int32_t lines = FLayer ? FLayer->ListBox().rowCount() : 0;
    const TFeldBasis* feld = first >= 0 ? LayerLineFeld(FLayer->ListBox(), first) : nullptr;
    MIObjBearbeiten->setEnabled(count == 1 && feld && feld->CanEdit());
    // With one object or none, the four moves are enabled by its place in the list; with several,
    // all four are enabled whatever their places.
    if (count < 2) {
        MIObjLoeschen->setText(QStringLiteral("Objekt löschen"));
        MIMoveTop->setEnabled(first > 0);
        MIMoveUp->setEnabled(first > 0);
        MIMoveDown->setEnabled(first >= 0 && first < lines - 1);
        MIMoveBottom->setEnabled(first >= 0 && first < lines - 1);
    } else {
        MIObjLoeschen->setText(QStringLiteral("Objekte löschen"));
        for (QAction* move : {MIMoveTop, MIMoveUp, MIMoveDown, MIMoveBottom})
            move->setEnabled(true);
    }
    TLayers* layers = Layers();
    for (QMenu* submenu : {MIVerschieben, MIDuplizieren}) {
        // Moving or copying needs another layer. With no layer list or fewer than two layers, both
        // submenus are emptied and disabled; otherwise the layer list builds its items into each.
        if (!layers || layers->Count() < 2) {
            submenu->clear();
            submenu->setEnabled(false);
        } else {
            layers->CreateMenuItems(*submenu);
            submenu->setEnabled(true);
        }
    }
}

void TFraLayer::Refill()
{
    if (!FLayer)
        return;
    // FillListBox rebuilds the lines; SelectionFromLines then carries their selected flags into
    // the view.
    FLayer->FillListBox();
    LBFelder->SelectionFromLines();
}

void TFraLayer::RepaintPage() const
{
    // Repaints only while the overview and its preview both exist.
    if (FrmFeldInspektor && FrmFeldInspektor->Preview())
        FrmFeldInspektor->Preview()->LayoutUpdate();
}

void TFraLayer::MIMoveTopClick()
{
    if (!FLayer)
        return;
    // The index -1 here and 0 in MIMoveBottomClick mark the two ends. Neither of these moves
    // records an undo step, unlike the one-step moves.
    FLayer->MoveFelder(FLayer->ListBox(), -1);
    LayoutGeaendert = true;
    Refill();
    RepaintPage();
}

void TFraLayer::MIMoveBottomClick()
{
    if (!FLayer)
        return;
    FLayer->MoveFelder(FLayer->ListBox(), 0);
    LayoutGeaendert = true;
    Refill();
    RepaintPage();
}

void TFraLayer::MIMoveUpClick()
{
    if (!FLayer)
        return;
    // The layer's objects are recorded for undo before the one-step move changes their order.
    if (UndoRedo)
        UndoRedo->AddUndoLayerFields(AktSeitenID(), *FLayer, true);
    FLayer->MoveUp(FLayer->ListBox());
    LayoutGeaendert = true;
    Refill();
    RepaintPage();
}

void TFraLayer::MIMoveDownClick()
{
    if (!FLayer)
        return;
    if (UndoRedo)
        UndoRedo->AddUndoLayerFields(AktSeitenID(), *FLayer, true);
    FLayer->MoveDown(FLayer->ListBox());
    LayoutGeaendert = true;
    Refill();
    RepaintPage();
}

void TFraLayer::MIVerschiebenClick(TLayer* ToLayer)
{
    // A move to no layer, or to this same layer, does nothing.
    if (!FLayer || !ToLayer || ToLayer == FLayer)
        return;
    if (UndoRedo)
        UndoRedo->AddUndoLayerFldMoved(AktSeitenID(), *FLayer, *ToLayer, true);
    // ToLayer takes FLayer's selected objects at index -1, as MIMoveTopClick uses. Both rows are
    // refilled, the target's only if its frame is a TFraLayer.
    ToLayer->MoveFelder(*FLayer, FLayer->ListBox(), -1);
    LayoutGeaendert = true;
    Refill();
    if (auto* row = dynamic_cast<TFraLayer*>(ToLayer->Frame()))
        row->Refill();
    RepaintPage();
}

void TFraLayer::MIDuplizierenClick(TLayer* ToLayer)
{
    if (!FLayer || !ToLayer || ToLayer == FLayer)
        return;
    // The target's count before copying; after the copy, Count() - vorher gives the number of
    // copies for the undo step. For example, 3 before and 5 after records 2.
    const int32_t vorher = ToLayer->Count();
    // The copies are those of the selected lines, bottom first, so that
    // they keep their painting order.
    std::vector<TFeldBasis*> auswahl;
    const QStandardItemModel& lines = FLayer->ListBox();
    for (int line = lines.rowCount() - 1; line >= 0; --line)
        if (LayerLineSelected(lines, line))
            auswahl.push_back(LayerLineFeld(lines, line));
    // The layer's selection is set from the selected lines, and CopySelFields copies that
    // selection onto the target.
    FLayer->SetSelFelder(auswahl);
    ToLayer->CopySelFields(*FLayer);
    Refill();
    if (auto* row = dynamic_cast<TFraLayer*>(ToLayer->Frame()))
        row->Refill();
    if (UndoRedo)
        UndoRedo->AddUndoLayerFldCopied(AktSeitenID(), *FLayer, *ToLayer, ToLayer->Count() - vorher, true);
    LayoutGeaendert = true;
    RepaintPage();
}

void TFraLayer::Post(int Msg) const
{
    // The message is posted, not sent, so the main window edits or deletes after the menu handler
    // has returned; nothing is posted while there is no main window.
    if (FrmMain)
        QCoreApplication::postEvent(FrmMain, new TMessageEvent(Msg));
}

void TFraLayer::MIObjBearbeitenClick() { Post(WM_FELDEIGENSCHAFTEN); }

void TFraLayer::MIObjLoeschenClick() { Post(WM_FELDLOESCHEN); }
