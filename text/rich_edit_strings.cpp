/*
 * Presents the rich edit's document as a list of lines, one per text block, with indexed get, put,
 * insert and delete done through cursors over blocks. It also joins all lines with CRLF, nests
 * update suspensions, and loads from and saves to streams as plain text or RTF, depending on the
 * control's PlainText setting. File loads and saves pass the bytes through the converter
 * registered for the file's suffix, or through the control's default converter.
 */
#include "text/rich_edit.h"

#include "platform/vcl/ansi_codec.h"
#include "platform/vcl/streams.h"

#include <QFileInfo>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

QTextCursor BlockCursor(QTextDocument& Doc, int Index)
{
    // The selection covers the line's text but not its end mark, so insertText replaces the line
    // and keeps the paragraph.
    QTextCursor Cursor(Doc.findBlockByNumber(Index));
    Cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    return Cursor;
}

TConversionClass ConversionOf(const QString& FileName, TConversionClass Default)
{
    // The suffix is looked up without its dot; for example, "a.rtf" gives "rtf".
    const TConversionClass Registered = TCustomRichEdit2::ConversionFor(QFileInfo(FileName).suffix());
    return Registered ? Registered : Default;
}

}  // namespace

int TRichEditStrings::Count() const
{
    const QTextDocument& Doc = *FRichEdit.document();
    // An empty control has no lines.
    return Doc.isEmpty() ? 0 : Doc.blockCount();
}

QString TRichEditStrings::Get(int Index) const
{
    if (Index < 0 || Index >= Count())
        return QString();
    return FRichEdit.document()->findBlockByNumber(Index).text();
}

void TRichEditStrings::Put(int Index, const QString& S)
{
    if (Index < 0 || Index >= Count())
        return;
    BlockCursor(*FRichEdit.document(), Index).insertText(S);
}

void TRichEditStrings::Insert(int Index, const QString& S)
{
    QTextDocument& Doc = *FRichEdit.document();
    if (Index < 0 || Index > Count())
        return;
    // The first line goes into the existing block.
    if (Count() == 0) {
        QTextCursor(&Doc).insertText(S);
        return;
    }
    // Appending opens a new block after the end.
    if (Index == Count()) {
        QTextCursor Cursor(&Doc);
        Cursor.movePosition(QTextCursor::End);
        Cursor.insertBlock();
        Cursor.insertText(S);
        return;
    }
    // The text and a break go in at the start of block Index, so the new line becomes Index and
    // the old line moves to Index + 1.
    QTextCursor Cursor(Doc.findBlockByNumber(Index));
    Cursor.insertText(S);
    Cursor.insertBlock();
}

int TRichEditStrings::Add(const QString& S)
{
    const int Index = Count();
    Insert(Index, S);
    return Index;
}

void TRichEditStrings::Delete(int Index)
{
    if (Index < 0 || Index >= Count())
        return;
    QTextDocument& Doc = *FRichEdit.document();
    QTextCursor Cursor = BlockCursor(Doc, Index);
    // The paragraph goes with its end mark: the following one's start or,
    // for the last, the previous one's end.
    if (Index + 1 < Doc.blockCount()) {
        // Taking the following block's start along with the line joins that block onto what
        // remains.
        Cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    } else if (Index > 0) {
        // For the last line, the selection runs from its end back to the previous block's end
        // mark. When the line is the only one, only its text is removed.
        Cursor.setPosition(Cursor.selectionEnd());
        Cursor.setPosition(Doc.findBlockByNumber(Index - 1).position() + Doc.findBlockByNumber(Index - 1).length() - 1,
                           QTextCursor::KeepAnchor);
    }
    Cursor.removeSelectedText();
}

void TRichEditStrings::Clear()
{
    FRichEdit.clear();
}

QString TRichEditStrings::Text() const
{
    QString Result;
    for (int I = 0; I < Count(); ++I)
        Result += Get(I) + QStringLiteral("\r\n");
    return Result;
}

void TRichEditStrings::SetText(const QString& Value)
{
    // The document's signals are held back while its content is replaced.
    const QSignalBlocker Blocker(FRichEdit.document());
    QString Text = Value;
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // One trailing newline is dropped, so "a\r\nb\r\n" gives two lines rather than three.
    if (Text.endsWith(u'\n'))
        Text.chop(1);
    FRichEdit.setPlainText(Text);
}

void TRichEditStrings::BeginUpdate()
{
    // Only the outermost BeginUpdate and EndUpdate pair switches repainting; unmatched EndUpdate
    // calls are ignored.
    if (FUpdateCount++ == 0)
        FRichEdit.setUpdatesEnabled(false);
}

void TRichEditStrings::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        FRichEdit.setUpdatesEnabled(true);
}

void TRichEditStrings::LoadFromStream(TStream& Stream)
{
    // Reads what remains of the stream, from its current position.
    QByteArray Bytes(qsizetype(Stream.Remaining()), Qt::Uninitialized);
    Stream.ReadBuffer(Bytes.data(), Bytes.size());
    if (FRichEdit.PlainText())
        FRichEdit.setPlainText(AnsiToString(Bytes));
    else
        FRichEdit.LoadRTF(Bytes);
}

void TRichEditStrings::SaveToStream(TStream& Stream) const
{
    Stream.WriteBytes(FRichEdit.PlainText() ? StringToAnsi(FRichEdit.toPlainText()) : FRichEdit.SaveRTF());
}

void TRichEditStrings::LoadFromFile(const QString& FileName)
{
    TFileStream File(FileName, fmOpenRead);
    TMemoryStream Converted;
    QByteArray Bytes(qsizetype(File.Remaining()), Qt::Uninitialized);
    File.ReadBuffer(Bytes.data(), Bytes.size());
    // The converter transforms the file's bytes, which are then loaded as if they had come from a
    // stream.
    Converted.WriteBytes(ConversionOf(FileName, FRichEdit.DefaultConverter())->ConvertRead(Bytes));
    Converted.SetPosition(0);
    LoadFromStream(Converted);
}

void TRichEditStrings::SaveToFile(const QString& FileName) const
{
    TMemoryStream Plain;
    SaveToStream(Plain);
    TFileStream File(FileName, fmCreate);
    // The document is first written in its native form, plain text or RTF, and the converter then
    // writes that to the file.
    File.WriteBytes(ConversionOf(FileName, FRichEdit.DefaultConverter())->ConvertWrite(Plain.Bytes()));
}
