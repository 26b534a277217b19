// The list of a layer row: its lines drawn by the row's rules, its
// selection mirrored into the lines, and dragging between the rows' lists.

#include "app/dm_zentral.h"
#include "app/fra_layer.h"
#include "base/basics_forms.h"
#include "document/feld_basis.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace {

// Returns the view's model as the standard item model that holds the lines. It is null when the
// view has another model or none, and every caller then does nothing.
QStandardItemModel* Lines(const QAbstractItemView* View)
{
    return qobject_cast<QStandardItemModel*>(View->model());
}

// A line: its background, the object's type picture at x 2 and the
// object's name beside it on one line, cut with an ellipsis.
class TLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Every line has the same height, the line height scaled to the screen's DPI, and is as wide
    // as the view offers; this matches setUniformItemSizes in the constructor.
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex&) const override
    {
        return {Option.rect.width(), ScaleToDPI(LayerZeilenHoehe)};
    }

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const bool selected = Option.state & QStyle::State_Selected;
        const QPalette& palette = Option.palette;
        Painter->fillRect(Option.rect, selected ? palette.highlight() : palette.base());
        // The object is stored in the line as a raw pointer under LayerFeldRole; a line without
        // one shows only its background.
        const auto* feld = static_cast<const TFeldBasis*>(Index.data(LayerFeldRole).value<void*>());
        if (!feld)
            return;
        const QIcon bild = ImageListIcon(TImageList::ILImages16, feld->TypImg16Idx());
        if (!bild.isNull())
            bild.paint(Painter, QRect(Option.rect.left() + 2, Option.rect.top(), 16, 16));
        // The text starts 22 pixels in: 2 for the picture's margin, 16 for the picture and 4 as a
        // gap. Two pixels stay free on the right.
        const QRect text = Option.rect.adjusted(22, 0, -2, 0);
        Painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
        Painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          Option.fontMetrics.elidedText(feld->GetFeldName(), Qt::ElideRight, text.width()));
    }
};

}  // namespace

TLayerListView::TLayerListView(QWidget* Parent) : QListView(Parent)
{
    // ExtendedSelection lets Ctrl and Shift select several lines, which the object menu's moves
    // and the drops then act on together.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setUniformItemSizes(true);
    // The view opens no menu of its own; it only emits customContextMenuRequested.
    setContextMenuPolicy(Qt::CustomContextMenu);
    setItemDelegate(new TLineDelegate(this));
}

// Null when the parent is not a TFraLayer; every caller checks for that.
TFraLayer* TLayerListView::Row() const { return dynamic_cast<TFraLayer*>(parentWidget()); }

void TLayerListView::SelectionFromLines()
{
    QStandardItemModel* lines = Lines(this);
    if (!lines || !selectionModel())
        return;
    // FSyncing stays set while the selection is rebuilt, so selectionChanged neither writes the
    // flags back nor calls the row's handler for this change.
    FSyncing = true;
    QItemSelection auswahl;
    for (int line = 0; line < lines->rowCount(); ++line)
        if (LayerLineSelected(*lines, line))
            auswahl.select(lines->index(line, 0), lines->index(line, 0));
    // ClearAndSelect replaces the whole selection, so lines whose flag is clear are deselected
    // too; with no flagged line the selection ends empty.
    selectionModel()->select(auswahl, QItemSelectionModel::ClearAndSelect);
    FSyncing = false;
    viewport()->update();
}

void TLayerListView::selectionChanged(const QItemSelection& Selected, const QItemSelection& Deselected)
{
    QListView::selectionChanged(Selected, Deselected);
    QStandardItemModel* lines = Lines(this);
    // During SelectionFromLines the flags already hold the new state, so nothing is copied back.
    if (FSyncing || !lines)
        return;
    FSyncing = true;
    // Every line's flag is rewritten from the view, not only the changed ones, so flags and
    // selection agree after any kind of change.
    for (int line = 0; line < lines->rowCount(); ++line)
        SetLayerLineSelected(*lines, line, selectionModel()->isRowSelected(line, QModelIndex()));
    FSyncing = false;
    // The row is told only after the flags are set, so its handler sees the new selection.
    if (TFraLayer* row = Row())
        row->LBFelderSelected();
}

void TLayerListView::mousePressEvent(QMouseEvent* Event)
{
    // The row hears of the press before the view changes the selection.
    if (TFraLayer* row = Row())
        row->LBFelderMouseDown();
    // A right click selects the line under it, as a left click does.
    const QModelIndex index = indexAt(Event->position().toPoint());
    // Only an unselected line becomes the sole selection; a right click on a selected line keeps a
    // multiple selection for the menu.
    if (Event->button() == Qt::RightButton && index.isValid() && !selectionModel()->isSelected(index))
        selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    QListView::mousePressEvent(Event);
}

void TLayerListView::mouseDoubleClickEvent(QMouseEvent* Event)
{
    const QModelIndex index = indexAt(Event->position().toPoint());
    // A left double click on a line goes only to the row and skips the view's own handling;
    // elsewhere, or without a row, the base class handles it.
    if (Event->button() == Qt::LeftButton && index.isValid())
        if (TFraLayer* row = Row()) {
            row->LBFelderDblClick(index.row());
            return;
        }
    QListView::mouseDoubleClickEvent(Event);
}

// The drag carries nothing but its source; the drop moves the objects
// through the layers, never through the lines' model.
void TLayerListView::startDrag(Qt::DropActions)
{
    // The proposed actions are ignored and only a move is offered; exec returns once the drag is
    // dropped or cancelled.
    auto* drag = new QDrag(this);
    drag->setMimeData(new QMimeData);
    drag->exec(Qt::MoveAction);
}

void TLayerListView::dragEnterEvent(QDragEnterEvent* Event)
{
    // Only drags from a layer list are accepted, whether from this row or another; anything else
    // is refused.
    if (dynamic_cast<TLayerListView*>(Event->source()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TLayerListView::dragMoveEvent(QDragMoveEvent* Event)
{
    if (dynamic_cast<TLayerListView*>(Event->source()))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TLayerListView::dropEvent(QDropEvent* Event)
{
    auto* source = dynamic_cast<TLayerListView*>(Event->source());
    TFraLayer* row = Row();
    if (!source || !row) {
        Event->ignore();
        return;
    }
    // The drop is accepted as a copy action; the row's handler then moves the objects itself,
    // using the drop point in this view's coordinates.
    Event->setDropAction(Qt::CopyAction);
    Event->accept();
    row->LBFelderDragDrop(source, Event->position().toPoint());
}
