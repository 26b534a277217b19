/*
 * Serializes the formatted-text document through the filer's TWriter and TReader. The document
 * writes a version number and then its paragraphs; each paragraph writes its attributes and then
 * its runs. Every list is framed by a true before each item and a false after the last. Reading
 * rebuilds the same tree through reading constructors and checks each number against the ranges
 * the editors allow, raising a read error otherwise. The version read is kept in
 * FormTextReadVersion because the paragraph reading constructor needs it to decode run kinds.
 * InitFormText creates the shared fonts, matrix, marks and clipboard format, and DoneFormText
 * releases them in reverse order.
 */
#include "text/form_text.h"

#include "text/form_text_fonts.h"

#include "base/filer.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/vcl/exceptions.h"
#include "platform/win/clipboard_formats.h"

#include <cmath>

// Version of the record being read: TMyFormText::Read sets it, the undo restore sets it for a
// while, and the paragraph reading constructor consults it to choose the run-kind encoding.
int32_t FormTextReadVersion = 0;
// Clipboard format id, zero until InitFormText registers it.
uint32_t FormTextClipboardFormat = 0;

void InitFormTextMarks();
void DoneFormTextMarks();

namespace {

// Version written by TMyFormText::Write; Read accepts every version from 1 up to this value.
constexpr int32_t FormTextVersion = 2;
// What the editors allow: sizes in points, lengths in tenths of a
// millimetre (ten metres), the proportional line factor.
constexpr float MaxFontSize = 1638.0f;
constexpr float MaxLength = 100000.0f;
constexpr float MaxProportional = 100.0f;

// A font size: +infinity (not set) or a size the editors allow.
float ReadFontSize(TReader& Reader)
{
    const double v = Reader.ReadFloat();
    // Only positive infinity stands for an unset size. NaN, negative infinity, zero, negative
    // sizes and anything above 1638 points fail the read.
    if (std::isinf(v) && v > 0)
        return FormTextUnset;
    if (!std::isfinite(v) || v <= 0 || v > MaxFontSize)
        RaiseReadError();
    return float(v);
}

uint32_t ReadColor(TReader& Reader)
{
    const int64_t v = Reader.ReadInt64();
    // Accepts anything that fits 32 bits, whether it was written signed or unsigned: -1 passes and
    // becomes 0xFFFFFFFF, while 4294967296 fails.
    if (v < std::numeric_limits<int32_t>::min() || v > int64_t(std::numeric_limits<uint32_t>::max()))
        RaiseReadError();
    return uint32_t(v);
}

TBoolState ReadBoolState(TReader& Reader)
{
    return TBoolState(ReadOrdinal(Reader, 3));
}

}  // namespace

// --- runs ---

void TMyFormTextPart::WriteCharAttributes(TWriter& Writer) const
{
    // The field order here must match ReadRun exactly, since the stream carries no field names;
    // colors are widened to int64 so values above the int32 range survive.
    Writer.WriteString(FFontName);
    Writer.WriteFloat(FFontSize);
    Writer.WriteInteger(int32_t(FBold));
    Writer.WriteInteger(int32_t(FItalic));
    Writer.WriteInteger(int64_t(FFontColor));
    Writer.WriteBoolean(FUppercase);
    Writer.WriteBoolean(FSmallCaps);
    Writer.WriteInteger(int32_t(FUnderline));
    Writer.WriteBoolean(FUnderWord);
    Writer.WriteInteger(int64_t(FUnderColor));
    Writer.WriteInteger(int64_t(FBackColor));
}

void TMyFormTextPart::WriteRun(TWriter& Writer, const QString& Text, TMFTTerminator Terminator) const
{
    // The leading true is the marker that the paragraph's reading loop consumes before the kind;
    // the kind then picks which reading constructor reads the rest.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(Kind());
    Writer.WriteString(Text);
    Writer.WriteInteger(int32_t(Terminator));
    WriteCharAttributes(Writer);
}

void TMyFormTextPart::Write(TWriter& Writer) const
{
    WriteRun(Writer, FText, FTerminator);
}

// Writes this run's attributes with a text and terminator supplied by the caller in place of the
// stored ones.
void TMyFormTextPart::Write(TWriter& Writer, const QString& Text, TMFTTerminator Terminator) const
{
    WriteRun(Writer, Text, Terminator);
}

void TMyFormTextVariable::Write(TWriter& Writer) const
{
    Write(Writer, Text(), Terminator());
}

void TMyFormTextVariable::Write(TWriter& Writer, const QString& Text, TMFTTerminator Terminator) const
{
    WriteRun(Writer, Text, Terminator);
    // The variable name follows the common run fields, which is where the TMyFormTextVariable
    // reading constructor expects it after the base constructor has read the run.
    Writer.WriteString(FVarName);
}

void TMyFormTextFunction::Write(TWriter& Writer) const
{
    Write(Writer, Text(), Terminator());
}

void TMyFormTextFunction::Write(TWriter& Writer, const QString& Text, TMFTTerminator Terminator) const
{
    WriteRun(Writer, Text, Terminator);
    Writer.WriteString(FFuncText);
}

void TMyFormTextPart::ReadRun(TReader& Reader)
{
    // Reads the fields in the order WriteRun and WriteCharAttributes wrote them; any value out of
    // range raises a read error and abandons the whole document read.
    FText = Reader.ReadString();
    FTerminator = TMFTTerminator(ReadOrdinal(Reader, MFTTerminatorCount));
    FFontName = Reader.ReadString();
    FFontSize = ReadFontSize(Reader);
    FBold = ReadBoolState(Reader);
    FItalic = ReadBoolState(Reader);
    FFontColor = ReadColor(Reader);
    FUppercase = Reader.ReadBoolean();
    FSmallCaps = Reader.ReadBoolean();
    FUnderline = TMyFormTextUnderline(ReadOrdinal(Reader, MyFormTextUnderlineCount));
    FUnderWord = Reader.ReadBoolean();
    FUnderColor = ReadColor(Reader);
    FBackColor = ReadColor(Reader);
}

