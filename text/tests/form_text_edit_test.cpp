/*
 * Tests the form-text document model directly, without a widget: positions and caret moves,
 * selection ranges, text and paragraph attributes, painting of the selection and the undo stack.
 * The FormTextEdit fixture holds a document, a caret bound to it and the document's selection
 * range. Load replaces the text and formats it at a given width. Split cuts a run in two, and
 * Select and CaretAt place the range and the caret. Most tests load text, edit through the range
 * or caret, and read back the runs, offsets or undo count. FormTextLines adds a paragraph
 * formatted to wrap over at least three lines.
 */
#include "text/form_text_caret.h"
#include "text/form_text_fonts.h"
#include "text/form_text_range.h"
#include "text/form_text_undo.h"
#include "text/region_outline.h"

#include "base/basics_forms.h"
#include "base/filer.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A document with its caret, formatted at a width.
class FormTextEdit : public ::testing::Test {
protected:
    TMyFormText Doc{QStringLiteral("Liberation Sans"), 12, false, false};
    TMyFormCaretPos Caret{&Doc};
    // The range belongs to the document; Select moves it through the caret.
    TMyFormEditRange& Range = *Doc.SelRange();

    void Load(const QString& Text, float Width = 1000)
    {
        Doc.SetText(Text, btjustLeft);
        // Text must be formatted before positions, lines or caret rectangles mean anything; the
        // caret is then reset to the start and its position recomputed.
        Doc.FormatText(Width, 1000);
        Caret.MoveTextStart();
        Caret.UpdateCaret(nullptr, 0, 0, true, false);
    }
    // Splits run PartIdx before its sub-part SubIdx (character CharIdx).
    void Split(int PartIdx, int SubIdx, int CharIdx, int Para = 0)
    {
        Doc.GetPara(Para)->InsertAfterPart(PartIdx, SubIdx, CharIdx);
        Doc.FormatText();
    }
    void Select(int FromPara, int From, int ToPara, int To)
    {
        Caret.SetPosition(FromPara, From);
        Range.SetStartPos(Caret);
        Caret.SetPosition(ToPara, To);
        Range.SetEndPos(Caret);
    }
    void CaretAt(int Para, int Offset)
    {
        // Invalidating the width makes UpdateCaret recompute the caret width for the new spot,
        // which the overwrite-mode tests rely on.
        Caret.SetPosition(Para, Offset);
        Caret.InvalidateWidth();
        Caret.UpdateCaret(nullptr, 0, 0, true, false);
    }
};

// --- positions ---

TEST_F(FormTextEdit, OffsetsInOneRunAndAcrossRuns)
{
    Load(QStringLiteral("ab cd"));
    TMyFormTextPos pos(&Doc);
    int part = -1, sub = -1, chr = -1;
    // In one run, offset 3 of "ab cd" maps to run 0, sub-part 0, character 3.
    pos.SetPosition(0, 3);
    pos.GetPosIndexes(part, sub, chr, false);
    EXPECT_EQ(part, 0);
    EXPECT_EQ(sub, 0);
    EXPECT_EQ(chr, 3);
    EXPECT_FALSE(pos.IsBehindPart(part, sub, chr));
    EXPECT_EQ(Doc.GetPara(0)->CharCount(), 5);

    // Cutting before sub-part 1 leaves "ab " and "cd" as two runs; offset 3 is then the end of run
    // 0, so IsBehindPart is true.
    Split(0, 1, 0);
    ASSERT_EQ(Doc.GetPara(0)->PartsCount(), 2);
    pos.SetPosition(0, 3);
    pos.GetPosIndexes(part, sub, chr, false);
    EXPECT_EQ(part, 0);
    EXPECT_EQ(chr, 3);
    EXPECT_TRUE(pos.IsBehindPart(part, sub, chr));
    // With the last argument true the same offset resolves to the start of the next run instead:
    // run 1, character 0.
    pos.GetPosIndexes(part, sub, chr, true);
    EXPECT_EQ(part, 1);
    EXPECT_EQ(chr, 0);
    pos.SetNextPart(true);
    pos.GetPosIndexes(part, sub, chr, false);
    EXPECT_EQ(part, 1);
    EXPECT_EQ(sub, 0);
    EXPECT_EQ(chr, 0);
}

