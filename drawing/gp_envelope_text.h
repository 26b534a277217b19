#pragma once

// Text set as glyph outlines and laid out into a shape. TGPBlockText breaks
// a text into lines that fill a rectangle (left, centred, right, full or
// hard justification, hidden hyphenation points, optional horizontal
// scaling per line); TGPEnvelopeText lays the same lines into the
// horizontal strips of a closed outline so that the text takes its shape.
// Results are paths the caller fills and outlines like any shape.

#include "drawing/gp_graphics_text.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// Stored by the text model as its ordinal.
enum TBTJustification : int32_t { btjustLeft, btjustCenter, btjustRight, btjustFull, btjustHard };

// Break types, a small bit set.
enum : uint8_t {
    btBreak = 1,      // a line may break here
    btJustify = 2,    // a line ending here is justified
    btDropAtStart = 4,// dropped at a line start (line feeds everywhere)
    btHyphen = 8      // a hyphen is shown at the break
};

// A horizontal piece of a text line inside an envelope: left end, baseline
// and length.
struct TBTStrip {
    float m_x = 0;
    float m_y = 0;
    float m_len = 0;
};
using TBTStrips = std::vector<TBTStrip>;

enum TETLineType { lineNone, lineTop, lineBottom, lineBoth };

// Where a scan line crosses the envelope.
struct THorScan {
    float hcPosX = 0;
    TETLineType hcType = lineNone;
};

// Crossings ordered by their x rounded to whole numbers; equal keys keep
// the order they came in.
class TPointsX : public TObject {
public:
    void Add(float PosX, TETLineType Type);
    void Clear() { FScans.clear(); }
    int Count() const { return int(FScans.size()); }
    const THorScan& Items(int Index) const { return FScans[size_t(Index)]; }

private:
    std::vector<THorScan> FScans;
};

class TGPBlockText : public TGPGraphicsText {
public:
    TGPBlockText() = default;

    void SetScaleMargins(float min, float max);
    void GetScaleMargins(float& min, float& max) const;

    TBTJustification Justification() const { return FJustification; }
    void SetJustification(TBTJustification Value) { FJustification = Value; }
    QChar Hyphen() const { return FHyphen; }

    virtual uint8_t GetBreakType(QChar PrevChar, QChar Ch) const;
    // The break type of the character at the 1-based Index (Len unused).
    virtual uint8_t GetBreakTypeAt(const QString& Text, int Index, int Len) const;

    // Lays Text into OutRect and adds the outlines to pathOutput.
    // LineHeight comes in as a factor of the font's line height and goes
    // out as the line step used; TextBounds receives the placed text's
    // bounds. The 0-based position in Text where the layout stopped.
    int GetBlockText(TGPGraphicsPath* pathOutput, const QString& Text, const TGPRectF& OutRect,
                     TBTJustification Justification, StringAlignment VertAlignment, bool AddDescent, bool DoScale,
                     bool TextFill, const QString& LFExChars, TGPRectF& TextBounds, float& LineHeight);
    int GetBlockText(TGPGraphicsPath* pathOutput, const QString& Text, const TGPRectF& OutRect,
                     TBTJustification Justification, StringAlignment VertAlignment, float LineHeight);

protected:
    // The lines' places: a rectangle of RectWidth (lines one Step apart,
    // the first baseline at FirstBaseline, TextFill stopping below
    // RectHeight) or, when Strips is given, one line per strip.
    struct TLayoutFrame {
        const TBTStrips* Strips = nullptr;
        float RectWidth = 0;
        float RectHeight = 0;
        float FirstBaseline = 0;
        float Step = 0;
    };
    // Adds the laid-out lines to pathOutput; LastDescends tells whether the
    // last line has glyphs reaching below its baseline.
    int LayoutLines(TGPGraphicsPath* pathOutput, const QString& Text, const TLayoutFrame& Frame, bool DoScale,
                    bool TextFill, const QString& LFExChars, bool& LastDescends);

    TBTJustification FJustification = btjustFull;

private:
    void BuildLine(const QString& Glyphs, TGPPointF Pen, float Gap, TGPGraphicsPath& Path);

    float FScaleMin = 0.99f;
    float FScaleMax = 1.02f;
    QChar FHyphen = QLatin1Char('-');
};

class TGPEnvelopeText : public TGPBlockText {
public:
    // The envelope is copied and flattened with flatness.
    TGPEnvelopeText(const TGPGraphicsPath& pathEnvelope, float flatness);

    // Lays Text into the envelope's strips (hard breaks or full
    // justification) and adds the outlines to pathOutput in the envelope's
    // coordinates. LineHeight as for GetBlockText; the position reached.
    int GetEnvelopeText(TGPGraphicsPath* pathOutput, const QString& Text, bool HardBreaks, bool DoScale,
                        bool TextFill, const QString& LFExChars, float& LineHeight);

    // The strips of lines Step apart whose tops start at FirstTop, each
    // inside the envelope from its top to its baseline Ascent lower; the
    // strips' baselines lie Lift above the line baselines.
    TBTStrips GetStrips(int Lines, float FirstTop, float Step, float Ascent, float Lift) const;

    const TGPGraphicsPath* Envelope() const { return FEnvelope.get(); }

private:
    void AddScanCrossings(TPointsX& Scans, float Y, TETLineType Type) const;

    std::unique_ptr<TGPGraphicsPath> FEnvelope;
};
