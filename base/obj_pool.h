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
#include <mutex>
#include <vector>

enum class TDirection { FromBeginning, FromEnd };

// The ordered list of object references that nearly every class keeps.
// Optionally it owns its items (AutoFree), keeps them sorted by a compare
// function and finds them by key, fills string lists with display texts and
// guards its operations with a re-entrant lock (ThreadSave).
//
// Keyed lookups take a probe object whose key fields are set; the compare
// gets the pool's item first and the probe second. NoItem is what failed
// lookups return; the pool never frees it.
template <class T>
class TObjPool : public TObject {
public:
    using TListSortCompare = int (*)(T* Item1, T* Item2);
    using TSortListCompare = int (*)(T* Item1, T* Item2, uint32_t Data);
    using TSLClassCompare = std::function<int(T* Item1, T* Item2, uint32_t Data)>;
    using TSLClassGetString = std::function<QString(T* Item)>;
    using TObjPoolGetString = QString (*)(T* Obj);
    using TObjPoolSameItems = bool (*)(T* Item1, T* Item2);

    TObjPool(bool AutoFree, bool ThreadSave) : FAutoFree(AutoFree)
    {
        if (ThreadSave)
            FLock = std::make_unique<std::recursive_mutex>();
    }
    TObjPool(TObjPoolGetString GetString, bool AutoFree, bool ThreadSave)
        : TObjPool(AutoFree, ThreadSave)
    {
        FGetString = GetString;
    }
    TObjPool(TListSortCompare Compare, TObjPoolGetString GetString, bool AutoFree, bool ThreadSave)
        : TObjPool(GetString, AutoFree, ThreadSave)
    {
        FListCompare = Compare;
        FSorted = Compare != nullptr;
    }
    TObjPool(TSortListCompare Compare, TObjPoolGetString GetString, bool AutoFree, bool ThreadSave)
        : TObjPool(GetString, AutoFree, ThreadSave)
    {
        FSortCompare = Compare;
        FSorted = Compare != nullptr;
    }
    TObjPool(TSLClassCompare Compare, TSLClassGetString GetString, bool AutoFree, bool ThreadSave)
        : TObjPool(AutoFree, ThreadSave)
    {
        FClassCompare = std::move(Compare);
        FClassGetString = std::move(GetString);
        FSorted = static_cast<bool>(FClassCompare);
    }

    TObjPool(const TObjPool&) = delete;
    TObjPool& operator=(const TObjPool&) = delete;

    ~TObjPool() override
    {
        TLock lock(*this);
        if (FAutoFree)
            FreeItems(FList);
    }

    // --- properties

    T* Items(int Index) const { return FList.Items(Index); }
    T* operator[](int Index) const { return FList.Items(Index); }
    // Replaces the reference; the old item is not freed, the order not checked.
    void SetItems(int Index, T* Obj)
    {
        TLock lock(*this);
        FList.SetItems(Index, Obj);
    }

    int Count() const { return FList.Count(); }
    // Drops the order; an owning pool frees the items cut off, growing adds nulls.
    void SetCount(int N)
    {
        TLock lock(*this);
        FSorted = false;
        TList<T> dropped;
        for (int i = std::max(N, 0); i < Count(); ++i)
            dropped.Add(FList[i]);
        FList.SetCount(N);
        if (FAutoFree)
            FreeItems(dropped);
    }

    int Capacity() const { return FList.Capacity(); }
    void SetCapacity(int Value) { FList.SetCapacity(Value); }

