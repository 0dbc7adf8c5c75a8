// Multicast events with add and remove by identity, and one-off callbacks.
//
//   vt::Event<> OnLevelReady;
//   OnLevelReady.Add(this, &GameManager::OnLevelReady);
//   OnLevelReady.Remove(this, &GameManager::OnLevelReady);
//   OnLevelReady.Invoke();
//
// Firing works on the list as it was when firing began: listeners added or removed meanwhile take effect
// for the next firing, so changing the list from inside a listener is safe. A listener that is a scene
// object or component which has since been destroyed is skipped, never called through a dangling pointer.
// Copying an event gives an empty one: subscriptions belong to the live object, not its template copy.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/object.h"

namespace vt {

using Action = std::function<void()>;

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    template <class C>
    void Add(C* obj, void (C::*fn)(Args...)) {
        Entry e;
        e.obj = obj;
        e.key = KeyOf(fn);
        if constexpr (std::is_base_of_v<Object, C>) e.alive = static_cast<const Object*>(obj)->Id();
        e.fn = [obj, fn](Args... a) { (obj->*fn)(a...); };
        Push(std::move(e));
    }
    // Removes the most recently added listener with this object and member function.
    template <class C>
    void Remove(C* obj, void (C::*fn)(Args...)) {
        Key k = KeyOf(fn);
        RemoveWhere([&](const Entry& e) { return e.obj == obj && e.key == k; });
    }
    template <class C>
    bool Contains(C* obj, void (C::*fn)(Args...)) const {
        Key k = KeyOf(fn);
        if (!mList) return false;
        for (const Entry& e : *mList)
            if (e.obj == obj && e.key == k) return true;
        return false;
    }

    // A plain callable; remove it with the id this returns.
    uint64_t Add(std::function<void(Args...)> fn) {
        Entry e;
        e.id = ++mNextId;
        e.fn = std::move(fn);
        Push(std::move(e));
        return mNextId;
    }
    void Remove(uint64_t id) {
        RemoveWhere([&](const Entry& e) { return e.id == id; });
    }

    void Invoke(Args... args) const {
        std::shared_ptr<const std::vector<Entry>> list = mList;  // keeps this firing's list alive
        if (!list) return;
        for (const Entry& e : *list) {
            if (e.alive && !detail::Resolve(e.alive)) continue;
            e.fn(args...);
        }
    }

    int Count() const { return mList ? static_cast<int>(mList->size()) : 0; }
    bool Empty() const { return Count() == 0; }
    void Clear() { mList.reset(); }

private:
    using Key = std::array<unsigned char, 16>;
    struct Entry {
        const void* obj = nullptr;
        Key key{};
        ObjectId alive;
        uint64_t id = 0;
        std::function<void(Args...)> fn;
    };

    template <class F>
    static Key KeyOf(F fn) {
        static_assert(sizeof(F) <= sizeof(Key), "member function pointer too large for an event key");
        Key k{};
        std::memcpy(k.data(), &fn, sizeof(F));
        return k;
    }
    void Push(Entry e) {
        auto next =
            mList ? std::make_shared<std::vector<Entry>>(*mList) : std::make_shared<std::vector<Entry>>();
        next->push_back(std::move(e));
        mList = std::move(next);
    }
    template <class P>
    void RemoveWhere(P pred) {
        if (!mList) return;
        for (size_t i = mList->size(); i-- > 0;) {
            if (pred((*mList)[i])) {
                auto next = std::make_shared<std::vector<Entry>>(*mList);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                mList = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const std::vector<Entry>> mList;
    uint64_t mNextId = 0;
};

}  // namespace vt
