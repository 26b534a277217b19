#pragma once

// Undo and redo of the layout's edits. Every editing command records what
// it is about to change (or, for a creation, what it has made) as a step:
// clones of objects, of an area, of the layout, of a page's grid or guide
// lines, or lists of object and layer IDs. The manager keeps the steps on
// two lists, limits the undo list, enables the two commands and describes
// the newest step. Playing a step back finds the live objects, layers and
// pages again by their IDs and puts its mirror on the other list.

#include "document/edit_helper.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class TFeldBasis;
class TFeldGruppe;
class TFuehrungslinie;
class TFuehrungslinien;
class TGitter;
class TLayer;
class TLayers;
class TLayoutBasis;
class TLayoutBasisSeite;
class TLayoutSeite;
class TLayoutBereich;
class TStringList;

enum TUndoAction : uint8_t {
    uaNoAction,
    uaFieldNew,
    uaFieldChanged,
    uaFieldDeleted,
    uaFldGroupNew,
    uaFldGroupChanged,
    uaFldGroupDeleted,
    uaFldGroupGrouped,
    uaFldGroupRemoved,
    uaSelGroupNew,
    uaSelGroupChanged,
    uaSelGroupDeleted,
    uaFieldsChanged,
    uaLayerNew,
    uaLayerChanged,
    uaLayerFields,
    uaLayerFldMoved,
    uaLayerFldCopied,
    uaLayerMoved,
    uaLayerDeleted,
    uaLayerDelMoved,
    uaLayoutChanged,
    uaPageChanged,
    uaRegionChanged,
    uaGridChanged,
    uaGuidelinesChanged,
    uaGuidelineNew,
    uaGuidelineChanged,
    uaGuidelineDeleted,
};

using TIDList = std::vector<int32_t>;

class TUndoItem {
public:
    TUndoItem(TUndoAction Aktion, const QString& Text) : FAction(Aktion), FText(Text) {}
    virtual ~TUndoItem() = default;
    TUndoItem(const TUndoItem&) = delete;
    TUndoItem& operator=(const TUndoItem&) = delete;

    TUndoAction Action() const { return FAction; }
    const QString& Text() const { return FText; }

private:
    TUndoAction FAction;
    QString FText;
};

// One object: the clone of its state, with its layer and place there.
class TUndoField : public TUndoItem {
public:
    TUndoField(TUndoAction Aktion, const QString& Text, std::unique_ptr<TFeldBasis> Feld);
    ~TUndoField() override;

    // The live object with the clone's ID takes the clone's values and
    // AktLayer.
    virtual void ChangeField(TLayer* AktLayer);
    // A new object made from the clone joins the object list with the
    // clone's ID.
    virtual TFeldBasis* CloneField();
    virtual void CloneFields(TFeldBasis* Feld);
    virtual void CopyFields(TLayer* AktLayer);
    // The live object is taken out of the object list and freed.
    virtual void DeleteField();
    virtual TFeldBasis* GetField();
    // The live objects the step names are all there.
    virtual bool Present() const;

    int32_t LayerID() const { return FLayerID; }
    int32_t LayerIdx() const { return FLayerIdx; }
    // The page of the clone's area in the page pool; 0 for a page outside
    // it, whose layers are the shown ones.
    int32_t SeitenID() const { return FSeitenID; }
    TFeldBasis* Feld() const { return FFeld.get(); }

private:
    int32_t FSeitenID = 0;
    int32_t FLayerID = 0;
    int32_t FLayerIdx = 0;
    std::unique_ptr<TFeldBasis> FFeld;
};

using TUndoEntries = std::vector<std::unique_ptr<TUndoField>>;

// An entry of a step for Feld: a group as a nested group step, any other
// object as a clone.
std::unique_ptr<TUndoField> MakeUndoEntry(TUndoAction Aktion, const TFeldBasis& Feld);

