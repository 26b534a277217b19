#pragma once

// The selection of layout objects and the program's own copy buffer, with
// the edit commands of the main window on them: cut, copy, paste, delete,
// duplicate, clone into a row, copy to the system clipboard, group, and
// the selection side of undo and redo. It keeps the status-bar texts and
// the properties panel in step with the selection.
//
// The program derives its concrete helper from this class and fills in the
// abstract operations. The properties panel, the main window's command
// check, the status window and the undo manager are reached through hooks
// that their owners set at start-up; unset, they are left out.

#include "base/basics_rects.h"
#include "document/feld_types.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QStandardItemModel;
class QVariant;
class QTimer;
class TFeldBasis;
class TFeldGruppe;
class TLayer;
class TLayoutBereich;
class TStringList;

// The undo manager as the edit helper uses it: recording the objects of a
// command as new or as deleted (one object alone, several as one step),
// and carrying out the group steps, which put the objects concerned into
// List.
class TEditUndo {
public:
    virtual ~TEditUndo() = default;
    virtual void AddUndoNew(const QString& Text, const std::vector<TFeldBasis*>& Felder, bool ClearRedo) = 0;
    virtual void AddUndoDeleted(const QString& Text, const std::vector<TFeldBasis*>& Felder, bool ClearRedo) = 0;
    // The objects' state before a change: one object alone, several as
    // one step.
    virtual void AddUndoChanged(const QString& Text, const std::vector<TFeldBasis*>& Felder, bool ClearRedo) = 0;
    // The objects' state before a change as one step of selected objects,
    // however many they are.
    virtual void AddUndoSelGroupChanged(const QString& Text, const std::vector<TFeldBasis*>& Felder,
                                        bool ClearRedo) = 0;
    // A new group, placed, before it takes the objects of Selected.
    virtual void AddUndoGrouped(const TFeldBasis& Gruppe, const std::vector<TFeldBasis*>& Selected,
                                bool ClearRedo) = 0;
    virtual void UndoGroupNew(std::vector<TFeldBasis*>& List) = 0;
    virtual void UndoGroupChanged(std::vector<TFeldBasis*>& List) = 0;
    virtual void UndoGroupDeleted(std::vector<TFeldBasis*>& List) = 0;
    virtual void GetUndoFldGroupGrouped(std::vector<TFeldBasis*>& List) = 0;
    virtual void RedoGroupNew(std::vector<TFeldBasis*>& List) = 0;
    virtual void RedoGroupChanged(std::vector<TFeldBasis*>& List) = 0;
    virtual void RedoGroupDeleted(std::vector<TFeldBasis*>& List) = 0;
    virtual void GetRedoFldGroupRemoved(std::vector<TFeldBasis*>& List) = 0;
};
// The undo manager registers itself; null leaves the steps unrecorded.
void SetEditUndo(TEditUndo* Undo);
TEditUndo* GetEditUndo();

// The properties panel: one object's property groups, or its empty text
// (no object: Editable true, Grouped false; several: false, true).
extern std::function<void(TFeldBasis* Feld)> OnShowProps;
extern std::function<void(bool Editable, bool Grouped)> OnShowPropsClear;
// The main window brings the enabled state of its commands up to date.
extern std::function<void()> OnCheckItems;
// The status window with a counted progress line, one step of its line,
// and hiding it.
extern std::function<void(const QString& Msg, int32_t MaxValue)> OnShowStatusWindow;
extern std::function<void()> OnStepStatusWindow;
extern std::function<void()> OnHideStatusWindow;

class TEditHelper : public TObject {
public:
    TEditHelper();
    ~TEditHelper() override;
    TEditHelper(const TEditHelper&) = delete;
    TEditHelper& operator=(const TEditHelper&) = delete;

