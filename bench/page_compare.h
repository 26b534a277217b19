#pragma once

// Timing our drawing on a page bitmap against bare QPainter on a page image.

#include <QPainter>

#include <functional>

class TGPGraphics;

namespace zk::bench {

// Times ours on a fresh graphics of one A4 bitmap and bare on a painter of
// one A4 image, both smoothed, and reports the pair.
void ComparePage(const char* name, const std::function<void(TGPGraphics&)>& ours,
                 const std::function<void(QPainter&)>& bare, double target);

}  // namespace zk::bench
