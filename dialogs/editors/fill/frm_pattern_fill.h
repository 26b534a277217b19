#pragma once

// The drop-down chooser of a pattern element's fill: a frameless window
// holding one TFraPatternFill that opens under an expand box of its host.
// It is not modal and hides as soon as another window than its own colour
// dialog becomes active, when the host's box goes away, or when ShowAt
// binds it anew. Hiding forgets the element fill, so a fill its host frees
// afterwards is never touched. One instance serves the whole program.

#include "controls/expand_box.h"
#include "platform/vcl/vcl_object.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class TFraPatternFill;
class TPatternFill;

class TFrmPatternFill : public QWidget, public TObject {
    Q_OBJECT
public:
    TFrmPatternFill();
    ~TFrmPatternFill() override;

    // Opens under Control (right-aligned with it where the screen ends) on
    // PatternFill, reporting changes to OnChangeProc. MultiColor offers the
    // changing colours, RandomColors leaves the random colours in sight, a
    // non-empty ExtColorText shows the extra colour box with that label.
    void ShowAt(TExpandBox* Control, TPatternFill* PatternFill, TNotifyEvent OnChangeProc, bool MultiColor,
                bool RandomColors, const QString& ExtColorText);

    bool Changing() const;
    void SetChanging(bool Value);
    QCheckBox* CheckBox1() const;
    QCheckBox* CheckBox2() const;
    TExpandBox* Control() const { return FControl; }

    TFraPatternFill* FraPatternFill1;

protected:
    void changeEvent(QEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormDeactivate();
    // Another window of the program is active, and it is not one this form
    // opened (its colour dialog).
    bool OtherWindowActive() const;
    void ReleaseControl();

    QPointer<TExpandBox> FControl;
};

// The program's one drop-down, made by CreateFrmPatternFill at start-up
// and freed by FreeFrmPatternFill at shutdown; null outside that time.
extern TFrmPatternFill* FrmPatternFill;
void CreateFrmPatternFill();
void FreeFrmPatternFill();
