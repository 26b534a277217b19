/*
 * Keeps the selection as plain pointers in selection order, while the copy buffer owns its
 * objects, and the members of copied groups, outside the object list. Each command reaches the
 * object list through GetFelder and the active layer through GetAktLayer, and most do nothing
 * without a list. Edits record their undo step through the registered manager, before objects
 * leave or after they are added, and mark the layout changed. The constructor wires the
 * single-shot timer to refresh the painter's sizing display once, 250 ms after it is started.
 */
#include "document/edit_helper.h"

#include "base/filer.h"
#include "document/document_state.h"
#include "document/feld_basis.h"
#include "document/feld_gruppe.h"
#include "document/felder.h"
#include "document/fuehrungslinien.h"
#include "document/gitter.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_basis.h"
#include "document/painter.h"
#include "pictures/ext_clipboard.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/string_list.h"
#include "platform/win/clipboard_formats.h"

#include <QStandardItemModel>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <array>
#include <limits>

TEditHelper* EditHelper = nullptr;

std::function<void(TFeldBasis* Feld)> OnShowProps;
std::function<void(bool Editable, bool Grouped)> OnShowPropsClear;
std::function<void()> OnCheckItems;
std::function<void(const QString& Msg, int32_t MaxValue)> OnShowStatusWindow;
std::function<void()> OnStepStatusWindow;
std::function<void()> OnHideStatusWindow;

namespace {

// Null until SetEditUndo. With null, RecordNew and RecordDeleted record nothing and RunUndo does
// nothing at all.
TEditUndo* TheUndo = nullptr;

void ShowStatus(const QString& Text)
{
    if (OnStatusText)
        OnStatusText(Text);
}

void ShowPropsClear(bool Editable, bool Grouped)
{
    if (OnShowPropsClear)
        OnShowPropsClear(Editable, Grouped);
}

// An empty list records no step. Every step recorded here passes ClearRedo true.
void RecordNew(const QString& Text, const std::vector<TFeldBasis*>& Felder)
{
    if (TheUndo && !Felder.empty())
        TheUndo->AddUndoNew(Text, Felder, true);
}

void RecordDeleted(const QString& Text, const std::vector<TFeldBasis*>& Felder)
{
    if (TheUndo && !Felder.empty())
        TheUndo->AddUndoDeleted(Text, Felder, true);
}

// A new object on top of the active layer, numbered by the object list.
TFeldBasis* AddOnTop(std::unique_ptr<TFeldBasis> Feld)
{
    // With an active layer the layer adds the object. Only without one does it go straight into
    // the object list. The result is null when neither exists.
    if (TLayer* layer = GetAktLayer())
        return layer->AddFeld(std::move(Feld), nullptr);
    return GetFelder() ? GetFelder()->Add(std::move(Feld)) : nullptr;
}

// Takes an object off its layer (or the active one).
void TakeOffLayer(TFeldBasis* Feld)
{
    // An object on no layer is taken off the active layer. With neither layer, nothing happens.
    if (TLayer* layer = Feld->Layer() ? Feld->Layer() : GetAktLayer())
        layer->DelFeld(Feld);
}

// The record of an object for the clipboard: a group's members (and their
// members) come before the group, which names them by ID.
void WriteForClipboard(TWriter& Writer, const TFeldBasis& Feld)
{
    // Objects of type ftObjekt write no record. The recursion goes depth first, so a member of a
    // nested group is written before both groups.
    if (Feld.FeldType() == ftObjekt)
        return;
    if (const auto* gruppe = dynamic_cast<const TFeldGruppe*>(&Feld))
        for (const TFeldBasis* member : gruppe->Felder())
            WriteForClipboard(Writer, *member);
    Feld._Write(Writer);
}

}  // namespace

uint16_t RktFieldFormat() { return uint16_t(RegisterClipboardFormat(QStringLiteral("QMR: RKT-Field"))); }

