// Formatted text laid out at a width of 1,700 tenths of a millimetre and
// drawn at 1.5 times its size, against Qt's own text layout wrapping the
// same text in the same fonts, its glyphs filled as font outlines.
//
// Prints both times in milliseconds and their ratio (target at most 2) and
// the growth from 1k to 100k characters (target at most 110 times).

#include "bench/bench_common.h"
#include "bench/form_text_bench_doc.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "text/form_text.h"
#include "text/form_text_fonts.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <cstdio>

namespace {

// 1700 tenths of a millimetre is 17 cm.
constexpr float kWidth = 1700;  // tenths of a millimetre
// Converts tenths of a millimetre to 96-dpi pixels (254 tenths per inch) and applies the 1.5 zoom,
// giving about 0.567 pixels per tenth.
constexpr float kScale = 96.0f / 254.0f * 1.5f;
// 1700 × 0.567 ≈ 963.8, truncated to 963; adding 2 gives an image 965 pixels wide.
constexpr int kImageW = int(kWidth * kScale) + 2;
// Both sides use this fixed height of 1400 pixels; lines below it fall outside the image.
constexpr int kImageH = 1400;
using zk::bench::TFormTextRun;

double Ours(TMyFormText& Doc)
{
    TGPBitmap bitmap(kImageW, kImageH);
    // The graphics object is created inside the timed function, so its setup counts in our time.
    return zk::bench::Seconds([&] {
        TMyGraphics g(&bitmap);
        g.Clear(0xFFFFFFFF);
        g.ScaleTransform(kScale, kScale);
        // A height of 100000 leaves the layout practically unbounded downwards at the given width.
        Doc.DrawText(g, TGPRectF{0, 0, kWidth, 100000}, StringAlignmentNear, true);
    });
}

double Bare(const std::vector<std::vector<TFormTextRun>>& Paras)
{
    QImage image(kImageW, kImageH, QImage::Format_ARGB32_Premultiplied);
    // At 2 pixels per point, 12 pt becomes qRound(24) = 24 pixels and 14 pt becomes 28.
    const float px = 96.0f / 72.0f * 1.5f;  // points to pixels at 1.5 times
    return zk::bench::Seconds([&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        qreal y = 0;
        for (const auto& runs : Paras) {
            QString text;
            QList<QTextLayout::FormatRange> formats;
            for (const TFormTextRun& r : runs) {
                QTextLayout::FormatRange f;
                f.start = int(text.size());
                // Variables are laid out as "Müller", the same text the document's OnVarRequest
                // returns.
                const QString shown = r.Variable ? QStringLiteral("Müller") : r.Text;
                text += shown;
                f.length = int(shown.size());
                QFont font(QStringLiteral("Liberation Sans"));
                font.setPixelSize(qRound(r.Size * px));
                font.setBold(r.Bold);
                f.format.setFont(font);
                f.format.setForeground(QColor::fromRgba(r.Color));
                formats.append(f);
            }
            QFont base(QStringLiteral("Liberation Sans"));
            base.setPixelSize(qRound(12 * px));
            QTextLayout layout(text, base);
            layout.setFormats(formats);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // Lines get the same pixel width as the document, kWidth × kScale ≈ 963.8.
                line.setLineWidth(kWidth * kScale);
                line.setPosition(QPointF(0, y));
                y += line.height();
            }
            layout.endLayout();
            // Glyphs are filled as outline paths rather than drawn with drawText, all in black.
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QRawFont raw = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> pos = run.positions();
                QPainterPath path;
                for (qsizetype i = 0; i < glyphs.size(); ++i)
                    path.addPath(raw.pathForGlyph(glyphs[i]).translated(pos[i]));
                painter.fillPath(path, Qt::black);
            }
        }
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const auto app = zk::bench::MakeApplication(argc, argv);
    InitGPShared();
    InitFormText();
    double first = 0;
    double last = 0;
    // The growth figure divides the 100k time by the 1k time, so a layout that scales linearly
    // gives about 100, under the target of 110.
    for (const int chars : {1000, 10000, 100000}) {
        const auto paras = zk::bench::MakeFormTextRuns(chars);
        auto doc = zk::bench::BuildFormTextDocument(paras);
        const double ours = Ours(*doc);
        const double bare = Bare(paras);
        char name[64];
        std::snprintf(name, sizeof name, "form text %dk characters", chars / 1000);
        zk::bench::Report(name, ours, bare, 2);
        // first keeps the 1k time; last ends as the 100k time.
        if (chars == 1000)
            first = ours;
        last = ours;
    }
    std::printf("growth 1k -> 100k: %.1f times, target <= 110\n", last / first);
    DoneFormText();
    DoneGPShared();
    return 0;
}
