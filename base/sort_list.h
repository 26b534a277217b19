#pragma once

#include "base/list_common.h"
#include "platform/vcl/list.h"
#include "platform/vcl/string_list.h"
#include "platform/vcl/vcl_object.h"

#include <QStandardItemModel>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <vector>

// A list of references to plain heap records (not objects) with an optional
// compare function, keyed lookup, display texts and a rule for freeing its
// items. It never copies the records; an owning list frees them: with the
// FreeItem function when there is one, else with the freeing method, else
// by the ClearString function followed by releasing the record.
template <class T>
class TSortList : public TList<T> {
public:
    using TList<T>::Count;
    using TSortListCompare = int (*)(T* Item1, T* Item2, uint32_t Data);
    using TSortListGetString = QString (*)(T* Item);
    using TSortListClearString = void (*)(T* Item);
    using TSortListFreeItem = void (*)(T*& Item);
    using TSortListCloneItem = T* (*)(T* Item);
    using TSortListDelete = bool (*)(T* Item);
    using TSortListSameItems = bool (*)(T* Item1, T* Item2);
    using TSLClassCompare = std::function<int(T* Item1, T* Item2, uint32_t Data)>;
    using TSLClassGetString = std::function<QString(T* Item)>;
    using TSLClassFreeItem = std::function<void(T*& Item)>;

    TSortList(TSortListCompare Compare, TSortListGetString GetString, TSortListClearString Clear, bool AutoFree)
        : FAutoFree(AutoFree), FSorted(Compare != nullptr), FCompare(Compare), FGetString(GetString),
          FClearString(Clear)
    {
    }
    TSortList(TSortListCompare Compare, TSortListGetString GetString, TSortListFreeItem FreeItem)
        : FAutoFree(FreeItem != nullptr), FSorted(Compare != nullptr), FCompare(Compare), FGetString(GetString),
          FFreeItem(FreeItem)
    {
    }
    TSortList(TSLClassCompare Compare, TSLClassGetString GetString, TSLClassFreeItem FreeItem)
        : FAutoFree(static_cast<bool>(FreeItem)), FSorted(static_cast<bool>(Compare)),
          FClassCompare(std::move(Compare)), FClassGetString(std::move(GetString)), FClassFreeItem(std::move(FreeItem))
    {
    }

    TSortList(const TSortList&) = delete;
    TSortList& operator=(const TSortList&) = delete;

    ~TSortList() override { FreeOwnedItems(); }

    // --- properties

    bool Sorted() const { return FSorted; }
    // Switching on an unsorted list sorts it first.
    void SetSorted(bool Value)
    {
        if (Value && !FSorted)
            Sort();
        FSorted = Value;
    }
    T* NoItem() const { return FNoItem; }
    void SetNoItem(T* Value) { FNoItem = Value; }
    TSortListSameItems SameItems() const { return FSameItems; }
    void SetSameItems(TSortListSameItems Value) { FSameItems = Value; }
    uint32_t Data() const { return FData; }
    void SetData(uint32_t Value) { FData = Value; }
    bool AutoFree() const { return FAutoFree; }

    // --- adding

    // Sorted: in front of the equal item Find meets; else appended.
    virtual int Add(T* Item)
    {
        int index = Count();
        if (FSorted)
            Find(Item, index);
        TList<T>::Insert(index, Item);
        return index;
    }
    // The index of the item when IndexOf finds it, else Add.
    int AddNew(T* Item)
    {
        const int index = IndexOf(Item);
        return index >= 0 ? index : Add(Item);
    }
    void Insert(int Index, T* Item)
    {
        if (Index < 0 || Index > Count())
            RaiseIndexOutOfBounds(Index);
        if (FSorted)
            Add(Item);
        else
            TList<T>::Insert(Index, Item);
    }
    void ChangeItems(T* OldItem, T* NewItem)
    {
        const int index = IndexOfKey(OldItem);
        if (index >= 0)
            this->SetItems(index, NewItem);
    }
    // Clears, then takes copies made by CopyProc (through Add) or, without
    // it, the references themselves. Two owning lists may not share records.
    void Assign(const TSortList& Source, TSortListCloneItem CopyProc = nullptr)
    {
        TList<T> items;
        if (CopyProc) {
            for (T* item : Source)
                items.Add(CopyProc(item));
        } else if (&Source == this) {
            if (FSorted)
                Sort();
            return;
        } else {
            if (FAutoFree && Source.FAutoFree)
                RaiseSharedOwnership();
            items.Assign(Source);
        }
        Clear();
        for (T* item : items) {
            if (CopyProc)
                Add(item);
            else
                TList<T>::Add(item);
        }
        if (FSorted)
            Sort();
    }

    // --- deleting (frees when owning) and removing (never frees)

