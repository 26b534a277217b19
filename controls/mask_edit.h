#pragma once

// The class library's masked edit over a line edit: the mask is kept in the
// class library's notation and translated for Qt. "0" is a required digit,
// "9" an optional one, "/" and ":" the locale's date and time separators,
// "!" is accepted and ignored; the mask's second field tells whether the
// literals belong to the text, the third gives the blank character.

#include "platform/vcl/vcl_object.h"

#include <QLineEdit>
#include <QString>

#include <vector>

class TCustomMaskEdit : public QLineEdit, public TObject {
    Q_OBJECT
public:
    explicit TCustomMaskEdit(QWidget* AOwner = nullptr);

    const QString& EditMask() const { return FEditMask; }
    // Keeps the text as far as it fits the new mask; an empty mask removes it.
    void SetEditMask(const QString& Value);
    bool IsMasked() const { return !FEditMask.isEmpty(); }
    // The text with its literals and a blank in every unfilled position.
    QString EditText() const;
    void SetEditText(const QString& Value);
    // The edit text without the mask's literals.
    QString TextWithoutLiterals() const;
    bool Modified() const { return isModified(); }
    // Back to the text the control had when it was entered.
    void Reset();

    // Checks the text when leaving; false when it was refused (the control
    // then has the focus again and the caret stands at the fault). Without
    // an error handler a refusal raises EDBEditError.
    virtual bool ValidateEdit();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    // The text's check: its position of the first fault, or -1.
    virtual int CheckEditText();
    // A refused text: raises EDBEditError unless an error handler takes it.
    virtual void ValidateError();
    // The character position of the first required place left blank, or -1.
    int MaskErrorPos() const;
    virtual void DoEnter();
    virtual void DoExit();
    bool ReEntering() const { return FReEnter; }
    // Set: the next focus entry keeps the typed text.
    void SetReEntering(bool Value) { FReEnter = Value; }

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString FEditMask;
    // Per text position: a required digit, or a literal.
    std::vector<bool> FRequired;
    std::vector<bool> FLiteral;
    QChar FBlank = u'_';
    QString FOldValue;
    bool FReEnter = false;
};
