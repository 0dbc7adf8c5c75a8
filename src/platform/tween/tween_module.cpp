/*
 * Advances tweens once a frame and writes their values to scene objects or callbacks. The Tween
 * functions read the start value and pass it to Start, which fills a pooled record, lists its slot
 * in mActive and returns a handle made of module serial, slot and generation. Handle calls go
 * through Find, which ignores stale handles. AfterUpdate runs Advance on the listed records, and
 * Advance calls Apply and then the callbacks. Ending a tween takes two steps: Retire marks the
 * record dead at once, and Compact later drops its callbacks and frees the slot.
 */
#include "platform/tween/tween_module.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"

namespace vt {

// One pool slot, reused by many tweens in turn. Only gen outlives a reuse; Start resets the other
// fields.
struct TweenModule::Record {
    uint32_t gen = 1;
    bool live = false;
    // Tells a tween started without an owner, which may run on, from one whose owner has been
    // destroyed. In both cases owner.get() gives null.
    bool owned = false;
    Kind kind = Kind::Float;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    int loops = 1;      // cycles in all; negative: without end
    int64_t cycle = 0;  // index of the cycle being played
    Ref<Object> owner;
    ObjectId ownerObject;  // the scene object the owner is or sits on, for Cancel(object)
    Value4 from{};
    Value4 to{};
    Vector3 euler;  // RotateZ keeps the x and y angles it started with
    float duration = 0.0f;
    float delayLeft = 0.0f;
    float elapsed = 0.0f;  // within the current cycle
    uint64_t createdFrame = 0;
    std::function<void(const Value4&)> setter;
    Action onUpdate;
    Action onComplete;
};

namespace {
// Incremented before use, so the first module gets 1 and the 0 in a default TweenHandle matches no
// module.
uint64_t gNextSerial = 0;

// A query with a scene object finds its own tweens and those of its components, because
// ownerObject holds the object's id for both. A query with a component finds only the tweens that
// component owns.
bool Matches(const ObjectId& ownerId, const ObjectId& ownerObject, const Object* query) {
    ObjectId q = query->Id();
    return ownerId == q || ownerObject == q;
}
}  // namespace

TweenModule::TweenModule() : mSerial(++gNextSerial) {}
TweenModule::~TweenModule() = default;

TweenModule* TweenModule::Current() {
    Engine* e = Engine::Current();
    return e ? e->GetModule<TweenModule>() : nullptr;
}

// The tween is live on return but first moves in a later frame, which leaves the caller time to
// chain SetDelay, SetEase and the other setters.
TweenHandle TweenModule::Start(Kind kind, Object* owner, Value4 from, Value4 to, float seconds,
                               std::function<void(const Value4&)> setter) {
    uint32_t slot;
    if (!mFree.empty()) {
        slot = mFree.back();
        mFree.pop_back();
    } else {
        slot = static_cast<uint32_t>(mPool.size());
        // Each record has its own allocation, so the Record& held by Advance stays valid when a
        // callback starts a tween and mPool grows.
        mPool.push_back(std::make_unique<Record>());
        // Retired slots return to the free list during a frame; room for all of them keeps that free.
        mFree.reserve(mPool.size());
    }
    Record& r = *mPool[slot];
    uint32_t gen = r.gen;
    // Clears the delay, loops and callbacks of the slot's last tween. The generation is carried
    // over, or old handles could match the new tween.
    r = Record{};
    r.gen = gen;
    r.live = true;
    r.kind = kind;
    r.owned = owner != nullptr;
    r.owner = owner;
    if (owner) {
        r.ownerObject = owner->Id();
        if (auto* c = dynamic_cast<Component*>(owner); c && c->gameObject())
            r.ownerObject = c->gameObject()->Id();
        // The cast relies on RotateZ being started with a GameObject as owner, as Tween::RotateZ
        // does.
        if (kind == Kind::RotateZ) r.euler = static_cast<GameObject*>(owner)->transform().localEulerAngles();
    }
    r.from = from;
    r.to = to;
    r.duration = seconds;
    r.createdFrame = Time::frameCount();
    r.setter = std::move(setter);
    mActive.push_back(slot);

    TweenHandle h;
    h.mModule = mSerial;
    h.mSlot = slot;
    h.mGen = gen;
    return h;
}

// A handle matches only while its tween is live: the serial rules out other modules, and the
// generation rules out earlier users of the slot.
TweenModule::Record* TweenModule::Find(const TweenHandle& h) const {
    if (h.mModule != mSerial || h.mSlot >= mPool.size()) return nullptr;
    Record* r = mPool[h.mSlot].get();
    return r->live && r->gen == h.mGen ? r : nullptr;
}

void TweenModule::AfterUpdate() {
    const float dt = Time::deltaTime();
    const uint64_t frame = Time::frameCount();
    // Tweens started by callbacks during this loop are appended and wait for the next frame.
    const size_t count = mActive.size();
    mUpdating = true;
    // Goes by index because a callback may append to mActive and reallocate it, which would
    // invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        Record& r = *mPool[mActive[i]];
        // A tween cancelled earlier in this loop is still listed, so live has to be tested here.
        if (r.live && r.createdFrame != frame) Advance(r, dt);
    }
    mUpdating = false;
    Compact();
}