    void Delete(int Index)
    {
        if (Index < 0 || Index >= Count())
            RaiseIndexOutOfBounds(Index);
        T* item = (*this)[Index];
        TList<T>::Delete(Index);
        if (FAutoFree && item)
            FreeItemSafely(item);
    }
    void DeleteItem(T* S)
    {
        const int index = IndexOf(S);
        if (index >= 0)
            Delete(index);
    }
    void DeleteWithKey(T* S)
    {
        const int index = IndexOfKey(S);
        if (index >= 0)
            Delete(index);
    }
    void DeleteItems(TSortListDelete CanDelete)
    {
        if (!CanDelete)
            return;
        for (int i = Count() - 1; i >= 0; --i)
            if (CanDelete((*this)[i]))
                Delete(i);
    }
    T* Remove(int Index)
    {
        T* item = this->Items(Index);
        TList<T>::Delete(Index);
        return item;
    }
    void RemoveItem(T* S)
    {
        const int index = IndexOf(S);
        if (index >= 0)
            TList<T>::Delete(index);
    }
    void RemoveItems(TSortListDelete CanDelete)
    {
        if (!CanDelete)
            return;
        for (int i = Count() - 1; i >= 0; --i)
            if (CanDelete((*this)[i]))
                TList<T>::Delete(i);
    }
    // An owning list frees every item but nulls and NoItem first.
    virtual void Clear()
    {
        FreeOwnedItems();
        TList<T>::Clear();
    }
    // Frees every item (once, NoItem spared) whatever AutoFree says.
    void FreeAndClear()
    {
        std::unordered_set<T*> freed;
        for (T* item : *this)
            if (item && item != FNoItem && freed.insert(item).second)
                FreeItemSafely(item);
        TList<T>::Clear();
    }

    // --- lookup

    // Binary search that stops at the first equal item it meets, which need
    // not be the leftmost. Without a compare: false and Index untouched.
    bool Find(T* S, int& Index) const
    {
        if (!HasCompare())
            return false;
        return Halve(S, Index, [this](T* a, T* b) { return CompareItems(a, b); });
    }
    // As Find with CompareProc, then back to the first of the equal items.
    bool FindFirst(T* S, int& Index, TSortListCompare CompareProc) const
    {
        if (!CompareProc)
            return false;
        const auto compare = [this, CompareProc](T* a, T* b) { return CompareProc(a, b, FData); };
        if (!Halve(S, Index, compare))
            return false;
        while (Index > 0 && compare((*this)[Index - 1], S) == 0)
            --Index;
        return true;
    }
    int IndexOfKey(T* S) const
    {
        if (!HasCompare())
            return -1;
        if (FSorted) {
            int index = 0;
            return Find(S, index) ? index : -1;
        }
        for (int i = 0; i < Count(); ++i)
            if (CompareItems((*this)[i], S) == 0)
                return i;
        return -1;
    }
    int IndexOfKey(T* S, TSortListCompare SortProc) const
    {
        if (!SortProc)
            return -1;
        for (int i = 0; i < Count(); ++i)
            if (SortProc((*this)[i], S, FData) == 0)
                return i;
        return -1;
    }
    T* FindItem(T* S) const
    {
        const int index = IndexOfKey(S);
        return index >= 0 ? (*this)[index] : FNoItem;
    }
    T* FindItem(T* S, TSortListCompare SortProc) const
    {
        const int index = IndexOfKey(S, SortProc);
        return index >= 0 ? (*this)[index] : FNoItem;
    }
    T* SearchItem(T* S, TSortListCompare Compare) const { return FindItem(S, Compare); }
    int IndexOf(T* Item) const
    {
        for (int i = 0; i < Count(); ++i)
            if (FSameItems ? FSameItems((*this)[i], Item) : (*this)[i] == Item)
                return i;
        return -1;
    }
    T* First() const { return Count() == 0 ? FNoItem : (*this)[0]; }
    T* Last() const { return Count() == 0 ? FNoItem : (*this)[Count() - 1]; }

    // --- order

    // Sorted tells afterwards whether the list has a compare.
    void Sort()
    {
        FSorted = HasCompare();
        if (FSorted)
            TList<T>::Sort([this](T* a, T* b) { return CompareItems(a, b); });
    }
    // Sorts once with another compare; Sorted keeps its value.
    void Sort(TSortListCompare CompareFunc)
    {
        if (CompareFunc)
            TList<T>::Sort([this, CompareFunc](T* a, T* b) { return CompareFunc(a, b, FData); });
    }
    void Sort(const TSLClassCompare& CompareFunc)
    {
        if (CompareFunc)
            TList<T>::Sort([this, &CompareFunc](T* a, T* b) { return CompareFunc(a, b, FData); });
    }
    void Reverse()
    {
        if (Count() < 2)
            return;
        FSorted = false;
        for (int i = 0; i <= (Count() - 1) / 2; ++i)
            this->Exchange(i, Count() - 1 - i);
    }

    // --- display: nothing at all happens without a GetString function; an
    // empty text becomes " " so that no string-list entry is empty.

    void FillList(TList<T>& List) const { List.Assign(*this); }