TMyFormTextPart::TMyFormTextPart(TMyFormTextParagraph* Parent, TReader& Reader)
    : TMyFormTextPart(Parent, mfttNone)
{
    // The delegated constructor got mfttNone only as a placeholder; ReadRun overwrites the
    // terminator from the stream.
    ReadRun(Reader);
}

TMyFormTextVariable::TMyFormTextVariable(TMyFormTextParagraph* Parent, TReader& Reader)
    : TMyFormTextPart(Parent, Reader), FVarName(Reader.ReadString())
{
}

TMyFormTextFunction::TMyFormTextFunction(TMyFormTextParagraph* Parent, TReader& Reader)
    : TMyFormTextPart(Parent, Reader), FFuncText(Reader.ReadString())
{
}

// --- paragraphs ---

void TMyFormTextParagraph::WriteAttributes(TWriter& Writer) const
{
    // This true is the paragraph marker that the loop in TMyFormText::Read consumes before it
    // constructs the paragraph.
    Writer.WriteBoolean(true);
    Writer.WriteInteger(int32_t(FJustification));
    Writer.WriteFloat(FMarginTop);
    Writer.WriteFloat(FMarginBottom);
    Writer.WriteFloat(FIndentFirst);
    Writer.WriteFloat(FIndentLeft);
    Writer.WriteFloat(FIndentRight);
    Writer.WriteInteger(int32_t(FLineDistance));
    Writer.WriteFloat(FProportional);
    Writer.WriteFloat(FMinLineHeight);
    Writer.WriteFloat(FLeading);
    Writer.WriteInteger(int64_t(FBackColor));
}

void TMyFormTextParagraph::Write(TWriter& Writer) const
{
    WriteAttributes(Writer);
    for (const auto& part : FParts)
        part->Write(Writer);
    // Ends this paragraph's list of runs.
    Writer.WriteBoolean(false);
}

TMyFormTextParagraph::TMyFormTextParagraph(TMyFormText* Parent, TReader& Reader) : FParent(Parent)
{
    // The caller has already consumed the paragraph's leading true, so the stream starts at the
    // justification here.
    FJustification = TBTJustification(ReadOrdinal(Reader, 5));
    FMarginTop = ReadSingleIn(Reader, -MaxLength, MaxLength);
    FMarginBottom = ReadSingleIn(Reader, -MaxLength, MaxLength);
    FIndentFirst = ReadSingleIn(Reader, -MaxLength, MaxLength);
    FIndentLeft = ReadSingleIn(Reader, -MaxLength, MaxLength);
    FIndentRight = ReadSingleIn(Reader, -MaxLength, MaxLength);
    FLineDistance = TMyFormTextLineDistance(ReadOrdinal(Reader, MyFormTextLineDistanceCount));
    FProportional = ReadSingleIn(Reader, 0, MaxProportional);
    FMinLineHeight = ReadSingleIn(Reader, 0, MaxLength);
    FLeading = ReadSingleIn(Reader, -MaxLength, MaxLength);
    FBackColor = ReadColor(Reader);
    while (Reader.ReadBoolean()) {
        // Version 1 stored the kind as a boolean (variable or plain run); version 2 stores 0 for
        // plain, 1 for a variable and 2 for a function; any other kind raises a read error.
        int32_t kind = 0;
        if (FormTextReadVersion == 1)
            kind = Reader.ReadBoolean() ? 1 : 0;
        else
            kind = Reader.ReadInteger();
        switch (kind) {
        case 0:
            AddPart(std::make_unique<TMyFormTextPart>(this, Reader));
            break;
        case 1:
            AddPart(std::make_unique<TMyFormTextVariable>(this, Reader));
            break;
        case 2:
            AddPart(std::make_unique<TMyFormTextFunction>(this, Reader));
            break;
        default:
            RaiseReadError();
        }
    }
}

// --- document ---

void TMyFormText::Write(TWriter& Writer) const
{
    Writer.WriteInteger(FormTextVersion);
    for (const auto& para : FParagraphs)
        para->Write(Writer);
    Writer.WriteBoolean(false);
}

bool TMyFormText::Read(TReader& Reader)
{
    // The old paragraphs are dropped before reading. A version outside 1 to 2 therefore leaves an
    // empty document, and a failure mid-stream keeps the paragraphs read before it.
    FParagraphs.clear();
    try {
        FormTextReadVersion = Reader.ReadInteger();
        if (FormTextReadVersion < 1 || FormTextReadVersion > FormTextVersion)
            return false;
        while (Reader.ReadBoolean())
            AddPara(std::make_unique<TMyFormTextParagraph>(this, Reader));
    } catch (const Exception&) {
        return false;
    }
    return true;
}

// --- start-up ---

void InitFormText()
{
    FormTextFonts = std::make_unique<TMyFormTextFonts>();
    FormTextMatrix = std::make_unique<TGPMatrix>();
    InitFormTextMarks();
    // The registered id stays in FormTextClipboardFormat for the rest of the session.
    FormTextClipboardFormat = RegisterClipboardFormat(QStringLiteral("QMR: FormText"));
}

void DoneFormText()
{
    DoneFormTextMarks();
    FormTextMatrix.reset();
    FormTextFonts.reset();
}
