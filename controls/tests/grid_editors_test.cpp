/*
 * Tests the cell editors of TInputGrid, one column type at a time. Each editor reads its value
 * through the OnGet events from the fixture's TCell records and writes back through the OnSet
 * events. The setters, OnChanged and OnSort write to Log, so a test can check what was stored,
 * reported and sorted when the editor leaves a cell, and in which order. Keys and mouse presses go
 * to the focused widget, just as a user would send them. The cases cover settling editors, the
 * list-value modes, float input filtering, opening an editor by typing, button cells, invalid
 * dates, double clicks, arrow-key handling and the colour box.
 */
#include "controls/input_grid.h"

#include "controls/grid_list_editors.h"
#include "controls/grid_value_editors.h"
#include "event_exceptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <memory>
#include <vector>

namespace {

// One record per grid row, with one field for each kind of value the editors exchange. All fields
// start empty or zero.
struct TCell {
    QString Text;
    int32_t Value = 0;
    double Float = 0;
    bool Check = false;
    TDateTime Date = 0;
};

// A shown, focused grid over records whose values every editor reads and
// writes, with the events that tell the order of storing and sorting.
class GridEditorsTest : public ::testing::Test {
protected:
    // Only creates the grid without border or scroll bars; columns and rows come from each test.
    // Reset calls it again, which replaces the previous grid.
    void SetUp() override
    {
        Grid = std::make_unique<TInputGrid>();
        Grid->SetBorderStyle(bsNone);
        Grid->SetScrollBars(ssNone);
    }
    // Collects any exception message recorded from an event handler, so none is left pending when
    // the test ends.
    void TearDown() override { zk::testing::TakeEventException(); }
    // A fresh grid for the next case of a table.
    void Reset()
    {
        // Creates a new grid first and then empties the records and the log, so each pass of a
        // table-driven loop starts from a clean state.
        SetUp();
        Cells.clear();
        Log.clear();
    }
    // Appends a column of the given editor type; its strings and limits are set by the caller.
    TGridColumn* AddColumn(TGridColumnType Kind, int32_t Width = 90)
    {
        TGridColumn* c = Grid->Columns()->Add();
        c->SetGridColType(Kind);
        c->SetWidth(Width);
        return c;
    }
    // Sizes the records before the row count, because OnCreateItem hands the grid pointers into
    // Cells. Cells must not grow after this point.
    void ShowFocused(int32_t Rows)
    {
        Cells.resize(Rows);
        // Each row's item is its TCell's address, which stays valid only while Cells is not
        // reallocated.
        Grid->OnCreateItem = [this](TInputGrid*, int32_t ARow, void*& Item) { Item = &Cells[ARow]; };
        Grid->SetRowCount(Rows);
        Grid->OnGetText = [this](TInputGrid*, int32_t, int32_t ARow, void*, QString& Text, bool&) {
            Text = Cells[ARow].Text;
        };
        Grid->OnGetValue = [this](TInputGrid*, int32_t, int32_t ARow, void*, int32_t& Value, bool&) {
            Value = Cells[ARow].Value;
        };
        Grid->OnGetFloat = [this](TInputGrid*, int32_t, int32_t ARow, void*, double& Value, bool&) {
            Value = Cells[ARow].Float;
        };
        Grid->OnGetCheck = [this](TInputGrid*, int32_t, int32_t ARow, void*, bool& Checked, bool&) {
            Checked = Cells[ARow].Check;
        };
        Grid->OnGetDateTime = [this](TInputGrid*, int32_t, int32_t ARow, void*, TDateTime& Value, bool&) {
            Value = Cells[ARow].Date;
        };
        // Every setter logs before storing, so Log records the order of stores relative to Sort
        // and Changed.
        Grid->OnSetText = [this](TInputGrid*, int32_t, int32_t ARow, void*, const QString& Text, bool&) {
            Log.push_back(QStringLiteral("SetText(%1)").arg(Text));
            Cells[ARow].Text = Text;
        };
        Grid->OnSetValue = [this](TInputGrid*, int32_t, int32_t ARow, void*, int32_t Value, bool&) {
            Log.push_back(QStringLiteral("SetValue(%1)").arg(Value));
            Cells[ARow].Value = Value;
        };
        Grid->OnSetFloat = [this](TInputGrid*, int32_t, int32_t ARow, void*, double Value, bool&) {
            Log.push_back(QStringLiteral("SetFloat(%1)").arg(Value));
            Cells[ARow].Float = Value;
        };
        Grid->OnSetCheck = [this](TInputGrid*, int32_t, int32_t ARow, void*, bool Checked, bool&) {
            Log.push_back(QStringLiteral("SetCheck(%1)").arg(Checked));
            Cells[ARow].Check = Checked;
        };
        Grid->OnSetDateTime = [this](TInputGrid*, int32_t, int32_t ARow, void*, TDateTime Value, bool&) {
            Log.push_back(QStringLiteral("SetDateTime"));
            Cells[ARow].Date = Value;
        };
        Grid->OnChanged = [this](TInputGrid*, int32_t ACol, int32_t ARow, void*) {
            Log.push_back(QStringLiteral("Changed(%1,%2)").arg(ACol).arg(ARow));
        };
        // The grid is shown, activated and focused, and its events are processed, before the
        // editor opens on the current cell. That cell is column 0, row 0, which the tests rely on.
        Grid->resize(400, 200);
        Grid->show();
        Grid->activateWindow();
        Grid->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        Grid->SetEditorVisible(true);
    }
    // A key as the user types it: to the widget with the focus.
    void Type(int K, const QString& Text = QString(), Qt::KeyboardModifiers M = Qt::NoModifier)
    {
        // Falls back to the grid when no widget has focus, so the key is never sent to nothing.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Grid.get();
        QKeyEvent e(QEvent::KeyPress, K, M, Text);
        QApplication::sendEvent(target, &e);
    }
    void TypeDigits(const QString& Digits)
    {
        // Each character maps to Key_0 plus its digit value, so only decimal digits are valid
        // here.
        for (const QChar c : Digits)
            Type(Qt::Key_0 + c.digitValue(), QString(c));
    }
    // Returns null when the focused widget is not a line edit, for example a list or button
    // editor.
    QLineEdit* Edit() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    // The press and the release carry the same explicit timestamp, so double-click detection
    // depends on the given times and not on the clock.
    void PressAt(QWidget* Widget, QPoint P, quint64 Time)
    {
        QMouseEvent e(QEvent::MouseButtonPress, P, Widget->mapToGlobal(P), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        e.setTimestamp(Time);
        QApplication::sendEvent(Widget, &e);
        QMouseEvent r(QEvent::MouseButtonRelease, P, Widget->mapToGlobal(P), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        r.setTimestamp(Time);
        QApplication::sendEvent(Widget, &r);
    }
    QPoint CellCentre(int32_t ACol, int32_t ARow) const
    {
        const TRect r = Grid->CellBounds(ACol, ARow);
        // Integer halves of the cell bounds; any pixel inside the cell would do for the press.
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static TStringList Entries(std::initializer_list<const char*> Texts)
    {
        TStringList list;
        for (const char* t : Texts)
            list.Add(QString::fromUtf8(t));
        return list;
    }

    std::unique_ptr<TInputGrid> Grid;
    std::vector<TCell> Cells;
    QStringList Log;
};

// The editors that settle their value on every leave re-sort and report
// the change also when nothing changed, and also after Escape.
TEST_F(GridEditorsTest, SettlingEditorsSortAndReportOnEveryLeave)
{
    // These editors settle their value each time they leave a cell, whether or not anything was
    // changed.
    for (const TGridColumnType kind :
         {gctCheckBox, gctUpDownList, gctDropDownList, gctUpDownValue, gctIntInput, gctFloatInput}) {
        SCOPED_TRACE(int(kind));
        Reset();
        AddColumn(kind)->SetStrings(Entries({"a", "b", "c"}));
        ShowFocused(3);
        Grid->SetAutoSort(true);
        Grid->OnSort = [this](TInputGrid*, std::vector<void*>&, int32_t&, bool&) { Log.push_back("Sort"); };
        ASSERT_TRUE(Grid->EditorVisible());
        // Clears what opening the editor logged, so only the leave itself counts.
        Log.clear();
        Grid->SetRow(1);
        // Guards the mid(0, 2) that follows, which needs at least two entries.
        ASSERT_GE(Log.size(), 2);
        // Leaving row 0 sorts first and then reports column 0, row 0 as changed, with no OnSet
        // call because the value stayed the same.
        EXPECT_EQ(Log.mid(0, 2), QStringList({"Sort", "Changed(0,0)"}));
        EXPECT_TRUE(Log.filter("Set").isEmpty());

        Log.clear();
        // Escape on row 1 closes the editor and still sorts and reports, this time for row 1.
        Type(Qt::Key_Escape);
        EXPECT_FALSE(Grid->EditorVisible());
        EXPECT_EQ(Log, QStringList({"Sort", "Changed(0,1)"}));
    }
}

// A text editor retyped to its starting text stores and reports nothing,
// under automatic sorting too.
TEST_F(GridEditorsTest, RetypedTextNeitherSortsNorReports)
{
    AddColumn(gctEditText);
    ShowFocused(3);
    Grid->SetAutoSort(true);
    Grid->OnSort = [this](TInputGrid*, std::vector<void*>&, int32_t&, bool&) { Log.push_back("Sort"); };
    // Sets the text to something else and back to the record's empty text. The editor ends at its
    // starting value, so leaving stores, sorts and reports nothing.
    Edit()->setText(QStringLiteral("x"));
    Edit()->setText(QString());
    Log.clear();
    Grid->SetRow(1);
    EXPECT_TRUE(Log.isEmpty());
}

// A list value that is not among the entries: the drop-down list selects
// nothing, the list up-down shows its first entry and stores it on leaving.
TEST_F(GridEditorsTest, UnknownListValue)
{
    for (const TGridColumnType kind : {gctDropDownList, gctUpDownList}) {
        SCOPED_TRACE(int(kind));
        Reset();
        TGridColumn* column = AddColumn(kind);
        column->SetStrings(Entries({"a", "b"}));
        // With gclvAsText the entry is matched by its text, and "zz" matches no entry.
        column->SetListValue(gclvAsText);
        ShowFocused(2);
        Cells[1].Text = QStringLiteral("zz");
        Grid->SetRow(1);
        Log.clear();
        if (kind == gctDropDownList) {
            auto* list = Grid->findChild<TGridDropDownList*>();
            // The drop-down selects nothing, and leaving the cell stores nothing either.
            EXPECT_EQ(list->ItemIndex(), -1);
            Grid->SetRow(0);
            EXPECT_TRUE(Log.filter("Set").isEmpty());
        } else {
            auto* list = Grid->findChild<TGridListUpDown*>();
            // The up-down falls back to its first entry, and leaving the cell stores that entry's
            // text as a real change.
            EXPECT_EQ(list->ItemIndex(), 0);
            Grid->SetRow(0);
            EXPECT_EQ(Log.mid(0, 1), QStringList({"SetText(a)"}));
        }
    }
}

// The three list exchanges of a list column, while editing and storing.
TEST_F(GridEditorsTest, ListEntriesGoOutByTheColumnsListValue)
{
    // The entries carry the addresses of these objects as their data. The change handler turns a
    // data pointer back into an index by subtracting the array start.
    TObject objects[3];
    TStringList entries;
    for (int i = 0; i < 3; ++i)
        entries.AddObject(QStringLiteral("e%1").arg(i), &objects[i]);
    TGridColumn* column = AddColumn(gctUpDownList);
    column->SetStrings(entries);
    // Change events are on, so selecting an entry is reported at once, before the cell is left.
    column->SetChangeEvents(true);
    ShowFocused(2);
    QStringList changes;
    void* stored = nullptr;
    Grid->OnChangeValue = [&](TInputGrid*, int32_t, int32_t, void*, int32_t V) { changes << QString::number(V); };
    Grid->OnChangeText = [&](TInputGrid*, int32_t, int32_t, void*, const QString& T) { changes << T; };
    Grid->OnChangeListData = [&](TInputGrid*, int32_t, int32_t, void*, void* D) {
        changes << QString::number(static_cast<TObject*>(D) - objects);
    };
    Grid->OnSetListData = [&](TInputGrid*, int32_t, int32_t, void*, void* D, bool&) { stored = D; };
    // Every read of list data returns the middle object. The selection to index 2 is therefore a
    // change in data mode too.
    Grid->OnGetListData = [&](TInputGrid*, int32_t, int32_t, void*, void*& D, bool&) { D = &objects[1]; };
    auto* list = Grid->findChild<TGridListUpDown*>();
    const struct {
        TGridColListValue How;
        QString Change;
        QString Store;
    } cases[] = {{gclvAsValue, "2", "SetValue(2)"}, {gclvAsText, "e2", "SetText(e2)"}, {gclvAsData, "2", ""}};
    for (const auto& c : cases) {
        column->SetListValue(c.How);
        // Leaving the row and coming back reopens the editor, so it loads the cell under the new
        // list-value mode.
        Grid->SetRow(1);
        Grid->SetRow(0);
        changes.clear();
        Log.clear();
        list->SetItemIndex(2);
        EXPECT_EQ(changes.value(0), c.Change);
        Grid->SetRow(1);
        if (c.How == gclvAsData)
            EXPECT_EQ(stored, &objects[2]);
        else
            EXPECT_EQ(Log.value(0), c.Store);
    }
}

// The float editor takes a minus sign in front only while the column
// allows values below 0, typed or pasted; Enter reports the value even
// with the change events off.
TEST_F(GridEditorsTest, FloatEditorSignAndEnter)
{
    // The column's minimum value decides whether the editor accepts a minus sign.
    TGridColumn* column = AddColumn(gctEditFloat);
    ShowFocused(2);
    QStringList changes;
    Grid->OnChangeFloat = [&](TInputGrid*, int32_t, int32_t, void*, double V) { changes << QString::number(V); };
    for (const double minValue : {0.0, -10.0}) {
        SCOPED_TRACE(minValue);
        column->SetMinValue(minValue);
        Cells[0].Float = 0;
        Grid->SetRow(1);
        Grid->SetRow(0);
        ASSERT_NE(Edit(), nullptr);
        // The editor shows the value with a decimal comma and two decimal places.
        EXPECT_EQ(Edit()->text(), QStringLiteral("0,00"));
        // With minimum 0 the typed minus is dropped, and with -10 it is kept.
        Type(Qt::Key_Minus, QStringLiteral("-"));
        TypeDigits(QStringLiteral("3"));
        Type(Qt::Key_Comma, QStringLiteral(","));
        TypeDigits(QStringLiteral("5"));
        EXPECT_EQ(Edit()->text(), minValue < 0 ? QStringLiteral("-3,5") : QStringLiteral("3,5"));
        // A letter is not accepted. It neither changes the text nor fires a change event.
        Type(Qt::Key_A, QStringLiteral("a"));
        EXPECT_TRUE(changes.isEmpty());
        // Return reports the parsed value, with a dot as QString::number prints it, although the
        // column's change events were never turned on.
        Type(Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(changes, QStringList({minValue < 0 ? "-3.5" : "3.5"}));
        changes.clear();

        QApplication::clipboard()->setText(QStringLiteral("-7,25"));
        Edit()->selectAll();
        Type(Qt::Key_V, QString(), Qt::ControlModifier);
        // A pasted negative number is refused as a whole when the minimum is 0, and the text stays
        // "3,5".
        EXPECT_EQ(Edit()->text(), minValue < 0 ? QStringLiteral("-7,25") : QStringLiteral("3,5"));
        QApplication::clipboard()->setText(QStringLiteral("Preis: 12,5 €"));
        Edit()->selectAll();
        Type(Qt::Key_V, QString(), Qt::ControlModifier);
        // From pasted text with words around it, only the number is taken, and it is shown with
        // two decimals.
        EXPECT_EQ(Edit()->text(), QStringLiteral("12,50"));
        Log.clear();
        Grid->SetRow(1);
        // Leaving the row stores the pasted value first.
        EXPECT_EQ(Log.value(0), QStringLiteral("SetFloat(12.5)"));
    }
}

// Typing a digit on a closed number cell opens its editor with the digit.
TEST_F(GridEditorsTest, DigitOpensTheNumberEditor)
{
    AddColumn(gctEditValue)->SetMaxValue(1000);
    ShowFocused(2);
    Cells[0].Value = 345;
    // Escape closes the editor, so the next key goes to the grid itself.
    Type(Qt::Key_Escape);
    ASSERT_FALSE(Grid->EditorVisible());
    Type(Qt::Key_7, QStringLiteral("7"));
    QApplication::processEvents();
    ASSERT_TRUE(Grid->EditorVisible());
    ASSERT_NE(Edit(), nullptr);
    // The typed digit replaces the stored 345 instead of being added to it.
    EXPECT_EQ(Edit()->text(), QStringLiteral("7"));
    Type(Qt::Key_Down);
    // Down stores the new value before moving, and it is the first entry logged.
    EXPECT_EQ(Log.value(0), QStringLiteral("SetValue(7)"));
    EXPECT_EQ(Cells[0].Value, 7);
}

// A button cell entered by Tab runs at once with the column's first
// string; the text the handler leaves is not used.
TEST_F(GridEditorsTest, ButtonCellRunsWhenEntered)
{
    AddColumn(gctEditText);
    AddColumn(gctButton)->SetStrings(Entries({"Los", "x"}));
    ShowFocused(2);
    // igoTabs lets Tab move between columns instead of leaving the grid.
    Grid->SetOptions(Grid->Options() | igoTabs);
    QStringList clicks;
    Grid->OnBtnClick = [&](TInputGrid*, int32_t ACol, int32_t ARow, void*, QString& Text) {
        clicks << QStringLiteral("%1,%2:%3").arg(ACol).arg(ARow).arg(Text);
        Text = QStringLiteral("anders");
    };
    Type(Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(Grid->Col(), 1);
    // Entering the button cell runs the click handler at once, with the column's first string as
    // the text.
    EXPECT_EQ(clicks, QStringList({"1,0:Los"}));
    auto* button = Grid->findChild<TGridButton*>();
    ASSERT_TRUE(button->isVisible());
    // The text the handler changed to is not used: the caption keeps the first string.
    EXPECT_EQ(button->Caption(), QStringLiteral("Los"));
    button->click();
    // A real click passes the first string again, not the text the previous handler left.
    EXPECT_EQ(clicks.value(1), QStringLiteral("1,0:Los"));
}

// A date that does not exist: without a handler a beep and the invalid
// input error, the editor staying on the cell; with the handler's DoReset
// the text from before the editing comes back.
TEST_F(GridEditorsTest, InvalidDateKeepsTheEditor)
{
    AddColumn(gctEditDate);
    ShowFocused(3);
    ASSERT_NE(Edit(), nullptr);
    const QString before = Edit()->text();
    // Moves the cursor to the start, so the typed digits replace the shown date from its first
    // character on.
    Edit()->home(false);
    // The typed day does not exist in that month.
    TypeDigits(QStringLiteral("31022020"));
    Type(Qt::Key_Down);
    // Without an OnDateTimeEditError handler, leaving fails with the invalid-input message,
    // recorded from the event.
    EXPECT_EQ(zk::testing::TakeEventException(),
              QStringLiteral("Ungültiger Eingabewert. Mit der Taste ESC machen Sie die Änderungen rückgängig"));
    EXPECT_EQ(Grid->Row(), 0);
    EXPECT_TRUE(Grid->EditorVisible());
    // The row, the open editor and the record all stay unchanged.
    EXPECT_TRUE(Log.filter("Set").isEmpty());

    bool asked = false;
    Grid->OnDateTimeEditError = [&](TInputGrid*, int32_t, int32_t ARow, void*, const QString&, bool& DoReset) {
        asked = ARow == 0;
        DoReset = true;
    };
    // With the handler setting DoReset, the editor shows the text from before the editing again,
    // and the row still stays 0.
    Type(Qt::Key_Down);
    EXPECT_TRUE(asked);
    EXPECT_EQ(Grid->Row(), 0);
    EXPECT_EQ(Edit()->text(), before);

    // A valid date is stored on the way down.
    Edit()->home(false);
    TypeDigits(QStringLiteral("24122026"));
    // A real date is accepted, stored and followed by the move to row 1.
    Type(Qt::Key_Down);
    EXPECT_EQ(Grid->Row(), 1);
    EXPECT_EQ(Log.value(0), QStringLiteral("SetDateTime"));
    EXPECT_EQ(Cells[0].Date, EncodeDate(2026, 12, 24));
}

// A press in the editor within the double-click time of the grid's press
// that opened it is the grid's double click; the next one is a press.
TEST_F(GridEditorsTest, QuickPressInTheEditorIsADoubleClick)
{
    AddColumn(gctEditText);
    AddColumn(gctEditValue);
    ShowFocused(2);
    int doubles = 0;
    Grid->OnDblClick = [&](TObject*) { ++doubles; };
    // The press on cell (1, 1) at time 1000 moves there and opens its editor, which takes the
    // focus.
    PressAt(Grid->viewport(), CellCentre(1, 1), 1000);
    ASSERT_EQ(Grid->Col(), 1);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, Grid.get());
    // A press in the editor 100 ms after the grid's press counts as the grid's double click.
    PressAt(editor, QPoint(3, 3), 1100);
    EXPECT_EQ(doubles, 1);
    // Another press right after does not count again: a double click pairs only with the press
    // that opened the editor.
    PressAt(editor, QPoint(3, 3), 1150);
    EXPECT_EQ(doubles, 1);
    PressAt(Grid->viewport(), CellCentre(1, 1), 5000);
    // A press exactly one double-click interval after the grid's press is too late, so the count
    // stays 1.
    PressAt(editor, QPoint(3, 3), 5000 + QApplication::doubleClickInterval());
    EXPECT_EQ(doubles, 1);
}

// The spin editors keep the arrow keys they step with and hand on the
// others.
TEST_F(GridEditorsTest, SpinEditorsKeepTheirArrowKeys)
{
    const struct {
        TGridColumnType Kind;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        int32_t Row;
    } cases[] = {
        {gctUpDownValue, Qt::Key_Up, Qt::NoModifier, 0},   {gctUpDownValue, Qt::Key_Down, Qt::NoModifier, 1},
        {gctIntInput, Qt::Key_Up, Qt::NoModifier, 1},      {gctIntInput, Qt::Key_Down, Qt::ShiftModifier, 2},
        {gctFloatInput, Qt::Key_Up, Qt::ShiftModifier, 0}, {gctUpDownList, Qt::Key_Down, Qt::NoModifier, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.Kind)).arg(c.Key).toStdString());
        Reset();
        AddColumn(c.Kind)->SetStrings(Entries({"a", "b"}));
        ShowFocused(3);
        Grid->SetRow(1);
        Type(c.Key, QString(), c.Modifiers);
        EXPECT_EQ(Grid->Row(), c.Row);
    }
}

// The colour box asks the owner through its button and reports the
// picked colour as ARGB.
TEST_F(GridEditorsTest, ColourBoxReportsThePickedColour)
{
    AddColumn(gctColorBox);
    ShowFocused(1);
    // Stands in for the colour dialog: it returns TColor 0x0000FF with alpha 128 and reports a
    // change.
    Grid->OnColorBtnClick = [](TInputGrid*, TColor& Color, uint8_t& Alpha, bool& Changed) {
        Color = 0x0000FF;
        Alpha = 128;
        Changed = true;
    };
    uint32_t reported = 0;
    Grid->OnChangeColor = [&](TInputGrid*, int32_t, int32_t, void*, uint32_t Color) { reported = Color; };
    auto* box = Grid->findChild<TGridColorBox*>();
    ASSERT_TRUE(box->isVisible());
    box->BtnClick();
    // In ARGB, 0x80 in the top byte is the alpha of 128, and TColor's low byte becomes the red
    // byte.
    EXPECT_EQ(reported, 0x80FF0000u);
    EXPECT_EQ(box->GPColor(), 0x80FF0000u);
}

}  // namespace
