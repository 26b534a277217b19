/*
 * Lays out text with a 30-unit Arial font in world units through TGPTextLayout. The tests check
 * line counts, fitted code points, line texts, bounding boxes and character range regions, then
 * draw some layouts into QImages and check their ink with InkBounds. The default format pads a
 * line by a sixth of an em on each side, kEm / 3 in all, which the typographic format leaves out.
 * Many expected widths therefore add or subtract kEm / 3 to move between padded layouts and the
 * unpadded Width helper.
 */
#include "platform/gdiplus/gp_region.h"
#include "platform/gdiplus/gp_text_layout.h"

#include <QImage>
#include <QPainter>

#include "platform/gdiplus/tests/ink_bounds.h"

#include <gtest/gtest.h>

namespace {

constexpr float kEm = 30;
const QChar kEllipsis(0x2026);

class GpTextLayoutTest : public ::testing::Test {
protected:
    TGPFontFamily FArial{QStringLiteral("Arial")};
    TGPFont FFont{&FArial, kEm, FontStyleRegular, UnitWorld};
    // The height of one line, a fixed fraction of the em: 30 × 2355 / 2048 ≈ 34.5 units.
    float FLineHeight = kEm * 2355 / 2048;

    // Builds a fresh layout on each call with the fixture font at kEm. The tests expect a null
    // format to measure like GenericDefault, and they pass an empty rectangle where no wrapping or
    // clipping is wanted.
    TGPTextLayout Layout(const QString& text, const TGPRectF& rect, const TGPStringFormat* format = nullptr) const
    {
        return TGPTextLayout(text, FFont, kEm, rect, format);
    }
    float Width(const QString& text) const
    {
        // Gives the unpadded width of the text alone, taken from the typographic layout's bounding
        // box.
        return Layout(text, {}, TGPStringFormat::GenericTypographic()).BoundingBox().Width;
    }
};

}  // namespace

TEST_F(GpTextLayoutTest, TypographicFormatDropsTheSixthEmPadding)
{
    const TGPTextLayout def = Layout(QStringLiteral("Kalender"), {}, TGPStringFormat::GenericDefault());
    const TGPTextLayout typo = Layout(QStringLiteral("Kalender"), {}, TGPStringFormat::GenericTypographic());
    // Default minus typographic width is the padding, 30 / 3 = 10. One typographic line is exactly
    // one line height tall, with all 8 code points fitted.
    EXPECT_NEAR(def.BoundingBox().Width - typo.BoundingBox().Width, kEm / 3, 0.01);
    EXPECT_NEAR(typo.BoundingBox().Height, FLineHeight, 0.01);
    EXPECT_EQ(typo.LinesFilled(), 1);
    EXPECT_EQ(typo.CodepointsFitted(), 8);
    // Trailing blanks count only when the format says so.
    TGPStringFormat trailing(StringFormatFlagsMeasureTrailingSpaces);
    // By default the three trailing blanks add nothing, so the width matches plain "Kalender".
    // With MeasureTrailingSpaces, three blanks alone exceed the 10 of padding.
    EXPECT_NEAR(Layout(QStringLiteral("Kalender   "), {}).BoundingBox().Width, def.BoundingBox().Width, 0.01);
    EXPECT_GT(Layout(QStringLiteral("   "), {}, &trailing).BoundingBox().Width, kEm / 3 + 1);
}

TEST_F(GpTextLayoutTest, EmptyTextLaysOutNothing)
{
    // Even inside a real rectangle, an empty string gives no lines, no code points and a
    // zero-width box.
    const TGPTextLayout empty = Layout(QString(), {10, 10, 100, 100});
    EXPECT_EQ(empty.LinesFilled(), 0);
    EXPECT_EQ(empty.CodepointsFitted(), 0);
    EXPECT_EQ(empty.BoundingBox().Width, 0);
}

