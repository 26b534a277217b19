/*
 * Builds text as GDI+ paths from per-character glyph outlines. SetFont makes a GDI font and a font
 * engine instance, empties the glyph cache and loads the kerning pairs into a table sorted by pair
 * key. Glyphs are then read lazily: CachedGlyph falls back to LoadGlyph and stores the result in
 * the cache, which is kept ordered by character code. AddGlyphAt and GetCharAdvance use these
 * cached outlines and cell increments, while GetGraphicsText asks the engine for each outline
 * afresh and leaves the cache alone. SetFont must come first; without an engine glyphs are empty
 * and GetGraphicsText stops at once.
 */
#include "drawing/gp_graphics_text.h"

#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/vcl/math_utils.h"

#include <QPainterPath>

#include <algorithm>

namespace {

// Second character in the high 16 bits, first in the low, so sorting by the key groups pairs by
// the right-hand character; first 'A' (0x41) and second 'V' (0x56) give 0x56 × 65536 + 0x41 =
// 0x00560041.
int32_t PairKey(uint16_t first, uint16_t second)
{
    return int32_t(uint32_t(second) * 65536u + first);
}

// The font engine's outline as GDI+ figures: every polygon closed, a
// marker after the glyph.
void OutlineToPath(const QPainterPath& outline, const TGPPointF& origin, TGPGraphicsPath& path)
{
    // Winding fill keeps the overlapping contours of one glyph filled, whatever their direction.
    TGPGraphicsPath glyph(FillModeWinding);
    glyph.AssignQPainterPath(outline);
    glyph.CloseAllFigures();
    // LoadGlyph passes the zero origin, so cached outlines skip the translation and stay at the
    // baseline origin.
    if (origin.X != 0 || origin.Y != 0) {
        TGPMatrix move;
        move.Translate(origin.X, origin.Y);
        glyph.Transform(&move);
    }
    // Passing false keeps the glyph's figures separate instead of joining them to the last figure
    // already in path.
    path.AddPath(glyph, false);
}

}  // namespace

// --- kerning table ---

void TETKernings::Fill(PKerningPair KerningPairs, int Cnt)
{
    FPairs.clear();
    // A null array or a count of zero or less leaves the table empty, so every GetAmount returns
    // 0.
    if (!KerningPairs || Cnt <= 0)
        return;
    FPairs.assign(KerningPairs, KerningPairs + Cnt);
    // The stable sort keeps duplicates of one pair in their input order, and the lower_bound in
    // GetAmount then finds the first of them.
    std::stable_sort(FPairs.begin(), FPairs.end(), [](const TKerningPair& a, const TKerningPair& b) {
        return PairKey(a.wFirst, a.wSecond) < PairKey(b.wFirst, b.wSecond);
    });
}

int32_t TETKernings::GetAmount(QChar Char1, QChar Char2) const
{
    const int32_t key = PairKey(Char1.unicode(), Char2.unicode());
    const auto it = std::lower_bound(FPairs.begin(), FPairs.end(), key, [](const TKerningPair& p, int32_t k) {
        return PairKey(p.wFirst, p.wSecond) < k;
    });
    // Only an exact key match counts; lower_bound may land on a larger key or at the end.
    return it != FPairs.end() && PairKey(it->wFirst, it->wSecond) == key ? it->iKernAmount : 0;
}

// --- glyph cache ---

TGlyphData::TGlyphData() : FPath(std::make_unique<TGPGraphicsPath>()) {}

TGlyphData::TGlyphData(QChar Glyph, const TGPGraphicsPath& Path, const TGPPointF& BlackBox,
                       const TGPPointF& CellInc)
    : FGlyph(Glyph), FPath(Path.Clone()), FBlackBox(BlackBox), FCellInc(CellInc)
{
}

TGlyphData* TGPGlyphCache::AddGlyph(QChar Glyph, const TGPGraphicsPath& Path, const TGPPointF& BlackBox,
                                    const TGPPointF& CellInc)
{
    auto data = std::make_unique<TGlyphData>(Glyph, Path, BlackBox, CellInc);
    // upper_bound places a new glyph after any entry with the same code, so the order by code
    // holds and Find, which uses lower_bound, returns the earliest one.
    const auto at = std::upper_bound(FGlyphs.begin(), FGlyphs.end(), Glyph.unicode(),
                                     [](char16_t c, const std::unique_ptr<TGlyphData>& g) {
                                         return c < g->Glyph().unicode();
                                     });
    // The vector holds unique_ptrs, so the returned object does not move when later inserts shift
    // the vector; it lives until Clear or the next SetFont.
    return FGlyphs.insert(at, std::move(data))->get();
}

