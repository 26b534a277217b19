/*
 * Lays out and paints rich form text in two passes. In the first pass, the parts (runs) of each
 * paragraph are cut into sub-parts. Each sub-part holds a glyph path, character positions and
 * widths, and a terminator that records what ended it: space, return, hyphen or forced break.
 * TFormTextLayout carries the running state of that pass, and its Break rewrites the terminator of
 * the sub-part before an overflow so that the second pass ends the line there. In the second pass
 * the sub-parts are gathered into lines, which are justified, spaced and given their FTextRect and
 * FOutPos. Drawing, caret placement and hit testing read those rectangles, so
 * TMyFormText::FormatText must run before them. In edit mode, FormatText keeps each paragraph's
 * results between calls under hash keys.
 */
#include "text/form_text.h"

#include "text/form_text_fonts.h"
#include "text/form_text_range.h"

#include "base/basics_forms.h"
#include "drawing/gp_colors.h"
#include "drawing/gp_font_info.h"
#include "drawing/gp_shared.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/vcl/math_utils.h"

#include <QHashFunctions>

#include <algorithm>
#include <cmath>

namespace {

// Fonts and formats for the edit marks, shared by all drawing. They are null until
// InitFormTextMarks runs, and TMyFormTextSubPart::DrawText skips the marks while EditMarkFontSpace
// is null.
std::unique_ptr<TGPFont> EditMarkFontSpace;
std::unique_ptr<TGPFont> EditMarkFontReturn;
std::unique_ptr<TGPFont> EditMarkFontPara;
std::unique_ptr<TGPStringFormat> EditMarkFormatCentre;
std::unique_ptr<TGPStringFormat> EditMarkFormatNear;

// PlaceChar uses the capital form for upper case and small capitals when the font has that glyph,
// and the pair "SS" otherwise.
constexpr QChar SharpS = QChar(0x00DF);
constexpr QChar CapitalSharpS = QChar(0x1E9E);

}  // namespace

// Rounds to whole edit pixels. For example, x = 254 at ScreenDPI 96 gives 254 / 254 * 96 * 1.5 =
// 144.
int32_t MM10ToEditPixels(float x)
{
    return int32_t(Round(double(x) / 254.0 * ScreenDPI * 1.5));
}

// The inverse of MM10ToEditPixels without rounding, so a round trip can differ by the fraction
// that rounding dropped.
float EditPixelsToMM10(float x)
{
    return float(double(x) * 254.0 / ScreenDPI / 1.5);
}

// --- sub-part ---

TMyFormTextSubPart::TMyFormTextSubPart(TMyFormTextPart* Parent, float SpaceWidth)
    : FParent(Parent), FSpaceWidth(SpaceWidth)
{
}

// Only a terminator ordered at or below mfttSpace is replaced; one ordered above it is kept as it
// is.
void TMyFormTextSubPart::SetTerminator(TMFTTerminator Value)
{
    if (FTerminator <= mfttSpace)
        FTerminator = Value;
}

// Makes a soft hyphen visible as '-' when the line breaks there outside edit mode. The glyph goes
// at the end of the path, and its position and width are recorded so that character lookups cover
// it. The terminator becomes mfttHyphenBreak even when the part has no font.
void TMyFormTextSubPart::AppendHyphen()
{
    TMyFormTextFont* font = FParent->FFont;
    if (font) {
        float x = FWidth;
        const float w = font->AddGlyph(QChar(), QLatin1Char('-'), x, &FPath);
        AddCharPos(FWidth);
        AddCharWidth(w);
        FWidth += w;
        FText += QLatin1Char('-');
    }
    FTerminator = mfttHyphenBreak;
}

// Positions are relative to the text rectangle's left edge, at its bottom. Any index outside the
// stored positions, including CharCount() and the sentinel INT_MAX, maps to the right edge.
TGPPointF TMyFormTextSubPart::GetCharPos(int Index) const
{
    const float bottom = FTextRect.Y + FTextRect.Height;
    if (Index >= 0 && Index < int(FCharPos.size()))
        return {FTextRect.X + FCharPos[size_t(Index)], bottom};
    return {FTextRect.X + FTextRect.Width, bottom};
}

// An index past the last character stands for the separator: it has the space width when the
// sub-part ends in a space, and zero otherwise.
float TMyFormTextSubPart::GetCharWidth(int Index) const
{
    if (Index < 0)
        return 0;
    if (Index < int(FCharWidths.size()))
        return FCharWidths[size_t(Index)];
    return FTerminator == mfttSpace ? FSpaceWidth : 0;
}

// The top of the text rectangle at the character's left edge, used as the start point of a range.
TGPPointF TMyFormTextSubPart::StartPos(int Index) const
{
    return {GetCharPos(Index).X, FTextRect.Y};
}

// -1 means the left edge and INT_MAX the right edge. Any other index gives the character's right
// edge, which for the separator index includes the trailing space.
TGPPointF TMyFormTextSubPart::EndPos(int Index) const
{
    const float bottom = FTextRect.Y + FTextRect.Height;
    if (Index < 0)
        return {FTextRect.X, bottom};
    if (Index == std::numeric_limits<int>::max())
        return {FTextRect.X + FTextRect.Width, bottom};
    return {GetCharPos(Index).X + GetCharWidth(Index), bottom};
}

// A space, linefeed or return counts as one extra character. For example, "word" ended by a space
// has length 4 + 1 = 5. A hyphen counts nothing extra, since its glyph is already one of the
// characters.
int TMyFormTextSubPart::GetTextLength() const
{
    const bool sep = FTerminator == mfttSpace || FTerminator == mfttLinefeed || FTerminator == mfttReturn;
    return CharCount() + (sep ? 1 : 0);
}

// The width including the trailing space that the space terminator stands for.
float TMyFormTextSubPart::SubPartWidth() const
{
    return FWidth + (FTerminator == mfttSpace ? FSpaceWidth : 0);
}

TGPRectF TMyFormTextSubPart::SubPartRect() const
{
    // The rectangle is widened by the trailing space, so part regions and backgrounds cover the
    // gaps between words.
    TGPRectF r = FTextRect;
    if (FTerminator == mfttSpace)
        r.Width += FSpaceWidth;
    return r;
}

// Falls back to the rectangle height while the sub-part belongs to no line, for example before the
// second pass. Otherwise it applies the paragraph's line-distance rule to the line's metrics.
float TMyFormTextSubPart::FullLineHeight() const
{
    const TMyFormTextParagraph* para = FParent->Parent();
    const TMyFormTextLine* line = para ? para->Lines().FindLine(this) : nullptr;
    if (!line)
        return FTextRect.Height;
    return para->CurrentLineHeight(line->LineHeight(), line->Leading());
}

