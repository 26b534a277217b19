/*
 * Lays out and draws RTF documents in a TMyGraphics context, using twip units. SetUpContext moves
 * the caller's origin into a fresh transform with page unit point scaled so that one unit is a
 * twip at K = 1. TRTFRenderer walks the paragraphs and breaks format texts into runs and lines,
 * placing tabs, bullets, alignment, highlights and underlines. TRTFFont caches each made font by
 * id, size, style and super/sub. DrawRTFText can lay out once without drawing to measure height
 * for vertical alignment; LayoutRTFText returns the laid lines; GetRTFUsedFonts records every font
 * switch. The entry points that set up the context restore its state afterwards.
 */
#include "text/rtf_draw.h"

#include "drawing/gp_font_info.h"
#include "drawing/gp_rects.h"
#include "drawing/gp_text_measure.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_bitmap.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_font.h"
#include "platform/gdiplus/gp_matrix.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/vcl/format.h"
#include "platform/vcl/math_utils.h"
#include "platform/vcl/string_list.h"

#include <algorithm>

namespace {

// Default tab interval, half an inch in twips.
constexpr float kDefaultTab = 720;
// One inch in twips, used for measuring boxes and the visibility margin.
constexpr float kMeasureBox = 1440;
// Point size of the bullet font.
constexpr float kBulletSize = 8;
// A leader run is this many copies of its sign, drawn into the tab's width.
constexpr int kLeaderLength = 255;

bool IsBlankOrControl(QChar C)
{
    // Code points up to and including the space count, so control characters are trimmed as well.
    return C.unicode() <= ' ';
}

QString TrimRight(const QString& S)
{
    int N = int(S.size());
    while (N > 0 && IsBlankOrControl(S.at(N - 1)))
        --N;
    return S.left(N);
}

QString TrimLeft(const QString& S)
{
    int N = 0;
    while (N < S.size() && IsBlankOrControl(S.at(N)))
        ++N;
    return S.mid(N);
}

int TrailingBlanks(const QString& S)
{
    int N = 0;
    // Only U+0020 counts here, unlike the trim helpers.
    while (N < S.size() && S.at(S.size() - 1 - N) == u' ')
        ++N;
    return N;
}

int FontStyleOf(uint8_t Flags)
{
    // Underline is not a font style here; DrawRuns draws it as lines.
    int Style = 0;
    if (Flags & rtfBold)
        Style |= FontStyleBold;
    if (Flags & rtfItalic)
        Style |= FontStyleItalic;
    if (Flags & rtfStrikeOut)
        Style |= FontStyleStrikeout;
    return Style;
}

QChar LeaderChar(uint8_t Leader)
{
    // Leader codes 1-5 map to signs. 0 or any other code gives a null char, meaning the tab draws
    // no text.
    switch (Leader) {
    case 1: return u'.';
    case 2: return u'-';
    case 3: return u'_';
    case 4: return u'~';
    case 5: return u'=';
    default: return QChar();
    }
}

// One drawing or measuring of a text: the context's setup, the document,
// the current font and the position.
class TRTFRenderer {
public:
    TRTFRenderer(TMyGraphics& Graphics, const TRTFDocument& Document, float K, float W)
        : FGraphics(Graphics), FDoc(Document), FFont(Graphics, Document, K), FW(W)
    {
        FFormat = TGPStringFormat::GenericTypographic()->Clone();
        // No wrapping: a measurement reports how many characters fit on one line instead of
        // breaking lines.
        FFormat->SetFormatFlags(FFormat->GetFormatFlags() | StringFormatFlagsNoWrap);
        FFormat->SetTrimming(StringTrimmingCharacter);
    }

    TRTFFont& Font() { return FFont; }
    float Y() const { return FY; }

