/*
 * Draws a small preview of a corner kind inside rectangle S on a GDI device context. The previews
 * show the corner as a line coming up from the middle of S's bottom edge and leaving through the
 * middle of its right edge, shaped by the kind. TPreview keeps S's edges, width, centre and a
 * quarter of the width for these figures.
 */
#include "decoration/rahmen_ecken_preview.h"

#include "platform/gdi/gdi_dc.h"

#include <initializer_list>
#include <vector>

namespace {

class TPreview {
public:
    TPreview(TGdiDC& Canvas, const TRect& S)
        : C(Canvas), L(S.Left), T(S.Top), R(S.Right), B(S.Bottom), W(S.Right - S.Left), Cx((S.Left + S.Right) / 2),
          Cy((S.Top + S.Bottom) / 2), Q(W / 4)
    {
    }

    void Polyline(std::initializer_list<TPoint> Points) const
    {
        // Copies the points so the device context gets one contiguous array.
        const std::vector<TPoint> P(Points);
        C.Polyline(P.data(), int(P.size()));
    }
    void Line(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) const
    {
        C.MoveToEx(X1, Y1);
        C.LineTo(X2, Y2);
    }
    void Bezier(std::initializer_list<TPoint> Points) const
    {
        // PolyBezierTo starts at the current position and takes three points per cubic segment, so
        // callers first draw a line ending where the curve begins; the curve's end becomes the new
        // current position.
        const std::vector<TPoint> P(Points);
        C.PolyBezierTo(P.data(), int(P.size()));
    }
    // Three-pixel stubs at the bottom middle and the right middle; StubUp leaves the current
    // position at (Cx, B − 3), where KonkavRund1's curve starts.
    void StubUp() const { Line(Cx, B, Cx, B - 3); }
    void StubRight() const { Line(R - 3, Cy, R, Cy); }

    // A filled mark in the pen's colour.
    template <typename TPaint>
    void Mark(TPaint Paint) const
    {
        // Builds a solid brush in the current pen's colour, paints with it selected, then restores
        // the old brush and deletes the new one; if the pen cannot be read, nothing is painted.
        LOGPEN Pen;
        if (!GetObject(C.GetCurrentObject(OBJ_PEN), Pen))
            return;
        const HBRUSH Brush = CreateSolidBrush(Pen.lopnColor);
        const HGDIOBJ Old = C.SelectObject(Brush);
        Paint();
        C.SelectObject(Old);
        DeleteObject(Brush);
    }

    void KonkavEcke1() const { Polyline({{Cx, B}, {Cx, B - 3}, {R - 3, B - 3}, {R - 3, Cy}, {R, Cy}}); }
    void KonkavRund1() const
    {
        StubUp();
        Bezier({{Cx, B - 3}, {R - 3, B - 3}, {R - 3, Cy}});
        StubRight();
    }

    TGdiDC& C;
    const int32_t L, T, R, B, W, Cx, Cy, Q;
};

}  // namespace

