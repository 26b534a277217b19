/*
 * Declares an abstract numeric input widget and its 32-bit integer and double versions.
 * TCustomInput holds the layout, colors, value bar, mouse handling and the public handler fields,
 * and it forwards several edit properties to the inner edit and spin control it receives through
 * InitInnerControls. The subclasses supply the value through virtual hooks. Each subclass keeps
 * two saved values: FOrgValue, which Escape and EscapeKey restore and Changed compares with, and
 * FOldValue, which ValueChanged compares with. The inline accessors dereference the inner-control
 * pointers without a check, so they are usable only once the constructor has set those pointers.
 */
#pragma once

// The numeric input every dialog uses for numbers: a sunken box with a
// borderless numeric edit, spin buttons and a value bar. It checks the
// value when the user leaves it or presses Enter, remembers the value the
// dialog gave it so that Escape and Cancel return to it, and reports every
// change. Dialogs commit or undo the entry pending in the focused input
// with InputCanExit, InputEscape and InputReenter.

#include "controls/control_events.h"
#include "controls/num_edit.h"
#include "controls/spin_controls.h"
#include "platform/vcl/colors.h"

#include <QAbstractButton>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

using TInputRangeError =
    std::function<void(TObject* Sender, const QString& MinValue, const QString& MaxValue, const QString& NewValue)>;

// Abstract: BlankAllowed, Thousands, SetText, EscapeKey and PageKey are pure virtual, and the
// constructor is protected. Every other hook has a default of true, false or nothing, so an input
// without its own value state counts as always valid and never changed.
class TCustomInput : public QWidget, public TObject {
    Q_OBJECT
public:
    ~TCustomInput() override;
    bool AcceptReturn() const { return FAcceptReturn; }
    void SetAcceptReturn(bool Value) { FAcceptReturn = Value; }
    TLeftRight Alignment() const;
    void SetAlignment(TLeftRight Value);
    // ArrowKeys, AutoSelect, HideSelection and Wrap have no fields here; they read and write the
    // inner edit or spin control. Both pointers start null, so these calls are valid only after
    // InitInnerControls.
    bool ArrowKeys() const { return FUpDown->ArrowKeys(); }
    void SetArrowKeys(bool Value) { FUpDown->SetArrowKeys(Value); }
    bool AutoRange() const { return FAutoRange; }
    void SetAutoRange(bool Value) { FAutoRange = Value; }
    bool AutoSelect() const { return FEdit->AutoSelect(); }
    void SetAutoSelect(bool Value) { FEdit->SetAutoSelect(Value); }
    virtual bool BlankAllowed() const = 0;
    virtual void SetBlankAllowed(bool Value) = 0;
    // The dialog's cancel button; not owned.
    QAbstractButton* CancelButton() const { return FCancelButton.data(); }
    void SetCancelButton(QAbstractButton* Value) { FCancelButton = Value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool HideSelection() const { return FEdit->HideSelection(); }
    void SetHideSelection(bool Value) { FEdit->SetHideSelection(Value); }
    bool NoEditing() const { return FNoEditing; }
    void SetNoEditing(bool Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    TColor SBColorMax() const { return FSBColorMax; }
    void SetSBColorMax(TColor Value);
    TColor SBColorMin() const { return FSBColorMin; }
    void SetSBColorMin(TColor Value);
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool Value);
    bool ShowScrollbar() const { return FShowScrollbar; }
    void SetShowScrollbar(bool Value);
    TSoundType SoundOnError() const { return FSoundOnError; }
    void SetSoundOnError(TSoundType Value) { FSoundOnError = Value; }
    QString Text() const;
    virtual void SetText(const QString& Value) = 0;
    virtual bool Thousands() const = 0;
    virtual void SetThousands(bool Value) = 0;
    bool Wrap() const { return FUpDown->Wrap(); }
    void SetWrap(bool Value) { FUpDown->SetWrap(Value); }
    int SelStart() const;
    void SetSelStart(int Value);
    void SelectAll();

    TNumInputEdit* Edit() const { return FEdit; }
    TSpinControl* UpDown() const { return FUpDown; }
    // The value bar's rectangle; empty without the bar.
    const QRect& ScrollRect() const { return FScrollRect; }
    // Where the value lies in the range, 0..100.
    virtual int32_t BarPercent() const { return 0; }

    // The base versions report no change and accept any value. In the subclasses, ValueChanged
    // compares with the value saved by SaveOldValue, and Changed compares with the one saved by
    // SaveOrgValue.
    virtual bool ValueChanged() const { return false; }
    virtual bool CanExit() { return true; }
    virtual bool Changed() const { return false; }
    virtual void CheckValue(bool OnlyMax) { (void)OnlyMax; }
    virtual void Escape() {}

    TNotifyEvent OnAfterChanging;
    TUDClickEvent OnBtnClick;
    TNotifyEvent OnChangeText;
    TNotifyEvent OnChangeValue;
    TUDChangingEvent OnChanging;
    // A std::function that gets the range limits and the refused value as text, so one handler
    // signature serves both integer and double inputs.
    TInputRangeError OnRangeError;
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
    // Only subclasses construct the input. They must pass their own edit and spin control to
    // InitInnerControls, since FEdit and FUpDown stay null until then.
    explicit TCustomInput(QWidget* AOwner);
    // Takes over the inner controls' events; the spin control is associated
    // with the edit.
    void InitInnerControls(TNumInputEdit* Edit, TSpinControl* UpDown);

    virtual void DoBtnClick(TObject* Sender, TUDBtnType Button);
    virtual void EditEnter(TObject* Sender);
    virtual void EditExit(TObject* Sender);
    // Key is passed by reference, so an override can change the key before the rest of the
    // handling sees it.
    virtual void EditKeyDown(TObject* Sender, int& Key, TShiftState Shift);
    virtual void EditKeyPress(TObject* Sender, QChar& Key);
    virtual void EditKeyUp(TObject* Sender, int& Key, TShiftState Shift);
    virtual bool ValidateValue() { return true; }
    virtual void SaveOldValue() {}
    virtual void SaveOrgValue() {}
    virtual void SetValueFromBar(int X) { (void)X; }
    // Escape, PageUp and PageDown in the edit.
    virtual void EscapeKey() = 0;
    virtual void PageKey(bool Up) = 0;

    void DoChangeValue();
    void DoChangeText();
    void DoAfterChanging();
    void DoChanging(bool& AllowChange);
    // The user is clicking the cancel button while the edit is being left.
    bool CancelTakingFocus() const;
    void Layout();

    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void MouseMove(TShiftState Shift, int X, int Y);
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);

    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

