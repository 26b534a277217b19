// Times the data-entry grid: 10,000 rows of 8 columns (text, float, date,
// integer, check box, colour, list, fixed text) read from a vector of
// records through the grid's value events. A full repaint of one page and
// Page Down through the list are measured against bare QPainter drawing
// the same visible cells (fills, lines, elided texts, check-box
// indicators, swatches); sorting all rows through OnSort with its repaint
// against a bare stable sort of the pointers and one page. Target:
// ratio <= 2 per repaint.

#include "bench/bench_common.h"
#include "controls/input_grid.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// One row per record, one field per column kind. Date is a day count whose integer part BarePaint
// adds to its base date.
struct TRecord {
    QString Text;
    double Float = 0.0;
    TDateTime Date = 0.0;
    int32_t Value = 0;
    bool Check = false;
    uint32_t Color = 0;
    int32_t List = 0;
    QString Fixed;
};

constexpr int RowCount = 10000;
constexpr int Width = 900;
constexpr int Height = 600;

// OnCreateItem hands the grid a pointer into Records for each row. Records must therefore not grow
// or move while the grid uses the items. The other events cast the item back and choose the field
// by ACol: column 0 or the fixed text, and column 6's list index or column 3's value.
void Bind(TInputGrid& Grid, std::vector<TRecord>& Records)
{
    const auto rec = [](void* Item) -> TRecord& { return *static_cast<TRecord*>(Item); };
    Grid.OnCreateItem = [&Records](TInputGrid*, int32_t ARow, void*& Item) { Item = &Records[ARow]; };
    Grid.OnGetText = [rec](TInputGrid*, int32_t ACol, int32_t, void* Item, QString& Text, bool& OK) {
        Text = ACol == 0 ? rec(Item).Text : rec(Item).Fixed;
        OK = true;
    };
    Grid.OnGetFloat = [rec](TInputGrid*, int32_t, int32_t, void* Item, double& Value, bool& OK) {
        Value = rec(Item).Float;
        OK = true;
    };
    Grid.OnGetDateTime = [rec](TInputGrid*, int32_t, int32_t, void* Item, TDateTime& Value, bool& OK) {
        Value = rec(Item).Date;
        OK = true;
    };
    Grid.OnGetValue = [rec](TInputGrid*, int32_t ACol, int32_t, void* Item, int32_t& Value, bool& OK) {
        Value = ACol == 6 ? rec(Item).List : rec(Item).Value;
        OK = true;
    };
    Grid.OnGetCheck = [rec](TInputGrid*, int32_t, int32_t, void* Item, bool& Checked, bool& OK) {
        Checked = rec(Item).Check;
        OK = true;
    };
    Grid.OnGetColor = [rec](TInputGrid*, int32_t, int32_t, void* Item, uint32_t& Color) { Color = rec(Item).Color; };
}

