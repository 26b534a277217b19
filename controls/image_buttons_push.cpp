/*
 * Implements the picture push button, the action link and the popup-menu notifier. paintEvent asks
 * FaceImages for a list, index and enabled flag, draws the frame (through QStyle, or with classic
 * edges), and leaves picture, caption and arrow to DrawButtonFace. Setting Kind writes Default,
 * Cancel, caption and modal result; Kind() checks them back, so a later change to any of them
 * makes it read bkCustom. The action link pushes an action's state into a speed or push button
 * once on creation and again on every change signal.
 */
#include "controls/image_buttons.h"

#include "base/basics_forms.h"
#include "controls/app_help.h"
#include "controls/std_images.h"
#include "platform/vcl/colors.h"
#include "platform/vcl/messages.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// Used both when a kind is set and when Kind() checks whether those settings still hold.
bool KindDefault(TImgButtonKind Kind)
{
    return Kind == bkOK || Kind == bkYes;
}

bool KindCancel(TImgButtonKind Kind)
{
    return Kind == bkCancel || Kind == bkNo;
}

}  // namespace

// ---- TImgButton ---------------------------------------------------------

TImgButton::TImgButton(QWidget* Parent)
    : TButton(Parent), FDisabledChangeLink([this] { update(); }), FEnabledChangeLink([this] { update(); })
{
    // The initial size before any layout or AutoSize-like sizing.
    setGeometry(0, 0, 125, 30);
    setAttribute(Qt::WA_Hover);
}

TImgButton::~TImgButton() = default;

// FKind itself is kept. Example: after SetKind(bkOK), SetDefault(false) makes this return
// bkCustom; setting Default back to true returns bkOK again.
TImgButtonKind TImgButton::Kind() const
{
    if (FKind != bkCustom &&
        (Default() != KindDefault(FKind) || Cancel() != KindCancel(FKind) || ModalResult() != ImgButtonKindResult(FKind)))
        return bkCustom;
    return FKind;
}

void TImgButton::SetKind(TImgButtonKind Value)
{
    // Kinds with an empty caption, such as the arrows, keep the current text. bkCustom only stores
    // the value.
    if (Value != bkCustom) {
        SetDefault(KindDefault(Value));
        SetCancel(KindCancel(Value));
        const QString caption = ImgButtonKindCaption(Value);
        if (!caption.isEmpty())
            setText(caption);
        SetModalResult(ImgButtonKindResult(Value));
    }
    FKind = Value;
    update();
}

void TImgButton::SetLayout(TButtonLayout Value)
{
    FLayout = Value;
    update();
}

void TImgButton::SetMargin(int32_t Value)
{
    // -1 means centred; anything lower is ignored.
    if (Value == FMargin || Value < -1)
        return;
    FMargin = Value;
    update();
}

void TImgButton::SetSpacing(int32_t Value)
{
    FSpacing = Value;
    update();
}

void TImgButton::SetDefaultImages(bool Value)
{
    FDefaultImages = Value;
    update();
}

void TImgButton::SetDefaultSize(TBtnDefaultSize Value)
{
    FDefaultSize = Value;
    update();
}

void TImgButton::SetEnabledImages(TCustomImageList* Value)
{
    FEnabledChangeLink.SetSender(Value);
    // Choosing own pictures drops the kind so they are shown instead of the kind's picture.
    FKind = bkCustom;
    update();
}

void TImgButton::SetDisabledImages(TCustomImageList* Value)
{
    FDisabledChangeLink.SetSender(Value);
    FKind = bkCustom;
    update();
}

void TImgButton::SetEnabledIndex(TEnabledIndex Value)
{
    // The disabled index follows the enabled one only while they were equal. Example: both 3, set
    // 5 gives both 5; with disabled 7 it stays 7.
    if (FDisabledIndex == FEnabledIndex)
        FDisabledIndex = Value;
    FEnabledIndex = Value;
    FKind = bkCustom;
    update();
}

void TImgButton::SetDisabledIndex(TDisabledIndex Value)
{
    FDisabledIndex = Value;
    update();
}

void TImgButton::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    update();
}

