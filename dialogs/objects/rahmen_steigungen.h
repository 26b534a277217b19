#pragma once

// The course of a pattern strip as the pattern editor draws it: the eleven
// slope shapes between the middle line and a hump's level, and one period
// of the strip in the editor's diagram.

#include "objects/rahmen_muster.h"

#include <QRectF>

class QPainter;
class QPainterPath;

// Appends slope Typ inside Box to Path, from its current point at the
// slope's start: from the middle line to the level of a hump going up (or,
// with Fallend, down), or with Zurueck back from it, so that a hump with
// the same shape on both sides is symmetric.
void AddSteigung(QPainterPath& Path, TRSteigType Typ, const QRectF& Box, bool Fallend, bool Zurueck);

// Whether hump 0 or 1 of a period of kind Typ goes up.
bool HuegelOben(TRMusterType Typ, int Huegel);

// The diagram of one period at 96 DPI: ground, levels, section marks, and
// the course with the slopes of Info.
void PaintMusterDiagramm(QPainter& Canvas, const TRMusterInfo& Info);
