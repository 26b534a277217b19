/*
 * Holds a formatted text as a document of paragraphs, each paragraph made of runs
 * (TMyFormTextPart). Each run carries its text, its own font and colour attributes, and a
 * terminator telling what follows it: nothing, a space, a line return, the paragraph end or a
 * placeholder break. Attributes left unset fall back to the document's default font and colour,
 * and fonts are resolved through the shared FormTextFonts cache. Editing works on 1-based
 * character indexes and splits, merges and deletes runs and paragraphs. Variable and function
 * placeholders are whole runs whose text is FormTextPlaceholder, and their values come from the
 * document's request callbacks. SetText parses a plain string into this structure.
 */
#include "text/form_text.h"

#include "text/form_text_fonts.h"
#include "text/form_text_range.h"

#include "platform/gdiplus/gp_font.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

bool IsSeparator(QChar c)
{
    // Carriage return, space and hyphen end a word; both the word count and the word splitting
    // rely on this set.
    return c == QChar(13) || c == QLatin1Char(' ') || c == QLatin1Char('-');
}

// Spaces and control characters at both ends.
QString TrimText(const QString& s)
{
    // Every code point up to 32 counts as trimmable, so control characters are removed along with
    // spaces.
    int b = 0;
    int e = int(s.size());
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    return s.mid(b, e - b);
}

}  // namespace

// --- run ---

TMyFormTextPart::TMyFormTextPart(TMyFormTextParagraph* Parent, TMFTTerminator Terminator)
    : FParent(Parent), FTerminator(Terminator)
{
    FRegion.MakeEmpty();
}

TMyFormTextPart::TMyFormTextPart(TMyFormTextParagraph* Parent, const TMyFormTextPart& Source)
    : TMyFormTextPart(Parent, Source.FTerminator)
{
    CopyAttributes(Source);
}

TMyFormTextPart::TMyFormTextPart(TMyFormTextParagraph* Parent, TMyFormTextPart& Source, int SubPartIdx, int CharIdx)
    : TMyFormTextPart(Parent, Source)
{
    // CurrentIndex is 1-based; cut is held at 1 or more so the whole text moves when the index is
    // 0. Example: text "ab cd", first sub-part of length 3, SubPartIdx 1 and CharIdx 0 give cut 4,
    // so the new run holds "cd".
    const int cut = std::max(1, Source.CurrentIndex(SubPartIdx, CharIdx));
    FText = Source.FText.mid(cut - 1);
    QString head = Source.FText.left(cut - 1);
    // The new run keeps the source's former terminator, taken over by the delegated constructor,
    // while the source's trailing space becomes a Space terminator; in the example above the
    // source is left as "ab" with Space.
    if (head.endsWith(QLatin1Char(' '))) {
        head.chop(1);
        Source.FTerminator = mfttSpace;
    } else {
        Source.FTerminator = mfttNone;
    }
    Source.FText = head;
}

TMyFormTextPart::TMyFormTextPart(TMyFormTextParagraph* Parent, const TMyFormTextPart& Source, QChar Ch)
    : TMyFormTextPart(Parent, Source)
{
    // A space becomes only the terminator, and the text stays empty.
    if (Ch == QLatin1Char(' ')) {
        FTerminator = mfttSpace;
    } else {
        FText = QString(Ch);
        FTerminator = mfttNone;
    }
}

TMyFormTextPart::~TMyFormTextPart() = default;

void TMyFormTextPart::CopyAttributes(const TMyFormTextPart& Source)
{
    // Only formatting is copied; text, terminator, sub-parts and region stay as they are.
    FFont = Source.FFont;
    FSmallFont = Source.FSmallFont;
    FFontName = Source.FFontName;
    FFontSize = Source.FFontSize;
    FBold = Source.FBold;
    FItalic = Source.FItalic;
    FFontColor = Source.FFontColor;
    FUppercase = Source.FUppercase;
    FSmallCaps = Source.FSmallCaps;
    FUnderline = Source.FUnderline;
    FUnderWord = Source.FUnderWord;
    FUnderColor = Source.FUnderColor;
    FBackColor = Source.FBackColor;
}

void TMyFormTextPart::CopyFrom(const TMyFormTextPart& Source)
{
    CopyAttributes(Source);
    FText = Source.FText;
    FTerminator = Source.FTerminator;
}

std::unique_ptr<TMyFormTextPart> TMyFormTextPart::Clone(TMyFormTextParagraph* Parent) const
{
    auto part = std::make_unique<TMyFormTextPart>(Parent, mfttNone);
    part->CopyFrom(*this);
    return part;
}

TMyFormText* TMyFormTextPart::Document() const
{
    return FParent ? FParent->Parent() : nullptr;
}

QString TMyFormTextPart::AsString() const
{
    return GetText();
}

QString TMyFormTextPart::GetText() const
{
    // A Return adds "\n" and a ParaEnd adds "\r\n"; a placeholder break and None add nothing.
    switch (FTerminator) {
    case mfttSpace:
        return FText + QLatin1Char(' ');
    case mfttReturn:
        return FText + QLatin1Char('\n');
    case mfttParaEnd:
        return FText + QStringLiteral("\r\n");
    default:
        return FText;
    }
}

