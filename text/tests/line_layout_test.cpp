/*
 * Tests the layout that splits text into lines at CR LF and into words at spaces, then wraps,
 * breaks at soft and hard marks, shrinks or stretches gaps, aligns, trims and clips. The fixture
 * draws on a 600 by 300 bitmap and reads the space width and line height once, so each case can
 * set its rectangle widths from measured text. A case first constructs a layout from text and
 * calls PrepareDraw through Prepare, then formats it through FormatAllLines or FormatSingle, or
 * calls DrawOneLine or DrawText, which do both. It then reads the word texts and output positions
 * back.
 */
#include "text/line_layout.h"

#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"

#include <gtest/gtest.h>

namespace {

// A drawing context on a bitmap with a 12-point Arial; widths for the rect
// sizes of the cases are measured as the layout measures them.
class LineLayoutTest : public ::testing::Test {
protected:
    // Bitmap is declared before Graphics, so it is built first and the pointer handed to
    // TMyGraphics refers to a constructed bitmap.
    LineLayoutTest() : Bitmap(600, 300), Graphics(std::make_unique<TMyGraphics>(&Bitmap))
    {
        Font = Graphics->CreateFont(QStringLiteral("Arial"), 12.0f, 0);
        Brush = std::make_unique<TGPSolidBrush>(0xFF000000);
        // An empty layout is prepared only to read the space width and line height it derives from
        // this graphics and font.
        TDTLineInfos probe(QString{});
        probe.PrepareDraw(*Graphics, Font.get(), TGPRectF(0, 0, 100, 100), Brush.get(), dtaNear, dtaNear, false,
                          StringTrimmingWord);
        Space = probe.SpaceWidth();
        LineHeight = probe.LineHeight();
    }

    // Measures with the string format of a fresh layout rather than a default one, so the expected
    // widths use the same format the layout measures with; only the width of the box is used.
    float Wd(const QString& Text) const
    {
        TDTLineInfos probe(QString{});
        TGPRectF box;
        Graphics->MeasureString(Text, int(Text.size()), Font.get(), TGPPointF(0, 0), &probe.Format(), &box);
        return box.Width;
    }

    // The vertical alignment is always near; the defaults wrap lines and trim at words.
    void Prepare(TDTLineInfos& Infos, const TGPRectF& Rect, TDrawTextAlignment HAlign = dtaNear, bool NoWrap = false,
                 StringTrimming Trimming = StringTrimmingWord)
    {
        Infos.PrepareDraw(*Graphics, Font.get(), Rect, Brush.get(), HAlign, dtaNear, NoWrap, Trimming);
    }

    // The single-paragraph layout of DrawOneLine, kept for inspection.
    void FormatSingle(TDTLineInfos& Infos, const TGPRectF& Rect)
    {
        Prepare(Infos, Rect);
        Infos.Lines(0)->MeasureLine(Infos);
        for (int i = 0; i < Infos.LineCount(); ++i)
            Infos.Lines(i)->FormatLine2(Infos, i);
    }

    // Joins the words of a line with '|', one list entry per line; a line without words yields an
    // empty entry.
    static QStringList LineTexts(const TDTLineInfos& Infos)
    {
        QStringList lines;
        for (int i = 0; i < Infos.LineCount(); ++i) {
            QStringList words;
            for (int j = 0; j < Infos.Lines(i)->WordCount(); ++j)
                words << Infos.Lines(i)->Words(j)->Text();
            lines << words.join(QLatin1Char('|'));
        }
        return lines;
    }

    // Needs a line with at least one word, since it reads the word at WordCount - 1.
    static float RightEdge(const TDTLineInfo& Line)
    {
        const TDTWordInfo* last = Line.Words(Line.WordCount() - 1);
        return last->OutPosX() + last->Width();
    }

    TGPBitmap Bitmap;
    std::unique_ptr<TMyGraphics> Graphics;
    std::unique_ptr<TGPFont> Font;
    std::unique_ptr<TGPSolidBrush> Brush;
    // Set by the constructor and used as units for expected positions and heights.
    float Space = 0;
    float LineHeight = 0;
};

}  // namespace

