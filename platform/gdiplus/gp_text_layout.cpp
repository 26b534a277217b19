#include "platform/gdiplus/gp_text_layout.h"

#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_region.h"

#include <QBrush>
#include <QCoreApplication>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointer>
#include <QRawFont>
#include <QTextLayout>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

// A line laid out by Qt, with its glyph runs once they are asked for.
struct TGPShapedLine {
    TGPShapedLine(const QString& text, const QFont& font) : Layout(text, font) {}
    const QList<QGlyphRun>& GlyphRuns() const
    {
        if (!Runs)
            Runs = Layout.glyphRuns();
        return *Runs;
    }

    QTextLayout Layout;
    mutable std::optional<QList<QGlyphRun>> Runs;
};

namespace {

// Glyphs are shaped at this pixel size and scaled to the em size, so that
// layout does not depend on hinting or on integer pixel sizes.
constexpr int kReferencePixels = 512;
constexpr float kFitTolerance = 1e-3f;
const QChar kEllipsis(0x2026);

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x3000); }
bool IsLineBreak(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); }
// Other control characters take no room and show nothing; the word joiner
// stands in for them, so they break nothing either.
QChar Displayed(QChar c)
{
    return c.unicode() < 0x20 && c != QLatin1Char('\t') && !IsLineBreak(c) ? QChar(0x2060) : c;
}

// Underline, strike-out and line thickness of a face at the reference size,
// read from its tables once per family and style.
struct TDecorationMetrics {
    float UnderlinePosition = 0;
    float StrikeoutPosition = 0;
    float LineThickness = 0;
};

TDecorationMetrics DecorationMetrics(const TGPFontFamily& family, int style)
{
    static std::mutex lock;
    static std::map<std::pair<QString, int>, TDecorationMetrics> cache;
    const std::pair<QString, int> key(family.FamilyName(), style & FontStyleBoldItalic);
    {
        const std::lock_guard<std::mutex> guard(lock);
        const auto found = cache.find(key);
        if (found != cache.end())
            return found->second;
    }
    TDecorationMetrics m;
    const QRawFont raw = family.RawFont(style, kReferencePixels);
    if (raw.isValid()) {
        m.UnderlinePosition = float(raw.underlinePosition());
        m.LineThickness = float(raw.lineThickness());
        // The font's own strike-out position when its OS/2 table gives one.
        const QByteArray os2 = raw.fontTable("OS/2");
        const qreal toPixels = kReferencePixels / raw.unitsPerEm();
        m.StrikeoutPosition = os2.size() >= 30 ? float(qint16(quint16(uchar(os2[28])) << 8 | uchar(os2[29])) * toPixels)
                                               : float(raw.xHeight() / 2);
    }
    const std::lock_guard<std::mutex> guard(lock);
    cache.emplace(key, m);
    return m;
}

// Glyph outlines at the reference size, taken from the font engine once per
// face and glyph.
QPainterPath GlyphOutline(const QRawFont& raw, quint32 glyph)
{
    using TKey = std::tuple<QString, QString, int, int, qreal, quint32>;
    static std::mutex lock;
    static std::map<TKey, QPainterPath> cache;
    const TKey key(raw.familyName(), raw.styleName(), raw.weight(), int(raw.style()), raw.pixelSize(), glyph);
    {
        const std::lock_guard<std::mutex> guard(lock);
        const auto found = cache.find(key);
        if (found != cache.end())
            return found->second;
    }
    const QPainterPath outline = raw.pathForGlyph(glyph);
    const std::lock_guard<std::mutex> guard(lock);
    cache.emplace(key, outline);
    return outline;
}

// The lines laid out on the main thread, by font key and text. Shaping a
// line (and loading its glyphs' advances at the reference size) costs more
// than drawing it, and a calendar draws the same numbers and names over and
// over. The cache is a child of the application so that its layouts go
// before the application's fonts do; other threads lay their lines out
// afresh.
class TLineLayouts : public QObject {
public:
    using QObject::QObject;

    // The layouts of a font, after forgetting all of them when the fonts
    // changed or too many were kept.
    QHash<QString, std::shared_ptr<const TGPShapedLine>>& Of(const QString& fontKey)
    {
        constexpr int kMaxKept = 4000;
        const int generation = TGPFontFamily::FontGeneration();
        if (generation != Generation || Count >= kMaxKept) {
            Generation = generation;
            Layouts.clear();
            Count = 0;
        }
        return Layouts[fontKey];
    }