    // The operations in their slot order; the abstract ones belong to the
    // program's helper.
    // The selected objects get the sheet's width, centred on the middle
    // mark of their area.
    virtual void BreiteWieSeite();
    virtual void ChangeAngle(float NewRotate) = 0;
    // Toggles an object's membership of the selection through the main
    // window.
    virtual void ChangeField(TFeldBasis* Feld) = 0;
    virtual void ChangePos(float dx, float dy, bool ShiftKey, bool Undo, bool CanFlip) = 0;
    virtual void ChangeSize(float dx, float dy, bool Undo) = 0;
    virtual void ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool ShiftKey, bool AllowRotate,
                            bool CanFlip) = 0;
    // Resets the current object and shows the empty selection; the
    // program's helper also deselects the objects and empties the list.
    virtual void ClearSelBuffer();
    virtual void EditFeld(TFeldBasis* Feld) = 0;
    // The selected objects get the sheet's height, centred on the middle
    // mark of their area.
    virtual void HoeheWieSeite();
    virtual void ShowMarks() = 0;

    // The selection, in the order the objects were selected.
    int32_t SelCount() const { return int32_t(FSelBuffer.size()); }
    TFeldBasis* GetSelItem(int32_t Index) const { return FSelBuffer[size_t(Index)]; }
    bool IsInSelBuffer(const TFeldBasis* Feld) const;
    // The first selected object; null when none.
    TFeldBasis* GetAktFeld() const { return FSelBuffer.empty() ? nullptr : FSelBuffer.front(); }
    const std::vector<TFeldBasis*>& SelBuffer() const { return FSelBuffer; }

    // The copy buffer.
    int32_t CopyCount() const { return int32_t(FCopyBuffer.size()); }
    TFeldBasis* GetCopyItem(int32_t Index) const { return FCopyBuffer[size_t(Index)].get(); }

    // Selects Feld (DoClear, or an object of another page, clears first).
    void AddSelBuffer(TFeldBasis* Feld, bool DoClear);
    void DelSelBuffer(TFeldBasis* Feld);
    // Every selected object of the type leaves the selection.
    void DeSelBufferItems(TFeldType FeldType);
    void SaveSelection(TLayer& Layer) const;
    void RestoreSelection(const TLayer& Layer);
    // Toggles the objects whose list-box line and selection disagree.
    void UpdateSelBuffer(const QStandardItemModel& ListBox);
    // The hit area of the first selected object hit at the point.
    THitArea HitArea(int32_t X, int32_t Y) const;
    void ChangeEnd();
    void ChangeEnd(bool DoOffset);
    // Stops the sizing timer; the selected objects drop their show bitmaps.
    void EndSizing();

    void UpdateStatus();
    QString SelectedObjekte() const;
    QString AnzahlObjekte() const;
    // "Name: count" per object type, in type order.
    void GetSelected(TStringList& Strings) const;

    void ClearCopyBuffer();
    void EditCopy();
    void EditCut();
    // Bereich null keeps each object's area.
    void EditPaste(TLayoutBereich* Bereich);
    void EditDelete();
    void EditDuplicate();
    // True when a row was cut short by the edge of its area.
    bool EditClone(int32_t Kopien, float FeldAbstand, bool Horizontal, int32_t& Kopiert);
    // The selected objects to the system clipboard; Format when one of
    // them is special.
    void ClipboardCopy(uint16_t Format);
    // Records the pasted objects, which are selected, as one undo step.
    void AddUndoPaste();
    // A group of the selection; the caller selects it.
    TFeldGruppe* CreateGruppe();
    // Throws away the object being created.
    void DeleteNewField();
    // A database field's text when its integer value is above 0, else
    // empty.
    static QString GetWert(const QVariant& Field);

    // Aligning the selection to the current object: the other selected
    // objects take its edge, centre or size.
    void GruppeHLeft();
    void GruppeHCenter();
    void GruppeHRight();
    void GruppeVTop();
    void GruppeVCenter();
    void GruppeVBottom();
    void GruppeBreite();
    void GruppeHoehe();
    // The selection as a whole centred in the current object's area.
    void GruppeHCentered();
    void GruppeVCentered();
    // Equal gaps between the selected objects' rotated bounds, the outer
    // edges kept; nothing with fewer than two objects.
    void GruppeHSame();
    void GruppeVSame();
    // At a margin mark of the area, or following the area's size; with
    // several objects selected only those in the current object's area.
    void PosBereichLeft(bool Shift);
    void PosBereichHCenter(bool Shift);
    void PosBereichRight(bool Shift);
    void PosBereichTop(bool Shift);
    void PosBereichVCenter(bool Shift);
    void PosBereichBottom(bool Shift);
    void PosBereichHAuto();
    void PosBereichVAuto();
    // Into another area of the page; the undo text is "- " + Msg.
    void PosNachBereich(TLayoutBereich* NachBereich, const QString& Msg);
    // A keyboard step of the selection (DirX, DirY -1, 0 or 1): to the
    // next raster line of a shown snapping grid, else by MoveSizeStep;
    // grid and guide lines catch nothing during the step.
    void ChangePos(int32_t DirX, int32_t DirY);
    void ChangeSize(int32_t DirX, int32_t DirY);

    void UndoGroupNew();
    void UndoGroupChanged();
    void UndoGroupDeleted();
    void UndoFldGroupGrouped();
    void RedoGroupNew();
    void RedoGroupChanged();
    void RedoGroupDeleted();
    void RedoFldGroupRemoved();

    // The sizing timer: 250 ms, off; when it fires it switches itself off
    // and brings the layout painter's sizing display up to date.
    QTimer& Timer() const { return *FTimer; }

protected:
    // For the program's helper: the selection list itself.
    std::vector<TFeldBasis*>& SelList() { return FSelBuffer; }
    void ShowEmptySelection() const;

private:
    QString SeveralText() const;
    // Takes the members of a buffered group (and of its groups) out of
    // the object list into the buffer's own keeping.
    void KeepMembers(TFeldBasis* Feld);
    // The wrapper frame: clear, carry out, make the first current.
    void RunUndo(void (TEditUndo::*Step)(std::vector<TFeldBasis*>&), bool FirstCurrent);
    void AlignTo(const QString& Text, float (TFeldBasis::*Get)() const, void (TFeldBasis::*Set)(float));
    void CenterInArea(const QString& Text, bool Horizontal);
    void SameGaps(const QString& Text, bool Horizontal);
    // One object: Proc on the current object; several: on those that take
    // part, each recorded before it changes.
    void ForArea(const QString& One, const QString& Several, bool AllTakePart,
                 const std::function<void(TFeldBasis&)>& Proc);
    void KeyStep(int32_t DirX, int32_t DirY, bool Sizing);

    std::vector<std::unique_ptr<TFeldBasis>> FCopyBuffer;
    // Members of buffered groups, kept out of the object list.
    std::vector<std::unique_ptr<TFeldBasis>> FCopyMembers;
    std::vector<TFeldBasis*> FSelBuffer;
    std::unique_ptr<QTimer> FTimer;
};

// The clipboard formats of copied layout objects, registered by name:
// "QMR: RKT-Field", and "QMR: ZKW-Field" for copies holding special objects.
uint16_t RktFieldFormat();
uint16_t ZkwFieldFormat();

// The program's edit helper, registered by its maker; null before.
extern TEditHelper* EditHelper;
