/*
 * Turns the first arrow contact into a one-time knock-out: the hit is latched, the object goes
 * over to physics, effects and sound play, and listeners are told last, when all of that is done.
 */
#include "level_objects/non_shooting_item.h"

#include "effects/vfx_manager.h"
#include "level_objects/object_follow_path.h"
#include "platform/audio/audio_source.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/animator.h"

namespace vantrel {

void NonShootingItem::OnTriggerEnter2D(vt::Collider2D* other) {
    // The latch comes first because several arrows may enter; later ones must not repeat the
    // effects or the event.
    if (mHit || !other || other->gameObject()->name.find("Arrow") == std::string::npos) return;
    mHit = true;
    if (m_Animator) m_Animator->SetEnabled(false);
    if (m_Collider) m_Collider->SetEnabled(false);
    // Knocked up, it tumbles down out of the level.
    if (vt::Rigidbody2D* body = m_Rigidbody.get()) {
        body->SetBodyType(vt::RigidbodyType2D::Dynamic);
        body->SetSimulated(true);
        body->SetVelocity({0.0f, 5.0f});
        // The spin depends on the side hit: with the bird at x = 1 and the arrow at x = 2 it is
        // +240, otherwise -240.
        body->SetAngularVelocity(transform().position().x < other->transform().position().x ? 240.0f
                                                                                            : -240.0f);
    }
    if (m_Particles) m_Particles->SetActive(true);
    // Moved directly under the root, it no longer follows any parent in between that moves.
    if (vt::Transform* root = transform().root(); root != &transform()) transform().SetParent(root, true);
    const vt::Vector3 at = transform().position();
    if (VfxManager* vfx = VfxManager::Instance.get()) vfx->PlayBirdHitVfx(at);
    if (m_KillAudioClip) {
        const vt::Camera* camera = vt::Camera::main();
        vt::AudioSource::PlayClipAtPoint(m_KillAudioClip, camera ? camera->transform().position() : at,
                                         SoundManager::pSfxVolume());
    }
    // Left enabled, the path would go on setting the position every frame and work against the
    // fall.
    if (auto* path = GetComponent<ObjectFollowPath>()) path->SetEnabled(false);
    OnShooted.Invoke();
}

}  // namespace vantrel
