#include "level_objects/bird_flap.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time.h"

namespace vantrel {

void BirdFlap::Update() {
    vt::SpriteRenderer* renderer = m_Renderer.get();
    if (!renderer) return;
    if (!m_Animator || !m_Animator->enabled()) {
        if (m_Dazed) renderer->sprite = m_Dazed;
        SetEnabled(false);
        return;
    }
    // The art faces right: it turns round when the bird flies left, and keeps its facing while hovering.
    const float x = transform().position().x;
    if (mHasLastX && std::abs(x - mLastX) > 1e-4f) renderer->flipX = x < mLastX;
    mLastX = x;
    mHasLastX = true;
    mElapsed += vt::Time::deltaTime();
    // Up, level, down, level: the downstroke and the upstroke each pass through the level frame.
    const float beat = m_BeatPeriod > 0.0f ? std::fmod(mElapsed, m_BeatPeriod) / m_BeatPeriod : 0.0f;
    const int frame = static_cast<int>(beat * 4.0f) % 4;
    const vt::SpritePtr& next = frame == 0 ? m_WingsUp : frame == 2 ? m_WingsDown : m_WingsMid;
    if (next) renderer->sprite = next;
}

}  // namespace vantrel
