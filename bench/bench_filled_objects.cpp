// Two thousand filled objects (gradient fill, gradient border, every
// second one turned by 30 degrees) painted onto a page: directly, as while
// printing, and from their cached show bitmaps, as on screen; next to the
// bare painter drawing the same gradient rectangles with outlines and the
// same images.

#include "bench/bench_common.h"
#include "document/document_services.h"
#include "document/document_state.h"
#include "document/feld_flaeche.h"
#include "document/felder.h"
#include "document/layer.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

using namespace zk::bench;

namespace {

// The drawing surface is 2000 x 2800, smaller than the shared page; each object is 60 x 40.
constexpr int Width = 2000;
constexpr int Height = 2800;
constexpr int Objects = 2000;
constexpr float W = 60;
constexpr float H = 40;

struct TPlace {
    float X;
    float Y;
    bool Turned;
};

std::vector<TPlace> Places()
{
    std::vector<TPlace> places;
    // 40 per row, 49 apart, 55 per row: 50 rows, the last ending at y = 2715 + 40 = 2755 < 2800.
    // At 60 wide, neighbours overlap by 11 px.
    for (int i = 0; i < Objects; ++i)
        places.push_back({float(20 + (i % 40) * 49), float(20 + (i / 40) * 55), i % 2 == 1});
    return places;
}

void BareRect(QPainter& p, const TPlace& place)
{
    p.save();
    // Turns about the object's centre.
    p.translate(place.X + W / 2, place.Y + H / 2);
    if (place.Turned)
        p.rotate(-30);
    const QRectF r(-W / 2, -H / 2, W, H);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(0, 0, 255));
    fill.setColorAt(1, QColor(0, 255, 255));
    // The inset of 2.5 is half the 5 px pen, so the outline stays inside 60 x 40. The fill runs
    // blue to cyan downwards, the outline the reverse.
    p.fillRect(r.adjusted(2.5, 2.5, -2.5, -2.5), fill);
    QLinearGradient line(r.topLeft(), r.bottomLeft());
    line.setColorAt(0, QColor(0, 255, 255));
    line.setColorAt(1, QColor(0, 0, 255));
    p.setPen(QPen(QBrush(line), 5));
    p.drawRect(r.adjusted(2.5, 2.5, -2.5, -2.5));
    p.restore();
}

}  // namespace

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    InitDocumentServices();
    {
        const std::vector<TPlace> places = Places();
        // felder is registered for the scope and cleared before it ends; the inner block destroys
        // the layer and fields before DoneDocumentServices.
        TFelder felder(nullptr);
        SetFelder(&felder);
        TLayer layer(nullptr, QStringLiteral("Standard"));
        for (const TPlace& place : places) {
            auto feld = std::make_unique<TFeldFlaeche>(nullptr, nullptr, place.X, place.Y);
            feld->SetWidth(W);
            feld->SetHeight(H);
            feld->SetDoOuterFill(true);
            if (place.Turned)
                feld->SetFldAngle(30);
            layer.AddFeld(std::move(feld), nullptr);
        }

        TGPBitmap page(Width, Height);
        QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
        const auto ours = [&] {
            // A fresh TMyGraphics per call paints onto the same page, which is never cleared,
            // while bare clears its image each time.
            TMyGraphics g(&page);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            layer.Paint(g);
        };
        const auto bare = [&] {
            image.fill(0);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            for (const TPlace& place : places)
                BareRect(p, place);
        };

        DruckAktiv = true;
        // The warm-up and all three timed calls run with DruckAktiv set.
        const double direct = Seconds(ours);
        DruckAktiv = false;
        Report("2000 filled objects painted directly", direct, Seconds(bare), 2);

        // From the show bitmaps, made by the first paint.
        const double cached = Seconds(ours);
        std::vector<std::pair<QImage, QRectF>> images;
        for (const TFeldBasis* feld : layer.Felder()) {
            const TGPRectF r = feld->BmpRect();
            // BmpRect is an offset from the object's centre, so each image is placed at centre
            // plus offset.
            const TGPPointF c{feld->WinRect().X + feld->WinRect().Width / 2,
                              feld->WinRect().Y + feld->WinRect().Height / 2};
            images.emplace_back(feld->ShowBitmap()->NativeImage(),
                                QRectF(c.X + r.X, c.Y + r.Y, r.Width, r.Height));
        }
        const double bareImages = Seconds([&] {
            image.fill(0);
            QPainter p(&image);
            // Smooth scaling only, without antialiasing.
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            for (const auto& [picture, rect] : images)
                p.drawImage(rect, picture);
        });
        Report("2000 filled objects from show bitmaps", cached, bareImages, 1.3);
        SetFelder(nullptr);
    }
    DoneDocumentServices();
    return 0;
}