    bool FBtnClicked = false;

private:
    void RelayMouse(QWidget* Child);

    bool FAcceptReturn = false;
    bool FAutoRange = false;
    bool FReadOnly = false;
    bool FNoEditing = false;
    bool FShowButtons = true;
    TSoundType FSoundOnError = sndNone;
    // QPointer becomes null when the button is destroyed, so CancelButton then returns null rather
    // than a dangling pointer.
    QPointer<QAbstractButton> FCancelButton;
    bool FShowScrollbar = true;
    TColor FSBColorMin = 0x808000;
    TColor FSBColorMax = 0x0000FF;
    TColor FColor = clWindow;
    QRect FScrollRect;
    bool FScrolling = false;
    TNumInputEdit* FEdit = nullptr;
    TSpinControl* FUpDown = nullptr;
};

// Reads Value from the TNumEdit and reads Min, Max and Increment from the TUpDownInt. Their
// setters are out of line, so setting one can do more than store it.
class TIntInput : public TCustomInput {
    Q_OBJECT
public:
    explicit TIntInput(QWidget* AOwner = nullptr);

    TNumEdit* NumEdit() const { return FNumEdit; }
    TUpDownInt* UpDownInt() const { return FUpDownInt; }

    bool BlankAllowed() const override { return FNumEdit->BlankAllowed(); }
    void SetBlankAllowed(bool Value) override { FNumEdit->SetBlankAllowed(Value); }
    bool BlankIsMaxInt() const { return FNumEdit->BlankIsMaxInt(); }
    void SetBlankIsMaxInt(bool Value) { FNumEdit->SetBlankIsMaxInt(Value); }
    bool LeadingZeros() const { return FNumEdit->LeadingZeros(); }
    void SetLeadingZeros(bool Value) { FNumEdit->SetLeadingZeros(Value); }
    bool Thousands() const override { return FNumEdit->Thousands(); }
    void SetThousands(bool Value) override { FNumEdit->SetThousands(Value); }
    int32_t Max() const { return FUpDownInt->Max(); }
    void SetMax(int32_t Value);
    int32_t Min() const { return FUpDownInt->Min(); }
    void SetMin(int32_t Value);
    int32_t Increment() const { return FUpDownInt->Increment(); }
    void SetIncrement(int32_t Value);
    int32_t Value() const { return FNumEdit->Value(); }
    void SetValue(int32_t Value);
    int32_t OrgValue() const { return FOrgValue; }
    void SetText(const QString& Value) override;
    // Makes the current value the new origin, so Changed returns false right away and Escape
    // returns to this value.
    void ResetChanged() { FOrgValue = Value(); }
    // Steps go through the spin control, not the edit.
    void ValueDec() { FUpDownInt->ValueDec(); }
    void ValueInc() { FUpDownInt->ValueInc(); }

    int32_t BarPercent() const override;
    bool ValueChanged() const override { return Value() != FOldValue; }
    // Entry is accepted exactly when the spin control reports its value as OK, so blank and range
    // rules follow that control's settings.
    bool CanExit() override { return FUpDownInt->ValueIsOK(); }
    bool Changed() const override { return Value() != FOrgValue; }
    void CheckValue(bool OnlyMax) override;
    // Does the same as EscapeKey: with FOrgValue 5 and the edit showing 12, both set the spin
    // position back to 5. Escape is the public call, while EscapeKey is the hook for the key
    // pressed in the edit.
    void Escape() override { FUpDownInt->SetPosition(FOrgValue); }

