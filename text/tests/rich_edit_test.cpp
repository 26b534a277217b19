/*
 * Exercises the rich edit control's programming interface on a fresh control for each test. It
 * covers unit conversion to and from twips, numbering and indents, character style, colour and
 * font attributes, paragraph masks over mixed selections, packed tab entries, protected text,
 * selection and resize events, text search, the Lines list, stream loading and conversion lookup.
 * The fixture's Select sets the anchor and caret, and every SelAttributes or Paragraph call then
 * acts on the characters or paragraphs that this selection covers.
 */
#include "text/rich_edit.h"

#include "platform/vcl/streams.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

class RichEdit : public ::testing::Test {
protected:
    // The anchor goes at From and the caret at To. From equal to To gives an empty selection at
    // that spot.
    void Select(int From, int To)
    {
        QTextCursor Cursor = Edit.textCursor();
        Cursor.setPosition(From);
        Cursor.setPosition(To, QTextCursor::KeepAnchor);
        Edit.setTextCursor(Cursor);
    }
    TCustomRichEdit2 Edit;
};

TEST_F(RichEdit, UnitsFollowTheScreenResolution)
{
    // All expected conversions below assume 96 logical pixels per inch.
    ASSERT_EQ(Edit.ScreenLogPixels(), 96);
    struct TCase {
        TRichEditUnits Units;
        int32_t Twips, Units_;
    };
    // The table gives 15 twips per unit for reuMM (1440 to 96, 720 to 48), 20 twips per unit for
    // reuPixel (1440 to 72), and an identity mapping for reuTwips. Each case is checked in both
    // directions.
    const TCase Cases[] = {{reuMM, 1440, 96}, {reuMM, 720, 48}, {reuPixel, 1440, 72}, {reuTwips, 1440, 1440}};
    for (const TCase& C : Cases) {
        Edit.SetUnits(C.Units);
        EXPECT_EQ(Edit.TwipsToUnits(C.Twips), C.Units_) << C.Units;
        EXPECT_EQ(Edit.UnitsToTwips(C.Units_), C.Twips) << C.Units;
    }
    // Pixels round, twips per 20 are cut.
    Edit.SetUnits(reuPixel);
    // 1439 / 20 = 71.95, which is cut to 71.
    EXPECT_EQ(Edit.TwipsToUnits(1439), 71);
    Edit.SetUnits(reuMM);
    // 22 / 15 = 1.47 rounds to 1, and 23 / 15 = 1.53 rounds to 2.
    EXPECT_EQ(Edit.TwipsToUnits(22), 1);
    EXPECT_EQ(Edit.TwipsToUnits(23), 2);
}

TEST_F(RichEdit, NumberingRaisesOrClearsTheLeftIndent)
{
    Edit.setPlainText(QStringLiteral("eins"));
    TParaAttributes2& P = Edit.Paragraph();
    ASSERT_EQ(P.LeftIndent(), 0);
    // A bullet raises the left indent from 0 to 24 units and sets dxOffset to 360 twips, which is
    // 24 units at 15 twips each.
    P.SetNumbering(nusBullet);
    EXPECT_EQ(P.Numbering(), nusBullet);
    EXPECT_EQ(P.LeftIndent(), 24);
    EXPECT_EQ(P.ParaFormat().dxOffset, 360);
    P.SetLeftIndent(48);
    P.SetNumbering(nusNumbers);
    EXPECT_EQ(P.LeftIndent(), 48) << "a larger indent stays";
    EXPECT_EQ(P.ParaFormat().wNumberingStyle, PFNS_PERIOD);
    // Switching numbering off sets the left indent to 0, even though 48 was set by hand.
    P.SetNumbering(nusNone);
    EXPECT_EQ(P.Numbering(), nusNone);
    EXPECT_EQ(P.LeftIndent(), 0);
}

