/*
 * Provides four kinds of template widgets for a TPanels list: two button kinds, an image and a
 * paint box. Each keeps a vector of per-row info records, resized with SetCount, and is placed on
 * its list by PlaceOn when built and again whenever its parent changes. The button templates
 * create real child buttons, one for each visible panel. Show grows, re-uses or frees them, Update
 * refreshes them, and each one records its row in its tag. The image and paint box templates
 * create no widgets and draw into a row rectangle when PaintRow is called. The mouse overrides let
 * the base class handle the event first, then forward it to the On* handlers.
 */
#include "controls/app_help.h"
#include "controls/panels.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <exception>

namespace {

// Returns the info at Index clamped into range, and nullptr only when there are none. For example,
// with 3 infos, Index 7 clamps to 2 (the last) and Index -1 clamps to 0 (the first).
template <class TInfo>
TInfo* ClampedInfo(const std::vector<std::unique_ptr<TInfo>>& Infos, int32_t Index)
{
    if (Infos.empty())
        return nullptr;
    return Infos[size_t(std::clamp(Index, 0, int32_t(Infos.size()) - 1))].get();
}

// Resizes a template's row infos: the surplus at the end goes, new ones
// come from Add.
template <class TInfo, class TAdd>
void ResizeInfos(std::vector<std::unique_ptr<TInfo>>& Infos, int32_t Value, TAdd Add)
{
    // A negative count is treated as 0, so SetCount(-3) empties the list.
    Value = std::max(Value, 0);
    if (Value < int32_t(Infos.size()))
        Infos.resize(size_t(Value));
    // Add must append exactly one info per call, since only the vector size ends this loop.
    while (int32_t(Infos.size()) < Value)
        Add();
}

// Copies to a new row button the template settings that don't vary per row; caption, images,
// visibility and enabled state come later from Apply. The handlers are copied so that a row
// button's events reach the template's handlers, with the row button as sender.
void CopyRowSettings(const TMultiSpeedBtn& From, TMultiSpeedBtn& To)
{
    To.SetAutoRepeat(From.AutoRepeat());
    To.setCursor(From.cursor());
    To.SetFlat(From.Flat());
    To.setFont(From.font());
    To.SetLayout(From.Layout());
    To.SetMargin(From.Margin());
    To.SetSpacing(From.Spacing());
    To.OnClick = From.OnClick;
    To.OnDblClick = From.OnDblClick;
    To.OnMouseDown = From.OnMouseDown;
    To.OnMouseMove = From.OnMouseMove;
    To.OnMouseUp = From.OnMouseUp;
}

// Same as the speed-button version, and also copies kind, cancel, modal result and help context.
void CopyRowSettings(const TMultiBitBtn& From, TMultiBitBtn& To)
{
    To.SetKind(From.Kind());
    To.SetCancel(From.Cancel());
    To.setCursor(From.cursor());
    To.setFont(From.font());
    To.SetLayout(From.Layout());
    To.SetMargin(From.Margin());
    To.SetModalResult(From.ModalResult());
    To.SetSpacing(From.Spacing());
    SetWidgetHelpContext(&To, WidgetHelpContext(&From));
    To.OnClick = From.OnClick;
    To.OnDblClick = From.OnDblClick;
    To.OnMouseDown = From.OnMouseDown;
    To.OnMouseMove = From.OnMouseMove;
    To.OnMouseUp = From.OnMouseUp;
}

// The image lists come from the template, while the default size, default images and indexes come
// from the row's info, so each row can show its own picture.
void ApplyImages(const TMultiSpeedBtn& From, TMultiSpeedBtn& To, const TMultiButtonInfo& Info)
{
    To.SetEnabledImages(From.EnabledImages());
    To.SetDisabledImages(From.DisabledImages());
    To.SetDefaultSize(Info.DefaultSize);
    To.SetDefaultImages(Info.DefaultImages);
    To.SetEnabledIndex(Info.EnabledIndex);
    To.SetDisabledIndex(Info.DisabledIndex);
}

void ApplyImages(const TMultiBitBtn& From, TMultiBitBtn& To, const TMultiButtonInfo& Info)
{
    To.SetDefaultSize(Info.DefaultSize);
    // The bit button takes the default images, both lists and both indexes in one call.
    To.SetImages(Info.DefaultImages, From.EnabledImages(), From.DisabledImages(), Info.EnabledIndex,
                 Info.DisabledIndex);
}

} // namespace