TEST(LineLayoutSplit, LinesAtCarriageReturnsWordsAtSpaces)
{
    // Empty text yields no lines at all, not one empty line.
    EXPECT_EQ(TDTLineInfos(QString{}).LineCount(), 0);
    const TDTLineInfos three(QStringLiteral("a\r\n\r\nb"));
    ASSERT_EQ(three.LineCount(), 3);
    EXPECT_EQ(three.Lines(1)->WordCount(), 0);
    // A trailing CR LF does not open an empty last line.
    EXPECT_EQ(TDTLineInfos(QStringLiteral("a\r\n")).LineCount(), 1);
    // A lone LF is dropped, so "a" and "b" join into one word.
    EXPECT_EQ(TDTLineInfos(QStringLiteral("a\nb")).Lines(0)->Words(0)->Text(), QStringLiteral("ab"));

    // Each word keeps the count of spaces that follow it; leading spaces become an empty first
    // word that carries them (here 3, then 2 after "x", 0 at the end).
    const TDTLineInfo indented(QStringLiteral("   x  yz"));
    ASSERT_EQ(indented.WordCount(), 3);
    EXPECT_EQ(indented.Words(0)->Text(), QString());
    EXPECT_EQ(indented.Words(0)->Spaces(), 3);
    EXPECT_EQ(indented.Words(1)->Text(), QStringLiteral("x"));
    EXPECT_EQ(indented.Words(1)->Spaces(), 2);
    EXPECT_EQ(indented.Words(2)->Spaces(), 0);
    const TDTLineInfo blanks(QStringLiteral("    "));
    ASSERT_EQ(blanks.WordCount(), 1);
    EXPECT_EQ(blanks.Words(0)->Spaces(), 4);

    // The '¦' and '¬' typed in the text become the soft and hard break marks; each counts as one
    // character, so the length is 5 + 1 + 3 + 1 + 5 = 15.
    const TDTWordInfo marked(QString::fromUtf8("Kalen¦der¬blatt"), 1);
    EXPECT_EQ(marked.Word(), QStringLiteral("Kalen") + BreakMarkSoft + QStringLiteral("der") + BreakMarkHard
                                 + QStringLiteral("blatt"));
    EXPECT_EQ(marked.Length(), 15);
}

