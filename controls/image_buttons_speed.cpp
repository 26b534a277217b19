/*
 * Speed buttons are flat or raised tool buttons that can stay down in groups of siblings sharing a
 * group index, repeat clicks while held, and draw an image-list glyph with a caption. Mouse events
 * move FState between up, down, exclusive and disabled. On release, a grouped button toggles
 * through SetDownRule, which calls UpdateExclusive so that down siblings of the same group pop up
 * in ButtonPressed. One shared repeat timer, made on first use, clicks the held button. An 8×8
 * checker image for held-down buttons is shared by all buttons and dropped when the last one is
 * destroyed. TImgSpeedBtn picks its glyph from standard, default or custom lists and paints either
 * by hand or through the Qt style.
 */
#include "controls/image_buttons.h"

#include "base/basics_forms.h"
#include "controls/std_images.h"
#include "platform/vcl/colors.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Number of live speed buttons. The constructor raises it and the destructor lowers it; reaching
// zero frees the shared pattern image.
int& SpeedBtnCount()
{
    static int count = 0;
    return count;
}

QImage& Pattern()
{
    // Stays null until PatternBitmap first builds it, and becomes null again after the last button
    // is gone.
    static QImage pattern;
    return pattern;
}

std::unique_ptr<TRepeatTimer>& RepeatTimerInstance()
{
    // The one repeat timer for all buttons. SpeedBtnRepeatTimer creates it on first use; the
    // destructor only inspects it and never creates it.
    static std::unique_ptr<TRepeatTimer> timer;
    return timer;
}

// The picture of a speed button's face and whether it is drawn enabled.
struct TGlyph {
    TCustomImageList* Images = nullptr;
    int32_t Index = -1;
    // Passed to DrawButtonFace as the glyph's enabled flag. It is false only where a disabled look
    // must come from an image that is not taken from a separate disabled list.
    bool Enabled = true;
};

// Returns StdImages32 for dsImages32 and StdImages22 for every other size, or null while the
// DMStdImages module does not exist.
TCustomImageList* StdList(TBtnDefaultSize Size)
{
    if (!DMStdImages)
        return nullptr;
    return Size == dsImages32 ? &DMStdImages->StdImages32 : &DMStdImages->StdImages22;
}

}  // namespace

// ---- Repeat timer -------------------------------------------------------

TRepeatTimer::TRepeatTimer()
{
    connect(&FTimer, &QTimer::timeout, this, &TRepeatTimer::Tick);
}

// Remembers the held button and (re)starts the countdown with the first delay. A second Start
// replaces the button and restarts the delay.
void TRepeatTimer::Start(TCustomSpeedBtn* Button, int Interval)
{
    FButton = Button;
    FTimer.start(Interval);
}

void TRepeatTimer::Stop()
{
    FTimer.stop();
    // Clearing the button lets a button's destructor tell whether the timer still points at it.
    FButton = nullptr;
}

void TRepeatTimer::Tick()
{
    // After the first, longer delay (400 ms from mousePressEvent), later clicks come every 100 ms.
    FTimer.setInterval(100);
    // Clicks only while the press still shows the button down. Dragging off it turns FState to up,
    // so ticks pass silently until the pointer comes back.
    if (FButton && FButton->FState == TButtonState::bsDown && FButton->FDragging) {
        try {
            FButton->Click();
        } catch (...) {
            // The timer stops before the exception travels on, so it does not keep firing into a
            // handler that throws.
            Stop();
            throw;
        }
    }
}

// Creates the shared timer on the first call; later calls return the same object.
TRepeatTimer& SpeedBtnRepeatTimer()
{
    auto& timer = RepeatTimerInstance();
    if (!timer)
        timer = std::make_unique<TRepeatTimer>();
    return *timer;
}

// ---- TCustomSpeedBtn ----------------------------------------------------

TCustomSpeedBtn::TCustomSpeedBtn(QWidget* Parent) : QWidget(Parent)
{
    setGeometry(0, 0, 30, 30);
    // Makes Qt repaint the button when the pointer enters or leaves it, which the hover look of
    // flat buttons needs.
    setAttribute(Qt::WA_Hover);
    UpdateOpaque();
    ++SpeedBtnCount();
}

