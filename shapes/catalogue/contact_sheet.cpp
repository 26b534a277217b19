/*
 * Renders the catalogue of shape forms onto one image laid out as a grid, and gives the position
 * of each form's thumbnail in that grid. RenderContactSheet visits forms 1 to LastForm in order.
 * It places each form with ContactSheetThumbOrigin and uses IsPending to decide whether to fill
 * the form's outline or draw an empty square.
 */
#include "shapes/catalogue/contact_sheet.h"

#include "platform/gdiplus/gp_path.h"
#include "shapes/ext_polygon.h"
#include "shapes/ext_polygons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int CellWidth = ContactSheetThumb + 2 * ContactSheetMargin;
constexpr int CellHeight = ContactSheetThumb + 2 * ContactSheetMargin + ContactSheetLabel;
constexpr int LastForm = ShapeFormCount - 2;  // the form before the end marker

// A form is pending only if it is composite or catalogue and has no builder yet; forms of any
// other kind are never pending.
bool IsPending(int Form)
{
    const TShapeFormKind kind = ShapeFormKind(Form);
    if (kind == TShapeFormKind::Composite)
        return !TGPExtPolygons::CompositeFormBuilder(Form);
    return kind == TShapeFormKind::Catalogue && !TGPExtPolygon::ClipFormBuilder(Form);
}

}  // namespace

QPoint ContactSheetThumbOrigin(int Form)
{
    // Forms are numbered from 1, so form 21 has index 20, which gives column 0 and row 1. With
    // cells of 76 by 90 pixels, its origin is (6, 96).
    const int index = Form - 1;
    return {(index % ContactSheetColumns) * CellWidth + ContactSheetMargin,
            (index / ContactSheetColumns) * CellHeight + ContactSheetMargin};
}

QImage RenderContactSheet()
{
    // This rounds up, so that a last row that is only partly filled still gets drawn.
    const int rows = (LastForm + ContactSheetColumns - 1) / ContactSheetColumns;
    QImage sheet(ContactSheetColumns * CellWidth, rows * CellHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int form = 1; form <= LastForm; ++form) {
        const QPoint origin = ContactSheetThumbOrigin(form);
        const QRectF square(origin, QSizeF(ContactSheetThumb, ContactSheetThumb));
        if (IsPending(form)) {
            painter.setPen(QPen(Qt::gray, 1));
            painter.setBrush(Qt::NoBrush);
            // Pulling the edges in by half a pixel puts the 1-pixel pen on pixel centres, so the
            // antialiased square stays sharp and inside its thumbnail.
            painter.drawRect(square.adjusted(0.5, 0.5, -0.5, -0.5));
        } else {
            // A shape of the form: composite outlines cut their holes.
            const TGPExtPolygons shape(static_cast<TGPExtShapeForm>(form));
            TGPGraphicsPath path;
            shape.GetPath(path, TGPRectF{float(square.x()), float(square.y()), float(square.width()),
                                         float(square.height())});
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(QColor(70, 110, 180));
            painter.drawPath(path.ToQPainterPath());
        }
        painter.setPen(Qt::black);
        // The label sits in the extra ContactSheetLabel height of the cell, one pixel below the
        // thumbnail.
        painter.drawText(QRectF(origin.x(), origin.y() + ContactSheetThumb + 1, ContactSheetThumb, ContactSheetLabel),
                         Qt::AlignCenter, QString::number(form));
    }
    return sheet;
}