// The row buttons of a button template: made, re-used and freed as the
// visible rows change, each showing its row's data.
template <class TBtn>
struct TRowButtons {
    // Places Button over the visible panel at Position (0-based) offset by the template's position
    // inside a panel, then fills it from row Row. FBtnInfos.at throws std::out_of_range when Row
    // is past the last info; Show and Update catch this. The button is enabled only when both the
    // row info and the list's row are active. The tag keeps the row for Update.
    static void Apply(TBtn& Tmpl, TBtn& Button, int32_t Position, int32_t Row)
    {
        TPanels& list = *Tmpl.FPanels;
        const TMultiButtonInfo& info = *Tmpl.FBtnInfos.at(size_t(Row));
        const TRect bounds = list.GetPanelBounds(Position);
        Button.setGeometry(bounds.Left + Tmpl.x(), bounds.Top + Tmpl.y(), Tmpl.width(), Tmpl.height());
        ApplyImages(Tmpl, Button, info);
        Button.SetCaption(info.Caption);
        Button.setToolTip(info.Hint);
        Button.setVisible(info.Visible);
        Button.setEnabled(info.Enabled && list.IsRowActive(Row));
        Button.SetTag(Row);
    }

    static void Show(TBtn& Tmpl)
    {
        if (!Tmpl.FPanels)
            return;
        auto& shown = Tmpl.FBtnShow;
        // Drops entries whose buttons Qt has already deleted, so every remaining entry points to a
        // live button.
        shown.erase(std::remove_if(shown.begin(), shown.end(), [](const QPointer<TBtn>& b) { return b.isNull(); }),
                    shown.end());
        TPanels& list = *Tmpl.FPanels;
        // One button per visible panel, but never more than the template has rows.
        const int32_t n = std::min(list.PanelsVisible(), Tmpl.Count());
        try {
            // Existing buttons are re-used for the first positions, and position i shows row
            // TopPanel()+i. For example, with TopPanel 5 and 3 visible panels the rows are 5, 6
            // and 7.
            const int32_t reused = std::min(n, int32_t(shown.size()));
            for (int32_t i = 0; i < reused; ++i)
                Apply(Tmpl, *shown[size_t(i)], i, i + list.TopPanel());
            for (int32_t i = int32_t(shown.size()); i < n; ++i) {
                // The TRowButton constructor leaves FIsRowButton set, so the new button is never
                // run through PlaceOn as a template.
                auto* button = new TBtn(&list, typename TBtn::TRowButton{});
                CopyRowSettings(Tmpl, *button);
                shown.emplace_back(button);
                Apply(Tmpl, *button, i, i + list.TopPanel());
            }
        } catch (const std::exception&) {
            // A row that is gone ends the refresh; the buttons made so far stay.
        }
        // Surplus buttons are hidden at once, and deleteLater defers their deletion to the event
        // loop, so a button whose event is still being handled is not destroyed under it.
        while (int32_t(shown.size()) > n) {
            if (TBtn* button = shown.back()) {
                button->hide();
                button->deleteLater();
            }
            shown.pop_back();
        }
    }

    // Re-applies each shown button's own row (its tag) at its current position. Unlike Show, it
    // changes neither the row assignment nor the number of buttons.
    static void Update(TBtn& Tmpl)
    {
        if (!Tmpl.FPanels)
            return;
        try {
            for (size_t i = 0; i < Tmpl.FBtnShow.size(); ++i)
                if (TBtn* button = Tmpl.FBtnShow[i])
                    Apply(Tmpl, *button, int32_t(i), button->Tag());
        } catch (const std::exception&) {
            // The first row that is gone ends the refresh.
        }
    }

    // Returns only the buttons that are still alive, in position order.
    static std::vector<TBtn*> Shown(const TBtn& Tmpl)
    {
        std::vector<TBtn*> result;
        for (const auto& b : Tmpl.FBtnShow)
            if (b)
                result.push_back(b);
        return result;
    }
};

namespace {

// Calls the handler only when the Qt button maps to a TMouseButton, with coordinates local to the
// button.
template <class TBtn>
void RaiseMouse(TBtn& Button, const TMouseEvent& Handler, QMouseEvent* Event)
{
    TMouseButton button;
    if (Handler && MouseButtonOf(*Event, button)) {
        const QPoint p = Event->position().toPoint();
        Handler(&Button, button, ShiftStateOf(*Event), p.x(), p.y());
    }
}

// A new row's button data: the template's.
template <class TBtn>
TMultiButtonInfo* NewButtonInfo(const TBtn& Tmpl)
{
    // A new row info copies the template's current caption, images, indexes, enabled state and
    // hint. Visible is not set here, so it keeps TMultiButtonInfo's default.
    auto* info = new TMultiButtonInfo;
    info->Caption = Tmpl.Caption();
    info->DefaultSize = Tmpl.DefaultSize();
    info->DefaultImages = Tmpl.DefaultImages();
    info->EnabledIndex = Tmpl.EnabledIndex();
    info->DisabledIndex = Tmpl.DisabledIndex();
    info->Enabled = Tmpl.isEnabled();
    info->Hint = Tmpl.toolTip();
    return info;
}

} // namespace