TGlyphData* TGPGlyphCache::Find(QChar Glyph) const
{
    const auto it = std::lower_bound(FGlyphs.begin(), FGlyphs.end(), Glyph.unicode(),
                                     [](const std::unique_ptr<TGlyphData>& g, char16_t c) {
                                         return g->Glyph().unicode() < c;
                                     });
    return it != FGlyphs.end() && (*it)->Glyph() == Glyph ? it->get() : nullptr;
}

// --- text as paths ---

TGPGraphicsText::TGPGraphicsText() = default;

TGPGraphicsText::~TGPGraphicsText()
{
    // FFont is a GDI handle owned here; it is deleted on destruction and before each new font in
    // SetFont.
    if (FFont)
        DeleteObject(FFont);
}

void TGPGraphicsText::SetFont(const TGPLogFont& logfont, bool bFlipY)
{
    FFlipY = bFlipY;
    // Clearing first means a font that fails leaves no glyphs or kerning pairs from the previous
    // one.
    FGlyphCache.Clear();
    FKerningPairs.Clear();
    if (FFont)
        DeleteObject(FFont);
    FFont = CreateFontIndirect(logfont);
    FEngine.reset();
    // The engine is built from the description read back from the created font, not from the one
    // requested.
    TGPLogFont made;
    if (!FFont || !GetObject(FFont, made))
        return;
    FEngine = std::make_unique<TGdiFont>(made);
    // An engine that reports itself invalid is dropped while FFont stays set; later lookups then
    // cache empty glyphs with zero metrics.
    if (!FEngine->IsValid()) {
        FEngine.reset();
        return;
    }
    const std::vector<TKerningPair>& pairs = FEngine->GetKerningPairs();
    if (!pairs.empty())
        FKerningPairs.Fill(pairs.data(), int(pairs.size()));
}

void TGPGraphicsText::SetFont(const TMyGraphics* Graphics, const TGPFont* Font, bool bFlipY)
{
    TGPLogFont lf;
    // A missing graphics or font, or a GetLogFont that fails, falls back to a default-constructed
    // description.
    if (!Graphics || !Font || Font->GetLogFont(Graphics, lf) != Ok) {
        SetFont(TGPLogFont(), bFlipY);
        return;
    }
    // The device context a graphics hands out maps one logical unit to one
    // device pixel (window and viewport extents 1), so the height in device
    // pixels is already in its logical units.
    const TSize windowExt{1, 1};
    const TSize viewportExt{1, 1};
    // With both extents 1 the scale is 1, so lfHeight passes through unchanged; for example, -13
    // stays -13.
    lf.lfHeight = int32_t(Round(double(windowExt.cx) / viewportExt.cx * lf.lfHeight));
    SetFont(lf, bFlipY);
}

TTextMetric TGPGraphicsText::FontMetrics() const
{
    return FEngine ? FEngine->TextMetrics() : TTextMetric();
}

TGlyphData* TGPGraphicsText::LoadGlyph(QChar Glyph)
{
    QPainterPath outline;
    TGlyphMetrics gm;
    TGPGraphicsPath path(FillModeWinding);
    // The flip setting from SetFont decides the y direction of the cached outline.
    if (FEngine && FEngine->GetGlyphOutline(Glyph, FFlipY, outline, gm)) {
        OutlineToPath(outline, TGPPointF{}, path);
        // An empty outline, such as a space, gets no marker, so only glyphs with ink end in a
        // marked figure.
        if (path.GetPointCount() > 0)
            path.SetMarker();
        return FGlyphCache.AddGlyph(Glyph, path, TGPPointF{gm.gmBlackBoxX, gm.gmBlackBoxY},
                                    TGPPointF{gm.gmCellIncX, gm.gmCellIncY});
    }
    // The failure is cached as well, so the engine is asked only once per character.
    return FGlyphCache.AddGlyph(Glyph, path, TGPPointF{}, TGPPointF{});
}

