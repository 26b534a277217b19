#pragma once

// Single-line edits for numbers: they filter the keys, parse and format the
// text in the user's locale, keep a range and a step, check the range when
// they are left, and can mark the digit that a spin button changes.

#include "controls/control_events.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/geometry_types.h"

#include <QLineEdit>
#include <QString>

#include <cstdint>
#include <functional>

class QFont;
class QPainter;

// The sound of a range error; every kind but sndNone beeps.
enum TSoundType { sndNone, sndWarning, sndError, sndInformation, sndConfirmation };
void PlayErrorSound(TSoundType Sound);

// The number of decimals, 0..7.
using TPrecision = int32_t;

using TIncrementChanged = std::function<void(TObject* Sender, double NewValue)>;
using TIntRangeError = std::function<void(TObject* Sender, int32_t& NewValue, bool& Accept)>;
using TFloatRangeError = std::function<void(TObject* Sender, double& NewValue, bool& Accept)>;

// The character height of a font on the screen.
int FontTextHeight(const QFont& Font);

// A hook that runs in place of one of the edit's own handlings; it calls
// Default to hand the message on.
using TEditMessageHook = std::function<void(const std::function<void()>& Default)>;

// The common base: the entered state, the marked digit (painted under the
// line edit's own text, so caret and selection stay the line edit's), the
// key filter's frame and the events of the class library's edit.
class TNumInputEdit : public QLineEdit, public TObject {
    Q_OBJECT
public:
    explicit TNumInputEdit(QWidget* AOwner = nullptr);

    // The marked digit, counted from the right end of the number (1 is the
    // last digit); 0 marks none.
    int32_t BtnDigit() const { return FBtnDigit; }
    void SetBtnDigit(int32_t Value);
    // Between CMEnter and CMExit.
    bool IsFocused() const { return FIsFocused; }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value) { FHideSelection = Value; }
    // Typing and pasting stop at this many characters; 0 is no limit.
    // Texts set by code are never cut.
    int32_t MaxLength() const { return FMaxLength; }
    void SetMaxLength(int32_t Value) { FMaxLength = Value < 0 ? 0 : Value; }
    // The reason of the focus change that is leaving the edit now, else
    // Qt::OtherFocusReason.
    Qt::FocusReason ExitReason() const { return FExitReason; }

    // The edit is entered or left: the focus events call these, and so do
    // the dialog routines that commit an entry while the focus stays.
    void CMEnter();
    void CMExit();
    // Pastes the clipboard's text by the edit's paste rule.
    virtual void Paste();
    // Drops every event handler and hook, for an owner that goes away
    // before the edit: Qt may still move the focus out of it then.
    void DetachEvents();

    // The x position of the left edge of the character at Index (0-based);
    // Index = length gives the end of the text.
    int CharX(int Index) const;
    // The rectangle the text is laid out in.
    QRect FormattingRect() const;

    // Run before the edit's own handling of entering, leaving and a text change.
    TEditMessageHook EnterHook;
    TEditMessageHook ExitHook;
    TEditMessageHook ChangeHook;

    TNotifyEvent OnChange;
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
    virtual void DoCMEnter();
    virtual void DoCMExit();
    // The class library's enter and exit processing: OnEnter, OnExit.
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(int& Key, TShiftState Shift);
    // The character filter; a cleared Key (0) is dropped.
    virtual void KeyPress(QChar& Key);
    virtual void KeyUp(int& Key, TShiftState Shift);
    virtual void Change();
    // Raises OnKeyPress.
    void InheritedKeyPress(QChar& Key);
    // Sets the text unless it is already shown, which keeps the selection.
    void ChangeText(const QString& Text);
    // Inserts the text as if typed or pasted, cut to the room MaxLength leaves.
    void InsertLimited(const QString& Text);
    // The marked digit's cells under the text.
    void PaintDigitMark(QPainter& Painter);

    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    // Whether the edit takes the Tab key itself.
    virtual bool WantsTab() const { return false; }

private:
    void TextChanged();

    bool FIsFocused = false;
    int32_t FBtnDigit = 0;
    TColor FColor = clWindow;
    bool FAutoSelect = true;
    bool FHideSelection = true;
    int32_t FMaxLength = 0;
    Qt::FocusReason FExitReason = Qt::OtherFocusReason;
    bool FPressed = false;
};

