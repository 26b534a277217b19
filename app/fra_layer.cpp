/*
 * A layer's row in the layer list: a header with visible and printable toggles, the layer's name
 * and an open/close button, the list of its objects with a context menu, and a grip at the bottom
 * for dragging the row's height. SetLayer binds the row to a TLayer; the row shows the layer's
 * state and writes the buttons, the open state and the height back into it. Activating a row moves
 * the edit helper's selection: the row being deactivated saves its selection into its layer, and
 * the row being activated restores its own. Clicks on the header and in the list activate the
 * layer through the current layer set AktLayers.
 */
#include "app/fra_layer.h"

#include "app/frm_feld_inspektor.h"
#include "app/frm_feld_inspektor_bilder.h"
#include "base/basics_forms.h"
#include "controls/image_buttons.h"
#include "controls/lum_panel.h"
#include "document/document_state.h"
#include "document/edit_helper.h"
#include "document/feld_basis.h"
#include "document/layers.h"
#include "document/undo_redo.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QToolButton>

// 0 when no layer set is current.
int32_t AktSeitenID() { return AktLayers ? AktLayers->SeitenID() : 0; }

TFraLayer::TFraLayer(QWidget* AOwner) : QWidget(AOwner)
{
    CreateControls();
    CreateMenu();
    resize(ScaleToDPI(235), ScaleToDPI(160));
}

TFraLayer::~TFraLayer() = default;

void TFraLayer::CreateControls()
{
    PnLayer = new TLumPanel(this);
    PnLayer->setObjectName(QStringLiteral("PnLayer"));
    // The header is watched so that a press on it activates the layer.
    PnLayer->installEventFilter(this);

    // Each toggle sits alone in its group (1 or 2) and may be up, and its images come from the
    // layer image list.
    const auto toggle = [this](int32_t Group) {
        auto* button = new TImgSpeedBtn(PnLayer);
        button->SetEnabledImages(&EbenenBilder());
        button->SetGroupIndex(Group);
        button->SetAllowAllUp(true);
        button->SetFlat(true);
        button->setFixedSize(ScaleToDPI(26), ScaleToDPI(26));
        return button;
    };
    BtnSichtbar = toggle(1);
    BtnSichtbar->setObjectName(QStringLiteral("BtnSichtbar"));
    // Down means hidden: a press calls with true, and the layer then becomes invisible
    // (SetSichtbar(!Down)).
    BtnSichtbar->OnBtnDown = [this](TCustomSpeedBtn*, bool Clicked) { BtnSichtbarChanged(true, Clicked); };
    BtnSichtbar->OnBtnUp = [this](TCustomSpeedBtn*, bool Clicked) { BtnSichtbarChanged(false, Clicked); };
    BtnDruckbar = toggle(2);
    BtnDruckbar->setObjectName(QStringLiteral("BtnDruckbar"));
    BtnDruckbar->OnBtnDown = [this](TCustomSpeedBtn*, bool Clicked) { BtnDruckbarChanged(true, Clicked); };
    BtnDruckbar->OnBtnUp = [this](TCustomSpeedBtn*, bool Clicked) { BtnDruckbarChanged(false, Clicked); };

    TxtName = new QLabel(PnLayer);
    TxtName->setObjectName(QStringLiteral("TxtName"));
    TxtName->setFont(QFont(QStringLiteral("Arial"), 9));
    TxtName->setEnabled(false);
    // The name lets mouse clicks through to the header, so a click on the name also activates the
    // layer.
    TxtName->setAttribute(Qt::WA_TransparentForMouseEvents);

    BtnOpenClose = new QToolButton(PnLayer);
    BtnOpenClose->setObjectName(QStringLiteral("BtnOpenClose"));
    BtnOpenClose->setAutoRaise(true);
    BtnOpenClose->setArrowType(Qt::UpArrow);
    connect(BtnOpenClose, &QToolButton::clicked, this, [this] { BtnOpenCloseClick(); });

    LBFelder = new TLayerListView(this);
    LBFelder->setObjectName(QStringLiteral("LBFelder"));
    connect(LBFelder, &QWidget::customContextMenuRequested, this, [this](const QPoint& Pos) {
        // The menu belongs to the list only while objects are selected.
        int32_t first = -1;
        // The lines' model is passed to SelectedLines, which returns how many of them are
        // selected.
        if (SelectedLines(first) > 0)
            PMFelder->popup(LBFelder->viewport()->mapToGlobal(Pos));
    });

    PnSizing = new TLumPanel(this);
    PnSizing->setObjectName(QStringLiteral("PnSizing"));
    PnSizing->SetBevelOuter(bvNone);
    PnSizing->setCursor(Qt::SplitVCursor);
    // The grip's mouse events are handled in SizingMouse through the event filter.
    PnSizing->installEventFilter(this);
}