    int Count = 0;

private:
    int Generation = -1;
    QHash<QString, QHash<QString, std::shared_ptr<const TGPShapedLine>>> Layouts;
};

TLineLayouts* MainThreadLineLayouts()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    static QPointer<TLineLayouts> layouts;
    if (!layouts || layouts->parent() != app)
        layouts = new TLineLayouts(app);
    return layouts;
}

}  // namespace

float FontEmSizeInWorld(const TGPFont& font, float dpi, Unit pageUnit, float pageScale)
{
    if (font.GetUnit() == UnitWorld)
        return font.GetSize();
    const float worldPixels = GPUnitToPixels(pageUnit, dpi) * (pageScale > 0 ? pageScale : 1.0f);
    return font.EmSizeInPixels(dpi) / worldPixels;
}

TGPTextLayout::TGPTextLayout(const QString& text, const TGPFont& font, float emSize, const TGPRectF& layoutRect,
                             const TGPStringFormat* format)
    : FFormat(format ? format : TGPStringFormat::GenericDefault()), FEmSize(emSize), FLayoutRect(layoutRect)
{
    const TGPFontFamily& family = font.Family();
    const TGPFontDesignMetrics m = family.DesignMetrics(font.GetStyle());
    const float em = m.EmHeight ? float(m.EmHeight) : 1.0f;
    FLineHeight = emSize * m.LineSpacing / em;
    FAscent = emSize * m.CellAscent / em;
    FScale = emSize / kReferencePixels;
    FPadding = FFormat->IsTypographic() ? 0.0f : emSize / 6.0f;
    FFamily = family;
    FStyle = font.GetStyle();
    const TDecorationMetrics decoration = DecorationMetrics(family, font.GetStyle());
    FUnderlinePosition = decoration.UnderlinePosition * FScale;
    FLineThickness = decoration.LineThickness * FScale;
    FStrikeoutPosition = decoration.StrikeoutPosition * FScale;

    if (FFormat->HasFlag(StringFormatFlagsDirectionVertical)) {
        // Lines run downwards, turned a quarter clockwise; the first line
        // lies at the right edge.
        FFrameWidth = layoutRect.Height;
        FFrameHeight = layoutRect.Width;
        FFrameToWorld = QTransform(0, 1, -1, 0, layoutRect.X + layoutRect.Width, layoutRect.Y);
    } else {
        FFrameWidth = layoutRect.Width;
        FFrameHeight = layoutRect.Height;
        FFrameToWorld = QTransform::fromTranslate(layoutRect.X, layoutRect.Y);
    }
    if (!(emSize > 0) || !font.IsAvailable())
        return;

    PrepareText(text);
    if (FDisplay.isEmpty())
        return;

    const bool limited = FFrameWidth > 0;
    const float available = limited ? std::max(0.0f, FFrameWidth - 2 * FPadding) : std::numeric_limits<float>::max();
    const bool wrap = limited && !FFormat->HasFlag(StringFormatFlagsNoWrap);

    std::vector<TLine> lines;
    int pos = 0;
    while (true) {
        const int end = ParagraphEnd(pos);
        BreakParagraph(pos, end, wrap ? available : std::numeric_limits<float>::max(), lines);
        if (end >= FDisplay.size())
            break;
        // The break itself (CR, LF or CR LF) belongs to the line before it.
        int next = end + 1;
        if (FDisplay[end] == QLatin1Char('\r') && next < FDisplay.size() && FDisplay[next] == QLatin1Char('\n'))
            ++next;
        lines.back().Consumed = next;
        pos = next;
        if (pos >= FDisplay.size())
            break;
    }

    size_t visible = lines.size();
    if (FFrameHeight > 0) {
        const float whole = std::floor(FFrameHeight / FLineHeight + kFitTolerance);
        size_t n = size_t(std::max(0.0f, whole));
        const bool partial = FFrameHeight - float(n) * FLineHeight > kFitTolerance;
        if (!FFormat->HasFlag(StringFormatFlagsLineLimit) && partial)
            ++n;
        visible = std::min(visible, n);
    }
    const bool overflow = visible < lines.size();
    lines.resize(visible);
    FLines = std::move(lines);

    for (size_t i = 0; i < FLines.size(); ++i) {
        TLine& line = FLines[i];
        const int paragraphEnd = ParagraphEnd(line.Start);
        const bool last = i + 1 == FLines.size();
        const bool tooWide = limited && Width(line.Start, line.End) > available + kFitTolerance;
        if ((last && overflow) || tooWide)
            Trim(line, paragraphEnd, available);
    }
    Place();
    FCodepointsFitted = FLines.empty() ? 0 : FDisplayToOrig[FLines.back().Consumed];
}