TEST_F(FormTextEdit, SetNewPosInvertsTheIndexes)
{
    // Round trip over every offset, including the end, in text with a placeholder, a hyphen, a
    // broken bar, several sub-parts and an extra split: SetNewPos must give back the offset
    // GetPosIndexes started from.
    Load(QStringLiteral("one two \u00BBname\u00AB three-four\u00A6five six"), 400);
    Split(0, 1, 2);
    TMyFormTextParagraph* p = Doc.GetPara(0);
    TMyFormTextPos pos(&Doc);
    for (int offset = 0; offset <= p->CharCount(); ++offset) {
        pos.SetPosition(0, offset);
        int part = 0, sub = 0, chr = 0;
        pos.GetPosIndexes(part, sub, chr, false);
        TMyFormTextPos back(&Doc);
        back.SetNewPos(p, part, sub, chr, false);
        EXPECT_EQ(back.ParaOffset(), offset);
    }
}

TEST_F(FormTextEdit, HorizontalMovesStopAtTheEndsAndPassPlaceholders)
{
    Load(QStringLiteral("a \u00BBx\u00AB b\r\nc"));
    // Left at the very start stays at 0:0.
    Caret.MoveLeft();
    EXPECT_EQ(Caret.ParaIdx(), 0);
    EXPECT_EQ(Caret.ParaOffset(), 0);
    Caret.MoveRight();
    Caret.MoveRight();
    EXPECT_EQ(Caret.ParaOffset(), 2);
    // The placeholder takes a single offset: one step right from offset 2 passes it and lands at
    // 3, and the run there is of kind 1.
    Caret.MoveRight();
    EXPECT_EQ(Caret.ParaOffset(), 3);
    Caret.UpdatePos(true);
    EXPECT_EQ(Caret.TextPart()->Kind(), 1);
    // Right at the end of the text stays put; two steps left cross from 1:0 back to the end of
    // paragraph 0.
    Caret.MoveTextEnd();
    Caret.MoveRight();
    EXPECT_EQ(Caret.ParaIdx(), 1);
    EXPECT_EQ(Caret.ParaOffset(), 1);
    Caret.MoveLeft();
    Caret.MoveLeft();
    EXPECT_EQ(Caret.ParaIdx(), 0);
    EXPECT_EQ(Caret.ParaOffset(), Doc.GetPara(0)->CharCount());
}

// --- moves on wrapped lines ---

class FormTextLines : public FormTextEdit {
protected:
    void SetUp() override
    {
        Load(QStringLiteral("alpha beta gamma delta epsilon zeta eta theta"), 300);
        // Every test here needs the paragraph wrapped over at least three lines.
        ASSERT_GE(Doc.GetPara(0)->Lines().Count(), 3);
    }
    // The paragraph offset where line Index starts.
    int LineStart(int Index)
    {
        const TMyFormTextSubPart* sp = Doc.GetPara(0)->Lines().GetLine(Index)->SubPart(0);
        TMyFormTextPos pos(&Doc);
        // Resolves the first sub-part of the line back to a paragraph offset.
        pos.SetNewPos(Doc.GetPara(0), sp->GetPartIdx(), sp->GetSubPartIdx(), 0, false);
        return pos.ParaOffset();
    }
};