// Returns the first character whose right edge lies beyond PosX. For example, with X = 10,
// positions 0 and 5 and widths 5 and 6: PosX 14 gives 0 (edge 15), PosX 16 gives 1 (edge 21), and
// PosX 22 gives 2, the past-the-end index.
int TMyFormTextSubPart::GetCharIdx(float PosX, int32_t& CaretWidth) const
{
    for (int i = 0; i < CharCount(); ++i) {
        // The position index is clamped to the last stored position, so a sub-part with fewer
        // positions than widths still reads a valid entry.
        if (FTextRect.X + FCharPos[size_t(std::min(i, int(FCharPos.size()) - 1))] + FCharWidths[size_t(i)] > PosX) {
            CaretWidth = MM10ToEditPixels(FCharWidths[size_t(i)]);
            return i;
        }
    }
    // Past the end, the caret covers the trailing space, or is one pixel wide. With no characters,
    // CaretWidth is left as the caller set it.
    if (CharCount() > 0)
        CaretWidth = FTerminator == mfttSpace ? MM10ToEditPixels(FSpaceWidth) : 1;
    return CharCount();
}

int TMyFormTextSubPart::GetPartIdx() const
{
    return FParent->GetPartIdx();
}

// Linear search through the parent part; returns -1 when this sub-part is not among its sub-parts.
int TMyFormTextSubPart::GetSubPartIdx() const
{
    for (int i = 0; i < FParent->SubPartsCount(); ++i)
        if (FParent->GetSubPart(i) == this)
            return i;
    return -1;
}

void TMyFormTextSubPart::DrawText(TMyGraphics& Graphics, const TGPBrush& Brush, bool EditMode, bool Outline) const
{
    // The path was built around the sub-part's own origin, so it is moved to the baseline point
    // FOutPos for drawing and moved back afterwards.
    if (FPath.GetPointCount() > 0) {
        Graphics.TranslateTransform(FOutPos.X, FOutPos.Y);
        Graphics.FillPath(&Brush, &FPath);
        // A thin silver outline is drawn when the paragraph decided that the font colour stands
        // out too little from its background.
        if (Outline) {
            const TGPPen pen(ColorToARGB(clSilver), 0.1f);
            Graphics.DrawPath(&pen, &FPath);
        }
        Graphics.TranslateTransform(-FOutPos.X, -FOutPos.Y);
    }
    // Marks appear only in edit mode, and only after InitFormTextMarks. A space or linefeed shows
    // a centred middle dot in the trailing space, a return shows an arrow, and a paragraph end
    // shows a pilcrow at the text's right edge.
    if (!EditMode || !EditMarkFontSpace)
        return;
    const float right = FTextRect.X + FTextRect.Width;
    switch (FTerminator) {
    case mfttSpace:
    case mfttLinefeed:
        Graphics.DrawString(QString(QChar(0x00B7)), 1, EditMarkFontSpace.get(),
                            TGPPointF{right + FSpaceWidth / 2, FOutPos.Y}, EditMarkFormatCentre.get(),
                            GPMarkBrush.get());
        break;
    case mfttReturn:
        Graphics.DrawString(QString(QChar(0x21B5)), 1, EditMarkFontReturn.get(), TGPPointF{right, FOutPos.Y},
                            EditMarkFormatNear.get(), GPMarkBrush.get());
        break;
    case mfttParaEnd:
        Graphics.DrawString(QString(QChar(0x00B6)), 1, EditMarkFontPara.get(), TGPPointF{right, FOutPos.Y},
                            EditMarkFormatNear.get(), GPMarkBrush.get());
        break;
    default:
        break;
    }
}

// --- lines ---

void TMyFormTextLine::AddSubPart(TMyFormTextSubPart* SubPart)
{
    // The first sub-part fixes the line origin. The width then grows by each sub-part's width
    // including its trailing space; kerning shifts and justification gaps are not added.
    if (FSubParts.empty()) {
        FLineRect.X = SubPart->TextRect().X;
        FLineRect.Y = SubPart->TextRect().Y;
    }
    FLineRect.Width += SubPart->SubPartWidth();
    FSubParts.push_back(SubPart);
}

void TMyFormTextLine::Clear()
{
    FSubParts.clear();
    FLineRect = TGPRectF();
}

bool TMyFormTextLine::HasSubPart(const TMyFormTextSubPart* SubPart) const
{
    return std::find(FSubParts.begin(), FSubParts.end(), SubPart) != FSubParts.end();
}

// Keeps the stored height and the line rectangle's height equal.
void TMyFormTextLine::SetLineHeight(float Value)
{
    FLineHeight = Value;
    FLineRect.Height = Value;
}

bool TMyFormTextLine::GetClickedPos(float PosX, float PosY, int& PartIdx, int& SubPartIdx, int& CharIdx,
                                    int32_t& CaretWidth) const
{
    // Only the bottom edge is checked. Because TMyFormTextLines tries lines from top to bottom,
    // the first line whose bottom is at or below PosY takes the click, and a click above the first
    // line lands in it.
    if (FSubParts.empty() || PosY > FLineRect.Y + FLineRect.Height)
        return false;
    const TMyFormTextSubPart* hit = nullptr;
    // Clicks left or right of the line snap to its first or last sub-part.
    if (PosX < FLineRect.X) {
        hit = FSubParts.front();
    } else if (PosX > FLineRect.X + FLineRect.Width) {
        hit = FSubParts.back();
    } else {
        // Each sub-part owns the span from the previous sub-part's end to its own end plus
        // trailing space; the last span also includes its right end. For example, with ends at 20
        // and 45, PosX 20 hits the second sub-part.
        float from = FLineRect.X;
        for (size_t i = 0; i < FSubParts.size() && !hit; ++i) {
            const TMyFormTextSubPart* sp = FSubParts[i];
            const float to = sp->TextRect().X + sp->SubPartWidth();
            const bool last = i + 1 == FSubParts.size();
            if (PosX >= from && (PosX < to || (last && PosX <= to)))
                hit = sp;
            from = to;
        }
        if (!hit)
            hit = FSubParts.back();
    }
    PartIdx = hit->GetPartIdx();
    SubPartIdx = hit->GetSubPartIdx();
    CharIdx = hit->GetCharIdx(PosX, CaretWidth);
    return true;
}

TMyFormTextLine* TMyFormTextLines::AddLine()
{
    // The lines are owned here; the returned pointer stays valid until the lines are cleared.
    FLines.push_back(std::make_unique<TMyFormTextLine>());
    return FLines.back().get();
}

// Linear search over every line; returns null when no line holds the sub-part.
TMyFormTextLine* TMyFormTextLines::FindLine(const TMyFormTextSubPart* SubPart) const
{
    for (const auto& line : FLines)
        if (line->HasSubPart(SubPart))
            return line.get();
    return nullptr;
}

int TMyFormTextLines::GetLineOfSubPart(const TMyFormTextSubPart* SubPart) const
{
    for (int i = 0; i < Count(); ++i)
        if (FLines[size_t(i)]->HasSubPart(SubPart))
            return i;
    return -1;
}

bool TMyFormTextLines::GetClickedPos(float PosX, float PosY, int& PartIdx, int& SubPartIdx, int& CharIdx,
                                     int32_t& CaretWidth) const
{
    // The first line that accepts the position wins, so the lines must be stored top to bottom.
    for (const auto& line : FLines)
        if (line->GetClickedPos(PosX, PosY, PartIdx, SubPartIdx, CharIdx, CaretWidth))
            return true;
    return false;
}