TEST_F(GpTextLayoutTest, WrapsAtBlanksAndAfterHyphens)
{
    const QString text = QStringLiteral("Der Kalender-Druck beginnt heute");
    const TGPTextLayout wide = Layout(text, {0, 0, 2000, 0});
    EXPECT_EQ(wide.LinesFilled(), 1);

    // The width fits "Der Kalender-" with its padding plus one unit, so the first break falls
    // after the hyphen and "Druck" starts the second line.
    const float narrow = Width(QStringLiteral("Der Kalender-")) + kEm / 3 + 1;
    const TGPTextLayout wrapped = Layout(text, {0, 0, narrow, 0});
    ASSERT_GT(wrapped.LinesFilled(), 1);
    EXPECT_EQ(wrapped.LineText(0), QStringLiteral("Der Kalender-"));
    EXPECT_EQ(wrapped.LineText(1).left(5), QStringLiteral("Druck"));
    // Wrapping keeps every code point; the box is as tall as its lines and no wider than the
    // rectangle.
    EXPECT_EQ(wrapped.CodepointsFitted(), text.size());
    EXPECT_NEAR(wrapped.BoundingBox().Height, wrapped.LinesFilled() * FLineHeight, 0.01);
    EXPECT_LE(wrapped.BoundingBox().Width, narrow);

    // Hard breaks end lines whatever the width; CR LF counts as one break.
    EXPECT_EQ(Layout(QStringLiteral("a\r\nb\nc"), {}).LinesFilled(), 3);
}

TEST_F(GpTextLayoutTest, WordLongerThanTheLineBreaksBetweenCharacters)
{
    const QString word = QStringLiteral("Donaudampfschifffahrt");
    // There is room for "Donau" only, so the 21-letter word must be split inside itself over more
    // than two lines.
    const float width = Width(QStringLiteral("Donau")) + kEm / 3 + 0.5f;
    const TGPTextLayout layout = Layout(word, {0, 0, width, 0});
    ASSERT_GT(layout.LinesFilled(), 2);
    QString joined;
    for (int i = 0; i < layout.LinesFilled(); ++i) {
        // Each piece must fit the width without its padding.
        EXPECT_LE(Width(layout.LineText(i)), width - kEm / 3 + 0.01) << i;
        joined += layout.LineText(i);
    }
    // Joined, the pieces give back the word, so no character is dropped or doubled. A 1-unit
    // rectangle still takes one character per line: 3 lines for "abc".
    EXPECT_EQ(joined, word);
    // Even a rectangle narrower than one character takes one per line.
    EXPECT_EQ(Layout(QStringLiteral("abc"), {0, 0, 1, 0}).LinesFilled(), 3);
}

TEST_F(GpTextLayoutTest, LineLimitAndVisibleLines)
{
    const QString text = QStringLiteral("eins\nzwei\ndrei");
    TGPStringFormat limited(StringFormatFlagsLineLimit);
    const TGPRectF rect{0, 0, 500, FLineHeight * 1.5f};
    // The rectangle is one and a half lines tall. By default the half-visible second line counts
    // and the box is cut to the rectangle's height. With LineLimit only the whole first line
    // remains: "eins" and its line break, 5 code points.
    EXPECT_EQ(Layout(text, rect).LinesFilled(), 2);  // the partial line shows
    const TGPTextLayout whole = Layout(text, rect, &limited);
    EXPECT_EQ(whole.LinesFilled(), 1);
    EXPECT_EQ(whole.CodepointsFitted(), 5);  // "eins" and its break
    EXPECT_NEAR(Layout(text, rect).BoundingBox().Height, rect.Height, 0.01);
}