bool TMyFormTextPart::HasSameAttributes(const TMyFormTextPart& TextPart) const
{
    // A placeholder passed as TextPart never matches, so neither Append nor ReduceTextParts merges
    // plain text into it. Fonts are compared as cache objects, not by name.
    return !TextPart.IsPlaceholder() && FBold == TextPart.FBold && FItalic == TextPart.FItalic &&
           FUppercase == TextPart.FUppercase && FSmallCaps == TextPart.FSmallCaps &&
           FUnderline == TextPart.FUnderline && FUnderWord == TextPart.FUnderWord &&
           FUnderColor == TextPart.FUnderColor && FFontColor == TextPart.FFontColor &&
           FBackColor == TextPart.FBackColor && FFont == TextPart.FFont;
}

void TMyFormTextPart::SetText(const QString& Text, TMFTTerminator Terminator)
{
    FText = Text;
    FTerminator = Terminator;
}

void TMyFormTextPart::SetDefault()
{
    FFontName.clear();
    FFontSize = FormTextUnset;
    FBold = bsIndefinite;
    FItalic = bsIndefinite;
    FFontColor = 0;
    FUppercase = false;
    FSmallCaps = false;
    FUnderline = mftuNone;
    FUnderWord = false;
    FUnderColor = 0;
    FBackColor = 0;
}

void TMyFormTextPart::SetFontName(const QString& Value)
{
    const TMyFormText* doc = Document();
    // A value equal to the document default is stored as unset, so the run follows later changes
    // to the default font.
    const bool isDefault = doc && doc->DefaultFont() && Value == doc->DefaultFont()->Fontname();
    FFontName = isDefault ? QString() : Value;
}

void TMyFormTextPart::SetFontSize(float Value)
{
    const TMyFormText* doc = Document();
    const bool isDefault = doc && doc->DefaultFont() && Value == doc->DefaultFont()->FontSize();
    FFontSize = isDefault ? FormTextUnset : Value;
}

void TMyFormTextPart::SetBold(TBoolState Value)
{
    const TMyFormText* doc = Document();
    const bool isDefault = doc && doc->DefaultFont() && Value == (doc->DefaultFont()->Bold() ? bsTrue : bsFalse);
    FBold = isDefault ? bsIndefinite : Value;
}

void TMyFormTextPart::SetItalic(TBoolState Value)
{
    const TMyFormText* doc = Document();
    const bool isDefault =
        doc && doc->DefaultFont() && Value == (doc->DefaultFont()->Italic() ? bsTrue : bsFalse);
    FItalic = isDefault ? bsIndefinite : Value;
}

void TMyFormTextPart::SetFontColor(uint32_t Value)
{
    const TMyFormText* doc = Document();
    // Colour 0 means unset here, so the default colour is stored as 0.
    FFontColor = doc && Value == doc->DefaultColor() ? 0 : Value;
}

int TMyFormTextPart::GetTextLength() const
{
    // A Space or a Return counts as one character; ParaEnd and the placeholder break add none.
    return int(FText.size()) + (FTerminator == mfttSpace || FTerminator == mfttReturn ? 1 : 0);
}

int TMyFormTextPart::CurrentIndex(int SubPartIdx, int CharIdx) const
{
    // In an empty run only a Space terminator gives a position, CharIdx + 1; otherwise the
    // position is 0.
    if (FText.isEmpty())
        return FTerminator == mfttSpace ? CharIdx + 1 : 0;
    // Example: sub-parts of lengths 3 and 4, with SubPartIdx 1 and CharIdx 2, give 2 + 1 + 3 = 6.
    int index = CharIdx + 1;
    for (int i = 0; i < SubPartIdx && i < SubPartsCount(); ++i)
        index += FSubParts[size_t(i)]->GetTextLength();
    return index;
}

void TMyFormTextPart::InsertChar(int Index, QChar Ch)
{
    const bool space = Ch == QLatin1Char(' ');
    // A space typed into an empty run becomes its terminator, unless that run ends the paragraph.
    if (FText.isEmpty() && space && FTerminator != mfttParaEnd) {
        FTerminator = mfttSpace;
        return;
    }
    // Appending past the end: with "ab" and Space, inserting 'c' gives "ab c" with no terminator,
    // because the space moves into the text ahead of the new character.
    if (Index > GetTextLength()) {
        if (space && FTerminator == mfttNone) {
            FTerminator = mfttSpace;
        } else if (!space && FTerminator == mfttSpace) {
            FTerminator = mfttNone;
            FText += QLatin1Char(' ');
            FText += Ch;
        } else {
            FText += Ch;
        }
        return;
    }
    // The index is 1-based, so Index 1 inserts before the first character.
    FText.insert(std::max(0, Index - 1), Ch);
}

void TMyFormTextPart::DeleteChar(int Index)
{
    if (Index >= 1 && Index <= FText.size())
        FText.remove(Index - 1, 1);
}

void TMyFormTextPart::DeleteChars(int IdxS, int IdxE)
{
    // An IdxE past the text cuts everything from IdxS on and drops a Space terminator; otherwise
    // IdxE - IdxS characters go, so "abcdef" with 2 and 4 becomes "adef".
    IdxS = std::max(1, IdxS);
    if (IdxE > FText.size()) {
        FText.truncate(IdxS - 1);
        if (FTerminator == mfttSpace)
            FTerminator = mfttNone;
        return;
    }
    if (IdxE > IdxS)
        FText.remove(IdxS - 1, IdxE - IdxS);
}