// --- first pass: runs into sub-parts ---

// The state of laying out one run: the current sub-part S with its running
// width W, the line position where S starts and the character to kern the
// next glyph against.
struct TFormTextLayout {
    TMyFormTextPart& Part;
    // The indented output rectangle; its Width is the line length that breaking works against.
    const TGPRectF& R;
    int PartIdx;
    // The caller's running position on the current line, shared by all parts of the paragraph. It
    // grows only when a sub-part is finished, so an overflow test adds W for the unfinished word.
    float& LinePosX;
    // The caller's pointer to the last finished sub-part, possibly from an earlier part, so that
    // Break can rewrite its terminator.
    TMyFormTextSubPart*& Prev;
    bool EditMode;
    bool Block;  // a placeholder block: no search for an earlier space
    float W = 0;
    QChar LastCh;
    std::unique_ptr<TMyFormTextSubPart> S;

    // The space width is taken from the font now, so GetCharWidth and SubPartWidth later work
    // without a font.
    void NewSub(TMyFormTextFont* font)
    {
        S = std::make_unique<TMyFormTextSubPart>(&Part, font ? font->SpaceWidth() : 0);
        W = 0;
    }

    // Moves S into the part, which leaves S null; NewSub must follow before S is used again.
    void Finish(TMFTTerminator Term)
    {
        S->FTerminator = Term;
        S->FWidth = W;
        Prev = S.get();
        Part.FSubParts.push_back(std::move(S));
    }

    // A line break before the current sub-part, as the width demands.
    void Break(float w)
    {
        // The current sub-part starts the new line. FindPrevSpace may set LinePosX to the width of
        // the earlier sub-parts that move down with it.
        LinePosX = 0;
        if (Prev) {
            // Turns the break chance before the current sub-part into a line end. A space becomes
            // a linefeed and a hard hyphen a hyphen break. A soft hyphen shows '-' in print, but
            // in edit mode it searches back for a space. Any other sub-part that is not already a
            // line end searches back for a space. Blocks never search back; they break at the
            // character.
            switch (Prev->FTerminator) {
            case mfttSpace:
                Prev->FTerminator = mfttLinefeed;
                break;
            case mfttHyphen:
                Prev->FTerminator = Block ? mfttCharBreak : mfttHyphenBreak;
                break;
            case mfttSoftHyphen:
                if (Block)
                    Prev->FTerminator = mfttCharBreak;
                else if (!EditMode)
                    Prev->AppendHyphen();
                else
                    Part.FParent->FindPrevSpace(PartIdx, Prev, LinePosX);
                break;
            case mfttVarBreak:
                Prev->FTerminator = mfttCharBreak;
                break;
            default:
                if (!Prev->IsLineEnd()) {
                    if (Block)
                        Prev->FTerminator = mfttCharBreak;
                    else
                        Part.FParent->FindPrevSpace(PartIdx, Prev, LinePosX);
                }
                break;
            }
        }
        // The word alone is wider than the rectangle, so it is split. For example, with R.Width
        // 100, W 95 and a next glyph of 8, 103 > 100, so the placed glyphs are finished with
        // mfttCharBreak. W > 0 keeps an empty sub-part from being split.
        if (W + w > R.Width && W > 0) {
            TMyFormTextFont* font = S->FParent->FFont;
            // Blocks store one width for each whole piece, written when the piece closes, and
            // start the next piece with position 0.
            if (Block)
                S->AddCharWidth(W);
            Finish(mfttCharBreak);
            NewSub(font);
            if (Block)
                S->AddCharPos(0);
        }
        // The first glyph on the new line is not kerned against the last glyph of the previous
        // line.
        LastCh = QChar();
    }

    // Places Ch1 (and Ch2 for the pair "SS") in Font; the pair counts as
    // one character.
    void AddGlyphs(TMyFormTextFont* Font, QChar Ch1, QChar Ch2)
    {
        // The width, including kerning against LastCh, is measured before placing, so that a break
        // happens before the glyphs rather than after them.
        float w = Font->GlyphWidth(LastCh, Ch1);
        if (!Ch2.isNull())
            w += Font->GlyphWidth(Ch1, Ch2);
        if (LinePosX + W + w > R.Width)
            Break(w);
        float x = W;
        float advance = Font->AddGlyph(LastCh, Ch1, x, &S->FPath);
        S->AddCharPos(x);
        S->FText += Ch1;
        x += advance;
        if (!Ch2.isNull()) {
            const float adv2 = Font->AddGlyph(Ch1, Ch2, x, &S->FPath);
            if (Block)
                S->AddCharPos(x);
            S->FText += Ch2;
            x += adv2;
            advance += adv2;
        }
        // Outside blocks, each placed character gets one width, and the pair "SS" gets one
        // combined width to match its single position. In a block, the second glyph gets its own
        // position instead.
        if (!Block)
            S->AddCharWidth(advance);
        W = x;
        // The next glyph kerns against the last glyph placed.
        LastCh = Ch2.isNull() ? Ch1 : Ch2;
    }

    // One visible character with upper case, small capitals and "ß".
    void PlaceChar(QChar ch)
    {
        TMyFormTextFont* font = Part.FFont;
        const bool upper = Part.FUppercase;
        // Upper case takes precedence over small capitals.
        const bool small = Part.FSmallCaps && !upper;
        if ((upper || small) && ch == SharpS) {
            // FSmallFont is set in LayoutText and LayoutBlock whenever FSmallCaps is set and a
            // font exists.
            TMyFormTextFont* f = small ? Part.FSmallFont : font;
            if (f->HasGlyph(CapitalSharpS))
                AddGlyphs(f, CapitalSharpS, QChar());
            else
                AddGlyphs(f, QLatin1Char('S'), QLatin1Char('S'));
        } else if (upper) {
            AddGlyphs(font, ch.toUpper(), QChar());
        } else if (small && ch.category() == QChar::Letter_Lowercase) {
            AddGlyphs(Part.FSmallFont, ch.toUpper(), QChar());
        } else {
            AddGlyphs(font, ch, QChar());
        }
    }
};