TGPTextLayout::~TGPTextLayout() = default;

void TGPTextLayout::PrepareText(const QString& text)
{
    // The hotkey prefix "&" is removed (and the next character underlined
    // when shown); "&&" stands for one "&".
    const HotkeyPrefix prefix = FFormat->GetHotkeyPrefix();
    FOrigToDisplay.assign(text.size() + 1, 0);
    for (int i = 0; i < text.size(); ++i) {
        FOrigToDisplay[i] = FDisplay.size();
        if (prefix != HotkeyPrefixNone && text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            FDisplayToOrig.push_back(i);
            ++i;
            FOrigToDisplay[i] = FDisplay.size();
            if (prefix == HotkeyPrefixShow && text[i] != QLatin1Char('&'))
                FHotkeys.insert(FDisplay.size());
        } else if (prefix != HotkeyPrefixNone && text[i] == QLatin1Char('&')) {
            continue;
        } else {
            FDisplayToOrig.push_back(i);
        }
        FDisplay += Displayed(text[i]);
    }
    FOrigToDisplay[text.size()] = FDisplay.size();
    FDisplayToOrig.push_back(text.size());
}

int TGPTextLayout::ParagraphEnd(int pos) const
{
    while (pos < FDisplay.size() && !IsLineBreak(FDisplay[pos]))
        ++pos;
    return pos;
}

int TGPTextLayout::TrimBlanks(int start, int end) const
{
    if (FFormat->HasFlag(StringFormatFlagsMeasureTrailingSpaces))
        return end;
    while (end > start && IsBlank(FDisplay[end - 1]))
        --end;
    return end;
}

float TGPTextLayout::WidthOf(const QString& s) const
{
    if (s.isEmpty())
        return 0;
    // Breaking and placing a line measure the same text one after the other.
    if (FMeasured && s == FMeasuredText)
        return FMeasuredWidth;
    FMeasuredText = s;
    FMeasuredWidth = ReferenceWidth(s) * FScale;
    FMeasured = true;
    return FMeasuredWidth;
}

// Texts laid out word by word measure the same words over and over, and
// shaping costs far more than looking a width up. Only the font at the
// reference size and the direction decide a width where no tab stops or
// underlined hotkeys take part. Each thread keeps its own widths.
float TGPTextLayout::ReferenceWidth(const QString& s) const
{
    const bool cacheable = SharesLayouts();
    constexpr int kMaxCached = 20000;
    thread_local QHash<QString, QHash<QString, float>> widthsByFont;
    thread_local int cached = 0;
    thread_local int generation = -1;
    QHash<QString, float>* widths = nullptr;
    if (cacheable) {
        const int current = TGPFontFamily::FontGeneration();
        if (cached >= kMaxCached || generation != current) {
            generation = current;
            widthsByFont.clear();
            cached = 0;
        }
        widths = &widthsByFont[FontKey()];
        const auto it = widths->constFind(s);
        if (it != widths->constEnd())
            return *it;
    }
    TLine probe;
    probe.Text = s;
    const std::shared_ptr<const TGPShapedLine> layout = LineLayout(probe);
    const float width = float(layout->Layout.lineAt(0).naturalTextWidth());
    if (widths) {
        widths->insert(s, width);
        ++cached;
    }
    return width;
}

bool TGPTextLayout::SharesLayouts() const
{
    return FFormat->TabStops().empty() && FHotkeys.empty();
}

