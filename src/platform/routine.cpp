#include "platform/routine.h"

#include <new>
#include <vector>

namespace vt {

namespace detail {
namespace {
// Free blocks by size class (multiples of 64 bytes up to 2 KB); bigger blocks go straight to the heap.
constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 32;

std::vector<void*>* FreeBlocks() {
    // Never destroyed: frames may be freed while the program exits.
    thread_local auto* lists = new std::vector<void*>[kClasses];
    return lists;
}
std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }
}  // namespace

void* RoutineBlockAlloc(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (size == 0 || c >= kClasses) return ::operator new(size);
    std::vector<void*>& free = FreeBlocks()[c];
    if (free.empty()) return ::operator new((c + 1) * kClassBytes);
    void* block = free.back();
    free.pop_back();
    return block;
}

void RoutineBlockFree(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(size);
    if (size == 0 || c >= kClasses) {
        ::operator delete(block);
        return;
    }
    std::vector<void*>& free = FreeBlocks()[c];
    try {
        free.push_back(block);
    } catch (...) {
        ::operator delete(block);
    }
}
}  // namespace detail

bool Routine::Resume() {
    if (!mHandle) return false;
    promise_type& p = mHandle.promise();
    if (p.done) return false;
    std::coroutine_handle<> h = p.leaf ? p.leaf : std::coroutine_handle<>(mHandle);
    p.wait = WaitKind::None;
    h.resume();
    return !p.done;
}

}  // namespace vt