TEST_F(RichEdit, StylesReadBackAsWritten)
{
    Edit.setPlainText(QStringLiteral("Wort"));
    Select(0, 4);
    struct TCase {
        TREFontStyles Written, Read;
    };
    // Where two styles of the same kind are written together, only one reads back: underline wins
    // over dotted, and subscript wins over superscript.
    const TCase Cases[] = {
        {REStyle(rfsDotted), REStyle(rfsDotted)},
        {REStyle(rfsUnderline) | REStyle(rfsDotted), REStyle(rfsUnderline)},
        {REStyle(rfsBold) | REStyle(rfsItalic) | REStyle(rfsStrikeOut), REStyle(rfsBold) | REStyle(rfsItalic) | REStyle(rfsStrikeOut)},
        {REStyle(rfsSuperScript), REStyle(rfsSuperScript)},
        {REStyle(rfsSubScript) | REStyle(rfsSuperScript), REStyle(rfsSubScript)},
        {0, 0},
    };
    for (const TCase& C : Cases) {
        Edit.SelAttributes().SetStyle(C.Written);
        EXPECT_EQ(Edit.SelAttributes().Style(), C.Read) << int(C.Written);
    }
    Edit.SelAttributes().SetStyle(REStyle(rfsDotted));
    // rfsDotted is stored as Qt's dotted underline on the text fragment itself.
    EXPECT_EQ(Edit.document()->begin().begin().fragment().charFormat().underlineStyle(), QTextCharFormat::DotLine);
}

TEST_F(RichEdit, ColoursAndTheTransparentHighlight)
{
    Edit.setPlainText(QStringLiteral("Wort"));
    Select(0, 4);
    TTextAttributes2& A = Edit.SelAttributes();
    EXPECT_EQ(A.Color(), clWindowText);
    EXPECT_EQ(A.BkColor(), clTransparentBack);
    A.SetColor(clRed);
    A.SetBkColor(clYellow);
    EXPECT_EQ(A.Color(), clRed);
    EXPECT_EQ(A.BkColor(), clYellow);
    // Setting the transparent background and the window text colour removes the brush properties
    // instead of storing a colour. The fragment checks below confirm this.
    A.SetBkColor(clTransparentBack);
    A.SetColor(clWindowText);
    EXPECT_EQ(A.BkColor(), clTransparentBack);
    EXPECT_EQ(A.Color(), clWindowText);
    const QTextCharFormat F = Edit.document()->begin().begin().fragment().charFormat();
    EXPECT_FALSE(F.hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_FALSE(F.hasProperty(QTextFormat::ForegroundBrush));
}

TEST_F(RichEdit, FaceSizeAndTheKeptCharacterSet)
{
    Edit.setPlainText(QStringLiteral("Wort"));
    Select(0, 4);
    TTextAttributes2& A = Edit.SelAttributes();
    A.SetName(QStringLiteral("Liberation Serif"));
    A.SetSize(18);
    EXPECT_EQ(A.Name(), QStringLiteral("Liberation Serif"));
    // Setting only a face name leaves the character set at DEFAULT_CHARSET.
    EXPECT_EQ(A.Charset(), DEFAULT_CHARSET);
    EXPECT_EQ(A.Size(), 18);
    // Height is in pixels at 96 per inch: 18 points times 96 / 72 gives 24, and a height of 32
    // gives 24 points.
    EXPECT_EQ(A.Height(), 24);
    A.SetHeight(32);
    EXPECT_EQ(A.Size(), 24);
    A.SetProtected(true);
    EXPECT_TRUE(A.Protected());
}

TEST_F(RichEdit, RichFragmentReplacesTheSelectionInTheCaretsFormat)
{
    Edit.setPlainText(QStringLiteral("aXb"));
    Select(1, 2);
    Edit.SelAttributes().SetName(QStringLiteral("Liberation Serif"));
    // The fragment's font table is empty, so the inserted ä takes the caret's format. That is the
    // Liberation Serif set on the replaced "X" just before.
    Edit.SetSelText(QStringLiteral("{\\rtf1{\\fonttbl}\\'e4}"));
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("aäb"));
    Select(1, 2);
    EXPECT_EQ(Edit.SelAttributes().Name(), QStringLiteral("Liberation Serif"));
    Select(3, 3);
    // An incomplete fragment is inserted as literal text at the caret.
    Edit.SetSelText(QStringLiteral("{\\rtf"));
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("aäb{\\rtf"));
}

