#include "app/frm_feld_inspektor.h"

#include "app/dm_zentral.h"
#include "app/fra_layer.h"
#include "app/frm_feld_inspektor_bilder.h"
#include "base/basics_forms.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/lum_scroll_box.h"
#include "document/edit_helper.h"
#include "document/feld_basis.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_seiten.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

TFrmFeldInspektor* FrmFeldInspektor = nullptr;

namespace {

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

}  // namespace

// ------------------------------------------------------------ layer panel

// The scroll box as the document model's layer panel: the rows stacked
// from the top without gaps, as wide as the box.
class TFrmFeldInspektor::TEbenenPanel : public QObject, public TLayerPanel {
public:
    explicit TEbenenPanel(TFrmFeldInspektor& Form) : FForm(Form)
    {
        Form.SBEbenen->viewport()->installEventFilter(this);
    }
    ~TEbenenPanel() override
    {
        for (const QPointer<QWidget>& row : FRows)
            if (row) {
                row->removeEventFilter(this);
                row->hide();
                row->setParent(nullptr);
            }
    }

    void PlaceFrame(TLayerFrame& Frame, int32_t Top) override
    {
        auto* row = dynamic_cast<QWidget*>(&Frame);
        if (!row)
            return;
        Forget(row);
        row->setParent(FForm.SBEbenen->Content());
        row->move(0, Top);
        row->installEventFilter(this);
        FRows.push_back(row);
        Arrange();
        row->show();
    }
    void TakeOut(TLayerFrame& Frame) override
    {
        auto* row = dynamic_cast<QWidget*>(&Frame);
        if (!row || !Forget(row))
            return;
        row->removeEventFilter(this);
        row->hide();
        row->setParent(nullptr);
        Arrange();
    }
    void ScrollIntoView(TLayerFrame& Frame) override
    {
        if (auto* row = dynamic_cast<QWidget*>(&Frame); row && row->parentWidget() == FForm.SBEbenen->Content())
            FForm.SBEbenen->ensureWidgetVisible(row, 0, 0);
    }
    void RepaintTree() override { FForm.TVFelder->viewport()->update(); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Resize && !FArranging)
            Arrange();
        return QObject::eventFilter(Watched, Event);
    }

private:
    bool Forget(QWidget* Row)
    {
        const auto it = std::find(FRows.begin(), FRows.end(), Row);
        if (it == FRows.end())
            return false;
        FRows.erase(it);
        return true;
    }
    void Arrange()
    {
        FArranging = true;
        std::erase_if(FRows, [](const QPointer<QWidget>& row) { return !row; });
        std::stable_sort(FRows.begin(), FRows.end(),
                         [](const QPointer<QWidget>& a, const QPointer<QWidget>& b) { return a->y() < b->y(); });
        const int breite = FForm.SBEbenen->viewport()->width();
        int top = 0;
        for (const QPointer<QWidget>& row : FRows) {
            row->setGeometry(0, top, breite, row->height());
            top += row->height();
        }
        FForm.SBEbenen->UpdateScrollBars();
        FArranging = false;
        // Another page's layers may be shown now.
        FForm.CheckLayerBtns();
    }

    TFrmFeldInspektor& FForm;
    std::vector<QPointer<QWidget>> FRows;
    bool FArranging = false;
};

// ------------------------------------------------------------- grab bar

TMyDockTree::TMyDockTree(QDockWidget* Dock) : QWidget(Dock), FDock(Dock) {}

void TMyDockTree::SetSideBySide(bool Value)
{
    FSideBySide = Value;
    FDock->setFeatures(Value ? FDock->features() | QDockWidget::DockWidgetVerticalTitleBar
                             : FDock->features() & ~QDockWidget::DockWidgetVerticalTitleBar);
    updateGeometry();
    update();
}

QSize TMyDockTree::sizeHint() const
{
    return FSideBySide ? QSize(FGrabberSize, FGrabberSize * 3) : QSize(FGrabberSize * 3, FGrabberSize);
}

QRect TMyDockTree::CloseRect() const { return {rect().left() + 1, rect().top() + 1, 10, 10}; }

