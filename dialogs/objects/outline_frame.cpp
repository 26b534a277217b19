/*
 * A base for the outline-adjustment frames. Subclasses add inputs through AddInput or AddIntInput,
 * each tied to a store function, and the frame keeps them so they can share a range-error handler.
 * An input's change goes through Write, which does nothing while FUpdating is set and otherwise
 * stores the value and then raises OnChange. AddBevel adds a sunken box with a title centred on
 * its top edge, which stays in place on resize.
 */
#include "dialogs/objects/outline_frame.h"

#include <QFrame>
#include <QLabel>

TOutlineFrame::TOutlineFrame(QWidget* Parent) : QWidget(Parent) {}

// The handler goes to every input added so far, so call this after the inputs are made.
void TOutlineFrame::SetOnRangeError(TInputRangeError Value)
{
    OnRangeError = std::move(Value);
    for (TCustomInput* input : FInputs)
        input->OnRangeError = OnRangeError;
}

TFloatInput* TOutlineFrame::AddInput(QWidget* Parent, const QRect& Geometry, double Min, double Max,
                                     std::function<void(double)> Store)
{
    auto* input = new TFloatInput(Parent);
    input->setGeometry(Geometry);
    input->SetPrecision(1);
    input->SetIncrement(1);
    input->SetMin(Min);
    input->SetMax(Max);
    input->OnChangeValue = [this, input, Store = std::move(Store)](TObject*) {
        Write([&] { Store(input->Value()); });
    };
    FInputs.push_back(input);
    return input;
}

TIntInput* TOutlineFrame::AddIntInput(QWidget* Parent, const QRect& Geometry, int32_t Min, int32_t Max,
                                      std::function<void(int32_t)> Store)
{
    auto* input = new TIntInput(Parent);
    input->setGeometry(Geometry);
    input->SetIncrement(1);
    input->SetMin(Min);
    input->SetMax(Max);
    input->OnChangeValue = [this, input, Store = std::move(Store)](TObject*) {
        Write([&] { Store(input->Value()); });
    };
    FInputs.push_back(input);
    return input;
}

void TOutlineFrame::AddBevel(const QRect& Geometry)
{
    Bevel = new QFrame(this);
    Bevel->setFrameShape(QFrame::Box);
    Bevel->setFrameShadow(QFrame::Sunken);
    Bevel->setGeometry(Geometry);
    LbTitel = new QLabel(this);
    // The filled background hides the bevel line where it runs behind the title.
    LbTitel->setAutoFillBackground(true);
}

void TOutlineFrame::SetTitel(const QString& Titel)
{
    LbTitel->setText(Titel);
    LbTitel->adjustSize();
    CenterTitel();
}

void TOutlineFrame::CenterTitel()
{
    if (!Bevel)
        return;
    // Centres the label horizontally over the bevel and sets it half above the top edge. For
    // example, a bevel at (8, 20) with width 200 and a 60×16 label puts the label at (78, 12).
    LbTitel->move(Bevel->x() + (Bevel->width() - LbTitel->width()) / 2, Bevel->y() - LbTitel->height() / 2);
    LbTitel->raise();
}

void TOutlineFrame::Write(const std::function<void()>& Action)
{
    if (FUpdating)
        return;
    Action();
    if (OnChange)
        OnChange(this);
}

void TOutlineFrame::resizeEvent(QResizeEvent*)
{
    // The bevel stretches with the frame.
    if (Bevel)
        Bevel->resize(width() - 2 * Bevel->x(), Bevel->height());
    CenterTitel();
}
