#pragma once

// The base of the frames that show one element of a stripe-like pattern
// (a stripe, a woven stripe, a tartan band or one of its stripes): the
// element's index in its owner's list, the change event, the range
// message of its inputs and its colour box. Moving and deleting elements
// is the owner's business; the frames only report their buttons.

#include "platform/gdiplus/gp_image_types.h"
#include "platform/vcl/vcl_object.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QRect;
class TExtDialog;
class TLumColorBox;

class TElementFrame : public QWidget, public TObject {
    Q_OBJECT
public:
    ~TElementFrame() override;

    // The position in the owner's list, from the last binding to a new element.
    int32_t Index() const { return FIndex; }

    TNotifyEvent OnChange;
    std::unique_ptr<TExtDialog> MsgRangeError;

protected:
    explicit TElementFrame(QWidget* Parent);

    void Notify();
    // A colour box whose button runs the colour dialog with opacity on the
    // box's colour; a confirmed colour goes to Store as ARGB, then OnChange.
    TLumColorBox* AddElementColorBox(QWidget* Parent, const QRect& Geometry, std::function<void(ARGB)> Store);

    int32_t FIndex = -1;
};
