#include "platform/routine.h"

namespace vt {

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
