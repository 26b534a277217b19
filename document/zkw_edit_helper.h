#pragma once

// The program's edit helper: it turns, moves and resizes the selection
// with snapping to guide lines and grid and one undo step per gesture,
// clears the selection with its handles, hands objects to the main window
// for selection and editing, and toggles the handles.

#include "document/edit_helper.h"

#include <functional>

class TZKWEditHelper : public TEditHelper {
public:
    using TEditHelper::ChangePos;
    using TEditHelper::ChangeSize;

    // Turns the current object only (radians).
    void ChangeAngle(float NewRotate) override;
    void ChangeField(TFeldBasis* Feld) override;
    // One step "verschoben" per gesture (with Undo); guide lines catch
    // first, else the grid corrects the move or withholds it, unless
    // ShiftKey.
    void ChangePos(float dx, float dy, bool ShiftKey, bool Undo, bool CanFlip) override;
    // Keyboard sizing: width and height of every selected object.
    void ChangeSize(float dx, float dy, bool Undo) override;
    // Mouse sizing by the dragged sides.
    void ChangeSize(float dx, float dy, TSizeTypeSet SizeTypeSet, bool ShiftKey, bool AllowRotate,
                    bool CanFlip) override;
    // Also removes the handles of the page shown, deselects every object
    // and empties the selection.
    void ClearSelBuffer() override;
    void EditFeld(TFeldBasis* Feld) override;
    // Toggles the handles of the selected objects of the page shown.
    void ShowMarks() override;
};

// The main window's ChangeFeld: toggles or opens an object; set at
// start-up, nothing happens while unset.
extern std::function<void(TFeldBasis* Feld, bool ClearSelBuffer, bool DoMark, bool DoEdit)> OnChangeFeld;

// Makes the one helper and stores it as the program's edit helper; frees it.
void InitZKWEditHelper();
void DoneZKWEditHelper();
