#pragma once

// What the data-entry grid asks of the editor shown in its current cell,
// and the editors themselves.

#include "controls/control_events.h"
#include "platform/vcl/geometry_types.h"

#include <QLineEdit>
#include <QWidget>

class TInputGrid;

class TGridEditor {
public:
    virtual ~TGridEditor() = default;
    virtual QWidget* Control() = 0;
    // Stores a changed value; false keeps the editor open.
    virtual bool CanLeave() = 0;
    // Runs CanLeave first and hides only when leaving is allowed.
    virtual bool Hide() = 0;
    // Places the editor on the cell's rectangle and shows it; an empty
    // rectangle hides it.
    virtual void Move(const TRect& Bounds) = 0;
    // Follows the cell after scrolling or resizing; an empty rectangle
    // hides the editor.
    virtual void UpdateLoc(const TRect& Bounds) = 0;
    void SetChangeEvents(bool Value) { FChangeEvents = Value; }
    bool ChangeEvents() const { return FChangeEvents; }

protected:
    explicit TGridEditor(TInputGrid* Grid) : FGrid(Grid) {}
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

    TInputGrid* FGrid;
    bool FChangeEvents = false;
};

// The text editor of gctEditText cells.
class TGridTextEdit : public QLineEdit, public TGridEditor {
public:
    explicit TGridTextEdit(TInputGrid* Grid, QWidget* Parent);
    QWidget* Control() override { return this; }
    bool CanLeave() override;
    bool Hide() override;
    void Move(const TRect& Bounds) override;
    void UpdateLoc(const TRect& Bounds) override;
    // The starting and remembered text.
    void SetInitText(const QString& InitText);
    // Centres one text line vertically in the cell.
    virtual void SetEditRect();

protected:
    bool event(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    // Whether the key moves to another cell.
    bool KeyForGrid(int Key, TShiftState Shift) const;

    QString FOldText;
    bool FEscape = false;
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
    bool Hide() override;
    void Move(const TRect& Bounds) override;
    void UpdateLoc(const TRect& Bounds) override { PlaceAt(Bounds, false); }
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
