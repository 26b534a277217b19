/*
 * Builds the two shared image-list modules from the program's SVG resources, giving each list one
 * maker per picture that renders it at the list's size when the list first needs it. InitStdImages
 * creates both modules and DoneStdImages destroys them in the reverse order, so the global
 * pointers are empty before the first call and after the second.
 */
#include "controls/std_images.h"

#include <QPainter>
#include <QSvgRenderer>

std::unique_ptr<TDMStdImages> DMStdImages;
std::unique_ptr<TDMExtDlgSymbols> DMExtDlgSymbols;

QString KindPictureResource(int Kind)
{
    // The kind is zero-padded to two decimal digits, so kind 7 gives kind_07.svg; a kind above 99
    // would get three digits.
    return QStringLiteral(":/controls/icons/kind_%1.svg").arg(Kind, 2, 10, QLatin1Char('0'));
}

QString SymbolPictureResource(int Index)
{
    return QStringLiteral(":/controls/icons/symbol_%1.svg").arg(Index, 2, 10, QLatin1Char('0'));
}

QImage RenderPicture(const QString& Resource, int Size)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    // The transparent fill keeps every pixel the SVG does not cover clear; the picture is returned
    // as non-premultiplied ARGB32.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(Resource);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

namespace {

// The picture of Resource at Size, drawn when the list is first asked for it:
// of the several hundred pictures few are shown in a session.
void AddRendered(TMyImageList& List, const QString& Resource, int Size)
{
    // Resource and Size are captured by value because the maker is called after this function has
    // returned.
    List.AddImageMaker([Resource, Size] { return RenderPicture(Resource, Size); });
}

}  // namespace

TDMStdImages::TDMStdImages()
{
    // Kinds run from 1, so kind K is added as the picture at K - 1, in the same order in the 22
    // and 32 pixel lists, which keeps their indices in step.
    for (int kind = 1; kind <= StdImageCount; ++kind) {
        const QString resource = KindPictureResource(kind);
        AddRendered(StdImages22, resource, 22);
        AddRendered(StdImages32, resource, 32);
    }
    // The two small pictures are small_00 and small_01, at 16 pixels only.
    for (int i = 0; i < 2; ++i)
        AddRendered(StdImages16, QStringLiteral(":/controls/icons/small_%1.svg").arg(i, 2, 10, QLatin1Char('0')), 16);
}

TDMExtDlgSymbols::TDMExtDlgSymbols()
{
    for (int i = 0; i < ExtDlgSymbolCount; ++i) {
        const QString resource = SymbolPictureResource(i);
        AddRendered(ExtDlgSymbols32, resource, 32);
        AddRendered(ExtDlgSymbols48, resource, 48);
        AddRendered(ExtDlgSymbols64, resource, 64);
    }
}

void InitStdImages()
{
    DMStdImages = std::make_unique<TDMStdImages>();
    DMExtDlgSymbols = std::make_unique<TDMExtDlgSymbols>();
}

void DoneStdImages()
{
    // The modules go in the reverse of the order InitStdImages made them.
    DMExtDlgSymbols.reset();
    DMStdImages.reset();
}