// Moves one tween by dt seconds. The order matters: owner check, delay, cycle count, value, update
// callback, and completion last.
void TweenModule::Advance(Record& r, float dt) {
    // Comes first so that a tween whose owner is gone neither writes a value nor runs a callback.
    if (r.owned && !r.owner.get()) {
        Retire(r);
        return;
    }
    if (r.delayLeft > 0.0f) {
        if (dt < r.delayLeft) {
            r.delayLeft -= dt;
            return;
        }
        // Time beyond the delay goes into the motion: with 0.25 s of delay left and a dt of 0.75,
        // the tween moves by 0.5 s in this frame.
        dt -= r.delayLeft;
        r.delayLeft = 0.0f;
    }

    bool finished = false;
    // Handled apart because the other branch divides by the duration. Jumping to the last cycle
    // keeps the ping-pong rule: with 2 loops the cycle is 1, which runs backward and ends on the
    // start value.
    if (r.duration <= 0.0f) {
        finished = true;
        if (r.loops > 0) r.cycle = r.loops - 1;
    } else {
        r.elapsed += dt;
        // A long frame may span several cycles. With a duration of 0.5 and 1.25 elapsed, 2 cycles
        // are done: given 3 loops from cycle 0, play goes on in cycle 2 at 0.25, while given 2
        // loops the tween finishes.
        if (r.elapsed >= r.duration) {
            // Whole cycles done this frame; the remainder carries into the next cycle.
            auto cycles = static_cast<int64_t>(std::floor(r.elapsed / r.duration));
            if (r.loops >= 0 && r.cycle + cycles >= r.loops) {
                finished = true;
                r.cycle = r.loops - 1;
            } else {
                r.cycle += cycles;
                r.elapsed -= static_cast<float>(cycles) * r.duration;
                // Rounding in the division can make the remainder slightly negative.
                if (r.elapsed < 0.0f) r.elapsed = 0.0f;
            }
        }
    }

    float u = finished ? 1.0f : r.elapsed / r.duration;
    // Odd cycles are the way back. They feed 1 - u to the ease, so the return retraces the same
    // curve in reverse instead of easing afresh from the target.
    bool backward = r.loopType == LoopType::PingPong && (r.cycle % 2) == 1;
    float eased = Evaluate(r.ease, backward ? 1.0f - u : u);

    // Any call below may cancel this tween or start others; the generation tells whether it still runs.
    const uint32_t gen = r.gen;
    Apply(r, eased);
    if (r.gen != gen) return;
    if (r.onUpdate) r.onUpdate();
    if (r.gen != gen || !finished) return;
    // Taken out before Retire so that the callback runs from a local while the tween already
    // counts as ended: its handle reports not tweening, and cancelling it does nothing.
    Action done = std::move(r.onComplete);
    Retire(r);
    if (done) done();
}

void TweenModule::Apply(Record& r, float e) {
    Value4 v;
    for (size_t i = 0; i < 4; ++i) v[i] = r.from[i] + (r.to[i] - r.from[i]) * e;
    // On the last frame an ease ends at exactly 1, but a + (b - a) * 1 may still miss b by rounding.
    if (e == 1.0f) v = r.to;
    // Depends on the order of Kind: the object kinds must stay declared before Float, and the
    // value kinds from Float on.
    if (r.kind >= Kind::Float) {
        if (r.setter) r.setter(v);
        return;
    }
    auto* go = static_cast<GameObject*>(r.owner.get());
    if (!go) return;
    Transform& t = go->transform();
    switch (r.kind) {
        case Kind::LocalPosition:
            t.SetLocalPosition({v[0], v[1], v[2]});
            break;
        case Kind::Position:
            t.SetPosition({v[0], v[1], v[2]});
            break;
        case Kind::LocalScale:
            t.SetLocalScale({v[0], v[1], v[2]});
            break;
        case Kind::RotateZ:
            // Writes the x and y angles from the start of the tween, so changes made to them by
            // other code meanwhile are overwritten.
            t.SetLocalEulerAngles({r.euler.x, r.euler.y, v[0]});
            break;
        default:
            break;
    }
}

