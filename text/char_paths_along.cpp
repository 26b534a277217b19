// A text laid along a path: the characters keep their outlines, widened
// by the width of "|", apart from the one placed before them.

#include "text/char_paths.h"
#include "text/path_walk.h"

#include "drawing/gp_paths.h"
#include "drawing/gp_rects.h"
#include "platform/gdiplus/gp_string_format.h"
#include "platform/gdiplus/gp_path.h"
#include "platform/gdiplus/gp_path_iterator.h"
#include "platform/gdiplus/gp_pen.h"
#include "platform/gdiplus/gp_region.h"
#include "drawing/my_graphics.h"

#include <algorithm>

namespace {

// True for an empty string as well, because std::all_of over an empty range holds; every character
// at or below the space code point counts as blank, control characters included.
bool BlankOnly(const QString& Text)
{
    return std::all_of(Text.begin(), Text.end(), [](QChar C) { return C.unicode() <= ' '; });
}

}  // namespace

void TGPTextCharPaths::BuildPathText(TMyGraphics& Graphics, const TGPGraphicsPath& Path, const QString& Text,
                                     const TGPFontFamily* Family, float Size, int Style, bool RotateChars,
                                     TAlignment Alignment)
{
    // A text of only blanks adds no characters, so FChars keeps whatever it held before.
    if (BlankOnly(Text))
        return;
    // A format of its own: texts along paths are also built on workers.
    TGPStringFormat OwnFormat(*TGPStringFormat::GenericTypographic());
    OwnFormat.SetAlignment(StringAlignmentNear);
    OwnFormat.SetLineAlignment(StringAlignmentCenter);
    const TGPStringFormat* Format = &OwnFormat;

    TGPGraphicsPath TextPath;
    // The whole text's outlines at the origin; the iterator below walks this path marker section
    // by marker section, and each section becomes one character entry.
    TextPath.AddString(Text, -1, Family, Style, Size, TGPPointF{0, 0}, Format);
    TGPRectF TextBox;
    TextPath.GetBounds(TextBox);
    TGPGraphicsPath Bar;
    Bar.AddString(QStringLiteral("|"), -1, Family, Style, Size, TGPPointF{0, 0}, Format);
    TGPRectF BarBox;
    Bar.GetBounds(BarBox);
    // The "|" glyph fixes the line's top and the pen width; the taller of its box and the text's
    // box becomes the common height, so every character rect shares BarBox.Y as top and LineH as
    // height while keeping its own horizontal span.
    const float LineH = std::max(BarBox.Height, TextBox.Height);

    TGPGraphicsPathIterator Sections(&TextPath);
    TGPGraphicsPath Section;
    while (Sections.NextMarker(&Section) > 0) {
        TGPRectF Box;
        Section.GetBounds(Box);
        FChars.push_back(std::make_unique<TGPTextCharInfo>(Section, TGPRectF{Box.X, BarBox.Y, Box.Width, LineH}));
    }
    const int N = Count();
    if (N == 0)
        return;

    // The string layout, before anything moves.
    TAlongPathText Along;
    std::vector<TGPPointF> Centers;
    std::vector<TGPGraphicsPath> Widened;
    // Each character's outline is widened by a round-joined pen as wide as "|", with flatness
    // 0.25; these widened shapes are used only for the overlap tests, while the placed characters
    // keep their plain outlines.
    TGPPen Pen(0xFF000000, BarBox.Width);
    Pen.SetLineJoin(LineJoinRound);
    for (const auto& Char : FChars) {
        Along.CenterX.push_back(Char->Center().X);
        Along.HalfWidth.push_back(Char->HalfWidth());
        Along.BackHalf.push_back(Char->CharRect().Width / 2);
        Centers.push_back(Char->Center());
        Widened.emplace_back(Char->CharPath());
        Widened.back().Widen(&Pen, nullptr, 0.25f);
    }
    const TGPTextCharInfo& Last = *FChars.back();
    Along.TextLeft = FChars.front()->CharRect().X;
    Along.TextWidth = TextLen();
    Along.StartT = FChars.front()->HalfWidth();
    Along.EndDistance = Last.CharRect().Width - Last.HalfWidth();
    // Builds the region character K would cover at P: its widened outline is shifted so that its
    // centre lands on P and is then rotated by -Angle about P. An Angle of 0 skips the rotation.
    Along.Candidate = [&](int K, const TGPPointF& P, float Angle) {
        const size_t I = size_t(K);
        TGPGraphicsPath Candidate(Widened[I]);
        Translate(Candidate, P.X - Centers[I].X, P.Y - Centers[I].Y);
        if (Angle != 0)
            RotateAt(Candidate, -Angle, P);
        return std::make_unique<TGPRegion>(&Candidate);
    };
    Along.Overlaps = [&](const TGPRegion& Occupied, const TGPRegion& Candidate) {
        return RegionsOverlap(Graphics, Occupied, Candidate);
    };
    // Only characters the layout accepts are moved and rotated into place; the Candidate and
    // Overlaps callbacks above only test positions.
    Along.Place = [&](int K, const TGPPointF& P, float Angle) { FChars[size_t(K)]->MoveAndRotate(P, Angle); };
    const TAlongPathLayout Layout = Alignment == taLeftJustify    ? TAlongPathLayout::Start
                                    : Alignment == taRightJustify ? TAlongPathLayout::End
                                                                  : TAlongPathLayout::Centered;
    // One flag per character comes back; the 0.01f and Layout pass straight through, and Layout
    // falls back to centred for any alignment other than left or right justify.
    const std::vector<bool> Placed = LayoutAlongPath(Path, 0.01f, Layout, RotateChars, Along);
    // Characters whose flag is false are dropped, and the rest keep their order, so FChars then
    // holds only the placed characters.
    std::vector<std::unique_ptr<TGPTextCharInfo>> Kept;
    for (int K = 0; K < N; ++K)
        if (Placed[size_t(K)])
            Kept.push_back(std::move(FChars[size_t(K)]));
    FChars = std::move(Kept);
}
