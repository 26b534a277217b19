#pragma once

// The program's own reader of the RTF subset that the rich edit control
// writes: fonts, colours, character styles, paragraph alignment, indents,
// tab stops with leaders, bullets, typographic quotes, dashes and Unicode
// characters. Everything else is skipped or ignored.
//
// RTF comes from outside (layout files, print files, the clipboard): the
// reader keeps its state per reading, never recurses per brace, bounds every
// count and number, decodes no pictures and never raises. A damaged text
// gives what was read up to the damage.

#include "platform/gdiplus/gp_image_types.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TGPFontFamily;

// Character flags of a run.
enum : uint8_t {
    rtfBold = 0x01,
    rtfItalic = 0x02,
    rtfUnderline = 0x04,
    rtfDottedUnderline = 0x08,
    rtfStrikeOut = 0x10,
    rtfSuperscript = 0x20,
    rtfSubscript = 0x40,
};

// Lengths are twips (1/1440 inch).
// A bar tab: a line at Pos, not a stop the layout moves to.
inline constexpr uint8_t RTFBarTab = 4;

struct TRTFTab {
    int32_t Pos = 0;
    uint8_t Kind = 0;    // 0 left, 1 centre, 2 right, 3 decimal, 4 bar
    uint8_t Leader = 0;  // 0 none, 1 dots, 2 hyphens, 3 underline, 4 thick line, 5 double line
};

struct TRTFCharFormat {
    int32_t FontIndex = 0;
    float Size = 12;  // points
    int32_t ColorIndex = 0;
    int32_t HighlightIndex = 0;  // 0: none
    uint8_t Flags = 0;
    // The run's text; empty for the format still being filled.
    QString Text;

    // The same format without the text.
    TRTFCharFormat Copy() const;
};

struct TRTFParagraph {
    uint8_t Alignment = 0;  // 0 left, 1 right, 2 centre, 3 justify
    int32_t FirstIndent = 0;
    int32_t LeftIndent = 0;
    int32_t RightIndent = 0;
    // Set by the layout: the box width less the right indent.
    float RightEdge = 0;
    std::vector<TRTFTab> Tabs;
    int32_t BulletFont = 0;
    QString BulletText;
    // The runs; the last is the format being filled.
    std::vector<TRTFCharFormat> Formats{TRTFCharFormat{}};
};

struct TRTFFontEntry {
    QString Name;
    std::unique_ptr<TGPFontFamily> Family;
    // No installed font has the name: the family is "Arial".
    bool Substituted = false;
};

class TRTFDocument {
public:
    // Empty tables and one paragraph holding one format of size 12.
    TRTFDocument();
    ~TRTFDocument();
    TRTFDocument(const TRTFDocument&) = delete;
    TRTFDocument& operator=(const TRTFDocument&) = delete;

    // Opaque black outside the colour table.
    ARGB TextColor(int32_t Index) const;
    // Opaque white outside the colour table.
    ARGB HighlightColor(int32_t Index) const;
    // The family of the entry, else of entry 0, else "Arial".
    const TGPFontFamily* FontFamily(int32_t Index) const;
    // The name the renderer asks for: the table's, or "Arial" where the
    // table has none or the font is not installed.
    QString FontName(int32_t Index) const;

    std::vector<TRTFFontEntry> Fonts;
    std::vector<ARGB> Colors;
    std::vector<std::unique_ptr<TRTFParagraph>> Paragraphs;

private:
    const TRTFFontEntry* Entry(int32_t Index) const;
    mutable std::unique_ptr<TGPFontFamily> FArial;
};

// Limits that keep damaged or hostile input small.
inline constexpr int RTFMaxGroupDepth = 256;
inline constexpr int RTFMaxTabs = 32;
inline constexpr int RTFMaxTableEntries = 4096;
inline constexpr float RTFMinFontSize = 1;
inline constexpr float RTFMaxFontSize = 1638;
inline constexpr int32_t RTFMaxTwips = 1 << 24;

// Reads the text from its first "{"; nullptr when it has none.
std::unique_ptr<TRTFDocument> ReadRTFDocument(const QByteArray& RTF);
