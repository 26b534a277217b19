/*
 * Builds the course of a pattern strip from slope shapes. BasisForm describes each slope type as
 * pieces in a unit box, rising from (0, 1) to (1, 0). AddSteigung maps those pieces into a real
 * box, mirroring them for a falling hump and running them backwards for the way back, and appends
 * them to a path whose current point must already be at the slope's start. PaintMusterDiagramm
 * walks one period: a flat section, then two humps, each a rising slope, a plateau, a returning
 * slope and a flat stretch. HuegelOben picks the direction of each hump.
 */
#include "dialogs/objects/rahmen_steigungen.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace {

// One piece of a shape in the unit box, y downwards: a line to P, or a
// curve through C1 and C2 to P.
struct TStueck {
    // A line piece leaves C1 and C2 default-constructed and ignores them.
    bool Kurve;
    QPointF C1, C2, P;
};

// The rise from the lower left corner (0, 1) to the upper right (1, 0).
std::vector<TStueck> BasisForm(TRSteigType Typ)
{
    const auto linie = [](double X, double Y) { return TStueck{false, {}, {}, {X, Y}}; };
    // Every curve ends at (1, 0). A slope's shape is set only by its two control points, which may
    // lie outside the unit box.
    const auto kurve = [](QPointF C1, QPointF C2) { return TStueck{true, C1, C2, {1, 0}}; };
    switch (Typ) {
    case rstTypeB:
        return {linie(0, 0.5), linie(0.5, 0), linie(1, 0)};
    case rstTypeC:
        return {linie(0, 0.5), linie(0.5, 0.5), linie(0.5, 0), linie(1, 0)};
    case rstTypeD:
        return {kurve({0, 0.5}, {0.5, 0})};
    case rstTypeE:
        return {kurve({0.5, 1}, {1, 0.5})};
    case rstTypeF:
        return {kurve({0, 0}, {0, 0})};
    case rstTypeG:
        return {kurve({1, 1}, {1, 1})};
    case rstTypeH:
        return {kurve({0, 0}, {1, 1})};
    case rstTypeI:
        return {kurve({1, 1}, {0, 0})};
    case rstTypeJ:
        return {kurve({0, -1}, {1, 2})};
    case rstTypeK:
        return {kurve({2, 1}, {-1, 0})};
    case rstTypeA:
        // rstTypeA and any value not listed give the single straight line to (1, 0).
        break;
    }
    return {linie(1, 0)};
}

}  // namespace

void AddSteigung(QPainterPath& Path, TRSteigType Typ, const QRectF& Box, bool Fallend, bool Zurueck)
{
    // A hump going down mirrors the base top to bottom; a returning slope is
    // mirrored left to right and run backwards.
    const bool spiegelY = Fallend;
    // Maps a unit-box point into Box, flipping x for Zurueck and y for Fallend. For example, (0,
    // 1) in a box at x 60, y 60, 48 wide and 23 high, with Fallend, maps to (60, 60).
    const auto ort = [&](QPointF P) {
        const double u = Zurueck ? 1 - P.x() : P.x();
        const double v = spiegelY ? 1 - P.y() : P.y();
        return QPointF(Box.left() + u * Box.width(), Box.top() + v * Box.height());
    };
    const std::vector<TStueck> form = BasisForm(Typ);
    if (!Zurueck) {
        for (const TStueck& s : form) {
            if (s.Kurve)
                Path.cubicTo(ort(s.C1), ort(s.C2), ort(s.P));
            else
                Path.lineTo(ort(s.P));
        }
        return;
    }
    // The loop counts i down from size - 1 to 0 without unsigned wrap. Each piece is drawn to the
    // end point of the piece before it, or to the start (0, 1) for the first piece. A curve's
    // control points are swapped so that the reversed curve traces the same shape.
    for (size_t i = form.size(); i-- > 0;) {
        const QPointF davor = i > 0 ? form[i - 1].P : QPointF(0, 1);
        if (form[i].Kurve)
            Path.cubicTo(ort(form[i].C2), ort(form[i].C1), ort(davor));
        else
            Path.lineTo(ort(davor));
    }
}

// rmType1 raises only hump 0, rmType2 only hump 1, and rmType3 both. rmType4 and any other value
// raise neither, so those humps go down.
bool HuegelOben(TRMusterType Typ, int Huegel)
{
    switch (Typ) {
    case rmType1:
        return Huegel == 0;
    case rmType2:
        return Huegel == 1;
    case rmType3:
        return true;
    case rmType4:
        break;
    }
    return false;
}

void PaintMusterDiagramm(QPainter& Canvas, const TRMusterInfo& Info)
{
    constexpr int Mitte = 60;
    constexpr int Oben = 37;
    constexpr int Unten = 83;
    constexpr int Abschnitt = 48;
    constexpr int Start = 12;
    // save and restore return the caller's pen, brush and render hints.
    Canvas.save();
    // The guide lines are drawn without antialiasing. Only the course itself is smoothed later.
    Canvas.setRenderHint(QPainter::Antialiasing, false);
    Canvas.fillRect(QRect(8, 30, 442, 60), Qt::white);
    Canvas.setPen(QPen(Qt::blue, 1));
    for (int y : {Oben, Mitte, Unten})
        Canvas.drawLine(10, y, 456, y);
    Canvas.setPen(QPen(Qt::red, 1));
    for (int i = 0; i <= 8; ++i)
        Canvas.drawLine(Start + Abschnitt * i, 8, Start + Abschnitt * i, 123);
    Canvas.drawLine(444, 29, 444, 123);

    // Four 48-pixel sections per hump (rise, plateau, return, flat), over two humps after the
    // first flat section, give 12 + 48 + 8 × 48 = 444. That is where the closing mark is drawn.
    QPainterPath path(QPointF(Start, Mitte));
    int x = Start + Abschnitt;
    path.lineTo(x, Mitte);
    for (int huegel = 0; huegel < 2; ++huegel) {
        const bool oben = HuegelOben(Info.Typ(), huegel);
        const int ebene = oben ? Oben : Unten;
        // An upward hump's box spans Oben to Mitte, and a downward one spans Mitte to Unten. Both
        // are 23 pixels high.
        const QRectF box(x, oben ? Oben : Mitte, Abschnitt, oben ? Mitte - Oben : Unten - Mitte);
        // Slopes 0 and 2 of Info are the rises of humps 0 and 1, and slopes 1 and 3 are their
        // returns.
        AddSteigung(path, Info.Steigung(huegel * 2), box, !oben, false);
        x += 2 * Abschnitt;
        path.lineTo(x, ebene);
        // The return box is the rise box moved two sections right. It starts where the plateau
        // ends, because x has already advanced by 96.
        AddSteigung(path, Info.Steigung(huegel * 2 + 1), box.translated(2 * Abschnitt, 0), !oben, true);
        x += 2 * Abschnitt;
        path.lineTo(x, Mitte);
    }
    Canvas.setRenderHint(QPainter::Antialiasing, true);
    Canvas.setPen(QPen(Qt::black, 2));
    Canvas.setBrush(Qt::NoBrush);
    Canvas.drawPath(path);
    Canvas.restore();
}