uint16_t ZkwFieldFormat() { return uint16_t(RegisterClipboardFormat(QStringLiteral("QMR: ZKW-Field"))); }

void SetEditUndo(TEditUndo* Undo) { TheUndo = Undo; }

TEditUndo* GetEditUndo() { return TheUndo; }

TEditHelper::TEditHelper() : FTimer(std::make_unique<QTimer>())
{
    FTimer->setInterval(250);
    FTimer->setSingleShot(true);
    // The timer belongs to the helper, so the lambda's this cannot outlive it. A null
    // LayoutPainter skips the refresh.
    QObject::connect(FTimer.get(), &QTimer::timeout, [this] {
        FTimer->stop();
        if (LayoutPainter)
            LayoutPainter->UpdateSizing();
    });
}

TEditHelper::~TEditHelper()
{
    // Unregisters only itself; a different helper registered since then stays registered.
    if (EditHelper == this)
        EditHelper = nullptr;
}

// -------------------------------------------------------------- selection

bool TEditHelper::IsInSelBuffer(const TFeldBasis* Feld) const
{
    return std::find(FSelBuffer.begin(), FSelBuffer.end(), Feld) != FSelBuffer.end();
}

void TEditHelper::ClearSelBuffer()
{
    // Only a current object that is still selected is deselected and reset. Only then are the main
    // window's commands rechecked. The selection list itself is not touched here.
    if (AktFeld && AktFeld->Selected()) {
        AktFeld->SetSelected(false);
        AktFeld = nullptr;
        if (OnCheckItems)
            OnCheckItems();
    }
    ShowPropsClear(true, false);
    ShowEmptySelection();
}

void TEditHelper::ShowEmptySelection() const
{
    // While a guide line is current, the status text is left as it is.
    if (AktFLinien && AktFLinien->AktLinie())
        return;
    ShowStatus(QStringLiteral("Keine Objekte ausgewählt. Klicken oder Ziehen um Objekte auszuwählen."));
}

QString TEditHelper::SeveralText() const
{
    // The tildes stay in the text. With no active layer the name is empty, e.g. 3 selected gives
    // "~3~ Objekte auf Ebene ~~ ausgewählt.".
    const TLayer* layer = GetAktLayer();
    return QStringLiteral("~%1~ Objekte auf Ebene ~%2~ ausgewählt.")
        .arg(SelCount())
        .arg(layer ? layer->Name() : QString());
}

void TEditHelper::AddSelBuffer(TFeldBasis* Feld, bool DoClear)
{
    if (!Feld)
        return;
    // An object from a page other than the first selected object's clears the selection first, so
    // adding here never mixes pages.
    if (DoClear || (!FSelBuffer.empty() && FSelBuffer.front()->Seite() != Feld->Seite()))
        ClearSelBuffer();
    // An object already selected is not added twice, but the panel and status text below are still
    // refreshed.
    if (!IsInSelBuffer(Feld)) {
        FSelBuffer.push_back(Feld);
        Feld->SetSelected(true);
        Feld->Select(DoClear);
    }
    // By now Feld is in the list, so a count of 1 means it is the only selected object. Several
    // objects get the non-editable, grouped empty panel and the count text.
    if (SelCount() != 1) {
        ShowPropsClear(false, true);
        ShowStatus(SeveralText());
        return;
    }
    if (OnShowProps)
        OnShowProps(Feld);
    if (Feld->IstNeu()) {
        const QString text = QStringLiteral("Neues Objekt ~") + Feld->FeldName() +
                             QStringLiteral("~: Ziehen legt die Größe fest.");
        // A new object's hint goes to the shown grid, else to the status bar.
        if (AktGitter)
            AktGitter->ZeigeStatus(text);
        else
            ShowStatus(text);
    } else {
        ShowStatus(Feld->StatusText());
    }
}