const QString& TGPTextLayout::FontKey() const
{
    if (FFontKey.isEmpty()) {
        // Every layout's font is its family's at the reference size, so the
        // family, the style bits and the merging strategy tell it apart;
        // QFont::key() would spell out every attribute each time.
        const bool rightToLeft = FFormat->HasFlag(StringFormatFlagsDirectionRightToLeft);
        const bool noMerging = FFormat->HasFlag(StringFormatFlagsNoFontFallback);
        const int style = FStyle & (FontStyleBoldItalic | FontStyleUnderline | FontStyleStrikeout);
        FFontKey = FFamily.FamilyName() + QLatin1Char('/') + QLatin1Char(char('a' + style))
            + QLatin1Char(rightToLeft ? 'R' : 'L') + QLatin1Char(noMerging ? 'N' : 'M');
    }
    return FFontKey;
}

const QFont& TGPTextLayout::QtFont() const
{
    if (!FQFont) {
        FQFont = FFamily.MakeQFont(FStyle, kReferencePixels);
        if (FFormat->HasFlag(StringFormatFlagsNoFontFallback))
            FQFont->setStyleStrategy(QFont::NoFontMerging);
    }
    return *FQFont;
}

float TGPTextLayout::Width(int start, int end) const
{
    return WidthOf(FDisplay.mid(start, end - start));
}

void TGPTextLayout::BreakParagraph(int start, int end, float available, std::vector<TLine>& lines) const
{
    int pos = start;
    do {
        TLine line;
        line.Start = pos;
        if (Width(pos, TrimBlanks(pos, end)) <= available + kFitTolerance) {
            line.Consumed = end;
        } else {
            // Break opportunities: after a run of blanks, and after a hyphen
            // that is followed by more of the word.
            int best = -1;
            for (int i = pos + 1; i <= end; ++i) {
                const bool afterBlanks = IsBlank(FDisplay[i - 1]) && (i == end || !IsBlank(FDisplay[i]));
                const bool afterHyphen = FDisplay[i - 1] == QLatin1Char('-') && i < end && !IsBlank(FDisplay[i]);
                if (!afterBlanks && !afterHyphen)
                    continue;
                if (Width(pos, TrimBlanks(pos, i)) > available + kFitTolerance)
                    break;
                best = i;
            }
            if (best < 0 || TrimBlanks(pos, best) == pos) {
                // A word longer than the line breaks between characters;
                // every line takes at least one.
                int lo = pos + 1, hi = end;
                if (FDisplay[pos].isHighSurrogate() && lo < end)
                    ++lo;
                while (lo < hi) {
                    const int mid = (lo + hi + 1) / 2;
                    if (Width(pos, mid) <= available + kFitTolerance)
                        lo = mid;
                    else
                        hi = mid - 1;
                }
                if (lo < end && FDisplay[lo].isLowSurrogate())
                    ++lo;
                best = lo;
            }
            line.Consumed = best;
        }
        line.End = TrimBlanks(pos, line.Consumed);
        line.Text = FDisplay.mid(line.Start, line.End - line.Start);
        lines.push_back(line);
        pos = line.Consumed;
    } while (pos < end);
}