    // Every paragraph but the one after the last "par".
    void LayoutRTFParagraphs(bool Draw)
    {
        // Resets the pen so the drawing pass after DrawRTFText's measuring pass starts at the top
        // again.
        FX = 0;
        FY = 0;
        FTabKind = 0;
        FTabLeader = 0;
        // Lines wholly outside what the context shows are laid out but not
        // drawn: a long text or a zoomed page draws only what can be seen.
        FCull = Draw && FGraphics.GetVisibleClipBounds(FVisible) == Ok;
        // The loop skips the last paragraph; a document with no paragraphs lays out nothing.
        for (size_t I = 0; I + 1 < FDoc.Paragraphs.size(); ++I)
            LayoutRTFParagraph(*FDoc.Paragraphs[I], Draw);
    }

    // When set, each output line is appended with its runs shifted by the alignment offset.
    std::vector<TRTFLaidLine>* Trace = nullptr;

private:
    void ChangeFont(const TRTFRun& R) { FFont.ChangeFont(R.FontIndex, R.Size, FontStyleOf(R.Flags), R.SuperSub); }

    // The box and the number of characters of S that fit into Box.
    TGPRectF Measure(const QString& S, const TGPRectF& Box, int* Fitted = nullptr)
    {
        TGPRectF Bounds;
        FGraphics.MeasureString(S, -1, FFont.GPFont(), Box, FFormat.get(), &Bounds, Fitted);
        return Bounds;
    }

    TRTFRun MakeRun(const TRTFCharFormat& F) const
    {
        TRTFRun R;
        R.FontIndex = F.FontIndex;
        R.Size = F.Size;
        R.ColorIndex = F.ColorIndex;
        R.HighlightIndex = F.HighlightIndex;
        R.Flags = F.Flags;
        // Underline wins over dotted underline, and superscript wins over subscript.
        if (F.Flags & rtfUnderline)
            R.UnderlineKind = 1;
        else if (F.Flags & rtfDottedUnderline)
            R.UnderlineKind = 2;
        if (F.Flags & rtfSuperscript)
            R.SuperSub = ssSuper;
        else if (F.Flags & rtfSubscript)
            R.SuperSub = ssSub;
        return R;
    }

    static bool LineHasText(const TRTFLine& L)
    {
        return std::any_of(L.Runs.begin(), L.Runs.end(), [](const TRTFRun& R) { return !R.Text.isEmpty(); });
    }

    void LayoutRTFParagraph(TRTFParagraph& P, bool Draw)
    {
        FPara = &P;
        P.RightEdge = FW - float(P.RightIndent);
        // Text starts at the first-line indent, relative to the left indent.
        FX = float(P.LeftIndent) + float(P.FirstIndent);
        if (!P.BulletText.isEmpty()) {
            FFont.ChangeFont(P.BulletFont, kBulletSize, 0, ssNone);
            const float B = Measure(P.BulletText, TGPRectF{0, 0, kMeasureBox, kMeasureBox}).Width;
            // If the bullet passes the left indent, text starts after it plus a space; otherwise
            // it hangs. With left 720, first -360 and bullet 200, FX = 360 and 560 <= 720, so text
            // starts at 720.
            if (FX + B > float(P.LeftIndent))
                FX += B + FFont.SpaceWidth();
            else
                FX = float(P.LeftIndent);
        }
        bool FirstLine = true;
        float Carry = 0;
        TRTFLine Line;
        for (size_t FI = 0; FI < P.Formats.size(); ++FI) {
            const TRTFCharFormat& F = P.Formats[FI];
            if (F.HighlightIndex > 0)
                Line.HasHighlight = true;
            QString T = F.Text;
            // A format's text can span lines. Each pass places what fits, may output the line, and
            // loops on the rest.
            while (!T.isEmpty()) {
                TRTFRun R = MakeRun(F);
                ChangeFont(R);
                // Adjacent underlined runs share the largest underline width so far, so mixed
                // sizes get one thickness. A run without underline resets it.
                Carry = R.UnderlineKind != 0 ? std::max(Carry, FFont.Underline()) : 0;
                R.UnderlineWidth = Carry;
                if (T == QStringLiteral("\t")) {
                    R.X = FX;
                    QString Following;
                    // The next format's text aligns centred, right and decimal stops; a following
                    // tab or line end gives none.
                    if (FI + 1 < P.Formats.size()) {
                        Following = P.Formats[FI + 1].Text;
                        if (Following == QStringLiteral("\t") || Following == QStringLiteral("\n"))
                            Following.clear();
                    }
                    PlaceRTFTab(R, Following, FirstLine);
                    Line.EndX += R.Width;
                    Line.HasTab = true;
                    Line.Runs.push_back(std::move(R));
                    T.clear();
                } else if (T == QStringLiteral("\n")) {
                    // LineFeed gives an empty line the font's height.
                    OutputRTFLine(Line, FirstLine, false, Draw, true);
                    FirstLine = false;
                    T.clear();
                } else {
                    LayoutWord(Line, R, T, FirstLine, Draw);
                }
            }
        }
        // An empty last line takes the font's height, so empty paragraphs keep their space.
        if (Line.Height == 0)
            Line.Height = FFont.LineHeight();
        OutputRTFLine(Line, FirstLine, true, Draw, false);
    }

