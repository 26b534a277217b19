#pragma once

// The text layout of the GDI+ layer: how DrawString, MeasureString,
// MeasureCharacterRanges and AddString place a string in a layout rectangle
// with a string format. Lines break at blanks and after hyphens, a word
// longer than a line breaks between characters, the generic default format
// pads each line by 1/6 em on both sides, and the last visible line is
// trimmed as the format says. Glyphs come from Qt's text layout.
//
// Everything here is in world units; the caller gives the font's em size in
// world units (FontEmSizeInWorld) and, to draw, the world-to-device
// transform.

#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_types.h"

#include <QString>
#include <QTransform>

#include <memory>
#include <optional>
#include <set>
#include <vector>

class QBrush;
class QPainterPath;
class QPainter;
class QTextLayout;
class TGPGraphicsPath;
class TGPRegion;
struct TGPShapedLine;

// The em size of font in world units of a graphics with this page unit,
// page scale and resolution.
float FontEmSizeInWorld(const TGPFont& font, float dpi, Unit pageUnit, float pageScale);

class TGPTextLayout {
public:
    // format nullptr is the generic default format. A layout rectangle of
    // width or height 0 does not limit that direction; its corner is then
    // the point the alignments refer to.
    TGPTextLayout(const QString& text, const TGPFont& font, float emSize, const TGPRectF& layoutRect,
                  const TGPStringFormat* format);
    ~TGPTextLayout();

    // The box of the laid-out lines, padding included.
    const TGPRectF& BoundingBox() const { return FBoundingBox; }
    // Characters of the text on the visible lines, line breaks included.
    int CodepointsFitted() const { return FCodepointsFitted; }
    int LinesFilled() const { return int(FLines.size()); }
    // The text of a visible line as drawn (with an ellipsis when trimmed).
    QString LineText(int line) const;

    void Draw(QPainter& painter, const QTransform& worldToDevice, const QBrush& brush) const;
    // One region per measurable character range of the format, in world
    // units: the cells of the range's visible characters.
    Status MeasureCharacterRanges(std::vector<std::unique_ptr<TGPRegion>>& regions) const;
    // Appends the glyph outlines (closed figures) to path.
    Status AddOutlines(TGPGraphicsPath& path) const;

private:
    struct TLine {
        int Start = 0;       // in the display text
        int End = 0;         // end of the visible characters
        int Consumed = 0;    // end including trailing blanks and the break
        bool Ellipsis = false;
        QString Text;        // what is drawn
        float X = 0;         // start of the text in the frame
        float Y = 0;         // top of the line in the frame
        float Width = 0;
    };

    void PrepareText(const QString& text);
    void BreakParagraph(int start, int end, float available, std::vector<TLine>& lines) const;
    void Trim(TLine& line, int paragraphEnd, float available) const;
    void Place();
    // The Qt layout of a line; the main thread shares those of lines
    // without tab stops and hotkeys.
    std::shared_ptr<const TGPShapedLine> LineLayout(const TLine& line) const;
    std::shared_ptr<const TGPShapedLine> MakeLineLayout(const TLine& line) const;
    // Whether only the font, the direction and the text decide a line's
    // layout (no tab stops, no underlined hotkeys).
    bool SharesLayouts() const;
    // The font and direction, as a key of remembered widths and layouts.
    const QString& FontKey() const;
    const QFont& QtFont() const;
    float Width(int start, int end) const;
    float WidthOf(const QString& s) const;
    // The natural width of s in reference font pixels.
    float ReferenceWidth(const QString& s) const;
    int TrimBlanks(int start, int end) const;
    int ParagraphEnd(int pos) const;
    // The transform from reference font pixels of a line to world units.
    QTransform LineTransform(const TLine& line, const QTextLayout& layout) const;
    // Underline, strike-out and hotkey underline of a line, in world units.
    QPainterPath Decorations(const TLine& line, const QTextLayout& layout) const;

    const TGPStringFormat* FFormat;
    QString FDisplay;
    std::vector<int> FOrigToDisplay;
    std::vector<int> FDisplayToOrig;
    std::set<int> FHotkeys;
    TGPFontFamily FFamily;
    int FStyle = FontStyleRegular;
    // The family's Qt font at the reference size, made when a line is laid
    // out afresh.
    mutable std::optional<QFont> FQFont;
    float FEmSize;
    float FScale;            // world units per reference pixel
    float FLineHeight;
    float FAscent;
    float FPadding;
    float FUnderlinePosition = 0;  // below the baseline
    float FStrikeoutPosition = 0;  // above the baseline
    float FLineThickness = 0;
    TGPRectF FLayoutRect;
    float FFrameWidth = 0;   // layout extent along the lines
    float FFrameHeight = 0;  // layout extent across the lines
    QTransform FFrameToWorld;
    std::vector<TLine> FLines;
    TGPRectF FBoundingBox;
    int FCodepointsFitted = 0;
    // The text measured last and its width.
    mutable bool FMeasured = false;
    mutable QString FMeasuredText;
    mutable float FMeasuredWidth = 0;
    // Which remembered widths and layouts serve this layout's font and
    // direction.
    mutable QString FFontKey;
};