void TGPTextLayout::Trim(TLine& line, int paragraphEnd, float available) const
{
    const StringTrimming trimming = FFormat->GetTrimming();
    if (trimming == StringTrimmingNone)
        return;
    const bool ellipsis = trimming == StringTrimmingEllipsisCharacter || trimming == StringTrimmingEllipsisWord
        || trimming == StringTrimmingEllipsisPath;
    const float room = available - (ellipsis ? WidthOf(QString(kEllipsis)) : 0.0f) + kFitTolerance;
    const int start = line.Start;

    auto charactersFitting = [&](int end) {
        int lo = start, hi = end;
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (Width(start, mid) <= room)
                lo = mid;
            else
                hi = mid - 1;
        }
        if (lo > start && lo < end && FDisplay[lo].isLowSurrogate())
            --lo;
        return lo;
    };

    int end = line.End;
    if (trimming == StringTrimmingCharacter || trimming == StringTrimmingEllipsisCharacter) {
        end = charactersFitting(paragraphEnd);
    } else if (trimming == StringTrimmingWord || trimming == StringTrimmingEllipsisWord) {
        end = start;
        for (int i = start + 1; i <= paragraphEnd; ++i) {
            const bool boundary = i == paragraphEnd || IsBlank(FDisplay[i])
                || (FDisplay[i - 1] == QLatin1Char('-') && !IsBlank(FDisplay[i]));
            if (!boundary || IsBlank(FDisplay[i - 1]))
                continue;
            if (Width(start, i) > room)
                break;
            end = i;
        }
        if (end == start)
            end = charactersFitting(paragraphEnd);
    } else {
        // Path trimming keeps the last segment (the file name) and as much
        // of the beginning as fits, with the ellipsis between them.
        const QString whole = FDisplay.mid(start, paragraphEnd - start);
        int cut = std::max(whole.lastIndexOf(QLatin1Char('\\')), whole.lastIndexOf(QLatin1Char('/')));
        if (cut < 0)
            cut = 0;
        QString tail = whole.mid(cut);
        while (!tail.isEmpty() && WidthOf(tail) > room)
            tail.remove(0, 1);
        int head = cut;
        while (head > 0 && WidthOf(whole.left(head) + tail) > room)
            --head;
        line.Text = whole.left(head) + kEllipsis + tail;
        line.End = paragraphEnd;
        line.Consumed = std::max(line.Consumed, paragraphEnd);
        line.Ellipsis = true;
        return;
    }
    end = TrimBlanks(start, end);
    // When the whole rest of the paragraph fits, its break stays consumed.
    line.Consumed = end >= TrimBlanks(start, paragraphEnd) ? std::max(line.Consumed, end) : end;
    line.End = end;
    line.Ellipsis = ellipsis;
    line.Text = FDisplay.mid(start, end - start) + (ellipsis ? QString(kEllipsis) : QString());
}

void TGPTextLayout::Place()
{
    const bool rtl = FFormat->HasFlag(StringFormatFlagsDirectionRightToLeft);
    auto align = [](StringAlignment a, float extent, float size) {
        if (a == StringAlignmentCenter)
            return extent > 0 ? (extent - size) / 2 : -size / 2;
        if (a == StringAlignmentFar)
            return extent > 0 ? extent - size : -size;
        return 0.0f;
    };
    StringAlignment horizontal = FFormat->GetAlignment();
    if (rtl && horizontal != StringAlignmentCenter)
        horizontal = horizontal == StringAlignmentNear ? StringAlignmentFar : StringAlignmentNear;

    float widest = 0;
    for (TLine& line : FLines) {
        const int measured = FFormat->HasFlag(StringFormatFlagsMeasureTrailingSpaces) ? line.Consumed : line.End;
        QString text = line.Text;
        if (!line.Ellipsis && measured > line.End)
            text = FDisplay.mid(line.Start, measured - line.Start);
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        line.Text = text;
        line.Width = WidthOf(text);
        widest = std::max(widest, line.Width);
    }
    if (FLines.empty())
        return;
    const float boxWidth = widest + 2 * FPadding;
    const float boxHeight = float(FLines.size()) * FLineHeight;
    const float top = align(FFormat->GetLineAlignment(), FFrameHeight, boxHeight);
    for (size_t i = 0; i < FLines.size(); ++i) {
        TLine& line = FLines[i];
        line.X = align(horizontal, FFrameWidth, line.Width + 2 * FPadding) + FPadding;
        line.Y = top + float(i) * FLineHeight;
    }

    // The box reported is no larger than the layout rectangle.
    float w = boxWidth, h = boxHeight;
    if (FFrameWidth > 0)
        w = std::min(w, FFrameWidth);
    if (FFrameHeight > 0)
        h = std::min(h, FFrameHeight);
    const float x = align(horizontal, FFrameWidth, w);
    const float y = FFrameHeight > 0 ? std::max(top, 0.0f) : top;
    const QRectF world = FFrameToWorld.mapRect(QRectF(x, y, w, std::min(h, boxHeight)));
    FBoundingBox = {float(world.x()), float(world.y()), float(world.width()), float(world.height())};
}

QString TGPTextLayout::LineText(int line) const
{
    if (line < 0 || line >= int(FLines.size()))
        return {};
    return FLines[size_t(line)].Text;
}

