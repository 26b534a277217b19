#pragma once

// The object list: owns every layout object of the document, keeps them
// sorted by ID, numbers new ones, makes objects from their type tags when
// a file or the clipboard is read, clones and copies them, and keeps the
// root nodes of the object overview, one per kind.

#include "document/feld_types.h"
#include "platform/vcl/vcl_object.h"

#include <functional>
#include <memory>
#include <vector>

class QStandardItem;
class QStandardItemModel;
class TFeldBasis;
class TLayoutBasisSeite;
class TPreviewBase;
class TReader;
class TStream;
class TWriter;

class TFelder : public TObject {
public:
    explicit TFelder(TPreviewBase* Preview);
    ~TFelder() override;
    TFelder(const TFelder&) = delete;
    TFelder& operator=(const TFelder&) = delete;

    // The replaceable operations, in their order. The calendar list
    // handles its own kinds in the factories and passes the rest on.
    //
    // An old text object read may be replaced by another object here.
    virtual void ConvertOldText(std::unique_ptr<TFeldBasis>& Feld);
    // The object-list record; the objects read before a failure stay.
    virtual void _Read(TReader& Reader);
    // Puts an object of a file without layer records on the active layer.
    virtual void AddToLayer(TFeldBasis* Feld);
    // Null for null and for kinds this list does not make.
    virtual std::unique_ptr<TFeldBasis> CloneFeld(const TFeldBasis* Feld) const;
    virtual std::unique_ptr<TFeldBasis> CopyFeld(const TFeldBasis* Feld, float DeltaX, float DeltaY) const;
    // Raises "Unbekannter Feldtyp!" for a tag this list does not make.
    virtual std::unique_ptr<TFeldBasis> CreateFeld(int32_t FldID) const;
    // The overview root of the kind, made on first use; null without one.
    virtual QStandardItem* GetTypeNode(TFeldType FeldType);

    int32_t Count() const { return int32_t(FObjekte.size()); }
    // The object at Index in ID order.
    TFeldBasis* Items(int32_t Index) const { return FObjekte[size_t(Index)].get(); }
    // Numbers an object without ID and inserts it before the objects of
    // the same or a higher ID.
    TFeldBasis* Add(std::unique_ptr<TFeldBasis> Feld);
    int32_t GetNextID() const;
    // The first object with the ID, null when none.
    TFeldBasis* Find(int32_t ID) const;
    // Takes the object out without freeing it; its overview node stays.
    std::unique_ptr<TFeldBasis> FindAndRemove(int32_t ID);
    // Removes the overview node and takes the object out.
    std::unique_ptr<TFeldBasis> Remove(TFeldBasis* Feld);
    // Removes the overview node, lets the object tidy up and frees it.
    void Delete(TFeldBasis* Feld);
    // The clone joins the list with the ID of the object it stands for.
    TFeldBasis* CloneAndAddFeld(const TFeldBasis* Feld);
    // Frees every object; ClearingFelder is set meanwhile.
    void ClearList();
    void _Write(TWriter& Writer) const;
    // The object list of a layout file: as _Write, with the records of
    // objects that only layout files keep.
    void _WriteLayout(TWriter& Writer) const;
    // The block behind the filer part of a layout file: what those objects
    // keep there, in list order.
    void _WriteExtended(TStream& Stream) const;
    // The block after the filer part of old layout files: the metafiles of
    // graphics (before layout version 13) and the data of embedded objects.
    void _ReadExtended(TStream& Stream);

    // The walks over all objects, in ID order.
    void UpdateGruppen();
    void UpdateUsedResources();
    void RemoveImagePathInfos();
    void ResetTextChars();
    bool UseDatenquelle() const;

    // The objects on the page of that index, or in areas of that type
    // (across all pages); objects without area belong to none. The
    // deleting forms free the objects without BeforeDelete.
    bool FelderAufSeite(int32_t SeitenIndex) const;
    bool FelderAufSeite(const TLayoutBasisSeite& Seite) const;
    std::vector<TFeldBasis*> GetFelderAufSeite(int32_t SeitenIndex) const;
    std::vector<TFeldBasis*> GetFelderAufSeite(const TLayoutBasisSeite& Seite) const;
    void DeleteAufSeite(int32_t SeitenIndex);
    void DeleteAufSeite(const TLayoutBasisSeite& Seite);
    bool FelderAufBereich(int32_t Bereich) const;
    std::vector<TFeldBasis*> GetFelderAufBereich(int32_t Bereich) const;
    void DeleteAufBereich(int32_t Bereich);

    TPreviewBase* Preview() const { return FPreview; }

protected:
    // The index of the first object whose ID is not below ID.
    size_t LowerBound(int32_t ID) const;
    // Inserts in ID order with the ID the object bears, as read.
    TFeldBasis* Insert(std::unique_ptr<TFeldBasis> Feld);

private:
    void ReadOld(TReader& Reader);
    // Takes the object at Index out of the list.
    std::unique_ptr<TFeldBasis> Take(size_t Index);
    void DeleteWhere(const std::function<bool(const TFeldBasis&)>& Condition);

    TPreviewBase* FPreview;
    std::vector<std::unique_ptr<TFeldBasis>> FObjekte;
    // The objects' IDs in the same order, searched without touching the
    // objects; an object's ID does not change while it is in the list.
    std::vector<int32_t> FIDs;
};

// Called as an object list starts being read: the object kinds forget
// what they remembered of the last file. Set by the kinds at start-up.
extern std::function<void()> OnBeginReadFelder;

// True while the whole list is emptied: groups leave their members alone.
extern bool ClearingFelder;

// The program's one object list, registered by the main window.
void SetFelder(TFelder* Felder);
TFelder* GetFelder();

// For a picture, metafile graphic or embedded object a free-standing
// object of the same class with its values; null for other kinds.
std::unique_ptr<TFeldBasis> CopyBildFeld(const TFeldBasis* Feld);

// The overview roots: a root with its key ordered among the others (after
// those with the same key), the object's node taken out with a root left
// empty, and every kind's root forgotten.
QStandardItem* AddInspektorTypeNode(const QString& Caption, int32_t SortKey, int32_t ImageIndex);
// The kind's cached root (null when none). Lists that add kinds keep their
// roots here, so that removing a root's last object forgets it.
QStandardItem* InspektorTypeNode(TFeldType Kind);
void SetInspektorTypeNode(TFeldType Kind, QStandardItem* Node);
void RemoveInspektorNode(TFeldBasis* Feld);
void ClearInspektorTypeNodes();
// Empties the overview's model: the objects listed forget their nodes
// first (a node kept would later be removed from a model that no longer
// holds it), then every kind's root is forgotten.
void ClearInspektorTree(QStandardItemModel& Model);