    void LayoutWord(TRTFLine& Line, TRTFRun& R, QString& T, bool& FirstLine, bool Draw)
    {
        TRTFParagraph& P = *FPara;
        R.X = FX;
        Line.Height = std::max(Line.Height, FFont.LineHeight());
        // Height and baseline grow to the tallest font on the line.
        Line.Baseline = std::max(Line.Baseline, FY + FFont.Ascent());
        const TGPRectF Box = MakeRectF(FX, FY, P.RightEdge - FX, FY + FFont.LineHeight());
        int N = 0;
        // N is how many characters fit between FX and the right edge.
        const TGPRectF Bounds = Measure(T, Box, &N);
        if (N >= T.size()) {
            R.Text = T;
            R.Width = Bounds.Width;
            Line.EndX = FX + R.Width;
            // Trailing blanks are added as space widths, so the next run starts after them.
            FX += R.Width + FFont.SpaceWidth() * float(TrailingBlanks(T));
            Line.Runs.push_back(std::move(R));
            T.clear();
            if (FX >= P.RightEdge) {
                OutputRTFLine(Line, FirstLine, false, Draw, false);
                FirstLine = false;
            }
            return;
        }
        const QString Head = TrimRight(T.left(N));
        // With a break inside the fitted part, text up to it stays on this line, and the rest goes
        // on without leading blanks.
        const int BreakAt = LastBreakPos(Head);
        if (BreakAt > 0) {
            R.Text = T.left(BreakAt);
            T = TrimLeft(T.mid(BreakAt));
        } else {
            // Without a break, the word is measured against a whole line from the left indent.
            const TGPRectF Full = MakeRectF(float(P.LeftIndent), FY, P.RightEdge - float(P.LeftIndent),
                                            FY + FFont.LineHeight());
            int FullN = 0;
            Measure(T, Full, &FullN);
            // A word on a line without text moves nowhere better: it is cut,
            // at least one character placed, so every pass uses up text.
            if (FullN < T.size() || !LineHasText(Line)) {
                N = std::max(N, 1);
                R.Text = TrimRight(T.left(N));
                T = TrimLeft(T.mid(N));
            }
        }
        // If the word would fit a fresh line, R.Text stays empty and T is unchanged: the line is
        // output without the word, and the next pass lays it out at the left indent.
        R.Width = R.Text.isEmpty() ? 0 : Measure(R.Text, Box).Width;
        Line.EndX += R.Width;
        Line.Runs.push_back(std::move(R));
        OutputRTFLine(Line, FirstLine, false, Draw, false);
        FirstLine = false;
    }

