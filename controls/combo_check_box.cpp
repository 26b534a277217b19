/*
 * Provides a drop-down check list. TComboCheckBox is a panel with a glyph button, and TFrmCheckBox
 * is a separate frameless window, made on first need, that holds the checkable list. A click on
 * the box or its button toggles between DropDown, which places the window below or above the box
 * and shows it, and CloseUp, which hides it and raises OnChange only if a check changed while it
 * was open. Check changes travel from the list's itemChanged signal through ListView1Change, which
 * counts checked items, to the box's CheckChanged. The box paints its caption from Text on every
 * repaint.
 */
#include "controls/combo_check_box.h"

#include "controls/glyph_button.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Width in pixels of the button placed at the right end of the box's inner rectangle by
// resizeEvent.
constexpr int ButtonWidth = 14;
// Button captions for three states: list closed, list open, and list open after a check changed.
// DropDown, CloseUp and CheckChanged switch between them.
const QString GlyphClosed = QStringLiteral("6");
const QString GlyphOpen = QStringLiteral("r");
const QString GlyphChanged = QStringLiteral("b");

}  // namespace

// ------------------------------------------------------------ TFrmCheckBox

TFrmCheckBox::TFrmCheckBox(TComboCheckBox* ComboCheckBox)
    : TForm(nullptr), FComboCheckBox(ComboCheckBox), FLumPanel1(new TLumPanel(this)),
      FListView(new QListWidget(FLumPanel1))
{
    // The form is a top-level window (its parent is nullptr), so the box's parent cannot clip it;
    // the flags make it float above other windows without a frame.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("FrmCheckBox"));
    // The one-pixel margin on every side is why DropDown adds 2 to the item box height.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(FLumPanel1);
    auto* inner = new QVBoxLayout(FLumPanel1);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(FListView);
    FListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every item change, including a text change, comes through here; ListView1Change reacts only
    // when the checked count moves.
    connect(FListView, &QListWidget::itemChanged, this, [this] { ListView1Change(); });
    // Only the checks matter: a selected item is deselected at once.
    connect(FListView, &QListWidget::itemSelectionChanged, this, [this] { FListView->clearSelection(); });
}

TFrmCheckBox::~TFrmCheckBox() { FComboCheckBox = nullptr; }

// Compares the new checked count with the last one seen. For example, with 2 items checked,
// checking a third gives 3 ≠ 2, so the box is told. A change that leaves the count the same, such
// as renaming an item, tells it nothing.
void TFrmCheckBox::ListView1Change()
{
    int count = 0;
    for (int i = 0; i < FListView->count(); ++i)
        count += FListView->item(i)->checkState() == Qt::Checked;
    if (count != FChkCount) {
        FChkCount = count;
        if (FComboCheckBox)
            FComboCheckBox->CheckChanged();
    }
}

// If the cursor is over the box, the list is left open. The mouse press then reaches the box's
// Click, which closes the list; closing it here as well would make that click open it again.
void TFrmCheckBox::Deactivated()
{
    if (!FComboCheckBox)
        return;
    const QPoint local = FComboCheckBox->mapFromGlobal(QCursor::pos());
    if (!FComboCheckBox->rect().contains(local))
        FComboCheckBox->CloseUp();
}

