/*
 * Tests TMultiTextInfos. It lays out several text parts in a rectangle with a gap between them,
 * wraps parts onto new lines, and justifies them horizontally and vertically. It draws {{...}}
 * marks as coloured boxes and can also add everything to a path. Each test draws inside Render
 * with a 20-pixel Arial font. It compares the positions that DrawText stores on each part with
 * widths measured by the same graphics, which makes the expected values match the font that is
 * actually used.
 */
#include "calendar/mehrteil_text.h"

#include "decoration/tests/render_probe.h"
#include "platform/gdiplus/gp_path.h"

#include <gtest/gtest.h>

namespace {

constexpr ARGB Rot = 0xFFFF0000;

// Makes a 20-pixel Arial font with neither of the two flags set.
std::unique_ptr<TGPFont> Schrift(TMyGraphics& Graphics)
{
    return Graphics.CreateFontPx(QStringLiteral("Arial"), 20, false, false);
}

float Breite(TMyGraphics& Graphics, const TGPFont& Font, const QString& Text)
{
    return Graphics.TextSize(Text, &Font).Width;
}

// Builds one part per string, each holding only its plain opening text.
TMultiTextInfos Teile(std::initializer_list<const char*> Texte)
{
    TMultiTextInfos infos;
    for (const char* text : Texte)
        infos.AddInfo(std::make_unique<TMultiTextInfo>(QString::fromUtf8(text)));
    return infos;
}

// Whether the path holds the four corners of Rect among its points.
bool HatRechteck(const TGPGraphicsPath& Path, const TGPRectF& Rect)
{
    // Copies all the path's points. A corner counts as present when some point lies within 0.01 of
    // it in both X and Y.
    std::vector<TGPPointF> punkte(size_t(Path.GetPointCount()));
    Path.GetPathPoints(punkte.data(), int(punkte.size()));
    auto hat = [&](float X, float Y) {
        return std::any_of(punkte.begin(), punkte.end(), [&](const TGPPointF& P) {
            return std::abs(P.X - X) < 0.01f && std::abs(P.Y - Y) < 0.01f;
        });
    };
    return hat(Rect.X, Rect.Y) && hat(Rect.X + Rect.Width, Rect.Y) && hat(Rect.X + Rect.Width, Rect.Y + Rect.Height) &&
           hat(Rect.X, Rect.Y + Rect.Height);
}

}  // namespace

TEST(MehrteilTextTest, LayoutGapLinesAndJustification)
{
    Render(400, 200, [](TMyGraphics& g) {
        const auto font = Schrift(g);
        // H, the height of "Xy", is taken as the height of one line.
        const float H = g.TextSize(QStringLiteral("Xy"), font.get()).Height;
        const float gap = Breite(g, *font, QStringLiteral("---"));

        // Gap 0 is the width of "---"; parts that fit stay on one line.
        auto eins = Teile({"ab", "cd"});
        eins.DrawText(g, *font, 0xFF000000, TGPRectF{10, 10, 380, 180}, 0, 0, 0, nullptr);
        EXPECT_FLOAT_EQ(eins.GetItem(0).Pos().X, 10);
        // The second part starts after the width of the first part plus the gap, and stays on the
        // same line at y 10.
        EXPECT_FLOAT_EQ(eins.GetItem(1).Pos().X, 10 + Breite(g, *font, QStringLiteral("ab")) + gap);
        EXPECT_FLOAT_EQ(eins.GetItem(1).Pos().Y, 10);

        // Far vertical justification puts the only line at the bottom.
        auto unten = Teile({"ab"});
        unten.DrawText(g, *font, 0xFF000000, TGPRectF{10, 10, 380, 180}, 0, 2, 5, nullptr);
        // Vertical mode 2 places the line so that its bottom meets the bottom of the rectangle: y
        // = 10 + 180 - H.
        EXPECT_FLOAT_EQ(unten.GetItem(0).Pos().Y, 10 + 180 - H);

        // Far horizontal justification: each line ends at the right edge
        // less the gap behind its last part; a negative gap stays.
        for (float luecke : {8.0f, -2.0f}) {
            const float w = Breite(g, *font, QStringLiteral("Wort"));
            // Take luecke 8. The width 2.5w + 8 holds two words and one gap, which need 2w + 8,
            // but not a third word. So parts 0 and 1 fill the first line and part 2 opens the
            // second line at y H.
            const TGPRectF rect{0, 0, 2.5f * w + luecke, 180};
            auto rechts = Teile({"Wort", "Wort", "Wort"});
            rechts.DrawText(g, *font, 0xFF000000, rect, 2, 0, luecke, nullptr);
            EXPECT_FLOAT_EQ(rechts.GetItem(2).Pos().Y, H) << "the third part opens the second line";
            // With horizontal mode 2, each line's last part ends at the width less the gap: at
            // Width - 8, or at Width + 2 for a gap of -2.
            EXPECT_NEAR(rechts.GetItem(1).Pos().X + w, rect.Width - luecke, 0.01f);
            EXPECT_NEAR(rechts.GetItem(2).Pos().X + w, rect.Width - luecke, 0.01f);
        }

        // A first part wider than the rectangle leaves the first line empty.
        auto breit = Teile({"sehr breiter Teil"});
        // The rectangle is 20 wide and the part does not fit on the first line, so it is placed on
        // the second line at y H.
        breit.DrawText(g, *font, 0xFF000000, TGPRectF{0, 0, 20, 180}, 0, 0, 5, nullptr);
        EXPECT_FLOAT_EQ(breit.GetItem(0).Pos().Y, H);
    });
}

