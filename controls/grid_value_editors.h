#pragma once

// The data-entry grid's editors for numbers, dates and times.

#include "controls/date_edit.h"
#include "controls/grid_editors.h"
#include "controls/num_edit.h"
#include "controls/num_input.h"
#include "controls/up_down_edits.h"

#include <QAbstractButton>

extern template class TGridLineEditor<TNumEdit>;
extern template class TGridLineEditor<TCustomDateEdit>;
extern template class TGridLineEditor<TCustomTimeEdit>;
extern template class TGridLineEditor<TCustomDateTimeEdit>;

// The number editor of gctEditValue cells.
class TGridNumEdit : public TGridLineEditor<TNumEdit> {
public:
    explicit TGridNumEdit(TInputGrid* Grid, QWidget* Parent);
    bool CanLeave() override;
    void SetInitValue(int32_t InitValue);

protected:
    void Change() override;
    void EscapeReset() override;

private:
    int32_t FOldValue = 0;
};

// The float editor of gctEditFloat cells: digits and the decimal
// separator, and a minus sign in front while the column allows values
// below 0.
class TGridFloatEdit : public TGridLineEditor<QLineEdit> {
public:
    explicit TGridFloatEdit(TInputGrid* Grid, QWidget* Parent);
    bool CanLeave() override;
    void SetInitValue(double InitValue);

    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight Value);
    // "#0", then "." and one "0" per decimal.
    const QString& Format() const { return FFormat; }
    TPrecision Precision() const { return FPrecision; }
    void SetPrecision(TPrecision Value);
    // The text read in the user's locale; 0 when empty or unreadable.
    double Value() const;
    // Changes the text only for a different value.
    void SetValue(double Value);
    // Whether a minus sign may stand in front.
    bool AllowMinus() const { return FAllowMinus; }
    void SetAllowMinus(bool Value) { FAllowMinus = Value; }
    // Keeps the number in the clipboard's text.
    void Paste();

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void EscapeReset() override;

private:
    TLeftRight FAlignment = taLeftJustify;
    QString FFormat = QStringLiteral("#0.00");
    TPrecision FPrecision = 2;
    bool FAllowMinus = false;
    double FOldValue = 0;
};

// The up-down editor of gctUpDownValue cells.
class TGridUpDownEdit : public TNumUpDown, public TGridEditor {
public:
    explicit TGridUpDownEdit(TInputGrid* Grid, QWidget* Parent);
    QWidget* Control() override { return this; }
    QWidget* FocusTarget() override { return NumEdit(); }
    // Settles the value on every leave, changed or not.
    bool CanLeave() override;
    void SetInitValue(int32_t InitValue);

protected:
    bool EditorKey(QKeyEvent* Event) override { return ControlKey(Event, gkrUpDown); }
    void Change() override;
    void EscapeReset() override;

private:
    int32_t FOldValue = 0;
};

// The integer input of gctIntInput cells; range errors go to the grid.
class TGridIntInput : public TIntInput, public TGridEditor {
public:
    explicit TGridIntInput(TInputGrid* Grid, QWidget* Parent);
    QWidget* Control() override { return this; }
    QWidget* FocusTarget() override { return Edit(); }
    bool CanLeave() override;
    void SetInitValue(int32_t InitValue);

protected:
    bool EditorKey(QKeyEvent* Event) override { return ControlKey(Event, gkrIntInput); }
    bool DoRangeError(int32_t NewValue) override;
    void EscapeReset() override;

private:
    int32_t FOldValue = 0;
};

// The float input of gctFloatInput cells; range errors go to the grid.
class TGridFloatInput : public TFloatInput, public TGridEditor {
public:
    explicit TGridFloatInput(TInputGrid* Grid, QWidget* Parent);
    QWidget* Control() override { return this; }
    QWidget* FocusTarget() override { return Edit(); }
    bool CanLeave() override;
    void SetInitValue(double InitValue);

protected:
    bool EditorKey(QKeyEvent* Event) override { return ControlKey(Event, gkrFloatInput); }
    bool DoRangeError(double NewValue) override;
    void EscapeReset() override;

private:
    double FOldValue = 0;
};

// What the three date and time editors share: the check when the cell is
// left, the mask dropped after Escape, and the focus loss that keeps a
// typed text for the editor's return instead of checking it.
template <class Base>
class TGridDateTimeEditor : public TGridLineEditor<Base> {
public:
    TGridDateTimeEditor(TInputGrid* Grid, QWidget* Parent);
    bool CanLeave() override;
    void SetInitValue(TDateTime InitValue);
    bool ValidateEdit() override;

protected:
    void EscapeReset() override;

private:
    TDateTime FOldValue = 0;
};

extern template class TGridDateTimeEditor<TCustomDateEdit>;
extern template class TGridDateTimeEditor<TCustomTimeEdit>;
extern template class TGridDateTimeEditor<TCustomDateTimeEdit>;

class TGridDateEdit : public TGridDateTimeEditor<TCustomDateEdit> {
public:
    using TGridDateTimeEditor::TGridDateTimeEditor;
    void SetInitDate(TDateTime InitDate) { SetInitValue(InitDate); }
};

class TGridTimeEdit : public TGridDateTimeEditor<TCustomTimeEdit> {
public:
    using TGridDateTimeEditor::TGridDateTimeEditor;
    void SetInitTime(TDateTime InitTime) { SetInitValue(InitTime); }
};

class TGridDateTimeEdit : public TGridDateTimeEditor<TCustomDateTimeEdit> {
public:
    using TGridDateTimeEditor::TGridDateTimeEditor;
    void SetInitDateTime(TDateTime InitDateTime) { SetInitValue(InitDateTime); }
};
