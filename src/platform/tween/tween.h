// Tweens: move, scale or turn a scene object, or drive any value, from where it is to a target over time.
//
//   vt::Tween::MoveLocal(star, {0, 2, 0}, 0.4f).SetEase(vt::Ease::OutBack).OnComplete([] { ... });
//   vt::Tween::Value(panel, 0.0f, 1.0f, 0.3f, [panel](float a) { ... }).SetDelay(0.5f);
//
// How every tween behaves:
//  - It runs in scaled game time (Time::deltaTime()): a time scale of 0 freezes every tween.
//  - Object tweens (MoveLocal, Move, ScaleLocal, RotateZ) capture their start value when they are
//    created, not when they start moving after a delay: set the start value first, then start the tween.
//    Value tweens are given their start value; nothing is written until the tween first moves.
//  - A tween started during a frame first moves in the next frame, so it never gains time that passed
//    before it existed. On its last frame it writes exactly the target value.
//  - It belongs to its owner: once the owner is destroyed the tween stops silently (no callbacks).
//    It keeps running while the owner is inactive. A value tween without an owner (nullptr) runs until
//    it completes or is cancelled. Loading a scene cancels every tween.
//  - Starting a tween never stops other tweens on the same object; when two drive the same property, the
//    one started later writes last in each frame.
//  - Callbacks may start and cancel tweens, the calling one included.
//  - The default ease is Linear; a tween plays once unless it is given loops.
//  - Tweens are run by the TweenModule, which the application adds to the engine with the other modules.
//    Without one, starting a tween logs an error and returns an empty handle whose calls do nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/event.h"
#include "platform/math.h"
#include "platform/tween/ease.h"

namespace vt {

class GameObject;
class Object;
class TweenModule;

enum class LoopType {
    Restart,   // each cycle starts again from the start value
    PingPong,  // cycles alternate: there, back, there...
};

// A reference to one running tween. Copies refer to the same tween; once the tween has completed or been
// cancelled every call is a harmless no-op. The setters return the handle so they chain.
class TweenHandle {
public:
    TweenHandle() = default;

    // Waits this many seconds of game time (counted from now) before moving.
    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetEase(Ease ease) const;
    // Goes there and back without end (each way takes the tween's duration); never completes.
    TweenHandle SetLoopPingPong() const { return SetLoops(-1, LoopType::PingPong); }
    // Plays count cycles in all, then completes; with PingPong each way is one cycle, so an even count
    // ends back at the start. A negative count loops without end; 0 counts as 1.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Called after each frame's new value has been written.
    TweenHandle OnUpdate(Action fn) const;
    // Called once, after the final value has been written.
    TweenHandle OnComplete(Action fn) const;
    // Stops the tween where it is; with callComplete its completion callback runs (the value stays).
    void Cancel(bool callComplete = false) const;

    // Still running (or waiting on its delay).
    bool isTweening() const;
    explicit operator bool() const { return isTweening(); }
    bool operator==(const TweenHandle&) const = default;

private:
    friend class TweenModule;
    uint64_t mModule = 0;  // which module made it, so a handle from an earlier engine never matches
    uint32_t mSlot = 0;
    uint32_t mGen = 0;
};

// The façade game code uses; every call goes to the current engine's TweenModule.
class Tween {
public:
    static TweenHandle MoveLocal(GameObject* go, Vector3 to, float seconds);
    // World position.
    static TweenHandle Move(GameObject* go, Vector3 to, float seconds);
    static TweenHandle ScaleLocal(GameObject* go, Vector3 to, float seconds);
    // Turns the local z angle (degrees) from its current value to the given one, as plain numbers: from
    // 0 to 720 spins twice, and from 350 to 10 turns back 340 degrees rather than on 20.
    static TweenHandle RotateZ(GameObject* go, float degrees, float seconds);

    // Value tweens: onValue receives each frame's value. The owner (an object or a component) bounds the
    // tween's life, and Cancel / IsTweening on it (or on the component's object) find the tween.
    static TweenHandle Value(Object* owner, float from, float to, float seconds,
                             std::function<void(float)> onValue);
    static TweenHandle Value(Object* owner, Vector2 from, Vector2 to, float seconds,
                             std::function<void(Vector2)> onValue);
    static TweenHandle Value(Object* owner, Vector3 from, Vector3 to, float seconds,
                             std::function<void(Vector3)> onValue);
    static TweenHandle Value(Object* owner, Color from, Color to, float seconds,
                             std::function<void(Color)> onValue);

    // Cancels every tween owned by owner and, when owner is a scene object, by its components. Without
    // callComplete no callback runs.
    static void Cancel(const Object* owner, bool callComplete = false);
    static bool IsTweening(const Object* owner);
};

}  // namespace vt
