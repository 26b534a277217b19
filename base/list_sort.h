#pragma once

#include <utility>
#include <vector>

// The in-place quicksort of the program's lists: middle pivot, not stable.
// compare(a, b) is negative when a sorts before b. Sorts items[left..right].
template <typename P, typename Compare>
void QuickSortList(std::vector<P>& items, int left, int right, Compare& compare)
{
    int i = 0;
    do {
        i = left;
        int j = right;
        P pivot = items[static_cast<unsigned>(left + right) >> 1];
        do {
            while (compare(items[i], pivot) < 0)
                ++i;
            while (compare(items[j], pivot) > 0)
                --j;
            if (i <= j) {
                if (i != j)
                    std::swap(items[i], items[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (left < j)
            QuickSortList(items, left, j, compare);
        left = i;
    } while (i < right);
}

// Sorts the whole list; lists of fewer than two items stay as they are.
template <typename P, typename Compare>
void QuickSortList(std::vector<P>& items, Compare compare)
{
    if (items.size() > 1)
        QuickSortList(items, 0, static_cast<int>(items.size()) - 1, compare);
}

// Swaps slot i with slot Count-1-i, so the order is reversed in place.
template <typename P>
void ReverseList(std::vector<P>& items)
{
    const int count = static_cast<int>(items.size());
    for (int i = 0; i <= (count - 1) / 2; ++i)
        std::swap(items[i], items[count - 1 - i]);
}
