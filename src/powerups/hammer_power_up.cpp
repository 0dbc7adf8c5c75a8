/*
 * Runs a hammer through two phases, told apart by whether a target has been chosen. Update first
 * waits for a press on an unburst target, then turns the hammer a little each frame. When the
 * swing completes, Strike bursts the target, reports the use and destroys the hammer.
 */
#include "powerups/hammer_power_up.h"

#include <algorithm>

#include "level_objects/sequence_target.h"
#include "level_objects/target.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "tutorial/tutorial_manager.h"

namespace vantrel {
namespace {

constexpr float kRaisedAngle = 0.0f;  // head straight up over the grip
constexpr float kBlowAngle = 90.0f;   // head down at the grip's left, on the target

}  // namespace

void HammerPowerUp::Start() {
    mTutorialManager = vt::FindObjectOfType<TutorialManager>();
    if (auto* look = GetComponent<vt::SpriteRenderer>()) look->SetEnabled(false);
}

Target* HammerPowerUp::TargetUnderPointer() const {
    const vt::Camera* cam = vt::Camera::main();
    if (!cam) return nullptr;
    const vt::Vector3 world = cam->ScreenToWorldPoint(vt::Input::mousePosition());
    // Looks through every collider at the point, so an object overlapping the target does not hide
    // it; burst targets are passed over.
    for (vt::Collider2D* c : vt::Physics2D::OverlapPointAll({world.x, world.y})) {
        Target* target = c->gameObject()->GetComponent<Target>();
        if (target && !target->IsBursted()) return target;
    }
    return nullptr;
}

void HammerPowerUp::Update() {
    if (!mTarget) {
        if (!vt::Input::GetMouseButtonDown(0)) return;
        Target* target = TargetUnderPointer();
        if (!target) return;
        mTarget = target;
        mSwing = 0.0f;
        // Raised with its grip at the target's right, so the head comes down onto the target.
        const vt::Vector3 at = target->transform().position();
        // The grip stands one reach to the right. With the target at x = 2 and a reach of 1 it is
        // at x = 3, and a quarter turn to the left brings the head down at x = 2.
        transform().SetPosition({at.x + m_HeadReach, at.y, at.z - 0.01f});
        if (auto* look = GetComponent<vt::SpriteRenderer>()) look->SetEnabled(true);
    }
    mSwing += vt::Time::deltaTime();
    // A swing time of zero or less strikes at once instead of dividing by it. At 0.075 s of 0.15
    // s, t is 0.5 and the angle 90 * 0.25 = 22.5 degrees.
    const float t = m_SwingTime > 0 ? std::min(mSwing / m_SwingTime, 1.0f) : 1.0f;
    // Accelerating, as a blow does.
    transform().SetLocalEulerAngles({0, 0, kRaisedAngle + (kBlowAngle - kRaisedAngle) * t * t});
    if (t >= 1.0f) Strike();
}

void HammerPowerUp::Strike() {
    if (mTutorialManager && mTutorialManager->IsPlayingTutorial(TutorialManager::kHammerStrike))
        mTutorialManager->CompleteTutorial(TutorialManager::kHammerStrike);
    if (Target* target = mTarget.get()) BurstByPowerUp(*target);
    // Taken out and cleared before the call, so the callback runs once even if it reaches back
    // into this hammer.
    vt::Action used = std::move(OnHammerUsed);
    OnHammerUsed = nullptr;
    if (used) used();
    vt::Destroy(gameObject());
}

}  // namespace vantrel