void TMyDockTree::PaintDockFrame(QPainter& Canvas, const QRect& R) const
{
    QStyleOption grip;
    grip.initFrom(this);
    if (FSideBySide) {
        style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this).paint(&Canvas, CloseRect());
        grip.rect = QRect(QPoint(R.left() + 1, R.top() + 13), QPoint(R.left() + 10, R.bottom() - 2));
        // The handle of a horizontal tool bar runs from top to bottom.
        grip.state |= QStyle::State_Horizontal;
    } else {
        grip.rect = QRect(QPoint(R.left() + 2, R.top() + 1), QPoint(R.right() - 2, R.top() + 10));
        grip.state &= ~QStyle::State_Horizontal;
    }
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &grip, &Canvas, this);
}

void TMyDockTree::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    PaintDockFrame(painter, rect());
}

void TMyDockTree::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton) {
        Event->ignore();
        return;
    }
    if (FSideBySide && CloseRect().contains(Event->position().toPoint())) {
        FDock->close();
        return;
    }
    FDragging = true;
    FPressPos = Event->globalPosition().toPoint();
    FDragOffset = FPressPos - FDock->mapToGlobal(QPoint(0, 0));
}

void TMyDockTree::mouseMoveEvent(QMouseEvent* Event)
{
    if (!FDragging || !(Event->buttons() & Qt::LeftButton))
        return;
    const QPoint global = Event->globalPosition().toPoint();
    if (!FDock->isWindow()) {
        auto* form = dynamic_cast<TFrmFeldInspektor*>(FDock);
        if (!form || (global - FPressPos).manhattanLength() < QApplication::startDragDistance())
            return;
        form->Abdocken();
    }
    FDock->move(global - FDragOffset);
}

void TMyDockTree::mouseReleaseEvent(QMouseEvent* Event)
{
    if (!FDragging || Event->button() != Qt::LeftButton)
        return;
    FDragging = false;
    if (auto* form = dynamic_cast<TFrmFeldInspektor*>(FDock))
        form->LosgelassenBei(Event->globalPosition().toPoint());
}

void TMyDockTree::mouseDoubleClickEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    if (auto* form = dynamic_cast<TFrmFeldInspektor*>(FDock))
        form->Umschalten();
}

// ------------------------------------------------------------------- tree

TFeldBaum::TFeldBaum(QWidget* Parent) : QTreeView(Parent)
{
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selection follows the document's; clicks go through OnFeldClick.
    setSelectionMode(QAbstractItemView::NoSelection);
    setIndentation(25);
    setIconSize(QSize(16, 16));
    setMouseTracking(true);
    setItemDelegate(new TBaumDelegate(this));
    QPalette kept = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        kept.setColor(QPalette::Inactive, role, kept.color(QPalette::Active, role));
    setPalette(kept);
}

TFeldBasis* TFeldBaum::FeldOf(const QModelIndex& Index)
{
    return Index.isValid() ? static_cast<TFeldBasis*>(Index.data(ObjektRolle).value<void*>()) : nullptr;
}

void TFeldBaum::mousePressEvent(QMouseEvent* Event)
{
    FPressButtons = Event->buttons();
    FPressModifiers = Event->modifiers();
    FDoubleClick = false;
    QTreeView::mousePressEvent(Event);
}

void TFeldBaum::mouseReleaseEvent(QMouseEvent* Event)
{
    QTreeView::mouseReleaseEvent(Event);
    if (FDoubleClick || !(FPressButtons & Qt::LeftButton))
        return;
    if (TFeldBasis* feld = FeldOf(indexAt(Event->position().toPoint())); feld && OnFeldClick)
        OnFeldClick(feld, FPressModifiers);
}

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
    if (zusatz && feld && !AufAktLayer(feld))
        viewport()->setCursor(Qt::ForbiddenCursor);
    else
        viewport()->unsetCursor();
    QTreeView::mouseMoveEvent(Event);
}

bool TFeldBaum::viewportEvent(QEvent* Event)
{
    if (Event->type() != QEvent::ToolTip)
        return QTreeView::viewportEvent(Event);
    auto* hilfe = static_cast<QHelpEvent*>(Event);
    const QModelIndex index = indexAt(hilfe->pos());
    if (!index.isValid()) {
        QToolTip::hideText();
        return true;
    }
    QString text = index.data(Qt::DisplayRole).toString();
    if (const TFeldBasis* feld = FeldOf(index); feld && text.contains(QChar(0x2026)))
        text = feld->GetText(0, false);
    QToolTip::showText(hilfe->globalPos(), text, viewport(), visualRect(index));
    return true;
}