// Sub-parts are moved and re-parented; this run's Space or Return is written into the text as ' '
// or CR before the other text is added, and the result takes the other run's terminator.
void TMyFormTextPart::Append(TMyFormTextPart& TextPart)
{
    for (auto& sub : TextPart.FSubParts) {
        sub->FParent = this;
        FSubParts.push_back(std::move(sub));
    }
    TextPart.FSubParts.clear();
    if (FTerminator == mfttSpace)
        FText += QLatin1Char(' ');
    else if (FTerminator == mfttReturn)
        FText += QChar(13);
    FText += TextPart.FText;
    FTerminator = TextPart.FTerminator;
}

void TMyFormTextPart::ChangeFont()
{
    // Only the four font attributes are reset to unset; colours, case and underline stay.
    FFontName.clear();
    FFontSize = FormTextUnset;
    FBold = bsIndefinite;
    FItalic = bsIndefinite;
}

QString TMyFormTextPart::AktFontName() const
{
    if (!FFontName.isEmpty())
        return FFontName;
    const TMyFormText* doc = Document();
    return doc && doc->DefaultFont() ? doc->DefaultFont()->Fontname() : QString();
}

float TMyFormTextPart::AktFontSize() const
{
    // A size counts as set only when it is finite, so FormTextUnset falls back to the default.
    if (std::isfinite(FFontSize))
        return FFontSize;
    const TMyFormText* doc = Document();
    return doc && doc->DefaultFont() ? doc->DefaultFont()->FontSize() : 0.0f;
}

bool TMyFormTextPart::AktBold() const
{
    if (FBold != bsIndefinite)
        return FBold == bsTrue;
    const TMyFormText* doc = Document();
    return doc && doc->DefaultFont() && doc->DefaultFont()->Bold();
}

bool TMyFormTextPart::AktItalic() const
{
    if (FItalic != bsIndefinite)
        return FItalic == bsTrue;
    const TMyFormText* doc = Document();
    return doc && doc->DefaultFont() && doc->DefaultFont()->Italic();
}

uint32_t TMyFormTextPart::AktFontColor() const
{
    // Without a document, an unset colour gives opaque black.
    if (FFontColor != 0)
        return FFontColor;
    const TMyFormText* doc = Document();
    return doc ? doc->DefaultColor() : 0xFF000000;
}

uint32_t TMyFormTextPart::AktUnderlineColor() const
{
    return FUnderColor != 0 ? FUnderColor : AktFontColor();
}

void TMyFormTextPart::ResolveFont()
{
    const TMyFormText* doc = Document();
    TMyFormTextFont* def = doc ? doc->DefaultFont() : nullptr;
    // A run with all four font attributes unset shares the document's default font object; any
    // other run gets a cache font built from the resolved attributes.
    if (FFontName.isEmpty() && !std::isfinite(FFontSize) && FBold == bsIndefinite && FItalic == bsIndefinite && def) {
        FFont = def;
        return;
    }
    FFont = FormTextFonts->GetFont(AktFontName(), AktFontSize(), AktBold(), AktItalic());
}

bool TMyFormTextPart::HasGlyph(QChar Ch) const
{
    return FFont && FFont->HasGlyph(Ch);
}

QChar TMyFormTextPart::GetLastChar() const
{
    // Only the last sub-part's terminator is checked, while the character returned is this run's
    // last text character.
    if (FSubParts.empty())
        return QChar();
    switch (FSubParts.back()->FTerminator) {
    case mfttNone:
        return FText.isEmpty() ? QChar() : FText.back();
    case mfttSpace:
        return QLatin1Char(' ');
    default:
        return QChar();
    }
}

QChar TMyFormTextPart::GetKerningChar(const TMyFormTextPart* NextPart) const
{
    // Returns the last text character only when the last sub-part has no terminator and the next
    // run has the same font name and size, back colour and case settings; otherwise it returns a
    // null character.
    if (!NextPart || FSubParts.empty() || FSubParts.back()->FTerminator != mfttNone || FText.isEmpty())
        return QChar();
    if (!FFont || !NextPart->FFont || FFont->Fontname() != NextPart->FFont->Fontname() ||
        FFont->FontSize() != NextPart->FFont->FontSize())
        return QChar();
    if (FBackColor != NextPart->FBackColor || FUppercase != NextPart->FUppercase ||
        FSmallCaps != NextPart->FSmallCaps)
        return QChar();
    return FText.back();
}

int TMyFormTextPart::GetMaxSubPart(int& CharIdx) const
{
    const int len = int(FText.size());
    int count = 1;
    int last = 0;
    // A separator in the final position does not start a new word. Example: "ab cd" has its
    // separator at position 2, so count is 2, last is 3 and CharIdx is 5 - 3 = 2.
    for (int i = 1; i <= len - 1; ++i) {
        if (IsSeparator(FText[i - 1])) {
            ++count;
            last = i;
        }
    }
    CharIdx = len - last;
    return count;
}

int TMyFormTextPart::GetPartIdx() const
{
    // A run with no paragraph, or one missing from its paragraph's list, reports -1.
    if (!FParent)
        return -1;
    for (int i = 0; i < FParent->PartsCount(); ++i)
        if (FParent->GetPart(i) == this)
            return i;
    return -1;
}

bool TMyFormTextPart::IsLineEnd() const
{
    return !FSubParts.empty() && FSubParts.back()->IsLineEnd();
}

// --- placeholders ---

TMyFormTextVariable::TMyFormTextVariable(TMyFormTextParagraph* Parent, const TMyFormTextPart& Source,
                                         const QString& VarName)
    : TMyFormTextPart(Parent, Source), FVarName(VarName)
{
    // The run's text is the placeholder with a break terminator; the variable name is kept apart
    // and shown only by AsString.
    SetText(QString(FormTextPlaceholder), mfttVarBreak);
}