// A group object: the group's clone without members, and an entry per
// direct member.
class TUndoFieldGroup : public TUndoField {
public:
    TUndoFieldGroup(TUndoAction Aktion, const QString& Text, const TFeldBasis& Gruppe);

    void AddField(const TFeldBasis& Feld);
    const TUndoEntries& Felder() const { return FFelder; }

    void ChangeField(TLayer* AktLayer) override;
    TFeldBasis* CloneField() override;
    void CloneFields(TFeldBasis* Feld) override;
    void CopyFields(TLayer* AktLayer) override;
    void DeleteField() override;
    TFeldBasis* GetField() override;
    bool Present() const override;

private:
    TUndoEntries FFelder;
};

// Several selected objects, kept by ascending layer position.
class TUndoGroup : public TUndoItem {
public:
    TUndoGroup(TUndoAction Aktion, const QString& Text) : TUndoItem(Aktion, Text) {}
    TUndoGroup(TUndoAction Aktion, const QString& Text, const std::vector<TFeldBasis*>& Gruppe);
    void AddField(const TFeldBasis& Feld);
    const TUndoEntries& Gruppe() const { return FGruppe; }

private:
    TUndoEntries FGruppe;
};

// Several objects, in the order they were added.
class TUndoFields : public TUndoItem {
public:
    TUndoFields(TUndoAction Aktion, const QString& Text) : TUndoItem(Aktion, Text) {}
    TUndoFields(TUndoAction Aktion, const QString& Text, const std::vector<TFeldBasis*>& Felder);
    void AddField(const TFeldBasis& Feld);
    const TUndoEntries& Felder() const { return FFelder; }

private:
    TUndoEntries FFelder;
};

class TUndoLayer : public TUndoItem {
public:
    TUndoLayer(TUndoAction Aktion, const QString& Text, int32_t SeitenID, int32_t LayerID)
        : TUndoItem(Aktion, Text), FSeitenID(SeitenID), FLayerID(LayerID)
    {
    }
    int32_t SeitenID() const { return FSeitenID; }
    int32_t LayerID() const { return FLayerID; }

private:
    int32_t FSeitenID;
    int32_t FLayerID;
};

class TUndoLayerNew : public TUndoLayer {
public:
    TUndoLayerNew(int32_t SeitenID, const TLayer& Layer, const TLayer* OldAktLayer);
    const QString& LayerName() const { return FLayerName; }
    int32_t OldAktLayer() const { return FOldAktLayer; }

private:
    QString FLayerName;
    int32_t FOldAktLayer;
};

class TUndoLayerChanged : public TUndoLayer {
public:
    // The text becomes "Ebene "name": " + Text.
    TUndoLayerChanged(const QString& Text, int32_t SeitenID, const TLayer& Layer);
    // A mirror carries the played step's whole text.
    struct TKeepText {};
    TUndoLayerChanged(TKeepText, const QString& FullText, int32_t SeitenID, const TLayer& Layer);
    const QString& LayerName() const { return FLayerName; }
    bool LayerSichtbar() const { return FSichtbar; }
    bool LayerDruckbar() const { return FDruckbar; }

private:
    QString FLayerName;
    bool FSichtbar;
    bool FDruckbar;
};

class TUndoLayerFields : public TUndoLayer {
public:
    TUndoLayerFields(int32_t SeitenID, const TLayer& Layer);
    const TIDList& Felder() const { return FFelder; }

private:
    TIDList FFelder;
};

class TUndoLayerFldMoved : public TUndoLayer {
public:
    TUndoLayerFldMoved(int32_t SeitenID, const TLayer& FromLayer, const TLayer& ToLayer);
    int32_t ToLayerID() const { return FToLayerID; }
    const TIDList& Source() const { return FSource; }
    const TIDList& Target() const { return FTarget; }

private:
    int32_t FToLayerID;
    TIDList FSource;
    TIDList FTarget;
};

