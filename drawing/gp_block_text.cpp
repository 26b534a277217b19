/*
 * Lays text out as glyph outlines in a graphics path, line by line. Each line is filled either
 * across a rectangle, with baselines a fixed step apart, or along a list of strips, one strip per
 * line. LayoutLines scans characters, records break opportunities and chooses each line's end,
 * weighing stretch against squeeze when the text is justified. It then places each line according
 * to the justification. With TextFill the text repeats endlessly until the room runs out.
 * GetBlockText sets the justification, derives the line step from the font metrics, and moves the
 * finished path for vertical alignment.
 */
#include "drawing/gp_envelope_text.h"

#include "platform/gdiplus/gp_matrix.h"
#include "platform/vcl/math_utils.h"

#include <algorithm>

namespace {

constexpr QChar kBrokenBar(0x00A6);
constexpr QChar kBlank(u' ');
constexpr QChar kCR(u'\r');
constexpr QChar kLF(u'\n');

// A break opportunity found while scanning: its position in the (for a
// repeated text, endless) character sequence, the width up to it, its
// type and the line text before it.
struct TBreak {
    int64_t Pos = 0;
    float X = 0;
    uint8_t Type = 0;
    QString Text;
};

// One chosen line: its text, the position from which the next line's scan resumes, and its break
// type, which decides whether the line is justified and whether a hyphen is appended.
struct TLine {
    QString Text;
    int64_t End = 0;
    uint8_t Type = 0;
};

// Counts the blanks at the end of a line. "ab  " gives 2; right alignment uses this count to
// reserve their width.
int TrailingBlanks(const QString& text)
{
    int count = 0;
    for (int k = int(text.size()) - 1; k >= 0 && text[k] == kBlank; --k)
        ++count;
    return count;
}

}  // namespace

// LayoutLines uses min as the smallest allowed squeeze (width / line width) and max as the largest
// stretch.
void TGPBlockText::SetScaleMargins(float min, float max)
{
    FScaleMin = min;
    FScaleMax = max;
}

void TGPBlockText::GetScaleMargins(float& min, float& max) const
{
    min = FScaleMin;
    max = FScaleMax;
}

// Returns flags: btBreak marks a line may end here; btJustify marks the line may be stretched;
// btDropAtStart marks the character is skipped at a line's start; btHyphen marks a hyphen is
// appended when the line breaks here. A break after '-' or '/' falls before the current character,
// so the dash stays on the first line. A line feed alone is skipped and never breaks.
uint8_t TGPBlockText::GetBreakType(QChar PrevChar, QChar Ch) const
{
    if (Ch == kLF)
        return btDropAtStart;
    if (Ch == kCR)
        return btDropAtStart | btBreak;
    if (PrevChar == QLatin1Char('-') || PrevChar == QLatin1Char('/'))
        return btBreak | btJustify;
    if (Ch == kBlank)
        return btBreak | btJustify | btDropAtStart;
    if (Ch == kBrokenBar)
        return btBreak | btJustify | btHyphen;
    return 0;
}

uint8_t TGPBlockText::GetBreakTypeAt(const QString& Text, int Index, int /*Len*/) const
{
    // Index is 1-based: position 1 has no previous character, and indexes outside 1..size give 0.
    if (Index < 1 || Index > Text.size())
        return 0;
    const QChar prev = Index > 1 ? Text[Index - 2] : QChar();
    return GetBreakType(prev, Text[Index - 1]);
}

void TGPBlockText::BuildLine(const QString& Glyphs, TGPPointF Pen, float Gap, TGPGraphicsPath& Path)
{
    // The gap is added after every glyph except the last, so n glyphs get n - 1 gaps.
    for (int k = 0; k < Glyphs.size(); ++k) {
        const bool last = k + 1 == Glyphs.size();
        AddGlyphAt(Glyphs[k], last ? QChar() : Glyphs[k + 1], Pen, &Path);
        if (!last)
            Pen.X += Gap;
    }
}