TEST_F(RichEdit, ConsistentAttributesOfAMixedSelection)
{
    Edit.setPlainText(QStringLiteral("abcd"));
    Select(0, 2);
    Edit.SelAttributes().SetStyle(REStyle(rfsUnderline) | REStyle(rfsBold));
    Select(2, 4);
    Edit.SelAttributes().SetStyle(REStyle(rfsBold));
    Select(0, 4);
    // Bold covers all four characters but underline only the first two, so only bold is
    // consistent. Face and colour come from setPlainText and are shared.
    const TConsistentAttributes2 A = Edit.SelAttributes().ConsistentAttributes();
    EXPECT_FALSE(A & REAttr(isUnderline));
    EXPECT_TRUE(A & REAttr(isBold));
    EXPECT_TRUE(A & REAttr(isFace));
    EXPECT_TRUE(A & REAttr(isColor));
    Select(0, 2);
    EXPECT_TRUE(Edit.SelAttributes().ConsistentAttributes() & REAttr(isUnderline));
    // The default attributes report no consistent bits at all.
    EXPECT_EQ(Edit.DefAttributes().ConsistentAttributes(), 0);
}

TEST_F(RichEdit, ChangingSomeStylesKeepsEachCharactersOthers)
{
    Edit.setPlainText(QStringLiteral("abcd"));
    Select(0, 2);
    Edit.SelAttributes().SetStyle(REStyle(rfsItalic) | REStyle(rfsSubScript));
    Select(2, 4);
    Edit.SelAttributes().SetStyle(REStyle(rfsUnderline));
    Select(0, 4);
    // ChangeStyle alters only the bits in the second argument: bold is set and strikeout cleared.
    // Italic, subscript and underline stay per character, as the two following checks show.
    Edit.SelAttributes().ChangeStyle(REStyle(rfsBold), REStyle(rfsBold) | REStyle(rfsStrikeOut));
    Select(0, 2);
    EXPECT_EQ(Edit.SelAttributes().Style(), REStyle(rfsBold) | REStyle(rfsItalic) | REStyle(rfsSubScript));
    Select(2, 4);
    EXPECT_EQ(Edit.SelAttributes().Style(), REStyle(rfsBold) | REStyle(rfsUnderline));
    // The underline kinds and the raised or lowered positions go together.
    Select(0, 4);
    Edit.SelAttributes().ChangeStyle(REStyle(rfsDotted) | REStyle(rfsSuperScript),
                                     REStyle(rfsUnderline) | REStyle(rfsDotted) | REStyle(rfsSubScript)
                                         | REStyle(rfsSuperScript));
    Select(0, 2);
    // Superscript replaces the subscript on the first two characters because both sit in the
    // changed mask.
    EXPECT_EQ(Edit.SelAttributes().Style(),
              REStyle(rfsBold) | REStyle(rfsItalic) | REStyle(rfsDotted) | REStyle(rfsSuperScript));
}

TEST_F(RichEdit, ParagraphsThatDisagreeLoseTheirMaskBits)
{
    Edit.setPlainText(QStringLiteral("eins\nzwei"));
    Select(0, 0);
    // The empty selection at 0 lies in the first paragraph only, so only that paragraph gets first
    // indent 48. Alignment is then set across both.
    Edit.Paragraph().SetFirstIndent(48);
    Select(0, 9);
    Edit.Paragraph().SetAlignment(paaCenter);
    const TParaFormat2 F = Edit.GetParaFormat();
    // The start-indent bit is cleared because the two paragraphs disagree, while the alignment bit
    // stays because they agree.
    EXPECT_FALSE(F.dwMask & PFM_STARTINDENT);
    EXPECT_TRUE(F.dwMask & PFM_ALIGNMENT);
    EXPECT_EQ(Edit.Paragraph().Alignment(), paaCenter);
    const TSameParaAttributes Same = Edit.Paragraph().SameParaAttributes();
    EXPECT_FALSE(Same & REPara(isFirstIndent));
    EXPECT_TRUE(Same & REPara(isAlignment));
    EXPECT_TRUE(Same & REPara(isLeftIndent));
    EXPECT_TRUE(Same & REPara(isTabs));
}

