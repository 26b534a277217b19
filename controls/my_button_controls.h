#pragma once

// The program's check boxes and radio buttons: the background is filled
// in the control's own colour, the hint text can be supplied when the hint
// shows, the multi-line kinds wrap their caption beside the indicator.

#include "platform/vcl/colors.h"
#include "platform/vcl/vcl_object.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

#include <functional>

// Receives the hint about to be shown and may change it.
using TOnGetHintStr = std::function<void(QWidget* Sender, QString& HintStr)>;

// Behaviour the four button classes share, mixed into each.
class TMyButtonControl {
public:
    TColor Color() const { return FColor; }
    TOnGetHintStr OnGetHintStr;
    TNotifyEvent OnClick;

protected:
    // Fills the background and handles the tool-tip event; true when the
    // event was handled.
    bool HandleHint(QWidget* Self, QEvent* Event);
    void FillBackground(QWidget* Self);
    TColor FColor = clBtnFace;
};

class TMyCheckBox : public QCheckBox, public TObject, public TMyButtonControl {
    Q_OBJECT
public:
    explicit TMyCheckBox(QWidget* Parent = nullptr);
    void SetColor(TColor Value);
    bool Checked() const { return isChecked(); }
    // As the user's click, a change from code raises OnClick.
    void SetChecked(bool Value) { setChecked(Value); }
    QString Caption() const { return text(); }
    void SetCaption(const QString& Value) { setText(Value); }

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
};

class TMyRadioButton : public QRadioButton, public TObject, public TMyButtonControl {
    Q_OBJECT
public:
    explicit TMyRadioButton(QWidget* Parent = nullptr);
    void SetColor(TColor Value);
    bool Checked() const { return isChecked(); }
    // Ignored while the button's form is being shown.
    void SetChecked(bool Value);

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
};

class TMultilineCheckBox : public QCheckBox, public TObject, public TMyButtonControl {
    Q_OBJECT
public:
    explicit TMultilineCheckBox(QWidget* Parent = nullptr);
    void SetColor(TColor Value);
    bool Checked() const { return isChecked(); }
    // Changes the box without raising OnClick.
    void SetChecked(bool Value);
    // While set, clicks and the space key leave the box as it is.
    bool DontUncheck() const { return FDontUncheck; }
    void SetDontUncheck(bool Value) { FDontUncheck = Value; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int Width) const override;

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void nextCheckState() override;
    bool hitButton(const QPoint& Pos) const override { return rect().contains(Pos); }

private:
    bool FDontUncheck = false;
    bool FSilent = false;
};

class TMultilineRadioButton : public QRadioButton, public TObject, public TMyButtonControl {
    Q_OBJECT
public:
    explicit TMultilineRadioButton(QWidget* Parent = nullptr);
    void SetColor(TColor Value);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int Width) const override;

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    bool hitButton(const QPoint& Pos) const override { return rect().contains(Pos); }
};

// A group box of radio buttons made from Items, laid out in Columns
// (filled top to bottom, then the next column).
class TMyRadioGroup : public QGroupBox, public TObject {
    Q_OBJECT
public:
    explicit TMyRadioGroup(QWidget* Parent = nullptr);

    QStringList Items() const { return FItems; }
    void SetItems(const QStringList& Value);
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    int Columns() const { return FColumns; }
    void SetColumns(int Value);
    TMyRadioButton* Button(int Index) const;

    // Room for every button at its own size, so that a layout does not
    // squeeze the group to its title.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    TNotifyEvent OnClick;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Rebuild();
    void ArrangeButtons();

    QStringList FItems;
    int FItemIndex = -1;
    int FColumns = 1;
    std::vector<TMyRadioButton*> FButtons;
};
