#pragma once

#include "platform/vcl/vcl_object.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

// A first-in-first-out queue of references shared between threads; every
// operation holds the queue's re-entrant lock for its whole run. The queue
// never owns or frees what its references point to.
template <class T>
class TThreadFiFoList : public TObject {
public:
    TThreadFiFoList() = default;
    TThreadFiFoList(const TThreadFiFoList&) = delete;
    TThreadFiFoList& operator=(const TThreadFiFoList&) = delete;

    // Appends the reference; duplicates are allowed.
    void Put(T* Item)
    {
        std::lock_guard lock(FLock);
        FList.push_back(Item);
    }
    // Appends, in order, every reference of Items that is not queued yet.
    void Add(const std::vector<T*>& Items)
    {
        std::lock_guard lock(FLock);
        for (T* item : Items)
            if (std::find(FList.begin(), FList.end(), item) == FList.end())
                FList.push_back(item);
    }
    // Takes the first reference out; null when the queue is empty.
    T* Get()
    {
        std::lock_guard lock(FLock);
        if (FList.empty())
            return nullptr;
        T* item = FList.front();
        FList.pop_front();
        return item;
    }
    // Takes the first occurrence of the reference out, if any.
    void Remove(T* Item)
    {
        std::lock_guard lock(FLock);
        const auto it = std::find(FList.begin(), FList.end(), Item);
        if (it != FList.end())
            FList.erase(it);
    }
    int Count() const
    {
        std::lock_guard lock(FLock);
        return static_cast<int>(FList.size());
    }
    void Clear()
    {
        std::lock_guard lock(FLock);
        FList.clear();
    }

private:
    mutable std::recursive_mutex FLock;
    std::deque<T*> FList;
};