TCustomSpeedBtn::~TCustomSpeedBtn()
{
    // A held auto-repeat button must not leave the timer pointing at a destroyed widget.
    if (RepeatTimerInstance() && RepeatTimerInstance()->Button() == this)
        RepeatTimerInstance()->Stop();
    if (--SpeedBtnCount() == 0)
        Pattern() = QImage();
}

// Built at the first call from the button face and highlight colours, with alternating pixels:
// (0,0) and (1,1) are highlight, (1,0) and (0,1) face. The image is kept as built until the last
// button is destroyed.
const QImage& TCustomSpeedBtn::PatternBitmap()
{
    QImage& pattern = Pattern();
    if (pattern.isNull()) {
        pattern = QImage(8, 8, QImage::Format_RGB32);
        const QRgb face = ColorToQColor(clBtnFace).rgb();
        const QRgb light = ColorToQColor(clBtnHighlight).rgb();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                pattern.setPixel(x, y, (x % 2) == (y % 2) ? light : face);
    }
    return pattern;
}

void TCustomSpeedBtn::UpdateOpaque()
{
    // Opaque painting lets Qt skip erasing behind the widget. A flat button that is not always
    // opaque lets its background show through.
    setAttribute(Qt::WA_OpaquePaintEvent, !FFlat || FAllwaysOpaque);
}

// Passes the setting to the group through UpdateExclusive. ButtonPressed copies AllowAllUp from
// the sender, so all buttons of a group end up with the same value.
void TCustomSpeedBtn::SetAllowAllUp(bool Value)
{
    if (FAllowAllUp == Value)
        return;
    FAllowAllUp = Value;
    UpdateExclusive();
}

void TCustomSpeedBtn::SetAllwaysOpaque(bool Value)
{
    if (FAllwaysOpaque == Value)
        return;
    FAllwaysOpaque = Value;
    UpdateOpaque();
    update();
}

void TCustomSpeedBtn::SetAutoSize(bool Value)
{
    // Unlike the other setters, this one does not skip an unchanged value, so setting it again
    // refits the button.
    FAutoSize = Value;
    AdjustSize();
}

void TCustomSpeedBtn::SetFlat(bool Value)
{
    if (FFlat == Value)
        return;
    FFlat = Value;
    UpdateOpaque();
    update();
}

void TCustomSpeedBtn::SetGroupIndex(int32_t Value)
{
    if (FGroupIndex == Value)
        return;
    FGroupIndex = Value;
    UpdateExclusive();
}

void TCustomSpeedBtn::SetLayout(TButtonLayout Value)
{
    if (FLayout == Value)
        return;
    FLayout = Value;
    AdjustSize();
    update();
}

void TCustomSpeedBtn::SetMargin(int32_t Value)
{
    // -1 is allowed and means an automatic margin (CalcOptSize uses 4); anything below -1 is
    // ignored.
    if (Value == FMargin || Value < -1)
        return;
    FMargin = Value;
    AdjustSize();
    update();
}

void TCustomSpeedBtn::SetSpacing(int32_t Value)
{
    if (Value == FSpacing)
        return;
    FSpacing = Value;
    AdjustSize();
    update();
}

void TCustomSpeedBtn::SetCaption(const QString& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    // The caption's accelerator clicks the button.
    if (FShortcutId != 0)
        releaseShortcut(FShortcutId);
    // An '&' in the caption gives an Alt accelerator, e.g. "&Save" gives Alt+S, which event()
    // turns into a click. A caption without one gives an empty sequence and no shortcut; the old
    // one is released first, so only the current caption's shortcut stays registered.
    const QKeySequence accelerator = QKeySequence::mnemonic(Value);
    FShortcutId = accelerator.isEmpty() ? 0 : grabShortcut(accelerator);
    AdjustSize();
    update();
}

void TCustomSpeedBtn::SetColor(TColor Value)
{
    FColor = Value;
    update();
}

void TCustomSpeedBtn::SetState(TButtonState Value)
{
    if (FState == Value)
        return;
    FState = Value;
    update();
}

void TCustomSpeedBtn::Click()
{
    if (OnClick)
        OnClick(this);
}

