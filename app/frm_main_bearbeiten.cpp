// The main window's "&Bearbeiten" commands: undo and redo by the kind of
// step, the object clipboard and the system clipboard, duplicating and
// cloning, and the text-path and text-rectangle editing.

#include "dialogs/common/dlg_klonen.h"
#include "app/frm_main.h"
#include "app/frm_main_datei.h"
#include "app/main_hooks.h"
#include "app/zkw_painter.h"
#include "base/cursors.h"
#include "calendar/layout_kalender.h"
#include "calendar/zkw_felder.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_basis.h"
#include "document/layers.h"
#include "document/layout_seiten.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"

namespace {

// The steps that concern no single object: the manager plays them alone.
struct TSeitenSchritt {
    // The kind of step this entry handles.
    TUndoAction Art;
    // Called on the undo manager through a member pointer.
    void (TUndoRedo::*Undo)();
    void (TUndoRedo::*Redo)();
};

// Searched in order by step kind. Listed kinds are played by the manager alone: no selection is
// cleared and no current field is changed.
const TSeitenSchritt SeitenSchritte[] = {
    {uaLayerNew, &TUndoRedo::UndoLayerNew, &TUndoRedo::RedoLayerNew},
    {uaLayerChanged, &TUndoRedo::UndoLayerChanged, &TUndoRedo::RedoLayerChanged},
    {uaLayerFields, &TUndoRedo::UndoLayerFields, &TUndoRedo::RedoLayerFields},
    {uaLayerFldMoved, &TUndoRedo::UndoLayerFldMoved, &TUndoRedo::RedoLayerFldMoved},
    {uaLayerFldCopied, &TUndoRedo::UndoLayerFldCopied, &TUndoRedo::RedoLayerFldCopied},
    {uaLayerMoved, &TUndoRedo::UndoLayerMoved, &TUndoRedo::RedoLayerMoved},
    {uaLayerDeleted, &TUndoRedo::UndoLayerDeleted, &TUndoRedo::RedoLayerDeleted},
    {uaLayerDelMoved, &TUndoRedo::UndoLayerDelMoved, &TUndoRedo::RedoLayerDelMoved},
    {uaLayoutChanged, &TUndoRedo::UndoLayout, &TUndoRedo::RedoLayout},
    {uaRegionChanged, &TUndoRedo::UndoRegion, &TUndoRedo::RedoRegion},
    {uaGridChanged, &TUndoRedo::UndoGrid, &TUndoRedo::RedoGrid},
    {uaGuidelinesChanged, &TUndoRedo::UndoGuidelines, &TUndoRedo::RedoGuidelines},
    {uaGuidelineNew, &TUndoRedo::UndoGuidelineNew, &TUndoRedo::RedoGuidelineNew},
    {uaGuidelineChanged, &TUndoRedo::UndoGuidelineChanged, &TUndoRedo::RedoGuidelineChanged},
    {uaGuidelineDeleted, &TUndoRedo::UndoGuidelineDeleted, &TUndoRedo::RedoGuidelineDeleted},
};

}  // namespace

