#include "platform/object.h"

#include <vector>

namespace vt {
namespace {
struct Slot {
    Object* ptr = nullptr;
    uint32_t gen = 1;
};

// The table lives as long as the process; slots are reused with a new generation.
struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
    std::vector<uint32_t> free;
    size_t live = 0;

    ObjectId Acquire(Object* o) {
        uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].ptr = o;
        ++live;
        return {index, slots[index].gen};
    }
    void Release(ObjectId id) {
        Slot& s = slots[id.slot];
        s.ptr = nullptr;
        if (++s.gen == 0) s.gen = 1;
        free.push_back(id.slot);
        --live;
    }
};

// Never destroyed: objects held by other statics (the template library) are released during exit, after
// function-local statics such as this one would already be gone.
HandleTable& Table() {
    static HandleTable* table = new HandleTable;
    return *table;
}
}  // namespace

namespace detail {
thread_local RefRemapHook* tRefRemapHook = nullptr;

Object* Resolve(ObjectId id) {
    if (id.gen == 0) return nullptr;
    const auto& slots = Table().slots;
    if (id.slot >= slots.size()) return nullptr;
    const Slot& s = slots[id.slot];
    return s.gen == id.gen ? s.ptr : nullptr;
}
}  // namespace detail

Object::Object() : mId(Table().Acquire(this)) {}
Object::Object(const Object&) : mId(Table().Acquire(this)) {}
Object::~Object() { Table().Release(mId); }

size_t LiveObjectCount() { return Table().live; }

}  // namespace vt