void DrawCornerPreview(TGdiDC& Canvas, const TRect& S, TRLEckenTyp Typ)
{
    const TPreview P(Canvas, S);
    const int32_t L = P.L, T = P.T, R = P.R, B = P.B, W = P.W, Cx = P.Cx, Cy = P.Cy, Q = P.Q;
    switch (Typ) {
    case rletEckig: P.Polyline({{Cx, B}, {Cx, Cy}, {R, Cy}}); break;
    case rletSchraeg: P.Polyline({{Cx, B}, {Cx, B - 3}, {R - 3, Cy}, {R, Cy}}); break;
    case rletRund:
        P.Line(R, Cy, R - 3, Cy);
        // With S square, the arc's circle is centred near (R − 3, B − 3), so the arc joins the
        // ends of the two stubs.
        Canvas.Arc(Cx, Cy, Cx + W - 6, Cy + W - 6, R - 3, Cy, Cx, B - 3);
        P.Line(Cx, B - 3, Cx, B);
        break;
    case rletKonkavEcke1: P.KonkavEcke1(); break;
    case rletKonkavRund1: P.KonkavRund1(); break;
    case rletKonkavRund2:
        // The line stops one pixel short and the two curve segments start there, meeting at (Cx +
        // Q, Cy + Q); LineTo then finishes from the curve's end at (R − 1, Cy).
        P.Line(Cx, B, Cx, B - 1);
        P.Bezier({{Cx, B - 1}, {Cx, Cy + Q}, {Cx + Q, Cy + Q}, {Cx + Q, Cy + Q}, {Cx + Q, Cy}, {R - 1, Cy}});
        Canvas.LineTo(R, Cy);
        break;
    case rletKonkavEcke2:
        P.Polyline({{Cx, B}, {Cx, B - 3}, {Cx + Q, B - 3}, {Cx + Q, Cy + Q}, {R - 3, Cy + Q}, {R - 3, Cy}, {R, Cy}});
        break;
    case rletKonkavRund3:
        P.Line(Cx, B, Cx, B - 1);
        P.Bezier({{Cx, B - 1}, {Cx + Q, B - 1}, {Cx + Q, Cy + Q}, {Cx + Q, Cy + Q}, {R - 1, Cy + Q}, {R - 1, Cy}});
        Canvas.LineTo(R, Cy);
        break;
    case rletKonkavEcke3:
        P.KonkavEcke1();
        // Adds a filled square, W / 3 − 3 a side, with its top left at the centre of S.
        P.Mark([&] { Canvas.Rectangle(Cx, Cy, Cx + W / 3 - 3, Cy + W / 3 - 3); });
        break;
    case rletKonkavRund4: {
        P.KonkavRund1();
        // The pie's ellipse is S inset by D on every side, and its radials aim at the middle of
        // its bottom edge and of its right edge; W = 40 gives D = 8.
        const int32_t D = W / 8 + 3;
        const int32_t Mx = (L + R) / 2, My = (T + B) / 2;
        P.Mark([&] { Canvas.Pie(L + D, T + D, R - D, B - D, Mx, B - D, R - D, My); });
        break;
    }
    case rletKonkavRund5:
        P.Line(Cx, B, Cx, B - 1);
        P.Bezier({{Cx, B - 1}, {Cx, Cy + Q}, {Cx + Q, Cy + Q}, {Cx + Q, Cy + Q}, {R - 1, Cy + Q}, {R - 1, Cy}});
        Canvas.LineTo(R, Cy);
        break;
    case rletKonkavRund6:
        P.Line(Cx, B, Cx, B - 1);
        P.Bezier({{Cx, B - 1}, {Cx + Q, B - 1}, {Cx + Q, Cy + Q}, {Cx + Q, Cy + Q}, {Cx + Q, Cy}, {R - 1, Cy}});
        Canvas.LineTo(R, Cy);
        break;
    case rletKonkavKreis90:
        P.Line(Cx, B, Cx, B - Q);
        P.Line(R - Q, Cy, R, Cy);
        // The arc's box is the bottom-right quarter of S, and its ends are the inner ends of the
        // two stubs drawn above.
        Canvas.Arc(Cx, Cy, R, B, Cx, B - Q, R - Q, Cy);
        break;
    case rletKonvexQuadrat: P.Polyline({{Cx, B}, {Cx, T + 3}, {L + 3, T + 3}, {L + 3, Cy}, {R, Cy}}); break;
    case rletKonvexKreis1:
        P.StubUp();
        // The ellipse is filled with the brush already selected, not through Mark.
        Canvas.Ellipse(L, T, R - 2, B - 2);
        P.StubRight();
        break;
    case rletKonvexKreis2:
        P.Line(Cx, B, Cx, Cy - Q);
        Canvas.Arc(L, T, Cx + 1, Cy + 1, Cx + 1, Cy - Q + 1, Cx - Q + 1, Cy + 1);
        P.Line(Cx - Q, Cy, R, Cy);
        break;
    case rletKonvexKreis90:
        P.StubUp();
        P.StubRight();
        Canvas.Arc(L, T, R - 2, B - 2, R - 3, Cy, Cx, B - 3);
        break;
    }
}
