/*
 * Places and paints an object's resize and rotation handles in the preview, and tracks which
 * handle the mouse is over. PaintMarks derives a unit-per-pixel ratio and, for flipped areas, a
 * mirror rectangle, then hands both to PaintMarksOn. PaintMarksOn fills FMarks with one rectangle
 * per handle position and draws the handles. DrawSizeMark and MouseOverHitArea read those FMarks
 * rectangles, so PaintMarksOn must have run first. Rectangles are kept in area coordinates; the
 * area's left and top bleed are added only when drawing.
 */
#include "document/feld_basis.h"

#include "document/feld_resources.h"
#include "document/layout_basis.h"
#include "document/preview_base.h"
#include "platform/vcl/math_utils.h"

#include <QPainter>
#include <QPen>

#include <array>

namespace {

int32_t RoundI(double Value) { return int32_t(Round(Value)); }

// A square of side S centred on P.
TRect Square(const TPoint& P, int32_t S) { return TRect{P.X - S / 2, P.Y - S / 2, P.X - S / 2 + S, P.Y - S / 2 + S}; }

// The curved arrow of a rotation handle, turned by Angle degrees.
QImage RotArrow(float Angle)
{
    // The painter's origin is moved to the canvas centre, and the arc and both heads are laid out
    // around that pivot before the turn applies.
    QImage work(50, 50, QImage::Format_ARGB32_Premultiplied);
    work.fill(Qt::black);
    QPainter p(&work);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(25, 25);
    p.rotate(Angle);
    QPen pen(Qt::white, 3);
    p.setPen(pen);
    // A quarter arc from 180 degrees sweeping 90 clockwise (Qt counts
    // counter-clockwise in sixteenths of a degree).
    p.drawArc(QRectF(0, 0, 50, 50), -180 * 16, -90 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const auto head = [&p](QPointF Tip, QPointF Back1, QPointF Back2) { p.drawPolygon(QPolygonF({Tip, Back1, Back2})); };
    // The two heads sit at the arc's ends, (0, 25) and (25, 0), so the arrow points both ways.
    head(QPointF(0, 25), QPointF(-4, 29), QPointF(4, 29));
    head(QPointF(25, 0), QPointF(29, -4), QPointF(29, 4));
    return work;
}

}  // namespace

void TFeldBasis::PaintMarks(bool Drehen)
{
    if (!FPreview)
        return;
    TRect mirror;
    const bool mirrored = Drehen && FBereich && FBereich->FlipShow();
    if (mirrored)
        mirror = TRect{0, 0, RoundI(FBereich->Breite()), RoundI(FBereich->Hoehe())};
    // The ratio turns the handles' fixed pixel sizes into units, so they keep their screen size at
    // any zoom. At 2 pixels per unit, a 14-pixel handle gets a side of 7 units.
    PaintMarksOn(float(1.0 / FPreview->PixelsPerUnit()), mirrored ? &mirror : nullptr);
}

void TFeldBasis::PaintMarksOn(float Ratio, const TRect* RotRect)
{
    // A fresh paint draws every handle unhovered, so the hover state is cleared to match.
    FOverMarkPos = mpNone;
    const float x = FWinRect.X;
    const float y = FWinRect.Y;
    const float w = FWinRect.Width;
    const float h = FWinRect.Height;
    const float bl = FBereich ? float(FBereich->BeschnittL()) : 0;
    const float bo = FBereich ? float(FBereich->BeschnittO()) : 0;
    const auto place = [&](TMarkPos Pos, const QString& Key, const QImage& Image, int32_t S) {
        const TRect& m = FMarks[Pos];
        FPreview->DrawImage(Key, Image, TGPRectF{bl + float(m.Left), bo + float(m.Top), float(S), float(S)}, RotRect);
    };
    static constexpr std::array<TMarkPos, 4> CornerMarks = {mpTopLeft, mpTopRight, mpBottomRight, mpBottomLeft};
    static constexpr std::array<TMarkPos, 4> EdgeMarks = {mpTopMiddle, mpMiddleRight, mpBottomMiddle, mpMiddleLeft};

    // Rotation handles are arrows of side 28 * Ratio, centred half a side beyond each corner and
    // turned with the object by RotatePoint. Each corner adds a further quarter turn. For example,
    // FAngle 30 at the top right gives -30 + 90 = 60 and the key "ROT_60". The edge slots get {-1,
    // -1, -1, -1}, and nothing is drawn for them.
    if (FShowRotMarks) {
        const int32_t s = RoundI(28 * Ratio);
        const int32_t l = RoundI(x - s / 2.0f);
        const int32_t t = RoundI(y - s / 2.0f);
        const int32_t r = RoundI(x + w + s / 2.0f);
        const int32_t b = RoundI(y + h + s / 2.0f);
        const std::array<TPoint, 4> corners = {TPoint{l, t}, TPoint{r, t}, TPoint{r, b}, TPoint{l, b}};
        static constexpr std::array<float, 4> Turns = {0, 90, 180, -90};
        for (size_t k = 0; k < 4; ++k) {
            FMarks[CornerMarks[k]] = Square(RotatePoint(corners[k].X, corners[k].Y), s);
            const float angle = -FAngle + Turns[k];
            place(CornerMarks[k], QStringLiteral("ROT_%1").arg(double(angle)), RotArrow(angle), s);
        }
        for (const TMarkPos m : EdgeMarks)
            FMarks[m] = TRect{-1, -1, -1, -1};
        return;
    }

    const QString handle = FFixiert ? QStringLiteral("GROUP_MARK") : QStringLiteral("NORM_MARK");
    // Unrotated handles of side 14 * Ratio lie just outside the frame: corner squares sit
    // diagonally off the corners, and middle squares are centred along the edges. With x = 100, w
    // = 50 and s = 10, cx = 120, so the top middle is {120, t - 10, 130, t}.
    if (!FRotated) {
        const int32_t s = RoundI(14 * Ratio);
        const int32_t l = RoundI(x);
        const int32_t t = RoundI(y);
        const int32_t r = RoundI(x + w);
        const int32_t b = RoundI(y + h);
        const int32_t cx = RoundI(x + (w - float(s)) / 2);
        const int32_t cy = RoundI(y + (h - float(s)) / 2);
        FMarks[mpTopLeft] = TRect{l - s, t - s, l, t};
        FMarks[mpTopMiddle] = TRect{cx, t - s, cx + s, t};
        FMarks[mpTopRight] = TRect{r, t - s, r + s, t};
        FMarks[mpMiddleRight] = TRect{r, cy, r + s, cy + s};
        FMarks[mpBottomRight] = TRect{r, b, r + s, b + s};
        FMarks[mpBottomMiddle] = TRect{cx, b, cx + s, b + s};
        FMarks[mpBottomLeft] = TRect{l - s, b, l, b + s};
        FMarks[mpMiddleLeft] = TRect{l - s, cy, l, cy + s};
        for (int m = mpTopLeft; m <= mpMiddleLeft; ++m)
            place(TMarkPos(m), handle, MarkImage(handle), s);
        return;
    }

    // For a rotated object, a fixed one keeps 14-pixel group handles, pushed out by half a side so
    // they stay outside the frame once centred on the corners. An unfixed one gets 28-pixel size
    // arrows centred on the corners and edge middles. All eight centres go through RotatePoint.
    const int32_t s = RoundI((FFixiert ? 14 : 28) * Ratio);
    const float out = FFixiert ? float(s) / 2 : 0;
    const int32_t l = RoundI(x - out);
    const int32_t t = RoundI(y - out);
    const int32_t r = RoundI(x + w + out);
    const int32_t b = RoundI(y + h + out);
    const int32_t mx = RoundI(x + w / 2);
    const int32_t my = RoundI(y + h / 2);
    const std::array<TPoint, 4> corners = {TPoint{l, t}, TPoint{r, t}, TPoint{r, b}, TPoint{l, b}};
    const std::array<TPoint, 4> middles = {TPoint{mx, t}, TPoint{r, my}, TPoint{mx, b}, TPoint{l, my}};
    for (size_t k = 0; k < 4; ++k) {
        FMarks[CornerMarks[k]] = Square(RotatePoint(corners[k].X, corners[k].Y), s);
        FMarks[EdgeMarks[k]] = Square(RotatePoint(middles[k].X, middles[k].Y), s);
    }
    for (int m = mpTopLeft; m <= mpMiddleLeft; ++m) {
        // Fixed objects repeat one handle image; the others get a size arrow turned to suit each
        // position.
        if (FFixiert)
            place(TMarkPos(m), handle, MarkImage(handle), s);
        else
            DrawSizeMark(TMarkPos(m), float(s), false, RotRect);
    }
}

void TFeldBasis::DrawSizeMark(TMarkPos Mark, float Size, bool Hovered, const TRect* RotRect)
{
    if (!FPreview || Mark == mpNone)
        return;
    // The arrow image is turned against the object's angle: by 45 degrees one way or the other for
    // corners, by 90 for the side middles, and by nothing extra for the top and bottom middles.
    // For example, FAngle 10 at mpTopRight gives -10 + 45 = 35.
    float angle = -FAngle;
    switch (Mark) {
    case mpTopLeft:
    case mpBottomRight:
        angle -= 45;
        break;
    case mpTopRight:
    case mpBottomLeft:
        angle += 45;
        break;
    case mpMiddleRight:
    case mpMiddleLeft:
        angle -= 90;
        break;
    default:
        break;
    }
    const QString name = Hovered ? QStringLiteral("ANCOR_SIZE_O") : QStringLiteral("ANCOR_SIZE_N");
    QImage work(50, 50, QImage::Format_ARGB32_Premultiplied);
    work.fill(Qt::black);
    {
        QPainter p(&work);
        p.translate(25, 25);
        p.rotate(angle);
        p.drawImage(QPointF(-15, -15), MarkImage(name));
    }
    const float bl = FBereich ? float(FBereich->BeschnittL()) : 0;
    const float bo = FBereich ? float(FBereich->BeschnittO()) : 0;
    const TRect& m = FMarks[Mark];
    // The key holds both the image name and the angle, so each hover state and each turn gets its
    // own key.
    FPreview->DrawImage(QStringLiteral("%1_%2").arg(name).arg(double(angle)), work,
                        TGPRectF{bl + float(m.Left), bo + float(m.Top), Size, Size}, RotRect);
}

void TFeldBasis::MouseOverHitArea(THitArea HitArea)
{
    // Only rotated objects carry the arrow handles this method redraws.
    if (!FRotated || !FPreview)
        return;
    TMarkPos neu = mpNone;
    switch (HitArea) {
    case haTLeft:
        neu = mpTopLeft;
        break;
    case haTop:
        neu = mpTopMiddle;
        break;
    case haTRight:
        neu = mpTopRight;
        break;
    case haRight:
        neu = mpMiddleRight;
        break;
    case haBRight:
        neu = mpBottomRight;
        break;
    case haBottom:
        neu = mpBottomMiddle;
        break;
    case haBLeft:
        neu = mpBottomLeft;
        break;
    case haLeft:
        neu = mpMiddleLeft;
        break;
    default:
        break;
    }
    // Nothing is redrawn while the mouse stays over the same handle.
    if (neu == FOverMarkPos)
        return;
    // This matches the 28-pixel side that PaintMarksOn gives unfixed rotated handles, rounded here
    // to whole units.
    const float s = float(RoundI(28 / FPreview->PixelsPerUnit()));
    // The old handle is drawn hovered and then plain, so the plain image ends on top; the new
    // handle is drawn in the reverse order.
    if (FOverMarkPos != mpNone) {
        DrawSizeMark(FOverMarkPos, s, true, nullptr);
        DrawSizeMark(FOverMarkPos, s, false, nullptr);
    }
    FOverMarkPos = neu;
    if (neu != mpNone) {
        DrawSizeMark(neu, s, false, nullptr);
        DrawSizeMark(neu, s, true, nullptr);
    }
}
