/*
 * Exercises the TMyFormText model without streams. SetText parses guillemet-marked variables,
 * brace-marked functions (accepted only through OnFuncTextOK) and paragraph breaks into runs, and
 * AsString turns the runs back into text. Further cases cover emptiness, run lengths, inserting
 * and deleting characters and ranges, joining runs, kerning across runs, setters that store
 * default markers, the default colour held by a shared font, and splitting and appending
 * paragraphs. Run splits are made after FormatText, and ReduceTextParts and the cross-paragraph
 * delete run after every run's font is resolved.
 */
#include "text/form_text.h"

#include "text/form_text_fonts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QChar kOpen(0x00BB);   // starts a variable in the input
const QChar kClose(0x00AB);  // ends it

// Each test's document goes before the font cache it draws on.
std::unique_ptr<TMyFormText> NewDoc()
{
    return std::make_unique<TMyFormText>(QStringLiteral("Liberation Sans"), 12, false, false);
}

// The three things ExpectRuns compares for each run.
struct RunShape {
    int Kind;
    QString Text;
    TMFTTerminator Term;
};

// Copies kind, text and terminator of each run in paragraph order.
std::vector<RunShape> Runs(const TMyFormTextParagraph& p)
{
    std::vector<RunShape> out;
    for (int i = 0; i < p.PartsCount(); ++i)
        out.push_back({p.GetPart(i)->Kind(), p.GetPart(i)->Text(), p.GetPart(i)->Terminator()});
    return out;
}

void ExpectRuns(const TMyFormTextParagraph& p, const std::vector<RunShape>& want)
{
    const std::vector<RunShape> got = Runs(p);
    // The ASSERT leaves the helper on a count mismatch, so the loop below never indexes past got.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].Kind, want[i].Kind) << i;
        EXPECT_EQ(got[i].Text, want[i].Text) << i;
        EXPECT_EQ(got[i].Term, want[i].Term) << i;
    }
}

TEST(FormTextModel, NewDocumentHasOneEmptyParagraph)
{
    TMyFormText doc(QStringLiteral("Liberation Sans"), 12, false, false);
    ASSERT_EQ(doc.ParaCount(), 1);
    // A new document holds one paragraph with one empty text run that ends it, and still counts as
    // empty.
    ExpectRuns(*doc.GetPara(0), {{0, QString(), mfttParaEnd}});
    EXPECT_TRUE(doc.IsEmpty());
    EXPECT_EQ(doc.DefaultColor(), 0xFF000000u);
}

TEST(FormTextModel, SetTextParsesRunsAndPlaceholders)
{
    const auto doc = NewDoc();
    // Empty text leaves no paragraph at all, unlike a new document.
    doc->SetText(QString(), btjustLeft);
    EXPECT_EQ(doc->ParaCount(), 0);

    doc->SetText(QStringLiteral("ab ") + kOpen + QStringLiteral("x") + kClose + QStringLiteral(" cd"), btjustCenter);
    ASSERT_EQ(doc->ParaCount(), 1);
    EXPECT_EQ(doc->GetPara(0)->Justification(), btjustCenter);
    // The space before the variable becomes the terminator of "ab"; the space after it stays in
    // the text of " cd", the run that ends the paragraph.
    ExpectRuns(*doc->GetPara(0), {{0, QStringLiteral("ab"), mfttSpace},
                                  {1, QString(FormTextPlaceholder), mfttVarBreak},
                                  {0, QStringLiteral(" cd"), mfttParaEnd}});
    EXPECT_EQ(static_cast<TMyFormTextVariable*>(doc->GetPara(0)->GetPart(1))->VarName(), QStringLiteral("x"));
    // AsString puts the variable name between the markers in the reverse order from the input and
    // ends each paragraph with CR LF.
    EXPECT_EQ(doc->AsString(), QStringLiteral("ab ") + kClose + QStringLiteral("x") + kOpen +
                                   QStringLiteral(" cd\r\n"));

    doc->SetText(QStringLiteral("a\r\nb"), btjustLeft);
    EXPECT_EQ(doc->ParaCount(), 2);
    // A lone LF is dropped rather than splitting, so "a" and "b" join.
    doc->SetText(QStringLiteral("a\nb"), btjustLeft);
    ASSERT_EQ(doc->ParaCount(), 1);
    EXPECT_EQ(doc->AsString(), QStringLiteral("ab\r\n"));
}