int TGPBlockText::LayoutLines(TGPGraphicsPath* pathOutput, const QString& Text, const TLayoutFrame& Frame,
                              bool DoScale, bool TextFill, const QString& LFExChars, bool& LastDescends)
{
    LastDescends = false;
    QString text = Text;
    // Each CR LF pair becomes the separator, and one more separator is appended, so repetitions of
    // the text are divided by it.
    if (TextFill && !LFExChars.isEmpty()) {
        text.replace(QStringLiteral("\r\n"), LFExChars);
        text += LFExChars;
    }
    const int64_t n = text.size();
    if (n == 0 || !pathOutput)
        return 0;
    // With TextFill the text repeats endlessly; positions count on.
    auto at = [&](int64_t i) { return text[qsizetype(i % n)]; };
    const bool stripMode = Frame.Strips != nullptr;
    const bool justified = FJustification == btjustFull || FJustification == btjustHard;
    const bool hard = FJustification == btjustHard;
    const float s = GetCharAdvance(QChar(), kBlank);
    const float h = GetCharAdvance(QChar(), QLatin1Char('-'));

    int64_t p = 0;
    float indent = 0;
    // Leading blanks become an indent of one blank's advance each, so "  ab" starts at 2*s with p
    // = 2.
    while (p < n && GetBreakTypeAt(text, int(p) + 1, int(n)) == (btBreak | btJustify | btDropAtStart)) {
        indent += s;
        ++p;
    }
    bool wrapped = false;
    float baseline = Frame.FirstBaseline;
    size_t strip = 0;

    for (;;) {
        if (stripMode && strip >= Frame.Strips->size())
            break;
        if (p >= n) {
            // A repetition needs room to end: strips run out, the
            // rectangle's baseline must move on.
            if (!TextFill || (!stripMode && Frame.Step <= 0))
                break;
            p %= n;
            wrapped = true;
        }
        if (!stripMode && TextFill && baseline > Frame.RectHeight)
            break;
        const TBTStrip* st = stripMode ? &(*Frame.Strips)[strip] : nullptr;
        const float W = stripMode ? st->m_len : Frame.RectWidth;

        // A CR at the line's start gives an empty line; the LF that follows it is consumed too,
        // and the line still uses up a strip or a baseline step.
        if (GetBreakType(QChar(), at(p)) == (btDropAtStart | btBreak)) {
            // A carriage return at the line's start: an empty line.
            ++p;
            if ((p < n || TextFill) && at(p) == kLF)
                ++p;
            if (stripMode)
                ++strip;
            else
                baseline += Frame.Step;
            continue;
        }

        // Scan the line.
        int64_t i = p;
        float x = indent;
        QString L;
        QChar prev;
        TBreak B1{p, x, 0, QString()};
        bool overflow = false;
        bool textEnd = false;
        // Width at the end of the previous repetition; if a whole repetition adds no width, the
        // scan stops instead of looping.
        float roundX = -1;
        // Steps past a character; at the end of a repeated text decides
        // whether the scan goes on. True when the scan ends.
        auto next = [&]() -> bool {
            ++i;
            if (!TextFill || i % n != 0)
                return false;
            // The end of each repetition counts as a blank break, so the line can end between
            // repetitions.
            B1 = TBreak{i, x, uint8_t(btBreak | btJustify | btDropAtStart), L};
            if (x <= roundX)
                return true;  // a whole round without width: nothing more fits or shows
            roundX = x;
            if (at(i - 1) == kBlank)
                return false;
            // Under hard justification a repetition that leaves no room for a blank ends the line
            // there as a plain break.
            if (hard && x + s > W) {
                B1.Type = btBreak;
                return true;
            }
            if (!LFExChars.isEmpty())
                return false;
            if (stripMode)
                B1.Type = btDropAtStart | btBreak;
            return true;
        };
        for (;;) {
            if (i >= n && !TextFill) {
                textEnd = true;
                break;
            }
            const QChar ch = at(i);
            const uint8_t t = GetBreakType(prev, ch);
            // Line feeds inside a line take neither width nor text.
            if (t == btDropAtStart) {
                if (next())
                    break;
                continue;
            }
            if (t != 0) {
                B1 = TBreak{i, x, t, L};
                if (t == (btDropAtStart | btBreak))
                    break;
            }
            // A broken bar is only a break point; it adds no width and no character.
            if (t != (btBreak | btJustify | btHyphen)) {
                const float a = GetCharAdvance(prev, ch);
                if (x + a > W) {
                    overflow = true;
                    if (hard)
                        B1 = TBreak{i, x, btBreak, L};
                    break;
                }
                x += a;
                L += ch;
                prev = ch;
            }
            if (next())
                break;
        }

        TLine line;
        if (overflow) {
            // A blank that caused the overflow is dropped from the line, and the scan position is
            // moved back over it.
            if (!L.isEmpty() && L.back() == kBlank) {
                L.chop(1);
                --i;
            }
            bool haveB2 = false;
            TBreak B2;
            // Looks ahead to the next break past the overflow, to see whether scaling could
            // squeeze the longer line into the width.
            if (B1.Pos < i && B1.Type != btBreak) {
                int64_t j = i;
                float x2 = x;
                QString L2 = L;
                QChar prev2 = prev;
                for (;;) {
                    if (j >= n && !TextFill)
                        break;
                    if (TextFill && j > i && j % n == 0) {
                        B2 = TBreak{j, x2, uint8_t(btBreak | btJustify | btDropAtStart), L2};
                        haveB2 = true;
                        break;
                    }
                    const QChar ch = at(j);
                    const uint8_t t = GetBreakType(prev2, ch);
                    if (t == btDropAtStart) {
                        ++j;
                        continue;
                    }
                    if (t != 0) {
                        B2 = TBreak{j, x2, t, L2};
                        haveB2 = true;
                        break;
                    }
                    x2 += GetCharAdvance(prev2, ch);
                    L2 += ch;
                    prev2 = ch;
                    ++j;
                }
            }
            enum { pickNone, pickB1, pickB2 } pick = pickB1;
            float squeeze = 1;
            if (haveB2) {
                const float w2 = B2.X + ((B2.Type & btHyphen) ? h : 0);
                // Example: W = 100 and w2 = 110 give a squeeze of 0.909, which fits when FScaleMin
                // is 0.9.
                squeeze = w2 == 0 ? 1 : W / w2;
            }
            // The longer line is taken only when scaling may squeeze it
            // into the width; otherwise it would run over the edge.
            const bool b2Fits = haveB2 && squeeze >= FScaleMin;
            if (B1.Type == 0) {
                pick = haveB2 ? pickB2 : pickNone;
            } else if (justified && B1.Type != (btDropAtStart | btBreak) && b2Fits &&
                       B2.Type != (btDropAtStart | btBreak)) {
                const float w1 = B1.X + ((B1.Type & btHyphen) ? h : 0);
                const float stretch = w1 == 0 ? 1 : std::min(W / w1, FScaleMax);
                // Takes the choice that distorts less. With w1 = 80, W = 100 and FScaleMax = 1.5,
                // the stretch is 1.25; against 1/0.909 = 1.1 the stretch is larger, so B2 wins.
                pick = stretch <= 1 / std::max(squeeze, FScaleMin) ? pickB1 : pickB2;
            }
            switch (pick) {
            case pickB1:
                // Hard justification breaks at the overflowing character itself and keeps all
                // scanned text.
                if (hard)
                    line = TLine{L, i, uint8_t(B1.Type == (btDropAtStart | btBreak) ? B1.Type : btBreak | btJustify)};
                else
                    line = TLine{B1.Text, B1.Pos, B1.Type};
                break;
            case pickB2:
                line = TLine{B2.Text, B2.Pos,
                             uint8_t(!hard || DoScale || squeeze >= FScaleMin ? B2.Type : uint8_t(btBreak))};
                break;
            // No break was found before the overflow, so the line is cut at the overflowing
            // character.
            case pickNone: line = TLine{L, i, btBreak}; break;
            }
        } else if (textEnd) {
            line = TLine{L, n, uint8_t(btDropAtStart | btBreak)};
        } else if (B1.Type == (btDropAtStart | btBreak)) {
            line = TLine{B1.Text, B1.Pos, B1.Type};
        } else {
            line = TLine{L, i, B1.Type};
        }
        // The last line of a non-repeated text becomes a hard break, so it is never stretched.
        if (!TextFill && line.End >= n)
            line.Type = btDropAtStart | btBreak;

        if (line.Text.isEmpty()) {
            if (stripMode) {
                ++strip;
            } else {
                // In the rectangle an empty line still advances p; otherwise the same position
                // would be scanned forever.
                ++p;
                baseline += Frame.Step;
            }
            continue;
        }

        // Build the line's outline.
        const TGPPointF start = stripMode ? TGPPointF{st->m_x, st->m_y} : TGPPointF{0, baseline};
        QString glyphs = line.Text;
        if (line.Type & btHyphen)
            glyphs += FHyphen;
        const bool stretchLine = justified && (line.Type & btJustify);
        TGPGraphicsPath linePath(FillModeWinding);
        BuildLine(glyphs, start, 0, linePath);
        TGPRectF bounds;
        linePath.GetBounds(bounds);
        // Without DoScale, justification rebuilds the line with a gap after each glyph, splitting
        // the missing width by the glyph count.
        if (stretchLine && !DoScale) {
            const float gap = (W - bounds.Width) / float(glyphs.size());
            linePath.Reset();
            linePath.SetFillMode(FillModeWinding);
            BuildLine(glyphs, start, gap, linePath);
            linePath.GetBounds(bounds);
        }
        // The line counts as descending when its outline reaches more than 2 percent below its
        // baseline; GetBlockText adds no descent then.
        LastDescends = linePath.GetPointCount() > 0 && bounds.GetBottom() > 1.02f * start.Y;
        const float f = stretchLine && bounds.Width > 0 ? W / bounds.Width : 1;

        // The bounds already include the strip's x, so the anchor is first moved to 0, optionally
        // scaled about it, and then moved to the strip or rectangle position.
        float from = -bounds.X;
        float to = (stripMode ? st->m_x : 0) + indent;
        if (FJustification == btjustCenter) {
            from = -(bounds.X + bounds.Width / 2);
            to = stripMode ? st->m_x + st->m_len / 2 : W / 2;
        } else if (FJustification == btjustRight) {
            // Only lines ending at a hard break keep their trailing blanks' width at the right
            // edge.
            const int trailing = line.Type == (btDropAtStart | btBreak) ? TrailingBlanks(line.Text) : 0;
            from = -(bounds.X + bounds.Width + float(trailing) * s);
            to = stripMode ? st->m_x + st->m_len : W;
        }
        TGPMatrix place;
        place.Translate(from, 0, MatrixOrderAppend);
        if (DoScale)
            place.Scale(f, 1, MatrixOrderAppend);
        place.Translate(to, 0, MatrixOrderAppend);
        linePath.Transform(&place);
        pathOutput->AddPath(linePath, false);

        // The next line's start: past the break, its blanks and line feeds.
        int64_t e = line.End;
        // The limit keeps a repeated text of nothing but blanks or line feeds from skipping
        // forever: at most one full repetition is skipped.
        const int64_t limit = e + n;
        auto more = [&]() { return (e < n || TextFill) && e < limit; };
        // Exactly one break character is dropped; the blanks after it become the next line's
        // indent.
        if (more() && (at(e) == kBlank || at(e) == kCR || at(e) == kBrokenBar))
            ++e;
        indent = 0;
        while (more() && (at(e) == kBlank || at(e) == kLF)) {
            if (at(e) == kBlank)
                indent += s;
            ++e;
        }
        p = e;
        if (stripMode)
            ++strip;
        else
            baseline += Frame.Step;
    }
    // Once the text has repeated, the whole length is reported; otherwise the number of characters
    // laid out.
    return wrapped ? int(n) : int(std::min(p, n));
}