bool TCustomSpeedBtn::Inside(QPoint Pos) const
{
    return Pos.x() >= 0 && Pos.x() < width() && Pos.y() >= 0 && Pos.y() <= height();
}

// The shared rule for the down state. A down button whose group does not allow all up cannot be
// raised here; it only comes up when a sibling goes down, in ButtonPressed. Going down makes the
// state exclusive and informs the siblings. Coming up reports OnBtnUp only when all-up is allowed,
// and Clicked tells user clicks from code.
void TCustomSpeedBtn::SetDownRule(bool Value, bool Clicked)
{
    if (Value == FDown || (FDown && !FAllowAllUp))
        return;
    FDown = Value;
    if (Value) {
        // The repaint is needed only from the plain up look. The mouse release path repaints on
        // its own after calling this.
        if (FState == TButtonState::bsUp)
            update();
        FState = TButtonState::bsExclusive;
        UpdateExclusive();
    } else {
        FState = TButtonState::bsUp;
        update();
        if (FAllowAllUp && OnBtnUp)
            OnBtnUp(this, Clicked);
    }
}

void TCustomSpeedBtn::SetDown(bool Value)
{
    // A button outside any group (index 0) can never stay down. OnBtnDown is then reported with
    // Clicked false, and only when the button is really down afterwards.
    if (FGroupIndex == 0)
        Value = false;
    if (Value == FDown)
        return;
    SetDownRule(Value, false);
    if (Value && FDown && OnBtnDown)
        OnBtnDown(this, false);
}

// Offers this button's state to every other speed button among the parent's direct children.
// Buttons under other parents are not reached.
void TCustomSpeedBtn::UpdateExclusive()
{
    if (FGroupIndex == 0 || !parentWidget())
        return;
    for (QObject* child : parentWidget()->children())
        if (auto* button = qobject_cast<TCustomSpeedBtn*>(child); button && button != this)
            button->ButtonPressed(this);
}

// Runs on each sibling, and only the same group index counts. If both the sender and this button
// are down, this one pops up and reports OnBtnUp as clicked. AllowAllUp is copied even when
// nothing pops.
void TCustomSpeedBtn::ButtonPressed(TCustomSpeedBtn* Sender)
{
    if (Sender->FGroupIndex != FGroupIndex)
        return;
    if (Sender->FDown && FDown) {
        FDown = false;
        FState = TButtonState::bsUp;
        update();
        if (OnBtnUp)
            OnBtnUp(this, true);
    }
    FAllowAllUp = Sender->FAllowAllUp;
}

void TCustomSpeedBtn::mousePressEvent(QMouseEvent* Event)
{
    QWidget::mousePressEvent(Event);
    if (Event->button() == Qt::LeftButton && isEnabled()) {
        // A press on a button that is not down shows it pressed. A button already down keeps its
        // exclusive look until the release decides.
        if (!FDown) {
            FState = TButtonState::bsDown;
            update();
            if (OnBtnDown)
                OnBtnDown(this, true);
        }
        // Marks that a press started here. Moves and the release track it, and the repeat timer
        // clicks only while it is set.
        FDragging = true;
    }
    if (FAutoRepeat)
        SpeedBtnRepeatTimer().Start(this, 400);
}

void TCustomSpeedBtn::mouseMoveEvent(QMouseEvent* Event)
{
    QWidget::mouseMoveEvent(Event);
    const QPoint pos = Event->position().toPoint();
    // While pressed, moving off the button shows it up (or exclusive if it is down) and moving
    // back shows it pressed. The button repaints only when the state really changes.
    if (FDragging) {
        TButtonState state = FDown ? TButtonState::bsExclusive : TButtonState::bsUp;
        if (Inside(pos))
            state = FDown ? TButtonState::bsExclusive : TButtonState::bsDown;
        if (state != FState) {
            FState = state;
            update();
        }
    } else if (FMouseTracking) {
        const bool inside = rect().contains(pos);
        if (!inside && FMouseInControl)
            MouseLeave();
        else if (inside && !FMouseInControl)
            MouseEnter();
    }
}

