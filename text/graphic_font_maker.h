#pragma once

// Makes a graphic font out of an outline font: every character of the slot
// table drawn from the font's glyph outline, filled with a gradient from
// top to bottom and edged with an outline, as a PNG picture. All pictures
// share one height and one base line, so that a line of them stands
// level; the left and right cut leave each character its own advance.

#include <QColor>
#include <QString>

#include <memory>

class QRawFont;
class TGraphicFont;

struct TGraphicFontLook {
    // Fill at the top of the ascent and at the bottom of the descent.
    QColor Top;
    QColor Bottom;
    QColor Outline;
    // Width of the outline in pixels; half of it lies outside the glyph.
    qreal OutlineWidth = 4;
    // Space width and extra spacing in percent of the average picture width.
    float SpaceSize = 50;
    float CharSpace = 4;
};

// The font named Name with a picture in every slot, drawn at the pixel size
// Font was loaded with. A character Font has no glyph for raises an
// Exception naming it.
std::unique_ptr<TGraphicFont> MakeGraphicFont(const QRawFont& Font, const QString& Name,
                                              const TGraphicFontLook& Look);
