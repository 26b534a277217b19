/*
 * Turns each slot character of an outline font into a PNG picture and gathers the pictures into a
 * new graphic font. DrawGlyph renders one glyph on a transparent canvas sized from the font's
 * ascent and descent, fills it with a vertical gradient and strokes its outline, then returns the
 * picture with its base line and side cuts in percent. MakeGraphicFont stores these per slot and
 * computes the font's metrics once all slots are filled.
 */
#include "text/graphic_font_maker.h"

#include "platform/vcl/exceptions.h"
#include "text/graphic_font.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace {

// The picture of one glyph and where its advance lies in it.
struct TGlyphPicture {
    // The PNG bytes. The three offsets below are percentages: BaseLine of the picture height from
    // its bottom, LOffset of its width before the pen origin, and ROffset of its width after the
    // end of the advance.
    QByteArray Png;
    float BaseLine = 0;
    float LOffset = 0;
    float ROffset = 0;
};

TGlyphPicture DrawGlyph(const QRawFont& Font, QChar Ch, const TGraphicFontLook& Look)
{
    const QList<quint32> glyphs = Font.glyphIndexesForString(QString(Ch));
    // A string that maps to more than one glyph, or to glyph index 0 (the font's missing glyph),
    // has no usable picture.
    if (glyphs.size() != 1 || glyphs.front() == 0)
        throw Exception(QStringLiteral("Die Schrift \"%1\" hat kein Zeichen \"%2\"").arg(Font.familyName(), Ch));
    const QPainterPath outline = Font.pathForGlyph(glyphs.front());
    const qreal advance = Font.advancesForGlyphIndexes(glyphs).front().x();

    // Room for the outer half of the outline around ascent, descent and
    // whatever of the glyph reaches beyond its advance.
    const int margin = int(std::ceil(Look.OutlineWidth / 2)) + 1;
    const int ascent = int(std::ceil(Font.ascent()));
    const int descent = int(std::ceil(Font.descent()));
    const QRectF bounds = outline.boundingRect();
    // The canvas spans the advance and any ink left of the origin or right of the advance, so no
    // part of the glyph is cut off.
    const qreal left = std::min<qreal>(0, bounds.left());
    const qreal right = std::max(advance, bounds.right());
    const int width = int(std::ceil(right - left)) + 2 * margin;
    const int height = ascent + descent + 2 * margin;
    const QPointF origin(margin - left, margin + ascent);

    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(origin);
        // After the translate, 0 is the base line, so the gradient runs from the top of the ascent
        // to the bottom of the descent in every glyph and each colour falls at the same height in
        // every picture.
        QLinearGradient gradient(0, -ascent, 0, descent);
        gradient.setColorAt(0, Look.Top);
        gradient.setColorAt(1, Look.Bottom);
        // The fill comes first so that the inner half of the stroke covers the fill's edge.
        painter.fillPath(outline, gradient);
        QPen pen(Look.Outline, Look.OutlineWidth);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.strokePath(outline, pen);
    }
    TGlyphPicture result;
    QBuffer buffer(&result.Png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        throw Exception(QStringLiteral("Das Bild des Zeichens \"%1\" kann nicht gespeichert werden").arg(Ch));
    // Example: OutlineWidth 4 gives margin 3; with ascent 20 and descent 5 the height is 31 and
    // BaseLine is 8 * 100 / 31, about 25.8.
    result.BaseLine = float(descent + margin) * 100.0f / float(height);
    result.LOffset = float(origin.x()) * 100.0f / float(width);
    result.ROffset = float(width - origin.x() - advance) * 100.0f / float(width);
    return result;
}

}  // namespace

std::unique_ptr<TGraphicFont> MakeGraphicFont(const QRawFont& Font, const QString& Name,
                                              const TGraphicFontLook& Look)
{
    auto font = std::make_unique<TGraphicFont>();
    font->SetFilename(Name);
    font->SetSpaceSize(Look.SpaceSize);
    font->SetCharSpace(Look.CharSpace);
    // If the glyph of any slot is missing, DrawGlyph throws and the unique_ptr frees the partly
    // filled font.
    for (int slot = 0; slot < GraphicFontCharCount; ++slot) {
        const TGlyphPicture picture = DrawGlyph(Font, GraphicFontChars[size_t(slot)], Look);
        auto info = std::make_unique<TGFCharInfo>();
        info->Stream().WriteBytes(picture.Png);
        info->Stream().SetPosition(0);
        info->SetBaseLine(picture.BaseLine);
        info->SetLOffset(picture.LOffset);
        info->SetROffset(picture.ROffset);
        font->SetCharInfo(slot, std::move(info));
    }
    // Metrics are computed only after every slot holds a picture.
    font->CalcMetrics();
    return font;
}
