// A simple animator: named triggers that components react to, and a looping idle motion (a bob of
// position, a pulse of scale or a sway of rotation) layered on top of wherever the object is.
//
//   animator->OnTrigger("Hit", [this] { Flash(); });
//   animator->SetTrigger("Hit");   // the action runs in the animator's next update, once
//
// A trigger stays set until the animator consumes it (while enabled) or ResetTrigger clears it. The idle
// motion adds to the object's placement each frame and takes back last frame's share, so tweens and game
// code can move the object at the same time; disabling the animator returns the object to rest.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"

namespace vt {

enum class IdleMotion { None, Bob, Pulse, Sway };

class Animator : public Behaviour<Animator> {
public:
    IdleMotion idleMotion = IdleMotion::None;
    // Bob: world units up and down; Pulse: fraction of the scale; Sway: degrees either way.
    float amplitude = 0.1f;
    float period = 1.0f;  // seconds per cycle
    float phase = 0.0f;   // 0..1 of a cycle, so neighbours need not move in step

    void SetTrigger(const std::string& name) { mPending.insert(name); }
    void ResetTrigger(const std::string& name) { mPending.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return mPending.count(name) != 0; }

    // Runs action whenever the named trigger fires.
    void OnTrigger(const std::string& name, std::function<void()> action) {
        mActions[name].push_back(std::move(action));
    }
    // Every trigger that fires, by name.
    Event<const std::string&>& triggered() { return mTriggered; }

    void Update() override;
    void OnDisable() override;

    // The idle offset applied now (position along y, scale factor, or degrees), for tests.
    float currentIdleValue() const { return mApplied; }

private:
    void ApplyIdle(float value);

    std::set<std::string> mPending;
    std::map<std::string, std::vector<std::function<void()>>> mActions;
    Event<const std::string&> mTriggered;
    float mElapsed = 0;
    float mApplied = 0;  // share added last frame (scale: factor minus one)
    IdleMotion mAppliedMotion = IdleMotion::None;
};

}  // namespace vt
