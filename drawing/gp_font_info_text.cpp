/*
 * Measures and draws legend text for a font description. Each call makes a fresh font of the
 * description through the given graphics and hands it on with the description's colour, and that
 * font lasts only for the one call.
 */
#include "drawing/gp_font_info.h"

#include "drawing/my_graphics.h"

TGPSizeF TGPFontInfo::TextSize(TMyGraphics& Graphics, const QString& Text) const
{
    // The font takes the description's size and style and is released when the call returns, so
    // repeated measuring builds a new font each time.
    const auto font = CreateFont(Graphics);
    return Graphics.TextSize(Text, font.get());
}

void TGPFontInfo::DrawMultiColorText(TMyGraphics& Graphics, const TGPRectF& OutRect, const QStringList& Texte,
                                     const TGPColors& Colors, StringAlignment HorzJustify,
                                     StringAlignment VertJustify, bool Square, TGPGraphicsPath* Path) const
{
    const auto font = CreateFont(Graphics);
    Graphics.DrawMultiColorText(font.get(), FColor, OutRect, Texte, Colors, HorzJustify, VertJustify, Square, Path);
}

void TGPFontInfo::DrawMultiColorText(TMyGraphics& Graphics, const TGPRectF& OutRect, const QStringList& Texte,
                                     const TGPColors& Colors, const std::vector<HatchStyle>& Muster,
                                     StringAlignment HorzJustify, StringAlignment VertJustify, int NewLineBefore,
                                     bool Square, TGPGraphicsPath* Path) const
{
    const auto font = CreateFont(Graphics);
    Graphics.DrawMultiColorText(font.get(), FColor, OutRect, Texte, Colors, Muster, HorzJustify, VertJustify,
                                NewLineBefore, Square, Path);
}