void TMyFormTextPart::LayoutText(const QString& Text, const TGPRectF& OutRect, int PartIdx, float& LinePosX,
                                 TMyFormTextPart* PrevPart, TMyFormTextSubPart*& PrevSubPart, bool EditMode)
{
    // The old sub-parts are dropped before the new ones are built. A part without a font keeps
    // none, which makes TMyFormText::FormatText prepare it again on every call.
    ResolveFont();
    FSubParts.clear();
    FSmallFont = FSmallCaps && FFont ? FormTextFonts->GetSmallFont(FFont) : nullptr;
    if (!FFont)
        return;
    TFormTextLayout l{*this, OutRect, PartIdx, LinePosX, PrevSubPart, EditMode, false, 0, QChar(), nullptr};
    // When both the previous part and this text supply characters, their kerning is stored on the
    // first sub-part, where BuildLine shifts it, and added to LinePosX. LastCh is then cleared so
    // the first glyph is not kerned a second time.
    l.LastCh = PrevPart ? PrevPart->GetKerningChar(this) : QChar();
    l.NewSub(FFont);
    if (!l.LastCh.isNull() && !Text.isEmpty()) {
        l.S->FKerning = float(FFont->KerningPairs().GetAmount(l.LastCh, Text[0]));
        LinePosX += l.S->FKerning;
        l.LastCh = QChar();
    }
    for (const QChar c : Text) {
        // A carriage return ends the sub-part with mfttReturn, and the next text starts at the
        // beginning of a line.
        if (c == QChar(13)) {
            l.Finish(mfttReturn);
            l.NewSub(FFont);
            LinePosX = 0;
            l.LastCh = QChar();
        } else if (c == QLatin1Char(' ')) {
            const float w = l.W;
            l.Finish(mfttSpace);
            l.NewSub(FFont);
            LinePosX += w + FFont->SpaceWidth();
            l.LastCh = QChar();
        } else if (c == QLatin1Char('-')) {
            l.AddGlyphs(FFont, c, QChar());
            const float w = l.W;
            l.Finish(mfttHyphen);
            l.NewSub(FFont);
            LinePosX += w;
            l.LastCh = c;
        } else if (c == FormTextSoftHyphen) {
            if (EditMode)
                l.AddGlyphs(FFont, c, QChar());
            const float w = l.W;
            const QChar keep = l.LastCh;
            l.Finish(mfttSoftHyphen);
            l.NewSub(FFont);
            LinePosX += w;
            l.LastCh = keep;
        } else {
            l.PlaceChar(c);
        }
    }
    // The last piece takes the part's own terminator through SetTerminator. For example, "ab cd"
    // with 10 per glyph and a space width of 4 leaves LinePosX at 24 after "ab", and at 44 after
    // "cd" if the part does not end with a space.
    const float w = l.W;
    l.S->FWidth = w;
    l.S->SetTerminator(FTerminator);
    const TMFTTerminator term = l.S->FTerminator;
    l.Finish(term);
    if (FTerminator == mfttReturn)
        LinePosX = 0;
    else if (term == mfttSpace)
        LinePosX += w + FFont->SpaceWidth();
    else
        LinePosX += w;
}

// Lays out the shown text as one block, with guillemets when asked. Blocks are cut only at the
// character where the line is full and never search back for a space. They start with position 0
// and record their width once, when each piece closes.
void TMyFormTextPart::LayoutBlock(const QString& Shown, bool Guillemets, const TGPRectF& OutRect, float& LinePosX,
                                  TMyFormTextSubPart*& PrevSubPart)
{
    ResolveFont();
    FSubParts.clear();
    FSmallFont = FSmallCaps && FFont ? FormTextFonts->GetSmallFont(FFont) : nullptr;
    if (!FFont)
        return;
    TFormTextLayout l{*this, OutRect, GetPartIdx(), LinePosX, PrevSubPart, true, true, 0, QChar(), nullptr};
    l.NewSub(FFont);
    l.S->AddCharPos(0);
    if (Guillemets)
        l.AddGlyphs(FFont, QChar(0x00AB), QChar());
    for (const QChar c : Shown)
        l.PlaceChar(c);
    if (Guillemets)
        l.AddGlyphs(FFont, QChar(0x00BB), QChar());
    const float w = l.W;
    l.S->AddCharWidth(w);
    l.Finish(FTerminator);
    LinePosX += w;
}

void TMyFormTextPart::PrepareText(const TGPRectF& OutRect, int PartIdx, float& LinePosX, TMyFormTextPart* PrevPart,
                                  TMyFormTextSubPart*& PrevSubPart, bool EditMode, bool)
{
    LayoutText(FText, OutRect, PartIdx, LinePosX, PrevPart, PrevSubPart, EditMode);
}

// Lays out this part on its own: at the start of a line, with no previous part, in edit mode, and
// against the document's rectangle, or an empty one when there is no document.
void TMyFormTextPart::PrepareText()
{
    const TMyFormText* doc = Document();
    float linePos = 0;
    TMyFormTextSubPart* prev = nullptr;
    LayoutText(FText, doc ? doc->OutRect() : TGPRectF(), GetPartIdx(), linePos, nullptr, prev, true);
}

void TMyFormTextVariable::PrepareText(const TGPRectF& OutRect, int PartIdx, float& LinePosX,
                                      TMyFormTextPart* PrevPart, TMyFormTextSubPart*& PrevSubPart, bool EditMode,
                                      bool ShowVarValue)
{
    // With values shown, the host's value for the variable is laid out as ordinary text. Otherwise
    // the variable name is laid out as a block between guillemets.
    if (ShowVarValue) {
        TMyFormText* doc = Document();
        FVarText = doc ? doc->VarRequest(FVarName) : QString();
        LayoutText(FVarText, OutRect, PartIdx, LinePosX, PrevPart, PrevSubPart, EditMode);
    } else {
        LayoutBlock(FVarName, true, OutRect, LinePosX, PrevSubPart);
    }
}

void TMyFormTextFunction::PrepareText(const TGPRectF& OutRect, int PartIdx, float& LinePosX,
                                      TMyFormTextPart* PrevPart, TMyFormTextSubPart*& PrevSubPart, bool EditMode,
                                      bool)
{
    // Outside edit mode, the host's value for the function is laid out as text. In the editor, the
    // function text is laid out as a block without guillemets.
    if (!EditMode) {
        TMyFormText* doc = Document();
        FFuncValue = doc ? doc->FuncRequest(FFuncText) : QString();
        LayoutText(FFuncValue, OutRect, PartIdx, LinePosX, PrevPart, PrevSubPart, EditMode);
    } else {
        LayoutBlock(FFuncText, false, OutRect, LinePosX, PrevSubPart);
    }
}

// Walks back from the current sub-part to the most recent break chance on this line. Along the way
// it sums the widths of the sub-parts that will move to the new line. For example, with "foo"
// ended by a space and "bar" (width 30) just finished, the space becomes a linefeed and LinePosX
// becomes 30.
void TMyFormTextParagraph::FindPrevSpace(int PartIdx, TMyFormTextSubPart* PrevSubPart, float& LinePosX)
{
    float sum = 0;
    for (int p = std::min(PartIdx, PartsCount() - 1); p >= 0; --p) {
        TMyFormTextPart& part = *FParts[size_t(p)];
        for (int i = part.SubPartsCount() - 1; i >= 0; --i) {
            TMyFormTextSubPart& sp = *part.FSubParts[size_t(i)];
            if (sp.FTerminator == mfttSpace || sp.FTerminator == mfttLinefeed) {
                sp.FTerminator = mfttLinefeed;
                LinePosX = sum;
                return;
            }
            if (sp.FTerminator == mfttVarBreak) {
                sp.FTerminator = mfttCharBreak;
                LinePosX = sum;
                return;
            }
            // Reaching the end of the previous line means there is no break chance on this line,
            // so the word is cut at the end of PrevSubPart instead.
            if (sp.IsLineEnd()) {
                if (PrevSubPart)
                    PrevSubPart->FTerminator = mfttCharBreak;
                return;
            }
            sum += sp.SubPartWidth();
        }
    }
    if (PrevSubPart)
        PrevSubPart->FTerminator = mfttCharBreak;
}