std::shared_ptr<const TGPShapedLine> TGPTextLayout::LineLayout(const TLine& line) const
{
    TLineLayouts* shared = SharesLayouts() ? MainThreadLineLayouts() : nullptr;
    if (!shared)
        return MakeLineLayout(line);
    QHash<QString, std::shared_ptr<const TGPShapedLine>>& layouts = shared->Of(FontKey());
    const auto it = layouts.constFind(line.Text);
    if (it != layouts.constEnd())
        return *it;
    std::shared_ptr<const TGPShapedLine> layout = MakeLineLayout(line);
    shared->Count += 1;
    layouts.insert(line.Text, layout);
    return layout;
}

std::shared_ptr<const TGPShapedLine> TGPTextLayout::MakeLineLayout(const TLine& line) const
{
    auto shaped = std::make_shared<TGPShapedLine>(line.Text, QtFont());
    QTextLayout* layout = &shaped->Layout;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    // Right-to-left lines start at 0 too; alignment is placed by us.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(FFormat->HasFlag(StringFormatFlagsDirectionRightToLeft) ? Qt::RightToLeft
                                                                                    : Qt::LeftToRight);
    if (!FFormat->TabStops().empty()) {
        QList<QTextOption::Tab> tabs;
        qreal position = FFormat->FirstTabOffset();
        for (float step : FFormat->TabStops()) {
            position += step;
            tabs.append(QTextOption::Tab(position / FScale, QTextOption::LeftTab));
        }
        option.setTabs(tabs);
        option.setTabStopDistance(std::max(1.0f, FFormat->TabStops().back() / FScale));
    }
    layout->setTextOption(option);
    if (!FHotkeys.empty() && !line.Text.isEmpty()) {
        QList<QTextLayout::FormatRange> formats;
        for (int k : FHotkeys) {
            if (k < line.Start || k >= line.Start + line.Text.size() || k >= line.End)
                continue;
            QTextLayout::FormatRange range;
            range.start = k - line.Start;
            range.length = 1;
            range.format.setFontUnderline(true);
            formats.append(range);
        }
        layout->setFormats(formats);
    }
    layout->beginLayout();
    QTextLine qline = layout->createLine();
    qline.setPosition(QPointF(0, 0));
    layout->endLayout();
    return shaped;
}

QTransform TGPTextLayout::LineTransform(const TLine& line, const QTextLayout& layout) const
{
    // The baseline sits one cell ascent below the top of the line, as in
    // GDI+, whatever ascent Qt's metrics give.
    const qreal qtAscent = layout.lineCount() ? layout.lineAt(0).ascent() : 0;
    QTransform t;
    t.translate(line.X, line.Y + FAscent);
    t.scale(FScale, FScale);
    t.translate(0, -qtAscent);
    return t * FFrameToWorld;
}

void TGPTextLayout::Draw(QPainter& painter, const QTransform& worldToDevice, const QBrush& brush) const
{
    if (FLines.empty())
        return;
    painter.save();
    painter.setPen(QPen(brush, 0));
    painter.setBrush(Qt::NoBrush);
    if (!FFormat->HasFlag(StringFormatFlagsNoClip) && FFrameWidth > 0 && FFrameHeight > 0) {
        painter.setTransform(FFrameToWorld * worldToDevice);
        painter.setClipRect(QRectF(0, 0, FFrameWidth, FFrameHeight), Qt::IntersectClip);
    }
    // Underlines and strike-outs are drawn by Qt's line drawing.
    const bool decorated = (FStyle & (FontStyleUnderline | FontStyleStrikeout)) || !FHotkeys.empty();
    for (const TLine& line : FLines) {
        if (line.Text.isEmpty())
            continue;
        const std::shared_ptr<const TGPShapedLine> layout = LineLayout(line);
        painter.setTransform(LineTransform(line, layout->Layout) * worldToDevice);
        if (decorated) {
            layout->Layout.draw(&painter, QPointF(0, 0));
            continue;
        }
        // The glyphs without Qt's line drawing, which shapes the line anew
        // each time.
        for (const QGlyphRun& run : layout->GlyphRuns())
            painter.drawGlyphRun(QPointF(0, 0), run);
    }
    painter.restore();
}