    float NextRTFTabPos(bool FirstLine)
    {
        // A default stop leaves kind and leader at 0.
        FTabKind = 0;
        FTabLeader = 0;
        const TRTFParagraph& P = *FPara;
        const float Left = float(P.LeftIndent);
        auto Take = [&](const TRTFTab& Tab) {
            FTabKind = Tab.Kind;
            FTabLeader = Tab.Leader;
            return float(Tab.Pos);
        };
        // Bar tabs are no stops.
        const auto IsStop = [](const TRTFTab& Tab) { return Tab.Kind != RTFBarTab; };
        // On a hanging first line the left indent acts as an implicit stop, taken unless a real
        // stop lies beyond FX and before it.
        if (FirstLine && P.FirstIndent < 0) {
            if (std::none_of(P.Tabs.begin(), P.Tabs.end(), IsStop) && Left > FX)
                return Left;
            for (const TRTFTab& Tab : P.Tabs) {
                if (!IsStop(Tab))
                    continue;
                if (float(Tab.Pos) > FX && (FX > Left || (Left > FX && float(Tab.Pos) < Left)))
                    return Take(Tab);
                if (Left > FX)
                    return Left;
            }
        } else {
            for (const TRTFTab& Tab : P.Tabs)
                if (IsStop(Tab) && float(Tab.Pos) > FX)
                    return Take(Tab);
        }
        // The next multiple of 720 strictly after FX, rounded: 1000 gives 1440, and 720 also gives
        // 1440.
        return float((Round(FX) / int64_t(kDefaultTab) + 1) * int64_t(kDefaultTab));
    }

    // The length of the leading signs, digits and thousands separators.
    static int DecimalLead(const QString& S)
    {
        // With '.' as separator, "+1.250,75" gives one sign plus five digits and separators, so 6.
        const QChar Sep = FormatSettings().ThousandSeparator;
        int N = 0;
        while (N < S.size() && (S.at(N) == u'+' || S.at(N) == u'-' || S.at(N) == Sep))
            ++N;
        while (N < S.size() && (S.at(N).isDigit() || S.at(N) == Sep))
            ++N;
        return N;
    }

    void PlaceRTFTab(TRTFRun& R, const QString& Following, bool FirstLine)
    {
        float P = NextRTFTabPos(FirstLine);
        // Kind 1 pulls the stop back by half the following width (integer half, so 301 gives 150).
        // Kind 2 pulls it back by the whole width and marks a leader. Kind 3 pulls it back by the
        // width of its digit lead, or the whole width if it has none.
        if (!Following.isEmpty() && FTabKind != 0) {
            const TRTFParagraph& Para = *FPara;
            const TGPRectF Box = MakeRectF(FX, FY, Para.RightEdge - FX, FY + FFont.LineHeight());
            const int64_t W = Round(Measure(Following, Box).Width);
            switch (FTabKind) {
            case 1: P -= float(W / 2); break;
            case 2:
                P -= float(W);
                R.HasLeader = true;
                break;
            case 3: {
                const int N = DecimalLead(Following);
                if (N <= 0)
                    P -= float(W);
                else
                    P -= float(Round(Measure(Following.left(N), TGPRectF{0, 0, 14400, kMeasureBox}).Width));
                break;
            }
            default: break;
            }
        }
        // A stop at or before R.X gives zero width: FX stays and no leader text is set.
        R.Width = std::max(0.0f, P - R.X);
        if (P > FX && R.Width > 0) {
            const QChar Leader = LeaderChar(FTabLeader);
            R.Text = Leader.isNull() ? QString() : QString(kLeaderLength, Leader);
            R.HasLeader = FTabLeader != 0;
            FX = P;
        }
    }