TEST(LineLayoutSplit, CharsToLinesStacksTheCharacters)
{
    // CR LF goes between characters only, so one character or an empty string comes back
    // unchanged.
    EXPECT_EQ(CharsToLines(QStringLiteral("abc")), QStringLiteral("a\r\nb\r\nc"));
    EXPECT_EQ(CharsToLines(QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(CharsToLines(QString()), QString());
}

TEST_F(LineLayoutTest, EmptyTextDrawsNothing)
{
    const TGPRectF rect(10, 20, 200, 100);
    TDTLineInfos infos{QString()};
    // With no lines the height is 0 and Y marks the top, middle or bottom of the rectangle: 20, 20
    // + 100 / 2 = 70 and 20 + 100 = 120.
    for (const auto& [align, top] : {std::pair{dtaNear, 20.0f}, std::pair{dtaCenter, 70.0f}, std::pair{dtaFar, 120.0f}}) {
        const TGPRectF r =
            infos.DrawOneLine(*Graphics, Font.get(), rect, Brush.get(), dtaNear, align, false, StringTrimmingWord);
        EXPECT_FLOAT_EQ(r.X, 10);
        EXPECT_FLOAT_EQ(r.Width, 200);
        EXPECT_FLOAT_EQ(r.Y, top);
        EXPECT_FLOAT_EQ(r.Height, 0);
    }
}

TEST_F(LineLayoutTest, EmptyMiddleLineTakesOnePitch)
{
    // Checks only that the probed metrics are plausible for a 12-point font before heights are
    // derived from them.
    EXPECT_NEAR(LineHeight / Space, 4.1f, 1.5f);
    TDTLineInfos infos(QStringLiteral("a\r\n\r\nb"));
    const TGPRectF r = infos.DrawOneLine(*Graphics, Font.get(), TGPRectF(0, 0, 200, 200), Brush.get(), dtaNear,
                                         dtaFar, false, StringTrimmingWord);
    EXPECT_EQ(infos.LineCount(), 3);
    // The empty middle line still takes a full line height; far alignment puts the block's bottom
    // at 200.
    EXPECT_FLOAT_EQ(r.Height, 3 * LineHeight);
    EXPECT_FLOAT_EQ(r.Y, 200 - 3 * LineHeight);
}

TEST_F(LineLayoutTest, IndentingSpacesShiftTheFirstWord)
{
    TDTLineInfos infos(QStringLiteral("   x\r\ny"));
    infos.DrawText(*Graphics, Font.get(), TGPRectF(5, 0, 300, 100), Brush.get(), dtaNear, dtaNear, false,
                   StringTrimmingWord);
    // Word 0 is the empty word holding the three indenting spaces, so "x" starts at the left edge
    // 5 plus three space widths.
    EXPECT_FLOAT_EQ(infos.Lines(0)->Words(1)->OutPosX(), 5 + 3 * Space);
}

TEST_F(LineLayoutTest, SingleParagraphBreaksAtTheRightmostSoftMark)
{
    const QString text = QString::fromUtf8("Donau¦dampf¦schiff");
    // Room for "Donau¦dampf-" but not the whole word.
    const float w = Wd(QStringLiteral("Donaudampf-")) + Wd(QStringLiteral("s")) / 2 + 4;
    TDTLineInfos infos(text);
    FormatSingle(infos, TGPRectF(0, 0, w, 200));
    const QStringList lines = LineTexts(infos);
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('/')).toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("dampf-")));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Donau")));
    EXPECT_EQ(lines[1], QStringLiteral("schiff"));
    // Neither raw mark character may reach the output.
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QChar(0xA6)) || line.contains(QChar(0xAC)));

    // Drawing lays the paragraph out on a copy; the object keeps its line.
    TDTLineInfos drawn(text);
    // Same text and width as above, but laid out by DrawOneLine instead of FormatSingle.
    const TGPRectF r = drawn.DrawOneLine(*Graphics, Font.get(), TGPRectF(0, 0, w, 200), Brush.get(),
                                         StringAlignmentNear, StringAlignmentNear, false, StringTrimmingWord);
    EXPECT_FLOAT_EQ(r.Height, 2 * LineHeight);
    ASSERT_EQ(drawn.LineCount(), 1);
    EXPECT_EQ(drawn.Lines(0)->WordCount(), 1);
}

TEST_F(LineLayoutTest, SingleParagraphMovesFittingWordsWhole)
{
    // "Nachbar-Stadt" fits on a line of its own: it is not broken at "-".
    TDTLineInfos infos(QStringLiteral("Im Nachbar-Stadt"));
    // Two units more than "Nachbar-Stadt" fit that word alone, but not "Im" in front of it.
    const float w = Wd(QStringLiteral("Nachbar-Stadt")) + 2;
    FormatSingle(infos, TGPRectF(0, 0, w, 200));
    EXPECT_EQ(LineTexts(infos), QStringList({QStringLiteral("Im"), QStringLiteral("Nachbar-Stadt")}));

    // Soft marks are tried first, even left of a hard one; without soft
    // marks the rightmost hard one that fits breaks, with a hyphen.
    const float w2 = Wd(QStringLiteral("Wochenend-")) + 2;
    TDTLineInfos soft(QString::fromUtf8("Wo¦chenend¬tage"));
    FormatSingle(soft, TGPRectF(0, 0, w2, 200));
    EXPECT_EQ(LineTexts(soft).value(0), QStringLiteral("Wo-"));
    TDTLineInfos hard(QString::fromUtf8("Wochen¬end¬tage"));
    FormatSingle(hard, TGPRectF(0, 0, w2, 200));
    const QStringList lines = LineTexts(hard);
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('/')).toStdString();
    // Both hard marks fit ("Wochen-" and "Wochenend-"); the later one wins, leaving "tage" for the
    // second line.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("end-")));
    EXPECT_EQ(lines[1], QStringLiteral("tage"));
}

TEST_F(LineLayoutTest, UnbreakableFirstWordKeepsALineOfItsOwn)
{
    TDTLineInfos infos(QStringLiteral("Donaudampfschiff und"));
    // The word has no marks and is wider than "Donau", so it overflows its own line and only "und"
    // moves on.
    FormatSingle(infos, TGPRectF(0, 0, Wd(QStringLiteral("Donau")), 200));
    EXPECT_EQ(LineTexts(infos), QStringList({QStringLiteral("Donaudampfschiff"), QStringLiteral("und")}));
}

