// First-in-first-out pools of reusable components, one shared pool per component type.
//
//   BurstParticles* p = PoolManager<BurstParticles>::pInstance().GetObjectFromPool();
//   if (!p) p = SpawnNewBurst();   // empty pool, or the pooled one went with its scene
//   ...
//   PoolManager<BurstParticles>::pInstance().SetObjectInPool(p);
//
// The pool holds weak handles, so it never keeps a destroyed object alive or hands out a dangling
// pointer: an element destroyed while pooled (say by a scene load) comes back as nullptr, and the
// caller makes a fresh one. The pools live for the whole run and survive scene loads; a reset of the
// process state (vt::ResetProcessState) empties them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/object.h"
#include "platform/process_state.h"

namespace vantrel {

template <class T>
class PoolManager {
    static_assert(std::is_base_of_v<vt::Object, T>, "pooled elements are scene objects or components");

public:
    // The pool for T, created empty on first use.
    static PoolManager& pInstance() {
        static PoolManager pool;
        static const bool hooked = (vt::AddResetHook([] { pInstance().Clear(); }), true);
        (void)hooked;
        return pool;
    }

    // Takes the element returned longest ago out of the pool. nullptr when the pool is empty, and also
    // when that element has been destroyed since it was returned (it is dropped either way).
    T* GetObjectFromPool() {
        if (mCount == 0) return nullptr;
        T* obj = mRing[mHead].get();
        mRing[mHead] = nullptr;
        mHead = (mHead + 1) % mRing.size();
        --mCount;
        return obj;
    }

    // Returns an element to the back of the queue; nullptr is ignored.
    void SetObjectInPool(T* obj) {
        if (!obj) return;
        if (mCount == mRing.size()) Grow();
        mRing[(mHead + mCount) % mRing.size()] = obj;
        ++mCount;
    }

    // Elements held, counting any destroyed since they were returned.
    size_t Count() const { return mCount; }
    void Clear() {
        for (auto& slot : mRing) slot = nullptr;
        mHead = mCount = 0;
    }

private:
    PoolManager() = default;
    // A ring that only grows, so a warm pool takes and returns elements without touching the heap.
    void Grow() {
        std::vector<vt::Ref<T>> bigger(std::max<size_t>(8, mRing.size() * 2));
        for (size_t i = 0; i < mCount; ++i) bigger[i] = mRing[(mHead + i) % mRing.size()];
        mRing = std::move(bigger);
        mHead = 0;
    }
    std::vector<vt::Ref<T>> mRing;
    size_t mHead = 0;
    size_t mCount = 0;
};

}  // namespace vantrel
