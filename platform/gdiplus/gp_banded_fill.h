#pragma once

// Fills an area as QPainter::fillPath does, cutting a tall smoothed area
// into bands of device lines first. The painter's smoothing rasterizer
// works in bands of a few dozen lines and goes over the whole outline once
// for each of them, so that a page-long outline (a ray, a long slanted
// stripe, its border) costs many times its length; cut at whole device
// lines, each band's outline is only its own part and every line keeps its
// coverage, but for where the rasterizer rounds a cut point to its grid of
// 1/64 pixel. Curves are cut as curves, so that the painter flattens them
// as it flattens the whole.

class QBrush;
class QPainter;
class QPainterPath;
class QRectF;

// Whether the painter's device keeps what is painted as vectors (a
// printer, a PDF or SVG file, a recorded picture) rather than as the
// pixels of a picture in memory.
bool KeepsVectors(const QPainter& painter);

// Whether FillDeviceArea cuts an area of these bounds (in the painter's
// coordinates) into bands: a smoothed fill on a picture in memory, under a
// transform that keeps lines level, of an area many bands tall. A device
// that keeps vectors (a printer, a PDF or SVG file, a recorded picture)
// takes every area whole: it would keep each band as a shape of its own,
// and its viewers draw a seam between neighbouring bands.
bool FillsInBands(const QPainter& painter, const QRectF& bounds);

// Fills area (in the painter's coordinates) with brush, without a pen.
void FillDeviceArea(QPainter& painter, const QPainterPath& area, const QBrush& brush);