void TImgButton::SetImages(bool Default, TCustomImageList* EnabledImgs, TCustomImageList* DisabledImgs,
                           int32_t EnabledIdx, int32_t DisabledIdx)
{
    // Unlike the single setters, FKind is left alone, so a set kind still decides the picture.
    FDefaultImages = Default;
    FEnabledChangeLink.SetSender(EnabledImgs);
    FDisabledChangeLink.SetSender(DisabledImgs);
    FEnabledIndex = EnabledIdx;
    FDisabledIndex = DisabledIdx;
    update();
}

const TCustomImageList* TImgButton::SizeList() const
{
    // Kinds and default pictures are measured from the 18-pixel list whatever DefaultSize is. That
    // list is null before InitImageButtons.
    if (FKind != bkCustom || FDefaultImages)
        return DefaultImages18(true);
    if (FKind == bkCustom && FEnabledIndex < 0)
        return nullptr;
    return EnabledImages();
}

int32_t TImgButton::GetImageWidth() const
{
    const TCustomImageList* list = SizeList();
    return list ? list->Width() : 0;
}

int32_t TImgButton::GetImageHeight() const
{
    const TCustomImageList* list = SizeList();
    return list ? list->Height() : 0;
}

QSize TImgButton::FaceImageSize() const
{
    int32_t index = -1;
    bool enabled = true;
    // Unlike GetImageWidth, this uses the list the face actually draws from, so DefaultSize 22 or
    // 32 is respected.
    const TCustomImageList* list = FaceImages(false, index, enabled);
    return list && index >= 0 ? QSize(list->Width(), list->Height()) : QSize();
}

QSize TImgButton::sizeHint() const
{
    // The face as the paint lays it out: caption and picture side by side
    // (or one above the other), the drop-down arrow beside them, inside the
    // style's margins and frame. The button draws its face itself, so the
    // style's least width for a push button's caption does not apply.
    QSize inhalt = text().isEmpty() ? QSize(0, 0) : fontMetrics().size(Qt::TextShowMnemonic, text());
    if (const QSize bild = FaceImageSize(); !bild.isEmpty()) {
        // Example: caption 40x14, picture 22x22, Spacing 4, glyph left gives 66x22 before the
        // drop-down strip and frame are added.
        const int32_t gap = inhalt.isEmpty() ? 0 : std::max<int32_t>(FSpacing, 0);
        if (FLayout == blGlyphLeft || FLayout == blGlyphRight)
            inhalt = QSize(inhalt.width() + bild.width() + gap, std::max(inhalt.height(), bild.height()));
        else
            inhalt = QSize(std::max(inhalt.width(), bild.width()), inhalt.height() + bild.height() + gap);
    }
    if (FDropDownMenu)
        inhalt.rwidth() += ScaleToDPI(14);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int rand = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) +
                     2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    // The height never falls below the base button's hint.
    return QSize(inhalt.width() + rand, std::max(inhalt.height() + rand, TButton::sizeHint().height()));
}

TCustomImageList* TImgButton::FaceImages(bool Disabled, int32_t& Index, bool& Enabled) const
{
    // A kind's picture is its enum value minus 1 in the default lists; custom default pictures use
    // the button's own indices.
    Index = -1;
    Enabled = true;
    if (FKind != bkCustom || FDefaultImages) {
        Index = FKind != bkCustom ? FKind - 1 : FEnabledIndex;
        // The 18-pixel set has a separate desaturated list, so the picture stays drawn as enabled;
        // only a custom index switches to FDisabledIndex.
        if (FDefaultSize == dsImages18) {
            if (FKind == bkCustom && Disabled)
                Index = FDisabledIndex;
            return DefaultImages18(!Disabled);
        }
        // The 22 and 32 sets are single lists drawn with the enabled flag, and are unavailable
        // without DMStdImages.
        if (!DMStdImages)
            return nullptr;
        Enabled = !Disabled;
        return FDefaultSize == dsImages32 ? &DMStdImages->StdImages32 : &DMStdImages->StdImages22;
    }
    if (!Disabled) {
        Index = FEnabledIndex;
        return EnabledImages();
    }
    if (DisabledImages()) {
        Index = FDisabledIndex;
        return DisabledImages();
    }
    // Without a disabled list, the enabled picture is drawn disabled, which DrawButtonFace turns
    // into a mask for plain lists.
    Index = FEnabledIndex;
    Enabled = false;
    return EnabledImages();
}