// Only positive indents are applied. For example, X 0 and Width 1000 with a left indent of 50 and
// a right indent of 30 give X 50 and Width 920.
TGPRectF TMyFormTextParagraph::IndentedRect(const TGPRectF& OutRect) const
{
    TGPRectF r = OutRect;
    if (FIndentRight > 0)
        r.Width -= FIndentRight;
    if (FIndentLeft > 0) {
        r.X += FIndentLeft;
        r.Width -= FIndentLeft;
    }
    return r;
}

void TMyFormTextParagraph::PrepareText(const TGPRectF& OutRect, bool EditMode, bool ShowVarValues)
{
    const TGPRectF r = IndentedRect(OutRect);
    float linePos = 0;
    TMyFormTextSubPart* prev = nullptr;
    // The line position and the last sub-part carry across parts, so breaks and kerning reach over
    // run boundaries.
    for (int i = 0; i < PartsCount(); ++i)
        FParts[size_t(i)]->PrepareText(r, i, linePos, i > 0 ? FParts[size_t(i) - 1].get() : nullptr, prev,
                                       EditMode, ShowVarValues);
}

// --- second pass: lines ---

bool TMyFormTextPart::GetLineParts(int& Idx, std::vector<TMyFormTextSubPart*>& SubParts, float& LineWidth,
                                   float& LineHeight, float& LineLeading, float& ULinePos, float& ULineWidth) const
{
    // Each call raises the line metrics to this part's font, even when the part adds nothing to
    // the line.
    if (FFont) {
        LineHeight = std::max(LineHeight, FFont->LineHeight());
        LineLeading = std::max(LineLeading, FFont->Leading());
        ULinePos = std::max(ULinePos, FFont->UnderlinePos());
        ULineWidth = std::max(ULineWidth, FFont->UnderlineWidth());
    }
    // Collects sub-parts until one ends a line and returns true with Idx past it. A false return
    // leaves the collected sub-parts pending for the next part.
    while (Idx < SubPartsCount()) {
        TMyFormTextSubPart* sp = FSubParts[size_t(Idx)].get();
        LineWidth += sp->FWidth;
        SubParts.push_back(sp);
        ++Idx;
        if (sp->IsLineEnd())
            return true;
        // The space after a sub-part counts only when it is not the last on the line and something
        // precedes it. This is the width that justification and alignment use.
        if (sp->FTerminator == mfttSpace && LineWidth > 0)
            LineWidth += sp->FSpaceWidth;
    }
    return false;
}

float TMyFormTextParagraph::CurrentLineHeight(float LineHeight, float LineLeading) const
{
    // For example, with LineHeight 40 and leading 8: mftldAnderthalb gives 60, mftldZweizeilig
    // gives 80, and mftldDurchschuss with FLeading 12 gives 40 - 8 + 12 = 44.
    switch (FLineDistance) {
    case mftldAnderthalb:
        return 1.5f * LineHeight;
    case mftldZweizeilig:
        return 2.0f * LineHeight;
    case mftldProportional:
        return FProportional * LineHeight;
    case mftldMindestens:
        return std::max(LineHeight, FMinLineHeight);
    case mftldDurchschuss:
        return LineHeight - LineLeading + FLeading;
    default:
        return LineHeight;
    }
}

void TMyFormTextParagraph::BuildLine(const TGPRectF& R, TGPPointF& Pos, std::vector<TMyFormTextSubPart*>& SubParts,
                                     float LineWidth, float LineHeight, float LineLeading)
{
    if (SubParts.empty())
        return;
    const TMFTTerminator last = SubParts.back()->FTerminator;
    float gap = 0;
    float x = R.X;
    // Full justification applies only to lines that the width ended, by linefeed or hyphen break,
    // and that have more than one sub-part. Paragraph ends and returns stay ragged. For example,
    // Width 1000, LineWidth 880 and 4 sub-parts give a gap of 40.
    if ((last == mfttLinefeed || last == mfttHyphenBreak) && FJustification == btjustFull && SubParts.size() > 1)
        gap = (R.Width - LineWidth) / float(SubParts.size() - 1);
    else if (FJustification == btjustCenter)
        x = R.X + (R.Width - LineWidth) / 2;
    else if (FJustification == btjustRight)
        x = R.X + R.Width - LineWidth;
    TMyFormTextLine* line = FLines.AddLine();
    line->SetLineHeight(LineHeight);
    line->SetLeading(LineLeading);
    for (TMyFormTextSubPart* sp : SubParts) {
        // The baseline lies the leading above the line's bottom; FOutPos is where the glyph path
        // is drawn.
        sp->FOutPos = {x + sp->FKerning, Pos.Y + LineHeight - LineLeading};
        sp->FTextRect = {x + sp->FKerning, Pos.Y, sp->FWidth, LineHeight};
        x += sp->FKerning + sp->SubPartWidth() + gap;
        line->AddSubPart(sp);
    }
    line->SetLineHeight(LineHeight);
    // The next line starts according to the paragraph's line-distance rule, not the raw font
    // height.
    Pos.Y += CurrentLineHeight(LineHeight, LineLeading);
    // The caller's vector is emptied, ready for the next line.
    SubParts.clear();
}

void TMyFormTextParagraph::FormatText(const TGPRectF& OutRect, TGPPointF& Pos)
{
    const TGPRectF r = IndentedRect(OutRect);
    const float startY = Pos.Y;
    // The top margin lies inside FParaHeight but outside FParaRect.
    Pos.Y += FMarginTop;
    FParaRect = {r.X, Pos.Y, r.Width, 0};
    FLines.Clear();
    std::vector<TMyFormTextSubPart*> subParts;
    float lineWidth = 0, lineHeight = 0, leading = 0, uPos = 0, uWidth = 0;
    for (const auto& part : FParts) {
        int idx = 0;
        while (part->GetLineParts(idx, subParts, lineWidth, lineHeight, leading, uPos, uWidth)) {
            BuildLine(r, Pos, subParts, lineWidth, lineHeight, leading);
            // Each line measures its own metrics afresh.
            lineWidth = lineHeight = leading = uPos = uWidth = 0;
            // Leaving at the part's end keeps GetLineParts from adding this part's font metrics to
            // the next line, which may hold none of its sub-parts.
            if (idx >= part->SubPartsCount())
                break;
        }
    }
    // Runs read from elsewhere may lack the paragraph end: their pieces
    // still form a line.
    BuildLine(r, Pos, subParts, lineWidth, lineHeight, leading);
    // Sub-part rectangles have moved, so each part's cached region is rebuilt on its next use.
    for (const auto& part : FParts)
        part->FRegionValid = false;
    FParaRect.Height = Pos.Y - FParaRect.Y;
    Pos.Y += FMarginBottom;
    FParaHeight = Pos.Y - startY;
}

void TMyFormTextPart::UpdateRegion() const
{
    // The region is the union of the sub-part rectangles including trailing spaces, built lazily
    // through Region().
    FRegion.MakeEmpty();
    for (const auto& sp : FSubParts)
        FRegion.Union(sp->SubPartRect());
    FRegionValid = true;
}

