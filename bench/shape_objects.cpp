// A thousand shape objects of the 24 offered outline kinds, each with a
// border line and a gradient fill, painted at 300 dpi onto an A4 page,
// next to the bare painter filling and stroking the same outline paths
// with the same gradient and pen.

#include "bench/bench_common.h"
#include "decoration/fill_info.h"
#include "decoration/line_info.h"
#include "decoration/rahmen_linien.h"
#include "document/document_services.h"
#include "drawing/my_graphics.h"
#include "objects/feld_form.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_path.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace zk::bench;

namespace {

constexpr int Objects = 1000;
// 25 columns at 84 tenths of a millimetre fill the 2100 of an A4 width exactly: the last centre is
// 24 × 84 + 45 = 2061, and its right edge is 2061 + 39 = 2100.
constexpr int Columns = 25;
// Object size in tenths of a millimetre; with rows 72 apart, the 40th row's centre is at 39 × 72 +
// 40 = 2848, and its bottom edge at 2881.
constexpr float W = 78;
constexpr float H = 66;
// 300 dpi in tenths of a millimetre.
constexpr float Scale = 300.0f / 254.0f;

// One object, its centre on the page, and the outline path the bare side fills and strokes.
struct TPlaced {
    std::unique_ptr<TFeldForm> Feld;
    TGPPointF Centre;
    QPainterPath Outline;
};

}  // namespace

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    InitDocumentServices();
    {
        TFormTypList kinds;
        TFeldForm::FillFormTypList(kinds);
        std::vector<TPlaced> placed;
        for (int i = 0; i < Objects; ++i) {
            auto feld = std::make_unique<TFeldForm>(nullptr, nullptr, 0.0f, 0.0f);
            // i modulo the list size takes the kinds in list order and starts over after the last.
            feld->RahmenForm().SetForm(kinds[size_t(i) % kinds.size()].second);
            feld->SetWidth(W);
            feld->SetHeight(H);
            const TGPPointF centre{float(i % Columns) * 84 + 45, float(i / Columns) * 72 + 40};
            placed.push_back({std::move(feld), centre, QPainterPath()});
        }

        TGPBitmap page(PageWidth, PageHeight);
        // The rect is centred on the origin, and each object is translated to its centre, so one
        // rect serves every object.
        const TGPRectF rect(-W / 2, -H / 2, W, H);
        const auto ours = [&] {
            TMyGraphics g(&page);
            g.SetSmoothingMode(SmoothingModeAntiAlias);
            g.ScaleTransform(Scale, Scale);
            for (TPlaced& p : placed) {
                // Save and Restore keep each translation from adding to the next one.
                const GraphicsState state = g.Save();
                g.TranslateTransform(p.Centre.X, p.Centre.Y);
                p.Feld->PaintShape(g, rect);
                g.Restore(state);
            }
        };
        // One untimed paint; the outlines are read from the objects' form infos only after it.
        ours();
        for (TPlaced& p : placed)
            p.Outline = p.Feld->FormInfos().GetFormPath()->ToQPainterPath();

        QImage image(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied);
        const auto bare = [&] {
            image.fill(0);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(Scale, Scale);
            for (const TPlaced& p : placed) {
                painter.save();
                painter.translate(p.Centre.X, p.Centre.Y);
                // A fixed top-to-bottom gradient from light to darker green and a red pen of 3
                // units, 0.3 mm after scaling.
                QLinearGradient fill(QPointF(0, rect.Y), QPointF(0, rect.Y + rect.Height));
                fill.setColorAt(0, QColor(0, 255, 0));
                fill.setColorAt(1, QColor(0, 128, 0));
                painter.fillPath(p.Outline, fill);
                painter.strokePath(p.Outline, QPen(QColor(255, 0, 0), 3));
                painter.restore();
            }
        };
        // The last argument is the target ratio of ours to bare.
        Report("1000 shape objects at 300 dpi", Seconds(ours), Seconds(bare), 2.5);
    }
    DoneDocumentServices();
    return 0;
}
