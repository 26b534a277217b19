/*
 * Lays out and draws text parts that wrap like the words of a paragraph, drawing each part's
 * "{{…}}" places as hatched colour boxes instead of text. DrawText measures a line height and the
 * default gap. Layout then places every part line by line inside the rectangle, storing each
 * position on the part, and shifts lines and the whole block for justification. DrawPart draws
 * each part at its stored position, using one colour and hatch for each mark in turn, so Layout
 * must run first.
 */
#include "calendar/mehrteil_text.h"

#include "drawing/gp_hatch_info.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_path.h"

namespace {

const QString MarkStart = QStringLiteral("{{");
const QString MarkEnde = QStringLiteral("}}");

// The offset that moves a line of Width (or a block of that height) to its
// place in Space.
float Justified(int Justify, float Space, float Width)
{
    // For example, with Space 100 and Width 40, centred gives 30 and far gives 60; any other value
    // is treated as near. A Width larger than Space gives a negative offset.
    if (Justify == 1)
        return (Space - Width) / 2;
    if (Justify == 2)
        return Space - Width;
    return 0;
}

}  // namespace

void TMultiTextInfo::AddText(const QString& Text, ARGB Color, HatchStyle Hatch)
{
    FText += Text;
    FColors.push_back(Color);
    FHatches.push_back(Hatch);
}

void TMultiTextInfos::AddInfo(std::unique_ptr<TMultiTextInfo> Info)
{
    if (Info)
        FInfos.push_back(std::move(Info));
}

void TMultiTextInfos::Layout(TMyGraphics& Graphics, const TGPFont& Font, const TGPRectF& OutRect, int HorzJustify,
                             int VertJustify, float Gap, float H)
{
    // t is the current line's top offset, x is where the next part starts, and w is the line's
    // width, counting the gap after each part including its last.
    float t = 0;
    float x = 0;
    float w = 0;
    size_t lineStart = 0;
    auto justifyLine = [&](size_t End) {
        const float dx = Justified(HorzJustify, OutRect.Width, w);
        for (size_t k = lineStart; k < End; ++k) {
            TGPPointF p = FInfos[k]->Pos();
            p.X += dx;
            FInfos[k]->SetPos(p);
        }
    };
    for (size_t i = 0; i < FInfos.size(); ++i) {
        const float partWidth = Graphics.TextSize(FInfos[i]->Text(), &Font).Width;
        // Only the part itself must fit, not its trailing gap. For example, with a width of 100, a
        // part of 60 plus a gap of 10 leaves x at 70, and a following part of 30 still fits (100
        // >= 100).
        if (OutRect.Width >= x + partWidth) {
            FInfos[i]->SetPos({OutRect.X + x, OutRect.Y + t});
            x += partWidth + Gap;
            w += partWidth + Gap;
        } else {
            justifyLine(i);
            t += H;
            lineStart = i;
            FInfos[i]->SetPos({OutRect.X, OutRect.Y + t});
            x = partWidth + Gap;
            w = x;
        }
    }
    justifyLine(FInfos.size());
    // The block is t + H high, the last line's top plus one line, and every part moves down by the
    // same offset.
    const float dy = Justified(VertJustify, OutRect.Height, t + H);
    for (auto& info : FInfos) {
        TGPPointF p = info->Pos();
        p.Y += dy;
        info->SetPos(p);
    }
}

void TMultiTextInfos::DrawPart(TMyGraphics& Graphics, const TGPFont& Font, const TMultiTextInfo& Info, ARGB Color,
                               float H, TGPGraphicsPath* Path)
{
    const TGPSolidBrush brush(Color);
    // The em size is measured only when outlines are collected.
    const float emSize = Path ? Graphics.FontEmSize(Font) : 0;
    TGPPointF p = Info.Pos();
    auto drawString = [&](const QString& S) {
        if (S.isEmpty())
            return;
        Graphics.DrawString(S, -1, &Font, p, &brush);
        if (Path)
            Path->AddString(S, -1, &Font.Family(), Font.GetStyle(), emSize, p, nullptr);
    };
    const QString& text = Info.Text();
    const size_t marks = std::min(Info.Colors().size(), Info.Hatches().size());
    qsizetype pos = 0;
    // Every search starts behind the last mark. A "{{" without its "}}" and
    // marks beyond the colours given stay plain text.
    for (size_t j = 0; j < marks; ++j) {
        const qsizetype start = text.indexOf(MarkStart, pos);
        if (start < 0)
            break;
        const qsizetype ende = text.indexOf(MarkEnde, start + MarkStart.size());
        if (ende < 0)
            break;
        const QString vorher = text.mid(pos, start - pos);
        drawString(vorher);
        // The measured width includes one '|' beyond the preceding text, so the box starts that
        // much further right.
        p.X += Graphics.TextSize(vorher + QLatin1Char('|'), &Font).Width;
        const QString innen = text.mid(start + MarkStart.size(), ende - start - MarkStart.size());
        // The box spans the middle 80% of the line, for example 2 to 18 for H = 20. Its width is
        // that of the inner text, which itself is never drawn.
        const TGPRectF box{p.X, p.Y + 0.1f * H, Graphics.TextSize(innen, &Font).Width, 0.8f * H};
        HatchFillRect(Graphics, box, Info.Hatches()[j], Info.Colors()[j], 0, false, false);
        if (Path)
            Path->AddRectangle(box);
        p.X += box.Width;
        // The next search and the remaining text start just behind the "}}".
        pos = ende + MarkEnde.size();
    }
    // Everything after the last mark handled is drawn as plain text, unmatched marks included.
    drawString(text.mid(pos));
}

void TMultiTextInfos::DrawText(TMyGraphics& Graphics, const TGPFont& Font, ARGB Color, const TGPRectF& OutRect,
                               int HorzJustify, int VertJustify, float Gap, TGPGraphicsPath* Path)
{
    // The height of "Xy" covers both capitals and descenders, and it serves as the line height.
    const float H = Graphics.TextSize(QStringLiteral("Xy"), &Font).Height;
    if (Gap == 0)
        Gap = Graphics.TextSize(QStringLiteral("---"), &Font).Width;
    Layout(Graphics, Font, OutRect, HorzJustify, VertJustify, Gap, H);
    for (const auto& info : FInfos)
        DrawPart(Graphics, Font, *info, Color, H, Path);
}
