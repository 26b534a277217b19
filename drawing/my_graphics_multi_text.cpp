/*
 * Lays out groups of texts inside a rectangle: legends with coloured or hatched markers, a line of
 * texts in mixed fonts, and text bent along arcs. The legend overloads measure a probe string for
 * the line height and marker cell, get each text's top-left point from GetMultiColorTextPos, then
 * draw marker and text per entry, optionally copying the same shapes into a path; the QFont and
 * TRect overloads only convert and forward. GetMultiTextPos flows texts into lines on its own.
 * DrawCircularText saves the graphics state, moves the origin to the circle's centre and rotates
 * it per character.
 */
#include "drawing/my_graphics.h"

#include "drawing/gp_font_info.h"
#include "drawing/gp_hatch_info.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/vcl/string_list.h"

#include <numbers>

namespace {

ARGB ColorAt(const TGPColors& Colors, int i)
{
    // A colour past the end of the list reads as 0, so a short Colors list is never read beyond
    // its end.
    return size_t(i) < Colors.size() ? Colors[size_t(i)] : 0;
}

// The vertical offset that justifies a block of Height in Space.
float Justified(StringAlignment Justify, float Space, float Height)
{
    // Example: Center with Space 100 and Height 40 gives 30; Far gives 60; Near and any other
    // value give 0.
    if (Justify == StringAlignmentCenter)
        return (Space - Height) / 2;
    if (Justify == StringAlignmentFar)
        return Space - Height;
    return 0;
}

}  // namespace

void TMyGraphics::DrawMultiColorText(const TGPFont* Font, ARGB FontColor, const TGPRectF& OutRect,
                                     const QStringList& Texte, const TGPColors& Colors, StringAlignment HorzJustify,
                                     StringAlignment VertJustify, bool Square, TGPGraphicsPath* Path)
{
    // The probe's height H is the line height; its width, or H when Square, is the width w of the
    // marker cell in front of each text.
    const TGPSizeF probe = TextSize(QStringLiteral("Xmmy"), Font);
    const float H = probe.Height;
    const float w = Square ? H : probe.Width;
    TTxtPos pos;
    GetMultiColorTextPos(*this, Font, OutRect, Texte, HorzJustify, VertJustify, w, H, -1, pos, Colors);
    const float emSize = FontEmSize(*Font);
    const TGPSolidBrush textBrush(FontColor);
    for (int i = 0; i < int(Texte.size()); ++i) {
        const TGPPointF p = pos[size_t(i)];
        const ARGB color = ColorAt(Colors, i);
        if (color != 0) {
            // The marker fills the middle half of the w × H cell: with w 20 and H 8 it starts 5
            // right and 2 down and is 10 × 4.
            const TGPRectF marker{p.X + w / 4, p.Y + H / 4, w / 2, H / 2};
            const TGPSolidBrush markerBrush(color);
            FillRectangle(&markerBrush, marker);
            if (Path)
                Path->AddRectangle(marker);
        }
        const TGPPointF at{p.X + w, p.Y};
        DrawString(Texte[i], -1, Font, at, &textBrush);
        // The outline uses the font's em size from FontEmSize and the same point as the drawn
        // text.
        if (Path)
            Path->AddString(Texte[i], -1, &Font->Family(), Font->GetStyle(), emSize, at, nullptr);
    }
}