void TCustomSpeedBtn::mouseReleaseEvent(QMouseEvent* Event)
{
    QWidget::mouseReleaseEvent(Event);
    // The repeat timer stops on every release before anything else, so no repeat click can follow
    // the final one.
    SpeedBtnRepeatTimer().Stop();
    if (!FDragging)
        return;
    FDragging = false;
    const bool inside = Inside(Event->position().toPoint());
    // An ungrouped button always returns to up and reports OnBtnUp as clicked, even when released
    // outside.
    if (FGroupIndex == 0) {
        FState = TButtonState::bsUp;
        if (FMouseTracking)
            MouseLeave();
        else
            FMouseInControl = false;
        if (inside)
            update();
        if (OnBtnUp)
            OnBtnUp(this, true);
    } else if (inside) {
        // Released on a grouped button: the down state toggles, subject to the refusals in
        // SetDownRule.
        SetDownRule(!FDown, true);
        if (FDown)
            update();
    } else {
        // Released outside a grouped button: a down button gets its exclusive look back.
        if (FDown)
            FState = TButtonState::bsExclusive;
        update();
    }
    if (!FMouseTracking)
        UpdateTracking();
    // Click comes last, after the state is final, and only for a release over the button.
    if (inside)
        Click();
}

void TCustomSpeedBtn::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // The second press of a double click presses the button again.
    mousePressEvent(Event);
    // A press never changes FDown, so this fires only for a button that was already down.
    if (FDown && OnDblClick)
        OnDblClick(this);
}

void TCustomSpeedBtn::MouseEnter()
{
    // Hover counts for a flat button that is not yet hovered, is enabled and has no widget
    // grabbing the mouse. With style services every enter counts, so the style can draw the hover.
    if ((FFlat && !FMouseInControl && isEnabled() && !QWidget::mouseGrabber()) || StyleServicesEnabled()) {
        FMouseInControl = true;
        if (isEnabled())
            update();
    }
}

void TCustomSpeedBtn::MouseLeave()
{
    // A flat button keeps its hover look while a press is being dragged.
    if ((FFlat && FMouseInControl && isEnabled() && !FDragging) || StyleServicesEnabled()) {
        FMouseInControl = false;
        if (isEnabled())
            update();
    }
}

// Reads the hover state from where the pointer is now, for cases such as a release or an enable
// change where no enter or leave event arrives.
void TCustomSpeedBtn::UpdateTracking()
{
    if (!FFlat || !isEnabled())
        return;
    if (underMouse())
        MouseEnter();
    else
        MouseLeave();
}

void TCustomSpeedBtn::enterEvent(QEnterEvent* Event)
{
    QWidget::enterEvent(Event);
    MouseEnter();
}

void TCustomSpeedBtn::leaveEvent(QEvent* Event)
{
    QWidget::leaveEvent(Event);
    MouseLeave();
}

void TCustomSpeedBtn::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) {
        UpdateTracking();
        update();
    } else if (Event->type() == QEvent::FontChange) {
        // A new font changes the caption's size, so the button refits.
        AdjustSize();
        update();
    }
}

bool TCustomSpeedBtn::event(QEvent* Event)
{
    // The accelerator grabbed in SetCaption arrives here and clicks without any press or release
    // state. While the button is disabled, the event goes on to QWidget.
    if (Event->type() == QEvent::Shortcut && isEnabled()) {
        Click();
        return true;
    }
    return QWidget::event(Event);
}

// ---- TImgSpeedBtn -------------------------------------------------------

TImgSpeedBtn::TImgSpeedBtn(QWidget* Parent)
    : TCustomSpeedBtn(Parent), FEnabledChangeLink([this] { Refresh(); }), FDisabledChangeLink([this] { Refresh(); })
{
}

TImgSpeedBtn::~TImgSpeedBtn() = default;

// Every image-related change refits and repaints. The change links also call this whenever an
// assigned image list changes.
void TImgSpeedBtn::Refresh()
{
    AdjustSize();
    update();
}

void TImgSpeedBtn::SetDefaultImages(bool Value)
{
    if (FDefaultImages == Value)
        return;
    FDefaultImages = Value;
    Refresh();
}

void TImgSpeedBtn::SetDefaultSize(TBtnDefaultSize Value)
{
    if (FDefaultSize == Value)
        return;
    FDefaultSize = Value;
    Refresh();
}

