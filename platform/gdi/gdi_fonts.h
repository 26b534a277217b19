#pragma once

// The GDI font services the program calls directly: enumerating the
// installed faces with their style and script, text metrics of a font at a
// height, glyph outlines and metrics per character, kerning pairs and
// whether a font has a glyph. A TGdiFont is what CreateFontIndirect makes
// from a LOGFONT; its logical units are those of the LOGFONT's height.

#include "platform/gdiplus/gp_font.h"

#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// GDI character sets (the scripts of a face).
enum : uint8_t {
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    SYMBOL_CHARSET = 2,
    SHIFTJIS_CHARSET = 128,
    HANGUL_CHARSET = 129,
    GB2312_CHARSET = 134,
    CHINESEBIG5_CHARSET = 136,
    GREEK_CHARSET = 161,
    TURKISH_CHARSET = 162,
    VIETNAMESE_CHARSET = 163,
    HEBREW_CHARSET = 177,
    ARABIC_CHARSET = 178,
    BALTIC_CHARSET = 186,
    RUSSIAN_CHARSET = 204,
    THAI_CHARSET = 222,
    EASTEUROPE_CHARSET = 238
};

// Pitch and family byte: pitch in bits 0-1, family class in bits 4-7.
enum : uint8_t {
    DEFAULT_PITCH = 0,
    FIXED_PITCH = 1,
    VARIABLE_PITCH = 2,
    FF_DONTCARE = 0x00,
    FF_ROMAN = 0x10,
    FF_SWISS = 0x20,
    FF_MODERN = 0x30,
    FF_SCRIPT = 0x40,
    FF_DECORATIVE = 0x50
};

struct TEnumFontEntry {
    QString FaceName;
    QString FullName;  // face and style, as a font file's full name reads
    QString Style;
    int32_t Weight = 400;
    bool Italic = false;
    uint8_t CharSet = ANSI_CHARSET;
    QString Script;
    bool TrueType = true;  // a scalable outline font
    uint8_t PitchAndFamily = VARIABLE_PITCH;
};

// Every installed face once per style and script, in family order. An empty
// faceName lists all families; DEFAULT_CHARSET lists all scripts.
std::vector<TEnumFontEntry> EnumFontFamilies(const QString& faceName = QString(),
                                             uint8_t charSet = DEFAULT_CHARSET);

// The existing file of the installed font whose full name (face and style)
// this is, with its folder; empty when fontconfig knows no such font.
QString FontFileOfFullName(const QString& fullName);

struct TTextMetric {
    float tmHeight = 0;
    float tmAscent = 0;
    float tmDescent = 0;
    float tmInternalLeading = 0;
    float tmExternalLeading = 0;
    float tmAveCharWidth = 0;
    float tmMaxCharWidth = 0;
    int32_t tmWeight = 400;
    bool tmItalic = false;
    bool tmUnderlined = false;
    bool tmStruckOut = false;
    uint8_t tmPitchAndFamily = VARIABLE_PITCH;
    uint8_t tmCharSet = ANSI_CHARSET;
    float xHeight = 0;
};

// GDI's glyph metrics: the black box, its upper-left corner relative to the
// glyph origin (y up, as GDI gives it) and the advance of the cell.
struct TGlyphMetrics {
    float gmBlackBoxX = 0;
    float gmBlackBoxY = 0;
    float gmptGlyphOriginX = 0;
    float gmptGlyphOriginY = 0;
    float gmCellIncX = 0;
    float gmCellIncY = 0;
};

struct TKerningPair {
    uint16_t wFirst = 0;
    uint16_t wSecond = 0;
    int32_t iKernAmount = 0;
};

class TGdiFont {
public:
    // lfHeight < 0 is the em height, > 0 the cell height (ascent plus
    // descent), 0 a default of 12 units. An unknown face falls back to the
    // generic sans-serif family, as GDI substitutes one.
    explicit TGdiFont(const TGPLogFont& logFont);

    const QString& FaceName() const { return FFaceName; }
    QString FullName() const;
    float EmHeight() const { return FEmHeight; }
    bool IsValid() const { return FRaw.isValid(); }

    TTextMetric TextMetrics() const;

    // The outline of ch at the origin; flipY gives y downwards (the drawing
    // surface's direction), otherwise y points up as in GDI. False when the
    // font cannot give one; a character without ink gives an empty path.
    bool GetGlyphOutline(QChar ch, bool flipY, QPainterPath& path, TGlyphMetrics& metrics) const;
    float GlyphAdvance(QChar ch) const;
    bool HasGlyph(QChar ch) const;

    // The font's kerning pairs in characters, amounts in logical units
    // rounded as GDI rounds them.
    const std::vector<TKerningPair>& GetKerningPairs() const;
    int32_t KerningAmount(QChar first, QChar second) const;

private:
    quint32 GlyphIndex(QChar ch) const;
    void LoadKerning() const;
    bool LoadKernTable() const;
    void LoadShapedKerning() const;
    int32_t ToLogical(qreal designUnits) const;

    QString FFaceName;
    int FStyle = 0;
    bool FUnderline = false;
    bool FStrikeOut = false;
    float FEmHeight = 0;
    QRawFont FRaw;
    TGPFontFamily FFamily;
    mutable bool FKerningLoaded = false;
    mutable std::vector<TKerningPair> FKerningPairs;
    mutable std::map<uint32_t, int32_t> FKerningIndex;
};