void TMyGraphics::DrawMultiColorText(const TGPFont* Font, ARGB FontColor, const TGPRectF& OutRect,
                                     const QStringList& Texte, const TGPColors& Colors,
                                     const std::vector<HatchStyle>& Muster, StringAlignment HorzJustify,
                                     StringAlignment VertJustify, int NewLineBefore, bool Square,
                                     TGPGraphicsPath* Path)
{
    const TGPSizeF probe = TextSize(QStringLiteral("mm"), Font);
    const float H = probe.Height;
    const float w = Square ? H : probe.Width;
    TTxtPos pos;
    // Each marker cell here is 1.4 × w wide and is passed as the block length.
    GetMultiColorTextPos(*this, Font, OutRect, Texte, HorzJustify, VertJustify, 1.4f * w, H, NewLineBefore, pos,
                         Colors);
    const float emSize = FontEmSize(*Font);
    const TGPSolidBrush textBrush(FontColor);
    for (int i = 0; i < int(Texte.size()); ++i) {
        const TGPPointF p = pos[size_t(i)];
        // Example with w and H both 10: the marker is 8 × 8 at 3 right and 1 down, and the text
        // starts 14 right of the entry's point.
        const TGPRectF marker{p.X + 0.3f * w, p.Y + 0.1f * H, 0.8f * w, 0.8f * H};
        // A missing style leaves the marker out rather than reading past
        // the list.
        if (size_t(i) < Muster.size())
            HatchFillRect(*this, marker, Muster[size_t(i)], ColorAt(Colors, i), 0, false, false);
        const TGPPointF at{p.X + 1.4f * w, p.Y};
        DrawString(Texte[i], -1, Font, at, &textBrush);
        if (Path) {
            // The marker rectangle goes into the path even when no hatch was drawn for it.
            Path->AddRectangle(marker);
            Path->AddString(Texte[i], -1, &Font->Family(), Font->GetStyle(), emSize, at, nullptr);
        }
    }
}

void TMyGraphics::DrawMultiColorText(const QFont& Font, TColor FontColor, const TGPRectF& OutRect,
                                     const QStringList& Texte, const TGPColors& Colors, StringAlignment HorzJustify,
                                     StringAlignment VertJustify, bool Square)
{
    // The font made from the widget font and FFaktor is freed when this overload returns; no path
    // is filled.
    const auto font = CreateGPFont(Font, FFaktor);
    DrawMultiColorText(font.get(), ColorToARGB(FontColor), OutRect, Texte, Colors, HorzJustify, VertJustify, Square,
                       nullptr);
}

void TMyGraphics::DrawMultiColorText(const QFont& Font, TColor FontColor, const TRect& OutRect,
                                     const QStringList& Texte, const TGPColors& Colors, StringAlignment HorzJustify,
                                     StringAlignment VertJustify, bool Square)
{
    DrawMultiColorText(Font, FontColor, MakeRectF(OutRect), Texte, Colors, HorzJustify, VertJustify, Square);
}

void TMyGraphics::DrawMultiColorText(const QFont& Font, TColor FontColor, const TGPRectF& OutRect,
                                     const QStringList& Texte, const TGPColors& Colors,
                                     const std::vector<HatchStyle>& Muster, StringAlignment HorzJustify,
                                     StringAlignment VertJustify, int NewLineBefore, bool Square)
{
    const auto font = CreateGPFont(Font, FFaktor);
    DrawMultiColorText(font.get(), ColorToARGB(FontColor), OutRect, Texte, Colors, Muster, HorzJustify, VertJustify,
                       NewLineBefore, Square, nullptr);
}

void TMyGraphics::DrawMultiColorText(const QFont& Font, TColor FontColor, const TRect& OutRect,
                                     const QStringList& Texte, const TGPColors& Colors,
                                     const std::vector<HatchStyle>& Muster, StringAlignment HorzJustify,
                                     StringAlignment VertJustify, int NewLineBefore, bool Square)
{
    DrawMultiColorText(Font, FontColor, MakeRectF(OutRect), Texte, Colors, Muster, HorzJustify, VertJustify,
                       NewLineBefore, Square);
}