void TFraLayer::CreateMenu()
{
    PMFelder = new QMenu(this);
    PMFelder->setObjectName(QStringLiteral("PMFelder"));
    // Each menu entry calls the given member function of this row.
    const auto entry = [this](const char* Name, const QString& Caption, void (TFraLayer::*Handler)()) {
        QAction* action = PMFelder->addAction(Caption);
        action->setObjectName(QString::fromLatin1(Name));
        connect(action, &QAction::triggered, this, [this, Handler] { (this->*Handler)(); });
        return action;
    };
    MIMoveTop = entry("MIMoveTop", QStringLiteral("Ganz nach oben"), &TFraLayer::MIMoveTopClick);
    MIMoveUp = entry("MIMoveUp", QStringLiteral("Eins nach oben"), &TFraLayer::MIMoveUpClick);
    MIMoveDown = entry("MIMoveDown", QStringLiteral("Eins nach unten"), &TFraLayer::MIMoveDownClick);
    MIMoveBottom = entry("MIMoveBottom", QStringLiteral("Ganz nach unten"), &TFraLayer::MIMoveBottomClick);
    PMFelder->addSeparator();
    MIVerschieben = PMFelder->addMenu(QStringLiteral("Nach Ebene verschieben"));
    MIVerschieben->setObjectName(QStringLiteral("MIVerschieben"));
    connect(MIVerschieben, &QMenu::triggered, this,
            [this](QAction* Item) { MIVerschiebenClick(static_cast<TLayer*>(Item->data().value<void*>())); });
    MIDuplizieren = PMFelder->addMenu(QStringLiteral("Nach Ebene duplizieren"));
    MIDuplizieren->setObjectName(QStringLiteral("MIDuplizieren"));
    connect(MIDuplizieren, &QMenu::triggered, this,
            [this](QAction* Item) { MIDuplizierenClick(static_cast<TLayer*>(Item->data().value<void*>())); });
    MIObjBearbeiten = entry("MIObjBearbeiten", QStringLiteral("Objekt bearbeiten"), &TFraLayer::MIObjBearbeitenClick);
    MIObjLoeschen = entry("MIObjLoeschen", QStringLiteral("Objekt löschen"), &TFraLayer::MIObjLoeschenClick);
    // PMFelderPopup runs just before the menu opens, so the entries match the current selection.
    connect(PMFelder, &QMenu::aboutToShow, this, [this] { PMFelderPopup(); });
}

void TFraLayer::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    const int w = width();
    const int kopf = ScaleToDPI(LayerKopfHoehe);
    const int griff = ScaleToDPI(LayerGriffHoehe);
    PnLayer->setGeometry(0, 0, w, kopf);
    const int knopf = BtnSichtbar->width();
    // The toggles are centred in the header, and the name starts 9 scaled pixels after both
    // buttons and ends 2 pixels before the open/close button. Example at 100%: buttons 26 wide
    // give a name starting at 61.
    const int y = (kopf - knopf) / 2;
    BtnSichtbar->move(ScaleToDPI(3), y);
    BtnDruckbar->move(ScaleToDPI(5) + knopf, y);
    BtnOpenClose->setGeometry(w - ScaleToDPI(24), y, ScaleToDPI(20), knopf);
    const int name = ScaleToDPI(9) + 2 * knopf;
    TxtName->setGeometry(name, 0, std::max(0, BtnOpenClose->x() - name - 2), kopf);
    // The list fills the space between header and grip and never gets a negative height.
    LBFelder->setGeometry(0, kopf, w, std::max(0, height() - kopf - griff));
    PnSizing->setGeometry(0, height() - griff, w, griff);
}

// ------------------------------------------------------------ the layer

void TFraLayer::SetLayer(TLayer* Layer)
{
    FLayer = Layer;
    if (!Layer) {
        // Without a layer the list shows nothing; the buttons and name keep their last state.
        LBFelder->setModel(nullptr);
        return;
    }
    SetSichtbar(Layer->Sichtbar());
    SetDruckbar(Layer->Druckbar());
    TxtName->setText(Layer->Name());
    // Connects only when the model changes, so binding the same layer again adds no duplicate
    // connections.
    if (LBFelder->model() != &Layer->ListBox()) {
        LBFelder->setModel(&Layer->ListBox());
        QStandardItemModel* lines = &Layer->ListBox();
        const auto sync = [this] { LBFelder->SelectionFromLines(); };
        connect(lines, &QAbstractItemModel::rowsInserted, LBFelder, sync);
        connect(lines, &QAbstractItemModel::dataChanged, LBFelder, [this](auto, auto, const QList<int>& Roles) {
            // Changes made while the list itself is syncing, or that do not touch the selection
            // role, are ignored, so the view's own updates do not start another sync.
            if (!LBFelder->Syncing() && (Roles.isEmpty() || Roles.contains(LayerSelectedRole)))
                LBFelder->SelectionFromLines();
        });
    }
    LBFelder->SelectionFromLines();
    SetClosed(Layer->FrameClosed());
}

