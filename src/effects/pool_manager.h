// A first-in, first-out pool with one shared instance per element type, kept for the life of the game.
#pragma once

#include <deque>

#include "platform/object.h"

namespace vantrel {

template <class T>
class PoolManager {
public:
    static PoolManager& pInstance() {
        static PoolManager instance;
        return instance;
    }
    // The oldest returned element, or nullptr when the pool is empty or that element is gone.
    T* GetObjectFromPool() {
        if (mQueue.empty()) return nullptr;
        T* t = mQueue.front().get();
        mQueue.pop_front();
        return t;
    }
    void SetObjectInPool(T* obj) { mQueue.emplace_back(obj); }
    size_t Count() const { return mQueue.size(); }
    void Clear() { mQueue.clear(); }

private:
    PoolManager() = default;
    std::deque<vt::Ref<T>> mQueue;
};

}  // namespace vantrel