TEST_F(FormTextLines, EndAndHome)
{
    CaretAt(0, 1);
    Caret.MoveLineEnd();
    EXPECT_EQ(Caret.ParaOffset(), LineStart(1));
    CaretAt(0, LineStart(Doc.GetPara(0)->Lines().Count() - 1) + 1);
    Caret.MoveLineEnd();
    EXPECT_EQ(Caret.ParaOffset(), Doc.GetPara(0)->CharCount());

    // A second run starting inside line 2: Home stops at line 2's start.
    const TMyFormTextLine* line2 = Doc.GetPara(0)->Lines().GetLine(1);
    ASSERT_GE(line2->Count(), 2);
    const int firstLength = line2->SubPart(0)->GetTextLength();
    const int start = LineStart(1);
    const int lineCount = Doc.GetPara(0)->Lines().Count();
    Split(0, line2->SubPart(1)->GetSubPartIdx(), 0);
    Doc.GetPara(0)->GetPart(1)->SetBackColor(0xFFFFFF00);
    Doc.FormatText();
    ASSERT_EQ(Doc.GetPara(0)->Lines().Count(), lineCount);
    ASSERT_EQ(LineStart(1), start);
    // One character into the second run: Home must still go to the line's start, not to the start
    // of that run.
    CaretAt(0, start + firstLength + 1);
    EXPECT_EQ(Caret.PartIdx(), 1);
    Caret.MoveLineStart();
    EXPECT_EQ(Caret.ParaOffset(), LineStart(1));
}

TEST_F(FormTextLines, UpThenDownKeepsTheColumn)
{
    CaretAt(0, LineStart(1) + 3);
    const float x = Caret.CurrentPos().X;
    const int offset = Caret.ParaOffset();
    // Up and then Down keep the caret's X, and Down returns to the offset it started from.
    Caret.MoveUp(false);
    EXPECT_LT(Caret.ParaOffset(), LineStart(1));
    EXPECT_FLOAT_EQ(Caret.CurrentPos().X, x);
    Caret.MoveDown(false);
    EXPECT_EQ(Caret.ParaOffset(), offset);
    EXPECT_FLOAT_EQ(Caret.CurrentPos().X, x);
}

TEST_F(FormTextLines, OverwriteCaretIsAsWideAsTheNextCharacter)
{
    Caret.SetInsertMode(false);
    CaretAt(0, 1);
    // In overwrite mode the caret is as wide as the character after it, converted from tenths of a
    // millimetre to edit pixels; at the paragraph end there is no such character and it is 1 pixel
    // wide.
    const float w = Doc.GetPara(0)->GetPart(0)->GetSubPart(0)->GetCharWidth(1);
    EXPECT_EQ(Caret.CaretWidth(), MM10ToEditPixels(w));
    EXPECT_EQ(Caret.CaretRect().width(), MM10ToEditPixels(w));
    CaretAt(0, Doc.GetPara(0)->CharCount());
    EXPECT_EQ(Caret.CaretRect().width(), 1);
    Caret.SetInsertMode(true);
    CaretAt(0, 1);
    EXPECT_EQ(Caret.CaretRect().width(), 1);
    // In insert mode the caret is 1 pixel wide and one default line high.
    EXPECT_EQ(Caret.CaretRect().height(), MM10ToEditPixels(Doc.DefaultFont()->LineHeight()));
    if (ScreenDPI == 96) {
        // At 96 DPI, 254 tenths of a millimetre are 144 edit pixels, and the conversion back gives
        // 254.
        EXPECT_EQ(MM10ToEditPixels(254), 144);
        EXPECT_FLOAT_EQ(EditPixelsToMM10(144), 254);
    }
}

