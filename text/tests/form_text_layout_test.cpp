/*
 * Lays out and paints TMyFormText documents and checks where lines break, how wide justified lines
 * become, line heights for each spacing mode, paragraph margins, soft hyphens, upper-case ß,
 * placeholders and hit and caret queries, and finally pixels drawn into a bitmap. Distances are in
 * tenths of a millimetre. FormatText takes the width to break at; its rectangle form also takes
 * edit mode and whether to ask OnVarRequest for placeholder values. SubParts flattens one
 * paragraph's runs into their laid-out pieces, and most checks walk that list. The paint fixture
 * scales a 96 dpi bitmap so pixels can be sampled in the same units.
 */
#include "text/form_text.h"

#include "text/form_text_fonts.h"

#include "base/basics_forms.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class FormTextLayout : public ::testing::Test {
protected:
    TMyFormText Doc{QStringLiteral("Liberation Sans"), 12, false, false};

    // Collects the sub-parts of every run of one paragraph, in reading order.
    std::vector<TMyFormTextSubPart*> SubParts(int Para = 0)
    {
        std::vector<TMyFormTextSubPart*> out;
        const TMyFormTextParagraph* p = Doc.GetPara(Para);
        for (int i = 0; i < p->PartsCount(); ++i)
            for (int j = 0; j < p->GetPart(i)->SubPartsCount(); ++j)
                out.push_back(p->GetPart(i)->GetSubPart(j));
        return out;
    }
};

TEST_F(FormTextLayout, LongWordIsCutToTheWidth)
{
    // Twenty W with no space cannot break at a word, so the word is cut between characters. Every
    // piece but the last ends in mfttCharBreak, none is wider than 300, together they hold all 20
    // characters, and each is a line of its own.
    Doc.SetText(QString(20, QLatin1Char('W')), btjustLeft);
    Doc.FormatText(300, 1000);
    const auto parts = SubParts();
    ASSERT_GT(parts.size(), 1u);
    int chars = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_LE(parts[i]->Width(), 300.0f);
        EXPECT_EQ(parts[i]->Terminator(), i + 1 < parts.size() ? mfttCharBreak : mfttParaEnd);
        chars += parts[i]->CharCount();
    }
    EXPECT_EQ(chars, 20);
    EXPECT_EQ(Doc.GetPara(0)->Lines().Count(), int(parts.size()));
}

TEST_F(FormTextLayout, FullJustificationStretchesWrappedLines)
{
    Doc.SetText(QStringLiteral("the quick brown fox jumps over the lazy dog and runs far away"), btjustFull);
    Doc.FormatText(300, 1000);
    const TMyFormTextLines& lines = Doc.GetPara(0)->Lines();
    ASSERT_GE(lines.Count(), 3);
    for (int i = 0; i < lines.Count(); ++i) {
        const TMyFormTextLine* line = lines.GetLine(i);
        const TMyFormTextSubPart* last = line->SubPart(line->Count() - 1);
        // The right edge of a line is where its last sub-part ends.
        const float right = last->TextRect().X + last->SubPartWidth();
        float sum = 0;
        for (int j = 0; j < line->Count(); ++j)
            sum += line->SubPart(j)->SubPartWidth();
        // The line's width equals the sum of its sub-part widths.
        EXPECT_NEAR(line->LineRect().Width, sum, 0.001);
        // Each wrapped line is stretched to reach 300. The last line is not stretched and stays
        // short of it.
        if (i + 1 < lines.Count()) {
            EXPECT_EQ(last->Terminator(), mfttLinefeed);
            EXPECT_NEAR(right, 300.0f, 0.01);
        } else {
            EXPECT_EQ(last->Terminator(), mfttParaEnd);
            EXPECT_LT(right, 299.0f);
        }
    }
    // Left, centred and right lines keep their natural widths.
    Doc.GetPara(0)->SetJustification(btjustRight);
    Doc.FormatText(300, 1000);
    const TMyFormTextLine* first = Doc.GetPara(0)->Lines().GetLine(0);
    EXPECT_NEAR(first->LineRect().X + first->LineRect().Width, 300.0f, 0.01);
}