std::unique_ptr<TMyFormTextPart> TMyFormTextVariable::Clone(TMyFormTextParagraph* Parent) const
{
    auto part = std::make_unique<TMyFormTextVariable>(Parent, *this, FVarName);
    part->CopyFrom(*this);
    return part;
}

QString TMyFormTextVariable::AsString() const
{
    // The name is shown between U+00AB and U+00BB; in SetText a variable opens at U+00BB and
    // closes at U+00AB.
    return QChar(0x00AB) + FVarName + QChar(0x00BB);
}

TMyFormTextFunction::TMyFormTextFunction(TMyFormTextParagraph* Parent, const TMyFormTextPart& Source,
                                         const QString& FuncText)
    : TMyFormTextPart(Parent, Source), FFuncText(FuncText)
{
    SetText(QString(FormTextPlaceholder), mfttVarBreak);
}

std::unique_ptr<TMyFormTextPart> TMyFormTextFunction::Clone(TMyFormTextParagraph* Parent) const
{
    auto part = std::make_unique<TMyFormTextFunction>(Parent, *this, FFuncText);
    part->CopyFrom(*this);
    return part;
}

// --- paragraph ---

TMyFormTextParagraph::TMyFormTextParagraph(TMyFormText* Parent, bool CreatePart) : FParent(Parent)
{
    // With CreatePart set, the paragraph starts with one empty run that ends the paragraph.
    if (CreatePart)
        AddPart(std::make_unique<TMyFormTextPart>(this, mfttParaEnd));
}

TMyFormTextParagraph::TMyFormTextParagraph(const TMyFormTextParagraph& Source)
    : TObject(), FParent(Source.FParent)
{
    // The copy takes the paragraph attributes and the parent, but no runs.
    CopyAttributes(Source);
}

TMyFormTextParagraph::TMyFormTextParagraph(TMyFormTextParagraph& Source, int PartIdx, int SubPartIdx, int CharIdx)
    : TMyFormTextParagraph(Source)
{
    // This new paragraph receives the tail, and Source keeps everything before the split point.
    if (Source.GetPart(PartIdx)->IsPlaceholder()) {
        // A placeholder moves whole; the head ends in an empty run of its
        // attributes.
        auto end = std::make_unique<TMyFormTextPart>(&Source, *Source.GetPart(PartIdx));
        end->SetTerminator(mfttParaEnd);
        while (Source.PartsCount() > PartIdx)
            AddPart(Source.TakePart(PartIdx));
        Source.AddPart(std::move(end));
        return;
    }
    TMyFormTextPart& cut = *Source.GetPart(PartIdx);
    // The split run's tail starts this paragraph and the runs after it follow.
    AddPart(std::make_unique<TMyFormTextPart>(this, cut, SubPartIdx, CharIdx));
    // This must come after the split constructor, which has just set the source's terminator to
    // None or Space; the cut run then ends the source paragraph.
    cut.FTerminator = mfttParaEnd;
    while (Source.PartsCount() > PartIdx + 1)
        AddPart(Source.TakePart(PartIdx + 1));
}

TMyFormTextParagraph::~TMyFormTextParagraph() = default;

std::unique_ptr<TMyFormTextParagraph> TMyFormTextParagraph::Clone(TMyFormText* Parent,
                                                                  const TMyFormTextParagraph& Source)
{
    auto para = std::make_unique<TMyFormTextParagraph>(Parent, false);
    para->CopyAttributes(Source);
    for (const auto& part : Source.FParts)
        para->AddPart(part->Clone(para.get()));
    return para;
}

void TMyFormTextParagraph::CopyAttributes(const TMyFormTextParagraph& Source)
{
    FJustification = Source.FJustification;
    FMarginTop = Source.FMarginTop;
    FMarginBottom = Source.FMarginBottom;
    FIndentFirst = Source.FIndentFirst;
    FIndentLeft = Source.FIndentLeft;
    FIndentRight = Source.FIndentRight;
    FLineDistance = Source.FLineDistance;
    FProportional = Source.FProportional;
    FMinLineHeight = Source.FMinLineHeight;
    FLeading = Source.FLeading;
    FBackColor = Source.FBackColor;
}

int TMyFormTextParagraph::GetParaIdx() const
{
    return FParent ? FParent->IndexOfPara(this) : -1;
}

TMyFormTextPart* TMyFormTextParagraph::AddPart(std::unique_ptr<TMyFormTextPart> Part)
{
    // Re-parenting is needed so that Document() and the Akt getters resolve through this
    // paragraph.
    Part->FParent = this;
    FParts.push_back(std::move(Part));
    return FParts.back().get();
}

TMyFormTextPart* TMyFormTextParagraph::InsertPart(int Index, std::unique_ptr<TMyFormTextPart> Part)
{
    Part->FParent = this;
    // Out-of-range indexes are clamped, so any Index inserts at the front or the end.
    const int at = std::clamp(Index, 0, PartsCount());
    return FParts.insert(FParts.begin() + at, std::move(Part))->get();
}

std::unique_ptr<TMyFormTextPart> TMyFormTextParagraph::TakePart(int Index)
{
    // A bad index throws std::out_of_range from at().
    std::unique_ptr<TMyFormTextPart> part = std::move(FParts.at(size_t(Index)));
    FParts.erase(FParts.begin() + Index);
    return part;
}

QString TMyFormTextParagraph::AsString() const
{
    QString s;
    for (const auto& part : FParts)
        s += part->AsString();
    return s;
}

