/*
 * Lays plain text out in a rectangle and draws it through a GDI+-style graphics object.
 * TDTLineInfos splits the text into lines at carriage returns, and each TDTLineInfo splits its
 * line into TDTWordInfo words that carry their trailing spaces; every word is measured with one
 * typographic no-wrap format. PrepareDraw must run first, since measuring needs its graphics, font
 * and space width. Formatting breaks each too wide line, inserting the overflow as a new line
 * right after it in the shared pool, and chooses the gap per space and the x of each word;
 * PlaceBlock then sets the top and DrawAllLines draws the lines under a clip.
 */
#include "text/line_layout.h"

#include "drawing/gp_text_measure.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/vcl/format.h"

#include <limits>
#include <utility>
#include <vector>

namespace {

const QChar EllipsisChar = QChar(0x2026);
// The line pitch over the measured height of a blank.
constexpr float LinePitchFactor = 1.02931f;
// The gaps of a line may shrink by up to this part of a space.
constexpr float GapShrink = 0.2f;
// Height of the layout box in Fitted, large enough that only the width limits how many characters
// fit.
constexpr float UnlimitedHeight = 2147483648.0f;

// The break characters (BreakChars) that move to the next line with the
// rest of the word.
const QString BreakBeforeChars = QString::fromUtf8(" $({[<€");

// Trimmings that cut at words; a no-wrap line that overflows with one of them may still be
// justified.
bool WordTrimming(StringTrimming Trimming)
{
    return Trimming == StringTrimmingWord || Trimming == StringTrimmingEllipsisWord
        || Trimming == StringTrimmingEllipsisPath;
}

}  // namespace

// TDTWordInfo

TDTWordInfo::TDTWordInfo(const QString& Word, int32_t Spaces) : FWord(Word), FSpaces(Spaces)
{
    // Each replacement swaps one character for one, so FLength equals the typed length.
    FWord.replace(QChar(0x00A6), BreakMarkSoft);
    FWord.replace(QChar(0x00AC), BreakMarkHard);
    FLength = int32_t(FWord.size());
}

TDTWordInfo::TDTWordInfo(TDTLineInfos& Infos, TDTWordInfo& Source, int32_t WordBreak)
    : FWord(Source.FWord.left(WordBreak))
{
    // Source keeps its trailing spaces, so the head ends without any; a hyphen put in by
    // FindWordBreak is the head's last character.
    FLength = int32_t(FWord.size());
    Source.FWord = Source.FWord.mid(WordBreak);
    Source.FLength = int32_t(Source.FWord.size());
    MeasureWord(Infos);
    Source.MeasureWord(Infos);
}

TDTWordInfo::TDTWordInfo(const TDTWordInfo& Source)
    : TObject(),
      FWord(Source.FWord),
      FLength(Source.FLength),
      FSpaces(Source.FSpaces),
      FWidth(Source.FWidth),
      FOutWidth(Source.FOutWidth),
      FOutPosX(Source.FOutPosX)
{
}

// Returns the dropped count; OutWidth falls back to the bare text width.
int32_t TDTWordInfo::DelSpaces()
{
    const int32_t spaces = FSpaces;
    FSpaces = 0;
    FOutWidth = FWidth;
    return spaces;
}

float TDTWordInfo::MeasureWord(const TDTLineInfos& Infos)
{
    // Only the first FLength characters count, so a word cut by trimming is measured as it is
    // drawn.
    TGPRectF box;
    if (FLength > 0)
        Infos.Graphics()->MeasureString(FWord, FLength, Infos.Font(), TGPPointF(0, 0), &Infos.Format(), &box);
    FWidth = box.Width;
    // OutWidth adds the trailing spaces at the measured space width; SetHorzPos may place them at
    // another gap.
    FOutWidth = FWidth + float(FSpaces) * Infos.SpaceWidth();
    return FOutWidth;
}