// ---- TMultiSpeedBtn -----------------------------------------------------------

TMultiSpeedBtn::TMultiSpeedBtn(QWidget* Parent)
    : TImgSpeedBtn(Parent)
{
    // A template is placed on its parent list when it is constructed and again on every parent
    // change (see event).
    PlaceOn(*this);
}

// Row buttons are children of the list, and FIsRowButton keeps event from ever calling PlaceOn for
// them.
TMultiSpeedBtn::TMultiSpeedBtn(TPanels* List, TRowButton)
    : TImgSpeedBtn(List), FIsRowButton(true)
{
}

bool TMultiSpeedBtn::event(QEvent* Event)
{
    if (Event->type() == QEvent::ParentChange && !FIsRowButton)
        PlaceOn(*this);
    return TImgSpeedBtn::event(Event);
}

void TMultiSpeedBtn::SetCount(int32_t Value)
{
    ResizeInfos(FBtnInfos, Value, [this] { AddButton(); });
}

// An out-of-range index returns the first or last info, not null, unless there are no infos.
TMultiButtonInfo* TMultiSpeedBtn::Buttons(int32_t Index) const { return ClampedInfo(FBtnInfos, Index); }

TMultiButtonInfo* TMultiSpeedBtn::AddButton()
{
    FBtnInfos.emplace_back(NewButtonInfo(*this));
    return FBtnInfos.back().get();
}

void TMultiSpeedBtn::ShowButtons() { TRowButtons<TMultiSpeedBtn>::Show(*this); }
void TMultiSpeedBtn::UpdateButtons() { TRowButtons<TMultiSpeedBtn>::Update(*this); }
std::vector<TMultiSpeedBtn*> TMultiSpeedBtn::ShownButtons() const { return TRowButtons<TMultiSpeedBtn>::Shown(*this); }

void TMultiSpeedBtn::mousePressEvent(QMouseEvent* Event)
{
    TImgSpeedBtn::mousePressEvent(Event);
    RaiseMouse(*this, OnMouseDown, Event);
}

void TMultiSpeedBtn::mouseMoveEvent(QMouseEvent* Event)
{
    TImgSpeedBtn::mouseMoveEvent(Event);
    if (OnMouseMove) {
        const QPoint p = Event->position().toPoint();
        OnMouseMove(this, ShiftStateOf(*Event), p.x(), p.y());
    }
}

void TMultiSpeedBtn::mouseReleaseEvent(QMouseEvent* Event)
{
    // The QPointer becomes null if the base release handling, which may run click handlers,
    // destroys this button; OnMouseUp is then skipped.
    QPointer<TMultiSpeedBtn> self(this);
    TImgSpeedBtn::mouseReleaseEvent(Event);
    if (self)
        RaiseMouse(*this, OnMouseUp, Event);
}

// ---- TMultiBitBtn -------------------------------------------------------------

TMultiBitBtn::TMultiBitBtn(QWidget* Parent)
    : TImgButton(Parent)
{
    PlaceOn(*this);
}

TMultiBitBtn::TMultiBitBtn(TPanels* List, TRowButton)
    : TImgButton(List), FIsRowButton(true)
{
}

bool TMultiBitBtn::event(QEvent* Event)
{
    if (Event->type() == QEvent::ParentChange && !FIsRowButton)
        PlaceOn(*this);
    return TImgButton::event(Event);
}

void TMultiBitBtn::SetCount(int32_t Value)
{
    ResizeInfos(FBtnInfos, Value, [this] { AddButton(); });
}

TMultiButtonInfo* TMultiBitBtn::Buttons(int32_t Index) const { return ClampedInfo(FBtnInfos, Index); }

TMultiButtonInfo* TMultiBitBtn::AddButton()
{
    FBtnInfos.emplace_back(NewButtonInfo(*this));
    return FBtnInfos.back().get();
}