TEST_F(FormTextLayout, LineDistances)
{
    Doc.SetText(QStringLiteral("x"), btjustLeft);
    TMyFormTextParagraph* p = Doc.GetPara(0);
    struct Case {
        TMyFormTextLineDistance Dist;
        float Factor, Min, Leading, Want;
    };
    // CurrentLineHeight(50, 10) per mode gives: single 50, one and a half 75, double 100,
    // proportional 1.2 × 50 = 60. A minimum of 80 gives 80, but a minimum of 30 keeps 50. A
    // leading of 4 gives 44, which is 50 less the second argument 10, plus 4.
    const Case cases[] = {{mftldEinzeilig, 1, 0, 0, 50},    {mftldAnderthalb, 1, 0, 0, 75},
                          {mftldZweizeilig, 1, 0, 0, 100},  {mftldProportional, 1.2f, 0, 0, 60},
                          {mftldMindestens, 1, 80, 0, 80},  {mftldMindestens, 1, 30, 0, 50},
                          {mftldDurchschuss, 1, 0, 4, 44}};
    for (const Case& c : cases) {
        p->SetLineDistance(c.Dist);
        p->SetProportional(c.Factor);
        p->SetMinLineHeight(c.Min);
        p->SetLeading(c.Leading);
        EXPECT_FLOAT_EQ(p->CurrentLineHeight(50, 10), c.Want) << int(c.Dist);
    }
}

TEST_F(FormTextLayout, ContentHeightLeavesOutTheOuterMargins)
{
    // \r\n gives two paragraphs, each with 10 above and 20 below.
    Doc.SetText(QStringLiteral("a\r\nb"), btjustLeft);
    for (int i = 0; i < 2; ++i) {
        Doc.GetPara(i)->SetMarginTop(10);
        Doc.GetPara(i)->SetMarginBottom(20);
    }
    TGPRectF r{0, 0, 500, 1000};
    Doc.FormatText(r, false, false);
    const float line = Doc.DefaultFont()->LineHeight();
    // The formatted rectangle counts every margin, 10 + 20 + 10 + 20 = 60. ContentHeight drops the
    // first top margin and the last bottom margin, keeping 30. The second paragraph starts below
    // 10, one line, 20 and its own 10, so at line + 40.
    EXPECT_NEAR(r.Height, 2 * line + 60, 0.01);
    EXPECT_NEAR(Doc.ContentHeight(), 2 * line + 30, 0.01);
    EXPECT_NEAR(Doc.GetPara(1)->ParaRect().Y, line + 40, 0.01);
}

TEST_F(FormTextLayout, SoftHyphenShowsOnlyWhenItBreaksOutsideEditMode)
{
    const QString text = QStringLiteral("aaaa") + FormTextSoftHyphen + QStringLiteral("bbbb");
    Doc.SetText(text, btjustLeft);
    TMyFormTextFont* f = Doc.DefaultFont();
    const float aaaa = 4 * f->GlyphWidth(QChar(), QLatin1Char('a'));
    // Leaves room for aaaa and a hyphen, plus 2, but not for bbbb, so the break must come at the
    // soft hyphen.
    const float width = aaaa + f->HyphenWidth() + 2;

    TGPRectF r{0, 0, width, 1000};
    Doc.FormatText(r, false, false);
    auto parts = SubParts();
    ASSERT_EQ(parts.size(), 2u);
    // When the break falls outside edit mode the soft hyphen is drawn as a hyphen, and the piece
    // ends in mfttHyphenBreak.
    EXPECT_EQ(parts[0]->PartText(), QStringLiteral("aaaa-"));
    EXPECT_EQ(parts[0]->Terminator(), mfttHyphenBreak);

    r = {0, 0, 1000, 1000};
    Doc.FormatText(r, false, false);
    parts = SubParts();
    EXPECT_EQ(parts[0]->PartText(), QStringLiteral("aaaa"));
    // At 1000 wide nothing breaks; the hyphen stays invisible, and the piece ends in
    // mfttSoftHyphen.
    EXPECT_EQ(parts[0]->Terminator(), mfttSoftHyphen);

    r = {0, 0, width, 1000};
    Doc.FormatText(r, true, false);
    parts = SubParts();
    // In edit mode the break still ends a line, but no hyphen is added to the text.
    EXPECT_FALSE(parts[0]->PartText().contains(QLatin1Char('-')));
    EXPECT_TRUE(parts[0]->IsLineEnd());
}

