// The object overview's tree: its nodes drawn, the clicks and double
// clicks on object nodes handed to the main window's selection.

#include "app/dm_zentral.h"
#include "app/frm_feld_inspektor.h"
#include "document/edit_helper.h"
#include "document/feld_basis.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_seiten.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// Custom item-data roles. ObjektRolle holds the node's object pointer as a void*, which FeldOf
// reads back. BildRolle and AuswahlBildRolle hold indices into the 16-pixel image list, one for
// the normal node and one for the selected node.
constexpr int ObjektRolle = Qt::UserRole + 1;
constexpr int BildRolle = Qt::UserRole + 2;
constexpr int AuswahlBildRolle = Qt::UserRole + 3;

// The layer of an object shown in the tree is current.
bool AufAktLayer(const TFeldBasis* Feld) { return Feld && Feld->Layer() && Feld->Layer() == GetAktLayer(); }

// Nodes: the kind's or the area's 16-pixel picture, the selected one for a
// selected node; object nodes of other layers in grey.
class TBaumDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills the option first. Then the picture index is taken from whichever role
    // matches the selected state. If the list returns a null icon for that index, the base
    // decoration is left alone. Only nodes that carry an object can turn grey; group nodes without
    // one keep the normal text colour.
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override
    {
        QStyledItemDelegate::initStyleOption(Option, Index);
        const bool selected = Option->state & QStyle::State_Selected;
        const QIcon bild = ImageListIcon(TImageList::ILImages16,
                                         Index.data(selected ? AuswahlBildRolle : BildRolle).toInt());
        if (!bild.isNull()) {
            Option->icon = bild;
            Option->features |= QStyleOptionViewItem::HasDecoration;
        }
        const TFeldBasis* feld = TFeldBaum::FeldOf(Index);
        if (feld && !AufAktLayer(feld))
            Option->palette.setColor(QPalette::Text, Option->palette.color(QPalette::Disabled, QPalette::Text));
    }
};

// The layer list that holds an object's layer: its page's.
TLayers* LayersOf(const TFeldBasis& Feld)
{
    // A page that is not a layout page falls back to the global current layer list AktLayers,
    // which may itself be null.
    if (auto* seite = dynamic_cast<TLayoutSeite*>(Feld.Seite()))
        return seite->Layers();
    return AktLayers;
}

// Nothing happens when the object has no layer or its layer is not in that list (IndexOfLayer
// below 0). This means a click never activates a foreign layer.
void ActivateLayerOf(TFeldBasis& Feld)
{
    TLayers* layers = LayersOf(Feld);
    if (layers && Feld.Layer() && layers->IndexOfLayer(Feld.Layer()) >= 0)
        layers->ActivateLayer(Feld.Layer());
}

}  // namespace

// ------------------------------------------------------------------- tree

TFeldBaum::TFeldBaum(QWidget* Parent) : QTreeView(Parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection follows the document's; clicks go through OnFeldClick.
    setSelectionMode(QAbstractItemView::NoSelection);
    // Each tree level is indented 25 pixels; the icons are 16×16 to match ILImages16 in the
    // delegate.
    setIndentation(25);
    setIconSize(QSize(16, 16));
    // Mouse tracking sends mouseMoveEvent with no button held, so the forbidden cursor appears as
    // soon as Shift or Ctrl is pressed over a node.
    setMouseTracking(true);
    setItemDelegate(new TBaumDelegate(this));
    // The inactive Highlight and HighlightedText colours are copied from the active group, so a
    // selected node looks the same whether or not the tree has focus.
    QPalette kept = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        kept.setColor(QPalette::Inactive, role, kept.color(QPalette::Active, role));
    setPalette(kept);
}

// An invalid index, or a node whose ObjektRolle is unset, yields nullptr. Every handler below
// relies on this to tell object nodes from other nodes.
TFeldBasis* TFeldBaum::FeldOf(const QModelIndex& Index)
{
    return Index.isValid() ? static_cast<TFeldBasis*>(Index.data(ObjektRolle).value<void*>()) : nullptr;
}