// The new generation makes existing handles stale and tells a running Advance to stop. The slot
// stays in mActive until Compact.
void TweenModule::Retire(Record& r) {
    // Callbacks are released in Compact, never here: the callback that cancels may be running.
    r.live = false;
    ++r.gen;
}

// Writes no value, so the target stays where the last frame left it. As in Advance, the callback
// is moved out first and runs after the tween has ended.
void TweenModule::CancelRecord(Record& r, bool callComplete) {
    Action done = callComplete ? std::move(r.onComplete) : Action{};
    Retire(r);
    if (done) done();
}

// Filters mActive in place and keeps its order, on which the order of writes depends: slots 4, 7,
// 2 with 7 dead become 4, 2, and 7 goes to the free list.
void TweenModule::Compact() {
    size_t keep = 0;
    for (uint32_t slot : mActive) {
        Record& r = *mPool[slot];
        if (r.live) {
            mActive[keep++] = slot;
        } else {
            r.setter = nullptr;
            r.onUpdate = nullptr;
            r.onComplete = nullptr;
            r.owner = nullptr;
            // Slots become reusable only here, once they have left mActive. Freed earlier, a slot
            // could be listed twice and advance twice a frame.
            mFree.push_back(slot);
        }
    }
    mActive.resize(keep);
}

void TweenModule::OnSceneUnloading(Scene& scene) {
    (void)scene;
    CancelAll();
}

void TweenModule::CancelAll() {
    for (uint32_t slot : mActive) Retire(*mPool[slot]);
    // A callback may load a scene in the middle of the frame's loop; the loop compacts when it is done.
    if (!mUpdating) Compact();
}

void TweenModule::Cancel(const Object* owner, bool callComplete) {
    if (!owner) return;
    // Tweens started by completion callbacks during this call are new and are left running.
    const size_t count = mActive.size();
    // Cancelled records stay listed until the next Compact, so cancelling does not shift the
    // indices this loop uses.
    for (size_t i = 0; i < count; ++i) {
        Record& r = *mPool[mActive[i]];
        if (r.live && r.owned && Matches(r.owner.Id(), r.ownerObject, owner)) CancelRecord(r, callComplete);
    }
}

bool TweenModule::IsTweening(const Object* owner) const {
    if (!owner) return false;
    for (uint32_t slot : mActive) {
        const Record& r = *mPool[slot];
        // A tween whose owner was destroyed stays live until its next Advance, so the owner is
        // checked as well.
        if (r.live && r.owned && Matches(r.owner.Id(), r.ownerObject, owner) && r.owner.get()) return true;
    }
    return false;
}

// Skips retired slots that still wait for Compact.
int TweenModule::ActiveCount() const {
    int n = 0;
    for (uint32_t slot : mActive) n += mPool[slot]->live ? 1 : 0;
    return n;
}

// ---- TweenHandle ----

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // Replaces the delay still left rather than adding to it; a negative delay becomes 0.
    if (TweenModule* m = TweenModule::Current())
        if (auto* r = m->Find(*this)) r->delayLeft = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (TweenModule* m = TweenModule::Current())
        if (auto* r = m->Find(*this)) r->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    if (TweenModule* m = TweenModule::Current())
        if (auto* r = m->Find(*this)) {
            r->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
            r->loopType = type;
        }
    return *this;
}

TweenHandle TweenHandle::OnUpdate(Action fn) const {
    if (TweenModule* m = TweenModule::Current())
        if (auto* r = m->Find(*this)) r->onUpdate = std::move(fn);
    return *this;
}

TweenHandle TweenHandle::OnComplete(Action fn) const {
    if (TweenModule* m = TweenModule::Current())
        if (auto* r = m->Find(*this)) r->onComplete = std::move(fn);
    return *this;
}

void TweenHandle::Cancel(bool callComplete) const {
    if (TweenModule* m = TweenModule::Current())
        if (auto* r = m->Find(*this)) m->CancelRecord(*r, callComplete);
}

bool TweenHandle::isTweening() const {
    TweenModule* m = TweenModule::Current();
    TweenModule::Record* r = m ? m->Find(*this) : nullptr;
    // Without an owner, being live is enough; otherwise the owner must still exist.
    return r && (!r->owned || r->owner.get());
}

