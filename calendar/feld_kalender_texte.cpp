// Texts in the cells of the calendar object: cell and header texts in a
// part font over the object's font, aligned texts in a rectangle that may
// be turned, and the weekday names of header cells.

#include "calendar/feld_kalender.h"

#include "calendar/layout_kalender.h"
#include "calendar_data/datum.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "text/font_info.h"
#include "text/line_layout.h"
#include "text/text_info.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A vertical text stands one character per line.
QString SenkrechterText(const QString& Text)
{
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
    return Graphics.DrawRotateTextRect(Font, Color, Text, r, StringFormat, -Angle);
}

TGPRectF TFeldKalender::PaintZellText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text,
                                      const TGPRectF& R, TTextInfo& TextInfo, ARGB Color) const
{
    const TFontInfo font(FontInfo, TextFontInfo());
    const auto gpFont = font.CreateFont(Graphics);
    return DrawZellText(Graphics, gpFont.get(), Color != 0 ? Color : font.Color(),
                        TextInfo.Senkrecht() ? SenkrechterText(Text) : Text, R, TextInfo.StringFormat(),
                        TextInfo.AktAngle());
}

TGPRectF TFeldKalender::PaintKopfText(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text,
                                      const TGPRectF& R, TTextInfo& TextInfo, int32_t Monat) const
{
    const TFontInfo font(FontInfo, TextFontInfo());
    const ARGB farbe = FontInfo.UseColor() ? font.Color() : SchemaTextKopfZellen(font.Color(), Monat);
    const auto gpFont = font.CreateFont(Graphics);
    return DrawZellText(Graphics, gpFont.get(), farbe, TextInfo.Senkrecht() ? SenkrechterText(Text) : Text, R,
                        TextInfo.StringFormat(), TextInfo.AktAngle());
}

TGPSizeF TFeldKalender::PaintZellTextAusr(TMyGraphics& Graphics, const TFontInfo& FontInfo, const QString& Text,
                                          const TGPRectF& R, StringAlignment HorzAlignment,
                                          StringAlignment VertAlignment, float Angle) const
{
    const auto font = FontInfo.CreateFont(Graphics);
    const TGPSolidBrush brush(FontInfo.Color());
    TGPRectF r = R;
    const GraphicsState state = Graphics.Save();
    try {
        if (Angle != 0) {
            // Laid out in the bounds of the turned rectangle, around its
            // centre.
            const double w = std::numbers::pi * Angle / 180;
            const float c = float(std::abs(std::cos(w)));
            const float s = float(std::abs(std::sin(w)));
            const float breite = R.Width * c + R.Height * s;
            const float hoehe = R.Width * s + R.Height * c;
            r = {-breite / 2, -hoehe / 2, breite, hoehe};
            Graphics.TranslateTransform(R.X + R.Width / 2, R.Y + R.Height / 2);
            Graphics.RotateTransform(-Angle);
        }
        TDTLineInfos zeilen(Text);
        const TGPRectF gezeichnet = zeilen.DrawOneLine(Graphics, font.get(), r, &brush, HorzAlignment, VertAlignment,
                                                        false, StringTrimmingWord);
        Graphics.Restore(state);
        // The text's own width: a text drawn after this one starts there.
        TGPRectF text;
        Graphics.MeasureString(Text, -1, font.get(), TGPPointF{0, 0}, &text);
        return {std::min(text.Width, r.Width), gezeichnet.Height};
    } catch (...) {
        Graphics.Restore(state);
        throw;
    }
}

void TFeldKalender::PaintWoTagName(TMyGraphics& Graphics, const TGPRectF& R, int32_t Monat, int32_t Spalte) const
{
    const int32_t wotag = (Spalte + ErsterWochentag) % 7;
    TFontInfo font(*FWoTagFontInfo);
    const bool samstag = wotag == 5;
    if (samstag || wotag == 6) {
        if (samstag ? FWoTagSaColorUse : FWoTagSoColorUse) {
            font.SetColor(samstag ? FWoTagSaColor : FWoTagSoColor);
            font.SetUseColor(true);
        }
        if (samstag ? FWoTagSaStyleUse : FWoTagSoStyleUse) {
            font.SetStyle(samstag ? FWoTagSaStyle : FWoTagSoStyle);
            font.SetUseStyle(true);
        }
    }
    if (!font.UseColor() && Monat > 0) {
        const ARGB farbe = SchemaTextTagesZelle(0, Monat, wotag, false);
        if (farbe != 0) {
            font.SetColor(farbe);
            font.SetUseColor(true);
        }
    }
    const TLayoutKalender* kalender = GetLayoutKalender();
    const QString text =
        WochentagsText(wotag, kalender ? kalender->TagSprachen : StandardSprachenInfo, FWoTagName, FWoTagGrossBst);
    PaintZellText(Graphics, font, text, R, *FWoTagTextInfo, 0);
}