int TMyFormTextParagraph::CharCount() const
{
    int n = 0;
    for (const auto& part : FParts)
        n += part->GetTextLength();
    return n;
}

void TMyFormTextParagraph::Append(TMyFormTextParagraph& Paragraph)
{
    int first = 0;
    if (!FParts.empty()) {
        TMyFormTextPart& last = *FParts.back();
        // Terminators ordered after mfttSpace (line return, paragraph end, placeholder break)
        // become None, so the joined text runs on without a break.
        if (last.FTerminator > mfttSpace)
            last.FTerminator = mfttNone;
        // A first incoming run with the same attributes is merged into this paragraph's last run;
        // the rest move over and Paragraph is left with no runs.
        if (!Paragraph.FParts.empty() && last.HasSameAttributes(*Paragraph.FParts.front())) {
            last.Append(*Paragraph.FParts.front());
            first = 1;
        }
    }
    for (int i = first; i < Paragraph.PartsCount(); ++i)
        AddPart(std::move(Paragraph.FParts[size_t(i)]));
    Paragraph.FParts.clear();
}

void TMyFormTextParagraph::DeleteRange(int& FromPartIdx, int FromTextIdx, int ToPartIdx, int ToTextIdx)
{
    TMyFormTextPart& f = *GetPart(FromPartIdx);
    // Starting behind the run's separator leaves the run as it is.
    const int length = f.GetTextLength();
    // Example: run "abc" with Space has length 4; FromTextIdx 2 keeps "a" with no terminator,
    // while FromTextIdx 5 leaves the run untouched.
    if (FromTextIdx <= length) {
        f.DeleteChars(FromTextIdx, std::numeric_limits<int>::max());
        if (f.FText.endsWith(QLatin1Char(' '))) {
            f.FText.chop(1);
            f.FTerminator = mfttSpace;
        } else if (FromTextIdx < length) {
            f.FTerminator = mfttNone;
        }
    }
    const bool fKept = !f.FText.isEmpty();
    // Runs between the two ends are erased, along with either end that was emptied, but the loop
    // always leaves at least one run.
    const int firstDel = fKept ? FromPartIdx + 1 : FromPartIdx;
    TMyFormTextPart& t = *GetPart(ToPartIdx);
    t.DeleteChars(1, ToTextIdx);
    const int lastDel = t.FText.isEmpty() ? ToPartIdx : ToPartIdx - 1;
    for (int i = lastDel; i >= firstDel && PartsCount() > 1; --i)
        FParts.erase(FParts.begin() + i);
    // When the first run is removed, FromPartIdx moves back so it still points at a run before the
    // cut.
    if (!fKept && FromPartIdx > 0)
        --FromPartIdx;
}

void TMyFormTextParagraph::DeleteTextPart(int Index)
{
    // Index 0 is never deleted, so a paragraph keeps its first run.
    if (Index > 0 && Index < PartsCount())
        FParts.erase(FParts.begin() + Index);
}

std::unique_ptr<TMyFormTextPart> TMyFormTextParagraph::RemovePart(int Index)
{
    return TakePart(Index);
}

int TMyFormTextParagraph::SplitAtOffset(int Offset)
{
    int start = 0;
    for (int i = 0; i < PartsCount(); ++i) {
        // Returns the index of the run that begins at Offset. Example: with runs "ab " and "cde",
        // Offset 4 splits the second run into "c" and "de" and returns 2. Placeholders are not
        // split.
        if (Offset <= start)
            return i;
        TMyFormTextPart& part = *GetPart(i);
        const int len = part.GetTextLength();
        if (Offset < start + len && !part.IsPlaceholder()) {
            InsertPart(i + 1, std::make_unique<TMyFormTextPart>(this, part, 0, Offset - start));
            return i + 1;
        }
        start += len;
    }
    return PartsCount();
}

bool TMyFormTextParagraph::NeedsReduce() const
{
    for (int i = 0; i + 1 < PartsCount(); ++i) {
        const TMyFormTextPart& part = *FParts[size_t(i)];
        // Uses the same tests as ReduceTextParts without changing anything; the last run is never
        // checked as the first of a pair.
        if ((part.FTerminator == mfttNone && part.FText.isEmpty()) || part.HasSameAttributes(*FParts[size_t(i) + 1]))
            return true;
    }
    return false;
}

void TMyFormTextParagraph::InsertAfterPart(int& PartIdx, int& SubPartIdx, int& CharIdx)
{
    TMyFormTextPart& source = *GetPart(PartIdx);
    InsertPart(PartIdx + 1, std::make_unique<TMyFormTextPart>(this, source, SubPartIdx, CharIdx));
    PartIdx += 1;
    SubPartIdx = 0;
    CharIdx = 0;
}

void TMyFormTextParagraph::InsertBeforePart(int& PartIdx, int& SubPartIdx, int& CharIdx)
{
    const TMyFormTextPart& part = *GetPart(PartIdx);
    // When the position is already at the run's end, nothing is split and the caller only moves on
    // to the next run.
    const bool atEnd = part.SubPartsCount() == 0 ||
                       (SubPartIdx >= part.SubPartsCount() - 1 &&
                        CharIdx >= part.GetSubPart(part.SubPartsCount() - 1)->CharCount());
    if (!atEnd) {
        TMyFormTextPart& source = *GetPart(PartIdx);
        InsertPart(PartIdx + 1, std::make_unique<TMyFormTextPart>(this, source, SubPartIdx, CharIdx));
        if (FParent)
            FParent->FormatText();
    }
    PartIdx += 1;
    SubPartIdx = 0;
    CharIdx = 0;
}