void TMyGraphics::DrawMultiFontText(const TGPRectF& OutRect, const QStringList& Texte,
                                    const std::vector<const TGPFont*>& Fonts, const std::vector<ARGB>& Colors,
                                    StringAlignment HorzJustify, StringAlignment VertJustify)
{
    const size_t n = size_t(Texte.size());
    if (Fonts.size() != n || Colors.size() != n)
        return;
    std::vector<TGPSizeF> sizes;
    float total = 0;
    float highest = 0;
    for (size_t i = 0; i < n; ++i) {
        sizes.push_back(TextSize(Texte[qsizetype(i)], Fonts[i]));
        total += sizes.back().Width;
        highest = std::max(highest, sizes.back().Height);
    }
    // Vertically Near is the top, Center the middle and any other value the bottom; horizontally
    // Near is left, Far right and any other value centred. Example: width 100 and total 60,
    // centred, give x = OutRect.X + 20.
    const float y = OutRect.Y +
        (VertJustify == StringAlignmentNear ? 0
             : VertJustify == StringAlignmentCenter ? (OutRect.Height - highest) / 2
                                                    : OutRect.Height - highest);
    float x = OutRect.X +
        (HorzJustify == StringAlignmentNear ? 0
             : HorzJustify == StringAlignmentFar ? OutRect.Width - total
                                                 : (OutRect.Width - total) / 2);
    for (size_t i = 0; i < n; ++i) {
        const TGPSolidBrush brush(Colors[i]);
        DrawString(Texte[qsizetype(i)], -1, Fonts[i], TGPPointF{x, y}, &brush);
        // Each text starts where the previous measured width ends, with no gap, and all share the
        // top y.
        x += sizes[i].Width;
    }
}

void TMyGraphics::GetMultiTextPos(const TGPFont* GPFont, const TGPRectF& OutRect, const TStringList& Texte,
                                  StringAlignment HorzJustify, StringAlignment VertJustify, float BlockLen,
                                  float TxtHeight, TTxtPos& TxtPos)
{
    const int n = Texte.Count();
    TxtPos.assign(size_t(n), TGPPointF{});
    float x = 0;
    float y = 0;
    float lineWidth = 0;
    int lineStart = 0;
    auto justify = [&](int last) {
        // lineWidth counts every text with its trailing gap, so one TxtHeight is taken off.
        // Example: width 100, TxtHeight 10, texts with f 30 and 40 sit at 0 and 40, lineWidth is
        // 90, and centring moves both by (100 − 80) / 2 = 10.
        const float dx = Justified(HorzJustify, OutRect.Width, lineWidth - TxtHeight);
        for (int k = lineStart; k < last; ++k)
            TxtPos[size_t(k)].X += dx;
    };
    // Each text takes BlockLen plus its measured width, then a gap of TxtHeight; a text that would
    // pass the right edge starts a new line one TxtHeight lower, and the line just closed is
    // justified by itself.
    for (int i = 0; i < n; ++i) {
        const float f = BlockLen + TextRect(Texte[i], GPFont, false).Width;
        if (x + f > OutRect.Width) {
            justify(i);
            y += TxtHeight;
            TxtPos[size_t(i)] = {OutRect.X, OutRect.Y + y};
            lineStart = i;
            x = f;
            lineWidth = f + TxtHeight;
        } else {
            TxtPos[size_t(i)] = {OutRect.X + x, OutRect.Y + y};
            x += f;
            lineWidth += f + TxtHeight;
        }
        x += TxtHeight;
    }
    // The last line is justified here; the block, y + TxtHeight high, that is lines × TxtHeight,
    // is then justified vertically.
    justify(n);
    const float dy = Justified(VertJustify, OutRect.Height, y + TxtHeight);
    for (auto& p : TxtPos)
        p.Y += dy;
}