// The shortcuts set here include Ctrl+L for delete; FormKeyUp also triggers AcEditDelete on the
// Delete key. Each command checks EditHelper itself, and the editing commands end with CheckItems
// and a layout update.
void TFrmMain::BearbeitenBefehleEinrichten()
{
    AcEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    AcEditRedo->setText(QStringLiteral("Wiederherstellen"));
    AcEditRedo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    AcEditCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    AcEditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    AcEditPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    AcEditDuplicate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    AcEditClone->setText(QStringLiteral("&Klonen"));
    AcEditClone->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    AcEditClipCopy->setText(QStringLiteral("In Zwischenablage kopieren"));
    AcEditClipCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    AcEditClipPaste->setText(QStringLiteral("Aus Zwischenablage einfügen"));
    AcEditClipPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V));
    AcEditDelete->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    AcEditTextPath->setText(QStringLiteral("Textpfad bearbeiten"));
    AcEditTextRect->setText(QStringLiteral("Text-Rechteck bearbeiten"));
    AcEditTextPath->setCheckable(true);
    AcEditTextRect->setCheckable(true);

    connect(AcEditUndo, &QAction::triggered, this, &TFrmMain::AcEditUndoExecute);
    connect(AcEditRedo, &QAction::triggered, this, &TFrmMain::AcEditRedoExecute);
    connect(AcEditCut, &QAction::triggered, this, [this] {
        if (EditHelper)
            EditHelper->EditCut();
        SetFeldCursor(crDefault);
        CheckItems();
        LWPreview->LayoutUpdate();
    });
    connect(AcEditCopy, &QAction::triggered, this, [this] {
        if (EditHelper)
            EditHelper->EditCopy();
        CheckItems();
    });
    connect(AcEditPaste, &QAction::triggered, this, [this] {
        // Pasted objects go into FAktBereich1.
        if (EditHelper)
            EditHelper->EditPaste(FAktBereich1);
        CheckItems();
        LWPreview->LayoutUpdate();
    });
    connect(AcEditDuplicate, &QAction::triggered, this, [this] {
        if (EditHelper)
            EditHelper->EditDuplicate();
        CheckItems();
        LWPreview->LayoutUpdate();
    });
    connect(AcEditDelete, &QAction::triggered, this, [this] {
        if (EditHelper)
            EditHelper->EditDelete();
        SetFeldCursor(crDefault);
        CheckItems();
        LWPreview->LayoutUpdate();
    });
    connect(AcEditClone, &QAction::triggered, this, &TFrmMain::AcEditCloneExecute);
    // Copies the selection to the system clipboard in ZkwFieldFormat. The document is unchanged,
    // so there is no relayout.
    connect(AcEditClipCopy, &QAction::triggered, this, [] {
        if (EditHelper)
            EditHelper->ClipboardCopy(ZkwFieldFormat());
    });
    connect(AcEditClipPaste, &QAction::triggered, this, [this] {
        // GetZKWFelder may return null. The refresh runs only when the paste reports success.
        TZKWFelder* felder = GetZKWFelder();
        if (felder && felder->ClipboardPaste(FAktBereich1)) {
            CheckItems();
            LWPreview->LayoutUpdate();
        }
    });
    connect(AcEditTextPath, &QAction::triggered, this, &TFrmMain::AcEditTextPathExecute);
    connect(AcEditTextRect, &QAction::triggered, this, &TFrmMain::AcEditTextRectExecute);

    // %d is filled by MeldungMitWerten with the number of copies made.
    MsgKloneFeld = NeueMeldung(this, QStringLiteral("Hinweis zum Klonen:"), mtInformation,
                               {QStringLiteral("Es wurden nur %d Kopien erstellt,"),
                                QStringLiteral("da alle weiteren Kopien außerhalb"),
                                QStringLiteral("des Bereiches liegen würden.")},
                               BtnSet({mbOK}));
    MsgKloneGruppe = NeueMeldung(this, QStringLiteral("Hinweis zum Klonen:"), mtInformation,
                                 {QStringLiteral("Es wurden von mind. einem Feld der"),
                                  QStringLiteral("Gruppe nur %d Kopien erstellt,"),
                                  QStringLiteral("da alle weiteren Kopien dieses Feldes"),
                                  QStringLiteral("außerhalb des Bereiches liegen würden.")},
                                 BtnSet({mbOK}));
}

// --------------------------------------------------------- undo and redo

void TFrmMain::AcEditUndoExecute() { UndoRedoObjekt(true); }

void TFrmMain::AcEditRedoExecute() { UndoRedoObjekt(false); }

// For a field that an undo or redo brings back: its page's layers become current when the page is
// a TLayoutSeite, the inspector tree is refilled, and the field becomes the current one. Null does
// nothing.
void TFrmMain::ZeigeWiederhergestellt(TFeldBasis* Feld)
{
    if (!Feld)
        return;
    if (auto* seite = dynamic_cast<TLayoutSeite*>(Feld->Seite()))
        SetAktLayers(seite->Layers());
    if (FLayoutKalender)
        FLayoutKalender->FillInspektorTree();
    ChangeFeld(Feld, true, true, false);
}

