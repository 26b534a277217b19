#pragma once

// The preview box of the line pages: its owner paints it and picks the
// line under a left click.

#include "platform/vcl/geometry_types.h"

#include <QWidget>

#include <functional>

class TMyGraphics;

class TLinienVorschau : public QWidget {
    Q_OBJECT
public:
    explicit TLinienVorschau(QWidget* Parent = nullptr);

    std::function<void(TMyGraphics& Graphics)> OnPaint;
    std::function<void(const TPoint& P)> OnKlick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
};
