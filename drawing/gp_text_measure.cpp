/*
 * Finds line breaks, lays text out on shrinking arcs, places legend pieces in a rectangle and
 * measures tight text bounds, all from widths taken through TMyGraphics. SplitCircularText calls
 * NextCircularLine once per ring; that call advances a shared position in Text and uses
 * LastBreakPos to back up to a word break. GetMultiColorTextPos places pieces row by row, calls
 * JustifyLine as each row closes, then shifts the whole block vertically. MeasureTextBounds saves
 * the graphics state, removes the rotation, measures one character range and restores the state.
 */
#include "drawing/gp_text_measure.h"

#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_region.h"

#include <limits>
#include <numbers>

// Each character here is a break point. Those also in BreakBeforeChars break before themselves;
// the rest break after.
const QString BreakChars = QStringLiteral(" -!%)?}]>\u00B0$({[<\u20AC");

namespace {

// Every character here is also in BreakChars, so LastBreakPos only tests this set after a
// BreakChars hit.
const QString BreakBeforeChars = QStringLiteral(" $(<[{");
constexpr QChar Ellipsis(0x2026);

bool IsBlankOnly(const QString& Text)
{
    // Also true for empty text.
    return Text.trimmed().isEmpty();
}

// Cuts the next line of Text from Pos (0-based) for an arc of MaxWidth.
TTextLine NextCircularLine(TMyGraphics& Graphics, const TGPFont* Font, const QString& Text, int& Pos,
                           float MaxWidth, bool WordWrap)
{
    TTextLine line;
    // Pos is shared with the caller, so the next call resumes where this line stopped.
    while (Pos < Text.size()) {
        const QChar c = Text[Pos];
        if (c == QChar(10)) {
            ++Pos;
            continue;
        }
        if (c == QChar(13)) {
            ++Pos;
            break;
        }
        // Each character is measured on its own, so kerning between neighbours is not counted in
        // tlLength.
        const float w = Graphics.TextWidth(Font, QString(c));
        if (line.tlLength + w <= MaxWidth) {
            line.tlText += c;
            line.tlWidths.push_back(w);
            line.tlLength += w;
            ++Pos;
            continue;
        }
        if (!WordWrap) {
            // Skips the rest of the paragraph up to, but not past, the next carriage return.
            while (Pos < Text.size() && Text[Pos] != QChar(13))
                ++Pos;
            // A line on which nothing fitted stays empty: there is no last
            // character to give way to the ellipsis.
            if (!line.tlText.isEmpty()) {
                const float e = Graphics.TextWidth(Font, QString(Ellipsis));
                // The ellipsis takes the last character's place, and its width replaces that
                // character's width in the total.
                line.tlLength += e - line.tlWidths.back();
                line.tlWidths.back() = e;
                line.tlText.back() = Ellipsis;
            }
            break;
        }
        // Example: the line holds "ab cd" and the next character does not fit. The blank breaks
        // before itself, so k is 2 and " cd" (three characters) is dropped. Pos backs up to the
        // blank and skips it, so the next line starts at "cd". When k is 0, the line breaks where
        // it overflowed.
        const int k = LastBreakPos(line.tlText);
        if (k > 0) {
            const int removed = int(line.tlText.size()) - k;
            for (int i = 0; i < removed; ++i) {
                line.tlLength -= line.tlWidths.back();
                line.tlWidths.pop_back();
            }
            line.tlText.truncate(k);
            Pos -= removed;
            if (Pos < Text.size() && Text[Pos] == QChar(' '))
                ++Pos;
        }
        break;
    }
    return line;
}

// The pieces First..Last - 1 moved right to justify a line of LineWidth.
void JustifyLine(TTxtPos& TxtPos, int First, int Last, float LineWidth, float Width, StringAlignment Justify)
{
    float dx = 0;
    if (Justify == StringAlignmentCenter)
        dx = (Width - LineWidth) / 2;
    else if (Justify == StringAlignmentFar)
        dx = Width - LineWidth;
    for (int i = First; i < Last; ++i)
        TxtPos[size_t(i)].X += dx;
}

}  // namespace

int LastBreakPos(const QString& S)
{
    // Scans from the end, and an empty S skips the loop. "ab-cd" gives 3, keeping "ab-"; "ab(cd"
    // gives 2, moving "(" to the next line.
    for (auto i = S.size() - 1; i >= 0; --i) {
        if (BreakChars.contains(S[i]))
            return int(i) + (BreakBeforeChars.contains(S[i]) ? 0 : 1);
    }
    return 0;
}