// Reads the kind of the pending step. Page-wide kinds in SeitenSchritte run through the manager
// and return early. Field and group kinds first clear the selection buffer and the current field,
// then apply the step. A step that returns a field shows it again; a step that returns none only
// refills the inspector tree.
void TFrmMain::UndoRedoObjekt(bool Undo)
{
    if (!UndoRedo)
        return;
    const TUndoAction art = Undo ? UndoRedo->GetUndoAction() : UndoRedo->GetRedoAction();
    for (const TSeitenSchritt& schritt : SeitenSchritte)
        if (schritt.Art == art) {
            (UndoRedo->*(Undo ? schritt.Undo : schritt.Redo))();
            LWPreview->LayoutUpdate();
            CheckItems();
            return;
        }
    // From here on no field is current. Only cases that pass a field to ChangeFeld set a new one.
    if (EditHelper)
        EditHelper->ClearSelBuffer();
    if (AktFeld)
        AktFeld->SetSelected(false);
    AktFeld = nullptr;
    const auto neuFuellen = [this] {
        if (FLayoutKalender)
            FLayoutKalender->FillInspektorTree();
    };
    const auto aendern = [this](TFeldBasis* Feld) { ChangeFeld(Feld, true, true, false); };
    switch (art) {
    // Undo of a new field and redo of its deletion ignore any result and only refill the tree. The
    // opposite directions show the returned field.
    case uaFieldNew:
        if (Undo) {
            UndoRedo->GetUndoFieldNew();
            neuFuellen();
        } else {
            ZeigeWiederhergestellt(UndoRedo->GetRedoFieldNew());
        }
        break;
    case uaFieldChanged:
        aendern(Undo ? UndoRedo->GetUndoFieldChanged() : UndoRedo->GetRedoFieldChanged());
        break;
    case uaFieldDeleted:
        if (Undo) {
            ZeigeWiederhergestellt(UndoRedo->GetUndoFieldDeleted());
        } else {
            UndoRedo->GetRedoFieldDeleted();
            neuFuellen();
        }
        break;
    case uaFldGroupNew:
        if (Undo) {
            UndoRedo->GetUndoFldGroupNew();
            neuFuellen();
        } else {
            ZeigeWiederhergestellt(UndoRedo->GetRedoFldGroupNew());
        }
        break;
    case uaFldGroupChanged:
        aendern(Undo ? UndoRedo->GetUndoFldGroupChanged() : UndoRedo->GetRedoFldGroupChanged());
        break;
    case uaFldGroupDeleted:
        if (Undo) {
            ZeigeWiederhergestellt(UndoRedo->GetUndoFldGroupDeleted());
        } else {
            UndoRedo->GetRedoFldGroupDeleted();
            neuFuellen();
        }
        break;
    // Undoing a grouping goes through EditHelper, while redoing it goes through the manager.
    // uaFldGroupRemoved below uses the reverse split.
    case uaFldGroupGrouped:
        if (Undo) {
            if (EditHelper)
                EditHelper->UndoFldGroupGrouped();
            neuFuellen();
        } else {
            ZeigeWiederhergestellt(UndoRedo->GetRedoFldGroupGrouped());
        }
        break;
    case uaFldGroupRemoved:
        if (Undo) {
            ZeigeWiederhergestellt(UndoRedo->GetUndoFldGroupRemoved());
        } else {
            if (EditHelper)
                EditHelper->RedoFldGroupRemoved();
            neuFuellen();
        }
        break;
    // Selection-group steps use EditHelper in both directions. Only uaSelGroupNew refills the
    // tree.
    case uaSelGroupNew:
        if (EditHelper)
            Undo ? EditHelper->UndoGroupNew() : EditHelper->RedoGroupNew();
        neuFuellen();
        break;
    case uaSelGroupChanged:
        if (EditHelper)
            Undo ? EditHelper->UndoGroupChanged() : EditHelper->RedoGroupChanged();
        break;
    case uaSelGroupDeleted:
        if (EditHelper)
            Undo ? EditHelper->UndoGroupDeleted() : EditHelper->RedoGroupDeleted();
        break;
    // Unknown kinds do nothing here, but the selection stays cleared and the view is still
    // refreshed.
    default:
        break;
    }
    // The properties hook runs after undo only, never after redo.
    if (Undo && MainHooks().EigenschaftenAktualisieren)
        MainHooks().EigenschaftenAktualisieren();
    LWPreview->LayoutUpdate();
    CheckItems();
}