void TMyFormTextParagraph::ReduceTextParts()
{
    // Runs backwards, so erasing at i or i + 1 leaves the indexes not yet visited valid; the last
    // run is never removed for being empty, and a merged run takes the later run's terminator.
    for (int i = PartsCount() - 2; i >= 0; --i) {
        TMyFormTextPart& part = *FParts[size_t(i)];
        if (part.FTerminator == mfttNone && part.FText.isEmpty()) {
            FParts.erase(FParts.begin() + i);
            continue;
        }
        TMyFormTextPart& next = *FParts[size_t(i) + 1];
        if (part.HasSameAttributes(next)) {
            if (part.FTerminator == mfttSpace)
                part.FText += QLatin1Char(' ');
            else if (part.FTerminator == mfttReturn)
                part.FText += QChar(13);
            part.FText += next.FText;
            part.FTerminator = next.FTerminator;
            FParts.erase(FParts.begin() + i + 1);
        }
    }
}

void TMyFormTextParagraph::SeparateTextPart(int& PartIdx, int& SubPartIdx)
{
    TMyFormTextPart& part = *GetPart(PartIdx);
    const QString text = part.FText;
    // Each word starts behind the separator of the one before.
    std::vector<int> starts{0};
    // A separator in the last position does not start a word, just as in GetMaxSubPart.
    for (int i = 0; i + 1 < text.size(); ++i)
        if (IsSeparator(text[i]))
            starts.push_back(i + 1);
    if (part.IsPlaceholder() || starts.size() < 2) {
        SubPartIdx = 0;
        return;
    }
    const int word = std::clamp(SubPartIdx, 0, int(starts.size()) - 1);
    const bool lastWord = word == int(starts.size()) - 1;
    const int s = starts[size_t(word)];
    const int e = lastWord ? int(text.size()) : starts[size_t(word) + 1];
    auto endOf = [&](int sepAt) { return text[sepAt] == QLatin1Char(' ') ? mfttSpace : mfttNone; };
    QString wordText = text.mid(s, e - s);
    if (!lastWord && wordText.endsWith(QLatin1Char(' ')))
        wordText.chop(1);
    const TMFTTerminator former = part.FTerminator;
    // Example: "ab cd ef" with SubPartIdx 1 becomes "ab" with Space, "cd" with Space, and "ef"
    // with the old terminator; PartIdx then points at "cd".
    if (word > 0) {
        auto w = std::make_unique<TMyFormTextPart>(this, part);
        w->SetText(wordText, former);
        InsertPart(PartIdx + 1, std::move(w));
        ++PartIdx;
    }
    if (!lastWord) {
        auto rest = std::make_unique<TMyFormTextPart>(this, part);
        rest->SetText(text.mid(e), former);
        InsertPart(PartIdx + 1, std::move(rest));
        GetPart(PartIdx)->FTerminator = endOf(e - 1);
    }
    if (word == 0) {
        part.FText = wordText;
    } else {
        QString head = text.left(s);
        if (head.endsWith(QLatin1Char(' ')))
            head.chop(1);
        part.FText = head;
        part.FTerminator = endOf(s - 1);
    }
    SubPartIdx = 0;
}

// --- document ---

TMyFormText::TMyFormText() : FSelRange(std::make_unique<TMyFormEditRange>(this)) {}

// A new document has one paragraph with one empty run and follows colour changes of its default
// font.
TMyFormText::TMyFormText(const TGPFontInfo& FontInfo)
    : FDefaultFont(FormTextFonts->GetFont(FontInfo)),
      FDefaultColor(FontInfo.Color()),
      FSelRange(std::make_unique<TMyFormEditRange>(this))
{
    AddPara(std::make_unique<TMyFormTextParagraph>(this, true));
    HookDefaultFont();
}

TMyFormText::TMyFormText(const QString& FontName, float FontSize, bool Bold, bool Italic)
    : FDefaultFont(FormTextFonts->GetFont(FontName, FontSize, Bold, Italic)),
      FDefaultColor(0xFF000000),
      FSelRange(std::make_unique<TMyFormEditRange>(this))
{
    AddPara(std::make_unique<TMyFormTextParagraph>(this, true));
    HookDefaultFont();
}

namespace {

QString FamilyOf(const TGPFont& Font)
{
    QString name;
    Font.Family().GetFamilyName(name);
    return name;
}

}  // namespace

// GDI+ style bit 1 is bold and bit 2 is italic.
TMyFormText::TMyFormText(const TGPFont& Font)
    : TMyFormText(FamilyOf(Font), Font.GetSize(), (Font.GetStyle() & 1) != 0, (Font.GetStyle() & 2) != 0)
{
}

TMyFormText::~TMyFormText()
{
    // The hook is removed only if this document still owns it, so a later document's hook on the
    // same font survives.
    UnhookDefaultFont();
}

namespace {

// Which document a cache font's colour event belongs to, so that a
// document only takes back a hook that is still its own.
std::map<const TMyFormTextFont*, const TMyFormText*>& HookOwners()
{
    // A cache font can be the default of several documents, but only the one that hooked it last
    // holds its colour event.
    static std::map<const TMyFormTextFont*, const TMyFormText*> owners;
    return owners;
}

}  // namespace