void SplitCircularText(TMyGraphics& Graphics, const TGPFont* Font, const QString& Text, float Radius, float Angle1,
                       float Angle2, bool WordWrap, TTextLines& Lines)
{
    const float H = Graphics.TextSize(QStringLiteral("Xy"), Font).Height;
    // A font that measures nothing would never shrink the radius.
    if (!(H > 0))
        return;
    // Equal angles give 0, which means the full circle.
    float span = Angle1 - Angle2;
    if (span == 0)
        span = 360;
    int pos = 0;
    // Radius drops by H on every pass, so the loop ends even when a line takes no characters.
    while (pos < Text.size() && H <= Radius) {
        // Arc length of the current ring: radius 100 and a 90-degree span give 2·π·100·90/360 ≈
        // 157.1.
        const float maxWidth = Radius * 2 * std::numbers::pi_v<float> * span / 360;
        Lines.push_back(NextCircularLine(Graphics, Font, Text, pos, maxWidth, WordWrap));
        Radius -= H;
    }
}

void GetMultiColorTextPos(TMyGraphics& Graphics, const TGPFont* Font, const TGPRectF& OutRect,
                          const QStringList& Texte, StringAlignment HorzJustify, StringAlignment VertJustify,
                          float BlockWidth, float LineHeight, int NewLineBefore, TTxtPos& TxtPos,
                          const TGPColors& Colors)
{
    const int n = int(Texte.size());
    TxtPos.assign(size_t(n), TGPPointF{});
    float x = 0;
    float y = 0;
    float lineWidth = 0;
    int lineStart = 0;
    for (int i = 0; i < n; ++i) {
        // A missing entry or colour 0 counts as uncoloured.
        const bool coloured = size_t(i) < Colors.size() && Colors[size_t(i)] != 0;
        float w = Graphics.TextWidth(Font, Texte[i]);
        if (coloured)
            w += BlockWidth;
        // The fit test below uses w, which is the text plus its leading block. The trailing block
        // in advance only moves x and adds to the row width.
        const float advance = w + (coloured ? BlockWidth : 0);
        if (x + w <= OutRect.Width && i != NewLineBefore) {
            TxtPos[size_t(i)] = {OutRect.X + x, OutRect.Y + y};
            x += advance;
            lineWidth += advance;
        } else {
            // Closes the row that ends before piece i; piece i then opens the next row at the left
            // edge.
            JustifyLine(TxtPos, lineStart, i, lineWidth, OutRect.Width, HorzJustify);
            y += LineHeight;
            TxtPos[size_t(i)] = {OutRect.X, OutRect.Y + y};
            x = advance;
            lineWidth = advance;
            lineStart = i;
        }
    }
    JustifyLine(TxtPos, lineStart, n, lineWidth, OutRect.Width, HorzJustify);
    // y is LineHeight times the rows after the first. Three rows of 20 give 60; in a height of 100
    // that shifts by 20 when centred and 40 when far.
    const float total = y + LineHeight;
    float dy = 0;
    if (VertJustify == StringAlignmentCenter)
        dy = (OutRect.Height - total) / 2;
    else if (VertJustify == StringAlignmentFar)
        dy = OutRect.Height - total;
    for (auto& p : TxtPos)
        p.Y += dy;
}

TGPRectF MeasureTextBounds(TMyGraphics& Graphics, const QString& Text, const TGPFont* Font,
                           const TGPRectF& LayoutRect)
{
    const GraphicsState state = Graphics.Save();
    // Removing rotation keeps the bounds axis-aligned; the saved state undoes this at the end.
    Graphics.NoRotation();
    TGPStringFormat format;
    const TCharacterRange range{0, int32_t(Text.size())};
    format.SetMeasurableCharacterRanges(1, &range);
    // Trailing blanks are measured only when the text is blanks alone, which would otherwise
    // measure empty.
    if (IsBlankOnly(Text))
        format.SetFormatFlags(format.GetFormatFlags() | StringFormatFlagsMeasureTrailingSpaces);
    TGPRegion region;
    TGPRectF bounds;
    // If the measurement fails, bounds stays default-constructed.
    if (Graphics.MeasureCharacterRanges(Text, -1, Font, LayoutRect, &format, 1, &region) == Ok)
        region.GetBounds(bounds);
    Graphics.Restore(state);
    return bounds;
}

TGPRectF MeasureTextBounds(TMyGraphics& Graphics, const QString& Text, const TGPFont* Font)
{
    // The largest float as both width and height gives a layout rectangle with no limit.
    const float big = std::numeric_limits<float>::max();
    return MeasureTextBounds(Graphics, Text, Font, TGPRectF{0, 0, big, big});
}

float HyphenWidth(TMyGraphics& Graphics, const TGPFont* Font)
{
    TGPRectF box;
    // The generic typographic format adds no padding around the glyph.
    Graphics.MeasureString(QStringLiteral("-"), -1, Font, TGPPointF{0, 0}, TGPStringFormat::GenericTypographic(),
                           &box);
    return box.Width;
}
