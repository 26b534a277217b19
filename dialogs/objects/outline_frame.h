#pragma once

// What the three outline frames share: the bound parameter object's
// loading flag, the change event, the range-error handler handed to every
// input, and a title centred on the top edge of a framed bevel.

#include "controls/num_input.h"
#include "platform/vcl/vcl_object.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <vector>

class QFrame;
class QLabel;

class TOutlineFrame : public QWidget, public TObject {
    Q_OBJECT
public:
    // Stores the handler and gives it to every input of the frame.
    void SetOnRangeError(TInputRangeError Value);

    TNotifyEvent OnChange;
    TInputRangeError OnRangeError;
    QFrame* Bevel = nullptr;
    QLabel* LbTitel = nullptr;

protected:
    explicit TOutlineFrame(QWidget* Parent);

    // A number input from Min to Max in steps of 1; Store gets the user's
    // value unless the frame is loading, then OnChange fires.
    TFloatInput* AddInput(QWidget* Parent, const QRect& Geometry, double Min, double Max,
                          std::function<void(double)> Store);
    TIntInput* AddIntInput(QWidget* Parent, const QRect& Geometry, int32_t Min, int32_t Max,
                           std::function<void(int32_t)> Store);
    // The bevel, with its title label above it.
    void AddBevel(const QRect& Geometry);
    // Sets the title and centres it on the bevel's top edge.
    void SetTitel(const QString& Titel);
    void CenterTitel();
    // Runs Action unless the frame is loading, then reports the change.
    void Write(const std::function<void()>& Action);
    void resizeEvent(QResizeEvent* Event) override;

    std::vector<TCustomInput*> FInputs;
    bool FUpdating = false;
};