void TEditHelper::DelSelBuffer(TFeldBasis* Feld)
{
    const auto it = std::find(FSelBuffer.begin(), FSelBuffer.end(), Feld);
    if (it == FSelBuffer.end())
        return;
    FSelBuffer.erase(it);
    // When the current object leaves, the first remaining selected object becomes current, or null
    // when none is left.
    if (AktFeld == Feld)
        AktFeld = GetAktFeld();
    Feld->SetSelected(false);
    Feld->Deselect();
    UpdateStatus();
}

void TEditHelper::DeSelBufferItems(TFeldType FeldType)
{
    // Matches are gathered first, so FSelBuffer is not erased from while it is being iterated.
    std::vector<TFeldBasis*> weg;
    for (TFeldBasis* feld : FSelBuffer)
        if (feld->FeldType() == FeldType)
            weg.push_back(feld);
    for (TFeldBasis* feld : weg) {
        std::erase(FSelBuffer, feld);
        if (AktFeld == feld)
            AktFeld = GetAktFeld();
        feld->SetSelected(false);
        feld->Deselect();
    }
    UpdateStatus();
}

void TEditHelper::SaveSelection(TLayer& Layer) const { Layer.SetSelFelder(FSelBuffer); }

// Only the list is replaced; the objects' selected flags and AktFeld are not changed here.
void TEditHelper::RestoreSelection(const TLayer& Layer) { FSelBuffer = Layer.SelFelder(); }

void TEditHelper::UpdateSelBuffer(const QStandardItemModel& ListBox)
{
    // Each line that disagrees calls ChangeField once. Lines without an object are skipped.
    for (int32_t line = 0; line < ListBox.rowCount(); ++line) {
        TFeldBasis* feld = LayerLineFeld(ListBox, line);
        if (feld && LayerLineSelected(ListBox, line) != IsInSelBuffer(feld))
            ChangeField(feld);
    }
}

THitArea TEditHelper::HitArea(int32_t X, int32_t Y) const
{
    // The first hit in selection order wins, so where selected objects overlap, the one selected
    // earliest gives the area.
    for (const TFeldBasis* feld : FSelBuffer) {
        const THitArea area = feld->HitArea(X, Y);
        if (area != haNoHit)
            return area;
    }
    return haNoHit;
}

void TEditHelper::ChangeEnd()
{
    for (TFeldBasis* feld : FSelBuffer)
        feld->EndChanging();
}

void TEditHelper::ChangeEnd(bool DoOffset)
{
    for (TFeldBasis* feld : FSelBuffer)
        feld->EndChanging(DoOffset);
}

void TEditHelper::EndSizing()
{
    FTimer->stop();
    for (TFeldBasis* feld : FSelBuffer)
        feld->FreeShowBitmap();
}

// ---------------------------------------------------------------- texts

void TEditHelper::UpdateStatus()
{
    // One selected object that is current gives its own text. None, or one without a current
    // object, gives the empty-selection text. Two or more give the count.
    if (AktFeld && SelCount() == 1)
        ShowStatus(AktFeld->StatusText());
    else if (SelCount() < 2)
        ShowEmptySelection();
    else
        ShowStatus(SeveralText());
}

QString TEditHelper::SelectedObjekte() const
{
    if (SelCount() == 0)
        return QStringLiteral("Keine Objekte");
    // One object without a current object gives "Objekt ~~"; e.g. 4 selected gives "~4~ Objekte".
    if (SelCount() == 1)
        return QStringLiteral("Objekt ~") + (AktFeld ? AktFeld->FeldName() : QString()) + QStringLiteral("~");
    return QStringLiteral("~%1~ Objekte").arg(SelCount());
}

QString TEditHelper::AnzahlObjekte() const
{
    if (SelCount() == 0)
        return QStringLiteral("Keine Objekte");
    if (SelCount() == 1)
        return QStringLiteral("~Ein~ Objekt");
    return QStringLiteral("~%1~ Objekte").arg(SelCount());
}