void TImgButton::Click()
{
    if (FKind == bkHelp) {
        if (const int32_t context = FindHelpContext(this)) {
            HelpContext(context);
            return;
        }
    } else if (FKind == bkClose) {
        if (QWidget* form = window(); form && form != this) {
            form->close();
            return;
        }
    }
    TButton::Click();
}

void TImgButton::ActionChange(QAction* Action, bool CheckDefaults)
{
    ApplyActionChange(*this, OnClick, FEnabledIndex, FDisabledIndex, Action, CheckDefaults);
}

bool TImgButton::IsFocused() const
{
    // A default button counts as focused while the focus in its window is not on another push
    // button (or nowhere).
    if (hasFocus())
        return true;
    const auto* focused = qobject_cast<const QPushButton*>(window()->focusWidget());
    return Default() && !focused;
}

void TImgButton::paintEvent(QPaintEvent*)
{
    const bool down = isDown();
    const bool focus = hasFocus();
    const bool isFocused = IsFocused();
    // Disabled wins over pressed; bsExclusive never occurs for push buttons.
    const TButtonState state =
        !isEnabled() ? TButtonState::bsDisabled : (down ? TButtonState::bsDown : TButtonState::bsUp);
    const bool disabled = state == TButtonState::bsDisabled;

    int32_t index = -1;
    bool enabled = true;
    TCustomImageList* images = FaceImages(disabled, index, enabled);

    QPainter painter(this);
    painter.setFont(font());
    QRect r = rect();
    TPoint offset;
    std::unique_ptr<QStyleOptionButton> details;
    if (StyleServicesEnabled()) {
        details = std::make_unique<QStyleOptionButton>();
        initStyleOption(details.get());
        // Text and icon are cleared so the style paints only the bevel; DrawButtonFace paints the
        // rest into the contents rectangle.
        details->text.clear();
        details->icon = QIcon();
        if (FMouseInControl)
            details->state |= QStyle::State_MouseOver;
        if (isFocused || focus)
            details->features |= QStyleOptionButton::DefaultButton;
        style()->drawControl(QStyle::CE_PushButtonBevel, details.get(), &painter, this);
        r = style()->subElementRect(QStyle::SE_PushButtonContents, details.get(), this);
    } else {
        // Classic look: a one-pixel window-frame border marks the focused or default button.
        // Raised buttons get two edges, and pressed ones a flat shadow frame with the face shifted
        // by one pixel.
        if (isFocused || focus) {
            painter.setPen(ColorToQColor(clWindowFrame));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            r.adjust(1, 1, -1, -1);
        }
        if (!down) {
            painter.fillRect(r, ColorToQColor(clBtnFace));
            DrawEdge(painter, r.adjusted(0, 0, -1, -1), true);
            DrawEdge(painter, r.adjusted(1, 1, -2, -2), true);
        } else {
            painter.setPen(ColorToQColor(clBtnShadow));
            painter.setBrush(ColorToQColor(clBtnFace));
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            r.adjust(1, 1, -1, -1);
        }
        if (isFocused)
            r = rect().adjusted(1, 1, -1, -1);
        if (down)
            offset = {1, 1};
    }
    // Rect takes exclusive right and bottom, while QRect's are inclusive, hence the +1.
    DrawButtonFace(painter, images, index, Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), offset, text(),
                   FLayout, FMargin, FSpacing, FWordWrap, FDropDownMenu != nullptr, state, enabled, details.get());
    // The dotted focus rectangle needs real focus, not just default status.
    if (isFocused && focus) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = details ? r : rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void TImgButton::mousePressEvent(QMouseEvent* Event)
{
    // exec blocks until the menu closes, and the event is accepted so the button is never pressed
    // or clicked.
    if (FDropDownMenu && Event->button() == Qt::LeftButton) {
        // The menu opens instead of pressing the button.
        FDropDownMenu->exec(mapToGlobal(QPoint(0, height())));
        Event->accept();
        return;
    }
    TButton::mousePressEvent(Event);
}

