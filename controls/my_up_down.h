#pragma once

// Two arrow buttons that step a position within a range, optionally bound
// to a neighbouring control, its associate: an edit then shows the
// position as a number, and the position is read back from its text.

#include "controls/up_down_events.h"
#include "platform/vcl/vcl_object.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QToolButton;

using TMyUDChangingEventEx =
    std::function<void(TObject* Sender, bool& AllowChange, int32_t NewValue, TUpDownDirection Direction)>;

class TMyUpDown : public QWidget, public TObject {
    Q_OBJECT
public:
    explicit TMyUpDown(QWidget* AOwner = nullptr);

    TUDAlignButton AlignButton() const { return FAlignButton; }
    void SetAlignButton(TUDAlignButton Value);
    bool ArrowKeys() const { return FArrowKeys; }
    void SetArrowKeys(bool Value);
    QWidget* Associate() const { return FAssociate; }
    // Accepts a sibling that is no tree or list view and no data-bound edit;
    // anything else leaves the control without associate.
    void SetAssociate(QWidget* Value);
    int32_t Min() const { return FMin; }
    void SetMin(int32_t Value);
    int32_t Max() const { return FMax; }
    void SetMax(int32_t Value);
    int32_t Increment() const { return FIncrement; }
    void SetIncrement(int32_t Value);
    TUDOrientation Orientation() const { return FOrientation; }
    // Swaps width and height when the orientation changes.
    void SetOrientation(TUDOrientation Value);
    // Read from an associated edit's text when it holds a number.
    virtual int32_t Position() const;
    void SetPosition(int32_t Value);
    // The position last set or stepped, whatever an associate shows.
    int32_t StoredPosition() const { return FPosition; }
    bool Thousands() const { return FThousands; }
    void SetThousands(bool Value);
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value);

    // Value clamped to Min..Max.
    int32_t CheckValue(int32_t Value) const;
    void ClickDown();
    void ClickUp();

    // The arrow buttons, up (or right) first.
    QToolButton* UpButton() const { return FUpButton; }
    QToolButton* DownButton() const { return FDownButton; }

    TNotifyEvent OnChange;
    TUDChangingEvent OnChanging;
    TMyUDChangingEventEx OnChangingEx;
    TUDClickEvent OnClick;

protected:
    // The value and step of the change last asked for.
    int32_t NewValue() const { return FNewValue; }
    int32_t NewValueDelta() const { return FNewValueDelta; }
    virtual bool CanChange(int32_t NewValue, int32_t Delta);
    virtual void Click(TUDBtnType Button);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The steps of the arrows and arrow keys: asks CanChange, moves within
    // the range (wrapping when asked), then reports the click and the change.
    void Step(int32_t Delta);
    // The position of the arrows, kept within the range; an associated edit
    // shows it.
    void SetControlPosition(int32_t Value);
    void ShowInEdit(int32_t Value, bool Grouped);
    void Attach();
    void Detach();
    void LayoutButtons();

    bool FArrowKeys = true;
    QPointer<QWidget> FAssociate;
    int32_t FMin = 0;
    int32_t FMax = 100;
    int32_t FIncrement = 1;
    int32_t FNewValue = 0;
    int32_t FNewValueDelta = 0;
    int32_t FPosition = 0;
    int32_t FControlPosition = 0;
    bool FThousands = true;
    bool FWrap = false;
    TUDAlignButton FAlignButton = udRight;
    TUDOrientation FOrientation = udVertical;
    QToolButton* FUpButton;
    QToolButton* FDownButton;
};
