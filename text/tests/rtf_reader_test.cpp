/*
 * Tests ReadRTFDocument, which parses RTF bytes into a TRTFDocument. The document holds paragraphs
 * of character formats, and each format is a run with text, flags, size and font index. It also
 * holds per-paragraph tab stops, indents, alignment and bullet text, together with the font and
 * colour tables. Read and the Runs and RunOf helpers flatten that structure for comparison. The
 * cases cover control words, escapes, group scope, clamped numbers and damaged input. Damaged
 * input must yield what was read before the damage.
 */
#include "text/rtf_reader.h"

#include "platform/gdiplus/gp_font.h"

#include <gtest/gtest.h>

namespace {

// EXPECT rather than ASSERT: a null document is reported as a failure but does not stop the test.
std::unique_ptr<TRTFDocument> Read(const QByteArray& RTF)
{
    auto Document = ReadRTFDocument(RTF);
    EXPECT_NE(Document, nullptr);
    return Document;
}

// All runs of all paragraphs, "|" between runs.
QString Runs(const TRTFDocument& Document)
{
    // Empty formats are skipped, so markers that end a paragraph do not show in the joined string.
    QStringList Texts;
    for (const auto& Paragraph : Document.Paragraphs)
        for (const TRTFCharFormat& Format : Paragraph->Formats)
            if (!Format.Text.isEmpty())
                Texts << Format.Text;
    return Texts.join(u'|');
}

const TRTFCharFormat* RunOf(const TRTFDocument& Document, const QString& Text)
{
    for (const auto& Paragraph : Document.Paragraphs)
        for (const TRTFCharFormat& Format : Paragraph->Formats)
            if (Format.Text == Text)
                return &Format;
    return nullptr;
}

TEST(RTFReader, ParagraphsAndRuns)
{
    // \fs24 is 24 half points, so every run has size 12. The text splits after the blank into
    // "Hello " and "world", an empty format closes the paragraph, and a second, empty paragraph
    // follows the \par.
    const auto Doc = Read("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Hello world\\par}");
    ASSERT_EQ(Doc->Paragraphs.size(), 2u);
    const auto& First = Doc->Paragraphs[0]->Formats;
    ASSERT_EQ(First.size(), 3u);
    EXPECT_EQ(First[0].Text, QStringLiteral("Hello "));
    EXPECT_EQ(First[1].Text, QStringLiteral("world"));
    EXPECT_TRUE(First[2].Text.isEmpty());
    for (const TRTFCharFormat& Format : First)
        EXPECT_EQ(Format.Size, 12);
    ASSERT_EQ(Doc->Paragraphs[1]->Formats.size(), 1u);
    EXPECT_TRUE(Doc->Paragraphs[1]->Formats[0].Text.isEmpty());
    ASSERT_EQ(Doc->Fonts.size(), 1u);
    EXPECT_EQ(Doc->FontName(0), QStringLiteral("Arial"));
    // Input without an RTF header yields no document at all.
    EXPECT_EQ(ReadRTFDocument("kein RTF"), nullptr);
}

TEST(RTFReader, WordsSwitchFlags)
{
    struct TCase {
        const char* RTF;
        uint8_t Flags;
    };
    // \b0 clears bold. A closed group gives back the flags from before it. A later underline kind
    // or raise replaces the earlier one. \plain and \pard both clear the character flags in these
    // cases.
    const TCase Cases[] = {
        {"\\b x\\par", rtfBold},
        {"\\b\\b0 x\\par", 0},
        {"\\b\\i x\\par", rtfBold | rtfItalic},
        {"{\\b a }x\\par", rtfBold},
        {"\\ul\\uld x\\par", rtfDottedUnderline},
        {"\\uld\\ul x\\par", rtfUnderline},
        {"\\super\\sub x\\par", rtfSubscript},
        {"\\strike\\b\\plain x\\par", 0},
        {"\\b\\i\\ul\\strike\\super\\pard x\\par", 0},
        {"\\uld\\sub\\pard x\\par", 0},
    };
    for (const TCase& Case : Cases) {
        const auto Doc = Read(QByteArray("{\\rtf1 ") + Case.RTF + "}");
        const TRTFCharFormat* Run = RunOf(*Doc, QStringLiteral("x"));
        ASSERT_NE(Run, nullptr) << Case.RTF;
        EXPECT_EQ(Run->Flags, Case.Flags) << Case.RTF;
    }
}

TEST(RTFReader, TextOfWordsAndEscapes)
{
    struct TCase {
        const char* RTF;
        QString Text;
    };
    const TCase Cases[] = {
        {"\\foo123 x\\par", QStringLiteral("x")},
        {"{\\*\\bar x}rest\\par", QStringLiteral("rest")},
        {"\\u8364?\\par", QStringLiteral("€")},
        {"\\u8364\\'80\\par", QStringLiteral("?")},
        {"\\u-3913?\\par", QString(QChar(0xF0B7))},
        {"\\lquote\\rquote\\ldblquote\\rdblquote\\emdash\\endash\\bullet\\par", QString::fromUtf16(u"‘’“”—–•")},
        {"\\'e4\\'80\\par", QStringLiteral("ä€")},
        {"\\'zz\\par", QStringLiteral("?")},
        {"\\{x\\}\\\\\\par", QStringLiteral("{x}\\")},
        {"{\\pict\\pngblip 89504e47{x}0d0a}rest\\par", QStringLiteral("rest")},
        {"a\\line b\\tab c\\par", QStringLiteral("a|\n|b|\t|c")},
    };
    for (const TCase& Case : Cases) {
        const auto Doc = Read(QByteArray("{\\rtf1 ") + Case.RTF + "}");
        EXPECT_EQ(Runs(*Doc), Case.Text) << Case.RTF;
    }
}

// Escapes right after a word, and what follows a group that a table or
// bullet text closes.
TEST(RTFReader, DelimitersAndGroupEnds)
{
    struct TCase {
        const char* Name;
        QByteArray RTF;
        QString Text;
    };
    // Three hundred paragraphs, each opened by a bullet group. The runs after them, ending in "x",
    // must all still be read.
    QByteArray Bullets = "{\\rtf1";
    for (int I = 0; I < 300; ++I)
        Bullets += "{\\pntext\\f1\\'B7\\tab}p\\par";
    const QString ManyRuns = QStringList(300, QStringLiteral("p")).join(u'|') + QStringLiteral("|x");
    const TCase Cases[] = {
        {"escaped backslash before an apostrophe", "{\\rtf1 a\\\\'b\\par}", QStringLiteral("a\\'b")},
        {"escaped brace before an apostrophe", "{\\rtf1 a\\}'b\\par}", QStringLiteral("a}'b")},
        {"escape right after a word", "{\\rtf1\\b\\'e4x\\par}", QStringLiteral("\u00E4x")},
        {"escaped digit after a word", "{\\rtf1\\foo\\'31\\par}", QStringLiteral("1")},
        {"escaped blank after a word", "{\\rtf1 a\\bullet\\'20b\\par}", QStringLiteral("a\u2022 |b")},
        {"blank after the bullet text", "{\\rtf1{\\pntext\\f1\\'B7\\tab} x\\par}", QStringLiteral(" |x")},
        {"blank after the colour table", "{\\rtf1{\\colortbl;\\red255;} x\\par}", QStringLiteral(" |x")},
        {"text after the closing brace", "{\\rtf1{\\fonttbl{\\f0 Arial;}}a\\par}b\\par", QStringLiteral("a")},
        {"text right before the closing brace", "{\\rtf1{\\fonttbl}\\'e4}", QStringLiteral("\u00E4")},
        {"many bullet paragraphs", Bullets + "{\\b x}\\par}", ManyRuns},
    };
    for (const TCase& Case : Cases) {
        const auto Doc = Read(Case.RTF);
        EXPECT_EQ(Runs(*Doc), Case.Text) << Case.Name;
    }
    // A blank after \b0 ends the control word, so the escape after it starts the plain run, while
    // the escape right after \b stays bold.
    const auto Bold = Read("{\\rtf1\\b\\'e4x \\b0\\'e4y\\par}");
    ASSERT_NE(RunOf(*Bold, QStringLiteral("\u00E4x ")), nullptr);
    EXPECT_EQ(RunOf(*Bold, QStringLiteral("\u00E4x "))->Flags, rtfBold);
    ASSERT_NE(RunOf(*Bold, QStringLiteral("\u00E4y")), nullptr);
    EXPECT_EQ(RunOf(*Bold, QStringLiteral("\u00E4y"))->Flags, 0);
}

TEST(RTFReader, BarTabsAreKept)
{
    // \pard clears the earlier stops, so only the bar tab at 300 set after it is left.
    const auto Doc = Read("{\\rtf1\\tx500\\tldot\\tb1000\\tqr\\tx2000 x\\pard\\tb300 y\\par}");
    const auto& Tabs = Doc->Paragraphs[0]->Tabs;
    ASSERT_EQ(Tabs.size(), 1u) << "\\pard clears bar tabs too";
    EXPECT_EQ(Tabs[0].Pos, 300);
    EXPECT_EQ(Tabs[0].Kind, RTFBarTab);
    // \tldot comes before \tb1000 and goes to the bar tab. The right tab at 2000 (kind 2, from
    // \tqr) therefore has no leader.
    const auto Kept = Read("{\\rtf1\\tx500\\tldot\\tb1000\\tqr\\tx2000 x\\par}");
    const auto& All = Kept->Paragraphs[0]->Tabs;
    ASSERT_EQ(All.size(), 3u);
    EXPECT_EQ(All[1].Pos, 1000);
    EXPECT_EQ(All[1].Kind, RTFBarTab);
    EXPECT_EQ(All[1].Leader, 1);
    EXPECT_EQ(All[2].Kind, 2) << "a bar tab uses up the pending kind and leader";
    EXPECT_EQ(All[2].Leader, 0);
}

TEST(RTFReader, TablesBulletsAndTabStops)
{
    const auto Doc = Read("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}"
                          "{\\pntext\\f1\\'B7\\tab}\\tqr\\tldot\\tx5000\\tx6000\\qc\\fi-360\\li720\\ri100 x\\par}");
    // The leading empty colour entry is stored as opaque black, so \cf1 refers to the red at index
    // 1.
    EXPECT_EQ(Doc->Colors, (std::vector<ARGB>{0xFF000000, 0xFFFF0000}));
    EXPECT_EQ(Doc->TextColor(1), 0xFFFF0000);
    // An index past the table gives black for text and white for highlighting.
    EXPECT_EQ(Doc->TextColor(7), 0xFF000000);
    EXPECT_EQ(Doc->HighlightColor(7), 0xFFFFFFFF);
    const TRTFParagraph& P = *Doc->Paragraphs[0];
    // The bullet group sets font 1 and the single character 0xB7 from \'B7. The \tab in that group
    // is not part of the bullet text.
    EXPECT_EQ(P.BulletFont, 1);
    EXPECT_EQ(P.BulletText, QString(QChar(0xB7)));
    ASSERT_EQ(P.Tabs.size(), 2u);
    EXPECT_EQ(P.Tabs[0].Pos, 5000);
    // Kind 2 comes from \tqr and Leader 1 from \tldot. Both apply only to the next stop, so the
    // stop at 6000 has 0 for each. Alignment 2 comes from \qc.
    EXPECT_EQ(P.Tabs[0].Kind, 2);
    EXPECT_EQ(P.Tabs[0].Leader, 1);
    EXPECT_EQ(P.Tabs[1].Pos, 6000);
    EXPECT_EQ(P.Tabs[1].Kind, 0);
    EXPECT_EQ(P.Tabs[1].Leader, 0);
    EXPECT_EQ(P.Alignment, 2);
    EXPECT_EQ(P.FirstIndent, -360);
    EXPECT_EQ(P.LeftIndent, 720);
    EXPECT_EQ(P.RightIndent, 100);
    // The next paragraph keeps layout and stops, not the bullet.
    const TRTFParagraph& Next = *Doc->Paragraphs[1];
    EXPECT_EQ(Next.Tabs.size(), 2u);
    EXPECT_EQ(Next.LeftIndent, 720);
    EXPECT_TRUE(Next.BulletText.isEmpty());
}

TEST(RTFReader, FontTableFallsBackToArial)
{
    // A family that is not installed keeps its name but is marked Substituted, and FontName
    // returns Arial for it. An index past the table falls back to the family of font 0.
    const auto Doc = Read("{\\rtf1{\\fonttbl{\\f0\\fnil\\fcharset0 Gibt Es Nicht;}{\\f1\\fswiss Times New Roman;}}"
                          "\\f1 x\\par}");
    ASSERT_EQ(Doc->Fonts.size(), 2u);
    EXPECT_EQ(Doc->Fonts[0].Name, QStringLiteral("Gibt Es Nicht"));
    EXPECT_TRUE(Doc->Fonts[0].Substituted);
    EXPECT_EQ(Doc->FontName(0), QStringLiteral("Arial"));
    EXPECT_EQ(Doc->FontName(1), QStringLiteral("Times New Roman"));
    EXPECT_EQ(Doc->FontFamily(5), Doc->FontFamily(0));
    EXPECT_EQ(RunOf(*Doc, QStringLiteral("x"))->FontIndex, 1);

    // Without a font table, index 0 still yields an available Arial family.
    const auto Bare = Read("{\\rtf1 x\\par}");
    ASSERT_NE(Bare->FontFamily(0), nullptr);
    EXPECT_TRUE(Bare->FontFamily(0)->IsAvailable());
    EXPECT_EQ(Bare->FontName(0), QStringLiteral("Arial"));
}

TEST(RTFReader, NumbersAndCountsAreBounded)
{
    // Font sizes are clamped to RTFMinFontSize and RTFMaxFontSize, and indents to ±RTFMaxTwips,
    // even when the number overflows a 32-bit int.
    const auto Sizes = Read("{\\rtf1\\fs0 a \\fs99999999999 b \\li-2147483648\\ri99999999999 x\\par}");
    EXPECT_EQ(RunOf(*Sizes, QStringLiteral("a "))->Size, RTFMinFontSize);
    EXPECT_EQ(RunOf(*Sizes, QStringLiteral("b "))->Size, RTFMaxFontSize);
    EXPECT_EQ(Sizes->Paragraphs[0]->LeftIndent, -RTFMaxTwips);
    EXPECT_EQ(Sizes->Paragraphs[0]->RightIndent, RTFMaxTwips);

    QByteArray Tabs = "{\\rtf1";
    QByteArray Colors = "{\\rtf1{\\colortbl";
    QByteArray Fonts = "{\\rtf1{\\fonttbl";
    // The counts of tab stops, colour entries and font entries are all above the limits, so each
    // list must stop exactly at RTFMaxTabs or RTFMaxTableEntries.
    for (int I = 0; I < 10000; ++I) {
        Tabs += "\\tx" + QByteArray::number(I);
        Colors += ";";
    }
    for (int I = 0; I < 5000; ++I)
        Fonts += "{\\f" + QByteArray::number(I) + " Arial;}";
    EXPECT_EQ(Read(Tabs + " x\\par}")->Paragraphs[0]->Tabs.size(), size_t(RTFMaxTabs));
    EXPECT_EQ(Read(Colors + "}}")->Colors.size(), size_t(RTFMaxTableEntries));
    EXPECT_EQ(Read(Fonts + "}}")->Fonts.size(), size_t(RTFMaxTableEntries));
}

TEST(RTFReader, DamagedTextGivesWhatWasRead)
{
    struct TCase {
        const char* Name;
        QByteArray RTF;
        QString Text;
    };
    // The text inside the 100000-deep nesting is dropped, and the text after it is kept. A cut
    // escape gives nothing, text cut off without \par still forms runs, and a cut font table
    // leaves no text.
    const TCase Cases[] = {
        {"deep groups", "{\\rtf1 a " + QByteArray(100000, '{') + "b " + QByteArray(100000, '}') + "c\\par}",
         QStringLiteral("a |c")},
        {"unclosed group", "{\\rtf1 a {\\b b ", QStringLiteral("a |b ")},
        {"cut escape", "{\\rtf1 a \\'4", QStringLiteral("a ")},
        {"cut text", "{\\rtf1 a b", QStringLiteral("a |b")},
        {"picture", "{\\rtf1 a {\\pict " + QByteArray(1 << 20, 'f') + "}b\\par}", QStringLiteral("a |b")},
        {"cut table", "{\\rtf1{\\fonttbl{\\f0 Ari", QString()},
    };
    for (const TCase& Case : Cases) {
        const auto Doc = Read(Case.RTF);
        EXPECT_EQ(Runs(*Doc), Case.Text) << Case.Name;
    }
    // Nothing pending of one reading shows in the next.
    Read("{\\rtf1 abgeschnitten");
    EXPECT_EQ(Runs(*Read("{\\rtf1 gut\\par}")), QStringLiteral("gut"));
}

}  // namespace