void TEditHelper::GetSelected(TStringList& Strings) const
{
    // Types at or beyond FeldTypeCount are not counted. E.g. two objects of one type and one of
    // another give two lines, "name: 2" and "name: 1", in type order.
    std::array<int32_t, FeldTypeCount> counts{};
    for (const TFeldBasis* feld : FSelBuffer)
        if (int32_t(feld->FeldType()) < FeldTypeCount)
            ++counts[size_t(feld->FeldType())];
    Strings.Clear();
    for (int32_t t = 0; t < FeldTypeCount; ++t)
        if (counts[size_t(t)] > 0)
            Strings.Add(QStringLiteral("%1: %2").arg(FeldTypeName(TFeldType(t))).arg(counts[size_t(t)]));
}

// ----------------------------------------------------------- copy buffer

void TEditHelper::ClearCopyBuffer()
{
    FCopyBuffer.clear();
    FCopyMembers.clear();
}

void TEditHelper::KeepMembers(TFeldBasis* Feld)
{
    // Depth first: Remove takes each member out of the list and hands over its ownership, and a
    // member the list does not hold is skipped.
    auto* gruppe = dynamic_cast<TFeldGruppe*>(Feld);
    if (!gruppe || !GetFelder())
        return;
    for (TFeldBasis* member : gruppe->Felder()) {
        KeepMembers(member);
        if (std::unique_ptr<TFeldBasis> kept = GetFelder()->Remove(member))
            FCopyMembers.push_back(std::move(kept));
    }
}

void TEditHelper::EditCopy()
{
    ClearCopyBuffer();
    if (!GetFelder())
        return;
    for (const TFeldBasis* feld : FSelBuffer) {
        // The copies are made now, so later edits of the originals do not reach the buffer.
        std::unique_ptr<TFeldBasis> copy = GetFelder()->CopyFeld(feld, -1, -1);
        if (!copy)
            continue;
        copy->SetSelected(false);
        // A group's copy entered copies of its members into the list.
        KeepMembers(copy.get());
        FCopyBuffer.push_back(std::move(copy));
    }
}

void TEditHelper::EditCut()
{
    ClearCopyBuffer();
    if (!GetFelder())
        return;
    // Recorded before the objects leave their layer and the list, while they are still in place.
    RecordDeleted(QStringLiteral("ausschneiden"), FSelBuffer);
    for (TFeldBasis* feld : FSelBuffer) {
        feld->SetSelected(false);
        TakeOffLayer(feld);
        // An object the list does not hand over is skipped, although it has already left its
        // layer.
        std::unique_ptr<TFeldBasis> taken = GetFelder()->Remove(feld);
        if (!taken)
            continue;
        KeepMembers(taken.get());
        FCopyBuffer.push_back(std::move(taken));
    }
    // The selected objects now live in the copy buffer, so the list is emptied without deselecting
    // each one.
    FSelBuffer.clear();
    AktFeld = nullptr;
    LayoutGeaendert = true;
}

void TEditHelper::EditPaste(TLayoutBereich* Bereich)
{
    if (!GetFelder())
        return;
    std::vector<TFeldBasis*> made;
    for (const auto& feld : FCopyBuffer) {
        // Pasting into the area an object came from shifts its copy by 20 right and down so it
        // does not cover the original. Another area, or null, keeps the position.
        const float offset = Bereich && feld->Bereich() == Bereich ? 20.0f : 0.0f;
        std::unique_ptr<TFeldBasis> copy = GetFelder()->CopyFeld(feld.get(), offset, offset);
        if (!copy)
            continue;
        if (Bereich)
            copy->SetBereich(Bereich);
        TFeldBasis* added = AddOnTop(std::move(copy));
        if (!added)
            continue;
        // The first added object clears the old selection and becomes current; later ones join the
        // selection.
        AddSelBuffer(added, made.empty());
        if (made.empty())
            AktFeld = added;
        made.push_back(added);
    }
    // One step for all pasted objects, recorded after adding; nothing is recorded when none was
    // added.
    RecordNew(QStringLiteral("einfügen"), made);
    LayoutGeaendert = true;
}