// The count of Text's characters that fit in MaxWidth on one line, using the no-wrap format.
int32_t TDTWordInfo::Fitted(const TDTLineInfos& Infos, const QString& Text, float MaxWidth) const
{
    if (Text.isEmpty())
        return 0;
    TGPRectF box;
    int fitted = 0;
    Infos.Graphics()->MeasureString(Text, int(Text.size()), Infos.Font(), TGPRectF(0, 0, MaxWidth, UnlimitedHeight),
                                    &Infos.Format(), &box, &fitted);
    return fitted;
}

void TDTWordInfo::CutWithEllipsis(const TDTLineInfos& Infos, int32_t Fitted_, float MaxWidth)
{
    QString t;
    int32_t n = Fitted_;
    // Tries ever shorter prefixes plus an ellipsis, starting one below Fitted_, and stops at the
    // first n whose fitted count differs from n, as when all n + 1 characters fit; with Fitted_ 5,
    // "abcd…" is tried first.
    while (true) {
        --n;
        if (n < 0) {
            // Not even the ellipsis fits.
            t = QString(EllipsisChar);
            break;
        }
        t = FWord.left(n) + EllipsisChar;
        if (Fitted(Infos, t, MaxWidth) != n)
            break;
    }
    FWord = t;
    FLength = int32_t(t.size());
    MeasureWord(Infos);
}

int32_t TDTWordInfo::FindWordBreak(const TDTLineInfos& Infos, float MaxWidth, QChar BreakChar)
{
    const int32_t fitted = Fitted(Infos, FWord.left(FLength), MaxWidth);
    // Without wrapping the word stays on the line: the fitted count is returned, or with
    // ellipsis-character trimming the word is shortened with an ellipsis and its full new length
    // returned.
    if (Infos.NoWrap()) {
        if (Infos.Trimming() == StringTrimmingEllipsisCharacter) {
            CutWithEllipsis(Infos, fitted, MaxWidth);
            return FLength;
        }
        return fitted;
    }
    // Fewer than four characters are not worth a break.
    if (fitted < 4)
        return 0;
    // Scans back from the last fitting character, never below the third, so a break leaves at
    // least two characters before a hyphen.
    for (int32_t i = std::min(fitted, FLength); i >= 3; --i) {
        const QChar c = FWord[i - 1];
        if (c == BreakChar) {
            // The mark is tried as a hyphen and kept only if the word up to and including it still
            // fits; otherwise the mark is restored and the scan goes on without treating it as
            // punctuation.
            FWord[i - 1] = QLatin1Char('-');
            if (Fitted(Infos, FWord.left(FLength), MaxWidth) >= i)
                return i;
            FWord[i - 1] = BreakChar;
            continue;
        }
        if (BreakChars.contains(c))
            return BreakBeforeChars.contains(c) ? i - 1 : i;
    }
    // No mark or punctuation served: with the soft mark or a word trimming the word moves whole
    // (0), otherwise it is cut at the fitted count.
    if (BreakChar == BreakMarkSoft || Infos.Trimming() == StringTrimmingWord
        || Infos.Trimming() == StringTrimmingEllipsisWord)
        return 0;
    return fitted;
}

void TDTWordInfo::SetHorzPos(const TDTLineInfos&, float SpaceWidth, float& PosX)
{
    // SpaceWidth is the gap per space that Format chose, shrunk or justified, not necessarily the
    // measured space width; PosX advances to the start of the next word.
    FOutPosX = PosX;
    PosX = PosX + FWidth + SpaceWidth * float(FSpaces);
}

void TDTWordInfo::Dump(TStringList& Strings) const
{
    Strings.Add(QStringLiteral("  \"") + FWord + QStringLiteral("\"")
                + ::Format(QStringLiteral(": Spaces=%d, Width=%.02f"), {FSpaces, double(FWidth)}));
}

// TDTLineInfo

TDTLineInfo::TDTLineInfo(const QString& Line)
{
    SplitWords(Line);
}