TEST_F(GpTextLayoutTest, TrimmingOfTheLastVisibleLine)
{
    const QString text = QStringLiteral("Zeitkorb druckt schöne Kalender für jedes Jahr");
    // One line tall and wide enough for "Zeitkorb druckt sch" plus padding.
    const float width = Width(QStringLiteral("Zeitkorb druckt sch")) + kEm / 3;
    const TGPRectF oneLine{0, 0, width, FLineHeight};

    // None and Word stop after the last whole word; Character keeps the partial "sch".
    const struct { StringTrimming trimming; const char* expected; } cases[] = {
        {StringTrimmingNone, "Zeitkorb druckt"},
        {StringTrimmingWord, "Zeitkorb druckt"},
        {StringTrimmingCharacter, "Zeitkorb druckt sch"},
    };
    for (const auto& c : cases) {
        TGPStringFormat format;
        format.SetTrimming(c.trimming);
        const TGPTextLayout layout = Layout(text, oneLine, &format);
        ASSERT_EQ(layout.LinesFilled(), 1);
        EXPECT_EQ(layout.LineText(0), QString::fromUtf8(c.expected)) << c.trimming;
    }

    for (StringTrimming ellipsis : {StringTrimmingEllipsisWord, StringTrimmingEllipsisCharacter}) {
        TGPStringFormat format;
        format.SetTrimming(ellipsis);
        // With an ellipsis, the kept text must be a prefix of the original, and the line, ellipsis
        // included, must fit. For word trimming, the character after the kept prefix (index
        // line.size() - 1 of the original) must be a blank.
        const TGPTextLayout layout = Layout(text, oneLine, &format);
        ASSERT_EQ(layout.LinesFilled(), 1);
        const QString line = layout.LineText(0);
        ASSERT_TRUE(line.endsWith(kEllipsis)) << line.toStdString();
        EXPECT_TRUE(text.startsWith(line.chopped(1)));
        EXPECT_LE(Width(line), width - kEm / 3 + 0.01);
        if (ellipsis == StringTrimmingEllipsisWord) {
            EXPECT_EQ(text[line.size() - 1], QLatin1Char(' ')) << line.toStdString();
        }
    }

    // Without wrapping every line too wide is trimmed on its own.
    TGPStringFormat noWrap(StringFormatFlagsNoWrap);
    // NoWrap keeps each hard line as one line, so the long first line is trimmed with an ellipsis
    // while "kurz" stays whole.
    noWrap.SetTrimming(StringTrimmingEllipsisCharacter);
    const TGPTextLayout unwrapped = Layout(text + QStringLiteral("\nkurz"), {0, 0, width, 0}, &noWrap);
    ASSERT_EQ(unwrapped.LinesFilled(), 2);
    EXPECT_TRUE(unwrapped.LineText(0).endsWith(kEllipsis));
    EXPECT_EQ(unwrapped.LineText(1), QStringLiteral("kurz"));
}

TEST_F(GpTextLayoutTest, PathTrimmingKeepsTheFileName)
{
    const QString path = QStringLiteral("/home/anna/Kalender/Entwürfe/Familie/Geburtstage.zkl");
    TGPStringFormat format(StringFormatFlagsNoWrap);
    format.SetTrimming(StringTrimmingEllipsisPath);
    // The width holds the first folder, an ellipsis and the file name, with padding plus one. Path
    // trimming must therefore drop the middle folders and keep both ends.
    const float width = Width(QStringLiteral("/home") + kEllipsis + QStringLiteral("/Geburtstage.zkl")) + kEm / 3 + 1;
    const QString line = Layout(path, {0, 0, width, 0}, &format).LineText(0);
    EXPECT_TRUE(line.startsWith(QStringLiteral("/home"))) << line.toUtf8().toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral("/Geburtstage.zkl"))) << line.toStdString();
    EXPECT_TRUE(line.contains(kEllipsis));
}