void TImgSpeedBtn::SetEnabledImages(TCustomImageList* Value)
{
    // The link now holds the new list, and changes to that list call Refresh.
    FEnabledChangeLink.SetSender(Value);
    Refresh();
}

void TImgSpeedBtn::SetDisabledImages(TCustomImageList* Value)
{
    FDisabledChangeLink.SetSender(Value);
    Refresh();
}

void TImgSpeedBtn::SetEnabledIndex(TEnabledIndex Value)
{
    if (FEnabledIndex == Value)
        return;
    // A disabled index that followed the enabled one keeps following it. For example, with both at
    // 3, setting enabled to 5 moves disabled to 5 as well; a different disabled index stays.
    if (FDisabledIndex == FEnabledIndex)
        FDisabledIndex = Value;
    FEnabledIndex = Value;
    // Repaints only when an index is really used: with default images or an enabled list.
    if (FDefaultImages || EnabledImages())
        Refresh();
}

void TImgSpeedBtn::SetDisabledIndex(TDisabledIndex Value)
{
    if (FDisabledIndex == Value)
        return;
    FDisabledIndex = Value;
    if (FDefaultImages || DisabledImages())
        Refresh();
}

void TImgSpeedBtn::SetKind(TImgButtonKind Value)
{
    if (FKind == Value)
        return;
    FKind = Value;
    Refresh();
}

// The size used by AutoSize: the glyph from the list that would be painted plus the caption text,
// joined by Spacing along the layout direction and framed by Margin on every side. Example: glyph
// 18×18, text 40×15, spacing 4, margin -1, glyph left gives w = 4+40+18 = 62 and h = 18; with the
// automatic margin of 4 on each side this becomes 70×26.
QSize TImgSpeedBtn::CalcOptSize() const
{
    TCustomImageList* list = (FKind != bkCustom || FDefaultImages) ? DefaultImages18(true) : EnabledImages();
    // A standard kind uses index Kind − 1 in the default list, and a custom one uses EnabledIndex.
    // A negative index means no glyph and no glyph size.
    const int32_t index = FKind != bkCustom ? FKind - 1 : FEnabledIndex;
    int32_t gx = 0;
    int32_t gy = 0;
    if (list && index >= 0) {
        gx = list->Width();
        gy = list->Height();
    }
    int32_t tx = 0;
    int32_t ty = 0;
    if (!Caption().isEmpty()) {
        const QRect r = fontMetrics().boundingRect(QRect(), Qt::TextShowMnemonic | Qt::TextSingleLine, Caption());
        tx = r.width();
        ty = r.height();
    }
    // Spacing counts only when there are both a glyph and text. A spacing of -1 becomes 4 only
    // together with an automatic margin.
    int32_t s = (gx != 0 && tx != 0) ? Spacing() : 0;
    int32_t m = Margin();
    if (m == -1) {
        if (s == -1)
            s = 4;
        m = 4;
    }
    int32_t w = 0;
    int32_t h = 0;
    if (Layout() == blGlyphLeft || Layout() == blGlyphRight) {
        w = (s > 0 && gx > 0 && tx > 0) ? s + tx + gx : tx + gx;
        h = std::max(gy, ty);
    } else {
        w = std::max(gx, tx);
        h = (s > 0 && gy > 0 && ty > 0) ? s + gy + ty : gy + ty;
    }
    if (m > 0) {
        w += 2 * m;
        h += 2 * m;
    }
    return {w, h};
}

void TImgSpeedBtn::AdjustSize()
{
    if (AutoSize())
        resize(CalcOptSize());
}

void TImgSpeedBtn::ActionChange(QAction* Action, bool CheckDefaults)
{
    ApplyActionChange(*this, OnClick, FEnabledIndex, FDisabledIndex, Action, CheckDefaults);
}