TEST(MehrteilTextTest, MarkIsABoxAsWideAsItsInnerText)
{
    float H = 0;
    float boxX = 0;
    float boxW = 0;
    const auto bild = Render(200, 100, [&](TMyGraphics& g) {
        const auto font = Schrift(g);
        H = g.TextSize(QStringLiteral("Xy"), font.get()).Height;
        // The box starts after the width of "|", measured from x 10, and is as wide as its inner
        // text "m".
        boxX = 10 + Breite(g, *font, QStringLiteral("|"));
        boxW = Breite(g, *font, QStringLiteral("m"));
        TMultiTextInfos infos;
        auto info = std::make_unique<TMultiTextInfo>(QString());
        // AddText appends text with its own colour and hatch style, and here the text is a single
        // mark.
        info->AddText(QStringLiteral("{{m}}"), Rot, HatchStyleTotal);
        infos.AddInfo(std::move(info));
        infos.DrawText(g, *font, 0xFF000000, TGPRectF{10, 10, 180, 80}, 0, 0, 5, nullptr);
    });
    const int mitteX = int(boxX + boxW / 2);
    // The box is filled red from y 0.1H to 0.9H; probes just outside that band and right of the
    // box find nothing drawn.
    EXPECT_COLOUR(PixelAt(*bild, mitteX, int(10 + 0.5f * H)), Rot, 8);
    EXPECT_COLOUR(PixelAt(*bild, int(boxX + 1), int(10 + 0.1f * H + 1)), Rot, 8);
    EXPECT_EQ(AlphaAt(*bild, mitteX, int(10 + 0.1f * H) - 2), 0) << "nothing above the box";
    EXPECT_EQ(AlphaAt(*bild, mitteX, int(10 + 0.9f * H) + 2), 0) << "nothing below it";
    EXPECT_EQ(AlphaAt(*bild, int(boxX + boxW) + 2, int(10 + 0.5f * H)), 0) << "the inner text is not drawn";
}

TEST(MehrteilTextTest, UnclosedMarksAndSurplusMarksEndAsPlainText)
{
    Render(300, 100, [](TMyGraphics& g) {
        const auto font = Schrift(g);
        TMultiTextInfos infos;
        // The parts are an unclosed mark, a text with two marks and a stray close and open, and a
        // part with a mark but no AddText colour. Drawing must still finish and put points in the
        // path.
        infos.AddInfo(std::make_unique<TMultiTextInfo>(QStringLiteral("a {{b")));
        auto info = std::make_unique<TMultiTextInfo>(QStringLiteral("x "));
        info->AddText(QStringLiteral("{{m}} {{n}} }}{{"), Rot, HatchStyleCross);
        infos.AddInfo(std::move(info));
        auto ohneFarben = std::make_unique<TMultiTextInfo>(QStringLiteral("{{m}}"));
        infos.AddInfo(std::move(ohneFarben));
        TGPGraphicsPath path;
        infos.DrawText(g, *font, 0xFF000000, TGPRectF{0, 0, 300, 100}, 0, 0, 5, &path);
        EXPECT_GT(path.GetPointCount(), 0);
    });
}

TEST(MehrteilTextTest, PathHoldsTheStringsAndBoxes)
{
    Render(600, 100, [](TMyGraphics& g) {
        const auto font = Schrift(g);
        const float H = g.TextSize(QStringLiteral("Xy"), font.get()).Height;
        TMultiTextInfos infos;
        auto info = std::make_unique<TMultiTextInfo>(QStringLiteral("03.: "));
        info->AddText(QStringLiteral("{{m}} = Müll"), Rot, HatchStyleTotal);
        info->AddText(QStringLiteral(" / {{m}} = Papier"), 0xFF0000FF, HatchStyleDiagonalCross);
        infos.AddInfo(std::move(info));
        TGPGraphicsPath path;
        infos.DrawText(g, *font, 0xFF000000, TGPRectF{0, 0, 600, 100}, 0, 0, 5, &path);

        const float m = Breite(g, *font, QStringLiteral("m"));
        // The first box starts after the width of the date text plus "|". The second starts after
        // the first box, the text " = Müll / " and another "|".
        const float x1 = Breite(g, *font, QStringLiteral("03.: |"));
        // A box spans 0.1H to 0.9H vertically, 0.8H high, and m wide.
        const TGPRectF box1{x1, 0.1f * H, m, 0.8f * H};
        const float x2 = x1 + m + Breite(g, *font, QStringLiteral(" = Müll / |"));
        const TGPRectF box2{x2, 0.1f * H, m, 0.8f * H};
        EXPECT_TRUE(HatRechteck(path, box1));
        EXPECT_TRUE(HatRechteck(path, box2));
        TGPRectF bounds;
        path.GetBounds(bounds);
        EXPECT_LT(bounds.X, x1) << "the date text";
        EXPECT_GT(bounds.X + bounds.Width, x2 + m + Breite(g, *font, QStringLiteral(" = P"))) << "the second name";
        // Three strings: date, first name with separator, second name.
        TGPGraphicsPath ohneText;
        ohneText.AddRectangle(box1);
        ohneText.AddRectangle(box2);
        // The path must hold more points than the two boxes alone, plus three, because the strings
        // of the text add points of their own.
        EXPECT_GT(path.GetPointCount(), ohneText.GetPointCount() + 3);
    });
}