// ---------------------------------------------------------------- clone

void TFrmMain::AcEditCloneExecute()
{
    // Stops when there is no EditHelper or the dialog is cancelled. The copy count, spacing and
    // direction are read from the dialog's static fields.
    if (!EditHelper || !TDlgKlonen::Execute())
        return;
    int32_t kopiert = 0;
    const bool gekuerzt =
        EditHelper->EditClone(TDlgKlonen::Kopien, float(TDlgKlonen::Abstand), TDlgKlonen::Horizontal, kopiert);
    CheckItems();
    LWPreview->LayoutUpdate();
    // EditClone returns true when fewer copies fit than asked for. kopiert holds the number made,
    // and with more than one selected object the group message is used.
    if (gekuerzt)
        MeldungMitWerten(EditHelper->SelCount() > 1 ? *MsgKloneGruppe : *MsgKloneFeld, {QString::number(kopiert)});
}

// --------------------------------------------- text path and rectangle

void TFrmMain::TextBearbeitenStarten(QAction* Aktion, bool& Modus, const std::function<void(TFrmMain&)>& Editor)
{
    // The mode turns on only if the action is checked and enabled, the editor hook is set and a
    // field is current. The check mark is then forced to match. Turning an active mode off goes
    // through TextBearbeitenBeenden.
    const bool vorher = Modus;
    Modus = Aktion->isChecked() && Aktion->isEnabled() && Editor && AktFeld;
    Aktion->setChecked(Modus);
    if (vorher && !Modus) {
        TextBearbeitenBeenden(Aktion, Modus);
        return;
    }
    TPainter::ClearEditBGBitmap(FPainter.get());
    if (Modus) {
        // The editor runs first, then controls are locked and the popup pointer is dropped.
        Editor(*this);
        SperreBedienung(true);
        FPopup = nullptr;
    }
    LWPreview->LayoutUpdate();
}

// Undoes what starting did: unlocks controls, unchecks the action, clears the mode and the edit
// background, resets the current field's text characters and redraws.
void TFrmMain::TextBearbeitenBeenden(QAction* Aktion, bool& Modus)
{
    SperreBedienung(false);
    Aktion->setChecked(false);
    Modus = false;
    TPainter::ClearEditBGBitmap(FPainter.get());
    if (AktFeld)
        AktFeld->ResetTextChars();
    LWPreview->LayoutUpdate();
}

void TFrmMain::AcEditTextPathExecute()
{
    // The mode member is passed by reference, so TextBearbeitenStarten writes TextPathEditing
    // directly.
    TextBearbeitenStarten(AcEditTextPath, TextPathEditing, MainHooks().TextPfadBearbeiten);
}

void TFrmMain::AcEditTextRectExecute()
{
    // Same as the path command, with the rectangle action, TextRectEditing and the rectangle
    // editor hook.
    TextBearbeitenStarten(AcEditTextRect, TextRectEditing, MainHooks().TextRechteckBearbeiten);
}

void TFrmMain::EndEditTextPath() { TextBearbeitenBeenden(AcEditTextPath, TextPathEditing); }

void TFrmMain::EndEditTextRect() { TextBearbeitenBeenden(AcEditTextRect, TextRectEditing); }
