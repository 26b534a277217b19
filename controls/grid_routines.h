#pragma once

// Drawing and helper routines shared by the data-entry grid, its in-cell
// editors and the up-down edits.

#include "platform/vcl/geometry_types.h"

#include <QPoint>
#include <QRect>
#include <QString>

class QFont;
class QPainter;
class QWidget;

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// The height of one edit line in that font.
int EditTextHeight(const QFont& Font);

// A check box centred in Rect, as large as the system's check-box glyph.
// Plain: the style's indicator (Enabled greys it). Flat: a button-shadow
// frame and, when checked, a mark inset by 2; Enabled makes no difference.
void DrawCheckBox(QPainter* Canvas, const QRect& Rect, TCheckBoxState State, bool Flat, bool Enabled);

// Text in Rect in the canvas's font and pen colour, cut with an ellipsis.
// Carriage returns break lines unless Layout is tlTop, which draws one
// line; a disabled embossed text is drawn in button highlight one pixel
// right and down, then in button shadow at its place.
void DrawCellText(QPainter* Canvas, const QString& Text, QRect Rect, TAlignment Alignment, TTextLayout Layout,
                  bool Enabled, bool Emboss);

[[noreturn]] void RaiseGridError(const QString& Message);

// Point in From's client coordinates as a point in To's.
QPoint ConvertClientPoint(const QWidget* From, const QWidget* To, QPoint Point);
