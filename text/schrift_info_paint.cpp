#include "text/schrift_info.h"

#include "decoration/fill_info.h"
#include "decoration/graphics_state_guard.h"
#include "decoration/path_effects.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_path_iterator.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"
#include "text/char_paths.h"
#include "text/font_info.h"

// Painting works in the object's coordinates, the object's centre at the
// origin. "Turning" the context by an angle a means that later drawing
// appears turned by a counter-clockwise on the page, the same sense as the
// layout turns the text outline, so the unturned character paths and the
// text bounds line up with the turned TextPath.

namespace {

const TGPPointF Origin{0, 0};

void Turn(TMyGraphics& Graphics, float Angle, const TGPPointF& Center = Origin)
{
    Graphics.RotateDeg(Center, -Angle);
}

// The object's turn, then the text's own turn about its centre: the turns
// the layout gave the text outline.
void TurnWithText(TMyGraphics& Graphics, float FldAngle, float TextAngle, const TGPPointF& RotCenter)
{
    Turn(Graphics, FldAngle);
    if (TextAngle != 0)
        Turn(Graphics, TextAngle, RotCenter);
}

void IntersectClip(TMyGraphics& Graphics, const TGPGraphicsPath& Path)
{
    Graphics.SetClip(&Path, CombineModeIntersect);
}

void ExcludeClip(TMyGraphics& Graphics, const TGPGraphicsPath& Path)
{
    const TGPRegion Region(&Path);
    Graphics.ExcludeClip(&Region);
}

// The size parameter of a line's background shape.
float PolygonFormValue(const TSchriftInfo& Info)
{
    switch (Info.TextHGForm()) {
    case sfRoundRect:
        return Info.HGPolyRoundSize();
    case sfLeveled:
        return Info.HGPolyLevelSize();
    case sfHexagon:
        return Info.HGPolyHexaSize();
    case sfRoundedSides:
        return Info.HGPolyBulgeSize();
    case sfRectangle:
    case sfRoundLabel:
        break;
    }
    return 0;
}

struct TPaintArgs {
    TMyGraphics& Graphics;
    TGPTextCharPaths& CharPaths;
    const TGPGraphicsPath& TextPath;
    const TGPRectF& TextBounds;
    const TGPRectF& FldRect;
    const TGPRectF& TxtRect;
    float FldAngle;
    // The text's own turn: the frame's angle and the extra turn.
    float TextAngle;
    const TGPPointF& TxtRotCenter;
    // The font size in points, the unit of the background's sizes.
    float FontSize;
    ARGB FillColor;
};

void PaintMask(const TSchriftInfo& Info, const TPaintArgs& A)
{
    if (Info.TextFuellung() != tfMaske || !Info.DoPaintFlaeche())
        return;
    TGraphicsStateGuard State(A.Graphics);
    A.Graphics.ResetClip();
    ExcludeClip(A.Graphics, A.TextPath);
    Info.DoPaintFlaeche()(A.Graphics, A.FldRect, A.FldAngle);
}

void PaintBackground(const TSchriftInfo& Info, const TPaintArgs& A)
{
    if (Info.TextHG() == thOhne)
        return;
    TGraphicsStateGuard State(A.Graphics);
    A.Graphics.ResetClip();
    if (Info.TextFuellung() == tfMaske || Info.TextFuellung() == tfHintergrund)
        ExcludeClip(A.Graphics, A.TextPath);
    const float S = A.FontSize;
    switch (Info.TextHG()) {
    case thGluehen:
        TurnWithText(A.Graphics, A.FldAngle, A.TextAngle, A.TxtRotCenter);
        A.CharPaths.DrawGlowChars(A.Graphics, A.TxtRect, Info.FarbeHGGluehen(), S * Info.RelSizeHGGluehen(), 0);
        break;
    case thOversized:
        DrawOversizedPath(A.Graphics, A.TextPath, Info.FarbeHGOversized(), S * Info.RelSizeHGOversized(), true,
                          false);
        break;
    case thPolygon: {
        TRectFDynArray LineRects;
        if (!A.CharPaths.GetLineRects(LineRects, Info.TextHGKomplett()))
            break;
        TurnWithText(A.Graphics, A.FldAngle, A.TextAngle, A.TxtRotCenter);
        for (const TGPRectF& LineRect : LineRects)
            DrawBackgroundShape(A.Graphics, A.FldRect, LineRect, Info.FarbeHGPolygon(), S * Info.RelSizeHGPolygonX(),
                                S * Info.RelSizeHGPolygonY(), S * Info.SmoothHGPolygon(), Info.TextHGForm(),
                                PolygonFormValue(Info));
        break;
    }
    case thOhne:
        break;
    }
}

void PaintEffect(const TSchriftInfo& Info, const TPaintArgs& A)
{
    if (Info.TextEffekt() == teOhne)
        return;
    TGraphicsStateGuard State(A.Graphics);
    ExcludeClip(A.Graphics, A.TextPath);
    const bool Soft = Info.WeicherEffekt();
    switch (Info.TextEffekt()) {
    case teSchatten: {
        const TGPPointF D = DirectionOffset(Info.EffektRichtung(), Info.BreiteSchatten());
        DrawPathShadow(A.Graphics, A.TextPath, D.X, D.Y, Soft, Info.FarbeSchatten());
        break;
    }
    case teRelief:
    case teGravur: {
        // Relief is lit from the side the direction points away from;
        // engraving swaps the light and the dark.
        const TGPPointF D = DirectionOffset(Info.EffektRichtung(), Info.BreiteRelief());
        const bool Raised = Info.TextEffekt() == teRelief;
        DrawPathShadow(A.Graphics, A.TextPath, -D.X, -D.Y, Soft, Raised ? Info.FarbeHell() : Info.FarbeDunkel());
        DrawPathShadow(A.Graphics, A.TextPath, D.X, D.Y, Soft, Raised ? Info.FarbeDunkel() : Info.FarbeHell());
        break;
    }
    case teExtruiert:
        DrawExtrusion(A.Graphics, A.TextPath, Info.FarbeExtrude(), Info.BreiteExtrude(), Soft, Info.EffektRichtung());
        break;
    case teGluehen:
        DrawGlowPath(A.Graphics, A.TextPath, Info.FarbeGluehen(), Info.BreiteGluehen());
        break;
    case teOhne:
        break;
    }
}

// The composite fill inside the characters, turned as TextRotFuellung says.
void PaintCompositeFill(const TSchriftInfo& Info, const TPaintArgs& A)
{
    TFillInfo& Fill = Info.Fuellung();
    if (Info.TextRotFuellung() == trfZeichen) {
        // Each character shows the fill upright in its own box.
        for (int K = 0; K < A.CharPaths.Count(); ++K) {
            const TGPTextCharInfo& Char = *A.CharPaths.Items(K);
            TGraphicsStateGuard State(A.Graphics);
            TurnWithText(A.Graphics, A.FldAngle, A.TextAngle, A.TxtRotCenter);
            IntersectClip(A.Graphics, Char.CharPath());
            const TGPRectF& Box = Char.CharRect();
            if (Char.Rotate() != 0)
                Turn(A.Graphics, Char.Rotate(), TGPPointF{Box.X + Box.Width / 2, Box.Y + Box.Height / 2});
            Fill.Fill(A.Graphics, Box, false);
        }
        return;
    }
    TGraphicsStateGuard State(A.Graphics);
    IntersectClip(A.Graphics, A.TextPath);
    switch (Info.TextRotFuellung()) {
    case trfKeine: {
        TGPRectF Bounds;
        A.TextPath.GetBounds(Bounds);
        Fill.Fill(A.Graphics, Bounds, false);
        break;
    }
    case trfFeld:
        Turn(A.Graphics, A.FldAngle);
        Fill.Fill(A.Graphics, A.TextBounds, false);
        break;
    case trfText:
        TurnWithText(A.Graphics, A.FldAngle, A.TextAngle, A.TxtRotCenter);
        Fill.Fill(A.Graphics, A.TextBounds, false);
        break;
    case trfZeichen:
        break;
    }
}

void PaintFill(const TSchriftInfo& Info, const TPaintArgs& A)
{
    switch (Info.TextFuellung()) {
    case tfSchriftFarbe: {
        const TGPSolidBrush Brush(A.FillColor);
        A.Graphics.FillPath(&Brush, &A.TextPath);
        break;
    }
    case tfFuellung:
        PaintCompositeFill(Info, A);
        break;
    case tfMehrfarbig:
        A.CharPaths.FillMultiColors(A.Graphics, A.TextPath, Info.Mehrfarben(), Info.MFFuellOsz());
        break;
    case tfMaske:
    case tfHintergrund:
    case tfOhne:
        break;
    }
}

// One character (marker section of TextPath) after the other, each in the
// next outline colour; nothing without colours.
void PaintMultiColorOutline(const TSchriftInfo& Info, const TPaintArgs& A)
{
    const TGPColors& Colors = Info.MehrfarbenUL();
    if (Colors.empty())
        return;
    TGPPen Pen(Colors[0], Info.BreiteUL1());
    SetJoin(Pen, Info.ULRounded());
    TGPGraphicsPathIterator Sections(&A.TextPath);
    TGPGraphicsPath Section;
    for (int Step = 0; Sections.NextMarker(&Section) > 0; ++Step) {
        Pen.SetColor(Colors[size_t(ColorCycleIndex(Step, int(Colors.size()), Info.MFUmrissOsz()))]);
        A.Graphics.DrawPath(&Pen, &Section);
    }
}

void PaintOutline(const TSchriftInfo& Info, const TPaintArgs& A)
{
    switch (Info.TextOutline()) {
    case toOutline: {
        TGPPen Pen(Info.FarbeUL1(), Info.BreiteUL1());
        SetJoin(Pen, Info.ULRounded());
        A.Graphics.DrawPath(&Pen, &A.TextPath);
        break;
    }
    case toDblOutline: {
        // The double line lies inside the characters.
        TGraphicsStateGuard State(A.Graphics);
        IntersectClip(A.Graphics, A.TextPath);
        DrawDoubleOutline(A.Graphics, A.TextPath, Info.FarbeUL1(), Info.FarbeUL2(), Info.BreiteUL1(),
                          Info.BreiteUL2(), Info.ULRounded());
        break;
    }
    case toGlowing:
        DrawGlowingOutline(A.Graphics, A.TextPath, Info.FarbeGL1(), Info.FarbeGL2(), Info.BreiteGL1(),
                           Info.BreiteGL2(), Info.ULRounded());
        break;
    case toMultiColor:
        PaintMultiColorOutline(Info, A);
        break;
    case toNormal:
        break;
    }
}

}  // namespace

