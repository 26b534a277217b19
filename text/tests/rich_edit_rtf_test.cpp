/*
 * Checks that RTF saved by the rich edit control reads back through the program's own RTF reader
 * with its text, character styles, colours, tabs, bullets and alignment intact. It also checks
 * that the renderer draws that RTF, and that loading it into a fresh control and saving again
 * yields identical bytes. Builder appends styled runs and paragraphs at the end of the control's
 * document, while PlainOf and RunOf look inside a parsed paragraph. Each test follows the same
 * order: build or set the text, call SaveRTF, then call ReadRTFDocument or LoadRTF and compare.
 */
#include "text/rich_edit.h"
#include "text/rtf_draw.h"
#include "text/rtf_reader.h"

#include "decoration/tests/render_probe.h"

#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

// Runs are joined with no separator, so where the reader splits runs does not affect comparisons
// of whole paragraph text.
QString PlainOf(const TRTFParagraph& P)
{
    QString Text;
    for (const TRTFCharFormat& F : P.Formats)
        Text += F.Text;
    return Text;
}

// Only a run whose text equals Text exactly counts; otherwise the result is nullptr. The check on
// P3 relies on that null result.
const TRTFCharFormat* RunOf(const TRTFParagraph& P, const QString& Text)
{
    for (const TRTFCharFormat& F : P.Formats)
        if (F.Text == Text)
            return &F;
    return nullptr;
}

// Appends text in the given style to the control's document.
class Builder {
public:
    explicit Builder(TCustomRichEdit2& Edit) : FEdit(Edit) {}
    Builder& Text(const QString& Text, TREFontStyles Style = 0, TColor Color = clWindowText,
                  TColor Back = clTransparentBack)
    {
        // The text goes in at the end with an empty format, so it does not inherit the previous
        // run's style. The cursor is then set back to Start with KeepAnchor, which selects exactly
        // the new text for the SelAttributes calls.
        QTextCursor Cursor = FEdit.textCursor();
        Cursor.movePosition(QTextCursor::End);
        const int Start = Cursor.position();
        Cursor.insertText(Text, QTextCharFormat());
        Cursor.setPosition(Start, QTextCursor::KeepAnchor);
        FEdit.setTextCursor(Cursor);
        // Every run gets Arial at size 10, so the font and size checks depend only on what is
        // written here.
        FEdit.SelAttributes().SetName(QStringLiteral("Arial"));
        FEdit.SelAttributes().SetSize(10);
        FEdit.SelAttributes().SetStyle(Style);
        FEdit.SelAttributes().SetColor(Color);
        FEdit.SelAttributes().SetBkColor(Back);
        return *this;
    }
    Builder& Paragraph()
    {
        QTextCursor Cursor = FEdit.textCursor();
        Cursor.movePosition(QTextCursor::End);
        // insertBlock starts a new paragraph. The cursor is placed there so that the following
        // Edit.Paragraph() call addresses the new paragraph.
        Cursor.insertBlock();
        FEdit.setTextCursor(Cursor);
        return *this;
    }

private:
    TCustomRichEdit2& FEdit;
};

