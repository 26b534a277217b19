// RTF laid out and drawn into A4 boxes at 300 dpi against Qt's own text
// layout of the same plain lines in the same fonts.
//
// Prints both times in milliseconds and their ratio; the target is a ratio
// of at most 3.

#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "text/rtf_draw.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <cstdio>

namespace {

constexpr int kParagraphs = 2000;
constexpr int kDpi = 300;
// 2480 × 3508 pixels is 210 × 297 mm at 300 dpi, rounded to whole pixels.
constexpr int kPageW = 2480;  // A4 at 300 dpi
constexpr int kPageH = 3508;
// Indexed by TLine::Font, in the same order as \f0 to \f2 in the RTF font table, so both sides ask
// for the same face.
const char* const kFonts[] = {"Arial", "Times New Roman", "Courier New"};
const char* const kWords[] = {"Kalender", "Woche", "Montag", "Feiertag", "Termin", "Geburtstag", "Januar",
                              "Sommer", "Ferien", "Blatt"};

// The same text held twice: as RTF with fonts, sizes, colours, bold and tabs, and as plain lines
// that keep only the font, the size and the tab characters for QTextLayout.
struct TBenchText {
    QByteArray RTF;
    struct TLine {
        QString Text;
        int Font = 0;
        // The size in half points, as RTF's \fs takes it; 20 is 10 points.
        int HalfPoints = 20;
    };
    std::vector<TLine> Lines;
};

TBenchText MakeText()
{
    TBenchText Text;
    Text.RTF = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}{\\f2 Courier New;}}"
               "{\\colortbl;\\red200\\green0\\blue0;\\red0\\green120\\blue0;\\red0\\green0\\blue200;}";
    for (int P = 0; P < kParagraphs; ++P) {
        const int Font = P % 3;
        // Sizes cycle through 9, 10, 11, 12 and 13 points; P = 3 gives 18 + 6 = 24 half points.
        const int HalfPoints = 18 + 2 * (P % 5);
        // \pard resets the paragraph; \tx2000 is a tab stop at 2000 twips, and \tqr\tldot make the
        // stop at 9000 right-aligned with a dot leader; \cf0 is the table's empty first entry, the
        // default colour.
        QByteArray Para = "\\pard\\tx2000\\tqr\\tldot\\tx9000\\f" + QByteArray::number(Font) + "\\fs" +
                          QByteArray::number(HalfPoints) + "\\cf" + QByteArray::number(P % 4);
        QString Plain;
        for (int W = 0; W < 12; ++W) {
            // The start word shifts by 7 per paragraph, so P = 1 begins with kWords[7], "Sommer".
            const char* Word = kWords[(P * 7 + W) % 10];
            // The tabs go before the fourth and ninth word on both sides, so both texts break
            // their tab runs at the same places.
            if (W == 3 || W == 8) {
                Para += "\\tab ";
                Plain += u'\t';
            }
            if (W == 5)
                Para += "\\b ";
            // Bold covers the sixth and seventh word, and the colour then moves to the next table
            // entry; the plain line carries none of this formatting.
            if (W == 7)
                Para += "\\b0\\cf" + QByteArray::number((P + 1) % 4) + " ";
            Para += QByteArray(Word) + " ";
            Plain += QString::fromLatin1(Word) + u' ';
        }
        Text.RTF += Para + "\\par\n";
        Text.Lines.push_back({Plain, Font, HalfPoints});
    }
    Text.RTF += "}";
    return Text;
}

// The page is allocated before the timer starts; the graphics, its millimetre scale and the
// drawing are timed.
double RunRTF(const TBenchText& Text)
{
    TGPBitmap Page(kPageW, kPageH);
    Page.SetResolution(kDpi, kDpi);
    QElapsedTimer Timer;
    Timer.start();
    TMyGraphics G(&Page);
    G.SetPageUnit(UnitMillimeter);
    // Millimetres at a scale of 0.1 make one unit a tenth of a millimetre, the unit of the rect
    // below.
    G.SetPageScale(0.1f);
    // A4 less 2 cm margins, in tenths of a millimetre.
    DrawRTFText(G, Text.RTF, TGPRectF{200, 200, 1700, 2570}, 0, 0);
    return double(Timer.nsecsElapsed()) / 1e6;
}

double RunQt(const TBenchText& Text)
{
    QImage Page(kPageW, kPageH, QImage::Format_ARGB32_Premultiplied);
    Page.fill(Qt::transparent);
    QElapsedTimer Timer;
    Timer.start();
    QPainter Painter(&Page);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    // The box width of 1700 tenths of a millimetre in pixels: 1700 / 254 × 300 ≈ 2008.
    const qreal Width = 1700.0 / 254 * kDpi;
    qreal Y = 200.0 / 254 * kDpi;
    for (const auto& Line : Text.Lines) {
        QFont Font(QString::fromLatin1(kFonts[Line.Font]));
        // Half points to pixels at 300 dpi: 20 half points = 10 pt = 41.67 px, truncated to 41.
        Font.setPixelSize(int(Line.HalfPoints / 2.0 * kDpi / 72));
        QTextLayout Layout(Line.Text, Font, &Page);
        Layout.beginLayout();
        qreal H = 0;
        // Each paragraph wraps into as many lines as the box width needs, stacked from H = 0; Y
        // then moves down by the paragraph's whole height.
        for (QTextLine L = Layout.createLine(); L.isValid(); L = Layout.createLine()) {
            L.setLineWidth(Width);
            L.setPosition(QPointF(0, H));
            H += L.height();
        }
        Layout.endLayout();
        Layout.draw(&Painter, QPointF(200.0 / 254 * kDpi, Y));
        Y += H;
    }
    return double(Timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication App(argc, argv);
    InitGPShared();
    const TBenchText Text = MakeText();
    // Warm the font caches of both sides first.
    RunRTF(Text);
    RunQt(Text);
    // One timed run per side after the warm-up; no best-of is taken.
    const double Ours = RunRTF(Text);
    const double Bare = RunQt(Text);
    std::printf("rtf_text: %d paragraphs, %lld bytes of RTF\n", kParagraphs, static_cast<long long>(Text.RTF.size()));
    std::printf("ours (DrawRTFText)   %10.1f ms\n", Ours);
    std::printf("bare (QTextLayout)   %10.1f ms\n", Bare);
    std::printf("ratio                %10.2f (target <= 3)\n", Ours / Bare);
    DoneGPShared();
    return 0;
}
