/*
 * Drives a TMyFormText document through its caret, its selection range and its undo stack the way
 * keyboard and clipboard input would, then checks the paragraph texts, the caret offsets and how
 * many undo steps each edit leaves. Each test builds its document with Load, which lays it out
 * 1000 wide and empties the undo stack, so step counts start at zero; At and Select then place the
 * caret and the range. Edits go through the caret (ProcessChar, DeleteChar, the Insert calls) or
 * through the range (SetSelText, the clipboard calls), and CallUndo or PullFormStack must give
 * back the text as it was. The Fragments tests add the system clipboard, and the last test
 * compares a layout redone only for changed paragraphs with a full one.
 */
#include "text/form_text_caret.h"
#include "text/form_text_range.h"
#include "text/form_text_undo.h"

#include "base/filer.h"
#include "platform/vcl/streams.h"
#include "platform/win/clipboard_formats.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A document with its caret, laid out 1000 wide; texts are given as
// SetText reads them ("»Name«" a variable, "\r" a paragraph end).
class Editing : public ::testing::Test {
protected:
    TMyFormText Doc{QStringLiteral("Liberation Sans"), 12, false, false};
    TMyFormCaretPos Caret{&Doc};
    // Range and Undo are references taken from Doc and Caret, so they must be declared after them,
    // because members are initialised in declaration order.
    TMyFormEditRange& Range = *Doc.SelRange();
    TMFTUndoStack& Undo = *Caret.UndoStack();

    void Load(const QString& Text)
    {
        Doc.SetText(Text, btjustLeft);
        Doc.FormatText(1000, 1000);
        // Clearing after SetText and FormatText means the counts the tests check hold only the
        // steps of the edit under test.
        Undo.Clear();
        At(0, 0);
    }
    // Places the caret and anchors the range there. Offsets count a placeholder as one character,
    // so in "a»V«b" offset 3 is after b.
    void At(int Para, int Offset)
    {
        Caret.SetPosition(Para, Offset);
        Caret.SetNextPart(false);
        Range.SetStartPos(Caret);
    }
    // The range runs from the anchor set by At to the caret moved afterwards. The caret stays at
    // the end, so typing replaces the span and continues from there.
    void Select(int FromPara, int From, int ToPara, int To)
    {
        At(FromPara, From);
        Caret.SetPosition(ToPara, To);
        Range.SetEndPos(Caret);
    }
    // Feeds the characters one at a time as keyboard input, so each one takes the path of a key
    // press and, as the tests show, makes its own undo step.
    void Type(const QString& Text)
    {
        for (const QChar ch : Text)
            Caret.ProcessChar(ch, true);
    }
    // Gives one entry per paragraph, each ending in \r\n, so a split or a join shows as a change
    // in the vector's length.
    std::vector<QString> Paras() const
    {
        std::vector<QString> texts;
        for (int i = 0; i < Doc.ParaCount(); ++i)
            texts.push_back(Doc.GetPara(i)->AsString());
        return texts;
    }
    // Placeholders come back as «Name», and every paragraph ends in \r\n, the last one too.
    QString Text() const { return Doc.AsString(); }
};

// --- typing ---

TEST_F(Editing, TypingOverASelectionRecordsTwoStepsThatBothRestoreIt)
{
    Load(QStringLiteral("abc"));
    Select(0, 1, 0, 2);
    Type(QStringLiteral("x"));
    EXPECT_EQ(Text(), QStringLiteral("axc\r\n"));
    EXPECT_EQ(Caret.ParaOffset(), 2);
    // Replacing a selection takes two steps. Either pull alone gives back abc, and a third pull
    // finds nothing.
    ASSERT_EQ(Undo.Count(), 2);
    ASSERT_TRUE(Undo.PullFormStack());
    EXPECT_EQ(Text(), QStringLiteral("abc\r\n"));
    ASSERT_TRUE(Undo.PullFormStack());
    EXPECT_EQ(Text(), QStringLiteral("abc\r\n"));
    EXPECT_FALSE(Undo.PullFormStack());
}