class TUndoLayerFldCopied : public TUndoLayer {
public:
    // The objects the duplication put on top of ToLayer: the last Count.
    TUndoLayerFldCopied(int32_t SeitenID, const TLayer& FromLayer, const TLayer& ToLayer, int32_t Count);
    TUndoLayerFldCopied(const QString& Text, int32_t SeitenID, int32_t FromLayerID, const TLayer& ToLayer);
    void AddField(const TFeldBasis& Feld);
    const TUndoEntries& NeuFelder() const { return FNeuFelder; }
    int32_t FromLayerID() const { return FFromLayerID; }

private:
    TUndoEntries FNeuFelder;
    int32_t FFromLayerID;
};

class TUndoLayerMoved : public TUndoLayer {
public:
    TUndoLayerMoved(const TLayers& Layers, const TLayer& MovedLayer);
    const TIDList& Layer() const { return FLayer; }

private:
    TIDList FLayer;
};

class TUndoLayerDeleted : public TUndoLayer {
public:
    TUndoLayerDeleted(const TLayers& Layers, const TLayer& Layer);
    // The given text, no entries, no selection, empty name, flags off,
    // position -1.
    TUndoLayerDeleted(const QString& Text, const TLayers& Layers, const TLayer& Layer);
    void AddField(const TFeldBasis& Feld);
    const QString& LayerName() const { return FName; }
    bool LayerSichtbar() const { return FSichtbar; }
    bool LayerDruckbar() const { return FDruckbar; }
    int32_t LayerIdx() const { return FLayerIdx; }
    const TUndoEntries& Felder() const { return FFelder; }
    const TIDList& SelFelder() const { return FSelFelder; }

private:
    QString FName;
    bool FSichtbar = false;
    bool FDruckbar = false;
    int32_t FLayerIdx = -1;
    TUndoEntries FFelder;
    TIDList FSelFelder;
};

class TUndoLayerDelMoved : public TUndoLayer {
public:
    TUndoLayerDelMoved(const TLayers& Layers, const TLayer& DelLayer, const TLayer& ToLayer);
    const QString& LayerName() const { return FName; }
    bool LayerSichtbar() const { return FSichtbar; }
    bool LayerDruckbar() const { return FDruckbar; }
    int32_t LayerIdx() const { return FLayerIdx; }
    int32_t ToLayerID() const { return FToLayerID; }
    const TIDList& Source() const { return FSource; }
    const TIDList& Target() const { return FTarget; }
    const TIDList& SelFelder() const { return FSelFelder; }

private:
    QString FName;
    bool FSichtbar;
    bool FDruckbar;
    int32_t FLayerIdx;
    int32_t FToLayerID;
    TIDList FSource;
    TIDList FTarget;
    TIDList FSelFelder;
};

class TUndoLayout : public TUndoItem {
public:
    TUndoLayout(const QString& Text, const TLayoutBasis& Layout);
    ~TUndoLayout() override;
    const TLayoutBasis& Layout() const { return *FLayout; }

private:
    std::unique_ptr<TLayoutBasis> FLayout;
};

class TUndoPage : public TUndoItem {
public:
    TUndoPage(TUndoAction Aktion, std::unique_ptr<TLayoutBasisSeite> Seite);
    ~TUndoPage() override;
    const TLayoutBasisSeite& Seite() const { return *FSeite; }

private:
    std::unique_ptr<TLayoutBasisSeite> FSeite;
};

class TUndoRegion : public TUndoItem {
public:
    TUndoRegion(TUndoAction Aktion, std::unique_ptr<TLayoutBereich> Bereich);
    ~TUndoRegion() override;
    int32_t BlattArt() const { return FBlattArt; }
    int32_t SeitenIdx() const { return FSeitenIdx; }
    const TLayoutBereich& Bereich() const { return *FBereich; }

private:
    int32_t FBlattArt = 0;
    int32_t FSeitenIdx = 0;
    std::unique_ptr<TLayoutBereich> FBereich;
};

