// The engine module that runs tweens: advances each one after Update, writes its value, runs its
// callbacks, and retires it when it completes, is cancelled or loses its owner.
//
// Tween records live in a pool that only grows: in steady state running tweens allocate nothing per frame.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/tween/tween.h"

namespace vt {

class TweenModule : public EngineModule {
public:
    TweenModule();
    ~TweenModule() override;

    // The current engine's tween module, or nullptr.
    static TweenModule* Current();

    void AfterUpdate() override;
    void OnSceneUnloading(Scene& scene) override;

    // What a tween drives. Values are kept as up to four floats.
    enum class Kind : uint8_t { LocalPosition, Position, LocalScale, RotateZ, Float, Vec2, Vec3, Rgba };
    using Value4 = std::array<float, 4>;
    // Starts a tween; setter receives the value for the value kinds and is unused for object kinds.
    TweenHandle Start(Kind kind, Object* owner, Value4 from, Value4 to, float seconds,
                      std::function<void(const Value4&)> setter = nullptr);

    // Cancels every tween without callbacks.
    void CancelAll();
    void Cancel(const Object* owner, bool callComplete);
    bool IsTweening(const Object* owner) const;
    // Tweens still running or waiting on a delay.
    int ActiveCount() const;

private:
    friend class TweenHandle;
    struct Record;

    Record* Find(const TweenHandle& h) const;
    void Advance(Record& r, float dt);
    void Apply(Record& r, float eased);
    void Retire(Record& r);
    void CancelRecord(Record& r, bool callComplete);
    void Compact();

    uint64_t mSerial;
    std::vector<std::unique_ptr<Record>> mPool;
    std::vector<uint32_t> mActive;  // slots in start order, so later tweens write last
    std::vector<uint32_t> mFree;
    bool mUpdating = false;  // inside AfterUpdate's loop: records stay where they are until it ends
};

}  // namespace vt
