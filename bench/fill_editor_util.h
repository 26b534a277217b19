#pragma once

// What the fill editor's benchmarks share: the editor opened on a pattern,
// its preview as the dialog paints it, and the bare drawing of the same
// preview rectangle.

#include "platform/gdiplus/gp_types.h"

#include <QImage>
#include <QSize>

#include <functional>

class TDlgFuellung;
class TMyGraphics;
class TPatternBasic;

namespace zk::bench {

// The preview box's picture as the dialog paints it.
QImage PaintedPreview(TDlgFuellung& Dialog);

// Draws into an image of the preview's size what the preview shows: the
// checkerboard and Draw's pattern over the client area at 40 per cent.
QImage BarePreview(QSize Size, const std::function<void(TMyGraphics&, const TGPRectF&)>& Draw);

// Opens the editor on Pattern and runs Measure while it is shown.
void WithEditor(const TPatternBasic& Pattern, const std::function<void(TDlgFuellung&)>& Measure);

}  // namespace zk::bench
