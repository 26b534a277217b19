#pragma once

// The object overview: a tool window docked at the main window's side with
// two pages, the tree of the document's objects grouped by kind and the
// layer panel (one row per layer of the page shown, top layer first) with
// the bar of layer commands. The document model fills the tree and the
// panel; this window is their user interface and publishes both while it
// exists.

#include <QDockWidget>
#include <QTreeView>

#include <cstdint>
#include <functional>
#include <memory>

class QStandardItemModel;
class QTabWidget;
class TExtDialog;
class TFeldBasis;
class TImgSpeedBtn;
class TLayer;
class TLayers;
class TLayoutWindow;
class TLumScrollBox;

// Hands an object to the main window's selection: added to (or toggled
// in) it, or alone with ClearSelBuffer; DoEdit opens its property dialog.
using TSelectField = std::function<void(TFeldBasis* Feld, bool ClearSelBuffer, bool DoEdit)>;

// The grab bar of a docked tool window, 12 pixels across. With the
// windows side by side (a dock site at the top or bottom) it stands at the
// window's left with a close button above a vertical grip; otherwise it
// runs along the top as a horizontal grip. Dragging it floats the object
// overview and moves it; let go over its panel it docks again. A double
// click floats or docks it.
class TMyDockTree : public QWidget {
public:
    static constexpr int32_t FGrabberSize = 12;

    explicit TMyDockTree(QDockWidget* Dock);

    bool SideBySide() const { return FSideBySide; }
    void SetSideBySide(bool Value);
    // The close button's place (only drawn side by side).
    QRect CloseRect() const;
    void PaintDockFrame(QPainter& Canvas, const QRect& R) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    QDockWidget* FDock;
    bool FSideBySide = false;
    bool FDragging = false;
    QPoint FPressPos;
    QPoint FDragOffset;
};

// The object tree: nodes of the current layer's objects in the text
// colour, of other layers in grey; clicks select objects, a double click
// opens one.
class TFeldBaum : public QTreeView {
public:
    explicit TFeldBaum(QWidget* Parent);

    // The object of a node, null for a kind's node.
    static TFeldBasis* FeldOf(const QModelIndex& Index);
    std::function<void(TFeldBasis* Feld, Qt::KeyboardModifiers Modifiers)> OnFeldClick;
    std::function<void(TFeldBasis* Feld)> OnFeldDblClick;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    bool viewportEvent(QEvent* Event) override;

private:
    // The mouse state of the last press.
    Qt::MouseButtons FPressButtons;
    Qt::KeyboardModifiers FPressModifiers;
    bool FDoubleClick = false;
};

class TFrmFeldInspektor : public QDockWidget {
public:
    explicit TFrmFeldInspektor(QWidget* Parent = nullptr);
    ~TFrmFeldInspektor() override;

    // Docks the window into DockPanel, filling it, and shows it.
    void DockToMain(QWidget* DockPanel);
    // Activates NewLayer, rebuilds the panel and, when given, copies every
    // object of FieldsFromLayer onto NewLayer.
    void AddLayer(TLayer* NewLayer, TLayer* FieldsFromLayer);
    // Deletes the layer, activating NewAktLayer or a neighbour.
    void DeleteLayer(TLayer* DelLayer, TLayer* NewAktLayer);
    void CheckLayerBtns();
    // Empties the tree before a document is loaded.
    void ClearAll();
    // Refreshes the rows and the texts of the calendar text nodes, which
    // show the month shown.
    void UpdateInfos();

    bool Floating() const { return isWindow(); }
    // Floats the window at its place, or docks it back into its panel.
    void Abdocken();
    void Andocken();
    void Umschalten();
    // A floating window let go with the mouse at Global docks when that
    // point lies over its panel or close beside it.
    void LosgelassenBei(QPoint Global);

    TLayoutWindow* Preview() const { return FPreview; }
    void SetPreview(TLayoutWindow* Value) { FPreview = Value; }
    TSelectField OnSelectField;

    // The layer commands, on the current layer.
    void BtnLayerNewClick();
    void BtnLayerEditClick();
    void BtnLayerDupClick();
    void BtnLayerTopClick();
    void BtnLayerUpClick();
    void BtnLayerDownClick();
    void BtnLayerBottomClick();
    void BtnLayerDelClick();
    // A click (with its modifiers) or a double click on an object node.
    void TVFelderClick(TFeldBasis* Feld, Qt::KeyboardModifiers Modifiers);
    void TVFelderDblClick(TFeldBasis* Feld);

    // Controls.
    QTabWidget* PageControl1;
    QWidget* TSFeldInspektor;
    QWidget* TSEbenen;
    TFeldBaum* TVFelder;
    TLumScrollBox* SBEbenen;
    QWidget* PnEbenenBtns;
    TImgSpeedBtn* BtnLayerNew;
    TImgSpeedBtn* BtnLayerEdit;
    TImgSpeedBtn* BtnLayerDup;
    TImgSpeedBtn* BtnLayerTop;
    TImgSpeedBtn* BtnLayerUp;
    TImgSpeedBtn* BtnLayerDown;
    TImgSpeedBtn* BtnLayerBottom;
    TImgSpeedBtn* BtnLayerDel;
    TMyDockTree* Titel;
    std::unique_ptr<TExtDialog> DlgDoppelterName;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    class TEbenenPanel;
    void CreateControls();
    void PageControl1Change();
    // The current layer's row scrolled into view.
    void ScrollAktLayer();
    void MoveLayer(void (TLayers::*Move)(TLayer*));
    void RepaintPage() const;
    // Empties the tree; the objects shown forget their nodes.
    void NodesLoesen();

    std::unique_ptr<QStandardItemModel> FModel;
    std::unique_ptr<TEbenenPanel> FPanel;
    TLayoutWindow* FPreview = nullptr;
    QWidget* FDockPanel = nullptr;
};

// The object overview, while it exists.
extern TFrmFeldInspektor* FrmFeldInspektor;