    void FillStrings(TStringList& Strings, T* EmptyItem, bool DoClear) const
    {
        if (!HasGetString())
            return;
        if (DoClear)
            Strings.Clear();
        if (EmptyItem)
            AddEntry(Strings, DisplayText(EmptyItem), EmptyItem);
        for (T* item : *this)
            if (item)
                AddEntry(Strings, DisplayText(item), item);
    }
    void FillStrings(TStringList& Strings, const QString& EmptyText, T* EmptyItem, bool DoClear) const
    {
        if (!HasGetString())
            return;
        if (DoClear)
            Strings.Clear();
        AddEntry(Strings, EmptyText, EmptyItem);
        for (T* item : *this)
            if (item)
                AddEntry(Strings, DisplayText(item), item);
    }
    void FillStrings(TStringList& Strings, const std::vector<T*>& ExtraBefore, const std::vector<T*>& ExtraBehind) const
    {
        if (!HasGetString())
            return;
        Strings.Clear();
        for (T* extra : ExtraBefore)
            if (extra)
                AddEntry(Strings, DisplayText(extra), extra);
        for (T* item : *this)
            if (item && item != FNoItem)
                AddEntry(Strings, DisplayText(item), item);
        for (T* extra : ExtraBehind)
            if (extra)
                AddEntry(Strings, DisplayText(extra), extra);
    }
    void FillStringsExclude(TStringList& Strings, T* Exclude, bool DoClear) const
    {
        if (!HasGetString())
            return;
        if (DoClear)
            Strings.Clear();
        for (T* item : *this)
            if (item && item != Exclude)
                AddEntry(Strings, DisplayText(item), item);
    }
    // List-view items: the caption as it is, the record as a pointer in the user role.
    void FillListItems(QStandardItemModel& ListItems, T* Exclude) const
    {
        if (!HasGetString())
            return;
        ListItems.clear();
        for (T* item : *this)
            if (item && item != Exclude)
                AddListViewItem(ListItems, DisplayText(item), item);
    }

    // The record behind a string-list entry's object.
    static T* ItemOfObject(TObject* Object)
    {
        if constexpr (std::is_base_of_v<TObject, T>)
            return static_cast<T*>(Object);
        else
            return reinterpret_cast<T*>(Object);
    }

private:
    bool HasCompare() const { return FCompare || FClassCompare; }
    bool HasGetString() const { return FGetString || FClassGetString; }

    int CompareItems(T* Item1, T* Item2) const
    {
        if (FCompare)
            return FCompare(Item1, Item2, FData);
        if (FClassCompare)
            return FClassCompare(Item1, Item2, FData);
        return 0;
    }

    template <typename Compare>
    bool Halve(T* S, int& Index, const Compare& compare) const
    {
        int lo = 0;
        int hi = Count() - 1;
        bool found = false;
        while (lo <= hi) {
            const int mid = static_cast<int>(static_cast<unsigned>(lo + hi) >> 1);
            const int c = compare((*this)[mid], S);
            if (c < 0) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
                if (c == 0) {
                    lo = mid;
                    found = true;
                }
            }
            if (found)
                break;
        }
        Index = lo;
        return found;
    }

    QString DisplayText(T* item) const { return FGetString ? FGetString(item) : FClassGetString(item); }

    // The string list keeps objects; a record travels as such a pointer.
    static TObject* ObjectOfItem(T* item)
    {
        if constexpr (std::is_base_of_v<TObject, T>)
            return static_cast<TObject*>(item);
        else
            return reinterpret_cast<TObject*>(item);
    }
    static void AddEntry(TStringList& strings, const QString& text, T* item)
    {
        strings.AddObject(text.isEmpty() ? QStringLiteral(" ") : text, ObjectOfItem(item));
    }

    void FreeItem(T* item)
    {
        if (FFreeItem) {
            FFreeItem(item);
        } else if (FClassFreeItem) {
            FClassFreeItem(item);
        } else {
            if (FClearString)
                FClearString(item);
            std::unique_ptr<T> owned(item);
        }
    }
    // A failing free function must not stop the others from running.
    void FreeItemSafely(T* item)
    {
        try {
            FreeItem(item);
        } catch (...) {
        }
    }
    void FreeOwnedItems()
    {
        if (!FAutoFree)
            return;
        for (int i = 0; i < Count(); ++i) {
            T* item = (*this)[i];
            if (!item || item == FNoItem)
                continue;
            try {
                FreeItem(item);
                this->SetItems(i, nullptr);
            } catch (...) {
            }
        }
    }

    bool FAutoFree = false;
    bool FSorted = false;
    TSortListCompare FCompare = nullptr;
    TSortListGetString FGetString = nullptr;
    TSortListClearString FClearString = nullptr;
    TSortListFreeItem FFreeItem = nullptr;
    TSortListSameItems FSameItems = nullptr;
    TSLClassCompare FClassCompare;
    TSLClassGetString FClassGetString;
    TSLClassFreeItem FClassFreeItem;
    T* FNoItem = nullptr;
    uint32_t FData = 0;
};
