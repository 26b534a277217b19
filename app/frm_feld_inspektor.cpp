/*
 * Builds the object overview dock window, with one tab holding the object tree and one holding the
 * layer panel and its bar of layer buttons, and connects both to the document model. The
 * constructor publishes the window and hands the model four things: the tree's selection, a
 * TEbenenPanel that stacks the layer rows in the scroll box, a factory making one TFraLayer per
 * layer, and the add and delete callbacks. The destructor withdraws these in roughly the reverse
 * order. Layer changes arrive through AddLayer and DeleteLayer, which act on the page's layer
 * list, keep the current row in view, update the buttons and repaint the preview.
 */
#include "app/frm_feld_inspektor.h"

#include "app/dm_zentral.h"
#include "app/fra_layer.h"
#include "app/frm_feld_inspektor_bilder.h"
#include "base/basics_forms.h"
#include "controls/ext_dlg.h"
#include "controls/image_buttons.h"
#include "controls/lum_scroll_box.h"
#include "document/feld_basis.h"
#include "document/felder.h"
#include "document/layer.h"
#include "document/layers.h"
#include "document/layout_window.h"
#include "document/undo_redo.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

// Set by the constructor and cleared by the destructor, but only if it still points at that
// window.
TFrmFeldInspektor* FrmFeldInspektor = nullptr;

// ------------------------------------------------------------ layer panel

// The scroll box as the document model's layer panel: the rows stacked
// from the top without gaps, as wide as the box.
class TFrmFeldInspektor::TEbenenPanel : public QObject, public TLayerPanel {
public:
    explicit TEbenenPanel(TFrmFeldInspektor& Form) : FForm(Form)
    {
        // The viewport's filter rearranges the rows when the box is resized, so their width
        // follows the viewport.
        Form.SBEbenen->viewport()->installEventFilter(this);
    }
    ~TEbenenPanel() override
    {
        // Rows still placed when the panel goes are detached, not deleted: their filters are
        // removed and they are hidden and unparented. Entries whose row was already destroyed are
        // null and are skipped.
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
        // Forget comes first, so placing a row twice keeps a single entry. Top sets the row's
        // place in the order, and Arrange then sorts by y and closes the gaps.
        Forget(row);
        row->setParent(FForm.SBEbenen->Content());
        row->move(0, Top);
        // The row's filter catches its resizes, such as from the sizing handle or from closing, so
        // the rows below it follow.
        row->installEventFilter(this);
        FRows.push_back(row);
        Arrange();
        row->show();
    }
    void TakeOut(TLayerFrame& Frame) override
    {
        auto* row = dynamic_cast<QWidget*>(&Frame);
        // A row that is not in the list is left alone.
        if (!row || !Forget(row))
            return;
        row->removeEventFilter(this);
        row->hide();
        row->setParent(nullptr);
        Arrange();
    }
    void ScrollIntoView(TLayerFrame& Frame) override
    {
        // Only a row currently placed in the box's content is scrolled to, with no margins.
        if (auto* row = dynamic_cast<QWidget*>(&Frame); row && row->parentWidget() == FForm.SBEbenen->Content())
            FForm.SBEbenen->ensureWidgetVisible(row, 0, 0);
    }
    void RepaintTree() override { FForm.TVFelder->viewport()->update(); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        // Resizes caused by Arrange's own setGeometry calls are skipped, which keeps Arrange from
        // running inside itself.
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
        // QPointer entries of destroyed rows turn null and are dropped first, because the sort and
        // the loop dereference every entry.
        std::erase_if(FRows, [](const QPointer<QWidget>& row) { return !row; });
        // stable_sort keeps rows with the same y in their list order. Rows 32, 120 and 32 high get
        // tops 0, 32 and 152.
        std::stable_sort(FRows.begin(), FRows.end(),
                         [](const QPointer<QWidget>& a, const QPointer<QWidget>& b) { return a->y() < b->y(); });
        const int breite = FForm.SBEbenen->viewport()->width();
        int top = 0;
        for (const QPointer<QWidget>& row : FRows) {
            // Each row gets the viewport's full width and keeps its own height.
            row->setGeometry(0, top, breite, row->height());
            top += row->height();
        }
        // The scroll bars are updated from the new stack of rows.
        FForm.SBEbenen->UpdateScrollBars();
        FArranging = false;
        // Another page's layers may be shown now.
        FForm.CheckLayerBtns();
    }