void TSchriftInfo::PaintTextChars(TMyGraphics& Graphics, TGPTextCharPaths& CharPaths,
                                  const TGPGraphicsPath& TextPath, const TGPRectF& TextBounds,
                                  const TGPRectF& FldRect, const TGPRectF& TxtRect, const TFontInfo& FontInfo,
                                  const TTextInfo& TextInfo, float FldAngle, float TxtRotate,
                                  const TGPPointF& TxtRotCenter, ARGB TextColor) const
{
    TGraphicsStateGuard Whole(Graphics);
    const TPaintArgs Args{Graphics,
                          CharPaths,
                          TextPath,
                          TextBounds,
                          FldRect,
                          TxtRect,
                          FldAngle,
                          TextInfo.AktAngle() + TxtRotate,
                          TxtRotCenter,
                          FontInfo.Size(),
                          TextColor != 0 ? TextColor : FontInfo.Color()};

    // The text stays within the object's rectangle in the object's own
    // orientation; text filling the object's form is limited by the form.
    if (TextInfo.TextRichtung() != trFormFuellung) {
        TGPMatrix Unturned;
        Graphics.GetTransform(&Unturned);
        Turn(Graphics, FldAngle);
        Graphics.IntersectClip(FldRect);
        Graphics.SetTransform(&Unturned);
    }
    PaintMask(*this, Args);
    PaintBackground(*this, Args);
    PaintEffect(*this, Args);
    PaintFill(*this, Args);
    PaintOutline(*this, Args);
}