TEST(RichEditRTF, WrittenTextIsReadAndDrawnByTheProgramsReader)
{
    TCustomRichEdit2 Edit;
    Builder B(Edit);
    B.Text(QStringLiteral("fett"), REStyle(rfsBold))
        .Text(QStringLiteral(" punktiert"), REStyle(rfsDotted), clRed)
        .Text(QStringLiteral(" blau"), 0, clBlue, clYellow)
        .Text(QStringLiteral("hoch"), REStyle(rfsSuperScript))
        .Text(QStringLiteral("tief"), REStyle(rfsSubScript))
        .Text(QStringLiteral("\t12"));
    // A position of 192 units comes back as 2880 twips, which is 15 twips per unit. The reader's
    // Kind 2 and Leader 1 are what tjRight and tfDotted become.
    Edit.Paragraph().SetTab(0, TRETabInfo{192, tjRight, tfDotted});
    B.Paragraph().Text(QStringLiteral("Punkt"));
    Edit.Paragraph().SetNumbering(nusBullet);
    B.Paragraph().Text(QStringLiteral("Mitte"), REStyle(rfsBold));
    Edit.Paragraph().SetNumbering(nusNone);
    Edit.Paragraph().SetAlignment(paaCenter);
    B.Paragraph().Text(QStringLiteral("5 € Trenn\u00ADung"));
    Edit.Paragraph().SetAlignment(paaJustify);

    const QByteArray RTF = Edit.SaveRTF();
    const std::unique_ptr<TRTFDocument> Doc = ReadRTFDocument(RTF);
    ASSERT_NE(Doc, nullptr);
    ASSERT_EQ(Doc->Paragraphs.size(), 5u) << RTF.constData();  // four and the end mark
    const TRTFParagraph& P0 = *Doc->Paragraphs[0];
    // The runs concatenate directly, so the tab and the text after it stay in the first paragraph.
    EXPECT_EQ(PlainOf(P0), QStringLiteral("fett punktiert blauhochtief\t12"));
    const TRTFCharFormat* Fett = RunOf(P0, QStringLiteral("fett"));
    ASSERT_NE(Fett, nullptr);
    EXPECT_EQ(Fett->Flags, rtfBold);
    EXPECT_EQ(Fett->Size, 10);
    EXPECT_EQ(Doc->FontName(Fett->FontIndex), QStringLiteral("Arial"));
    const TRTFCharFormat* Punktiert = RunOf(P0, QStringLiteral("punktiert"));
    ASSERT_NE(Punktiert, nullptr);
    EXPECT_EQ(Punktiert->Flags, rtfDottedUnderline);
    EXPECT_EQ(Doc->TextColor(Punktiert->ColorIndex), 0xFFFF0000u);
    const TRTFCharFormat* Blau = RunOf(P0, QStringLiteral("blau"));
    ASSERT_NE(Blau, nullptr);
    EXPECT_EQ(Doc->TextColor(Blau->ColorIndex), 0xFF0000FFu);
    EXPECT_EQ(Doc->HighlightColor(Blau->HighlightIndex), 0xFFFFFF00u);
    EXPECT_EQ(RunOf(P0, QStringLiteral("hoch"))->Flags, rtfSuperscript);
    EXPECT_EQ(RunOf(P0, QStringLiteral("tief"))->Flags, rtfSubscript);
    // "tief" was written with clWindowText and clTransparentBack after a blue run on yellow. Index
    // 0 therefore shows that the writer resets both colours instead of letting blue and yellow
    // carry on.
    EXPECT_EQ(RunOf(P0, QStringLiteral("tief"))->HighlightIndex, 0);
    EXPECT_EQ(RunOf(P0, QStringLiteral("tief"))->ColorIndex, 0);
    ASSERT_EQ(P0.Tabs.size(), 1u);
    EXPECT_EQ(P0.Tabs[0].Pos, 2880);
    EXPECT_EQ(P0.Tabs[0].Kind, 2);
    EXPECT_EQ(P0.Tabs[0].Leader, 1);

    const TRTFParagraph& P1 = *Doc->Paragraphs[1];
    EXPECT_EQ(PlainOf(P1), QStringLiteral("Punkt"));
    // A bullet paragraph is read as character 0xB7 in the Symbol font, with a hanging indent of
    // 360 twips: first indent -360 and left indent 360.
    EXPECT_EQ(P1.BulletText, QString(QChar(0xB7)));
    ASSERT_LT(size_t(P1.BulletFont), Doc->Fonts.size());
    EXPECT_EQ(Doc->Fonts[size_t(P1.BulletFont)].Name, QStringLiteral("Symbol"));
    EXPECT_EQ(P1.FirstIndent, -360);
    EXPECT_EQ(P1.LeftIndent, 360);
    EXPECT_EQ(P1.Tabs.size(), 1u) << "a new paragraph keeps the tabs";

    const TRTFParagraph& P2 = *Doc->Paragraphs[2];
    EXPECT_EQ(PlainOf(P2), QStringLiteral("Mitte"));
    // The reader reports paaCenter as 2 and paaJustify as 3.
    EXPECT_EQ(P2.Alignment, 2);
    EXPECT_TRUE(P2.BulletText.isEmpty());
    EXPECT_EQ(RunOf(P2, QStringLiteral("Mitte"))->Flags, rtfBold) << "styles are written again after \\pard";

    const TRTFParagraph& P3 = *Doc->Paragraphs[3];
    EXPECT_EQ(PlainOf(P3), QStringLiteral("5 € Trenn\u00ADung"));
    EXPECT_EQ(P3.Alignment, 3);
    // "Mitte" must not appear in the last paragraph, so text from the previous paragraph does not
    // leak forward.
    EXPECT_EQ(RunOf(P3, QStringLiteral("Mitte")), nullptr);

    // The renderer draws it.
    const auto Bitmap = Render(400, 200, [&](TMyGraphics& G) {
        // With millimetre units at scale 0.1, the 1000x500 rectangle is 100x50 mm. Ink counts the
        // pixels of the 400x200 bitmap that have any alpha.
        G.SetPageUnit(UnitMillimeter);
        G.SetPageScale(0.1f);
        DrawRTFText(G, RTF, TGPRectF{0, 0, 1000, 500}, 0, 0);
    });
    int Ink = 0;
    for (int Y = 0; Y < 200; ++Y)
        for (int X = 0; X < 400; ++X)
            Ink += AlphaAt(*Bitmap, X, Y) > 0;
    EXPECT_GT(Ink, 100);

    // Loaded and written again: the same bytes.
    TCustomRichEdit2 Again;
    Again.LoadRTF(RTF);
    // Byte equality shows that loading and then saving reproduces this document exactly.
    EXPECT_EQ(Again.SaveRTF(), RTF) << Again.SaveRTF().constData() << "\n" << RTF.constData();
    // Block 1 is the bullet paragraph and block 0 holds the right-aligned dotted tab, so both
    // survive LoadRTF.
    Again.setTextCursor(QTextCursor(Again.document()->findBlockByNumber(1)));
    EXPECT_EQ(Again.Paragraph().Numbering(), nusBullet);
    Again.setTextCursor(QTextCursor(Again.document()->findBlockByNumber(0)));
    EXPECT_EQ(Again.Paragraph().Tab(0).Justify, tjRight);
    EXPECT_EQ(Again.Paragraph().Tab(0).Filler, tfDotted);
}