TEST_F(RichEdit, TabEntriesArePacked)
{
    // The filler sits from bit 28 upward, the kind in bits 24 to 27 and the position in twips in
    // the low 24 bits. 1 << 25 is clamped to 0xFFFFFF and a negative position to 0.
    EXPECT_EQ(PackTab(1440, tjRight, tfDotted), (1u << 28) | (2u << 24) | 1440u);
    EXPECT_EQ(PackTab(1 << 25, tjLeft, tfNone), 0xFFFFFFu) << "clamped to 24 bits";
    EXPECT_EQ(PackTab(-5, tjLeft, tfNone), 0u);

    Edit.setPlainText(QStringLiteral("a\tb"));
    TParaAttributes2& P = Edit.Paragraph();
    P.SetTab(0, TRETabInfo{96, tjRight, tfDotted});
    EXPECT_EQ(P.TabCount(), 1);
    // 96 units at 15 twips each is 1440 twips.
    EXPECT_EQ(P.ParaFormat().rgxTabs[0], PackTab(1440, tjRight, tfDotted));
    P.SetTab(2, TRETabInfo{192, tjDecimal, tfDoubleLine});
    EXPECT_EQ(P.TabCount(), 3);
    const TRETabInfo T = P.Tab(2);
    EXPECT_EQ(T.Pos, 192);
    EXPECT_EQ(T.Justify, tjDecimal);
    EXPECT_EQ(T.Filler, tfDoubleLine);
    // Indexes 32 and -1 change nothing, so the count stays 3.
    P.SetTab(32, TRETabInfo{10, tjLeft, tfNone});
    P.SetTab(-1, TRETabInfo{10, tjLeft, tfNone});
    EXPECT_EQ(P.TabCount(), 3);
    // Qt lays the right stop out where the entry says.
    const QList<QTextOption::Tab> Stops = Edit.document()->begin().blockFormat().tabPositions();
    ASSERT_EQ(Stops.size(), 3);
    EXPECT_DOUBLE_EQ(Stops[0].position, 96);
    EXPECT_EQ(Stops[0].type, QTextOption::RightTab);
    // SetTabCount(1) drops the later entries.
    P.SetTabCount(1);
    EXPECT_EQ(P.TabCount(), 1);
}

TEST_F(RichEdit, ProtectedTextIsChangedOnlyWhenTheHandlerAllows)
{
    Edit.setPlainText(QStringLiteral("abcdef"));
    Select(2, 4);
    Edit.SelAttributes().SetProtected(true);
    // Press places the caret at Position and sends one key press, carrying Text for typed
    // characters.
    const auto Press = [&](int Position, Qt::Key Key, const QString& Text = QString()) {
        Select(Position, Position);
        QKeyEvent Event(QEvent::KeyPress, Key, Qt::NoModifier, Text);
        QApplication::sendEvent(&Edit, &Event);
    };
    // Delete at 3 and Backspace at 4 would both remove the protected 'd', and typing at 3 would
    // insert inside "cd". Without a handler all three are refused.
    Press(3, Qt::Key_Delete);
    Press(4, Qt::Key_Backspace);
    Press(3, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("abcdef")) << "refused without a handler";
    // Removing the unprotected 'b' shifts "cd" to positions 1..3. The Delete at 2 that follows
    // targets 'd' at 2..3, which is the range the handler is given.
    Press(1, Qt::Key_Delete);
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("acdef")) << "unprotected text changes";

    int Asked = 0;
    Edit.OnProtectChange = [&](TObject*, int32_t Start, int32_t End, bool& Allow) {
        ++Asked;
        EXPECT_EQ(Start, 2);
        EXPECT_EQ(End, 3);
        Allow = true;
    };
    Press(2, Qt::Key_Delete);
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("acef"));
}

TEST_F(RichEdit, SelectionAndResizeEvents)
{
    int Changes = 0;
    std::vector<TRect> Requests;
    Edit.OnSelectionChange = [&](TObject*) { ++Changes; };
    Edit.OnResizeRequest = [&](TObject*, const TRect& R) { Requests.push_back(R); };
    Edit.setPlainText(QStringLiteral("eins"));
    // setPlainText may raise selection events itself, so counts are taken relative to this value.
    const int AfterText = Changes;
    Select(1, 1);
    Select(1, 3);
    // Each of the two different selections raises exactly one event.
    EXPECT_EQ(Changes, AfterText + 2);
    Select(1, 3);
    EXPECT_EQ(Changes, AfterText + 2) << "an unchanged selection raises nothing";
    // The size is known once the control is laid out.
    Edit.show();
    Requests.clear();
    Edit.setPlainText(QStringLiteral("eins\nzwei\ndrei\nvier"));
    ASSERT_EQ(Requests.size(), 1u);
    // The four-line text needs more than three line heights.
    EXPECT_GT(Requests.back().Height(), 3 * Edit.fontMetrics().height());
    Edit.setPlainText(QStringLiteral("eins\nzwei\ndrei\nvier"));
    EXPECT_EQ(Requests.size(), 1u) << "the same size asks nothing";
}

