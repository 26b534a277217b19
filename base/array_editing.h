#pragma once

// Editing of the lists that dialogs change entry by entry (colour lists,
// the turns and moves of dancing characters, the stripes and bands of
// patterns): an index outside the list raises the class library's
// list-index error instead of reaching outside it.

#include "platform/vcl/exceptions.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// Index in 0..Count - 1.
inline void CheckArrayIndex(int Index, size_t Count)
{
    if (Index < 0 || size_t(Index) >= Count)
        throw EListError(QString::fromUtf8(vcl_messages::SListIndexError).arg(Index));
}

template <typename T>
T& ArrayItem(std::vector<T>& List, int Index)
{
    CheckArrayIndex(Index, List.size());
    return List[size_t(Index)];
}

template <typename T>
const T& ArrayItem(const std::vector<T>& List, int Index)
{
    CheckArrayIndex(Index, List.size());
    return List[size_t(Index)];
}

template <typename T>
void ArrayExchange(std::vector<T>& List, int Index1, int Index2)
{
    CheckArrayIndex(Index1, List.size());
    CheckArrayIndex(Index2, List.size());
    std::swap(List[size_t(Index1)], List[size_t(Index2)]);
}

// Index 0..size; the entries from Index on move one place up.
template <typename T>
void ArrayInsert(std::vector<T>& List, const T& Value, int Index)
{
    CheckArrayIndex(Index, List.size() + 1);
    List.insert(List.begin() + Index, Value);
}

template <typename T>
void ArrayDelete(std::vector<T>& List, int Index)
{
    CheckArrayIndex(Index, List.size());
    List.erase(List.begin() + Index);
}

// Entry FromIndex moves to ToIndex; the others keep their order.
template <typename T>
void ArrayMove(std::vector<T>& List, int FromIndex, int ToIndex)
{
    CheckArrayIndex(FromIndex, List.size());
    CheckArrayIndex(ToIndex, List.size());
    const T Moved = List[size_t(FromIndex)];
    List.erase(List.begin() + FromIndex);
    List.insert(List.begin() + ToIndex, Moved);
}

// New entries are zero; a negative length empties the list.
template <typename T>
void ArraySetLength(std::vector<T>& List, int Length)
{
    List.resize(size_t(std::max(Length, 0)), T{});
}