void TFrmCheckBox::changeEvent(QEvent* Event)
{
    TForm::changeEvent(Event);
    // hide() also changes activation, and the visibility test keeps the hide in CloseUp from
    // calling back into Deactivated.
    if (Event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        Deactivated();
}

// ---------------------------------------------------------- TComboCheckBox

TComboCheckBox::TComboCheckBox(QWidget* Parent) : TCustomLumPanel(Parent), FButton(new TGlyphSpeedBtn(this))
{
    // Painting goes through the DrawCaption override, which draws Text instead of this caption.
    SetCaption(QStringLiteral("XXX"));
    SetAlignment(taLeftJustify);
    resize(width(), 22);
    SetColor(clWindow);
    SetBevelOuter(bvNone);
    SetBorderStyle(bsSingle);
    QFont font = FButton->font();
    font.setPointSize(10);
    FButton->setFont(font);
    FButton->SetCaption(GlyphClosed);
    FButton->OnClick = [this](TObject*) { Click(); };
}

// The box owns the form through a unique_ptr. The form first forgets the box, so when the form is
// destroyed afterwards it no longer calls back into the box.
TComboCheckBox::~TComboCheckBox()
{
    if (FFrmCheckBox)
        FFrmCheckBox->ForgetBox();
}

// Items, SetArrangement, Text and DropDown all call this first, so FFrmCheckBox is non-null after
// any of them. The form gets the box's font.
void TComboCheckBox::CreateForm()
{
    if (FFrmCheckBox)
        return;
    FFrmCheckBox = std::make_unique<TFrmCheckBox>(this);
    FFrmCheckBox->setFont(font());
}

QListWidget* TComboCheckBox::Items()
{
    CreateForm();
    return FFrmCheckBox->ListView1();
}

void TComboCheckBox::AddItem(const QString& Caption, bool Checked)
{
    auto* item = new QListWidgetItem(Caption);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
    Items()->addItem(item);
    // Items() above has created the form. Recounting here moves the baseline to include the new
    // item. Because the list is closed, CheckChanged returns at once, so a later opening does not
    // treat the added item as a user change.
    FFrmCheckBox->ListView1Change();
}

// All three arrangements use list mode; only the flow direction and wrapping differ. Vertical
// columns fill top to bottom and then wrap to the next column, and horizontal columns fill rows
// left to right.
void TComboCheckBox::SetArrangement(TCBArrangement Value)
{
    CreateForm();
    FArrangement = Value;
    QListWidget* list = FFrmCheckBox->ListView1();
    switch (Value) {
    case cbaList:
        list->setViewMode(QListView::ListMode);
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(false);
        break;
    case cbaVertCols:
        list->setViewMode(QListView::ListMode);
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(true);
        break;
    case cbaHorzCols:
        list->setViewMode(QListView::ListMode);
        list->setFlow(QListView::LeftToRight);
        list->setWrapping(true);
        break;
    }
}

// OnGetText may leave the text empty to fall back to the checked captions. For example, with A and
// C checked and B unchecked, the result is "A, C".
QString TComboCheckBox::Text()
{
    CreateForm();
    QString text;
    if (OnGetText)
        OnGetText(this, text);
    if (text.isEmpty()) {
        QStringList checked;
        const QListWidget* list = FFrmCheckBox->ListView1();
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                checked << list->item(i)->text();
        text = checked.join(QStringLiteral(", "));
    }
    return text;
}

void TComboCheckBox::Click()
{
    if (!Enabled())
        return;
    if (FDroppedDown)
        CloseUp();
    else
        DropDown();
}

// The list's height is the item box height plus the 2 border pixels. Example: the box is at global
// y 500, 22 high, and the list is 110 high. If the screen's available bottom is 590, then 522 +
// 110 > 590, so top becomes 500 − 110 = 390, above the box. FChanged is reset so OnChange reflects
// only this opening.
void TComboCheckBox::DropDown()
{
    CreateForm();
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    const int height = FItemBoxHeight + 2;
    int top = topLeft.y() + this->height();
    const QScreen* screen = QGuiApplication::screenAt(topLeft);
    if (screen && top + height > screen->availableGeometry().bottom())
        top = topLeft.y() - height;
    FFrmCheckBox->setGeometry(topLeft.x(), top, width(), height);
    FFrmCheckBox->show();
    FDroppedDown = true;
    FChanged = false;
    FButton->SetCaption(GlyphOpen);
}

// Works while already closed too. OnChange fires at most once per opening, and only if a check
// changed meanwhile.
void TComboCheckBox::CloseUp()
{
    if (FFrmCheckBox)
        FFrmCheckBox->hide();
    FButton->SetCaption(GlyphClosed);
    FDroppedDown = false;
    if (FChanged && OnChange)
        OnChange(this);
    FChanged = false;
}

void TComboCheckBox::CheckChanged()
{
    if (!FDroppedDown)
        return;
    // The changed glyph is set only on the first change; update() repaints so the caption shows
    // the new checked text.
    if (!FChanged)
        FButton->SetCaption(GlyphChanged);
    FChanged = true;
    update();
}

void TComboCheckBox::SetEnabled(bool Value)
{
    TCustomLumPanel::SetEnabled(Value);
    if (!Value && FDroppedDown)
        CloseUp();
}

void TComboCheckBox::DrawCaption(QPainter& Canvas, const QRect& Rect, int Flags)
{
    // Leaves 2 pixels on each side, plus the button's width and a 2-pixel gap when the button is
    // shown. The text is forced onto one line and elided at the right.
    QRect r = Rect.adjusted(2, 0, -2, 0);
    if (FButton->isVisible())
        r.setRight(r.right() - FButton->width() - 2);
    const int flags = (Flags & ~Qt::TextWordWrap) | Qt::TextSingleLine;
    Canvas.drawText(r, flags, Canvas.fontMetrics().elidedText(Text(), Qt::ElideRight, r.width()));
}

void TComboCheckBox::resizeEvent(QResizeEvent* Event)
{
    TCustomLumPanel::resizeEvent(Event);
    const TRect inner = GetInnerRect();
    // The button spans the full inner height at the right edge of the inner rectangle.
    FButton->setGeometry(inner.Right - ButtonWidth, inner.Top, ButtonWidth, inner.Bottom - inner.Top);
}

void TComboCheckBox::mousePressEvent(QMouseEvent* Event)
{
    TCustomLumPanel::mousePressEvent(Event);
    // A left press on the panel toggles the list. Presses on the button go to the button itself,
    // whose OnClick also calls Click.
    if (Event->button() == Qt::LeftButton)
        Click();
}

void TComboCheckBox::changeEvent(QEvent* Event)
{
    TCustomLumPanel::changeEvent(Event);
    // Keeps the drop-down's font in step with the box's font.
    if (Event->type() == QEvent::FontChange && FFrmCheckBox)
        FFrmCheckBox->setFont(font());
}