TEST(FormTextModel, FunctionsNeedTheHostsConsent)
{
    const auto doc = NewDoc();
    doc->SetText(QStringLiteral("{f}"), btjustLeft);
    // With no handler set, the braces stay literal text.
    ExpectRuns(*doc->GetPara(0), {{0, QStringLiteral("{f}"), mfttParaEnd}});

    QString asked;
    // The handler receives the text between the braces and sets ok; only "f" is accepted here.
    doc->OnFuncTextOK = [&](TObject*, const QString& text, bool& ok) {
        asked = text;
        ok = text == QLatin1String("f");
    };
    doc->SetText(QStringLiteral("{f}"), btjustLeft);
    EXPECT_EQ(asked, QStringLiteral("f"));
    // An accepted function becomes a kind 2 placeholder run ended by VarBreak, followed by an
    // empty run that ends the paragraph; AsString writes the function text without braces.
    ExpectRuns(*doc->GetPara(0), {{2, QString(FormTextPlaceholder), mfttVarBreak}, {0, QString(), mfttParaEnd}});
    EXPECT_EQ(doc->AsString(), QStringLiteral("f\r\n"));
    // The refused "g" and the unclosed "{f" both stay exactly as typed.
    doc->SetText(QStringLiteral("{g} {f"), btjustLeft);
    EXPECT_EQ(doc->AsString(), QStringLiteral("{g} {f\r\n"));
}

TEST(FormTextModel, UnbalancedGuillemetsLoseNothing)
{
    const auto doc = NewDoc();
    // An opening marker with no close, a lone closing marker, and an opening marker whose variable
    // would run across a paragraph break.
    const QString cases[] = {kOpen + QStringLiteral("x"), QStringLiteral("a") + kClose + QStringLiteral("b"),
                             QStringLiteral("p ") + kOpen + QStringLiteral("x\r\nq")};
    for (const QString& text : cases) {
        doc->SetText(text, btjustLeft);
        QString back;
        for (int i = 0; i < doc->ParaCount(); ++i) {
            const TMyFormTextParagraph& p = *doc->GetPara(i);
            // Whatever the input, the last run ends its paragraph, and no run is a placeholder or
            // empty with no terminator.
            EXPECT_EQ(p.GetPart(p.PartsCount() - 1)->Terminator(), mfttParaEnd);
            for (int j = 0; j < p.PartsCount(); ++j) {
                EXPECT_EQ(p.GetPart(j)->Kind(), 0) << qPrintable(text);
                EXPECT_FALSE(p.GetPart(j)->Text().isEmpty() && p.GetPart(j)->Terminator() == mfttNone);
            }
            back += p.AsString();
        }
        QString want = text;
        // Both sides reduce CR LF to CR before comparing; the extra CR on the input side stands
        // for the end of the last paragraph.
        want.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
        back.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
        EXPECT_EQ(back, want + QLatin1Char('\r'));
    }
}

TEST(FormTextModel, EmptinessAndLengths)
{
    const auto doc = NewDoc();
    // A lone CR splits too, giving two paragraphs and a non-empty document; " \t" shows that
    // whitespace alone counts as empty.
    doc->SetText(QStringLiteral("\r"), btjustLeft);
    EXPECT_EQ(doc->ParaCount(), 2);
    EXPECT_FALSE(doc->IsEmpty());
    doc->SetText(QStringLiteral(" \t"), btjustLeft);
    EXPECT_TRUE(doc->IsEmpty());

    TMyFormTextParagraph* p = doc->GetPara(0);
    // A standalone run tied to p but outside its part list.
    TMyFormTextPart run(p, mfttSpace);
    run.SetText(QStringLiteral("ab"), mfttSpace);
    // A space terminator counts as one character, so "ab" plus space gives 3; ParaEnd adds
    // nothing, giving 2.
    EXPECT_EQ(run.GetTextLength(), 3);
    run.SetTerminator(mfttParaEnd);
    EXPECT_EQ(run.GetTextLength(), 2);
}

TEST(FormTextModel, InsertCharAtRunEnds)
{
    const auto doc = NewDoc();
    TMyFormTextParagraph* p = doc->GetPara(0);
    TMyFormTextPart empty(p, mfttNone);
    // Positions are 1-based cursor places, with 1 before the first character; in an empty run with
    // no terminator, a space becomes the terminator, not text.
    empty.InsertChar(1, QLatin1Char(' '));
    EXPECT_EQ(empty.Text(), QString());
    EXPECT_EQ(empty.Terminator(), mfttSpace);
    // Inserting after that terminator pulls the space into the text, giving " x" with no
    // terminator.
    empty.InsertChar(2, QLatin1Char('x'));
    EXPECT_EQ(empty.Text(), QStringLiteral(" x"));
    EXPECT_EQ(empty.Terminator(), mfttNone);

    TMyFormTextPart end(p, mfttParaEnd);
    // A ParaEnd run keeps its terminator, so the space goes into the text; 'a' at position 1 then
    // lands before it.
    end.InsertChar(1, QLatin1Char(' '));
    EXPECT_EQ(end.Text(), QStringLiteral(" "));
    EXPECT_EQ(end.Terminator(), mfttParaEnd);
    end.InsertChar(1, QLatin1Char('a'));
    EXPECT_EQ(end.Text(), QStringLiteral("a "));
}