void TMyFormText::HookDefaultFont()
{
    if (!FDefaultFont)
        return;
    // The hook replaces any handler already on the shared font and records this document as its
    // owner.
    FDefaultFont->FontInfo().OnColorChanged = [this](TObject* Sender) { DefaultColorChanged(Sender); };
    HookOwners()[FDefaultFont] = this;
}

void TMyFormText::UnhookDefaultFont()
{
    if (!FDefaultFont)
        return;
    const auto it = HookOwners().find(FDefaultFont);
    if (it == HookOwners().end() || it->second != this)
        return;
    FDefaultFont->FontInfo().OnColorChanged = nullptr;
    HookOwners().erase(it);
}

void TMyFormText::DefaultColorChanged(TObject* Sender)
{
    // Only events from this document's own default font info update the stored colour.
    if (FDefaultFont && Sender == &FDefaultFont->FontInfo())
        FDefaultColor = FDefaultFont->FontInfo().Color();
}

void TMyFormText::Assign(const TMyFormText& Source)
{
    // The default font is shared by pointer and the paragraphs are deep-cloned; the hook is not
    // touched here.
    FDefaultFont = Source.FDefaultFont;
    FDefaultColor = Source.FDefaultColor;
    FParagraphs.clear();
    for (const auto& para : Source.FParagraphs)
        AddPara(TMyFormTextParagraph::Clone(this, *para));
}

void TMyFormText::SetOrgFormText(TMyFormText* OrgFormText)
{
    // The hook is removed before Assign may replace FDefaultFont, and is set again afterwards on
    // the font now in use.
    UnhookDefaultFont();
    FOrgFormText = OrgFormText;
    if (OrgFormText)
        Assign(*OrgFormText);
    HookDefaultFont();
}

void TMyFormText::UpdateOrgFormText()
{
    if (FOrgFormText)
        FOrgFormText->Assign(*this);
}

void TMyFormText::SetDefaultFont(TMyFormTextFont* Value)
{
    if (Value == FDefaultFont)
        return;
    UnhookDefaultFont();
    FDefaultFont = Value;
    if (FDefaultFont)
        FDefaultColor = FDefaultFont->FontInfo().Color();
    HookDefaultFont();
}

void TMyFormText::SetDefaultColor(uint32_t Value)
{
    FDefaultColor = Value;
    // The colour is also written into the cached font's own info, which other documents that use
    // this font share.
    if (FDefaultFont)
        FDefaultFont->FontInfo().SetColor(Value);
}

void TMyFormText::ChangeDefaultFont(const TGPFontInfo& FontInfo)
{
    // Only the default font and colour change, and the paragraphs are not touched.
    FDefaultFont = FormTextFonts->GetFont(FontInfo);
    FDefaultColor = FontInfo.Color();
}

TMyFormTextParagraph* TMyFormText::AddPara(std::unique_ptr<TMyFormTextParagraph> Para)
{
    Para->FParent = this;
    FParagraphs.push_back(std::move(Para));
    return FParagraphs.back().get();
}

TMyFormTextParagraph* TMyFormText::InsertPara(int Index, std::unique_ptr<TMyFormTextParagraph> Para)
{
    Para->FParent = this;
    const int at = std::clamp(Index, 0, ParaCount());
    return FParagraphs.insert(FParagraphs.begin() + at, std::move(Para))->get();
}

void TMyFormText::DeletePara(int Index)
{
    if (Index >= 0 && Index < ParaCount())
        FParagraphs.erase(FParagraphs.begin() + Index);
}

int TMyFormText::IndexOfPara(const TMyFormTextParagraph* Para) const
{
    for (int i = 0; i < ParaCount(); ++i)
        if (FParagraphs[size_t(i)].get() == Para)
            return i;
    return -1;
}

QString TMyFormText::AsString() const
{
    QString s;
    for (const auto& para : FParagraphs)
        s += para->AsString();
    return s;
}

QString TMyFormText::FirstLineText() const
{
    if (FParagraphs.empty())
        return QString();
    const QString s = FParagraphs.front()->AsString();
    const int cr = int(s.indexOf(QChar(13)));
    return cr < 0 ? s : s.left(cr);
}

bool TMyFormText::IsEmpty() const
{
    // Counts as empty only with one paragraph whose text is blank after trimming; zero paragraphs
    // do not count as empty.
    return ParaCount() == 1 && TrimText(FParagraphs.front()->AsString()).isEmpty();
}

