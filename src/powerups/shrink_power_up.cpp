#include "powerups/shrink_power_up.h"

#include "platform/game_object.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "powerups/pickup_trigger.h"

namespace vantrel {

void ShrinkPowerUp::ScaleBirds(float scale, float seconds) {
    // A tween still running (a grow-back held shorter than the shrink) would fight the new one.
    for (const vt::TweenHandle& tween : mScaleTweens) tween.Cancel();
    mScaleTweens.clear();
    for (const auto& bird : m_BirdsToShrink)
        if (bird && !bird->IsDestroyQueued())
            mScaleTweens.push_back(vt::Tween::ScaleLocal(bird.get(), {scale, scale, scale}, seconds));
}

void ShrinkPowerUp::ShrinkBirds() {
    ScaleBirds(m_ShrinkScale, m_ScaleDownTime);
    Invoke("ScaleUp", m_ShrinkHoldTime, [this] { ScaleUp(); });
}

void ShrinkPowerUp::ScaleUp() { ScaleBirds(m_NonShrinkScale, m_ScaleUpTime); }

void ShrinkPowerUp::OnTriggerEnter2D(vt::Collider2D* other) {
    if (mUsed || !IsArrowCollider(other)) return;
    mUsed = true;
    HideTutorialHint(m_TutorialObject);
    SpawnParticlesAt(m_DestroyParticles, *gameObject());
    ShrinkBirds();
    if (m_SpriteRenderer) m_SpriteRenderer->SetEnabled(false);
    if (m_PolygonCollider) m_PolygonCollider->SetEnabled(false);
    if (m_PowerupParticles) m_PowerupParticles->SetActive(false);
}

// The scene drops a destroyed component's delayed calls too; said here because the grow-back must never
// reach into a rebuilt level.
void ShrinkPowerUp::OnDestroy() { CancelInvoke("ScaleUp"); }

}  // namespace vantrel