    void OutputRTFLine(TRTFLine& L, bool FirstLine, bool LastLine, bool Draw, bool LineFeed)
    {
        TRTFParagraph& P = *FPara;
        if (LineFeed && L.Height == 0)
            L.Height = FFont.LineHeight();
        if (!L.Runs.empty() && Draw && !LineVisible(L)) {
            // Nothing drawn; the font stays the one the drawing would leave.
            ChangeFont(L.Runs.back());
            Draw = false;
        }
        if (!L.Runs.empty()) {
            // The bullet is drawn on the first line only, in black, at left plus first indent,
            // aligned to the line's baseline.
            if (FirstLine && Draw && !P.BulletText.isEmpty()) {
                FFont.ChangeFont(P.BulletFont, kBulletSize, 0, ssNone);
                FTextBrush.SetColor(0xFF000000);
                FGraphics.DrawString(P.BulletText, -1, FFont.GPFont(),
                                     TGPPointF{float(P.LeftIndent + P.FirstIndent), L.Baseline - FFont.Ascent()},
                                     FFormat.get(), &FTextBrush);
            }
            const float B = L.Runs.front().X;
            // Justified alignment (3) spreads the free room except on the last line and on lines
            // with tabs.
            if (!LastLine && P.Alignment == 3 && !L.HasTab)
                Justify(L, P.RightEdge - B - L.EndX);
            float D = 0;
            // D shifts the whole line. Alignment 1 ends it at the right edge; alignment 2 centres
            // it: with B 720, right edge 5000 and EndX 3000, D = 1360.
            if (P.Alignment == 1)
                D = P.RightEdge - L.EndX;
            else if (P.Alignment == 2)
                D = (B + P.RightEdge - L.EndX) / 2;
            if (Draw) {
                if (L.HasHighlight)
                    DrawHighlights(L, D);
                DrawRuns(L, D);
            }
            if (Trace) {
                // Traced runs get D added, so their X is where they are drawn.
                TRTFLaidLine Laid{FY, L.Height, L.Baseline, L.Runs};
                for (TRTFRun& R : Laid.Runs)
                    R.X += D;
                Trace->push_back(std::move(Laid));
            }
        }
        // FY advances by the rounded height, so lines land on whole units; the next line starts at
        // the left indent.
        FY += float(Round(L.Height));
        FX = float(P.LeftIndent);
        L.Runs.clear();
        L.EndX = 0;
        L.Height = 0;
        L.Baseline = 0;
    }

    // Whether any ink of the line can fall inside the visible area: the
    // line's band widened by its height and twice the largest em above and
    // below (raised, lowered and overhanging glyphs, underlines).
    bool LineVisible(const TRTFLine& L) const
    {
        if (!FCull)
            return true;
        float Em = 0;
        for (const TRTFRun& R : L.Runs)
            Em = std::max(Em, R.Size * 20);
        const float Margin = L.Height + 2 * Em + kMeasureBox;
        // FVisible comes from the context's visible clip bounds, taken at the start of the pass.
        return FY + L.Height + Margin >= FVisible.Y && FY - Margin <= FVisible.Y + FVisible.Height;
    }

    // Spreads the free room between the runs with text; a line with fewer
    // than two such runs stays as it is.
    static void Justify(TRTFLine& L, float Free)
    {
        const auto M = std::count_if(L.Runs.begin(), L.Runs.end(), [](const TRTFRun& R) { return !R.Text.isEmpty(); });
        if (Free <= 0 || M < 2)
            return;
        // Three text runs with 100 free give a step of 50, so they move 0, 50 and 100. A run
        // without text moves as far as the text runs before it.
        const float Step = Free / float(M - 1);
        int Before = 0;
        for (TRTFRun& R : L.Runs) {
            R.X += Step * float(Before);
            if (!R.Text.isEmpty())
                ++Before;
        }
    }

    void DrawHighlights(const TRTFLine& L, float D)
    {
        size_t Start = 0;
        while (Start < L.Runs.size()) {
            size_t End = Start + 1;
            // Consecutive runs with the same highlight index share one fill, from the first run's
            // x to the next group's x, or to the last run's end.
            while (End < L.Runs.size() && L.Runs[End].HighlightIndex == L.Runs[Start].HighlightIndex)
                ++End;
            const TRTFRun& First = L.Runs[Start];
            // Index 0 means no highlight.
            if (First.HighlightIndex > 0) {
                const float Right = End < L.Runs.size() ? D + L.Runs[End].X
                                                        : D + L.Runs.back().X + L.Runs.back().Width;
                FHighlightBrush.SetColor(FDoc.HighlightColor(First.HighlightIndex));
                FGraphics.FillRectangle(&FHighlightBrush, TGPRectF{D + First.X, FY, Right - (D + First.X), L.Height});
            }
            Start = End;
        }
    }

    // One underline stretch over consecutive runs with the same kind, colour and subscript state.
    struct TSegment {
        // 0 none, 1 solid, 2 dotted, as set by MakeRun.
        uint8_t Kind = 0;
        ARGB Color = 0;
        bool Sub = false;
        float Start = 0;
        float End = 0;
        float Width = 0;
        float Descent = 0;
        float Underline = 0;
    };