// The same visible cells drawn with nothing but QPainter.
void BarePaint(QPainter& P, const std::vector<TRecord>& Records, int Top, const QFont& Font, const QStringList& List)
{
    // Columns have a stride of 101 pixels, 100 of cell and 1 of line. Rows have a stride of 31
    // below a header of 21 pixels.
    const int rowHeight = 30;
    const int colWidth = 100;
    const int header = 21;
    P.fillRect(0, 0, Width, Height, Qt::white);
    P.setFont(Font);
    const QFontMetrics metrics(Font);
    QLinearGradient gradient(0, 0, 0, header);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(0xD6, 0xD6, 0xD6));
    for (int c = 0; c < 8; ++c) {
        P.fillRect(c * (colWidth + 1), 0, colWidth, header, gradient);
        P.drawText(QRect(c * (colWidth + 1) + 2, 2, colWidth - 4, header - 4), Qt::AlignCenter,
                   QStringLiteral("Spalte %1").arg(c));
    }
    const QLocale locale;
    std::vector<QLine> lines;
    // Rows start at y = 22 and stop once y reaches Height or the records end. At a height of 600
    // this draws 19 rows, the last one cut off.
    for (int r = 0, y = header + 1; y < Height && Top + r < RowCount; ++r, y += rowHeight + 1) {
        const TRecord& rec = Records[Top + r];
        for (int c = 0; c < 8; ++c) {
            const QRect cell(c * (colWidth + 1), y, colWidth, rowHeight);
            P.fillRect(cell, Qt::white);
            QString text;
            switch (c) {
            case 0: text = rec.Text; break;
            case 1: text = locale.toString(rec.Float, 'f', 2); break;
            // The integer part of Date is added as days to the base date in the code and shown as
            // dd.MM.yyyy.
            case 2: text = locale.toString(QDate(1899, 12, 30).addDays(qint64(rec.Date)), QStringLiteral("dd.MM.yyyy")); break;
            case 3: text = QString::number(rec.Value); break;
            case 4: {
                QStyleOptionButton option;
                // A 13 x 13 indicator centred in the cell, drawn by the application style as the
                // grid's check boxes are.
                option.rect = QRect(cell.center() - QPoint(6, 6), QSize(13, 13));
                option.state = QStyle::State_Enabled | (rec.Check ? QStyle::State_On : QStyle::State_Off);
                QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &P);
                break;
            }
            case 5: P.fillRect(cell.adjusted(1, 1, -1, -1), QColor::fromRgba(rec.Color)); break;
            // List holds 4 entries and List values are i % 4, so the index stays in range.
            case 6: text = List[rec.List]; break;
            default: text = rec.Fixed; break;
            }
            // Empty texts, such as the check box and colour columns, skip the text work. Others
            // are elided to the 96 pixels inside the cell margins.
            if (!text.isEmpty())
                P.drawText(cell.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignVCenter,
                           metrics.elidedText(text, Qt::ElideRight, colWidth - 4));
        }
        // Grid lines are collected and drawn in one drawLines call after the cells: one horizontal
        // line per row, then one vertical line per column.
        lines.emplace_back(0, y + rowHeight, 8 * (colWidth + 1), y + rowHeight);
    }
    for (int c = 0; c < 8; ++c)
        lines.emplace_back(c * (colWidth + 1) + colWidth, header + 1, c * (colWidth + 1) + colWidth, Height);
    P.setPen(QColor(0xC0, 0xC0, 0xC0));
    P.drawLines(lines.data(), int(lines.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);

    std::vector<TRecord> records(RowCount);
    for (int i = 0; i < RowCount; ++i) {
        TRecord& r = records[i];
        r.Text = QStringLiteral("Eintrag Nummer %1 mit etwas längerem Text").arg(i);
        r.Float = i * 1.25;
        // Dates repeat every 365 rows. Each tenth of the list shows every check state, since i % 3
        // cycles.
        r.Date = 45000 + i % 365;
        r.Value = i * 7;
        r.Check = i % 3 == 0;
        // The unsigned multiplication wraps modulo 2^32, which scatters the colours over
        // neighbouring rows. The top byte keeps them opaque.
        r.Color = 0xFF000000u | uint32_t(i * 2654435761u & 0xFFFFFF);
        r.List = i % 4;
        r.Fixed = QStringLiteral("fest %1").arg(i % 97);
    }
    const QStringList list{QStringLiteral("Montag"), QStringLiteral("Dienstag"), QStringLiteral("Mittwoch"),
                           QStringLiteral("Donnerstag")};

    TInputGrid grid;
    grid.SetBorderStyle(bsNone);
    grid.SetScrollBars(ssVertical);
    const TGridColumnType kinds[] = {gctEditText, gctEditFloat, gctEditDate, gctEditValue,
                                     gctCheckBox, gctColorBox,  gctDropDownList, gctFixText};
    TStringList entries;
    for (const QString& s : list)
        entries.Add(s);
    for (int c = 0; c < 8; ++c) {
        TGridColumn* column = grid.Columns()->Add();
        column->SetGridColType(kinds[c]);
        column->SetWidth(100);
        column->SetCaption(QStringLiteral("Spalte %1").arg(c));
        if (kinds[c] == gctDropDownList)
            column->SetStrings(entries);
    }
    Bind(grid, records);
    // Bind runs before SetRowCount and show, so the first paint already finds every value event
    // set.
    grid.SetRowCount(RowCount);
    grid.resize(Width, Height);
    grid.show();
    QApplication::processEvents();

    QImage target(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    // Each of the 20 runs renders the whole viewport into the same image.
    const double page = zk::bench::Seconds([&] { grid.viewport()->render(&target); }, 20);
    QImage bare(target.size(), QImage::Format_ARGB32_Premultiplied);
    const double barePage = zk::bench::Seconds(
        [&] {
            QPainter p(&bare);
            BarePaint(p, records, 0, grid.font(), list);
        },
        20);
    zk::bench::Report("full page repaint", page, barePage, 2.0);

    constexpr int Pages = 200;
    // Each timed round returns to the top and pages down 200 times, rendering after every step.
    // Dividing by Pages gives the time per page.
    const double down = zk::bench::Seconds(
        [&] {
            grid.SetTopRow(0);
            for (int i = 0; i < Pages; ++i) {
                grid.HandleScrollRequest(Qt::Vertical, scPageDown, 0, false);
                grid.viewport()->render(&target);
            }
        },
        3) / Pages;
    const int perPage = grid.VisibleRowCount();
    const double bareDown = zk::bench::Seconds(
        [&] {
            for (int i = 0; i < Pages; ++i) {
                QPainter p(&bare);
                // The top row is clamped to RowCount - perPage, so the bare side never starts past
                // the last full page. For example, with 19 rows a page, i = 199 starts at row
                // 3781.
                BarePaint(p, records, std::min(i * perPage, RowCount - perPage), grid.font(), list);
            }
        },
        3) / Pages;
    zk::bench::Report("page down repaint", down, bareDown, 2.0);

    // Sorting all rows through OnSort, alternating the direction so that
    // every round moves the items, then painting the page.
    bool ascending = false;
    // Flipping ascending before every round makes each sort reverse the previous order, so the
    // items always move.
    const auto byValue = [&ascending](const void* A, const void* B) {
        const int32_t a = static_cast<const TRecord*>(A)->Value;
        const int32_t b = static_cast<const TRecord*>(B)->Value;
        return ascending ? a < b : a > b;
    };
    grid.OnSort = [&](TInputGrid*, std::vector<void*>& AData, int32_t&, bool& Done) {
        std::stable_sort(AData.begin(), AData.end(), byValue);
        Done = true;
    };
    grid.SetTopRow(0);
    const double sort = zk::bench::Seconds(
        [&] {
            ascending = !ascending;
            grid.Sort();
            grid.viewport()->render(&target);
        },
        20);
    // The bare side sorts its own array of pointers to the same records. The records themselves
    // never move, and Bind's pointers stay valid.
    std::vector<void*> pointers(RowCount);
    for (int i = 0; i < RowCount; ++i)
        pointers[i] = &records[i];
    const double bareSort = zk::bench::Seconds(
        [&] {
            ascending = !ascending;
            std::stable_sort(pointers.begin(), pointers.end(), byValue);
            QPainter p(&bare);
            BarePaint(p, records, 0, grid.font(), list);
        },
        20);
    zk::bench::Report("sort 10000 rows and repaint", sort, bareSort, 2.0);
    return EXIT_SUCCESS;
}
