#pragma once

// An entry of a font list as the font chooser and the special-character
// dialog draw it: the class picture, then the name in its own face; a
// face whose sample rises above the entry, or a script or decorative
// one, is named once more in the default face.

#include "platform/gdiplus/gp_types.h"

#include <QRect>
#include <QString>

class QPainter;
class TGPStringFormat;

// When a sample rises too high to be read, so that the name follows once
// more in the default face.
enum class TNamenZusatz {
    // Its top more than 50 pixels above the list (the font chooser).
    UeberListe,
    // Its top more than 2 pixels above its entry's text (the
    // special-character dialog).
    UeberEintrag,
};

// Format may be null: a single line, vertically centred, ellipsis.
void DrawFontListItem(QPainter& Canvas, const QString& Name, int Family, const QRect& Rect,
                      const TGPStringFormat* Format, TNamenZusatz Zusatz);

// Whether an entry names its font once more: its sample, measured at
// Gemessen for the text rectangle Text, rises too high by the list's rule,
// or its class (script, decorative) is hard to read.
bool NameWiederholen(TNamenZusatz Zusatz, const TGPRectF& Gemessen, const TGPRectF& Text, int Family);