    TFrmFeldInspektor& FForm;
    std::vector<QPointer<QWidget>> FRows;
    bool FArranging = false;
};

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
    // Published once the controls exist, before the model is given the selection, panel, factory
    // and callbacks.
    FrmFeldInspektor = this;

    TVFelder->setModel(FModel.get());
    // The tree's selection model exists only after setModel, so it is handed on afterwards.
    SetInspektorSelection(TVFelder->selectionModel());
    FPanel = std::make_unique<TEbenenPanel>(*this);
    SetLayerPanel(FPanel.get());
    // The factory ties each new TFraLayer to its layer, and the model receives the row as a
    // unique_ptr.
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
    // The callbacks and factory are cleared first, so the model calls nothing on the window while
    // it is being destroyed. The panel is unset before it is freed.
    OnDeleteLayer = nullptr;
    OnAddLayer = nullptr;
    SetLayerFrameFactory(nullptr);
    SetLayerPanel(nullptr);
    FPanel.reset();
    SetInspektorSelection(nullptr);
    // The tree is cleared while FModel still exists.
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
    // With no horizontal scrolling, each row fits the viewport's width.
    SBEbenen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ebenen->addWidget(SBEbenen, 1);
    PnEbenenBtns = new QWidget(TSEbenen);
    PnEbenenBtns->setObjectName(QStringLiteral("PnEbenenBtns"));
    auto* leiste = new QHBoxLayout(PnEbenenBtns);
    leiste->setContentsMargins(2, 2, 2, 2);
    leiste->setSpacing(1);
    // Each button takes an image index into EbenenBilder, is a flat 26-pixel square scaled to the
    // DPI, turns CR LF in its hint into LF, and on a click calls the given member function on this
    // window.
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
    // The layer tab is the one shown at first.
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
    // The window's title follows the tab shown, for example "Ebenen" while the layer panel is
    // shown.
    setWindowTitle(PageControl1->tabText(PageControl1->currentIndex()));
}

// ----------------------------------------------------------------- layers

void TFrmFeldInspektor::RepaintPage() const
{
    if (FPreview)
        FPreview->LayoutUpdate();
}

void TFrmFeldInspektor::ScrollAktLayer()
{
    // Nothing happens without a current layer or without a frame for it.
    if (TLayer* layer = GetAktLayer(); layer && layer->Frame())
        FPanel->ScrollIntoView(*layer->Frame());
}

void TFrmFeldInspektor::AddLayer(TLayer* NewLayer, TLayer* FieldsFromLayer)
{
    if (!AktLayers || !NewLayer)
        return;
    // AddLayer works in this order: activate the new layer, show the layers, copy the objects onto
    // it if a source is given, then update the buttons, scroll and repaint.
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
    // The current layer's row is scrolled to after the deletion, then the buttons are checked.
    AktLayers->DeleteLayer(DelLayer, NewAktLayer);
    ScrollAktLayer();
    CheckLayerBtns();
    RepaintPage();
}

void TFrmFeldInspektor::CheckLayerBtns()
{
    // Without a layer list for the page, the buttons keep their current state.
    if (!AktLayers)
        return;
    const TLayer* layer = AktLayers->AktLayer();
    // The top layer disables up and top, the bottom layer disables down and bottom, and deleting
    // needs at least two layers, so the last layer cannot be deleted. New, Edit and Dup are not
    // changed here.
    const bool top = AktLayers->IsTopLayer(layer);
    const bool bottom = AktLayers->IsBottomLayer(layer);
    BtnLayerUp->setEnabled(!top);
    BtnLayerTop->setEnabled(!top);
    BtnLayerDown->setEnabled(!bottom);
    BtnLayerBottom->setEnabled(!bottom);
    BtnLayerDel->setEnabled(AktLayers->Count() > 1);
}

void TFrmFeldInspektor::NodesLoesen() { ClearInspektorTree(*FModel); }

void TFrmFeldInspektor::ClearAll()
{
    NodesLoesen();
    CheckLayerBtns();
}

void TFrmFeldInspektor::UpdateInfos()
{
    if (AktLayers)
        AktLayers->UpdateLayerInfos();
    // Updates stay off while the texts change, so the tree repaints once at the end.
    TVFelder->setUpdatesEnabled(false);
    // The tree has two levels: one node per kind, whose children are objects. Only text objects
    // get their name refreshed.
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