TEST_F(GpTextLayoutTest, AlignmentsPlaceTheBox)
{
    TGPStringFormat format;
    const TGPRectF rect{100, 50, 400, 200};
    // w is the padded width of "Mitte" with the default format, used to predict where each
    // alignment puts the box.
    const float w = Layout(QStringLiteral("Mitte"), {}).BoundingBox().Width;
    // Near puts the box at the rectangle's corner (100, 50), centre splits the spare room evenly,
    // and far puts the right edge at 500 and the bottom at 250.
    const struct { StringAlignment h, v; float x, y; } cases[] = {
        {StringAlignmentNear, StringAlignmentNear, 100, 50},
        {StringAlignmentCenter, StringAlignmentCenter, 100 + (400 - w) / 2, 50 + (200 - FLineHeight) / 2},
        {StringAlignmentFar, StringAlignmentFar, 500 - w, 250 - FLineHeight},
    };
    for (const auto& c : cases) {
        format.SetAlignment(c.h);
        format.SetLineAlignment(c.v);
        const TGPRectF box = Layout(QStringLiteral("Mitte"), rect, &format).BoundingBox();
        EXPECT_NEAR(box.X, c.x, 0.01) << c.h;
        EXPECT_NEAR(box.Y, c.y, 0.01) << c.v;
    }
    // At a point, centre alignment centres the box on it.
    format.SetAlignment(StringAlignmentCenter);
    format.SetLineAlignment(StringAlignmentCenter);
    // A zero-size rectangle acts as a point, and centring both ways centres the box on (300, 300).
    const TGPRectF atPoint = Layout(QStringLiteral("Mitte"), {300, 300, 0, 0}, &format).BoundingBox();
    EXPECT_NEAR(atPoint.X + atPoint.Width / 2, 300, 0.01);
    EXPECT_NEAR(atPoint.Y + atPoint.Height / 2, 300, 0.01);

    // Right to left: near is the right edge.
    TGPStringFormat rtl(StringFormatFlagsDirectionRightToLeft);
    // With right to left, near alignment puts the box's right edge at the rectangle's right, 100 +
    // 400 = 500.
    EXPECT_NEAR(Layout(QStringLiteral("Mitte"), rect, &rtl).BoundingBox().GetRight(), 500, 0.01);
}

TEST_F(GpTextLayoutTest, VerticalLinesRunDownwardsFromTheRightEdge)
{
    TGPStringFormat vertical(StringFormatFlagsDirectionVertical);
    const TGPRectF rect{0, 0, 300, 400};
    // A vertical line is one line height wide and as long as the padded horizontal width. It sits
    // at the rectangle's right edge and top.
    const TGPRectF box = Layout(QStringLiteral("Kalender"), rect, &vertical).BoundingBox();
    const float along = Layout(QStringLiteral("Kalender"), {}).BoundingBox().Width;
    EXPECT_NEAR(box.Width, FLineHeight, 0.01);
    EXPECT_NEAR(box.Height, along, 0.01);
    EXPECT_NEAR(box.GetRight(), 300, 0.01);
    EXPECT_NEAR(box.Y, 0, 0.01);
}

TEST_F(GpTextLayoutTest, HotkeyPrefixes)
{
    // Show and Hide both drop a lone ampersand from the shown text and turn "&&" into one
    // ampersand; None leaves the text as it is. CodepointsFitted counts the source text,
    // ampersands included.
    const struct { HotkeyPrefix prefix; const char* text; const char* shown; } cases[] = {
        {HotkeyPrefixNone, "&Datei", "&Datei"},
        {HotkeyPrefixShow, "&Datei", "Datei"},
        {HotkeyPrefixHide, "&Datei", "Datei"},
        {HotkeyPrefixShow, "Drucken && Sichern", "Drucken & Sichern"},
    };
    for (const auto& c : cases) {
        TGPStringFormat format;
        format.SetHotkeyPrefix(c.prefix);
        const TGPTextLayout layout = Layout(QString::fromUtf8(c.text), {}, &format);
        EXPECT_EQ(layout.LineText(0), QString::fromUtf8(c.shown));
        EXPECT_EQ(layout.CodepointsFitted(), int(strlen(c.text)));
    }
}

TEST_F(GpTextLayoutTest, TabStopsMoveTheTextAfterATab)
{
    TGPStringFormat format;
    const float stops[] = {200};
    // One stop at 200, from offset 0. The box must pass 200 yet stay under 200 plus "b" and
    // padding, so "b" starts at the stop.
    format.SetTabStops(0, 1, stops);
    const float width = Layout(QStringLiteral("a\tb"), {}, &format).BoundingBox().Width;
    EXPECT_GT(width, 200);
    EXPECT_LT(width, 200 + Width(QStringLiteral("b")) + kEm / 3 + 1);
}

