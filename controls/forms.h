#pragma once

// The class library's modal form and its push button. A button with a
// modal result ends the form with it; Escape clicks the form's cancel
// button and Enter its default button.

#include "platform/vcl/modal_result.h"
#include "platform/vcl/vcl_object.h"

#include <QDialog>
#include <QPushButton>

class TButton : public QPushButton, public TObject {
    Q_OBJECT
public:
    explicit TButton(QWidget* Parent = nullptr);

    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }

    // Passes the modal result to the form, then raises OnClick.
    virtual void Click();

    TNotifyEvent OnClick;

private:
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};

class TForm : public QDialog, public TObject {
    Q_OBJECT
public:
    explicit TForm(QWidget* Parent = nullptr);

    TModalResult ModalResult() const { return FModalResult; }
    // A non-zero result ends the form.
    void SetModalResult(TModalResult Value);
    // Shows the form modally; the result that ended it.
    TModalResult ShowModal();

    // True while the form is being shown (fsShowing).
    bool Showing() const { return FShowing; }
    void setVisible(bool Visible) override;

    // Whether Enter or Escape (a Qt key) clicks a button of this form: the
    // focused or default button, or the cancel button.
    bool HandlesDialogKey(int Key) const;

    void done(int Result) override;
    // The close box and a rejection give mrCancel.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    // The first visible, enabled button that is the form's default or
    // cancel button.
    TButton* FindButton(bool CancelButton) const;

    TModalResult FModalResult = mrNone;
    bool FShowing = false;
};

// The form a widget lies on, or null.
TForm* GetParentForm(const QWidget* Widget);