// ------------------------------------------------------------------- form

TFrmFeldInspektor::TFrmFeldInspektor(QWidget* Parent)
    : QDockWidget(Parent), FModel(std::make_unique<QStandardItemModel>())
{
    setObjectName(QStringLiteral("FrmFeldInspektor"));
    setWindowTitle(QStringLiteral("Objektübersicht"));
    setMinimumWidth(ScaleToDPI(235));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable |
                QDockWidget::DockWidgetMovable);
    CreateControls();
    FrmFeldInspektor = this;

    TVFelder->setModel(FModel.get());
    SetInspektorSelection(TVFelder->selectionModel());
    FPanel = std::make_unique<TEbenenPanel>(*this);
    SetLayerPanel(FPanel.get());
    SetLayerFrameFactory([](TLayer& Layer) -> std::unique_ptr<TLayerFrame> {
        auto row = std::make_unique<TFraLayer>();
        row->SetLayer(&Layer);
        return row;
    });
    OnAddLayer = [this](TLayer* Layer, TLayer* FromLayer) { AddLayer(Layer, FromLayer); };
    OnDeleteLayer = [this](TLayer* Layer, TLayer* NewAktLayer) { DeleteLayer(Layer, NewAktLayer); };
}

TFrmFeldInspektor::~TFrmFeldInspektor()
{
    OnDeleteLayer = nullptr;
    OnAddLayer = nullptr;
    SetLayerFrameFactory(nullptr);
    SetLayerPanel(nullptr);
    FPanel.reset();
    SetInspektorSelection(nullptr);
    NodesLoesen();
    if (FrmFeldInspektor == this)
        FrmFeldInspektor = nullptr;
}