class TUndoGrid : public TUndoItem {
public:
    TUndoGrid(int32_t SeitenID, std::unique_ptr<TGitter> Gitter);
    ~TUndoGrid() override;
    int32_t SeitenID() const { return FSeitenID; }
    const TGitter& Gitter() const { return *FGitter; }

private:
    std::unique_ptr<TGitter> FGitter;
    int32_t FSeitenID;
};

class TUndoGuidelines : public TUndoItem {
public:
    TUndoGuidelines(int32_t SeitenID, std::unique_ptr<TFuehrungslinien> Linien);
    ~TUndoGuidelines() override;
    int32_t SeitenID() const { return FSeitenID; }
    const TFuehrungslinien& Linien() const { return *FLinien; }

private:
    std::unique_ptr<TFuehrungslinien> FLinien;
    int32_t FSeitenID;
};

class TUndoGline : public TUndoItem {
public:
    TUndoGline(TUndoAction Aktion, int32_t SeitenID, int32_t OldAktID, std::unique_ptr<TFuehrungslinie> Linie);
    TUndoGline(TUndoAction Aktion, const QString& Text, int32_t SeitenID, std::unique_ptr<TFuehrungslinie> Linie);
    ~TUndoGline() override;
    int32_t SeitenID() const { return FSeitenID; }
    int32_t OldAktID() const { return FOldAktID; }
    const TFuehrungslinie& Linie() const { return *FLinie; }

private:
    std::unique_ptr<TFuehrungslinie> FLinie;
    int32_t FSeitenID;
    int32_t FOldAktID;
};

// The main window's side of playback, set at start-up and called at once:
// the page whose layers become the shown layer list (before a layer step
// changes anything), the page the editor switches to (before a grid or
// guide-line step), the object overview deleting a layer (activating
// NewAktLayer, or the neighbour when null) and adding one (after
// FromLayer, on top when null).
extern std::function<void(TLayoutBasisSeite* Seite)> OnAktLayers;
extern std::function<void(TLayoutBasisSeite* Seite)> OnAktSeite;
extern std::function<void(TLayer* Layer, TLayer* NewAktLayer)> OnDeleteLayer;
extern std::function<void(TLayer* Layer, TLayer* FromLayer)> OnAddLayer;

class TUndoRedo : public TEditUndo {
public:
    explicit TUndoRedo(int32_t MaxUndo);
    ~TUndoRedo() override;
    TUndoRedo(const TUndoRedo&) = delete;
    TUndoRedo& operator=(const TUndoRedo&) = delete;

    void AddUndo(std::unique_ptr<TUndoItem> Item, bool ClearRedo);
    void AddRedo(std::unique_ptr<TUndoItem> Item);
    void UpdateActions();
    void Clear();
    TUndoAction GetUndoAction() const;
    TUndoAction GetRedoAction() const;
    QString GetUndoText() const;
    QString GetRedoText() const;
    // The descriptions from the newest step to the oldest.
    void FillUndoSteps(TStringList& Strings) const;
    void FillRedoSteps(TStringList& Strings) const;
    static QString GetItemText(const TUndoItem& Item);

    int32_t UndoCount() const { return int32_t(FUndoList.size()); }
    int32_t RedoCount() const { return int32_t(FRedoList.size()); }
    const TUndoItem* UndoItem(int32_t Index) const { return FUndoList[size_t(Index)].get(); }
    const TUndoItem* RedoItem(int32_t Index) const { return FRedoList[size_t(Index)].get(); }
    QAction* UndoAction() const { return FUndoAction; }
    void SetUndoAction(QAction* Value);
    QAction* RedoAction() const { return FRedoAction; }
    void SetRedoAction(QAction* Value);

