// Formatted text laid out at a width of 1,700 tenths of a millimetre and
// drawn at 1.5 times its size, against Qt's own text layout wrapping the
// same text in the same fonts, its glyphs filled as font outlines.
//
// Prints both times in milliseconds and their ratio (target at most 2) and
// the growth from 1k to 100k characters (target at most 110 times).

#include "bench/bench_common.h"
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

constexpr float kWidth = 1700;  // tenths of a millimetre
constexpr float kScale = 96.0f / 254.0f * 1.5f;
constexpr int kImageW = int(kWidth * kScale) + 2;
constexpr int kImageH = 1400;
const char* const kWords[] = {"Kalender", "Woche", "Montag", "Feiertag", "Termin", "Geburtstag", "Januar",
                              "Sommer", "Ferien", "Blatt"};

struct TRun {
    QString Text;
    bool Bold;
    float Size;
    uint32_t Color;
    bool Variable;
};

// Paragraphs of about 600 characters; runs of about 50 alternate bold,
// size and colour; a variable every 200 characters.
std::vector<std::vector<TRun>> MakeText(int Chars)
{
    std::vector<std::vector<TRun>> paras(1);
    int total = 0, inPara = 0, sinceVar = 0, word = 0, run = 0;
    QString current;
    auto flush = [&] {
        if (current.isEmpty())
            return;
        paras.back().push_back({current, run % 2 == 1, run % 3 == 0 ? 12.0f : 14.0f,
                                run % 4 == 0 ? 0xFF000000u : 0xFFC00000u, false});
        current.clear();
        ++run;
    };
    while (total < Chars) {
        const QString w = QString::fromLatin1(kWords[word++ % 10]) + QLatin1Char(' ');
        current += w;
        total += int(w.size());
        inPara += int(w.size());
        sinceVar += int(w.size());
        if (current.size() >= 50)
            flush();
        if (sinceVar >= 200) {
            flush();
            paras.back().push_back({QStringLiteral("Name"), false, 12, 0xFF000000u, true});
            sinceVar = 0;
        }
        if (inPara >= 600 && total < Chars) {
            flush();
            paras.emplace_back();
            inPara = 0;
        }
    }
    flush();
    return paras;
}

std::unique_ptr<TMyFormText> BuildDocument(const std::vector<std::vector<TRun>>& Paras)
{
    auto doc = std::make_unique<TMyFormText>(QStringLiteral("Liberation Sans"), 12, false, false);
    doc->OnVarRequest = [](TObject*, const QString&, QString& value) { value = QStringLiteral("Müller"); };
    doc->DeletePara(0);
    for (const auto& runs : Paras) {
        auto para = std::make_unique<TMyFormTextParagraph>(doc.get(), false);
        TMyFormTextParagraph* p = doc->AddPara(std::move(para));
        for (const TRun& r : runs) {
            TMyFormTextPart base(p, mfttNone);
            std::unique_ptr<TMyFormTextPart> part;
            if (r.Variable) {
                part = std::make_unique<TMyFormTextVariable>(p, base, r.Text);
            } else {
                part = std::make_unique<TMyFormTextPart>(p, mfttNone);
                QString t = r.Text;
                const bool space = t.endsWith(QLatin1Char(' '));
                if (space)
                    t.chop(1);
                part->SetText(t, space ? mfttSpace : mfttNone);
            }
            part->SetBold(r.Bold ? bsTrue : bsFalse);
            part->SetFontSize(r.Size);
            part->SetFontColor(r.Color);
            p->AddPart(std::move(part));
        }
        p->AddPart(std::make_unique<TMyFormTextPart>(p, mfttParaEnd));
    }
    return doc;
}

double Ours(TMyFormText& Doc)
{
    TGPBitmap bitmap(kImageW, kImageH);
    return zk::bench::Seconds([&] {
        TMyGraphics g(&bitmap);
        g.Clear(0xFFFFFFFF);
        g.ScaleTransform(kScale, kScale);
        Doc.DrawText(g, TGPRectF{0, 0, kWidth, 100000}, StringAlignmentNear, true);
    });
}

double Bare(const std::vector<std::vector<TRun>>& Paras)
{
    QImage image(kImageW, kImageH, QImage::Format_ARGB32_Premultiplied);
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
            for (const TRun& r : runs) {
                QTextLayout::FormatRange f;
                f.start = int(text.size());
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
                line.setLineWidth(kWidth * kScale);
                line.setPosition(QPointF(0, y));
                y += line.height();
            }
            layout.endLayout();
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
    for (const int chars : {1000, 10000, 100000}) {
        const auto paras = MakeText(chars);
        auto doc = BuildDocument(paras);
        const double ours = Ours(*doc);
        const double bare = Bare(paras);
        char name[64];
        std::snprintf(name, sizeof name, "form text %dk characters", chars / 1000);
        zk::bench::Report(name, ours, bare, 2);
        if (chars == 1000)
            first = ours;
        last = ours;
    }
    std::printf("growth 1k -> 100k: %.1f times, target <= 110\n", last / first);
    DoneFormText();
    DoneGPShared();
    return 0;
}