void TImgButton::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // A fast double click gives two clicks.
    mousePressEvent(Event);
}

// Only the styled face uses the hover flag, so the classic look skips the repaint.
void TImgButton::enterEvent(QEnterEvent* Event)
{
    TButton::enterEvent(Event);
    if (StyleServicesEnabled()) {
        FMouseInControl = true;
        update();
    }
}

void TImgButton::leaveEvent(QEvent* Event)
{
    TButton::leaveEvent(Event);
    if (StyleServicesEnabled()) {
        FMouseInControl = false;
        update();
    }
}

void TImgButton::changeEvent(QEvent* Event)
{
    TButton::changeEvent(Event);
    // Font changes alter the measured caption and enabled changes alter the pictures, so both need
    // a repaint.
    if (Event->type() == QEvent::FontChange || Event->type() == QEvent::EnabledChange)
        update();
}

// ---- TImgButtonActionLink -------------------------------------------------

TImgButtonActionLink::TImgButtonActionLink(QWidget* Client, QAction* Action)
    : QObject(Client), FClient(Client), FAction(Action)
{
    // Parented to the client so it is destroyed with the button. The first push overwrites
    // everything, as CheckDefaults is false.
    connect(Action, &QAction::changed, this, &TImgButtonActionLink::ActionChanged);
    if (auto* speed = qobject_cast<TImgSpeedBtn*>(Client))
        speed->ActionChange(Action, false);
    else if (auto* button = qobject_cast<TImgButton*>(Client))
        button->ActionChange(Action, false);
    SetChecked(Action->isChecked());
}

bool TImgButtonActionLink::IsCheckedLinked() const
{
    // Only speed buttons reflect a checkable action's checked state, through Down.
    return FAction && FAction->isCheckable() && qobject_cast<TImgSpeedBtn*>(FClient.data());
}

void TImgButtonActionLink::SetChecked(bool Value)
{
    if (auto* speed = qobject_cast<TImgSpeedBtn*>(FClient.data()); speed && IsCheckedLinked())
        speed->SetDown(Value);
}

void TImgButtonActionLink::SetImageIndex(int32_t Value)
{
    // Enabled goes first, so the disabled index ends at Value whatever it held. For a push button,
    // SetEnabledIndex also drops its kind to bkCustom.
    if (auto* speed = qobject_cast<TImgSpeedBtn*>(FClient.data())) {
        speed->SetEnabledIndex(Value);
        speed->SetDisabledIndex(Value);
    } else if (auto* button = qobject_cast<TImgButton*>(FClient.data())) {
        button->SetEnabledIndex(Value);
        button->SetDisabledIndex(Value);
    }
}

void TImgButtonActionLink::ActionChanged()
{
    // Either side may already be deleted; the QPointers turn that into a no-op.
    if (!FAction || !FClient)
        return;
    // Later changes overwrite unconditionally and leave the click handler as it is.
    FClient->setEnabled(FAction->isEnabled());
    FClient->setVisible(FAction->isVisible());
    FClient->setToolTip(FAction->toolTip());
    SetChecked(FAction->isChecked());
    const QVariant index = FAction->property(ActionImageIndexProperty);
    if (index.isValid())
        SetImageIndex(index.toInt());
}

// ---- TPopupListEx -----------------------------------------------------------

bool TPopupListEx::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type type = Event->type();
    // Reacts to every QMenu in the application, not only the buttons' drop-down menus. When there
    // is no active window nothing is sent.
    if ((type == QEvent::Show || type == QEvent::Hide) && qobject_cast<QMenu*>(Watched)) {
        if (QWidget* active = QApplication::activeWindow()) {
            if (type == QEvent::Show) {
                TMessageEvent entered(WM_ENTERMENULOOP);
                QApplication::sendEvent(active, &entered);
            } else {
                // On hiding, the menu-closed message goes before the exit message.
                TMessageEvent closed(WM_MENUCLOSED, 0, 0xFFFF);
                QApplication::sendEvent(active, &closed);
                TMessageEvent left(WM_EXITMENULOOP);
                QApplication::sendEvent(active, &left);
            }
        }
    }
    // The base filter does not stop the event, so menus still show and hide normally.
    return QObject::eventFilter(Watched, Event);
}
