/*
 * Tests TGridColumn defaults and limits, then TInputGrid, whose rows are untyped item pointers
 * supplied by OnCreateItem, by an external pool or by assigned lists. Cell texts come from typed
 * events, with fallbacks. Row changes fire their events in fixed orders, which the derived
 * fixtures record as strings. InputGridTest gives every test a borderless grid without scroll
 * bars. GridRowEventsTest logs the row events, GridKeysTest blocks editors so keys reach the grid
 * itself, GridMouseTest sends mouse events to the viewport, and GridEditTest opens the in-cell
 * editor and logs text and check events. Later sections cover scrolling, right-to-left mirroring
 * and pixel checks of the painting.
 */
#include "controls/input_grid.h"

#include "controls/grid_routines.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/math_utils.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// ---- Columns ------------------------------------------------------------------

TEST(GridColumnTest, NewColumnHasTheInitialValues)
{
    // Columns without an owning grid, so nothing but the column itself reacts.
    TGridColumns columns(nullptr);
    const TGridColumn* c = columns.Add();
    EXPECT_EQ(c->GridColType(), gctEditText);
    EXPECT_EQ(c->Width(), 50);
    EXPECT_EQ(c->Precision(), 2);
    EXPECT_EQ(c->Format(), QStringLiteral("#0.00"));
    EXPECT_EQ(c->Increment(), 1.0);
    EXPECT_EQ(c->MinValue(), 0.0);
    EXPECT_EQ(c->MaxValue(), 100.0);
    EXPECT_EQ(c->TimeZero(), ntBlanks);
    EXPECT_EQ(c->DateZero(), dzClear);
    EXPECT_EQ(c->DateTimeZero(), dtzClear);
    EXPECT_EQ(c->CapAlignment(), taCenter);
    EXPECT_EQ(c->CellAlignment(), taLeftJustify);
    EXPECT_TRUE(c->Visible());
    // A new column has no strings, so its first string is empty.
    EXPECT_EQ(c->GetFirstString(), QString());
}

TEST(GridColumnTest, WidthKeepsItsLimits)
{
    struct Case {
        int32_t MinWidth, MaxWidth, Width, Stored;
    };
    // Each case gives min width, max width, requested width and stored width. Min 20 raises 10 to
    // 20, and max 100 caps 150. A requested -1 is stored unchanged. Max 0 in the first case does
    // not pull the width down to 0.
    const Case cases[] = {{20, 0, 10, 20}, {0, 100, 150, 100}, {20, 100, -1, -1}, {20, 100, 60, 60}, {0, 0, 0, 0}};
    for (const Case& k : cases) {
        TGridColumns columns(nullptr);
        TGridColumn* c = columns.Add();
        c->SetMinWidth(k.MinWidth);
        c->SetMaxWidth(k.MaxWidth);
        c->SetWidth(k.Width);
        EXPECT_EQ(c->Width(), k.Stored) << k.Width;
    }
}

TEST(GridColumnTest, FormatFollowsPrecision)
{
    // The format is "#0." followed by one zero per decimal place. Precision 0 keeps the bare
    // point.
    const std::pair<uint8_t, const char*> cases[] = {{0, "#0."}, {3, "#0.000"}, {7, "#0.0000000"}};
    for (const auto& [precision, format] : cases) {
        TGridColumns columns(nullptr);
        TGridColumn* c = columns.Add();
        c->SetPrecision(precision);
        EXPECT_EQ(c->Format(), QString::fromLatin1(format));
    }
}

TEST(GridColumnTest, BadIndexRaisesTheCollectionMessages)
{
    TGridColumns columns(nullptr);
    for (int i = 0; i < 3; ++i)
        columns.Add();
    try {
        // Index 5 of three columns.
        columns.Items(5);
        FAIL();
    } catch (const Exception& e) {
        // The message names the collection, the failing accessor and the index.
        EXPECT_EQ(e.Message(), QStringLiteral("EXCEPTION TGridColumns.GetItem: Index = 5"));
    }
    try {
        // The setter rejects a negative index the same way.
        columns.SetItems(-1, *columns[0]);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("EXCEPTION TGridColumns.SetItem: Index = -1"));
    }
}

TEST(GridColumnTest, AssignCopiesPropertiesAndStrings)
{
    TGridColumns columns(nullptr);
    TGridColumn* a = columns.Add();
    TGridColumn* b = columns.Add();
    TStringList strings;
    TObject marker;
    // The list stores the object pointer next to the string.
    strings.AddObject(QStringLiteral("Eins"), &marker);
    a->SetGridColType(gctDropDownList);
    a->SetStrings(strings);
    a->SetPrecision(4);
    a->SetCaption(QStringLiteral("Wert"));
    b->Assign(*a);
    EXPECT_EQ(b->GridColType(), gctDropDownList);
    EXPECT_EQ(b->Format(), QStringLiteral("#0.0000"));
    EXPECT_EQ(b->Caption(), QStringLiteral("Wert"));
    ASSERT_EQ(b->Strings().Count(), 1);
    // The copy holds the same object pointer, not a copy of marker.
    EXPECT_EQ(b->Strings().Objects(0), &marker);
    EXPECT_EQ(b->GetFirstString(), QStringLiteral("Eins"));
}

// ---- The grid --------------------------------------------------------------------

struct TRecord {
    // Each row's item points at one of these records.
    QString Text;
    double Float = 0.0;
};

// A fresh grid per test, without border or scroll bars, so the viewport is as large as the widget.
class InputGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Grid = std::make_unique<TInputGrid>();
        Grid->SetBorderStyle(bsNone);
        Grid->SetScrollBars(ssNone);
    }
    // processEvents lets showing and resizing finish before anything is measured or grabbed.
    void Show(int W, int H)
    {
        Grid->resize(W, H);
        Grid->show();
        QApplication::processEvents();
    }
    // The width is given in unscaled units. The new column is appended after the existing ones.
    TGridColumn* AddColumn(TGridColumnType Kind, int32_t Width = 50)
    {
        TGridColumn* c = Grid->Columns()->Add();
        c->SetGridColType(Kind);
        c->SetWidth(Width);
        return c;
    }
    QImage Shot()
    {
        // Pending paints are processed first. Converting to RGB32 drops alpha, so pixels compare
        // directly with qRgb values.
        QApplication::processEvents();
        return Grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The grid's own rows, each standing for a record of the test.
    void Rows(int N)
    {
        Records.resize(N);
        // Records is resized before SetRowCount, because OnCreateItem hands out &Records[ARow]. A
        // later resize that reallocated would leave the grid's items dangling, so tests that call
        // Rows again pass the same N.
        Grid->OnCreateItem = [this](TInputGrid*, int32_t ARow, void*& Item) { Item = &Records[ARow]; };
        Grid->SetRowCount(N);
    }
    // Owned here, so each test gets a new grid and destroys it after TearDown.
    std::unique_ptr<TInputGrid> Grid;
    // Backing store for the items Rows hands out.
    std::vector<TRecord> Records;
};

TEST_F(InputGridTest, NewGridHasTheInitialValues)
{
    TInputGrid grid;
    // The defaults of a freshly built grid.
    EXPECT_EQ(grid.size(), QSize(320, 120));
    EXPECT_EQ(grid.Options(), 15);
    EXPECT_EQ(grid.FixedHeight(), 21);
    EXPECT_EQ(grid.FixedWidth(), 64);
    EXPECT_EQ(grid.TopRowNo(), 1);
    EXPECT_EQ(grid.SortColumn(), -1);
    EXPECT_EQ(grid.GradientEndColor(), 0xD6D6D6);
    EXPECT_EQ(grid.GradientStartColor(), clWhite);
    EXPECT_EQ(grid.FixedColor(), clBtnFace);
    EXPECT_TRUE(grid.GradientFill());
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_EQ(grid.BorderStyle(), bsSingle);
    EXPECT_EQ(grid.ScrollBars(), ssBoth);
    grid.SetTopRowNo(-3);
    // A top row number below 1 is taken as 1.
    EXPECT_EQ(grid.TopRowNo(), 1);
}

TEST_F(InputGridTest, AutomaticColumnsShareTheFreeWidth)
{
    Show(401, 100);
    Grid->SetAutoColSizing(true);
    AddColumn(gctEditText, 100);
    TGridColumn* b = AddColumn(gctEditText);
    b->SetAutoSizing(true);
    b->SetMaxWidth(80);
    AddColumn(gctEditText)->SetAutoSizing(true);
    ASSERT_EQ(Grid->viewport()->width(), 401);
    EXPECT_EQ(Grid->GetColWidths(0), 100);
    EXPECT_EQ(Grid->GetColWidths(1), 80);
    // 401 − 100 − 80 = 221 would remain, and the last automatic column gets 218, three pixels
    // less. Column b stops at its max width of 80.
    EXPECT_EQ(Grid->GetColWidths(2), 218);
    // Off again, every column takes its own width.
    Grid->SetAutoColSizing(false);
    // With automatic sizing off, the column goes back to its stored width of 50.
    EXPECT_EQ(Grid->GetColWidths(2), 50);
}

TEST_F(InputGridTest, RowHeightFollowsTheColumnKinds)
{
    // Rows holding edit text or fixed floats are the edit text height plus 2.
    const int32_t text = EditTextHeight(Grid->font()) + 2;
    AddColumn(gctEditText);
    AddColumn(gctFixFloat);
    EXPECT_EQ(Grid->RowHeight(), text);
    struct Case {
        TGridColumnType Kind;
        int32_t AtLeast;
    };
    // While present, each special kind raises the row height to at least its own minimum. Deleting
    // the column afterwards restores the text height for the next case.
    for (const Case k : {Case{gctDropDownList, 25}, Case{gctFloatInput, 25}, Case{gctColorBox, 30}}) {
        TGridColumn* c = AddColumn(k.Kind);
        EXPECT_EQ(Grid->RowHeight(), std::max(text, k.AtLeast)) << int(k.Kind);
        Grid->Columns()->Delete(c->Index());
    }
    Grid->SetMinRowHeight(40);
    // A minimum row height above every kind's need wins.
    EXPECT_EQ(Grid->RowHeight(), 40);
}

TEST_F(InputGridTest, RowHeaderMeasuresTheLargestNumber)
{
    QFont fixed(QStringLiteral("DejaVu Sans"), 10);
    Grid->SetFixedFont(fixed);
    // Fixed width 0 lets CalcFirstColWidth size the row header.
    Grid->SetFixedWidth(0);
    Grid->SetOptions(Grid->Options() | igoRowHeader | igoRowNumbers);
    AddColumn(gctEditText);
    const QFontMetrics metrics(fixed);
    Rows(12);
    Grid->CalcFirstColWidth();
    // With 12 rows the widest number, "12: ", sets the width.
    EXPECT_EQ(Grid->FirstColWidth(), metrics.horizontalAdvance(QStringLiteral("12: ")));
    Grid->SetOptions(Grid->Options() | igoRowIndicator);
    // The row indicator adds 12 pixels. Changing the options recomputes the width without a call
    // to CalcFirstColWidth.
    EXPECT_EQ(Grid->FirstColWidth(), metrics.horizontalAdvance(QStringLiteral("12: ")) + 12);
    Grid->SetRowCount(1);
    Grid->CalcFirstColWidth();
    // With one row the width is measured from "00:", so at least two digits are reserved.
    EXPECT_EQ(Grid->FirstColWidth(), metrics.horizontalAdvance(QStringLiteral("00:")) + 12);
}