TEST_F(GpTextLayoutTest, CharacterRangesGiveTheCellsOfTheirCharacters)
{
    const QString text = QStringLiteral("Kalender Woche");
    TGPStringFormat format;
    // The ranges are "Kal", "Woche" and an empty range. The narrow rectangle fits only "Kalender",
    // so "Woche" falls to the second line.
    const TCharacterRange ranges[] = {{0, 3}, {9, 5}, {3, 0}};
    format.SetMeasurableCharacterRanges(3, ranges);
    const float narrow = Width(QStringLiteral("Kalender")) + kEm / 3 + 1;
    const TGPTextLayout layout = Layout(text, {10, 20, narrow, 0}, &format);
    ASSERT_EQ(layout.LinesFilled(), 2);
    std::vector<std::unique_ptr<TGPRegion>> regions;
    ASSERT_EQ(layout.MeasureCharacterRanges(regions), Ok);
    ASSERT_EQ(regions.size(), 3u);

    TGPRectF kal, woche;
    regions[0]->GetBounds(kal);
    regions[1]->GetBounds(woche);
    // The first range starts at the rectangle's left, 10, plus the left padding of kEm / 6 = 5, at
    // the top, 20, and is one line high. "Woche" sits one line height lower, and the empty range
    // gives an empty region.
    EXPECT_NEAR(kal.X, 10 + kEm / 6, 0.01);
    EXPECT_NEAR(kal.Width, Width(QStringLiteral("Kal")), 0.5);
    EXPECT_NEAR(kal.Y, 20, 0.01);
    EXPECT_NEAR(kal.Height, FLineHeight, 0.01);
    EXPECT_NEAR(woche.Y, 20 + FLineHeight, 0.01);
    EXPECT_NEAR(woche.Width, Width(QStringLiteral("Woche")), 0.5);
    EXPECT_TRUE(regions[2]->IsEmpty());

    const TCharacterRange beyond[] = {{10, 10}};
    format.SetMeasurableCharacterRanges(1, beyond);
    // A range of 10 from index 10 runs past the 14 characters of the text and is refused.
    EXPECT_EQ(Layout(text, {}, &format).MeasureCharacterRanges(regions), InvalidParameter);
}

TEST_F(GpTextLayoutTest, DrawnTextIsCentredAndClipped)
{
    QImage image(300, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    TGPStringFormat centred;
    centred.SetAlignment(StringAlignmentCenter);
    centred.SetLineAlignment(StringAlignmentCenter);
    const TGPRectF rect{20, 10, 260, 100};
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The painter ends with the block, before InkBounds reads the image.
        Layout(QStringLiteral("HOH"), rect, &centred).Draw(painter, QTransform(), QBrush(Qt::black));
    }
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    // "HOH" has symmetric ink, so its ink centre must be within a pixel of the rectangle's centre,
    // x = 150. The +1 turns QRect's inclusive right edge into an exclusive one.
    EXPECT_NEAR((ink.left() + ink.right() + 1) / 2.0, rect.X + rect.Width / 2, 1.0);

    // Text beyond a clipped rectangle leaves no ink outside it.
    QImage clipped(200, 100, QImage::Format_ARGB32);
    clipped.fill(Qt::white);
    {
        QPainter painter(&clipped);
        TGPStringFormat noWrap(StringFormatFlagsNoWrap);
        noWrap.SetTrimming(StringTrimmingNone);
        // Twelve letters at 30 units run past the 60-wide box. With no wrap and no trimming, the
        // drawing must be clipped at the box's right edge, x = 70.
        Layout(QStringLiteral("HHHHHHHHHHHH"), {10, 10, 60, 60}, &noWrap).Draw(painter, QTransform(), QBrush(Qt::black));
    }
    const QRect clippedInk = InkBounds(clipped);
    ASSERT_FALSE(clippedInk.isEmpty());
    EXPECT_LE(clippedInk.right(), 70);
}

