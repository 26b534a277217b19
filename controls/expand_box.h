#pragma once

// A box showing a preview of a value, which its owner paints, with an
// arrow button that opens a drop-down editor (the fill dialogs choose
// fills with it).

#include "controls/lum_panel.h"

#include <QRect>

#include <functional>

class QPainter;
class TGlyphSpeedBtn;

using TExpandBoxDraw = std::function<void(QWidget* Sender, QPainter& DrawCanvas, const QRect& DrawRect)>;
using TExpandBoxOpen = std::function<void(QWidget* Sender)>;

class TExpandBox : public TCustomLumPanel {
    Q_OBJECT
public:
    explicit TExpandBox(QWidget* Parent = nullptr);

    bool Opened() const { return FOpened; }
    TGlyphSpeedBtn* Button() const { return FButton; }
    // Closed: opens and fires OnOpen; open: closes.
    void Click();
    // The drop-down editor closed: unless the mouse is over the box, the
    // box counts as closed (no event).
    void Close();

    TExpandBoxDraw OnDraw;
    TExpandBoxOpen OnOpen;

protected:
    // The preview: the client rectangle less the button, painted by OnDraw.
    virtual void DrawContent(QPainter& Canvas);
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    TGlyphSpeedBtn* FButton;
    bool FOpened = false;
};