TGlyphData* TGPGraphicsText::CachedGlyph(QChar Glyph)
{
    TGlyphData* data = FGlyphCache.Find(Glyph);
    return data ? data : LoadGlyph(Glyph);
}

float TGPGraphicsText::GetCharAdvance(QChar Char1, QChar Char2)
{
    // Kerning is looked up for the pair (Char1, Char2) and added to Char2's cell increment.
    return CachedGlyph(Char2)->CellInc().X + float(FKerningPairs.GetAmount(Char1, Char2));
}

float TGPGraphicsText::AddGlyphAt(QChar Char1, QChar Char2, TGPPointF& Pen, TGPGraphicsPath* path)
{
    const TGlyphData* glyph = CachedGlyph(Char1);
    // A null path or an empty outline only advances the pen. A copy is translated, so the cached
    // outline stays at its origin.
    if (path && glyph->Path()->GetPointCount() > 0) {
        TGPGraphicsPath moved(*glyph->Path());
        TGPMatrix move;
        move.Translate(Pen.X, Pen.Y);
        moved.Transform(&move);
        path->AddPath(moved, false);
    }
    // The pen moves by both the x and the y cell increment, but the kerning adds to x only.
    Pen = Pen + glyph->CellInc();
    Pen.X += float(FKerningPairs.GetAmount(Char1, Char2));
    return Pen.X;
}

Status TGPGraphicsText::AddGlyphOutline(QChar Glyph, TGPGraphicsPath* path, const TGPPointF& origin, bool flip)
{
    // Returns GenericError without an engine and Win32Error when the engine gives no outline. An
    // empty outline returns Ok and adds nothing.
    if (!FEngine)
        return GenericError;
    QPainterPath outline;
    TGlyphMetrics gm;
    if (!FEngine->GetGlyphOutline(Glyph, flip, outline, gm))
        return Win32Error;
    if (outline.isEmpty())
        return Ok;
    OutlineToPath(outline, origin, *path);
    // Returns the path's status after the append, so a failing path also stops GetGraphicsText.
    return path->GetLastStatus();
}

float TGPGraphicsText::GetGlyphAdvance(QChar Char1, QChar Char2) const
{
    QPainterPath outline;
    TGlyphMetrics gm;
    if (!FEngine || !FEngine->GetGlyphOutline(Char1, false, outline, gm))
        return -1;
    // Reads the engine directly instead of the cache, sums the x and y cell increments with the
    // kerning, and returns -1 when no outline comes back.
    return gm.gmCellIncX + gm.gmCellIncY + float(FKerningPairs.GetAmount(Char1, Char2));
}

int TGPGraphicsText::GetGraphicsText(TGPGraphicsPath* path, const QString& Text, const TGPPointF& pntOrigin)
{
    if (!path)
        return 0;
    path->SetFillMode(FillModeWinding);
    TGPPointF origin = pntOrigin;
    // Moving down by the ascent turns the top-of-text origin into the baseline the outlines are
    // placed on.
    origin.Y += FontMetrics().tmAscent;
    Status status = Ok;
    int pos = 0;
    // The loop stops at the end of Text, at the first null character, or after a glyph whose
    // outline failed.
    while (pos < Text.size() && !Text[pos].isNull() && status == Ok) {
        const QChar ch = Text[pos];
        status = AddGlyphOutline(ch, path, origin, FFlipY);
        ++pos;
        // The next character, or a null one at the end, chooses the kerning pair for this advance.
        const QChar next = pos < Text.size() ? Text[pos] : QChar();
        origin.X += GetGlyphAdvance(ch, next);
    }
    // pos was already past the failing character; stepping back counts only the characters before
    // it. For "abc" failing at 'b', pos goes from 2 to 1 and the result is 2; full success returns
    // 6.
    if (status != Ok)
        --pos;
    return pos * 2;
}

int TGPGraphicsText::GetGraphicsText(TGPGraphicsPath* path, const QString& Text, const TGPPoint& pntOrigin)
{
    return GetGraphicsText(path, Text, TGPPointF{float(pntOrigin.X), float(pntOrigin.Y)});
}
