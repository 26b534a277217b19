#pragma once

// The text routines beneath the drawing context's text layouts: where a
// line may break, how a text is cut into lines for arcs of shrinking
// radius, where coloured legend pieces go in a rectangle, and tight text
// bounds. Widths and sizes are measured by the drawing context in its page
// unit.

#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_types.h"
#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_string_format.h"

#include <QString>
#include <QStringList>

#include <vector>

class TMyGraphics;

using TSingleDynArray = std::vector<float>;
using TRectFDynArray = std::vector<TGPRectF>;
// The top-left point of every text piece.
using TTxtPos = std::vector<TGPPointF>;

// One line of circular text: its characters, their summed width along the
// arc and each one's width.
struct TTextLine {
    QString tlText;
    float tlLength = 0;
    TSingleDynArray tlWidths;
};
using TTextLines = std::vector<TTextLine>;

// The characters after which (or, for a blank, "$", "(", "<", "[" and "{",
// before which) a line may break.
extern const QString BreakChars;

// How many characters stay on the line when S breaks at its last break
// character; 0 or less when S has none.
int LastBreakPos(const QString& S);

// Breaks Text into lines for arcs from Angle2 to Angle1 degrees, starting
// at Radius and shrinking by the height of "Xy" per line, until the text
// is used up or the next line does not fit inside the circle. A line feed
// is skipped, a carriage return ends a line. Without WordWrap a line too
// long for its arc ends in "…" and the rest of its paragraph is dropped.
// Angles the same modulo 360 span the whole circle.
void SplitCircularText(TMyGraphics& Graphics, const TGPFont* Font, const QString& Text, float Radius, float Angle1,
                       float Angle2, bool WordWrap, TTextLines& Lines);

// The top-left of every piece of a legend: pieces flow into OutRect in
// lines of LineHeight, a piece with a colour reserves BlockWidth before it
// and another after it; piece NewLineBefore always starts a line. Lines are
// justified one by one, the block vertically as a whole. A missing colour
// counts as none.
void GetMultiColorTextPos(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                          const QStringList& Texte, StringAlignment HorzJustify, StringAlignment VertJustify,
                          float BlockWidth, float LineHeight, int NewLineBefore, TTxtPos& TxtPos,
                          const TGPColors& Colors);

// The bounds of the whole text's character range laid out in LayoutRect
// (without a limit when none is given), measured without the rotation of
// the world transform; blanks alone count too.
TGPRectF MeasureTextBounds(TMyGraphics& Graphics, const QString& Text, const TGPFont* Font,
                           const TGPRectF& LayoutRect);
TGPRectF MeasureTextBounds(TMyGraphics& Graphics, const QString& Text, const TGPFont* Font);

// The typographic width of "-".
float HyphenWidth(TMyGraphics& Graphics, const TGPFont* Font);