TEST_F(InputGridTest, RowNumberStandsAtTheRightOfItsCell)
{
    Grid->SetFixedWidth(60);
    Grid->SetGradientFill(false);
    // A plain white header, so the only dark pixels come from the number.
    Grid->SetFixedColor(clWhite);
    Grid->SetOptions(igoRowHeader | igoRowNumbers);
    AddColumn(gctEditText);
    Rows(3);
    Show(200, 120);
    const QImage image = Shot();
    const int top = Grid->CellBounds(0, 0).Top;
    const int bottom = Grid->CellBounds(0, 0).Bottom;
    // The leftmost and rightmost dark pixel in row 0's header cell.
    int leftmost = 60, rightmost = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 60; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                leftmost = std::min(leftmost, x);
                rightmost = std::max(rightmost, x);
            }
    ASSERT_GE(rightmost, 0) << "row 0 shows its number";
    EXPECT_GT(rightmost, 50);
    // All dark pixels lie right of 30 and some reach past 50 in the 60-pixel header, so the number
    // is right-aligned.
    EXPECT_GT(leftmost, 30);
}

TEST_F(InputGridTest, CellTextsFollowTheTypedRules)
{
    AddColumn(gctDropDownList);    // 0: list by value
    AddColumn(gctFixFloat);        // 1
    AddColumn(gctFixFloat)->SetPrecision(1);  // 2
    AddColumn(gctFloatInput);      // 3
    AddColumn(gctFixValue);        // 4
    AddColumn(gctDropDownList)->SetListValue(gclvAsText);  // 5
    TStringList strings;
    for (const char* s : {"null", "eins", "zwei"})
        strings.Add(QString::fromLatin1(s));
    Grid->Columns()->Items(0)->SetStrings(strings);
    Grid->Columns()->Items(5)->SetStrings(strings);
    Rows(2);
    // Text answers "Text <col>" for every column except 5.
    Grid->OnGetText = [](TInputGrid*, int32_t ACol, int32_t, void*, QString& Text, bool& OK) {
        Text = QStringLiteral("Text %1").arg(ACol);
        OK = ACol != 5;
    };
    // Values are delivered in row 0 everywhere and in column 0 for both rows. Column 0 gets 5 in
    // row 0 and 2 in row 1.
    Grid->OnGetValue = [](TInputGrid*, int32_t ACol, int32_t ARow, void*, int32_t& Value, bool& OK) {
        Value = ACol == 0 ? (ARow == 0 ? 5 : 2) : 42;
        OK = ARow == 0 || ACol == 0;
    };
    // Floats are delivered only in row 0, and never for column 3.
    Grid->OnGetFloat = [](TInputGrid*, int32_t ACol, int32_t ARow, void*, double& Value, bool& OK) {
        Value = 3.14159;
        OK = ARow == 0 && ACol != 3;
    };
    struct Case {
        int32_t Col, Row;
        const char* Text;
    };
    // Traced: value 2 in column 0 picks entry 2 of the list, "zwei". 3.14159 at the default
    // precision 2 shows "3,14" with a decimal comma, and at precision 1 "3,1". Column 4 in row 1
    // gets no value and falls back to its text.
    const Case cases[] = {
        {0, 0, "Text 0"},  // value 5 of three entries: the text event's answer
        {0, 1, "zwei"},
        {1, 0, "3,14"},
        {1, 1, ""},        // undelivered float: nothing, not the text
        {2, 0, "3,1"},
        {3, 0, "Text 3"},  // the float input falls back to its text
        {4, 0, "42"},
        {4, 1, "Text 4"},
        {5, 0, ""},        // the text is not delivered
        {6, 0, ""},        // outside the columns
        {0, 2, ""},        // outside the rows
    };
    for (const Case& k : cases)
        EXPECT_EQ(Grid->GetCellText(k.Col, k.Row), QString::fromUtf8(k.Text)) << k.Col << "," << k.Row;
    // When it delivers, OnGetCellText overrides the typed rules. When it does not, the typed rules
    // apply as before.
    Grid->OnGetCellText = [](TInputGrid*, int32_t, int32_t ARow, void*, QString& Text, bool& OK) {
        Text = QStringLiteral("eigen");
        OK = ARow == 1;
    };
    EXPECT_EQ(Grid->GetCellText(1, 1), QStringLiteral("eigen"));
    EXPECT_EQ(Grid->GetCellText(1, 0), QStringLiteral("3,14"));
}

TEST_F(InputGridTest, RaisingHandlersReadAsDefaultsAndNeverEscape)
{
    AddColumn(gctEditFloat);
    AddColumn(gctEditText);
    Rows(1);
    // Both handlers fill in a value and report success before throwing. The grid must ignore what
    // they filled in.
    Grid->OnGetFloat = [](TInputGrid*, int32_t, int32_t, void*, double& Value, bool& OK) {
        Value = 7.0;
        OK = true;
        throw std::runtime_error("kaputt");
    };
    Grid->OnGetText = [](TInputGrid*, int32_t, int32_t, void*, QString& Text, bool& OK) {
        Text = QStringLiteral("x");
        OK = true;
        throw Exception(QStringLiteral("kaputt"));
    };
    int changes = 0;
    Grid->OnChanged = [&](TInputGrid*, int32_t, int32_t, void*) { ++changes; };
    Grid->OnSetText = [](TInputGrid*, int32_t, int32_t, void*, const QString&, bool&) {
        throw Exception(QStringLiteral("kaputt"));
    };
    // The float reads 0.0, not the 7.0 the handler wrote before throwing.
    EXPECT_EQ(Grid->GetCurrentFloat(), 0.0);
    Grid->SetCurrentCell(1, 0, false, false);
    // Likewise the text reads empty, not "x".
    EXPECT_EQ(Grid->GetCurrentText(), QString());
    bool accept = true;
    // DoSetText catches the exception from OnSetText, and no change is reported.
    EXPECT_NO_THROW(Grid->DoSetText(1, 0, QStringLiteral("neu"), accept));
    EXPECT_EQ(changes, 0);
    Show(200, 80);
    // Painting calls the throwing handlers as well, and nothing escapes the paint.
    EXPECT_NO_THROW(Shot());
}

TEST_F(InputGridTest, StoredValuesReportTheirChangeUnlessTheColumnSorts)
{
    AddColumn(gctEditText);
    AddColumn(gctEditValue);
    Rows(2);
    std::vector<std::pair<int32_t, int32_t>> changed;
    Grid->OnChanged = [&](TInputGrid*, int32_t ACol, int32_t ARow, void* Item) {
        EXPECT_EQ(Item, &Records[ARow]);
        changed.emplace_back(ACol, ARow);
    };
    Grid->OnSetText = [](TInputGrid*, int32_t, int32_t, void* Item, const QString& Text, bool& Accept) {
        // The handler stores every text, but refuses "nein".
        static_cast<TRecord*>(Item)->Text = Text;
        Accept = Text != QStringLiteral("nein");
    };
    Grid->OnSetValue = [](TInputGrid*, int32_t, int32_t, void*, int32_t, bool&) {};
    bool accept = true;
    Grid->DoSetText(0, 1, QStringLiteral("ja"), accept);
    EXPECT_EQ(Records[1].Text, QStringLiteral("ja"));
    accept = true;
    Grid->DoSetText(0, 0, QStringLiteral("nein"), accept);
    // A refused text clears accept and reports no change.
    EXPECT_FALSE(accept);
    Grid->SetAutoSort(true);
    Grid->SetSortColumn(1);
    accept = true;
    // While AutoSort is on, a value set in the sort column reports no change. The text in column 0
    // still does.
    Grid->DoSetValue(1, 0, 3, accept);
    accept = true;
    Grid->DoSetText(0, 0, QStringLiteral("ja"), accept);
    // (0, 1) from "ja" in row 1 and (0, 0) from the last call. The refused text and the
    // sort-column value add nothing.
    EXPECT_EQ(changed, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {0, 0}}));
}

TEST_F(InputGridTest, RowCountOffersSlotsToTheItemEvents)
{
    AddColumn(gctEditText);
    std::vector<int32_t> created, freed;
    std::vector<void*> createdItems;
    Grid->OnCreateItem = [&](TInputGrid*, int32_t ARow, void*& Item) {
        created.push_back(ARow);
        createdItems.push_back(Item);
        // The item the handler leaves in Item is what the grid stores for that row.
        Item = reinterpret_cast<void*>(intptr_t(100 + ARow));
    };
    Grid->OnFreeItem = [&](TInputGrid*, int32_t ARow, void*, bool& CanFree) {
        freed.push_back(ARow);
        CanFree = true;
    };
    std::vector<std::pair<int32_t, TInputGridReason>> counts;
    Grid->OnRowCountChange = [&](TInputGrid*, int32_t Rows, TInputGridReason Reason) {
        counts.emplace_back(Rows, Reason);
    };
    Grid->SetRowCount(5);
    Grid->SetRowCount(7);
    // Growing from 5 to 7 only asks for the new rows 5 and 6.
    EXPECT_EQ(created, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    // New slots arrive empty.
    EXPECT_EQ(createdItems[5], nullptr);
    EXPECT_EQ(createdItems[6], nullptr);
    EXPECT_EQ(Grid->ItemAt(6), reinterpret_cast<void*>(intptr_t(106)));
    Grid->SetRowCount(3);
    // Shrinking to 3 offers rows 3 to 6 for freeing, in ascending order.
    EXPECT_EQ(freed, (std::vector<int32_t>{3, 4, 5, 6}));
    EXPECT_EQ(Grid->ItemCount(), 3);
    EXPECT_EQ(Grid->ItemAt(3), nullptr);
    // One count change per SetRowCount call.
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts.back(), std::make_pair(3, igrCountSetting));
    // The handlers capture the test's locals, and the grid outlives them until the fixture is
    // destroyed. Clearing OnFreeItem keeps that destruction from writing into a dead vector.
    Grid->OnFreeItem = nullptr;
}