TEST_F(LineLayoutTest, PunctuationBreaks)
{
    struct Case {
        const char* Text;
        const char* First;
        const char* Rest;
    };
    // "$" goes with the rest of the word, "!" ends the first part.
    const Case cases[] = {{"abcdef$ghijkl", "abcdef", "$ghijkl"}, {"abcdef!ghijkl", "abcdef!", "ghijkl"}};
    for (const Case& c : cases) {
        TDTLineInfos infos(QString::fromUtf8(c.Text));
        // The width holds "abcdef$gh", so the line is cut inside the word, at the punctuation.
        Prepare(infos, TGPRectF(0, 0, Wd(QStringLiteral("abcdef$gh")), 200));
        infos.FormatAllLines();
        EXPECT_EQ(LineTexts(infos), QStringList({QString::fromUtf8(c.First), QString::fromUtf8(c.Rest)}));
    }
}

TEST_F(LineLayoutTest, SeveralParagraphsBreakAtHardMarksOnly)
{
    const QString text = QString::fromUtf8("Donau¦dampf¬schiff\r\nx");
    TDTLineInfos infos(text);
    // Room for "Donaudampfschi": the hard mark after "dampf" fits and breaks with a hyphen; the
    // soft mark stays in the text as it is.
    Prepare(infos, TGPRectF(0, 0, Wd(QStringLiteral("Donaudampfschi")), 200));
    infos.FormatAllLines();
    const QStringList lines = LineTexts(infos);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Donau") + BreakMarkSoft + QStringLiteral("dampf-"));
    EXPECT_EQ(lines[1], QStringLiteral("schiff"));
}

TEST_F(LineLayoutTest, FewerThanFourFittingCharactersNeverBreak)
{
    // Three characters of the second word would fit after the first.
    TDTLineInfos infos(QStringLiteral("xxxxxxxx abcdefgh"));
    // One unit more than "xxxxxxxx abc" lets exactly three letters of "abcdefgh" fit after the
    // gap.
    Prepare(infos, TGPRectF(0, 0, Wd(QStringLiteral("xxxxxxxx abc")) + 1, 200));
    infos.FormatAllLines();
    EXPECT_EQ(LineTexts(infos), QStringList({QStringLiteral("xxxxxxxx"), QStringLiteral("abcdefgh")}));

    // With character trimming a word is broken after the last character
    // that fits.
    TDTLineInfos broken(QStringLiteral("xxxxxxxx abcdefgh"));
    // Here "abcde" fits; the split adds no hyphen and the rest "fgh" starts the next line.
    Prepare(broken, TGPRectF(0, 0, Wd(QStringLiteral("xxxxxxxx abcde")) + 1, 200), dtaNear, false,
            StringTrimmingCharacter);
    broken.FormatAllLines();
    EXPECT_EQ(LineTexts(broken), QStringList({QStringLiteral("xxxxxxxx|abcde"), QStringLiteral("fgh")}));
}

TEST_F(LineLayoutTest, GapsShrinkByUpToAFifthOfASpace)
{
    const float full = Wd(QStringLiteral("aa")) + Wd(QStringLiteral("bb")) + Wd(QStringLiteral("cc"))
        + Wd(QStringLiteral("dd")) + 3 * Space;
    // 0.4 space spread over three gaps is 0.133 space per gap, under the fifth of a space allowed.
    const float w = full - 0.4f * Space;
    TDTLineInfos infos(QStringLiteral("aa bb cc dd ee"));
    Prepare(infos, TGPRectF(10, 0, w, 200));
    infos.FormatAllLines();
    ASSERT_EQ(LineTexts(infos), QStringList({QStringLiteral("aa|bb|cc|dd"), QStringLiteral("ee")}));
    // The shrunk line fills the width exactly, so its last word ends at the right edge 10 + w.
    EXPECT_FLOAT_EQ(infos.Lines(0)->Width(), w);
    EXPECT_NEAR(RightEdge(*infos.Lines(0)), 10 + w, 0.01);
    // "bb" sits after "aa" and one space minus its share 0.4 / 3 of the shortfall.
    EXPECT_NEAR(infos.Lines(0)->Words(1)->OutPosX(), 10 + Wd(QStringLiteral("aa")) + Space - 0.4f * Space / 3,
                0.01);

    // Beyond a fifth the word moves on.
    TDTLineInfos moved(QStringLiteral("aa bb cc dd ee"));
    // 0.7 space over three gaps is 0.233 per gap, above a fifth, so "dd" goes to the next line.
    Prepare(moved, TGPRectF(10, 0, full - 0.7f * Space, 200));
    moved.FormatAllLines();
    EXPECT_EQ(LineTexts(moved), QStringList({QStringLiteral("aa|bb|cc"), QStringLiteral("dd|ee")}));
}

