/*
 * Keeps an open/closed flag behind a small glyph button docked at the right edge of a framed
 * panel, and leaves the painting of the rest of the panel to the owner's OnDraw handler. A press
 * on the button goes through Click, which flips the flag and fires OnOpen only when opening. Close
 * resets the flag from outside.
 */
#include "controls/expand_box.h"

#include "controls/glyph_button.h"

#include <QCursor>
#include <QPainter>

namespace {

constexpr int ButtonWidth = 16;
const QString GlyphClosed = QStringLiteral("7");
const QString GlyphOpen = QStringLiteral("r");

}  // namespace

// The box starts 25 pixels high. The button's click is routed to Click, so a press and a call from
// code take the same path.
TExpandBox::TExpandBox(QWidget* Parent) : TCustomLumPanel(Parent), FButton(new TGlyphSpeedBtn(this))
{
    resize(width(), 25);
    SetColor(clWindow);
    SetBevelOuter(bvNone);
    SetBorderStyle(bsSingle);
    QFont font = FButton->font();
    font.setPointSize(10);
    FButton->setFont(font);
    FButton->SetCaption(GlyphClosed);
    FButton->OnClick = [this](TObject*) { Click(); };
}

void TExpandBox::Click()
{
    if (!FOpened) {
        FButton->SetCaption(GlyphOpen);
        FOpened = true;
        if (OnOpen)
            OnOpen(this);
    } else {
        FButton->SetCaption(GlyphClosed);
        FOpened = false;
    }
}

void TExpandBox::Close()
{
    // While the cursor is inside the box, neither the caption nor the flag changes. A press on the
    // button then reaches Click with the box still open and closes it there.
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    FButton->SetCaption(GlyphClosed);
    FOpened = false;
}

void TExpandBox::DrawContent(QPainter& Canvas)
{
    const TRect inner = GetInnerRect();
    QRect r(inner.Left, inner.Top, inner.Width(), inner.Height());
    // The right edge moves left by the button width plus 2. Example: inner 0..99 with a 16-wide
    // button leaves 0..81 for OnDraw.
    r.setRight(r.right() - (FButton->width() + 2));
    if (OnDraw)
        OnDraw(this, Canvas, r);
}

void TExpandBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (FillsBackground())
        painter.fillRect(rect(), palette().base());
    PaintFrame(painter);
    DrawContent(painter);
    painter.end();
    if (OnPaint)
        OnPaint(this);
}

void TExpandBox::resizeEvent(QResizeEvent* Event)
{
    TCustomLumPanel::resizeEvent(Event);
    const TRect inner = GetInnerRect();
    // The button is laid out after the base class has resized, so it uses the current inner
    // rectangle and fills its height at the right edge.
    FButton->setGeometry(inner.Right - ButtonWidth, inner.Top, ButtonWidth, inner.Height());
}