    // Recording.
    void AddUndoNew(const QString& Text, const TFeldBasis& Feld, bool ClearRedo);
    void AddUndoChanged(const QString& Text, const TFeldBasis& Feld, bool ClearRedo);
    void AddUndoDeleted(const QString& Text, const TFeldBasis& Feld, bool ClearRedo);
    // One object alone as above, several as one step.
    void AddUndoNew(const QString& Text, const std::vector<TFeldBasis*>& Selected, bool ClearRedo) override;
    void AddUndoChanged(const QString& Text, const std::vector<TFeldBasis*>& Selected, bool ClearRedo) override;
    void AddUndoDeleted(const QString& Text, const std::vector<TFeldBasis*>& Selected, bool ClearRedo) override;
    void AddUndoSelGroupChanged(const QString& Text, const std::vector<TFeldBasis*>& Felder,
                                bool ClearRedo) override;
    // When the new group has been placed and has not yet taken Selected.
    void AddUndoGrouped(const TFeldBasis& Gruppe, const std::vector<TFeldBasis*>& Selected, bool ClearRedo) override;
    void AddUndoRemoved(const TFeldBasis& Gruppe, bool ClearRedo);
    void AddUndoFields(const QString& Text, const std::vector<TFeldBasis*>& Felder, bool ClearRedo);
    void AddUndoLayerNew(int32_t SeitenID, const TLayer& Layer, const TLayer* OldAktLayer, bool ClearRedo);
    void AddUndoLayerChanged(const QString& Text, int32_t SeitenID, const TLayer& Layer, bool ClearRedo);
    void AddUndoLayerFields(int32_t SeitenID, const TLayer& Layer, bool ClearRedo);
    void AddUndoLayerFldMoved(int32_t SeitenID, const TLayer& FromLayer, const TLayer& ToLayer, bool ClearRedo);
    // After the duplication: its Count copies lie on top of ToLayer.
    void AddUndoLayerFldCopied(int32_t SeitenID, const TLayer& FromLayer, const TLayer& ToLayer, int32_t Count,
                               bool ClearRedo);
    void AddUndoLayerMoved(const TLayers& Layers, const TLayer& MovedLayer, bool ClearRedo);
    void AddUndoLayerDeleted(const TLayers& Layers, const TLayer& Layer, bool ClearRedo);
    void AddUndoLayerDelMoved(const TLayers& Layers, const TLayer& DelLayer, const TLayer& ToLayer, bool ClearRedo);
    void AddUndoGrid(int32_t SeitenID, const TGitter& Gitter, bool ClearRedo);
    void AddUndoGuidelines(int32_t SeitenID, const TFuehrungslinien& Linien, bool ClearRedo);
    void AddUndoGuidelineNew(int32_t SeitenID, int32_t OldAktID, const TFuehrungslinie& Linie, bool ClearRedo);
    void AddUndoGuidelineChanged(const QString& Text, int32_t SeitenID, const TFuehrungslinie& Linie,
                                 bool ClearRedo);
    void AddUndoGuidelineDeleted(int32_t SeitenID, int32_t OldAktID, const TFuehrungslinie& Linie, bool ClearRedo);
    void AddUndoLayout(const QString& Text, const TLayoutBasis& Layout, bool ClearRedo);
    void AddUndoPage(const TLayoutBasisSeite& Seite, bool ClearRedo);
    void AddUndoRegion(const TLayoutBereich& Bereich, bool ClearRedo);

