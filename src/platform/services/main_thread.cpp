/*
 * Collects calls from any thread in one locked queue and runs them in batches on the thread that
 * calls RunPending.
 */
#include "platform/services/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/internal/reset_parts.h"

namespace vt {
namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};
Queue& TheQueue() {
    static Queue q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> call) {
    if (!call) return;
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.calls.push_back(std::move(call));
}

void MainThread::RunPending() {
    for (int round = 0; round < kMaxRounds; ++round) {
        // The batch is swapped out and run without the lock: a call that posts again would
        // otherwise block on the mutex its own thread holds. If A posts B, A runs in round one and
        // B in round two.
        std::vector<std::function<void()>> calls;
        {
            Queue& q = TheQueue();
            std::lock_guard lock(q.mutex);
            if (q.calls.empty()) return;
            calls.swap(q.calls);
        }
        for (auto& call : calls) call();
    }
}

void MainThread::Reset() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.calls.clear();
}

int MainThread::PendingCount() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return static_cast<int>(q.calls.size());
}

namespace detail {
void ResetMainThread() { MainThread::Reset(); }
}  // namespace detail

}  // namespace vt