void TFrmFeldInspektor::CreateControls()
{
    Titel = new TMyDockTree(this);
    setTitleBarWidget(Titel);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TSFeldInspektor = new QWidget;
    TSFeldInspektor->setObjectName(QStringLiteral("TSFeldInspektor"));
    auto* baum = new QVBoxLayout(TSFeldInspektor);
    baum->setContentsMargins(0, 0, 0, 0);
    TVFelder = new TFeldBaum(TSFeldInspektor);
    TVFelder->setObjectName(QStringLiteral("TVFelder"));
    TVFelder->OnFeldClick = [this](TFeldBasis* Feld, Qt::KeyboardModifiers M) { TVFelderClick(Feld, M); };
    TVFelder->OnFeldDblClick = [this](TFeldBasis* Feld) { TVFelderDblClick(Feld); };
    baum->addWidget(TVFelder);
    PageControl1->addTab(TSFeldInspektor, ImageListIcon(TImageList::ILTabImages22, 0),
                         QStringLiteral("Objektübersicht"));

    TSEbenen = new QWidget;
    TSEbenen->setObjectName(QStringLiteral("TSEbenen"));
    auto* ebenen = new QVBoxLayout(TSEbenen);
    ebenen->setContentsMargins(0, 0, 0, 0);
    ebenen->setSpacing(0);
    SBEbenen = new TLumScrollBox(TSEbenen);
    SBEbenen->setObjectName(QStringLiteral("SBEbenen"));
    SBEbenen->SetCanPan(false);
    SBEbenen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ebenen->addWidget(SBEbenen, 1);
    PnEbenenBtns = new QWidget(TSEbenen);
    PnEbenenBtns->setObjectName(QStringLiteral("PnEbenenBtns"));
    auto* leiste = new QHBoxLayout(PnEbenenBtns);
    leiste->setContentsMargins(2, 2, 2, 2);
    leiste->setSpacing(1);
    const auto button = [&](const char* Name, const QString& Hint, int32_t Bild, void (TFrmFeldInspektor::*Click)()) {
        auto* b = new TImgSpeedBtn(PnEbenenBtns);
        b->setObjectName(QString::fromLatin1(Name));
        b->SetEnabledImages(&EbenenBilder());
        b->SetEnabledIndex(Bild);
        b->SetFlat(true);
        b->setFixedSize(ScaleToDPI(26), ScaleToDPI(26));
        b->setToolTip(QString(Hint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        b->OnClick = [this, Click](TObject*) { (this->*Click)(); };
        leiste->addWidget(b);
        return b;
    };
    BtnLayerNew = button("BtnLayerNew", QStringLiteral("Neue Ebene hinzufügen"), ebNeu,
                         &TFrmFeldInspektor::BtnLayerNewClick);
    BtnLayerEdit = button("BtnLayerEdit", QStringLiteral("Name der Ebene ändern"), ebName,
                          &TFrmFeldInspektor::BtnLayerEditClick);
    BtnLayerDup = button("BtnLayerDup", QStringLiteral("Ebene duplizieren"), ebDuplizieren,
                         &TFrmFeldInspektor::BtnLayerDupClick);
    BtnLayerTop = button("BtnLayerTop", QStringLiteral("Ebene ganz nach\r\noben verschieben"), ebGanzOben,
                         &TFrmFeldInspektor::BtnLayerTopClick);
    BtnLayerUp = button("BtnLayerUp", QStringLiteral("Ebene eins höher\r\nverschieben"), ebOben,
                        &TFrmFeldInspektor::BtnLayerUpClick);
    BtnLayerDown = button("BtnLayerDown", QStringLiteral("Ebene eins tiefer\r\nverschieben"), ebUnten,
                          &TFrmFeldInspektor::BtnLayerDownClick);
    BtnLayerBottom = button("BtnLayerBottom", QStringLiteral("Ebene ganz nach\r\nunten verschieben"), ebGanzUnten,
                            &TFrmFeldInspektor::BtnLayerBottomClick);
    BtnLayerDel = button("BtnLayerDel", QStringLiteral("Ebene löschen"), ebLoeschen,
                         &TFrmFeldInspektor::BtnLayerDelClick);
    leiste->addStretch(1);
    ebenen->addWidget(PnEbenenBtns);
    PageControl1->addTab(TSEbenen, ImageListIcon(TImageList::ILTabImages22, 1), QStringLiteral("Ebenen"));
    PageControl1->setCurrentWidget(TSEbenen);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    setWidget(PageControl1);

    DlgDoppelterName = std::make_unique<TExtDialog>(this);
    DlgDoppelterName->Title = QStringLiteral("Doppelter Name!");
    DlgDoppelterName->DialogType = mtError;
    DlgDoppelterName->SetBtnSystem(BtnSet({mbOK, mbCancel}));
}

void TFrmFeldInspektor::PageControl1Change()
{
    setWindowTitle(PageControl1->tabText(PageControl1->currentIndex()));
}

// ---------------------------------------------------------------- docking

void TFrmFeldInspektor::DockToMain(QWidget* DockPanel)
{
    FDockPanel = DockPanel;
    Andocken();
}

void TFrmFeldInspektor::Andocken()
{
    if (!FDockPanel)
        return;
    if (isWindow())
        setWindowFlags(Qt::Widget);
    if (parentWidget() != FDockPanel)
        setParent(FDockPanel);
    if (!FDockPanel->layout())
        new QVBoxLayout(FDockPanel);
    FDockPanel->layout()->setContentsMargins(0, 0, 0, 0);
    if (FDockPanel->layout()->indexOf(this) < 0)
        FDockPanel->layout()->addWidget(this);
    show();
}

void TFrmFeldInspektor::Abdocken()
{
    if (isWindow())
        return;
    const QRect platz(mapToGlobal(QPoint(0, 0)), size());
    setWindowFlags(Qt::Tool);
    setGeometry(platz);
    show();
}

void TFrmFeldInspektor::LosgelassenBei(QPoint Global)
{
    // The empty panel has shrunk to nothing: a strip beside it counts.
    const int rand = ScaleToDPI(40);
    if (isWindow() && FDockPanel &&
        FDockPanel->rect().adjusted(-rand, 0, rand, 0).contains(FDockPanel->mapFromGlobal(Global)))
        Andocken();
}

void TFrmFeldInspektor::Umschalten()
{
    if (isWindow())
        Andocken();
    else
        Abdocken();
}

void TFrmFeldInspektor::closeEvent(QCloseEvent* Event)
{
    // The overview is never closed: a floating window goes back.
    Event->ignore();
    if (isWindow())
        Andocken();
}

void TFrmFeldInspektor::changeEvent(QEvent* Event)
{
    QDockWidget::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange && isEnabled())
        CheckLayerBtns();
}

// ------------------------------------------------------ layers and tree

void TFrmFeldInspektor::RepaintPage() const
{
    if (FPreview)
        FPreview->LayoutUpdate();
}

void TFrmFeldInspektor::ScrollAktLayer()
{
    if (TLayer* layer = GetAktLayer(); layer && layer->Frame())
        FPanel->ScrollIntoView(*layer->Frame());
}

void TFrmFeldInspektor::AddLayer(TLayer* NewLayer, TLayer* FieldsFromLayer)
{
    if (!AktLayers || !NewLayer)
        return;
    AktLayers->ActivateLayer(NewLayer);
    AktLayers->ShowLayers();
    if (FieldsFromLayer)
        NewLayer->CopyFields(*FieldsFromLayer);
    CheckLayerBtns();
    ScrollAktLayer();
    RepaintPage();
}

void TFrmFeldInspektor::DeleteLayer(TLayer* DelLayer, TLayer* NewAktLayer)
{
    if (!AktLayers || !DelLayer)
        return;
    AktLayers->DeleteLayer(DelLayer, NewAktLayer);
    ScrollAktLayer();
    CheckLayerBtns();
    RepaintPage();
}

void TFrmFeldInspektor::CheckLayerBtns()
{
    if (!AktLayers)
        return;
    const TLayer* layer = AktLayers->AktLayer();
    const bool top = AktLayers->IsTopLayer(layer);
    const bool bottom = AktLayers->IsBottomLayer(layer);
    BtnLayerUp->setEnabled(!top);
    BtnLayerTop->setEnabled(!top);
    BtnLayerDown->setEnabled(!bottom);
    BtnLayerBottom->setEnabled(!bottom);
    BtnLayerDel->setEnabled(AktLayers->Count() > 1);
}

void TFrmFeldInspektor::NodesLoesen()
{
    // The objects forget their nodes before the model frees them.
    for (int kind = 0; kind < FModel->rowCount(); ++kind) {
        const QStandardItem* node = FModel->item(kind);
        for (int row = 0; row < node->rowCount(); ++row)
            if (TFeldBasis* feld = TFeldBaum::FeldOf(node->child(row)->index()))
                feld->SetInspektorNode(nullptr);
    }
    FModel->clear();
    ClearInspektorTypeNodes();
}

void TFrmFeldInspektor::ClearAll()
{
    NodesLoesen();
    CheckLayerBtns();
}

void TFrmFeldInspektor::UpdateInfos()
{
    if (AktLayers)
        AktLayers->UpdateLayerInfos();
    TVFelder->setUpdatesEnabled(false);
    for (int kind = 0; kind < FModel->rowCount(); ++kind) {
        QStandardItem* node = FModel->item(kind);
        for (int row = 0; row < node->rowCount(); ++row) {
            QStandardItem* child = node->child(row);
            if (const TFeldBasis* feld = TFeldBaum::FeldOf(child->index()); feld && feld->FeldType() == ftText)
                child->setText(feld->GetFeldName());
        }
    }
    TVFelder->setUpdatesEnabled(true);
}

namespace {

// The layer list that holds an object's layer: its page's.
TLayers* LayersOf(const TFeldBasis& Feld)
{
    if (auto* seite = dynamic_cast<TLayoutSeite*>(Feld.Seite()))
        return seite->Layers();
    return AktLayers;
}

void ActivateLayerOf(TFeldBasis& Feld)
{
    TLayers* layers = LayersOf(Feld);
    if (layers && Feld.Layer() && layers->IndexOfLayer(Feld.Layer()) >= 0)
        layers->ActivateLayer(Feld.Layer());
}

}  // namespace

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

void TFrmFeldInspektor::TVFelderDblClick(TFeldBasis* Feld)
{
    if (!Feld || !OnSelectField)
        return;
    ActivateLayerOf(*Feld);
    OnSelectField(Feld, true, true);
}