void TFraLayer::LayerChanged()
{
    if (!FLayer)
        return;
    SetSichtbar(FLayer->Sichtbar());
    SetDruckbar(FLayer->Druckbar());
    TxtName->setText(FLayer->Name());
    // Only an open row follows the layer's stored height, and never below the header height.
    if (!FClosed && FLayer->FrameHeight() != height())
        setFixedHeight(std::max(FLayer->FrameHeight(), ScaleToDPI(LayerKopfHoehe)));
}

void TFraLayer::UpdateList()
{
    LBFelder->SelectionFromLines();
    LBFelder->viewport()->update();
}

// While the user's click runs, the button latches itself.
void TFraLayer::SetSichtbar(bool Sichtbar)
{
    // Down shows the hidden state.
    if (!FKlick)
        BtnSichtbar->SetDown(!Sichtbar);
    BtnSichtbar->SetEnabledIndex(Sichtbar ? ebSichtbar : ebUnsichtbar);
    BtnSichtbar->setToolTip(Sichtbar ? QStringLiteral("Ebene ist sichtbar") : QStringLiteral("Ebene ist ausgeblendet"));
}

void TFraLayer::SetDruckbar(bool Druckbar)
{
    if (!FKlick)
        BtnDruckbar->SetDown(!Druckbar);
    BtnDruckbar->SetEnabledIndex(Druckbar ? ebDruckbar : ebNichtDruckbar);
    BtnDruckbar->setToolTip(Druckbar ? QStringLiteral("Ebene wird gedruckt")
                                     : QStringLiteral("Ebene wird nicht gedruckt"));
}

void TFraLayer::BtnSichtbarChanged(bool Down, bool Clicked)
{
    // Only user clicks change the layer.
    if (!Clicked || !FLayer)
        return;
    // The undo step is recorded before the layer changes.
    if (UndoRedo)
        UndoRedo->AddUndoLayerChanged(QStringLiteral("Sichtbarkeit geändert"), AktSeitenID(), *FLayer, true);
    // FKlick stays set while the layer changes, so SetSichtbar and SetDruckbar called meanwhile
    // leave the button's down state alone.
    FKlick = true;
    FLayer->SetSichtbar(!Down);
    FKlick = false;
    // Marks the layout as changed.
    LayoutGeaendert = true;
}

void TFraLayer::BtnDruckbarChanged(bool Down, bool Clicked)
{
    if (!Clicked || !FLayer)
        return;
    if (UndoRedo)
        UndoRedo->AddUndoLayerChanged(QStringLiteral("Druckbarkeit geändert"), AktSeitenID(), *FLayer, true);
    FKlick = true;
    FLayer->SetDruckbar(!Down);
    FKlick = false;
    LayoutGeaendert = true;
}

// ------------------------------------------------------ open and closed

void TFraLayer::SetClosed(bool Value)
{
    const bool shown = isVisible();
    // Painting is held back while the row is visible, so the hidden list and the new height show
    // in one step.
    if (shown)
        setUpdatesEnabled(false);
    FClosed = Value;
    if (FLayer)
        FLayer->SetFrameClosed(Value);
    if (Value) {
        PnSizing->hide();
        LBFelder->hide();
        setFixedHeight(ScaleToDPI(LayerKopfHoehe));
        BtnOpenClose->setArrowType(Qt::DownArrow);
    } else {
        // An open row takes the layer's stored height, or its current height when there is no
        // layer, and at least the header height.
        setFixedHeight(std::max(FLayer ? FLayer->FrameHeight() : height(), ScaleToDPI(LayerKopfHoehe)));
        BtnOpenClose->setArrowType(Qt::UpArrow);
        PnSizing->show();
        LBFelder->show();
    }
    if (shown)
        setUpdatesEnabled(true);
}

void TFraLayer::BtnOpenCloseClick() { SetClosed(!FClosed); }

// ---------------------------------------------------------------- active

