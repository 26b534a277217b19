#pragma once

#include "drawing/my_graphics.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <memory>

// A white picture at 96 dpi with a drawing context on it, in pixel or
// millimetre mode; Image() ends the painting so the pixels can be probed.
class TextCanvas {
public:
    TextCanvas(int w, int h, bool InPixel = true) : FImage(w, h, QImage::Format_ARGB32)
    {
        FImage.setDotsPerMeterX(3780);
        FImage.setDotsPerMeterY(3780);
        FImage.fill(Qt::white);
        FPainter.begin(&FImage);
        FGraphics = std::make_unique<TMyGraphics>(&FPainter, false, InPixel);
    }

    TMyGraphics& G() { return *FGraphics; }
    const QImage& Image()
    {
        FGraphics.reset();
        if (FPainter.isActive())
            FPainter.end();
        return FImage;
    }

    // The bounds of the pixels darker than mid grey inside Area.
    QRect Ink(const QRect& Area)
    {
        const QImage& image = Image();
        QRect ink;
        for (int y = Area.top(); y <= Area.bottom(); ++y)
            for (int x = Area.left(); x <= Area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }
    QRect Ink() { return Ink(FImage.rect()); }

private:
    QImage FImage;
    QPainter FPainter;
    std::unique_ptr<TMyGraphics> FGraphics;
};