// Buttons and modifiers are saved at press time because the release event no longer reports the
// released button. Resetting FDoubleClick lets every new press start a fresh click.
void TFeldBaum::mousePressEvent(QMouseEvent* Event)
{
    FPressButtons = Event->buttons();
    FPressModifiers = Event->modifiers();
    FDoubleClick = false;
    QTreeView::mousePressEvent(Event);
}

// Qt sends press, release, double click, release. The first release reports the click, and the
// flag set by the double click suppresses the second. The object is looked up under the release
// point, not the press point.
void TFeldBaum::mouseReleaseEvent(QMouseEvent* Event)
{
    QTreeView::mouseReleaseEvent(Event);
    if (FDoubleClick || !(FPressButtons & Qt::LeftButton))
        return;
    if (TFeldBasis* feld = FeldOf(indexAt(Event->position().toPoint())); feld && OnFeldClick)
        OnFeldClick(feld, FPressModifiers);
}

// A left double click on an object node goes only to OnFeldDblClick and skips the tree's own
// double-click handling. Any other node, or any other button, gets the default behaviour.
void TFeldBaum::mouseDoubleClickEvent(QMouseEvent* Event)
{
    FDoubleClick = true;
    TFeldBasis* feld = FeldOf(indexAt(Event->position().toPoint()));
    if (feld && Event->button() == Qt::LeftButton && OnFeldDblClick) {
        OnFeldDblClick(feld);
        return;
    }
    QTreeView::mouseDoubleClickEvent(Event);
}

void TFeldBaum::mouseMoveEvent(QMouseEvent* Event)
{
    const TFeldBasis* feld = FeldOf(indexAt(Event->position().toPoint()));
    const bool zusatz = Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    // This mirrors TVFelderClick, which ignores a Shift or Ctrl click on an object of another
    // layer while something is selected.
    if (zusatz && feld && !AufAktLayer(feld))
        viewport()->setCursor(Qt::ForbiddenCursor);
    else
        viewport()->unsetCursor();
    QTreeView::mouseMoveEvent(Event);
}

bool TFeldBaum::viewportEvent(QEvent* Event)
{
    // Only tooltip events are handled here. An event over empty space hides any tooltip and is
    // consumed.
    if (Event->type() != QEvent::ToolTip)
        return QTreeView::viewportEvent(Event);
    auto* hilfe = static_cast<QHelpEvent*>(Event);
    const QModelIndex index = indexAt(hilfe->pos());
    if (!index.isValid()) {
        QToolTip::hideText();
        return true;
    }
    QString text = index.data(Qt::DisplayRole).toString();
    // A display text containing an ellipsis is shortened, so the tooltip shows the object's full
    // text instead.
    if (const TFeldBasis* feld = FeldOf(index); feld && text.contains(QChar(0x2026)))
        text = feld->GetText(0, false);
    // Passing the node's rectangle makes the tooltip close once the pointer leaves that node.
    QToolTip::showText(hilfe->globalPos(), text, viewport(), visualRect(index));
    return true;
}

// With Shift or Ctrl and a non-empty selection, the object is added to the selection only if it
// lies on the current layer; otherwise the click does nothing. Any other click first makes the
// object's layer current, then selects the object alone (ClearSelBuffer true, no editing).
void TFrmFeldInspektor::TVFelderClick(TFeldBasis* Feld, Qt::KeyboardModifiers Modifiers)
{
    if (!Feld || !OnSelectField)
        return;
    const bool zusatz = Modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    if (zusatz && EditHelper && EditHelper->SelCount() > 0) {
        if (AufAktLayer(Feld))
            OnSelectField(Feld, false, false);
        return;
    }
    ActivateLayerOf(*Feld);
    OnSelectField(Feld, true, false);
}

// A double click works like a plain click but also asks for the object to be edited (DoEdit true).
void TFrmFeldInspektor::TVFelderDblClick(TFeldBasis* Feld)
{
    if (!Feld || !OnSelectField)
        return;
    ActivateLayerOf(*Feld);
    OnSelectField(Feld, true, true);
}