// Words after FromIdx move over; when FromIdx is the last word the new line is empty.
TDTLineInfo::TDTLineInfo(TDTLineInfo& Line, int FromIdx)
{
    if (FromIdx + 1 < Line.FWords.Count())
        Line.FWords.MoveTail(FromIdx + 1, FWords);
}

TDTLineInfo::TDTLineInfo(const TDTLineInfo& Source) : TObject()
{
    for (int i = 0; i < Source.FWords.Count(); ++i)
        FWords.Add(std::make_unique<TDTWordInfo>(*Source.FWords.Items(i)));
}

// Each run of spaces ends the word before it and becomes that word's space count: "  ab  c" gives
// ("", 2), ("ab", 2), ("c", 0). Leading spaces make an empty word, and an empty line has no words.
void TDTLineInfo::SplitWords(const QString& Line)
{
    QString word;
    int i = 0;
    const int n = int(Line.size());
    while (i < n) {
        if (Line[i] == QLatin1Char(' ')) {
            int run = 0;
            while (i < n && Line[i] == QLatin1Char(' ')) {
                ++run;
                ++i;
            }
            FWords.Add(std::make_unique<TDTWordInfo>(word, run));
            word.clear();
        } else {
            word += Line[i++];
        }
    }
    if (!word.isEmpty())
        FWords.Add(std::make_unique<TDTWordInfo>(word, 0));
}

void TDTLineInfo::MeasureLine(const TDTLineInfos& Infos)
{
    // FWidth sums the words' OutWidth, trailing spaces included.
    FWidth = 0;
    for (int i = 0; i < FWords.Count(); ++i)
        FWidth += FWords.Items(i)->MeasureWord(Infos);
}

void TDTLineInfo::SumWidths()
{
    SumWidthsUpTo(std::numeric_limits<float>::infinity());
}

void TDTLineInfo::SumWidthsUpTo(float Limit)
{
    FWidth = 0;
    // Stops once the sum exceeds Limit, which is enough to tell whether the line overflows.
    for (int i = 0; i < FWords.Count() && FWidth <= Limit; ++i)
        FWidth += FWords.Items(i)->FOutWidth;
}

// Gaps is added to, not reset, and Format passes it as 0. Example: width 100, space 5, words 40
// and 58 wide with one space each: the second word overflows at 40 + 5 + 58 + 5, giving index 1,
// Width 103 and Gaps 1.
int TDTLineInfo::FindOverflow(const TDTLineInfos& Infos, float& Width, int& Gaps) const
{
    const float w = Infos.OutRect().Width;
    const float sw = Infos.SpaceWidth();
    Width = 0;
    float a = 0;
    for (int i = 0; i < FWords.Count(); ++i) {
        const TDTWordInfo* word = FWords.Items(i);
        a += word->FWidth;
        const float spaces = float(word->FSpaces) * sw;
        if (a + spaces > w) {
            Width += word->FWidth;
            return i;
        }
        a += spaces;
        Width += word->FWidth + spaces;
        Gaps += word->FSpaces;
    }
    return -1;
}

float TDTLineInfo::WidthBefore(int Count) const
{
    float width = 0;
    for (int i = 0; i < Count && i < FWords.Count(); ++i)
        width += FWords.Items(i)->FOutWidth;
    return width;
}

void TDTLineInfo::DeleteFrom(int Index)
{
    if (Index < FWords.Count())
        FWords.SetCount(Index);
}

bool TDTLineInfo::FormatLine(TDTLineInfos& Infos, int Idx)
{
    return Format(Infos, Idx, false);
}

bool TDTLineInfo::FormatLine2(TDTLineInfos& Infos, int Idx)
{
    return Format(Infos, Idx, true);
}