TEST_F(InputGridTest, RowsWithoutAnItemFireNoValueEvents)
{
    struct TItem : TObject {
        int32_t Value = 0;
    };
    TObjPool<TItem> pool(true, false);
    // Three items in the pool.
    for (int i = 0; i < 3; ++i)
        pool.Add(new TItem);
    AddColumn(gctFixValue);
    // The external pool sets the row count to its own count, and each row's item is the pool entry
    // at that index.
    Grid->SetExternData(&pool);
    ASSERT_EQ(Grid->RowCount(), 3);
    EXPECT_EQ(Grid->ItemAt(2), pool[2]);
    std::vector<void*> asked;
    Grid->OnGetValue = [&](TInputGrid*, int32_t, int32_t, void* Item, int32_t& Value, bool& OK) {
        asked.push_back(Item);
        Value = 1;
        OK = true;
    };
    pool.SetCount(1);  // the owner shrinks its pool behind the grid's back
    // A row past the pool's new count reads as having no item.
    EXPECT_EQ(Grid->ItemAt(2), nullptr);
    EXPECT_EQ(Grid->GetCellText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(Grid->GetCellText(0, 2), QString());
    // Only row 0's item was asked for. Row 2 has no item, gets no event and shows empty.
    EXPECT_EQ(asked, (std::vector<void*>{pool[0]}));
    Show(200, 120);
    Shot();
    // Painting also asks only about the item that still exists.
    for (void* item : asked)
        EXPECT_EQ(item, pool[0]);
    // The template argument is needed because nullptr gives nothing to deduce TItem from.
    Grid->SetExternData<TItem>(nullptr);
    EXPECT_EQ(Grid->RowCount(), 0);
}

// ---- Rows ---------------------------------------------------------------------------

TEST_F(InputGridTest, MovedItemsCarryTheCurrentRow)
{
    AddColumn(gctEditText);
    Rows(5);
    std::vector<std::pair<int32_t, void*>> changed;
    Grid->OnChanged = [&](TInputGrid*, int32_t ACol, int32_t ARow, void* Item) {
        EXPECT_EQ(ACol, -1);
        changed.emplace_back(ARow, Item);
    };
    Grid->SetCurrentCell(0, 3, false, false);
    // Swaps rows 3 and 2. The current row follows its item to 2, and Changed(-1, 2) reports the
    // moved item.
    Grid->MoveItemUp();
    EXPECT_EQ(Grid->ItemAt(2), &Records[3]);
    EXPECT_EQ(Grid->ItemAt(3), &Records[2]);
    EXPECT_EQ(Grid->Row(), 2);
    EXPECT_EQ(changed, (std::vector<std::pair<int32_t, void*>>{{2, &Records[3]}}));
    // The current item goes to the last row, and the cursor goes with it.
    Grid->MoveItemToBottom();
    EXPECT_EQ(Grid->ItemAt(4), &Records[3]);
    EXPECT_EQ(Grid->Row(), 4);
    Grid->MoveItemDown();  // already last: nothing
    // The current item goes to row 0, and the rows above it shift down by one.
    Grid->MoveItemToTop();
    EXPECT_EQ(Grid->ItemAt(0), &Records[3]);
    EXPECT_EQ(Grid->ItemAt(1), &Records[0]);
    EXPECT_EQ(Grid->Row(), 0);
    Grid->MoveItemUp();  // already first: nothing
    Grid->Move(1, 3);  // a row between the two ends moves towards the start
    Grid->SetCurrentCell(0, 2, false, false);
    // With row 2 current, moving row 1 to row 3 shifts the current item up one, to row 1.
    Grid->Move(1, 3);
    EXPECT_EQ(Grid->Row(), 1);
    // Five reports, one for each call that actually moved an item.
    EXPECT_EQ(changed.size(), 5u);
}

// Pool item sorted by Value through CompareNamed.
struct TNamed : TObject {
    explicit TNamed(int V) : Value(V) {}
    int Value;
};

// Negative, zero or positive by Value, which gives ascending order.
int CompareNamed(TNamed* A, TNamed* B) { return A->Value - B->Value; }

TEST_F(InputGridTest, SortingThroughThePoolOrTheHandler)
{
    // A compare function is installed but sorting is off, so Add keeps the order 5, 3, 9, 1.
    TObjPool<TNamed> pool(CompareNamed, nullptr, true, false);
    pool.SetSorted(false);
    for (int v : {5, 3, 9, 1})
        pool.Add(new TNamed(v));
    AddColumn(gctFixValue);
    Grid->SetExternData(&pool);
    Grid->SetCurrentCell(0, 1, false, false);
    // Without OnSort, Sort uses the pool's compare and gives 1, 3, 5, 9.
    Grid->Sort();
    EXPECT_EQ(pool[0]->Value, 1);
    EXPECT_EQ(pool[3]->Value, 9);
    // Value 3 sat at row 1 both before and after the sort, so the current row stays 1.
    EXPECT_EQ(Grid->Row(), 1);
    // With Done set, the grid takes the handler's order and its row.
    Grid->OnSort = [](TInputGrid*, std::vector<void*>& Data, int32_t& ARow, bool& Done) {
        std::reverse(Data.begin(), Data.end());
        ARow = 2;
        Done = true;
    };
    Grid->Sort();
    EXPECT_EQ(pool[0]->Value, 9);
    // Grid and pool hold the same reversed order.
    EXPECT_EQ(Grid->ItemAt(3), pool[3]);
    EXPECT_EQ(Grid->Row(), 2);
    // Without Done, the handler's row is ignored and the current row stays 2.
    Grid->OnSort = [](TInputGrid*, std::vector<void*>&, int32_t& ARow, bool&) { ARow = 0; };
    Grid->Sort();
    EXPECT_EQ(Grid->Row(), 2);
    // The pool is a local that dies before the grid, so the grid lets go of it here.
    Grid->SetExternData<TNamed>(nullptr);
}

TEST_F(InputGridTest, AssignedItemsSetTheRowCountQuietly)
{
    AddColumn(gctEditText);
    int counts = 0;
    Grid->OnRowCountChange = [&](TInputGrid*, int32_t, TInputGridReason) { ++counts; };
    TObject objects[4];
    TStringList list;
    for (TObject& o : objects)
        list.AddObject(QStringLiteral("x"), &o);
    // Rows and items come from the list's objects, and no count event fires.
    Grid->AssignData(list);
    EXPECT_EQ(Grid->RowCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Grid->ItemAt(i), &objects[i]);
    EXPECT_EQ(counts, 0);
    std::vector<int32_t> freed;
    Grid->OnFreeItem = [&](TInputGrid*, int32_t ARow, void*, bool&) { freed.push_back(ARow); };
    // SetData offers each of the four old items for freeing. The row count stays 4, and row 1
    // comes back empty.
    Grid->SetData({&objects[3]});
    EXPECT_EQ(freed, (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(Grid->RowCount(), 4);
    EXPECT_EQ(Grid->ItemAt(1), nullptr);
    Grid->OnFreeItem = nullptr;
    Grid->SetRowTag(2, 77);
    EXPECT_EQ(Grid->GetRowTag(2), 77);
    // A row past the end has tag -1.
    EXPECT_EQ(Grid->GetRowTag(5), -1);
    Grid->SetRowTag(-1, 5);
    EXPECT_EQ(Grid->ItemCount(), 3);
}

// Every row event written down as "Name(args)", in firing order.
class GridRowEventsTest : public InputGridTest {
protected:
    // Installs every row handler. Tests call it after their setup, so setup events stay out of the
    // log.
    void Listen()
    {
        Grid->OnRowExit = [this](TInputGrid*, int32_t ARow, void*, bool& CanExit) {
            Log.push_back(QStringLiteral("RowExit(%1)").arg(ARow));
            // The answer comes from ExitAllowed, so a test can refuse leaving the row.
            CanExit = ExitAllowed;
        };
        Grid->OnRowEnter = [this](TInputGrid*, int32_t ARow, void*) {
            Log.push_back(QStringLiteral("RowEnter(%1)").arg(ARow));
        };
        Grid->OnChangeRow = [this](TInputGrid*, int32_t ARow, void*) {
            Log.push_back(QStringLiteral("ChangeRow(%1)").arg(ARow));
        };
        Grid->OnSelectedCell = [this](TInputGrid*, int32_t ACol, int32_t ARow) {
            Log.push_back(QStringLiteral("SelectedCell(%1,%2)").arg(ACol).arg(ARow));
        };
        Grid->OnInsert = [this](TInputGrid*, int32_t& ARow, void*&, bool& Allowed) {
            Log.push_back(QStringLiteral("Insert(%1)").arg(ARow));
            Allowed = InsertAllowed;
        };
        Grid->OnDelete = [this](TInputGrid*, int32_t ARow, void*, bool& Done) {
            Log.push_back(QStringLiteral("Delete(%1)").arg(ARow));
            Done = DeleteAllowed;
        };
        Grid->OnCreateItem = [this](TInputGrid*, int32_t ARow, void*& Item) {
            Log.push_back(QStringLiteral("CreateItem(%1)").arg(ARow));
            // An item that Add or Insert passed in is kept. Only empty slots get Spare.
            if (!Item)
                Item = &Spare;
        };
        Grid->OnFreeItem = [this](TInputGrid*, int32_t ARow, void*, bool&) {
            Log.push_back(QStringLiteral("FreeItem(%1)").arg(ARow));
        };
        Grid->OnRowCountChange = [this](TInputGrid*, int32_t Rows, TInputGridReason Reason) {
            // The reason is written as its integer value.
            Log.push_back(QStringLiteral("RowCountChange(%1,%2)").arg(Rows).arg(int(Reason)));
        };
        Grid->OnChanged = [this](TInputGrid*, int32_t ACol, int32_t ARow, void*) {
            Log.push_back(QStringLiteral("Changed(%1,%2)").arg(ACol).arg(ARow));
        };
    }
    // Log and the flags belong to this derived fixture and are destroyed before the base fixture's
    // Grid. Clearing these two handlers keeps the grid's own destruction from reaching them.
    void TearDown() override
    {
        Grid->OnFreeItem = nullptr;
        Grid->OnRowExit = nullptr;
    }
    // Event entries as "Name(args)".
    QStringList Log;
    // Answer of the row exit handler.
    bool ExitAllowed = true;
    // Answer of the insert handler.
    bool InsertAllowed = true;
    // Answer of the delete handler.
    bool DeleteAllowed = true;
    // Item given to rows created without one.
    TRecord Spare;
};

TEST_F(GridRowEventsTest, DeletingTheCurrentRowFiresInOrder)
{
    AddColumn(gctEditText);
    Rows(5);
    void* third = Grid->ItemAt(3);
    Grid->SetCurrentCell(0, 2, false, false);
    Listen();
    // Leaving row 2 is asked first, then the delete handler runs and the item is freed. The cursor
    // moves to row 3, the count drops to 4 with reason 2, Changed reports the new row, and
    // RowEnter comes last.
    ASSERT_TRUE(Grid->Delete());
    EXPECT_EQ(Log, QStringList({"RowExit(2)", "Delete(2)", "FreeItem(2)", "ChangeRow(3)", "SelectedCell(0,3)",
                                "RowCountChange(4,2)", "Changed(-1,3)", "RowEnter(3)"}));
    // Index 3 now holds the item that was in row 4, while the old row 3 slid down to 2.
    EXPECT_EQ(Grid->Row(), 3);
    EXPECT_EQ(Grid->ItemCount(), 4);
    EXPECT_EQ(Grid->ItemAt(2), third);

    // Deleting down to the last row leaves row 0 current.
    Grid->OnRowExit = nullptr;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Grid->Delete(0));
    EXPECT_EQ(Grid->RowCount(), 0);
    EXPECT_EQ(Grid->Row(), 0);
    // On an empty grid Delete(0) fails.
    EXPECT_FALSE(Grid->Delete(0));
}

TEST_F(GridRowEventsTest, AppendingEntersTheNewRowTwice)
{
    AddColumn(gctFixText);
    AddColumn(gctEditText);
    Rows(3);
    Listen();
    // Add(nullptr) appends. The insert handler sees row -1 for an append, and the item comes from
    // CreateItem.
    ASSERT_TRUE(Grid->Add(nullptr));
    // The new row is entered at column 0 and then again at column 1, the first column that takes
    // input, with Changed between the two.
    EXPECT_EQ(Log, QStringList({"RowExit(0)", "Insert(-1)", "CreateItem(3)", "RowCountChange(4,1)", "ChangeRow(3)",
                                "SelectedCell(0,3)", "RowEnter(3)", "Changed(-1,3)", "ChangeRow(3)",
                                "SelectedCell(1,3)", "RowEnter(3)"}));
    EXPECT_EQ(Grid->Row(), 3);
    EXPECT_EQ(Grid->Col(), 1);  // the first column that takes input
    EXPECT_EQ(Grid->ItemAt(3), &Spare);
}

TEST_F(GridRowEventsTest, InsertingPutsTheNewRowBeforeTheCurrentOne)
{
    AddColumn(gctEditText);
    Rows(5);
    Grid->SetCurrentCell(0, 3, false, false);
    Listen();
    TRecord added;
    // The new row goes in at the current index 3. The old row 3 moves to 4, and the current row
    // stays 3.
    ASSERT_TRUE(Grid->Insert(&added));
    EXPECT_EQ(Grid->ItemAt(3), &added);
    EXPECT_EQ(Grid->ItemAt(4), &Records[3]);
    EXPECT_EQ(Grid->Row(), 3);
    EXPECT_EQ(Grid->RowCount(), 6);
    // For an insert the handler sees the target row 3, where an append sees -1.
    EXPECT_TRUE(Log.contains(QStringLiteral("Insert(3)")));
}

TEST_F(GridRowEventsTest, RefusalsAndBadIndexesChangeNothing)
{
    AddColumn(gctEditText);
    // Insert into an empty grid fails, while Add works and stores its item.
    EXPECT_FALSE(Grid->Insert(&Spare));  // row 0 of an empty grid is no row
    EXPECT_EQ(Grid->RowCount(), 0);
    EXPECT_TRUE(Grid->Add(&Spare));
    EXPECT_EQ(Grid->RowCount(), 1);
    EXPECT_EQ(Grid->ItemAt(0), &Spare);

    // Rows(3) grows the grid from one row to three.
    Rows(3);
    Listen();
    struct TCase {
        const char* Name;
        bool Exit, Insert, Delete;
    };
    // Each case refuses one step. A refused row exit blocks both add and delete, the insert
    // handler blocks only the add, and the delete handler blocks only the delete.
    for (const TCase& c : {TCase{"row exit", false, true, true}, TCase{"insert handler", true, false, true},
                           TCase{"delete handler", true, true, false}}) {
        SCOPED_TRACE(c.Name);
        ExitAllowed = c.Exit;
        InsertAllowed = c.Insert;
        DeleteAllowed = c.Delete;
        const bool inserted = Grid->Add(nullptr);
        EXPECT_EQ(inserted, c.Exit && c.Insert);
        const bool deleted = Grid->Delete(0);
        EXPECT_EQ(deleted, c.Exit && c.Delete);
        EXPECT_EQ(Grid->RowCount(), 3 + int(inserted) - int(deleted));
        // The item count always follows the row count.
        EXPECT_EQ(Grid->ItemCount(), Grid->RowCount());
        // Back to three rows when only one of the two calls succeeded.
        if (inserted != deleted)
            Grid->SetRowCount(3);
    }
    ExitAllowed = true;
    // Insert needs an existing row, so 3 (equal to the count) and -2 fail. Delete(3) and
    // Delete(-1) fail too.
    EXPECT_FALSE(Grid->Insert(3, nullptr));
    EXPECT_FALSE(Grid->Insert(-2, nullptr));
    EXPECT_FALSE(Grid->Delete(3));
    EXPECT_FALSE(Grid->Delete(-1));
    EXPECT_EQ(Grid->RowCount(), 3);
}

TEST_F(GridRowEventsTest, UpdateHoldsBackRowEventsUntilItEnds)
{
    AddColumn(gctEditText);
    Rows(2);
    Grid->SetCurrentCell(0, 1, false, false);
    Listen();
    // BeginUpdate holds back the count and change events.
    Grid->BeginUpdate();
    ASSERT_TRUE(Grid->Add(nullptr));
    ASSERT_TRUE(Grid->Add(nullptr));
    EXPECT_FALSE(Log.contains(QStringLiteral("RowCountChange(3,1)")));
    EXPECT_FALSE(Log.filter(QStringLiteral("Changed(")).size() > 0);
    EXPECT_EQ(Grid->RowCount(), 4);
    // While updating, the current row is not moved to the new rows.
    EXPECT_EQ(Grid->Row(), 1);
    Log.clear();
    Grid->EndUpdate();
    // EndUpdate sends one count change with the final count of 4. It then makes row 0 current and
    // reports a change for it.
    EXPECT_EQ(Log, QStringList({"RowCountChange(4,1)", "ChangeRow(0)", "SelectedCell(0,0)", "RowEnter(0)",
                                "Changed(-1,0)"}));
    EXPECT_FALSE(Grid->Updating());
    Log.clear();
    Grid->EndUpdate();  // not updating: nothing
    EXPECT_TRUE(Log.isEmpty());
}

TEST_F(GridRowEventsTest, InsertedRowsSortWithAutoSort)
{
    AddColumn(gctEditText);
    Rows(3);
    Grid->SetAutoSort(true);
    Listen();
    TRecord first;
    // The handler moves &first to the front, keeps the rest in order, and sets Done.
    Grid->OnSort = [&](TInputGrid*, std::vector<void*>& AData, int32_t&, bool& Done) {
        Log.push_back(QStringLiteral("Sort"));
        std::stable_partition(AData.begin(), AData.end(), [&](void* p) { return p == &first; });
        Done = true;
    };
    ASSERT_TRUE(Grid->Add(&first));
    EXPECT_EQ(Grid->ItemAt(0), &first);
    EXPECT_EQ(Grid->Row(), 0);  // the new row went with its item
    // Sorting comes before Changed, so Changed reports the row the item sorted into.
    EXPECT_LT(Log.indexOf(QStringLiteral("Sort")), Log.indexOf(QStringLiteral("Changed(-1,0)")));
}

TEST_F(GridRowEventsTest, ClearOffersEveryItemOnce)
{
    AddColumn(gctEditText);
    AddColumn(gctEditText);
    Rows(4);
    Grid->SetCurrentCell(1, 2, false, false);
    Listen();
    Grid->Clear();
    // Each of the four items is offered for freeing once, in row order.
    EXPECT_EQ(Log.filter(QStringLiteral("FreeItem")),
              QStringList({"FreeItem(0)", "FreeItem(1)", "FreeItem(2)", "FreeItem(3)"}));
    EXPECT_EQ(Grid->RowCount(), 0);
    EXPECT_EQ(Grid->ItemCount(), 0);
    // Current cell, top row and left column all go back to 0.
    EXPECT_EQ(Grid->Col(), 0);
    EXPECT_EQ(Grid->Row(), 0);
    EXPECT_EQ(Grid->TopRow(), 0);
    EXPECT_EQ(Grid->LeftCol(), 0);
}

TEST_F(GridRowEventsTest, CopiedDataKeepsTheRowCount)
{
    AddColumn(gctEditText);
    Rows(3);
    Listen();
    TRecord a, b;
    // CopyData offers the three old items for freeing and fills the first two slots from the list.
    Grid->CopyData({&a, &b});
    // No create or count event: the row count stays 3, and the third slot is empty.
    EXPECT_EQ(Log, QStringList({"FreeItem(0)", "FreeItem(1)", "FreeItem(2)"}));
    EXPECT_EQ(Grid->RowCount(), 3);
    EXPECT_EQ(Grid->ItemAt(1), &b);
    EXPECT_EQ(Grid->ItemAt(2), nullptr);
}

TEST_F(GridRowEventsTest, CurrentItemRowAndColWriters)
{
    AddColumn(gctEditText);
    AddColumn(gctEditText);
    Rows(4);
    Listen();
    // SetCurrentItem finds the item's row and logs the row change and the cell selection, with no
    // RowEnter.
    Grid->SetCurrentItem(&Records[2]);
    EXPECT_EQ(Grid->Row(), 2);
    EXPECT_EQ(Log, QStringList({"ChangeRow(2)", "SelectedCell(0,2)"}));
    Log.clear();
    TRecord stranger;
    Grid->SetCurrentItem(&stranger);  // not in the list: stays
    Grid->SetCurrentItem(&Records[2]);  // already current: nothing
    EXPECT_TRUE(Log.isEmpty());
    // SetRow logs RowEnter as well.
    Grid->SetRow(3);
    EXPECT_EQ(Log, QStringList({"ChangeRow(3)", "SelectedCell(0,3)", "RowEnter(3)"}));
    Log.clear();
    Grid->SetRow(3);
    Grid->SetCol(1);
    // For both calls together only one ChangeRow/SelectedCell pair is logged.
    EXPECT_EQ(Log, QStringList({"ChangeRow(3)", "SelectedCell(1,3)"}));
    EXPECT_EQ(Grid->Col(), 1);
    // With exit allowed, CanLeaveGrid is true for either argument.
    EXPECT_TRUE(Grid->CanLeaveGrid(false));
    EXPECT_TRUE(Grid->CanLeaveGrid(true));
}

// ---- Focus ------------------------------------------------------------------------------

TEST_F(GridRowEventsTest, FocusEntersAndLeavesTheCurrentRow)
{
    QWidget window;
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    // The grid is placed in a real window next to another focusable widget, so focus can really
    // move between them.
    Grid->setParent(&window);
    other->move(0, 250);
    AddColumn(gctEditText);
    Rows(3);
    Grid->resize(200, 200);
    window.resize(300, 300);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    // Row 1 is made current before listening starts.
    Grid->SetCurrentCell(0, 1, false, false);
    Listen();
    Grid->OnEnter = [this](TObject*) { Log.push_back(QStringLiteral("Enter")); };
    Grid->OnExit = [this](TObject*) { Log.push_back(QStringLiteral("Exit")); };
    Grid->setFocus(Qt::TabFocusReason);
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Enter comes before RowEnter on the way in, and RowExit before Exit on the way out.
    EXPECT_EQ(Log, QStringList({"Enter", "RowEnter(1)", "RowExit(1)", "Exit"}));

    ExitAllowed = false;
    Grid->setFocus(Qt::TabFocusReason);
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(Grid->GridFocused());  // the row may not be left: the focus comes back
    ExitAllowed = true;
    Grid->OnEnter = nullptr;
    Grid->OnExit = nullptr;
    // Unparented again, so the window's destructor does not delete the grid the unique_ptr owns.
    Grid->setParent(nullptr);
}

// ---- Keyboard ------------------------------------------------------------------------

class GridKeysTest : public GridRowEventsTest {
protected:
    void SetUp() override
    {
        // The base SetUp creates the grid that the next line configures.
        GridRowEventsTest::SetUp();
        // The grid's own moves: no editor opens to take the keys first.
        Grid->OnCellCanEdit = [](TInputGrid*, int32_t, int32_t, void*, bool& CanEdit) { CanEdit = false; };
    }
    void Key(int K, Qt::KeyboardModifiers M = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, K, M);
        // A press only, sent straight to the grid.
        QApplication::sendEvent(Grid.get(), &e);
    }
    void ListenWithKeys()
    {
        Listen();
        // KeyDown is logged first, which shows where the key handler falls in the order.
        Grid->OnKeyDown = [this](TObject*, int&, TShiftState) { Log.push_back(QStringLiteral("KeyDown")); };
    }
};

TEST_F(GridKeysTest, DownMovesToTheNextRowOrAppends)
{
    AddColumn(gctEditText);
    Rows(3);
    Show(200, 200);
    Grid->SetCurrentCell(0, 1, false, false);
    ListenWithKeys();
    Key(Qt::Key_Down);
    // For keys, RowEnter comes before ChangeRow, which differs from the deletion order.
    EXPECT_EQ(Log, QStringList({"KeyDown", "RowExit(1)", "RowEnter(2)", "ChangeRow(2)", "SelectedCell(0,2)"}));
    Log.clear();
    Key(Qt::Key_Down);  // the last row without appending: nothing moves
    // On the last row, leaving is still asked for, although nothing moves.
    EXPECT_EQ(Log, QStringList({"KeyDown", "RowExit(2)"}));
    EXPECT_EQ(Grid->Row(), 2);

    Grid->SetOptions(Grid->Options() | igoAutoAppend);
    Log.clear();
    Key(Qt::Key_Down);
    // With igoAutoAppend, Down on the last row appends exactly as Add does.
    EXPECT_EQ(Log, QStringList({"KeyDown", "RowExit(2)", "Insert(-1)", "CreateItem(3)", "RowCountChange(4,1)",
                                "ChangeRow(3)", "SelectedCell(0,3)", "RowEnter(3)", "Changed(-1,3)", "ChangeRow(3)",
                                "SelectedCell(0,3)", "RowEnter(3)"}));
    EXPECT_EQ(Grid->Row(), 3);
}

TEST_F(GridKeysTest, CtrlDeleteKeepsTheCursorOnItsIndex)
{
    AddColumn(gctEditText);
    Rows(5);
    Show(200, 200);
    Grid->SetCurrentCell(0, 2, false, false);
    ListenWithKeys();
    Key(Qt::Key_Delete, Qt::ControlModifier);
    // The deletion sequence is followed by a move back to index 2, which now holds the old row 3's
    // item.
    EXPECT_EQ(Log, QStringList({"KeyDown", "RowExit(2)", "Delete(2)", "FreeItem(2)", "ChangeRow(3)",
                                "SelectedCell(0,3)", "RowCountChange(4,2)", "Changed(-1,3)", "RowEnter(3)",
                                "RowExit(3)", "RowEnter(2)", "ChangeRow(2)", "SelectedCell(0,2)"}));
    EXPECT_EQ(Grid->Row(), 2);
    EXPECT_EQ(Grid->ItemAt(2), &Records[3]);

    Key(Qt::Key_Delete);  // without Ctrl nothing
    EXPECT_EQ(Grid->RowCount(), 4);
    // Ctrl+Insert inserts at the current index 2. CreateItem supplies Spare, and the old item
    // moves to 3.
    Key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Grid->RowCount(), 5);
    EXPECT_EQ(Grid->Row(), 2);
    EXPECT_EQ(Grid->ItemAt(2), &Spare);
    EXPECT_EQ(Grid->ItemAt(3), &Records[3]);
}