    TUDIBeforeChanging OnBeforeChanging;
    TUDIWrapEvent OnWrap;

protected:
    void DoBtnClick(TObject* Sender, TUDBtnType Button) override;
    void EditEnter(TObject* Sender) override;
    bool ValidateValue() override;
    void SaveOldValue() override { FOldValue = Value(); }
    void SaveOrgValue() override { FOrgValue = Value(); }
    void SetValueFromBar(int X) override;
    void EscapeKey() override { FUpDownInt->SetPosition(FOrgValue); }
    void PageKey(bool Up) override;
    // Raises OnRangeError when there is a handler; whether it was raised.
    virtual bool DoRangeError(int32_t NewValue);
    void SetValueInternal(int32_t Value);
    // NewValue is taken by reference, so the before-changing step can replace the proposed value
    // as well as refuse it through AllowChange.
    void DoBeforeChanging(bool& AllowChange, int32_t& NewValue);
    bool BeforeChanging(int32_t& NewValue);

private:
    // Typed pointers used by every inline accessor below; they have no initializer, so the
    // constructor must set them before any accessor runs.
    TNumEdit* FNumEdit;
    TUpDownInt* FUpDownInt;
    // Both start at 0, so until SaveOrgValue or SaveOldValue runs, Changed and ValueChanged
    // compare the value with 0.
    int32_t FOrgValue = 0;
    int32_t FOldValue = 0;
};

// The double counterpart of TIntInput. It adds Precision, has no LeadingZeros, BlankIsMaxInt,
// OnWrap, ResetChanged, ValueInc or ValueDec, and keeps the base DoBtnClick.
class TFloatInput : public TCustomInput {
    Q_OBJECT
public:
    explicit TFloatInput(QWidget* AOwner = nullptr);

    TFloatEdit* FloatEdit() const { return FFloatEdit; }
    TUpDownFloat* UpDownFloat() const { return FUpDownFloat; }

    bool BlankAllowed() const override { return FFloatEdit->BlankAllowed(); }
    void SetBlankAllowed(bool Value) override { FFloatEdit->SetBlankAllowed(Value); }
    bool Thousands() const override { return FFloatEdit->Thousands(); }
    void SetThousands(bool Value) override { FFloatEdit->SetThousands(Value); }
    double Max() const { return FUpDownFloat->Max(); }
    void SetMax(double Value);
    double Min() const { return FUpDownFloat->Min(); }
    void SetMin(double Value);
    double Increment() const { return FUpDownFloat->Increment(); }
    void SetIncrement(double Value);
    TPrecision Precision() const { return FUpDownFloat->Precision(); }
    void SetPrecision(TPrecision Value);
    // The value comes from the float edit, while Min, Max, Increment and Precision come from the
    // spin control.
    double Value() const { return FFloatEdit->Value(); }
    void SetValue(double Value);
    double OrgValue() const { return FOrgValue; }
    void SetText(const QString& Value) override;

    int32_t BarPercent() const override;
    // Compares doubles with != and no tolerance, so any difference in the stored value counts as a
    // change, even one that the shown precision hides.
    bool ValueChanged() const override { return Value() != FOldValue; }
    bool CanExit() override { return FUpDownFloat->ValueIsOK(); }
    bool Changed() const override { return Value() != FOrgValue; }
    void CheckValue(bool OnlyMax) override;
    // Restores FOrgValue through the spin control, the same as EscapeKey.
    void Escape() override { FUpDownFloat->SetPosition(FOrgValue); }

    TUDFBeforeChanging OnBeforeChanging;

protected:
    void EditEnter(TObject* Sender) override;
    bool ValidateValue() override;
    void SaveOldValue() override { FOldValue = Value(); }
    void SaveOrgValue() override { FOrgValue = Value(); }
    void SetValueFromBar(int X) override;
    void EscapeKey() override { FUpDownFloat->SetPosition(FOrgValue); }
    void PageKey(bool Up) override;
    // Same contract as the integer version: whether an OnRangeError handler was present and
    // raised.
    virtual bool DoRangeError(double NewValue);
    void SetValueInternal(double Value);
    void DoBeforeChanging(bool& AllowChange, double& NewValue);
    // As in TIntInput, the proposed value is passed by reference so it can be adjusted before it
    // is applied.
    bool BeforeChanging(double& NewValue);

private:
    TFloatEdit* FFloatEdit;
    TUpDownFloat* FUpDownFloat;
    // Both start at 0.0 until the first save, the same as in TIntInput.
    double FOrgValue = 0;
    double FOldValue = 0;
};

// Before a dialog applies or closes: commits the entry of the input whose
// edit Control is; false when its value is refused, and the range check
// then follows after the caller has returned. True for any other control.
bool InputCanExit(QWidget* Control);
// On Cancel: the input returns to its start value.
void InputEscape(QWidget* Control);
// After OK, Apply or Cancel: the edit, which kept the focus, is entered again.
void InputReenter(QWidget* Control);
