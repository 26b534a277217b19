#pragma once

#include "base/obj_pool.h"
#include "calendar_data/kalender_dateien.h"
#include "platform/vcl/text_compare.h"

#include <algorithm>
#include <cstdint>
#include <memory>

// The two indexes of a calendar list whose items are referred to by id
// (appointment groups and kinds, persons, resources): one sorted by IntID
// that owns the items, one sorted by Name (ignoring case, as the user's
// locale sorts) that only refers to them. T has IntID() and, unless the
// index is given its own name order and display text, Name().
template <class T>
class TIdIndex {
public:
    using TNamenVergleich = int (*)(T* Item1, T* Item2);
    using TItemText = QString (*)(T* Item);

    TIdIndex() : TIdIndex(VergleicheNamen, ItemName) {}
    TIdIndex(TNamenVergleich NamenVergleich, TItemText Text)
        : FIntIDs(VergleicheIDs, Text, true, false), FNamen(NamenVergleich, Text, false, false)
    {
    }

    int Count() const { return FIntIDs.Count(); }
    // The items in id order and in name order.
    const TList<T>& NachID() const { return FIntIDs.List(); }
    const TList<T>& NachName() const { return FNamen.List(); }
    T* Items(int Index) const { return FIntIDs[Index]; }

    // The id of the last item in id order plus 1; 1 for an empty list.
    // Past the largest id the ids wrap round rather than overflow.
    int32_t NaechsteID() const
    {
        const T* letzte = FIntIDs.Last();
        return static_cast<int32_t>(letzte ? static_cast<uint32_t>(letzte->IntID()) + 1u : 1u);
    }
    // The item with that id, nullptr when there is none.
    T* FindID(int32_t IntID) const
    {
        const auto& liste = FIntIDs.List();
        const auto it = std::lower_bound(liste.begin(), liste.end(), IntID,
                                         [](const T* item, int32_t id) { return item->IntID() < id; });
        return it != liste.end() && (*it)->IntID() == IntID ? *it : nullptr;
    }

    T* Add(std::unique_ptr<T> Item)
    {
        T* neu = Item.get();
        FIntIDs.Add(std::move(Item));
        FNamen.Add(neu);
        return neu;
    }
    // Takes the item out of both indexes and frees it.
    void Delete(T* Item)
    {
        FNamen.RemoveItem(Item);
        FIntIDs.DeleteItem(Item);
    }
    void Clear()
    {
        FNamen.RemoveAll();
        FIntIDs.Clear();
    }
    // Puts the name order right again after names were changed.
    void SortNamen() { FNamen.Sort(); }
    // While a block is read, adding appends; switching sorting on sorts.
    void SetSorted(bool Value)
    {
        FIntIDs.SetSorted(Value);
        FNamen.SetSorted(Value);
    }

private:
    static int VergleicheIDs(T* Item1, T* Item2)
    {
        return (Item1->IntID() > Item2->IntID()) - (Item1->IntID() < Item2->IntID());
    }
    static int VergleicheNamen(T* Item1, T* Item2) { return AnsiCompareText(Item1->Name(), Item2->Name()); }
    static QString ItemName(T* Item) { return Item->Name(); }

    TObjPool<T> FIntIDs;
    TObjPool<T> FNamen;
};

// A calendar data list of such items, read and written in id order; T is
// made from a reader (its item record) and writes itself.
template <class T>
class TIdKalenderListe : public TKalenderListe {
public:
    // The items in id order.
    int Count() const { return FIndex.Count(); }
    T* Items(int Index) const { return FIndex.Items(Index); }
    // The item with that id, nullptr when there is none.
    T* FindID(int32_t IntID) const { return FIndex.FindID(IntID); }
    // The items in name order.
    const TList<T>& NachName() const { return FIndex.NachName(); }
    // Restores the name order after items were renamed: lists filled from
    // it and the binary insertion of new items rely on it.
    void SortNamen() { FIndex.SortNamen(); }

protected:
    using TKalenderListe::TKalenderListe;
    // A list whose name index sorts and shows its items its own way.
    TIdKalenderListe(TKalenderListeArt Art, int32_t& VersionGlobal, typename TIdIndex<T>::TNamenVergleich NamenVergleich,
                     typename TIdIndex<T>::TItemText Text)
        : TKalenderListe(Art, VersionGlobal), FIndex(NamenVergleich, Text)
    {
    }

    void Leeren() override { FIndex.Clear(); }
    void SortierungAus() override { FIndex.SetSorted(false); }
    void SortierungEin() override { FIndex.SetSorted(true); }
    void ReadItem(TReader& Reader) override { FIndex.Add(std::make_unique<T>(Reader)); }
    int32_t ItemCount() const override { return FIndex.Count(); }
    void WriteItems(TWriter& Writer) override
    {
        for (const T* item : FIndex.NachID())
            item->Write(Writer);
    }

    TIdIndex<T> FIndex;
};