int TGPBlockText::GetBlockText(TGPGraphicsPath* pathOutput, const QString& Text, const TGPRectF& OutRect,
                               TBTJustification Justification, StringAlignment VertAlignment, bool AddDescent,
                               bool DoScale, bool TextFill, const QString& LFExChars, TGPRectF& TextBounds,
                               float& LineHeight)
{
    FJustification = Justification;
    const TTextMetric tm = FontMetrics();
    const float A = tm.tmAscent;
    const float D = tm.tmDescent;
    const float E = tm.tmExternalLeading;
    // LineHeight comes in as a factor and goes out as the step. For example, ascent 30, descent 8,
    // leading 2 and factor 1.2 give round(48) = 48.
    const float step = float(Round((A + D + E) * LineHeight));
    LineHeight = step;
    TextBounds = TGPRectF();
    if (!pathOutput)
        return 0;

    TLayoutFrame frame;
    frame.RectWidth = OutRect.Width;
    frame.RectHeight = OutRect.Height;
    // The first baseline lies one ascent below the top, so the first line's ascenders start at 0.
    frame.FirstBaseline = A;
    frame.Step = step;
    bool lastDescends = false;
    const int result = LayoutLines(pathOutput, Text, frame, DoScale, TextFill, LFExChars, lastDescends);

    pathOutput->GetBounds(TextBounds);
    float hT = TextBounds.Height;
    // When the last line does not descend, room for the descent (less the external leading) is
    // added, so the alignment treats the block as if it did.
    if (AddDescent && !lastDescends)
        hT += D - E;
    float shift = OutRect.Y;
    if (VertAlignment == StringAlignmentCenter)
        shift = OutRect.Y - TextBounds.Y / 2 + (OutRect.Height - hT) / 2;
    else if (VertAlignment == StringAlignmentFar)
        shift = OutRect.Y - TextBounds.Y + (OutRect.Height - hT - E);
    TGPMatrix move;
    // The translation moves the path and TextBounds by the same amount, so the returned bounds
    // match the placed outline.
    move.Translate(OutRect.X, shift);
    pathOutput->Transform(&move);
    TextBounds.X += OutRect.X;
    TextBounds.Y += shift;
    return result;
}

int TGPBlockText::GetBlockText(TGPGraphicsPath* pathOutput, const QString& Text, const TGPRectF& OutRect,
                               TBTJustification Justification, StringAlignment VertAlignment, float LineHeight)
{
    TGPRectF bounds;
    // The plain form: no added descent, no scaling, no repetition, and the measured bounds
    // discarded.
    return GetBlockText(pathOutput, Text, OutRect, Justification, VertAlignment, false, false, false, QString(),
                        bounds, LineHeight);
}