Status TGPTextLayout::MeasureCharacterRanges(std::vector<std::unique_ptr<TGPRegion>>& regions) const
{
    regions.clear();
    const auto& ranges = FFormat->MeasurableCharacterRanges();
    const int textLength = int(FOrigToDisplay.size()) - 1;
    for (const TCharacterRange& r : ranges)
        if (r.First < 0 || r.Length < 0 || r.First + r.Length > std::max(textLength, 0))
            return InvalidParameter;
    for (const TCharacterRange& r : ranges) {
        auto region = std::make_unique<TGPRegion>();
        region->MakeEmpty();
        const int first = FOrigToDisplay.empty() ? 0 : FOrigToDisplay[size_t(r.First)];
        const int last = FOrigToDisplay.empty() ? 0 : FOrigToDisplay[size_t(r.First + r.Length)];
        for (const TLine& line : FLines) {
            const int lineEnd = line.Ellipsis ? line.End : line.Start + int(line.Text.size());
            const int a = std::max(first, line.Start), b = std::min(last, lineEnd);
            if (a >= b)
                continue;
            const std::shared_ptr<const TGPShapedLine> layout = LineLayout(line);
            const QTextLine qline = layout->Layout.lineAt(0);
            const qreal x1 = qline.cursorToX(a - line.Start), x2 = qline.cursorToX(b - line.Start);
            // Along the line the cell spans the characters; across it, the
            // whole line height.
            const QRectF cell(line.X + std::min(x1, x2) * FScale, line.Y, std::abs(x2 - x1) * FScale, FLineHeight);
            const QRectF world = FFrameToWorld.mapRect(cell);
            region->Union(TGPRectF{float(world.x()), float(world.y()), float(world.width()), float(world.height())});
        }
        regions.push_back(std::move(region));
    }
    return Ok;
}

QPainterPath TGPTextLayout::Decorations(const TLine& line, const QTextLayout& layout) const
{
    QPainterPath result;
    const float baseline = line.Y + FAscent;
    auto bar = [&](qreal x1, qreal x2, float y) {
        QPainterPath r;
        r.addRect(QRectF(line.X + std::min(x1, x2), y - FLineThickness / 2, std::abs(x2 - x1), FLineThickness));
        result.addPath(FFrameToWorld.map(r));
    };
    const bool underline = FStyle & FontStyleUnderline;
    if (underline)
        bar(0, line.Width, baseline + FUnderlinePosition);
    if (FStyle & FontStyleStrikeout)
        bar(0, line.Width, baseline - FStrikeoutPosition);
    const QTextLine qline = layout.lineAt(0);
    for (int k : FHotkeys) {
        if (k < line.Start || k >= line.End || underline)
            continue;
        bar(qline.cursorToX(k - line.Start) * FScale, qline.cursorToX(k - line.Start + 1) * FScale,
            baseline + FUnderlinePosition);
    }
    return result;
}

// As GDI+ does, every glyph with an outline ends in a path marker, so that
// a path iterator hands out a text one character at a time; glyphs without
// an outline (blanks) add no section. The bars of a line follow its glyphs
// as a section of their own.
Status TGPTextLayout::AddOutlines(TGPGraphicsPath& path) const
{
    TGPGraphicsPath glyphs(path.GetFillMode());
    auto addSection = [&](const QPainterPath& outline) {
        if (outline.isEmpty())
            return;
        TGPGraphicsPath section(path.GetFillMode());
        section.AssignQPainterPath(outline);
        section.SetFillMode(path.GetFillMode());
        section.CloseAllFigures();
        section.SetMarker();
        glyphs.AddPath(section, false);
    };
    for (const TLine& line : FLines) {
        if (line.Text.isEmpty())
            continue;
        const std::shared_ptr<const TGPShapedLine> layout = LineLayout(line);
        const QTransform t = LineTransform(line, layout->Layout);
        for (const QGlyphRun& run : layout->GlyphRuns()) {
            const QRawFont raw = run.rawFont();
            const QList<quint32> glyphIndexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < glyphIndexes.size() && g < positions.size(); ++g)
                addSection(t.map(GlyphOutline(raw, glyphIndexes[g]).translated(positions[g])));
        }
        addSection(Decorations(line, layout->Layout));
    }
    if (glyphs.GetPointCount() == 0)
        return Ok;
    return path.AddPath(glyphs, false);
}
