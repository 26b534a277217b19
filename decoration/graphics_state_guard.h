#pragma once

#include "drawing/my_graphics.h"

// Saves the graphics' state and restores it on every way out.
class TGraphicsStateGuard {
public:
    explicit TGraphicsStateGuard(TGPGraphics& Graphics) : FGraphics(Graphics), FState(Graphics.Save()) {}
    ~TGraphicsStateGuard() { FGraphics.Restore(FState); }
    TGraphicsStateGuard(const TGraphicsStateGuard&) = delete;
    TGraphicsStateGuard& operator=(const TGraphicsStateGuard&) = delete;

private:
    TGPGraphics& FGraphics;
    GraphicsState FState;
};