TEST_F(LineLayoutTest, JustifiedLinesEndAtTheRightEdge)
{
    // "aaa bbb " plus half of "ccc" leaves room for exactly two words per line.
    const float w = Wd(QStringLiteral("aaa bbb ")) + Wd(QStringLiteral("ccc")) / 2;
    TDTLineInfos infos(QStringLiteral("aaa bbb ccc ddd eee fff\r\nggg hhh"));
    const TGPRectF rect(20, 0, w, 300);
    Prepare(infos, rect, dtaJustify);
    infos.FormatAllLines();
    ASSERT_EQ(LineTexts(infos), QStringList({QStringLiteral("aaa|bbb"), QStringLiteral("ccc|ddd"),
                                             QStringLiteral("eee|fff"), QStringLiteral("ggg|hhh")}));
    for (int i : {0, 1}) {
        EXPECT_TRUE(infos.Lines(i)->CanJustify());
        EXPECT_NEAR(RightEdge(*infos.Lines(i)), 20 + w, 0.01) << i;
    }
    // A paragraph's last line keeps normal spaces from the left edge.
    for (int i : {2, 3}) {
        const TDTLineInfo& line = *infos.Lines(i);
        EXPECT_FALSE(line.CanJustify());
        EXPECT_FLOAT_EQ(line.Words(0)->OutPosX(), 20);
        EXPECT_NEAR(line.Words(1)->OutPosX(), 20 + line.Words(0)->Width() + Space, 0.01);
    }
}

TEST_F(LineLayoutTest, HorizontalAlignments)
{
    const float w = 300;
    const float text = Wd(QStringLiteral("ab")) + Space + Wd(QStringLiteral("cd"));
    // Center gives (300 - text) / 2; justify stays at 0 because the only line is its paragraph's
    // last.
    for (const auto& [align, x] : {std::pair{dtaNear, 0.0f}, std::pair{dtaCenter, (w - text) / 2},
                                   std::pair{dtaFar, w - text}, std::pair{dtaJustify, 0.0f}}) {
        TDTLineInfos infos(QStringLiteral("ab cd"));
        Prepare(infos, TGPRectF(0, 0, w, 100), align);
        infos.FormatAllLines();
        EXPECT_NEAR(infos.Lines(0)->Words(0)->OutPosX(), x, 0.01) << int(align);
    }
}

TEST_F(LineLayoutTest, NoWrapTrimming)
{
    // The width ends inside "ccc", after two of its letters.
    const TGPRectF rect(0, 0, Wd(QStringLiteral("aaa bbb cc")), 100);
    struct Case {
        StringTrimming Trimming;
        QString Expected;
    };
    const QString ellipsis(QChar(0x2026));
    // Without trimming every word stays on the one line; word trimming drops words that do not fit
    // entirely; the ellipsis is appended to the last kept word; character trimming cuts "ccc" to
    // "cc" and drops "ddd".
    const Case cases[] = {
        {StringTrimmingNone, QStringLiteral("aaa|bbb|ccc|ddd")},
        {StringTrimmingWord, QStringLiteral("aaa|bbb")},
        {StringTrimmingEllipsisWord, QStringLiteral("aaa|bbb") + ellipsis},
        {StringTrimmingCharacter, QStringLiteral("aaa|bbb|cc")},
    };
    for (const Case& c : cases) {
        TDTLineInfos infos(QStringLiteral("aaa bbb ccc ddd"));
        Prepare(infos, rect, dtaNear, true, c.Trimming);
        infos.FormatAllLines();
        EXPECT_EQ(LineTexts(infos), QStringList({c.Expected})) << c.Trimming;
    }

    TDTLineInfos cut(QStringLiteral("abcdefghijkl"));
    // The ellipsis is counted in the width, so fewer than six letters remain, at least "abc".
    Prepare(cut, TGPRectF(0, 0, Wd(QStringLiteral("abcdef")), 100), dtaNear, true, StringTrimmingEllipsisCharacter);
    cut.FormatAllLines();
    const QString word = cut.Lines(0)->Words(0)->Text();
    EXPECT_TRUE(word.endsWith(ellipsis));
    EXPECT_TRUE(word.startsWith(QStringLiteral("abc")));
    EXPECT_LE(cut.Lines(0)->Words(0)->Width(), Wd(QStringLiteral("abcdef")) + 0.01);

    // A first word that overflows stays; the clip cuts it.
    TDTLineInfos first(QStringLiteral("abcdefghijkl mn"));
    Prepare(first, TGPRectF(0, 0, Wd(QStringLiteral("abc")), 100), dtaNear, true, StringTrimmingEllipsisWord);
    first.FormatAllLines();
    EXPECT_EQ(LineTexts(first), QStringList({QStringLiteral("abcdefghijkl")}));
}

