#pragma once

// Text as glyph outlines: each character's outline comes from the font
// engine once, is cached per character and placed with the font's cell
// increments and kerning pairs, so text can be filled, outlined, warped and
// laid out like any other shape. Outlines are in the logical units of the
// font's height, the origin on the baseline at the start of the character;
// with FlipY (the default) y points down, so ink above the baseline has
// negative y.

#include "platform/gdi/gdi_dc.h"
#include "platform/gdi/gdi_fonts.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TMyGraphics;

using tagKERNINGPAIR = TKerningPair;
using PKerningPair = const TKerningPair*;

// The font's kerning pairs, ordered by second × 65536 + first.
class TETKernings : public TObject {
public:
    void Clear() { FPairs.clear(); }
    // Replaces the table by copies of the Cnt pairs (sorted once).
    void Fill(PKerningPair KerningPairs, int Cnt);
    // The amount added between Char1 (left) and Char2 (right); 0 when the
    // font does not kern the pair.
    int32_t GetAmount(QChar Char1, QChar Char2) const;
    int Count() const { return int(FPairs.size()); }

private:
    std::vector<TKerningPair> FPairs;
};

// One cached glyph: its outline (a copy owned here) and its metrics.
class TGlyphData : public TObject {
public:
    TGlyphData();
    TGlyphData(QChar Glyph, const TGPGraphicsPath& Path, const TGPPointF& BlackBox, const TGPPointF& CellInc);

    QChar Glyph() const { return FGlyph; }
    const TGPGraphicsPath* Path() const { return FPath.get(); }
    TGPPointF BlackBox() const { return FBlackBox; }
    TGPPointF CellInc() const { return FCellInc; }

private:
    QChar FGlyph;
    std::unique_ptr<TGPGraphicsPath> FPath;
    TGPPointF FBlackBox;
    TGPPointF FCellInc;
};

// Cached glyphs, kept sorted by character code.
class TGPGlyphCache : public TObject {
public:
    void Clear() { FGlyphs.clear(); }
    TGlyphData* AddGlyph(QChar Glyph, const TGPGraphicsPath& Path, const TGPPointF& BlackBox,
                         const TGPPointF& CellInc);
    TGlyphData* Find(QChar Glyph) const;
    int Count() const { return int(FGlyphs.size()); }

private:
    std::vector<std::unique_ptr<TGlyphData>> FGlyphs;
};

class TGPGraphicsText : public TObject {
public:
    TGPGraphicsText();
    ~TGPGraphicsText() override;

    TGPGraphicsText(const TGPGraphicsText&) = delete;
    TGPGraphicsText& operator=(const TGPGraphicsText&) = delete;

    // Empties the glyph cache and reloads the kerning table for the font
    // the description makes. A font that cannot be made leaves none.
    void SetFont(const TGPLogFont& logfont, bool bFlipY);
    // Font at Graphics' device resolution, in the logical units of the
    // device context Graphics hands out.
    void SetFont(const TMyGraphics* Graphics, const TGPFont* Font, bool bFlipY);

    // Adds the outlines of Text with the top of the text at pntOrigin to
    // path; the position reached in Text, in bytes (two per character).
    int GetGraphicsText(TGPGraphicsPath* path, const QString& Text, const TGPPointF& pntOrigin);
    int GetGraphicsText(TGPGraphicsPath* path, const QString& Text, const TGPPoint& pntOrigin);

    // Reads the character's outline and metrics into the cache; a glyph
    // the font engine cannot give is cached empty with zero metrics.
    TGlyphData* LoadGlyph(QChar Glyph);
    // The advance of Char2 following Char1: its cell increment plus the
    // pair's kerning amount.
    float GetCharAdvance(QChar Char1, QChar Char2);
    // Adds the outline of Char1 moved to Pen as a figure of its own and
    // moves Pen by its cell increment and the kerning before Char2; the
    // new Pen x.
    float AddGlyphAt(QChar Char1, QChar Char2, TGPPointF& Pen, TGPGraphicsPath* path);

    const TETKernings& KerningPairs() const { return FKerningPairs; }
    const TGPGlyphCache& GlyphCache() const { return FGlyphCache; }
    HFONT Font() const { return FFont; }
    bool FlipY() const { return FFlipY; }

protected:
    // The metrics of the current font; all zero without one.
    TTextMetric FontMetrics() const;
    // The font engine's instance of the current font; nullptr without one.
    const TGdiFont* Engine() const { return FEngine.get(); }

private:
    TGlyphData* CachedGlyph(QChar Glyph);
    Status AddGlyphOutline(QChar Glyph, TGPGraphicsPath* path, const TGPPointF& origin, bool flip);
    float GetGlyphAdvance(QChar Char1, QChar Char2) const;

    TETKernings FKerningPairs;
    TGPGlyphCache FGlyphCache;
    HFONT FFont = 0;
    bool FFlipY = true;
    // The font engine's instance of FFont, made once per SetFont.
    std::unique_ptr<TGdiFont> FEngine;
};
