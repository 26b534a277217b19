#pragma once

// What the data-entry grid asks of the editor shown in its current cell,
// and the editors themselves.

#include "controls/control_events.h"
#include "platform/vcl/geometry_types.h"

#include <QLineEdit>
#include <QWidget>

#include <memory>

class TInputGrid;

// Which keys an editor hands to the grid; each kind of editor keeps the
// keys it needs itself.
enum TGridKeyRoute { gkrEdit, gkrButton, gkrDropDown, gkrUpDown, gkrIntInput, gkrFloatInput };

// Whether the key belongs to the grid. AtStart and AtEnd tell where the
// caret of an edit stands (the whole text selected counts as at its end).
bool KeyGoesToGrid(TGridKeyRoute Route, int Key, TShiftState Shift, bool AtStart, bool AtEnd);

class TGridEditorFilter;

// The editors' ground: the button highlight colour.
void SetEditColors(QWidget* Editor);
// Text margins that centre one line of the font's height in the edit.
void CentreTextLine(QLineEdit* Edit);

class TGridEditor {
public:
    virtual ~TGridEditor();
    virtual QWidget* Control() = 0;
    // The widget inside the editor that takes the focus and the keys.
    virtual QWidget* FocusTarget() { return Control(); }
    // Stores a changed value; false keeps the editor open.
    virtual bool CanLeave() = 0;
    // Runs CanLeave first and hides only when leaving is allowed.
    virtual bool Hide();
    // Places the editor on the cell's rectangle and shows it; an empty
    // rectangle hides it. Forgets an Escape.
    virtual void Move(const TRect& Bounds);
    // Follows the cell after scrolling or resizing; an empty rectangle
    // hides the editor.
    virtual void UpdateLoc(const TRect& Bounds);
    // Centres one text line vertically in editors that show text.
    virtual void SetEditRect() {}
    // The editor or a widget inside it has the focus.
    bool Focused();
    bool Visible() { return Control()->isVisible(); }
    // Whether the editor stands exactly on Rect (grid client coordinates).
    bool PosEqual(const TRect& Rect);
    void SetChangeEvents(bool Value) { FChangeEvents = Value; }
    bool ChangeEvents() const { return FChangeEvents; }
    // The grid's last left press; a quick press in the editor after it is
    // a double click.
    void SetClickTime(quint64 Time);

protected:
    explicit TGridEditor(TInputGrid* Grid, bool Shrink = false);
    // Shows the control at Bounds (Shrink takes one pixel off the width)
    // and hands it the focus when the grid has it.
    void PlaceAt(const TRect& Bounds, bool Shrink);
    // Hides the control; the grid takes the focus when the control had it.
    void HideControl();
    // The grid's handling of a key that moves to another cell, then its
    // OnKeyDown for a key that stays with the editor; true when consumed.
    bool RouteKey(QKeyEvent* Event, bool ToGrid);
    // Tab belongs to the grid only while it wants tabs.
    bool GridWantsTab(QEvent* Event);
    // Routing, Escape, Tab and Enter of an edit; true when consumed.
    bool EditKey(QKeyEvent* Event, QLineEdit* Edit, TGridKeyRoute Route = gkrEdit);
    // Routing and Escape of the editors without an edit line.
    bool ControlKey(QKeyEvent* Event, TGridKeyRoute Route);
    // After Escape: the cell's value comes back.
    virtual void EscapeReset() {}
    // Watches Target's events: keys (EditorKey), quick second clicks,
    // double clicks and wheel turns for the grid, and with FocusExit the
    // focus leaving it.
    void Watch(QWidget* Target, bool FocusExit);
    virtual bool EditorKey(QKeyEvent* Event);
    // The grid's double-click handling.
    virtual void DoubleClick();
    // Hands Value to the grid through Store when the cell is left: not
    // after Escape, and not when it equals Old. A value the grid takes
    // becomes Old and marks the cell edited; with Always every leave the
    // grid does not refuse marks it. False keeps the editor open.
    template <class T, class Arg>
    bool HandOver(const T& Value, T& Old, void (TInputGrid::*Store)(Arg, bool&), bool Always = false);
    // Double clicks and wheel turns go to the grid.
    bool FGridMouse = true;
    // Presses may join the grid's press to a double click.
    bool FUsesClickTime = true;

    TInputGrid* FGrid;
    bool FChangeEvents = false;
    // The last character was Escape.
    bool FEscape = false;

private:
    friend class TGridEditorFilter;
    bool EditorEvent(QObject* Watched, QEvent* Event);

    bool FShrink;
    bool FClickArmed = false;
    quint64 FClickTime = 0;
    std::unique_ptr<TGridEditorFilter> FFilter;
};

// What the editors on an edit line share: a frameless line in the editor
// colours, Tab for the grid while it wants tabs, keys routed like an edit's,
// the text line centred after every resize, and the grid told when the
// focus goes.
template <class Base>
class TGridLineEditor : public Base, public TGridEditor {
public:
    TGridLineEditor(TInputGrid* Grid, QWidget* Parent);
    QWidget* Control() override { return this; }
    void SetEditRect() override { CentreTextLine(this); }
    void Deselect() { this->setSelection(this->text().length(), 0); }

protected:
    bool event(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
};

extern template class TGridLineEditor<QLineEdit>;

// The text editor of gctEditText cells.
class TGridTextEdit : public TGridLineEditor<QLineEdit> {
public:
    explicit TGridTextEdit(TInputGrid* Grid, QWidget* Parent);
    bool CanLeave() override;
    // The starting and remembered text.
    void SetInitText(const QString& InitText);

protected:
    void EscapeReset() override;

private:
    QString FOldText;
};

// The text editor of gctEditButton cells, with a button strip at its right
// that runs the grid's OnBtnClick.
class TGridEditButton : public TGridTextEdit {
public:
    explicit TGridEditButton(TInputGrid* Grid, QWidget* Parent);
    // The owner's OnBtnClick may change the text; it comes back selected.
    void BtnClick();
    // Keeps the text off the button strip.
    void SetEditRect() override;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    QRect ButtonRect() const;

    int FButtonWidth;
    bool FTracking = false;
    bool FPressed = false;
};

// The check-box editor of gctCheckBox cells.
class TGridCheckBox : public QWidget, public TGridEditor {
public:
    explicit TGridCheckBox(TInputGrid* Grid, QWidget* Parent);
    QWidget* Control() override { return this; }
    // Settles the state on every leave, changed or not.
    bool CanLeave() override;
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    void SetInitCheck(bool InitCheck);
    // The item was given Value directly, past the editor's store.
    void ItemChecked(bool Value) { FItemCheck = Value; }
    TInputGrid* Grid() const { return FGrid; }
    void Toggle();

protected:
    bool event(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    bool FFlat = false;
    bool FChecked = false;
    bool FOldCheck = false;
    // What the item holds, so a state toggled back is stored as well.
    bool FItemCheck = false;
};
