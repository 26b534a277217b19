#pragma once

// One layer of a page: an ID, a name, the flags visible and printable, and
// the layer's objects in painting order (bottom first). The object list
// owns the objects; a layer only refers to them. The layer's lines for the
// layer panel's list box are a model of its own, top object first, so the
// list-box operations work without the panel.

#include "document/feld_types.h"
#include "platform/gdiplus/gp_types.h"
#include "platform/vcl/vcl_object.h"

#include <QStandardItemModel>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TFeldBasis;
class TLayer;
class TLayoutBasisSeite;
class TLayoutBereich;
class TMyGraphics;
class TPreviewBase;
class TReader;
class TWriter;

// The data roles of a layer's list-box lines: the object (a pointer) and
// whether the line is selected (a Boolean). Every line shows "X".
constexpr int LayerFeldRole = Qt::UserRole + 1;
constexpr int LayerSelectedRole = Qt::UserRole + 2;

// The layer's row in the layer panel, as the layer uses it.
class TLayerFrame {
public:
    virtual ~TLayerFrame() = default;
    virtual bool Active() const = 0;
    virtual void SetActive(bool Value) = 0;
    // The row's height in the panel, in pixels.
    virtual int32_t Height() const = 0;
    // The layer's name, flags or row height changed.
    virtual void LayerChanged() = 0;
    // Redraws the list box.
    virtual void UpdateList() = 0;
};

// The layer panel registers its row maker at start-up; without it layers
// have no row and are never active.
using TLayerFrameFactory = std::function<std::unique_ptr<TLayerFrame>(TLayer& Layer)>;
void SetLayerFrameFactory(TLayerFrameFactory Factory);

class TLayer : public TObject {
public:
    TLayer(TPreviewBase* Preview, const QString& Name);
    // Reads the layer record after its entry marker; objects the list does
    // not know, or that already lie on a layer or in a group, are skipped.
    TLayer(TPreviewBase* Preview, TReader& Reader);
    ~TLayer() override;
    TLayer(const TLayer&) = delete;
    TLayer& operator=(const TLayer&) = delete;

    void Write(TWriter& Writer) const;

    // Objects.
    int32_t Count() const { return int32_t(FFelder.size()); }
    TFeldBasis* GetFeld(int32_t Index) const { return FFelder[size_t(Index)]; }
    TFeldBasis* First() const { return FFelder.empty() ? nullptr : FFelder.front(); }
    TFeldBasis* Last() const { return FFelder.empty() ? nullptr : FFelder.back(); }
    const std::vector<TFeldBasis*>& Felder() const { return FFelder; }
    int32_t IndexOfFeld(const TFeldBasis* Feld) const;
    // The position of the object with Feld's ID, -1 when none.
    int32_t GetFeldIndex(const TFeldBasis* Feld) const;
    // Puts an object of the list directly below Before, or on top.
    void AddFeld(TFeldBasis* Feld, TFeldBasis* Before);
    // Hands a new object to the list, which numbers it, then places it.
    TFeldBasis* AddFeld(std::unique_ptr<TFeldBasis> Feld, TFeldBasis* Before);
    void InsertFeld(TFeldBasis* Feld, int32_t Index);
    void PutFeld(TFeldBasis* Feld, bool ToTop);
    void DelFeld(TFeldBasis* Feld);
    // Deletes every object of the layer from the list.
    void DelFelder();
    void CopyFields(const TLayer& FromLayer);
    void CopySelFields(const TLayer& FromLayer);
    void MoveFelder(TLayer& FromLayer, bool ToTop);
    // Reorders the objects of the lines selected in Source.
    void MoveFelder(QStandardItemModel& Source, int32_t InsertIdx);
    // Moves the objects of the lines selected in FromLayer's Source here.
    void MoveFelder(TLayer& FromLayer, QStandardItemModel& Source, int32_t InsertIdx);
    void UpdateFelder(const std::vector<int32_t>& Felder);
    void UpdateFelderSort(const std::vector<int32_t>& FelderIDs);
    void UpdateSelFelder(const std::vector<int32_t>& FelderIDs);
    void SelectFeld(TFeldBasis* Feld);

    // Order.
    void MoveToFirst(TFeldBasis* AktFeld);
    void MoveToLast(TFeldBasis* AktFeld);
    void MoveToPrev(TFeldBasis* AktFeld);
    void MoveToNext(TFeldBasis* AktFeld);
    void MoveDown(QStandardItemModel& ListBox);
    void MoveUp(QStandardItemModel& ListBox);
    TFeldBasis* Next(TFeldBasis* AktFeld) const;
    TFeldBasis* Prev(TFeldBasis* AktFeld) const;