TEST(RichEditRTF, CharactersSurviveWritingAndReading)
{
    // The samples include RTF's own special characters (backslash and braces), a literal escape
    // sequence, characters outside Latin-1, a ligature, typographic quotes and a leading space.
    const QString Texts[] = {
        QStringLiteral("a\\b"), QStringLiteral("\\'41"), QStringLiteral("{x}"), QStringLiteral("Ωmega ﬁ"),
        QStringLiteral("äöüß€“”"), QStringLiteral("1 2"), QStringLiteral(" vorn"),
    };
    for (const QString& Text : Texts) {
        TCustomRichEdit2 Edit;
        // The leading "x" line puts Text in paragraph 1, right after that paragraph's bullet
        // control words. It therefore tests escaping that follows the paragraph header.
        Edit.setPlainText(QStringLiteral("x\n") + Text);
        Edit.setTextCursor(QTextCursor(Edit.document()->lastBlock()));
        Edit.Paragraph().SetNumbering(nusBullet);
        const QByteArray RTF = Edit.SaveRTF();
        const auto Doc = ReadRTFDocument(RTF);
        ASSERT_NE(Doc, nullptr);
        ASSERT_GE(Doc->Paragraphs.size(), 2u);
        EXPECT_EQ(PlainOf(*Doc->Paragraphs[1]), Text) << RTF.constData();
        TCustomRichEdit2 Again;
        Again.LoadRTF(RTF);
        EXPECT_EQ(Again.toPlainText(), QStringLiteral("x\n") + Text);
    }
}

TEST(RichEditRTF, BarTabsSurviveReadingBack)
{
    TCustomRichEdit2 Edit;
    Edit.setPlainText(QStringLiteral("a\tb"));
    // tjLine at 96 units comes before a left stop at 192. Both kinds and the order must come back
    // from LoadRTF, and saving again must give the same bytes.
    Edit.Paragraph().SetTab(0, TRETabInfo{96, tjLine, tfNone});
    Edit.Paragraph().SetTab(1, TRETabInfo{192, tjLeft, tfNone});
    const QByteArray RTF = Edit.SaveRTF();
    TCustomRichEdit2 Again;
    Again.LoadRTF(RTF);
    ASSERT_EQ(Again.Paragraph().TabCount(), 2);
    EXPECT_EQ(Again.Paragraph().Tab(0).Justify, tjLine);
    EXPECT_EQ(Again.Paragraph().Tab(1).Justify, tjLeft);
    EXPECT_EQ(Again.SaveRTF(), RTF);
}

TEST(RichEditRTF, LineBreaksNumbersAndEmptyParagraphs)
{
    TCustomRichEdit2 Edit;
    // U+2028 is a line break inside one block. It must be written as \line and read back as "\n"
    // inside paragraph 0. The double "\n" makes an empty middle paragraph.
    Edit.setPlainText(QStringLiteral("eins\u2028zwei\n\n3"));
    Edit.setTextCursor(QTextCursor(Edit.document()->lastBlock()));
    Edit.Paragraph().SetNumbering(nusNumbers);
    const QByteArray RTF = Edit.SaveRTF();
    EXPECT_TRUE(RTF.contains("\\line")) << RTF.constData();
    const auto Doc = ReadRTFDocument(RTF);
    // Three blocks plus the reader's end mark make four paragraphs, while the reloaded control
    // holds three blocks.
    ASSERT_EQ(Doc->Paragraphs.size(), 4u);
    EXPECT_EQ(PlainOf(*Doc->Paragraphs[0]), QStringLiteral("eins\nzwei"));
    EXPECT_EQ(PlainOf(*Doc->Paragraphs[1]), QString());
    EXPECT_EQ(Doc->Paragraphs[2]->BulletText, QStringLiteral("1."));
    TCustomRichEdit2 Again;
    Again.LoadRTF(RTF);
    EXPECT_EQ(Again.document()->blockCount(), 3);
    EXPECT_EQ(Again.SaveRTF(), RTF);

    // An empty control round-trips to one block and the same bytes.
    TCustomRichEdit2 Empty;
    const QByteArray Nothing = Empty.SaveRTF();
    Empty.LoadRTF(Nothing);
    EXPECT_EQ(Empty.document()->blockCount(), 1);
    EXPECT_EQ(Empty.SaveRTF(), Nothing);
}

}  // namespace