TEST_F(GridKeysTest, TabInTheLastCellDependsOnWrapAndAppend)
{
    // Columns 0 and 1 are fixed and 2 and 3 take input.
    AddColumn(gctFixText);
    AddColumn(gctFixText);
    AddColumn(gctEditText);
    AddColumn(gctEditText);
    struct TCase {
        const char* Name;
        bool Wrap, AutoAppend;
        int32_t Rows, Col, Row;
    };
    // Starting from the last cell (3, 2): without options the cursor stays put. With wrap it goes
    // to the first input cell (2, 0). With append a new row 3 is added and entered at column 2.
    for (const TCase& c : {TCase{"neither", false, false, 3, 3, 2}, TCase{"wrap", true, false, 3, 2, 0},
                           TCase{"append", false, true, 4, 2, 3}}) {
        SCOPED_TRACE(c.Name);
        // Rows(3) rebuilds the rows with the same N, so Records keeps its storage.
        Rows(3);
        Grid->SetOptions(Grid->Options() | igoTabs | igoAppendOnTab);
        Grid->SetWrap(c.Wrap);
        Grid->SetAutoAppend(c.AutoAppend);
        Show(300, 200);
        Grid->SetCurrentCell(3, 2, false, false);
        Key(Qt::Key_Tab);
        EXPECT_EQ(Grid->RowCount(), c.Rows);
        EXPECT_EQ(Grid->Col(), c.Col);
        EXPECT_EQ(Grid->Row(), c.Row);
        // Cleared for the next case.
        Grid->SetRowCount(0);
    }
}

