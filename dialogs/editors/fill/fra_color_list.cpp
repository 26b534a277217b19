/*
 * Shows a pattern's colour list as a grid with one column per colour. It keeps the grid, the
 * current-colour box and the delete button in step with the list, reaching the colours only
 * through TColorListAccess. Selecting a column shows its colour in CBAktuell. Editing CBAktuell
 * writes the changed list back through SetColors. The buttons go through Add, Insert and Delete,
 * and a moved column calls Move. After each change the grid is redrawn and the page refreshed.
 */
#include "dialogs/editors/fill/fra_color_list.h"

#include "base/basics_forms.h"
#include "controls/color_stuff.h"
#include "controls/dlg_colors.h"
#include "controls/form_builders.h"
#include "controls/image_buttons.h"
#include "dialogs/editors/fill/fill_editor_page.h"
#include "dialogs/editors/list_grid.h"

#include <QPainter>

namespace {

constexpr int ColorColWidth = 24;

}  // namespace

TFraColorList::TFraColorList(TFillEditorPage& Page, QWidget* Parent, const TColorListNames& Names,
                             TColorListAccess Access)
    : QWidget(Parent), FPage(Page), FAccess(std::move(Access))
{
    resize(300, 80);
    AddLabel(this, QStringLiteral("Aktuell:"), 0, 4);
    CBAktuell = AddColorBox(this, QRect(56, 0, 90, 24));
    CBAktuell->setObjectName(Names.Current);
    CBAktuell->OnChanged = [this](TObject*) {
        const int32_t col = Grid->Col();
        // The edit is dropped while the page loads, and also when no column is current (-1) or the
        // column lies beyond the list.
        if (FPage.Loading() || col < 0 || col >= int32_t(FAccess.Colors().size()))
            return;
        // Colors gives only a const reference. So the list is copied, one slot is changed, and the
        // whole list is written back.
        TGPColors colors = FAccess.Colors();
        colors[size_t(col)] = CBAktuell->GPColor();
        FAccess.SetColors(colors);
        Grid->viewport()->update();
        FPage.Refresh();
    };
    BtnInsert = AddPictureButton(this, bkPaste,
                                 QStringLiteral("Einfügen einer weiteren Farbe\nan die aktuell ausgewählte Stelle"),
                                 QRect(160, 0, 24, 24));
    BtnInsert->setObjectName(Names.Insert);
    BtnInsert->OnClick = [this](TObject*) { AddColor(true); };
    BtnAppend = AddPictureButton(this, bkNew, QStringLiteral("Hinzufügen einer weiteren Farbe"), QRect(188, 0, 24, 24));
    BtnAppend->setObjectName(Names.Append);
    BtnAppend->OnClick = [this](TObject*) { AddColor(false); };
    BtnDelete = AddPictureButton(this, bkEditDelete, QStringLiteral("Entfernt die aktuelle Farbe"),
                                 QRect(216, 0, 24, 24));
    BtnDelete->setObjectName(Names.Delete);
    BtnDelete->OnClick = [this](TObject*) { DeleteColor(); };

    Grid = new TListGrid(this);
    Grid->setObjectName(Names.Grid);
    Grid->setGeometry(0, 30, 300, 48);
    // There is a single row; UpdateColumns sets one column per colour.
    Grid->SetRowCount(1);
    Grid->SetDefaultColWidth(ColorColWidth);
    Grid->SetGridLineWidth(0);
    Grid->SetMoves(lgmDragGrid);
    Grid->OnDrawCell = [this](TListGrid*, int32_t ACol, int32_t, QPainter& Canvas, const QRect& Rect,
                              TGridDrawState State) {
        const TGPColors& colors = FAccess.Colors();
        if (ACol < 0 || ACol >= int32_t(colors.size()))
            return;
        // The selected column is framed in the highlight colour, and every other column in the
        // grid's colour. A cell 24 pixels wide gets its frame inset by 3, making it 18 wide. The
        // white ring inside is 14 wide, and the colour fills the middle 12 pixels.
        const QColor frame = ColorToQColor((State & gdSelected) ? clHighlight : Grid->Color());
        // The white background reaches one pixel beyond the cell on every side.
        Canvas.fillRect(Rect.adjusted(-1, -1, 1, 1), Qt::white);
        const QRect outer = Rect.adjusted(3, 3, -3, -3);
        Canvas.setBrush(Qt::NoBrush);
        Canvas.setPen(QPen(frame, 2));
        Canvas.drawRect(outer);
        const QRect white = outer.adjusted(2, 2, -2, -2);
        Canvas.setPen(QPen(Qt::white, 2));
        Canvas.drawRect(white);
        // The list holds ARGB values, so the swatch keeps its alpha through QColor::fromRgba.
        Canvas.fillRect(white.adjusted(1, 1, -1, -1), QColor::fromRgba(colors[size_t(ACol)]));
    };
    Grid->OnSelectCell = [this](TListGrid*, int32_t, int32_t) { ShowCurrent(); };
    // A double click acts as a click on the box's button.
    Grid->OnDblClick = [this](TObject*) { CBAktuell->BtnClick(); };
    Grid->OnColumnMoved = [this](TListGrid*, int32_t FromIndex, int32_t ToIndex) {
        if (FPage.Loading())
            return;
        // Move reorders the colours. The moved column then stays the current one.
        FAccess.Move(FromIndex, ToIndex);
        Grid->SetCol(ToIndex);
        Grid->viewport()->update();
        FPage.Refresh();
    };
}