    // Hits in area coordinates; a click on a stack cycles downwards.
    TFeldBasis* IsHit(int32_t X, int32_t Y, TFeldBasis* AktFeld) const;
    TFeldBasis* IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich, TFeldBasis* AktFeld) const;
    TFeldBasis* IsHit(int32_t X, int32_t Y, const TLayoutBereich* AktBereich1, const TLayoutBereich* AktBereich2,
                      TFeldBasis* AktFeld) const;
    TFeldBasis* IsHit(int32_t X, int32_t Y, TFeldTypes FeldTypes, TFeldBasis* AktFeld) const;

    // Painting.
    void Paint(TMyGraphics& Graphics);
    void Paint(TMyGraphics& Graphics, const TLayoutBereich* AktBereich);
    void Paint(TMyGraphics& Graphics, const TLayoutBereich* AktBereich, TFeldTypes NurFeldTypes);
    void Paint(TMyGraphics& Graphics, const TLayoutBasisSeite* AktSeite);
    void PaintBackground(TMyGraphics& Graphics, const TLayoutBereich* AktBereich);
    void PaintForeground(TMyGraphics& Graphics, const TLayoutBereich* AktBereich);
    void PaintMarks(bool Drehen);
    void PaintMarks(const TLayoutBereich* AktBereich, bool Drehen);
    void CreateMoveBitmaps(TMyGraphics& Graphics);
    void FreeMoveBitmaps();
    void PaintMoveBitmaps(TMyGraphics& Graphics, int32_t Zoom);
    void PaintMoveBitmaps(TMyGraphics& Graphics, const TLayoutBereich* AktBereich, int32_t Zoom);
    // Appends the layer's objects to the zoom queue.
    void FillZoomList(std::vector<TFeldBasis*>& ZoomList) const;

    void GetAlignLines(float AktLeft, float AktTop, float AktRight, float AktBottom, float& LeftS, float& LeftE,
                       float& TopS, float& TopE, float& RightS, float& RightE, float& BottomS,
                       float& BottomE) const;
    void AddInspektorNode(TFeldBasis* Feld);
    void FillInspektorTree();
    void FillListBox();
    void FillListBox(QStandardItemModel& ListBox) const;
    void UpdateFrame();
    QString StatusText() const;

    // Properties.
    int32_t LayerID() const { return FLayerID; }
    void SetLayerID(int32_t Value) { FLayerID = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value);
    bool Sichtbar() const { return FSichtbar; }
    void SetSichtbar(bool Value);
    bool Druckbar() const { return FDruckbar; }
    void SetDruckbar(bool Value);
    int32_t FrameHeight() const { return FFrameHeight; }
    void SetFrameHeight(int32_t Value);
    bool FrameClosed() const { return FFrameClosed; }
    void SetFrameClosed(bool Value) { FFrameClosed = Value; }
    bool Active() const { return FFrame && FFrame->Active(); }
    void SetActive(bool Value);
    TLayerFrame* Frame() const { return FFrame.get(); }
    TPreviewBase* Preview() const { return FPreview; }
    // The layer's saved selection, kept while another layer is active.
    const std::vector<TFeldBasis*>& SelFelder() const { return FSelFelder; }
    void SetSelFelder(const std::vector<TFeldBasis*>& Value) { FSelFelder = Value; }
    // The panel's list-box lines, top object first.
    QStandardItemModel& ListBox() { return FListBox; }

private:
    void CreateFrame();
    // Empties the object list; the objects that named this layer name none,
    // so none keeps a layer that may be freed before it.
    void ReleaseFelder();
    void InsertLine(int32_t Line, TFeldBasis* Feld);
    int32_t FindLine(const TFeldBasis* Feld) const;
    void Repaint();
    TFeldBasis* Hit(TFeldBasis* AktFeld, bool Remember, const std::function<bool(const TFeldBasis&)>& IsHitFeld) const;
    bool Paints() const;
    void PaintFliped(TMyGraphics& Graphics, TFeldBasis& Feld);

    int32_t FLayerID = 0;
    QString FName;
    bool FSichtbar = true;
    bool FDruckbar = true;
    std::vector<TFeldBasis*> FFelder;
    std::vector<TFeldBasis*> FSelFelder;
    TPreviewBase* FPreview;
    std::unique_ptr<TLayerFrame> FFrame;
    int32_t FFrameHeight = 160;
    bool FFrameClosed = false;
    QStandardItemModel FListBox;
};

// The line's object.
TFeldBasis* LayerLineFeld(const QStandardItemModel& ListBox, int32_t Line);
bool LayerLineSelected(const QStandardItemModel& ListBox, int32_t Line);
void SetLayerLineSelected(QStandardItemModel& ListBox, int32_t Line, bool Selected);
