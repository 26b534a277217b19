/*
 * Sets a bitmap grid up as a picker of clip forms: square cells scaled to the screen's DPI, as
 * many columns as fit beside the always-shown vertical scroll bar, and cell values and drawings
 * both taken from the polygon bitmaps.
 */
#include "dialogs/objects/shape_grid.h"

#include "base/basics_forms.h"
#include "controls/lum_grids.h"
#include "shapes/shape_thumbnails.h"

#include <QRect>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int ZellenGroesse = 40;

}  // namespace

void SetUpShapeGrid(TBitmapGrid* Grid)
{
    const int zelle = ScaleToDPI(ZellenGroesse);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid->SetDefaultColWidth(zelle);
    Grid->SetDefaultRowHeight(zelle);
    // Usable width is the widget width minus both frame sides and the scroll bar. For example, 300
    // - 2 - 17 = 281 pixels, which at 40-pixel cells gives 7 columns.
    const int breite = Grid->width() - 2 * Grid->frameWidth() - Grid->verticalScrollBar()->sizeHint().width();
    // Keeps at least one column when the grid is narrower than a cell.
    Grid->SetColCount(std::max(1, breite / zelle));
    // Without polygon bitmaps the grid stays empty.
    if (TGPPolygonBitmaps* bilder = PolygonBitmaps())
        bilder->FillClipForms(
            [Grid](const TIntegerDynArray& Values) { Grid->Fill(std::vector<int32_t>(Values.begin(), Values.end())); });
    Grid->OnDrawCell = [](TBitmapGrid* Sender, int32_t, int32_t, intptr_t Data, TRect OutRect, TGridDrawState) {
        // Cells with a negative value, or drawn with no canvas, are left blank.
        if (Sender->Canvas() && PolygonBitmaps() && Data >= 0)
            PolygonBitmaps()->DrawClipForm(*Sender->Canvas(),
                                           QRect(OutRect.Left, OutRect.Top, OutRect.Width(), OutRect.Height()),
                                           int(Data));
    };
}
