#pragma once

// One row of the layer panel: the layer's head with its name and the
// toggles visible and printable, the list of its objects (top object
// first) in which objects are selected, reordered by drag and drop or by
// the object menu, moved or copied to another layer, edited and deleted,
// and a handle below that sets the row's height. The layer keeps the
// row's height and closed state, so they survive a rebuild of the panel.

#include "document/layer.h"

#include <QListView>
#include <QWidget>

#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class QStandardItemModel;
class QToolButton;
class TCustomSpeedBtn;
class TImgSpeedBtn;
class TLayers;
class TLumPanel;

// The height of a row's head, and so of a closed row; the height of the
// sizing handle; the least height the handle gives a row.
constexpr int32_t LayerKopfHoehe = 32;
constexpr int32_t LayerGriffHoehe = 6;
constexpr int32_t LayerMinHoehe = 80;
constexpr int32_t LayerZeilenHoehe = 18;

class TFraLayer;

// The page of the layer list shown, for the undo steps; 0 without one.
int32_t AktSeitenID();

// The list of a row: multi-select, lines drawn by the row, dragging to
// the lists of rows. Its selection mirrors the lines' selected flags.
class TLayerListView : public QListView {
public:
    explicit TLayerListView(QWidget* Parent);

    // The row the list belongs to.
    TFraLayer* Row() const;
    // Every line whose selected flag is set is selected in the view.
    void SelectionFromLines();
    bool Syncing() const { return FSyncing; }

protected:
    void startDrag(Qt::DropActions Actions) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void selectionChanged(const QItemSelection& Selected, const QItemSelection& Deselected) override;

private:
    bool FSyncing = false;
};

class TFraLayer : public QWidget, public TLayerFrame {
public:
    explicit TFraLayer(QWidget* AOwner = nullptr);
    ~TFraLayer() override;

    void SetLayer(TLayer* Layer);
    TLayer* Layer() const { return FLayer; }
    void SetSichtbar(bool Sichtbar);
    void SetDruckbar(bool Druckbar);
    bool Closed() const { return FClosed; }
    void SetClosed(bool Value);

    // The layer's side.
    bool Active() const override { return FActive; }
    void SetActive(bool Value) override;
    int32_t Height() const override { return height(); }
    void LayerChanged() override;
    void UpdateList() override;

    // The event handlers of the row.
    void BtnOpenCloseClick();
    void PnLayerClick();
    void LBFelderMouseDown();
    void LBFelderSelected();
    void LBFelderDblClick(int32_t Line);
    // A drop of Source's selected lines at Pos of this row's list.
    void LBFelderDragDrop(TLayerListView* Source, QPoint Pos);
    void PMFelderPopup();
    void MIMoveTopClick();
    void MIMoveUpClick();
    void MIMoveDownClick();
    void MIMoveBottomClick();
    void MIVerschiebenClick(TLayer* ToLayer);
    void MIDuplizierenClick(TLayer* ToLayer);
    void MIObjBearbeitenClick();
    void MIObjLoeschenClick();

    // Controls.
    TLumPanel* PnLayer = nullptr;
    TImgSpeedBtn* BtnSichtbar;
    TImgSpeedBtn* BtnDruckbar;
    QToolButton* BtnOpenClose;
    QLabel* TxtName;
    TLayerListView* LBFelder;
    TLumPanel* PnSizing = nullptr;
    QMenu* PMFelder;
    QAction* MIMoveTop;
    QAction* MIMoveUp;
    QAction* MIMoveDown;
    QAction* MIMoveBottom;
    QMenu* MIVerschieben;
    QMenu* MIDuplizieren;
    QAction* MIObjBearbeiten;
    QAction* MIObjLoeschen;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void CreateControls();
    void CreateMenu();
    void BtnSichtbarChanged(bool Down, bool Clicked);
    void BtnDruckbarChanged(bool Down, bool Clicked);
    // The page's layer list that holds the row's layer, null when none.
    TLayers* Layers() const;
    void ActivateLayer();
    // Marks the restored selection's objects and lines; the first becomes
    // the current object.
    void SelectRestored(QStandardItemModel& Lines);
    // The selected lines' count and the first of them (-1 when none).
    int32_t SelectedLines(int32_t& First) const;
    void Refill();
    void RepaintPage() const;
    void Post(int Msg) const;
    void SizingMouse(QEvent* Event);

    TLayer* FLayer = nullptr;
    bool FClosed = false;
    bool FActive = false;
    int32_t FDeltaY = 0;
    bool FSizing = false;
    bool FKlick = false;
};