TEST_F(LineLayoutTest, LinesAboveTheRectangleAreSkipped)
{
    TDTLineInfos infos(QStringLiteral("a\r\nb\r\nc\r\nd"));
    // Four lines need 4 line heights in a rectangle 1.5 line heights tall.
    const TGPRectF rect(0, 100, 200, 1.5f * LineHeight);
    const TGPRectF r =
        infos.DrawOneLine(*Graphics, Font.get(), rect, Brush.get(), dtaNear, dtaCenter, false, StringTrimmingWord);
    // Centering puts the block top at 100 + (1.5 - 4) / 2 line heights, that is 100 - 1.25 line
    // heights.
    EXPECT_NEAR(r.Y, 100 - 1.25f * LineHeight, 0.01);
    // The returned height covers two lines, not all four.
    EXPECT_FLOAT_EQ(r.Height, 2 * LineHeight);
}

TEST_F(LineLayoutTest, DrawingIsClippedToTheRectangle)
{
    TDTLineInfos infos(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
    const TGPRectF rect(10, 10, 100, 100);
    // Twenty wide letters without wrapping or trimming run far past the 100-wide rectangle.
    infos.DrawOneLine(*Graphics, Font.get(), rect, Brush.get(), dtaNear, dtaNear, true, StringTrimmingNone);
    // The graphics object is destroyed before any pixel of the bitmap is read.
    Graphics.reset();
    // Reports ink when any pixel in columns x0 up to x1 - 1 and rows 0 to 59 has an alpha above
    // 0x80.
    auto inkIn = [&](int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            for (int y = 0; y < 60; ++y) {
                ARGB c = 0;
                Bitmap.GetPixel(x, y, c);
                if ((c >> 24) > 0x80)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(inkIn(10, 110));
    // Columns 110 and 9, right next to the rectangle's edges, are left out of the checks.
    EXPECT_FALSE(inkIn(111, 400));
    EXPECT_FALSE(inkIn(0, 9));
}

TEST_F(LineLayoutTest, DumpListsLinesAndWords)
{
    TDTLineInfos infos(QStringLiteral("ab  c\r\nd"));
    Prepare(infos, TGPRectF(0, 0, 300, 100));
    infos.FormatAllLines();
    TStringList dump;
    dump.Add(QStringLiteral("alt"));
    // The "alt" entry is gone afterwards, so Dump clears the list before writing to it.
    infos.Dump(dump);
    // One header, one entry per line and one per word: 1 + (1 + 2) + (1 + 1) = 6.
    ASSERT_EQ(dump.Count(), 6);
    EXPECT_EQ(dump[0], QStringLiteral("Zeilen: 2"));
    EXPECT_TRUE(dump[1].startsWith(QString::fromUtf8("Zeile 0: 2 Wörter, Width: ")));
    EXPECT_TRUE(dump[2].startsWith(QStringLiteral("  \"ab\": Spaces=2, Width=")));
    EXPECT_TRUE(dump[4].startsWith(QString::fromUtf8("Zeile 1: 1 Wörter")));
}
