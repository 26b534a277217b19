#pragma once

// The fonts of formatted texts: each font keeps its metrics in tenths of a
// millimetre, its kerning pairs and its glyph outlines (y down), and one
// program-wide cache hands out each distinct font (name without regard to
// case, exact size, bold, italic) once for the whole run.

#include "drawing/gp_font_info.h"
#include "drawing/gp_graphics_text.h"
#include "platform/gdiplus/gp_matrix.h"

#include <QChar>
#include <QString>

#include <memory>
#include <vector>

class TMyFormTextFont : public TGPGraphicsText {
public:
    // A bare font: a default description and nothing else (a search key).
    TMyFormTextFont();
    explicit TMyFormTextFont(const TGPFontInfo& FontInfo);

    TGPFontInfo& FontInfo() { return *FFontInfo; }
    const TGPFontInfo& FontInfo() const { return *FFontInfo; }
    const QString& Fontname() const { return FFontInfo->Name(); }
    float FontSize() const { return FFontInfo->Size(); }
    bool Bold() const { return FFontInfo->Bold(); }
    bool Italic() const { return FFontInfo->Italic(); }

    float Ascent() const { return FAscent; }
    float Descent() const { return FDescent; }
    float XHeight() const { return FXHeight; }
    float IntLeading() const { return FIntLeading; }
    float ExtLeading() const { return FExtLeading; }
    float Leading() const { return FLeading; }
    float LineHeight() const { return FLineHeight; }
    float SpaceWidth() const { return FSpaceWidth; }
    float HyphenWidth() const { return FHyphenWidth; }
    float UnderlinePos() const { return FUnderlinePos; }
    float UnderlineWidth() const { return FUnderlineWidth; }

    // The cached glyph of Ch, converted on first use; a glyph the font
    // cannot give is cached empty with zero advance.
    const TGlyphData* GetGlyphData(QChar Ch);
    // The advance of Ch, plus the pair's kerning when LastCh is not #0.
    float GlyphWidth(QChar LastCh, QChar Ch);
    // Moves RelPosX by the pair's kerning (LastCh not #0), appends the
    // glyph of Ch at (RelPosX, 0) to TextPath; the advance without kerning.
    float AddGlyph(QChar LastCh, QChar Ch, float& RelPosX, TGPGraphicsPath* TextPath);
    // The font maps Ch to a real glyph.
    bool HasGlyph(QChar Ch) const;

private:
    void LoadMetrics();

    std::unique_ptr<TGPFontInfo> FFontInfo;
    float FAscent = 0;
    float FDescent = 0;
    float FXHeight = 0;
    float FIntLeading = 0;
    float FExtLeading = 0;
    float FLeading = 0;
    float FLineHeight = 0;
    float FSpaceWidth = 0;
    float FHyphenWidth = 0;
    float FUnderlinePos = 0;
    float FUnderlineWidth = 0;
};

inline float PointsToMM10(float x)
{
    return x * 254.0f / 72.0f;
}

// Name without regard to case, then size (exactly), bold, italic; colour
// and the other style bits do not count.
int CompareFormTextFonts(const TMyFormTextFont* A, const TMyFormTextFont* B);

class TMyFormTextFonts : public TObject {
public:
    TMyFormTextFonts();
    ~TMyFormTextFonts() override;

    TMyFormTextFont* GetFont(const TGPFontInfo& FontInfo);
    TMyFormTextFont* GetFont(const QString& FontName, float FontSize, bool Bold, bool Italic);
    // The font for small capitals of TextFont: its x-height and leading as
    // the size.
    TMyFormTextFont* GetSmallFont(const TMyFormTextFont* TextFont);
    int Count() const { return int(FFonts.size()); }

private:
    TMyFormTextFont* FindOrAdd();

    std::vector<std::unique_ptr<TMyFormTextFont>> FFonts;
    std::unique_ptr<TMyFormTextFont> FKey;
};

extern std::unique_ptr<TMyFormTextFonts> FormTextFonts;
// Moves glyph copies into place; reset before each use.
extern std::unique_ptr<TGPMatrix> FormTextMatrix;