bool TDTLineInfo::Format(TDTLineInfos& Infos, int Idx, bool SingleParagraph)
{
    const float W = Infos.OutRect().Width;
    const float sw = Infos.SpaceWidth();
    bool found = false;
    bool gapChosen = false;
    float gap = sw;
    int g = 0;

    // Only a line wider than W is broken: it ends after word k, and the words after k become line
    // Idx + 1.
    if (FWidth > W) {
        float w = 0;
        int k = FindOverflow(Infos, w, g);
        if (k >= 0) {
            found = true;
            // d is the width reached when each of the g gaps before word k shrinks by GapShrink of
            // a space: W 100, space 5 and g 4 give 104, and a w of 102 then gives a gap of 5 - 2 /
            // 4 = 4.5.
            const float d = W + sw * float(g) * GapShrink;
            // The single-paragraph layout always wraps, whatever NoWrap says.
            const bool noWrap = Infos.NoWrap() && !SingleParagraph;
            if (w <= W) {
                // Only the word's trailing spaces overflow.
            } else if (w <= d) {
                // The word stays when the gaps shrink.
                gap = sw - (w - W) / float(g);
                gapChosen = true;
            } else if (noWrap) {
                switch (Infos.Trimming()) {
                case StringTrimmingNone:
                    // A k of -1 keeps the whole line and creates no following line; the clip cuts
                    // whatever overflows.
                    k = -1;
                    break;
                case StringTrimmingCharacter:
                case StringTrimmingEllipsisCharacter: {
                    TDTWordInfo* word = FWords.Items(k);
                    // The room is what is left of d after the words before k; the words after k
                    // are dropped, so no following line is made.
                    const int32_t n = word->FindWordBreak(Infos, d - WidthBefore(k), BreakMarkHard);
                    word->FLength = std::min(n, int32_t(word->FWord.size()));
                    word->FSpaces = 0;
                    word->MeasureWord(Infos);
                    DeleteFrom(k + 1);
                    break;
                }
                default:
                    // The last word that fits ends the line; when even the
                    // first does not fit it stays and the clip cuts it.
                    if (k > 0) {
                        --k;
                        DeleteFrom(k + 1);
                        TDTWordInfo* word = FWords.Items(k);
                        if (Infos.Trimming() != StringTrimmingWord) {
                            // With word trimming the line just ends at the last whole word; the
                            // ellipsis trimmings append an ellipsis to that word.
                            word->FWord = word->FWord.left(word->FLength) + EllipsisChar;
                            word->FLength += 1;
                            word->MeasureWord(Infos);
                        }
                        word->DelSpaces();
                    } else {
                        DeleteFrom(1);
                        FWords.Items(0)->DelSpaces();
                    }
                    break;
                }
            } else if (SingleParagraph && k > 0 && W >= FWords.Items(k)->FWidth) {
                // The word fits on a line of its own.
                --k;
            } else {
                TDTWordInfo* word = FWords.Items(k);
                const float room = d - WidthBefore(k);
                // The room counts the full OutWidth of the words before k, spaces included, plus
                // the shrink allowance; a paragraph tries its soft marks first, then the hard
                // ones.
                int32_t n = word->FindWordBreak(Infos, room, SingleParagraph ? BreakMarkSoft : BreakMarkHard);
                if (SingleParagraph && n == 0)
                    n = word->FindWordBreak(Infos, room, BreakMarkHard);
                // The split head is inserted at k and ends the line, and the tail, now at k + 1,
                // starts the next; with no break the word moves whole unless it is the first.
                if (n > 0)
                    FWords.Insert(k, std::make_unique<TDTWordInfo>(Infos, *word, n));
                else if (k > 0)
                    --k;
                // An unbreakable first word keeps a line of its own; the
                // words after it move on.
            }

            // Nothing follows when k is -1 or the last word. The new line goes into the pool right
            // after this one, so the loop in FormatAllLines, which reads the count on each pass,
            // formats it next.
            if (k >= 0 && k < FWords.Count() - 1) {
                // Its words are measured already. Whether the rest overflows
                // is all it needs until it is formatted itself, which sums
                // its widths again.
                auto rest = std::make_unique<TDTLineInfo>(*this, k);
                rest->SumWidthsUpTo(W);
                Infos.LinePool().Insert(Idx + 1, std::move(rest));
                // The line's new last word loses its trailing spaces, except when it is the first
                // word.
                if (k > 0)
                    FWords.Items(k)->DelSpaces();
            }
            // g counts the spaces of all words but the last.
            g = 0;
            for (int i = 0; i + 1 < FWords.Count(); ++i)
                g += FWords.Items(i)->FSpaces;

            SumWidths();
            // Still too wide but within the shrink allowance, so the gaps shrink to make the line
            // exactly W.
            if (FWidth > W && FWidth <= d && g > 0) {
                gap = sw - (FWidth - W) / float(g);
                gapChosen = true;
                FWidth = W;
            } else {
                // FCanJustify is set only on this path; a line that never overflowed, such as the
                // last line of a broken paragraph, keeps its false default and is not justified.
                FCanJustify = !Infos.NoWrap() || WordTrimming(Infos.Trimming());
            }
        }
    }

    if (!gapChosen) {
        // Justification widens every gap equally: W 100, a line of 90 and 4 gaps give 5 + 10 / 4 =
        // 7.5.
        if (FCanJustify && Infos.HAlign() == dtaJustify && g > 0)
            gap = sw + (W - FWidth) / float(g);
        else
            gap = sw;
    }

    const TGPRectF& r = Infos.OutRect();
    float x;
    // dtaJustify starts at the left edge, like dtaNear.
    switch (Infos.HAlign()) {
    case dtaFar: x = r.X + W - FWidth; break;
    case dtaCenter: x = r.X + (W - FWidth) / 2; break;
    default: x = r.X; break;
    }
    for (int i = 0; i < FWords.Count(); ++i)
        FWords.Items(i)->SetHorzPos(Infos, gap, x);
    return found;
}

