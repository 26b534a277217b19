#pragma once

// Painted arrow buttons with auto-repeat, and the pair of them that spins
// an integer or a floating-point value. A spin control takes over the edit
// it is associated with: it handles its Up and Down keys, watches its text
// changes and commits the typed value when the edit is left.

#include "controls/control_events.h"
#include "controls/num_edit.h"
#include "controls/up_down_events.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QTimer;

enum TSpinBtnKind { sbkVertUp, sbkVertDown, sbkHorzUp, sbkHorzDown };
enum TSpinBtnState { sbsNormal, sbsHot, sbsPressed, sbsDisabled };

using TSpinBtnStateChanged = std::function<void(TObject* Sender, bool Clicked)>;
using TUDIBeforeChanging = std::function<void(TObject* Sender, bool& AllowChange, int32_t& NewValue)>;
using TUDFBeforeChanging = std::function<void(TObject* Sender, bool& AllowChange, double& NewValue)>;
// NewValue is the value before wrapping: one above the maximum or one step
// below the minimum.
using TUDIWrapEvent = std::function<void(TObject* Sender, int32_t NewValue)>;

class TSpinBtn : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TSpinBtn(QWidget* AOwner = nullptr);
    // Also sized: 14 x 11 for the vertical kinds, 11 x 22 for the horizontal.
    TSpinBtn(QWidget* AOwner, TSpinBtnKind Kind);

    bool AutoRepeat() const { return FAutoRepeat; }
    void SetAutoRepeat(bool Value) { FAutoRepeat = Value; }
    TSpinBtnKind BtnKind() const { return FBtnKind; }
    void SetBtnKind(TSpinBtnKind Value);
    TSpinBtnState BtnState() const { return FBtnState; }
    void SetState(TSpinBtnState State);
    bool Down() const { return FDown; }
    // The modifier keys of the mouse event that last reached the button.
    TShiftState Shift() const { return FShift; }

    // One timer repeats the steps of all spin buttons; it serves the button
    // pressed last. RepeatTimerTick is what its expiry does.
    static QTimer* RepeatTimer();
    static void RepeatTimerTick();

    TNotifyEvent OnClick;
    TSpinBtnStateChanged OnBtnDown;
    TSpinBtnStateChanged OnBtnUp;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    virtual void Click();
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void MouseEnter();
    void MouseLeave();
    void TimerExpired();
    void PaintClassic(QPainter& Painter);
    void PaintStyled(QPainter& Painter);

    bool FAutoRepeat = true;
    TSpinBtnKind FBtnKind = sbkVertUp;
    TSpinBtnState FBtnState = sbsNormal;
    bool FDown = false;
    bool FDragging = false;
    bool FMouseInControl = false;
    TShiftState FShift = 0;
};

// What both spin controls share: the two buttons and their layout, the
// associate and its hook, and the holding and user-change states.
class TSpinControl : public QWidget, public TObject {
    Q_OBJECT
public:
    TUDAlignButton AlignButton() const { return FAlignButton; }
    void SetAlignButton(TUDAlignButton Value);
    bool ArrowKeys() const { return FArrowKeys; }
    void SetArrowKeys(bool Value) { FArrowKeys = Value; }
    QWidget* Associate() const { return FAssociate.data(); }
    // Raises when a sibling of the same kind already holds the control;
    // a control that may not be associated leaves none.
    void SetAssociate(QWidget* Value);
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    TSpinBtn* BtnUp() const { return FBtnUp; }
    TSpinBtn* BtnDown() const { return FBtnDown; }
    // Between the associate's enter and exit.
    bool AssociateEntered() const { return FHasFocus; }

    // The position read from the associate lies within the range and the
    // change events allow it.
    virtual bool ValueIsOK() = 0;

    TUDClickEvent OnClick;
    TNotifyEvent OnChangeText;
    TNotifyEvent OnChangeValue;
    TUDChangingEvent OnChanging;
    TNotifyEvent OnAfterChanging;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    explicit TSpinControl(QWidget* AOwner);
    ~TSpinControl() override;

    // The position read, for comparisons.
    virtual double PositionValue() const = 0;
    // One step of the increment up or down, as the modifier keys change it.
    virtual void StepBy(bool Up, TShiftState Shift) = 0;
    // The associate is left; Default hands the exit on to it.
    virtual void CommitOnExit(const std::function<void()>& Default) = 0;
    // Whether the control is of this control's class family.
    virtual bool IsSameFamily(const QObject* Control) const = 0;
    // Shows the position in an associated edit.
    virtual void ShowPositionInAssociate() = 0;
    virtual void Click(TUDBtnType Button);
    // OnChanging.
    bool DoChanging();
    // A step by a button or an arrow key with its notifications.
    void Step(bool Up, TShiftState Shift);
    void FocusAssociate();
    // A value was committed: when the user typed it and it changed the
    // position, OnChangeValue and OnAfterChanging; the user's mark goes.
    void UserCommitted(bool Changed);

    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