    void DrawUnderline(const TSegment& S, float Baseline, float D)
    {
        if (S.Kind == 0)
            return;
        // Subscript underlines use their own font's thickness and sit below the descent. Others
        // use the carried width, 1.5 widths below the baseline.
        const float Width = S.Sub ? S.Underline : S.Width;
        TGPPen Pen(S.Color, Width);
        if (S.Kind == 2)
            Pen.SetDashStyle(DashStyleDot);
        const float Y = S.Sub ? Baseline + S.Descent + S.Underline * 1.5f : Baseline + S.Width * 1.5f;
        FGraphics.DrawLine(&Pen, D + S.Start, Y, D + S.End, Y);
    }

    void DrawRuns(const TRTFLine& L, float D)
    {
        TSegment Open;
        bool First = true;
        for (const TRTFRun& R : L.Runs) {
            const ARGB C = FDoc.TextColor(R.ColorIndex);
            ChangeFont(R);
            FTextBrush.SetColor(C);
            // Normal runs sit on the baseline, superscripts at the line top, and subscripts lower
            // by the descent.
            float Top = L.Baseline - FFont.Ascent();
            if (R.SuperSub == ssSuper)
                Top = FY;
            else if (R.SuperSub == ssSub)
                Top = L.Baseline - FFont.Ascent() + FFont.Descent();
            if (R.HasLeader) {
                // A leader is right-aligned in the tab's width so its signs end at the stop; near
                // alignment is restored for the other runs.
                FFormat->SetAlignment(StringAlignmentFar);
                FGraphics.DrawString(R.Text, -1, FFont.GPFont(), TGPRectF{D + R.X, Top, R.Width, kMeasureBox},
                                     FFormat.get(), &FTextBrush);
                FFormat->SetAlignment(StringAlignmentNear);
            } else if (!R.Text.isEmpty()) {
                FGraphics.DrawString(R.Text, -1, FFont.GPFont(), TGPPointF{D + R.X, Top}, FFormat.get(),
                                     &FTextBrush);
            }
            const bool Sub = R.SuperSub == ssSub;
            // A change of kind, colour or subscript state draws the open stretch and starts a new
            // one; width, descent and thickness come from its last run.
            if (First || R.UnderlineKind != Open.Kind || C != Open.Color || Sub != Open.Sub) {
                if (!First)
                    DrawUnderline(Open, L.Baseline, D);
                Open = TSegment{R.UnderlineKind, C, Sub, R.X, R.X};
                First = false;
            }
            Open.End = R.X + R.Width;
            Open.Width = R.UnderlineWidth;
            Open.Descent = FFont.Descent();
            Open.Underline = FFont.Underline();
        }
        if (!First)
            DrawUnderline(Open, L.Baseline, D);
    }

    TMyGraphics& FGraphics;
    const TRTFDocument& FDoc;
    TRTFFont FFont;
    float FW;
    float FX = 0;
    float FY = 0;
    bool FCull = false;
    TGPRectF FVisible;
    uint8_t FTabKind = 0;
    uint8_t FTabLeader = 0;
    TRTFParagraph* FPara = nullptr;
    std::unique_ptr<TGPStringFormat> FFormat;
    TGPSolidBrush FTextBrush{0};
    TGPSolidBrush FHighlightBrush{0x00FFFFFF};
};

// The context set up for the text: page unit point, one unit a twip at
// k = 1, the origin at the rectangle's top-left.
struct TRTFSetup {
    // The caller's page scale times 10; it scales every font size.
    float K = 1;
    float W = 0;
    float H = 0;
    // Set when the caller's transform is a half turn.
    bool HalfTurn = false;
};

TRTFSetup SetUpContext(TMyGraphics& Graphics, const TGPRectF& Rect)
{
    TRTFSetup Setup;
    Setup.K = Graphics.GetPageScale() * 10;
    TGPMatrix M;
    Graphics.GetTransform(&M);
    const auto E = M.GetElements();
    // The current translation plus the rect's corner, converted to twips in the caller's unit
    // before the transform is reset.
    const float OriginX = ToTwips(Graphics, E[4] + Rect.X);
    const float OriginY = ToTwips(Graphics, E[5] + Rect.Y);
    Setup.W = ToTwips(Graphics, Rect.Width);
    Setup.H = ToTwips(Graphics, Rect.Height);
    // A matrix diagonal of -1, -1 is a 180-degree turn; DrawRTFText adds it back as 180 to Angle
    // after the reset.
    Setup.HalfTurn = E[0] == -1 && E[3] == -1;
    Graphics.ResetTransform();
    Graphics.SetPageUnit(UnitPoint);
    // Page unit point at scale K * 0.05: at K = 1, one unit is 1/20 point, a twip.
    Graphics.SetPageScale(Setup.K * 0.05f);
    Graphics.TranslateTransform(OriginX, OriginY);
    return Setup;
}

}  // namespace

