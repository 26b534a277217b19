/*
 * Builds a QTextDocument from the paragraphs and runs that ReadRTFDocument returns. Each paragraph
 * becomes one block, whose alignment, twips indents and tabs are set through the block helpers.
 * Each run becomes a char format resolved through the RTF font and colour tables. List membership
 * is inferred from the paragraph's bullet text. LoadRTF falls back to showing the bytes as ANSI
 * plain text when they are not RTF.
 */
#include "text/rich_edit.h"
#include "text/rich_edit_blocks.h"
#include "text/rich_edit_rtf.h"
#include "text/rtf_reader.h"

#include "platform/vcl/ansi_codec.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

QColor ColorOf(ARGB C)
{
    // Red is taken from bits 16–23, green from 8–15 and blue from 0–7, and the top byte is
    // ignored; for example, 0x00FF8000 gives (255, 128, 0).
    return QColor(int((C >> 16) & 0xFF), int((C >> 8) & 0xFF), int(C & 0xFF));
}

QTextCharFormat CharFormat(const TRTFDocument& Doc, const TRTFCharFormat& F)
{
    QTextCharFormat Result;
    // An index outside the font table falls back to the first font, and to Arial when the table is
    // empty.
    QString Name = QStringLiteral("Arial");
    if (F.FontIndex >= 0 && size_t(F.FontIndex) < Doc.Fonts.size())
        Name = Doc.Fonts[size_t(F.FontIndex)].Name;
    else if (!Doc.Fonts.empty())
        Name = Doc.Fonts.front().Name;
    Result.setFontFamilies(QStringList{Name});
    Result.setFontPointSize(F.Size);
    Result.setFontWeight(F.Flags & rtfBold ? QFont::Bold : QFont::Normal);
    Result.setFontItalic(F.Flags & rtfItalic);
    Result.setFontStrikeOut(F.Flags & rtfStrikeOut);
    // If both underline flags are set, single underline wins; likewise, superscript wins over
    // subscript.
    Result.setUnderlineStyle(F.Flags & rtfUnderline         ? QTextCharFormat::SingleUnderline
                             : F.Flags & rtfDottedUnderline ? QTextCharFormat::DotLine
                                                            : QTextCharFormat::NoUnderline);
    Result.setVerticalAlignment(F.Flags & rtfSuperscript ? QTextCharFormat::AlignSuperScript
                                : F.Flags & rtfSubscript ? QTextCharFormat::AlignSubScript
                                                         : QTextCharFormat::AlignNormal);
    // Entry 0 of the colour table is the automatic colour.
    if (F.ColorIndex > 0 && size_t(F.ColorIndex) < Doc.Colors.size())
        Result.setForeground(ColorOf(Doc.Colors[size_t(F.ColorIndex)]));
    // Highlight indices also skip entry 0, the automatic colour.
    if (F.HighlightIndex > 0 && size_t(F.HighlightIndex) < Doc.Colors.size())
        Result.setBackground(ColorOf(Doc.Colors[size_t(F.HighlightIndex)]));
    return Result;
}

bool HasText(const TRTFParagraph& P)
{
    return std::any_of(P.Formats.begin(), P.Formats.end(), [](const TRTFCharFormat& F) { return !F.Text.isEmpty(); });
}

TNumbStyle NumberingOf(const TRTFParagraph& P)
{
    if (P.BulletText.isEmpty())
        return nusNone;
    // Bullet text such as "12." counts as numbering, while anything else, such as "a." or a
    // symbol, counts as a bullet.
    static const QRegularExpression Number(QStringLiteral("^\\d+\\.$"));
    return Number.match(P.BulletText.trimmed()).hasMatch() ? nusNumbers : nusBullet;
}

}  // namespace

bool ReadRichRTF(QTextDocument& Document, const QByteArray& RTF, int32_t Dpi)
{
    // This is checked before parsing, so non-RTF input never reaches the document.
    if (!RTF.trimmed().startsWith("{\\rtf"))
        return false;
    const std::unique_ptr<TRTFDocument> Doc = ReadRTFDocument(RTF);
    if (!Doc)
        return false;
    auto& Paragraphs = Doc->Paragraphs;
    // The paragraph after the last \par is only the end mark.
    size_t Count = Paragraphs.size();
    // The last paragraph is dropped only when more than one exists, so a one-paragraph document
    // still yields a block.
    if (Count > 1 && !HasText(*Paragraphs.back()) && Paragraphs.back()->BulletText.isEmpty())
        --Count;

    Document.clear();
    QTextCursor Cursor(&Document);
    Cursor.beginEditBlock();
    for (size_t I = 0; I < Count; ++I) {
        const TRTFParagraph& P = *Paragraphs[I];
        QTextBlockFormat Block;
        // Alignment codes above paaJustify are read as justify.
        SetBlockAlignment(Block, TParaAlignment(std::min<int>(P.Alignment, paaJustify)));
        const TNumbStyle Numbering = NumberingOf(P);
        // RTF's first indent is relative to the left indent, so StartIndent = li + fi and Offset =
        // −fi; for example, li 720 and fi −360 give StartIndent 360 and Offset 360.
        SetBlockIndents(Block, TBlockIndents{P.LeftIndent + P.FirstIndent, -P.FirstIndent, P.RightIndent}, Dpi,
                        Numbering != nusNone);
        std::vector<uint32_t> Tabs;
        for (const TRTFTab& Tab : P.Tabs)
            Tabs.push_back(PackTab(Tab.Pos, TTabJustify(std::min<int>(Tab.Kind, tjLine)),
                                   TTabFiller(std::min<int>(Tab.Leader, tfDoubleLine))));
        SetBlockTabs(Block, Tabs, Dpi);
        // The first run's format becomes the block's char format, so an empty paragraph keeps its
        // font and size.
        const QTextCharFormat Mark = CharFormat(*Doc, P.Formats.front());
        // The first paragraph reuses the single block left after clear(), and every later one adds
        // a block.
        if (I == 0) {
            Cursor.setBlockFormat(Block);
            Cursor.setBlockCharFormat(Mark);
        } else {
            Cursor.insertBlock(Block, Mark);
        }
        for (const TRTFCharFormat& F : P.Formats) {
            if (F.Text.isEmpty())
                continue;
            QString Text = F.Text;
            // Line breaks within a paragraph become Unicode line separators, so they do not split
            // the block.
            Text.replace(QChar(u'\n'), QChar(QChar::LineSeparator));
            Cursor.insertText(Text, CharFormat(*Doc, F));
        }
        // Numbering is set once the block is filled; consecutive paragraphs of the same style join
        // one list, so the numbers run on.
        SetBlockNumbering(Cursor.block(), Numbering, Dpi);
    }
    Cursor.endEditBlock();
    return true;
}

void TCustomRichEdit2::LoadRTF(const QByteArray& RTF)
{
    // When reading fails, the bytes are shown as ANSI plain text instead.
    if (!ReadRichRTF(*document(), RTF, FScreenLogPixels))
        setPlainText(AnsiToString(RTF));
}

QByteArray TCustomRichEdit2::SaveRTF() const
{
    return WriteRichRTF(*document(), FDefaultFormat);
}