TEST_F(GridKeysTest, ColumnKeysSkipFixedColumnsAndStopAtTheEdges)
{
    // Fixed columns at 0, 1 and 3, input columns at 2 and 4.
    AddColumn(gctFixText);
    AddColumn(gctFixText);
    AddColumn(gctEditText);
    AddColumn(gctFixValue);
    AddColumn(gctEditText);
    Rows(3);
    Show(400, 200);
    Grid->SetCurrentCell(4, 1, false, false);
    struct TCase {
        int Key;
        Qt::KeyboardModifiers Mods;
        int32_t Col, Row;
    };
    // Traced from (4, 1): Home goes to the first input column 2, and Left stays there. Right skips
    // fixed column 3 to reach 4, and a second Right stays. Shift+Tab goes back to 2 and End to 4.
    // Ctrl+Home goes to (2, 0), and Up stays on row 0. Ctrl+End goes to (4, 2).
    const TCase cases[] = {
        {Qt::Key_Home, Qt::NoModifier, 2, 1},     {Qt::Key_Left, Qt::NoModifier, 2, 1},
        {Qt::Key_Right, Qt::NoModifier, 4, 1},    {Qt::Key_Right, Qt::NoModifier, 4, 1},
        {Qt::Key_Tab, Qt::ShiftModifier, 2, 1},   {Qt::Key_End, Qt::NoModifier, 4, 1},
        {Qt::Key_Home, Qt::ControlModifier, 2, 0}, {Qt::Key_Up, Qt::NoModifier, 2, 0},
        {Qt::Key_End, Qt::ControlModifier, 4, 2},
    };
    for (const TCase& c : cases) {
        Key(c.Key, c.Mods);
        EXPECT_EQ(Grid->Col(), c.Col) << c.Key;
        EXPECT_EQ(Grid->Row(), c.Row) << c.Key;
    }
    Grid->SetWrap(true);
    // With wrap, Down on the last row 2 goes to row 0.
    Key(Qt::Key_Down);
    EXPECT_EQ(Grid->Row(), 0);
}

TEST_F(GridKeysTest, RefusedRowExitBlocksTheKeys)
{
    AddColumn(gctEditText);
    Rows(4);
    Show(200, 200);
    Grid->SetCurrentCell(0, 1, false, false);
    ListenWithKeys();
    ExitAllowed = false;
    // While leaving is refused, none of these keys moves off row 1.
    for (int k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown}) {
        Key(k);
        EXPECT_EQ(Grid->Row(), 1);
    }
    Key(Qt::Key_Insert, Qt::ControlModifier);
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Grid->RowCount(), 4);
    // Ctrl+Insert and Ctrl+Delete change nothing, and no row is entered.
    EXPECT_TRUE(Log.filter(QStringLiteral("RowEnter")).isEmpty());
}

TEST_F(GridKeysTest, EnterStaysInTheGridAndEscapeGoesOn)
{
    AddColumn(gctEditText);
    Rows(2);
    for (int k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        // Ignored first, so acceptance afterwards shows only what the grid did with the key.
        e.ignore();
        QApplication::sendEvent(Grid.get(), &e);
        // Return and Enter are consumed. Escape is left unaccepted, so it can go on to the parent.
        EXPECT_EQ(e.isAccepted(), k != Qt::Key_Escape) << k;
        EXPECT_EQ(Grid->Row(), 0);
    }
}

// ---- Mouse ------------------------------------------------------------------------------

class GridMouseTest : public GridKeysTest {
protected:
    void Click(int32_t ACol, int32_t ARow, QEvent::Type Type = QEvent::MouseButtonPress)
    {
        const TRect r = Grid->CellBounds(ACol, ARow);
        // The centre of the cell.
        At(QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), Type);
    }
    void At(QPoint P, QEvent::Type Type = QEvent::MouseButtonPress)
    {
        // Sent to the viewport, which is where the grid takes mouse input.
        QMouseEvent e(Type, P, Grid->viewport()->mapToGlobal(P), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Grid->viewport(), &e);
    }
    void ListenWithMouse()
    {
        Listen();
        Grid->OnClick = [this](TObject*) { Log.push_back(QStringLiteral("Click")); };
        Grid->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            Log.push_back(QStringLiteral("MouseDown"));
        };
    }
};

TEST_F(GridMouseTest, ClickSelectsTheCellUnlessTheRowMayNotBeLeft)
{
    AddColumn(gctEditText);
    AddColumn(gctFixText);
    Rows(4);
    Show(300, 200);
    Grid->setFocus();
    ListenWithMouse();
    Click(1, 2);  // fixed columns take clicks
    // Click is logged before MouseDown.
    EXPECT_EQ(Log, QStringList({"RowExit(0)", "RowEnter(2)", "ChangeRow(2)", "SelectedCell(1,2)", "Click",
                                "MouseDown"}));
    EXPECT_EQ(Grid->Col(), 1);
    EXPECT_EQ(Grid->Row(), 2);

    ExitAllowed = false;
    Log.clear();
    Click(0, 3);
    // With leaving refused, the grid stays on (1, 2), but still reports ChangeRow and SelectedCell
    // for that cell.
    EXPECT_EQ(Log, QStringList({"RowExit(2)", "ChangeRow(2)", "SelectedCell(1,2)", "Click", "MouseDown"}));
    EXPECT_EQ(Grid->Row(), 2);
}

TEST_F(GridMouseTest, DoubleClickBelowTheRowsAppends)
{
    AddColumn(gctEditText);
    Rows(2);
    Show(300, 300);
    Grid->setFocus();
    const TRect last = Grid->CellBounds(0, 1);
    // Half a row below the last row.
    const QPoint below((last.Left + last.Right) / 2, last.Bottom + Grid->RowHeight() / 2 + 1);
    int doubles = 0;
    Grid->OnDblClick = [&](TObject*) { ++doubles; };
    At(below, QEvent::MouseButtonDblClick);
    EXPECT_EQ(Grid->RowCount(), 2);  // without AutoAppend it is a plain double click
    EXPECT_EQ(doubles, 1);
    Grid->SetAutoAppend(true);
    At(below, QEvent::MouseButtonDblClick);
    // With AutoAppend the double click appends and enters the new row 2. OnDblClick is not called.
    EXPECT_EQ(Grid->RowCount(), 3);
    EXPECT_EQ(Grid->Row(), 2);
    EXPECT_EQ(doubles, 1);
}