    bool FUpdating = false;
    bool FUserChanged = false;
    bool FBtnIsDown = false;
    double FOldValue = 0;

private:
    void Attach();
    void Detach();
    void AlignToAssociate();
    void LayoutButtons();
    void AssociateChanged();
    // The buttons' mouse events become this control's, in its coordinates.
    void RelayButtonMouse(TSpinBtn* Button);

    bool FArrowKeys = true;
    QPointer<QWidget> FAssociate;
    QMetaObject::Connection FTextConnection;
    TSpinBtn* FBtnDown;
    TSpinBtn* FBtnUp;
    bool FWrap = false;
    TUDAlignButton FAlignButton = udRight;
    bool FHasFocus = false;
};

class TCustomUpDownInt : public TSpinControl {
    Q_OBJECT
public:
    explicit TCustomUpDownInt(QWidget* AOwner = nullptr);

    int32_t Min() const { return FMin; }
    void SetMin(int32_t Value);
    int32_t Max() const { return FMax; }
    void SetMax(int32_t Value);
    int32_t Increment() const { return FIncrement; }
    void SetIncrement(int32_t Value) { FIncrement = Value; }
    int32_t Position() const;
    void SetPosition(int32_t Value);

    int32_t CheckValue(int32_t Value) const;
    bool ValueIsOK() override;
    void ValueDec();
    void ValueInc();
    // The typed value is taken over when the change events allow it.
    void CommitValue(int32_t Value);
    virtual bool CanChange(int32_t& NewValue);

    TUDIBeforeChanging OnBeforeChanging;
    TUDIWrapEvent OnWrap;

protected:
    double PositionValue() const override { return Position(); }
    void StepBy(bool Up, TShiftState Shift) override;
    void CommitOnExit(const std::function<void()>& Default) override;
    bool IsSameFamily(const QObject* Control) const override;
    void ShowPositionInAssociate() override;
    void StepValue(int32_t Delta);
    void UpdateAssociate();
    // Called with the unwrapped value each time a step wraps.
    virtual void WrapHook(int32_t NewValue);

private:
    int32_t FMin = 0;
    int32_t FMax = 100;
    int32_t FIncrement = 1;
    int32_t FPosition = 0;
};

class TUpDownInt : public TCustomUpDownInt {
    Q_OBJECT
public:
    explicit TUpDownInt(QWidget* AOwner = nullptr) : TCustomUpDownInt(AOwner) {}
};

class TCustomUpDownFloat : public TSpinControl {
    Q_OBJECT
public:
    explicit TCustomUpDownFloat(QWidget* AOwner = nullptr);

    double Min() const { return FMin; }
    void SetMin(double Value);
    double Max() const { return FMax; }
    void SetMax(double Value);
    double Increment() const { return FIncrement; }
    void SetIncrement(double Value) { FIncrement = Value; }
    TPrecision Precision() const { return FPrecision; }
    void SetPrecision(TPrecision Value);
    // "#0" and the decimals of Precision.
    const QString& Format() const { return FFormat; }
    double Position() const;
    void SetPosition(double Value);

    double CheckValue(double Value) const;
    bool ValueIsOK() override;
    void CommitValue(double Value);
    virtual bool CanChange(double& NewValue);

    TUDFBeforeChanging OnBeforeChanging;

protected:
    double PositionValue() const override { return Position(); }
    void StepBy(bool Up, TShiftState Shift) override;
    void CommitOnExit(const std::function<void()>& Default) override;
    bool IsSameFamily(const QObject* Control) const override;
    void ShowPositionInAssociate() override;
    void StepValue(double Delta);
    void UpdateAssociate();

private:
    double FMin = 0;
    double FMax = 100;
    double FIncrement = 1;
    double FPosition = 0;
    TPrecision FPrecision = 2;
    QString FFormat = QStringLiteral("#0.00");
};

class TUpDownFloat : public TCustomUpDownFloat {
    Q_OBJECT
public:
    explicit TUpDownFloat(QWidget* AOwner = nullptr) : TCustomUpDownFloat(AOwner) {}
};
