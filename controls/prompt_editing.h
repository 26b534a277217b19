#pragma once

// An edit and a memo that show a grey italic hint while they are empty, and
// report every key or mouse-button release as a possible caret or selection
// change.

#include "platform/vcl/geometry_types.h"
#include "platform/vcl/vcl_object.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TPromptEdit : public QLineEdit, public TObject {
    Q_OBJECT
public:
    explicit TPromptEdit(QWidget* AOwner = nullptr);

    const QString& Prompt() const { return FPrompt; }
    void SetPrompt(const QString& Value);
    bool PromptFocused() const { return FPromptFocused; }
    void SetPromptFocused(bool Value);

    // Whether the prompt stands in the control now.
    bool PromptShows() const;
    // The prompt as painted in the present width (with an ellipsis when it
    // does not fit); empty when the prompt does not show.
    QString PaintedPrompt() const;

    TNotifyEvent OnChange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnSelChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect PromptRect() const;

    QString FPrompt;
    bool FPromptFocused = false;
};

class TPromptMemo : public QPlainTextEdit, public TObject {
    Q_OBJECT
public:
    explicit TPromptMemo(QWidget* AOwner = nullptr);

    const QString& Prompt() const { return FPrompt; }
    void SetPrompt(const QString& Value);
    bool PromptFocused() const { return FPromptFocused; }
    void SetPromptFocused(bool Value);
    bool PromptShows() const;

    QStringList Lines() const;
    void SetLines(const QStringList& Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    bool WantTabs() const { return !tabChangesFocus(); }
    void SetWantTabs(bool Value) { setTabChangesFocus(!Value); }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value);

    TNotifyEvent OnChange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnSelChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Refresh();

    QString FPrompt;
    bool FPromptFocused = false;
    TAlignment FAlignment = taLeftJustify;
    bool FWordWrap = true;
    bool FWantReturns = true;
    TScrollStyle FScrollBars = ssNone;
};