TEST_F(RichEdit, FindTextWithinTheRange)
{
    Edit.setPlainText(QStringLiteral("Haus haus Haushalt"));
    struct TCase {
        int32_t Start, Length;
        TSearchTypes Options;
        int32_t Found;
    };
    // Each case gives a search start, a length and options, and expects a position or -1. Ignoring
    // case, the search from 1 finds "haus" at 5, and with case matched it finds "Haus" in
    // "Haushalt" at 10. Adding whole word leaves only the 0 match, which lies outside the range.
    // The range 6..9 cannot contain "Haus".
    const TCase Cases[] = {
        {0, 18, 0, 0}, {1, 17, 0, 5}, {1, 17, stMatchCase, 10}, {1, 17, stMatchCase | stWholeWord, -1},
        {0, 18, stWholeWord, 0}, {6, 3, 0, -1},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(Edit.FindText(QStringLiteral("Haus"), C.Start, C.Length, C.Options), C.Found)
            << C.Start << " " << int(C.Options);
}

TEST_F(RichEdit, LinesAreTheParagraphs)
{
    TRichEditStrings& Lines = Edit.Lines();
    // An empty control has zero lines, not one empty line.
    EXPECT_EQ(Lines.Count(), 0);
    Lines.Add(QStringLiteral("zwei"));
    Lines.Insert(0, QStringLiteral("eins"));
    Lines.Add(QStringLiteral("drei"));
    // Text ends every line with CRLF, the last one included.
    EXPECT_EQ(Lines.Text(), QStringLiteral("eins\r\nzwei\r\ndrei\r\n"));
    Lines.Put(1, QStringLiteral("2"));
    Lines.Delete(2);
    Lines.Delete(0);
    EXPECT_EQ(Lines.Text(), QStringLiteral("2\r\n"));
    int Changes = 0;
    QObject::connect(Edit.document(), &QTextDocument::contentsChanged, [&] { ++Changes; });
    // SetText replaces all lines without raising contentsChanged.
    Lines.SetText(QStringLiteral("a\r\nb\r\n"));
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Lines.Count(), 2);
    EXPECT_EQ(Lines.Get(1), QStringLiteral("b"));
}

TEST_F(RichEdit, StreamsAreRTFOrPlainText)
{
    TMemoryStream Stream;
    Stream.WriteBytes("kein {RTF}");
    Stream.SetPosition(0);
    Edit.Lines().LoadFromStream(Stream);
    // Bytes that do not load as RTF are loaded as plain text.
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("kein {RTF}")) << "a failed RTF load is plain text";

    TMemoryStream Rtf;
    Rtf.WriteBytes("{\\rtf1\\ansi {\\b fett}\\par}");
    Rtf.SetPosition(0);
    Edit.Lines().LoadFromStream(Rtf);
    EXPECT_EQ(Edit.toPlainText(), QStringLiteral("fett"));

    // With SetPlainText(true), SaveToStream writes the bare text with no RTF and no trailing line
    // end.
    Edit.SetPlainText(true);
    TMemoryStream Out;
    Edit.Lines().SaveToStream(Out);
    EXPECT_EQ(Out.Bytes(), QByteArray("fett"));
}

TEST_F(RichEdit, ConversionFormatsByExtension)
{
    // Lookup ignores case: "TXT" and "rtf" both give PlainConversion, and an unknown extension
    // gives nullptr.
    EXPECT_EQ(TCustomRichEdit2::ConversionFor(QStringLiteral("TXT")), PlainConversion());
    EXPECT_EQ(TCustomRichEdit2::ConversionFor(QStringLiteral("rtf")), PlainConversion());
    EXPECT_EQ(TCustomRichEdit2::ConversionFor(QStringLiteral("xyz")), nullptr);
    // Other is static, so the registered address stays valid after the test returns.
    static const TConversion Other;
    TCustomRichEdit2::RegisterConversionFormat(QStringLiteral("DOC"), &Other);
    EXPECT_EQ(TCustomRichEdit2::ConversionFor(QStringLiteral("doc")), &Other);
}

}  // namespace