const TGPRegion& TMyFormTextPart::Region() const
{
    if (!FRegionValid)
        UpdateRegion();
    return FRegion;
}

// Hashes everything the first pass reads: the indented X and width (not Y or height), the edit
// mode, the default font, and each part's identity, text, terminator and formatting. Parts of
// another kind also contribute their AsString().
size_t TMyFormTextParagraph::LayoutKey(const TGPRectF& OutRect, bool EditMode) const
{
    const TGPRectF r = IndentedRect(OutRect);
    size_t h = qHashMulti(0, r.X, r.Width, EditMode, quintptr(FParent ? FParent->DefaultFont() : nullptr));
    for (const auto& part : FParts) {
        const TMyFormTextPart& p = *part;
        h = qHashMulti(h, quintptr(&p), p.Kind(), p.FText, int(p.FTerminator), p.FFontName, p.FFontSize,
                       int(p.FBold), int(p.FItalic), p.FUppercase, p.FSmallCaps, p.FBackColor);
        if (p.Kind() != 0)
            h = qHashMulti(h, p.AsString());
    }
    return h;
}

// --- document ---

void TMyFormText::FormatText()
{
    // Lays out again in the stored size, in edit mode and without values.
    TGPRectF r = FOutRect;
    FormatText(r, true, false);
}

void TMyFormText::FormatText(float OutWidth, float OutHeight)
{
    TGPRectF r{0, 0, OutWidth, OutHeight};
    FormatText(r, true, false);
}

void TMyFormText::FormatText(TGPRectF& OutRect, bool EditMode, bool ShowVarValues)
{
    // Only the size is kept; the origin is set to zero, and drawing moves the output with a
    // transform.
    FOutRect = {0, 0, OutRect.Width, OutRect.Height};
    // Typing changes one paragraph: the others keep their sub-parts and
    // only take their new places. Values asked from the host (variables
    // shown, functions outside the editor) may change between two calls,
    // so only the editor's layout is kept.
    const bool keep = EditMode && !ShowVarValues;
    for (const auto& para : FParagraphs) {
        const size_t key = para->LayoutKey(FOutRect, EditMode);
        // A part without sub-parts, such as an empty or fontless one, makes the paragraph prepare
        // again on every call.
        const bool laidOut = std::all_of(para->FParts.begin(), para->FParts.end(),
                                         [](const auto& part) { return part->SubPartsCount() > 0; });
        // The first pass is redone when the layout is not kept, when it was marked invalid, or
        // when its key changed. Raising FLayoutStamp changes the line key below, so the second
        // pass follows.
        if (!keep || !para->FLayoutValid || para->FLayoutKey != key || !laidOut) {
            para->PrepareText(FOutRect, EditMode, ShowVarValues);
            ++para->FLayoutStamp;
            para->FLayoutKey = key;
            // Outside the editor, the flag stays false, so the next call prepares again.
            para->FLayoutValid = keep;
        }
    }
    TGPPointF pos{0, 0};
    for (const auto& para : FParagraphs) {
        // Runs not laid out again, starting where they did: the lines stay.
        const TMyFormTextParagraph& p = *para;
        // Hashes the paragraph's start Y, the width, its layout stamp and every spacing setting. A
        // paragraph whose text moved only vertically gets a new key and is placed again.
        const size_t lineKey =
            qHashMulti(0, pos.Y, FOutRect.X, FOutRect.Width, p.FLayoutStamp, int(p.FJustification), p.FMarginTop,
                       p.FMarginBottom, p.FIndentFirst, p.FIndentLeft, p.FIndentRight, int(p.FLineDistance),
                       p.FProportional, p.FMinLineHeight, p.FLeading);
        if (keep && para->FLinesValid && para->FLineKey == lineKey) {
            // Unchanged lines are skipped; only the stored height moves the next paragraph down.
            pos.Y += para->FParaHeight;
            continue;
        }
        para->FormatText(FOutRect, pos);
        para->FLineKey = lineKey;
        para->FLinesValid = keep;
    }
    // Writes back the total height of all paragraphs, margins included.
    OutRect.Height = pos.Y;
}

float TMyFormText::ContentHeight() const
{
    if (FParagraphs.empty())
        return 0;
    float h = 0;
    for (const auto& para : FParagraphs)
        h += para->FParaHeight;
    // Drops the first paragraph's top margin and the last one's bottom margin. For example,
    // heights 100 and 80 with margins of 10 and 5 give 165.
    return h - FParagraphs.front()->FMarginTop - FParagraphs.back()->FMarginBottom;
}

void TMyFormText::DrawText(TMyGraphics& Graphics, const TGPRectF& OutRect, int VertAlignment, bool ShowVarValues)
{
    // An empty text shows a centred placeholder in the default font and colour, or nothing when
    // there is no default font.
    if (IsEmpty()) {
        if (!FDefaultFont)
            return;
        TGPFontInfo info(FDefaultFont->FontInfo());
        const std::unique_ptr<TGPFont> font = info.CreateFont(Graphics);
        Graphics.DrawStringCentered(QStringLiteral("<<?VarText?>>"), font.get(), FDefaultColor, OutRect, 0);
        return;
    }
    TGPRectF r = OutRect;
    // Printing lays the text out again with values requested from the host, so the edit-mode
    // layout cache is not reused.
    FormatText(r, false, ShowVarValues);
    const GraphicsState state = Graphics.Save();
    float y = OutRect.Y;
    // For example, an output height of 500 with content 300 moves centred text down by 100. The
    // state is restored afterwards so the transform does not leak to the caller.
    if (VertAlignment == StringAlignmentCenter)
        y += (FOutRect.Height - ContentHeight()) / 2;
    else if (VertAlignment == StringAlignmentFar)
        y += FOutRect.Height - ContentHeight();
    Graphics.TranslateTransform(OutRect.X, y);
    DrawParagraphs(Graphics, false);
    Graphics.Restore(state);
}

void TMyFormText::DrawEditText(TMyGraphics& Graphics)
{
    // A silver vertical line at the right edge shows the layout width. The selection is drawn over
    // the text.
    const TGPPen pen(ColorToARGB(clSilver), 1);
    const float x = FOutRect.X + FOutRect.Width;
    Graphics.DrawLine(&pen, x, FOutRect.Y, x, FOutRect.Y + FOutRect.Height);
    DrawParagraphs(Graphics, true);
    FSelRange->DrawRange(Graphics);
}

void TMyFormText::DrawEditText(TMyGraphics& Graphics, float Top, float Bottom)
{
    const TGPPen pen(ColorToARGB(clSilver), 1);
    const float x = FOutRect.X + FOutRect.Width;
    // The edge line and the paragraphs are limited to the band from Top to Bottom.
    Graphics.DrawLine(&pen, x, std::max(FOutRect.Y, Top), x, std::min(FOutRect.Y + FOutRect.Height, Bottom));
    DrawParagraphs(Graphics, true, Top, Bottom);
    FSelRange->DrawRange(Graphics);
}

void TMyFormText::DrawParagraphs(TMyGraphics& Graphics, bool EditMode) const
{
    for (const auto& para : FParagraphs)
        para->DrawText(Graphics, EditMode);
}

