// Identity for scene objects and components, and weak handles that read as none once their target is gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace vt {

// Slot and generation in the process-wide handle table. Generation 0 never names a live object.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t gen = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return gen != 0; }
};

// Base of everything a weak handle can point at. Copying an Object gives the copy an identity of its own.
class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Id() const { return mId; }

private:
    ObjectId mId;
};

namespace detail {
Object* Resolve(ObjectId id);

// While a template is being copied, every handle that is copied asks this hook whether its target lies
// inside the copied tree; the hook records the handle and re-points it once all copies exist.
struct RefRemapHook {
    virtual void OnRefCopied(ObjectId* field) = 0;
    virtual ~RefRemapHook() = default;
};
extern thread_local RefRemapHook* tRefRemapHook;
}  // namespace detail

// A weak handle: compares and tests like a pointer, and reads as none once the target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                    // NOLINT
    Ref(T* p) : mId(p ? static_cast<const Object*>(p)->Id() : ObjectId{}) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT
    Ref(const Ref& o) : mId(o.mId) {
        if (detail::tRefRemapHook && mId) detail::tRefRemapHook->OnRefCopied(&mId);
    }
    Ref& operator=(const Ref& o) = default;
    Ref& operator=(T* p) { return *this = Ref(p); }

    T* get() const { return static_cast<T*>(detail::Resolve(mId)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // Needs no complete T: a holder that only forward-declares T can still ask whether it is set.
    explicit operator bool() const { return detail::Resolve(mId) != nullptr; }
    operator T*() const { return get(); }  // NOLINT: reads like a pointer at call sites

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    ObjectId Id() const { return mId; }

private:
    ObjectId mId;
};

// Number of live objects in the handle table; tests use it to see that nothing leaks.
size_t LiveObjectCount();

}  // namespace vt