// --- TRTFFont

TRTFFont::TRTFFont(TMyGraphics& Graphics, const TRTFDocument& Document, float K)
    : FGraphics(Graphics), FDocument(Document), FK(K)
{
}

TRTFFont::~TRTFFont() = default;

bool TRTFFont::ChangeFont(int32_t FontID, float FontSize, int Style, TSuperSubType SuperSub)
{
    // The same request with a font already present changes nothing and returns false.
    if (FGPFont && FontID == FFontID && FontSize == FRequestedSize && Style == FRequestedStyle &&
        SuperSub == FSuperSub)
        return false;
    // Made fonts are cached by id, size, style and super/sub, so switching back to a font reuses
    // it.
    const auto Key = std::make_tuple(FontID, FontSize, Style, int(SuperSub));
    auto It = FMade.find(Key);
    if (It == FMade.end())
        It = FMade.emplace(Key, Make(FontID, FontSize, Style, SuperSub)).first;
    const TMade& Made = It->second;
    FFontID = FontID;
    FRequestedSize = FontSize;
    FRequestedStyle = Style;
    FSuperSub = SuperSub;
    FGPFamily = Made.Family;
    FGPFont = Made.Font;
    FFontSize = Made.FontSize;
    FFontStyle = Made.FontStyle;
    FLineHeight = Made.LineHeight;
    FEMHeight = Made.EMHeight;
    FAscent = Made.Ascent;
    FDescent = Made.Descent;
    FUnderline = Made.Underline;
    FSpaceWidth = Made.SpaceWidth;
    // Called on every actual switch, cached or new.
    if (OnNewFont)
        OnNewFont(FontID);
    return true;
}

TRTFFont::TMade TRTFFont::Make(int32_t FontID, float FontSize, int Style, TSuperSubType SuperSub) const
{
    TMade Made;
    Made.Family = FDocument.FontFamily(FontID);
    // Raised or lowered text is made at 60% size: size 10 gives 6.
    Made.FontSize = SuperSub != ssNone ? FontSize * 0.6f : FontSize;
    Made.FontStyle = AvailableFontStyle(*Made.Family, Style);
    Made.Font = std::make_shared<TGPFont>(Made.Family, Made.FontSize * FK, Made.FontStyle, UnitPoint);
    Made.EMHeight = Made.Family->GetEmHeight(Made.FontStyle);
    const float Em = Made.EMHeight > 0 ? float(Made.EMHeight) : 1;
    // Ascent and descent in twips: size times cell height per em, times 20.
    Made.Ascent = Made.FontSize * float(Made.Family->GetCellAscent(Made.FontStyle)) / Em * 20;
    Made.Descent = Made.FontSize * float(Made.Family->GetCellDescent(Made.FontStyle)) / Em * 20;
    const float H = Made.Font->GetHeight(&FGraphics);
    // Dividing by 0.6 gives a super/sub run the line height of full-size text.
    Made.LineHeight = SuperSub != ssNone ? H / 0.6f : H;
    Made.Underline = H / 14;
    Made.SpaceWidth = MeasureTextBounds(FGraphics, QStringLiteral(" "), Made.Font.get(),
                                        TGPRectF{0, 0, kMeasureBox, kMeasureBox})
                          .Width;
    return Made;
}

// --- entries