void TMyFormText::DrawParagraphs(TMyGraphics& Graphics, bool EditMode, float Top, float Bottom) const
{
    for (const auto& para : FParagraphs) {
        const TGPRectF r = para->FParaRect;
        // Paragraphs entirely outside the band are skipped.
        if (r.Y <= Bottom && r.Y + r.Height >= Top)
            para->DrawText(Graphics, EditMode, Top, Bottom);
    }
}

// Clears both flags so the next edit-mode FormatText redoes both passes for every paragraph,
// whatever their keys.
void TMyFormText::InvalidateLayout()
{
    for (const auto& para : FParagraphs) {
        para->FLayoutValid = false;
        para->FLinesValid = false;
    }
}

// --- painting ---

void DrawFormTextUnderline(TMyGraphics& Graphics, TMyFormTextUnderline Style, float Width, float Y, float X1,
                           float X2, uint32_t Color)
{
    // Bold styles double the pen width. For example, Width 2 in bold gives a pen of 4 centred at Y
    // + 2, so the stroke's top edge sits at Y.
    float penWidth = Width;
    DashStyle dash = DashStyleSolid;
    switch (Style) {
    case mftuSingle:
        break;
    case mftuBoldLine:
        penWidth = 2 * Width;
        break;
    case mftuDotted:
        dash = DashStyleDot;
        break;
    case mftuBoldDotted:
        penWidth = 2 * Width;
        dash = DashStyleDot;
        break;
    case mftuDashed:
        dash = DashStyleDash;
        break;
    case mftuBoldDashed:
        penWidth = 2 * Width;
        dash = DashStyleDash;
        break;
    // The double style uses one pen of twice the width, cut by its compound array into two stripes
    // of a third each with a gap between them.
    case mftuDouble: {
        TGPPen pen(Color, 2 * Width);
        const float stripes[] = {0.0f, 0.33f, 0.67f, 1.0f};
        pen.SetCompoundArray(stripes, 4);
        Graphics.DrawLine(&pen, X1, Y + Width, X2, Y + Width);
        return;
    }
    default:
        return;
    }
    // A pen of its own: texts are also painted on workers.
    TGPPen pen(Color, penWidth);
    pen.SetDashStyle(dash);
    const float y = Y + penWidth / 2;
    Graphics.DrawLine(&pen, X1, y, X2, y);
}

void TMyFormTextPart::DrawWordUnderline(TMyGraphics& Graphics, const TGPPointF& OutPos, float Width) const
{
    // Underlines only the given width, which callers pass without the trailing space, so word
    // underlining leaves spaces bare.
    if (FFont)
        DrawFormTextUnderline(Graphics, FUnderline, FFont->UnderlineWidth(), OutPos.Y + FFont->UnderlinePos(),
                              OutPos.X, OutPos.X + Width, AktUnderlineColor());
}

namespace {

// A pending underline stroke across sub-parts and runs.
struct TUnderlineStroke {
    bool Pending = false;
    TMyFormTextUnderline Style = mftuNone;
    float Y = 0;
    float Width = 0;
    uint32_t Color = 0;
    bool Word = false;
    float X1 = 0;
    float X2 = 0;

    void Draw(TMyGraphics& Graphics) const
    {
        DrawFormTextUnderline(Graphics, Style, Width, Y, X1, X2, Color);
    }
};

bool Underlined(const TMyFormTextPart& Part)
{
    return Part.Underline() > mftuNone;
}

}  // namespace

void TMyFormTextParagraph::DrawText(TMyGraphics& Graphics, bool EditMode, float Top, float Bottom) const
{
    // Brushes of its own rather than the shared one: texts are also painted
    // on workers while the UI thread draws.
    if (FBackColor != 0) {
        // Paint order is the paragraph background, each part's region, the text, then the
        // underlines.
        const TGPSolidBrush back(FBackColor);
        Graphics.FillRectangle(&back, FParaRect);
    }
    TUnderlineStroke stroke;
    for (const auto& part : FParts) {
        if (part->FBackColor != 0) {
            const TGPSolidBrush back(part->FBackColor);
            Graphics.FillRegion(&back, &part->Region());
        }
        const uint32_t fontColor = part->AktFontColor();
        const TGPSolidBrush fontBrush(fontColor);
        bool outline = false;
        // In edit mode, text is outlined when its brightness is within 48 of the part's or the
        // paragraph's background, or, with no background, when it is above 176.
        if (EditMode) {
            const int fb = ARGBBrightness(fontColor);
            if (part->FBackColor != 0)
                outline = std::abs(fb - int(ARGBBrightness(part->FBackColor))) < 48;
            else if (FBackColor != 0)
                outline = std::abs(fb - int(ARGBBrightness(FBackColor))) < 48;
            else
                outline = fb > 176;
        }
        const bool underlined = Underlined(*part);
        for (const auto& sp : part->FSubParts) {
            if (stroke.Pending) {
                // A pending stroke continues while the style, colour and word flag stay the same.
                // When a new underlined part starts, the stroke ends at that part's left edge. If
                // only the colour changed, a new stroke starts there, keeping Y and Width.
                const bool same = underlined && stroke.Style == part->FUnderline &&
                                  stroke.Color == part->AktUnderlineColor() && stroke.Word == part->FUnderWord;
                if (!same) {
                    if (underlined)
                        stroke.X2 = sp->FTextRect.X;
                    stroke.Draw(Graphics);
                    if (stroke.Word != part->FUnderWord || stroke.Style != part->FUnderline || !underlined) {
                        stroke.Pending = false;
                    } else {
                        stroke.X1 = stroke.X2;
                        stroke.Color = part->AktUnderlineColor();
                    }
                }
            }
            const TGPRectF& r = sp->FTextRect;
            // Only the text respects the band from Top to Bottom; backgrounds and underlines are
            // drawn in full.
            if (r.Y <= Bottom && r.Y + r.Height >= Top)
                sp->DrawText(Graphics, fontBrush, EditMode, outline);
            if (!underlined || !part->FFont)
                continue;
            // Word underlining draws each piece by itself and starts no stroke, so it never
            // merges.
            if (part->FUnderWord) {
                part->DrawWordUnderline(Graphics, sp->FOutPos, sp->FWidth);
                continue;
            }
            const float y = sp->FOutPos.Y + part->FFont->UnderlinePos();
            const float w = part->FFont->UnderlineWidth();
            if (!stroke.Pending) {
                stroke = {true, part->FUnderline, y, w, part->AktUnderlineColor(), false, sp->FTextRect.X,
                          sp->FTextRect.X + sp->FWidth};
            } else {
                stroke.Y = std::max(stroke.Y, y);
                stroke.Width = std::max(stroke.Width, w);
                stroke.X2 = sp->FTextRect.X + sp->FWidth;
            }
            // A line end flushes the stroke at the sub-part's right edge, so strokes never cross
            // lines.
            if (sp->IsLineEnd()) {
                stroke.X2 = sp->FTextRect.X + sp->SubPartWidth();
                stroke.Draw(Graphics);
                stroke.Pending = false;
            }
        }
    }
    if (stroke.Pending)
        stroke.Draw(Graphics);
}

