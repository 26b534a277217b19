/*
 * Keeps a process-wide table from cursor numbers to cursors and fills it with figures painted at
 * run time and with Qt shapes. The Register functions fill the table only once the GUI application
 * exists. ScreenCursor resolves a number in three steps: it maps the negative standard numbers to
 * Qt shapes, then looks in the table, then falls back to the arrow. SetScreenCursorNumber keeps
 * CurrentScreenCursor in step with one entry on Qt's override-cursor stack.
 */
#include "base/cursors.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <QFont>

#include <functional>
#include <iterator>
#include <map>

namespace {

// Built on its first call, so registering from any unit finds the table ready; it lives until the
// program ends.
std::map<int32_t, QCursor>& CursorTable()
{
    static std::map<int32_t, QCursor> table;
    return table;
}

constexpr int CursorSize = 32;

// A 32 × 32 cursor whose figure is drawn black with a white halo, so that
// it shows on light and dark pages alike.
QCursor DrawnCursor(const std::function<void(QPainterPath&)>& figure, int hotX, int hotY)
{
    QPixmap pixmap(CursorSize, CursorSize);
    pixmap.fill(Qt::transparent);
    QPainterPath path;
    figure(path);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The wide white stroke goes first and the thin black one over it, leaving a halo of (4 − 1.6)
    // / 2 = 1.2 pixels on each side of every line; in the other order the white would cover the
    // black.
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.end();
    return QCursor(pixmap, hotX, hotY);
}

// Two strokes, each 2 × arm long, centred on (cx, cy); Cross(p, 16, 16, 14) spans 2 to 30 both
// ways.
void Cross(QPainterPath& path, double cx, double cy, double arm)
{
    path.moveTo(cx - arm, cy);
    path.lineTo(cx + arm, cy);
    path.moveTo(cx, cy - arm);
    path.lineTo(cx, cy + arm);
}

// A lens of radius 8 centred at (12, 12), a handle towards the lower right and a minus bar through
// the centre; plus adds the vertical bar. Callers put the hot spot at the lens centre.
void Magnifier(QPainterPath& path, bool plus)
{
    path.addEllipse(QPointF(12, 12), 8, 8);
    path.moveTo(18, 18);
    path.lineTo(28, 28);
    path.moveTo(8, 12);
    path.lineTo(16, 12);
    if (plus) {
        path.moveTo(12, 8);
        path.lineTo(12, 16);
    }
}

// An arrow with a control point beside it and a mark telling what a click
// does to the point.
void ArrowWithPoint(QPainterPath& path)
{
    // The arrow's tip is at (2, 2), the hot spot every caller passes; the 6 × 6 square at (18, 18)
    // stands for the point.
    path.moveTo(2, 2);
    path.lineTo(2, 18);
    path.lineTo(6, 14);
    path.lineTo(10, 21);
    path.moveTo(6, 14);
    path.lineTo(12, 13);
    path.lineTo(2, 2);
    path.addRect(18, 18, 6, 6);
}

void RegisterCtrlPointCursors()
{
    SetScreenCursor(crAddCtrlPtr, DrawnCursor([](QPainterPath& p) {
        ArrowWithPoint(p);
        Cross(p, 21, 9, 4);
    }, 2, 2));
    SetScreenCursor(crDelCtrlPtr, DrawnCursor([](QPainterPath& p) {
        ArrowWithPoint(p);
        p.moveTo(17, 9);
        p.lineTo(25, 9);
    }, 2, 2));
    SetScreenCursor(crMoveCtrlPtr, DrawnCursor([](QPainterPath& p) {
        ArrowWithPoint(p);
        Cross(p, 21, 9, 5);
        p.addEllipse(QPointF(21, 9), 2, 2);
    }, 2, 2));
    SetScreenCursor(crVertCtrlPtr, DrawnCursor([](QPainterPath& p) {
        ArrowWithPoint(p);
        p.moveTo(21, 3);
        p.lineTo(21, 14);
    }, 2, 2));
}

// A straight line across the cursor with the mark of what dragging does.
void GuideLine(QPainterPath& path)
{
    path.moveTo(3, 29);
    path.lineTo(29, 3);
}

void RegisterGuideLineCursors()
{
    SetScreenCursor(crLineRotate, DrawnCursor([](QPainterPath& p) {
        GuideLine(p);
        // Qt counts arc angles in degrees counter-clockwise from three o'clock: the arc starts at
        // 100° and sweeps 250°, leaving a gap, and the dot marks the pivot at the hot spot.
        p.arcMoveTo(8, 8, 16, 16, 100);
        p.arcTo(8, 8, 16, 16, 100, 250);
        p.addEllipse(QPointF(16, 16), 2, 2);
    }, 16, 16));
    SetScreenCursor(crLineMove, DrawnCursor([](QPainterPath& p) {
        GuideLine(p);
        Cross(p, 16, 16, 9);
    }, 16, 16));
    SetScreenCursor(crLineHMove, DrawnCursor([](QPainterPath& p) {
        p.moveTo(16, 3);
        p.lineTo(16, 29);
        p.moveTo(4, 16);
        p.lineTo(28, 16);
        p.moveTo(8, 12);
        p.lineTo(4, 16);
        p.lineTo(8, 20);
        p.moveTo(24, 12);
        p.lineTo(28, 16);
        p.lineTo(24, 20);
    }, 16, 16));
    SetScreenCursor(crLineVMove, DrawnCursor([](QPainterPath& p) {
        p.moveTo(3, 16);
        p.lineTo(29, 16);
        p.moveTo(16, 4);
        p.lineTo(16, 28);
        p.moveTo(12, 8);
        p.lineTo(16, 4);
        p.lineTo(20, 8);
        p.moveTo(12, 24);
        p.lineTo(16, 28);
        p.lineTo(20, 24);
    }, 16, 16));
}

// crDefault means no override cursor was set from here; any other number means
// SetScreenCursorNumber installed one.
int32_t CurrentScreenCursor = crDefault;

}  // namespace