void TDTLineInfo::DrawTextLine(const TDTLineInfos& Infos, float PosY) const
{
    for (int i = 0; i < FWords.Count(); ++i) {
        const TDTWordInfo* word = FWords.Items(i);
        // Empty words, such as one made of leading spaces, draw nothing, though their spaces still
        // moved the x of the next word.
        if (word->FLength > 0)
            Infos.Graphics()->DrawString(word->FWord, word->FLength, Infos.Font(), TGPPointF(word->FOutPosX, PosY),
                                         &Infos.Format(), Infos.Brush());
    }
}

void TDTLineInfo::Dump(TStringList& Strings, int LineIdx) const
{
    Strings.Add(::Format(QStringLiteral("Zeile %d: %d Wörter, Width: %.02f"),
                         {LineIdx, FWords.Count(), double(FWidth)}));
    for (int i = 0; i < FWords.Count(); ++i)
        FWords.Items(i)->Dump(Strings);
}

// TDTLineInfos

TDTLineInfos::TDTLineInfos(const QString& Text)
    : FLines(std::make_unique<TObjPool<TDTLineInfo>>(true, false)),
      FFormat(TGPStringFormat::GenericTypographic()->Clone())
{
    SplitLines(Text);
    // No-wrap keeps Fitted counting on one line; measuring trailing spaces gives the blank
    // measured in PrepareDraw a width.
    FFormat->SetFormatFlags(StringFormatFlagsNoWrap | StringFormatFlagsMeasureTrailingSpaces);
    FFormat->SetTrimming(StringTrimmingCharacter);
}

TDTLineInfos::~TDTLineInfos() = default;

void TDTLineInfos::SplitLines(const QString& Text)
{
    QString line;
    for (const QChar c : Text) {
        // A CR ends a line and an LF is dropped, so CR LF and a lone CR break while a lone LF does
        // not; a final CR adds no empty line.
        if (c == QChar(13)) {
            FLines->Add(std::make_unique<TDTLineInfo>(line));
            line.clear();
        } else if (c != QChar(10)) {
            line += c;
        }
    }
    if (!line.isEmpty())
        FLines->Add(std::make_unique<TDTLineInfo>(line));
}