// --- caret and hit testing ---

void TMyFormTextPart::GetCaretPos(int SubPartIdx, int CharIndex, TMyFormCaretInfo& CaretPos) const
{
    // An invalid sub-part index puts the caret at the origin.
    const bool has = SubPartIdx >= 0 && SubPartIdx < SubPartsCount();
    TGPPointF pt = has ? FSubParts[size_t(SubPartIdx)]->GetCharPos(CharIndex) : TGPPointF{0, 0};
    const bool placeholder = IsPlaceholder();
    // GetCharPos gives the bottom of the text rectangle, so the caret is raised to the line's top.
    // In insert mode, a placeholder keeps the bottom and gets a one-pixel-high mark as wide as its
    // block.
    if (FFont && !(placeholder && CaretPos.InsertMode))
        pt.Y -= FFont->LineHeight() - FFont->ExtLeading();
    CaretPos.Pos = pt;
    if (placeholder) {
        CaretPos.Width = FSubParts.empty() ? 1 : MM10ToEditPixels(FSubParts.front()->FWidth);
        CaretPos.Height = CaretPos.InsertMode ? 1 : (FFont ? MM10ToEditPixels(FFont->LineHeight()) : 0);
    } else {
        // Outside placeholders, Width is left to the caller.
        CaretPos.Height = FFont ? MM10ToEditPixels(FFont->LineHeight()) : 0;
    }
}

void TMyFormTextParagraph::GetCaretPos(int PartIdx, int SubPartIdx, int CharIndex, TMyFormCaretInfo& CaretPos) const
{
    if (FParts.empty())
        return;
    PartIdx = std::clamp(PartIdx, 0, PartsCount() - 1);
    const TMyFormTextPart* part = GetPart(PartIdx);
    // An index at or past the sub-part's text length, separator included, moves to the start of
    // the next sub-part or part. At the very end, INT_MAX makes GetCharPos return the right edge.
    // For example, "word" with a space has length 5, so index 5 moves on.
    if (SubPartIdx >= 0 && SubPartIdx < part->SubPartsCount() &&
        CharIndex >= part->GetSubPart(SubPartIdx)->GetTextLength()) {
        if (SubPartIdx + 1 < part->SubPartsCount()) {
            ++SubPartIdx;
            CharIndex = 0;
        } else if (PartIdx + 1 < PartsCount()) {
            part = GetPart(++PartIdx);
            SubPartIdx = 0;
            CharIndex = 0;
        } else {
            SubPartIdx = part->SubPartsCount() - 1;
            CharIndex = std::numeric_limits<int>::max();
        }
    }
    part->GetCaretPos(SubPartIdx, CharIndex, CaretPos);
    CaretPos.Part = const_cast<TMyFormTextPart*>(part);
}

void TMyFormTextParagraph::GetClickedPos(float PosX, float PosY, int& PartIdx, int& SubPartIdx, int& CharIdx,
                                         int32_t& CaretWidth) const
{
    if (FLines.GetClickedPos(PosX, PosY, PartIdx, SubPartIdx, CharIdx, CaretWidth))
        return;
    // A click below every line lands after the last character of the last part. CaretWidth is left
    // unchanged.
    PartIdx = PartsCount() - 1;
    const TMyFormTextPart* last = FParts.empty() ? nullptr : FParts.back().get();
    SubPartIdx = last ? last->SubPartsCount() - 1 : -1;
    CharIdx = last && SubPartIdx >= 0 ? last->GetSubPart(SubPartIdx)->CharCount() : 0;
}

bool TMyFormTextParagraph::IsClicked(float PosY) const
{
    // Only the bottom edge is compared; a position above the paragraph also returns true.
    return PosY <= FParaRect.Y + FParaRect.Height;
}

TGPPointF TMyFormTextParagraph::StartPos(int PartIdx, int SubPartIdx, int CharIdx) const
{
    if (PartIdx < 0 || PartIdx >= PartsCount())
        return {};
    const TMyFormTextPart* part = GetPart(PartIdx);
    if (SubPartIdx < 0 || SubPartIdx >= part->SubPartsCount())
        return {};
    // Unlike GetCaretPos, this moves on only past the separator: an index equal to CharCount()
    // stays in the sub-part.
    if (CharIdx > part->GetSubPart(SubPartIdx)->CharCount()) {
        if (SubPartIdx + 1 < part->SubPartsCount()) {
            ++SubPartIdx;
            CharIdx = 0;
        } else if (PartIdx + 1 < PartsCount() && GetPart(PartIdx + 1)->SubPartsCount() > 0) {
            part = GetPart(PartIdx + 1);
            SubPartIdx = 0;
            CharIdx = 0;
        }
    }
    return part->GetSubPart(SubPartIdx)->StartPos(CharIdx);
}

float TMyFormTextParagraph::NextCharWidth(int PartIdx, int SubPartIdx) const
{
    // Scans forward for the first sub-part that has a character or a trailing space. SubPartIdx
    // limits only the first part; the scan returns 0 when nothing follows.
    for (int p = std::max(PartIdx, 0); p < PartsCount(); ++p) {
        const TMyFormTextPart* part = GetPart(p);
        for (int s = p == PartIdx ? std::max(SubPartIdx, 0) : 0; s < part->SubPartsCount(); ++s) {
            const TMyFormTextSubPart* sp = part->GetSubPart(s);
            if (sp->CharCount() > 0)
                return sp->GetCharWidth(0);
            if (sp->Terminator() == mfttSpace)
                return sp->SpaceWidth();
        }
    }
    return 0;
}

// --- start-up ---

void InitFormTextMarks()
{
    const QString marks = QStringLiteral("DejaVu Sans");
    EditMarkFontSpace = std::make_unique<TGPFont>(marks, 8.0f, FontStyleRegular, UnitPoint);
    EditMarkFontReturn = std::make_unique<TGPFont>(marks, 8.0f, FontStyleRegular, UnitPoint);
    EditMarkFontPara = std::make_unique<TGPFont>(marks, 10.0f, FontStyleRegular, UnitPoint);
    // Both formats are typographic clones whose far line alignment puts the mark's bottom at the
    // given point. The dot is centred in the space, while return and paragraph marks start at the
    // text's right edge.
    EditMarkFormatCentre = TGPStringFormat::GenericTypographic()->Clone();
    EditMarkFormatCentre->SetAlignment(StringAlignmentCenter);
    EditMarkFormatCentre->SetLineAlignment(StringAlignmentFar);
    EditMarkFormatNear = TGPStringFormat::GenericTypographic()->Clone();
    EditMarkFormatNear->SetAlignment(StringAlignmentNear);
    EditMarkFormatNear->SetLineAlignment(StringAlignmentFar);
}

void DoneFormTextMarks()
{
    // Releases the marks; TMyFormTextSubPart::DrawText then skips them because EditMarkFontSpace
    // is null.
    EditMarkFormatNear.reset();
    EditMarkFormatCentre.reset();
    EditMarkFontPara.reset();
    EditMarkFontReturn.reset();
    EditMarkFontSpace.reset();
}
