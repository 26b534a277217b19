#include "app/dialogs/image_lists.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int BildGroesse = 16;

// A page outline with a dashed line across it: vertical for the fold of a
// book, horizontal for the sheet border of a booklet.
QIcon SeiteMitLinie(bool Senkrecht)
{
    QPixmap bild(BildGroesse, BildGroesse);
    bild.fill(Qt::transparent);
    QPainter painter(&bild);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, 13, 11);
    painter.setPen(QPen(QColor(0x00, 0x40, 0xE0), 1, Qt::DashLine));
    if (Senkrecht)
        painter.drawLine(8, 0, 8, 15);
    else
        painter.drawLine(0, 8, 15, 8);
    painter.end();
    return QIcon(bild);
}

}  // namespace

QIcon ImageListIcon(TImageList List, int32_t Index)
{
    if (List != TImageList::ILMenue)
        return QIcon();
    switch (Index) {
    case ImgKnicklinie:
        return SeiteMitLinie(true);
    case ImgBlattgrenze:
        return SeiteMitLinie(false);
    default:
        return QIcon();
    }
}