void TFraColorList::ShowCurrent()
{
    const TGPColors& colors = FAccess.Colors();
    const int32_t col = Grid->Col();
    if (col < 0 || col >= int32_t(colors.size()))
        return;
    // Showing the colour is no change of it.
    const TNotifyEvent changed = std::exchange(CBAktuell->OnChanged, nullptr);
    CBAktuell->SetGPColor(colors[size_t(col)]);
    // The handler is restored, so later edits of the box write to the list again.
    CBAktuell->OnChanged = changed;
}

void TFraColorList::UpdateColumns()
{
    Grid->SetColCount(int32_t(FAccess.Colors().size()));
    Grid->SetRowHeights(0, Grid->FitRowHeight(38));
    EnableDelete();
    Grid->viewport()->update();
}

void TFraColorList::EnableDelete()
{
    // Deletion is disabled when one colour is left, or when the list is not in use. An unset InUse
    // counts as in use.
    BtnDelete->setEnabled(FAccess.Colors().size() > 1 && (!FAccess.InUse || FAccess.InUse()));
}

void TFraColorList::Load()
{
    UpdateColumns();
    // An empty list leaves no column current (-1). ShowCurrent then keeps the box unchanged.
    Grid->SetCol(FAccess.Colors().empty() ? -1 : 0);
    ShowCurrent();
}

void TFraColorList::AddColor(bool Insert)
{
    // The dialog starts on a random colour from the range, with full opacity. If it is cancelled,
    // the list stays unchanged.
    TColor color = RandomColor(FAccess.Range(), false);
    uint8_t alpha = 255;
    if (!TDlgColors::Execute(color, alpha))
        return;
    const ARGB argb = MakeARGB(alpha, color);
    const int32_t col = Grid->Col();
    // Inserting needs a current column; without one, the colour is appended. With column 2
    // current, the new colour takes index 2 and becomes current. Appended to four colours, it
    // lands at index 3, the last.
    if (Insert && col >= 0) {
        FAccess.Insert(argb, col);
    } else {
        FAccess.Add(argb);
    }
    UpdateColumns();
    Grid->SetCol(Insert && col >= 0 ? col : int32_t(FAccess.Colors().size()) - 1);
    ShowCurrent();
    FPage.Refresh();
}

void TFraColorList::DeleteColor()
{
    const int32_t col = Grid->Col();
    // The last remaining colour is never deleted, and nothing is deleted without a current column.
    if (FAccess.Colors().size() <= 1 || col < 0)
        return;
    FAccess.Delete(col);
    UpdateColumns();
    // The selection keeps its index unless that index no longer exists. Deleting index 3 of 4
    // leaves three colours and selects index 2.
    Grid->SetCol(std::min(col, int32_t(FAccess.Colors().size()) - 1));
    ShowCurrent();
    FPage.Refresh();
}