    // Playback of the newest step of the undo (Undo…, GetUndo…) or redo
    // list. A step naming a page, layer or object that is gone is dropped
    // and nothing else changes. The Get… operations return the object
    // restored, null when it is gone afterwards.
    TFeldBasis* GetUndoFieldNew();
    TFeldBasis* GetRedoFieldNew();
    TFeldBasis* GetUndoFieldChanged();
    TFeldBasis* GetRedoFieldChanged();
    TFeldBasis* GetUndoFieldDeleted();
    TFeldBasis* GetRedoFieldDeleted();
    TFeldBasis* GetUndoFldGroupNew();
    TFeldBasis* GetRedoFldGroupNew();
    TFeldBasis* GetUndoFldGroupChanged();
    TFeldBasis* GetRedoFldGroupChanged();
    TFeldBasis* GetUndoFldGroupDeleted();
    TFeldBasis* GetRedoFldGroupDeleted();
    void GetUndoFldGroupGrouped(std::vector<TFeldBasis*>& SelBuffer) override;
    TFeldBasis* GetRedoFldGroupGrouped();
    TFeldBasis* GetUndoFldGroupRemoved();
    void GetRedoFldGroupRemoved(std::vector<TFeldBasis*>& SelBuffer) override;
    void UndoGroupNew(std::vector<TFeldBasis*>& SelBuffer) override;
    void RedoGroupNew(std::vector<TFeldBasis*>& SelBuffer) override;
    void UndoGroupChanged(std::vector<TFeldBasis*>& SelBuffer) override;
    void RedoGroupChanged(std::vector<TFeldBasis*>& SelBuffer) override;
    void UndoGroupDeleted(std::vector<TFeldBasis*>& SelBuffer) override;
    void RedoGroupDeleted(std::vector<TFeldBasis*>& SelBuffer) override;
    void UndoFieldsChanged();
    void RedoFieldsChanged();
    void UndoLayerNew();
    void RedoLayerNew();
    void UndoLayerChanged();
    void RedoLayerChanged();
    void UndoLayerFields();
    void RedoLayerFields();
    void UndoLayerFldMoved();
    void RedoLayerFldMoved();
    void UndoLayerFldCopied();
    void RedoLayerFldCopied();
    void UndoLayerMoved();
    void RedoLayerMoved();
    void UndoLayerDeleted();
    void RedoLayerDeleted();
    void UndoLayerDelMoved();
    void RedoLayerDelMoved();
    void UndoLayout();
    void RedoLayout();
    void UndoRegion();
    void RedoRegion();
    void UndoGrid();
    void RedoGrid();
    void UndoGuidelines();
    void RedoGuidelines();
    void UndoGuidelineNew();
    void RedoGuidelineNew();
    void UndoGuidelineChanged();
    void RedoGuidelineChanged();
    void UndoGuidelineDeleted();
    void RedoGuidelineDeleted();

private:
    using TList = std::vector<std::unique_ptr<TUndoItem>>;
    // The newest step of the list, when it is of class T.
    template <class T>
    T* Top(const TList& List) const;
    // Frees the newest step of the list and updates the actions.
    void Drop(TList& List);
    // The mirror: onto the redo list for an undo, recorded for a redo.
    void Mirror(bool Undo, std::unique_ptr<TUndoItem> Item);

    TFeldBasis* FieldStep(bool Undo);
    TFeldBasis* FldGroupStep(bool Undo);
    void SelGroupChanged(bool Undo, std::vector<TFeldBasis*>& SelBuffer);
    void FieldsChanged(bool Undo);
    void LayerNew(bool Undo);
    void LayerChanged(bool Undo);
    void LayerFields(bool Undo);
    void LayerFldMoved(bool Undo);
    void LayerMoved(bool Undo);
    void LayoutStep(bool Undo);
    void RegionStep(bool Undo);
    // The grid or the guide lines of the step's page swapped with the
    // step's copy, the page shown first.
    template <typename TStep, typename TZustand>
    void SeitenZustandStep(bool Undo, TZustand* (TLayoutSeite::*Zustand)() const,
                           const TZustand& (TStep::*Gespeichert)() const);
    void GuidelineChanged(bool Undo);
    // Undo of a new line and redo of a deleted one take the line away;
    // the other two put it back.
    void GuidelineAway(bool Undo);
    void GuidelineBack(bool Undo);

    TList FUndoList;
    TList FRedoList;
    int32_t FMaxUndo;
    QAction* FUndoAction = nullptr;
    QAction* FRedoAction = nullptr;
};

// The program's undo manager (limit 100); InitUndoRedo makes it and
// registers it with the edit helper, DoneUndoRedo frees it.
extern TUndoRedo* UndoRedo;
void InitUndoRedo();
void DoneUndoRedo();