TEST_F(Editing, EveryTypedCharacterIsAStepOfItsOwn)
{
    Load(QStringLiteral("ab"));
    At(0, 2);
    Type(QStringLiteral("cde"));
    EXPECT_EQ(Text(), QStringLiteral("abcde\r\n"));
    // Three characters give three steps, so one CallUndo removes only e and leaves the caret after
    // d, at 4.
    EXPECT_EQ(Undo.Count(), 3);
    ASSERT_TRUE(Caret.CallUndo());
    EXPECT_EQ(Text(), QStringLiteral("abcd\r\n"));
    EXPECT_EQ(Caret.ParaOffset(), 4);
}

TEST_F(Editing, InsertAndOverwriteModes)
{
    struct TCase {
        const char* Name;
        QString Text;
        int Offset;
        bool InsertMode;
        QString Result;
        int Caret;
    };
    // In "a»V«b" offset 1 is before V and offset 2 is after it. In overwrite mode the typed x
    // takes the place of whatever follows the caret, a character, a placeholder or a space, unless
    // the caret is at the paragraph end.
    const TCase cases[] = {
        {"overwrite replaces the next character", "abc", 1, false, "axc\r\n", 2},
        {"overwrite inserts at the paragraph end", "abc", 3, false, "abcx\r\n", 4},
        {"overwrite replaces a placeholder", "a»V«b", 1, false, "axb\r\n", 2},
        {"insert before a placeholder appends to the run before", "a»V«b", 1, true, "ax«V»b\r\n", 2},
        {"insert at a placeholder first in the paragraph", "»V«b", 0, true, "x«V»b\r\n", 1},
        {"overwrite replaces the space that ends a run", "ab cd", 2, false, "abxcd\r\n", 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(c.Text);
        const QString before = Text();
        Caret.SetInsertMode(c.InsertMode);
        At(0, c.Offset);
        Type(QStringLiteral("x"));
        EXPECT_EQ(Text(), c.Result);
        EXPECT_EQ(Caret.ParaOffset(), c.Caret);
        // Every case, overwriting or inserting, is a single undo step that gives back the loaded
        // text.
        EXPECT_EQ(Undo.Count(), 1);
        ASSERT_TRUE(Caret.CallUndo());
        EXPECT_EQ(Text(), before);
    }
    // Inserting right before a placeholder grows the run before it. The paragraph keeps three
    // parts and the first reads ax; no new run is made.
    Load(QStringLiteral("a»V«b"));
    Caret.SetInsertMode(true);
    At(0, 1);
    Type(QStringLiteral("x"));
    ASSERT_EQ(Doc.GetPara(0)->PartsCount(), 3);
    EXPECT_EQ(Doc.GetPara(0)->GetPart(0)->Text(), QStringLiteral("ax"));
    EXPECT_EQ(Doc.GetPara(0)->GetPart(1)->Kind(), 1);
}

TEST_F(Editing, ShiftEnterBreaksTheLineAndEnterSplitsTheParagraph)
{
    Load(QStringLiteral("abcd"));
    At(0, 2);
    // QChar(13) given to ProcessChar stays inside the paragraph: the run gets a sub-part ending in
    // mfttReturn, and the paragraph lays out as two lines.
    Caret.ProcessChar(QChar(13), true);
    ASSERT_EQ(Doc.ParaCount(), 1);
    const TMyFormTextPart* part = Doc.GetPara(0)->GetPart(0);
    ASSERT_GE(part->SubPartsCount(), 2);
    EXPECT_EQ(part->GetSubPart(0)->Terminator(), mfttReturn);
    EXPECT_EQ(Doc.GetPara(0)->Lines().Count(), 2);

    Load(QStringLiteral("abcd"));
    Select(0, 1, 0, 2);
    // The range covers b, but only the caret is moved to 2 before InsertParagraph. The split
    // therefore happens at the caret, b survives, and the range is left non-empty.
    Caret.SetPosition(0, 2);
    Caret.InsertParagraph();
    EXPECT_EQ(Paras(), (std::vector<QString>{QStringLiteral("ab\r\n"), QStringLiteral("cd\r\n")}));
    EXPECT_EQ(Caret.ParaIdx(), 1);
    EXPECT_EQ(Caret.ParaOffset(), 0);
    EXPECT_FALSE(Range.IsEmpty());
    ASSERT_TRUE(Caret.CallUndo());
    EXPECT_EQ(Paras(), std::vector<QString>{QStringLiteral("abcd\r\n")});
}

TEST_F(Editing, DeleteAndBackspaceJoinParagraphs)
{
    Load(QStringLiteral("ab\rcd"));
    At(0, 2);
    // Delete at the end of a paragraph pulls the next paragraph up, and the caret stays at the
    // joint, at offset 2.
    Caret.DeleteChar();
    EXPECT_EQ(Paras(), std::vector<QString>{QStringLiteral("abcd\r\n")});
    EXPECT_EQ(Caret.ParaOffset(), 2);

    Load(QStringLiteral("ab\rcd"));
    At(1, 0);
    // QChar(8) is Backspace. At offset 0 of the second paragraph it joins that paragraph to the
    // first, and the caret ends at the old end of ab.
    Caret.ProcessChar(QChar(8), true);
    EXPECT_EQ(Paras(), std::vector<QString>{QStringLiteral("abcd\r\n")});
    EXPECT_EQ(Caret.ParaIdx(), 0);
    EXPECT_EQ(Caret.ParaOffset(), 2);
    ASSERT_TRUE(Caret.CallUndo());
    EXPECT_EQ(Paras(), (std::vector<QString>{QStringLiteral("ab\r\n"), QStringLiteral("cd\r\n")}));

    // At the text end Delete changes nothing but is a step; Backspace at
    // the text start does nothing at all.
    Load(QStringLiteral("ab"));
    At(0, 2);
    Caret.DeleteChar();
    EXPECT_EQ(Text(), QStringLiteral("ab\r\n"));
    EXPECT_EQ(Undo.Count(), 1);
    At(0, 0);
    Caret.ProcessChar(QChar(8), true);
    EXPECT_EQ(Text(), QStringLiteral("ab\r\n"));
    EXPECT_EQ(Undo.Count(), 1);
}

TEST_F(Editing, DeleteAndBackspaceInsideAParagraph)
{
    struct TCase {
        const char* Name;
        QString Text;
        int Offset;
        bool Backspace;
        QString Result;
        int Caret;
    };
    // Delete removes the item after the offset and Backspace the item before it. In "ab cd",
    // Delete at 2 and Backspace at 3 therefore both remove the space and leave the caret at 2.
    const TCase cases[] = {
        {"delete a character", "abc", 1, false, "ac\r\n", 1},
        {"delete a placeholder", "a»V«b", 1, false, "ab\r\n", 1},
        {"delete the space ending a run", "ab cd", 2, false, "abcd\r\n", 2},
        {"backspace a character", "abc", 2, true, "ac\r\n", 1},
        {"backspace a placeholder", "a»V«b", 2, true, "ab\r\n", 1},
        {"backspace the space ending a run", "ab cd", 3, true, "abcd\r\n", 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(c.Text);
        const QString before = Text();
        At(0, c.Offset);
        if (c.Backspace)
            Caret.ProcessChar(QChar(8), true);
        else
            Caret.DeleteChar();
        EXPECT_EQ(Text(), c.Result);
        EXPECT_EQ(Caret.ParaOffset(), c.Caret);
        // Each deletion, placeholder or space included, must undo back to the loaded text.
        ASSERT_TRUE(Caret.CallUndo());
        EXPECT_EQ(Text(), before);
    }
}

TEST_F(Editing, BackspaceThatRemovesARunIsUndoneWhole)
{
    // The emptied bold run goes and its neighbours merge: restoring a text
    // step by its run index would find no run there.
    Load(QStringLiteral("abc"));
    Select(0, 1, 0, 2);
    Range.SetFontBold(bsTrue);
    ASSERT_EQ(Doc.GetPara(0)->PartsCount(), 3);
    // SetFontBold records steps of its own. Counting them first lets the test see that the
    // backspace adds exactly one.
    const int steps = Undo.Count();
    At(0, 2);
    Caret.ProcessChar(QChar(8), true);
    EXPECT_EQ(Text(), QStringLiteral("ac\r\n"));
    EXPECT_EQ(Doc.GetPara(0)->PartsCount(), 1);
    ASSERT_EQ(Undo.Count(), steps + 1);
    ASSERT_TRUE(Caret.CallUndo());
    EXPECT_EQ(Text(), QStringLiteral("abc\r\n"));
    EXPECT_EQ(Doc.GetPara(0)->PartsCount(), 3);
}

// --- placeholders, texts and fonts ---

TEST_F(Editing, PlaceholdersAreInsertedAtTheCaretAndRenamed)
{
    Load(QStringLiteral("abcd"));
    At(0, 2);
    Caret.InsertVariable(QStringLiteral("Name"));
    EXPECT_EQ(Text(), QStringLiteral("ab«Name»cd\r\n"));
    // A placeholder takes one offset, so the caret moves from 2 to 3.
    EXPECT_EQ(Caret.ParaOffset(), 3);
    auto* var = dynamic_cast<TMyFormTextVariable*>(Doc.GetPara(0)->GetPart(1));
    ASSERT_NE(var, nullptr);
    // Part 1 is the placeholder, between the runs ab and cd; the rename acts on that part object.
    Caret.ChangeVarName(var, QStringLiteral("Ort"));
    EXPECT_EQ(Text(), QStringLiteral("ab«Ort»cd\r\n"));

    At(0, 4);
    // Offset 4 lies between c and d, counting the placeholder as one. The function name is shown
    // there and becomes part 3 of the paragraph.
    Caret.InsertFunction(QStringLiteral("Datum"));
    EXPECT_EQ(Text(), QStringLiteral("ab«Ort»cDatumd\r\n"));
    EXPECT_EQ(Doc.GetPara(0)->GetPart(3)->Kind(), 2);
    // Three steps are undone in reverse order: the function, the rename and the variable, which
    // leaves abcd.
    ASSERT_TRUE(Caret.CallUndo());
    ASSERT_TRUE(Caret.CallUndo());
    ASSERT_TRUE(Caret.CallUndo());
    EXPECT_EQ(Text(), QStringLiteral("abcd\r\n"));
}

TEST_F(Editing, TextAndCharactersInAFont)
{
    Load(QStringLiteral("ad"));
    At(0, 1);
    // A \r inside SetSelText text does not split the paragraph; it stays as a character in the
    // run. The caret therefore moves past three characters, from 1 to 4.
    Range.SetSelText(QStringLiteral("b\rc"));
    EXPECT_EQ(Doc.ParaCount(), 1);
    EXPECT_EQ(Doc.GetPara(0)->GetPart(0)->Text(), QStringLiteral("ab\rcd"));
    EXPECT_EQ(Caret.ParaOffset(), 4);
    ASSERT_TRUE(Caret.CallUndo());
    EXPECT_EQ(Text(), QStringLiteral("ad\r\n"));

    At(0, 1);
    // A character in another font becomes a run of its own between a and d, and the run after it
    // keeps the document font.
    Caret.InsertChar(QChar(0x2665), QStringLiteral("DejaVu Sans"));
    const TMyFormTextParagraph* para = Doc.GetPara(0);
    ASSERT_EQ(para->PartsCount(), 3);
    EXPECT_EQ(para->GetPart(1)->Text(), QString(QChar(0x2665)));
    EXPECT_EQ(para->GetPart(1)->AktFontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(para->GetPart(2)->AktFontName(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(Caret.ParaOffset(), 2);
}

// --- fragments and the clipboard ---

class Fragments : public Editing {
protected:
    // Each test starts with an empty clipboard, so nothing from an earlier test can be pasted.
    void SetUp() override { QGuiApplication::clipboard()->clear(); }
    // The mime type under which the fragment bytes from WriteRange travel on the clipboard.
    static QString Mime() { return ClipboardFormatMimeType(FormTextClipboardFormat); }
};

TEST_F(Fragments, ARunInsideOnePartMatchesTheHandBuiltBytes)
{
    Load(QStringLiteral("abc"));
    TMyFormTextPart* part = Doc.GetPara(0)->GetPart(0);
    part->SetBold(bsTrue);
    part->SetFontColor(0xFF0000FF);
    Doc.FormatText();
    Select(0, 1, 0, 2);
    TMemoryStream written;
    Range.WriteRange(written);

    // Built by hand with the same TWriter calls, in the order WriteRange uses for this
    // one-character run that keeps the bold flag and colour of its part. Any change to the
    // fragment format must be made here too, byte for byte.
    TMemoryStream expected;
    {
        TWriter w(expected, 1024);
        w.WriteBoolean(false);
        w.WriteBoolean(true);
        w.WriteInteger(0);
        w.WriteString(QStringLiteral("b"));
        w.WriteInteger(int32_t(mfttNone));
        w.WriteString(QString());
        w.WriteFloat(FormTextUnset);
        w.WriteInteger(int32_t(bsTrue));
        w.WriteInteger(int32_t(bsIndefinite));
        w.WriteInteger(int64_t(0xFF0000FF));
        w.WriteBoolean(false);
        w.WriteBoolean(false);
        w.WriteInteger(int32_t(mftuNone));
        w.WriteBoolean(false);
        w.WriteInteger(int64_t(0));
        w.WriteInteger(int64_t(0));
        w.WriteBoolean(false);
    }
    EXPECT_EQ(written.Bytes(), expected.Bytes());

    // Copying puts both the plain text and the same fragment bytes on the clipboard.
    Range.CopyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("b"));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(Mime()), expected.Bytes());
    Load(QStringLiteral("xy"));
    At(0, 1);
    // Pasting reads the fragment rather than the plain text. The pasted b keeps its bold flag and
    // colour, becomes a run of its own, and takes one undo step.
    Range.PasteFromClipboard();
    EXPECT_EQ(Text(), QStringLiteral("xby\r\n"));
    ASSERT_EQ(Doc.GetPara(0)->PartsCount(), 3);
    const TMyFormTextPart* pasted = Doc.GetPara(0)->GetPart(1);
    EXPECT_EQ(pasted->Text(), QStringLiteral("b"));
    EXPECT_EQ(pasted->Bold(), bsTrue);
    EXPECT_EQ(pasted->FontColor(), 0xFF0000FFu);
    EXPECT_EQ(Caret.ParaOffset(), 2);
    EXPECT_EQ(Undo.Count(), 1);
    ASSERT_TRUE(Caret.CallUndo());
    EXPECT_EQ(Text(), QStringLiteral("xy\r\n"));
}

TEST_F(Fragments, PlaceholdersAndParagraphsTravel)
{
    Load(QStringLiteral("a»V«b"));
    Select(0, 1, 0, 2);
    Range.CopyToClipboard();
    // The copied placeholder arrives as a placeholder part that keeps its name, not as text.
    At(0, 3);
    Range.PasteFromClipboard();
    EXPECT_EQ(Text(), QStringLiteral("a«V»b«V»\r\n"));
    auto* var = dynamic_cast<TMyFormTextVariable*>(Doc.GetPara(0)->GetPart(3));
    ASSERT_NE(var, nullptr);
    EXPECT_EQ(var->VarName(), QStringLiteral("V"));

    // "B", a paragraph end and "C", pasted between X and Y.
    Load(QStringLiteral("AB\rCD\rXY"));
    // Selects from offset 1 of the first paragraph to offset 1 of the second: B, the paragraph end
    // and C. The plain text writes the paragraph end as \r\n, and what is left joins A with D.
    Select(0, 1, 1, 1);
    Range.CutToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("B\r\nC"));
    EXPECT_EQ(Paras(), (std::vector<QString>{QStringLiteral("AD\r\n"), QStringLiteral("XY\r\n")}));
    At(1, 1);
    // A fragment with a paragraph end splits XY at the caret. The caret ends after C, in paragraph
    // 2 at offset 1.
    Range.PasteFromClipboard();
    EXPECT_EQ(Paras(), (std::vector<QString>{QStringLiteral("AD\r\n"), QStringLiteral("XB\r\n"),
                                             QStringLiteral("C\r\n"), QStringLiteral("Y\r\n")}));
    EXPECT_EQ(Caret.ParaIdx(), 2);
    EXPECT_EQ(Caret.ParaOffset(), 1);
}

TEST_F(Fragments, PlainTextAndWhatDoesNotPaste)
{
    Load(QStringLiteral("XY"));
    At(0, 1);
    // Plain text splits into paragraphs at \r\n. The first line joins the text before the caret,
    // and the last line joins the text after it, which is where the caret ends.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb\r\nc"));
    Range.PasteFromClipboard();
    EXPECT_EQ(Paras(), (std::vector<QString>{QStringLiteral("Xa\r\n"), QStringLiteral("b\r\n"),
                                             QStringLiteral("cY\r\n")}));
    EXPECT_EQ(Caret.ParaIdx(), 2);
    EXPECT_EQ(Caret.ParaOffset(), 1);

    // Lines of other programs end with 10 alone.
    Load(QStringLiteral("XY"));
    At(0, 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("a\nb"));
    Range.PasteFromClipboard();
    EXPECT_EQ(Paras(), (std::vector<QString>{QStringLiteral("XYa\r\n"), QStringLiteral("b\r\n")}));

    // Only a picture: nothing, and no step.
    Load(QStringLiteral("XY"));
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    Range.PasteFromClipboard();
    EXPECT_EQ(Text(), QStringLiteral("XY\r\n"));
    EXPECT_EQ(Undo.Count(), 0);

    // A fragment that breaks off gives way to the plain text.
    Load(QStringLiteral("ab"));
    Select(0, 0, 0, 1);
    TMemoryStream whole;
    Range.WriteRange(whole);
    auto data = std::make_unique<QMimeData>();
    // Dropping the last 6 bytes makes reading stop early. EXPECT_NO_THROW below requires that
    // failure to stay inside PasteFromClipboard.
    data->setData(Mime(), whole.Bytes().left(whole.Bytes().size() - 6));
    data->setText(QStringLiteral("p"));
    // The clipboard takes ownership of the QMimeData, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
    At(0, 2);
    EXPECT_NO_THROW(Range.PasteFromClipboard());
    EXPECT_EQ(Text(), QStringLiteral("abp\r\n"));
    EXPECT_EQ(Undo.Count(), 1);
}

TEST_F(Fragments, PasteReplacesTheSelection)
{
    Load(QStringLiteral("abcd"));
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    Select(0, 1, 0, 3);
    // The pasted XY replaces bc, and the caret follows it at 1 + 2 = 3.
    Range.PasteFromClipboard();
    EXPECT_EQ(Text(), QStringLiteral("aXYd\r\n"));
    EXPECT_EQ(Caret.ParaOffset(), 3);
}

// --- layout of changed paragraphs only ---

void CollectRects(const TMyFormText& Doc, std::vector<TGPRectF>& Rects)
{
    for (int p = 0; p < Doc.ParaCount(); ++p)
        for (int k = 0; k < Doc.GetPara(p)->PartsCount(); ++k) {
            const TMyFormTextPart* part = Doc.GetPara(p)->GetPart(k);
            for (int s = 0; s < part->SubPartsCount(); ++s)
                Rects.push_back(part->GetSubPart(s)->TextRect());
        }
}

TEST_F(Editing, ChangedParagraphsLaidOutAloneGiveTheWholeLayout)
{
    Load(QStringLiteral("Ein erster Absatz mit einigen Wörtern, die umbrechen müssen, weil er lang ist.\r"
                        "Zweiter »Name« Absatz\rDritter Absatz mit Text"));
    // Laid out again 600 wide so that the first paragraph wraps.
    Doc.FormatText(600, 1000);
    // The third paragraph is not edited. After the new paragraph it sits at index 3, and finding
    // the same sub-part object there shows it was not laid out anew.
    const TMyFormTextSubPart* untouched = Doc.GetPara(2)->GetPart(0)->GetSubPart(0);
    At(0, 3);
    Type(QStringLiteral("x y zzzzzzzzzzzzzzzzzzz "));
    Caret.InsertParagraph();
    At(2, 2);
    Type(QStringLiteral("q"));
    // Without arguments FormatText lays out only what changed. The comparison below with a full
    // 600-wide layout requires it to keep the earlier width.
    Doc.FormatText();
    EXPECT_EQ(Doc.GetPara(3)->GetPart(0)->GetSubPart(0), untouched);

    TMyFormText full(QStringLiteral("Liberation Sans"), 12, false, false);
    // A fresh document with the same content, laid out from scratch, gives the reference
    // rectangles.
    full.Assign(Doc);
    full.FormatText(600, 1000);
    std::vector<TGPRectF> incremental;
    std::vector<TGPRectF> whole;
    CollectRects(Doc, incremental);
    CollectRects(full, whole);
    ASSERT_EQ(incremental.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_FLOAT_EQ(incremental[i].X, whole[i].X) << i;
        EXPECT_FLOAT_EQ(incremental[i].Y, whole[i].Y) << i;
        EXPECT_FLOAT_EQ(incremental[i].Width, whole[i].Width) << i;
        EXPECT_FLOAT_EQ(incremental[i].Height, whole[i].Height) << i;
    }
}

}  // namespace