TEST_F(FormTextLayout, UpperCaseSharpS)
{
    for (const QString& face : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Liberation Mono")}) {
        TMyFormText doc(face, 12, false, false);
        doc.SetText(QStringLiteral("a\u00DF"), btjustLeft);
        doc.GetPara(0)->GetPart(0)->SetUppercase(true);
        doc.FormatText(1000, 1000);
        const TMyFormTextPart* run = doc.GetPara(0)->GetPart(0);
        const TMyFormTextSubPart* sp = run->GetSubPart(0);
        // Upper-case ß becomes the capital sharp s where the font has that glyph, and SS
        // otherwise. Either way the piece counts the 2 stored characters, so offsets into the run
        // do not shift.
        const bool has = run->HasGlyph(QChar(0x1E9E));
        EXPECT_EQ(sp->PartText(), has ? QStringLiteral("A\u1E9E") : QStringLiteral("ASS")) << qPrintable(face);
        EXPECT_EQ(sp->CharCount(), 2) << qPrintable(face);
    }
}

TEST_F(FormTextLayout, PlaceholdersAreOneCharacter)
{
    const QString text = QStringLiteral("a \u00BBname\u00AB b");
    Doc.SetText(text, btjustLeft);
    Doc.FormatText(1000, 1000);
    // The placeholder is a run of its own between the two spaced words. It is one character long,
    // ends in mfttVarBreak and is shown with its name in reversed guillemets.
    const TMyFormTextSubPart* block = Doc.GetPara(0)->GetPart(1)->GetSubPart(0);
    EXPECT_EQ(block->Terminator(), mfttVarBreak);
    EXPECT_EQ(block->CharCount(), 1);
    EXPECT_EQ(block->PartText(), QStringLiteral("\u00ABname\u00BB"));

    QString asked;
    Doc.OnVarRequest = [&](TObject*, const QString& name, QString& value) {
        asked = name;
        value = QStringLiteral("Meier");
    };
    TGPRectF r{0, 0, 1000, 1000};
    // With the third argument true, layout asks OnVarRequest for each placeholder name and shows
    // the value it returns.
    Doc.FormatText(r, false, true);
    EXPECT_EQ(asked, QStringLiteral("name"));
    EXPECT_EQ(Doc.GetPara(0)->GetPart(1)->GetSubPart(0)->PartText(), QStringLiteral("Meier"));
}

TEST_F(FormTextLayout, CaretAndHitQueries)
{
    Doc.SetText(QStringLiteral("ab cd"), btjustLeft);
    Doc.FormatText(1000, 1000);
    const TMyFormTextParagraph* p = Doc.GetPara(0);
    const TMyFormTextSubPart* cd = p->GetPart(0)->GetSubPart(1);
    int part = -1, sub = -1, chr = -1;
    int32_t caretWidth = 0;
    // Aims halfway into the second character of cd, so the hit is run 0, sub-part 1, character 1.
    // The caret width is that character's width in edit pixels.
    const float x = cd->TextRect().X + cd->GetCharWidth(0) * 1.5f;
    p->GetClickedPos(x, 5, part, sub, chr, caretWidth);
    EXPECT_EQ(part, 0);
    EXPECT_EQ(sub, 1);
    EXPECT_EQ(chr, 1);
    EXPECT_EQ(caretWidth, MM10ToEditPixels(cd->GetCharWidth(1)));

    TMyFormCaretInfo caret;
    // Character offset 3 of run 0 is the start of cd, after ab and the space. The caret therefore
    // lies at that sub-part's left edge, with the default line height.
    p->GetCaretPos(0, 0, 3, caret);
    EXPECT_FLOAT_EQ(caret.Pos.X, cd->TextRect().X);
    EXPECT_EQ(caret.Part, p->GetPart(0));
    EXPECT_EQ(caret.Height, MM10ToEditPixels(Doc.DefaultFont()->LineHeight()));
    EXPECT_TRUE(p->IsClicked(1));
    EXPECT_FALSE(p->IsClicked(p->ParaRect().Height + 1));
    EXPECT_FLOAT_EQ(p->NextCharWidth(0, 1), cd->GetCharWidth(0));

    // 254 tenths of a millimetre make an inch, which is 96 screen pixels; the expected 144 is 1.5
    // times that. The check holds only when ScreenDPI is 96.
    if (ScreenDPI == 96) {
        EXPECT_EQ(MM10ToEditPixels(254), 144);
        EXPECT_FLOAT_EQ(EditPixelsToMM10(144), 254);
    }
}

// --- painting at 96 dpi: tenths of a millimetre scaled to pixels ---

class FormTextPaint : public FormTextLayout {
protected:
    TGPBitmap Bitmap{400, 200};
    TMyGraphics G{&Bitmap};