TEST(FormTextModel, ReduceKeepsPlaceholdersAndTheLastRun)
{
    const auto doc = NewDoc();
    doc->SetText(QStringLiteral("ab ") + kOpen + QStringLiteral("x") + kClose + QStringLiteral("cd"), btjustLeft);
    TMyFormTextParagraph* p = doc->GetPara(0);
    for (int i = 0; i < p->PartsCount(); ++i)
        p->GetPart(i)->ResolveFont();
    p->ReduceTextParts();
    // The variable run keeps "ab" and "cd" apart, so nothing joins.
    EXPECT_EQ(p->PartsCount(), 3);

    // Two equal text runs join; an empty soft run goes; the last stays.
    doc->SetText(QStringLiteral("ab cd"), btjustLeft);
    p = doc->GetPara(0);
    int part = 0, sub = 1, chr = 0;
    // The split below addresses the run by sub-part and character, after FormatText has laid the
    // paragraph out; part, sub and chr are passed by reference.
    doc->FormatText(1000, 1000);
    // Sub-part 1, character 0 is the start of "cd", so the run splits into "ab " and "cd".
    p->InsertAfterPart(part, sub, chr);
    ASSERT_EQ(p->PartsCount(), 2);
    // An empty run with no terminator, placed between the two halves.
    p->InsertPart(1, std::make_unique<TMyFormTextPart>(p, mfttNone));
    for (int i = 0; i < p->PartsCount(); ++i)
        p->GetPart(i)->ResolveFont();
    p->ReduceTextParts();
    ExpectRuns(*p, {{0, QStringLiteral("ab cd"), mfttParaEnd}});
}

TEST(FormTextModel, DeleteRangeWithinAndAcrossParagraphs)
{
    const auto doc = NewDoc();
    doc->SetText(QStringLiteral("abc def"), btjustLeft);
    TMyFormTextParagraph* p = doc->GetPara(0);
    int part = 0, sub = 1, chr = 0;
    doc->FormatText(1000, 1000);
    // Splits the run into "abc " and "def".
    p->InsertAfterPart(part, sub, chr);
    ASSERT_EQ(p->PartsCount(), 2);
    // From "a|bc " into "d|ef": the separator goes with the range.
    int from = 0;
    // Arguments: start part (by reference, still 0 afterwards), start character, end part, end
    // character; part 0 keeps only "a" and loses its space terminator.
    p->DeleteRange(from, 2, 1, 2);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(doc->AsString(), QStringLiteral("aef\r\n"));
    EXPECT_EQ(p->GetPart(0)->Terminator(), mfttNone);
    // Starting at the separator deletes it, behind it keeps it.
    doc->SetText(QStringLiteral("abc def"), btjustLeft);
    p = doc->GetPara(0);
    part = 0, sub = 1, chr = 0;
    doc->FormatText(1000, 1000);
    p->InsertAfterPart(part, sub, chr);
    from = 0;
    // Position 4 sits before the space, so the space goes with "d", giving "abcef"; position 5
    // sits after it, so "abc ef" keeps it.
    p->DeleteRange(from, 4, 1, 2);
    EXPECT_EQ(doc->AsString(), QStringLiteral("abcef\r\n"));
    doc->SetText(QStringLiteral("abc def"), btjustLeft);
    p = doc->GetPara(0);
    part = 0, sub = 1, chr = 0;
    doc->FormatText(1000, 1000);
    p->InsertAfterPart(part, sub, chr);
    from = 0;
    p->DeleteRange(from, 5, 1, 2);
    EXPECT_EQ(doc->AsString(), QStringLiteral("abc ef\r\n"));

    doc->SetText(QStringLiteral("one two\r\nthree four"), btjustLeft);
    for (int i = 0; i < doc->ParaCount(); ++i)
        for (int j = 0; j < doc->GetPara(i)->PartsCount(); ++j)
            doc->GetPara(i)->GetPart(j)->ResolveFont();
    // From "one t|wo" to "thr|ee four".
    doc->DeleteRange(0, 0, 6, 1, 0, 4);
    ASSERT_EQ(doc->ParaCount(), 1);
    // The two paragraphs merge into one, whose last run still ends with ParaEnd.
    EXPECT_EQ(doc->AsString(), QStringLiteral("one tee four\r\n"));
    EXPECT_EQ(doc->GetPara(0)->GetPart(doc->GetPara(0)->PartsCount() - 1)->Terminator(), mfttParaEnd);
}