void TEditHelper::EditDelete()
{
    RecordDeleted(QStringLiteral("löschen"), FSelBuffer);
    std::vector<TFeldBasis*> weg;
    // The selection is swapped out first, so it is already empty while its objects are deleted.
    weg.swap(FSelBuffer);
    for (TFeldBasis* feld : weg) {
        TakeOffLayer(feld);
        if (GetFelder())
            GetFelder()->Delete(feld);
    }
    AktFeld = nullptr;
    LayoutGeaendert = true;
}

void TEditHelper::EditDuplicate()
{
    if (!GetFelder())
        return;
    std::vector<TFeldBasis*> made;
    for (const TFeldBasis* feld : FSelBuffer)
        if (std::unique_ptr<TFeldBasis> copy = GetFelder()->CopyFeld(feld, 20, 20))
            if (TFeldBasis* added = AddOnTop(std::move(copy)))
                made.push_back(added);
    RecordNew(QStringLiteral("duplizieren"), made);
    // Selecting happens after recording. The first duplicate clears the old selection and becomes
    // current.
    for (size_t i = 0; i < made.size(); ++i)
        AddSelBuffer(made[i], i == 0);
    if (!made.empty())
        AktFeld = made.front();
    LayoutGeaendert = true;
}

bool TEditHelper::EditClone(int32_t Kopien, float FeldAbstand, bool Horizontal, int32_t& Kopiert)
{
    // Kopiert only shrinks: it ends as the fewest copies any selected object's row got before
    // reaching its edge.
    Kopiert = Kopien;
    bool kurz = false;
    std::vector<TFeldBasis*> made;
    for (TFeldBasis* feld : FSelBuffer) {
        TLayoutBereich* bereich = feld->Bereich();
        if (bereich)
            bereich->MoveBack();
        // In the area's own coordinates: from its left (top) edge to its
        // width (height); without an area the row has no edge.
        const TGPRectF rect = bereich ? bereich->BereichRect() : TGPRectF{};
        const float step = (Horizontal ? feld->Width() : feld->Height()) + FeldAbstand;
        float v = (Horizontal ? feld->AbsPosX() - rect.X : feld->AbsPosY() - rect.Y) + step;
        const float edge = !bereich ? std::numeric_limits<float>::infinity() : Horizontal ? rect.Width : rect.Height;
        const TFeldBasis* prev = feld;
        for (int32_t c = 1; c <= Kopien; ++c) {
            // Example with edge 100, object at 0, size 20 and gap 5: step 25, v 25. Copies go to
            // 25 and 50, then 75+25>=100 stops a horizontal row at 2. A vertical row passes that
            // test (100>100 is false) and stops at 3.
            if (Horizontal ? v + step >= edge : v + step > edge) {
                Kopiert = std::min(Kopiert, c - 1);
                kurz = true;
                break;
            }
            // Each copy is made from the previous one, shifted by one step, so the row grows copy
            // by copy.
            std::unique_ptr<TFeldBasis> copy =
                GetFelder() ? GetFelder()->CopyFeld(prev, Horizontal ? step : 0, Horizontal ? 0 : step) : nullptr;
            if (!copy)
                continue;
            TFeldBasis* added = AddOnTop(std::move(copy));
            if (!added)
                continue;
            made.push_back(added);
            prev = added;
            v += step;
        }
    }
    // All rows of all selected objects form a single undo step.
    RecordNew(QStringLiteral("klonen"), made);
    LayoutGeaendert = true;
    return kurz;
}

// ------------------------------------------------------------- clipboard

