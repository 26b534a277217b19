/*
 * Routes the end of a modal form through one stored result: a button click sets the form's modal
 * result, a non-zero result while the form is visible ends the dialog, and done records whatever
 * ended it so ShowModal can return it. Enter and Escape without modifiers (the keypad one allowed)
 * become clicks of the focused, default or cancel button before QDialog's own handling sees them.
 * Showing a form first fits its captions and centres it on the main window.
 */
#include "controls/forms.h"

#include "base/basics_forms.h"
#include "controls/caption_fit.h"

#include <QKeyEvent>

TButton::TButton(QWidget* Parent) : QPushButton(Parent)
{
    // Enter is the form's business: it clicks the focused or default button.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

void TButton::SetDefault(bool Value)
{
    FDefault = Value;
    setDefault(Value);
}

void TButton::Click()
{
    // GetParentForm goes by the widget's window, so a button on a nested panel still reaches its
    // form; a button outside any TForm only raises OnClick.
    if (TForm* form = GetParentForm(this))
        form->SetModalResult(FModalResult);
    if (OnClick)
        OnClick(this);
}

TForm::TForm(QWidget* Parent) : QDialog(Parent) {}

void TForm::SetModalResult(TModalResult Value)
{
    FModalResult = Value;
    // mrNone only records the value, and a hidden form is not ended; a result set before showing
    // is reset by ShowModal.
    if (Value != mrNone && isVisible())
        QDialog::done(Value);
}

TModalResult TForm::ShowModal()
{
    FModalResult = mrNone;
    exec();
    return FModalResult;
}

void TForm::setVisible(bool Visible)
{
    if (!Visible || isVisible()) {
        QDialog::setVisible(Visible);
        return;
    }
    // Captions take the room the screen's font needs before the form is
    // placed.
    FitCaptions(*this);
    // A form that places itself keeps its place; any other comes up
    // centred on the main window, not wherever the desktop puts a window
    // without an owner.
    if (isWindow() && !testAttribute(Qt::WA_Moved))
        PositionForm(*this, poAppCenter);
    // FShowing is cleared even when showing throws, so Showing does not stay true after a failed
    // show.
    FShowing = true;
    try {
        QDialog::setVisible(true);
    } catch (...) {
        FShowing = false;
        throw;
    }
    FShowing = false;
}

void TForm::done(int Result)
{
    FModalResult = Result;
    QDialog::done(Result);
}

void TForm::reject()
{
    done(mrCancel);
}

TButton* TForm::FindButton(bool CancelButton) const
{
    for (TButton* button : findChildren<TButton*>())
        if (button->isVisible() && button->isEnabled() && (CancelButton ? button->Cancel() : button->Default()))
            return button;
    return nullptr;
}

bool TForm::HandlesDialogKey(int Key) const
{
    switch (Key) {
    case Qt::Key_Escape:
        return FindButton(true) != nullptr;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled())
            return true;
        return FindButton(false) != nullptr;
    default:
        return false;
    }
}

void TForm::keyPressEvent(QKeyEvent* Event)
{
    // Any modifier other than the keypad one hands the key to QDialog unchanged, so Ctrl+Enter
    // keeps QDialog's handling.
    if (Event->modifiers() & ~Qt::KeypadModifier) {
        QDialog::keyPressEvent(Event);
        return;
    }
    switch (Event->key()) {
    case Qt::Key_Escape:
        if (TButton* button = FindButton(true))
            button->click();
        else
            SetModalResult(mrCancel);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled())
            focused->click();
        else if (TButton* button = FindButton(false))
            button->click();
        return;
    default:
        QDialog::keyPressEvent(Event);
    }
}

TForm* GetParentForm(const QWidget* Widget)
{
    return Widget ? qobject_cast<TForm*>(Widget->window()) : nullptr;
}
