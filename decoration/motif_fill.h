#pragma once

// How one motif of a repeated pattern (a shape, a rhombus, a star) and a
// shape symbol are filled: a multi-colour element fill can run as a blend
// from the motif's outline to its centre; any other fill paints the motif
// within its box.

#include "platform/gdiplus/gp_types.h"

class TGPGraphicsPath;
class TMyGraphics;
class TPatternFill;

// With BlendCenter and a multi-colour fill, the next ColorCount colours of
// the fill's run are spread evenly from the centre (the first one) to the
// outline (the last one), or the other way round with BlendReverse; one
// colour fills plainly, none paints nothing. Otherwise Fill paints Path
// with its gradients spanning Box.
void FillMotif(TMyGraphics& Graphics, TPatternFill& Fill, bool BlendCenter, bool BlendReverse,
               const TGPGraphicsPath& Path, const TGPRectF& Box);

// Whether FillMotif paints every motif alike within its box: a gradient, a
// single colour or a centre blend through the whole run of colours; not
// colours taken in turn or at random, nor textures and hatches, which lie
// on the page.
bool MotifFillAlike(const TPatternFill& Fill, bool BlendCenter);

// Whether FillMotif covers every pixel of Path opaque in colours that Box
// alone lays out, whatever Path's outline: list colours one at a time or a
// gradient along a line, all opaque. Such a fill may then fill any outline
// within the motif's and paint the same colours there.
bool MotifFillOpaqueByBox(const TPatternFill& Fill, bool BlendCenter);