void TMyGraphics::DrawCircularText(const TGPFont* Font, const TGPBrush* Brush, const TGPRectF& OutRect,
                                   const QString& Text, float SWinkel, float EWinkel, StringAlignment Alignment,
                                   bool Umgekehrt, bool Umbruch, TGPGraphicsPath* Path)
{
    const TGPPointF C = RectFCenter(OutRect);
    const float R = std::min(OutRect.Width, OutRect.Height) / 2;
    // A positive end angle is taken one turn back, so 90 becomes −270.
    const float E = EWinkel > 0 ? EWinkel - 360 : EWinkel;
    // Each further line lies on a circle smaller by this height.
    const float h = TextSize(QStringLiteral("Xy"), Font).Height;
    TTextLines lines;
    SplitCircularText(*this, Font, Text, R, SWinkel, E, Umbruch, lines);

    const GraphicsState outer = Save();
    // With the origin at the centre, every glyph's rotation turns about the circle's centre.
    TranslateTransform(C.X, C.Y);
    TGPStringFormat format;
    format.SetAlignment(StringAlignmentCenter);
    if (Umgekehrt)
        format.SetLineAlignment(StringAlignmentFar);
    const float emSize = FontEmSize(*Font);
    // The caller's path is emptied first, so it holds only this text's outlines.
    if (Path)
        Path->Reset();

    constexpr float pi = std::numbers::pi_v<float>;
    float r = R;
    for (const TTextLine& line : lines) {
        // Degrees per unit of arc length at radius r: at r 50 about 360 / 314.16 ≈ 1.146.
        const float perUnit = 360 / (2 * pi * r);
        const float length = line.tlLength * perUnit;
        float a = SWinkel;
        if (Alignment == StringAlignmentCenter)
            a = Umgekehrt ? (SWinkel + E) / 2 + length / 2 : (SWinkel + E) / 2 - length / 2 + 180;
        else if (Alignment == StringAlignmentFar)
            a = Umgekehrt ? E + length : E - length;
        for (int k = 0; k < int(line.tlText.size()); ++k) {
            // Half the character's width in degrees: the angle advances by it before the glyph is
            // placed and again after, so each character is centred on its own angle.
            const float s = line.tlWidths[size_t(k)] * perUnit / 2;
            const GraphicsState glyph = Save();
            if (Umgekehrt) {
                a -= s;
                // Both branches put the glyph's origin at (r cos a, r sin a), the point at angle a
                // on the circle; the reversed branch turns the glyph half a turn further, so it
                // reads the other way.
                RotateTransform(a - 90);
                TranslateTransform(0, r);
            } else {
                a += s;
                RotateTransform(a + 90);
                TranslateTransform(0, -r);
            }
            const QString ch(line.tlText[k]);
            if (Path) {
                TGPGraphicsPath outline;
                outline.AddString(ch, -1, &Font->Family(), Font->GetStyle(), emSize, TGPPointF{0, 0}, &format);
                TGPMatrix world;
                // The whole world transform, including the caller's own, the move to the centre
                // and this glyph's turn, is baked into the outline.
                GetTransform(&world);
                outline.Transform(&world);
                Path->AddPath(outline, false);
            } else {
                DrawString(ch, -1, Font, TGPPointF{0, 0}, &format, Brush);
            }
            Restore(glyph);
            a = Umgekehrt ? a - s : a + s;
        }
        r -= h;
    }
    if (Path) {
        TGPMatrix world;
        GetTransform(&world);
        const auto m = world.GetElements();
        TGPMatrix back;
        // Only the world transform's translation, which includes the move to the centre, is taken
        // out, so the outlines end up relative to the circle's centre.
        back.Translate(-m[4], -m[5]);
        Path->Transform(&back);
    }
    Restore(outer);
}

void TMyGraphics::DrawCircularText(const TGPFont* Font, const TGPBrush* Brush, const TRect& OutRect,
                                   const QString& Text, float SWinkel, float EWinkel, StringAlignment Alignment,
                                   bool Umgekehrt, bool Umbruch, TGPGraphicsPath* Path)
{
    DrawCircularText(Font, Brush, MakeRectF(OutRect), Text, SWinkel, EWinkel, Alignment, Umgekehrt, Umbruch, Path);
}
