/*
 * Flies an arrow and ends its flight. Launch frees it from its parent, turns on its physics and
 * sets mIsArrowMoving, the flag that both Update and OnCollisionEnter2D check before acting. From
 * there either Update destroys the arrow on timeout or height, or a collision freezes and
 * reparents it and leaves its removal to FadeOut. Either end hands the trail over through
 * ReleaseTrail.
 */
#include "bow/arrow.h"

#include <cmath>

#include "bow/arrow_particle_destroy.h"
#include "level_objects/moves_on_its_own.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace vantrel {

void Arrow::ShootArrow(vt::Vector3 direction, float force) { Launch(direction, force); }

void Arrow::Launch(vt::Vector3 direction, float force) {
    transform().SetParent(nullptr, true);
    if (m_Rigidbody) {
        m_Rigidbody->SetBodyType(vt::RigidbodyType2D::Dynamic);
        m_Rigidbody->SetSimulated(true);
        m_Rigidbody->SetVelocity({direction.x * force, direction.y * force});
    }
    if (m_Collider) m_Collider->SetEnabled(true);
    mArrowTime = m_DestroyTime;
    mIsArrowMoving = true;
    if (m_Particles) m_Particles->gameObject()->SetActive(true);
}

void Arrow::Update() {
    if (!mIsArrowMoving) return;
    vt::Vector2 v = m_Rigidbody ? m_Rigidbody->velocity() : vt::Vector2{};
    // At a standstill atan2 has no useful direction, so the arrow lies flat; otherwise a velocity
    // of (3, 3) turns it to 45 degrees.
    if (v.Magnitude() <= 1e-5f)
        transform().SetRotation(vt::Quaternion::identity());
    else
        transform().SetRotation(vt::Quaternion::Euler(0, 0, std::atan2(v.y, v.x) * vt::Mathf::Rad2Deg));
    mArrowTime -= vt::Time::deltaTime();
    if (mArrowTime <= 0.0f || transform().position().y >= m_MaxHeight) {
        ReleaseTrail();
        vt::Destroy(gameObject());
        mIsArrowMoving = false;
    }
}

void Arrow::OnCollisionEnter2D(const vt::Collision2D& collision) {
    vt::Collider2D* hit = collision.collider;
    // Only the first solid hit counts: mIsArrowMoving is cleared below, so a later contact cannot
    // reparent the arrow or start a second fade.
    if (!hit || hit->isTrigger() || !mIsArrowMoving) return;
    if (m_Rigidbody) {
        m_Rigidbody->SetBodyType(vt::RigidbodyType2D::Kinematic);
        m_Rigidbody->SetSimulated(false);
    }
    if (m_Collider) m_Collider->SetEnabled(false);

    vt::GameObject* other = hit->gameObject();
    // In something that moves by itself the arrow rides along in it; otherwise it joins what the hit
    // object belongs to.
    vt::Transform* parent = MovesOnItsOwn(*other) ? &other->transform() : other->transform().parent();
    transform().SetParent(parent, true);

    mIsArrowMoving = false;
    SoundManager::Play(m_SolidBodyHitClip, SoundType::OneShotSFX);
    StartCoroutine(FadeOut());
    ReleaseTrail();
}

vt::Routine Arrow::FadeOut() {
    while (true) {
        if (!m_SpriteRenderer) co_return;
        vt::Color c = m_SpriteRenderer->color;
        if (c.a <= 0.0f) {
            vt::Destroy(gameObject());
            co_return;
        }
        // Alpha drops by one per second, so a fully opaque arrow fades in about a second. Zero is
        // written first, and the next pass destroys the arrow.
        mColorAlpha = vt::Mathf::MoveTowards(c.a, 0.0f, vt::Time::deltaTime());
        m_SpriteRenderer->color = c.WithAlpha(mColorAlpha);
        co_await vt::EndOfFrame();
    }
}

void Arrow::ReleaseTrail() {
    if (m_Particles) m_Particles->DestroyAfterDelay();
}

}  // namespace vantrel