TEST_F(FormTextEdit, DelayedChangesGiveOneNoticeAfterTheLast)
{
    TMyFormText original(QStringLiteral("Liberation Sans"), 12, false, false);
    // With an original document set, delayed changes are copied to it before the notice.
    Doc.SetOrgFormText(&original);
    Load(QStringLiteral("abc"));
    int notices = 0;
    QString seen;
    QElapsedTimer clock;
    qint64 at = 0;
    Caret.OnChange = [&](TObject*) {
        ++notices;
        seen = original.AsString();
        at = clock.elapsed();
    };
    auto wait = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    clock.start();
    qint64 last = 0;
    // Five edits 100 ms apart, each reported as a delayed change: the delay restarts each time, so
    // no notice comes during the loop.
    for (int i = 0; i < 5; ++i) {
        Doc.GetPara(0)->GetPart(0)->InsertChar(1, QLatin1Char('x'));
        last = clock.elapsed();
        Caret.Change(true);
        wait(100);
    }
    EXPECT_EQ(notices, 0);
    wait(900);
    // Exactly one notice follows, at least 450 ms after the last edit, and by then the original
    // holds all five inserted characters.
    EXPECT_EQ(notices, 1);
    EXPECT_GE(at - last, 450);
    EXPECT_EQ(seen, QStringLiteral("xxxxxabc\r\n"));
}

// --- attributes ---

TEST_F(FormTextEdit, MixedBoldIsIndefiniteUntilSet)
{
    Load(QStringLiteral("ab cd"));
    Split(0, 1, 0);
    // Only the second run is bold, so a selection over both reports the bold state as indefinite.
    Doc.GetPara(0)->GetPart(1)->SetBold(bsTrue);
    Doc.FormatText();
    Select(0, 0, 0, 5);
    EXPECT_EQ(Range.TextAttributes().Bold(), bsIndefinite);
    Range.TextAttributes().SetBold(bsTrue);
    for (int i = 0; i < Doc.GetPara(0)->PartsCount(); ++i) {
        const TMyFormTextPart* part = Doc.GetPara(0)->GetPart(i);
        // Empty runs are skipped; every run with text must be bold after setting it on the
        // selection.
        EXPECT_TRUE(part->Text().isEmpty() || part->AktBold()) << i;
    }
    EXPECT_EQ(Range.TextAttributes().Bold(), bsTrue);
}

TEST_F(FormTextEdit, UpdateCollectsAndMarkersChangeNothing)
{
    Load(QStringLiteral("abc def"));
    Select(0, 0, 0, 3);
    TMyFormTextAttributes& a = Range.TextAttributes();
    const int steps = Caret.UndoStack()->Count();
    // Between BeginUpdate and EndUpdate the changes are collected: the run keeps an empty font
    // name and no undo step is added until EndUpdate, which adds a single one.
    a.BeginUpdate();
    a.SetFontName(QStringLiteral("Liberation Serif"));
    a.SetFontSize(20);
    a.SetBold(bsTrue);
    EXPECT_EQ(Doc.GetPara(0)->GetPart(0)->FontName(), QString());
    EXPECT_EQ(Caret.UndoStack()->Count(), steps);
    a.EndUpdate();
    EXPECT_EQ(Caret.UndoStack()->Count(), steps + 1);
    const TMyFormTextPart* head = Doc.GetPara(0)->GetPart(0);
    // Only the selected "abc" is split off and changed; the rest keeps the document font.
    EXPECT_EQ(head->Text(), QStringLiteral("abc"));
    EXPECT_EQ(head->AktFontName(), QStringLiteral("Liberation Serif"));
    EXPECT_FLOAT_EQ(head->AktFontSize(), 20);
    EXPECT_TRUE(head->AktBold());
    EXPECT_EQ(Doc.GetPara(0)->GetPart(1)->AktFontName(), QStringLiteral("Liberation Sans"));

    const int now = Caret.UndoStack()->Count();
    // Neither an infinite nor a NaN size, nor the unchanged size 20, nor this colour value adds an
    // undo step; the run keeps size 20 and an opaque black colour.
    a.SetFontSize(std::numeric_limits<float>::infinity());
    a.SetFontSize(std::numeric_limits<float>::quiet_NaN());
    a.SetFontSize(20);
    a.SetFontColor(0x00FFFFFF);
    EXPECT_EQ(Caret.UndoStack()->Count(), now);
    EXPECT_FLOAT_EQ(head->AktFontSize(), 20);
    EXPECT_EQ(head->AktFontColor(), 0xFF000000u);
}