TEST_F(GridMouseTest, DraggingAHeaderBorderSizesTheColumn)
{
    AddColumn(gctEditText, 60);
    AddColumn(gctEditText, 60);
    Rows(3);
    Grid->SetOptions(Grid->Options() | igoColSizing);
    Show(300, 200);
    Grid->setFocus();
    // Row -1 addresses the header.
    const TRect header = Grid->CellBounds(0, -1);
    const int y = (header.Top + header.Bottom) / 2;
    const auto send = [&](QEvent::Type Type, int X, Qt::MouseButtons Buttons) {
        const QPoint p(X, y);
        QMouseEvent e(Type, p, Grid->viewport()->mapToGlobal(p), Qt::LeftButton, Buttons, Qt::NoModifier);
        QApplication::sendEvent(Grid->viewport(), &e);
    };
    // Hovering over a header border shows the split cursor.
    send(QEvent::MouseMove, header.Right, Qt::NoButton);
    EXPECT_EQ(Grid->viewport()->cursor().shape(), Qt::SplitHCursor);
    send(QEvent::MouseButtonPress, header.Right, Qt::LeftButton);
    // Pressing on the border starts column sizing.
    ASSERT_EQ(Grid->GridState(), igsColSizing);
    send(QEvent::MouseMove, header.Right + 30, Qt::LeftButton);
    const QImage shot = Shot();
    int dark = 0;
    for (int py = header.Bottom + 5; py < header.Bottom + 40; ++py)
        dark += qGray(shot.pixel(header.Right + 30, py)) < 60;
    EXPECT_GT(dark, 5);  // the dotted sizing line
    send(QEvent::MouseButtonRelease, header.Right + 30, Qt::NoButton);
    EXPECT_EQ(Grid->GridState(), igsNormal);
    // The column stores its width unscaled, while GetColWidths returns scaled pixels. The drag
    // added 30 screen pixels.
    EXPECT_EQ(Grid->Columns()->Items(0)->Width(), UnscaleFromDPI(Grid->GetColWidths(0)));
    EXPECT_EQ(Grid->GetColWidths(0), ScaleToDPI(60) + 30);

    // Dragged to the column's own start the width stays.
    const int before = Grid->Columns()->Items(0)->Width();
    const TRect now = Grid->CellBounds(0, -1);
    send(QEvent::MouseButtonPress, now.Right, Qt::LeftButton);
    send(QEvent::MouseMove, now.Left - 1, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, now.Left - 1, Qt::NoButton);
    // Dragged to the left of the column's start, the width stays as it was.
    EXPECT_EQ(Grid->Columns()->Items(0)->Width(), before);

    // Losing the mouse ends the sizing without a new width.
    send(QEvent::MouseButtonPress, now.Right, Qt::LeftButton);
    QEvent ungrab(QEvent::UngrabMouse);
    QApplication::sendEvent(Grid->viewport(), &ungrab);
    EXPECT_EQ(Grid->GridState(), igsNormal);
    send(QEvent::MouseButtonRelease, now.Right + 20, Qt::NoButton);
    // After the ungrab a release changes nothing.
    EXPECT_EQ(Grid->Columns()->Items(0)->Width(), before);
}

// ---- Geometry and scrolling --------------------------------------------------------

TEST_F(InputGridTest, MouseCoordAndHiddenColumns)
{
    AddColumn(gctEditText, 40);
    AddColumn(gctEditText, 40)->SetVisible(false);
    AddColumn(gctEditText, 40);
    Rows(3);
    Show(300, 150);
    // (5, 5) lies in the header, so it hits no cell.
    EXPECT_EQ(Grid->MouseCoord(5, 5), (TGridCoord{-1, -1}));
    const TRect first = Grid->CellBounds(0, 0);
    EXPECT_EQ(Grid->MouseCoord(first.Left + 1, first.Top + 1), (TGridCoord{0, 0}));
    // Column 2 starts right after column 0's line: its left edge is column 2.
    const TRect third = Grid->CellBounds(2, 0);
    // 40 pixels of column 0 plus one line: the hidden column takes no room.
    EXPECT_EQ(third.Left, 41);
    EXPECT_EQ(Grid->MouseCoord(third.Left, third.Top), (TGridCoord{2, 0}));
    // Right of the last column there is no cell.
    EXPECT_EQ(Grid->MouseCoord(250, third.Top), (TGridCoord{-1, -1}));
    EXPECT_EQ(Grid->GetColWidths(1), 0);
    try {
        // Index ColCount is one past the last column.
        Grid->SetColWidths(Grid->ColCount(), 10);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Gitterindex außerhalb des zulässigen Bereichs"));
    }
    Grid->SetColWidths(0, 60);
    EXPECT_EQ(Grid->GetColWidths(0), 60);
}

TEST_F(InputGridTest, OneColumnScrollsByPixels)
{
    Grid->SetScrollBars(ssBoth);
    AddColumn(gctEditText, 500);
    Rows(2);
    Show(200, 100);
    // A single column scrolls by pixels, up to its width less the viewport's.
    const int32_t largest = 500 - Grid->viewport()->width();
    ASSERT_GT(largest, 0);
    Grid->HandleScrollRequest(Qt::Horizontal, scBottom, 0, false);
    EXPECT_EQ(Grid->ColOffset(), largest);
    EXPECT_EQ(Grid->horizontalScrollBar()->maximum(), largest);
    EXPECT_EQ(Grid->horizontalScrollBar()->value(), largest);
    Grid->HandleScrollRequest(Qt::Horizontal, scTop, 0, false);
    EXPECT_EQ(Grid->ColOffset(), 0);
}

TEST_F(InputGridTest, WideGridBarsRunTo127)
{
    Grid->SetScrollBars(ssBoth);
    for (int i = 0; i < 10; ++i)
        AddColumn(gctEditText, 60);
    Rows(40);
    Show(300, 200);
    QScrollBar* h = Grid->horizontalScrollBar();
    QScrollBar* v = Grid->verticalScrollBar();
    // With many cells both bars run from 0 to 127, whatever the row and column counts.
    EXPECT_EQ(h->maximum(), 127);
    EXPECT_EQ(v->maximum(), 127);
    Grid->HandleScrollRequest(Qt::Vertical, scBottom, 0, false);
    EXPECT_EQ(v->value(), 127);
    // The left column and top row at which the last cell is just fully visible.
    const TGridCoord last = Grid->LastScrollStart(9, 39);
    EXPECT_EQ(Grid->TopRow(), last.Y);
    // At the bottom, row 39 is the last visible row.
    EXPECT_EQ(Grid->VisibleRowCount() + Grid->TopRow(), 40);
    Grid->HandleScrollRequest(Qt::Vertical, scLineUp, 0, false);
    // Line up moves by exactly one row.
    EXPECT_EQ(Grid->TopRow(), last.Y - 1);
    Grid->HandleScrollRequest(Qt::Horizontal, scPageDown, 0, false);
    EXPECT_GT(Grid->LeftCol(), 0);
    // Bar position 127 maps to the last start column.
    Grid->HandleScrollRequest(Qt::Horizontal, scPosition, 127, false);
    EXPECT_EQ(Grid->LeftCol(), last.X);
    EXPECT_EQ(h->value(), 127);
    // With true, making (0, 0) current scrolls back to it, and the bar follows.
    Grid->SetCurrentCell(0, 0, true, false);
    EXPECT_EQ(Grid->LeftCol(), 0);
    EXPECT_EQ(Grid->TopRow(), 0);
    EXPECT_EQ(v->value(), 0);
}

TEST_F(InputGridTest, BarsAndWheelScrollByRows)
{
    Grid->SetScrollBars(ssBoth);
    AddColumn(gctEditText, 60);
    Rows(40);
    Show(200, 200);
    int moved = 0;
    Grid->OnTopLeftChanged = [&](TObject*) { ++moved; };
    QScrollBar* v = Grid->verticalScrollBar();
    v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Grid->TopRow(), 1);
    const int32_t last = Grid->LastScrollStart(0, 39).Y;
    // The bar value is scaled to 0..127: top row 1 of last gives MulDiv(1, 127, last).
    EXPECT_EQ(v->value(), MulDiv(1, 127, last));
    v->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(Grid->TopRow(), last);
    EXPECT_EQ(v->value(), 127);
    v->triggerAction(QAbstractSlider::SliderPageStepSub);
    // Paging up from the end puts the old top row at the bottom of the view.
    EXPECT_EQ(Grid->TopRow() + Grid->VisibleRowCount() - 1, last);
    Grid->SetTopRow(5);
    // -240 is two wheel notches of 120, one row each: 5 becomes 7.
    QWheelEvent down(QPointF(20, 40), QPointF(20, 40), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid->viewport(), &down);
    EXPECT_EQ(Grid->TopRow(), 7);
    bool handled = true;
    // A handler that claims the wheel stops the grid's own scrolling.
    Grid->OnMouseWheelUp = [&](TObject*, TShiftState, QPoint, bool& Handled) { Handled = handled; };
    QWheelEvent up(QPointF(20, 40), QPointF(20, 40), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(Grid->viewport(), &up);
    EXPECT_EQ(Grid->TopRow(), 7);
    handled = false;
    QApplication::sendEvent(Grid->viewport(), &up);
    // Unclaimed, wheel up scrolls one row.
    EXPECT_EQ(Grid->TopRow(), 6);
    EXPECT_EQ(moved, 7);
}