void TFraLayer::SetActive(bool Value)
{
    // Returning on no change keeps a row from saving or restoring its selection twice.
    if (Value == FActive)
        return;
    FActive = Value;
    PnLayer->SetColor(Value ? clActiveCaption : clBtnFace);
    TxtName->setEnabled(Value);
    // The edit helper's selection belongs to the page shown: a layer of
    // another page (made, or activated before its page is shown) neither
    // takes it nor hands it over.
    if (Layers() && EditHelper) {
        // Saving and restoring happen before every line is deselected; on activation
        // SelectRestored then marks the restored objects again.
        QStandardItemModel& lines = FLayer->ListBox();
        if (Value) {
            EditHelper->RestoreSelection(*FLayer);
        } else {
            EditHelper->SaveSelection(*FLayer);
            EditHelper->ClearSelBuffer();
        }
        for (int line = 0; line < lines.rowCount(); ++line)
            SetLayerLineSelected(lines, line, false);
        if (Value)
            SelectRestored(lines);
    }
    LBFelder->SelectionFromLines();
    // The inspector updates its layer buttons to the new active state.
    if (FrmFeldInspektor)
        FrmFeldInspektor->CheckLayerBtns();
}

void TFraLayer::SelectRestored(QStandardItemModel& Lines)
{
    // Every selected object is looked up among this layer's lines; objects without a line are
    // skipped.
    for (int32_t i = 0; i < EditHelper->SelCount(); ++i) {
        TFeldBasis* feld = EditHelper->GetSelItem(i);
        for (int line = 0; line < Lines.rowCount(); ++line) {
            if (LayerLineFeld(Lines, line) != feld)
                continue;
            feld->SetSelected(true);
            // Marks the object selected without selecting it again through the edit helper.
            feld->Select(false);
            SetLayerLineSelected(Lines, line, true);
        }
    }
    if (EditHelper->SelCount() > 0) {
        // The current object and the main window's commands follow the restored selection only
        // when something was selected.
        AktFeld = EditHelper->GetAktFeld();
        if (OnCheckItems)
            OnCheckItems();
    }
}

TLayers* TFraLayer::Layers() const
{
    // Non-null only while this row's layer belongs to the current layer set, so rows of other
    // pages do not act on it.
    return AktLayers && FLayer && AktLayers->IndexOfLayer(FLayer) >= 0 ? AktLayers : nullptr;
}

void TFraLayer::ActivateLayer()
{
    if (TLayers* layers = Layers())
        layers->ActivateLayer(FLayer);
}

void TFraLayer::PnLayerClick() { ActivateLayer(); }

void TFraLayer::LBFelderMouseDown() { ActivateLayer(); }

void TFraLayer::LBFelderSelected()
{
    ActivateLayer();
    // The selection buffer is taken from the list only when activation succeeded and this row is
    // the active one.
    if (FActive && EditHelper && FLayer)
        EditHelper->UpdateSelBuffer(FLayer->ListBox());
}

void TFraLayer::LBFelderDblClick(int32_t Line)
{
    // Lines outside the layer's list are ignored.
    if (!FLayer || Line < 0 || Line >= FLayer->ListBox().rowCount())
        return;
    if (EditHelper)
        EditHelper->EditFeld(LayerLineFeld(FLayer->ListBox(), Line));
}

// ----------------------------------------------------------- row height

bool TFraLayer::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == PnSizing)
        SizingMouse(Event);
    else if (Watched == PnLayer && Event->type() == QEvent::MouseButtonPress)
        PnLayerClick();
    // Events are always passed on, so the panels still get them.
    return QWidget::eventFilter(Watched, Event);
}

void TFraLayer::SizingMouse(QEvent* Event)
{
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        if (mouse->button() != Qt::LeftButton)
            return;
        FSizing = true;
        PnSizing->SetColor(clRed);
        // The press position inside the grip is kept as the reference for later moves.
        FDeltaY = int32_t(mouse->position().y());
        return;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        if (!FSizing || !(mouse->buttons() & Qt::LeftButton))
            return;
        // The height grows by how far the mouse has moved from the press point. Example: press at
        // y 3, move to y 13, height grows by 10; since the grip moves down with the row, the next
        // position is measured from the new bottom.
        const int32_t hoehe = height() + int32_t(mouse->position().y()) - FDeltaY;
        // Heights below the minimum are refused, and the row keeps its last allowed height.
        if (hoehe != height() && hoehe >= ScaleToDPI(LayerMinHoehe)) {
            setFixedHeight(hoehe);
            if (FLayer)
                FLayer->SetFrameHeight(hoehe);
        }
        return;
    }
    case QEvent::MouseButtonRelease:
        if (!FSizing)
            return;
        FSizing = false;
        PnSizing->SetColor(clBtnFace);
        // The list is repainted once after the drag ends.
        LBFelder->viewport()->update();
        return;
    default:
        return;
    }
}