float ToTwips(const TMyGraphics& Graphics, float Value)
{
    switch (Graphics.GetPageUnit()) {
    case UnitPoint: return Value;
    // Inches times 1440 and document units (1/300 inch) times 1440 / 300; the default case treats
    // values as pixels at the horizontal dpi, so 48 at 96 dpi gives 720.
    case UnitInch: return Value * 1440;
    case UnitDocument: return Value * 1440 / 300;
    case UnitMillimeter: return Value * 1440 / 254;
    default: return Value * 1440 / Graphics.GetDpiX();
    }
}

void DrawRTFText(TMyGraphics& Graphics, const QByteArray& RTF, const TGPRectF& Rect, float Angle, int VAlign)
{
    // Restored both on an exception and on normal exit, so the caller gets its transform, unit and
    // scale back.
    const GraphicsState State = Graphics.Save();
    try {
        const TRTFSetup Setup = SetUpContext(Graphics, Rect);
        if (Setup.HalfTurn)
            Angle += 180;
        // Rotates about the rect's centre, in twips.
        if (Angle != 0)
            Graphics.RotateDeg(TGPPointF{Setup.W / 2, Setup.H / 2}, Angle);
        if (const std::unique_ptr<TRTFDocument> Document = ReadRTFDocument(RTF)) {
            TRTFRenderer Renderer(Graphics, *Document, Setup.K, Setup.W);
            // VAlign 1 centres and any other nonzero value aligns to the bottom. A measuring pass
            // gives the text height: H 2000 with text 1200 shifts by 400 or 800, while text taller
            // than H stays at the top.
            if (VAlign != 0) {
                Renderer.LayoutRTFParagraphs(false);
                if (Setup.H > Renderer.Y())
                    Graphics.TranslateTransform(0, VAlign == 1 ? (Setup.H - Renderer.Y()) / 2 : Setup.H - Renderer.Y());
            }
            Renderer.LayoutRTFParagraphs(true);
        }
    } catch (...) {
        Graphics.Restore(State);
        throw;
    }
    Graphics.Restore(State);
}

void PaintRTFText(TMyGraphics& Graphics, const QByteArray& RTF, const TGPRectF& Rect, float Angle,
                  StringAlignment AlignmentV)
{
    // GDI+ Near, Center and Far are 0, 1 and 2, mapping to top, middle and bottom.
    DrawRTFText(Graphics, RTF, Rect, Angle, int(AlignmentV));
}

std::vector<TRTFLaidLine> LayoutRTFText(TMyGraphics& Graphics, const QByteArray& RTF, const TGPRectF& Rect)
{
    std::vector<TRTFLaidLine> Lines;
    const GraphicsState State = Graphics.Save();
    const TRTFSetup Setup = SetUpContext(Graphics, Rect);
    if (const std::unique_ptr<TRTFDocument> Document = ReadRTFDocument(RTF)) {
        TRTFRenderer Renderer(Graphics, *Document, Setup.K, Setup.W);
        Renderer.Trace = &Lines;
        // Layout only; each traced line has positions relative to the rect's top left.
        Renderer.LayoutRTFParagraphs(false);
    }
    Graphics.Restore(State);
    return Lines;
}

void GetRTFUsedFonts(TStringList& List, const QByteArray& RTF, const TGPRectF& Rect)
{
    const std::unique_ptr<TRTFDocument> Document = ReadRTFDocument(RTF);
    if (!Document)
        return;
    // A 1 x 1 bitmap gives a context to measure in; nothing is drawn.
    TGPBitmap Picture(1, 1);
    TMyGraphics Graphics(&Picture);
    Graphics.SetPageUnit(UnitMillimeter);
    Graphics.SetPageScale(Graphics.Faktor());
    const TRTFSetup Setup = SetUpContext(Graphics, Rect);
    TRTFRenderer Renderer(Graphics, *Document, Setup.K, Setup.W);
    // Every font switch adds the font's name, so a font can appear again after switching away from
    // it.
    Renderer.Font().OnNewFont = [&](int32_t FontID) { List.Add(Document->FontName(FontID)); };
    Renderer.LayoutRTFParagraphs(false);
}
