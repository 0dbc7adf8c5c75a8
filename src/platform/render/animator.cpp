/*
 * Each Update fires the pending triggers, advances the animator's own clock, and hands ApplyIdle
 * one wave value. ApplyIdle first undoes the share recorded in mApplied and mAppliedMotion, then
 * adds and records the new one. OnDisable uses the same path with zero, which leaves nothing
 * applied.
 */
#include "platform/render/animator.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/time.h"

namespace vt {

void Animator::Update() {
    if (!mPending.empty()) {
        // Fire on a copy: an action may set or reset triggers.
        std::set<std::string> firing;
        // Names set by an action land in the emptied mPending and wait for the next Update.
        firing.swap(mPending);
        for (const std::string& name : firing) {
            auto it = mActions.find(name);
            // The list is copied before the calls, so an action may register another for the same
            // name without upsetting the loop.
            if (it != mActions.end())
                for (auto& action : std::vector<std::function<void()>>(it->second)) action();
            mTriggered.Invoke(name);
        }
    }
    mElapsed += Time::deltaTime();
    float value = 0;
    if (idleMotion != IdleMotion::None && period > 0) {
        // With period 2 and phase 0, an elapsed 0.5 gives a quarter cycle, so value equals
        // amplitude.
        value = amplitude * std::sin(2.0f * Mathf::PI * (mElapsed / period + phase));
        if (idleMotion == IdleMotion::Pulse) value = std::max(value, -0.9f);  // never a zero scale
    }
    ApplyIdle(value);
}

void Animator::OnDisable() { ApplyIdle(0); }

void Animator::ApplyIdle(float value) {
    Transform& t = transform();
    // Take back last frame's share in the motion it was made with, then add this frame's.
    switch (mAppliedMotion) {
        case IdleMotion::Bob:
            t.SetLocalPosition(t.localPosition() - Vector3{0, mApplied, 0});
            break;
        case IdleMotion::Pulse:
            t.SetLocalScale(t.localScale() * (1.0f / (1.0f + mApplied)));
            break;
        case IdleMotion::Sway:
            t.Rotate({0, 0, -mApplied});
            break;
        case IdleMotion::None:
            break;
    }
    // Recording the motion lets idleMotion change between frames: the next undo still matches what
    // was added.
    mAppliedMotion = value != 0 ? idleMotion : IdleMotion::None;
    mApplied = mAppliedMotion == IdleMotion::None ? 0.0f : value;
    switch (mAppliedMotion) {
        case IdleMotion::Bob:
            t.SetLocalPosition(t.localPosition() + Vector3{0, mApplied, 0});
            break;
        case IdleMotion::Pulse:
            t.SetLocalScale(t.localScale() * (1.0f + mApplied));
            break;
        case IdleMotion::Sway:
            t.Rotate({0, 0, mApplied});
            break;
        case IdleMotion::None:
            break;
    }
}

}  // namespace vt