TEST_F(FormTextEdit, MixedJustificationIsHard)
{
    Load(QStringLiteral("a\r\nb"));
    Doc.GetPara(1)->SetJustification(btjustCenter);
    Select(0, 0, 1, 1);
    // Paragraphs with different justifications together report btjustHard; a single paragraph
    // reports its own.
    EXPECT_EQ(Range.ParaAttributes().Justification(), btjustHard);
    Select(1, 0, 1, 1);
    EXPECT_EQ(Range.ParaAttributes().Justification(), btjustCenter);
}

// --- the range ---

TEST_F(FormTextEdit, SelectedTextAndDeleting)
{
    Load(QStringLiteral("abc"));
    Select(0, 1, 0, 2);
    // Deleting the selected "b" leaves "ac" and an empty range, with the caret at the start of the
    // deleted part.
    EXPECT_EQ(Range.SelText(), QStringLiteral("b"));
    Range.DeleteRange();
    EXPECT_EQ(Doc.AsString(), QStringLiteral("ac\r\n"));
    EXPECT_TRUE(Range.IsEmpty());
    EXPECT_EQ(Caret.ParaOffset(), 1);

    Load(QStringLiteral("hello world"));
    Select(0, 6, 0, 11);
    // A selection up to the paragraph's last offset includes the paragraph end.
    EXPECT_EQ(Range.SelText(), QStringLiteral("world\r\n"));

    Load(QStringLiteral("one two\r\nthree four"));
    Select(0, 5, 1, 3);
    // From 0:5 to 1:3 the text covers the paragraph break; deleting it joins the two paragraphs
    // into "one tee four".
    EXPECT_EQ(Range.SelText(), QStringLiteral("wo\r\nthr"));
    Range.DeleteRange();
    ASSERT_EQ(Doc.ParaCount(), 1);
    EXPECT_EQ(Doc.AsString(), QStringLiteral("one tee four\r\n"));
}

TEST_F(FormTextEdit, BoldAtTheCaretTakesTheWord)
{
    Load(QStringLiteral("Hello world"));
    // "He" becomes its own italic run, so the word "Hello" spans two runs.
    Split(0, 0, 2);
    Doc.GetPara(0)->GetPart(1)->SetItalic(bsTrue);
    Doc.FormatText();
    ASSERT_EQ(Doc.GetPara(0)->GetPart(0)->Text(), QStringLiteral("He"));
    CaretAt(0, 1);
    // An empty range at a caret inside a word applies bold to the whole word with its trailing
    // space, here across both runs, and leaves "world" plain.
    Range.SetStartPos(Caret);
    Range.SetFontBold(bsTrue);
    const TMyFormTextParagraph* p = Doc.GetPara(0);
    QString bold;
    QString plain;
    for (int i = 0; i < p->PartsCount(); ++i)
        (p->GetPart(i)->AktBold() ? bold : plain) += p->GetPart(i)->GetText();
    EXPECT_EQ(bold, QStringLiteral("Hello "));
    EXPECT_EQ(plain, QStringLiteral("world\r\n"));
}

TEST_F(FormTextEdit, BoldBeforeAPlaceholderTakesOnlyIt)
{
    Load(QStringLiteral("ab \u00BBx\u00AB cd"));
    // Offset 3 is just before the placeholder; bold from an empty range there applies to the
    // placeholder run alone.
    CaretAt(0, 3);
    Range.SetStartPos(Caret);
    Range.SetFontBold(bsTrue);
    const TMyFormTextParagraph* p = Doc.GetPara(0);
    for (int i = 0; i < p->PartsCount(); ++i)
        EXPECT_EQ(p->GetPart(i)->AktBold(), p->GetPart(i)->Kind() == 1) << i;
}

