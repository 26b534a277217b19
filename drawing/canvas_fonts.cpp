/*
 * Gives widget fonts the GDI font description and the height they need on canvases whose unit is a
 * tenth or hundredth of a millimetre. FontToLogFont fills a TGPLogFont from a QFont.
 * SetFontHeightForScaling converts the point size into the canvas unit. SetCanvasFontScaled
 * applies that conversion to a copy of the font and sets the copy on the painter, so the caller's
 * font stays unchanged.
 */
#include "drawing/canvas_fonts.h"

#include "drawing/gp_font_info.h"
#include "platform/vcl/math_utils.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>

void FontToLogFont(const QFont* Font, TGPLogFont& LogFont)
{
    if (!Font)
        return;
    // Reset first so that fields set nowhere below start from the default-constructed record and
    // not from the caller's old values.
    LogFont = TGPLogFont();
    LogFont.lfHeight = VclFontHeight(*Font);
    LogFont.lfWeight = Font->bold() ? 700 : 400;
    LogFont.lfItalic = Font->italic() ? 1 : 0;
    LogFont.lfUnderline = Font->underline() ? 1 : 0;
    LogFont.lfStrikeOut = Font->strikeOut() ? 1 : 0;
    // A widget font names no character set; GDI then picks the face's own.
    LogFont.lfCharSet = 1;  // DEFAULT_CHARSET
    // The comparison ignores case, so "default" and "DEFAULT" also take the application font's
    // family.
    LogFont.lfFaceName = Font->family().compare(QStringLiteral("Default"), Qt::CaseInsensitive) == 0
                             ? QGuiApplication::font().family()
                             : Font->family();
    LogFont.lfOutPrecision = 0;
    LogFont.lfClipPrecision = 0;
    LogFont.lfQuality = 2;  // PROOF_QUALITY
    // A widget font is either of fixed pitch or of the default pitch.
    LogFont.lfPitchAndFamily = Font->fixedPitch() ? 1 : 0;
}

void SetFontHeightForScaling(QFont& Font, TCanvasScaling Scaling)
{
    // One point is 1/72 inch and an inch is 25.4 mm, so size*254/72 is in tenths of a millimetre.
    // For example, 12 pt gives 42.33, which rounds to 42; in hundredths it gives 423.33, which
    // rounds to 423.
    const double size = VclFontSize(Font);
    int32_t height = 0;
    switch (Scaling) {
    case cscMM10:
        height = Round(-std::abs(size * 254 / 72));
        break;
    case cscMM100:
        height = Round(-std::abs(size * 2540 / 72));
        break;
    case cscDot:
    case cscMil:
        return;
    }
    // The height is the negated, rounded size, so it is negative for any size that rounds to at
    // least 1. A zero result leaves the font as it was, rather than setting a pixel size of 0.
    if (height < 0)
        Font.setPixelSize(-height);
}

void SetCanvasFontScaled(QPainter& Canvas, const QFont& Font, TCanvasScaling Scaling)
{
    QFont font = Font;
    SetFontHeightForScaling(font, Scaling);
    Canvas.setFont(font);
}

void SetCanvasFont(QPainter& Canvas, const QFont& Font)
{
    SetCanvasFontScaled(Canvas, Font, cscMM100);
}