class TNumEdit : public TNumInputEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* AOwner = nullptr);

    bool AcceptReturn() const { return FAcceptReturn; }
    void SetAcceptReturn(bool Value) { FAcceptReturn = Value; }
    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight Value);
    bool BlankAllowed() const { return FBlankAllowed; }
    void SetBlankAllowed(bool Value) { FBlankAllowed = Value; }
    bool BlankIsMaxInt() const { return FBlankIsMaxInt; }
    void SetBlankIsMaxInt(bool Value) { FBlankIsMaxInt = Value; }
    bool CheckRange() const { return FCheckRange; }
    void SetCheckRange(bool Value);
    int32_t Increment() const { return FIncrement; }
    void SetIncrement(int32_t Value);
    bool LeadingZeros() const { return FLeadingZeros; }
    void SetLeadingZeros(bool Value);
    int32_t MaxValue() const { return FMaxValue; }
    void SetMaxValue(int32_t Value);
    int32_t MinValue() const { return FMinValue; }
    void SetMinValue(int32_t Value);
    TSoundType SoundOnError() const { return FSoundOnError; }
    void SetSoundOnError(TSoundType Value) { FSoundOnError = Value; }
    bool Thousands() const { return FThousands; }
    void SetThousands(bool Value);
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool Value) { FWantTabs = Value; }
    int32_t Value() const;
    void SetValue(int32_t Value);
    // Writes the value as text, clamped to the range when CheckRange and
    // ChangeToRange are on.
    void ValueToText(int32_t Value, bool ChangeToRange);
    // Centres one text line vertically in the client area.
    void UpdateEditRect();

    void Paste() override;

    TIncrementChanged OnIncrementChanged;
    TIntRangeError OnRangeError;

protected:
    void DoCMEnter() override;
    void DoCMExit() override;
    // The range check on leaving, before OnExit.
    void DoExit() override;
    void KeyPress(QChar& Key) override;
    bool WantsTab() const override { return FWantTabs; }
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void UpdateMaxLength();

    bool FAcceptReturn = false;
    TLeftRight FAlignment = taLeftJustify;
    bool FBlankAllowed = false;
    bool FBlankIsMaxInt = false;
    bool FThousands = false;
    bool FLeadingZeros = false;
    bool FWantTabs = false;
    int32_t FMaxValue = 100;
    int32_t FMinValue = 0;
    bool FCheckRange = false;
    int32_t FIncrement = 0;
    TSoundType FSoundOnError = sndNone;
};

class TFloatEdit : public TNumInputEdit {
    Q_OBJECT
public:
    explicit TFloatEdit(QWidget* AOwner = nullptr);

    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight Value);
    bool BlankAllowed() const { return FBlankAllowed; }
    void SetBlankAllowed(bool Value) { FBlankAllowed = Value; }
    bool CheckRange() const { return FCheckRange; }
    void SetCheckRange(bool Value);
    bool Floating() const { return FFloating; }
    void SetFloating(bool Value) { FFloating = Value; }
    // The number format: "#0", "#0.00", ",#0.0" and so on.
    const QString& Format() const { return FFormat; }
    double Increment() const { return FIncrement; }
    void SetIncrement(double Value);
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Value);
    double MinValue() const { return FMinValue; }
    void SetMinValue(double Value);
    TPrecision Precision() const { return FPrecision; }
    void SetPrecision(TPrecision Value);
    TSoundType SoundOnError() const { return FSoundOnError; }
    void SetSoundOnError(TSoundType Value) { FSoundOnError = Value; }
    bool Thousands() const { return FThousands; }
    void SetThousands(bool Value);
    double Value() const;
    void SetValue(double Value);
    // The value as text, without applying the range.
    QString ValToString(double Value) const;

    void Paste() override;

    TIncrementChanged OnIncrementChanged;
    TFloatRangeError OnRangeError;

protected:
    void DoCMEnter() override;
    void DoCMExit() override;
    void DoExit() override;
    void KeyPress(QChar& Key) override;

private:
    void UpdateFormat();
    void UpdateBtnDigit();

    TLeftRight FAlignment = taLeftJustify;
    bool FBlankAllowed = false;
    bool FThousands = false;
    QString FFormat;
    TPrecision FPrecision = 2;
    double FMaxValue = 100.0;
    double FMinValue = 0.0;
    bool FCheckRange = false;
    double FIncrement = 0.0;
    TSoundType FSoundOnError = sndNone;
    bool FFloating = false;
};