// ---- Tween ----

namespace {
using Value4 = TweenModule::Value4;

TweenModule* ModuleFor(const char* what) {
    TweenModule* m = TweenModule::Current();
    if (!m) Log::Error(std::string(what) + ": the engine has no TweenModule, so the tween was not started");
    return m;
}

// Checks the object before the caller reads its transform for the start value.
TweenModule* ModuleForObject(const char* what, GameObject* go) {
    if (!go) {
        Log::Error(std::string(what) + ": no object to tween");
        return nullptr;
    }
    return ModuleFor(what);
}

Value4 V(Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }
}  // namespace

TweenHandle Tween::MoveLocal(GameObject* go, Vector3 to, float seconds) {
    TweenModule* m = ModuleForObject("Tween::MoveLocal", go);
    if (!m) return {};
    return m->Start(TweenModule::Kind::LocalPosition, go, V(go->transform().localPosition()), V(to), seconds);
}

TweenHandle Tween::Move(GameObject* go, Vector3 to, float seconds) {
    TweenModule* m = ModuleForObject("Tween::Move", go);
    if (!m) return {};
    return m->Start(TweenModule::Kind::Position, go, V(go->transform().position()), V(to), seconds);
}

TweenHandle Tween::ScaleLocal(GameObject* go, Vector3 to, float seconds) {
    TweenModule* m = ModuleForObject("Tween::ScaleLocal", go);
    if (!m) return {};
    return m->Start(TweenModule::Kind::LocalScale, go, V(go->transform().localScale()), V(to), seconds);
}

// The angle travels in the first float; Start captures the x and y angles itself.
TweenHandle Tween::RotateZ(GameObject* go, float degrees, float seconds) {
    TweenModule* m = ModuleForObject("Tween::RotateZ", go);
    if (!m) return {};
    float z = go->transform().localEulerAngles().z;
    return m->Start(TweenModule::Kind::RotateZ, go, {z, 0, 0, 0}, {degrees, 0, 0, 0}, seconds);
}

TweenHandle Tween::Value(Object* owner, float from, float to, float seconds,
                         std::function<void(float)> onValue) {
    TweenModule* m = ModuleFor("Tween::Value");
    if (!m) return {};
    // Wraps the typed callback so that Start handles one setter type for all value kinds. An empty
    // callback is allowed: the tween still runs and completes.
    return m->Start(TweenModule::Kind::Float, owner, {from, 0, 0, 0}, {to, 0, 0, 0}, seconds,
                    [fn = std::move(onValue)](const Value4& v) {
                        if (fn) fn(v[0]);
                    });
}

TweenHandle Tween::Value(Object* owner, Vector2 from, Vector2 to, float seconds,
                         std::function<void(Vector2)> onValue) {
    TweenModule* m = ModuleFor("Tween::Value");
    if (!m) return {};
    return m->Start(TweenModule::Kind::Vec2, owner, {from.x, from.y, 0, 0}, {to.x, to.y, 0, 0}, seconds,
                    [fn = std::move(onValue)](const Value4& v) {
                        if (fn) fn({v[0], v[1]});
                    });
}

TweenHandle Tween::Value(Object* owner, Vector3 from, Vector3 to, float seconds,
                         std::function<void(Vector3)> onValue) {
    TweenModule* m = ModuleFor("Tween::Value");
    if (!m) return {};
    return m->Start(TweenModule::Kind::Vec3, owner, V(from), V(to), seconds,
                    [fn = std::move(onValue)](const Value4& v) {
                        if (fn) fn({v[0], v[1], v[2]});
                    });
}

TweenHandle Tween::Value(Object* owner, Color from, Color to, float seconds,
                         std::function<void(Color)> onValue) {
    TweenModule* m = ModuleFor("Tween::Value");
    if (!m) return {};
    return m->Start(TweenModule::Kind::Rgba, owner, {from.r, from.g, from.b, from.a},
                    {to.r, to.g, to.b, to.a}, seconds, [fn = std::move(onValue)](const Value4& v) {
                        if (fn) fn({v[0], v[1], v[2], v[3]});
                    });
}

void Tween::Cancel(const Object* owner, bool callComplete) {
    if (TweenModule* m = TweenModule::Current()) m->Cancel(owner, callComplete);
}

bool Tween::IsTweening(const Object* owner) {
    TweenModule* m = TweenModule::Current();
    return m && m->IsTweening(owner);
}

}  // namespace vt