TEST_F(GpTextLayoutTest, ControlCharactersTakeNoRoomAndShowNothing)
{
    const QString marked = QStringLiteral("ab") + QChar(30) + QStringLiteral("cd") + QChar(31);
    // Characters 30 and 31 add no width yet count among the 6 fitted code points. Drawn alone with
    // character 1, they leave no ink.
    EXPECT_NEAR(Width(marked), Width(QStringLiteral("abcd")), 0.01);
    EXPECT_EQ(Layout(marked, {}, TGPStringFormat::GenericTypographic()).CodepointsFitted(), 6);

    QImage image(100, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        Layout(QString(QChar(30)) + QChar(31) + QChar(1), {10, 10, 80, 40}).Draw(painter, QTransform(),
                                                                                  QBrush(Qt::black));
    }
    EXPECT_TRUE(InkBounds(image).isEmpty());
}

TEST_F(GpTextLayoutTest, RememberedWidthsBelongToTheirFontAndDirection)
{
    const TGPFont bold(&FArial, kEm, FontStyleBold, UnitWorld);
    const TGPFont small(&FArial, kEm / 2, FontStyleRegular, UnitWorld);
    TGPStringFormat rightToLeft(StringFormatFlagsDirectionRightToLeft);
    const auto width = [&](const TGPFont& font, float em, const TGPStringFormat* format) {
        return TGPTextLayout(QStringLiteral("Kalender"), font, em, {}, format).BoundingBox().Width;
    };
    const float regular = width(FFont, kEm, TGPStringFormat::GenericTypographic());
    const float boldWidth = width(bold, kEm, TGPStringFormat::GenericTypographic());
    const float smallWidth = width(small, kEm / 2, TGPStringFormat::GenericTypographic());
    // Bold must be wider, and the half-size font about half as wide.
    EXPECT_GT(boldWidth, regular + 1);
    EXPECT_NEAR(smallWidth, regular / 2, 0.5);
    // Asked again in another order, every font keeps its own width.
    for (int round = 0; round < 2; ++round) {
        // Asked again in another order, each font must return its own width exactly, so no width
        // measured for one font or direction may serve another. The right-to-left format is not
        // typographic, so its width is the regular one plus the kEm / 3 padding.
        EXPECT_FLOAT_EQ(width(bold, kEm, TGPStringFormat::GenericTypographic()), boldWidth);
        EXPECT_FLOAT_EQ(width(FFont, kEm, TGPStringFormat::GenericTypographic()), regular);
        EXPECT_FLOAT_EQ(width(small, kEm / 2, TGPStringFormat::GenericTypographic()), smallWidth);
        EXPECT_NEAR(width(FFont, kEm, &rightToLeft), regular + kEm / 3, 0.01);
    }
}

TEST_F(GpTextLayoutTest, DrawingAgainGivesTheSamePixelsForEachFont)
{
    const TGPFont bold(&FArial, kEm, FontStyleBold, UnitWorld);
    const TGPFont underlined(&FArial, kEm, FontStyleUnderline, UnitWorld);
    const auto drawn = [](const TGPFont& font) {
        QImage image(300, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        TGPTextLayout(QStringLiteral("Kalender 2027"), font, kEm, {10, 5, 280, 50}, nullptr)
            .Draw(painter, QTransform(), QBrush(Qt::black));
        return image;
    };
    const QImage regular = drawn(FFont);
    const QImage boldImage = drawn(bold);
    const QImage underlinedImage = drawn(underlined);
    ASSERT_FALSE(InkBounds(regular).isEmpty());
    // Bold must change the pixels, and the underline must reach lower than the regular ink.
    EXPECT_NE(boldImage, regular);
    // The underline reaches below the glyphs' ink.
    EXPECT_GT(InkBounds(underlinedImage).bottom(), InkBounds(regular).bottom());
    for (int round = 0; round < 2; ++round) {
        // Each redrawing must match its first image pixel for pixel, whatever font was drawn in
        // between.
        EXPECT_EQ(drawn(FFont), regular);
        EXPECT_EQ(drawn(bold), boldImage);
        EXPECT_EQ(drawn(underlined), underlinedImage);
    }
}