void TDTLineInfos::PrepareDraw(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                               const TGPBrush* Brush, TDrawTextAlignment HorzAlignment,
                               TDrawTextAlignment VertAlignment, bool NoWrap, StringTrimming Trimming)
{
    // FResult keeps OutRect's x and width; PlaceBlock sets its top and DrawAllLines its height.
    FResult = OutRect;
    FGraphics = &Graphics;
    FFont = Font;
    FOutRect = OutRect;
    FBrush = Brush;
    FHAlign = HorzAlignment;
    FVAlign = VertAlignment;
    FNoWrap = NoWrap;
    FTrimming = Trimming;
    TGPRectF box;
    // Space width and line height both come from one measured blank, so they follow the font.
    Graphics.MeasureString(QStringLiteral(" "), 1, Font, TGPPointF(0, 0), FFormat.get(), &box);
    FSpaceWidth = box.Width;
    FLineHeight = box.Height * LinePitchFactor;
    Graphics.MeasureString(QString(EllipsisChar), 1, Font, TGPPointF(0, 0), FFormat.get(), &box);
    FEllipsis = box.Width;
}

// Example: height 100, line height 20 and 3 lines put the top at Y + 40 for dtaFar and at Y + 20
// for dtaCenter; a block taller than the rectangle starts above it.
void TDTLineInfos::PlaceBlock(int LineCount)
{
    const float sum = FLineHeight * float(LineCount);
    float top;
    switch (FVAlign) {
    case dtaFar: top = FOutRect.Y + FOutRect.Height - sum; break;
    case dtaCenter: top = FOutRect.Y + (FOutRect.Height - sum) / 2; break;
    default: top = FOutRect.Y; break;
    }
    FResult.Y = top;
    FResult.Height = 0;
}

void TDTLineInfos::FormatAllLines()
{
    // All lines are measured before any is formatted; the lines that Format inserts hold words
    // already measured and are reached by the second loop, which reads the count on each pass.
    for (int i = 0; i < FLines->Count(); ++i)
        FLines->Items(i)->MeasureLine(*this);
    for (int i = 0; i < FLines->Count(); ++i)
        FLines->Items(i)->FormatLine(*this, i);
    PlaceBlock(FLines->Count());
}

void TDTLineInfos::DrawAllLines(const TGPRectF& ClipRect)
{
    const GraphicsState state = FGraphics->Save();
    try {
        FGraphics->IntersectClip(ClipRect);
        float y = FResult.Y;
        int i = 0;
        // Lines whose bottom lies above the top of the clip are skipped, neither drawn nor counted
        // toward the height.
        while (i < FLines->Count() && ClipRect.Y > y + FLineHeight) {
            y += FLineHeight;
            ++i;
        }
        // Drawing stops at the bottom of OutRect, not of ClipRect.
        for (; i < FLines->Count() && y < FOutRect.Y + FOutRect.Height; ++i) {
            FLines->Items(i)->DrawTextLine(*this, y);
            FResult.Height += FLineHeight;
            y += FLineHeight;
        }
    } catch (...) {
        FGraphics->Restore(state);
        throw;
    }
    FGraphics->Restore(state);
}

TGPRectF TDTLineInfos::DrawOneLine(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                                   const TGPBrush* Brush, TDrawTextAlignment HorzAlignment,
                                   TDrawTextAlignment VertAlignment, bool NoWrap, StringTrimming Trimming)
{
    return DrawOneLine(Graphics, Font, OutRect, OutRect, Brush, HorzAlignment, VertAlignment, NoWrap, Trimming);
}

