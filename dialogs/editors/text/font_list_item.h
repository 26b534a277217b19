#pragma once

// An entry of a font list as the font chooser and the special-character
// dialog draw it: the class picture, then the name in its own face; a
// face whose sample rises above the entry, or a script or decorative
// one, is named once more in the default face.

#include <QRect>
#include <QString>

class QPainter;
class TGPStringFormat;

// Format may be null: a single line, vertically centred, ellipsis.
void DrawFontListItem(QPainter& Canvas, const QString& Name, int Family, const QRect& Rect,
                      const TGPStringFormat* Format);
