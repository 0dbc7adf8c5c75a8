// Timed routines as C++20 coroutines: wait scaled seconds, the next frame or the end of the frame.
//
//   vt::Routine LoadArrow() {
//       co_await vt::WaitForSeconds(1.0f);
//       ...
//       co_await Fade();          // a routine may await another routine
//   }
//   StartCoroutine(LoadArrow());   // from a component; runs at once up to its first wait
//
// A routine belongs to the component that started it and stops (its frame is destroyed, nothing after
// the wait runs) when that component's object is destroyed or deactivated.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace vt {

enum class WaitKind : uint8_t { None, Seconds, NextFrame, EndOfFrame };

namespace detail {
// Blocks for routine frames and their bookkeeping, kept for reuse once freed: effects that start a
// routine each time they play allocate nothing once the first few have run.
void* RoutineBlockAlloc(std::size_t size);
void RoutineBlockFree(void* block, std::size_t size) noexcept;
}  // namespace detail

class Routine {
public:
    struct promise_type {
        static void* operator new(std::size_t size) { return detail::RoutineBlockAlloc(size); }
        static void operator delete(void* block, std::size_t size) noexcept {
            detail::RoutineBlockFree(block, size);
        }

        promise_type* root = this;             // the routine the scheduler holds
        std::coroutine_handle<> leaf;          // innermost routine waiting (set on the root)
        std::coroutine_handle<> continuation;  // the awaiting parent, for a nested routine
        WaitKind wait = WaitKind::None;        // set on the root
        double wakeTime = 0.0;                 // scaled game time, for Seconds
        uint64_t wakeFrame = 0;                // for NextFrame
        bool done = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                p.done = true;
                if (p.continuation) return p.continuation;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : mHandle(h) {}
    Routine(Routine&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            mHandle = std::exchange(o.mHandle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(mHandle); }
    bool Done() const { return !mHandle || mHandle.promise().done; }
    Handle handle() const { return mHandle; }

    // Awaiting a routine runs it nested: the parent resumes when the child finishes.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.promise().done; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            promise_type& pp = parent.promise();
            child.promise().root = pp.root;
            child.promise().continuation = parent;
            pp.root->leaf = child;
            return child;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return {mHandle}; }

    // Starts or resumes the innermost waiting routine. Returns false once the whole routine has finished.
    bool Resume();

private:
    void Reset() {
        if (mHandle) mHandle.destroy();
        mHandle = {};
    }
    Handle mHandle;
};

namespace detail {
// The clock the waits read: set by the engine.
double RoutineClockNow();
uint64_t RoutineFrameNow();
}  // namespace detail

// Resumes after this many seconds of scaled game time (checked once per frame, after the per-frame calls).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto* root = h.promise().root;
        root->leaf = h;
        root->wait = WaitKind::Seconds;
        root->wakeTime = detail::RoutineClockNow() + seconds;
    }
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after the per-frame calls.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto* root = h.promise().root;
        root->leaf = h;
        root->wait = WaitKind::NextFrame;
        root->wakeFrame = detail::RoutineFrameNow() + 1;
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after rendering and before destroyed objects are removed.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto* root = h.promise().root;
        root->leaf = h;
        root->wait = WaitKind::EndOfFrame;
    }
    void await_resume() const noexcept {}
};

// Identifies a started routine so its owner can stop it.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace vt