TEST_F(FormTextEdit, JustificationUndoesAndMarginsRecordNothing)
{
    Load(QStringLiteral("a\r\nb"));
    Select(0, 0, 1, 1);
    const int steps = Caret.UndoStack()->Count();
    // Justifying both paragraphs adds one undo step; setting a top margin adds none.
    Range.SetJustification(btjustRight);
    EXPECT_EQ(Doc.GetPara(0)->Justification(), btjustRight);
    EXPECT_EQ(Doc.GetPara(1)->Justification(), btjustRight);
    EXPECT_EQ(Caret.UndoStack()->Count(), steps + 1);
    Range.SetMarginTop(30);
    EXPECT_EQ(Caret.UndoStack()->Count(), steps + 1);
    // The single undo restores left justification on both, and the top margin is 0 afterwards.
    EXPECT_TRUE(Caret.CallUndo());
    EXPECT_EQ(Doc.GetPara(0)->Justification(), btjustLeft);
    EXPECT_EQ(Doc.GetPara(1)->Justification(), btjustLeft);
    // The margin change recorded nothing: undo went to the step before it.
    EXPECT_FLOAT_EQ(Doc.GetPara(0)->MarginTop(), 0);
}

// --- painting on a white 96-dpi bitmap ---

TEST_F(FormTextEdit, SelectionIsOnePaleBlueOutlinedArea)
{
    // One pixel per tenth of a millimetre, no smoothing: exact colours.
    Load(QStringLiteral("alpha beta gamma delta epsilon"), 300);
    // 320 by 240 pixels cover the 300-wide format width with room on the right.
    TGPBitmap bitmap(320, 240);
    TMyGraphics g(&bitmap);
    g.Clear(0xFFFFFFFF);
    // An empty range draws nothing, so every pixel stays white.
    Range.DrawRange(g);
    ARGB c = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            bitmap.GetPixel(x, y, c);
            ASSERT_EQ(c, 0xFFFFFFFFu);
        }

    // From the second character of line 1 into the last word of line 2.
    const TMyFormTextSubPart* third = Doc.GetPara(0)->Lines().GetLine(2)->SubPart(0);
    TMyFormTextPos line3(&Doc);
    line3.SetNewPos(Doc.GetPara(0), third->GetPartIdx(), third->GetSubPartIdx(), 0, false);
    Select(0, 1, 0, line3.ParaOffset() - 2);
    TLines lines;
    lines.AddRegion(Range.MarkedArea());
    TGPGraphicsPath chain;
    lines.GetPath(bitmap, chain);
    TGPPathData data;
    chain.GetPathData(data);
    int figures = 0;
    // A path point whose type bits are 0 starts a new figure; exactly one start means the marked
    // area is a single connected outline.
    for (int i = 0; i < data.Count; ++i)
        figures += (data.Types[i] & 0x07) == 0;
    EXPECT_EQ(figures, 1);

    Range.DrawRange(g);
    const TGPRectF line1 = Doc.GetPara(0)->Lines().GetLine(0)->LineRect();
    const float textEnd = line1.X + line1.Width;
    ASSERT_LT(textEnd, 294);
    bitmap.GetPixel(int((textEnd + 300) / 2), int(line1.Y + line1.Height / 2), c);
    EXPECT_NEAR(int((c >> 16) & 0xFF), 235, 1);
    EXPECT_NEAR(int((c >> 8) & 0xFF), 247, 1);
    EXPECT_NEAR(int(c & 0xFF), 249, 1);
    // The outline runs along the right edge of the output rectangle.
    bool outline = false;
    for (int x = 299; x <= 300 && !outline; ++x) {
        bitmap.GetPixel(x, int(line1.Y + line1.Height / 2), c);
        outline = (c & 0x00FFFFFF) == 0x00B0E0E6;
    }
    EXPECT_TRUE(outline);
}

// --- undo ---