void TEditHelper::ClipboardCopy(uint16_t Format)
{
    if (FSelBuffer.empty())
        return;
    // One special object switches the whole copy to the caller's format; otherwise the RKT format
    // is used.
    const bool special = std::any_of(FSelBuffer.begin(), FSelBuffer.end(),
                                     [](const TFeldBasis* f) { return f->IsSpecial(); });
    const uint16_t format = special ? Format : RktFieldFormat();
    int32_t steps = 0;
    // The status window's maximum is the sum of AnzFelder(true) over the selected objects.
    for (const TFeldBasis* feld : FSelBuffer)
        steps += feld->AnzFelder(true);
    // The guard hides the status window on every way out of the function, an exception while
    // writing included.
    struct THide {
        ~THide()
        {
            if (OnHideStatusWindow)
                OnHideStatusWindow();
        }
    } hide;
    if (OnShowStatusWindow)
        OnShowStatusWindow(QStringLiteral("Kopieren in Zwischenablage ..."), steps);
    ExtClipboard().Clear();
    TMemoryStream stream;
    {
        // The writer's block closes before the stream goes to the clipboard, so the writer is
        // finished with it by then.
        TWriter writer(stream, 2048);
        for (const TFeldBasis* feld : FSelBuffer)
            WriteForClipboard(writer, *feld);
        // A Boolean false after the last record marks the end of the list.
        writer.WriteBoolean(false);
    }
    ExtClipboard().SetMemoryStream(format, stream);
}

void TEditHelper::AddUndoPaste() { RecordNew(QStringLiteral("aus Zwischenablage einfügen"), FSelBuffer); }

TFeldGruppe* TEditHelper::CreateGruppe() { return TFeldGruppe::Create(FSelBuffer); }

void TEditHelper::DeleteNewField()
{
    // The selection is emptied without deselecting. Only AktFeld, the object being created, is
    // taken off its layer and deleted.
    FSelBuffer.clear();
    if (TFeldBasis* feld = AktFeld) {
        TakeOffLayer(feld);
        if (GetFelder())
            GetFelder()->Delete(feld);
    }
    AktFeld = nullptr;
    ShowEmptySelection();
}

QString TEditHelper::GetWert(const QVariant& Field)
{
    bool ok = false;
    const qlonglong value = Field.toLongLong(&ok);
    // Non-numeric values, 0 and below give empty text. E.g. 12 gives "12", while 0 or "abc" give
    // "".
    return ok && value > 0 ? Field.toString() : QString();
}

// ---------------------------------------------------------- undo and redo

void TEditHelper::RunUndo(void (TEditUndo::*Step)(std::vector<TFeldBasis*>&), bool FirstCurrent)
{
    if (!TheUndo)
        return;
    // The manager fills the emptied selection with the step's objects. With FirstCurrent the first
    // of them becomes current; otherwise AktFeld stays as ClearSelBuffer left it.
    ClearSelBuffer();
    (TheUndo->*Step)(FSelBuffer);
    if (FirstCurrent)
        AktFeld = GetAktFeld();
}

// Undoing new objects or a grouping, and redoing a deletion or a group's removal, leave AktFeld
// unchanged. The other four steps make their first object current.
void TEditHelper::UndoGroupNew() { RunUndo(&TEditUndo::UndoGroupNew, false); }
void TEditHelper::UndoGroupChanged() { RunUndo(&TEditUndo::UndoGroupChanged, true); }
void TEditHelper::UndoGroupDeleted() { RunUndo(&TEditUndo::UndoGroupDeleted, true); }
void TEditHelper::UndoFldGroupGrouped() { RunUndo(&TEditUndo::GetUndoFldGroupGrouped, false); }
void TEditHelper::RedoGroupNew() { RunUndo(&TEditUndo::RedoGroupNew, true); }
void TEditHelper::RedoGroupChanged() { RunUndo(&TEditUndo::RedoGroupChanged, true); }
void TEditHelper::RedoGroupDeleted() { RunUndo(&TEditUndo::RedoGroupDeleted, false); }
void TEditHelper::RedoFldGroupRemoved() { RunUndo(&TEditUndo::GetRedoFldGroupRemoved, false); }
