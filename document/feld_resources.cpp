/*
 * Builds the shared drawing objects of layout objects and holds them in globals and a name-keyed
 * image map. InitFelderBasis creates the sketch brushes, font and string format, the two frame
 * pens and the four handle images. DoneFelderBasis frees all of them, after which the pointers are
 * null and MarkImage finds nothing. The anchoring text tables are function-local statics, built on
 * first call and independent of Init and Done.
 */
#include "document/feld_resources.h"

#include "drawing/gp_colors.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_string_format.h"

#include <QPainter>
#include <QPolygonF>

#include <map>

// Starts false, so painting is final unless a caller turns sketch mode on.
bool FelderEntwurf = false;
std::unique_ptr<TGPSolidBrush> EntwurfBrush;
std::unique_ptr<TGPFont> EntwurfFont;
std::unique_ptr<TGPSolidBrush> EntwurfTextBrush;
std::unique_ptr<TGPStringFormat> EntwurfFormat;
std::unique_ptr<TGPPen> MoveFramePen;
std::unique_ptr<TGPPen> TextRectPen;

namespace {

// Filled only by InitFelderBasis and emptied by DoneFelderBasis; before, between or after those,
// every lookup misses.
std::map<QString, QImage> MarkImages;

// A 15 × 15 square with a one-pixel black border, since the fill covers only pixels 1 to 13 on
// each axis.
QImage Handle(const QColor& Fill)
{
    QImage image(15, 15, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.fillRect(1, 1, 13, 13, Fill);
    return image;
}

// A double arrow across the middle, pointing left and right.
QImage SizeArrow(const QColor& Colour)
{
    QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
    // The arrow covers only part of the 30 × 30 square, so the rest stays see-through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Colour, 3));
    p.drawLine(QPointF(6, 15), QPointF(24, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour);
    p.drawPolygon(QPolygonF({QPointF(1, 15), QPointF(9, 8), QPointF(9, 22)}));
    p.drawPolygon(QPolygonF({QPointF(29, 15), QPointF(21, 8), QPointF(21, 22)}));
    return image;
}

}  // namespace

// An unknown name, or any name before InitFelderBasis, yields the static empty image, so the
// returned reference is always valid. References into the map become invalid once DoneFelderBasis
// clears it.
const QImage& MarkImage(const QString& Name)
{
    static const QImage None;
    const auto it = MarkImages.find(Name);
    return it == MarkImages.end() ? None : it->second;
}

const std::vector<std::pair<QString, TRelXPos>>& RelXPosTexte()
{
    // Chooser order differs from ordinal order: rxpAbsolut is ordinal 0 but comes last here, so a
    // chooser index must be mapped through the pair's value, not cast.
    static const std::vector<std::pair<QString, TRelXPos>> texte = {
        {QStringLiteral("von der linken Rand-Markierung"), rxpRahmenLinks},
        {QStringLiteral("von der Mitte der Rand-Markierung"), rxpRahmenMitte},
        {QStringLiteral("von der rechten Rand-Markierung"), rxpRahmenRechts},
        {QStringLiteral("Absolute Position im Bereich"), rxpAbsolut},
    };
    return texte;
}

const std::vector<std::pair<QString, TRelYpos>>& RelYPosTexte()
{
    static const std::vector<std::pair<QString, TRelYpos>> texte = {
        {QStringLiteral("von der oberen Rand-Markierung"), rypRahmenOben},
        {QStringLiteral("von der Mitte der Rand-Markierung"), rypRahmenMitte},
        {QStringLiteral("von der unteren Rand-Markierung"), rypRahmenUnten},
        {QStringLiteral("Absolute Position im Bereich"), rypAbsolut},
    };
    return texte;
}

void InitFelderBasis()
{
    EntwurfBrush = std::make_unique<TGPSolidBrush>(ColorToARGB(0xC0C0C0));
    // The size is 12 millimetres because of UnitMillimeter, independent of the view's scale.
    EntwurfFont = std::make_unique<TGPFont>(QStringLiteral("Arial"), 12.0f, FontStyleRegular, UnitMillimeter);
    EntwurfTextBrush = std::make_unique<TGPSolidBrush>(ColorToARGB(0xFF0000));
    EntwurfFormat = std::make_unique<TGPStringFormat>();
    EntwurfFormat->SetAlignment(StringAlignmentCenter);
    EntwurfFormat->SetLineAlignment(StringAlignmentCenter);
    MoveFramePen = std::make_unique<TGPPen>(0xFF800000, 1.0f);
    MoveFramePen->SetDashStyle(DashStyleDot);
    TextRectPen = std::make_unique<TGPPen>(0xFF800000, 3.0f);
    TextRectPen->SetDashStyle(DashStyleDashDotDot);
    // These keys are the only names MarkImage can find.
    MarkImages[QStringLiteral("NORM_MARK")] = Handle(Qt::white);
    MarkImages[QStringLiteral("GROUP_MARK")] = Handle(Qt::gray);
    MarkImages[QStringLiteral("ANCOR_SIZE_N")] = SizeArrow(Qt::white);
    MarkImages[QStringLiteral("ANCOR_SIZE_O")] = SizeArrow(QColor(255, 200, 0));
}

// Frees in the reverse order of creation; DrawEditTextPath checks TextRectPen and skips the frame
// once it is null.
void DoneFelderBasis()
{
    MarkImages.clear();
    TextRectPen.reset();
    MoveFramePen.reset();
    EntwurfFormat.reset();
    EntwurfTextBrush.reset();
    EntwurfFont.reset();
    EntwurfBrush.reset();
}