TEST(FormTextModel, WordsAndKerningCharacters)
{
    const auto doc = NewDoc();
    doc->SetText(QStringLiteral("ab cd-ef"), btjustLeft);
    TMyFormTextPart* run = doc->GetPara(0)->GetPart(0);
    int charIdx = 0;
    EXPECT_EQ(run->GetMaxSubPart(charIdx), 3);
    EXPECT_EQ(charIdx, 2);

    doc->SetText(QStringLiteral("AV"), btjustLeft);
    TMyFormTextParagraph* p = doc->GetPara(0);
    int part = 0, sub = 0, chr = 1;
    doc->FormatText(1000, 1000);
    // Sub-part 0, character 1 splits "AV" into the runs "A" and "V".
    p->InsertAfterPart(part, sub, chr);
    ASSERT_EQ(p->PartsCount(), 2);
    doc->FormatText(1000, 1000);
    // With matching attributes, the run before offers its last character 'A' for kerning across
    // the boundary; a different background on the next run withdraws it.
    EXPECT_EQ(p->GetPart(0)->GetKerningChar(p->GetPart(1)), QLatin1Char('A'));
    p->GetPart(1)->SetBackColor(0xFF00FF00);
    EXPECT_EQ(p->GetPart(0)->GetKerningChar(p->GetPart(1)), QChar());
}

TEST(FormTextModel, AttributeSettersStoreMarkersForDefaults)
{
    const auto doc = NewDoc();
    TMyFormTextPart* run = doc->GetPara(0)->GetPart(0);
    // A value equal to the document default is stored as a marker: an empty name, an infinite
    // size, bsIndefinite for bsFalse, and 0 for the default colour. Other values are stored as
    // given.
    run->SetFontName(QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(run->FontName().isEmpty());
    run->SetFontName(QStringLiteral("Liberation Serif"));
    EXPECT_EQ(run->FontName(), QStringLiteral("Liberation Serif"));
    run->SetFontSize(12);
    EXPECT_TRUE(std::isinf(run->FontSize()));
    run->SetBold(bsFalse);
    EXPECT_EQ(run->Bold(), bsIndefinite);
    run->SetBold(bsTrue);
    EXPECT_EQ(run->Bold(), bsTrue);
    run->SetFontColor(0xFF000000);
    EXPECT_EQ(run->FontColor(), 0u);
    run->ResolveFont();
    // ResolveFont fills the unset size with the document's 12 and takes the font for that name,
    // bold true and italic false from FormTextFonts.
    EXPECT_EQ(run->Font(), FormTextFonts->GetFont(QStringLiteral("Liberation Serif"), 12, true, false));
    run->ChangeFont();
    run->ResolveFont();
    EXPECT_EQ(run->Font(), doc->DefaultFont());
}

TEST(FormTextModel, DefaultColourFollowsTheHookedFont)
{
    TMyFormText doc(QStringLiteral("Liberation Mono"), 11, false, false);
    // DefaultColor reads the colour of the default font's FontInfo, and SetDefaultColor writes
    // through to it.
    doc.DefaultFont()->FontInfo().SetColor(0xFF112233);
    EXPECT_EQ(doc.DefaultColor(), 0xFF112233u);
    doc.SetDefaultColor(0xFF0000FF);
    EXPECT_EQ(doc.DefaultFont()->FontInfo().Color(), 0xFF0000FFu);

    // The document that hooked the shared font last keeps the hook when an
    // earlier one goes.
    auto earlier = std::make_unique<TMyFormText>(QStringLiteral("Liberation Mono"), 11, false, false);
    TMyFormText later(QStringLiteral("Liberation Mono"), 11, false, false);
    // earlier hooked the shared font first and later second; destroying earlier must leave later's
    // hook in place.
    earlier.reset();
    later.DefaultFont()->FontInfo().SetColor(0xFF445566);
    EXPECT_EQ(later.DefaultColor(), 0xFF445566u);
}

TEST(FormTextModel, SplitAndAppendParagraphs)
{
    const auto doc = NewDoc();
    doc->SetText(QStringLiteral("ab cd"), btjustRight);
    doc->FormatText(1000, 1000);
    TMyFormTextParagraph* p = doc->GetPara(0);
    // Splitting p at part 0, sub-part 1, character 0 moves "cd" into the new paragraph, which
    // takes p's justification; the space between them survives in neither.
    auto tail = std::make_unique<TMyFormTextParagraph>(*p, 0, 1, 0);
    EXPECT_EQ(p->AsString(), QStringLiteral("ab\r\n"));
    EXPECT_EQ(tail->AsString(), QStringLiteral("cd\r\n"));
    EXPECT_EQ(tail->Justification(), btjustRight);
    // Append moves all of tail's runs, leaving it with none, and "ab" and "cd" join directly.
    p->Append(*tail);
    EXPECT_EQ(tail->PartsCount(), 0);
    EXPECT_EQ(p->AsString(), QStringLiteral("abcd\r\n"));
}

}  // namespace