    const TList<T>& List() const { return FList; }

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value)
    {
        if (Value && !FSorted)
            Sort();
        else
            FSorted = Value;
    }

    T* NoItem() const { return FNoItem; }
    void SetNoItem(T* Value) { FNoItem = Value; }
    TObjPoolSameItems SameItems() const { return FSameItems; }
    void SetSameItems(TObjPoolSameItems Value) { FSameItems = Value; }
    uint32_t Data() const { return FData; }
    void SetData(uint32_t Value) { FData = Value; }
    bool AutoFree() const { return FAutoFree; }

    // --- locking

    void LockList() const
    {
        if (FLock)
            FLock->lock();
    }
    void UnlockList() const
    {
        if (FLock)
            FLock->unlock();
    }

    // --- adding and replacing

    // Sorted: at the place Find gives, in front of equal items; else appended.
    int Add(T* Obj)
    {
        TLock lock(*this);
        int index = Count();
        if (FSorted)
            Find(Obj, index);
        FList.Insert(index, Obj);
        return index;
    }
    // Hands a new object to an owning pool.
    int Add(std::unique_ptr<T> Obj)
    {
        const int index = Add(Obj.get());
        Obj.release();
        return index;
    }
    // -1 when an item with the same key (without a compare: the same object)
    // is there already; else Add.
    int AddNew(T* Obj)
    {
        if (HasCompare()) {
            if (IndexOfKey(Obj) >= 0)
                return -1;
        } else if (FList.IndexOf(Obj) >= 0) {
            return -1;
        }
        return Add(Obj);
    }
    // Index must lie in 0..Count; a sorted pool puts Obj at its sorted place.
    void Insert(int Index, T* Obj)
    {
        TLock lock(*this);
        if (Index < 0 || Index > Count())
            RaiseIndexOutOfBounds(Index);
        if (FSorted)
            Add(Obj);
        else
            FList.Insert(Index, Obj);
    }
    void Insert(int Index, std::unique_ptr<T> Obj)
    {
        Insert(Index, Obj.get());
        Obj.release();
    }
    // Puts NewItem in the slot of the item with OldItem's key; frees nothing.
    void ChangeItems(T* OldItem, T* NewItem)
    {
        TLock lock(*this);
        const int index = IndexOfKey(OldItem);
        if (index >= 0)
            FList.SetItems(index, NewItem);
    }
    // Combines the references with those of Source (and then ListB) by the
    // class library's list operators; items are neither freed nor copied.
    // Two owning pools may not share items: that raises EListError.
    void Assign(const TObjPool& Source, TListAssignOp AOperator = laCopy, const TList<T>* ListB = nullptr)
    {
        TLock lock(*this);
        if (FAutoFree && Source.FAutoFree && &Source != this)
            RaiseSharedOwnership();
        FList.Assign(Source.FList, AOperator, ListB);
        if (FSorted)
            Sort();
    }

    // --- deleting (frees) and removing (does not free)

    void Delete(int Index)
    {
        TLock lock(*this);
        if (Index < 0 || Index >= Count())
            RaiseIndexOutOfBounds(Index);
        T* item = FList[Index];
        FList.Delete(Index);
        if (FAutoFree && item != FNoItem)
            std::unique_ptr<T> owned(item);
    }
    void DeleteItem(T* Obj)
    {
        TLock lock(*this);
        const int index = FList.IndexOf(Obj);
        if (index >= 0)
            Delete(index);
    }
    void DeleteWithKey(T* Obj)
    {
        TLock lock(*this);
        const int index = IndexOfKey(Obj);
        if (index >= 0)
            Delete(index);
    }
    void Clear()
    {
        TLock lock(*this);
        TList<T> items;
        std::swap(items, FList);
        if (FAutoFree)
            FreeItems(items);
    }
    // Frees every item but NoItem whatever AutoFree says.
    void FreeAndClear()
    {
        TList<T> items;
        std::swap(items, FList);
        FreeItems(items);
    }
    T* Remove(int Index)
    {
        TLock lock(*this);
        T* item = FList.Items(Index);
        FList.Delete(Index);
        return item;
    }
    // Hands the items from Index on to the end of Target, in order; Target
    // must not be sorted.
    void MoveTail(int Index, TObjPool& Target)
    {
        TLock lock(*this);
        TLock targetLock(Target);
        FList.MoveTail(Index, Target.FList);
    }
    void RemoveItem(T* Obj)
    {
        TLock lock(*this);
        FList.Remove(Obj);
    }
    void RemoveAll()
    {
        TLock lock(*this);
        FList.Clear();
    }

    // --- lookup

    // Binary search; Index becomes the first place whose item does not sort
    // before Obj (the leftmost of equal items). Without a compare: false and
    // Index untouched.
    bool Find(T* Obj, int& Index) const
    {
        if (!HasCompare())
            return false;
        TLock lock(*this);
        int lo = 0;
        int hi = Count() - 1;
        bool found = false;
        while (lo <= hi) {
            const int mid = static_cast<int>(static_cast<unsigned>(lo + hi) >> 1);
            const int c = CompareItems(FList[mid], Obj);
            if (c < 0) {
                lo = mid + 1;
            } else {
                hi = mid - 1;
                if (c == 0)
                    found = true;
            }
        }
        Index = lo;
        return found;
    }
    int IndexOfKey(T* Obj) const
    {
        if (!HasCompare())
            return -1;
        TLock lock(*this);
        if (FSorted) {
            int index = 0;
            return Find(Obj, index) ? index : -1;
        }
        for (int i = 0; i < Count(); ++i)
            if (CompareItems(FList[i], Obj) == 0)
                return i;
        return -1;
    }
    T* FindItem(T* Obj) const
    {
        TLock lock(*this);
        const int index = IndexOfKey(Obj);
        return index >= 0 ? FList[index] : FNoItem;
    }
    // With SameItems the first item it calls equal, else the first identical one.
    int IndexOf(T* Item) const { return IndexOfItem(Item, TDirection::FromBeginning); }
    int IndexOfItem(T* Item, TDirection Direction) const
    {
        const int count = Count();
        for (int n = 0; n < count; ++n) {
            const int i = Direction == TDirection::FromBeginning ? n : count - 1 - n;
            if (FSameItems ? FSameItems(FList[i], Item) : FList[i] == Item)
                return i;
        }
        return -1;
    }
    T* SearchObject(T* Obj, TListSortCompare Compare) const
    {
        TLock lock(*this);
        for (T* item : FList)
            if (Compare(item, Obj) == 0)
                return item;
        return FNoItem;
    }
    T* First() const
    {
        TLock lock(*this);
        return Count() == 0 ? FNoItem : FList[0];
    }
    T* Last() const
    {
        TLock lock(*this);
        return Count() == 0 ? FNoItem : FList[Count() - 1];
    }

    // --- order

    // Sorts with the pool's own compare; Sorted tells whether there was one.
    void Sort()
    {
        TLock lock(*this);
        if (HasCompare()) {
            FList.Sort([this](T* a, T* b) { return CompareItems(a, b); });
            FSorted = true;
        } else {
            FSorted = false;
        }
    }
    // Sorts once with another order; the pool no longer counts as sorted.
    void Sort(TListSortCompare Compare)
    {
        SortOnce([Compare](T* a, T* b) { return Compare(a, b); });
    }
    void Sort(TSortListCompare Compare)
    {
        SortOnce([this, Compare](T* a, T* b) { return Compare(a, b, FData); });
    }
    void Sort(const TSLClassCompare& Compare)
    {
        SortOnce([this, &Compare](T* a, T* b) { return Compare(a, b, FData); });
    }
    void Exchange(int Index1, int Index2)
    {
        if (Count() <= 1)
            return;
        FSorted = false;
        FList.Exchange(Index1, Index2);
    }
    void Move(int CurIndex, int NewIndex)
    {
        FSorted = false;
        TLock lock(*this);
        FList.Move(CurIndex, NewIndex);
    }
    void MoveUp(T* Obj)
    {
        FSorted = false;
        TLock lock(*this);
        const int index = FList.IndexOf(Obj);
        if (index > 0)
            Move(index, index - 1);
    }
    void MoveFirst(T* Obj)
    {
        FSorted = false;
        TLock lock(*this);
        const int index = FList.IndexOf(Obj);
        if (index > 0)
            Move(index, 0);
    }
    // Of an object a non-empty pool does not hold: the inner list's index error.
    void MoveDown(T* Obj)
    {
        FSorted = false;
        TLock lock(*this);
        const int index = FList.IndexOf(Obj);
        if (index < Count() - 1)
            Move(index, index + 1);
    }
    void MoveLast(T* Obj)
    {
        FSorted = false;
        TLock lock(*this);
        const int index = FList.IndexOf(Obj);
        if (index < Count() - 1)
            Move(index, Count() - 1);
    }
    void Reverse()
    {
        if (Count() < 2)
            return;
        FSorted = false;
        for (int i = 0; i <= (Count() - 1) / 2; ++i)
            FList.Exchange(i, Count() - 1 - i);
    }

    // --- display: nothing at all happens without a GetString function

    void FillStrings(TStringList& Strings, T* EmptyObject, bool DoClear) const
    {
        if (!HasGetString())
            return;
        TLock lock(*this);
        if (DoClear)
            Strings.Clear();
        if (EmptyObject)
            AddEntry(Strings, EmptyObject);
        for (T* item : FList)
            if (item)
                AddEntry(Strings, item);
    }
    void FillStrings(TStringList& Strings, const QString& EmptyText, TObject* EmptyItem, bool DoClear) const
    {
        if (!HasGetString())
            return;
        TLock lock(*this);
        if (DoClear)
            Strings.Clear();
        Strings.AddObject(EmptyText, EmptyItem);
        for (T* item : FList)
            if (item)
                AddEntry(Strings, item);
    }
    void FillStrings(TStringList& Strings, const std::vector<T*>& ExtraBefore,
                     const std::vector<T*>& ExtraBehind = {}) const
    {
        if (!HasGetString())
            return;
        TLock lock(*this);
        Strings.Clear();
        for (T* extra : ExtraBefore)
            if (extra)
                AddEntry(Strings, extra);
        for (T* item : FList)
            if (item && item != FNoItem)
                AddEntry(Strings, item);
        for (T* extra : ExtraBehind)
            if (extra)
                AddEntry(Strings, extra);
    }
    void FillStringsExclude(TStringList& Strings, T* Exclude, bool DoClear) const
    {
        if (!HasGetString())
            return;
        TLock lock(*this);
        if (DoClear)
            Strings.Clear();
        for (T* item : FList)
            if (item && item != Exclude)
                AddEntry(Strings, item);
    }
    // The items of a list view: caption in the display role, the item
    // itself as a pointer in the user role.
    void FillListItems(QStandardItemModel& ListItems, T* Exclude) const
    {
        if (!HasGetString())
            return;
        TLock lock(*this);
        ListItems.clear();
        for (T* item : FList)
            if (item && item != Exclude)
                AddListViewItem(ListItems, DisplayText(item), item);
    }

