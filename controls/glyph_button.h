#pragma once

// The small arrow buttons of drop-down boxes. Their captions are the
// characters of the Windows symbol font Marlett that the boxes use ("6"
// arrow down, "7" arrow right, "r" cross, "b" dot); the button draws the
// symbol itself.

#include "controls/image_buttons.h"

class TGlyphSpeedBtn : public TImgSpeedBtn {
    Q_OBJECT
public:
    explicit TGlyphSpeedBtn(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};
