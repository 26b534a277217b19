#pragma once

// Draws RTF (read by the reader of rtf_reader.h) into a rectangle of a
// drawing context: paragraphs broken into lines of runs, tab stops with
// leaders, bullets, left, right, centred and justified lines, superscript
// and subscript, highlights and underlines; the block at the top, middle or
// bottom of the rectangle, turned about its centre. One drawing unit is one
// twip at a page scale of 0.1.
//
// All state lives in one object per call: drawings on the UI thread and on
// the zoom thread share nothing.

#include "platform/gdiplus/gp_image_types.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"
#include "text/rtf_reader.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <tuple>
#include <memory>
#include <vector>

class TGPFont;
class TGPFontFamily;
class TMyGraphics;
class TStringList;

enum TSuperSubType { ssNone, ssSuper, ssSub };

// A placed piece of a line.
struct TRTFRun {
    float X = 0;  // from the box's left edge, twips
    int32_t FontIndex = 0;
    float Size = 0;
    int32_t ColorIndex = 0;
    int32_t HighlightIndex = 0;
    uint8_t Flags = 0;
    QString Text;     // the characters drawn (a leader string for a tab)
    float Width = 0;  // measured width (a tab's up to its stop)
    bool HasLeader = false;
    uint8_t UnderlineKind = 0;  // 0 none, 1 single, 2 dotted
    float UnderlineWidth = 0;
    TSuperSubType SuperSub = ssNone;
};

// One paragraph's line being filled; reused for each of its lines.
struct TRTFLine {
    float EndX = 0;
    float Height = 0;
    float Baseline = 0;  // from the box's top
    std::vector<TRTFRun> Runs;
    bool HasTab = false;
    bool HasHighlight = false;
};

// A line as it was output: runs at their final places (alignment offset
// and justification applied).
struct TRTFLaidLine {
    float Top = 0;
    float Height = 0;
    float Baseline = 0;
    std::vector<TRTFRun> Runs;
};

// The renderer's current GDI+ font with its metrics in twips.
class TRTFFont {
public:
    TRTFFont(TMyGraphics& Graphics, const TRTFDocument& Document, float K);
    ~TRTFFont();
    TRTFFont(const TRTFFont&) = delete;
    TRTFFont& operator=(const TRTFFont&) = delete;

    // Makes the font of that table entry, size (points), GDI+ style and
    // position; nothing happens when all four are as before. Returns true
    // when the font changed.
    bool ChangeFont(int32_t FontID, float FontSize, int Style, TSuperSubType SuperSub);

    const TGPFont* GPFont() const { return FGPFont.get(); }
    const TGPFontFamily* GPFamily() const { return FGPFamily; }
    float LineHeight() const { return FLineHeight; }
    int32_t EMHeight() const { return FEMHeight; }
    float Ascent() const { return FAscent; }
    float Descent() const { return FDescent; }
    float SpaceWidth() const { return FSpaceWidth; }
    float Underline() const { return FUnderline; }
    float FontSize() const { return FFontSize; }

    // Called with the table entry of every font made (collecting fonts).
    std::function<void(int32_t FontID)> OnNewFont;

private:
    // A font made once in this drawing, with its metrics.
    struct TMade {
        const TGPFontFamily* Family = nullptr;
        std::shared_ptr<TGPFont> Font;
        float FontSize = 0;
        int32_t FontStyle = 0;
        float LineHeight = 0;
        int32_t EMHeight = 0;
        float Ascent = 0;
        float Descent = 0;
        float Underline = 0;
        float SpaceWidth = 0;
    };
    TMade Make(int32_t FontID, float FontSize, int Style, TSuperSubType SuperSub) const;

    TMyGraphics& FGraphics;
    const TRTFDocument& FDocument;
    float FK;
    // Texts switch between a few fonts all the time; each is made once.
    std::map<std::tuple<int32_t, float, int, int>, TMade> FMade;
    const TGPFontFamily* FGPFamily = nullptr;
    std::shared_ptr<TGPFont> FGPFont;
    int32_t FFontID = -1;
    float FFontSize = 0;
    float FRequestedSize = 0;
    int32_t FFontStyle = 0;
    int32_t FRequestedStyle = 0;
    TSuperSubType FSuperSub = ssNone;
    float FLineHeight = 0;
    int32_t FEMHeight = 0;
    float FAscent = 0;
    float FDescent = 0;
    float FUnderline = 0;
    float FSpaceWidth = 0;
};

// A length in the context's page unit as twips.
float ToTwips(const TMyGraphics& Graphics, float Value);

// Draws the text into Rect (world units) turned by Angle degrees about its
// centre; VAlign 0 top, 1 middle, 2 bottom. Nothing for a text without "{".
void DrawRTFText(TMyGraphics& Graphics, const QByteArray& RTF, const TGPRectF& Rect, float Angle, int VAlign);
void PaintRTFText(TMyGraphics& Graphics, const QByteArray& RTF, const TGPRectF& Rect, float Angle,
                  StringAlignment AlignmentV);
// The lines as DrawRTFText places them (top alignment, no turn), without
// drawing.
std::vector<TRTFLaidLine> LayoutRTFText(TMyGraphics& Graphics, const QByteArray& RTF, const TGPRectF& Rect);
// Adds the family name of every font the layout makes (the table's name,
// "Arial" where no installed font has it) to List; measures on a picture
// of its own.
void GetRTFUsedFonts(TStringList& List, const QByteArray& RTF, const TGPRectF& Rect);
