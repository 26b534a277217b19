// Text: short strings drawn with DrawString next to QPainter::drawText, and
// paragraphs laid out by the line layout next to QTextLayout, at 1k, 10k and
// 100k characters, as one paragraph and as many.

#include "bench/bench_common.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_graphics.h"
#include "text/line_layout.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <random>

using namespace zk::bench;

namespace {

// Twelve words cycled to build the test text.
const QStringList Words = {QStringLiteral("Montag"),  QStringLiteral("Dienstag"), QStringLiteral("Mittwoch"),
                           QStringLiteral("Kalender"), QStringLiteral("Geburtstag"), QStringLiteral("Feiertag"),
                           QStringLiteral("und"),      QStringLiteral("der"),       QStringLiteral("Sommerferien"),
                           QStringLiteral("Januar"),   QStringLiteral("Woche"),     QStringLiteral("Neumond")};

// About chars characters of words; a paragraph break after every
// paragraphChars characters when that is not 0.
QString Text(int chars, int paragraphChars)
{
    QString text;
    int inParagraph = 0;
    // The loop stops once the size reaches chars, so the text can run over by one word and its
    // separator.
    for (int i = 0; text.size() < chars; ++i) {
        // 7 and 12 share no factor, so i * 7 % 12 visits all twelve words before repeating: 0, 7,
        // 2, 9, 4, ...
        const QString& word = Words[(i * 7) % Words.size()];
        // The break replaces the space before the word once the paragraph has passed
        // paragraphChars. inParagraph counts each word plus one separator, so paragraphs of 200
        // end a little over 200 characters.
        if (paragraphChars > 0 && inParagraph > paragraphChars) {
            text += QStringLiteral("\r\n");
            inParagraph = 0;
        } else if (!text.isEmpty()) {
            text += QLatin1Char(' ');
        }
        text += word;
        inParagraph += int(word.size()) + 1;
    }
    return text;
}

// Both layouts wrap at the same 300 px.
constexpr float LineWidth = 300;

double OursLayout(const QString& text, bool oneParagraph)
{
    TGPBitmap bitmap(600, 300);
    TMyGraphics graphics(&bitmap);
    const std::unique_ptr<TGPFont> font = graphics.CreateFont(QStringLiteral("Arial"), 12.0f, 0);
    const TGPSolidBrush brush(0xFF000000);
    return Seconds(
        [&] {
            TDTLineInfos infos(text);
            infos.PrepareDraw(graphics, font.get(), TGPRectF(0, 0, LineWidth, 1e6f), &brush, dtaNear, dtaNear, false,
                              StringTrimmingWord);
            // One paragraph measures only the first line, then formats by index. LineCount() is
            // read again on each pass, so lines added while formatting are formatted too.
            if (oneParagraph) {
                infos.Lines(0)->MeasureLine(infos);
                for (int i = 0; i < infos.LineCount(); ++i)
                    infos.Lines(i)->FormatLine2(infos, i);
            } else {
                infos.FormatAllLines();
            }
        },
        1);
}

double BareLayout(const QString& text, float emPixels)
{
    QFont font(QStringLiteral("Arial"));
    // 16 px here, the same size the caller gives for our 12 pt font.
    font.setPixelSize(int(emPixels + 0.5f));
    // Splitting at the breaks Text inserts gives one QTextLayout per paragraph. With no breaks the
    // whole text is a single layout.
    const QStringList paragraphs = text.split(QStringLiteral("\r\n"));
    return Seconds(
        [&] {
            for (const QString& paragraph : paragraphs) {
                QTextLayout layout(paragraph, font);
                layout.beginLayout();
                // Lines are created until Qt runs out of text, each 300 px wide, so the whole
                // paragraph gets wrapped.
                while (true) {
                    QTextLine line = layout.createLine();
                    if (!line.isValid())
                        break;
                    line.setLineWidth(LineWidth);
                }
                layout.endLayout();
            }
        },
        1);
}

void CompareLayouts(const char* title, int paragraphChars)
{
    double previous = 0;
    // Sizes grow tenfold, so growth lines compare each size with the one before: 1000 -> 10000,
    // 10000 -> 100000.
    for (int chars : {1000, 10000, 100000}) {
        const QString text = Text(chars, paragraphChars);
        // The one-paragraph path is taken only when Text inserted no breaks.
        const double ours = OursLayout(text, paragraphChars == 0);
        // 12 pt at 96 dpi.
        const double bare = BareLayout(text, 16);
        const QByteArray name = QStringLiteral("%1, %2 chars").arg(QLatin1String(title)).arg(chars).toLatin1();
        Report(name.constData(), ours, bare, 5);
        if (previous > 0) {
            const QByteArray growth =
                QStringLiteral("%1, %2 -> %3 chars").arg(QLatin1String(title)).arg(chars / 10).arg(chars).toLatin1();
            ReportGrowth(growth.constData(), previous, ours, 1.2);
        }
        // Only our times feed the growth check; the Qt time is reported beside them.
        previous = ours;
    }
}

void CompareDrawString()
{
    std::mt19937 random(7);
    // The margins keep each string, up to about 400 px wide, inside the page.
    std::uniform_real_distribution<float> x(50, PageWidth - 400), y(50, PageHeight - 100);
    struct TItem {
        QString Text;
        float X, Y;
    };
    std::vector<TItem> items;
    for (int i = 0; i < 1000; ++i)
        items.push_back({QStringLiteral("%1 %2").arg(Words[i % Words.size()]).arg(i % 31 + 1), x(random), y(random)});

    TGPBitmap bitmap(PageWidth, PageHeight);
    // At 300 dpi the 10 pt font is drawn at the same pixel size as the Qt font below.
    bitmap.SetResolution(300, 300);
    const TGPFont font(QStringLiteral("Arial"), 10.0f);
    const TGPSolidBrush brush(0xFF000000);
    const double ours = Seconds([&] {
        TGPGraphics g(&bitmap);
        g.SetPageUnit(UnitPixel);
        for (const TItem& item : items)
            g.DrawString(item.Text, -1, &font, TGPPointF{item.X, item.Y}, &brush);
    });

    QImage page(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied);
    page.fill(0);
    QFont qfont(QStringLiteral("Arial"));
    // 10 pt at 300 dpi.
    qfont.setPixelSize(42);
    const double bare = Seconds([&] {
        QPainter p(&page);
        // Antialiasing keeps the Qt side from taking a cheaper unsmoothed path.
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(qfont);
        p.setPen(Qt::black);
        for (const TItem& item : items)
            p.drawText(QPointF(item.X, item.Y + 38), item.Text);
    });
    Report("1,000 DrawString calls", ours, bare, 3);
}

}  // namespace

int main(int argc, char** argv)
{
    const auto app = MakeApplication(argc, argv);
    CompareDrawString();
    CompareLayouts("one paragraph", 0);
    CompareLayouts("paragraphs of 200", 200);
    return 0;
}
