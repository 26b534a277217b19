#pragma once

// The pens of a pattern's outlines live for one paint: made from the used
// line styles when the paint starts and freed on every way out, so that a
// copy painting on another thread never shares them.

#include "controls/line_style.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class TPaintPens {
public:
    using TPenSlot = std::pair<std::unique_ptr<TGPExtPen>*, const TLineStyle*>;

    TPaintPens(std::initializer_list<TPenSlot> Pens)
    {
        for (const auto& [Pen, Line] : Pens) {
            FPens.push_back(Pen);
            if (Line->Used())
                *Pen = Line->CreatePen();
        }
    }
    ~TPaintPens()
    {
        for (std::unique_ptr<TGPExtPen>* Pen : FPens)
            Pen->reset();
    }
    TPaintPens(const TPaintPens&) = delete;
    TPaintPens& operator=(const TPaintPens&) = delete;

private:
    std::vector<std::unique_ptr<TGPExtPen>*> FPens;
};