void TMyFormText::SetText(const QString& Text, TBTJustification Justification)
{
    FParagraphs.clear();
    // An empty Text leaves the document with no paragraphs at all.
    if (Text.isEmpty())
        return;
    auto newPara = [&] {
        auto p = std::make_unique<TMyFormTextParagraph>(this, false);
        p->SetJustification(Justification);
        return p;
    };
    auto newRun = [&](TMyFormTextParagraph* p) { return std::make_unique<TMyFormTextPart>(p, mfttNone); };
    std::unique_ptr<TMyFormTextParagraph> para = newPara();
    std::unique_ptr<TMyFormTextPart> run = newRun(para.get());
    std::unique_ptr<TMyFormTextVariable> var;
    QString varText;  // what stood behind "»", kept for an unclosed variable
    bool brace = false;
    QString buffer;

    // An unclosed brace is put back literally, '{' followed by everything collected after it.
    auto flushBrace = [&] {
        if (brace) {
            run->FText += QLatin1Char('{') + buffer;
            brace = false;
        }
    };
    auto closeRun = [&] {
        // A trailing space becomes the run's Space terminator; a run with neither text nor
        // terminator is dropped, and a fresh run always replaces it.
        if (run->FText.endsWith(QLatin1Char(' '))) {
            run->FText.chop(1);
            run->FTerminator = mfttSpace;
        }
        if (!run->FText.isEmpty() || run->FTerminator != mfttNone)
            para->AddPart(std::move(run));
        run = newRun(para.get());
    };
    // An unclosed "»" at a paragraph end stays plain text.
    auto dropVariable = [&] {
        if (var) {
            run->FText += QChar(0x00BB) + varText;
            var.reset();
        }
    };
    // Each paragraph's final run carries ParaEnd, even when it is empty.
    auto endPara = [&] {
        dropVariable();
        flushBrace();
        run->FTerminator = mfttParaEnd;
        para->AddPart(std::move(run));
        AddPara(std::move(para));
    };

    for (const QChar c : Text) {
        // CR ends a paragraph and LF is skipped, so "a\r\nb" and "a\rb" both give two paragraphs.
        if (c == QChar(13)) {
            endPara();
            para = newPara();
            run = newRun(para.get());
        } else if (c == QChar(10)) {
            continue;
        } else if (var && c == QChar(0x00AB)) {
            para->AddPart(std::move(var));
            run = newRun(para.get());
        } else if (var) {
            var->SetVarName(var->VarName() + c);
            varText += c;
        } else if (c == QLatin1Char('{')) {
            buffer.clear();
            brace = true;
        } else if (c == QLatin1Char('}') && brace) {
            // Braces around text that OnFuncTextOK rejects stay literal, so "{x}" stays in the run
            // as "{x}".
            if (IsFuncText(buffer)) {
                // The function run copies the current run's attributes before closeRun hands that
                // run to the paragraph.
                auto func = std::make_unique<TMyFormTextFunction>(para.get(), *run, buffer);
                closeRun();
                para->AddPart(std::move(func));
            } else {
                run->FText += QLatin1Char('{') + buffer + QLatin1Char('}');
            }
            brace = false;
        } else if (c == QChar(0x00BB)) {
            flushBrace();
            // The variable run likewise takes the current run's attributes before closeRun; its
            // name then collects characters until U+00AB.
            var = std::make_unique<TMyFormTextVariable>(para.get(), *run, QString());
            varText.clear();
            closeRun();
        } else if (brace) {
            buffer += c;
        } else {
            run->FText += c;
        }
    }
    // The last paragraph is always closed, so text without a final CR still ends in a paragraph.
    endPara();
}

void TMyFormText::DeleteRange(int FromPara, int FromPart, int FromTextIdx, int ToPara, int ToPart, int ToTextIdx)
{
    // Only ranges across paragraphs are handled; ranges inside one paragraph go to the paragraph's
    // own DeleteRange.
    if (FromPara < 0 || ToPara >= ParaCount() || FromPara >= ToPara)
        return;
    TMyFormTextParagraph& first = *GetPara(FromPara);
    {
        TMyFormTextPart& f = *first.GetPart(FromPart);
        // The first paragraph keeps its text before FromTextIdx and drops every run after
        // FromPart.
        f.DeleteChars(FromTextIdx, std::numeric_limits<int>::max());
        if (f.FText.endsWith(QLatin1Char(' '))) {
            f.FText.chop(1);
            f.FTerminator = mfttSpace;
        } else {
            f.FTerminator = mfttNone;
        }
        if (first.PartsCount() > 1) {
            while (first.PartsCount() > FromPart + 1)
                first.FParts.pop_back();
            if (f.FText.isEmpty() && first.PartsCount() > 1)
                first.FParts.erase(first.FParts.begin() + FromPart);
        }
        first.ReduceTextParts();
    }
    TMyFormTextParagraph& last = *GetPara(ToPara);
    {
        TMyFormTextPart& t = *last.GetPart(ToPart);
        t.DeleteChars(1, ToTextIdx);
        // The last paragraph drops every run before ToPart and the deleted head of that run.
        last.FParts.erase(last.FParts.begin(), last.FParts.begin() + ToPart);
        if (t.FText.isEmpty() && t.FTerminator != mfttParaEnd && last.PartsCount() > 1)
            last.FParts.erase(last.FParts.begin());
        last.ReduceTextParts();
    }
    // What remains of the last paragraph joins the first, and the paragraphs after FromPara up to
    // ToPara are then deleted from the back.
    first.Append(last);
    for (int i = ToPara; i > FromPara; --i)
        DeletePara(i);
}

bool TMyFormText::HasSelRange() const
{
    return !FSelRange->IsEmpty();
}

void TMyFormText::SetStartPos(const TMyFormTextPos& CaretPos)
{
    FSelRange->SetStartPos(CaretPos);
}

void TMyFormText::SetEndPos(const TMyFormTextPos& CaretPos)
{
    FSelRange->SetEndPos(CaretPos);
}

QString TMyFormText::VarRequest(const QString& VarName)
{
    QString text;
    // Without a handler the value is an empty string, and IsFuncText gives false.
    if (OnVarRequest)
        OnVarRequest(this, VarName, text);
    return text;
}

QString TMyFormText::FuncRequest(const QString& FuncText)
{
    QString value;
    if (OnFuncRequest)
        OnFuncRequest(this, FuncText, value);
    return value;
}

bool TMyFormText::IsFuncText(const QString& FuncText)
{
    bool ok = false;
    if (OnFuncTextOK)
        OnFuncTextOK(this, FuncText, ok);
    return ok;
}