void TMultiBitBtn::ShowButtons() { TRowButtons<TMultiBitBtn>::Show(*this); }
void TMultiBitBtn::UpdateButtons() { TRowButtons<TMultiBitBtn>::Update(*this); }
std::vector<TMultiBitBtn*> TMultiBitBtn::ShownButtons() const { return TRowButtons<TMultiBitBtn>::Shown(*this); }

void TMultiBitBtn::mousePressEvent(QMouseEvent* Event)
{
    TImgButton::mousePressEvent(Event);
    RaiseMouse(*this, OnMouseDown, Event);
}

void TMultiBitBtn::mouseMoveEvent(QMouseEvent* Event)
{
    TImgButton::mouseMoveEvent(Event);
    if (OnMouseMove) {
        const QPoint p = Event->position().toPoint();
        OnMouseMove(this, ShiftStateOf(*Event), p.x(), p.y());
    }
}

void TMultiBitBtn::mouseReleaseEvent(QMouseEvent* Event)
{
    QPointer<TMultiBitBtn> self(this);
    TImgButton::mouseReleaseEvent(Event);
    if (self)
        RaiseMouse(*this, OnMouseUp, Event);
}

// The double-click handler receives only the sender, after the base class has handled the event.
void TMultiBitBtn::mouseDoubleClickEvent(QMouseEvent* Event)
{
    TImgButton::mouseDoubleClickEvent(Event);
    if (OnDblClick)
        OnDblClick(this);
}

// ---- TMultiImage --------------------------------------------------------------

TMultiImage::TMultiImage(QWidget* Parent)
    : QWidget(Parent)
{
    PlaceOn(*this);
}

bool TMultiImage::event(QEvent* Event)
{
    if (Event->type() == QEvent::ParentChange)
        PlaceOn(*this);
    return QWidget::event(Event);
}

void TMultiImage::SetCount(int32_t Value)
{
    ResizeInfos(FImages, Value, [this] { AddImage(); });
}

TMultiImageInfo* TMultiImage::Images(int32_t Index) const { return ClampedInfo(FImages, Index); }

// The Visible flag copies the template's state at the moment the image is added.
TMultiImageInfo* TMultiImage::AddImage()
{
    // The template's visibility now: hidden once it is on a list.
    FImages.push_back(std::make_unique<TMultiImageInfo>(TMultiImageInfo{!isHidden()}));
    return FImages.back().get();
}

void TMultiImage::PaintRow(QPainter& Canvas, const QRect& RowRect, int32_t Row)
{
    // Rows without an info, or whose info is hidden, draw nothing. The pixmap is drawn at the row
    // origin plus the template's offset inside a panel.
    if (Row >= 0 && Row < Count() && FImages[size_t(Row)]->Visible)
        Canvas.drawPixmap(RowRect.topLeft() + pos(), FPicture);
}

// ---- TMultiPaintBox -----------------------------------------------------------

TMultiPaintBox::TMultiPaintBox(QWidget* Parent)
    : QWidget(Parent)
{
    PlaceOn(*this);
}

bool TMultiPaintBox::event(QEvent* Event)
{
    if (Event->type() == QEvent::ParentChange)
        PlaceOn(*this);
    return QWidget::event(Event);
}

void TMultiPaintBox::SetCount(int32_t Value)
{
    ResizeInfos(FBoxes, Value, [this] { AddPaintBox(); });
}

TMultiPaintBoxInfo* TMultiPaintBox::Boxes(int32_t Index) const { return ClampedInfo(FBoxes, Index); }

TMultiPaintBoxInfo* TMultiPaintBox::AddPaintBox()
{
    // A new box takes the template's current enabled state and starts visible.
    FBoxes.push_back(std::make_unique<TMultiPaintBoxInfo>(TMultiPaintBoxInfo{isEnabled(), true}));
    return FBoxes.back().get();
}

void TMultiPaintBox::PaintRow(QPainter&, const QRect& RowRect, int32_t Row)
{
    // Painting needs a handler, a list and a visible info for the row.
    if (!OnPaint || !FPanels || Row < 0 || Row >= Count() || !FBoxes[size_t(Row)]->Visible)
        return;
    // The template's geometry is moved by the row origin, and the TRect is built as left, top,
    // right, bottom, with right = left + width.
    const QRect r = geometry().translated(RowRect.topLeft());
    // The enabled flag passed on is true only when both the box info and the list's row are
    // active.
    OnPaint(FPanels, Row, FBoxes[size_t(Row)]->Enabled && FPanels->IsRowActive(Row),
            TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
}