TEST_F(InputGridTest, RightToLeftMirrorsCellsAndHits)
{
    AddColumn(gctEditText, 60);
    AddColumn(gctEditText, 60);
    Rows(2);
    Grid->setLayoutDirection(Qt::RightToLeft);
    Show(300, 120);
    const TRect first = Grid->CellBounds(0, 0);
    // The first column stands at the right, from 240 to 300.
    EXPECT_EQ(first.Right, 300);
    EXPECT_EQ(first.Left, 240);
    // The second column ends at 239, where the line between the two is drawn.
    EXPECT_EQ(Grid->CellBounds(1, 0).Right, 239);
    EXPECT_EQ(Grid->MouseCoord(295, first.Top + 2), (TGridCoord{0, 0}));
    EXPECT_EQ(Grid->MouseCoord(238, first.Top + 2), (TGridCoord{1, 0}));
    const QImage image = Shot();
    const TRect second = Grid->CellBounds(0, 1);
    // The line at 239 is silver, the cell interior at 245 white, and the line above the row silver
    // too.
    EXPECT_EQ(image.pixel(239, second.Top + 3), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(image.pixel(245, second.Top + 3), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(245, second.Top - 1), qRgb(0xC0, 0xC0, 0xC0));
}

// ---- Pixels ------------------------------------------------------------------------

QRgb Rgb(TColor C) { return ColorToQColor(C).rgb() | 0xFF000000; }

TEST_F(InputGridTest, PlainHeaderHasButtonFaceAndBlackLines)
{
    Grid->SetGradientFill(false);
    Grid->SetFixedColor(clBtnFace);
    AddColumn(gctEditText, 60);
    AddColumn(gctEditText, 60);
    Rows(2);
    Show(300, 120);
    const QImage image = Shot();
    const int header = ScaleToDPI(Grid->FixedHeight());
    // Rgb, defined above, forces alpha to 0xFF, so the colour compares equal to an RGB32 pixel.
    EXPECT_EQ(image.pixel(30, header / 2), Rgb(clBtnFace));
    EXPECT_EQ(image.pixel(60, header / 2), qRgb(0, 0, 0));   // the line after column 0
    EXPECT_EQ(image.pixel(30, header), qRgb(0, 0, 0));       // the line below the header
    // Right of the columns the header strip is button face as well.
    EXPECT_EQ(image.pixel(250, header / 2), Rgb(clBtnFace));
}

TEST_F(InputGridTest, GradientHeaderRunsFromWhiteAndNamesEachColumn)
{
    AddColumn(gctEditText, 60);
    AddColumn(gctEditText, 60);
    AddColumn(gctEditText, 60);
    Rows(1);
    std::vector<int32_t> headers;
    Grid->OnDrawHeader = [&](TInputGrid*, int32_t ACol, int32_t ARow, void* Item, QPainter*, TRect, TGridDrawState,
                             bool& Drawed) {
        EXPECT_EQ(ARow, -1);
        EXPECT_EQ(Item, nullptr);
        headers.push_back(ACol);
        Drawed = true;
    };
    Show(300, 120);
    // Cleared after Show, so only the headers painted for Shot count.
    headers.clear();
    const QImage image = Shot();
    const int header = ScaleToDPI(Grid->FixedHeight());
    // Past the raised edge at the top, the gradient starts near white and
    // ends at its end colour.
    EXPECT_GE(qRed(image.pixel(30, 1)), 0xF8);
    EXPECT_NEAR(qRed(image.pixel(30, header - 2)), 0xD6, 6);
    // Right of the columns the gradient ends are exact: 0xFF at the top and the end colour 0xD6 at
    // the bottom.
    EXPECT_EQ(qRed(image.pixel(250, 0)), 0xFF);
    EXPECT_EQ(qRed(image.pixel(250, header - 1)), 0xD6);
    EXPECT_EQ(image.pixel(60, header / 2), qRgb(255, 255, 255));  // white fixed line
    // Once per column, in order.
    EXPECT_EQ(headers, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(InputGridTest, DataLinesDependOnTheGridColour)
{
    AddColumn(gctEditText, 60);
    AddColumn(gctEditText, 60);
    Rows(3);
    Show(300, 150);
    const TRect cell = Grid->CellBounds(0, 1);
    QImage image = Shot();
    // Data lines default to silver C0.
    EXPECT_EQ(image.pixel(cell.Right, cell.Top + 3), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(image.pixel(cell.Left + 3, cell.Bottom), qRgb(0xC0, 0xC0, 0xC0));
    // With a silver grid colour the lines become 0x80 grey and the cells silver.
    Grid->SetColor(clSilver);
    image = Shot();
    EXPECT_EQ(image.pixel(cell.Right, cell.Top + 3), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixel(cell.Left + 3, cell.Top + 3), qRgb(0xC0, 0xC0, 0xC0));
    // Without the data line options the lines take the grid's colour.
    Grid->SetColor(clWhite);
    // Only the fixed-line options are left set.
    Grid->SetOptions(igoFixedVertLine | igoFixedHorzLine);
    image = Shot();
    EXPECT_EQ(image.pixel(cell.Right, cell.Top + 3), qRgb(255, 255, 255));
}

TEST_F(InputGridTest, WideLinesCoverTheirWholeWidth)
{
    Grid->SetGridLineWidth(3);
    AddColumn(gctEditText, 60);
    AddColumn(gctEditText, 60);
    Rows(2);
    Show(300, 150);
    const QImage image = Shot();
    const TRect cell = Grid->CellBounds(0, 0);
    // A 3-pixel line covers Right through Right + 2.
    for (int dx = 0; dx < 3; ++dx)
        EXPECT_EQ(image.pixel(cell.Right + dx, cell.Top + 5), qRgb(0xC0, 0xC0, 0xC0)) << dx;
    // The next column starts after the line's full width.
    EXPECT_EQ(Grid->CellBounds(1, 0).Left, cell.Right + 3);
    EXPECT_EQ(image.pixel(cell.Right + 3 + 5, cell.Top + 5), qRgb(255, 255, 255));
}

TEST_F(InputGridTest, RowSelectHighlightsTheCurrentRowWhileFocused)
{
    AddColumn(gctEditText, 60);
    AddColumn(gctEditText, 60);
    AddColumn(gctEditText, 60);
    Rows(3);
    Grid->SetOptions(Grid->Options() | igoRowSelect);
    // The grid's own highlight, not covered by an editor.
    Grid->OnCellCanEdit = [](TInputGrid*, int32_t, int32_t, void*, bool& CanEdit) { CanEdit = false; };
    Show(300, 150);
    Grid->SetCurrentCell(1, 1, true, false);
    Grid->setFocus();
    QImage image = Shot();
    for (int col = 0; col < 3; ++col) {
        const TRect r = Grid->CellBounds(col, 1);
        // Every cell of the current row is highlighted, and the row below stays white.
        EXPECT_EQ(image.pixel(r.Left + 3, r.Top + 3), Rgb(clHighlight)) << col;
        const TRect other = Grid->CellBounds(col, 2);
        EXPECT_EQ(image.pixel(other.Left + 3, other.Top + 3), qRgb(255, 255, 255)) << col;
    }
    Grid->clearFocus();
    image = Shot();
    const TRect r = Grid->CellBounds(0, 1);
    // Without focus the current row shows button face.
    EXPECT_EQ(image.pixel(r.Left + 3, r.Top + 3), Rgb(clBtnFace));
}

TEST_F(InputGridTest, ColourCellsShowTheCheckerboardUnderTranslucentColours)
{
    AddColumn(gctColorBox, 60);
    Rows(2);
    Show(200, 120);
    const TRect cell = Grid->CellBounds(0, 1);
    // Without OnGetColor the swatch is the bare checkerboard.
    QImage image = Shot();
    int grey = 0, white = 0;
    // The one-pixel cell edge is skipped, so only the swatch is scanned.
    for (int y = cell.Top + 1; y < cell.Bottom - 1; ++y)
        for (int x = cell.Left + 1; x < cell.Right - 1; ++x) {
            const QRgb p = image.pixel(x, y);
            grey += p == qRgb(0x80, 0x80, 0x80);
            white += p == qRgb(0xFF, 0xFF, 0xFF);
            // Every scanned pixel is one of the two checker colours.
            ASSERT_TRUE(p == qRgb(0x80, 0x80, 0x80) || p == qRgb(0xFF, 0xFF, 0xFF)) << x << "," << y;
        }
    EXPECT_GT(grey, 100);
    EXPECT_GT(white, 100);
    // ARGB 0x80FF0000: red at alpha 0x80.
    Grid->OnGetColor = [](TInputGrid*, int32_t, int32_t, void*, uint32_t& Color) { Color = 0x80FF0000; };
    image = Shot();
    bool overWhite = false;
    for (int y = cell.Top + 1; y < cell.Bottom - 1; ++y)
        for (int x = cell.Left + 1; x < cell.Right - 1; ++x) {
            const QRgb p = image.pixel(x, y);
            // Over white, green blends to about 255 · (1 − 128/255) ≈ 127. Over grey 0x80 it is
            // about 64, below 0x60, so this test picks out the pixels over white squares.
            if (qGreen(p) > 0x60) {
                overWhite = true;
                EXPECT_EQ(qRed(p), 255);
                EXPECT_NEAR(qGreen(p), 127, 1);
                EXPECT_NEAR(qBlue(p), 127, 1);
            }
        }
    EXPECT_TRUE(overWhite);
}

TEST_F(InputGridTest, ShowRowRefusedPaintsTheRowEmpty)
{
    AddColumn(gctFixText, 80);
    Rows(2);
    Grid->SetGradientFill(false);
    std::vector<int32_t> asked;
    Grid->OnGetText = [&](TInputGrid*, int32_t, int32_t ARow, void*, QString& Text, bool& OK) {
        asked.push_back(ARow);
        Text = QStringLiteral("WWWW");
        OK = true;
    };
    // Row 1 may not be shown.
    Grid->OnShowRow = [](TInputGrid*, int32_t ARow, void*, bool& CanShow) { CanShow = ARow != 1; };
    Show(200, 120);
    asked.clear();
    Shot();
    // The refused row is painted without asking for its text.
    EXPECT_EQ(asked, (std::vector<int32_t>{0}));
}

// ---- Editors ----------------------------------------------------------------------------

// A focused grid whose records hold a text and a check state; the value
// events are written down next to the row events.
class GridEditTest : public GridRowEventsTest {
protected:
    void ShowFocused(int32_t Rows)
    {
        // One check state per row, all unticked at first.
        Checks.assign(Rows, false);
        // The parameter named Rows hides the fixture method, hence this->Rows.
        this->Rows(Rows);
        for (int32_t i = 0; i < Rows; ++i)
            Records[i].Text = QStringLiteral("r%1").arg(i);
        Grid->OnGetText = [this](TInputGrid*, int32_t, int32_t ARow, void*, QString& Text, bool&) {
            Log.push_back(QStringLiteral("GetText"));
            Text = Records[ARow].Text;
        };
        Grid->OnSetText = [this](TInputGrid*, int32_t, int32_t ARow, void*, const QString& Text, bool& Accept) {
            Log.push_back(QStringLiteral("SetText(%1)").arg(Text));
            Accept = SetAccepted;
            if (Accept)
                Records[ARow].Text = Text;
        };
        Grid->OnGetCheck = [this](TInputGrid*, int32_t, int32_t ARow, void*, bool& Checked, bool&) {
            Log.push_back(QStringLiteral("GetCheck"));
            Checked = Checks[ARow];
        };
        Grid->OnSetCheck = [this](TInputGrid*, int32_t, int32_t ARow, void*, bool Checked, bool&) {
            Log.push_back(QStringLiteral("SetCheck(%1)").arg(Checked));
            Checks[ARow] = Checked;
        };
        // Logs the question but leaves CanEdit as it came, so editors open.
        Grid->OnCellCanEdit = [this](TInputGrid*, int32_t, int32_t, void*, bool&) {
            Log.push_back(QStringLiteral("CellCanEdit"));
        };
        Grid->resize(300, 200);
        Grid->show();
        Grid->activateWindow();
        Grid->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // The grid has focus before the editor is shown, so the editor gets the focus.
        Grid->SetEditorVisible(true);
    }
    // The editor is the focus widget. Null when the focus is not on a line edit.
    QLineEdit* Edit() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    // A key as the user types it: to the widget with the focus.
    void Type(int K, const QString& Text = QString(), Qt::KeyboardModifiers M = Qt::NoModifier)
    {
        // To the editor while it has focus, otherwise to the grid.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Grid.get();
        QKeyEvent e(QEvent::KeyPress, K, M, Text);
        QApplication::sendEvent(target, &e);
    }
    void ClickCell(int32_t ACol, int32_t ARow)
    {
        const TRect r = Grid->CellBounds(ACol, ARow);
        const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QMouseEvent e(QEvent::MouseButtonPress, p, Grid->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(Grid->viewport(), &e);
    }
    std::vector<bool> Checks;
    bool SetAccepted = true;
};

TEST_F(GridEditTest, ChangedTextIsStoredBeforeTheRowIsLeft)
{
    AddColumn(gctEditText, 80);
    ShowFocused(4);
    Grid->SetCurrentCell(0, 1, false, false);
    ASSERT_NE(Edit(), nullptr);
    // Opening the editor loads the text through OnGetText and selects all of it.
    EXPECT_EQ(Edit()->text(), QStringLiteral("r1"));
    EXPECT_EQ(Edit()->selectedText(), QStringLiteral("r1"));
    Edit()->setText(QStringLiteral("neu"));
    Listen();
    Log.clear();
    Grid->OnKeyDown = [this](TObject*, int&, TShiftState) { Log.push_back(QStringLiteral("KeyDown")); };
    Type(Qt::Key_Down);
    EXPECT_EQ(Log, QStringList({"KeyDown", "SetText(neu)", "Changed(0,1)", "RowExit(1)", "RowEnter(2)", "ChangeRow(2)",
                                "SelectedCell(0,2)", "CellCanEdit", "GetText"}));
    EXPECT_EQ(Records[1].Text, QStringLiteral("neu"));
    EXPECT_EQ(Grid->Row(), 2);

    // Retyped to its starting text, the editor stores nothing.
    Edit()->setText(QStringLiteral("x"));
    // The editor compares against the text it started with, not against the typing in between.
    Edit()->setText(QStringLiteral("r2"));
    Log.clear();
    Type(Qt::Key_Up);
    EXPECT_TRUE(Log.filter(QStringLiteral("SetText")).isEmpty());
    EXPECT_TRUE(Log.filter(QStringLiteral("Changed")).isEmpty());
}

TEST_F(GridEditTest, RefusedTextKeepsTheEditorOpenUntilEscape)
{
    AddColumn(gctEditText, 80);
    ShowFocused(3);
    Grid->SetCurrentCell(0, 1, false, false);
    Edit()->setText(QStringLiteral("falsch"));
    SetAccepted = false;
    Listen();
    Log.clear();
    Type(Qt::Key_Down);
    // After the refused SetText nothing else happens: no row exit and no move.
    EXPECT_EQ(Log, QStringList({"SetText(falsch)"}));
    EXPECT_EQ(Grid->Row(), 1);
    ASSERT_TRUE(Grid->EditorVisible());
    EXPECT_EQ(Edit()->text(), QStringLiteral("falsch"));

    Type(Qt::Key_Escape);
    EXPECT_FALSE(Grid->EditorVisible());
    // Escape drops the typed text, and the record keeps its old value.
    EXPECT_EQ(Records[1].Text, QStringLiteral("r1"));
    EXPECT_EQ(Grid->GetCellText(0, 1), QStringLiteral("r1"));
    // Focus goes back to the grid.
    EXPECT_TRUE(Grid->hasFocus());
}

TEST_F(GridEditTest, CaretDecidesWhetherSideKeysLeaveTheCell)
{
    AddColumn(gctEditText, 80);
    AddColumn(gctEditText, 80);
    ShowFocused(2);
    struct TCase {
        int Key;
        bool WholeSelected;
        int32_t Col;
    };
    // Whole text selected: Right and End leave, Left and Home stay; a caret
    // at the start lets Left and Home go.
    const TCase cases[] = {{Qt::Key_Right, true, 1}, {Qt::Key_End, true, 1},  {Qt::Key_Left, true, 1},
                           {Qt::Key_Home, true, 1},  {Qt::Key_Left, false, 0}, {Qt::Key_Right, false, 0}};
    for (const TCase& c : cases) {
        ASSERT_NE(Edit(), nullptr);
        if (c.WholeSelected)
            Edit()->selectAll();
        else
            Edit()->setCursorPosition(0);
        Type(c.Key);
        EXPECT_EQ(Grid->Col(), c.Col) << c.Key;
    }
    Edit()->selectAll();
    Type(Qt::Key_Left);
    // Left with the whole text selected collapses the selection instead of leaving the cell.
    EXPECT_FALSE(Edit()->hasSelectedText());
    EXPECT_EQ(Grid->Col(), 0);
}

TEST_F(GridEditTest, TypingOpensTheEditorWithTheCharacter)
{
    AddColumn(gctEditText, 80);
    ShowFocused(2);
    Grid->SetOptions(Grid->Options() | igoNoAutoEdit);
    Grid->SetCurrentCell(0, 1, false, false);
    EXPECT_FALSE(Grid->EditorVisible());
    // Under igoNoAutoEdit a typed character does not open the editor.
    Type(Qt::Key_unknown, QStringLiteral("ł"));
    EXPECT_FALSE(Grid->EditorVisible());

    // F2 opens and closes under igoNoAutoEdit.
    Type(Qt::Key_F2);
    ASSERT_TRUE(Grid->EditorVisible());
    Type(Qt::Key_F2);
    EXPECT_FALSE(Grid->EditorVisible());

    Grid->SetOptions(Grid->Options() & ~igoNoAutoEdit);
    Type(Qt::Key_Escape);
    EXPECT_FALSE(Grid->EditorVisible());
    Type(Qt::Key_7, QStringLiteral("7"));
    QApplication::processEvents();  // the key reaches the editor posted
    ASSERT_TRUE(Grid->EditorVisible());
    ASSERT_NE(Edit(), nullptr);
    // The typed character becomes the editor's text.
    EXPECT_EQ(Edit()->text(), QStringLiteral("7"));
}

TEST_F(GridEditTest, ReadOnlyAndEditorSwitchesOpenAndClose)
{
    AddColumn(gctEditText, 80);
    ShowFocused(2);
    ASSERT_TRUE(Grid->EditorVisible());
    // Read-only closes the editor and keeps it from reopening.
    Grid->SetReadOnly(true);
    EXPECT_FALSE(Grid->EditorVisible());
    Grid->SetEditorVisible(true);
    EXPECT_FALSE(Grid->EditorVisible());
    Grid->SetReadOnly(false);
    // Clearing read-only reopens the editor that was asked for.
    EXPECT_TRUE(Grid->EditorVisible());

    // A refused value keeps the grid editable.
    Edit()->setText(QStringLiteral("x"));
    SetAccepted = false;
    Grid->SetReadOnly(true);
    // A refused value blocks the switch to read-only.
    EXPECT_FALSE(Grid->ReadOnly());
    SetAccepted = true;
    Grid->SetEditorVisible(false);
    EXPECT_FALSE(Grid->EditorVisible());
    // Closing the editor with the value accepted stores it.
    EXPECT_EQ(Records[0].Text, QStringLiteral("x"));
}

TEST_F(GridEditTest, ClickIntoACheckBoxTicksItAtOnce)
{
    AddColumn(gctEditText, 80);
    AddColumn(gctCheckBox, 40);
    ShowFocused(3);
    Grid->SetCurrentCell(0, 0, false, false);
    Listen();
    Log.clear();
    Grid->OnClick = [this](TObject*) { Log.push_back(QStringLiteral("Click")); };
    Grid->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
        Log.push_back(QStringLiteral("MouseDown"));
    };
    ClickCell(1, 2);
    EXPECT_EQ(Log, QStringList({"RowExit(0)", "RowEnter(2)", "ChangeRow(2)", "SelectedCell(1,2)", "CellCanEdit",
                                "GetCheck", "SetCheck(1)", "Click", "MouseDown"}));
    EXPECT_TRUE(Checks[2]);

    // Space toggles back; leaving stores the state and reports the change.
    Type(Qt::Key_Space, QStringLiteral(" "));
    Log.clear();
    Type(Qt::Key_Up);
    // Leaving the row stores the state and reports the change first.
    EXPECT_EQ(Log.mid(0, 2), QStringList({"SetCheck(0)", "Changed(1,2)"}));
    EXPECT_FALSE(Checks[2]);

    // A refusing row exit toggles nothing.
    ExitAllowed = false;
    ClickCell(1, 0);
    EXPECT_FALSE(Checks[0]);
    // Up had moved the cursor to row 1. With leaving refused it stays there, and row 0's check is
    // not ticked.
    EXPECT_EQ(Grid->Row(), 1);
}

TEST_F(GridEditTest, ValuesReachTheEditCellAndSortFirst)
{
    AddColumn(gctEditText, 80);
    // Change events on column 1 fire ChangeText for each keystroke.
    AddColumn(gctEditText, 80)->SetChangeEvents(true);
    ShowFocused(3);
    Grid->SetAutoSort(true);
    Grid->SetSortColumn(1);
    Listen();
    Log.clear();
    Grid->OnSort = [this](TInputGrid*, std::vector<void*>&, int32_t&, bool&) { Log.push_back(QStringLiteral("Sort")); };
    Grid->OnChangeText = [this](TInputGrid*, int32_t ACol, int32_t ARow, void*, const QString& Text) {
        Log.push_back(QStringLiteral("ChangeText(%1,%2,%3)").arg(ACol).arg(ARow).arg(Text));
    };
    Type(Qt::Key_Right);
    Log.clear();
    Type(Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(Log, QStringList({"ChangeText(1,0,a)"}));
    Log.clear();
    Type(Qt::Key_Left, QString(), Qt::ControlModifier);
    // Ctrl+Left stores the text, sorts because column 1 is the sort column, and then reports the
    // change.
    EXPECT_EQ(Log.mid(0, 3), QStringList({"SetText(a)", "Sort", "Changed(1,0)"}));

    Edit()->setText(QStringLiteral("b"));
    Log.clear();
    Type(Qt::Key_Right, QString(), Qt::ControlModifier);
    // Column 0 is not the sort column, so storing there does not sort.
    EXPECT_EQ(Log.mid(0, 2), QStringList({"SetText(b)", "Changed(0,0)"}));
}

TEST_F(GridEditTest, EditButtonRunsOnCtrlEnterAndAClickOnItsStrip)
{
    AddColumn(gctEditButton, 120);
    ShowFocused(2);
    int clicks = 0;
    Grid->OnBtnClick = [&clicks](TInputGrid*, int32_t, int32_t ARow, void*, QString& Text) {
        ++clicks;
        Text = QStringLiteral("%1:%2").arg(Text).arg(ARow);
    };
    ASSERT_NE(Edit(), nullptr);
    // Ctrl+Return runs OnBtnClick with the editor text. Its result replaces the text and is
    // selected.
    Type(Qt::Key_Return, QStringLiteral("\r"), Qt::ControlModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Edit()->text(), QStringLiteral("r0:0"));
    EXPECT_EQ(Edit()->selectedText(), QStringLiteral("r0:0"));

    QLineEdit* edit = Edit();
    // Three pixels from the editor's right edge lands on the button strip.
    const QPoint onButton(edit->width() - 3, edit->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, onButton, edit->mapToGlobal(onButton), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, onButton, edit->mapToGlobal(onButton), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &release);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(edit->text(), QStringLiteral("r0:0:0"));

    // Plain Enter only toggles the selection.
    Type(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(edit->hasSelectedText());
}

TEST_F(GridEditTest, EditorFollowsItsCellWhenTheViewScrolls)
{
    AddColumn(gctEditText, 80);
    ShowFocused(30);
    Grid->SetCurrentCell(0, 5, false, false);
    ASSERT_NE(Edit(), nullptr);
    QLineEdit* edit = Edit();
    Grid->SetTopRow(2);
    TRect r = Grid->CellBounds(0, 5);
    // The editor covers its cell, one pixel narrower.
    EXPECT_EQ(edit->geometry(), QRect(r.Left, r.Top, r.Width() - 1, r.Height()));
    Grid->SetTopRow(8);  // the cell scrolled out of view: the editor hides
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(GridEditTest, DateErrorsBeepAndRaiseWithoutAHandler)
{
    AddColumn(gctEditText, 80);
    ShowFocused(2);
    bool reset = false;
    try {
        // Without a handler a date error raises EDBEditError.
        Grid->DateTimeError(QStringLiteral("31.02."), reset);
        FAIL();
    } catch (const EDBEditError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Ungültiger Eingabewert. Mit der Taste ESC machen Sie die Änderungen rückgängig"));
    }
    Grid->OnDateTimeEditError = [](TInputGrid*, int32_t, int32_t ARow, void*, const QString&, bool& DoReset) {
        // The reset is asked for only for row 0, the current row, so reset comes back true.
        DoReset = ARow == 0;
    };
    Grid->DateTimeError(QStringLiteral("31.02."), reset);
    EXPECT_TRUE(reset);

    QString text = QStringLiteral("...");
    Grid->OnBtnClick = [](TInputGrid*, int32_t, int32_t, void*, QString& Text) { Text += QStringLiteral("!"); };
    // DoBtnClick passes the text straight through OnBtnClick.
    Grid->DoBtnClick(text);
    EXPECT_EQ(text, QStringLiteral("...!"));
    EXPECT_FALSE(Grid->RangeError(QStringLiteral("0"), QStringLiteral("9"), QStringLiteral("12")));
}

}  // namespace