TGPRectF TDTLineInfos::DrawOneLine(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                                   const TGPRectF& ClipRect, const TGPBrush* Brush,
                                   TDrawTextAlignment HorzAlignment, TDrawTextAlignment VertAlignment, bool NoWrap,
                                   StringTrimming Trimming)
{
    PrepareDraw(Graphics, Font, OutRect, Brush, HorzAlignment, VertAlignment, NoWrap, Trimming);
    // Only a text of exactly one paragraph that may wrap takes the single-paragraph layout.
    if (NoWrap || FLines->Count() != 1) {
        FormatAllLines();
        DrawAllLines(ClipRect);
        return FResult;
    }
    // One paragraph is laid out on a copy, so the object's own line stays
    // as it was.
    auto copy = std::make_unique<TObjPool<TDTLineInfo>>(true, false);
    copy->Add(std::make_unique<TDTLineInfo>(*FLines->Items(0)));
    // After the swap FLines holds the copy and copy holds the original; swapping back on both
    // paths restores the original.
    std::swap(FLines, copy);
    try {
        // Only the one copied line exists at this point; the lines that FormatLine2 inserts
        // consist of words already measured.
        FLines->Items(0)->MeasureLine(*this);
        for (int i = 0; i < FLines->Count(); ++i)
            FLines->Items(i)->FormatLine2(*this, i);
        PlaceBlock(FLines->Count());
        DrawAllLines(ClipRect);
    } catch (...) {
        std::swap(FLines, copy);
        throw;
    }
    std::swap(FLines, copy);
    return FResult;
}

namespace {

// StringAlignmentNear and any other value map to dtaNear, so the StringAlignment overloads never
// justify.
TDrawTextAlignment ToDrawTextAlignment(StringAlignment Alignment)
{
    switch (Alignment) {
    case StringAlignmentCenter: return dtaCenter;
    case StringAlignmentFar: return dtaFar;
    default: return dtaNear;
    }
}

}  // namespace

TGPRectF TDTLineInfos::DrawOneLine(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                                   const TGPBrush* Brush, StringAlignment HorzAlignment,
                                   StringAlignment VertAlignment, bool NoWrap, StringTrimming Trimming)
{
    return DrawOneLine(Graphics, Font, OutRect, OutRect, Brush, HorzAlignment, VertAlignment, NoWrap, Trimming);
}

TGPRectF TDTLineInfos::DrawOneLine(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                                   const TGPRectF& ClipRect, const TGPBrush* Brush, StringAlignment HorzAlignment,
                                   StringAlignment VertAlignment, bool NoWrap, StringTrimming Trimming)
{
    return DrawOneLine(Graphics, Font, OutRect, ClipRect, Brush, ToDrawTextAlignment(HorzAlignment),
                       ToDrawTextAlignment(VertAlignment), NoWrap, Trimming);
}

TGPRectF TDTLineInfos::DrawText(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                                const TGPBrush* Brush, TDrawTextAlignment HorzAlignment,
                                TDrawTextAlignment VertAlignment, bool NoWrap, StringTrimming Trimming)
{
    PrepareDraw(Graphics, Font, OutRect, Brush, HorzAlignment, VertAlignment, NoWrap, Trimming);
    FormatAllLines();
    // Clipped to OutRect itself.
    DrawAllLines(OutRect);
    return FResult;
}

TGPRectF TDTLineInfos::DrawText(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                                const TGPBrush* Brush, StringAlignment HorzAlignment, StringAlignment VertAlignment,
                                bool NoWrap, StringTrimming Trimming)
{
    return DrawText(Graphics, Font, OutRect, Brush, ToDrawTextAlignment(HorzAlignment),
                    ToDrawTextAlignment(VertAlignment), NoWrap, Trimming);
}

void TDTLineInfos::Dump(TStringList& Strings) const
{
    // Strings is cleared first, then filled with one heading line, a summary line for each line
    // and a detail line for each word.
    Strings.Clear();
    Strings.Add(::Format(QStringLiteral("Zeilen: %d"), {FLines->Count()}));
    for (int i = 0; i < FLines->Count(); ++i)
        FLines->Items(i)->Dump(Strings, i);
}

// Example: "abc" gives "a", CR LF, "b", CR LF, "c", and an empty Text gives an empty result; when
// laid out, each character becomes a line of its own, since SplitLines breaks at each CR.
QString CharsToLines(const QString& Text)
{
    QString result;
    for (int i = 0; i < Text.size(); ++i) {
        if (i > 0)
            result += QStringLiteral("\r\n");
        result += Text[i];
    }
    return result;
}