    void SetUp() override
    {
        G.Clear(0xFFFFFFFF);
        // Maps tenths of a millimetre to 96 dpi pixels, so 254 units become 96 pixels. Pixel uses
        // the same factor to find where a point lands.
        G.ScaleTransform(96.0f / 254.0f, 96.0f / 254.0f);
    }
    ARGB Pixel(float xMM10, float yMM10)
    {
        ARGB c = 0;
        Bitmap.GetPixel(int(xMM10 * 96 / 254), int(yMM10 * 96 / 254), c);
        return c;
    }
};

TEST_F(FormTextPaint, ParagraphBackgroundFillsItsRectangle)
{
    Doc.SetText(QStringLiteral("ab"), btjustLeft);
    Doc.GetPara(0)->SetBackColor(0xFF0000FF);
    Doc.DrawText(G, TGPRectF{0, 0, 800, 400}, StringAlignmentNear, false);
    const TGPRectF r = Doc.GetPara(0)->ParaRect();
    // Just inside the paragraph's right edge the background shows; 30 units to the right of it, or
    // below it, the bitmap stays white.
    EXPECT_EQ(Pixel(r.X + r.Width - 20, r.Y + r.Height / 2), 0xFF0000FFu);
    EXPECT_EQ(Pixel(r.X + r.Width + 30, r.Y + r.Height / 2), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(r.X + 50, r.Y + r.Height + 30), 0xFFFFFFFFu);
}

TEST_F(FormTextPaint, WordUnderlineLeavesTheGapWhite)
{
    for (const bool word : {true, false}) {
        TMyFormText doc(QStringLiteral("Liberation Sans"), 36, false, false);
        doc.SetText(QStringLiteral("aaa bbb"), btjustLeft);
        TMyFormTextPart* run = doc.GetPara(0)->GetPart(0);
        run->SetUnderline(mftuSingle);
        run->SetUnderWord(word);
        G.Clear(0xFFFFFFFF);
        doc.DrawText(G, TGPRectF{0, 0, 1000, 500}, StringAlignmentNear, false);
        const TMyFormTextSubPart* first = run->GetSubPart(0);
        const TMyFormTextFont* f = run->Font();
        // Halfway through the underline's thickness, below the baseline of the first word.
        const float y = first->OutPos().Y + f->UnderlinePos() + f->UnderlineWidth() / 2;
        // The middle of the space after aaa.
        const float gap = first->TextRect().X + first->Width() + first->SpaceWidth() / 2;
        EXPECT_EQ(Pixel(first->TextRect().X + first->Width() / 2, y), 0xFF000000u) << word;
        // With UnderWord the underline stops at the space; without it the gap is underlined too.
        EXPECT_EQ(Pixel(gap, y), word ? 0xFFFFFFFFu : 0xFF000000u) << word;
    }
}

TEST_F(FormTextPaint, EmptyDocumentShowsThePlaceholderText)
{
    Doc.DrawText(G, TGPRectF{0, 0, 1000, 500}, StringAlignmentNear, false);
    int inkCentre = 0;
    int inkCorner = 0;
    for (int y = 0; y < int(500 * 96 / 254); ++y)
        for (int x = 0; x < int(1000 * 96 / 254); ++x) {
            ARGB c = 0;
            Bitmap.GetPixel(x, y, c);
            if (c == 0xFFFFFFFF)
                continue;
            // The 1000 × 500 area is 377 × 188 pixels, so 189 and 94 lie about at its centre. Any
            // ink farther away counts against the test.
            const bool nearCentre = std::abs(y - 94) < 15 && std::abs(x - 189) < 120;
            (nearCentre ? inkCentre : inkCorner)++;
        }
    EXPECT_GT(inkCentre, 50);
    EXPECT_EQ(inkCorner, 0);
}

TEST_F(FormTextPaint, EditModeDrawsMarksAndTheMargin)
{
    Doc.SetText(QStringLiteral("a b"), btjustLeft);
    Doc.FormatText(500, 400);
    Doc.DrawEditText(G);
    // The wrap margin.
    EXPECT_NE(Pixel(500, 200), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(520, 200), 0xFFFFFFFFu);
    // The paragraph mark behind the last word.
    const TMyFormTextSubPart* last = Doc.GetPara(0)->GetPart(0)->GetSubPart(1);
    int ink = 0;
    // Samples right of the last word, from the top of its text rectangle down to OutPos.Y.
    for (float x = last->TextRect().X + last->Width() + 2; x < last->TextRect().X + last->Width() + 40; x += 2)
        for (float y = last->TextRect().Y; y < last->OutPos().Y; y += 2)
            ink += Pixel(x, y) != 0xFFFFFFFF;
    EXPECT_GT(ink, 0);
}

}  // namespace