void TImgSpeedBtn::paintEvent(QPaintEvent*)
{
    // The enabled state is folded into FState at paint time. A disabled button stops any drag; on
    // re-enabling it returns to exclusive (if grouped and down) or to up.
    if (!isEnabled()) {
        FState = TButtonState::bsDisabled;
        StopDragging();
    } else if (FState == TButtonState::bsDisabled) {
        FState = (Down() && GroupIndex() != 0) ? TButtonState::bsExclusive : TButtonState::bsUp;
    }
    const bool disabled = FState == TButtonState::bsDisabled;

    // Standard kinds and default images use the built-in lists. At size 18 there are separate
    // enabled and disabled lists, and a custom kind then switches to DisabledIndex; the other
    // sizes draw one list with the enabled flag. Custom lists use the disabled list when one
    // exists, or else the enabled image with the disabled flag.
    TGlyph glyph;
    if (FKind != bkCustom || FDefaultImages) {
        glyph.Index = FKind != bkCustom ? FKind - 1 : FEnabledIndex;
        if (FDefaultSize == dsImages18) {
            glyph.Images = DefaultImages18(isEnabled());
            if (FKind == bkCustom && !isEnabled())
                glyph.Index = FDisabledIndex;
        } else {
            glyph.Images = StdList(FDefaultSize);
            glyph.Enabled = !disabled;
        }
    } else if (isEnabled()) {
        glyph = {EnabledImages(), FEnabledIndex, true};
    } else if (DisabledImages()) {
        glyph = {DisabledImages(), FDisabledIndex, true};
    } else {
        glyph = {EnabledImages(), FEnabledIndex, false};
    }

    QPainter painter(this);
    painter.setFont(font());
    QRect r = rect();
    const bool pressed = FState == TButtonState::bsDown || FState == TButtonState::bsExclusive;
    TPoint offset;
    std::unique_ptr<QStyleOptionButton> details;
    // Classic drawing. A flat button gets a one-pixel edge only when pressed or hovered; a raised
    // one fills the face and draws two nested edges, sunken when pressed. r shrinks inside the
    // edges so the content does not overdraw them.
    if (!StyleServicesEnabled()) {
        if (Flat()) {
            if (AllwaysOpaque())
                painter.fillRect(r, ColorToQColor(Color()));
            if (pressed || (MouseInControl() && !disabled)) {
                DrawEdge(painter, r.adjusted(0, 0, -1, -1), !pressed);
                r.adjust(1, 1, -1, -1);
            }
        } else {
            painter.fillRect(r, ColorToQColor(clBtnFace));
            if (pressed) {
                DrawEdge(painter, r.adjusted(0, 0, -1, -1), false);
                DrawEdge(painter, r.adjusted(1, 1, -2, -2), false);
            } else {
                DrawEdge(painter, r.adjusted(0, 0, -1, -1), true);
                DrawEdge(painter, r.adjusted(1, 1, -2, -2), true);
            }
            r.adjust(2, 2, -2, -2);
        }
        // A held-down (exclusive) button gets the checker pattern, except a flat one under the
        // mouse.
        if (FState == TButtonState::bsExclusive && (!Flat() || !MouseInControl()))
            painter.fillRect(r, QBrush(PatternBitmap()));
        // Pressed content moves one pixel right and down.
        if (pressed)
            offset = {1, 1};
    } else {
        // Style drawing. The state goes into a button option; a flat face is drawn only when
        // pressed or hovered, and the content goes into the style's contents rectangle.
        details = std::make_unique<QStyleOptionButton>();
        details->initFrom(this);
        details->rect = rect();
        if (disabled)
            details->state &= ~QStyle::State_Enabled;
        if (pressed)
            details->state |= QStyle::State_Sunken | QStyle::State_On;
        else
            details->state |= QStyle::State_Raised;
        if (MouseInControl())
            details->state |= QStyle::State_MouseOver;
        if (Flat()) {
            details->features |= QStyleOptionButton::Flat;
            if (pressed || MouseInControl())
                style()->drawPrimitive(QStyle::PE_PanelButtonTool, details.get(), &painter, this);
        } else {
            style()->drawControl(QStyle::CE_PushButtonBevel, details.get(), &painter, this);
        }
        r = style()->subElementRect(QStyle::SE_PushButtonContents, details.get(), this);
    }
    // QRect's right() and bottom() are the last pixels inside it, so +1 gives the edge after them.
    // details stays null in classic mode.
    DrawButtonFace(painter, glyph.Images, glyph.Index, Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1),
                   offset, Caption(), Layout(), Margin(), Spacing(), false, false, FState, glyph.Enabled,
                   details.get());
}
