#pragma once

// Closed outlines of frames, form objects and mat cut-outs, each fitted into
// a rectangle R and added to a path. Nothing is reset: every routine adds
// to the path it is given (the Christmas star then outlines the whole path).
//
// Angles are degrees counted counter-clockwise on the page with 90 straight
// up: the point at angle a and radius r is (cx + r cos a, cy - r sin a).
// Arcs are GDI+ arcs (clockwise from the positive x axis).

#include "platform/gdiplus/gp_types.h"

#include <vector>

class TGPGraphicsPath;
class TPolygonInfos;
class TRundungenInfos;
class TBuchtungenInfos;

// Corner counts outside 1..MaxPolygonEcken add nothing: a stored count of 0
// would divide by zero, a huge one would build a huge path. The dialogs
// keep 3 to 50.
constexpr int MaxPolygonEcken = 1000;

void AddOutlineRoundRect(TGPGraphicsPath& Path, const TGPRectF& R, const TRundungenInfos& Rundungen);
void AddOutlineAchteck(TGPGraphicsPath& Path, const TGPRectF& R, const TRundungenInfos& Rundungen);
void AddOutlineOval(TGPGraphicsPath& Path, const TGPRectF& R);
void AddOutlineRaute(TGPGraphicsPath& Path, const TGPRectF& R);
void AddOutlineSechseckH(TGPGraphicsPath& Path, const TGPRectF& R);
void AddOutlineSechseckV(TGPGraphicsPath& Path, const TGPRectF& R);
void AddOutlinePolygon(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos);
void AddOutlineStern(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos);
void AddOutlineSternPoly(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos);
void AddOutlineSternKonkav(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos);
void AddOutlineSternWeihn(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos);
// Crosses: the notch is RelValue percent of the shorter side when Relativ,
// else Size, cut to 45 percent of the shorter side when twice Size would
// not fit.
void AddOutlineKreuz1(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos, float Size);
void AddOutlineKreuz2(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos, float Size);
void AddOutlineKreuz3(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos, float Size);
// Sides bulging as circular arcs (cushion) or half ellipses (cylinder);
// outward bulges stay inside R.
void AddOutlineKissen(TGPGraphicsPath& Path, const TGPRectF& R, const TBuchtungenInfos& Buchtungen);
void AddOutlineZylinder(TGPGraphicsPath& Path, const TGPRectF& R, const TBuchtungenInfos& Buchtungen);

// A regular polygon inscribed in R's ellipse, first corner at Rotation + 90.
void AddEllipsePolygon(TGPGraphicsPath& Path, const TGPRectF& R, int Count, float Rotation);
// The corners of a regular polygon (Count points), or of a star with inner
// points (2 Count points, outer and inner alternating); the first corner
// lies at Rotation + 360 / Count + 90. Empty for a count outside
// 1..MaxPolygonEcken.
void CalcPolygonPoints(const TGPPointF& Centre, int Count, float Radius, float Rotation, float Schaerfe,
                       bool Star, std::vector<TGPPointF>& Points);
// The star polygon through every second corner: one figure for an odd
// count, two (even and odd corners) for an even one.
void AddStarPolygon(TGPGraphicsPath& Path, const TGPPointF& Centre, int Count, float Radius, float Rotation);
void AddKreuzPolygon(TGPGraphicsPath& Path, const TGPRectF& Outer, const TGPRectF& Inner);
void AddKreuzKonkav(TGPGraphicsPath& Path, const TGPRectF& Outer, const TGPRectF& Inner, float Radius);
void AddKreuzRund(TGPGraphicsPath& Path, const TGPRectF& Outer, const TGPRectF& Inner, float Radius);

// The names under which the mat cut-outs build their forms.
inline void AddRoundRectForm(TGPGraphicsPath& Path, const TGPRectF& R, const TRundungenInfos& Rundungen)
{
    AddOutlineRoundRect(Path, R, Rundungen);
}
inline void AddAchteckForm(TGPGraphicsPath& Path, const TGPRectF& R, const TRundungenInfos& Rundungen)
{
    AddOutlineAchteck(Path, R, Rundungen);
}
inline void AddOvalForm(TGPGraphicsPath& Path, const TGPRectF& R) { AddOutlineOval(Path, R); }
inline void AddRauteForm(TGPGraphicsPath& Path, const TGPRectF& R) { AddOutlineRaute(Path, R); }
inline void AddRegularPolygonForm(TGPGraphicsPath& Path, const TGPRectF& R, int Corners, float StartAngle)
{
    AddEllipsePolygon(Path, R, Corners, StartAngle);
}
inline void AddPolygonForm(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    AddOutlinePolygon(Path, R, Infos);
}
inline void AddSternPolyForm(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    AddOutlineSternPoly(Path, R, Infos);
}
inline void AddSternKonkavForm(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    AddOutlineSternKonkav(Path, R, Infos);
}
inline void AddSternWeihnForm(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos)
{
    AddOutlineSternWeihn(Path, R, Infos);
}
inline void AddKreuz1Form(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos, float Measure)
{
    AddOutlineKreuz1(Path, R, Infos, Measure);
}
inline void AddKreuz2Form(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos, float Measure)
{
    AddOutlineKreuz2(Path, R, Infos, Measure);
}
inline void AddKreuz3Form(TGPGraphicsPath& Path, const TGPRectF& R, const TPolygonInfos& Infos, float Measure)
{
    AddOutlineKreuz3(Path, R, Infos, Measure);
}
inline void AddKissenForm(TGPGraphicsPath& Path, const TGPRectF& R, const TBuchtungenInfos& Buchtungen)
{
    AddOutlineKissen(Path, R, Buchtungen);
}
inline void AddZylinderForm(TGPGraphicsPath& Path, const TGPRectF& R, const TBuchtungenInfos& Buchtungen)
{
    AddOutlineZylinder(Path, R, Buchtungen);
}