private:
    // Holds the pool's lock (when it has one) for a scope.
    class TLock {
    public:
        explicit TLock(const TObjPool& pool) : FPool(pool) { FPool.LockList(); }
        ~TLock() { FPool.UnlockList(); }
        TLock(const TLock&) = delete;
        TLock& operator=(const TLock&) = delete;

    private:
        const TObjPool& FPool;
    };

    bool HasCompare() const { return FListCompare || FSortCompare || FClassCompare; }
    bool HasGetString() const { return FGetString || FClassGetString; }

    int CompareItems(T* Item1, T* Item2) const
    {
        if (FListCompare)
            return FListCompare(Item1, Item2);
        if (FSortCompare)
            return FSortCompare(Item1, Item2, FData);
        if (FClassCompare)
            return FClassCompare(Item1, Item2, FData);
        return 0;
    }

    QString DisplayText(T* item) const { return FGetString ? FGetString(item) : FClassGetString(item); }
    void AddEntry(TStringList& strings, T* item) const
    {
        strings.AddObject(DisplayText(item), static_cast<TObject*>(item));
    }

    template <typename Compare>
    void SortOnce(Compare compare)
    {
        TLock lock(*this);
        FList.Sort(compare);
        FSorted = false;
    }

    // Frees the items (nulls and NoItem spared) that the pool no longer holds.
    void FreeItems(const TList<T>& items) const
    {
        for (T* item : items)
            if (item != FNoItem)
                std::unique_ptr<T> owned(item);
    }

    TList<T> FList;
    std::unique_ptr<std::recursive_mutex> FLock;
    bool FAutoFree = false;
    bool FSorted = false;
    TListSortCompare FListCompare = nullptr;
    TSortListCompare FSortCompare = nullptr;
    TSLClassCompare FClassCompare;
    TSLClassGetString FClassGetString;
    TObjPoolGetString FGetString = nullptr;
    TObjPoolSameItems FSameItems = nullptr;
    uint32_t FData = 0;
    T* FNoItem = nullptr;
};
