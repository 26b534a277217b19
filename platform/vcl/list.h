#pragma once

#include "platform/vcl/exceptions.h"
#include "platform/vcl/vcl_object.h"

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

// How TList::Assign combines a list with another.
enum TListAssignOp { laCopy, laAnd, laOr, laXor, laSrcUnique, laDestUnique };

// The class library's growable list of references. It never owns what its
// entries point to. A bad index raises EListError with the index.
template <class T>
class TList : public TObject {
public:
    using const_iterator = typename std::vector<T*>::const_iterator;

    const_iterator begin() const { return FItems.begin(); }
    const_iterator end() const { return FItems.end(); }

    int Count() const { return static_cast<int>(FItems.size()); }
    // Growing adds null entries.
    void SetCount(int Value)
    {
        if (Value < 0)
            throw EListError(QStringLiteral("Listenanzahl außerhalb des gültigen Bereichs (%1)").arg(Value));
        FItems.resize(Value, nullptr);
    }
    int Capacity() const { return static_cast<int>(FItems.capacity()); }
    void SetCapacity(int Value) { FItems.reserve(std::max(Value, Count())); }

    T* Items(int Index) const
    {
        CheckIndex(Index);
        return FItems[Index];
    }
    T* operator[](int Index) const { return Items(Index); }
    void SetItems(int Index, T* Item)
    {
        CheckIndex(Index);
        FItems[Index] = Item;
    }

    int Add(T* Item)
    {
        FItems.push_back(Item);
        return Count() - 1;
    }
    // Index may lie in 0..Count.
    void Insert(int Index, T* Item)
    {
        if (Index != Count())
            CheckIndex(Index);
        FItems.insert(FItems.begin() + Index, Item);
    }
    void Delete(int Index)
    {
        CheckIndex(Index);
        FItems.erase(FItems.begin() + Index);
    }
    // Removes the first entry holding Item; its former index, or -1.
    int Remove(T* Item)
    {
        const int index = IndexOf(Item);
        if (index >= 0)
            FItems.erase(FItems.begin() + index);
        return index;
    }
    // Empties the list and gives its storage back.
    void Clear() { std::vector<T*>().swap(FItems); }

    int IndexOf(T* Item) const
    {
        const auto it = std::find(FItems.begin(), FItems.end(), Item);
        return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
    }

    void Exchange(int Index1, int Index2)
    {
        CheckIndex(Index1);
        CheckIndex(Index2);
        std::swap(FItems[Index1], FItems[Index2]);
    }
    void Move(int CurIndex, int NewIndex)
    {
        if (CurIndex == NewIndex)
            return;
        CheckIndex(NewIndex);
        T* item = Items(CurIndex);
        FItems.erase(FItems.begin() + CurIndex);
        FItems.insert(FItems.begin() + NewIndex, item);
    }

    // Moves the entries from Index on to the end of Target, in order. A tail
    // longer than what stays goes over with the storage itself, so that
    // cutting a long list into pieces from the front costs no more than
    // moving pointers once per piece.
    void MoveTail(int Index, TList& Target)
    {
        if (Index != Count())
            CheckIndex(Index);
        const auto from = FItems.begin() + Index;
        if (Target.FItems.empty() && Count() - Index > Index) {
            std::vector<T*> head(FItems.begin(), from);
            FItems.erase(FItems.begin(), from);
            FItems.swap(Target.FItems);
            FItems.swap(head);
            return;
        }
        Target.FItems.insert(Target.FItems.end(), from, FItems.end());
        FItems.erase(from, FItems.end());
    }

    // The in-place quicksort of the class library: middle pivot, not stable.
    // compare(a, b) is negative when a sorts before b.
    template <typename Compare>
    void Sort(Compare compare)
    {
        if (Count() > 1)
            QuickSort(0, Count() - 1, compare);
    }

    // Combines the entries with ListA's (with ListB given: first copies
    // ListA, then combines with ListB).
    void Assign(const TList& ListA, TListAssignOp AOperator = laCopy, const TList* ListB = nullptr)
    {
        std::vector<T*> source = ListA.FItems;
        if (ListB) {
            FItems = source;
            source = ListB->FItems;
        }
        const auto holds = [](const std::vector<T*>& list, T* item) {
            return std::find(list.begin(), list.end(), item) != list.end();
        };
        switch (AOperator) {
        case laCopy:
            FItems = source;
            break;
        case laAnd:
            std::erase_if(FItems, [&](T* item) { return !holds(source, item); });
            break;
        case laOr:
            for (T* item : source)
                if (!holds(FItems, item))
                    FItems.push_back(item);
            break;
        case laXor: {
            std::vector<T*> onlySource;
            for (T* item : source)
                if (!holds(FItems, item))
                    onlySource.push_back(item);
            std::erase_if(FItems, [&](T* item) { return holds(source, item); });
            FItems.insert(FItems.end(), onlySource.begin(), onlySource.end());
            break;
        }
        case laSrcUnique:
            std::erase_if(FItems, [&](T* item) { return holds(source, item); });
            break;
        case laDestUnique: {
            // In reverse order, as the class library gives them.
            std::vector<T*> onlySource;
            for (auto it = source.rbegin(); it != source.rend(); ++it)
                if (!holds(FItems, *it))
                    onlySource.push_back(*it);
            FItems = std::move(onlySource);
            break;
        }
        }
    }

    bool operator==(const TList& other) const { return FItems == other.FItems; }

private:
    void CheckIndex(int Index) const
    {
        if (Index < 0 || Index >= Count())
            throw EListError(QStringLiteral("Listenindex außerhalb des gültigen Bereichs (%1)").arg(Index));
    }

    template <typename Compare>
    void QuickSort(int left, int right, Compare& compare)
    {
        int i = 0;
        do {
            i = left;
            int j = right;
            T* pivot = FItems[static_cast<unsigned>(left + right) >> 1];
            do {
                while (compare(FItems[i], pivot) < 0)
                    ++i;
                while (compare(FItems[j], pivot) > 0)
                    --j;
                if (i <= j) {
                    if (i != j)
                        std::swap(FItems[i], FItems[j]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (left < j)
                QuickSort(left, j, compare);
            left = i;
        } while (i < right);
    }

    std::vector<T*> FItems;
};
