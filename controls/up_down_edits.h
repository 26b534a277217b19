#pragma once

// Two composite inputs: a whole-number edit with an up-down at its right
// edge that checks its range when it is left, and a control that shows
// one item of a list at a time and steps through the list.

#include "base/basics_forms.h"
#include "controls/control_events.h"
#include "controls/my_up_down.h"
#include "controls/num_edit.h"
#include "platform/vcl/geometry_types.h"
#include "platform/vcl/string_list.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QAbstractButton;

// The frame the control paints itself with the widget style.
enum TUpDownFrameState { ufsNormal, ufsFocused, ufsReadOnly, ufsDisabled };

class TNumUpDown : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TNumUpDown(QWidget* AOwner = nullptr);
    ~TNumUpDown() override;

    TNumEdit* NumEdit() const { return FNumEdit; }
    TMyUpDown* UpDown() const { return FUpDown; }

    int32_t Min() const { return FUpDown->Min(); }
    void SetMin(int32_t Value);
    int32_t Max() const { return FUpDown->Max(); }
    void SetMax(int32_t Value);
    int32_t Increment() const { return FUpDown->Increment(); }
    void SetIncrement(int32_t Value) { FUpDown->SetIncrement(Value); }
    int32_t Value() const { return FNumEdit->Value(); }
    // Also the value Escape returns to.
    void SetValue(int32_t Value);
    QString Text() const { return FNumEdit->text(); }
    // Blank detaches the up-down until the next value; a text that is no
    // whole number empties the edit.
    void SetText(const QString& Value);
    int32_t SelStart() const;
    // Places the caret, selecting nothing.
    void SetSelStart(int32_t Value) { FNumEdit->setCursorPosition(Value); }
    bool Thousands() const { return FUpDown->Thousands(); }
    void SetThousands(bool Value);
    bool Wrap() const { return FUpDown->Wrap(); }
    void SetWrap(bool Value) { FUpDown->SetWrap(Value); }
    bool ArrowKeys() const { return FUpDown->ArrowKeys(); }
    void SetArrowKeys(bool Value) { FUpDown->SetArrowKeys(Value); }
    bool LeadingZeros() const { return FNumEdit->LeadingZeros(); }
    void SetLeadingZeros(bool Value) { FNumEdit->SetLeadingZeros(Value); }
    bool AutoSelect() const { return FNumEdit->AutoSelect(); }
    void SetAutoSelect(bool Value) { FNumEdit->SetAutoSelect(Value); }
    bool HideSelection() const { return FNumEdit->HideSelection(); }
    void SetHideSelection(bool Value) { FNumEdit->SetHideSelection(Value); }
    bool WantTabs() const { return FNumEdit->WantTabs(); }
    void SetWantTabs(bool Value) { FNumEdit->SetWantTabs(Value); }
    TColor Color() const { return FNumEdit->Color(); }
    void SetColor(TColor Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    bool NoEditing() const { return FNoEditing; }
    void SetNoEditing(bool Value);
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    bool AcceptReturn() const { return FAcceptReturn; }
    void SetAcceptReturn(bool Value) { FAcceptReturn = Value; }
    bool AutoRange() const { return FAutoRange; }
    void SetAutoRange(bool Value) { FAutoRange = Value; }
    // While this button takes the focus from the edit, leaving skips the
    // range check.
    QAbstractButton* CancelButton() const { return FCancelButton.data(); }
    void SetCancelButton(QAbstractButton* Value) { FCancelButton = Value; }
    TSoundType SoundOnError() const { return FSoundOnError; }
    void SetSoundOnError(TSoundType Value) { FSoundOnError = Value; }

    // With OnRangeError only: a value out of range (above Max alone when
    // OnlyMax) goes to the handler, and its answer becomes the value.
    void CheckValue(bool OnlyMax);
    void ResizeControls();
    void SelectAll() { FNumEdit->selectAll(); }
    void SetFocus() { FNumEdit->setFocus(); }
    TUpDownFrameState FrameState() const;

    TUDClickEvent OnBtnClick;
    TNotifyEvent OnChange;
    TUDChangingEvent OnChanging;
    TMyUDChangingEventEx OnChangingEx;
    TIntRangeError OnRangeError;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    // After OnChange, for descendants.
    virtual void Change() {}
    // Raise OnKeyDown, OnKeyUp and OnKeyPress.
    virtual void KeyDown(int& Key, TShiftState Shift);
    virtual void KeyUp(int& Key, TShiftState Shift);
    virtual void KeyPress(QChar& Key);
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool Themed() const;
    void ChangeHandler();
    void ButtonHandler(TUDBtnType Button);
    void EnterHandler();
    void ExitHandler();
    void KeyDownHandler(int& Key, TShiftState Shift);
    void KeyUpHandler(int& Key, TShiftState Shift);
    // Sets the up-down's position and makes the edit show it.
    void ShowPosition(int32_t Value);
    void Reassociate();
    void ForwardMouse(QWidget* From, const TMouseEvent& Handler, TMouseButton Button, TShiftState Shift, int X, int Y);

    bool FAcceptReturn = false;
    bool FAutoRange = false;
    TNumEdit* FNumEdit;
    TMyUpDown* FUpDown;
    bool FReadOnly = false;
    bool FNoEditing = false;
    bool FShowButtons = true;
    TSoundType FSoundOnError = sndNone;
    QPointer<QAbstractButton> FCancelButton;
    TBorderStyle FBorderStyle = bsSingle;
    bool FBtnClicked = false;
    int32_t FOldValue = 0;
};

using TListDrawItem = std::function<void(QWidget* Control, int Index, const QRect& Rect, TOwnerDrawState State)>;

class TListUpDown : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TListUpDown(QWidget* AOwner = nullptr);

    TMyUpDown* UpDown() const { return FUpDown; }

    // Every change of the list goes through these; the index is kept in
    // the list's range.
    const TStringList& Items() const { return FItems; }
    void SetItems(const TStringList& Value);
    int AddItem(const QString& Text, TObject* Data = nullptr);
    void DeleteItem(int Index);
    void ClearItems();

    int32_t ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int32_t Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TUDOrientation Orientation() const { return FUpDown->Orientation(); }
    void SetOrientation(TUDOrientation Value);
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool Value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    bool Wrap() const { return FUpDown->Wrap(); }
    void SetWrap(bool Value) { FUpDown->SetWrap(Value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    // The shown item's text, data and data as a number; empty, none and 0
    // for an empty list. Writing selects the first match, if any.
    QString Text() const;
    void SetText(const QString& Value);
    TObject* Data() const;
    void SetData(TObject* Value);
    int32_t Value() const;
    void SetValue(int32_t Value);

    TUDClickEvent OnBtnClick;
    TNotifyEvent OnChange;
    TUDChangingEvent OnChanging;
    TMyUDChangingEventEx OnChangingEx;
    TListDrawItem OnDrawItem;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    // Raises OnChange.
    virtual void Change();
    virtual void KeyDown(int& Key, TShiftState Shift);
    virtual void Click();
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool Themed() const;
    int32_t Pos(int32_t Index) const;
    void ItemsChanged();
    void PlaceButtons();
    void ButtonHandler(TUDBtnType Button);

    TAlignment FAlignment = taLeftJustify;
    TMyUpDown* FUpDown;
    TBorderStyle FBorderStyle = bsSingle;
    TStringList FItems;
    int32_t FItemIndex = -1;
    bool FShowButtons = true;
    bool FSorted = false;
    TColor FColor = clWindow;
    bool FPressed = false;
};
