/*
 * Fills a single motif's path from a pattern fill, and tells without painting how such a fill
 * behaves across many motifs. FillMotif either lets the fill paint itself over the motif's box,
 * or, for a multi-colour fill blended to the centre, builds a path gradient brush from the next
 * colours the fill hands out. MotifFillAlike and MotifFillOpaqueByBox decide only from the fill's
 * kind, its colour count and its colours.
 */
#include "decoration/motif_fill.h"

#include "decoration/pattern_fill.h"
#include "drawing/my_graphics.h"
#include "platform/gdiplus/gp_brush.h"
#include "platform/gdiplus/gp_path.h"

#include <algorithm>
#include <vector>

void FillMotif(TMyGraphics& Graphics, TPatternFill& Fill, bool BlendCenter, bool BlendReverse,
               const TGPGraphicsPath& Path, const TGPRectF& Box)
{
    // Every fill that is not a multi-colour centre blend paints with its own logic, its gradients
    // spanning Box.
    if (Fill.FillType() != pftMultiColor || !BlendCenter) {
        Fill.Fill(Graphics, Box, Path, false, nullptr);
        return;
    }
    const int n = Fill.ColorCount();
    if (n == 0)
        return;
    if (n == 1) {
        // A blend needs two colours; a single one would give the brush the
        // positions 0 and 0.
        const TGPSolidBrush brush(Fill.CurrentColor());
        Graphics.FillPath(&brush, &Path);
        return;
    }
    // Position 0 lies on the outline, 1 at the centre.
    std::vector<ARGB> colors(size_t(n), 0);
    std::vector<float> positions(size_t(n), 0);
    // The positions are spread evenly; for n = 3 they are 0, 0.5 and 1.
    for (int i = 0; i < n; ++i)
        positions[size_t(i)] = float(i) / float(n - 1);
    // Each CurrentColor call takes the next colour. Without BlendReverse the first colour goes to
    // index n-1, position 1, at the centre. For n = 3 the colours c0, c1, c2 land at the centre,
    // the middle and the outline; with BlendReverse they run the other way.
    for (int i = 0; i < n; ++i)
        colors[size_t(BlendReverse ? i : n - 1 - i)] = Fill.CurrentColor();
    TGPPathGradientBrush brush(&Path);
    brush.SetInterpolationColors(colors.data(), positions.data(), n);
    Graphics.FillPath(&brush, &Path);
}

bool MotifFillAlike(const TPatternFill& Fill, bool BlendCenter)
{
    switch (Fill.FillType()) {
    case pftNone:
    case pftBlending: return true;
    // A multi-colour fill is alike only when its colours are not random and each motif either
    // takes the whole run as a blend or there is at most one colour.
    case pftMultiColor: return !Fill.RandomColors() && (BlendCenter || Fill.ColorCount() <= 1);
    case pftTexture:
    case pftHatched:
    case pftRandomColors: return false;
    }
    return false;
}

bool MotifFillOpaqueByBox(const TPatternFill& Fill, bool BlendCenter)
{
    // Opaque means an alpha byte of 0xFF.
    const auto opaque = [](ARGB Color) { return Color >> 24 == 0xFF; };
    switch (Fill.FillType()) {
    case pftMultiColor:
        return !BlendCenter && Fill.ColorCount() > 0
               && std::all_of(Fill.FillColors().begin(), Fill.FillColors().end(), opaque);
    case pftBlending: {
        const TBlendInfo& blend = Fill.BlendInfo();
        const TBlendFillType kind = blend.Fill();
        // Only the single-colour kinds and the linear blends count here, and both blend colours
        // must be opaque.
        return (kind == bfColor1 || kind == bfColor2 || IsLinearBlend(kind)) && opaque(blend.Color1())
               && opaque(blend.Color2());
    }
    case pftNone:
    case pftTexture:
    case pftHatched:
    case pftRandomColors: return false;
    }
    return false;
}