void RegisterCustomCursors()
{
    if (!qGuiApp)
        return;  // pixmaps need the GUI application
    SetScreenCursor(crHandZu, QCursor(Qt::ClosedHandCursor));
    SetScreenCursor(crHand, QCursor(Qt::OpenHandCursor));
    SetScreenCursor(crMove, QCursor(Qt::SizeAllCursor));
    SetScreenCursor(crRotate, DrawnCursor([](QPainterPath& p) {
        p.arcMoveTo(6, 6, 20, 20, 60);
        p.arcTo(6, 6, 20, 20, 60, 270);
        p.moveTo(21, 4);
        p.lineTo(21, 9);
        p.lineTo(26, 9);
    }, 16, 16));
    SetScreenCursor(crAddObj, DrawnCursor([](QPainterPath& p) {
        Cross(p, 8, 8, 7);
        p.addRect(16, 16, 12, 10);
    }, 8, 8));
    SetScreenCursor(crCenter, DrawnCursor([](QPainterPath& p) {
        Cross(p, 16, 16, 12);
        p.addEllipse(QPointF(16, 16), 5, 5);
    }, 16, 16));
    SetScreenCursor(crZoomIn, DrawnCursor([](QPainterPath& p) { Magnifier(p, true); }, 12, 12));
    SetScreenCursor(crZoomOut, DrawnCursor([](QPainterPath& p) { Magnifier(p, false); }, 12, 12));
    SetScreenCursor(crEditCross, DrawnCursor([](QPainterPath& p) { Cross(p, 16, 16, 14); }, 16, 16));
    SetScreenCursor(crPipette, DrawnCursor([](QPainterPath& p) {
        p.moveTo(2, 29);
        p.lineTo(4, 27);
        p.lineTo(17, 14);
        p.moveTo(14, 11);
        p.lineTo(20, 17);
        p.moveTo(17, 14);
        p.lineTo(25, 6);
        p.addEllipse(QPointF(25, 6), 3.5, 3.5);
    }, 2, 29));
    RegisterCtrlPointCursors();
    RegisterGuideLineCursors();
}

void RegisterObjectCursors()
{
    // Without the GUI application nothing is made, and ScreenCursor answers the arrow for these
    // numbers.
    if (!qGuiApp)
        return;
    // The short marks, by cursor number from crObjText on.
    static const char* const marks[] = {"T",  "S",  "B",  "Fl", "Fo", "L",  "G",  "O",
                                        "R",  "K",  "KB", "Tb", "1D", "W",  "N",  "M",
                                        "Sh", "GT", "C",  "2D", "V",  "NT", "NW", "P"};
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    for (int32_t i = 0; i < int32_t(std::size(marks)); ++i) {
        // The figure is painted inside DrawnCursor before the next round, so the lambda may
        // capture i and font by reference. Entry 0 goes to crObjText (301) and entry 23 to 324;
        // the text baseline at (14, 28) lies below right of the cross, whose centre is the hot
        // spot.
        SetScreenCursor(crObjText + i, DrawnCursor([&](QPainterPath& p) {
            Cross(p, 8, 8, 7);
            p.addText(14, 28, font, QString::fromLatin1(marks[i]));
        }, 8, 8));
    }
}

void SetScreenCursor(int32_t number, const QCursor& cursor)
{
    CursorTable()[number] = cursor;
}

QCursor ScreenCursor(int32_t number)
{
    // The negative standard numbers are answered by Qt shapes and never looked up, so a cursor
    // registered under one of them is never returned.
    switch (number) {
    case crSizeNESW:
        return QCursor(Qt::SizeBDiagCursor);
    case crSizeNS:
        return QCursor(Qt::SizeVerCursor);
    case crSizeNWSE:
        return QCursor(Qt::SizeFDiagCursor);
    case crSizeWE:
        return QCursor(Qt::SizeHorCursor);
    case crHourGlass:
        return QCursor(Qt::WaitCursor);
    case crDrag:
        return QCursor(Qt::DragMoveCursor);
    case crHandPoint:
        return QCursor(Qt::PointingHandCursor);
    case crSizeAll:
        return QCursor(Qt::SizeAllCursor);
    default:
        break;
    }
    const auto it = CursorTable().find(number);
    return it == CursorTable().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

void SetScreenCursorNumber(int32_t number)
{
    // Repeating the current number changes nothing and pushes no second override cursor.
    if (number == CurrentScreenCursor)
        return;
    const bool wasSet = CurrentScreenCursor != crDefault;
    CurrentScreenCursor = number;
    if (!qGuiApp)
        return;
    // Qt's override cursors form a stack: the first non-default number pushes one entry, later
    // numbers replace it in place, and crDefault pops it, so the stack ends as it was before.
    if (number == crDefault) {
        if (wasSet)
            QGuiApplication::restoreOverrideCursor();
    } else if (wasSet) {
        QGuiApplication::changeOverrideCursor(ScreenCursor(number));
    } else {
        QGuiApplication::setOverrideCursor(ScreenCursor(number));
    }
}

int32_t ScreenCursorNumber() { return CurrentScreenCursor; }
