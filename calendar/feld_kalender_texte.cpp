// Texts in the cells of the calendar object: cell and header texts in a
// part font over the object's font, aligned texts in a rectangle that may
// be turned, and the weekday names of header cells.

#include "calendar/feld_kalender.h"

#include "calendar/layout_kalender.h"
#include "calendar/zell_text.h"
#include "calendar_data/datum.h"
#include "drawing/my_graphics.h"
#include "text/font_info.h"
#include "text/text_info.h"

#include <algorithm>

namespace {

// A vertical text stands one character per line.
QString SenkrechterText(const QString& Text)
{
    // Puts a line break before every character but the first, so "Mo" becomes "M\no"; an empty
    // text stays empty and a single character gets no break.
    QString text;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += Text[i];
    }
    return text;
}

}  // namespace

TGPRectF TFeldKalender::DrawZellText(TMyGraphics& Graphics, const TGPFont* Font, ARGB Color, const QString& Text,
                                     const TGPRectF& R, const TGPStringFormat* StringFormat, float Angle) const
{
    // The text keeps a tenth of a unit, at least 2, from the edges.
    const float dx = std::max(FEinhBreite / 10, 2.0f);
    const float dy = std::max(FEinhHoehe / 10, 2.0f);
    const TGPRectF r{R.X + dx, R.Y + dy, R.Width - 2 * dx, R.Height - 2 * dy};
    // Angle is handed on with its sign flipped; the rectangle returned is whatever the rotating
    // draw reports.
    return Graphics.DrawRotateTextRect(Font, Color, Text, r, StringFormat, -Angle);
}

TGPRectF TFeldKalender::PaintZellText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text,
                                      const TGPRectF& R, TTextInfo& TextInfo, ARGB Color) const
{
    const TFontInfo font(FontInfo, TextFontInfo());
    // gpFont lives to the end of the call, so the raw pointer taken with get() stays valid while
    // DrawZellText draws.
    const auto gpFont = font.CreateFont(Graphics);
    // A Color of 0 means no override and the merged font's colour is used, so a fully transparent
    // black can't be asked for here.
    return DrawZellText(Graphics, gpFont.get(), Color != 0 ? Color : font.Color(),
                        TextInfo.Senkrecht() ? SenkrechterText(Text) : Text, R, TextInfo.StringFormat(),
                        TextInfo.AktAngle());
}

TGPRectF TFeldKalender::PaintKopfText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text,
                                      const TGPRectF& R, TTextInfo& TextInfo, int32_t Monat) const
{
    const TFontInfo font(FontInfo, TextFontInfo());
    // Only a colour set on FontInfo itself wins over the header scheme; a colour that comes only
    // from the object font still lets SchemaTextKopfZellen pick one for month Monat.
    const ARGB farbe = FontInfo.UseColor() ? font.Color() : SchemaTextKopfZellen(font.Color(), Monat);
    const auto gpFont = font.CreateFont(Graphics);
    return DrawZellText(Graphics, gpFont.get(), farbe, TextInfo.Senkrecht() ? SenkrechterText(Text) : Text, R,
                        TextInfo.StringFormat(), TextInfo.AktAngle());
}

TGPSizeF TFeldKalender::PaintZellTextAusr(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text,
                                          const TGPRectF& R, StringAlignment HorzAlignment,
                                          StringAlignment VertAlignment, float Angle, const TGPRectF* Clip) const
{
    // Forwards every argument unchanged to ZeichneZellTextAusr.
    return ZeichneZellTextAusr(Graphics, FontInfo, Text, R, HorzAlignment, VertAlignment, Angle, Clip);
}

void TFeldKalender::PaintWoTagName(TMyGraphics& Graphics, const TGPRectF& R, int32_t Monat, int32_t Spalte) const
{
    // Example: with ErsterWochentag 6, column 0 gives 6 and column 1 gives 0; 5 and 6 get the
    // weekend treatment below.
    const int32_t wotag = (Spalte + ErsterWochentag) % 7;
    TFontInfo font(*FWoTagFontInfo);
    const bool samstag = wotag == 5;
    if (samstag || wotag == 6) {
        // Saturday and Sunday have their own use flags for colour and style, so either can be set
        // without the other.
        if (samstag ? FWoTagSaColorUse : FWoTagSoColorUse) {
            font.SetColor(samstag ? FWoTagSaColor : FWoTagSoColor);
            font.SetUseColor(true);
        }
        if (samstag ? FWoTagSaStyleUse : FWoTagSoStyleUse) {
            font.SetStyle(samstag ? FWoTagSaStyle : FWoTagSoStyle);
            font.SetUseStyle(true);
        }
    }
    // The colour scheme is asked only when no colour is set yet and a month is given; a scheme
    // result of 0 leaves the font as it is.
    if (!font.UseColor() && Monat > 0) {
        const ARGB farbe = SchemaTextTagesZelle(0, Monat, wotag, false);
        if (farbe != 0) {
            font.SetColor(farbe);
            font.SetUseColor(true);
        }
    }
    // Without a layout calendar the standard language info supplies the weekday names.
    const TLayoutKalender* kalender = GetLayoutKalender();
    const QString text =
        WochentagsText(wotag, kalender ? kalender->TagSprachen : StandardSprachenInfo, FWoTagName, FWoTagGrossBst);
    // Passing 0 makes PaintZellText use the colour just settled in font.
    PaintZellText(Graphics, font, text, R, *FWoTagTextInfo, 0);
}