TEST_F(FormTextEdit, FiftyStepsAreKept)
{
    Load(QStringLiteral("x"));
    TMyFormTextPart* run = Doc.GetPara(0)->GetPart(0);
    // Each step stores the run's text before it is changed; of 51 steps only the latest 50 are
    // kept, so the one that stored "x" is gone.
    for (int i = 1; i <= 51; ++i) {
        Caret.UndoStack()->UndoOnlyText(*run);
        run->SetText(QString::number(i), mfttParaEnd);
    }
    EXPECT_EQ(Caret.UndoStack()->Count(), 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(Caret.CallUndo()) << i;
    EXPECT_EQ(Doc.GetPara(0)->GetPart(0)->Text(), QStringLiteral("1"));
    EXPECT_FALSE(Caret.CallUndo());
    EXPECT_FALSE(Caret.CanUndo());
}

TEST_F(FormTextEdit, TextStepsUndoOneCharacterEach)
{
    Load(QString());
    Doc.SetText(QStringLiteral("a"), btjustLeft);
    Doc.FormatText(1000, 1000);
    TMyFormTextPart* run = Doc.GetPara(0)->GetPart(0);
    run->SetText(QString(), mfttParaEnd);
    for (const QChar c : QStringLiteral("abcde")) {
        Caret.UndoStack()->UndoOnlyText(*run);
        // Character positions here start at 1, so length + 1 appends; each append has its own
        // step, so one undo removes only "e".
        run->InsertChar(run->GetTextLength() + 1, c);
    }
    EXPECT_EQ(run->Text(), QStringLiteral("abcde"));
    EXPECT_TRUE(Caret.CallUndo());
    EXPECT_EQ(Doc.GetPara(0)->GetPart(0)->Text(), QStringLiteral("abcd"));
}

TEST_F(FormTextEdit, AStepBeyondTheDocumentIsDropped)
{
    Load(QStringLiteral("ab cd"));
    Split(0, 1, 0);
    // The step refers to run 1, which is then deleted; undoing it fails, leaves the text unchanged
    // and removes the step from the stack.
    Caret.UndoStack()->UndoOnlyText(*Doc.GetPara(0)->GetPart(1));
    Doc.GetPara(0)->DeleteTextPart(1);
    Doc.GetPara(0)->GetPart(0)->SetTerminator(mfttParaEnd);
    const QString before = Doc.AsString();
    EXPECT_FALSE(Caret.CallUndo());
    EXPECT_EQ(Doc.AsString(), before);
    EXPECT_FALSE(Caret.CanUndo());
}

TEST_F(FormTextEdit, HandBuiltParagraphStepRestoresJustificationSelectionAndCaret)
{
    Load(QStringLiteral("one\r\ntwo"));
    Doc.GetPara(1)->SetJustification(btjustFull);
    // The step: paragraph 1 centred; selection 1:1 to 1:3; caret at 1:3.
    TMemoryStream bytes;
    {
        TWriter w(bytes, 1024);
        w.WriteBoolean(true);
        w.WriteInteger(1);
        w.WriteInteger(int32_t(btjustCenter));
        for (int i = 0; i < 5; ++i)
            w.WriteFloat(0.0);
        w.WriteInteger(int32_t(mftldEinzeilig));
        w.WriteFloat(1.0);
        w.WriteFloat(0.0);
        w.WriteFloat(0.0);
        w.WriteInteger(int64_t(0));
        w.WriteBoolean(false);
        for (const int v : {1, 1, 1, 3, 1, 3})
            w.WriteInteger(v);
    }
    // Pushes the step with these bytes as its content, then moves the caret away so that the
    // restore of the caret can be seen.
    Caret.UndoStack()->Push(mftaParaAttr).Stream().WriteBytes(bytes.Bytes());
    CaretAt(0, 0);
    EXPECT_TRUE(Caret.CallUndo());
    EXPECT_EQ(Doc.GetPara(1)->Justification(), btjustCenter);
    EXPECT_EQ(Range.StartPos().ParaIdx(), 1);
    EXPECT_EQ(Range.StartPos().ParaOffset(), 1);
    EXPECT_EQ(Range.EndPos().ParaOffset(), 3);
    EXPECT_EQ(Caret.ParaIdx(), 1);
    EXPECT_EQ(Caret.ParaOffset(), 3);
}

}  // namespace
