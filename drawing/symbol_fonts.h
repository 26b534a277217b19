#pragma once

// The Windows symbol font "Wingdings" does not exist here. Texts stored in
// it keep their font name and codes; they are drawn in a free face with
// each code replaced by the Unicode character of the same picture, after
// the published Wingdings-to-Unicode mapping, where the free face has it.
// A code without such a character draws the free face's own glyph.

#include <QString>

#include <cstdint>

inline const char* const WingdingsFontName = "Wingdings";
// The free face that draws the symbols of fonts that do not exist here.
inline const char* const FreierSymbolFont = "DejaVu Sans";

// The Unicode character standing for a Wingdings code; 0 when it has none.
char32_t WingdingsToUnicode(uint16_t Code);
bool IsWingdings(const QString& FontName);

// The font and text that draw Text stored in FontName.
struct TSymbolText {
    QString Font;
    QString Text;
};
TSymbolText SymbolFontText(const QString& FontName, const QString& Text);
